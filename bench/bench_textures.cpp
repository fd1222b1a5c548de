// System textures: the generator writing all 536 catalogue files (texgen, 1 thread and all
// threads), and the catalogue run loading them with every slot flagged and every family
// switched on (engine thread count 1 and all; only the 8-bit conversion is threaded, the
// files are read one after the other). Counters: seconds, megabytes written or held.
#include "bench_support.h"
#include "core/RZ_memory.h"
#include "model/texturecatalogue.h"
#include "runtime/hdrprogresswindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

#ifdef NEVKO_TEXGEN
const char* const kTexgen = NEVKO_TEXGEN;
#else
const char* const kTexgen = "";
#endif

double FolderMB(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return double(bytes) / 1048576.0;
}

bool RunTexgen(const QString& folder, int threads)
{
    QProcess process;
    process.start(QString::fromUtf8(kTexgen), {folder, QStringLiteral("--all"), QStringLiteral("--threads"), QString::number(threads)});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_TexgenAll(benchmark::State& state)
{
    if (!*kTexgen) {
        state.SkipWithError("texgen was not built");
        return;
    }
    const int threads = benchsupport::RunThreads(state.range(0) == 0);
    double seconds = 0.0, mb = 0.0;
    for (auto _ : state) {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        if (!RunTexgen(dir.path(), threads)) {
            state.SkipWithError("texgen failed");
            return;
        }
        seconds = timer.elapsed() / 1000.0;
        mb = FolderMB(dir.path());
    }
    state.counters["threads"] = threads;
    state.counters["seconds"] = seconds;
    state.counters["written_MB"] = mb;
    state.counters["load_avg"] = benchsupport::LoadAverage();
}
BENCHMARK(BM_TexgenAll)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The whole texture set, generated once per process.
const QString& FullSet()
{
    static QTemporaryDir dir;
    static bool made = dir.isValid() && *kTexgen && RunTexgen(dir.path(), QThread::idealThreadCount());
    static const QString folder = made ? dir.path() + QStringLiteral("/") : QString();
    return folder;
}

void BM_LoadAllTexturesEverySlot(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "nevko_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    benchsupport::InitEngineOnce();
    if (FullSet().isEmpty()) {
        state.SkipWithError("no texture set (texgen missing or failed)");
        return;
    }
    const STextureFolders folders{QStringLiteral("/nonexistent/a/"), QStringLiteral("/nonexistent/u/"), FullSet()};
    STextureGates gates;
    for (bool& gate : gates.on)
        gate = true;
    const int threads = benchsupport::RunThreads(state.range(0) == 0);
    benchsupport::ThreadScope scope(threads, threads == 1);
    double mb = 0.0;
    for (auto _ : state) {
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 1);
        CSystemTextures textures;
        textures.LoadAllTextures(folders, gates);
        mb = RZ_UI_GetTextureMemory() / 1048576.0;
        state.PauseTiming();
        textures.FreeAllTextures();
        state.ResumeTiming();
    }
    state.counters["threads"] = threads;
    state.counters["texture_MB"] = mb;
    state.counters["peak_rss_MB"] = benchsupport::PeakRssMB();
    state.counters["load_avg"] = benchsupport::LoadAverage();
}
BENCHMARK(BM_LoadAllTexturesEverySlot)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
