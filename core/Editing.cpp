// Drawing the maze with the mouse, and clearing the marks of a search or a walk.
#include "core/Editing.h"

#include "core/Checked.h"
#include "core/Paint.h"

namespace gangflur {

void ToggleCellAt(THost& host, std::int32_t x, std::int32_t y) {
    const std::int32_t cellSize = CurrentCellSize(host);
    const std::int32_t col = CheckedDiv(x, cellSize);
    const std::int32_t row = CheckedDiv(y, cellSize);
    TCellState& cell = Grid(row, col);
    cell = cell == cellWall ? cellOpen : cellWall;
    // A wall costs nothing, and a cell made open again costs 1.
    GridCosts(row, col) = 1;
    host.LayoutAndDraw();
}

void ClearMarksCommand(THost& host) {
    // Every search and every key press marks the start cell first, so an open start cell
    // stands for a board without marks.
    if (Grid(0, 0) == cellOpen) {
        return;
    }
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            if (Grid(row, col) != cellWall) {
                Grid(row, col) = cellOpen;
            }
        }
    }
    host.LayoutAndDraw();
}

} // namespace gangflur
