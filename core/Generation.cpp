// Maze generation: scattered walls, the silent reachability test and the seeded examples.
#include "core/Generation.h"

#include <array>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/Random.h"

namespace gangflur {

void GenerateMaze(THost& host, std::int32_t seed, std::int32_t percent, bool showCaption) {
    SeedValue = seed;
    if (showCaption) {
        host.SetCaption(std::to_string(CheckedAdd(percent, 20)) + "%");
    }
    StepCount = 0;
    const std::int32_t runThreshold = CheckedMul(3, percent);
    const std::int32_t lastRun = CheckedDiv(MaxCol, 2);
    // The board lies inside the store; checked once here, so that the loops below index the
    // columns of each row unchecked.
    if (!TGrid::Contains(MaxRow, MaxCol)) {
        throw ERangeError();
    }
    // A draw is NextNumber(100): one generator step, compared through its bound. Each row's
    // draws come from the state before them by the jumps along a row, which do not wait for
    // each other.
    const std::uint64_t runBound = DrawBelowBound(runThreshold);
    const std::uint64_t scatterBound = DrawBelowBound(percent);
    const std::span<const TRandomJump> along = JumpsAlongARow();
    auto state = static_cast<std::uint32_t>(seed);

    ClearBoard();
    // Wall runs: one draw for every k, also for the last k of an even MaxCol, whose column lies
    // outside the board.
    const std::int32_t runsInside = (MaxCol + 1) / 2; // the k with 2k + 1 <= MaxCol
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        const auto cells = Grid.Row(row);
        for (std::int32_t k = 0; k < runsInside; ++k) {
            // The cell is open here; wall or open without a branch on the draw.
            cells[static_cast<std::size_t>(2 * k + 1)] = static_cast<TCellState>(
                along[static_cast<std::size_t>(k)](state) < runBound ? cellWall : cellOpen);
        }
        state = along[static_cast<std::size_t>(lastRun)](state);
    }
    // Scatter.
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        const auto cells = Grid.Row(row);
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            // Cells are open or walls here, 0 or 1: a wall stays, a draw below the bound adds one.
            TCellState& cell = cells[static_cast<std::size_t>(col)];
            const auto wall = static_cast<std::uint8_t>(
                along[static_cast<std::size_t>(col)](state) < scatterBound);
            cell = static_cast<TCellState>(cell | wall);
        }
        state = along[static_cast<std::size_t>(MaxCol)](state);
    }
    SeedValue = static_cast<std::int32_t>(state);
    Grid(0, 0) = cellOpen;
    Grid(MaxRow, MaxCol) = cellOpen;
    if (!showCaption) {
        host.LayoutAndDraw();
    }
}

namespace {

// The fixed neighbour order of the reachability test: right, down, left, up.
constexpr std::array<std::array<std::int32_t, 2>, 4> ReachOrder{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

enum class TEntry { Target, Refused, Entered };

TEntry EnterForReach(std::int32_t row, std::int32_t col) {
    if (row == MaxRow && col == MaxCol) {
        return TEntry::Target;
    }
    if (row < 0 || col < 0 || row > MaxRow || col > MaxCol) {
        return TEntry::Refused;
    }
    if (Grid(row, col) != cellOpen) {
        return TEntry::Refused;
    }
    Grid(row, col) = cellVisited;
    return TEntry::Entered;
}

} // namespace

bool TargetReachable(std::int32_t row, std::int32_t col) {
    // Depth first with an explicit stack: each frame is a cell that was entered and the index
    // of the next neighbour to try, exactly as the recursive test would hold them.
    struct TFrame {
        std::int32_t row;
        std::int32_t col;
        std::int32_t next;
    };
    const TEntry first = EnterForReach(row, col);
    if (first != TEntry::Entered) {
        return first == TEntry::Target;
    }
    std::vector<TFrame> stack{{row, col, 0}};
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.next == static_cast<std::int32_t>(ReachOrder.size())) {
            stack.pop_back();
            continue;
        }
        const auto& step = ReachOrder[static_cast<std::size_t>(frame.next++)];
        const std::int32_t nextRow = CheckedAdd(frame.row, step[0]);
        const std::int32_t nextCol = CheckedAdd(frame.col, step[1]);
        switch (EnterForReach(nextRow, nextCol)) {
        case TEntry::Target:
            return true;
        case TEntry::Entered:
            stack.push_back({nextRow, nextCol, 0});
            break;
        case TEntry::Refused:
            break;
        }
    }
    return false;
}

std::int32_t PowerOfTen(std::int32_t k) {
    std::int32_t result = 1;
    for (std::int32_t i = 0; i < k; ++i) {
        result = CheckedMul(result, 10);
    }
    return result;
}

void SeededExampleCommand(THost& host, TSeededExample example) {
    struct TExample {
        std::int32_t fieldSize;
        std::int32_t maxRow;
        std::int32_t maxCol;
        std::uint32_t seed;
        std::int32_t percent;
    };
    static constexpr TExample Examples[] = {
        {16, 40, 60, 0x84BC5400u, 18},
        {8, 80, 120, 0xD5D2EE91u, 17},
        {5, 120, 180, 0xF3533F49u, 16},
    };
    const TExample& chosen = Examples[static_cast<std::size_t>(example)];
    FieldSize = chosen.fieldSize;
    MaxRow = chosen.maxRow;
    MaxCol = chosen.maxCol;
    GenerateMaze(host, static_cast<std::int32_t>(chosen.seed), chosen.percent, false);
}

} // namespace gangflur
