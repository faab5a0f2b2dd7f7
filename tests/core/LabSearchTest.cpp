// The lab's searches against small independent versions, against the program's own search, and
// on the examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "core/Board.h"
#include "core/Directions.h"
#include "core/Generation.h"
#include "core/LabSearch.h"
#include "core/Search.h"
#include "core/State.h"
#include "support/Example20x30.h"
#include "support/NullHost.h"
#include "support/RandomBoard.h"

namespace gangflur {
namespace {

// A change as the references write it: step, row, column, new state.
using TPaint = std::tuple<std::int32_t, std::int32_t, std::int32_t, int>;

std::vector<TPaint> Paints(const TTrace& trace) {
    std::vector<TPaint> paints;
    // A change's step: the last step whose first change is at or before it (0 before step 1).
    std::int32_t step = 0;
    for (std::size_t i = 0; i < trace.changes.size(); ++i) {
        while (step < trace.StepCount() &&
               static_cast<std::size_t>(
                   trace.steps[static_cast<std::size_t>(step)].FirstChange()) <= i) {
            ++step;
        }
        const TCellChange& change = trace.changes[i];
        paints.emplace_back(step, change.Row(), change.Col(), int{change.State()});
    }
    return paints;
}

// The neighbour orders written out as (row, column) steps, independently of the program's table.
const std::map<char, std::pair<int, int>> Step{
    {'r', {0, 1}}, {'u', {1, 0}}, {'l', {0, -1}}, {'o', {-1, 0}}};

// Orders count from 1 and i from 0. Order 1 is "rulo", so i = 0 gives (0, 1), one column to the
// right, and i = 1 gives (1, 0), one row down.
std::pair<int, int> OrderStep(int order, int i) {
    const std::string orders[8] = {"rulo", "rolu", "luro", "loru", "urol", "ulor", "orul", "olur"};
    return Step.at(orders[order - 1][static_cast<std::size_t>(i)]);
}

// The references leave the cost of the way unset; the comparing test fills it in from the paints.
struct TReference {
    std::vector<TPaint> paints;
    TSearchStats stats;
};

// Depth first, recursive, as the search is described: one call per step.
struct TReferenceDfs {
    // A copy of its own, because the search writes its marks into it.
    TBoard board;
    int order;
    TReference out;
    int step = 0;
    // Cells on the current way: raised when a cell is entered and lowered when it is given up.
    // Calls that hit a wall or the edge leave it alone.
    int depth = 0;

