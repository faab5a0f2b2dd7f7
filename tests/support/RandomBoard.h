// Boards of scattered walls from a test's own random engine, for the lab's tests.
#pragma once

#include <random>

#include "core/Board.h"

namespace gangflur::testing {

// Each cell a wall with the given chance in percent.
inline TBoard RandomBoard(std::mt19937& random, int maxRow, int maxCol, int wallPercent) {
    TBoard board(maxRow, maxCol);
    for (TCellState& cell : board.Cells()) {
        cell = static_cast<int>(random() % 100) < wallPercent ? cellWall : cellOpen;
    }
    return board;
}

} // namespace gangflur::testing
