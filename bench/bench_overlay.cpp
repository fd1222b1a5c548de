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
//   BM_Overlay_SoapBubbles:  "Seifenblasen" at its defaults with the layer at 80 % opacity
//                            (generated 128 x 128 bubble textures): the bubbles (drawn on
//                            the calling thread) and the layer pass.
//   BM_Overlay_SoapBubblesDrawing: the same at 100 % opacity: the bubbles and the final
//                            copy only, the single-threaded share of the row above.
//   BM_Overlay_AirBubbles:   "Luftblasen" at its defaults with the layer at 80 % opacity.
//   BM_Overlay_Snow:         "Schnee" at its defaults with the layer at 80 % opacity (a
//                            generated flake atlas): the flakes (calling thread) and the
//                            layer pass. BM_Overlay_SnowFlakes at 100 %: the flakes and
//                            the final copy, the single-threaded share.
//   BM_Overlay_Bubble:       "Bubble-Tea" at its defaults: cells and copy, all on the
//                            calling thread (the whole row is the single-threaded share).
//   BM_Overlay_Flash:        "Blitz" at its defaults with the layer at 80 % opacity: the
//                            bolt (calling thread; its time is printed as "Calc Streaks"),
//                            the two add passes, the aura blur and the layer pass.
//   BM_Overlay_Glow, BM_Overlay_Firework, BM_Overlay_Spot: "Struktur (Glow)", "Struktur
//                            (Feuerwerk)" and "Struktur (Spot)" at their defaults with the
//                            layer at 80 % opacity (generated 8-bit light textures): the
//                            turn, the placement and the passes with their blurs.
// There is no peer doing the same operation, so no reference row.
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/RZ_memory.h"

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

// The launcher starts the engine on first use, which empties the texture registry: it is
// started before the rows fill their slots.
void EngineReady()
{
    (void)OpenCLManager::getInstance();
}

// Slots 40..45: 128 x 128 16-bit bubble textures (a bright rim on black), filled once.
void FillBubbleSlots()
{
    EngineReady();
    for (int t = 0; t < 6; ++t) {
        if (RZ_UI_GetTexturePointer(40 + t) != nullptr)
            continue;
        RZ_UI_AllocTextureData(40 + t, 128, 128, 6, 0);
        auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(40 + t));
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const double r = std::hypot(x - 63.5, y - 63.5) / 63.5;
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * 128 + x) * 3 + c] =
                        (uint16_t)(r > 1 ? 0 : std::min(65535.0, std::pow(r, 8) * (50000 + 5000 * c)));
            }
    }
}

void BM_Overlay_SoapBubbles(benchmark::State& state)
{
    FillBubbleSlots();
    OverlayRow(state, {{0.495f}, {0.8f}, {0.5f}, {0.85f}, {0.5f, 0.5f}, {0.0f, 80.0f}}, "SoapBubbles");
}

void BM_Overlay_SoapBubblesDrawing(benchmark::State& state)
{
    FillBubbleSlots();
    OverlayRow(state, {{0.495f}, {0.8f}, {0.5f}, {0.85f}, {0.5f, 0.5f}, {0.0f, 100.0f}}, "SoapBubbles");
}

void BM_Overlay_AirBubbles(benchmark::State& state)
{
    FillBubbleSlots();
    OverlayRow(state, {{0.495f}, {0.495f}, {0.5f}, {0.25f}, {0.5f, 0.5f}, {0.0f, 80.0f}}, "AirBubbles");
}

// Slot 32: a 576 x 640 16-bit flake atlas (soft discs in the green channel), filled once.
void FillSnowAtlas()
{
    EngineReady();
    if (RZ_UI_GetTexturePointer(32) != nullptr)
        return;
    RZ_UI_AllocTextureData(32, 576, 640, 6, 0);
    auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(32));
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 576; ++x) {
            const double r = std::hypot(x % 64 - 31.5, y % 64 - 31.5) / (32 - 3 * (y / 64));
            uint16_t* q = p + ((size_t)y * 576 + x) * 3;
            q[0] = q[2] = 0;
            q[1] = (uint16_t)(x >= 512 ? 40000 : r < 1 ? 65535 * (1 - r) : 0);
        }
}

void BM_Overlay_Snow(benchmark::State& state)
{
    FillSnowAtlas();
    OverlayRow(state, {{0.495f}, {0.495f}, {0.75f}, {0.0f, 80.0f}}, "Snow");
}

void BM_Overlay_SnowFlakes(benchmark::State& state)
{
    FillSnowAtlas();
    OverlayRow(state, {{0.495f}, {0.495f}, {0.75f}, {0.0f, 100.0f}}, "Snow");
}

void BM_Overlay_Bubble(benchmark::State& state)
{
    OverlayRow(state, {{0.25f}, {0.5f}, {0.65f, 0.35f}, {0.0f, 100.0f}}, "Bubble");
}

void BM_Overlay_Flash(benchmark::State& state)
{
    OverlayRow(state, {{0.25f}, {0.75f}, {0.2f}, {0.5f}, {0.5f}, {0.0f}, {0.5f, 0.1f, 0.5f, 0.8f},
                       {0, 0, 0.31f, 0.31f, 0.35f}, {0.0f, 80.0f}},
               "Flash");
}

// Slots 600 (glow, 600 x 600), 720 (firework, 512 x 512) and 760 (spot, 600 x 600):
// 8-bit radial light textures, filled once.
void FillLightSlots()
{
    EngineReady();
    for (auto [slot, side] : {std::pair{600, 600}, {720, 512}, {760, 600}}) {
        if (RZ_UI_GetTexturePointer(slot) != nullptr)
            continue;
        RZ_UI_AllocTextureData(slot, side, side, 3, 0);
        auto* p = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double r = std::hypot(x - side / 2.0, y - side / 2.0) / (side / 2.0);
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * side + x) * 3 + c] = (uint8_t)(r < 1 ? 255 * (1 - r) * (1 - 0.2 * c) : 0);
            }
    }
}

void BM_Overlay_Glow(benchmark::State& state)
{
    FillLightSlots();
    OverlayRow(state, {{0.0f}, {0.5f}, {0.5f}, {0.75f}, {0.5f}, {0.5f}, {0.5f, 0.5f},
                       {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}, {0.0f, 80.0f}},
               "StructureGlow");
}

void BM_Overlay_Firework(benchmark::State& state)
{
    FillLightSlots();
    OverlayRow(state, {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.25f}, {0.0f, 80.0f}},
               "StructureFirework");
}

void BM_Overlay_Spot(benchmark::State& state)
{
    FillLightSlots();
    OverlayRow(state, {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.25f}, {0, 0, 1.0f, 1.0f, 1.0f}, {0.0f, 80.0f}},
               "StructureSpot");
}

}  // namespace

BENCHMARK(BM_Overlay_Rain)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_RainStreaks)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_PolarLight)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_SoapBubbles)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_SoapBubblesDrawing)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_AirBubbles)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Snow)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_SnowFlakes)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Bubble)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Flash)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Glow)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Firework)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Spot)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
