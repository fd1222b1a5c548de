// Tint, temperature, white balance and colour mixing (see RZ_colourtint.h).
#include "colour/RZ_colourtint.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "colour/RZ_colourpass.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_statistics.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Level-to-float factor: a 16-bit level i becomes i * K wherever the tables or the full tasks need
// channels on the float scale.
constexpr float K = RZ_FRAME_TOFLOAT;

// Task record shared by every driver in this file; each driver hands it, with its own static V
// record, to RZ_ColourInit and then to the pass.
TaskFuncParams TaskParams;

// Luminance weights of a record as floats and as 14-bit integers.
struct LumWeights {
    // Float weights for the full tasks, where channels are floats.
    float r = 0, g = 0, b = 0;
    // The same weights times 16384 and truncated, for the luminance of integer levels; e.g. 0.299
    // becomes (int)4898.8 = 4898.
    int64_t ir = 0, ig = 0, ib = 0;
    // Copies lumr, lumg and lumb from the record. It must run before a pass starts, since every
    // kernel that reads luminance goes through these fields.
    void Set(const RZ_Params* p)
    {
        r = p->lumr;
        g = p->lumg;
        b = p->lumb;
        ir = (int)(16384.0f * r);
        ig = (int)(16384.0f * g);
        ib = (int)(16384.0f * b);
    }
    float Of(float x, float y, float z) const { return r * x + g * y + b * z; }
    // 14-bit fixed-point luminance index of three levels, capped at 65535.
    int Index(int64_t x, int64_t y, int64_t z) const
    {
        // Shifting right by 14 undoes the 16384 scale; with three levels of 65535 and weights
        // summing to 1, truncation leaves the result just under 65535.
        const int64_t l = (ir * x + ig * y + ib * z) >> 14;
        // Clamped to 0..65535, so it still serves as a level index when the weights sum above 1 or
        // go negative.
        return l < 0 ? 0 : l > 65535 ? 65535 : (int)l;
    }
};

// A spline row (twelve values) into table entries from..to-1.
void SplineRows(const float* c, float* table, int from, int to)
{
    // Even entries of the row are the six x positions and odd entries the six y values, so the row
    // is unpacked in that order. Only entries from..to-1 are filled, so each task band writes its
    // own slice of the table.
    RZ_cubicSplineTable(from, to, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
}

// ---- bleach ------------------------------------------------------------------------------

struct TintV : TaskParamsV {
    // Bleach strength from row 0 element 0: the share by which masked channels move toward full
    // level.
    float d = 0.0f;
    LumWeights lum;
    // Mask curve copied from row 1 as twelve x/y values; it is spline-filled into RZ_temp_table
    // before the tint tasks read it.
    float curve[12] = {};
};
// One static record per kernel, filled by its driver right before the pass; the tasks read it
// through tp.pv.
TintV s_tint;

void RZ_TaskPre1_calcPixelColorTint(TaskFuncParams tp)
{
    // Pre-task bands split the table index range (yfrom..yto), not picture rows.
    SplineRows(static_cast<const TintV*>(tp.pv)->curve, RZ_temp_table, tp.yfrom, tp.yto);
}

// Each kernel struct gives RZ_FrameTaskFull a float Effect and RZ_FrameTaskReduced a ReducedRow.
// Both apply one formula, the first on 0..1 floats and the second on 0..65535 levels.
struct TintKernel {
    using V = TintV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        // The mask weight M is looked up at the pixel's luminance, scaled to a level index.
        const float M = RZ_temp_table[RZ_TonalIndex(65535.0f * v.lum.Of(s.x, s.y, s.z))];
        const float in[3] = {s.x, s.y, s.z};
        float o[3];
        for (int c = 0; c < 3; ++c)
            o[c] = in[c] * (1.0f - M) + (in[c] * (1.0f - v.d) + v.d) * M;
        return RZ_float3{o[0], o[1], o[2]};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            // The reduced path reads levels directly, so the integer luminance index needs no
            // scaling.
            const float M = RZ_temp_table[v.lum.Index(s[0], s[1], s[2])];
            // The same algebra is folded into a factor and an offset: in*(1-M) + (in*(1-d)+d)*M =
            // in*F + d*M, with d*M scaled to levels in add.
            const float F = (1.0f - M) + M * (1.0f - v.d);
            const float add = 65535.0f * v.d * M;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)RZ_TonalIndex((float)s[c] * F + add);
        });
    }
};

