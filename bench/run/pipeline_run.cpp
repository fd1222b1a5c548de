// One whole merge of a shared photo set in a process of its own, started by the pipeline
// benchmark's process rows and by scripts/bench-compare.sh: the engine set up with all
// threads (or one), the set merged as the program merges it (loading, preparation,
// alignment when the set has it, first fusion) and the result saved through the result
// writer. It links only the program's own layers, so that its start costs what the
// program's start costs, not the benchmark's libraries.
//   nevko_pipeline_run <set 0..3> <output.tiff> [one]
// "one": the engine, the task pool and the job scheduler held to one thread.
// Prints, at the end, one "pipeline-stage <name>_ms=<value>" line per stage time the series
// records (the fusion's steps as fusion_<step>_ms when it records them), merge_ms (the
// whole merge), write_ms (the result writer; absent where the model has none), cpu_ms
// (processor time of this process over the merge and the write, every thread),
// children_cpu_ms (that of the helper processes it reaped meanwhile),
// the hashes of the result ("pipeline-hash fused=... depth=... exposures=...", taken after
// the clocks stopped) and its peak resident memory behind "pipeline-process-peak-mb=".
// Returns 0 when the set was merged and written, 1 when not, 2 for a bad call.
#include "bench_support.h"

#include <QString>

#include <sys/resource.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "fixtures/mergerun.h"

namespace {

// Processor milliseconds (user + system) of this process or of its reaped children.
double CpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void PrintStage(const char* name, double ms)
{
    std::printf("pipeline-stage %s_ms=%.3f\n", name, ms);
}

// The fusion's step times, for series that record them (older builds of the series do
// not: this program is also built against them to compare commits).
template <class Times, class = void>
struct HasFusionSteps : std::false_type {};
template <class Times>
struct HasFusionSteps<Times, std::void_t<decltype(std::declval<Times>().fusionSteps)>>
    : std::true_type {};

template <class Times>
void PrintFusionSteps(const Times& times)
{
    if constexpr (HasFusionSteps<Times>::value) {
        const auto& s = times.fusionSteps;
        PrintStage("fusion_setup", s.setup);
        PrintStage("fusion_weights", s.weights);
        PrintStage("fusion_normalise", s.normalise);
        PrintStage("fusion_smooth", s.smooth);
        PrintStage("fusion_fuse", s.fuse);
        PrintStage("fusion_finish", s.finish);
        PrintStage("fusion_depth", s.depth);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int set = argc == 3 || argc == 4 ? std::atoi(argv[1]) : -1;
    const bool one = argc == 4 && std::strcmp(argv[3], "one") == 0;
    if (set < 0 || set > 3 || (argc == 4 && !one)) {
        std::fprintf(stderr, "usage: nevko_pipeline_run <set 0..3> <output.tiff> [one]\n");
        return 2;
    }
    benchsupport::InitEngineOnce();
    benchsupport::JobThreadScope threads(!one);
    const double cpuStart = CpuMs(RUSAGE_SELF), childrenStart = CpuMs(RUSAGE_CHILDREN);
    const auto start = std::chrono::steady_clock::now();
    auto series = mergerun::NewSeries((mergerun::Set)set, 100.0);
    mergerun::AddSet((mergerun::Set)set, benchsupport::TestDataDir(), *series);
    const auto writeStart = std::chrono::steady_clock::now();
#if MERGERUN_HAS_RESULT_WRITER
    const bool written = mergerun::WriteResult(*series, QString::fromLocal8Bit(argv[2]));
#else
    const bool written = series->m_pBuffer != nullptr;
#endif
    const auto end = std::chrono::steady_clock::now();
    const double cpu = CpuMs(RUSAGE_SELF) - cpuStart;
    const double children = CpuMs(RUSAGE_CHILDREN) - childrenStart;
    const double peak = benchsupport::VmHWMMB();

    const mergerun::Result r = mergerun::Measure(*series);
    using Ms = std::chrono::duration<double, std::milli>;
    PrintStage("load", r.times.load);
    PrintStage("prepare", r.times.prepare);
    PrintStage("align", r.times.align);
    PrintStage("optimise", r.times.optimise);
    PrintStage("post_import", r.times.postImport);
    PrintStage("fusion", r.times.fusion);
    PrintFusionSteps(r.times);
    PrintStage("merge", Ms(writeStart - start).count());
    if (MERGERUN_HAS_RESULT_WRITER)
        PrintStage("write", Ms(end - writeStart).count());
    PrintStage("cpu", cpu);
    PrintStage("children_cpu", children);
    std::printf("pipeline-hash fused=%016" PRIx64 " depth=%016" PRIx64 " exposures=%016" PRIx64
                "\n",
                r.fused, r.depth, r.exposures);
    std::printf("pipeline-process-peak-mb=%.3f\n", peak);
    return written && series->GetCount() >= 2 ? 0 : 1;
}
