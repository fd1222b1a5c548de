// Brightness gradient, vignette and centre light (see RZ_vignette.h).
#include "tonal/RZ_vignette.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

// One record serves all three drivers. Each driver fills only the fields its kernel reads, and the
// tasks reach the record through tp.pv.
struct PositionV : TaskParamsV {
    // TiltGamma
    float m = 1.0f;             // gamma exponent
    // TiltWeight raises the squared distance to this power, which gives the plain distance to the
    // power d + 1. The driver sets it to (2 p1 + 1) / 2, so p1 = 0.5 gives 1 and the weight is the
    // squared distance.
    float hexp = 0.5f;          // (d + 1) / 2
    // (x1, y1) is the line's start and (ex, ey) the vector to its end. q is 1 / |e|², so (offset ·
    // e) q is the offset's position along the line in line lengths.
    float x1 = 0, y1 = 0, ex = 0, ey = 0, q = 0;
    // Vignette and CenterLight
    float cx = 0.5f, cy = 0.5f;
    float sx = 1.0f, sy = 1.0f;  // aspect factors of the offsets
    // k is the signed intensity, Lh the height of the light above the centre, and Z the share of
    // the vignetted value in the blend (0 leaves the picture unchanged).
    float k = 0.0f, Lh = 2.0f, Z = 0.0f;
    bool tint = false;
    float tc[3] = {1, 1, 1};
    float lumr = 0, lumg = 0, lumb = 0;
    // ce scales the power change toward the centre and ed the one toward the edges; 0 each means
    // power 1 everywhere.
    float ce = 0.0f, ed = 0.0f;
};

// Both records live for the whole file, so only one driver may run at a time.
TaskFuncParams TaskParams;
PositionV s_v;

// ---- TiltGamma -------------------------------------------------------------------------------------

// Weight of the gamma at (X - x1, Y - y1) = (dx, dy): the distance from the line to the
// power d + 1, at most 1.
inline float TiltWeight(const PositionV& v, float t, float dx, float dy)
{
    // Subtracting t e removes the component along the line and leaves the perpendicular offset.
    // For a zero-length line e is 0, so p is just (dx, dy) and the weight is radial.
    const float px = dx - t * v.ex, py = dy - t * v.ey;
    const float D2 = px * px + py * py;
    // With hexp 1 and a perpendicular distance of 0.2, D2 = 0.04 and the weight is 0.04. Every
    // distance of 1 or more gets the full gamma.
    return RZ_min(1.0f, RZ_pow(D2, v.hexp));
}

// Fills the float curve (i K)^m for the full path, one slice of indices per task.
void RZ_TaskPre1_calcPixelTiltGamma(TaskFuncParams tp)
{
    const PositionV& v = *static_cast<const PositionV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.m);
}

// Integer curve for the reduced path, scaled to 65535. Index 0 is computed as index 1, so the
// first two entries are equal.
void RZ_TaskPre165535_calcPixelTiltGamma(TaskFuncParams tp)
{
    const PositionV& v = *static_cast<const PositionV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_itemp_table[i] = (int32_t)(65535.0f * RZ_pow((float)RZ_imax(1, i) * K, v.m));
}

struct TiltGammaK {
    using V = PositionV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const float X = (1.0f / (float)v.width) * (float)x, Y = (float)y / (float)v.height;
        // The same value as e · (X - x1, Y - y1) q in ReducedRow, written out without forming dx
        // and dy first.
        const float t = (v.ex * X + v.ey * Y - (v.y1 * v.ey + v.x1 * v.ex)) * v.q;
        const float H = TiltWeight(v, t, X - v.x1, Y - v.y1);
        // Mixes the gamma-mapped level with the original by H: H = 0 keeps the channel, and H = 1
        // replaces it.
        auto g = [&](float ch) { return H * RZ_temp_table[RZ_TonalIndex(65535.0f * ch)] + (1.0f - H) * ch; };
        return RZ_float3{g(c.x), g(c.y), g(c.z)};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        const float dy = (float)y / (float)v.height - v.y1;
        const float step = 1.0f / (float)v.width;
        float X = 0.0f;
        for (int x = 0; x < v.width; ++x, X += step, s += v.sourcechannels, d += v.destinationchannels) {
            const float dx = X - v.x1;
            const float H = TiltWeight(v, (dx * v.ex + dy * v.ey) * v.q, dx, dy);
            // The weights a + b = 16384 are 14-bit fixed point. With H = 0.25, a = 4096 and b =
            // 12288, so the result is 0.75 of the source plus 0.25 of the curve. 65535 × 16384
            // still fits in an int.
            const int a = H > 1.0f ? 16384 : (int)(H * 16384.0f), b = 16384 - a;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)((b * (int)s[c] + a * RZ_itemp_table[s[c]]) >> 14);
        }
    }
};

