// Whole focus-stacking fusion of a real series: the ten 2048 x 1536 (3.1 MP) shots of
// focus-pcb-depthmap/, against enfuse on the same files in the same run.
//   BM_FusionE2E_LoadJpeg:    decoding the ten JPEG files and converting them to RGB16
//                             (Arg 0: one file after the other on one thread; Arg 1: one
//                             loader thread per file, up to the core count).
//   BM_FusionE2E_FusionStage: the engine's fusion stage as the series driver runs it with
//                             the default operator "Focus Stacking MCE" and its default
//                             sliders: ten weight maps, normalisation, smoothing, weighted
//                             fusion (Arg 0: one thread, pool limited to one thread;
//                             Arg 1: all threads). Counters: the four stages in ms.
//   BM_FusionE2E_Enfuse:      reference only: the whole run of
//                             "enfuse --exposure-weight=0 --saturation-weight=0
//                             --contrast-weight=1 --hard-mask -o out.tif <the ten files>"
//                             into a temporary folder, when enfuse is on PATH (skipped
//                             otherwise). Counter engine_share: the all-threads fusion
//                             stage measured above divided by enfuse's time (goal <= 0.5).
#include "fusion_round.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace fusionfixture;

const char* const kDefaultKernel = "RZ_calcPixelHDRfocusstackmce";

// The series' JPEG files in name order.
const std::vector<std::string>& SeriesFiles()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> list;
        std::error_code error;
        const std::filesystem::path dir = TestDataDir() + "/focus-pcb-depthmap";
        for (const auto& entry : std::filesystem::directory_iterator(dir, error))
            if (entry.is_regular_file() && entry.path().extension() == ".JPG")
                list.push_back(entry.path().string());
        std::sort(list.begin(), list.end());
        return list;
    }();
    return files;
}

// Loads every file; one thread per file (at most `threads` at a time) when threads > 1.
bool LoadAll(std::vector<Picture>* pictures, int threads)
{
    const std::vector<std::string>& files = SeriesFiles();
    pictures->assign(files.size(), Picture());
    std::vector<char> ok(files.size(), 0);
    if (threads <= 1) {
        for (size_t i = 0; i < files.size(); ++i)
            ok[i] = LoadPicture(files[i], &(*pictures)[i]);
    } else {
        for (size_t start = 0; start < files.size(); start += (size_t)threads) {
            std::vector<std::thread> loaders;
            for (size_t i = start; i < std::min(files.size(), start + (size_t)threads); ++i)
                loaders.emplace_back([&, i] { ok[i] = LoadPicture(files[i], &(*pictures)[i]); });
            for (std::thread& t : loaders)
                t.join();
        }
    }
    return !files.empty() && std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; });
}

const std::vector<Picture>& SeriesPictures()
{
    static const std::vector<Picture> pictures = [] {
        std::vector<Picture> p;
        if (!LoadAll(&p, QThread::idealThreadCount()))
            p.clear();
        return p;
    }();
    return pictures;
}

// Milliseconds of the last all-threads fusion stage (for enfuse's comparison counter).
double g_fusionAllThreadsMs = 0.0;

// Limits the task pool and the engine's band count to one thread (or all) for a scope.
struct ThreadScope {
    int savedMax = QThreadPool::globalInstance()->maxThreadCount();
    int savedIdeal = RZ_UI_GetIdealThreadCount();
    explicit ThreadScope(bool all)
    {
        if (!all)
            QThreadPool::globalInstance()->setMaxThreadCount(1);
        RZ_UI_SetIdealThreadCount(all ? QThread::idealThreadCount() : 1);
    }
    ~ThreadScope()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(savedMax);
        RZ_UI_SetIdealThreadCount(savedIdeal);
    }
};

void BM_FusionE2E_LoadJpeg(benchmark::State& state)
{
    const bool all = state.range(0) != 0;
    ThreadScope threads(all);
    const int loaders = all ? QThread::idealThreadCount() : 1;
    std::vector<Picture> pictures;
    for (auto _ : state) {
        if (!LoadAll(&pictures, loaders)) {
            state.SkipWithError("cannot load the focus-pcb-depthmap series");
            break;
        }
        benchmark::DoNotOptimize(pictures.data());
    }
    state.counters["files"] = (double)SeriesFiles().size();
    state.counters["threads"] = loaders;
}

void BM_FusionE2E_FusionStage(benchmark::State& state)
{
    const std::vector<Picture>& pictures = SeriesPictures();
    if (pictures.empty()) {
        state.SkipWithError("cannot load the focus-pcb-depthmap series");
        return;
    }
    const bool all = state.range(0) != 0;
    SettingsGuard settings;
    ThreadScope threads(all);
    const int savedCategory = category;
    category = -1;  // no progress reports

    std::vector<const Picture*> pointers;
    for (const Picture& p : pictures)
        pointers.push_back(&p);
    Series series(pointers);
    const FusionParameterBlock block = DefaultFocusBlock();
    StageTimes sum;
    double totalMs = 0.0;
    for (auto _ : state) {
        StageTimes t;
        if (RunFusionRound(series, kDefaultKernel, block, 0, &t) != 0) {
            state.SkipWithError("fusion failed");
            break;
        }
        sum.weights += t.weights;
        sum.normalise += t.normalise;
        sum.smooth += t.smooth;
        sum.fuse += t.fuse;
        totalMs += t.Total();
        benchmark::ClobberMemory();
    }
    category = savedCategory;
    const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
    state.counters["weights_ms"] = sum.weights / n;
    state.counters["normalise_ms"] = sum.normalise / n;
    state.counters["smooth_ms"] = sum.smooth / n;
    state.counters["fuse_ms"] = sum.fuse / n;
    state.counters["threads"] = all ? QThread::idealThreadCount() : 1;
    state.SetItemsProcessed(state.iterations() * (int64_t)series.width * series.height *
                            (int64_t)pictures.size());
    if (all)
        g_fusionAllThreadsMs = totalMs / n;
}

void BM_FusionE2E_Enfuse(benchmark::State& state)
{
    const QString enfuse = QStandardPaths::findExecutable(QStringLiteral("enfuse"));
    if (enfuse.isEmpty()) {
        state.SkipWithError("enfuse is not on PATH: reference row skipped");
        return;
    }
    QStringList arguments{QStringLiteral("--exposure-weight=0"),
                          QStringLiteral("--saturation-weight=0"),
                          QStringLiteral("--contrast-weight=1"), QStringLiteral("--hard-mask"),
                          QStringLiteral("-o")};
    QTemporaryDir dir;
    if (!dir.isValid() || SeriesFiles().empty()) {
        state.SkipWithError("no temporary folder or no input files");
        return;
    }
    arguments << dir.filePath(QStringLiteral("out.tif"));
    for (const std::string& file : SeriesFiles())
        arguments << QString::fromStdString(file);

    double totalMs = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(enfuse, arguments);  // no shell: file names stay arguments
        const bool finished = process.waitForFinished(-1);
        totalMs += (double)timer.nsecsElapsed() / 1e6;
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError(("enfuse failed: " + process.readAll().left(300).toStdString())
                                    .c_str());
            break;
        }
    }
    const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
    if (g_fusionAllThreadsMs > 0.0)
        state.counters["engine_share"] = g_fusionAllThreadsMs / (totalMs / n);
}

}  // namespace

BENCHMARK(BM_FusionE2E_LoadJpeg)
    ->Arg(0)
    ->Arg(1)
    ->MinTime(3.0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FusionE2E_FusionStage)
    ->Arg(0)
    ->Arg(1)
    ->MinTime(3.0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FusionE2E_Enfuse)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
