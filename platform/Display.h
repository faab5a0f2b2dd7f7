// Whether the program has a display to show its windows on, asked before Qt starts, and what to
// say when it has none or the one it was given does not answer.
#pragma once

#include <string>

namespace gangflur {

// On X11 and Wayland a session names its display in the environment; Qt would abort without
// one. Windows always has its desktop. A platform or display given on the command line counts
// as named.
bool DisplayAvailable(bool namedOnTheCommandLine);

// What to tell a user who started the program without a display; `program` is the program as
// it was started.
std::string NoDisplayAdvice(const std::string& program);

// What to tell a user whose display was named but did not answer.
std::string UnreachableDisplayAdvice(const std::string& program);

// While it lives, a display that cannot be opened ends the program with
// UnreachableDisplayAdvice on standard error and exit code 2 instead of Qt's abort, and the
// toolkit's own English notes on it are held back. Made before the QApplication, ended once it
// stands; the notes it held back then go out as usual.
class TDisplayStartGuard {
public:
    explicit TDisplayStartGuard(std::string program);
    ~TDisplayStartGuard();
    TDisplayStartGuard(const TDisplayStartGuard&) = delete;
    TDisplayStartGuard& operator=(const TDisplayStartGuard&) = delete;
};

} // namespace gangflur
