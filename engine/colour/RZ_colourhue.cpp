// Saturation and hue kernels (see RZ_colourhue.h).
#include "colour/RZ_colourhue.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "colour/RZ_colourhsv.h"
#include "colour/RZ_colourpass.h"
#include "core/RZ_math.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

// All drivers in this file share this one task record, so only one of them may run at a time.
TaskFuncParams TaskParams;

// Index of a 0..1 value into a 65536-entry table: int(65535 x value), capped to the table.
inline int Idx(float x)
{
    // RZ_TonalIndex caps the index, so values above 1 read the last entry.
    return RZ_TonalIndex(65535.0f * x);
}

// Luminance weights taken from the record's lumr, lumg and lumb fields.
struct Lum {
    float r = 0, g = 0, b = 0;
    void Set(const RZ_Params* p)
    {
        r = p->lumr;
        g = p->lumg;
        b = p->lumb;
    }
    float Of(float x, float y, float z) const { return r * x + g * y + b * z; }
};

// The powered logarithm curve T[i] = ln(1 + i / 65535)^e x factor, factor = 1 / ln(2)^e,
// into RZ_temp_table entries from..to-1.
void FillLogCurve(int from, int to, float e, float factor)
{
    // Each task fills only its own index slice. At i = 65535 the log is close to ln 2, so the
    // factor brings the curve's top close to 1.
    for (int i = from; i < to; ++i)
        RZ_temp_table[i] = RZ_pow(RZ_log(1.0f + (float)i / 65535.0f), e) * factor;
}

void FillMask(const float* c, int from, int to)
{
    // Cubic spline through the six points of a record curve row, written into RZ_temp2_table; the
    // kernels look it up by luminance as a mask.
    RZ_cubicSplineTable(from, to, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                        c[9], c[11]);
}

// The curve step shared by vibrance, intensity and the chroma balance: per channel
// x_c (1 - k) + min(1, N T_c) k with N = sum(x) / sum(T) (1 when the T sum is 0).
inline void CurveStep(const float x[3], float k, float out[3])
{
    // Rescaling by N keeps the channel sum; for a grey x = (0.5, 0.5, 0.5) the three T values are
    // equal, so N T = 0.5 and grey stays grey for any k.
    const float T[3] = {RZ_temp_table[Idx(x[0])], RZ_temp_table[Idx(x[1])], RZ_temp_table[Idx(x[2])]};
    const float sumT = T[0] + T[1] + T[2];
    const float N = sumT > 0.0f ? (x[0] + x[1] + x[2]) / sumT : 1.0f;
    for (int c = 0; c < 3; ++c)
        out[c] = x[c] * (1.0f - k) + RZ_min(1.0f, N * T[c]) * k;
}

// ---- vibrance and intensity --------------------------------------------------------------

struct VibranceV : TaskParamsV {
    // The slider position also selects the weight formula in VibranceWeight (below or above 0.5).
    float x = 0.5f;        // slider position
    float e = 1.25f, factor = 1.0f;
    bool weighted = true;  // vibrance (false: intensity)
    Lum lum;
    float curve[12] = {};
};
// Driver state shared with the tasks through the task record.
VibranceV s_vibrance;

void RZ_TaskPre1_calcPixelColorVibrance(TaskFuncParams tp)
{
    const VibranceV& v = *static_cast<const VibranceV*>(tp.pv);
    // This fills the slider-dependent log curve for this task's index slice.
    FillLogCurve(tp.yfrom, tp.yto, v.e, v.factor);
}

void RZ_TaskPre2_calcPixelColorVibrance(TaskFuncParams tp)
{
    FillMask(static_cast<const VibranceV*>(tp.pv)->curve, tp.yfrom, tp.yto);
}

inline RZ_float3 Lift(RZ_float3 s)
{
    // Lift maps 0..1 into 0.001..1 so no channel reaches exactly 0.
    return RZ_float3{0.999f * s.x + 0.001f, 0.999f * s.y + 0.001f, 0.999f * s.z + 0.001f};
}

