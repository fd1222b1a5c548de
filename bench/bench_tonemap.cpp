// Local-mean tone mapping on a 24-megapixel RGB16 picture (a photograph enlarged to
// 6000 x 4000), one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on
// that row; goal: a speed-up of at least 0.7 x the core count), each run by name through
// the dispatcher with the record the launcher would complete (the engine's calculation
// quality and sample rate); counter ms_per_MP = milliseconds per megapixel:
//   BM_Tonemap_Fattal:        "Tonemapping Fattal" at its defaults (radius 0.5, intensity
//                             0.65, light compression 0.25, flat curve, no layer).
//   BM_Tonemap_FattalWide:    the same at radius 1.0.
//   BM_Tonemap_MeanExp:       MeanExp with the same rows (Gaussian window weights).
//   BM_Tonemap_MeanDiff:      MeanDiff with the same rows (colour sums, result picture).
//   BM_Tonemap_IterBrillance, BM_Tonemap_IterContrast: the iterative tone mapper with the
//                             same rows at the engine's tone-style defaults (4 iterations).
//   BM_Tonemap_Retinex, BM_Tonemap_LumRetinex: the Retinex kernels at strength 1, rows 0
//                             and 2 at 0.5, flat curve; the per-channel row also reports the
//                             step times of the Retinex's own timing lines (counters
//                             smooth_ms, saturate_ms, finalize_ms of the last run).
// No open-source tool computes these operators, so they have no reference row. One step
// has a peer:
//   BM_Tonemap_RetinexGauss:  one scale of the recursive Gaussian (rows, then columns) on
//                             the photo's luminance as floats, sigma 4.5 (Arg 1 = 0) and
//                             33.25 (Arg 1 = 1, the first LumRetinex scale of this picture);
//   BM_Tonemap_RetinexGaussOpenCV: cv::GaussianBlur with the same sigma on the same float
//                             picture (replicated border), counter ours_over_peer (goal at
//                             most 1.0); skipped with a message without OpenCV.
#include "RZ_kernels.h"
#include "tonemap/RZ_retinex.h"
#include "core/RZ_launchguard.h"
#include "frame/RZ_dispatch.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using benchrows::EngineRow;

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

const std::vector<float> kFlat = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Runs body with standard output sent into a temporary file and returns what it wrote.
template <class Body>
std::string CapturedStdout(Body body)
{
    std::fflush(stdout);
    FILE* tmp = std::tmpfile();
    if (tmp == nullptr) {
        body();
        return std::string();
    }
    const int saved = dup(fileno(stdout));
    dup2(fileno(tmp), fileno(stdout));
    body();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::string text;
    std::rewind(tmp);
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), tmp)) > 0)
        text.append(buf, n);
    std::fclose(tmp);
    return text;
}

// Milliseconds of the last timing line "<step>: <ms> ms" in text, -1 when there is none.
double StepMs(const std::string& text, const std::string& step)
{
    const size_t at = text.rfind(step + ": ");
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + step.size() + 2);
}

