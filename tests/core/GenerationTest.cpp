// Maze generation, the reachability test and the random-labyrinth command.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/Commands.h"
#include "core/Generation.h"
#include "core/Random.h"
#include "support/BoardCount.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

using testing::CountBoard;
using testing::TRecordingHost;

// Counts the log lines that begin with the prefix: rfind with position 0 can match nowhere but at
// the start of the line.
int CountLog(const TRecordingHost& host, const std::string& prefix) {
    return static_cast<int>(std::count_if(host.log.begin(), host.log.end(), [&](const auto& line) {
        return line.rfind(prefix, 0) == 0;
    }));
}

class GenerationTest : public ::testing::Test {
protected:
    // Keeps the single cell paints out of the log, so that tests can compare the whole log with a
    // few entries.
    void SetUp() override { host.logPaints = false; }

    TRecordingHost host;
};

// maxRow and maxCol are the highest indexes, not counts: 40 and 60 mean 41 rows of 61 cells.
struct TExampleCase {
    TSeededExample example;
    std::int32_t fieldSize, maxRow, maxCol;
    int walls;
};

void PrintTo(const TExampleCase& c, std::ostream* out) {
    *out << c.maxRow << "x" << c.maxCol;
}

class SeededExamples : public ::testing::TestWithParam<TExampleCase> {};

TEST_P(SeededExamples, GiveTheirFixedSolvableMaze) {
    TRecordingHost host;
    host.logPaints = false;
    LastMazeInfo = "1 2";
    Delay = 77;
    StepCount = 5;
    SeededExampleCommand(host, GetParam().example);
    EXPECT_EQ(FieldSize, GetParam().fieldSize);
    EXPECT_EQ(MaxRow, GetParam().maxRow);
    EXPECT_EQ(MaxCol, GetParam().maxCol);
    EXPECT_EQ(CountBoard(cellWall), GetParam().walls);
    EXPECT_EQ(StepCount, 0);
    // Laid out once, caption, LastMazeInfo and Delay untouched.
    EXPECT_EQ(host.log, std::vector<std::string>{"layout"});
    EXPECT_EQ(LastMazeInfo, "1 2");
    EXPECT_EQ(Delay, 77);
    EXPECT_TRUE(TargetReachable(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, SeededExamples,
    ::testing::Values(TExampleCase{TSeededExample::Example40x60, 16, 40, 60, 946},
                      TExampleCase{TSeededExample::Example80x120, 8, 80, 120, 3735},
                      TExampleCase{TSeededExample::Example120x180, 5, 120, 180, 7968}));

TEST_F(GenerationTest, ConsumesOneDrawPerRunSlotAndPerCell) {
    for (const std::int32_t maxCol : {4, 5}) {
        MaxRow = 3;
        MaxCol = maxCol;
        GenerateMaze(host, 987654321, 30, true);
        // Generation leaves SeedValue where its last draw put it. Replaying the same number of
        // draws from the same seed must therefore end on the same value, which is how the draws
        // are counted.
        const std::int32_t after = SeedValue;
        SeedValue = 987654321;
        // One draw for each run slot and one for each cell, over 4 rows. MaxCol 4 gives 4 * 3 + 4
        // * 5 = 32 draws, MaxCol 5 gives 4 * 3 + 4 * 6 = 36.
        const int draws = (3 + 1) * (maxCol / 2 + 1) + (3 + 1) * (maxCol + 1);
        for (int i = 0; i < draws; ++i) {
            NextNumber(100);
        }
        EXPECT_EQ(after, SeedValue) << "MaxCol " << maxCol;
    }
}

TEST_F(GenerationTest, HighPercentagesWallEveryOddColumnUpToTheBoardEdge) {
    // Odd MaxCol: the runs reach the last column; even MaxCol: it only gets scattered walls.
    MaxRow = 30;
    MaxCol = 5;
    GenerateMaze(host, 42, 34, true);
    // Stops before the last row, whose cell in column 5 is the target corner and is expected to be
    // open below.
    for (std::int32_t row = 0; row < MaxRow; ++row) {
        for (const std::int32_t col : {1, 3, 5}) {
            EXPECT_EQ(Grid(row, col), cellWall) << row << "," << col;
        }
    }
    EXPECT_EQ(Grid(MaxRow, MaxCol), cellOpen);

    MaxCol = 4;
    GenerateMaze(host, 42, 34, true);
    int lastColumnWalls = 0;
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        EXPECT_EQ(Grid(row, 3), cellWall);
        lastColumnWalls += Grid(row, 4) == cellWall ? 1 : 0;
    }
    // Scattered means some but not nearly all: between 1 and 29 of the 31 cells in column 4.
    EXPECT_GT(lastColumnWalls, 0);
    EXPECT_LT(lastColumnWalls, MaxRow);
}

TEST_F(GenerationTest, LowerPercentagesGiveSubsetsAndNegativeOnesNoWalls) {
    // Both runs use one seed and so the same draws. A wall placed at 12 percent must then also
    // stand at 20 percent, which the loops below check cell by cell.
    GenerateMaze(host, 1234, 20, true);
    std::vector<bool> high;
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            high.push_back(Grid(row, col) == cellWall);
        }
    }
    GenerateMaze(host, 1234, 12, true);
    std::size_t i = 0;
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        // The index advances with each cell, wall or not, to stay in step with the row by row
        // order in which high was filled.
        for (std::int32_t col = 0; col <= MaxCol; ++col, ++i) {
            if (Grid(row, col) == cellWall) {
                ASSERT_TRUE(high[i]) << row << "," << col;
            }
        }
    }
    GenerateMaze(host, 1234, -3, true);
    EXPECT_EQ(CountBoard(cellWall), 0);
    // The caption shows the percentage plus 20: -3 gives 17%, as 30 gives 50% elsewhere in these
    // tests.
    EXPECT_EQ(host.caption, "17%");
}

