// Post-processing preset on 24 megapixels: filling the work buffer (InitBuffer) and a
// full-size run (Process) of ten re-expose entries, with one thread and with all threads.
// The run's row also reports the runner's own share: the time outside the kernel
// launches (input copy, records, modes, bookkeeping) over the whole run.

#include "bench_launcher.h"
#include "bench_rows.h"
#include "bench_support.h"

#include "model/postprocessing.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using benchrows::Measure;
using benchrows::PreviewRowOptions;
using benchrows::RunThreads;
using benchrows::SpeedUp;

constexpr int kWidth = benchsupport::k24MPWidth;
constexpr int kHeight = benchsupport::k24MPHeight;

const std::vector<uint16_t>& Photo()
{
    static const std::vector<uint16_t> photo =
        benchsupport::ResizedPhotoRGB16("focus-ring/step0.jpg", kWidth, kHeight);
    return photo;
}

using benchrows::TimingLauncher;

#define POSTPROCESSING_REQUIRE_PHOTO(state)                                               \
    if (Photo().empty()) {                                                                \
        state.SkipWithError("focus-ring/step0.jpg cannot be read: row skipped");          \
        return;                                                                           \
    }

void BM_PostProcessingInitBuffer(benchmark::State& state)
{
    POSTPROCESSING_REQUIRE_PHOTO(state);
    const int threadsArg = (int)state.range(0);
    RunThreads threads(state, 0);
    const QSize size(kWidth, kHeight);
    // The buffers exist from an earlier update, as in the program: the first call's page
    // faults are not part of the row.
    CPostProcessing::InitBuffer(Photo().data(), size, size, false);
    const double ms = Measure(state, "ppinit/" + std::to_string(threadsArg), [&] {
        CPostProcessing::InitBuffer(Photo().data(), size, size, false);
    });
    SpeedUp(state, "ppinit", threadsArg, ms);
    CPostProcessing::DeleteBuffer();
}
BENCHMARK(BM_PostProcessingInitBuffer)->Arg(1)->Arg(0)->Apply(PreviewRowOptions);

void BM_PostProcessingProcess(benchmark::State& state)
{
    POSTPROCESSING_REQUIRE_PHOTO(state);
    const int threadsArg = (int)state.range(0);
    RunThreads threads(state, 0);
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    const QSize size(kWidth, kHeight);
    CPostProcessing preset;
    for (int i = 0; i < 10; ++i) {
        SOperator e;
        e.sKernelName = QStringLiteral("RZ_calcPixelReExposePicture");
        SParameter from, to, geometry;
        from.pfValues[0] = 0.5f;
        to.pfValues[0] = i % 2 ? 0.47f : 0.53f;
        geometry.eType = eGEO;
        e.parameters.append(from);
        e.parameters.append(to);
        e.parameters.append(geometry);
        preset.Chain().append(e);
    }
    // As the main window does: InitBuffer (not timed), then the run (timed).
    TimingLauncher timing;
    CPostProcessing::SetLauncher(&timing);
    double totalMs = 0.0;
    for (auto _ : state) {
        CPostProcessing::InitBuffer(Photo().data(), size, size, false);
        const auto t0 = std::chrono::steady_clock::now();
        preset.Process((unsigned)kWidth, (unsigned)kHeight, false);
        const double runMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        state.SetIterationTime(runMs / 1000.0);
        totalMs += runMs;
    }
    CPostProcessing::SetLauncher(nullptr);
    const double ms = totalMs / (double)std::max<int64_t>(1, state.iterations());
    benchrows::Times()["ppprocess/" + std::to_string(threadsArg)].push_back(ms);
    const double perRunKernel = timing.kernelMs / (double)std::max<int64_t>(1, state.iterations());
    state.counters["outside_kernels_pct"] = ms > 0.0 ? 100.0 * (ms - perRunKernel) / ms : 0.0;
    SpeedUp(state, "ppprocess", threadsArg, ms);
    RZ_UI_SetShowExecuteKernelOutput(output);
    CPostProcessing::DeleteBuffer();
}
BENCHMARK(BM_PostProcessingProcess)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
