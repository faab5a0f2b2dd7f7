// The search lab's algorithms: depth-first, breadth-first, A*, Dijkstra, greedy best-first,
// breadth-first from both ends and the two wall followers, each a pure function from a board to
// the trace of what it did.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Board.h"
#include "core/Trace.h"

namespace gangflur {

enum class TLabAlgorithm : std::uint8_t {
    Dfs,
    Bfs,
    AStar,
    Dijkstra,
    Greedy,
    Bidirectional,
    RightHand,
    LeftHand
};

// Every algorithm, in the order the lab and its comparison list them.
inline constexpr std::array<TLabAlgorithm, 8> AllLabAlgorithms{
    TLabAlgorithm::Dfs,       TLabAlgorithm::Bfs,     TLabAlgorithm::AStar,
    TLabAlgorithm::Dijkstra,  TLabAlgorithm::Greedy,  TLabAlgorithm::Bidirectional,
    TLabAlgorithm::RightHand, TLabAlgorithm::LeftHand};

// "dfs", "bfs", "astar", "dijkstra", "greedy", "bidirectional", "right-hand", "left-hand", as
// the command line names them.
std::string_view AlgorithmId(TLabAlgorithm algorithm);
std::optional<TLabAlgorithm> AlgorithmFromId(std::string_view id);
// "Tiefensuche", "Breitensuche", "A*", "Dijkstra", "Gierige Bestensuche", "Breitensuche von
// beiden Seiten", "Rechte Hand", "Linke Hand".
std::string_view AlgorithmName(TLabAlgorithm algorithm);
// The followers have no neighbour order.
bool HasOrder(TLabAlgorithm algorithm);

// Runs the algorithm from the top-left cell to the bottom-right one on a copy of the board
// whose marks are cleared. The target counts as reachable even when it is a wall; a start that
// is a wall (and not the target) ends the search at once. The order 1..8 chooses the
// neighbours' order as in "Suche 1" ... "Suche 8" (outside 2..8 it counts as 1); the followers
// ignore it.
//
// - Dfs: the program's own depth-first search; a step is one call, and the cells it gives up
//   before the next call belong to that step.
// - Bfs: a step takes the oldest waiting cell (done) and adds its neighbours not yet seen
//   (waiting); taking the target paints the way back along the first-found predecessors.
// - AStar: as Bfs, but the open list is ordered by g + h (g the costs of the cells entered from
//   the start, h the Manhattan distance to the target), then by h, then by entry; a waiting cell
//   whose g improves is entered anew, a done cell never reopened. Every cost is at least 1, so
//   the way is the cheapest.
// - Dijkstra: the same, ordered by g, then by entry.
// - Greedy: ordered by h, then by entry; a cell enters the list once, its predecessor the cell
//   that found it.
// - Bidirectional: breadth-first from the start and from the target at once, the two queues
//   taking turns, the start's first. A step takes the front cell of its side's queue and adds
//   the neighbours its side has not seen; a neighbour the other side has seen joins the two
//   ways and ends the search. A side whose queue runs empty ends it unreached.
// Dfs, Bfs, Bidirectional and the followers pay no heed to costs; every search reports what its
// way costs.
// - RightHand, LeftHand: start facing down (right hand) or right (left hand); each move turns
//   to the hand's side when that cell is free, else goes straight, else turns the other way,
//   else back. The way is the walk with every loop erased as it closes. The walk ends on the
//   target, or where it would make a move it has made before: back on the start, that is where
//   it would set off as it first did.
// A board handed over (std::move) becomes the trace's initial board without a copy.
TTrace RunLabSearch(TBoard board, TLabAlgorithm algorithm, std::int32_t order);
// The same into a trace whose room is used again, for many runs one after another.
void RunLabSearch(const TBoard& board, TLabAlgorithm algorithm, std::int32_t order, TTrace& trace);

// One row of the comparison.
struct TComparisonRow {
    TLabAlgorithm algorithm;
    std::int32_t order; // 0 for the followers
    TSearchStats stats;
};

// The 50 runs: dfs, bfs, astar, dijkstra, greedy and bidirectional in the orders 1..8, then the
// right and the left hand.
std::vector<TComparisonRow> CompareSearches(const TBoard& board);

// One German line of what step 1..StepCount() did ("Schritt 17: Feld (3, 5) betreten, als
// Nächstes rechts."); step 0 tells where the search stands before it begins.
std::string DescribeStep(const TTrace& trace, std::int32_t step);

} // namespace gangflur
