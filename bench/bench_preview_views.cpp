// The panorama view of the panorama viewer: a 1600 x 992 perspective view (32-pixel tiles)
// of a 6000 x 4000 equirectangular picture, enlarged from
// focus-pcb-depthmap/pcb_000.JPG.
//   BM_PreviewPanoramaView:       RZ_MT_CalcPanoramaView; Arg 1: one thread (the task
//                                 pool held to one thread), Arg 0: all threads. Counters:
//                                 median_ms (median of the iterations), and on the
//                                 all-threads row speedup (one-thread median / all-threads
//                                 median) with its goal 0.7 x cores.
//   BM_PreviewPanoramaRemapOpenCV: reference only: cv::remap (INTER_LINEAR, 16-bit RGB) of
//                                 the same picture through a map of the same view, built
//                                 (and converted to OpenCV's fixed-point form) outside the
//                                 timing; skipped when the build found no OpenCV. Counter
//                                 ours_over_peer: the all-threads median above divided by
//                                 this median (goal <= 1.0).
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "preview/RZ_panorama.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
constexpr int kViewHeight = 992;
// The camera: looking at the picture's middle column, a little up, zoom 1.
constexpr float kPan = -1.5707964f;
constexpr float kTilt = -0.3f;
constexpr float kZoom = 1.0f;

// The 6000 x 4000 source: pcb_000.JPG enlarged bilinearly (empty when it cannot be read).
const std::vector<uint16_t>& Source()
{
    static const std::vector<uint16_t> source =
        benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG", kWidth, kHeight);
    return source;
}

using benchsupport::Median;

// Medians of the last one-thread and all-threads runs of the panorama view.
double g_panoramaOneMs = 0.0;
double g_panoramaAllMs = 0.0;

void BM_PreviewPanoramaView(benchmark::State& state)
{
    const std::vector<uint16_t>& source = Source();
    if (source.empty()) {
        state.SkipWithError("cannot read focus-pcb-depthmap/pcb_000.JPG");
        return;
    }
    const bool all = state.range(0) != 1;
    benchsupport::ThreadScope threads(benchsupport::RunThreads(all), !all);
    std::vector<uint32_t> view((size_t)kViewWidth * kViewHeight, 1u);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RZ_MT_CalcPanoramaView(kViewWidth, kViewHeight, kViewWidth, kWidth, kHeight,
                               source.data(), kPan, kTilt, kZoom, view.data());
        benchmark::ClobberMemory();
        ms.push_back((double)timer.nsecsElapsed() / 1e6);
    }
    const double median = Median(ms);
    state.counters["median_ms"] = median;
    state.counters["threads"] = benchsupport::RunThreads(all);
    if (all) {
        g_panoramaAllMs = median;
        if (g_panoramaOneMs > 0.0 && median > 0.0) {
            state.counters["speedup"] = g_panoramaOneMs / median;
            state.counters["speedup_goal"] = 0.7 * QThread::idealThreadCount();
        }
    } else {
        g_panoramaOneMs = median;
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)kViewWidth * kViewHeight);
}
BENCHMARK(BM_PreviewPanoramaView)->Arg(1)->Arg(0)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef NEVKO_WITH_OPENCV
// The exact source position of every view pixel, from the view's own projection (the
// corner directions rotated by pan and tilt, interpolated across the view).
void BuildMap(cv::Mat* mapX, cv::Mat* mapY)
{
    *mapX = cv::Mat(kViewHeight, kViewWidth, CV_32FC1);
    *mapY = cv::Mat(kViewHeight, kViewWidth, CV_32FC1);
    const double ca = std::cos(kPan), sa = std::sin(kPan), cb = std::cos(kTilt), sb = std::sin(kTilt);
    for (int t = 0; t < kViewHeight; ++t)
        for (int c = 0; c < kViewWidth; ++c) {
            const double x = (-1.0 + 2.0 * c / kViewWidth) / kZoom;
            const double y = (-0.5 + 1.0 * t / kViewHeight) / kZoom, w = 0.7;
            const double X = ca * x + sb * sa * y - cb * sa * w;
            const double Y = -cb * y - sb * w;
            const double Z = sa * x - sb * ca * y + cb * ca * w;
            const double lon = std::atan2(Z, X);
            const double lat = std::asin(Y / std::sqrt(X * X + Y * Y + Z * Z));
            mapX->at<float>(t, c) = (float)(kWidth * (0.5 - lon / (2 * M_PI)));
            mapY->at<float>(t, c) = (float)(kHeight * (0.5 - lat / M_PI));
        }
}
#endif

void BM_PreviewPanoramaRemapOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    const std::vector<uint16_t>& source = Source();
    if (source.empty()) {
        state.SkipWithError("cannot read focus-pcb-depthmap/pcb_000.JPG");
        return;
    }
    const cv::Mat src(kHeight, kWidth, CV_16UC3, const_cast<uint16_t*>(source.data()));
    cv::Mat mapX, mapY, fixedXY, fixedFraction;
    BuildMap(&mapX, &mapY);
    cv::convertMaps(mapX, mapY, fixedXY, fixedFraction, CV_16SC2);
    cv::Mat out(kViewHeight, kViewWidth, CV_16UC3);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        cv::remap(src, out, fixedXY, fixedFraction, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
        ms.push_back((double)timer.nsecsElapsed() / 1e6);
    }
    const double median = Median(ms);
    state.counters["median_ms"] = median;
    state.counters["threads"] = cv::getNumThreads();
    if (g_panoramaAllMs > 0.0 && median > 0.0)
        state.counters["ours_over_peer"] = g_panoramaAllMs / median;
#else
    state.SkipWithError("OpenCV not found by the build: cv::remap reference row skipped");
#endif
}
BENCHMARK(BM_PreviewPanoramaRemapOpenCV)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
