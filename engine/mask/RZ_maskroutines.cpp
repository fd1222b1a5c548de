// Shared mask routines (see RZ_maskroutines.h).
#include "mask/RZ_maskroutines.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "core/RZ_blur.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"

namespace {

// Entries of the detail table (2^19).
constexpr int kDetailTableSize = 524288;
// Scale of the interior pixels' detail measure (16 x 65535^2 in single precision).
constexpr float kDetailInteriorScale = 16.0f * 65535.0f * 65535.0f;
// Slots of the per-band minimum and maximum of the normalise pass.
constexpr int kMaxNormaliseBands = 32;

// The detail table: entry i = (int)((i / 2^19)^k x 65535) for the exponent of the last
// rebuild; zeros before the first. Private to the mask routines. A rebuild for the exponent
// the table already holds is skipped: its 2^19 powers are the same numbers again.
int32_t s_detailTable[kDetailTableSize];
// Set by the first rebuild and never cleared, so a call with rebuild 0 before any rebuild reads
// the all-zero table.
bool s_detailTableBuilt = false;
// Compared for exact equality before a rebuild; it only counts once s_detailTableBuilt is true.
float s_detailTableExponent = 0.0f;

// The one task record that every routine here fills through InitRecord before it runs its bands.
// Fields are reused: luminance carries the second operand of the merge and the mask of the
// overlay, and lo carries the overlay opacity.
struct MaskV : TaskParamsV {
    uint16_t* mask;
    const uint16_t* luminance;
    int panorama;
    float slider;     // detail pass: s' (rebuild) or the slider as passed
    float exponent;   // detail table exponent k
    float add;        // luminance-add amount A
    float invert;     // invert sign
    int lo, hi;       // normalise bounds
    // One slot per band of the normalise min/max pass, indexed by the band's taskidx, which is why
    // the normalise pass uses at most 32 bands.
    int bandmin[kMaxNormaliseBands];
    int bandmax[kMaxNormaliseBands];
};

// The band header handed to RZ_RunBands; InitRecord links it to s_v so that tp.pv of every band
// points there.
TaskFuncParams TaskParams;
MaskV s_v;

// Passes the mask as both pictures of the frame record and resets luminance, so a stale second
// operand from an earlier routine cannot leak into the next one. Panorama mode is read afresh on
// every call.
void InitRecord(int width, int height, uint16_t* mask)
{
    // Static, so the pointer stored in the record stays valid while the bands run.
    static RZ_Params none;  // the mask tasks read no record field
    RZ_FrameInitRecord(&s_v, &TaskParams, (unsigned)width, (unsigned)height, mask, mask, 2, 2, &none);
    s_v.mask = mask;
    s_v.luminance = nullptr;
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
}

// Row bands whose result is always whole (a refused band runs here).
void Bands(RZ_TaskFunc task, int rows, int bands)
{
    // A band the pool refuses runs on the calling thread, so the mask is complete when this
    // returns.
    RZ_RunBands(task, &TaskParams, rows, bands, RZ_BANDS_RUN_REFUSED_HERE);
}

int BandCount()
{
    // Threads times the frame multiplier. Only the normalise pass caps this, because its per-band
    // slots are limited to 32.
    return RZ_FrameThreads() * RZ_FrameMultiplier();
}

inline const MaskV& Rec(const TaskFuncParams& tp)
{
    return *static_cast<const MaskV*>(tp.pv);
}

}  // namespace

// ---- luminance ------------------------------------------------------------------------------

void RZ_Mask_LuminanceMap(unsigned short* source, unsigned short* colourmap,
                          unsigned short* luminance, int width, int height, RZ_Params* params)
{
    // The width and height checks come first, so no band is started for an empty picture.
    if (!source || !luminance || !params || width <= 0 || height <= 0)
        return;
    // The luminance rule of the mask tasks, in bands that always complete.
    static RZ_MaskDetailV v;
    v.width = width;
    v.height = height;
    v.params = params;
    v.geometryrow = -1;
    v.source = source;
    // Three 16-bit channels per pixel: the RGB16 source read by the luminance task.
    v.sourcechannels = 3;
    v.picture = source;
    v.lumpic = luminance;
    v.colmap = colourmap;
    TaskFuncParams tp;
    // Zeroed first, so every band field that is not set below starts at 0.
    std::memset(&tp, 0, sizeof(tp));
    tp.xto = width;
    tp.params = params;
    tp.pv = &v;
    RZ_RunBands(RZ_TaskPreLumPic_calcPixelMask, &tp, height, BandCount(), RZ_BANDS_RUN_REFUSED_HERE);
}

