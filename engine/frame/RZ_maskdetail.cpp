// Mask detail tasks, row resampling and pixel fetches (see RZ_maskdetail.h).
#include "frame/RZ_maskdetail.h"

#include <algorithm>
#include <cstring>

#include "align/RZ_alignquality.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_geometry.h"

namespace {

TaskFuncParams TaskParams;
RZ_MaskDetailV s_v;

// Keeps a coordinate where its truncation to int is defined; NaN becomes -1e9.
inline float LimitCoord(float v)
{
    return v > -1e9f ? (v < 1e9f ? v : 1e9f) : -1e9f;
}

inline int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

inline bool Usable(int width, int height, const void* picture)
{
    return picture != nullptr && width > 0 && height > 0;
}

// Fills the record head and the task record for a row pass.
void InitRecord(int width, int height, RZ_Params* params, int geometryRow)
{
    // The record is reset to its defaults on every pass, so buffers from an earlier pass (colour
    // map, masks, band arrays) cannot leak into this one.
    s_v = RZ_MaskDetailV();
    s_v.width = width;
    s_v.height = height;
    s_v.sourcechannels = 3;
    s_v.destinationchannels = 3;
    s_v.opacity = 1.0f;
    s_v.geometryrow = geometryRow;
    s_v.step = 1;
    s_v.params = params;
    // The task record is cleared, so only the column range and record pointers set below are
    // non-zero.
    std::memset(&TaskParams, 0, sizeof(TaskParams));
    TaskParams.xto = width;
    TaskParams.params = params;
    TaskParams.pv = &s_v;
}

// The zoom-table weight of the fraction of v.
inline int ZoomWeight(float v)
{
    // Index = fraction x 65535, kept to 16 bits; for v = 2.25 this is (int)(0.25 x 65535) = 16383.
    return RZ_izoomtable[(int)((v - (float)(int)v) * 65535.0f) & 0xFFFF];
}

// Clamped nearest pixel of an interleaved 3-channel picture.
template <class T>
const T* Nearest(int width, int height, const T* picture, float x, float y)
{
    const int ix = Clamp((int)LimitCoord(x), 0, width - 1);
    const int iy = Clamp((int)LimitCoord(y), 0, height - 1);
    return picture + ((size_t)iy * (size_t)width + (size_t)ix) * 3;
}

// Brings an integer coordinate into 0..n-1 (as adding or subtracting n until inside).
inline int Wrap(int v, int n)
{
    // C++ % keeps the sign of v, so negative remainders are shifted up: Wrap(-1, 5) = 4. n must be
    // above 0, which Usable ensures for the callers.
    const int m = v % n;
    return m < 0 ? m + n : m;
}

}  // namespace

// ---- tasks ----------------------------------------------------------------------------------

void RZ_TaskPreLumPic_calcPixelMask(TaskFuncParams tp)
{
    const RZ_MaskDetailV& v = *static_cast<const RZ_MaskDetailV*>(tp.pv);
    // At least three channels are stepped per pixel, since R, G and B are read.
    const int ch = v.sourcechannels < 3 ? 3 : v.sourcechannels;
    const bool useMap = v.colmap != nullptr && RZ_AdaptiveLumPerPixelMode > 0;
    int64_t kr = 0, kg = 0, kb = 0;
    if (!useMap && v.params) {
        // Coefficients are in 14-bit fixed point; without params they stay 0 and every luminance
        // is 0.
        kr = (int)(v.params->lumr * 16384.0f);
        kg = (int)(v.params->lumg * 16384.0f);
        kb = (int)(v.params->lumb * 16384.0f);
    }
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t o = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.picture + o * ch;
        uint16_t* l = v.lumpic + o;
        if (useMap) {
            const uint16_t* m = v.colmap + o * 3;
            for (int x = 0; x < v.width; ++x, s += ch, m += 3)
                l[x] = RZ_iclampU16(((int64_t)m[0] * s[0] + (int64_t)m[1] * s[1] + (int64_t)m[2] * s[2]) >> 15);
        } else {
            for (int x = 0; x < v.width; ++x, s += ch)
                l[x] = RZ_iclampU16((kg * s[1] + kr * s[0] + kb * s[2]) >> 14);
        }
    }
}

