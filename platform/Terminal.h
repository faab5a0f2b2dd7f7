// The program's standard streams as a terminal program sees them: whether a person watches
// standard error, and a closed standard output told apart from one that works.
#pragma once

namespace gangflur {

// True when standard error is a terminal (a console on Windows), where a long job may show how
// far it has come; false for a file or a pipe, so that scripts stay quiet.
bool StandardErrorIsTerminal();

// Called first thing: a standard output or error the program was started without (closed, as
// by ">&-") is held by a stand-in that refuses every write, so that no file the program opens
// later takes its place and receives what was meant for the terminal. On Windows, where a
// window program has no standard streams of its own, they go into the console it was started
// from, if any.
void HoldClosedStandardStreams();

} // namespace gangflur
