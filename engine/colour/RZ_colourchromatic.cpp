// Chromatic aberration and coloured light and shadow (see RZ_colourchromatic.h).
#include "colour/RZ_colourchromatic.h"

#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "colour/RZ_colourpass.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Scale from a 16-bit level to the float colour used by the float paths; every `(float)level * K`
// below is a channel value in that scale.
constexpr float K = RZ_FRAME_TOFLOAT;

// One task record shared by all four drivers in this file; each driver points its `pv` at its own
// static record and sets `params` before starting passes.
TaskFuncParams TaskParams;

// ---- ChromaticAberration -----------------------------------------------------------------------------

struct AberrationV : RZ_FrameWindowV {
    // Luminance picture of the source, one level per pixel, built by `RZ_calcMaskLumPic` in the
    // first plane of the scratch block.
    const uint16_t* lum = nullptr;
    float power = 0.0f;
};
// Record of the aberration driver, handed to the tasks through `TaskParams.pv`.
AberrationV s_aberr;

// Range-weight table for rows `yfrom..yto`: `AberrationAmount` reads it at index 65536 + (sample
// luminance − centre luminance), so the entry for equal luminance sits at 65536.
void RZ_TaskPre1_calcPixelChromaticAberration(TaskFuncParams tp)
{
    RZ_FrameFillSignedTable(RZ_temp_table, tp.yfrom, tp.yto, [](int, float x) { return 1.0f / (x + 0.05f); });
}

// Correction e (0..1) of pixel (x, y): the range-weighted mean colour distance of the
// window's samples from the reference levels ref, scaled and shifted, times the strength.
template <bool Inner>
inline float AberrationAmount(const AberrationV& v, const int ref[3], int x, int y, int dyFirst, int dyLast, int lc)
{
    // `swd` sums weight × colour distance and `sw` sums the weights; each sample's weight is the
    // spatial factor `localexp` times the range factor of its luminance difference from the
    // centre.
    float swd = 0.0f, sw = 0.0f;
    const float* range = RZ_temp_table + 65536 - lc;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const size_t n = (size_t)(y + dy) * (size_t)v.width + (size_t)column;
        const uint16_t* p = v.source + n * (size_t)v.sourcechannels;
        const float w = localexp[RZ_LocalExpIndex(dx, dy)] * range[v.lum[n]];
        // `D` is the sum of the three absolute channel differences, 0..196605.
        const int D = std::abs(ref[0] - (int)p[0]) + std::abs(ref[1] - (int)p[1]) + std::abs(ref[2] - (int)p[2]);
        swd += w * (float)D;
        sw += w;
    });
    // An empty window or zero/NaN weight sum would divide by zero; with `sw` = 1 and `swd` = 0,
    // `e` becomes −0.02 × power before clamping.
    if (!(sw > 0.0f))
        sw = 1.0f;
    // Example: power 20 (slider 1.0) and a weighted mean `D` of 6000 give 0.3333 × 6000 / 65535 ≈
    // 0.0305, minus 0.02 ≈ 0.0105, times 20 ≈ 0.21; a mean `D` below about 3930 gives no
    // correction.
    const float e = ((0.3333f / 65535.0f) * swd / sw - 0.02f) * v.power;
    return RZ_clamp(e, 0.0f, 1.0f);
}

// Window rows of the aberration window: clipped to the picture also in panorama mode.
inline void AberrationRows(const AberrationV& v, int y, int* dyFirst, int* dyLast)
{
    RZ_FrameWindowRows(y, v.radius, 1, v.height, 0, dyFirst, dyLast);
}

// Reduced-path pixel: the reference is the pixel's own 16-bit levels, and each channel is moved
// toward the centre luminance `lc` by the fraction `e`.
template <bool Inner>
inline void AberrationReducedPixel(const AberrationV& v, int x, int y, int dyFirst, int dyLast)
{
    const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
    const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
    uint16_t* d = v.destination + px * (size_t)v.destinationchannels;
    const int ref[3] = {s[0], s[1], s[2]};
    const int lc = v.lum[px];
    const float e = AberrationAmount<Inner>(v, ref, x, y, dyFirst, dyLast, lc);
    for (int k = 0; k < 3; ++k)
        d[k] = (uint16_t)RZ_TonalIndex((float)s[k] * (1.0f - e) + (float)lc * e);
}

