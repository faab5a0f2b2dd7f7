// The width of the primary screen, which tests may set.
#pragma once

#include <cstdint>
#include <optional>

namespace gangflur {

// The primary screen's width in pixels, or the width set for tests.
std::int32_t PrimaryScreenWidth();

// Makes PrimaryScreenWidth answer this width; std::nullopt returns to the real screen.
void SetScreenWidthOverride(std::optional<std::int32_t> width);

} // namespace gangflur
