// The selective painter window's canvas, radar and panels wired together: a press in a draw
// mode commits one brush and its release rebuilds the canvas, a fill double click fills
// once, a fill or pick release rebuilds only when the preview was recalculated, the right button shows the source until released, a drag without a tool moves the
// view, the radar keeps its picture over an empty rectangle, the softness slider writes
// only the selected mask's record and both brush-size keys enlarge the brush.
#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QShortcut>
#include <QThread>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/separadar.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/shared/stdoutcapture.h"

#include <QTemporaryDir>
#include <vector>

using Desc = CSePa_MaskDescription;

namespace {

// A 160 x 120 picture: dark left half, bright right half.
class CHost : public ISelectivePainterHost
{
public:
    std::vector<unsigned short> picture;
    Helper::CSize size{160, 120};
    CHost()
    {
        picture.resize(static_cast<std::size_t>(size.width()) * size.height() * 3);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    picture[(static_cast<std::size_t>(y) * size.width() + x) * 3 + c] =
                        static_cast<unsigned short>(x < size.width() / 2 ? 8000 : 50000);
    }
    Helper::SImageMetric SourceImage() const override
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(picture.data()), size);
    }
    Helper::SImageMetric HDRImage() const override { return SourceImage(); }
    void ShowCriticalError(const QString& title, const QString& text) override
    {
        QFAIL(qPrintable(title + QLatin1Char(' ') + text));
    }
};

QSize Screen() { return QSize(1280, 900); }

// The canvas's update flags as the window receives them.
QList<quint32> Flags(const QSignalSpy& spy)
{
    QList<quint32> flags;
    for (const QList<QVariant>& call : spy)
        flags << call.at(0).value<quint32>();
    return flags;
}

}  // namespace

class SelectivePainterViewTest : public QObject
{
    Q_OBJECT

private:
    CHost host;
    std::unique_ptr<CSelectivePainter> window;
    CSePa_Image* canvas = nullptr;

