// Drawing labels (mouse mapping, safe drawing area, pixmap rectangle, style colours and
// border), the colour element, the scroll area and the section frames.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include "gui/kit/GUI_labels.h"
#include "gui/kit/GUI_spinbox.h"
#include "runtime/stylesheetcodes.h"
#include "test_registry.h"

namespace
{

// Passed to ReplaceStyleSheetCodes so that the codes of every group are replaced.
const int kAllGroups = 0x7fffffff;

// The replaced text is read as hexadecimal RGB and made opaque with alpha 0xff, so "1a2b3c"
// becomes 0xff1a2b3c; text that is not pure hex gives an invalid QColor, which the isValid checks
// catch.
QColor StyleColor(const char* code)
{
    bool ok = false;
    const uint rgb = ReplaceStyleSheetCodes(QString::fromLatin1(code), kAllGroups).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(0xff000000u | rgb) : QColor();
}

// Style with a border colour different from the default one.
SInterfaceStyle OtherStyle(const SInterfaceStyle& base)
{
    SInterfaceStyle other = base;
    other.styleCode = 99;
    // Alternates between two free colours, so the result differs from base even when base already
    // uses code 99 with 0x2050a0.
    other.freeColor = base.styleCode == 99 && base.freeColor == 0x2050a0 ? 0xa05020 : 0x2050a0;
    return other;
}

}  // namespace

class KitLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    // (50, 25) in 200 x 100 gives 50/200 and 25/100, both 0.25; points outside the widget are
    // clamped to [0, 1]; the far corner maps to exactly 1; a zero width or height gives (0, 0) on
    // both axes instead of a division by zero.
    void mousePositionsBecomeRelative_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("inside") << QSize(200, 100) << QPoint(50, 25) << QPointF(0.25, 0.25);
        QTest::newRow("outside clamped") << QSize(200, 100) << QPoint(-10, 150) << QPointF(0.0, 1.0);
        QTest::newRow("far corner") << QSize(200, 100) << QPoint(200, 100) << QPointF(1.0, 1.0);
        QTest::newRow("zero size") << QSize(0, 0) << QPoint(5, 5) << QPointF(0.0, 0.0);
        QTest::newRow("zero height") << QSize(200, 0) << QPoint(50, 0) << QPointF(0.0, 0.0);
    }

    void mousePositionsBecomeRelative()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        QFETCH(QPointF, expected);
        // The float label and the integer variant must agree on every row.
        GUI::CBaseLabel label(nullptr);
        label.resize(size);
        GUI::iCBaseLabel ilabel(nullptr);
        ilabel.resize(size);
        QCOMPARE(label.MousePosToRel(position), expected);
        QCOMPARE(ilabel.iMousePosToRel(position), expected);
    }

    void mousePositionIsNotShiftedByMargins()
    {
        // The mapping divides by the 200 x 100 contents size but does not subtract the margin
        // offset: (50, 25) gives (0.25, 0.25), not (0.2, 0.15) as (40, 15) / (200, 100) would.
        GUI::CBaseLabel label(nullptr);
        label.resize(220, 120);
        label.setContentsMargins(10, 10, 10, 10);  // contents 200 x 100 at (10, 10)
        QCOMPARE(label.MousePosToRel(QPoint(50, 25)), QPointF(0.25, 0.25));
    }

    // The border is inset on every side: 100 x 50 with border 2 gives (2, 2, 96, 46); a width of 4
    // leaves 4 - 2 * 2 = 0, so the whole rect collapses to empty at the origin; 5 x 5 leaves 1 x
    // 1.
    void safeContentsRect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("border");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("100 x 50, border 2") << QSize(100, 50) << 2 << QRectF(2, 2, 96, 46);
        QTest::newRow("4 x 50, border 2") << QSize(4, 50) << 2 << QRectF(0, 0, 0, 0);
        QTest::newRow("5 x 5, border 2") << QSize(5, 5) << 2 << QRectF(2, 2, 1, 1);
        QTest::newRow("no border") << QSize(30, 20) << 0 << QRectF(0, 0, 30, 20);
    }

    void safeContentsRect()
    {
        QFETCH(QSize, size);
        QFETCH(int, border);
        QFETCH(QRectF, expected);
        GUI::CBaseLabel label(nullptr);
        label.resize(size);
        label.SetBorderSize(static_cast<float>(border));
        QCOMPARE(label.fSafeContentsRect(), expected);
        GUI::iCBaseLabel ilabel(nullptr);
        ilabel.resize(size);
        ilabel.iSetBorderSize(border);
        const QRect isafe = ilabel.iSafeContentsRect();
        // The integer variant returns a null QRect when nothing is left, so empty rows are checked
        // with isNull.
        if (expected.isEmpty())
            QVERIFY(isafe.isNull());
        else
            QCOMPARE(QRectF(isafe), expected);
    }

    void negativeBorderAndPixmapRects()
    {
        GUI::CBaseLabel label(nullptr);
        // Negative borders are clamped to zero in both variants.
        label.SetBorderSize(-3.0f);
        QCOMPARE(label.BorderSize(), 0.0f);
        GUI::iCBaseLabel ilabel(nullptr);
        ilabel.iSetBorderSize(-3);
        QCOMPARE(ilabel.iBorderSize(), 0);

        // Without a pixmap the rect is empty; with one it spans the pixmap's own 30 x 20 from the
        // origin, whatever the label's size.
        QCOMPARE(label.fPixmapRect(), QRectF(0, 0, 0, 0));
        QVERIFY(ilabel.iPixmapRect().isNull());
        QPixmap pixmap(30, 20);
        pixmap.fill(Qt::red);
        label.setPixmap(pixmap);
        ilabel.setPixmap(pixmap);
        QCOMPARE(label.fPixmapRect(), QRectF(0, 0, 30, 20));
        QCOMPARE(ilabel.iPixmapRect(), QRect(0, 0, 30, 20));
    }

    void borderAndBackgroundFollowTheStyle()
    {
        GUI::CBaseLabel label(nullptr);
        label.resize(20, 10);
        // Both colours come from the active interface style, so the label follows whichever style
        // is current.
        const QColor background = StyleColor("STYLE_BACKGROUND");
        const QColor border = StyleColor("STYLE_BORDERCOLOR");
        QVERIFY(background.isValid());
        QVERIFY(border.isValid());
        QCOMPARE(label.BackgroundColor(), background);
        GUI::iCBaseLabel ilabel(nullptr);
        QCOMPARE(ilabel.iBackgroundColor(), background);

        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            // The green pen set beforehand shows that DrawBorder restores the painter's state
            // afterwards.
            painter.setPen(Qt::green);
            label.DrawBorder(painter);
            QCOMPARE(painter.pen().color(), QColor(Qt::green));  // painter restored
        }
        // The four corners and the bottom-edge midpoint take the opaque border colour, while the
        // centre at (10, 5) stays transparent.
        QCOMPARE(image.pixel(0, 0), border.rgb());
        QCOMPARE(image.pixel(19, 9), border.rgb());
        QCOMPARE(image.pixel(19, 0), border.rgb());
        QCOMPARE(image.pixel(0, 9), border.rgb());
        QCOMPARE(image.pixel(10, 9), border.rgb());
        QCOMPARE(qAlpha(image.pixel(10, 5)), 0);

        // A zero-size label draws nothing, so the image stays fully transparent.
        GUI::iCBaseLabel empty(nullptr);
        empty.resize(0, 0);
        QImage untouched(4, 4, QImage::Format_ARGB32);
        untouched.fill(Qt::transparent);
        {
            QPainter painter(&untouched);
            empty.iDrawBorder(painter);
        }
        QCOMPARE(qAlpha(untouched.pixel(0, 0)), 0);
    }

    void colorElementShowsHsl()
    {
        // HSL mode without a swatch, the second argument being false.
        GUI::CColorElement element(GUI::CColorElement::eHSL, false, nullptr);
        QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
        QCOMPARE(element.Component(0)->maximum(), 359);
        QVERIFY(element.Swatch() == nullptr);
        // Grey has no defined hue, which QColor reports as -1; the element shows 0 instead.
        element.Set(QColor(128, 128, 128), true);
        QCOMPARE(element.Component(0)->value(), 0);  // undefined hue shows 0
        QCOMPARE(element.Component(1)->value(), 0);
        QCOMPARE(element.Component(2)->value(), 128);
        element.Set(QColor(255, 0, 0), true);
        QCOMPARE(element.Component(0)->value(), 0);
        QCOMPARE(element.Component(1)->value(), 255);
        // Compared with QColor's own lightness, so the test hard-codes no rounding rule.
        QCOMPARE(element.Component(2)->value(), QColor(255, 0, 0).lightness());
        element.Set(QColor(0, 0, 255), true);
        QCOMPARE(element.Component(0)->value(), 240);
        // Set with true emits no SigValueChanged, across all three calls.
        QCOMPARE(changed.count(), 0);
        element.SetReadOnly(true);
        QVERIFY(element.Component(2)->isReadOnly());
    }

    void colorElementEditComposesRgb()
    {
        GUI::CColorElement element(GUI::CColorElement::eRGB, true, nullptr);
        QVERIFY(element.Swatch() != nullptr);
        // Each component spin box carries its own border colour in its style sheet.
        QVERIFY(element.Component(0)->styleSheet().contains(QStringLiteral("border-color: #bf2f2f;")));
        element.Set(QColor(10, 20, 30), true);
        QCOMPARE(element.SwatchColor(), QColor(10, 20, 30));
        QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
        // A component edit emits once and recomposes the colour from all three components,
        // changing only green.
        element.Component(1)->setValue(128);  // as a committed user entry
        QCOMPARE(changed.count(), 1);
        QCOMPARE(element.Get(), QColor(10, 128, 30));
        QCOMPARE(element.SwatchColor(), QColor(10, 128, 30));
        // The swatch pixmap is refilled as well, so its pixel at (10, 10) shows the new colour.
        QCOMPARE(element.Swatch()->pixmap().toImage().pixel(10, 10), QColor(10, 128, 30).rgb());
    }

    void colorElementPassesEnabledState()
    {
        GUI::CColorElement element(GUI::CColorElement::eRGB, true, nullptr);
        // SetEnabled reaches every component and the swatch.
        element.SetEnabled(false);
        QVERIFY(!element.Component(0)->isEnabled());
        QVERIFY(!element.Swatch()->isEnabled());
        element.SetEnabled(true);
        QVERIFY(element.Component(2)->isEnabled());
    }

    void scrollAreaAndFrames()
    {
        // true adds a 1 px border whose colour comes from a replaced STYLE_ code; false leaves the
        // style sheet empty.
        GUI::CScrollArea bordered(nullptr, true);
        QVERIFY(bordered.styleSheet().startsWith(QStringLiteral("QScrollArea { border: 1px solid; border-color: #")));
        QVERIFY(!bordered.styleSheet().contains(QStringLiteral("STYLE_")));
        GUI::CScrollArea plain(nullptr, false);
        QVERIFY(plain.styleSheet().isEmpty());

        GUI::CGlobalSectionFrame global(nullptr);
        // These object names are what the global sheet's "QFrame#GlobalFrame" selector and the
        // "#LocalFrame" rule target.
        QCOMPARE(global.objectName(), QStringLiteral("GlobalFrame"));
        GUI::CLocalSectionFrame local(nullptr);
        QCOMPARE(local.objectName(), QStringLiteral("LocalFrame"));
        QCOMPARE(local.frameStyle(), int(QFrame::StyledPanel | QFrame::Sunken));
    }

    void localFrameTakesNewBorderColourOnShow()
    {
        // The previous style is restored at the end so the other tests see it again.
        const SInterfaceStyle saved = GetInterfaceStyle();
        const QString sheet = QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
        GUI::CLocalSectionFrame frame(nullptr);
        // Showing the frame builds its sheet from the current style.
        frame.show();
        const QString first = frame.styleSheet();
        QCOMPARE(first, ReplaceStyleSheetCodes(sheet, kAllGroups));
        frame.hide();
        // OtherStyle guarantees a different border colour, so the expected sheet must differ from
        // the first one.
        SetInterfaceStyle(OtherStyle(saved));
        const QString expected = ReplaceStyleSheetCodes(sheet, kAllGroups);
        QVERIFY(expected != first);
        QCOMPARE(frame.styleSheet(), first);  // restyled only on show
        frame.show();
        QCOMPARE(frame.styleSheet(), expected);
        SetInterfaceStyle(saved);
    }
};

NEVKO_REGISTER_QTEST(KitLabelsTest)
#include "labels_test.moc"
