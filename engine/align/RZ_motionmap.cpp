// False-colour motion map of a fusion record.
#include "align/RZ_motionmap.h"

#include "align/RZ_deghost.h"
#include "fusion/RZ_hdrdata.h"

void RZ_UI_calcMotionMap(RZ_HDR_DATA* data, int first, int end)
{
    if (!data || !data->result || data->width < 1 || data->height < 1)
        return;
    // The count of non-null slots is passed as the number of leading slots to compare.
    int count = 0;
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i)
        if (data->exposure[i])
            ++count;
    // Clamping lets callers pass bands beyond the picture; an empty or inverted range writes
    // nothing.
    if (first < 0)
        first = 0;
    if (end > data->height)
        end = data->height;
    if (first >= end)
        return;
    RZ_calcMotionMapRows(data->exposure, count, data->width, data->result, first, end);
}
