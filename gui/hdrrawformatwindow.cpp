#include "gui/hdrrawformatwindow.h"

#include "gui/placeholdercalls.h"

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    // The window's content arrives with its own work.
}

int HDRRawformatWindow::exec()
{
    return RecordPlaceholderExec(QStringLiteral("HDRRawformatWindow"));
}
