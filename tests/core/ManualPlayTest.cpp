// Manual play: the key handler's steps through the recording host, and the two walk commands.
#include <gtest/gtest.h>

#include "core/Commands.h"
#include "core/ManualPlay.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

using testing::TRecordingHost;

// Drives manual play through a recording host and compares ball positions, paints and messages
// with fixed expectations. A table feeds single key presses to FormKeyDown: each case lays out the
// board, may preset one cell, places the ball in pixels, and checks where it lands and what was
// painted. The remaining tests run ManualPlayCommand and NewManualCommand, including a run stopped
// halfway. Board, offsets, seed and notice flag are globals shared with the code under test, so
// the setup has to come before the call that reads them.
struct TKeyCase {
    const char* name;
    std::int32_t screenWidth;
    TKey key;
    // Where the ball stands, relative to the start cell's place: cells, then extra pixels.
    std::int32_t ballRow, ballCol, extraTop, extraLeft;
    // A cell given a state before the key, or row -1 for none.
    std::int32_t setRow, setCol;
    // Read only when setRow is 0 or more.
    TCellState setState;
    // The cell the ball stands on afterwards, or row -1 for "where it was, unaligned".
    std::int32_t endRow, endCol;
    // The whole expected log, in order. An entry gives row, column, cell size and a last number
    // that is 2 throughout the table. The first entry is the start cell in every case, because it
    // is painted even when the ball stays put.
    std::vector<std::string> paints;
};

