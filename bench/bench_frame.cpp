// Effect kernel frame: an invert driver written in the frame over a 24-megapixel RGB16
// picture, with one thread (thread count 1, pool limited to one thread) and with all
// threads (thread count = QThread::idealThreadCount()).
//   BM_Frame_InvertReduced: the reduced task (integer row maths).
//   BM_Frame_InvertFull:    the full task (opacity 50 %: per-pixel float blend).
//   Arg 0: one thread; Arg 1: all threads.
// Windowed parts and mask routines on the same 24-megapixel picture (a photograph
// enlarged; Arg 1: one thread, Arg 0: all threads; counters speedup and cores on the
// all-thread row):
//   BM_Frame_WindowSplit:  the frame's reference windowed effect (Gaussian window mean) at
//                          radius 50 with the launcher's sampling step (split task).
//   BM_Frame_Pre3:         the spatial weights at radius 500 (out to half-width 501).
//   BM_Frame_DetailMask:   the detail mask of the picture's luminance (table rebuilt).
//   BM_Frame_Normalize:    normalising that mask.
//   BM_Frame_MaskBlur:     RZ_Mask_Blur of that mask at radius 10 (two box passes of 5).
// Reference rows (OpenCV, same run and picture; counter ours_over_peer = our median /
// OpenCV's, goal <= 1.0; skipped with a message when built without OpenCV):
//   BM_Frame_MaskBlurOpenCV:    cv::blur twice with an 11 x 11 box on the 16-bit mask.
//   BM_Frame_WindowSplitOpenCV: cv::GaussianBlur, 101 x 101, sigma 50, on the RGB16 picture.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framewindow.h"
#include "frame/RZ_kernelshape.h"
#include "mask/RZ_maskroutines.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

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

struct InvertV : TaskParamsV {
};

TaskFuncParams TaskParams;
InvertV s_v;

struct InvertKernel {
    using V = InvertV;
    static RZ_float3 Effect(RZ_float3 b, int, int, const V&)
    {
        return RZ_float3{1.0f - b.x, 1.0f - b.y, 1.0f - b.z};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * v.width * v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * v.width * v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(65535 - s[c]);
    }
};

void RZ_Task_calcPixelInvert(TaskFuncParams t) { RZ_FrameTaskFull<InvertKernel>(t); }
void RZ_Task_calcPixelInvertReduced(TaskFuncParams t) { RZ_FrameTaskReduced<InvertKernel>(t); }

int RZ_calcPixelInvert(unsigned w, unsigned h, unsigned short* src, unsigned short* dst,
                       unsigned sb, unsigned db, RZ_Params* p)
{
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, w, h, src, dst, sb, db, p))
        return RZ_ERR_NOBUFFER;
    if (RZ_FramePrepareLayer(&s_v, 0, -1) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelInvert, RZ_Task_calcPixelInvertReduced,
                         RZ_FRAME_PROGRESS_EVERY_BATCH);
    return RZ_OK;
}

using Picture = benchsupport::SourceAndDestination;

Picture& TestPicture()
{
    static Picture picture((size_t)kWidth * kHeight * 3);  // allocated and touched once
    return picture;
}

void Run(benchmark::State& state, float opacityPercent)
{
    Picture& pic = TestPicture();
    const bool allThreads = state.range(0) != 0;
    benchsupport::ThreadScope threads(benchsupport::RunThreads(allThreads), !allThreads);
    const int savedCategory = category;
    category = -1;

    std::unique_ptr<RZ_Params> params(new RZ_Params);
    for (auto _ : state) {
        std::memset(params.get(), 0, sizeof(RZ_Params));
        params->p[0][1] = opacityPercent;
        RZ_calcPixelInvert(kWidth, kHeight, pic.src.data(), pic.dst.data(), 6, 6, params.get());
        benchmark::ClobberMemory();
    }
    category = savedCategory;
    state.counters["threads"] = benchsupport::RunThreads(allThreads);
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_Frame_InvertReduced(benchmark::State& state) { Run(state, 100.0f); }
void BM_Frame_InvertFull(benchmark::State& state) { Run(state, 50.0f); }

}  // namespace

BENCHMARK(BM_Frame_InvertReduced)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_InvertFull)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