void RZ_TaskPreDetShow_calcPixelMask(TaskFuncParams tp)
{
    const RZ_MaskDetailV& v = *static_cast<const RZ_MaskDetailV*>(tp.pv);
    // d runs 0..16384 (clamped by the pass): 0 keeps the channels, and 16384 replaces them with
    // the level.
    const int64_t d = v.showstrength;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t o = (size_t)y * (size_t)v.width;
        uint16_t* p = v.picture + o * 3;
        const uint16_t* lum = v.lumpic + o;
        const uint16_t* mask = v.detmask + o;
        for (int x = 0; x < v.width; ++x, p += 3) {
            const RZ_float3 base = RZ_FrameReadPixel(p);
            const float g = RZ_FrameGeometryOpacity(v, x, y);
            // Pixels with opacity 0 or a NaN opacity are only rewritten through the float
            // conversion.
            if (!(g > 0.0f)) {
                RZ_FrameWritePixel(p, base);
                continue;
            }
            // The table value in 14 bits, times the mask value. For example, table 0.5 and mask
            // 65535 give (8191 x 65535) >> 14 = 32763.
            const int64_t level = ((int64_t)(int)(16383.0f * RZ_temp2_table[lum[x]]) * mask[x]) >> 14;
            const RZ_float3 shown{
                (float)((p[0] * (16384 - d) + d * level) >> 14) * RZ_FRAME_TOFLOAT,
                (float)((p[1] * (16384 - d) + d * level) >> 14) * RZ_FRAME_TOFLOAT,
                (float)((p[2] * (16384 - d) + d * level) >> 14) * RZ_FRAME_TOFLOAT};
            // The shown pixel is mixed with the original by the geometry opacity of this pixel.
            const RZ_float3 r = RZ_calcGeometryMethodBlend(base, shown, g);
            p[0] = RZ_clampU16(65535.0f * r.x);
            p[1] = RZ_clampU16(65535.0f * r.y);
            p[2] = RZ_clampU16(65535.0f * r.z);
        }
    }
}

void RZ_TaskPreDetMinMax_calcPixelMask(TaskFuncParams tp)
{
    const RZ_MaskDetailV& v = *static_cast<const RZ_MaskDetailV*>(tp.pv);
    // Zeros are skipped, so a band without non-zero values reports hi 0 and lo 65535.
    int hi = 0, lo = 65535;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* m = v.detmask + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x) {
            const int val = m[x];
            if (val == 0)
                continue;
            hi = std::max(hi, val);
            lo = std::min(lo, val);
        }
    }
    if (v.bandmax)
        v.bandmax[tp.taskidx] = hi;
    if (v.bandmin)
        v.bandmin[tp.taskidx] = lo;
}

void RZ_TaskPreDetNorm_calcPixelMask(TaskFuncParams tp)
{
    const RZ_MaskDetailV& v = *static_cast<const RZ_MaskDetailV*>(tp.pv);
    const int64_t lo = v.lo;
    // hi is raised to lo + 1 when not above lo, so the divisor is at least 1.
    const int64_t hi = v.hi > v.lo ? (int64_t)v.hi : lo + 1;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* m = v.detmask + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x) {
            const int64_t q = RZ_MaskStretchQuotient(m[x], lo, hi - lo);
            const int64_t r = 4 * q;
            // For example, lo = 1000, hi = 5000 and v = 3000 give q = 2000 x 16383 / 4000 = 8191
            // and store 32764. Values below lo give a negative q and store 0.
            m[x] = q < 0 ? 0 : (r > 65532 ? 65535 : (uint16_t)r);
        }
    }
}

void RZ_TaskPreDetInvert_calcPixelMask(TaskFuncParams tp)
{
    const RZ_MaskDetailV& v = *static_cast<const RZ_MaskDetailV*>(tp.pv);
    // A band's rows are contiguous in the mask, so one call covers all of them.
    RZ_MaskInvertValues(v.detmask + (size_t)tp.yfrom * (size_t)v.width,
                        (size_t)(tp.yto - tp.yfrom) * (size_t)v.width);
}

