// Edge-preserving smoothing: RZ_calcPixelImageSmooth ("kantenerhaltende Weichzeichnung"),
// RZ_calcPixelChannelSmooth ("Farbkanal Weichzeichnung") and RZ_calcPixelColorSmooth
// ("Farbton Weichzeichnung").
//
// Every pixel is replaced by a bilateral mean of its window: the weight of a neighbour is
// its spatial Gaussian (localexp) times 1 / (|luminance difference| / 65535 + 0.05), so
// areas of different brightness do not bleed into each other. The three differ in how the
// mean is mixed back:
//   ImageSmooth    kept in flat surroundings, held back across edges by the weighted mean
//                  g of (|difference| / 65535)^smoothsharp, masked by the curve of row 2
//                  at the centre luminance;
//   ChannelSmooth  a fixed share per channel (rows 1..3);
//   ColorSmooth    as ImageSmooth, masked by q^24 with q the closeness of the window's
//                  colour direction to the chosen colour of row 2.
//
// Passes: spatial weights, tables, luminance picture, main pass into the scratch picture,
// copy to the destination (the window reads neighbouring source colours, so source and
// destination may be one picture). With the panorama mode on the window wraps at the left
// and right edges and is clipped at the top and bottom rows.
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_edgewindow.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

enum Variant { IMAGE, CHANNEL, COLOR };

struct SmoothV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;    // luminance picture
    float smoothsharp = 1.0f;         // range exponent (ImageSmooth, ColorSmooth)
    float share[3] = {0, 0, 0};       // shares of the mean per channel (ChannelSmooth)
    RZ_float3 colour{1, 1, 1};        // chosen colour direction (ColorSmooth), normalised
    float curve[12] = {};             // masking curve row (ImageSmooth)
    Variant variant = IMAGE;
};

TaskFuncParams TaskParams;
SmoothV s_v;

void RZ_TaskPre1_calcPixelImageSmooth(TaskFuncParams tp)
{
    const SmoothV& v = *static_cast<const SmoothV*>(tp.pv);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.curve);
    RZ_EdgeTables(tp.yfrom, tp.yto, v.smoothsharp);
}

void RZ_TaskPre1_calcPixelChannelSmooth(TaskFuncParams tp) { RZ_EdgeTables(tp.yfrom, tp.yto, -1.0f); }

void RZ_TaskPre1_calcPixelColorSmooth(TaskFuncParams tp)
{
    const SmoothV& v = *static_cast<const SmoothV*>(tp.pv);
    RZ_EdgeTables(tp.yfrom, tp.yto, v.smoothsharp);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = RZ_pow((float)i * C, 24.0f);
}

// The window of (x, y) for its centre luminance; false when no sample fell into it (a
// picture narrower than the sampling step): the pixel then keeps its value.
template <bool Inner>
bool Window(const SmoothV& v, int x, int y, int dyFirst, int dyLast, RZ_EdgeSums* s, int* Lc)
{
    *Lc = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
    *s = RZ_EdgeWindow<Inner>(v, v.lum, x, y, dyFirst, dyLast, *Lc);
    return s->W > 0.0f;
}

// Mask of the mean: the curve at the centre luminance, or the closeness of the window's
// colour to the chosen colour, q^24 read from the table.
inline float Mask(const SmoothV& v, const RZ_EdgeSums& s, int Lc)
{
    if (v.variant == IMAGE)
        return RZ_temp2_table[Lc];
    const RZ_float3 d = RZ_normalize(s.R + 0.001f, s.G + 0.001f, s.B + 0.001f);
    const float q = 1.0f - 0.33333f * (RZ_fabs(v.colour.x - d.x) + RZ_fabs(v.colour.y - d.y) +
                                       RZ_fabs(v.colour.z - d.z));
    return RZ_temp2_table[(unsigned)(int)(q * 65535.0f) & 0xFFFFu];
}

// New colour of a pixel with colour c (0..1) from its window sums.
inline RZ_float3 Mix(const SmoothV& v, RZ_float3 c, const RZ_EdgeSums& s, int Lc)
{
    const float iw = 1.0f / s.W;
    const RZ_float3 mean{s.R * iw * C, s.G * iw * C, s.B * iw * C};
    if (v.variant == CHANNEL)
        return RZ_float3{c.x * (1.0f - v.share[0]) + mean.x * v.share[0],
                         c.y * (1.0f - v.share[1]) + mean.y * v.share[1],
                         c.z * (1.0f - v.share[2]) + mean.z * v.share[2]};
    const float g = s.Q * iw, m = Mask(v, s, Lc);
    auto ch = [&](float a, float b) { return a * (1.0f - m) + (b * (1.0f - g) + a * g) * m; };
    return RZ_float3{ch(c.x, mean.x), ch(c.y, mean.y), ch(c.z, mean.z)};
}