namespace {


constexpr int kWindowRadius = 50;
constexpr int kMaskBlurRadius = 10;

struct WindowBuffers {
    bool ok = false;
    // 6000 x 4000 RGB16 and its luminance, shared
    std::vector<uint16_t>& picture = benchrows::PcbPhotoWithLuminance().picture;
    std::vector<uint16_t>& luminance = benchrows::PcbPhotoWithLuminance().luminance;
    std::vector<uint16_t> out;   // same size as the picture
    std::vector<uint16_t> mask;  // detail mask of the luminance
    std::vector<uint16_t> work;  // mask copy for in-place routines
};

WindowBuffers& Buffers()
{
    static WindowBuffers b = [] {
        WindowBuffers w;
        if (!benchrows::PcbPhotoWithLuminance().ok)
            return w;
        w.out.assign(w.picture.size(), 1);
        w.mask.assign((size_t)kWidth * kHeight, 0);
        w.work.assign((size_t)kWidth * kHeight, 0);
        RZ_Params p{};
        RZ_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        RZ_LaunchGuard guard;
        RZ_Mask_CalcDetailMask(1, 8, kWidth, kHeight, w.luminance.data(), w.mask.data(), 0.5f, 0.0f, 1.0f, &p);
        w.ok = true;
        return w;
    }();
    return b;
}

#define FRAME_REQUIRE_PICTURE(state)                                                      \
    if (!Buffers().ok) {                                                                  \
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped"); \
        return;                                                                           \
    }

// The record of the windowed rows: radius slider for radius 50 at factor 500, the
// launcher's loop-step multiplier 17.5 (step 1 + 50 / 17 = 3, radius 48), outline for 50.
RZ_Params WindowRecord()
{
    RZ_Params p{};
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = (kWindowRadius + 0.5f) / 500.0f;
    p.p[1][1] = 100.0f;
    RZ_setKernelSuperquadricTable(kWindowRadius, &p);
    return p;
}

// One row: body timed under `name`/threads with the engine's thread count of the row.

void BM_Frame_WindowSplit(benchmark::State& state)
{
    FRAME_REQUIRE_PICTURE(state);
    WindowBuffers& b = Buffers();
    benchrows::EngineRow(state, "window", [&] {
        RZ_Params p = WindowRecord();
        RZ_FrameWindowMean(kWidth, kHeight, b.picture.data(), b.out.data(), &p, 500.0f,
                           RZ_FRAMEWINDOW_SPLIT, nullptr);
    });
}

void BM_Frame_Pre3(benchmark::State& state)
{
    static TaskFuncParams tp;
    static TaskParamsV v;
    static RZ_Params p{};
    static const uint16_t px[3] = {0, 0, 0};
    RZ_setKernelSuperquadricTable(500, &p);
    benchrows::EngineRow(state, "pre3", [&] {
        RZ_FrameInitRecord(&v, &tp, 1, 1, px, const_cast<uint16_t*>(px), 6, 6, &p);
        v.radius = 500;
        v.localexpk = 65535.0f / (float)(500 * 1000);
        RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &tp, 500);
    });
}

void BM_Frame_DetailMask(benchmark::State& state)
{
    FRAME_REQUIRE_PICTURE(state);
    WindowBuffers& b = Buffers();
    benchrows::EngineRow(state, "detail", [&] {
        RZ_Mask_CalcDetailMask(1, RZ_FrameThreads() * RZ_FrameMultiplier(), kWidth, kHeight,
                               b.luminance.data(), b.work.data(), 0.5f, 0.0f, 1.0f, nullptr);
    });
}

void BM_Frame_Normalize(benchmark::State& state)
{
    FRAME_REQUIRE_PICTURE(state);
    WindowBuffers& b = Buffers();
    benchrows::EngineRow(state, "normalize", [&] {
        std::memcpy(b.work.data(), b.mask.data(), b.mask.size() * 2);
        RZ_Mask_Normalize(b.work.data(), kWidth, kHeight, nullptr);
    });
}

void BM_Frame_MaskBlur(benchmark::State& state)
{
    FRAME_REQUIRE_PICTURE(state);
    WindowBuffers& b = Buffers();
    benchrows::EngineRow(state, "maskblur", [&] {
        std::memcpy(b.work.data(), b.mask.data(), b.mask.size() * 2);
        RZ_Mask_Blur(b.work.data(), kWidth, kHeight, (float)kMaskBlurRadius);
    });
}

void BM_Frame_MaskBlurOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    FRAME_REQUIRE_PICTURE(state);
    WindowBuffers& b = Buffers();
    cv::Mat work(kHeight, kWidth, CV_16UC1, b.work.data());
    const cv::Mat mask(kHeight, kWidth, CV_16UC1, b.mask.data());
    const int k = 2 * (kMaskBlurRadius / 2) + 1;
    benchrows::OpenCvPeerRow(state, "maskblur_cv", "maskblur", [&] {
        cv::blur(mask, work, cv::Size(k, k), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        cv::blur(work, work, cv::Size(k, k), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}

void BM_Frame_WindowSplitOpenCV(benchmark::State& state)
{
#ifdef NEVKO_WITH_OPENCV
    FRAME_REQUIRE_PICTURE(state);
    WindowBuffers& b = Buffers();
    const cv::Mat source(kHeight, kWidth, CV_16UC3, b.picture.data());
    cv::Mat target(kHeight, kWidth, CV_16UC3, b.out.data());
    benchrows::OpenCvPeerRow(state, "window_cv", "window", [&] {
        cv::GaussianBlur(source, target, cv::Size(2 * kWindowRadius + 1, 2 * kWindowRadius + 1),
                         (double)kWindowRadius, (double)kWindowRadius, cv::BORDER_REPLICATE);
    });
#else
    state.SkipWithError("built without OpenCV: reference row skipped");
#endif
}


}  // namespace

BENCHMARK(BM_Frame_WindowSplit)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Frame_WindowSplitOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::SlowRow);
BENCHMARK(BM_Frame_Pre3)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Frame_DetailMask)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Frame_Normalize)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Frame_MaskBlur)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Frame_MaskBlurOpenCV)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
