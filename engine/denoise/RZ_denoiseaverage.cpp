// Averaging de-noise drivers (see RZ_denoiseaverage.h).
#include "denoise/RZ_denoiseaverage.h"

#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "denoise/RZ_denoisecommon.h"

namespace {

// a is the share of the neighbourhood mean and b the overall strength, taken from rows 0 and 1.
// panorama changes the shape of the neighbourhood.
struct SubAverageV : TaskParamsV {
    float a = 0.0f, b = 0.0f;
    int panorama = 0;
};

struct AverageV : TaskParamsV {
    float sigma = 0.0f;
    int panorama = 0;
};

// Overwritten by each driver call and read by its tasks, so only one run at a time can use them.
TaskFuncParams TaskParams;
SubAverageV s_sub;
AverageV s_avg;

// ---- RZ_calcPixelDeNoiseAverage ---------------------------------------------------------

// Power table T[i] = (i / 65535)^(sigma + 0.005): the weight of a luminance difference i.
void RZ_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams tp)
{
    // Here yfrom..yto range over table entries 0..65535, not rows. For example, sigma = 1 gives
    // T[i] = (i / 65535)^1.005.
    const AverageV& v = *static_cast<const AverageV*>(tp.pv);
    const float e = v.sigma + 0.005f;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * RZ_FRAME_TOFLOAT, e);
}

void RZ_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams tp)
{
    // The curve of row 1 over the same index range; AveragePixel reads it at the pixel's luminance
    // as the amount a.
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[1]);
}

// Effect pixel of (x, y) in 0..1 from its 0..1 colour I: e x pixel + (1 - e) x the mean of
// the nine positions, to the amount of the curve at the pixel's luminance.
inline RZ_float3 AveragePixel(const AverageV& v, RZ_float3 I, int x, int y)
{
    const RZ_Params* p = v.params;
    const int w = v.width, h = v.height;
    // Rows are clamped at the top and bottom. Columns wrap in panorama mode and are clamped
    // otherwise.
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
    const int cols[3] = {x > 0 ? x - 1 : (v.panorama ? w - 1 : 0), x,
                         x + 1 < w ? x + 1 : (v.panorama ? 0 : w - 1)};
    // The 14-bit fixed-point weights put the neighbour luminances Ln on the same 0..65535 scale as
    // the centre's L.
    const int kr = (int)(p->lumr * 16383.0f), kg = (int)(p->lumg * 16383.0f), kb = (int)(p->lumb * 16383.0f);
    int L = (int)(65535.0f * (p->lumr * I.x + p->lumg * I.y + p->lumb * I.z));
    L = L < 0 ? 0 : (L > 65535 ? 65535 : L);
    float t = 0.0f;
    int S[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r) {
        const uint16_t* row = v.source + (size_t)rows[r] * (size_t)w * 3;
        for (int c = 0; c < 3; ++c) {
            const uint16_t* n = row + (size_t)cols[c] * 3;
            S[0] += n[0];
            S[1] += n[1];
            S[2] += n[2];
            // All nine positions add to S, but only the eight neighbours add to t.
            if (r == 1 && c == 1)
                continue;
            const int Ln = (kr * n[0] + kg * n[1] + kb * n[2]) >> 14;
            const int d = L - Ln;
            t += RZ_temp_table[d < 0 ? -d : (d > 65535 ? 65535 : d)];
        }
    }
    const float e = t * 0.11111111f;
    const float a = RZ_temp2_table[L];
    const float m = (1.0f - e) * 1.6954469e-06f;
    return RZ_float3{I.x * (1.0f - a) + (I.x * e + (float)S[0] * m) * a,
                     I.y * (1.0f - a) + (I.y * e + (float)S[1] * m) * a,
                     I.z * (1.0f - a) + (I.z * e + (float)S[2] * m) * a};
}

