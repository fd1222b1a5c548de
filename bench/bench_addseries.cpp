// Adding a real focus series to an empty series: memory estimate, parallel loading,
// reference size and Add (load, convert, prepare) of every shot. The post-import
// alignment is switched off by the load options. Argument 0: the first fusion is given a
// kernel name that does not exist, so it stops at its first weight map and the figures
// are those of adding alone; 1: the first fusion runs with the default operator.
// Reports wall time and the peak resident memory of the process (getrusage).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>

#include <chrono>
#include <memory>
#include <thread>

#include "bench_support.h"
#include "engine/RZ_calc.h"
#include "fixtures/mergerun.h"
#include "model/exposureseries.h"
#include "model/imagedecoder.h"
#include "platform/platform.h"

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

// The first series of a program run, from "files chosen" to "series loaded" (added,
// first fusion stopped at once): argument set (0 focus-pcb-depthmap, 10 files; 3
// exposure-room, 7 files), decoders_ready 0: the pool as start-up leaves it (the one
// decoder of the start-up check), 1: one decoder per usable processor started ahead and
// idle, as the file dialog and the background start leave it (their start is outside
// the clock).
void BM_FirstSeriesLoad(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    const int batchMode = RZ_UI_GetIsBatchMode();
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetIsBatchMode(1);
    const auto set = static_cast<mergerun::Set>(state.range(0));
    const bool ready = state.range(1) != 0;
    const std::vector<std::string> names = mergerun::SetFiles(set, benchsupport::TestDataDir());
    for (const std::string& name : names) {
        QFile file(QString::fromStdString(name));
        if (file.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(file.readAll().size());
    }
    const int want = nevko::platform::usableProcessorCount();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShutDownDecoders();
        QString problem;
        CheckDecoderAvailable(&problem);
        if (ready) {
            PrestartLoaderDecoders();
            while (IdleDecoders() < want)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
        series->m_LoadOptions.alignmentGroup = false;
        series->m_LoadOptions.optimizeGroup = false;
        series->m_strFusionKernel = QStringLiteral("RZ_calcPixelNoFusion");
        QVector<SExposure> files(static_cast<int>(names.size()));
        for (int i = 0; i < files.size(); ++i)
            files[i].m_strFilePath = QString::fromStdString(names[static_cast<size_t>(i)]);
        state.ResumeTiming();
        series->AddSeries(files);
        state.PauseTiming();
        added = series->GetCount();
        series.reset();
        state.ResumeTiming();
        if (added != files.size()) {
            state.SkipWithError("not every shot was added");
            break;
        }
    }
    ShutDownDecoders();
    state.counters["pictures"] = added;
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

BENCHMARK(BM_FirstSeriesLoad)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({3, 0})
    ->Args({3, 1})
    ->ArgNames({"set", "decoders_ready"})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
