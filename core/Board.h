// A board as a value: its cells and its highest row and column, every access checked.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/State.h"

namespace gangflur {

class TBoard {
public:
    // An open board of (maxRow + 1) x (maxCol + 1) cells; raises the range error unless both
    // lie in 0..500, as the cell store does.
    TBoard(std::int32_t maxRow, std::int32_t maxCol);

    // The main board as it stands: its size and the states of its cells.
    static TBoard FromGrid();
    // Makes this the main board's size and walls, as a loaded maze does: a wall stays a wall,
    // every other cell becomes open. The cell size and everything else stay.
    void ApplyToGrid() const;

    std::int32_t MaxRow() const { return fMaxRow; }
    std::int32_t MaxCol() const { return fMaxCol; }
    std::int32_t Width() const { return fMaxCol + 1; }
    std::int32_t CellCount() const { return (fMaxRow + 1) * (fMaxCol + 1); }

    bool Contains(std::int32_t row, std::int32_t col) const {
        return row >= 0 && row <= fMaxRow && col >= 0 && col <= fMaxCol;
    }
    // The cell's place in Cells(), row by row; raises the range error outside the board.
    std::int32_t Index(std::int32_t row, std::int32_t col) const;

    TCellState& operator()(std::int32_t row, std::int32_t col) {
        return fCells[static_cast<std::size_t>(Index(row, col))];
    }
    TCellState operator()(std::int32_t row, std::int32_t col) const {
        return fCells[static_cast<std::size_t>(Index(row, col))];
    }

    // All cells row by row, for loops that are in range by construction.
    std::span<TCellState> Cells() { return fCells; }
    std::span<const TCellState> Cells() const { return fCells; }

    // What a search left is wiped: every cell that is not a wall becomes open.
    void ClearMarks();

    bool operator==(const TBoard&) const = default;

private:
    std::int32_t fMaxRow;
    std::int32_t fMaxCol;
    std::vector<TCellState> fCells;
};

} // namespace gangflur
