// A board where the cheapest way is not the shortest, for the tests of searches that pay.
#pragma once

#include "core/Board.h"

namespace gangflur::testing {

// A swamp (9) down the left edge; the dry way snakes round the walls (#), longer in cells.
//   . . . . . . .
//   9 # # # # # .
//   9 . . . . . .
//   9 . # # # # #
//   . . . . . . Z
inline TBoard SwampBoard() {
    TBoard board(4, 6);
    for (const std::int32_t row : {1, 2, 3}) {
        board.SetCost(row, 0, 9);
    }
    for (std::int32_t col = 1; col <= 5; ++col) {
        board.MakeWall(1, col);
    }
    for (std::int32_t col = 2; col <= 6; ++col) {
        board.MakeWall(3, col);
    }
    return board;
}

} // namespace gangflur::testing
