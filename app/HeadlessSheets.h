// The command line's worksheets and pictures, painted by the toolkit without a display.
#pragma once

#include <cstdint>

#include "app/CommandLine.h"
#include "core/Progress.h"
#include "core/WorksheetMazes.h"

namespace gangflur {

// The worksheet or picture of --sheet, the TSheetWriter of RunWithoutWindow (app/Headless.h)
// in the part of the program with the toolkit.
void WriteSheetWithoutDisplay(const TCommandLine& line, TWorksheetMazes mazes,
                              std::int32_t cellSize, TProgress& progress);

} // namespace gangflur
