// The compare window's renderer over a 24-megapixel pair (6000 x 4000: pcb_000.JPG and
// pcb_001.JPG of focus-pcb-depthmap/ enlarged bilinearly).
//   BM_SRCompareView/<mode>/<threads>: RZ_UI_CalcSRCompareViewBitmap of a 1600 x 1000 main
//       view at one picture pixel per screen pixel, split at the centre, nearest sampling;
//       mode 1 the split view, 3 side by side.
// <threads>: 1 one engine thread and a one-thread task pool; 0 QThread::idealThreadCount()
// bands. Rows with 0 carry speedup (the one-thread median / this row's) and cores (goal:
// speedup >= 0.7 x cores). Five repetitions each; read the medians.
#include "RZ_calc.h"
#include "bench_rows.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

void BM_SRCompareView(benchmark::State& state)
{
    benchrows::PhotoPair& p = benchrows::PcbPhotoPair();
    if (!p.ok) {
        state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG or pcb_001.JPG cannot be read: row skipped");
        return;
    }
    const int mode = (int)state.range(0);
    const int threadsArg = (int)state.range(1);
    benchrows::RunThreads threads(state, 1);
    // The centre of the pictures at one picture pixel per screen pixel (side by side: each
    // half shows 800 columns of one picture).
    const float w = (float)kViewWidth / (mode >= 2 ? 2.0f : 1.0f) / (float)kWidth;
    const float h = (float)kViewHeight / (float)kHeight;
    RZ_SRCOMPARE_DATA d = {};
    d.original = p.first.data();
    d.originalwidth = kWidth;
    d.originalheight = kHeight;
    d.processed = p.second.data();
    d.processedwidth = kWidth;
    d.processedheight = kHeight;
    d.bitmap = p.view.data();
    d.bitmapwidth = kViewWidth;
    d.bitmapheight = kViewHeight;
    d.split = kViewWidth / 2;
    d.left = 0.5f - w / 2.0f;
    d.right = d.left + (mode >= 2 ? 2.0f * w : w);
    d.top = 0.5f - h / 2.0f;
    d.bottom = d.top + h;
    d.displaymode = mode;
    const std::string base = "srcompare" + std::to_string(mode);
    int result = 0;
    const double ms = benchrows::Measure(state, base + "/" + std::to_string(threadsArg),
                                         [&] { result |= RZ_UI_CalcSRCompareViewBitmap(&d); });
    if (result != 0)
        state.SkipWithError("the renderer refused the record");
    benchrows::SpeedUp(state, base, threadsArg, ms);
}
BENCHMARK(BM_SRCompareView)->ArgsProduct({{1, 3}, {1, 0}})->Apply(benchrows::PreviewRowOptions);

}  // namespace
