// "Zufaelliges Labyrinth", the fast command beside the attempt-by-attempt reference, headless,
// with the ratio of the two for every board and start field.
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Generation.h"
#include "support/NullHost.h"
#include "support/PlainLabyrinth.h"

namespace gangflur {
namespace {

struct TCase {
    std::int32_t maxRow;
    std::int32_t maxCol;
    std::int32_t startField;
    bool withReference; // the reference takes minutes on 501 x 501 from high start fields
};

constexpr TCase Cases[] = {
    {40, 60, 50, true},   {40, 60, 80, true},   {120, 180, 50, true},
    {120, 180, 80, true}, {500, 500, 50, true}, {500, 500, 80, false},
};

std::string CaseName(const TCase& c) {
    return std::to_string(c.maxRow + 1) + "x" + std::to_string(c.maxCol + 1) +
           "/start:" + std::to_string(c.startField);
}

template <void (*Command)(THost&, const TAttemptObserver&)>
void RunCommand(benchmark::State& state, TCase c) {
    testing::TNullHost host;
    host.startPercentField = c.startField;
    for (auto _ : state) {
        // The command makes the whole board itself; only what it starts from is set.
        MaxRow = c.maxRow;
        MaxCol = c.maxCol;
        SeedValue = 123456789;
        Command(host, {});
        benchmark::ClobberMemory();
    }
}

// Remembers the time of every run, so that the ratios can be printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0) {
                milliseconds[run.benchmark_name()] =
                    run.real_accumulated_time * 1000.0 / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace
} // namespace gangflur

int main(int argc, char** argv) {
    using namespace gangflur;
    for (const TCase& c : Cases) {
        benchmark::RegisterBenchmark(("RandomLabyrinth/fast/" + CaseName(c)).c_str(),
                                     RunCommand<RandomLabyrinthCommand>, c)
            ->Unit(benchmark::kMillisecond);
        if (c.withReference) {
            benchmark::RegisterBenchmark(("RandomLabyrinth/plain/" + CaseName(c)).c_str(),
                                         RunCommand<testing::PlainRandomLabyrinthCommand>, c)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-22s %12s %12s %10s\n", "board/start", "fast ms", "plain ms", "ratio");
    for (const TCase& c : Cases) {
        const auto fast = reporter.milliseconds.find("RandomLabyrinth/fast/" + CaseName(c));
        const auto plain = reporter.milliseconds.find("RandomLabyrinth/plain/" + CaseName(c));
        if (fast == reporter.milliseconds.end()) {
            continue;
        }
        if (plain == reporter.milliseconds.end()) {
            std::printf("%-22s %12.3f %12s %10s\n", CaseName(c).c_str(), fast->second, "-", "-");
        } else {
            std::printf("%-22s %12.3f %12.1f %10.0f\n", CaseName(c).c_str(), fast->second,
                        plain->second, plain->second / fast->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
