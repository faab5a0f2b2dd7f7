// gangflur.com, beside gangflur.exe on Windows: a console program that runs gangflur.exe in
// the console it was started from and waits for it, so that "gangflur --help" in cmd,
// PowerShell or a script (which take .com before .exe) writes into that console and returns the
// program's exit code. gangflur.exe itself stays a window program, which opens no console
// when started from the Start menu or Explorer.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The standard handle, to be inherited by the program as it is.
HANDLE Inherited(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    return handle;
}

// Ctrl+C in the console reaches gangflur.exe too, which stops its job with every file as it
// was and ends with 130: this one goes on waiting for it, to hand on that exit code.
BOOL WINAPI WaitThroughCtrlC(DWORD event) {
    return event == CTRL_C_EVENT ? TRUE : FALSE;
}

} // namespace

int wmain() {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) {
            std::fputs("gangflur: Der eigene Programmname ist nicht zu ermitteln.\n", stderr);
            return 1;
        }
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    const std::size_t dot = program.find_last_of(L'.');
    program = (dot == std::wstring::npos ? program : program.substr(0, dot)) + L".exe";
    // The command line as it was typed, so that messages name the program as the user did.
    std::wstring command = ::GetCommandLineW();
    ::SetConsoleCtrlHandler(WaitThroughCtrlC, TRUE);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inherited(STD_INPUT_HANDLE);
    startup.hStdOutput = Inherited(STD_OUTPUT_HANDLE);
    startup.hStdError = Inherited(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &startup, &started) == 0) {
        // Without umlauts: a console shows bytes in its own code page, not in UTF-8.
        std::fputs("gangflur: gangflur.exe neben gangflur.com kann nicht gestartet werden.\n",
                   stderr);
        return 1;
    }
    ::CloseHandle(started.hThread);
    ::WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 1;
    ::GetExitCodeProcess(started.hProcess, &exitCode);
    ::CloseHandle(started.hProcess);
    return static_cast<int>(exitCode);
}
