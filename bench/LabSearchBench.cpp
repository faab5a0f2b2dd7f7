// The lab's searches on 501 x 501 boards, beside plain loops that only search (no trace): the
// limit a search that writes down every change can come near. Also the comparison's 50 runs,
// and how large a trace grows. Boards: 0 empty, 1 scattered walls, 2 empty under terrain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "LabBoards.h"
#include "core/Directions.h"
#include "core/LabSearch.h"

namespace gangflur {
namespace {

const TBoard& Board(std::int64_t which) {
    static const TBoard empty = bench::EmptyBoard();
    static const TBoard scattered = bench::ScatteredBoard();
    static const TBoard terrain = bench::TerrainBoard();
    static const TBoard maze = bench::MazeBoard();
    return which == 0 ? empty : which == 1 ? scattered : which == 2 ? terrain : maze;
}

const char* BoardName(std::int64_t which) {
    return which == 0 ? "leer" : which == 1 ? "verstreut" : which == 2 ? "Gelände" : "Irrgarten";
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
    ->Arg(3)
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
    ->Arg(3)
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

// The plain loops the lab is held against: searches as they are written without a lab, at the
// limit of what a search can be. The board is framed by blocked cells and laid out 512 cells to
// the row, one byte a cell: a neighbour is one addition away, no test of the edges, and a row or
// a column is a shift or a mask, never a division. A cell's byte is its cost to enter, 0 where
// it is blocked (a wall, the frame, or a cell the search is done with in its own copy).
constexpr std::int32_t Stride = 512;
constexpr std::array<std::int32_t, 4> Steps{1, Stride, -1, -Stride}; // right, down, left, up

struct TFramed {
    std::vector<std::uint8_t> costs;
    std::int32_t start = 0;
    std::int32_t target = 0;
};

TFramed Framed(const TBoard& board) {
    TFramed framed;
    framed.costs.assign(static_cast<std::size_t>(board.MaxRow() + 3) * Stride, 0);
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
            framed.costs[static_cast<std::size_t>((row + 1) * Stride + col + 1)] =
                board(row, col) == cellWall ? 0 : static_cast<std::uint8_t>(board.Cost(row, col));
        }
    }
    framed.start = Stride + 1;
    framed.target = (board.MaxRow() + 1) * Stride + board.MaxCol() + 1;
    return framed;
}

// Breadth-first: the board's copy marks the cells seen, a queue holds the waiting ones.
bool PlainBfs(const TFramed& board, std::vector<std::uint8_t>& open,
              std::vector<std::int32_t>& queue) {
    std::copy(board.costs.begin(), board.costs.end(), open.begin());
    std::int32_t* const waiting = queue.data();
    std::size_t head = 0;
    std::size_t tail = 0;
    waiting[tail++] = board.start;
    open[static_cast<std::size_t>(board.start)] = 0;
    while (head < tail) {
        const std::int32_t cell = waiting[head++];
        if (cell == board.target) {
            return true;
        }
        for (const std::int32_t step : Steps) {
            const auto next = static_cast<std::size_t>(cell + step);
            if (open[next] != 0) {
                open[next] = 0;
                waiting[tail++] = cell + step;
            }
        }
    }
    return false;
}

// Depth-first in the lab's order: each cell on the stack with the next direction it tries.
bool PlainDfs(const TFramed& board, std::int32_t order, std::vector<std::uint8_t>& open,
              std::vector<std::int32_t>& stack) {
    std::copy(board.costs.begin(), board.costs.end(), open.begin());
    std::array<std::int32_t, 4> steps{};
    for (std::int32_t i = 0; i < 4; ++i) {
        steps[static_cast<std::size_t>(i)] = Steps[OrderDirection(order, i)];
    }
    stack.clear();
    stack.push_back(board.start << 2);
    open[static_cast<std::size_t>(board.start)] = 0;
    while (!stack.empty()) {
        std::int32_t& top = stack.back();
        const std::int32_t cell = top >> 2;
        if (cell == board.target) {
            return true;
        }
        const std::int32_t tried = top & 3;
        if (tried == 3 && open[static_cast<std::size_t>(cell + steps[3])] == 0) {
            stack.pop_back();
            continue;
        }
        const std::int32_t next = cell + steps[static_cast<std::size_t>(tried)];
        if (tried < 3) {
            ++top;
        } else {
            stack.pop_back();
        }
        if (open[static_cast<std::size_t>(next)] != 0) {
            open[static_cast<std::size_t>(next)] = 0;
            stack.push_back(next << 2);
        }
    }
    return false;
}

// A* and Dijkstra: g in an array, a binary heap of packed keys (f = g + h, h, the cell); a cell
// taken from the heap is blocked in the board's copy. Dijkstra is the search without h.
template <bool WithH>
bool PlainHeapSearch(const TFramed& board, std::vector<std::uint8_t>& costs,
                     std::vector<std::int32_t>& g, std::vector<std::uint64_t>& heap) {
    std::copy(board.costs.begin(), board.costs.end(), costs.begin());
    std::fill(g.begin(), g.end(), -1);
    heap.clear();
    const std::int32_t targetRow = board.target >> 9;
    const std::int32_t targetCol = board.target & (Stride - 1);
    const auto h = [&](std::int32_t cell) -> std::uint64_t {
        if constexpr (WithH) {
            return static_cast<std::uint64_t>(targetRow - (cell >> 9) + targetCol -
                                              (cell & (Stride - 1)));
        } else {
            return 0;
        }
    };
    const auto push = [&](std::int32_t cell, std::int32_t cost) {
        g[static_cast<std::size_t>(cell)] = cost;
        const std::uint64_t toTarget = h(cell);
        heap.push_back((static_cast<std::uint64_t>(cost) + toTarget) << 42 | toTarget << 21 |
                       static_cast<std::uint64_t>(cell));
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    push(board.start, 0);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const auto cell = static_cast<std::int32_t>(heap.back() & 0x1FFFFF);
        heap.pop_back();
        if (costs[static_cast<std::size_t>(cell)] == 0 && cell != board.start) {
            continue; // taken before, by a cheaper way
        }
        costs[static_cast<std::size_t>(cell)] = 0;
        if (cell == board.target) {
            return true;
        }
        const std::int32_t here = g[static_cast<std::size_t>(cell)];
        for (const std::int32_t step : Steps) {
            const std::int32_t next = cell + step;
            const std::int32_t cost = costs[static_cast<std::size_t>(next)];
            if (cost != 0) {
                const std::int32_t known = g[static_cast<std::size_t>(next)];
                if (known < 0 || here + cost < known) {
                    push(next, here + cost);
                }
            }
        }
    }
    return false;
}

void BM_PlainBfs(benchmark::State& state) {
    const TFramed board = Framed(Board(state.range(0)));
    state.SetLabel(BoardName(state.range(0)));
    std::vector<std::uint8_t> open(board.costs.size());
    std::vector<std::int32_t> queue(board.costs.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainBfs(board, open, queue));
    }
}
BENCHMARK(BM_PlainBfs)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// In the order of the lab's depth-first benchmark above.
void BM_PlainDfs(benchmark::State& state) {
    const TFramed board = Framed(Board(state.range(0)));
    state.SetLabel(BoardName(state.range(0)));
    std::vector<std::uint8_t> open(board.costs.size());
    std::vector<std::int32_t> stack;
    stack.reserve(board.costs.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainDfs(board, 2, open, stack));
    }
}
BENCHMARK(BM_PlainDfs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <bool WithH> void BM_PlainHeapSearch(benchmark::State& state) {
    const TFramed board = Framed(Board(state.range(0)));
    state.SetLabel(BoardName(state.range(0)));
    std::vector<std::uint8_t> costs(board.costs.size());
    std::vector<std::int32_t> g(board.costs.size());
    std::vector<std::uint64_t> heap;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainHeapSearch<WithH>(board, costs, g, heap));
    }
}
void BM_PlainAStar(benchmark::State& state) {
    BM_PlainHeapSearch<true>(state);
}
BENCHMARK(BM_PlainAStar)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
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
