// Camera-shake removal: RZ_calcPixelKernelSharpen ("Verwacklungen reduzieren", luminance)
// and RZ_calcPixelKernelRGBSharpen ("Verwacklungen reduzieren (Farbe)", each channel).
//
// Coarse to fine over shrinking scale levels: at each level the blur kernel is estimated
// blind from the picture (correlation of the picture with shifted copies of itself on a
// sparse grid in its middle, shaped and cut to the best-correlated offsets), and the
// picture is corrected by one multiplicative step that grows with the relative difference
// between a pixel's luminance and the kernel-weighted mean of its neighbourhood, damped
// where the detail mask is low (noise) and where the change would be large (artefacts).
// After the last level the result is blended with the source through the layer combo and
// the geometry.
//
// The levels work in a work picture: the destination itself when the run is in place (the
// source copy in the scratch buffer restores it after a cancel request), else a buffer of
// the run, initialised with the source, that reaches the destination at the end. So the
// destination ends as it was or complete, and two buffers give what the in-place run gives
// (the levels compound in both; a level that keeps at most one kernel cell changes nothing).
#include <cmath>
#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_frameinterleave.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen/RZ_sharpencommon.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

constexpr int kMaxLevels = 64;

struct DeconvV : TaskParamsV {
    const uint16_t* read = nullptr;   // picture whose pixels are corrected (the work picture)
    uint16_t* work = nullptr;         // picture the correction writes
    const uint16_t* copy = nullptr;   // the source as it came in (layer pass)
    const uint16_t* lum = nullptr;    // luminance or channel picture
    const uint16_t* mask = nullptr;   // detail mask
    const int* weights = nullptr;     // (2S + 1)^2 kernel weights
    const int* first = nullptr;       // row extents
    const int* last = nullptr;
    const RZ_TaskSlots* slots = nullptr;  // row sums, one array per task
    int S = 50;                       // RZ_DB_size
    int r = 1;                        // level radius
    float s = 0.0f;                   // level strength
    float a = 0.0f;                   // artefact damping
    float q = 0.0f;                   // noise value
    int ch = 0;                       // channel of the colour variant
};

TaskFuncParams TaskParams;
DeconvV s_v;

void RZ_TaskPre4_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const DeconvV& v = *static_cast<const DeconvV*>(tp.pv);
    for (int j = tp.yfrom; j < tp.yto; ++j)
        RZ_temp_table[j] = (1.0f - v.q) + std::sqrt((float)j * RZ_FRAME_TOFLOAT) * v.q;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_DECONV_WIDE 1

// Kernels up to this radius have their weight rows padded to 16 columns for WindowSum.
constexpr int kPaddedRadius = 7;

// The weighted luminance sum of a pixel whose window lies inside the picture: `rows`
// weight rows of 16 columns (the kernel's columns -r .. r, zero outside a row's extent)
// against the luminance from column x - r of rows y + j0 on, eight columns at a time
// (AVX2). 32-bit products and sums wrap as the one-by-one sum does, and integer additions
// give the same total in any order.
__attribute__((target("avx2"))) uint32_t WindowSum(const int32_t (*padded)[16], int rows, const uint16_t* lum,
                                                   size_t w)
{
    __m256i acc = _mm256_setzero_si256();
    for (int i = 0; i < rows; ++i, lum += w) {
        const __m256i y0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum)));
        const __m256i y1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + 8)));
        acc = _mm256_add_epi32(acc, _mm256_mullo_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded[i])), y0));
        acc = _mm256_add_epi32(acc,
                               _mm256_mullo_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(padded[i] + 8)), y1));
    }
    __m128i s = _mm_add_epi32(_mm256_castsi256_si128(acc), _mm256_extracti128_si256(acc, 1));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4e));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xb1));
    return (uint32_t)_mm_cvtsi128_si32(s);
}

bool WideDeconv()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

