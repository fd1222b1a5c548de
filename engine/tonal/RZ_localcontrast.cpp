// Local contrast, masked local contrast and local contour (see RZ_localcontrast.h).
#include "tonal/RZ_localcontrast.h"

#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "frame/RZ_subkernels.h"
#include "mask/RZ_maskroutines.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Factor that turns a 16-bit level into the float scale of the tables and of the full-precision
// tasks.
constexpr float K = RZ_FRAME_TOFLOAT;

// Record shared through tp.pv by the Pre1 task and the contrast and contour tasks; the window
// fields come from RZ_FrameWindowV and are filled by RZ_FrameInitRecord, SetWindow and
// RZ_FramePrepareWindow.
struct LocalV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;   // 16-bit luminance picture
    const uint16_t* mask = nullptr;  // detail mask (local contrast only)
    float k = 0.0f;                  // strength factor
    // Twelve floats handed to RZ_cubicSplineTable: the even slots as its first six values, the odd
    // slots as its last six.
    float curve[12] = {};            // "Maskierung" row of the Pre1 pass
    bool contrastTable = true;       // Pre1 also fills RZ_temp3_table
};

// The task parameters and the record are file-wide, so only one driver of this file may run at a
// time.
TaskFuncParams TaskParams;
LocalV s_v;

// The contrast curve t^(4t + 1) of every 16-bit value: the same 65536 powers in every run,
// so the first complete Pre1 pass keeps them and later passes copy them into
// RZ_temp3_table (which other kernels overwrite between runs).
float s_contrastCurve[65536];
// Set only by RunLocalContrast after a Pre1 pass that returned true, so a cancelled or partial
// pass never marks a half-filled cache as usable.
bool s_contrastCurveReady = false;

// Table pass over the index range [yfrom, yto): fills RZ_temp2_table from the spline,
// RZ_temp3_table with the contrast curve (from the cache when it is ready) and RZ_temp4_table with
// the range weights that WindowSums reads.
void RZ_TaskPre1_calcPixelLocalContrast(TaskFuncParams tp)
{
    const LocalV& v = *static_cast<const LocalV*>(tp.pv);
    const float* c = v.curve;
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
    // The contour driver clears contrastTable, so its Pre1 pass leaves RZ_temp3_table and the
    // cache untouched.
    if (v.contrastTable && s_contrastCurveReady)
        std::memcpy(RZ_temp3_table + tp.yfrom, s_contrastCurve + tp.yfrom, sizeof(float) * (size_t)(tp.yto - tp.yfrom));
    else if (v.contrastTable)
        for (int i = tp.yfrom; i < tp.yto; ++i) {
            const float t = (float)i * K;
            // Example: a level whose t is 0.5 gets 0.5^(4 x 0.5 + 1) = 0.5^3 = 0.125, stored both
            // in the cache and in the live table.
            s_contrastCurve[i] = RZ_temp3_table[i] = RZ_pow(t, 4.0f * t + 1.0f);
        }
    // eps = 0.01 keeps the weight finite at a zero argument, where it is 1 / 0.01 = 100.
    const float eps = 10.0f * 0.001f;
    // Signed table: WindowSums reads entry 65536 + (n - c), so one table serves differences of
    // either sign around each pixel's own luminance.
    RZ_FrameFillSignedTable(RZ_temp4_table, tp.yfrom, tp.yto, [eps](int, float x) { return 1.0f / (x + eps); });
}

// Range-weighted window sums of pixel (x, y) with 16-bit luminance c: sum of n x w and of w.
template <bool Inner>
inline void WindowSums(const LocalV& v, int x, int y, int dyFirst, int dyLast, int c, float* snw, float* sw)
{
    // a collects n x w and b collects w; Inner picks the walk without edge handling for the
    // columns between RZ_FrameSplitRow's split points.
    float a = 0.0f, b = 0.0f;
    // Shifting the base by 65536 - c makes range[n] the entry for the difference n - c.
    const float* range = RZ_temp4_table + 65536 - c;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const int n = v.lum[(size_t)(y + dy) * (size_t)v.width + (size_t)column];
        // Spatial weight of the offset (dx, dy) times the range weight of the sample's luminance.
        const float w = localexp[RZ_LocalExpIndex(dx, dy)] * range[n];
        a += (float)n * w;
        b += w;
    });
    // A window without weight (cannot happen while the tables are filled) counts as flat:
    // its mean is the pixel's own luminance.
    if (!(b > 0.0f)) {
        a = (float)c;
        b = 1.0f;
    }
    *snw = a;
    *sw = b;
}

