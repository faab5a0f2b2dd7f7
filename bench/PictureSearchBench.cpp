// The search through a whole empty 501 x 501 board, painted into the real main window.
#include <functional>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <QComboBox>
#include <QPushButton>

#include "core/LabSearch.h"
#include "core/Search.h"
#include "ui/LabComparison.h"
#include "ui/LabLane.h"
#include "ui/LabWindow.h"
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

// The lab on the empty 501 x 501 board as a teacher uses it, each until the window has painted
// what changed: its first frame after the menu item (the lab made anew each time, as at the
// first use), "Brett übernehmen", a change of the first board's algorithm, and "Vergleich ..."
// until its table shows.
void EmptyLargestBoard() {
    ResetState();
    MaxRow = 500;
    MaxCol = 500;
    gForm->LayoutAndDraw();
    QApplication::processEvents();
}

TLabWindow& OpenLab() {
    if (gForm->LabWindow == nullptr || gForm->LabWindow->isHidden()) {
        EmptyLargestBoard();
        gForm->Suchlabor1->trigger();
        QApplication::processEvents();
    }
    return *gForm->LabWindow;
}

void BM_LabFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        delete gForm->LabWindow;
        gForm->LabWindow = nullptr;
        EmptyLargestBoard();
        state.ResumeTiming();
        gForm->Suchlabor1->trigger();
        gForm->LabWindow->repaint();
    }
}
BENCHMARK(BM_LabFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LabTakeBoard(benchmark::State& state) {
    TLabWindow& lab = OpenLab();
    for (auto _ : state) {
        lab.TakeBoardButton->click();
        lab.repaint();
    }
}
BENCHMARK(BM_LabTakeBoard)->Unit(benchmark::kMillisecond);

void BM_LabChangeAlgorithm(benchmark::State& state) {
    TLabWindow& lab = OpenLab();
    QComboBox& box = *lab.Lane(0)->AlgorithmBox;
    std::int32_t next = 0;
    // The eight searches in turn (after them the box lists the generators), chosen as a click
    // chooses them.
    for (auto _ : state) {
        next = (next + 1) % static_cast<std::int32_t>(AllLabAlgorithms.size());
        box.setCurrentIndex(next);
        emit box.activated(next);
        lab.repaint();
    }
}
BENCHMARK(BM_LabChangeAlgorithm)->Unit(benchmark::kMillisecond);

void BM_LabComparisonShown(benchmark::State& state) {
    TLabWindow& lab = OpenLab();
    for (auto _ : state) {
        lab.CompareButton->click();
        lab.Comparison()->repaint();
    }
}
BENCHMARK(BM_LabComparisonShown)->Unit(benchmark::kMillisecond);

// The same at its first use in a lab, which makes the comparison's window.
void BM_LabComparisonFirstShown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        delete gForm->LabWindow;
        gForm->LabWindow = nullptr;
        TLabWindow& lab = OpenLab();
        QApplication::processEvents();
        state.ResumeTiming();
        lab.CompareButton->click();
        lab.Comparison()->repaint();
    }
}
BENCHMARK(BM_LabComparisonFirstShown)->Unit(benchmark::kMillisecond);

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
