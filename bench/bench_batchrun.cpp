// The batch run over the shared focus series, against the same series fused and finished
// directly and against enfuse. Series: focus-pcb-depthmap (ten 2048 x 1536 shots) and
// focus-ring (six 1521 x 1141 shots), both with alignment, the default operator, a
// one-step re-exposure preset and 16-bit TIFF output.
//   BM_BatchRun/<all>: one CBatchRun over both series, on its own thread, from the start to
//       its end (loading, alignment, full-size fusion, preset, writing). all 0: the engine
//       and the task pool held to one thread; 1: all threads. Counters (medians): wall_ms,
//       vmhwm_mb (peak resident memory of the process during one run, VmHWM reset before
//       it), threads; with all threads scaling (one-thread time / this time / threads;
//       goal >= 0.7) and direct_ratio (this time / the direct row's with all threads).
//   BM_BatchRun_Direct/<all>: the same two series fused, finished and saved one after the
//       other on the calling thread, as the main window does; wall_ms, vmhwm_mb.
//   BM_BatchRun_Enfuse: enfuse on each series' original files (focus options, fusion only,
//       no alignment), both series per iteration; peer_ms, peer_vmhwm_mb and time_ratio
//       (our all-threads run / enfuse; goal <= 1.0). Skipped with a message without enfuse.
// Counter loadavg: the one-minute load average.
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <map>
#include <memory>

#include "fixtures/mergerun.h"
#include "model/batchrun.h"
#include "model/postprocessing.h"