// Effect weight of vibrance for a lifted colour.
inline float VibranceWeight(const VibranceV& v, const float c[3])
{
    float hue = 0.0f, S = 0.0f, V;
    float I = 0.8333333f;
    if (RZ_ColourToHSV(c[0], c[1], c[2], &hue, &S, &V))
        I = hue < 30.0f ? (150.0f + hue) / 180.0f : RZ_fabs(210.0f - hue) / 180.0f;
    else
        S = 0.0f;
    // From 0.5 upward the weight falls with saturation and with I; below 0.5 it falls with squared
    // saturation and with the slider itself, from 1 at slider 0 and saturation 0.
    return v.x >= 0.5f ? 1.0f - 0.5f * (RZ_sqrt(I) + S) : 1.0f - (0.6f * S * S + 0.4f * v.x);
}

void RZ_Task_calcPixelColorVibrance(TaskFuncParams tp)
{
    const VibranceV& v = *static_cast<const VibranceV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourBlendRowFrom(v, y, Lift, [&v](RZ_float3 b, int, int) {
            const float c[3] = {b.x, b.y, b.z};
            float t[3];
            // The curve's mix k is the mask looked up by the pixel's luminance.
            CurveStep(c, RZ_temp2_table[Idx(v.lum.Of(c[0], c[1], c[2]))], t);
            // Intensity (weighted false) applies the curve step in full.
            const float w = v.weighted ? VibranceWeight(v, c) : 1.0f;
            return RZ_float3{c[0] * (1.0f - w) + w * t[0], c[1] * (1.0f - w) + w * t[1],
                             c[2] * (1.0f - w) + w * t[2]};
        });
}

void RZ_Task_calcPixelColorVibranceReduced(TaskFuncParams tp)
{
    const VibranceV& v = *static_cast<const VibranceV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            const RZ_float3 b = Lift(RZ_FrameReadPixel(s));
            const float c[3] = {b.x, b.y, b.z};
            float t[3];
            CurveStep(c, RZ_temp2_table[Idx(v.lum.Of(c[0], c[1], c[2]))], t);
            if (v.weighted) {
                // The weighted mix is done on the 0..65535 scale and truncated to a level by
                // RZ_TonalIndex.
                const float W = 65535.0f * VibranceWeight(v, c);
                for (int i = 0; i < 3; ++i)
                    d[i] = (uint16_t)RZ_TonalIndex(t[i] * W + c[i] * (65535.0f - W));
            } else {
                for (int i = 0; i < 3; ++i)
                    d[i] = RZ_ColourLevelOf(t[i]);
            }
        });
}

