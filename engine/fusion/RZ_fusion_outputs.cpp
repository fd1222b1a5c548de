// Fusion sums, weight-map preview, float and integral fusion outputs, luminance map and
// dynamic range.
#include "fusion/RZ_fusion_outputs.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "core/RZ_math.h"
#include "core/RZ_nspline.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_lutpasses.h"
#include "fusion/RZ_fusioncommon.h"
#include "fusion/RZ_fusionstats.h"
#include "fusion/RZ_normalize.h"
#include "preview/RZ_display.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// ---------------------------------------------------------------------------------------
// Task records of this file
// ---------------------------------------------------------------------------------------

struct SumsV : TaskParamsV {
    // The count exposures, each width x height pixels of three interleaved unsigned 16-bit
    // channels; RZ_MT_calcFusionSums returns without work unless every entry is non-null.
    unsigned short** pictures;
    // Same layout as one exposure; each band writes only the pixels of its own rows, so the bands
    // never overlap.
    unsigned short* output;
    // Number of exposures; the two norm rules read only the first 64 because their weight array
    // holds 64 values, while the other rules use all of them.
    int count;
};

// Record of one weight-map preview call, handed to its tasks in pdata1.
struct PreviewV {
    // outStride counts pixel words between output rows; RZ_UI_previewWeightmapFusion raises it to
    // at least outWidth.
    int outWidth, outHeight, outStride;
    int picWidth, picHeight;
    const unsigned short* picture;
    // Rectangle of picture coordinates spread over the output; SampleIndex maps output column j to
    // x0 + (x1 - x0) / outWidth x j, and rows likewise, then clamps both to the picture.
    float x0, y0, x1, y1;
    // Compose scales the weight term by h and the picture base by 16384 - h, then shifts the sum
    // right by 22: a 16-bit value times 2^14 is 2^30, so the result lands in 0..255. Opacity 1
    // gives 16384 and shows only the weights.
    int h;  // opacity in 14-bit fixed point
    // One weight map per display channel (red, green, blue); a null map contributes a weight of 0.
    const unsigned short* weight[3];
    // Painted values per display channel, added to the weight through RZ_FusionBonus; null means
    // nothing painted.
    const short* manual[3];
    unsigned int* output;
    const RZ_DisplayGammaTable* gamma;  // display-gamma curve, null without gamma
};

// Band record of RZ_MT_calcFusionSums, reset at the start of every call and handed to RZ_RunBands.
TaskFuncParams TaskParams;
// The one sums record that RZ_SetFusionSumsData fills and returns; each call overwrites the
// previous contents.
SumsV s_sums;

// Maps a 16-bit channel value onto 0..1.
constexpr float kInv65535 = 1.0f / 65535.0f;

// ---------------------------------------------------------------------------------------
// Fusion sums: neighbourhood contrasts
// ---------------------------------------------------------------------------------------

// Offsets of the 8 neighbours of (x, y), indices clamped to the picture (pixel units).
struct Neighbours {
    // Pixel index, not element index: callers multiply by 3 to reach the RGB triple.
    size_t centre;
    size_t at[8];
    // Clamping makes edge neighbours repeat the edge pixel: for x = 0 and w = 5 the columns are
    // {0, 0, 1}, so the left neighbours coincide with the centre column and add no difference.
    Neighbours(int x, int y, int w, int h)
    {
        const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
        const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        centre = (size_t)y * w + x;
        int k = 0;
        // Neighbours are stored row by row, above, same row without the centre, below; the
        // eight-lane form reads its neighbours in this same order.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (i != 1 || j != 1)
                    at[k++] = (size_t)ys[j] * w + xs[i];
    }
};

// Brightness contrast of picture p at the pixel: sum of (|L_n - L_c| / 65535 x 0.33333)^2.
inline float BrightnessContrast(const unsigned short* p, const Neighbours& nb)
{
    const unsigned short* c = p + nb.centre * 3;
    // Sum of the three channels; the difference of two such sums divided by 3 is the difference of
    // their channel means.
    const int lc = c[0] + c[1] + c[2];
    float sum = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const unsigned short* q = p + nb.at[k] * 3;
        // Example: a neighbour 3000 brighter in every channel gives |9000| / 65535 x 0.33333 ≈
        // 0.0458 and adds about 0.0021 to the sum; the most any neighbour can add is about 0.111.
        const float d = (float)std::abs(q[0] + q[1] + q[2] - lc) * kInv65535 * 0.33333f;
        sum += d * d;
    }
    return sum;
}

// The weights callback fills s[0..n) and returns n; each output channel is then sum(c_i s_i) /
// sum(s_i) over those n exposures only, and 0 when the weights sum to 0 or less.
template <class WeightFn>
void WeightedRow(const SumsV& v, int y, WeightFn&& weights)
{
    const int w = v.width;
    // Room for 64 weights, which is why NormWeights caps the exposure count at 64.
    float s[64];
    for (int x = 0; x < w; ++x) {
        const Neighbours nb(x, y, w, v.height);
        const int n = weights(nb, s);
        double num[3] = {0, 0, 0};
        double den = 0;
        for (int i = 0; i < n; ++i) {
            const unsigned short* c = v.pictures[i] + nb.centre * 3;
            num[0] += (double)c[0] * s[i];
            num[1] += (double)c[1] * s[i];
            num[2] += (double)c[2] * s[i];
            den += s[i];
        }
        unsigned short* out = v.output + nb.centre * 3;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = RZ_clampU16d(den > 0 ? num[ch] / den : 0.0);
    }
}

