// Wide bilateral de-noise drivers (see RZ_denoisewindow.h).
#include "denoise/RZ_denoisewindow.h"

#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "denoise/RZ_denoisecommon.h"
#include "frame/RZ_edgewindow.h"
#include "frame/RZ_maskdetail.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

// The range weight's addend: the single above the one nearest to 0.01.
constexpr float kRangeAddend = 0.0100000007f;

struct BilateralV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;
    float amount = 0.0f;        // strength (clouds), intensity (banding), smoothsharp (sky)
    RZ_float3 sky = {0, 0, 0};  // sky direction (sky smoothing)
    const uint16_t* base = nullptr;  // the processed picture (recover: the destination's content)
};

TaskFuncParams TaskParams;
BilateralV s_v;

inline int Cap16(float a) { return !(a > 0.0f) ? 0 : a > 65535.0f ? 65535 : (int)a; }

// The column grid of a window row is anchored at its half-width, which need not be a
// multiple of the step: on a picture narrower than the step a window can miss every column.
// Such a pixel has nothing to be mixed with and keeps its value (no division by zero).
inline bool EmptyWindow(float W) { return !(W > 0.0f); }

inline void CopyPixel(const uint16_t* s, uint16_t* d)
{
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

// Source and destination pixel of (x, y) and its luminance from the map.
struct Centre {
    const uint16_t* s;
    uint16_t* d;
    int c;
};

inline Centre CentreOf(const BilateralV& v, int x, int y)
{
    const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
    return Centre{v.source + px * 3, v.destination + px * 3, v.lum[px]};
}

// ---- colour clouds and banding: shared window sums ---------------------------------------

// Window sums around (x, y) for the centre luminance c: W (weights), S (weighted luminance
// differences) and the weighted channel sums. Weight = spatial x 1 / (|c - m| / 65535 + e).
struct CloudSums {
    float W, S, R, G, B;
};

template <bool Inner>
inline CloudSums CloudWindow(const BilateralV& v, int x, int y, int dyFirst, int dyLast, int c)
{
    CloudSums s{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const size_t n = (size_t)(y + dy) * (size_t)v.width + (size_t)column;
        const int m = v.lum[n];
        const int d = c > m ? c - m : m - c;
        const uint16_t* p = v.source + n * 3;
        const float w = localexp[RZ_LocalExpIndex(dx, dy)] * RZ_temp3_table[d];
        s.W += w;
        s.S += (float)d * w;
        s.R += (float)p[0] * w;
        s.G += (float)p[1] * w;
        s.B += (float)p[2] * w;
    });
    return s;
}

// Centre luminance of the blending forms, from the pixel itself: L in 0..1 and its level.
inline int BlendCentre(const RZ_Params* p, RZ_float3 I, float* L)
{
    *L = p->lumr * I.x + p->lumg * I.y + p->lumb * I.z;
    const float l = 65535.0f * *L;
    return !(l > 0.0f) ? 0 : Cap16(l);
}

// Row range of the window of row y (the frame's rule).
inline void Rows(const BilateralV& v, int y, int* dyFirst, int* dyLast)
{
    RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, dyFirst, dyLast);
}

// Curve table of row 2 and the range weight of the two cloud families.
inline void CloudTables(const BilateralV& v, int from, int to)
{
    RZ_SharpenCurveTable(from, to, RZ_temp2_table, v.params->p[2]);
    for (int i = from; i < to; ++i)
        RZ_temp3_table[i] = 1.0f / ((float)i * K + kRangeAddend);
}

// ---- RZ_calcPixelColorClouds -------------------------------------------------------------

void RZ_TaskPre1_calcPixelColorClouds(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    CloudTables(v, tp.yfrom, tp.yto);
    const float e = v.amount * 1.95f + 0.05f;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float k = RZ_pow((float)i * K, e);
        RZ_temp_table[i] = k * k;
    }
}

// ---- RZ_calcPixelDeNoiseBanding ----------------------------------------------------------