// ---- passes -------------------------------------------------------------------------------

int RZ_calcMaskLumPic(const unsigned short* picture, unsigned short* luminance,
                      const unsigned short* colmap, int width, int height, RZ_Params* params)
{
    if (!picture || !luminance || !params)
        return RZ_ERR_NOBUFFER;
    // A picture without pixels is accepted and nothing runs.
    if (width <= 0 || height <= 0)
        return RZ_OK;
    InitRecord(width, height, params, -1);
    s_v.source = picture;
    s_v.picture = const_cast<unsigned short*>(picture);  // read only by this task
    s_v.lumpic = luminance;
    s_v.colmap = colmap;
    RZ_FramePre2Pass(RZ_TaskPreLumPic_calcPixelMask, &TaskParams, height);
    return RZ_OK;
}

int RZ_calcMaskDetailShow(unsigned short* picture, const unsigned short* luminance,
                          const unsigned short* mask, int width, int height, int strength,
                          int geometryRow, RZ_Params* params)
{
    if (!picture || !luminance || !mask || !params)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    InitRecord(width, height, params, geometryRow);
    s_v.source = picture;
    s_v.destination = picture;
    s_v.picture = picture;
    s_v.lumpic = const_cast<unsigned short*>(luminance);  // read only by this task
    s_v.detmask = const_cast<unsigned short*>(mask);      // read only by this task
    // Out-of-range strengths are clamped rather than refused.
    s_v.showstrength = Clamp(strength, 0, 16384);
    RZ_FramePre2Pass(RZ_TaskPreDetShow_calcPixelMask, &TaskParams, height);
    return RZ_OK;
}

// ---- row resamplers -----------------------------------------------------------------------

RZ_AlignRowSampler::RZ_AlignRowSampler(int width, float x0, float dx, bool clip)
    : m_iWidth(std::max(0, width)),
      m_Column((size_t)m_iWidth),
      m_Weight((size_t)m_iWidth),
      m_Blended((size_t)m_iWidth * 3)
{
    // x is the same running float sum as the row functions use, so each column here matches theirs
    // exactly.
    float x = x0;
    for (int i = 0; i < m_iWidth; ++i, x += dx) {
        const float lx = LimitCoord(x);
        const int tx = (int)lx;
        // With clip, a column whose truncated source position lies outside the picture is marked
        // -1, and Row leaves that output pixel untouched.
        if (clip && (tx < 0 || tx >= m_iWidth)) {
            m_Column[(size_t)i] = -1;
            m_Weight[(size_t)i] = 0;
            continue;
        }
        m_Column[(size_t)i] = Clamp(tx, 0, m_iWidth - 1);
        // The column is clamped but the weight comes from the unclamped position, so past the
        // right edge both neighbours are the last column.
        m_Weight[(size_t)i] = ZoomWeight(lx);
    }
}

void RZ_AlignRowSampler::Row(int height, const unsigned short* source, unsigned short* out,
                             float y)
{
    const int width = m_iWidth;
    if (!Usable(width, height, source) || out == nullptr)
        return;
    y = LimitCoord(y);
    // The lower neighbour of the last row is the last row itself.
    const int iy = Clamp((int)y, 0, height - 1);
    const int iy2 = std::min(iy + 1, height - 1);
    // Weights are 0..16384 and samples 0..65535: every sum below fits 31 bits.
    const int wy = ZoomWeight(y);
    const unsigned short* row1 = source + (size_t)iy * (size_t)width * 3;
    const unsigned short* row2 = source + (size_t)iy2 * (size_t)width * 3;
    int* blended = m_Blended.data();
    const size_t values = (size_t)width * 3;
    // Each source row pair is blended down once for the whole row. For example, wy = 8192 averages
    // the two rows.
    for (size_t k = 0; k < values; ++k)
        blended[k] = (wy * (int)row2[k] + (16384 - wy) * (int)row1[k]) >> 14;
    const int last = width - 1;
    for (int i = 0; i < width; ++i) {
        const int ix = m_Column[(size_t)i];
        if (ix < 0)
            continue;
        // The right neighbour of the last column is the last column itself.
        const int ix2 = std::min(ix + 1, last);
        const int wx = m_Weight[(size_t)i];
        const int* left = blended + (size_t)ix * 3;
        const int* right = blended + (size_t)ix2 * 3;
        unsigned short* o = out + (size_t)i * 3;
        for (int c = 0; c < 3; ++c)
            o[c] = RZ_iclampU16((wx * right[c] + (16384 - wx) * left[c]) >> 14);
    }
}

