// Box blur: one pass of radius 20 over a 24-megapixel RGB16 picture, in place.
//   Arg 0: the engine's thread count at 1 (one row band, one column slice).
//   Arg 1: the engine's thread count at QThread::idealThreadCount().
// BM_BoxBlur_RGB16 allocates its temporary picture per call, as its callers see it;
// BM_BoxBlur_RGB16NoAlloc reuses one, which shows the passes alone.
#include "core/RZ_blur.h"
#include "core/RZ_settings.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kRadius = 20;

std::vector<uint16_t>& Picture()
{
    static std::vector<uint16_t> picture = benchsupport::HashValues((size_t)kWidth * kHeight * 3);
    return picture;
}

template <class Blur>
void Run(benchmark::State& state, Blur blur)
{
    std::vector<uint16_t>& pic = Picture();
    const int threads = benchsupport::RunThreads(state.range(0) != 0);
    benchsupport::ThreadScope scope(threads);
    blur(pic.data());  // warm-up: pool threads started, first page faults taken
    for (auto _ : state) {
        if (blur(pic.data()) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = threads;
    state.SetItemsProcessed(state.iterations() * (int64_t)kWidth * kHeight);
}

void BM_BoxBlur_RGB16(benchmark::State& state)
{
    Run(state, [](uint16_t* p) {
        return RZ_MT_BlurUnsignedShort3BufferKernelSize(kRadius, 1, kWidth, kHeight, p, p, 6, 6);
    });
}

void BM_BoxBlur_RGB16NoAlloc(benchmark::State& state)
{
    static std::vector<uint16_t> temp((size_t)kWidth * kHeight * 3, 0);
    Run(state, [](uint16_t* p) {
        return RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(kRadius, 1, kWidth, kHeight, p, p,
                                                               6, 6, temp.data());
    });
}

}  // namespace

BENCHMARK(BM_BoxBlur_RGB16)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxBlur_RGB16NoAlloc)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
