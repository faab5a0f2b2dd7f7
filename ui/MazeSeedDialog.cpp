// "Irrgarten mit Startwert ...": the generator, the seed and the size of a perfect maze, so that
// a teacher can make the same maze again.
#include "ui/MazeSeedDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Guard.h"
#include "platform/Screen.h"

namespace gangflur {

namespace {

QString Name(TMazeGenerator generator) {
    const std::string_view name = GeneratorName(generator);
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

} // namespace

TMazeChoiceFields::TMazeChoiceFields(const TMazeChoice& start, const QString& seedLabel,
                                     QFormLayout* form, QWidget* parent) {
    Generator = new QComboBox(parent);
    for (const TMazeGenerator generator : AllGenerators) {
        Generator->addItem(Name(generator));
    }
    Generator->setCurrentIndex(static_cast<int>(start.generator));
    Seed = new QLineEdit(QString::number(start.seed), parent);
    Seed->setMaxLength(10);
    Rows = new QSpinBox(parent);
    Cols = new QSpinBox(parent);
    for (QSpinBox* box : {Rows, Cols}) {
        box->setRange(1, 500);
    }
    Rows->setValue(start.maxRow);
    Cols->setValue(start.maxCol);
    form->addRow(QStringLiteral("&Verfahren:"), Generator);
    form->addRow(seedLabel, Seed);
    form->addRow(QStringLiteral("Letzte &Reihe (1 bis 500):"), Rows);
    form->addRow(QStringLiteral("Letzte S&palte (1 bis 500):"), Cols);
}

std::optional<TMazeChoice> TMazeChoiceFields::Choice() const {
    const std::optional<std::uint32_t> seed = SeedFromText(Seed->text().trimmed().toStdString());
    if (!seed) {
        return std::nullopt;
    }
    return TMazeChoice{AllGenerators[static_cast<std::size_t>(Generator->currentIndex())], *seed,
                       Rows->value(), Cols->value()};
}

TMazeSeedDialog::TMazeSeedDialog(const TMazeChoice& start, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Irrgarten mit Startwert"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    fFields = std::make_unique<TMazeChoiceFields>(
        start, QStringLiteral("&Startwert (0 bis 4294967295):"), form, this);
    Generator = fFields->Generator;
    Seed = fFields->Seed;
    Rows = fFields->Rows;
    Cols = fFields->Cols;
    layout->addLayout(form);
    Problem = new QLabel(this);
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(Problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    OkButton->setText(QStringLiteral("Erzeugen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Seed, &QLineEdit::textChanged, this, Guarded([this] { ShowProblem(); }));
    ShowProblem();
    PlaceWhenFirstShown(this);
}

TMazeSeedDialog::~TMazeSeedDialog() = default;

std::optional<TMazeChoice> TMazeSeedDialog::Choice() const {
    return fFields->Choice();
}

void TMazeSeedDialog::ShowProblem() {
    const bool valid = Choice().has_value();
    Problem->setText(
        valid ? QString()
              : QStringLiteral("Der Startwert ist eine ganze Zahl von 0 bis 4294967295."));
    OkButton->setEnabled(valid);
}

} // namespace gangflur
