// Tonal kernels on a 24-megapixel RGB16 picture (a photograph enlarged to 6000 x 4000), one
// thread (Arg 1) and all threads (Arg 0; counters speedup and cores on that row; goal: a
// speed-up of at least 0.7 x the core count), each run by name through the dispatcher with
// the record the launcher would complete (calculation quality and sample rate of the engine
// defaults):
//   BM_Tonal_WeighedBW:          weighted black and white point, spread 0.2 (histogram and
//                                stretch).
//   BM_Tonal_GradationLagrange:  a lifting six-point curve (gain table, reduced task).
//   BM_Tonal_BasicTools:         brightness 0.6, contrast 0.6, gamma 0.4, flat mask.
//   BM_Tonal_LocalContrast:      local contrast at its default radius and strength (0.5,
//                                0.5): de-noise, detail mask, windowed pass.
//   BM_Tonal_LightShadow:        highlights 0.3 darker, shadows 0.7 lighter.
//   BM_Tonal_SoftContrast:       soft contrast at its defaults (in place on the destination).
//   BM_Tonal_AddGrain:           grain 0.5, smoothing 0.1, flat mask.
//   BM_Tonal_FractalGrain:       ISO 0.125, "Zufall" 0.5, 25 levels ("Iterationen" 0.5125).
//   BM_Tonal_Vignette:           intensity 0.45, sharpness 0.1, aspect 0.5, centred, white.
//   BM_Tonal_VeilingGlare:       radius 0.75 (its default), strength 0.6.
//   BM_Tonal_ReduceFog:          strength 0.5 (weighted black/white point, light and shadow,
//                                local contrast).
//   BM_Tonal_HistogramEqualize:  strength 0.5 (histogram, then the gradation kernel).
// Reference rows (OpenCV, same run and picture; counter ours_over_peer = our median / the
// peer's, goal <= 1.0; skipped with a message when built without OpenCV):
//   BM_Tonal_LocalContrastCLAHE: cv::createCLAHE (clip limit 2, 8 x 8 tiles) on the 16-bit
//                                luminance of the picture, the nearest open-source
//                                local-contrast operation.
//   BM_Tonal_EqualizeHist:       cv::equalizeHist on the 8-bit luminance of the picture
//                                (8 bits are the peer's only depth) against
//                                BM_Tonal_HistogramEqualize.
#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "mask/RZ_maskroutines.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using benchrows::Measure;
using benchrows::MedianOf;
using benchrows::SpeedUp;

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

struct TonalBuffers {
    bool ok = false;
    // 6000 x 4000 RGB16 and its luminance (for the reference row), shared
    std::vector<uint16_t>& picture = benchrows::PcbPhotoWithLuminance().picture;
    std::vector<uint16_t>& luminance = benchrows::PcbPhotoWithLuminance().luminance;
    std::vector<uint16_t> out;   // same size as the picture
    std::vector<uint16_t> work;  // same size as the luminance
    std::vector<uint8_t> luminance8, work8;  // the luminance in 8 bits, for the peer
};

TonalBuffers& Buffers()
{
    static TonalBuffers b = [] {
        TonalBuffers t;
        if (!benchrows::PcbPhotoWithLuminance().ok)
            return t;
        t.out.assign(t.picture.size(), 1);
        t.work.assign((size_t)kWidth * kHeight, 0);
        t.luminance8.resize(t.luminance.size());
        for (size_t i = 0; i < t.luminance.size(); ++i)
            t.luminance8[i] = (uint8_t)(t.luminance[i] >> 8);
        t.work8.assign(t.luminance.size(), 0);
        t.ok = true;
        return t;
    }();
    return b;
}