// Normalised brightness-contrast weights of the two norm rules (first 64 pictures).
int NormWeights(const SumsV& v, const Neighbours& nb, float* s, bool withLow)
{
    // Exposures beyond the 64th are left out of both the weights and the mean.
    const int n = std::min(v.count, 64);
    float high = 0.0f;
    // A contrast never exceeds about 0.89, so this start value is replaced by the first exposure's
    // contrast.
    float low = 99999.0f;
    for (int i = 0; i < n; ++i) {
        s[i] = BrightnessContrast(v.pictures[i], nb);
        high = std::max(high, s[i]);
        low = std::min(low, s[i]);
    }
    // Without the low bound the weights are contrast / highest (norm-max rule); with it they are
    // min-max normalised.
    if (!withLow)
        low = 0.0f;
    // The 0.001 floors keep the division finite when every contrast is equal and keep each weight
    // positive, so the mean is always defined. Example with the low bound: contrasts 0.2 and 0.05
    // give m = 0.15 and weights 1 and 0.001.
    const float m = std::max(0.001f, high - low);
    for (int i = 0; i < n; ++i)
        s[i] = std::max(0.001f, (s[i] - low) / m);
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Fusion sums
// ---------------------------------------------------------------------------------------

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// The per-channel sharpness mean of rows [yfrom, yto) with eight pixels at a time, one
// pixel a vector lane (AVX2). Per output row each picture's three rows (above, centre,
// below; clamped at the picture's edges) are unpacked into channel planes with the edge
// columns repeated once on either side, so every pixel reads its eight neighbours in the
// clamped order of Neighbours. Each lane then takes the same single-precision contrast and
// the same double-precision sums and quotient in the same order as the one-pixel form:
// the same values bit for bit. planes: count x 3 x 3 x (w + 2) ints.
__attribute__((target("avx2"))) void RgbSharpnessRows8(const SumsV& v, int yfrom, int yto, int32_t* planes)
{
    // planes holds, per exposure, three rows times three channels of w + 2 ints each; every band
    // call passes its own block.
    const int w = v.width, h = v.height, n = v.count;
    const size_t stride = (size_t)w + 2;
    // Returns a pointer to column 0 of the plane, so index -1 and index w reach the two padding
    // columns.
    auto plane = [&](int i, int r, int ch) { return planes + (((size_t)i * 3 + r) * 3 + ch) * stride + 1; };
    // The 0.001 bias is the same term the one-pixel form adds to each contrast.
    const __m256 inv = _mm256_set1_ps(kInv65535), bias = _mm256_set1_ps(0.001f);
    const __m256d zero = _mm256_setzero_pd(), top = _mm256_set1_pd(65535.0);
    for (int y = yfrom; y < yto; ++y) {
        // Rows above and below are clamped exactly as Neighbours clamps them.
        const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        // The three rows of every exposure are unpacked again for each output row.
        for (int i = 0; i < n; ++i)
            for (int r = 0; r < 3; ++r) {
                const unsigned short* src = v.pictures[i] + (size_t)ys[r] * (size_t)w * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    int32_t* d = plane(i, r, ch);
                    for (int x = 0; x < w; ++x)
                        d[x] = src[3 * x + ch];
                    // Padding copies the edge value, so an edge neighbour has difference 0 just as
                    // with the clamped column indices.
                    d[-1] = d[0];
                    d[w] = d[w - 1];
                }
            }
        unsigned short* out = v.output + (size_t)y * (size_t)w * 3;
        for (int x0 = 0; x0 < w; x0 += 8) {
            // The last group overlaps the previous one: for w = 10 the groups start at 0 and 2,
            // and columns 2..7 are written twice with identical values. This needs w of at least
            // 8, which the caller checks.
            const int x = x0 + 8 <= w ? x0 : w - 8;  // the last eight end at the row's end
            for (int ch = 0; ch < 3; ++ch) {
                // The eight lanes are split into two halves of four doubles for the sums and the
                // division.
                __m256d numLo = zero, numHi = zero, denLo = zero, denHi = zero;
                for (int i = 0; i < n; ++i) {
                    const int32_t* rows[3] = {plane(i, 0, ch) + x, plane(i, 1, ch) + x, plane(i, 2, ch) + x};
                    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[1]));
                    const int32_t* const nb[8] = {rows[0] - 1, rows[0], rows[0] + 1, rows[1] - 1,
                                                  rows[1] + 1, rows[2] - 1, rows[2], rows[2] + 1};
                    __m256 c = _mm256_setzero_ps();
                    for (int k = 0; k < 8; ++k) {
                        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(nb[k]));
                        // The difference is taken in integers and then converted, matching the
                        // one-pixel form's (float)(int difference) step.
                        const __m256 d = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(q, centre)), inv);
                        c = _mm256_add_ps(c, _mm256_mul_ps(d, d));
                    }
                    c = _mm256_add_ps(c, bias);
                    // Widening the single-precision contrast to double matches the (double)
                    // conversions of the one-pixel sums.
                    const __m256d cLo = _mm256_cvtps_pd(_mm256_castps256_ps128(c));
                    const __m256d cHi = _mm256_cvtps_pd(_mm256_extractf128_ps(c, 1));
                    const __m256d centreLo = _mm256_cvtepi32_pd(_mm256_castsi256_si128(centre));
                    const __m256d centreHi = _mm256_cvtepi32_pd(_mm256_extracti128_si256(centre, 1));
                    numLo = _mm256_add_pd(numLo, _mm256_mul_pd(centreLo, cLo));
                    numHi = _mm256_add_pd(numHi, _mm256_mul_pd(centreHi, cHi));
                    denLo = _mm256_add_pd(denLo, cLo);
                    denHi = _mm256_add_pd(denHi, cHi);
                }
                // RZ_clampU16d: 0 unless above 0, 65535 from 65535 on, else truncated.
                const __m256d q[2] = {_mm256_div_pd(numLo, denLo), _mm256_div_pd(numHi, denHi)};
                alignas(32) int32_t lanes[8];
                for (int half = 0; half < 2; ++half) {
                    // Capping at 65535 before truncation toward zero gives the clamp's upper
                    // bound.
                    __m128i t = _mm256_cvttpd_epi32(_mm256_min_pd(q[half], top));
                    // The 64-bit "above 0" masks narrowed to 32 bits (their low halves).
                    const __m256i mask = _mm256_castpd_si256(_mm256_cmp_pd(q[half], zero, _CMP_GT_OQ));
                    const __m128i positive = _mm256_castsi256_si128(
                        _mm256_permutevar8x32_epi32(mask, _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
                    // Lanes whose quotient is not above 0 become 0, the clamp's lower bound.
                    t = _mm_and_si128(t, positive);
                    _mm_store_si128(reinterpret_cast<__m128i*>(lanes + 4 * half), t);
                }
                // The lane results are scattered back into the interleaved RGB output.
                for (int j = 0; j < 8; ++j)
                    out[(size_t)(x + j) * 3 + ch] = (unsigned short)lanes[j];
            }
        }
    }
}

bool WideSums()
{
    // The CPU check runs once; the function-local static is initialised once even with several
    // band threads.
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

}  // namespace

// Per-channel sharpness fusion: each exposure's weight for a channel is the sum of squared
// neighbour differences of that channel plus 0.001, and the channel is the weighted mean of the
// centre values. The eight-lane form runs when the row is at least 8 wide and the CPU has AVX2; if
// its planes block cannot be allocated, the one-pixel loop below does the band instead.
void RZ_task_calcFusionSums_rgbsharpness(TaskFuncParams p)
{
    const SumsV& v = *static_cast<const SumsV*>(p.pv);
    const int w = v.width;
#if defined(__x86_64__) && defined(__GNUC__)
    if (w >= 8 && WideSums()) {
        // count x 9 x (w + 2) ints: three rows times three channels per exposure, each padded by
        // one column on either side.
        int32_t* planes = static_cast<int32_t*>(std::malloc((size_t)v.count * 9 * ((size_t)w + 2) * sizeof(int32_t)));
        if (planes) {
            RgbSharpnessRows8(v, p.yfrom, p.yto, planes);
            std::free(planes);
            return;
        }
    }
#endif
    for (int y = p.yfrom; y < p.yto; ++y) {
        for (int x = 0; x < w; ++x) {
            const Neighbours nb(x, y, w, v.height);
            for (int ch = 0; ch < 3; ++ch) {
                double num = 0.0;
                double den = 0.0;
                for (int i = 0; i < v.count; ++i) {
                    const unsigned short* pic = v.pictures[i];
                    const int centre = pic[nb.centre * 3 + ch];
                    float c = 0.0f;
                    for (int k = 0; k < 8; ++k) {
                        const float d = (float)(pic[nb.at[k] * 3 + ch] - centre) * kInv65535;
                        c += d * d;
                    }
                    // The 0.001 keeps den positive, so flat regions get a plain average: two flat
                    // exposures with centres 1000 and 3000 give 2000.
                    c += 0.001f;
                    num += (double)centre * c;
                    den += c;
                }
                v.output[nb.centre * 3 + ch] = RZ_clampU16d(num / den);
            }
        }
    }
}

