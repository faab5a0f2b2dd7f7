// File names as text, on every system: a name's extension, and the names of a set of files.
#include "core/FileNames.h"

namespace gangflur {

namespace {

// Where the extension's dot stands, or npos.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t part = name.find_last_of("/\\");
    const std::size_t base = part == std::string_view::npos ? 0 : part + 1;
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot <= base ? std::string_view::npos : dot;
}

} // namespace

std::string_view ExtensionOf(std::string_view name) {
    const std::size_t dot = ExtensionDot(name);
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

std::string LowerExtensionOf(std::string_view name) {
    std::string extension(ExtensionOf(name));
    for (char& ch : extension) {
        ch = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return extension;
}

std::string NumberedName(const std::string& name, std::int32_t number) {
    const std::size_t dot = ExtensionDot(name);
    // Appended, not added to the literal: GCC 12 warns falsely of overlapping copies there.
    std::string suffix = "-";
    suffix += std::to_string(number);
    if (dot == std::string::npos) {
        return name + suffix;
    }
    return name.substr(0, dot) + suffix + name.substr(dot);
}

} // namespace gangflur
