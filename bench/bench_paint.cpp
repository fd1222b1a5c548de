// Selective painting on a 24-megapixel picture with 24-megapixel masks (a photograph
// enlarged), one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on the
// all-thread row, goal speedup >= 0.7 x cores):
//   BM_SelectivePaint_Render: the renderer over the whole picture in place (the
//                             post-processing form) with the nine standard masks the
//                             painter offers (0..4, 8..11) and one composite.
//   BM_SelectivePaint_Dab:    one dab: the brush built at size 1 with each type (ray cast,
//                             region growing) and an add dab into the mask (goal < 50 ms).
// The entry points take the engine launch guard themselves, so these rows do not hold it.
#include "core/RZ_settings.h"
#include "paint/RZ_spbrush.h"
#include "paint/RZ_speffects.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

struct PaintBuffers {
    bool ok = false;
    std::vector<uint16_t> hdr;        // the unedited picture
    std::vector<uint16_t> work;       // the work picture, rendered in place
    std::vector<uint16_t> mask;       // one mask shared by the ten masks
    std::vector<uint16_t> composite;  // the composite picture (mask size)
};

PaintBuffers& Buffers()
{
    static PaintBuffers b = [] {
        PaintBuffers p;
        p.hdr = benchsupport::ResizedPhotoRGB16("focus-ring/step0.jpg", kWidth, kHeight);
        if (p.hdr.empty())
            return p;
        p.work = p.hdr;
        p.mask.resize((size_t)kWidth * kHeight);
        for (size_t i = 0; i < p.mask.size(); ++i)  // a soft diagonal ramp with an empty corner
            p.mask[i] = (uint16_t)((i % kWidth + i / kWidth) * 65535 / (kWidth + kHeight));
        p.composite.resize(p.hdr.size());
        for (size_t i = 0; i < p.composite.size(); ++i)
            p.composite[i] = (uint16_t)(65535 - p.hdr[i]);
        p.ok = true;
        return p;
    }();
    return b;
}

// Times body under name/<Arg 0> with the row's thread count; speed-up on the all-thread row.
template <class Body>
void PaintRow(benchmark::State& state, const std::string& name, Body body)
{
    if (!Buffers().ok) {
        state.SkipWithError("focus-ring/step0.jpg cannot be read: row skipped");
        return;
    }
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    const double ms = benchrows::Measure(state, name + "/" + std::to_string(threadsArg), body);
    benchrows::SpeedUp(state, name, threadsArg, ms);
}

void BM_SelectivePaint_Render(benchmark::State& state)
{
    PaintBuffers& b = Buffers();
    SSePa_Data d;
    d.iImageWidth = d.iMaskWidth = kWidth;
    d.iImageHeight = d.iMaskHeight = kHeight;
    d.pHDRImage = b.hdr.data();
    d.pSourceImage = d.pDestImage = b.work.data();
    for (int i : {0, 1, 2, 3, 4, 8, 9, 10, 11}) {
        d.pStandardMask[i] = b.mask.data();
        d.iStandardActive[i] = 1;
        d.fStandardIntensity[i] = 0.6f;
    }
    d.pCompositeMask[0] = b.mask.data();
    d.pCompositeImage[0] = b.composite.data();
    d.iCompositeActive[0] = 1;
    d.fCompositeIntensity[0] = 0.5f;
    d.fCompositeZoom[0] = 1.0f;
    d.fCompositeAspect[0] = 1.0f;
    d.fCompositeLuminance[0] = 1.2f;
    d.iCompositeLayerFX[0] = 3;
    PaintRow(state, "render", [&] {
        if (RZ_UI_CalcSPEffects(&d) != 0)
            state.SkipWithError("renderer failed");
    });
}

void BM_SelectivePaint_Dab(benchmark::State& state)
{
    PaintBuffers& b = Buffers();
    std::vector<uint16_t> mask((size_t)kWidth * kHeight, 0);
    PaintRow(state, "dab", [&] {
        RZ_UI_CalcSPBrush(1, kWidth / 2, kHeight / 2, kWidth, kHeight, b.hdr.data(), 1.0f, 1.0f, 0.3f, 0.2f);
        RZ_UI_CalcSPBrush(2, kWidth / 2, kHeight / 2, kWidth, kHeight, b.hdr.data(), 1.0f, 1.0f, 0.3f, 0.2f);
        RZ_UI_AddSPBrushToMask(kWidth / 2, kHeight / 2, kWidth, kHeight, mask.data());
    });
}

}  // namespace

BENCHMARK(BM_SelectivePaint_Render)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_SelectivePaint_Dab)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
