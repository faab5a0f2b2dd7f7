// Counting the cells of the board in use by state.
#pragma once

#include "core/State.h"

namespace gangflur::testing {

inline int CountBoard(TCellState state) {
    int count = 0;
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            count += Grid(row, col) == state ? 1 : 0;
        }
    }
    return count;
}

} // namespace gangflur::testing
