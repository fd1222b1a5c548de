// The central image view: construction of its tool-bar controls, zoom and scrolling,
// mouse handling of the scroll area and the label, overlay texts and the status readout.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "test_registry.h"

namespace {

// The main window's side of the view, recording what the view asks of it.
struct SFakeHost : IImagePreviewHost
{
    // Source and result have different sizes, so a test can tell from the view's pixmap size which
    // of the two is shown.
    QPixmap source{10, 20};
    QPixmap result{30, 40};
    int changes = 0;
    int titles = 0;
    int unselects = 0;
    bool saveEnabled = false;
    bool postProcessingVisible = false;
    QPixmap GetSourceImage() override { return source; }
    QPixmap GetResultImage() override { return result; }
    // Each counted change also marks saving as enabled; the number returned is the running count.
    int CountProjectChange() override
    {
        saveEnabled = true;
        return ++changes;
    }
    void UpdateWindowTitle() override { ++titles; }
    bool IsPostProcessingDockVisible() override { return postProcessingVisible; }
    void UnselectTimeline() override { ++unselects; }
    // Both brush-size actions are null, so the view must work without them.
    QAction* PaintSizeMinusAction() override { return nullptr; }
    QAction* PaintSizePlusAction() override { return nullptr; }
};

// A main window with the two tool bars the view fills.
struct SViewFixture
{
    QMainWindow window;
    // Both tool bars are children of the window and get the object names the real main window
    // uses.
    QToolBar* imageBar = new QToolBar(&window);
    QToolBar* paintBar = new QToolBar(&window);
    HDRImagePreview* view = nullptr;
    SFakeHost host;

    SViewFixture()
    {
        // The host is set before the view is built and cleared in the destructor, so no later test
        // sees a host that no longer exists.
        HDRImagePreview::SetHost(&host);
        imageBar->setObjectName(QStringLiteral("toolBarImage"));
        paintBar->setObjectName(QStringLiteral("toolBarPaint"));
        window.addToolBar(imageBar);
        window.addToolBar(paintBar);
        view = new HDRImagePreview(&window, imageBar, paintBar);
        window.setCentralWidget(view);
    }
    ~SViewFixture() { HDRImagePreview::SetHost(nullptr); }

    // Shows the window and gives the scroll area a fixed size of w x h.
    void Show(int w, int h)
    {
        // The size is fixed on the scroll area, not on the window, so zoom and scroll values
        // follow from exactly w x h.
        view->m_pScrollArea->setFixedSize(w, h);
        window.show();
        // A window that is not exposed fails the test; QVERIFY returns from Show only, and the
        // caller goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QScrollBar* HBar() const { return view->m_pScrollArea->horizontalScrollBar(); }
    QScrollBar* VBar() const { return view->m_pScrollArea->verticalScrollBar(); }
};

// A mouse event sent to w (ignored events travel on to the scroll area).
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Local and global positions are both given, and sendEvent delivers the event at once without
    // the window system.
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void SendWheel(QWidget* w, QPoint pos, int delta, Qt::MouseButtons buttons = Qt::NoButton)
{
    // Only the angle delta is set, as (0, delta); 120 is one notch of a standard wheel.
    QWheelEvent event(QPointF(pos), w->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// A series of the given size for the readout and the brush (no buffers).
struct SSeries
{
    CExposureSeries* series = new CExposureSeries(false);
    // Member initialisers run before the body, so the previous global is captured before the new
    // series replaces it; the destructor restores it and deletes the series.
    CExposureSeries* saved = g_pExposureSeries;
    SSeries(unsigned w, unsigned h, unsigned pw, unsigned ph)
    {
        series->m_uiWidth = w;
        series->m_uiHeight = h;
        series->m_uiPreviewWidth = pw;
        series->m_uiPreviewHeight = ph;
        g_pExposureSeries = series;
    }
    ~SSeries()
    {
        g_pExposureSeries = saved;
        delete series;
    }
    CExposure* Add(const QString& path, int iso, const QString& model)
    {
        CExposure* e = new CExposure();
        e->m_strFilePath = path;
        e->m_iISO = iso;
        e->m_strCameraModel = model;
        series->m_vecExposures.append(e);
        // The first exposure added becomes the master, which the status readout uses.
        if (!series->m_pMaster)
            series->m_pMaster = e;
        return e;
    }
};

QString TrView(const char* text)
{
    // Translated with the view's context, so expected texts match the view's own whatever
    // translation is loaded.
    return QCoreApplication::translate("HDRImagePreview", text);
}

}  // namespace

class HDRImagePreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HDRCursor::Init(); }

    void cleanup()
    {
        RZ_UI_SetImageSizeMode(1);
        // After each test the image size mode goes back to 1 and preview mode to true.
        COptions::getInstance()->m_bPreviewMode = true;
    }

    void init()
    {
        // Before each test both overlays are off, the size mode is 1 and preview mode is off, so
        // every test starts from the same engine state.
        RZ_UI_SetLimitPixelMode(0);
        RZ_UI_SetHeatmapMode(0);
        RZ_UI_SetImageSizeMode(1);
        COptions::getInstance()->m_bPreviewMode = false;
    }

