// The program's command line, read before anything needs a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/WorksheetMazes.h"

namespace gangflur {

struct TCommandLine {
    enum class TAction {
        OpenWindow,
        ShowHelp,
        ShowVersion,
        UsageError, // the options do not fit together
        BadValue,   // an option's value is out of its range
        Compare,    // --compare: the lab's runs on the maze file, without a window
        Search,     // --search: the board after a step of one run, without a window
        Generate,   // --generate: perfect mazes into files, or the window opened with one
        Terrain,    // --terrain alone: an open board with terrain into a maze file
        Worksheet,  // --output DATEI.pdf|.svg|.png: the maze file's worksheet, without a window
    };
    TAction action = TAction::OpenWindow;
    // The maze to load once the window is up, or to search, as the system gave its name (not
    // always UTF-8).
    std::optional<std::string> mazeFile;
    // --search ALGORITHMUS, --order N (1 unless given), --step K (the end unless given).
    TLabAlgorithm algorithm = TLabAlgorithm::Dfs;
    std::int32_t order = 1;
    std::optional<std::int32_t> step;
    // --output DATEI, as the system gave its name, and what it becomes by its extension: a
    // worksheet (PDF, SVG) or the board as a picture (PNG); none for maze texts (--generate,
    // --search) and the comparison's CSV.
    std::optional<std::string> output;
    std::optional<TSheetFormat> sheet;
    // For a worksheet or picture: --solution, --per-page 1|2|4 (0 unless given: as many as fit),
    // --paper a4|a4-landscape|letter, --title TEXT.
    bool solution = false;
    std::int32_t perPage = 0;
    TPaper paper = TPaper::A4;
    std::string title = "Labyrinth";
    // --generate ALGORITHMUS, --seed N (none: from the clock), --size ZxS as the highest row and
    // column (40x60 unless given), --count N (none: one maze, into the output as named),
    // --cell-size N (none: 16).
    TMazeGenerator generator = TMazeGenerator::Backtracker;
    std::optional<std::uint32_t> seed;
    std::int32_t maxRow = 40;
    std::int32_t maxCol = 60;
    std::optional<std::int32_t> count;
    std::optional<std::int32_t> cellSize;
    // --terrain N: terrain of this seed on the maze (on a class set's k-th maze, of N + k - 1),
    // or alone on an open board of --size.
    std::optional<std::uint32_t> terrain;
    // The exit code of a usage error (UsageExitCode) or a bad value (FailureExitCode).
    int exitCode = 0;
    // The toolkit's own options (-platform NAME, -display ANZEIGE, ...), passed on to it with
    // their values; everything else is the program's.
    std::vector<std::string> toolkitArguments;
    // The platform and display the toolkit was told to use, "" where it was told nothing.
    std::string platform;
    std::string display;
    // For a usage error or a bad value: what was wrong, one German line without the program's
    // name.
    std::string error;
};

// Reads the arguments after the program's name. "--" ends the options: what follows is a file
// name even when it starts with "-". An unknown option, a missing value or a second file is a
// usage error.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The program's name as it was started, for what it says about itself ("gangflur" where the
// system gave none), and its arguments after it: main's argc and argv.
std::string ProgramAsStarted(int argc, char* argv[]);
std::vector<std::string> ArgumentsAfterProgram(int argc, char* argv[]);

// What --help prints: every option.
std::string UsageText();

// What a usage error prints on standard error: the error, the short form and where to read
// more, naming the program as it was started.
std::string UsageErrorText(const std::string& program, const std::string& error);

// The exit codes, as --help tells them: 0 done; 1 a value that does not fit or a file that
// cannot be read or written; 2 a usage error (an unknown or missing option, options that do
// not go together, no display). The same bad value ends with the same code in every mode.
inline constexpr int UsageExitCode = 2;
inline constexpr int FailureExitCode = 1;
// A run without a window that the user stopped (Ctrl+C), as shells count a signal's end.
inline constexpr int InterruptedExitCode = 130;

// Text for the terminal: control characters (from a file, an argument) shown as visible
// escapes ("\x1B"), so that none can move, clear or retitle the user's terminal.
std::string TerminalText(std::string_view text);

// A message as the program writes it to standard error: "PROGRAMM: MESSAGE" and a line end,
// through TerminalText.
std::string ErrorLine(const std::string& program, const std::string& message);

} // namespace gangflur
