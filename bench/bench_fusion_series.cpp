// The series fusion driver on real series, against enfuse on the same files in the same
// run. Arg 0: the ten 2048 x 1536 (3.1 MP) shots of focus-pcb-depthmap/ with the default
// focus-stacking operator; Arg 1: the seven 640 x 427 shots of exposure-room/ with the
// mid-tone exposure-fusion kernel (enfuse with its default options). The shots are decoded
// and put into a series before timing; the fusion runs at full size on all threads.
//   BM_FusionSeries_HDR:    CExposureSeries::HDR(true, true) with the preview flag clear:
//                           weight maps, normalisation, smoothing, fusion, post-processing
//                           steps that are built, depth map. Counter vmhwm_mb: the process's
//                           peak resident memory (VmHWM) after the runs, pictures included.
//   BM_FusionSeries_Enfuse: reference only: "enfuse --exposure-weight=0
//                           --saturation-weight=0 --contrast-weight=1 --hard-mask -o out.tif
//                           <the ten files>" into a temporary folder (skipped when enfuse is
//                           not on PATH). Counters: enfuse_vmhwm_mb (peak memory of enfuse,
//                           read while it runs), driver_share (the driver's time above divided
//                           by enfuse's; goal <= 0.5), loadavg (1-minute load average).
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/exposureseries.h"

namespace {

double g_driverMs[2] = {0.0, 0.0};  // focus series, room bracket

// The files of a series: the ten focus shots (room false) or the seven bracket shots.
std::vector<std::string> SeriesFiles(bool room)
{
    std::vector<std::string> files;
    char name[64];
    for (int i = 0; i < (room ? 7 : 10); ++i) {
        if (room)
            std::snprintf(name, sizeof(name), "/exposure-room/stack_room_exp_%d.jpg", i);
        else
            std::snprintf(name, sizeof(name), "/focus-pcb-depthmap/pcb_%03d.JPG", i);
        files.push_back(benchsupport::TestDataDir() + name);
    }
    return files;
}

// The shots as exposures of a series (full size and preview), or null.
std::unique_ptr<CExposureSeries> LoadSeries(bool room)
{
    std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
    for (const std::string& file : SeriesFiles(room)) {
        FIBITMAP* rgb = benchsupport::LoadJpeg24(file);
        if (!rgb)
            return nullptr;
        std::vector<uint16_t> picture;
        int w = 0, h = 0;
        benchsupport::BitmapToRGB16(rgb, &picture, &w, &h);
        FreeImage_Unload(rgb);
        float pw = 0.f, ph = 0.f;
        RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)w, (float)h, RZ_UI_GetPreviewSize());
        CExposure* e = new CExposure();
        e->m_uiWidth = (unsigned)w;
        e->m_uiHeight = (unsigned)h;
        e->m_uiPreviewWidth = (unsigned)pw;
        e->m_uiPreviewHeight = (unsigned)ph;
        e->m_bMetadataRead = true;
        if (!e->CreateBuffer()) {
            delete e;
            return nullptr;
        }
        std::memcpy(e->m_pBuffer, picture.data(), picture.size() * sizeof(uint16_t));
        RZ_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, (float)w,
                                 (float)h, 0.f, 0.f, (float)w, (float)h);
        e->m_fAverageLuminance = RZ_UI_GetAverageLuminance(e->m_pBuffer, (float)w, (float)h);
        series->AddExposure(e);
    }
    std::memset(&series->m_FusionParameters, 0, sizeof(FusionParameterBlock));
    if (room) {
        // Mid-tone rating of exposure fusion.
        series->m_strFusionKernel = QStringLiteral("RZ_calcPixelFastHDRdistance");
        series->m_FusionParameters.p[0][0] = 0.1f;
        series->m_FusionParameters.p[1][0] = 0.5f;
        series->m_FusionParameters.p[3][0] = 1.0f;
        series->m_FusionParameters.p[4][0] = 0.01f;
    } else {
        series->m_strFusionKernel.clear();  // the default operator with its default sliders
    }
    return series;
}

void BM_FusionSeries_HDR(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    benchsupport::ThreadScope threads(QThread::idealThreadCount());
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    const bool previewFlag = IExposure::sm_Options.bPreviewMode;
    IExposure::sm_Options.bPreviewMode = false;

    const bool room = state.range(0) != 0;
    std::unique_ptr<CExposureSeries> series = LoadSeries(room);
    if (!series) {
        state.SkipWithError("the focus series could not be loaded");
    } else {
        double totalMs = 0.0;
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            const bool fused = series->HDR(true, true);
            totalMs += (double)timer.nsecsElapsed() / 1e6;
            if (!fused) {
                state.SkipWithError("the fusion failed");
                break;
            }
        }
        const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
        g_driverMs[room ? 1 : 0] = totalMs / n;
        state.counters["vmhwm_mb"] = benchsupport::VmHWMMB();
        state.counters["threads"] = QThread::idealThreadCount();
        state.counters["loadavg"] = benchsupport::LoadAverage();
    }
    series.reset();
    IExposure::sm_Options.bPreviewMode = previewFlag;
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
}

void BM_FusionSeries_Enfuse(benchmark::State& state)
{
    const QString enfuse = QStandardPaths::findExecutable(QStringLiteral("enfuse"));
    QTemporaryDir dir;
    if (enfuse.isEmpty() || !dir.isValid()) {
        state.SkipWithError("enfuse is not on PATH or no temporary folder: reference skipped");
        return;
    }
    const bool room = state.range(0) != 0;
    QStringList arguments;
    if (!room)
        arguments << QStringLiteral("--exposure-weight=0")
                  << QStringLiteral("--saturation-weight=0")
                  << QStringLiteral("--contrast-weight=1") << QStringLiteral("--hard-mask");
    arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("out.tif"));
    for (const std::string& file : SeriesFiles(room))
        arguments << QString::fromStdString(file);

    double totalMs = 0.0, enfusePeakMB = 0.0;
    for (auto _ : state) {
        const benchsupport::ToolRun run = benchsupport::RunTool(enfuse, arguments);
        totalMs += run.ms;
        enfusePeakMB = std::max(enfusePeakMB, run.peakMB);
        if (!run.ok) {
            state.SkipWithError("enfuse failed");
            break;
        }
    }
    const double n = (double)std::max<int64_t>(1, (int64_t)state.iterations());
    state.counters["enfuse_vmhwm_mb"] = enfusePeakMB;
    state.counters["loadavg"] = benchsupport::LoadAverage();
    if (g_driverMs[room ? 1 : 0] > 0.0)
        state.counters["driver_share"] = g_driverMs[room ? 1 : 0] / (totalMs / n);
}

}  // namespace

// Arg 0: focus-pcb-depthmap with the focus-stacking options; Arg 1: exposure-room, enfuse
// with its default options.
BENCHMARK(BM_FusionSeries_HDR)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FusionSeries_Enfuse)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
