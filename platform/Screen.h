// The primary screen: its width, which tests may set, and centring windows on it.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace gangflur {

// The primary screen's width in pixels, or the width set for tests.
std::int32_t PrimaryScreenWidth();

// Moves the window so that it stands in the middle of the primary screen's free area.
void CentreOnScreen(QWidget* window);

// Centres the window on the screen when it is first shown, and never again.
void CentreWhenFirstShown(QWidget* window);

// Makes PrimaryScreenWidth answer this width; std::nullopt returns to the real screen.
void SetScreenWidthOverride(std::optional<std::int32_t> width);

} // namespace gangflur