// ---- local contrast --------------------------------------------------------------------------

// The reduced task's result at pixel px from its window sums (luminance ci, mask m >= 256).
inline void ContrastFinish(const LocalV& v, size_t px, int ci, int m, float snw, float sw)
{
    // Pixel px counts pixels, so it is scaled by each picture's channel count.
    const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
    uint16_t* d = v.destination + px * (size_t)v.destinationchannels;
    const float c = (float)ci;
    // M is the range-weighted window mean; t is the distance of the pixel's luminance from it, in
    // levels, capped at the table's last entry.
    const float M = snw / sw;
    const int t = std::abs((int)(c - M));
    // With a positive k the luminance moves away from the mean by dv (down when the mean is
    // brighter); a negative k turns dv negative and moves it toward the mean.
    const float dv = v.k * 65535.0f * RZ_temp3_table[t > 65535 ? 65535 : t];
    const float c2 = M > c ? c - dv : c + dv;
    // W is the mask value m times the spline value at this luminance, scaled by K; W = 0 leaves
    // the pixel unchanged (f = 1).
    const float W = (float)m * RZ_temp2_table[ci] * K;
    // f scales all three channels; for example W = 0.5 and c2 = 1.2 x (c + 65.536) give f = 1 -
    // 0.5 + 0.6 = 1.1; f is held at 0 or above.
    const float f = RZ_max(0.0f, 1.0f - W + c2 / (c + 65.536f) * W);
    for (int ch = 0; ch < 3; ++ch) {
        const float o = (float)s[ch] * f;
        // f is at least 0, so o is never negative; only the upper cap is needed.
        d[ch] = o > 65535.0f ? 65535 : (uint16_t)(int)o;
    }
}

// A pixel the detail mask leaves alone: the source copied.
inline void ContrastCopy(const LocalV& v, size_t px)
{
    // Only the first three channels are copied; any further channel of the destination is left as
    // it is.
    const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
    uint16_t* d = v.destination + px * (size_t)v.destinationchannels;
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

// Kernel type in the shape RZ_FrameWindowV tasks expect: a static Pixel templated on whether the
// window lies inside the row.
struct ContrastKernel {
    using V = LocalV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const int m = v.mask[px];
        // Mask values below 256 leave the pixel alone, and its window is never read.
        if (m < 256) {
            ContrastCopy(v, px);
            return;
        }
        const int ci = v.lum[px];
        float snw, sw;
        WindowSums<Inner>(v, x, y, dyFirst, dyLast, ci, &snw, &sw);
        ContrastFinish(v, px, ci, m, snw, sw);
    }
};

#if defined(__x86_64__) && defined(__GNUC__)
// Enables the eight-lane path in x86-64 builds with GCC-style intrinsics; whether it runs is still
// decided at run time by WideSums.
#define RZ_LOCALCONTRAST_WIDE 1

// The window sums of the eight inner pixels x .. x + 7 of row y at once, one pixel a lane:
// every lane adds the same samples in the same order and with the same single-precision
// products and sums as WindowSums<true>, so each lane's sums are that pixel's bit for bit.
// c holds the pixels' 16-bit luminances.
__attribute__((target("avx2"))) void WindowSums8(const LocalV& v, int x, int y, int dyFirst, int dyLast,
                                                 const int* c, float* snw, float* sw)
{
    // Per lane 65536 - c, so that adding a sample n gives the same range-table index as WindowSums
    // uses.
    const __m256i origin = _mm256_sub_epi32(_mm256_set1_epi32(65536),
                                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c)));
    __m256 a = _mm256_setzero_ps(), b = _mm256_setzero_ps();
    // Rows and columns advance by the sampling step, as in the scalar walk.
    const int s = v.step;
    for (int dy = dyFirst; dy <= dyLast; dy += s) {
        // E is the half width of the window outline at row offset dy, read from the record's lx
        // table.
        const int E = v.lx[RZ_MAX_KERNEL_HEIGHT + dy];
        const uint16_t* row = v.lum + (size_t)(y + dy) * (size_t)v.width + (size_t)x;
        const float* spatial = localexp + RZ_LocalExpIndex(0, dy);
        for (int dx = -E; dx <= E; dx += s) {
            // Eight consecutive 16-bit luminances starting at column x + dx: lane j reads column x
            // + j + dx, the same offset its own scalar window would read.
            const __m256i n = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + dx)));
            // Gathers each lane's range weight from RZ_temp4_table with element size 4 bytes.
            const __m256 range = _mm256_i32gather_ps(RZ_temp4_table, _mm256_add_epi32(origin, n), 4);
            // The spatial weight depends only on (dx, dy), so one value is broadcast to all lanes.
            const __m256 w = _mm256_mul_ps(_mm256_set1_ps(spatial[dx]), range);
            a = _mm256_add_ps(a, _mm256_mul_ps(_mm256_cvtepi32_ps(n), w));
            b = _mm256_add_ps(b, w);
        }
    }
    // The weightless-window fallback of WindowSums is not applied here; ContrastInnerRun does it
    // per lane.
    _mm256_storeu_ps(snw, a);
    _mm256_storeu_ps(sw, b);
}