// Splits each row into a left edge, an inner span and a right edge; only the inner span uses the
// `Inner` window walk, the edges use the clipped walk.
void RZ_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams tp)
{
    const AberrationV& v = *static_cast<const AberrationV*>(tp.pv);
    int leftEnd, innerEnd;
    RZ_FrameSplitRow(v.width, v.lxmax, &leftEnd, &innerEnd);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        AberrationRows(v, y, &dyFirst, &dyLast);
        for (int x = 0; x < leftEnd; ++x)
            AberrationReducedPixel<false>(v, x, y, dyFirst, dyLast);
        for (int x = leftEnd; x < innerEnd; ++x)
            AberrationReducedPixel<true>(v, x, y, dyFirst, dyLast);
        // On a narrow picture `innerEnd` can fall below `leftEnd`; starting the right edge at
        // `leftEnd` then keeps each pixel processed exactly once.
        for (int x = innerEnd < leftEnd ? leftEnd : innerEnd; x < v.width; ++x)
            AberrationReducedPixel<false>(v, x, y, dyFirst, dyLast);
    }
}

// Full path: the reference comes from the float colour `c` scaled to levels, and the blend toward
// luminance is done in float, so `m` is `lc` converted to the 0..1 scale times `e`.
void RZ_Task_calcPixelChromaticAberration(TaskFuncParams tp)
{
    const AberrationV& v = *static_cast<const AberrationV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        AberrationRows(v, y, &dyFirst, &dyLast);
        RZ_FrameFullRow(v, y, [&](RZ_float3 c, int x, int yy) {
            const int ref[3] = {(int)(65535.0f * c.x), (int)(65535.0f * c.y), (int)(65535.0f * c.z)};
            const int lc = v.lum[(size_t)yy * (size_t)v.width + (size_t)x];
            const float e = AberrationAmount<false>(v, ref, x, yy, dyFirst, dyLast, lc);
            const float m = (float)lc * e / 65535.0f;
            return RZ_float3{c.x * (1.0f - e) + m, c.y * (1.0f - e) + m, c.z * (1.0f - e) + m};
        });
    }
}

// ---- ChromaticZoom -----------------------------------------------------------------------------------

struct ZoomV : TaskParamsV {
    // Radial factor of each channel (from `ZoomFactor`); `invz` zooms in slightly, `cx`/`cy` is
    // the centre in pixels and `dg` the picture diagonal used to normalise the radius.
    float k[3] = {};  // red, green, blue
    float invz = 1.0f;
    float cx = 0.0f, cy = 0.0f, dg = 1.0f;
};
ZoomV s_zoom;

// Radial factor of a slider position: sign(p - 0.5) (p - 0.5)^2 x 2 x 0.05.
inline float ZoomFactor(float p)
{
    const float d = p - 0.5f;
    return RZ_sign(d) * d * d * 2.0f * 0.05f;
}

struct ZoomKernel {
    using V = ZoomV;
    static float Sample(const V& v, int channel, float dx, float dy, float rho)
    {
        // Each channel is sampled at the centre plus the offset scaled by `f` and `invz`. For
        // example, `k` = 0.025 at `rho` = 1 samples 2.5 % farther out, before the zoom.
        const float f = rho * v.k[channel] + 1.0f;
        const float sx = dx * f * v.invz + v.cx, sy = f * dy * v.invz + v.cy;
        // Sample points outside the picture give 0 for that channel.
        if (!(sx >= 0.0f && sx < (float)v.width && sy >= 0.0f && sy < (float)v.height))
            return 0.0f;
        switch (channel) {
        case 0: return RZ_tex2D16intBilinearR(v.width, v.height, v.source, sx, sy);
        case 1: return RZ_tex2D16intBilinearG(v.width, v.height, v.source, sx, sy);
        default: return RZ_tex2D16intBilinearB(v.width, v.height, v.source, sx, sy);
        }
    }
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const float dx = (float)x - v.cx, dy = (float)y - v.cy;
        // Dividing by the diagonal keeps `rho` within 0..1 whenever the centre lies inside the
        // picture.
        const float rho = std::sqrt(dx * dx + dy * dy) / v.dg;
        return RZ_float3{Sample(v, 0, dx, dy, rho), Sample(v, 1, dx, dy, rho), Sample(v, 2, dx, dy, rho)};
    }
    // Reduced row: the source pixel is not read here; every column is resampled from `v.source`
    // and written as levels.
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const RZ_float3 e = Effect(RZ_float3{}, x, y, v);
            d[0] = RZ_ColourLevelOf(e.x);
            d[1] = RZ_ColourLevelOf(e.y);
            d[2] = RZ_ColourLevelOf(e.z);
        }
    }
};

