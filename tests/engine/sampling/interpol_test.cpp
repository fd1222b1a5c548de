// Texture sampling: clamped, wrapped, 8-bit and zoom-table samples at probe positions
// against a plain scalar reference, and the edge cases of each border rule.
#include "RZ_interpol.h"

#include "align/RZ_alignquality.h"
#include "sampling/RZ_taps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Small RGB picture of type T with distinct, repeatable channel values.
template <class T>
std::vector<T> MakePicture(int w, int h, int maxValue, uint32_t seed)
{
    // A linear congruential generator from the given seed. Values are (s >> 8) modulo maxValue +
    // 1, so they stay in 0..maxValue and repeat from run to run.
    std::vector<T> p((size_t)w * h * 3);
    uint32_t s = seed;
    for (auto& v : p) {
        s = s * 1664525u + 1013904223u;
        v = (T)((s >> 8) % (uint32_t)(maxValue + 1));
    }
    return p;
}

// Scalar reference of one channel, written from the sampling rule: clamped (wrap = false)
// or wrapped; vshift 14 for 16-bit and 6 for 8-bit sources.
template <class T>
long long Reference(const std::vector<T>& p, int w, int h, int c, float x, float y, bool wrap, int vshift)
{
    // ix/iy are the base pixel, ix2/iy2 its right and lower neighbours, and fx/fy the 14-bit
    // fractions.
    int ix, iy, ix2, iy2, fx, fy;
    if (!wrap) {
        // The indices are clamped, but the fraction comes from the unclamped x. At x = -0.25,
        // (int)x is 0 and fx = -4096, which extrapolates beyond the first column. At x = 12.3, ix
        // and ix2 are both 6, so the fraction blends the last column with itself.
        ix = std::min(std::max((int)x, 0), w - 1);
        iy = std::min(std::max((int)y, 0), h - 1);
        ix2 = std::min(ix + 1, w - 1);
        iy2 = std::min(iy + 1, h - 1);
        fx = (int)(16384 * (x - (int)x));
        fy = (int)((y - (int)y) * 16384);
    } else {
        // Wrapping adds whole widths until the value is non-negative, then takes the modulus. For
        // example, -0.25 becomes 3.75 for w = 4, which blends column 3 with column 0.
        while (x < 0)
            x += w;
        while (y < 0)
            y += h;
        ix = (int)x % w;
        iy = (int)y % h;
        ix2 = (ix + 1) % w;
        iy2 = (iy + 1) % h;
        fx = (int)(16384 * (x - (int)x));
        fy = (int)((y - (int)y) * 16384);
    }
    auto P = [&](int px, int py) { return (long long)p[((size_t)py * w + px) * 3 + c]; };
    // The vertical blend comes first and is shifted by vshift. The 14 used for 16-bit sources
    // returns to the pixel's scale. The 6 used for 8-bit sources keeps 8 extra bits, so a flat 255
    // yields (16384 × 255) >> 6 = 65280, which is 256 times the byte.
    const long long left = (fy * P(ix, iy2) + (16384 - fy) * P(ix, iy)) >> vshift;
    const long long right = (fy * P(ix2, iy2) + (16384 - fy) * P(ix2, iy)) >> vshift;
    // The horizontal blend uses a 14-bit shift. On negative products the arithmetic shift rounds
    // down.
    return (fx * right + (16384 - fx) * left) >> 14;
}

// Scales a 16-bit-range integer result into the 0..1 floats the float members return.
constexpr float kInv = 1.0f / 65535.0f;

// Probe positions: whole pixels, fractions, the last column and row, beyond the edges.
const float kProbes[][2] = {
    {0, 0},    {1, 2},       {0.5f, 0.5f}, {2.25f, 1.75f}, {3.9f, 0.1f},  {6.5f, 4.5f},
    {6, 4},    {7.5f, 9.0f}, {-0.25f, 1},  {1, -0.75f},    {-3.5f, -2.2f}, {12.3f, 2.6f},
    {5.999f, 3.999f},
};
// Picture size for the probes. The probes at 12.3, -3.5 and -2.2 lie outside this 7 × 5 grid.
constexpr int kW = 7, kH = 5;

}  // namespace