void RZ_Task_calcPixelColorTint(TaskFuncParams tp) { RZ_FrameTaskFull<TintKernel>(tp); }
void RZ_Task_calcPixelColorTintReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<TintKernel>(tp); }

// ---- colour temperature ------------------------------------------------------------------

struct TemperatureV : TaskParamsV {
    // Per-channel exponents from RZ_ColorTemperatureExponents; an exponent of 1 leaves its channel
    // as it is.
    float x[3] = {1.0f, 1.0f, 1.0f};
    LumWeights lum;
    // Mask curve from row 1, spline-filled into RZ_temp4_table.
    float curve[12] = {};
};
TemperatureV s_temperature;

void RZ_TaskPre1_calcPixelColorTemperature(TaskFuncParams tp)
{
    SplineRows(static_cast<const TemperatureV*>(tp.pv)->curve, RZ_temp4_table, tp.yfrom, tp.yto);
}

void RZ_TaskPre2_calcPixelColorTemperature(TaskFuncParams tp)
{
    // Fills one power table per channel, u^x[c] at each level u = i*K. TemperatureEffect needs
    // these tables and RZ_temp4_table filled before either task runs.
    const TemperatureV& v = *static_cast<const TemperatureV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float u = (float)i * K;
        RZ_temp_table[i] = RZ_pow(u, v.x[0]);
        RZ_temp2_table[i] = RZ_pow(u, v.x[1]);
        RZ_temp3_table[i] = RZ_pow(u, v.x[2]);
    }
}

inline RZ_float3 TemperatureEffect(const TemperatureV& v, const uint16_t* s)
{
    // Works on source levels, because the power tables are indexed by level.
    const float r = s[0] * K, g = s[1] * K, b = s[2] * K;
    // M from the mask curve at the pixel's luminance decides how much of the powered value
    // replaces the linear one.
    const float M = RZ_temp4_table[RZ_TonalIndex(65535.0f * v.lum.Of(r, g, b))];
    return RZ_float3{r * (1.0f - M) + M * RZ_temp_table[s[0]], g * (1.0f - M) + M * RZ_temp2_table[s[1]],
                     b * (1.0f - M) + M * RZ_temp3_table[s[2]]};
}

struct TemperatureKernel {
    using V = TemperatureV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        // Ignores the incoming float pixel and reads the source pixel at (x, y), because the
        // tables need integer levels.
        return TemperatureEffect(v, RZ_ColourSourcePixel(v, x, y));
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            const RZ_float3 e = TemperatureEffect(v, s);
            d[0] = RZ_ColourLevelOf(e.x);
            d[1] = RZ_ColourLevelOf(e.y);
            d[2] = RZ_ColourLevelOf(e.z);
        });
    }
};

void RZ_Task_calcPixelColorTemperature(TaskFuncParams tp) { RZ_FrameTaskFull<TemperatureKernel>(tp); }
void RZ_Task_calcPixelColorTemperatureReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<TemperatureKernel>(tp); }

// ---- white balance -----------------------------------------------------------------------

struct WhiteV : TaskParamsV {
    float gain[3] = {1.0f, 1.0f, 1.0f};     // full task (mean by division by 3)
    float gainRed[3] = {1.0f, 1.0f, 1.0f};  // reduced task (mean by 0.33333)
};
WhiteV s_white;

struct WhiteKernel {
    using V = WhiteV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        return RZ_float3{s.x * v.gain[0], s.y * v.gain[1], s.z * v.gain[2]};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            for (int c = 0; c < 3; ++c)
                d[c] = RZ_ColourLevelOf((float)s[c] * K * v.gainRed[c]);
        });
    }
};

void RZ_Task_calcPixelWhitebalance(TaskFuncParams tp) { RZ_FrameTaskFull<WhiteKernel>(tp); }
void RZ_Task_calcPixelWhitebalanceReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<WhiteKernel>(tp); }

// ---- colour mix --------------------------------------------------------------------------

struct MixV : TaskParamsV {
    // Mix strength from row 0 element 0: 0 leaves the picture as it is, and 1 replaces it with the
    // mix colour.
    float k = 0.0f;
    // Mix colour from row 1, elements 2..4.
    float c[3] = {};
    // Luminance of the mix colour plus 0.001, so the divisor in MixEffect is never zero.
    float lc = 1.0f;
    LumWeights lum;
};
MixV s_mix;

