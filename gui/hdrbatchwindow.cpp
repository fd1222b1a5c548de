#include "gui/hdrbatchwindow.h"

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

int HDRBatchWindow::exec()
{
    return RecordPlaceholderExec(QStringLiteral("HDRBatchWindow"));
}
