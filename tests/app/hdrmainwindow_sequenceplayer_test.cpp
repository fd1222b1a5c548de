// The sequence player on the six small focus-ring shots, opened through the main window's
// action: paused at 0 with ping-pong and the default speed, the fused weight maps and the
// film strip rendered; play, a timeline drag that holds the position, close, and a reopening
// that keeps position and mode, paused; the file name over the picture. The play steps come
// from a clock stepped by hand. With NEVKO_SCREENSHOT_DIR set, a screenshot of the playing
// window (in the language of NEVKO_SCREENSHOT_QM) with the measured frame period.
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "gui/windows/sequenceplayer.h"
#include "model/exposureseries.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "../gui/guitestsupport.h"
#include "../shared/modalresponder.h"

namespace {

using Param = CSequencePlayer::SPlayParam;

double g_Now = 0.0;
double FakeClock()
{
    return g_Now;
}

void Tick(CSequencePlayer* player, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        g_Now += 10.0;
        player->OnTimer();
    }
}

void SendMouse(QWidget* target, QEvent::Type type, double relative, Qt::MouseButtons buttons)
{
    const QRectF r = static_cast<CSequenceTimelineLabel*>(target)->DrawingRect();
    const QPointF at(r.x() + relative * r.width(), r.center().y());
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class HDRMainWindowSequencePlayerTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Shared;

    // Opens the player through the action and runs `inside` while it is shown.
    static void RunPlayer(HDRMainWindow* w, const std::function<void(CSequencePlayer*)>& inside)
    {
        bool ran = false;
        modaltest::ModalResponder<CSequencePlayer> responder([&](CSequencePlayer* player) {
            ran = true;
            inside(player);
            if (player->isVisible())
                player->reject();
        });
        w->sequencePlayerAct->trigger();
        QVERIFY(ran);
    }

private slots:
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
    }

    void init()
    {
        g_Now = 5000.0;
        CSequencePlayer::SetClock(&FakeClock);
    }

    void cleanup() { CSequencePlayer::SetClock(nullptr); }

    void cleanupTestCase() { m_Shared.Close(); }

    void playCloseAndReopenOnTheFocusRing()
    {
        shelltest::CaseWindow window(&m_Shared);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("The focus-ring photographs are not on this machine");
        CSequencePlayer* player = w->m_pSequencePlayer;
        QVERIFY(player->IsEnabled());
        QVERIFY(w->sequencePlayerAct->isEnabled());

        float reached = -1.0f;
        RunPlayer(w, [&](CSequencePlayer* p) {
            QVERIFY(!p->IsPlaying());
            QCOMPARE(p->GetPlayParam().fSequencePosRel, 0.0f);
            QCOMPARE(p->GetPlayParam().ePlayMode, Param::ePM_PINGPONG);
            QCOMPARE(p->GetPlayParam().fSpeed, 6.0f / 2.5f);
            QVERIFY(p->ModeButton(0)->isChecked());
            QVERIFY(!p->BottomBar()->DefaultsButton()->isEnabled());
            // The series' pictures and fused weight maps drawn, the strip of all six.
            QVERIFY(!p->Picture()->pixmap().isNull());
            QVERIFY(!p->Timeline()->pixmap().isNull());
            // The name of the first shot on entering the picture.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(p->Picture(), &enter);
            QVERIFY(p->Picture()->ShowsFileName());
            QCOMPARE(p->Picture()->FileNameShown(), QStringLiteral("step0.jpg"));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(p->Picture(), &leave);

            QTest::mouseClick(p->ModeButton(1), Qt::LeftButton);
            p->PlayButton()->click();
            Tick(p, 40);
            // 2.4 images per second over six: 0.16 in 400 ms.
            QVERIFY(qAbs(p->GetPlayParam().fSequencePosRel - 0.16f) < 1e-4f);
            // Dragging on the timeline holds the position while playing.
            SendMouse(p->Timeline(), QEvent::MouseButtonPress, 0.6, Qt::LeftButton);
            const float held = p->GetPlayParam().fSequencePosRel;
            QVERIFY(qAbs(held - 0.6f) < 0.01f);
            Tick(p, 30);
            QCOMPARE(p->GetPlayParam().fSequencePosRel, held);
            SendMouse(p->Timeline(), QEvent::MouseButtonRelease, 0.6, Qt::NoButton);
            Tick(p, 10);
            reached = p->GetPlayParam().fSequencePosRel;
            QVERIFY(reached > held);
            QCOMPARE(p->GetMetric().uiFirst, 3u);
            p->BottomBar()->CloseButton()->click();
        });
        QVERIFY(!player->isVisible());
        QVERIFY(reached > 0.6f);

        RunPlayer(w, [&](CSequencePlayer* p) {
            QVERIFY(!p->IsPlaying());
            QCOMPARE(p->GetPlayParam().fSequencePosRel, reached);
            QCOMPARE(p->GetPlayParam().ePlayMode, Param::ePM_FORWARD);
            QVERIFY(p->ModeButton(1)->isChecked());
            QCOMPARE(p->GetPlayParam().fSpeed, 6.0f / 2.5f);
            Tick(p, 10);
            QCOMPARE(p->GetPlayParam().fSequencePosRel, reached);
        });

        // A new project (no save question) puts the defaults back.
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(0);
        const bool started = w->newProject();
        RZ_UI_SetAskForSaveProjectMode(ask);
        QVERIFY(started);
        QCOMPARE(player->GetPlayParam().ePlayMode, Param::ePM_PINGPONG);
        QCOMPARE(player->GetPlayParam().fSequencePosRel, 0.0f);
    }

    // With NEVKO_SCREENSHOT_DIR set: the player on the ring, playing on the real clock, the
    // mouse over the picture; prints the picture's render time and the measured period
    // between two renderings.
    void screenshotOfThePlayingWindow()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshot taken");
        QVERIFY(QDir().mkpath(folder));
        shelltest::CaseWindow window(&m_Shared);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("The focus-ring photographs are not on this machine");
        // A player of its own, built while the translation is installed.
        guitest::ScreenshotTranslator translator;
        CSequencePlayer::SetClock(nullptr);
        CSequencePlayer player(w);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        player.PlayButton()->click();
        const int first = player.Picture()->RenderCount();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000)
            QTest::qWait(5);
        const qint64 played = clock.elapsed();
        const int renders = player.Picture()->RenderCount() - first;
        QVERIFY(renders > 0);
        // Paused between two shots, so the blend shows, with the mouse over the picture.
        player.PlayButton()->click();
        Param param = player.GetPlayParam();
        param.fSequencePosRel = 0.3f;
        player.SetPlayParam(param);
        player.Update(true, true);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(player.Picture(), &enter);
        qInfo("sequence player: window %d x %d, picture %d x %d rendered in %.2f ms, strip %.2f ms; "
              "%d renderings in %lld ms of playing (period %.2f ms)",
              player.width(), player.height(), int(player.Picture()->DrawingRect().width()),
              int(player.Picture()->DrawingRect().height()), double(player.Picture()->RenderMs()),
              double(player.Timeline()->RenderMs()), renders, played, double(played) / renders);
        QVERIFY(player.grab().save(folder + QStringLiteral("/sequence_player%1.png").arg(translator.Suffix())));
        player.BottomBar()->CloseButton()->click();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowSequencePlayerTest)
#include "hdrmainwindow_sequenceplayer_test.moc"
