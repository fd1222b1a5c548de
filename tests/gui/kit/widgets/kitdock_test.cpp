// Dock base (width, scrolling content, highlighted title and help text), the exposure
// labels and the program's cursors.
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QEnterEvent>
#include <QtTest>

#include "gui/kit/hdrcursor.h"
#include "gui/kit/hdrdockwidget.h"
#include "gui/kit/hdrexposurelabel.h"
#include "test_registry.h"

namespace {

// Collects every HTML string passed to the info-text receiver, in arrival order; it lives for the
// whole process, so highlightHandsHelpText clears it before use.
QStringList s_ReceivedInfoTexts;
// A plain function with the receiver's signature, so it can be handed to
// HDRDockWidget::SetInfoTextReceiver without capturing any state.
void ReceiveInfoText(const QString& html)
{
    s_ReceivedInfoTexts.append(html);
}

// Minimal concrete dock that supplies a fixed help text and counts how often the base class asks
// for it, so the tests can see exactly when SetHighlighted pulls the text.
class SampleDock : public HDRDockWidget
{
public:
    explicit SampleDock(const QString& title) : HDRDockWidget(title) {}
    // dockConstruction expects 0 here after construction; highlightHandsHelpText expects 1 after
    // one highlight with a receiver set followed by an un-highlight.
    int infoRequests = 0;
    // The help text differs from every title the tests use, so a match on the receiving side
    // proves the text came from this hook and not from the title.
    void GetInfoText(QString& text) override
    {
        ++infoRequests;
        text = QStringLiteral("<p>Belichtungen: Hilfe</p>");
    }
};

}  // namespace

class KitDockTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a receiver installed by one test never gets text from the
    // docks of a later one.
    void cleanup() { HDRDockWidget::SetInfoTextReceiver(nullptr); }

    // Must run before cursorsAfterInit: the cursors are process-wide.
    void cursorsBeforeInit()
    {
        // Before HDRCursor::Init each of these is a default-constructed QCursor, whose shape is
        // Qt::ArrowCursor.
        const QCursor* all[] = {&HDRCursor::Arrow,      &HDRCursor::Pipette,     &HDRCursor::ClosedHand,
                                &HDRCursor::OpenHand,   &HDRCursor::Cross,       &HDRCursor::Paint,
                                &HDRCursor::PaintStamp, &HDRCursor::Smooth,      &HDRCursor::SmoothStamp,
                                &HDRCursor::DeGhost,    &HDRCursor::Clear,       &HDRCursor::ClearStamp,
                                &HDRCursor::DragDirection, &HDRCursor::Fill};
        for (const QCursor* cursor : all)
            QCOMPARE(cursor->shape(), Qt::ArrowCursor);
    }

    void cursorsAfterInit()
    {
        // Init replaces the process-wide cursors for the rest of the run, so no later test can see
        // them uninitialised.
        HDRCursor::Init();
        // Pairs each cursor with its hot spot, the pixel inside the 32 x 32 picture that marks the
        // pointer position; every entry lies within 0..31 on both axes.
        struct Expected
        {
            const QCursor* cursor;
            QPoint hotSpot;
        } const table[] = {
            {&HDRCursor::Arrow, {1, 0}},        {&HDRCursor::Pipette, {0, 29}},
            {&HDRCursor::ClosedHand, {9, 9}},   {&HDRCursor::OpenHand, {9, 9}},
            {&HDRCursor::Cross, {16, 15}},      {&HDRCursor::Paint, {2, 2}},
            {&HDRCursor::PaintStamp, {2, 2}},   {&HDRCursor::Smooth, {6, 3}},
            {&HDRCursor::SmoothStamp, {6, 3}},  {&HDRCursor::DeGhost, {3, 3}},
            {&HDRCursor::Clear, {6, 5}},        {&HDRCursor::ClearStamp, {6, 5}},
            {&HDRCursor::DragDirection, {12, 12}}, {&HDRCursor::Fill, {10, 21}},
        };
        for (const Expected& e : table)
        {
            QCOMPARE(e.cursor->shape(), Qt::BitmapCursor);
            QCOMPARE(e.cursor->hotSpot(), e.hotSpot);
            QCOMPARE(e.cursor->pixmap().size(), QSize(32, 32));
        }
        // Distinct pictures (a copy-paste slip in the table would give two equal ones).
        QVERIFY(HDRCursor::Paint.pixmap().toImage() != HDRCursor::PaintStamp.pixmap().toImage());
        // Like Paint and PaintStamp above, the two hands share a hot spot, (9, 9), so only their
        // pixmaps can tell them apart.
        QVERIFY(HDRCursor::OpenHand.pixmap().toImage() != HDRCursor::ClosedHand.pixmap().toImage());
    }

    void dockConstruction()
    {
        SampleDock dock(QStringLiteral("Belichtungen"));
        // The width is fixed because minimum equals maximum; the content widget is fixed 10 pixels
        // narrower, 312 - 302.
        QCOMPARE(dock.minimumWidth(), 312);
        QCOMPARE(dock.maximumWidth(), 312);
        QCOMPARE(dock.ContentWidget()->minimumWidth(), 302);
        QCOMPARE(dock.ContentWidget()->maximumWidth(), 302);
        // The ownership chain runs dock -> scroll area -> content widget -> content layout, and a
        // derived dock adds its widgets to ContentLayout.
        QCOMPARE(dock.widget(), static_cast<QWidget*>(dock.ScrollArea()));
        QCOMPARE(dock.ScrollArea()->widget(), dock.ContentWidget());
        QCOMPARE(dock.ContentWidget()->layout(), static_cast<QLayout*>(dock.ContentLayout()));
        // With the content width fixed and horizontal scrolling switched off, only vertical
        // scrolling remains.
        QCOMPARE(dock.ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(dock.ScrollArea()->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(dock.ScrollArea()->horizontalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        // Docks may sit only on the left or right and cannot be closed, since DockWidgetClosable
        // is not among the features.
        QCOMPARE(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        QCOMPARE(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Belichtungen"));
        // The spare layout exists from construction but has no parent; it gets one only once a
        // derived dock installs it on a widget, as spareLayoutInstalled does.
        QCOMPARE(dock.SpareLayout()->spacing(), 6);
        QVERIFY(dock.SpareLayout()->parent() == nullptr);
        // Construction alone never asks for the help text.
        QCOMPARE(dock.infoRequests, 0);
    }

    // A derived dock may take the spare layout; the dock then must not release it twice.
    void spareLayoutInstalled()
    {
        // Allocated on the heap so the test can delete it and then inspect the outcome through a
        // QPointer.
        auto* dock = new SampleDock(QStringLiteral("Presets"));
        QWidget* own = new QWidget();
        // setLayout reparents the spare layout to 'own', which becomes part of the dock's widget
        // tree through the content layout, so Qt's parent chain deletes it along with the dock.
        own->setLayout(dock->SpareLayout());
        dock->ContentLayout()->addWidget(own);
        // A QPointer nulls itself when the layout is destroyed, so the check below never touches
        // freed memory.
        QPointer<QVBoxLayout> spare = dock->SpareLayout();
        delete dock;
        // Null means the layout was destroyed together with the dock.
        QVERIFY(spare.isNull());
    }

    void highlightHandsHelpText()
    {
        s_ReceivedInfoTexts.clear();
        // The receiver is static and applies to every dock, including one constructed after it was
        // set.
        HDRDockWidget::SetInfoTextReceiver(&ReceiveInfoText);
        SampleDock dock(QStringLiteral("Fusion"));
        // Highlighting wraps the title in ">> ... <<" and passes the text returned by GetInfoText
        // to the receiver.
        dock.SetHighlighted(true);
        QCOMPARE(dock.windowTitle(), QStringLiteral(">> Fusion <<"));
        QCOMPARE(s_ReceivedInfoTexts, QStringList{QStringLiteral("<p>Belichtungen: Hilfe</p>")});
        dock.SetHighlighted(false);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Fusion"));
        QCOMPARE(s_ReceivedInfoTexts.size(), 1);  // un-highlighting leaves the info dock alone
        // Exactly one request was made, by the single highlight that ran while a receiver was set.
        QCOMPARE(dock.infoRequests, 1);

        HDRDockWidget::SetInfoTextReceiver(nullptr);
        dock.SetHighlighted(true);  // no info dock yet: the title still changes
        QCOMPARE(dock.windowTitle(), QStringLiteral(">> Fusion <<"));
    }

    void exposureLabelClicks()
    {
        // A default exposure label has a fixed 94 x 60 size, a box frame and centred text.
        HDRExposureLabel label;
        QCOMPARE(label.size(), QSize(94, 60));
        QCOMPARE(label.frameShape(), QFrame::Box);
        QCOMPARE(label.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        // Shown so that the synthetic mouse clicks reach the widget.
        label.show();

        // The first click checks the label and applies a 4 px outset border; the sheet must have
        // its STYLE_ codes replaced, so no "STYLE_" text may remain.
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.IsChecked());
        QVERIFY(label.styleSheet().contains(QStringLiteral("border-style: outset; border-width: 4px;")));
        QVERIFY(!label.styleSheet().contains(QStringLiteral("STYLE_")));
        // A second click unchecks it and switches to a 1 px solid border; each click emits
        // clicked, two in total.
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(!label.IsChecked());
        QVERIFY(label.styleSheet().contains(QStringLiteral("border-style: solid; border-width: 1px;")));
        QCOMPARE(clicked.count(), 2);

        // After SetBorderWidth(3) the checked style draws 5 px, so the checked width follows the
        // set width rather than staying at 4 px.
        label.SetBorderWidth(3);
        label.SetChecked(true);
        QVERIFY(label.styleSheet().contains(QStringLiteral("border-width: 5px;")));
    }

    void exposureLabelStayChecked()
    {
        HDRExposureLabel label;
        // In stay-checked mode a click on an already checked label leaves it checked.
        label.SetStayChecked(true);
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.IsChecked());
        // Wiping the sheet shows that the second click re-applies the checked style instead of
        // skipping the unchanged state.
        label.setStyleSheet(QString());
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.IsChecked());
        QVERIFY(label.styleSheet().contains(QStringLiteral("outset")));  // re-applied
        // clicked still fires on every click, even when the state does not change.
        QCOMPARE(clicked.count(), 2);
    }

    // The new state comes from the state before clicked(), whatever a receiver did.
    void exposureLabelStateFromBeforeClick()
    {
        HDRExposureLabel label;
        // The receiver forces the checked state from inside clicked; the label still ends
        // unchecked on the second click, so it toggles from the state it had before emitting.
        connect(&label, &HDRExposureLabel::clicked, &label, [&label] { label.SetChecked(true); });
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);  // before: unchecked -> checked
        QVERIFY(label.IsChecked());
        QTest::mouseClick(&label, Qt::LeftButton);  // before: checked -> unchecked
        QVERIFY(!label.IsChecked());
    }

    void exposureLabelNotCheckable()
    {
        HDRExposureLabel label;
        // A label that is not checkable ignores both SetChecked and clicks and never gets a style
        // sheet, yet clicks still emit clicked.
        label.SetCheckable(false);
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        label.SetChecked(true);
        QVERIFY(!label.IsChecked());
        QVERIFY(label.styleSheet().isEmpty());
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(!label.IsChecked());
        QVERIFY(label.styleSheet().isEmpty());
        QCOMPARE(clicked.count(), 1);
    }

    // Entering and leaving the label report themselves, in that order.
    void exposureLabelEnteredAndLeft()
    {
        HDRExposureLabel label;
        QStringList events;
        connect(&label, &HDRExposureLabel::entered, &label, [&] { events << QStringLiteral("entered"); });
        connect(&label, &HDRExposureLabel::left, &label, [&] { events << QStringLiteral("left"); });
        label.show();
        // A synthetic enter at (1, 1) in local, window and screen coordinates, sent directly so no
        // real pointer is needed.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&label, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &leave);
        QCOMPARE(events, QStringList({QStringLiteral("entered"), QStringLiteral("left")}));
    }

    void weightColorLabel()
    {
        // The weight-colour variant is narrower, 24 x 60; it emits clicked but never checks or
        // styles itself.
        HDRExposureLabelWeightColor label;
        QCOMPARE(label.size(), QSize(24, 60));
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QSignalSpy doubleClicked(&label, &HDRExposureLabel::doubleClicked);
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!label.IsChecked());
        QVERIFY(label.styleSheet().isEmpty());
        // A double-click emits doubleClicked exactly once.
        QTest::mouseDClick(&label, Qt::LeftButton);
        QCOMPARE(doubleClicked.count(), 1);
    }
};

NEVKO_REGISTER_QTEST(KitDockTest)
#include "kitdock_test.moc"
