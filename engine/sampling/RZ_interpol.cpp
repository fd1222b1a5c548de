// Bilinear texture sampling in 14-bit fixed point (see RZ_interpol.h).
#include "RZ_interpol.h"

#include "align/RZ_alignquality.h"
#include "core/RZ_math.h"
#include "sampling/RZ_taps.h"

#include <cmath>

namespace {

using namespace rz_taps;

// Scales the integer 16-bit-scale results of the float members to 0..1: 65535 gives 1.0.
constexpr float kInv65535 = 1.0f / 65535.0f;

// Taps of (ix, iy), (ix2, iy2) in a picture of `width` pixels of `stride` values.
template <class T>
inline Taps<T> MakeTaps(const T* picture, int width, int stride, int ix, int iy, int ix2, int iy2,
                        int fx, int fy)
{
    // RowStart gives the first element of each of the two rows; the columns ix and ix2 and both
    // fractions travel in the Taps record that BlendChannel reads.
    return RowTaps(RowStart(picture, width, stride, iy), RowStart(picture, width, stride, iy2), stride,
                   Axis{ix, ix2, fx}, fy);
}

// Unsigned clamping: truncated coordinates compared as unsigned values, so negative ones
// give the last column or row; fractions from the truncation.
inline Taps<unsigned short> UnsignedTaps(int width, int height, const unsigned short* picture,
                                         float x, float y)
{
    x = LimitCoord(x);
    y = LimitCoord(y);
    const int tx = (int)x, ty = (int)y;
    const uint64_t w = (uint64_t)width, h = (uint64_t)height;
    // Example of the unsigned comparison: tx = -1 becomes 2^64 - 1, which is not below w, so ix is
    // w - 1.
    uint64_t ix = (uint64_t)(int64_t)tx, iy = (uint64_t)(int64_t)ty;
    if (ix >= w)
        ix = w - 1;
    if (iy >= h)
        iy = h - 1;
    // At the last column or row the second tap repeats the first: x = 10.75 in a picture 11 wide
    // uses column 10 twice, while a picture 100 wide blends columns 10 and 11.
    const uint64_t ix2 = ix + 1 < w ? ix + 1 : w - 1;
    const uint64_t iy2 = iy + 1 < h ? iy + 1 : h - 1;
    // Fractions in 14-bit fixed point: 0.75 gives 12288 of 16384.
    const int fx = (int)(16384.0f * (x - (float)tx));
    const int fy = (int)((y - (float)ty) * 16384.0f);
    // Stride 3: these taps always address interleaved R, G, B words.
    return MakeTaps(picture, width, 3, (int)ix, (int)iy, (int)ix2, (int)iy2, fx, fy);
}

// The column step of the RGBUV members: P1 x 256 + ((P2 - P1) x fy >> 6).
inline int BlendChannelUV(const Taps<unsigned char>& t, int c)
{
    // The 8-bit step is weighted by fy and brought to the 16-bit scale in one go. With p00 100,
    // p01 200 and fy 8192, the left side is 25600 + (819200 >> 6) = 38400, which is 150 x 256. The
    // two sides are then blended by fx with 14-bit weights.
    const int left = (int)t.p00[c] * 256 + ((((int)t.p01[c] - (int)t.p00[c]) * t.fy) >> 6);
    const int right = (int)t.p10[c] * 256 + ((((int)t.p11[c] - (int)t.p10[c]) * t.fy) >> 6);
    return (int)(((int64_t)t.fx * right + (int64_t)(16384 - t.fx) * left) >> 14);
}

template <class T>
inline bool Usable(int width, int height, const T* picture)
{
    // Every public sampler checks this first, so a null picture or a size not above 0 never
    // reaches the taps; each member below has its own fallback.
    return picture != nullptr && width > 0 && height > 0;
}

template <int VShift, class T>
inline RZ_float3 Rgb(const Taps<T>& t)
{
    // VShift is 14 for the 16-bit members and 6 for the 8-bit ones; all three channels share one
    // set of taps and the same 1/65535 scaling.
    return RZ_make_float3(BlendChannel<VShift>(t, 0) * kInv65535, BlendChannel<VShift>(t, 1) * kInv65535,
                          BlendChannel<VShift>(t, 2) * kInv65535);
}

inline void WriteInts(int* r, int* g, int* b, int vr, int vg, int vb)
{
    *r = vr;
    *g = vg;
    *b = vb;
}

}  // namespace