void RZ_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    CloudTables(v, tp.yfrom, tp.yto);
    const float e = v.amount * 1.45f + 0.05f;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, e);
}

// Pixel of the two cloud families: the window sums for the centre luminance, the keep factor
// k from the structure measure A and the curve value cv; Out says what they make of them.
// Plain form: c from the luminance map, 16-bit channels. Blending form: c from the pixel
// (L its 0..1 luminance), channels 0..1.
template <class Out>
struct CloudKernel {
    using V = BilateralV;

    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const Centre at = CentreOf(v, x, y);
        const CloudSums w = CloudWindow<Inner>(v, x, y, dyFirst, dyLast, at.c);
        if (EmptyWindow(w.W))
            return CopyPixel(at.s, at.d);
        const float iw = 1.0f / w.W;
        Out::Plain(v, at.s, at.d, at.c, w, iw, RZ_temp_table[Cap16(w.S * iw * 32.0f)], RZ_temp2_table[at.c]);
    }

    static RZ_float3 Effect(RZ_float3 I, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        Rows(v, y, &dyFirst, &dyLast);
        float L;
        const int c = BlendCentre(v.params, I, &L);
        const CloudSums w = CloudWindow<false>(v, x, y, dyFirst, dyLast, c);
        if (EmptyWindow(w.W))
            return I;
        const float P = (1.0f / w.W) * K;
        const float k = RZ_temp_table[Cap16(P * w.S * 32.0f * 65535.0f)];
        return Out::Blend(v, I, L, w, P, k, RZ_temp2_table[c]);
    }
};

// Colour clouds: the mix of window mean and pixel by k, carried to the pixel's luminance.
struct CloudsOut {
    static void Plain(const BilateralV& v, const uint16_t* s, uint16_t* d, int c, const CloudSums& w, float iw,
                      float k, float cv)
    {
        const float f = (1.0f - k) * iw;
        const float mix[3] = {w.R * f + k * (float)s[0], w.G * f + k * (float)s[1], w.B * f + k * (float)s[2]};
        const RZ_Params* p = v.params;
        const float q = (float)c / (p->lumr * mix[0] + p->lumg * mix[1] + p->lumb * mix[2] + 0.001f) * cv;
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = (uint16_t)Cap16((float)s[ch] * (1.0f - cv) + mix[ch] * q);
    }

    // 0.001 added in 0..1 units; the carried colour capped at 1 before the curve mix.
    static RZ_float3 Blend(const BilateralV& v, RZ_float3 I, float L, const CloudSums& w, float P, float k, float cv)
    {
        const float mix[3] = {w.R * P * (1.0f - k) + I.x * k, w.G * P * (1.0f - k) + I.y * k,
                              w.B * P * (1.0f - k) + I.z * k};
        const RZ_Params* p = v.params;
        const float ratio = L / (p->lumr * mix[0] + p->lumg * mix[1] + p->lumb * mix[2] + 0.001f);
        auto ch = [&](float src, float m) { return src * (1.0f - cv) + RZ_min(1.0f, m * ratio) * cv; };
        return RZ_float3{ch(I.x, mix[0]), ch(I.y, mix[1]), ch(I.z, mix[2])};
    }
};

// Banding: the pixel moves toward the window mean by cv (1 - k); no luminance carried.
struct BandingOut {
    static void Plain(const BilateralV&, const uint16_t* s, uint16_t* d, int, const CloudSums& w, float iw, float k,
                      float cv)
    {
        const float a = (1.0f - k) * cv * iw;
        const float b = (1.0f - cv) + cv * k;
        const float sum[3] = {w.R, w.G, w.B};
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = (uint16_t)Cap16((float)s[ch] * b + sum[ch] * a);
    }

    static RZ_float3 Blend(const BilateralV&, RZ_float3 I, float, const CloudSums& w, float P, float k, float cv)
    {
        auto ch = [&](float src, float sum) { return src * (1.0f - cv) + (sum * P * (1.0f - k) + src * k) * cv; };
        return RZ_float3{ch(I.x, w.R), ch(I.y, w.G), ch(I.z, w.B)};
    }
};

