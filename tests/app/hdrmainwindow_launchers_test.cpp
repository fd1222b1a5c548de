// The tool-window launchers of the main window: what each counts and runs (placeholder
// windows record their calls, the landed dialogs are answered by a responder), the preview
// pause, the preset timer scope, the options and load-options hand-offs, the batch window's
// choices, the filter plug-in notices, the RAW adjustment entry, and frame stacking through
// the window's slot with fake dialogs.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/RZ_calc.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrslider.h"
#include "gui/commands/placeholdercalls.h"
#include "gui/raw/rawmodule.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "../shared/modalresponder.h"

using shelltest::FakeDialogs;
using shelltest::InstallFakeDialogs;
using shelltest::MainSeries;
using shelltest::ShellWindow;

namespace {

using W = HDRMainWindow;

// The presets dock reports its calls without a class name; the observer installed in initTestCase
// adds the "HDRPresetsDockWidget::" prefix, so this is the log entry a preview pause leaves when
// it starts.
const QString kStop = QStringLiteral("HDRPresetsDockWidget::StopAllPreviews");
// The matching entry for the end of a pause; with post-processing on, a launcher that pauses
// leaves kStop and then kCreate, in that order.
const QString kCreate = QStringLiteral("HDRPresetsDockWidget::CreateAllPreviews 1");

// One launcher of the window: its slot, the counter it bumps (none: empty), the calls it
// leaves in the placeholder log ("STOP" and "CREATE" stand for the preview pause, which
// only happens with post-processing on), the landed dialog it runs (none: null) and a
// line it writes to standard output ("%1": the post-processing state).
struct SLauncher {
    // The data-row name is this text plus " fusion" or " post-processing", and the batch checks
    // match on it, so "batchProcessing" also covers "batchProcessingHDR32" by prefix.
    const char* name;
    // A pointer to a member of HDRMainWindow that takes no arguments, called as (w()->*slot)().
    void (W::*slot)();
    // An HDRStatistic counter name; the empty string means the launcher bumps no counter and the
    // total must stay the same.
    const char* counter;
    // The markers "STOP" and "CREATE" become kStop and kCreate only when post-processing is on;
    // any other entry is expected exactly as written.
    QStringList calls;
    // In the same comma-joined form that DialogCloser::Closed returns, e.g.
    // "HDRRAWDevelopmentWindow,HDRBatchWindow" when the load dialog shows before the batch window.
    const char* dialog;
    // Checked as a substring of the captured standard output after "%1" becomes 1 or 0, e.g.
    // "IsPostProcessingModeActive(): 1\n".
    const char* output;
};

// The data functions store row indices into this list, so its order must stay the same between the
// data function and the test; the static local is built once on the first call and then shared.
const QList<SLauncher>& Launchers()
{
    // Fourteen rows; launcherCountsAndRunsItsWindow_data doubles each one, which gives 28 data
    // rows.
    static const QList<SLauncher> rows = {
        {"statistic", &W::statistic, "", {}, "HDRStatisticWindow", nullptr},
        {"about", &W::about, "m_iAboutOpened", {}, "HDRAboutWindow", nullptr},
        {"shortcut", &W::shortcut, "", {}, "HDRShortcutWindow", nullptr},
        {"rawformat", &W::rawformat, "", {}, "HDRRawformatWindow", nullptr},
        {"benchmark", &W::benchmark, "m_iBenchmarkOpened", {"STOP", "CREATE"}, "HDRBenchmarkWindow",
         "IsPostProcessingModeActive(): %1\n"},
        {"panoramaView", &W::panoramaView, "m_iPanoramaViewerOpened", {"STOP", "CREATE"}, "HDRPanoramaView",
         nullptr},
        {"sequencePlayer", &W::sequencePlayer, "m_iSequencePlayerOpened", {"STOP", "CREATE"}, "CSequencePlayer",
         nullptr},
        {"presetCombineClicked", &W::presetCombineClicked, "", {}, "HDRPresetCombineWindow", nullptr},
        // Without a series the options launcher neither pauses nor recomputes.
        {"properties", &W::properties, "m_iOptionsOpened", {}, "HDROptionsWindow", nullptr},
        {"rawDevelopmentActionClicked", &W::rawDevelopmentActionClicked, "", {}, "HDRRAWDevelopmentWindow", nullptr},
        // Without a series the RAW adjustment window does not open.
        {"rawModule", &W::rawModule, "m_iRawWindowOpened", {"STOP", "CREATE"}, nullptr, nullptr},
        {"exposureSeriesBrowse", &W::exposureSeriesBrowse, "m_iImageBrowserOpened", {}, "HDRBatchWindow",
         nullptr},
        {"batchProcessing", &W::batchProcessing, "m_iBatchProcessingOpened", {},
         "HDRRAWDevelopmentWindow,HDRBatchWindow", nullptr},
        {"batchProcessingHDR32", &W::batchProcessingHDR32, "m_iBatchProcessingOpened", {},
         "HDRRAWDevelopmentWindow,HDRBatchWindow", nullptr},
    };
    return rows;
}

// Sums every counter HDRStatistic knows, so a rise of exactly one shows that no other counter
// moved besides the launcher's own.
int CounterTotal(const HDRStatistic* store)
{
    int total = 0;
    for (const QString& name : HDRStatistic::CounterNames())
        total += store->CounterValue(name);
    return total;
}

// The classes of the modal dialogs closed while it lived (rejected), comma-separated in
// the order they showed; empty when none showed. beforeClose runs on each dialog first.
class DialogCloser
{
public:
    explicit DialogCloser(std::function<void(QDialog*)> beforeClose = {})
        : m_Responder(
              [this, beforeClose](QDialog* dialog) {
                  // metaObject() gives the most derived class, so the log names the concrete
                  // window, such as "HDRBatchWindow", and not QDialog.
                  m_Classes << QString::fromLatin1(dialog->metaObject()->className());
                  // Runs while the dialog is still open, so the hook can fill in or read its state
                  // before the reject ends the modal loop.
                  if (beforeClose)
                      beforeClose(dialog);
                  // Rejecting makes each dialog end as a cancel, whatever it is.
                  dialog->reject();
              },
              true)
    {
    }
    // An empty list joins to an empty string, which is what a launcher with no dialog expects.
    QString Closed() const { return m_Classes.join(QLatin1Char(',')); }

private:
    // m_Classes is declared before the responder, so it is built first and destroyed last; the
    // responder's lambda writes into it through this.
    QStringList m_Classes;
    modaltest::ModalResponder<QDialog> m_Responder;
};

// Writes a w x h frame of one grey as PNG.
bool WriteGreyFrame(const QString& path, int w, int h, int grey)
{
    // The grey value is used for all three channels (10 and 30 below), so each frame is one flat
    // colour.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    // Returns false when writing fails, and the caller checks this with QVERIFY.
    return image.save(path, "PNG");
}

}  // namespace

