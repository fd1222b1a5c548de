// The ten local-mean tone-mapping kernels: per member its table pass, the sums it gathers,
// its rule for the effect colour and its driver (the scheme is in RZ_tmlocalmean.h).
#include <cmath>

#include "RZ_kernels.h"
#include "core/RZ_system.h"
#include "tonemap/RZ_tmlocalmean.h"
#include "tonemap/RZ_tonemap.h"

namespace {

// Turns a table index 0..65535 into 0..1; LumMeanGrad's table pass uses it to build its power
// curve.
constexpr float kInv65535 = RZ_FRAME_TOFLOAT;

// sqrt(r^2 + g^2 + b^2 + 0.001) of a colour.
inline float Norm(RZ_float3 c) { return sqrtf(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f); }

// Defaults of a member policy: plain sums, centre and curve from the luminance picture.
struct PlainMember {
    // RZ_TMEvaluate reads these flags as compile-time constants. A member that hides none of them
    // gathers only the weight, mean and absolute-difference sums, and takes its centre and curve
    // index from the luminance picture.
    static constexpr bool kCentreFromColour = false;
    static constexpr bool kCurveFromLum0 = false;
    static constexpr bool kSigned = false;
    static constexpr bool kDetail = false;
    static constexpr bool kColour = false;
};

// ---- Fattal ---------------------------------------------------------------------------------
// gain = (1 - s) + s x (lumsum / s)^(lumdist - 0.95): the local mean pulled toward s, less so
// in busy windows.
struct Fattal : PlainMember {
    // In the full and reduced tasks, lum0 comes from the source colour weighted by lumkonv or, in
    // adaptive mode, by the colour map; the size-1 task still reads the luminance picture.
    static constexpr bool kCentreFromColour = true;
    static constexpr bool kCurveFromLum0 = true;
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float s = v.strength;
        float q = 0.0f;
        // The product equals (lumsum / s)^(lumdist - 0.95). For a black mean the guard leaves q at
        // 0, so the gain falls to 1 - s. Example: s 0.5, lumsum 0.25 and lumdist 0 give q = 2 x
        // 0.966 = 1.932 and a gain of 1.466.
        if (p.lumsum > 0.0f)
            q = (s / p.lumsum) * powf(p.lumsum * (1.0f / s), p.lumdist + 0.05f);
        return RZ_TMscale(p.color0b, q * s + (1.0f - s));
    }
};

// ---- LumMeanGrad ------------------------------------------------------------------------------
// u = 1 / (lumsum + 0.01) + sign(G) |G|^(1 - s/2) (power from RZ_temp4_table).
struct LumMeanGrad : PlainMember {
    // G is positive when the centre is brighter than its weighted neighbours.
    static constexpr bool kSigned = true;
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float s = v.strength;
        // The 0.01 bounds this term at 100 for a black local mean.
        float u = 1.0f / (p.lumsum + 0.01f);
        // The table holds only magnitudes, (i/65535)^(1 - 0.5 strength), so the sign of G is
        // applied here. With strength 1 and G = -0.25 the term is -(0.25^0.5) = -0.5.
        if (p.G < 0.0f)
            u -= RZ_temp4_table[RZ_TMtableIndex(-p.G)];
        else
            u += RZ_temp4_table[RZ_TMtableIndex(p.G)];
        return RZ_TMscale(p.color0b, (1.0f - s) + s * u);
    }
};

// ---- Sigmoid --------------------------------------------------------------------------------
// The pixel's log-luminance through a logistic curve whose midpoint moves with G.
struct Sigmoid : PlainMember {
    static constexpr bool kSigned = true;
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float s = v.strength;
        // With G at 0, a log2 table value of 0.5 gives L = 1; each 0.0625 added to G multiplies L
        // by e.
        const float L = expf(16.0f * p.G - (8.0f * RZ_log2_table[p.C] - 4.0f));
        const float n = Norm(p.color0b);
        // Norm adds 0.001 under the root, so 1/n stays below about 31.6 even for a black colour.
        return RZ_TMscale(p.color0b, (1.0f - s) + (1.0f / n + 1.0f) * s * 0.5f * ((L + 1.0f) * p.lum0));
    }
};

// ---- ConstGradLum -----------------------------------------------------------------------------
struct ConstGradLum : PlainMember {
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float s = v.strength;
        // Example: lumdist 0.0625 gives q = 0.5, and with lumsum 0.24 the gain is (1 - s) + s x
        // (0.5 + 0.5 x 0.75 / 0.25) = (1 - s) + 2 s.
        const float q = sqrtf(sqrtf(p.lumdist));
        return RZ_TMscale(p.color0b, (1.0f - s) + s * (q + (1.0f - q) * 0.75f / (p.lumsum + 0.01f)));
    }
};

