// Where a board is drawn: the main window's picture, or one of the search lab's board views.
#pragma once

#include <cstdint>

#include "core/State.h"

namespace gangflur {

class TBoardCanvas {
public:
    virtual ~TBoardCanvas() = default;

    // Paints one cell's square into the board picture; the state is already stored.
    virtual void DrawCell(std::int32_t row, std::int32_t col, std::int32_t cellSize,
                          TCellState state) = 0;
    // Lays out the picture for its board and repaints every cell in its stored state.
    virtual void LayoutAndDraw() = 0;
};

} // namespace gangflur
