// The central image view on real photos, grabbed offscreen at 1280 x 800: a fitted picture
// centred in its ambient frame, 1:1 showing the photo's display words unchanged, and the
// navigator while dragging. With NEVKO_SCREENSHOT_DIR set the grabs are saved as PNG.
#include <FreeImage.h>

#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QtTest>
#include <vector>

#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_display.h"
#include "gui/kit/hdrcursor.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "test_registry.h"

namespace {

// A photo of the test data at full size as an exposure with its full buffer.
std::unique_ptr<CExposure> LoadPhoto(const QString& path)
{
    // FreeImage takes a narrow path, so the local 8-bit encoding is kept in a named array that
    // stays alive through both calls that read its data.
    const QByteArray file = path.toLocal8Bit();
    // The format is taken from the file itself rather than its extension, and JPEG_ACCURATE asks
    // FreeImage for its accurate JPEG decoding, so the test images decode the same way each run.
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(file.constData()), file.constData(), JPEG_ACCURATE);
    if (!bitmap)
        return nullptr;
    // Whatever the source depth, the copy is 24-bit RGB, the one layout handed to the conversion
    // below; the first bitmap is freed at once because only the copy is read from here on.
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb)
        return nullptr;
    std::unique_ptr<CExposure> e(new CExposure());
    // The preview size is set equal to the full size, so CreatePixmap(0, 0) yields a pixmap of the
    // photo's full resolution, which the fitted test checks right after creating it.
    e->m_uiWidth = e->m_uiPreviewWidth = FreeImage_GetWidth(rgb);
    e->m_uiHeight = e->m_uiPreviewHeight = FreeImage_GetHeight(rgb);
    e->m_bMetadataRead = true;
    // Every early return after the conversion unloads the 24-bit copy first, so no path out of
    // this helper keeps a FreeImage bitmap.
    if (!e->CreateBuffer()) {
        FreeImage_Unload(rgb);
        return nullptr;
    }
    // The pitch is the bitmap's byte count per row including padding, so rows are found correctly
    // even when the width times three is not a multiple of the row alignment.
    RZ_own_FreeImage_frombitmap(int(e->m_uiWidth), int(e->m_uiHeight), rgb, int(FreeImage_GetPitch(rgb)),
                                e->m_pBuffer);
    FreeImage_Unload(rgb);
    return e;
}