// ---- normalise ------------------------------------------------------------------------------

void RZ_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams tp)
{
    MaskV& v = *static_cast<MaskV*>(tp.pv);
    int lo = 65535, hi = 0;
    // The band's rows are packed width values apart, so the band is scanned as one flat run of
    // (yto - yfrom) x width values.
    const uint16_t* m = v.mask + (size_t)tp.yfrom * (size_t)v.width;
    const size_t n = (size_t)(tp.yto - tp.yfrom) * (size_t)v.width;
    for (size_t i = 0; i < n; ++i) {
        lo = m[i] < lo ? m[i] : lo;
        hi = m[i] > hi ? m[i] : hi;
    }
    // Each band writes only its own slot, so the bands need no locking.
    v.bandmin[tp.taskidx] = lo;
    v.bandmax[tp.taskidx] = hi;
}

namespace {

// The stretch of every value lo .. hi, index v - lo: 4 x RZ_MaskStretchQuotient(v, lo, hi - lo).
// Filled per normalisation in bands; the mask pass then reads it instead of dividing.
uint16_t s_stretch[65536];

void StretchTableTask(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    // The task's "rows" are table indices 0 .. hi - lo, one per possible mask value.
    const int lo = v.lo, range = v.hi - v.lo;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        s_stretch[i] = (uint16_t)(4 * RZ_MaskStretchQuotient(lo + i, lo, range));
}

}  // namespace

void RZ_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    // Shifting the base by lo lets a raw mask value index the table directly. For example, with lo
    // = 1000, hi = 2000 and a value of 1500, the lookup reads entry 500, which holds 4 x (500 x
    // 16383 / 1000) = 32764.
    const uint16_t* stretch = s_stretch - v.lo;
    uint16_t* m = v.mask + (size_t)tp.yfrom * (size_t)v.width;
    const size_t n = (size_t)(tp.yto - tp.yfrom) * (size_t)v.width;
    for (size_t i = 0; i < n; ++i)
        m[i] = stretch[m[i]];
}

void RZ_Mask_Normalize(unsigned short* mask, int width, int height, RZ_Params* params)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    InitRecord(width, height, mask);
    int bands = BandCount();
    if (bands > kMaxNormaliseBands)
        bands = kMaxNormaliseBands;
    // Every slot is reset, not only the used ones, so the unused slots (65535 and 0) cannot change
    // the reduction below.
    for (int i = 0; i < kMaxNormaliseBands; ++i) {
        s_v.bandmin[i] = 65535;
        s_v.bandmax[i] = 0;
    }
    Bands(RZ_Mask_TaskPreMinMax_calcPixelMask, height, bands);
    int lo = 65535, hi = 0;
    for (int i = 0; i < kMaxNormaliseBands; ++i) {
        lo = s_v.bandmin[i] < lo ? s_v.bandmin[i] : lo;
        hi = s_v.bandmax[i] > hi ? s_v.bandmax[i] : hi;
    }
    // A uniform mask is left as it is; this also keeps the range hi - lo from being zero in the
    // stretch quotient.
    if (lo >= hi)
        return;
    s_v.lo = lo;
    s_v.hi = hi;
    // Every mask value lies in lo .. hi (they are its minimum and maximum).
    RZ_RunBands(StretchTableTask, &TaskParams, hi - lo + 1, RZ_FrameThreads(), RZ_BANDS_RUN_REFUSED_HERE);
    // This pass runs only after the table is complete, because every band reads entries at any
    // index.
    Bands(RZ_Mask_TaskPreNorm_calcPixelMask, height, BandCount());
}

// ---- blur -----------------------------------------------------------------------------------

namespace {

void Blur(unsigned short* mask, int width, int height, unsigned short* temp, bool ownTemp,
          float radius)
{
    // Also rejects a NaN radius, because the comparison is false for NaN.
    if (!mask || width <= 0 || height <= 0 || !(radius >= 1.0f))
        return;
    // After the check above, one pass happens only at a radius of exactly 1. Any larger radius
    // gets two passes.
    const int passes = radius <= 1.0f ? 1 : 2;
    if (RZ_UI_GetPanoramaMode() != 0) {
        RZ_Params p;
        std::memset(&p, 0, sizeof(p));
        // The panorama blur takes its radius from p[0][0] and its pass count from p[1][0].
        p.p[0][0] = radius;
        p.p[1][0] = (float)passes;
        RZ_BlurUnsignedShortBufferNoClip(width, height, mask, mask, 2, 2, &p);
    } else if (ownTemp) {
        // Radius truncated: 2.9 blurs like 2.
        RZ_MT_BlurUnsignedShortBufferKernelSize((int)radius, passes, width, height, mask, mask, 2, 2);
    } else {
        RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc((int)radius, passes, width, height, mask,
                                                       mask, 2, 2, temp);
    }
}

}  // namespace

