// Image bloom: RZ_calcPixelImageBloom ("Bildleuchten").
//
// Every pixel is pulled toward a tinted, squared local mean of the picture's luminance, as
// far as the masking curve of row 3 over the pixel's own luminance allows. The local mean
// is taken over the operator's window with the weight scale 1 / r^2, so the weights are
// practically flat (1, exp(-1/65535), exp(-2/65535)); the glow colour is the colour
// temperature 15500 x p2 + 1000 kelvin.
//
// Passes: spatial weights, curve, luminance map (through the colour map while the adaptive
// luminance mode is on), main pass into the scratch picture, copy to the destination.
// With the panorama mode on the window wraps at the left and right edges and is clipped at
// the top and bottom rows.
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

struct BloomV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;  // luminance map
    float sigma = 0.0f;             // strength 0.5 x "Stärke"
    RZ_float3 glow{1, 1, 1};        // glow colour of the temperature
    float curve[12] = {};           // masking curve row
};

TaskFuncParams TaskParams;
BloomV s_v;

void RZ_TaskPre1_calcPixelImageBloom(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, static_cast<const BloomV*>(tp.pv)->curve);
}

// Effect colour of pixel (x, y) with colour s (0..1); 0 samples keep the pixel.
template <bool Inner>
RZ_float3 BloomEffect(const BloomV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast)
{
    const size_t w = (size_t)v.width;
    float W = 0.0f, A = 0.0f;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const float k = localexp[RZ_LocalExpIndex(dx, dy)];
        W += k;
        A += k * (float)v.lum[(size_t)(y + dy) * w + (size_t)column];
    });
    if (!(W > 0.0f))
        return s;
    const float mean = A / W * C;
    const int L = v.lum[(size_t)y * w + (size_t)x];
    const float q = RZ_sqrt_table[L], l = (float)L * C, m = RZ_temp2_table[L];
    const float tint = 1.0f + 0.33333f * (v.glow.x + v.glow.y + v.glow.z);
    auto ch = [&](float sk, float ck) {
        const float g = (sk * mean * q / (l + 0.001f) + (1.0f - q) * mean) * (tint - ck);
        return sk * (1.0f - m) + (sk * (1.0f - v.sigma) + 1.7f * g * g * v.sigma) * m;
    };
    return RZ_float3{ch(s.x, v.glow.x), ch(s.y, v.glow.y), ch(s.z, v.glow.z)};
}

struct BloomKernel {
    using V = BloomV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        const RZ_float3 c = RZ_FrameReadPixel(v.source + px);
        const RZ_float3 e = BloomEffect<Inner>(v, c, x, y, dyFirst, dyLast);
        const float ef[3] = {e.x, e.y, e.z};
        RZ_SharpenStore<false>(v, v.destination + px, c, ef, 1.0f);
    }
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        return BloomEffect<false>(v, c, x, y, dyFirst, dyLast);
    }
};

void RZ_Task_calcPixelImageBloom(TaskFuncParams tp) { RZ_FrameTaskFull<BloomKernel>(tp); }
void RZ_Task_calcPixelImageBloomReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<BloomKernel>(tp); }

}  // namespace

int RZ_calcPixelImageBloom(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    s_v.wrap = nullptr;
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    // The scratch picture holds the effect picture, then the luminance map.
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 8));
    uint16_t* colmap = nullptr;
    auto release = [&](int rc) {
        RZ_FrameReleaseWindow(&s_v);
        RZ_FrameFree(colmap);
        return rc;
    };
    if (scratch == nullptr)
        return release(RZ_ERR_NOMEMORY);
    // The colour map only while the adaptive luminance mode builds the luminance through it.
    if (RZ_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
        if (colmap == nullptr || RZ_calcTMcalcColmap(source, colmap, s_v.width, s_v.height, 6, 6, params->p[0][0]) != RZ_OK)
            return release(RZ_ERR_NOMEMORY);
    }
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_v.step, nullptr);
    // Weight scale 1 / r^2 (1.0 at r = 1): nearly flat weights over the window.
    s_v.localexpk = 1.0f / (float)(s_v.radius * s_v.radius);
    s_v.sigma = 0.5f * params->p[1][0];
    for (int i = 0; i < 12; ++i)
        s_v.curve[i] = params->p[3][i];
    RZ_UI_GetRGBFromTemperatur(&s_v.glow.x, &s_v.glow.y, &s_v.glow.z, 15500.0f * params->p[2][0] + 1000.0f);
    if (RZ_FramePrepareLayer(&s_v, 4, 5) != RZ_OK || RZ_FramePrepareWindow(&s_v) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    uint16_t* lum = scratch + pixels * 3;
    s_v.lum = lum;
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const bool complete =
        !RZ_FrameCancelled() && RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelImageBloom, &TaskParams) &&
        RZ_calcMaskLumPic(source, lum, colmap, s_v.width, s_v.height, params) == RZ_OK && !RZ_FrameCancelled() &&
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelImageBloom, RZ_Task_calcPixelImageBloomReduced_split,
                             RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, pixels * 6);
    return release(RZ_OK);
}
