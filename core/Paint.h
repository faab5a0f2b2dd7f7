// Storing a cell's state together with painting it.
#pragma once

#include <cstdint>

#include "core/Host.h"

namespace gangflur {

// The current on-screen cell size, by the host's screen width read now.
std::int32_t CurrentCellSize(THost& host);

// Stores the state into the cell, then paints the cell's square on the board picture.
void PaintCell(THost& host, std::int32_t row, std::int32_t col, std::int32_t cellSize,
               TCellState state);

} // namespace gangflur