void RZ_Mask_Blur(unsigned short* mask, int width, int height, float radius)
{
    Blur(mask, width, height, nullptr, true, radius);
}

void RZ_Mask_BlurNoAlloc(unsigned short* mask, int width, int height, unsigned short* temp,
                         float radius)
{
    Blur(mask, width, height, temp, false, radius);
}

// ---- invert ---------------------------------------------------------------------------------

void RZ_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    RZ_MaskInvertValues(v.mask + (size_t)tp.yfrom * (size_t)v.width,
                        (size_t)(tp.yto - tp.yfrom) * (size_t)v.width);
}

void RZ_Mask_Invert(unsigned short* mask, int width, int height, int flag, RZ_Params* params)
{
    if (flag == 0 || !mask || width <= 0 || height <= 0)
        return;
    InitRecord(width, height, mask);
    Bands(RZ_Mask_TaskPreInvert_calcPixelMask, height, BandCount());
}

// ---- detail mask ------------------------------------------------------------------------------

void RZ_MaskTable_TaskPre_Details_opt(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    // Entry i is (i / 2^19)^k x 65535, truncated. For example, at k = 0.8 entry 262144 is 0.5^0.8
    // x 65535, about 37,600. Every entry stays below 65535 because i / 2^19 stays below 1.
    for (int i = tp.yfrom; i < tp.yto; ++i)
        s_detailTable[i] = (int32_t)(powf((float)i * (1.0f / 524288.0f), v.exponent) * 65535.0f);
}

namespace {

// The detail measure's table index of interior pixel x (1 .. width - 2) of a row: the
// weighted 3 x 3 variance about the mean, scaled into the table.
inline int DetailIndex(const uint16_t* above, const uint16_t* row, const uint16_t* below, int x, float keep,
                       float eps)
{
    // The products kWeight[i / 3] x kWeight[i % 3] give the 1 2 1 / 2 4 2 / 1 2 1 weights, which
    // add up to 16.
    static const int kWeight[3] = {1, 2, 1};
    const int a[9] = {above[x - 1], above[x], above[x + 1], row[x - 1], row[x], row[x + 1], below[x - 1], below[x],
                      below[x + 1]};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += a[i];
    const float mean = (float)sum * 0.11111111f;
    float D = 0.0f;
    for (int i = 0; i < 9; ++i) {
        const float d = mean - (float)a[i];
        D += (float)(kWeight[i / 3] * kWeight[i % 3]) * d * d;
    }
    // D is not divided by the weight sum here: the factor 16 in kDetailInteriorScale does it. This
    // matches the border path, which divides by wsum and then by 65535^2.
    const float xv = D * keep / kDetailInteriorScale + eps;
    // The mask wraps any x at or above 1 back into the table. On a flat patch D = 0 and x = eps:
    // at s = 0 that is 0.0001, giving index 52.
    return (int)(xv * 524288.0f) & (kDetailTableSize - 1);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_MASK_DETAIL_WIDE 1

// DetailIndex of the eight interior pixels x .. x + 7 at once, one pixel a vector lane
// (AVX2): each lane does that pixel's integer sum and its single-precision steps in the
// same order, so the indices are the same bit for bit.
__attribute__((target("avx2"))) void DetailIndex8(const uint16_t* above, const uint16_t* row,
                                                  const uint16_t* below, int x, float keep, float eps,
                                                  int* index)
{
    const uint16_t* rows[3] = {above, row, below};
    __m256i a[9];
    __m256i sum = _mm256_setzero_si256();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Eight consecutive 16-bit values starting at x - 1 + c, widened to 32 bits. The
            // widest load reaches x + 8.
            a[r * 3 + c] = _mm256_cvtepu16_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[r] + x - 1 + c)));
            sum = _mm256_add_epi32(sum, a[r * 3 + c]);
        }
    const __m256 mean = _mm256_mul_ps(_mm256_cvtepi32_ps(sum), _mm256_set1_ps(0.11111111f));
    static const float kWeight[9] = {1.0f, 2.0f, 1.0f, 2.0f, 4.0f, 2.0f, 1.0f, 2.0f, 1.0f};
    __m256 D = _mm256_setzero_ps();
    for (int i = 0; i < 9; ++i) {
        const __m256 d = _mm256_sub_ps(mean, _mm256_cvtepi32_ps(a[i]));
        D = _mm256_add_ps(D, _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(kWeight[i]), d), d));
    }
    // Multiplies by keep before dividing by the scale, the same order as the scalar code, so the
    // two rounding paths agree.
    const __m256 xv = _mm256_add_ps(
        _mm256_div_ps(_mm256_mul_ps(D, _mm256_set1_ps(keep)), _mm256_set1_ps(kDetailInteriorScale)),
        _mm256_set1_ps(eps));
    // Truncating conversion, matching the (int) cast of the scalar path.
    const __m256i i = _mm256_and_si256(_mm256_cvttps_epi32(_mm256_mul_ps(xv, _mm256_set1_ps(524288.0f))),
                                       _mm256_set1_epi32(kDetailTableSize - 1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(index), i);
}