// ---- 16-bit RGB, clamped ----------------------------------------------------------------

RZ_float3 RZ_tex2D16intBilinear(int width, int height, const unsigned short* picture, float x, float y)
{
    // A null or empty picture gives black.
    if (!Usable(width, height, picture))
        return RZ_make_float3(0.0f, 0.0f, 0.0f);
    return Rgb<14>(ClampTaps(width, height, picture, 3, x, y));
}

float RZ_tex2D16intBilinearR(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0.0f;
    // Red only; the G and B members differ just in the channel index, 1 or 2.
    return BlendChannel<14>(ClampTaps(width, height, picture, 3, x, y), 0) * kInv65535;
}

float RZ_tex2D16intBilinearG(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0.0f;
    return BlendChannel<14>(ClampTaps(width, height, picture, 3, x, y), 1) * kInv65535;
}

float RZ_tex2D16intBilinearB(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0.0f;
    return BlendChannel<14>(ClampTaps(width, height, picture, 3, x, y), 2) * kInv65535;
}

RZ_float2 RZ_tex2D16intBilinearRG(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return RZ_float2{0.0f, 0.0f};
    const Taps<unsigned short> t = ClampTaps(width, height, picture, 3, x, y);
    return RZ_float2{BlendChannel<14>(t, 0) * kInv65535, BlendChannel<14>(t, 1) * kInv65535};
}

void RZ_tex2D16intBilinearToInt(int width, int height, const unsigned short* picture,
                                int* r, int* g, int* b, float x, float y)
{
    if (!Usable(width, height, picture)) {
        WriteInts(r, g, b, 0, 0, 0);
        return;
    }
    const Taps<unsigned short> t = ClampTaps(width, height, picture, 3, x, y);
    // Results stay on the integer 16-bit scale without clamping, unlike the ToUShort member.
    WriteInts(r, g, b, BlendChannel<14>(t, 0), BlendChannel<14>(t, 1), BlendChannel<14>(t, 2));
}

void RZ_tex2D16intBilinearAddToInt(int width, int height, const unsigned short* picture,
                                   int* r, int* g, int* b, float x, float y)
{
    // An unusable picture adds nothing, so running totals keep their values.
    if (!Usable(width, height, picture))
        return;
    const Taps<unsigned short> t = ClampTaps(width, height, picture, 3, x, y);
    *r += BlendChannel<14>(t, 0);
    *g += BlendChannel<14>(t, 1);
    *b += BlendChannel<14>(t, 2);
}

void RZ_tex2D16intBilinearToUShort(int width, int height, const unsigned short* picture,
                                   unsigned short* r, unsigned short* g, unsigned short* b,
                                   float x, float y)
{
    if (!Usable(width, height, picture)) {
        *r = *g = *b = 0;
        return;
    }
    // Each channel is clamped to 0..65535 by RZ_iclampU16 before it is narrowed.
    const Taps<unsigned short> t = ClampTaps(width, height, picture, 3, x, y);
    *r = RZ_iclampU16(BlendChannel<14>(t, 0));
    *g = RZ_iclampU16(BlendChannel<14>(t, 1));
    *b = RZ_iclampU16(BlendChannel<14>(t, 2));
}

