// Maze generation and the reachability test, headless.
#include <benchmark/benchmark.h>

#include "core/Generation.h"
#include "support/NullHost.h"

namespace gangflur {
namespace {

void BM_GenerateMaze(benchmark::State& state) {
    ResetState();
    MaxRow = static_cast<std::int32_t>(state.range(0));
    MaxCol = static_cast<std::int32_t>(state.range(1));
    testing::TNullHost host;
    std::int32_t seed = 123456789;
    for (auto _ : state) {
        GenerateMaze(host, seed, 30, true);
        seed = SeedValue;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (MaxRow + 1) * (MaxCol + 1));
    ResetState();
}
BENCHMARK(BM_GenerateMaze)->Args({40, 60})->Args({500, 500})->Unit(benchmark::kMicrosecond);

void BM_TargetReachable(benchmark::State& state) {
    // An empty 501 x 501 board whose target is walled in: every cell is visited.
    ResetState();
    MaxRow = 500;
    MaxCol = 500;
    for (auto _ : state) {
        state.PauseTiming();
        ClearBoard();
        Grid(499, 500) = cellWall;
        Grid(500, 499) = cellWall;
        state.ResumeTiming();
        benchmark::DoNotOptimize(TargetReachable(0, 0));
    }
    ResetState();
}
BENCHMARK(BM_TargetReachable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
