// Perfect mazes: eleven classic generators on the board's rooms, seeded by the caller, each
// written down as the trace of how the maze grows.
//
// Rooms are the cells with even row and even column; the cell between two rooms is their
// passage, open where they are joined; cells with odd row and odd column are always walls. With
// an odd highest row or column the last row or column holds no rooms: it stays wall, but the
// target is opened and joined to its room by the shortest spur. Start and target are open, every
// room is joined, and the open cells form one tree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Board.h"
#include "core/Host.h"
#include "core/Trace.h"

namespace gangflur {

enum class TMazeGenerator : std::uint8_t {
    Backtracker,
    Prim,
    Kruskal,
    Wilson,
    AldousBroder,
    Eller,
    HuntAndKill,
    Sidewinder,
    BinaryTree,
    GrowingTree,
    RecursiveDivision,
};

inline constexpr std::array<TMazeGenerator, 11> AllGenerators{
    TMazeGenerator::Backtracker,       TMazeGenerator::Prim,
    TMazeGenerator::Kruskal,           TMazeGenerator::Wilson,
    TMazeGenerator::AldousBroder,      TMazeGenerator::Eller,
    TMazeGenerator::HuntAndKill,       TMazeGenerator::Sidewinder,
    TMazeGenerator::BinaryTree,        TMazeGenerator::GrowingTree,
    TMazeGenerator::RecursiveDivision,
};

// A perfect maze as the user chose it: the generator, the seed and the size (highest row and
// column), all it takes to make it again.
struct TMazeChoice {
    TMazeGenerator generator = TMazeGenerator::Backtracker;
    std::uint32_t seed = 0;
    std::int32_t maxRow = 40;
    std::int32_t maxCol = 60;

    bool operator==(const TMazeChoice&) const = default;
};

// "backtracker", "prim", ..., "recursive-division", as the command line names them.
std::string_view GeneratorId(TMazeGenerator generator);
std::optional<TMazeGenerator> GeneratorFromId(std::string_view id);
// "Tiefensuche mit Rücksprung (Backtracker)", "Prim", ..., in German for the menus.
std::string_view GeneratorName(TMazeGenerator generator);

// The maze of this generator, seed and size (highest row and column, 0..500) as a trace: from
// its first board (all walls; for recursive division every room and passage open) to the maze.
// A step joins one room to the maze (or, for recursive division, draws one wall with its gap);
// the spur to the target is the last step where there is one.
//
// - Backtracker: a random walk to unvisited rooms that backs up when it is stuck.
// - Prim: a random room of the frontier joined to a random neighbour in the maze.
// - Kruskal: the passages in random order, each opened when it joins two trees.
// - Wilson: loop-erased random walks from each room in turn until they meet the maze.
// - AldousBroder: a random walk that joins each room it enters for the first time.
// - Eller: row by row, random joins within the row, at least one down from every set.
// - HuntAndKill: a random walk; when stuck, the first unvisited room beside the maze.
// - Sidewinder: row by row, runs to the right closed by a way up from one of their rooms.
// - BinaryTree: every room joined up or to the right.
// - GrowingTree: the newest or a random room of the growing list, half and half.
// - RecursiveDivision: the open field divided by walls with one gap each.
TTrace GenerateMazeTrace(TMazeGenerator generator, std::int32_t maxRow, std::int32_t maxCol,
                         std::uint32_t seed);

// The maze alone.
TBoard GeneratePerfectMaze(TMazeGenerator generator, std::int32_t maxRow, std::int32_t maxCol,
                           std::uint32_t seed);

// "Irrgarten Prim, Startwert 1234567": the caption of a generated maze, with what makes it again.
std::string PerfectMazeCaption(TMazeGenerator generator, std::uint32_t seed);

// A seed as it is written: decimal digits only, 0 to 4294967295; nothing for anything else.
std::optional<std::uint32_t> SeedFromText(std::string_view text);

// A seed from the clock, a new one every microsecond.
std::uint32_t PerfectMazeSeedFromClock();

// "Irrgarten": a perfect maze of this generator and seed replaces the board, in the given size
// (highest row and column) or the board's own; it is a generation, so the step count starts
// again at 0. The board is laid out and drawn, the ball stands on the start (shown again after a
// search hid it), and the caption
// names generator and seed. The program's own random source is not touched.
void PerfectMazeCommand(THost& host, TMazeGenerator generator, std::uint32_t seed,
                        std::optional<std::pair<std::int32_t, std::int32_t>> size = {});

} // namespace gangflur
