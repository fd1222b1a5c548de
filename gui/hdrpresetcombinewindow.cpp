#include "gui/hdrpresetcombinewindow.h"

#include "gui/placeholdercalls.h"

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock)
{
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    // The preset tiles and the mixing arrive with the window's own work.
}

int HDRPresetCombineWindow::exec()
{
    return RecordPlaceholderExec(QStringLiteral("HDRPresetCombineWindow"));
}
