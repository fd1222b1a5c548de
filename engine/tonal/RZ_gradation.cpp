// Gradation kernels and the dynamic-luminance composites (see RZ_gradation.h).
#include "tonal/RZ_gradation.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_nspline.h"
#include "core/RZ_settings.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Factor from a 16-bit level to the 0..1 scale: i x K is level i as a fraction of the range, which
// the gain tables divide by.
constexpr float K = RZ_FRAME_TOFLOAT;
// A colour map weight (0..32767) as a share of the luminance.
constexpr float Kc = 3.051851e-05f;

// Shared record of the three gain kernels, filled by RunGain before any pass; the tasks only read
// it.
struct GainV : TaskParamsV {
    float* gain = nullptr;             // 65536 gains
    const uint16_t* colmap = nullptr;  // RGB16 channel weights, null: record weights
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // Holds the record's row 0 as six interleaved (x, y) points, squared for the square-root
    // curve.
    float curve[12] = {};              // spline row of the Pre1 pass
};

// Task records of this file; they are static, so only one gradation driver may run at a time.
TaskFuncParams TaskParams;
GainV s_v;

// Luminance of pixel i from the channel values c (0..1 or raw levels).
inline float Luminance(const GainV& v, size_t pixel, float r, float g, float b)
{
    // The colour map holds three 16-bit weights per pixel, so pixel i starts at entry 3 x i.
    if (v.colmap != nullptr) {
        const uint16_t* m = v.colmap + pixel * 3;
        return Kc * m[0] * r + Kc * m[1] * g + Kc * m[2] * b;
    }
    return v.lumr * r + v.lumg * g + v.lumb * b;
}

// Fills entries yfrom..yto-1 of the gain table and turns each curve value into a gain by dividing
// it by the level's fraction. Example: at i = 32768 (about 0.5) a curve value of 0.6 becomes a
// gain of about 1.2. Entry 0 is set to 0 so that black never divides by zero.
void RZ_TaskPre1_calcPixelGradationLagrange(TaskFuncParams tp)
{
    const GainV& v = *static_cast<const GainV*>(tp.pv);
    const float* c = v.curve;
    // The spline takes the six x values first, then the six y values, from the interleaved row.
    RZ_cubicSplineTable(tp.yfrom, tp.yto, v.gain, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        v.gain[i] = i == 0 ? 0.0f : v.gain[i] / ((float)i * K);
}

// Full task of the gain kernels: effect = each channel x gain, capped at 1.
struct GainKernel {
    using V = GainV;
    // Works on channel values 0..1, so the luminance is scaled by 65535 to index the table. Each
    // channel is capped at 1 after the gain.
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const float D = v.gain[RZ_TonalIndex(65535.0f * Luminance(v, px, s.x, s.y, s.z))];
        return RZ_float3{RZ_min(1.0f, s.x * D), RZ_min(1.0f, s.y * D), RZ_min(1.0f, s.z * D)};
    }
    // Raw-level form of the gradation kernels.
    static void ReducedRow(const V& v, int y)
    {
        // The luminance of raw levels is already on the 0..65535 scale, so no factor is applied
        // before the lookup. Results are truncated and capped. Example: a level of 40000 with gain
        // 1.5 gives 60000, and with gain 2 it gives 80000, which becomes 65535.
        const size_t px0 = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + px0 * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px0 * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const float m = v.gain[RZ_TonalIndex(Luminance(v, px0 + x, s[0], s[1], s[2]))];
            for (int c = 0; c < 3; ++c) {
                const float o = (float)s[c] * m;
                d[c] = o > 65535.0f ? 65535 : (uint16_t)(int)o;
            }
        }
    }
};

// Reduced task of AdjustLuminance: the gain on channel values 0..1.
struct AdjustKernel {
    using V = GainV;
    // Reads the pixel as floats, applies the gain and converts back with truncation. Any channel
    // above 1 becomes 65535.
    static void ReducedRow(const V& v, int y)
    {
        const size_t px0 = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + px0 * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px0 * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const RZ_float3 f = RZ_FrameReadPixel(s);
            const float C = v.gain[RZ_TonalIndex(65535.0f * Luminance(v, px0 + x, f.x, f.y, f.z))];
            const float o[3] = {f.x * C, f.y * C, f.z * C};
            for (int c = 0; c < 3; ++c)
                d[c] = o[c] > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * o[c]);
        }
    }
};

