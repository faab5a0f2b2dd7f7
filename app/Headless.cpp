// The command line's runs without a window: the lab's comparison and one search's board.
#include "app/Headless.h"

#include <limits>

#include "core/Comparison.h"
#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/WorksheetMazes.h"
#include "platform/Display.h"
#include "platform/MazeFile.h"
#include "platform/Worksheet.h"

namespace gangflur {

namespace {

TFileName NativeName(const std::string& name) {
    return TFileName::FromNative(QByteArray::fromStdString(name));
}

// A worksheet or picture of the mazes into the output, with fonts from a toolkit that needs no
// display.
void WriteSheet(const TCommandLine& line, std::vector<TWorksheetMaze> mazes,
                std::int32_t cellSize) {
    const TPaintingWithoutDisplay painting;
    const TWorksheetOptions options{
        .paper = line.paper, .perPage = line.perPage, .solutions = line.solution};
    WriteWorksheet(NativeName(line.output.value()), line.sheet.value(), std::move(mazes), options,
                   cellSize, StandardPalette());
}

// --generate with --output: the maze, or with --count the mazes of the seeds one after another,
// as maze files or as a worksheet.
void WriteMazes(const TCommandLine& line, std::uint32_t seed) {
    const std::int32_t fieldSize = line.cellSize.value_or(16);
    const TFileName output = NativeName(line.output.value());
    const std::int32_t count = line.count.value_or(1);
    if (line.sheet) {
        WriteSheet(line,
                   ClassSetMazes(line.generator, seed, line.maxRow, line.maxCol, count, line.title),
                   fieldSize);
        return;
    }
    WriteFileSet(static_cast<std::size_t>(count), [&](std::size_t index) {
        // Seeds after 4294967295 go on from 0.
        const std::uint32_t seedOfMaze = seed + static_cast<std::uint32_t>(index);
        const TBoard maze =
            GeneratePerfectMaze(line.generator, line.maxRow, line.maxCol, seedOfMaze);
        return TSheetFile{line.count ? output.Numbered(static_cast<std::int32_t>(index + 1))
                                     : output,
                          QByteArray::fromStdString(StateText(maze, fieldSize))};
    });
}

} // namespace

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
        if (line.action == TCommandLine::TAction::Worksheet) {
            WriteSheet(line, {TWorksheetMaze{board, line.title, ""}}, maze.fieldSize);
            return result;
        }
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