// Adapter for the frame templates: Effect yields one pixel's result, and ReducedRow sends a row
// through RZ_SharpenEffectRow.
struct AverageKernel {
    using V = AverageV;
    static RZ_float3 Effect(RZ_float3 base, int x, int y, const V& v) { return AveragePixel(v, base, x, y); }
    static void ReducedRow(const V& v, int y) { RZ_SharpenEffectRow<AverageKernel>(v, y); }
};

// RZ_FrameMainPassAuto chooses between the full and the reduced task.
void RZ_Task_calcPixelDeNoiseAverage(TaskFuncParams tp) { RZ_FrameTaskFull<AverageKernel>(tp); }
void RZ_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<AverageKernel>(tp); }

// ---- RZ_calcPixelSubDeNoiseAverage ------------------------------------------------------

// Channel sums of the neighbourhood of (x, y) and its size n: without panorama the column
// x at the three clamped rows, and the columns beside it that lie inside the picture; in
// panorama mode the row y at the three wrapped columns, and the rows beside it inside.
inline int SubNeighbourhood(const SubAverageV& v, int x, int y, int64_t sum[3])
{
    const int w = v.width, h = v.height;
    int cols[3], rows[3], nc = 0, nr = 0;
    // n depends on position. An interior pixel has 9. Without panorama, x = 0 has 3 rows x 2
    // columns = 6, and at y = 0 the clamped rows 0, 0, 1 count row 0 twice. In panorama, y = 0
    // gives 2 rows x 3 columns.
    if (!v.panorama) {
        rows[nr++] = y > 0 ? y - 1 : 0;
        rows[nr++] = y;
        rows[nr++] = y + 1 < h ? y + 1 : h - 1;
        cols[nc++] = x;
        if (x > 0)
            cols[nc++] = x - 1;
        if (x + 1 < w)
            cols[nc++] = x + 1;
    } else {
        cols[nc++] = x > 0 ? x - 1 : w - 1;
        cols[nc++] = x;
        cols[nc++] = x + 1 < w ? x + 1 : 0;
        rows[nr++] = y;
        if (y > 0)
            rows[nr++] = y - 1;
        if (y + 1 < h)
            rows[nr++] = y + 1;
    }
    sum[0] = sum[1] = sum[2] = 0;
    for (int r = 0; r < nr; ++r) {
        const uint16_t* row = v.source + (size_t)rows[r] * (size_t)w * 3;
        for (int c = 0; c < nc; ++c) {
            const uint16_t* px = row + (size_t)cols[c] * 3;
            sum[0] += px[0];
            sum[1] += px[1];
            sum[2] += px[2];
        }
    }
    return nr * nc;
}

// The three unrounded results of pixel (x, y) with channels c.
inline void SubAveragePixel(const SubAverageV& v, const uint16_t* c, int x, int y, float out[3])
{
    const RZ_Params* p = v.params;
    const int64_t kr = (int)(p->lumr * 16383.0f), kg = (int)(p->lumg * 16383.0f), kb = (int)(p->lumb * 16383.0f);
    // a becomes A = a x 16384, so Lb blends the mean luminance Lm with the centre's Lc in
    // integers.
    const int64_t A = (int)(v.a * 16384.0f);
    int64_t S[3];
    const int n = SubNeighbourhood(v, x, y, S);
    const int64_t Lc = (kr * c[0] + kg * c[1] + kb * c[2]) >> 14;
    // The sum is divided by n before the shift, which gives the mean luminance.
    const int64_t Lm = ((kr * S[0] + kg * S[1] + kb * S[2]) / n) >> 14;
    const int64_t Lb = (Lm * A + Lc * (16384 - A)) >> 14;
    const int64_t d = Lc - Lb / n;
    const float q = 1.0f / (float)n;
    const float L = (float)(d < 0 ? -d : d) * q * RZ_FRAME_TOFLOAT;
    // M and K give b x (a (1 - L) x mean + ((1 - a)(1 - L) + L) x pixel) + (1 - b) x pixel. The
    // inner weights add to 1, so a larger L keeps more of the pixel. For example, a = 0.5, b = 1
    // and L = 0 give half mean and half pixel.
    const float M = q * v.a * (1.0f - L) * v.b;
    const float K = ((1.0f - v.a) * (1.0f - L) + L) * v.b + (1.0f - v.b);
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = (float)S[ch] * M + (float)c[ch] * K;
}

