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

// Every cell that is not a wall a cost of 1 to 9, each as likely.
inline void AddRandomCosts(std::mt19937& random, TBoard& board) {
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
            board.SetCost(row, col, 1 + static_cast<std::int32_t>(random() % 9));
        }
    }
}

} // namespace gangflur::testing
