// The post-processing dock's fusion mirrors and variant launchers, with a real fusion dock,
// a fake main window and a fake variant browser: the profile panel, the algorithm, metric,
// profile, layer-mode and optimisation-type launchers (every variant computed from its own
// fusion state or snapshot, the pick or the previous choice applied, the program's close
// restoring nothing), and a cancel request in the middle of a run.
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "tests/shared/stdoutcapture.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"
#include "tests/gui/fakevariantbrowser.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using Dock = HDRPostProcessingDockWidget;

using SFakeBrowser = guitest::SFakeVariantBrowser;

// The main window as the dock sees it. Fusing records the kernel the series holds (what
// prepareExposureSeries copied from the fusion dock) and the fusion dock's metric and
// profile entries; the result picture's high byte is `code()` at the time it is taken.
struct SFakeHost : IPostProcessingDockHost {
    HDROperatorDockWidget* fusion = nullptr;
    CExposureSeries* series = nullptr;
    SFakeBrowser browser;
    bool previewMode = true;
    bool answer = true;
    int asked = 0;
    QStringList calls, fuses, informations;
    std::function<int()> code = [] { return 0; };
    std::vector<unsigned short> picture;

    bool PreviewMode() const override { return previewMode; }
    void TogglePreviewMode() override
    {
        previewMode = !previewMode;
        calls << QStringLiteral("toggle");
    }
    bool Ask(QWidget*, const QString&, const QString&) override
    {
        ++asked;
        return answer;
    }
    HDROperatorDockWidget* FusionDock() const override { return fusion; }
    CExposureSeries* ExposureSeries() const override { return series; }
    void PrepareExposureSeries() override { series->m_strFusionKernel = fusion->GetKernelName(); }
    void UpdateHDRForced(bool) override
    {
        fuses << QStringLiteral("%1 m%2 p%3")
                     .arg(series->m_strFusionKernel)
                     .arg(fusion->m_pFusionMetricComboBox->currentIndex())
                     .arg(fusion->m_pFusionProfileComboBox->currentIndex());
    }
    const unsigned short* ResultBuffer(int* w, int* h) const override
    {
        auto* self = const_cast<SFakeHost*>(this);
        self->picture.assign(4 * 2 * 3, (unsigned short)(code() * 256));
        *w = 4;
        *h = 2;
        return self->picture.data();
    }
    void RememberImagePosition() override { calls << QStringLiteral("remember"); }
    void RecoverImagePosition() override { calls << QStringLiteral("recover"); }
    void CreateAllPreviews(bool) override { calls << QStringLiteral("create"); }
    bool PresetsDockVisible() const override { return true; }
    IVariantBrowser* VariantBrowser() override { return &browser; }
    void ShowInformation(QWidget*, const QString& title, const QString&) override { informations << title; }
};

struct SFixture {
    guitest::TempUserFolder user;
    IHDROperatorDockHost fusionHost;
    std::unique_ptr<HDROperatorDockWidget> fusion;
    CExposureSeries series{false};
    SFakeHost host;
    std::unique_ptr<Dock> dock;
    CPostProcessing preset;
    QList<SPostProcessingPanels> runs;  // the snapshot of every rerun

    // profiles: base name -> fusion operator row stored in it.
    explicit SFixture(const QList<QPair<QString, int>>& profiles = {})
    {
        testshared::StdoutCapture capture;
        fusion = std::make_unique<HDROperatorDockWidget>(QStringLiteral("Fusion"), nullptr, Qt::WindowFlags(),
                                                         &fusionHost);
        QDir().mkpath(HDROperatorDockWidget::ProfileFolder());
        for (const auto& p : profiles) {
            fusion->SetOperatorByIndex(p.second);
            fusion->SaveProfile(HDROperatorDockWidget::ProfileFolder() + p.first + QStringLiteral(".pfp"));
        }
        fusion->SetOperatorByIndex(1);
        fusion->FillFusionProfileComboBox();
        host.fusion = fusion.get();
        host.series = &series;
        dock = std::make_unique<Dock>(QStringLiteral("x"), nullptr, Qt::WindowFlags(), &host);
        dock->SetCurrentPostProcessing(&preset);
        QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing,
                         [this] { runs << preset.GetPanelSettings(); });
    }
    QString kernel(int row) const
    {
        fusion->SetOperatorByIndex(row);
        const QString k = fusion->GetKernelName();
        return k;
    }
};

}  // namespace

