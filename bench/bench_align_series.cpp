// Series alignment of the ten shots of focus-pcb-depthmap (2048 x 1536) at the default
// quality level (1) with the load options' default stages (shift and zoom, multi-pass,
// border crop), all job threads; the series is built outside the timing. Reports wall
// time, the peak resident memory during the alignment (VmHWM, reset before each run
// through /proc/self/clear_refs) and the machine's load average.
//   BM_AlignSeriesFocus: the post-import step (AlignAndOptimizeFromDialog) with the
//   exposure optimisation off, so that it runs the alignment alone.
//   BM_AlignSeries24MP: the same on the shots enlarged to 24 megapixels (memory cap).
//   BM_AlignImageStackReference: the external align_image_stack (-m -a) on the same files,
//   for comparison only (its peak memory read while it runs); skipped when it is not
//   installed.
#include <benchmark/benchmark.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/exposureseries.h"

namespace {

std::vector<std::string> Files()
{
    std::vector<std::string> files;
    for (int i = 0; i < 10; ++i)
        files.push_back(benchsupport::TestDataDir() + "/focus-pcb-depthmap/pcb_00" +
                        std::to_string(i) + ".JPG");
    return files;
}

struct Shots {
    int w = 0, h = 0;
    std::vector<std::vector<uint16_t>> pictures;
};

const Shots& LoadShots()
{
    static const Shots shots = [] {
        Shots s;
        for (const std::string& f : Files()) {
            FIBITMAP* rgb = benchsupport::LoadJpeg24(f);
            if (!rgb)
                return Shots();
            std::vector<uint16_t> p;
            benchsupport::BitmapToRGB16(rgb, &p, &s.w, &s.h);
            FreeImage_Unload(rgb);
            s.pictures.push_back(std::move(p));
        }
        return s;
    }();
    return shots;
}

// Stdout to /dev/null while it lives (the alignment prints its diagnostic log).
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_iSaved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_iSaved, 1);
        close(m_iSaved);
    }

private:
    int m_iSaved;
};

// An exposure of w x h with the preview size pw x ph and its metadata marked read; the
// caller creates and fills its buffer.
CExposure* NewExposure(int w, int h, float pw, float ph)
{
    auto* e = new CExposure();
    e->m_uiWidth = (unsigned)w;
    e->m_uiHeight = (unsigned)h;
    e->m_uiPreviewWidth = (unsigned)pw;
    e->m_uiPreviewHeight = (unsigned)ph;
    e->m_bMetadataRead = true;
    return e;
}

// Gives the series the size w x h (preview pw x ph), makes shot 5 the master and switches
// the exposure optimisation off, then times the post-import step with stdout quiet.
// Called and returns with the timing paused; returns the peak resident memory of the
// alignment in MB (VmHWM, reset just before it).
double AlignTimed(benchmark::State& state, CExposureSeries* series, int w, int h, float pw,
                  float ph)
{
    series->m_uiWidth = (unsigned)w;
    series->m_uiHeight = (unsigned)h;
    series->m_uiPreviewWidth = (unsigned)pw;
    series->m_uiPreviewHeight = (unsigned)ph;
    series->m_pMaster = series->m_vecExposures[5];
    series->m_pMaster->m_bMaster = true;
    series->m_LoadOptions.optimizeGroup = false;  // alignment alone
    benchsupport::ResetPeak();
    state.ResumeTiming();
    {
        QuietStdout quiet;
        series->AlignAndOptimizeFromDialog(nullptr, true);
    }
    state.PauseTiming();
    return benchsupport::VmHWMMB();
}

void BM_AlignSeriesFocus(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const Shots& shots = LoadShots();
    if (shots.pictures.size() != 10) {
        state.SkipWithError("test photographs not readable");
        return;
    }
    const int w = shots.w, h = shots.h;
    double peak = 0.0;
    unsigned croppedW = 0, croppedH = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* series = new CExposureSeries(false);
        float pw = 0.f, ph = 0.f;
        RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)w, (float)h, RZ_UI_GetPreviewSize());
        for (size_t i = 0; i < shots.pictures.size(); ++i) {
            CExposure* e = NewExposure(w, h, pw, ph);
            e->CreateBuffer();
            std::memcpy(e->m_pBuffer, shots.pictures[i].data(), shots.pictures[i].size() * 2);
            series->m_vecExposures.push_back(e);
        }
        peak = AlignTimed(state, series, w, h, pw, ph);
        croppedW = series->m_uiWidth;
        croppedH = series->m_uiHeight;
        delete series;
        state.ResumeTiming();
    }
    RZ_UI_SetShowExecuteKernelOutput(0);
    state.counters["peak_VmHWM_MB"] = peak;
    state.counters["cropped_w"] = croppedW;
    state.counters["cropped_h"] = croppedH;
    state.counters["loadavg_1min"] = benchsupport::LoadAverage();
    state.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(BM_AlignSeriesFocus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same alignment on the ten shots enlarged to 24 megapixels (6000 x 4000, bilinear),
// built straight into the exposures: shows that the work buffers of the parallel jobs are
// capped to the available memory (peak resident memory of the whole run).
void BM_AlignSeries24MP(benchmark::State& state)
{
    const int w = benchsupport::k24MPWidth, h = benchsupport::k24MPHeight;
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* series = new CExposureSeries(false);
        float pw = 0.f, ph = 0.f;
        RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)w, (float)h, RZ_UI_GetPreviewSize());
        bool ok = true;
        for (const std::string& f : Files()) {
            FIBITMAP* rgb = benchsupport::LoadJpeg24(f);
            FIBITMAP* big = rgb ? FreeImage_Rescale(rgb, w, h, FILTER_BILINEAR) : nullptr;
            if (rgb)
                FreeImage_Unload(rgb);
            CExposure* e = NewExposure(w, h, pw, ph);
            ok = ok && big && e->CreateBuffer();
            if (ok)
                RZ_own_FreeImage_frombitmap(w, h, big, (int)FreeImage_GetPitch(big), e->m_pBuffer);
            if (big)
                FreeImage_Unload(big);
            series->m_vecExposures.push_back(e);
        }
        if (!ok) {
            delete series;
            state.SkipWithError("24-megapixel series could not be built");
            return;
        }
        peak = AlignTimed(state, series, w, h, pw, ph);
        delete series;
        state.ResumeTiming();
    }
    RZ_UI_SetShowExecuteKernelOutput(0);
    state.counters["peak_VmHWM_MB"] = peak;
    state.counters["loadavg_1min"] = benchsupport::LoadAverage();
}
BENCHMARK(BM_AlignSeries24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_AlignImageStackReference(benchmark::State& state)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("align_image_stack"));
    QTemporaryDir dir;
    if (tool.isEmpty() || !dir.isValid()) {
        state.SkipWithError("align_image_stack not installed or no temporary folder");
        return;
    }
    QStringList arguments;
    arguments << QStringLiteral("-m") << QStringLiteral("-a") << dir.filePath(QStringLiteral("ais_"));
    for (const std::string& f : Files())
        arguments << QString::fromStdString(f);
    benchsupport::ToolRun run;
    for (auto _ : state)
        run = benchsupport::RunTool(tool, arguments);
    state.counters["exit_code"] = run.exitCode;
    state.counters["peak_tool_MB"] = run.peakMB;
    state.counters["loadavg_1min"] = benchsupport::LoadAverage();
}
BENCHMARK(BM_AlignImageStackReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
