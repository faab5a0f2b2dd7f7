// The player of lab traces: every step forward and back and every seek shows the board of that
// step, the list stands in its order, and only what changed is drawn.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "core/LabSearch.h"
#include "core/State.h"
#include "core/TracePlayer.h"
#include "support/Examples.h"
#include "support/RandomBoard.h"

using namespace gangflur;

namespace {

// Counts what the player draws.
class TCountingCanvas : public TBoardCanvas {
public:
    int cells = 0;
    int boards = 0;
    void DrawCell(std::int32_t, std::int32_t, std::int32_t, TCellState) override { ++cells; }
    void LayoutAndDraw() override { ++boards; }
};

std::shared_ptr<const TTrace> TraceOf(const TBoard& board, TLabAlgorithm algorithm, int order) {
    return std::make_shared<const TTrace>(RunLabSearch(board, algorithm, order));
}

using gangflur::testing::Example40x60;

// The list after the step, worked out from the changes since the start: cells in the order
// they joined it (the newest of a stack or a way first), the open list by its keys.
std::vector<TCell> ListFromTheStart(const TTrace& trace, std::int32_t step) {
    const TCellState listState = ListState(trace.list);
    std::vector<std::pair<std::uint64_t, TCell>> list;
    for (std::int32_t i = 0; i < trace.FirstChange(step + 1); ++i) {
        const TCellChange& change = trace.changes[static_cast<std::size_t>(i)];
        const TCell cell{change.Row(), change.Col()};
        std::erase_if(list, [&](const auto& entry) { return entry.second == cell; });
        if (change.State() == listState) {
            list.emplace_back(trace.ListKey(i), cell);
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (trace.list == TListKind::Stack || trace.list == TListKind::Way) {
        std::reverse(list.begin(), list.end());
    }
    std::vector<TCell> cells;
    for (const auto& entry : list) {
        cells.push_back(entry.second);
    }
    return cells;
}

// Scattered walls with an open start.
TBoard OpenStartBoard(std::mt19937& random, int maxRow, int maxCol, int wallPercent) {
    TBoard board = gangflur::testing::RandomBoard(random, maxRow, maxCol, wallPercent);
    board(0, 0) = cellOpen;
    return board;
}

// Step by step to the end and back again on the example and on mazes with loops, where the
// followers give up and take again the same cells and A* enters cells anew.
TEST(TracePlayer, EveryStepForwardAndBackShowsItsBoardAndItsList) {
    std::mt19937 random(17);
    std::vector<TBoard> boards{Example40x60()};
    for (int i = 0; i < 6; ++i) {
        boards.push_back(OpenStartBoard(random, 12, 15, 25));
    }
    // One player for every trace, as a lane of the lab plays one search after another,
    // each taken while the one before stands wherever it was left.
    TPlayer player;
    for (const TBoard& board : boards) {
        for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
            const auto trace = TraceOf(board, algorithm, 3);
            player.SetTrace(trace);
            const auto check = [&](std::int32_t step) {
                EXPECT_EQ(player.Step(), step);
                EXPECT_TRUE(player.Board() == BoardAfterStep(*trace, step));
                const std::vector<TCell> list = ListFromTheStart(*trace, step);
                EXPECT_EQ(player.ListLength(), static_cast<std::int32_t>(list.size()));
                EXPECT_EQ(player.ListTop(5),
                          std::vector<TCell>(list.begin(),
                                             list.begin() + std::min<std::size_t>(5, list.size())));
            };
            // The list is worked out from the start for a few steps only: it is slow.
            const std::int32_t every = std::max(1, trace->StepCount() / 40);
            for (std::int32_t step = 0; step <= trace->StepCount(); ++step) {
                player.SeekTo(step);
                if (step % every == 0 || step == trace->StepCount()) {
                    check(step);
                } else {
                    EXPECT_TRUE(player.Board() == BoardAfterStep(*trace, step));
                }
            }
            // At the end the statistics as they stand are the run's own.
            EXPECT_EQ(player.StatsAfter(trace->StepCount()), trace->stats);
            EXPECT_EQ(player.StatsAfter(0).steps, 0);
            for (std::int32_t step = trace->StepCount(); step >= 0; --step) {
                player.SeekTo(step);
                if (step % every == 0) {
                    check(step);
                }
            }
            // Before the first step the largest list is the one the search begins with.
            EXPECT_EQ(player.StatsAfter(0).largestList, player.ListLength());
            // The next trace comes while this one stands at its end.
            player.SeekTo(trace->StepCount());
        }
    }
}

// A trace of the whole 501 x 501 board has many keyframes: far seeks in both directions
// land on the board of their step.
TEST(TracePlayer, SeeksAcrossKeyframesLandOnTheirStep) {
    const TBoard board(500, 500);
    const auto trace = TraceOf(board, TLabAlgorithm::Dfs, 2);
    EXPECT_TRUE(trace->changes.size() > 3 * TPlayer::KeyframeInterval);
    TCountingCanvas canvas;
    TPlayer player(&canvas);
    player.SetTrace(trace);
    for (const std::int64_t step :
         {400000LL, 3LL, 250000LL, 250001LL, 249990LL, 999999999LL, -5LL, 131072LL}) {
        player.SeekTo(step);
        const std::int32_t expected =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(step, 0, trace->StepCount()));
        EXPECT_EQ(player.Step(), expected);
        EXPECT_TRUE(player.Board() == BoardAfterStep(*trace, expected));
    }
}

// A step draws its own changes; a far seek draws the board once.
TEST(TracePlayer, OnlyWhatChangedIsDrawn) {
    const auto trace = TraceOf(Example40x60(), TLabAlgorithm::Bfs, 1);
    TCountingCanvas canvas;
    TPlayer player(&canvas);
    player.SetTrace(trace);
    EXPECT_EQ(canvas.boards, 1);
    EXPECT_EQ(canvas.cells, 0);
    player.SeekTo(1);
    EXPECT_EQ(canvas.cells, trace->FirstChange(2) - trace->FirstChange(1));
    player.SeekTo(0);
    EXPECT_EQ(canvas.cells, 2 * (trace->FirstChange(2) - trace->FirstChange(1)));
    EXPECT_EQ(canvas.boards, 1);
    player.SeekTo(trace->StepCount());
    EXPECT_EQ(canvas.boards, 1 + (trace->FirstChange(trace->StepCount() + 1) > 4096 ? 1 : 0));
}

TEST(TracePlayer, TheCurrentAndTheNextCell) {
    // 0 0 0
    // 1 0 0
    TBoard board(1, 2);
    board(1, 0) = cellWall;
    TPlayer player;
    player.SetTrace(TraceOf(board, TLabAlgorithm::Dfs, 1));
    EXPECT_EQ(player.CurrentCell(), std::nullopt);
    EXPECT_EQ(player.NextMoveStep(), std::optional<std::int32_t>(1));
    player.SeekTo(3);
    EXPECT_EQ(player.CurrentCell(), std::optional<TCell>(TCell{0, 2}));
    // Step 4 only finds the edge; the next move is the target at step 5.
    EXPECT_EQ(player.NextMoveStep(), std::optional<std::int32_t>(5));
    EXPECT_EQ(player.CellOf(5), TCell(1, 2));
    player.SeekTo(5);
    EXPECT_EQ(player.NextMoveStep(), std::nullopt);
}

} // namespace
