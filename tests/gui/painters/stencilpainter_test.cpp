// The stencil window and its view: the stencil list, the opening zoom, adding with
// sorting, deleting and its questions, dragging a source, the size slider's search,
// collisions, double clicks, keyboard moves at the border, the 200-stencil limit, the
// controls' opacity while editing is impossible, shortcuts opened by pointer and zoom,
// the overview's pointer, outlines only while the pointer is inside, recalculating
// without stencils, and closing by Escape.
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/RZ_convert.h"
#include "engine/paint/RZ_stencil.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/views/stencillabel.h"
#include "gui/painters/stencilpainter.h"
#include "runtime/hdrprogresswindow.h"
#include "tests/gui/guitestsupport.h"
#include "test_registry.h"
#include "tests/shared/modalresponder.h"

namespace {

// Picture width and height in pixels. The border checks below depend on them, for example the last
// column lies at 599/600.
constexpr int kW = 600, kH = 450;

// A picture with detail everywhere (so every search has one best answer).
std::vector<unsigned short> NoisyPicture()
{
    // Three interleaved 16-bit values per pixel, so the vector holds 600 × 450 × 3 = 810000
    // entries.
    std::vector<unsigned short> p(size_t(kW) * kH * 3);
    // A fixed seed gives the same picture on every run, so the searches give the same results each
    // time.
    unsigned s = 5;
    for (size_t i = 0; i < p.size(); ++i) {
        // Linear congruential step. Unsigned arithmetic wraps modulo 2^32, and the step relies on
        // that.
        s = s * 1664525u + 1013904223u;
        // Each value is 20000, plus 14 random bits (0 to 16383), plus 20 per column. Here i / 3 is
        // the pixel and % kW its column. The largest value, 20000 + 16383 + 599 × 20 = 48363,
        // stays below 65535.
        p[i] = (unsigned short)(20000 + ((s >> 16) & 0x3fff) + (i / 3 % kW) * 20);
    }
    return p;
}

// Runs body while the window shows the picture, then closes it with "Beenden".
bool WhileOpen(CStencilPainter& w, std::vector<unsigned short>& picture, const std::function<void()>& body)
{
    // The timer fires from the event loop, so body runs once Show has put the window up. OnFinish
    // afterwards ends the window so that Show can return.
    QTimer::singleShot(0, &w, [&] {
        body();
        w.OnFinish();
    });
    // Show's result is passed on. It is false for a null picture or a zero width, as
    // ShowRefusesAMissingPicture checks.
    return w.Show(picture.data(), kW, kH);
}

// A stencil at (x, y) in relative coordinates, with its source at the centre. Tests that expect a
// search compare the source with (0.5, 0.5).
SStencilData Record(double x, double y, float radius)
{
    SStencilData d;
    d.fDstPosRel = QPointF(x, y);
    d.fSrcPosRel = QPointF(0.5, 0.5);
    d.fRadiusRel = radius;
    return d;
}

void SetNewSize(CStencilPainter& w, float radius)
{
    // A new stencil takes its radius from this slider, in percent, so every AddStencil below comes
    // after a call here. The slider's steps round the radius, hence the 5e-4 tolerances.
    w.findChild<GUI::CSlider*>(QStringLiteral("newSizeSlider"))
        ->SetValueFloat(SStencilData::RadiusRelToPercent(radius), false);
}

// The pointer enters the window, or leaves it for a spot outside its geometry.
void PointerInside(CStencilPainter& w, bool inside)
{
    if (inside) {
        // Enter at (10, 10), given as local, window and screen position.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&w, &enter);
    } else {
        // The real cursor is also put 40 pixels beyond the bottom right corner, so the cursor
        // position agrees with the Leave event. Tests that call this save the cursor first and
        // restore it afterwards.
        QCursor::setPos(w.geometry().bottomRight() + QPoint(40, 40));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
    }
}

// How often a progress scope asked for the display choice (every scope does, first).
int g_progressScopes = 0;
// Installed as the display choice source, so each progress scope calls it once and raises the
// counter.
int CountProgressScope()
{
    ++g_progressScopes;
    // Returning 0 chooses no progress window.
    return 0;  // no window
}

}  // namespace

