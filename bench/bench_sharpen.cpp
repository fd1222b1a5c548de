// Sharpening kernels on a 24-megapixel picture (6000 x 4000, pcb_000.JPG enlarged), run by
// name through the kernel launcher at the operators' default sliders, with one thread
// (Arg 1) and all threads (Arg 0; counters speedup and cores on that row):
//   BM_Sharpen_Sharpen, BM_Sharpen_HDLumSharpen, BM_Sharpen_UHDLumSharpen,
//   BM_Sharpen_MaskHDLumSharpen, BM_Sharpen_HDSharpen, BM_Sharpen_KernelSharpen,
//   BM_Sharpen_Enhance, BM_Sharpen_ColorEnhance, BM_Sharpen_ArtworkEnhance,
//   BM_Sharpen_GradientSharpen, BM_Sharpen_GradientHDSharpen, BM_Sharpen_Erode, BM_Sharpen_Doppler, BM_Sharpen_DirSharpen;
//   BM_Sharpen_DitherFS
//   runs on the calling thread only (one row, Arg 1; goal under 1.5 s).
// Reference rows (same run and picture; counter ours_over_peer = our row's median /
// OpenCV's, goal <= 1.0; skipped with a message when built without OpenCV's photo module):
//   BM_Sharpen_HDLumSharpenOpenCV: cv::fastNlMeansDenoising on the 16-bit luminance,
//   NORM_L1, with HDLumSharpen's default windows (5 x 5 patch, 7 x 7 search).
//   BM_Sharpen_EnhanceOpenCV: cv::detailEnhance (its default sigmas) on an 8-bit copy of the
//   picture made before timing, against Enhance.
//   BM_Sharpen_ErodeOpenCV: cv::erode of the 16-bit RGB picture, 3 x 3, as many iterations
//   as Erode's default steps (2), against Erode (needs only OpenCV's core and imgproc).
// Figures only; never a test.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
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
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#endif

namespace {

using benchrows::Measure;
using benchrows::MedianOf;

// The picture size every buffer and OpenCV header below is built on; the Mat headers wrap the
// shared data without checking its length, so this must match the picture that benchrows loads.
constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

// Refers to the shared photo and its luminance rather than copying them, and owns the two output
// buffers that the rows write into.
struct Buffers {
    // Set only after the outputs are sized, and each row checks it before touching any buffer.
    bool ok = false;
    std::vector<uint16_t>& picture = benchrows::PcbPhotoWithLuminance().picture;
    std::vector<uint16_t>& luminance = benchrows::PcbPhotoWithLuminance().luminance;
    // out has one value for each picture value and is the target of both the kernel rows and the
    // Erode reference; lumOut has one value per pixel for the non-local means reference.
    std::vector<uint16_t> out, lumOut;
};

Buffers& Pictures()
{
    // Built once on first use; if the photo cannot be read, the static keeps ok false with empty
    // outputs, so every later row skips instead of retrying.
    static Buffers b = [] {
        Buffers w;
        if (!benchrows::PcbPhotoWithLuminance().ok)
            return w;
        w.out.assign(w.picture.size(), 1);
        w.lumOut.assign((size_t)kWidth * kHeight, 0);
        w.ok = true;
        return w;
    }();
    return b;
}

using benchrows::FlatCurve;

// The default rows of each operator.
std::vector<std::vector<float>> DefaultRows(const std::string& kernel)
{
    // The layer row closes every operator's list and is always the last entry.
    const std::vector<float> layer = {0.0f, 100.0f};
    if (kernel == "Sharpen")
        return {{0.5f}, FlatCurve(), layer};
    // HDLumSharpen and HDSharpen share the same default rows.
    if (kernel == "HDLumSharpen" || kernel == "HDSharpen")
        return {{0.5f}, {0.223f}, FlatCurve(), layer};
    if (kernel == "UHDLumSharpen")
        return {{0.5f}, {0.5f}, FlatCurve(), layer};
    if (kernel == "MaskHDLumSharpen")
        return {{0.5f}, {0.223f}, {0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}, FlatCurve(), layer};
    if (kernel == "Enhance")
        return {{0.7f}, {0.6f}, {0.1f}, FlatCurve(), layer};
    if (kernel == "ColorEnhance")
        return {{0.7f}, {0.5f}, {0.2f}, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f}, layer};
    if (kernel == "ArtworkEnhance")
        return {{0.5f}, {0.5f}, layer};
    if (kernel == "GradientSharpen")
        return {{0.5f}, {0.5f}, {0.5f}, {0.75f}, {0.75f}, {0.5f}, layer};
    if (kernel == "Erode")
        return {{0.112f}, {0.75f}, FlatCurve(), layer};
    if (kernel == "Doppler")
        return {{0.223f}, {0.3f}, FlatCurve(), layer};
    if (kernel == "DitherFS")
        return {{0.5f}, layer};
    if (kernel == "DirSharpen")
        return {{0.5f}, {0.4f, 0.55f, 0.6f, 0.45f}, FlatCurve(), layer};
    if (kernel == "GradientHDSharpen")
        return {{0.125f}, {0.5f}, {0.75f}, {0.223f}, FlatCurve(), layer};
    // KernelSharpen
    return {{0.5f}, {0.0f}, {0.5f}, {0.499f}, {0.4975f}, {0.75f}, {0.5f}, layer};
}

