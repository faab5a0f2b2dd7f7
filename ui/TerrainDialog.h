// "Gelände ...": the seed of the terrain the lab lays on its board.
#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gangflur {

class TTerrainDialog : public QDialog {
    Q_OBJECT
public:
    // Filled with this seed; the field takes 0 to 4294967295.
    TTerrainDialog(std::uint32_t seed, QWidget* parent);

    // The seed as the field holds it; none while it is not a number in its range.
    std::optional<std::uint32_t> Seed() const;

    QLineEdit* SeedField = nullptr;
    QLabel* Problem = nullptr;
    QPushButton* OkButton = nullptr;

private:
    void ShowProblem();
};

} // namespace gangflur
