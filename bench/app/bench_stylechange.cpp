// Interface style change of the main window on the GUI thread: one change of the style
// entry, with every style sheet applied again and the resulting polish, layout and paint
// events handled, on a shown main window of 1920 x 1200 (offscreen unless a display is
// chosen). Single-threaded by nature: no thread-count rows. Goal: under 300 ms a change.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "gui/kit/hdrcollapsible.h"

namespace {

// The main window in a fresh user folder and an empty program settings folder.
struct SWindowFixture {
    QTemporaryDir user;
    QTemporaryDir settings;
    std::unique_ptr<HDRMainWindow> window;

    SWindowFixture()
    {
        HDRCollapsible::SetUserFolder(user.path() + QLatin1Char('/'));
        qputenv("NEVKO_SETTINGS_DIR", settings.path().toLocal8Bit());
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Bench OS"));
        window->resize(1920, 1200);
        window->show();
        QApplication::processEvents();
    }
};

void BM_StyleChange(benchmark::State& state)
{
    SWindowFixture fixture;
    HDRMainWindow* w = fixture.window.get();
    // Alternate the dark default and the light preset: every trigger is a real change.
    QAction* const entries[2] = {w->styleSheet4Act, w->styleSheet3Act};
    int next = 0;
    const int refreshesBefore = w->m_iStyleRefreshes;
    for (auto _ : state) {
        entries[next]->trigger();
        QApplication::processEvents();
        next ^= 1;
    }
    if (w->m_iStyleRefreshes - refreshesBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a style change did not apply the sheets again");
    state.SetLabel("goal: under 300 ms a change");
}
BENCHMARK(BM_StyleChange)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userFolder;
    qputenv("NEVKO_USER_DIR", userFolder.path().toLocal8Bit());
    HDRCollapsible::SetUserFolder(userFolder.path());
    HDRApplication app(argc, argv, QStringLiteral("NEVKO_BENCH"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