void RZ_Task_calcPixelChromaticZoom(TaskFuncParams tp) { RZ_FrameTaskFull<ZoomKernel>(tp); }
void RZ_Task_calcPixelChromaticZoomReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<ZoomKernel>(tp); }

// ---- ColorLightShadow --------------------------------------------------------------------------------

struct LightShadowV : TaskParamsV {
    // `eL`/`eS` are the exponents of the light and shadow tables; `wr`/`wg`/`wb` are luminance
    // weights in units of 1/16384, matching the `>> 14` in `LightShadowColour`.
    float eL = 1.0f, eS = 1.0f;
    int wr = 0, wg = 0, wb = 0;
};
LightShadowV s_ls;

// Exponent of a colouring slider: q = 0.99 p + 0.01; 2.5 q below q = 0.5, else 10 (q - 0.375).
inline float LightShadowExponent(float p)
{
    const float q = 0.99f * p + 0.01f;
    return q < 0.5f ? 10.0f * 0.25f * q : 10.0f * (q - 0.375f);
}

void RZ_TaskPre1_calcPixelColorLightShadow(TaskFuncParams tp)
{
    const LightShadowV& v = *static_cast<const LightShadowV*>(tp.pv);
    // The normalisers divide by log(2)^e, the value the curve has where `j * K` = 1.
    const float nL = 1.0f / RZ_pow(RZ_log(2.0f), v.eL), nS = 1.0f / RZ_pow(RZ_log(2.0f), v.eS);
    for (int j = tp.yfrom; j < tp.yto; ++j) {
        const float l = logf((float)j * K + 1.0f);
        RZ_temp_table[j] = powf(l, v.eL) * nL;
        RZ_temp2_table[j] = powf(l, v.eS) * nS;
    }
}

// Coloured pixel of the 16-bit source pixel s (channels 0..1).
inline RZ_float3 LightShadowColour(const LightShadowV& v, const uint16_t* s)
{
    // Weighted luminance scaled back from the 16384-based weights.
    const int Y = (int)(((uint32_t)s[0] * (uint32_t)v.wr + (uint32_t)s[1] * (uint32_t)v.wg +
                         (uint32_t)s[2] * (uint32_t)v.wb) >> 14);
    // Pixels at or above mid level take the light table, the rest the shadow table. `f` is 0 at
    // mid level and 1 at either extreme; for example, Y = 49151 gives f ≈ 0.5.
    const bool lights = Y >= 32767;
    const float* T = lights ? RZ_temp_table : RZ_temp2_table;
    const float f = lights ? ((float)Y / 65535.0f - 0.5f) * 2.0f : (0.5f - (float)Y / 65535.0f) * 2.0f;
    const float t[3] = {T[s[0]], T[s[1]], T[s[2]]};
    const float c[3] = {(float)s[0] * K, (float)s[1] * K, (float)s[2] * K};
    const float ts = t[0] + t[1] + t[2];
    // `j` scales the tinted values so that they sum to `f` × the channel sum. The result therefore
    // keeps the pixel's channel sum: (1 − f) × sum + f × sum. When the table values sum to 0, `j`
    // falls back to `f`.
    const float j = ts > 0.0f ? f * (c[0] + c[1] + c[2]) / ts : f;
    return RZ_float3{c[0] * (1.0f - f) + t[0] * j, c[1] * (1.0f - f) + t[1] * j, c[2] * (1.0f - f) + t[2] * j};
}

// Full path: the coloured value is computed from the source levels, and `RZ_ColourBlendPixel`
// combines it with the pixel; `x` is advanced once per callback to give it the column.
void RZ_Task_calcPixelColorLightShadow(TaskFuncParams tp)
{
    const LightShadowV& v = *static_cast<const LightShadowV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int x = 0;
        RZ_ColourReducedRow(v, y, [&](const uint16_t* s, uint16_t* d) {
            const RZ_float3 e = LightShadowColour(v, s);
            RZ_ColourBlendPixel(v, x++, y, RZ_FrameReadPixel(s), d, [&](RZ_float3) { return e; });
        });
    }
}

