// Effect kernel frame: an invert driver written in the frame over a 24-megapixel RGB16
// picture, with one thread (thread count 1, pool limited to one thread) and with all
// threads (thread count = QThread::idealThreadCount()).
//   BM_Frame_InvertReduced: the reduced task (integer row maths).
//   BM_Frame_InvertFull:    the full task (opacity 50 %: per-pixel float blend).
//   Arg 0: one thread; Arg 1: all threads.
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cstring>
#include <memory>
#include <vector>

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
