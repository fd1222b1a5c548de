// Adding a real focus series to an empty series: memory estimate, parallel loading,
// reference size and Add (load, convert, prepare) of every shot. The post-import
// alignment is switched off by the load options. Argument 0: the first fusion is given a
// kernel name that does not exist, so it stops at its first weight map and the figures
// are those of adding alone; 1: the first fusion runs with the default operator.
// Reports wall time and the peak resident memory of the process (getrusage).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>

#include <memory>

#include "bench_support.h"
#include "engine/RZ_calc.h"
#include "model/exposureseries.h"

namespace {

// The ten shots of focus-pcb-depthmap, in batch mode (nothing may ask), with the load
// options' defaults apart from the post-import alignment.
void BM_AddSeriesFocusSeries(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    const int batchMode = RZ_UI_GetIsBatchMode();
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetIsBatchMode(1);

    const QString dir = QString::fromStdString(benchsupport::TestDataDir()) + "/focus-pcb-depthmap/";
    const bool withFusion = state.range(0) != 0;
    // Read the files once so that neither run pays for a cold file cache.
    for (int i = 0; i < 10; ++i) {
        QFile file(dir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0')));
        if (file.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(file.readAll().size());
    }
    const double rssBefore = benchsupport::PeakRssMB();
    int added = 0;

    for (auto _ : state) {
        std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
        series->m_LoadOptions.alignmentGroup = false;
        series->m_LoadOptions.optimizeGroup = false;
        if (!withFusion)
            series->m_strFusionKernel = QStringLiteral("RZ_calcPixelNoFusion");
        QVector<SExposure> files(10);
        for (int i = 0; i < files.size(); ++i)
            files[i].m_strFilePath = dir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
        series->AddSeries(files);
        added = series->GetCount();
        if (added != files.size()) {
            state.SkipWithError("not every shot was added");
            break;
        }
        benchmark::DoNotOptimize(series.get());
    }

    state.counters["pictures"] = added;
    state.counters["peak_rss_MB"] = benchsupport::PeakRssMB();
    state.counters["peak_rss_growth_MB"] = benchsupport::PeakRssMB() - rssBefore;
    RZ_UI_SetIsBatchMode(batchMode);
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
}

}  // namespace

// Adding alone first: the process peak only grows, so the second run's growth shows what
// the first fusion adds on top.
BENCHMARK(BM_AddSeriesFocusSeries)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fusion")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
