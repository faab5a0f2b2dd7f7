// "Drucken ..." and "Arbeitsblatt speichern ..." once the worksheet is chosen: printed, or saved
// under a name the user picks, piece by piece with progress and a way to stop.
#include "ui/WorksheetJobs.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>

#include "core/Errors.h"
#include "platform/BrowserFiles.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/ProgressWindow.h"
#include "platform/SafeWriter.h"
#include "platform/Utf8.h"
#include "platform/WorksheetFiles.h"
#include "ui/WorksheetDialog.h"

namespace gangflur {

namespace {

// A print job's progress: stopped, the job is withdrawn before its painter can end it, so that
// nothing reaches the printer.
class TPrintProgress final : public TProgress {
public:
    // Both are kept as references and must outlive this object; in PrintWorksheet they are locals
    // declared before it.
    TPrintProgress(TProgress& progress, QPrinter& printer)
        : fProgress(progress), fPrinter(printer) {}
    void Next(std::int64_t done, std::int64_t total, const std::string& what) override {
        try {
            fProgress.Next(done, total, what);
        } catch (const ECancelled&) {
            fPrinter.abort();
            // Thrown on after the abort, so that the painting code stops as well and
            // PrintWorksheet is left.
            throw;
        }
    }

private:
    TProgress& fProgress;
    QPrinter& fPrinter;
};

QStringList Paths(const std::vector<TFileName>& names) {
    QStringList paths;
    for (const TFileName& name : names) {
        paths.push_back(name.Shown());
    }
    return paths;
}

} // namespace

void PrintWorksheet(QWidget* parent, TWorksheetMazes mazes, const TWorksheetOptions& options,
                    const std::string& documentName) {
    const TWorksheet sheet = MakeWorksheet(std::move(mazes), options);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(documentName));
    printer.setFullPage(true);
    if (!AskForPrinter(printer, parent)) {
        return;
    }
    TProgressWindow progress(parent, QStringLiteral("Arbeitsblatt drucken"));
    TPrintProgress printing(progress, printer);
    PaintWorksheet(printer, sheet, printing);
    if (printer.printerState() == QPrinter::Error) {
        throw ENotPrinted();
    }
}

std::optional<QString> AskWorksheetFileName(QWidget* parent, const TWorksheet& sheet) {
    TFileDialogOptions dialog;
    dialog.filters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
                      QStringLiteral("PNG (*.png)")};
    dialog.suffixFromFilter = true;
    // The browser's small dialog starts with a name, the ending following the type chosen.
    if (FilesThroughBrowser()) {
        dialog.proposedName = QStringLiteral("Arbeitsblatt");
    }
    dialog.acceptable = [&sheet](const QString& path, QWidget* shownOver) {
        const std::optional<TSheetFormat> format = SheetFormatOfName(path.toStdString());
        if (!format) {
            ShowErrorBox(
                FromUtf8(UnknownSheetExtensionText(QFileInfo(path).fileName().toStdString())));
            return false;
        }
        return AskToReplaceFiles(Paths(ExistingNames(WorksheetFileNames(path, *format, sheet))),
                                 shownOver);
    };
    return AskFileName(parent, TFileDialogKind::Save, dialog);
}

void SaveWorksheet(QWidget* parent, const QString& path, TWorksheetMazes mazes,
                   const TWorksheetOptions& options, std::int32_t cellSize,
                   const TBoardPalette& palette) {
    TProgressWindow progress(parent, QStringLiteral("Arbeitsblatt speichern"));
    TellingReasons([&] {
        // value() throws if the extension is unknown, so the path should be one that
        // AskWorksheetFileName let through.
        WriteWorksheet(path, SheetFormatOfName(path.toStdString()).value(), std::move(mazes),
                       options, cellSize, palette, progress);
    });
}

// Defined here because the header only declares TWorksheetChoice, and the unique_ptr needs the
// complete type to delete it.
TWorksheetCommands::TWorksheetCommands() = default;
TWorksheetCommands::~TWorksheetCommands() = default;

std::optional<TWorksheetChoice>
TWorksheetCommands::Ask(QWidget* parent, bool toPrint,
                        const std::optional<TMazeChoice>& perfectMaze,
                        const std::function<bool(const TWorksheetChoice&)>& beforeClosing) {
    TWorksheetChoice start;
    if (fLast) {
        start = *fLast;
    } else {
        start.set.seed = PerfectMazeSeedFromClock();
    }
    // While the board is still the perfect maze made last, a class set starts from it.
    if (perfectMaze) {
        // Replaces only generator, seed and size. If the last choice was a class set of 12 mazes,
        // count, title and layout stay and the set starts from the board's maze.
        start.set = *perfectMaze;
    }
    TWorksheetDialog dialog(
        start, toPrint ? TWorksheetDialog::TPurpose::Print : TWorksheetDialog::TPurpose::Save,
        parent);
    if (beforeClosing) {
        dialog.CheckBeforeClosing(beforeClosing);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const std::optional<TWorksheetChoice> choice = dialog.Choice();
    if (choice) {
        // Stored only after an accepted dialog, so cancelling leaves the previous choice for the
        // next time.
        fLast = std::make_unique<TWorksheetChoice>(*choice);
    }
    return choice;
}

void TWorksheetCommands::Print(QWidget* parent, const std::function<TWorksheetBoard()>& board) {
    // The board is asked for twice: here for the dialog's starting values, and again after it
    // closes, so that the print shows the board as it is then.
    if (const std::optional<TWorksheetChoice> choice = Ask(parent, true, board().perfectMaze, {})) {
        const TWorksheetBoard now = board();
        PrintWorksheet(parent, choice->Mazes(now.board, now.origin), choice->options,
                       choice->title);
    }
}

void TWorksheetCommands::Save(QWidget* parent, const std::function<TWorksheetBoard()>& board,
                              std::int32_t cellSize, const TBoardPalette& palette) {
    std::optional<QString> path;
    TWorksheetMazes mazes;
    // Runs inside the dialog's accept, while the dialog is still open. If the file chooser is
    // cancelled, path is empty and the dialog stays; another press overwrites both path and mazes
    // with the newer choice.
    const auto chooseFile = [&](const TWorksheetChoice& choice) {
        const TWorksheetBoard now = board();
        mazes = choice.Mazes(now.board, now.origin);
        // The active modal widget at this point is the worksheet dialog, so the chooser opens
        // above it. The mazes are passed without a move, because SaveWorksheet still needs them.
        path = AskWorksheetFileName(QApplication::activeModalWidget(),
                                    MakeWorksheet(mazes, choice.options));
        return path.has_value();
    };
    if (const std::optional<TWorksheetChoice> choice =
            Ask(parent, false, board().perfectMaze, chooseFile)) {
        // The path is set here: the dialog accepts only after chooseFile has returned true. The
        // mazes saved are the ones the file names were worked out for.
        SaveWorksheet(parent, *path, std::move(mazes), choice->options, cellSize, palette);
        // Comes after the writing, so an exception from SaveWorksheet skips it.
        HandToBrowser(*path);
    }
}

} // namespace gangflur
