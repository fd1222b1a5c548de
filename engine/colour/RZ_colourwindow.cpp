// Windowed colour corrections (see RZ_colourwindow.h).
#include "colour/RZ_colourwindow.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "colour/RZ_colourpass.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Scale from a 16-bit level to the float range of the tables; (float)k * K is the x of table entry
// k.
constexpr float K = RZ_FRAME_TOFLOAT;

// Task record shared by all three drivers. It points at the running driver's record, so only one
// driver may run at a time.
TaskFuncParams TaskParams;

// Record of the two range-weighted kernels.
struct RangeV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;  // 16-bit luminance picture
    float s = 0.0f;                 // ColorContrast: strength (-2..6); LocalWhitebalance: u (0..0.45)
    float t = 0.0f;                 // ColorContrast: s / 7
    // Twelve values copied from parameter row 2. The pre1 pass hands the even entries to
    // RZ_cubicSplineTable as one set and the odd entries as the other.
    float curve[12] = {};
};
// One record serves both ColorContrast and LocalWhitebalance; each driver fills it anew before its
// run.
RangeV s_range;

// Common run of the two range-weighted kernels: the luminance picture, the result in the
// scratch buffer, the Gaussian spatial weights, the tables of pre1, the main pass, the
// copy into the destination. allocScratchFirst orders the two requests as each kernel does.
int RunRangeKernel(unsigned short* source, unsigned short* destination, RZ_Params* params, int comboRow,
                   int geometryRow, bool allocScratchFirst, RZ_TaskFunc pre1, RZ_TaskFunc full,
                   RZ_TaskFunc reduced)
{
    // The window size comes from the record, which RZ_ColourInit and the calling driver have
    // already filled.
    RangeV& v = s_range;
    const int w = v.width, h = v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    uint16_t* lum = nullptr;
    uint16_t* scratch = nullptr;
    // Only one of the two allocations is requested first. If it fails, the other is never
    // requested and both pointers stay null.
    if (allocScratchFirst) {
        scratch = static_cast<uint16_t*>(RZ_FrameScratch(w, h, v.destinationchannels * 2));
        lum = scratch ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    } else {
        lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
        scratch = lum ? static_cast<uint16_t*>(RZ_FrameScratch(w, h, v.destinationchannels * 2)) : nullptr;
    }
    // Every exit goes through here, so the window is released and the luminance picture freed on
    // each path. The scratch buffer is not freed here.
    auto release = [&](int rc) {
        RZ_FrameReleaseWindow(&v);
        RZ_FrameFree(lum);
        return rc;
    };
    v.wrap = nullptr;
    if (lum == nullptr || scratch == nullptr)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FramePrepareWindow(&v) != RZ_OK || RZ_FramePrepareLayer(&v, comboRow, geometryRow) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    // The luminance picture is built from the source before any pass writes. The passes write only
    // into scratch, which is why source and destination may be the same picture.
    RZ_calcMaskLumPic(source, lum, nullptr, w, h, params);
    v.lum = lum;
    v.destination = scratch;
    TaskParams.pv = &v;
    TaskParams.params = params;
    // The passes are chained with &&, so a cancel request or any failing pass skips the remaining
    // passes and leaves ran false.
    const bool ran = !RZ_FrameCancelled() &&
                     RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, v.radius) &&
                     RZ_FramePre1Pass(pre1, &TaskParams) &&
                     RZ_FrameMainPassAuto(&TaskParams, full, reduced, RZ_FRAME_PROGRESS_EVERY_BATCH);
    // ran tells RZ_FrameFinish whether scratch holds a finished result to copy into the
    // destination. A cancelled run leaves the destination as it was.
    RZ_FrameFinish(ran, destination, scratch, pixels * (size_t)v.destinationchannels * 2);
    // A cancelled run also reports RZ_OK; only allocation or preparation failures return an error.
    return release(RZ_OK);
}

