// "Drucken ..." and "Arbeitsblatt speichern ...": what goes onto the worksheet (this maze or a
// class set of new perfect mazes), how it is laid out, and the printer's choice, which tests can
// answer.
#include "ui/WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Errors.h"
#include "platform/Display.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"
#include "platform/WorksheetFiles.h"

namespace gangflur {

namespace {

// The worksheet dialog turns its fields into a TWorksheetChoice, from which Mazes later makes the
// actual mazes. Changes to the fields that matter for validity or time lead to Update, which
// rereads the choice through Choice, then sets the problem line, the button and the expected
// duration. The duration comes from SecondsPerMaze, which makes a real sample maze and remembers
// the timing for the rest of the run. Pressing the button reads the choice once more and lets the
// caller's check veto the closing. Printing additionally goes through AskForPrinter, which a
// responder can answer in place of the system's dialog.
constexpr std::int32_t PerPageChoices[] = {0, 1, 2, 4};

// Returns a reference to the one stored function, so what SetPrintDialogResponder assigns is what
// AskForPrinter calls. As a local static it is constructed at first use.
std::function<bool(QPrinter&)>& PrintDialogResponder() {
    static std::function<bool(QPrinter&)> responder;
    return responder;
}

} // namespace

// For this maze the set and the count are ignored and the result holds one maze; the given board
// and origin are ignored for a class set.
TWorksheetMazes TWorksheetChoice::Mazes(const TBoard& thisMaze, const TMazeOrigin& origin) const {
    if (!classSet) {
        return std::vector{TWorksheetMaze{thisMaze, title, origin}};
    }
    return ClassSetMazes(set.generator, set.seed, set.maxRow, set.maxCol, count, title);
}

TWorksheetDialog::TWorksheetDialog(const TWorksheetChoice& start, TPurpose purpose, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(purpose == TPurpose::Print ? QStringLiteral("Arbeitsblatt drucken")
                                              : QStringLiteral("Arbeitsblatt speichern"));
    auto* layout = new QVBoxLayout(this);

    ThisMaze = new QRadioButton(QStringLiteral("Dieses La&byrinth"), this);
    ClassSet = new QRadioButton(QStringLiteral("&Klassensatz neuer Irrgärten"), this);
    (start.classSet ? ClassSet : ThisMaze)->setChecked(true);
    layout->addWidget(ThisMaze);
    layout->addWidget(ClassSet);

    auto* set = new QGroupBox(this);
    auto* setForm = new QFormLayout(set);
    Count = new QSpinBox(set);
    // The range comes before the value, because a spin box clamps a value to the range it has at
    // that moment.
    Count->setRange(1, MostMazesInASet);
    Count->setValue(start.count);
    setForm->addRow(QStringLiteral("&Anzahl (1 bis %1):").arg(MostMazesInASet), Count);
    fMazes =
        std::make_unique<TMazeChoiceFields>(start.set, QStringLiteral("&Erster Startwert:"),
                                            QStringLiteral("Der erste Startwert"), setForm, set);
    Generator = fMazes->Generator;
    FirstSeed = fMazes->Seed;
    Rows = fMazes->Rows;
    Cols = fMazes->Cols;
    layout->addWidget(set);

    auto* form = new QFormLayout();
    Title = new QLineEdit(FromUtf8(start.title), this);
    PerPage = new QComboBox(this);
    for (const std::int32_t perPage : PerPageChoices) {
        PerPage->addItem(perPage == 0 ? QStringLiteral("so viele, wie passen")
                                      : QString::number(perPage));
        // Matched by value: 2 selects index 2. A number that is not among the choices leaves the
        // first entry selected, "so viele, wie passen".
        if (perPage == start.options.perPage) {
            PerPage->setCurrentIndex(PerPage->count() - 1);
        }
    }
    Paper = new QComboBox(this);
    for (const TPaper paper : AllPapers) {
        Paper->addItem(FromUtf8(PaperName(paper)));
    }
    // The enum value serves as the index here and Choice indexes AllPapers with it, so AllPapers
    // must list the papers in the order of their enum values.
    Paper->setCurrentIndex(static_cast<int>(start.options.paper));
    form->addRow(QStringLiteral("&Titel:"), Title);
    form->addRow(QStringLiteral("Labyrinthe &je Seite:"), PerPage);
    form->addRow(QStringLiteral("Pap&ier:"), Paper);
    layout->addLayout(form);
    Solutions = new QCheckBox(QStringLiteral("Mit Lösu&ngen auf eigenen Seiten"), this);
    Solutions->setChecked(start.options.solutions);
    layout->addWidget(Solutions);

    Duration = new QLabel(this);
    // A line kept for it, so that the dialog does not jump when it says something.
    Duration->setMinimumHeight(Duration->fontMetrics().height());
    layout->addWidget(Duration);
    OkButton = AddProblemAndButtons(*this, *layout, Problem,
                                    purpose == TPurpose::Print ? QStringLiteral("&Drucken ...")
                                                               : QStringLiteral("&Speichern ..."));
    // Connected only after the fields are filled, as Update reads nearly all of them. The explicit
    // Update below then sets the first state.
    fMazes->WhenChanged(this, [this] { Update(); });
    connect(ClassSet, &QRadioButton::toggled, this, Guarded([this] { Update(); }));
    connect(Solutions, &QCheckBox::toggled, this, Guarded([this] { Update(); }));
    connect(Count, &QSpinBox::valueChanged, this, Guarded([this] { Update(); }));
    connect(Generator, &QComboBox::currentIndexChanged, this, Guarded([this] { Update(); }));
    connect(ClassSet, &QRadioButton::toggled, set, &QWidget::setEnabled);
    // The toggled signal comes only with a change, so the group's initial state has to be set by
    // hand.
    set->setEnabled(start.classSet);
    Update();
    PlaceWhenFirstShown(this);
}

TWorksheetDialog::~TWorksheetDialog() = default;

std::optional<TWorksheetChoice> TWorksheetDialog::Choice() const {
    TWorksheetChoice choice;
    choice.classSet = ClassSet->isChecked();
    // The class set's fields count only for a class set.
    const std::optional<TMazeChoice> mazes = fMazes->Choice();
    if (!mazes && choice.classSet) {
        return std::nullopt;
    }
    // Reached without valid maze fields only when this maze is chosen. The set is still filled in:
    // seed 0, and 20 or 30 for a row or column number that cannot be read, while readable ones are
    // kept.
    choice.set = mazes.value_or(
        TMazeChoice{AllGenerators[static_cast<std::size_t>(Generator->currentIndex())], 0,
                    Rows->Number().value_or(20), Cols->Number().value_or(30)});
    choice.count = Count->value();
    choice.title = Title->text().trimmed().toStdString();
    // The list was filled in the order of PerPageChoices, so its index leads back to the number;
    // the entry's text is not parsed.
    choice.options.perPage = PerPageChoices[static_cast<std::size_t>(PerPage->currentIndex())];
    choice.options.paper = AllPapers[static_cast<std::size_t>(Paper->currentIndex())];
    choice.options.solutions = Solutions->isChecked();
    return choice;
}

void TWorksheetDialog::Update() {
    const std::optional<TWorksheetChoice> choice = Choice();
    Problem->setText(choice ? QString() : fMazes->Problem());
    OkButton->setEnabled(choice.has_value());
    ShowDuration(choice);
}

void TWorksheetDialog::ShowDuration(const std::optional<TWorksheetChoice>& choice) {
    if (!choice || !choice->classSet) {
        Duration->clear();
        return;
    }
    // At 0.1 seconds a maze, 30 mazes give 3 seconds and a line; at 0.05 they give 1.5 and the
    // line stays empty.
    const double seconds = SecondsPerMaze(*choice) * choice->count;
    // A set that is done before a progress window would show says nothing.
    Duration->setText(seconds < 2 ? QString()
                                  : QStringLiteral("Dauer: %1 für %2 Irrgärten")
                                        .arg(DurationText(seconds))
                                        .arg(choice->count));
}

void TWorksheetDialog::CheckBeforeClosing(std::function<bool(const TWorksheetChoice&)> check) {
    fCheck = std::move(check);
}

void TWorksheetDialog::accept() {
    // Called by the toolkit for the button; the check makes the mazes and asks for the file.
    RunGuarded([this] {
        const std::optional<TWorksheetChoice> choice = Choice();
        if (choice && (!fCheck || fCheck(*choice))) {
            QDialog::accept();
        }
    });
}

double SecondsPerMaze(const TWorksheetChoice& choice) {
    // Timed once for each kind of set; a larger maze than this is timed at this size and scaled
    // by its cells.
    constexpr std::int32_t LargestTimed = 100 * 100;
    struct TTimed {
        TMazeGenerator generator;
        std::int32_t maxRow;
        std::int32_t maxCol;
        bool solutions;
        double seconds;
    };
    // The timings are kept unscaled. Title, paper, seed and mazes per page are not part of the
    // key, so changing them does not time anew.
    static std::vector<TTimed> timed;
    // maxRow and maxCol are highest indices, hence the added one: 20 and 30 mean 21 * 31 = 651
    // cells. The product is taken in double so that it cannot overflow.
    const auto cells = [](std::int32_t maxRow, std::int32_t maxCol) {
        return static_cast<double>(maxRow + 1) * (maxCol + 1);
    };
    std::int32_t maxRow = choice.set.maxRow;
    std::int32_t maxCol = choice.set.maxCol;
    // Both sides are halved to keep the proportions roughly. 400 by 400 has 160801 cells and goes
    // through 200 and 100 (still 10201) to 50 with 2601, giving a scale of about 61.8. The floor
    // of 1 keeps the sides valid.
    while (cells(maxRow, maxCol) > LargestTimed) {
        maxRow = std::max(1, maxRow / 2);
        maxCol = std::max(1, maxCol / 2);
    }
    const double scale = cells(choice.set.maxRow, choice.set.maxCol) / cells(maxRow, maxCol);
    for (const TTimed& known : timed) {
        if (known.generator == choice.set.generator && known.maxRow == maxRow &&
            known.maxCol == maxCol && known.solutions == choice.options.solutions) {
            return known.seconds * scale;
        }
    }
    TWorksheetOptions options = choice.options;
    // One maze on one page, whatever layout was chosen, so that the timing fits every layout.
    options.perPage = 1;
    QElapsedTimer clock;
    clock.start();
    (void)WorksheetPdf(
        ClassSetMazes(choice.set.generator, choice.set.seed, maxRow, maxCol, 1, choice.title),
        options);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    timed.push_back({choice.set.generator, maxRow, maxCol, choice.options.solutions, seconds});
    return seconds * scale;
}

// Below 90 the seconds are rounded, but never to 0: 0.3 gives "etwa 1 Sekunden". From 90 on it
// counts minutes, and 90 / 60 = 1.5 rounds to 2, so a single minute is never named.
QString DurationText(double seconds) {
    if (seconds < 90) {
        return QStringLiteral("etwa %1 Sekunden").arg(std::max(1, qRound(seconds)));
    }
    return QStringLiteral("etwa %1 Minuten").arg(qRound(seconds / 60));
}

bool AskForPrinter(QPrinter& printer, QWidget* parent) {
    if (PrintDialogResponder()) {
        return PrintDialogResponder()(printer);
    }
    // Windows' own dialog does not open without a printer, and says nothing of it.
    if (SystemPrintDialogNeedsAPrinter() && QPrinterInfo::availablePrinters().isEmpty()) {
        throw ENoPrinter();
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    UseNameOnlyFileIcons(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrintDialogResponder(std::function<bool(QPrinter&)> responder) {
    PrintDialogResponder() = std::move(responder);
}

} // namespace gangflur
