#include "gui/hdrpanoramaview.h"

#include "gui/placeholdercalls.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Panorama Viewer"));
    // The window's content arrives with its own work.
}

int HDRPanoramaView::exec()
{
    return RecordPlaceholderExec(QStringLiteral("HDRPanoramaView"));
}