    bool Call(int row, int col) {
        ++out.stats.steps;
        step = out.stats.steps;
        // Comes before the checks of limits and state, so a target that is a wall is reached as
        // well.
        if (row == board.MaxRow() && col == board.MaxCol()) {
            out.paints.emplace_back(step, row, col, 2);
            ++out.stats.cellsEntered;
            // The target was not added to depth, hence the + 1. On a board of one cell the way
            // length is 0 + 1 = 1.
            out.stats.largestList = std::max(out.stats.largestList, depth + 1);
            out.stats.wayLength = depth + 1;
            return true;
        }
        // Contains has to come first, since reading a cell outside the board throws ERangeError.
        if (!board.Contains(row, col) || board(row, col) != cellOpen) {
            out.stats.largestList = std::max(out.stats.largestList, depth);
            return false;
        }
        // The mark turns away later calls on this cell, so the recursion cannot run in circles.
        board(row, col) = cellVisited;
        out.paints.emplace_back(step, row, col, 2);
        ++out.stats.cellsEntered;
        ++depth;
        out.stats.largestList = std::max(out.stats.largestList, depth);
        for (int i = 0; i < 4; ++i) {
            const auto [dr, dc] = OrderStep(order, i);
            if (Call(row + dr, col + dc)) {
                // Returns without touching the marks or depth: the cells still marked as visited
                // are the way found.
                return true;
            }
        }
        // Given up: it belongs to the step of the last call made.
        board(row, col) = cellDeadEnd;
        out.paints.emplace_back(step, row, col, 3);
        --depth;
        return false;
    }
};

TReference ReferenceDfs(const TBoard& board, int order) {
    TReferenceDfs dfs{board, order, {}};
    dfs.out.stats.reached = dfs.Call(0, 0);
    return dfs.out;
}

// The list searches with a plain list scanned for its smallest entry: breadth first in the order
// of entry, A* by (g + h, h, entry), Dijkstra by (g, entry), the greedy search by (h, entry).
enum class TListOrder { Fifo, AStar, Dijkstra, Greedy };

TReference ReferenceList(const TBoard& board, int order, TListOrder kind) {
    TReference out;
    const int target = board.MaxRow() * 1000 + board.MaxCol();
    auto h = [&](int cell) { return board.MaxRow() - cell / 1000 + board.MaxCol() - cell % 1000; };
    std::map<int, int> state; // cell -> 4 waiting, 3 done, 2 way
    std::map<int, int> g, from;
    struct TEntry {
        int cell, g, entry;
    };
    std::vector<TEntry> list;
    if (board(0, 0) == cellWall && target != 0) {
        return out;
    }
    int entries = 0;
    list.push_back({0, 0, entries++});
    out.stats.largestList = 1;
    state[0] = 4;
    g[0] = 0;
    out.paints.emplace_back(0, 0, 0, 4);
    while (!list.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < list.size() && kind != TListOrder::Fifo; ++i) {
            auto key = [&](const TEntry& e) {
                return kind == TListOrder::AStar ? std::tuple(e.g + h(e.cell), h(e.cell), e.entry)
                       : kind == TListOrder::Dijkstra ? std::tuple(e.g, 0, e.entry)
                                                      : std::tuple(h(e.cell), 0, e.entry);
            };
            if (key(list[i]) < key(list[best])) {
                best = i;
            }
        }
        const TEntry taken = list[best];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
        const int step = ++out.stats.steps;
        ++out.stats.cellsEntered;
        state[taken.cell] = 3;
        out.paints.emplace_back(step, taken.cell / 1000, taken.cell % 1000, 3);
        if (taken.cell == target) {
            for (int at = target;; at = from[at]) {
                out.paints.emplace_back(step, at / 1000, at % 1000, 2);
                ++out.stats.wayLength;
                if (at == 0) {
                    break;
                }
            }
            out.stats.reached = true;
            out.stats.largestList = std::max(out.stats.largestList, static_cast<int>(list.size()));
            return out;
        }
        for (int i = 0; i < 4; ++i) {
            const auto [dr, dc] = OrderStep(order, i);
            const int row = taken.cell / 1000 + dr;
            const int col = taken.cell % 1000 + dc;
            const int cell = row * 1000 + col;
            if (!board.Contains(row, col) || (board(row, col) == cellWall && cell != target)) {
                continue;
            }
            // Breadth first counts cells; the others pay for each cell they enter.
            const int cost = kind == TListOrder::Fifo ? 1 : board.Cost(row, col);
            const bool seen = state.contains(cell);
            const bool better =
                seen && state[cell] == 4 && kind != TListOrder::Greedy && taken.g + cost < g[cell];
            if (seen && !better) {
                continue;
            }
            if (better) {
                std::erase_if(list, [&](const TEntry& e) { return e.cell == cell; });
            }
            g[cell] = taken.g + cost;
            from[cell] = taken.cell;
            state[cell] = 4;
            list.push_back({cell, taken.g + cost, entries++});
            out.paints.emplace_back(step, row, col, 4);
        }
        out.stats.largestList = std::max(out.stats.largestList, static_cast<int>(list.size()));
    }
    return out;
}

// A wall follower, turning by rotating its heading as a (row, column) step.
TReference ReferenceFollower(const TBoard& board, bool rightHand) {
    TReference out;
    auto isTarget = [&](int r, int c) { return r == board.MaxRow() && c == board.MaxCol(); };
    auto free = [&](int r, int c) {
        return board.Contains(r, c) && (board(r, c) != cellWall || isTarget(r, c));
    };
    if (!free(0, 0)) {
        return out;
    }
    std::vector<std::pair<int, int>> way{{0, 0}};
    std::set<std::pair<int, int>> everOn{{0, 0}};
    out.paints.emplace_back(0, 0, 0, 2);
    out.stats.cellsEntered = 1;
    out.stats.largestList = 1;
    if (isTarget(0, 0)) {
        out.stats.reached = true;
        out.stats.wayLength = 1;
        return out;
    }
    auto right = [](std::pair<int, int> d) { return std::pair(d.second, -d.first); };
    auto left = [](std::pair<int, int> d) { return std::pair(-d.second, d.first); };
    auto back = [](std::pair<int, int> d) { return std::pair(-d.first, -d.second); };
    std::pair<int, int> heading = rightHand ? std::pair(1, 0) : std::pair(0, 1);
    std::set<std::tuple<int, int, int, int>> made;
    int r = 0;
    int c = 0;
    for (;;) {
        const auto hand = rightHand ? right(heading) : left(heading);
        const auto other = rightHand ? left(heading) : right(heading);
        std::optional<std::pair<int, int>> move;
        for (const auto& d : {hand, heading, other, back(heading)}) {
            if (free(r + d.first, c + d.second)) {
                move = d;
                break;
            }
        }
        if (!move ||
            !made.emplace(r + move->first, c + move->second, move->first, move->second).second) {
            // Without the target, what is left of the way is given up with the last move.
            for (const auto& [row, col] : way) {
                out.paints.emplace_back(out.stats.steps, row, col, 3);
            }
            return out;
        }
        r += move->first;
        c += move->second;
        heading = *move;
        const int step = ++out.stats.steps;
        const auto here = std::find(way.begin(), way.end(), std::pair(r, c));
        if (here != way.end()) {
            while (way.back() != std::pair(r, c)) {
                out.paints.emplace_back(step, way.back().first, way.back().second, 3);
                way.pop_back();
            }
        } else {
            way.emplace_back(r, c);
            out.stats.cellsEntered += everOn.emplace(r, c).second ? 1 : 0;
            out.paints.emplace_back(step, r, c, 2);
        }
        out.stats.largestList = std::max(out.stats.largestList, static_cast<int>(way.size()));
        if (isTarget(r, c)) {
            out.stats.reached = true;
            out.stats.wayLength = static_cast<int>(way.size());
            return out;
        }
    }
}

// Breadth first from both ends with a queue and a map for each side.
TReference ReferenceBidirectional(const TBoard& board, int order) {
    TReference out;
    const int target = board.MaxRow() * 1000 + board.MaxCol();
    if (board(0, 0) == cellWall && target != 0) {
        return out;
    }
    const auto paint = [&](int step, int cell, int state) {
        out.paints.emplace_back(step, cell / 1000, cell % 1000, state);
    };
    paint(0, 0, 4);
    if (target == 0) {
        paint(1, 0, 3);
        paint(1, 0, 2);
        out.stats = {true, 1, 1, 1, 1};
        return out;
    }
    paint(0, target, 4);
    out.stats.largestList = 2;
    std::map<int, int> side{{0, 0}, {target, 1}};
    std::map<int, int> from;
    std::deque<int> queues[2] = {{0}, {target}};
    for (int turn = 0; !queues[turn].empty(); turn = 1 - turn) {
        const int cell = queues[turn].front();
        queues[turn].pop_front();
        const int step = ++out.stats.steps;
        ++out.stats.cellsEntered;
        paint(step, cell, 3);
        for (int i = 0; i < 4; ++i) {
            const auto [dr, dc] = OrderStep(order, i);
            const int row = cell / 1000 + dr;
            const int col = cell % 1000 + dc;
            const int next = row * 1000 + col;
            if (!board.Contains(row, col)) {
                continue;
            }
            if (side.contains(next) && side[next] != turn) {
                // The ways meet: back from here to the start, and to the target.
                for (const auto& [at, root] : {std::pair(turn == 0 ? cell : next, 0),
                                               std::pair(turn == 0 ? next : cell, target)}) {
                    for (int back = at;; back = from[back]) {
                        paint(step, back, 2);
                        ++out.stats.wayLength;
                        if (back == root) {
                            break;
                        }
                    }
                }
                out.stats.reached = true;
                out.stats.largestList = std::max(
                    out.stats.largestList, static_cast<int>(queues[0].size() + queues[1].size()));
                return out;
            }
            if (side.contains(next) || board(row, col) == cellWall) {
                continue;
            }
            side[next] = turn;
            from[next] = cell;
            queues[turn].push_back(next);
            paint(step, next, 4);
        }
        out.stats.largestList =
            std::max(out.stats.largestList, static_cast<int>(queues[0].size() + queues[1].size()));
    }
    return out;
}

// The way's cost as the end of the paints shows it: the cells left on the way, but the start.
int WayCostOf(const TBoard& board, const std::vector<TPaint>& paints) {
    std::map<std::pair<int, int>, int> last;
    for (const auto& [step, row, col, state] : paints) {
        // Later paints overwrite earlier ones, so a cell that was on the way and then given up
        // does not count.
        last[{row, col}] = state;
    }
    int cost = 0;
    for (const auto& [cell, state] : last) {
        // A cost is paid on entering a cell, and the start is not entered from anywhere: a start
        // followed by cells of cost 3 and 5 gives 8.
        if (state == cellVisited && cell != std::pair(0, 0)) {
            cost += board.Cost(cell.first, cell.second);
        }
    }
    return cost;
}

TReference Reference(const TBoard& board, TLabAlgorithm algorithm, int order) {
    switch (algorithm) {
    case TLabAlgorithm::Dfs:
        return ReferenceDfs(board, order);
    case TLabAlgorithm::Bfs:
        return ReferenceList(board, order, TListOrder::Fifo);
    case TLabAlgorithm::AStar:
        return ReferenceList(board, order, TListOrder::AStar);
    case TLabAlgorithm::Dijkstra:
        return ReferenceList(board, order, TListOrder::Dijkstra);
    case TLabAlgorithm::Greedy:
        return ReferenceList(board, order, TListOrder::Greedy);
    case TLabAlgorithm::Bidirectional:
        return ReferenceBidirectional(board, order);
    case TLabAlgorithm::RightHand:
        // The followers turn by their heading, so the order of the neighbours has no effect on
        // them.
        return ReferenceFollower(board, true);
    case TLabAlgorithm::LeftHand:
        return ReferenceFollower(board, false);
    }
    return {};
}

// On boards without costs and with random costs of 1 to 9: A* without costs is the A* the lab
// had before costs came.
TEST(LabSearch, everyAlgorithmInEveryOrderMatchesItsReferenceStepByStep) {
    // The fixed seed makes the boards the same in each run, so the board number in a failure
    // message can be found again.
    std::mt19937 random(20261217);
    int boards = 0;
    // Runs over 7 * 8 sizes, 4 wall percentages and 4 copies, 896 boards, starting with the single
    // cell and the single row or column, where the edge cases lie.
    for (int maxRow = 0; maxRow <= 6; ++maxRow) {
        for (int maxCol = 0; maxCol <= 7; ++maxCol) {
            for (const int percent : {0, 20, 35, 50}) {
                for (int copy = 0; copy < 4; ++copy) {
                    TBoard board = testing::RandomBoard(random, maxRow, maxCol, percent);
                    // Half of the copies keep the board without added costs, the other half get
                    // random ones.
                    if (copy >= 2) {
                        testing::AddRandomCosts(random, board);
                    }
                    ++boards;
                    for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
                        // The followers have no order and run once; the other six algorithms run
                        // in all eight orders.
                        for (int order = 1; order <= (HasOrder(algorithm) ? 8 : 1); ++order) {
                            const TTrace trace = RunLabSearch(board, algorithm, order);
                            TReference expected = Reference(board, algorithm, order);
                            // Without a way the cost stays at its initial value, because the
                            // paints may still show marks that belong to no finished way.
                            if (expected.stats.reached) {
                                expected.stats.wayCost = WayCostOf(board, expected.paints);
                            }
                            ASSERT_EQ(Paints(trace), expected.paints)
                                << AlgorithmId(algorithm) << " " << order << " on board " << boards;
                            ASSERT_EQ(trace.stats, expected.stats)
                                << AlgorithmId(algorithm) << " " << order << " on board " << boards;
                        }
                    }
                }
            }
        }
    }
}

