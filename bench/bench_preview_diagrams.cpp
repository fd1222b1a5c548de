// Diagrams and the picker box, drawn on the calling thread whenever a control moves:
//   the histogram of a 24-megapixel RGB16 picture into the dock's 256 x 100 and into a
//   wide 1600 x 400 diagram (smoothing radius 10);
//   the picker box (200 x 150) over a 1600 x 1000 preview with the tone-curve layer and
//   with the point layer.
// Arg 1: engine thread count 1 and a one-thread pool; Arg 0: QThread::idealThreadCount().
// The histogram is single-threaded whatever the count; the box hands only its final
// display conversion to the task pool.
#include "RZ_calc.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kPreviewWidth = 1600, kPreviewHeight = 1000;
constexpr int kBoxWidth = 200, kBoxHeight = 150;

struct Pictures {
    std::vector<uint16_t> picture = benchsupport::HashValues((size_t)kWidth * kHeight * 3);
    std::vector<uint16_t> preview =
        benchsupport::HashValues((size_t)kPreviewWidth * kPreviewHeight * 3);
    std::vector<uint32_t> display = std::vector<uint32_t>((size_t)1600 * 400);
};

Pictures& TestPictures()
{
    static Pictures pictures;  // allocated and touched once, outside the timed loops
    return pictures;
}

struct ThreadScope : benchsupport::ThreadScope {
    explicit ThreadScope(const benchmark::State& state)
        : benchsupport::ThreadScope(benchsupport::RunThreads(state.range(0) != 1),
                                    state.range(0) == 1)
    {
    }
};

void Histogram(benchmark::State& state, int w, int h)
{
    benchsupport::InitEngineOnce();
    Pictures& p = TestPictures();
    ThreadScope threads(state);
    for (auto _ : state) {
        RZ_UI_calcHistogram(p.picture.data(), p.display.data(), w, kWidth, kHeight, w, h, 1, 1, 1,
                            1, 0, 1);
        benchmark::ClobberMemory();
    }
}

void BM_PreviewHistogram256x100(benchmark::State& state)
{
    Histogram(state, 256, 100);
}
BENCHMARK(BM_PreviewHistogram256x100)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewHistogram1600x400(benchmark::State& state)
{
    Histogram(state, 1600, 400);
}
BENCHMARK(BM_PreviewHistogram1600x400)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void PositionBox(benchmark::State& state, bool curve)
{
    benchsupport::InitEngineOnce();
    Pictures& p = TestPictures();
    ThreadScope threads(state);
    const float values[12] = {0.0f, 0.05f, 0.2f, 0.1f, 0.4f,  0.4f,
                              0.6f, 0.7f,  0.8f, 0.95f, 1.0f, 1.0f};
    for (auto _ : state) {
        RZ_UI_positionBox(kPreviewWidth, kPreviewHeight, p.preview.data(), kBoxWidth, kBoxHeight,
                          p.display.data(), values, 0, 0, 0, 1, 1, curve ? 0 : 1, 0, 0,
                          curve ? 1 : 0, 0, 0, 0, 1);
        benchmark::ClobberMemory();
    }
}

void BM_PreviewPositionBoxCurve(benchmark::State& state)
{
    PositionBox(state, true);
}
BENCHMARK(BM_PreviewPositionBoxCurve)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewPositionBoxPoint(benchmark::State& state)
{
    PositionBox(state, false);
}
BENCHMARK(BM_PreviewPositionBoxPoint)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
