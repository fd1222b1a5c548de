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
//   BM_Overlay_LensGlow:     "Lichtschein" at its defaults: the drawing pass into the scratch
//                            picture and its copy into the destination.
//   BM_Overlay_LensFlare:    "Linsenreflexion" at its defaults, the same passes.
//   BM_Overlay_Rainbow:      "Regenbogen" at its defaults: the one drawing pass.
//   BM_Overlay_Moon:         "Mond" at its defaults over a generated 1000 x 1000 moon
//                            texture: disc and halo passes (bands over the moon's rows) and
//                            the composite pass.
//   BM_Overlay_Stars:        "Sternenhimmel" at its defaults: the stars stamped on the
//                            calling thread (single-threaded) and the blend pass.
//   BM_Overlay_Dust:         "Struktur (Staub)" at its defaults over generated dust sheets:
//                            the copy and the particle pass (bands over the rows).
// There is no peer doing the same operation, so no reference row.
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "core/RZ_memory.h"
#include "tests/shared/overlaytextures.h"

#include <string>
#include <vector>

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

void BM_Overlay_LensGlow(benchmark::State& state)
{
    OverlayRow(state, {{0.6f}, {0.5f}, {0.5f}, {0.2f}, {0.3f}, {0.5f, 0.5f}, {0, 0, 0.9f, 0.9f, 0.7f}, {0.0f, 100.0f}},
               "LensGlow");
}

void BM_Overlay_LensFlare(benchmark::State& state)
{
    OverlayRow(state, {{0.6f}, {0.5f}, {0.5f}, {0.15f}, {0.2f}, {0.75f, 0.35f}, {0, 0, 1, 1, 1}, {0.0f, 100.0f}},
               "LensFlare");
}

// Slot 1 holds a generated 1000 x 1000 8-bit moon picture, slots 61..67 generated dust
// sheets, from the first call on.
void EnsureOverlayTextures()
{
    if (RZ_UI_GetTexturePointer(1) == nullptr)
        overlaytextures::FillMoon(1, 1000);
    if (RZ_UI_GetTexturePointer(61) == nullptr)
        overlaytextures::FillDustSheets(61, 67);
}

void BM_Overlay_Moon(benchmark::State& state)
{
    EnsureOverlayTextures();
    OverlayRow(state, {{0.2f}, {0.5f}, {0.8f}, {0.25f}, {0.2f}, {0.5f, 0.2f}, {0.0f, 100.0f}}, "Moon");
}

void BM_Overlay_Stars(benchmark::State& state)
{
    OverlayRow(state, {{0.15f}, {0.35f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 0.2f, 0.3f, 0.5f}, {0.0f, 100.0f}}, "Stars");
}

void BM_Overlay_Dust(benchmark::State& state)
{
    EnsureOverlayTextures();
    OverlayRow(state, {{0.0f}, {0.4f}, {0.25f}, {0.9f}, {0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}}, "StructureDust");
}

void BM_Overlay_Rainbow(benchmark::State& state)
{
    OverlayRow(state, {{0.5f}, {0.5f}, {0.4f}, {0.1f}, {0.9f}, {0.5f, 0.5f}, {0.0f, 100.0f}}, "Regenbogen");
}

}  // namespace

BENCHMARK(BM_Overlay_Rain)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_RainStreaks)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_PolarLight)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_LensGlow)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_LensFlare)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Rainbow)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Moon)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Stars)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Dust)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
