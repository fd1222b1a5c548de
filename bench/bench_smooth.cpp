// Smoothing and glow kernels on a 24-megapixel picture (6000 x 4000, pcb_000.JPG enlarged),
// run by name through the kernel launcher at the operators' default sliders, with one
// thread (Arg 1) and all threads (Arg 0; counters speedup and cores on that row):
//   BM_Smooth_ImageSmooth, BM_Smooth_ColorSmooth, BM_Smooth_GaussSmooth, BM_Smooth_GaussAura,
//   BM_Smooth_ImageBloom, BM_Smooth_NeonLight, BM_Smooth_SoftRGBContrast,
//   BM_Smooth_Focus, BM_Smooth_BokehBlur, BM_Smooth_BokehLight (a generated disc aperture),
//   BM_Smooth_RadialBlur, BM_Smooth_DirBlur, BM_Smooth_Warp;
//   BM_Smooth_Kirlian, BM_Smooth_SoftKirlian, BM_Smooth_FluidKirlian, BM_Smooth_Smoke,
//   BM_Smooth_Fire (the streak effects; counter peak_mb = the run's peak resident memory
//   above what was resident before it, VmHWM after a reset, goal under 1024);
//   BM_Smooth_GaussSmoothRadius05: Gaussian smoothing at radius 0.5, counter over_radius01 =
//   its time / the time at 0.1 (goal <= 1.3).
// Reference rows (same run and picture; counter ours_over_peer = our row's median /
// OpenCV's, goal <= 1.0; skipped with a message when built without OpenCV):
//   BM_Smooth_ImageSmoothOpenCV: cv::bilateralFilter on a float copy of the picture made
//   before timing. Our window samples the default radius r on a lattice of step s; the peer
//   gets the same number of samples per side (diameter 2 r / s + 1) with the spatial sigma
//   r / s in those samples and the colour sigma 0.0425, where its Gaussian halves where our
//   range weight 1 / (|d| + 0.05) does. A peer window of the full 2 r + 1 pixels would take
//   hours on this picture.
//   BM_Smooth_GaussSmoothOpenCV: cv::GaussianBlur (16-bit RGB) with the sigma of the four
//   box passes of the default radius.
//   BM_Smooth_DirBlurOpenCV: cv::filter2D (16-bit RGB, edges repeated) with the default
//   line as a normalised kernel of its samples.
// Figures only; never a test.
#include "core/RZ_launchguard.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "runtime/openclmanager.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

benchrows::PcbPictures& Pictures()
{
    return benchrows::PcbPicturesWithOutput();
}

using benchrows::FlatCurve;

// The default rows of each operator.
std::vector<std::vector<float>> DefaultRows(const std::string& kernel)
{
    const std::vector<float> layer = {0.0f, 100.0f};
    if (kernel == "ImageSmooth")
        return {{0.5f}, {0.25f}, FlatCurve(), layer};
    if (kernel == "GaussSmooth")
        return {{0.1f}, layer};
    if (kernel == "GaussAura")
        return {{0.2f}, {0.5f}, {0.0f}, layer};
    if (kernel == "ImageBloom")
        return {{0.5f}, {0.5f}, {0.387097f}, FlatCurve(), layer};
    if (kernel == "NeonLight")
        return {{0.5f}, {0.5f}, {0.1f}, {0.0f, 0.0f, 1.0f, 0.2f, 0.2f}, layer};
    if (kernel == "SoftRGBContrast")
        return {{0.5f}, {0.5f}, FlatCurve(), layer};
    if (kernel == "Focus")
        return {{0.75f}, {0.5f}, {0.5f, 0.5f}, layer};
    if (kernel == "ColorSmooth")
        return {{0.5f}, {0.5f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}, layer};
    if (kernel == "Warp")
        return {{0.5f}, {0.8f}, {0.5f, 0.5f}, FlatCurve(), layer};
    if (kernel == "DirBlur")
        return {{0.8f}, {0.4f, 0.55f, 0.6f, 0.45f}, FlatCurve(), layer};
    if (kernel == "RadialBlur")
        return {{0.3f}, {0.55f}, layer};
    if (kernel == "Kirlian")
        return {{0.4f}, {0.5f}, {0.35f}, {1.0f}, {1.0f}, {0.5f}, {0.0f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}, layer};
    if (kernel == "SoftKirlian")
        return {{0.4f}, {0.495f}, {0.25f}, layer};
    if (kernel == "FluidKirlian")
        return {{0.35f}, {0.748f}, {0.95f}, layer};
    if (kernel == "Smoke")
        return {{0.25f}, {0.0f}, {0.75f}, {0.5f}, {0.4f}, {0.7f}, {0.0f}, {0.0f, 0.0f, 0.1f, 0.1f, 0.1f}, layer};
    if (kernel == "Fire")
        return {{0.25f}, {0.5f}, {0.4f}, {0.5f}, {0.5f}, {0.5f}, {0.0f}, {0.0f, 0.0f, 0.7f, 0.22f, 0.05f}, layer};
    if (kernel == "BokehBlur" || kernel == "BokehLight")
        return {{0.0f}, {0.5f}, {0.5f}, {kernel == "BokehBlur" ? 0.25f : 0.625f}, {0.5f}, {0.5f}, layer};
    return {};
}

