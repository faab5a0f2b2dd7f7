// Terrain and the searches that pay for it: the cheap way round the swamp, and terrain laid from
// a seed the same way everywhere.
#include <gtest/gtest.h>

#include <map>

#include "core/LabSearch.h"
#include "core/PerfectMaze.h"
#include "core/Terrain.h"
#include "support/SwampBoard.h"

namespace gangflur {
namespace {

using testing::SwampBoard;

TEST(CostSearch, DijkstraAndAStarGoRoundTheSwampWhereBreadthFirstWadesThrough) {
    const TBoard board = SwampBoard();
    const TSearchStats bfs = RunLabSearch(board, TLabAlgorithm::Bfs, 1).stats;
    const TSearchStats dijkstra = RunLabSearch(board, TLabAlgorithm::Dijkstra, 1).stats;
    const TSearchStats aStar = RunLabSearch(board, TLabAlgorithm::AStar, 1).stats;
    const TSearchStats bothEnds = RunLabSearch(board, TLabAlgorithm::Bidirectional, 1).stats;
    // Breadth first, from both ends too, finds the fewest cells, eleven, through the swamp.
    EXPECT_EQ(bfs.wayLength, 11);
    EXPECT_EQ(bothEnds.wayLength, 11);
    EXPECT_GT(bfs.wayCost, 20);
    // The cheapest way is the dry one: 21 cells, 20 to pay.
    EXPECT_EQ(dijkstra.wayLength, 21);
    EXPECT_EQ(dijkstra.wayCost, 20);
    EXPECT_EQ(aStar.wayCost, 20);
    EXPECT_LE(aStar.cellsEntered, dijkstra.cellsEntered);
    EXPECT_TRUE(RunLabSearch(board, TLabAlgorithm::Greedy, 1).stats.reached);
}

TEST(CostSearch, TheNarrationTellsTheCostAndWhereBothEndsMeet) {
    const TTrace dijkstra = RunLabSearch(SwampBoard(), TLabAlgorithm::Dijkstra, 1);
    EXPECT_EQ(DescribeStep(dijkstra, dijkstra.StepCount()),
              "Schritt " + std::to_string(dijkstra.StepCount()) +
                  ": Ziel (4, 6) aus der offenen Liste genommen, der Weg hat 21 Felder und "
                  "kostet 20.");
    // From both ends on a board of one row: the start's side finds (0, 1), the target's side
    // meets it.
    const TTrace row = RunLabSearch(TBoard(0, 2), TLabAlgorithm::Bidirectional, 1);
    ASSERT_EQ(row.StepCount(), 2);
    EXPECT_EQ(DescribeStep(row, 1),
              "Schritt 1: Feld (0, 0) aus der Schlange vom Start genommen, 1 Nachbar neu dazu.");
    EXPECT_EQ(DescribeStep(row, 2),
              "Schritt 2: Feld (0, 2) aus der Schlange vom Ziel genommen, sein Nachbar (0, 1) ist "
              "schon von der Suche vom Start gefunden: die Wege treffen sich, der Weg hat 3 "
              "Felder.");
    // The entries of the open list carry their g, of the greedy search their h, of the two
    // queues their side.
    const TTrace greedy = RunLabSearch(SwampBoard(), TLabAlgorithm::Greedy, 1);
    EXPECT_EQ(greedy.EntryValue(0), 10);
    EXPECT_EQ(dijkstra.EntryValue(0), 0);
    EXPECT_EQ(row.EntryValue(1), 1);
    EXPECT_EQ(RunLabSearch(SwampBoard(), TLabAlgorithm::Bfs, 1).EntryValue(0), std::nullopt);
}

// How many cells of each cost a board has.
std::map<std::int32_t, std::int32_t> CostCount(const TBoard& board) {
    std::map<std::int32_t, std::int32_t> count;
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
            ++count[board(row, col) == cellWall ? 0 : board.Cost(row, col)];
        }
    }
    return count;
}

TEST(Terrain, ASeedLaysTheSameTerrainOnEverySystem) {
    TBoard board(40, 60);
    LayTerrain(board, 2026);
    // The same figures from the same seed on any system and compiler: the terrain comes from
    // the perfect mazes' own random source and whole numbers alone.
    std::uint64_t fingerprint = 0;
    for (std::int32_t row = 0; row <= 40; ++row) {
        for (std::int32_t col = 0; col <= 60; ++col) {
            fingerprint = fingerprint * 31 + static_cast<std::uint64_t>(board.Cost(row, col));
        }
    }
    EXPECT_EQ(fingerprint, 3131149726941981844U);
    const std::map<std::int32_t, std::int32_t> count = CostCount(board);
    // About two fifths of the board costs more than 1, in costs of 2 to 9.
    const std::int32_t costly = 41 * 61 - count.at(1);
    EXPECT_GT(costly, 41 * 61 * 25 / 100);
    EXPECT_LT(costly, 41 * 61 * 55 / 100);
    EXPECT_EQ(count.begin()->first, 1);
    EXPECT_LE(count.rbegin()->first, 9);
    TBoard again(40, 60);
    LayTerrain(again, 2026);
    EXPECT_TRUE(again == board);
    LayTerrain(again, 2027);
    EXPECT_FALSE(again == board);
}

TEST(Terrain, LiesOnTheOpenCellsOfAMazeAndLeavesItsWalls) {
    const TBoard maze = GeneratePerfectMaze(TMazeGenerator::Prim, 20, 30, 7);
    TBoard terrain = maze;
    LayTerrain(terrain, 7);
    EXPECT_TRUE(terrain.HasCosts());
    for (std::int32_t row = 0; row <= 20; ++row) {
        for (std::int32_t col = 0; col <= 30; ++col) {
            EXPECT_EQ(terrain(row, col), maze(row, col));
        }
    }
    // Laid anew, not on top: the costs of one seed, whatever was there before.
    TBoard fresh = maze;
    LayTerrain(fresh, 8);
    LayTerrain(fresh, 7);
    EXPECT_TRUE(fresh == terrain);
    EXPECT_EQ(TerrainName(1), "Weg");
    EXPECT_EQ(TerrainName(9), "Sumpf");
    EXPECT_THROW((void)TerrainName(10), ERangeError);
}

} // namespace
} // namespace gangflur