// Like the per-channel rule, but with one brightness contrast per exposure shared by all three
// channels.
void RZ_task_calcFusionSums_sharpness(TaskFuncParams p)
{
    const SumsV& v = *static_cast<const SumsV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y) {
        // Weighted mean over all pictures with one brightness contrast each.
        const int w = v.width;
        for (int x = 0; x < w; ++x) {
            const Neighbours nb(x, y, w, v.height);
            double num[3] = {0, 0, 0};
            double den = 0;
            for (int i = 0; i < v.count; ++i) {
                const float c = BrightnessContrast(v.pictures[i], nb) + 0.001f;
                const unsigned short* q = v.pictures[i] + nb.centre * 3;
                num[0] += (double)q[0] * c;
                num[1] += (double)q[1] * c;
                num[2] += (double)q[2] * c;
                den += c;
            }
            unsigned short* out = v.output + nb.centre * 3;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = RZ_clampU16d(num[ch] / den);
        }
    }
}

// Copies the pixel of the exposure with the highest brightness contrast; the strict comparison
// keeps the earliest exposure on ties, and the start value of -1 makes the first exposure the
// initial choice.
void RZ_task_calcFusionSums_maxsharpness(TaskFuncParams p)
{
    const SumsV& v = *static_cast<const SumsV*>(p.pv);
    const int w = v.width;
    for (int y = p.yfrom; y < p.yto; ++y) {
        for (int x = 0; x < w; ++x) {
            const Neighbours nb(x, y, w, v.height);
            int best = 0;
            float bestContrast = -1.0f;
            for (int i = 0; i < v.count; ++i) {
                const float c = BrightnessContrast(v.pictures[i], nb) + 0.001f;
                if (c > bestContrast) {
                    bestContrast = c;
                    best = i;
                }
            }
            std::memcpy(v.output + nb.centre * 3, v.pictures[best] + nb.centre * 3,
                        3 * sizeof(unsigned short));
        }
    }
}

// Weighted mean with contrast / highest contrast as weights.
void RZ_task_calcFusionSums_normmaxsharpness(TaskFuncParams p)
{
    const SumsV& v = *static_cast<const SumsV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y)
        WeightedRow(v, y, [&v](const Neighbours& nb, float* s) { return NormWeights(v, nb, s, false); });
}

// Weighted mean with min-max normalised contrasts as weights.
void RZ_task_calcFusionSums_normminmaxsharpness(TaskFuncParams p)
{
    const SumsV& v = *static_cast<const SumsV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y)
        WeightedRow(v, y, [&v](const Neighbours& nb, float* s) { return NormWeights(v, nb, s, true); });
}

TaskParamsV* RZ_SetFusionSumsData(unsigned short** pictures, unsigned short* output,
                                  int width, int height, int count)
{
    // Value-initialising the record clears every head field that is not set below.
    s_sums = SumsV{};
    s_sums.width = width;
    s_sums.height = height;
    s_sums.pictures = pictures;
    s_sums.output = output;
    s_sums.count = count;
    return &s_sums;
}

void RZ_MT_calcFusionSums(unsigned short** pictures, unsigned short* output, int width,
                          int height, int count)
{
    // Invalid input returns without touching the output.
    if (!pictures || !output || count < 1 || width <= 0 || height <= 0)
        return;
    for (int i = 0; i < count; ++i)
        if (!pictures[i])
            return;
    TaskParams = TaskFuncParams{};
    // Only the per-channel sharpness task is run here; the other sums tasks are not queued by this
    // driver.
    TaskParams.xto = width;
    TaskParams.pv = RZ_SetFusionSumsData(pictures, output, width, height, count);
    // The height rows are split into bands over the task pool; each band reads the shared record
    // through pv.
    RZ_RunBands(RZ_task_calcFusionSums_rgbsharpness, &TaskParams, height, RZ_idealThreadCount);
}

// ---------------------------------------------------------------------------------------
// Integral metric
// ---------------------------------------------------------------------------------------

namespace {

// The metric formulas with `one` as the 1 of the product and minimum terms.
inline float Metric(int metric, float r, float g, float b, float one)
{
    // q is the channel mean, h = sqrt(0.99 q + 0.01) lies in 0.1..1 for channels in 0..1, and p is
    // the channel product.
    const float q = (r + g + b) * 0.33333f;
    const float h = std::sqrt(0.99f * q + 0.01f);
    const float p = r * g * b;
    // `one` replaces the 1 only in the product and minimum terms: metric 1 on a white pixel gives
    // 0 with one = 1 but (0.999 - 1)^2 = 1e-6 with one = 0.999.
    switch (metric) {
    case 0: return 1.0f - q;
    case 1: return (one - p) * (one - p);
    case 2: return one - std::min(r, std::min(g, b));
    case 3: return (1.0f - h) * (1.0f - q);
    case 4: return (1.0f - q) * 0.1f + h * 0.9f * (one - p);
    case 5: return (1.0f - q) * 0.1f + q * 0.9f * (one - p);
    case 6: return (1.0f - q) * (1.0f - q) * h * (one - p);
    // An unknown metric gives every sample a weight of 0, so the weighted means return 0.
    default: return 0.0f;
    }
}

}  // namespace

float RZ_calcHDRfusionMetricValue(int metric, float r, float g, float b)
{
    // The public value uses one = 1.
    return Metric(metric, r, g, b, 1.0f);
}

// ---------------------------------------------------------------------------------------
// Weight-map preview
// ---------------------------------------------------------------------------------------

namespace {

// Weight term of one display channel at picture pixel index i.
inline int64_t WeightTerm(const PreviewV& v, int channel, size_t i)
{
    const unsigned short* wm = v.weight[channel];
    // A missing map counts as 0; the clamp to 0..65535 applies only when painted values are
    // present.
    int w = wm ? wm[i] : 0;
    if (v.manual[channel]) {
        w += RZ_FusionBonus(v.manual[channel][i]);
        if (w < 0)
            return 0;
        if (w > 65535)
            return (int64_t)65535 * v.h;
    }
    return (int64_t)w * v.h;
}

inline size_t SampleIndex(const PreviewV& v, int j, int i)
{
    // Column and row are truncated toward zero and clamped into the picture, so samples outside
    // the rectangle's picture repeat the edge.
    int col = (int)(v.x0 + (v.x1 - v.x0) / (float)v.outWidth * (float)j);
    col = std::max(0, std::min(col, v.picWidth - 1));
    int row = (int)std::min((float)(v.picHeight - 1),
                            v.y0 + (v.y1 - v.y0) / (float)v.outHeight * (float)i);
    row = std::max(0, row);
    return (size_t)row * v.picWidth + col;
}

inline unsigned int Compose(const PreviewV& v, size_t idx, const int base16[3])
{
    // Alpha is fully opaque; red goes to bits 16..23, green to 8..15 and blue to 0..7.
    unsigned int argb = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        // Example: h = 8192 (opacity 0.5), weight 65535 and base 0 give 65535 x 8192 >> 22 = 127.
        const int64_t value = (WeightTerm(v, c, idx) + (int64_t)base16[c] * (16384 - v.h)) >> 22;
        argb |= (unsigned int)std::max<int64_t>(0, std::min<int64_t>(255, value)) << (16 - 8 * c);
    }
    return argb;
}

}  // namespace

