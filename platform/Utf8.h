// Text of the core (UTF-8, in a std::string or a view of one) as the toolkit's text.
#pragma once

#include <string_view>

#include <QString>

namespace gangflur {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace gangflur