// ---- ColorContrast -----------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelColorContrast(TaskFuncParams tp)
{
    // Each task fills entries yfrom..yto-1 of the three tables. The bands together cover every
    // 16-bit level.
    const RangeV& v = *static_cast<const RangeV*>(tp.pv);
    const float* c = v.curve;
    // RZ_temp2_table holds the mask strength per luminance level and blends the effect in.
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
    // The range weight falls with the level difference x: a difference of 0 weighs 100 and a
    // difference of 1 weighs about 0.99.
    RZ_FrameFillSignedTable(RZ_temp_table, tp.yfrom, tp.yto, [](int, float x) { return 1.0f / (x + 0.0100000007f); });
    // Boost of a channel's distance from the mean. Example: x = 0.5 gives 0.5^3 = 0.125 times s,
    // which is 0.25 at s = 2 (slider 0.5).
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        const float x = (float)k * K;
        RZ_temp4_table[k] = v.s * RZ_pow(x, 1.0f + 4.0f * x);
    }
}

// Contrast colour of one channel x (0..1) with window mean m and luminance l0.
inline float ContrastChannel(const RangeV& v, float x, float m, float l0)
{
    // The base value mixes the window mean and the pixel luminance by t, then adds or subtracts
    // the boost of |d|. The final ratio x / l0 restores the channel's share of the luminance.
    // Example: with x = 0.6, m = 0.4, l0 = 0.5 and s = 2, the base is 0.471 and the boost of d =
    // 0.2 is 0.110. The result is 0.582 x 0.6 / 0.501, which gives about 0.697.
    const float d = x - m;
    float e = m * v.t + (1.0f - v.t) * l0;
    // |d| is at most 1, so the index stays within 0..65535. The mask only guards the edge.
    if (d >= 0.0f)
        e += RZ_temp4_table[(int)(65535.0f * d) & 0xFFFF];
    else
        e -= RZ_temp4_table[(int)(-65535.0f * d) & 0xFFFF];
    // The 0.001 keeps black pixels from dividing by zero.
    return RZ_clamp(e * x / (l0 + 0.001f), 0.0f, 1.0f);
}

// Reduced-path kernel on 16-bit pixels; Inner is passed straight through to RZ_TonalRangeSums.
struct ContrastKernel {
    using V = RangeV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px * (size_t)v.destinationchannels;
        // The range weights are chosen by this pixel's own luminance level lc.
        const int lc = v.lum[px];
        float sum[3], sw;
        RZ_TonalRangeSums<Inner>(v, v.lum, RZ_temp_table, x, y, dyFirst, dyLast, lc, sum, &sw);
        const float l0 = (float)lc * K;
        // The mask strength is scaled to 0..65535, so the blend on the next lines already yields a
        // 16-bit level.
        const float a = 65535.0f * RZ_temp2_table[lc];
        for (int k = 0; k < 3; ++k) {
            const float X = (float)s[k] * K;
            const float e = ContrastChannel(v, X, sum[k] * (1.0f / sw) * K, l0);
            // With the mask at 0 the pixel keeps X; with the mask at 1 it takes the contrast value
            // e.
            d[k] = (uint16_t)RZ_TonalIndex(X * (65535.0f - a) + e * a);
        }
    }
};

void RZ_Task_calcPixelColorContrastReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<ContrastKernel>(tp); }

// The full path works on float colours. It computes the luminance from the colour it receives
// using the parameter weights, rather than reading v.lum.
void RZ_Task_calcPixelColorContrast(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<RangeV>(tp, [](const RangeV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        const RZ_Params& p = *v.params;
        const float l0 = p.lumr * s.x + p.lumg * s.y + p.lumb * s.z;
        const int lc = RZ_TonalIndex(65535.0f * l0);
        float sum[3], sw;
        RZ_TonalRangeSums<false>(v, v.lum, RZ_temp_table, x, y, dyFirst, dyLast, lc, sum, &sw);
        // Mask strength at this luminance; it blends the unchanged channel with the contrast
        // result.
        const float k = RZ_temp2_table[lc];
        const float c[3] = {s.x, s.y, s.z};
        float e[3];
        for (int ch = 0; ch < 3; ++ch)
            e[ch] = c[ch] * (1.0f - k) + ContrastChannel(v, c[ch], sum[ch] * (1.0f / sw) * K, l0) * k;
        return RZ_float3{e[0], e[1], e[2]};
    });
}