using CloudsKernel = CloudKernel<CloudsOut>;
using BandingKernel = CloudKernel<BandingOut>;

// ---- RZ_calcPixelSkySmooth ---------------------------------------------------------------

// The edge-measure families' tables and window sums (the edge measure, the range weight
// 1 / (k / 65535 + 0.05)) are shared with the smoothers: frame/RZ_edgewindow.h.
inline void EdgeTables(int from, int to, float exponent) { RZ_EdgeTables(from, to, exponent); }

// Tables over k: the edge measure f(k) = (k / 65535)^smoothsharp (mirrored), the closeness
// curve (k / 65535)^24 and the range weight g(k) = 1 / (k / 65535 + 0.05) (mirrored).
void RZ_TaskPre1_calcPixelSkySmooth(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    EdgeTables(tp.yfrom, tp.yto, v.amount);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = RZ_pow((float)i * K, 24.0f);
}

using EdgeSums = RZ_EdgeSums;

template <bool Inner>
inline EdgeSums EdgeWindow(const BilateralV& v, int x, int y, int dyFirst, int dyLast, int c)
{
    return RZ_EdgeWindow<Inner>(v, v.lum, x, y, dyFirst, dyLast, c);
}

// The smoothed colour of a sky window: e the edge measure, M the mean colour (0..1) scaled
// by 1 - e, t the distance of the window's colour direction to the sky direction.
struct SkyWindow {
    float e, t;
    RZ_float3 M;
};

template <bool Inner>
inline SkyWindow SkyWindowAt(const BilateralV& v, int x, int y, int dyFirst, int dyLast, int c)
{
    const EdgeSums w = EdgeWindow<Inner>(v, x, y, dyFirst, dyLast, c);
    SkyWindow r;
    if (EmptyWindow(w.W))
        return SkyWindow{0.0f, 3.0f, RZ_float3{0, 0, 0}};  // j = 0: the pixel as it is
    const float iw = 1.0f / w.W;
    r.e = iw * w.Q;
    const float X = iw * K * (1.0f - r.e);
    r.M = RZ_float3{w.R * X, w.G * X, w.B * X};
    const RZ_float3 dir = RZ_normalize(w.R + 0.001f, w.G + 0.001f, w.B + 0.001f);
    r.t = RZ_fabs(v.sky.x - dir.x) + RZ_fabs(v.sky.y - dir.y) + RZ_fabs(v.sky.z - dir.z);
    return r;
}

inline RZ_float3 SkyMix(RZ_float3 I, const SkyWindow& s, float j)
{
    return RZ_float3{I.x * (1.0f - j) + (I.x * s.e + s.M.x) * j, I.y * (1.0f - j) + (I.y * s.e + s.M.y) * j,
                     I.z * (1.0f - j) + (I.z * s.e + s.M.z) * j};
}

struct SkyKernel {
    using V = BilateralV;

    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * 3;
        const SkyWindow w = SkyWindowAt<Inner>(v, x, y, dyFirst, dyLast, v.lum[px]);
        const float j = RZ_temp2_table[(unsigned)(int)((3.0f - w.t) * 21845.0f) & 0xFFFFu];
        const RZ_float3 out = SkyMix(RZ_FrameReadPixel(s), w, j);
        RZ_FrameWritePixel(v.destination + px * 3, out);
    }

    // The blending form indexes the closeness by (1 - 0.33333 t) x 65535.
    static RZ_float3 Effect(RZ_float3 I, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        Rows(v, y, &dyFirst, &dyLast);
        const SkyWindow w = SkyWindowAt<false>(v, x, y, dyFirst, dyLast, v.lum[(size_t)y * (size_t)v.width + x]);
        const float j = RZ_temp2_table[(unsigned)(int)((w.t * -0.33333f + 1.0f) * 65535.0f) & 0xFFFFu];
        return SkyMix(I, w, j);
    }
};