TEST(TextureSampling, ClampedMembersMatchScalarReference)
{
    const auto pic = MakePicture<uint16_t>(kW, kH, 65535, 1);
    for (const auto& pr : kProbes) {
        const float x = pr[0], y = pr[1];
        SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
        const long long r = Reference(pic, kW, kH, 0, x, y, false, 14);
        const long long g = Reference(pic, kW, kH, 1, x, y, false, 14);
        const long long b = Reference(pic, kW, kH, 2, x, y, false, 14);

        // Every float, int and channel member must equal the reference exactly, not only nearly.
        const RZ_float3 f = RZ_tex2D16intBilinear(kW, kH, pic.data(), x, y);
        EXPECT_EQ(f.x, r * kInv);
        EXPECT_EQ(f.y, g * kInv);
        EXPECT_EQ(f.z, b * kInv);
        EXPECT_EQ(RZ_tex2D16intBilinearR(kW, kH, pic.data(), x, y), r * kInv);
        EXPECT_EQ(RZ_tex2D16intBilinearG(kW, kH, pic.data(), x, y), g * kInv);
        EXPECT_EQ(RZ_tex2D16intBilinearB(kW, kH, pic.data(), x, y), b * kInv);
        const RZ_float2 rg = RZ_tex2D16intBilinearRG(kW, kH, pic.data(), x, y);
        EXPECT_EQ(rg.x, r * kInv);
        EXPECT_EQ(rg.y, g * kInv);
        EXPECT_EQ(RZ_tex2D16intBilinearGreenToInt(kW, kH, pic.data(), x, y), g);

        int ir, ig, ib;
        RZ_tex2D16intBilinearToInt(kW, kH, pic.data(), &ir, &ig, &ib, x, y);
        EXPECT_EQ(ir, r);
        EXPECT_EQ(ig, g);
        EXPECT_EQ(ib, b);
        int ar = 1, ag = 2, ab = 3;
        RZ_tex2D16intBilinearAddToInt(kW, kH, pic.data(), &ar, &ag, &ab, x, y);
        EXPECT_EQ(ar, r + 1);
        EXPECT_EQ(ag, g + 2);
        EXPECT_EQ(ab, b + 3);
        // The expected result is the square of the difference between 0.3333 times the 0..1
        // channel sum and the given 0.4, compared with a tolerance for float rounding.
        const float var = RZ_tex2D16intBilinearAddVar(kW, kH, pic.data(), 0.4f, x, y);
        const float d = 0.3333f * (float)(r + g + b) / 65535.0f - 0.4f;
        EXPECT_NEAR(var, d * d, 1e-6);

        unsigned short ur, ug, ub;
        RZ_tex2D16intBilinearToUShort(kW, kH, pic.data(), &ur, &ug, &ub, x, y);
        // The unsigned short form clamps the reference, which can be negative or exceed 65535
        // where the clamped rule extrapolates.
        EXPECT_EQ(ur, std::min(std::max(r, 0LL), 65535LL));
        EXPECT_EQ(ug, std::min(std::max(g, 0LL), 65535LL));
        EXPECT_EQ(ub, std::min(std::max(b, 0LL), 65535LL));
    }
}

TEST(TextureSampling, WrappedMembersMatchScalarReference)
{
    const auto pic = MakePicture<uint16_t>(kW, kH, 65535, 2);
    for (const auto& pr : kProbes) {
        const float x = pr[0], y = pr[1];
        SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
        const long long r = Reference(pic, kW, kH, 0, x, y, true, 14);
        const long long g = Reference(pic, kW, kH, 1, x, y, true, 14);
        const long long b = Reference(pic, kW, kH, 2, x, y, true, 14);
        const RZ_float3 f = RZ_tex2D16intBilinearSeemless(kW, kH, pic.data(), x, y);
        EXPECT_EQ(f.x, r * kInv);
        EXPECT_EQ(f.y, g * kInv);
        EXPECT_EQ(f.z, b * kInv);
        int ir, ig, ib;
        RZ_tex2D16intBilinearSeemlessToInt(kW, kH, pic.data(), &ir, &ig, &ib, x, y);
        EXPECT_EQ(ir, r);
        EXPECT_EQ(ig, g);
        EXPECT_EQ(ib, b);
        EXPECT_EQ(RZ_tex2D16intBilinearSeemlessG(kW, kH, pic.data(), x, y), g * kInv);
        const RZ_float2 rb = RZ_tex2D16intBilinearSeemlessRB(kW, kH, pic.data(), x, y);
        EXPECT_EQ(rb.x, r * kInv);
        EXPECT_EQ(rb.y, b * kInv);
    }
}

