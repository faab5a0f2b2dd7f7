// Commands as a user runs them: the whole program, from its start to its end, for the work the
// other benchmarks time alone in a process that has run it before (a trace in its own room, a
// warm heap). The figure beside the one of the work alone shows what a fresh process pays: its
// start, the file, and every page of memory touched for the first time. --version is the start
// alone. BM_CommandInProcess does the same command's whole work (the file read, the work, the
// file written through the safe writer) in this process, again and again, as the benchmark of
// the work it is held against. The boards are those of the lab's benchmarks, written once as
// maze files.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LabBoards.h"
#include "app/Headless.h"

extern char** environ;

namespace gangflur {
namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made =
            fs::temp_directory_path() / ("gangflur-command-bench-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

// A board as a maze file: 0 open, 1 wall.
std::string Written(const std::string& name, const TBoard& board) {
    const fs::path path = Folder() / name;
    std::ofstream out(path, std::ios::binary);
    out << "16\r\n" << board.MaxRow() << "\r\n" << board.MaxCol() << "\r\n";
    const auto cells = board.Cells();
    for (std::int32_t row = 0; row <= board.MaxRow(); ++row) {
        for (std::int32_t col = 0; col <= board.MaxCol(); ++col) {
            out << (cells[static_cast<std::size_t>(row * board.Width() + col)] == cellWall ? '1'
                                                                                           : '0');
        }
        out << "\r\n";
    }
    return path.string();
}

const std::string& EmptyFile() {
    static const std::string path = Written("leer.txt", bench::EmptyBoard());
    return path;
}

const std::string& ScatteredFile() {
    static const std::string path = Written("verstreut.txt", bench::ScatteredBoard());
    return path;
}

// Runs the program with these arguments, its output to /dev/null; false where it failed.
bool Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{GANGFLUR_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The arguments with OUT and OUT.ext as files of the bench's folder, and the board's file last.
std::vector<std::string> Arguments(const std::vector<std::string>& arguments,
                                   const std::string& (*board)()) {
    std::vector<std::string> line = arguments;
    for (std::string& argument : line) {
        if (argument == "OUT") {
            argument = (Folder() / "ausgabe").string();
        } else if (argument.starts_with("OUT.")) {
            argument = (Folder() / ("ausgabe" + argument.substr(3))).string();
        }
    }
    if (board != nullptr) {
        line.push_back(board());
    }
    return line;
}

void BM_Command(benchmark::State& state, const std::vector<std::string>& arguments,
                const std::string& (*board)()) {
    const std::vector<std::string> line = Arguments(arguments, board);
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!Run(line)) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}

BENCHMARK_CAPTURE(BM_Command, start, {"--version"}, nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, compare_leer, {"--compare"}, &EmptyFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, compare_verstreut, {"--compare"}, &ScatteredFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, search_astar_leer, {"--search", "astar", "--output", "OUT.txt"},
                  &EmptyFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, search_bfs_leer, {"--search", "bfs", "--output", "OUT.txt"},
                  &EmptyFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, generate_kruskal,
                  {"--generate", "kruskal", "--seed", "1", "--size", "500x500", "--output",
                   "OUT.txt"},
                  nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, pdf_verstreut, {"--solution", "--output", "OUT.pdf"}, &ScatteredFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CommandInProcess(benchmark::State& state, const std::vector<std::string>& arguments,
                         const std::string& (*board)()) {
    const TCommandLine line = ParseCommandLine(Arguments(arguments, board));
    for (auto _ : state) {
        const THeadlessResult result = RunWithoutWindow(line, "gangflur");
        if (result.exitCode != 0) {
            state.SkipWithError(result.err.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.out.data());
    }
}

BENCHMARK_CAPTURE(BM_CommandInProcess, compare_leer, {"--compare"}, &EmptyFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandInProcess, search_astar_leer,
                  {"--search", "astar", "--output", "OUT.txt"}, &EmptyFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandInProcess, search_bfs_leer, {"--search", "bfs", "--output", "OUT.txt"},
                  &EmptyFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandInProcess, generate_kruskal,
                  {"--generate", "kruskal", "--seed", "1", "--size", "500x500", "--output",
                   "OUT.txt"},
                  nullptr)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
