// The open and save dialogs for maze files, which tests can answer.
#pragma once

#include <functional>
#include <optional>

#include <QString>

class QWidget;

namespace gangflur {

enum class TFileDialogKind { Open, Save };

// Shows Qt's own dialog (not the desktop's), modal, with no file-type filter and no default
// extension, sizes and dates in German and wide enough for its columns; saving over a file that
// exists asks first. Returns the chosen file, or nothing when the user cancelled. The next
// dialog starts in the folder of the last choice.
std::optional<QString> AskFileName(QWidget* parent, TFileDialogKind kind);

// Answers every dialog with this function instead of showing it, for tests; an empty function
// shows real dialogs again.
void SetFileDialogResponder(std::function<std::optional<QString>(TFileDialogKind)> responder);

// The question asked before a save replaces a file that exists: "Die Datei „NAME“ gibt es
// schon. Soll sie ersetzt werden?" with "Ersetzen" and "Abbrechen", the default (Enter and Esc).
// True for "Ersetzen".
bool AskToReplace(const QString& path, QWidget* parent);

} // namespace gangflur