// The full path works on float pixels and the reduced path on 16-bit rows; each reads its own
// table.
void RZ_Task_calcPixelTiltGamma(TaskFuncParams tp) { RZ_FrameTaskFull<TiltGammaK>(tp); }
void RZ_Task_calcPixelTiltGammaReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<TiltGammaK>(tp); }

// ---- Vignette and CenterLight ------------------------------------------------------------------------

// Aspect-corrected offset of pixel (x, y) from the centre.
inline void Offset(const PositionV& v, int x, int y, float* xs, float* ys)
{
    // Positions become fractions of the size, centred on (cx, cy). The offsets are then scaled by
    // sx and sy so that the distance follows the aspect setting.
    const float X = (float)x * (1.0f / (float)v.width), Y = (float)y * (1.0f / (float)v.height);
    *xs = (X - v.cx) * v.sx;
    *ys = (Y - v.cy) * v.sy;
}

// Falloff curve (i K)^m for both vignette paths. A larger m steepens the fall from the centre.
void RZ_TaskPre1_calcPixelVignette(TaskFuncParams tp)
{
    const PositionV& v = *static_cast<const PositionV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.m);
}

// The vignette of channels c (0..1, or levels) at pixel (x, y).
inline void VignetteChannels(const PositionV& v, int x, int y, float c[3])
{
    float xs, ys;
    Offset(v, x, y, &xs, &ys);
    // Lh / R is the cosine between straight down and the ray to the pixel. For example, Lh = 2
    // with an offset of 1.5 gives R = 2.5 and a cosine of 0.8. At the centre the cosine is 1,
    // which reads the table's last entry.
    const float R = std::sqrt(xs * xs + ys * ys + v.Lh * v.Lh);
    float U = RZ_temp_table[RZ_TonalIndex(v.Lh / R * 65535.0f)];
    // V is 0 for U ≤ 0.25 and 1 for U ≥ 0.75. Between those it moves the tinted part from the
    // luminance colour back to the pixel's own colour.
    const float V = RZ_clamp((U - 0.25f) * 2.0f, 0.0f, 1.0f);
    const float lum = v.lumr * c[0] + v.lumg * c[1] + v.lumb * c[2];
    // For a positive k the factor is inverted, so the same falloff works in the opposite
    // direction.
    if (v.k > 0.0f)
        U = 1.0f / U;
    for (int k = 0; k < 3; ++k) {
        const float t = v.tint ? V * c[k] + (1.0f - V) * (lum * v.tc[k]) : c[k];
        // The result keeps (1 - Z) of the channel and adds Z × t × U. With k = 0, Z is 0 and the
        // channel is unchanged.
        c[k] = c[k] * (1.0f - v.Z) + t * v.Z * U;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_VIGNETTE_WIDE 1

// RZ_TonalIndex of eight values (0 below 0 and for NaN, 65535 from 65535 on, else truncated).
__attribute__((target("avx2"))) inline __m256i TonalIndex8(__m256 v)
{
    const __m256 top = _mm256_set1_ps(65535.0f);
    // Values at or above 65535 are replaced before the conversion, because out-of-range floats
    // would not truncate to 65535.
    const __m256i t = _mm256_cvttps_epi32(_mm256_blendv_ps(v, top, _mm256_cmp_ps(v, top, _CMP_GE_OQ)));
    return _mm256_and_si256(t, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// The reduced row's eight pixels x .. x + 7 of row y at once, one pixel a vector lane
// (AVX2): the same single-precision steps in the same order as VignetteChannels and
// ReducedRow, clamps as compare-and-select, so the result is the same bit for bit.
__attribute__((target("avx2"))) void VignetteReduced8(const PositionV& v, int x, int y, const uint16_t* s,
                                                      uint16_t* d)
{
    const size_t sc = (size_t)v.sourcechannels, dc = (size_t)v.destinationchannels;
    float in[3][8];
    // Regroups the interleaved pixels channel by channel. Each level gets the same floor of 1 as
    // the scalar loop.
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 3; ++k)
            in[k][j] = RZ_max(1.0f, (float)s[(size_t)j * sc + (size_t)k]);
    __m256 c[3] = {_mm256_loadu_ps(in[0]), _mm256_loadu_ps(in[1]), _mm256_loadu_ps(in[2])};
    // The column numbers x .. x + 7 as floats, one per lane.
    const __m256 columns = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x),
                                                               _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    const __m256 X = _mm256_mul_ps(columns, _mm256_set1_ps(1.0f / (float)v.width));
    const float Y = (float)y * (1.0f / (float)v.height);
    const __m256 xs = _mm256_mul_ps(_mm256_sub_ps(X, _mm256_set1_ps(v.cx)), _mm256_set1_ps(v.sx));
    const float ys = (Y - v.cy) * v.sy;
    const __m256 R = _mm256_sqrt_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(xs, xs), _mm256_set1_ps(ys * ys)),
                                                  _mm256_set1_ps(v.Lh * v.Lh)));
    const __m256i index =
        TonalIndex8(_mm256_mul_ps(_mm256_div_ps(_mm256_set1_ps(v.Lh), R), _mm256_set1_ps(65535.0f)));
    // Looks up the falloff curve for all eight indices, 4 bytes per entry. Indices stay within
    // 0..65535, as in the scalar path.
    __m256 U = _mm256_i32gather_ps(RZ_temp_table, index, 4);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    // RZ_clamp((U - 0.25) x 2, 0, 1): x < 0 gives 0, else x <= 1 gives x, else 1.
    const __m256 u = _mm256_mul_ps(_mm256_sub_ps(U, _mm256_set1_ps(0.25f)), _mm256_set1_ps(2.0f));
    const __m256 V = _mm256_blendv_ps(_mm256_blendv_ps(one, u, _mm256_cmp_ps(u, one, _CMP_LE_OQ)), zero,
                                      _mm256_cmp_ps(u, zero, _CMP_LT_OQ));
    const __m256 lum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(v.lumr), c[0]),
                                                   _mm256_mul_ps(_mm256_set1_ps(v.lumg), c[1])),
                                     _mm256_mul_ps(_mm256_set1_ps(v.lumb), c[2]));
    if (v.k > 0.0f)
        U = _mm256_div_ps(one, U);
    const __m256 Z = _mm256_set1_ps(v.Z), keep = _mm256_set1_ps(1.0f - v.Z);
    // The indices are written out per channel, then interleaved back into the destination's pixel
    // layout below.
    uint32_t out[3][8];
    for (int k = 0; k < 3; ++k) {
        const __m256 t = v.tint ? _mm256_add_ps(_mm256_mul_ps(V, c[k]),
                                                _mm256_mul_ps(_mm256_sub_ps(one, V),
                                                              _mm256_mul_ps(lum, _mm256_set1_ps(v.tc[k]))))
                                : c[k];
        const __m256 r = _mm256_add_ps(_mm256_mul_ps(c[k], keep), _mm256_mul_ps(_mm256_mul_ps(t, Z), U));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[k]), TonalIndex8(r));
    }
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 3; ++k)
            d[(size_t)j * dc + (size_t)k] = (uint16_t)out[k][j];
}

