// The program's standard streams as a terminal program sees them: whether a person watches
// standard error, and a closed standard output told apart from one that works.
#pragma once

#include <cstdio>
#include <string_view>

namespace gangflur {

// Writes the program's text (UTF-8) to the stream: a console on Windows in its own characters,
// as it shows bytes in its code page (850 or 1252, never UTF-8), where umlauts and quotation
// marks came out as two or three wrong characters each; a file, a pipe and a terminal elsewhere
// the bytes as they are. False when not all of it was written; errno says why where the C
// library set it.
bool WriteText(std::FILE* stream, std::string_view text);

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