inline RZ_float3 MixEffect(const MixV& v, RZ_float3 s)
{
    // q scales the mix colour so that at k = 1 its luminance nearly matches the pixel's:
    // lum(c*L/lc) is L times lum(c)/(lum(c)+0.001).
    const float q = (1.0f / v.lc) * v.k * v.lum.Of(s.x, s.y, s.z);
    return RZ_float3{s.x * (1.0f - v.k) + v.c[0] * q, s.y * (1.0f - v.k) + v.c[1] * q,
                     s.z * (1.0f - v.k) + v.c[2] * q};
}

struct MixKernel {
    using V = MixV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return MixEffect(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            // The reduced path turns levels into floats, applies the same effect and writes the
            // result through RZ_TonalWriteClamped.
            RZ_TonalWriteClamped(d, MixEffect(v, RZ_FrameReadPixel(s)));
        });
    }
};

void RZ_Task_calcPixelColorMix(TaskFuncParams tp) { RZ_FrameTaskFull<MixKernel>(tp); }
void RZ_Task_calcPixelColorMixReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<MixKernel>(tp); }

// ---- colour filter -----------------------------------------------------------------------

struct FilterV : TaskParamsV {
    float F[3] = {0.5f, 0.5f, 0.5f};  // filter colour
    float c = 1.0f;                   // colour share
};
FilterV s_filter;

// The filter on channel values on a scale whose full level is `top` (1 or 65535).
inline void Filter(const FilterV& v, float r, float g, float b, float top, float o[3])
{
    // Dividing by the sum of the filter weights makes t a weighted mean of the channels; a zero or
    // negative sum keeps the unnormalised weighted sum.
    const float S = v.F[0] + v.F[1] + v.F[2];
    const float t = RZ_min(top, (v.F[0] * r + v.F[1] * g + v.F[2] * b) * (S > 0.0f ? 1.0f / S : 1.0f));
    // Mean of the channels, floored at 0.001 so the ratio t/u stays finite on black pixels.
    const float u = RZ_max(0.001f, (r + g + b) * 0.33333f);
    const float q = t / u * v.c;
    // Chroma scaled to brightness t by share c, plus grey t by 1-c. E.g. F (1, 0.1, 0.1), rgb
    // (0.2, 0.5, 0.8) and c 1 give t = 0.33/1.2 = 0.275, u ≈ 0.5 and q ≈ 0.55, so the output is
    // about (0.11, 0.275, 0.44).
    o[0] = r * q + (1.0f - v.c) * t;
    o[1] = g * q + (1.0f - v.c) * t;
    o[2] = b * q + (1.0f - v.c) * t;
}

struct FilterKernel {
    using V = FilterV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        float o[3];
        Filter(v, s.x, s.y, s.z, 1.0f, o);
        // The full path clamps each channel to 0..1; the reduced path passes its results through
        // RZ_TonalIndex instead.
        return RZ_float3{RZ_clamp(o[0], 0.0f, 1.0f), RZ_clamp(o[1], 0.0f, 1.0f), RZ_clamp(o[2], 0.0f, 1.0f)};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            float o[3];
            // Levels are passed unscaled with top 65535, so t is capped at full level.
            Filter(v, s[0], s[1], s[2], 65535.0f, o);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)RZ_TonalIndex(o[c]);
        });
    }
};

void RZ_Task_calcPixelColorFilter(TaskFuncParams tp) { RZ_FrameTaskFull<FilterKernel>(tp); }
void RZ_Task_calcPixelColorFilterReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<FilterKernel>(tp); }

// ---- original blend ----------------------------------------------------------------------

struct BlendV : TaskParamsV {
    // Blend amount, mapped by the driver so row values 0, 0.5 and 1 become -1, 0 and 1.
    float k = 0.0f;
    LumWeights lum;
    // Mask curve from row 1, spline-filled into RZ_temp2_table.
    float curve[12] = {};
};
BlendV s_blend;

void RZ_TaskPre2_calcPixelOriginalBlend(TaskFuncParams tp)
{
    SplineRows(static_cast<const BlendV*>(tp.pv)->curve, RZ_temp2_table, tp.yfrom, tp.yto);
}