void RZ_line2D16intAlignToUShort(int width, int height, const unsigned short* source,
                                 unsigned short* out, float x0, float dx, float y)
{
    if (!Usable(width, height, source) || out == nullptr)
        return;
    // A one-off sampler: its per-column tables are built for this single row.
    RZ_AlignRowSampler(width, x0, dx, false).Row(height, source, out, y);
}

void RZ_lineclip2D16intAlignToUShort(int width, int height, const unsigned short* source,
                                     unsigned short* out, float x0, float dx, float y)
{
    if (!Usable(width, height, source) || out == nullptr)
        return;
    RZ_AlignRowSampler(width, x0, dx, true).Row(height, source, out, y);
}

// ---- nearest-pixel fetches ----------------------------------------------------------------

void RZ_tex2D8intToInt(int width, int height, const unsigned char* picture, int* r, int* g,
                       int* b, float x, float y)
{
    // Zeros are the result for an unusable picture; null output pointers are skipped.
    int c[3] = {0, 0, 0};
    if (Usable(width, height, picture)) {
        const unsigned char* p = Nearest(width, height, picture, x, y);
        // Shifting by 8 puts 8-bit channels on the 16-bit scale: 255 becomes 65280.
        c[0] = p[0] << 8;
        c[1] = p[1] << 8;
        c[2] = p[2] << 8;
    }
    if (r) *r = c[0];
    if (g) *g = c[1];
    if (b) *b = c[2];
}

void RZ_tex2D16intToInt(int width, int height, const unsigned short* picture, int* r, int* g,
                        int* b, float x, float y)
{
    int c[3] = {0, 0, 0};
    if (Usable(width, height, picture)) {
        const unsigned short* p = Nearest(width, height, picture, x, y);
        c[0] = p[0];
        c[1] = p[1];
        c[2] = p[2];
    }
    if (r) *r = c[0];
    if (g) *g = c[1];
    if (b) *b = c[2];
}

RZ_float3 RZ_tex2D16intSeemless(int width, int height, const unsigned short* picture, float x,
                                float y)
{
    if (!Usable(width, height, picture))
        return RZ_float3{0.0f, 0.0f, 0.0f};
    // The picture repeats in both directions, so coordinates outside it wrap around instead of
    // being clamped.
    const int ix = Wrap((int)LimitCoord(x), width);
    const int iy = Wrap((int)LimitCoord(y), height);
    return RZ_FrameReadPixel(picture + ((size_t)iy * (size_t)width + (size_t)ix) * 3);
}

int RZ_tex2D16intGreenToInt(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0;
    return Nearest(width, height, picture, x, y)[1];
}

RZ_float3 RZ_tex2D16intClip(int x, int y, int width, int height, const unsigned short* picture)
{
    if (!Usable(width, height, picture))
        return RZ_float3{0.0f, 0.0f, 0.0f};
    const int ix = Clamp(x, 0, width - 1), iy = Clamp(y, 0, height - 1);
    return RZ_FrameReadPixel(picture + ((size_t)iy * (size_t)width + (size_t)ix) * 3);
}

float RZ_tex2D16intClipAddVar(int x, int y, int width, int height, const unsigned short* picture,
                              float m)
{
    const RZ_float3 c = RZ_tex2D16intClip(x, y, width, height, picture);
    // e is the mean of the three channels minus m, on the 0..1 scale of the fetched pixel.
    const float e = (c.x + c.y + c.z) * 0.3333f - m;
    return e * e;
}
