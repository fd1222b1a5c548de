#include "gui/hdrpanoramaview.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Panorama Viewer"));
    // The window's content arrives with its own work.
}
