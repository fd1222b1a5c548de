// Opening a series the way the command line does it, up to the first fused picture, for
// the ten 2048 x 1536 shots of focus-pcb-depthmap/: the check pass (every file tested as a
// readable picture by the parallel loader), then the series add (parallel load, prepare,
// alignment with the load options' defaults, first fusion). The main window's own steps
// around them (first view, docks) are left out: they draw, they do not compute.
//   BM_Opening/threads/full: threads 1 or all (engine and task pool), full 0 for the
//     program's default preview mode (the first fusion makes the preview picture), 1 for
//     the preview mode off (the full-size picture, what enfuse makes). Wall time per
//     opening; counters check_ms, load_ms, align_ms, fusion_ms (the series' own stage
//     times of the last run), vmhwm_mb (peak resident memory of the process during the
//     openings), loadavg (1-minute load average). Goal: all threads at least 0.7 x cores
//     faster than one thread for load and fusion.
//   BM_Opening_Textures/textures: the all-threads opening in preview mode together with the
//     system textures, as the program does it: 0 without textures; 1 the whole set
//     (NEVKO_TEXTURES_DIR or generated once) read on every core in the background from the
//     moment the opening starts (a series opened right after start-up), then put into the
//     registry as the first view does; 2 the reading done before the opening (the usual
//     case), only the registry step after it. Counters: open_ms (up to the fused picture),
//     textures_ms (the registry step after it, waiting included), loadavg. Goal: open_ms of
//     1 and 2 not above that of 0. The opening runs inside a progress scope as in the main
//     window, so the reading of 1 gives way to it.
//   BM_Opening_Enfuse: reference only: "enfuse --exposure-weight=0 --saturation-weight=0
//     --contrast-weight=1 --hard-mask -o out.tif <the ten files>" (skipped with a message
//     when enfuse is not on PATH). Counters enfuse_vmhwm_mb, ours_over_enfuse (the
//     all-threads full-size opening above divided by enfuse's time; goal <= 1.0).
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imageloader.h"
#include "model/texturecatalogue.h"
#include "engine/core/RZ_memory.h"

namespace {

double g_openingFullMs = 0.0;  // all threads, full size

QStringList OpeningFiles()
{
    const QString dir = QString::fromStdString(benchsupport::TestDataDir()) + "/focus-pcb-depthmap/";
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files << dir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
    return files;
}

void BM_Opening(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const bool allThreads = state.range(0) != 0;
    const bool full = state.range(1) != 0;
    const int threads = benchsupport::RunThreads(allThreads);
    benchsupport::ThreadScope scope(threads, !allThreads);
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    const int batchMode = RZ_UI_GetIsBatchMode();
    const bool previewFlag = IExposure::sm_Options.bPreviewMode;
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetIsBatchMode(1);  // nothing may ask (memory question)
    IExposure::sm_Options.bPreviewMode = !full;

    const QStringList files = OpeningFiles();
    // A warm file cache for every run.
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(file.readAll().size());
    }
    benchsupport::ResetPeak();
    double totalMs = 0.0, checkMs = 0.0;
    CExposureSeries::SStageTimes stages;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The check pass of the opening.
        QVector<SExposure> records;
        for (const QString& path : ReadableImageFiles(files, SLoadOptions())) {
            SExposure record;
            record.m_strFilePath = path;
            records.append(record);
        }
        checkMs = (double)timer.nsecsElapsed() / 1e6;
        // Load, prepare, alignment and the first fusion.
        std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
        series->m_LoadOptions = SLoadOptions();
        series->AddSeries(records);
        totalMs += (double)timer.nsecsElapsed() / 1e6;
        stages = series->m_StageTimes;
        const unsigned short* fused = full ? series->m_pBuffer : series->m_pPreviewBuffer;
        if (series->GetCount() != files.size() || !fused) {
            state.SkipWithError("the series did not open with a fused picture");
            break;
        }
    }
    const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
    if (allThreads && full)
        g_openingFullMs = totalMs / n;
    state.counters["threads"] = threads;
    state.counters["check_ms"] = checkMs;
    state.counters["load_ms"] = stages.load + stages.prepare;
    state.counters["align_ms"] = stages.align;
    state.counters["fusion_ms"] = stages.fusion;
    state.counters["vmhwm_mb"] = benchsupport::VmHWMMB();
    state.counters["loadavg"] = benchsupport::LoadAverage();
    IExposure::sm_Options.bPreviewMode = previewFlag;
    RZ_UI_SetIsBatchMode(batchMode);
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
}