// Shows the case name in a failure report instead of the raw contents of the struct.
void PrintTo(const TKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyDown : public ::testing::TestWithParam<TKeyCase> {};

// The handler turns the ball's pixels into a cell, steps one cell for an arrow key, and either
// returns the aligned position of the target or gives back the old position untouched. Walls and
// board edges lead to the second result.
TEST_P(KeyDown, FollowsTheSixSteps) {
    const TKeyCase& c = GetParam();
    TRecordingHost host;
    // Must be set before LayoutAndDraw, which sets up the offsets and cell size for this width.
    host.screenWidth = c.screenWidth;
    host.LayoutAndDraw();
    // Drops whatever the layout logged, so the comparison below sees only the key handler's
    // entries.
    host.log.clear();
    if (c.setRow >= 0) {
        Grid(c.setRow, c.setCol) = c.setState;
    }
    // Worked out here without ScaleToScreen, so the test does not lean on the code it checks. The
    // three values hold for field size 16 only; a case with another field size would need its own.
    const std::int32_t s = c.screenWidth < 700 ? 10 : (c.screenWidth < 1000 ? 12 : 16);
    // The extra pixels imitate a ball dropped by the mouse between cells. Column 3 with extraLeft
    // -1 lies 3 * 16 - 1 = 47 pixels past the offset, and 47 / 16 gives column 2, so the key acts
    // from there.
    const TBallPosition before{BallLeftOffset + c.ballCol * s + c.extraLeft,
                               BallTopOffset + c.ballRow * s + c.extraTop};

    const TBallPosition after = FormKeyDown(host, c.key, before);

    // A refused move must return even the odd pixels unchanged, while an accepted one snaps to the
    // cell's corner. With extraLeft 15 the right arrow ends at exactly 16 pixels past the offset,
    // not 31.
    const TBallPosition expected =
        c.endRow < 0 ? before
                     : TBallPosition{BallLeftOffset + c.endCol * s, BallTopOffset + c.endRow * s};
    EXPECT_EQ(after.left, expected.left);
    EXPECT_EQ(after.top, expected.top);
    // Comparing the full log also catches a surplus paint, a wrong order or an unexpected message.
    EXPECT_EQ(host.log, c.paints);
    // Holds after refused moves too, and in the case that turns the start cell into a wall
    // beforehand.
    EXPECT_EQ(Grid(0, 0), cellVisited);
}

// Filler for the cases with setRow -1, where no cell is preset and this value goes unused.
const TCellState None = cellOpen;

// Division cuts towards zero, which decides the cases left of the board: -15 / 16 is column 0, so
// Down works normally; -20 / 16 is column -1, so Right comes back to 0; -40 / 16 is column -2, so
// Left has no valid target. A key other than an arrow targets the ball's own cell. On a walled
// start cell that still succeeds, since the start is marked visited before the wall test. The edge
// cases count on row 40 and column 60 being the last.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyDown,
    ::testing::Values(
        TKeyCase{"RightIntoAnOpenCell",
                 1280,
                 TKey::Right,
                 0,
                 0,
                 0,
                 0,
                 -1,
                 0,
                 None,
                 0,
                 1,
                 {"paint 0 0 16 2", "paint 0 1 16 2"}},
        TKeyCase{"DownIntoAVisitedCell",
                 1280,
                 TKey::Down,
                 2,
                 3,
                 0,
                 0,
                 3,
                 3,
                 cellVisited,
                 3,
                 3,
                 {"paint 0 0 16 2", "paint 3 3 16 2"}},
        TKeyCase{"LeftIntoADeadEnd",
                 1280,
                 TKey::Left,
                 2,
                 3,
                 0,
                 0,
                 2,
                 2,
                 cellDeadEnd,
                 2,
                 2,
                 {"paint 0 0 16 2", "paint 2 2 16 2"}},
        TKeyCase{"UpFromRowOne",
                 1280,
                 TKey::Up,
                 1,
                 5,
                 0,
                 0,
                 -1,
                 0,
                 None,
                 0,
                 5,
                 {"paint 0 0 16 2", "paint 0 5 16 2"}},
        TKeyCase{"TowardsAWall",
                 1280,
                 TKey::Right,
                 0,
                 0,
                 0,
                 0,
                 0,
                 1,
                 cellWall,
                 -1,
                 0,
                 {"paint 0 0 16 2"}},
        TKeyCase{"LeftEdge", 1280, TKey::Left, 0, 0, 0, 0, -1, 0, None, -1, 0, {"paint 0 0 16 2"}},
        TKeyCase{"TopEdge", 1280, TKey::Up, 0, 7, 0, 0, -1, 0, None, -1, 0, {"paint 0 0 16 2"}},
        TKeyCase{
            "RightEdge", 1280, TKey::Right, 40, 60, 0, 0, -1, 0, None, -1, 0, {"paint 0 0 16 2"}},
        TKeyCase{
            "BottomEdge", 1280, TKey::Down, 40, 60, 0, 0, -1, 0, None, -1, 0, {"paint 0 0 16 2"}},
        TKeyCase{"OtherKeyPaintsTheBallsCell",
                 1280,
                 TKey::Other,
                 2,
                 3,
                 0,
                 0,
                 -1,
                 0,
                 None,
                 2,
                 3,
                 {"paint 0 0 16 2", "paint 2 3 16 2"}},
        TKeyCase{"OtherKeyOnAWalledStartCell",
                 1280,
                 TKey::Other,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 cellWall,
                 0,
                 0,
                 {"paint 0 0 16 2", "paint 0 0 16 2"}},
        TKeyCase{"OtherKeyOnAWallOnlyPaintsTheStart",
                 1280,
                 TKey::Other,
                 4,
                 4,
                 0,
                 0,
                 4,
                 4,
                 cellWall,
                 -1,
                 0,
                 {"paint 0 0 16 2"}},
        TKeyCase{"DraggedRightLessThanACell",
                 1280,
                 TKey::Right,
                 0,
                 0,
                 0,
                 15,
                 -1,
                 0,
                 None,
                 0,
                 1,
                 {"paint 0 0 16 2", "paint 0 1 16 2"}},
        TKeyCase{"DraggedDownLessThanACell",
                 1280,
                 TKey::Down,
                 0,
                 0,
                 15,
                 0,
                 -1,
                 0,
                 None,
                 1,
                 0,
                 {"paint 0 0 16 2", "paint 1 0 16 2"}},
        TKeyCase{"DraggedLeftLessThanACellActsFromTheCellBefore",
                 1280,
                 TKey::Down,
                 3,
                 3,
                 0,
                 -1,
                 -1,
                 0,
                 None,
                 4,
                 2,
                 {"paint 0 0 16 2", "paint 4 2 16 2"}},
        TKeyCase{"DraggedUpLessThanACellActsFromTheRowAbove",
                 1280,
                 TKey::Right,
                 3,
                 3,
                 -1,
                 0,
                 -1,
                 0,
                 None,
                 2,
                 4,
                 {"paint 0 0 16 2", "paint 2 4 16 2"}},
        TKeyCase{"LeftOfTheBoardByLessThanACellIsColumnZero",
                 1280,
                 TKey::Down,
                 0,
                 0,
                 0,
                 -15,
                 -1,
                 0,
                 None,
                 1,
                 0,
                 {"paint 0 0 16 2", "paint 1 0 16 2"}},
        TKeyCase{"FarLeftOfTheBoardTheLeftArrowDoesNothing",
                 1280,
                 TKey::Left,
                 0,
                 0,
                 0,
                 -40,
                 -1,
                 0,
                 None,
                 -1,
                 0,
                 {"paint 0 0 16 2"}},
        TKeyCase{"FarLeftOfTheBoardTheRightArrowComesBack",
                 1280,
                 TKey::Right,
                 0,
                 0,
                 0,
                 -20,
                 -1,
                 0,
                 None,
                 0,
                 0,
                 {"paint 0 0 16 2", "paint 0 0 16 2"}},
        TKeyCase{"ScreenBelow1000",
                 800,
                 TKey::Down,
                 0,
                 0,
                 0,
                 0,
                 -1,
                 0,
                 None,
                 1,
                 0,
                 {"paint 0 0 12 2", "paint 1 0 12 2"}},
        TKeyCase{"ScreenBelow700",
                 640,
                 TKey::Right,
                 1,
                 1,
                 0,
                 0,
                 -1,
                 0,
                 None,
                 1,
                 2,
                 {"paint 0 0 10 2", "paint 1 2 10 2"}}));

