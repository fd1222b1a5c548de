// Soft contrast and detail layers (see RZ_softlayers.h).
#include "tonal/RZ_softlayers.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Factor that turns a 16-bit level into the 0..1 scale the float effects use.
constexpr float K = RZ_FRAME_TOFLOAT;
// A colour map weight (0..32767) as a share of the luminance.
constexpr float Kc = 1.0f / 32767.0f;
// A layer value (0..32767) as 0..1.
constexpr float Kb = 1.0f / 32767.0f;

// Record shared by every soft kernel through tp.pv; layer holds a per-pixel value 0..32767 that
// the blur smooths before the main pass reads it.
struct SoftV : TaskParamsV {
    short* layer = nullptr;
    const uint16_t* colmap = nullptr;  // colour map, only while the adaptive mode is on
    float s = 0.0f;                    // strength
    float a = 0.0f;                    // |s|
    float w = 0.0f;                    // LuminanceContrast: mix weight
    float e = 1.0f;                    // LuminanceContrast: brightness exponent
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // Each is 16384 x the record's weight, so weights summing to 1 make 16384.
    int wr = 0, wg = 0, wb = 0;        // the weights in 14-bit fixed point
    int border[4] = {0, 0, 0, 0};      // SoftBorderlight: left, right, top, bottom
    float curve[12] = {};              // "Maskierung"
};

// File-wide record and task parameters: one soft driver at a time.
TaskFuncParams TaskParams;
SoftV s_v;

// ---- shared maths --------------------------------------------------------------------------------

inline size_t Px(const SoftV& v, int x, int y) { return (size_t)y * (size_t)v.width + (size_t)x; }

// Weighted luminance of channels c (0..1 or levels): the colour map's weights or the record's.
inline float WeightedL(const SoftV& v, size_t px, float r, float g, float b)
{
    if (v.colmap != nullptr) {
        const uint16_t* m = v.colmap + px * 3;
        // Map weights run 0..32767 for 0..1, so each is scaled by Kc.
        return (m[0] * Kc) * r + (m[1] * Kc) * g + (m[2] * Kc) * b;
    }
    return v.lumr * r + v.lumg * g + v.lumb * b;
}

// Layer luminance 0..32767 of a pixel in integer arithmetic (capped: weights may pass 1).
inline int Luminance15(const SoftV& v, size_t px, const uint16_t* p)
{
    uint32_t l;
    if (v.colmap != nullptr) {
        const uint16_t* m = v.colmap + px * 3;
        // Each product is halved before the sum, and the total shift is 16, so the result lands in
        // 0..32767.
        l = (((uint32_t)m[0] * p[0]) >> 1) + (((uint32_t)m[1] * p[1]) >> 1) + (((uint32_t)m[2] * p[2]) >> 1);
        l >>= 15;
    } else {
        // 64-bit products; for example weights summing to 16384 on white give 16384 x 65535 >> 15
        // = 32767.
        l = (uint32_t)((int64_t)v.wr * p[0] + (int64_t)v.wg * p[1] + (int64_t)v.wb * p[2]) >> 15;
    }
    return l > 32767u ? 32767 : (int)l;
}

// Mask value at luminance L (0..1): the index modulo 65536.
inline float Mask(float L) { return RZ_temp2_table[(uint32_t)(int)(65535.0f * L) & 0xFFFFu]; }

// Layer value 0..32767 as 0..1; 16384 is about the middle.
inline float Layer(const SoftV& v, size_t px) { return (float)v.layer[px] * Kb; }

// Soft-light factor of luminance L against layer value B at strength a = |s|.
inline float SoftLight(float L, float B, float a)
{
    // Soft-light blend of L with B; for example L = 0.25 and B = 0.75 give S = 0.375 and, at a =
    // 1, F = 0.375 / 0.251 ≈ 1.49.
    const float S = L < 0.5f ? 2.0f * L * B : 1.0f - 2.0f * (1.0f - L) * (1.0f - B);
    const float F = (1.0f - a) + a * S / (L + 0.001f);
    // For a > 1, F can fall below zero and is held at 0.
    return F < 0.0f ? 0.0f : F;
}