bool WideVignette()
{
    // The CPU check runs once; later calls read the cached flag.
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}
#endif

struct VignetteK {
    using V = PositionV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        float c[3] = {s.x, s.y, s.z};
        VignetteChannels(v, x, y, c);
        return RZ_float3{c[0], c[1], c[2]};
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t sc = (size_t)v.sourcechannels, dc = (size_t)v.destinationchannels;
        const uint16_t* row = v.source + (size_t)y * (size_t)v.width * sc;
        uint16_t* out = v.destination + (size_t)y * (size_t)v.width * dc;
        int x = 0;
#ifdef RZ_VIGNETTE_WIDE
        // Whole groups of eight go through AVX2, and the scalar loop finishes the rest from x. A
        // width of 21 gives 16 wide pixels and 5 scalar ones.
        if (WideVignette())
            for (; x + 8 <= v.width; x += 8)
                VignetteReduced8(v, x, y, row + (size_t)x * sc, out + (size_t)x * dc);
#endif
        for (; x < v.width; ++x) {
            const uint16_t* s = row + (size_t)x * sc;
            uint16_t* d = out + (size_t)x * dc;
            // The floor of 1 matches VignetteReduced8, so both paths give equal results.
            float c[3] = {RZ_max(1.0f, (float)s[0]), RZ_max(1.0f, (float)s[1]), RZ_max(1.0f, (float)s[2])};
            VignetteChannels(v, x, y, c);
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)RZ_TonalIndex(c[k]);
        }
    }
};

