// "Irrgarten mit Startwert ...": the generator, the seed and the size of a perfect maze, so that
// a teacher can make the same maze again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QDialog>

#include "core/PerfectMaze.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace gangflur {

struct TMazeChoice {
    TMazeGenerator generator = TMazeGenerator::Backtracker;
    std::uint32_t seed = 0;
    std::int32_t maxRow = 40;
    std::int32_t maxCol = 60;
};

// The fields of a perfect maze's choice, as rows of a form: generator, seed (0 to 4294967295)
// and size (last row and column, 1 to 500), for every dialog that makes one.
class TMazeChoiceFields {
public:
    TMazeChoiceFields(const TMazeChoice& start, const QString& seedLabel, QFormLayout* form,
                      QWidget* parent);
    // The choice as the fields hold it; none while the seed is not a number in its range.
    std::optional<TMazeChoice> Choice() const;

    QComboBox* Generator = nullptr;
    QLineEdit* Seed = nullptr;
    QSpinBox* Rows = nullptr;
    QSpinBox* Cols = nullptr;
};

class TMazeSeedDialog : public QDialog {
    Q_OBJECT
public:
    // Filled with this choice; the seed field takes 0 to 4294967295, the sizes 1 to 500.
    TMazeSeedDialog(const TMazeChoice& start, QWidget* parent);
    ~TMazeSeedDialog() override;

    // The choice as the fields hold it; none while the seed is not a number in its range.
    std::optional<TMazeChoice> Choice() const;

    QComboBox* Generator = nullptr;
    QLineEdit* Seed = nullptr;
    QSpinBox* Rows = nullptr;
    QSpinBox* Cols = nullptr;
    QLabel* Problem = nullptr;
    QPushButton* OkButton = nullptr;

private:
    void ShowProblem();
    std::unique_ptr<TMazeChoiceFields> fFields;
};

} // namespace gangflur
