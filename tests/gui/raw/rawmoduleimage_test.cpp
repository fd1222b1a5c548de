// The RAW window's large preview: fitted view and zoom, double click, wheel and shortcuts
// that rest while a pick runs, the zoom reset of the preview mode, the picked rotation and
// colour, the grid's centre cross and the display brightness.
#include <QtTest>

#include "gui/kit/GUI_button.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmodulecustom.h"
#include "gui/raw/rawmoduleimage.h"
#include "gui/raw/rawmoduletop.h"
#include "model/exposureseries.h"
#include "test_registry.h"
#include "tests/shared/stdoutcapture.h"

#include <cmath>
#include <vector>

namespace {

// A w x h 16-bit picture whose pixel (x, y) has red x * 256 and green y * 256.
std::vector<unsigned short> Picture(int w, int h)
{
    std::vector<unsigned short> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each pixel's colour encodes its coordinates. Pixel (150, 25) stores red 38400 and
            // green 6400, which read back in 8 bits as 150 and 25.
            p[(size_t(y) * w + x) * 3] = static_cast<unsigned short>(x * 256);
            p[(size_t(y) * w + x) * 3 + 1] = static_cast<unsigned short>(y * 256);
            p[(size_t(y) * w + x) * 3 + 2] = 30000;
        }
    return p;
}

QLineF LineAt(double degrees)
{
    // The line is 100 long from (100, 100). y is subtracted because screen y grows downward, so
    // positive angles rise: 90 degrees ends at (100, 0).
    const double a = degrees * M_PI / 180.0;
    return QLineF(QPointF(100, 100), QPointF(100 + 100 * std::cos(a), 100 - 100 * std::sin(a)));
}

}  // namespace

class RawModuleImageTest : public QObject
{
    Q_OBJECT

    CRawModule* m_pWindow = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    // Starts at 200 x 150, the size init shows before every slot.
    std::vector<unsigned short> m_Picture = Picture(200, 150);

    void Show(int w, int h)
    {
        m_Picture = Picture(w, h);
        m_pImage->ShowImageBuffer(SRawModuleImageParam(m_Picture.data(), QSize(w, h)));
        // CalcParam is called right after each buffer, so sizes and zoom limits match the new
        // picture.
        m_pImage->CalcParam();
    }

private slots:
    void initTestCase()
    {
        m_pWindow = new CRawModule();
        m_pImage = new CRawModuleImage(m_pWindow);
        m_pOptions = new CRawModuleOptions(m_pWindow);
        // Only the options panel is attached here. The grid slot attaches controls temporarily.
        m_pImage->SetPanels(nullptr, m_pOptions, nullptr);
        m_pImage->setFixedSize(406, 306);  // safe contents 400 x 300
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    }

    void cleanupTestCase() { delete m_pWindow; }

    // Runs before every slot, so each slot starts at 200 x 150, fitted, in idle mode, with options
    // at their defaults.
    void init()
    {
        m_pImage->Init();
        m_pOptions->Init();
        m_pOptions->Update();
        Show(200, 150);
    }

    void fitsTheWholePictureAndZoomsUpToTenPixels()
    {
        QCOMPARE(m_pImage->fSafeContentsRect().size(), QSizeF(400, 300));
        QCOMPARE(m_pImage->DrawRect(), QRectF(3, 3, 400, 300));
        // 200 x 150 fits 400 x 300 at two screen pixels per picture pixel. Reaching ten needs five
        // times the fitted zoom.
        QCOMPARE(m_pImage->GetZoomFactorMax(), 5.0f);  // 200 / 400 x 10
        // 50 is clamped to the maximum of 5.
        m_pImage->SetZoomFactor(50);
        QCOMPARE(m_pImage->GetZoomFactor(), 5.0f);
        QCOMPARE(m_pImage->GetZoomStrengthRel(), 1.0f);
        // Relative strength 0 maps to the fitted factor of 1.
        m_pImage->SetZoomStrengthRel(0.0f);
        QCOMPARE(m_pImage->GetZoomFactor(), 1.0f);
        QVERIFY(m_pImage->IsZoomEnabled());
        // A 40 x 30 picture fitted into 400 x 300 is already at ten times, so the maximum is 1 and
        // zoom is disabled.
        Show(40, 30);  // fitted view magnified 10 times: no zoom slider
        QVERIFY(!m_pImage->IsZoomEnabled());
    }

