// The search through a whole empty 501 x 501 board, headless.
#include <benchmark/benchmark.h>

#include "core/Search.h"
#include "support/NullHost.h"

namespace gangflur {
namespace {

void BM_SearchFromWholeStore(benchmark::State& state) {
    // Order 2 snakes through all 251,001 cells before it reaches the target.
    testing::TNullHost host;
    for (auto _ : state) {
        state.PauseTiming();
        ResetState();
        MaxRow = 500;
        MaxCol = 500;
        Delay = -1;
        SearchOrder = 2;
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchFrom(host, 0, 0, true));
    }
    state.SetItemsProcessed(state.iterations() * 501 * 501);
    ResetState();
}
BENCHMARK(BM_SearchFromWholeStore)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
