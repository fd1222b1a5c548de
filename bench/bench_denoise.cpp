// De-noise kernels on a noisy 24-megapixel picture (6000 x 4000,
// pcb_000.JPG enlarged, seeded noise of about 2 % of full scale per channel), run by name
// through the kernel launcher at the operators' default sliders, with one thread (Arg 1)
// and all threads (Arg 0; counters speedup and cores on that row):
//   BM_DeNoise_DeNoiseLumHD, BM_DeNoise_DeNoiseLumIterHD, BM_DeNoise_DeNoiseLumUHD,
//   BM_DeNoise_DeNoiseLumU2HD, BM_DeNoise_MaskDeNoiseLumHD, BM_DeNoise_DeNoiseHD.
// Reference rows (same run and noisy picture; counter ours_over_peer = our median / the
// peer's, goal <= 1.0; skipped with a message when built without OpenCV's photo module):
//   BM_DeNoise_DeNoiseLumHDOpenCV: cv::fastNlMeansDenoising on the 16-bit luminance,
//     NORM_L1, with LumHD's default windows (5 x 5 patch, 7 x 7 search).
//   BM_DeNoise_DeNoiseHDOpenCV: cv::fastNlMeansDenoisingColored on the 8-bit picture (its
//     only depth), same windows.
// The small-neighbourhood kernels on the same picture and rows:
//   BM_DeNoise_DeNoiseMinMax, BM_DeNoise_DeNoiseMedian, BM_DeNoise_SubDeNoiseAverage (a 0.8,
//   b 0.57, the chain runner's single round), BM_DeNoise_DeNoiseAverage,
//   BM_DeNoise_DeNoiseGapfill, BM_DeNoise_RemoveArtifacts (counters stage_one_ms for the
//   parallel first stage and stage_two_ms for the sequential dithering).
//   BM_DeNoise_DeNoiseMedianOpenCV: cv::medianBlur 3 x 3 on the 16-bit RGB picture.
//   BM_DeNoise_DeNoiseAverageOpenCV: cv::bilateralFilter d = 3 on the picture as 32-bit
//     floats 0..1 (sigma colour 0.1, sigma space 1).
// The wide bilateral kernels on the same picture and rows (wide windows on a step grid):
//   BM_DeNoise_ColorClouds, BM_DeNoise_DeNoiseBanding, BM_DeNoise_SkySmooth,
//   BM_DeNoise_DeNoiseVariance, BM_DeNoise_DeNoiseIterative, BM_DeNoise_DeNoiseColor,
//   BM_DeNoise_DeNoiseFlatten, BM_DeNoise_DeNoiseRecover (the destination's content, whatever
//   the previous row left, is its processed picture).
//   BM_DeNoise_DeNoiseVarianceOpenCV: cv::bilateralFilter on a float copy 0..1 made before
//     timing, with the variance default window: diameter 2 r + 1 = 21 (r = trunc(50 x 0.2)),
//     sigma space r (the Gaussian exp(-d^2 / 2 r^2)), sigma colour 0.1.
//   BM_DeNoise_DeNoiseColorOpenCV: the same filter with the colour noise default window,
//     r = 16 (trunc(50 x 1.0 / 3), a multiple of its step 4): diameter 33, sigma space 16.
// Figures only; never a test.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "denoise/RZ_denoiseartifacts.h"
#include "mask/RZ_maskroutines.h"
#include "runtime/openclmanager.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef NEVKO_WITH_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

// The noisy picture, its 16-bit luminance and 8-bit copy (for the peer rows) and the
// destinations, made once per program.
struct Noisy {
    bool ok = false;
    std::vector<uint16_t> picture, luminance, out, lumOut;
    std::vector<uint8_t> picture8, out8;
};

