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
//   BM_Overlay_TiltShift:    "Tilt Shift" at its defaults (window radius 175, step 11).
//   BM_Overlay_Fog:          "Nebel" at its defaults over a generated 512 x 512 fog texture.
//   BM_Overlay_Border:       "Rahmen" at its defaults.
//   BM_Overlay_Mandelbrot:   "Mandelbrot" at its defaults (256 iterations).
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
//   BM_Overlay_Paper, BM_Overlay_Stone, BM_Overlay_Metal: "Struktur (Papier)", "Struktur
//                            (Stein)", "Struktur (Metalle)" at their defaults over a
//                            generated 512 x 512 texture in the family's first slot: one
//                            row pass into the scratch buffer and the copy (Stone also
//                            widens and turns its texture on the calling thread first).
// There is no peer doing the same operation, so no reference row.
#include "bench_rows.h"
#include "bench_support.h"
#include "core/RZ_memory.h"
#include "tests/shared/overlaytexture.h"
#include "tests/shared/overlaytextures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

// A texture overlay at its defaults with a generated texture in its first slot.
void TextureOverlayRow(benchmark::State& state, const char* kernel, int slot,
                       const std::vector<std::vector<float>>& rows)
{
    const overlaytest::SlotTexture texture(slot, 512, 512);
    OverlayRow(state, rows, kernel);
}

void BM_Overlay_Paper(benchmark::State& state)
{
    TextureOverlayRow(state, "StructurePaper", 18, {{0}, {0.1f}, {0.5f}, {0, 0, 1, 1, 1}, {0, 100}});
}

void BM_Overlay_Stone(benchmark::State& state)
{
    TextureOverlayRow(state, "StructureStone", 200,
                      {{0}, {0.25f}, {0.5f}, {0.25f}, {0}, {0.5f, 0.5f}, {0, 100}});
}

void BM_Overlay_Metal(benchmark::State& state)
{
    TextureOverlayRow(state, "StructureMetal", 25, {{0}, {0.1f}, {0.5f}, {0.25f}, {0.75f, 0.25f}, {0, 100}});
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
BENCHMARK(BM_Overlay_TiltShift)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Fog)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Border)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Mandelbrot)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);

// Light leaks, light frames, tone and light structures, each at its default sliders with
// the mask curve flat at 1 and a generated texture of its catalogue size in the slot "Typ"
// 0 reads (the textures stay loaded for the rest of the run):
//   BM_Overlay_LightLeak:  "Belichtungsfehler": placement bands, two glow passes, the aura blur.
//   BM_Overlay_LightFrame: "Lichtrahmen": the same with the placement on the calling thread
//                          (its single-threaded share).
//   BM_Overlay_Tone:       "Struktur (Tonung)": the turned 128 x 128 texture, one row pass.
//   BM_Overlay_Light:      "Struktur (Licht)": the light pass and the black and white point.
namespace {

void LightTextures()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    benchrows::PcbPhotoWithLuminance();  // sets the engine up first (which clears the registry)
    struct Slot {
        int slot, w, h, itemSize;
    } textures[] = {{680, 1024, 1024, 3}, {630, 1000, 1000, 3}, {140, 128, 128, 6}, {110, 512, 512, 6}};
    for (const Slot& s : textures) {
        RZ_UI_AllocTextureData(s.slot, s.w, s.h, s.itemSize, 0);
        void* t = RZ_UI_GetTexturePointer(s.slot);
        for (int i = 0; t != nullptr && i < s.w * s.h * 3; ++i) {
            const int x = i / 3 % s.w, y = i / 3 / s.w, c = i % 3;
            const int v = (x * 40000 / s.w + y * 20000 / s.h + c * 5000) % 65536;
            if (s.itemSize == 6)
                static_cast<uint16_t*>(t)[i] = (uint16_t)v;
            else
                static_cast<uint8_t*>(t)[i] = (uint8_t)(v >> 8);
        }
    }
}

const std::vector<float> kFlatMask = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};

void BM_Overlay_LightLeak(benchmark::State& state)
{
    LightTextures();
    OverlayRow(state, {{0}, {0}, {0}, {0.4f}, {0.1f}, {0.5f}, {0.5f}, kFlatMask, {0, 100}}, "FaultExposure");
}

void BM_Overlay_LightFrame(benchmark::State& state)
{
    LightTextures();
    OverlayRow(state, {{0}, {0}, {0}, {0.75f}, {0.5f}, {0.5f}, {0.5f}, kFlatMask, {0, 100}}, "LightBorder");
}

void BM_Overlay_Tone(benchmark::State& state)
{
    LightTextures();
    OverlayRow(state, {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.1f}, {0.1f}, kFlatMask, {0, 100}}, "StructureTone");
}

void BM_Overlay_Light(benchmark::State& state)
{
    LightTextures();
    OverlayRow(state, {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, kFlatMask, {0, 100}}, "StructureLight");
}

}  // namespace

BENCHMARK(BM_Overlay_LightLeak)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_LightFrame)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Tone)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Light)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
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
BENCHMARK(BM_Overlay_Paper)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Stone)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Metal)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