// The depth-first trace paints what the program's own search paints, at the call it paints.
class TPaintLogHost : public testing::TNullHost {
public:
    std::vector<TPaint> paints;
    void DrawCell(std::int32_t row, std::int32_t col, std::int32_t, TCellState state) override {
        // Reads the global step count at the moment of painting, which ties the paint to the call
        // that made it.
        paints.emplace_back(StepCount, row, col, int{state});
    }
};

TEST(LabSearch, depthFirstPaintsWhatTheProgramsSearchPaintsOnTheExamples) {
    for (const bool seeded : {false, true}) {
        ResetState();
        if (seeded) {
            testing::TNullHost host;
            SeededExampleCommand(host, TSeededExample::Example40x60);
        } else {
            MaxRow = 20;
            MaxCol = 30;
            for (int row = 0; row <= 20; ++row) {
                for (int col = 0; col <= 30; ++col) {
                    Grid(row, col) =
                        testing::Example20x30Rows[row][col] == '1' ? cellWall : cellOpen;
                }
            }
        }
        const TBoard board = TBoard::FromGrid();
        for (int order = 1; order <= 8; ++order) {
            // The search before this one left its marks on the grid, so each order starts again
            // from the saved board.
            board.ApplyToGrid();
            // The count goes into each recorded paint, so it has to start at 0 for each order to
            // match the steps of the trace.
            StepCount = 0;
            SearchOrder = order;
            Delay = -1;
            TPaintLogHost host;
            const bool reached = SearchFrom(host, 0, 0, true);
            const TTrace trace = RunLabSearch(board, TLabAlgorithm::Dfs, order);
            EXPECT_EQ(Paints(trace), host.paints) << (seeded ? "40*60 " : "20*30 ") << order;
            EXPECT_EQ(trace.stats.reached, reached);
            EXPECT_EQ(trace.stats.steps, StepCount);
        }
    }
}

