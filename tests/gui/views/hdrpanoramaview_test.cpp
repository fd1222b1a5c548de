// The panorama viewer with a renderer that records its calls: the view size, the reset and
// the idle stop, wheel and drag arithmetic with the invert switches, the vertical limits,
// the automatic tour, and the switches in "panorama.ini".
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <vector>

#include "gui/kit/hdrcollapsible.h"
#include "gui/views/hdrpanoramaview.h"
#include "tests/shared/buildpaths.h"
#include "test_registry.h"

namespace {

using View = HDRPanoramaView;

struct SCall {
    int viewWidth, viewHeight, sourceWidth, sourceHeight;
    float pan, tilt, zoom;
};
std::vector<SCall> g_Calls;

void spyRenderer(int viewWidth, int viewHeight, int, int sourceWidth, int sourceHeight, const unsigned short*,
                 float pan, float tilt, float zoom, uint32_t* view)
{
    g_Calls.push_back({viewWidth, viewHeight, sourceWidth, sourceHeight, pan, tilt, zoom});
    view[0] = 0xFF123456u;
}

// A 64 x 32 picture, the spy renderer and an 800 x 600 screen while it lives.
struct SPanorama {
    std::vector<unsigned short> picture = std::vector<unsigned short>(64 * 32 * 3, 30000);
    QTemporaryDir user;
    QString savedUser = HDRCollapsible::UserFolder();
    SPanorama(bool withPicture = true)
    {
        g_Calls.clear();
        View::SetRenderer(&spyRenderer);
        View::SetScreenSize(QSize(800, 600));
        if (withPicture)
            View::SetPictureSource([this](int* w, int* h) -> const unsigned short* {
                *w = 64;
                *h = 32;
                return picture.data();
            });
        HDRCollapsible::SetUserFolder(user.path() + QLatin1Char('/'));
    }
    ~SPanorama()
    {
        View::SetRenderer(nullptr);
        View::SetScreenSize(QSize());
        View::SetPictureSource({});
        HDRCollapsible::SetUserFolder(savedUser);
    }
};

}  // namespace

class PanoramaViewTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeResetAndIdleStop()
    {
        SPanorama s;
        View view;
        QCOMPARE(view.windowTitle(), QStringLiteral("Panorama Viewer"));
        QCOMPARE(view.ViewSize(), QSize(704, 352));
        QCOMPARE(view.HorizontalAngle(), -1.57f);
        QCOMPARE(view.VerticalAngle(), 0.0f);
        QCOMPARE(view.HorizontalSpeed(), 0.003f);
        QCOMPARE(view.Zoom(), 1.3f);
        QCOMPARE(view.TargetZoom(), 1.0f);
        QVERIFY(!view.AutomaticButton()->isChecked());

        // One frame at 30 ms: drift, damping and the zoom glide.
        view.SetFramePeriod(30.0f);
        view.calcView();
        QCOMPARE(int(g_Calls.size()), 1);
        QCOMPARE(g_Calls[0].viewWidth, 704);
        QCOMPARE(g_Calls[0].sourceWidth, 64);
        QCOMPARE(g_Calls[0].pan, -1.57f + 0.003f);
        QCOMPARE(g_Calls[0].zoom, 1.3f + (1.0f - 1.3f) * 0.1f);
        QCOMPARE(view.HorizontalSpeed(), 0.003f * 0.95f);
        QCOMPARE(view.ViewLabel()->pixmap().toImage().pixel(0, 0), QRgb(0xFF123456u));

        // Frames stop once the zoom is within 0.01 of its target and the drift is gone.
        int frames = 1;
        while (frames < 1000 && int(g_Calls.size()) == frames) {
            view.calcView();
            ++frames;
        }
        const int rendered = int(g_Calls.size());
        QVERIFY(rendered > 10 && rendered < 1000);
        QVERIFY(std::fabs(view.Zoom() - 1.0f) < 0.01f);
        QVERIFY(std::fabs(view.HorizontalSpeed()) < 0.0001f);
        for (int i = 0; i < 5; ++i)
            view.calcView();
        QCOMPARE(int(g_Calls.size()), rendered);
        // A reset draws again.
        view.resetClicked();
        view.calcView();
        QCOMPARE(int(g_Calls.size()), rendered + 1);
    }

    void noPictureNoFrame()
    {
        SPanorama s(false);
        View view;
        view.calcView();
        QVERIFY(g_Calls.empty());
        QVERIFY(view.ViewLabel()->pixmap().isNull());
    }

    void wheelTable()
    {
        SPanorama s;
        View view;
        struct SCase {
            float zoom;
            int delta;
            float want;
        };
        // From the zoom (not the target it glides to), limited to 0.5 .. 5.
        for (const SCase& c : {SCase{1.0f, 120, 1.48f}, SCase{1.0f, -120, 0.52f}, SCase{1.0f, 240, 1.96f},
                               SCase{2.0f, 120, 2.96f}, SCase{1.0f, 2400, 5.0f}, SCase{1.0f, -240, 0.5f}}) {
            view.SetView(0.0f, 0.0f, 0.0f, 0.0f, c.zoom, 1.0f);
            view.wheelZoom(c.delta);
            QVERIFY2(std::fabs(view.TargetZoom() - c.want) < 1e-6f, qPrintable(QString::number(view.TargetZoom())));
        }
    }

    void dragsInvertsAndLimits()
    {
        SPanorama s;
        View view;
        struct SCase {
            bool hInvert, vInvert;
            float zoom;
            int dx, dy;
            float hSpeed, vSpeed;
        };
        const SCase cases[] = {
            {false, false, 1.0f, 150, 75, 0.02f, -0.02f},
            {true, false, 1.0f, 150, 75, -0.02f, -0.02f},
            {false, true, 1.0f, 150, 75, 0.02f, 0.02f},
            {false, false, 0.25f, 150, 75, 0.04f, -0.04f},  // a smaller zoom turns faster
        };
        for (const SCase& c : cases) {
            view.HorizontalInvertButton()->setChecked(c.hInvert);
            view.VerticalInvertButton()->setChecked(c.vInvert);
            view.mouseHorizontalInvertClicked();
            view.mouseVertikalInvertClicked();
            view.SetView(0.0f, 0.0f, 0.0f, 0.0f, c.zoom, c.zoom);
            view.cursorDrag(c.dx, c.dy);
            QVERIFY2(std::fabs(view.HorizontalSpeed() - c.hSpeed) < 1e-7f && std::fabs(view.VerticalSpeed() - c.vSpeed) < 1e-7f,
                     qPrintable(QStringLiteral("%1 %2").arg(view.HorizontalSpeed()).arg(view.VerticalSpeed())));
        }
        // The drag through the area: press point minus mouse, whether a button is held or not.
        view.SetView(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
        // Mouse events reach a scroll area through its viewport.
        QWidget* viewport = view.ViewArea()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 175), QPointF(150, 175), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(150, 175));
        QVERIFY(std::fabs(view.HorizontalSpeed() - 0.02f) < 1e-7f);
        QVERIFY(std::fabs(view.VerticalSpeed() - 0.02f) < 1e-7f);

        // Far up: the vertical angle stops at pi/2 with its speed 0; the horizontal one runs on.
        view.SetFramePeriod(30.0f);
        view.SetView(100.0f, 1.5f, 0.5f, 0.2f, 1.0f, 1.0f);
        view.calcView();
        QCOMPARE(view.VerticalAngle(), 1.5707963f);
        QCOMPARE(view.VerticalSpeed(), 0.0f);
        QCOMPARE(view.HorizontalAngle(), 100.5f);
        view.SetView(0.0f, -1.5f, 0.0f, -0.0707963f, 1.0f, 1.0f);
        view.calcView();
        QCOMPARE(view.VerticalAngle(), -1.5707963f);
        QCOMPARE(view.VerticalSpeed(), 0.0f);
    }

    void tourEndsAndResumes()
    {
        SPanorama s;
        View view;
        view.SetFramePeriod(30.0f);
        view.AutomaticButton()->click();
        QVERIFY(view.Automatic());
        QCOMPARE(view.HorizontalSpeed(), 0.0f);
        view.calcView();
        view.calcView();
        QCOMPARE(view.TourCounter(), 8);
        const float a = 1.3f * 8.0f;
        const float b = 1.2f * 8.0f;
        QCOMPARE(view.HorizontalAngle(), float(M_PI * std::sin(double(a * 0.000473f)) +
                                               0.7721 * M_PI * std::cos(double(a * 0.000179f))));
        QCOMPARE(view.VerticalAngle(),
                 float(0.12 * std::cos(double(b * 0.0037f)) + 0.12 * std::sin(double(b * 0.0017f))));
        view.cursorDrag(10, 0);
        QVERIFY(!view.Automatic());
        QVERIFY(!view.AutomaticButton()->isChecked());
        view.calcView();
        QCOMPARE(view.TourCounter(), 8);
        view.AutomaticButton()->click();
        view.calcView();
        QCOMPARE(view.TourCounter(), 12);
        view.wheelZoom(120);
        QVERIFY(!view.AutomaticButton()->isChecked());
    }

    void invertSwitchesInTheSettingsFile()
    {
        SPanorama s;
        {
            View view;
            view.VerticalInvertButton()->click();
            QSettings file(View::SettingsPath(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("mousevertikalinvert")).toBool(), true);
            QVERIFY(file.contains(QStringLiteral("mousehorizontalinvert")));
            QCOMPARE(file.value(QStringLiteral("mousehorizontalinvert")).toBool(), false);
        }
        // The committed file written by this code: the next opening shows its switches.
        QFile::remove(View::SettingsPath());
        QVERIFY(QFile::copy(buildpaths::InSource("/tests/gui/data/panorama.ini"), View::SettingsPath()));
        // QSettings keeps what it read per file and re-reads only when size or time differ:
        // the copy has the written file's size, so give it an older time.
        QFile copied(View::SettingsPath());
        QVERIFY(copied.open(QIODevice::ReadWrite));
        QVERIFY(copied.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                   QFileDevice::FileModificationTime));
        copied.close();
        View view;
        QVERIFY(!view.HorizontalInvertButton()->isChecked());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.HorizontalInvert());
        QVERIFY(!view.VerticalInvert());
        QVERIFY(view.HorizontalInvertButton()->isChecked());
        QVERIFY(view.FrameTimer());
        QVERIFY(view.FramePeriod() >= 1.0f);
        view.ExitButton()->click();
        QVERIFY(!view.FrameTimer());
    }
};

NEVKO_REGISTER_QTEST(PanoramaViewTest)
#include "hdrpanoramaview_test.moc"
