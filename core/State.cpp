// Definitions and start values of the program-wide state.
#include "core/State.h"

#include <algorithm>

namespace gangflur {

// Holds the single copy of the board, settings and counters that the program shares as globals,
// with two ways to put them back. ResetState returns everything to its start value, while
// ClearBoard touches only the rectangle up to MaxRow and MaxCol and leaves the settings alone.
TGrid Grid;
TCostGrid GridCosts;

std::int32_t FieldSize = 16;
std::int32_t MaxRow = 40;
std::int32_t MaxCol = 60;
std::int32_t Delay = 10;
std::int32_t SearchOrder = 1;
std::int32_t WallPercent = 0;
std::int32_t StepCount = 0;
std::string LastMazeInfo;
bool ShowAutoNotice = true;
bool ShowManualNotice = true;
std::int32_t SeedValue = 0;
std::int32_t BallLeftOffset = 0;
std::int32_t BallTopOffset = 0;

// The values repeat the initialisers above, so a changed default has to be changed in both places.
void ResetState() {
    Grid.ClearAll();
    GridCosts.ClearAll();
    FieldSize = 16;
    MaxRow = 40;
    MaxCol = 60;
    Delay = 10;
    SearchOrder = 1;
    WallPercent = 0;
    StepCount = 0;
    LastMazeInfo.clear();
    ShowAutoNotice = true;
    ShowManualNotice = true;
    SeedValue = 0;
    BallLeftOffset = 0;
    BallTopOffset = 0;
}

void ClearBoard() {
    // The columns are checked once, so that each row is filled unchecked.
    if (MaxCol >= TGrid::Size) {
        // A MaxCol of 500 still passes and fills all 501 cells of a row. MaxRow is checked only by
        // Row, so with 501 the rows 0 to 500 are already cleared when it throws.
        throw ERangeError();
    }
    for (std::int32_t row = 0; row <= MaxRow; ++row) {
        const auto cells = Grid.Row(row);
        std::fill_n(cells.begin(), MaxCol + 1, cellOpen);
        const auto costs = GridCosts.Row(row);
        std::fill_n(costs.begin(), MaxCol + 1, std::uint8_t{1});
    }
}

} // namespace gangflur
