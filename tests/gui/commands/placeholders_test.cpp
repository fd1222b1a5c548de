// The stand-in docks, tool windows and painters the main window creates: each builds under
// a parent with its title, sets and clears its global, and reports its closing where the
// main window listens for it; the info dock shows the HTML it is given; the central view
// fills the image tool bar and draws its frame; the input grab offers, consumes and passes
// events.
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <functional>

#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/globalstate.h"
#include "gui/painters/geometrypainter.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/stencilpainter.h"
#include "gui/painters/textureselector.h"
#include "gui/raw/rawmodule.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/windows/cropwindow.h"
#include "gui/windows/hdraboutwindow.h"
#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/windows/hdrbenchmarkwindow.h"
#include "gui/windows/hdrgradientwindow.h"
#include "gui/windows/hdrpresetcombinewindow.h"
#include "gui/windows/hdrrawformatwindow.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "gui/windows/hdrtmstylewindow.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "gui/windows/sequenceplayer.h"
#include "gui/windows/srcomparewindow.h"
#include "test_registry.h"

namespace {

// One row of the table that drives constructTitleGlobalClose; each null field skips one check, so
// a row with title, global and closeSignal all null only checks that the object is built under its
// parent.
struct SPlaceholder {
    const char* name;
    // Builds the object as a child of the given main window; the test deletes it itself before the
    // parent goes away.
    std::function<QWidget*(QMainWindow*)> make;
    const char* title;                    // null: the class sets none
    std::function<QObject*()> global;     // null: the class sets no global
    const char* closeSignal;              // null: nobody listens for its closing
};

// Creates a tool bar owned by parent with the given object name; HDRImagePreview is built with two
// such bars, "toolBarImage" and "toolBarPaint".
QToolBar* Bar(QMainWindow* parent, const char* name)
{
    QToolBar* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    return bar;
}

// The table is a function-local static, so it is built once on first use and the reference stays
// valid for the rest of the run; its row order gives the indices used by the data function.
const QList<SPlaceholder>& Placeholders()
{
    // Only lambdas are stored here: no widget is created until the test calls make, and each
    // global is read only when the test calls it. Row names become data tags, so the two
    // CCropWindow rows carry their mode to tell them apart.
    static const QList<SPlaceholder> rows = {
        {"HDROperatorDockWidget", [](QMainWindow* p) { return new HDROperatorDockWidget("Fusion", p); },
         "Fusion", [] { return g_pHDROperatorDockWidget; }, nullptr},
        {"HDRExifDockwidget", [](QMainWindow* p) { return new HDRExifDockwidget("Exif", p); },
         "Exif", nullptr, SIGNAL(closeClicked())},
        {"HDRHistogramDockWidget", [](QMainWindow* p) { return new HDRHistogramDockWidget("Histo", p); },
         "Histo", nullptr, SIGNAL(closeClicked())},
        {"HDRPostProcessingDockWidget",
         [](QMainWindow* p) { return new HDRPostProcessingDockWidget("Experte", p); }, "Experte",
         [] { return g_pHDRPostProcessingDockWidget; }, nullptr},
        {"HDRPresetsDockWidget", [](QMainWindow* p) { return new HDRPresetsDockWidget("Presets", p); },
         "Presets", [] { return g_pHDRPresetsDockWidget; }, nullptr},
        {"HDRInfoDockWidget", [](QMainWindow* p) { return new HDRInfoDockWidget("Info", p); }, "Info",
         nullptr, SIGNAL(closeClicked())},
        {"HDRTimelineDockWidget", [](QMainWindow* p) { return new HDRTimelineDockWidget("Timeline", p); },
         "Timeline", nullptr, SIGNAL(SigClosed())},
        {"CCompareDockWidget", [](QMainWindow* p) { return new CCompareDockWidget(p); }, "Compare Window",
         nullptr, SIGNAL(SigClosed())},
        {"HDRWelcomeWindow", [](QMainWindow* p) { return new HDRWelcomeWindow("<p>Hallo</p>", "/nonexistent-nevko-folder/", p); },
         "Willkommen", nullptr, nullptr},
        {"HDRAboutWindow", [](QMainWindow* p) { return new HDRAboutWindow(p); }, "Über Nevko Arvello", nullptr,
         nullptr},
        {"HDRShortcutWindow", [](QMainWindow* p) { return new HDRShortcutWindow(p); }, "Shortcut Window Title",
         nullptr, nullptr},
        {"HDRRawformatWindow", [](QMainWindow* p) { return new HDRRawformatWindow(p); },
         "Rawformat Window Title", nullptr, nullptr},
        {"HDRTMStyleWindow", [](QMainWindow* p) { return new HDRTMStyleWindow(p); }, "Select a TMStyle Preset",
         nullptr, nullptr},
        {"HDRGradientWindow", [](QMainWindow* p) { return new HDRGradientWindow(p); },
         "Select a Gradient Preset", nullptr, nullptr},
        {"HDRPanoramaView", [](QMainWindow* p) { return new HDRPanoramaView(p); }, "Panorama Viewer", nullptr,
         nullptr},
        {"HDRHistoryView", [](QMainWindow* p) { return new HDRHistoryView(p); }, "History Viewer", nullptr,
         nullptr},
        {"HDRAlgorithmBrowser", [](QMainWindow* p) { return new HDRAlgorithmBrowser(p); }, "Varianten-Browser",
         nullptr, nullptr},
        {"CGeometryPainter", [](QMainWindow* p) { return new CGeometryPainter(p); }, nullptr,
         [] { return g_pGeometryPainter; }, nullptr},
        {"CStencilPainter", [](QMainWindow* p) { return new CStencilPainter(p); }, "Stencil Painter", nullptr,
         nullptr},
        {"CSequencePlayer", [](QMainWindow* p) { return new CSequencePlayer(p); }, "Sequence Player", nullptr,
         nullptr},
        {"CRawModule", [](QMainWindow* p) { return new CRawModule(p); }, "Raw Adjust Window",
         [] { return g_pRawModule; }, nullptr},
        {"CSelectivePainter", [](QMainWindow* p) { return new CSelectivePainter(p); }, nullptr, nullptr, nullptr},
        {"CSRCompareWindow", [](QMainWindow* p) { return new CSRCompareWindow(p); }, nullptr, nullptr, nullptr},
        {"CTextureSelector", [](QMainWindow* p) { return new CTextureSelector(p); }, "Texture Selector", nullptr,
         nullptr},
        {"HDRBenchmarkWindow", [](QMainWindow* p) { return new HDRBenchmarkWindow(p); },
         "Benchmark Window Title", nullptr, nullptr},
        {"CCropWindow result", [](QMainWindow* p) { return new CCropWindow(p, CCropWindow::eMODE_RESULT); },
         "Crop Window Title", nullptr, nullptr},
        {"CCropWindow series", [](QMainWindow* p) { return new CCropWindow(p, CCropWindow::eMODE_SERIES); },
         "Crop Window Exposure Series Title", nullptr, nullptr},
        {"HDRBatchWindow", [](QMainWindow* p) { return new HDRBatchWindow(p, nullptr, nullptr); },
         "Stapelverarbeitung", nullptr, nullptr},
        {"HDRPresetCombineWindow", [](QMainWindow* p) { return new HDRPresetCombineWindow(p, nullptr); },
         "Voreinstellungen kombinieren", nullptr, nullptr},
        {"HDRImagePreview",
         [](QMainWindow* p) { return new HDRImagePreview(p, Bar(p, "toolBarImage"), Bar(p, "toolBarPaint")); },
         nullptr, [] { return g_pHDRImagePreview; }, nullptr},
    };
    return rows;
}

// A receiver of the input grab that consumes events until told to let them pass.
struct SReceiver : IGlobalStateReceiver {
    // Number of eventActivate calls the grab has made.
    int activated = 0;
    int deactivated = 0;
    // Number of events offered to eventFilter, counted whether they are consumed or passed.
    int offered = 0;
    // Value eventFilter returns: false keeps the grab and swallows the event, true ends the grab
    // and lets the event reach its target, as the input grab test expects.
    bool pass = false;
    void eventActivate() override { ++activated; }
    void eventDeactivate() override { ++deactivated; }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++offered;
        return pass;
    }
};

