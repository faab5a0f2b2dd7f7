// Drawing the maze with the mouse, and clearing the marks of a search or a walk.
#pragma once

#include <cstdint>

#include "core/Host.h"

namespace gangflur {

// A click on the board picture at (x, y) in its own pixels, any button: the cell under it turns
// from wall to open, or from anything else to wall; then the board is laid out and repainted.
void ToggleCellAt(THost& host, std::int32_t x, std::int32_t y);

// Opening the "Start" menu: when the start cell is not open, every board cell that is not a wall
// becomes open and the board is laid out and repainted; otherwise nothing happens.
void ClearMarksCommand(THost& host);

} // namespace gangflur
