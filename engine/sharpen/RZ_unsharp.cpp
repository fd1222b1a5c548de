// Unsharp sharpening: RZ_calcPixelSharpen ("Schärfen") and the sharpening sub-kernel of the
// tone-mapping iterations, RZ_calcPixelSubSharpen. Both stretch a pixel's luminance against
// the darkest and brightest luminance of its 3 x 3 neighbourhood and scale its three
// channels by one common factor.
//
// Passes: the luminance picture (16-bit, in the scratch buffer), for Sharpen the masking
// table of row 1 in RZ_temp2_table, then the main pass, which reads only the centre pixel
// of the source and the luminance picture and writes the destination directly (source and
// destination may be the same picture). Progress after batches 0, 8, 16, ...
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpencommon.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

struct UnsharpV : TaskParamsV {
    const uint16_t* lum = nullptr;  // luminance picture
    float strength = 0.0f;          // s
    float share = 0.0f;             // k (SubSharpen)
    int panorama = 0;               // columns wrap at the left and right edges
};

TaskFuncParams TaskParams;
UnsharpV s_v;

// Smallest and largest luminance of the 3 x 3 window of (x, y): rows outside the picture
// are left out, columns too unless the picture wraps.
inline void Window(const UnsharpV& v, int x, int y, int* lo, int* hi)
{
    int xs[3] = {x - 1, x, x + 1};
    int nx = 3, first = 0;
    if (xs[0] < 0) {
        if (v.panorama)
            xs[0] = v.width - 1;
        else
            first = 1;
    }
    if (xs[2] >= v.width) {
        if (v.panorama)
            xs[2] = 0;
        else
            nx = 2;
    }
    const int y0 = y > 0 ? y - 1 : y, y1 = y + 1 < v.height ? y + 1 : y;
    int a = 65535, b = 0;
    for (int yy = y0; yy <= y1; ++yy) {
        const uint16_t* row = v.lum + (size_t)yy * (size_t)v.width;
        for (int i = first; i < nx; ++i) {
            const int q = row[xs[i]];
            a = q < a ? q : a;
            b = q > b ? q : b;
        }
    }
    *lo = a;
    *hi = b;
}

// ---- RZ_calcPixelSharpen ---------------------------------------------------------------

// Masked sharpened colour c (0..1) of a pixel with luminance Y whose window's darkest and
// brightest luminance are lo and hi.
inline RZ_float3 SharpenColour(const UnsharpV& v, RZ_float3 c, int Y, int lo, int hi)
{
    RZ_float3 e = c;
    if (hi != lo) {
        float w = (float)(hi - lo) * 3.0518044e-4f;
        if (w > 1.0f)
            w = 1.0f;
        float q = 0.0f;
        if (Y != 0)
            q = (float)(Y - (lo >> 1)) /
                (((float)Y * RZ_FRAME_TOFLOAT) * (float)((hi >> 1) + 32768 - (lo >> 1)));
        const float s = v.strength;
        const float f = (1.0f - s) + s * ((1.0f - w) + w * q);
        e = RZ_float3{c.x * f, c.y * f, c.z * f};
    }
    const float mk = RZ_temp2_table[Y];
    const float im = 1.0f - mk;
    return RZ_float3{c.x * im + e.x * mk, c.y * im + e.y * mk, c.z * im + e.z * mk};
}

// Masked sharpened colour of pixel (x, y) with colour c (0..1).
inline RZ_float3 SharpenColour(const UnsharpV& v, RZ_float3 c, int x, int y)
{
    int lo, hi;
    Window(v, x, y, &lo, &hi);
    return SharpenColour(v, c, v.lum[(size_t)y * (size_t)v.width + (size_t)x], lo, hi);
}