// Row task of the weight-map preview: the tinted words of the rows of its band, the
// picture's channels through the call's display-gamma curve when it has one.
static void RZ_task_previewWeightmapFusion(TaskFuncParams p)
{
    // The preview record arrives in pdata1, not in pv.
    const PreviewV& v = *static_cast<const PreviewV*>(p.pdata1);
    for (int i = p.yfrom; i < p.yto; ++i) {
        unsigned int* out = v.output + (size_t)i * v.outStride;
        for (int j = 0; j < v.outWidth; ++j) {
            const size_t idx = SampleIndex(v, j, i);
            const unsigned short* px = v.picture + idx * 3;
            int base[3] = {px[0], px[1], px[2]};
            // Each channel value indexes the gamma table directly.
            if (v.gamma)
                for (int c = 0; c < 3; ++c)
                    base[c] = v.gamma->value[base[c]];
            out[j] = Compose(v, idx, base);
        }
    }
}

// Two modes: the limit-pixel mode colours clipped and dark pixels on the calling thread; otherwise
// the picture, optionally through the display-gamma curve, is blended with the weights on the
// display bands. Invalid sizes or null buffers return without writing.
void RZ_UI_previewWeightmapFusion(int outWidth, int outHeight, int outStride, int picWidth,
                                  int picHeight, const unsigned short* picture, float x0,
                                  float y0, float x1, float y1, float opacity,
                                  const unsigned short* weight1, const unsigned short* weight2,
                                  const unsigned short* weight3, const short* manual1,
                                  const short* manual2, const short* manual3,
                                  unsigned int* output, int gammaFlag)
{
    if (!output || !picture || outWidth < 1 || outHeight < 1 || picWidth < 1 || picHeight < 1)
        return;
    PreviewV v{};
    v.outWidth = outWidth;
    v.outHeight = outHeight;
    // A stride smaller than the width would make rows overlap, so it is raised to the width.
    v.outStride = std::max(outStride, outWidth);
    v.picWidth = picWidth;
    v.picHeight = picHeight;
    v.picture = picture;
    v.x0 = x0;
    v.y0 = y0;
    v.x1 = x1;
    v.y1 = y1;
    // Opacity 0 gives h = 0 and shows only the picture; opacity 1 shows only the weights.
    v.h = (int)(opacity * 16384.0f);
    v.weight[0] = weight1;
    v.weight[1] = weight2;
    v.weight[2] = weight3;
    v.manual[0] = manual1;
    v.manual[1] = manual2;
    v.manual[2] = manual3;
    v.output = output;

    if (RZ_UI_GetLimitPixelMode()) {
        // Clipping colours, on the calling thread.
        for (int i = 0; i < outHeight; ++i) {
            unsigned int* out = output + (size_t)i * v.outStride;
            for (int j = 0; j < outWidth; ++j) {
                const size_t idx = SampleIndex(v, j, i);
                const unsigned short* px = picture + idx * 3;
                // R + 2G + B is four times a luminance-like mean, so l / 4 stays in 0..65535.
                const int l = px[0] + 2 * px[1] + px[2];
                int base[3];
                // Above 57343 (7 x 8192 - 1) the pixel turns red to yellow: l = 240000 gives 255,
                // 2047 - 1875 = 172 and 0.
                if (l / 4 > 57343) {
                    base[0] = 255;
                    base[1] = 2047 - (l >> 7);
                    base[2] = 0;
                } else if (l / 4 > 8191) {
                    // Middle tones become grey: l >> 10 maps 0..262140 onto 0..255.
                    base[0] = base[1] = base[2] = l >> 10;
                } else {
                    // Dark pixels turn blue to magenta: l = 20000 gives red 156, green 0, blue
                    // 255.
                    base[0] = l >> 7;
                    base[1] = 0;
                    base[2] = 255;
                }
                for (int c = 0; c < 3; ++c)
                    base[c] *= 256;
                out[j] = Compose(v, idx, base);
            }
        }
        return;
    }
    // The shared pointer keeps the table alive until every band has finished.
    std::shared_ptr<const RZ_DisplayGammaTable> table;
    if (gammaFlag) {
        table = RZ_GetDisplayGammaTable(RZ_UI_GetHDRGammaValue());
        if (!table)
            return;
        v.gamma = table.get();
    }
    RZ_RunDisplayBands(RZ_task_previewWeightmapFusion, &v, outHeight);
}

// ---------------------------------------------------------------------------------------
// Float and integral fusion
// ---------------------------------------------------------------------------------------

int RZ_HDRFusionParticipants(const RZ_HDR_DATA* d, int* slots)
{
    int n = 0;
    // An exposure takes part only with its exposure, weight map and manual map all present; slots
    // must hold RZ_HDR_MAX_EXPOSURES entries and lists the indices in ascending order.
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i)
        if (d->exposure[i] && d->weightmap[i] && d->manualweightmap[i])
            slots[n++] = i;
    return n;
}

bool RZ_HDRFusionClipRows(const RZ_HDR_DATA* d, int& first, int& end)
{
    // Clips the requested rows to [0, height); false means there is no row or no column to
    // process.
    first = std::max(first, 0);
    end = std::min(end, (int)d->height);
    return d->width > 0 && first < end;
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

// Weights of eight pixels of one participant whose manual values there are all 0 (the
// usual case: nothing painted), at once (AVX2): w + 2 T[32768], 32 where that is 31 or
// less, added to the sums; the one-pixel form's integer steps. Returns the columns done
// from `from` on: it stops before the first eight with a painted value.
__attribute__((target("avx2"))) size_t UnpaintedWeights8(const unsigned short* wm, const short* mm, size_t from,
                                                         size_t w, int32_t* wk, int32_t* sums)
{
    // RZ_FusionBonus(0) is the bonus of an unpainted pixel, added in every lane.
    const __m256i bonus = _mm256_set1_epi32(RZ_FusionBonus(0)), least = _mm256_set1_epi32(32);
    size_t x = from;
    for (; x + 8 <= w; x += 8) {
        const __m128i manual = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mm + x));
        // testz is true only when all eight painted values are 0; otherwise the group goes to the
        // one-pixel step.
        if (!_mm_testz_si128(manual, manual))
            break;
        __m256i v = _mm256_add_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wm + x))), bonus);
        v = _mm256_blendv_epi8(v, least, _mm256_cmpgt_epi32(least, v));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(wk + x), v);
        __m256i* s = reinterpret_cast<__m256i*>(sums + x);
        _mm256_storeu_si256(s, _mm256_add_epi32(_mm256_loadu_si256(s), v));
    }
    // The count is a multiple of 8, so the caller stays aligned for the next wide attempt.
    return x - from;
}

