// Building blocks shared by the sharpening drivers (see RZ_sharpencommon.h).
#include "sharpen/RZ_sharpencommon.h"

#include <climits>

#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"

int RZ_SharpenCheckArguments(unsigned width, unsigned height, const void* source,
                             const void* destination, unsigned sourcePixelBytes,
                             unsigned destinationPixelBytes, const RZ_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (sourcePixelBytes != 6 || destinationPixelBytes != 6)
        return RZ_ERR_NOBUFFER;
    if (width > (unsigned)INT_MAX || height > (unsigned)INT_MAX)
        return RZ_ERR_NOBUFFER;
    return width == 0 || height == 0 ? 1 : 0;
}

int RZ_SharpenBegin(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned sourcePixelBytes, unsigned destinationPixelBytes,
                    RZ_Params* params, RZ_Params* record)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, sourcePixelBytes,
                                               destinationPixelBytes, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    RZ_FrameInitRecord(v, tp, width, height, source, destination, sourcePixelBytes, destinationPixelBytes,
                       record != nullptr ? record : params);
    return 1;
}

void RZ_SharpenCurveTable(int from, int to, float* table, const float* row)
{
    RZ_cubicSplineTable(from, to, table, row[0], row[2], row[4], row[6], row[8], row[10], row[1],
                        row[3], row[5], row[7], row[9], row[11]);
}

RZ_TaskSlots::RZ_TaskSlots(int slots, size_t bytes)
{
    if (slots < 1)
        slots = 1;
    // Rounded up to whole cache lines, so that neighbouring tasks do not share one.
    m_bytes = (bytes + 63) & ~(size_t)63;
    m_block = static_cast<char*>(RZ_FrameAlloc((size_t)slots * m_bytes));
}

RZ_TaskSlots::~RZ_TaskSlots()
{
    RZ_FrameFree(m_block);
}