// ---- RZ_calcPixelDeNoiseVariance ---------------------------------------------------------

// Tables: the curve of row 2, the edge measure (k / 65535)^e (mirrored, e = 0.999 "Schärfe" +
// 0.001) and the range weight 1 / (k / 65535 + 0.05) (mirrored).
void RZ_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.params->p[2]);
    EdgeTables(tp.yfrom, tp.yto, v.amount);
}

// The pixel s (1 - J) + (s H + (1 - H) mean) J: H the local variation of the window, J the
// curve at the pixel's luminance.
struct VarianceKernel {
    using V = BilateralV;

    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const Centre at = CentreOf(v, x, y);
        const EdgeSums w = EdgeWindow<Inner>(v, x, y, dyFirst, dyLast, at.c);
        if (EmptyWindow(w.W))
            return CopyPixel(at.s, at.d);
        const uint16_t* s = at.s;
        uint16_t* d = at.d;
        const float H = w.Q / w.W;
        const float J = RZ_temp2_table[at.c];
        const float sum[3] = {w.R, w.G, w.B};
        for (int ch = 0; ch < 3; ++ch) {
            const float src = (float)s[ch];
            d[ch] = (uint16_t)Cap16(src * (1.0f - J) + (src * H + (1.0f - H) * sum[ch] / w.W) * J);
        }
    }

    static RZ_float3 Effect(RZ_float3 I, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        Rows(v, y, &dyFirst, &dyLast);
        const int c = v.lum[(size_t)y * (size_t)v.width + x];
        const EdgeSums w = EdgeWindow<false>(v, x, y, dyFirst, dyLast, c);
        if (EmptyWindow(w.W))
            return I;
        const float H = w.Q / w.W;
        const float J = RZ_temp2_table[c];
        auto ch = [&](float src, float sum) { return src * (1.0f - J) + (src * H + (1.0f - H) * sum / w.W * K) * J; };
        return RZ_float3{ch(I.x, w.R), ch(I.y, w.G), ch(I.z, w.B)};
    }
};

// ---- RZ_calcPixelDeNoiseColor ------------------------------------------------------------

// Tables: the curve of row 2 and the range weight 1 / (k / 65535 + 0.001) (mirrored).
void RZ_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.params->p[2]);
    RZ_FrameFillSignedTable(RZ_temp4_table, tp.yfrom, tp.yto, [](int, float x) { return 1.0f / (x + 0.001f); });
}

// Weight sum and weighted channel sums of the colour noise window (range weight read at
// 65536 + (m - c)).
template <bool Inner>
inline EdgeSums ColourWindow(const BilateralV& v, int x, int y, int dyFirst, int dyLast, int c)
{
    EdgeSums s{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float* range = RZ_temp4_table + 65536 - c;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const size_t n = (size_t)(y + dy) * (size_t)v.width + (size_t)column;
        const uint16_t* p = v.source + n * 3;
        const float w = localexp[RZ_LocalExpIndex(dx, dy)] * range[v.lum[n]];
        s.W += w;
        s.R += (float)p[0] * w;
        s.G += (float)p[1] * w;
        s.B += (float)p[2] * w;
    });
    return s;
}

