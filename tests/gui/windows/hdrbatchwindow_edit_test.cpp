// Batch window, editing the found series: cut and paste between series A and B, removing
// images and series, moving an image to a new series, the all active / inactive buttons,
// "Selektierte Bilder einladen" and "Als Projekt öffnen". Series are filled with generated
// records (no loading); the commands are sent as the series widgets send them.
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "gui/windows/batchwindowhost.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/kit/hdrdialogs.h"
#include "tests/gui/batchseriestestsupport.h"
#include "tests/gui/guitestsupport.h"
#include "tests/shared/modalresponder.h"
#include "test_registry.h"

using batchtest::MakeRecord;

namespace {

// Declaration order matters: members are destroyed in reverse, so the window goes before the host
// it was given and the main window passed to its constructor.
struct Fixture {
    guitest::TempUserFolder folder;
    QMainWindow main;
    IBatchWindowHost host;
    std::unique_ptr<HDRBatchWindow> window;
    // Pointers returned by addBatchExposureSeries; the fixture never deletes them.
    HDRBatchExposureWidget* a = nullptr;
    HDRBatchExposureWidget* b = nullptr;

    // Series A with images a0.. and B with b0.., as loading leaves them.
    Fixture(int imagesA, int imagesB, int mode = 0)
    {
        main.setGeometry(0, 0, 1200, 1000);
        window.reset(new HDRBatchWindow(&main, nullptr, nullptr));
        window->SetHost(&host);
        // Mode 0 unless given; the load-selected and open-as-project tests pass 1.
        window->setWindowMode(mode);
        a = Make(QStringLiteral("a"), imagesA);
        b = Make(QStringLiteral("b"), imagesB);
        // Every series in the window is refreshed and connected, not only a and b, so commands
        // emitted by either widget reach the window's slots.
        for (HDRBatchExposureWidget* w : window->m_BatchExposureWidgets) {
            w->RefreshExposureSeries(true);
            window->SetContextMenuEnabledAndConnect(w);
        }
    }
    // The first image creates the series, later ones are appended; Make("a", 3) gives /p/a0.jpg,
    // /p/a1.jpg and /p/a2.jpg, and a count below 1 still yields one image because the loop starts
    // at 1.
    HDRBatchExposureWidget* Make(const QString& name, int images)
    {
        HDRBatchExposureWidget* w =
            window->addBatchExposureSeries(MakeRecord(QStringLiteral("/p/%1%2.jpg").arg(name).arg(0)));
        for (int i = 1; i < images; ++i)
            w->AddExposureBatch(MakeRecord(QStringLiteral("/p/%1%2.jpg").arg(name).arg(i)));
        return w;
    }
    HDRBatchWindow& w() { return *window; }
};

// Lists the series' file names in order, as bare names such as a1.jpg for these records; a series
// whose pointer was cleared by removal gives an empty list.
QStringList Files(const HDRBatchExposureWidget* w)
{
    QStringList files;
    for (int i = 0; w->m_pExposureSeries && i < w->m_pExposureSeries->GetCount(); ++i)
        files << w->m_pExposureSeries->GetFileName(i);
    return files;
}

}  // namespace

class HDRBatchWindowEditTest : public QObject
{
    Q_OBJECT

private slots:
    // The cut label and its series are static and outlive each fixture, so they are reset here;
    // otherwise a later test's paste could reach widgets already deleted.
    void cleanup()
    {
        HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
        HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
    }

    void connectingTwiceConnectsOnce()
    {
        Fixture f(2, 1);
        QVERIFY(f.a->m_bContextMenuEnabled);
        // A second connect of an already connected widget, and a null widget, must add no second
        // connection: with two, one remove would take two images and request two previews.
        f.w().SetContextMenuEnabledAndConnect(f.a);
        f.w().SetContextMenuEnabledAndConnect(nullptr);
        QSignalSpy previews(&f.w(), &HDRBatchWindow::previewPassRequested);
        emit f.a->removeExposure(f.a->m_vecExposureLabels[0]);
        QCOMPARE(Files(f.a), QStringList({"a1.jpg"}));  // removed once, not twice
        QCOMPARE(previews.size(), 1);
    }

