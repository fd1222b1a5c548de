// Min-max de-noise (see RZ_denoiseminmax.h).
#include "denoise/RZ_denoiseminmax.h"

#include "RZ_kernels.h"
#include "denoise/RZ_denoisecommon.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

struct MinMaxV : TaskParamsV {
    const uint16_t* lum = nullptr;  // 16-bit luminance map
    float s = 0.0f;                 // strength value powf(p, 0.25) x 0.99
    int panorama = 0;
    float curve[12] = {};
};

TaskFuncParams TaskParams;
MinMaxV s_v;

void RZ_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams tp)
{
    const MinMaxV& v = *static_cast<const MinMaxV*>(tp.pv);
    const float* c = v.curve;
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = 0.111111f / ((float)i + 0.001f);
}

// Factor of pixel (x, y); `computed` says whether the neighbourhood gave one (else 1).
inline float Factor(const MinMaxV& v, int x, int y, float k, float b, bool* computed)
{
    *computed = false;
    const uint16_t* lum = v.lum;
    const int w = v.width;
    // c is the centre luminance. A black centre gets factor 1 and leaves computed false, so
    // RZ_temp_table[0] is never read here.
    const int c = lum[(size_t)y * (size_t)w + (size_t)x];
    if (c == 0)
        return 1.0f;
    // Row neighbours clamp at the top and bottom edges. On row 0 the centre row is read twice (as
    // row -1 and row 0), so it counts twice in sum, and the same holds for the last row.
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < v.height ? y + 1 : v.height - 1};
    // In panorama mode x = 0 takes its left neighbour from column w - 1, and x = w - 1 takes its
    // right one from column 0. Otherwise the edge column repeats. For w = 1 both cases give column
    // 0.
    int cols[3] = {x - 1, x, x + 1};
    if (cols[0] < 0)
        cols[0] = v.panorama ? w - 1 : 0;
    if (cols[2] > w - 1)
        cols[2] = v.panorama ? 0 : w - 1;
    // mn starts at 65535 and mx at 0, so any 16-bit neighbour replaces them. The sum of nine
    // values is at most 9 x 65535, which fits an int.
    int mx = 0, mn = 65535, sum = 0;
    for (int r : rows) {
        const uint16_t* row = lum + (size_t)r * (size_t)w;
        for (int col : cols) {
            const int n = row[col];
            mx = n > mx ? n : mx;
            mn = n < mn ? n : mn;
            sum += n;
        }
    }
    // A flat neighbourhood, with all nine values equal, has nothing to pull toward: the factor is
    // 1 and computed stays false.
    if (mx == mn)
        return 1.0f;
    // H grows with the neighbourhood's range, scaled by k. k is 11 at strength 0 and falls to
    // about 1.39 at strength 1, so a weaker setting saturates H at a smaller range.
    float H = (float)(mx - mn) * RZ_FRAME_TOFLOAT * k;
    float I;
    if (H > 1.0f) {
        H = 1.0f;
        I = 0.0f;
    } else {
        I = 1.0f - H;
    }
    *computed = true;
    return (1.0f - b) + b * ((float)sum * RZ_temp_table[c] * I + H);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Defined only for x86-64 with a GCC-compatible compiler; Row tests it to compile in the
// eight-pixel path.
#define RZ_MINMAX_WIDE 1

