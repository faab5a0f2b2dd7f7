// "Gelände ...": the seed of the terrain the lab lays on its board.
#include "ui/TerrainDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/PerfectMaze.h"
#include "platform/Guard.h"
#include "platform/Screen.h"
#include "ui/MazeSeedDialog.h"

namespace gangflur {

// Asks for one seed and lets OK be pressed only while the field holds a valid one. Each edit runs
// ShowProblem(), which reads the field through Seed() and sets the message and the button from
// that one result, so they cannot disagree. The caller reads Seed() in the same way, as no parsed
// copy is kept.
TTerrainDialog::TTerrainDialog(std::uint32_t seed, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Gelände"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(
        QStringLiteral("Flecken von Feldern, die 2 bis 9 kosten, auf den freien Feldern des "
                       "Bretts. Derselbe Startwert legt überall dasselbe Gelände."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* form = new QFormLayout();
    SeedField = new QLineEdit(QString::number(seed), this);
    SeedField->setMaxLength(10);
    form->addRow(QStringLiteral("&Startwert (0 bis 4294967295):"), SeedField);
    layout->addLayout(form);
    OkButton = AddProblemAndButtons(*this, *layout, Problem, QStringLiteral("Legen"));
    // Problem and OkButton must be set before this connection can fire. The field was filled
    // earlier, so the first check is the direct call below.
    connect(SeedField, &QLineEdit::textChanged, this, Guarded([this] { ShowProblem(); }));
    ShowProblem();
    PlaceWhenFirstShown(this);
}

std::optional<std::uint32_t> TTerrainDialog::Seed() const {
    return SeedFromText(SeedField->text().trimmed().toStdString());
}

void TTerrainDialog::ShowProblem() {
    const bool valid = Seed().has_value();
    Problem->setText(valid ? QString() : SeedProblem(QStringLiteral("Der Startwert")));
    OkButton->setEnabled(valid);
}

} // namespace gangflur
