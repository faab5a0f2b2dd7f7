// A board as a value: its cells, what entering each costs, and its highest row and column, every
// access checked.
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

    // The main board as it stands: its size, the states of its cells and their costs.
    static TBoard FromGrid();
    // Makes this the main board's size, walls and costs, as a loaded maze does: a wall stays a
    // wall, every other cell becomes open. The cell size and everything else stay.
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

    // What a search left is wiped: every cell that is not a wall becomes open. Costs stay.
    void ClearMarks();

    // What entering the cell costs, 1 to 9: a wall costs 1 (a search may enter only the target
    // among the walls), as does every cell of a board without costs. Raises the range error
    // outside the board.
    std::int32_t Cost(std::int32_t row, std::int32_t col) const {
        const std::int32_t index = Index(row, col);
        return fCosts.empty() || fCells[static_cast<std::size_t>(index)] == cellWall
                   ? 1
                   : fCosts[static_cast<std::size_t>(index)];
    }
    // Sets the cost of entering the cell, held within 1..9; on a wall it is kept for nothing
    // (see MakeWall).
    void SetCost(std::int32_t row, std::int32_t col, std::int32_t cost);
    // The cell becomes a wall, or open again at cost 1.
    void MakeWall(std::int32_t row, std::int32_t col);
    void MakeOpen(std::int32_t row, std::int32_t col);
    // Whether some cell that is not a wall costs more than 1.
    bool HasCosts() const;
    // Every cell costs 1 again.
    void ClearCosts() { fCosts.clear(); }

    // Equal boards have the same size, cells and costs, however the costs are kept.
    bool operator==(const TBoard& other) const;

private:
    std::int32_t fMaxRow;
    std::int32_t fMaxCol;
    std::vector<TCellState> fCells;
    // Empty while every cell costs 1; else a cost for each cell, row by row.
    std::vector<std::uint8_t> fCosts;
};

} // namespace gangflur
