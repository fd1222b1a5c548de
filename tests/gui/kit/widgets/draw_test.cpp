// Drawing, layout and text functions of the GUI kit: design-size scaling, shortening and
// piecewise translation of texts, memory sizes, and the shadowed and plain figures drawn
// onto small images.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include "gui/kit/GUI_draw.h"
#include "test_registry.h"

namespace
{

// Colour the tests expect in the shadow pixels of the shadowed figures.
const QRgb kShadow = qRgb(0x2e, 0x2e, 0x2e);

// Fully transparent ARGB canvas, so any pixel with nonzero alpha was painted by the call under
// test.
QImage Canvas(int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Scans every pixel and fails on the first one with nonzero alpha.
bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

}  // namespace

class KitDrawTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows agree with width = 6 + 1.3 × design and height = 1.3 × design, rounded: width 10
    // gives 6 + 13 = 19, width 75 gives 6 + 97.5 rounded up to 98 = 104, and height 20 gives 26.
    // Width 0 still gives 6 while height 0 stays 0.
    void designSizesAreScaled_data()
    {
        QTest::addColumn<bool>("width");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("scaled");
        QTest::newRow("width 0") << true << 0 << 6;
        QTest::newRow("width 10") << true << 10 << 19;
        QTest::newRow("width 75 (97.5 rounds up)") << true << 75 << 104;
        QTest::newRow("height 20") << false << 20 << 26;
        QTest::newRow("height 0") << false << 0 << 0;
    }

    void designSizesAreScaled()
    {
        QFETCH(bool, width);
        QFETCH(int, design);
        QFETCH(int, scaled);
        QCOMPARE(width ? GUI::AdjustWidth(design) : GUI::AdjustHeight(design), scaled);
    }

