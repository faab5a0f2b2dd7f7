// The boards the lab's benchmarks search, shared with the program that hands them to node.
#pragma once

#include "core/Board.h"
#include "core/Generation.h"
#include "core/PerfectMaze.h"
#include "core/State.h"
#include "core/Terrain.h"
#include "support/NullHost.h"

namespace gangflur::bench {

inline TBoard EmptyBoard() {
    return TBoard(500, 500);
}

// The program's own scattered walls (a third of the cells, from a fixed seed) on 501 x 501,
// from the first seed whose target can be reached, so that every search has a way to find.
inline TBoard ScatteredBoard() {
    testing::TNullHost host;
    for (std::int32_t seed = 20261217;; ++seed) {
        ResetState();
        MaxRow = 500;
        MaxCol = 500;
        GenerateMaze(host, seed, 13, false);
        const TBoard board = TBoard::FromGrid();
        if (TargetReachable(0, 0)) {
            ResetState();
            return board;
        }
    }
}

// The empty board under the terrain of a fixed seed: about two fifths of its cells cost 2 to 9.
inline TBoard TerrainBoard() {
    TBoard board = EmptyBoard();
    LayTerrain(board, 2026);
    return board;
}

// A perfect maze of 251 x 251 rooms on 501 x 501 cells (Prim, a fixed seed): corridors where
// every turn is a surprise.
inline TBoard MazeBoard() {
    return GeneratePerfectMaze(TMazeGenerator::Prim, 500, 500, 2026);
}

} // namespace gangflur::bench