void SaveShot(const QImage& shot, const QString& name)
{
    // Without the variable, or with it empty, nothing is written and the test only checks the
    // view.
    const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(folder);
    // A failed save makes QVERIFY record the failure and return from this helper only; the calling
    // test goes on.
    QVERIFY(shot.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// The window of the view at 1280 x 800.
struct SShotFixture
{
    QMainWindow window;
    HDRImagePreview* view = nullptr;
    SShotFixture()
    {
        // The view receives the image and paint tool bars it fills; both are added to and owned by
        // the window.
        view = new HDRImagePreview(&window, window.addToolBar(QStringLiteral("toolBarImage")),
                                   window.addToolBar(QStringLiteral("toolBarPaint")));
        window.setCentralWidget(view);
        // The fixed size makes every grab 1280 x 800 and keeps the fit arithmetic below
        // independent of the screen.
        view->setFixedSize(1280, 800);
        window.show();
        // An unexposed window only warns here, so the tests still run and their grabs may show
        // nothing painted.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the view's window was not exposed");
    }
    // ARGB32 makes pixel() return the same 32-bit words that the display conversion writes, so the
    // 1:1 test can compare them directly.
    QImage Grab() const { return view->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

}  // namespace

class HDRImagePreviewPhotosTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HDRCursor::Init();
        // The global options are saved before full-resolution mode is forced and restored in
        // cleanupTestCase, so other test classes see them unchanged.
        m_SavedOptions = IExposure::sm_Options;
        IExposure::sm_Options.bPreviewMode = false;
        // Limit-pixel and heatmap overlays are switched off, so the grabs hold plain display
        // colours.
        RZ_UI_SetLimitPixelMode(0);
        RZ_UI_SetHeatmapMode(0);
    }
    void cleanupTestCase() { IExposure::sm_Options = m_SavedOptions; }

    void fittedAndActualSize()
    {
        auto photo = LoadPhoto(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"));
        if (!photo)
            QSKIP("focus-ring/step0.jpg is not readable");
        SShotFixture f;
        const QPixmap pixmap = photo->CreatePixmap(0, 0);
        QCOMPARE(pixmap.size(), QSize(int(photo->m_uiWidth), int(photo->m_uiHeight)));
        f.view->SetPixmap(pixmap);
        // Asking for the ambient frame colour must copy the global background colour into the
        // view's frame colour, which the compare checks channel by channel.
        f.view->updateFrameColor(true);
        const unsigned char* ambient = IExposure::sm_pbBackgroundColor;
        QCOMPARE(QColor(f.view->m_ucFrameColor[0], f.view->m_ucFrameColor[1], f.view->m_ucFrameColor[2]),
                 QColor(ambient[0], ambient[1], ambient[2]));
        f.view->FitToScreen();
        // Pending layout events are run so the label and scroll area have their fitted sizes
        // before they are read.
        QCoreApplication::processEvents();

        // Fitted: 99 % of the limiting side, centred in the scroll area, frame colour around.
        const QSize area = f.view->m_pScrollArea->size();
        const QSize label = f.view->m_pPreviewLabel->size();
        // When the area is relatively wider than the picture, its height limits the fit: for an
        // area of 1280 x 800 (1.6) and a 4000 x 3000 picture (1.33) the zoom would be int(800 /
        // 3000 * 99) = 26.
        const bool heightLimits = float(area.width()) / area.height() >= float(pixmap.width()) / pixmap.height();
        if (heightLimits)
            QCOMPARE(f.view->ZoomValue(), int(float(area.height()) / pixmap.height() * 99.0f));
        else
            QCOMPARE(f.view->ZoomValue(), int(float(area.width()) / pixmap.width() * 99.0f));
        // Both rectangles are mapped into the view's coordinates so their centres can be compared;
        // the tolerance of one pixel allows for halving an odd difference.
        const QRect placed(f.view->m_pPreviewLabel->mapTo(f.view, QPoint(0, 0)), label);
        const QRect areaRect(f.view->m_pScrollArea->mapTo(f.view, QPoint(0, 0)), area);
        QVERIFY(qAbs(placed.center().x() - areaRect.center().x()) <= 1);
        QVERIFY(qAbs(placed.center().y() - areaRect.center().y()) <= 1);
        QImage shot = f.Grab();
        SaveShot(shot, QStringLiteral("imageview_fitted"));
        // Between the frame's border and the picture the ambient colour shows.
        const QPoint gap = heightLimits ? QPoint((areaRect.left() + placed.left()) / 2, areaRect.center().y())
                                        : QPoint(areaRect.center().x(), (areaRect.top() + placed.top()) / 2);
        QCOMPARE(QColor(shot.pixel(gap)), QColor(ambient[0], ambient[1], ambient[2]));

        // 1:1: a 32 x 32 block at the view's centre holds the photo's display words.
        f.view->actualSizeClicked();
        QCoreApplication::processEvents();
        shot = f.Grab();
        SaveShot(shot, QStringLiteral("imageview_actual_size"));
        // The block's top-left corner is moved up and left by half its side, so the 32 x 32 block
        // is centred on the area.
        const QPoint centre = areaRect.center() - QPoint(16, 16);
        // At 1:1 the label's coordinates are the picture's pixel coordinates, so this gives the
        // photo pixel shown at the block's corner.
        const QPoint picture = f.view->m_pPreviewLabel->mapFrom(f.view, centre);
        std::vector<uint32_t> words(32 * 32);
        // The same 32 x 32 region of the photo's buffer is rendered into words by the engine's
        // preview conversion; each grabbed pixel must equal its word exactly, alpha included.
        RZ_UI_previewColor(photo->m_pBuffer, words.data(), 0, 32, 32, 32, float(photo->m_uiWidth),
                           float(photo->m_uiHeight), float(picture.x()), float(picture.y()),
                           float(picture.x() + 32), float(picture.y() + 32));
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                differing += shot.pixel(centre.x() + x, centre.y() + y) != words[size_t(y) * 32 + size_t(x)];
        QCOMPARE(differing, 0);
    }

    // While the left button drags a picture larger than the view, the navigator sits 25
    // pixels from the left and bottom edges with the visible part undimmed and outlined.
    void navigatorWhileDragging()
    {
        // This photo is large enough that at 1:1 the label is wider than the scroll area, as the
        // check below requires for the navigator to appear.
        auto photo = LoadPhoto(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-pcb-depthmap/pcb_000.JPG"));
        if (!photo)
            QSKIP("focus-pcb-depthmap/pcb_000.JPG is not readable");
        SShotFixture f;
        f.view->SetPixmap(photo->CreatePixmap(0, 0));
        f.view->actualSizeClicked();
        QCoreApplication::processEvents();
        _QScrollArea* area = f.view->m_pScrollArea;
        QVERIFY(f.view->m_pPreviewLabel->width() > area->width());
        // The press is not released before the grab, so the shot shows the state while the left
        // button is held.
        QTest::mousePress(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        QImage shot = f.Grab();
        SaveShot(shot, QStringLiteral("imageview_navigator"));
        QVERIFY(f.view->m_pPreviewLabel->m_bOverviewShown);
        const QPoint origin = area->mapTo(f.view, QPoint(0, 0));
        // The visible part's outline (224, 224, 255) lies inside the navigator's box.
        int outline = 0;
        // The navigator is searched in a box of 30 % of the area's height and width, 25 pixels
        // from its left and bottom edges, in the area's coordinates shifted by its origin in the
        // view.
        const int th = int(0.3f * area->height());
        for (int y = area->height() - 25 - th; y < area->height() - 25; ++y)
            for (int x = 25; x < 25 + int(0.3f * area->width()); ++x)
                outline += QColor(shot.pixel(origin + QPoint(x, y))) == QColor(224, 224, 255);
        // More than 20 outline pixels are required; on failure the count is printed.
        QVERIFY2(outline > 20, qPrintable(QString::number(outline)));
        QTest::mouseRelease(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        // The grab after the release repaints the label, which is when the overview flag is
        // cleared.
        shot = f.Grab();
        QVERIFY(!f.view->m_pPreviewLabel->m_bOverviewShown);
    }

    // The clipped-pixel button re-renders the picture (as the main window does on
    // showLimitsClicked): the lamp of the brightest shot turns yellow to red.
    void clippedPixelsShowTheLampInTheWarningBand()
    {
        auto photo = LoadPhoto(QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_0.jpg"));
        if (!photo)
            QSKIP("exposure-room/stack_room_exp_0.jpg is not readable");
        SShotFixture f;
        // The lambda captures by reference; the fixture and photo live until the end of the test,
        // beyond every click.
        QObject::connect(f.view, &HDRImagePreview::showLimitsClicked, f.view,
                         [&] { f.view->SetPixmap(photo->CreatePixmap(0, 0)); });
        f.view->SetPixmap(photo->CreatePixmap(0, 0));
        f.view->FitToScreen();
        // Counts pixels on the red-to-yellow band: red at 255, blue at 0, green below 255; the
        // shot is returned too so it can be saved.
        const auto warned = [&f] {
            const QImage shot = f.Grab();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QRgb p = shot.pixel(x, y);
                    count += qRed(p) == 255 && qBlue(p) == 0 && qGreen(p) < 255;
                }
            return std::make_pair(count, shot);
        };
        // Before the button is used, the photo must show no such pixels.
        QCOMPARE(warned().first, 0);
        // The limits button is shown first, then clicked: the mode turns on and the emitted signal
        // re-renders the pixmap through the connection above.
        f.view->EnableShowLimits();
        f.view->m_pShowLimitsButton->click();
        const auto shown = warned();
        SaveShot(shown.second, QStringLiteral("imageview_clipped_pixels"));
        QVERIFY2(shown.first > 100, qPrintable(QString::number(shown.first)));
        // Disabling the button also resets the engine's limit-pixel mode to 0.
        f.view->DisableShowLimits();
        QCOMPARE(RZ_UI_GetLimitPixelMode(), 0);
    }

    // In paint mode the brush is drawn under the pointer.
    void paintModeShowsTheBrush()
    {
        auto photo = LoadPhoto(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg"));
        if (!photo)
            QSKIP("focus-ring/step0.jpg is not readable");
        SShotFixture f;
        // The global series is replaced by a local one sized like the photo and put back at the
        // end.
        CExposureSeries* saved = g_pExposureSeries;
        CExposureSeries series(false);
        series.m_uiWidth = photo->m_uiWidth;
        series.m_uiHeight = photo->m_uiHeight;
        g_pExposureSeries = &series;
        f.view->SetPixmap(photo->CreatePixmap(0, 0));
        f.view->FitToScreen();
        RZ_UI_SetBrushTypeMode(0);
        _QPreviewLabel* label = f.view->m_pPreviewLabel;
        const QPoint pointer = label->rect().center();
        // The real cursor is moved to the label's centre, since the brush is drawn where the
        // pointer is.
        QCursor::setPos(label->mapToGlobal(pointer));
        const QImage before = f.Grab();
        f.view->EnablePaintMode(true, HDRCursor::Paint, 1.0f, 1.0f, 255, 0, 0);
        const QImage painted = f.Grab();
        SaveShot(painted, QStringLiteral("imageview_paint_brush"));
        // The position is read back from the cursor and mapped through the label into view
        // coordinates, so the probe sits exactly where the pointer is.
        const QPoint at = label->mapTo(f.view, label->mapFromGlobal(QCursor::pos()));
        // With a red brush (255, 0, 0) the probed pixel must gain red or lose green.
        QVERIFY(qRed(painted.pixel(at)) > qRed(before.pixel(at)) || qGreen(painted.pixel(at)) < qGreen(before.pixel(at)));
        // Far from the pointer nothing changes.
        const QPoint far = label->mapTo(f.view, QPoint(5, 5));
        QCOMPARE(painted.pixel(far), before.pixel(far));
        // Paint mode is switched off again before the global series is restored.
        f.view->EnablePaintMode(false, HDRCursor::Paint, 1.0f, 1.0f, 0, 0, 0);
        g_pExposureSeries = saved;
    }

private:
    // Filled in initTestCase and written back in cleanupTestCase.
    SExposureOptions m_SavedOptions;
};

NEVKO_REGISTER_QTEST(HDRImagePreviewPhotosTest)
#include "hdrimagepreview_photos_test.moc"