    // The start state of both tool bars, the globals and the radius hook.
    void constructionStartState()
    {
        SViewFixture f;
        HDRImagePreview* v = f.view;
        // The constructor publishes the view and its label through the two globals.
        QCOMPARE(g_pHDRImagePreview, v);
        QCOMPARE(g_pPreviewImage, v->m_pPreviewLabel);
        QCOMPARE(v->m_pPreviewLabel->parentWidget(), v->m_pScrollArea->viewport());
        // With no picture set yet the pixmap size is the invalid (-1, -1).
        QCOMPARE(v->m_PixmapSize, QSize(-1, -1));
        QCOMPARE(v->m_pPreviewLabel->m_FilmStrip.size(), QSize(32, 20));
        QVERIFY(v->m_pPreviewLabel->m_pMagnifier->isHidden());

        // Each row gives a button, whether its tool-bar action is visible, whether it is checkable
        // and whether it starts checked.
        const struct
        {
            QPushButton* button;
            bool shown;
            bool checkable;
            bool checked;
        } buttons[] = {
            {v->m_pPreviewModeButton, true, true, false},  {v->m_pDisplayQualityButton, true, true, true},
            {v->m_pShowLimitsButton, false, true, false},   {v->m_pShowHeatmapButton, true, true, false},
            {v->m_pActualSizeButton, true, false, false},   {v->m_pFitToScreenButton, true, true, false},
            {v->m_pAdditionalButton, true, true, false},    {v->m_pCropButton, false, false, false},
            {v->m_pMirrorButton, false, false, false},      {v->m_pFlipButton, false, false, false},
            {v->m_pRotateLeftButton, false, false, false},  {v->m_pRotateRightButton, false, false, false},
            {v->m_pAlignScrollButton, false, false, false}, {v->m_pAlignRotateButton, false, false, false},
            {v->m_pAlignZoomButton, false, false, false},
        };
        for (const auto& b : buttons) {
            QVERIFY(f.imageBar->isAncestorOf(b.button));
            // A widget on a QToolBar is shown and hidden through its action, so visibility is read
            // from the action that holds the button.
            bool shown = false;
            for (QAction* a : f.imageBar->actions())
                if (f.imageBar->widgetForAction(a) == b.button)
                    shown = a->isVisible();
            QCOMPARE(shown, b.shown);
            QCOMPARE(b.button->isCheckable(), b.checkable);
            QCOMPARE(b.button->isChecked(), b.checked);
            // Every button is 40 x 40 and has a tooltip that starts with the HTML heading.
            QCOMPARE(b.button->size(), QSize(40, 40));
            QVERIFY(b.button->toolTip().startsWith(QStringLiteral("<H3><p>")));
        }
        QVERIFY(v->m_pAdditionalPlaceholderAction->isVisible());
        QCOMPARE(v->m_pAdditionalPlaceholder->width(), 320);
        QCOMPARE(RZ_UI_GetDisplayQualityMode(), 1);
        QCOMPARE(v->ZoomValue(), 100);
        QCOMPARE(v->m_pZoomSlider->minimum(), 5);
        QCOMPARE(v->m_pZoomSlider->maximum(), 1000);
        // The zoom slider emits while it is dragged and does not reset on a double click.
        QVERIFY(v->m_pZoomSlider->m_bEmitWhileDragging);
        QVERIFY(!v->m_pZoomSlider->m_bDoubleClickReset);

        // The toggle shows the geometry buttons and hides the placeholder.
        v->m_pAdditionalButton->setChecked(true);
        QVERIFY(!v->m_pAdditionalPlaceholderAction->isVisible());
        for (QAction* a : f.imageBar->actions())
            if (f.imageBar->widgetForAction(a) == v->m_pMirrorButton)
                QVERIFY(a->isVisible());

        // Brush shapes: engine brush type as item data, one separator.
        QList<int> data;
        const auto* model = qobject_cast<QStandardItemModel*>(v->m_pBrushTypeCombo->model());
        QVERIFY(model);
        for (int i = 0; i < v->m_pBrushTypeCombo->count(); ++i)
            data << (v->m_pBrushTypeCombo->itemData(i).isValid() ? v->m_pBrushTypeCombo->itemData(i).toInt() : -1);
        QCOMPARE(data, (QList<int>{0, 1, 3, 4, 5, 8, 9, -1, 2, 6, 7}));
        QCOMPARE(v->m_pBrushTypeCombo->itemText(0), QStringLiteral(" Kreis"));
        QVERIFY(f.paintBar->isAncestorOf(v->m_pBrushSlider));
        QVERIFY(f.paintBar->isAncestorOf(v->m_pWeightSlider));
        QCOMPARE(v->m_pBrushSlider->GetValueInt(), 50);
        QCOMPARE(v->m_pBrushOpacitySlider->GetValueInt(), 50);
        QCOMPARE(v->m_pWeightSlider->GetValueInt(), 0);
        // Index 8 holds engine type 2 in the list above, so choosing it must set the engine's
        // brush type to 2.
        v->m_pBrushTypeCombo->setCurrentIndex(8);
        QCOMPARE(RZ_UI_GetBrushTypeMode(), 2);

        // A slider in radius mode hands its name to the view.
        HDRSlider radius(nullptr, QStringLiteral("Radius"), QStringLiteral("-"), QStringLiteral("+"));
        radius.PublishRadius();
        QCOMPARE(v->m_strRadiusText, QStringLiteral("Radius"));
    }

