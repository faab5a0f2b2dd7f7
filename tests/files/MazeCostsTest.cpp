// What cells cost in a maze text: written only where some open cell costs more than 1, after the
// rows, and read back the same; a text without costs as before, byte for byte.
#include <gtest/gtest.h>

#include "core/Editing.h"
#include "core/State.h"
#include "files/MazeText.h"
#include "support/RecordingHost.h"

namespace gangflur {
namespace {

// 0 1 0 0     costs 1 . 3 9
// 0 0 0 1           5 1 2 .
// 1 0 0 0           . 1 1 7
TBoard Terrain() {
    TBoard board(2, 3);
    board.MakeWall(0, 1);
    board.MakeWall(1, 3);
    board.MakeWall(2, 0);
    board.SetCost(0, 2, 3);
    board.SetCost(0, 3, 9);
    board.SetCost(1, 0, 5);
    board.SetCost(1, 2, 2);
    board.SetCost(2, 3, 7);
    return board;
}

constexpr std::string_view TerrainRows = "12\r\n2\r\n3\r\n0100\r\n0001\r\n1000\r\n";

TEST(MazeCosts, AreWrittenAfterTheRowsAndReadBackTheSame) {
    const std::string text = MazeTextOf(Terrain(), 12);
    EXPECT_EQ(text, std::string(TerrainRows) + "Kosten\r\n1139\r\n5121\r\n1117\r\n");
    const TStagedMaze maze = ReadMazeText(text);
    EXPECT_TRUE(BoardOfMaze(maze) == Terrain());
    // What a reader of the rows alone sees: the same walls, the lines after the board passed
    // over.
    EXPECT_EQ(maze.rows, (std::vector<std::string>{"0100", "0001", "1000"}));
}

TEST(MazeCosts, ABoardWithoutCostsIsWrittenAsBefore) {
    TBoard board = Terrain();
    // A wall's cost is nothing, and an open cell at cost 1 is no cost.
    for (const auto& [row, col] :
         {std::pair(0, 2), std::pair(0, 3), std::pair(1, 0), std::pair(1, 2), std::pair(2, 3)}) {
        board.SetCost(row, col, 1);
    }
    board.SetCost(0, 1, 9);
    EXPECT_FALSE(board.HasCosts());
    EXPECT_EQ(MazeTextOf(board, 12), TerrainRows);
    EXPECT_EQ(ReadMazeText(TerrainRows).costRows, std::vector<std::string>{});
}

TEST(MazeCosts, WhatIsMissingOrNoDigitCostsOne) {
    struct TCase {
        const char* name;
        std::string after;              // what follows the rows of the 3 x 4 board
        std::vector<std::string> costs; // row by row, "." a wall
    };
    const TCase cases[] = {
        {"in order", "Kosten\r\n1139\r\n5121\r\n1117\r\n", {"1.39", "512.", ".117"}},
        {"a line short", "Kosten\r\n11\r\n5121\r\n1117", {"1.11", "512.", ".117"}},
        {"a line missing", "Kosten\r\n1139\r\n5121\r\n", {"1.39", "512.", ".111"}},
        {"no digits", "Kosten\r\n1x0-\r\n 8\t9\r\nabcd\r\n", {"1.11", "181.", ".111"}},
        {"a wall's digit", "Kosten\r\n1939\r\n5129\r\n9117\r\n", {"1.39", "512.", ".117"}},
        {"LF and CR", "Kosten\n1139\r5121\n1117", {"1.39", "512.", ".117"}},
        {"more than the board",
         "Kosten\r\n11399\r\n5121\r\n1117\r\n9999\r\n",
         {"1.39", "512.", ".117"}},
        {"not exactly Kosten", "Kosten \r\n1139\r\n5121\r\n1117\r\n", {"1.11", "111.", ".111"}},
        {"kosten", "kosten\r\n1139\r\n5121\r\n1117\r\n", {"1.11", "111.", ".111"}},
        {"an empty line first", "\r\nKosten\r\n1139\r\n5121\r\n1117\r\n", {"1.11", "111.", ".111"}},
    };
    for (const TCase& c : cases) {
        const TBoard board = BoardOfMaze(ReadMazeText(std::string(TerrainRows) + c.after));
        for (std::int32_t row = 0; row <= 2; ++row) {
            std::string costs;
            for (std::int32_t col = 0; col <= 3; ++col) {
                costs += board(row, col) == cellWall
                             ? '.'
                             : static_cast<char>('0' + board.Cost(row, col));
            }
            EXPECT_EQ(costs, c.costs[static_cast<std::size_t>(row)]) << c.name << ", row " << row;
        }
    }
}

class MainBoardCosts : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }
};

// The main window keeps the costs with its board: a loaded maze brings them, saving writes
// them, a click that makes a wall takes its cost away, and a new board has none.
TEST_F(MainBoardCosts, GoWithTheBoardAndAClickedWallTakesItsCostAway) {
    testing::TRecordingHost host;
    const std::string text = MazeTextOf(Terrain(), 12);
    ParseMazeText(host, text);
    EXPECT_EQ(GridCosts(0, 3), 9);
    EXPECT_TRUE(TBoard::FromGrid() == Terrain());
    EXPECT_EQ(MazeText(), text);

    // A click on (0, 3), at the file's 12 pixels a cell, makes it a wall; a second one opens
    // it at cost 1.
    ToggleCellAt(host, 3 * 12 + 5, 5);
    EXPECT_EQ(Grid(0, 3), cellWall);
    ToggleCellAt(host, 3 * 12 + 5, 5);
    EXPECT_EQ(Grid(0, 3), cellOpen);
    EXPECT_EQ(TBoard::FromGrid().Cost(0, 3), 1);
    EXPECT_EQ(TBoard::FromGrid().Cost(1, 0), 5);

    ClearBoard();
    EXPECT_FALSE(TBoard::FromGrid().HasCosts());
}

TEST(BoardCosts, AreHeldInRangeAndEqualBoardsCostTheSame) {
    TBoard board(1, 1);
    board.SetCost(0, 0, 0);
    EXPECT_EQ(board.Cost(0, 0), 1);
    board.SetCost(0, 0, 12);
    EXPECT_EQ(board.Cost(0, 0), 9);
    EXPECT_THROW(board.SetCost(2, 0, 3), ERangeError);
    EXPECT_THROW((void)board.Cost(0, 2), ERangeError);
    // A board whose costs were all set back to 1 is a board without costs.
    TBoard plain(1, 1);
    EXPECT_FALSE(board == plain);
    board.SetCost(0, 0, 1);
    EXPECT_TRUE(board == plain);
    // A wall on a cell keeps no cost; opened again it costs 1.
    board.SetCost(1, 1, 6);
    board.MakeWall(1, 1);
    EXPECT_EQ(board.Cost(1, 1), 1);
    board.MakeOpen(1, 1);
    EXPECT_EQ(board.Cost(1, 1), 1);
    // Marks of a search leave the costs.
    board.SetCost(1, 0, 4);
    board(1, 0) = cellVisited;
    board.ClearMarks();
    EXPECT_EQ(board.Cost(1, 0), 4);
}

} // namespace
} // namespace gangflur