// c: the current picture's channels, o: the blended-in picture's, on one scale; M from the
// current picture's luminance index n.
inline void OriginalMix(const BlendV& v, const float c[3], const float o[3], int n, float out[3])
{
    // M from the mask curve, taken at the current picture's luminance, gates the blend per pixel.
    const float M = RZ_temp2_table[n];
    for (int i = 0; i < 3; ++i)
        out[i] = c[i] * (1.0f - M) + (o[i] * v.k + c[i] * (1.0f - v.k)) * M;
}

void RZ_Task_calcPixelOriginalBlend(TaskFuncParams tp)
{
    const BlendV& v = *static_cast<const BlendV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameBlendRow(v, v.destination, v.destinationchannels, y, [&v](RZ_float3 cur, int x, int yy) {
            const RZ_float3 src = RZ_FrameReadPixel(RZ_ColourSourcePixel(v, x, yy));
            const float c[3] = {cur.x, cur.y, cur.z}, o[3] = {src.x, src.y, src.z};
            float e[3];
            OriginalMix(v, c, o, RZ_TonalIndex(65535.0f * v.lum.Of(cur.x, cur.y, cur.z)), e);
            return RZ_float3{e[0], e[1], e[2]};
        });
}

void RZ_Task_calcPixelOriginalBlendReduced(TaskFuncParams tp)
{
    const BlendV& v = *static_cast<const BlendV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            // d holds the current picture and s the blended-in source, and the result overwrites
            // d.
            const float c[3] = {(float)d[0], (float)d[1], (float)d[2]}, o[3] = {(float)s[0], (float)s[1], (float)s[2]};
            float e[3];
            // Levels are already on the 0..65535 scale, so luminance indexes the table without the
            // 65535 factor the full task applies.
            OriginalMix(v, c, o, RZ_TonalIndex(v.lum.Of(c[0], c[1], c[2])), e);
            for (int i = 0; i < 3; ++i)
                d[i] = (uint16_t)RZ_TonalIndex(e[i]);
        });
}

// ---- colour gradient from a line ----------------------------------------------------------

struct TiltV : TaskParamsV {
    float w2 = 1.0f;  // twice the width slider
    // Luminance restore share from row 1: 1 rescales the coloured pixel back to its original
    // luminance, and 0 leaves it as mixed.
    float e = 0.5f;
    // Line start, the direction to its end, and Q as the reciprocal of the squared direction
    // length.
    float x1 = 0, y1 = 0, dx = 0, dy = 0, Q = 1.0f;
    // Gradient colour from row 3, elements 2..4.
    float c[3] = {};
    LumWeights lum;
};
TiltV s_tilt;

// The gradient colour of a pixel at relative position (px, py) with channels on a scale
// whose full level is `top`; written into o, capped at top.
inline void Tilt(const TiltV& v, float px, float py, const float s[3], float top, float o[3])
{
    // t is the projection parameter of the pixel onto the line; Q turns the dot product into a
    // fraction of the line length.
    const float t = ((px - v.x1) * v.dx + (py - v.y1) * v.dy) * v.Q;
    const float ex = px - (v.dx * t + v.x1), ey = py - (t * v.dy + v.y1);
    // D is the distance from the pixel to the infinite line, in relative units (x over width, y
    // over height).
    const float D = RZ_sqrt(ex * ex + ey * ey);
    // The colour weight grows linearly with distance. With the width slider at 0.25 (w2 0.5), wc
    // equals D, so a pixel 0.5 away gets half pixel and half colour. From wc 1 on, the pixel is
    // all colour.
    float wc = 2.0f * v.w2 * D, n;
    if (wc > 1.0f) {
        wc = 1.0f;
        n = 0.0f;
    } else {
        n = 1.0f - wc;
    }
    const float L = v.lum.Of(s[0], s[1], s[2]);
    float P[3];
    for (int i = 0; i < 3; ++i)
        P[i] = s[i] * n + v.c[i] * L * wc;
    // f rescales P so that its luminance returns to L by share e; the 0.001 keeps the divisor
    // non-zero for black results.
    const float f = L / (v.lum.Of(P[0], P[1], P[2]) + 0.001f) * v.e + (1.0f - v.e);
    for (int i = 0; i < 3; ++i)
        o[i] = RZ_min(top, P[i] * f);
}