// The window's mean colour carried to the pixel's luminance, by the intensity t and the
// curve J at the pixel's luminance.
struct ColourKernel {
    using V = BilateralV;

    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const Centre at = CentreOf(v, x, y);
        const EdgeSums w = ColourWindow<Inner>(v, x, y, dyFirst, dyLast, at.c);
        if (EmptyWindow(w.W))
            return CopyPixel(at.s, at.d);
        const float m[3] = {w.R / w.W, w.G / w.W, w.B / w.W};
        const RZ_Params* p = v.params;
        const float Ym = p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2];
        const float t = v.amount, J = RZ_temp2_table[at.c];
        const float Kf = (float)at.c / (Ym + 0.001f) * t;
        for (int ch = 0; ch < 3; ++ch)
            at.d[ch] = (uint16_t)Cap16((float)at.s[ch] * (1.0f - J + J * (1.0f - t)) + m[ch] * Kf * J);
    }

    static RZ_float3 Effect(RZ_float3 I, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        Rows(v, y, &dyFirst, &dyLast);
        const int c = v.lum[(size_t)y * (size_t)v.width + x];
        const EdgeSums w = ColourWindow<false>(v, x, y, dyFirst, dyLast, c);
        if (EmptyWindow(w.W))
            return I;
        const float m[3] = {w.R / w.W * K, w.G / w.W * K, w.B / w.W * K};
        const RZ_Params* p = v.params;
        const float Ym = p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2];
        const float t = v.amount, J = RZ_temp2_table[c];
        const float Kf = ((float)c * K) / (Ym + 0.001f) * t;
        auto ch = [&](float src, float mc) {
            const float nc = RZ_min(1.0f, mc * Kf + (1.0f - t) * src);
            return J < 1.0f ? nc * J + src * (1.0f - J) : nc;
        };
        return RZ_float3{ch(I.x, m[0]), ch(I.y, m[1]), ch(I.z, m[2])};
    }
};

// ---- RZ_calcPixelDeNoiseFlatten ----------------------------------------------------------

// Tables: the curve of row 2 and (k / 65535)^q, q = 1.49 "Intensität" + 0.01.
void RZ_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.params->p[2]);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.amount);
}

// Scale factor of the pixel whose centre luminance is c (lc its 0..1 divisor term): the
// window's mean luminance over the pixel's, fully where the window is flat (G near 0), not
// at all where it varies (G near 1), by the curve J. Every sample counts equally. No sample
// (a window grid that misses every column): factor 1.
template <bool Inner>
inline float FlattenFactor(const BilateralV& v, int x, int y, int dyFirst, int dyLast, int c, float lc)
{
    int64_t U = 0, V = 0;
    int n = 0;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int, int dy, int column) {
        const int m = v.lum[(size_t)(y + dy) * (size_t)v.width + (size_t)column];
        U += m;
        V += c > m ? c - m : m - c;
        ++n;
    });
    if (n == 0)
        return 1.0f;
    const float q = K / (float)n;
    const float F = (float)U * q;
    const float G = RZ_temp_table[Cap16((float)V * q * 1048560.0f)];
    const float J = RZ_temp2_table[c];
    return 1.0f - J + J * ((F / (lc + 0.001f)) * (1.0f - G) + G);
}

struct FlattenKernel {
    using V = BilateralV;

    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const Centre at = CentreOf(v, x, y);
        const float f = FlattenFactor<Inner>(v, x, y, dyFirst, dyLast, at.c, (float)at.c * K);
        for (int ch = 0; ch < 3; ++ch)
            at.d[ch] = (uint16_t)Cap16((float)at.s[ch] * f);
    }

    // Centre luminance from the pixel itself, which is also the factor's divisor.
    static RZ_float3 Effect(RZ_float3 I, int x, int y, const V& v)
    {
        int dyFirst, dyLast;
        Rows(v, y, &dyFirst, &dyLast);
        float L;
        const int c = BlendCentre(v.params, I, &L);
        const float f = FlattenFactor<false>(v, x, y, dyFirst, dyLast, c, L);
        return RZ_float3{RZ_min(1.0f, I.x * f), RZ_min(1.0f, I.y * f), RZ_min(1.0f, I.z * f)};
    }
};

// ---- RZ_calcPixelDeNoiseRecover ----------------------------------------------------------

void RZ_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.params->p[2]);
}

