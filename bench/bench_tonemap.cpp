// Local-mean tone mapping on a 24-megapixel RGB16 picture (a photograph enlarged to
// 6000 x 4000), one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on
// that row; goal: a speed-up of at least 0.7 x the core count), each run by name through
// the dispatcher with the record the launcher would complete (the engine's calculation
// quality and sample rate); counter ms_per_MP = milliseconds per megapixel:
//   BM_Tonemap_Fattal:        "Tonemapping Fattal" at its defaults (radius 0.5, intensity
//                             0.65, light compression 0.25, flat curve, no layer).
//   BM_Tonemap_FattalWide:    the same at radius 1.0.
//   BM_Tonemap_MeanExp:       MeanExp with the same rows (Gaussian window weights).
//   BM_Tonemap_MeanDiff:      MeanDiff with the same rows (colour sums, result picture).
// No open-source tool computes these operators, so there is no reference row.
#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "frame/RZ_dispatch.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using benchrows::EngineRow;

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

const std::vector<float> kFlat = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

void Row(benchmark::State& state, const char* label, const char* name, float radius)
{
    auto& photo = benchrows::PcbPhotoWithLuminance();
    if (!photo.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    static std::vector<uint16_t> out;
    out.assign(photo.picture.size(), 0);
    const RZ_Params record = benchrows::LaunchRecord(
        name, kWidth, kHeight, {{radius}, {0.65f}, {0.25f}, {0.5f}, {0.0f}, kFlat, {0.0f, 100.0f}});
    EngineRow(state, label, [&] {
        RZ_Params p = record;
        if (RZ_UI_executeKernel(name, kWidth, kHeight, photo.picture.data(), out.data(), 6, 6, &p, -1, 0.0f,
                                1.0f) != 0)
            state.SkipWithError("kernel failed");
    });
    const double ms = benchrows::MedianOf(std::string(label) + "/" + std::to_string(state.range(0)));
    state.counters["ms_per_MP"] = ms / ((double)kWidth * kHeight / 1e6);
}

void BM_Tonemap_Fattal(benchmark::State& state) { Row(state, "fattal", "RZ_calcPixelTMfattal", 0.5f); }
void BM_Tonemap_FattalWide(benchmark::State& state) { Row(state, "fattalwide", "RZ_calcPixelTMfattal", 1.0f); }
void BM_Tonemap_MeanExp(benchmark::State& state) { Row(state, "meanexp", "RZ_calcPixelTMmeanexp", 0.5f); }
void BM_Tonemap_MeanDiff(benchmark::State& state) { Row(state, "meandiff", "RZ_calcPixelTMmeandiff", 0.5f); }

}  // namespace

BENCHMARK(BM_Tonemap_Fattal)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_FattalWide)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_MeanExp)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
BENCHMARK(BM_Tonemap_MeanDiff)->Arg(1)->Arg(0)->Apply(benchrows::OneIteration);