// ---- GradLum --------------------------------------------------------------------------------
struct GradLum : PlainMember {
    static constexpr bool kCurveFromLum0 = true;
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float t = 0.99f * v.strength;
        // q grows with the local mean over the pixel's own luminance and with the window's spread.
        // It shifts the gain from the brightening term toward scaling the colour by 1/Norm.
        const float q = p.lumsum * (1.0f / (p.lum0 + 0.01f)) * p.lumdist;
        const float gain = ((1.0f - t) + 0.75f * t / (p.lum0 + 0.01f)) * (1.0f - q) + q / Norm(p.color0b);
        return RZ_TMscale(p.color0b, gain);
    }
};

// ---- Intense --------------------------------------------------------------------------------
// Each channel (q c)^(1.5 - lum0); black (lum0 0) gives black without dividing by zero.
struct Intense : PlainMember {
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        // Example: strength 1 and lum0 0.5 give q = 0.5 / 0.5 x 1.5 = 1.5 and e = 1, so each
        // channel becomes 1.5 c. The exponent e falls from 1.5 at black to 0.5 at white.
        const float q = p.lum0 > 0.0f ? (0.4f * v.strength + 0.1f) / p.lum0 * 1.5f : 0.0f;
        const float e = 1.5f - p.lum0;
        return RZ_float3{powf(q * p.color0b.x, e), powf(q * p.color0b.y, e), powf(q * p.color0b.z, e)};
    }
};

// ---- MeanExp --------------------------------------------------------------------------------
struct MeanExp : PlainMember {
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float e = 0.999f * v.strength;
        float q = 1.0f;
        // A black local mean leaves the gain at 1. Example: e 0.999, lum0 0.25 and lumsum 0.5 give
        // (1.249 x 0.75 / 0.5)^1.4985, which is about 1.8735^1.5, or 2.56.
        if (p.lumsum > 0.0f)
            q = powf((p.lum0 + e) * 0.75f / p.lumsum, 1.5f * e);
        return RZ_TMscale(p.color0b, q);
    }
};

// ---- MeanLin --------------------------------------------------------------------------------
// The colour normalised, scaled by (lum0 + 1)/(t + 1) with t = lumsum - lumdet in 0..1, and
// mixed with color0b by the strength.
struct MeanLin : PlainMember {
    // The detail sum gives lumdet, the weighted mean of sqrt(|C - V| / 65535) from RZ_temp2_table,
    // signed like C - V.
    static constexpr bool kDetail = true;
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float s = v.strength;
        // Because lumdet is signed, lumsum - lumdet can leave 0..1; clamping keeps t + 1 within
        // 1..2.
        const float t = RZ_clamp(p.lumsum - p.lumdet, 0.0f, 1.0f);
        // Example: s 1, lum0 0.5, a colour of length 1 and t 0.5 give q = 1.5 / 1.5 = 1, leaving
        // the colour unchanged.
        const float q = s * (p.lum0 + 1.0f) / (Norm(p.color0b) * (t + 1.0f)) + (1.0f - s);
        return RZ_TMscale(p.color0b, q);
    }
};

// ---- MeanLog --------------------------------------------------------------------------------
// Gain (log2(1 + a) / log2(1 + mean))^e from RZ_temp4_table at the mean level.
struct MeanLog : PlainMember {
    // Strength is not read here, because MeanLog's table pass already builds it into
    // RZ_temp4_table.
    static RZ_float3 Rule(const RZ_TMV&, const RZ_TMPixel& p)
    {
        // Both indices come from the same weighted mean: the full task converts lumsum with
        // RZ_TMtableIndex, and the other tasks use the integer level from RZ_TonalIndex.
        const int m = p.variant == RZ_TM_FULL ? RZ_TMtableIndex(p.lumsum) : p.meanLevel;
        return RZ_TMscale(p.color0b, RZ_temp4_table[m]);
    }
};

// ---- MeanDiff -------------------------------------------------------------------------------
// The bilateral mean colour brought to a common brightness (fourth root of its channel
// product), scaled by lum0 / lumsum and mixed with color0b by the strength.
struct MeanDiff : PlainMember {
    static constexpr bool kColour = true;
    static RZ_float3 Rule(const RZ_TMV& v, const RZ_TMPixel& p)
    {
        const float s = v.strength;
        const RZ_float3 a = p.colora;
        // The 0.001 keeps h finite for a black mean colour, where h reaches 0.001^-0.25, about
        // 5.6.
        const float h = 1.0f / sqrtf(sqrtf(a.x * a.y * a.z + 0.001f));
        const float f = s * (p.lum0 + 0.001f) / (p.lumsum + 0.001f);
        return RZ_float3{(1.0f - s) * p.color0b.x + f * h * a.x, (1.0f - s) * p.color0b.y + f * h * a.y,
                         (1.0f - s) * p.color0b.z + f * h * a.z};
    }
};

}  // namespace

