// The benchmark window with a stepped clock and a recording launcher: the kernel and rows
// of each phase, the phase bounds, the view's glide and jump, the engine settings during
// and after a step, the gauge's needle, the result text (golden fixture, star pictures in
// the browser, running phase, end events once, cancel) and a restart on reopening.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "gui/windows/hdrbenchmarkwindow.h"
#include "model/postprocessing.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

struct SBenchLaunch {
    std::string name;
    RZ_Params params;
    float quality, sampleRate, exponent;
    int adaptive, kernelOutput;
};

// Records each launch with the engine settings it ran under and moves the test clock on by
// the frame time, as a kernel's work would.
class BenchRecordingLauncher : public IPostProcessingLauncher
{
public:
    double* clock = nullptr;
    double frameMs = 10.0;
    int answer = 0;
    std::vector<SBenchLaunch> launches;

    int Launch(const char* name, unsigned, unsigned, unsigned short*, unsigned short*, RZ_Params* params, int,
               float, float, bool, bool) override
    {
        SBenchLaunch l;
        l.name = name;
        std::memcpy(&l.params, params, sizeof(RZ_Params));
        l.quality = RZ_UI_GetCalculationQuality();
        l.sampleRate = RZ_UI_GetKernelSampleRate();
        l.exponent = RZ_UI_GetKernelExponent();
        l.adaptive = RZ_UI_GetAdaptiveLumPerPixelMode();
        l.kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
        launches.push_back(l);
        // The launcher fills its own fields of the record; the next kernel must see them.
        params->width = 512;
        *clock += frameMs;
        return answer;
    }
};

float BenchSin(float k, double t)
{
    return std::sin(static_cast<float>(double(k) * t));
}

}  // namespace

class HDRBenchmarkWindowTest : public QObject
{
    Q_OBJECT

    double m_dNow = 1.0e6;
    BenchRecordingLauncher m_Launcher;
    QStringList m_Events;

    // A window on the test clock and launcher, shown, with its timer stopped so that the
    // test takes every step itself.
    std::unique_ptr<HDRBenchmarkWindow> ShownWindow()
    {
        auto window = std::make_unique<HDRBenchmarkWindow>();
        window->m_Clock = [this] { return m_dNow; };
        window->m_pLauncher = &m_Launcher;
        window->m_OnlineEvent = [this](const QString& event) { m_Events << event; };
        window->m_strOperatingSystem = QStringLiteral("Debian GNU/Linux 12 (bookworm) (x64 Client)");
        window->m_DateTime = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 45, 7)); };
        window->show();
        window->m_pTimer->stop();
        return window;
    }

    // One step at t ms after the start of the run.
    void StepAt(HDRBenchmarkWindow& window, double t)
    {
        m_dNow = window.m_dStartTime + t;
        window.calcView();
    }

    float Frames(const HDRBenchmarkWindow& window) const
    {
        float frames = 0.0f;
        for (const SBenchmarkPhase& phase : window.m_aPhases)
            frames += phase.fFrames;
        return frames;
    }

