// Colour kernels on a 24-megapixel RGB16 picture (a photograph enlarged to 6000 x 4000),
// one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on that row; goal:
// a speed-up of at least 0.7 x the core count), each run by name through the dispatcher
// with the record the launcher would complete:
//   BM_Colour_ColorTemperature:  warm 0.6, flat mask (power tables, reduced task).
//   BM_Colour_Sepia:             the default tone (0.9, 0.8, 0.6), flat mask (14-bit task).
//   BM_Colour_ColorVibrance:     "Dynamik" 0.7, flat mask (HSV weights, curve table).
//   BM_Colour_HueShift:          red +36, green -36, blue +18 degrees (squared HSV form).
//   BM_Colour_ColorPalette:      the eight families at 0.7 / 0.3 alternately.
//   BM_Colour_Daytime:           17 h, flat mask (average luminance, integer pipeline).
//   BM_Colour_ColorContrast:     default radius and strength (0.5, 0.5), flat mask (windowed
//                                pass, split-reduced task; one iteration per row).
//   BM_Colour_ChromaticAberration: default radius and strength (0.4, 0.5) (window of every
//                                pixel, split-reduced task; one iteration per row).
//   BM_Colour_ChromaticZoom:     green 0.6, blue 0.4, red 0.7 about the centre (three
//                                bilinear samples per pixel, reduced task).
//   BM_Colour_StyleLowKey:       the low-key look at its defaults (10 steps: colour intensity,
//                                six local-contrast steps of radius 25..150, three curves,
//                                weighted black and white point; one iteration per row).
// Reference row (OpenCV, same run and picture; counter ours_over_peer = our HueShift median
// / OpenCV's, goal <= 1.0; skipped with a message when built without OpenCV):
//   BM_Colour_HueShiftOpenCV:    cv::cvtColor to HSV and back on the 32-bit float picture
//                                with the hue channel turned by 36 degrees between (the
//                                float picture is made once, outside the timing).
// Reference row (OpenCV, same run and picture; ours_over_peer = our ChromaticZoom median /
// OpenCV's, goal <= 1.0):
//   BM_Colour_ChromaticZoomOpenCV: cv::warpAffine (bilinear) of each 16-bit channel scaled
//                                by its own factor about the same centre (the channels are
//                                split once, outside the timing).
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

struct ColourBuffers {
    bool ok = false;
    std::vector<uint16_t>& picture = benchrows::PcbPhotoWithLuminance().picture;  // shared photo
    std::vector<uint16_t> out;
};

ColourBuffers& Buffers()
{
    static ColourBuffers b = [] {
        ColourBuffers t;
        if (!benchrows::PcbPhotoWithLuminance().ok)
            return t;
        t.out.assign(t.picture.size(), 1);
        t.ok = true;
        return t;
    }();
    return b;
}

