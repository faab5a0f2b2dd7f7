// Board geometry, all of it overflow-checked.
#include "core/Layout.h"

#include <algorithm>

#include "core/Checked.h"
#include "core/State.h"

namespace gangflur {

// Derives pixel measurements from the screen width: the cell size is scaled first, then picture,
// window and ball height follow from it, while the ball's left edge is chosen from the unscaled
// field size.
std::int32_t ScaleToScreen(std::int32_t size, std::int32_t screenWidth) {
    std::int32_t scaled = size;
    if (screenWidth < 700) {
        // Multiplying first keeps the fraction until the end: 26 gives 52 / 3 = 17, where 26 / 3 *
        // 2 would give 16.
        scaled = CheckedDiv(CheckedMul(size, 2), 3);
    } else if (screenWidth < 1000) {
        scaled = CheckedDiv(CheckedMul(size, 4), 5);
    }
    return std::max<std::int32_t>(scaled, 1);
}

std::int32_t BallLeftOffsetFor(std::int32_t fieldSize, std::int32_t screenWidth) {
    std::int32_t left = fieldSize > 20 ? 1 : (fieldSize > 10 ? -4 : -8);
    if (screenWidth < 1000) {
        left -= 2;
    }
    return left;
}

TBoardLayout ComputeLayout(std::int32_t screenWidth) {
    TBoardLayout layout;
    layout.cellSize = ScaleToScreen(FieldSize, screenWidth);
    layout.ballHeight = layout.cellSize - 2;
    layout.ballLeft = BallLeftOffsetFor(FieldSize, screenWidth);
    layout.ballTop = BallTopOffsetValue;
    // MaxCol is the last index, so the board has MaxCol + 1 columns.
    layout.pictureWidth = CheckedMul(CheckedAdd(MaxCol, 1), layout.cellSize);
    layout.pictureHeight = CheckedMul(CheckedAdd(MaxRow, 1), layout.cellSize);
    layout.clientWidth = CheckedAdd(layout.pictureWidth, 2 * BoardMargin);
    layout.clientHeight = CheckedAdd(layout.pictureHeight, 2 * BoardMargin);
    return layout;
}

} // namespace gangflur