Noisy& Pictures()
{
    static Noisy n = [] {
        Noisy w;
        const benchrows::PhotoWithLuminance& clean = benchrows::PcbPhotoWithLuminance();
        if (!clean.ok)
            return w;
        // Sum of four uniform values: near-Gaussian, standard deviation 1311 (2 %).
        w.picture.resize(clean.picture.size());
        uint32_t s = 38;
        for (size_t i = 0; i < w.picture.size(); ++i) {
            int sum = 0;
            for (int k = 0; k < 4; ++k) {
                s = s * 1664525u + 1013904223u;
                sum += (int)(s >> 20) - 2048;
            }
            const int v = (int)clean.picture[i] + (sum * 1311) / 2365;
            w.picture[i] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
        w.luminance.assign((size_t)kWidth * kHeight, 0);
        RZ_Params p{};
        RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        {
            RZ_LaunchGuard guard;
            RZ_Mask_LuminanceMap(w.picture.data(), nullptr, w.luminance.data(), kWidth, kHeight, &p);
        }
        w.picture8.resize(w.picture.size());
        for (size_t i = 0; i < w.picture.size(); ++i)
            w.picture8[i] = (uint8_t)(w.picture[i] >> 8);
        w.out.assign(w.picture.size(), 1);
        w.lumOut.assign(w.luminance.size(), 0);
        w.out8.assign(w.picture8.size(), 0);
        w.ok = true;
        return w;
    }();
    return n;
}

using benchrows::FlatCurve;

// The default rows of each operator.
std::vector<std::vector<float>> DefaultRows(const std::string& kernel)
{
    const std::vector<float> layer = {0.0f, 100.0f};
    if (kernel == "DeNoiseLumIterHD")
        return {{0.3f}, {0.223f}, {0.05f}, FlatCurve(), layer};
    if (kernel == "DeNoiseLumUHD")
        return {{0.3f}, {0.5f}, FlatCurve(), layer};
    if (kernel == "DeNoiseLumU2HD")
        return {{0.3f}, {0.195f}, FlatCurve(), layer};
    if (kernel == "MaskDeNoiseLumHD")
        return {{0.3f}, {0.223f}, {0.5f}, {0.1f}, {0.5f}, {1.0f}, {0.0f}, FlatCurve(), layer};
    if (kernel == "DeNoiseMinMax" || kernel == "DeNoiseMedian")
        return {{0.5f}, FlatCurve(), layer};
    if (kernel == "DeNoiseAverage")
        return {{0.1f}, FlatCurve(), layer};
    if (kernel == "SubDeNoiseAverage")
        return {{0.8f}, {0.5696f}};
    if (kernel == "DeNoiseGapfill")
        return {{0.25f}, {0.3f}, {0.0f}, FlatCurve(), layer};
    if (kernel == "RemoveArtifacts")
        return {{0.3f}, {0.3f}, {0.0f}, layer};
    if (kernel == "ColorClouds")
        return {{0.5f}, {0.5f}, FlatCurve(), layer};
    if (kernel == "DeNoiseBanding")
        return {{1.0f}, {0.5f}, FlatCurve(), layer};
    if (kernel == "DeNoiseVariance")
        return {{0.2f}, {0.25f}, FlatCurve(), layer};
    if (kernel == "DeNoiseRecover")
        return {{1.0f}, {0.5f}, FlatCurve(), layer};
    if (kernel == "DeNoiseFlatten")
        return {{1.0f}, {0.75f}, FlatCurve(), layer};
    if (kernel == "DeNoiseColor")
        return {{1.0f}, {1.0f}, FlatCurve(), layer};
    if (kernel == "DeNoiseIterative")
        return {{0.2f}, {0.334f}, {0.25f}, FlatCurve(), layer};
    if (kernel == "SkySmooth")
        return {{0.25f}, {0.5f}, {0.0f, 0.0f, 0.39f, 0.50f, 0.74f}, layer};
    // DeNoiseLumHD, DeNoiseHD
    return {{0.3f}, {0.223f}, FlatCurve(), layer};
}

void KernelRow(benchmark::State& state, const std::string& kernel)
{
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    benchrows::LauncherKernelRow(state, kernel, DefaultRows(kernel), Pictures().picture.data(), Pictures().out.data(),
                                 kWidth, kHeight);
}

void BM_DeNoise_DeNoiseLumHD(benchmark::State& s) { KernelRow(s, "DeNoiseLumHD"); }
void BM_DeNoise_DeNoiseLumIterHD(benchmark::State& s) { KernelRow(s, "DeNoiseLumIterHD"); }
void BM_DeNoise_DeNoiseLumUHD(benchmark::State& s) { KernelRow(s, "DeNoiseLumUHD"); }
void BM_DeNoise_DeNoiseLumU2HD(benchmark::State& s) { KernelRow(s, "DeNoiseLumU2HD"); }
void BM_DeNoise_MaskDeNoiseLumHD(benchmark::State& s) { KernelRow(s, "MaskDeNoiseLumHD"); }
void BM_DeNoise_DeNoiseHD(benchmark::State& s) { KernelRow(s, "DeNoiseHD"); }

void BM_DeNoise_DeNoiseMinMax(benchmark::State& s) { KernelRow(s, "DeNoiseMinMax"); }
void BM_DeNoise_DeNoiseMedian(benchmark::State& s) { KernelRow(s, "DeNoiseMedian"); }
void BM_DeNoise_SubDeNoiseAverage(benchmark::State& s) { KernelRow(s, "SubDeNoiseAverage"); }
void BM_DeNoise_DeNoiseAverage(benchmark::State& s) { KernelRow(s, "DeNoiseAverage"); }
void BM_DeNoise_DeNoiseGapfill(benchmark::State& s) { KernelRow(s, "DeNoiseGapfill"); }

void BM_DeNoise_ColorClouds(benchmark::State& s) { KernelRow(s, "ColorClouds"); }
void BM_DeNoise_DeNoiseBanding(benchmark::State& s) { KernelRow(s, "DeNoiseBanding"); }
void BM_DeNoise_SkySmooth(benchmark::State& s) { KernelRow(s, "SkySmooth"); }
void BM_DeNoise_DeNoiseVariance(benchmark::State& s) { KernelRow(s, "DeNoiseVariance"); }
void BM_DeNoise_DeNoiseIterative(benchmark::State& s) { KernelRow(s, "DeNoiseIterative"); }
void BM_DeNoise_DeNoiseColor(benchmark::State& s) { KernelRow(s, "DeNoiseColor"); }
void BM_DeNoise_DeNoiseFlatten(benchmark::State& s) { KernelRow(s, "DeNoiseFlatten"); }
void BM_DeNoise_DeNoiseRecover(benchmark::State& s) { KernelRow(s, "DeNoiseRecover"); }

// OpenCV's bilateral filter on a float copy (made before timing) with a window matched to a
// kernel's default radius r: diameter 2 r + 1, sigma space r, sigma colour 0.1.
void BilateralPeerRow(benchmark::State& state, const char* peer, const char* ours, int r)
{
#ifdef NEVKO_WITH_OPENCV
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    cv::Mat source(kHeight, kWidth, CV_16UC3, Pictures().picture.data());
    cv::Mat floats, target;
    source.convertTo(floats, CV_32FC3, 1.0 / 65535.0);
    target.create(kHeight, kWidth, CV_32FC3);
    benchrows::OpenCvPeerRow(state, peer, ours, [&] { cv::bilateralFilter(floats, target, 2 * r + 1, 0.1, (double)r); });
#else
    (void)peer, (void)ours, (void)r;
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_DeNoise_DeNoiseVarianceOpenCV(benchmark::State& s) { BilateralPeerRow(s, "DeNoiseVariance_cv", "DeNoiseVariance", 10); }
void BM_DeNoise_DeNoiseColorOpenCV(benchmark::State& s) { BilateralPeerRow(s, "DeNoiseColor_cv", "DeNoiseColor", 16); }
void BM_DeNoise_DeNoiseAverageOpenCV(benchmark::State& s) { BilateralPeerRow(s, "DeNoiseAverage_cv", "DeNoiseAverage", 1); }

void BM_DeNoise_RemoveArtifacts(benchmark::State& s)
{
    KernelRow(s, "RemoveArtifacts");
    double one = 0.0, two = 0.0;
    RZ_RemoveArtifactsStageTimes(&one, &two);
    s.counters["stage_one_ms"] = one;
    s.counters["stage_two_ms"] = two;
}

void BM_DeNoise_DeNoiseMedianOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    Noisy& b = Pictures();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, b.picture.data());
    cv::Mat target(kHeight, kWidth, CV_16UC3, b.out.data());
    benchrows::OpenCvPeerRow(state, "DeNoiseMedian_cv", "DeNoiseMedian", [&] { cv::medianBlur(source, target, 3); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_DeNoise_DeNoiseLumHDOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    Noisy& b = Pictures();
    const cv::Mat source(kHeight, kWidth, CV_16UC1, b.luminance.data());
    cv::Mat target(kHeight, kWidth, CV_16UC1, b.lumOut.data());
    // h on the 16-bit scale of LumHD's default filter width (0.09 x 0.3^2 = 0.0081).
    const std::vector<float> h = {0.0081f * 65535.0f};
    benchrows::OpenCvPeerRow(state, "DeNoiseLumHD_cv", "DeNoiseLumHD", [&] { cv::fastNlMeansDenoising(source, target, h, 5, 7, cv::NORM_L1); });
#else
    state.SkipWithError("built without OpenCV's photo module: reference row skipped");
#endif
}

void BM_DeNoise_DeNoiseHDOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    Noisy& b = Pictures();
    const cv::Mat source(kHeight, kWidth, CV_8UC3, b.picture8.data());
    cv::Mat target(kHeight, kWidth, CV_8UC3, b.out8.data());
    // h and hColor on the 8-bit scale of colour HD's default filter width (0.27 x 0.3^2).
    const float h = 0.0243f * 255.0f;
    benchrows::OpenCvPeerRow(state, "DeNoiseHD_cv", "DeNoiseHD", [&] { cv::fastNlMeansDenoisingColored(source, target, h, h, 5, 7); });
#else
    state.SkipWithError("built without OpenCV's photo module: reference row skipped");
#endif
}

}  // namespace

BENCHMARK(BM_DeNoise_DeNoiseLumHD)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseLumHDOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseLumIterHD)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseLumUHD)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseLumU2HD)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_MaskDeNoiseLumHD)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseHD)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseHDOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseMinMax)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseMedian)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseMedianOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_SubDeNoiseAverage)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseAverage)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseAverageOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseGapfill)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_RemoveArtifacts)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_ColorClouds)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseBanding)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_SkySmooth)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseVariance)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseVarianceOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseIterative)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseColor)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseColorOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseFlatten)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_DeNoise_DeNoiseRecover)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
