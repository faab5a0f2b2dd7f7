// "Zufaelliges Labyrinth" without waiting: attempts that no one can see are decided without
// generating them.
//
// Between two message pumps nothing outside this command looks at the board, so an attempt
// there only has to leave what lasts: the generator's state, advanced by the fixed number of
// draws a generation makes, and whether its maze can be crossed. An attempt with 3 * p > 99 on a
// board of three or more columns cannot be crossed (every cell of column 1 is a wall); for the
// others the reachability test decides cells on demand, each from its own draw, which is an
// affine function of the attempt's seed. Before every pump, and at the end, the attempt is
// generated whole, exactly as the attempt-by-attempt loop has it there.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Checked.h"
#include "core/Generation.h"
#include "core/Random.h"

namespace gangflur {

namespace {

// The draws of one generation on a board of a given size: the jump over all of them, and the
// maps from the seed to the state of any cell's draws.
class TBoardDraws {
public:
    TBoardDraws(std::int32_t maxRow, std::int32_t maxCol) : fMaxRow(maxRow), fMaxCol(maxCol) {
        if (!TGrid::Contains(maxRow, maxCol)) {
            throw ERangeError();
        }
        const auto rows = static_cast<std::uint64_t>(maxRow) + 1;
        fRunsPerRow = static_cast<std::uint64_t>(maxCol / 2) + 1;
        fRunDraws = rows * fRunsPerRow;
        fJump = TRandomJump::Steps(fRunDraws + rows * (static_cast<std::uint64_t>(maxCol) + 1));
    }

    bool Fits(std::int32_t maxRow, std::int32_t maxCol) const {
        return maxRow == fMaxRow && maxCol == fMaxCol;
    }
    // The generator's state after a whole generation from this seed.
    std::uint32_t After(std::uint32_t seed) const { return fJump(seed); }

    // Whether the maze of this seed and wall percentage can be crossed, deciding only the
    // cells the search reaches.
    bool Crossable(std::uint32_t seed, std::int32_t percent);

private:
    void PrepareCells();
    // A board cell's place in the framed tables.
    std::size_t At(std::int32_t row, std::int32_t col) const {
        return static_cast<std::size_t>(row + 1) * fWidth + static_cast<std::size_t>(col + 1);
    }

    std::int32_t fMaxRow;
    std::int32_t fMaxCol;
    std::uint64_t fRunsPerRow = 0;
    std::uint64_t fRunDraws = 0;
    TRandomJump fJump;

