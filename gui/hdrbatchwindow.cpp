#include "gui/hdrbatchwindow.h"

#include <iostream>
#include <string>

#include "engine/core/RZ_settings.h"
#include "gui/placeholdercalls.h"

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* fusionDock,
                               HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pFusionDock(fusionDock), m_pPresetsDock(presetsDock)
{
    setWindowTitle(tr("Stapelverarbeitung"));
    // The folder scan, the previews and the processing arrive with the window's own work.
}

void HDRBatchWindow::setWindowMode(int mode)
{
    // Which controls each mode shows arrives with them.
    RecordPlaceholderCall(QStringLiteral("HDRBatchWindow::setWindowMode %1").arg(mode));
    m_iWindowMode = mode;
    setWindowTitle(mode == 0 ? tr("Stapelverarbeitung") : tr("Bildsequenz-Browser"));
}

void HDRBatchWindow::setHDRMode(int mode)
{
    // What the HDR mode changes in a batch arrives with the processing.
    RecordPlaceholderCall(QStringLiteral("HDRBatchWindow::setHDRMode %1").arg(mode));
    m_iHDRMode = mode;
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::cout << std::string(62, '-') << std::endl << "HDRBatchWindow::DoShowBatchWindowActions()" << std::endl;
    // Batch mode, the saved dock and engine states, the style and the preset list arrive
    // with the window's own work (their restoring on hide belongs with them).
    emit texturesNeeded();
}

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

int HDRBatchWindow::exec()
{
    // The placeholder shows nothing, so the showing's first steps run here.
    DoShowBatchWindowActions();
    return RecordPlaceholderExec(QStringLiteral("HDRBatchWindow"));
}