// The correction factor of one pixel from its kernel-weighted luminance sum P and weight
// sum W (W > 0): the gain against the pixel's own luminance, damped by the detail mask and
// by the size of the change; never below 0.
inline float CorrectionFactor(const DeconvV& v, size_t px, float P, float W)
{
    const int Y0 = v.lum[px];
    const float w0 = RZ_temp_table[v.mask[px]];
    const float gain = 1.0f - (P / ((float)(Y0 + 1) * W) - 1.0f) * v.s;
    const float M = (1.0f - w0) + w0 * gain;
    const float N = 1.0f - std::fabs((float)Y0 * RZ_FRAME_TOFLOAT * (M - 1.0f));
    float N16 = N * N;
    N16 *= N16;
    N16 *= N16;
    N16 *= N16;
    const float A = (1.0f - v.a) + v.a * N16;
    const float F = (1.0f - A) + A * M;
    return F > 0.0f ? F : 0.0f;
}

inline uint16_t Corrected(uint16_t value, float F)
{
    const float o = (float)value * F;
    return o > 65535.0f ? 65535 : (uint16_t)(int)o;
}

// The correction of one pixel, all three channels of the read picture.
inline void CorrectPixel(const DeconvV& v, size_t px, float P, float W)
{
    const float F = CorrectionFactor(v, px, P, W);
    const uint16_t* src = v.read + px * 3;
    uint16_t* out = v.work + px * 3;
    for (int c = 0; c < 3; ++c)
        out[c] = Corrected(src[c], F);
}

#ifdef RZ_DECONV_WIDE
// CorrectPixel for eight pixels at once, one a vector lane (AVX2): the same single-precision
// operations in the same order (the division included, no fused multiply-adds), so every
// channel value is the one CorrectPixel writes, bit for bit.
__attribute__((target("avx2"))) void CorrectPixels8(const DeconvV& v, const size_t* px, const float* P,
                                                    const float* W)
{
    alignas(32) int y0[8], ch[3][8];
    alignas(32) float w0[8];
    for (int i = 0; i < 8; ++i) {
        y0[i] = v.lum[px[i]];
        w0[i] = RZ_temp_table[v.mask[px[i]]];
        const uint16_t* src = v.read + px[i] * 3;
        ch[0][i] = src[0];
        ch[1][i] = src[1];
        ch[2][i] = src[2];
    }
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256i yi = _mm256_load_si256(reinterpret_cast<const __m256i*>(y0));
    const __m256 y = _mm256_cvtepi32_ps(yi);
    const __m256 y1 = _mm256_cvtepi32_ps(_mm256_add_epi32(yi, _mm256_set1_epi32(1)));
    const __m256 w = _mm256_load_ps(w0);
    const __m256 ratio = _mm256_div_ps(_mm256_loadu_ps(P), _mm256_mul_ps(y1, _mm256_loadu_ps(W)));
    const __m256 gain = _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(ratio, one), _mm256_set1_ps(v.s)));
    const __m256 M = _mm256_add_ps(_mm256_sub_ps(one, w), _mm256_mul_ps(w, gain));
    const __m256 change = _mm256_mul_ps(_mm256_mul_ps(y, _mm256_set1_ps(RZ_FRAME_TOFLOAT)), _mm256_sub_ps(M, one));
    const __m256 N = _mm256_sub_ps(one, _mm256_andnot_ps(_mm256_set1_ps(-0.0f), change));
    __m256 N16 = _mm256_mul_ps(N, N);
    N16 = _mm256_mul_ps(N16, N16);
    N16 = _mm256_mul_ps(N16, N16);
    N16 = _mm256_mul_ps(N16, N16);
    const __m256 a = _mm256_set1_ps(v.a);
    const __m256 A = _mm256_add_ps(_mm256_sub_ps(one, a), _mm256_mul_ps(a, N16));
    __m256 F = _mm256_add_ps(_mm256_sub_ps(one, A), _mm256_mul_ps(A, M));
    // F > 0 ? F : 0, a NaN giving 0 as the comparison does.
    F = _mm256_and_ps(F, _mm256_cmp_ps(F, zero, _CMP_GT_OQ));
    alignas(32) int result[3][8];
    for (int c = 0; c < 3; ++c) {
        const __m256 o = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(ch[c]))), F);
        const __m256i t = _mm256_cvttps_epi32(o);
        const __m256i top = _mm256_castps_si256(_mm256_cmp_ps(o, _mm256_set1_ps(65535.0f), _CMP_GT_OQ));
        _mm256_store_si256(reinterpret_cast<__m256i*>(result[c]),
                           _mm256_blendv_epi8(t, _mm256_set1_epi32(65535), top));
    }
    for (int i = 0; i < 8; ++i) {
        uint16_t* out = v.work + px[i] * 3;
        out[0] = (uint16_t)result[0][i];
        out[1] = (uint16_t)result[1][i];
        out[2] = (uint16_t)result[2][i];
    }
}
#endif