int RunVibrance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, bool weighted)
{
    // Any result other than RZ_COLOUR_RUN, such as an error or an empty picture, is handed back
    // unchanged.
    const int init = RZ_ColourInit(&s_vibrance, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    s_vibrance.x = params->p[0][0];
    s_vibrance.e = RZ_VibranceExponent(s_vibrance.x);
    // This factor divides by ln(2)^e, so the log curve ends close to 1.
    s_vibrance.factor = 1.0f / RZ_pow(RZ_log(2.0f), s_vibrance.e);
    s_vibrance.weighted = weighted;
    s_vibrance.lum.Set(params);
    // The twelve floats of row 1 are the six curve points of the luminance mask.
    std::memcpy(s_vibrance.curve, params->p[1], sizeof(s_vibrance.curve));
    // The two row numbers follow directly after the two rows this driver reads.
    return RZ_ColourPointPass(&s_vibrance, &TaskParams, 2, 3, RZ_TaskPre1_calcPixelColorVibrance,
                              RZ_Task_calcPixelColorVibrance, RZ_Task_calcPixelColorVibranceReduced,
                              RZ_TaskPre2_calcPixelColorVibrance);
}

// ---- hue ranges --------------------------------------------------------------------------

// Range 0..5 (red, yellow, green, cyan, blue, violet) of a hue and its distance d in
// degrees from the range centre; -1 for a hue in no range (not a number).
inline int HueRange(float hue, float* d)
{
    // Red wraps around 0: hues from 330 up and below 30 both belong to range 0, with d the
    // distance from 0 or 360.
    if (hue >= 330.0f) {
        *d = 360.0f - hue;
        return 0;
    }
    if (hue < 30.0f) {
        *d = hue;
        return 0;
    }
    // The other ranges are 60-degree bands centred on 60, 120 .. 300; hue 100 gives range 2 with d
    // = 20.
    for (int k = 1; k < 6; ++k) {
        const float centre = 60.0f * (float)k;
        if (hue >= centre - 30.0f && hue < centre + 30.0f) {
            *d = RZ_fabs(hue - centre);
            return k;
        }
    }
    *d = 0.0f;
    // A hue that is not a number fails every comparison and ends here.
    return -1;
}

// ---- hue shift ---------------------------------------------------------------------------

struct HueShiftV : TaskParamsV {
    // Shift in degrees for each hue range, from -180 to 180.
    float alpha[6] = {};
};
HueShiftV s_hueshift;

void RZ_TaskPre2_calcPixelHueShift(TaskFuncParams tp)
{
    // The four power curves are split by index between the tasks.
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i / 65535.0f;
        RZ_temp_table[i] = RZ_pow(x, 0.1f);
        RZ_temp2_table[i] = RZ_pow(x, 0.6f);
        RZ_temp3_table[i] = RZ_pow(x, 0.8f);
        RZ_temp4_table[i] = RZ_sqrt(x);
    }
}

// Hue-shifted colour of a pixel (plain channels c) and its weight W; `reduced` selects the
// reduced task's weight arithmetic.
inline void HueShiftPixel(const HueShiftV& v, const float c[3], bool reduced, float back[3], float* W)
{
    float hue = 0.0f, S = 0.0f, V = 0.0f, wr = 1.0f, alpha = v.alpha[0];
    // The hue is taken from the squared channels.
    if (RZ_ColourToHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2], &hue, &S, &V)) {
        float d;
        const int r = HueRange(hue, &d);
        if (r < 0) {
            // A hue outside every range gets no shift and no weight.
            wr = 0.0f;
            alpha = 0.0f;
        } else {
            alpha = v.alpha[r];
            if (r <= 1) {
                // Red and yellow fall off linearly to 0 at the band edge; both branches compute 1
                // - d/30 and differ only in rounding.
                wr = reduced ? 1.0f - d / 30.0f : 1.0f - d * (1.0f / 30.0f);
            } else {
                // Green uses the 0.8 power, blue the square root, and cyan and violet the 0.6
                // power of the linear falloff; blue at d = 15 gives about 0.707.
                const float* t = r == 2 ? RZ_temp3_table : r == 4 ? RZ_temp4_table : RZ_temp2_table;
                // 2184.5 is 65535 / 30, so the reduced index is the same linear falloff scaled to
                // the table.
                wr = reduced ? t[RZ_TonalIndex(65535.0f - 2184.5f * d)] : t[Idx(1.0f - d * (1.0f / 30.0f))];
            }
        }
    } else {
        S = 0.0f;
    }
    int index;
    // Saturation is held to 0.001..1; the floor's index 65 is 65535 x 0.001 truncated.
    if (S > 1.0f) {
        S = 1.0f;
        index = 65535;
    } else if (S < 0.001f) {
        S = 0.001f;
        index = 65;
    } else {
        index = Idx(S);
    }
    *W = wr * RZ_temp_table[index];
    // The squared channels are preset so that a hue rejected by RZ_ColourFromHSV leaves the colour
    // unshifted.
    float sq[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
    RZ_ColourFromHSV(RZ_ColourWrapHue(hue + alpha), S, V, sq);
    for (int i = 0; i < 3; ++i)
        back[i] = RZ_temp4_table[Idx(sq[i])];
}

