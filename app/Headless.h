// The command line's runs without a window: the lab's comparison and one search's board.
#pragma once

#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace gangflur {

// What a run without a window printed, and its exit code.
struct THeadlessResult {
    int exitCode = 0;
    std::string out; // the table of --compare without --output
    std::string err; // one German line when it failed, naming the program as it was started
};

// Runs a command line whose action is Compare, Search or Generate with an output: reads the
// maze file, runs the lab's searches on it, or makes the perfect mazes, and writes the output
// through the safe writer, which leaves no file behind when it fails. A seed taken from the
// clock is told on standard error.
THeadlessResult RunWithoutWindow(const TCommandLine& line, const std::string& program);

// The seed of --generate: the one given, or one from the clock, which is then told on standard
// error as "Startwert 1234567" and a line end.
struct TChosenSeed {
    std::uint32_t seed;
    std::string notice; // "" for a seed given
};
TChosenSeed ChosenSeed(const TCommandLine& line);

} // namespace gangflur
