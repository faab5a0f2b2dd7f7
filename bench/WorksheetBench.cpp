// Worksheets: the largest maze to PDF, a class set with its solutions, the largest board as a
// PNG; each with the size of what it wrote.
#include <benchmark/benchmark.h>

#include "core/PerfectMaze.h"
#include "core/WorksheetMazes.h"
#include "platform/BoardPalette.h"
#include "platform/Worksheet.h"
#include "platform/WorksheetFiles.h"

namespace gangflur {
namespace {

const TBoard& LargestMaze() {
    static const TBoard maze = GeneratePerfectMaze(TMazeGenerator::Backtracker, 500, 500, 2026);
    return maze;
}

// The 501 x 501 maze on one A4 page, with or without its solution page.
void BM_WorksheetPdfOfTheLargestMaze(benchmark::State& state) {
    const bool solution = state.range(0) != 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TWorksheet sheet =
            MakeWorksheet(std::vector{TWorksheetMaze{LargestMaze(), "Labyrinth", {}}},
                          TWorksheetOptions{.solutions = solution});
        const QByteArray pdf = WorksheetPdf(sheet);
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WorksheetPdfOfTheLargestMaze)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 30 perfect mazes of 21 x 31 cells made, laid out and written with their solutions.
void BM_ClassSetOf30WithSolutions(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TWorksheet sheet =
            MakeWorksheet(ClassSetMazes(TMazeGenerator::Wilson, 2026, 20, 30, 30, "Labyrinth"),
                          TWorksheetOptions{.solutions = true});
        const QByteArray pdf = WorksheetPdf(sheet);
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ClassSetOf30WithSolutions)->Unit(benchmark::kMillisecond);

// The same class set as SVG pages.
void BM_ClassSetOf30AsSvg(benchmark::State& state) {
    for (auto _ : state) {
        const TWorksheet sheet =
            MakeWorksheet(ClassSetMazes(TMazeGenerator::Wilson, 2026, 20, 30, 30, "Labyrinth"),
                          TWorksheetOptions{.solutions = true});
        benchmark::DoNotOptimize(WorksheetSvgPages(sheet).size());
    }
}
BENCHMARK(BM_ClassSetOf30AsSvg)->Unit(benchmark::kMillisecond);

// The layout alone of the largest class set, 1000 mazes with their solutions: the way round
// the paper, the mazes per page and where each title's line fits, without making a maze.
void BM_LayoutOfALargestClassSet(benchmark::State& state) {
    for (auto _ : state) {
        const TWorksheet sheet = MakeWorksheet(
            ClassSetMazes(TMazeGenerator::Wilson, 2026, 20, 30, MostMazesInASet, "Labyrinth"),
            TWorksheetOptions{.solutions = true});
        benchmark::DoNotOptimize(sheet.pages.size());
    }
}
BENCHMARK(BM_LayoutOfALargestClassSet)->Unit(benchmark::kMillisecond);

// The 501 x 501 board as the window draws it, at the cell size given.
void BM_BoardPngOfTheLargestMaze(benchmark::State& state) {
    const auto cellSize = static_cast<std::int32_t>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray png = BoardPng(LargestMaze(), cellSize, StandardPalette());
        bytes = static_cast<std::size_t>(png.size());
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_BoardPngOfTheLargestMaze)->Arg(2)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
