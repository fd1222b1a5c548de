// Stencil retouch on a 24-megapixel photograph (focus-ring/step3.jpg resized).
//   BM_StencilFindBestMatch: one best-match search (radius 0.025) for stencil 25 of a list
//   of 50; Arg 0 one thread, Arg 1 QThread::idealThreadCount() (the search uses at most 32).
//   Its CPU column is the whole process's CPU time: CPU / Time is the number of cores the
//   search kept busy (on a loaded machine the scheduler's share, not the search, can cap it).
//   BM_StencilCopyAll: the soft copy of 200 stencils (radius 0.009 .. 0.05) in one picture,
//   serial by the copy order.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "paint/RZ_stencil.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

std::vector<uint16_t>& Photo()
{
    static std::vector<uint16_t> photo = [] {
        std::vector<uint16_t> p = benchsupport::ResizedPhotoRGB16("focus-ring/step3.jpg", kWidth, kHeight);
        return p.empty() ? benchsupport::HashValues((size_t)kWidth * kHeight * 3) : p;
    }();
    return photo;
}

// n stencils on a 10 x 20 grid, radii cycling through the window's range.
struct SList {
    std::vector<float> dx, dy, r, sx, sy;
    explicit SList(int n)
    {
        for (int i = 0; i < n; ++i) {
            dx.push_back(0.05f + 0.9f * float(i % 20) / 19.0f);
            dy.push_back(0.06f + 0.88f * float(i / 20 % 10) / 9.0f);
            r.push_back(0.009f + 0.041f * float(i % 7) / 6.0f);
            sx.push_back(0.05f + 0.9f * float((i + 7) % 20) / 19.0f);
            sy.push_back(0.06f + 0.88f * float((i / 20 + 3) % 10) / 9.0f);
        }
    }
};

void BM_StencilFindBestMatch(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    std::vector<uint16_t>& photo = Photo();
    SList list(50);
    const int index = 25;
    list.r[index] = 0.025f;
    const int threads = benchsupport::RunThreads(state.range(0) != 0);
    benchsupport::ThreadScope scope(threads, threads == 1);
    RZ_LaunchGuard guard;
    float x = 0.f, y = 0.f;
    for (auto _ : state) {
        if (RZ_MT_StencilFindBestMatch(50, index, list.dx.data(), list.dy.data(), list.r.data(), kWidth, kHeight,
                                       photo.data(), &x, &y, 1.0f) != 0)
            state.SkipWithError("search failed");
        benchmark::DoNotOptimize(x);
    }
    state.counters["threads"] = threads;
    state.counters["load"] = benchsupport::LoadAverage();
}

void BM_StencilCopyAll(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    std::vector<uint16_t> picture = Photo();
    SList list(200);
    for (auto _ : state) {
        if (RZ_UI_StencilCopyAll(200, list.dx.data(), list.dy.data(), list.r.data(), list.sx.data(),
                                 list.sy.data(), kWidth, kHeight, picture.data(), picture.data()) != 0)
            state.SkipWithError("copy failed");
        benchmark::ClobberMemory();
    }
    state.counters["load"] = benchsupport::LoadAverage();
}

}  // namespace

BENCHMARK(BM_StencilFindBestMatch)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StencilCopyAll)->UseRealTime()->Unit(benchmark::kMillisecond);
