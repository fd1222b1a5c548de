// The real-time slider animation of the post-processing dock, on an injected clock and
// event pump: the preview question, the engine settings during and after a sweep, the
// triangle sweep back to the start, the 3.5 ms budget per step, Escape, inactive entries.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing.h"
#include "test_registry.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

struct SAnimationHost : IPostProcessingDockHost {
    bool preview = true;
    bool answer = true;
    int asked = 0;
    int toggles = 0;
    int changes = 0;
    QStringList counted;
    QString text;
    double clock = 0.0;
    int pumps = 0;
    int escapeAtPump = -1;  // sets the key-pressed flag at this pump
    bool PreviewMode() const override { return preview; }
    void TogglePreviewMode() override
    {
        ++toggles;
        preview = !preview;
    }
    bool Ask(QWidget*, const QString&, const QString&) override
    {
        ++asked;
        return answer;
    }
    void MarkChanged() override { ++changes; }
    void CountStatistic(const QString& counter) override { counted << counter; }
    void SetDisplayText(const QString& t) override { text = t; }
    double Now() const override { return clock; }
    void ProcessEvents() override
    {
        if (++pumps == escapeAtPump)
            RZ_UI_SetKeyPressedMode(1);
    }
};

struct SRerun {
    float value;
    float exponent;
    float sampleRate;
    int animMode;
};

// A dock with one Fattal entry selected; every rerun is recorded and may cost time.
struct SSweep {
    SAnimationHost host;
    Dock dock{QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), &host};
    CPostProcessing preset;
    QVector<SRerun> reruns;
    QVector<double> costs;  // cost of rerun n in milliseconds (0 past the end)
    float savedRate = RZ_UI_GetKernelSampleRate();
    float savedExponent = RZ_UI_GetKernelExponent();
    SSweep()
    {
        dock.SetCurrentPostProcessing(&preset);
        dock.addNewOperator(dock.FindOperatorListItem(OperatorEffectId(QStringLiteral("RZ_calcPixelTMfattal"))));
        QObject::connect(&dock, &Dock::updateCurrentPostProcessing, [this] {
            reruns << SRerun{preset.Chain()[0].parameters[1].pfValues[0], RZ_UI_GetKernelExponent(),
                             RZ_UI_GetKernelSampleRate(), RZ_UI_GetAnimMode()};
            host.clock += costs.value(reruns.size() - 1, 0.0);
        });
        RZ_UI_SetKeyPressedMode(0);
    }
    ~SSweep()
    {
        RZ_UI_SetKernelSampleRate(savedRate);
        RZ_UI_SetKernelExponent(savedExponent);
        RZ_UI_SetKeyPressedMode(0);
        RZ_UI_SetAnimMode(0);
    }
    const Dock::SParameterSet& set() { return dock.ParameterSet(0); }
    HDRSlider* slider() { return set().sliders[1]; }
    void press() { set().sliderButtons[1]->click(); }
};

}  // namespace

class PPSliderAnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void declinedPreviewQuestionChangesNothing()
    {
        SSweep s;
        s.host.preview = false;
        s.host.answer = false;
        const float exponent = RZ_UI_GetKernelExponent();
        s.press();
        QCOMPARE(s.host.asked, 1);
        QVERIFY(s.reruns.isEmpty());
        QVERIFY(s.host.counted.isEmpty());
        QCOMPARE(s.host.changes, 0);
        QCOMPARE(s.host.toggles, 0);
        QCOMPARE(RZ_UI_GetKernelExponent(), exponent);
        // "Ja" switches preview mode on and sweeps.
        s.host.answer = true;
        s.press();
        QCOMPARE(s.host.toggles, 1);
        QVERIFY(s.host.preview);
        QCOMPARE(s.reruns.size(), 1500);
    }

    void engineSettingsDuringAndAfter_data()
    {
        QTest::addColumn<float>("exponent");
        QTest::addColumn<float>("during");
        QTest::newRow("2") << 2.0f << 3.5f;
        QTest::newRow("5") << 5.0f << 5.0f;
    }
    void engineSettingsDuringAndAfter()
    {
        QFETCH(float, exponent);
        QFETCH(float, during);
        SSweep s;
        RZ_UI_SetKernelExponent(exponent);
        RZ_UI_SetKernelSampleRate(1.0f);
        s.press();
        QCOMPARE(s.reruns.size(), 1500);
        QCOMPARE(s.reruns[0].exponent, during);
        QCOMPARE(s.reruns[0].sampleRate, 0.45f);
        QCOMPARE(s.reruns[0].animMode, 1);
        QCOMPARE(s.reruns[1498].exponent, during);
        // The last rerun runs with the settings restored, outside the animation mode.
        QCOMPARE(s.reruns.last().exponent, exponent);
        QCOMPARE(s.reruns.last().sampleRate, 1.0f);
        QCOMPARE(s.reruns.last().animMode, 0);
        QCOMPARE(RZ_UI_GetKernelExponent(), exponent);
        QCOMPARE(RZ_UI_GetKernelSampleRate(), 1.0f);
        QCOMPARE(RZ_UI_GetAnimMode(), 0);
        QCOMPARE(s.host.changes, 1);
        QCOMPARE(s.host.counted, QStringList({"m_iAnimModeUsed"}));
    }

    void fullSweepEndsAtTheStart_data()
    {
        QTest::addColumn<float>("start");
        QTest::newRow("middle") << 0.65f;
        QTest::newRow("top") << 1.0f;
    }
    void fullSweepEndsAtTheStart()
    {
        QFETCH(float, start);
        SSweep s;
        s.slider()->SetResetToValueF(start);
        s.preset.Chain()[0].parameters[1].pfValues[0] = start;
        const float a = s.slider()->GetValueF();
        s.press();
        QCOMPARE(s.slider()->GetValueF(), a);
        QCOMPARE(s.preset.Chain()[0].parameters[1].pfValues[0], a);
        QCOMPARE(s.reruns.last().value, a);
        // Up first (from the top: down at once), reaching both ends on the way.
        QVERIFY(start < 1.0f ? s.reruns[10].value > a : s.reruns[10].value < a);
        float low = 1.0f, high = 0.0f;
        for (const SRerun& r : s.reruns) {
            low = qMin(low, r.value);
            high = qMax(high, r.value);
        }
        QVERIFY(low < 0.01f);
        QCOMPARE(high, 1.0f);
        QCOMPARE(s.host.text, s.slider()->GetName() + QStringLiteral(" %1").arg(int(100 * a)) +
                                  s.slider()->GetUnitLabel()->text());
    }

    void slowRerunsSkipSteps()
    {
        SSweep s;
        s.costs = {35.0};
        s.press();
        // The 35 ms rerun lets the next ten steps pass without a rerun.
        QCOMPARE(s.reruns.size(), 1500 - 10);
        SSweep slow;
        slow.costs = QVector<double>(2000, 1.0e6);
        slow.press();
        // Every rerun costs far more than the sweep has left: the last step reruns anyway.
        QCOMPARE(slow.reruns.size(), 2);
        QCOMPARE(slow.reruns.last().animMode, 0);
    }

    void escapeKeepsTheValueReached()
    {
        SSweep s;
        s.host.escapeAtPump = 200;  // one pump before the loop, one per step
        const float a = s.slider()->GetValueF();
        s.press();
        QCOMPARE(RZ_UI_GetAnimMode(), 0);
        const float reached = s.slider()->GetValueF();
        QVERIFY(qAbs(reached - a) > 0.1f);
        QCOMPARE(s.preset.Chain()[0].parameters[1].pfValues[0], reached);
        QCOMPARE(s.reruns.size(), 199);
        QCOMPARE(s.reruns.last().value, reached);
        QCOMPARE(s.reruns.last().animMode, 0);
    }

    void inactiveEntryStoresWithoutRerun()
    {
        SSweep s;
        s.dock.ChainList()->item(0)->setCheckState(Qt::Unchecked);
        s.reruns.clear();
        s.host.escapeAtPump = 50;
        s.press();
        QVERIFY(s.reruns.isEmpty());
        QCOMPARE(s.preset.Chain()[0].parameters[1].pfValues[0], s.slider()->GetValueF());
        QVERIFY(!s.host.text.isEmpty());
    }
};

NEVKO_REGISTER_QTEST(PPSliderAnimationTest)

#include "hdrpostprocessingdockwidget_animation_test.moc"