void RZ_Task_calcPixelTiltColor(TaskFuncParams tp)
{
    const TiltV& v = *static_cast<const TiltV*>(tp.pv);
    const float invW = 1.0f / (float)v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v, invW](RZ_float3 s, int x, int yy) {
            const float in[3] = {s.x, s.y, s.z};
            float o[3];
            // The position is passed as x/width and y/height, so the line coordinates from row 2
            // are relative to the picture size.
            Tilt(v, invW * (float)x, (float)yy / (float)v.height, in, 1.0f, o);
            return RZ_float3{o[0], o[1], o[2]};
        });
}

void RZ_Task_calcPixelTiltColorReduced(TaskFuncParams tp)
{
    const TiltV& v = *static_cast<const TiltV*>(tp.pv);
    const float invW = 1.0f / (float)v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The row position is fixed for each row; the x position is advanced per pixel below.
        const float py = (float)y / (float)v.height;
        float px = 0.0f;
        RZ_ColourReducedRow(v, y, [&](const uint16_t* s, uint16_t* d) {
            const float in[3] = {(float)s[0], (float)s[1], (float)s[2]};
            float o[3];
            Tilt(v, px, py, in, 65535.0f, o);
            for (int i = 0; i < 3; ++i)
                d[i] = (uint16_t)RZ_TonalIndex(o[i]);
            // px advances one pixel width per callback, so it tracks x only as long as the row
            // helper visits each pixel of the row once, from the left.
            px += invW;
        });
    }
}

// ---- time of day -------------------------------------------------------------------------

struct DaytimeV : TaskParamsV {
    // Exponent p1 comes from RZ_DaytimeLight and drives the relit table; p2 comes from the
    // source's average luminance and drives the pre-brightening.
    float p1 = 1.0f, p2 = 1.0f;
    int64_t gain[3] = {16384, 16384, 16384};  // 14-bit light gains
    LumWeights lum;
    // Mask curve from row 1, sampled per level in RZ_TaskPre1_calcPixelDaytime.
    float curve[12] = {};
};
DaytimeV s_daytime;

void RZ_TaskPre1_calcPixelDaytime(TaskFuncParams tp)
{
    const DaytimeV& v = *static_cast<const DaytimeV*>(tp.pv);
    const float* c = v.curve;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float u = (float)i * K;
        // Samples the spline at each level one by one, because its result goes into an integer
        // table rather than straight into a float table.
        const float m = RZ_cubicSpline(1, u, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                                       c[11]);
        // The mask is stored in 15-bit fixed point (0..32767), to pair with the >> 15 in
        // DaytimePixel.
        RZ_itemp_table[i] = (int32_t)(32767.0f * m);
        // Level index of u^p1: the relit value that DaytimePixel reads after the gain.
        RZ_itemp2_table[i] = RZ_TonalIndex(65535.0f * RZ_pow(u, v.p1));
        // Float level of u^p2, the per-channel pre-brightening set by the source's average
        // luminance.
        RZ_temp_table[i] = 65535.0f * RZ_pow(u, v.p2);
    }
}

// Output levels of one pixel; both tasks.
inline void DaytimePixel(const DaytimeV& v, const uint16_t* s, int64_t out[3])
{
    int64_t A[3];
    for (int c = 0; c < 3; ++c)
        A[c] = RZ_TonalIndex(RZ_temp_table[s[c]]);
    // The mask weight mk comes from the luminance of A, not of the source.
    const int64_t mk = RZ_itemp_table[v.lum.Index(A[0], A[1], A[2])];
    for (int c = 0; c < 3; ++c) {
        // The 14-bit channel gain is applied and the result clamped back to a level, so it can
        // index RZ_itemp2_table.
        const int64_t X = RZ_ColourClampLevel((v.gain[c] * A[c]) >> 14);
        // 15-bit blend between the relit level and A: mk 32767 gives almost only the relit level,
        // and mk 0 gives A unchanged.
        out[c] = (mk * RZ_itemp2_table[X] + (32767 - mk) * A[c]) >> 15;
    }
}