// Pixels of one task waiting for their correction, eight at a time where the processor has
// AVX2. A pixel's correction reads only its own value of the read picture (the sums come
// from the luminance picture), so writing it a few pixels later changes nothing.
struct PendingPixels {
    size_t px[8];
    float P[8], W[8];
    int n = 0;

    void Add(const DeconvV& v, size_t pixel, float sum, float weight, bool wide)
    {
#ifdef RZ_DECONV_WIDE
        if (wide) {
            px[n] = pixel;
            P[n] = sum;
            W[n] = weight;
            if (++n == 8) {
                CorrectPixels8(v, px, P, W);
                n = 0;
            }
            return;
        }
#endif
        (void)wide;
        CorrectPixel(v, pixel, sum, weight);
    }
    void Flush(const DeconvV& v)
    {
        for (int i = 0; i < n; ++i)
            CorrectPixel(v, px[i], P[i], W[i]);
        n = 0;
    }
};

// Correction of the pixels of one task. Colour: only channel ch, a channel value 0 stays 0.
template <bool Colour, bool Full>
void Correct(TaskFuncParams tp)
{
    const DeconvV& v = *static_cast<const DeconvV*>(tp.pv);
    const int S = v.S, r = v.r, w = v.width, h = v.height, G = 2 * S + 1;
    const int* first = v.first + S;
    const int* last = v.last + S;
    int j0 = -r, j1 = r;
    while (first[j0] > last[j0] && j0 < r)
        ++j0;
    while (first[j1] > last[j1] && j1 > -r)
        --j1;
    int* rowsum = static_cast<int*>(v.slots->Slot(tp.taskidx)) + S;
    int64_t total = 0;
    for (int dy = j0; dy <= j1; ++dy) {
        int sum = 0;
        for (int dx = first[dy]; dx <= last[dy]; ++dx)
            sum += v.weights[(dy + S) * G + dx + S];
        rowsum[dy] = sum;
        total += sum;
    }
    const bool oneSum = total <= 65535;
#ifdef RZ_DECONV_WIDE
    // Rows j0 .. j1 of the kernel, each as 16 columns from -r on (0 outside its extent),
    // when the kernel is small enough and its weights add up in one 32-bit sum.
    int32_t padded[2 * kPaddedRadius + 1][16];
    const bool wide = oneSum && r <= kPaddedRadius && WideDeconv();
    if (wide)
        for (int dy = j0; dy <= j1; ++dy)
            for (int c = 0; c < 16; ++c) {
                const int dx = c - r;
                padded[dy - j0][c] = dx >= first[dy] && dx <= last[dy] ? v.weights[(dy + S) * G + dx + S] : 0;
            }
#endif
    PendingPixels pending;
#ifdef RZ_DECONV_WIDE
    const bool vectorTail = WideDeconv();
#else
    const bool vectorTail = false;
#endif
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const int dyA = j0 > -y ? j0 : -y, dyB = j1 < h - 1 - y ? j1 : h - 1 - y;
        for (int x = tp.xfrom; x < tp.xto; x += tp.taskcount) {
            const size_t px = (size_t)y * (size_t)w + (size_t)x;
            const uint16_t* src = v.read + px * 3;
            uint16_t* out = v.work + px * 3;
            if (Full && v.params->geometry_needed != 0 &&
                RZ_calcGeometryMethodOpacity(x, y, w, h, v.geometryrow, v.params) < 0.001f)
                continue;  // not corrected: the work picture keeps its value
            if (Colour && src[v.ch] == 0) {
                out[v.ch] = 0;
                continue;
            }
            const bool clipColumns = x <= S || x >= w - S;
            const bool wholeRows = !clipColumns && y > S && y < h - S;
            uint32_t one = 0;
            float P = 0.0f;
            int64_t W = 0;
#ifdef RZ_DECONV_WIDE
            // Every window row and column inside the picture (not only those more than S
            // inside): the clipped sums of the one-by-one form are the whole ones, and the
            // weight sum is the total.
            if (wide && x >= r && x - r + 16 <= w && x + r <= w - 1 && y + j0 >= 0 && y + j1 <= h - 1) {
                one = WindowSum(padded, j1 - j0 + 1, v.lum + (size_t)(y + j0) * (size_t)w + (size_t)(x - r), (size_t)w);
                W = total;
            } else
#endif
            for (int dy = dyA; dy <= dyB; ++dy) {
                int a = first[dy], b = last[dy];
                if (clipColumns) {
                    a = a > -x ? a : -x;
                    b = b < w - 1 - x ? b : w - 1 - x;
                }
                const int* wr = v.weights + (dy + S) * G + S;
                const uint16_t* yr = v.lum + (size_t)(y + dy) * (size_t)w + (size_t)x;
                uint32_t sum = 0;
                for (int dx = a; dx <= b; ++dx) {
                    sum += (uint32_t)wr[dx] * yr[dx];
                    if (clipColumns)
                        W += wr[dx];
                }
                if (oneSum)
                    one += sum;
                else
                    P += (float)sum;
                if (!clipColumns && !wholeRows)
                    W += rowsum[dy];
            }
            if (wholeRows)
                W = total;
            if (oneSum)
                P = (float)one;
            if (W <= 0)
                continue;  // no weight: the pixel keeps its value
            if (!Colour) {
                pending.Add(v, px, P, (float)W, vectorTail);
                continue;
            }
            out[v.ch] = Corrected(src[v.ch], CorrectionFactor(v, px, P, (float)W));
        }
    }
    pending.Flush(v);
}