// The reduced task's blend factors (1 - wm) + wm x Factor of the eight interior pixels
// x .. x + 7 (columns 1 .. width - 2) of row y at once, one pixel a vector lane (AVX2):
// each lane takes the same branch results and does the same single-precision steps in the
// same order as Factor and the reduced row, so the factors are the same bit for bit.
__attribute__((target("avx2"))) void ReducedFactors8(const MinMaxV& v, int x, int y, float k, float b,
                                                     float* factor)
{
    const int w = v.width;
    const uint16_t* row = v.lum + (size_t)y * (size_t)w;
    const uint16_t* rows[3] = {y > 0 ? row - w : row, row, y + 1 < v.height ? row + w : row};
    __m256i mx = _mm256_setzero_si256(), mn = _mm256_set1_epi32(65535), sum = _mm256_setzero_si256();
    for (const uint16_t* r : rows)
        for (int c = -1; c <= 1; ++c) {
            // For each row and column offset -1 .. 1, eight consecutive 16-bit values are widened
            // to 32-bit lanes. Lane j sees column x + j + c, so the loads span x - 1 .. x + 8, and
            // Row keeps that span inside the row, so no clamp or wrap is needed.
            const __m256i n = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + x + c)));
            mx = _mm256_max_epi32(mx, n);
            mn = _mm256_min_epi32(mn, n);
            sum = _mm256_add_epi32(sum, n);
        }
    // The centre values, which also serve as the gather indices into both tables.
    const __m256i c = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
    const __m256 one = _mm256_set1_ps(1.0f);
    __m256 H = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(mx, mn)),
                                           _mm256_set1_ps(RZ_FRAME_TOFLOAT)),
                             _mm256_set1_ps(k));
    // Lanes where H > 1 get H = 1 and I = 0, the vector form of Factor's cap.
    const __m256 capped = _mm256_cmp_ps(H, one, _CMP_GT_OQ);
    const __m256 I = _mm256_blendv_ps(_mm256_sub_ps(one, H), _mm256_setzero_ps(), capped);
    H = _mm256_blendv_ps(H, one, capped);
    // Gather scale 4 is the byte size of a float, so lane j reads RZ_temp_table[c_j].
    const __m256 t = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(sum), _mm256_i32gather_ps(RZ_temp_table, c, 4)), I);
    __m256 m = _mm256_add_ps(_mm256_set1_ps(1.0f - b), _mm256_mul_ps(_mm256_set1_ps(b), _mm256_add_ps(t, H)));
    // A black pixel or a flat neighbourhood gives no factor (1).
    const __m256i flat = _mm256_or_si256(_mm256_cmpeq_epi32(c, _mm256_setzero_si256()), _mm256_cmpeq_epi32(mx, mn));
    m = _mm256_blendv_ps(m, one, _mm256_castsi256_ps(flat));
    const __m256 wm = _mm256_i32gather_ps(RZ_temp2_table, c, 4);
    // The same blend as the scalar reduced path: (1 - wm) + wm x factor.
    _mm256_storeu_ps(factor, _mm256_add_ps(_mm256_sub_ps(one, wm), _mm256_mul_ps(wm, m)));
}