TEST_F(GenerationTest, LeavesCellsOutsideTheBoardAlone) {
    Grid(41, 0) = cellDeadEnd;
    Grid(0, 61) = cellWall;
    GenerateMaze(host, 5, 30, false);
    EXPECT_EQ(Grid(41, 0), cellDeadEnd);
    EXPECT_EQ(Grid(0, 61), cellWall);
    // With false as the last argument the maze is laid out once and sets no caption; the calls
    // with true do set one.
    EXPECT_EQ(host.log, std::vector<std::string>{"layout"});
}

TEST_F(GenerationTest, PowerOfTen) {
    EXPECT_EQ(PowerOfTen(0), 1);
    EXPECT_EQ(PowerOfTen(3), 1000);
    EXPECT_EQ(PowerOfTen(6), 1'000'000);
    EXPECT_EQ(PowerOfTen(9), 1'000'000'000);
    // Ten to the tenth is 10,000,000,000 and no longer fits into 32 bits, where 2,147,483,647 is
    // the largest value.
    EXPECT_THROW(PowerOfTen(10), EIntOverflow);
}

// The recursive reachability test as described, for comparison with the explicit stack.
bool ReachableRecursively(std::int32_t row, std::int32_t col) {
    // Tested before the limits and the cell's state, so the target counts as reached even as a
    // wall, and it is not marked.
    if (row == MaxRow && col == MaxCol) {
        return true;
    }
    if (row < 0 || col < 0 || row > MaxRow || col > MaxCol || Grid(row, col) != cellOpen) {
        return false;
    }
    // Marked before going on, otherwise two open neighbours would call each other without end.
    Grid(row, col) = cellVisited;
    // The order right, down, left, up matters: || stops at the first success, so it decides which
    // cells carry marks when the target is found.
    return ReachableRecursively(row, col + 1) || ReachableRecursively(row + 1, col) ||
           ReachableRecursively(row, col - 1) || ReachableRecursively(row - 1, col);
}

TEST_F(GenerationTest, ReachabilityMarksExactlyWhatTheRecursiveTestMarks) {
    MaxRow = 14;
    MaxCol = 19;
    SeedValue = 2024;
    int reachable = 0;
    for (int board = 0; board < 200; ++board) {
        // The seed that the previous board left behind, so the boards differ while the whole
        // sequence stays repeatable.
        const std::int32_t seed = SeedValue;
        // Runs through 0 to 39 percent five times in 200 boards, from empty boards to dense ones.
        const std::int32_t percent = board % 40;
        GenerateMaze(host, seed, percent, true);
        const bool expected = ReachableRecursively(0, 0);
        std::vector<TCellState> expectedCells;
        for (std::int32_t row = 0; row <= MaxRow; ++row) {
            for (std::int32_t col = 0; col <= MaxCol; ++col) {
                expectedCells.push_back(Grid(row, col));
            }
        }
        // The recursive test has marked the cells, so the same maze is built afresh from its seed
        // before the second test runs on it.
        GenerateMaze(host, seed, percent, true);
        ASSERT_EQ(TargetReachable(0, 0), expected) << "board " << board;
        std::size_t i = 0;
        for (std::int32_t row = 0; row <= MaxRow; ++row) {
            for (std::int32_t col = 0; col <= MaxCol; ++col) {
                // Compares the marks and not just the result, so the explicit stack must visit the
                // neighbours in the same order as the recursion.
                ASSERT_EQ(Grid(row, col), expectedCells[i++]) << board << ": " << row << "," << col;
            }
        }
        reachable += expected ? 1 : 0;
    }
    // Both outcomes occurred.
    EXPECT_GT(reachable, 10);
    EXPECT_LT(reachable, 190);
}

TEST_F(GenerationTest, ReachabilityIgnoresTheTargetsOwnStateAndStartsAnywhere) {
    MaxRow = 2;
    MaxCol = 2;
    Grid(2, 2) = cellWall;
    EXPECT_TRUE(TargetReachable(0, 0));
    // The call above left marks behind, and a marked cell blocks the way just as a wall does.
    ClearBoard();
    Grid(0, 0) = cellWall;
    EXPECT_FALSE(TargetReachable(0, 0));
    // The start is the target here, which succeeds before any neighbour is looked at.
    EXPECT_TRUE(TargetReachable(2, 2));
    EXPECT_FALSE(TargetReachable(-1, 0));
}

TEST_F(GenerationTest, ReachabilityCrossesTheWholeStoreWithoutDeepRecursion) {
    // A serpentine through 501 x 501 cells: the path, and so the depth, is about 125,000 cells.
    MaxRow = 500;
    MaxCol = 500;
    // Each odd row becomes a wall with one gap, at the right end in rows 1, 5, 9 and at the left
    // end in rows 3, 7, 11. The way has to cross 251 open rows of 501 cells and 250 gaps, 126,001
    // cells in all.
    for (std::int32_t row = 1; row <= MaxRow; row += 2) {
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            Grid(row, col) = cellWall;
        }
        Grid(row, (row / 2) % 2 == 0 ? MaxCol : 0) = cellOpen;
    }
    EXPECT_TRUE(TargetReachable(0, 0));
    ClearBoard();
    // Empty board: right along row 0, then down the last column, 1,001 cells deep; and an
    // unreachable target makes it visit every open cell.
    Grid(499, 500) = cellWall;
    Grid(500, 499) = cellWall;
    EXPECT_FALSE(TargetReachable(0, 0));
    // The three cells without a mark are the two walls that close off the corner and the target
    // itself.
    EXPECT_EQ(CountBoard(cellVisited), 501 * 501 - 3);
}

