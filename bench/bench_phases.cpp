// The speed benchmark window's kernels on its whole 2560 x 512 picture
// (resources/images/Benchmark1.png as 16-bit RGB), each with the rows of the middle of its
// phase and the window's engine settings (quality 0.25, sample rate 0.45, exponent 3.5),
// one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on that row; goal:
// a speed-up of at least 0.7 x the core count), run through the kernel launcher as the
// window runs them:
//   BM_BenchmarkPhases_Drawing:       "RZ_calcPixelColorPencilPaint" at t = 2500 ms.
//   BM_BenchmarkPhases_Geometry:      "RZ_calcPixelRotate" at t = 7500 ms.
//   BM_BenchmarkPhases_Details:       "RZ_calcPixelLocalContrast" at t = 12500 ms.
//   BM_BenchmarkPhases_Hues:          "RZ_calcPixelHueShift" at t = 17500 ms.
//   BM_BenchmarkPhases_LightTuner:    "RZ_calcPixelLightTuner" at t = 22500 ms.
//   BM_BenchmarkPhases_AfterRun:      "RZ_calcPixelRotate" then "RZ_calcPixelWarp" on one
//                                     record at t = 30000 ms (not counted by the window).
// Reference row (OpenCV, same run and picture; counter ours_over_peer = our median /
// OpenCV's, a figure without a goal; skipped with a message when built without OpenCV):
//   BM_BenchmarkPhases_GeometryWarpAffine: cv::warpAffine, bilinear, of the same turn and
//                                     zoom about the centre, black outside, on the 16-bit
//                                     three-channel picture. Our rotation computes an atan2
//                                     and a square root per pixel for its twist; the peer
//                                     applies one affine matrix.
// The warp has no reference row: it is a radial streak blur, not a remap.
// The CPU column is the whole process's CPU time (all threads): CPU / Time is the number of
// cores a row kept busy, and the all-thread row's CPU over the one-thread row's is the
// extra work threading costs. Both hold on a busy machine, where the wall-time speed-up
// mostly says how many cores the other processes left free.
#include "bench_rows.h"
#include "bench_support.h"
#include "core/RZ_settings.h"
#include "model/benchmarkphases.h"
#include "model/postprocessing.h"
#include "tests/shared/buildpaths.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kPhasesWidth = 2560;
constexpr int kPhasesHeight = 512;