void RZ_Task_calcPixelHueShift(TaskFuncParams tp)
{
    const HueShiftV& v = *static_cast<const HueShiftV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v](RZ_float3 s, int, int) {
            const float c[3] = {s.x, s.y, s.z};
            float back[3], W;
            HueShiftPixel(v, c, false, back, &W);
            return RZ_float3{c[0] * (1.0f - W) + W * back[0], c[1] * (1.0f - W) + W * back[1],
                             c[2] * (1.0f - W) + W * back[2]};
        });
}

void RZ_Task_calcPixelHueShiftReduced(TaskFuncParams tp)
{
    const HueShiftV& v = *static_cast<const HueShiftV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            const RZ_float3 f = RZ_FrameReadPixel(s);
            const float c[3] = {f.x, f.y, f.z};
            float back[3], W;
            HueShiftPixel(v, c, true, back, &W);
            // The mix is done on the 0..65535 scale, like the reduced vibrance task.
            const float O = 65535.0f * W;
            for (int i = 0; i < 3; ++i)
                d[i] = (uint16_t)RZ_TonalIndex((65535.0f - O) * c[i] + O * back[i]);
        });
}

// ---- hue exposure ------------------------------------------------------------------------

struct HueExposeV : TaskParamsV {
    float a[6] = {};
    Lum lum;
};
HueExposeV s_hueexpose;

inline float HueExposeFactor(const HueExposeV& v, const float c[3])
{
    float hue = 0.0f, S = 0.0f, V, w = 1.0f, a = v.a[0];
    if (RZ_ColourToHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2], &hue, &S, &V)) {
        float d;
        const int r = HueRange(hue, &d);
        // The falloff is linear, about 1 - d/30, reaching 0 at the band edge.
        w = r < 0 ? 0.0f : 1.0f - d * 0.0333333f;
        a = r < 0 ? 0.0f : v.a[r];
    } else {
        S = 0.0f;
    }
    const float l = v.lum.Of(c[0], c[1], c[2]);
    // At a band centre with full saturation, a = 1 doubles the channels and a = -1 zeroes them; l
    // / (l + 0.001) fades the effect out in deep shadow, halving it at l = 0.001.
    return (RZ_sqrt(RZ_max(0.0f, w)) * S * a + 1.0f) * l / (l + 0.001f);
}

struct HueExposeKernel {
    using V = HueExposeV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        const float c[3] = {s.x, s.y, s.z};
        const float F = HueExposeFactor(v, c);
        // The scaled channels are clamped to 0..1.
        return RZ_float3{RZ_clamp(s.x * F, 0.0f, 1.0f), RZ_clamp(s.y * F, 0.0f, 1.0f),
                         RZ_clamp(s.z * F, 0.0f, 1.0f)};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            const RZ_float3 f = RZ_FrameReadPixel(s);
            const float c[3] = {f.x, f.y, f.z};
            const float F = HueExposeFactor(v, c);
            for (int i = 0; i < 3; ++i)
                d[i] = RZ_ColourLevelOf(c[i] * F);
        });
    }
};

void RZ_Task_calcPixelHueExpose(TaskFuncParams tp) { RZ_FrameTaskFull<HueExposeKernel>(tp); }
void RZ_Task_calcPixelHueExposeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<HueExposeKernel>(tp); }

// ---- HSL offsets -------------------------------------------------------------------------

struct HslV : TaskParamsV {
    float h = 0, s = 0, val = 0;
    Lum lum;
    float curve[12] = {};
};
HslV s_hsl;

void RZ_TaskPre1_calcPixelHSL(TaskFuncParams tp)
{
    FillMask(static_cast<const HslV*>(tp.pv)->curve, tp.yfrom, tp.yto);
}

