// The post-processing dock's side panels in the main window: an optimiser value pushed by a
// run on another thread reaches the panel on the GUI thread, a worker-thread run from the
// panel snapshot equals the run on the GUI thread without reading a widget, so does a run
// with stencils while the stencil window changes, the style refresh reaches the dock, and
// the fusion dock's changes reach the dock's mirrors.
#include <QAction>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <future>
#include <thread>
#include <vector>

#include "app/hdrmainwindow.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "gui/painters/stencilpainter.h"
#include "engine/core/RZ_settings.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "runtime/stylesheetcodes.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// A 64 x 48 picture with structure in all three channels.
std::vector<unsigned short> Picture()
{
    std::vector<unsigned short> p(64 * 48 * 3);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned short* px = &p[(size_t(y) * 64 + x) * 3];
            px[0] = (unsigned short)(x * 1000);
            px[1] = (unsigned short)(y * 1300);
            px[2] = (unsigned short)(((x ^ y) & 7) * 8000);
        }
    return p;
}

// One full-size run of the preset over the picture; the result.
std::vector<unsigned short> Run(CPostProcessing& preset)
{
    const std::vector<unsigned short> input = Picture();
    if (!CPostProcessing::InitBuffer(input.data(), QSize(64, 48), QSize(64, 48), false))
        return {};
    preset.Process(64, 48, false);
    const unsigned short* out = CPostProcessing::GetBuffer();
    return std::vector<unsigned short>(out, out + input.size());
}

}  // namespace

class HDRMainWindowSidePanelsTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