#define TONAL_REQUIRE_PICTURE(state)                                                      \
    if (!Buffers().ok) {                                                                  \
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped"); \
        return;                                                                           \
    }

const std::vector<float> kFlat = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// One row: the kernel by name, timed under `label`/threads.
void KernelRow(benchmark::State& state, const char* label, const char* name,
               const std::vector<std::vector<float>>& rows)
{
    TONAL_REQUIRE_PICTURE(state);
    TonalBuffers& b = Buffers();
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    const RZ_Params record = benchrows::LaunchRecord(name, kWidth, kHeight, rows);
    const double ms = Measure(state, std::string(label) + "/" + std::to_string(threadsArg), [&] {
        RZ_Params p = record;
        RZ_LaunchGuard guard;
        const int rc = RZ_UI_executeKernel(name, kWidth, kHeight, b.picture.data(), b.out.data(), 6, 6, &p,
                                           -1, 0.0f, 1.0f);
        if (rc != 0)
            state.SkipWithError("kernel failed");
    });
    SpeedUp(state, label, threadsArg, ms);
}

void BM_Tonal_WeighedBW(benchmark::State& state)
{
    KernelRow(state, "weighedbw", "RZ_calcPixelWeighedBW", {{0.2f}, {0.0f, 100.0f}});
}

void BM_Tonal_GradationLagrange(benchmark::State& state)
{
    KernelRow(state, "gradation", "RZ_calcPixelGradationLagrange",
              {{0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f}, {0.0f, 100.0f}});
}

void BM_Tonal_BasicTools(benchmark::State& state)
{
    KernelRow(state, "basictools", "RZ_calcPixelBasicTools", {{0.6f}, {0.6f}, {0.4f}, kFlat, {0.0f, 100.0f}});
}

void BM_Tonal_LocalContrast(benchmark::State& state)
{
    KernelRow(state, "localcontrast", "RZ_calcPixelLocalContrast", {{0.5f}, {0.5f}, kFlat, {0.0f, 100.0f}});
}

void BM_Tonal_LightShadow(benchmark::State& state)
{
    KernelRow(state, "lightshadow", "RZ_calcPixelLightShadow",
              {{1.0f}, {0.0f}, {0.3f}, {0.7f}, {0.0f, 100.0f}});
}

void BM_Tonal_SoftContrast(benchmark::State& state)
{
    KernelRow(state, "softcontrast", "RZ_calcPixelSoftContrast", {{0.75f}, {0.375f}, kFlat, {0.0f, 100.0f}});
}

void BM_Tonal_AddGrain(benchmark::State& state)
{
    KernelRow(state, "addgrain", "RZ_calcPixelAddGrain", {{0.5f}, {0.1f}, kFlat, {0.0f, 100.0f}});
}

void BM_Tonal_FractalGrain(benchmark::State& state)
{
    KernelRow(state, "fractalgrain", "RZ_calcPixelFractalGrain",
              {{0.125f}, {0.5f}, {0.5125f}, kFlat, {0.0f, 100.0f}});
}

void BM_Tonal_Vignette(benchmark::State& state)
{
    KernelRow(state, "vignette", "RZ_calcPixelVignette",
              {{0.45f}, {0.1f}, {0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 100.0f}});
}

void BM_Tonal_VeilingGlare(benchmark::State& state)
{
    KernelRow(state, "veilingglare", "RZ_calcPixelVeilingGlare", {{0.75f}, {0.6f}, kFlat, {0.0f, 100.0f}});
}

void BM_Tonal_ReduceFog(benchmark::State& state)
{
    KernelRow(state, "reducefog", "RZ_calcPixelReduceFog", {{0.5f}, {0.0f, 100.0f}});
}

void BM_Tonal_HistogramEqualize(benchmark::State& state)
{
    KernelRow(state, "histogramequalize", "RZ_calcPixelHistogramEqualize", {{0.5f}, {0.0f, 100.0f}});
}

void BM_Tonal_EqualizeHist(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    TONAL_REQUIRE_PICTURE(state);
    TonalBuffers& b = Buffers();
    const cv::Mat luminance(kHeight, kWidth, CV_8UC1, b.luminance8.data());
    cv::Mat work(kHeight, kWidth, CV_8UC1, b.work8.data());
    benchrows::OpenCvPeerRow(state, "equalizehist", "histogramequalize",
                             [&] { cv::equalizeHist(luminance, work); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Tonal_LocalContrastCLAHE(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    TONAL_REQUIRE_PICTURE(state);
    TonalBuffers& b = Buffers();
    const cv::Mat luminance(kHeight, kWidth, CV_16UC1, b.luminance.data());
    cv::Mat work(kHeight, kWidth, CV_16UC1, b.work.data());
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(2.0, cv::Size(8, 8));
    benchrows::OpenCvPeerRow(state, "clahe", "localcontrast", [&] { clahe->apply(luminance, work); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void FastRow(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_Tonal_WeighedBW)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_GradationLagrange)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_BasicTools)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_LocalContrast)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Tonal_LocalContrastCLAHE)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_LightShadow)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_SoftContrast)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_AddGrain)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_FractalGrain)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_Vignette)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_VeilingGlare)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Tonal_ReduceFog)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Tonal_HistogramEqualize)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Tonal_EqualizeHist)->Arg(1)->Arg(0)->Apply(FastRow);
