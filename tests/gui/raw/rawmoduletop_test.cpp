// The head of the RAW window's control column: the histogram of the shown picture, the
// colour under the mouse, and the preview options with their update requests.
#include <QtTest>

#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_slider.h"
#include "gui/raw/rawmoduletop.h"
#include "runtime/themeicon.h"
#include "test_registry.h"

#include <vector>

namespace {

// Fake view that keeps zoom, brightness and zoom availability in plain fields; its setters write
// into them, so the test can read what the options pushed to the view.
class View : public IRawModuleView
{
public:
    float zoom = 0.25f, brightness = 0.7f;
    bool zoomEnabled = true;
    float GetZoomStrengthRel() const override { return zoom; }
    bool IsZoomEnabled() const override { return zoomEnabled; }
    float GetBrightnessRel() const override { return brightness; }
    void SetZoomStrengthRel(float z) override { zoom = z; }
    void SetBrignessRel(float b) override { brightness = b; }
};

// Converted to ARGB32 so comparisons go by pixels, whatever format the pixmap holds.
QImage Shown(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class RawModuleTopTest : public QObject
{
    Q_OBJECT

private slots:
    // Init draws an empty 416 x 166 diagram, and a red-heavy picture changes it. An empty image
    // parameter keeps the last diagram, and a second Init brings back the empty one.
    void histogramDrawsThePictureAndKeepsItOnFailure()
    {
        CRawModuleTopControls top(nullptr);
        top.Init();
        const QImage empty = Shown(top.Histogramm());
        QCOMPARE(empty.size(), QSize(416, 166));

        // A red-heavy picture: the diagram changes from the empty one.
        std::vector<unsigned short> picture(64 * 48 * 3);
        // Three values per pixel: red fixed at 52000, green spread by (i * 37) % 30000, blue fixed
        // at 9000.
        for (size_t i = 0; i < picture.size(); i += 3) {
            picture[i] = 52000;
            picture[i + 1] = static_cast<unsigned short>((i * 37) % 30000);
            picture[i + 2] = 9000;
        }
        top.UpdateHistogramm(SRawModuleImageParam(picture.data(), QSize(64, 48)));
        const QImage drawn = Shown(top.Histogramm());
        QVERIFY(drawn != empty);

        // No picture: the last diagram stays.
        top.UpdateHistogramm(SRawModuleImageParam());
        QCOMPARE(Shown(top.Histogramm()), drawn);
        top.Init();
        QCOMPARE(Shown(top.Histogramm()), empty);
    }

    // Over the picture, the colour fills the field and the RGB element. Repeating the same colour
    // keeps the pixmap, shown by an unchanged cache key. Off the picture, black is shown and the
    // field is disabled, whatever colour is passed.
    void mouseColourShowsOnlyWhileOverThePicture()
    {
        CRawModuleTopControls top(nullptr);
        top.OnSetMouseColor(true, QColor(200, 100, 50));
        QCOMPARE(top.ShownColor(), QColor(200, 100, 50));
        QCOMPARE(top.RgbElement()->Get(), QColor(200, 100, 50));
        QVERIFY(top.ColorField()->isEnabled());
        const qint64 key = top.ColorField()->pixmap().cacheKey();
        top.OnSetMouseColor(true, QColor(200, 100, 50));  // same colour: not redrawn
        QCOMPARE(top.ColorField()->pixmap().cacheKey(), key);
        top.OnSetMouseColor(false, QColor(10, 20, 30));
        QCOMPARE(top.ShownColor(), QColor(0, 0, 0));
        QVERIFY(!top.ColorField()->isEnabled());
        QCOMPARE(top.HslElement()->Get(), QColor(0, 0, 0));
    }

    // Options start out of preview mode until Init turns preview and smooth transform on; Update
    // copies the view's values into the sliders and sets the button icon. Turning preview off
    // emits SigResetZoom before SigUpdate(5). Toggling smoothing and moving either slider each
    // emit SigUpdate(4) without another reset.
    void optionsRequestRecalculationOnlyForThePreviewMode()
    {
        CRawModuleOptions options(nullptr);
        QVERIFY(!options.IsPreviewMode());
        options.Init();
        QVERIFY(options.IsPreviewMode());
        QVERIFY(options.IsSmoothTransform());
        View view;
        options.SetView(&view);
        options.Update();
        QVERIFY(options.PreviewModeButton()->isChecked());
        QCOMPARE(options.PreviewModeButton()->icon().cacheKey(),
                 NevkoThemeIcon(QStringLiteral("RAWPreviewMode")).cacheKey());
        QCOMPARE(options.ZoomSlider()->GetValueFloat(), 0.25f);
        QCOMPARE(options.BrightnessSlider()->GetValueFloat(), 0.7f);

        QSignalSpy updates(&options, &CRawModuleOptions::SigUpdate);
        QSignalSpy resets(&options, &CRawModuleOptions::SigResetZoom);
        QStringList order;
        // The lambdas run in emission order, so the list records the order of the two signals.
        connect(&options, &CRawModuleOptions::SigResetZoom, [&order] { order << "reset"; });
        connect(&options, &CRawModuleOptions::SigUpdate, [&order](quint32 f) { order << QString::number(f); });
        options.PreviewModeButton()->click();
        QVERIFY(!options.IsPreviewMode());
        QCOMPARE(order, QStringList({"reset", "5"}));
        options.Update();
        QCOMPARE(options.PreviewModeButton()->icon().cacheKey(),
                 NevkoThemeIcon(QStringLiteral("RAWPreviewMode_off")).cacheKey());

        order.clear();
        options.SmoothTransformButton()->click();
        QVERIFY(!options.IsSmoothTransform());
        options.BrightnessSlider()->SetValueFloat(0.2f, false);
        // The slider change is pushed into the view, so the fake's field matches the slider.
        QCOMPARE(view.brightness, options.BrightnessSlider()->GetValueFloat());
        options.ZoomSlider()->SetValueFloat(0.6f, false);
        QCOMPARE(view.zoom, options.ZoomSlider()->GetValueFloat());
        QCOMPARE(order, QStringList({"4", "4", "4"}));
        QCOMPARE(resets.count(), 1);

        // With zoom unavailable in the view, the next Update disables the zoom slider.
        view.zoomEnabled = false;
        options.Update();
        QVERIFY(!options.ZoomSlider()->IsEnabled());
    }
};

NEVKO_REGISTER_QTEST(RawModuleTopTest)
#include "rawmoduletop_test.moc"
