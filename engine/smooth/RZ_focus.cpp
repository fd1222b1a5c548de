// Radial focus: RZ_calcPixelFocus ("Fokus").
//
// A circular area around the chosen centre stays sharp and the picture blurs toward the
// outside: each pixel mixes its source colour with a bilateral window mean (spatial
// Gaussian of the radius times 1 / (|luminance difference| / 65535 + 0.25)) by
// alpha = g^4 / (Xn^2 + Yn^2 + g^2)^2, where (Xn, Yn) is the offset from the centre in units
// of the shorter side and g = 2 - 1.99 x (1 - "Radius")^0.33. Alpha is 1 at the centre, so
// the centre pixel keeps its value.
//
// Passes: luminance picture, spatial weights, range table, main pass into the scratch
// picture, copy to the destination. The window is always clipped at the picture's edges,
// whatever the panorama mode.
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

struct FocusV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;  // luminance picture
    float v = 0.0f;                 // 1.99 x (1 - "Radius")^0.33
    float cx = 0.5f, cy = 0.5f;     // centre, fractions of width and height
};

TaskFuncParams TaskParams;
FocusV s_v;

void RZ_TaskPre1_calcPixelFocus(TaskFuncParams tp)
{
    RZ_FrameFillSignedTable(RZ_temp4_table, tp.yfrom, tp.yto, [](int, float x) { return 1.0f / (x + 0.25f); });
}

// Focus weight of pixel (x, y).
inline float Alpha(const FocusV& v, int x, int y)
{
    const float a = RZ_min((float)v.width, (float)v.height);
    const float Xn = ((float)x * (1.0f / (float)v.width) - v.cx) * ((float)v.width / a);
    const float Yn = ((float)y * (1.0f / (float)v.height) - v.cy) * ((float)v.height / a);
    const float g = 2.0f - RZ_fabs(v.v);
    const float g2 = g * g;
    const float d = Xn * Xn + (Yn * Yn + g2);
    return (g2 * g2) / (d * d);
}

// Bilateral window mean of (x, y) in 16-bit units; false when no sample fell into the window.
template <bool Inner>
bool Mean(const FocusV& v, int x, int y, int dyFirst, int dyLast, float m[3])
{
    const size_t w = (size_t)v.width;
    const float* range = RZ_temp4_table + 65536 - v.lum[(size_t)y * w + (size_t)x];
    float S = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const size_t n = (size_t)(y + dy) * w + (size_t)column;
        const uint16_t* p = v.source + n * 3;
        const float k = localexp[RZ_LocalExpIndex(dx, dy)] * range[v.lum[n]];
        S += k;
        R += k * (float)p[0];
        G += k * (float)p[1];
        B += k * (float)p[2];
    });
    if (!(S > 0.0f))
        return false;
    const float is = 1.0f / S;
    m[0] = R * is, m[1] = G * is, m[2] = B * is;
    return true;
}

struct FocusKernel {
    using V = FocusV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        const uint16_t* s = v.source + px;
        uint16_t* d = v.destination + px;
        float m[3];
        if (!Mean<Inner>(v, x, y, dyFirst, dyLast, m)) {
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
            return;
        }
        const float a = Alpha(v, x, y);
        for (int k = 0; k < 3; ++k)
            d[k] = (uint16_t)(int)((float)s[k] * a + m[k] * (1.0f - a));
    }
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, 0, &dyFirst, &dyLast);
        float m[3];
        if (!Mean<false>(v, x, y, dyFirst, dyLast, m))
            return c;
        const float a = Alpha(v, x, y), b = (1.0f - a) * C;
        return RZ_float3{c.x * a + m[0] * b, c.y * a + m[1] * b, c.z * a + m[2] * b};
    }
};

void RZ_Task_calcPixelFocus(TaskFuncParams tp) { RZ_FrameTaskFull<FocusKernel>(tp); }
void RZ_Task_calcPixelFocusReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<FocusKernel>(tp); }

}  // namespace

int RZ_calcPixelFocus(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    s_v.wrap = nullptr;
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* scratch = lum ? static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6)) : nullptr;
    if (scratch == nullptr) {
        RZ_FrameFree(lum);
        return RZ_ERR_NOMEMORY;
    }
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_v.step, &s_v.localexpk);
    s_v.v = RZ_pow(1.0f - params->p[1][0], 0.33f) * 1.99f;
    s_v.cx = params->p[2][0];
    s_v.cy = params->p[2][1];
    // The window of the record, never wrapped.
    s_v.lx = params->lx;
    s_v.lxmax = params->lx_max < 0 ? 0 : (params->lx_max > RZ_LOCALEXP_HALFWIDTH ? RZ_LOCALEXP_HALFWIDTH : params->lx_max);
    s_v.panorama = 0;
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK) {
        RZ_FrameFree(lum);
        return RZ_ERR_NOMEMORY;
    }
    s_v.lum = lum;
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const bool complete = !RZ_FrameCancelled() &&
                          RZ_calcMaskLumPic(source, lum, nullptr, s_v.width, s_v.height, params) == RZ_OK &&
                          RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
                          RZ_FramePre1Pass(RZ_TaskPre1_calcPixelFocus, &TaskParams) && !RZ_FrameCancelled() &&
                          RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelFocus, RZ_Task_calcPixelFocusReduced_split,
                                               RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, pixels * 6);
    RZ_FrameFree(lum);
    return RZ_OK;
}