inline uint16_t Clamp16(float v)
{
    return v < 0.0f ? 0 : (v > 1.0f ? 65535 : (uint16_t)(int)(v * 65535.0f));
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_SHARPEN_WIDE 1

// The reduced row's eight interior pixels x .. x + 7 (columns 1 .. width - 2) at once, one
// pixel a vector lane (AVX2): the window's darkest and brightest luminance, then
// SharpenColour and Clamp16 with the same single-precision steps in the same order and the
// branches as compare-and-select, so the picture is the same bit for bit.
__attribute__((target("avx2"))) void SharpenReduced8(const UnsharpV& v, const uint16_t* above, const uint16_t* row,
                                                     const uint16_t* below, int x, const uint16_t* s, uint16_t* d)
{
    __m256i lo = _mm256_set1_epi32(65535), hi = _mm256_setzero_si256();
    const uint16_t* const rows[3] = {above, row, below};
    for (const uint16_t* r : rows)
        for (int c = -1; c <= 1; ++c) {
            const __m256i n = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + x + c)));
            lo = _mm256_min_epi32(lo, n);
            hi = _mm256_max_epi32(hi, n);
        }
    const __m256i Y = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    __m256 w = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(hi, lo)), _mm256_set1_ps(3.0518044e-4f));
    w = _mm256_blendv_ps(w, one, _mm256_cmp_ps(w, one, _CMP_GT_OQ));
    const __m256i lo1 = _mm256_srli_epi32(lo, 1), hi1 = _mm256_srli_epi32(hi, 1);
    const __m256 num = _mm256_cvtepi32_ps(_mm256_sub_epi32(Y, lo1));
    const __m256 den = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(Y), _mm256_set1_ps(RZ_FRAME_TOFLOAT)),
                                     _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_add_epi32(hi1, _mm256_set1_epi32(32768)), lo1)));
    const __m256i black = _mm256_cmpeq_epi32(Y, _mm256_setzero_si256());
    const __m256 q = _mm256_blendv_ps(_mm256_div_ps(num, den), zero, _mm256_castsi256_ps(black));
    const __m256 f = _mm256_add_ps(_mm256_set1_ps(1.0f - v.strength),
                                   _mm256_mul_ps(_mm256_set1_ps(v.strength),
                                                 _mm256_add_ps(_mm256_sub_ps(one, w), _mm256_mul_ps(w, q))));
    const __m256 flat = _mm256_castsi256_ps(_mm256_cmpeq_epi32(hi, lo));
    const __m256 mk = _mm256_i32gather_ps(RZ_temp2_table, Y, 4);
    const __m256 im = _mm256_sub_ps(one, mk);
    float in[3][8];
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 3; ++k)
            in[k][j] = s[j * 3 + k] * RZ_FRAME_TOFLOAT;
    uint32_t out[3][8];
    for (int k = 0; k < 3; ++k) {
        const __m256 c = _mm256_loadu_ps(in[k]);
        const __m256 e = _mm256_blendv_ps(_mm256_mul_ps(c, f), c, flat);
        const __m256 r = _mm256_add_ps(_mm256_mul_ps(c, im), _mm256_mul_ps(e, mk));
        // Clamp16: 0 below 0, 65535 above 1, else (int)(r x 65535).
        __m256i t = _mm256_cvttps_epi32(_mm256_mul_ps(r, _mm256_set1_ps(65535.0f)));
        t = _mm256_blendv_epi8(t, _mm256_set1_epi32(65535), _mm256_castps_si256(_mm256_cmp_ps(r, one, _CMP_GT_OQ)));
        t = _mm256_andnot_si256(_mm256_castps_si256(_mm256_cmp_ps(r, zero, _CMP_LT_OQ)), t);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[k]), t);
    }
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 3; ++k)
            d[j * 3 + k] = (uint16_t)out[k][j];
}

bool WideSharpen()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

struct SharpenKernel {
    using V = UnsharpV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v) { return SharpenColour(v, c, x, y); }
    // The window of an inner column is the darkest and brightest of three columns' own
    // (each over the row's window rows), carried along the row: every luminance is read
    // once per row instead of nine times. The edge columns take the general window.
    static void ReducedRow(const V& v, int y)
    {
        const size_t w = (size_t)v.width;
        const uint16_t* s = v.source + (size_t)y * w * 3;
        uint16_t* d = v.destination + (size_t)y * w * 3;
        const uint16_t* above = v.lum + (size_t)(y > 0 ? y - 1 : y) * w;
        const uint16_t* row = v.lum + (size_t)y * w;
        const uint16_t* below = v.lum + (size_t)(y + 1 < v.height ? y + 1 : y) * w;
        auto column = [&](int x, int* lo, int* hi) {
            const int a = above[x], b = row[x], c = below[x];
            const int m = a < b ? a : b, n = a > b ? a : b;
            *lo = m < c ? m : c;
            *hi = n > c ? n : c;
        };
        int lo[3] = {}, hi[3] = {};  // columns x - 1, x, x + 1
        bool carried = false;        // lo and hi hold the columns before x
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
#ifdef RZ_SHARPEN_WIDE
            if (x >= 1 && x + 8 <= v.width - 1 && WideSharpen()) {
                SharpenReduced8(v, above, row, below, x, s, d);
                x += 7;
                s += 21;
                d += 21;
                carried = false;
                continue;
            }
#endif
            int l, h;
            if (x == 0 || x == v.width - 1) {
                Window(v, x, y, &l, &h);
            } else {
                if (!carried) {
                    column(x - 1, &lo[1], &hi[1]);
                    column(x, &lo[2], &hi[2]);
                    carried = true;
                }
                lo[0] = lo[1];
                hi[0] = hi[1];
                lo[1] = lo[2];
                hi[1] = hi[2];
                column(x + 1, &lo[2], &hi[2]);
                l = lo[0] < lo[1] ? lo[0] : lo[1];
                l = lo[2] < l ? lo[2] : l;
                h = hi[0] > hi[1] ? hi[0] : hi[1];
                h = hi[2] > h ? hi[2] : h;
            }
            const RZ_float3 e = SharpenColour(v, RZ_FrameReadPixel(s), row[x], l, h);
            d[0] = Clamp16(e.x);
            d[1] = Clamp16(e.y);
            d[2] = Clamp16(e.z);
        }
    }
};