// ---- LocalWhitebalance -------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams tp)
{
    // Squared mean levels; BalanceFactors reads them as the strength of each channel's cast.
    for (int j = tp.yfrom; j < tp.yto; ++j) {
        const float x = (float)j * K;
        RZ_temp_table[j] = x * x;
    }
    // Range weights of this kernel: a difference of 0 weighs 1000.
    RZ_FrameFillSignedTable(RZ_temp4_table, tp.yfrom, tp.yto, [](int, float x) { return 1.0f / (x + 0.001f); });
}

// Factors of the three channels from the mean levels of the window: the squared means
// normalised to a largest of 1 form the cast a; factor (v - a)^2 u + 1 - u with
// v = mean(a) + 1.
inline void BalanceFactors(const RangeV& v, const int level[3], float f[3])
{
    // Example: means of 0.9, 0.8 and 0.7 give q = 0.81, 0.64 and 0.49, so a = 1, 0.79 and 0.60,
    // and v = 1.80. At u = 0.45 the factors come to 0.84, 1.01 and 1.19, so the strongest channel
    // is lowered and the weakest raised.
    const float q[3] = {RZ_temp_table[level[0]], RZ_temp_table[level[1]], RZ_temp_table[level[2]]};
    const float M = RZ_max(q[0], RZ_max(q[1], q[2]));
    // A black window (M = 0) makes every a zero and v = 1, which gives factors of exactly 1.
    const float n = M > 0.0f ? 1.0f / M : 0.0f;
    const float a[3] = {q[0] * n, q[1] * n, q[2] * n};
    const float mean = (a[0] + a[1] + a[2]) * 0.33333f + 1.0f;
    for (int k = 0; k < 3; ++k)
        f[k] = (mean - a[k]) * (mean - a[k]) * v.s + (1.0f - v.s);
}

// Reduced-path kernel; the mean level of each channel comes straight from the weighted 16-bit
// sums.
struct BalanceKernel {
    using V = RangeV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px * (size_t)v.destinationchannels;
        float sum[3], sw;
        RZ_TonalRangeSums<Inner>(v, v.lum, RZ_temp4_table, x, y, dyFirst, dyLast, v.lum[px], sum, &sw);
        // The window means are rounded to table indices so that BalanceFactors can look up their
        // squares.
        const int level[3] = {RZ_TonalIndex(sum[0] * (1.0f / sw)), RZ_TonalIndex(sum[1] * (1.0f / sw)),
                              RZ_TonalIndex(sum[2] * (1.0f / sw))};
        float f[3];
        BalanceFactors(v, level, f);
        for (int k = 0; k < 3; ++k)
            d[k] = RZ_ColourLevelOf((float)s[k] * K * f[k]);
    }
};

void RZ_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams tp)
{
    RZ_FrameTaskReducedSplit<BalanceKernel>(tp);
}

void RZ_Task_calcPixelLocalWhitebalance(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<RangeV>(tp, [](const RangeV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        float sum[3], sw;
        const int lc = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
        RZ_TonalRangeSums<false>(v, v.lum, RZ_temp4_table, x, y, dyFirst, dyLast, lc, sum, &sw);
        // K / sw turns the weighted sums into a 0..1 mean; times 65535 it is a table index again.
        const float k = K / sw;
        const int level[3] = {RZ_TonalIndex(sum[0] * k * 65535.0f), RZ_TonalIndex(sum[1] * k * 65535.0f),
                              RZ_TonalIndex(sum[2] * k * 65535.0f)};
        float f[3];
        BalanceFactors(v, level, f);
        return RZ_float3{s.x * f[0], s.y * f[1], s.z * f[2]};
    });
}

// ---- AddReflector ------------------------------------------------------------------------------------

