// The search through a whole empty 501 x 501 board, painted into the real main window.
#include <functional>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/Search.h"
#include "ui/Unit1.h"

namespace gangflur {
namespace {

TForm1* gForm = nullptr;

void BM_SearchFromWholeStoreOnTheBoardPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetState();
        MaxRow = 500;
        MaxCol = 500;
        FieldSize = static_cast<std::int32_t>(state.range(0));
        Delay = -1;
        SearchOrder = 2;
        gForm->LayoutAndDraw();
        QApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchFrom(*gForm, 0, 0, true));
        QApplication::processEvents(); // the final repaint
    }
    state.SetItemsProcessed(state.iterations() * 501 * 501);
}
BENCHMARK(BM_SearchFromWholeStoreOnTheBoardPicture)->Arg(16)->Arg(2)->Unit(benchmark::kMillisecond);

// Times a search from the start cell to the last frame on the screen, with the delay the
// benchmark's argument gives, on the board `setUp` makes (untimed); the items are its steps.
void SearchToTheLastFrame(benchmark::State& state, std::int32_t order,
                          const std::function<void()>& setUp) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetState();
        setUp();
        Delay = static_cast<std::int32_t>(state.range(0));
        SearchOrder = order;
        QApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchFrom(*gForm, 0, 0, true));
        gForm->Image1->ShowPendingCells();
        QApplication::processEvents(); // the final frame
        steps += StepCount;
    }
    state.SetItemsProcessed(steps);
}

// "Keine Verzögerung" (Delay 0: a pump after every step) beside "Zeigt sofort Endzustand"
// (Delay -1: a pump every 10,000 steps).
void WithBothDelays(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("Delay")->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

// "Suche 2" through every cell of an empty 501 x 501 board at cell size 1.
void BM_SearchWholeStoreWithDelay(benchmark::State& state) {
    SearchToTheLastFrame(state, 2, [] {
        MaxRow = 500;
        MaxCol = 500;
        FieldSize = 1;
        gForm->LayoutAndDraw();
    });
}
BENCHMARK(BM_SearchWholeStoreWithDelay)->Apply(WithBothDelays);

// "Suche 1" on "Beispiel 40*60" (4,487 steps at cell size 16): how long a class watches it.
void BM_SearchExampleWithDelay(benchmark::State& state) {
    SearchToTheLastFrame(state, 1, [] { gForm->Beispiel21->trigger(); });
}
BENCHMARK(BM_SearchExampleWithDelay)->Apply(WithBothDelays);

void BM_LayoutAndDrawWholeStore(benchmark::State& state) {
    ResetState();
    MaxRow = 500;
    MaxCol = 500;
    FieldSize = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        gForm->LayoutAndDraw();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 501 * 501);
}
BENCHMARK(BM_LayoutAndDrawWholeStore)->Arg(2)->Arg(16)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gangflur

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    gangflur::TForm1 form;
    form.show();
    gangflur::gForm = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