class HDRMainWindowLaunchersTest : public QObject
{
    Q_OBJECT

private:
    // One window is shared by every test function; it is made only after the engine is set up and
    // is freed in cleanupTestCase, which is why init resets its state.
    std::unique_ptr<ShellWindow> m_pWindow;
    W* w() const { return m_pWindow->get(); }

    // The window's series: a fusable one of two grey exposures, or none.
    void SetSeries(bool present)
    {
        // Ownership passes to the window: the old series is deleted, and release() hands over the
        // new one so the unique_ptr does not free it as well.
        delete w()->m_pExposureSeries;
        w()->m_pExposureSeries = present ? MainSeries(2, true).release() : nullptr;
    }

private slots:
    void initTestCase()
    {
        // The order matters: pending quits are cleared and the engine is made ready before the
        // window is built.
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
        m_pWindow = std::make_unique<ShellWindow>();
        // The dock's preview pauses join the log of the launched windows, in call order.
        HDRPresetsDockWidget::SetCallObserver([](const QString& call) {
            // Calls ending in " wait" are dropped, so the log holds only the pause's start and end
            // entries that the tests compare.
            if (!call.endsWith(QLatin1String(" wait")))
                RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::") + call);
        });
    }
    void cleanupTestCase()
    {
        // The observer is removed before the window is destroyed, so nothing it reports while
        // closing reaches the shared log.
        HDRPresetsDockWidget::SetCallObserver(nullptr);
        m_pWindow.reset();
    }

    void init()
    {
        // Every test starts from no series, no filter plug-in type, post-processing off, saving
        // disabled, automatic RAW undo off, empty batch selections and an empty log;
        // TakePlaceholderCalls drains the log.
        SetSeries(false);
        w()->m_sPluginType.clear();
        w()->postProcessingAct->setChecked(false);
        w()->saveProjectAct->setEnabled(false);
        w()->m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(false);
        w()->m_pBatchWindow->m_listSelectedFiles.clear();
        w()->m_pBatchWindow->m_vecOpenSeries.clear();
        ClearPlaceholderAnswers();
        TakePlaceholderCalls();
    }
    void cleanup()
    {
        // The series and the queued answers are dropped again, and the window is hidden because
        // some tests show it to make the exposure dock count as visible.
        SetSeries(false);
        ClearPlaceholderAnswers();
        w()->hide();
    }

