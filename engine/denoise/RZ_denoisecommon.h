// Building blocks shared by the small-neighbourhood de-noise drivers (engine/denoise/).
#pragma once

#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

// Start of a driver: checks its arguments (RZ_SharpenCheckArguments: only 6-byte pixels)
// and fills the common head of v and tp. Returns 1 when the driver goes on, else the
// driver's result (-2 for bad arguments, 0 for a picture without pixels). No allocation.
inline int RZ_DeNoiseBegin(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height,
                           unsigned short* source, unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, srcPixelBytes,
                                               dstPixelBytes, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    RZ_FrameInitRecord(v, tp, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    return 1;
}
