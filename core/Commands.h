// The commands of the main menu that belong to no other module: program start and "Stop".
#pragma once

#include <cstdint>

#include "core/Host.h"

namespace gangflur {

// The main window's creation: seed from the clock, clear the board; the caller then makes the
// ball and lays out the board.
void StartProgram();

// What the settings dialog hands over with "Ok".
struct TSettings {
    std::int32_t fieldSize = 16;
    std::int32_t maxRow = 40;
    std::int32_t maxCol = 60;
    std::int32_t delay = 10;
    std::int32_t wallPercent = 50;
};

// "Ok" in the settings dialog: takes the values (the percentage as entered, which a running
// random labyrinth then continues with) and repaints the board; no cell is cleared.
void ApplySettings(THost& host, const TSettings& settings);

// "Stop": no more pauses in a running search, a running random labyrinth ends at its next check,
// and the three main menus are enabled again.
void StopCommand(THost& host);

} // namespace gangflur
