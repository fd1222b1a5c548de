// Decoding through the helper processes against in-process decoding: the ten shots of
// focus-pcb-depthmap through the parallel loader (header, size checks, picture), with one
// and with all load threads. The helper rows carry their time as a ratio to the
// in-process row of the same thread setting measured just before in the same run
// (goal: at most 1.15 with all threads).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QString>
#include <QStringList>

#include <map>

#include "bench_support.h"
#include "engine/RZ_calc.h"
#include "model/imagedecoder.h"
#include "model/imageloader.h"
#include "model/loadoptions.h"

namespace {

// Seconds per load of the in-process rows, by thread setting.
std::map<int, double> g_InProcessSeconds;

// Loads the series once; false when a picture did not load.
bool LoadSeries(const QStringList& paths, int threads)
{
    CImageLoader loader{SLoadOptions()};
    loader.m_iParallelThreads = threads;
    for (const QString& path : paths)
        loader.Enqueue(path, true);
    loader.Load();
    bool all = loader.m_vecBitmaps.size() == paths.size();
    for (FIBITMAP*& bitmap : loader.m_vecBitmaps) {
        all = all && bitmap;
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    return all;
}

// Argument 0: 1 decoding in the helper processes, 0 in-process; argument 1: all threads.
void BM_DecodeFocusSeries(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const bool helper = state.range(0) != 0;
    const bool allThreads = state.range(1) != 0;
    const int threads = benchsupport::RunThreads(allThreads);
    benchsupport::ThreadScope scope(threads, !allThreads);
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    SetDecodeMode(helper ? EDecodeMode::Helper : EDecodeMode::InProcess);
    QString problem;
    if (helper && !CheckDecoderAvailable(&problem)) {
        state.SkipWithError(problem.toStdString().c_str());
        SetDecodeMode(EDecodeMode::Helper);
        return;
    }

    const QString dir = QString::fromStdString(benchsupport::TestDataDir()) + "/focus-pcb-depthmap/";
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << dir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
    // Warm-up outside the timing: the pool starts its decoders, the files are cached.
    if (!LoadSeries(paths, threads)) {
        state.SkipWithError("a picture could not be loaded");
        SetDecodeMode(EDecodeMode::Helper);
        return;
    }

    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        if (!LoadSeries(paths, threads)) {
            state.SkipWithError("a picture could not be loaded");
            break;
        }
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9 /
                           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (!helper)
        g_InProcessSeconds[allThreads] = seconds;
    else if (g_InProcessSeconds.count(allThreads))
        state.counters["ratio_to_in_process"] = seconds / g_InProcessSeconds[allThreads];
    state.counters["files_per_s"] = benchmark::Counter(10.0 * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["decoders_started"] = DecodersStarted();
    SetDecodeMode(EDecodeMode::Helper);
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
}

}  // namespace

// In-process before helper for each thread setting, so the helper row has its reference.
BENCHMARK(BM_DecodeFocusSeries)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"helper", "all_threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