struct ReflectorV : TaskParamsV {
    // Float luminance rows, filled by the pre2 pass and read by the relief slope.
    float* lum = nullptr;  // float luminance picture
    const int16_t* lx = nullptr;
    // Relief radius, 1..RZ_TONAL_RELIEF_MAXRADIUS. Only entries |j| <= r of k are filled.
    int r = 1;
    int panorama = 0;
    float k[2 * RZ_TONAL_RELIEF_MAXRADIUS + 1] = {};
    // Light direction built from the position row. Its z of 0.15 keeps lightlen at 0.15 or more.
    float light[3] = {};
    float lightlen = 1.0f;
    float refl[3] = {};  // colour times its scale A
    // Luminance weights in fixed point, scaled by 16384.
    int wr = 0, wg = 0, wb = 0;
};
// Record of AddReflector; it is separate from s_range.
ReflectorV s_refl;

constexpr float kLightExponent = 4.001f;

// Builds the whole float luminance picture before the main pass, because the slope at a pixel
// reads its neighbours' rows.
void RZ_TaskPre2_calcPixelAddReflector(TaskFuncParams tp)
{
    const ReflectorV& v = *static_cast<const ReflectorV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_TonalFloatLumRow(v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels, v.sourcechannels,
                            v.width, v.wr, v.wg, v.wb, v.lum + (size_t)y * (size_t)v.width);
}

// Light amount M of pixel (x, y): the cosine between the relief direction (gx, gy, 0.125)
// and the light, to the power 4.001, times 1 + 4.001 / 2, the pixel's luminance and 0.95 |L|.
inline float ReflectorLight(const ReflectorV& v, int x, int y)
{
    float gx, gy;
    RZ_TonalReliefSlope(v.lum, v.width, v.height, v.lx, v.r, v.panorama, v.k, x, y, &gx, &gy);
    const float a = std::fabs((gx * v.light[0] + gy * v.light[1] + 0.125f * v.light[2]) /
                              (std::sqrt(gx * gx + gy * gy + 0.015625f) * v.lightlen));
    // The factor 1 + 0.5 x 4.001 is 3.0005. A relief facing the light straight on (a = 1)
    // therefore gets about three times the luminance-scaled light.
    const float q = RZ_pow(a, kLightExponent) * (1.0f + 0.5f * kLightExponent);
    return 0.95f * v.lum[(size_t)y * (size_t)v.width + (size_t)x] * q * v.lightlen;
}

struct ReflectorKernel {
    using V = ReflectorV;
    // The full path adds the tinted light to the float colour.
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const float M = ReflectorLight(v, x, y);
        return RZ_float3{c.x + v.refl[0] * M, c.y + v.refl[1] * M, c.z + v.refl[2] * M};
    }
    // The reduced path does the same on a 16-bit row and converts each sum back to a level.
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const float M = ReflectorLight(v, x, y);
            for (int c = 0; c < 3; ++c)
                d[c] = RZ_ColourLevelOf((float)s[c] * K + v.refl[c] * M);
        }
    }
};

void RZ_Task_calcPixelAddReflector(TaskFuncParams tp) { RZ_FrameTaskFull<ReflectorKernel>(tp); }
void RZ_Task_calcPixelAddReflectorReduced_split(TaskFuncParams tp) { RZ_FrameTaskReduced<ReflectorKernel>(tp); }

}  // namespace

int RZ_calcPixelColorContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // Anything other than RZ_COLOUR_RUN (empty picture, missing picture or record) is returned
    // unchanged, before any allocation.
    const int go = RZ_ColourInit(&s_range, &TaskParams, width, height, source, destination, srcPixelBytes,
                                 dstPixelBytes, params);
    if (go != RZ_COLOUR_RUN)
        return go;
    // Row 0 yields the window radius; the step and the exponent of the spatial weights come back
    // in the record.
    s_range.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_range.step,
                                          &s_range.localexpk);
    // Slider 0.25 gives 0, 0 gives -2 and 1 gives 6. t is s / 7, as the record comment says.
    s_range.s = (params->p[1][0] - 0.25f) * 8.0f;
    s_range.t = s_range.s / 7.0f;
    std::memcpy(s_range.curve, params->p[2], sizeof(s_range.curve));
    // Combo row 3 and geometry row 4. The luminance picture is allocated before the scratch
    // buffer.
    return RunRangeKernel(source, destination, params, 3, 4, false, RZ_TaskPre1_calcPixelColorContrast,
                          RZ_Task_calcPixelColorContrast, RZ_Task_calcPixelColorContrastReduced_split);
}

