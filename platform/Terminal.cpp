// The program's standard streams as a terminal program sees them.
#include "platform/Terminal.h"

#include <cstdio>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gangflur {

bool StandardErrorIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}

void HoldClosedStandardStreams() {
#ifndef Q_OS_WIN
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) < 0) {
            // Open for reading only: a write to it fails as one to a closed stream does.
            const int standIn = ::open("/dev/null", O_RDONLY);
            if (standIn >= 0 && standIn != stream) {
                ::dup2(standIn, stream);
                ::close(standIn);
            }
        }
    }
#endif
}

} // namespace gangflur
