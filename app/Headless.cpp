// The command line's runs without a window: the lab's comparison and one search's board.
#include "app/Headless.h"

#include <limits>

#include "core/Comparison.h"
#include "core/LabSearch.h"
#include "platform/MazeFile.h"

namespace gangflur {

namespace {

TFileName NativeName(const std::string& name) {
    return TFileName::FromNative(QByteArray::fromStdString(name));
}

} // namespace

THeadlessResult RunWithoutWindow(const TCommandLine& line, const std::string& program) {
    THeadlessResult result;
    try {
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
        result.err = program + ": " + ErrorReportText(error.what()) + "\n";
    }
    return result;
}

} // namespace gangflur
