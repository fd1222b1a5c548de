// The selective painter from end to end in the real main window: the post-processing dock's
// open button opens the painter window through the main window's host over the fused focus
// ring, a stroke is painted on "Aufhellen" and the window closed with its close button; the
// chain then runs exactly once more, with the painter's record (the painted mask) in its run.
// The window's layer effect list holds the dock's blend modes.
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <vector>

#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepaimage.h"
#include "gui/painters/sepamaskcontrols.h"
#include "gui/views/hdrimagepreview.h"
#include "model/postprocessing.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

using Desc = CSePa_MaskDescription;

// Runs every kernel as the program does and keeps a copy of each selective-painting record
// the chain hands to the engine; installed while it lives.
class RecordingLauncher : public IPostProcessingLauncher
{
public:
    RecordingLauncher() { CPostProcessing::SetLauncher(this); }
    ~RecordingLauncher() override { CPostProcessing::SetLauncher(nullptr); }
    std::vector<SSePa_Data> records;
    int CalcSPEffects(SSePa_Data* record) override
    {
        records.push_back(*record);
        return IPostProcessingLauncher::CalcSPEffects(record);
    }
};

// The painted pixels of a mask of width x height.
int Painted(const unsigned short* mask, int width, int height)
{
    int n = 0;
    for (int i = 0; mask && i < width * height; ++i)
        n += mask[i] != 0;
    return n;
}

}  // namespace

class HDRMainWindowSelectivePainterTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Shared;

private slots:
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        shelltest::EnsureEngine();
    }
    void cleanupTestCase() { m_Shared.Close(); }

    void dockOpensThePainterAndTheChainRunsOnceWithTheMask()
    {
        shelltest::CaseWindow window(&m_Shared);
        HDRMainWindow* w = shelltest::OpenFocusRing(window);
        if (!w)
            QSKIP("The focus-ring photographs are not on this machine");
        w->postProcessingAct->trigger();
        QVERIFY(!w->IsFusionStage());
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        CSelectivePainter* painter = w->m_pSelectivePainter;
        QVERIFY(dock && painter);

        // The layer effect list is the dock's.
        GUI::CComboBox blendModes(nullptr, true);
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(&blendModes);
        GUI::CComboBox* layerFX = painter->MaskControls()->LayerFXSelector();
        QCOMPARE(layerFX->count(), blendModes.count());
        QCOMPARE(layerFX->itemData(layerFX->count() - 1), blendModes.itemData(blendModes.count() - 1));

        RecordingLauncher launcher;
        const Desc brighten(Desc::TYPE_STANDARD, 2u);
        QSignalSpy shown(w->ImagePreview(), &HDRImagePreview::pixmapSet);
        int shownAtOpen = -1;
        std::size_t runsAtOpen = 0;
        int paintedInWindow = 0;
        QString failure = QStringLiteral("the window never showed its canvas");
        // Acts once the window's modal run shows the canvas; polled from the event loop.
        QTimer poll;
        poll.setInterval(5);
        int polls = 0;
        connect(&poll, &QTimer::timeout, [&] {
            CSePa_Image* canvas = painter->CentralControls()->Image();
            if (!painter->isVisible() || canvas->iPaintingRect().isEmpty()) {
                // A window that never shows its canvas ends the case instead of hanging it.
                if (++polls > 100000 && painter->isVisible()) {
                    poll.stop();
                    painter->CloseControlled();
                }
                return;
            }
            poll.stop();
            shownAtOpen = int(shown.count());
            runsAtOpen = launcher.records.size();
            // "Aufhellen" with a large hard brush, one stroke across the middle.
            GUI::CComboBox* subTypes = painter->MaskControls()->SubTypeSelector();
            subTypes->setCurrentIndex(subTypes->findData(2u));
            if (painter->MaskContainer()->SelectedMask() != brighten) {
                failure = QStringLiteral("\"Aufhellen\" was not selected");
                painter->PageControls()->CloseButton()->click();
                return;
            }
            CSePa_PaintParam* param = painter->PaintControls()->GetPaintParam(brighten);
            param->SetEdgeDetectRel(0.0f);
            param->SetBrushSizeRel(0.3f);
            painter->PaintControls()->EditButton(0)->click();
            const Helper::CRect r = canvas->iPaintingRect();
            const auto at = [&r](float fx) { return QPoint(r.left() + int(fx * r.width()), r.top() + r.height() / 2); };
            QTest::mouseMove(canvas, at(0.3f));
            QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at(0.3f));
            for (float fx = 0.3f; fx <= 0.7f; fx += 0.02f)
                QTest::mouseMove(canvas, at(fx));
            QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at(0.7f));
            const TSePa_MaskBuffer* mask = painter->MaskContainer()->AccessMaskBuffer(brighten);
            paintedInWindow = Painted(mask->GetData(), mask->Width(), mask->Height());
            failure.clear();
            painter->PageControls()->CloseButton()->click();
        });
        poll.start();
        dock->SelectiveOpenButton()->click();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(paintedInWindow > 0);
        QVERIFY(window.Dialogs()->errors.isEmpty());

        // Closed with the close button: the chain ran once (one new picture in the view), with
        // the painted mask switched on.
        QCOMPARE(int(shown.count()), shownAtOpen + 1);
        QCOMPARE(launcher.records.size(), runsAtOpen + 1);
        const SSePa_Data& run = launcher.records.back();
        const SSePa_Data& data = painter->GetData();
        QCOMPARE(run.iStandardActive[2], 1);
        QVERIFY(run.pStandardMask[2]);
        QCOMPARE(run.pStandardMask[2], data.pStandardMask[2]);
        QCOMPARE(Painted(run.pStandardMask[2], run.iMaskWidth, run.iMaskHeight), paintedInWindow);
        QCOMPARE(run.fStandardIntensity[2], data.fStandardIntensity[2]);
        QVERIFY(RZ_UI_GetPPSelectiveCalcMode() != 0);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowSelectivePainterTest)
#include "hdrmainwindow_selectivepainter_test.moc"