// Effect colour (0..1) of the processed pixel a at (x, y): where the processed picture's
// luminance varies within the window (D, four times the weighted mean absolute difference),
// each channel is scaled toward the unprocessed pixel's luminance I / E, more for bright
// channels, by the intensity and the curve. A window without samples (r 1 with step 4 in
// the first row) leaves the pixel: no division by zero.
inline RZ_float3 RecoverEffect(const BilateralV& v, RZ_float3 a, int x, int y, bool* kept)
{
    const RZ_Params* p = v.params;
    const float E = p->lumr * a.x + p->lumg * a.y + p->lumb * a.z;
    const int c = !(E > 0.0f) ? 0 : Cap16(65535.0f * E);
    int dyFirst, dyLast;
    Rows(v, y, &dyFirst, &dyLast);
    // The differences are taken against the pixel's own value in the luminance map, the same
    // 14-bit measure as the samples': against its single-precision luminance a flat area
    // would read a few levels of structure and take on the unprocessed picture.
    const int cm = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
    float S = 0.0f, T = 0.0f;
    RZ_FrameWindowWalk<false>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const int m = v.lum[(size_t)(y + dy) * (size_t)v.width + (size_t)column];
        const float L = localexp[RZ_LocalExpIndex(dx, dy)];
        S += L;
        T += L * (float)(cm > m ? cm - m : m - cm);
    });
    *kept = EmptyWindow(S);
    if (*kept)
        return a;
    const float D = RZ_clamp((1.0f / S) * K * T * 4.0f, 0.0f, 1.0f);
    const RZ_float3 o = RZ_FrameReadPixel(v.source + ((size_t)y * (size_t)v.width + (size_t)x) * 3);
    const float I = p->lumr * o.x + p->lumg * o.y + p->lumb * o.z;
    const float Q = E > 0.0f ? I / E : I;
    const float J = RZ_temp2_table[c], h = v.amount * D;
    auto ch = [&](float ac) {
        const float w = ac * h;
        const float nc = RZ_min(1.0f, (1.0f - w) * ac + ac * Q * w);
        return ac * (1.0f - J) + nc * J;
    };
    return RZ_float3{ch(a.x), ch(a.y), ch(a.z)};
}

// Plain form: the effect stored as trunc(65535 x value); a pixel without window samples
// keeps its processed value exactly.
void RZ_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t px = ((size_t)y * (size_t)v.width + (size_t)x) * 3;
            bool kept;
            const RZ_float3 e = RecoverEffect(v, RZ_FrameReadPixel(v.base + px), x, y, &kept);
            if (kept)
                CopyPixel(v.base + px, v.destination + px);
            else
                RZ_FrameWritePixel(v.destination + px, e);
        }
}

// Blending form over the processed picture.
void RZ_Task_calcPixelDeNoiseRecover(TaskFuncParams tp)
{
    const BilateralV& v = *static_cast<const BilateralV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameBlendRow(v, v.base, 3, y, [&v](RZ_float3 a, int x, int yy) {
            bool kept;
            return RecoverEffect(v, a, x, yy, &kept);
        });
}

template <class Kernel>
void BlendTask(TaskFuncParams tp)
{
    RZ_FrameTaskFull<Kernel>(tp);
}

template <class Kernel>
void SplitTask(TaskFuncParams tp)
{
    RZ_FrameTaskReducedSplit<Kernel>(tp);
}

void RZ_Task_calcPixelColorClouds(TaskFuncParams tp) { BlendTask<CloudsKernel>(tp); }
void RZ_Task_calcPixelColorCloudsReduced_split(TaskFuncParams tp) { SplitTask<CloudsKernel>(tp); }
void RZ_Task_calcPixelDeNoiseBanding(TaskFuncParams tp) { BlendTask<BandingKernel>(tp); }
void RZ_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams tp) { SplitTask<BandingKernel>(tp); }
void RZ_Task_calcPixelSkySmooth(TaskFuncParams tp) { BlendTask<SkyKernel>(tp); }
void RZ_Task_calcPixelSkySmoothReduced_split(TaskFuncParams tp) { SplitTask<SkyKernel>(tp); }
void RZ_Task_calcPixelDeNoiseVariance(TaskFuncParams tp) { BlendTask<VarianceKernel>(tp); }
void RZ_Task_calcPixelDeNoiseColor(TaskFuncParams tp) { BlendTask<ColourKernel>(tp); }
void RZ_Task_calcPixelDeNoiseFlatten(TaskFuncParams tp) { BlendTask<FlattenKernel>(tp); }
void RZ_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams tp) { SplitTask<FlattenKernel>(tp); }
// Colour noise has no split form: its plain task walks every column with the border form.
void RZ_Task_calcPixelDeNoiseColorReduced(TaskFuncParams tp) { RZ_FrameTaskReducedPlain<ColourKernel>(tp); }
void RZ_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams tp) { SplitTask<VarianceKernel>(tp); }