// The benchmark picture as 16-bit RGB (each 8-bit value in the high byte, as the window
// copies it), loaded once; empty when the file cannot be read.
const std::vector<unsigned short>& PhasesPicture()
{
    static const std::vector<unsigned short> picture = [] {
        std::vector<unsigned short> rgb;
        const QImage image =
            QImage(buildpaths::InSource("/resources/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
        if (image.width() != kPhasesWidth || image.height() != kPhasesHeight)
            return rgb;
        rgb.resize(size_t(kPhasesWidth) * kPhasesHeight * 3);
        for (int y = 0; y < kPhasesHeight; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < kPhasesWidth; ++x) {
                unsigned short* out = &rgb[(size_t(y) * kPhasesWidth + x) * 3];
                out[0] = static_cast<unsigned short>(qRed(line[x]) << 8);
                out[1] = static_cast<unsigned short>(qGreen(line[x]) << 8);
                out[2] = static_cast<unsigned short>(qBlue(line[x]) << 8);
            }
        }
        return rgb;
    }();
    return picture;
}

// The engine settings of a benchmark step for the life of a row.
struct SPhaseSettings {
    float fQuality = RZ_UI_GetCalculationQuality();
    float fSampleRate = RZ_UI_GetKernelSampleRate();
    float fExponent = RZ_UI_GetKernelExponent();
    int iOutput = RZ_UI_GetShowExecuteKernelOutput();
    SPhaseSettings()
    {
        RZ_UI_SetCalculationQuality(0.25f);
        RZ_UI_SetKernelSampleRate(0.45f);
        RZ_UI_SetKernelExponent(3.5f);
        RZ_UI_SetShowExecuteKernelOutput(0);
    }
    ~SPhaseSettings()
    {
        RZ_UI_SetCalculationQuality(fQuality);
        RZ_UI_SetKernelSampleRate(fSampleRate);
        RZ_UI_SetKernelExponent(fExponent);
        RZ_UI_SetShowExecuteKernelOutput(iOutput);
    }
};

// One row: the kernels of the step at t over a fresh copy of the picture, as a step runs them.
void PhaseRow(benchmark::State& state, const char* label, double t)
{
    const std::vector<unsigned short>& picture = PhasesPicture();
    if (picture.empty()) {
        state.SkipWithError("resources/images/Benchmark1.png cannot be read: row skipped");
        return;
    }
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    const SPhaseSettings settings;
    IPostProcessingLauncher launcher;
    std::vector<unsigned short> work(picture.size());
    const SBenchmarkStep step = BenchmarkStepAt(t);
    const double ms = benchrows::Measure(state, std::string(label) + "/" + std::to_string(threadsArg), [&] {
        state.PauseTiming();
        std::copy(picture.begin(), picture.end(), work.begin());
        state.ResumeTiming();
        RZ_Params params;
        InitBenchmarkRecord(&params);
        for (int k = 0; k < step.iKernels; ++k) {
            SetBenchmarkKernelRows(t, k, &params);
            if (launcher.Launch(step.aKernels[k], kPhasesWidth, kPhasesHeight, work.data(), work.data(), &params, -1,
                                0.0f, 0.0f, true, true) != 0)
                state.SkipWithError("kernel failed");
        }
    });
    benchrows::SpeedUp(state, label, threadsArg, ms);
    state.counters["MP/s"] = ms > 0.0 ? double(kPhasesWidth) * kPhasesHeight / 1000.0 / ms : 0.0;
}

void BM_BenchmarkPhases_Drawing(benchmark::State& state)
{
    PhaseRow(state, "drawing", 2500.0);
}
void BM_BenchmarkPhases_Geometry(benchmark::State& state)
{
    PhaseRow(state, "geometry", 7500.0);
}
void BM_BenchmarkPhases_Details(benchmark::State& state)
{
    PhaseRow(state, "details", 12500.0);
}
void BM_BenchmarkPhases_Hues(benchmark::State& state)
{
    PhaseRow(state, "hues", 17500.0);
}
void BM_BenchmarkPhases_LightTuner(benchmark::State& state)
{
    PhaseRow(state, "lighttuner", 22500.0);
}
void BM_BenchmarkPhases_AfterRun(benchmark::State& state)
{
    PhaseRow(state, "afterrun", 30000.0);
}

void BM_BenchmarkPhases_GeometryWarpAffine(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    const std::vector<unsigned short>& picture = PhasesPicture();
    if (picture.empty()) {
        state.SkipWithError("resources/images/Benchmark1.png cannot be read: row skipped");
        return;
    }
    // The geometry phase's turn and zoom at t = 7500: "Winkel" v turns the picture by
    // (v - 0.5) x 360 degrees, "Zoom" z enlarges by (1 + z) / 0.9995, about the centre (the
    // same mapping as the geometry benchmark's reference row).
    RZ_Params params{};
    SetBenchmarkKernelRows(7500.0, 0, &params);
    const double angle = (double(params.p[0][0]) - 0.5) * 360.0;
    const double zoom = (1.0 + params.p[2][0]) / 0.9995;
    const cv::Mat src(kPhasesHeight, kPhasesWidth, CV_16UC3, const_cast<unsigned short*>(picture.data()));
    cv::Mat dst(kPhasesHeight, kPhasesWidth, CV_16UC3);
    const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kPhasesWidth * 0.5f, kPhasesHeight * 0.5f), -angle, zoom);
    benchrows::OpenCvPeerRow(state, "warpaffine", "geometry", [&] {
        cv::warpAffine(src, dst, m, dst.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void PhaseRows(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

}  // namespace

BENCHMARK(BM_BenchmarkPhases_Drawing)->Arg(1)->Arg(0)->Apply(PhaseRows);
BENCHMARK(BM_BenchmarkPhases_Geometry)->Arg(1)->Arg(0)->Apply(PhaseRows);
BENCHMARK(BM_BenchmarkPhases_GeometryWarpAffine)->Arg(1)->Arg(0)->Apply(PhaseRows);
BENCHMARK(BM_BenchmarkPhases_Details)->Arg(1)->Arg(0)->Apply(PhaseRows);
BENCHMARK(BM_BenchmarkPhases_Hues)->Arg(1)->Arg(0)->Apply(PhaseRows);
BENCHMARK(BM_BenchmarkPhases_LightTuner)->Arg(1)->Arg(0)->Apply(PhaseRows);
BENCHMARK(BM_BenchmarkPhases_AfterRun)->Arg(1)->Arg(0)->Apply(PhaseRows);