    void clippedPixelsAndChangeCounting()
    {
        SViewFixture f;
        QTemporaryDir dir;
        // The statistics store writes into a temporary folder, given with a trailing slash, and is
        // installed only for the limits clicks.
        HDRStatistic store(dir.path() + QLatin1Char('/'));
        SetStatisticStore(&store);
        QSignalSpy limits(f.view, &HDRImagePreview::showLimitsClicked);
        f.view->EnableShowLimits();
        // The first click turns the mode on, counts one viewing and emits the signal once.
        f.view->m_pShowLimitsButton->click();
        QCOMPARE(RZ_UI_GetLimitPixelMode(), 1);
        QCOMPARE(store.CounterValue(QStringLiteral("m_iBorderPixelViewed")), 1);
        QCOMPARE(limits.count(), 1);
        // The second click turns the mode off and emits again without raising the counter.
        f.view->m_pShowLimitsButton->click();  // off: counts nothing
        QCOMPARE(RZ_UI_GetLimitPixelMode(), 0);
        QCOMPARE(store.CounterValue(QStringLiteral("m_iBorderPixelViewed")), 1);
        QCOMPARE(limits.count(), 2);
        SetStatisticStore(nullptr);

        f.view->m_pShowHeatmapButton->click();
        QCOMPARE(RZ_UI_GetHeatmapMode(), 1);
        // Disabling the heatmap resets the engine mode to 0 and hides the button.
        f.view->DisableShowHeatmap();
        QCOMPARE(RZ_UI_GetHeatmapMode(), 0);
        QVERIFY(f.view->m_pShowHeatmapButton->isHidden());

        // A disabling call consumes the ignore flag without counting a change or updating the
        // title.
        f.view->SetNextRefreshButtonEnabledIgnore(true);
        f.view->SetRefreshButtonEnabled(false);
        QVERIFY(!f.view->m_bNextRefreshIgnore);
        QCOMPARE(f.host.titles, 0);
        // Every enabling call marks saving as enabled and updates the title once; the timeline is
        // unselected for the first time on the third call.
        for (int call = 1; call <= 3; ++call) {
            f.view->SetRefreshButtonEnabled(true);
            QVERIFY(f.host.saveEnabled);
            QCOMPARE(f.host.titles, call);
            QCOMPARE(f.host.unselects, call == 3 ? 1 : 0);
        }
    }

    void zoomSteps_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Buttons move to the next multiple of 25 (100 -> 125, 110 -> 125, 110 -> 100) within the
        // range 5 to 1000; wheel notches move by about a tenth, at least one step (5 -> 6), and
        // never below 5.
        QTest::newRow("in 5") << "in" << 5 << 25;
        QTest::newRow("in 100") << "in" << 100 << 125;
        QTest::newRow("in 110") << "in" << 110 << 125;
        QTest::newRow("out 125") << "out" << 125 << 100;
        QTest::newRow("out 110") << "out" << 110 << 100;
        QTest::newRow("out 25") << "out" << 25 << 5;
        QTest::newRow("out 1000") << "out" << 1000 << 975;
        QTest::newRow("wheel up 100") << "up" << 100 << 110;
        QTest::newRow("wheel up 5") << "up" << 5 << 6;
        QTest::newRow("wheel down 100") << "down" << 100 << 90;
        QTest::newRow("wheel down 6") << "down" << 6 << 5;
        QTest::newRow("wheel down 5") << "down" << 5 << 5;
    }
    void zoomSteps()
    {
        QFETCH(QString, operation);
        QFETCH(int, from);
        QFETCH(int, to);
        SViewFixture f;
        f.view->SetPixmap(QPixmap(200, 100));
        f.view->m_pZoomSlider->SetValueInt(from);
        // Fit is checked beforehand so the test shows that any zoom step unchecks it.
        f.view->m_pFitToScreenButton->setChecked(true);
        if (operation == QLatin1String("in"))
            f.view->zoomInClicked();
        else if (operation == QLatin1String("out"))
            f.view->zoomOutClicked();
        else
            f.view->wheelZoom(operation == QLatin1String("up") ? 120 : -120, QPoint());
        QCOMPARE(f.view->ZoomValue(), to);
        QVERIFY(!f.view->m_pFitToScreenButton->isChecked());
        // The label is the pixmap scaled by the zoom: at 125 a 200 x 100 pixmap becomes 250 x 125.
        QCOMPARE(f.view->m_pPreviewLabel->size(), QSize(int(200 * (to / 100.0f)), int(100 * (to / 100.0f))));
    }

    // Smooth wheels: eight deltas of 15 make one step; a change of direction starts anew.
    void wheelAccumulatesPartialDeltas()
    {
        SViewFixture f;
        f.view->SetPixmap(QPixmap(200, 100));
        // Seven deltas of 15 sum to 105, short of the 120 of one notch, so the zoom stays at 100;
        // the eighth completes it.
        for (int i = 0; i < 7; ++i)
            f.view->wheelZoom(15, QPoint());
        QCOMPARE(f.view->ZoomValue(), 100);
        f.view->wheelZoom(15, QPoint());
        QCOMPARE(f.view->ZoomValue(), 110);
        // +100 then -100: the change of direction drops the positive remainder, and -100 alone is
        // short of a notch.
        f.view->wheelZoom(100, QPoint());
        f.view->wheelZoom(-100, QPoint());
        QCOMPARE(f.view->ZoomValue(), 110);
        // -20 adds to the kept -100 to make -120, one step down.
        f.view->wheelZoom(-20, QPoint());
        QCOMPARE(f.view->ZoomValue(), 100);
    }

