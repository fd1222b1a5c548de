// The whole merge as the program runs it, per shared photo set, against the peers on the
// same files in the same run. Sets (first argument): 0 focus-pcb-depthmap (ten 2048 x 1536
// shots) without alignment, 1 the same with alignment, 2 focus-ring (six 1521 x 1141
// shots) with alignment, 3 exposure-room (seven 640 x 427 shots) with the mid-tone
// exposure-fusion kernel. The focus sets use the default operator.
//   BM_Pipeline/<set>/<all threads>: CExposureSeries::AddSeries from the files in batch
//       mode (loading, preparation, alignment when the set has it, exposure optimisation,
//       first full-size fusion), then the fused picture saved as a 16-bit TIFF through the
//       program's result writer (options' defaults: LZW, master's metadata, written to a
//       temporary file, flushed to the disk and renamed); the hashes below are taken after
//       the clock stopped. Second argument 0: the engine and the task pool held to one
//       thread; 1: all threads. Counters (medians of the iterations): load_ms, prepare_ms,
//       align_ms, optimise_ms, post_import_ms (synthetic exposures, de-ghosting),
//       fusion_ms, write_ms; vmhwm_mb (peak resident memory of the process during one run,
//       VmHWM reset before it) and growth_mb (that peak less the resident memory before
//       the run); hash_ok (1 when the fused picture, the depth map and the exposures after
//       the post-import step hash to the pinned full-size values, 0 otherwise: the
//       hashes are printed); with all threads align_speedup (one-thread alignment / this
//       alignment) and align_scaling (that speed-up / the thread count; goal >= 0.7).
//   BM_Pipeline_Enfuse/<set>: enfuse on the original files (focus sets:
//       --exposure-weight=0 --saturation-weight=0 --contrast-weight=1 --hard-mask; the room:
//       defaults), reference for sets 0 and 3. Counters: enfuse_ms, enfuse_vmhwm_mb,
//       time_ratio and memory_ratio (ours with all threads / enfuse; goals for set 0: time
//       <= 0.25, memory <= 1.0; for set 3: time <= 1.0).
//   BM_Pipeline_AlignEnfuse/<set>: "align_image_stack -m -a" then enfuse with the focus
//       options on the aligned files, for the aligned sets; the same counters.
//   BM_Pipeline_FocusStack/<set>: focus-stack (which aligns), for the focus sets: the one
//       among the shared peer programs (NEVKO_PEERS_DIR/focus-stack/focus-stack, set by
//       the build), else the one on PATH; time_ratio goal for the aligned sets <= 0.5.
//   BM_Pipeline_Process/<set>: our all-threads run once more, alone in a process of its
//       own (nevko_pipeline_run, which links the program's layers only; start included, as
//       the peers are measured): process_ms and process_vmhwm_mb, the peak of that whole
//       process, untouched by the other rows.
// Peer rows are skipped with a message when the tool is absent. The peers are whole
// processes (start included), reported against our in-process run (time_ratio), our
// process run (process_time_ratio) and our process peak (memory_ratio; without the
// process row the in-process peak). Counter loadavg: the one-minute load average.
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fixtures/mergerun.h"

