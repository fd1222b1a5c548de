// Alignment search stages on one 3-megapixel pair at the default quality level (1):
// the master is the test photograph scaled to about 2000 x 1500, the image the same
// picture moved by (3, -2) pixels, turned by 2 degrees and zoomed by 1.05. Each run
// starts from a fresh copy of the moved image (copied outside the timing) with a work
// buffer of the caller, as the job threads run a stage. Wall time.
//   BM_AlignStage/<stage>: one stage call (0 zoom, 1 shift, 2 rotation, 3 detail,
//   4 micro-detail).
//   BM_AlignChain: zoom, shift, rotation, detail and micro-detail in a row, the order of
//   one pass of the series driver.
#include "align/RZ_alignquality.h"
#include "align/RZ_alignstages.h"
#include "align/RZ_mtb.h"
#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "bench_support.h"
#include "fixtures/imagemeasure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Pair {
    int w = 0, h = 0;
    std::vector<unsigned short> master, moved;
    std::vector<unsigned char> ref;
};

const Pair& TestPair()
{
    static const Pair pair = [] {
        Pair p;
        FIBITMAP* rgb =
            benchsupport::LoadJpeg24(benchsupport::TestDataDir() + "/focus-pcb-depthmap/pcb_000.JPG");
        if (!rgb)
            return p;
        const double fw = FreeImage_GetWidth(rgb), fh = FreeImage_GetHeight(rgb);
        const double s = std::sqrt(3.0e6 / (fw * fh));
        p.w = (int)(fw * s);
        p.h = (int)(fh * s);
        FIBITMAP* scaled = FreeImage_Rescale(rgb, p.w, p.h, FILTER_BILINEAR);
        FreeImage_Unload(rgb);
        if (!scaled) {
            p.w = p.h = 0;
            return p;
        }
        benchsupport::BitmapToRGB16(scaled, &p.master, &p.w, &p.h);
        FreeImage_Unload(scaled);

        p.moved = imagemeasure::Moved(p.master, p.w, p.h, 3.0, -2.0, 2.0, 1.05);
        p.ref.resize((size_t)p.w * p.h);
        std::vector<unsigned char> temp(p.ref.size());
        RZ_convertToMTB(p.master.data(), p.ref.data(), p.w, p.h, nullptr, nullptr, nullptr);
        RZ_smoothMTB(2, p.w, p.h, p.ref.data(), temp.data());
        return p;
    }();
    return pair;
}

int RunStage(int stage, const Pair& p, unsigned char* work, unsigned short* image)
{
    float before = 0, after = 0;
    int x0 = 0, y0 = 0, x1 = p.w, y1 = p.h;
    switch (stage) {
        case 0:
            return RZ_UI_buildAlignmentZoom(0, work, p.master.data(), image, p.w, p.h, 0.5f, 0.1f,
                                            0.9f, 1, &before, &after, &x0, &y0, &x1, &y1,
                                            p.ref.data());
        case 1:
            return RZ_UI_buildAlignmentScroll(work, p.master.data(), image, p.w, p.h, &before,
                                              0.5f, 0.5f, &after, &x0, &y0, &x1, &y1,
                                              p.ref.data());
        case 2:
            return RZ_UI_buildAlignmentRotate(0, work, p.master.data(), image, p.w, p.h, 0.5f,
                                              0.1f, 0.9f, 1, &before, &after, &x0, &y0, &x1, &y1,
                                              p.ref.data());
        case 3:
            return RZ_UI_buildAlignmentDetail(work, p.master.data(), image, p.w, p.h, 1, 0.5f,
                                              0.5f, 0.9f, 64, &before, &after, p.ref.data());
        default:
            return RZ_UI_buildAlignmentMicroDetail(work, p.master.data(), image, p.w, p.h, 1,
                                                   &before, &after, p.ref.data());
    }
}

void Prepare()
{
    RZ_UI_SetShowExecuteKernelOutput(0);
    RZ_UI_SetAlignQualityValues(1);
    RZ_UI_CalcZoomTable(1);
}

void BM_AlignStage(benchmark::State& state)
{
    Prepare();
    const Pair& p = TestPair();
    if (p.w == 0) {
        state.SkipWithError("test photograph not readable");
        return;
    }
    std::vector<unsigned char> work(RZ_AlignWorkBufferSize(p.w, p.h));
    std::vector<unsigned short> image;
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        image = p.moved;
        state.ResumeTiming();
        result = RunStage((int)state.range(0), p, work.data(), image.data());
        benchmark::DoNotOptimize(result);
    }
    state.counters["result"] = result;
    state.counters["megapixels"] = p.w * (double)p.h / 1e6;
}
BENCHMARK(BM_AlignStage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_AlignChain(benchmark::State& state)
{
    Prepare();
    const Pair& p = TestPair();
    if (p.w == 0) {
        state.SkipWithError("test photograph not readable");
        return;
    }
    std::vector<unsigned char> work(RZ_AlignWorkBufferSize(p.w, p.h));
    std::vector<unsigned short> image;
    for (auto _ : state) {
        state.PauseTiming();
        image = p.moved;
        state.ResumeTiming();
        for (int stage = 0; stage < 5; ++stage)
            benchmark::DoNotOptimize(RunStage(stage, p, work.data(), image.data()));
    }
}
BENCHMARK(BM_AlignChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
