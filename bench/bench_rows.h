// Rows of the preview benchmarks: per-row timing with medians across repetitions, the
// engine thread count of a row and the speed-up counters. Shared by the preview
// benchmark files. Header only.
#pragma once

#include "bench_support.h"
#include "core/RZ_launchguard.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "core/RZ_settings.h"
#include "mask/RZ_maskroutines.h"
#include "runtime/openclmanager.h"

#include <benchmark/benchmark.h>

#include <QThread>

#ifdef NEVKO_WITH_OPENCV
#include <opencv2/core.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace benchrows {

// Per-iteration milliseconds of every repetition of a row, by row name.
inline std::map<std::string, std::vector<double>>& Times()
{
    static std::map<std::string, std::vector<double>> times;
    return times;
}

using benchsupport::Median;

// Registration of a slow 24-megapixel row: one iteration, one repetition, wall time in ms.
inline void SlowRow(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

inline double MedianOf(const std::string& name)
{
    auto it = Times().find(name);
    return it == Times().end() ? 0.0 : Median(it->second);
}

// Runs body in the benchmark loop, records its per-iteration milliseconds under `name`
// and returns them.
template <class Body>
inline double Measure(benchmark::State& state, const std::string& name, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    const double ms = std::chrono::duration<double, std::milli>(
                          std::chrono::steady_clock::now() - start)
                          .count() /
                      (double)std::max<int64_t>(1, (int64_t)state.iterations());
    Times()[name].push_back(ms);
    return ms;
}

// Engine thread count and task pool for one run: range `index` 1 is one thread.
struct RunThreads : benchsupport::ThreadScope {
    RunThreads(const benchmark::State& state, int index)
        : benchsupport::ThreadScope(benchsupport::RunThreads(state.range(index) != 1),
                                    state.range(index) == 1)
    {
    }
};

// Five repetitions reported as aggregates (read the medians), milliseconds, wall time.
inline void PreviewRowOptions(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Speed-up counters of a threaded row: one-thread median / this run's time.
inline void SpeedUp(benchmark::State& state, const std::string& base, int threadsArg, double ms)
{
    if (threadsArg != 0)
        return;
    const double one = MedianOf(base + "/1");
    if (one > 0.0 && ms > 0.0)
        state.counters["speedup"] = one / ms;
    state.counters["cores"] = QThread::idealThreadCount();
}

// A kernel record completed as the kernel launcher does it for a picture of width x height
// at full size: the engine's calculation quality, sample rate and the kernel's own
// loop-step multiplier, kernel exponent 2, the
// luminance weights, the operator's rows (rows[i] into p[i][0..]) and the window outline
// for the kernel's size.
inline RZ_Params LaunchRecord(const char* name, int width, int height,
                              const std::vector<std::vector<float>>& rows)
{
    RZ_Params p{};
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = RZ_UI_GetCalculationQuality();
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier =
        RZ_UI_getSpecificKernelMultiplier(name) * RZ_UI_GetKernelSampleRate() * 17.5f;
    p.kernel_exponent = 2.0f;
    p.width = width;
    p.height = height;
    RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    for (size_t i = 0; i < rows.size(); ++i)
        std::copy(rows[i].begin(), rows[i].end(), p.p[i]);
    const int size = RZ_UI_getKernelSize(name, &p);
    RZ_setKernelSuperquadricTable(std::max(1, (int)((float)std::max(1, size) * p.unit_kernel_multiplier)), &p);
    return p;
}

// One iteration, one repetition, milliseconds, wall time (rows of several seconds).
inline void OneIteration(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Three repetitions reported as aggregates (read the medians), milliseconds, wall time.
inline void ThreeRepetitions(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// One row of engine work: body timed under `name`/<Arg 0> with the engine thread count of
// the row (Arg 0: 1 one thread, 0 all threads), no progress reports, under the engine
// launch guard; speed-up counters on the all-thread row.
template <class Body>
inline void EngineRow(benchmark::State& state, const std::string& name, Body body)
{
    const int threadsArg = (int)state.range(0);
    RunThreads threads(state, 0);
    const int saved = category;
    category = -1;
    RZ_LaunchGuard guard;
    const double ms = Measure(state, name + "/" + std::to_string(threadsArg), body);
    category = saved;
    SpeedUp(state, name, threadsArg, ms);
}

// A kernel row through the kernel launcher (the application's route, launch lock
// included) on a width x height RGB16 picture: the record is zeroed and filled as the
// chain fills it at full size (engine luminance weights, loop step 1, scaling 1, kernel
// exponent 4) with `rows` (rows[i] into p[i]) before every run; timed under
// kernel/<Arg 0> with the thread count of Arg 0 (1 one thread, 0 all), speed-up counters
// on the all-threads row.
inline void LauncherKernelRow(benchmark::State& state, const std::string& kernel,
                              const std::vector<std::vector<float>>& rows, const uint16_t* source,
                              uint16_t* destination, int width, int height)
{
    const int threadsArg = (int)state.range(0);
    RunThreads threads(state, 0);
    const std::string name = "RZ_calcPixel" + kernel;
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    const double ms = Measure(state, kernel + "/" + std::to_string(threadsArg), [&] {
        std::memset(p.get(), 0, sizeof(RZ_Params));
        RZ_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
        p->loopstep = 1;
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = 4.0f;
        p->width = width;
        p->height = height;
        for (size_t i = 0; i < rows.size(); ++i)
            std::memcpy(p->p[i], rows[i].data(), rows[i].size() * sizeof(float));
        OpenCLManager::getInstance()->executeKernel(
            name.c_str(), width, height, reinterpret_cast<float*>(const_cast<uint16_t*>(source)),
            reinterpret_cast<float*>(destination), 6, 6, p.get(), -1, 0.0f, 0.0f, true, true);
    });
    SpeedUp(state, kernel, threadsArg, ms);
}

#ifdef NEVKO_WITH_OPENCV
// A reference row of a peer library: body timed under `peer`/<Arg 0> with OpenCV's thread
// count set like the row's (Arg 0: 1 one thread, 0 all threads), and the counter
// ours_over_peer = the median of our row `ours`/<Arg 0> / this time.
template <class Body>
inline void OpenCvPeerRow(benchmark::State& state, const std::string& peer,
                          const std::string& ours, Body body)
{
    const int threadsArg = (int)state.range(0);
    const int saved = cv::getNumThreads();
    cv::setNumThreads(threadsArg == 1 ? 1 : QThread::idealThreadCount());
    const double ms = Measure(state, peer + "/" + std::to_string(threadsArg), body);
    cv::setNumThreads(saved);
    const double mine = MedianOf(ours + "/" + std::to_string(threadsArg));
    if (mine > 0.0 && ms > 0.0)
        state.counters["ours_over_peer"] = mine / ms;
}
#endif

// Two photographs of one scene as a 24-megapixel pair (pcb_000.JPG and pcb_001.JPG of
// focus-pcb-depthmap/, enlarged to 6000 x 4000 RGB16) with a 1600 x 1000 view of display
// words, loaded once per program; ok is false when a photo cannot be read.
struct PhotoPair {
    bool ok = false;
    std::vector<uint16_t> first, second;
    std::vector<uint32_t> view;
};

inline PhotoPair& PcbPhotoPair()
{
    static PhotoPair pair = [] {
        PhotoPair p;
        p.first = benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG",
                                                  benchsupport::k24MPWidth,
                                                  benchsupport::k24MPHeight);
        p.second = benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_001.JPG",
                                                   benchsupport::k24MPWidth,
                                                   benchsupport::k24MPHeight);
        if (p.first.empty() || p.second.empty())
            return p;
        p.view.assign((size_t)1600 * 1000, 1);
        p.ok = true;
        return p;
    }();
    return pair;
}

// pcb_000.JPG of focus-pcb-depthmap/ enlarged to 6000 x 4000 RGB16 with its luminance map,
// loaded once per program for every benchmark that reads it; ok is false when the photo
// cannot be read. Both pictures are read-only sources.
struct PhotoWithLuminance {
    bool ok = false;
    std::vector<uint16_t> picture, luminance;
};

inline PhotoWithLuminance& PcbPhotoWithLuminance()
{
    static PhotoWithLuminance photo = [] {
        PhotoWithLuminance w;
        const int width = benchsupport::k24MPWidth, height = benchsupport::k24MPHeight;
        w.picture = benchsupport::ResizedPhotoRGB16("focus-pcb-depthmap/pcb_000.JPG", width, height);
        if (w.picture.empty())
            return w;
        w.luminance.assign((size_t)width * height, 0);
        RZ_Params p{};
        RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        RZ_LaunchGuard guard;
        RZ_Mask_LuminanceMap(w.picture.data(), nullptr, w.luminance.data(), width, height, &p);
        w.ok = true;
        return w;
    }();
    return photo;
}

// The 24-megapixel photo and one output picture of its size (filled with 1), shared by the
// kernel rows of a benchmark file; ok is false when the photo cannot be read.
struct PcbPictures {
    bool ok = false;
    std::vector<uint16_t>& picture = PcbPhotoWithLuminance().picture;
    std::vector<uint16_t> out;
};

inline PcbPictures& PcbPicturesWithOutput()
{
    static PcbPictures b = [] {
        PcbPictures w;
        if (!PcbPhotoWithLuminance().ok)
            return w;
        w.out.assign(w.picture.size(), 1);
        w.ok = true;
        return w;
    }();
    return b;
}

// A mask curve flat at 1 (six knots x = 0, 0.2, .., 1), the neutral curve row of a kernel.
inline std::vector<float> FlatCurve()
{
    return {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
}

}  // namespace benchrows
