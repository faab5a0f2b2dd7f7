// "Drucken ..." and "Arbeitsblatt speichern ..." once the worksheet is chosen: printed, or saved
// under a name the user picks, piece by piece with progress and a way to stop.
#pragma once

#include <cstdint>
#include <string>

#include "core/WorksheetMazes.h"
#include "platform/BoardPalette.h"
#include "platform/Worksheet.h"

class QWidget;

namespace gangflur {

// Asks for the printer, then prints every page. Stopped in its progress, nothing is printed.
void PrintWorksheet(QWidget* parent, TWorksheetMazes mazes, const TWorksheetOptions& options,
                    const std::string& documentName);

// Asks for the file's name: one with a worksheet's extension (.pdf, .svg, .png), and, where the
// files it becomes are there already, whether they are to be replaced; then writes them all as
// one set. Stopped in its progress, or failing, it leaves every file as it was.
void SaveWorksheet(QWidget* parent, TWorksheetMazes mazes, const TWorksheetOptions& options,
                   std::int32_t cellSize, const TBoardPalette& palette);

} // namespace gangflur
