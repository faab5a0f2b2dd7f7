// The command line's worksheets and pictures, painted by the toolkit without a display.
#include "app/HeadlessSheets.h"

#include <utility>

#include "platform/BoardPalette.h"
#include "platform/Display.h"
#include "platform/WorksheetFiles.h"

namespace gangflur {

void WriteSheetWithoutDisplay(const TCommandLine& line, TWorksheetMazes mazes,
                              std::int32_t cellSize, TProgress& progress) {
    // Fonts from a toolkit that needs no display.
    const TPaintingWithoutDisplay painting;
    const TWorksheetOptions options{
        .paper = line.paper, .perPage = line.perPage, .solutions = line.solution};
    WriteWorksheet(TFileName::FromNativeString(line.output.value()), line.sheet.value(),
                   std::move(mazes), options, cellSize, StandardPalette(), progress);
}

} // namespace gangflur
