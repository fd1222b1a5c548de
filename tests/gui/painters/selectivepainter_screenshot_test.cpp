// Screenshot of the selective painter window over the fused focus-ring picture (the six
// shots scaled to 1600 pixels wide and focus-stacked) with a brightening mask painted over
// the ring in four broad strokes, sized for a 1920 x 1200 screen. Saved as PNG in
// NEVKO_SCREENSHOT_DIR (in the language of NEVKO_SCREENSHOT_QM); without that folder the
// test reports itself skipped.
#include <QDir>
#include <QThread>
#include <QtTest>

#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/sepamaskcontrols.h"
#include "tests/gui/guitestsupport.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "test_registry.h"
#include "tests/shared/exposurefixture.h"
#include "tests/shared/photoload.h"

#include <memory>

namespace {

// Test host that hands the same fused picture out as both source and HDR image, and collects each
// critical error as "title: text" so the test can require that none arose.
class CFusedHost : public ISelectivePainterHost
{
public:
    Helper::SImageMetric picture;
    QStringList errors;
    Helper::SImageMetric SourceImage() const override { return picture; }
    Helper::SImageMetric HDRImage() const override { return picture; }
    void ShowCriticalError(const QString& title, const QString& text) override { errors << title + ": " + text; }
};

// Fixed screen size for the window; 90 % of it gives the 1728 x 1080 window checked below.
QSize Screen() { return QSize(1920, 1200); }

}  // namespace

class SelectivePainterScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void windowOverTheFusedRing()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        const QString first = QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step0.jpg");
        if (!QFile::exists(first))
            QSKIP("The focus-ring photographs are not available");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        guitest::TempUserFolder folder;
        RZ_UI_Init(nullptr, QThread::idealThreadCount());

        // The six shots focus-stacked at 1600 pixels wide.
        const bool previewMode = IExposure::sm_Options.bPreviewMode;
        // Preview mode is off only while the shots load and fuse, and the previous value is put
        // back right after the fusion.
        IExposure::sm_Options.bPreviewMode = false;
        CExposureSeries series(false);
        for (int i = 0; i < 6; ++i)
        {
            std::vector<unsigned short> shot;
            int w = 0, h = 0;
            // Scales every shot to 1600 pixels wide and keeps its aspect with integer division; a
            // 4000 x 3000 frame becomes 1600 x 1200.
            const auto rule = [](int fw, int fh, int* tw, int* th) {
                *tw = 1600;
                *th = fh * 1600 / fw;
                return true;
            };
            const std::string path =
                QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i).toStdString();
            QVERIFY(photoload::LoadJpegRGB16(path, &shot, &w, &h, rule));
            series.AddExposure(exposurefixture::MakeExposure(shot, w, h));
        }
        QVERIFY(series.HDR(true, true));
        IExposure::sm_Options.bPreviewMode = previewMode;
        CFusedHost host;
        // The host's picture points into the series' own buffer, so the series must stay alive as
        // long as the window paints; declared first, it is destroyed last.
        host.picture = Helper::SImageMetric(series.m_pBuffer, Helper::CSize(int(series.m_uiWidth), int(series.m_uiHeight)));

        // The screen hook is static, so its previous value is kept here and put back at the end of
        // the test.
        QSize (*screen)() = CSelectivePainter::s_ScreenSize;
        CSelectivePainter::s_ScreenSize = &Screen;
        CSelectivePainter window(nullptr, &host);
        QCOMPARE(window.size(), QSize(1728, 1080));
        QVERIFY(window.Init());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);

        // "Aufhellen" / "Brighten" (standard slot 2), painted with a large brush.
        GUI::CComboBox* combo = window.MaskControls()->SubTypeSelector();
        // The sub-type entry is found by its data value, the standard slot number, not by its
        // translated text.
        const int entry = combo->findData(2u);
        QVERIFY(entry >= 0);
        combo->setCurrentIndex(entry);
        QCOMPARE(window.MaskContainer()->SelectedMask(), CSePa_MaskDescription(CSePa_MaskDescription::TYPE_STANDARD, 2u));
        // No edge detection and a brush of 0.35 relative size, so the strokes cover broad areas
        // regardless of image edges.
        window.PaintControls()->GetPaintParam(window.MaskContainer()->SelectedMask())->SetEdgeDetectRel(0.0f);
        window.PaintControls()->GetPaintParam(window.MaskContainer()->SelectedMask())->SetBrushSizeRel(0.35f);
        window.PaintControls()->EditButton(0)->click();
        window.Update(0x13);

        CSePa_Image* canvas = window.CentralControls()->Image();
        const Helper::CRect r = canvas->iPaintingRect();
        QVERIFY(!r.isEmpty());
        // Maps a fraction of the painting rectangle to a widget point; with left 100 and width
        // 1000, fx 0.46 gives x 560.
        const auto at = [&r](float fx, float fy) {
            return QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height()));
        };
        // Four horizontal strokes, each pressed at 46 % of the width and moved in steps of 0.005
        // up to 80 %, about 69 moves per stroke.
        for (float fy : {0.44f, 0.54f, 0.64f, 0.74f})
        {
            QTest::mouseMove(canvas, at(0.46f, fy));
            QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at(0.46f, fy));
            for (float fx = 0.46f; fx <= 0.80f; fx += 0.005f)
                QTest::mouseMove(canvas, at(fx, fy));
            QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at(0.80f, fy));
        }
        // The painting must have marked the selected mask buffer as occupied, or the screenshot
        // would show no mask.
        QVERIFY(window.MaskContainer()->AccessMaskBuffer(window.MaskContainer()->SelectedMask())->GetParam()->bOccupied);
        // The pointer rests beside the ring, where the brush is drawn.
        QTest::mouseMove(canvas, at(0.3f, 0.3f));
        window.Update(0x03);
        // Gives the window time to repaint before it is grabbed.
        QTest::qWait(100);
        QVERIFY(host.errors.isEmpty());
        // The file name carries the translator's suffix, so shots in different languages do not
        // overwrite each other.
        const QString name = out + QStringLiteral("/selective_painter%1.png").arg(translator.Suffix());
        QVERIFY(window.grab().save(name));
        window.hide();
        // Exit runs only after hiding, ending the painter session that Init opened.
        window.Exit();
        CSelectivePainter::s_ScreenSize = screen;
    }
};

NEVKO_REGISTER_QTEST(SelectivePainterScreenshotTest)
#include "selectivepainter_screenshot_test.moc"
