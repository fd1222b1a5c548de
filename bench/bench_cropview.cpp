// The crop window's and the geometry painter's view of a 24-megapixel result (6000 x 4000,
// enlarged from focus-ring/step3.jpg) fitted into a 1536 x 864 view.
//   BM_CropView:            one view update of the crop window: the placement pass and the
//                           render pass of RZ_UI_previewCropView with a crop of
//                           (0.1, 0.1)-(0.8, 0.9). Arg 1: one thread, Arg 0: all threads.
//   BM_CropViewGeometry:    one view update of the geometry painter with three shapes,
//                           RZ_UI_previewGeometryViewGeometries under the launch guard.
//                           Args as above.
//   Counters: median_ms, threads; on the all-threads rows speedup (one-thread median /
//   all-threads median) and speedup_goal (0.7 x cores).
//   BM_CropViewResizeOpenCV: reference only: cv::resize (INTER_AREA) of the same 16-bit RGB
//                           picture to the fitted 1296 x 864; counter ours_over_peer = the
//                           all-threads crop view median / this median (goal <= 1.0);
//                           skipped with a message without OpenCV.
// The selection, helper and caption drawing over the view runs in the window (a few
// hundred lines on the GUI thread) and is not part of these rows.
#include "core/RZ_launchguard.h"
#include "preview/RZ_cropview.h"
#include "preview/RZ_geometryview.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QThread>

#include <cstdint>
#include <vector>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kViewWidth = 1536;
constexpr int kViewHeight = 864;

const std::vector<uint16_t>& Source()
{
    static const std::vector<uint16_t> source =
        benchsupport::ResizedPhotoRGB16("focus-ring/step3.jpg", kWidth, kHeight);
    return source;
}

using benchsupport::Median;

struct SRowTimes
{
    double one = 0.0;
    double all = 0.0;
};
SRowTimes g_crop;
SRowTimes g_geometry;

// Times body per iteration and sets the shared counters of a one/all-threads row.
template <class Body>
void Row(benchmark::State& state, SRowTimes* times, Body body)
{
    const bool all = state.range(0) != 1;
    benchsupport::ThreadScope threads(benchsupport::RunThreads(all), !all);
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        body();
        benchmark::ClobberMemory();
        ms.push_back((double)timer.nsecsElapsed() / 1e6);
    }
    const double median = Median(ms);
    state.counters["median_ms"] = median;
    state.counters["threads"] = benchsupport::RunThreads(all);
    if (all) {
        times->all = median;
        if (times->one > 0.0 && median > 0.0) {
            state.counters["speedup"] = times->one / median;
            state.counters["speedup_goal"] = 0.7 * QThread::idealThreadCount();
        }
    } else {
        times->one = median;
    }
}

void BM_CropView(benchmark::State& state)
{
    const std::vector<uint16_t>& source = Source();
    if (source.empty()) {
        state.SkipWithError("cannot read focus-ring/step3.jpg");
        return;
    }
    std::vector<uint32_t> view((size_t)kViewWidth * kViewHeight, 0u);
    Row(state, &g_crop, [&] {
        float l = 0, t = 0, r = 0, b = 0;
        RZ_UI_previewCropView(kViewWidth, kViewHeight, view.data(), kWidth, kHeight, source.data(), 0, 0, 1, 1,
                              &l, &t, &r, &b);
        RZ_UI_previewCropView(kViewWidth, kViewHeight, view.data(), kWidth, kHeight, source.data(), 0.1f, 0.1f,
                              0.8f, 0.9f, nullptr, nullptr, nullptr, nullptr);
    });
}
BENCHMARK(BM_CropView)->Arg(1)->Arg(0)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CropViewGeometry(benchmark::State& state)
{
    const std::vector<uint16_t>& source = Source();
    if (source.empty()) {
        state.SkipWithError("cannot read focus-ring/step3.jpg");
        return;
    }
    // Three positive shapes of the painter's new-shape form at different places.
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::vector<float> geometry;
    const float centres[3][2] = {{0.3f, 0.35f}, {0.6f, 0.5f}, {0.45f, 0.7f}};
    for (const auto& c : centres) {
        geometry.insert(geometry.end(), shape, shape + 8);
        geometry[geometry.size() - 7] = c[0];
        geometry[geometry.size() - 6] = c[1];
    }
    std::vector<uint32_t> view((size_t)kViewWidth * kViewHeight, 0u);
    Row(state, &g_geometry, [&] {
        RZ_LaunchGuard guard;
        RZ_UI_previewGeometryViewGeometries(kViewWidth, kViewHeight, view.data(), kWidth, kHeight, source.data(),
                                            0.5f, geometry.data(), static_cast<int>(geometry.size()));
    });
}
BENCHMARK(BM_CropViewGeometry)->Arg(1)->Arg(0)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CropViewResizeOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    const std::vector<uint16_t>& source = Source();
    if (source.empty()) {
        state.SkipWithError("cannot read focus-ring/step3.jpg");
        return;
    }
    const cv::Mat src(kHeight, kWidth, CV_16UC3, const_cast<uint16_t*>(source.data()));
    cv::Mat out;
    const int fitted = kViewHeight * kWidth / kHeight;
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        cv::resize(src, out, cv::Size(fitted, kViewHeight), 0, 0, cv::INTER_AREA);
        benchmark::ClobberMemory();
        ms.push_back((double)timer.nsecsElapsed() / 1e6);
    }
    const double median = Median(ms);
    state.counters["median_ms"] = median;
    state.counters["threads"] = cv::getNumThreads();
    if (g_crop.all > 0.0 && median > 0.0)
        state.counters["ours_over_peer"] = g_crop.all / median;
#else
    state.SkipWithError("OpenCV not found by the build: cv::resize reference row skipped");
#endif
}
BENCHMARK(BM_CropViewResizeOpenCV)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