bool WideWeights()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}

}  // namespace
#endif

// weights holds n rows of w values (participant k at k x w) and sums one row; sums is cleared
// first, and after the call weights[k w + x] is RZ_FusionWeight of that pixel and sums[x] the
// column total. row is the pixel offset y x w.
void RZ_HDRFusionWeightRow(const RZ_HDR_DATA* data, const int* slots, int n, size_t row,
                           size_t w, int32_t* weights, int32_t* sums)
{
    std::memset(sums, 0, w * sizeof(int32_t));
#if defined(__x86_64__) && defined(__GNUC__)
    const bool wide = WideWeights();
#endif
    for (int k = 0; k < n; ++k) {
        const unsigned short* wm = data->weightmap[slots[k]] + row;
        const short* mm = data->manualweightmap[slots[k]] + row;
        int32_t* wk = weights + (size_t)k * w;
        for (size_t x = 0; x < w; ++x) {
#if defined(__x86_64__) && defined(__GNUC__)
            // Unpainted runs eight at a time; a painted pixel and the row's end one by one.
            if (wide && (x & 7) == 0) {
                x += UnpaintedWeights8(wm, mm, x, w, wk, sums);
                if (x >= w)
                    break;
            }
#endif
            const int32_t v = RZ_FusionWeight(wm[x], mm[x]);
            wk[x] = v;
            sums[x] += v;
        }
    }
}

namespace {

// The float output bitmap of the record, checked against the record's size; null when it
// is missing or not float RGB of that size.
bool FloatBitmapFits(const RZ_HDR_DATA* d)
{
    FIBITMAP* b = d->floatoutput;
    // Only float RGB of exactly the record's width and height is accepted.
    return FreeImage_GetImageType(b) == FIT_RGBF && (int)FreeImage_GetWidth(b) == d->width &&
           (int)FreeImage_GetHeight(b) == d->height;
}

// Common start of the two float-output fusions: checks the record and its bitmap, limits
// the rows and gathers the participants into `slots`. Returns an error code, or RZ_OK with
// n the number of participants (0 when there is nothing to write).
int BeginFloatFusion(RZ_HDR_DATA* data, int& first, int& end, int* slots, int& n)
{
    // n starts at 0 so that every early return tells the caller there is nothing to write.
    n = 0;
    if (!data)
        return RZ_ERR_NOBUFFER;
    // A record without a float bitmap is not an error; there is simply nothing to write.
    if (!data->floatoutput)
        return RZ_OK;
    if (!FloatBitmapFits(data))
        return RZ_ERR_NOBUFFER;
    if (RZ_HDRFusionClipRows(data, first, end))
        n = RZ_HDRFusionParticipants(data, slots);
    return RZ_OK;
}

inline float* FloatRow(const RZ_HDR_DATA* d, int y)
{
    // FreeImage stores scanlines bottom-up, so picture row y is scanline height - 1 - y.
    return reinterpret_cast<float*>(FreeImage_GetScanLine(d->floatoutput, d->height - 1 - y));
}

inline void Progress(int category, int y, int height, float start)
{
    // Every 128th row reports progress in start .. start + 0.4.
    if (y % 128 == 0)
        C_AddMessage(category, (float)y / (float)height * 0.4f + start);
}

// Spline integral of one pixel: n + 2 samples at x_k = k / (n + 1) (weights 0 at both
// ends, the first colour squared and the last one's square root as end colours), natural
// cubic splines through weights and channels sampled into steps + 1 entries, then the
// metric-weighted mean of the sampled colours.
struct SplineIntegral {
    int points = 0;
    int steps = 0;
    float one = 1.0f;
    float* xs = nullptr;
    float* ys[4] = {};      // weight, R, G, B at the points
    float* tables[4] = {};  // weight, R, G, B sampled
    void* block = nullptr;

    bool Init(int n, float multiplier, int maxEntries, float metricOne)
    {
        points = n + 2;
        // Example: n = 3 and multiplier 4 give points = 5 and steps = 20, so each table has 21
        // entries; maxEntries caps it.
        steps = (int)std::min((float)(maxEntries - 1), (float)points * multiplier);
        steps = std::max(steps, 0);
        one = metricOne;
        // Five point arrays (xs and four ys) and four sampled tables share one block.
        const size_t bytes = (size_t)points * 5 * sizeof(float) + (size_t)(steps + 1) * 4 * sizeof(float);
        block = std::malloc(bytes);
        if (!block)
            return false;
        float* f = (float*)block;
        xs = f;
        f += points;
        for (int k = 0; k < 4; ++k, f += points)
            ys[k] = f;
        for (int k = 0; k < 4; ++k, f += steps + 1)
            tables[k] = f;
        // Evenly spaced: n = 3 gives 0, 0.25, 0.5, 0.75, 1.
        for (int k = 0; k < points; ++k)
            xs[k] = (float)k / (float)(n + 1);
        return true;
    }
    // free on a null block is harmless when Init never ran or failed.
    ~SplineIntegral() { std::free(block); }

    // weights[i] and colours[i][c] (0..1) of the n participants; writes the mean colour.
    bool Evaluate(int metric, const float* weights, const float (*colours)[3], float out[3])
    {
        // Needs at least one participant, since the end colours read colours[0] and colours[n -
        // 1]; the callers use the spline only for n of 2 or more.
        const int n = points - 2;
        ys[0][0] = 0.0f;
        ys[0][points - 1] = 0.0f;
        for (int c = 0; c < 3; ++c) {
            ys[c + 1][0] = colours[0][c] * colours[0][c];
            ys[c + 1][points - 1] = std::sqrt(colours[n - 1][c]);
        }
        for (int i = 0; i < n; ++i) {
            ys[0][i + 1] = weights[i];
            for (int c = 0; c < 3; ++c)
                ys[c + 1][i + 1] = colours[i][c];
        }
        for (int k = 0; k < 4; ++k)
            if (RZ_CubicNPtSplineTable(steps, tables[k], points, xs, ys[k], 0.0f, 1.0f) != RZ_OK)
                return false;
        double num[3] = {0, 0, 0};
        double den = 0;
        for (int t = 0; t <= steps; ++t) {
            const float r = tables[1][t], g = tables[2][t], b = tables[3][t];
            // Each sample's weight is the metric of the interpolated colour times the interpolated
            // weight.
            const double j = (double)Metric(metric, r, g, b, one) * tables[0][t];
            num[0] += r * j;
            num[1] += g * j;
            num[2] += b * j;
            den += j;
        }
        for (int c = 0; c < 3; ++c)
            out[c] = den != 0.0 ? (float)(num[c] / den) : 0.0f;
        return true;
    }
};

// Metric-weighted mean: u_i = weights[i] / max(floor, largest weight),
// J_i = metric(colour_i) u_i, colour = sum colour_i J_i / sum J_i.
void MetricMean(int metric, int n, const float* weights, const float (*colours)[3], float floor,
                float one, float out[3])
{
    float largest = 0.0f;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, weights[i]);
    // The float path passes 0.001 and the integer-share path 1. Dividing every weight by the same
    // value cancels in num / den, so it scales the terms without changing the ratio.
    largest = std::max(floor, largest);
    double num[3] = {0, 0, 0};
    double den = 0;
    for (int i = 0; i < n; ++i) {
        const double j = (double)Metric(metric, colours[i][0], colours[i][1], colours[i][2], one) *
                         (weights[i] / largest);
        for (int c = 0; c < 3; ++c)
            num[c] += colours[i][c] * j;
        den += j;
    }
    for (int c = 0; c < 3; ++c)
        out[c] = den != 0.0 ? (float)(num[c] / den) : 0.0f;
}

}  // namespace