// Each private slot is one test. The tests that need a shown window run their checks inside
// WhileOpen.
class StencilPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void ShowRefusesAMissingPicture()
    {
        CStencilPainter w;
        // A null picture is refused even with a valid size.
        QVERIFY(!w.Show(nullptr, 10, 10));
        std::vector<unsigned short> p(30);
        // A zero width is refused even though a buffer exists.
        QVERIFY(!w.Show(p.data(), 0, 10));
    }

    void StencilListFollowsTheSlots()
    {
        CStencilPainter w;
        // Slots 0 to 9, with x from 0.1 to 0.55 and radius from 0.010 to 0.019.
        for (unsigned i = 0; i < 10; ++i)
            w.SetStencilData(i, Record(0.1 + 0.05 * i, 0.2, 0.01f + 0.001f * i));
        // Slot 200 lies beyond the slots 0 to 199, so this call leaves the count at 10.
        w.SetStencilData(200, Record(0.3, 0.3, 0.02f));
        QCOMPARE(w.GetNumStencils(), 10u);
        // An unused slot yields the default record: search on, radius 0.025, full opacity, and
        // both points at the centre.
        const SStencilData unused = w.GetStencilData(150);
        QVERIFY(unused.bFindBestMatch);
        QCOMPARE(unused.fRadiusRel, 0.025f);
        QCOMPARE(unused.fOpacity, 1.0f);
        QCOMPARE(unused.fDstPosRel, QPointF(0.5, 0.5));
        QCOMPARE(unused.fSrcPosRel, QPointF(0.5, 0.5));
        const SStencilRawData& raw = w.GetStencilRawData();
        QCOMPARE(raw.uiCount, 10u);
        for (unsigned i = 0; i < 10; ++i) {
            // The raw arrays hold floats, so the expected double is cast before comparing.
            QCOMPARE(raw.fDstX[i], float(0.1 + 0.05 * i));
            QCOMPARE(raw.fRadius[i], 0.01f + 0.001f * i);
        }
        // The entry after the last stencil is zero.
        QCOMPARE(raw.fDstX[10], 0.f);
        // Clear empties both the list and the raw arrays.
        w.Clear();
        QCOMPARE(w.GetNumStencils(), 0u);
        QCOMPARE(w.GetStencilRawData().uiCount, 0u);
    }

    void OpensZoomedForEditingAndAddsSorted()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            CStencilLabel* v = w.View();
            const float e = v->CalcEnableZoomFactor();
            // The target rectangle divided by the current zoom gives its size at zoom 1.
            const QSizeF target = v->TargetRect().size() / v->GetZoomFactor();
            QVERIFY(e > 1.0f);
            // e is 666.6667 divided by the shorter side at zoom 1. A 400-pixel short side, for
            // example, gives e of about 1.667.
            QVERIFY(qAbs(e - float(666.6667 / qMin(target.width(), target.height()))) < 1e-3f);
            // The window opens at 1.1 times e, so with e = 1.667 the zoom is about 1.833.
            QVERIFY(qAbs(v->GetZoomFactor() - 1.1f * e) < 1e-3f);
            QVERIFY(v->IsStencilEditEnabled());

            SetNewSize(w, 0.02f);
            QCOMPARE(v->AddStencil(QPointF(0.2, 0.3)), 0u);
            SetNewSize(w, 0.04f);
            // AddStencil returns the index the new stencil got, and the list stays sorted by
            // falling radius, so 0.04 goes before 0.02, at index 0.
            QCOMPARE(v->AddStencil(QPointF(0.7, 0.3)), 0u);
            SetNewSize(w, 0.03f);
            // 0.03 lands between them, at index 1, which gives the order 0.04, 0.03, 0.02 checked
            // below.
            QCOMPARE(v->AddStencil(QPointF(0.5, 0.7)), 1u);
            // The size slider moves in hundredths of the radius range.
            QVERIFY(qAbs(w.GetStencilData(0).fRadiusRel - 0.04f) < 5e-4f);
            QVERIFY(qAbs(w.GetStencilData(1).fRadiusRel - 0.03f) < 5e-4f);
            QVERIFY(qAbs(w.GetStencilData(2).fRadiusRel - 0.02f) < 5e-4f);
            // Every new stencil got a source by the search.
            for (unsigned i = 0; i < 3; ++i)
                QVERIFY(w.GetStencilData(i).fSrcPosRel != QPointF(0.5, 0.5));

            // Deleting slot 0 selects the last valid stencil.
            SetNewSize(w, 0.01f);
            // The smallest radius, 0.01, goes to the end, at index 3.
            QCOMPARE(v->AddStencil(QPointF(0.2, 0.8)), 3u);
            QVERIFY(v->Select(0));
            // Deleting index 0 leaves 0.03, 0.02, 0.01, and the selection moves to index 2, the
            // last valid stencil.
            v->DeleteSelected();
            QCOMPARE(w.GetNumStencils(), 3u);
            QCOMPARE(v->SelectedIdx(), 2u);
            QVERIFY(qAbs(w.GetStencilData(0).fRadiusRel - 0.03f) < 5e-4f);
            ran = true;
        }));
        QVERIFY(ran);
    }

    void SourceDragSizeSliderAndCollisions()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            CStencilLabel* v = w.View();
            // Sources are switched on before the drag below, which starts on the source point.
            w.OnShowSources(true);
            v->AddStencil(QPointF(0.3, 0.4));
            const QPointF source = w.GetStencilData(0).fSrcPosRel;
            // Drag the source by hand: hover, press, move, release.
            const QPoint from = v->GetImagePos(source).toPoint();
            const QPoint to = from + QPoint(15, 10);
            QTest::mouseMove(v, from);
            QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, from);
            // Built by hand so the move reports the left button as held, as during a real drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(to), v->mapToGlobal(QPointF(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(v, &move);
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, to);
            SStencilData dragged = w.GetStencilData(0);
            // A source placed by hand switches the search off for that stencil.
            QVERIFY(!dragged.bFindBestMatch);
            QVERIFY(dragged.fSrcPosRel != source);

            // Sliding the size searches nothing; releasing the slider searches once.
            QVERIFY(v->Select(0));
            // Each SigCreatePixmap is counted as one search.
            QSignalSpy searches(v, &CStencilLabel::SigCreatePixmap);
            auto* size = w.findChild<GUI::CSlider*>(QStringLiteral("sizeSlider"));
            // The slider moves to 0.5, and OnSizeUpdated stands for one step while sliding.
            size->SetValueFloat(0.5f, true);
            w.OnSizeUpdated();
            QCOMPARE(searches.count(), 0);
            QVERIFY(w.GetStencilData(0).bFindBestMatch);  // size changes turn the search on
            // Releasing the slider searches exactly once.
            w.OnSizeUpdateFinished();
            QCOMPARE(searches.count(), 1);

            // A hand-placed source on an automatic stencil: a new stencil whose circle
            // touches it makes that stencil search again.
            SStencilData first = w.GetStencilData(0);
            // The source is put exactly where the next stencil will be placed, with the search
            // left on.
            first.fSrcPosRel = QPointF(0.75, 0.6);
            first.bFindBestMatch = true;
            w.SetStencilData(0, first);
            w.Update();
            // Same radius as stencil 0, so either may sort first. The loop below finds the old
            // stencil by its x of 0.3.
            SetNewSize(w, first.fRadiusRel);
            v->AddStencil(QPointF(0.75, 0.6));
            unsigned old = 0;
            for (unsigned i = 0; i < 2; ++i)
                if (qAbs(w.GetStencilData(i).fDstPosRel.x() - 0.3) < 0.01)
                    old = i;
            // The old stencil searched again, so its source no longer sits at (0.75, 0.6).
            QVERIFY(w.GetStencilData(old).fSrcPosRel != QPointF(0.75, 0.6));
            ran = true;
        }));
        QVERIFY(ran);
    }

    // Pixmap 0 is what post-processing saves: the list copied in place, here with a source
    // that overlaps the first stencil's destination; pixmap 1 stays the untouched picture,
    // also with the variation view on.
    void PixmapsShowTheSavedResultAndTheUntouchedPicture()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        // Both stencils have fixed sources and the search off, so the copy uses exactly these
        // points.
        SStencilData a = Record(0.3, 0.4, 0.04f), b = Record(0.6, 0.6, 0.03f);
        a.fSrcPosRel = QPointF(0.5, 0.45);
        b.fSrcPosRel = QPointF(0.32, 0.42);  // reads where a writes
        a.bFindBestMatch = b.bFindBestMatch = false;
        w.SetStencilData(0, a);
        w.SetStencilData(1, b);
        auto argb = [](const std::vector<unsigned short>& p) {
            std::vector<uint32_t> out(size_t(kW) * kH);
            // Converts a 16-bit picture to 32-bit ARGB so it can be compared with the pixmaps'
            // pixels.
            RZ_UI_ConvertRGB48toARGB8888(kW, kH, p.data(), out.data());
            return out;
        };
        auto pixels = [](const QPixmap& pm) {
            // The pixmap is converted to ARGB32 and copied row by row into a packed array with the
            // same layout as argb.
            const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
            std::vector<uint32_t> out(size_t(kW) * kH);
            for (int y = 0; y < kH; ++y)
                std::memcpy(&out[size_t(y) * kW], image.constScanLine(y), size_t(kW) * 4);
            return out;
        };
        std::vector<unsigned short> saved = picture;
        const SStencilRawData& raw = w.GetStencilRawData();
        // Source and destination are the same buffer, so b reads pixels from the area a writes, as
        // in post-processing. A result of 0 is success.
        QCOMPARE(RZ_UI_StencilCopyAll(int(raw.uiCount), raw.fDstX, raw.fDstY, raw.fRadius, raw.fSrcX, raw.fSrcY, kW,
                                      kH, saved.data(), saved.data()),
                 0);
        // The copy must change the picture, or the comparisons below would prove nothing.
        QVERIFY(saved != picture);
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            // Without the variation view, pixmap 0 equals the copied result pixel for pixel.
            QVERIFY(pixels(w.GetPixmap(0)) == argb(saved));
            w.OnEnableVariation(true);
            // The variation view changes pixmap 0.
            QVERIFY(pixels(w.GetPixmap(0)) != argb(saved));
            // Pixmap 1 stays the untouched picture, and there is no pixmap 2.
            QVERIFY(pixels(w.GetPixmap(1)) == argb(picture));
            QVERIFY(w.GetPixmap(2).isNull());
            ran = true;
        }));
        QVERIFY(ran);
    }

    void DoubleClickAndBorderMoves()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            CStencilLabel* v = w.View();
            // At x = 0.97 the centre sits at column 582 of 600, 17 columns from the last one.
            w.SetStencilData(0, Record(0.97, 0.5, 0.05f));
            w.Update();
            QVERIFY(v->Select(0));
            for (int i = 0; i < 10; ++i)
                w.OnMoveStencil(9);  // 10 pixels to the right
            const SStencilData moved = w.GetStencilData(0);
            // The moves push the centre past the edge, and x stops at the last column, 599/600.
            QCOMPARE(moved.fDstPosRel.x(), double(kW - 1) / kW);
            // The radius counts in heights, so across the width it is 0.05 × 450 / 600 = 0.0375.
            // The source stays that far from the left and right edges and 0.05 from the top and
            // bottom.
            const double rx = 0.05 * kH / kW;
            QVERIFY(moved.fSrcPosRel.x() >= rx - 1e-9 && moved.fSrcPosRel.x() <= 1.0 - rx + 1e-9);
            QVERIFY(moved.fSrcPosRel.y() >= 0.05 - 1e-9 && moved.fSrcPosRel.y() <= 0.95 + 1e-9);

            // A double click on an empty spot returns to zoom 1.
            QVERIFY(v->GetZoomFactor() > 1.0f);
            // A tiny stencil at the centre leaves the corner point (5, 5) empty for the double
            // click.
            w.SetStencilData(0, Record(0.5, 0.5, 0.01f));
            w.Update();
            QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QCOMPARE(v->GetZoomFactor(), 1.0f);
            // Editing is now impossible: the stencil controls fade to 0.25.
            QVERIFY(!v->IsStencilEditEnabled());
            // Every opacity group box is checked, and there must be at least one.
            const auto groups = w.findChildren<GUI::COpacityGroupBox*>();
            QVERIFY(!groups.isEmpty());
            for (auto* g : groups)
                QCOMPARE(g->GetOpacity(), 0.25f);
            ran = true;
        }));
        QVERIFY(ran);
    }

    void TwoHundredStencilsDisableNew()
    {
        CStencilPainter w;
        // 200 stencils along y = 0.5, with x from 0.1 to 0.896, filling slots 0 to 199.
        for (unsigned i = 0; i < 200; ++i)
            w.SetStencilData(i, Record(0.1 + 0.004 * i, 0.5, 0.01f));
        auto picture = NoisyPicture();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            w.Update();
            auto* newButton = w.findChild<QPushButton*>(QStringLiteral("StencilNew"));
            QVERIFY(!newButton->isEnabled());
            auto* group = w.findChild<GUI::COpacityGroupBox*>();
            // The group title ends with the count and the limit.
            QVERIFY(group->title().endsWith(QStringLiteral("( 200/200 )")));
            // Adding at the limit returns 200, which is not the index of any stored stencil.
            QCOMPARE(w.View()->AddStencil(QPointF(0.2, 0.2)), 200u);
            ran = true;
        }));
        QVERIFY(ran);
    }

    // With NEVKO_STENCIL_SCREENSHOT set to a file name: the window on the focus-ring photo
    // with five automatic stencils, sources shown, grabbed into that file.
    void Screenshot()
    {
        // The test runs only with the variable set, and its value is the output file name.
        const QByteArray file = qgetenv("NEVKO_STENCIL_SCREENSHOT");
        if (file.isEmpty())
            QSKIP("NEVKO_STENCIL_SCREENSHOT not set");
        QImage photo(QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step3.jpg"));
        QVERIFY(!photo.isNull());
        // RGB888 gives three bytes per pixel in red, green, blue order, which matches the
        // picture's layout.
        photo = photo.convertToFormat(QImage::Format_RGB888);
        const int pw = photo.width(), ph = photo.height();
        std::vector<unsigned short> picture(size_t(pw) * ph * 3);
        for (int y = 0; y < ph; ++y) {
            const uchar* row = photo.constScanLine(y);
            for (int x = 0; x < pw * 3; ++x)
                picture[size_t(y) * pw * 3 + x] = (unsigned short)(row[x] * 257);
        }
        CStencilPainter w;
        bool saved = false;
        QTimer::singleShot(0, &w, [&] {
            CStencilLabel* v = w.View();
            // The same zoom the window opens with, 1.1 times CalcEnableZoomFactor, as
            // OpensZoomedForEditingAndAddsSorted checks.
            v->SetZoomFactor(v->CalcEnableZoomFactor() * 1.1f);
            v->Update();
            for (auto [x, y] : {std::pair{0.45, 0.45}, {0.55, 0.5}, {0.5, 0.58}, {0.42, 0.55}, {0.58, 0.42}})
                v->AddStencil(QPointF(x, y));
            v->Select(1);
            w.OnShowSources(true);
            // The pointer is inside, so the outlines are drawn.
            // OutlinesOnlyWhileThePointerIsInside shows they are left out otherwise.
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QApplication::sendEvent(&w, &enter);
            w.Update();
            // The grab result decides saved, which is checked after Show returns.
            saved = w.grab().save(QString::fromLocal8Bit(file));
            w.OnFinish();
        });
        QVERIFY(w.Show(picture.data(), pw, ph));
        QVERIFY(saved);
    }

    // Both delete questions with their texts: "Nein" keeps the stencils, "Ja" deletes;
    // with the questions switched off in the options nothing is asked.
    void DeleteQuestionsAskFirst()
    {
        CStencilPainter w;
        // Three stencils at x 0.2, 0.4 and 0.6. No window is shown, and the deletes below still
        // work.
        for (unsigned i = 0; i < 3; ++i)
            w.SetStencilData(i, Record(0.2 + 0.2 * i, 0.5, 0.02f));
        QString title, text;
        // answer builds a callback that records the box's title and text and clicks the button
        // with the given label. button is a pointer to a string literal and is captured by value.
        auto answer = [&](const char* button) {
            return [&title, &text, button](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                modaltest::ButtonWithText(box, QString::fromUtf8(button))->click();
            };
        };
        QVERIFY(w.View()->Select(1));
        {
            // The responder exists only in this block, around the one delete call.
            modaltest::ModalResponder<QMessageBox> no(answer("Nein"));
            w.OnDeleteSelected();
        }
        QCOMPARE(title, QStringLiteral("Korrektur löschen"));
        QCOMPARE(text, QStringLiteral("Soll die ausgewählte Korrektur wirklich gelöscht werden?"));
        QCOMPARE(w.GetNumStencils(), 3u);
        {
            modaltest::ModalResponder<QMessageBox> yes(answer("Ja"));
            w.OnDeleteSelected();
        }
        QCOMPARE(w.GetNumStencils(), 2u);

        title.clear();
        {
            modaltest::ModalResponder<QMessageBox> no(answer("Nein"));
            w.OnDeleteAll();
        }
        QCOMPARE(title, QStringLiteral("Alle Korrekturen löschen"));
        QCOMPARE(text, QStringLiteral("Sollen alle Korrekturen wirklich gelöscht werden?"));
        QCOMPARE(w.GetNumStencils(), 2u);

        // Questions off: both delete at once.
        title.clear();
        // With the query source returning false, no box is shown, so title stays empty, which is
        // checked at the end.
        GUI::SetSafetyQuerySource([] { return false; });
        QVERIFY(w.View()->Select(0));
        w.OnDeleteSelected();
        QCOMPARE(w.GetNumStencils(), 1u);
        w.OnDeleteAll();
        // Reset before the comparison below, because a failing QCOMPARE returns and would leave
        // the source set for later tests.
        GUI::SetSafetyQuerySource(nullptr);
        QCOMPARE(w.GetNumStencils(), 0u);
        QVERIFY(title.isEmpty());
    }

    // "zoomIn" and "zoomOut" always work, "enableStencils" while the pointer is inside the
    // window, the others only while it is inside and stencils can be edited.
    void ShortcutsOpenByPointerAndZoom()
    {
        // The shortcut file lives in a temporary folder.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        // One group with 13 entries: 9 plain keys and 4 moves.
        QVERIFY(guitest::WriteFile(path, "[StencilPainter]\nzoomIn=Ctrl+I\nzoomOut=Ctrl+O\nenableStencils=E\nnewStencil=N\n"
                   "deleteSelected=Del\nsizePlus=P\nsizeMinus=M\nselectPrevious=PgUp\nselectNext=PgDown\n"
                   "moveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\nmoveDown=Qt::Key_Down\n"));
        CStencilPainter w;
        CShortcutHelper helper(path);
        w.CreateShortcuts(&helper);
        const QList<QShortcut*> shortcuts = w.findChildren<QShortcut*>();
        QCOMPARE(shortcuts.size(), 21);  // 9 plain keys, the 4 moves with Shift and Control too
        // 0 always, 1 pointer inside, 2 pointer inside and editing possible
        auto kind = [](const QShortcut* s) {
            const QKeySequence k = s->key();
            if (k == QKeySequence(Qt::CTRL | Qt::Key_I) || k == QKeySequence(Qt::CTRL | Qt::Key_O))
                return 0;
            return k == QKeySequence(Qt::Key_E) ? 1 : 2;
        };
        // The shortcuts whose state differs from the rule, empty when none does.
        auto wrong = [&](bool inside, bool editing) {
            QString list;
            for (const QShortcut* s : shortcuts) {
                const int k = kind(s);
                const bool open = k == 0 || (k == 1 && inside) || (k == 2 && inside && editing);
                // A shortcut is wrong when it is blocked though it should be open, or open though
                // it should be blocked.
                if (s->signalsBlocked() == open)
                    list += s->key().toString() + (open ? QStringLiteral(" blocked; ") : QStringLiteral(" open; "));
            }
            return list;
        };
        int moves = 0;
        for (const QShortcut* s : shortcuts)
            if (s->key()[0].key() >= Qt::Key_Left && s->key()[0].key() <= Qt::Key_Down) {
                ++moves;
                // Moves do not repeat while a key is held.
                QVERIFY(!s->autoRepeat());
            }
        // 4 arrows × 3 forms (plain, Shift, Control).
        QCOMPARE(moves, 12);
        // Before the window is shown, the pointer is not inside and nothing can be edited, so only
        // the zoom keys are open.
        QVERIFY2(wrong(false, false).isEmpty(), qPrintable(wrong(false, false)));

        // Saved because PointerInside moves the real cursor.
        const QPoint cursor = QCursor::pos();
        auto picture = NoisyPicture();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            CStencilLabel* v = w.View();
            // The opening zoom allows editing.
            QVERIFY(v->IsStencilEditEnabled());
            PointerInside(w, false);
            QVERIFY2(wrong(false, true).isEmpty(), qPrintable(wrong(false, true)));
            PointerInside(w, true);
            QVERIFY2(wrong(true, true).isEmpty(), qPrintable(wrong(true, true)));
            // At zoom 1 the view reports editing as impossible after Update.
            v->SetZoomFactor(1.0f);
            w.Update();
            QVERIFY(!v->IsStencilEditEnabled());
            QVERIFY2(wrong(true, false).isEmpty(), qPrintable(wrong(true, false)));
            PointerInside(w, false);
            QVERIFY2(wrong(false, false).isEmpty(), qPrintable(wrong(false, false)));
            ran = true;
        }));
        QVERIFY(ran);
        QCursor::setPos(cursor);
    }

    // The overview: a press moves the view's centre there, moves while the button is held
    // follow, moves after the release do not; its wheel zooms the view (a delta of 0 in).
    void RadarMovesAndZoomsTheView()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            CStencilPainterRadarLabel* radar = w.Radar();
            CStencilLabel* v = w.View();
            QVERIFY(!radar->TargetRect().isEmpty());
            QSignalSpy centres(radar, &CStencilPainterRadarLabel::SigSetZoomCenter);
            // at maps a relative image position to radar pixels, rounded to whole pixels, hence
            // the 0.01 tolerances.
            auto at = [&](double x, double y) { return radar->MapToImageAera(QPointF(x, y)).toPoint(); };
            auto move = [&](const QPoint& p, Qt::MouseButtons held) {
                QMouseEvent e(QEvent::MouseMove, QPointF(p), radar->mapToGlobal(QPointF(p)), Qt::NoButton, held,
                              Qt::NoModifier);
                QApplication::sendEvent(radar, &e);
            };
            // Moves without a button send no centre.
            move(at(0.3, 0.3), Qt::NoButton);
            QCOMPARE(centres.count(), 0);
            QTest::mousePress(radar, Qt::LeftButton, Qt::NoModifier, at(0.45, 0.55));
            QCOMPARE(centres.count(), 1);
            QPointF sent = centres.last().at(0).toPointF();
            // The centre sent is the relative image position of the pressed pixel, and the view
            // takes it as its zoom centre.
            QCOMPARE(sent, radar->GetImagePosRel(at(0.45, 0.55)));
            QVERIFY(qAbs(sent.x() - 0.45) < 0.01 && qAbs(sent.y() - 0.55) < 0.01);
            QCOMPARE(v->ZoomCenter(), sent);
            // With the button held, each move sends a new centre.
            move(at(0.55, 0.45), Qt::LeftButton);
            QCOMPARE(centres.count(), 2);
            sent = centres.last().at(0).toPointF();
            QVERIFY(qAbs(sent.x() - 0.55) < 0.01 && qAbs(sent.y() - 0.45) < 0.01);
            QCOMPARE(v->ZoomCenter(), sent);
            QTest::mouseRelease(radar, Qt::LeftButton, Qt::NoModifier, at(0.55, 0.45));
            // After the release, moves are ignored and the centre stays where it was.
            move(at(0.4, 0.4), Qt::NoButton);
            QCOMPARE(centres.count(), 2);
            QCOMPARE(v->ZoomCenter(), sent);

            QSignalSpy wheels(radar, &CStencilPainterRadarLabel::SigWheel);
            // Each step expects one wheel signal carrying its delta and a zoom change by the
            // factor. A delta of 0 zooms in.
            for (const auto [delta, factor] : {std::pair{120, 1.1f}, {-120, 1.0f / 1.1f}, {0, 1.1f}}) {
                const float before = v->GetZoomFactor();
                // There is enough room below the maximum that clamping cannot change the factor.
                QVERIFY(before * 1.1f < v->GetZoomFactorMax());
                const QPointF p(at(0.5, 0.5));
                QWheelEvent wheel(p, radar->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(radar, &wheel);
                QCOMPARE(wheels.last().at(0).toInt(), delta);
                // The tolerance is 1e-4 of the zoom before the step.
                QVERIFY(qAbs(v->GetZoomFactor() - before * factor) < 1e-4f * before);
            }
            QCOMPARE(wheels.count(), 3);
            ran = true;
        }));
        QVERIFY(ran);
    }

    // With the pointer outside the window the view shows the picture without any outline,
    // exactly as with no stencils; inside it draws them.
    void OutlinesOnlyWhileThePointerIsInside()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        const QPoint cursor = QCursor::pos();
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            CStencilLabel* v = w.View();
            SStencilData a = Record(0.45, 0.5, 0.03f), b = Record(0.55, 0.45, 0.02f);
            // Fixed sources near each stencil, so the source outlines appear as well.
            a.fSrcPosRel = QPointF(0.4, 0.45);
            b.fSrcPosRel = QPointF(0.6, 0.55);
            w.SetStencilData(0, a);
            w.SetStencilData(1, b);
            QVERIFY(v->Select(1));
            w.OnShowSources(true);
            w.OnEnableStencils(false);  // pixmap 0 is the untouched picture, with or without stencils
            PointerInside(w, true);
            // A grab with the pointer inside, with the outlines drawn.
            const QImage inside = v->grab().toImage();
            PointerInside(w, false);
            QVERIFY(!w.IsMouseInside());
            const QImage outside = v->grab().toImage();
            // Clear removes every stencil. The grab after entering again and Update shows the
            // picture with none.
            v->Clear();
            PointerInside(w, true);
            w.Update();
            const QImage none = v->grab().toImage();
            QVERIFY(inside != none);
            // With the pointer outside, the view matches the stencil-free view exactly.
            QVERIFY(outside == none);
            ran = true;
        }));
        QVERIFY(ran);
        QCursor::setPos(cursor);
    }

    // Recalculating all without stencils opens no progress scope; with one it does.
    void RecalcAllWithoutStencilsShowsNoProgress()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        // The counter starts at 0, and the counting source is installed for the whole test.
        g_progressScopes = 0;
        HDRProgressThread::SetDisplayChoiceSource(&CountProgressScope);
        bool ran = false;
        QVERIFY(WhileOpen(w, picture, [&] {
            // Without stencils, recalculating opens no progress scope.
            w.OnRecalcAll();
            QCOMPARE(g_progressScopes, 0);
            w.SetStencilData(0, Record(0.4, 0.4, 0.02f));
            w.OnRecalcAll();
            QVERIFY(g_progressScopes > 0);
            QVERIFY(w.GetStencilData(0).fSrcPosRel != QPointF(0.5, 0.5));  // it searched
            ran = true;
        }));
        // Removed before the check below so it is not left installed when that check fails.
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
        QVERIFY(ran);
    }

    void EscapeKeepsTheChanges()
    {
        CStencilPainter w;
        auto picture = NoisyPicture();
        // OnFinish is not called here. Escape closes the window, and Show returns.
        QTimer::singleShot(0, &w, [&] {
            w.SetStencilData(0, Record(0.4, 0.4, 0.02f));
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QVERIFY(w.Show(picture.data(), kW, kH));
        // The stencil set before Escape is still there.
        QCOMPARE(w.GetNumStencils(), 1u);
    }
};

NEVKO_REGISTER_QTEST(StencilPainterTest)
#include "stencilpainter_test.moc"