    // ---- Every launcher: its counter, its window, the preview pause ----------------------

    void launcherCountsAndRunsItsWindow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("postProcessing");
        for (int i = 0; i < Launchers().size(); ++i) {
            for (const bool on : {false, true}) {
                // For example, row 1 gives "about fusion" and "about post-processing".
                const QByteArray name = QByteArray(Launchers()[i].name) + (on ? " post-processing" : " fusion");
                QTest::newRow(name.constData()) << i << on;
            }
        }
    }

    void launcherCountsAndRunsItsWindow()
    {
        QFETCH(int, row);
        QFETCH(bool, postProcessing);
        const SLauncher& launcher = Launchers()[row];
        w()->postProcessingAct->setChecked(postProcessing);
        HDRStatistic* store = w()->m_pHDRStatistic;
        const QString counter = QString::fromLatin1(launcher.counter);
        // An empty counter name reads 0 and is never compared afterwards.
        const int before = counter.isEmpty() ? 0 : store->CounterValue(counter);
        const int totalBefore = CounterTotal(store);

        // Both are built before the slot runs, so they catch the dialog it shows and the text it
        // prints; they end with the test function.
        DialogCloser closer;
        apptest::CoutCapture output;
        (w()->*launcher.slot)();

        QCOMPARE(closer.Closed(), QString::fromLatin1(launcher.dialog ? launcher.dialog : ""));
        QStringList expected;
        // For example, benchmark with post-processing off expects an empty log, and with it on
        // expects {kStop, kCreate}.
        for (const QString& call : launcher.calls) {
            if (call == QLatin1String("STOP") || call == QLatin1String("CREATE")) {
                if (postProcessing)
                    expected << (call == QLatin1String("STOP") ? kStop : kCreate);
            } else {
                expected << call;
            }
        }
        // Taking the log also empties it for the next data row.
        QCOMPARE(TakePlaceholderCalls(), expected);
        if (!counter.isEmpty())
            QCOMPARE(store->CounterValue(counter), before + 1);
        // The total rises by one only when the launcher names a counter, so a launcher with no
        // counter must leave every counter unchanged.
        QCOMPARE(CounterTotal(store), totalBefore + (counter.isEmpty() ? 0 : 1));
        if (launcher.output)
            QVERIFY(output.Text().contains(QString::fromLatin1(launcher.output).arg(postProcessing ? 1 : 0)));
        // The batch entries set the window's modes before it shows.
        const QByteArray name(launcher.name);
        // exposureSeriesBrowse expects window mode 1 and HDR mode 0, batchProcessing expects 0 and
        // 0, and batchProcessingHDR32 expects 0 and 1.
        if (name == "exposureSeriesBrowse" || name.startsWith("batchProcessing")) {
            QCOMPARE(w()->m_pBatchWindow->WindowMode(), name == "exposureSeriesBrowse" ? 1 : 0);
            QCOMPARE(w()->m_pBatchWindow->GetHDRMode(), name == "batchProcessingHDR32" ? 1 : 0);
        }
    }

    // ---- The preset timer scope ---------------------------------------------------------

    void nestedTimerScopesStopOnceAndRestartOnceAt20ms()
    {
        QTimer* timer = w()->m_pPresetsDockWidget->PreviewTimer();
        // A 500 ms interval, so a restart by the scope's end shows up as the interval changing to
        // 20.
        timer->start(500);
        {
            HDRPresetTimerStopHelper outer;
            // The first scope stops the running timer.
            QVERIFY(!timer->isActive());
            timer->start(500);  // something restarts it meanwhile: the inner scope leaves it
            {
                HDRPresetTimerStopHelper inner;
                // An inner scope, with the count already above zero, leaves the timer as it is.
                QVERIFY(timer->isActive());
            }
            QCOMPARE(timer->interval(), 500);  // not restarted by the inner end
            // The inner scope's end only lowered the shared count from 2 to 1.
            QCOMPARE(HDRPresetTimerStopHelper::m_uiRefCnt, 1u);
        }
        QVERIFY(timer->isActive());
        // Only the last scope's end restarts the timer, and it does so at 20 ms.
        QCOMPARE(timer->interval(), 20);
        QCOMPARE(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
        // Stopped so it does not fire during later tests on the shared window.
        timer->stop();
    }

    void timerScopeEndedByAnExceptionRestartsTheTimer()
    {
        QTimer* timer = w()->m_pPresetsDockWidget->PreviewTimer();
        timer->start(500);
        try {
            HDRPresetTimerStopHelper scope;
            QVERIFY(!timer->isActive());
            // The scope's destructor runs while the stack unwinds, so the restart must happen on
            // this path as well.
            throw std::runtime_error("calculation failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 20);
        QCOMPARE(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
        timer->stop();
    }

    // ---- Options dialog -------------------------------------------------------------------

    void propertiesRecomputesOnlyAfterApplyWithASeries_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("fusionStage");  // the exposure list dock is visible
        QTest::addColumn<QStringList>("calls");
        // Without a series nothing is paused or recomputed, even after Apply.
        QTest::newRow("no series, applied") << false << true << false << QStringList();
        // With a series the pause happens even when Apply is never pressed; only the recomputation
        // depends on Apply.
        QTest::newRow("series, closed without apply") << true << false << false << QStringList{kStop, kCreate};
        QTest::newRow("series, applied, post-processing stage")
            << true << true << false
            << QStringList{kStop, kCreate};
        // Showing the exposure list dock is the fusion stage: post-processing is off there.
        QTest::newRow("series, applied, fusion stage")
            << true << true << true
            << QStringList();
    }

    void propertiesRecomputesOnlyAfterApplyWithASeries()
    {
        QFETCH(bool, series);
        QFETCH(bool, apply);
        QFETCH(bool, fusionStage);
        QFETCH(QStringList, calls);
        SetSeries(series);
        // Post-processing is on in every row; only the visible exposure dock switches the stage to
        // fusion.
        w()->postProcessingAct->setChecked(true);
        if (fusionStage) {
            w()->show();
            w()->m_pExposureSeriesDock->setVisible(true);
        }
        QCheckBox* gamma = w()->m_pOptionsWindow->m_pGammaViewCheckBox;
        const bool gammaBefore = gamma->isChecked();
        // The snapshot is set to match the box, so a change afterwards can only come from the
        // dialog.
        IExposure::sm_Options.bGammaView = gammaBefore;
        // A marker title: it changes only if a fusion ran and renewed the title.
        w()->setWindowTitle(QStringLiteral("stale"));

        // The user switches "gamma/view", applies or not, then cancels the dialog.
        modaltest::ModalResponder<HDROptionsWindow> responder([&](HDROptionsWindow* dialog) {
            gamma->setChecked(!gammaBefore);
            if (apply)
                dialog->applyClicked();
            dialog->cancelClicked();
        });
        w()->properties();

        const QStringList actual = TakePlaceholderCalls();
        // Joining with '|' compares the logs as one string and prints both in full when they
        // differ.
        QCOMPARE(actual.join(QLatin1Char('|')), calls.join(QLatin1Char('|')));
        // The fusion ran (it renews the title through the series host) only after Apply.
        QCOMPARE(w()->windowTitle() != QLatin1String("stale"), series && apply);
        // The snapshot follows the dialog as it was left.
        QCOMPARE(IExposure::sm_Options.bGammaView, gamma->isChecked());
        // Apply keeps the switched box; cancelling alone leaves it as it was before.
        QCOMPARE(gamma->isChecked(), apply ? !gammaBefore : gammaBefore);
        // Restored and applied, so the shared options dialog and the snapshot return to their
        // state before the test.
        gamma->setChecked(gammaBefore);
        w()->m_pOptionsWindow->applyClicked();
    }

    void applyLetsRadiusSlidersFollowTheQuality()
    {
        // Parented to the post-processing dock so that the dock's handling on Apply reaches it;
        // the plain slider, without radius mode, is the control case.
        HDRSlider* radius = new HDRSlider(w()->m_pPostProcessingDockWidget, QStringLiteral("Radius"), QString(),
                                          QString(), QStringLiteral("px"), 0, 100);
        radius->SetRadiusMode(true);
        HDRSlider* plain = new HDRSlider(w()->m_pPostProcessingDockWidget, QStringLiteral("Stärke"), QString(),
                                         QString(), QStringLiteral("%"), 0, 100);
        HDRSlider* quality = w()->m_pOptionsWindow->m_pQualitySlider;
        const int qualityBefore = quality->GetValueInt();
        const int radiusBefore = radius->maximum();

        modaltest::ModalResponder<HDROptionsWindow> responder([&](HDROptionsWindow* dialog) {
            // The new value always differs from the old one: 40 when the old one is above 100,
            // otherwise 180.
            quality->SetValueInt(qualityBefore > 100 ? 40 : 180);
            dialog->applyClicked();
            dialog->reject();
        });
        w()->properties();

        // The maximum is twice the quality factor, scaled by 100 and rounded; for example a factor
        // of 0.9 gives 100 × 0.9 × 2 + 0.5 = 180.5, which truncates to 180.
        const int expected = static_cast<int>(100.0f * RZ_UI_GetCalculationQuality() * 2.0f + 0.5f);
        QVERIFY(radius->maximum() != radiusBefore);
        QCOMPARE(radius->maximum(), expected);
        // A slider without radius mode keeps its own range.
        QCOMPARE(plain->maximum(), 100);
        quality->SetValueInt(qualityBefore);
        w()->m_pOptionsWindow->applyClicked();
        // Deleted by hand because their parent, the shared dock, lives on into later tests.
        delete radius;
        delete plain;
    }

    // ---- Load-options dialog --------------------------------------------------------------

    void loadOptionsDialogRenewsTheLoadSnapshots()
    {
        SetSeries(true);
        // The filter plug-in type should show up in the series' load options as filterPluginMode.
        w()->m_sPluginType = QStringLiteral("FILTER");
        QCheckBox* rotate = w()->m_pRAWDevelopmentWindow->m_pOrientationCheckBox;
        const bool rotateBefore = rotate->isChecked();
        modaltest::ModalResponder<HDRRAWDevelopmentWindow> responder([&](HDRRAWDevelopmentWindow* dialog) {
            rotate->setChecked(!rotateBefore);
            dialog->m_pConfirmButton->click();
        });
        w()->rawDevelopmentActionClicked();

        // Confirming both sets the dialog's flag and renews the global snapshot and the series'
        // own copy.
        QVERIFY(w()->m_pRAWDevelopmentWindow->m_bConfirmed);
        QCOMPARE(IExposure::sm_Options.bAutoRotate, !rotateBefore);
        QCOMPARE(w()->m_pExposureSeries->m_LoadOptions.autoRotate, !rotateBefore);
        QVERIFY(w()->m_pExposureSeries->m_LoadOptions.filterPluginMode);
        rotate->setChecked(rotateBefore);
        w()->m_sPluginType.clear();
        // Renewing the snapshots with the plug-in type cleared turns filter mode off again, which
        // shows the flag comes from m_sPluginType.
        w()->TakeOptionSnapshots();
        QVERIFY(!w()->m_pExposureSeries->m_LoadOptions.filterPluginMode);
    }

    // ---- Batch window and image-sequence browser ------------------------------------------

    void browserOpensWhatWasChosen_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("opened");
        // Closing the browser with nothing chosen leaves an empty new project.
        QTest::newRow("nothing") << QStringList() << QStringList() << QStringLiteral("new project");
        // Files go through the check pass (these do not exist: nothing opens).
        QTest::newRow("files") << QStringList{"/a/1.jpg", "/a/2.jpg"} << QStringList() << QString();
        // When the browser holds open series, they take precedence: no files are requested
        // (checked below).
        QTest::newRow("series") << QStringList{"/a/1.jpg"} << QStringList{"/b/1.tif", "/b/2.tif"} << QString();
    }

    void browserOpensWhatWasChosen()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, records);
        QFETCH(QString, opened);
        SetSeries(true);
        w()->saveProjectAct->setEnabled(true);
        FakeDialogs* dialogs = InstallFakeDialogs(w());
        // The answer sits at index 1 of the save question, before the browser opens.
        dialogs->choiceAnswers = {1};  // the save question: "Nein"
        // The choice is made while the browser is open (its showing empties both).
        HDRBatchWindow* browser = w()->m_pBatchWindow;
        DialogCloser closer([&](QDialog* dialog) {
            // Only the browser is filled in; any other dialog is just closed.
            if (dialog != browser)
                return;
            // Filled in while the browser is open, because showing it empties both lists.
            browser->m_listSelectedFiles = files;
            for (const QString& path : records) {
                SExposure record;
                record.m_strFilePath = path;
                browser->m_vecOpenSeries.append(record);
            }
        });
        // Cleared so the check below sees only what this browse requested.
        w()->m_LastRequestedFiles.clear();
        w()->exposureSeriesBrowse();

        QCOMPARE(closer.Closed(), QStringLiteral("HDRBatchWindow"));
        QCOMPARE(browser->WindowMode(), 1);
        QCOMPARE(browser->GetHDRMode(), 0);
        QCOMPARE(dialogs->choiceTexts.size(), 1);  // asked once, before the browser
        // Replacing the dialogs frees the fakes, so nothing reads dialogs after this line.
        w()->SetDialogs(std::make_unique<CMainWindowDialogs>());
        // Files are passed on only when no series records were chosen; with records, the request
        // list stays empty.
        QCOMPARE(w()->LastRequestedFiles(), records.isEmpty() ? files : QStringList());
        QVERIFY(!w()->m_pExposureSeries);  // the first new project emptied the work
        // Closed without a choice: an empty project that offers nothing to save.
        if (!opened.isEmpty())
            QVERIFY(!w()->saveProjectAct->isEnabled());
    }

    // A folder dropped on the window becomes the browser's source folder, 10 ms later.
    void droppedFolderOpensTheBrowserOnIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        HDRBatchWindow* browser = w()->m_pBatchWindow;
        QString shown;
        DialogCloser closer([&](QDialog* dialog) {
            if (dialog == browser)
                shown = browser->m_pSourcePathLineEdit->text();
        });
        w()->DropPaths({dir.path()});
        // QTRY_COMPARE keeps polling and processing events, because the drop opens the browser
        // only after a short delay.
        QTRY_COMPARE(closer.Closed(), QStringLiteral("HDRBatchWindow"));
        // The source folder is read while the browser is still open.
        QCOMPARE(shown, dir.path());
        QCOMPARE(browser->WindowMode(), 1);
    }

    void cancelledNewProjectEndsBrowserAndBatch_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < Launchers().size(); ++i) {
            const QByteArray name(Launchers()[i].name);
            // Keeps exposureSeriesBrowse, batchProcessing and batchProcessingHDR32: the three
            // entries that ask to save before starting a new project.
            if (name.startsWith("exposureSeriesBrowse") || name.startsWith("batchProcessing"))
                QTest::newRow(name.constData()) << i;
        }
    }

    void cancelledNewProjectEndsBrowserAndBatch()
    {
        QFETCH(int, row);
        SetSeries(true);
        CExposureSeries* series = w()->m_pExposureSeries;
        w()->saveProjectAct->setEnabled(true);
        FakeDialogs* dialogs = InstallFakeDialogs(w());
        // Cancelling the save question should stop the launcher before anything else happens.
        dialogs->choiceAnswers = {-1};  // the save question: "Abbrechen"
        const int total = CounterTotal(w()->m_pHDRStatistic);
        DialogCloser closer;
        (w()->*Launchers()[row].slot)();
        // Read before SetDialogs frees the fake dialogs.
        const qsizetype questions = dialogs->choiceTexts.size();
        w()->SetDialogs(std::make_unique<CMainWindowDialogs>());  // frees dialogs
        QCOMPARE(questions, 1);
        // No pause, no dialog, no counter and the same series: the cancel left everything
        // untouched.
        QCOMPARE(TakePlaceholderCalls(), QStringList());
        QCOMPARE(closer.Closed(), QString());
        QCOMPARE(CounterTotal(w()->m_pHDRStatistic), total);
        QCOMPARE(w()->m_pExposureSeries, series);
    }

    void filterPluginModeRefusesWithItsNotice_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("notice");
        QTest::newRow("image-sequence browser") << "exposureSeriesBrowse" << 3;
        QTest::newRow("batch processing") << "batchProcessing" << 2;
        QTest::newRow("batch processing HDR32") << "batchProcessingHDR32" << 2;
        QTest::newRow("frame stacking") << "loadAndStackImages" << 1;
    }

    void filterPluginModeRefusesWithItsNotice()
    {
        QFETCH(QString, slot);
        QFETCH(int, notice);
        SetSeries(true);
        w()->m_sPluginType = QStringLiteral("FILTER");
        FakeDialogs* dialogs = InstallFakeDialogs(w());
        DialogCloser closer;
        // Calls the slot by its name; invokeMethod returns false if no such slot or invokable
        // exists, which fails the check.
        QVERIFY(QMetaObject::invokeMethod(w(), slot.toLatin1().constData()));
        QCOMPARE(dialogs->notices.size(), 1);
        // A notice is recorded as "title|text", and the title is the translated "Info".
        QVERIFY(dialogs->notices.first().startsWith(W::tr("Info") + "|"));
        QCOMPARE(closer.Closed(), QString());
        // In filter mode the launcher refuses before any save question.
        QCOMPARE(dialogs->questions, 0);
        QVERIFY(w()->m_pExposureSeries);
        // It is the filter state's notice of that number.
        const QString shown = dialogs->notices.first();
        // A fresh set of fakes records the reference notice for the given number; value(0) gives
        // an empty string if nothing was recorded, so the comparison fails instead of reading past
        // the end.
        FakeDialogs* expected = InstallFakeDialogs(w());
        w()->ShowFilterPluginModeInformation(notice);
        QCOMPARE(shown, expected->notices.value(0));
    }

    // ---- RAW adjustment ---------------------------------------------------------------------

    void rawWindowMakesAnUndoPointOnlyWithTheOption_data()
    {
        QTest::addColumn<bool>("option");
        QTest::newRow("option on") << true;
        QTest::newRow("option off") << false;
    }

    void rawWindowMakesAnUndoPointOnlyWithTheOption()
    {
        QFETCH(bool, option);
        SetSeries(true);
        w()->m_pOptionsWindow->m_pAutoUndoRAWCheckBox->setChecked(option);
        // The undo level before the launch; the option should add exactly one level.
        const int level = w()->m_iCurrentUndoLevel;
        // The window writes its camera profile into the home folder; it closes once its
        // preview calculations are over (it refuses while one runs).
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at a temporary folder while the window is open, so its profile file lands
        // there.
        qputenv("HOME", home.path().toUtf8());
        int shown = 0;
        {
            modaltest::ModalResponder<CRawModule> closer(
                [&shown](CRawModule* window) {
                    // Returning without rejecting leaves the window open while its controls are
                    // disabled; the responder is called again, and only the first call with the
                    // controls enabled closes it.
                    if (window->IsControlsDisabled())
                        return;
                    ++shown;
                    window->reject();
                },
                true);
            w()->rawModule();
        }
        // HOME is restored as soon as the window is closed, before the checks.
        qputenv("HOME", oldHome);
        QCOMPARE(w()->m_iCurrentUndoLevel, level + (option ? 1 : 0));
        QCOMPARE(shown, 1);
        QVERIFY(!w()->m_pRawModule->isVisible());
    }

    void acceptedRawAdjustmentReRendersOnlyWithASeries()
    {
        RZ_RAWADJUST_DATA record = {};
        // Without a series an accepted adjustment records nothing.
        w()->UpdateRAWAdjust(record);
        QCOMPARE(TakePlaceholderCalls(), QStringList());
        SetSeries(true);
        w()->m_pExposureSeriesDock->setVisible(true);  // the fusion stage: no chain run
        const int changes = w()->m_iChangeCounter;
        w()->UpdateRAWAdjust(record);
        // The change counter rising by one shows that the series was fused again.
        QCOMPARE(w()->m_iChangeCounter, changes + 1);  // the re-render fused the series again
    }

    void rawAdjustmentWithoutMemoryWarnsAndChangesNothing()
    {
        SetSeries(true);
        FakeDialogs* dialogs = InstallFakeDialogs(w());
        // A painter whose masks no buffer can hold: the series refuses before any change.
        CExposureSeries::SetPainterMaskSource([] {
            CExposureSeries::SRawAdjustPainterMasks masks;
            // 1 << 19 is 524,288 pixels per side, so one mask would need about 2.7 × 10^11 pixels.
            masks.iMaskWidth = masks.iMaskHeight = 1 << 19;
            return masks;
        });
        CExposure* e = w()->m_pExposureSeries->m_vecExposures[0];
        // The first 30 sample values, to show that the refusal left the pixels untouched.
        const std::vector<unsigned short> before(e->m_pBuffer, e->m_pBuffer + 30);
        RZ_RAWADJUST_DATA record = {};
        record.SetValue(RZ_RAWVALUE_DISTORTION_LENS, 0.7f);
        const int changes = w()->m_iChangeCounter;
        w()->UpdateRAWAdjust(record);
        // The source is reset before the checks, because a failing QCOMPARE returns from the test
        // and would otherwise leave it installed for later tests.
        CExposureSeries::SetPainterMaskSource(nullptr);
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY(dialogs->errors[0].startsWith(QStringLiteral("Nicht genug Arbeitsspeicher")));
        QCOMPARE(std::vector<unsigned short>(e->m_pBuffer, e->m_pBuffer + 30), before);
        QCOMPARE(w()->m_iChangeCounter, changes);  // no fusion after the refusal
    }

    // ---- Frame stacking through the window's slot ---------------------------------------------

    void frameStackingSnapshotCarriesTheTwoDialogs()
    {
        HDRRAWDevelopmentWindow* load = w()->m_pRAWDevelopmentWindow;
        HDROptionsWindow* options = w()->m_pOptionsWindow;
        QTemporaryDir single, series, results;
        // The fourth quality button is read back as alignQuality 3, and combo index 2 is read back
        // as interpolation 2.
        load->m_pAlignmentQualityButton4->setChecked(true);
        load->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(2);
        options->m_pPathLineEdit[HDROptionsWindow::ePathSingle]->setText(single.path());
        options->m_pPathLineEdit[HDROptionsWindow::ePathSeries]->setText(series.path());
        options->m_pPathLineEdit[HDROptionsWindow::ePathResults]->setText(results.path());
        // The remembered dialog folder should be copied into the snapshot as lastDialogPath.
        w()->pathToFolderSettings(QStringLiteral("/remembered/folder"), QStringLiteral("lastDialogPath"), false);

        const SFrameStackingSettings settings = w()->Settings();
        QCOMPARE(settings.alignQuality, 3);
        QCOMPARE(settings.interpolation, 2);
        QCOMPARE(settings.searchRadius, load->GetAlignSearchRadius());
        QCOMPARE(settings.accuracy, load->GetAlignAccuracy());
        QCOMPARE(settings.singleImageFolder, single.path());
        QCOMPARE(settings.seriesFolder, series.path());
        QCOMPARE(settings.resultsFolder, results.path());
        QCOMPARE(settings.lastDialogPath, QStringLiteral("/remembered/folder"));
        QCOMPARE(settings.imageFileFilter, w()->m_sOpenImageFilter);
        QCOMPARE(settings.progressDelay, 0u);

        // The paths and quality buttons are reset so the shared dialogs do not carry this test's
        // folders into others.
        for (int path : {HDROptionsWindow::ePathSingle, HDROptionsWindow::ePathSeries, HDROptionsWindow::ePathResults})
            options->m_pPathLineEdit[path]->clear();
        load->m_pAlignmentQualityButton2->setChecked(true);
        load->m_pAlignmentQualityButton4->setChecked(false);
    }

    void frameStackingThroughTheSlot_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("loadAnswer");
        // "Ja" and "Nein" are the answers to the load question; in the third row the save dialog
        // returns no file.
        QTest::newRow("saved, Ja") << true << true;
        QTest::newRow("saved, Nein") << true << false;
        QTest::newRow("save cancelled") << false << true;
    }

    void frameStackingThroughTheSlot()
    {
        QFETCH(bool, save);
        QFETCH(bool, loadAnswer);
        QTemporaryDir frames, output;
        const QStringList files = {frames.filePath(QStringLiteral("dark1.png")),
                                   frames.filePath(QStringLiteral("dark2.png"))};
        // Two 16 × 12 flat dark frames with greys 10 and 30, written as PNG so the stacking reads
        // real files.
        QVERIFY(WriteGreyFrame(files[0], 16, 12, 10));
        QVERIFY(WriteGreyFrame(files[1], 16, 12, 30));
        const QString master = output.filePath(QStringLiteral("master.tiff"));

        SetSeries(true);  // a loaded series is given up first
        FakeDialogs* dialogs = InstallFakeDialogs(w());
        dialogs->stackModeAnswer = STACK_DARK;
        dialogs->filesAnswer = files;
        // An empty file answer stands for a cancelled save dialog.
        dialogs->fileAnswer = save ? master : QString();
        dialogs->yesAnswer = loadAnswer;
        w()->m_LastRequestedFiles.clear();
        w()->loadAndStackImages();

        // Both frames were added, whether or not the result is saved.
        QCOMPARE(w()->m_pFrameStacking->LastResult().added, 2);
        QCOMPARE(dialogs->lastSelectedFilter, CFrameStacking::SaveSelectedFilter());
        // The save dialog opens in the frames' folder with the name given for this stack of dark1
        // and dark2.
        QCOMPARE(dialogs->lastDir, QDir(frames.path()).filePath(QStringLiteral("dark1_plus_1_Masterdark")));
        // The chosen folder is remembered: the save folder when a file was saved, else the
        // frames' folder.
        QCOMPARE(w()->pathfromFolderSettings(QStringLiteral("lastDialogPath")),
                 save ? output.path() : frames.path());
        // The master file exists only when a save file was chosen.
        QCOMPARE(QFileInfo::exists(master), save);
        // The loaded series of two was given up first.
        QVERIFY(!w()->m_pExposureSeries || w()->m_pExposureSeries->GetCount() == 1);
        // The stacked result opened as a series of one.
        QCOMPARE(w()->LastRequestedFiles() == QStringList{master}, save && loadAnswer);
        // The load question is asked only after a save, and its default is yes.
        QCOMPARE(dialogs->lastQuestion == W::tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), save);
        if (save)
            QVERIFY(dialogs->lastYesIsDefault);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowLaunchersTest)

#include "hdrmainwindow_launchers_test.moc"
