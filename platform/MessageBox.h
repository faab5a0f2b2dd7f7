// Modal message boxes with one "OK": the program's own messages and the error report.
#pragma once

#include <functional>

#include <QString>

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

// Answers every box with this function instead of showing it, for tests; an empty function
// shows real boxes again.
void SetMessageBoxResponder(std::function<void(const TMessageBoxRequest&)> responder);

} // namespace gangflur