// The table's tests run under the name Table/KeyDown, so this plain test can share the suite name.
TEST(KeyDown, TheOffsetsOfTheLastLayoutPlaceTheBall) {
    // FieldSize 26 puts the box at left 1 on a wide screen; a step is one cell of 26 pixels.
    TRecordingHost host;
    // Has to precede LayoutAndDraw, or the offset would still belong to the earlier field size.
    FieldSize = 26;
    host.LayoutAndDraw();
    // Stops the test here if the offset differs, because the pixel values below are written out
    // for an offset of 1.
    ASSERT_EQ(BallLeftOffset, 1);
    const TBallPosition after = FormKeyDown(host, TKey::Right, {1, 21});
    // One step right is 1 + 26 = 27, and the top stays at 21, the first row. The extra parentheses
    // keep the macro from splitting its argument at the comma.
    EXPECT_EQ(after, (TBallPosition{27, 21}));
}

TEST(ManualPlayCommands, VonHandShowsTheBallThenExplains) {
    TRecordingHost host;
    // Hidden first, so that the check below proves the command made it visible.
    host.ballVisible = false;
    ManualPlayCommand(host);
    EXPECT_TRUE(host.ballVisible);
    // The order counts: the ball must be on show before the message explains how to move it.
    EXPECT_EQ(host.log,
              (std::vector<std::string>{
                  "showball", "message Bewege die Kugel mit den Cursor-Tasten.\n\nHinweis: Es ist "
                              "auch möglich die Kugel mit der Maus\nirgend wohin zu platzieren."}));
}

// Compared in full by both tests below, so the program's text and this copy have to change
// together.
const std::string ManualNotice = "Es wurde automatisch aufgerufen:\n"
                                 "Menü \"Ezeuge Labyrinth (zufällig)\"\n\n"
                                 "Suche nun mit den Cursortasten den Weg zum Ausgang nach "
                                 "rechts unten!";

TEST(ManualPlayCommands, NeuVonHandShowsItsNoticeOnce) {
    TRecordingHost host;
    // Keeps paint entries out of the log; this test looks at the messages instead.
    host.logPaints = false;
    // A fixed seed makes the maze, and so the info text checked below, repeatable.
    SeedValue = 123456789;
    NewManualCommand(host);
    EXPECT_EQ(LastMazeInfo, "2079828893 17");
    EXPECT_EQ(host.messages, std::vector<std::string>{ManualNotice});
    EXPECT_FALSE(ShowManualNotice);
    EXPECT_TRUE(host.ballVisible); // the command shows no hidden ball, and hides none

    // The second run starts with ShowManualNotice already false. The ball is hidden to show that
    // this command, unlike ManualPlayCommand, leaves its visibility alone.
    host.ballVisible = false;
    NewManualCommand(host);
    // Still the one message from the first run, as the host keeps collecting across both calls.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(host.ballVisible);
}

TEST(ManualPlayCommands, NeuVonHandEndedEarlyStillUsesUpItsNotice) {
    // Start field 30: the percentage falls after every attempt, with a pump after each.
    TRecordingHost host;
    host.logPaints = false;
    host.startPercentField = 30;
    // Must be installed before the command starts, since the stop has to arrive from inside the
    // running call, during a pump.
    host.atPump[1] = [&] { StopCommand(host); };
    // A marker value: finding it again afterwards shows that the stopped run wrote no maze info.
    LastMazeInfo = "unchanged";
    NewManualCommand(host);
    // Delay is left at -1 once the run has been stopped.
    EXPECT_EQ(Delay, -1);
    EXPECT_EQ(LastMazeInfo, "unchanged");
    // The notice appears although the run was cut short, and the flag is cleared just as after a
    // full run.
    EXPECT_EQ(host.messages, std::vector<std::string>{ManualNotice});
    EXPECT_FALSE(ShowManualNotice);
}

} // namespace
} // namespace gangflur
