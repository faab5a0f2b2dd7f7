// The lab's player on the largest board: seeking to any step and showing it, and one frame of
// playback as fast as possible, each painted into a real board view.
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/LabSearch.h"
#include "core/TracePlayer.h"
#include "platform/BoardView.h"
#include "ui/PlayClock.h"

namespace gangflur {
namespace {

// "Suche 2"'s order through every cell of the empty 501 x 501 board: 502,501 steps.
std::shared_ptr<const TTrace> LongestTrace() {
    static const auto trace =
        std::make_shared<const TTrace>(RunLabSearch(TBoard(500, 500), TLabAlgorithm::Dfs, 2));
    return trace;
}

struct TShownPlayer {
    TBoardView view;
    TPlayer player{&view};

    explicit TShownPlayer(std::int32_t cellSize) {
        view.SetCellSize(cellSize);
        view.SetBoard(&player.Board());
        player.SetTrace(LongestTrace());
        view.show();
        QApplication::processEvents();
    }
    void Show() {
        view.ShowPendingCells();
        view.SetMarkedCell(player.CurrentCell());
        view.repaint(); // painted now, not at the next processing of events
    }
};

void BM_LabSeekAndShow(benchmark::State& state) {
    TShownPlayer shown(static_cast<std::int32_t>(state.range(0)));
    std::uint32_t random = 20261217;
    const auto steps = static_cast<std::uint32_t>(shown.player.StepCount()) + 1;
    for (auto _ : state) {
        random = random * 1664525U + 1013904223U;
        shown.player.SeekTo(random % steps);
        shown.Show();
    }
}
BENCHMARK(BM_LabSeekAndShow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One frame of "so schnell wie möglich": the steps that fit in its time, and the board shown.
void BM_LabFastestFrame(benchmark::State& state) {
    TShownPlayer shown(static_cast<std::int32_t>(state.range(0)));
    TPlayClock clock;
    clock.SetPlayers({&shown.player});
    clock.SetSpeed(TPlayClock::FastestSpeed);
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (clock.Step() >= clock.StepCount()) {
            state.PauseTiming();
            clock.SeekTo(0);
            shown.Show();
            state.ResumeTiming();
        }
        const std::int32_t before = clock.Step();
        clock.Tick(1000.0 / 60);
        shown.Show();
        steps += clock.Step() - before;
        ++frames;
    }
    state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(frames);
}
BENCHMARK(BM_LabFastestFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur
