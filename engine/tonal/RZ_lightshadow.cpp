// Highlights, light and shadow (see RZ_lightshadow.h).
#include "tonal/RZ_lightshadow.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_copy.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;
// A colour map weight (0..32767) as a share of the luminance.
constexpr float Kc = 1.0f / 32767.0f;

// Task record shared by every driver in this file: each driver points it at its own static record
// through RZ_FrameInitRecord or by setting pv, so only one driver may run at a time.
TaskFuncParams TaskParams;

// ---- light and shadow -----------------------------------------------------------------------------

struct LightShadowV : TaskParamsV {
    // Null selects the fixed weights lumr, lumg, lumb; otherwise three weights of 0..32767 per
    // pixel, in pixel order.
    const uint16_t* colmap = nullptr;
    // Set by the driver as (1 - p) * 1.9 + 0.05, so a row value of 0.5 gives 1.0; the first table
    // uses a squared, the second uses b as is.
    float a = 1.0f, b = 1.0f;    // curve exponents
    float hi = 1.0f, lo = 0.0f;  // clip thresholds
    bool clip = true;            // false: the iterative tone mapper's variant
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};
// The one LightShadow record; both LightShadow drivers fill it through RunLightShadow.
LightShadowV s_ls;

// Fills both curve tables for the indices tp.yfrom..tp.yto, so the pre-pass splits the 65536
// entries across tasks. Scaled stores 0..65535 for the reduced kernel and 0..1 for the full
// kernel. Example with a = 1: entry 32768 holds about 0.5 (or 32768 scaled).
template <bool Scaled>
void LightShadowTables(TaskFuncParams tp)
{
    const LightShadowV& v = *static_cast<const LightShadowV*>(tp.pv);
    const float aa = v.a * v.a;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i * (1.0f / 65535.0f);
        const float t1 = RZ_clamp(RZ_pow(x, aa), 0.0f, 1.0f);
        // The 0.001 offset keeps the base at 0.001 or more, so entry 0 is 0.001^b rather than a
        // power of zero.
        const float t2 = RZ_clamp(RZ_pow(x * 0.999f + 0.001f, v.b), 0.0f, 1.0f);
        RZ_temp_table[i] = Scaled ? t1 * 65535.0f : t1;
        RZ_temp2_table[i] = Scaled ? t2 * 65535.0f : t2;
    }
}
// Unscaled tables for the full task, whose channels are 0..1.
void RZ_TaskPre1_calcPixelLightShadow(TaskFuncParams tp) { LightShadowTables<false>(tp); }
// Scaled tables for the reduced task, whose channels are 0..65535.
void RZ_TaskPre165535_calcPixelLightShadow(TaskFuncParams tp) { LightShadowTables<true>(tp); }

// Luminance factor of a pixel: the record's weights or the colour map's.
inline float Luminance(const LightShadowV& v, size_t px, float r, float g, float b)
{
    // Colour map weights are divided by 32767, so a weight of 32767 counts the channel fully.
    if (v.colmap != nullptr) {
        const uint16_t* m = v.colmap + px * 3;
        return (m[0] * Kc) * r + (m[1] * Kc) * g + (m[2] * Kc) * b;
    }
    return v.lumr * r + v.lumg * g + v.lumb * b;
}

// The curves on channel values c (0..1 with scale 1, or 0..65535 with scale 65535) of
// luminance L (0..1); tables as the pre-pass left them for that scale.
inline void LightShadowCurves(const LightShadowV& v, float c[3], float L, float scale)
{
    // Above hi, all three channels are scaled by hi / L, which brings the weighted luminance down
    // to hi. For example, hi = 0.75 and L = 1.0 give f = 0.75. Below lo, the pixel becomes black.
    // L itself is not recomputed, so the curve weights below still use the unclipped luminance.
    if (v.clip) {
        if (L > v.hi) {
            const float f = v.hi / L;
            c[0] *= f;
            c[1] *= f;
            c[2] *= f;
        }
        if (L < v.lo)
            c[0] = c[1] = c[2] = 0.0f;
    }
    // D weights the first curve and w the second. At L = 1 only the first curve applies (D = 1, w
    // = 0). At L = 0 the first curve has no effect and half of the second is blended in.
    const float D = L * L;
    const float w = (1.0f - L) * 0.5f;
    // Maps a channel value to a table index: 0..1 values are multiplied by 65535, while 0..65535
    // values are used directly.
    const float toIndex = scale == 1.0f ? 65535.0f : 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float c1 = c[k] * (1.0f - D) + D * RZ_temp_table[RZ_TonalIndex(toIndex * c[k])];
        // The second curve is looked up at the result of the first, so the two curves are chained,
        // not blended side by side.
        c[k] = c1 * (1.0f - w) + w * RZ_temp2_table[RZ_TonalIndex(toIndex * c1)];
    }
}

// Per-pixel effect for RZ_FrameTaskFull on 0..1 floats and per-row loop for RZ_FrameTaskReduced on
// 16-bit channels; both apply the same clip and curves.
struct LightShadowKernel {
    using V = LightShadowV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        // Pixel index into the colour map, which has no channel stride of its own.
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        float c[3] = {s.x, s.y, s.z};
        LightShadowCurves(v, c, Luminance(v, px, s.x, s.y, s.z), 1.0f);
        return RZ_float3{c[0], c[1], c[2]};
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t px0 = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + px0 * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px0 * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            float c[3] = {(float)s[0], (float)s[1], (float)s[2]};
            // Channels here are 0..65535, so the luminance is brought back to 0..1 for the clip
            // thresholds and curve weights.
            const float L = Luminance(v, px0 + x, c[0], c[1], c[2]) / 65535.0f;
            LightShadowCurves(v, c, L, 65535.0f);
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)RZ_TonalIndex(c[k]);
        }
    }
};

void RZ_Task_calcPixelLightShadow(TaskFuncParams tp) { RZ_FrameTaskFull<LightShadowKernel>(tp); }
void RZ_Task_calcPixelLightShadowReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<LightShadowKernel>(tp); }

// LightShadow and its tone-mapper variant after the colour map: record, tables, main pass.
void RunLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, const uint16_t* colmap,
                    bool clip)
{
    // Rows 4 and 5 are the combo and geometry rows of LightShadow.
    RZ_FrameInitRecord(&s_ls, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                       params);
    if (RZ_FramePrepareLayer(&s_ls, 4, 5) != RZ_OK)
        return;
    s_ls.colmap = colmap;
    // Example: p2 = 0 gives a = 1.95 and p2 = 1 gives a = 0.05. The shadow exponent b follows the
    // same mapping from p3.
    s_ls.a = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    s_ls.b = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    // hi runs from 0.5 (p0 = 0) to 1.0 (p0 = 1); lo runs from 0 to 0.5 with p1.
    s_ls.hi = 0.5f * params->p[0][0] + 0.5f;
    s_ls.lo = 0.5f * params->p[1][0];
    s_ls.clip = clip;
    s_ls.lumr = params->lumr;
    s_ls.lumg = params->lumg;
    s_ls.lumb = params->lumb;
    // The table scale must match the kernel variant. The main pass reads the tables, so it runs
    // only after the pre-pass reports success.
    const bool full = RZ_FrameUseFullTask(&s_ls);
    if (RZ_FramePre1Pass(full ? RZ_TaskPre1_calcPixelLightShadow : RZ_TaskPre165535_calcPixelLightShadow,
                         &TaskParams))
        RZ_FrameMainPass(full ? RZ_Task_calcPixelLightShadow : RZ_Task_calcPixelLightShadowReduced, &TaskParams,
                         s_ls.height, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
}

// ---- balance of shadow and light ------------------------------------------------------------------

struct BalanceV : TaskParamsV {
    // Per-channel input levels in 0..1 that map to black and white; the driver keeps hi above lo.
    float lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
};
BalanceV s_bal;
// Counts of sampled pixels by mean channel value, one bin per 16-bit level.
uint32_t s_balanceHistogram[65536];
// Output levels of the three channels, 65536 each (red, green, blue).
uint16_t s_balanceTable[3 * 65536];

// Builds the reduced path's three output tables, clamped to 0..65535. Example with lo = 0.1 and hi
// = 0.9: index 32768 gives x = (0.5 - 0.1) / 0.8 = 0.5 and stores 32767.
void RZ_TaskPre1_calcPixelBalanceShadowLight(TaskFuncParams tp)
{
    const BalanceV& v = *static_cast<const BalanceV*>(tp.pv);
    for (int c = 0; c < 3; ++c) {
        uint16_t* t = s_balanceTable + 65536 * c;
        const float inv = 1.0f / (v.hi[c] - v.lo[c]);
        for (int i = tp.yfrom; i < tp.yto; ++i) {
            const float x = ((float)i / 65535.0f - v.lo[c]) * inv;
            t[i] = x < 0.0f ? 0 : x > 1.0f ? 65535 : (uint16_t)(int)(x * 65535.0f);
        }
    }
}

struct BalanceKernel {
    using V = BalanceV;
    // The full path computes the stretch directly and does not clamp, so values below lo or above
    // hi leave 0..1 here.
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        return RZ_float3{(s.x - v.lo[0]) / (v.hi[0] - v.lo[0]), (s.y - v.lo[1]) / (v.hi[1] - v.lo[1]),
                         (s.z - v.lo[2]) / (v.hi[2] - v.lo[2])};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
            for (int c = 0; c < 3; ++c)
                d[c] = s_balanceTable[65536 * c + s[c]];
    }
};

void RZ_Task_calcPixelBalanceShadowLight(TaskFuncParams tp) { RZ_FrameTaskFull<BalanceKernel>(tp); }
void RZ_Task_calcPixelBalanceShadowLight_reduced(TaskFuncParams tp) { RZ_FrameTaskReduced<BalanceKernel>(tp); }

// ---- highlight recovery ---------------------------------------------------------------------------

struct RecoverV : TaskParamsV {
    uint16_t* work = nullptr;          // the picture being darkened (scratch)
    uint16_t* lum = nullptr;           // luminance picture
    const uint16_t* colmap = nullptr;  // colour map (adaptive mode) or null
    float e = 2.0f;                    // curve exponent
    // Multiplied by the blurred luminance (0..65535) and shifted by 16, so k = 1 at full luminance
    // gives t = 16383.
    int q = 0;                         // strength in 14-bit fixed point
    int wr = 0, wg = 0, wb = 0;        // luminance weights in 14-bit fixed point
};
// The one HighlightRecover record; the driver restores it from a saved copy each iteration.
RecoverV s_rec;

// Entry i of RZ_itemp_table holds (i/65535)^e * 65535, which shapes the luminance. RZ_itemp2_table
// holds (i/65535)² * 65535, the darkened target of a channel. Both are integers.
void RZ_TaskPre1_calcPixelHighlightRecover(TaskFuncParams tp)
{
    const RecoverV& v = *static_cast<const RecoverV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i / 65535.0f;
        RZ_itemp_table[i] = (int32_t)(RZ_pow(x, v.e) * 65535.0f);
        RZ_itemp2_table[i] = (int32_t)(x * x * 65535.0f);
    }
}

// Computes the luminance of the current work picture into lum. Colour map weights (0..32767) are
// shifted by 15 and 14-bit fixed weights by 14. The result is clamped to 65535 and then shaped
// through RZ_itemp_table.
void RZ_TaskPre2_calcPixelHighlightRecover(TaskFuncParams tp)
{
    const RecoverV& v = *static_cast<const RecoverV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t px0 = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.work + px0 * 3;
        for (int x = 0; x < v.width; ++x, s += 3) {
            uint32_t l;
            if (v.colmap != nullptr) {
                const uint16_t* m = v.colmap + (px0 + x) * 3;
                l = ((uint32_t)m[1] * s[1] + (uint32_t)m[0] * s[0] + (uint32_t)m[2] * s[2]) >> 15;
            } else {
                l = (uint32_t)(((int64_t)v.wg * s[1] + (int64_t)v.wr * s[0] + (int64_t)v.wb * s[2]) >> 14);
            }
            v.lum[px0 + x] = (uint16_t)RZ_itemp_table[l > 65535u ? 65535u : l];
        }
    }
}

// Darkens the work picture in place. Each channel moves toward its square by t, the strength times
// the blurred luminance. That result is blended with the unchanged channel by vv, a 14-bit weight
// from RZ_sqrt_table at the pixel's (r + 2g + b) / 4.
void RZ_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams tp)
{
    const RecoverV& v = *static_cast<const RecoverV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t px0 = (size_t)y * (size_t)v.width;
        uint16_t* p = v.work + px0 * 3;
        for (int x = 0; x < v.width; ++x, p += 3) {
            const int t = (v.q * (int)v.lum[px0 + x]) >> 16;
            const int u = 16384 - t;
            const int vv = (int)(RZ_sqrt_table[((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 2] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int64_t C = p[c];
                // Inner term: (u*C + t*C²) >> 14. For example, t = 16384 and C = 32768 give about
                // 16384, so the channel halves before the vv blend. White stays white because the
                // table maps 65535 to 65535.
                const int64_t o = ((16384 - vv) * C + vv * ((u * C + t * (int64_t)RZ_itemp2_table[C]) >> 14)) >> 14;
                p[c] = (uint16_t)(o < 0 ? 0 : o > 65535 ? 65535 : o);
            }
        }
    }
}

// Full-task finish: the lambda ignores the incoming colour and returns the work picture's pixel at
// x, so each destination row is written from the darkened picture.
void RZ_TaskMerge_calcPixelHighlightRecover(TaskFuncParams tp)
{
    const RecoverV& v = *static_cast<const RecoverV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* e = v.work + (size_t)y * (size_t)v.width * 3;
        RZ_FrameFullRow(v, y, [&](RZ_float3, int x, int) { return RZ_FrameReadPixel(e + (size_t)x * 3); });
    }
}

// ---- highlight protection -------------------------------------------------------------------------

struct ProtectV : TaskParamsV {
    // s is the strength (row 1); x is the curve exponent; norm scales the table so that entry
    // 65535 holds 1.
    float s = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float x = 1.0f, norm = 1.0f;
};
ProtectV s_pro;

// Entry i holds log(i/65535 + 1)^x * norm. Since norm = 1 / log(2)^x, the curve rises from 0 at i
// = 0 to 1 at i = 65535.
void RZ_TaskPre1_calcPixelHighlightProtect(TaskFuncParams tp)
{
    const ProtectV& v = *static_cast<const ProtectV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow(std::log((float)i / 65535.0f + 1.0f), v.x) * v.norm;
}

struct ProtectKernel {
    using V = ProtectV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
        // Black, white or brighter luminance is returned unchanged; the negated comparison also
        // lets a NaN luminance through unchanged.
        if (!(L > 0.0f) || L >= 1.0f)
            return s;
        // L³ moves the weight from the original colour to the curve as luminance rises. For
        // example, L = 0.5 gives only 0.125 of the curve.
        const float L3 = L * L * L;
        const float I = v.s * L3;
        const float J = (1.0f - s.x) + (1.0f - s.y) + (1.0f - s.z);
        // F scales the original colour. Each channel's share of the distance from white J weights
        // that channel, and the weighted sum is divided by L. I = s * L³ sets how far F departs
        // from 1.
        const float F = 1.0f - I + I * ((1.0f - s.x) / J * s.x + (1.0f - s.y) / J * s.y + (1.0f - s.z) / J * s.z) / L;
        const float T[3] = {RZ_temp_table[RZ_TonalIndex(65535.0f * s.x)], RZ_temp_table[RZ_TonalIndex(65535.0f * s.y)],
                            RZ_temp_table[RZ_TonalIndex(65535.0f * s.z)]};
        const float sum = T[0] + T[1] + T[2];
        // Rescales the curve values so they sum to the pixel's own channel sum; with a zero sum
        // the curve values are used as they are.
        const float Q = sum > 0.0f ? (s.x + s.y + s.z) / sum : 1.0f;
        return RZ_float3{s.x * F * (1.0f - L3) + RZ_min(1.0f, Q * T[0]) * L3,
                         s.y * F * (1.0f - L3) + RZ_min(1.0f, Q * T[1]) * L3,
                         s.z * F * (1.0f - L3) + RZ_min(1.0f, Q * T[2]) * L3};
    }
};

void RZ_Task_calcPixelHighlightProtect(TaskFuncParams tp) { RZ_FrameTaskFull<ProtectKernel>(tp); }

}  // namespace

int RZ_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                            RZ_Params* params)
{
    // A missing picture or record is reported before an empty picture, so null pointers give -2
    // even at zero size.
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    uint16_t* colmap = nullptr;
    // In the adaptive luminance mode the colour map holds three 16-bit weights per pixel (6 bytes)
    // and is filled from the source before the curves run.
    if (RZ_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)width * (size_t)height * 6));
        if (colmap == nullptr)
            return RZ_ERR_NOMEMORY;
        RZ_calcTMcalcColmap(source, colmap, (int)width, (int)height, (int)srcPixelBytes, 6, 0.25f);
    }
    // This path uses the clipping variant; the colour map is released after the run.
    RunLightShadow(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, colmap, true);
    RZ_FrameFree(colmap);
    return RZ_OK;
}

int RZ_ITER_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params, unsigned short* work,
                                 unsigned short* colourMap)
{
    // This check comes first, so a missing work buffer or colour map returns 0 even when the
    // picture or record is also missing.
    if (work == nullptr || colourMap == nullptr)
        return RZ_OK;
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const bool adaptive = RZ_UI_GetAdaptiveLumPerPixelMode() > 0;
    // The caller's colour map is overwritten in the adaptive mode; otherwise it is left untouched
    // and the fixed weights are used.
    if (adaptive)
        RZ_calcTMcalcColmap(source, colourMap, (int)width, (int)height, (int)srcPixelBytes, 6, 0.25f);
    RunLightShadow(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                   adaptive ? colourMap : nullptr, false);
    return RZ_OK;
}

int RZ_calcPixelBalanceShadowLight(unsigned width, unsigned height, unsigned short* source,
                                   unsigned short* destination, unsigned srcPixelBytes,
                                   unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_bal, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_bal.width == 0 || s_bal.height == 0)
        return RZ_OK;
    const int w = s_bal.width, h = s_bal.height, sc = s_bal.sourcechannels;
    // Both strengths are doubled, so a row value of 0.5 gives 1.0, the point where the blend below
    // reaches full effect.
    const float s = 2.0f * params->p[0][0], l = 2.0f * params->p[1][0];
    const int m = w < h ? w : h;
    // Example: a 1200 x 800 picture has a short side of 800, so step = 2 and N = 400 * 600 =
    // 240000 samples.
    const int step = m <= 500 ? 1 : m <= 1000 ? 2 : m <= 1500 ? 3 : 4;
    const int64_t N = (int64_t)((h + step - 1) / step) * (int64_t)((w + step - 1) / step);

    uint32_t* hist = s_balanceHistogram;
    std::memset(hist, 0, sizeof(s_balanceHistogram));
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            const uint16_t* p = source + ((size_t)y * (size_t)w + (size_t)x) * (size_t)sc;
            // Bin of the channel mean; the clamp keeps the bin within the histogram.
            const int bin = (int)((float)((int)p[0] + p[1] + p[2]) * 0.33333f);
            ++hist[bin > 65535 ? 65535 : bin];
        }
    // Example: s = 1 and N = 240000 give a target of 600, so S is the lowest bin at which the
    // cumulative count reaches 600. A target of 0 stops at bin 0.
    const int64_t shadowTarget = (int64_t)(s * 0.0025f * (float)N);
    int S = 65535;
    int64_t cum = 0;
    for (int i = 0; i < 65536; ++i) {
        cum += hist[i];
        if (cum >= shadowTarget) {
            S = i;
            break;
        }
    }
    // Walking down from white, rest is the count of samples below bin i. H is the first bin where
    // rest falls to the target, so about 0.25% * l of the samples lie at or above H. For example,
    // l = 1 and N = 240000 give a target of 239400 and at least 600 samples. H stays 0 if the
    // target is never met.
    const int64_t highTarget = (int64_t)((float)N * (1.0f - 0.0025f * l));
    int H = 0;
    int64_t rest = N;
    for (int i = 65535; i >= 0; --i) {
        rest -= hist[i];
        if (highTarget >= rest) {
            H = i;
            break;
        }
    }

    // Mean colours of the samples at or below S and at or above H; the float means are compared
    // with the bin thresholds scaled to 0..1.
    double shadowSum[3] = {0, 0, 0}, lightSum[3] = {0, 0, 0};
    int64_t shadowCount = 0, lightCount = 0;
    const float Sl = (float)S / 65535.0f, Hl = (float)H / 65535.0f;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            const uint16_t* p = source + ((size_t)y * (size_t)w + (size_t)x) * (size_t)sc;
            const float c[3] = {p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f};
            const float L = (c[0] + c[1] + c[2]) * 0.33333f;
            if (L <= Sl) {
                for (int k = 0; k < 3; ++k)
                    shadowSum[k] += c[k];
                ++shadowCount;
            }
            if (L >= Hl) {
                for (int k = 0; k < 3; ++k)
                    lightSum[k] += c[k];
                ++lightCount;
            }
        }
    float ms[3], mh[3];
    for (int k = 0; k < 3; ++k) {
        // With no samples, the shadow colour defaults to black and the highlight colour to white.
        ms[k] = shadowCount > 0 ? (float)(shadowSum[k] / (double)shadowCount) : 0.0f;
        mh[k] = lightCount > 0 ? (float)(lightSum[k] / (double)lightCount) : 1.0f;
    }
    // C is the brightest channel of the shadow colour and E the darkest channel of the highlight
    // colour. They are clamped so the exponents below stay within 0.001..0.999.
    const float C = RZ_clamp(RZ_max(ms[0], RZ_max(ms[1], ms[2])), 0.001f, 0.999f);
    const float E = RZ_clamp(RZ_min(mh[0], RZ_min(mh[1], mh[2])), 0.001f, 0.999f);
    const float s1 = RZ_min(1.0f, s), l1 = RZ_min(1.0f, l);
    for (int k = 0; k < 3; ++k) {
        // so = 1 - (1 - ms)^(1 - C) and ho = mh^E. lo is so scaled by s1, and hi blends ho with 1
        // by l1. For example, l1 = 0.5 and ho = 0.8 give hi = 0.9.
        const float so = 1.0f - RZ_pow(1.0f - ms[k], 1.0f - C);
        const float ho = RZ_pow(mh[k], E);
        s_bal.lo[k] = so * s1;
        s_bal.hi[k] = ho * l1 + (1.0f - l1);
        // Keeps hi above lo, so the kernel's division and the pre-pass inverse stay finite.
        if (s_bal.lo[k] >= s_bal.hi[k])
            s_bal.hi[k] = s_bal.lo[k] + 0.001f;
    }
    // Rows 2 and 3 are the combo and geometry rows of Balance.
    if (RZ_FramePrepareLayer(&s_bal, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    const bool full = RZ_FrameUseFullTask(&s_bal);
    // The full path computes the stretch itself and needs no tables. The reduced path runs the
    // main pass only after its table pre-pass succeeds.
    if (full || RZ_FramePre1Pass(RZ_TaskPre1_calcPixelBalanceShadowLight, &TaskParams))
        RZ_FrameMainPass(full ? RZ_Task_calcPixelBalanceShadowLight : RZ_Task_calcPixelBalanceShadowLight_reduced,
                         &TaskParams, h, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelHighlightRecover(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    (void)source;  // the kernel works on the destination
    // The record reads and writes the destination, with a source stride of 6 bytes because the
    // work copy holds three 16-bit channels per pixel.
    if (!RZ_FrameInitRecord(&s_rec, &TaskParams, width, height, destination, destination, 6, dstPixelBytes,
                            params))
        return RZ_ERR_NOBUFFER;
    if (s_rec.width == 0 || s_rec.height == 0)
        return RZ_OK;
    const int w = s_rec.width, h = s_rec.height;
    const size_t pixels = (size_t)w * (size_t)h;
    const float k = params->p[0][0];
    // The blur size fraction runs from 0.001 (p1 = 0) to 0.151 (p1 = 1).
    const float f = params->p[1][0] * params->p[1][0] * 0.15f + 0.001f;

    // Each allocation is attempted only when the one before it succeeded. release frees the
    // luminance picture and colour map but not work, which comes from the frame scratch buffer.
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* colmap = lum ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6)) : nullptr;
    uint16_t* work = colmap ? static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6)) : nullptr;
    auto release = [&](int rc) {
        RZ_FrameFree(lum);
        RZ_FrameFree(colmap);
        return rc;
    };
    if (work == nullptr)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FramePrepareLayer(&s_rec, 3, 4) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    // Saves the prepared record; every iteration restores it before filling the pointers and
    // weights again.
    const RecoverV layer = s_rec;
    // e is set after the copy and read only by the pre-pass, which runs once before the loop.
    s_rec.e = 1.0f + params->p[2][0];
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHighlightRecover, &TaskParams))
        return release(RZ_OK);
    // All four iterations darken this copy; the destination stays untouched until the final step.
    RZ_MT_CopyBytes(work, destination, pixels * 6);

    const bool adaptive = RZ_UI_GetAdaptiveLumPerPixelMode() > 0;
    // Blur size rounded down to an even number. For example, a long side of 4000 with p1 = 0.5
    // gives f = 0.0385 and z = 154.
    const int z = (int)((float)(w > h ? w : h) * f * 0.5f) * 2;
    for (int n = 1; n <= 4; ++n) {
        if (adaptive)
            RZ_calcTMcalcColmap(destination, colmap, w, h, 6, 6, k);
        s_rec = layer;
        TaskParams.pv = &s_rec;
        TaskParams.params = params;
        s_rec.work = work;
        s_rec.lum = lum;
        s_rec.colmap = adaptive ? colmap : nullptr;
        s_rec.q = (int)(k * 16384.0f);
        s_rec.wr = (int)(params->lumr * 16384.0f);
        s_rec.wg = (int)(params->lumg * 16384.0f);
        s_rec.wb = (int)(params->lumb * 16384.0f);
        // The luminance is taken from the work picture, so each iteration is steered by the result
        // of the previous one.
        if (!RZ_FrameMainPass(RZ_TaskPre2_calcPixelHighlightRecover, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
            return release(RZ_OK);
        int rc;
        // Both blurs work in place on the one-channel luminance picture (2 bytes per pixel);
        // panorama mode uses the no-clip blur with the size in row 0.
        if (RZ_UI_GetPanoramaMode() != 0) {
            RZ_Params blur;
            std::memset(&blur, 0, sizeof(blur));
            blur.p[0][0] = (float)z;
            blur.p[1][0] = 2.0f;
            rc = RZ_BlurUnsignedShortBufferNoClip(w, h, lum, lum, 2, 2, &blur);
        } else {
            rc = RZ_MT_BlurUnsignedShortBufferKernelSize(z, 2, w, h, lum, lum, 2, 2);
        }
        // Nothing has been written to the destination yet, so a failed blur leaves it as it was.
        if (rc < 0)
            return release(RZ_ERR_NOMEMORY);
        // The blur ran its own passes: this kernel's record again.
        TaskParams.pv = &s_rec;
        TaskParams.params = params;
        // Cancelling between the blur and the darkening pass returns 0 with the destination
        // unchanged.
        if (RZ_FrameCancelled() ||
            !RZ_FrameMainPass(RZ_TaskLayer_calcPixelHighlightRecoverReduced, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
            return release(RZ_OK);
        // Progress advances by a quarter of progressdelta per finished iteration.
        C_AddMessage(category, progressstart + progressdelta * 0.25f * (float)n);
    }
    // The full task writes the work picture through the frame row path; otherwise the work picture
    // is handed to RZ_FrameFinish with its byte size.
    if (RZ_FrameUseFullTask(&s_rec))
        RZ_FrameMainPass(RZ_TaskMerge_calcPixelHighlightRecover, &TaskParams, h,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    else
        RZ_FrameFinish(true, destination, work, pixels * 6);
    return release(RZ_OK);
}

int RZ_calcPixelHighlightProtect(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_pro, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_pro.width == 0 || s_pro.height == 0)
        return RZ_OK;
    // Repeat count from 1 (p0 = 0) to 10 (p0 = 1).
    const int n = (int)(9.0f * params->p[0][0] + 1.0f);
    // Example: n = 1 and p2 = 1 give m = 0.975 * 0.45 + 0.25 ≈ 0.689, then 0.314, so x ≈ 3.14.
    // With p2 = 0, m = 0.25 becomes 0.0625 and x = 0.625. A quartered value stays below 0.125, so
    // at most one of the two adjustments applies.
    float m = std::sqrt((float)(20 - n) / 20.0f) * 0.45f * params->p[2][0] + 0.25f;
    if (m < 0.5f)
        m = m * 0.25f;
    if (m >= 0.5f)
        m = m - 0.375f;
    s_pro.x = 10.0f * m;
    // Scales the table so its last entry is exactly 1.
    s_pro.norm = 1.0f / RZ_pow(std::log(2.0f), s_pro.x);
    s_pro.s = params->p[1][0];
    s_pro.lumr = params->lumr;
    s_pro.lumg = params->lumg;
    s_pro.lumb = params->lumb;
    // Rows 3 and 4 are the combo and geometry rows of HighlightProtect.
    if (RZ_FramePrepareLayer(&s_pro, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelHighlightProtect, &TaskParams))
        return RZ_OK;
    // Each run reads the source and writes the destination; with separate pictures every
    // run gives the same result, so one is enough. In place the runs compound, and once the
    // first has begun all of them finish, so the picture is never left between two runs.
    const int runs = source == destination ? (n < 1 ? 1 : n) : 1;
    for (int r = 0; r < runs; ++r)
        if (!RZ_FrameSweepPass(RZ_Task_calcPixelHighlightProtect, &TaskParams, s_pro.height, r > 0))
            break;
    return RZ_OK;
}