private slots:
    void init()
    {
        m_dNow = 1.0e6;
        m_Launcher = BenchRecordingLauncher();
        m_Launcher.clock = &m_dNow;
        m_Events.clear();
    }

    // The first frame is shown before the first paint; the first text already holds
    // phase 1 with one frame.
    void showRunsTheFirstStep()
    {
        auto window = ShownWindow();
        QVERIFY(!window->m_pBenchmarkLabel->pixmap().isNull());
        QCOMPARE(window->m_imgBenchmark.size(), QSize(2560, 512));
        QCOMPARE(window->m_pBenchmarkLabel->m_imgGauge.size(), QSize(63, 63));
        // The first step lands on t = 0, a bound: nothing runs.
        QVERIFY(m_Launcher.launches.empty());
        StepAt(*window, 3.0);
        QCOMPARE(window->m_aPhases[0].fFrames, 1.0f);
        QVERIFY(window->m_strText.contains(QStringLiteral("Zeichnung")));
        QVERIFY(window->m_strText.contains(QStringLiteral(" 67.10 ")));
    }

    void phaseKernels_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QStringList>("kernels");
        QTest::addColumn<int>("phase");
        const QStringList none;
        QTest::newRow("phase 1") << 1234.5 << QStringList{"RZ_calcPixelColorPencilPaint"} << 0;
        QTest::newRow("5000") << 5000.0 << none << -1;
        QTest::newRow("phase 2") << 7000.25 << QStringList{"RZ_calcPixelRotate"} << 1;
        QTest::newRow("10000") << 10000.0 << none << -1;
        QTest::newRow("phase 3") << 12000.0 << QStringList{"RZ_calcPixelLocalContrast"} << 2;
        QTest::newRow("15000") << 15000.0 << none << -1;
        QTest::newRow("phase 4") << 16000.0 << QStringList{"RZ_calcPixelHueShift"} << 3;
        QTest::newRow("20000") << 20000.0 << none << -1;
        QTest::newRow("phase 5") << 24999.0 << QStringList{"RZ_calcPixelLightTuner"} << 4;
        QTest::newRow("25000") << 25000.0 << none << -1;
        QTest::newRow("after") << 31000.0 << QStringList{"RZ_calcPixelRotate", "RZ_calcPixelWarp"} << -1;
    }

    // Each range runs its kernel(s) and counts in its phase; a bound runs and counts nothing.
    void phaseKernels()
    {
        QFETCH(double, t);
        QFETCH(QStringList, kernels);
        QFETCH(int, phase);
        auto window = ShownWindow();
        StepAt(*window, t);
        QStringList names;
        for (const SBenchLaunch& l : m_Launcher.launches)
            names << QString::fromStdString(l.name);
        QCOMPARE(names, kernels);
        QCOMPARE(Frames(*window), phase >= 0 ? 1.0f : 0.0f);
        if (phase >= 0) {
            QCOMPARE(window->m_aPhases[phase].fFrames, 1.0f);
            QCOMPARE(window->m_aPhases[phase].fMilliseconds, 10.0f);
        }
        for (const SBenchLaunch& l : m_Launcher.launches) {
            QCOMPARE(l.params.lummin, 0.1f);
            QCOMPARE(l.params.lummax, 0.9f);
            QCOMPARE(l.params.previewscalingfactor, 1.0f);
            QCOMPARE(l.params.kernel_exponent, 3.5f);
        }
    }

    // The rows of phase 1 follow the clock in single precision; after the run the warp
    // gets the rotation's record as the launcher left it.
    void phaseRows()
    {
        auto window = ShownWindow();
        const double t = 1234.5;
        StepAt(*window, t);
        QCOMPARE(m_Launcher.launches.size(), size_t(1));
        const RZ_Params& p = m_Launcher.launches[0].params;
        QCOMPARE(p.p[0][0], 0.75f);
        QCOMPARE(p.p[1][0], 0.5f * BenchSin(0.0027f, t) + 0.5f);
        const float ks[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
        const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(p.p[2][2 * i], xs[i]);
            QCOMPARE(p.p[2][2 * i + 1], 0.5f * BenchSin(ks[i], t) + 0.5f);
        }
        QCOMPARE(p.p[3][0], 0.0f);
        QCOMPARE(p.p[3][1], 100.0f);
        for (float v : p.p[4])
            QCOMPARE(v, 0.0f);

        m_Launcher.launches.clear();
        StepAt(*window, 16000.0);
        const RZ_Params& hue = m_Launcher.launches.at(0).params;
        for (int i = 0; i < 6; ++i)
            QCOMPARE(hue.p[i][0], 0.35f * BenchSin(0.0011f + 0.0001f * float(i), 16000.0) + 0.5f);
        QCOMPARE(hue.p[6][1], 100.0f);

        m_Launcher.launches.clear();
        StepAt(*window, 30000.0);
        QCOMPARE(m_Launcher.launches.size(), size_t(2));
        const RZ_Params& warp = m_Launcher.launches[1].params;
        QCOMPARE(warp.width, 512);
        QCOMPARE(warp.p[0][0], 0.4f);
        QCOMPARE(warp.p[1][0], 0.9f);
        QCOMPARE(warp.p[3][11], 1.0f);
        QCOMPARE(m_Launcher.launches[0].params.p[2][0], 0.1f * BenchSin(0.00043f, 30000.0) + 0.2f + 0.1f);
    }

    // A step runs with quality 0.25, sample rate 0.45, exponent 3.5, per-pixel mode and
    // kernel output off, and puts back whatever the engine held before, kernel output too.
    void stepRestoresEngineSettings()
    {
        auto window = ShownWindow();
        const float quality = RZ_UI_GetCalculationQuality();
        const float rate = RZ_UI_GetKernelSampleRate();
        const float exponent = RZ_UI_GetKernelExponent();
        const int adaptive = RZ_UI_GetAdaptiveLumPerPixelMode();
        const int output = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetCalculationQuality(0.8f);
        RZ_UI_SetKernelSampleRate(0.9f);
        RZ_UI_SetKernelExponent(2.0f);
        RZ_UI_SetAdaptiveLumPerPixelMode(1);
        RZ_UI_SetShowExecuteKernelOutput(1);
        StepAt(*window, 30000.0);
        const float after[3] = {RZ_UI_GetCalculationQuality(), RZ_UI_GetKernelSampleRate(), RZ_UI_GetKernelExponent()};
        const int afterModes[2] = {RZ_UI_GetAdaptiveLumPerPixelMode(), RZ_UI_GetShowExecuteKernelOutput()};
        RZ_UI_SetCalculationQuality(quality);
        RZ_UI_SetKernelSampleRate(rate);
        RZ_UI_SetKernelExponent(exponent);
        RZ_UI_SetAdaptiveLumPerPixelMode(adaptive);
        RZ_UI_SetShowExecuteKernelOutput(output);

        QCOMPARE(m_Launcher.launches.size(), size_t(2));
        for (const SBenchLaunch& l : m_Launcher.launches) {
            QCOMPARE(l.quality, 0.25f);
            QCOMPARE(l.sampleRate, 0.45f);
            QCOMPARE(l.exponent, 3.5f);
            QCOMPARE(l.adaptive, 0);
            QCOMPARE(l.kernelOutput, 0);
        }
        QCOMPARE(after[0], 0.8f);
        QCOMPARE(after[1], 0.9f);
        QCOMPARE(after[2], 2.0f);
        QCOMPARE(afterModes[0], 1);
        QCOMPARE(afterModes[1], 1);
    }

    // At a phase change the view glides toward the new column, at least one column per
    // step and never past it; the first step after the run jumps to column 2047.
    void viewGlidesAndJumps()
    {
        auto window = ShownWindow();
        m_Launcher.frameMs = 0.1;  // a fast frame: the one-column minimum holds
        float last = window->m_fViewX;
        StepAt(*window, 6000.0);
        QCOMPARE(window->m_fViewXTarget, 512.0f);
        QCOMPARE(window->m_fViewX, last + 1.0f);
        m_Launcher.frameMs = 100.0;  // a slow one: half the distance (0.005 x 100)
        last = window->m_fViewX;
        StepAt(*window, 6100.0);
        QVERIFY(std::fabs(window->m_fViewX - (last + (512.0f - last) * 0.005f * 100.0f)) < 0.001f);
        m_Launcher.frameMs = 1000.0;  // too far: stops at the target
        StepAt(*window, 7200.0);
        QCOMPARE(window->m_fViewX, 512.0f);
        StepAt(*window, 25000.5);
        QCOMPARE(window->m_fViewX, 2047.0f);
        QCOMPARE(window->m_fViewXTarget, 2047.0f);
    }

    // A launch refused with -2 leaves its frame uncounted.
    void refusedLaunchCountsNothing()
    {
        auto window = ShownWindow();
        m_Launcher.answer = -2;
        StepAt(*window, 1000.0);
        QCOMPARE(m_Launcher.launches.size(), size_t(1));
        QCOMPARE(Frames(*window), 0.0f);
        m_Launcher.answer = -1;  // other failures still count, as the frame is shown
        StepAt(*window, 1100.0);
        QCOMPARE(Frames(*window), 1.0f);
    }

    void needle_data()
    {
        QTest::addColumn<float>("frameTime");
        QTest::addColumn<float>("target");
        QTest::newRow("1000 ms") << 1000.0f << -96.9f;
        QTest::newRow("100 ms") << 100.0f << -40.1f;
        QTest::newRow("20 ms") << 20.0f << 11.0f;
        QTest::newRow("10 ms") << 10.0f << 33.8f;
        QTest::newRow("1 ms") << 1.0f << 110.2f;
    }

    void needle()
    {
        QFETCH(float, frameTime);
        QFETCH(float, target);
        QVERIFY2(std::fabs(benchmarkQLabel::NeedleTarget(frameTime) - target) < 0.06f,
                 qPrintable(QString::number(benchmarkQLabel::NeedleTarget(frameTime))));
    }

    void needleColour()
    {
        QCOMPARE(benchmarkQLabel::NeedleColour(-120.0f), QColor(255, 0, 0));
        QCOMPARE(benchmarkQLabel::NeedleColour(-150.0f), QColor(255, 0, 0));
        QCOMPARE(benchmarkQLabel::NeedleColour(0.0f), QColor(255, 255, 0));
        QCOMPARE(benchmarkQLabel::NeedleColour(-60.0f), QColor(255, 127, 0));
        const QColor green = benchmarkQLabel::NeedleColour(120.0f);
        QCOMPARE(green.green(), 255);
        QVERIFY(green.red() <= 1);
        QCOMPARE(benchmarkQLabel::NeedleColour(200.0f), green);
        // A paint eases the needle 7.5 % of the way toward its target.
        auto window = ShownWindow();
        window->m_pBenchmarkLabel->m_fFrameTime = 10.0f;
        window->m_pBenchmarkLabel->m_fNeedleAngle = -120.0f;
        window->m_pBenchmarkLabel->grab();  // one paint
        // A paint closes 7.5 % of the remaining distance.
        const float target = benchmarkQLabel::NeedleTarget(10.0f);
        const float left = (target - window->m_pBenchmarkLabel->m_fNeedleAngle) / (target + 120.0f);
        const float paints = std::log(left) / std::log(0.925f);
        QVERIFY2(std::fabs(paints - 1.0f) < 0.01f, qPrintable(QString::number(paints)));
    }

    // The text after a full run with 10 ms frames in every phase, against the committed
    // fixture (the thread count normalised).
    void resultTextGolden()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale::c());
        auto window = ShownWindow();
        for (SBenchmarkPhase& phase : window->m_aPhases)
            phase = {500.0f, 5000.0f};
        window->m_dElapsed = 25001.0;
        window->SetText();
        QLocale::setDefault(saved);
        QString text = window->m_strText;
        text.replace(QStringLiteral(" - %1 logical cores").arg(RZ_UI_GetIdealThreadCount()),
                     QStringLiteral(" - N logical cores"));
        QFile golden(buildpaths::InSource("/tests/gui/data/benchmark_result.html"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(text, QString::fromUtf8(golden.readAll()).trimmed());
        QCOMPARE(m_Events, (QStringList{"0581_BenchmarkFinished", "0588_Benchmark_to04000pts"}));
        QCOMPARE(window->m_pTextBrowser->toHtml().count(QStringLiteral("Star100.png")), 2);
    }

    // The star pictures named by the text resolve in the browser.
    void starPicturesResolve()
    {
        QTextBrowser browser;
        for (const char* star : {"Star100", "Star075", "Star050", "Star025", "Star000"}) {
            const QVariant picture = browser.loadResource(
                QTextDocument::ImageResource, QUrl(QStringLiteral(":images/%1.png").arg(QLatin1String(star))));
            QImage image;
            if (picture.canConvert<QImage>())
                image = picture.value<QImage>();
            if (image.isNull())
                image.loadFromData(picture.toByteArray());
            QCOMPARE(image.size(), QSize(16, 16));
        }
    }

    void runningPhaseIsDarkRed()
    {
        auto window = ShownWindow();
        for (int k = 0; k < 3; ++k)
            window->m_aPhases[k] = {10.0f, 200.0f};
        window->m_dElapsed = 12000.0;
        window->SetText();
        const QString& text = window->m_strText;
        QCOMPARE(text.count(QStringLiteral("#4f0f0f")), 1);
        QVERIFY(text.indexOf(QStringLiteral("#4f0f0f")) > text.indexOf(QStringLiteral("Details extrahieren")));
        QVERIFY(!text.contains(QStringLiteral("Ihr Ergebnis")));
        QVERIFY(!text.contains(QStringLiteral("Farbtöne")));
        // A phase runs from its first millisecond: at 10000 the third phase is the red one,
        // and the second no longer is.
        window->m_dElapsed = 10000.0;
        window->SetText();
        QCOMPARE(window->m_strText.count(QStringLiteral("#4f0f0f")), 1);
        QVERIFY(window->m_strText.indexOf(QStringLiteral("#4f0f0f")) >
                window->m_strText.indexOf(QStringLiteral("Details extrahieren")));
        window->m_dElapsed = 25000.0;  // still the run: no result yet, phase 5 not running
        window->SetText();
        QVERIFY(!window->m_strText.contains(QStringLiteral("#4f0f0f")));
        QVERIFY(!window->m_strText.contains(QStringLiteral("Ihr Ergebnis")));
        QVERIFY(m_Events.isEmpty());
    }

    // The end events go once per run; leaving before the result cancels, after it nothing;
    // reopening starts again from phase 1.
    void endEventsAndLeaving()
    {
        auto window = ShownWindow();
        StepAt(*window, 2000.0);
        window->m_pExitButton->click();
        QVERIFY(!window->isVisible());
        QCOMPARE(m_Events, QStringList{"0582_BenchmarkCancelled"});
        QCOMPARE(window->m_pTimer, nullptr);
        QCOMPARE(window->m_pBenchmarkLabel->m_fNeedleAngle, -120.0f);

        m_Events.clear();
        window->show();
        window->m_pTimer->stop();
        QCOMPARE(Frames(*window), 0.0f);
        QVERIFY(!window->m_bFinished);
        QCOMPARE(window->m_fViewX, 0.0f);
        StepAt(*window, 4000.0);
        StepAt(*window, 26000.0);
        StepAt(*window, 27000.0);
        QVERIFY(window->m_bFinished);
        QCOMPARE(m_Events.size(), 2);
        QCOMPARE(m_Events.at(0), QStringLiteral("0581_BenchmarkFinished"));
        window->CloseControlled();
        QCOMPARE(m_Events.size(), 2);
        QVERIFY(!window->isVisible());
    }
};

NEVKO_REGISTER_QTEST(HDRBenchmarkWindowTest)
#include "hdrbenchmarkwindow_test.moc"