bool WideSums()
{
    // The processor check runs once, on the first call; later calls return the stored result.
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

// The inner run x .. end - 1 of row y: eight pixels at a time through WindowSums8 where
// the processor has it (groups whose mask leaves every pixel alone read no window), the
// rest one by one.
void ContrastInnerRun(const LocalV& v, int x, int end, int y, int dyFirst, int dyLast)
{
#ifdef RZ_LOCALCONTRAST_WIDE
    // An empty row range (dyFirst > dyLast) skips the wide path, and the scalar loop below then
    // handles the whole run.
    if (WideSums() && dyFirst <= dyLast) {
        for (; x + 8 <= end; x += 8) {
            const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
            int c[8], m[8];
            bool any = false;
            for (int j = 0; j < 8; ++j) {
                m[j] = v.mask[px + j];
                c[j] = v.lum[px + j];
                // any becomes true when at least one of the eight pixels is touched by the mask.
                any = any || m[j] >= 256;
            }
            float snw[8], sw[8];
            // When no pixel of the group passes the mask, the sums are never computed and never
            // read, because every lane takes the copy branch.
            if (any)
                WindowSums8(v, x, y, dyFirst, dyLast, c, snw, sw);
            for (int j = 0; j < 8; ++j) {
                if (m[j] < 256) {
                    ContrastCopy(v, px + j);
                    continue;
                }
                // A window without weight counts as flat, as in WindowSums.
                if (!(sw[j] > 0.0f)) {
                    snw[j] = (float)c[j];
                    sw[j] = 1.0f;
                }
                ContrastFinish(v, px + j, c[j], m[j], snw[j], sw[j]);
            }
        }
    }
#endif
    // Finishes the last fewer-than-eight pixels, or the whole run without AVX2.
    for (; x < end; ++x)
        ContrastKernel::Pixel<true>(v, x, y, dyFirst, dyLast);
}

// Reduced task: each row is split into a left edge, an inner run and a right edge, so only the
// edges pay for window clipping or wrapping.
void RZ_Task_calcPixelLocalContrastReduced_split(TaskFuncParams tp)
{
    const LocalV& v = *static_cast<const LocalV*>(tp.pv);
    int leftEnd, innerEnd;
    RZ_FrameSplitRow(v.width, v.lxmax, &leftEnd, &innerEnd);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        // Vertical extent of the window for row y, from radius, step, height and panorama mode.
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        for (int x = 0; x < leftEnd; ++x)
            ContrastKernel::Pixel<false>(v, x, y, dyFirst, dyLast);
        ContrastInnerRun(v, leftEnd, innerEnd, y, dyFirst, dyLast);
        // Starting at the larger split point keeps columns from being done twice when the inner
        // run is empty (innerEnd < leftEnd).
        for (int x = innerEnd < leftEnd ? leftEnd : innerEnd; x < v.width; ++x)
            ContrastKernel::Pixel<false>(v, x, y, dyFirst, dyLast);
    }
}

