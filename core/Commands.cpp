// Program start and "Stop".
#include "core/Commands.h"

#include "core/Random.h"

namespace gangflur {

void StartProgram() {
    SeedFromClock();
    ClearBoard();
}

void ApplySettings(THost& host, const TSettings& settings) {
    // All five globals are stored before the repaint, so that LayoutAndDraw already finds the new
    // board size and cell size.
    FieldSize = settings.fieldSize;
    MaxRow = settings.maxRow;
    MaxCol = settings.maxCol;
    Delay = settings.delay;
    WallPercent = settings.wallPercent;
    host.LayoutAndDraw();
}

void StopCommand(THost& host) {
    Delay = -1;
    host.SetMainMenusEnabled(true);
}

} // namespace gangflur
