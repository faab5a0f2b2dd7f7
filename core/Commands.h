// The commands of the main menu that belong to no other module: program start and "Stop".
#pragma once

#include "core/Host.h"

namespace gangflur {

// The main window's creation: seed from the clock, clear the board; the caller then makes the
// ball and lays out the board.
void StartProgram();

// "Stop": no more pauses in a running search, a running random labyrinth ends at its next check,
// and the three main menus are enabled again.
void StopCommand(THost& host);

} // namespace gangflur