namespace {

using mergerun::Set;

// Full-size hashes of the fused picture, the depth map and the exposures after the
// post-import step, per set (the values the test pins at a reduced size, here for the
// photographs as they are).
struct SPinnedHashes {
    uint64_t fused, depth, exposures;
};
const SPinnedHashes kFullSize[4] = {
    {0xb3e6867d89648f51ull, 0x7cba105a441b1335ull, 0xf8ea31997587e16aull},  // 2048 x 1536
    {0x94dfd869c0ad418full, 0x7625a0e12cfd10a7ull, 0xe48321de36314220ull},  // 1877 x 1405
    {0x24ca124fa1391a29ull, 0xba7baf8e19017a00ull, 0x43e170e542f89097ull},  // 1478 x 1088
    {0x03a0c58aed968f7dull, 0xc9ef0d617599d42aull, 0x4176a94d57858fceull},  // 640 x 427
};

// Medians of our all-threads rows, by set: whole run (ms) and peak (MB); the one-thread
// alignment (ms), by set.
std::map<int, double> g_oursMs, g_oursPeakMB, g_alignOneMs;
// Time (ms) and peak (MB) of our process rows, by set.
std::map<int, double> g_processMs, g_processPeakMB;

// What the merge process of a BM_Pipeline_Process row prints of its peak, at its end.
const char* const kPeakTag = "pipeline-process-peak-mb=";

double Ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

void BM_Pipeline(benchmark::State& state)
{
    benchsupport::InitEngineOnce();
    const Set set = (Set)state.range(0);
    const bool all = state.range(1) != 0;
    const int threads = benchsupport::RunThreads(all);
    benchsupport::ThreadScope scope(threads, !all);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.tiff"));

    std::vector<double> load, prepare, align, optimise, post, fusion, write, total, peak, growth;
    bool hashesOk = true;
    for (auto _ : state) {
        // Freed heap pages of earlier runs go back to the system first, so that the peak
        // of this run is not hidden by what the process still holds.
        malloc_trim(0);
        const double rssBefore = benchsupport::StatusMB("VmRSS");
        benchsupport::ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        auto series = mergerun::NewSeries(set, 100.0);
        mergerun::AddSet(set, benchsupport::TestDataDir(), *series);
        const auto writeStart = std::chrono::steady_clock::now();
        const bool written = mergerun::WriteResult(*series, out);
        write.push_back(Ms(writeStart));
        total.push_back(Ms(start));
        const double hwm = benchsupport::VmHWMMB();
        peak.push_back(hwm);
        growth.push_back(hwm - rssBefore);
        // The hashes are no part of the program's work: taken after the clock stopped.
        const mergerun::Result r = mergerun::Measure(*series);
        series.reset();
        if (!written || r.count < 2) {
            state.SkipWithError("the set could not be merged or written");
            return;
        }
        load.push_back(r.times.load);
        prepare.push_back(r.times.prepare);
        align.push_back(r.times.align);
        optimise.push_back(r.times.optimise);
        post.push_back(r.times.postImport);
        fusion.push_back(r.times.fusion);
        const SPinnedHashes& pin = kFullSize[(int)set];
        if (r.fused != pin.fused || r.depth != pin.depth || r.exposures != pin.exposures) {
            hashesOk = false;
            std::printf("%s: %d x %d fused %016" PRIx64 " depth %016" PRIx64
                        " exposures %016" PRIx64 " (pinned %016" PRIx64 " %016" PRIx64
                        " %016" PRIx64 ")\n",
                        mergerun::SetName(set), r.width, r.height, r.fused, r.depth,
                        r.exposures, pin.fused, pin.depth, pin.exposures);
        }
    }
    using benchsupport::Median;
    state.counters["load_ms"] = Median(load);
    state.counters["prepare_ms"] = Median(prepare);
    state.counters["align_ms"] = Median(align);
    state.counters["optimise_ms"] = Median(optimise);
    state.counters["post_import_ms"] = Median(post);
    state.counters["fusion_ms"] = Median(fusion);
    state.counters["write_ms"] = Median(write);
    state.counters["total_ms"] = Median(total);
    state.counters["vmhwm_mb"] = Median(peak);
    state.counters["growth_mb"] = Median(growth);
    state.counters["hash_ok"] = hashesOk ? 1 : 0;
    state.counters["threads"] = threads;
    state.counters["loadavg"] = benchsupport::LoadAverage();
    if (!all) {
        g_alignOneMs[(int)set] = Median(align);
    } else {
        g_oursMs[(int)set] = Median(total);
        g_oursPeakMB[(int)set] = Median(peak);
        const auto one = g_alignOneMs.find((int)set);
        if (mergerun::Aligned(set) && one != g_alignOneMs.end() && Median(align) > 0.0) {
            state.counters["align_speedup"] = one->second / Median(align);
            state.counters["align_scaling"] = one->second / Median(align) / threads;
        }
    }
}

// Our all-threads run of the set alone in a process of its own (nevko_pipeline_run: the
// program's layers without the benchmark's libraries), timed from its start to its end.
void BM_Pipeline_Process(benchmark::State& state)
{
    const int set = (int)state.range(0);
    QTemporaryDir dir;
    const QStringList arguments = {QString::number(set),
                                   dir.filePath(QStringLiteral("out.tiff"))};
    std::vector<double> ms, peak;
    for (auto _ : state) {
        QByteArray output;
        const benchsupport::ToolRun run = benchsupport::RunTool(
            QString::fromUtf8(buildpaths::kPipelineRun), arguments, QStringList(), &output);
        const int at = output.lastIndexOf(kPeakTag);
        if (!run.ok || at < 0) {
            state.SkipWithError("the pipeline process failed");
            return;
        }
        const double reported = output.mid(at + (int)std::strlen(kPeakTag)).split('\n').first().toDouble();
        ms.push_back(run.ms);
        peak.push_back(std::max(run.peakMB, reported));
    }
    using benchsupport::Median;
    g_processMs[set] = Median(ms);
    g_processPeakMB[set] = Median(peak);
    state.counters["process_ms"] = Median(ms);
    state.counters["process_vmhwm_mb"] = Median(peak);
    state.counters["loadavg"] = benchsupport::LoadAverage();
}

QStringList Files(Set set)
{
    QStringList files;
    for (const std::string& f : mergerun::SetFiles(set, benchsupport::TestDataDir()))
        files << QString::fromStdString(f);
    return files;
}

QStringList EnfuseFocusOptions()
{
    return {QStringLiteral("--exposure-weight=0"), QStringLiteral("--saturation-weight=0"),
            QStringLiteral("--contrast-weight=1"), QStringLiteral("--hard-mask")};
}

// Runs the steps (program, arguments) of one peer once per iteration and reports its
// median time and peak against ours. A program is a path or a name looked up on PATH; the
// row is skipped when a program is not found.
void RunPeer(benchmark::State& state, Set set,
             const std::vector<std::pair<QString, QStringList>>& steps)
{
    std::vector<std::pair<QString, QStringList>> resolved;
    for (const auto& [name, arguments] : steps) {
        const QFileInfo path(name);
        const QString program = name.contains(QLatin1Char('/'))
                                    ? (path.isExecutable() ? path.absoluteFilePath() : QString())
                                    : QStandardPaths::findExecutable(name);
        if (program.isEmpty()) {
            state.SkipWithError((name.toStdString() + " not found: reference skipped").c_str());
            return;
        }
        resolved.emplace_back(program, arguments);
    }
    std::vector<double> ms, peak;
    for (auto _ : state) {
        double runMs = 0.0, runPeak = 0.0;
        for (const auto& [program, arguments] : resolved) {
            const benchsupport::ToolRun run = benchsupport::RunTool(program, arguments);
            runMs += run.ms;
            runPeak = std::max(runPeak, run.peakMB);
            if (!run.ok) {
                state.SkipWithError((program.toStdString() + " failed").c_str());
                return;
            }
        }
        ms.push_back(runMs);
        peak.push_back(runPeak);
    }
    using benchsupport::Median;
    state.counters["peer_ms"] = Median(ms);
    state.counters["peer_vmhwm_mb"] = Median(peak);
    state.counters["loadavg"] = benchsupport::LoadAverage();
    const auto ours = g_oursMs.find((int)set);
    if (ours != g_oursMs.end() && Median(ms) > 0.0 && Median(peak) > 0.0) {
        state.counters["time_ratio"] = ours->second / Median(ms);
        state.counters["memory_ratio"] = g_oursPeakMB[(int)set] / Median(peak);
    }
    const auto process = g_processMs.find((int)set);
    if (process != g_processMs.end() && Median(ms) > 0.0 && Median(peak) > 0.0) {
        state.counters["process_time_ratio"] = process->second / Median(ms);
        state.counters["memory_ratio"] = g_processPeakMB[(int)set] / Median(peak);
    }
}

void BM_Pipeline_Enfuse(benchmark::State& state)
{
    const Set set = (Set)state.range(0);
    QTemporaryDir dir;
    QStringList arguments;
    if (set != Set::ExposureRoom)
        arguments = EnfuseFocusOptions();
    arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("out.tif")) << Files(set);
    RunPeer(state, set, {{QStringLiteral("enfuse"), arguments}});
}

