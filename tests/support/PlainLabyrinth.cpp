// The random labyrinth as it was first built, attempt by attempt: the reference that the fast
// command is compared with, in tests and benchmarks.
#include "support/PlainLabyrinth.h"

#include <string>

#include "core/Checked.h"
#include "core/Random.h"

namespace gangflur::testing {

// Two random passes wall the board from a given seed; the command repeats this with a falling wall
// percentage until the target is reachable from (0, 0) or the percentage is 0. It then generates
// once more from the last attempt's seed, this time drawing the board instead of setting the
// caption.
void PlainGenerateMaze(THost& host, std::int32_t seed, std::int32_t percent, bool showCaption) {
    SeedValue = seed;
    if (showCaption) {
        host.SetCaption(std::to_string(CheckedAdd(percent, 20)) + "%");
    }
    StepCount = 0;
    ClearBoard();
    const std::int32_t runThreshold = CheckedMul(3, percent);
    const std::int32_t lastRun = CheckedDiv(MaxCol, 2);
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t k = 0; k <= lastRun; ++k) {
            // Drawn even when col lies past the edge: with MaxCol 60, k = 30 gives col 61, which
            // is dropped but still uses up a number. Skipping the draw would shift the later ones.
            const std::int32_t draw = NextNumber(100);
            const std::int32_t col = CheckedAdd(CheckedMul(2, k), 1);
            if (draw < runThreshold && col <= MaxCol) {
                Grid(row, col) = cellWall;
            }
        }
    }
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        for (std::int32_t col = 0; col <= MaxCol; ++col) {
            if (NextNumber(100) < percent) {
                Grid(row, col) = cellWall;
            }
        }
    }
    // Opened last, since the passes above can wall either corner.
    Grid(0, 0) = cellOpen;
    Grid(MaxRow, MaxCol) = cellOpen;
    if (!showCaption) {
        host.LayoutAndDraw();
    }
}

void PlainRandomLabyrinthCommand(THost& host, const TAttemptObserver& observer) {
    Delay = 0;
    WallPercent = CheckedSub(host.StartPercentField(), 20);
    const std::int32_t decades = CheckedDiv(WallPercent, 10);
    const std::int32_t attemptsPerPercent = decades < 0 ? 0 : CheckedDiv(PowerOfTen(decades), 1000);
    std::int32_t attemptsLeft = attemptsPerPercent;
    std::int32_t seed = 0;
    do {
        seed = SeedValue;
        if (observer) {
            observer(seed, WallPercent);
        }
        PlainGenerateMaze(host, seed, WallPercent, true);
        // The counter runs through 0, so a percentage gets up to attemptsPerPercent + 1 attempts.
        if (attemptsLeft == 0) {
            WallPercent = CheckedSub(WallPercent, 1);
            attemptsLeft = attemptsPerPercent;
        } else {
            attemptsLeft = CheckedSub(attemptsLeft, 1);
        }
        if (CheckedMod(attemptsLeft, 10000) == 0) {
            host.ProcessMessages();
        }
        // Delay started at 0, so a negative value was set during the loop; returning here skips
        // the final drawing and LastMazeInfo.
        if (Delay < 0) {
            return;
        }
    } while (!TargetReachable(0, 0) && WallPercent != 0);
    PlainGenerateMaze(host, seed, WallPercent, false);
    LastMazeInfo = std::to_string(seed) + " " + std::to_string(WallPercent);
    Delay = host.DelayField();
}

} // namespace gangflur::testing