private slots:
    void initTestCase() { shelltest::EnsureEngine(); }
    void cleanupTestCase() { m_Window.Close(); }

    void optimizerValueFromAWorkerIsQueued()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRPostProcessingDockWidget* dock = window.get()->m_pPostProcessingDockWidget;
        dock->SetOptimizeGammaSliderValueF(0.5f);
        QThread* gui = QThread::currentThread();
        bool onGui = true;
        QMetaObject::Connection probe;
        std::thread worker([&] {
            onGui = QThread::currentThread() == gui;
            CPostProcessing::Host()->OptimizerValue(eOPT_GAMMA, 0.7f);
        });
        worker.join();
        QVERIFY(!onGui);
        // Not set from the worker: it waits for the GUI thread's event loop.
        QCOMPARE(dock->OptimizerValue(eOPT_GAMMA), 0.5f);
        QTRY_COMPARE(dock->OptimizerValue(eOPT_GAMMA), 0.7f);
        QCOMPARE(dock->OptimizerSlider(eOPT_GAMMA)->GetCenterValueF(), 0.7f);
        // On the GUI thread the value is set at once.
        CPostProcessing::Host()->OptimizerValue(eOPT_GAMMA, 0.4f);
        QCOMPARE(dock->OptimizerValue(eOPT_GAMMA), 0.4f);
        dock->SetOptimizeGammaSliderValueF(0.5f);
    }

    void workerRunFromTheSnapshotEqualsTheGuiRun()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRPostProcessingDockWidget* dock = window.get()->m_pPostProcessingDockWidget;
        CPostProcessing preset;
        dock->SetCurrentPostProcessing(&preset);
        dock->OptimizerSwitch(eOPT_GAMMA)->click();
        dock->OptimizerSwitch(eOPT_COLOR)->click();
        dock->SetOptimizerUserTrend(eOPT_COLOR, 0.2f);
        dock->OptimizerTypeCombo()->setCurrentIndex(8);  // reruns: the snapshot is taken
        const SPostProcessingPanels snapshot = preset.GetPanelSettings();
        QVERIFY(snapshot.bOptimize[eOPT_GAMMA] && snapshot.bOptimize[eOPT_COLOR]);
        QCOMPARE(snapshot.iOptimizerType, 8);
        QCOMPARE(snapshot.fOptimizeTrend[eOPT_COLOR], 0.2f);
        const std::vector<unsigned short> gui = Run(preset);
        QVERIFY(!gui.empty());
        QVERIFY(gui != Picture());  // the optimiser changed the picture

        // The panel changes after the snapshot: the worker run must not see it.
        dock->OptimizerSwitch(eOPT_GAMMA)->setChecked(false);
        dock->OptimizerTypeCombo()->SetCurrentIndex(2, true);
        dock->SetOptimizerUserTrend(eOPT_COLOR, -0.4f);
        std::vector<unsigned short> worker;
        std::thread thread([&] { worker = Run(preset); });
        thread.join();
        QCOMPARE(worker.size(), gui.size());
        QVERIFY(worker == gui);
        // The same preset with a snapshot of the changed panel gives another picture.
        SPostProcessingPanels changed = snapshot;
        dock->FillOptimizerPanelSettings(changed);
        preset.SetPanelSettings(changed);
        QVERIFY(Run(preset) != gui);
        dock->SetCurrentPostProcessing(nullptr);
        dock->SetAllOptimizerButtonsInActive();
        dock->OptimizeReset();
        QCoreApplication::processEvents();
    }

    // The run's snapshot holds a copy of the stencil list: a run on another thread that
    // starts after the stencil window changed still applies the stencils of the snapshot.
    void stencilRunReadsItsSnapshot()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        CStencilPainter* stencils = w->m_pStencilPainter;
        QVERIFY(stencils);
        stencils->Clear();
        SStencilData a, b;
        a.fDstPosRel = QPointF(0.3, 0.4);
        a.fSrcPosRel = QPointF(0.7, 0.6);
        a.fRadiusRel = 0.05f;
        b.fDstPosRel = QPointF(0.75, 0.3);
        b.fSrcPosRel = QPointF(0.25, 0.7);
        b.fRadiusRel = 0.04f;
        a.bFindBestMatch = b.bFindBestMatch = false;
        stencils->SetStencilData(0, a);
        stencils->SetStencilData(1, b);
        const int mode = RZ_UI_GetPPStencilCopyMode();
        CPostProcessing preset;
        w->PreparePresetRun(&preset);
        RZ_UI_SetPPStencilCopyMode(0);
        const std::vector<unsigned short> without = Run(preset);
        RZ_UI_SetPPStencilCopyMode(1);
        const std::vector<unsigned short> gui = Run(preset);
        QVERIFY(!gui.empty());
        QVERIFY(gui != without);  // the snapshot's stencils were applied

        // The batch thread starts its run only after the window's stencils changed.
        std::promise<void> changed;
        std::future<void> ready = changed.get_future();
        std::vector<unsigned short> worker;
        std::thread thread([&] {
            ready.wait();
            worker = Run(preset);
        });
        SStencilData moved = a;
        moved.fDstPosRel = QPointF(0.5, 0.5);
        moved.fSrcPosRel = QPointF(0.2, 0.2);
        stencils->SetStencilData(0, moved);
        stencils->SetStencilData(2, b);
        QCOMPARE(stencils->GetStencilRawData().uiCount, 3u);  // the window's own list is rebuilt
        changed.set_value();
        thread.join();
        QVERIFY(worker == gui);
        // A new snapshot takes the changed list.
        w->PreparePresetRun(&preset);
        QVERIFY(Run(preset) != gui);
        RZ_UI_SetPPStencilCopyMode(mode);
        stencils->Clear();
    }

    void styleRefreshAndFusionMirrorsReachTheDock()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        QPushButton* lr = dock->ExportButton(HDRPostProcessingDockWidget::eEXPORT_LR);
        lr->setStyleSheet(QString());
        const int refreshes = w->m_iStyleRefreshes;
        QAction* other = w->styleSheet3Act->isChecked() ? w->styleSheet2Act : w->styleSheet3Act;
        QAction* before = other == w->styleSheet3Act ? w->styleSheet2Act : w->styleSheet3Act;
        other->trigger();
        QCOMPARE(w->m_iStyleRefreshes, refreshes + 1);
        QPushButton green;
        SetButtonStyleGreen(&green);
        QCOMPARE(lr->styleSheet(), green.styleSheet());
        before->trigger();

        // The fusion dock's metric and mode reach the mirror without running its handler.
        HDROperatorDockWidget* fusion = w->OperatorDock();
        QCOMPARE(dock->AlgorithmCombo()->count(), fusion->GetHDRAlgorithmAmount());
        const int metric = fusion->m_pFusionMetricComboBox->currentIndex();
        const int entry = metric == 0 ? 1 : 0;
        fusion->m_pFusionMetricComboBox->setCurrentIndex(entry);
        QCOMPARE(dock->MetricCombo()->currentIndex(), entry);
        fusion->m_pFusionMetricComboBox->setCurrentIndex(metric);
    }

    void newProjectResetsTheCatalogueFilters()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        dock->FilterButton(3)->click();
        QVERIFY(!dock->FilterButton(3)->isChecked());
        w->m_pExposureSeries = new CExposureSeries(false);
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(0);
        QVERIFY(w->newProject());
        RZ_UI_SetAskForSaveProjectMode(ask);
        QVERIFY(dock->FilterButton(3)->isChecked());
        QCOMPARE(dock->ProfileCombo()->currentIndex(), 0);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowSidePanelsTest)

#include "hdrmainwindow_sidepanels_test.moc"
