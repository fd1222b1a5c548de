// The accept-or-discard compare window: size rule, controls and their update flags, results,
// the shortcut, captions and titles, the producers' request; and its image area: geometry,
// placement, the one-to-one main view, the radar and the zoom frame, mouse handling, and a
// screenshot with real photos.
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/views/srcompareimage.h"
#include "gui/windows/srcomparewindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/shared/photoload.h"

namespace
{

using Picture = std::vector<unsigned short>;

// Column ramp: red and green hold the column (low and high byte), blue tells the pictures
// apart.
Picture Ramp(int w, int h, unsigned short blue)
{
    Picture p(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* s = &p[(static_cast<size_t>(y) * w + x) * 3];
            s[0] = static_cast<unsigned short>((x & 0xFF) << 8);
            s[1] = static_cast<unsigned short>((x >> 8) << 8);
            s[2] = blue;
        }
    return p;
}

// The record over two pictures, centred at the start.
RZ_SRCOMPARE_DATA Record(const Picture& original, int ow, int oh, const Picture& processed, int pw, int ph)
{
    RZ_SRCOMPARE_DATA data = {};
    data.original = original.data();
    data.originalwidth = ow;
    data.originalheight = oh;
    data.processed = processed.data();
    data.processedwidth = pw;
    data.processedheight = ph;
    data.startx = 0.5f;
    data.starty = 0.5f;
    return data;
}

// Two ramps of one size and the record over them.
struct SPair
{
    Picture original, processed;
    RZ_SRCOMPARE_DATA data;

    SPair(int w, int h)
        : original(Ramp(w, h, 0x1000)), processed(Ramp(w, h, 0x8000)),
          data(Record(original, w, h, processed, w, h))
    {
    }
};

// A window prepared as Show prepares it, with its image area fixed at the size and laid out
// with the flags of the window's showing (the window itself is not shown).
void Prepare(CSRCompareWindow& window, const RZ_SRCOMPARE_DATA& data, const QSize& area = QSize(1000, 700))
{
    window.Init(data);
    window.m_pTopControls->Init();
    window.m_pImage->Init();
    window.m_pImage->setFixedSize(area);
    window.Update(0x3E);
}

void Mouse(QWidget* target, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(p), target->mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Runs Show with action called once the dialog runs; returns Show's result.
int RunShow(CSRCompareWindow& window, const RZ_SRCOMPARE_DATA& data, const std::function<void()>& action)
{
    QTimer::singleShot(0, &window, action);
    return window.Show(data);
}

// Mean of red, green and blue over columns from .. to - 1 of a display image.
double MeanLevel(const QImage& image, int from, int to)
{
    double sum = 0.0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x) {
            const QRgb c = image.pixel(x, y);
            sum += qRed(c) + qGreen(c) + qBlue(c);
            ++count;
        }
    return count ? sum / (3.0 * count) : 0.0;
}

class CFakeHost : public ISRCompareHost
{
public:
    const unsigned short* hdr = nullptr;
    const unsigned short* pp = nullptr;
    int hdrW = 0, hdrH = 0, ppW = 0, ppH = 0;
    const unsigned short* GetActualHDRBuffer(int* w, int* h) override
    {
        *w = hdrW;
        *h = hdrH;
        return hdr;
    }
    const unsigned short* GetActualPPBuffer(int* w, int* h) override
    {
        *w = ppW;
        *h = ppH;
        return pp;
    }
};

}  // namespace

class SRCompareWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- window ----

    void windowSizeFollowsTheScreen()
    {
        QCOMPARE(CSRCompareWindow::WindowSize(QSize(1920, 1200)), QSize(1632, 1020));
        QCOMPARE(CSRCompareWindow::WindowSize(QSize(1000, 1000)), QSize(850, 850));
        CSRCompareWindow window;
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window.size(), CSRCompareWindow::WindowSize(screen));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(window.windowModality(), Qt::WindowModal);
    }

    // Display-mode buttons 1, 0, 3, 2 with a 10-pixel gap before the third; the discard
    // button never shows; the zoom-mode buttons only work while the zoom is on.
    void controlsLayout()
    {
        CSRCompareWindow window;
        CSuRe_TopControls* top = window.m_pTopControls;
        QList<int> ids;
        int gapBefore = -1;
        for (int i = 0; i < top->m_pLayout->count(); ++i) {
            QLayoutItem* item = top->m_pLayout->itemAt(i);
            if (auto* button = qobject_cast<QPushButton*>(item->widget())) {
                const int id = top->m_pDisplayModeGroup->id(button);
                if (id >= 0)
                    ids << id;
            } else if (QSpacerItem* spacer = item->spacerItem()) {
                if (ids.size() == 2 && gapBefore < 0)
                    gapBefore = spacer->sizeHint().width();
            }
        }
        QCOMPARE(ids, (QList<int>{1, 0, 3, 2}));
        QCOMPARE(gapBefore, 10);
        QCOMPARE(top->m_pDisplayModeGroup->button(1)->size(), QSize(50, 34));
        QVERIFY(top->m_pDisplayModeGroup->button(0)->toolTip().startsWith(QStringLiteral("<H3><p>")));
        // Every button has its picture from the bundled theme.
        for (QPushButton* button : top->findChildren<QPushButton*>())
            QVERIFY(!button->icon().isNull());

        SPair pair(500, 400);
        Prepare(window, pair.data);
        QVERIFY(window.m_pPageControls->m_pDiscardButton->isHidden());
        QVERIFY(!window.m_pPageControls->m_pAcceptButton->isHidden());
        QVERIFY(top->m_pDisplayModeGroup->button(1)->isChecked());
        for (QAbstractButton* b : top->m_pZoomModeGroup->buttons())
            QVERIFY(!b->isEnabled());
        top->m_pZoomButton->click();
        for (QAbstractButton* b : top->m_pZoomModeGroup->buttons())
            QVERIFY(b->isEnabled());
        QVERIFY(top->m_pZoomModeGroup->button(0)->isChecked());
    }

    // Mode 1 to 0 keeps the placement (0x10), to 3 places again (0x12); the captions follow.
    void displayModeFlagsAndCaptions()
    {
        CSRCompareWindow window;
        SPair pair(500, 400);
        Prepare(window, pair.data);
        CSuRe_TopControls* top = window.m_pTopControls;
        QSignalSpy spy(top, &CSuRe_TopControls::SigUpdate);
        window.m_pInfoAera->OnSetInfo();
        QCOMPARE(window.m_pInfoAera->m_pLeftLabel->text(), CSuRe_InfoAera::GetOriginalText());
        QCOMPARE(window.m_pInfoAera->m_pRightLabel->text(), CSuRe_InfoAera::GetResultText());

        const QPoint before = window.m_pImage->m_Translation;
        QTest::mouseClick(top->m_pDisplayModeGroup->button(0), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0x10u);
        QCOMPARE(top->m_iDisplayMode, 0);
        QCOMPARE(window.m_pImage->m_Translation, before);
        QCOMPARE(window.m_pInfoAera->m_pLeftLabel->text(), CSuRe_InfoAera::GetResultText());
        QVERIFY(top->m_pDisplayModeGroup->button(0)->isChecked());
        QVERIFY(!top->m_pDisplayModeGroup->button(1)->isChecked());

        QTest::mouseClick(top->m_pDisplayModeGroup->button(3), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0x12u);
        QCOMPARE(top->GetDisplayModeType(), 1);
        // Side by side: the picture rectangle holds both pictures.
        QCOMPARE(window.m_pImage->m_PicRect.width(), 1000);
        QCOMPARE(window.m_pInfoAera->m_pLeftLabel->text(), CSuRe_InfoAera::GetOriginalText());

        // Captions of the record win over the defaults; unknown modes show the placeholder.
        const wchar_t* original = L"Vorher";
        const wchar_t* processed = L"Nachher \u00e9";
        window.m_Data.originaltext = original;
        window.m_Data.processedtext = processed;
        top->m_iDisplayMode = 2;
        window.m_pInfoAera->OnSetInfo();
        QCOMPARE(window.m_pInfoAera->m_pLeftLabel->text(), QStringLiteral("Nachher \u00e9"));
        QCOMPARE(window.m_pInfoAera->m_pRightLabel->text(), QStringLiteral("Vorher"));
        top->m_iDisplayMode = 7;
        window.m_pInfoAera->OnSetInfo();
        QCOMPARE(window.m_pInfoAera->m_pLeftLabel->text(), QStringLiteral("___EMPTY___"));

        // Radar and zoom switches and the zoom mode (no signal for the mode).
        // (The radar button is disabled: the picture fits.)
        QVERIFY(top->m_pRadarButton->isChecked());
        top->m_pRadarButton->setChecked(false);
        QVERIFY(!top->m_bRadar);
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0x10u);
        top->OnZoomEnabled(true);
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0xC0u);
        top->OnZoomEnabled(false);
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0x01u);
        top->OnZoomModeChanged(1);
        top->OnZoomModeChanged(5);
        QCOMPARE(top->m_iZoomMode, 1);
        QCOMPARE(spy.count(), 0);
    }

    // Every showing starts afresh: mode 1, radar on, zoom off, whatever the last one chose.
    // Accept gives 0, Escape and the close button 1, a close by the program 2.
    void showStartsAfreshAndReturnsTheResult()
    {
        CSRCompareWindow window;
        SPair pair(300, 200);
        const int accepted = RunShow(window, pair.data, [&window] {
            CSuRe_TopControls* top = window.m_pTopControls;
            QTest::mouseClick(top->m_pDisplayModeGroup->button(2), Qt::LeftButton);
            top->m_pZoomButton->click();
            top->OnRadarEnabled(false);
            window.m_pPageControls->m_pAcceptButton->click();
        });
        QCOMPARE(accepted, 0);
        // The dialog's end freed the pixels of the showing.
        QVERIFY(window.m_pImage->m_MainView.isNull());
        QCOMPARE(window.m_pImage->m_MainViewBuffer.GetCount(), size_t(0));

        int mode = -1;
        bool radar = false, zoom = true, zoomChecked = true;
        const int escaped = RunShow(window, pair.data, [&] {
            CSuRe_TopControls* top = window.m_pTopControls;
            mode = top->m_iDisplayMode;
            radar = top->m_bRadar;
            zoom = top->m_bZoom;
            zoomChecked = top->m_pZoomButton->isChecked();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        QCOMPARE(escaped, 1);
        QCOMPARE(mode, 1);
        QVERIFY(radar);
        QVERIFY(!zoom);
        QVERIFY(!zoomChecked);

        QCOMPARE(RunShow(window, pair.data, [&window] { window.close(); }), 1);
        QCOMPARE(RunShow(window, pair.data, [&window] { window.CloseControlled(); }), 2);
    }

    void titleFromTheRecord()
    {
        CSRCompareWindow window;
        SPair pair(40, 30);
        QString shown;
        RunShow(window, pair.data, [&] {
            shown = window.windowTitle();
            window.reject();
        });
        QCOMPARE(shown, QStringLiteral("Compare view"));
        pair.data.title = L"Vergleich \u00fc";
        RunShow(window, pair.data, [&] {
            shown = window.windowTitle();
            window.reject();
        });
        QCOMPARE(shown, QStringLiteral("Vergleich \u00fc"));
    }

    // "toggleZoom" behaves exactly like a click on the zoom button; no helper, no key.
    void toggleZoomShortcut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        QVERIFY(guitest::WriteFile(path, "[SRCompareWindow]\ntoggleZoom=Qt::Key_Space\n"));

        CSRCompareWindow window;
        window.CreateShortcuts(nullptr);
        QVERIFY(window.findChildren<QShortcut*>().isEmpty());
        CShortcutHelper empty(dir.filePath(QStringLiteral("missing.ini")));
        window.CreateShortcuts(&empty);
        QVERIFY(window.findChildren<QShortcut*>().isEmpty());

        CShortcutHelper helper(path);
        window.CreateShortcuts(&helper);
        const QList<QShortcut*> shortcuts = window.findChildren<QShortcut*>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts[0]->key(), QKeySequence(Qt::Key_Space));
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("SRCompareWindow"), QStringLiteral("toggleZoom")), 1);

        QSignalSpy spy(window.m_pTopControls, &CSuRe_TopControls::SigUpdate);
        emit shortcuts[0]->activated();
        QVERIFY(window.m_pTopControls->m_bZoom);
        QVERIFY(window.m_pTopControls->m_pZoomButton->isChecked());
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0xC0u);
        emit shortcuts[0]->activated();
        QVERIFY(!window.m_pTopControls->m_bZoom);
        QCOMPARE(spy.takeFirst().at(0).toUInt(), 0x01u);
    }

    // The producers' request: the translated title in storage of its own, the host's two
    // pictures, split 0 and the start point at the centre; nothing without a host.
    void requestFromTheHost()
    {
        CFakeHost host;
        const Picture a(12 * 3, 1), b(6 * 3, 2);
        host.hdr = a.data();
        host.hdrW = 4;
        host.hdrH = 3;
        host.pp = b.data();
        host.ppW = 2;
        host.ppH = 3;
        const CSRCompareRequest request(&host);
        const RZ_SRCOMPARE_DATA& d = request.Data();
        QCOMPARE(QString::fromWCharArray(d.title), QStringLiteral("Vergleichsansicht"));
        QVERIFY(!d.originaltext && !d.processedtext);
        QCOMPARE(d.original, a.data());
        QCOMPARE(d.originalwidth, 4);
        QCOMPARE(d.originalheight, 3);
        QCOMPARE(d.processed, b.data());
        QCOMPARE(d.processedwidth, 2);
        QCOMPARE(d.processedheight, 3);
        QCOMPARE(d.split, 0);
        QCOMPARE(d.startx, 0.5f);
        QCOMPARE(d.starty, 0.5f);
        QVERIFY(!d.bitmap);

        // Outside the post-processing view: no processed picture, whatever size is reported.
        host.pp = nullptr;
        const CSRCompareRequest outside(&host);
        QCOMPARE(outside.Data().processedwidth, 0);
        const CSRCompareRequest none(nullptr);
        QVERIFY(!none.Data().original && !none.Data().processed);
        QVERIFY(none.Data().title != nullptr);
    }

    // ---- image area ----

    // Area 1000 x 700: the main frame, the zoom size and the radar box; the radar sits over
    // the original picture's side.
    void areaGeometry()
    {
        CSRCompareWindow window;
        SPair pair(500, 400);
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        QCOMPARE(area->m_MainFrame, QRect(QPoint(6, 6), QPoint(993, 693)));
        QCOMPARE(area->m_ZoomSize.size(), QSize(198, 138));
        // Box 247 x 172 shrunk to the picture's 5:4.
        QCOMPARE(area->m_RadarImageRect, QRect(42, 700 - 42 - 172, 215, 172));
        QCOMPARE(area->m_RadarFrame, area->m_RadarImageRect.adjusted(-6, -6, 6, 6));
        window.m_pTopControls->OnDisplayModeChanged(0);
        QCOMPARE(area->m_RadarImageRect.topLeft(), QPoint(1000 - 42 - 215, 700 - 42 - 172));

        // A square picture fills the box's height.
        SPair square(300, 300);
        Prepare(window, square.data);
        QCOMPARE(area->m_RadarImageRect.size(), QSize(172, 172));
    }

    // 500 x 400 split: translation (244, 0) within -6 .. 494; side by side: anchor 247.
    void placementAroundTheStartPoint()
    {
        CSRCompareWindow window;
        SPair pair(500, 400);
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        QCOMPARE(area->m_PicRect.size(), QSize(500, 400));
        QCOMPARE(area->m_ViewRect.size(), QSize(988, 400));
        QPoint lowest, highest;
        area->PicTranslationLimit(&lowest, &highest);
        QCOMPARE(lowest, QPoint(-6, 0));
        QCOMPARE(highest, QPoint(494, 0));
        QCOMPARE(area->m_Translation, QPoint(244, 0));
        QCOMPARE(area->m_RelCenter, QPointF(0.5, 0.5));
        // The picture is narrower than the frame: centred rows, and it fits, so no radar.
        QCOMPARE(area->ImageDrawTranslation(), QPoint(6, 6 + (687 - 399) / 2));
        QVERIFY(!area->m_bRadarNeeded);
        QVERIFY(!window.m_pTopControls->m_pRadarButton->isEnabled());

        window.m_pTopControls->OnDisplayModeChanged(3);
        QCOMPARE(area->m_PicRect.size(), QSize(1000, 400));
        QCOMPARE(area->m_ViewRect.size(), QSize(988, 400));
        // Picture column 250 at view column 247, the centre of the left half.
        QCOMPARE(area->m_Translation, QPoint(247 - 250, 0));

        // A start point off centre, clamped into the limits, and the relative centre that
        // really lies at the anchor afterwards.
        pair.data.startx = 0.0f;
        Prepare(window, pair.data);
        QCOMPARE(area->m_Translation, QPoint(494, 0));
        QCOMPARE(area->m_RelCenter.x(), 0.0);
        area->SetPicCenterPos(QPointF(2.0, 0.5));
        QCOMPARE(area->m_Translation, QPoint(-5, 0));
        QCOMPARE(area->m_RelCenter.x(), static_cast<double>(499.0f / 500.0f));
    }

    // The main view shows the picture at one picture column per screen column (the view
    // range ends one column short, so a column may repeat): original left of the separator,
    // processed right of it in mode 1, processed left in mode 0; side by side both halves
    // start at the same picture column.
    void mainViewAtOneToOne()
    {
        CSRCompareWindow window;
        SPair pair(500, 400);
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        const QImage& view = area->m_MainView;
        QCOMPARE(view.size(), QSize(500, 400));
        QCOMPARE(area->m_VisiblePart.left(), 244);
        const int split = 493 - 244;
        QCOMPARE(window.m_Data.split, split);
        auto column = [&view](int x, int y) {
            const QRgb c = view.pixel(x, y);
            return qRed(c) | qGreen(c) << 8;
        };
        for (int mode : {1, 0}) {
            window.m_pTopControls->OnDisplayModeChanged(mode);
            for (int x = 0; x < 500; ++x) {
                QVERIFY2(column(x, 200) == x || column(x, 200) == x - 1, qPrintable(QString::number(x)));
                const bool original = (x < split) == (mode == 1);
                QCOMPARE(qBlue(view.pixel(x, 200)), original ? 0x10 : 0x80);
            }
        }
        window.m_pTopControls->OnDisplayModeChanged(3);
        const int half = window.m_Data.split;
        QCOMPARE(view.width(), 988);
        QCOMPARE(half, 493);
        for (int x : {0, 1, 100, half - 1}) {
            QVERIFY(qAbs(column(x, 0) - (3 + x)) <= 1);
            QCOMPARE(column(half + x, 0), column(x, 0));
            QCOMPARE(qBlue(view.pixel(x, 0)), 0x10);
            QCOMPARE(qBlue(view.pixel(half + x, 0)), 0x80);
        }
    }

    // A picture that fits (at least 20 x 20, at most half the frame wide) needs no radar; one
    // under 20 rows high counts as not fitting; a tall one needs it.
    void radarNeeded_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("needed");
        QTest::newRow("20 x 20") << QSize(20, 20) << false;
        QTest::newRow("494 x 688") << QSize(494, 688) << false;
        QTest::newRow("20 x 19") << QSize(20, 19) << true;
        // One column or row hidden at the extreme placement is still seen whole enough.
        QTest::newRow("495 wide") << QSize(495, 100) << false;
        QTest::newRow("689 high") << QSize(100, 689) << false;
        QTest::newRow("600 wide") << QSize(600, 100) << true;
        QTest::newRow("800 high") << QSize(100, 800) << true;
    }
    void radarNeeded()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, needed);
        CSRCompareWindow window;
        SPair pair(picture.width(), picture.height());
        Prepare(window, pair.data);
        QCOMPARE(window.m_pImage->m_bRadarNeeded, needed);
        QCOMPARE(window.m_pTopControls->m_pRadarButton->isEnabled(), needed);
        QCOMPARE(window.m_pImage->ShowRadar(), needed);
    }

    // Without a processed picture the area shows its background and checkerboard only.
    void noProcessedPicture()
    {
        CSRCompareWindow window;
        SPair pair(300, 200);
        pair.data.processed = nullptr;
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        QVERIFY(area->m_PicRect.isEmpty());
        QVERIFY(area->m_MainView.isNull());
        QVERIFY(area->m_Radar.isNull());
        QVERIFY(!area->m_MainChecker.isNull());
        pair.data.processed = pair.processed.data();
        pair.data.processedwidth = 0;
        pair.data.processedheight = 0;
        Prepare(window, pair.data);
        QVERIFY(area->m_PicRect.isEmpty());
        QVERIFY(area->m_Radar.isNull());
        QVERIFY(!area->grab().isNull());
    }

    // 10-pixel cells, the top-left dark, light where column + row is odd.
    void checkerboardCells()
    {
        Helper::CARGB32Buffer buffer;
        QImage image;
        QVERIFY(!CSuRe_Image::CreateCheckerboard(QRect(), 60, buffer, image));
        QVERIFY(CSuRe_Image::CreateCheckerboard(QRect(5, 5, 35, 25), 60, buffer, image));
        QCOMPARE(image.size(), QSize(35, 25));
        const QRgb dark = 0xFF000000u | static_cast<QRgb>(RZ_UI_GetCheckerBoardColor(50));
        const QRgb light = 0xFF000000u | static_cast<QRgb>(RZ_UI_GetCheckerBoardColor(60));
        QVERIFY(dark != light);
        QCOMPARE(image.pixel(0, 0), dark);
        QCOMPARE(image.pixel(9, 9), dark);
        QCOMPARE(image.pixel(10, 0), light);
        QCOMPARE(image.pixel(0, 10), light);
        QCOMPARE(image.pixel(10, 10), dark);
        QCOMPARE(image.pixel(34, 24), light);  // cell (3, 2)
        QCOMPARE(image.pixel(34, 14), dark);   // cell (3, 1)
    }

    // Zoom mode 1 in a 1000-pixel-wide area: the frame goes left of a mouse at x = 899 and
    // stays there until the mouse comes within 260 pixels of the left edge. Mode 0 centres it.
    void zoomFrameChangesSides()
    {
        CSRCompareWindow window;
        SPair pair(2000, 1000);
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        CSuRe_TopControls* top = window.m_pTopControls;
        top->m_bRadar = false;
        top->OnZoomEnabled(true);
        top->OnZoomModeChanged(1);
        const int zw = 198;
        auto moveTo = [&](int x) {
            Mouse(area, QEvent::MouseMove, QPoint(x, 300));
            QVERIFY(area->m_bZoomFrameVisible);
        };
        moveTo(500);
        QCOMPARE(area->m_iSx, 1);
        QCOMPARE(area->m_ZoomFrameRect.left(), 520);
        QCOMPARE(area->m_ZoomFrameRect.width(), zw + 12);
        moveTo(899);
        QCOMPARE(area->m_iSx, -1);
        QCOMPARE(area->m_ZoomFrameRect.right(), 899 - 20 - 1);
        moveTo(260);
        QCOMPARE(area->m_iSx, -1);
        moveTo(259);
        QCOMPARE(area->m_iSx, 1);

        top->OnZoomModeChanged(0);
        moveTo(500);
        QCOMPARE(area->m_ZoomFrameRect.topLeft(), QPoint(500 - 105, 300 - 75));
        // Three screen pixels per picture pixel; the zoom image shows the picture under the
        // mouse at the frame's centre column.
        QCOMPARE(area->m_ZoomImageRect.size(), QSize(3 * 66, 3 * 46));
        QCOMPARE(area->m_ZoomView.size(), area->m_ZoomImageRect.size());
        const QPoint v = area->m_VisiblePart.topLeft() + area->ImageDrawTranslation();
        const int column = 500 - v.x() + qRound(2000 * area->m_MainViewRange.x);
        const QRgb centre = area->m_ZoomView.pixel(area->m_ZoomImageRect.width() / 2, 0);
        QVERIFY(qAbs((qRed(centre) | qGreen(centre) << 8) - column) <= 1);

        // Leaving the area hides the frame.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(area, &leave);
        QVERIFY(!area->m_bZoomFrameVisible);
    }

    // Presses: on the radar's border nothing, in the radar image a radar drag that moves the
    // picture, on the picture a drag it follows; a double click re-centres except on the radar.
    void mouseOnRadarAndPicture()
    {
        CSRCompareWindow window;
        SPair pair(2000, 1000);
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        QVERIFY(area->ShowRadar());
        const QRect radar = area->m_RadarImageRect;
        const QPoint start = area->m_Translation;

        const QPoint border(area->m_RadarFrame.left() + 3, radar.center().y());
        Mouse(area, QEvent::MouseButtonPress, border);
        QCOMPARE(area->m_iDragState, 0);
        QCOMPARE(area->m_Translation, start);
        Mouse(area, QEvent::MouseButtonRelease, border, Qt::NoButton);
        Mouse(area, QEvent::MouseButtonDblClick, border);
        QCOMPARE(area->m_Translation, start);

        const QPoint inRadar(radar.left() + radar.width() / 4, radar.center().y());
        Mouse(area, QEvent::MouseButtonPress, inRadar);
        QCOMPARE(area->m_iDragState, 2);
        QVERIFY(area->m_RelCenter.x() < 0.3);
        const QPoint afterRadar = area->m_Translation;
        QVERIFY(afterRadar.x() > start.x());
        Mouse(area, QEvent::MouseButtonRelease, inRadar, Qt::NoButton);
        QCOMPARE(area->m_iDragState, 0);

        const QPoint onPicture(500, 200);
        Mouse(area, QEvent::MouseButtonPress, onPicture);
        QCOMPARE(area->m_iDragState, 1);
        Mouse(area, QEvent::MouseMove, onPicture + QPoint(-10, 7), Qt::LeftButton);
        QCOMPARE(area->m_Translation, afterRadar + QPoint(-10, 7));
        Mouse(area, QEvent::MouseButtonRelease, onPicture + QPoint(-10, 7), Qt::NoButton);
        QCOMPARE(area->m_iDragState, 0);

        Mouse(area, QEvent::MouseButtonDblClick, onPicture);
        QCOMPARE(area->m_Translation, start);
        QCOMPARE(area->m_RelCenter, QPointF(0.5, 0.5));
    }

    // Exit frees all five images and their buffers.
    void exitFreesEverything()
    {
        CSRCompareWindow window;
        SPair pair(2000, 1000);
        Prepare(window, pair.data);
        CSuRe_Image* area = window.m_pImage;
        window.m_pTopControls->OnZoomEnabled(true);
        Mouse(area, QEvent::MouseMove, QPoint(500, 300));
        Helper::CARGB32Buffer* buffers[] = {&area->m_MainCheckerBuffer, &area->m_MainViewBuffer,
                                            &area->m_RadarBuffer, &area->m_ZoomViewBuffer,
                                            &area->m_ZoomCheckerBuffer};
        const QImage* images[] = {&area->m_MainChecker, &area->m_MainView, &area->m_Radar, &area->m_ZoomView,
                                  &area->m_ZoomChecker};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(buffers[i]->GetCount() > 0);
            QVERIFY(!images[i]->isNull());
        }
        area->Exit();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(buffers[i]->GetCount(), size_t(0));
            QVERIFY(images[i]->isNull());
        }
    }

    // The window with real photos: the original and a version two stops brighter, mode 1,
    // the radar in the bottom-left corner and the zoom frame at a mouse position. Saved
    // into NEVKO_SCREENSHOT_DIR, else "screenshots" below the working folder.
    void screenshotWithPhotos()
    {
        const QString folder = QString::fromLatin1(NEVKO_TESTDATA_DIR) + QStringLiteral("/exposure-room/");
        Picture original, processed;
        int ow = 0, oh = 0, pw = 0, ph = 0;
        if (!photoload::LoadJpegRGB16((folder + QStringLiteral("stack_room_exp_3.jpg")).toStdString(), &original,
                                      &ow, &oh) ||
            !photoload::LoadJpegRGB16((folder + QStringLiteral("stack_room_exp_2.jpg")).toStdString(), &processed,
                                      &pw, &ph))
            QSKIP("The exposure-room photos are missing: no screenshot taken");
        const RZ_SRCOMPARE_DATA data = Record(original, ow, oh, processed, pw, ph);

        QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            out = QDir::current().filePath(QStringLiteral("screenshots"));
        QVERIFY(QDir().mkpath(out));

        // With NEVKO_SCREENSHOT_QM set the captions show in that language ("_de" or "_en"
        // behind the picture names).
        const guitest::ScreenshotTranslator translator;
        const QString suffix = translator.Suffix();
        CSRCompareWindow window;
        double left = 0.0, right = 0.0;  // mean levels of the original and the processed part
        bool radarLeft = false, saved = false, zoomShown = false;
        RunShow(window, data, [&] {
            CSuRe_Image* area = window.m_pImage;
            // The same scene part in mode 1 (original left, processed right) and in mode 0.
            QImage mode1 = area->m_MainView.copy();
            const int split = window.m_Data.split;
            window.m_pTopControls->OnDisplayModeChanged(0);
            const QImage mode0 = area->m_MainView.copy();
            left = MeanLevel(mode0, split, mode0.width());
            right = MeanLevel(mode1, split, mode1.width());
            QTest::mouseClick(window.m_pTopControls->m_pDisplayModeGroup->button(1), Qt::LeftButton);
            radarLeft = area->ShowRadar() && area->m_RadarImageRect.left() < area->width() / 4 &&
                        area->m_RadarImageRect.top() > area->height() / 2;
            QCoreApplication::processEvents();
            saved = window.grab().save(QDir(out).filePath(QStringLiteral("srcompare_mode1%1.png").arg(suffix)));
            window.m_pTopControls->m_pZoomButton->click();
            const QRect drawn = area->m_VisiblePart.translated(area->ImageDrawTranslation());
            Mouse(area, QEvent::MouseMove, drawn.center() + QPoint(drawn.width() / 6, drawn.height() / 8));
            zoomShown = area->m_bZoomFrameVisible;
            QCoreApplication::processEvents();
            saved = saved && window.grab().save(QDir(out).filePath(QStringLiteral("srcompare_zoom%1.png").arg(suffix)));
            window.m_pPageControls->m_pAcceptButton->click();
        });
        QVERIFY(saved);
        // Right of the separator the processed picture, two stops brighter than the original.
        QVERIFY2(right > left + 20.0, qPrintable(QStringLiteral("original %1 processed %2").arg(left).arg(right)));
        QVERIFY(radarLeft);
        QVERIFY(zoomShown);
    }
};

NEVKO_REGISTER_QTEST(SRCompareWindowTest)
#include "srcomparewindow_test.moc"
