// The post-processing dock on the GUI thread: building and closing the whole main window
// (what every application test and every start pays; the operator pages come on first
// use), and the dock alone with no page built or with all pages built (what the first
// display of the page stack adds). Widget work on the GUI thread: no thread-count rows.
// Goals: main window built and closed under 400 ms; dock with all pages under 600 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/app/benchwindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"

namespace {

void BM_MainWindowBuildAndClose(benchmark::State& state)
{
    for (auto _ : state) {
        benchwindow::SBenchWindow window(false);
        benchmark::DoNotOptimize(window.window.get());
    }
    state.SetLabel("goal: under 400 ms");
}
BENCHMARK(BM_MainWindowBuildAndClose)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// range(0): 0 builds no page, 1 builds every page (as showing the page stack does).
void BM_PostProcessingDockBuildAndClose(benchmark::State& state)
{
    const bool allPages = state.range(0) != 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto* dock = new HDRPostProcessingDockWidget(QStringLiteral("Experte"));
        if (allPages)
            for (int page = 0; page < dock->PageCount(); ++page)
                benchmark::DoNotOptimize(dock->Page(page));
        delete dock;
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.SetLabel(allPages ? "goal: under 600 ms" : "no goal: the part of the main window above");
}
BENCHMARK(BM_PostProcessingDockBuildAndClose)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
