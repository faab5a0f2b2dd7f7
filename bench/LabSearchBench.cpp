// The lab's searches on 501 x 501 boards, beside plain loops that only search (no trace): the
// limit a search that writes down every change can come near. Also the comparison's 50 runs,
// and how large a trace grows. Boards: 0 empty, 1 scattered walls, 2 empty under terrain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "LabBoards.h"
#include "core/LabSearch.h"

namespace gangflur {
namespace {

const TBoard& Board(std::int64_t which) {
    static const TBoard empty = bench::EmptyBoard();
    static const TBoard scattered = bench::ScatteredBoard();
    static const TBoard terrain = bench::TerrainBoard();
    return which == 0 ? empty : which == 1 ? scattered : terrain;
}

const char* BoardName(std::int64_t which) {
    return which == 0 ? "leer" : which == 1 ? "verstreut" : "Gelände";
}

std::size_t TraceBytes(const TTrace& trace) {
    return trace.changes.capacity() * sizeof(TCellChange) +
           trace.steps.capacity() * sizeof(TTraceStep) +
           trace.openKeys.capacity() * sizeof(std::uint32_t) +
           static_cast<std::size_t>(trace.initial.CellCount());
}

void BM_LabSearch(benchmark::State& state, TLabAlgorithm algorithm, std::int32_t order) {
    const TBoard& board = Board(state.range(0));
    state.SetLabel(BoardName(state.range(0)));
    // A trace made once, then made again in its own room: what a search costs, not what the
    // system charges for a fresh page.
    TTrace trace = RunLabSearch(board, algorithm, order);
    const std::size_t bytes = TraceBytes(trace);
    const std::int32_t steps = trace.StepCount();
    for (auto _ : state) {
        RunLabSearch(board, algorithm, order, trace);
        benchmark::DoNotOptimize(trace.stats);
    }
    state.counters["trace_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["steps"] = steps;
}
BENCHMARK_CAPTURE(BM_LabSearch, bfs, TLabAlgorithm::Bfs, 1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearch, astar, TLabAlgorithm::AStar, 1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearch, dijkstra, TLabAlgorithm::Dijkstra, 1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearch, greedy, TLabAlgorithm::Greedy, 1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearch, bidirectional, TLabAlgorithm::Bidirectional, 1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
// Order 2 snakes through every cell of the empty board: the longest depth-first trace.
BENCHMARK_CAPTURE(BM_LabSearch, dfs, TLabAlgorithm::Dfs, 2)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearch, right_hand, TLabAlgorithm::RightHand, 1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The same searches as the lab runs them: each into a fresh trace, given back at the end, as a
// change of algorithm or board makes one. Beside the trace used again above, the figure shows
// what fresh memory costs the lab.
void BM_LabSearchFresh(benchmark::State& state, TLabAlgorithm algorithm, std::int32_t order) {
    const TBoard& board = Board(state.range(0));
    state.SetLabel(BoardName(state.range(0)));
    for (auto _ : state) {
        const TTrace trace = RunLabSearch(board, algorithm, order);
        benchmark::DoNotOptimize(trace.stats);
    }
}
BENCHMARK_CAPTURE(BM_LabSearchFresh, bfs, TLabAlgorithm::Bfs, 1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearchFresh, astar, TLabAlgorithm::AStar, 1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearchFresh, dijkstra, TLabAlgorithm::Dijkstra, 1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LabSearchFresh, dfs, TLabAlgorithm::Dfs, 2)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A breadth-first search as it is written without a lab: a wall array, a seen array, a queue.
bool PlainBfs(const std::vector<std::uint8_t>& walls, std::int32_t rows, std::int32_t cols,
              std::vector<std::uint8_t>& seen, std::vector<std::int32_t>& queue) {
    std::fill(seen.begin(), seen.end(), 0);
    const std::int32_t target = rows * cols - 1;
    std::size_t head = 0;
    std::size_t tail = 0;
    queue[tail++] = 0;
    seen[0] = 1;
    while (head < tail) {
        const std::int32_t cell = queue[head++];
        if (cell == target) {
            return true;
        }
        const std::int32_t row = cell / cols;
        const std::int32_t col = cell % cols;
        const auto visit = [&](bool inside, std::int32_t next) {
            if (inside && !seen[next] && !walls[next]) {
                seen[next] = 1;
                queue[tail++] = next;
            }
        };
        visit(col + 1 < cols, cell + 1);
        visit(row + 1 < rows, cell + cols);
        visit(col > 0, cell - 1);
        visit(row > 0, cell - cols);
    }
    return false;
}

// A* and Dijkstra as they are written without a lab: a cost array (0 for a wall), g in an
// array, a binary heap of packed keys (f = g + h, h, the cell). Dijkstra is the search without
// h: its keys are (g, the cell).
template <bool WithH>
bool PlainHeapSearch(const std::vector<std::uint8_t>& costs, std::int32_t rows, std::int32_t cols,
                     std::vector<std::int32_t>& g, std::vector<std::uint8_t>& done,
                     std::vector<std::uint64_t>& heap) {
    std::fill(g.begin(), g.end(), -1);
    std::fill(done.begin(), done.end(), 0);
    heap.clear();
    const std::int32_t target = rows * cols - 1;
    const auto h = [&](std::int32_t cell) -> std::uint64_t {
        if constexpr (WithH) {
            return static_cast<std::uint64_t>(rows - 1 - cell / cols + cols - 1 - cell % cols);
        } else {
            return 0;
        }
    };
    const auto push = [&](std::int32_t cell, std::int32_t cost) {
        g[cell] = cost;
        heap.push_back((static_cast<std::uint64_t>(cost) + h(cell)) << 42 | h(cell) << 21 |
                       static_cast<std::uint64_t>(cell));
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    push(0, 0);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const auto cell = static_cast<std::int32_t>(heap.back() & 0x1FFFFF);
        heap.pop_back();
        if (done[cell]) {
            continue;
        }
        done[cell] = 1;
        if (cell == target) {
            return true;
        }
        const std::int32_t row = cell / cols;
        const std::int32_t col = cell % cols;
        const auto visit = [&](bool inside, std::int32_t next) {
            if (inside && costs[next] != 0 && !done[next] &&
                (g[next] < 0 || g[cell] + costs[next] < g[next])) {
                push(next, g[cell] + costs[next]);
            }
        };
        visit(col + 1 < cols, cell + 1);
        visit(row + 1 < rows, cell + cols);
        visit(col > 0, cell - 1);
        visit(row > 0, cell - cols);
    }
    return false;
}

std::vector<std::uint8_t> Walls(const TBoard& board) {
    std::vector<std::uint8_t> walls;
    for (const TCellState cell : board.Cells()) {
        walls.push_back(cell == cellWall ? 1 : 0);
    }
    return walls;
}

void BM_PlainBfs(benchmark::State& state) {
    const TBoard& board = Board(state.range(0));
    state.SetLabel(BoardName(state.range(0)));
    const std::vector<std::uint8_t> walls = Walls(board);
    std::vector<std::uint8_t> seen(walls.size());
    std::vector<std::int32_t> queue(walls.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainBfs(walls, board.MaxRow() + 1, board.Width(), seen, queue));
    }
}
BENCHMARK(BM_PlainBfs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What each cell costs to enter, 0 for a wall.
std::vector<std::uint8_t> Costs(const TBoard& board) {
    std::vector<std::uint8_t> costs;
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
            costs.push_back(
                board(row, col) == cellWall ? 0 : static_cast<std::uint8_t>(board.Cost(row, col)));
        }
    }
    return costs;
}

template <bool WithH> void BM_PlainHeapSearch(benchmark::State& state) {
    const TBoard& board = Board(state.range(0));
    state.SetLabel(BoardName(state.range(0)));
    const std::vector<std::uint8_t> costs = Costs(board);
    std::vector<std::int32_t> g(costs.size());
    std::vector<std::uint8_t> done(costs.size());
    std::vector<std::uint64_t> heap;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PlainHeapSearch<WithH>(costs, board.MaxRow() + 1, board.Width(), g, done, heap));
    }
}
void BM_PlainAStar(benchmark::State& state) {
    BM_PlainHeapSearch<true>(state);
}
BENCHMARK(BM_PlainAStar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
void BM_PlainDijkstra(benchmark::State& state) {
    BM_PlainHeapSearch<false>(state);
}
BENCHMARK(BM_PlainDijkstra)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// "Vergleich": all 50 runs on each board.
void BM_CompareSearches(benchmark::State& state) {
    const TBoard& board = Board(state.range(0));
    state.SetLabel(BoardName(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CompareSearches(board));
    }
}
BENCHMARK(BM_CompareSearches)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
