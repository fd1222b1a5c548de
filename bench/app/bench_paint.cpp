// Weight painting through the main window on the ten photographs of focus-pcb-depthmap
// (2048 x 1536, about 3 megapixels each, full size: preview mode off): one stroke of 200
// points with the brush and the stamp on the master's colour, so every point paints the
// master's map and lowers the nine others (one job scheduler per point, ten dab jobs
// each), then the preview maps' rebuild and the fusion of the series. Counters: the dabs'
// time per point and for the stroke, threads, cores and the machine's load. With one
// thread (job scheduler, engine and task pool held to one) and with all threads.
// Goal: all threads >= 0.7 x cores faster than one.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QThread>

#include <cmath>
#include <memory>

#include "app/hdrmainwindow.h"
#include "bench/app/benchwindow.h"
#include "bench/bench_support.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposureseries.h"

namespace {

constexpr int kStrokePoints = 200;

// One window in its own user folder holding the series at full size, painting the
// master's colour with brush and stamp.
struct SPaintFixture : benchwindow::SBenchWindow {
    SPaintFixture() : SBenchWindow(true)
    {
        if (!HasSeries())
            return;
        window->editWeightMapsAct->trigger();
        if (!window->paintColorGreenAct->isChecked())
            window->paintColorGreenAct->trigger();
        window->paintBrushAct->trigger();
        window->paintStampAct->trigger();
    }
    bool Ready() const
    {
        return HasSeries() && window->PaintTarget() == window->m_pExposureSeries->m_pMaster &&
               window->paintStampAct->isChecked();
    }
    // 200 view points along a wave across the middle of the picture at 100 %.
    QVarLengthArray<QPoint, 256> Stroke() const
    {
        window->m_pImagePreview->m_pZoomSlider->SetValueInt(100);
        const int w = int(window->m_pExposureSeries->m_uiWidth), h = int(window->m_pExposureSeries->m_uiHeight);
        QVarLengthArray<QPoint, 256> points;
        for (int i = 0; i < kStrokePoints; ++i) {
            const double t = double(i) / (kStrokePoints - 1);
            points.append(QPoint(int(w * (0.1 + 0.8 * t)), int(h * (0.5 + 0.2 * std::sin(6.28 * t)))));
        }
        return points;
    }
};

void BM_PaintStroke(benchmark::State& state)
{
    SPaintFixture f;
    if (!f.Ready()) {
        state.SkipWithError("the focus-pcb-depthmap photographs did not open for painting");
        return;
    }
    const QVarLengthArray<QPoint, 256> stroke = f.Stroke();
    // The view's default brush (slider at its middle): diameter 0.05 x 2048 x 2.02 pixels.
    const float size = 0.05f * 2048.0f * 4.0f * (0.99f * f.window->m_pImagePreview->GetBrushSliderValue() + 0.01f);
    benchsupport::JobThreadScope threads(state.range(0) != 0);
    double dabs = 0.0;
    for (auto _ : state) {
        f.window->weightDrawEnded(stroke, size, 1.0f);
        if (f.window->m_LastPaintStroke.dabs != kStrokePoints) {
            state.SkipWithError("the stroke did not paint every point");
            return;
        }
        dabs += f.window->m_LastPaintStroke.msDabs;
    }
    const double iterations = double(state.iterations());
    state.counters["dabs_ms"] = dabs / iterations;
    state.counters["per_dab_ms"] = dabs / iterations / kStrokePoints;
    state.counters["threads"] = benchsupport::RunThreads(state.range(0) != 0);
    state.counters["nproc"] = QThread::idealThreadCount();
    state.counters["load"] = benchsupport::LoadAverage();
    state.SetLabel("goal: all threads >= 0.7 x cores faster than one (dabs and fusion)");
}
BENCHMARK(BM_PaintStroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
