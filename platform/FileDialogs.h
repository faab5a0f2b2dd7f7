// The open and save dialogs for maze files, which tests can answer.
#pragma once

#include <functional>
#include <optional>

#include <QString>

class QWidget;

namespace gangflur {

enum class TFileDialogKind { Open, Save };

// Shows Qt's own dialog (not the desktop's), modal, with no file-type filter and no default
// extension; saving asks no question before replacing a file. Returns the chosen file, or
// nothing when the user cancelled. The next dialog starts in the folder of the last choice.
std::optional<QString> AskFileName(QWidget* parent, TFileDialogKind kind);

// Answers every dialog with this function instead of showing it, for tests; an empty function
// shows real dialogs again.
void SetFileDialogResponder(std::function<std::optional<QString>(TFileDialogKind)> responder);

} // namespace gangflur