inline RZ_float3 HslEffect(const HslV& v, RZ_float3 px)
{
    const float c[3] = {px.x, px.y, px.z};
    float hue = 0.0f, S = 0.0f, V = 0.0f;
    // A black pixel is treated as hue 0 and saturation 0; the clamp below still raises the
    // saturation to at least 0.001.
    if (!RZ_ColourToHSV(c[0], c[1], c[2], &hue, &S, &V)) {
        hue = 0.0f;
        S = 0.0f;
    }
    float n[3] = {c[0], c[1], c[2]};
    // h = -0.5..0.5 turns the hue by -180..180 degrees; saturation and value are shifted
    // additively and clamped.
    RZ_ColourFromHSV(RZ_ColourWrapHue(hue + 360.0f * v.h), RZ_clamp(S + v.s, 0.001f, 1.0f),
                     RZ_clamp(V + v.val, 0.0f, 1.0f), n);
    // The luminance mask decides how much of the new colour replaces the old.
    const float k = RZ_temp2_table[Idx(v.lum.Of(c[0], c[1], c[2]))];
    return RZ_float3{c[0] * (1.0f - k) + n[0] * k, c[1] * (1.0f - k) + n[1] * k, c[2] * (1.0f - k) + n[2] * k};
}

struct HslKernel {
    using V = HslV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return HslEffect(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            RZ_TonalWriteClamped(d, HslEffect(v, RZ_FrameReadPixel(s)));
        });
    }
};

void RZ_Task_calcPixelHSL(TaskFuncParams tp) { RZ_FrameTaskFull<HslKernel>(tp); }
void RZ_Task_calcPixelHSLReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<HslKernel>(tp); }

// ---- change around a picked colour -------------------------------------------------------

struct AdjustV : TaskParamsV {
    float h = 0, s = 0, val = 0, A = 0.75f;
    // The picked colour, in 0..1 channels.
    float ref[3] = {1.0f, 0.0f, 0.0f};
};
AdjustV s_adjust;

struct HsvRef {
    float hue = 0, S = 0, V = 0;
};

inline HsvRef Decompose(const float c[3])
{
    HsvRef r;
    if (!RZ_ColourToHSV(c[0], c[1], c[2], &r.hue, &r.S, &r.V))
        r = HsvRef{};
    return r;
}

inline RZ_float3 AdjustEffect(const AdjustV& v, const HsvRef& ref, RZ_float3 px)
{
    const float c[3] = {px.x, px.y, px.z};
    const HsvRef p = Decompose(c);
    // Circular hue distance, 0..180 degrees.
    const float d = RZ_fabs(ref.hue - p.hue);
    const float dist = RZ_min(d, 360.0f - d);
    // Only hues within (1 - A) x 360 degrees of the picked hue get a weight; with A = 0.75,
    // distance 0 gives W0 = 0.25 and distance 90 gives 0.
    const float W0 = RZ_max(0.0f, 1.0f - dist / 360.0f - v.A);
    // Dividing by 1 - A makes the weight 1 at the picked hue; it then shrinks as saturation and
    // value move away from the picked colour.
    const float W = W0 / (1.0f - v.A) * (1.0f - RZ_fabs(ref.S - p.S)) * (1.0f - RZ_fabs(ref.V - p.V));
    float n[3] = {c[0], c[1], c[2]};
    // The saturation change scales with the pixel's own saturation, and the value change is a
    // quarter of the slider offset.
    RZ_ColourFromHSV(RZ_ColourWrapHue(p.hue + 360.0f * v.h * W), RZ_clamp(p.S + 2.0f * v.s * W * p.S, 0.001f, 1.0f),
                     RZ_clamp(p.V + 0.25f * v.val * W, 0.0f, 1.0f), n);
    return RZ_float3{n[0], n[1], n[2]};
}

void RZ_Task_calcPixelAdjustHSL(TaskFuncParams tp)
{
    const AdjustV& v = *static_cast<const AdjustV*>(tp.pv);
    // The picked colour is decomposed once per task, not once per pixel.
    const HsvRef ref = Decompose(v.ref);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int, int) { return AdjustEffect(v, ref, s); });
}