struct DaytimeKernel {
    using V = DaytimeV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        int64_t o[3];
        // Reads the source pixel by position, because the tables are level-indexed; the results
        // are turned back into floats with K.
        DaytimePixel(v, RZ_ColourSourcePixel(v, x, y), o);
        return RZ_float3{(float)o[0] * K, (float)o[1] * K, (float)o[2] * K};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            int64_t o[3];
            DaytimePixel(v, s, o);
            for (int c = 0; c < 3; ++c)
                d[c] = RZ_ColourClampLevel(o[c]);
        });
    }
};

void RZ_Task_calcPixelDaytime(TaskFuncParams tp) { RZ_FrameTaskFull<DaytimeKernel>(tp); }
void RZ_Task_calcPixelDaytimeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<DaytimeKernel>(tp); }

// Light colour (temperature fraction) and daylight brightness by the hour 0..24.
const float kDayLight[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                             0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                             0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};
// Both tables have 25 entries so that hour 24 closes the day; RZ_DaytimeLight interpolates between
// neighbouring hours.
const float kDayBrightness[25] = {0.0f, 0.08f, 0.15f, 0.3f, 0.55f, 0.7f, 0.8f, 0.86f, 0.92f,
                                  0.95f, 0.98f, 1.01f, 1.0f, 0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                  0.7f, 0.55f, 0.3f, 0.15f, 0.08f, 0.0f, 0.0f};

}  // namespace

void RZ_ColorTemperatureExponents(float s, float x[3])
{
    // N splits s into two sides. N and 0.64614815 sum to 1, so u/N at s = 0 and u/0.64614815 at s
    // = 1 both reach 1.
    const float N = 0.35385185f;
    float er = 1.0f, eg = 1.0f, eb = 1.0f;
    // At s equal to N neither branch runs, and all three exponents stay 1; the comparison is done
    // in double against the constant.
    if ((double)s < 0.353851852) {
        const float u = N - s;
        // E.g. s = 0 gives er 1.4, eg 1.05 and eb 0.7.
        er = 1.0f + u * 0.4f / N;
        eg = 1.0f + u * 0.05f / N;
        eb = 1.0f + u * 0.3f / (-N);
    } else if ((double)s > 0.353851852) {
        const float u = s - N;
        // E.g. s = 1 gives er 0.3, eg 0.88 and eb 1.6.
        er = 1.0f + u * 0.7f / (-0.64614815f);
        eg = 1.0f + u * 0.12f / (-0.64614815f);
        eb = 1.0f + u * 0.6f / 0.64614815f;
    }
    const float dr = RZ_fabs(1.0f - er), dg = RZ_fabs(1.0f - eg), db = RZ_fabs(1.0f - eb);
    // Each exponent is shifted by half the difference between the other two channels' deviations
    // from 1, then clamped to 0..4. For s = 0 this gives 1.525, 1.0 and 0.525; for s = 1, about
    // 0.54, 0.83 and 1.31.
    x[0] = RZ_clamp(er - 0.5f * (dg - db), 0.0f, 4.0f);
    x[1] = RZ_clamp(eg - 0.5f * (dr - db), 0.0f, 4.0f);
    x[2] = RZ_clamp(eb - 0.5f * (dr - dg), 0.0f, 4.0f);
}

void RZ_DaytimeLight(float s, float light[3], float* exponent)
{
    // s in 0..1 maps to hours 0..24; the 0.9999 factor keeps s = 1 at 23.9976, so hour 24 is
    // reached only as an interpolation end.
    const float hh = 24.0f * s * 0.9999f;
    int i = (int)hh;
    // Clamping to 0..23 keeps i+1 inside the 25-entry tables even for s outside 0..1.
    i = i < 0 ? 0 : i > 23 ? 23 : i;
    const float fr = hh - (float)i;
    // Both values are linear between hours i and i+1. E.g. s = 0.5 gives hh 11.9988, i 11 and fr
    // 0.9988, so light is about 0.3538 and brightness about 1.0.
    const float lightFraction = kDayLight[i] * (1.0f - fr) + kDayLight[i + 1] * fr;
    const float brightness = kDayBrightness[i] * (1.0f - fr) + kDayBrightness[i + 1] * fr;
    // Brightness 1 gives exactly 1.0, and brightness 0 gives 1.995, which is then squared to 3.98.
    // Any value from 1 up is squared, so darker hours raise the exponent steeply.
    float p1 = (1.0f - 0.5f * brightness) * 1.99f + 0.005f;
    if (p1 >= 1.0f)
        p1 = p1 * p1;
    *exponent = p1;
    // The light fraction is spread over 1000..16500 before the conversion; e.g. 0.25 gives 4875.
    RZ_UI_GetRGBFromTemperatur(&light[0], &light[1], &light[2], lightFraction * 15500.0f + 1000.0f);
}

