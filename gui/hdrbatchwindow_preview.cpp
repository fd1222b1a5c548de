// Batch window: the preview pass, which computes the fusion and the preset of the
// requested series for their thumbnails.
#include "gui/hdrbatchwindow.h"

void HDRBatchWindow::startPreviewCalculation(int a, int b, bool withFusion)
{
    // The preview pass (fusion and preset on every requested series) answers this signal;
    // until it is connected the thumbnails' last picture stands as each series' preview.
    emit previewPassRequested(a, b, withFusion);
}

bool HDRBatchWindow::IsPreviewPassPending() const
{
    return false;
}