// A widget that counts the key presses it receives.
class CKeyCounter : public QWidget
{
public:
    // Counts key presses that actually reach this widget, so a swallowed event leaves it
    // unchanged.
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

// sendEvent delivers synchronously, so any application-wide filter has seen the press before this
// returns and counters can be checked on the next line.
void SendKey(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

}  // namespace

class PlaceholdersTest : public QObject
{
    Q_OBJECT

private slots:
    // One data row per table entry, tagged with its name and carrying only the index, because the
    // row holds std::function members.
    void constructTitleGlobalClose_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < Placeholders().size(); ++i)
            QTest::newRow(Placeholders()[i].name) << i;
    }

    // Builds the object under a fresh main window, checks its parent and title, checks that its
    // global points at it, checks that closing emits the listened-for signal exactly once, and
    // after deletion checks that the global is null again.
    void constructTitleGlobalClose()
    {
        QFETCH(int, row);
        const SPlaceholder& p = Placeholders()[row];
        // The parent lives on the stack: if a check fails and returns early, the object is still
        // its child and is deleted with it.
        QMainWindow parent;
        QWidget* object = p.make(&parent);
        QCOMPARE(object->parent(), &parent);
        if (p.title)
            QCOMPARE(object->windowTitle(), QString::fromUtf8(p.title));
        if (p.global)
            QCOMPARE(p.global(), object);
        if (p.closeSignal) {
            // The spy connects through the SIGNAL() string from the table, so a wrong signature
            // makes the spy invalid and the count check fails.
            QSignalSpy closed(object, p.closeSignal);
            object->close();
            QCOMPARE(closed.count(), 1);
        }
        // Deleted explicitly while the parent still lives, so the clearing of the global can be
        // checked before the parent's own destruction.
        delete object;
        if (p.global)
            QCOMPARE(p.global(), nullptr);
    }

    void infoDockShowsGivenHtml()
    {
        QMainWindow parent;
        HDRInfoDockWidget dock(QString(), &parent);
        // Text() must return the given HTML unchanged, while the browser renders it: the heading
        // and the paragraph become two lines with the tags removed.
        dock.UpdateText(QStringLiteral("<h3>Start</h3><p>Willkommen bei <b>Nevko</b></p>"));
        QCOMPARE(dock.Text(), QStringLiteral("<h3>Start</h3><p>Willkommen bei <b>Nevko</b></p>"));
        QCOMPARE(dock.TextBrowser()->toPlainText(), QStringLiteral("Start\nWillkommen bei Nevko"));
        QVERIFY(dock.isAncestorOf(dock.TextBrowser()));
    }

    // The start screen's text fills its dock less a 5-pixel frame, without scroll bars;
    // a fixed-size dock docked at the top takes the height 193.
    void infoDockSizing()
    {
        QMainWindow window;
        window.resize(800, 600);
        HDRInfoDockWidget start(QString(), &window);
        // Title-screen mode with fixed size switched off, so the later resize takes effect.
        start.SetIsTitleScreen(true);
        start.EnableFixedSize(false);
        start.UpdateText(QStringLiteral("<p>Willkommen</p>"));
        window.addDockWidget(Qt::TopDockWidgetArea, &start);
        window.show();
        // Resized after show, then events are processed so the layout has placed the browser
        // before it is measured.
        start.resize(600, 400);
        QApplication::processEvents();
        // A 5-pixel frame on each side: if the dock ends up 600 by 400, the browser is 590 wide
        // and 400 - 10 + 2 = 392 tall.
        QCOMPARE(start.TextBrowser()->width(), start.width() - 10);
        QCOMPARE(start.TextBrowser()->height(), start.height() - 10 + 2);
        QCOMPARE(start.TextBrowser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // A second dock, not in title-screen mode, for the fixed-size check.
        HDRInfoDockWidget info(QString(), &window);
        window.addDockWidget(Qt::BottomDockWidgetArea, &info);
        info.show();
        // Fixed size pins both the minimum and the maximum height to 193; switching it off
        // restores 1 and QWIDGETSIZE_MAX, Qt's largest widget size.
        info.EnableFixedSize(true);
        QCOMPARE(info.minimumHeight(), 193);
        QCOMPARE(info.maximumHeight(), 193);
        info.EnableFixedSize(false);
        QCOMPARE(info.minimumHeight(), 1);
        QCOMPARE(info.maximumHeight(), QWIDGETSIZE_MAX);
    }

    void imageViewButtonsAndFrame()
    {
        QMainWindow parent;
        QToolBar* imageBar = Bar(&parent, "toolBarImage");
        HDRImagePreview view(&parent, imageBar, Bar(&parent, "toolBarPaint"));
        // The constructor publishes its preview label in the global g_pPreviewImage.
        QCOMPARE(g_pPreviewImage, view.m_pPreviewLabel);
        // Each of the four buttons must sit somewhere inside the image tool bar handed to the
        // constructor, not only in the view.
        for (QPushButton* button : {view.m_pPreviewModeButton, view.m_pActualSizeButton,
                                    view.m_pFitToScreenButton, view.m_pAdditionalButton})
            QVERIFY(imageBar->isAncestorOf(button));
        // The additional button is a toggle that starts unchecked.
        QVERIFY(view.m_pAdditionalButton->isCheckable());
        QVERIFY(!view.m_pAdditionalButton->isChecked());
        QVERIFY(view.m_pAdditionalButton->toolTip().contains(QStringLiteral("Zusatzfunktionen ein-/ausblenden")));

        // 1:1 leaves fit-to-screen, as leaving full screen relies on.
        view.m_pFitToScreenButton->setChecked(true);
        // click() emits the button's signals synchronously, so the unchecking can be checked at
        // once.
        view.m_pActualSizeButton->click();
        QVERIFY(!view.m_pFitToScreenButton->isChecked());

        // true sets the ambient flag and gives the scroll area a style sheet with the gray rgb(46,
        // 46, 46).
        view.updateFrameColor(true);
        QVERIFY(view.m_bAmbientFrame);
        QVERIFY(view.m_pScrollArea->styleSheet().contains(QStringLiteral("background-color: rgb(46, 46, 46)")));
        view.updateFrameColor(false);
        QVERIFY(!view.m_bAmbientFrame);
        // After false, the style sheet keeps no unreplaced STYLE_ code and no ambient gray.
        QVERIFY(!view.m_pScrollArea->styleSheet().contains(QStringLiteral("STYLE_")));
        QVERIFY(!view.m_pScrollArea->styleSheet().contains(QStringLiteral("rgb(46")));
    }

    void inputGrabConsumesPassesAndEnds()
    {
        CKeyCounter target;
        SReceiver receiver;
        // Activating installs the grab and calls eventActivate exactly once.
        CGlobalState::Activate(&receiver);
        QCOMPARE(receiver.activated, 1);

        SendKey(&target);  // consumed: the grab stays
        QCOMPARE(receiver.offered, 1);
        QCOMPARE(target.presses, 0);

        // A mouse move with the same local and global position and no buttons.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &move);  // moves are not offered
        QCOMPARE(receiver.offered, 1);

        // From now on eventFilter returns true, so the next offered key ends the grab.
        receiver.pass = true;
        SendKey(&target);  // ends the grab; the event still reaches its target
        QCOMPARE(receiver.deactivated, 1);
        QCOMPARE(target.presses, 1);
        SendKey(&target);  // no longer filtered
        // Only the key from the first SendKey and the one that ended the grab were offered: 2 in
        // all.
        QCOMPARE(receiver.offered, 2);
        // Ending the grab does not delete the global state instance.
        QVERIFY(CGlobalState::Instance() != nullptr);

        receiver.pass = false;
        // Grabbing again with pass false, so a key would be swallowed if the filter were still
        // installed.
        CGlobalState::Activate(&receiver);
        CGlobalState::DeleteInstance();  // removes the filter without telling the receiver
        QCOMPARE(CGlobalState::Instance(), nullptr);
        QCOMPARE(receiver.deactivated, 1);
        SendKey(&target);
        // Presses run 0 after the swallowed key, 1 after the key that ended the grab, 2 after the
        // unfiltered one, and 3 now, which shows that deleting the instance removed the filter.
        QCOMPARE(target.presses, 3);
        CGlobalState::DeleteInstance();  // nothing without an instance
    }
};

NEVKO_REGISTER_QTEST(PlaceholdersTest)
#include "placeholders_test.moc"
