// An integer spin field: its value is its text read as an integer, clamped only when the
// program sets it or the field loses the focus.
#include "platform/TSpinEdit.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "core/IntText.h"

namespace gangflur {

TSpinEdit::TSpinEdit(std::int32_t minValue, std::int32_t maxValue, QWidget* parent)
    : QAbstractSpinBox(parent), fMinValue(minValue), fMaxValue(maxValue) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    SetValue(minValue);
}

std::int32_t TSpinEdit::Value() const {
    return TryStrToInt(Text().toStdString()).value_or(fMinValue);
}

std::int32_t TSpinEdit::Clamp(std::int32_t value) const {
    return std::clamp(value, fMinValue, fMaxValue);
}

void TSpinEdit::SetValue(std::int32_t value) {
    SetText(QString::number(Clamp(value)));
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps) {
    // The step saturates instead of overflowing near the ends of the integer range.
    const std::int64_t stepped = std::int64_t{Value()} + steps;
    SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(stepped, INT32_MIN, INT32_MAX)));
    selectAll();
}

QValidator::State TSpinEdit::validate(QString& /*input*/, int& /*pos*/) const {
    // Any text may stand in the field; what is not an integer reads as the minimum.
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString& /*input*/) const {}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

bool TSpinEdit::Accepts(const QString& typed) const {
    for (const QChar ch : typed) {
        const bool control = ch.unicode() < 0x20 || ch.unicode() == 0x7F;
        const bool enter = ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
        const bool allowed = ch.isDigit() && ch.unicode() < 0x80;
        const bool sign = ch == QLatin1Char('+') || ch == QLatin1Char('-');
        const bool separator = ch == QLocale().decimalPoint().front();
        if (enter || !(control || allowed || sign || separator)) {
            return false;
        }
    }
    return true;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    // A paste with no text on the clipboard (nothing, an image, only HTML) keeps the field as it
    // was; a plain line edit would delete the selected text.
    if (event->matches(QKeySequence::Paste) &&
        QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty()) {
        event->accept();
        return;
    }
    // Keys that type nothing (arrows, Home, Delete, ...) are not filtered.
    if (!event->text().isEmpty() && !Accepts(event->text())) {
        event->accept();
        QApplication::beep();
        emit KeyRefused();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // A control key the field takes; it does not reach the dialog.
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    const QString typed = Text();
    QAbstractSpinBox::focusOutEvent(event);
    SetText(typed); // the base class may have "corrected" it
    ClampTypedValue();
}

void TSpinEdit::ClampTypedValue() {
    if (Clamp(Value()) != Value()) {
        SetValue(Value());
    }
}

} // namespace gangflur