void Row(benchmark::State& state, const char* label, const char* name, float radius)
{
    auto& photo = benchrows::PcbPhotoWithLuminance();
    if (!photo.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    static std::vector<uint16_t> out;
    out.assign(photo.picture.size(), 0);
    const RZ_Params record = benchrows::LaunchRecord(
        name, kWidth, kHeight, {{radius}, {0.65f}, {0.25f}, {0.5f}, {0.0f}, kFlat, {0.0f, 100.0f}});
    EngineRow(state, label, [&] {
        RZ_Params p = record;
        if (RZ_UI_executeKernel(name, kWidth, kHeight, photo.picture.data(), out.data(), 6, 6, &p, -1, 0.0f,
                                1.0f) != 0)
            state.SkipWithError("kernel failed");
    });
    const double ms = benchrows::MedianOf(std::string(label) + "/" + std::to_string(state.range(0)));
    state.counters["ms_per_MP"] = ms / ((double)kWidth * kHeight / 1e6);
}

void BM_Tonemap_IterBrillance(benchmark::State& state)
{
    Row(state, "iterbrillance", "RZ_calcPixelTMiterbrillance", 0.5f);
}
void BM_Tonemap_IterContrast(benchmark::State& state) { Row(state, "itercontrast", "RZ_calcPixelTMitercontrast", 0.5f); }

void RetinexRow(benchmark::State& state, const char* label, const char* name)
{
    auto& photo = benchrows::PcbPhotoWithLuminance();
    if (!photo.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    static std::vector<uint16_t> out;
    out.assign(photo.picture.size(), 0);
    const RZ_Params record =
        benchrows::LaunchRecord(name, kWidth, kHeight, {{0.5f}, {1.0f}, {0.5f}, {0.0f}, {0.0f}, kFlat, {0.0f, 100.0f}});
    std::string lines;
    EngineRow(state, label, [&] {
        RZ_Params p = record;
        lines = CapturedStdout([&] {
            if (RZ_UI_executeKernel(name, kWidth, kHeight, photo.picture.data(), out.data(), 6, 6, &p, -1, 0.0f,
                                    1.0f) != 0)
                state.SkipWithError("kernel failed");
        });
    });
    const double ms = benchrows::MedianOf(std::string(label) + "/" + std::to_string(state.range(0)));
    state.counters["ms_per_MP"] = ms / ((double)kWidth * kHeight / 1e6);
    const char* steps[][2] = {{"Smooth&Sum", "smooth_ms"}, {"Saturate", "saturate_ms"}, {"Finalize", "finalize_ms"}};
    for (const auto& st : steps) {
        const double v = StepMs(lines, st[0]);
        if (v >= 0.0)
            state.counters[st[1]] = v;
    }
}

void BM_Tonemap_Retinex(benchmark::State& state) { RetinexRow(state, "retinex", "RZ_calcPixelRetinex"); }
void BM_Tonemap_LumRetinex(benchmark::State& state) { RetinexRow(state, "lumretinex", "RZ_calcPixelLumRetinex"); }

// The photo's luminance as floats v / 256 + 1 (the Retinex's prepared picture), once.
std::vector<float>& GaussPicture()
{
    static std::vector<float> f = [] {
        std::vector<float> v;
        auto& photo = benchrows::PcbPhotoWithLuminance();
        if (!photo.ok)
            return v;
        v.resize(photo.luminance.size());
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = (float)photo.luminance[i] / 256.0f + 1.0f;
        return v;
    }();
    return f;
}

const float kGaussSigma[2] = {4.5f, 33.25f};

std::string GaussLabel(const benchmark::State& state, const char* base)
{
    return std::string(base) + (state.range(1) == 0 ? "4.5" : "33.25");
}

void BM_Tonemap_RetinexGauss(benchmark::State& state)
{
    const std::vector<float>& pic = GaussPicture();
    if (pic.empty()) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    static std::vector<float> work, relay, lines;
    const int worklength = kWidth + 3;
    work.assign(pic.size(), 0.0f);
    relay.assign(pic.size(), 0.0f);
    lines.assign((size_t)32 * 2 * worklength, 0.0f);
    const float sigma = kGaussSigma[state.range(1)];
    EngineRow(state, GaussLabel(state, "gauss"), [&] {
        std::copy(pic.begin(), pic.end(), work.begin());
        RZ_RX_SmoothScale(work.data(), relay.data(), kWidth, kHeight, sigma, lines.data(), worklength);
    });
}

void BM_Tonemap_RetinexGaussOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    const std::vector<float>& pic = GaussPicture();
    if (pic.empty()) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    const cv::Mat src(kHeight, kWidth, CV_32F, const_cast<float*>(pic.data()));
    cv::Mat dst;
    const double sigma = kGaussSigma[state.range(1)];
    benchrows::OpenCvPeerRow(state, GaussLabel(state, "opencvgauss"), GaussLabel(state, "gauss"),
                             [&] { cv::GaussianBlur(src, dst, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE); });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Tonemap_Fattal(benchmark::State& state) { Row(state, "fattal", "RZ_calcPixelTMfattal", 0.5f); }
void BM_Tonemap_FattalWide(benchmark::State& state) { Row(state, "fattalwide", "RZ_calcPixelTMfattal", 1.0f); }
void BM_Tonemap_MeanExp(benchmark::State& state) { Row(state, "meanexp", "RZ_calcPixelTMmeanexp", 0.5f); }
void BM_Tonemap_MeanDiff(benchmark::State& state) { Row(state, "meandiff", "RZ_calcPixelTMmeandiff", 0.5f); }

}  // namespace

BENCHMARK(BM_Tonemap_Fattal)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_FattalWide)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_MeanExp)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_MeanDiff)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_IterBrillance)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_IterContrast)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_Retinex)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_LumRetinex)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_RetinexGauss)->ArgsProduct({{1, 0}, {0, 1}})->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Tonemap_RetinexGaussOpenCV)->ArgsProduct({{1, 0}, {0, 1}})->Apply(benchrows::ThreeRepetitions);
