// A board as a value: its cells and its highest row and column, every access checked.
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

TBoard::TBoard(std::int32_t maxRow, std::int32_t maxCol)
    : fMaxRow(CheckedIndexLimit(maxRow)), fMaxCol(CheckedIndexLimit(maxCol)),
      fCells(static_cast<std::size_t>(maxRow + 1) * static_cast<std::size_t>(maxCol + 1),
             cellOpen) {}

TBoard TBoard::FromGrid() {
    TBoard board(gangflur::MaxRow, gangflur::MaxCol);
    for (std::int32_t row = 0; row <= gangflur::MaxRow; ++row) {
        const auto cells = Grid.Row(row);
        std::copy_n(cells.begin(), board.Width(), board.fCells.begin() + board.Index(row, 0));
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
    }
}

std::int32_t TBoard::Index(std::int32_t row, std::int32_t col) const {
    if (!Contains(row, col)) {
        throw ERangeError();
    }
    return row * Width() + col;
}

void TBoard::ClearMarks() {
    // Without a branch, which runs as fast on scattered walls as on an empty board.
    static_assert(cellOpen == 0 && cellWall == 1);
    std::transform(fCells.begin(), fCells.end(), fCells.begin(),
                   [](TCellState cell) { return static_cast<TCellState>(cell == cellWall); });
}

} // namespace gangflur