bool PicturesOk(benchmark::State& state)
{
    if (Pictures().ok)
        return true;
    state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
    return false;
}

void KernelRow(benchmark::State& state, const std::string& kernel, std::vector<std::vector<float>> rows = {})
{
    if (!PicturesOk(state))
        return;
    benchrows::LauncherKernelRow(state, kernel, rows.empty() ? DefaultRows(kernel) : rows, Pictures().picture.data(),
                                 Pictures().out.data(), kWidth, kHeight);
}

void BM_Smooth_ImageSmooth(benchmark::State& s) { KernelRow(s, "ImageSmooth"); }
void BM_Smooth_ColorSmooth(benchmark::State& s) { KernelRow(s, "ColorSmooth"); }
void BM_Smooth_GaussSmooth(benchmark::State& s) { KernelRow(s, "GaussSmooth"); }
void BM_Smooth_GaussAura(benchmark::State& s) { KernelRow(s, "GaussAura"); }
void BM_Smooth_ImageBloom(benchmark::State& s) { KernelRow(s, "ImageBloom"); }
void BM_Smooth_NeonLight(benchmark::State& s) { KernelRow(s, "NeonLight"); }
void BM_Smooth_SoftRGBContrast(benchmark::State& s) { KernelRow(s, "SoftRGBContrast"); }
void BM_Smooth_Focus(benchmark::State& s) { KernelRow(s, "Focus"); }

// A generated 64 x 64 disc aperture (green high byte 255 inside radius 30) in the first
// slot of each bokeh operator, once per run.
void PutDiscApertures()
{
    static const bool done = [] {
        for (int slot : {68, 660}) {
            RZ_UI_FreeTextureData(slot);
            auto* t = static_cast<uint16_t*>(std::calloc(64 * 64 * 3, sizeof(uint16_t)));
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if ((x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) < 900.0)
                        t[(y * 64 + x) * 3 + 1] = 0xff00;
            RZ_UI_SetTextureData(slot, 64, 64, t, 6);
        }
        return true;
    }();
    (void)done;
}
void BM_Smooth_RadialBlur(benchmark::State& s) { KernelRow(s, "RadialBlur"); }
void BM_Smooth_DirBlur(benchmark::State& s) { KernelRow(s, "DirBlur"); }
void BM_Smooth_Warp(benchmark::State& s) { KernelRow(s, "Warp"); }

