// Task pool: one row-band pass over a 24-megapixel RGB16 picture, on a pool limited
// to one thread (one band) and on all threads (one band per thread).
//   Arg 0: one band, pool limited to 1 thread.
//   Arg 1: QThread::idealThreadCount() bands on the full pool.
//   Arg 2: 4 x QThread::idealThreadCount() bands on the full pool (a band multiplier of 4;
//          smaller bands even out cores that are shared with other processes).
// Engine start-up: RZ_UI_Init with one thread (arg 1) and all threads (arg 0), and the
// built-in test picture that the first RZ_PicMandelbrot draws (timed with its own first
// call only: later calls return the drawn picture).
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

using Picture = benchsupport::SourceAndDestination;

Picture& TestPicture()
{
    static Picture picture((size_t)kWidth * kHeight * 3);  // allocated and touched once
    return picture;
}

struct PassData {
    const uint16_t* src;
    uint16_t* dst;
    float gamma;
};

// Gain of 1.25 with clamping: little arithmetic, bound by memory bandwidth.
void GainTask(TaskFuncParams p)
{
    const PassData* d = static_cast<const PassData*>(p.pdata1);
    const size_t from = (size_t)p.yfrom * kWidth * 3;
    const size_t to = (size_t)p.yto * kWidth * 3;
    for (size_t i = from; i < to; ++i) {
        const uint32_t v = ((uint32_t)d->src[i] * 5) >> 2;
        d->dst[i] = (uint16_t)(v > 65535 ? 65535 : v);
    }
}

// Gamma through float maths per channel: enough arithmetic per pixel to be compute bound.
void GammaTask(TaskFuncParams p)
{
    const PassData* d = static_cast<const PassData*>(p.pdata1);
    const size_t from = (size_t)p.yfrom * kWidth * 3;
    const size_t to = (size_t)p.yto * kWidth * 3;
    for (size_t i = from; i < to; ++i) {
        const float v = d->src[i] * (1.0f / 65535.0f);
        d->dst[i] = (uint16_t)(int)(65535.0f * std::pow(v, d->gamma));
    }
}

void RunPass(benchmark::State& state, RZ_TaskFunc task)
{
    Picture& pic = TestPicture();
    const bool allThreads = state.range(0) != 0;
    const int multiplier = state.range(0) == 2 ? 4 : 1;
    benchsupport::PoolLimit pool(!allThreads);
    const int bands = allThreads ? QThread::idealThreadCount() * multiplier : 1;

    PassData data{pic.src.data(), pic.dst.data(), 0.45f};
    for (auto _ : state) {
        TaskFuncParams p{};
        p.pdata1 = &data;
        p.taskcount = bands;
        for (int k = 1; k <= bands; ++k) {
            p.taskidx = k;
            p.yfrom = p.yto;
            p.yto = RZ_BandEnd(k, bands, kHeight);
            C_AddTask(task, p);
        }
        C_WaitTasks();
        benchmark::ClobberMemory();
    }

    state.counters["bands"] = bands;
    state.SetBytesProcessed(state.iterations() * (int64_t)kWidth * kHeight * 6 * 2);
}

void BM_EngineStartUp(benchmark::State& state)
{
    const int threads = state.range(0) > 0 ? (int)state.range(0) : QThread::idealThreadCount();
    for (auto _ : state)
        RZ_UI_Init(nullptr, threads);
    state.counters["threads"] = threads;
    RZ_UI_Init(nullptr, QThread::idealThreadCount());
}

void BM_EngineTestPictureFirstDraw(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    for (auto _ : state) {
        const double start = RZ_UI_GetActualTime();
        benchmark::DoNotOptimize(RZ_PicMandelbrot());
        state.SetIterationTime(RZ_UI_CalcTimeDifference(start) / 1000.0);
    }
}

void BM_TaskPool_GainPass(benchmark::State& state) { RunPass(state, GainTask); }
void BM_TaskPool_GammaPass(benchmark::State& state) { RunPass(state, GammaTask); }

}  // namespace

BENCHMARK(BM_EngineStartUp)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTestPictureFirstDraw)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskPool_GainPass)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskPool_GammaPass)->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