void BM_Pipeline_AlignEnfuse(benchmark::State& state)
{
    const Set set = (Set)state.range(0);
    QTemporaryDir dir;
    const int count = (int)Files(set).size();
    QStringList align = {QStringLiteral("-m"), QStringLiteral("-a"),
                         dir.filePath(QStringLiteral("aligned"))};
    align << Files(set);
    QStringList fuse = EnfuseFocusOptions();
    fuse << QStringLiteral("-o") << dir.filePath(QStringLiteral("out.tif"));
    for (int i = 0; i < count; ++i)
        fuse << dir.filePath(QStringLiteral("aligned%1.tif").arg(i, 4, 10, QLatin1Char('0')));
    RunPeer(state, set,
            {{QStringLiteral("align_image_stack"), align}, {QStringLiteral("enfuse"), fuse}});
}

void BM_Pipeline_FocusStack(benchmark::State& state)
{
    const Set set = (Set)state.range(0);
    QTemporaryDir dir;
    QStringList arguments = {QStringLiteral("--output=") +
                             dir.filePath(QStringLiteral("out.tif"))};
    arguments << Files(set);
    const QString shared = QString::fromUtf8(buildpaths::kPeersDir) + QStringLiteral("/focus-stack/focus-stack");
    const QString program =
        QFileInfo(shared).isExecutable() ? shared : QStringLiteral("focus-stack");
    RunPeer(state, set, {{program, arguments}});
}

}  // namespace

// Ours first (one thread before all threads, so that the all-threads row can report the
// alignment's speed-up), the peers after, reported against our all-threads rows.
BENCHMARK(BM_Pipeline)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"set", "all"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline_Process)
    ->DenseRange(0, 3)
    ->ArgName("set")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline_Enfuse)
    ->Arg(0)
    ->Arg(3)
    ->ArgName("set")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline_AlignEnfuse)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("set")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline_FocusStack)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("set")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
