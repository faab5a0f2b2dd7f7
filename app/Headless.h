// The command line's runs without a window: the lab's comparison and one search's board.
#pragma once

#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "core/Progress.h"
#include "core/WorksheetMazes.h"

namespace gangflur {

// What a run without a window printed, and its exit code.
struct THeadlessResult {
    int exitCode = 0;
    std::string out; // the table of --compare without --output
    std::string err; // one German line when it failed, naming the program as it was started
};

// Paints the worksheet or picture of --sheet (a maze file's, or the mazes of --generate) into
// the command line's output. It needs the toolkit's painting, which the program loads only for
// these and for the window (app/Toolkit.h).
using TSheetWriter = void (*)(const TCommandLine& line, TWorksheetMazes mazes,
                              std::int32_t cellSize, TProgress& progress);

// Whether a command line opens the main window: no command, a maze file, or --generate without
// an output.
bool OpensWindow(const TCommandLine& line);

// Whether a command line needs the toolkit: for the window, or for a worksheet or picture to
// paint. The others are answered by the program without loading it.
bool NeedsToolkit(const TCommandLine& line);

// Runs a command line whose action is Compare, Search, Terrain, Worksheet or Generate with an
// output: reads the maze file, runs the lab's searches on it, or makes the perfect mazes, and
// writes the output through the safe writer, which leaves no file behind when it fails. A seed
// taken from the clock is told on standard error. A worksheet needs `writeSheet`.
THeadlessResult RunWithoutWindow(const TCommandLine& line, const std::string& program,
                                 TSheetWriter writeSheet = nullptr);

// Writes text to standard output, and tells on standard error when it did not get there (a
// full disk, a closed output): exit code 1 then, else `exitCode`.
int WriteStandardOutput(const std::string& text, const std::string& program, int exitCode);

// A run's message on standard error and its output on standard output; its exit code.
int PrintResult(const THeadlessResult& result, const std::string& program);

// The seed of --generate: the one given, or one from the clock, which is then told on standard
// error as "Startwert 1234567" and a line end.
struct TChosenSeed {
    std::uint32_t seed;
    std::string notice; // "" for a seed given
};
TChosenSeed ChosenSeed(const TCommandLine& line);

} // namespace gangflur