// Skips with an error when the photo is missing; otherwise it hands the named kernel, its default
// rows, the shared picture and out to the launcher row, which does the timing.
void KernelRow(benchmark::State& state, const std::string& kernel)
{
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    benchrows::LauncherKernelRow(state, kernel, DefaultRows(kernel), Pictures().picture.data(), Pictures().out.data(),
                                 kWidth, kHeight);
}

// Each wrapper only fixes a kernel name, and that name must match a branch of DefaultRows.
void BM_Sharpen_Sharpen(benchmark::State& s) { KernelRow(s, "Sharpen"); }
void BM_Sharpen_HDLumSharpen(benchmark::State& s) { KernelRow(s, "HDLumSharpen"); }
void BM_Sharpen_UHDLumSharpen(benchmark::State& s) { KernelRow(s, "UHDLumSharpen"); }
void BM_Sharpen_MaskHDLumSharpen(benchmark::State& s) { KernelRow(s, "MaskHDLumSharpen"); }
void BM_Sharpen_HDSharpen(benchmark::State& s) { KernelRow(s, "HDSharpen"); }
void BM_Sharpen_KernelSharpen(benchmark::State& s) { KernelRow(s, "KernelSharpen"); }

void BM_Sharpen_Enhance(benchmark::State& s) { KernelRow(s, "Enhance"); }
void BM_Sharpen_ColorEnhance(benchmark::State& s) { KernelRow(s, "ColorEnhance"); }
void BM_Sharpen_ArtworkEnhance(benchmark::State& s) { KernelRow(s, "ArtworkEnhance"); }

void BM_Sharpen_GradientSharpen(benchmark::State& s) { KernelRow(s, "GradientSharpen"); }

void BM_Sharpen_Erode(benchmark::State& s) { KernelRow(s, "Erode"); }

void BM_Sharpen_Doppler(benchmark::State& s) { KernelRow(s, "Doppler"); }

void BM_Sharpen_DitherFS(benchmark::State& s) { KernelRow(s, "DitherFS"); }

void BM_Sharpen_DirSharpen(benchmark::State& s) { KernelRow(s, "DirSharpen"); }

void BM_Sharpen_GradientHDSharpen(benchmark::State& s) { KernelRow(s, "GradientHDSharpen"); }

void BM_Sharpen_ErodeOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    // These headers only wrap the shared buffers, so nothing is copied, and three 16-bit channels
    // per pixel are assumed; the erosion writes into the same out buffer the kernel rows use.
    const cv::Mat source(kHeight, kWidth, CV_16UC3, Pictures().picture.data());
    cv::Mat target(kHeight, kWidth, CV_16UC3, Pictures().out.data());
    // A full 3 x 3 square, because MORPH_RECT sets all nine cells.
    const cv::Mat cross = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    // Two iterations, to match Erode's default of two steps.
    benchrows::OpenCvPeerRow(state, "Erode_cv", "Erode",
                             [&] { cv::erode(source, target, cross, cv::Point(-1, -1), 2); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Sharpen_EnhanceOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    // Made once per process, outside any timing; keeping only the high byte turns 40000 into 156,
    // and the loop fills the newly allocated continuous matrix byte for byte, so the picture must
    // hold exactly kWidth x kHeight x 3 values.
    static const cv::Mat eight = [] {
        cv::Mat m(kHeight, kWidth, CV_8UC3);
        const std::vector<uint16_t>& p = Pictures().picture;
        for (size_t i = 0; i < p.size(); ++i)
            m.data[i] = (uint8_t)(p[i] >> 8);
        return m;
    }();
    // Left empty so that detailEnhance allocates it on the first call and reuses it on later
    // iterations.
    cv::Mat target;
    benchrows::OpenCvPeerRow(state, "Enhance_cv", "Enhance", [&] { cv::detailEnhance(eight, target); });
#else
    state.SkipWithError("built without OpenCV's photo module: reference row skipped");
#endif
}

void BM_Sharpen_HDLumSharpenOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV_PHOTO
    if (!Pictures().ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    Buffers& b = Pictures();
    const cv::Mat source(kHeight, kWidth, CV_16UC1, b.luminance.data());
    // One 16-bit luminance value per pixel goes in, and the result goes to lumOut, so the shared
    // picture stays untouched.
    cv::Mat target(kHeight, kWidth, CV_16UC1, b.lumOut.data());
    // h on the 16-bit scale of HDLumSharpen's default filter width (0.0225).
    const std::vector<float> h = {0.0225f * 65535.0f};
    benchrows::OpenCvPeerRow(state, "HDLumSharpen_cv", "HDLumSharpen", [&] {
        // For 16-bit input with NORM_L1, OpenCV accepts h only as a vector; here it is 0.0225 x
        // 65535, about 1474.5, with a 5 x 5 template window and a 7 x 7 search window.
        cv::fastNlMeansDenoising(source, target, h, 5, 7, cv::NORM_L1);
    });
#else
    state.SkipWithError("built without OpenCV's photo module: reference row skipped");
#endif
}

}  // namespace

// Arg 1 is one thread and Arg 0 is all threads; Google Benchmark runs rows in registration order,
// so each reference row comes right after the row it is compared with.
BENCHMARK(BM_Sharpen_Sharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_HDLumSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_HDLumSharpenOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_UHDLumSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_MaskHDLumSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_HDSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_KernelSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_Enhance)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_EnhanceOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_ColorEnhance)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_ArtworkEnhance)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_GradientSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_Erode)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_ErodeOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_Doppler)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
// Registered with Arg 1 only, because this kernel runs on the calling thread.
BENCHMARK(BM_Sharpen_DitherFS)->Arg(1)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_DirSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Sharpen_GradientHDSharpen)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