// The line of the directional blur at its default on the bench picture, as a normalised
// filter2D kernel: the segment is a quarter of the drawn line (1200, -400) = (300, -100),
// 316 samples at unit steps, centred on the anchor.
void BM_Smooth_DirBlurOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    if (!PicturesOk(state))
        return;
    const float ex = 0.25f * 0.2f * (float)kWidth, ey = -0.25f * 0.1f * (float)kHeight;
    const int samples = (int)std::sqrt(ex * ex + ey * ey);
    const int kw = 2 * (int)std::ceil(std::fabs(ex) / 2.0f) + 1, kh = 2 * (int)std::ceil(std::fabs(ey) / 2.0f) + 1;
    cv::Mat kernel = cv::Mat::zeros(kh, kw, CV_32F);
    for (int j = 0; j < samples; ++j) {
        const float t = (float)j / (float)samples - 0.5f;
        kernel.at<float>((int)std::lround(kh / 2 + t * ey), (int)std::lround(kw / 2 + t * ex)) += 1.0f / (float)samples;
    }
    const cv::Mat source(kHeight, kWidth, CV_16UC3, Pictures().picture.data());
    cv::Mat target(kHeight, kWidth, CV_16UC3, Pictures().out.data());
    state.counters["samples"] = samples;
    benchrows::OpenCvPeerRow(state, "DirBlur_cv", "DirBlur",
                             [&] { cv::filter2D(source, target, -1, kernel, cv::Point(-1, -1), 0.0, cv::BORDER_REPLICATE); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}
void BM_Smooth_BokehBlur(benchmark::State& s)
{
    if (PicturesOk(s))  // the picture first: reading it starts the engine, which empties the registry
        PutDiscApertures();
    KernelRow(s, "BokehBlur");
}
void BM_Smooth_BokehLight(benchmark::State& s)
{
    if (PicturesOk(s))
        PutDiscApertures();
    KernelRow(s, "BokehLight");
}

// A streak effect's row with its peak memory: the resident size before the row and the
// peak (VmHWM, reset first) after it.
void StreakRow(benchmark::State& state, const std::string& kernel)
{
    if (!PicturesOk(state))
        return;
    benchsupport::ResetPeak();
    const double before = benchsupport::StatusMB("VmRSS");
    KernelRow(state, kernel);
    state.counters["peak_mb"] = benchsupport::VmHWMMB() - before;
}
void BM_Smooth_Kirlian(benchmark::State& s) { StreakRow(s, "Kirlian"); }
void BM_Smooth_SoftKirlian(benchmark::State& s) { StreakRow(s, "SoftKirlian"); }
void BM_Smooth_FluidKirlian(benchmark::State& s) { StreakRow(s, "FluidKirlian"); }
void BM_Smooth_Smoke(benchmark::State& s) { StreakRow(s, "Smoke"); }
void BM_Smooth_Fire(benchmark::State& s) { StreakRow(s, "Fire"); }

// Gaussian smoothing at radius 0.5 (goal: within 1.3 x its time at 0.1, the box blurs'
// cost does not grow with the radius). Timed under GaussSmooth05.
void BM_Smooth_GaussSmoothRadius05(benchmark::State& state)
{
    if (!PicturesOk(state))
        return;
    benchrows::LauncherKernelRow(state, "GaussSmooth", {{0.5f}, {0.0f, 100.0f}}, Pictures().picture.data(),
                                 Pictures().out.data(), kWidth, kHeight);
    const double at01 = benchrows::MedianOf("GaussSmooth/" + std::to_string(state.range(0)));
    const auto& t = benchrows::Times()["GaussSmooth/" + std::to_string(state.range(0))];
    if (at01 > 0.0 && t.size() >= 2)
        state.counters["over_radius01"] = t.back() / t.front();
}

// cv::GaussianBlur of the 16-bit RGB picture with the sigma of the four box passes of the
// default radius (pass radius b = r / 4: variance 4 x ((2b + 1)^2 - 1) / 12).
void BM_Smooth_GaussSmoothOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    if (!PicturesOk(state))
        return;
    const int r = (int)(std::pow(0.1f, 1.3f) * (float)std::min(kWidth, kHeight) * 0.48f);
    const int b = r / 4;
    const double sigma = std::sqrt(4.0 * ((2.0 * b + 1) * (2.0 * b + 1) - 1) / 12.0);
    const cv::Mat source(kHeight, kWidth, CV_16UC3, Pictures().picture.data());
    cv::Mat target(kHeight, kWidth, CV_16UC3, Pictures().out.data());
    state.counters["sigma"] = sigma;
    benchrows::OpenCvPeerRow(state, "GaussSmooth_cv", "GaussSmooth",
                             [&] { cv::GaussianBlur(source, target, cv::Size(0, 0), sigma, sigma); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Smooth_ImageSmoothOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    if (!PicturesOk(state))
        return;
    static const cv::Mat source = [] {
        cv::Mat m(kHeight, kWidth, CV_32FC3);
        const std::vector<uint16_t>& p = Pictures().picture;
        float* f = reinterpret_cast<float*>(m.data);
        for (size_t i = 0; i < p.size(); ++i)
            f[i] = (float)p[i] * (1.0f / 65535.0f);
        return m;
    }();
    // The default window of ImageSmooth as the launcher builds it.
    const RZ_Params rec = benchrows::LaunchRecord("RZ_calcPixelImageSmooth", kWidth, kHeight, DefaultRows("ImageSmooth"));
    int step = 1;
    const int r = RZ_FrameKernelRadius(rec.p[0][0], RZ_FRAME_RADIUS_WIDE, &rec, &step, nullptr);
    const int samples = r / step;
    cv::Mat target;
    state.counters["radius"] = r;
    state.counters["step"] = step;
    benchrows::OpenCvPeerRow(state, "ImageSmooth_cv", "ImageSmooth", [&] {
        cv::bilateralFilter(source, target, 2 * samples + 1, 0.0425, (double)samples);
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

}  // namespace

BENCHMARK(BM_Smooth_ImageSmooth)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_ImageSmoothOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_ColorSmooth)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_GaussSmooth)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_GaussSmoothOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_GaussSmoothRadius05)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_GaussAura)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_ImageBloom)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_NeonLight)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_SoftRGBContrast)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_Focus)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_BokehBlur)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_BokehLight)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_RadialBlur)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_DirBlur)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_DirBlurOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_Warp)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_Kirlian)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_SoftKirlian)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_FluidKirlian)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_Smoke)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Smooth_Fire)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
