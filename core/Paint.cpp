// Storing a cell's state together with painting it.
#include "core/Paint.h"

#include "core/Layout.h"

namespace gangflur {

std::int32_t CurrentCellSize(THost& host) {
    return ScaleToScreen(FieldSize, host.ScreenWidth());
}

void PaintCell(THost& host, std::int32_t row, std::int32_t col, std::int32_t cellSize,
               TCellState state) {
    Grid(row, col) = state;
    host.DrawCell(row, col, cellSize, state);
}

} // namespace gangflur
