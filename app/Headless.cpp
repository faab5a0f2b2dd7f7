// The command line's runs without a window: the lab's comparison and one search's board.
#include "app/Headless.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/Comparison.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/Progress.h"
#include "core/Terrain.h"
#include "core/WorksheetMazes.h"
#include "files/MazeText.h"
#include "platform/FileReasons.h"
#include "platform/MazeFile.h"
#include "platform/SafeWriter.h"
#include "platform/Terminal.h"

namespace gangflur {

namespace {

// Ctrl+C (or a polite kill) during a run: noted, and the run stops at its next piece with
// every file as it was.
volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void NoteInterrupt(int) {
    gInterrupted = 1;
}

class TInterruptWatch {
public:
    TInterruptWatch() {
        gInterrupted = 0;
        fInterrupt = std::signal(SIGINT, NoteInterrupt);
        fTerminate = std::signal(SIGTERM, NoteInterrupt);
    }
    ~TInterruptWatch() {
        std::signal(SIGINT, fInterrupt);
        std::signal(SIGTERM, fTerminate);
    }
    TInterruptWatch(const TInterruptWatch&) = delete;
    TInterruptWatch& operator=(const TInterruptWatch&) = delete;

private:
    void (*fInterrupt)(int);
    void (*fTerminate)(int);
};

// A long job's progress on standard error, where a person watches it: after half a second,
// at most ten times a second, on one line that is cleared at the end. Nothing when standard
// error is a file or a pipe.
class TTerminalProgress final : public TProgress {
public:
    explicit TTerminalProgress(bool shown) : fShown(shown) {}
    ~TTerminalProgress() override {
        if (fWidth > 0) {
            std::string blank(fWidth + 2, ' ');
            blank.front() = '\r';
            blank.back() = '\r';
            WriteText(stderr, blank);
            std::fflush(stderr);
        }
    }
    TTerminalProgress(const TTerminalProgress&) = delete;
    TTerminalProgress& operator=(const TTerminalProgress&) = delete;

    void Next(std::int64_t done, std::int64_t total, const std::string& what) override {
        if (gInterrupted != 0) {
            throw ECancelled();
        }
        if (!fShown) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - fStart < std::chrono::milliseconds(500) ||
            now - fLastShown < std::chrono::milliseconds(100)) {
            return;
        }
        fLastShown = now;
        const std::string line =
            what + " (" + std::to_string(total > 0 ? 100 * done / total : 0) + " %)";
        std::string shown = "\r" + line;
        shown.resize(std::max(shown.size(), fWidth + 1), ' ');
        WriteText(stderr, shown);
        std::fflush(stderr);
        fWidth = std::max(fWidth, line.size());
    }

private:
    bool fShown;
    std::chrono::steady_clock::time_point fStart = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point fLastShown;
    std::size_t fWidth = 0;
};

// The worksheet or picture of --sheet, through the toolkit's painting where the program has
// loaded it.
void WriteSheet(TSheetWriter writeSheet, const TCommandLine& line, TWorksheetMazes mazes,
                std::int32_t cellSize, TProgress& progress) {
    if (writeSheet == nullptr) {
        throw std::logic_error("a worksheet without the toolkit's painting");
    }
    writeSheet(line, std::move(mazes), cellSize, progress);
}

// --generate with --output: the maze, or with --count the mazes of the seeds one after another,
// as maze files or as a worksheet, made and written one at a time.
void WriteMazes(const TCommandLine& line, std::uint32_t seed, TSheetWriter writeSheet,
                TProgress& progress) {
    const std::int32_t fieldSize = line.cellSize.value_or(16);
    const TFileName output = TFileName::FromNativeString(line.output.value());
    const std::int32_t count = line.count.value_or(1);
    if (line.sheet) {
        WriteSheet(writeSheet, line,
                   ClassSetMazes(line.generator, seed, line.maxRow, line.maxCol, count, line.title,
                                 line.terrain),
                   fieldSize, progress);
        return;
    }
    TFileSet set;
    for (std::int32_t index = 0; index < count; ++index) {
        progress.Next(index, count,
                      "Irrgarten " + std::to_string(index + 1) + " von " + std::to_string(count));
        // Seeds after 4294967295 go on from 0.
        const std::uint32_t seedOfMaze = seed + static_cast<std::uint32_t>(index);
        TBoard maze = GeneratePerfectMaze(line.generator, line.maxRow, line.maxCol, seedOfMaze);
        if (line.terrain) {
            LayTerrain(maze, *line.terrain + static_cast<std::uint32_t>(index));
        }
        set.Add(line.count ? output.Numbered(index + 1) : output, MazeTextOf(maze, fieldSize));
    }
    set.Commit();
}

void Run(const TCommandLine& line, THeadlessResult& result, TSheetWriter writeSheet,
         TProgress& progress) {
    if (line.action == TCommandLine::TAction::Generate) {
        const TChosenSeed chosen = ChosenSeed(line);
        result.err = chosen.notice;
        WriteMazes(line, chosen.seed, writeSheet, progress);
        return;
    }
    if (line.action == TCommandLine::TAction::Terrain) {
        TBoard board(line.maxRow, line.maxCol);
        LayTerrain(board, line.terrain.value());
        WriteFileSafely(TFileName::FromNativeString(line.output.value()),
                        MazeTextOf(board, line.cellSize.value_or(16)));
        return;
    }
    // The maze as read is given back once it is a board: a command's later work then finds its
    // memory, where a fresh process pays for every page it touches the first time.
    std::int32_t fieldSize = 0;
    TBoard board = [&] {
        const TStagedMaze maze = ReadMazeFile(TFileName::FromNativeString(line.mazeFile.value()));
        fieldSize = maze.fieldSize;
        return BoardOfMaze(maze);
    }();
    if (line.action == TCommandLine::TAction::Worksheet) {
        WriteSheet(writeSheet, line, std::vector{TWorksheetMaze{board, line.title, {}}}, fieldSize,
                   progress);
        return;
    }
    if (line.action == TCommandLine::TAction::Compare) {
        const std::vector<TComparisonRow> rows = CompareSearches(board);
        if (line.output) {
            WriteFileSafely(TFileName::FromNativeString(*line.output), ComparisonCsv(rows));
        } else {
            result.out = ComparisonTable(rows);
        }
        return;
    }
    TTrace trace = RunLabSearch(std::move(board), line.algorithm, line.order);
    const TBoard after = BoardAfterStep(
        std::move(trace), line.step.value_or(std::numeric_limits<std::int32_t>::max()));
    WriteFileSafely(TFileName::FromNativeString(line.output.value()),
                    StateFileText(after, fieldSize));
}

} // namespace