void RZ_tex2D16intBilinearToUShortBlackBorder(int width, int height, const unsigned short* picture,
                                              unsigned short* r, unsigned short* g,
                                              unsigned short* b, float x, float y)
{
    const float lx = LimitCoord(x), ly = LimitCoord(y);
    const int tx = (int)lx, ty = (int)ly;
    // Black unless the truncated position has a right and a lower neighbour inside the picture. In
    // a picture 100 wide, x 98.9 is sampled (tx 98), while x 99.0 is black (tx 99 = width - 1). A
    // picture 1 pixel wide or high is always black.
    if (!Usable(width, height, picture) || tx < 0 || ty < 0 || tx >= width - 1 || ty >= height - 1) {
        *r = *g = *b = 0;
        return;
    }
    // The limited coordinates are passed on, so the clamped sampler sees the same position that
    // was tested.
    RZ_tex2D16intBilinearToUShort(width, height, picture, r, g, b, lx, ly);
}

int RZ_tex2D16intBilinearGreenToInt(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0;
    // Green as an int on the 16-bit scale, which the texture view's type 0 shifts down to its high
    // byte.
    return BlendChannel<14>(ClampTaps(width, height, picture, 3, x, y), 1);
}

float RZ_tex2D16intBilinearAddVar(int width, int height, const unsigned short* picture, float mean,
                                  float x, float y)
{
    int sum = 0;
    if (Usable(width, height, picture)) {
        const Taps<unsigned short> t = ClampTaps(width, height, picture, 3, x, y);
        sum = BlendChannel<14>(t, 0) + BlendChannel<14>(t, 1) + BlendChannel<14>(t, 2);
    }
    // The mean of the three channels on the 0..1 scale, minus mean, squared. 0.3333 is slightly
    // below 1/3, so white gives 0.9999. An unusable picture keeps sum at 0 and returns mean
    // squared, 0.25 for a mean of 0.5.
    const float d = 0.3333f * (float)sum * kInv65535 - mean;
    return d * d;
}

void RZ_tex2D16intAlignToUShort(int width, int height, const unsigned short* picture,
                                unsigned short* out, float x, float y)
{
    if (!Usable(width, height, picture)) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    // The taps are built as usual; only their fractions are replaced below.
    Taps<unsigned short> t = ClampTaps(width, height, picture, 3, x, y);
    const float lx = LimitCoord(x), ly = LimitCoord(y);
    // The 16-bit fraction indexes RZ_izoomtable: a fraction of 0.5 gives index 32767, and & 0xffff
    // keeps the index in 0..65535.
    t.fx = RZ_izoomtable[(int)((lx - (float)(int)lx) * 65535.0f) & 0xffff];
    t.fy = RZ_izoomtable[(int)((ly - (float)(int)ly) * 65535.0f) & 0xffff];
    for (int c = 0; c < 3; ++c)
        out[c] = RZ_iclampU16(BlendChannel<14>(t, c));
}

float RZ_tex2D16ushortBilinearGrey(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0.0f;
    // Stride 1: a single-channel 16-bit picture, read as channel 0 of each tap.
    return BlendChannel<14>(ClampTaps(width, height, picture, 1, x, y), 0) * kInv65535;
}

// ---- 16-bit RGB, unsigned clamping --------------------------------------------------------

void RZ_ui64_tex2D16intToInt(int width, int height, const unsigned short* picture,
                             int* r, int* g, int* b, float x, float y)
{
    if (!Usable(width, height, picture)) {
        WriteInts(r, g, b, 0, 0, 0);
        return;
    }
    // The nearest pixel is the p00 tap: the position is truncated, not rounded, and negative
    // positions take the last column or row as in UnsignedTaps.
    const unsigned short* p = UnsignedTaps(width, height, picture, x, y).p00;
    WriteInts(r, g, b, p[0], p[1], p[2]);
}

