// Drawing with the mouse and clearing the marks when the "Start" menu opens.
#include <gtest/gtest.h>

#include "core/Editing.h"
#include "core/Generation.h"
#include "core/ManualPlay.h"
#include "core/Search.h"
#include "support/BoardCount.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

using testing::CountBoard;
using testing::TRecordingHost;

// The pixel stays the same and the screen width changes, so the cell size decides which cell is
// hit. Cells of 16 pixels give row 40 / 16 = 2 and column 25 / 16 = 1; (3, 2) needs cells of 11 or
// 12 pixels, (4, 2) cells of 9 or 10.
struct TToggleCase {
    std::int32_t screenWidth;
    TCellState before;
    TCellState after;
    std::int32_t row, col; // the cell under pixel (25, 40)
};

// GoogleTest finds this through the argument's namespace and prints a failing case with it instead
// of the struct's raw bytes.
void PrintTo(const TToggleCase& c, std::ostream* out) {
    *out << c.screenWidth << " state " << int{c.before};
}

class ToggleCell : public ::testing::TestWithParam<TToggleCase> {};

TEST_P(ToggleCell, WallBecomesOpenAnythingElseAWall) {
    const TToggleCase& c = GetParam();
    TRecordingHost host;
    host.screenWidth = c.screenWidth;
    Grid(c.row, c.col) = c.before;
    ToggleCellAt(host, 25, 40);
    EXPECT_EQ(Grid(c.row, c.col), c.after);
    // Relies on a board that starts without walls: the toggled cell is then the sole possible
    // wall, and a second changed cell would show in the count.
    EXPECT_EQ(CountBoard(cellWall), c.after == cellWall ? 1 : 0);
    EXPECT_EQ(host.log, std::vector<std::string>{"layout"});
}

INSTANTIATE_TEST_SUITE_P(Table, ToggleCell,
                         ::testing::Values(TToggleCase{1280, cellOpen, cellWall, 2, 1},
                                           TToggleCase{1280, cellWall, cellOpen, 2, 1},
                                           TToggleCase{1280, cellVisited, cellWall, 2, 1},
                                           TToggleCase{1280, cellDeadEnd, cellWall, 2, 1},
                                           TToggleCase{800, cellOpen, cellWall, 3, 2},
                                           TToggleCase{640, cellWall, cellOpen, 4, 2}));

TEST(ClearMarks, AFreshBoardIsLeftAloneAndNotRepainted) {
    TRecordingHost host;
    SeededExampleCommand(host, TSeededExample::Example40x60);
    // Building the example logs a layout of its own, which would hide whether the clearing
    // repaints.
    host.log.clear();
    ClearMarksCommand(host);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(CountBoard(cellWall), 946);
}

TEST(ClearMarks, AfterASearchEveryMarkGoesAndTheWallsStay) {
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    SeededExampleCommand(host, TSeededExample::Example40x60);
    SearchCommand(host, 1);
    // Asserted first, because without marks on the board the zero counts below would prove
    // nothing.
    ASSERT_EQ(CountBoard(cellVisited), 139);
    host.log.clear();
    ClearMarksCommand(host);
    EXPECT_EQ(CountBoard(cellVisited), 0);
    EXPECT_EQ(CountBoard(cellDeadEnd), 0);
    EXPECT_EQ(CountBoard(cellWall), 946);
    EXPECT_EQ(host.log, std::vector<std::string>{"layout"});
}

TEST(ClearMarks, AWalledStartCellTriggersTheClearingAndStaysAWall) {
    TRecordingHost host;
    Grid(0, 0) = cellWall;
    Grid(5, 5) = cellDeadEnd;
    ClearMarksCommand(host);
    EXPECT_EQ(Grid(0, 0), cellWall);
    EXPECT_EQ(Grid(5, 5), cellOpen);
    EXPECT_EQ(host.log, std::vector<std::string>{"layout"});
}

TEST(ClearMarks, MarksOutsideAShrunkBoardComeBackWhenItGrows) {
    TRecordingHost host;
    Grid(0, 0) = cellVisited;
    Grid(3, 3) = cellVisited;
    // Lies outside the 10 x 10 limits set next, so the clearing does not get to it, although the
    // store still holds the cell.
    Grid(30, 50) = cellDeadEnd;
    MaxRow = 10;
    MaxCol = 10;
    ClearMarksCommand(host);
    EXPECT_EQ(Grid(3, 3), cellOpen);
    MaxRow = 40;
    MaxCol = 60;
    EXPECT_EQ(Grid(30, 50), cellDeadEnd);
}

TEST(ClearMarks, OnlyTheStartCellDecides) {
    // Marks stay when the start cell was clicked into a wall and open again after a search.
    TRecordingHost host;
    // The start cell (0, 0) is open here, which the command takes for a board without marks, so it
    // leaves this one standing.
    Grid(5, 5) = cellVisited;
    ClearMarksCommand(host);
    EXPECT_EQ(Grid(5, 5), cellVisited);
}

TEST(Editing, AWalledStartFailsTheSearchAKeyMarksItAndStartOpensIt) {
    TRecordingHost host;
    host.logPaints = false;
    host.delayField = -1;
    host.LayoutAndDraw();
    // The start cell's square is at pixels 0..15 of the board picture.
    ToggleCellAt(host, 3, 3);
    ASSERT_EQ(Grid(0, 0), cellWall);

    SearchCommand(host, 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Ziel nicht erreicht!"});
    EXPECT_EQ(Grid(0, 0), cellWall);

    // The key marks the start cell although it is a wall. That mark is what lets the clearing open
    // it, since a start that is still a wall stays one.
    FormKeyDown(host, TKey::Other, {BallLeftOffset, BallTopOffset});
    EXPECT_EQ(Grid(0, 0), cellVisited);

    ClearMarksCommand(host);
    EXPECT_EQ(Grid(0, 0), cellOpen);
}

} // namespace
} // namespace gangflur