// The tasks of one family, its radius rule and its progress cadence.
enum RadiusRule {
    kWideRadius,    // factor 500, the quality step, r a multiple of it
    kNarrowRadius,  // factor 50, step 1 (variance)
    kColourRadius,  // 50 x slider / 3, step 4, r a multiple of 4 (colour noise)
    kRecoverRadius  // 50 x slider, step 4 always, r a multiple of 4 (recover)
};

struct Family {
    RZ_TaskFunc tables, blend, split;
    RadiusRule radius = kWideRadius;
    int progress = RZ_FRAME_PROGRESS_EVERY_BATCH;
    bool destinationIsBase = false;  // the destination's content is the picture changed (recover)
};

// Radius of the variance window (r0 = trunc(50 x slider x scale x kernel multiplier), step 1)
// and of the colour noise window (r0 = trunc(50 x slider / 3 x scale x kernel multiplier),
// r = r0 - r0 mod 4, step 4): below 1, r = 1 with step 1 and N = 32767.5; r at most 500
// (the reach of localexp).
int NarrowRadius(const RZ_Params* p, RadiusRule rule, int* step, float* normaliser)
{
    const bool colour = rule == kColourRadius, four = rule != kNarrowRadius;
    const float slider = colour ? 50.0f * p->p[0][0] / 3.0f : RZ_FRAME_RADIUS_DENOISE * p->p[0][0];
    int r = (int)(slider * p->previewscalingfactor * p->unit_kernel_multiplier);
    if (four)
        r -= r % 4;
    *step = four ? 4 : 1;
    if (r < 1) {
        *step = rule == kRecoverRadius ? 4 : 1;
        *normaliser = 32767.5f;
        return 1;
    }
    r = r > RZ_MAX_KERNEL_HEIGHT ? RZ_MAX_KERNEL_HEIGHT - (four ? RZ_MAX_KERNEL_HEIGHT % 4 : 0) : r;
    *normaliser = 65535.0f / (float)(r * (r + r));
    return r;
}

// The driver of the three families: radius factor 500 and the quality step, luminance map
// and scratch, window and layer (rows 3 and 4), spatial weights, tables, main pass, copy.
int RunBilateral(const Family& f, float amount, unsigned width, unsigned height, unsigned short* source,
                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    s_v.wrap = nullptr;
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6));
    uint16_t* lum = scratch ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    auto release = [&](int rc) {
        RZ_FrameReleaseWindow(&s_v);
        RZ_FrameFree(lum);
        return rc;
    };
    if (lum == nullptr)
        return release(RZ_ERR_NOMEMORY);
    s_v.radius = f.radius == kWideRadius
                     ? RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_v.step, &s_v.localexpk)
                     : NarrowRadius(params, f.radius, &s_v.step, &s_v.localexpk);
    s_v.amount = amount;
    s_v.sky = RZ_normalize(params->p[2][2] + 0.001f, params->p[2][3] + 0.001f, params->p[2][4] + 0.001f);
    if (RZ_FramePrepareWindow(&s_v) != RZ_OK || RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    s_v.lum = lum;
    s_v.base = f.destinationIsBase ? destination : source;
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const bool complete = !RZ_FrameCancelled() &&
                          RZ_calcMaskLumPic(s_v.base, lum, nullptr, s_v.width, s_v.height, params) == RZ_OK &&
                          RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
                          RZ_FramePre1Pass(f.tables, &TaskParams) &&
                          RZ_FrameMainPassAuto(&TaskParams, f.blend, f.split, f.progress);
    RZ_FrameFinish(complete, destination, scratch, pixels * 6);
    return release(RZ_OK);
}

}  // namespace