    // Only the fitted picture is painted: no copy of the picture at its own size (pixel
    // (150, 25) of the picture, 150 red and 25 green) shows through where the fitted
    // picture has its pixel (75, 50).
    void paintsOnlyTheFittedPicture()
    {
        const QImage shown = m_pImage->grab().toImage();
        // Screen (153, 103) minus the 3-pixel border is (150, 100). Halved for the fit, that is
        // picture pixel (75, 50), expected within 3 levels.
        const QRgb p = shown.pixel(3 + 150, 3 + 100);
        QVERIFY2(std::abs(qRed(p) - 75) <= 3 && std::abs(qGreen(p) - 50) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(qRed(p)).arg(qGreen(p))));
    }

    void doubleClickTogglesFitAndOnePixelPerPixelAtTheClick()
    {
        Show(800, 600);
        QSignalSpy updates(m_pImage, &CRawModuleLabel::SigUpdate);
        // (103, 78) minus the border is (100, 75), a quarter of 400 x 300. An 800-wide picture
        // shown one pixel per screen pixel needs factor 2 relative to the fit.
        QTest::mouseDClick(m_pImage, Qt::LeftButton, Qt::NoModifier, QPoint(103, 78));  // a quarter in
        QCOMPARE(m_pImage->GetZoomFactor(), 2.0f);
        QVERIFY(std::abs(m_pImage->GetZoomCentre().x() - 0.25) < 0.01);
        QVERIFY(std::abs(m_pImage->GetZoomCentre().y() - 0.25) < 0.01);
        QCOMPARE(updates.last()[0].toUInt(), 4u);
        QTest::mouseDClick(m_pImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        // A second double click goes back to the fitted view.
        QCOMPARE(m_pImage->GetZoomFactor(), 1.0f);
    }

    void wheelAndShortcutsRestWhileAPickRuns()
    {
        QSignalSpy updates(m_pImage, &CRawModuleLabel::SigUpdate);
        // During a colour pick, zoom-in and the wheel neither zoom nor emit anything.
        m_pImage->m_eMode = CRawModuleImage::ePICK_COLOR;
        m_pImage->OnZoomIn();
        m_pImage->OnWheel(120);
        QCOMPARE(m_pImage->GetZoomFactor(), 1.0f);
        QCOMPARE(updates.count(), 0);
        // Dragging blocks the shortcut too.
        m_pImage->m_eMode = CRawModuleImage::eDRAG;
        m_pImage->OnZoomIn();
        QCOMPARE(m_pImage->GetZoomFactor(), 1.0f);
        m_pImage->m_eMode = CRawModuleImage::eIDLE;
        m_pImage->OnZoomIn();
        // Only when idle does a step multiply the zoom by 1.1.
        QCOMPARE(m_pImage->GetZoomFactor(), 1.1f);
        QCOMPARE(updates.count(), 1);
    }

    void zoomResetFollowsThePreviewMode()
    {
        Show(800, 600);
        m_pImage->SetZoomFactor(3.0f);
        // A reset requested while the preview mode is on makes the next shown picture fitted.
        m_pImage->OnResetZoom();
        Show(800, 600);  // preview mode on: fitted
        QCOMPARE(m_pImage->GetZoomFactor(), 1.0f);
        m_pOptions->PreviewModeButton()->click();  // off
        QVERIFY(!m_pOptions->IsPreviewMode());
        m_pImage->OnResetZoom();
        Show(800, 600);  // one picture pixel per screen pixel, centred
        // With the preview mode off, the next picture shows at one pixel per pixel, factor 2 for
        // 800 x 600, centred at (0.5, 0.5).
        QCOMPARE(m_pImage->GetZoomFactor(), 2.0f);
        QCOMPARE(m_pImage->GetZoomCentre(), QPointF(0.5, 0.5));
        // That picture consumes the request, so a zoom set afterwards survives further pictures.
        Show(800, 600);  // the request is consumed
        m_pImage->SetZoomFactor(1.5f);
        Show(800, 600);
        QCOMPARE(m_pImage->GetZoomFactor(), 1.5f);
    }

    void rotationFromTheDrawnLine_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("rotate");
        QTest::newRow("along the axis") << 0 << 0.0 << 0;
        // The result grows by 60 per degree of the drawn line: 10 degrees gives 600.
        QTest::newRow("rising 10 degrees") << 0 << 10.0 << 600;
        // 350 degrees is 10 degrees falling, giving -600.
        QTest::newRow("falling 10 degrees") << 0 << 350.0 << -600;
        // A nearly upright line at 95 degrees measures its 5 degrees from the vertical, giving
        // 300.
        QTest::newRow("upright, leaning 5 degrees") << 0 << 95.0 << 300;
        // A line drawn right to left along the axis adds nothing to the base of 120.
        QTest::newRow("along the axis, base 2 degrees") << 120 << 180.0 << 120;
        // 190 degrees is 10 degrees over the reversed axis: 120 + 600 = 720.
        QTest::newRow("rising 10, base 2") << 120 << 190.0 << 720;
    }

    void rotationFromTheDrawnLine()
    {
        QFETCH(int, base);
        QFETCH(double, angle);
        QFETCH(int, rotate);
        // The second argument bounds the result, here 1200 either way.
        m_pImage->SetRotateBase(base, 1200);
        m_pImage->SetRotateLine(LineAt(angle));
        QCOMPARE(m_pImage->CalcRotate(), rotate);
    }

    void rotatePickDropsAnOutOfRangeValueWithItsLine()
    {
        QSignalSpy set(m_pImage, &CRawModuleImage::SigSetRotate);
        QSignalSpy pick(m_pImage, &CRawModuleImage::SigPickRotate);
        auto draw = [this](double degrees) {
            m_pImage->m_eMode = CRawModuleImage::ePICK_ROTATE;
            m_pImage->InitRotate();
            m_pImage->SetRotateBase(0, 300);  // 5 degrees either way
            const QLineF line = LineAt(degrees);
            // The first PickRotate starts the line, the mouse move drags it, and the second
            // PickRotate ends it.
            m_pImage->PickRotate(line.p1().toPoint());
            QMouseEvent move(QEvent::MouseMove, line.p2(), m_pImage->mapToGlobal(line.p2()), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m_pImage, &move);
            m_pImage->PickRotate(line.p2().toPoint());
            m_pImage->m_eMode = CRawModuleImage::eIDLE;
        };
        // Stdout is captured so the skip message can be checked.
        testshared::StdoutCapture capture;
        // 10 degrees is beyond the 300 bound, so nothing is set and the pick ends with false.
        draw(10.0);
        const QString log = capture.text();
        QVERIFY(log.contains(QStringLiteral("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.")));
        QCOMPARE(set.count(), 0);
        QCOMPARE(pick.count(), 1);
        QCOMPARE(pick[0][0].toBool(), false);
        // 3 degrees lies within the bound and is set.
        draw(3.0);
        QCOMPARE(set.count(), 1);
        // The line runs between whole pixels: (100, 100) to (200, 95).
        QCOMPARE(set[0][0].toInt(), int(std::lround(std::atan2(5.0, 100.0) * 180.0 / M_PI * 60.0)));
        QCOMPARE(m_pImage->RotatePickState(), 0);
    }

    void pickedColourIsOnePixelClampedToTheLastRowAndColumn()
    {
        QColor c;
        // Relative (1, 1) would be pixel (200, 150). It is clamped to (199, 149), whose colour
        // reads 199 and 149.
        QVERIFY(m_pImage->PickColor(c, QPointF(1.0, 1.0)));
        QCOMPARE(c.red(), 199);
        QCOMPARE(c.green(), 149);
        QVERIFY(m_pImage->PickColor(c, QPointF(0.5, 0.0)));
        QCOMPARE(c.red(), 100);
        QCOMPARE(c.green(), 0);
        QSignalSpy pick(m_pImage, &CRawModuleImage::SigPickColor);
        QSignalSpy set(m_pImage, &CRawModuleImage::SigSetColor);
        // Picking at a point emits both the pick end and the colour. 0.25 of width 200 is pixel
        // 50.
        m_pImage->PickColor(QPointF(0.25, 0.5));
        QCOMPARE(pick.count(), 1);
        QCOMPARE(set.count(), 1);
        QCOMPARE(set[0][0].value<QColor>().red(), 50);
        m_pImage->Exit();
        // After Exit no picture is left, so the pick fails and returns black.
        QVERIFY(!m_pImage->PickColor(c, QPointF(0.5, 0.5)));
        QCOMPARE(c, QColor(0, 0, 0));
    }

    void pickModesLockTheWindowAndEnd()
    {
        // A colour pick locks the window's controls.
        m_pImage->OnPickColor(true);
        QCOMPARE(m_pImage->m_eMode, int(CRawModuleImage::ePICK_COLOR));
        QVERIFY(m_pWindow->IsControlsDisabled());
        // A rotate request during a colour pick leaves the mode unchanged.
        m_pImage->OnPickRotate(true);  // not from a pick
        QCOMPARE(m_pImage->m_eMode, int(CRawModuleImage::ePICK_COLOR));
        QSignalSpy pick(m_pImage, &CRawModuleImage::SigPickColor);
        // The window's abort signal reaches the image and ends the pick.
        emit m_pWindow->SigAbort();  // Escape through the window
        QCOMPARE(pick.count(), 1);
        m_pImage->OnPickColor(false);
        QCOMPARE(m_pImage->m_eMode, int(CRawModuleImage::eIDLE));
        QVERIFY(!m_pWindow->IsControlsDisabled());
        // Ending the pick unlocks the window and removes the override cursor.
        QVERIFY(!QApplication::overrideCursor());
    }

    void brightnessChangesOnlyTheDisplay()
    {
        // 0.5 is the neutral middle, with brightness 1.0.
        m_pImage->SetBrignessRel(0.5f);
        QCOMPARE(m_pImage->GetBrightness(), 1.0f);
        m_pImage->SetBrignessRel(1.0f);
        // At the top, brightness is 1.4 to the fourth power, about 3.84, and the relative value
        // maps back to 1.
        QVERIFY(std::abs(m_pImage->GetBrightness() - std::pow(1.4f, 4.0f)) < 1e-4f);
        QVERIFY(std::abs(m_pImage->GetBrightnessRel() - 1.0f) < 1e-5f);
        m_pImage->SetBrignessRel(0.25f);  // a = 0.8, below neutral: squared
        QVERIFY(std::abs(m_pImage->GetBrightness() - 0.64f) < 1e-5f);
        QVERIFY(std::abs(m_pImage->GetBrightnessRel() - 0.25f) < 1e-5f);
        m_pImage->SetupBrightnessTable8();
        // The 8-bit table applies the gamma 1 / brightness. 128 / 255 raised to 1 / 0.64 is about
        // 0.341, which times 255 gives 86.
        QCOMPARE(int(m_pImage->BrightnessTable()[128]), int(std::pow(128 / 255.0f, 1 / 0.64f) * 255.0f));
        QImage& overlay = m_pImage->OverlayImage();
        overlay = QImage(2, 1, QImage::Format_ARGB32);
        overlay.fill(qRgba(128, 64, 200, 77));
        // Each colour channel goes through the table while alpha stays at 77.
        m_pImage->AdjustBrightness();
        QCOMPARE(qRed(overlay.pixel(0, 0)), int(m_pImage->BrightnessTable()[128]));
        QCOMPARE(qAlpha(overlay.pixel(0, 0)), 77);
        m_pImage->SetBrignessRel(0.5f);
        overlay.fill(qRgba(128, 64, 200, 77));
        m_pImage->AdjustBrightness();
        // At neutral brightness the overlay stays exactly as it was.
        QCOMPARE(overlay.pixel(0, 0), qRgba(128, 64, 200, 77));
    }

    void gridCentreCrossOnlyAtZoomOne()
    {
        CExposureSeries series(false);
        series.m_uiWidth = 4000;
        series.m_uiHeight = 3000;
        CExposureSeries* previous = g_pExposureSeries;
        // The series is installed only while the controls are built and is restored right away.
        // The controls need it only to decide which values are active.
        g_pExposureSeries = &series;
        CRawModuleControls controls(nullptr);
        g_pExposureSeries = previous;
        m_pImage->SetPanels(&controls, m_pOptions, nullptr);
        auto* grid = static_cast<CRawModuleGridControl*>(controls.CustomControls()[1]);
        // The grid is switched on and its group opened, which is what IsGridEnabled requires.
        grid->OnGridEnable(true);
        controls.Groups()[grid->GetGroupIdx()]->Collapse(true);
        QVERIFY(controls.IsGridEnabled());
        m_pImage->repaint();
        QVERIFY(m_pImage->m_bGridDrawn);
        // At zoom 1 both the grid and its centre cross are drawn.
        QVERIFY(m_pImage->m_bCenterDrawn);
        m_pImage->SetZoomFactor(2.0f);
        m_pImage->repaint();
        QVERIFY(m_pImage->m_bGridDrawn);
        // Zoomed in, the grid stays but the centre cross is not drawn.
        QVERIFY(!m_pImage->m_bCenterDrawn);
        controls.Groups()[grid->GetGroupIdx()]->Collapse(false);
        m_pImage->repaint();
        // With the group closed, the grid is no longer drawn.
        QVERIFY(!m_pImage->m_bGridDrawn);
        // The stack controls are detached before they are destroyed, so the image holds no pointer
        // to them.
        m_pImage->SetPanels(nullptr, m_pOptions, nullptr);
    }
};

NEVKO_REGISTER_QTEST(RawModuleImageTest)
#include "rawmoduleimage_test.moc"