// The four task entry points: the full AdjustLuminance task shares GainKernel's Effect, and only
// its reduced task uses AdjustKernel.
void RZ_Task_calcPixelGradationLagrange(TaskFuncParams tp) { RZ_FrameTaskFull<GainKernel>(tp); }
void RZ_Task_calcPixelGradationLagrangeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GainKernel>(tp); }
void RZ_Task_calcPixelAdjustLuminance(TaskFuncParams tp) { RZ_FrameTaskFull<GainKernel>(tp); }
void RZ_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<AdjustKernel>(tp); }

// Spline serves GradationLagrange, SquaredSpline serves LogGradationLagrange and TenPoint serves
// AdjustLuminance.
enum class Curve { Spline, SquaredSpline, TenPoint };

// The three gain kernels: gain table, colour map, geometry, table, main pass.
int RunGain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, Curve curve)
{
    // The first init checks the picture and record; its failure is the -2 result.
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_v.width == 0 || s_v.height == 0)
        return RZ_OK;
    const int adaptive = RZ_UI_GetAdaptiveLumPerPixelMode();
    // The two other curves want the map regardless of the mode, but it is used only when the mode
    // is above 0.
    const bool wantMap = curve != Curve::Spline || adaptive >= 1;
    // The ten-point form has eight slider rows, so its combo and geometry rows follow at 8 and 9.
    const int comboRow = curve == Curve::TenPoint ? 8 : 1;
    const int geometryRow = curve == Curve::TenPoint ? 9 : 2;

    // 65536 entries of 4 bytes: the float gain table.
    float* gain = static_cast<float*>(RZ_FrameScratch(65536, 1, 4));
    if (gain == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* colmap = nullptr;
    if (wantMap) {
        // Three 16-bit weights per pixel. A failure here returns before anything is written.
        colmap = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)s_v.width * (size_t)s_v.height * 6));
        if (colmap == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    // The colour map runs its own passes through the shared task records: before the
    // geometry and this kernel's record.
    const bool useMap = colmap != nullptr && adaptive > 0;
    if (useMap)
        RZ_calcTMcalcColmap(source, colmap, s_v.width, s_v.height, (int)srcPixelBytes, 6, 0.25f);

    // Initialised again because the colour map's passes reuse s_v and TaskParams. Same arguments
    // as the checked first call.
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                       dstPixelBytes, params);
    // Geometry failure: the map is freed and the driver returns -1 with nothing written.
    if (RZ_FramePrepareLayer(&s_v, comboRow, geometryRow) != RZ_OK) {
        RZ_FrameFree(colmap);
        return RZ_ERR_NOMEMORY;
    }
    s_v.gain = gain;
    s_v.colmap = useMap ? colmap : nullptr;
    s_v.lumr = params->lumr;
    s_v.lumg = params->lumg;
    s_v.lumb = params->lumb;

    // A cancel before the table is built skips the main pass; on the spline path this is replaced
    // by the Pre1 pass result.
    bool ready = !RZ_FrameCancelled();
    if (curve == Curve::TenPoint) {
        // Knots at ninths with the ends fixed at 0 and 1; the eight sliders p[0..7][0] give the
        // inner curve values.
        const float xs[10] = {0.0f, 1.0f / 9.0f, 2.0f / 9.0f, 3.0f / 9.0f, 4.0f / 9.0f,
                              5.0f / 9.0f, 6.0f / 9.0f, 7.0f / 9.0f, 8.0f / 9.0f, 1.0f};
        float ys[10];
        ys[0] = 0.0f;
        ys[9] = 1.0f;
        for (int i = 0; i < 8; ++i)
            ys[i + 1] = params->p[i][0];
        if (RZ_CubicNPtSplineTable(65535, gain, 10, xs, ys, 0.0f, 1.0f) != RZ_OK) {
            RZ_FrameFree(colmap);
            return RZ_ERR_NOMEMORY;
        }
        // Same curve-to-gain step as the Pre1 task, done on this thread for the ten-point table.
        gain[0] = 0.0f;
        for (int i = 1; i < 65536; ++i)
            gain[i] = gain[i] / ((float)i * K);
    } else {
        // Squares all twelve entries, x and y alike, into the private copy. Example: a point (0.5,
        // 0.7) becomes (0.25, 0.49).
        for (int i = 0; i < 12; ++i) {
            const float c = params->p[0][i];
            s_v.curve[i] = curve == Curve::SquaredSpline ? c * c : c;
        }
        ready = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGradationLagrange, &TaskParams);
    }
    if (ready) {
        const bool ten = curve == Curve::TenPoint;
        // The pass picks the full or reduced task itself, reports every 8th step, and once begun
        // runs to the end.
        RZ_FrameMainPassAuto(&TaskParams,
                             ten ? RZ_Task_calcPixelAdjustLuminance : RZ_Task_calcPixelGradationLagrange,
                             ten ? RZ_Task_calcPixelAdjustLuminanceReduced
                                 : RZ_Task_calcPixelGradationLagrangeReduced,
                             RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    }
    // The map is freed after the main pass; the result is 0 also after a cancel.
    RZ_FrameFree(colmap);
    return RZ_OK;
}

