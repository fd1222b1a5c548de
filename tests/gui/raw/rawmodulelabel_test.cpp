// The RAW window's calculating label: one calculation at a time, the thumbnail size, the
// worker's result and the engine state it leaves, the busy indicator and the progress ring.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/raw/rawmodulelabel.h"
#include "model/exposure.h"
#include "test_registry.h"

#include <memory>

namespace {

// Exposes the protected progress painter to the tests, hands the label one static buffer to
// calculate in, and counts how often the label asks for its special update.
class TestLabel : public CRawModuleLabel
{
public:
    explicit TestLabel(bool thumbnail) : CRawModuleLabel(nullptr, thumbnail) {}
    // One buffer shared by every TestLabel instance, defined at namespace scope below.
    static Helper::CGrowingBuffer<unsigned short> s_buffer;
    // Incremented by each SpecialUpdate call; the thumbnail test expects at least one after the
    // worker finishes.
    int updates = 0;
    using CRawModuleLabel::DrawInnerProgress;

protected:
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &s_buffer; }
    void SpecialUpdate(const SRawModuleImageParam&) override { ++updates; }
};
Helper::CGrowingBuffer<unsigned short> TestLabel::s_buffer;

// A series (installed as the current one) of one exposure whose preview is pw x ph.
struct Series {
    CExposureSeries series{false};
    // Initialised before the constructor body replaces the global, so it holds the series that was
    // current before; the destructor puts it back.
    CExposureSeries* previous = g_pExposureSeries;
    Series(unsigned pw, unsigned ph)
    {
        // The exposure is pushed into the series' vector below.
        auto* e = new CExposure();
        e->m_uiWidth = pw;
        e->m_uiHeight = ph;
        e->m_uiPreviewWidth = pw;
        e->m_uiPreviewHeight = ph;
        // Without a buffer the filling loop would write through a null pointer, so the test stops
        // at once.
        if (!e->CreateBuffer())
            qFatal("no memory for the test exposure");
        // The cast makes pw * ph a size_t product; with 1600 x 1200 the loop writes 1,920,000
        // pixels of three values each.
        for (size_t i = 0; i < (size_t)pw * ph; ++i) {
            e->m_pPreviewBuffer[3 * i] = 50000;  // reddish: automatic luminance differs
            // The green channel ramps from 0 to 19999 and wraps, so the picture is not uniform.
            e->m_pPreviewBuffer[3 * i + 1] = (unsigned short)(i % 20000);
            e->m_pPreviewBuffer[3 * i + 2] = 8000;
        }
        series.m_vecExposures.push_back(e);
        series.m_uiWidth = pw;
        series.m_uiHeight = ph;
        series.m_uiPreviewWidth = pw;
        series.m_uiPreviewHeight = ph;
        // Installed last, once the series is complete.
        g_pExposureSeries = &series;
    }
    ~Series() { g_pExposureSeries = previous; }
};

// Sets every adjustment value, indices 0 to RZ_RAWADJUST_VALUES - 1, to 0.5 and then raises sepia
// to 0.6.
SRawModuleData Values()
{
    SRawModuleData d;
    for (int v = 0; v < RZ_RAWADJUST_VALUES; ++v)
        d.SetValue(static_cast<SRawModuleData::EValueFloat>(v), 0.5f);
    d.SetValue(SRawModuleData::eFX_SEPIA, 0.6f);
    return d;
}

// Counts pixels whose red, green and blue are all zero; the mask drops the alpha byte, so opaque
// black counts too.
int CountBlack(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0)
                ++n;
    return n;
}

}  // namespace

class RawModuleLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // While another calculation thread is installed in the static slot, StartCalc must not begin:
    // the label keeps wanting a calculation, is not calculating and keeps exposure index -1.
    void aSecondCalculationWaitsItsTurn()
    {
        Series s(300, 200);
        TestLabel label(true);
        auto other = std::make_unique<CRawModuleCalcThread>(nullptr, SRawModuleCalcThreadParam());
        CRawModuleLabel::g_pCalcThread = other.get();
        label.SetNeedsCalc(true);
        label.StartCalc(0, Values());
        // Cleared before the checks: a failing QVERIFY returns at once, and the unique_ptr would
        // then destroy the thread while the static still pointed at it.
        CRawModuleLabel::g_pCalcThread = nullptr;
        QVERIFY(label.NeedsCalc());
        QVERIFY(!label.IsCalculating());
        QCOMPARE(label.ExposureIndex(), -1);
        // The indicator keeps turning while the calculation is wanted.
        QTRY_VERIFY_WITH_TIMEOUT(label.IsIndicatorVisible(), 1000);
        // The phase is sampled so the next check can prove the indicator is animating rather than
        // drawn once.
        const int phase = label.IndicatorPhase();
        QTRY_VERIFY_WITH_TIMEOUT(label.IndicatorPhase() != phase, 1000);
        // An index past the end does nothing.
        label.StartCalc(1, Values());
        QVERIFY(!label.IsCalculating());
        QVERIFY(!CRawModuleLabel::g_pCalcThread);
        label.SetNeedsCalc(false);
    }

    // A thumbnail label develops a 1600 x 1200 picture at 160 x 120, a tenth of each side, working
    // in place on the source buffer. It shows picture 2 and emits one SigUpdate carrying 4. With
    // automatic luminance on, the global luminance weights must come back unchanged.
    void thumbnailDevelopsSmallAndLeavesTheLuminanceAlone()
    {
        Series s(1600, 1200);
        IExposure::sm_Options.bAutoLuminance = true;
        RZ_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
        TestLabel label(true);
        QSignalSpy spy(&label, &CRawModuleLabel::SigUpdate);
        label.SetNeedsCalc(true);
        QVERIFY(label.ShownPicture() == 0);
        label.StartCalc(0, Values());
        QVERIFY(label.IsCalculating());
        // Both sides shrink by ten, keeping the 4:3 shape.
        QCOMPARE(label.CalcPicture().size, QSize(160, 120));
        QCOMPARE(label.SourcePicture().pImage, label.CalcPicture().pImage);
        // Snapshot of the 160 * 120 * 3 values before the worker runs, so the later comparison
        // proves the worker changed pixels.
        const std::vector<unsigned short> before(label.CalcPicture().pImage,
                                                 label.CalcPicture().pImage + 160 * 120 * 3);
        label.ShowCalcImage();  // refused while calculating
        QCOMPARE(label.ShownPicture(), 0);
        // The worker gets up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!label.IsCalculating(), 20000);
        QVERIFY(!CRawModuleLabel::g_pCalcThread);
        QVERIFY(!label.NeedsCalc());
        QCOMPARE(label.ShownPicture(), 2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toUInt(), 4u);
        QVERIFY(label.updates >= 1);
        QCOMPARE(label.ExposureIndex(), 0);
        QVERIFY(std::vector<unsigned short>(label.CalcPicture().pImage,
                                            label.CalcPicture().pImage + 160 * 120 * 3) != before);
        // Read back to show that developing with automatic luminance left the weights set above
        // untouched.
        float l[3];
        RZ_UI_GetLuminanzConvRGB(&l[0], &l[1], &l[2]);
        QCOMPARE(l[0], 0.25f);
        QCOMPARE(l[1], 0.5f);
        QCOMPARE(l[2], 0.25f);
        // Restored so the global option does not reach later tests.
        IExposure::sm_Options.bAutoLuminance = false;
    }

    // A ring of outer radius 30 is painted around the content centre on a blue image. At half
    // progress the right side is white and the left side black, with the blue hole in the middle.
    // At 1/360 progress the right side is still black, so the fill starts at twelve and runs
    // clockwise.
    void ringFillsClockwiseFromTwelve()
    {
        TestLabel label(false);
        label.resize(200, 200);
        const QRect r = label.contentsRect();
        // For a content rect spanning 0 to 199 both centre coordinates are 99. The sample points
        // sit 5 pixels above the centre, just inside the ring's right and left edges.
        const int cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2, a = 30;
        auto render = [&](float progress) {
            QImage image(200, 200, QImage::Format_RGB32);
            image.fill(QColor(0, 0, 255));
            // Reset before setting, so each render starts from a clean progress value.
            RZ_UI_ResetGlobalCalculationProgress();
            RZ_UI_SetGlobalCalculationProgress(progress);
            QPainter painter(&image);
            label.DrawInnerProgress(painter, a);
            return image;
        };
        const QImage half = render(0.5f);
        QCOMPARE(QColor(half.pixel(cx + a - 2, cy - 5)), QColor(Qt::white));  // right side
        QCOMPARE(QColor(half.pixel(cx - a + 3, cy - 5)), QColor(Qt::black));  // left side
        QCOMPARE(QColor(half.pixel(cx, cy)), QColor(0, 0, 255));              // the hole
        const QImage none = render(1.0f / 360.0f);
        QCOMPARE(QColor(none.pixel(cx + a - 2, cy - 5)), QColor(Qt::black));
        // Left reset so later tests see no progress.
        RZ_UI_ResetGlobalCalculationProgress();
    }

    // With the indicator visible, an 89-pixel label draws no black pixel and a 100-pixel label
    // draws some. The branch on 90 separates the two sizes.
    void noDotsOnASmallLabel()
    {
        for (int side : {89, 100}) {
            TestLabel label(false);
            label.resize(side, side);
            label.SetNeedsCalc(true);
            QTRY_VERIFY_WITH_TIMEOUT(label.IsIndicatorVisible(), 1000);
            // grab renders the widget as it would appear on screen.
            const QImage image = label.grab().toImage();
            if (side < 90)
                QCOMPARE(CountBlack(image), 0);
            else
                QVERIFY(CountBlack(image) > 0);
            label.SetNeedsCalc(false);
        }
    }
};

NEVKO_REGISTER_QTEST(RawModuleLabelTest)
#include "rawmodulelabel_test.moc"
