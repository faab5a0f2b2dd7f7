// Board layout figures for the screen widths and cell sizes the program meets.
#include <gtest/gtest.h>

#include "core/Layout.h"
#include "core/State.h"

namespace gangflur {
namespace {

// Checks the pixel figures that ComputeLayout derives from a screen width and the globals
// FieldSize, MaxRow and MaxCol. Each table row is loaded into those globals before the call, and
// the returned layout is compared figure by figure. Two plain tests then cover ScaleToScreen at
// its lower limit and figures too big for 32 bits.
struct TLayoutCase {
    // The table steps across two limits: 1000 against 999 and 700 against 699 change the cell
    // size.
    std::int32_t screenWidth;
    std::int32_t fieldSize;
    // Highest index, counted from 0: 40 means 41 rows, so cells of 16 give a picture height of 41
    // * 16 = 656.
    std::int32_t maxRow;
    std::int32_t maxCol;
    TBoardLayout expected;
};

// GoogleTest finds this by argument lookup and prints it for a failing row, so it must stay in the
// namespace of TLayoutCase.
void PrintTo(const TLayoutCase& c, std::ostream* out) {
    *out << "W=" << c.screenWidth << " FieldSize=" << c.fieldSize << " board " << c.maxRow << "x"
         << c.maxCol;
}

class LayoutFigures : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(LayoutFigures, MatchTheExpectedGeometry) {
    const TLayoutCase& c = GetParam();
    // ComputeLayout takes only the width as an argument, so the globals must be set first.
    FieldSize = c.fieldSize;
    MaxRow = c.maxRow;
    MaxCol = c.maxCol;
    const TBoardLayout layout = ComputeLayout(c.screenWidth);
    EXPECT_EQ(layout.cellSize, c.expected.cellSize);
    // Expected client sizes are the picture plus 40: 976 + 40 = 1016.
    EXPECT_EQ(layout.clientWidth, c.expected.clientWidth);
    EXPECT_EQ(layout.clientHeight, c.expected.clientHeight);
    EXPECT_EQ(layout.pictureWidth, c.expected.pictureWidth);
    EXPECT_EQ(layout.pictureHeight, c.expected.pictureHeight);
    // Not a function of the cell size alone: a 10 pixel cell expects -6 from field size 16 at
    // width 640, but -8 from field size 10 at 1280.
    EXPECT_EQ(layout.ballLeft, c.expected.ballLeft);
    EXPECT_EQ(layout.ballTop, c.expected.ballTop);
    // Two less than the cell, with no lower limit, so a 1 pixel cell expects -1.
    EXPECT_EQ(layout.ballHeight, c.expected.ballHeight);
}

// Fields of TBoardLayout: cell size, client w, h, picture w, h, ball left, top, height.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutFigures,
    ::testing::Values(
        TLayoutCase{1280, 16, 40, 60, {16, 1016, 696, 976, 656, -4, 21, 14}},
        TLayoutCase{1000, 16, 40, 60, {16, 1016, 696, 976, 656, -4, 21, 14}},
        TLayoutCase{999, 16, 40, 60, {12, 772, 532, 732, 492, -6, 21, 10}},
        TLayoutCase{800, 16, 40, 60, {12, 772, 532, 732, 492, -6, 21, 10}},
        TLayoutCase{700, 16, 40, 60, {12, 772, 532, 732, 492, -6, 21, 10}},
        TLayoutCase{699, 16, 40, 60, {10, 650, 450, 610, 410, -6, 21, 8}},
        TLayoutCase{640, 16, 40, 60, {10, 650, 450, 610, 410, -6, 21, 8}},
        TLayoutCase{1280, 26, 20, 30, {26, 846, 586, 806, 546, 1, 21, 24}},
        TLayoutCase{1280, 21, 20, 30, {21, 691, 481, 651, 441, 1, 21, 19}},
        TLayoutCase{1280, 20, 20, 30, {20, 660, 460, 620, 420, -4, 21, 18}},
        TLayoutCase{1280, 11, 20, 30, {11, 381, 271, 341, 231, -4, 21, 9}},
        TLayoutCase{1280, 10, 20, 30, {10, 350, 250, 310, 210, -8, 21, 8}},
        TLayoutCase{1280, 8, 80, 120, {8, 1008, 688, 968, 648, -8, 21, 6}},
        TLayoutCase{1280, 5, 120, 180, {5, 945, 645, 905, 605, -8, 21, 3}},
        TLayoutCase{800, 5, 120, 180, {4, 764, 524, 724, 484, -10, 21, 2}},
        TLayoutCase{1280, 30, 500, 500, {30, 15070, 15070, 15030, 15030, 1, 21, 28}},
        // Where the scaling gives 0 the cell is 1 pixel, so pixel-to-cell divisions work.
        TLayoutCase{800, 1, 40, 60, {1, 101, 81, 61, 41, -10, 21, -1}},
        TLayoutCase{640, 1, 40, 60, {1, 101, 81, 61, 41, -10, 21, -1}}));

TEST(Layout, ScaleToScreenIsNeverBelowOne) {
    EXPECT_EQ(ScaleToScreen(1, 640), 1);
    EXPECT_EQ(ScaleToScreen(0, 1280), 1);
    EXPECT_EQ(ScaleToScreen(-5, 1280), 1);
    EXPECT_EQ(ScaleToScreen(2, 640), 1);
    // The fraction is dropped: two thirds fits both 3 to 2 here and 16 to 10 in the table.
    EXPECT_EQ(ScaleToScreen(3, 640), 2);
}

TEST(Layout, OverflowingFiguresRaiseTheOverflowError) {
    // The scaled result would fit, so an overflow while calculating must raise as well.
    EXPECT_THROW(ScaleToScreen(INT32_MAX, 800), EIntOverflow);
    FieldSize = 10'000'000;
    // 501 rows of 10,000,000 pixels make 5,010,000,000, above the 32-bit limit of 2,147,483,647.
    MaxRow = 500;
    EXPECT_THROW(ComputeLayout(1280), EIntOverflow);
}

} // namespace
} // namespace gangflur