void RZ_Task_calcPixelKernelSharpen_reduced(TaskFuncParams tp) { Correct<false, false>(tp); }
void RZ_Task_calcPixelKernelSharpen(TaskFuncParams tp) { Correct<false, true>(tp); }
void RZ_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams tp) { Correct<true, false>(tp); }
void RZ_Task_calcPixelKernelRGBSharpen(TaskFuncParams tp) { Correct<true, true>(tp); }

void RZ_TaskLayer_calcPixelKernelSharpen(TaskFuncParams tp)
{
    const DeconvV& v = *static_cast<const DeconvV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* e = v.work + (size_t)y * (size_t)v.width * 3;
        RZ_FrameBlendRow(v, v.copy, 3, y, [e](RZ_float3, int x, int) { return RZ_FrameReadPixel(e + (size_t)x * 3); });
    }
}

// Channel ch of the work picture into the channel picture.
void RZ_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams tp)
{
    const DeconvV& v = *static_cast<const DeconvV*>(tp.pv);
    uint16_t* out = const_cast<uint16_t*>(v.lum);
    for (size_t i = (size_t)tp.yfrom * (size_t)v.width; i < (size_t)tp.yto * (size_t)v.width; ++i)
        out[i] = v.work[i * 3 + v.ch];
}

struct Progress {
    int i, D, ch;
    bool colour;
};

