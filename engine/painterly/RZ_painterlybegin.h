// Opening shared by the painterly drivers that draw on 6-byte pixels.
#pragma once

#include <cstdint>

#include "frame/RZ_frame.h"

// Resets the driver's record v and fills its head (RZ_FrameInitRecord with 6-byte pixels).
// Returns 1 when the driver goes on, else its result: RZ_ERR_NOBUFFER for a missing picture
// or record, RZ_OK when there is nothing to do (no pixels, or a cancel request already set,
// so the destination stays as it was). No allocation.
template <class V>
int RZ_PainterlyBegin(V& v, TaskFuncParams* tp, unsigned width, unsigned height, unsigned short* source,
                      unsigned short* destination, RZ_Params* params)
{
    v = V{};
    if (!RZ_FrameInitRecord(&v, tp, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (v.width == 0 || v.height == 0 || RZ_FrameCancelled())
        return RZ_OK;
    return 1;
}

// The 16-bit RGB sheet of texture slot `slot` when it is at least minWidth x minHeight
// pixels, else null (a smaller sheet or another pixel format would be read beyond its
// end). Reads the texture registry; no allocation.
const uint16_t* RZ_PainterlySheet(int slot, int minWidth, int minHeight);
