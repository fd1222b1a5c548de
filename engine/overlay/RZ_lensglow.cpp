// Lens glow, lens flare and rainbow drivers, with the glow's and flare's blend tasks and the
// rainbow's table.
#include <cmath>

#include "RZ_kernels.h"
#include "overlay/RZ_overlay.h"

void RZ_Task_blendPixelLensGlow(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }
void RZ_Task_blendPixelLensFlare(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }

void RZ_TaskPre1_calcPixelRegenbogen(TaskFuncParams tp)
{
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = powf((float)i * RZ_FRAME_TOFLOAT, 0.85f);
}

namespace {

// Glow and flare: intensity row 0, size 1, shape 2, rays 3, ray strength 4, light position
// row 5, tint row 6, combo row 7, geometry row 8. The light is drawn over the source into
// the scratch buffer (progress after every batch); the destination is then written once:
// the drawn picture itself, or, with a layer, opacity or geometry set, the drawn picture
// blended over the untouched source (no progress). So the source is never written before
// the last pass, and a cancel during the drawing leaves the destination as it was.
int LensLight(bool flare, unsigned width, unsigned height, unsigned short* source,
              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
              RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    uint16_t* drawn = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    if (drawn == nullptr || RZ_FramePrepareLayer(&v, 7, 8) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.intensity = flare ? 2.0f * params->p[0][0] : params->p[0][0];
    v.size = params->p[1][0];
    v.shape = params->p[2][0];
    v.rays = flare ? (float)(int)((0.01f + params->p[3][0]) * 47.0f) + 3.0f
                   : params->p[3][0] * 47.0f + 3.0f;
    v.raystrength = params->p[4][0];
    v.centre[0] = params->p[5][0];
    v.centre[1] = params->p[5][1];
    for (int c = 0; c < 3; ++c)
        v.colour[c] = params->p[6][2 + c];
    v.destination = drawn;
    if (!RZ_FrameMainPass(flare ? RZ_Task_calcPixelLensFlare : RZ_Task_calcPixelLensGlow,
                          &RZ_overlayTaskParams, v.height, RZ_FRAME_PROGRESS_EVERY_BATCH))
        return RZ_OK;
    v.base = source;
    v.layer = drawn;
    v.destination = destination;
    RZ_FrameLayerFinish(&RZ_overlayTaskParams, &v, false,
                        RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

}  // namespace

// Lens glow: intensity v, ray count 47 v + 3 (fractional). Returns 0, or -1 when the
// scratch buffer or the geometry tables cannot be had (nothing written).
int RZ_calcPixelLensGlow(unsigned width, unsigned height, unsigned short* source,
                         unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                         RZ_Params* params)
{
    return LensLight(false, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

// Lens flare: intensity 2 v, ray count int((0.01 + v) x 47) + 3 (3 .. 50). Returns as the glow.
int RZ_calcPixelLensFlare(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    return LensLight(true, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

// Rainbow: intensity row 0, radius 1, inner edge w0 = 1 - (0.01 + 0.24 x "Breite"), arc start
// 0.4 x row 3, arc end 0.5 - (0.4 x row 4 + 0.1), centre row 5, combo row 6, geometry row 7.
// The band table goes to RZ_temp2_table, then the drawing pass writes the destination
// directly (a begun pass is finished under a cancel). Returns 0, or -1 when the geometry
// tables cannot be had (nothing written).
int RZ_calcPixelRegenbogen(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_OverlayInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    RZ_OverlayV& v = RZ_overlayV;
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelRegenbogen, &RZ_overlayTaskParams))
        return RZ_OK;
    v.intensity = params->p[0][0];
    v.radius = params->p[1][0];
    v.inner = 1.0f - (0.01f + 0.24f * params->p[2][0]);
    v.arcstart = 0.4f * params->p[3][0];
    v.arcend = 0.5f - (0.4f * params->p[4][0] + 0.1f);
    v.centre[0] = params->p[5][0];
    v.centre[1] = params->p[5][1];
    RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelRegenbogen,
                         RZ_Task_calcPixelRegenbogenReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
