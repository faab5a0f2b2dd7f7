// A long job of the window (a class set, a big PDF) with its progress and a way to stop it.
#include "platform/ProgressWindow.h"

#include <QProgressDialog>

#include "core/Errors.h"
#include "platform/Guard.h"
#include "platform/Pump.h"
#include "platform/Screen.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

constexpr std::int32_t DefaultDelay = 500;
std::int32_t gDelay = DefaultDelay;
std::function<void(QProgressDialog&)> gWatcher;

// The bar counts in thousandths, whatever the job's size.
constexpr int BarRange = 1000;

} // namespace

TProgressWindow::TProgressWindow(QWidget* parent, const QString& title)
    : fParent(parent), fTitle(title), fStarted(ClockMicroseconds()) {}

TProgressWindow::~TProgressWindow() = default;

void TProgressWindow::Next(std::int64_t done, std::int64_t total, const std::string& what) {
    if (!fDialog && ClockMicroseconds() - fStarted >= std::int64_t{gDelay} * 1000) {
        fDialog = std::make_unique<QProgressDialog>(fParent);
        fDialog->setWindowTitle(fTitle);
        fDialog->setWindowModality(Qt::ApplicationModal);
        fDialog->setCancelButtonText(QStringLiteral("Abbrechen"));
        fDialog->setRange(0, BarRange);
        // Shown and hidden here alone, never by the dialog's own guess of the time left.
        fDialog->setMinimumDuration(0);
        fDialog->setAutoReset(false);
        fDialog->setAutoClose(false);
        fDialog->setMinimumWidth(fDialog->fontMetrics().horizontalAdvance(QString(40, 'x')));
        PlaceWhenFirstShown(fDialog.get());
        fDialog->show();
        if (gWatcher) {
            gWatcher(*fDialog);
        }
    }
    if (fDialog) {
        fDialog->setLabelText(FromUtf8(what));
        fDialog->setValue(total > 0 ? static_cast<int>(done * BarRange / total) : 0);
        // Only while the modal dialog stands: the windows repaint and its button answers, but
        // no command of the windows behind it can start in the middle of the job.
        ProcessPendingMessages();
    }
    if ((fDialog && fDialog->wasCanceled()) || ApplicationTerminated()) {
        throw ECancelled();
    }
}

void SetProgressDelay(std::int32_t milliseconds) {
    gDelay = milliseconds < 0 ? DefaultDelay : milliseconds;
}

void SetProgressWatcher(std::function<void(QProgressDialog&)> watcher) {
    gWatcher = std::move(watcher);
}

} // namespace gangflur