void RZ_Task_calcPixelVignette(TaskFuncParams tp) { RZ_FrameTaskFull<VignetteK>(tp); }
void RZ_Task_calcPixelVignetteReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<VignetteK>(tp); }

// The power of pixel (x, y): below 1 toward a brightened centre, cubed toward the edges.
inline float CenterPower(const PositionV& v, int x, int y)
{
    float xs, ys;
    Offset(v, x, y, &xs, &ys);
    const float dist = std::sqrt(xs * xs + ys * ys);
    // u = 1.5 - 2 dist, so dist < 0.5 takes the centre branch. At dist 0 the power is 1 - ce. At
    // dist 0.5 both branches give 1. At dist 1 the power is (1 + ed)³.
    const float u = 1.0f - (2.0f * dist - 0.5f);
    if (u > 0.5f)
        return 1.0f - RZ_clamp(u - 0.5f, 0.0f, 1.0f) * v.ce;
    const float e = RZ_clamp(1.0f - (u + 0.5f), 0.0f, 1.0f) * v.ed + 1.0f;
    return e * e * e;
}

struct CenterLightK {
    using V = PositionV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const float p = CenterPower(v, x, y);
        return RZ_float3{RZ_pow(s.x, p), RZ_pow(s.y, p), RZ_pow(s.z, p)};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const float p = CenterPower(v, x, y);
            for (int k = 0; k < 3; ++k) {
                // Each 16-bit level goes to 0..1, is raised to the pixel's power and is scaled
                // back to a level.
                d[k] = (uint16_t)RZ_TonalIndex(65535.0f * RZ_pow((float)s[k] * K, p));
            }
        }
    }
};

void RZ_Task_calcPixelCenterLight(TaskFuncParams tp) { RZ_FrameTaskFull<CenterLightK>(tp); }
void RZ_Task_calcPixelCenterLightReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<CenterLightK>(tp); }

// Record, combo and geometry of a driver; rc is the driver's result when it must stop.
bool Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int comboRow, int* rc)
{
    *rc = RZ_OK;
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params)) {
        *rc = RZ_ERR_NOBUFFER;
        return false;
    }
    // An empty picture stops the driver with rc still RZ_OK, so it returns 0.
    if (s_v.width == 0 || s_v.height == 0)
        return false;
    // Prepares the combo row and the geometry row that follows it.
    if (RZ_FramePrepareLayer(&s_v, comboRow, comboRow + 1) != RZ_OK) {
        *rc = RZ_ERR_NOMEMORY;
        return false;
    }
    return true;
}

// Centre and aspect factors from the aspect slider a and the position row.
void SetCentre(const RZ_Params* params, float a, int positionRow)
{
    // With a = 0 the offsets are measured in units of the short side: 3000 x 2000 gives sx = 1.5
    // and sy = 1, a circle. With a = 1 both factors are 1, giving the picture's proportions.
    const float mn = (float)RZ_imin(s_v.width, s_v.height);
    s_v.sx = ((float)s_v.width / mn) * (1.0f - a) + a;
    s_v.sy = ((float)s_v.height / mn) * (1.0f - a) + a;
    s_v.cx = params->p[positionRow][0];
    s_v.cy = params->p[positionRow][1];
}

}  // namespace