    // n counts the text characters that are kept, n / 2 from the front and the rest from the back
    // around the separator, so 5 of "abcdefgh" keeps "ab" and "fgh". An n at or above the length
    // returns the text unchanged. An n of 1 or less gives an empty string unless the text is no
    // longer than n.
    void splitStringKeepsBothEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("n 5 of 8") << "abcdefgh" << 5 << "ab--fgh";
        QTest::newRow("n 2 of 8") << "abcdefgh" << 2 << "a--h";
        QTest::newRow("n 8 = length") << "abcdefgh" << 8 << "abcdefgh";
        QTest::newRow("n 20 > length") << "abcdefgh" << 20 << "abcdefgh";
        QTest::newRow("n 1") << "abcdefgh" << 1 << "";
        QTest::newRow("n 0") << "abcdefgh" << 0 << "";
        QTest::newRow("n -3") << "abcdefgh" << -3 << "";
        QTest::newRow("one character, n 1") << "a" << 1 << "a";
        QTest::newRow("empty text") << "" << 0 << "";
    }

    void splitStringKeepsBothEnds()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(GUI::SplitString(text, QStringLiteral("--"), n), expected);
    }

    void truncateStringFitsTheWidth()
    {
        QFont font;
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const QString text = QStringLiteral("Belichtungsreihe mit sehr langem Titel");
        const QString sep = QStringLiteral("...");
        // The margin of two average character widths comes off the available width before anything
        // is fitted, so a width equal to the margin leaves no room and gives an empty string.
        const int margin = 2 * metrics.averageCharWidth();

        // Wide enough: unchanged.
        QCOMPARE(GUI::TruncateString(text, sep, font, metrics.horizontalAdvance(text) + margin), text);
        // Nothing left after the margin: empty.
        QCOMPARE(GUI::TruncateString(text, sep, font, margin), QString());
        QCOMPARE(GUI::TruncateString(text, sep, font, 0), QString());

        // In between: the longest middle cut that fits.
        const int width = metrics.horizontalAdvance(text) / 2 + margin;
        // Half the text's advance plus the margin forces a cut somewhere in the middle.
        const QString cut = GUI::TruncateString(text, sep, font, width);
        QVERIFY(cut.contains(sep));
        QVERIFY(cut.startsWith(text.left(3)));
        QVERIFY(cut.endsWith(text.right(3)));
        QVERIFY(metrics.horizontalAdvance(cut) <= width - margin);
        // n is the number of original characters kept around the separator in the cut result.
        const int n = cut.length() - sep.length();
        QCOMPARE(cut, GUI::SplitString(text, sep, n));
        // Keeping one more character must no longer fit, which proves the result is the longest
        // cut that fits, and the line before shows it is built exactly as SplitString builds it.
        QVERIFY(metrics.horizontalAdvance(GUI::SplitString(text, sep, n + 1)) > width - margin);
    }

    // Each text is cut at the case-sensitive separator, each piece is translated in the given
    // context, and the pieces are joined with the joiner. Empty middle pieces keep their place, so
    // "a||b" gives "a++b". The expected strings keep each piece as written, and an empty context,
    // text or separator gives an empty result.
    void translateStringJoinsPieces_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("joiner");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two pieces") << "CCropTopControls" << "16|9" << "|" << ":" << "16:9";
        QTest::newRow("empty middle piece") << "CCropTopControls" << "a||b" << "|" << "+" << "a++b";
        QTest::newRow("no joiner") << "CCropTopControls" << "a|b" << "|" << "" << "ab";
        QTest::newRow("case-sensitive separator") << "CCropTopControls" << "aXbxc" << "x" << "-" << "aXb-c";
        QTest::newRow("empty context") << "" << "a|b" << "|" << "+" << "";
        QTest::newRow("empty text") << "CCropTopControls" << "" << "|" << "+" << "";
        QTest::newRow("empty separator") << "CCropTopControls" << "a|b" << "" << "+" << "";
    }

    void translateStringJoinsPieces()
    {
        QFETCH(QString, context);
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, joiner);
        QFETCH(QString, expected);
        QCOMPARE(GUI::TranslateString(context, text, separator, joiner), expected);
    }

    // The rows show megabytes below 1000 MB with at most one decimal and gigabytes from 1000 MB
    // on, counted in steps of 1024. So 1536 MB is 1.5 GB, 12288 MB is 12 GB, and 1000 MB is 0.977
    // GB, shown rounded as "1 GB". 999.95 rounds to "1000 MB" but stays in megabytes.
    void memorySizeString_data()
    {
        QTest::addColumn<double>("megabytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0.0 << "0 MB";
        QTest::newRow("1.5 MB") << 1.5 << "1.5 MB";
        QTest::newRow("999.95 MB rounds to 1000 MB") << 999.95 << "1000 MB";
        QTest::newRow("1000 MB is 1 GB") << 1000.0 << "1 GB";
        QTest::newRow("1.5 GB") << 1536.0 << "1.5 GB";
        QTest::newRow("12 GB") << 12288.0 << "12 GB";
    }

    void memorySizeString()
    {
        QFETCH(double, megabytes);
        QFETCH(QString, expected);
        // Converts megabytes to bytes at 1048576 bytes each, the unit the function takes.
        const unsigned long bytes = static_cast<unsigned long>(megabytes * 1048576.0);
        QCOMPARE(GUI::CreateMemorySizeString(bytes), expected);
    }

    void buttonRolesAndPixmaps()
    {
        // Left is the action button and right is the context button. The Pressed forms test a set
        // of buttons, so a left-and-right mask counts as action pressed, while left-and-middle
        // holds no context button.
        QVERIFY(GUI::IsActionButton(Qt::LeftButton));
        QVERIFY(!GUI::IsActionButton(Qt::RightButton));
        QVERIFY(GUI::IsContextButton(Qt::RightButton));
        QVERIFY(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
        QVERIFY(!GUI::IsContextButtonPressed(Qt::LeftButton | Qt::MiddleButton));

        // A null pointer and a null pixmap are both invalid; the pixmap with content passes.
        QVERIFY(!GUI::IsPixmapValid(nullptr));
        const QPixmap empty;
        QVERIFY(!GUI::IsPixmapValid(&empty));
        QPixmap filled(2, 2);
        filled.fill(Qt::red);
        QVERIFY(GUI::IsPixmapValid(&filled));
    }

    // Every call has a zero radius (the two-radius ellipse has a zero second radius), and none of
    // them may put a single pixel on the canvas.
    void zeroRadiusDrawsNothing()
    {
        QImage image = Canvas();
        {
            QPainter painter(&image);
            painter.setPen(Qt::white);
            GUI::DrawArc(painter, QPoint(20, 15), 0, 0, 360);
            GUI::DrawEllipse(painter, QPoint(20, 15), 0);
            GUI::DrawEllipse(painter, QPoint(20, 15), 5, 0);
            GUI::DrawShadowedArc(painter, QPoint(20, 15), 0, 0, 360, 2);
            GUI::DrawShadowedEllipse(painter, QPoint(20, 15), 0, 2);
        }
        QVERIFY(IsBlank(image));
    }

    void shadowedLineWidensOnlyTheShadow()
    {
        QImage image = Canvas();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 1));
        // Width 3 is the shadow's pen width. The checks show the shadow centred on row 11, one row
        // below the line, covering rows 10 to 12, with the 1-pixel white line drawn over it on row
        // 10.
        GUI::DrawShadowedLine(painter, QLine(5, 10, 30, 10), 3);
        // The function must hand the painter back with the caller's pen.
        QCOMPARE(painter.pen().width(), 1);  // painter restored
        QCOMPARE(painter.pen().color(), QColor(Qt::white));
        painter.end();
        QCOMPARE(image.pixel(15, 10), qRgb(255, 255, 255));  // main line on top
        QCOMPARE(image.pixel(15, 11), kShadow);              // shadow 3 pixels wide around row 11
        QCOMPARE(image.pixel(15, 12), kShadow);
        QCOMPARE(qAlpha(image.pixel(15, 9)), 0);             // main line stays 1 pixel wide
        QCOMPARE(qAlpha(image.pixel(15, 13)), 0);
    }

    void shadowedCrossesSitOnRoundedCentres()
    {
        QImage image = Canvas();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 1));
        // Size 8 gives arms that reach 3 pixels from the rounded centre, as the white pixels at
        // (7, 11) and (10, 8) show.
        GUI::DrawShadowedCross2(painter, QPointF(10.4, 10.6), 8.0f, 0);  // centre (10, 11)
        // This form draws an X: the diagonal through (28, 13) is white and the upright through
        // (30, 12) stays empty.
        GUI::DrawShadowedCross(painter, QPointF(30.0, 15.0), 6.0f, 0);
        painter.end();
        QCOMPARE(image.pixel(10, 11), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(7, 11), qRgb(255, 255, 255));   // horizontal arm
        QCOMPARE(image.pixel(10, 8), qRgb(255, 255, 255));   // vertical arm
        QCOMPARE(image.pixel(11, 14), kShadow);              // shadow arm one pixel right
        QCOMPARE(image.pixel(30, 15), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(28, 13), qRgb(255, 255, 255));  // diagonal of the X
        QCOMPARE(qAlpha(image.pixel(30, 12)), 0);            // no upright arm on the X
    }

    void rectangleCoversItsInclusiveEdges()
    {
        QImage image = Canvas();
        {
            QPainter painter(&image);
            // A QRect built from two corners includes both corners, so all four corner pixels from
            // (2, 2) to (7, 5) are painted and nothing past column 7 or row 5 is.
            GUI::DrawRectangle(painter, QRect(QPoint(2, 2), QPoint(7, 5)), QColor(Qt::red));
        }
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE(image.pixel(2, 2), red);
        QCOMPARE(image.pixel(7, 2), red);
        QCOMPARE(image.pixel(7, 5), red);
        QCOMPARE(image.pixel(2, 5), red);
        QCOMPARE(qAlpha(image.pixel(8, 5)), 0);
        QCOMPARE(qAlpha(image.pixel(7, 6)), 0);
        QCOMPARE(qAlpha(image.pixel(4, 3)), 0);  // outline only

        QImage untouched = Canvas();
        {
            QPainter painter(&untouched);
            // A rectangle whose left corner lies right of its right corner is invalid, and both
            // the single-colour and the two-colour forms draw nothing for it.
            GUI::DrawRectangle(painter, QRect(QPoint(7, 2), QPoint(2, 5)), QColor(Qt::red));
            GUI::DrawRectangle(painter, QRect(QPoint(7, 2), QPoint(2, 5)), QColor(Qt::red), QColor(Qt::blue));
        }
        QVERIFY(IsBlank(untouched));
    }

    void bevelledRectangleLightWinsTheOpenCorners()
    {
        QImage image = Canvas();
        {
            QPainter painter(&image);
            // The first colour goes on the top and left edges and the second on the right and
            // bottom edges. The top-right and bottom-left corners, which both edges share, end up
            // light, while the bottom-right corner is shaded.
            GUI::DrawRectangle(painter, QRect(QPoint(2, 2), QPoint(9, 6)), QColor(Qt::white), QColor(Qt::blue));
        }
        const QRgb light = qRgb(255, 255, 255);
        const QRgb shade = qRgb(0, 0, 255);
        QCOMPARE(image.pixel(2, 2), light);
        QCOMPARE(image.pixel(9, 2), light);  // top-right
        QCOMPARE(image.pixel(2, 6), light);  // bottom-left
        QCOMPARE(image.pixel(9, 6), shade);  // bottom-right
        QCOMPARE(image.pixel(9, 4), shade);
        QCOMPARE(image.pixel(5, 6), shade);
        QCOMPARE(qAlpha(image.pixel(5, 4)), 0);
    }

    void polygonOutlineOverShiftedFill()
    {
        const QPoint square[4] = {QPoint(2, 2), QPoint(12, 2), QPoint(12, 12), QPoint(2, 12)};
        QImage image = Canvas();
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(Qt::red));
        // Draws the white outline over the red fill; afterwards the painter's brush must be the
        // caller's again.
        GUI::DrawPolygon(painter, square, 4);
        QCOMPARE(painter.brush().color(), QColor(Qt::red));  // painter restored
        // A point count of 0 must draw nothing.
        GUI::DrawPolygon(painter, square, 0);
        painter.end();
        QCOMPARE(image.pixel(2, 7), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(12, 7), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(7, 7), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(image.pixel(14, 14)), 0);  // fill stays inside the outline
    }
};

NEVKO_REGISTER_QTEST(KitDrawTest)
#include "draw_test.moc"
