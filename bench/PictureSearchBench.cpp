// The search through a whole empty 501 x 501 board, painted into the real main window.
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

// "Suche 2" through every cell of an empty 501 x 501 board at cell size 1, with "Keine
// Verzögerung" (Delay 0: a pump after every step) beside "Zeigt sofort Endzustand" (Delay -1:
// a pump every 10,000 steps), to the last frame on the screen.
void BM_SearchWholeStoreWithDelay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetState();
        MaxRow = 500;
        MaxCol = 500;
        FieldSize = 1;
        Delay = static_cast<std::int32_t>(state.range(0));
        SearchOrder = 2;
        gForm->LayoutAndDraw();
        QApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchFrom(*gForm, 0, 0, true));
        gForm->Image1->ShowPendingCells();
        QApplication::processEvents(); // the final frame
    }
    state.SetItemsProcessed(state.iterations() * 501 * 501);
}
BENCHMARK(BM_SearchWholeStoreWithDelay)
    ->ArgName("Delay")
    ->Arg(0)
    ->Arg(-1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// "Suche 1" on "Beispiel 40*60" (4,487 steps at cell size 16), the same two delays: how long a
// class watches it; the items are its steps.
void BM_SearchExampleWithDelay(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetState();
        gForm->Beispiel21->trigger();
        Delay = static_cast<std::int32_t>(state.range(0));
        SearchOrder = 1;
        QApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SearchFrom(*gForm, 0, 0, true));
        gForm->Image1->ShowPendingCells();
        QApplication::processEvents(); // the final frame
        steps += StepCount;
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_SearchExampleWithDelay)
    ->ArgName("Delay")
    ->Arg(0)
    ->Arg(-1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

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
