// The board store's range checks and the program-wide start values.
#include <gtest/gtest.h>

#include "core/Checked.h"
#include "core/State.h"

namespace gangflur {
namespace {

// These tests check the start values of shared globals, the index limits of Grid, the extent of
// ClearBoard and the edge cases of the checked arithmetic. Grid, MaxRow and MaxCol outlive a test
// and are not put back here, so StartValues has to run before the tests that write to them when
// they share a process.
TEST(State, StartValues) {
    EXPECT_EQ(FieldSize, 16);
    EXPECT_EQ(MaxRow, 40);
    EXPECT_EQ(MaxCol, 60);
    EXPECT_EQ(Delay, 10);
    EXPECT_EQ(SearchOrder, 1);
    EXPECT_EQ(StepCount, 0);
    EXPECT_TRUE(LastMazeInfo.empty());
    EXPECT_TRUE(ShowAutoNotice);
    EXPECT_TRUE(ShowManualNotice);
    for (std::int32_t row = 0; row < TGrid::Size; ++row) {
        for (std::int32_t col = 0; col < TGrid::Size; ++col) {
            ASSERT_EQ(Grid(row, col), cellOpen) << row << "," << col;
        }
    }
}

TEST(State, TheWholeStoreIsAddressableAndNothingBeyond) {
    Grid(500, 500) = cellWall;
    Grid(0, 0) = cellDeadEnd;
    EXPECT_EQ(Grid(500, 500), cellWall);
    EXPECT_EQ(Grid(0, 0), cellDeadEnd);

    // 501 is the first index past the last valid one, 500; each row and column is tried alone and
    // together.
    const std::pair<std::int32_t, std::int32_t> outside[] = {
        {-1, 0}, {0, -1}, {501, 0}, {0, 501}, {501, 501}, {-1, -1}, {INT32_MIN, 0}};
    for (const auto& [row, col] : outside) {
        EXPECT_THROW(Grid(row, col), ERangeError) << row << "," << col;
    }
}

TEST(State, ClearBoardTouchesOnlyTheBoard) {
    MaxRow = 3;
    MaxCol = 4;
    Grid(3, 4) = cellWall;
    Grid(4, 4) = cellWall;
    Grid(3, 5) = cellVisited;
    // The limits are inclusive: with MaxRow 3 and MaxCol 4, (3, 4) is the last cell cleared, while
    // its neighbours one row or one column further keep their state.
    ClearBoard();
    EXPECT_EQ(Grid(3, 4), cellOpen);
    EXPECT_EQ(Grid(4, 4), cellWall);
    EXPECT_EQ(Grid(3, 5), cellVisited);
}

TEST(Checked, OverflowAndDivisionErrors) {
    EXPECT_THROW(CheckedAdd(INT32_MAX, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub(INT32_MIN, 1), EIntOverflow);
    // 65536 * 32768 is 2^31, one more than INT32_MAX; the negated product below is exactly
    // INT32_MIN and still fits.
    EXPECT_THROW(CheckedMul(65536, 32768), EIntOverflow);
    EXPECT_THROW(CheckedDiv(INT32_MIN, -1), EIntOverflow);
    EXPECT_THROW(CheckedDiv(7, 0), EDivByZero);
    EXPECT_THROW(CheckedMod(7, 0), EDivByZero);
    // Division truncates towards zero and the remainder takes the dividend's sign: -3 * 2 + -1 =
    // -7.
    EXPECT_EQ(CheckedDiv(-7, 2), -3);
    EXPECT_EQ(CheckedMod(-7, 2), -1);
    // The quotient would overflow, yet the remainder is a plain 0, so no throw here.
    EXPECT_EQ(CheckedMod(INT32_MIN, -1), 0);
    EXPECT_EQ(CheckedMul(-65536, 32768), INT32_MIN);
}

} // namespace
} // namespace gangflur