// The dynamic-luminance composites: `passes` gradation steps with the bent curve, then the
// weighted black and white point at spread 0.
int RunDynamic(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int passes)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    float curve[12];
    // The curve is bent by intensity p[0][0] and compression p[1][0].
    RZ_DynamicLuminanceCurve(params->p[0][0], params->p[1][0], curve);

    RZ_TonalComposite c;
    if (RZ_TonalCompositeBegin(&c, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                               params) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    for (int i = 0; i < passes; ++i) {
        // Each gradation step gets its own record from the composite, and its row 0 receives the
        // bent curve.
        RZ_Params* step = RZ_TonalCompositeStep(&c, 1, 2);
        std::memcpy(step->p[0], curve, sizeof(curve));
        RZ_TonalCompositeRun(&c, "RZ_calcPixelGradationLagrange");
    }
    // With two passes and nothing to blend, the weighted point writes the destination.
    const bool direct = passes == 2 && !RZ_TonalCompositeNeedsBlend(params, 2, 3);
    RZ_Params* step = RZ_TonalCompositeStep(&c, 1, 2);
    // Spread 0 for the weighted black and white point.
    step->p[0][0] = 0.0f;
    RZ_TonalCompositeRun(&c, "RZ_calcPixelWeighedBW", direct);
    // Blends with the caller's combo row 2 and geometry row 3 unless the last step wrote directly;
    // returns the composite's result.
    return RZ_TonalCompositeEnd(&c, 2, 3, direct);
}

}  // namespace

// h is the signed distance of s from 0.5 doubled, and f its magnitude times k. At s = 0.5 both are
// 0 and y = 0.2, 0.4, 0.6, 0.8: the identity. s = 1 with k = 0 brightens (0.36, 0.61, 0.79, 0.94).
// s = 0 with k = 0 darkens (0.05, 0.16, 0.34, 0.61). f lifts the lower points and lowers the upper
// ones.
void RZ_DynamicLuminanceCurve(float s, float k, float row[12])
{
    const float h = 2.0f * (s - 0.5f);
    const float f = 2.0f * std::fabs(s - 0.5f) * k;
    float y[6];
    y[0] = 0.0f;
    y[5] = 1.0f;
    if (h >= 0.0f) {
        y[1] = 0.2f + 0.16f * f + 0.16f * h;
        y[2] = 0.4f + 0.08f * f + 0.21f * h;
        y[3] = 0.6f - 0.08f * f + 0.19f * h;
        y[4] = 0.8f - 0.16f * f + 0.14f * h;
    } else {
        y[1] = 0.2f + 0.16f * f + 0.15f * h;
        y[2] = 0.4f + 0.08f * f + 0.24f * h;
        y[3] = 0.6f - 0.08f * f + 0.26f * h;
        y[4] = 0.8f - 0.16f * f + 0.19f * h;
    }
    // The x values stay fixed at fifths; only y is bent. The output is interleaved as x0, y0, ..,
    // x5, y5.
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

int RZ_calcPixelGradationLagrange(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params)
{
    return RunGain(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, Curve::Spline);
}

int RZ_calcPixelLogGradationLagrange(unsigned width, unsigned height, unsigned short* source,
                                     unsigned short* destination, unsigned srcPixelBytes,
                                     unsigned dstPixelBytes, RZ_Params* params)
{
    return RunGain(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                   Curve::SquaredSpline);
}

int RZ_calcPixelAdjustLuminance(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params)
{
    return RunGain(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, Curve::TenPoint);
}

int RZ_calcPixelDynamicLuminance(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    return RunDynamic(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 1);
}

int RZ_calcPixelDoubleDynamicLuminance(unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* destination, unsigned srcPixelBytes,
                                       unsigned dstPixelBytes, RZ_Params* params)
{
    return RunDynamic(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 2);
}
