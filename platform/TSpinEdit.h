// An integer spin field: its value is its text read as an integer, clamped only when the
// program sets it or the field loses the focus.
#pragma once

#include <cstdint>

#include <QAbstractSpinBox>

namespace gangflur {

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    TSpinEdit(std::int32_t minValue, std::int32_t maxValue, QWidget* parent = nullptr);

    std::int32_t MinValue() const { return fMinValue; }
    std::int32_t MaxValue() const { return fMaxValue; }

    // The text read as an integer; text that is not one reads as the minimum. Not clamped:
    // a typed value is brought into range when the field loses the focus.
    std::int32_t Value() const;
    // Shows the value, clamped to the range.
    void SetValue(std::int32_t value);
    std::int32_t Clamp(std::int32_t value) const;

    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // A key was refused (and a beep sounded).
    void KeyRefused();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool Accepts(const QString& typed) const;
    // Brings a typed value into range; text that is no integer stays.
    void ClampTypedValue();

    std::int32_t fMinValue;
    std::int32_t fMaxValue;
};

} // namespace gangflur
