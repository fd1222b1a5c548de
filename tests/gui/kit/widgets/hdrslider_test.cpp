// HDRSlider: automatic step, normalised value mapping, centre value, quantisation, the three
// signals for handle, groove, keys and value box, double-press reset, disabled look and the
// radius mode.
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "engine/RZ_calc.h"
#include "gui/kit/hdrslider.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

namespace
{

// Builds a named slider with unit "px", the given range, step 5, the given quantisation and drag
// mode, and a single-blank gradient, which leaves the groove without a style sheet.
std::unique_ptr<HDRSlider> MakeSlider(int min, int max, unsigned int quantisation = 1, bool emitWhileDragging = false)
{
    return std::unique_ptr<HDRSlider>(new HDRSlider(nullptr, QStringLiteral("Radius"), QStringLiteral("klein"),
                                                    QStringLiteral("groß"), QStringLiteral("px"), min, max, 5,
                                                    quantisation, emitWhileDragging, QStringLiteral(" ")));
}

// Spies on the three signals of a control.
struct Spies
{
    // The spies attach at construction, so only emissions after this point are counted:
    // valueUpdated goes to updated, controlUpdated to dragging and controlFinished to finished.
    explicit Spies(HDRSlider* slider)
        : updated(slider, &HDRSlider::valueUpdated), dragging(slider, &HDRSlider::controlUpdated),
          finished(slider, &HDRSlider::controlFinished)
    {
    }
    QSignalSpy updated;
    QSignalSpy dragging;
    QSignalSpy finished;
};

// Handle press and release as the inner slider reports them.
void PressHandle(HDRSlider* slider)
{
    // setSliderDown on the inner slider emits QAbstractSlider's pressed and released signals,
    // which the control reacts to, without a mouse event or a shown window.
    slider->GetSlider()->setSliderDown(true);
}
void ReleaseHandle(HDRSlider* slider)
{
    slider->GetSlider()->setSliderDown(false);
}

// Receives the text that the radius hook passes on in radiusModeFollowsCalculationQuality.
QString s_RadiusText;
void CatchRadiusText(const QString& text)
{
    s_RadiusText = text;
}

}  // namespace

