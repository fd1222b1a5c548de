// Widget kit foundations: check box reporting and modified style, opacity label, group box.
#include <QSignalSpy>
#include <QtTest>

#include "gui/kit/GUI_widgetbase.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

class KitWidgetBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxSilentChangeCountsAsReported()
    {
        GUI::CCheckBox box(nullptr);
        box.setText(QStringLiteral("Box"));
        QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);
        // A silent SetValue changes the state but sends nothing.
        box.SetValue(true, true);
        QVERIFY(box.GetValue());
        QCOMPARE(spy.count(), 0);
        // The state is unchanged, so there is nothing to report.
        box.SetValue(true, false);  // same state: nothing, also without suppression
        QCOMPARE(spy.count(), 0);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The click at x = 8 lands on the indicator. The toggle from the user is reported once.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box.height() / 2));
        QVERIFY(!box.GetValue());
        QCOMPARE(spy.count(), 1);
        // The last reported state is false, so setting true sends a second signal.
        box.SetValue(true, false);
        QCOMPARE(spy.count(), 2);
    }

    void checkBoxUnblocksSignalsAfterSetValue()
    {
        GUI::CCheckBox box(nullptr);
        box.blockSignals(true);
        // After SetValue the box's signals are unblocked, even though the caller had blocked them
        // beforehand.
        box.SetValue(true, true);
        QVERIFY(!box.signalsBlocked());
    }

    // The modified style appears only when the display is on and checked differs from neutral.
    void checkBoxModifiedStyle_data()
    {
        QTest::addColumn<bool>("displayOn");
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("modified");
        QTest::newRow("display off, differs") << false << true << false << false;
        QTest::newRow("display off, equal") << false << false << false << false;
        QTest::newRow("neutral true, checked") << true << true << true << false;
        QTest::newRow("neutral true, unchecked") << true << true << false << true;
        QTest::newRow("neutral false, checked") << true << false << true << true;
    }

    void checkBoxModifiedStyle()
    {
        QFETCH(bool, displayOn);
        QFETCH(bool, neutral);
        QFETCH(bool, checked);
        QFETCH(bool, modified);
        GUI::CCheckBox box(nullptr);
        box.SetNeutralValueEnabled(displayOn);
        box.SetNeutralValue(neutral);
        box.SetModifiedColor(QColor(0x12, 0xAB, 0x34));
        // Setting the opposite state first makes the second call a real change, which the style
        // needs.
        box.SetValue(!checked, true);
        box.SetValue(checked, true);
        // HasNeutralValue is true only with the display on and the state equal to neutral.
        QCOMPARE(box.HasNeutralValue(), displayOn && checked == neutral);
        // Both indicator states get the modified colour, written as lower-case hex.
        const QString expected = QStringLiteral("QCheckBox::indicator:checked { background: #12ab34; }"
                                                "QCheckBox::indicator:unchecked { background: #12ab34; }");
        QCOMPARE(box.styleSheet(), modified ? expected : QString());
    }

    // The style is rebuilt on value changes only, whether from SetValue or a user toggle.
    void checkBoxStyleFollowsOnlyValueChanges()
    {
        GUI::CCheckBox box(nullptr);
        box.SetNeutralValueEnabled(true);
        box.SetNeutralValue(false);
        box.SetValue(false, true);
        QVERIFY(box.styleSheet().isEmpty());
        // Changing the neutral value does not restyle by itself.
        box.SetNeutralValue(true);  // stored only
        QVERIFY(box.styleSheet().isEmpty());
        // The first toggle gives true, which equals the neutral true, so the sheet stays empty.
        box.toggle();  // user path: toggled -> restyle
        QVERIFY(box.styleSheet().isEmpty());
        box.toggle();
        // The second toggle gives false, which differs from neutral. With no modified colour set,
        // the sheet carries #ff0000.
        QVERIFY(box.styleSheet().contains(QStringLiteral("#ff0000")));
    }

    void opacityLabelPaintsTextWithOpacity()
    {
        GUI::COpacityLabel label(QStringLiteral("WWWW"), nullptr);
        label.setStyleSheet(QStringLiteral("color: black;"));
        label.resize(80, 30);
        // Opaque black text gives a maximum alpha of 255.
        QCOMPARE(KitTest::MaxAlpha(&label), 255);
        label.SetOpacity(0.5f);
        // At 0.5, 255 * 0.5 is about 128. The tolerance of 2 allows for rounding.
        QVERIFY(qAbs(KitTest::MaxAlpha(&label) - 128) <= 2);
        label.SetOpacity(0.0f);
        QCOMPARE(KitTest::MaxAlpha(&label), 0);

        GUI::COpacityLabel pixmapOnly(QString(), nullptr);
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::black);
        pixmapOnly.setPixmap(pixmap);
        pixmapOnly.resize(20, 20);
        // A label with empty text and only a pixmap paints nothing visible.
        QCOMPARE(KitTest::MaxAlpha(&pixmapOnly), 0);
    }

    void opacityLabelStyleSheetTakesEffectOnShow()
    {
        GUI::COpacityLabel label(QStringLiteral("Text"), nullptr);
        // The sheet is held back and applied on show.
        label.SetStyleSheet(QStringLiteral("font: 9px;"));
        QVERIFY(label.styleSheet().isEmpty());
        label.show();
        QCOMPARE(label.styleSheet(), QStringLiteral("font: 9px;"));
    }

    void sameOpacityRepaintsOnce()
    {
        GUI::COpacityLabel label(QStringLiteral("Text"), nullptr);
        label.resize(60, 20);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // Pending paints are flushed first so the counter sees only the repaints caused by
        // SetOpacity.
        QCoreApplication::processEvents();
        KitTest::PaintCounter counter;
        label.installEventFilter(&counter);
        label.SetOpacity(0.25f);
        // A new opacity repaints at once, inside SetOpacity, not through a queued update.
        QCOMPARE(counter.paints, 1);  // synchronous repaint
        label.SetOpacity(0.25f);
        // The same opacity again causes no repaint.
        QCOMPARE(counter.paints, 1);
        QCOMPARE(label.GetOpacity(), 0.25f);
    }

    void opacityGroupBoxFades()
    {
        GUI::COpacityGroupBox box(nullptr);
        box.setTitle(QStringLiteral("Group"));
        box.resize(100, 60);
        // With its title the box paints something. At opacity 0 it paints nothing.
        QVERIFY(KitTest::MaxAlpha(&box) > 0);
        box.SetOpacity(0.0f);
        QCOMPARE(KitTest::MaxAlpha(&box), 0);
    }
};

// The moc include below is required for the Q_OBJECT class defined in this .cpp file.
NEVKO_REGISTER_QTEST(KitWidgetBaseTest)
#include "widgetbase_test.moc"
