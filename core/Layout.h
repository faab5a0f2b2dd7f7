// Board geometry: the on-screen cell size and where board picture and ball go in the window.
#pragma once

#include <cstdint>

namespace gangflur {

// On-screen cell size for a FieldSize on a screen W pixels wide: size*2/3 below 700, size*4/5
// below 1000, size otherwise. Never less than 1, so no pixel-to-cell division can fail.
std::int32_t ScaleToScreen(std::int32_t size, std::int32_t screenWidth);

// The ball box's left edge for the start cell; it depends on FieldSize, not on the cell size.
std::int32_t BallLeftOffsetFor(std::int32_t fieldSize, std::int32_t screenWidth);

// The ball box's top edge for the start cell.
inline constexpr std::int32_t BallTopOffsetValue = 21;

// The board's margin inside the main window's client area, on every side.
inline constexpr std::int32_t BoardMargin = 20;

// The ball box's width, the shape control's default.
inline constexpr std::int32_t BallBoxWidth = 65;

struct TBoardLayout {
    std::int32_t cellSize = 0;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    std::int32_t pictureWidth = 0;
    std::int32_t pictureHeight = 0;
    std::int32_t ballLeft = 0;
    std::int32_t ballTop = 0;
    std::int32_t ballHeight = 0;

    bool operator==(const TBoardLayout&) const = default;
};

// The layout of the current board (FieldSize, MaxRow, MaxCol) on a screen W pixels wide.
TBoardLayout ComputeLayout(std::int32_t screenWidth);

} // namespace gangflur
