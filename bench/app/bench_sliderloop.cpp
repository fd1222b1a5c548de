// The interactive loop through the real main window and engine, offscreen: the ten
// focus-pcb-depthmap photographs (2048 x 1536) opened as one series and worked on at the
// preview size, then slider changes sent through the widgets' own signals, each timed from
// the value change to the new picture handed to the central view (the view's pixmapSet
// signal), and to the end of the work the change left in the event loop ("settled").
// Rows: the fusion dock's radius slider; a post-processing slider with a chain of one and
// of four operators (sharpen, vignette, tone curve, local contrast; the vignette's first
// slider moves); a switch of the fusion operator in the fusion dock's list. With one
// thread and with all threads. Counters: the stages of the main window's record
// (SLoopStages: event to slot, snapshot, run, display, histogram, compare and magnifier,
// tile preview, docks, other), averaged over the changes, with threads, cores and load.
// Goals (all threads): chain of four under 100 ms, fusion slider under 250 ms, operator
// switch under 400 ms, each to the picture shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <memory>
#include <vector>

#include "app/hdrmainwindow.h"
#include "app/loopstages.h"
#include "bench/app/benchwindow.h"
#include "bench/bench_support.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposureseries.h"
#include "model/operatortypes.h"
#include "model/postprocessing.h"
#include "platform/platform.h"

namespace {

constexpr int kChanges = 12;

// The window with the series at the preview size, shown at 1920 x 1200, once per process:
// the rows share it (building it and fusing ten photographs is most of a row's cost).
struct SLoopWindow : benchwindow::SBenchWindow {
    int64_t lastShownNs = 0;
    int shown = 0;

    SLoopWindow() : SBenchWindow(true, true)
    {
        window->resize(1920, 1200);
        window->show();
        QApplication::processEvents();
        QObject::connect(window->ImagePreview(), &HDRImagePreview::pixmapSet, [this] {
            lastShownNs = LoopClockNs();
            ++shown;
        });
    }
    // Closed with the application object (a window outliving it would crash at exit).
    static SLoopWindow& Get()
    {
        static std::unique_ptr<SLoopWindow> s_pWindow;
        if (!s_pWindow) {
            s_pWindow = std::make_unique<SLoopWindow>();
            qAddPostRoutine([] { s_pWindow.reset(); });
        }
        return *s_pWindow;
    }
    bool Fused() const { return HasSeries() && window->GetActualHDRBuffer(nullptr, nullptr); }

    // Back to the fusion stage (the fusion dock shown).
    void FusionStage()
    {
        if (!window->IsFusionStage()) {
            window->editExposureLatitudeAct->trigger();
            QApplication::processEvents();
        }
    }
    // The post-processing stage with a chain of the given operators, the last one's page
    // shown; the chain's row of `moved` selected. Null when it could not be built.
    HDRSlider* ChainStage(const std::vector<const char*>& kernels, const char* moved)
    {
        if (window->IsFusionStage() || !window->postProcessingAct->isChecked())
            window->postProcessingAct->trigger();
        QApplication::processEvents();
        HDRPostProcessingDockWidget* dock = window->m_pPostProcessingDockWidget;
        CPostProcessing* preset = dock ? dock->CurrentPostProcessing() : nullptr;
        if (!preset)
            return nullptr;
        dock->clearOperatorList();
        int movedRow = -1;
        for (const char* kernel : kernels) {
            if (!dock->addNewOperator(dock->FindOperatorListItem(OperatorEffectId(QLatin1String(kernel)))))
                return nullptr;
            if (qstrcmp(kernel, moved) == 0)
                movedRow = preset->Chain().size() - 1;
        }
        QApplication::processEvents();
        if (movedRow < 0 || preset->Chain().size() != int(kernels.size()))
            return nullptr;
        dock->selectOperator(movedRow);
        QApplication::processEvents();
        const uint id = OperatorEffectId(QLatin1String(moved));
        return dock->ParameterSet(dock->FindOperatorListItemIdx(id)).sliders.value(0);
    }
};

// The shared window with its fused series; null (and the row skipped) without them.
SLoopWindow* ReadyWindow(benchmark::State& state)
{
    SLoopWindow& f = SLoopWindow::Get();
    if (f.Fused())
        return &f;
    state.SkipWithError("the ten focus-pcb-depthmap photographs did not open and fuse");
    return nullptr;
}

// Stage sums over the changes of one row.
struct SStageSums {
    double shown = 0, settled = 0, eventToSlot = 0, snapshot = 0, run = 0, display = 0, histogram = 0,
           compare = 0, tiles = 0, docks = 0, other = 0;
    int missing = 0;  // changes that showed no new picture

