// The open and save dialogs for maze files, which tests can answer.
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/Guard.h"

namespace gangflur {

namespace {

std::function<std::optional<QString>(TFileDialogKind)> gResponder;
QString gLastFolder;

} // namespace

std::optional<QString> AskFileName(QWidget* parent, TFileDialogKind kind) {
    if (gResponder) {
        return gResponder(kind);
    }
    if (ApplicationTerminated()) {
        return std::nullopt;
    }
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (kind == TFileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!gLastFolder.isEmpty()) {
        dialog.setDirectory(gLastFolder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().first();
    gLastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void SetFileDialogResponder(std::function<std::optional<QString>(TFileDialogKind)> responder) {
    gResponder = std::move(responder);
}

} // namespace gangflur
