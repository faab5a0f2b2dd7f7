// The lab's searches on the 501 x 501 boards of the benchmarks, timed without Google Benchmark
// so that the same program runs natively and in a browser (bench/lab-times.html): each search
// with a fresh trace, as the lab makes one, and into a trace whose room is used again. Prints
// one line a case, "search board trace median_ms min_ms steps", the median and the least of
// RUNS samples (the first argument, 7 unless given).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "LabBoards.h"
#include "core/LabSearch.h"

namespace {

using namespace gangflur;

// The median and the least time of one run of `work`, in ms, from `runs` samples. A sample
// repeats the work until it lasts 10 ms at least: a browser's clock counts in steps of 0.1 ms.
template <typename Work> std::pair<double, double> Times(int runs, Work work) {
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point begin) {
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    };
    int repeats = 1;
    for (;;) {
        const auto begin = Clock::now();
        for (int i = 0; i < repeats; ++i) {
            work();
        }
        if (since(begin) >= 10.0 || repeats >= 1 << 16) {
            break;
        }
        repeats *= 2;
    }
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const auto begin = Clock::now();
        for (int i = 0; i < repeats; ++i) {
            work();
        }
        ms.push_back(since(begin) / repeats);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::pair<const char*, TBoard> boards[] = {{"leer", bench::EmptyBoard()},
                                                     {"verstreut", bench::ScatteredBoard()}};
    for (const TLabAlgorithm algorithm : AllLabAlgorithms) {
        for (const auto& named : boards) {
            const TBoard& board = named.second;
            std::int32_t steps = 0;
            const auto fresh = Times(runs, [&] {
                const TTrace trace = RunLabSearch(board, algorithm, 1);
                steps = trace.StepCount();
            });
            TTrace reused = RunLabSearch(board, algorithm, 1);
            const auto again = Times(runs, [&] { RunLabSearch(board, algorithm, 1, reused); });
            const std::string id(AlgorithmId(algorithm));
            std::printf("%s %s frisch %.3f %.3f %d\n", id.c_str(), named.first, fresh.first,
                        fresh.second, steps);
            std::printf("%s %s wieder %.3f %.3f %d\n", id.c_str(), named.first, again.first,
                        again.second, steps);
            std::fflush(stdout);
        }
    }
    return 0;
}