bool WideDetail()
{
    // The CPU check runs once. Later calls return the cached answer.
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

}  // namespace

void RZ_Mask_TaskPre_Details_opt(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    const int w = v.width, h = v.height;
    const float s = v.slider;
    // The same offset as RZ_Mask_SoftnessOffset. keep = 1 - eps makes x = eps at no variation and
    // close to 1 at the largest variation.
    const float eps = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    const float keep = 1.0f - eps;
    const float borderScale = 65535.0f * 65535.0f;
    // With no add and no complement, the table value is stored directly. RZ_Mask_KindOutput would
    // return the same value, since table values never exceed 65535.
    const bool plain = v.add == 0.0f && v.invert >= 0.0f;
    static const int kWeight[3] = {1, 2, 1};
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* row = v.luminance + (size_t)y * w;
        // For interior columns, a missing row above or below is replaced by the pixel's own row,
        // so the 3 x 3 window always holds nine values.
        const uint16_t* above = y > 0 ? row - w : row;
        const uint16_t* below = y < h - 1 ? row + w : row;
        uint16_t* out = v.mask + (size_t)y * w;
        auto put = [&](int x, int index) {
            const int t = s_detailTable[index];
            out[x] = plain ? (uint16_t)t : RZ_Mask_KindOutput(t, row[x], v.add, v.invert);
        };
        for (int x = 0; x < w; ++x) {
            if (x >= 1 && x <= w - 2) {
#ifdef RZ_MASK_DETAIL_WIDE
                // Requires x + 8 <= w - 1, so all eight lanes (up to x + 7) are interior columns
                // and the load up to x + 8 stays inside the row.
                if (x + 8 <= w - 1 && WideDetail()) {
                    int index[8];
                    DetailIndex8(above, row, below, x, keep, eps, index);
                    for (int j = 0; j < 8; ++j)
                        put(x + j, index[j]);
                    // Together with the loop's ++x, this moves on by eight.
                    x += 7;
                    continue;
                }
#endif
                put(x, DetailIndex(above, row, below, x, keep, eps));
                continue;
            }
            // Only the first and last columns reach this point. Here missing rows are skipped
            // rather than replaced.
            int vals[9], wts[9], n = 0, sum = 0, wsum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const uint16_t* r = v.luminance + (size_t)yy * w;
                for (int dx = -1; dx <= 1; ++dx) {
                    int c = x + dx;
                    if (c < 0 || c >= w) {
                        // Outside panorama mode, a column beyond the edge is left out. In panorama
                        // mode it wraps to the opposite edge of the same row r.
                        if (!v.panorama)
                            continue;
                        c = c < 0 ? c + w : c - w;
                    }
                    vals[n] = r[c];
                    wts[n] = kWeight[dy + 1] * kWeight[dx + 1];
                    sum += vals[n];
                    wsum += wts[n];
                    ++n;
                }
            }
            // n is at least 1, because the centre pixel is always in range. For example, at the
            // corner (0, 0) outside panorama mode there are four values with weights 4, 2, 2 and
            // 1, so wsum = 9.
            const float mean = (float)sum / (float)n;
            float D = 0.0f;
            for (int i = 0; i < n; ++i) {
                const float d = mean - (float)vals[i];
                D += (float)wts[i] * d * d;
            }
            D /= (float)wsum;
            const float xv = D / borderScale * keep + eps;
            put(x, (int)(xv * 524288.0f) & (kDetailTableSize - 1));
        }
    }
}