void BM_Opening_Textures(benchmark::State& state)
{
    benchsupport::StartApplicationAndEngine();
    const int textures = int(state.range(0));
    if (textures != 0 && benchsupport::FullTextureSet().isEmpty()) {
        state.SkipWithError("no texture set (texgen missing or failed)");
        return;
    }
    const int threads = benchsupport::RunThreads(true);
    benchsupport::ThreadScope scope(threads, false);
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    const int batchMode = RZ_UI_GetIsBatchMode();
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetIsBatchMode(1);
    const STextureFolders folders{QStringLiteral("/nonexistent/a/"), QStringLiteral("/nonexistent/u/"),
                                  benchsupport::FullTextureSet()};
    STextureGates gates;
    for (bool& gate : gates.on)
        gate = true;
    const QStringList files = OpeningFiles();
    std::vector<double> openMs, texturesMs;
    for (auto _ : state) {
        state.PauseTiming();
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 1);
        CSystemTextures systemTextures;
        if (textures == 2) {
            systemTextures.StartReading(folders, gates);
            systemTextures.LoadAllTextures(folders, gates);  // waits for the reading
            systemTextures.FreeAllTextures();
            systemTextures.StartReading(folders, gates);
            QThread::msleep(3000);  // the reading finishes while the user picks the files
        }
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (textures == 1)
            systemTextures.StartReading(folders, gates);
        std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
        {
            // The main window opens a series inside a progress scope.
            HDRProgressThread progress(3, 1000);
            QVector<SExposure> records;
            for (const QString& path : ReadableImageFiles(files, SLoadOptions())) {
                SExposure record;
                record.m_strFilePath = path;
                records.append(record);
            }
            series->m_LoadOptions = SLoadOptions();
            series->AddSeries(records);
        }
        openMs.push_back((double)timer.nsecsElapsed() / 1e6);
        if (textures != 0)
            systemTextures.LoadAllTexturesIfNeeded(folders, gates);
        texturesMs.push_back((double)timer.nsecsElapsed() / 1e6 - openMs.back());
        state.PauseTiming();
        if (series->GetCount() != files.size() || !series->m_pPreviewBuffer)
            state.SkipWithError("the series did not open with a fused picture");
        series.reset();
        systemTextures.FreeAllTextures();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = benchsupport::Median(openMs);
    state.counters["textures_ms"] = benchsupport::Median(texturesMs);
    state.counters["loadavg"] = benchsupport::LoadAverage();
    RZ_UI_SetIsBatchMode(batchMode);
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
}

void BM_Opening_Enfuse(benchmark::State& state)
{
    const QString enfuse = QStandardPaths::findExecutable(QStringLiteral("enfuse"));
    QTemporaryDir dir;
    if (enfuse.isEmpty() || !dir.isValid()) {
        state.SkipWithError("enfuse is not on PATH or no temporary folder: reference skipped");
        return;
    }
    QStringList arguments{QStringLiteral("--exposure-weight=0"), QStringLiteral("--saturation-weight=0"),
                          QStringLiteral("--contrast-weight=1"), QStringLiteral("--hard-mask"),
                          QStringLiteral("-o"), dir.filePath(QStringLiteral("out.tif"))};
    arguments << OpeningFiles();
    double totalMs = 0.0, peakMB = 0.0;
    for (auto _ : state) {
        const benchsupport::ToolRun run = benchsupport::RunTool(enfuse, arguments);
        totalMs += run.ms;
        peakMB = std::max(peakMB, run.peakMB);
        if (!run.ok) {
            state.SkipWithError("enfuse failed");
            break;
        }
    }
    const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
    state.counters["enfuse_vmhwm_mb"] = peakMB;
    state.counters["loadavg"] = benchsupport::LoadAverage();
    if (g_openingFullMs > 0.0)
        state.counters["ours_over_enfuse"] = g_openingFullMs / (totalMs / n);
}

}  // namespace

BENCHMARK(BM_Opening)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"all_threads", "full"})
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Opening_Textures)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("textures")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Opening_Enfuse)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