// c (1 - M) + min(1, F c) M per channel.
inline RZ_float3 MixCapped(RZ_float3 c, float F, float M)
{
    return RZ_float3{c.x * (1.0f - M) + RZ_min(1.0f, F * c.x) * M, c.y * (1.0f - M) + RZ_min(1.0f, F * c.y) * M,
                     c.z * (1.0f - M) + RZ_min(1.0f, F * c.z) * M};
}

// The reduced factor form: each level v times (1 - M) + M F, capped at 65535 (and 0).
inline void WriteFactor(uint16_t* d, const uint16_t* p, float Kf)
{
    for (int k = 0; k < 3; ++k) {
        // Conversion to an integer truncates, so fractional results round down.
        const float o = (float)p[k] * Kf;
        d[k] = o < 0.0f ? 0 : o > 65535.0f ? 65535 : (uint16_t)(int)o;
    }
}

// Reduced row of a kernel whose effect is a colour: K::Effect on the picture's own pixel.
template <class Kr>
void EffectRow(const SoftV& v, int y)
{
    // Reads each pixel from the destination and writes it back in place.
    uint16_t* d = v.destination + Px(v, 0, y) * (size_t)v.destinationchannels;
    for (int x = 0; x < v.width; ++x, d += v.destinationchannels)
        RZ_TonalWriteClamped(d, Kr::Effect(RZ_FrameReadPixel(d), x, y, v));
}

// ---- tasks shared by the kernels --------------------------------------------------------------

void MaskTable(TaskFuncParams tp)
{
    // Fills RZ_temp2_table over [yfrom, yto) from the twelve spline values, in the same slot order
    // as the local contrast kernels.
    const SoftV& v = *static_cast<const SoftV*>(tp.pv);
    const float* c = v.curve;
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

// Layer luminance, inverted for a negative strength (a NaN strength counts as not negative).
void LuminanceLayer(TaskFuncParams tp, bool invertable)
{
    const SoftV& v = *static_cast<const SoftV*>(tp.pv);
    // Comparisons with NaN are false, so a NaN strength does not invert.
    const bool invert = invertable && v.s < 0.0f;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The layer comes from the destination picture, the picture the kernels work on in place.
        const uint16_t* p = v.destination + Px(v, 0, y) * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, p += v.destinationchannels) {
            const int l = Luminance15(v, Px(v, x, y), p);
            v.layer[Px(v, x, y)] = (short)(invert ? 32767 - l : l);
        }
    }
}

// ---- SoftContrast ----------------------------------------------------------------------------------

struct SoftContrastK {
    using V = SoftV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const size_t px = Px(v, x, y);
        const float L = WeightedL(v, px, c.x, c.y, c.z);
        // L mixes F into the colour by the spline value at L.
        return MixCapped(c, SoftLight(L, Layer(v, px), v.a), Mask(L));
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = v.destination + Px(v, 0, y) * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const size_t px = Px(v, x, y);
            // Levels scaled to 0..1 so that the mask and the soft-light factor see the same L as
            // Effect.
            const float L = WeightedL(v, px, (float)d[0] * K, (float)d[1] * K, (float)d[2] * K);
            const float M = Mask(L);
            // Mix and factor folded into one per-pixel multiplier.
            WriteFactor(d, d, (1.0f - M) + M * SoftLight(L, Layer(v, px), v.a));
        }
    }
};

void RZ_TaskPre1_calcPixelSoftContrast(TaskFuncParams tp) { MaskTable(tp); }
void RZ_TaskPre2_calcPixelSoftContrast(TaskFuncParams tp) { LuminanceLayer(tp, true); }
void RZ_TaskLayer_calcPixelSoftContrast(TaskFuncParams tp) { RZ_FrameTaskFull<SoftContrastK>(tp); }
void RZ_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SoftContrastK>(tp); }

// ---- SoftDetail ------------------------------------------------------------------------------------

inline float DetailFactor(float L, float B, float s) { return (1.0f - s) + s * std::sqrt(L / (B + 0.001f)); }