int RZ_calcPixelColorTint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // RZ_ColourInit sets up the static record and TaskParams. Any result other than RZ_COLOUR_RUN
    // is returned as it stands, before any parameter is read.
    const int init = RZ_ColourInit(&s_tint, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    s_tint.d = params->p[0][0];
    s_tint.lum.Set(params);
    std::memcpy(s_tint.curve, params->p[1], sizeof(s_tint.curve));
    // The two row numbers after the records are the first rows past those the driver reads (rows 0
    // and 1 here, so 2 and 3 are passed). Every driver in this file follows this pattern.
    return RZ_ColourPointPass(&s_tint, &TaskParams, 2, 3, RZ_TaskPre1_calcPixelColorTint,
                              RZ_Task_calcPixelColorTint, RZ_Task_calcPixelColorTintReduced);
}

int RZ_calcPixelColorTemperature(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_temperature, &TaskParams, width, height, source, destination,
                                   srcPixelBytes, dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    RZ_ColorTemperatureExponents(params->p[0][0], s_temperature.x);
    s_temperature.lum.Set(params);
    std::memcpy(s_temperature.curve, params->p[1], sizeof(s_temperature.curve));
    // Temperature passes both pre-tasks: the curve fill and the power tables.
    return RZ_ColourPointPass(&s_temperature, &TaskParams, 2, 3, RZ_TaskPre1_calcPixelColorTemperature,
                              RZ_Task_calcPixelColorTemperature, RZ_Task_calcPixelColorTemperatureReduced,
                              RZ_TaskPre2_calcPixelColorTemperature);
}

int RZ_calcPixelWhitebalance(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_white, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // The picked colour is in row 0, elements 2..4.
    const float* pick = params->p[0] + 2;
    const float t = (pick[0] + pick[1] + pick[2]) / 3.0f;
    const float tr = (pick[0] + pick[1] + pick[2]) * 0.33333f;
    for (int c = 0; c < 3; ++c) {
        // Each gain is (mean + 1 - pick)^2. E.g. pick (0.6, 0.5, 0.4) gives gains 0.81, 1 and
        // 1.21, lowering channels above the mean and raising those below.
        const float a = t + 1.0f - pick[c], b = tr + 1.0f - pick[c];
        s_white.gain[c] = a * a;
        s_white.gainRed[c] = b * b;
    }
    return RZ_ColourPointPass(&s_white, &TaskParams, 1, 2, nullptr, RZ_Task_calcPixelWhitebalance,
                              RZ_Task_calcPixelWhitebalanceReduced);
}

int RZ_calcPixelColorMix(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_mix, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    s_mix.k = params->p[0][0];
    std::memcpy(s_mix.c, params->p[1] + 2, sizeof(s_mix.c));
    // A zero-length or NaN colour is replaced by equal components; the negated comparison catches
    // both cases.
    if (!(s_mix.c[0] * s_mix.c[0] + s_mix.c[1] * s_mix.c[1] + s_mix.c[2] * s_mix.c[2] > 0.0f))
        s_mix.c[0] = s_mix.c[1] = s_mix.c[2] = 0.57734996f;
    s_mix.lum.Set(params);
    s_mix.lc = s_mix.lum.Of(s_mix.c[0], s_mix.c[1], s_mix.c[2]) + 0.001f;
    return RZ_ColourPointPass(&s_mix, &TaskParams, 2, 3, nullptr, RZ_Task_calcPixelColorMix,
                              RZ_Task_calcPixelColorMixReduced);
}

