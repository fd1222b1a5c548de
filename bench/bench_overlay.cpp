// Scene overlay kernels on a 24-megapixel RGB16 picture (pcb_000.JPG enlarged to
// 6000 x 4000), one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on
// that row; goal for the threaded passes: a speed-up of at least 0.7 x the core count),
// each run through the kernel launcher (the application's route):
//   BM_Overlay_Rain:         "Regen" at its defaults with the layer at 80 % opacity: the
//                            streaks (one task, single-threaded) and the layer pass.
//   BM_Overlay_RainStreaks:  "Regen" at 100 % opacity: the streaks and the final copy
//                            only, the single-threaded share of the row above.
//   BM_Overlay_PolarLight:   "Polarlicht" at its defaults with the layer at 80 % opacity: the
//                            curtain pass (bands over the rows it touches) and the layer pass.
//   BM_Overlay_TiltShift:    "Tilt Shift" at its defaults (window radius 175, step 11).
//   BM_Overlay_Fog:          "Nebel" at its defaults over a generated 512 x 512 fog texture.
//   BM_Overlay_Border:       "Rahmen" at its defaults.
//   BM_Overlay_Mandelbrot:   "Mandelbrot" at its defaults (256 iterations).
// There is no peer doing the same operation, so no reference row.
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/RZ_memory.h"

namespace {

void OverlayRow(benchmark::State& state, const std::vector<std::vector<float>>& rows,
                const char* kernel = "Rain")
{
    auto& photo = benchrows::PcbPhotoWithLuminance();
    if (!photo.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    static std::vector<uint16_t> out;
    out.assign(photo.picture.size(), 1);
    benchrows::LauncherKernelRow(state, kernel, rows, photo.picture.data(), out.data(),
                                 benchsupport::k24MPWidth, benchsupport::k24MPHeight);
}

void BM_Overlay_Rain(benchmark::State& state)
{
    OverlayRow(state, {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0.0f, 80.0f}});
}

void BM_Overlay_RainStreaks(benchmark::State& state)
{
    OverlayRow(state, {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0.0f, 100.0f}});
}

void BM_Overlay_PolarLight(benchmark::State& state)
{
    OverlayRow(state, {{0.5f}, {0.25f}, {0.7f}, {0.3f}, {0.1f, 0.15f, 0.9f, 0.35f},
                       {0, 0, 0.55f, 0.98f, 0.69f}, {0.0f, 80.0f}},
               "PolarLight");
}

void BM_Overlay_TiltShift(benchmark::State& state)
{
    OverlayRow(state, {{0.35f}, {0.5f}, {0.5f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0.0f, 100.0f}}, "TiltShift");
}

void BM_Overlay_Fog(benchmark::State& state)
{
    static const bool texture = [] {
        RZ_UI_AllocTextureData(520, 512, 512, 3, 0);
        auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(520));
        for (int i = 0; t != nullptr && i < 512 * 512 * 3; ++i)
            t[i] = (uint8_t)(170 + 60 * std::sin(i / 3 % 512 * 0.025) * std::cos(i / 1536 * 0.037));
        return t != nullptr;
    }();
    if (!texture) {
        state.SkipWithError("no memory for the fog texture: row skipped");
        return;
    }
    OverlayRow(state, {{0.0f}, {0.5f}, {0.8f}, {0.5f}, {0.1f, 0.85f, 0.9f, 0.85f}, {0, 0, 0.9f, 0.9f, 0.9f},
                       {0.0f, 100.0f}},
               "TiltFog");
}

void BM_Overlay_Border(benchmark::State& state)
{
    OverlayRow(state, {{0.4f}, {0.05f}, {0, 0, 1.0f, 1.0f, 1.0f}, {0.0f, 100.0f}}, "Border");
}

void BM_Overlay_Mandelbrot(benchmark::State& state)
{
    OverlayRow(state, {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}, {0.0f, 100.0f}},
               "Mandelbrot");
}

}  // namespace

BENCHMARK(BM_Overlay_Rain)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_RainStreaks)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_PolarLight)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_TiltShift)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Fog)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Border)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Mandelbrot)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
