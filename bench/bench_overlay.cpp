// Scene overlay kernels on a 24-megapixel RGB16 picture (pcb_000.JPG enlarged to
// 6000 x 4000), one thread (Arg 1) and all threads (Arg 0; counters speedup and cores on
// that row; goal for the threaded passes: a speed-up of at least 0.7 x the core count),
// each run by name through the dispatcher as the launcher's CPU route does:
//   BM_Overlay_Rain:         "Regen" at its defaults with the layer at 80 % opacity: the
//                            streaks (one task, single-threaded) and the layer pass.
//   BM_Overlay_RainStreaks:  "Regen" at 100 % opacity: the streaks and the final copy
//                            only, the single-threaded share of the row above.
// There is no peer doing the same operation, so no reference row.
#include "bench_rows.h"
#include "bench_support.h"
#include "tests/shared/kernelrun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

void KernelRow(benchmark::State& state, const char* label, const char* name,
               const std::vector<std::vector<float>>& rows)
{
    auto& photo = benchrows::PcbPhotoWithLuminance();
    if (!photo.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read: row skipped");
        return;
    }
    static std::vector<uint16_t> out;
    out.assign(photo.picture.size(), 1);
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    RZ_Params record{};
    record.loopstep = 1;
    record.previewscalingfactor = 1.0f;
    record.unit_kernel_multiplier = RZ_UI_GetCalculationQuality();
    record.kernel_exponent = 2.0f;
    RZ_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
    for (size_t i = 0; i < rows.size(); ++i)
        std::copy(rows[i].begin(), rows[i].end(), record.p[i]);
    const double ms = benchrows::Measure(state, std::string(label) + "/" + std::to_string(threadsArg), [&] {
        RZ_Params p = record;
        if (kernelrun::RunKernelByName(name, kWidth, kHeight, photo.picture.data(), out.data(), 6, 6, &p) != 0)
            state.SkipWithError("kernel failed");
    });
    benchrows::SpeedUp(state, label, threadsArg, ms);
}

void BM_Overlay_Rain(benchmark::State& state)
{
    KernelRow(state, "rain", "RZ_calcPixelRain", {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0.0f, 80.0f}});
}

void BM_Overlay_RainStreaks(benchmark::State& state)
{
    KernelRow(state, "rainstreaks", "RZ_calcPixelRain", {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0.0f, 100.0f}});
}

void Rows(benchmark::internal::Benchmark* b)
{
    b->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(BM_Overlay_Rain)->Arg(1)->Arg(0)->Apply(Rows);
BENCHMARK(BM_Overlay_RainStreaks)->Arg(1)->Arg(0)->Apply(Rows);