int RZ_calcPixelLocalWhitebalance(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                  RZ_Params* params)
{
    const int go = RZ_ColourInit(&s_range, &TaskParams, width, height, source, destination, srcPixelBytes,
                                 dstPixelBytes, params);
    if (go != RZ_COLOUR_RUN)
        return go;
    s_range.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_range.step,
                                          &s_range.localexpk);
    // Slider 0..1 maps to u = 0..0.45, the share of the factor that departs from 1.
    s_range.s = 0.45f * params->p[1][0];
    // Combo row 2 and geometry row 3. Here the scratch buffer is requested before the luminance
    // picture.
    return RunRangeKernel(source, destination, params, 2, 3, true, RZ_TaskPre1_calcPixelLocalWhitebalance,
                          RZ_Task_calcPixelLocalWhitebalance, RZ_Task_calcPixelLocalWhitebalanceReduced_split);
}

int RZ_calcPixelAddReflector(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_ColourInit(&s_refl, &TaskParams, width, height, source, destination, srcPixelBytes,
                                 dstPixelBytes, params);
    if (go != RZ_COLOUR_RUN)
        return go;
    // Four bytes per pixel, one float of luminance each. The main pass writes the destination
    // directly.
    float* lum = static_cast<float*>(RZ_FrameScratch(s_refl.width, s_refl.height, 4));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_refl, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The kernels are filled for |j| <= r only, so the radius stays within their reach.
    const int r0 = (int)(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // Example: a product of 0.5 gives r0 = 12. The clamp keeps r between 1 and
    // RZ_TONAL_RELIEF_MAXRADIUS even for a zero or huge scale.
    const int r = RZ_imin(RZ_TONAL_RELIEF_MAXRADIUS, RZ_imax(1, r0));
    s_refl.r = r;
    s_refl.lum = lum;
    s_refl.lx = params->lx;
    // Passed to the relief slope, which receives it as 0 or 1.
    s_refl.panorama = RZ_UI_GetPanoramaMode() != 0 ? 1 : 0;
    RZ_TonalReliefKernel(r, s_refl.k);
    // A position of 0.5, 0.5 gives a light straight down z. The x and y components range over
    // -0.25..0.25.
    s_refl.light[0] = (params->p[0][0] - 0.5f) * 0.5f;
    s_refl.light[1] = (params->p[0][1] - 0.5f) * 0.5f;
    s_refl.light[2] = 0.15f;
    s_refl.lightlen = std::sqrt(s_refl.light[0] * s_refl.light[0] + s_refl.light[1] * s_refl.light[1] +
                                s_refl.light[2] * s_refl.light[2]);
    const float* C = params->p[1] + 2;
    // A scales the largest component to about 1; the 0.001 keeps a black colour from dividing by
    // zero. Example: C = 0.5, 0.25, 0 gives A of about 1.996 and refl of about 0.998, 0.499, 0.
    const float A = 1.0f / (RZ_max(C[0], RZ_max(C[1], C[2])) + 0.001f);
    for (int c = 0; c < 3; ++c)
        s_refl.refl[c] = C[c] * A;
    // The fixed-point weights sum to about 16384 when the float weights sum to 1.
    s_refl.wr = (int)(16384.0f * params->lumr);
    s_refl.wg = (int)(16384.0f * params->lumg);
    s_refl.wb = (int)(16384.0f * params->lumb);
    TaskParams.pv = &s_refl;
    TaskParams.params = params;
    // The main pass runs only if the luminance pass completed. RZ_FRAME_FINISH_BEGUN is handed to
    // the main pass as a flag.
    if (RZ_FramePre2Pass(RZ_TaskPre2_calcPixelAddReflector, &TaskParams, s_refl.height))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelAddReflector, RZ_Task_calcPixelAddReflectorReduced_split,
                             RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    // A cancelled or skipped main pass also returns RZ_OK.
    return RZ_OK;
}