struct SoftDetailK {
    using V = SoftV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const size_t px = Px(v, x, y);
        const float L = WeightedL(v, px, c.x, c.y, c.z);
        const float F = DetailFactor(L, Layer(v, px), v.s);
        const float M = Mask(L);
        return RZ_float3{c.x * (1.0f - M) + RZ_min(1.0f, RZ_max(0.0f, F * c.x)) * M,
                         c.y * (1.0f - M) + RZ_min(1.0f, RZ_max(0.0f, F * c.y)) * M,
                         c.z * (1.0f - M) + RZ_min(1.0f, RZ_max(0.0f, F * c.z)) * M};
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = v.destination + Px(v, 0, y) * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const size_t px = Px(v, x, y);
            // Here Lr stays in levels, so it indexes the mask table directly and is scaled by K
            // only for the factor.
            const float Lr = WeightedL(v, px, (float)d[0], (float)d[1], (float)d[2]);
            const float M = RZ_temp2_table[(uint32_t)(int)Lr & 0xFFFFu];
            WriteFactor(d, d, (1.0f - M) + M * DetailFactor(Lr * K, Layer(v, px), v.s));
        }
    }
};

void RZ_TaskPre1_calcPixelSoftDetail(TaskFuncParams tp) { MaskTable(tp); }
void RZ_TaskPre2_calcPixelSoftDetail(TaskFuncParams tp) { LuminanceLayer(tp, false); }
void RZ_TaskLayer_calcPixelSoftDetail(TaskFuncParams tp) { RZ_FrameTaskFull<SoftDetailK>(tp); }
void RZ_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SoftDetailK>(tp); }

// ---- LuminanceContrast -----------------------------------------------------------------------------

struct LuminanceContrastK {
    using V = SoftV;
    static float Channel(float c, float F, float M, float w)
    {
        // X mixes c with the brightness curve of F x c; Y screens c with X; w mixes c with Y.
        const float X = c * (1.0f - M) + M * RZ_temp_table[RZ_TonalIndex(65535.0f * (F * c))];
        // For example c = 0.5 and X = 0.6 give Y = 1 - 0.5 x 0.4 = 0.8, and w = 0.5 gives 0.65.
        const float Y = 1.0f - (1.0f - c) * (1.0f - X);
        return c * (1.0f - w) + w * Y;
    }
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const size_t px = Px(v, x, y);
        const float L = WeightedL(v, px, c.x, c.y, c.z);
        const float F = SoftLight(L, Layer(v, px), v.a), M = Mask(L);
        return RZ_float3{Channel(c.x, F, M, v.w), Channel(c.y, F, M, v.w), Channel(c.z, F, M, v.w)};
    }
    // No factor form here: the reduced task runs Effect on every pixel.
    static void ReducedRow(const V& v, int y) { EffectRow<LuminanceContrastK>(v, y); }
};

void RZ_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams tp) { MaskTable(tp); }
void RZ_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams tp) { LuminanceLayer(tp, true); }
void RZ_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams tp)
{
    const SoftV& v = *static_cast<const SoftV*>(tp.pv);
    // Brightness curve (i x K)^e for the index range of this task; RunSoftLayers runs it before
    // Pre1.
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.e);
}
void RZ_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams tp) { RZ_FrameTaskFull<LuminanceContrastK>(tp); }
void RZ_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams tp)
{
    RZ_FrameTaskReduced<LuminanceContrastK>(tp);
}

// ---- SoftContour -----------------------------------------------------------------------------------

inline int ContourY(const SoftV& v, int x, int y)
{
    const uint16_t* p = v.destination + Px(v, x, y) * (size_t)v.destinationchannels;
    // Green counts twice: (r + 2g + b) / 4 in levels.
    return (p[0] + 2 * p[1] + p[2]) >> 2;
}

struct SoftContourK {
    using V = SoftV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        // The same (r + 2g + b) / 4 weighting as ContourY, in 0..1.
        const float L = (c.x + 2.0f * c.y + c.z) * 0.25f;
        return MixCapped(c, SoftLight(L, Layer(v, Px(v, x, y)), v.a), Mask(L));
    }
    static void ReducedRow(const V& v, int y) { EffectRow<SoftContourK>(v, y); }
};

