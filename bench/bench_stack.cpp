// Frame stacking on 24-megapixel frames (6000 x 4000 RGB16, generated noise).
//
// BM_StackAccumulate16: adds 16 frames into the 32-bit accumulator and writes the average,
//   as the stacking command does; one frame buffer is refilled with fresh noise before
//   each add (refill time not measured), so the frames differ while memory stays at one
//   frame + accumulator + result.
// BM_SigmaClip16: sigma-clips a 16-frame stack of 24 MP in bands of 500 rows (the frames
//   hold one band, as callers feed them); the same band contents are reused for all 8 bands.
//   Arg = mode (1 mean, 2 median, 3 local).
// Arg/threads: 0 = RZ_UI_SetIdealThreadCount(1), 1 = QThread::idealThreadCount().
// Counters: threads, peak_rss_MB (getrusage ru_maxrss of the whole process so far: run one
// benchmark per process with --benchmark_filter for a clean figure).
#include "core/RZ_settings.h"
#include "stack/RZ_calibration.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kFrames = 16;
constexpr int kBandRows = 500;

void FillNoise(std::vector<uint16_t>& p, uint32_t seed)
{
    uint32_t s = seed * 2654435761u + 1u;
    for (auto& v : p) {
        s = s * 1664525u + 1013904223u;
        v = (uint16_t)(20000 + (s >> 20));  // 20000 .. 24095: a noisy grey frame
    }
}

int ThreadsFor(int64_t arg) { return benchsupport::RunThreads(arg != 0); }

void BM_StackAccumulate16(benchmark::State& state)
{
    const int threads = ThreadsFor(state.range(0));
    benchsupport::ThreadScope scope(threads);
    const size_t values = (size_t)kWidth * kHeight * 3;
    std::vector<uint16_t> frame(values);
    std::vector<unsigned int> acc(values);
    std::vector<uint16_t> result(values);
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(acc.begin(), acc.end(), 0u);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            state.PauseTiming();
            FillNoise(frame, (uint32_t)f);
            state.ResumeTiming();
            RZ_UI_calcAddToStack(kWidth, kHeight, acc.data(), frame.data());
        }
        RZ_UI_calcStackAverage(kWidth, kHeight, acc.data(), kFrames, result.data());
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["threads"] = threads;
    state.counters["peak_rss_MB"] = benchsupport::PeakRssMB();
    state.SetBytesProcessed((int64_t)state.iterations() * kFrames * (int64_t)values * 2);
}
BENCHMARK(BM_StackAccumulate16)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SigmaClip16(benchmark::State& state)
{
    const int threads = QThread::idealThreadCount();
    benchsupport::ThreadScope scope(threads);
    const int mode = (int)state.range(0);
    std::vector<std::vector<uint16_t>> band(kFrames,
                                            std::vector<uint16_t>((size_t)kWidth * kBandRows * 3));
    std::vector<const unsigned short*> frames;
    for (int f = 0; f < kFrames; ++f) {
        FillNoise(band[f], (uint32_t)(100 + f));
        frames.push_back(band[f].data());
    }
    std::vector<int> out((size_t)kWidth * kHeight * 3);
    int64_t rejected[3] = {0, 0, 0};
    for (auto _ : state) {
        for (int first = 0; first < kHeight; first += kBandRows)
            RZ_MT_CalcSigmaClipping(mode, kFrames, first, first + kBandRows, kWidth, frames.data(),
                                    2.0f, 2.0f, out.data(), &rejected[0], &rejected[1],
                                    &rejected[2]);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["threads"] = threads;
    state.counters["peak_rss_MB"] = benchsupport::PeakRssMB();
    state.counters["rejected_share"] =
        (double)rejected[0] / ((double)state.iterations() * kFrames * kWidth * kHeight);
}
BENCHMARK(BM_SigmaClip16)->Arg(1)->Arg(2)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
