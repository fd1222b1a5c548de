// Conversions and resizing of a 24-megapixel RGB16 picture (6000 x 4000).
//   RGB16 to ARGB8888, against a plain memcpy of the source's bytes;
//   bilinear and box-average resize to 1600 x 1200.
// Arg 1: engine thread count 1 (one band); Arg 0: QThread::idealThreadCount() bands.
#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kZoomWidth = 1600;
constexpr int kZoomHeight = 1200;

struct Buffers {
    std::vector<uint16_t> picture;
    std::vector<uint32_t> argb;
    std::vector<unsigned char> copy;
    std::vector<uint16_t> zoomed;
    Buffers()
        : picture(benchsupport::HashValues((size_t)kWidth * kHeight * 3)),
          argb((size_t)kWidth * kHeight),
          copy(picture.size() * sizeof(uint16_t)), zoomed((size_t)kZoomWidth * kZoomHeight * 3)
    {
        std::memset(argb.data(), 1, argb.size() * sizeof(uint32_t));
        std::memset(copy.data(), 1, copy.size());
    }
};

Buffers& TestBuffers()
{
    static Buffers buffers;  // allocated and touched once, outside the timed loops
    return buffers;
}

// Sets the engine thread count for one benchmark run (Arg 1: one thread, else all) and
// restores it afterwards.
struct ThreadScope : benchsupport::ThreadScope {
    explicit ThreadScope(const benchmark::State& state)
        : benchsupport::ThreadScope(benchsupport::RunThreads(state.range(0) != 1))
    {
    }
};

void BM_ConvertRGB48toARGB8888(benchmark::State& state)
{
    Buffers& b = TestBuffers();
    ThreadScope threads(state);
    for (auto _ : state) {
        RZ_UI_ConvertRGB48toARGB8888(kWidth, kHeight, b.picture.data(), b.argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)b.picture.size() * 2);
}
BENCHMARK(BM_ConvertRGB48toARGB8888)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpySourceBytes(benchmark::State& state)
{
    Buffers& b = TestBuffers();
    for (auto _ : state) {
        std::memcpy(b.copy.data(), b.picture.data(), b.copy.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)b.copy.size());
}
BENCHMARK(BM_MemcpySourceBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomBilinear1600x1200(benchmark::State& state)
{
    Buffers& b = TestBuffers();
    ThreadScope threads(state);
    for (auto _ : state) {
        RZ_MT_zoomPreviewPictureInterpolate(b.picture.data(), b.zoomed.data(), 0, 0, 0, 0,
                                            kZoomWidth, kZoomHeight, kZoomWidth, kWidth, kHeight,
                                            0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ZoomBilinear1600x1200)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The dispatcher picks the box average here (factors 3.75 and 3.33).
void BM_ZoomBox1600x1200(benchmark::State& state)
{
    Buffers& b = TestBuffers();
    ThreadScope threads(state);
    for (auto _ : state) {
        RZ_MT_zoomPreviewPicture(b.picture.data(), b.zoomed.data(), 0, 0, 0, 0, kZoomWidth,
                                 kZoomHeight, kZoomWidth, kWidth, kHeight, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ZoomBox1600x1200)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
