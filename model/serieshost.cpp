#include "model/serieshost.h"

namespace {
ISeriesHost* s_pHost = nullptr;
}

void SetSeriesHost(ISeriesHost* host)
{
    s_pHost = host;
}

ISeriesHost* GetSeriesHost()
{
    return s_pHost;
}