TEST(TextureSampling, EightBitMembersMatchScalarReference)
{
    const auto tex = MakePicture<uint8_t>(kW, kH, 255, 3);
    for (const auto& pr : kProbes) {
        const float x = pr[0], y = pr[1];
        SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
        long long c[3], w[3];
        for (int k = 0; k < 3; ++k) {
            // c holds clamped and w holds wrapped references, both with vshift 6, so the expected
            // integers are 256 times the 8-bit scale.
            c[k] = Reference(tex, kW, kH, k, x, y, false, 6);
            w[k] = Reference(tex, kW, kH, k, x, y, true, 6);
        }
        const RZ_float3 f = RZ_tex2D8intBilinear(kW, kH, tex.data(), x, y);
        EXPECT_EQ(f.x, c[0] * kInv);
        EXPECT_EQ(f.y, c[1] * kInv);
        EXPECT_EQ(f.z, c[2] * kInv);
        const RZ_float2 rg = RZ_tex2D8intBilinearRG(kW, kH, tex.data(), x, y);
        EXPECT_EQ(rg.x, c[0] * kInv);
        EXPECT_EQ(rg.y, c[1] * kInv);
        EXPECT_EQ(RZ_tex2D8intBilinearGreenToInt(kW, kH, tex.data(), x, y), c[1]);

        const RZ_float3 s = RZ_tex2D8intBilinearSeemless(kW, kH, tex.data(), x, y);
        EXPECT_EQ(s.x, w[0] * kInv);
        EXPECT_EQ(s.y, w[1] * kInv);
        EXPECT_EQ(s.z, w[2] * kInv);
        EXPECT_EQ(RZ_tex2D8intBilinearSeemlessG(kW, kH, tex.data(), x, y), w[1] * kInv);
        EXPECT_EQ(RZ_tex2D8intBilinearSeemlessGToInt(kW, kH, tex.data(), x, y), w[1]);
        const RZ_float2 rb = RZ_tex2D8intBilinearSeemlessRB(kW, kH, tex.data(), x, y);
        EXPECT_EQ(rb.x, w[0] * kInv);
        EXPECT_EQ(rb.y, w[2] * kInv);
    }
}

TEST(TextureSampling, WholePixelPositionsReturnThePixel)
{
    const auto pic = MakePicture<uint16_t>(kW, kH, 65535, 4);
    const auto tex = MakePicture<uint8_t>(kW, kH, 255, 5);
    std::vector<uint16_t> grey((size_t)kW * kH);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = pic[i * 3 + 1];
    // The zoom table is built before the align sampler runs, which reads it.
    RZ_UI_CalcZoomTable(1);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint16_t* px = &pic[((size_t)y * kW + x) * 3];
            const uint8_t* tx = &tex[((size_t)y * kW + x) * 3];
            const float fx = (float)x, fy = (float)y;
            const RZ_float3 a = RZ_tex2D16intBilinear(kW, kH, pic.data(), fx, fy);
            const RZ_float3 s = RZ_tex2D16intBilinearSeemless(kW, kH, pic.data(), fx, fy);
            EXPECT_EQ(a.x, px[0] * kInv);
            EXPECT_EQ(s.z, px[2] * kInv);
            EXPECT_EQ(RZ_tex2D16ushortBilinearGrey(kW, kH, grey.data(), fx, fy), px[1] * kInv);
            unsigned short out[3];
            RZ_tex2D16intAlignToUShort(kW, kH, pic.data(), out, fx, fy);
            EXPECT_EQ(out[0], px[0]);
            EXPECT_EQ(out[2], px[2]);
            int r, g, b;
            RZ_ui64_tex2D16intToInt(kW, kH, pic.data(), &r, &g, &b, fx, fy);
            EXPECT_EQ(g, px[1]);
            RZ_ui64_tex2D16intBilinearToInt(kW, kH, pic.data(), &r, &g, &b, fx, fy);
            EXPECT_EQ(b, px[2]);
            // The 8-bit green integer is the byte times 256, because of the 6-bit vertical shift.
            EXPECT_EQ(RZ_tex2D8intBilinearGreenToInt(kW, kH, tex.data(), fx, fy), tx[1] * 256);
        }
}

