// The command line's runs without a window: the lab's comparison and one search's board.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace gangflur {

// What a run without a window printed, and its exit code.
struct THeadlessResult {
    int exitCode = 0;
    std::string out; // the table of --compare without --output
    std::string err; // one German line when it failed, naming the program as it was started
};

// Runs a command line whose action is Compare or Search: reads the maze file, runs the lab's
// searches on it and writes the output through the safe writer, which leaves no file behind
// when it fails.
THeadlessResult RunWithoutWindow(const TCommandLine& line, const std::string& program);

} // namespace gangflur