namespace {

using mergerun::Set;

const Set kSets[] = {Set::FocusPcbAligned, Set::FocusRingAligned};

// Median wall times of our rows: key 0/1 run with one/all threads, 2/3 direct.
std::map<int, double> g_ms;

QStringList Files(Set set)
{
    QStringList files;
    for (const std::string& f : mergerun::SetFiles(set, benchsupport::TestDataDir()))
        files << QString::fromStdString(f);
    return files;
}

// The preset of every row: one re-exposure from 0.5 to 0.62 (no random effect).
std::shared_ptr<CPostProcessing> Preset()
{
    auto preset = std::make_shared<CPostProcessing>();
    SOperator e;
    e.sKernelName = QStringLiteral("RZ_calcPixelReExposePicture");
    e.uiHash = OperatorEffectId(e.sKernelName);
    SParameter from, to, geometry;
    from.pfValues[0] = 0.5f;
    to.pfValues[0] = 0.62f;
    geometry.eType = eGEO;
    e.parameters = {from, to, geometry};
    preset->Chain() = {e};
    preset->SetChanged(true);
    return preset;
}

double Ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// Times `work` per iteration with the peak memory of each, into the row's counters.
template <typename Work>
void Measure(benchmark::State& state, int key, Work work)
{
    std::vector<double> ms, peak;
    for (auto _ : state) {
        malloc_trim(0);
        benchsupport::ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        if (!work()) {
            state.SkipWithError("a series could not be fused or written");
            return;
        }
        ms.push_back(Ms(start));
        peak.push_back(benchsupport::VmHWMMB());
    }
    using benchsupport::Median;
    g_ms[key] = Median(ms);
    state.counters["wall_ms"] = Median(ms);
    state.counters["vmhwm_mb"] = Median(peak);
    state.counters["loadavg"] = benchsupport::LoadAverage();
}

void BM_BatchRun(benchmark::State& state)
{
    benchsupport::StartApplicationAndEngine();
    const bool all = state.range(0) != 0;
    const int threads = benchsupport::RunThreads(all);
    benchsupport::ThreadScope scope(threads, !all);
    mergerun::SettingsScope settings;
    QTemporaryDir dir;
    Measure(state, all ? 1 : 0, [&] {
        SBatchRunSnapshot snapshot;
        snapshot.targetFolder = dir.path();
        snapshot.extension = QStringLiteral(".tiff");
        snapshot.loadOptions.alignmentGroup = true;
        snapshot.preset = Preset();
        int saved = 0;
        for (Set set : kSets)
            snapshot.series.push_back({Files(set), QString::fromUtf8(mergerun::SetName(set))});
        CBatchRun run(snapshot);
        QObject::connect(&run, &CBatchRun::seriesSaved, &run, [&saved] { ++saved; },
                         Qt::DirectConnection);
        run.Start();
        run.Wait();
        return saved == 2;
    });
    state.counters["threads"] = threads;
    if (all && g_ms.count(0) && g_ms[1] > 0.0)
        state.counters["scaling"] = g_ms[0] / g_ms[1] / threads;
}

void BM_BatchRun_Direct(benchmark::State& state)
{
    benchsupport::StartApplicationAndEngine();
    const bool all = state.range(0) != 0;
    const int threads = benchsupport::RunThreads(all);
    benchsupport::ThreadScope scope(threads, !all);
    QTemporaryDir dir;
    Measure(state, all ? 3 : 2, [&] {
        for (Set set : kSets) {
            std::unique_ptr<CExposureSeries> series = mergerun::NewSeries(set, 100.0);
            mergerun::AddSet(set, benchsupport::TestDataDir(), *series);
            const int w = (int)series->m_uiWidth, h = (int)series->m_uiHeight;
            CPostProcessing preset(*Preset());
            preset.SetAccordingExposureSeries(series.get());
            if (!series->m_pBuffer ||
                !CPostProcessing::InitBuffer(series->m_pBuffer, QSize(w, h), QSize(w, h), false))
                return false;
            preset.Process((unsigned)w, (unsigned)h, false);
            SImageWriteSettings writer;
            writer.pSeries = series.get();
            const QString path = dir.filePath(QString::fromUtf8(mergerun::SetName(set)) + ".tiff");
            if (!SaveImageFile(path, CPostProcessing::GetBuffer(), 100, false, w, h,
                               series->m_pMaster->m_strFilePath, nullptr, writer))
                return false;
        }
        return true;
    });
    state.counters["threads"] = threads;
    if (all && g_ms.count(1) && g_ms[3] > 0.0)
        state.counters["direct_ratio"] = g_ms[1] / g_ms[3];
}

void BM_BatchRun_Enfuse(benchmark::State& state)
{
    const QString enfuse = QStandardPaths::findExecutable(QStringLiteral("enfuse"));
    if (enfuse.isEmpty()) {
        state.SkipWithError("enfuse not found: reference skipped");
        return;
    }
    QTemporaryDir dir;
    std::vector<double> ms, peak;
    for (auto _ : state) {
        double runMs = 0.0, runPeak = 0.0;
        for (Set set : kSets) {
            QStringList arguments = {"--exposure-weight=0", "--saturation-weight=0",
                                     "--contrast-weight=1", "--hard-mask", "--depth=16", "-o",
                                     dir.filePath(QStringLiteral("out.tif"))};
            arguments << Files(set);
            const benchsupport::ToolRun run = benchsupport::RunTool(enfuse, arguments);
            if (!run.ok) {
                state.SkipWithError("enfuse failed");
                return;
            }
            runMs += run.ms;
            runPeak = std::max(runPeak, run.peakMB);
        }
        ms.push_back(runMs);
        peak.push_back(runPeak);
    }
    using benchsupport::Median;
    state.counters["peer_ms"] = Median(ms);
    state.counters["peer_vmhwm_mb"] = Median(peak);
    state.counters["loadavg"] = benchsupport::LoadAverage();
    if (g_ms.count(1) && Median(ms) > 0.0)
        state.counters["time_ratio"] = g_ms[1] / Median(ms);
}

}  // namespace

// One thread before all threads (the all-threads row reports the scaling), the direct rows
// after the run's (the direct row reports the ratio), the peer last.
BENCHMARK(BM_BatchRun)
    ->DenseRange(0, 1)
    ->ArgName("all")
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRun_Direct)
    ->DenseRange(0, 1)
    ->ArgName("all")
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRun_Enfuse)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
