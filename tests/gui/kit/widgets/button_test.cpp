// Push buttons, button group and hide capsules of the widget kit.
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "gui/kit/GUI_button.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

namespace
{

// A 16 x 16 pixmap filled with one colour, so each icon has its own cache key to compare against.
QIcon FilledIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Three checkable kit buttons with ids 10, 20, 30 in a shown window.
struct GroupFixture
{
    // The buttons are children of window, which owns them. group has no parent and, being declared
    // last, is destroyed before the window.
    QWidget window;
    GUI::CPushButton* buttons[3];
    GUI::CButtonGroup group;

    explicit GroupFixture(bool allowUncheck) : group(allowUncheck, nullptr)
    {
        auto* layout = new QHBoxLayout(&window);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GUI::CPushButton(QString::number(i), &window, false);
            buttons[i]->setCheckable(true);
            layout->addWidget(buttons[i]);
            group.AddButton(buttons[i], 10 * (i + 1));
        }
        window.show();
    }
    bool Checked(int i) const { return buttons[i]->isChecked(); }
};

}  // namespace

class KitButtonTest : public QObject
{
    Q_OBJECT

private slots:
    // Button 0 is selected before the spy exists. Clicking it again leaves it checked and reports
    // nothing, because without allowUncheck a click cannot empty the group. Clicking button 1
    // moves the check and reports id 20 at index 1.
    void groupKeepsOneButtonWithoutAllowUncheck()
    {
        GroupFixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.group.SetEnabledButtonById(10, true);
        QSignalSpy spy(&f.group, &GUI::CButtonGroup::SigButtonPressed);
        QTest::mouseClick(f.buttons[0], Qt::LeftButton);
        QVERIFY(f.Checked(0));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(f.buttons[1], Qt::LeftButton);
        QVERIFY(!f.Checked(0) && f.Checked(1) && !f.Checked(2));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 20);
        QCOMPARE(f.group.GetEnabledId(), 20);
        QCOMPARE(f.group.GetEnabledIdx(), 1);
    }

    // With allowUncheck, a second click on the checked button unchecks it, and that click is
    // reported too, as -1. Both getters give -1 while no button is checked.
    void groupWithAllowUncheck()
    {
        GroupFixture f(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy spy(&f.group, &GUI::CButtonGroup::SigButtonPressed);
        QTest::mouseClick(f.buttons[2], Qt::LeftButton);
        QCOMPARE(spy.last().at(0).toInt(), 30);
        QTest::mouseClick(f.buttons[2], Qt::LeftButton);
        QVERIFY(!f.Checked(0) && !f.Checked(1) && !f.Checked(2));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), -1);
        QCOMPARE(f.group.GetEnabledId(), -1);
        QCOMPARE(f.group.GetEnabledIdx(), -1);
    }

    // No window is shown here, and the setters with false report through the signal without any
    // click. An index out of range changes nothing and sends nothing.
    void groupSetters()
    {
        GroupFixture f(false);
        QSignalSpy spy(&f.group, &GUI::CButtonGroup::SigButtonPressed);
        f.group.SetEnabledButtonByIdx(2, false);
        QVERIFY(f.Checked(2));
        QCOMPARE(spy.last().at(0).toInt(), 30);
        f.group.SetEnabledButtonById(99, false);  // no such id: all unchecked, still reported
        QVERIFY(!f.Checked(0) && !f.Checked(1) && !f.Checked(2));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 99);
        f.group.SetEnabledButtonByIdx(5, false);  // invalid index: nothing
        QCOMPARE(spy.count(), 2);
        QCOMPARE(f.group.FindButtonById(20), 1);
        QCOMPARE(f.group.FindButtonByPtr(f.buttons[2]), 2);
        QCOMPARE(f.group.FindButtonByPtr(nullptr), -1);
        f.group.SetEnabled(false);
        QVERIFY(!f.buttons[1]->isEnabled());
    }

    // Each of these AddButton calls is refused: a used id, a negative id, a button that is already
    // a member under a new id, and null. The extra button stays outside the group, so clicking it
    // sends no signal.
    void groupIgnoresDuplicatesAndInvalidIds()
    {
        GroupFixture f(true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto* extra = new GUI::CPushButton(QStringLiteral("x"), &f.window, false);
        extra->setCheckable(true);
        extra->show();
        f.group.AddButton(extra, 20);  // id used
        f.group.AddButton(extra, -1);  // negative id
        f.group.AddButton(f.buttons[0], 40);  // already a member
        f.group.AddButton(nullptr, 50);
        QCOMPARE(f.group.FindButtonByPtr(extra), -1);
        QCOMPARE(f.group.FindButtonById(40), -1);
        QSignalSpy spy(&f.group, &GUI::CButtonGroup::SigButtonPressed);
        QTest::mouseClick(extra, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
    }

    // The icons are compared by cacheKey. Once shown, the button switches to the disabled icon
    // when disabled and back to the normal one when enabled again.
    void disabledIconFollowsEnabledState()
    {
        GUI::CPushButton button(QStringLiteral("b"), nullptr, false);
        const QIcon normal = FilledIcon(Qt::green);
        const QIcon disabled = FilledIcon(Qt::gray);
        button.SetIcon(normal, disabled);
        QVERIFY(button.icon().isNull());  // not before the next show
        button.show();
        QCOMPARE(button.icon().cacheKey(), normal.cacheKey());
        button.setEnabled(false);
        QCOMPARE(button.icon().cacheKey(), disabled.cacheKey());
        button.setEnabled(true);
        QCOMPARE(button.icon().cacheKey(), normal.cacheKey());

        const QIcon other = FilledIcon(Qt::blue);
        button.SetIcon(other, QIcon());
        QCOMPARE(button.icon().cacheKey(), normal.cacheKey());  // visible: waits for a change
        button.setEnabled(false);
        QCOMPARE(button.icon().cacheKey(), other.cacheKey());  // no disabled icon: the icon
    }

    // SetModified puts a 2-pixel border in the modified colour into the style sheet and clears the
    // sheet again when false.
    void modifiedStyleAndSilentCheck()
    {
        GUI::CPushButton button(nullptr, false);
        QVERIFY(!button.autoDefault() && !button.isDefault());
        button.SetModifiedColor(QColor(0x10, 0x20, 0x30));
        button.SetModified(true);
        QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton { border: 2px solid #102030; }"));
        button.SetModified(false);
        QVERIFY(button.styleSheet().isEmpty());

        button.setCheckable(true);
        QSignalSpy toggled(&button, &QPushButton::toggled);
        // With true as the second argument the check changes without toggled; with false it is
        // emitted once. Even when the caller had blocked signals, signals are unblocked
        // afterwards.
        button.SetChecked(true, true);
        QCOMPARE(toggled.count(), 0);
        button.SetChecked(false, false);
        QCOMPARE(toggled.count(), 1);
        button.blockSignals(true);
        button.SetChecked(true, false);
        QVERIFY(!button.signalsBlocked());
    }

    // The tooltip events are sent directly instead of hovering the mouse. QTRY_VERIFY waits for
    // the tip to appear and, after SetTooltipEnabled(false), for it to be gone.
    void tooltipsCanBeSwitchedOff()
    {
        GUI::CPushButton button(QStringLiteral("b"), nullptr, false);
        button.setToolTip(QStringLiteral("help"));
        QVERIFY(KitTest::ShowActive(&button));
        const QPoint centre = button.rect().center();
        QHelpEvent show(QEvent::ToolTip, centre, button.mapToGlobal(centre));
        QApplication::sendEvent(&button, &show);
        QTRY_VERIFY(QToolTip::isVisible());

        button.SetTooltipEnabled(false);
        QHelpEvent again(QEvent::ToolTip, centre, button.mapToGlobal(centre));
        QApplication::sendEvent(&button, &again);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void hoverSignalsOnlyWhileEnabled()
    {
        GUI::CPushButton button(QStringLiteral("b"), nullptr, false);
        // WA_Hover is needed for hover events to be handled. Enter and leave are each reported
        // once while the button is enabled, and not at all after it is disabled.
        button.setAttribute(Qt::WA_Hover);
        QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
        QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
        QHoverEvent in(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
        QApplication::sendEvent(&button, &in);
        QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
        QApplication::sendEvent(&button, &out);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        button.setEnabled(false);
        QApplication::sendEvent(&button, &in);
        QApplication::sendEvent(&button, &out);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    void wheelPassesThroughDisabledButton()
    {
        GUI::CPushButton button(QStringLiteral("b"), nullptr, true);
        button.resize(40, 20);
        button.setEnabled(false);
        QVERIFY(!KitTest::SendWheel(&button));  // handed on, not consumed
    }

    // SigContextMenu fires only when an id is set, when the button is checked (once SetCheckedOnly
    // is on), and while it is enabled. It carries the id and the event's global position (103,
    // 104), not the local one.
    void contextMenuButton()
    {
        GUI::CContextMenuPushButton button(nullptr);
        button.setCheckable(true);
        QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
        auto request = [&button] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 104));
            QApplication::sendEvent(&button, &event);
        };
        request();  // id -1: never
        QCOMPARE(spy.count(), 0);
        button.SetContextMenuId(7);
        button.SetCheckedOnly(true);
        request();  // unchecked
        QCOMPARE(spy.count(), 0);
        button.setChecked(true);
        request();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 7);
        QCOMPARE(spy.last().at(1).toPoint(), QPoint(103, 104));
        button.setEnabled(false);
        request();
        QCOMPARE(spy.count(), 1);
    }

    void opacityPushButtonFades()
    {
        GUI::COpacityPushButton button(nullptr);
        button.setText(QStringLiteral("Fade"));
        button.resize(80, 30);
        // The fully opaque button draws some non-transparent pixels; at opacity 0 the highest
        // alpha must drop to 0.
        QVERIFY(KitTest::MaxAlpha(&button) > 0);
        button.SetOpacity(0.0f);
        QCOMPARE(KitTest::MaxAlpha(&button), 0);
    }

    // AddObject returns the object's index, the existing index for a duplicate and -1 for null.
    // The stack holds one more widget than there are objects, the placeholder at index 0, so
    // object i shows at stack index i + 1.
    void sliderCapsuleSwitchesControls()
    {
        QWidget window;
        auto* capsule = new GUI::CSliderHideCapsule(&window);
        GUI::CSlider* sliders[3];
        for (int i = 0; i < 3; ++i) {
            sliders[i] = new GUI::CSlider(nullptr);
            if (i == 0)
                sliders[i]->setMinimumSize(120, 30);
            QCOMPARE(capsule->AddObject(sliders[i]), i);
        }
        QCOMPARE(capsule->AddObject(sliders[1]), 1);  // already there
        QCOMPARE(capsule->AddObject(nullptr), -1);
        QCOMPARE(capsule->count(), 4);
        // The capsule and its placeholder take on the minimum size set on the first slider.
        // AddObject also makes the capsule the sliders' parent.
        QCOMPARE(capsule->minimumSize(), QSize(120, 30));
        QCOMPARE(capsule->widget(0)->minimumSize(), QSize(120, 30));
        QCOMPARE(sliders[2]->parentWidget(), capsule);
        QVERIFY(capsule->testAttribute(Qt::WA_TranslucentBackground));

        // ShowObject enables only the chosen slider and disables the rest; -1 disables all of them
        // and shows the placeholder at index 0.
        capsule->ShowObject(1);
        QVERIFY(!sliders[0]->IsEnabled() && sliders[1]->IsEnabled() && !sliders[2]->IsEnabled());
        QCOMPARE(capsule->currentIndex(), 2);
        capsule->ShowObject(-1);
        QVERIFY(!sliders[0]->IsEnabled() && !sliders[1]->IsEnabled() && !sliders[2]->IsEnabled());
        QCOMPARE(capsule->currentIndex(), 0);
    }

    void buttonCapsuleSwitchesControls()
    {
        GUI::CPushButtonHideCapsule capsule(nullptr);
        QPushButton* a = new QPushButton(QStringLiteral("a"));
        QPushButton* b = new QPushButton(QStringLiteral("b"));
        capsule.AddObject(a);
        capsule.AddObject(b);
        // As with the sliders, only the shown button is enabled and the other is disabled.
        capsule.ShowObject(0);
        QVERIFY(a->isEnabled() && !b->isEnabled());
        QCOMPARE(capsule.currentWidget(), a);
        capsule.ShowObject(5);  // invalid: the placeholder, everything deactivated
        QVERIFY(!a->isEnabled() && !b->isEnabled());
        QCOMPARE(capsule.currentIndex(), 0);
    }
};

NEVKO_REGISTER_QTEST(KitButtonTest)
#include "button_test.moc"
