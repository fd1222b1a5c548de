// Focus-stacking weight kernels over a real 2048 x 1536 (3.1 MP) focus shot
// (focus-pcb-depthmap/pcb_000.JPG; a generated picture of the same size when the file is
// missing), one thread (thread count 1, pool limited to one thread) against all threads.
//   BM_Focus_DefaultMCE:  the default operator "Focus Stacking MCE" with its defaults
//                         (radius 0.5, halo 0: processing scale 0.25, gain 8).
//   BM_Focus_MCEFullSize: the same kernel at halo 1 (processing scale 1).
//   BM_Focus_PyramidMCE:  the pyramid operator at its default halo 0.5.
//   Arg 0: one thread; Arg 1: all threads.
#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "fusion/RZ_focuskernels.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <QThreadPool>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Shot {
    int w = 2048, h = 1536;
    std::vector<uint16_t> pic;
    std::vector<uint16_t> map;
};

const Shot& TestShot()
{
    static const Shot shot = [] {
        Shot s;
        FIBITMAP* rgb =
            benchsupport::LoadJpeg24(benchsupport::TestDataDir() + "/focus-pcb-depthmap/pcb_000.JPG");
        if (rgb) {
            benchsupport::BitmapToRGB16(rgb, &s.pic, &s.w, &s.h);
            FreeImage_Unload(rgb);
        } else {
            s.pic = benchsupport::HashValues((size_t)s.w * s.h * 3);
        }
        s.map.assign((size_t)s.w * s.h, 0);
        return s;
    }();
    return shot;
}

void Run(benchmark::State& state, int (*kernel)(unsigned, unsigned, unsigned short*,
                                                unsigned short*, unsigned, unsigned, RZ_Params*),
         float halo)
{
    Shot& shot = const_cast<Shot&>(TestShot());
    const bool allThreads = state.range(0) != 0;
    benchsupport::ThreadScope threads(benchsupport::RunThreads(allThreads), !allThreads);
    const float savedExponent = RZ_UI_GetKernelExponent();
    RZ_UI_SetKernelExponent(4.0f);
    const int savedCategory = category;
    category = -1;

    // The record as the launcher completes it: preview scale 1, quality multiplier 0.5,
    // radius (int)(50 x 0.5) x 0.5 = 12; gain row 1 (global weight 1).
    std::unique_ptr<RZ_Params> params(new RZ_Params);
    std::memset(params.get(), 0, sizeof(RZ_Params));
    params->loopstep = 1;
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 0.5f;
    params->kernel_exponent = 4.0f;
    params->lumr = params->lumg = params->lumb = 1.0f / 3.0f;
    params->p[0][0] = 0.5f;
    params->p[1][0] = halo;
    params->p[2][0] = 1.0f;
    RZ_setKernelSuperquadricTable(12, params.get());

    for (auto _ : state) {
        const int rc = kernel((unsigned)shot.w, (unsigned)shot.h, shot.pic.data(), shot.map.data(), 6, 2,
                              params.get());
        if (rc != 0)
            state.SkipWithError("kernel failed");
        benchmark::ClobberMemory();
    }
    category = savedCategory;
    RZ_UI_SetKernelExponent(savedExponent);
    state.counters["threads"] = benchsupport::RunThreads(allThreads);
    state.SetItemsProcessed(state.iterations() * (int64_t)shot.w * shot.h);
}

void BM_Focus_DefaultMCE(benchmark::State& state) { Run(state, RZ_calcPixelHDRfocusstackmce, 0.0f); }
void BM_Focus_MCEFullSize(benchmark::State& state) { Run(state, RZ_calcPixelHDRfocusstackmce, 1.0f); }
void BM_Focus_PyramidMCE(benchmark::State& state)
{
    Run(state, RZ_calcPixelHDRfocusstackpyramidmce, 0.5f);
}

}  // namespace

BENCHMARK(BM_Focus_DefaultMCE)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Focus_MCEFullSize)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Focus_PyramidMCE)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