class KitHDRSliderTest : public QObject
{
    Q_OBJECT

private slots:
    // A given step of 5 is replaced by one derived from the range: 0..100 gives 5, 0..1000 gives
    // 50, 0..255 gives 10 and 0..20000 gives 1000. The given step 3 is kept.
    void automaticSingleStep_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expected");
        QTest::newRow("0..100") << 0 << 100 << 5 << 5;
        QTest::newRow("0..1000") << 0 << 1000 << 5 << 50;
        QTest::newRow("0..255") << 0 << 255 << 5 << 10;
        QTest::newRow("1..500") << 1 << 500 << 5 << 25;
        QTest::newRow("0..10") << 0 << 10 << 5 << 1;
        QTest::newRow("0..40 gives 2") << 0 << 40 << 5 << 2;
        QTest::newRow("0..20000") << 0 << 20000 << 5 << 1000;
        QTest::newRow("given step 3 kept") << 0 << 1000 << 3 << 3;
    }

    void automaticSingleStep()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, step);
        QFETCH(int, expected);
        HDRSlider slider(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r"), QStringLiteral("u"),
                         min, max, step, 1, false, QStringLiteral(" "));
        QCOMPARE(slider.singleStep(), expected);
        QCOMPARE(slider.GetSlider()->singleStep(), expected);
        // The page step is 0, so page actions do not move the control.
        QCOMPARE(slider.pageStep(), 0);
        // The shorter forms always use the automatic step.
        HDRSlider shortForm(nullptr, QStringLiteral("l"), QStringLiteral("r"), min, max);
        // The short form has no step argument. It matches the automatic value, so in the step-3
        // row it shows the 50 that 0..1000 yields.
        QCOMPARE(shortForm.singleStep(), step == 5 ? expected : 50);
    }

    void constructorForms()
    {
        // The two-label form uses range 0..100 and the name "UNDEFINED", and it hides the name,
        // the value box and the unit.
        HDRSlider plain(nullptr, QStringLiteral("weich"), QStringLiteral("hart"));
        QCOMPARE(plain.minimum(), 0);
        QCOMPARE(plain.maximum(), 100);
        QCOMPARE(plain.GetName(), QStringLiteral("UNDEFINED"));
        QVERIFY(plain.GetNameLabel()->isHidden());
        QVERIFY(plain.GetSpinBox() != nullptr);  // built also when hidden
        QVERIFY(plain.GetSpinBox()->isHidden());
        QVERIFY(plain.GetUnitLabel()->isHidden());
        QCOMPARE(plain.GetLeftLabel()->text(), QStringLiteral("weich"));
        // Double-press reset is on by default; drag reporting and radius mode are off.
        QVERIFY(plain.m_bDoubleClickReset);
        QVERIFY(!plain.m_bEmitWhileDragging);
        QVERIFY(!plain.m_bIsRadius);
        QCOMPARE(plain.GetValueInt(), 0);  // construction sets no value
        QCOMPARE(plain.GetCenterValueInt(), 50);

        // The trailing true shows the name and the value box, with "%" as the unit.
        HDRSlider named(nullptr, QStringLiteral("Stärke"), QStringLiteral("l"), QStringLiteral("r"), true);
        QCOMPARE(named.GetUnitLabel()->text(), QStringLiteral("%"));
        QCOMPARE(named.GetNameLabel()->text(), QStringLiteral("Stärke"));
        QVERIFY(!named.GetNameLabel()->isHidden());
        QVERIFY(!named.GetSpinBox()->isHidden());

        HDRSlider full(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r"), QStringLiteral("u"), -50,
                       50, 7, 0, true, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
        QVERIFY(full.m_bEmitWhileDragging);
        // Quantisation 0 is stored as 1.
        QCOMPARE(full.GetQuantisation(), 1u);
        QCOMPARE(full.singleStep(), 7);
        QCOMPARE(full.GetSpinBox()->minimum(), -50);
        QCOMPARE(full.GetSlider()->maximum(), 50);
        // The gradient text is wrapped into a horizontal groove style sheet.
        QCOMPARE(full.GetSlider()->styleSheet(),
                 QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                "stop:0 #3f3f3f, stop:1 #bfbfbf); }"));
        QVERIFY(plain.GetSlider()->styleSheet().isEmpty());  // a single blank is no gradient
    }

    // The expected values agree with cutting x × (max − min + 1) to an integer and clamping to the
    // range. So 0.5 × 101 = 50.5 gives 50, 0.995 × 101 = 100.5 gives 100, 0.5 × 100 = 50 on 0..99,
    // and 1.7 and −0.3 clamp to 100 and 0.
    void normalisedValues_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 100 << 0.5f << 50;
        QTest::newRow("0.995") << 100 << 0.995f << 100;
        QTest::newRow("1") << 100 << 1.0f << 100;
        QTest::newRow("1.7 clamped") << 100 << 1.7f << 100;
        QTest::newRow("-0.3 clamped") << 100 << -0.3f << 0;
        QTest::newRow("0..99 0.5") << 99 << 0.5f << 50;
    }

    void normalisedValues()
    {
        QFETCH(int, max);
        QFETCH(float, x);
        QFETCH(int, expected);
        auto slider = MakeSlider(0, max);
        Spies spies(slider.get());
        slider->SetValueF(x);
        QCOMPARE(slider->GetValueInt(), expected);
        QCOMPARE(slider->GetSlider()->value(), expected);
        QCOMPARE(slider->GetSpinBox()->value(), expected);
        // Setting a value this way moves the slider and the value box together but emits none of
        // the three signals.
        QCOMPARE(spies.updated.count() + spies.dragging.count() + spies.finished.count(), 0);
    }

    void valueFRoundTripIsExact()
    {
        // The ranges include negative, one-step and 4096-wide spans, to cover float rounding at
        // many sizes.
        const int ranges[][2] = {{0, 1}, {0, 7}, {0, 99}, {-50, 50}, {1, 500}, {0, 4095}, {-2048, 2048}};
        for (const auto& range : ranges) {
            auto slider = MakeSlider(range[0], range[1]);
            for (int v = range[0]; v <= range[1]; ++v) {
                slider->SetValueInt(v);
                const float x = slider->GetValueF();
                // Resetting to the minimum first makes SetValueF actually move the control, so a
                // value cannot pass just by never being changed.
                slider->SetValueInt(range[0]);
                slider->SetValueF(x);
                QVERIFY2(slider->GetValueInt() == v,
                         qPrintable(QStringLiteral("%1..%2 value %3").arg(range[0]).arg(range[1]).arg(v)));
            }
        }
    }

    void floatFormsAndCentre()
    {
        auto slider = MakeSlider(0, 99);
        slider->SetCenterValueF(0.5f);
        // 0.5 × 99 = 49.5, cut to 49, whereas the value mapping gives 50 on the same range.
        QCOMPARE(slider->GetCenterValueInt(), 49);  // no +1 in the centre mapping
        slider->SetCenterValueFloat(0.5f);
        QCOMPARE(slider->GetCenterValueInt(), 50);  // 49.5 rounds away from zero
        slider->SetCenterValueInt(500);
        QCOMPARE(slider->GetCenterValueInt(), 99);
        slider->SetValueFloat(0.25f);
        QCOMPARE(slider->GetValueInt(), 25);  // 24.75 rounds to 25
        slider->SetValueFloat(3.0f);
        // 3.0 clamps to the maximum 99, which reads back as exactly 1.0.
        QCOMPARE(slider->GetValueInt(), 99);
        QCOMPARE(slider->GetValueFloat(), 1.0f);

        auto wide = MakeSlider(-100, 100);
        wide->SetValueInt(-150);
        QCOMPARE(wide->GetValueInt(), -100);
        // −150 clamps to the minimum −100, whose normalised value is 0.
        QCOMPARE(wide->GetValueF(), 0.0f);
        wide->SetCenterValueInt(0);
        // 0 lies halfway through −100..100.
        QCOMPARE(wide->GetCenterValueF(), 0.5f);

        // A range holding one value has no span, and every float getter answers 0 for it.
        auto empty = MakeSlider(7, 7);
        QCOMPARE(empty->GetValueFloat(), 0.0f);
        QCOMPARE(empty->GetValueF(), 0.0f);
        QCOMPARE(empty->GetCenterValueFloat(), 0.0f);
    }

    // Values round to the nearest multiple of q, with halves going up: 45 → 90, −45 → 0, −46 →
    // −90, 134 → 90 and 300 → 270. 359 rounds to 360, which is still inside the maximum.
    void quantisation_data()
    {
        QTest::addColumn<unsigned int>("q");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("q 90: 44 -> 0") << 90u << 44 << 0;
        QTest::newRow("q 90: 45 -> 90") << 90u << 45 << 90;
        QTest::newRow("q 90: 134 -> 90") << 90u << 134 << 90;
        QTest::newRow("q 90: 300 -> 270") << 90u << 300 << 270;
        QTest::newRow("q 90: 359 bounded to max") << 90u << 359 << 360;
        QTest::newRow("q 90: -46 rounds down -> -90") << 90u << -46 << -90;
        QTest::newRow("q 90: -45 -> 0") << 90u << -45 << 0;
        QTest::newRow("q 0 acts as 1") << 0u << 137 << 137;
    }

    void quantisation()
    {
        QFETCH(unsigned int, q);
        QFETCH(int, value);
        QFETCH(int, expected);
        // The range −180..360 lets the rows test negative values and the upper bound.
        auto slider = MakeSlider(-180, 360, q);
        slider->SetValueInt(value);
        QCOMPARE(slider->GetValueInt(), expected);
        QCOMPARE(slider->GetSlider()->value(), expected);
    }

    void firstUserUpdateAlwaysReports()
    {
        auto slider = MakeSlider(0, 100);
        // Double-press reset is turned off, so the second quick press and release below are not
        // taken as a reset.
        slider->m_bDoubleClickReset = false;
        Spies spies(slider.get());
        slider->SetValueInt(0);
        // The value stays 0, yet the first release still emits valueUpdated, since nothing has
        // been reported since construction. The second release finds that value already reported
        // and emits only controlFinished.
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        QCOMPARE(spies.updated.count(), 1);  // nothing reported yet at construction
        QCOMPARE(spies.finished.count(), 1);
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        QCOMPARE(spies.updated.count(), 1);
        QCOMPARE(spies.finished.count(), 2);
    }

    void dragReportsOnReleaseOrWhileDragging_data()
    {
        QTest::addColumn<bool>("emitWhileDragging");
        QTest::newRow("report on release") << false;
        QTest::newRow("report while dragging") << true;
    }

    void dragReportsOnReleaseOrWhileDragging()
    {
        QFETCH(bool, emitWhileDragging);
        auto slider = MakeSlider(0, 100, 1, emitWhileDragging);
        slider->m_bDoubleClickReset = false;
        // Sets the value to 10 (0.1 of 0..100) before the spies attach. In release mode
        // GetValueInt keeps that 10 until the handle is released.
        slider->SetResetToValueF(0.1f);
        Spies spies(slider.get());
        PressHandle(slider.get());
        // Each setValue while the handle is down moves the value box. With emitWhileDragging it
        // also commits the value and emits valueUpdated and controlUpdated, twice here.
        slider->GetSlider()->setValue(30);
        slider->GetSlider()->setValue(40);
        QCOMPARE(slider->GetSpinBox()->value(), 40);  // the box follows the handle
        QCOMPARE(slider->GetValueInt(), emitWhileDragging ? 40 : 10);
        QCOMPARE(spies.updated.count(), emitWhileDragging ? 2 : 0);
        QCOMPARE(spies.dragging.count(), emitWhileDragging ? 2 : 0);
        QCOMPARE(spies.finished.count(), 0);
        // Release commits 40. In release mode this is the one valueUpdated; in drag mode 40 was
        // already reported, so none is added. controlFinished fires once either way.
        ReleaseHandle(slider.get());
        QCOMPARE(slider->GetValueInt(), 40);
        QCOMPARE(spies.updated.count(), emitWhileDragging ? 2 : 1);
        QCOMPARE(spies.finished.count(), 1);
    }

    void doublePressRestoresCentre()
    {
        auto slider = MakeSlider(0, 100);
        slider->SetCenterValueInt(50);
        slider->SetResetToValueF(0.5f);  // at the centre, reported
        Spies spies(slider.get());
        // The first press and release change nothing, so only controlFinished fires.
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        QCOMPARE(spies.updated.count(), 0);  // release without movement after SetResetToValueF
        QCOMPARE(spies.finished.count(), 1);
        PressHandle(slider.get());  // second press well within 200 ms
        // The second release comes inside the double-press window, resets to the centre 50 and
        // reports it.
        ReleaseHandle(slider.get());
        QCOMPARE(slider->GetValueInt(), 50);
        QCOMPARE(spies.updated.count(), 1);  // announced although the value was the centre
        QCOMPARE(spies.finished.count(), 2);

        // A moved value returns to the centre on a double press.
        slider->SetResetToValueF(0.2f);
        // Waiting 250 ms lets the window of the earlier presses run out, so the next two presses
        // form a fresh pair.
        QTest::qWait(250);
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        PressHandle(slider.get());
        // The jump to the centre already happens on the second press, before the release.
        QCOMPARE(slider->GetSlider()->value(), 50);
        ReleaseHandle(slider.get());
        QCOMPARE(slider->GetValueInt(), 50);
    }

    void slowPressesOrDisabledResetKeepTheValue()
    {
        auto slider = MakeSlider(0, 100);
        slider->SetResetToValueF(0.2f);
        Spies spies(slider.get());
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        // 260 ms exceeds the double-press window, so the two pairs count as single presses and the
        // value 20 stays.
        QTest::qWait(260);
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        QCOMPARE(slider->GetValueInt(), 20);
        QCOMPARE(spies.updated.count(), 0);

        // With reset disabled, even a quick pair keeps 20 and reports nothing.
        slider->m_bDoubleClickReset = false;
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        PressHandle(slider.get());
        ReleaseHandle(slider.get());
        QCOMPARE(slider->GetValueInt(), 20);
        QCOMPARE(spies.updated.count(), 0);
    }

    void setToCenterValueMakesNextUpdateReport()
    {
        auto slider = MakeSlider(0, 100);
        slider->SetCenterValueInt(30);
        slider->SetResetToValueF(0.3f);
        Spies spies(slider.get());
        // Moves to the centre 30 without emitting.
        slider->SetToCenterValue();
        QCOMPARE(spies.updated.count(), 0);  // setters never emit
        // Step 5 goes to 35 and back to 30. Each action emits valueUpdated and controlFinished,
        // the second one too, although it ends on the value SetToCenterValue had set.
        slider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
        slider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(slider->GetValueInt(), 30);
        QCOMPARE(spies.updated.count(), 2);
        QCOMPARE(spies.finished.count(), 2);
    }

    void valueBoxEntryCommits()
    {
        // Quantisation 10 on 0..100.
        auto slider = MakeSlider(0, 100, 10);
        slider->SetResetToValueF(0.0f);
        Spies spies(slider.get());
        slider->GetSpinBox()->setValue(37);  // as on Enter
        QCOMPARE(slider->GetValueInt(), 40);  // quantised
        // 37 rounds to 40, and both the slider and the box are set to the rounded value.
        QCOMPARE(slider->GetSlider()->value(), 40);
        QCOMPARE(slider->GetSpinBox()->value(), 40);
        QCOMPARE(spies.updated.count(), 1);
        QCOMPARE(spies.finished.count(), 1);
        slider->GetSpinBox()->setValue(44);  // quantises to the same value
        QCOMPARE(slider->GetValueInt(), 40);
        // 40 is already reported, so no valueUpdated follows, but controlFinished still does.
        QCOMPARE(spies.updated.count(), 1);
        QCOMPARE(spies.finished.count(), 2);
    }

    void keysAreThrottled()
    {
        auto slider = MakeSlider(0, 100);
        slider->SetResetToValueF(0.5f);
        Spies spies(slider.get());
        _QSlider* inner = slider->GetSlider();
        // The first Right key adds one step of 5: 50 → 55.
        QTest::keyClick(inner, Qt::Key_Right);
        QCOMPARE(slider->GetValueInt(), 55);
        QTest::keyClick(inner, Qt::Key_Right);  // too soon: dropped
        QTest::keyClick(inner, Qt::Key_Right);
        QCOMPARE(slider->GetValueInt(), 55);
        // After 120 ms the next key is accepted again, giving 60; only the two accepted keys emit.
        QTest::qWait(120);
        QTest::keyClick(inner, Qt::Key_Right);
        QCOMPARE(slider->GetValueInt(), 60);
        QCOMPARE(spies.updated.count(), 2);
        QCOMPARE(spies.finished.count(), 2);
    }

    void grooveClickJumpsToPosition()
    {
        QWidget window;
        window.resize(220, 60);
        // The window is the parent and owns the slider, so no separate delete is needed.
        auto* slider = new HDRSlider(&window, QStringLiteral("l"), QStringLiteral("r"), 0, 100);
        slider->setGeometry(0, 0, 220, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        slider->SetResetToValueF(0.0f);
        slider->m_bDoubleClickReset = false;
        Spies spies(slider);
        _QSlider* inner = slider->GetSlider();
        const int w = inner->width();
        QVERIFY(w > 100);
        const int y = inner->height() / 2;
        QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(w - 1, y));
        // The expected value is −1 + 102 × x / w, cut toward zero and bounded to 0..100. With w =
        // 200, x = 199 gives 100.49, so 100.
        QCOMPARE(slider->GetValueInt(), qBound(0, static_cast<int>(-1.0 + 102.0 * (w - 1) / w), 100));
        QCOMPARE(slider->GetValueInt(), 100);
        QCOMPARE(spies.updated.count(), 1);
        QVERIFY(spies.finished.count() >= 1);
        // With w = 200, x = 1 gives about −0.49, cut to 0.
        QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
        QCOMPARE(slider->GetValueInt(), 0);
        QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(w / 2, y));
        // With w = 200 the middle gives 102 × 100 / 200 − 1 = 50.
        QCOMPARE(slider->GetValueInt(), static_cast<int>(-1.0 + 102.0 * (w / 2) / w));
    }

    void wheelNeedsFocus()
    {
        auto slider = MakeSlider(0, 100);
        slider->SetValueInt(50);
        // Without focus, none of the control, its inner slider or its value box takes the wheel
        // event, and the value stays 50.
        QVERIFY(!KitTest::SendWheel(slider.get()));
        QVERIFY(!KitTest::SendWheel(slider->GetSlider()));
        QVERIFY(!KitTest::SendWheel(slider->GetSpinBox()));
        QCOMPARE(slider->GetValueInt(), 50);
    }

    void disabledControlHidesNumberAndIgnoresActions()
    {
        auto slider = MakeSlider(0, 100);
        slider->SetValueInt(50);
        Spies spies(slider.get());
        slider->SetEnabled(false);
        QVERIFY(!slider->isEnabled());
        // Disabling hides the spin buttons and paints the number in the box's own background
        // colour, so it cannot be read.
        const QColor background = slider->GetSpinBox()->palette().color(slider->GetSpinBox()->backgroundRole());
        const QString expected =
            QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
                           "height: 0px; } QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                .arg(background.red())
                .arg(background.green())
                .arg(background.blue())
                .arg(background.alpha());
        QCOMPARE(slider->GetSpinBox()->styleSheet(), expected);
        // Actions on a disabled control change nothing and emit nothing.
        slider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(slider->GetValueInt(), 50);
        QCOMPARE(spies.finished.count(), 0);

        // The first show keeps the disabled look.
        slider->show();
        QCOMPARE(slider->GetSpinBox()->styleSheet(), expected);
        slider->SetEnabled(true);
        // Enabling drops the colour rule, and the same action now steps to 55 and reports.
        QVERIFY(!slider->GetSpinBox()->styleSheet().contains(QStringLiteral("rgba")));
        slider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(slider->GetValueInt(), 55);
        QCOMPARE(spies.finished.count(), 1);
    }

    void firstShowAppliesFontSizes()
    {
        auto slider = MakeSlider(0, 100);
        // The sizes are stored and applied only at the first show; the checks show the 0 and −1
        // entries ending up as 11 and 9 pixels.
        slider->SetTextPixelSizes(12, 0, -1, 8);
        QVERIFY(slider->GetNameLabel()->styleSheet().isEmpty());
        slider->show();
        QCOMPARE(slider->GetNameLabel()->styleSheet(), QStringLiteral("font: 12px;"));
        QCOMPARE(slider->GetUnitLabel()->styleSheet(), QStringLiteral("font: 11px;"));
        QCOMPARE(slider->GetLeftLabel()->styleSheet(), QStringLiteral("font: 9px;"));
        QCOMPARE(slider->GetRightLabel()->styleSheet(), QStringLiteral("font: 8px;"));
    }

    void midAreaVisibility()
    {
        HDRSlider slider(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r"), true);
        // Hiding the value hides the box and the unit but keeps the name.
        slider.SetValueVisible(false);
        QVERIFY(slider.GetSpinBox()->isHidden());
        QVERIFY(slider.GetUnitLabel()->isHidden());
        QVERIFY(!slider.GetNameLabel()->isHidden());
        slider.SetMidAreaVisible(true);
        QVERIFY(!slider.GetSpinBox()->isHidden());
        // Hiding the mid area hides the name as well.
        slider.SetMidAreaVisible(false);
        QVERIFY(slider.GetNameLabel()->isHidden());
        slider.SetName(QStringLiteral("Radius"));
        QCOMPARE(slider.GetNameLabel()->text(), QStringLiteral("Radius"));
    }

    void radiusModeFollowsCalculationQuality()
    {
        // Calculation quality and radius size are shared engine state, so they are saved here and
        // restored at the end to leave other tests unaffected.
        const float savedQuality = RZ_UI_GetCalculationQuality();
        const float savedRadius = RZ_UI_GetActualRadiusSize();
        RZ_UI_SetCalculationQuality(1.0f);
        HDRSlider::SetRadiusTextHook(&CatchRadiusText);
        s_RadiusText.clear();

        auto slider = MakeSlider(1, 500);
        slider->SetCenterValueInt(101);
        slider->SetValueInt(250);
        const float before = slider->GetValueF();
        Spies spies(slider.get());
        // At quality 1.0, radius mode doubles the range from 1..500 to 1..1000, keeps the
        // normalised position within 0.002 and scales the centre from the minimum, all without
        // signals.
        slider->SetRadiusMode(true);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 1000);
        QCOMPARE(slider->GetSlider()->maximum(), 1000);
        QCOMPARE(slider->GetSpinBox()->maximum(), 1000);
        QVERIFY(qAbs(slider->GetValueF() - before) < 0.002f);
        QCOMPARE(slider->GetCenterValueInt(), 201);  // (101 - 1) * 2 + 1
        QCOMPARE(spies.updated.count() + spies.finished.count(), 0);

        // Unchanged quality changes nothing; half quality restores the base range.
        slider->UpdateRadiusRange();
        // The quality is unchanged, so the range stays as it was.
        QCOMPARE(slider->maximum(), 1000);
        RZ_UI_SetCalculationQuality(0.5f);
        // At 0.5 the range returns to 1..500 and the centre goes back to 101.
        slider->UpdateRadiusRange();
        QCOMPARE(slider->maximum(), 500);
        QCOMPARE(slider->GetCenterValueInt(), 101);

        // A user change publishes the radius and the name.
        slider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
        // A stepped value passes the name to the radius hook and writes the value as the engine's
        // radius size.
        QCOMPARE(s_RadiusText, QStringLiteral("Radius"));
        QCOMPARE(RZ_UI_GetActualRadiusSize(), static_cast<float>(slider->GetValueInt()));

        // Clearing the hook stops later tests from calling CatchRadiusText.
        HDRSlider::SetRadiusTextHook(nullptr);
        RZ_UI_SetCalculationQuality(savedQuality);
        RZ_UI_SetActualRadiusSize(savedRadius);
    }
};

NEVKO_REGISTER_QTEST(KitHDRSliderTest)
#include "hdrslider_test.moc"
