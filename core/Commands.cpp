// Program start and "Stop".
#include "core/Commands.h"

#include "core/Random.h"

namespace gangflur {

void StartProgram() {
    SeedFromClock();
    ClearBoard();
}

void StopCommand(THost& host) {
    Delay = -1;
    host.SetMainMenusEnabled(true);
}

} // namespace gangflur