TEST(LabSearch, statisticsOnTheExample40x60) {
    testing::TNullHost host;
    SeededExampleCommand(host, TSeededExample::Example40x60);
    const TBoard board = TBoard::FromGrid();
    const TSearchStats dfs = RunLabSearch(board, TLabAlgorithm::Dfs, 1).stats;
    EXPECT_TRUE(dfs.reached);
    // Steps are calls, including those that end at a wall, a mark or the edge, so they far
    // outnumber the 139 cells of the way.
    EXPECT_EQ(dfs.steps, 4487);
    EXPECT_EQ(dfs.wayLength, 139);
    const TSearchStats bfs = RunLabSearch(board, TLabAlgorithm::Bfs, 1).stats;
    EXPECT_TRUE(bfs.reached);
    // From (0, 0) to (40, 60) a way has at least 40 + 60 + 1 = 101 cells. Leaving the direct line
    // costs two more cells at a time, so 103 is a single detour.
    EXPECT_EQ(bfs.wayLength, 103);
    // A* finds a shortest way too, in every order, and takes no more cells than breadth first.
    for (int order = 1; order <= 8; ++order) {
        const TSearchStats aStar = RunLabSearch(board, TLabAlgorithm::AStar, order).stats;
        EXPECT_EQ(aStar.wayLength, 103) << order;
        EXPECT_LE(aStar.cellsEntered, bfs.cellsEntered) << order;
    }
}

