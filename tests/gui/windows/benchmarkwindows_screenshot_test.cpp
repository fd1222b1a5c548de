// Screenshots of the benchmark window after its result and of the supported-camera window
// filtered to one maker, saved as PNG in NEVKO_SCREENSHOT_DIR (in the language of
// NEVKO_SCREENSHOT_QM); without that folder they report themselves skipped. With
// NEVKO_BENCHMARK_REAL_RUN set, a full real run of the benchmark (26 s on the window's own
// timer) at one engine thread and at all threads, printing megapixels per second per phase
// and the points; skipped otherwise.
#include <QDir>
#include <QPushButton>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <cstdio>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/windows/hdrbenchmarkwindow.h"
#include "gui/windows/hdrrawformatwindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

void SettleFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QTest::qWait(20);
}

}  // namespace

class BenchmarkWindowsScreenshotTest : public QObject
{
    Q_OBJECT

    QString m_Out;
    QString m_SkipReason;

private slots:
    void initTestCase()
    {
        m_Out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (m_Out.isEmpty() && qEnvironmentVariableIsEmpty("NEVKO_BENCHMARK_REAL_RUN"))
        {
            m_SkipReason = QStringLiteral("Neither NEVKO_SCREENSHOT_DIR nor NEVKO_BENCHMARK_REAL_RUN is set: nothing to take");
            return;
        }
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
    }

    // A skip in initTestCase would make every later class of this process run nothing
    // (Qt 6.4 keeps the skip), so the reason is kept and each function skips on its own.
    void init()
    {
        if (!m_SkipReason.isEmpty())
            QSKIP(qPrintable(m_SkipReason));
    }

    // The benchmark window after its result: real kernels on a clock that jumps into each
    // phase (real frame times), then past the run; the frame of the result state shown.
    void benchmarkWindow()
    {
        if (m_Out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
        QVERIFY(QDir().mkpath(m_Out));
        guitest::ScreenshotTranslator translator;
        double offset = 0.0;
        HDRBenchmarkWindow window;
        window.m_Clock = [&offset] { return RZ_UI_GetActualTime() + offset; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pTimer->stop();
        for (int phase = 0; phase < 6; ++phase) {
            for (int step = 0; step < 6; ++step) {
                offset = window.m_dStartTime - RZ_UI_GetActualTime() + 1000.0 + phase * 5000.0 + step * 10.0;
                window.calcView();
            }
        }
        QVERIFY(window.m_bFinished);
        SettleFor(400);
        QVERIFY(window.grab().save(m_Out + QStringLiteral("/benchmark_window%1.png").arg(translator.Suffix())));
        window.m_pExitButton->click();
    }

    // The camera list filtered to the maker at combo index 9 (Canon).
    void rawformatWindow()
    {
        if (m_Out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
        QVERIFY(QDir().mkpath(m_Out));
        guitest::ScreenshotTranslator translator;
        const std::function<QSize()> screen = HDRRawformatWindow::s_ScreenSize;
        HDRRawformatWindow::s_ScreenSize = [] { return QSize(1440, 900); };
        HDRRawformatWindow window;
        HDRRawformatWindow::s_ScreenSize = screen;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pProducerComboBox->setCurrentIndex(9);
        SettleFor(300);
        QVERIFY(window.grab().save(m_Out + QStringLiteral("/rawformat_window%1.png").arg(translator.Suffix())));
        window.CloseControlled();
    }

    void realRun_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("1 thread") << 1;
        QTest::newRow("all threads") << QThread::idealThreadCount();
    }

    // A whole run on the window's own timer: frames in all five phases and a rating.
    void realRun()
    {
        if (qEnvironmentVariableIsEmpty("NEVKO_BENCHMARK_REAL_RUN"))
            QSKIP("NEVKO_BENCHMARK_REAL_RUN is not set: no real run");
        QFETCH(int, threads);
        const int savedThreads = RZ_UI_GetIdealThreadCount();
        const int savedPool = QThreadPool::globalInstance()->maxThreadCount();
        RZ_UI_SetIdealThreadCount(threads);
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        QStringList events;
        HDRBenchmarkWindow window;
        window.m_OnlineEvent = [&events](const QString& event) { events << event; };
        window.show();
        QElapsedTimer clock;
        clock.start();
        while (!window.m_bFinished && clock.elapsed() < 40000)
            QTest::qWait(50);
        RZ_UI_SetIdealThreadCount(savedThreads);
        QThreadPool::globalInstance()->setMaxThreadCount(savedPool);
        QVERIFY(window.m_bFinished);
        std::printf("benchmark real run, %d thread(s):\n", threads);
        for (int k = 0; k < kBenchmarkPhases; ++k) {
            const SBenchmarkPhase& phase = window.m_aPhases[k];
            QVERIFY(phase.fFrames > 0.0f);
            std::printf("  phase %d: %6.0f frames, mean %8.3f ms, %8.2f MP/s\n", k + 1, double(phase.fFrames),
                        double(phase.fMilliseconds / phase.fFrames), double(BenchmarkPhaseSpeed(phase)));
        }
        std::printf("  points %.0f, %s, events %s\n", double(BenchmarkPoints(window.m_aPhases)),
                    qPrintable(BenchmarkStarsHtml(BenchmarkPoints(window.m_aPhases)).section(QLatin1Char('>'), -1)),
                    qPrintable(events.join(QLatin1Char(' '))));
        QCOMPARE(events.size(), 2);
        window.m_pExitButton->click();
    }
};

NEVKO_REGISTER_QTEST(BenchmarkWindowsScreenshotTest)
#include "benchmarkwindows_screenshot_test.moc"
