// Spin boxes of the widget kit, and the wheel-only-with-focus rule of every kit widget
// that takes the wheel.
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_spinbox.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

using WidgetFactory = std::function<QWidget*(QWidget*)>;
// QTest data columns need a registered metatype, so the std::function factory type is declared
// here.
Q_DECLARE_METATYPE(WidgetFactory)

namespace
{

// Value of any of the wheel-taking kit widgets, as a double.
double ValueOf(QWidget* w)
{
    // Spin boxes give their value, the combo box its current index, and sliders their position.
    // Any other widget gives -1.
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->value();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        return d->value();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex();
    if (auto* sl = qobject_cast<QSlider*>(w))
        return sl->value();
    return -1;
}

}  // namespace

class KitSpinBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // 0..255 starts at (0 + 255) / 2 = 127.
    void startsAtMeanAndReportsClampedValueOnce()
    {
        GUI::CSpinBoxExt spin(nullptr, 0, 255);
        QCOMPARE(spin.GetValue(), 127);
        QSignalSpy spy(&spin, &GUI::CSpinBoxExt::SigValueChanged);
        // 300 is clamped to 255, and the clamped value is what gets reported.
        spin.SetValue(300, false);
        QCOMPARE(spin.GetValue(), 255);
        QCOMPARE(spy.count(), 1);
        // The same request again maps to the same 255 and is not reported.
        spin.SetValue(300, false);
        QCOMPARE(spy.count(), 1);
        spin.SetValue(10, true);
        QCOMPARE(spy.count(), 1);
        // The silent 10 became the last reported value, so 255 counts as a change again.
        spin.SetValue(255, false);  // the silent 10 counts as reported
        QCOMPARE(spy.count(), 2);
        // -7 / 2 truncates toward zero, giving -3.
        GUI::CSpinBoxExt negative(nullptr, -7, 0);
        QCOMPARE(negative.GetValue(), -3);
    }

    void resetReportsOnlyAChange()
    {
        GUI::CSpinBoxExt spin(nullptr, 0, 100);
        // The reset value 500 is clamped to the maximum 100.
        spin.SetResetValue(500);  // clamped
        spin.SetValue(100, true);
        QVERIFY(spin.HasResetValue());
        QSignalSpy spy(&spin, &GUI::CSpinBoxExt::SigValueChanged);
        // The value already equals the reset value, so Reset sends nothing.
        spin.Reset(false);
        QCOMPARE(spy.count(), 0);
        spin.SetResetValue(20);
        // HasResetValue compares the current 100 with the new reset value 20.
        QVERIFY(!spin.HasResetValue());
        spin.Reset(false);
        // Reset(false) moves to 20 and sends one signal.
        QCOMPARE(spin.GetValue(), 20);
        QCOMPARE(spy.count(), 1);
    }

    void modifiedStyleColoursTheDigits()
    {
        GUI::CSpinBoxExt spin(nullptr, 0, 255);
        spin.SetNeutralValueEnabled(true);
        spin.SetNeutralValue(127);
        spin.SetModifiedColor(QColor(0, 0x80, 0xff));
        // The style sheet is built once the widget is shown.
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        // The base sheet shrinks the up-button to zero. While the value equals the neutral 127, it
        // holds no colour rule.
        QVERIFY(spin.styleSheet().contains(QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; }")));
        QVERIFY(!spin.styleSheet().contains(QStringLiteral("color:")));
        QVERIFY(spin.HasNeutralValue());
        spin.SetValue(200, false);
        // A value away from neutral appends a colour rule with the modified colour as lower-case
        // hex.
        QVERIFY(spin.styleSheet().endsWith(QStringLiteral("QSpinBox { color: #0080ff; }")));
        QVERIFY(!spin.HasNeutralValue());
        spin.SetStyleSheet(QStringLiteral("QSpinBox { border: none; }"));
        // A new sheet from SetStyleSheet is stored but not applied until the next value update.
        QVERIFY(spin.styleSheet().contains(QStringLiteral("up-button")));  // not yet
        // Even a silent value update rebuilds the sheet from the custom base plus the colour rule,
        // and the up-button rule is gone.
        spin.SetValue(201, true);
        QCOMPARE(spin.styleSheet(), QStringLiteral("QSpinBox { border: none; }QSpinBox { color: #0080ff; }"));
        // Back at neutral, only the custom base remains.
        spin.SetValue(127, false);
        QCOMPARE(spin.styleSheet(), QStringLiteral("QSpinBox { border: none; }"));
    }

    void typedDigitsReportOnlyOnReturn()
    {
        QWidget window;
        QVBoxLayout layout(&window);
        GUI::CSpinBoxExt* spin = new GUI::CSpinBoxExt(&window, 0, 255);
        layout.addWidget(spin);
        QVERIFY(KitTest::ShowActive(&window));
        spin->setFocus();
        QVERIFY(spin->hasFocus());
        QSignalSpy spy(spin, &GUI::CSpinBoxExt::SigValueChanged);
        spin->selectAll();
        // Typed digits neither change the value nor report until Return.
        QTest::keyClicks(spin, QStringLiteral("42"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(spin->GetValue(), 127);
        // Return commits 42 and reports it once.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(spin->GetValue(), 42);
        QCOMPARE(spy.count(), 1);
    }

    // switchesPolicy says whether focus changes the widget's policy to WheelFocus. Every widget
    // starts with StrongFocus.
    void wheelActsOnlyWithFocus_data()
    {
        QTest::addColumn<WidgetFactory>("make");
        QTest::addColumn<bool>("switchesPolicy");
        QTest::newRow("CSpinBoxExt") << WidgetFactory([](QWidget* p) { return new GUI::CSpinBoxExt(p, 0, 100); })
                                     << true;
        QTest::newRow("CSpinBox") << WidgetFactory([](QWidget* p) {
            auto* s = new GUI::CSpinBox(p);
            s->setRange(0, 100);
            s->setValue(50);
            return s;
        }) << true;
        QTest::newRow("CDoubleSpinBox") << WidgetFactory([](QWidget* p) {
            auto* s = new GUI::CDoubleSpinBox(p);
            s->setRange(0, 100);
            s->setValue(50);
            return s;
        }) << true;
        // Built without a page step, unlike the slider row.
        QTest::newRow("CComboBox") << WidgetFactory([](QWidget* p) {
            auto* c = new GUI::CComboBox(p, false);
            c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            c->setCurrentIndex(1);
            return c;
        }) << false;  // the combo box keeps its strong focus policy
        // The kit slider has page step 0, which caps Qt's wheel step to nothing on this
        // platform; a page step lets the test see that the wheel reaches the slider.
        QTest::newRow("COpacitySlider") << WidgetFactory([](QWidget* p) {
            auto* s = new GUI::COpacitySlider(0, 100, p);
            s->setPageStep(10);
            return s;
        }) << true;
    }

    void wheelActsOnlyWithFocus()
    {
        QFETCH(WidgetFactory, make);
        QFETCH(bool, switchesPolicy);
        QWidget window;
        QVBoxLayout layout(&window);
        QWidget* other = new QLineEdit(&window);
        QWidget* widget = make(&window);
        layout.addWidget(other);
        layout.addWidget(widget);
        QVERIFY(KitTest::ShowActive(&window));
        // Focus goes elsewhere first, so the first wheel event reaches an unfocused widget.
        other->setFocus();
        QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);

        const double before = ValueOf(widget);
        // Without focus, the event is refused and the value stays as it was.
        QVERIFY(!KitTest::SendWheel(widget));  // ignored: travels on to the enclosing panel
        QCOMPARE(ValueOf(widget), before);

        widget->setFocus();
        QVERIFY(widget->hasFocus());
        // Focus turns on wheel focus for every row except the combo box.
        QCOMPARE(widget->focusPolicy(), switchesPolicy ? Qt::WheelFocus : Qt::StrongFocus);
        // A wheel step of -1 must now move the value.
        KitTest::SendWheel(widget, -1);
        QVERIFY(ValueOf(widget) != before);

        // Losing focus returns the policy to StrongFocus.
        other->setFocus();
        QCOMPARE(widget->focusPolicy(), Qt::StrongFocus);
    }
};

// The moc include below is required for the Q_OBJECT class defined in this .cpp file.
NEVKO_REGISTER_QTEST(KitSpinBoxTest)
#include "spinbox_test.moc"
