// Alignment of the series after import: exposure optimisation, alignment, border crop
// and de-ghosting.
#include "model/exposureseries.h"

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* exposure, bool flag)
{
    // TODO(alignment): not built yet; the series stays as loaded.
}
