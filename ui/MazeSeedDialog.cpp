// "Irrgarten mit Startwert ...": the generator, the seed and the size of a perfect maze, so that
// a teacher can make the same maze again.
#include "ui/MazeSeedDialog.h"

#include <string>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IntText.h"
#include "platform/Guard.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

// Turns the typed text into a maze choice only when all fields are valid, and otherwise into a
// message. TMazeChoiceFields builds the form rows and reads them afresh on each call of Choice()
// or Problem(), so no parsed value is kept that could go stale. TMazeSeedDialog lets each text
// change run ShowProblem(), which sets the red line from Problem() and the OK button from
// Choice(). Both must therefore apply the same tests to the same fields.
QString Name(TMazeGenerator generator) {
    return FromUtf8(GeneratorName(generator));
}

} // namespace

TNumberField::TNumberField(std::int32_t least, std::int32_t greatest, QWidget* parent)
    : QLineEdit(parent), fLeast(least), fGreatest(greatest) {
    // Leaves two characters more than the greatest number needs: 500 has three digits, so five
    // characters fit, such as "00500" or "500" with a space on either side.
    setMaxLength(static_cast<int>(std::to_string(greatest).size()) + 2);
}

std::optional<std::int32_t> TNumberField::Number() const {
    const std::optional<std::int64_t> value =
        DecimalDigits(text().trimmed().toStdString(), std::int64_t{fGreatest} + 1);
    if (!value || *value < fLeast || *value > fGreatest) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

void TNumberField::setValue(std::int32_t value) {
    // The range is not checked here: 501 in a field up to 500 is shown as it is, and Number() then
    // returns none.
    setText(QString::number(value));
}

TMazeChoiceFields::TMazeChoiceFields(const TMazeChoice& start, const QString& seedLabel,
                                     const QString& seedName, QFormLayout* form, QWidget* parent)
    : fSeedName(seedName) {
    Generator = new QComboBox(parent);
    for (const TMazeGenerator generator : AllGenerators) {
        Generator->addItem(Name(generator));
    }
    // The entries stand in the order of AllGenerators, so the enum's value can serve as index only
    // while both orders agree. Choice() goes back from index to generator through the same array.
    Generator->setCurrentIndex(static_cast<int>(start.generator));
    Seed = new QLineEdit(QString::number(start.seed), parent);
    // Ten characters are enough for 4294967295 but also admit 9999999999, so the length alone does
    // not keep the seed in range.
    Seed->setMaxLength(10);
    Rows = new TNumberField(1, 500, parent);
    Cols = new TNumberField(1, 500, parent);
    Rows->setValue(start.maxRow);
    Cols->setValue(start.maxCol);
    form->addRow(QStringLiteral("&Verfahren:"), Generator);
    form->addRow(seedLabel, Seed);
    form->addRow(QStringLiteral("Letzte &Reihe (1 bis 500):"), Rows);
    form->addRow(QStringLiteral("Letzte S&palte (1 bis 500):"), Cols);
}

std::optional<TMazeChoice> TMazeChoiceFields::Choice() const {
    const std::optional<std::uint32_t> seed = SeedFromText(Seed->text().trimmed().toStdString());
    const std::optional<std::int32_t> rows = Rows->Number();
    const std::optional<std::int32_t> cols = Cols->Number();
    if (!seed || !rows || !cols) {
        return std::nullopt;
    }
    return TMazeChoice{AllGenerators[static_cast<std::size_t>(Generator->currentIndex())], *seed,
                       *rows, *cols};
}

QString SeedProblem(const QString& seedName) {
    return seedName + QStringLiteral(" ist eine ganze Zahl von 0 bis 4294967295.");
}

QPushButton* AddProblemAndButtons(QDialog& dialog, QVBoxLayout& layout, QLabel*& problem,
                                  const QString& okText) {
    // The dialog is the parent of the label and the button box and deletes them; the caller's
    // pointer, set here, does not own the label.
    problem = new QLabel(&dialog);
    problem->setStyleSheet(QStringLiteral("color: #b00000"));
    layout.addWidget(problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    layout.addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return ok;
}

// Stops at the first failure, in the order of the rows: with seed "x" and last row 501, only the
// seed is named. The text is empty exactly when Choice() has a value.
QString TMazeChoiceFields::Problem() const {
    if (!SeedFromText(Seed->text().trimmed().toStdString())) {
        return SeedProblem(fSeedName);
    }
    if (!Rows->Number()) {
        return QStringLiteral("Die letzte Reihe ist eine ganze Zahl von 1 bis 500.");
    }
    if (!Cols->Number()) {
        return QStringLiteral("Die letzte Spalte ist eine ganze Zahl von 1 bis 500.");
    }
    return {};
}

void TMazeChoiceFields::WhenChanged(QObject* receiver, const std::function<void()>& changed) {
    // The casts give the list a single element type. The generator box is left out because picking
    // another entry cannot make the choice invalid.
    for (QLineEdit* field : {Seed, static_cast<QLineEdit*>(Rows), static_cast<QLineEdit*>(Cols)}) {
        QObject::connect(field, &QLineEdit::textChanged, receiver, Guarded(changed));
    }
}

TMazeSeedDialog::TMazeSeedDialog(const TMazeChoice& start, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Irrgarten mit Startwert"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    fFields =
        std::make_unique<TMazeChoiceFields>(start, QStringLiteral("&Startwert (0 bis 4294967295):"),
                                            QStringLiteral("Der Startwert"), form, this);
    Generator = fFields->Generator;
    Seed = fFields->Seed;
    Rows = fFields->Rows;
    Cols = fFields->Cols;
    layout->addLayout(form);
    OkButton = AddProblemAndButtons(*this, *layout, Problem, QStringLiteral("Erzeugen"));
    // Connected only after the fields are filled and Problem and OkButton are set, since
    // ShowProblem() writes to both. Filling the fields has thus triggered nothing, and the call
    // below sets the first state.
    fFields->WhenChanged(this, [this] { ShowProblem(); });
    ShowProblem();
    PlaceWhenFirstShown(this);
}

TMazeSeedDialog::~TMazeSeedDialog() = default;

std::optional<TMazeChoice> TMazeSeedDialog::Choice() const {
    return fFields->Choice();
}

void TMazeSeedDialog::ShowProblem() {
    Problem->setText(fFields->Problem());
    OkButton->setEnabled(Choice().has_value());
}

} // namespace gangflur
