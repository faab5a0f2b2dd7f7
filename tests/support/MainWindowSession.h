// What every window test does around each of its cases: the program-wide state reset, message
// boxes answered by the test, and the main window made, shown and exposed; afterwards the window
// gone and every answering seam the cases may have set back to the real one.
#pragma once

#include <functional>
#include <memory>

#include <QtTest>

#include "core/State.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/Pump.h"
#include "ui/Unit1.h"

namespace gangflur::testing {

// The main window, shown; null when the window system never exposed it.
inline std::unique_ptr<TForm1> OpenMainWindow(
    std::function<void(const TMessageBoxRequest&)> messages = [](const TMessageBoxRequest&) {}) {
    ResetState();
    ResetTermination();
    SetMessageBoxResponder(std::move(messages));
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return nullptr;
    }
    return form;
}

// The same, every message box's text collected in `messages`, which starts empty.
inline std::unique_ptr<TForm1> OpenMainWindow(QStringList& messages) {
    messages.clear();
    return OpenMainWindow(
        [&messages](const TMessageBoxRequest& request) { messages << request.text; });
}

inline void CloseMainWindow(std::unique_ptr<TForm1>& form) {
    form.reset();
    SetMessageBoxResponder({});
    SetFileDialogResponder({});
    SetSleepFunction({});
}

} // namespace gangflur::testing
