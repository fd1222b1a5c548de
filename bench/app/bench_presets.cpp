// The presets dock on the GUI thread: building the dock over 500 user presets (reading
// every file, one tile each; no system presets), and one tick of the preview job under the
// user filter (two tile previews of the first focus-pcb-depthmap photograph at the
// engine's preview size, each chain fitted into the 230 x 160 label and run there) with
// one thread and with all threads.
// Goals: construction under 1 s; a tick under 100 ms; a speed-up of at least 0.7 times the
// core count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/kit/hdrexposurelabel.h"
#include "model/postprocessing.h"
#include "platform/platform.h"
#include "tests/shared/photoload.h"

namespace {

// A chain of the shipped kind: colour balance and a soft aura.
void WriteChain(const QString& path, uint32_t stamp, const QString& name)
{
    CPostProcessing preset;
    preset.SetTimeStamp(stamp);
    preset.SetDisplayName(name);
    preset.SetCategory(QStringLiteral("user"));
    const struct {
        const char* kernel;
        std::vector<float> sliders;
    } steps[] = {{"RZ_calcPixelColorBalance", {0.6f, 0.5f, 0.38f}}, {"RZ_calcPixelGaussAura", {0.3f, 0.4f, 0.0f}}};
    for (const auto& step : steps) {
        SOperator entry;
        entry.sKernelName = QString::fromLatin1(step.kernel);
        for (float value : step.sliders) {
            SParameter slider;
            slider.eType = eSLIDER;
            slider.pfValues[0] = value;
            entry.parameters.append(slider);
        }
        SParameter blend, geometry;
        blend.eType = eCOMBO;
        blend.pfValues[1] = 100.0f;
        geometry.eType = eGEO;
        entry.parameters.append(blend);
        entry.parameters.append(geometry);
        preset.Chain().append(entry);
    }
    preset.ToSettings(path, false);
}

// The user presets alone: an empty program settings folder while it lives.
struct SNoSystemPresets {
    QTemporaryDir folder;
    QByteArray saved = qgetenv("NEVKO_SETTINGS_DIR");
    SNoSystemPresets() { qputenv("NEVKO_SETTINGS_DIR", folder.path().toLocal8Bit()); }
    ~SNoSystemPresets()
    {
        if (saved.isEmpty())
            qunsetenv("NEVKO_SETTINGS_DIR");
        else
            qputenv("NEVKO_SETTINGS_DIR", saved);
    }
};

void BM_PresetsDockConstruction(benchmark::State& state)
{
    SNoSystemPresets noSystem;
    QTemporaryDir folder;
    const QString user = folder.path() + QLatin1Char('/');
    for (int i = 0; i < 500; ++i)
        WriteChain(user + QStringLiteral("nevkopp_vu_%1.ini").arg(i, 6, 10, QLatin1Char('0')), 1000 + i,
                   QStringLiteral("Preset %1").arg(i));
    IPresetsDockHost host;
    int tiles = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto* dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), &host,
                                              nullptr, user);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        tiles = dock->PresetCount();
        delete dock;
    }
    if (tiles != 500)
        state.SkipWithError("the dock did not make 500 tiles");
    state.SetLabel("goal: under 1 s");
}
BENCHMARK(BM_PresetsDockConstruction)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Runs a tile's chain on the photograph fitted into the label, as the main window does,
// and adds up the time of its three stages: fitting the picture into the label, the
// chain, the label's pixmap.
struct SPhotoHost : IPresetsDockHost {
    std::vector<unsigned short> picture;
    int width = 0, height = 0;
    int fullWidth = 0, fullHeight = 0;
    qint64 fitNs = 0, chainNs = 0, showNs = 0;
    bool RenderTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile) override
    {
        QElapsedTimer timer;
        timer.start();
        if (!CPostProcessing::InitBuffer(picture.data(), QSize(width, height), tile->PictureLabel()->size(), true))
            return false;
        fitNs += timer.nsecsElapsed();
        timer.restart();
        chain->Process(unsigned(fullWidth), unsigned(fullHeight), true);
        chainNs += timer.nsecsElapsed();
        timer.restart();
        tile->UpdateLabelPixmap();
        showNs += timer.nsecsElapsed();
        return true;
    }
};

// range(0): 1 one thread, 0 all threads.
void BM_PresetsPreviewTick(benchmark::State& state)
{
    static SPhotoHost host;
    if (host.picture.empty()) {
        const std::string path = std::string(NEVKO_TESTDATA_DIR) + "/focus-pcb-depthmap/pcb_000.JPG";
        const auto previewSize = [](int fw, int fh, int* sw, int* sh) {
            host.fullWidth = fw;
            host.fullHeight = fh;
            float pw = 0.f, ph = 0.f;
            RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)fw, (float)fh, RZ_UI_GetPreviewSize());
            *sw = (int)pw;
            *sh = (int)ph;
            return true;
        };
        if (!photoload::LoadJpegRGB16(path, &host.picture, &host.width, &host.height, previewSize)) {
            state.SkipWithError("focus-pcb-depthmap/pcb_000.JPG cannot be read");
            return;
        }
    }
    const bool one = state.range(0) == 1;
    const int saved = RZ_UI_GetIdealThreadCount();
    const int pool = QThreadPool::globalInstance()->maxThreadCount();
    RZ_UI_SetIdealThreadCount(one ? 1 : nevko::platform::usableProcessorCount());
    if (one)
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);

    SNoSystemPresets noSystem;
    QTemporaryDir folder;
    const QString user = folder.path() + QLatin1Char('/');
    for (int i = 0; i < 2; ++i)
        WriteChain(user + QStringLiteral("nevkopp_vu_%1.ini").arg(i, 6, 10, QLatin1Char('0')), 1000 + i,
                   QStringLiteral("Preset %1").arg(i));
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), &host, nullptr, user);
    dock.show();
    QApplication::processEvents();
    // Under the user filter a tick computes two previews: the next of the category on
    // screen, then the next in tile order.
    dock.SelectFilterButton(1);
    int computed = 0;
    host.fitNs = host.chainNs = host.showNs = 0;
    for (auto _ : state) {
        for (int i = 0; i < dock.PresetCount(); ++i)
            dock.GetPresetGroupBox(i)->m_bPreviewDone = false;
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(&dock, "createOnePreview");
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        computed = 0;
        for (int i = 0; i < dock.PresetCount(); ++i)
            computed += dock.GetPresetGroupBox(i)->m_bPreviewDone ? 1 : 0;
    }
    if (computed != 2)
        state.SkipWithError("a tick did not compute two previews");
    state.counters["cores"] = QThread::idealThreadCount();
    // Where a tick's time goes, in milliseconds per tick.
    const double ticks = std::max<double>(1.0, double(state.iterations()));
    state.counters["fit_ms"] = double(host.fitNs) / 1e6 / ticks;
    state.counters["chain_ms"] = double(host.chainNs) / 1e6 / ticks;
    state.counters["show_ms"] = double(host.showNs) / 1e6 / ticks;
    state.SetLabel(one ? "goal: under 100 ms" : "goal: under 100 ms, speed-up >= 0.7 x cores");
    RZ_UI_SetShowExecuteKernelOutput(output);
    RZ_UI_SetIdealThreadCount(saved);
    QThreadPool::globalInstance()->setMaxThreadCount(pool);
    CPostProcessing::DeleteBuffer();
}
BENCHMARK(BM_PresetsPreviewTick)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

}  // namespace