TEST_F(GenerationTest, RandomLabyrinthOnTheDefaultBoard) {
    SeedValue = 123456789;
    host.delayField = 25;
    int attempts = 0;
    RandomLabyrinthCommand(host, [&](std::int32_t, std::int32_t) { ++attempts; });
    EXPECT_EQ(attempts, 27);
    EXPECT_EQ(host.caption, "37%");
    // The seed and the percentage of the maze that was found. The percentage fell from 30 to 17
    // over 27 attempts, so it does not drop with each of them.
    EXPECT_EQ(LastMazeInfo, "2079828893 17");
    EXPECT_EQ(WallPercent, 17);
    EXPECT_EQ(CountBoard(cellWall), 954);
    EXPECT_EQ(CountBoard(cellVisited), 0); // regenerated after the test
    EXPECT_EQ(Delay, 25);
    EXPECT_EQ(host.log.back(), "layout");
    // Has to come last: the reachability test marks cells and would spoil the count of visited
    // cells above.
    EXPECT_TRUE(TargetReachable(0, 0));
}

// The start field is 20 above the percentage used, and the percentage is lowered once more after
// the attempt: field 10 gives -10 and then -11, field 19 gives -1 and then -2.
struct TLowStartCase {
    std::int32_t startField;
    const char* percentShown;
};

class RandomLabyrinthLowStart : public ::testing::TestWithParam<TLowStartCase> {};

TEST_P(RandomLabyrinthLowStart, OneEmptyAttemptAndThePercentageBelowIt) {
    TRecordingHost host;
    host.logPaints = false;
    host.startPercentField = GetParam().startField;
    SeedValue = 555;
    int attempts = 0;
    RandomLabyrinthCommand(host, [&](std::int32_t, std::int32_t) { ++attempts; });
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(CountBoard(cellWall), 0);
    EXPECT_EQ(LastMazeInfo, std::string("555 ") + GetParam().percentShown);
}

INSTANTIATE_TEST_SUITE_P(Fields, RandomLabyrinthLowStart,
                         ::testing::Values(TLowStartCase{10, "-11"}, TLowStartCase{15, "-6"},
                                           TLowStartCase{19, "-2"}));