void RZ_Task_calcPixelLocalContrast(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<LocalV>(tp, [](const LocalV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const int m = v.mask[px];
        if (m < 256)
            return s;
        const int c = v.lum[px];
        float snw, sw;
        WindowSums<false>(v, x, y, dyFirst, dyLast, c, &snw, &sw);
        // mu and l are the window mean and the pixel's luminance in the 0..1 scale; their
        // difference, scaled back to levels, indexes the contrast curve.
        const float mu = snw * K * (1.0f / sw);
        const float l = (float)c * K;
        const float dd = l - mu;
        const float l2 = dd < 0.0f ? l - v.k * RZ_temp3_table[RZ_TonalIndex(-dd * 65535.0f)]
                                   : l + v.k * RZ_temp3_table[RZ_TonalIndex(dd * 65535.0f)];
        // The 0.001 keeps the ratio finite for black pixels.
        const float q = l2 / (l + 0.001f);
        const float W = (float)m * RZ_temp2_table[c] * K;
        return RZ_float3{s.x * (1.0f - W) + W * RZ_clamp(s.x * q, 0.0f, 1.0f),
                         s.y * (1.0f - W) + W * RZ_clamp(s.y * q, 0.0f, 1.0f),
                         s.z * (1.0f - W) + W * RZ_clamp(s.z * q, 0.0f, 1.0f)};
    });
}

// ---- local contour -----------------------------------------------------------------------------

inline RZ_float3 ContourEffect(RZ_float3 s, int c, float snw, float sw, float e20)
{
    // d is the pixel's luminance minus the window mean, in the 0..1 scale.
    const float d = (float)c * K + (-K * snw / sw);
    const float vv = 1.0f - e20 * std::fabs(d);
    // g equals e20 x |d|; for example e20 = 6 and |d| = 0.05 give g = 0.3, so a channel of 0.5
    // becomes 0.5 + 0.3 x 0.25 = 0.575 before mixing.
    const float g = 1.0f - vv;
    // F is the spline value at this luminance, used directly as the mix weight; there is no detail
    // mask in this kernel.
    const float F = RZ_temp2_table[c];
    const float in[3] = {s.x, s.y, s.z};
    float out[3];
    for (int k = 0; k < 3; ++k) {
        const float ch2 = in[k] + g * in[k] * in[k];
        out[k] = in[k] * (1.0f - F) + F * RZ_clamp(ch2, 0.0f, 1.0f);
    }
    return RZ_float3{out[0], out[1], out[2]};
}

struct ContourKernel {
    using V = LocalV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const int c = v.lum[px];
        float snw, sw;
        WindowSums<Inner>(v, x, y, dyFirst, dyLast, c, &snw, &sw);
        // Reads the pixel's own source colour and writes the mixed result to the destination.
        const RZ_float3 e = ContourEffect(RZ_FrameReadPixel(v.source + px * (size_t)v.sourcechannels), c, snw, sw, v.k);
        RZ_FrameWritePixel(v.destination + px * (size_t)v.destinationchannels, e);
    }
};

// The generic reduced split task runs ContourKernel::Pixel over the edges and the inner run.
void RZ_Task_calcPixelLocalContourReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<ContourKernel>(tp); }

void RZ_Task_calcPixelLocalContour(TaskFuncParams tp)
{
    // Full-precision contour: the same effect on the float colour handed in by
    // RZ_TonalWindowFullTask.
    RZ_TonalWindowFullTask<LocalV>(tp, [](const LocalV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        const int c = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
        float snw, sw;
        WindowSums<false>(v, x, y, dyFirst, dyLast, c, &snw, &sw);
        return ContourEffect(s, c, snw, sw, v.k);
    });
}

// ---- drivers -------------------------------------------------------------------------------------

// Radius, step and weight scale of the record from its radius slider.
void SetWindow(RZ_Params* params)
{
    // Also writes the sampling step and the spatial weight scale (localexpk) into the record.
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_v.step, &s_v.localexpk);
}

// Buffers of the two local contrast kernels, freed together.
struct ContrastBuffers {
    // All four buffers are freed by the destructor on every return path of RunLocalContrast.
    uint16_t* mask = nullptr;
    uint16_t* copy = nullptr;
    uint16_t* colmap = nullptr;
    uint16_t* lum = nullptr;
    ~ContrastBuffers()
    {
        RZ_FrameFree(mask);
        RZ_FrameFree(copy);
        RZ_FrameFree(colmap);
        RZ_FrameFree(lum);
    }
};

struct MaskSettings {
    // True for the mask-controlled driver: chooses the slider-driven detail mask, the smoothing,
    // the inversion and the mask display.
    bool controlled;  // MaskLocalContrast
    int curveRow, comboRow, geometryRow;
};

