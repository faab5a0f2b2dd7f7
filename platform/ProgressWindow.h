// A long job of the window (a class set, a big PDF) with its progress and a way to stop it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "core/Progress.h"

class QProgressDialog;
class QWidget;

namespace gangflur {

// Once the job has taken longer than the delay, a modal progress dialog over the parent shows
// how far it is ("Arbeitsblatt 12 von 30") with "Abbrechen". From then on the window's messages
// are processed at every piece, so that the windows repaint and the button answers; a click on
// it, or the main window closed, stops the job (ECancelled) at its next piece.
class TProgressWindow final : public TProgress {
public:
    TProgressWindow(QWidget* parent, const QString& title);
    ~TProgressWindow() override;
    TProgressWindow(const TProgressWindow&) = delete;
    TProgressWindow& operator=(const TProgressWindow&) = delete;

    void Next(std::int64_t done, std::int64_t total, const std::string& what) override;

    // The dialog once it shows, for tests; null before.
    QProgressDialog* Dialog() const { return fDialog.get(); }

private:
    QWidget* fParent;
    QString fTitle;
    std::int64_t fStarted;
    std::unique_ptr<QProgressDialog> fDialog;
};

// How long a job runs before its progress shows, in milliseconds: 500 unless a test sets
// another (0: at its first piece); a negative value restores 500.
void SetProgressDelay(std::int32_t milliseconds);

// Called by every progress window once its dialog shows, with it, for tests; an empty function
// ends that.
void SetProgressWatcher(std::function<void(QProgressDialog&)> watcher);

} // namespace gangflur