TEST(LabSearch, marksOfEarlierSearchesAreClearedFirst) {
    TBoard board(2, 2);
    board(0, 1) = cellVisited;
    board(1, 1) = cellDeadEnd;
    board(2, 0) = cellWall;
    TBoard clean(2, 2);
    clean(2, 0) = cellWall;
    for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
        const TTrace trace = RunLabSearch(board, algorithm, 1);
        // The trace must start from the cleaned board; the wall at (2, 0) is the one thing that
        // stays.
        EXPECT_EQ(trace.initial, clean) << AlgorithmId(algorithm);
        EXPECT_EQ(trace.stats, RunLabSearch(clean, algorithm, 1).stats) << AlgorithmId(algorithm);
    }
}

// The start and the target as walls: the start ends the search at once, the target is reached.
TEST(LabSearch, wallsOnTheStartAndTheTarget) {
    struct TCase {
        const char* name;
        int maxRow, maxCol;
        bool startWall, targetWall;
        bool reached;
        int steps[8]; // in the order of AllLabAlgorithms
    };
    const TCase cases[] = {
        {.name = "start wall",
         .maxRow = 2,
         .maxCol = 2,
         .startWall = true,
         .targetWall = false,
         .reached = false,
         .steps = {1, 0, 0, 0, 0, 0, 0, 0}},
        {.name = "target wall",
         .maxRow = 0,
         .maxCol = 2,
         .startWall = false,
         .targetWall = true,
         .reached = true,
         // From both ends the start's side finds (0, 1), which the target's then meets.
         .steps = {3, 3, 3, 3, 3, 2, 2, 2}},
        {.name = "one cell, a wall",
         .maxRow = 0,
         .maxCol = 0,
         .startWall = true,
         .targetWall = true,
         .reached = true,
         .steps = {1, 1, 1, 1, 1, 1, 0, 0}},
    };
    for (const TCase& c : cases) {
        TBoard board(c.maxRow, c.maxCol);
        board(0, 0) = c.startWall ? cellWall : cellOpen;
        if (c.targetWall) {
            board(c.maxRow, c.maxCol) = cellWall;
        }
        for (std::size_t i = 0; i < std::size(AllLabAlgorithms); ++i) {
            const TTrace trace = RunLabSearch(board, AllLabAlgorithms[i], 1);
            EXPECT_EQ(trace.stats.reached, c.reached)
                << c.name << " " << AlgorithmId(AllLabAlgorithms[i]);
            EXPECT_EQ(trace.stats.steps, c.steps[i])
                << c.name << " " << AlgorithmId(AllLabAlgorithms[i]);
            EXPECT_EQ(trace.stats.wayLength, c.reached ? c.maxCol + 1 : 0) << c.name;
            // Each change names the state it replaced, which a player going back restores: a
            // target that is a wall was one before it was entered.
            TBoard replayed = trace.initial;
            for (const TCellChange& change : trace.changes) {
                EXPECT_EQ(change.Before(), replayed(change.Row(), change.Col()))
                    << c.name << " " << AlgorithmId(AllLabAlgorithms[i]) << " at " << change.Row()
                    << "," << change.Col();
                replayed(change.Row(), change.Col()) = change.State();
            }
        }
    }
}