void RZ_Mask_CalcDetailMask(int rebuild, int tasks, int width, int height,
                            unsigned short* luminance, unsigned short* mask, float slider,
                            float add, float invert, RZ_Params* params)
{
    if (!luminance || !mask || width <= 0 || height <= 0)
        return;
    InitRecord(width, height, mask);
    s_v.luminance = luminance;
    s_v.slider = slider;
    if (rebuild != 0) {
        // Scaling by 0.99 keeps sqrt(s') below 1. For example, slider 1 gives s' = 0.99 and k =
        // 0.8 - 0.799 x 0.995, about 0.005; slider 0 gives k = 0.8.
        s_v.slider = 0.99f * slider;
        s_v.exponent = 0.8f - 0.799f * sqrtf(s_v.slider);
        // The table is rebuilt only for a new exponent or on the first use. Its 2^19 entries are
        // split into bands over the thread count.
        if (!s_detailTableBuilt || !(s_detailTableExponent == s_v.exponent)) {
            RZ_RunBands(RZ_MaskTable_TaskPre_Details_opt, &TaskParams, kDetailTableSize,
                        RZ_FrameThreads(), RZ_BANDS_RUN_REFUSED_HERE);
            s_detailTableBuilt = true;
            s_detailTableExponent = s_v.exponent;
        }
    }
    s_v.add = add;
    s_v.invert = invert;
    // The caller's band count is used here, unlike the other routines, which use BandCount.
    Bands(RZ_Mask_TaskPre_Details_opt, height, tasks < 1 ? 1 : tasks);
}

// ---- merge and overlay --------------------------------------------------------------------

void RZ_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    uint16_t* e = v.mask + (size_t)tp.yfrom * (size_t)v.width;
    const uint16_t* k = v.luminance + (size_t)tp.yfrom * (size_t)v.width;
    const size_t n = (size_t)(tp.yto - tp.yfrom) * (size_t)v.width;
    // Taking the minimum means each merged kernel mask can only narrow the effect mask.
    for (size_t i = 0; i < n; ++i)
        e[i] = k[i] < e[i] ? k[i] : e[i];
}

void RZ_Mask_ToFinal(unsigned short* effectMask, unsigned short* kernelMask, int width,
                     int height, RZ_Params* params)
{
    if (!effectMask || !kernelMask || width <= 0 || height <= 0)
        return;
    InitRecord(width, height, effectMask);
    // The second operand travels in the luminance field of the record.
    s_v.luminance = kernelMask;  // the second operand
    Bands(RZ_Mask_TaskPreToFinal_calcPixelMask, height, BandCount());
}

void RZ_Mask_TaskPreShow_calcPixelMask(TaskFuncParams tp)
{
    const MaskV& v = Rec(tp);
    // The opacity arrives in the record's lo field, already capped at 16384 by RZ_Mask_Show.
    const int64_t o = v.lo;  // opacity
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* m = v.luminance + (size_t)y * (size_t)v.width;
        // Here v.mask is the RGB16 destination, three values per pixel, so its row stride is 3 x
        // width.
        uint16_t* d = v.mask + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, d += 3) {
            const int64_t mo = (int64_t)m[x] * o;
            for (int c = 0; c < 3; ++c) {
                // A weighted mean in units of 1/16384. For example, with o = 8192, m = 65535 and c
                // = 0: (65535 x 8192) >> 14 = 32767.
                const int64_t r = (mo + (int64_t)d[c] * (16384 - o)) >> 14;
                d[c] = (uint16_t)(int)((float)r * RZ_FRAME_TOFLOAT * 65535.0f);
            }
        }
    }
}

void RZ_Mask_Show(unsigned short* destination, const unsigned short* mask, int width, int height,
                  int opacity, RZ_Params* params)
{
    // An opacity at or below 2 draws nothing and leaves the destination untouched.
    if (opacity <= 2 || !destination || !mask || width <= 0 || height <= 0)
        return;
    // The destination goes into the record's mask field, which the show task writes. The grey mask
    // is read through the luminance field.
    InitRecord(width, height, destination);
    s_v.luminance = mask;
    s_v.lo = opacity > 16384 ? 16384 : opacity;
    Bands(RZ_Mask_TaskPreShow_calcPixelMask, height, BandCount());
}
