// Picture statistics on a 24-megapixel RGB16 picture, on one row band (thread count 1)
// and on one band per core.
//   Arg 0: RZ_UI_SetIdealThreadCount(1).
//   Arg 1: RZ_UI_SetIdealThreadCount(QThread::idealThreadCount()).
// The single-threaded measurements have no argument.
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

// Generated once from seed 1 outside all timing, so every row reads the same kWidth x kHeight x 3
// values.
const std::vector<uint16_t>& TestPicture()
{
    static const std::vector<uint16_t> picture =
        benchsupport::LcgValues((size_t)kWidth * kHeight * 3, 1);
    return picture;
}

// A nonzero argument asks for every core and zero asks for a single thread; the rows that have no
// argument must not call this.
int ThreadsFor(const benchmark::State& state)
{
    return benchsupport::RunThreads(state.range(0) != 0);
}

// Six bytes per pixel, three 16-bit channels: 24,000,000 pixels give 144,000,000 bytes per
// iteration.
void SetCounters(benchmark::State& state, int threads)
{
    state.counters["threads"] = threads;
    state.SetBytesProcessed((int64_t)state.iterations() * kWidth * kHeight * 6);
}

void BM_MT_GetAverageLuminanceFull(benchmark::State& state)
{
    const auto& p = TestPicture();
    const int threads = ThreadsFor(state);
    {
        // The braces end the scope right after the timed loop, before the counters are set.
        benchsupport::ThreadScope scope(threads);
        for (auto _ : state)
            benchmark::DoNotOptimize(RZ_MT_GetAverageLuminanceFull(p.data(), kWidth, kHeight));
    }
    SetCounters(state, threads);
}
BENCHMARK(BM_MT_GetAverageLuminanceFull)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SetLuminanceRGBFromBufferThreaded(benchmark::State& state)
{
    const auto& p = TestPicture();
    // The conversion weights are saved here and put back after the loop, so later rows start from
    // the same weights.
    float lum[3];
    RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
    const int threads = ThreadsFor(state);
    {
        benchsupport::ThreadScope scope(threads);
        for (auto _ : state)
            RZ_UI_SetLuminanceRGBFromBuffer(p.data(), kWidth, kHeight, 1);
    }
    RZ_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
    SetCounters(state, threads);
}
BENCHMARK(BM_SetLuminanceRGBFromBufferThreaded)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Calling-thread measurements, for comparison.
void BM_GetMinMaxLuminance(benchmark::State& state)
{
    const auto& p = TestPicture();
    float mn, mx;
    for (auto _ : state) {
        RZ_UI_GetMinMaxLuminance(p.data(), &mn, &mx, kWidth, kHeight);
        benchmark::DoNotOptimize(mn);
    }
    // Reported as one thread because these rows set no thread scope.
    SetCounters(state, 1);
}
BENCHMARK(BM_GetMinMaxLuminance)->Unit(benchmark::kMillisecond);

void BM_GetAverageLuminanceSampled(benchmark::State& state)
{
    const auto& p = TestPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(RZ_UI_GetAverageLuminance(p.data(), kWidth, kHeight));
    SetCounters(state, 1);
}
BENCHMARK(BM_GetAverageLuminanceSampled)->Unit(benchmark::kMillisecond);

}  // namespace