// On an open board the right hand goes down the left edge and along the bottom; the left hand
// along the top and down the right edge.
TEST(LabSearch, theFollowersKeepTheirHandOnTheirEdge) {
    const TBoard board(3, 4);
    const TTrace right = RunLabSearch(board, TLabAlgorithm::RightHand, 1);
    const TTrace left = RunLabSearch(board, TLabAlgorithm::LeftHand, 1);
    const TBoard rightEnd = BoardAfterStep(right, right.StepCount());
    const TBoard leftEnd = BoardAfterStep(left, left.StepCount());
    // The text holds the cell size, MaxRow and MaxCol, then one line of digits for each row, where
    // 2 marks the way.
    EXPECT_EQ(StateText(rightEnd, 16), "16\r\n3\r\n4\r\n20000\r\n20000\r\n20000\r\n22222\r\n");
    EXPECT_EQ(StateText(leftEnd, 16), "16\r\n3\r\n4\r\n22222\r\n00002\r\n00002\r\n00002\r\n");
    // Three moves down, four to the right and the start itself: 3 + 4 + 1 = 8 cells.
    EXPECT_EQ(right.stats.wayLength, 8);
}

// A dead end closed as a loop: the follower walks in and back, and what it walked in turns done.
TEST(LabSearch, aFollowerGivesUpADeadEndAsItWalksBack) {
    // 0 0 0 1
    // 1 1 0 1
    // 0 0 0 0
    TBoard board(2, 3);
    for (const auto& [r, c] :
         {std::pair(0, 3), std::pair(1, 0), std::pair(1, 1), std::pair(1, 3)}) {
        board(r, c) = cellWall;
    }
    // The left hand keeps to the right-hand walls' side below (0, 2) and turns to the target at
    // (2, 2), so it does not see the dead end at the bottom left.
    const TTrace trace = RunLabSearch(board, TLabAlgorithm::LeftHand, 1);
    EXPECT_TRUE(trace.stats.reached);
    EXPECT_EQ(StateText(BoardAfterStep(trace, trace.StepCount()), 1),
              "1\r\n2\r\n3\r\n2221\r\n1121\r\n0022\r\n");
    // The right hand turns off at (2, 2) to (2, 1) and (2, 0) and has to walk back. On the way
    // back (2, 0) and then (2, 1) are given up, which gives the two 3s in the last row.
    const TTrace rightHand = RunLabSearch(board, TLabAlgorithm::RightHand, 1);
    EXPECT_EQ(StateText(BoardAfterStep(rightHand, rightHand.StepCount()), 1),
              "1\r\n2\r\n3\r\n2221\r\n1121\r\n3322\r\n");
}

TEST(LabSearch, aWalledInStartReturnsWithoutTheTarget) {
    // The start's room of two cells is closed; the followers walk it and stop where they began.
    // From both ends the target's side takes the two cells of its own room meanwhile.
    TBoard board(2, 2);
    board(0, 2) = cellWall;
    board(1, 0) = cellWall;
    board(1, 1) = cellWall;
    board(1, 2) = cellWall;
    for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
        const TTrace trace = RunLabSearch(board, algorithm, 1);
        EXPECT_FALSE(trace.stats.reached) << AlgorithmId(algorithm);
        // From both ends the cells are taken in the order (0, 0), (2, 2), (0, 1), (2, 1). Then the
        // start's queue is empty and the search stops with (2, 0) still waiting.
        EXPECT_EQ(trace.stats.cellsEntered, algorithm == TLabAlgorithm::Bidirectional ? 4 : 2)
            << AlgorithmId(algorithm);
        EXPECT_EQ(trace.stats.wayLength, 0);
        EXPECT_NE(DescribeStep(trace, trace.StepCount()).find("Ziel nicht erreicht."),
                  std::string::npos)
            << DescribeStep(trace, trace.StepCount());
    }
}