void RZ_ui64_tex2D16intBilinearToInt(int width, int height, const unsigned short* picture,
                                     int* r, int* g, int* b, float x, float y)
{
    if (!Usable(width, height, picture)) {
        WriteInts(r, g, b, 0, 0, 0);
        return;
    }
    // Same taps as the nearest fetch plus the 14-bit fractions; the compare renderer reads its
    // processed picture through this member.
    const Taps<unsigned short> t = UnsignedTaps(width, height, picture, x, y);
    WriteInts(r, g, b, BlendChannel<14>(t, 0), BlendChannel<14>(t, 1), BlendChannel<14>(t, 2));
}

// ---- 16-bit RGB, wrapped ----------------------------------------------------------------

RZ_float3 RZ_tex2D16intBilinearSeemless(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return RZ_make_float3(0.0f, 0.0f, 0.0f);
    // WrapTaps instead of ClampTaps; otherwise as RZ_tex2D16intBilinear.
    return Rgb<14>(WrapTaps(width, height, picture, 3, x, y));
}

void RZ_tex2D16intBilinearSeemlessToInt(int width, int height, const unsigned short* picture,
                                        int* r, int* g, int* b, float x, float y)
{
    if (!Usable(width, height, picture)) {
        WriteInts(r, g, b, 0, 0, 0);
        return;
    }
    const Taps<unsigned short> t = WrapTaps(width, height, picture, 3, x, y);
    WriteInts(r, g, b, BlendChannel<14>(t, 0), BlendChannel<14>(t, 1), BlendChannel<14>(t, 2));
}

float RZ_tex2D16intBilinearSeemlessG(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return 0.0f;
    return BlendChannel<14>(WrapTaps(width, height, picture, 3, x, y), 1) * kInv65535;
}

RZ_float2 RZ_tex2D16intBilinearSeemlessRB(int width, int height, const unsigned short* picture, float x, float y)
{
    if (!Usable(width, height, picture))
        return RZ_float2{0.0f, 0.0f};
    const Taps<unsigned short> t = WrapTaps(width, height, picture, 3, x, y);
    // Red and blue, channels 0 and 2, come from one set of taps.
    return RZ_float2{BlendChannel<14>(t, 0) * kInv65535, BlendChannel<14>(t, 2) * kInv65535};
}

// ---- 8-bit RGB textures -------------------------------------------------------------------

RZ_float3 RZ_tex2D8intBilinear(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return RZ_make_float3(0.0f, 0.0f, 0.0f);
    // 8-bit texture: VShift 6 instead of 14, then the same 1/65535 scaling as the 16-bit members.
    return Rgb<6>(ClampTaps(width, height, texture, 3, x, y));
}

RZ_float2 RZ_tex2D8intBilinearRG(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return RZ_float2{0.0f, 0.0f};
    const Taps<unsigned char> t = ClampTaps(width, height, texture, 3, x, y);
    return RZ_float2{BlendChannel<6>(t, 0) * kInv65535, BlendChannel<6>(t, 1) * kInv65535};
}

int RZ_tex2D8intBilinearGreenToInt(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return 0;
    // Integer green of an 8-bit texture; the texture view's type 0 uses it beside the 16-bit
    // member.
    return BlendChannel<6>(ClampTaps(width, height, texture, 3, x, y), 1);
}

RZ_float3 RZ_tex2D8intBilinearSeemless(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return RZ_make_float3(0.0f, 0.0f, 0.0f);
    return Rgb<6>(WrapTaps(width, height, texture, 3, x, y));
}

float RZ_tex2D8intBilinearSeemlessG(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return 0.0f;
    return BlendChannel<6>(WrapTaps(width, height, texture, 3, x, y), 1) * kInv65535;
}

int RZ_tex2D8intBilinearSeemlessGToInt(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return 0;
    return BlendChannel<6>(WrapTaps(width, height, texture, 3, x, y), 1);
}

RZ_float2 RZ_tex2D8intBilinearSeemlessRB(int width, int height, const unsigned char* texture, float x, float y)
{
    if (!Usable(width, height, texture))
        return RZ_float2{0.0f, 0.0f};
    const Taps<unsigned char> t = WrapTaps(width, height, texture, 3, x, y);
    return RZ_float2{BlendChannel<6>(t, 0) * kInv65535, BlendChannel<6>(t, 2) * kInv65535};
}

namespace {

// Shared body of the two RGBUV members; add = true adds instead of writing.
void SampleRGBUV(int width, int height, const unsigned char* texture, const unsigned char* map,
                 RZ_float3* colour, float* uv, float x, float y, bool add)
{
    // Colour and uv start at zero, so an unusable texture or map writes zeros, or adds nothing in
    // add mode, for its own part only.
    RZ_float3 c = RZ_make_float3(0.0f, 0.0f, 0.0f);
    float u = 0.0f, v = 0.0f;
    if (Usable(width, height, texture)) {
        const Taps<unsigned char> t = WrapTaps(width, height, texture, 3, x, y);
        c = RZ_make_float3(BlendChannelUV(t, 0) * kInv65535, BlendChannelUV(t, 1) * kInv65535,
                           BlendChannelUV(t, 2) * kInv65535);
    }
    if (Usable(width, height, map)) {
        // The map is read with the texture's width and height; u comes from channel 0 and v from
        // channel 2.
        const Taps<unsigned char> t = WrapTaps(width, height, map, 3, x, y);
        u = BlendChannelUV(t, 0) * kInv65535;
        v = BlendChannelUV(t, 2) * kInv65535;
    }
    // A null colour or uv pointer skips that output, while the other one is still written.
    if (colour) {
        if (add) {
            colour->x += c.x;
            colour->y += c.y;
            colour->z += c.z;
        } else {
            *colour = c;
        }
    }
    if (uv) {
        // Only uv[0] and uv[2] are touched; uv[1] keeps whatever the caller holds.
        uv[0] = add ? uv[0] + u : u;
        uv[2] = add ? uv[2] + v : v;
    }
}

}  // namespace

void RZ_tex2D8intBilinearSeemlessRGBUV(int width, int height, const unsigned char* texture,
                                       const unsigned char* map, RZ_float3* colour, float* uv,
                                       float x, float y)
{
    SampleRGBUV(width, height, texture, map, colour, uv, x, y, false);
}

void RZ_tex2D8intBilinearSeemlessRGBUVadd(int width, int height, const unsigned char* texture,
                                          const unsigned char* map, RZ_float3* colour, float* uv,
                                          float x, float y)
{
    SampleRGBUV(width, height, texture, map, colour, uv, x, y, true);
}

// ---- nearest-element fetches ------------------------------------------------------------

namespace {

// Grid index of the nearest element, or -1 for an empty grid.
int64_t GridIndex(float x, float y, float width, float height)
{
    // Sizes arrive as floats and are truncated: width 4.9 gives 4 columns. A grid below one
    // element in either direction gives -1.
    const int w = (int)LimitCoord(width), h = (int)LimitCoord(height);
    if (w < 1 || h < 1)
        return -1;
    // Positions are truncated and clamped into the grid: x 7.2 in 4 columns gives column 3.
    const int ix = RZ_iclamp((int)LimitCoord(x), 0, w - 1);
    const int iy = RZ_iclamp((int)LimitCoord(y), 0, h - 1);
    // The product is taken in 64 bits so that large grids cannot overflow int.
    return (int64_t)iy * w + ix;
}

}  // namespace

RZ_float3 RZ_tex2D(const RZ_float3* grid, float x, float y, float width, float height)
{
    const int64_t i = grid ? GridIndex(x, y, width, height) : -1;
    // A null or empty grid gives black.
    return i < 0 ? RZ_make_float3(0.0f, 0.0f, 0.0f) : grid[i];
}

uint32_t RZ_val2D(const uint32_t* grid, float x, float y, float width, float height)
{
    const int64_t i = grid ? GridIndex(x, y, width, height) : -1;
    // A null or empty grid gives the word 0.
    return i < 0 ? 0u : grid[i];
}
