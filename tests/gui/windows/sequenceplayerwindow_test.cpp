// The sequence player window on a small series of its own (the main series while a case
// runs) with a clock stepped by hand: opening paused with the defaults, play steps and the
// picture's render cadence, closing and reopening, dragging on the timeline while playing,
// the file name of the dominating image, the defaults button, image blend and weight
// shading in the rendered pixels, and a series too short to play.
#include <QApplication>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gui/kit/GUI_slider.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/sequenceplayer.h"
#include "model/exposureseries.h"
#include "test_registry.h"
#include "tests/shared/exposurefixture.h"

namespace {

using Param = CSequencePlayer::SPlayParam;

double g_Now = 0.0;
double FakeClock()
{
    return g_Now;
}

// The colour of image i: channels far apart, so blends and switches show in the pixels.
unsigned short Channel(int i, int c)
{
    static const unsigned short base[3][3] = {{60000, 4000, 20000}, {4000, 60000, 40000}, {30000, 30000, 2000}};
    return base[i % 3][c];
}

// n images of 40 x 30 in their own colours, named "shot<i>.jpg", with zero weight maps, as
// the main series; a 1000 x 800 screen and the hand clock while it lives.
struct SSeries {
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>(true);
    bool savedPreview = IExposure::sm_Options.bPreviewMode;

    explicit SSeries(int n)
    {
        g_Now = 1000.0;
        CSequencePlayer::SetClock(&FakeClock);
        CSequencePlayer::SetScreenSize(QSize(1000, 800));
        IExposure::sm_Options.bPreviewMode = true;
        for (int i = 0; i < n; ++i) {
            std::vector<unsigned short> picture(40 * 30 * 3);
            for (size_t p = 0; p < picture.size(); ++p)
                picture[p] = Channel(i, int(p % 3));
            CExposure* e = exposurefixture::MakeExposure(picture, 40, 30, QStringLiteral("shot%1.jpg").arg(i));
            std::fill(e->m_pWeightMap, e->m_pWeightMap + 40 * 30, 0);
            std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + 40 * 30, 0);
            series->AddExposure(e);
        }
    }
    ~SSeries()
    {
        series.reset();
        CSequencePlayer::SetClock(nullptr);
        CSequencePlayer::SetScreenSize(QSize());
        IExposure::sm_Options.bPreviewMode = savedPreview;
    }
};

// `ticks` timer ticks of dt milliseconds each.
void Tick(CSequencePlayer& player, int ticks, double dt)
{
    for (int i = 0; i < ticks; ++i) {
        g_Now += dt;
        player.OnTimer();
    }
}

float Position(const CSequencePlayer& player)
{
    return player.GetPlayParam().fSequencePosRel;
}