// Reduced path: the coloured value is written directly, clamped, with no blend step.
void RZ_Task_calcPixelColorLightShadowReduced(TaskFuncParams tp)
{
    const LightShadowV& v = *static_cast<const LightShadowV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [&](const uint16_t* s, uint16_t* d) { RZ_TonalWriteClamped(d, LightShadowColour(v, s)); });
}

// ---- BalanceRGBShadowLight ---------------------------------------------------------------------------

struct BalanceV : TaskParamsV {
    // Per-channel black and white points in the 0..1 scale; the driver makes `hi` exceed `lo`, so
    // the divisions below never divide by zero.
    float lo[3] = {0.0f, 0.0f, 0.0f}, hi[3] = {1.0f, 1.0f, 1.0f};
};
BalanceV s_bal;
// The three channel stretches as 16-bit levels (this kernel's own tables: red, green, blue).
uint16_t s_balanceTable[3][65536];
// Histogram of the sampled mean levels used by `BalanceStatistics`; it is cleared on each call.
uint32_t s_balanceHistogram[65536];

void RZ_TaskPre1_calcPixelBalanceRGBShadowLight(TaskFuncParams tp)
{
    const BalanceV& v = *static_cast<const BalanceV*>(tp.pv);
    for (int c = 0; c < 3; ++c)
        for (int j = tp.yfrom; j < tp.yto; ++j)
            s_balanceTable[c][j] = RZ_ColourLevelOf(((float)j / 65535.0f - v.lo[c]) / (v.hi[c] - v.lo[c]));
}

// Full path: the same linear stretch applied to float colour.
void RZ_Task_calcPixelBalanceRGBShadowLight(TaskFuncParams tp)
{
    const BalanceV& v = *static_cast<const BalanceV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&](RZ_float3 c, int, int) {
            return RZ_float3{(c.x - v.lo[0]) / (v.hi[0] - v.lo[0]), (c.y - v.lo[1]) / (v.hi[1] - v.lo[1]),
                             (c.z - v.lo[2]) / (v.hi[2] - v.lo[2])};
        });
}

void RZ_Task_calcPixelBalanceRGBShadowLight_reduced(TaskFuncParams tp)
{
    const BalanceV& v = *static_cast<const BalanceV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [](const uint16_t* s, uint16_t* d) {
            d[0] = s_balanceTable[0][s[0]];
            d[1] = s_balanceTable[1][s[1]];
            d[2] = s_balanceTable[2][s[2]];
        });
}