    void fitDoubleClickAndSetPixmap()
    {
        SViewFixture f;
        // Before any picture a fit gives the smallest zoom.
        f.view->fitToScreenClicked();
        QCOMPARE(f.view->ZoomValue(), 5);
        f.Show(800, 800);
        f.view->SetPixmap(QPixmap(4000, 3000));
        f.view->FitToScreen();
        // The 800 x 800 area is relatively narrower than 4000 x 3000, so the width limits: int(800
        // / 4000 * 99) = 19, and 4000 x 3000 at 19 % is 760 x 570.
        QCOMPARE(f.view->ZoomValue(), 19);
        QVERIFY(f.view->m_pFitToScreenButton->isChecked());
        QCOMPARE(f.view->m_pPreviewLabel->size(), QSize(760, 570));

        // Double click: fit -> 1:1 -> fit.
        QWidget* viewport = f.view->m_pScrollArea->viewport();
        // A left double click on the fitted picture switches to 1:1 and unchecks fit; the right
        // double click below leaves the zoom unchanged.
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.view->ZoomValue(), 100);
        QVERIFY(!f.view->m_pFitToScreenButton->isChecked());
        QTest::mouseDClick(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.view->ZoomValue(), 100);
        f.view->doubleClick();
        QCOMPARE(f.view->ZoomValue(), 19);
        QVERIFY(f.view->m_pFitToScreenButton->isChecked());
        f.view->actualSizeClicked();

        // The same size keeps the scroll position; another size is centred.
        f.HBar()->setValue(1234);
        f.VBar()->setValue(321);
        f.view->SetPixmap(QPixmap(4000, 3000));
        QCOMPARE(f.HBar()->value(), 1234);
        QCOMPARE(f.VBar()->value(), 321);
        f.view->SetPixmap(QPixmap(3000, 4000));
        QCOMPARE(f.HBar()->value(), f.HBar()->maximum() / 2);
        QCOMPARE(f.VBar()->value(), f.VBar()->maximum() / 2);