TEST(TextureSampling, BorderRules)
{
    // One row: first column 0, last column 40000.
    const int w = 4, h = 2;
    // Each row is 0, 20000, 20000, 40000. At x = 1.5 the sample is 20000, and at x = 2.5 it is
    // halfway between 20000 and 40000, which is 30000.
    std::vector<uint16_t> pic((size_t)w * h * 3, 20000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k) {
            pic[((size_t)y * w) * 3 + k] = 0;
            pic[((size_t)y * w + w - 1) * 3 + k] = 40000;
        }
    int r, g, b;
    // Clamped at x = width - 0.5: the last column with itself.
    RZ_tex2D16intBilinearToInt(w, h, pic.data(), &r, &g, &b, w - 0.5f, 0);
    EXPECT_EQ(r, 40000);
    // Wrapped at x = -0.25: 0.25 of the last column, 0.75 of the first.
    RZ_tex2D16intBilinearSeemlessToInt(w, h, pic.data(), &r, &g, &b, -0.25f, 0);
    EXPECT_EQ(r, 10000);
    // Unsigned clamping: x = -1 is the last column, also for the bilinear form.
    RZ_ui64_tex2D16intToInt(w, h, pic.data(), &r, &g, &b, -1.0f, 0);
    EXPECT_EQ(r, 40000);
    RZ_ui64_tex2D16intBilinearToInt(w, h, pic.data(), &r, &g, &b, -1.0f, -1.0f);
    EXPECT_EQ(g, 40000);
    // Black border: the last column and the last row are black, inside is sampled.
    unsigned short ur, ug, ub;
    // The black-border form returns zeros at the last column, at the last row and at x = -1.1 left
    // of the picture.
    RZ_tex2D16intBilinearToUShortBlackBorder(w, h, pic.data(), &ur, &ug, &ub, w - 1.0f, 0);
    EXPECT_EQ(ur + ug + ub, 0);
    RZ_tex2D16intBilinearToUShortBlackBorder(w, h, pic.data(), &ur, &ug, &ub, 1, h - 1.0f);
    EXPECT_EQ(ur + ug + ub, 0);
    RZ_tex2D16intBilinearToUShortBlackBorder(w, h, pic.data(), &ur, &ug, &ub, -0.5f - 0.6f, 0);
    EXPECT_EQ(ur + ug + ub, 0);
    RZ_tex2D16intBilinearToUShortBlackBorder(w, h, pic.data(), &ur, &ug, &ub, 1.5f, 0.0f);
    EXPECT_EQ(ur, 20000);
    RZ_tex2D16intBilinearToUShortBlackBorder(w, h, pic.data(), &ur, &ug, &ub, 2.5f, 0.0f);
    EXPECT_EQ(ur, 30000);

    // Left of the picture the clamped sample extrapolates (negative fraction); the int form
    // shows it, the unsigned 16-bit form keeps within 0..65535 instead of wrapping around.
    std::vector<uint16_t> ramp = {0, 0, 0, 65535, 65535, 65535};
    // Trace at x = -0.5: fx = -8192, left = 0, right = 65535. The result is (-8192 × 65535 + 24576
    // × 0) >> 14 = -32767.5, which rounds down to -32768.
    RZ_tex2D16intBilinearToInt(2, 1, ramp.data(), &r, &g, &b, -0.5f, 0);
    EXPECT_EQ(r, -32768);
    RZ_tex2D16intBilinearToUShort(2, 1, ramp.data(), &ur, &ug, &ub, -0.5f, 0);
    EXPECT_EQ(ur, 0);
    std::vector<uint16_t> down = {65535, 65535, 65535, 0, 0, 0};
    // Mirrored: (24576 × 65535) >> 14 = 98302, above 65535, so the unsigned form returns 65535.
    RZ_tex2D16intBilinearToUShort(2, 1, down.data(), &ur, &ug, &ub, -0.5f, 0);
    EXPECT_EQ(ur, 65535);
}