// Shadow and light means of the picture's samples (grid step by the short side) for the
// cut percentiles of the sliders s (0..2, shadow and light of red, green, blue).
void BalanceStatistics(const BalanceV& v, const float s[6], float shadow[3], float light[3])
{
    // Grid step from the short side: 400 px → 1, 1200 px → 3, 4000 px → 4.
    const int m = RZ_imin(v.width, v.height);
    const int q = m <= 500 ? 1 : m <= 1000 ? 2 : m <= 1500 ? 3 : 4;
    std::memset(s_balanceHistogram, 0, sizeof(s_balanceHistogram));
    // `N` equals the number of points `forSamples` visits, ceil(h/q) × ceil(w/q).
    const int64_t N = (int64_t)((v.height + q - 1) / q) * (int64_t)((v.width + q - 1) / q);
    auto forSamples = [&](auto&& f) {
        for (int y = 0; y < v.height; y += q)
            for (int x = 0; x < v.width; x += q)
                f(RZ_ColourSourcePixel(v, x, y));
    };
    forSamples([](const uint16_t* p) {
        // The bin is the mean of the three channel levels, capped at 65535.
        ++s_balanceHistogram[RZ_imin(65535, (int)((float)(p[0] + p[1] + p[2]) * 0.33333f))];
    });
    // The shadow cut is the largest shadow slider × 0.25 % of the samples; for example, s = 1 with
    // N = 1,000,000 gives 2500. `iS` is the first bin where the running count reaches it, so `cS`
    // = 0 gives `iS` = 0.
    const int64_t cS = (int64_t)(RZ_max(s[0], RZ_max(s[2], s[4])) * 0.0025f * (float)N);
    int iS = 65535;
    int64_t run = 0;
    for (int b = 0; b < 65536; ++b) {
        run += s_balanceHistogram[b];
        if (run >= cS) {
            iS = b;
            break;
        }
    }
    // `run` starts at `N` and, after subtracting bin `b`, counts the samples below `b`. `iL` is
    // the highest bin where that count falls to `cL`, so at least the cut fraction lies at or
    // above `iL`.
    const int64_t cL = (int64_t)((1.0f - RZ_max(s[1], RZ_max(s[3], s[5])) * 0.0025f) * (float)N);
    int iL = 0;
    run = N;
    for (int b = 65535; b >= 0; --b) {
        run -= s_balanceHistogram[b];
        if (run <= cL) {
            iL = b;
            break;
        }
    }
    const float lo = (float)iS / 65535.0f, hi = (float)iL / 65535.0f;
    double ss[3] = {0, 0, 0}, ls[3] = {0, 0, 0};
    int64_t ns = 0, nl = 0;
    // Second pass over the same grid: shadow and light means per channel of the samples beyond the
    // two cut levels.
    forSamples([&](const uint16_t* p) {
        const float c[3] = {(float)p[0] * K, (float)p[1] * K, (float)p[2] * K};
        const float val = (c[0] + c[1] + c[2]) * 0.33333f;
        if (val <= lo) {
            for (int k = 0; k < 3; ++k)
                ss[k] += c[k];
            ++ns;
        }
        if (val >= hi) {
            for (int k = 0; k < 3; ++k)
                ls[k] += c[k];
            ++nl;
        }
    });
    for (int k = 0; k < 3; ++k) {
        // With no samples on a side, the means default to 0 for shadow and 1 for light.
        shadow[k] = ns > 0 ? (float)(ss[k] / (double)ns) : 0.0f;
        light[k] = nl > 0 ? (float)(ls[k] / (double)nl) : 1.0f;
    }
}

}  // namespace

// `RZ_ColourInit` returns `RZ_COLOUR_RUN` to proceed; any other value is passed straight back to
// the caller.
int RZ_calcPixelChromaticAberration(unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                    RZ_Params* params)
{
    AberrationV& v = s_aberr;
    const int go = RZ_ColourInit(&v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                                 params);
    if (go != RZ_COLOUR_RUN)
        return go;
    v.wrap = nullptr;
    const int w = v.width, h = v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    // One request: the luminance picture, then the result picture.
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 2 + 2 * v.destinationchannels));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    // Example: slider 0.5, preview scale 1 and unit multiplier 1 give r = 15, `localexpk` = 1/225,
    // radius 15. A radius of 0 or less becomes 1, and the radius is capped at
    // `RZ_MAX_KERNEL_HEIGHT`.
    int r = (int)(30.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    v.localexpk = r <= 0 ? 1.0f : 1.0f / (float)(r * r);
    v.radius = r <= 0 ? 1 : RZ_imin(r, RZ_MAX_KERNEL_HEIGHT);
    v.step = 1;
    v.power = 20.0f * params->p[1][0];
    if (RZ_FramePrepareWindow(&v) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // If the layer cannot be prepared, the window prepared just before is released again.
    if (RZ_FramePrepareLayer(&v, 2, 3) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    RZ_calcMaskLumPic(source, scratch, nullptr, w, h, params);
    v.lum = scratch;
    // The result is built in scratch because the window reads neighbouring source pixels; this
    // lets source and destination be the same picture.
    v.destination = scratch + pixels;
    TaskParams.pv = &v;
    TaskParams.params = params;
    // The stages are chained with `&&`: a cancel or a failed stage skips every later stage, and
    // `ran` records whether all of them completed.
    const bool ran = !RZ_FrameCancelled() && RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, v.radius) &&
                     RZ_FramePre1Pass(RZ_TaskPre1_calcPixelChromaticAberration, &TaskParams) &&
                     RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelChromaticAberration,
                                          RZ_Task_calcPixelChromaticAberrationReduced_split,
                                          RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(ran, destination, v.destination, pixels * (size_t)v.destinationchannels * 2);
    RZ_FrameReleaseWindow(&v);
    // `RZ_OK` is returned whether or not the passes ran to the end.
    return RZ_OK;
}

int RZ_calcPixelChromaticZoom(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    ZoomV& v = s_zoom;
    const int go = RZ_ColourInit(&v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                                 params);
    if (go != RZ_COLOUR_RUN)
        return go;
    // Slider row 0 drives green, row 1 blue and row 2 red.
    v.k[1] = ZoomFactor(params->p[0][0]);
    v.k[2] = ZoomFactor(params->p[1][0]);
    v.k[0] = ZoomFactor(params->p[2][0]);
    // `wmax` is the largest squared outward deviation among sliders above 0.5. The zoom-in factor
    // grows with it: 1/1.015 when a slider is at 1, 1 when none is above 0.5.
    float wmax = 0.0f;
    for (int row = 0; row < 3; ++row) {
        const float p = params->p[row][0];
        if (p > 0.5f)
            wmax = RZ_max(wmax, (2.0f * (p - 0.5f)) * (2.0f * (p - 0.5f)));
    }
    v.invz = 1.0f / (1.0f + 0.015f * wmax);
    // Row 4 gives the centre as fractions of width and height.
    v.cx = (float)v.width * params->p[4][0];
    v.cy = params->p[4][1] * (float)v.height;
    v.dg = std::sqrt((float)v.width * (float)v.width + (float)v.height * (float)v.height);
    // Output goes to scratch, since bilinear samples are read at other positions of the source.
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 2 * v.destinationchannels));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.destination = scratch;
    TaskParams.pv = &v;
    TaskParams.params = params;
    const bool ran = RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelChromaticZoom,
                                          RZ_Task_calcPixelChromaticZoomReduced, RZ_FRAME_PROGRESS_EVERY_8TH);
    RZ_FrameFinish(ran, destination, scratch, (size_t)v.width * (size_t)v.height * (size_t)v.destinationchannels * 2);
    return RZ_OK;
}