struct SmoothKernel {
    using V = SmoothV;

    // The split task: the same values in 16-bit units, truncated.
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        const uint16_t* src = v.source + px;
        uint16_t* out = v.destination + px;
        RZ_EdgeSums s;
        int Lc;
        if (!Window<Inner>(v, x, y, dyFirst, dyLast, &s, &Lc)) {
            out[0] = src[0], out[1] = src[1], out[2] = src[2];
            return;
        }
        const float iw = 1.0f / s.W;
        const float sum[3] = {s.R, s.G, s.B};
        if (v.variant == CHANNEL) {
            for (int k = 0; k < 3; ++k)
                out[k] = (uint16_t)(int)((float)src[k] * (1.0f - v.share[k]) + sum[k] * iw * v.share[k]);
            return;
        }
        if (v.variant == COLOR) {
            const RZ_float3 r = Mix(v, RZ_FrameReadPixel(src), s, Lc);
            const float e[3] = {r.x, r.y, r.z};
            RZ_SharpenStore<false>(v, out, RZ_float3{0, 0, 0}, e, 1.0f);
            return;
        }
        const float g = s.Q * iw, m = RZ_temp2_table[Lc];
        const float keep = 1.0f - m + g * m, take = m * (1.0f - g) * iw;
        for (int k = 0; k < 3; ++k) {
            const float o = (float)src[k] * keep + sum[k] * take;
            out[k] = !(o > 0.0f) ? 0 : (o > 65535.0f ? 65535 : (uint16_t)(int)o);
        }
    }

    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        RZ_EdgeSums s;
        int Lc;
        if (!Window<false>(v, x, y, dyFirst, dyLast, &s, &Lc))
            return c;
        return Mix(v, c, s, Lc);
    }
};

void RZ_Task_calcPixelSmooth(TaskFuncParams tp) { RZ_FrameTaskFull<SmoothKernel>(tp); }
void RZ_Task_calcPixelSmoothReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<SmoothKernel>(tp); }

// The common driver; layerRow / geometryRow: the operator's combo and geometry rows.
int RunSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned sb,
              unsigned db, RZ_Params* params, Variant variant, int layerRow, int geometryRow)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, sb, db, params);
    s_v.wrap = nullptr;
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* scratch = lum ? static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6)) : nullptr;
    auto release = [&](int rc) {
        RZ_FrameReleaseWindow(&s_v);
        RZ_FrameFree(lum);
        return rc;
    };
    if (scratch == nullptr)
        return release(RZ_ERR_NOMEMORY);
    s_v.variant = variant;
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_v.step, &s_v.localexpk);
    s_v.smoothsharp = 2.0f * (params->p[1][0] * 0.999f + 0.001f);
    for (int k = 0; k < 3; ++k)
        s_v.share[k] = params->p[1 + k][0];
    for (int i = 0; i < 12; ++i)
        s_v.curve[i] = params->p[2][i];
    s_v.colour = RZ_normalize(params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f);
    if (RZ_FramePrepareLayer(&s_v, layerRow, geometryRow) != RZ_OK || RZ_FramePrepareWindow(&s_v) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    s_v.lum = lum;
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const RZ_TaskFunc tables[] = {RZ_TaskPre1_calcPixelImageSmooth, RZ_TaskPre1_calcPixelChannelSmooth,
                                  RZ_TaskPre1_calcPixelColorSmooth};
    const bool complete = !RZ_FrameCancelled() &&
                          RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
                          RZ_FramePre1Pass(tables[variant], &TaskParams) &&
                          RZ_calcMaskLumPic(source, lum, nullptr, s_v.width, s_v.height, params) == RZ_OK &&
                          !RZ_FrameCancelled() &&
                          RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelSmooth,
                                               RZ_Task_calcPixelSmoothReduced_split, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, pixels * 6);
    return release(RZ_OK);
}

}  // namespace

int RZ_calcPixelImageSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunSmooth(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, IMAGE, 3, 4);
}

int RZ_calcPixelChannelSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunSmooth(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, CHANNEL, 4, 5);
}

int RZ_calcPixelColorSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunSmooth(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, COLOR, 3, 4);
}
