// The exposure list dock on the GUI thread: building the dock (alone and with all 1000
// rows), and one full refresh of the rows for the ten photographs of the focus-pcb-depthmap
// series (thumbnails and weight maps rendered from the preview pictures). Widget work on the GUI
// thread: no thread-count rows and no speed-up goal. Goals: construction under 1 s,
// refresh under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "tests/shared/exposurefixture.h"
#include "tests/shared/photoload.h"

namespace {

const std::string kSeriesDir = std::string(NEVKO_TESTDATA_DIR) + "/focus-pcb-depthmap/";

// Building the dock (what every start of the program pays: the rows come on first use)
// with range(0) rows made at once: 0, or all 1000 (what a series of 999 or 1000 images pays
// once, the cost of building every row up front).
void BM_ExposureDockConstruction(benchmark::State& state)
{
    const int rows = (int)state.range(0);
    for (auto _ : state) {
        // Construction only: destruction is not part of the goal.
        QElapsedTimer timer;
        timer.start();
        auto* dock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"));
        if (rows > 0)
            benchmark::DoNotOptimize(dock->GetGroupboxPointerByIndex(rows - 1));
        state.SetIterationTime((double)timer.nsecsElapsed() / 1e9);
        delete dock;
    }
    state.SetLabel("goal: under 1 s");
}
BENCHMARK(BM_ExposureDockConstruction)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The ten photographs at the engine's preview size, as the series holds them after loading
// (the rows draw from the preview pictures).
std::unique_ptr<CExposureSeries> LoadSeries()
{
    auto series = std::make_unique<CExposureSeries>(true);
    const QStringList files = QDir(QString::fromStdString(kSeriesDir))
                                  .entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        std::vector<unsigned short> picture;
        int w = 0, h = 0;
        const auto previewSize = [](int fw, int fh, int* sw, int* sh) {
            float pw = 0.f, ph = 0.f;
            RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)fw, (float)fh, RZ_UI_GetPreviewSize());
            *sw = (int)pw;
            *sh = (int)ph;
            return true;
        };
        if (!photoload::LoadJpegRGB16(kSeriesDir + name.toStdString(), &picture, &w, &h, previewSize))
            return nullptr;
        CExposure* e = exposurefixture::MakeExposure(picture, w, h, name);
        if (!e)
            return nullptr;
        e->m_bMaster = series->GetCount() == (int)files.size() / 2;
        series->AddExposure(e);
    }
    return series->GetCount() == 10 ? std::move(series) : nullptr;
}

void BM_ExposureDockRefresh(benchmark::State& state)
{
    std::unique_ptr<CExposureSeries> series = LoadSeries();
    if (!series) {
        state.SkipWithError("the ten focus-pcb-depthmap photographs are not available");
        return;
    }
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    dock.show();
    QApplication::processEvents();
    for (auto _ : state) {
        dock.UpdateDisplay(series.get(), false);
        QApplication::processEvents();
    }
    if (dock.ShownRowCount() != 11)
        state.SkipWithError("the dock did not show ten rows and the add row");
    state.SetLabel("goal: under 50 ms a refresh (layout and repaint included)");
}
BENCHMARK(BM_ExposureDockRefresh)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