int RZ_calcPixelTiltGamma(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    if (!Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 3, &rc))
        return rc;
    // p0 = 0.5 gives m = 1, no change. p0 = 0 gives 1.9, cubed to about 6.86. p0 = 1 gives 0.1.
    float m = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    if (m > 1.0f)
        m = m * m * m;
    s_v.m = m;
    s_v.hexp = (2.0f * params->p[1][0] + 1.0f) * 0.5f;
    s_v.x1 = params->p[2][0];
    s_v.y1 = params->p[2][1];
    s_v.ex = params->p[2][2] - s_v.x1;
    s_v.ey = params->p[2][3] - s_v.y1;
    const float len2 = s_v.ex * s_v.ex + s_v.ey * s_v.ey;
    // len2 != len2 is true only for NaN. For a zero-length line e is 0, so t stays 0 whatever q
    // is.
    s_v.q = (len2 > 0.0f || len2 != len2) ? 1.0f / len2 : 999.99994f;
    // The table pass and the main pass must take the same path, because the full task reads the
    // float table and the reduced task the integer one.
    const bool full = RZ_FrameUseFullTask(&s_v);
    if (RZ_FramePre1Pass(full ? RZ_TaskPre1_calcPixelTiltGamma : RZ_TaskPre165535_calcPixelTiltGamma, &TaskParams))
        RZ_FrameMainPass(full ? RZ_Task_calcPixelTiltGamma : RZ_Task_calcPixelTiltGammaReduced, &TaskParams,
                         s_v.height, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    // A cancelled run also returns RZ_OK.
    return RZ_OK;
}

int RZ_calcPixelVignette(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    if (!Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 5, &rc))
        return rc;
    const float o = params->p[0][0] - 0.5f;
    // k = 3.9 (p0 - 0.5), from -1.95 to 1.95. For example k = 0.5 gives Lh = 1.5 and Z = 1. At |k|
    // = 1.95, Lh reaches its floor of 0.05.
    s_v.k = 3.9f * (o > 0.0f ? 1.0f : o < 0.0f ? -1.0f : 0.0f) * std::fabs(o);
    const float sharp = 1.0f + 5.0f * params->p[1][0];
    // p1 = 0 gives m = 3, and p1 = 1 gives m = 108.
    s_v.m = 3.0f * sharp * sharp;
    SetCentre(params, params->p[2][0], 3);
    const float tr = params->p[4][2], tg = params->p[4][3], tb = params->p[4][4];
    // The tint is on only when the three components differ, so any grey colour leaves it off.
    s_v.tint = !(tr == tg) || !(tg == tb);
    s_v.tc[0] = tr;
    s_v.tc[1] = tg;
    s_v.tc[2] = tb;
    s_v.lumr = params->lumr;
    s_v.lumg = params->lumg;
    s_v.lumb = params->lumb;
    s_v.Lh = RZ_max(2.0f - std::fabs(s_v.k), 0.05f);
    s_v.Z = std::sqrt(std::fabs(2.0f * s_v.k));
    // The main pass runs only when the table pass returns true; RZ_FrameMainPassAuto picks the
    // full or reduced task itself.
    if (RZ_FramePre1Pass(RZ_TaskPre1_calcPixelVignette, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelVignette, RZ_Task_calcPixelVignetteReduced,
                             RZ_FRAME_PROGRESS_EVERY_4TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelCenterLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    if (!Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 4, &rc))
        return rc;
    // ce = 2 p0 - 1 and ed = 1 - 2 p1, so 0.5 on each slider gives 0. Center light needs no table,
    // so there is no pre-pass.
    s_v.ce = 2.0f * params->p[0][0] - 1.0f;
    s_v.ed = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    SetCentre(params, params->p[2][0], 3);
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelCenterLight, RZ_Task_calcPixelCenterLightReduced,
                         RZ_FRAME_PROGRESS_EVERY_4TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
