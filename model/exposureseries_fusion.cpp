// Fusion of the series: the result pictures from the active exposures.
#include "model/exposureseries.h"

bool CExposureSeries::HDR(bool force, bool fullSizeOnly)
{
    // TODO(fusion): not built yet; nothing is fused.
    return false;
}

void CExposureSeries::RecalcPreviewSeries() {}
