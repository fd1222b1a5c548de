// The crop selection at handle size 3 on a 600 x 400 frame: measures, handle placement and
// enabling, edge drags with and without aspect lock, keyboard moves and their shortcuts,
// relative rectangles, double click; and its drawing into a QImage: diagonals, spiral
// orientation and flips, clamped helper ratios, handles hidden during a drag.
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QtTest>

#include <memory>

#include "gui/windows/cropselection.h"
#include "gui/windows/cropwindow.h"
#include "gui/kit/shortcutshelper.h"
#include "model/cropcaption.h"
#include "model/croprecord.h"
#include "tests/shared/buildpaths.h"
#include "test_registry.h"

namespace {

int s_ScreenWidth = 1440;
QRect TestScreen() { return QRect(0, 0, s_ScreenWidth, 900); }

// A result window on a 1440-pixel screen (handle size 3) and its label, with the shared
// record reset.
struct SFixture
{
    std::unique_ptr<CCropWindow> window;
    CCropLabel* label = nullptr;
    CCropSelection* sel = nullptr;

    explicit SFixture(float aspect = -1.0f)
    {
        CCropWindow::s_ScreenGeometry = &TestScreen;
        s_ScreenWidth = 1440;
        window = std::make_unique<CCropWindow>(nullptr, CCropWindow::eMODE_RESULT);
        CCropWindow::s_Cropata.Reset();
        CCropWindow::s_Cropata.fAspectRatio = aspect;
        label = new CCropLabel(window.get());
        sel = label->Selection();
    }
    // Frame (10, 20)-(610, 420): 600 x 400 before the last column and row are dropped.
    void SetFrame(int left = 10, int top = 20, int w = 600, int h = 400)
    {
        Helper::SRangedRect<int> f;
        f.SetRange(Helper::SRange<int>(0, 2000), Helper::SRange<int>(0, 2000));
        f.Set(left, top, left + w, top + h);
        sel->SetFrame(f);
        sel->Update();
    }
    void SetSelection(int l, int t, int r, int b)
    {
        Helper::SRangedRectRel rel;
        const Helper::SRangedRect<int>& f = sel->Frame();
        const float W = static_cast<float>(f.Width()), H = static_cast<float>(f.Height());
        rel.Set((l - f.Left()) / W, (t - f.Top()) / H, (r - f.Left()) / W, (b - f.Top()) / H);
        sel->SetRel(rel);
        sel->Update();
    }
    // Press on handle k, move to `to`, release there.
    void Drag(unsigned k, QPoint to)
    {
        const QPoint from = sel->Handle(k)->GetPos();
        Mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        sel->Update();
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), QPointF(at), button, buttons, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            sel->OnMousePressEvent(&e);
        else if (type == QEvent::MouseButtonRelease)
            sel->OnMouseReleaseEvent(&e);
        else
            sel->OnMouseMoveEvent(&e);
    }
    QRect Sel() const { return sel->Selection(); }
    // The label shows a (dummy) view, so that it takes input, over a 200 x 150 selection.
    void ShowPixmapWithSelection()
    {
        label->resize(640, 460);
        label->setPixmap(QPixmap(10, 10));
        SetFrame();
        SetSelection(100, 100, 300, 250);
    }
};

// Pixels that differ from the transparent background.
int DrawnPixels(const QImage& img, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixel(x, y) != 0u ? 1 : 0;
    return n;
}

// Share of the drawn pixels of a that have a drawn pixel of b within one pixel.
double Coverage(const QImage& a, const QImage& b)
{
    int drawn = 0, matched = 0;
    for (int y = 1; y < a.height() - 1; ++y) {
        for (int x = 1; x < a.width() - 1; ++x) {
            if (a.pixel(x, y) == 0u)
                continue;
            ++drawn;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.pixel(x + dx, y + dy) != 0u;
            matched += near ? 1 : 0;
        }
    }
    return drawn ? static_cast<double>(matched) / drawn : 0.0;
}

QImage Paint(SFixture& f, void (CCropSelection::*draw)(QPainter&))
{
    QImage img(640, 460, QImage::Format_ARGB32);
    img.fill(0u);
    QPainter p(&img);
    (f.sel->*draw)(p);
    p.end();
    return img;
}

}  // namespace

class CropSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CCropWindow::s_Cropata.Reset(); }

    void measuresFollowTheHandleSize()
    {
        SFixture f;
        QCOMPARE(f.sel->HandleSize(), 3);
        QCOMPARE(f.sel->HandleSizeLarge(), 9);
        QCOMPARE(f.sel->SizeMin(), 40);
        QCOMPARE(f.sel->Handle(0)->HitDistance(), 9);
        QCOMPARE(f.label->BorderSize(), 6);
        const int widths[] = {1000, 1440, 1920, 2560, 3840};
        const int sizes[] = {3, 3, 4, 5, 8};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(CCropWindow::HandleSizeForScreenWidth(widths[i]), sizes[i]);
        s_ScreenWidth = 2560;
        CCropWindow large(nullptr, CCropWindow::eMODE_SERIES);
        QCOMPARE(large.HandleSize(), 5);
    }

    void frameDefaultAndHandlePlacement()
    {
        SFixture f;
        f.SetFrame();
        // Right and bottom lose their last column and row; ranges are the frame's edges.
        QCOMPARE(QRect(f.sel->Frame()), QRect(QPoint(10, 20), QPoint(609, 419)));
        QCOMPARE(f.sel->SmallestRatio(), 40.0f / 400.0f);
        QCOMPARE(f.sel->LargestRatio(), 600.0f / 40.0f);
        // Free ratio: the default is the frame, and that counts as no selection.
        QVERIFY(f.sel->HasDefaultSelection());
        QVERIFY(!f.sel->HasSelection());
        f.SetSelection(101, 51, 301, 251);
        QVERIFY(f.sel->HasSelection());
        const QPoint expected[9] = {{101, 51}, {301, 51}, {301, 251}, {101, 251}, {201, 51},
                                    {201, 251}, {101, 151}, {301, 151}, {201, 151}};
        const unsigned align[9] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
        for (unsigned i = 0; i < 9; ++i) {
            QCOMPARE(f.sel->Handle(i)->GetPos(), expected[i]);
            QCOMPARE(f.sel->Handle(i)->GetAlignment(), align[i]);
            QVERIFY(f.sel->Handle(i)->IsEnabled());
        }
        // A second frame is ignored until Reset.
        Helper::SRangedRect<int> other;
        other.SetRange(Helper::SRange<int>(0, 99), Helper::SRange<int>(0, 99));
        other.Set(0, 0, 50, 50);
        f.sel->SetFrame(other);
        QCOMPARE(f.sel->Frame().Left(), 10);
    }

    void defaultSelectionOfARatio()
    {
        // 16:9 on 599 x 399 (after the frame drops a column and a row): full width.
        SFixture f(16.0f / 9.0f);
        f.SetFrame();
        const QRect d = f.sel->DefaultSelection();
        QCOMPARE(d.left(), 10);
        QCOMPARE(d.right(), 609);
        QCOMPARE(d.top(), 20 + qRound((399 - 599 * 9.0 / 16.0) / 2));
        // Another ratio than the picture's own: the default already counts as a selection.
        QVERIFY(f.sel->HasDefaultSelection());
        QVERIFY(f.sel->HasSelection());
        // With the picture's own ratio it does not.
        CCropWindow::s_Cropata.aspectRatio.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
        QVERIFY(!f.sel->HasSelection());
    }

    void smallSelectionsDisableHandles_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<float>("aspect");
        QTest::addColumn<QString>("enabled");  // handles 0..8
        QTest::newRow("large") << QSize(200, 150) << -1.0f << "111111111";
        QTest::newRow("narrow") << QSize(39, 150) << -1.0f << "000011001";
        QTest::newRow("low") << QSize(200, 39) << -1.0f << "000000111";
        QTest::newRow("exactly min") << QSize(40, 40) << -1.0f << "111111111";
        QTest::newRow("aspect lock") << QSize(200, 150) << 1.5f << "000011111";
    }
    void smallSelectionsDisableHandles()
    {
        QFETCH(QSize, size);
        QFETCH(float, aspect);
        QFETCH(QString, enabled);
        SFixture f(aspect);
        f.SetFrame();
        f.SetSelection(100, 100, 100 + size.width(), 100 + size.height());
        for (unsigned i = 0; i < 9; ++i)
            QCOMPARE(f.sel->Handle(i)->IsEnabled(), enabled[i] == QLatin1Char('1'));
    }

    void edgeDragsStopAtMinimumAndFrame()
    {
        SFixture f;
        f.SetFrame();
        f.SetSelection(100, 100, 300, 250);
        f.Drag(7, QPoint(900, 180));  // right edge past the frame
        QCOMPARE(f.Sel(), QRect(QPoint(100, 100), QPoint(609, 250)));
        f.Drag(6, QPoint(700, 180));  // left edge past the right edge
        QCOMPARE(f.Sel().left(), 609 - 40);
        f.Drag(4, QPoint(300, -50));  // top edge above the frame
        QCOMPARE(f.Sel().top(), 20);
        f.Drag(5, QPoint(300, 0));  // bottom edge above the top
        QCOMPARE(f.Sel().bottom(), 20 + 40);
        // Corner moves two sides.
        f.SetSelection(100, 100, 300, 250);
        f.Drag(2, QPoint(400, 300));
        QCOMPARE(f.Sel(), QRect(QPoint(100, 100), QPoint(400, 300)));
        // The centre handle moves at constant size and stops at the frame.
        f.Drag(8, QPoint(2000, 2000));
        QCOMPARE(f.Sel(), QRect(QPoint(309, 219), QPoint(609, 419)));
        // Only the action button drags.
        const QRect before = f.Sel();
        f.Mouse(QEvent::MouseMove, f.sel->Handle(7)->GetPos(), Qt::NoButton, Qt::NoButton);
        f.Mouse(QEvent::MouseButtonPress, f.sel->Handle(7)->GetPos(), Qt::RightButton, Qt::RightButton);
        QVERIFY(!f.sel->IsHandleActive());
        f.Mouse(QEvent::MouseMove, QPoint(200, 300), Qt::NoButton, Qt::RightButton);
        QCOMPARE(f.Sel(), before);
    }

    void hoverReachAndReleaseOutside()
    {
        SFixture f;
        f.SetFrame();
        f.SetSelection(100, 100, 300, 250);
        CCropHandle* right = f.sel->Handle(7);  // at (300, 175)
        f.Mouse(QEvent::MouseMove, QPoint(309, 175), Qt::NoButton, Qt::NoButton);
        QVERIFY(right->IsHovered());
        f.Mouse(QEvent::MouseMove, QPoint(307, 182), Qt::NoButton, Qt::NoButton);  // 9.9 away
        QVERIFY(!right->IsHovered());
        f.Mouse(QEvent::MouseMove, QPoint(300, 175), Qt::NoButton, Qt::NoButton);
        f.Mouse(QEvent::MouseButtonPress, QPoint(302, 175), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(f.sel->GetActiveHandle(), 7u);
        QCOMPARE(right->GetOffset(), QPoint(2, 0));
        // Release far away ends the drag and recomputes the hover there.
        f.Mouse(QEvent::MouseButtonRelease, QPoint(500, 400), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!f.sel->IsHandleActive());
        QVERIFY(!right->IsHovered());
        QCOMPARE(right->GetOffset(), QPoint(0, 0));
    }

    void aspectLockResizesSymmetrically()
    {
        SFixture f(1.5f);
        f.SetFrame();
        f.SetSelection(200, 150, 350, 250);  // centre (275, 200)
        // A corner does nothing under the lock (and is disabled).
        QVERIFY(!f.sel->Handle(2)->IsEnabled());
        // Right edge to 410: width 211 -> half round(211 / 3) = 70, g = round(141 x 1.5) = 212.
        f.Drag(7, QPoint(410, 200));
        QCOMPARE(f.Sel(), QRect(QPoint(200, 130), QPoint(412, 270)));
        // Bottom edge far down: half of the width limited by the frame around cx = 306.
        f.SetSelection(200, 150, 350, 250);
        f.Drag(5, QPoint(275, 2000));
        // height = 419 - 150 + 1 = 270 -> half = round(0.5 x 1.5 x 270) = 203, limited to
        // min(609 - 275, 275 - 10) = 265 -> 203; g = round(407 / 1.5) = 271 -> bottom 421,
        // clamped into the frame.
        QCOMPARE(f.Sel(), QRect(QPoint(72, 150), QPoint(478, 419)));
        QRect r(0, 0, 10, 10);
        QVERIFY(!f.sel->AdjustAspectOnEdge(CCropHandle::eALIGN_CENTER, r));
        CCropWindow::s_Cropata.fAspectRatio = -1.0f;
        QVERIFY(!f.sel->AdjustAspectOnEdge(CCropHandle::eALIGN_LEFT, r));
    }

    void relativeRectangles()
    {
        SFixture f;
        Helper::SRangedRectRel rel;
        rel.Set(0.25f, 0.1f, 0.75f, 0.6f);
        f.sel->SetRel(rel);  // no frame yet: nothing
        QVERIFY(f.sel->Selection().IsEmpty());
        Helper::SRangedRectRel whole = f.sel->GetRel();
        QCOMPARE(QRectF(whole.Left(), whole.Top(), whole.Right(), whole.Bottom()), QRectF(0, 0, 1, 1));
        f.SetFrame();
        f.sel->SetRel(rel);
        // 599 x 399 frame: 0.25 x 599 = 149.75 -> 150; 0.1 x 399 = 39.9 -> 40.
        QCOMPARE(f.Sel(), QRect(QPoint(160, 60), QPoint(10 + 449, 20 + 239)));
        const Helper::SRangedRectRel back = f.sel->GetRel();
        QCOMPARE(back.Left(), 150.0f / 599.0f);
        QCOMPARE(back.Bottom(), 239.0f / 399.0f);
        f.sel->SetRel(back);
        QCOMPARE(f.Sel(), QRect(QPoint(160, 60), QPoint(459, 259)));
    }

    void keyboardMovesAndShortcuts()
    {
        SFixture f;
        f.ShowPixmapWithSelection();
        const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        const QPoint deltas[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},  {-5, 0},  {5, 0},
                                 {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
        QSignalSpy updates(f.label, &CCropLabel::SigUpdate);
        for (int i = 0; i < 12; ++i) {
            const QRect before = f.Sel();
            f.label->OnMoveSelection(codes[i]);
            QCOMPARE(f.Sel(), before.translated(deltas[i]));
        }
        QCOMPARE(updates.count(), 12);
        QCOMPARE(updates.last().at(0).toUInt(), 0u);
        // Stops at the frame at constant size.
        for (int i = 0; i < 30; ++i)
            f.label->OnMoveSelection(8);
        QCOMPARE(f.Sel(), QRect(QPoint(10, 100), QPoint(210, 250)));
        for (int i = 0; i < 60; ++i)
            f.label->OnMoveSelection(11);
        QCOMPARE(f.Sel(), QRect(QPoint(10, 269), QPoint(210, 419)));

        CShortcutHelper helper(buildpaths::InSource("/resources/settings/shortcuts.ini"));
        f.label->CreateShortcuts(&helper);
        const QList<QShortcut*> shortcuts = f.label->findChildren<QShortcut*>();
        QCOMPARE(shortcuts.size(), 12);
        QSet<QKeySequence> sequences;
        for (const QShortcut* s : shortcuts) {
            QVERIFY(!s->autoRepeat());
            sequences.insert(s->key());
        }
        QCOMPARE(sequences.size(), 12);  // nothing bound twice
        QVERIFY(sequences.contains(QKeySequence(Qt::SHIFT | Qt::Key_Left)));
        // Shift+Right moves 5 pixels.
        QShortcut* shiftRight = nullptr;
        for (QShortcut* s : shortcuts)
            if (s->key() == QKeySequence(Qt::SHIFT | Qt::Key_Right))
                shiftRight = s;
        QVERIFY(shiftRight);
        const QRect before = f.Sel();
        emit shiftRight->activated();
        QCOMPARE(f.Sel(), before.translated(5, 0));
    }

    void doubleClickInsideResets()
    {
        SFixture f;
        f.ShowPixmapWithSelection();
        QSignalSpy updates(f.label, &CCropLabel::SigUpdate);
        QMouseEvent outside(QEvent::MouseButtonDblClick, QPointF(400, 300), QPointF(400, 300),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.label, &outside);
        QVERIFY(f.sel->HasSelection());
        QMouseEvent inside(QEvent::MouseButtonDblClick, QPointF(200, 200), QPointF(200, 200),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.label, &inside);
        QVERIFY(f.sel->Frame().IsEmpty());
        QVERIFY(!f.sel->HasSelection());
        QVERIFY(!updates.isEmpty());
        QCOMPARE(updates.last().at(0).toUInt(), 3u);
    }

    // ---- drawing ----

    void diagonalsOnlyFrom120Pixels()
    {
        SFixture f;
        f.SetFrame();
        CCropWindow::s_Cropata.bCenterEnabled = true;
        // Diagonal area half-way between centre and corner.
        f.SetSelection(100, 100, 219, 219);  // 119 x 119: mark only
        QImage small = Paint(f, &CCropSelection::DrawHelper);
        QCOMPARE(DrawnPixels(small, QRect(125, 125, 10, 10)), 0);
        QVERIFY(DrawnPixels(small, QRect(150, 150, 20, 20)) > 0);  // the mark
        f.SetSelection(100, 100, 220, 220);  // 120 x 120: diagonals too
        QImage large = Paint(f, &CCropSelection::DrawHelper);
        QVERIFY(DrawnPixels(large, QRect(125, 125, 10, 10)) > 0);
        // With a helper, a small selection shows no centre marking at all.
        CCropWindow::s_Cropata.eHelper = SCropData::eHELPER_LINES;
        CCropWindow::s_Cropata.fHelperRatio = CCropWindow::fRULE_OF_THIRDS;
        f.SetSelection(100, 100, 219, 219);
        QImage helper = Paint(f, &CCropSelection::DrawHelper);
        QCOMPARE(DrawnPixels(helper, QRect(156, 156, 8, 8)), 0);
    }

    void spiralOrientationHysteresis()
    {
        SFixture f;
        f.SetFrame();
        CCropWindow::s_Cropata.eHelper = SCropData::eHELPER_SPIRAL;
        CCropWindow::s_Cropata.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        const int widths[] = {200, 192, 189, 190, 208, 211, 200};
        const int expected[] = {0, 0, 1, 1, 1, 0, 0};
        for (int i = 0; i < 7; ++i) {
            f.SetSelection(100, 100, 100 + widths[i], 300);
            Paint(f, &CCropSelection::DrawHelper);
            QCOMPARE(f.sel->SpiralOrientation(), expected[i]);
        }
        f.sel->Reset();
        QCOMPARE(f.sel->SpiralOrientation(), -1);
    }

    void spiralFlipsMirrorIt()
    {
        SFixture f;
        f.SetFrame();
        SCropData& d = CCropWindow::s_Cropata;
        d.eHelper = SCropData::eHELPER_SPIRAL;
        d.fHelperRatio = CCropWindow::fGOLDEN_RATIO;
        // Selection centred in the painted image so that mirrors line up.
        f.SetSelection(120, 130, 520, 330);
        const QImage plain = Paint(f, &CCropSelection::DrawHelper);
        QVERIFY(DrawnPixels(plain, plain.rect()) > 500);
        const QRect area(120, 130, 401, 201);
        const QImage plainArea = plain.copy(area);
        d.bFlipHelperX = true;
        const QImage fx = Paint(f, &CCropSelection::DrawHelper).copy(area);
        d.bFlipHelperX = false;
        d.bFlipHelperY = true;
        const QImage fy = Paint(f, &CCropSelection::DrawHelper).copy(area);
        d.bFlipHelperX = true;
        const QImage both = Paint(f, &CCropSelection::DrawHelper).copy(area);
        const QImage mx = plainArea.mirrored(true, false);
        const QImage my = plainArea.mirrored(false, true);
        const QImage rot = plainArea.mirrored(true, true);
        // The spiral is not symmetric by itself ...
        QVERIFY(Coverage(plainArea, mx) < 0.8);
        QVERIFY(Coverage(plainArea, my) < 0.8);
        // ... and each flip gives its mirror image (dash phases and rounding aside).
        QVERIFY2(Coverage(fx, mx) > 0.95 && Coverage(mx, fx) > 0.95, "flip X");
        QVERIFY2(Coverage(fy, my) > 0.95 && Coverage(my, fy) > 0.95, "flip Y");
        QVERIFY2(Coverage(both, rot) > 0.95 && Coverage(rot, both) > 0.95, "both flips");
    }

    void helperRatiosAreClamped()
    {
        SFixture f;
        f.SetFrame();
        SCropData& d = CCropWindow::s_Cropata;
        d.eHelper = SCropData::eHELPER_LINES;
        f.SetSelection(100, 100, 300, 300);  // 200 x 200
        auto column = [](const QImage& img, int x) { return DrawnPixels(img, QRect(x, 125, 1, 150)); };
        d.fHelperRatio = 0.05f;  // clamped to 0.1 and 0.9: x = 120 and 280
        QImage clamped = Paint(f, &CCropSelection::DrawHelper);
        QVERIFY(column(clamped, 120) > 75);
        QVERIFY(column(clamped, 280) > 75);
        QCOMPARE(column(clamped, 110), 0);
        d.fHelperRatio = CCropWindow::fRULE_OF_THIRDS;  // 166.7 -> 167 and 233
        QImage thirds = Paint(f, &CCropSelection::DrawHelper);
        QVERIFY(column(thirds, 167) > 75);
        QVERIFY(column(thirds, 233) > 75);
        d.fHelperRatio = 0.0f;
        QCOMPARE(DrawnPixels(Paint(f, &CCropSelection::DrawHelper), QRect(0, 0, 640, 460)), 0);
        d.eHelper = SCropData::eHELPER_SPIRAL;
        QCOMPARE(DrawnPixels(Paint(f, &CCropSelection::DrawHelper), QRect(0, 0, 640, 460)), 0);
    }

    // Thirds, centre marking and a caption on its box over a flat picture, as the label
    // paints them, against the committed golden picture (NEVKO_WRITE_GOLDEN=1 rewrites it).
    void thirdsAndCaptionGolden()
    {
        SFixture f;
        f.SetFrame(20, 20, 360, 260);
        f.SetSelection(60, 50, 340, 250);
        SCropData& d = CCropWindow::s_Cropata;
        d.eHelper = SCropData::eHELPER_LINES;
        d.fHelperRatio = CCropWindow::fRULE_OF_THIRDS;
        d.bCenterEnabled = true;
        d.strText = QStringLiteral("Nevko");
        d.bHasBackground = true;
        d.eTextSize = SCropData::eTXT_LARGE;
        d.strFontName = QStringLiteral("DejaVu Sans");
        QImage img(400, 300, QImage::Format_ARGB32);
        img.fill(QColor(90, 110, 130));
        {
            QPainter p(&img);
            Helper::SRangedRect<int> frame = f.sel->Frame();
            DrawCropCaption(p, Helper::CombineRects(frame, f.sel->GetRel()), d, true);
            f.sel->OnPaint(p);
        }
        const QString golden = buildpaths::InSource("/tests/gui/data/crop_thirds_caption.png");
        if (qEnvironmentVariableIsSet("NEVKO_WRITE_GOLDEN"))
            QVERIFY(img.save(golden));
        const QImage expected = QImage(golden).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!expected.isNull(), qPrintable(golden));
        QCOMPARE(img, expected);
    }

    void handlesHiddenDuringDrag()
    {
        SFixture f;
        f.SetFrame();
        f.SetSelection(100, 100, 300, 250);
        // The top-left bracket reaches 3 x 3 = 9 pixels right of the corner, inside.
        const QRect bracket(103, 103, 4, 4);
        QVERIFY(DrawnPixels(Paint(f, &CCropSelection::OnPaint), bracket) > 0);
        f.Mouse(QEvent::MouseMove, QPoint(300, 175), Qt::NoButton, Qt::NoButton);
        f.Mouse(QEvent::MouseButtonPress, QPoint(300, 175), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(f.sel->IsHandleActive());
        QCOMPARE(DrawnPixels(Paint(f, &CCropSelection::OnPaint), bracket), 0);
        f.Mouse(QEvent::MouseButtonRelease, QPoint(300, 175), Qt::LeftButton, Qt::NoButton);
        QVERIFY(DrawnPixels(Paint(f, &CCropSelection::OnPaint), bracket) > 0);
    }
};

NEVKO_REGISTER_QTEST(CropSelectionTest)
#include "cropselection_test.moc"
