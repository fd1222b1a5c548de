// Progress scope and window: weighted progress, delay, error wait, nesting, engine sink.
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "runtime/hdrprogresswindow.h"
#include "test_registry.h"

namespace {

// Qt tests for the progress scope (HDRProgressThread) and its window, covering category weights,
// weighted overall progress, the show delay, waiting after errors, nesting, reports from other
// threads and the engine message sink. Each scope is built on the stack or in a unique_ptr, fed
// through the static OpenCategory/AddMessage calls, and checked through the sendMessage signal and
// the window's widgets. The shared g_displayChoice is read through DisplayChoiceForTest, which
// init installs as the display choice source before every test. cleanup then requires that the
// destroyed scopes left no instance behind and no calculation flagged.
int g_displayChoice = 3;
int DisplayChoiceForTest()
{
    return g_displayChoice;
}

// Counts the show events of a widget (survives the widget).
class ShowCounter : public QObject
{
public:
    int shows = 0;
    // Hands the event on to the base filter, so counting never swallows the show.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop for about ms milliseconds without user input (an operation
// that keeps its window painted).
void RunFor(int ms)
{
    // Ends after at least ms milliseconds; a zero or negative ms returns at once.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // Each pass handles at most about 10 ms of pending events and never delivers user input,
        // so queued cross-thread messages and timers still run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
}

float LastOverall(const QSignalSpy& spy)
{
    // Argument 1 of sendMessage is the overall progress (argument 0 is the SMessage). -1 marks an
    // empty spy so that a missing emission cannot pass as a real value.
    return spy.isEmpty() ? -1.f : spy.last().at(1).value<float>();
}

}  // namespace

class ProgressScopeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_displayChoice = 3;  // "ProgressBar Immer": the caller's delay holds
        HDRProgressThread::SetDisplayChoiceSource(&DisplayChoiceForTest);
    }
    void cleanup()
    {
        QVERIFY(HDRProgressThread::GetInstance() == nullptr);
        QVERIFY(!HDRProgressThread::IsCalculating());
        // Tests that need the source unset clear it themselves; resetting it here keeps a later
        // test from inheriting another test's source.
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
    }

    void categoryWeights()
    {
        // Categories 3, 12 and 32 weigh 0.5, 33 weighs 1.5 and 34 weighs 3.0; the neighbours and
        // out-of-range values checked below all fall back to 1.0.
        QCOMPARE(HDRProgressThread::GetCategoryWeight(3), 0.5f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(12), 0.5f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(32), 0.5f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(33), 1.5f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(34), 3.0f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(0), 1.0f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(5), 1.0f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(35), 1.0f);
        QCOMPARE(HDRProgressThread::GetCategoryWeight(1000), 1.0f);
    }

    // Announced categories count before they open; opening one can move the
    // overall progress back; a category's progress never falls.
    void weightedOverallProgress()
    {
        // Two announced categories: until the second opens it counts as a placeholder of weight 1,
        // so the denominator is 1 + 1 = 2.
        HDRProgressThread scope(2, 0);
        HDRProgressWindow* window = scope.GetProgressWindow();
        QVERIFY(window);
        QSignalSpy spy(&scope, &HDRProgressThread::sendMessage);

        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(5, 1.0f);
        // 1.0 * 1.0 / 2 = 0.5.
        QCOMPARE(LastOverall(spy), 0.5f);
        QCOMPARE(window->GetProgressBar()->value(), 50);

        // Category 3 replaces the placeholder with weight 0.5: (1.0 * 1.0 + 0.5 * 0.0) / 1.5 ≈
        // 0.667.
        HDRProgressThread::OpenCategory(3, false);
        HDRProgressThread::AddMessage(3, 0.0f);
        QVERIFY(qAbs(LastOverall(spy) - 1.0f / 1.5f) < 1e-6f);
        // The bar truncates rather than rounds: 66.67 becomes 66.
        QCOMPARE(window->GetProgressBar()->value(), 66);

        HDRProgressThread::AddMessage(3, 0.6f);
        HDRProgressThread::AddMessage(3, 0.4f);  // lower: the category keeps 0.6
        // (1.0 + 0.5 * 0.6) / 1.5 ≈ 0.867; the later 0.4 left category 3 at 0.6.
        QVERIFY(qAbs(LastOverall(spy) - (1.0f + 0.5f * 0.6f) / 1.5f) < 1e-6f);
        HDRProgressThread::AddMessage(3, QStringLiteral("note"), 0);  // progress -1: unchanged
        QVERIFY(qAbs(LastOverall(spy) - (1.0f + 0.5f * 0.6f) / 1.5f) < 1e-6f);
    }

    void messageForClosedCategoryIsDropped()
    {
        HDRProgressThread scope(1, 0);
        HDRProgressWindow* window = scope.GetProgressWindow();
        QSignalSpy spy(&scope, &HDRProgressThread::sendMessage);
        HDRProgressThread::OpenCategory(1, false);
        // Category 0 was never opened, so nothing is emitted or logged, and the error level is not
        // recorded either. Had it been recorded, closing would wait for the continue button as in
        // errorWaitsForContinue.
        HDRProgressThread::AddMessage(0, QStringLiteral("a.jpg: lost"), 2, 0.9f);
        QCOMPARE(spy.count(), 0);
        QVERIFY(window->GetLog()->toPlainText().isEmpty());
        QCOMPARE(window->GetProgressBar()->value(), 0);
        QCOMPARE(window->GetHighestLevel(), 0u);
    }

    void lockStopsFurtherCategories()
    {
        // Zero announced categories, so the single locked category is the whole denominator: 0.25
        // / 1 = 0.25.
        HDRProgressThread scope(0, 0);
        QSignalSpy spy(&scope, &HDRProgressThread::sendMessage);
        HDRProgressThread::OpenCategory(1, true);
        HDRProgressThread::OpenCategory(2, false);  // locked: not added
        HDRProgressThread::AddMessage(2, 0.5f);
        QCOMPARE(spy.count(), 0);
        HDRProgressThread::AddMessage(1, 0.25f);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(LastOverall(spy), 0.25f);
    }

    void logColoursAndTitle()
    {
        HDRProgressThread scope(0, 0);
        HDRProgressWindow* window = scope.GetProgressWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Fortschritt"));
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, QStringLiteral("a.jpg: <b>ok</b>"), 0);
        HDRProgressThread::AddMessage(1, QStringLiteral("b.jpg: warn"), 1);
        // The markup appears verbatim, so messages are added as plain text, not HTML, and each one
        // becomes its own line.
        QCOMPARE(window->GetLog()->toPlainText(), QStringLiteral("a.jpg: <b>ok</b>\nb.jpg: warn"));
        QTextCursor cursor(window->GetLog()->document()->lastBlock());
        cursor.movePosition(QTextCursor::EndOfBlock);
        // The end of the last block carries the level-1 message's colour.
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(255, 255, 128));
        QCOMPARE(window->GetHighestLevel(), 1u);

        HDRProgressThread::SetTitle(QStringLiteral("1/3"));
        // The title update arrives asynchronously, so QTRY pumps events until it appears.
        QTRY_COMPARE(window->windowTitle(), QStringLiteral("Fortschritt 1/3"));
    }

    void delayZeroShowsAtOnce()
    {
        HDRProgressThread scope(1, 0);
        QVERIFY(scope.GetProgressWindow()->isVisible());
    }

    void windowAppearsAfterDelay()
    {
        HDRProgressThread scope(1, 100);
        // With a 100 ms delay the window is still hidden right after construction.
        QVERIFY(!scope.GetProgressWindow()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(scope.GetProgressWindow()->isVisible(), 10000);
    }

    // An operation shorter than the delay never shows its window.
    void shortOperationShowsNoWindow()
    {
        ShowCounter counter;
        {
            // The 5000 ms delay far outlasts the 100 ms of work below.
            HDRProgressThread scope(1, 5000);
            HDRProgressWindow* window = scope.GetProgressWindow();
            QVERIFY(window);
            // The counter is declared outside the block, so it can still be read after the window
            // is gone.
            window->installEventFilter(&counter);
            HDRProgressThread::OpenCategory(1, false);
            HDRProgressThread::AddMessage(1, 0.5f);
            RunFor(100);
            QVERIFY(!window->isVisible());
        }
        // Lets pending timers and deferred deletion run, so a late show during teardown would
        // still be counted.
        RunFor(50);
        QCOMPARE(counter.shows, 0);
    }

    // Without the options control the delay is 500 ms, whatever the caller passes.
    void absentControlDelaysHalfASecond()
    {
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
        ShowCounter counter;
        {
            // The caller passes 0 ms, yet the window stays hidden because the delay becomes 500
            // ms.
            HDRProgressThread scope(1, 0);
            QVERIFY(scope.GetProgressWindow());
            scope.GetProgressWindow()->installEventFilter(&counter);
            QVERIFY(!scope.GetProgressWindow()->isVisible());
        }
        RunFor(50);
        QCOMPARE(counter.shows, 0);
    }

    void displayNeverMakesScopeInert()
    {
        g_displayChoice = 0;
        HDRProgressThread scope(1, 0);
        QVERIFY(scope.GetProgressWindow() == nullptr);
        QVERIFY(HDRProgressThread::GetInstance() == nullptr);
        // The scope is inert, yet a calculation is still reported as running while it exists.
        QVERIFY(HDRProgressThread::IsCalculating());
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, QStringLiteral("x"), 2, 1.0f);  // no-op, no wait on close
    }

    // After an error-level message closing waits for "Fortfahren"; the button and the
    // error notice are shown while it waits.
    void errorWaitsForContinue()
    {
        // Held in a unique_ptr so that destruction happens at a chosen point and its blocking can
        // be observed.
        auto scope = std::make_unique<HDRProgressThread>(1, 0);
        // QPointer turns null once the window is deleted, which the timer lambdas and the final
        // check rely on.
        QPointer<HDRProgressWindow> window = scope->GetProgressWindow();
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, QStringLiteral("c.jpg: Fehler"), 2, 1.0f);

        bool pressed = false;
        bool continueVisible = false;
        QString logAtPress;
        // Fires during scope.reset(), so the destructor has to process events while it waits.
        QTimer::singleShot(300, [&] {
            if (!window)
                return;
            continueVisible = window->GetContinueButton()->isVisible();
            logAtPress = window->GetLog()->toPlainText();
            pressed = true;
            window->GetContinueButton()->click();
        });
        // Safety net so that a fault cannot hang the run: press much later anyway.
        QTimer::singleShot(30000, [&] {
            if (window && !pressed)
                window->GetContinueButton()->click();
        });

        // The scope must close while the wait is in progress; the timer fires inside it.
        scope.reset();  // returns only once the button was pressed
        QVERIFY(pressed);
        QVERIFY(continueVisible);
        QVERIFY(logAtPress.contains(QStringLiteral("c.jpg: Fehler")));
        QVERIFY(logAtPress.contains(QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")));
        // By the time reset returns, the window has been deleted.
        QVERIFY(window.isNull());
    }

    void warningDoesNotWait()
    {
        bool pressed = false;
        {
            HDRProgressThread scope(1, 0);
            HDRProgressThread::OpenCategory(1, false);
            HDRProgressThread::AddMessage(1, QStringLiteral("d.jpg: Warnung"), 1, 1.0f);
            QPushButton* button = scope.GetProgressWindow()->GetContinueButton();
            // The timer is bound to the button, so it fires only while the button lives. pressed
            // stays false because the scope closed and destroyed the button without waiting the 2
            // s.
            QTimer::singleShot(2000, button, [&pressed] { pressed = true; });
        }
        QVERIFY(!pressed);
    }

    // A scope opened inside another is inert; the outer scope keeps its window,
    // thread and progress.
    void nestedScopeIsInert()
    {
        HDRProgressThread outer(1, 0);
        HDRProgressWindow* window = outer.GetProgressWindow();
        QVERIFY(window->isVisible());
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, 0.25f);
        {
            // Opened while the outer scope is active, so this scope creates no window, starts no
            // thread and does not replace the registered instance.
            HDRProgressThread inner(3, 0);
            QVERIFY(inner.GetProgressWindow() == nullptr);
            QVERIFY(!inner.isRunning());
            QCOMPARE(HDRProgressThread::GetInstance(), &outer);
            HDRProgressThread::AddMessage(1, 0.5f);  // reaches the outer scope
            // One announced category of weight 1.0: 0.5 * 1.0 / 1 = 0.5, shown as 50.
            QCOMPARE(window->GetProgressBar()->value(), 50);
        }
        QCOMPARE(HDRProgressThread::GetInstance(), &outer);
        QVERIFY(outer.isRunning());
        QVERIFY(window->isVisible());
        HDRProgressThread::AddMessage(1, 0.75f);
        QCOMPARE(window->GetProgressBar()->value(), 75);
    }

    void forcedQuitThenDestroy()
    {
        HDRProgressThread scope(1, 0);
        // The thread stops at once, but the scope stays registered until it is destroyed; cleanup
        // checks that afterwards.
        HDRProgressThread::ForcedQuit();
        QVERIFY(scope.isFinished());
        QCOMPARE(HDRProgressThread::GetInstance(), &scope);
    }

    // Reports from worker threads while the scope's owner pumps events.
    void reportsFromOtherThreads()
    {
        HDRProgressThread scope(0, 0);
        HDRProgressWindow* window = scope.GetProgressWindow();
        // All four categories are opened up front, so every worker's message finds its category.
        for (uint32_t c = 1; c <= 4; ++c)
            HDRProgressThread::OpenCategory(c, false);
        std::vector<std::unique_ptr<QThread>> threads;
        for (uint32_t c = 1; c <= 4; ++c) {
            threads.emplace_back(QThread::create([c] {
                for (int i = 1; i <= 50; ++i)
                    HDRProgressThread::AddMessage(c, QStringLiteral("t%1").arg(c), 0, i / 50.f);
            }));
            threads.back()->start();
        }
        for (auto& t : threads)
            QVERIFY(t->wait(30000));
        // Every category ends at 1.0, giving 100. Cross-thread messages are delivered only while
        // QTRY pumps events.
        QTRY_COMPARE(window->GetProgressBar()->value(), 100);
        // 4 threads times 50 messages gives 200 log lines, one block each.
        QTRY_COMPARE(window->GetLog()->document()->blockCount(), 200);
    }

    // The icons come from the bundled fallback theme when the system has none.
    void iconsAreBundled()
    {
        HDRProgressThread scope(1, 0);
        HDRProgressWindow* window = scope.GetProgressWindow();
        QVERIFY(!window->GetWaitLabel()->pixmap().isNull());
        QVERIFY(!window->GetContinueButton()->icon().isNull());
        QVERIFY(!window->GetCancelButton()->icon().isNull());
        for (const char* name : {"ProgressWait", "ProgressContinue", "ProgressStop"})
            QVERIFY2(!QIcon::fromTheme(QLatin1String(name)).isNull(), name);
        // The test takes ownership of the label; the window does not delete it.
        std::unique_ptr<QLabel> label(window->CreateLabel(QStringLiteral("ProgressStop")));
        QCOMPARE(label->size(), QSize(48, 48));
        QVERIFY(!label->isEnabled());
    }

    // A scope opened by a worker thread (the batch thread) gets its window on the GUI
    // thread while the GUI thread processes events.
    void scopeOnWorkerThread()
    {
        bool hadWindow = false;
        std::unique_ptr<QThread> worker(QThread::create([&hadWindow] {
            HDRProgressThread scope(1, 0);
            // Being non-null right after construction shows that the constructor got its window
            // from the GUI thread, which is processing events in the QTRY below.
            hadWindow = scope.GetProgressWindow() != nullptr;
            HDRProgressThread::OpenCategory(1, false);
            HDRProgressThread::AddMessage(1, QStringLiteral("w.jpg: ok"), 0, 1.0f);
            // Keeps the scope alive briefly so the message can reach the window before closing.
            QThread::msleep(50);
        }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        QVERIFY(hadWindow);
        RunFor(50);  // the window is deleted later on the GUI thread
    }

    void engineReportWithoutSinkIsNoOp()
    {
        HDRProgressThread scope(1, 0);
        QSignalSpy spy(&scope, &HDRProgressThread::sendMessage);
        HDRProgressThread::OpenCategory(1, false);
        // Unhooks the sink; the returned value shows the scope had already installed one.
        RZ_MessageSink previous = RZ_SetMessageSink(nullptr);
        QVERIFY(previous != nullptr);  // the scope installed it
        // With no sink installed, the engine report reaches neither the signal nor the bar.
        C_AddMessage(1, 0.5f);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(scope.GetProgressWindow()->GetProgressBar()->value(), 0);
        // Restores the sink so the scope's teardown finds its own sink again.
        RZ_SetMessageSink(previous);
    }

    void engineReportReachesScope()
    {
        HDRProgressThread scope(2, 0);
        QSignalSpy spy(&scope, &HDRProgressThread::sendMessage);
        HDRProgressThread::InstallEngineMessageSink();
        HDRProgressThread::OpenCategory(4, false);
        // The global engine progress is shared across tests, so it is zeroed before the checks and
        // again at the end.
        RZ_UI_ResetGlobalCalculationProgress();

        C_AddMessage(4, 0.5f);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).value<SMessage>().category, 4u);
        QCOMPARE(spy.last().at(0).value<SMessage>().progress, 0.5f);
        // Two announced categories: 0.5 * 1.0 / 2 = 0.25.
        QCOMPARE(LastOverall(spy), 0.25f);
        QCOMPARE(RZ_UI_GetGlobalCalculationProgress(), 0.5f);

        C_AddMessage(-1, 0.8f);  // no category: only the global progress rises
        QCOMPARE(spy.count(), 1);
        QCOMPARE(RZ_UI_GetGlobalCalculationProgress(), 0.8f);
        RZ_UI_ResetGlobalCalculationProgress();
    }

    void engineReportWithDisplayOffRaisesGlobalProgressOnly()
    {
        g_displayChoice = 0;
        // No scope exists here; installing the sink still lets engine reports raise the global
        // progress.
        HDRProgressThread::InstallEngineMessageSink();
        RZ_UI_ResetGlobalCalculationProgress();
        C_AddMessage(1, 0.3f);
        QCOMPARE(RZ_UI_GetGlobalCalculationProgress(), 0.3f);
        RZ_UI_ResetGlobalCalculationProgress();
    }
};

NEVKO_REGISTER_QTEST(ProgressScopeTest)
#include "progress_scope_test.moc"