// Integral fusion into the float bitmap, rows [first, end): plain normalised weighting for one
// participant or a non-positive multiplier, the metric mean for a multiplier of exactly 1, the
// spline integral otherwise. The first pass writes the sigmoid of each channel and tracks the
// smallest and largest pixel mean; the second stretches that range to 0..1 and applies the gamma.
int RZ_UI_calcHDRfusionIntegralf32toFiBitmap(RZ_HDR_DATA* data, int first, int end, int category)
{
    int slots[RZ_HDR_MAX_EXPOSURES];
    int n = 0;
    const int rc = BeginFloatFusion(data, first, end, slots, n);
    if (rc != RZ_OK || n == 0)
        return rc;

    float a, b;
    RZ_calcHDRSigmoidCoefficients(&a, &b, nullptr, nullptr, data->sigmoid);
    const float multiplier = RZ_UI_GetIntegralHDRMultiplier();
    const int metric = RZ_UI_GetIntegralHDRFusionMetric();
    const bool plain = n == 1 || multiplier <= 0.0f;
    const bool metricPath = !plain && multiplier == 1.0f;
    const float gamma = RZ_UI_GetHDRGammaValue();

    const size_t w = (size_t)data->width;
    // n + 1 float rows (raw weights, then the reciprocal of their sum), 3 accumulators,
    // and per-pixel staging of the participants' weights and colours.
    const size_t bytes = ((size_t)(n + 1) * w + 3 * w + (size_t)n * 4) * sizeof(float);
    float* block = (float*)std::malloc(bytes);
    if (!block)
        return RZ_ERR_NOMEMORY;
    float* weights = block;
    float* factor = weights + (size_t)n * w;
    float* acc = factor + w;
    float* pxWeights = acc + 3 * w;
    float(*pxColours)[3] = reinterpret_cast<float(*)[3]>(pxWeights + n);
    SplineIntegral spline;
    // Only the spline path needs the spline tables.
    if (!plain && !metricPath && !spline.Init(n, multiplier, 32001, 1.0f)) {
        std::free(block);
        return RZ_ERR_NOMEMORY;
    }

    float smallest = 100000.0f;
    float largest = 0.0f;
    const int height = data->height;
    for (int y = first; y < end; ++y) {
        Progress(category, y, height, 0.0f);
        const size_t row = (size_t)y * w;
        // factor first collects the weight sum and then becomes its reciprocal.
        std::fill(factor, factor + w, 0.0f);
        for (int k = 0; k < n; ++k) {
            const unsigned short* wm = data->weightmap[slots[k]] + row;
            const short* mm = data->manualweightmap[slots[k]] + row;
            float* wk = weights + (size_t)k * w;
            for (size_t x = 0; x < w; ++x) {
                // Weight = (map value + painted bonus) / 65535, never negative; a column whose
                // weights sum to 0 gets factor 0 and stays black.
                const float o = std::max(0.0f, (float)((int)wm[x] + RZ_FusionBonus(mm[x])) * kInv65535);
                wk[x] = o;
                factor[x] += o;
            }
        }
        for (size_t x = 0; x < w; ++x)
            factor[x] = factor[x] > 0.0f ? 1.0f / factor[x] : 0.0f;
        if (plain) {
            std::fill(acc, acc + 3 * w, 0.0f);
            for (int k = 0; k < n; ++k) {
                const unsigned short* p = data->exposure[slots[k]] + row * 3;
                const float* wk = weights + (size_t)k * w;
                for (size_t x = 0; x < w; ++x) {
                    const float s = wk[x] * factor[x];
                    acc[3 * x] += p[3 * x] * kInv65535 * s;
                    acc[3 * x + 1] += p[3 * x + 1] * kInv65535 * s;
                    acc[3 * x + 2] += p[3 * x + 2] * kInv65535 * s;
                }
            }
        } else {
            for (size_t x = 0; x < w; ++x) {
                for (int k = 0; k < n; ++k) {
                    const unsigned short* p = data->exposure[slots[k]] + (row + x) * 3;
                    pxWeights[k] = weights[(size_t)k * w + x];
                    for (int c = 0; c < 3; ++c)
                        pxColours[k][c] = p[c] * kInv65535;
                }
                if (metricPath) {
                    // The metric path works on the raw weights, because MetricMean normalises them
                    // itself.
                    MetricMean(metric, n, pxWeights, pxColours, 0.001f, 1.0f, acc + 3 * x);
                } else {
                    // Weights are scaled so the largest is 1 (floor 0.001) before they become
                    // spline samples.
                    float largestWeight = 0.001f;
                    for (int k = 0; k < n; ++k)
                        largestWeight = std::max(largestWeight, pxWeights[k]);
                    for (int k = 0; k < n; ++k)
                        pxWeights[k] /= largestWeight;
                    // On failure the rows already written stay in the bitmap.
                    if (!spline.Evaluate(metric, pxWeights, pxColours, acc + 3 * x)) {
                        std::free(block);
                        return RZ_ERR_NOMEMORY;
                    }
                }
            }
        }
        float* out = FloatRow(data, y);
        for (size_t x = 0; x < w; ++x) {
            float mean = 0.0f;
            for (int c = 0; c < 3; ++c) {
                // The accumulated 0..1 value becomes u = 10 acc - 5 in -5..5 and then 1 / (b e^(-a
                // u) + 1); acc = 0.5 gives u = 0 and 1 / (b + 1).
                const float s = 1.0f / (b * std::exp(-a * (10.0f * acc[3 * x + c] - 5.0f)) + 1.0f);
                out[3 * x + c] = s;
                mean += s;
            }
            mean /= 3.0f;
            // The range is tracked over pixel means, so single channels can fall below 0 after the
            // stretch; those are clamped before the power.
            smallest = std::min(smallest, mean);
            largest = std::max(largest, mean);
        }
    }
    std::free(block);

    // A call whose means are all equal has no range to stretch: keep its values.
    float scale = 1.0f;
    // Example: means from 0.2 to 0.7 give scale 2, and a value of 0.45 becomes 0.5 before the
    // gamma.
    if (largest > smallest)
        scale = 1.0f / (largest - smallest);
    else
        smallest = 0.0f;
    // Progress 0.25 marks the end of the first pass.
    C_AddMessage(category, 0.25f);
    for (int y = first; y < end; ++y) {
        Progress(category, y, height, 0.4f);
        float* out = FloatRow(data, y);
        for (size_t i = 0; i < 3 * w; ++i)
            out[i] = std::pow(std::max(0.0f, (out[i] - smallest) * scale), gamma);
    }
    C_AddMessage(category, 0.8f);
    return RZ_OK;
}

