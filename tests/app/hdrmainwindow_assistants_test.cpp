// The post-processing dock's whole-image assistants in the main window: a new project
// resets both grains only with the option "Körnungs-Engine auf Standardwerte
// zurücksetzen", the colour-space panel drives the options window's luminance boxes, and
// a preset run takes the panels' values (and "SCA verwenden") through its snapshot.
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/exposureseries.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

// Cases run one after another on one shared window; each wraps it in a CaseWindow, and state a
// case changes on the window is set back before the case ends.
class HDRMainWindowAssistantsTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

    // Analogue grain on with a moved ISO slider, fractal grain on; then a new project.
    static void NewProjectWithGrain(HDRMainWindow* w, bool resetOption)
    {
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        dock->GrainAnalogButton()->click();
        dock->GrainAnalogISOSlider()->SetValueInt(800);
        dock->GrainFraktalButton()->click();
        // This option decides whether newProject puts both grains back to their defaults or leaves
        // them as clicked above.
        w->m_pOptionsWindow->m_pResetGrainEngineCheckBox->setChecked(resetOption);
        w->m_pExposureSeries = new CExposureSeries(false);
        // The ask-for-save mode is saved, set to 0 for the newProject call, then restored, so the
        // call runs with that mode set to 0.
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(0);
        QVERIFY(w->newProject());
        RZ_UI_SetAskForSaveProjectMode(ask);
    }

private slots:
    void newProjectResetsGrainOnlyWithTheOption()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        // Without the option the grain settings survive the new project: both buttons stay on and
        // the ISO slider keeps 800.
        NewProjectWithGrain(w, false);
        QVERIFY(dock->GrainAnalogButton()->isChecked());
        QCOMPARE(dock->GrainAnalogISOSlider()->GetValueInt(), 800);
        QVERIFY(dock->GrainFraktalButton()->isChecked());
        // The grain area is refreshed in either case.
        QVERIFY(dock->GrainAnalogResetButton()->isEnabled());

        // With the option the ISO slider returns to 100 and both grain buttons and their reset
        // buttons turn off.
        NewProjectWithGrain(w, true);
        QVERIFY(!dock->GrainAnalogButton()->isChecked());
        QCOMPARE(dock->GrainAnalogISOSlider()->GetValueInt(), 100);
        QVERIFY(!dock->GrainFraktalButton()->isChecked());
        QVERIFY(!dock->GrainAnalogResetButton()->isEnabled());
        QVERIFY(!dock->GrainFraktalResetButton()->isEnabled());
        // The option is unticked again so later cases on the shared window start without it.
        w->m_pOptionsWindow->m_pResetGrainEngineCheckBox->setChecked(false);
    }

    void colourSpaceDrivesTheOptionsAndTheSnapshot()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        HDROptionsWindow* options = w->m_pOptionsWindow;
        // Index 3 sets the per-pixel mode to 139809, so the previous value is kept here and
        // restored at the end.
        const int perPixel = RZ_UI_GetAdaptiveLumPerPixelMode();
        dock->SCAComboBox()->setCurrentIndex(3);
        QVERIFY(options->m_pLuminanceAutoCheckBox->isChecked());
        QVERIFY(options->m_pLuminancePerPixelCheckBox->isChecked());
        QCOMPARE(RZ_UI_GetAdaptiveLumPerPixelMode(), 139809);
        CPostProcessing preset;
        dock->ColorTonesButton(4)->click();
        // PreparePresetRun copies the dock's current values into the preset, so the snapshot shows
        // index 3's smart colour space and tone button 4.
        w->PreparePresetRun(&preset);
        QVERIFY(preset.GetPanelSettings().bSmartColorspace);
        QCOMPARE(preset.GetPanelSettings().iColorTonesMode, 4);

        // Index 0 clears both luminance boxes, and the next snapshot carries the flag off.
        dock->SCAComboBox()->setCurrentIndex(0);
        QVERIFY(!options->m_pLuminanceAutoCheckBox->isChecked());
        QVERIFY(!options->m_pLuminancePerPixelCheckBox->isChecked());
        w->PreparePresetRun(&preset);
        QVERIFY(!preset.GetPanelSettings().bSmartColorspace);
        // Index 1 and a colour-tone reset are set before leaving.
        dock->SCAComboBox()->setCurrentIndex(1);
        dock->ColorTonesResetButton()->click();
        RZ_UI_SetAdaptiveLumPerPixelMode(perPixel);
    }
};

// Registers the class with the test registry.
NEVKO_REGISTER_QTEST(HDRMainWindowAssistantsTest)

#include "hdrmainwindow_assistants_test.moc"
