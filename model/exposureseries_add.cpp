// Adding a series: memory estimate, parallel loading, reference size and the hand-over
// to the series.
#include "model/exposureseries.h"

void CExposureSeries::AddSeries(QVector<SExposure>& files)
{
    // TODO(adding a series): not built yet.
}
