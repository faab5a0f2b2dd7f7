// The program-wide state: the board's cells, the settings and counters, the random source's state.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/Errors.h"

namespace gangflur {

enum TCellState : std::uint8_t {
    cellOpen = 0,
    cellWall = 1,
    cellVisited = 2,
    cellDeadEnd = 3,
    // Only on the search lab's boards: found by a search and waiting in its list.
    cellWaiting = 4,
};

// The fixed 501 x 501 cell store. The board in use is its top-left rectangle up to
// (MaxRow, MaxCol); every access is checked against 0..500.
class TGrid {
public:
    static constexpr std::int32_t Size = 501;

    TCellState& operator()(std::int32_t row, std::int32_t col) { return fCells[Index(row, col)]; }
    TCellState operator()(std::int32_t row, std::int32_t col) const {
        return fCells[Index(row, col)];
    }

    // A whole row of the store, for loops over columns that are in range by construction: the
    // row is checked here, the columns are not.
    std::span<TCellState, Size> Row(std::int32_t row) {
        return std::span<TCellState, Size>(&fCells[Index(row, 0)], Size);
    }
    std::span<const TCellState, Size> Row(std::int32_t row) const {
        return std::span<const TCellState, Size>(&fCells[Index(row, 0)], Size);
    }

    static bool Contains(std::int32_t row, std::int32_t col) {
        return row >= 0 && row < Size && col >= 0 && col < Size;
    }

    // Every cell of the store, not only the board, becomes open.
    void ClearAll() { fCells.fill(cellOpen); }

private:
    static std::size_t Index(std::int32_t row, std::int32_t col) {
        if (!Contains(row, col)) {
            throw ERangeError();
        }
        return static_cast<std::size_t>(row) * Size + static_cast<std::size_t>(col);
    }

    std::array<TCellState, static_cast<std::size_t>(Size) * Size> fCells{};
};

extern TGrid Grid;

// What entering each cell of the store costs, 1 to 9, for the lab's searches and the
// worksheets' solutions; the program's own commands pay no heed to it. A wall's entry is 1, and
// every cell costs 1 until terrain is laid or loaded.
class TCostGrid {
public:
    std::uint8_t& operator()(std::int32_t row, std::int32_t col) { return fCosts[Index(row, col)]; }
    std::uint8_t operator()(std::int32_t row, std::int32_t col) const {
        return fCosts[Index(row, col)];
    }
    // A whole row of the store; the row is checked, the columns are not.
    std::span<std::uint8_t, TGrid::Size> Row(std::int32_t row) {
        return std::span<std::uint8_t, TGrid::Size>(&fCosts[Index(row, 0)], TGrid::Size);
    }
    std::span<const std::uint8_t, TGrid::Size> Row(std::int32_t row) const {
        return std::span<const std::uint8_t, TGrid::Size>(&fCosts[Index(row, 0)], TGrid::Size);
    }
    void ClearAll() { fCosts.fill(1); }

private:
    static std::size_t Index(std::int32_t row, std::int32_t col) {
        if (!TGrid::Contains(row, col)) {
            throw ERangeError();
        }
        return static_cast<std::size_t>(row) * TGrid::Size + static_cast<std::size_t>(col);
    }

    std::array<std::uint8_t, static_cast<std::size_t>(TGrid::Size)* TGrid::Size> fCosts = [] {
        std::array<std::uint8_t, static_cast<std::size_t>(TGrid::Size) * TGrid::Size> ones{};
        ones.fill(1);
        return ones;
    }();
};

extern TCostGrid GridCosts;

extern std::int32_t FieldSize;   // edge of a cell in pixels before screen scaling
extern std::int32_t MaxRow;      // highest row index of the board
extern std::int32_t MaxCol;      // highest column index of the board
extern std::int32_t Delay;       // milliseconds the search sleeps per step; -1: no pauses
extern std::int32_t SearchOrder; // neighbour order of the search, 1..8
extern std::int32_t WallPercent; // wall percentage of the running random labyrinth
extern std::int32_t StepCount;   // search steps since the last generation
extern std::string LastMazeInfo; // seed and percentage of the last random labyrinth
extern bool ShowAutoNotice;      // "Neu automatisch" has not shown its notice yet
extern bool ShowManualNotice;    // "Neu von Hand" has not shown its notice yet
extern std::int32_t SeedValue;   // state of the random source, used unsigned in its arithmetic

// Where the last layout put the ball for the start cell, in main-window client coordinates.
extern std::int32_t BallLeftOffset;
extern std::int32_t BallTopOffset;

// Restores every start value, the whole store open and at cost 1 included.
void ResetState();

// Every cell of the board in use (rows 0..MaxRow, columns 0..MaxCol) becomes open, at cost 1.
void ClearBoard();

} // namespace gangflur
