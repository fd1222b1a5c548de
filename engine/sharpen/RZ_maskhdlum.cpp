// Masked luminance HD sharpening, RZ_calcPixelMaskHDLumSharpen ("Mask Schärfen Luminance
// (HD)"), and the run it shares with the masked HD de-noising (RZ_MaskHDLumRun): the HD
// luminance passes of RZ_hdlum.cpp into a picture of its own, then a
// detail mask from the source's luminance (the shared mask routines), and a blend of source
// and sharpened picture by that mask with a gain that grows with the strength; on request
// the mask is drawn over the result.
#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_hdlum.h"
#include "sharpen/RZ_sharpen.h"

namespace {

struct BlendV : TaskParamsV {
    const uint16_t* sharpened = nullptr;
    const uint16_t* mask = nullptr;
    int G = 256;  // gain x 256
};

TaskFuncParams TaskParams;
BlendV s_v;

void RZ_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams tp)
{
    const BlendV& v = *static_cast<const BlendV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t o = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + o * 3;
        const uint16_t* e = v.sharpened + o * 3;
        const uint16_t* m = v.mask + o;
        uint16_t* d = v.destination + o * 3;
        for (int x = 0; x < v.width; ++x, s += 3, e += 3, d += 3) {
            const int32_t k = (v.G * (int32_t)m[x]) >> 10;
            for (int c = 0; c < 3; ++c) {
                const int32_t r = (int32_t)s[c] + ((((int32_t)e[c] - (int32_t)s[c]) * k) >> 14);
                d[c] = (uint16_t)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
            }
        }
    }
}

}  // namespace

int RZ_calcPixelMaskHDLumSharpen(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    return RZ_MaskHDLumRun(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                           RZ_HDLUM_SHARPEN);
}

int RZ_MaskHDLumRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int effect)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, srcPixelBytes,
                                               dstPixelBytes, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    const int w = (int)width, h = (int)height;
    const size_t P = (size_t)w * (size_t)h;
    const float s = params->p[0][0];
    const int show = (int)(16384.0f * params->p[6][0]);
    const float l4 = params->p[4][0] - 0.5f;
    const float lambda = RZ_sign(l4) * ((l4 * 2.0f) * (l4 * 2.0f));
    const float blurRadius = params->previewscalingfactor * (50.0f * params->p[3][0]);
    int K, L, factor;
    RZ_HDLumSharpenWindows(RZ_HDLUM_HD, params->p[1][0], &K, &L, &factor);

    // Every buffer before the first pass; a missing colour map only drops the adaptive
    // luminance.
    float* fpic = static_cast<float*>(RZ_FrameAlloc(RZ_HDLumFloatPictureBytes(w, h)));
    uint16_t* sharpened = static_cast<uint16_t*>(RZ_FrameAlloc(P * 6));
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(P * 2));
    uint16_t* mask = static_cast<uint16_t*>(RZ_FrameAlloc(P * 2));
    const RZ_TaskSlots slots(RZ_HDLumTasks(), RZ_HDLumDistanceBytes(L));
    uint16_t* colmap = nullptr;
    auto release = [&] {
        RZ_FrameFree(fpic);
        RZ_FrameFree(sharpened);
        RZ_FrameFree(lum);
        RZ_FrameFree(mask);
        RZ_FrameFree(colmap);
    };
    if (!fpic || !sharpened || !lum || !mask || !slots.ok()) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    if (RZ_UI_GetAdaptiveLumPerPixelMode() > 0)
        colmap = static_cast<uint16_t*>(RZ_FrameAlloc(P * 6));

    const int batches = RZ_HDLumSharpenBatches(w, h, RZ_FrameThreads(), 1);
    const int rc = RZ_HDLumPasses(w, h, source, sharpened, params, RZ_HDLumRows{7, 8, 9}, K, L, batches, fpic,
                                  slots, false, effect);
    if (rc <= 0) {
        release();
        return rc < 0 ? RZ_ERR_NOMEMORY : RZ_OK;
    }
    RZ_FrameFree(fpic);
    fpic = nullptr;

    // The detail mask of the source's luminance.
    if (colmap != nullptr && RZ_UI_GetAdaptiveLumPerPixelMode() > 0)
        RZ_calcTMcalcColmap(source, colmap, w, h, 6, 6, s);
    RZ_Mask_LuminanceMap(source, colmap, lum, w, h, params);
    const int tasks = RZ_FrameThreads() * RZ_FrameMultiplier();
    RZ_Mask_CalcDetailMask(1, tasks, w, h, lum, mask, params->p[2][0], lambda, 1.0f, params);
    if (blurRadius >= 0.001f) {
        RZ_Mask_Normalize(mask, w, h, params);
        RZ_Mask_Blur(mask, w, h, blurRadius);
    }
    RZ_Mask_Normalize(mask, w, h, params);
    RZ_Mask_Invert(mask, w, h, (int)(params->p[5][0] + 0.4f), params);
    if (RZ_FrameCancelled()) {
        release();
        return RZ_OK;
    }

    // Blend into the destination (finished once begun), then the mask display.
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, 6, 6, params);
    s_v.sharpened = sharpened;
    s_v.mask = mask;
    s_v.G = (int)(256.0f * (0.75f * s + 1.0f));
    RZ_FrameMainPass(RZ_TaskBlend_calcPixelMaskHDLumSharpen, &TaskParams, h,
                     RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    if (show > 2) {
        RZ_MaskDetailV d;
        TaskFuncParams tp;
        RZ_FrameInitRecord(&d, &tp, width, height, destination, destination, 6, 6, params);
        d.geometryrow = 9;
        d.picture = destination;
        d.lumpic = lum;
        d.detmask = mask;
        d.showstrength = show > 16384 ? 16384 : show;
        RZ_RunBands(RZ_TaskPreDetShow_calcPixelMask, &tp, h, tasks, RZ_BANDS_RUN_REFUSED_HERE);
    }
    release();
    return RZ_OK;
}