void RZ_TaskPre1_calcPixelSharpen(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[1]);
}

void RZ_Task_calcPixelSharpen(TaskFuncParams tp)
{
    RZ_FrameTaskFull<SharpenKernel>(tp);
}

void RZ_Task_calcPixelSharpenReduced(TaskFuncParams tp)
{
    RZ_FrameTaskReduced<SharpenKernel>(tp);
}

// ---- RZ_calcPixelSubSharpen ------------------------------------------------------------

// Sub-sharpened channels of the pixel with 16-bit channels src, each limited to 65535
// (and, unlike a plain truncation, to 0 from below).
inline void SubSharpenPixel(const UnsharpV& v, const uint16_t* src, int x, int y, int out[3])
{
    const RZ_Params* p = v.params;
    const int64_t Y = (((int64_t)(int)(p->lumr * 16384.0f) * src[0] +
                        (int64_t)(int)(p->lumg * 16384.0f) * src[1] +
                        (int64_t)(int)(p->lumb * 16384.0f) * src[2]) >> 14);
    int lo, hi;
    Window(v, x, y, &lo, &hi);
    const int64_t ks = (int64_t)(int)(v.share * 16384.0f);
    const float e = 4.656684e-10f;
    const float L = (float)Y * RZ_FRAME_TOFLOAT;
    const float l = (float)((16384 - ks) * Y + ks * lo) * e;
    const float h = (float)((16384 - ks) * Y + ks * hi) * e + 0.5f;
    const float s = v.strength;
    const float f = (1.0f - s) + s * (L - l) / ((h - l) * (L + 0.001f));
    for (int c = 0; c < 3; ++c) {
        const float r = (float)src[c] * f;
        out[c] = r > 65535.0f ? 65535 : (r > 0.0f ? (int)r : 0);
    }
}

void RZ_Task_calcPixelSubSharpenReduced(TaskFuncParams tp)
{
    const UnsharpV& v = *static_cast<const UnsharpV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            int r[3];
            SubSharpenPixel(v, s, x, y, r);
            d[0] = (uint16_t)r[0];
            d[1] = (uint16_t)r[1];
            d[2] = (uint16_t)r[2];
        }
    }
}

void RZ_Task_calcPixelSubSharpen(TaskFuncParams tp)
{
    const UnsharpV& v = *static_cast<const UnsharpV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            const float a = RZ_FrameGeometryOpacity(v, x, y);
            if (!(a > 0.0f)) {
                const uint16_t keep[3] = {s[0], s[1], s[2]};
                d[0] = keep[0];
                d[1] = keep[1];
                d[2] = keep[2];
                continue;
            }
            int r[3];
            SubSharpenPixel(v, s, x, y, r);
            if (a < 1.0f) {
                const RZ_float3 b = RZ_calcGeometryMethodBlend(
                    RZ_float3{(float)s[0], (float)s[1], (float)s[2]},
                    RZ_float3{(float)r[0], (float)r[1], (float)r[2]}, a);
                r[0] = (int)b.x;
                r[1] = (int)b.y;
                r[2] = (int)b.z;
            }
            d[0] = (uint16_t)r[0];
            d[1] = (uint16_t)r[1];
            d[2] = (uint16_t)r[2];
        }
    }
}

// Common start of both drivers: record, luminance picture in the scratch buffer.
// Returns 1 to go on, else the driver's result.
int Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          unsigned sb, unsigned db, RZ_Params* params)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, sb, db, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, sb, db, params);
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    s_v.strength = params->p[0][0];
    return 1;
}

// The luminance pass (RZ_Mask_LuminanceMap: the plain luminance weights of the record).
bool LuminancePass(uint16_t* lum)
{
    RZ_Mask_LuminanceMap(const_cast<unsigned short*>(s_v.source), nullptr, lum, s_v.width,
                         s_v.height, s_v.params);
    TaskParams.pv = &s_v;
    return !RZ_FrameCancelled();
}

}  // namespace

int RZ_calcPixelSharpen(unsigned width, unsigned height, unsigned short* source,
                        unsigned short* destination, unsigned srcPixelBytes,
                        unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    s_v.lum = lum;
    if (RZ_FramePrepareLayer(&s_v, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (!LuminancePass(lum) || !RZ_FramePre1Pass(RZ_TaskPre1_calcPixelSharpen, &TaskParams))
        return RZ_OK;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelSharpen, RZ_Task_calcPixelSharpenReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelSubSharpen(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    s_v.share = params->p[1][0];
    if (RZ_FramePrepareLayer(&s_v, -1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    s_v.lum = lum;
    if (!LuminancePass(lum))
        return RZ_OK;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelSubSharpen,
                         RZ_Task_calcPixelSubSharpenReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