#define COLOUR_REQUIRE_PICTURE(state)                                                     \
    if (!Buffers().ok) {                                                                  \
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped"); \
        return;                                                                           \
    }

const std::vector<float> kFlat = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const std::vector<float> kCombo = {0.0f, 100.0f};

void KernelRow(benchmark::State& state, const char* label, const char* name,
               const std::vector<std::vector<float>>& rows)
{
    COLOUR_REQUIRE_PICTURE(state);
    ColourBuffers& b = Buffers();
    const RZ_Params record = benchrows::LaunchRecord(name, kWidth, kHeight, rows);
    benchrows::EngineRow(state, label, [&] {
        RZ_Params p = record;
        if (RZ_UI_executeKernel(name, kWidth, kHeight, b.picture.data(), b.out.data(), 6, 6, &p, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("kernel failed");
    });
}

void BM_Colour_ColorTemperature(benchmark::State& state)
{
    KernelRow(state, "temperature", "RZ_calcPixelColorTemperature", {{0.6f}, kFlat, kCombo});
}

void BM_Colour_Sepia(benchmark::State& state)
{
    KernelRow(state, "sepia", "RZ_calcPixelSepia", {kFlat, {0.0f, 0.0f, 0.9f, 0.8f, 0.6f}, kCombo});
}

void BM_Colour_ColorVibrance(benchmark::State& state)
{
    KernelRow(state, "vibrance", "RZ_calcPixelColorVibrance", {{0.7f}, kFlat, kCombo});
}

void BM_Colour_HueShift(benchmark::State& state)
{
    KernelRow(state, "hueshift", "RZ_calcPixelHueShift",
              {{0.6f}, {0.5f}, {0.4f}, {0.5f}, {0.55f}, {0.5f}, kCombo});
}

void BM_Colour_ColorPalette(benchmark::State& state)
{
    KernelRow(state, "palette", "RZ_calcPixelColorPalette",
              {{0.7f}, {0.3f}, {0.7f}, {0.3f}, {0.7f}, {0.3f}, {0.7f}, {0.3f}, kCombo});
}

void BM_Colour_Daytime(benchmark::State& state)
{
    KernelRow(state, "daytime", "RZ_calcPixelDaytime", {{17.0f / 24.0f}, kFlat, kCombo});
}

void BM_Colour_ColorContrast(benchmark::State& state)
{
    KernelRow(state, "colorcontrast", "RZ_calcPixelColorContrast", {{0.5f}, {0.5f}, kFlat, kCombo});
}

void BM_Colour_ChromaticAberration(benchmark::State& state)
{
    KernelRow(state, "chromaticaberration", "RZ_calcPixelChromaticAberration", {{0.4f}, {0.5f}, kCombo});
}

void BM_Colour_ChromaticZoom(benchmark::State& state)
{
    KernelRow(state, "chromaticzoom", "RZ_calcPixelChromaticZoom",
              {{0.6f}, {0.4f}, {0.7f}, {0.0f}, {0.5f, 0.5f}, kCombo});
}

void BM_Colour_StyleLowKey(benchmark::State& state)
{
    KernelRow(state, "lowkey", "RZ_calcPixelStyleLowKey", {{0.5f}, {0.25f}, {0.4f}, {0.5f}, kCombo});
}

void BM_Colour_ChromaticZoomOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    COLOUR_REQUIRE_PICTURE(state);
    ColourBuffers& b = Buffers();
    static std::vector<cv::Mat> planes = [&] {
        std::vector<cv::Mat> p;
        cv::split(cv::Mat(kHeight, kWidth, CV_16UC3, b.picture.data()), p);
        return p;
    }();
    // Scales of the three channels at mid-distance, as our factors give them there.
    const double scale[3] = {1.0 + 0.5 * 0.2 * 0.2 * 0.1, 1.0 + 0.5 * 0.1 * 0.1 * 0.1, 1.0 - 0.5 * 0.1 * 0.1 * 0.1};
    std::vector<cv::Mat> out(3);
    benchrows::OpenCvPeerRow(state, "opencvwarp", "chromaticzoom", [&] {
        for (int c = 0; c < 3; ++c) {
            const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kWidth * 0.5f, kHeight * 0.5f), 0.0, scale[c]);
            cv::warpAffine(planes[c], out[c], m, planes[c].size(), cv::INTER_LINEAR);
        }
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Colour_HueShiftOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    COLOUR_REQUIRE_PICTURE(state);
    ColourBuffers& b = Buffers();
    static cv::Mat rgb = [&] {
        cv::Mat m(kHeight, kWidth, CV_32FC3);
        const cv::Mat src(kHeight, kWidth, CV_16UC3, b.picture.data());
        src.convertTo(m, CV_32FC3, 1.0 / 65535.0);
        return m;
    }();
    cv::Mat hsv, out;
    benchrows::OpenCvPeerRow(state, "opencvhsv", "hueshift", [&] {
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
        // Hue in degrees 0..360: turned by 36 and wrapped.
        cv::parallel_for_(cv::Range(0, hsv.rows), [&](const cv::Range& r) {
            for (int y = r.start; y < r.end; ++y) {
                float* p = hsv.ptr<float>(y);
                for (int x = 0; x < hsv.cols; ++x) {
                    const float h = p[3 * x] + 36.0f;
                    p[3 * x] = h >= 360.0f ? h - 360.0f : h;
                }
            }
        });
        cv::cvtColor(hsv, out, cv::COLOR_HSV2RGB);
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void FastRow(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_Colour_ColorTemperature)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_Sepia)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_ColorVibrance)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_HueShift)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_HueShiftOpenCV)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_ColorPalette)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_Daytime)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_ColorContrast)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Colour_ChromaticAberration)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Colour_ChromaticZoom)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_ChromaticZoomOpenCV)->Arg(1)->Arg(0)->Apply(FastRow);
BENCHMARK(BM_Colour_StyleLowKey)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
