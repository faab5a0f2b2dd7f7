// The one guard around every handler, and the program's end while commands still run.
#include "platform/Guard.h"

#include <exception>

#include <QCoreApplication>
#include <QString>

#include "core/Errors.h"
#include "platform/MessageBox.h"
#include "platform/Utf8.h"

namespace gangflur {

namespace {

int gRunningHandlers = 0;

void ReportError(const char* message) noexcept {
    try {
        ShowErrorBox(FromUtf8(ErrorReportText(message)));
    } catch (...) {
        // Nothing is left to report with; the handler has ended all the same.
    }
}

void QuitIfDone() {
    if (ApplicationTerminated() && gRunningHandlers == 0) {
        QCoreApplication::quit();
    }
}

} // namespace

void RunGuarded(const std::function<void()>& handler) noexcept {
    ++gRunningHandlers;
    try {
        handler();
    } catch (const ECancelled&) {
        // The user stopped it; everything it began is undone.
    } catch (const std::bad_alloc&) {
        ReportError("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("Unbekannter Fehler");
    }
    --gRunningHandlers;
    QuitIfDone();
}

void TellingReasons(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EGangflurError& error) {
        if (!error.HasDetails()) {
            throw;
        }
        throw EGangflurError(error.Detailed());
    }
}

int RunningHandlers() {
    return gRunningHandlers;
}

void NoteMainWindowClosed() {
    MarkApplicationTerminated();
    QuitIfDone();
}

} // namespace gangflur
