// Modal message boxes with one "OK": the program's own messages and the error report.
#pragma once

#include <functional>

#include <QFont>
#include <QString>

class QWidget;

namespace gangflur {

enum class TMessageKind { Information, Error };

struct TMessageBoxRequest {
    QString text;
    TMessageKind kind = TMessageKind::Information;
};

// A modal box centred on the screen, no icon, one "OK" (Enter and Esc close it too), lines
// wrapped at half the screen's width. Returns when it is closed; at once after the main window
// has been closed.
void ShowMessageBox(const QString& text);

// The same box with a stop icon, for the top-level error report.
void ShowErrorBox(const QString& text);

// A modal question in the same box: `yes` and `no` are the buttons' texts (with their
// mnemonics), `no` the default that Enter, Esc and the window's close button choose. True when
// `yes` was chosen; false at once after the main window has been closed.
bool AskQuestion(const QString& text, const QString& yes, const QString& no, QWidget* parent);

// The text as a box shows it at most `width` pixels wide in this font: a line wider than that
// is broken at its spaces, and inside a word that is wider than the line by itself, so that no
// part of it (the end of a long file name, the "…" of a cut line) is lost at the box's edge.
// Lines that fit stay whole.
QString WrappedForBox(const QString& text, const QFont& font, int width);

// Answers every box with this function instead of showing it, for tests; an empty function
// shows real boxes again.
void SetMessageBoxResponder(std::function<void(const TMessageBoxRequest&)> responder);

} // namespace gangflur
