// One whole merge of a shared photo set in a process of its own, started by the pipeline
// benchmark's process rows: the engine set up with all threads, the set merged as the
// program merges it (loading, preparation, alignment when the set has it, first fusion)
// and the result saved through the result writer. It links only the program's own layers,
// so that its start costs what the program's start costs, not the benchmark's libraries.
//   nevko_pipeline_run <set 0..3> <output.tiff>
// Prints the process's peak resident memory behind "pipeline-process-peak-mb=" at the end
// and returns 0 when the set was merged and written, 1 when not, 2 for a bad call.
#include "bench_support.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

#include "fixtures/mergerun.h"

int main(int argc, char** argv)
{
    const int set = argc == 3 ? std::atoi(argv[1]) : -1;
    if (set < 0 || set > 3) {
        std::fprintf(stderr, "usage: nevko_pipeline_run <set 0..3> <output.tiff>\n");
        return 2;
    }
    benchsupport::InitEngineOnce();
    auto series = mergerun::NewSeries((mergerun::Set)set, 100.0);
    mergerun::AddSet((mergerun::Set)set, benchsupport::TestDataDir(), *series);
    const bool written = mergerun::WriteResult(*series, QString::fromLocal8Bit(argv[2]));
    std::printf("pipeline-process-peak-mb=%.3f\n", benchsupport::VmHWMMB());
    return written && series->GetCount() >= 2 ? 0 : 1;
}
