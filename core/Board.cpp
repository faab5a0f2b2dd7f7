// A board as a value: its cells, what entering each costs, and its highest row and column, every
// access checked.
#include "core/Board.h"

#include <algorithm>

namespace gangflur {

namespace {

std::int32_t CheckedIndexLimit(std::int32_t highest) {
    if (highest < 0 || highest >= TGrid::Size) {
        throw ERangeError();
    }
    return highest;
}

} // namespace

// The limits are checked while fMaxRow and fMaxCol are initialised, before fCells is allocated, so
// a bad size throws before any cell exists. Limits 40 and 60 give 41 * 61 = 2501 open cells.
TBoard::TBoard(std::int32_t maxRow, std::int32_t maxCol)
    : fMaxRow(CheckedIndexLimit(maxRow)), fMaxCol(CheckedIndexLimit(maxCol)),
      fCells(static_cast<std::size_t>(maxRow + 1) * static_cast<std::size_t>(maxCol + 1),
             cellOpen) {}

TBoard TBoard::FromGrid() {
    // The qualified names reach the global board size; inside the class the plain names mean the
    // member functions.
    TBoard board(gangflur::MaxRow, gangflur::MaxCol);
    bool costs = false;
    for (std::int32_t row = 0; row <= gangflur::MaxRow; ++row) {
        const auto cells = Grid.Row(row);
        std::copy_n(cells.begin(), board.Width(), board.fCells.begin() + board.Index(row, 0));
        const auto rowCosts = GridCosts.Row(row);
        // Once a cost above 1 has turned up, the later rows are no longer searched.
        costs = costs || std::any_of(rowCosts.begin(), rowCosts.begin() + board.Width(),
                                     [](std::uint8_t cost) { return cost > 1; });
    }
    // A second pass copies the costs only if one matters; otherwise fCosts stays empty, which
    // stands for cost 1 everywhere.
    if (costs) {
        board.fCosts.resize(board.fCells.size());
        for (std::int32_t row = 0; row <= gangflur::MaxRow; ++row) {
            std::copy_n(GridCosts.Row(row).begin(), board.Width(),
                        board.fCosts.begin() + board.Index(row, 0));
        }
    }
    return board;
}

void TBoard::ApplyToGrid() const {
    gangflur::MaxRow = fMaxRow;
    gangflur::MaxCol = fMaxCol;
    for (std::int32_t row = 0; row <= fMaxRow; ++row) {
        const auto from = fCells.begin() + Index(row, 0);
        std::transform(from, from + Width(), Grid.Row(row).begin(),
                       [](TCellState state) { return state == cellWall ? cellWall : cellOpen; });
        const auto costs = GridCosts.Row(row);
        for (std::int32_t col = 0; col <= fMaxCol; ++col) {
            // Cost() gives 1 for a wall, so a value still kept under a wall never reaches the main
            // board.
            costs[static_cast<std::size_t>(col)] = static_cast<std::uint8_t>(Cost(row, col));
        }
    }
}

std::int32_t TBoard::Index(std::int32_t row, std::int32_t col) const {
    if (!Contains(row, col)) {
        throw ERangeError();
    }
    // Row by row: with 61 columns, cell (2, 5) has index 2 * 61 + 5 = 127.
    return row * Width() + col;
}

void TBoard::SetCost(std::int32_t row, std::int32_t col, std::int32_t cost) {
    // The index comes first, so a cell outside the board throws even when the cost would change
    // nothing.
    const auto index = static_cast<std::size_t>(Index(row, col));
    cost = std::clamp(cost, 1, 9);
    if (fCosts.empty()) {
        if (cost == 1) {
            return;
        }
        // The first cost above 1 creates the whole store, with every other cell at 1.
        fCosts.assign(fCells.size(), 1);
    }
    fCosts[index] = static_cast<std::uint8_t>(cost);
}

void TBoard::MakeWall(std::int32_t row, std::int32_t col) {
    (*this)(row, col) = cellWall;
    // Without this, an old cost would count again if the cell were later opened through operator()
    // alone.
    SetCost(row, col, 1);
}

void TBoard::MakeOpen(std::int32_t row, std::int32_t col) {
    (*this)(row, col) = cellOpen;
    SetCost(row, col, 1);
}

bool TBoard::HasCosts() const {
    for (std::size_t i = 0; i < fCosts.size(); ++i) {
        // Walls are skipped because a cost can still be kept under a cell that was made a wall
        // through operator().
        if (fCosts[i] > 1 && fCells[i] != cellWall) {
            return true;
        }
    }
    return false;
}

bool TBoard::operator==(const TBoard& other) const {
    if (fMaxRow != other.fMaxRow || fMaxCol != other.fMaxCol || fCells != other.fCells) {
        return false;
    }
    if (fCosts.empty() && other.fCosts.empty()) {
        return true;
    }
    // The costs as Cost() gives them: 1 for walls and where none are kept.
    const auto costAt = [](const TBoard& board, std::size_t i) -> std::uint8_t {
        return board.fCosts.empty() || board.fCells[i] == cellWall ? 1 : board.fCosts[i];
    };
    // The effective costs are compared, not the vectors: an empty store equals one full of ones,
    // and values kept under walls make no difference.
    for (std::size_t i = 0; i < fCells.size(); ++i) {
        if (costAt(*this, i) != costAt(other, i)) {
            return false;
        }
    }
    return true;
}

void TBoard::ClearMarks() {
    // Without a branch, which runs as fast on scattered walls as on an empty board.
    static_assert(cellOpen == 0 && cellWall == 1);
    // The comparison yields 1 for a wall and 0 for anything else, which are exactly the values of
    // cellWall and cellOpen asserted above.
    std::transform(fCells.begin(), fCells.end(), fCells.begin(),
                   [](TCellState cell) { return static_cast<TCellState>(cell == cellWall); });
}

} // namespace gangflur
