// The program's seeded examples as board values, for tests that start from them.
#pragma once

#include "core/Board.h"
#include "core/Generation.h"
#include "core/State.h"
#include "support/NullHost.h"

namespace gangflur::testing {

// "Beispiel 40*60" as the menu item makes it; the program-wide state is reset before and after.
inline TBoard Example40x60() {
    TNullHost host;
    ResetState();
    SeededExampleCommand(host, TSeededExample::Example40x60);
    TBoard board = TBoard::FromGrid();
    ResetState();
    return board;
}

} // namespace gangflur::testing
