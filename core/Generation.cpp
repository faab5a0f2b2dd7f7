// Maze generation: scattered walls, the silent reachability test and the random labyrinth.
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
    ClearBoard();

    // Wall runs: one draw for every k, also for the last k of an even MaxCol, whose column lies
    // outside the board.
    const std::int32_t runThreshold = CheckedMul(3, percent);
    const std::int32_t lastRun = CheckedDiv(MaxCol, 2);
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t k = 0; k <= lastRun; ++k) {
            const std::int32_t draw = NextNumber(100);
            const std::int32_t col = CheckedAdd(CheckedMul(2, k), 1);
            if (draw < runThreshold && col <= MaxCol) {
                Grid(row, col) = cellWall;
            }
        }
    }
    // Scatter.
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            if (NextNumber(100) < percent) {
                Grid(row, col) = cellWall;
            }
        }
    }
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

void RandomLabyrinthCommand(THost& host) {
    Delay = 0;
    WallPercent = CheckedSub(host.StartPercentField(), 20);
    const std::int32_t decades = CheckedDiv(WallPercent, 10);
    const std::int32_t attemptsPerPercent = decades < 0 ? 0 : CheckedDiv(PowerOfTen(decades), 1000);
    std::int32_t attemptsLeft = attemptsPerPercent;

    // The loop works on WallPercent itself: "Ok" in the settings dialog, run at a message pump,
    // changes the percentage of this command.
    std::int32_t seed = 0;
    do {
        seed = SeedValue;
        GenerateMaze(host, seed, WallPercent, true);
        if (attemptsLeft == 0) {
            WallPercent = CheckedSub(WallPercent, 1);
            attemptsLeft = attemptsPerPercent;
        } else {
            attemptsLeft = CheckedSub(attemptsLeft, 1);
        }
        if (CheckedMod(attemptsLeft, 10000) == 0) {
            host.ProcessMessages();
        }
        if (Delay < 0) {
            // Stopped: the last attempt stays on the board, untested and not yet painted.
            return;
        }
    } while (!TargetReachable(0, 0) && WallPercent != 0);

    // The seed again with the current percentage, which may be one below the tested one: a
    // subset of its walls, so still solvable.
    GenerateMaze(host, seed, WallPercent, false);
    LastMazeInfo = std::to_string(seed) + " " + std::to_string(WallPercent);
    Delay = host.DelayField();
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