void SendMouse(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The point of the timeline at the relative position x, halfway down the strip.
QPointF TimelinePoint(const CSequencePlayer& player, double x)
{
    const QRectF r = player.Timeline()->DrawingRect();
    return QPointF(r.x() + x * r.width(), r.center().y());
}

// The rendered picture's centre pixel.
QRgb CentrePixel(const CSequencePlayer& player)
{
    const QImage image = player.Picture()->pixmap().toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

}  // namespace

class SequencePlayerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensPausedWithTheDefaults()
    {
        SSeries s(10);
        CSequencePlayer player;
        QCOMPARE(player.windowTitle(), QStringLiteral("Sequence Player"));
        QCOMPARE(player.WindowSize(), QSize(800, 640));
        QCOMPARE(player.size(), QSize(800, 640));
        QCOMPARE(player.Timeline()->height(), 40);
        QVERIFY(player.IsEnabled());
        for (int id = 0; id < 3; ++id)
            QVERIFY(!player.ModeButton(id)->icon().isNull());
        QVERIFY(!player.PlayButton()->isCheckable());

        player.show();
        QVERIFY(!player.IsPlaying());
        QVERIFY(player.Timer()->isActive());
        QCOMPARE(Position(player), 0.0f);
        const Param& p = player.GetPlayParam();
        QCOMPARE(p.ePlayMode, Param::ePM_PINGPONG);
        QCOMPARE(p.fSpeed, 4.0f);  // n / 2.5 images per second
        QVERIFY(player.ModeButton(0)->isChecked());
        // Range 0.8 .. 20: the default sits at a sixth of the slider, its reset value there.
        QCOMPARE(player.SpeedSlider()->GetValueInt(), 17);
        QCOMPARE(player.SpeedSlider()->GetCenterValueInt(), 17);
        QVERIFY(player.TopBar()->ImageBlendButton()->isChecked());
        QCOMPARE(player.TopBar()->WeightBlendSlider()->GetValue(), 75);
        QVERIFY(!player.BottomBar()->DefaultsButton()->isEnabled());
        // Picture and strip are there at once, the strip rendered once.
        QVERIFY(player.Picture()->RenderCount() > 0);
        QCOMPARE(player.Timeline()->RenderCount(), 1);
        QVERIFY(!player.Timeline()->NeedsRendering());
        // The picture keeps the series' aspect inside the label's border.
        const QRectF drawn = player.Picture()->DrawingRect();
        QVERIFY(!drawn.isEmpty());
        QVERIFY(std::abs(drawn.width() / drawn.height() - 40.0 / 30.0) < 0.01);
        QVERIFY(drawn.left() >= 3.0 && drawn.top() >= 3.0);
        QCOMPARE(player.Picture()->pixmap().size(), drawn.size().toSize());
    }

    // Ticks of 10 ms move the position by speed / n per second; the picture is rendered
    // once 50 ms have gathered, the remainder carried over; the timeline's line moves with
    // every tick. Pausing stops the position.
    void playStepsAndRenderCadence()
    {
        SSeries s(10);
        CSequencePlayer player;
        player.show();
        player.PlayButton()->click();
        QVERIFY(player.IsPlaying());
        const int first = player.Picture()->RenderCount();
        Tick(player, 4, 10.0);
        QCOMPARE(player.Picture()->RenderCount(), first);
        QVERIFY(qAbs(Position(player) - 4 * 4.0f * 0.0001f * 10.0f) < 1e-6f);
        Tick(player, 1, 10.0);
        QCOMPARE(player.Picture()->RenderCount(), first + 1);
        // 30 ms ticks: 30, 60 (render, 10 left), 40, 70 (render, 20 left).
        const int rendered[4] = {0, 1, 1, 2};
        for (int i = 0; i < 4; ++i) {
            Tick(player, 1, 30.0);
            QCOMPARE(player.Picture()->RenderCount(), first + 1 + rendered[i]);
        }
        QVERIFY(qAbs(Position(player) - 4.0f * 0.0001f * 170.0f) < 1e-5f);
        QCOMPARE(player.Timeline()->RenderCount(), 1);  // the strip only when flagged

        player.PlayButton()->click();
        QVERIFY(!player.IsPlaying());
        const float paused = Position(player);
        Tick(player, 10, 10.0);
        QCOMPARE(Position(player), paused);
        // A hidden player does nothing on a tick.
        player.hide();
        QVERIFY(!player.Timer()->isActive());
        const int count = player.Picture()->RenderCount();
        Tick(player, 10, 10.0);
        QCOMPARE(player.Picture()->RenderCount(), count);
    }

    void closeAndReopenKeepPositionAndModePaused()
    {
        SSeries s(6);
        CSequencePlayer player;
        player.show();
        QTest::mouseClick(player.ModeButton(1), Qt::LeftButton);
        QCOMPARE(player.GetPlayParam().ePlayMode, Param::ePM_FORWARD);
        QVERIFY(player.ModeButton(1)->isChecked());
        player.PlayButton()->click();
        Tick(player, 30, 10.0);
        const float reached = Position(player);
        QVERIFY(reached > 0.05f);
        player.BottomBar()->CloseButton()->click();
        QVERIFY(!player.isVisible());
        QCOMPARE(player.result(), int(QDialog::Accepted));
        QVERIFY(!player.Timer()->isActive());

        player.show();
        QVERIFY(!player.IsPlaying());
        QCOMPARE(Position(player), reached);
        QCOMPARE(player.GetPlayParam().ePlayMode, Param::ePM_FORWARD);
        QVERIFY(player.ModeButton(1)->isChecked());
        Tick(player, 5, 10.0);
        QCOMPARE(Position(player), reached);

        // A record without a mode (a project's unknown text) checks no button; a press on
        // backward sets mode and direction.
        Param none = player.GetPlayParam();
        none.SetPlayMode(Param::ePM_NONE);
        player.SetPlayParam(none);
        player.UpdateControls();
        QCOMPARE(player.findChild<QButtonGroup*>()->checkedId(), -1);
        QTest::mouseClick(player.ModeButton(2), Qt::LeftButton);
        QCOMPARE(player.GetPlayParam().ePlayMode, Param::ePM_BACKWARD);
        QCOMPARE(player.GetPlayParam().fDir, -1.0f);
    }

    // While the mouse holds the timeline the position follows it even while playing; after
    // the release it runs on from there. A press beside the strip does nothing.
    void timelineDragHoldsThePositionWhilePlaying()
    {
        SSeries s(6);
        CSequencePlayer player;
        player.show();
        player.PlayButton()->click();
        CSequenceTimelineLabel* line = player.Timeline();
        QVERIFY(!line->DrawingRect().isEmpty());

        SendMouse(line, QEvent::MouseButtonPress, TimelinePoint(player, 0.25), Qt::LeftButton);
        QVERIFY(line->IsDragging());
        QVERIFY(qAbs(Position(player) - 0.25f) < 0.01f);
        const float held = Position(player);
        Tick(player, 20, 10.0);
        QCOMPARE(Position(player), held);
        SendMouse(line, QEvent::MouseMove, TimelinePoint(player, 0.5), Qt::LeftButton);
        QVERIFY(qAbs(Position(player) - 0.5f) < 0.01f);
        // Far past the end: the last image.
        SendMouse(line, QEvent::MouseMove, QPointF(line->width() + 50, 5), Qt::LeftButton);
        QCOMPARE(Position(player), 1.0f);
        SendMouse(line, QEvent::MouseMove, TimelinePoint(player, 0.5), Qt::LeftButton);
        const float dropped = Position(player);
        SendMouse(line, QEvent::MouseButtonRelease, TimelinePoint(player, 0.5), Qt::NoButton);
        QVERIFY(!line->IsDragging());
        Tick(player, 10, 10.0);
        QVERIFY(qAbs(Position(player) - (dropped + 2.4f * (0.001f / 6.0f) * 100.0f)) < 1e-5f);

        // Beside the strip (the border) nothing happens.
        const float before = Position(player);
        SendMouse(line, QEvent::MouseButtonPress, QPointF(1.0, 1.0), Qt::LeftButton);
        QVERIFY(!line->IsDragging());
        QCOMPARE(Position(player), before);
        SendMouse(line, QEvent::MouseButtonRelease, QPointF(1.0, 1.0), Qt::NoButton);
    }

    // The name of the image that dominates the blend shows while the mouse is over the
    // picture or the timeline, in white at the bottom of the picture.
    void fileNameOfTheDominatingImage()
    {
        SSeries s(3);
        CSequencePlayer player;
        player.show();
        CSequenceImageLabel* picture = player.Picture();
        // White pixels in the lower quarter of the drawn picture (inside its border).
        const auto whitePixels = [picture] {
            const QImage shot = picture->grab().toImage();
            const QRect inside = picture->DrawingRect().toRect().adjusted(2, 2, -2, -2);
            int white = 0;
            for (int y = inside.top() + inside.height() * 3 / 4; y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    white += shot.pixel(x, y) == qRgb(255, 255, 255);
            return white;
        };
        QVERIFY(!picture->ShowsFileName());
        QCOMPARE(whitePixels(), 0);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(picture, &enter);
        QVERIFY(picture->ShowsFileName());
        QVERIFY(whitePixels() > 20);
        // 511 steps: 0.2 is step 102 (weight 0.40, the first image), 0.3 step 153 (0.60).
        for (const auto& [position, name] : {std::pair{0.2f, "shot0.jpg"}, std::pair{0.3f, "shot1.jpg"},
                                            std::pair{0.75f, "shot2.jpg"}, std::pair{1.0f, "shot2.jpg"}}) {
            Param p = player.GetPlayParam();
            p.fSequencePosRel = position;
            player.SetPlayParam(p);
            player.Update(false, true);
            QCOMPARE(picture->FileNameShown(), QString::fromLatin1(name));
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picture, &leave);
        QVERIFY(!picture->ShowsFileName());
        QCOMPARE(whitePixels(), 0);

        QApplication::sendEvent(player.Timeline(), &enter);
        QVERIFY(picture->ShowsFileName());
        QApplication::sendEvent(player.Timeline(), &leave);
        QVERIFY(!picture->ShowsFileName());
    }

    // Changing the position or playing leaves the defaults; the speed slider moved by more
    // than a hundredth of the range does not; the defaults button restores them, keeping
    // the position.
    void defaultsButtonFollowsTheSpeed()
    {
        SSeries s(10);
        CSequencePlayer player;
        player.show();
        QPushButton* defaults = player.BottomBar()->DefaultsButton();
        SendMouse(player.Timeline(), QEvent::MouseButtonPress, TimelinePoint(player, 0.4), Qt::LeftButton);
        SendMouse(player.Timeline(), QEvent::MouseButtonRelease, TimelinePoint(player, 0.4), Qt::NoButton);
        player.PlayButton()->click();
        Tick(player, 3, 10.0);
        QVERIFY(!defaults->isEnabled());
        player.PlayButton()->click();
        const float position = Position(player);

        // Slider steps are 1 % of 0.8 .. 20 (0.192); the default 4 lies at 16.7 %.
        const struct {
            int value;
            bool enabled;
        } cases[] = {{18, true}, {17, false}, {16, false}, {15, true}};
        for (const auto& c : cases) {
            player.SpeedSlider()->GetSlider()->setValue(c.value);
            QCOMPARE(player.GetPlayParam().fSpeed, player.GetPlayParam().PercentToSpeed(c.value / 100.0f));
            QVERIFY2(defaults->isEnabled() == c.enabled, qPrintable(QString::number(c.value)));
        }
        QTest::mouseClick(player.ModeButton(1), Qt::LeftButton);
        player.TopBar()->ImageBlendButton()->click();
        player.TopBar()->WeightBlendSlider()->SetValue(20, false);
        QVERIFY(qAbs(player.GetPlayParam().fWeightBlendRel - 0.2f) < 1e-6f);

        defaults->click();
        const Param& p = player.GetPlayParam();
        QCOMPARE(p.ePlayMode, Param::ePM_PINGPONG);
        QVERIFY(p.bImageBlend);
        QCOMPARE(p.fSpeed, 4.0f);
        QCOMPARE(p.fWeightBlendRel, 0.75f);
        QCOMPARE(Position(player), position);
        QVERIFY(!defaults->isEnabled());
        QVERIFY(player.ModeButton(0)->isChecked());
        QVERIFY(player.TopBar()->ImageBlendButton()->isChecked());
        QCOMPARE(player.TopBar()->WeightBlendSlider()->GetValue(), 75);
        QCOMPARE(player.SpeedSlider()->GetValueInt(), 17);
    }

    // Between image 0 and 1 at weight 102/256: blended, the mix; switched, image 0 alone
    // (image 1 from the middle on); weight blend 0 shows the plain colours, 1 shades them
    // by the (zero) weight maps to black. The strip is rendered anew after the switch.
    void imageBlendAndWeightShadingInThePixels()
    {
        SSeries s(3);
        CSequencePlayer player;
        player.show();
        Param p = player.GetPlayParam();
        p.fSequencePosRel = 0.2f;  // step 102 of 511
        player.SetPlayParam(p);
        player.TopBar()->WeightBlendSlider()->SetValue(0, false);
        QCOMPARE(player.GetPlayParam().fWeightBlendRel, 0.0f);
        const auto mix = [](int f) {
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = ((f * Channel(1, k) + (256 - f) * Channel(0, k)) >> 8) >> 8;
            return qRgb(c[0], c[1], c[2]);
        };
        QCOMPARE(CentrePixel(player), mix(102));

        const int strips = player.Timeline()->RenderCount();
        player.TopBar()->ImageBlendButton()->click();
        QVERIFY(!player.GetPlayParam().bImageBlend);
        QVERIFY(player.Timeline()->NeedsRendering());
        QCOMPARE(CentrePixel(player), mix(0));
        Tick(player, 1, 10.0);
        QCOMPARE(player.Timeline()->RenderCount(), strips + 1);
        QVERIFY(!player.Timeline()->NeedsRendering());
        p = player.GetPlayParam();
        p.fSequencePosRel = 0.3f;  // step 153: past the middle
        player.SetPlayParam(p);
        player.Update(false, true);
        QCOMPARE(CentrePixel(player), mix(256));

        player.TopBar()->WeightBlendSlider()->SetValue(100, false);
        QCOMPARE(CentrePixel(player), qRgb(0, 0, 0));
    }

    // One image: nothing to play, nothing rendered, the timeline sets no position.
    void oneImageHasNothingToPlay()
    {
        SSeries s(1);
        CSequencePlayer player;
        QVERIFY(!player.IsEnabled());
        player.show();
        QVERIFY(!player.GetMetric().IsValid());
        QVERIFY(player.Picture()->pixmap().isNull());
        QVERIFY(player.Timeline()->pixmap().isNull());
        SendMouse(player.Timeline(), QEvent::MouseButtonPress, TimelinePoint(player, 0.6), Qt::LeftButton);
        SendMouse(player.Timeline(), QEvent::MouseButtonRelease, TimelinePoint(player, 0.6), Qt::NoButton);
        QCOMPARE(Position(player), 0.0f);
        player.PlayButton()->click();
        Tick(player, 10, 10.0);
        QCOMPARE(Position(player), 0.0f);
        QVERIFY(player.Picture()->pixmap().isNull());
    }
};

NEVKO_REGISTER_QTEST(SequencePlayerWindowTest)
#include "sequenceplayerwindow_test.moc"