// Double-precision fusion into the float bitmap: plain normalised weighting only, with every
// weight at least 1/65535. The sigmoid values of all rows are kept in doubles, because the stretch
// uses the smallest and largest channel value of the whole call; with the kernel-output flag set
// it also prints the range and the contrast in EV.
int RZ_UI_calcHDRfusionf64toFiBitmap(RZ_HDR_DATA* data, int first, int end, int category)
{
    int slots[RZ_HDR_MAX_EXPOSURES];
    int n = 0;
    const int rc = BeginFloatFusion(data, first, end, slots, n);
    if (rc != RZ_OK || n == 0)
        return rc;

    float af, bf;
    RZ_calcHDRSigmoidCoefficients(&af, &bf, nullptr, nullptr, data->sigmoid);
    const double a = af;
    const double b = bf;
    const double gamma = RZ_UI_GetHDRGammaValue();
    const size_t w = (size_t)data->width;
    const size_t rows = (size_t)(end - first);
    // n + 1 double rows, 3 accumulators and the double copy of the call's rows.
    double* block = (double*)std::malloc(((size_t)(n + 1) * w + 3 * w + rows * w * 3) * sizeof(double));
    if (!block)
        return RZ_ERR_NOMEMORY;
    double* weights = block;
    double* factor = weights + (size_t)n * w;
    double* acc = factor + w;
    double* values = acc + 3 * w;

    double smallest = 1e9;
    double largest = 0.0;
    const int height = data->height;
    for (int y = first; y < end; ++y) {
        Progress(category, y, height, 0.0f);
        const size_t row = (size_t)y * w;
        std::fill(factor, factor + w, 0.0);
        std::fill(acc, acc + 3 * w, 0.0);
        for (int k = 0; k < n; ++k) {
            const unsigned short* wm = data->weightmap[slots[k]] + row;
            const short* mm = data->manualweightmap[slots[k]] + row;
            double* wk = weights + (size_t)k * w;
            for (size_t x = 0; x < w; ++x) {
                const int raw = (int)wm[x] + RZ_FusionBonus(mm[x]);
                // The floor keeps every weight positive, so factor is never 0 and the shares of a
                // pixel sum to 1.
                const double o = raw < 1 ? 1.0 / 65535.0 : raw / 65535.0;
                wk[x] = o;
                factor[x] += o;
            }
        }
        for (int k = 0; k < n; ++k) {
            const unsigned short* p = data->exposure[slots[k]] + row * 3;
            const double* wk = weights + (size_t)k * w;
            for (size_t x = 0; x < w; ++x) {
                const double s = wk[x] / factor[x];
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + c] += p[3 * x + c] / 65535.0 * s;
            }
        }
        double* keep = values + (size_t)(y - first) * w * 3;
        for (size_t i = 0; i < 3 * w; ++i) {
            const double s = 1.0 / (b * std::exp(-a * (10.0 * acc[i] - 5.0)) + 1.0);
            keep[i] = s;
            smallest = std::min(smallest, s);
            largest = std::max(largest, s);
        }
    }
    const bool log = RZ_UI_GetShowExecuteKernelOutput() != 0;
    if (log)
        printf("Min: %40.38lf - Max: %40.38lf\r\n", smallest, largest);
    double scale = 1.0;
    if (largest > smallest)
        scale = 1.0 / (largest - smallest);
    else
        smallest = 0.0;
    C_AddMessage(category, 0.25f);
    // The smallest positive value is tracked so that the printed contrast is a finite ratio when
    // some values are 0.
    double lowPositive = 1e300;
    double high = 0.0;
    for (int y = first; y < end; ++y) {
        Progress(category, y, height, 0.4f);
        double* keep = values + (size_t)(y - first) * w * 3;
        float* out = FloatRow(data, y);
        for (size_t i = 0; i < 3 * w; ++i) {
            const double v = std::pow(std::max(0.0, (keep[i] - smallest) * scale), gamma);
            keep[i] = v;
            out[i] = (float)v;
            if (v > 0.0)
                lowPositive = std::min(lowPositive, v);
            high = std::max(high, v);
        }
    }
    if (log) {
        printf("Min: %40.38lf - Max: %40.38lf\r\n", lowPositive, high);
        const double contrast = high / lowPositive;
        // Example: high 1.0 and lowest positive 0.001 give contrast 1000, about 9.97 EV.
        printf("Kontrast: %lf -> EV: %lf\r\n", contrast, std::log2(contrast));
    }
    C_AddMessage(category, 0.8f);
    std::free(block);
    return RZ_OK;
}

