// "Gelände ...": the seed of the terrain the lab lays on its board.
#include "ui/TerrainDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/PerfectMaze.h"
#include "platform/Guard.h"
#include "platform/Screen.h"

namespace gangflur {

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
    Problem = new QLabel(this);
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(Problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    OkButton->setText(QStringLiteral("Legen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SeedField, &QLineEdit::textChanged, this, Guarded([this] { ShowProblem(); }));
    ShowProblem();
    PlaceWhenFirstShown(this);
}

std::optional<std::uint32_t> TTerrainDialog::Seed() const {
    return SeedFromText(SeedField->text().trimmed().toStdString());
}

void TTerrainDialog::ShowProblem() {
    const bool valid = Seed().has_value();
    Problem->setText(valid ? QString()
                           : QStringLiteral("Der Startwert ist eine ganze Zahl von 0 bis "
                                            "4294967295."));
    OkButton->setEnabled(valid);
}

} // namespace gangflur
