// The variant browser: grid tables, frame interval, flagging and compressing, zoom and pan limits,
// reference clicks, the results of a run and the pictures it forgets.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "gui/windows/hdralgorithmbrowser.h"
#include "test_registry.h"

namespace {

constexpr int kTileWidth = 320;
constexpr int kTileHeight = 213;

// Solid pictures of one colour, owned by the test like a launcher owns its variants.
struct SPictures {
    std::vector<std::unique_ptr<unsigned char[]>> data;
    void Add(int width, int height, unsigned char r, unsigned char g, unsigned char b)
    {
        std::unique_ptr<unsigned char[]> picture(new unsigned char[size_t(width) * size_t(height) * 3]);
        for (int p = 0; p < width * height; ++p) {
            picture[3 * p] = r;
            picture[3 * p + 1] = g;
            picture[3 * p + 2] = b;
        }
        data.push_back(std::move(picture));
    }
};

// A browser with a 1728 x 864 view (a 1920 x 1080 screen) and n solid tiles handed over by the caller protocol.
struct SBrowserFixture {
    HDRAlgorithmBrowser browser{nullptr, QSize(1920, 1080)};
    SPictures pictures;
    int width;
    int height;
    explicit SBrowserFixture(int n, int w = kTileWidth, int h = kTileHeight) : width(w), height(h)
    {
        for (int i = 0; i < n; ++i)
            pictures.Add(width, height, 200, 40, 40);
        HandOver();
        browser.SetFrameInterval(16.66f);
    }
    // The caller protocol of one run: pictures, count and names.
    void HandOver()
    {
        QStringList names;
        const int n = int(pictures.data.size());
        for (int i = 0; i < n; ++i) {
            browser.SetImageBufferPointer(pictures.data[size_t(i)].get(), i, width, height);
            names << QStringLiteral("Variante %1").arg(i);
        }
        browser.SetImageAmount(n);
        browser.SetOperatorNames(names);
    }
    // The centre of tile k's cell at zoom 1 and centre 0.5 (k counts the visible
    // tiles).
    QPoint CellCentre(int k) const
    {
        const QSize view = browser.ViewSize();
        const int columns = browser.Columns();
        const int rows = browser.Rows();
        return QPoint(int(view.width() * ((k % columns) + 0.5) / columns),
                      int(view.height() * ((k / columns) + 0.5) / rows));
    }
    void SendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* viewport = browser.ViewArea()->viewport();
        QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // Puts the pointer on visible tile k and draws frames until it is hovered.
    void Hover(int k)
    {
        browser.calcView();
        SendMouse(QEvent::MouseMove, CellCentre(k), Qt::NoButton, Qt::NoButton);
        browser.calcView();
    }
    void Frames(int n)
    {
        for (int k = 0; k < n; ++k)
            browser.calcView();
    }
};

} // namespace

class HDRAlgorithmBrowserTest : public QObject
{
    Q_OBJECT
private slots:
    void gridTables_data();
    void gridTables();
    void frameInterval();
    void viewSize();
    void amountIsCapped();
    void flagUnflagAndLastPresentTile();
    void compressFadesAndReflowsResetBringsBack();
    void zoomAndCentreStayInBounds();
    void shortDragSetsReferenceLongDragPans();
    void runResults();
    void forgetsPicturesOfTheLastRun();
    void comparisonShowsReference();
};

void HDRAlgorithmBrowserTest::gridTables_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("table");
    // Each entry: the last visible count of a band and its columns x rows.
    QTest::newRow("landscape") << false
                               << QStringLiteral("1:1x1 2:2x1 4:2x2 6:3x2 8:4x2 12:4x3 15:5x3 18:6x3 "
                                                 "20:5x4 24:6x4 30:6x5 "
                                                 "35:7x5 40:8x5 45:9x5 48:8x6 54:9x6 60:10x6 66:11x6 "
                                                 "72:12x6 84:12x7 98:14x7 "
                                                 "105:15x7 120:15x8 128:16x8 136:17x8 144:18x8 162:18x9 "
                                                 "181:19x9 210:21x10 "
                                                 "220:22x10 242:22x11 253:23x11 300:25x12 312:26x12 "
                                                 "338:26x13 351:27x13 "
                                                 "378:27x14 392:28x14 450:30x15 512:32x16");
    QTest::newRow("portrait") << true
                              << QStringLiteral("1:1x1 2:2x1 3:3x1 4:4x1 8:4x2 10:5x2 12:6x2 14:7x2 "
                                                "21:7x3 24:8x3 27:9x3 "
                                                "30:10x3 40:10x4 48:12x4 56:14x4 60:15x4 75:15x5 "
                                                "80:16x5 90:18x5 120:20x6 "
                                                "175:25x7 200:25x8 270:30x9 315:35x9 350:35x10 "
                                                "400:40x10 440:40x11 "
                                                "480:40x12 512:42x13");
}