void ReportCorrection(void* ctx, int, int, int e)
{
    const Progress& p = *static_cast<const Progress*>(ctx);
    const float iD = 1.0f / (float)p.D;
    const float level = (float)(p.i - 1) * iD, part = (float)e * iD / (float)s_v.height;
    if (!p.colour)
        C_AddMessage(category, progressstart + progressdelta * (level + part));
    else
        C_AddMessage(category, progressstart + progressdelta * (float)p.ch / 3.0f +
                                   progressdelta * level / 3.0f + progressdelta * part / 3.0f);
}

int Driver(bool colour, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, unsigned sb, unsigned db, RZ_Params* params)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, sb, db, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, 6, 6, params);
    const int w = s_v.width, h = s_v.height, S = RZ_DB_size < 1 ? 1 : RZ_DB_size, G = 2 * S + 1;
    const size_t P = (size_t)w * (size_t)h;

    // Rows of the operator.
    const float x0 = 1.0f + params->p[0][0] * (float)(S - 1) * params->previewscalingfactor;
    const float factor = 0.6f * params->p[3][0] + 0.2f;
    const float T = params->p[1][0];
    const float exponent = 1.0f + (1.0f + (1.0f - T) * 3.0f) * 0.5f;
    const float fill = 0.2f * (params->p[4][0] * params->p[4][0]) + 0.05f;
    int whole[kMaxLevels], runs[kMaxLevels], radius[kMaxLevels], D = 0;
    const int levels = RZ_KernelSharpenLevels(x0, factor, w, h, kMaxLevels, whole, runs, radius, &D);
    const int Dn = D < 1 ? 1 : D;
    s_v.S = S;
    s_v.s = (1.0f / (float)Dn) * params->p[2][0] * 15.0f;
    s_v.a = params->p[5][0];
    s_v.q = params->p[6][0];

    // Every buffer before the first pass.
    const bool adaptive = !colour && RZ_UI_GetAdaptiveLumPerPixelMode() > 0;
    const bool inPlace = source == destination;
    uint16_t* copy = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(P * 2));
    uint16_t* mask = static_cast<uint16_t*>(RZ_FrameAlloc(P * 2));
    uint16_t* colmap = adaptive ? static_cast<uint16_t*>(RZ_FrameAlloc(P * 6)) : nullptr;
    uint16_t* work = inPlace ? destination : static_cast<uint16_t*>(RZ_FrameAlloc(P * 6));
    float* grid = static_cast<float*>(RZ_FrameAlloc((size_t)G * G * sizeof(float)));
    int* weights = static_cast<int*>(RZ_FrameAlloc((size_t)G * G * sizeof(int)));
    int* extents = static_cast<int*>(RZ_FrameAlloc((size_t)G * 2 * sizeof(int)));
    const RZ_TaskSlots slots(RZ_FrameThreads() * RZ_FrameMultiplier(), (size_t)G * sizeof(int));
    auto release = [&] {
        RZ_FrameFree(lum);
        RZ_FrameFree(mask);
        RZ_FrameFree(colmap);
        if (!inPlace)
            RZ_FrameFree(work);
        RZ_FrameFree(grid);
        RZ_FrameFree(weights);
        RZ_FrameFree(extents);
    };
    if (!copy || !lum || !mask || (adaptive && !colmap) || !work || !grid || !weights || !extents || !slots.ok()) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    if (RZ_FramePrepareLayer(&s_v, 7, 8) != RZ_OK) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    s_v.copy = copy;
    s_v.lum = lum;
    s_v.mask = mask;
    s_v.work = work;
    // Two buffers run exactly as in place: every level estimates on, and corrects, the
    // picture the previous level left in the work picture.
    s_v.read = work;
    s_v.weights = weights;
    s_v.first = extents;
    s_v.last = extents + G;
    s_v.slots = &slots;
    TaskParams.pv = &s_v;

    // A cancel request ends the run here: the destination goes back to the source copy when
    // the levels worked in it.
    auto cancelled = [&] {
        if (inPlace)
            std::memcpy(destination, copy, P * 6);
        release();
        return RZ_OK;
    };
    std::memcpy(copy, source, P * 6);
    if (!inPlace)
        std::memcpy(work, source, P * 6);
    if (!RZ_FramePre1Pass(RZ_TaskPre4_calcPixelKernelSharpen, &TaskParams))
        return cancelled();

    const int batches = 2 * (int)((float)h / (float)(RZ_FrameThreads() * 64));
    const int tasks = RZ_FrameThreads() * RZ_FrameMultiplier();
    bool firstMask = true;
    for (int ch = 0; ch < (colour ? 3 : 1); ++ch) {
        int i = 0;
        for (int l = 0; l < levels; ++l) {
            if (!runs[l])
                continue;
            ++i;
            s_v.ch = ch;
            s_v.r = radius[l];
            if (colour) {
                if (!RZ_FramePre2Pass(RZ_TaskPre2_calcPixelKernelRGBSharpen, &TaskParams, h))
                    return cancelled();
            } else {
                if (adaptive)
                    RZ_calcTMcalcColmap(s_v.read, colmap, w, h, 6, 6, params->p[0][0]);
                RZ_Mask_LuminanceMap(const_cast<uint16_t*>(s_v.read), adaptive ? colmap : nullptr, lum, w, h, params);
            }
            RZ_Mask_CalcDetailMask(firstMask ? 1 : 0, RZ_FrameThreads(), w, h, lum, mask, 0.5f, 0.0f, 1.0f, params);
            firstMask = false;
            const int kept = RZ_KernelSharpenEstimate(lum, mask, w, h, s_v.r, T, exponent, fill, grid, weights,
                                                      extents, extents + G);
            TaskParams.pv = &s_v;
            if (RZ_FrameCancelled())
                return cancelled();
            if (kept > 1) {
                const bool full = s_v.params->geometry_needed != 0;
                RZ_TaskFunc task = colour ? (full ? RZ_Task_calcPixelKernelRGBSharpen : RZ_Task_calcPixelKernelRGBSharpen_reduced)
                                          : (full ? RZ_Task_calcPixelKernelSharpen : RZ_Task_calcPixelKernelSharpen_reduced);
                Progress progress{i, Dn, ch, colour};
                if (!RZ_FrameInterleavedPass(task, &TaskParams, w, h, batches < 1 ? 1 : batches, tasks, false,
                                             ReportCorrection, &progress))
                    return cancelled();
            }
        }
    }

    // Final layer pass: from the source copy and the work picture into the destination.
    s_v.destination = destination;
    if (RZ_FrameUseFullTask(&s_v)) {
        RZ_FrameMainPass(RZ_TaskLayer_calcPixelKernelSharpen, &TaskParams, h,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    } else if (!inPlace) {
        std::memcpy(destination, work, P * 6);
    }
    release();
    return RZ_OK;
}

}  // namespace

