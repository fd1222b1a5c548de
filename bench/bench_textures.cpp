// System textures: the generator writing all 536 catalogue files (texgen, 1 thread and all
// threads), and the catalogue run loading them with every slot flagged and every family
// switched on (files read on 1 thread and on one per core, each with its own decoder).
// Counters: seconds, megabytes written or held. NEVKO_TEXTURES_DIR names a full set made
// before (the generator then does not run for the load rows).
#include "bench_support.h"
#include "core/RZ_memory.h"
#include "model/texturecatalogue.h"
#include "model/usertexturefromimage.h"
#include "model/usertextures.h"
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

void BM_TexgenAll(benchmark::State& state)
{
    if (!*buildpaths::kTexgen) {
        state.SkipWithError("texgen was not built");
        return;
    }
    const int threads = benchsupport::RunThreads(state.range(0) == 0);
    double seconds = 0.0, mb = 0.0;
    for (auto _ : state) {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        if (!benchsupport::RunTexgen(dir.path(), threads)) {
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

void BM_LoadAllTexturesEverySlot(benchmark::State& state)
{
    benchsupport::StartApplicationAndEngine();
    if (benchsupport::FullTextureSet().isEmpty()) {
        state.SkipWithError("no texture set (texgen missing or failed)");
        return;
    }
    const STextureFolders folders{QStringLiteral("/nonexistent/a/"), QStringLiteral("/nonexistent/u/"), benchsupport::FullTextureSet()};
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
        textures.StartReading(folders, gates, threads);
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

// A 24-megapixel photograph (the circuit board, enlarged) as a JPEG file, written once.
const QString& PhotoFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty() && dir.isValid()) {
        const std::vector<uint16_t> rgb16 = benchsupport::ResizedPhotoRGB16(
            "focus-pcb-depthmap/pcb_000.JPG", benchsupport::k24MPWidth, benchsupport::k24MPHeight);
        if (rgb16.empty())
            return path;
        FIBITMAP* bitmap = FreeImage_Allocate(benchsupport::k24MPWidth, benchsupport::k24MPHeight, 24);
        for (int y = 0; y < benchsupport::k24MPHeight; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, benchsupport::k24MPHeight - 1 - y);
            for (int x = 0; x < benchsupport::k24MPWidth; ++x) {
                const uint16_t* p = &rgb16[(size_t(y) * benchsupport::k24MPWidth + x) * 3];
                row[3 * x + FI_RGBA_RED] = BYTE(p[0] >> 8);
                row[3 * x + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                row[3 * x + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
            }
        }
        const QString file = dir.path() + QStringLiteral("/photo24mp.jpg");
        if (FreeImage_Save(FIF_JPEG, bitmap, file.toUtf8().constData(), JPEG_QUALITYGOOD))
            path = file;
        FreeImage_Unload(bitmap);
    }
    return path;
}

// A user texture from the 24-megapixel photograph per edge matching mode (range 1), with
// brightness matching, one engine thread or all (range 0). No peer program makes seamless
// textures, so there is no reference row.
void BM_UserTextureFromPhoto(benchmark::State& state)
{
    benchsupport::StartApplicationAndEngine();
    if (PhotoFile().isEmpty()) {
        state.SkipWithError("the test photograph cannot be read");
        return;
    }
    QTemporaryDir user;
    const QString userFolder = user.path() + QStringLiteral("/");
    CUserTextures textures(userFolder, {userFolder + QStringLiteral("Addons/textures/"),
                                        userFolder + QStringLiteral("textures/"), QStringLiteral("/nonexistent/")});
    const int threads = benchsupport::RunThreads(state.range(0) == 0);
    benchsupport::ThreadScope scope(threads, threads == 1);
    SUserTextureRecipe recipe;
    recipe.edgeMatch = int(state.range(1));
    recipe.structureSize = 0.1f;
    recipe.matchBrightness = true;
    for (auto _ : state) {
        if (UserTextureCreateFromImage(textures, PhotoFile(), kUserTextureFirstSlot, recipe) != 0) {
            state.SkipWithError("the texture was not made");
            return;
        }
    }
    textures.SelectivePainterFreeTextures();
    state.counters["threads"] = threads;
    state.counters["mode"] = double(recipe.edgeMatch);
    state.counters["peak_rss_MB"] = benchsupport::PeakRssMB();
    state.counters["load_avg"] = benchsupport::LoadAverage();
}
BENCHMARK(BM_UserTextureFromPhoto)
    ->ArgsProduct({{1, 0}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
