// The program's standard streams as a terminal program sees them.
#include "platform/Terminal.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gangflur {

bool WriteText(std::FILE* stream, std::string_view text) {
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (!text.empty() && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0) {
        // What went through the stream before stands before this.
        std::fflush(stream);
        const auto bytes = static_cast<int>(text.size());
        const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, wide.data(), length);
        const wchar_t* at = wide.data();
        auto left = static_cast<DWORD>(wide.size());
        while (left > 0) {
            DWORD written = 0;
            if (::WriteConsoleW(handle, at, left, &written, nullptr) == 0 || written == 0) {
                return false;
            }
            at += written;
            left -= written;
        }
        return true;
    }
#endif
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool StandardErrorIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}

void HoldClosedStandardStreams() {
#ifdef Q_OS_WIN
    // A window program starts without a console. Started from one (cmd, PowerShell, a script,
    // or gangflur.com, which waits for it), what it writes goes into that console, where it
    // goes nowhere else: an output or error redirected to a file or a pipe stays there. Started
    // from the Start menu or Explorer there is none to attach to, and no window opens.
    const auto unset = [](DWORD which) {
        const HANDLE handle = ::GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool noOutput = unset(STD_OUTPUT_HANDLE);
    const bool noError = unset(STD_ERROR_HANDLE);
    // Attached also where both streams were handed to it (gangflur.com does so), so that
    // Ctrl+C in that console reaches it, as on Linux.
    if (::GetConsoleWindow() == nullptr && ::AttachConsole(ATTACH_PARENT_PROCESS) != 0) {
        if (noOutput && std::freopen("CONOUT$", "w", stdout) == nullptr) {
            std::clearerr(stdout);
        }
        if (noError && std::freopen("CONOUT$", "w", stderr) == nullptr) {
            std::clearerr(stderr);
        }
    }
#else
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
