// The RAW adjustment window on the room bracket (exposure-room/, seven shots scaled to
// 1600 x 1200, the full and the preview picture alike), offscreen, 1 thread against all:
//   BM_RawWindow_Preview: the temperature slider released at a new place until the
//                         developed 1600 x 1200 preview is on screen (calculated on the
//                         preview thread, converted, shown and painted).
//   BM_RawWindow_Strip:   the full strip: all seven thumbnails developed one after another
//                         on the preview thread, from the update that asks for them to the
//                         last one shown.
// The window is sized for a 2560 x 1600 screen so that the whole strip is in view (hidden
// thumbnails wait until scrolled to). Counters: speedup (one-thread median / all threads;
// goal >= 0.7 x cores), cores, load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmodulecustom.h"
#include "gui/raw/rawmoduleexposures.h"
#include "gui/raw/rawmoduleimage.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "tests/shared/photoload.h"

namespace {

constexpr int kShots = 7;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

struct SRoom {
    bool ok = false;
    std::vector<std::vector<unsigned short>> pictures;
};

const SRoom& Room()
{
    static const SRoom room = [] {
        SRoom r;
        const auto size = [](int, int, int* w, int* h) {
            *w = kWidth;
            *h = kHeight;
            return true;
        };
        for (int i = 0; i < kShots; ++i) {
            std::vector<unsigned short> picture;
            int w = 0, h = 0;
            const std::string path =
                std::string(NEVKO_TESTDATA_DIR) + "/exposure-room/stack_room_exp_" + std::to_string(i) + ".jpg";
            if (!photoload::LoadJpegRGB16(path, &picture, &w, &h, size) || w != kWidth || h != kHeight)
                return r;
            r.pictures.push_back(std::move(picture));
        }
        r.ok = true;
        return r;
    }();
    return room;
}

// The bracket as the current series (the middle shot the master) in a fresh home folder
// (the window's profiles), with the window opened on it without its modal loop.
struct SOpenWindow {
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME");
    CExposureSeries series{false};
    CExposureSeries* previous = g_pExposureSeries;
    std::unique_ptr<CRawModule> window;

    SOpenWindow()
    {
        qputenv("HOME", home.path().toUtf8());
        for (int i = 0; i < kShots; ++i) {
            auto* e = new CExposure();
            e->m_uiWidth = e->m_uiPreviewWidth = kWidth;
            e->m_uiHeight = e->m_uiPreviewHeight = kHeight;
            if (!e->CreateBuffer()) {
                delete e;
                continue;
            }
            const std::vector<unsigned short>& p = Room().pictures[(size_t)i];
            std::copy(p.begin(), p.end(), e->m_pBuffer);
            std::copy(p.begin(), p.end(), e->m_pPreviewBuffer);
            e->m_bMaster = i == kShots / 2;
            e->m_strFileName = QStringLiteral("stack_room_exp_%1.jpg").arg(i);
            series.m_vecExposures.push_back(e);
        }
        series.m_uiWidth = series.m_uiPreviewWidth = kWidth;
        series.m_uiHeight = series.m_uiPreviewHeight = kHeight;
        g_pExposureSeries = &series;
        rawmodule::SetScreenSizeSource([] { return QSize(2560, 1600); });
        window = std::make_unique<CRawModule>();
        rawmodule::SetScreenSizeSource(nullptr);
        window->InitParts();
        window->show();
        Settle();
    }
    ~SOpenWindow()
    {
        window.reset();
        g_pExposureSeries = previous;
        qputenv("HOME", oldHome);
    }

    // Until no calculation runs or waits.
    void Settle()
    {
        for (;;) {
            CRawModuleLabel::WaitForCalcThread();
            QCoreApplication::processEvents();
            if (!CRawModuleLabel::g_pCalcThread && !window->Image()->NeedsCalc() &&
                window->ExposureSeries()->GetNumNeedsCalc() == 0)
                return;
        }
    }
    bool WholeStripInView() const
    {
        const CRawModuleExposureSeries* strip = window->ExposureSeries();
        if (strip->GetNumExposures() != kShots)
            return false;
        for (int i = 0; i < kShots; ++i)
            if (strip->Entry(i)->Label()->visibleRegion().isEmpty())
                return false;
        return true;
    }
};

std::map<std::string, std::vector<double>>& Times()
{
    static std::map<std::string, std::vector<double>> times;
    return times;
}

void Report(benchmark::State& state, const std::string& row, const std::vector<double>& ms)
{
    const bool one = state.range(0) == 1;
    Times()[row + (one ? "/1" : "/all")].push_back(benchsupport::Median(ms));
    if (!one) {
        const auto& single = Times()[row + "/1"];
        if (!single.empty())
            state.counters["speedup"] = benchsupport::Median(single) / benchsupport::Median(ms);
    }
    state.counters["cores"] = QThread::idealThreadCount();
    state.counters["load"] = benchsupport::LoadAverage();
    state.SetLabel(one ? "1 thread" : "all threads, goal: speed-up >= 0.7 x cores");
}

void BM_RawWindow_Preview(benchmark::State& state)
{
    if (!Room().ok) {
        state.SkipWithError("the exposure-room photographs cannot be read");
        return;
    }
    benchsupport::ThreadScope threads(benchsupport::RunThreads(state.range(0) != 1), state.range(0) == 1);
    SOpenWindow open;
    CRawModuleSlider* temperature = nullptr;
    for (CRawModuleSlider* s : open.window->Controls()->Sliders())
        if (s->GetDesc().eItem == CRawModuleGroupData::eITEM_WHITEBALANCE_TEMPERATURE)
            temperature = s;
    if (!temperature) {
        state.SkipWithError("no temperature slider");
        return;
    }
    std::vector<double> ms;
    int step = 0;
    for (auto _ : state) {
        temperature->SetValueFloat(step++ % 2 ? 0.42f : 0.58f, true);
        QElapsedTimer clock;
        clock.start();
        emit temperature->SigControlFinished();  // the release
        CRawModuleLabel::WaitForCalcThread();    // the preview goes first
        open.window->Image()->repaint();
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        open.Settle();  // the thumbnails, not timed
    }
    if (open.window->Image()->ShownPicture() != 2)
        state.SkipWithError("the developed preview was not shown");
    Report(state, "preview", ms);
}
BENCHMARK(BM_RawWindow_Preview)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

void BM_RawWindow_Strip(benchmark::State& state)
{
    if (!Room().ok) {
        state.SkipWithError("the exposure-room photographs cannot be read");
        return;
    }
    benchsupport::ThreadScope threads(benchsupport::RunThreads(state.range(0) != 1), state.range(0) == 1);
    SOpenWindow open;
    if (!open.WholeStripInView()) {
        state.SkipWithError("the strip does not show all seven thumbnails");
        return;
    }
    std::vector<double> ms;
    int step = 0;
    for (auto _ : state) {
        open.window->Data().SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, step++ % 2 ? 0.42f : 0.58f);
        QElapsedTimer clock;
        clock.start();
        open.window->Update(2);
        open.Settle();
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
    }
    Report(state, "strip", ms);
}
BENCHMARK(BM_RawWindow_Strip)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

}  // namespace