void RZ_Task_calcPixelAdjustHSLReduced(TaskFuncParams tp)
{
    const AdjustV& v = *static_cast<const AdjustV*>(tp.pv);
    const HsvRef ref = Decompose(v.ref);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [&](const uint16_t* s, uint16_t* d) {
            RZ_TonalWriteClamped(d, AdjustEffect(v, ref, RZ_FrameReadPixel(s)));
        });
}

// ---- chroma balance ----------------------------------------------------------------------

struct ChromaV : TaskParamsV {
    float sigma = 0.05f;
    int n = 10;
    float e = 1.25f, factor = 1.0f;
    Lum lum;
    float curve[12] = {};
};
ChromaV s_chroma;

void RZ_TaskPre1_calcPixelBalanceChroma(TaskFuncParams tp)
{
    const ChromaV& v = *static_cast<const ChromaV*>(tp.pv);
    FillLogCurve(tp.yfrom, tp.yto, v.e, v.factor);
    FillMask(v.curve, tp.yfrom, tp.yto);
}

inline RZ_float3 ChromaEffect(const ChromaV& v, RZ_float3 px)
{
    const float c[3] = {px.x, px.y, px.z};
    const float l0 = v.lum.Of(c[0], c[1], c[2]);
    // Pixels with luminance from 1/15 up are corrected fully; darker ones only in part, and black
    // not at all.
    const float blend = RZ_min(1.0f, 15.0f * l0);
    float x[3] = {c[0], c[1], c[2]};
    for (int it = 0; it < v.n; ++it) {
        const float q[3] = {x[0] * x[0] + 0.001f, x[1] * x[1] + 0.001f, x[2] * x[2] + 0.001f};
        const float l = v.lum.Of(x[0], x[1], x[2]);
        // The step size grows with sigma and with the headroom 1 - l, and it shrinks as the
        // squared channels grow.
        const float f = v.sigma * RZ_sqrt((1.0f - l) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
        float yv[3];
        for (int i = 0; i < 3; ++i)
            yv[i] = RZ_max(0.001f, x[i] - q[i] * f);
        // k rescales the reduced colour back to the luminance l; with blend = 1 every iteration
        // keeps the luminance.
        const float k = blend * l / v.lum.Of(yv[0], yv[1], yv[2]);
        for (int i = 0; i < 3; ++i)
            x[i] = RZ_min(1.0f, x[i] * (1.0f - blend) + yv[i] * k);
    }
    // The mask is looked up by the pixel's original luminance, not the iterated one.
    const float m = RZ_temp2_table[Idx(l0)];
    float t[3];
    // The log curve is applied in full to the balanced colour, and the mask then mixes it with the
    // source.
    CurveStep(x, 1.0f, t);
    return RZ_float3{c[0] * (1.0f - m) + t[0] * m, c[1] * (1.0f - m) + t[1] * m, c[2] * (1.0f - m) + t[2] * m};
}

struct ChromaKernel {
    using V = ChromaV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return ChromaEffect(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            RZ_TonalWriteClamped(d, ChromaEffect(v, RZ_FrameReadPixel(s)));
        });
    }
};

void RZ_Task_calcPixelBalanceChroma(TaskFuncParams tp) { RZ_FrameTaskFull<ChromaKernel>(tp); }
void RZ_Task_calcPixelBalanceChromaReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<ChromaKernel>(tp); }

}  // namespace

float RZ_VibranceExponent(float x)
{
    // The two branches meet at 1.25 for x = 0.5; x = 1 gives 6.25.
    return x < 0.5f ? 2.5f * x : 10.0f * (x - 0.375f);
}