    void aSecondCutReplacesTheFirstAndPasteMovesIt()
    {
        Fixture f(2, 2);
        HDRExposureLabel* cutA = f.a->m_vecExposureLabels[0];
        HDRExposureLabel* cutB = f.b->m_vecExposureLabels[1];
        // A cut shows itself by disabling the cut label.
        emit f.a->cutExposure(cutA);
        QVERIFY(!cutA->isEnabled());
        emit f.b->cutExposure(cutB);
        // The second cut gives the first label back its enabled state and takes over the static
        // cut pointers.
        QVERIFY(cutA->isEnabled());
        QVERIFY(!cutB->isEnabled());
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, f.b);

        QSignalSpy previews(&f.w(), &HDRBatchWindow::previewPassRequested);
        emit f.a->pasteExposure();
        QCOMPARE(Files(f.a), QStringList({"a0.jpg", "a1.jpg", "b1.jpg"}));
        QCOMPARE(Files(f.b), QStringList({"b0.jpg"}));
        QVERIFY(cutB->isEnabled());
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutExposureLabel, nullptr);
        QCOMPARE(previews.size(), 1);
        // Arguments are source index, target index and the fused flag: B is 1 and A is 0.
        QCOMPARE(previews.at(0), QVariantList({1, 0, true}));  // source B, target A
        // A paste without a cut changes nothing.
        emit f.b->pasteExposure();
        QCOMPARE(Files(f.b), QStringList({"b0.jpg"}));
    }

    // A paste that takes a series' only image leaves it hidden, unchecked and without a series,
    // yet still in the list, so B keeps index 1.
    void pastingTheOnlyImageHidesItsSeries()
    {
        Fixture f(1, 2);
        emit f.a->cutExposure(f.a->m_vecExposureLabels[0]);
        emit f.b->pasteExposure();
        QCOMPARE(Files(f.b), QStringList({"b0.jpg", "b1.jpg", "a0.jpg"}));
        QVERIFY(f.a->isHidden());
        QVERIFY(!f.a->isChecked());
        QCOMPARE(f.a->m_pExposureSeries, nullptr);
        QCOMPARE(f.w().m_BatchExposureWidgets.size(), 2);  // the widget stays in the list
    }

    void removingTheCutImageEndsTheCut()
    {
        Fixture f(3, 1);
        // Cuts the middle image, so the removal has a following image to show.
        HDRExposureLabel* label = f.a->m_vecExposureLabels[1];
        emit f.a->cutExposure(label);
        QSignalSpy previews(&f.w(), &HDRBatchWindow::previewPassRequested);
        emit f.a->removeExposure(label);
        QCOMPARE(Files(f.a), QStringList({"a0.jpg", "a2.jpg"}));
        QVERIFY(label->isEnabled());
        // Labels are reused by position: after a1 goes, this label shows a2.
        QVERIFY(!label->pixmap().isNull());  // now shows the next image
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);
        // Only series A, index 0, is recomputed; -1 means no second series.
        QCOMPARE(previews.at(0), QVariantList({0, -1, true}));
        f.b->PrepareMenu(nullptr);
        // With the cut ended, B's menu no longer offers paste.
        QVERIFY(!f.b->m_pActionPaste->isEnabled());
    }

    // Removing a series' last image hides it and requests no preview at all.
    void removingTheLastImageDisablesTheSeries()
    {
        Fixture f(2, 1);
        QSignalSpy previews(&f.w(), &HDRBatchWindow::previewPassRequested);
        emit f.b->removeExposure(f.b->m_vecExposureLabels[0]);
        QVERIFY(f.b->isHidden());
        QCOMPARE(f.b->m_pExposureSeries, nullptr);
        QCOMPARE(previews.size(), 0);
        // A label of no image, or a sender that is no series of the window: nothing.
        emit f.a->removeExposure(f.a->m_vecExposureLabels[10]);
        // A widget built outside the window, so the window has no index for it when its
        // removeSeries arrives.
        HDRBatchExposureWidget stranger(0);
        f.w().connect(&stranger, &HDRBatchExposureWidget::removeSeries, &f.w(),
                      &HDRBatchWindow::contextMenuRemoveSeries);
        emit stranger.removeSeries();
        QCOMPARE(Files(f.a).size(), 2);
        QVERIFY(!f.a->isHidden());
    }

    void movingTheCutImageToANewSeries()
    {
        Fixture f(3, 1);
        HDRExposureLabel* label = f.a->m_vecExposureLabels[2];
        emit f.a->cutExposure(label);
        // Scrolls first so the check that the bar is back at 0 shows the window jumped back after
        // the new series was added.
        f.w().m_pSeriesScrollArea->verticalScrollBar()->setValue(30);
        QSignalSpy previews(&f.w(), &HDRBatchWindow::previewPassRequested);
        emit f.a->createNewSeries(label);
        QCOMPARE(f.w().m_BatchExposureWidgets.size(), 3);
        HDRBatchExposureWidget* added = f.w().m_BatchExposureWidgets[2];
        QCOMPARE(Files(added), QStringList({"a2.jpg"}));
        QCOMPARE(Files(f.a), QStringList({"a0.jpg", "a1.jpg"}));
        QVERIFY(added->m_bContextMenuEnabled);
        QVERIFY(label->isEnabled());
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);
        QCOMPARE(f.w().m_pSeriesScrollArea->verticalScrollBar()->value(), 0);
        QCOMPARE(previews.size(), 1);
        // The new series is appended at index 2, and only it is recomputed; A is not.
        QCOMPARE(previews.at(0), QVariantList({2, -1, true}));  // the new series only
    }

    void removingASeriesEndsItsCutAndAllActiveSkipsIt()
    {
        Fixture f(2, 2);
        emit f.b->cutExposure(f.b->m_vecExposureLabels[0]);
        // Removing the series that holds the cut image also clears the static cut pointers.
        emit f.b->removeSeries();
        QVERIFY(f.b->isHidden());
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, nullptr);
        f.w().allInactiveClicked();
        QVERIFY(!f.a->isChecked());
        // All active checks only the visible series; a removed one stays unchecked.
        f.w().allActiveClicked();
        QVERIFY(f.a->isChecked());
        QVERIFY(!f.b->isChecked());  // removed: stays inactive
    }

    void loadSelectedWithoutChecksWarnsAndStaysOpen()
    {
        // Mode 1 and a shown window, so the message box can open as a modal dialog over it.
        Fixture f(2, 1, 1);
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        QString text;
        // The responder reads the box's text and rejects it, so the test does not block on the
        // dialog.
        modaltest::ModalResponder<HDRMessageBox> answer([&](HDRMessageBox* box) {
            text = box->text();
            box->reject();
        });
        f.w().loadSelectedClicked();
        QCOMPARE(text, QStringLiteral("Bitte wählen Sie eine oder mehrere Dateien aus."));
        QVERIFY(f.w().m_listSelectedFiles.isEmpty());
        QVERIFY(f.w().isVisible());

        // Checked in both series: A's in series order, then B's; the window closes.
        f.b->m_vecExposureLabels[0]->SetChecked(true);
        f.a->m_vecExposureLabels[1]->SetChecked(true);
        f.a->m_vecExposureLabels[0]->SetChecked(true);
        f.w().loadSelectedClicked();
        QCOMPARE(f.w().m_listSelectedFiles, QStringList({"/p/a0.jpg", "/p/a1.jpg", "/p/b0.jpg"}));
        QTRY_VERIFY(!f.w().isVisible());
        // The window closed itself; this runs the leave steps the closing would hand to its host.
        f.w().DoLeaveBatchWindowActions();
    }

    void openAsProjectHandsThePathsOverSorted()
    {
        Fixture f(1, 1, 1);
        // A third series built after the constructor, so it has to be connected by hand on the
        // next lines.
        HDRBatchExposureWidget* w = f.Make(QStringLiteral("b"), 1);
        w->AddExposureBatch(MakeRecord(QStringLiteral("/p/A.jpg")));
        w->AddExposureBatch(MakeRecord(QStringLiteral("/p/a.jpg")));
        f.w().SetContextMenuEnabledAndConnect(w);
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        emit w->openSeriesAsProject();
        QStringList paths;
        for (const SExposure& file : f.w().m_vecOpenSeries)
            paths << file.m_strFilePath;
        // The paths come back sorted by character code, so uppercase A (0x41) comes before
        // lowercase a (0x61), and both come before b0.
        QCOMPARE(paths, QStringList({"/p/A.jpg", "/p/a.jpg", "/p/b0.jpg"}));
        QTRY_VERIFY(!f.w().isVisible());
        f.w().DoLeaveBatchWindowActions();
    }
};

// Adds the class to the shared test registry; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
NEVKO_REGISTER_QTEST(HDRBatchWindowEditTest)
#include "hdrbatchwindow_edit_test.moc"