TEST(LabSearch, stepsToldInGerman) {
    TBoard board(1, 2);
    board(1, 0) = cellWall;
    // 0 0 0
    // 1 0 0
    const TTrace dfs = RunLabSearch(board, TLabAlgorithm::Dfs, 1);
    const TTrace bfs = RunLabSearch(board, TLabAlgorithm::Bfs, 1);
    const TTrace aStar = RunLabSearch(board, TLabAlgorithm::AStar, 1);
    const TTrace right = RunLabSearch(board, TLabAlgorithm::RightHand, 1);
    struct TCase {
        // A reference, so the traces above have to outlive the table.
        const TTrace& trace;
        int step;
        std::string text;
    };
    const TCase cases[] = {
        {dfs, 0, "Bereit: der Start ist (0, 0), das Ziel (1, 2)."},
        {dfs, 1, "Schritt 1: Feld (0, 0) betreten, als Nächstes rechts."},
        {dfs, 4, "Schritt 4: Feld (0, 3) liegt außerhalb des Bretts, als Nächstes unten."},
        {dfs, 5, "Schritt 5: Ziel (1, 2) erreicht, der Weg hat 4 Felder."},
        {bfs, 1, "Schritt 1: Feld (0, 0) aus der Schlange genommen, 1 Nachbar neu dazu."},
        {bfs, 2, "Schritt 2: Feld (0, 1) aus der Schlange genommen, 2 Nachbarn neu dazu."},
        {aStar, 1, "Schritt 1: Feld (0, 0) aus der offenen Liste genommen, 1 Nachbar neu dazu."},
        {right, 1, "Schritt 1: nach rechts auf Feld (0, 1)."},
        {right, 2, "Schritt 2: nach unten auf Feld (1, 1)."},
        {right, 3, "Schritt 3: nach rechts aufs Ziel (1, 2), der Weg hat 4 Felder."},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DescribeStep(c.trace, c.step), c.text);
    }
    TBoard walled(1, 1);
    walled(0, 0) = cellWall;
    EXPECT_EQ(DescribeStep(RunLabSearch(walled, TLabAlgorithm::Bfs, 1), 0),
              "Der Start (0, 0) ist eine Wand: die Suche endet, bevor sie beginnt.");
    // An open start walled in: the followers cannot make a single move.
    TBoard closed(1, 1);
    closed(0, 1) = cellWall;
    closed(1, 0) = cellWall;
    const TTrace stuck = RunLabSearch(closed, TLabAlgorithm::RightHand, 1);
    // Step 0 can be described even though the trace has no steps at all.
    EXPECT_EQ(stuck.StepCount(), 0);
    EXPECT_EQ(DescribeStep(stuck, 0),
              "Um den Start (0, 0) ist ringsum Wand oder Rand: kein Zug möglich, Ziel nicht "
              "erreicht.");
}

// Where the target is not reached, no cell is left on a way; and the largest list holds at least
// what waits before the first step, however the search goes on: a walled-in start, a row cut by
// a wall, one cell.
TEST(LabSearch, noWayWithoutTheTargetAndTheListCountsFromItsStart) {
    TBoard boxed(1, 1);
    boxed(0, 1) = cellWall;
    boxed(1, 0) = cellWall;
    TBoard cut(0, 9);
    cut(0, 3) = cellWall;
    for (const TBoard& board : {boxed, cut, TBoard(0, 0)}) {
        for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
            const TTrace trace = RunLabSearch(board, algorithm, 1);
            const std::string what = std::string(AlgorithmId(algorithm)) + " on " +
                                     std::to_string(board.MaxRow() + 1) + " x " +
                                     std::to_string(board.MaxCol() + 1);
            const TBoard end = BoardAfterStep(trace, trace.StepCount());
            const TBoard start = BoardAfterStep(trace, 0);
            const auto count = [](const TBoard& shown, TCellState state) {
                const auto cells = shown.Cells();
                return static_cast<std::int32_t>(std::count(cells.begin(), cells.end(), state));
            };
            if (!trace.stats.reached) {
                EXPECT_EQ(count(end, cellVisited), 0) << what;
            }
            EXPECT_GE(trace.stats.largestList, trace.list == TListKind::Way
                                                   ? count(start, cellVisited)
                                                   : count(start, cellWaiting))
                << what;
            EXPECT_GE(trace.stats.largestList, 1) << what;
        }
    }
}