        // A histogram is fitted once.
        f.view->SetIsHistogram(true);
        QCOMPARE(f.view->ZoomValue(), int(800.0f / 4000 * 99));
        f.view->m_pZoomSlider->SetValueInt(50);
        f.view->SetIsHistogram(true);
        QCOMPARE(f.view->ZoomValue(), 50);
    }

    void positionRoundTrips()
    {
        SViewFixture f;
        f.Show(800, 600);
        f.view->SetPixmap(QPixmap(2000, 1500));
        // Positions are fractions of the scroll range, and reading back gives the same fractions
        // within 0.001.
        f.view->MoveToPosition(0.3f, 0.7f);
        float x = 0, y = 0;
        f.view->GetPosition(&x, &y);
        QVERIFY(qAbs(x - 0.3f) < 0.001f);
        QVERIFY(qAbs(y - 0.7f) < 0.001f);
        // 0 and 1 land exactly on the minimum and maximum of the scroll bars.
        f.view->MoveToPosition(0.0f, 1.0f);  // clamped to the scroll range
        QCOMPARE(f.HBar()->value(), 0);
        QCOMPARE(f.VBar()->value(), f.VBar()->maximum());

        f.view->m_pZoomSlider->SetValueInt(250);
        // The slider's value is applied through the view's update slot before scrolling.
        f.view->sliderValueUpdated();
        f.HBar()->setValue(777);
        f.VBar()->setValue(555);
        // The remembered zoom and scroll survive a fit, and restoring them unchecks fit again.
        f.view->RememberImagePosition();
        f.view->FitToScreen();
        f.view->RecoverImagePosition();
        QCOMPARE(f.view->ZoomValue(), 250);
        QCOMPARE(f.HBar()->value(), 777);
        QCOMPARE(f.VBar()->value(), 555);
        QVERIFY(!f.view->m_pFitToScreenButton->isChecked());
    }

    // Press at (100, 100) with scroll (400, 300), move to (60, 120).
    void dragScrolls()
    {
        SViewFixture f;
        f.Show(800, 600);
        f.view->SetPixmap(QPixmap(2000, 2000));
        f.HBar()->setValue(400);
        f.VBar()->setValue(300);
        QSignalSpy drags(f.view->m_pScrollArea, &_QScrollArea::cursorDrag);
        QWidget* label = f.view->m_pPreviewLabel;
        // The label lies inside the viewport, so viewport positions are shifted into label
        // coordinates; events the label ignores travel on to the scroll area.
        const QPoint offset = label->mapFrom(f.view->m_pScrollArea->viewport(), QPoint(0, 0));
        SendMouse(label, QEvent::MouseButtonPress, QPoint(100, 100) + offset, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(f.view->m_pScrollArea->m_bPressed);
        SendMouse(label, QEvent::MouseMove, QPoint(60, 120) + offset, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(drags.count(), 1);
        // The signal carries the drag from press to pointer (100 - 60, 100 - 120) = (40, -20) and
        // the scroll values at the press, 400 and 300.
        QCOMPARE(drags.at(0).at(0).toInt(), 40);
        QCOMPARE(drags.at(0).at(1).toInt(), -20);
        QCOMPARE(drags.at(0).at(2).toUInt(), 400u);
        QCOMPARE(drags.at(0).at(3).toUInt(), 300u);
        QCOMPARE(f.HBar()->value(), 440);
        QCOMPARE(f.VBar()->value(), 280);
        // The squared drag distance is 40 * 40 + 20 * 20 = 2000.
        QCOMPARE(f.view->m_pScrollArea->m_iDragDistance2, 2000);
        SendMouse(label, QEvent::MouseButtonRelease, QPoint(60, 120) + offset, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!f.view->m_pScrollArea->m_bPressed);
        // Moves without a button only report the pointed pixel.
        SendMouse(label, QEvent::MouseMove, QPoint(300, 300) + offset, Qt::NoButton, Qt::NoButton);
        QCOMPARE(drags.count(), 1);
        QCOMPARE(f.HBar()->value(), 440);
    }

    void rightButtonSwapsPictures()
    {
        SViewFixture f;
        f.Show(400, 300);
        QWidget* viewport = f.view->m_pScrollArea->viewport();
        // With paint mode off and on alike, a right press shows the host's source picture (10 x
        // 20) and the release shows its result (30 x 40).
        for (bool painting : {false, true}) {
            f.view->EnablePaintMode(painting, QCursor(Qt::CrossCursor), 1.0f, 1.0f, 0, 0, 0);
            SendMouse(viewport, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
            QCOMPARE(f.view->m_PixmapSize, QSize(10, 20));
            // While painting neither the drag nor the cursor starts.
            QCOMPARE(f.view->m_pScrollArea->m_bPressed, !painting);
            QCOMPARE(f.view->m_pScrollArea->cursor().shape(),
                     painting ? Qt::CrossCursor : HDRCursor::ClosedHand.shape());
            SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton, Qt::NoButton);
            QCOMPARE(f.view->m_PixmapSize, QSize(30, 40));
        }
        // Turning paint mode off restores the open hand and keeps the brush size of the last
        // enabling call, not the new 9.
        f.view->EnablePaintMode(false, QCursor(Qt::CrossCursor), 9.0f, 9.0f, 9, 9, 9);
        QCOMPARE(f.view->m_pScrollArea->cursor().shape(), HDRCursor::OpenHand.shape());
        QCOMPARE(f.view->m_pPreviewLabel->m_fBrushSize, 1.0f);
    }

    void strokesWheelAndPointedPixel()
    {
        SViewFixture f;
        // Full size 3000 x 2000 with a preview of 1500 x 1000.
        SSeries series(3000, 2000, 1500, 1000);
        f.Show(1200, 900);
        f.view->SetPixmap(QPixmap(2000, 1000));
        // At 50 % the 2000-pixel-wide pixmap becomes a label 1000 wide, checked next.
        f.view->m_pZoomSlider->SetValueInt(50);
        f.view->sliderValueUpdated();
        _QPreviewLabel* label = f.view->m_pPreviewLabel;
        QCOMPARE(label->width(), 1000);

        // Label x = 333 at half size is picture x = 666.
        QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
        SendMouse(label, QEvent::MouseMove, QPoint(333, 101), Qt::NoButton, Qt::NoButton);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(0).toPoint(), QPoint(666, 202));

        QSignalSpy strokes(label, &_QPreviewLabel::drawEnded);
        QSignalSpy zooms(label, &_QPreviewLabel::wheelZoom);
        f.view->EnablePaintMode(true, QCursor(Qt::CrossCursor), 0.5f, 0.75f, 255, 0, 0);
        // A release without points sends nothing.
        SendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(strokes.count(), 0);

        // One press and 1000 moves give 1001 points; the last move, i = 1000, is at (1000 % 900,
        // 1000 / 900) = (100, 1).
        SendMouse(label, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 1000; ++i)
            SendMouse(label, QEvent::MouseMove, QPoint(i % 900, i / 900), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(label->m_PointList.size(), 1001);
        // The point list's capacity has grown to 2000 to hold the 1001 points.
        QCOMPARE(label->m_PointList.capacity(), 2000);
        // The wheel is ignored while the left button paints.
        SendWheel(label, QPoint(10, 10), 120, Qt::LeftButton);
        QCOMPARE(zooms.count(), 0);
        SendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(strokes.count(), 1);
        const auto points = strokes.at(0).at(0).value<QVarLengthArray<QPoint>>();
        QCOMPARE(points.size(), 1001);
        QCOMPARE(points[0], QPoint(0, 0));
        QCOMPARE(points[1000], QPoint(100, 1));
        // The brush size sent with the stroke is 3000 * 0.1 * 0.5 * 0.5 = 75.
        QCOMPARE(strokes.at(0).at(1).toFloat(), 3000 * 0.1f * 0.5f * 0.5f);
        QCOMPARE(strokes.at(0).at(2).toFloat(), 0.75f);
        // The release hands the points on and empties the list, ready for the next stroke.
        QVERIFY(label->m_PointList.isEmpty());
        QVERIFY(!f.view->m_pScrollArea->m_bPressed);  // painting never drags

        // Without a button the wheel is passed on, its position mapped to picture coordinates:
        // (10, 10) at half zoom is (20, 20).
        SendWheel(label, QPoint(10, 10), 120);
        QCOMPARE(zooms.count(), 1);
        QCOMPARE(zooms.at(0).at(1).toPoint(), QPoint(20, 20));
    }

    // The pointer at picture point (1, 1) magnifies the 7 x 7 block around (3, 3).
    void magnifierClampsToThePicture()
    {
        SViewFixture f;
        QImage picture(20, 20, QImage::Format_ARGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.setPixel(x, y, qRgb(x * 10, y * 10, 77));
        f.view->SetPixmap(QPixmap::fromImage(picture));
        _QPreviewLabel* label = f.view->m_pPreviewLabel;
        // The centre is clamped so the whole 7 x 7 block lies inside the picture: pointing at (1,
        // 1) shows pixels 0 to 6, each as a 15-pixel cell, 105 in all.
        label->UpdateMagnifier(1, 1, QPoint(100, 100));
        const QImage shown = label->m_pMagnifier->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(105, 105));
        // Cells of 15 pixels: the centre of cell (c, r) shows picture pixel (c, r).
        for (int c : {0, 3, 6})
            QCOMPARE(shown.pixel(c * 15 + 7, c * 15 + 7), qRgb(c * 10, c * 10, 77));
        // The magnifier is placed 10 pixels right of and below the given point.
        QCOMPARE(label->m_pMagnifier->pos(), QPoint(110, 110));
        label->m_pMagnifier->hide();
    }
    void overlayTexts()
    {
        const auto tr = [](const char* text) { return QCoreApplication::translate("_QPreviewLabel", text); };
        // The percentage is padded to three places ("  35%" against " 100%"); mode 3 gives no
        // line.
        QCOMPARE(_QPreviewLabel::PreviewGenerationLine1(1, 0.35f),
                 tr("Vorschaubilder werden erzeugt") + QStringLiteral(" ...  35%"));
        QCOMPARE(_QPreviewLabel::PreviewGenerationLine1(2, 1.0f),
                 tr("Galerie wird erstellt") + QStringLiteral(" ... 100%"));
        QCOMPARE(_QPreviewLabel::PreviewGenerationLine1(3, 0.5f), QString());
        QCOMPARE(_QPreviewLabel::PreviewGenerationLine2(1, 0.35f),
                 QStringLiteral(". . . ") + tr("Bitte einen Moment Geduld") + QStringLiteral(" . . ."));
        QCOMPARE(_QPreviewLabel::PreviewGenerationLine2(2, 0.05f), tr("ESC zum abbrechen"));
        const QString prefix = tr("verbleibende Berechnungszeit") + QStringLiteral(": ");
        // A zero fraction or zero time gives no text; minutes are shown only when nonzero,
        // singular for one.
        QCOMPARE(_QPreviewLabel::RemainingTimeText(0.25f, 10000.0f),
                 prefix + QStringLiteral("34 ") + tr("Sekunden"));
        QCOMPARE(_QPreviewLabel::RemainingTimeText(0.25f, 60000.0f),
                 prefix + QStringLiteral("3 ") + tr("Minuten") + QStringLiteral(" 19 ") + tr("Sekunden"));
        QCOMPARE(_QPreviewLabel::RemainingTimeText(0.5f, 100000.0f),
                 prefix + QStringLiteral("1 ") + tr("Minute") + QStringLiteral(" 51 ") + tr("Sekunden"));
        QCOMPARE(_QPreviewLabel::RemainingTimeText(0.0f, 60000.0f), QString());
        QCOMPARE(_QPreviewLabel::RemainingTimeText(0.5f, 0.0f), QString());
        // Only mode 1 has a text for blocked input; mode 2 gives none.
        QCOMPARE(_QPreviewLabel::BlockUserText(2), QString());
        QVERIFY(!_QPreviewLabel::BlockUserText(1).isEmpty());
    }

    // The real bracket: seven shots of 640 x 427 with ISO and camera model in the EXIF.
    void statusOfARealSeries()
    {
        SViewFixture f;
        SSeries series(640, 427, 320, 213);
        const QString dir = QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/");
        // Each exposure starts empty, then gets its path and reads ISO and camera model from the
        // file's EXIF.
        for (int i = 0; i < 7; ++i) {
            CExposure* e = series.Add(QString(), -1, QString());
            e->SetFilePath(dir + QStringLiteral("stack_room_exp_%1.jpg").arg(i));
            e->LoadExif();
        }
        const CExposure* master = series.series->m_pMaster;
        QCOMPARE(master->m_iISO, 200);
        QVERIFY(!master->m_strCameraModel.isEmpty());
        f.view->updateStatusBar(QPoint(10, 20), qRgb(1, 2, 3));
        const QString info = f.view->m_pStatusInfoLabel->text();
        // The six other shots show as "(+6)"; 640 x 427 is 273,280 pixels, shown as 0.27
        // megapixels.
        QVERIFY2(info.endsWith(QStringLiteral(" (+6) - 640x427 ") + TrView("Pixel") + QStringLiteral(" (0.27 ") +
                               TrView("Abkürzung Megapixel") + QStringLiteral(")")),
                 qPrintable(info));
        // A long path: its first and last 24 characters.
        QVERIFY(master->m_strFilePath.size() > 50);
        // A path longer than 50 characters shows only its first and last 24, joined by " ... ".
        QVERIFY(info.startsWith(master->m_strFilePath.left(24) + QStringLiteral(" ... ") +
                                master->m_strFilePath.right(24) + QStringLiteral(" (+6)")));
        QCOMPARE(f.view->m_pStatusExifLabel->text(),
                 QStringLiteral(" - ") + TrView("ISO") + QStringLiteral(" 200 - ") + master->m_strCameraModel);
        QCOMPARE(f.view->m_pStatusPositionCaption->text(), TrView("Position"));
        // With preview mode off and size mode 1 the pointed pixel is shown unchanged.
        QCOMPARE(f.view->m_pStatusPositionLabel->text(), QStringLiteral("(10,20) -"));
        QCOMPARE(f.view->m_pStatusRedLabel->text(), QStringLiteral("1"));
        QCOMPARE(f.view->m_pStatusGreenLabel->text(), QStringLiteral("2"));
        QCOMPARE(f.view->m_pStatusBlueLabel->text(), QStringLiteral("3"));
        QVERIFY(f.view->m_pStatusColorSwatch->styleSheet().contains(QStringLiteral("rgb(1, 2, 3)")));

        // Leaving the label empties every label.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.view->m_pPreviewLabel, &leave);
        for (QLabel* label : {f.view->m_pStatusInfoLabel, f.view->m_pStatusExifLabel,
                              f.view->m_pStatusPositionCaption, f.view->m_pStatusPositionLabel,
                              f.view->m_pStatusRedLabel, f.view->m_pStatusGreenLabel, f.view->m_pStatusBlueLabel})
            QVERIFY(label->text().isEmpty());
        QVERIFY(f.view->m_pStatusColorSwatch->styleSheet().isEmpty());
    }

    // Preview pixels and reduced loading map to the pixels of the original file.
    void statusPositions_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QSize>("full");
        QTest::addColumn<QPoint>("pointed");
        QTest::addColumn<QString>("text");
        // The pointed pixel is scaled to the original and moved to the middle of its block: 6000 /
        // 1500 = 4 gives 749 * 4 + 2 = 2998, and reduction 2 gives 1000 * 2 + 1 = 2001.
        QTest::newRow("preview") << true << 1 << QSize(6000, 4000) << QPoint(749, 499) << "(2998,1998) -";
        QTest::newRow("half size") << false << 2 << QSize(3000, 2000) << QPoint(1000, 500) << "(2001,1001) -";
    }
    void statusPositions()
    {
        QFETCH(bool, preview);
        QFETCH(int, reduction);
        QFETCH(QSize, full);
        QFETCH(QPoint, pointed);
        QFETCH(QString, text);
        SViewFixture f;
        SSeries series(unsigned(full.width()), unsigned(full.height()), 1500, 1000);
        series.Add(QStringLiteral("/p/a.jpg"), -1, QString());
        COptions::getInstance()->m_bPreviewMode = preview;
        RZ_UI_SetImageSizeMode(reduction);
        f.view->updateStatusBar(pointed, qRgb(0, 0, 0));
        QCOMPARE(f.view->m_pStatusPositionLabel->text(), text);
        // Without EXIF data only the size is shown.
        QCOMPARE(f.view->m_pStatusInfoLabel->text().left(10), QStringLiteral("%1x%2 ").arg(full.width()).arg(full.height()));
        QVERIFY(f.view->m_pStatusExifLabel->text().isEmpty());
    }
    // A stroke of points 1 pixel apart gets a stamp on every third point.
    void strokeStampsAreThinnedOut()
    {
        QVarLengthArray<QPoint, 256> points;
        for (int x = 0; x < 10; ++x)
            points.append(QPoint(x, 5));
        // Points one pixel apart get stamps three pixels apart, from the first point on: 0, 3, 6
        // and 9.
        QCOMPARE(_QPreviewLabel::StampPoints(points),
                 (QVector<QPoint>{QPoint(0, 5), QPoint(3, 5), QPoint(6, 5), QPoint(9, 5)}));
        points.clear();
        points.append(QPoint(-8, -8));  // outside the label, near the start value (-10, -10)
        points.append(QPoint(-8, 0));
        // (-8, -8) lies within the spacing of the start value (-10, -10) and gets no stamp; (-8,
        // 0) is far enough.
        QCOMPARE(_QPreviewLabel::StampPoints(points), (QVector<QPoint>{QPoint(-8, 0)}));
    }

    // The navigator shows while a button is held over a picture larger than the view: at
    // once for a left press, after more than sqrt(24) pixels of drag for the right one.
    void navigatorDecision()
    {
        SViewFixture f;
        f.Show(400, 300);
        _QPreviewLabel* label = f.view->m_pPreviewLabel;
        QWidget* viewport = f.view->m_pScrollArea->viewport();
        // Grabbing forces a paint of the label, which is where the overview flag is decided.
        const auto painted = [label] {
            label->grab();
            return label->m_bOverviewShown;
        };
        f.view->SetPixmap(QPixmap(200, 100));
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        // A 200 x 100 picture fits in the 400 x 300 area, so a held button shows no navigator.
        QVERIFY(!painted());  // smaller than the view
        SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);

        f.view->SetPixmap(QPixmap(2000, 1000));
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(painted());
        SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!painted());

        // The right button swaps in the host's pictures, so they too must be larger than the area.
        f.host.source = f.host.result = QPixmap(2000, 1000);
        SendMouse(viewport, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
        QVERIFY(!painted());
        // Squared drag distances: 4 * 4 + 2 * 2 = 20 stays within 24; 5 * 5 = 25 exceeds it.
        SendMouse(viewport, QEvent::MouseMove, QPoint(14, 12), Qt::NoButton, Qt::RightButton);  // 20
        QVERIFY(!painted());
        SendMouse(viewport, QEvent::MouseMove, QPoint(15, 10), Qt::NoButton, Qt::RightButton);  // 25
        QVERIFY(painted());
        SendMouse(viewport, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::RightButton);
        QVERIFY(painted());  // once shown it stays until the release
        SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton, Qt::NoButton);
        QVERIFY(!painted());
    }
    // Clear and the new-project reset return the view to its start.
    void clearAndInitialButtonState()
    {
        SViewFixture f;
        SSeries series(100, 80, 50, 40);
        series.Add(QStringLiteral("/a.jpg"), 100, QStringLiteral("Cam"));
        f.view->SetPixmap(QPixmap(100, 80));
        f.view->FitToScreen();
        f.view->m_pWeightSlider->SetValueInt(70);
        f.view->updateStatusBar(QPoint(1, 1), qRgb(9, 9, 9));
        f.view->Clear();
        QVERIFY(f.view->m_pPreviewLabel->pixmap().isNull());
        // Clear drops the pixmap and returns zoom to 100, the weight slider to 0 and fit to
        // unchecked, and empties the readout.
        QCOMPARE(f.view->ZoomValue(), 100);
        QCOMPARE(f.view->m_pWeightSlider->GetValueInt(), 0);
        QVERIFY(!f.view->m_pFitToScreenButton->isChecked());
        QVERIFY(f.view->m_pStatusInfoLabel->text().isEmpty());

        COptions::getInstance()->m_bPreviewMode = true;
        f.view->SetPreviewButtonVisible(false);
        f.view->m_pDisplayQualityButton->click();
        QCOMPARE(RZ_UI_GetDisplayQualityMode(), 0);
        f.view->EnableShowLimits();
        f.view->m_pShowLimitsButton->click();
        f.view->DisableShowHeatmap();
        // The reset shows the preview button again, checks it, restores display quality 1, turns
        // limits off and hides them, and shows the heatmap button again.
        f.view->SetInitialButtonState();
        QVERIFY(f.view->m_pPreviewModeAction->isVisible());
        QVERIFY(f.view->m_pPreviewModeButton->isChecked());
        QCOMPARE(RZ_UI_GetDisplayQualityMode(), 1);
        QVERIFY(f.view->m_pDisplayQualityButton->isChecked());
        QCOMPARE(RZ_UI_GetLimitPixelMode(), 0);
        QVERIFY(!f.view->m_pShowLimitsAction->isVisible());
        QVERIFY(f.view->m_pShowHeatmapAction->isVisible());
    }

    // The magnifier shows while the position picker picks a colour, and only then.
    void magnifierFollowsColourPicking()
    {
        SViewFixture f;
        f.Show(400, 300);
        f.view->SetPixmap(QPixmap(800, 600));
        _QPreviewLabel* label = f.view->m_pPreviewLabel;
        // The mode is static so the captureless lambda can read it while the test changes it.
        static int mode = 0;
        SetPickingModeSource([] { return mode; });
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        mode = 4;
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->m_pMagnifier->isHidden());  // no override cursor: no picking
        // The magnifier appears only while an override cursor is set and the picking mode is 4.
        QApplication::setOverrideCursor(Qt::CrossCursor);
        QApplication::sendEvent(label, &enter);
        QVERIFY(!label->m_pMagnifier->isHidden());
        SendMouse(label, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        QVERIFY(!label->m_pMagnifier->pixmap().isNull());
        mode = 1;  // another picking mode hides it on the next move
        SendMouse(label, QEvent::MouseMove, QPoint(60, 50), Qt::NoButton, Qt::NoButton);
        QVERIFY(label->m_pMagnifier->isHidden());
        mode = 4;
        QApplication::sendEvent(label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(label->m_pMagnifier->isHidden());
        QApplication::restoreOverrideCursor();
        // The override cursor and the mode source are both reset so later tests do not pick.
        SetPickingModeSource(nullptr);
    }
    // The radius circle shows only while the post-processing dock is visible; the film
    // strip moves one pixel a paint while the animation runs and starts again after it.
    void radiusCircleAndAnimation()
    {
        SViewFixture f;
        f.Show(600, 400);
        // The picture is dark, so only the red overlay can make pixels whose red exceeds 200.
        QImage dark(800, 600, QImage::Format_ARGB32);
        dark.fill(qRgb(10, 10, 10));
        f.view->SetPixmap(QPixmap::fromImage(dark));
        f.view->actualSizeClicked();
        _QPreviewLabel* label = f.view->m_pPreviewLabel;
        const auto light = [label] {
            const QImage shot = label->grab().toImage();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    count += qRed(shot.pixel(x, y)) > 200;
            return count;
        };
        RZ_UI_SetRadiusDisplayMode(1);
        RZ_UI_SetActualRadiusSize(100.0f);
        // The radius circle stays hidden while the host reports the post-processing dock as
        // hidden; a radius of 0.5 draws nothing.
        QCOMPARE(light(), 0);  // dock hidden
        f.host.postProcessingVisible = true;
        QVERIFY(light() > 300);
        RZ_UI_SetActualRadiusSize(0.5f);
        QCOMPARE(light(), 0);
        RZ_UI_SetRadiusDisplayMode(0);

        RZ_UI_SetAnimMode(1);
        // While the animation runs each paint moves the film strip one frame, so two grabs give
        // frame 2; once it stops, the next paint resets it to 0.
        label->grab();
        label->grab();
        QCOMPARE(label->m_iAnimFrame, 2);
        RZ_UI_SetAnimMode(0);
        label->grab();
        QCOMPARE(label->m_iAnimFrame, 0);
    }
};

NEVKO_REGISTER_QTEST(HDRImagePreviewTest)
#include "hdrimagepreview_test.moc"