// Shared driver: de-noised copy, luminance picture, detail mask, then the Pre1 and Pre3 table
// passes and the main pass; ms picks the mask branch and the parameter rows.
int RunLocalContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, const MaskSettings& ms)
{
    // This first set-up only checks the pictures and gives the size; the record is set up again
    // before the main pass.
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    s_v.wrap = nullptr;
    if (s_v.width == 0 || s_v.height == 0)
        return RZ_OK;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;

    // Strength mapping: a slider of 0.25 gives k = 0 and 1 gives s1 = 1.5 x 1^0.75 = 1.5, so k =
    // 7.5; below 0.25 it stays linear, so 0 gives k = 5 x -0.25 = -1.25.
    float s1 = params->p[1][0] - 0.25f;
    if (s1 > 0.0f)
        s1 = 1.5f * RZ_pow(s1 / 0.75f, 0.75f);
    const float k = 5.0f * s1;

    ContrastBuffers b;
    // 2 bytes a pixel for the mask and 6 for the three-channel copy; the copy is tried only when
    // the mask exists, so one null test covers both.
    b.mask = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    b.copy = b.mask ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6)) : nullptr;
    if (b.copy == nullptr)
        return RZ_ERR_NOMEMORY;
    // The colour map is needed only in the adaptive luminance mode.
    if (RZ_UI_GetAdaptiveLumPerPixelMode() > 0) {
        b.colmap = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
        if (b.colmap == nullptr)
            return RZ_ERR_NOMEMORY;
    }

    // De-noised copy of the source, reported in a tenth of the span.
    RZ_Params denoise = *params;
    // The de-noise record keeps the other settings but gets its radius and rows 1 to 3 set here.
    denoise.p[0][0] = 0.5f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memset(denoise.p[1], 0, sizeof(denoise.p[1]));
    std::memcpy(denoise.p[1], flat, sizeof(flat));
    std::memset(denoise.p[2], 0, sizeof(denoise.p[2]));
    denoise.p[2][1] = 100.0f;
    std::memset(denoise.p[3], 0, sizeof(denoise.p[3]));
    const float delta = progressdelta;
    // A tenth of this driver's progress span goes to the sub-kernel; the span is restored right
    // after.
    progressdelta = delta / 10.0f;
    // Writes a 6-byte-per-pixel de-noised copy into b.copy; the source is not changed.
    const int rc = RZ_CallSubKernel("RZ_calcPixelDeNoiseMinMax", width, height, source, b.copy, srcPixelBytes,
                                    6, &denoise);
    progressdelta = delta;
    RZ_ClearBuffer();
    // Any failure of the sub-kernel is reported as missing memory, with nothing written.
    if (rc != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // A cancel here returns before the destination is touched.
    if (RZ_FrameCancelled())
        return RZ_OK;

    b.lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    if (b.lum == nullptr)
        return RZ_ERR_NOMEMORY;
    // The map is built only when it was allocated and the adaptive mode is still on.
    const bool useMap = b.colmap != nullptr && RZ_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (useMap)
        RZ_calcTMcalcColmap(b.copy, b.colmap, w, h, 6, 6, params->p[0][0]);
    RZ_calcMaskLumPic(b.copy, b.lum, useMap ? b.colmap : nullptr, w, h, params);
    // Progress at 20 % of the span once the luminance picture exists.
    C_AddMessage(category, progressstart + 0.2f * progressdelta);

    // Detail mask of the luminance picture.
    const int T = RZ_FrameThreads() * RZ_FrameMultiplier();
    float smoothing;
    if (ms.controlled) {
        const float a = params->p[4][0] - 0.5f;
        // add = sign(a) x (2a)^2: a slider of 1 gives a = 0.5 and add = 1, a slider of 0.25 gives
        // add = -0.25.
        const float add = (a > 0.0f ? 1.0f : a < 0.0f ? -1.0f : 0.0f) * (2.0f * a) * (2.0f * a);
        RZ_Mask_CalcDetailMask(1, T, w, h, b.lum, b.mask, params->p[2][0], add, 1.0f, params);
        smoothing = params->previewscalingfactor * (50.0f * params->p[3][0]);
    } else {
        RZ_Mask_CalcDetailMask(1, T, w, h, b.lum, b.mask, 0.8f, 0.0f, k, params);
        smoothing = params->previewscalingfactor * 20.0f;
    }
    // Smoothing below 0.001 skips the blur together with the normalisation before it.
    if (smoothing >= 0.001f) {
        RZ_Mask_Normalize(b.mask, w, h, params);
        // The copy is no longer needed: it serves as the blur's temporary picture.
        RZ_Mask_BlurNoAlloc(b.mask, w, h, b.copy, smoothing);
    }
    RZ_Mask_Normalize(b.mask, w, h, params);
    if (ms.controlled)
        RZ_Mask_Invert(b.mask, w, h, (int)(params->p[5][0] + 0.4f), params);
    RZ_FrameFree(b.copy);
    // Set to null so the destructor does not free it a second time.
    b.copy = nullptr;
    if (RZ_FrameCancelled())
        return RZ_OK;

    // Window, tables and weights; the main pass writes the destination.
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                       params);
    s_v.wrap = nullptr;
    SetWindow(params);
    s_v.lum = b.lum;
    s_v.mask = b.mask;
    s_v.k = k;
    s_v.contrastTable = true;
    std::memcpy(s_v.curve, params->p[ms.curveRow], sizeof(s_v.curve));
    // If the window cannot be prepared, nothing else has been set up that needs releasing.
    if (RZ_FramePrepareWindow(&s_v) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // Pre1 must finish first: it fills the tables the main pass reads.
    const bool curves = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelLocalContrast, &TaskParams);
    if (curves)
        s_contrastCurveReady = true;
    // A Pre1 pass that did not finish skips Pre3 and, through tables, the main pass.
    const bool tables = curves && RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);
    // After the window is prepared, every return releases it.
    if (RZ_FramePrepareLayer(&s_v, ms.comboRow, ms.geometryRow) != RZ_OK) {
        RZ_FrameReleaseWindow(&s_v);
        return RZ_ERR_NOMEMORY;
    }
    // The main pass reports into the second half of the span, and progressstart / progressdelta
    // are left there afterwards.
    progressstart += 0.5f * progressdelta;
    progressdelta = 0.5f * progressdelta;
    bool ran = false;
    if (tables)
        ran = RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelLocalContrast,
                                   RZ_Task_calcPixelLocalContrastReduced_split,
                                   RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&s_v);

    // Mask display of the controlled kernel, over the finished picture (finished even when a
    // cancel request comes meanwhile).
    const int A = ms.controlled ? (int)(16384.0f * params->p[6][0]) : 0;
    if (ran && A > 2) {
        RZ_MaskDetailV show;
        // The finished destination is both input and output of the mask display.
        RZ_FrameInitRecord(&show, &TaskParams, width, height, destination, destination, 6, 6, params);
        show.geometryrow = ms.geometryRow;
        show.picture = destination;
        show.lumpic = b.lum;
        show.detmask = b.mask;
        show.showstrength = A > 16384 ? 16384 : A;
        RZ_FrameSweepPass(RZ_TaskPreDetShow_calcPixelMask, &TaskParams, h);
    }
    return RZ_OK;
}

}  // namespace