TEST(LabSearch, theComparisonHasTheFiftyRunsInTheirOrder) {
    const TBoard board(4, 4);
    const std::vector<TComparisonRow> rows = CompareSearches(board);
    // Six algorithms in eight orders and two followers make 6 * 8 + 2 = 50. An ordered algorithm
    // starts at a multiple of 8, with order 1: row 23 is 16 + 7, the third algorithm in order 8.
    ASSERT_EQ(rows.size(), 50U);
    EXPECT_EQ(rows[0].algorithm, TLabAlgorithm::Dfs);
    EXPECT_EQ(rows[8].algorithm, TLabAlgorithm::Bfs);
    EXPECT_EQ(rows[23].algorithm, TLabAlgorithm::AStar);
    EXPECT_EQ(rows[23].order, 8);
    EXPECT_EQ(rows[24].algorithm, TLabAlgorithm::Dijkstra);
    EXPECT_EQ(rows[32].algorithm, TLabAlgorithm::Greedy);
    EXPECT_EQ(rows[40].algorithm, TLabAlgorithm::Bidirectional);
    EXPECT_EQ(rows[47].order, 8);
    EXPECT_EQ(rows[48].algorithm, TLabAlgorithm::RightHand);
    EXPECT_EQ(rows[49].algorithm, TLabAlgorithm::LeftHand);
    // A follower's row carries order 0, which the search below has to accept for it.
    EXPECT_EQ(rows[49].order, 0);
    for (const TComparisonRow& row : rows) {
        EXPECT_EQ(row.stats, RunLabSearch(board, row.algorithm, row.order).stats);
    }
}

TEST(LabSearch, algorithmIdsReadBack) {
    for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
        EXPECT_EQ(AlgorithmFromId(AlgorithmId(algorithm)), algorithm);
    }
    // The ids are matched by case, and unknown or empty text gives no algorithm.
    EXPECT_EQ(AlgorithmFromId("DFS"), std::nullopt);
    EXPECT_EQ(AlgorithmFromId(""), std::nullopt);
}

// A step's fields share one word: each comes back as it went in, at the edges of its range,
// and setting the event or the direction leaves the others as they were.
TEST(TraceStep, eachFieldComesBackAndSettersTouchOnlyTheirOwn) {
    struct TCase {
        std::int32_t firstChange;
        std::int32_t row;
        std::int32_t col;
        TStepEvent event;
        std::uint8_t direction;
    };
    const TCase cases[] = {
        {0, -1, -1, TStepEvent::Entered, NoDirection},
        {2147483647, 501, 501, TStepEvent::Walled, dirUp},
        {1, 0, 501, TStepEvent::Outside, dirRight},
        {1500000, 501, -1, TStepEvent::Target, dirLeft},
    };
    for (const TCase& c : cases) {
        TTraceStep step = TTraceStep::Make(c.firstChange, c.row, c.col, c.event, c.direction);
        const auto expect = [&](TStepEvent event, std::uint8_t direction) {
            EXPECT_EQ(step.FirstChange(), c.firstChange);
            EXPECT_EQ(step.Row(), c.row);
            EXPECT_EQ(step.Col(), c.col);
            EXPECT_EQ(step.Event(), event);
            EXPECT_EQ(step.Direction(), direction);
        };
        expect(c.event, c.direction);
        step.SetEvent(TStepEvent::Returned);
        expect(TStepEvent::Returned, c.direction);
        step.SetDirection(dirDown);
        expect(TStepEvent::Returned, dirDown);
        step.SetDirection(NoDirection);
        step.SetEvent(c.event);
        expect(c.event, NoDirection);
    }
}

TEST(Board, accessIsCheckedAndTheMainBoardGoesBothWays) {
    // The arguments are the highest indexes, so 500 is the limit and 0 the smallest board, a
    // single cell.
    EXPECT_THROW(TBoard(501, 0), ERangeError);
    EXPECT_THROW(TBoard(0, -1), ERangeError);
    TBoard board(2, 3);
    // Rows run from 0 to 2 and columns from 0 to 3, so these are the first indexes beyond the
    // board on each side.
    EXPECT_THROW(board(3, 0), ERangeError);
    EXPECT_THROW(board(0, 4), ERangeError);
    EXPECT_THROW(board(-1, 0), ERangeError);
    board(1, 2) = cellWall;
    board(2, 3) = cellVisited;
    ResetState();
    // A leftover wall that the board does not have; applying the board has to open it again.
    Grid(0, 0) = cellWall;
    board.ApplyToGrid();
    EXPECT_EQ(MaxRow, 2);
    EXPECT_EQ(MaxCol, 3);
    EXPECT_EQ(Grid(1, 2), cellWall);
    // A mark goes over as an open cell, as a loaded maze has only walls.
    EXPECT_EQ(Grid(2, 3), cellOpen);
    EXPECT_EQ(Grid(0, 0), cellOpen);
    Grid(2, 3) = cellDeadEnd;
    TBoard back = TBoard::FromGrid();
    // Reading the grid keeps marks, while writing a board to it drops them.
    EXPECT_EQ(back(2, 3), cellDeadEnd);
    back.ClearMarks();
    // Writing to the grid left this board's own mark in place, so it is opened here to match the
    // cleared copy.
    board(2, 3) = cellOpen;
    EXPECT_EQ(back, board);
}

} // namespace
} // namespace gangflur