// ---- table passes ---------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelTMfattal(TaskFuncParams tp) { RZ_TMTablePass(tp); }

// Runs the shared pass, then adds LumMeanGrad's power curve over the same entries.
void RZ_TaskPre1_calcPixelTMlummeangrad(TaskFuncParams tp)
{
    RZ_TMTablePass(tp);
    const float e = 1.0f + (-0.5f * static_cast<const RZ_TMV*>(tp.pv)->strength);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp4_table[i] = powf((float)i * kInv65535, e);
}

// Every band computes the same numerator from the record's strength. Example: e 0.5 and a 32767
// give log2(1.5)^0.5, about 0.765, for a mean of 1 (i 65535), a darkening gain; means below a get
// gains above 1.
void RZ_TaskPre1_calcPixelTMmeanlog(TaskFuncParams tp)
{
    const float e = 0.999f * static_cast<const RZ_TMV*>(tp.pv)->strength;
    const int a = RZ_TMtableIndex(e);
    const float num = powf(RZ_log2_table[a], e);
    RZ_TMTablePass(tp);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp4_table[i] = num / powf(RZ_log2_table[i], e);
}

// MeanDiff splits the shared pass: Pre2 fills only the range weights and Pre1 only the curve, so
// RZ_temp2_table is left unfilled.
void RZ_TaskPre2_calcPixelTMmeandiff(TaskFuncParams tp) { RZ_TMFillRangeWeights(tp.yfrom, tp.yto); }
void RZ_TaskPre1_calcPixelTMmeandiff(TaskFuncParams tp) { RZ_TMFillCurve(tp.yfrom, tp.yto, tp.pv->params); }

// ---- picture tasks and drivers --------------------------------------------------------------

// The three named picture tasks of a member and its driver.
#define RZ_TM_MEMBER(name, M, gaussian, buffers, mul, add, pre2, pre1)                                      \
    void RZ_Task_calcPixelTM##name(TaskFuncParams tp) { RZ_TMTaskFull<M>(tp); }                            \
    void RZ_Task_calcPixelTM##name##_reduced(TaskFuncParams tp) { RZ_TMTaskReduced<M>(tp); }               \
    void RZ_Task_calcPixelTM##name##_reduced_size1(TaskFuncParams tp) { RZ_TMTaskSize1<M>(tp); }           \
    int RZ_calcPixelTM##name(unsigned width, unsigned height, unsigned short* source,                       \
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,  \
                             RZ_Params* params)                                                             \
    {                                                                                                       \
        static const RZ_TMDriverSpec spec = {gaussian,                                                      \
                                             buffers,                                                       \
                                             mul,                                                           \
                                             add,                                                           \
                                             pre2,                                                          \
                                             pre1,                                                          \
                                             RZ_Task_calcPixelTM##name,                                     \
                                             RZ_Task_calcPixelTM##name##_reduced,                           \
                                             RZ_Task_calcPixelTM##name##_reduced_size1};                    \
        return RZ_TMRunDriver(spec, width, height, source, destination, srcPixelBytes, dstPixelBytes,      \
                              params);                                                                      \
    }

// The arguments are the Gaussian kernel factor (true for MeanExp, MeanLin and MeanLog), the buffer
// kind, the strength multiplier and addend, and the two table passes. Only MeanDiff takes strength
// 0.99 p + 0.01, two passes and the result picture in the scratch buffer.
RZ_TM_MEMBER(fattal, Fattal, false, RZ_TM_LUM_ALLOC, 1.0f, 0.001f, nullptr, RZ_TaskPre1_calcPixelTMfattal)
RZ_TM_MEMBER(lummeangrad, LumMeanGrad, false, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr,
             RZ_TaskPre1_calcPixelTMlummeangrad)
RZ_TM_MEMBER(sigmoid, Sigmoid, false, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TMTablePass)
RZ_TM_MEMBER(constgradlum, ConstGradLum, false, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TMTablePass)
RZ_TM_MEMBER(gradlum, GradLum, false, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TMTablePass)
RZ_TM_MEMBER(intense, Intense, false, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TMTablePass)
RZ_TM_MEMBER(meanexp, MeanExp, true, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TMTablePass)
RZ_TM_MEMBER(meanlin, MeanLin, true, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TMTablePass)
RZ_TM_MEMBER(meanlog, MeanLog, true, RZ_TM_LUM_SCRATCH, 1.0f, 0.001f, nullptr, RZ_TaskPre1_calcPixelTMmeanlog)
RZ_TM_MEMBER(meandiff, MeanDiff, false, RZ_TM_RESULT_SCRATCH, 0.99f, 0.01f, RZ_TaskPre2_calcPixelTMmeandiff,
             RZ_TaskPre1_calcPixelTMmeandiff)