TEST(TextureSampling, EightBitScaleAndUVMaps)
{
    const std::vector<uint8_t> full(2 * 2 * 3, 255);
    // Flat 255 gives 65280 at any position. As a float that is 65280 / 65535, about 0.99611.
    EXPECT_EQ(RZ_tex2D8intBilinearGreenToInt(2, 2, full.data(), 0.3f, 0.7f), 65280);
    EXPECT_NEAR(RZ_tex2D8intBilinear(2, 2, full.data(), 0.3f, 0.7f).x, 0.99611f, 1e-5);

    // Texture and map: the map's red and blue land in uv[0] and uv[2], uv[1] stays.
    const auto tex = MakePicture<uint8_t>(kW, kH, 255, 6);
    const auto map = MakePicture<uint8_t>(kW, kH, 255, 7);
    for (const auto& pr : kProbes) {
        const float x = pr[0], y = pr[1];
        SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
        RZ_float3 colour{-1, -1, -1};
        // uv[1] starts at 42, a value the sampler must not change.
        float uv[3] = {-1, 42, -1};
        RZ_tex2D8intBilinearSeemlessRGBUV(kW, kH, tex.data(), map.data(), &colour, uv, x, y);
        EXPECT_EQ(uv[1], 42.0f);
        // Equal to the shift form up to the rounding of the vertical shift.
        const RZ_float3 s = RZ_tex2D8intBilinearSeemless(kW, kH, tex.data(), x, y);
        const RZ_float3 m = RZ_tex2D8intBilinearSeemless(kW, kH, map.data(), x, y);
        // The two-unit tolerance allows for the combined form rounding its vertical step
        // differently from the shift form.
        EXPECT_NEAR(colour.x, s.x, 2.0f / 65535);
        EXPECT_NEAR(colour.y, s.y, 2.0f / 65535);
        EXPECT_NEAR(colour.z, s.z, 2.0f / 65535);
        EXPECT_NEAR(uv[0], m.x, 2.0f / 65535);
        EXPECT_NEAR(uv[2], m.z, 2.0f / 65535);
        RZ_float3 sum = colour;
        float uvSum[3] = {uv[0], 42, uv[2]};
        // The add form starts from the first result and adds the same sample, so the red of the
        // sum and uv[2] double, while uv[1] stays 42.
        RZ_tex2D8intBilinearSeemlessRGBUVadd(kW, kH, tex.data(), map.data(), &sum, uvSum, x, y);
        EXPECT_FLOAT_EQ(sum.x, 2 * colour.x);
        EXPECT_FLOAT_EQ(uvSum[2], 2 * uv[2]);
        EXPECT_EQ(uvSum[1], 42.0f);
    }
}

TEST(TextureSampling, ZoomTableSampleIsBilinearWithLinearTable)
{
    RZ_UI_CalcZoomTable(1);
    const auto pic = MakePicture<uint16_t>(kW, kH, 65535, 8);
    for (const auto& pr : kProbes) {
        if (pr[0] < 0 || pr[1] < 0)
            continue;  // the table form indexes negative fractions modulo 65536
        SCOPED_TRACE(testing::Message() << "x " << pr[0] << " y " << pr[1]);
        unsigned short out[3], r, g, b;
        RZ_tex2D16intAlignToUShort(kW, kH, pic.data(), out, pr[0], pr[1]);
        RZ_tex2D16intBilinearToUShort(kW, kH, pic.data(), &r, &g, &b, pr[0], pr[1]);
        // Table weights (fraction x 65535 -> 14 bits) differ from fraction x 16384 by at most 1.
        EXPECT_NEAR(out[0], r, 16);
        EXPECT_NEAR(out[1], g, 16);
        EXPECT_NEAR(out[2], b, 16);
    }
}