// A result on the 0..65535 scale, clamped (b above 1 overshoots the mean) and truncated.
inline uint16_t Store(float r)
{
    // A NaN fails r > 0 and stores 0.
    return !(r > 0.0f) ? 0 : r > 65535.0f ? 65535 : (uint16_t)(int)r;
}

template <bool Geometry>
void SubAverageRows(TaskFuncParams tp)
{
    const SubAverageV& v = *static_cast<const SubAverageV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            // Without Geometry, g is always 1, so pixels are neither copied nor blended. A g of 0
            // or NaN copies the source pixel, and a g between 0 and 1 blends on the 0..65535 scale
            // before Store.
            const float g = Geometry ? RZ_FrameGeometryOpacity(v, x, y) : 1.0f;
            if (!(g > 0.0f)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                continue;
            }
            float r[3];
            SubAveragePixel(v, s, x, y, r);
            if (g < 1.0f) {
                const RZ_float3 m = RZ_calcGeometryMethodBlend(RZ_float3{(float)s[0], (float)s[1], (float)s[2]},
                                                               RZ_float3{r[0], r[1], r[2]}, g);
                r[0] = m.x;
                r[1] = m.y;
                r[2] = m.z;
            }
            d[0] = Store(r[0]);
            d[1] = Store(r[1]);
            d[2] = Store(r[2]);
        }
    }
}

void RZ_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams tp) { SubAverageRows<false>(tp); }
void RZ_Task_calcPixelSubDeNoiseAverage(TaskFuncParams tp) { SubAverageRows<true>(tp); }

}  // namespace

int RZ_calcPixelDeNoiseAverage(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_avg, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    // Results go to a 6-byte-per-pixel scratch picture, so the neighbour reads from the source
    // never see written results, even when the destination is the source's buffer. On failure the
    // destination has not been written.
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_avg.width, s_avg.height, 6));
    if (scratch == nullptr || RZ_FramePrepareLayer(&s_avg, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_avg.sigma = params->p[0][0];
    s_avg.panorama = RZ_UI_GetPanoramaMode() != 0;
    s_avg.destination = scratch;
    s_avg.destinationchannels = 3;
    // The && means the curve pass runs only when the table pass completed, and the main pass runs
    // only when both did.
    bool complete = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDeNoiseAverage, &TaskParams) &&
                    RZ_FramePre1Pass(RZ_TaskPre2_calcPixelDeNoiseAverage, &TaskParams);
    if (complete)
        complete = RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseAverage,
                                        RZ_Task_calcPixelDeNoiseAverageReduced, RZ_FRAME_PROGRESS_EVERY_4TH);
    // The completion flag, the scratch and its byte count go to RZ_FrameFinish. RZ_OK is returned
    // after a cancel too.
    RZ_FrameFinish(complete, destination, scratch, (size_t)s_avg.width * (size_t)s_avg.height * 6);
    return RZ_OK;
}

int RZ_calcPixelSubDeNoiseAverage(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_sub, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    s_sub.a = params->p[0][0];
    s_sub.b = params->p[1][0];
    s_sub.panorama = RZ_UI_GetPanoramaMode() != 0;
    if (RZ_FramePrepareLayer(&s_sub, -1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_sub.width, s_sub.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    s_sub.destination = scratch;
    s_sub.destinationchannels = 3;
    // The full task applies geometry per pixel; the reduced one skips it. There is no pre pass,
    // because no table is needed.
    const bool complete = RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelSubDeNoiseAverage,
                                               RZ_Task_calcPixelSubDeNoiseAverageReduced,
                                               RZ_FRAME_PROGRESS_EVERY_8TH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)s_sub.width * (size_t)s_sub.height * 6);
    return RZ_OK;
}