void HDRAlgorithmBrowserTest::gridTables()
{
    QFETCH(bool, portrait);
    QFETCH(QString, table);
    QCOMPARE(HDRAlgorithmBrowser::GridFor(0, portrait), QSize(1, 1));
    int first = 1;
    for (const QString& band : table.split(QLatin1Char(' '))) {
        const int last = band.section(QLatin1Char(':'), 0, 0).toInt();
        const QStringList size = band.section(QLatin1Char(':'), 1).split(QLatin1Char('x'));
        const QSize expected(size[0].toInt(), size[1].toInt());
        QCOMPARE(HDRAlgorithmBrowser::GridFor(first, portrait), expected);
        QCOMPARE(HDRAlgorithmBrowser::GridFor(last, portrait), expected);
        first = last + 1;
    }
    QCOMPARE(first, 513);

    // The real grid follows the first picture's orientation.
    SBrowserFixture landscape(7);
    landscape.browser.calcView();
    QCOMPARE(QSize(landscape.browser.Columns(), landscape.browser.Rows()), QSize(4, 2));
    SBrowserFixture tall(7, kTileHeight, kTileWidth);
    tall.browser.calcView();
    QCOMPARE(QSize(tall.browser.Columns(), tall.browser.Rows()), QSize(4, 2));
    SBrowserFixture tall3(3, kTileHeight, kTileWidth);
    tall3.browser.calcView();
    QCOMPARE(QSize(tall3.browser.Columns(), tall3.browser.Rows()), QSize(3, 1));
}

void HDRAlgorithmBrowserTest::frameInterval()
{
    const struct {
        double t;
        float interval;
    } cases[] = {{0.0, 16.66f}, {15.0, 16.66f}, {16.0, 33.33f}, {31.9, 33.33f},
                 {40.0, 50.0f}, {64.9, 66.66f}, {65.0, 100.0f}, {70.0, 100.0f}};
    for (const auto& c : cases)
        QCOMPARE(HDRAlgorithmBrowser::FrameIntervalFor(c.t), c.interval);
}

void HDRAlgorithmBrowserTest::viewSize()
{
    QCOMPARE(HDRAlgorithmBrowser::ViewSizeFor(QSize(1920, 1080)), QSize(1728, 864));
    // A narrow-tall screen keeps 0.9; a very wide one lowers the factor until the
    // height fits.
    QCOMPARE(HDRAlgorithmBrowser::ViewSizeFor(QSize(800, 600)), QSize(720, 360));
    const QSize wide = HDRAlgorithmBrowser::ViewSizeFor(QSize(3840, 1000));
    QVERIFY(wide.height() < 1000);
    QVERIFY(wide.height() >= 1000 - int(0.05 * 3840 * 0.5) - 1);
}

void HDRAlgorithmBrowserTest::amountIsCapped()
{
    HDRAlgorithmBrowser browser(nullptr, QSize(1920, 1080));
    browser.SetImageAmount(600);
    QCOMPARE(browser.TileCount(), 512);
    QCOMPARE(browser.GetVisibleImageAmount(), 512);
    browser.SetImageAmount(3);
    QCOMPARE(browser.GetVisibleImageAmount(), 3);
    QVERIFY(browser.TileWeight(3) == 0.5f);
}