    // The window opened (without its modal loop) and shown, "expose +" (standard 1) selected.
    void Open()
    {
        window = std::make_unique<CSelectivePainter>(nullptr, &host);
        QVERIFY(window->Init());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->MaskContainer()->OnSelectMask(Desc(Desc::TYPE_STANDARD, 1u));
        window->Update(0x13);
        canvas = window->CentralControls()->Image();
        QVERIFY(!canvas->iPaintingRect().isEmpty());
    }
    void Close()
    {
        window->hide();
        window->Exit();
        window.reset();
    }
    QPoint At(float fx, float fy) const
    {
        const Helper::CRect r = canvas->iPaintingRect();
        return QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height()));
    }
    const TSePa_MaskBuffer& Mask() const
    {
        return *window->MaskContainer()->AccessMaskBuffer(Desc(Desc::TYPE_STANDARD, 1u));
    }
    int Painted() const
    {
        int n = 0;
        for (int i = 0; i < Mask().Width() * Mask().Height(); ++i)
            n += Mask().GetData()[i] != 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        RZ_UI_Init(nullptr, QThread::idealThreadCount());
        CSelectivePainter::s_ScreenSize = &Screen;
    }
    void cleanup()
    {
        if (window)
            Close();
    }

    void pressInADrawModeCommitsOneBrush()
    {
        Open();
        window->PaintControls()->EditButton(0)->click();
        QCOMPARE(window->Painter()->Mode(), CSePa_Painter::MODE_ADD);
        QSignalSpy spy(canvas, &CSePa_Image::SigUpdate);
        QTest::mouseMove(canvas, At(0.25f, 0.5f));
        const unsigned int before = window->Painter()->CommittedBrushes();
        spy.clear();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, At(0.25f, 0.5f));
        QCOMPARE(window->Painter()->CommittedBrushes(), before + 1);
        QCOMPARE(Flags(spy), QList<quint32>({0x24u}));
        QVERIFY(Painted() > 0);
        spy.clear();
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, At(0.25f, 0.5f));
        QCOMPARE(Flags(spy), QList<quint32>({0x01u}));
        QCOMPARE(window->Painter()->CommittedBrushes(), before + 1);
        QVERIFY(Mask().GetParam()->bOccupied);
    }

    // A double click with the fill tool fills once (one fill block, one rebuild).
    void fillDoubleClickFillsOnce()
    {
        Open();
        window->PaintControls()->EditButton(6)->click();
        QVERIFY(window->Painter()->IsFillMode());
        testshared::StdoutCapture out;
        QSignalSpy spy(canvas, &CSePa_Image::SigUpdate);
        // As a double click arrives: press, release, double click, release.
        const QPoint spot = At(0.75f, 0.5f);
        QTest::mouseMove(canvas, spot);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, spot);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, spot);
        // The double click event itself, with no move before it.
        QMouseEvent dclick(QEvent::MouseButtonDblClick, QPointF(spot), canvas->mapToGlobal(QPointF(spot)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &dclick);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(spot), canvas->mapToGlobal(QPointF(spot)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &release);
        const QList<quint32> all = Flags(spy);
        QCOMPARE(all.count(0x01u), 1);
        QCOMPARE(out.text().split(QLatin1Char('\n')).count(QStringLiteral("CSePa_Painter::BeginFillBlock()")), 1);
        const int painted = Painted();
        QVERIFY(painted > 0);
        // The empty mask is one connected area: all of it took the fill.
        QCOMPARE(painted, 160 * 120);
    }

    // A fill or pick whose recalculation a cancel request stopped keeps the old preview:
    // its release asks for no rebuild. Without the request the same release does.
    void fillAndPickReleaseRebuildOnlyAfterARecalculation_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<quint32>("flags");
        QTest::newRow("pick") << 5 << false << 0x01u;
        QTest::newRow("pick cancelled") << 5 << true << 0u;
        QTest::newRow("fill") << 6 << false << 0x01u;
        QTest::newRow("fill cancelled") << 6 << true << 0u;
    }
    void fillAndPickReleaseRebuildOnlyAfterARecalculation()
    {
        QFETCH(int, button);
        QFETCH(bool, cancel);
        QFETCH(quint32, flags);
        Open();
        window->PaintControls()->EditButton(button)->click();
        QVERIFY(window->Painter()->IsPickMode() || window->Painter()->IsFillMode());
        const QPoint spot = At(0.75f, 0.5f);
        QTest::mouseMove(canvas, spot);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, spot);
        QVERIFY(window->Painter()->Block() != CSePa_Painter::BLOCK_NONE);
        QSignalSpy spy(canvas, &CSePa_Image::SigUpdate);
        RZ_UI_SetIsCalculatingCancelRequest(cancel ? 1 : 0);
        const auto restore = qScopeGuard([] { RZ_UI_SetIsCalculatingCancelRequest(0); });
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, spot);
        QCOMPARE(Flags(spy), QList<quint32>({flags}));
        QCOMPARE(window->Painter()->Block(), int(CSePa_Painter::BLOCK_NONE));
    }

    // The right button shows the source picture while held, the preview after.
    void rightButtonShowsTheSource()
    {
        Open();
        // Paint a visible change into the preview first.
        window->PaintControls()->EditButton(0)->click();
        QTest::mouseMove(canvas, At(0.25f, 0.5f));
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, At(0.25f, 0.5f));
        window->PaintControls()->OnStopPainting();
        window->Update(0x01);
        const QImage preview = canvas->CanvasImage().copy();
        // The painted spot (picture 40, 60) is brighter than the unpainted dark corner.
        QVERIFY(preview.pixel(40, 60) != preview.pixel(5, 5));

        QSignalSpy spy(canvas, &CSePa_Image::SigUpdate);
        QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, At(0.25f, 0.5f));
        QCOMPARE(Flags(spy), QList<quint32>({0x01u}));
        const QImage source = canvas->CanvasImage().copy();
        QCOMPARE(source.pixel(40, 60), source.pixel(5, 5));
        spy.clear();
        QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, At(0.25f, 0.5f));
        // The end of the right drag (0x04) and the preview again (0x01).
        QCOMPARE(Flags(spy), QList<quint32>({0x05u}));
        QCOMPARE(canvas->CanvasImage(), preview);
    }

    // Without a tool a drag moves the zoomed view; its release asks for the brush (0x04).
    void dragWithoutAToolMovesTheView()
    {
        Open();
        QVERIFY(!window->Painter()->IsActive());
        canvas->SetZoomParam(QPointF(0.5, 0.5), 4.0f);
        QSignalSpy spy(canvas, &CSePa_Image::SigUpdate);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, At(0.5f, 0.5f));
        QTest::mouseMove(canvas, At(0.3f, 0.5f));
        QVERIFY(canvas->ZoomCenterRel().x() > 0.5);
        spy.clear();
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, At(0.3f, 0.5f));
        QCOMPARE(Flags(spy), QList<quint32>({0x04u}));
        QCOMPARE(Painted(), 0);
    }

    // A radar too small for a picture rectangle keeps the picture it has.
    void radarKeepsItsPictureOverAnEmptyRectangle()
    {
        Open();
        CSePa_Radar* radar = window->MainControls()->Radar();
        window->Update(0x02);
        QVERIFY(!radar->pixmap().isNull());
        const qint64 key = radar->pixmap().cacheKey();
        radar->setFixedSize(0, 0);
        radar->SetImage(canvas->CanvasImage());
        QCOMPARE(radar->pixmap().cacheKey(), key);
        radar->setFixedSize(318, 238);
        radar->SetImage(QImage());
        QCOMPARE(radar->pixmap().cacheKey(), key);
        radar->SetImage(canvas->CanvasImage());
        QVERIFY(radar->pixmap().cacheKey() != key);
    }

    // The softness slider writes the selected mask's record and no other.
    void softnessWritesOnlyTheSelectedMask()
    {
        Open();
        CSePa_PaintControls* paint = window->PaintControls();
        const float other = paint->GetPaintParam(Desc(Desc::TYPE_STANDARD, 2u))->User().m_fSoftnessRel;
        paint->EditButton(0)->click();
        paint->Slider(CSePa_PaintControls::SLIDER_SOFTNESS)->SetValue(20, false);
        paint->OnSoftness();
        QCOMPARE(paint->GetPaintParam(Desc(Desc::TYPE_STANDARD, 1u))->User().m_fSoftnessRel, 0.2f);
        QCOMPARE(paint->GetPaintParam(Desc(Desc::TYPE_STANDARD, 2u))->User().m_fSoftnessRel, other);
        QVERIFY(other != 0.2f);
    }

    // "brushSizePlusA" and "brushSizePlusB" on two keys: each enlarges the brush.
    void bothBrushSizeKeysEnlarge()
    {
        QTemporaryDir dir;
        guitest::WriteFile(dir.filePath(QStringLiteral("shortcuts.ini")),
                           "[SelectivePainter]\nbrushSizePlusA=Qt::Key_Plus\nbrushSizePlusB=PgUp\n");
        Open();
        CShortcutHelper helper(dir.filePath(QStringLiteral("shortcuts.ini")));
        window->CreateShortcuts(&helper);
        CSePa_PaintControls* paint = window->PaintControls();
        paint->EditButton(0)->click();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        GUI::CSlider* size = paint->Slider(CSePa_PaintControls::SLIDER_SIZE);
        size->SetValue(20, false);
        const float rel = paint->GetPaintParam(Desc(Desc::TYPE_STANDARD, 1u))->User().m_fBrushSizeRel;
        QTest::keyClick(window.get(), Qt::Key_Plus);
        const int afterA = size->GetValue();
        QVERIFY(afterA > 20);
        QTest::keyClick(window.get(), Qt::Key_PageUp);
        QVERIFY(size->GetValue() > afterA);
        QVERIFY(paint->GetPaintParam(Desc(Desc::TYPE_STANDARD, 1u))->User().m_fBrushSizeRel > rel);
    }
};

NEVKO_REGISTER_QTEST(SelectivePainterViewTest)
#include "selectivepainter_view_test.moc"
