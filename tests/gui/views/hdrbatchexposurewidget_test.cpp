// Found-series widget: the count-driven thumbnail refresh, adding and removing images, the
// file list in path order, the hover preview, the context menu's entries and enabled
// states in both modes, and the commands its actions emit. Offscreen, with generated
// preview-size records.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/hdrbatchwindow.h"
#include "tests/gui/batchseriestestsupport.h"
#include "test_registry.h"

using batchtest::MakeRecord;

namespace {

// Fills w with n records named img0.jpg, img1.jpg, ...
void Fill(HDRBatchExposureWidget& w, int n, unsigned width = 300)
{
    // Each index gives its record a distinct path, from /photos/img0.jpg upward. A failing QVERIFY
    // here returns from Fill only, so the rest of the series is not added but the calling test
    // goes on.
    for (int i = 0; i < n; ++i)
        QVERIFY(w.AddExposureBatch(MakeRecord(QStringLiteral("/photos/img%1.jpg").arg(i), width)));
}

// Delivers the enter event straight to the label, so its hover handling runs offscreen without any
// real mouse movement.
void Enter(QWidget* label)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(label, &event);
}

// The counterpart of Enter: a bare Leave event sent straight to the label.
void Leave(QWidget* label)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(label, &event);
}

// A left-button double click at (2, 2) inside the label, sent synchronously like the hover events.
void DoubleClick(QWidget* label)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &event);
}

// The texts of the menu entries (separators as "-").
QStringList Texts(const QList<QAction*>& entries)
{
    QStringList texts;
    // Null entries in the returned list stand for separators, so comparing text lists also checks
    // where the separators fall.
    for (const QAction* a : entries)
        texts << (a ? a->text() : QStringLiteral("-"));
    return texts;
}

}  // namespace

class HDRBatchExposureWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test slot. The window's cut, hover and menu-open state is static and
    // shared, so clearing it here keeps one test's cut or hovered label from changing the menus or
    // hover checks of the next.
    void init()
    {
        HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
        HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
        HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
        HDRBatchWindow::s_bContextMenuOpen = false;
    }

    // A count n is a redraw point when it is a multiple of RefreshStep(n). For example,
    // RefreshStep(20) is 7 and 20 % 7 is 6, so 20 is skipped; 21 is a redraw point, which is why
    // the table jumps from 15 to 21.
    void refreshStepsFollowTheTable()
    {
        // The counts at which a growing series is redrawn, up to 600.
        const QList<int> expected = {1,   2,   4,   8,   10,  15,  21,  28,  30,  40,  60,  75,
                                     80,  100, 120, 150, 200, 250, 300, 375, 450, 500, 600};
        QList<int> full;
        for (int n = 1; n <= 600; ++n)
            if (n % HDRBatchExposureWidget::RefreshStep(n) == 0)
                full << n;
        QCOMPARE(full, expected);
        QCOMPARE(HDRBatchExposureWidget::RefreshStep(20), 7);
        // Far beyond the table the step is 100, so a huge series is redrawn every hundredth image.
        QCOMPARE(HDRBatchExposureWidget::RefreshStep(1000), 100);
    }

    void thumbnailsLagUntilAForcedRefresh()
    {
        // Mode 0 is batch processing: the group box is checkable and starts checked, unlike the
        // browser mode 1 below.
        HDRBatchExposureWidget w(0);
        QVERIFY(w.isCheckable());
        QVERIFY(w.isChecked());
        QCOMPARE(w.m_vecExposureLabels.size(), 25);  // the first row only, made at once
        Fill(w, 3);
        // Redrawn at 1 and 2, not at 3: the third thumbnail is still empty.
        QVERIFY(!w.m_vecExposureLabels[1]->pixmap().isNull());
        // Three images were added but only two redraws happened, so label 2 still has no pixmap.
        QVERIFY(w.m_vecExposureLabels[2]->pixmap().isNull());
        QCOMPARE(w.m_vecExposureLabels.size(), 75);  // a full refresh makes three rows
        // Passing true forces the redraw regardless of the count, which fills in the third
        // thumbnail.
        w.RefreshExposureSeries(true);
        QVERIFY(!w.m_vecExposureLabels[2]->pixmap().isNull());
        QVERIFY(w.m_vecExposureLabels[3]->pixmap().isNull());
        QVERIFY(!w.m_vecExposureLabels[74]->isHidden());  // three rows show, empty or not
        QVERIFY(!w.m_pSeriesPreviewLabel->pixmap().isNull());
        // A label that shows an image gets a 2-pixel frame; an empty one gets none.
        QCOMPARE(w.m_vecExposureLabels[2]->lineWidth(), 2);
        QCOMPARE(w.m_vecExposureLabels[3]->lineWidth(), 0);
        // The title is the series' output name.
        QVERIFY(w.title().startsWith(QStringLiteral("img")));
    }

    void removeByLabel()
    {
        HDRBatchExposureWidget w(0);
        Fill(w, 2);
        HDRExposureLabel* beside = w.m_vecExposureLabels[5];
        // With two images, label 5 is empty: nothing is removed and the count stays at 2.
        QCOMPARE(w.RemoveExposureBatch(beside, false), nullptr);  // shows no image
        QCOMPARE(w.m_pExposureSeries->GetCount(), 2);
        // With false, the removed record is handed back, and the caller owns it and must delete
        // it.
        CExposureBatch* taken = w.RemoveExposureBatch(w.m_vecExposureLabels[0], false);
        QVERIFY(taken);
        QCOMPARE(taken->m_strFilePath, QStringLiteral("/photos/img0.jpg"));
        delete taken;
        QCOMPARE(w.m_pExposureSeries->GetCount(), 1);
        // With true, the label's record is still removed, since the count drops, but nothing is
        // returned to the caller.
        QCOMPARE(w.RemoveExposureBatch(w.m_vecExposureLabels[0], true), nullptr);
        QCOMPARE(w.m_pExposureSeries->GetCount(), 0);
    }

    void rememberedFilesAreInPathOrder()
    {
        HDRBatchExposureWidget w(0);
        // The paths are inserted as b, A, a, so the order checked below comes from sorting, not
        // from insertion.
        for (const char* name : {"/p/b.jpg", "/p/A.jpg", "/p/a.jpg"})
            QVERIFY(w.AddExposureBatch(MakeRecord(QString::fromLatin1(name))));
        w.RememberFilePaths();
        QStringList paths;
        for (const SExposure& file : w.m_vecFiles) {
            paths << file.m_strFilePath;
            // A remembered file carries only its path: no bitmap, and -1 as the not-yet-measured
            // luminance.
            QCOMPARE(file.m_pBitmap, nullptr);
            QCOMPARE(file.m_fPreviewLuminance, -1.0f);
        }
        QCOMPARE(paths, QStringList({"/p/A.jpg", "/p/a.jpg", "/p/b.jpg"}));
        // Without a series, remembering yields an empty list and an add is refused.
        w.DeleteExposureSeries();
        w.RememberFilePaths();
        QVERIFY(w.m_vecFiles.isEmpty());
        QVERIFY(!w.AddExposureBatch(nullptr));  // no series: nothing is taken
    }

    void browserRefreshUnchecksThumbnails()
    {
        // In browser mode the box is not checkable.
        HDRBatchExposureWidget w(1);
        QVERIFY(!w.isCheckable());
        Fill(w, 2);
        w.m_vecExposureLabels[1]->SetChecked(true);
        QVERIFY(w.ExposureLabelIsChecked(1));
        // In browser mode a forced refresh clears the check marks that were set on thumbnails.
        w.RefreshExposureSeries(true);
        QVERIFY(!w.ExposureLabelIsChecked(1));
        // Indices out of range, above or below, answer false instead of failing.
        QVERIFY(!w.ExposureLabelIsChecked(1000));
        QVERIFY(!w.ExposureLabelIsChecked(-1));
    }

    void hoverPreviewFollowsTheMouse()
    {
        QLabel preview;
        QLabel* saved = HDRBatchWindow::s_pPreviewLabel;
        // The hover code draws into the window's static preview label; a local one is swapped in
        // and the old pointer is put back at the end.
        HDRBatchWindow::s_pPreviewLabel = &preview;
        HDRBatchExposureWidget w(0);
        Fill(w, 2, 320);
        w.RefreshExposureSeries(true);
        HDRExposureLabel* first = w.m_vecExposureLabels[0];
        HDRExposureLabel* second = w.m_vecExposureLabels[1];

        Enter(first);  // off while loading runs
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, nullptr);
        // Until m_bContextMenuEnabled is set, the widget treats itself as still loading and
        // ignores hover.
        w.m_bContextMenuEnabled = true;
        Enter(first);
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, first);
        // The preview label is resized to the hovered thumbnail's pixmap.
        QCOMPARE(preview.size(), first->pixmap().size());
        Enter(second);  // straight onto the next one
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, second);
        // Leaving is only acted on for the label currently shown.
        Leave(first);  // not the shown one: nothing changes
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, second);
        // While the context menu is open, leaving keeps the preview, so the menu still refers to
        // the hovered image.
        HDRBatchWindow::s_bContextMenuOpen = true;
        Leave(second);
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, second);
        HDRBatchWindow::s_bContextMenuOpen = false;
        Leave(second);
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, nullptr);
        // Clearing the hover shrinks the preview to 1 x 1.
        QCOMPARE(preview.size(), QSize(1, 1));
        Enter(w.m_vecExposureLabels[5]);  // an empty label shows nothing
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, nullptr);
        HDRBatchWindow::s_pPreviewLabel = saved;
    }

    void menuEntriesAndEnabledStates()
    {
        // a has two images, b has one, small has one image 280 wide against the others' 300, and
        // browser uses mode 1; these cover the enabled rules below.
        HDRBatchExposureWidget a(0), b(0), small(0), browser(1);
        Fill(a, 2);
        Fill(b, 1);
        QVERIFY(small.AddExposureBatch(MakeRecord(QStringLiteral("/p/s.jpg"), 280)));
        Fill(browser, 1);

        // While loading: deactivate only in batch processing, nothing in the browser.
        QCOMPARE(Texts(a.PrepareMenu(nullptr)), QStringList({"Belichtungsreihe deaktivieren"}));
        // In the browser the loading-time menu is empty.
        QVERIFY(browser.PrepareMenu(nullptr).isEmpty());

        for (HDRBatchExposureWidget* w : {&a, &b, &small, &browser})
            w->m_bContextMenuEnabled = true;
        // With loading finished, a thumbnail gives the full batch-mode menu.
        QCOMPARE(Texts(a.PrepareMenu(a.m_vecExposureLabels[0])),
                 QStringList({"Als Projekt öffnen", "-", "Belichtungsreihe deaktivieren",
                              "Belichtungsreihe entfernen", "-", "Bild in neue Reihe verschieben", "-",
                              "Bild ausschneiden", "Bild einfügen", "Bild entfernen"}));
        // The browser drops the two series entries but keeps the separators that surrounded them,
        // so two separators end up next to each other.
        QCOMPARE(Texts(browser.PrepareMenu(nullptr)),
                 QStringList({"Als Projekt öffnen", "-", "-", "Bild in neue Reihe verschieben", "-",
                              "Bild ausschneiden", "Bild einfügen", "Bild entfernen"}));
        QVERIFY(a.m_pActionMoveToNewSeries->isEnabled());
        QVERIFY(a.m_pActionCut->isEnabled());
        // No cut is pending, so paste is off.
        QVERIFY(!a.m_pActionPaste->isEnabled());
        // Beside the thumbnails (the preview label) only the entries without a label.
        a.PrepareMenu(a.m_pSeriesPreviewLabel);
        // PrepareMenu stores the label under the mouse; a widget that is not a thumbnail is stored
        // as null, which disables the per-image entries.
        QCOMPARE(a.m_pLabelUnderMouse, nullptr);
        QVERIFY(!a.m_pActionCut->isEnabled() && !a.m_pActionRemoveImage->isEnabled());
        QVERIFY(a.m_pActionOpenAsProject->isEnabled() && a.m_pActionRemoveSeries->isEnabled());
        // One image: it cannot move to a new series.
        b.PrepareMenu(b.m_vecExposureLabels[0]);
        QVERIFY(!b.m_pActionMoveToNewSeries->isEnabled());

        // A cut from a: paste offered in b (same size), not in a itself nor in another size.
        HDRBatchWindow::s_pCurrentlyCutBatchExposure = &a;
        // These two static pointers mark a pending cut, as the window's cut command would leave
        // them.
        HDRBatchWindow::s_pCurrentlyCutExposureLabel = a.m_vecExposureLabels[0];
        b.PrepareMenu(nullptr);
        QVERIFY(b.m_pActionPaste->isEnabled());
        a.PrepareMenu(nullptr);
        QVERIFY(!a.m_pActionPaste->isEnabled());
        small.PrepareMenu(nullptr);
        QVERIFY(!small.m_pActionPaste->isEnabled());
        // After its series is deleted, b no longer accepts the paste either.
        b.DeleteExposureSeries();
        b.PrepareMenu(nullptr);
        QVERIFY(!b.m_pActionPaste->isEnabled());
    }

    void actionsEmitTheirCommands()
    {
        HDRBatchExposureWidget w(0);
        Fill(w, 2);
        w.m_bContextMenuEnabled = true;
        // The actions below report the label stored here, label 1.
        w.PrepareMenu(w.m_vecExposureLabels[1]);
        QSignalSpy open(&w, &HDRBatchExposureWidget::openSeriesAsProject);
        QSignalSpy cut(&w, &HDRBatchExposureWidget::cutExposure);
        QSignalSpy moved(&w, &HDRBatchExposureWidget::createNewSeries);
        QSignalSpy removed(&w, &HDRBatchExposureWidget::removeExposure);
        QSignalSpy removedSeries(&w, &HDRBatchExposureWidget::removeSeries);
        QSignalSpy pasted(&w, &HDRBatchExposureWidget::pasteExposure);
        // The actions only emit their signals: the labels are still in place afterwards, which the
        // comparisons rely on.
        w.m_pActionCut->trigger();
        w.m_pActionMoveToNewSeries->trigger();
        w.m_pActionRemoveImage->trigger();
        w.m_pActionRemoveSeries->trigger();
        // A disabled QAction ignores trigger, and with no cut pending paste would be disabled, so
        // it is switched on by hand.
        w.m_pActionPaste->setEnabled(true);
        w.m_pActionPaste->trigger();
        w.m_pActionOpenAsProject->trigger();
        QCOMPARE(cut.size(), 1);
        QCOMPARE(cut.at(0).at(0).value<HDRExposureLabel*>(), w.m_vecExposureLabels[1]);
        QCOMPARE(moved.at(0).at(0).value<HDRExposureLabel*>(), w.m_vecExposureLabels[1]);
        QCOMPARE(removed.at(0).at(0).value<HDRExposureLabel*>(), w.m_vecExposureLabels[1]);
        QCOMPARE(removedSeries.size(), 1);
        QCOMPARE(pasted.size(), 1);
        QCOMPARE(open.size(), 1);
        // The preview's double click opens the series once the full menu is on.
        DoubleClick(w.m_pSeriesPreviewLabel);
        QCOMPARE(open.size(), 2);
        // With the full menu off, as while loading, the double click emits nothing.
        w.m_bContextMenuEnabled = false;
        DoubleClick(w.m_pSeriesPreviewLabel);
        QCOMPARE(open.size(), 2);
        w.m_pActionDeactivate->trigger();
        QVERIFY(!w.isChecked());
        // Deactivating unchecks the box, and an unchecked box disables its thumbnails.
        QVERIFY(!w.m_vecExposureLabels[0]->isEnabled());  // an inactive series greys its thumbnails
    }

    void openingTheMenuActivatesTheSeries()
    {
        HDRBatchExposureWidget w(0);
        Fill(w, 1);
        // The series starts inactive so the test can see the menu turn it back on.
        w.setChecked(false);
        bool openWhileShown = false;
        // Closes the menu as soon as it pops up.
        QTimer closer;
        // QMenu::exec blocks inside sendEvent, so this timer polls every 5 ms for the popup,
        // records the menu-open flag while the menu is up, then closes the menu to let exec
        // return.
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                openWhileShown = HDRBatchWindow::s_bContextMenuOpen;
                popup->close();
            }
        });
        closer.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(&w, &event);
        QVERIFY(w.isChecked());
        QVERIFY(openWhileShown);
        // Once the menu has closed, the flag is cleared again.
        QVERIFY(!HDRBatchWindow::s_bContextMenuOpen);
    }
};


NEVKO_REGISTER_QTEST(HDRBatchExposureWidgetTest)
#include "hdrbatchexposurewidget_test.moc"
