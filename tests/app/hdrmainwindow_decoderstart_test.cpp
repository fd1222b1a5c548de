// Decoders started ahead of the first series: while the series dialog is open and while
// pictures are dragged over the window, before any file is chosen, and once in the
// background after the window first shows, except after a command-line run that opened its
// series (whose load started its own).
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "model/exposureseries.h"
#include "model/imagedecoder.h"
#include "platform/platform.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

using shelltest::FakeDialogs;
using shelltest::FocusRing;
using shelltest::InstallFakeDialogs;
using shelltest::ShellWindow;

namespace {

// A start that has to wait for processes on a busy machine.
constexpr int kStartTimeoutMs = 60000;

bool DecodersReady()
{
    return QTest::qWaitFor([] { return IdleDecoders() >= nevko::platform::usableProcessorCount(); },
                           kStartTimeoutMs);
}

}  // namespace

class HDRMainWindowDecoderStartTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ShutDownDecoders(); }
    void cleanup() { ShutDownDecoders(); }

    void decodersWaitIdleBeforeAFileIsChosen_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("series dialog") << 0;
        QTest::newRow("drag over the window") << 1;
    }

    void decodersWaitIdleBeforeAFileIsChosen()
    {
        QFETCH(int, road);
        ShellWindow w;
        FakeDialogs* dialogs = InstallFakeDialogs(w.get());
        QCOMPARE(IdleDecoders(), 0);
        if (road == 0) {
            bool ready = false;
            dialogs->whileImageDialog = [&ready] { ready = DecodersReady(); };
            w->loadExposureLatitudeFromAction();  // cancelled
            QCOMPARE(dialogs->imageDialogs, 1);
            QVERIFY(ready);
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(QStringLiteral("/pictures/a.jpg"))});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.get(), &enter);
            QVERIFY(enter.isAccepted());
            QVERIFY(DecodersReady());
        }
        QVERIFY(!w->m_pExposureSeries);
    }

    // The background start is armed by the first show and fills the pool from the event
    // loop; a window whose command line opened a series arms none.
    void backgroundStartFollowsTheFirstShow()
    {
        ShellWindow w;
        QVERIFY(!w->m_pDecoderStartTimer);
        QVERIFY(w->WantsBackgroundDecoderStart());
        w->show();
        QVERIFY(w->m_pDecoderStartTimer);
        QVERIFY(DecodersReady());
        w->hide();
    }

    void commandLineSeriesStartsNoBackgroundDecoders()
    {
        const QStringList files = FocusRing().mid(0, 2);
        if (!QFileInfo::exists(files.first()))
            QSKIP("The focus-ring photos are not on this machine");
        ShellWindow w(QString(), QByteArray(), files.join(QLatin1Char('\n')));
        QVERIFY(w->m_pExposureSeries);
        QCOMPARE(w->m_pExposureSeries->GetCount(), 2);
        QVERIFY(!w->WantsBackgroundDecoderStart());
        w->show();
        QVERIFY(!w->m_pDecoderStartTimer);
        w->hide();
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowDecoderStartTest)
#include "hdrmainwindow_decoderstart_test.moc"
