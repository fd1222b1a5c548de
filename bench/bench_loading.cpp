// Loading a real focus series into prepared exposures: the parallel loader (waves of
// load threads) followed by Load and Prepare of every exposure, with all threads and
// with one thread. Reports wall time and the peak resident memory (getrusage).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QString>

#include <memory>
#include <vector>

#include "bench_support.h"
#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/imageloader.h"
#include "model/loadoptions.h"

namespace {

// Loads the ten shots of focus-pcb-depthmap and prepares them as exposures with the
// load options' defaults. Argument 1: all threads (the loader's waves and the engine at
// the ideal thread count); 0: one load thread per wave, one engine band, a task pool of
// one thread.
void BM_LoadFocusSeriesIntoExposures(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const bool allThreads = state.range(0) != 0;
    const int threads = benchsupport::RunThreads(allThreads);
    benchsupport::ThreadScope scope(threads, !allThreads);
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);

    const QString dir = QString::fromStdString(benchsupport::TestDataDir()) + "/focus-pcb-depthmap/";
    const SLoadOptions options;
    IExposure::SetLoadOptions(options);
    const double rssBefore = benchsupport::PeakRssMB();
    size_t pixels = 0;

    for (auto _ : state) {
        CImageLoader loader(options);
        loader.m_iParallelThreads = threads;
        QStringList paths;
        for (int i = 0; i < 10; ++i) {
            paths << dir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
            loader.Enqueue(paths.last(), true);
        }
        loader.Load();

        std::vector<std::unique_ptr<CExposure>> exposures;
        for (int i = 0; i < loader.m_vecBitmaps.size(); ++i) {
            std::unique_ptr<CExposure> exposure(new CExposure);
            exposure->m_LoadOptions = options;
            FIBITMAP* bitmap = loader.m_vecBitmaps[i];
            loader.m_vecBitmaps[i] = nullptr;
            if (!exposure->Load(paths[i], bitmap) ||
                !exposure->Prepare(bitmap, loader.m_vecPreviewLuminance[i])) {
                state.SkipWithError("a picture could not be prepared");
                break;
            }
            pixels += static_cast<size_t>(exposure->m_uiWidth) * exposure->m_uiHeight;
            exposures.push_back(std::move(exposure));
        }
        benchmark::DoNotOptimize(exposures.data());
    }

    state.counters["pixels_per_s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = benchsupport::PeakRssMB();
    state.counters["peak_rss_growth_MB"] = benchsupport::PeakRssMB() - rssBefore;
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
}

}  // namespace

// One thread first: the process peak only grows, so the second run's growth shows what
// loading with all threads adds on top.
BENCHMARK(BM_LoadFocusSeriesIntoExposures)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("all_threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