int RZ_calcPixelColorVibrance(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    return RunVibrance(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}

int RZ_calcPixelColorIntensity(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    return RunVibrance(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}

int RZ_calcPixelHueShift(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_hueshift, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    for (int k = 0; k < 6; ++k)
        s_hueshift.alpha[k] = 360.0f * params->p[k][0] - 180.0f;
    return RZ_ColourPointPass(&s_hueshift, &TaskParams, 6, 7, RZ_TaskPre2_calcPixelHueShift,
                              RZ_Task_calcPixelHueShift, RZ_Task_calcPixelHueShiftReduced);
}

int RZ_calcPixelHueExpose(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_hueexpose, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    for (int k = 0; k < 6; ++k)
        s_hueexpose.a[k] = 2.0f * params->p[k][0] - 1.0f;
    s_hueexpose.lum.Set(params);
    return RZ_ColourPointPass(&s_hueexpose, &TaskParams, 6, 7, nullptr, RZ_Task_calcPixelHueExpose,
                              RZ_Task_calcPixelHueExposeReduced);
}

int RZ_calcPixelHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_hsl, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // -0.5..0.5 of a full turn; HslEffect multiplies it by 360.
    s_hsl.h = params->p[0][0] - 0.5f;
    s_hsl.s = 2.0f * params->p[1][0] - 1.0f;
    s_hsl.val = 2.0f * params->p[2][0] - 1.0f;
    s_hsl.lum.Set(params);
    std::memcpy(s_hsl.curve, params->p[3], sizeof(s_hsl.curve));
    return RZ_ColourPointPass(&s_hsl, &TaskParams, 4, 5, RZ_TaskPre1_calcPixelHSL, RZ_Task_calcPixelHSL,
                              RZ_Task_calcPixelHSLReduced);
}

int RZ_calcPixelAdjustHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_adjust, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    s_adjust.h = params->p[0][0] - 0.5f;
    s_adjust.s = 2.0f * params->p[1][0] - 1.0f;
    s_adjust.val = 2.0f * params->p[2][0] - 1.0f;
    // Slider 0 gives A = 0.55 (a reach of 162 degrees), and slider 1 gives 0.95 (18 degrees).
    s_adjust.A = 0.4f * RZ_pow(params->p[3][0], 0.1f) + 0.55f;
    // The picked colour's channels are entries 2..4 of row 4.
    std::memcpy(s_adjust.ref, params->p[4] + 2, sizeof(s_adjust.ref));
    return RZ_ColourPointPass(&s_adjust, &TaskParams, 5, 6, nullptr, RZ_Task_calcPixelAdjustHSL,
                              RZ_Task_calcPixelAdjustHSLReduced);
}

int RZ_calcPixelBalanceChroma(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_chroma, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // The scratch picture is requested before any state is set; when it cannot be had the driver
    // returns RZ_ERR_NOMEMORY.
    if (RZ_FrameScratch(s_chroma.width, s_chroma.height, 2) == nullptr)
        return RZ_ERR_NOMEMORY;
    s_chroma.sigma = 0.1f * params->p[0][0];
    // 0..1 maps to 1..20 iterations; the 0.1 makes a full slider give 19.1, truncated to 19, plus
    // 1.
    s_chroma.n = (int)(19.0f * params->p[1][0] + 0.1f) + 1;
    // This is the upper branch of RZ_VibranceExponent applied to sigma x 1.5 x n / 20 + 0.5; sigma
    // 0.05 with 10 iterations gives e = 1.625.
    s_chroma.e = 10.0f * ((s_chroma.sigma * 1.5f * (float)s_chroma.n) / 20.0f + 0.5f - 0.375f);
    s_chroma.factor = 1.0f / RZ_pow(RZ_log(2.0f), s_chroma.e);
    s_chroma.lum.Set(params);
    std::memcpy(s_chroma.curve, params->p[2], sizeof(s_chroma.curve));
    // Progress is reported after every batch.
    return RZ_ColourPointPass(&s_chroma, &TaskParams, 3, 4, RZ_TaskPre1_calcPixelBalanceChroma,
                              RZ_Task_calcPixelBalanceChroma, RZ_Task_calcPixelBalanceChromaReduced, nullptr,
                              RZ_FRAME_PROGRESS_EVERY_BATCH);
}