TChosenSeed ChosenSeed(const TCommandLine& line) {
    if (line.seed) {
        return {*line.seed, ""};
    }
    const std::uint32_t seed = PerfectMazeSeedFromClock();
    return {seed, "Startwert " + std::to_string(seed) + "\n"};
}

bool OpensWindow(const TCommandLine& line) {
    return line.action == TCommandLine::TAction::OpenWindow ||
           (line.action == TCommandLine::TAction::Generate && !line.output);
}

bool NeedsToolkit(const TCommandLine& line) {
    return OpensWindow(line) || line.action == TCommandLine::TAction::Worksheet ||
           (line.action == TCommandLine::TAction::Generate && line.sheet);
}

THeadlessResult RunWithoutWindow(const TCommandLine& line, const std::string& program,
                                 TSheetWriter writeSheet) {
    THeadlessResult result;
    const TInterruptWatch interrupts;
    try {
        TTerminalProgress progress(StandardErrorIsTerminal());
        Run(line, result, writeSheet, progress);
    } catch (const EGangflurError& error) {
        result.exitCode = FailureExitCode;
        result.err += ErrorLine(program, ErrorReportText(error.Detailed()));
    } catch (const ECancelled&) {
        result.exitCode = InterruptedExitCode;
        result.err += ErrorLine(program, "Abgebrochen; keine Datei wurde geschrieben.");
    } catch (const std::bad_alloc&) {
        result.exitCode = FailureExitCode;
        result.err += ErrorLine(program, "Der Arbeitsspeicher reicht für diese Arbeit nicht; "
                                         "keine Datei wurde geschrieben.");
    }
    return result;
}

int WriteStandardOutput(const std::string& text, const std::string& program, int exitCode) {
    if (text.empty()) {
        return exitCode;
    }
    errno = 0;
    const bool written = WriteText(stdout, text);
    if (written && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return exitCode;
    }
    const int error = errno;
    const std::string reason = error == EBADF
                                   ? "sie ist geschlossen"
                                   : FileErrorReason(error == 0 ? EIO : error, TFileAccess::Write);
    WriteText(stderr,
              ErrorLine(program, "Die Standardausgabe ließ sich nicht schreiben: " + reason + "."));
    return FailureExitCode;
}

int PrintResult(const THeadlessResult& result, const std::string& program) {
    WriteText(stderr, result.err);
    return WriteStandardOutput(result.out, program, result.exitCode);
}

} // namespace gangflur
