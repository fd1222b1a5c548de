// Display conversion and zoom of a 24-megapixel picture (6000 x 4000, pcb_000.JPG of
// focus-pcb-depthmap/ enlarged bilinearly), with OpenCV's resize as the reference.
//   BM_PreviewColor/<mode>/<threads>: RZ_UI_previewColor of the whole picture into a
//       1600 x 1000 view; mode 0 plain, 1 display gamma, 2 clipped pixels. Counter
//       ratio_to_plain (gamma and clipped, all threads): this row's median / the plain
//       row's (goal for gamma <= 1.2).
//   BM_PreviewColorFull/<threads>: the same into a 6000 x 4000 view (plain).
//   BM_PreviewCopySameBytes: memcpy of the 144 MB the full-size conversion reads. Counter
//       full_over_copy: the all-threads full-size conversion's median / this copy's
//       (goal <= 3).
//   BM_PreviewZoomBox/<threads>: RZ_MT_zoomPreviewPicture of the whole picture into
//       1600 x 1000 (factors 3.75 and 4: the box average).
//   BM_PreviewZoomBilinear/<threads>: the 3000 x 2000 centre into 1600 x 1000 (factors
//       1.875 and 2: bilinear).
//   BM_PreviewZoomBoxOpenCV, BM_PreviewZoomBilinearOpenCV /<threads>: reference only,
//       cv::resize of the same 16-bit RGB picture with INTER_AREA and INTER_LINEAR (OpenCV
//       held to one thread or left at its default). Counter ours_over_peer: the matching
//       engine row's median / this row's (goal <= 1). Skipped with a message when the
//       build has no OpenCV.
// <threads>: 1 one engine thread and a one-thread task pool; 0 QThread::idealThreadCount()
// bands. Threaded rows with 0 carry speedup (the one-thread median / this row's) and cores.
// Five repetitions each; read the medians.
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "preview/RZ_display.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

struct PreviewBuffers {
    bool ok = false;
    std::vector<uint16_t> picture;   // 6000 x 4000 RGB16
    std::vector<uint32_t> view;      // 1600 x 1000 words
    std::vector<uint32_t> full;      // 6000 x 4000 words
    std::vector<unsigned char> copy; // the picture's bytes
    std::vector<uint16_t> zoomed;    // 1600 x 1000 RGB16
};

PreviewBuffers& Buffers()
{
    static PreviewBuffers b = [] {
        PreviewBuffers p;
        p.picture = benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG", kWidth,
                                                    kHeight);
        if (p.picture.empty())
            return p;
        p.view.assign((size_t)kViewWidth * kViewHeight, 1);
        p.full.assign((size_t)kWidth * kHeight, 1);
        p.copy.assign(p.picture.size() * sizeof(uint16_t), 1);
        p.zoomed.assign((size_t)kViewWidth * kViewHeight * 3, 1);
        p.ok = true;
        return p;
    }();
    return b;
}

using benchrows::Measure;
using benchrows::MedianOf;
using benchrows::PreviewRowOptions;
using benchrows::RunThreads;
using benchrows::SpeedUp;

