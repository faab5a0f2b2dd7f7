// "Drucken ..." and "Arbeitsblatt speichern ..." once the worksheet is chosen: printed, or saved
// under a name the user picks, piece by piece with progress and a way to stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "core/WorksheetMazes.h"
#include "platform/BoardPalette.h"
#include "platform/Worksheet.h"

class QWidget;

namespace gangflur {

// Asks for the printer, then prints every page. Stopped in its progress, nothing is printed.
void PrintWorksheet(QWidget* parent, TWorksheetMazes mazes, const TWorksheetOptions& options,
                    const std::string& documentName);

// Asks for the file's name, offering "PDF (*.pdf)", "SVG (*.svg)" and "PNG (*.png)": a name
// without an extension gets the chosen type's; one with another extension is refused with a
// line that says why, the dialog staying open with the name; where the files it becomes are
// there already, whether they are to be replaced. None when the user cancelled.
std::optional<QString> AskWorksheetFileName(QWidget* parent, const TWorksheet& sheet);

// Writes the worksheet's files under the name as one set, in the format of its extension.
// Stopped in its progress, or failing, it leaves every file as it was.
void SaveWorksheet(QWidget* parent, const QString& path, TWorksheetMazes mazes,
                   const TWorksheetOptions& options, std::int32_t cellSize,
                   const TBoardPalette& palette);

} // namespace gangflur