TEST(TextureSampling, DegenerateInputsStayInsideThePicture)
{
    const auto pic = MakePicture<uint16_t>(kW, kH, 65535, 9);
    // NaN, the infinities and values far outside the picture must give in-range samples.
    const float odd[] = {NAN, INFINITY, -INFINITY, 3e9f, -3e9f, 1e30f};
    for (float v : odd) {
        SCOPED_TRACE(v);
        const RZ_float3 a = RZ_tex2D16intBilinearSeemless(kW, kH, pic.data(), v, 1.5f);
        EXPECT_GE(a.x, 0.0f);
        EXPECT_LE(a.x, 1.0f);
        int r, g, b;
        RZ_ui64_tex2D16intBilinearToInt(kW, kH, pic.data(), &r, &g, &b, v, v);
        EXPECT_GE(r, 0);
        unsigned short u[3];
        // No expectation follows this call; it is only required to return.
        RZ_tex2D16intAlignToUShort(kW, kH, pic.data(), u, 1.0f, v);
        const RZ_float3 c = RZ_tex2D16intBilinear(kW, kH, pic.data(), v, v);
        EXPECT_FALSE(std::isnan(c.y));
    }
    // Empty or null pictures give zeros.
    const RZ_float3 z = RZ_tex2D16intBilinear(0, kH, pic.data(), 1, 1);
    EXPECT_EQ(z.x + z.y + z.z, 0.0f);
    EXPECT_EQ(RZ_tex2D8intBilinearSeemlessGToInt(kW, kH, nullptr, 1, 1), 0);
}

TEST(TextureSampling, NearestGridFetches)
{
    const RZ_float3 grid[6] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
    const uint32_t vals[6] = {10, 11, 12, 13, 14, 15};
    // Nearest fetch on the 3 × 2 grid truncates and then clamps. (1.7, 1.2) is (1, 1), which is
    // index 4. (-5, 9) clamps to (0, 1), index 3. (9, -1) clamps to (2, 0), index 2.
    EXPECT_EQ(RZ_tex2D(grid, 1.7f, 1.2f, 3, 2).x, 4.0f);
    EXPECT_EQ(RZ_tex2D(grid, -5, 9, 3, 2).x, 3.0f);
    EXPECT_EQ(RZ_tex2D(grid, 9, -1, 3, 2).x, 2.0f);
    // The same rule for words: (2.9, 0.5) is index 2, which holds 12, and (0, 7) clamps to row 1,
    // index 3, which holds 13. A null grid or a zero width gives 0.
    EXPECT_EQ(RZ_val2D(vals, 2.9f, 0.5f, 3, 2), 12u);
    EXPECT_EQ(RZ_val2D(vals, 0, 7, 3, 2), 13u);
    EXPECT_EQ(RZ_val2D(nullptr, 0, 0, 3, 2), 0u);
    EXPECT_EQ(RZ_tex2D(grid, 0, 0, 0, 2).x, 0.0f);
}

// The row sampler takes the row part once per row: every sample must equal the per-sample
// members bit for bit, inside, on and beyond the border, wrapped far away and at NaN.
TEST(TextureSampling, RowSamplerMatchesPerSampleMembers)
{
    const int w = 7, h = 5;
    const std::vector<uint16_t> p = MakePicture<uint16_t>(w, h, 65535, 11u);
    const float probes[] = {-40.3f, -7.0f, -1.25f, -0.5f, 0.0f, 0.37f, 1.999f, 3.5f,
                            4.0f, 5.75f, 6.0f, 6.5f, 9.2f, 31.1f, 1e12f, -1e12f, NAN};
    for (bool wrap : {false, true})
        for (float y : probes) {
            // One row sampler per y and border rule. Every x probe, including ±1e12 and NaN, must
            // match the per-sample clamped or wrapped member exactly.
            const RZ_Bilinear16Row row(w, h, p.data(), y, wrap);
            for (float x : probes) {
                int a[3], b[3];
                row.Sample(x, a);
                if (wrap)
                    RZ_tex2D16intBilinearSeemlessToInt(w, h, p.data(), &b[0], &b[1], &b[2], x, y);
                else
                    RZ_tex2D16intBilinearToInt(w, h, p.data(), &b[0], &b[1], &b[2], x, y);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(a[c], b[c]) << "wrap " << wrap << " x " << x << " y " << y << " channel " << c;
            }
        }
    // The output starts at ones, so zeros show the sampler wrote them for a null picture.
    int z[3] = {1, 1, 1};
    RZ_Bilinear16Row(w, h, nullptr, 1.0f, false).Sample(1.0f, z);
    EXPECT_EQ(z[0] + z[1] + z[2], 0);
}
