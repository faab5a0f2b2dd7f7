// "Drucken ..." and "Arbeitsblatt speichern ...": what goes onto the worksheet (this maze or a
// class set of new perfect mazes), how it is laid out, and the printer's choice, which tests can
// answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/PerfectMaze.h"
#include "core/WorksheetMazes.h"
#include "platform/Worksheet.h"
#include "ui/MazeSeedDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace gangflur {

struct TWorksheetChoice {
    bool classSet = false;
    // The class set's generator, first seed and size; and how many mazes it has.
    TMazeChoice set{TMazeGenerator::Backtracker, 0, 20, 30};
    std::int32_t count = 30;
    std::string title = "Labyrinth";
    TWorksheetOptions options;

    // The mazes chosen: this maze (with how to make it again, where it is known), or the class
    // set.
    TWorksheetMazes Mazes(const TBoard& thisMaze, const TMazeOrigin& origin) const;
};

class TWorksheetDialog : public QDialog {
    Q_OBJECT
public:
    enum class TPurpose { Print, Save };
    // Filled with this choice; its button says "Drucken ..." or "Speichern ...".
    TWorksheetDialog(const TWorksheetChoice& start, TPurpose purpose, QWidget* parent);
    ~TWorksheetDialog() override;

    // The choice as the fields hold it; none while the first seed is not a number in its range.
    std::optional<TWorksheetChoice> Choice() const;
    // Asked with the choice when the button is pressed; false keeps the dialog open (a file
    // chooser that was cancelled, or a name refused).
    void CheckBeforeClosing(std::function<bool(const TWorksheetChoice&)> check);

    void accept() override;

    QRadioButton* ThisMaze = nullptr;
    QRadioButton* ClassSet = nullptr;
    QSpinBox* Count = nullptr;
    QComboBox* Generator = nullptr;
    QLineEdit* FirstSeed = nullptr;
    TNumberField* Rows = nullptr;
    TNumberField* Cols = nullptr;
    QLineEdit* Title = nullptr;
    QComboBox* PerPage = nullptr; // "so viele, wie passen", 1, 2, 4
    QComboBox* Paper = nullptr;
    QCheckBox* Solutions = nullptr;
    QLabel* Problem = nullptr;
    // How long a class set will take, where it takes a while; measured on one maze of its size.
    QLabel* Duration = nullptr;
    QPushButton* OkButton = nullptr;

private:
    void Update();
    void ShowDuration(const std::optional<TWorksheetChoice>& choice);
    std::unique_ptr<TMazeChoiceFields> fMazes;
    std::function<bool(const TWorksheetChoice&)> fCheck;
};

// The seconds one maze of the class set takes to be made and written into a PDF, with its
// solution if asked for: timed on one such maze, on a smaller one scaled up where the mazes are
// large.
double SecondsPerMaze(const TWorksheetChoice& choice);

// "etwa 40 Sekunden", "etwa 3 Minuten", for the seconds a job will take.
QString DurationText(double seconds);

// Shows the system's print dialog for the printer, modal; true when the user chose to print.
bool AskForPrinter(QPrinter& printer, QWidget* parent);
// Answers every print dialog with this function instead of showing it, for tests; an empty
// function shows the real dialog again.
void SetPrintDialogResponder(std::function<bool(QPrinter&)> responder);

} // namespace gangflur