    // Made on first use, for the board with a frame of one cell around it, row by row: for each
    // cell the maps from the seed to the states of its two draws (scatter, and wall run in odd
    // columns), and two marks, whether it has a run draw and whether this search has seen it.
    // The frame counts as seen; what a search saw is forgotten after it, through the list of
    // what it touched.
    struct TCellDraws {
        TRandomJump scatter;
        TRandomJump run;
    };
    static constexpr std::uint8_t Seen = 1;
    static constexpr std::uint8_t OddColumn = 2;
    std::size_t fWidth = 0;
    std::vector<TCellDraws> fCells;
    std::vector<std::uint8_t> fMarks;
    std::vector<std::uint32_t> fTouched;
    std::vector<std::uint32_t> fStack;
};

void TBoardDraws::PrepareCells() {
    const std::span<const TRandomJump> along = JumpsAlongARow();
    const auto rows = static_cast<std::size_t>(fMaxRow) + 1;
    const auto cols = static_cast<std::size_t>(fMaxCol) + 1;
    fWidth = cols + 2;
    fCells.assign(fWidth * (rows + 2), TCellDraws{});
    fMarks.assign(fCells.size(), Seen);
    const TRandomJump runRow = TRandomJump::Steps(fRunsPerRow);
    const TRandomJump scatterRow = TRandomJump::Steps(cols);
    // The states before each row's first draw of either kind.
    TRandomJump run;
    TRandomJump scatter = TRandomJump::Steps(fRunDraws);
    for (std::int32_t row = 0; row <= fMaxRow; ++row) {
        for (std::int32_t col = 0; col <= fMaxCol; ++col) {
            const std::size_t cell = At(row, col);
            fCells[cell].scatter = scatter.Then(along[static_cast<std::size_t>(col)]);
            fMarks[cell] = 0;
            if (col % 2 == 1) {
                fCells[cell].run = run.Then(along[static_cast<std::size_t>(col / 2)]);
                fMarks[cell] = OddColumn;
            }
        }
        run = run.Then(runRow);
        scatter = scatter.Then(scatterRow);
    }
    fTouched.resize(fCells.size());
    fStack.resize(fCells.size());
}

bool TBoardDraws::Crossable(std::uint32_t seed, std::int32_t percent) {
    if (fMaxRow == 0 && fMaxCol == 0) {
        return true; // the start is the target
    }
    if (fCells.empty()) {
        PrepareCells();
    }
    const std::uint64_t runBound = DrawBelowBound(CheckedMul(3, percent));
    const std::uint64_t scatterBound = DrawBelowBound(percent);
    const auto start = static_cast<std::uint32_t>(At(0, 0));
    const auto target = static_cast<std::uint32_t>(At(fMaxRow, fMaxCol));
    const auto width = static_cast<std::uint32_t>(fWidth);
    // Up, left, down, right: which way the search goes makes no difference to whether the
    // target is found; right and down are pushed last, so they are searched first.
    const std::uint32_t steps[4] = {0u - width, 0u - 1u, width, 1u};

    // The frame stops the search, so every index below is inside the tables. Whether a cell is
    // new and whether it is a wall are worked out without branching on them: those branches
    // would be guessed wrong half the time.
    bool found = false;
    std::size_t touched = 0;
    std::size_t top = 0;
    fMarks[start] |= Seen;
    fTouched[touched++] = start;
    fStack[top++] = start;
    while (top > 0 && !found) {
        const std::uint32_t at = fStack[--top];
        for (const std::uint32_t step : steps) {
            const std::uint32_t next = at + step;
            found |= next == target;
            const std::uint8_t marks = fMarks[next];
            const unsigned fresh = (marks & Seen) == 0 ? 1u : 0u;
            const TCellDraws& draws = fCells[next];
            const unsigned odd = (marks & OddColumn) != 0 ? 1u : 0u;
            const unsigned wall = static_cast<unsigned>(draws.scatter(seed) < scatterBound) |
                                  (odd & static_cast<unsigned>(draws.run(seed) < runBound));
            fMarks[next] = static_cast<std::uint8_t>(marks | Seen);
            fTouched[touched] = next;
            touched += fresh;
            fStack[top] = next;
            top += fresh & (wall ^ 1u);
        }
    }
    for (std::size_t i = 0; i < touched; ++i) {
        fMarks[fTouched[i]] &= static_cast<std::uint8_t>(~Seen);
    }
    return found;
}

} // namespace

void RandomLabyrinthCommand(THost& host, const TAttemptObserver& observer) {
    Delay = 0;
    WallPercent = CheckedSub(host.StartPercentField(), 20);
    const std::int32_t decades = CheckedDiv(WallPercent, 10);
    const std::int32_t attemptsPerPercent = decades < 0 ? 0 : CheckedDiv(PowerOfTen(decades), 1000);
    std::int32_t attemptsLeft = attemptsPerPercent;

    // Made for the board's size, and made again when a command run at a pump changed it.
    std::optional<TBoardDraws> draws;
    std::int32_t seed = 0;
    bool done = false;
    while (!done) {
        // The loop works on WallPercent and SeedValue themselves: a command run at a message pump
        // may change them, and the next attempt goes on from there.
        seed = SeedValue;
        const std::int32_t percent = WallPercent;
        if (observer) {
            observer(seed, percent);
        }
        if (attemptsLeft == 0) {
            WallPercent = CheckedSub(WallPercent, 1);
            attemptsLeft = attemptsPerPercent;
        } else {
            attemptsLeft = CheckedSub(attemptsLeft, 1);
        }
        if (CheckedMod(attemptsLeft, 10000) == 0) {
            // Seen by whatever runs at the pump: the attempt whole, untested.
            GenerateMaze(host, seed, percent, true);
            host.ProcessMessages();
            if (Delay < 0) {
                return;
            }
            // The test runs on the board as the pump left it.
            done = TargetReachable(0, 0) || WallPercent == 0;
            continue;
        }
        const std::int32_t shown = CheckedAdd(percent, 20); // what the attempt's caption shows
        if (!draws || !draws->Fits(MaxRow, MaxCol)) {
            draws.emplace(MaxRow, MaxCol);
        }
        TBoardDraws& board = *draws;
        SeedValue = static_cast<std::int32_t>(board.After(static_cast<std::uint32_t>(seed)));
        const bool hopeless = CheckedMul(3, percent) > 99 && MaxCol >= 2;
        done = (!hopeless && board.Crossable(static_cast<std::uint32_t>(seed), percent)) ||
               WallPercent == 0;
        if (done) {
            host.SetCaption(std::to_string(shown) + "%"); // the caption the last attempt showed
        }
    }

    // The seed again with the current percentage, which may be one below the tested one: a
    // subset of its walls, so still solvable.
    GenerateMaze(host, seed, WallPercent, false);
    LastMazeInfo = std::to_string(seed) + " " + std::to_string(WallPercent);
    Delay = host.DelayField();
}

} // namespace gangflur