#define PREVIEW_REQUIRE_PICTURE(state)                                                   \
    if (!Buffers().ok) {                                                                 \
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped"); \
        return;                                                                          \
    }

void BM_PreviewColor(benchmark::State& state)
{
    PREVIEW_REQUIRE_PICTURE(state);
    PreviewBuffers& b = Buffers();
    const int mode = (int)state.range(0);
    const int threadsArg = (int)state.range(1);
    const int savedLimit = RZ_UI_GetLimitPixelMode();
    RZ_UI_SetLimitPixelMode(mode == 2 ? 1 : 0);
    RunThreads threads(state, 1);
    const std::string base = "color" + std::to_string(mode);
    const double ms = Measure(state, base + "/" + std::to_string(threadsArg), [&] {
        RZ_UI_previewColor(b.picture.data(), b.view.data(), mode == 1 ? 1 : 0, kViewWidth,
                           kViewHeight, kViewWidth, kWidth, kHeight, 0, 0, kWidth, kHeight);
    });
    RZ_UI_SetLimitPixelMode(savedLimit);
    SpeedUp(state, base, threadsArg, ms);
    if (mode != 0 && threadsArg == 0) {
        const double plain = MedianOf("color0/0");
        if (plain > 0.0)
            state.counters["ratio_to_plain"] = ms / plain;
    }
}
BENCHMARK(BM_PreviewColor)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Apply(PreviewRowOptions);

void BM_PreviewColorFull(benchmark::State& state)
{
    PREVIEW_REQUIRE_PICTURE(state);
    PreviewBuffers& b = Buffers();
    const int threadsArg = (int)state.range(0);
    const int savedLimit = RZ_UI_GetLimitPixelMode();
    RZ_UI_SetLimitPixelMode(0);
    RunThreads threads(state, 0);
    const double ms = Measure(state, "full/" + std::to_string(threadsArg), [&] {
        RZ_UI_previewColor(b.picture.data(), b.full.data(), 0, kWidth, kHeight, kWidth, kWidth,
                           kHeight, 0, 0, kWidth, kHeight);
    });
    RZ_UI_SetLimitPixelMode(savedLimit);
    SpeedUp(state, "full", threadsArg, ms);
    state.SetBytesProcessed(state.iterations() * (int64_t)b.picture.size() * 2);
}
BENCHMARK(BM_PreviewColorFull)->Arg(1)->Arg(0)->Apply(PreviewRowOptions);

void BM_PreviewCopySameBytes(benchmark::State& state)
{
    PREVIEW_REQUIRE_PICTURE(state);
    PreviewBuffers& b = Buffers();
    const double ms = Measure(state, "copy", [&] {
        std::memcpy(b.copy.data(), b.picture.data(), b.copy.size());
    });
    const double full = MedianOf("full/0");
    if (full > 0.0 && ms > 0.0)
        state.counters["full_over_copy"] = full / ms;
    state.SetBytesProcessed(state.iterations() * (int64_t)b.copy.size());
}
BENCHMARK(BM_PreviewCopySameBytes)->Apply(PreviewRowOptions);

// Zoom rectangles: the whole picture (box average) and its 3000 x 2000 centre (bilinear).
struct ZoomRect {
    float x0, y0, x1, y1;
};
constexpr ZoomRect kBoxRect{0, 0, (float)kWidth, (float)kHeight};
constexpr ZoomRect kBilinearRect{1500, 1000, 4500, 3000};

void RunZoom(benchmark::State& state, const char* base, const ZoomRect& r)
{
    PREVIEW_REQUIRE_PICTURE(state);
    PreviewBuffers& b = Buffers();
    const int threadsArg = (int)state.range(0);
    RunThreads threads(state, 0);
    const double ms = Measure(state, std::string(base) + "/" + std::to_string(threadsArg), [&] {
        RZ_MT_zoomPreviewPicture(b.picture.data(), b.zoomed.data(), kViewWidth, kViewHeight,
                                 kViewWidth, kWidth, kHeight, r.x0, r.y0, r.x1, r.y1);
    });
    SpeedUp(state, base, threadsArg, ms);
}

void BM_PreviewZoomBox(benchmark::State& state)
{
    RunZoom(state, "box", kBoxRect);
}
void BM_PreviewZoomBilinear(benchmark::State& state)
{
    RunZoom(state, "bilinear", kBilinearRect);
}
BENCHMARK(BM_PreviewZoomBox)->Arg(1)->Arg(0)->Apply(PreviewRowOptions);
BENCHMARK(BM_PreviewZoomBilinear)->Arg(1)->Arg(0)->Apply(PreviewRowOptions);

void RunOpenCVResize(benchmark::State& state, const char* ours, const ZoomRect& r, bool area)
{
#ifdef NEVKO_WITH_OPENCV
    PREVIEW_REQUIRE_PICTURE(state);
    PreviewBuffers& b = Buffers();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, b.picture.data());
    const cv::Mat roi =
        source(cv::Rect((int)r.x0, (int)r.y0, (int)(r.x1 - r.x0), (int)(r.y1 - r.y0)));
    cv::Mat target(kViewHeight, kViewWidth, CV_16UC3, b.zoomed.data());
    benchrows::OpenCvPeerRow(state, std::string(ours) + "_cv", ours, [&] {
        cv::resize(roi, target, target.size(), 0, 0, area ? cv::INTER_AREA : cv::INTER_LINEAR);
    });
#else
    (void)ours;
    (void)r;
    (void)area;
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_PreviewZoomBoxOpenCV(benchmark::State& state)
{
    RunOpenCVResize(state, "box", kBoxRect, true);
}
void BM_PreviewZoomBilinearOpenCV(benchmark::State& state)
{
    RunOpenCVResize(state, "bilinear", kBilinearRect, false);
}
BENCHMARK(BM_PreviewZoomBoxOpenCV)->Arg(1)->Arg(0)->Apply(PreviewRowOptions);
BENCHMARK(BM_PreviewZoomBilinearOpenCV)->Arg(1)->Arg(0)->Apply(PreviewRowOptions);

}  // namespace
