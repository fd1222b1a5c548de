// Split compare picture of two 24-megapixel pictures (6000 x 4000: pcb_000.JPG and
// pcb_001.JPG of focus-pcb-depthmap/, enlarged bilinearly) into a 1600 x 1000 view.
//   BM_CompareViewLumMode/<threads>: RZ_UI_previewCompareViewLumMode with display gamma
//       on both pictures, a diagonal divider and hatching between the thresholds 0.2 and
//       0.8 (mode index 2), in colour. Counter goal_speedup: 0.7 x cores, the speed-up the
//       all-threads row should reach.
// No peer renders this picture, so there is no reference row.
// <threads>: 1 one engine thread and a one-thread task pool; 0 QThread::idealThreadCount()
// bands. The row with 0 carries speedup (the one-thread median / this row's) and cores.
// Five repetitions each; read the medians.
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "preview/RZ_compareview.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

void BM_CompareViewLumMode(benchmark::State& state)
{
    benchrows::PhotoPair& p = benchrows::PcbPhotoPair();
    if (!p.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG or pcb_001.JPG cannot be read: row skipped");
        return;
    }
    const int threadsArg = (int)state.range(0);
    benchrows::RunThreads threads(state, 0);
    const double ms = benchrows::Measure(state, "compare/" + std::to_string(threadsArg), [&] {
        RZ_UI_previewCompareViewLumMode(kViewWidth, kViewHeight, p.view.data(), kWidth, kHeight, p.first.data(),
                                        0.2f, 0.0f, 0.7f, 1.0f, 0.2f, 0.8f, p.second.data(), 1, 1, 0, 2, 1);
    });
    benchrows::SpeedUp(state, "compare", threadsArg, ms);
    if (threadsArg == 0)
        state.counters["goal_speedup"] = 0.7 * QThread::idealThreadCount();
}
BENCHMARK(BM_CompareViewLumMode)->Arg(1)->Arg(0)->Apply(benchrows::PreviewRowOptions);

}  // namespace