TEST_F(GenerationTest, WhenThePercentageReachesZeroTheBoardIsEmpty) {
    // One long row: a single wall blocks it, so every attempt from 5% down to 1% fails.
    MaxRow = 0;
    MaxCol = 400;
    // 25 less 20 starts the attempts at 5 percent.
    host.startPercentField = 25;
    SeedValue = 99;
    int attempts = 0;
    RandomLabyrinthCommand(host, [&](std::int32_t, std::int32_t) { ++attempts; });
    // One call each for 5, 4, 3, 2 and 1 percent; the empty board at 0 percent gets none.
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(WallPercent, 0);
    EXPECT_EQ(CountBoard(cellWall), 0);
    EXPECT_EQ(LastMazeInfo.substr(LastMazeInfo.find(' ')), " 0");
}

// Attempts of the command from SeedValue 123456789 on the default board, for every start field.
TEST_F(GenerationTest, AttemptCountForEveryStartField) {
    // clang-format off
    const int expected[71] = {
        // 10..19
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        // 20..29
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        // 30..39
        1, 1, 1, 1, 1, 2, 2, 2, 2, 4,
        // 40..49
        4, 6, 6, 6, 6, 11, 11, 11, 11, 11,
        // 50..59
        27, 30, 30, 36, 36, 36, 36, 41, 42, 43,
        // 60..69
        231, 243, 262, 262, 284, 284, 300, 324, 342, 343,
        // 70..79
        3028, 3156, 3211, 3211, 3437, 3437, 3688, 3707, 3909, 3917,
        // 80
        39032,
    };
    // clang-format on
    for (std::int32_t field = 10; field <= 80; ++field) {
        // Each field starts from fresh state, a new host and the same seed, so that no run depends
        // on the one before it.
        ResetState();
        TRecordingHost run;
        run.logPaints = false;
        run.startPercentField = field;
        SeedValue = 123456789;
        int attempts = 0;
        RandomLabyrinthCommand(run, [&](std::int32_t, std::int32_t) { ++attempts; });
        // The table starts at field 10: field 50 reads entry 40, the same 27 attempts as in the
        // test of the default board.
        EXPECT_EQ(attempts, expected[field - 10]) << "start field " << field;
    }
}

struct TStopCase {
    const char* name;
    std::function<void(THost&)> action;
};

class RandomLabyrinthStopped : public ::testing::TestWithParam<TStopCase> {};

TEST_P(RandomLabyrinthStopped, EndsAtOnceWithTheUntestedAttempt) {
    TRecordingHost host;
    host.logPaints = false;
    LastMazeInfo = "7 7";
    SeedValue = 123456789;
    host.atPump[1] = [&] { GetParam().action(host); };
    int attempts = 0;
    RandomLabyrinthCommand(host, [&](std::int32_t, std::int32_t) { ++attempts; });
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(CountLog(host, "layout"), 0);
    EXPECT_EQ(Delay, -1);
    // The stopped attempt was not tested, so the note on the last maze keeps its old value.
    EXPECT_EQ(LastMazeInfo, "7 7");
    EXPECT_EQ(CountBoard(cellVisited), 0); // never tested
    // Counted before the next call, which overwrites the board. That call builds the first attempt
    // again from the seed at 30 percent, to show that the stopped board is the one left standing.
    const int walls = CountBoard(cellWall);
    TRecordingHost other;
    GenerateMaze(other, 123456789, 30, true);
    EXPECT_EQ(CountBoard(cellWall), walls);
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Actions, RandomLabyrinthStopped,
    ::testing::Values(TStopCase{"Stop", [](THost& host) { StopCommand(host); }},
                      TStopCase{"ZeigtSofortEndzustand", [](THost&) { Delay = -1; }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GenerationTest, OkInTheSettingsDialogChangesTheRunningPercentage) {
    SeedValue = 123456789;
    host.atPump[1] = [&] { ApplySettings(host, {16, 40, 60, 0, 5}); };
    RandomLabyrinthCommand(host);
    std::vector<std::string> captions;
    for (const auto& line : host.log) {
        if (line.rfind("caption ", 0) == 0) {
            captions.push_back(line);
        }
    }
    // Asserted rather than expected, because the next lines read the first two entries.
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[0], "caption 50%");
    EXPECT_EQ(captions[1], "caption 25%"); // 5 as entered, not reduced by 20
    // Failed attempts after the change may have lowered the percentage further, so 5 is the upper
    // limit here.
    EXPECT_LE(WallPercent, 5);
    EXPECT_EQ(Delay, host.delayField);
}

} // namespace
} // namespace gangflur
