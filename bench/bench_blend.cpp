// Layer blend throughput: the blend step of a full task (16-bit source and effect
// pictures to float, RZ_calcLayerMethodOpacity at 50 % opacity, trunc(65535 x v)
// back) over a 24-megapixel picture, on one thread and in row bands on the task pool.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "core/RZ_tasks.h"
#include "frame/RZ_blend.h"
#include "bench_support.h"

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

struct Pictures {
    std::vector<uint16_t> source, effect, dest;
    Pictures()
        : source((size_t)kWidth * kHeight * 3), effect(source.size()), dest(source.size())
    {
        uint32_t s = 12345u;
        for (size_t i = 0; i < source.size(); ++i) {
            s = s * 1664525u + 1013904223u;
            source[i] = (uint16_t)(s >> 16);
            effect[i] = (uint16_t)((source[i] * 3u + (s & 0xffffu)) >> 2);
        }
    }
};

Pictures& Data()
{
    static Pictures p;
    return p;
}

struct BlendJob {
    const uint16_t* source;
    const uint16_t* effect;
    uint16_t* dest;
    int type;
    float opacity;
};

void BlendRows(const BlendJob& job, int yfrom, int yto)
{
    const float k = 1.5259022e-05f;
    for (int y = yfrom; y < yto; ++y) {
        const size_t row = (size_t)y * kWidth * 3;
        const uint16_t* s = job.source + row;
        const uint16_t* e = job.effect + row;
        uint16_t* d = job.dest + row;
        for (int x = 0; x < kWidth; ++x, s += 3, e += 3, d += 3) {
            const RZ_float3 b{s[0] * k, s[1] * k, s[2] * k};
            const RZ_float3 c{e[0] * k, e[1] * k, e[2] * k};
            const RZ_float3 r = RZ_calcLayerMethodOpacity(job.type, b, c, job.opacity);
            d[0] = (uint16_t)(int)(65535.0f * r.x);
            d[1] = (uint16_t)(int)(65535.0f * r.y);
            d[2] = (uint16_t)(int)(65535.0f * r.z);
        }
    }
}

void BlendTask(TaskFuncParams p)
{
    BlendRows(*static_cast<const BlendJob*>(p.pdata1), p.yfrom, p.yto);
}

// Arg 0: blend mode; arg 1: 0 = one thread, 1 = all hardware threads in row bands.
void BM_BlendPicture(benchmark::State& state)
{
    Pictures& pic = Data();
    const BlendJob job{pic.source.data(), pic.effect.data(), pic.dest.data(), (int)state.range(0),
                       0.5f};
    const int threads = state.range(1) ? (int)std::thread::hardware_concurrency() : 1;
    for (auto _ : state) {
        if (threads <= 1) {
            BlendRows(job, 0, kHeight);
        } else {
            TaskFuncParams p{};
            p.pdata1 = const_cast<BlendJob*>(&job);
            int from = 0;
            for (int k = 1; k <= threads; ++k) {
                const int to = RZ_BandEnd(k, threads, kHeight);
                if (to > from) {
                    p.yfrom = from;
                    p.yto = to;
                    C_AddTask(BlendTask, p);
                }
                from = to;
            }
            C_WaitTasks();
        }
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threads;
    state.counters["Mpix/s"] = benchmark::Counter((double)kWidth * kHeight * state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate);
}

// Modes: 0 normal, 3 multiply, 12 soft light (square root), 36 colours dominate
// (spread and two square roots), 21 hard mix (division and branch).
BENCHMARK(BM_BlendPicture)
    ->ArgsProduct({{0, 3, 12, 21, 36}, {0, 1}})
    ->ArgNames({"mode", "mt"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
