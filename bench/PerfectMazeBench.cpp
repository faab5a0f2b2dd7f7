// Every perfect-maze generator on the largest board, 501 x 501 cells (251 x 251 rooms): the maze
// alone, and the maze with the trace of how it grows.
#include <benchmark/benchmark.h>

#include "core/PerfectMaze.h"

namespace gangflur {
namespace {

void BM_PerfectMaze(benchmark::State& state) {
    const auto generator = static_cast<TMazeGenerator>(state.range(0));
    state.SetLabel(std::string(GeneratorId(generator)));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeneratePerfectMaze(generator, 500, 500, seed++));
    }
}

void BM_PerfectMazeTrace(benchmark::State& state) {
    const auto generator = static_cast<TMazeGenerator>(state.range(0));
    state.SetLabel(std::string(GeneratorId(generator)));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateMazeTrace(generator, 500, 500, seed++));
    }
}

void EveryGenerator(benchmark::internal::Benchmark* benchmark) {
    for (const TMazeGenerator generator : AllGenerators) {
        benchmark->Arg(static_cast<std::int64_t>(generator));
    }
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PerfectMaze)->Apply(EveryGenerator);
BENCHMARK(BM_PerfectMazeTrace)->Apply(EveryGenerator);

} // namespace
} // namespace gangflur