int RZ_KernelSharpenLevels(float startRadius, float factor, int width, int height, int maxLevels,
                           int* whole, int* runs, int* r, int* distinct)
{
    const int S = RZ_DB_size < 1 ? 1 : RZ_DB_size;
    int quarter = width / 4 < height / 4 ? width / 4 : height / 4;
    quarter = quarter < S ? quarter : S;
    float x = startRadius;
    int n = 0, D = 0, previous = -1;
    while (n < maxLevels) {
        const int k = (int)x;
        whole[n] = k;
        runs[n] = k != previous ? 1 : 0;
        if (k > 0 && k != previous)
            ++D;
        const int radius = k > 1 ? k : 1;
        r[n] = radius < quarter ? radius : quarter;
        previous = k;
        ++n;
        x = x * factor;
        if (x < 1.4f)
            break;
    }
    *distinct = D;
    return n;
}

int RZ_KernelSharpenEstimate(const unsigned short* luminance, const unsigned short* mask, int width,
                             int height, int r, float T, float exponent, float fill, float* grid,
                             int* weights, int* first, int* last)
{
    const int S = RZ_DB_size < 1 ? 1 : RZ_DB_size, G = 2 * S + 1;
    r = r < 0 ? 0 : (r > S ? S : r);
    std::memset(grid, 0, (size_t)G * G * sizeof(float));
    const int e = (width < height ? width : height) / (RZ_DB_kerneldivstep < 1 ? 1 : RZ_DB_kerneldivstep);
    const int step = e > 1 ? e : 1;
    const int hw = width / 2, hh = height / 2, ax = hw - r - 1, ay = hh - r - 1;
    const int nx = ax < 0 ? 0 : 2 * ax / step + 1, ny = ay < 0 ? 0 : 2 * ay / step + 1;
    const float divisor = (float)nx * (float)ny > 0.001f ? (float)nx * (float)ny : 0.001f;
    const float c = RZ_FRAME_TOFLOAT;

    // Correlation of every offset of the square, its rows in bands on the task pool.
    RZ_ForRowBands(2 * r + 1, RZ_FrameThreads(), [&](int from, int to) {
        for (int dy = from - r; dy < to - r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                float sum = 0.0f;
                for (int y = -ay; ay >= 0 && y <= ay; y += step) {
                    const size_t row0 = (size_t)(hh + y) * (size_t)width, row1 = (size_t)(hh + y + dy) * (size_t)width;
                    for (int x = -ax; x <= ax; x += step) {
                        const size_t p0 = row0 + (size_t)(hw + x), p1 = row1 + (size_t)(hw + x + dx);
                        float d;
                        if (T < 0.001f)
                            d = (float)((int)luminance[p1] - (int)luminance[p0]) * c;
                        else if (T > 0.999f)
                            d = (float)((int)mask[p1] - (int)mask[p0]) * c;
                        else
                            d = (float)((int)luminance[p1] - (int)luminance[p0]) * (1.0f - T) * c +
                                (float)((int)mask[p1] - (int)mask[p0]) * T * c;
                        sum += d * d;
                    }
                }
                grid[(dy + S) * G + dx + S] = 1.0f - std::sqrt(sum / divisor);
            }
    });

    // Shaping: stretch to 0..1 over the cells above 0, then the power; a cell without a
    // positive base becomes 0.
    float lo = 1.0f, hi = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float v = grid[(dy + S) * G + dx + S];
            if (v > 0.0f && v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
    float range = hi - lo;
    if (range <= 0.0f)
        range = 1.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float& v = grid[(dy + S) * G + dx + S];
            const float base = (v - lo) / range;
            v = base > 0.0f ? std::pow(base, exponent) : 0.0f;
        }

    // Threshold: lowered by 5 % until the fill fraction of the cells reaches it (at most 200 times).
    const float cells = (float)((2 * r + 1) * (2 * r + 1));
    float t = 1.0f;
    int kept = 0;
    for (int n = 0; n < 200; ++n) {
        t *= 0.95f;
        kept = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                kept += grid[(dy + S) * G + dx + S] >= t ? 1 : 0;
        if ((float)kept / cells >= fill)
            break;
    }
    for (int dy = -r; dy <= r; ++dy) {
        int a = r, b = -r;
        for (int dx = -r; dx <= r; ++dx) {
            float& v = grid[(dy + S) * G + dx + S];
            if (v < t)
                v = 0.0f;
            const int wgt = (int)(255.0f * v);
            weights[(dy + S) * G + dx + S] = wgt;
            if (wgt > 0) {
                a = dx < a ? dx : a;
                b = dx > b ? dx : b;
            }
        }
        first[dy + S] = a;
        last[dy + S] = b;
    }
    return kept;
}

int RZ_calcPixelKernelSharpen(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    return Driver(false, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelKernelRGBSharpen(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    return Driver(true, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}
