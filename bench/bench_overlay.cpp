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
//   BM_Overlay_Paper, BM_Overlay_Stone, BM_Overlay_Metal: "Struktur (Papier)", "Struktur
//                            (Stein)", "Struktur (Metalle)" at their defaults over a
//                            generated 512 x 512 texture in the family's first slot: one
//                            row pass into the scratch buffer and the copy (Stone also
//                            widens and turns its texture on the calling thread first).
// There is no peer doing the same operation, so no reference row.
#include "bench_rows.h"
#include "bench_support.h"
#include "tests/shared/overlaytexture.h"

#include <benchmark/benchmark.h>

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
BENCHMARK(BM_Overlay_Paper)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Stone)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
BENCHMARK(BM_Overlay_Metal)->Arg(1)->Arg(0)->Apply(benchrows::ThreeRepetitions);