// Rows: 2 spline, 3 combo, 4 geometry.
int RZ_calcPixelLocalContrast(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    return RunLocalContrast(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                            MaskSettings{false, 2, 3, 4});
}

// Rows: 7 spline, 8 combo, 9 geometry, with the slider-driven mask.
int RZ_calcPixelMaskLocalContrast(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params)
{
    return RunLocalContrast(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                            MaskSettings{true, 7, 8, 9});
}

// Contour driver: luminance picture, then Pre3 and Pre1 table passes and the main pass; there is
// no detail mask and no de-noising.
int RZ_calcPixelLocalContour(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    s_v.wrap = nullptr;
    if (s_v.width == 0 || s_v.height == 0)
        return RZ_OK;
    // The scratch buffer belongs to the engine and is not freed here.
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The prepared record is saved and put back around the luminance call, and the task parameters
    // are pointed at it again before any pass.
    const LocalV layer = s_v;
    RZ_calcMaskLumPic(source, lum, nullptr, layer.width, layer.height, params);
    s_v = layer;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    SetWindow(params);
    s_v.lum = lum;
    s_v.mask = nullptr;
    // Strength: a slider of 0.5 gives k = 0, 1 gives 30 and 0 gives -30.
    s_v.k = 20.0f * ((params->p[1][0] - 0.5f) * 3.0f);
    // Pre1 then fills only the spline and the range weights; RZ_temp3_table is not used by the
    // contour kernels.
    s_v.contrastTable = false;
    std::memcpy(s_v.curve, params->p[2], sizeof(s_v.curve));
    if (RZ_FramePrepareWindow(&s_v) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // A cancel or a failed table pass skips the main pass; the driver still returns RZ_OK.
    if (!RZ_FrameCancelled() && RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelLocalContrast, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelLocalContour, RZ_Task_calcPixelLocalContourReduced_split,
                             RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&s_v);
    return RZ_OK;
}