    void Add(const SLoopStages& s, int64_t changedNs, int64_t shownNs, int64_t settledNs)
    {
        const double toShown = double(shownNs - changedNs) / 1e6;
        const double toSettled = double(settledNs - changedNs) / 1e6;
        const double entered = double(s.enteredNs - changedNs) / 1e6;
        shown += toShown;
        settled += toSettled;
        eventToSlot += entered;
        snapshot += s.snapshot;
        run += s.run;
        display += s.display;
        histogram += s.histogram;
        compare += s.compare;
        tiles += s.tiles;
        docks += s.docks;
        other += toSettled - entered - s.snapshot - s.run - s.display - s.histogram - s.compare - s.tiles -
                 s.docks;
    }
    void Report(benchmark::State& state, bool allThreads) const
    {
        const double n = double(state.iterations());
        const std::pair<const char*, double> rows[] = {
            {"shown_ms", shown},         {"settled_ms", settled},   {"event_ms", eventToSlot},
            {"snapshot_ms", snapshot},   {"run_ms", run},           {"display_ms", display},
            {"histogram_ms", histogram}, {"compare_ms", compare},   {"tiles_ms", tiles},
            {"docks_ms", docks},         {"other_ms", other}};
        for (const auto& row : rows)
            state.counters[row.first] = row.second / n;
        state.counters["threads"] = benchsupport::RunThreads(allThreads);
        state.counters["cores"] = nevko::platform::usableProcessorCount();
        state.counters["load"] = benchsupport::LoadAverage();
        if (missing > 0)
            state.SkipWithError("a change showed no new picture");
    }
};

// One change: `change` moves the control and lets the widget send its signal; the time
// runs from just before it to the new picture and to the drained event loop.
template <typename Change>
void TimeChange(benchmark::State& state, SLoopWindow& f, SStageSums& sums, Change change)
{
    const int shownBefore = f.shown;
    const int64_t changed = LoopClockNs();
    change();
    // Work the change left queued (none before the loop is made to defer any).
    QApplication::processEvents();
    QApplication::processEvents();
    const int64_t settled = LoopClockNs();
    if (f.shown == shownBefore)
        ++sums.missing;
    sums.Add(f.window->m_LastLoop, changed, f.lastShownNs, settled);
    state.SetIterationTime(double(f.lastShownNs - changed) / 1e9);
}

// A slider at value i of five that differ, so that every change is one.
void MoveSlider(HDRSlider* slider, int i)
{
    slider->SetValueF(0.30f + 0.07f * float(i % 5));
    emit slider->valueUpdated();
}

void BM_LoopFusionSlider(benchmark::State& state)
{
    SLoopWindow* window = ReadyWindow(state);
    if (!window)
        return;
    SLoopWindow& f = *window;
    f.FusionStage();
    HDROperatorDockWidget* dock = f.window->OperatorDock();
    // Slot 0 of every focus-stacking operator is its radius.
    const int row = dock->GetCurrentHDRAlgorithmIndex();
    HDRSlider* radius = row >= 0 ? dock->m_pppParameterSliders[row][0] : nullptr;
    if (!radius) {
        state.SkipWithError("the current fusion operator has no radius slider");
        return;
    }
    benchsupport::JobThreadScope threads(state.range(0) != 0);
    SStageSums sums;
    int i = 0;
    for (auto _ : state)
        TimeChange(state, f, sums, [&] { MoveSlider(radius, ++i); });
    sums.Report(state, state.range(0) != 0);
    state.SetLabel("goal: under 250 ms to the picture (all threads)");
}
BENCHMARK(BM_LoopFusionSlider)->ArgName("all_threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->UseManualTime()->Iterations(kChanges);

void BM_LoopOperatorSwitch(benchmark::State& state)
{
    SLoopWindow* window = ReadyWindow(state);
    if (!window)
        return;
    SLoopWindow& f = *window;
    f.FusionStage();
    QListWidget* list = f.window->OperatorDock()->m_pOperatorListWidget;
    const int first = list->currentRow();
    const int second = first + 1 < list->count() ? first + 1 : first - 1;
    benchsupport::JobThreadScope threads(state.range(0) != 0);
    SStageSums sums;
    int i = 0;
    for (auto _ : state)
        TimeChange(state, f, sums, [&] { list->setCurrentRow(++i % 2 ? second : first); });
    list->setCurrentRow(first);
    QApplication::processEvents();
    sums.Report(state, state.range(0) != 0);
    state.SetLabel("goal: under 400 ms to the picture (all threads)");
}
BENCHMARK(BM_LoopOperatorSwitch)->ArgName("all_threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->UseManualTime()->Iterations(kChanges);

// range(0): operators in the chain (1: the vignette alone; 4: sharpen, vignette, tone
// curve, local contrast); range(1): all threads.
void BM_LoopChainSlider(benchmark::State& state)
{
    SLoopWindow* window = ReadyWindow(state);
    if (!window)
        return;
    SLoopWindow& f = *window;
    const std::vector<const char*> kernels =
        state.range(0) == 1 ? std::vector<const char*>{"RZ_calcPixelVignette"}
                            : std::vector<const char*>{"RZ_calcPixelSharpen", "RZ_calcPixelVignette",
                                                       "RZ_calcPixelGradationLagrange", "RZ_calcPixelLocalContrast"};
    HDRSlider* slider = f.ChainStage(kernels, "RZ_calcPixelVignette");
    if (!slider) {
        state.SkipWithError("the chain could not be built");
        return;
    }
    benchsupport::JobThreadScope threads(state.range(1) != 0);
    SStageSums sums;
    int i = 0;
    for (auto _ : state)
        TimeChange(state, f, sums, [&] { MoveSlider(slider, ++i); });
    sums.Report(state, state.range(1) != 0);
    state.SetLabel(state.range(0) == 4 ? "goal: under 100 ms to the picture (all threads)" : "no goal");
}
BENCHMARK(BM_LoopChainSlider)->ArgNames({"operators", "all_threads"})->Args({1, 0})->Args({1, 1})
    ->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kChanges);

}  // namespace