int RZ_calcPixelColorFilter(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                            RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_filter, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    static const float wheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                      {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    // Hue from row 0, scaled to six wheel segments: j picks the segment and fr the position within
    // it. E.g. 0.25 gives h 1.5, j 1 and fr 0.5, so w is (0.55, 1, 0.1); hue 1 wraps to j 0.
    const float h = 6.0f * params->p[0][0];
    const float fr = h - RZ_floor(h);
    int j = (int)h % 6;
    // A negative hue gives a negative remainder, so j is moved back into 0..5.
    if (j < 0)
        j += 6;
    // Amount from row 1, times 4: 0 gives equal filter weights of 0.5, and 1 gives the wheel
    // colour. Above 1 (a row value over 0.25), F moves past the wheel colour.
    const float A = 4.0f * params->p[1][0];
    for (int c = 0; c < 3; ++c) {
        const float w = wheel[j][c] * (1.0f - fr) + wheel[(j + 1) % 6][c] * fr;
        s_filter.F[c] = w * A + (1.0f - A) * 0.5f;
    }
    // The colour share is 1 minus row 2, so row 2 at 1 gives the grey result t.
    s_filter.c = 1.0f - params->p[2][0];
    return RZ_ColourPointPass(&s_filter, &TaskParams, 3, 4, nullptr, RZ_Task_calcPixelColorFilter,
                              RZ_Task_calcPixelColorFilterReduced, nullptr, RZ_FRAME_PROGRESS_EVERY_4TH);
}

int RZ_calcPixelOriginalBlend(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_blend, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    s_blend.k = 2.0f * params->p[0][0] - 1.0f;
    s_blend.lum.Set(params);
    std::memcpy(s_blend.curve, params->p[1], sizeof(s_blend.curve));
    return RZ_ColourPointPass(&s_blend, &TaskParams, 2, 3, RZ_TaskPre2_calcPixelOriginalBlend,
                              RZ_Task_calcPixelOriginalBlend, RZ_Task_calcPixelOriginalBlendReduced);
}

int RZ_calcPixelTiltColor(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_tilt, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    s_tilt.w2 = 2.0f * params->p[0][0];
    s_tilt.e = params->p[1][0];
    const float* line = params->p[2];
    s_tilt.x1 = line[0];
    s_tilt.y1 = line[1];
    // The line runs from (line[0], line[1]) to (line[2], line[3]) in row 2, in relative
    // coordinates.
    s_tilt.dx = line[2] - line[0];
    s_tilt.dy = line[3] - line[1];
    const float len = s_tilt.dx * s_tilt.dx + s_tilt.dy * s_tilt.dy;
    // A positive or NaN squared length is inverted; a zero length uses the fixed factor 999.99994
    // instead of dividing by zero.
    s_tilt.Q = len > 0.0f || len != len ? 1.0f / len : 999.99994f;
    std::memcpy(s_tilt.c, params->p[3] + 2, sizeof(s_tilt.c));
    s_tilt.lum.Set(params);
    return RZ_ColourPointPass(&s_tilt, &TaskParams, 4, 5, nullptr, RZ_Task_calcPixelTiltColor,
                              RZ_Task_calcPixelTiltColorReduced);
}

int RZ_calcPixelDaytime(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_daytime, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    float light[3];
    // This call also sets s_daytime.p1, the exponent for the relit table.
    RZ_DaytimeLight(params->p[0][0], light, &s_daytime.p1);
    const int64_t ir = (int)(16384.0f * light[0]), ig = (int)(16384.0f * light[1]),
                  ib = (int)(16384.0f * light[2]);
    // Gains in 14-bit fixed point are 1 + mean(light) - light[c]. E.g. light (1, 0.8, 0.6) gives
    // im 13107 and gains 13107, 16384 and 19661.
    const int64_t im = (int)(16384.0f * ((light[0] + light[1] + light[2]) / 3.0f));
    s_daytime.gain[0] = im + 16384 - ir;
    s_daytime.gain[1] = im + 16384 - ig;
    s_daytime.gain[2] = im + 16384 - ib;
    s_daytime.lum.Set(params);
    std::memcpy(s_daytime.curve, params->p[1], sizeof(s_daytime.curve));
    // The source's average luminance sets p2: 0.5 gives 1, 0.8 gives 1.51, and 0.2 gives 0.49.
    const float a = RZ_UI_GetAverageLuminance(source, (float)s_daytime.width, (float)s_daytime.height);
    s_daytime.p2 = (a - 0.5f) * 1.7f + 1.0f;
    // Pre1 fills all three daytime tables, and both tasks read them.
    return RZ_ColourPointPass(&s_daytime, &TaskParams, 2, 3, RZ_TaskPre1_calcPixelDaytime,
                              RZ_Task_calcPixelDaytime, RZ_Task_calcPixelDaytimeReduced);
}
