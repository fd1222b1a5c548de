// Batch window, the preview pass: passes over all series, one series or two compute exactly
// those while the progress bar moves for every index; a preset change applies the preset
// again without fusing, an operator change fuses again; a request whose series was removed
// meanwhile, and everything of a superseded pass, changes nothing; each pass ends once; the
// user's preview mode stays as it was. Series hold scaled copies of the focus-ring shots.
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/hdrbatchwindow.h"
#include "tests/gui/batchseriestestsupport.h"
#include "tests/gui/guitestsupport.h"
#include "model/batchpreview.h"
#include "test_registry.h"

namespace {

constexpr int kSeries = 6;

struct Fixture {
    guitest::TempUserFolder folder;
    QMainWindow main;
    IBatchWindowHost host;
    std::unique_ptr<HDRBatchWindow> window;
    QSignalSpy* computed = nullptr;
    QSignalSpy* finished = nullptr;
    QSignalSpy* bar = nullptr;

    // kSeries series of two shots each (shots i and i + 1 of the ring), shown.
    Fixture()
    {
        main.setGeometry(0, 0, 1200, 1000);
        window.reset(new HDRBatchWindow(&main, nullptr, nullptr));
        window->SetHost(&host);
        window->setWindowMode(0);
        window->show();
        for (int s = 0; s < kSeries; ++s) {
            HDRBatchExposureWidget* w = window->addBatchExposureSeries(Shot(s));
            w->AddExposureBatch(Shot((s + 1) % kSeries));
            w->RefreshExposureSeries(true);
        }
        computed = new QSignalSpy(window.get(), &HDRBatchWindow::previewComputed);
        finished = new QSignalSpy(window.get(), &HDRBatchWindow::previewPassFinished);
        bar = new QSignalSpy(window->m_pProgressBar, &QProgressBar::valueChanged);
        window->m_pProgressBar->setValue(0);
    }
    ~Fixture()
    {
        delete computed;
        delete finished;
        delete bar;
        if (window) {
            window->DoLeaveBatchWindowActions();
            window->hide();
        }
    }
    static CExposureBatch* Shot(int i)
    {
        return batchtest::MakePhotoRecord(
            QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i), 400);
    }
    HDRBatchWindow& w() { return *window; }
    // The picture each series' preview label shows (a refresh shows the series' last shot
    // there until a preview comes).
    QList<qint64> PreviewKeys() const
    {
        QList<qint64> keys;
        for (HDRBatchExposureWidget* widget : window->m_BatchExposureWidgets)
            keys << widget->m_pSeriesPreviewLabel->pixmap().cacheKey();
        return keys;
    }
    // Index and fused flag of every preview shown so far, in order.
    QList<QPair<int, bool>> Computed() const
    {
        QList<QPair<int, bool>> list;
        for (const QList<QVariant>& args : *computed)
            list << qMakePair(args.at(0).toInt(), args.at(1).toBool());
        return list;
    }
    QList<int> ComputedIndexes() const
    {
        QList<int> indexes;
        for (const auto& c : Computed())
            indexes << c.first;
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
    QList<int> BarValues() const
    {
        QList<int> values;
        for (const QList<QVariant>& args : *bar)
            values << args.at(0).toInt();
        return values;
    }
    // Runs a pass and waits for its end.
    bool Pass(int a, int b, bool withFusion)
    {
        const int before = finished->count();
        window->startPreviewCalculation(a, b, withFusion);
        return QTest::qWaitFor([&] { return finished->count() > before; }, 120000);
    }
};

}  // namespace

class HDRBatchWindowPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RZ_UI_Init(nullptr, QThread::idealThreadCount()); }

    void passesComputeExactlyTheirSeriesWhileTheBarMovesForEveryIndex_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("all") << -1 << -1 << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("one") << 3 << -1 << QList<int>{3};
        QTest::newRow("two") << 2 << 5 << QList<int>{2, 5};
    }
    void passesComputeExactlyTheirSeriesWhileTheBarMovesForEveryIndex()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, expected);
        Fixture f;
        // The user's preview mode is off: the previews are still made, and it stays off.
        const bool savedMode = IExposure::sm_Options.bPreviewMode;
        IExposure::sm_Options.bPreviewMode = false;
        const QList<qint64> before = f.PreviewKeys();
        QVERIFY(f.Pass(a, b, true));
        const bool modeAfter = IExposure::sm_Options.bPreviewMode;
        IExposure::sm_Options.bPreviewMode = savedMode;
        QVERIFY(!modeAfter);

        QCOMPARE(f.ComputedIndexes(), expected);
        const QList<qint64> after = f.PreviewKeys();
        for (int i = 0; i < kSeries; ++i)
            QCOMPARE(after[i] != before[i], expected.contains(i));
        // One bar step per index, in order, then the full bar.
        QList<int> steps;
        for (int i = 0; i < kSeries; ++i)
            steps << BatchPreviewProgress(f.w().m_pProgressBar->maximum(), i, kSeries);
        const QList<int> values = f.BarValues();
        QCOMPARE(values.mid(0, kSeries), steps);
        QCOMPARE(f.w().m_pProgressBar->value(), f.w().m_pProgressBar->maximum());
        QCOMPARE(f.finished->count(), 1);
        QVERIFY(!f.w().IsPreviewPassPending());
        QCOMPARE(f.w().m_pStatusLabel->text(), QStringLiteral("Bildsequenzen anpassen oder Berechnung starten"));
    }

    void presetChangeAppliesThePresetAgainOperatorChangeFusesAgain()
    {
        Fixture f;
        QVERIFY(f.Pass(-1, -1, true));
        f.computed->clear();
        const int before = f.finished->count();
        f.w().presetSelected(0);
        QVERIFY(QTest::qWaitFor([&] { return f.finished->count() > before; }, 120000));
        QCOMPARE(f.Computed().size(), kSeries);
        for (const auto& c : f.Computed())
            QVERIFY2(!c.second, "a preset change fused again");

        f.computed->clear();
        const int later = f.finished->count();
        f.w().operatorSelected(0);
        QVERIFY(QTest::qWaitFor([&] { return f.finished->count() > later; }, 120000));
        QCOMPARE(f.Computed().size(), kSeries);
        for (const auto& c : f.Computed())
            QVERIFY2(c.second, "an operator change did not fuse");
    }

    void requestsOfRemovedSeriesTouchNothing()
    {
        Fixture f;
        const QList<qint64> before = f.PreviewKeys();
        f.w().startPreviewCalculation(-1, -1, true);
        // The request of series 0 is with the worker already; series 0 and 4 go before any
        // picture can come back (it comes back through this thread's event loop).
        QVERIFY(f.w().IsPreviewPassPending());
        f.w().disableBatchExposure(0);
        f.w().disableBatchExposure(4);
        QVERIFY(QTest::qWaitFor([&] { return f.finished->count() == 1; }, 120000));
        QCOMPARE(f.ComputedIndexes(), (QList<int>{1, 2, 3, 5}));
        const QList<qint64> after = f.PreviewKeys();
        QCOMPARE(after[0], before[0]);
        QCOMPARE(after[4], before[4]);

        // All series gone while a request is out: nothing is shown, the pass still ends
        // once, and the window goes with nothing left running.
        f.computed->clear();
        f.w().startPreviewCalculation(-1, -1, true);
        f.w().clearBatchExposures();
        QVERIFY(QTest::qWaitFor([&] { return f.finished->count() == 2; }, 120000));
        QVERIFY(f.computed->isEmpty());
        f.w().startPreviewCalculation(-1, -1, true);  // nothing to preview
        QCOMPARE(f.finished->count(), 3);
        QCOMPARE(f.w().m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
    }

    void aNewPassDropsTheOldOneWhichNeverEnds()
    {
        Fixture f;
        const QList<qint64> before = f.PreviewKeys();
        f.w().startPreviewCalculation(-1, -1, true);
        QVERIFY(f.w().IsPreviewPassPending());
        // The first pass's request of series 0 is out; the second pass wants 2 and 5 only.
        f.w().startPreviewCalculation(2, 5, true);
        QVERIFY(QTest::qWaitFor([&] { return !f.w().IsPreviewPassPending(); }, 120000));
        QCOMPARE(f.finished->count(), 1);
        QCOMPARE(f.ComputedIndexes(), (QList<int>{2, 5}));
        QCOMPARE(f.PreviewKeys()[0], before[0]);
        // Nothing of the first pass arrives later (the worker handles requests in order).
        QVERIFY(f.Pass(3, -1, false));
        QCOMPARE(f.finished->count(), 2);
        QCOMPARE(f.ComputedIndexes(), (QList<int>{2, 3, 5}));
    }

    void closingWithARequestOutJoinsTheWorker()
    {
        Fixture f;
        f.w().startPreviewCalculation(-1, -1, true);
        QVERIFY(f.w().IsPreviewPassPending());
        f.w().reject();  // leaves the window's showing and closes it
        QVERIFY(!f.w().IsPreviewPassPending());
        QTest::qWait(0);
        QVERIFY(f.computed->isEmpty());
        f.window.reset();
    }
};

NEVKO_REGISTER_QTEST(HDRBatchWindowPreviewTest)
#include "hdrbatchwindow_preview_test.moc"
