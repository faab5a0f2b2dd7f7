// "Irrgarten mit Startwert ...": the generator, the seed and the size of a perfect maze, so that
// a teacher can make the same maze again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QDialog>
#include <QLineEdit>

#include "core/PerfectMaze.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace gangflur {

// A field for a whole number in a range that keeps what the user typed: a value outside the
// range, or no number at all, is reported by the dialog, never replaced by another.
class TNumberField : public QLineEdit {
public:
    TNumberField(std::int32_t least, std::int32_t greatest, QWidget* parent);
    // The number typed; none while it is not a whole number from least to greatest.
    std::optional<std::int32_t> Number() const;
    void setValue(std::int32_t value);

private:
    std::int32_t fLeast;
    std::int32_t fGreatest;
};

// What is wrong with a seed field that does not hold a seed: "Der Startwert ist eine ganze Zahl
// von 0 bis 4294967295.", the seed named as given.
QString SeedProblem(const QString& seedName);

// The foot of a dialog that makes something: the line that says what is wrong, in red, and the
// buttons OK, with this text, and "Abbrechen". Returns the OK button.
QPushButton* AddProblemAndButtons(QDialog& dialog, QVBoxLayout& layout, QLabel*& problem,
                                  const QString& okText);

// The fields of a perfect maze's choice, as rows of a form: generator, seed (0 to 4294967295)
// and size (last row and column, 1 to 500), for every dialog that makes one.
class TMazeChoiceFields {
public:
    // `seedName` names the seed in the problem's text ("Der Startwert", "Der erste Startwert").
    TMazeChoiceFields(const TMazeChoice& start, const QString& seedLabel, const QString& seedName,
                      QFormLayout* form, QWidget* parent);
    // The choice as the fields hold it; none while a field does not hold a number in its range.
    std::optional<TMazeChoice> Choice() const;
    // What is wrong with the first field that does not, as the dialog says it; "" for nothing.
    QString Problem() const;
    // Runs `changed` whenever a field's text changes.
    void WhenChanged(QObject* receiver, const std::function<void()>& changed);

    QComboBox* Generator = nullptr;
    QLineEdit* Seed = nullptr;
    TNumberField* Rows = nullptr;
    TNumberField* Cols = nullptr;

private:
    QString fSeedName;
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
    TNumberField* Rows = nullptr;
    TNumberField* Cols = nullptr;
    QLabel* Problem = nullptr;
    QPushButton* OkButton = nullptr;

private:
    void ShowProblem();
    std::unique_ptr<TMazeChoiceFields> fFields;
};

} // namespace gangflur