// Integral fusion into the 16-bit result with the same three paths as the float form, but on
// integer shares; the sigmoid value is stretched from low..high onto 0..65535 and every value goes
// into the band statistics submitted under first.
int RZ_UI_calcHDRfusionIntegral(RZ_HDR_DATA* data, int first, int end)
{
    if (!data)
        return RZ_ERR_NOBUFFER;
    if (!data->result || !RZ_HDRFusionClipRows(data, first, end))
        return RZ_OK;
    int slots[RZ_HDR_MAX_EXPOSURES];
    const int n = RZ_HDRFusionParticipants(data, slots);
    if (n == 0)
        return RZ_OK;

    float a, b, low, high;
    RZ_calcHDRSigmoidCoefficients(&a, &b, &low, &high, data->sigmoid);
    // Equal bounds give the scale 65535.
    const float outScale = high != low ? 65535.0f / (high - low) : 65535.0f;
    const float multiplier = RZ_UI_GetIntegralHDRMultiplier();
    const int metric = RZ_UI_GetIntegralHDRFusionMetric();
    const bool plain = n == 1 || multiplier <= 0.0f;
    const bool metricPath = !plain && multiplier == 1.0f;

    const size_t w = (size_t)data->width;
    // n + 1 int rows (the sums, then the shares), per-pixel staging of weights and colours.
    const size_t intBytes = (size_t)(n + 1) * w * sizeof(int32_t);
    char* block = (char*)std::malloc(intBytes + (size_t)n * 4 * sizeof(float));
    if (!block)
        return RZ_ERR_NOMEMORY;
    int32_t* sums = (int32_t*)block;
    int32_t* shares = sums + w;
    float* pxWeights = (float*)(block + intBytes);
    float(*pxColours)[3] = reinterpret_cast<float(*)[3]>(pxWeights + n);
    SplineIntegral spline;
    // The integer path allows up to 32064 sampled entries.
    if (!plain && !metricPath && !spline.Init(n, multiplier, 32064, 1.0f)) {
        std::free(block);
        return RZ_ERR_NOMEMORY;
    }

    RZ_FusionBandStats stats;
    // Records the sigmoid value before the stretch, then truncates (v - low) x outScale clamped to
    // 0..65535.
    auto map = [&](float u) {
        const float v = 1.0f / (b * std::exp(-a * u) + 1.0f);
        stats.Add(v);
        const float o = (v - low) * outScale;
        return (unsigned short)(o <= 0.0f ? 0 : (o >= 65535.0f ? 65535 : (int)o));
    };
    int rc = RZ_OK;
    try {
        for (int y = first; y < end && rc == RZ_OK; ++y) {
            const size_t row = (size_t)y * w;
            RZ_HDRFusionWeightRow(data, slots, n, row, w, shares, sums);
            for (size_t x = 0; x < w; ++x) {
                // Shares come out as about 8192 x weight / sum: halving both factors keeps the
                // product at most 2^28. Example: weights 30000 and 10000 give f = 26843, shares
                // (13421 x 15000) >> 15 = 6143 and (13421 x 5000) >> 15 = 2047.
                const int32_t f = (1 << 30) / sums[x];
                for (int k = 0; k < n; ++k) {
                    int32_t& s = shares[(size_t)k * w + x];
                    s = ((f >> 1) * (s >> 1)) >> 15;
                }
            }
            unsigned short* out = data->result + row * 3;
            for (size_t x = 0; x < w; ++x) {
                if (plain) {
                    int32_t accu[3] = {0, 0, 0};
                    for (int k = 0; k < n; ++k) {
                        const unsigned short* p = data->exposure[slots[k]] + (row + x) * 3;
                        const int32_t s = shares[(size_t)k * w + x];
                        for (int c = 0; c < 3; ++c)
                            accu[c] += s * p[c];
                    }
                    for (int c = 0; c < 3; ++c)
                        out[3 * x + c] = map((float)accu[c] * RZ_FUSION_U_STEP - 5.0f);
                    continue;
                }
                for (int k = 0; k < n; ++k) {
                    const unsigned short* p = data->exposure[slots[k]] + (row + x) * 3;
                    pxWeights[k] = (float)shares[(size_t)k * w + x];
                    for (int c = 0; c < 3; ++c)
                        pxColours[k][c] = p[c] * kInv65535;
                }
                float colour[3];
                if (metricPath) {
                    // Shares are integers, so the floor is 1; one = 0.999 keeps saturated colours
                    // from a zero metric.
                    MetricMean(metric, n, pxWeights, pxColours, 1.0f, 0.999f, colour);
                } else {
                    float largestWeight = 1.0f;
                    for (int k = 0; k < n; ++k)
                        largestWeight = std::max(largestWeight, pxWeights[k]);
                    for (int k = 0; k < n; ++k)
                        pxWeights[k] /= largestWeight;
                    if (!spline.Evaluate(metric, pxWeights, pxColours, colour)) {
                        rc = RZ_ERR_NOMEMORY;
                        // The break leaves this row; the rc test of the row loop then ends the
                        // rows.
                        break;
                    }
                }
                for (int c = 0; c < 3; ++c)
                    out[3 * x + c] = map(10.0f * colour[c] - 5.0f);
            }
        }
        // The statistics are submitted after the rows; a failed submit counts as out of memory.
        if (!RZ_FusionStatsSubmit(first, std::move(stats)))
            rc = RZ_ERR_NOMEMORY;
    } catch (const std::bad_alloc&) {
        rc = RZ_ERR_NOMEMORY;
    }
    std::free(block);
    return rc;
}

// ---------------------------------------------------------------------------------------
// Luminance map and dynamic range
// ---------------------------------------------------------------------------------------

void RZ_UI_calcHDRLuminanceMap(RZ_HDR_DATA* data, int first, int end)
{
    // False-colour map of the mean brightness over every present exposure, whether or not it has
    // weight maps.
    if (!data || !data->result || !RZ_HDRFusionClipRows(data, first, end))
        return;
    const unsigned short* pictures[RZ_HDR_MAX_EXPOSURES];
    int n = 0;
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i)
        if (data->exposure[i])
            pictures[n++] = data->exposure[i];
    if (n == 0)
        return;

    // Six key colours; the 256-entry ramp interpolates linearly over five segments. Entry 255
    // gives t ≈ 4.98, so k + 1 never passes the last key.
    static const float keys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    unsigned short ramp[256][3];
    for (int i = 0; i < 256; ++i) {
        const float t = (float)i / 256.0f * 5.0f;
        const int k = (int)t;
        const float f = t - (float)k;
        for (int c = 0; c < 3; ++c)
            ramp[i][c] = (unsigned short)(int)(((1.0f - f) * keys[k][c] + f * keys[k + 1][c]) * 65535.0f);
    }
    // index = (65536 / n x ((sum / 3) >> 8)) >> 16, about the mean channel value over the
    // exposures divided by 256. Example: n = 2 with all channels 32768 gives sum 196608, 65536 >>
    // 8 = 256, and (32768 x 256) >> 16 = 128.
    const int64_t d = 65536 / n;
    const size_t w = (size_t)data->width;
    for (int y = first; y < end; ++y) {
        const size_t row = (size_t)y * w;
        unsigned short* out = data->result + row * 3;
        for (size_t x = 0; x < w; ++x) {
            int64_t sum = 0;
            for (int i = 0; i < n; ++i) {
                const unsigned short* p = pictures[i] + (row + x) * 3;
                sum += p[0] + p[1] + p[2];
            }
            int64_t index = (d * ((sum / 3) >> 8)) >> 16;
            index = index < 0 ? 0 : (index > 255 ? 255 : index);
            std::memcpy(out + 3 * x, ramp[index], sizeof(ramp[0]));
        }
    }
}

// Dynamic range from the merged fusion statistics; the record is not read. lo = ((EVmin2 - EVmin)
// / (EVmax - EVmin))^1.39 and hi = (d / d)^1.39. Example: EVmin 0, EVmax 10 and EVmin2 2 give lo ≈
// 0.107 and a result of about 9.4; a non-positive lo returns 1.
double RZ_UI_calcHDRDynamik(RZ_HDR_DATA* data, float* low, float* high)
{
    (void)data;
    // Merging first makes EVmin, EVmax and EVmin2 include every band submitted so far.
    RZ_UI_MergeHDRFusionStatistics();
    const double d = (double)EVmax - (double)EVmin;
    const double lo = std::pow(((double)EVmin2 - (double)EVmin) / d, 1.39);
    const double hi = std::pow(d / d, 1.39);
    if (low)
        *low = (float)lo;
    if (high)
        *high = (float)hi;
    return lo > 0.0 ? hi / lo : 1.0;
}
