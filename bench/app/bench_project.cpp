// Saving and opening a project of the ten photographs of focus-pcb-depthmap (2048 x 1536,
// about 3 megapixels each) through the main window, as the user does it:
// - BM_ProjectSave: the project file, the ten packed colour files and manual maps written on
//   the job threads, the new files swapped into place;
// - BM_ProjectOpen: the checks, the buffer files read and unpacked on the job threads into a
//   new series, and the fusion at full size that opening runs.
// Each with one thread (job threads, engine and task pool held to one) and with all threads.
// Counters: size of the project on disk, peak resident memory of the run (VmHWM reset
// before it), threads, the machine's load. Goal: all threads >= 0.7 x cores times faster
// than one; where the figure stays far below, the disk (or the packing's single stream per
// file) bounds it and the label says so.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <string>

#include "app/hdrmainwindow.h"
#include "bench/app/benchwindow.h"
#include "bench/bench_support.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"

namespace {

// The window with the series (loaded by each benchmark, so that the window goes while the
// application object still lives) and a folder for the project.
struct SProjectFixture : benchwindow::SBenchWindow {
    QTemporaryDir projects;

    SProjectFixture() : SBenchWindow(true) {}
    QString Project() const { return projects.filePath(QStringLiteral("pcb.nevkoProject")); }
};

double MBOnDisk(const QString& project)
{
    qint64 bytes = QFileInfo(project).size();
    QDirIterator it(HDRMainWindow::ProjectDataFolder(project), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return (double)bytes / (1024.0 * 1024.0);
}

void SetCounters(benchmark::State& state, double peakMB, const QString& project)
{
    state.counters["disk_MB"] = MBOnDisk(project);
    state.counters["peak_MB"] = peakMB;
    state.counters["threads"] = benchsupport::RunThreads(state.range(0) != 0);
    state.counters["nproc"] = QThread::idealThreadCount();
    state.counters["load"] = benchsupport::LoadAverage();
}

void BM_ProjectSave(benchmark::State& state)
{
    SProjectFixture f;
    if (!f.HasSeries()) {
        state.SkipWithError("the focus-pcb-depthmap photographs did not open");
        return;
    }
    benchsupport::JobThreadScope threads(state.range(0) != 0);
    double peak = 0.0;
    for (auto _ : state) {
        benchsupport::ResetPeak();
        f.window->m_sCurrentProjectPath = f.Project();
        if (!f.window->saveProjectFile()) {
            state.SkipWithError("the project could not be written");
            return;
        }
        peak = std::max(peak, benchsupport::VmHWMMB());
    }
    SetCounters(state, peak, f.Project());
    state.SetLabel("goal: all threads >= 0.7 x cores faster than one (packing and disk)");
}
BENCHMARK(BM_ProjectSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ProjectOpen(benchmark::State& state)
{
    SProjectFixture f;
    f.window->m_sCurrentProjectPath = f.Project();
    if (!f.HasSeries() || !f.window->saveProjectFile()) {
        state.SkipWithError("the focus-pcb-depthmap photographs did not open");
        return;
    }
    benchsupport::JobThreadScope threads(state.range(0) != 0);
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        f.window->saveProjectAct->setEnabled(false);
        f.window->newProject();
        state.ResumeTiming();
        benchsupport::ResetPeak();
        if (!f.window->openProject(f.Project()) || !f.HasSeries()) {
            state.SkipWithError("the project did not open");
            return;
        }
        peak = std::max(peak, benchsupport::VmHWMMB());
    }
    SetCounters(state, peak, f.Project());
    state.SetLabel("goal: all threads >= 0.7 x cores faster than one (reading, unpacking, fusion)");
}
BENCHMARK(BM_ProjectOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