void RZ_TaskPre1_calcPixelSoftContour(TaskFuncParams tp) { MaskTable(tp); }
// Contour sign map: the sign of the mean difference between the pixel's luminance and its
// neighbours' in the 7 x 7 window clipped at the picture's edges.
void RZ_TaskPre2_calcPixelSoftContour(TaskFuncParams tp)
{
    const SoftV& v = *static_cast<const SoftV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The window rows and columns are clipped to the picture.
        const int y0 = y - 3 < 0 ? 0 : y - 3, y1 = y + 3 > v.height - 1 ? v.height - 1 : y + 3;
        for (int x = 0; x < v.width; ++x) {
            const int x0 = x - 3 < 0 ? 0 : x - 3, x1 = x + 3 > v.width - 1 ? v.width - 1 : x + 3;
            const int64_t c = ContourY(v, x, y);
            int64_t sum = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    sum += ContourY(v, xx, yy);
            // n is the count of neighbours, the pixel itself excluded.
            const int64_t n = (int64_t)(y1 - y0 + 1) * (x1 - x0 + 1) - 1;
            const int64_t D = n * c - (sum - c);
            // D / n is the pixel minus its neighbours' mean, truncated toward zero: a difference
            // under one level, such as 1000 against 999.5, gives 0.
            const int64_t h = n > 0 ? D / n : 0;
            const int d = h > 0 ? 16383 : h < 0 ? -16383 : 0;
            // Positive strength stores 1, 16384 or 32767 for a darker, level or brighter pixel;
            // negative strength stores 32766, 16383 or 0.
            v.layer[Px(v, x, y)] = (short)(v.s >= 0.0f ? 16384 + d : 16383 - d);
        }
    }
}
void RZ_TaskLayer_calcPixelSoftContour(TaskFuncParams tp) { RZ_FrameTaskFull<SoftContourK>(tp); }
void RZ_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SoftContourK>(tp); }

// ---- SoftBorderlight -------------------------------------------------------------------------------

struct SoftBorderlightK {
    using V = SoftV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        // Plain mean of the three channels.
        const float L = (c.x + c.y + c.z) * 0.33333f;
        return MixCapped(c, SoftLight(L, Layer(v, Px(v, x, y)), v.a), Mask(L));
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = v.destination + Px(v, 0, y) * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            // The same plain mean, from levels scaled to 0..1.
            const float L = ((float)d[0] * K + (float)d[1] * K + (float)d[2] * K) * 0.33333f;
            const float M = Mask(L);
            WriteFactor(d, d, (1.0f - M) + M * SoftLight(L, Layer(v, Px(v, x, y)), v.a));
        }
    }
};

void RZ_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams tp) { MaskTable(tp); }
// The frame: top row, bottom row (the top wins in a 1-row picture), left and right column
// (the right wins in a 1-column picture), mid value inside.
void RZ_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams tp)
{
    const SoftV& v = *static_cast<const SoftV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        short* row = v.layer + Px(v, 0, y);
        // A picture one row high takes the top value, because y == 0 is tested first.
        if (y == 0 || y == v.height - 1) {
            const short b = (short)(y == 0 ? v.border[2] : v.border[3]);
            for (int x = 0; x < v.width; ++x)
                row[x] = b;
            continue;
        }
        // Middle rows are filled with the mid value, then given their left and right ends; in one
        // column the right end is written last.
        for (int x = 0; x < v.width; ++x)
            row[x] = 16384;
        row[0] = (short)v.border[0];
        row[v.width - 1] = (short)v.border[1];
    }
}
void RZ_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams tp) { RZ_FrameTaskFull<SoftBorderlightK>(tp); }
void RZ_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams tp)
{
    RZ_FrameTaskReduced<SoftBorderlightK>(tp);
}

// ---- the signed-blur layer pass --------------------------------------------------------------------

struct SoftSpec {
    // Parameter rows of the spline, combo and geometry.
    int maskRow, comboRow, geometryRow;
    float s;                 // strength
    float f;                 // blur fraction of the longer side
    int passes;              // box passes
    bool colourMap;          // weighted luminance with the adaptive colour map
    // The layer then lives in the engine scratch buffer and the panorama blur is never used.
    bool borderBuffer;       // layer picture in the engine scratch buffer, never wraps
    RZ_TaskFunc pre1, pre2, pre3, full, reduced;
    float w = 0.0f, e = 1.0f;        // LuminanceContrast: mix weight and brightness exponent
    int border[4] = {0, 0, 0, 0};    // SoftBorderlight: left, right, top, bottom
};

