// The part of the program that paints with the toolkit: the main window and its message loop,
// and the worksheets and pictures of the command line. On Linux it is a library of its own,
// gangflur-fenster.so, which the program loads only for these, so that the commands without a
// window (--search, --compare, --generate into maze files) start without the toolkit's graphics
// libraries; elsewhere it is linked into the program.
#pragma once

#include <string>

#if defined(_WIN32)
#define GANGFLUR_TOOLKIT_ENTRY
#else
#define GANGFLUR_TOOLKIT_ENTRY __attribute__((visibility("default")))
#endif

// The program's run with the toolkit, for a command line that needs it (NeedsToolkit): the
// same arguments as main's; its exit code.
extern "C" GANGFLUR_TOOLKIT_ENTRY int gangflur_run_with_toolkit(int argc, char* argv[]);

namespace gangflur {

// Runs gangflur_run_with_toolkit, loading its library first where it is one. Where the library
// is missing or cannot be loaded, one German line on standard error says so, naming the
// program as it was started; exit code 1.
int RunWithToolkit(int argc, char* argv[], const std::string& program);

} // namespace gangflur
