// The RAW window's exposure strip: real exposures only, the master selected, a click
// choosing the right series index, thumbnails that wait until they are scrolled into view.
#include <QtTest>

#include "gui/raw/rawmoduleexposures.h"
#include "model/exposureseries.h"
#include "test_registry.h"
#include "tests/gui/rawmoduletestseries.h"

#include <QScrollBar>

using rawmoduletest::Series;

class RawModuleExposuresTest : public QObject
{
    Q_OBJECT

private slots:
    void realExposuresOnlyAndAClickSelectsTheSeriesIndex()
    {
        // Per the checks below, true marks a non-real entry and 2 is the master's series index.
        // Source 1 is dropped, leaving 3 exposures.
        Series s({false, true, false, false}, 2);
        CRawModuleExposureSeries strip(nullptr);
        strip.Init();
        QCOMPARE(strip.GetNumExposures(), 3);
        // Entry positions skip the dropped entry, so entry 1 maps to source 2.
        QCOMPARE(strip.Entry(1)->GetSourceIdx(), 2u);
        QCOMPARE(strip.GetSelectedExposureIdx(), 1);  // the master
        QCOMPARE(strip.GetSelectedExposureSourceIdx(), 2);
        QVERIFY(!strip.isHidden());

        strip.show();
        QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);
        // Clicking entry 2 selects source 3 and emits one update of kind 5.
        QTest::mouseClick(strip.Entry(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(strip.GetSelectedExposureSourceIdx(), 3);
        QVERIFY(!strip.Entry(1)->IsSelected());
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates[0][0].toUInt(), 5u);
        // The master label stays on the master entry, whichever exposure is selected.
        QVERIFY(strip.Entry(2)->MasterLabel()->isHidden());
        QVERIFY(!strip.Entry(1)->MasterLabel()->isHidden());
        // The title keeps the name's ends; the tooltip the whole name.
        QVERIFY(strip.Entry(0)->title().contains(QStringLiteral("...")));
        QVERIFY(strip.Entry(0)->title().startsWith(QStringLiteral("exp")));
        QVERIFY(strip.Entry(0)->toolTip().contains(QStringLiteral("exposure_0_with_a_rather_long_file_name.tif")));

        // 7 is out of range for four sources, so the selection stays as it was.
        strip.SelectExposure(7);  // invalid: unchanged
        QCOMPARE(strip.GetSelectedExposureSourceIdx(), 3);
        strip.Exit();
        // Exit empties the strip and clears the selection.
        QCOMPARE(strip.GetNumExposures(), 0);
        QCOMPARE(strip.GetSelectedExposureSourceIdx(), -1);
    }

    void oneRealExposureHidesTheStrip()
    {
        Series s({true, false, true});
        CRawModuleExposureSeries strip(nullptr);
        strip.show();
        strip.Init();
        QCOMPARE(strip.GetNumExposures(), 1);
        // With one real exposure the strip hides itself, even though it was shown.
        QVERIFY(strip.isHidden());
        QCOMPARE(strip.GetSelectedExposureIdx(), -1);  // the master is synthetic
    }

    void hiddenThumbnailsWaitUntilScrolledIntoView()
    {
        Series s({false, false, false, false, false, false, false});
        CRawModuleExposureSeries strip(nullptr);
        strip.Init();
        // At a fixed height of 260 not all seven thumbnails fit, so some lie outside the view.
        strip.setFixedHeight(260);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        strip.verticalScrollBar()->setValue(0);
        QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);
        SRawModuleData values;
        values.SetValue(SRawModuleData::eFX_SEPIA, 0.6f);
        // Alternates waiting for the calculation thread, processing events and non-forced updates
        // for twenty rounds. Every thumbnail in view can then finish before the checks.
        auto settle = [&] {
            for (int round = 0; round < 20; ++round) {
                CRawModuleLabel::WaitForCalcThread();
                QCoreApplication::processEvents();
                strip.Update(false, values);
            }
            CRawModuleLabel::WaitForCalcThread();
            QCoreApplication::processEvents();
        };
        strip.Update(true, values);
        settle();
        QVERIFY(!strip.Entry(0)->NeedsCalc());
        QVERIFY(strip.Entry(6)->NeedsCalc());
        const int pending = strip.GetNumNeedsCalc();
        // Some thumbnails remain pending, but not all seven.
        QVERIFY(pending > 0 && pending < 7);

        updates.clear();
        strip.verticalScrollBar()->setValue(strip.verticalScrollBar()->maximum());
        // Scrolling pending thumbnails into view asks for one update of kind 4.
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates[0][0].toUInt(), 4u);
        settle();
        QVERIFY(!strip.Entry(6)->NeedsCalc());
        // The newly visible thumbnails get calculated, so fewer remain pending.
        QVERIFY(strip.GetNumNeedsCalc() < pending);

        // Nothing pending: scrolling asks for nothing.
        strip.verticalScrollBar()->setValue(0);
        settle();
        updates.clear();
        // The check only makes sense once nothing is pending. Otherwise the slot skips it.
        if (strip.GetNumNeedsCalc() == 0) {
            strip.verticalScrollBar()->setValue(strip.verticalScrollBar()->maximum());
            QCOMPARE(updates.count(), 0);
        }
    }
};

NEVKO_REGISTER_QTEST(RawModuleExposuresTest)
#include "rawmoduleexposures_test.moc"
