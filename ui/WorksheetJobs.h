// "Drucken ..." and "Arbeitsblatt speichern ..." once the worksheet is chosen: printed, or saved
// under a name the user picks, piece by piece with progress and a way to stop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "core/Board.h"
#include "core/PerfectMaze.h"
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

struct TWorksheetChoice;

// The main window's board as a worksheet takes it, at the moment it is asked for.
struct TWorksheetBoard {
    TBoard board{0, 0};
    TMazeOrigin origin; // how to make it again, where that is known
    // The perfect maze made last, while the board still is that maze: a class set starts from it.
    std::optional<TMazeChoice> perfectMaze;
};

// "Drucken ..." and "Arbeitsblatt speichern ...": the worksheet's dialog, filled with the choice
// made last, then the printer or the file. The board is taken as it stands when the dialog's
// button is pressed.
class TWorksheetCommands {
public:
    TWorksheetCommands();
    ~TWorksheetCommands();
    TWorksheetCommands(const TWorksheetCommands&) = delete;
    TWorksheetCommands& operator=(const TWorksheetCommands&) = delete;

    void Print(QWidget* parent, const std::function<TWorksheetBoard()>& board);
    // The file is chosen over the worksheet's dialog, which stays open while none is.
    void Save(QWidget* parent, const std::function<TWorksheetBoard()>& board, std::int32_t cellSize,
              const TBoardPalette& palette);

private:
    // The dialog; `beforeClosing` is asked with the choice when its button is pressed, false
    // keeping the dialog open. None when it was cancelled.
    std::optional<TWorksheetChoice>
    Ask(QWidget* parent, bool toPrint, const std::optional<TMazeChoice>& perfectMaze,
        const std::function<bool(const TWorksheetChoice&)>& beforeClosing);

    std::unique_ptr<TWorksheetChoice> fLast;
};

} // namespace gangflur