int RZ_calcPixelColorClouds(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const Family f{RZ_TaskPre1_calcPixelColorClouds, RZ_Task_calcPixelColorClouds,
                   RZ_Task_calcPixelColorCloudsReduced_split};
    return RunBilateral(f, params ? params->p[1][0] : 0.0f, width, height, source, destination, srcPixelBytes,
                        dstPixelBytes, params);
}

int RZ_calcPixelDeNoiseBanding(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const Family f{RZ_TaskPre1_calcPixelDeNoiseBanding, RZ_Task_calcPixelDeNoiseBanding,
                   RZ_Task_calcPixelDeNoiseBandingReduced_split};
    return RunBilateral(f, params ? params->p[1][0] : 0.0f, width, height, source, destination, srcPixelBytes,
                        dstPixelBytes, params);
}

int RZ_calcPixelSkySmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const Family f{RZ_TaskPre1_calcPixelSkySmooth, RZ_Task_calcPixelSkySmooth, RZ_Task_calcPixelSkySmoothReduced_split};
    const float smoothsharp = params ? (params->p[1][0] * 0.999f + 0.001f) * 2.0f : 0.0f;
    return RunBilateral(f, smoothsharp, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelDeNoiseVariance(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                RZ_Params* params)
{
    const Family f{RZ_TaskPre1_calcPixelDeNoiseVariance, RZ_Task_calcPixelDeNoiseVariance,
                   RZ_Task_calcPixelDeNoiseVarianceReduced_split, kNarrowRadius};
    const float e = params ? 0.999f * params->p[1][0] + 0.001f : 0.0f;
    return RunBilateral(f, e, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelDeNoiseColor(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const Family f{RZ_TaskPre1_calcPixelDeNoiseColor, RZ_Task_calcPixelDeNoiseColor,
                   RZ_Task_calcPixelDeNoiseColorReduced, kColourRadius, RZ_FRAME_PROGRESS_EVERY_4TH};
    return RunBilateral(f, params ? params->p[1][0] : 0.0f, width, height, source, destination, srcPixelBytes,
                        dstPixelBytes, params);
}

// Surface flattening writes the destination in its main pass (each task reads the source only
// at the pixel it writes, neighbours from the luminance map in the scratch buffer), so source
// and destination may be one picture; once begun, the pass is finished under a cancel request.
int RZ_calcPixelDeNoiseFlatten(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    s_v.wrap = nullptr;
    if (go != 1)
        return go;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    // RZ_calcLoopstep keeps the step at 1 or more whatever the record holds.
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_DENOISE, params, &s_v.step, &s_v.localexpk);
    s_v.amount = 1.49f * params->p[1][0] + 0.01f;
    if (RZ_FramePrepareWindow(&s_v) != RZ_OK || RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK) {
        RZ_FrameReleaseWindow(&s_v);
        return RZ_ERR_NOMEMORY;
    }
    s_v.lum = lum;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    if (!RZ_FrameCancelled() && RZ_calcMaskLumPic(source, lum, nullptr, s_v.width, s_v.height, params) == RZ_OK &&
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDeNoiseFlatten, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseFlatten, RZ_Task_calcPixelDeNoiseFlattenReduced_split,
                             RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&s_v);
    return RZ_OK;
}

int RZ_calcPixelDeNoiseRecover(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    Family f{RZ_TaskPre1_calcPixelDeNoiseRecover, RZ_Task_calcPixelDeNoiseRecover,
             RZ_Task_calcPixelDeNoiseRecoverReduced, kRecoverRadius};
    f.destinationIsBase = true;
    return RunBilateral(f, params ? params->p[1][0] : 0.0f, width, height, source, destination, srcPixelBytes,
                        dstPixelBytes, params);
}