int RZ_calcPixelColorLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    LightShadowV& v = s_ls;
    const int go = RZ_ColourInit(&v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                                 params);
    if (go != RZ_COLOUR_RUN)
        return go;
    v.eL = LightShadowExponent(params->p[0][0]);
    v.eS = LightShadowExponent(params->p[1][0]);
    // Weights scaled by 16384 to match the `>> 14` in `LightShadowColour`.
    v.wr = (int)(16384.0f * params->lumr);
    v.wg = (int)(16384.0f * params->lumg);
    v.wb = (int)(16384.0f * params->lumb);
    TaskParams.pv = &v;
    return RZ_ColourPointPass(&v, &TaskParams, 2, 3, RZ_TaskPre1_calcPixelColorLightShadow,
                              RZ_Task_calcPixelColorLightShadow, RZ_Task_calcPixelColorLightShadowReduced);
}

int RZ_calcPixelBalanceRGBShadowLight(unsigned width, unsigned height, unsigned short* source,
                                      unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                      RZ_Params* params)
{
    BalanceV& v = s_bal;
    const int go = RZ_ColourInit(&v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                                 params);
    if (go != RZ_COLOUR_RUN)
        return go;
    float s[6];
    // Slider rows 0..5 are doubled to 0..2: even entries are shadow and odd entries light, for
    // red, green and blue.
    for (int i = 0; i < 6; ++i)
        s[i] = 2.0f * params->p[i][0];
    float shadow[3], light[3];
    BalanceStatistics(v, s, shadow, light);
    for (int c = 0; c < 3; ++c) {
        // Strengths are capped at 1. `lo` is the shadow mean scaled by `aS`; `hi` moves from 1
        // toward the light mean by `aL`. For example, aL = 0.5 and a light mean of 0.8 give hi =
        // 0.9.
        const float aS = RZ_min(1.0f, s[2 * c]), aL = RZ_min(1.0f, s[2 * c + 1]);
        v.lo[c] = shadow[c] * aS;
        v.hi[c] = 1.0f - aL + light[c] * aL;
        // A crossed or equal pair is opened to a 0.001 gap so the stretch never divides by zero or
        // inverts.
        if (v.lo[c] >= v.hi[c])
            v.hi[c] = v.lo[c] + 0.001f;
    }
    TaskParams.pv = &v;
    return RZ_ColourPointPass(&v, &TaskParams, 6, 7, RZ_TaskPre1_calcPixelBalanceRGBShadowLight,
                              RZ_Task_calcPixelBalanceRGBShadowLight,
                              RZ_Task_calcPixelBalanceRGBShadowLight_reduced);
}