bool WideFactors()
{
    // A function-local static, so the CPU query runs once, on the first call, and is initialised
    // once even when tasks call it concurrently.
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

// A channel of the reduced task: the source value times the blend factor, clipped.
inline uint16_t ReducedChannel(uint16_t s, float f)
{
    const float o = (float)s * f;
    // !(o > 0) sends zero, negatives and NaN to 0, values above 65535 clip, and others truncate:
    // 1000 x 1.075 gives 1075.
    return !(o > 0.0f) ? 0 : o > 65535.0f ? 65535 : (uint16_t)(int)o;
}

struct MinMaxKernel {
    using V = MinMaxV;
    static void Row(const V& v, int y, bool full)
    {
        // k and b depend on s alone. For s = 0.99 (strength 1): q is about 0.961, k about 1.39, b
        // about 0.9975. Strength 0 gives b = 0 and so factor 1 everywhere.
        const float q = RZ_pow(v.s, 4.0f);
        const float k = 1.0f + 10.0f * (1.0f - q);
        const float b = RZ_pow(v.s, 0.25f);
        // Source and destination step by their own channel counts, while the luminance map steps
        // by width.
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
#ifdef RZ_MINMAX_WIDE
            // The vector path is used only in the reduced form, and only when x .. x + 7 and the
            // right neighbour x + 8 lie inside the row. Column 0, the last column and a tail
            // shorter than eight take the scalar path.
            if (!full && x >= 1 && x + 8 <= v.width - 1 && WideFactors()) {
                float f[8];
                ReducedFactors8(v, x, y, k, b, f);
                for (int j = 0; j < 8; ++j)
                    for (int ch = 0; ch < 3; ++ch)
                        d[(size_t)j * (size_t)v.destinationchannels + (size_t)ch] =
                            ReducedChannel(s[(size_t)j * (size_t)v.sourcechannels + (size_t)ch], f[j]);
                // Advance by 7 here; the loop's own step adds the eighth.
                x += 7;
                s += 7 * (size_t)v.sourcechannels;
                d += 7 * (size_t)v.destinationchannels;
                continue;
            }
#endif
            bool computed;
            const float m = Factor(v, x, y, k, b, &computed);
            // wm is the curve weight at the centre luminance: 0 keeps the pixel, and 1 applies the
            // full factor.
            const float wm = RZ_temp2_table[v.lum[(size_t)y * (size_t)v.width + (size_t)x]];
            if (!full) {
                const float f = (1.0f - wm) + wm * m;
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = ReducedChannel(s[ch], f);
                continue;
            }
            const RZ_float3 base = RZ_FrameReadPixel(s);
            const float g = RZ_FrameGeometryOpacity(v, x, y);
            // !(g > 0) also catches NaN. Such a pixel is copied unchanged, skipping the layer
            // blend.
            if (!(g > 0.0f)) {
                RZ_FrameWritePixel(d, base);
                continue;
            }
            const float f = computed ? m : 1.0f;
            // Each channel becomes base x ((1 - wm) + f wm). The same factor applies to all three
            // channels, so their ratios stay.
            const RZ_float3 e{base.x * (1.0f - wm) + base.x * f * wm, base.y * (1.0f - wm) + base.y * f * wm,
                              base.z * (1.0f - wm) + base.z * f * wm};
            // The result is blended with base by the layer's mode and opacity. For 0 < g < 1 it is
            // mixed again toward base by the geometry opacity.
            RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, base, e, v.opacity);
            if (g < 1.0f)
                r = RZ_calcGeometryMethodBlend(base, r, g);
            RZ_FrameWritePixel(d, r);
        }
    }
};

void RZ_Task_calcPixelDeNoiseMinMax(TaskFuncParams tp)
{
    const MinMaxV& v = *static_cast<const MinMaxV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        MinMaxKernel::Row(v, y, true);
}

void RZ_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams tp)
{
    const MinMaxV& v = *static_cast<const MinMaxV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        MinMaxKernel::Row(v, y, false);
}

}  // namespace

int RZ_calcPixelDeNoiseMinMax(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    // go is 1 when the run should proceed; any other value is returned as it is.
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    // The luminance map takes 2 bytes a pixel in the frame scratch. Row reads the source only at
    // the pixels it writes and takes neighbours from this map, so source and destination may be
    // one picture.
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    // Rows 2 and 3 feed the layer blend and the geometry.
    if (RZ_FramePrepareLayer(&s_v, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // A snapshot of the prepared record. It is written back once the luminance pass returns, so
    // the main pass starts from the record as prepared here.
    const MinMaxV layer = s_v;
    // The luminance map through the mask family's pass (its own task record).
    RZ_calcMaskLumPic(source, lum, nullptr, layer.width, layer.height, params);
    // A cancel during the luminance pass returns success before any destination pixel is written.
    if (RZ_FrameCancelled())
        return RZ_OK;
    s_v = layer;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    s_v.lum = lum;
    // Strength 1 gives s = 0.99, and strength 0.0625 gives 0.5 x 0.99 = 0.495.
    s_v.s = RZ_pow(params->p[0][0], 0.25f) * 0.99f;
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < 12; ++i)
        s_v.curve[i] = params->p[1][i];
    // The tables must be complete before Factor reads them, so the main pass runs only if the
    // table pass reports success. Either way the driver returns RZ_OK.
    if (RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDeNoiseMinMax, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseMinMax, RZ_Task_calcPixelDeNoiseMinMaxReduced,
                             RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