// Caller-owned buffers of the tone mapper's variants (all null for the plain drivers).
struct SoftBuffers {
    short* layer = nullptr;
    uint16_t* colmap = nullptr;
    void* blurScratch = nullptr;
    // True when the tone mapper passes its own buffers; RunSoftLayers then allocates none of its
    // own and frees none of the caller's.
    bool caller = false;
    int progressMode = RZ_FRAME_PROGRESS_EVERY_8TH;
};

// The pass of every soft kernel on the destination picture; see RZ_softlayers.h for the
// results.
int RunSoftLayers(unsigned width, unsigned height, unsigned short* destination, unsigned dstPixelBytes,
                  RZ_Params* params, SoftSpec (*build)(const RZ_Params*), SoftBuffers b)
{
    // Shared driver: set-up, optional colour map, table passes, the layer pass, the layer blur,
    // then the main pass on the destination; the spec chosen by build decides the kernel.
    if (destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    const SoftSpec spec = build(params);
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, destination, destination, dstPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_v.width == 0 || s_v.height == 0)
        return RZ_OK;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    const bool adaptive = spec.colourMap && RZ_UI_GetAdaptiveLumPerPixelMode() > 0;
    const bool panorama = !spec.borderBuffer && RZ_UI_GetPanoramaMode() != 0;
    // Even blur size: for example a longer side of 4000 and f = 0.125 give 2 x floor(250) = 500.
    const int S = 2 * (int)std::floor(0.5f * (RZ_max((float)w, (float)h) * spec.f));
    // With S / passes under 1 the layer is used without blurring.
    const bool blurs = S / spec.passes >= 1;

    // Working memory: the layer picture, the colour map (adaptive mode) and the blur's
    // temporary picture, all before anything is written.
    short* ownLayer = nullptr;
    uint16_t* ownMap = nullptr;
    void* ownTemp = nullptr;
    // Frees only what this call allocated; caller buffers and the scratch buffer are left alone.
    auto release = [&](int rc) {
        RZ_FrameFree(ownLayer);
        RZ_FrameFree(ownMap);
        RZ_FrameFree(ownTemp);
        return rc;
    };
    if (!b.caller) {
        if (spec.borderBuffer) {
            b.layer = static_cast<short*>(RZ_FrameScratch(w, h, 2));
        } else {
            ownLayer = static_cast<short*>(RZ_FrameAlloc(pixels * 2));
            b.layer = ownLayer;
        }
        if (b.layer == nullptr)
            return release(RZ_ERR_NOMEMORY);
        if (adaptive) {
            ownMap = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
            if (ownMap == nullptr)
                return release(RZ_ERR_NOMEMORY);
            b.colmap = ownMap;
        }
        // The panorama blur allocates its own work, so the temporary picture is only for the plain
        // blur.
        if (blurs && !panorama) {
            ownTemp = RZ_FrameAlloc(pixels * 2);
            if (ownTemp == nullptr)
                return release(RZ_ERR_NOMEMORY);
            b.blurScratch = ownTemp;
        }
    } else if (blurs && !panorama && b.blurScratch == nullptr) {
        return RZ_ERR_NOMEMORY;
    }

    s_v.s = spec.s;
    s_v.a = std::fabs(spec.s);
    s_v.w = spec.w;
    s_v.e = spec.e;
    std::memcpy(s_v.border, spec.border, sizeof(s_v.border));
    s_v.layer = b.layer;
    // Stays null until the map is built, so WeightedL and Luminance15 use the record's weights
    // until then.
    s_v.colmap = nullptr;
    s_v.lumr = params->lumr;
    s_v.lumg = params->lumg;
    s_v.lumb = params->lumb;
    s_v.wr = (int)(16384.0f * params->lumr);
    s_v.wg = (int)(16384.0f * params->lumg);
    s_v.wb = (int)(16384.0f * params->lumb);
    std::memcpy(s_v.curve, params->p[spec.maskRow], sizeof(s_v.curve));
    // The colour map's own work buffers: a map that cannot be blurred is a failure here.
    if (adaptive &&
        RZ_ColmapBlurRadius(RZ_ColmapDecodeMode(RZ_UI_GetAdaptiveLumPerPixelMode()), params->p[0][0], w, h) > 0 &&
        RZ_alloc_TMcalcColmap(w, h) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FramePrepareLayer(&s_v, spec.comboRow, spec.geometryRow) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    if (adaptive) {
        RZ_calcTMcalcColmap(destination, b.colmap, w, h, (int)dstPixelBytes, 6, params->p[0][0]);
        s_v.colmap = b.colmap;
    }
    // A pass that does not finish counts as a cancel: the driver returns RZ_OK.
    if (spec.pre3 != nullptr && !RZ_FramePre1Pass(spec.pre3, &TaskParams))
        return release(RZ_OK);
    // Pre1 fills the mask table; Pre2 then fills the layer from the destination over all rows,
    // without progress reports.
    if (!RZ_FramePre1Pass(spec.pre1, &TaskParams) ||
        !RZ_FrameMainPass(spec.pre2, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return release(RZ_OK);

    if (blurs) {
        int rc;
        if (panorama) {
            RZ_Params rec;
            std::memset(&rec, 0, sizeof(rec));
            // The panorama blur takes its size and pass count through a zeroed record.
            rec.p[0][0] = (float)S;
            rec.p[1][0] = (float)spec.passes;
            rc = RZ_BlurSignedShortBufferNoClip(w, h, b.layer, b.layer, 2, 2, &rec);
        } else {
            // Blurs the layer in place, with b.blurScratch as the temporary picture.
            rc = RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc(S, spec.passes, w, h, b.layer, b.layer, 2, 2,
                                                              static_cast<short*>(b.blurScratch));
        }
        if (rc != RZ_OK)
            return release(RZ_ERR_NOMEMORY);
        if (RZ_FrameCancelled())
            return release(RZ_OK);
        // Pointed back at this record and these parameters before the main pass.
        TaskParams.pv = &s_v;
        TaskParams.params = params;
    }
    RZ_FrameMainPassAuto(&TaskParams, spec.full, spec.reduced, b.progressMode | RZ_FRAME_FINISH_BEGUN);
    return release(RZ_OK);
}

SoftSpec SoftContrastSpec(const RZ_Params* p)
{
    // s = 8 x slider - 4 (0.5 gives 0), blur fraction 0.25 x radius slider, two box passes,
    // weighted luminance with the colour map.
    return SoftSpec{2, 3, 4, 8.0f * p->p[1][0] - 4.0f, 0.25f * p->p[0][0], 2, true, false,
                    RZ_TaskPre1_calcPixelSoftContrast, RZ_TaskPre2_calcPixelSoftContrast, nullptr,
                    RZ_TaskLayer_calcPixelSoftContrast, RZ_TaskLayer_calcPixelSoftContrastReduced};
}

SoftSpec SoftDetailSpec(const RZ_Params* p)
{
    // s = 2 x slider - 1; the 0.01 keeps a small blur at a radius of 0.
    return SoftSpec{2, 3, 4, 2.0f * p->p[1][0] - 1.0f, 0.01f + 0.25f * p->p[0][0], 2, true, false,
                    RZ_TaskPre1_calcPixelSoftDetail, RZ_TaskPre2_calcPixelSoftDetail, nullptr,
                    RZ_TaskLayer_calcPixelSoftDetail, RZ_TaskLayer_calcPixelSoftDetailReduced};
}

SoftSpec LuminanceContrastSpec(const RZ_Params* p)
{
    // s = -2 x the slider: a slider of 0.5 gives s = -1, which inverts the layer, and w =
    // sqrt(0.5) ≈ 0.707.
    const float s = 2.0f * (1.0f - p->p[0][0]) - 2.0f;
    const float b = 2.0f * (1.0f - p->p[2][0]);
    SoftSpec spec{3, 4, 5, s, 0.25f * (p->p[1][0] + 0.001f), 3, true, false,
                  RZ_TaskPre1_calcPixelLuminanceContrast, RZ_TaskPre2_calcPixelLuminanceContrast,
                  RZ_TaskPre3_calcPixelLuminanceContrast, RZ_TaskLayer_calcPixelLuminanceContrast,
                  RZ_TaskLayer_calcPixelLuminanceContrastReduced};
    spec.w = RZ_pow(-0.5f * s, 0.5f);
    // b = 2 x (1 - slider): 0.5 gives e = 1, 1 gives e = 0.1 and 0 gives 2^3 = 8.
    spec.e = b <= 1.0f ? 0.9f * b + 0.1f : RZ_pow(b, 3.0f);
    return spec;
}

SoftSpec SoftContourSpec(const RZ_Params* p)
{
    // The contour layer is a sign map, so the colour map is not used.
    return SoftSpec{2, 3, 4, 6.0f * p->p[1][0] - 3.0f, 0.05f + 0.05f * p->p[0][0], 2, false, false,
                    RZ_TaskPre1_calcPixelSoftContour, RZ_TaskPre2_calcPixelSoftContour, nullptr,
                    RZ_TaskLayer_calcPixelSoftContour, RZ_TaskLayer_calcPixelSoftContourReduced};
}

SoftSpec SoftBorderlightSpec(const RZ_Params* p)
{
    const float s = 8.0f * p->p[1][0] - 4.0f;
    SoftSpec spec{6, 7, 8, s, 0.05f + 0.25f * p->p[0][0], 2, false, true,
                  RZ_TaskPre1_calcPixelSoftBorderlight, RZ_TaskPre2_calcPixelSoftBorderlight, nullptr,
                  RZ_TaskLayer_calcPixelSoftBorderlight, RZ_TaskLayer_calcPixelSoftBorderlightReduced};
    for (int i = 0; i < 4; ++i) {
        // For example a slider of 0.25 gives 24575; a negative strength stores 32767 - value
        // instead.
        const int value = (int)(32767.0f * (1.0f - p->p[2 + i][0]));
        spec.border[i] = s < 0.0f ? 32767 - value : value;
    }
    return spec;
}

// The iterative tone mapper's buffers.
SoftBuffers CallerBuffers(short* layer, unsigned short* colourMap, void* blurScratch, int progressMode)
{
    SoftBuffers b;
    b.layer = layer;
    b.colmap = colourMap;
    b.blurScratch = blurScratch;
    b.caller = true;
    b.progressMode = progressMode;
    return b;
}

}  // namespace

// The source argument is not read: the soft kernels work in place on the destination.
#define RZ_SOFT_DRIVER(name)                                                                               \
    int RZ_calcPixel##name(unsigned width, unsigned height, unsigned short*, unsigned short* destination, \
                           unsigned, unsigned dstPixelBytes, RZ_Params* params)                           \
    {                                                                                                      \
        return RunSoftLayers(width, height, destination, dstPixelBytes, params, name##Spec, SoftBuffers{});  \
    }
// Each expands to a driver that runs RunSoftLayers with its own spec and no caller buffers.
RZ_SOFT_DRIVER(SoftContrast)
RZ_SOFT_DRIVER(SoftDetail)
RZ_SOFT_DRIVER(LuminanceContrast)
RZ_SOFT_DRIVER(SoftContour)
RZ_SOFT_DRIVER(SoftBorderlight)
#undef RZ_SOFT_DRIVER

int RZ_ITER_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* picture, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                  RZ_Params* params, short* layer, unsigned short* colourMap, void* blurScratch)
{
    (void)source;
    (void)srcPixelBytes;
    // The blur's temporary picture is checked later, and only when the plain blur runs.
    if (layer == nullptr || colourMap == nullptr)
        return RZ_ERR_NOMEMORY;
    return RunSoftLayers(width, height, picture, dstPixelBytes, params, SoftContrastSpec,
                         CallerBuffers(layer, colourMap, blurScratch, RZ_FRAME_PROGRESS_EVERY_8TH));
}

int RZ_ITER_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* picture,
                                unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, short* layer,
                                unsigned short* colourMap, void* blurScratch)
{
    (void)source;
    (void)srcPixelBytes;
    // All three buffers are required here; a failure still moves progress to the end of the span.
    if (layer == nullptr || colourMap == nullptr || blurScratch == nullptr) {
        C_AddMessage(category, progressstart + progressdelta);
        return RZ_ERR_NOMEMORY;
    }
    const int rc = RunSoftLayers(width, height, picture, dstPixelBytes, params, SoftDetailSpec,
                                 CallerBuffers(layer, colourMap, blurScratch, RZ_FRAME_PROGRESS_NONE));
    // Progress goes to the end of the span on every result, because the pass itself reports none.
    C_AddMessage(category, progressstart + progressdelta);
    return rc;
}