class PPDockLaunchersTest : public QObject
{
    Q_OBJECT

private slots:
    void profilePanelFollowsTheProfiles()
    {
        {
            SFixture f({{"A", 2}, {"B", 3}, {"C", 4}});
            QCOMPARE(f.dock->ProfileCombo()->count(), 5);
            QVERIFY(!f.dock->Panel(Dock::ePANEL_FUSIONPROFILE)->isHidden());
            QCOMPARE(f.dock->ProfileCombo()->itemText(2), QStringLiteral("A"));
            QCOMPARE(f.dock->ProfileCombo()->itemText(4), QStringLiteral("C"));
        }
        SFixture f;
        QCOMPARE(f.dock->ProfileCombo()->count(), 2);
        QVERIFY(f.dock->Panel(Dock::ePANEL_FUSIONPROFILE)->isHidden());
        f.dock->ProfileBrowserButton()->click();
        QCOMPARE(f.host.informations, QStringList({"Keine Profile vorhanden"}));
        QCOMPARE(f.host.browser.runs, 0);
        QVERIFY(f.host.fuses.isEmpty());
    }

    void algorithmLauncher_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("pick 2") << 2;
        QTest::newRow("closed") << -1;
        QTest::newRow("program closed") << -2;
    }

    void algorithmLauncher()
    {
        QFETCH(int, answer);
        SFixture f;
        const int n = f.fusion->GetHDRAlgorithmAmount();
        QVERIFY(n >= 3);
        QStringList kernels;
        for (int r = 0; r < n; ++r)
            kernels << f.kernel(r);
        f.fusion->SetOperatorByIndex(1);
        // The picture of a fusion is the row of the kernel the series fused with.
        f.host.code = [&] { return int(kernels.indexOf(f.series.m_strFusionKernel)); };
        f.host.browser.answer = answer;
        f.host.calls.clear();
        f.dock->AlgorithmBrowserButton()->click();

        SFakeBrowser& b = f.host.browser;
        QCOMPARE(b.amount, n);
        QCOMPARE(b.current, 1);
        QCOMPARE(int(b.firstBytes.size()), n);
        for (int v = 0; v < n; ++v) {
            QCOMPARE(b.firstBytes[size_t(v)], v);  // each variant from its own fusion
            QCOMPARE(b.names[v], f.fusion->GetOperatorName(v));
            QVERIFY(f.host.fuses[v].startsWith(kernels[v] + QLatin1Char(' ')));
        }
        const int expected = answer >= 0 ? answer : answer == -1 ? 1 : n - 1;
        QCOMPARE(f.fusion->GetCurrentHDRAlgorithmIndex(), expected);
        QCOMPARE(f.series.m_strFusionKernel, kernels[expected]);
        if (answer == -2) {
            // Nothing restored: still at preview size (switched from off? no: on), no recompute.
            QCOMPARE(f.host.fuses.size(), n);
            QVERIFY(!f.host.calls.contains(QStringLiteral("recover")));
            QVERIFY(!f.host.calls.contains(QStringLiteral("create")));
        } else {
            // The chosen (or previous) state is fused once more and the preset reruns.
            QCOMPARE(f.host.fuses.size(), n + 1);
            QVERIFY(f.host.fuses.last().startsWith(kernels[expected] + QLatin1Char(' ')));
            QCOMPARE(f.dock->AlgorithmCombo()->currentIndex(), expected);
            QCOMPARE(f.host.calls.mid(f.host.calls.size() - 2), QStringList({"recover", "create"}));
        }
    }

    void metricAndProfileLaunchers()
    {
        SFixture f({{"A", 2}, {"B", 4}, {"C", 3}});
        QStringList kernels;
        for (int r = 0; r < f.fusion->GetHDRAlgorithmAmount(); ++r)
            kernels << f.kernel(r);
        f.fusion->SetOperatorByIndex(0);
        f.series.m_strFusionKernel = kernels[0];
        // Metric: every variant fused with its own metric entry; -1 pushes the previous back.
        const int metrics = f.dock->MetricCombo()->count();
        QVERIFY(metrics >= 2);
        QCOMPARE(metrics, f.fusion->m_pFusionMetricComboBox->count());
        f.dock->MetricCombo()->SetCurrentIndex(1, true);
        f.fusion->m_pFusionMetricComboBox->SetCurrentIndex(1, true);
        f.host.code = [&] { return f.fusion->m_pFusionMetricComboBox->currentIndex(); };
        f.host.browser.answer = -1;
        f.dock->MetricBrowserButton()->click();
        QCOMPARE(int(f.host.browser.firstBytes.size()), metrics);
        for (int v = 0; v < metrics; ++v)
            QCOMPARE(f.host.browser.firstBytes[size_t(v)], v);
        QCOMPARE(f.fusion->m_pFusionMetricComboBox->currentIndex(), 1);
        QVERIFY(f.host.fuses.last().contains(QStringLiteral(" m1 ")));

        // Profiles: variants 0..2 for entries 2..4, each fused with its profile's operator.
        f.host.browser = SFakeBrowser();
        f.host.fuses.clear();
        f.host.code = [&] { return int(kernels.indexOf(f.series.m_strFusionKernel)); };
        f.host.browser.answer = 1;
        f.dock->ProfileBrowserButton()->click();
        QCOMPARE(f.host.browser.amount, 3);
        QCOMPARE(f.host.browser.names, QStringList({"A", "B", "C"}));
        QCOMPARE(f.host.browser.firstBytes, std::vector<int>({2, 4, 3}));
        QCOMPARE(f.host.browser.current, -1);  // the placeholder was current
        // Variant 1 is entry 3, "B" with operator row 4, in both docks.
        QCOMPARE(f.dock->ProfileCombo()->currentIndex(), 3);
        QCOMPARE(f.fusion->m_pFusionProfileComboBox->currentIndex(), 3);
        QCOMPARE(f.fusion->GetCurrentHDRAlgorithmIndex(), 4);
        QCOMPARE(f.dock->AlgorithmCombo()->currentIndex(), 4);
        QVERIFY(f.host.fuses.last().startsWith(kernels[4] + QLatin1Char(' ')));
    }

    void layerModeLauncherSkipsSeparators()
    {
        SFixture f;
        Dock& dock = *f.dock;
        int page = -1;
        for (int p = 0; p < dock.PageCount() && page < 0; ++p)
            if (!dock.ParameterSet(p).combos.isEmpty())
                page = p;
        QVERIFY(page >= 0);
        dock.addNewOperator(dock.CatalogueItems()[page]);
        dock.ChainList()->setCurrentRow(0);
        GUI::CComboBox* combo = dock.ParameterSet(page).combos.first();
        QStringList modes;
        std::vector<int> rows;
        for (int k = 0; k < combo->count(); ++k)
            if (!combo->itemText(k).isEmpty()) {
                modes << combo->itemText(k);
                rows.push_back(k);
            }
        QVERIFY(modes.size() < combo->count());
        // The picture shows the blend mode the chain entry holds when it is taken.
        f.host.code = [&] { return combo->currentIndex(); };
        f.host.browser.answer = 7;
        f.runs.clear();
        f.host.fuses.clear();
        testshared::StdoutCapture capture;
        dock.layermodeTypBrowserButtonClicked();
        QVERIFY(capture.text().contains(QStringLiteral("Create Images: ")));
        QCOMPARE(f.host.browser.amount, modes.size());
        QCOMPARE(f.host.browser.names, modes);
        for (int v = 0; v < modes.size(); ++v)
            QCOMPARE(f.host.browser.firstBytes[size_t(v)], rows[size_t(v)]);
        QCOMPARE(combo->currentIndex(), rows[7]);
        QVERIFY(f.host.fuses.isEmpty());  // no fusion rerun
        QVERIFY(!f.host.calls.contains(QStringLiteral("create")));
    }

    void optimizerTypeBrowser()
    {
        SFixture f;
        Dock& dock = *f.dock;
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        dock.OptimizerTypeCombo()->SetCurrentIndex(2, true);
        // "Nein": nothing opens, nothing changes.
        f.host.answer = false;
        dock.OptimizerBrowserButton()->click();
        QCOMPARE(f.host.asked, 1);
        QCOMPARE(f.host.browser.runs, 0);
        QVERIFY(!dock.OptimizerSwitch(eOPT_CONTRAST)->isChecked());

        // "Ja", started in full-size mode: twelve variants at preview size, each computed
        // with its own type in the run's snapshot; variant 5 is "brillant".
        f.host.answer = true;
        f.host.previewMode = false;
        f.host.calls.clear();
        f.runs.clear();
        f.host.code = [&] { return f.runs.isEmpty() ? -1 : f.runs.last().iOptimizerType; };
        f.host.browser.answer = 5;
        dock.OptimizerBrowserButton()->click();
        QCOMPARE(f.host.asked, 2);
        QVERIFY(dock.OptimizerSwitch(eOPT_CONTRAST)->isChecked());
        QCOMPARE(f.host.browser.amount, 12);
        QCOMPARE(f.host.browser.current, 2);
        for (int v = 0; v < 12; ++v)
            QCOMPARE(f.host.browser.firstBytes[size_t(v)], v);
        QVERIFY(f.runs.last().bOptimize[eOPT_GAMMA] && f.runs.last().bOptimize[eOPT_CONTRAST]);
        QCOMPARE(dock.OptimizerTypeCombo()->currentIndex(), 5);
        QCOMPARE(dock.OptimizerTypeCombo()->currentText(), QStringLiteral("Optimierungstyp: brillant"));
        // Ends in full-size mode: switched there and back, the switch recomputes (no own rerun
        // after the pick).
        QVERIFY(!f.host.previewMode);
        QCOMPARE(f.host.calls.count(QStringLiteral("toggle")), 2);
        QCOMPARE(f.runs.last().iOptimizerType, 11);

        // -2: nothing restored, the last type stays.
        f.host.browser = SFakeBrowser();
        f.host.browser.answer = -2;
        f.host.calls.clear();
        dock.OptimizerBrowserButton()->click();
        QCOMPARE(dock.OptimizerTypeCombo()->currentIndex(), 11);
        QVERIFY(f.host.previewMode);  // left at preview size
        QVERIFY(!f.host.calls.contains(QStringLiteral("recover")));
    }

    void cancelRequestEndsTheWalk()
    {
        SFixture f;
        Dock& dock = *f.dock;
        dock.OptimizerSwitch(eOPT_GAMMA)->click();
        dock.OptimizerSwitch(eOPT_CONTRAST)->click();
        dock.OptimizerTypeCombo()->SetCurrentIndex(6, true);
        f.runs.clear();
        // The user stops the engine while variant 3 is computed.
        f.host.code = [&] {
            const int type = f.runs.last().iOptimizerType;
            if (type == 3)
                RZ_UI_SetIsCalculatingCancelRequest(1);
            return type;
        };
        f.host.browser.answer = 0;
        dock.OptimizerBrowserButton()->click();
        QCOMPARE(f.host.asked, 0);
        QCOMPARE(int(f.host.browser.firstBytes.size()), 4);
        for (const SPostProcessingPanels& run : f.runs)
            QVERIFY(run.iOptimizerType <= 3 || run.iOptimizerType == 6);
        QCOMPARE(f.host.browser.runs, 0);
        QCOMPARE(dock.OptimizerTypeCombo()->currentIndex(), 6);
        QCOMPARE(f.runs.last().iOptimizerType, 6);  // the previous choice computed again
        QCOMPARE(RZ_UI_GetIsCalculatingCancelRequest(), 0);
    }

    void mirrorsFollowTheFusionDock()
    {
        SFixture f;
        Dock& dock = *f.dock;
        // Shown: the algorithm combo takes the fusion dock's row without running its handler.
        f.fusion->SetOperatorByIndex(3);
        dock.setFloating(true);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QCOMPARE(dock.AlgorithmCombo()->currentIndex(), 3);
        QVERIFY(f.host.fuses.isEmpty());
        // The fusion mode shows and hides the metric row.
        dock.MirrorFusionMode(false);
        QVERIFY(dock.MetricCombo()->isHidden());
        f.fusion->m_pFusionMetricComboBox->SetCurrentIndex(1, true);
        dock.MirrorFusionMode(true);
        QVERIFY(!dock.MetricCombo()->isHidden());
        QCOMPARE(dock.MetricCombo()->currentIndex(), 1);
        // A choice in the mirror selects the row in the fusion dock and fuses once.
        dock.AlgorithmCombo()->setCurrentIndex(5);
        QCOMPARE(f.fusion->GetCurrentHDRAlgorithmIndex(), 5);
        QCOMPARE(f.host.fuses.size(), 1);
        QCOMPARE(f.series.m_strFusionKernel, f.fusion->GetKernelName());
        // The placeholder loads nothing and fuses nothing.
        dock.ProfileCombo()->setCurrentIndex(0);
        QCOMPARE(f.host.fuses.size(), 1);
    }
};

NEVKO_REGISTER_QTEST(PPDockLaunchersTest)

#include "hdrpostprocessingdockwidget_launchers_test.moc"
