// The command line's runs without a window: the lab's comparison and one search's board.
#include "app/Headless.h"

#include <limits>

#include <QFile>

#include "core/Comparison.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "platform/MazeFile.h"

namespace gangflur {

namespace {

TFileName NativeName(const std::string& name) {
    return TFileName::FromNative(QByteArray::fromStdString(name));
}

// --generate with --output: the maze, or with --count the mazes of the seeds one after another.
void WriteMazes(const TCommandLine& line, std::uint32_t seed) {
    const std::int32_t fieldSize = line.cellSize.value_or(16);
    if (!line.count) {
        const TBoard maze = GeneratePerfectMaze(line.generator, line.maxRow, line.maxCol, seed);
        WriteMazeFile(NativeName(line.output.value()), StateText(maze, fieldSize));
        return;
    }
    std::int32_t written = 0;
    try {
        for (std::int32_t k = 1; k <= *line.count; ++k) {
            // Seeds after 4294967295 go on from 0.
            const std::uint32_t seedOfMaze = seed + static_cast<std::uint32_t>(k - 1);
            const TBoard maze =
                GeneratePerfectMaze(line.generator, line.maxRow, line.maxCol, seedOfMaze);
            WriteMazeFile(NativeName(NumberedName(line.output.value(), k)),
                          StateText(maze, fieldSize));
            written = k;
        }
    } catch (const EGangflurError&) {
        // A set is written whole or not at all.
        for (std::int32_t k = 1; k <= written; ++k) {
            QFile::remove(
                QFile::decodeName(QByteArray::fromStdString(NumberedName(line.output.value(), k))));
        }
        throw;
    }
}

} // namespace

std::string NumberedName(const std::string& name, std::int32_t number) {
    // The extension is what follows the last dot of the name's last part, if the part does not
    // begin with that dot.
    const std::size_t part = name.find_last_of("/\\");
    const std::size_t base = part == std::string::npos ? 0 : part + 1;
    const std::size_t dot = name.rfind('.');
    const std::string suffix = "-" + std::to_string(number);
    if (dot == std::string::npos || dot <= base) {
        return name + suffix;
    }
    return name.substr(0, dot) + suffix + name.substr(dot);
}

TChosenSeed ChosenSeed(const TCommandLine& line) {
    if (line.seed) {
        return {*line.seed, ""};
    }
    const std::uint32_t seed = PerfectMazeSeedFromClock();
    return {seed, "Startwert " + std::to_string(seed) + "\n"};
}

THeadlessResult RunWithoutWindow(const TCommandLine& line, const std::string& program) {
    THeadlessResult result;
    try {
        if (line.action == TCommandLine::TAction::Generate) {
            const TChosenSeed chosen = ChosenSeed(line);
            result.err = chosen.notice;
            WriteMazes(line, chosen.seed);
            return result;
        }
        const TStagedMaze maze = ReadMazeFile(NativeName(line.mazeFile.value()));
        const TBoard board = BoardOfMaze(maze);
        if (line.action == TCommandLine::TAction::Compare) {
            const std::vector<TComparisonRow> rows = CompareSearches(board);
            if (line.output) {
                WriteMazeFile(NativeName(*line.output), ComparisonCsv(rows));
            } else {
                result.out = ComparisonTable(rows);
            }
        } else {
            const TTrace trace = RunLabSearch(board, line.algorithm, line.order);
            const TBoard after =
                BoardAfterStep(trace, line.step.value_or(std::numeric_limits<std::int32_t>::max()));
            WriteMazeFile(NativeName(line.output.value()), StateText(after, maze.fieldSize));
        }
    } catch (const EGangflurError& error) {
        result.exitCode = FailureExitCode;
        result.err += program + ": " + ErrorReportText(error.what()) + "\n";
    }
    return result;
}

} // namespace gangflur
