// The one guard around every handler: errors end the handler and are reported, never cross Qt.
#pragma once

#include <functional>
#include <utility>

#include "platform/Termination.h"

namespace gangflur {

// Runs the handler; an exception it raises ends it and is shown in the error box (stop icon,
// one "OK", the message with the full-stop rule applied). When the outermost handler ends after
// the main window was closed, the application quits.
void RunGuarded(const std::function<void()>& handler) noexcept;

// Wraps a handler for connect(): the returned functor runs it through RunGuarded.
template <class Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() { RunGuarded(handler); };
}

// Runs a handler of the additions (worksheets, CSV, sets), whose errors are told in full: the
// file's name in quotes, the line, the reason the system gave (EGangflurError::Detailed). The
// specified windows' handlers keep their errors' own messages.
void TellingReasons(const std::function<void()>& handler);

// How many guarded handlers are running now, nested ones included.
int RunningHandlers();

// The main window was closed: quit now if no handler runs, else when the outermost one ends.
void NoteMainWindowClosed();

} // namespace gangflur