void HDRAlgorithmBrowserTest::flagUnflagAndLastPresentTile()
{
    SBrowserFixture f(3);
    f.Hover(0);
    QCOMPARE(f.browser.HoverIndex(), 0);
    QVERIFY(!f.browser.CompressButton()->isEnabled());
    f.browser.shortcutDelete();
    QVERIFY(f.browser.TileWeight(0) == 99.999f);
    f.Frames(80);
    // Flagged: fades towards 25 and stays visible in its place.
    QVERIFY(f.browser.TileWeight(0) >= 25.0f && f.browser.TileWeight(0) < 26.0f);
    QCOMPARE(f.browser.GetVisibleImageAmount(), 3);
    QVERIFY(f.browser.CompressButton()->isEnabled());
    f.browser.shortcutDelete(); // pressed again: back at once
    QVERIFY(f.browser.TileWeight(0) == 100.0f);

    // Tiles 0 and 1 flagged: tile 2 is the last present one and cannot be flagged.
    f.browser.shortcutDelete();
    f.Hover(1);
    QCOMPARE(f.browser.HoverIndex(), 1);
    f.browser.shortcutDelete();
    f.Hover(2);
    QCOMPARE(f.browser.HoverIndex(), 2);
    f.browser.shortcutDelete();
    QVERIFY(f.browser.TileWeight(2) == 100.0f);
    // With one present tile a flagged one can still come back.
    f.Hover(1);
    f.browser.shortcutDelete();
    QVERIFY(f.browser.TileWeight(1) == 100.0f);

    // Without a tile under the pointer nothing happens.
    f.SendMouse(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    f.browser.calcView();
    QCOMPARE(f.browser.HoverIndex(), -1);
    f.browser.shortcutDelete();
    QVERIFY(f.browser.TileWeight(1) == 100.0f);
}

void HDRAlgorithmBrowserTest::compressFadesAndReflowsResetBringsBack()
{
    SBrowserFixture f(7);
    f.browser.calcView();
    QCOMPARE(QSize(f.browser.Columns(), f.browser.Rows()), QSize(4, 2));
    // Nothing flagged: the button and the shortcut do nothing.
    QVERIFY(!f.browser.CompressButton()->isEnabled());
    f.browser.compressClicked();
    for (int i = 0; i < 7; ++i)
        QVERIFY(f.browser.TileWeight(i) == 100.0f);

    f.browser.SetReferenceIndex(1);
    for (int k : {1, 3}) {
        f.Hover(k);
        f.browser.shortcutDelete();
    }
    f.browser.calcView();
    QVERIFY(f.browser.CompressButton()->isEnabled());
    f.browser.compressClicked();
    QVERIFY(f.browser.TileWeight(1) == 24.999f);
    QCOMPARE(f.browser.ReferenceIndex(),
             0); // the reference went: the first present tile
    f.browser.calcView();
    // Fading out, still in the grid.
    QVERIFY(f.browser.TileWeight(1) > 0.5f && f.browser.TileWeight(1) < 25.0f);
    QCOMPARE(f.browser.GetVisibleImageAmount(), 7);
    f.Frames(60);
    QCOMPARE(f.browser.GetVisibleImageAmount(), 5);
    QCOMPARE(QSize(f.browser.Columns(), f.browser.Rows()), QSize(3, 2));
    QVERIFY(!f.browser.CompressButton()->isEnabled());

    f.browser.wheelZoom(100000);
    f.browser.resetClicked();
    QCOMPARE(f.browser.GetVisibleImageAmount(), 7);
    QCOMPARE(f.browser.TargetZoom(), 1.0f);
    QCOMPARE(f.browser.TargetCentreX(), 0.5f);
    f.browser.calcView();
    QCOMPARE(QSize(f.browser.Columns(), f.browser.Rows()), QSize(4, 2));
}

void HDRAlgorithmBrowserTest::zoomAndCentreStayInBounds()
{
    SBrowserFixture f(4, 1280, 852);
    f.browser.calcView();
    const float maximum = f.browser.MaximumZoom();
    // Four tiles of 1280 x 852 in 864 x 432 cells: shown pixel for pixel at 1 / (fit 0.95).
    QCOMPARE(maximum, 1.0f / (std::min(432.0f / 852.0f, 864.0f / 1280.0f) * 0.95f));
    f.browser.wheelZoom(120);
    QVERIFY(f.browser.TargetZoom() > 1.0f);
    f.browser.wheelZoom(1000000);
    QCOMPARE(f.browser.TargetZoom(), maximum);
    f.browser.shortcutZoomIn();
    QCOMPARE(f.browser.TargetZoom(), maximum);
    f.browser.wheelZoom(-1000000);
    QCOMPARE(f.browser.TargetZoom(), 1.0f);
    f.browser.shortcutZoomOut();
    QCOMPARE(f.browser.TargetZoom(), 1.0f);
    // A zoom key moves half of the range with at most 150 tiles.
    f.browser.shortcutZoomIn();
    QCOMPARE(f.browser.TargetZoom(), 1.0f + (maximum - 1.0f) * 0.5f);

    // The centre stays between the first and the last column and row centre.
    f.browser.cursorDrag(100000, 100000);
    QCOMPARE(f.browser.TargetCentreX(), 0.25f);
    QCOMPARE(f.browser.TargetCentreY(), 0.25f);
    f.browser.cursorDrag(-100000, -100000);
    QCOMPARE(f.browser.TargetCentreX(), 0.75f);
    QCOMPARE(f.browser.TargetCentreY(), 0.75f);
    for (int k = 0; k < 5; ++k)
        f.browser.shortcutMoveRight();
    QCOMPARE(f.browser.TargetCentreX(), 0.25f);
    f.browser.shortcutToCenter();
    QCOMPARE(f.browser.TargetCentreY(), 0.5f);

    // More than 150 tiles: a key step is a quarter of the range.
    SBrowserFixture many(151, 200, 134);
    many.browser.calcView();
    many.browser.shortcutZoomIn();
    QCOMPARE(many.browser.TargetZoom(), 1.0f + (many.browser.MaximumZoom() - 1.0f) * 0.25f);
}

void HDRAlgorithmBrowserTest::shortDragSetsReferenceLongDragPans()
{
    SBrowserFixture f(4, 1280, 852);
    f.Hover(2);
    QCOMPARE(f.browser.HoverIndex(), 2);
    f.browser.wheelZoom(100000); // zoomed in, so a pan has room
    const QPoint at = f.CellCentre(2);
    f.SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    f.SendMouse(QEvent::MouseMove, at + QPoint(4, -4), Qt::NoButton, Qt::LeftButton);
    f.SendMouse(QEvent::MouseButtonRelease, at + QPoint(4, -4), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.browser.ReferenceIndex(), 2);
    QVERIFY(f.browser.TargetCentreX() != 0.5f); // even a short drag follows the hand

    f.browser.shortcutToStart();
    f.Frames(60);
    f.Hover(1);
    QCOMPARE(f.browser.HoverIndex(), 1);
    const QPoint from = f.CellCentre(1);
    f.SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    f.SendMouse(QEvent::MouseMove, from + QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
    f.SendMouse(QEvent::MouseButtonRelease, from + QPoint(5, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.browser.ReferenceIndex(), 2);
    // The content follows the hand: dragged right, the view's centre moves right.
    QVERIFY(f.browser.TargetCentreX() > 0.5f);

    // A click on the background changes nothing.
    f.SendMouse(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    f.browser.calcView();
    f.SendMouse(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    f.SendMouse(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.browser.ReferenceIndex(), 2);
}

void HDRAlgorithmBrowserTest::runResults()
{
    SBrowserFixture f(3);
    const auto run = [&f](std::function<void()> during) {
        f.HandOver();
        QTimer::singleShot(50, &f.browser, during);
        f.browser.exec();
        return f.browser.SelectedIndex();
    };
    QCOMPARE(run([&f] { f.browser.CloseControlled(); }), -2);
    QCOMPARE(run([&f] { f.browser.CloseButton()->click(); }), -1);
    QCOMPARE(run([&f] { f.browser.close(); }), -1);
    // A double click on the background closes nothing; on a tile it gives the tile, flagged or not.
    const int chosen = run([&f] {
        f.SendMouse(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        f.browser.calcView();
        emit f.browser.ViewArea()->doubleClick();
        QVERIFY(f.browser.isVisible());
        QCOMPARE(f.browser.SelectedIndex(), -1);
        f.Hover(1);
        f.browser.shortcutDelete();
        emit f.browser.ViewArea()->doubleClick();
        QTimer::singleShot(0, &f.browser, [&f] { f.browser.CloseControlled(); }); // a safety net
    });
    QCOMPARE(chosen, 1);
    QVERIFY(f.browser.FrameInterval() > 16.0f); // measured on show
}

void HDRAlgorithmBrowserTest::forgetsPicturesOfTheLastRun()
{
    HDRAlgorithmBrowser browser(nullptr, QSize(1920, 1080));
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h")};
    const auto centreOfTile = [&browser](int k) {
        return QPoint(int(browser.ViewSize().width() * ((k % 4) + 0.5) / 4),
                      int(browser.ViewSize().height() * ((k / 4) + 0.5) / 2));
    };
    {
        SPictures first;
        for (int i = 0; i < 8; ++i) {
            first.Add(kTileWidth, kTileHeight, 250, 0, 0);
            browser.SetImageBufferPointer(first.data.back().get(), i, kTileWidth, kTileHeight);
        }
        browser.SetImageAmount(8);
        browser.SetOperatorNames(names);
        QTimer::singleShot(30, &browser, [&browser] { browser.CloseControlled(); });
        browser.exec();
    } // the caller frees the first run's pictures

    // Second run: tile 3 has no picture (its allocation failed), first handed over as set, then
    // cleared; tile 5 is never handed over.
    SPictures second;
    for (int i = 0; i < 8; ++i) {
        second.Add(kTileWidth, kTileHeight, 0, 250, 0);
        if (i != 5)
            browser.SetImageBufferPointer(second.data.back().get(), i, kTileWidth, kTileHeight);
    }
    browser.SetImageBufferPointer(nullptr, 3, kTileWidth, kTileHeight);
    browser.SetImageAmount(8);
    browser.SetOperatorNames(names);
    for (int k = 0; k < 30; ++k)
        browser.calcView();
    const QImage& frame = browser.Frame();
    const QRgb drawn = frame.pixel(centreOfTile(0));
    QVERIFY2(qGreen(drawn) > 200 && qRed(drawn) < 50, "tile 0 shows its picture");
    for (int k : {3, 5}) {
        const QRgb placeholder = frame.pixel(centreOfTile(k));
        QVERIFY2(qGreen(placeholder) < 128 && qRed(placeholder) < 128, qPrintable(QString::number(k)));
    }
}

void HDRAlgorithmBrowserTest::comparisonShowsReference()
{
    SBrowserFixture f(2);
    // Tile 1 green, reference 0 red.
    f.pictures.Add(kTileWidth, kTileHeight, 0, 250, 0);
    f.browser.SetImageBufferPointer(f.pictures.data.back().get(), 1, kTileWidth, kTileHeight);
    f.browser.SetReferenceIndex(0);
    f.Frames(30);
    f.Hover(1);
    QCOMPARE(qGreen(f.browser.Frame().pixel(f.CellCentre(1))), 250);
    f.SendMouse(QEvent::MouseButtonPress, f.CellCentre(1), Qt::RightButton, Qt::RightButton);
    f.browser.calcView();
    QCOMPARE(qRed(f.browser.Frame().pixel(f.CellCentre(1))), 200);
    f.SendMouse(QEvent::MouseButtonRelease, f.CellCentre(1), Qt::RightButton, Qt::NoButton);
    f.browser.calcView();
    QCOMPARE(qGreen(f.browser.Frame().pixel(f.CellCentre(1))), 250);
    // A reference beyond the tile count is none.
    f.browser.SetReferenceIndex(7);
    f.SendMouse(QEvent::MouseButtonPress, f.CellCentre(1), Qt::RightButton, Qt::RightButton);
    f.browser.calcView();
    QCOMPARE(qGreen(f.browser.Frame().pixel(f.CellCentre(1))), 250);
}

NEVKO_REGISTER_QTEST(HDRAlgorithmBrowserTest)
#include "hdralgorithmbrowser_test.moc"
