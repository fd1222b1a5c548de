// Sliders of the widget kit: automatic step, grating, quantisation, relative values, the
// two signals of the composite, drags, double-click reset, key throttle and spin-box entry.
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_spinbox.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

namespace
{

// Composite with spin box over [minimum, maximum].
GUI::CSlider* MakeSlider(QWidget* parent, int minimum, int maximum)
{
    // Callers that pass nullptr as parent own the result and hold it in std::unique_ptr; with a
    // parent, the parent deletes it.
    return new GUI::CSlider(parent, QStringLiteral("Name"), QStringLiteral("Weak"), QStringLiteral("Strong"),
                            QStringLiteral("%"), minimum, maximum, 40);
}

// Centre of the handle, found through IsOnHandle.
QPoint HandleCentre(const GUI::COpacitySlider* slider)
{
    // Scans one row at half height, pixel by pixel, and keeps the first and last x that IsOnHandle
    // accepts. For a handle covering x 120..135 the result is (127, y). If no pixel hits, first
    // and last stay -1 and the point is (-1, y).
    const int y = slider->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < slider->width(); ++x) {
        if (slider->IsOnHandle(QPoint(x, y))) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return QPoint((first + last) / 2, y);
}

}  // namespace

class KitSliderTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows sit on both sides of each step threshold: a span of 29 gives 1 while 30 gives 2, and 59
    // gives 2 while 60 gives 5. The row -100..199 has span 299 and gets the same step as 0..150,
    // so the span counts and not the maximum. A zero span, 5..5, still gets step 1.
    void automaticSingleStep_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::newRow("0..29") << 0 << 29 << 1;
        QTest::newRow("0..30") << 0 << 30 << 2;
        QTest::newRow("0..59") << 0 << 59 << 2;
        QTest::newRow("0..60") << 0 << 60 << 5;
        QTest::newRow("0..100") << 0 << 100 << 5;
        QTest::newRow("0..150") << 0 << 150 << 10;
        QTest::newRow("-100..199") << -100 << 199 << 10;
        QTest::newRow("0..300") << 0 << 300 << 25;
        QTest::newRow("0..750") << 0 << 750 << 50;
        QTest::newRow("0..1000") << 0 << 1000 << 50;
        QTest::newRow("0..1500") << 0 << 1500 << 100;
        QTest::newRow("0..3000") << 0 << 3000 << 250;
        QTest::newRow("0..7500") << 0 << 7500 << 500;
        QTest::newRow("0..14999") << 0 << 14999 << 500;
        QTest::newRow("0..15000") << 0 << 15000 << 1000;
        QTest::newRow("empty") << 5 << 5 << 1;
    }

    void automaticSingleStep()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        std::unique_ptr<GUI::CSlider> slider(MakeSlider(nullptr, minimum, maximum));
        // CalcSingleStep and the inner slider's singleStep must agree, so the computed step is
        // also installed on the slider.
        QCOMPARE(slider->CalcSingleStep(), step);
        QCOMPARE(slider->GetSlider()->singleStep(), step);
        // The start value is the midpoint with integer division: -100..199 gives 99 / 2 = 49, and
        // 5..5 gives 5.
        QCOMPARE(slider->GetValue(), (minimum + maximum) / 2);
    }

    // With range -7..93 and grating 10, the grid starts at the minimum: -7, 3, 13, ..., 93. 0 is 3
    // from 3 and 7 from -7, so it snaps to 3. 98 is tied between 93 and 103, goes away from zero
    // to 103, and is then clamped to 93. -2 ties between -7 and 3 and goes to -7, and 8 ties
    // between 3 and 13 and goes to 13.
    void gratingSnapsToGridFromMinimum_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("committed");
        QTest::newRow("0 -> 3") << 0 << 3;
        QTest::newRow("98 -> 93 (clamped after grating)") << 98 << 93;
        QTest::newRow("-7 stays") << -7 << -7;
        QTest::newRow("-2 tie away from zero -> -7") << -2 << -7;
        QTest::newRow("8 tie away from zero -> 13") << 8 << 13;
        QTest::newRow("-50 clamped") << -50 << -7;
    }

    void gratingSnapsToGridFromMinimum()
    {
        QFETCH(int, value);
        QFETCH(int, committed);
        std::unique_ptr<GUI::CSlider> slider(MakeSlider(nullptr, -7, 93));
        slider->SetGrating(10);
        // The second argument true keeps the change silent, as setValueReportsChangeAndFinish
        // shows, so only the stored values are checked here.
        slider->SetValue(value, true);
        QCOMPARE(slider->GetValue(), committed);
        // The snapped value must reach the inner slider and the spin box too, not only the
        // composite's own record.
        QCOMPARE(slider->GetSlider()->value(), committed);
        QCOMPARE(slider->GetSpinBox()->value(), committed);
    }

    // Uses the default constructor, so its own range and automatic step apply.
    void gratingAndSingleStep()
    {
        GUI::CSlider slider(nullptr);
        slider.SetGrating(10);
        // A grating also becomes the keyboard single step.
        QCOMPARE(slider.GetSlider()->singleStep(), 10);
        slider.SetGrating(3);
        // A grating of 3 does not give step 3. The step becomes 6, a multiple of the grating.
        QCOMPARE(slider.GetSlider()->singleStep(), 6);
        slider.SetValue(10, true);
        // 10 lies 1 from grid point 9 and 2 from 12, so it snaps to 9.
        QCOMPARE(slider.GetValue(), 9);
        // An explicit single step replaces the grating, which the next SetValue shows.
        slider.SetSingleStep(7);
        QCOMPARE(slider.GetSlider()->singleStep(), 7);
        slider.SetValue(10, true);  // grating cleared
        QCOMPARE(slider.GetValue(), 10);
        slider.SetSingleStep(5000);
        // Steps are capped at 1000.
        QCOMPARE(slider.GetSlider()->singleStep(), 1000);
        slider.SetSingleStep(0);
        // A zero step is not kept; the slider gets 5 instead.
        QCOMPARE(slider.GetSlider()->singleStep(), 5);
        slider.SetGrating(5000);
        // The cap of 1000 also applies to the step derived from a grating.
        QCOMPARE(slider.GetSlider()->singleStep(), 1000);
    }

    // Quantisation aligns steps to multiples of the step counted from zero. Grating instead counts
    // from the minimum.
    void quantisedFirstStepUpFromMinimum()
    {
        std::unique_ptr<GUI::CSlider> slider(MakeSlider(nullptr, -7, 93));
        slider->SetQuantisationEnabled(true);
        slider->SetSingleStep(5);
        slider->SetValue(-7, true);
        // The spies are attached after the silent start value, so they count only the four steps
        // below.
        QSignalSpy changed(slider.get(), &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(slider.get(), &GUI::CSlider::SigControlFinished);
        // From -7 the first step goes to the next multiple of 5, which is 0, not -7 + 5 = -2.
        slider->SingleStepPlus();
        QCOMPARE(slider->GetValue(), 0);
        QTest::keyClick(slider->GetSlider(), Qt::Key_Right);
        QCOMPARE(slider->GetValue(), 5);
        QTest::keyClick(slider->GetSlider(), Qt::Key_Left);
        QTest::keyClick(slider->GetSlider(), Qt::Key_Left);
        QCOMPARE(slider->GetValue(), -5);
        // Each step, whether by call or by arrow key, reports exactly one change and one finish.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(finished.count(), 4);

        slider->SetQuantisationEnabled(false);
        slider->SetValue(-7, true);
        slider->SingleStepPlus();
        // Without quantisation the same step is plain addition: -7 + 5 = -2.
        QCOMPARE(slider->GetValue(), -2);
    }

    void relativeValues()
    {
        std::unique_ptr<GUI::CSlider> slider(MakeSlider(nullptr, 0, 5));
        // 0.5 of the span 5 is 2.5, which rounds to 3. Reading back gives 3 / 5 = 0.6, so relative
        // values do not survive the trip unchanged.
        slider->SetValueFloat(0.5f, true);
        QCOMPARE(slider->GetValue(), 3);
        QCOMPARE(slider->GetValueFloat(), 0.6f);
        // Relative values above 1 are clamped to the maximum.
        slider->SetValueFloat(2.0f, true);
        QCOMPARE(slider->GetValue(), 5);
        slider->SetResetValueFloat(0.2f);
        // 0.2 of span 5 gives reset value 1 on the inner slider.
        QCOMPARE(slider->GetSlider()->GetResetValue(), 1);
        std::unique_ptr<GUI::CSlider> empty(MakeSlider(nullptr, 4, 4));
        // A zero span reports 0.0 as its relative value.
        QCOMPARE(empty->GetValueFloat(), 0.0f);
    }

    void setValueReportsChangeAndFinish()
    {
        GUI::CSlider slider(nullptr);
        QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
        // A reported SetValue sends both signals, one each.
        slider.SetValue(80, false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);
        // Repeating the last reported value sends nothing.
        slider.SetValue(80, false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);

        // A silent value is recorded: stepping back to the old value is a change.
        slider.SetValue(75, true);
        QCOMPARE(changed.count(), 1);
        // 75 was recorded as the last reported value even though it was silent. The step to 80
        // therefore counts as a change, although 80 was reported before.
        slider.SingleStepPlus();
        QCOMPARE(slider.GetValue(), 80);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(finished.count(), 2);

        // Actions triggered on the composite go through the same reporting path as SingleStepPlus.
        slider.TriggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(slider.GetValue(), 75);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(finished.count(), 3);
    }

    void dragReportsByUpdateMode_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::newRow("without smooth update") << false;
        QTest::newRow("with smooth update") << true;
    }

    // setSliderDown and setSliderPosition imitate a drag without mouse events.
    void dragReportsByUpdateMode()
    {
        QFETCH(bool, smooth);
        GUI::CSlider slider(nullptr);
        slider.SetSmoothUpdate(smooth);
        QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
        GUI::COpacitySlider* inner = slider.GetSlider();
        inner->setSliderDown(true);
        inner->setSliderPosition(60);
        inner->setSliderPosition(70);
        // The value follows the handle during the drag in both modes. Only the reporting differs.
        QCOMPARE(slider.GetValue(), 70);
        // Smooth update reports every position, here 60 and 70. Otherwise nothing is reported
        // until release.
        QCOMPARE(changed.count(), smooth ? 2 : 0);
        QCOMPARE(finished.count(), 0);
        // Release sends the finish in both modes. Without smooth update it also sends the single
        // change for the whole drag.
        inner->setSliderDown(false);
        QCOMPARE(changed.count(), smooth ? 2 : 1);
        QCOMPARE(finished.count(), 1);

        // A drag that ends where it started reports nothing.
        inner->setSliderDown(true);
        inner->setSliderPosition(90);
        inner->setSliderPosition(70);
        inner->setSliderDown(false);
        // With smooth update, 90 and 70 are each reported and the drag still finishes. Without it,
        // the end value equals the start, so neither signal is sent.
        QCOMPARE(changed.count(), smooth ? 4 : 1);
        QCOMPARE(finished.count(), smooth ? 2 : 1);
    }

    void mouseDragWithoutSmoothUpdate()
    {
        GUI::CSlider slider(nullptr);
        // A real size and an exposed window are needed so handle geometry and mouse positions mean
        // something.
        slider.resize(300, 50);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        GUI::COpacitySlider* inner = slider.GetSlider();
        QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
        const QPoint start = HandleCentre(inner);
        // The press must land on the handle, or the slider is not put into the down state.
        QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(inner->isSliderDown());
        // The move event is built by hand with LeftButton among the held buttons, so the slider
        // treats it as a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(60, 0)), inner->mapToGlobal(QPointF(start + QPoint(60, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(inner, &move);
        // The value already moves during the drag, but as in the non-smooth drag test no change is
        // sent until release.
        QVERIFY(slider.GetValue() > 50);
        QCOMPARE(changed.count(), 0);
        QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    void doubleClickOnHandleResets()
    {
        GUI::CSlider slider(nullptr);
        slider.resize(300, 50);
        slider.SetResetValue(20);
        // The start value is set silently before the spies exist, so only the double-clicks are
        // counted.
        slider.SetValue(70, true);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        GUI::COpacitySlider* inner = slider.GetSlider();
        QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);

        // Beside the handle: no reset.
        const QPoint beside(inner->width() - 3, inner->height() / 2);
        // At value 70 the point 3 pixels from the right end must miss the handle, or the first
        // half of the test would prove nothing.
        QVERIFY(!inner->IsOnHandle(beside));
        QTest::mouseDClick(inner, Qt::LeftButton, Qt::NoModifier, beside);
        // A double-click beside the handle may still move the value like an ordinary click, so its
        // changes are counted and used as the base below.
        QVERIFY(slider.GetValue() != 20);
        const int changesBeside = changed.count();

        QTest::mouseDClick(inner, Qt::LeftButton, Qt::NoModifier, HandleCentre(inner));
        QCOMPARE(slider.GetValue(), 20);
        QCOMPARE(changed.count(), changesBeside + 1);
        // The finish count uses the same base, so clicks beside the handle must report change and
        // finish in equal numbers.
        QCOMPARE(finished.count(), changesBeside + 1);
        // The double-click must not leave the slider in a drag.
        QVERIFY(!inner->isSliderDown());
    }

    void keyThrottle()
    {
        GUI::CSlider slider(nullptr);
        slider.SetSingleStep(1);
        // With a delay of 1000, repeated Up presses inside that time collapse into one step.
        slider.GetSlider()->SetInputDelay(1000);
        slider.SetValue(50, true);
        QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
        QTest::keyClick(slider.GetSlider(), Qt::Key_Up);
        QTest::keyClick(slider.GetSlider(), Qt::Key_Up);
        QTest::keyClick(slider.GetSlider(), Qt::Key_Up);
        QCOMPARE(slider.GetValue(), 51);  // once per input delay
        // Right keeps stepping while Up is throttled: 51 + 2 = 53, giving three changes in all.
        QTest::keyClick(slider.GetSlider(), Qt::Key_Right);
        QTest::keyClick(slider.GetSlider(), Qt::Key_Right);
        QCOMPARE(slider.GetValue(), 53);  // Left and Right are not throttled
        QCOMPARE(changed.count(), 3);

        // Delay 0 turns throttling off, so two Up presses 5 ms apart both step, from 53 to 55.
        slider.GetSlider()->SetInputDelay(0);
        QTest::qWait(20);
        QTest::keyClick(slider.GetSlider(), Qt::Key_Up);
        QTest::qWait(5);
        QTest::keyClick(slider.GetSlider(), Qt::Key_Up);
        QCOMPARE(slider.GetValue(), 55);
    }

    void returnInSpinBoxCommitsAndMovesFocus()
    {
        QDialog dialog;
        QVBoxLayout layout(&dialog);
        GUI::CSlider* slider = MakeSlider(&dialog, 0, 100);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        // The dialog has a default button, so a Return that escaped the spin box would click it
        // and close the dialog.
        ok->setDefault(true);
        layout.addWidget(slider);
        layout.addWidget(ok);
        QVERIFY(KitTest::ShowActive(&dialog));
        QSignalSpy changed(slider, &GUI::CSlider::SigValueChanged);
        QSignalSpy finished(slider, &GUI::CSlider::SigControlFinished);
        QSignalSpy pressed(ok, &QPushButton::clicked);

        GUI::CSpinBoxExt* spin = slider->GetSpinBox();
        spin->setFocus();
        QVERIFY(spin->hasFocus());
        spin->selectAll();
        // Typing replaces the selected text without reporting anything. Only Return commits.
        QTest::keyClicks(spin, QStringLiteral("30"));
        QCOMPARE(changed.count(), 0);
        // Return commits 30 to the composite and the inner slider, sends one change and one
        // finish, and moves focus to the slider.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(slider->GetValue(), 30);
        QCOMPARE(slider->GetSlider()->value(), 30);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(slider->GetSlider()->hasFocus());
        // The Return is consumed by the spin box: the default button is not clicked and the dialog
        // stays open.
        QCOMPARE(pressed.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    void opacityAndEnabledState()
    {
        std::unique_ptr<GUI::CSlider> withSpin(MakeSlider(nullptr, 0, 10));
        withSpin->SetOpacity(0.25f);
        // With a spin box present, SetOpacity leaves the inner slider fully opaque.
        QCOMPARE(withSpin->GetSlider()->GetOpacity(), 1.0f);

        GUI::CSlider plain(nullptr);
        plain.SetOpacity(0.25f);
        // Without a spin box the opacity reaches the inner slider and every COpacityLabel child.
        QCOMPARE(plain.GetSlider()->GetOpacity(), 0.25f);
        for (GUI::COpacityLabel* label : plain.findChildren<GUI::COpacityLabel*>())
            QCOMPARE(label->GetOpacity(), 0.25f);

        // Disabling the composite also disables its spin box.
        withSpin->SetEnabled(false);
        QVERIFY(!withSpin->IsEnabled());
        QVERIFY(!withSpin->GetSpinBox()->isEnabled());
        withSpin->SetEnabled(true);
        QVERIFY(withSpin->IsEnabled());
    }

    void modifiedHandleStyle()
    {
        GUI::CSlider slider(nullptr);
        // The modified style is tied to the neutral value: it appears only while the value differs
        // from 50.
        slider.SetNeutralValueEnabled(true);
        slider.SetNeutralValue(50);
        // SetStyleSheet takes only the gradient stops. The composite wraps them in a horizontal
        // groove rule on the inner slider.
        slider.SetStyleSheet(QStringLiteral("stop:0 #000000, stop:1 #ffffff"));
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        const QString base = QStringLiteral(
            "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
            "stop:0 #000000, stop:1 #ffffff); }");
        QCOMPARE(slider.GetSlider()->styleSheet(), base);
        QVERIFY(slider.HasNeutralValue());
        // A value away from the neutral 50 appends handle rules: red, and a 130 % lighter red on
        // hover.
        slider.SetValue(80, false);
        QVERIFY(!slider.HasNeutralValue());
        const QString modified = QStringLiteral("QSlider::handle:horizontal { background: #ff0000; }"
                                                "QSlider::handle:horizontal:hover { background: %1; }")
                                     .arg(QColor(Qt::red).lighter(130).name());
        QCOMPARE(slider.GetSlider()->styleSheet(), base + modified);
        // Returning to the neutral value drops the handle rules and leaves the groove rule alone.
        slider.SetValue(50, false);
        QCOMPARE(slider.GetSlider()->styleSheet(), base);
    }
};

// The moc include below is required because this Q_OBJECT class is defined in a .cpp file.
NEVKO_REGISTER_QTEST(KitSliderTest)
#include "slider_test.moc"
