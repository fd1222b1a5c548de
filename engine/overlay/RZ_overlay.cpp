// The overlay record, the frame border and the Mandelbrot picture drivers.
#include "overlay/RZ_overlay.h"

#include <cmath>

#include "RZ_kernels.h"

RZ_OverlayV RZ_overlayV;
TaskFuncParams RZ_overlayTaskParams;

bool RZ_OverlayInit(unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                    RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6)
        return false;
    RZ_OverlayV fresh;
    if (!RZ_FrameInitRecord(&fresh, &RZ_overlayTaskParams, width, height, source, destination,
                            srcPixelBytes, dstPixelBytes, params))
        return false;
    RZ_overlayV = fresh;
    RZ_overlayTaskParams.pv = &RZ_overlayV;
    return true;
}

int RZ_OverlayBegin(unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                    RZ_Params* params)
{
    if (!RZ_OverlayInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (RZ_overlayV.width == 0 || RZ_overlayV.height == 0 || RZ_FrameCancelled())
        return RZ_OK;
    return 1;
}

void RZ_TaskPre1_calcPixelBorder(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = powf((float)i * RZ_FRAME_TOFLOAT, v.corner);
}

// Frame border: corner exponent k = 0.25 x "Rundung" + 0.1, width b = 0.32 x "Breite" +
// 0.001, colour row 2, combo row 3, geometry row 4. The corner profile goes to
// RZ_temp_table, then the drawing pass writes the destination directly (a begun pass is
// finished under a cancel). Returns 0, or -1 when the geometry tables cannot be had.
int RZ_calcPixelBorder(unsigned width, unsigned height, unsigned short* source,
                       unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                       RZ_Params* params)
{
    if (!RZ_OverlayInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    RZ_OverlayV& v = RZ_overlayV;
    if (RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.corner = 0.25f * params->p[0][0] + 0.1f;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelBorder, &RZ_overlayTaskParams))
        return RZ_OK;
    v.border = params->p[1][0] * 0.32f + 0.001f;
    for (int c = 0; c < 3; ++c)
        v.colour[c] = params->p[2][2 + c];
    RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelBorder,
                         RZ_Task_calcPixelBorderReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// Mandelbrot picture: iteration limit int(9984 x "Iterationen" + 16), zoom (9900 x
// "Zoom" + 100) / 100, colour offset 2 x "FarbOffset", centre (3.3 x + 2.3, 2.6 y - 1.3)
// from position row 3, colour row 4 each + 0.001, combo row 5, geometry row 6. One drawing
// pass straight into the destination (it may be the source), progress after every batch.
// Returns 0, or -1 when the geometry tables cannot be had.
int RZ_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_OverlayInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    RZ_OverlayV& v = RZ_overlayV;
    if (RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.iterations = (int)(params->p[0][0] * 9984.0f + 16.0f);
    v.zoom = (params->p[1][0] * 9900.0f + 100.0f) / 100.0f;
    v.colouroffset = params->p[2][0] * 2.0f;
    v.centre[0] = params->p[3][0] * 3.3f - 2.3f;
    v.centre[1] = params->p[3][1] * 2.6f - 1.3f;
    for (int c = 0; c < 3; ++c)
        v.colour[c] = params->p[4][2 + c] + 0.001f;
    RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelMandelbrot,
                         RZ_Task_calcPixelMandelbrotReduced,
                         RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
