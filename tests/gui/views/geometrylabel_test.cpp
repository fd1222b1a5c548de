// The geometry painter's shapes on their canvas: the pixel rules (centre, radii, box, the
// centre's reach, handle placement and reach, the radius floor, the pulse, select next and
// previous), the mouse on the slots (hover, select-and-move in one press, the lower slot
// first, release after a move, handle drags), the list operations (add, duplicate, delete,
// invert at the 32-shape limit) and the rendered view.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <vector>

#include "gui/painters/geometryrules.h"
#include "gui/painters/geometryslot.h"
#include "gui/views/geometrylabel.h"
#include "gui/windows/hdrpositionpicker.h"
#include "test_registry.h"

namespace {

using Helper::SRangedRect;

// An image frame from its edges, ranges equal to the edges as the canvas keeps it.
SRangedRect<int> Frame(int l, int t, int r, int b)
{
    SRangedRect<int> f;
    f.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
    f.Set(l, t, r, b);
    return f;
}

SGeometryData Shape(float cx, float cy, float rx, float ry, bool positive = true)
{
    SGeometryData d;
    d.SetDefaults(positive);
    d.fCenterX = cx;
    d.fCenterY = cy;
    d.fRadiusX = rx;
    d.fRadiusY = ry;
    return d;
}

// A canvas of 412 x 212 contents whose picture fills the view: image frame (6, 6)-(405, 205),
// 399 x 199 pixels, frame (0, 0)-(411, 211). A pixmap makes it take the mouse.
void Lay(CGeometryLabel& canvas)
{
    canvas.resize(412, 212);
    Helper::SRangedRectRel whole;
    whole.Set(0.0f, 0.0f, 1.0f, 1.0f);
    canvas.PlaceFrames(412, 212, whole);
    QPixmap pixmap(400, 200);
    pixmap.fill(Qt::gray);
    canvas.setPixmap(pixmap);
}

void Send(QWidget& w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
          Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w.mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

void Move(QWidget& w, const QPoint& pos, Qt::MouseButtons held = Qt::NoButton)
{
    Send(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

}  // namespace

class GeometryLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void pixelRules()
    {
        const SRangedRect<int> f = Frame(6, 6, 206, 106);  // 200 x 100
        const SGeometryData d = Shape(0.25f, 0.5f, 0.1f, 0.3f);
        QCOMPARE(GeometryRules::Center(d, f), QPoint(56, 56));
        QCOMPARE(GeometryRules::Radius(d, f), QPoint(20, 30));
        QCOMPARE(GeometryRules::Inclusive(GeometryRules::Dimension(d, f)), QRect(QPoint(36, 26), QPoint(76, 86)));
        // A shape reaching beyond the picture ends at its edge.
        const SGeometryData wide = Shape(0.95f, 0.5f, 0.25f, 0.25f);
        QCOMPARE(GeometryRules::Dimension(wide, f).Right(), 206);
        QCOMPARE(GeometryRules::Dimension(wide, f).Left(), 146);
        // Centres beyond the edge stay on it; radii from pixels.
        SGeometryData moved = d;
        GeometryRules::SetPos(&moved, QPoint(300, -20), f);
        QCOMPARE(float(moved.fCenterX), 1.0f);
        QCOMPARE(float(moved.fCenterY), 0.0f);
        GeometryRules::SetPos(&moved, QPoint(56, 31), f);
        QCOMPARE(float(moved.fCenterX), 0.25f);
        QCOMPARE(float(moved.fCenterY), 0.25f);
        GeometryRules::SetRadius(&moved, QPoint(50, -5), f);
        QCOMPARE(float(moved.fRadiusX), 0.25f);
        QCOMPARE(float(moved.fRadiusY), 0.0f);
        // An empty frame: (0, 0) and no change.
        const SRangedRect<int> empty = Frame(6, 6, 6, 106);
        QCOMPARE(GeometryRules::Center(d, empty), QPoint(0, 0));
        GeometryRules::SetPos(&moved, QPoint(100, 50), empty);
        QCOMPARE(float(moved.fCenterX), 0.25f);

        // The centre's reach: 30.887 truncates to 30, 31.0 does not reach.
        QVERIFY(GeometryRules::ReachesCenter(QPoint(127, 115), QPoint(100, 100)));
        QVERIFY(!GeometryRules::ReachesCenter(QPoint(131, 100), QPoint(100, 100)));

        // Handle drags: the radius never falls below 11, whichever side the pointer crosses.
        QCOMPARE(GeometryRules::DragRadius(4, QPoint(100, 100), QPoint(60, 130), QPoint(40, 30)), QPoint(11, 30));
        QCOMPARE(GeometryRules::DragRadius(12, QPoint(100, 100), QPoint(150, 140), QPoint(40, 30)), QPoint(50, 40));
        QCOMPARE(GeometryRules::DragRadius(2, QPoint(100, 100), QPoint(0, 95), QPoint(40, 30)), QPoint(40, 11));

        // Pulse and selection arithmetic.
        float phase = 0.0f;
        for (int i = 0; i < 25; ++i)
            phase = GeometryRules::AdvanceBlinkPhase(phase, 100.0f);
        QCOMPARE(phase, 500.0f);
        QCOMPARE(GeometryRules::AdvanceBlinkPhase(1900.0f, 4150.0f), 50.0f);
        QCOMPARE(GeometryRules::OtherSlot(4, 4, true), 0u);
        QCOMPARE(GeometryRules::OtherSlot(0, 4, false), 4u);
        QCOMPARE(GeometryRules::OtherSlot(GeometryRules::kNO_SLOT, 4, true), 0u);
        QCOMPARE(GeometryRules::OtherSlot(GeometryRules::kNO_SLOT, 4, false), 4u);
        QCOMPARE(GeometryRules::OtherSlot(2, 4, true), 3u);
    }

    void handlePlacement_data()
    {
        QTest::addColumn<unsigned>("alignment");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QPoint>("pos");
        // Centre (100, 100), picture (0, 0)-(300, 300).
        QTest::newRow("top middle at 42") << 2u << QRect(QPoint(58, 40), QPoint(142, 160)) << false << QPoint();
        QTest::newRow("top middle at 43") << 2u << QRect(QPoint(57, 40), QPoint(143, 160)) << true << QPoint(100, 40);
        QTest::newRow("right middle") << 4u << QRect(QPoint(57, 40), QPoint(143, 160)) << true << QPoint(143, 100);
        QTest::newRow("corner 10 from centre") << 3u << QRect(QPoint(90, 90), QPoint(110, 110)) << true
                                               << QPoint(90, 90);
        QTest::newRow("corner 9 from centre") << 3u << QRect(QPoint(91, 90), QPoint(110, 110)) << false << QPoint();
        QTest::newRow("bottom-left corner") << 9u << QRect(QPoint(57, 40), QPoint(143, 160)) << true
                                            << QPoint(57, 160);
        QTest::newRow("invalid box") << 12u << QRect(QPoint(120, 40), QPoint(110, 160)) << false << QPoint();
    }

    void handlePlacement()
    {
        QFETCH(unsigned, alignment);
        QFETCH(QRect, box);
        QFETCH(bool, visible);
        QFETCH(QPoint, pos);
        QPoint at;
        QCOMPARE(GeometryRules::PlaceHandle(alignment, box, QRect(QPoint(0, 0), QPoint(300, 300)), QPoint(100, 100),
                                            &at),
                 visible);
        if (visible)
            QCOMPARE(at, pos);
        // A box side on the picture's edge needs 22 pixels from the centre: offered at 22,
        // hidden at 21.
        QVERIFY(GeometryRules::PlaceHandle(1, QRect(QPoint(78, 0), QPoint(140, 300)), QRect(QPoint(78, 0), QPoint(300, 300)),
                                           QPoint(100, 150), &at));
        QVERIFY(!GeometryRules::PlaceHandle(1, QRect(QPoint(79, 0), QPoint(140, 300)),
                                            QRect(QPoint(79, 0), QPoint(300, 300)), QPoint(100, 150), &at));
    }

    // The handles' reach measured on a real slot: the left middle of a 60 x 200 box is 30
    // pixels from the centre (14), a large box leaves every handle 30.
    void handleReach()
    {
        CGeometryLabel canvas(nullptr);
        Lay(canvas);
        CGeometry* g = canvas.Geometry(0);
        // 60 x 200 pixels on the 399 x 199 picture would not fit; use radii in pixels.
        g->SetDefaults(true);
        g->SetPos(QPoint(200, 105));
        g->SetRadius(QPoint(30, 95));
        g->Update();
        const QRect box = GeometryRules::Inclusive(g->GetDimension());
        QCOMPARE(box, QRect(QPoint(170, 10), QPoint(230, 200)));
        CSizeControl* control = g->SizeControl();
        CSizeHandle* leftMiddle = control->Handle(4);
        QVERIFY(leftMiddle->IsVisible());
        QCOMPARE(leftMiddle->GetPos(), QPoint(170, 105));
        QVERIFY(!control->Handle(5)->IsVisible());  // top middle: half-width 30
        QCOMPARE(leftMiddle->GetHitDistance(), 14);
        // Corners are not measured against the centre: their nearest neighbour is the
        // other corner of the row (60) or the side middle of the column (95).
        QCOMPARE(control->Handle(0)->GetHitDistance(), 29);
        g->SetRadius(QPoint(70, 70));
        g->Update();
        for (int i = 0; i < CSizeControl::kHandleCount; ++i) {
            QVERIFY(control->Handle(i)->IsVisible());
            QCOMPARE(control->Handle(i)->GetHitDistance(), 30);
        }
        QCOMPARE(control->GetMinHandleDistance(99), INT_MAX);
    }

    // Hover, select and move in one press; the lower slot wins; a release after a move
    // reports once even without moving; a right press changes nothing.
    void mouseOnSlots()
    {
        CGeometryLabel canvas(nullptr);
        Lay(canvas);
        CGeometry* a = canvas.Geometry(0);
        CGeometry* b = canvas.Geometry(1);
        a->SetData(Shape(0.25f, 0.5f, 0.1f, 0.1f));
        b->SetData(Shape(0.75f, 0.5f, 0.1f, 0.1f, false));
        const QPoint ca = a->GetCenter();
        const QPoint cb = b->GetCenter();
        QCOMPARE(ca, QPoint(106, 106));
        QCOMPARE(cb, QPoint(305, 106));
        QSignalSpy updates(a, &CGeometry::SigUpdateGeometry);
        QSignalSpy selections(b, &CGeometry::SigSelectionChanged);

        Move(canvas, ca + QPoint(30, 0));
        QCOMPARE(a->State(), int(CGeometry::eHOVERED));
        QCOMPARE(b->State(), int(CGeometry::eIDLE));
        Send(canvas, QEvent::MouseButtonPress, ca + QPoint(30, 0), Qt::RightButton, Qt::RightButton);
        QCOMPARE(a->State(), int(CGeometry::eHOVERED));
        Send(canvas, QEvent::MouseButtonRelease, ca + QPoint(30, 0), Qt::RightButton);

        Send(canvas, QEvent::MouseButtonPress, ca + QPoint(30, 0), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(a->State(), int(CGeometry::eMOVING));
        QCOMPARE(a->DragOffset(), QPoint(30, 0));
        Send(canvas, QEvent::MouseButtonRelease, ca + QPoint(30, 0));
        QCOMPARE(a->State(), int(CGeometry::eSELECTED));
        QCOMPARE(updates.count(), 1);
        QCOMPARE(a->GetCenter(), ca);

        // Drag it 40 pixels right: the centre follows the pointer minus the offset.
        Send(canvas, QEvent::MouseButtonPress, ca + QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(a->State(), int(CGeometry::eMOVING));
        Move(canvas, ca + QPoint(45, 5), Qt::LeftButton);
        Send(canvas, QEvent::MouseButtonRelease, ca + QPoint(45, 5));
        QCOMPARE(a->GetCenter(), ca + QPoint(40, 0));
        QCOMPARE(updates.count(), 2);

        // The higher slot hovered while the lower is selected: one press selects and moves
        // it, the other ends idle.
        Move(canvas, cb + QPoint(0, 20));
        QCOMPARE(b->State(), int(CGeometry::eHOVERED));
        Send(canvas, QEvent::MouseButtonPress, cb + QPoint(0, 20), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(b->State(), int(CGeometry::eMOVING));
        QCOMPARE(a->State(), int(CGeometry::eIDLE));
        QCOMPARE(selections.count(), 1);
        Send(canvas, QEvent::MouseButtonRelease, cb + QPoint(0, 20));

        // Two centres within reach: the lower slot is selected.
        canvas.DeselectGeometries();
        b->SetPos(a->GetCenter() + QPoint(20, 0));
        const QPoint between = a->GetCenter() + QPoint(10, 0);
        Move(canvas, between);
        QCOMPARE(a->State(), int(CGeometry::eHOVERED));
        QCOMPARE(b->State(), int(CGeometry::eHOVERED));
        Send(canvas, QEvent::MouseButtonPress, between, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(a->State(), int(CGeometry::eMOVING));
        QCOMPARE(b->State(), int(CGeometry::eIDLE));
        Send(canvas, QEvent::MouseButtonRelease, between);
        // A press that hits nothing of the selected shape deselects it.
        Send(canvas, QEvent::MouseButtonPress, QPoint(380, 20), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(a->State(), int(CGeometry::eIDLE));
    }

    // A handle drag sizes the shape about its centre and reports once at the release.
    void handleDrag()
    {
        CGeometryLabel canvas(nullptr);
        Lay(canvas);
        CGeometry* g = canvas.Geometry(2);
        g->SetDefaults(true);  // centre (206, 106), radii (100, 50)
        canvas.SelectGeometry(2);
        canvas.Geometry(2)->Update();
        QSignalSpy updates(g, &CGeometry::SigUpdateGeometry);
        CSizeHandle* right = g->SizeControl()->Handle(6);
        QCOMPARE(right->GetPos(), QPoint(306, 106));
        Move(canvas, QPoint(308, 107));
        QVERIFY(right->IsMouseOver());
        Send(canvas, QEvent::MouseButtonPress, QPoint(308, 107), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(g->State(), int(CGeometry::eRESIZING));
        Move(canvas, QPoint(338, 107), Qt::LeftButton);
        QCOMPARE(g->GetRadius(), QPoint(130, 50));
        QCOMPARE(g->GetCenter(), QPoint(206, 106));
        // Past the centre: the floor of 11 pixels.
        Move(canvas, QPoint(150, 107), Qt::LeftButton);
        QCOMPARE(g->GetRadius(), QPoint(11, 50));
        QCOMPARE(updates.count(), 0);
        Send(canvas, QEvent::MouseButtonRelease, QPoint(150, 107));
        QCOMPARE(g->State(), int(CGeometry::eSELECTED));
        QCOMPARE(updates.count(), 1);
        // While it is dragged by a handle a keyboard move does nothing.
        g->Resizing(true);
        canvas.MoveSelectedGeometry(QPoint(5, 0));
        QCOMPARE(g->GetCenter(), QPoint(206, 106));
        g->Resizing(false);
        canvas.MoveSelectedGeometry(QPoint(5, 0));
        QCOMPARE(g->GetCenter(), QPoint(211, 106));
    }

    void listOperations()
    {
        CGeometryLabel canvas(nullptr);
        Lay(canvas);
        const unsigned none = GeometryRules::kNO_SLOT;
        QCOMPARE(canvas.GetSelectedGeometry(), none);
        canvas.SelectOther(true);  // nothing in use: nothing
        QCOMPARE(canvas.GetSelectedGeometry(), none);
        for (int i = 0; i < 5; ++i) {
            canvas.AddGeometry(i % 2 == 0);
            canvas.Geometry(unsigned(i))->SetPos(QPoint(20 + 30 * i, 50));
        }
        QCOMPARE(canvas.GetNumGeometries(), 5u);
        QCOMPARE(canvas.GetSelectedGeometry(), 4u);
        canvas.SelectOther(true);
        QCOMPARE(canvas.GetSelectedGeometry(), 0u);
        canvas.SelectOther(false);
        QCOMPARE(canvas.GetSelectedGeometry(), 4u);
        canvas.DeselectGeometries();
        canvas.SelectOther(false);
        QCOMPARE(canvas.GetSelectedGeometry(), 4u);

        // Deleting slot 2 of five: 3 and 4 move down, 4 empties, 3 is selected.
        const float x3 = canvas.Geometry(3)->GetData().fCenterX;
        const float x4 = canvas.Geometry(4)->GetData().fCenterX;
        canvas.SelectGeometry(2);
        canvas.DeleteSelectedGeometry();
        QCOMPARE(canvas.GetNumGeometries(), 4u);
        QCOMPARE(float(canvas.Geometry(2)->GetData().fCenterX), x3);
        QCOMPARE(float(canvas.Geometry(3)->GetData().fCenterX), x4);
        QCOMPARE(canvas.Geometry(2)->GetData().eType, int(SGeometryData::eNEGATIVE));
        QVERIFY(!canvas.Geometry(4)->IsInUse());
        QCOMPARE(canvas.GetSelectedGeometry(), 3u);

        // Inverting keeps the selection; a duplicate of a negative shape is negative and
        // centred with the source's size.
        canvas.SelectGeometry(1);
        canvas.Geometry(1)->SetRadius(QPoint(33, 44));
        canvas.InvertSelectedGeometry();
        QCOMPARE(canvas.Geometry(1)->GetData().eType, int(SGeometryData::ePOSITIVE));
        canvas.InvertSelectedGeometry();
        QCOMPARE(canvas.GetSelectedGeometry(), 1u);
        canvas.DuplicateSelectedGeometry();
        QCOMPARE(canvas.GetSelectedGeometry(), 4u);
        const SGeometryData copy = canvas.Geometry(4)->GetData();
        QCOMPARE(copy.eType, int(SGeometryData::eNEGATIVE));
        QCOMPARE(float(copy.fCenterX), 0.5f);
        QCOMPARE(float(copy.fCenterY), 0.5f);
        QCOMPARE(canvas.Geometry(4)->GetRadius(), QPoint(33, 44));
        canvas.InvertAll();
        QCOMPARE(canvas.Geometry(0)->GetData().eType, int(SGeometryData::eNEGATIVE));
        QCOMPARE(canvas.Geometry(4)->GetData().eType, int(SGeometryData::ePOSITIVE));

        // 32 shapes: add and duplicate change nothing.
        while (canvas.IsGeometryUnused())
            canvas.AddGeometry(false);
        QCOMPARE(canvas.GetNumGeometries(), 32u);
        canvas.SelectGeometry(0);
        std::vector<float> before(kGeometryFloats, 0.0f);
        for (unsigned i = 0; i < 32u; ++i)
            canvas.Geometry(i)->GetData().ToFloats(before.data() + 8 * i);
        canvas.AddGeometry(true);
        canvas.DuplicateSelectedGeometry();
        std::vector<float> after(kGeometryFloats, 0.0f);
        for (unsigned i = 0; i < 32u; ++i)
            canvas.Geometry(i)->GetData().ToFloats(after.data() + 8 * i);
        QCOMPARE(after, before);
        QCOMPARE(canvas.GetSelectedGeometry(), 0u);

        // Deleting down to the last shape leaves nothing selected.
        canvas.Reset();
        canvas.AddGeometry(true);
        canvas.DeleteSelectedGeometry();
        QVERIFY(!canvas.IsGeometryInUse());
        QCOMPARE(canvas.GetSelectedGeometry(), none);
        QCOMPARE(canvas.GetSelectedData().eType, 0);
    }

    // The canvas's preview form: only hovered or selected shapes without the "all" mode.
    void previewForm()
    {
        CGeometryLabel canvas(nullptr);
        canvas.AddGeometry(true);
        canvas.AddGeometry(false);
        std::vector<float> values(kGeometryFloats, 0.0f);
        canvas.Geometry(0)->GetData(values.data());
        canvas.Geometry(1)->GetData(values.data());
        canvas.Geometry(1)->GetData(static_cast<float*>(nullptr));
        QCOMPARE(values[0], 0.0f);  // slot 0 idle
        const float expected[8] = {2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(values[8 + i], expected[i]);

        // The picker form is written whatever the state.
        HDRPositionPicker picker(HDRPositionPicker::eGEOMETRY, QString(), nullptr);
        canvas.GetGeometries(&picker);
        std::vector<float> stored(kGeometryFloats, -1.0f);
        picker.GetValues(stored.data());
        QCOMPARE(stored[0], 1.0f);
        QCOMPARE(stored[8], 2.0f);
        QCOMPARE(stored[16], 0.0f);
        canvas.Reset();
        canvas.SetGeometries(&picker);
        QCOMPARE(canvas.GetNumGeometries(), 2u);
        QCOMPARE(canvas.GetSelectedGeometry(), GeometryRules::kNO_SLOT);
    }

    // The view: rendered only for the working size and contents above 12 pixels; the pulse
    // runs only over a picture.
    void viewRendering()
    {
        const int w = 300, h = 150;
        std::vector<unsigned short> picture(size_t(w) * h * 3, 0);
        for (size_t i = 0; i < picture.size(); i += 3)
            picture[i] = 0xFF00;  // red
        int sw = w, sh = h;
        CGeometryLabel canvas(nullptr);
        canvas.SetPictureSource([&](int* pw, int* ph) {
            *pw = sw;
            *ph = sh;
            return static_cast<const unsigned short*>(picture.data());
        });
        canvas.resize(12, 100);
        canvas.SetWorkingSize(QSize(w, h));
        canvas.Update();
        QVERIFY(canvas.pixmap().isNull());
        canvas.OnTimer(500.0f);
        QCOMPARE(canvas.BlinkPhase(), 0.0f);

        canvas.resize(612, 312);
        canvas.Update();
        QVERIFY(!canvas.pixmap().isNull());
        QCOMPARE(canvas.pixmap().size(), QSize(600, 300));
        QCOMPARE(GeometryRules::Inclusive(canvas.GetImageFrame()), QRect(QPoint(6, 6), QPoint(605, 305)));
        QCOMPARE(GeometryRules::Inclusive(canvas.GetFrame()), QRect(QPoint(0, 0), QPoint(611, 311)));
        const QImage shown = canvas.pixmap().toImage();
        QCOMPARE(qRed(shown.pixel(300, 150)), 0xFF);
        QCOMPARE(qGreen(shown.pixel(300, 150)), 0);
        for (int i = 0; i < 25; ++i)
            canvas.OnTimer(100.0f);
        QCOMPARE(canvas.BlinkPhase(), 500.0f);

        // A result of another size: the view stays as it was.
        const qint64 key = canvas.pixmap().cacheKey();
        sh = 100;
        canvas.Update();
        QCOMPARE(canvas.pixmap().cacheKey(), key);
    }
};

NEVKO_REGISTER_QTEST(GeometryLabelTest)
#include "geometrylabel_test.moc"
