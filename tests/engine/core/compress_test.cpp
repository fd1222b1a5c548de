// Buffer compression: the stored layout of every step, round trips per flag word, and
// in-place against separate buffers.
#include "core/RZ_compress.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;

Picture RandomPicture(int w, int h, unsigned seed)
{
    // Uniform 16-bit noise with three interleaved channels per pixel. The seed makes each picture
    // repeatable.
    return testsupport::UniformValues16((size_t)w * h * 3, seed);
}

// Smooth picture: gentle gradients and a slow wave per channel.
Picture SmoothPicture(int w, int h)
{
    // For every size used below the values stay under about 41,000, so the uint16_t cast never
    // wraps.
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] =
                    (uint16_t)(20000 + 300 * x + 170 * y + 4000 * c +
                               2000 * std::sin((x + 2 * y + 5 * c) * 0.15));
    return p;
}

// JPEG zigzag order as row-major block indices v * 8 + u (ITU-T T.81).
const int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                         12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                         35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                         58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

int MaxDiff(const Picture& a, const Picture& b)
{
    // Largest absolute difference between matching values. b must be at least as long as a.
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs((int)a[i] - (int)b[i]));
    return m;
}

// ---------------------------------------------------------------------------------------
// Layout of each step
// ---------------------------------------------------------------------------------------

TEST(CompressLayout, RowDeltasStoreHalvedDifferences)
{
    struct Case {
        uint16_t in[3], stored[3], restored[3];
    };
    // The stored value is 32768 plus half the difference to the previous original value, and
    // restoring adds twice that offset to the previous restored value. In the second case 1001 -
    // 1000 = 1 halves to 0, so 1001 returns as 1000 and 1003 as 1000 + 2 = 1002. In the third,
    // -65535 halves to -32767, is stored as 1, and returns as 65535 - 65534 = 1.
    const Case cases[] = {
        {{1001, 1001, 1003}, {1001, 32768, 32769}, {1001, 1001, 1003}},
        {{1000, 1001, 1003}, {1000, 32768, 32769}, {1000, 1000, 1002}},
        {{65535, 0, 65535}, {65535, 1, 65535}, {65535, 1, 65535}},  // wraps mod 65536
    };
    for (const auto& c : cases) {
        Picture p(9);
        // All three channels hold the same value, so each step is checked on every channel.
        for (int x = 0; x < 3; ++x)
            for (int ch = 0; ch < 3; ++ch)
                p[x * 3 + ch] = c.in[x];
        ASSERT_EQ(RZ_UI_ConvertToCompress(p.data(), 3, 1, RZ_COMPRESS_ROWDELTAS), 0);
        for (int x = 0; x < 3; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(p[x * 3 + ch], c.stored[x]) << x;
        ASSERT_EQ(RZ_UI_ConvertFromCompress(p.data(), 3, 1, RZ_COMPRESS_ROWDELTAS), 0);
        for (int x = 0; x < 3; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(p[x * 3 + ch], c.restored[x]) << x;
    }
    // One pixel wide: nothing changes, either way.
    const Picture column = RandomPicture(1, 7, 1);
    // A one-pixel row has no neighbour to difference against, so its value is stored unchanged.
    Picture p = column;
    ASSERT_EQ(RZ_UI_ConvertToCompress(p.data(), 1, 7, RZ_COMPRESS_ROWDELTAS), 0);
    EXPECT_EQ(p, column);
    ASSERT_EQ(RZ_UI_ConvertFromCompress(p.data(), 1, 7, RZ_COMPRESS_ROWDELTAS), 0);
    EXPECT_EQ(p, column);
}

TEST(CompressLayout, BytePlanes)
{
    Picture p = {0x1234, 0x5678, 0x9abc};
    ASSERT_EQ(RZ_UI_ConvertToCompress(p.data(), 1, 1, RZ_COMPRESS_BYTEPLANES), 0);
    // The low bytes of all values come first, then the high bytes.
    const unsigned char expect[6] = {0x34, 0x78, 0xbc, 0x12, 0x56, 0x9a};
    EXPECT_EQ(std::memcmp(p.data(), expect, 6), 0);

    // Two pixels: each plane holds its byte of both pixels in pixel order.
    Picture q = {0x0102, 0x0304, 0x0506, 0x0708, 0x090a, 0x0b0c};
    ASSERT_EQ(RZ_UI_ConvertToCompress(q.data(), 2, 1, RZ_COMPRESS_BYTEPLANES), 0);
    // Within a plane the bytes go by channel, then pixel: 0x02 and 0x08 are both red values, then
    // green 0x04 and 0x0a, then blue.
    const unsigned char planes[12] = {0x02, 0x08, 0x04, 0x0a, 0x06, 0x0c,
                                      0x01, 0x07, 0x03, 0x09, 0x05, 0x0b};
    EXPECT_EQ(std::memcmp(q.data(), planes, 12), 0);
}

TEST(CompressLayout, ConstantBlockCodesToItsDcValue)
{
    // Coded and decoded start at 1, so any value the transform skips would stand out.
    std::vector<uint16_t> plane(64, 32768), coded(64, 1), decoded(64, 1);
    Dct(plane.data(), coded.data(), 8, 8);
    // By the formula in the next test the DC term is 0.25 * 0.5 * 64 * 32768 = 262144. 262144 / 64
    // + 32767.5 truncates to 36863, and each zero AC term truncates to 32767.
    EXPECT_EQ(coded[0], 36863);  // 4096 + 32767
    for (int i = 1; i < 64; ++i)
        EXPECT_EQ(coded[i], 32767) << i;
    IDct(coded.data(), decoded.data(), 8, 8);
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(decoded[i], 32768, 1) << i;
}

TEST(CompressLayout, DctMatchesTheTransformFormula)
{
    // Coefficients against a double-precision DCT-II: within one unit of quantisation.
    const int w = 16, h = 8;
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> d(0, 65535);
    std::vector<uint16_t> plane((size_t)w * h), coded((size_t)w * h, 0);
    for (auto& v : plane)
        v = (uint16_t)d(gen);
    Dct(plane.data(), coded.data(), w, h);
    const double pi = 3.14159265358979323846;
    for (int bx = 0; bx < w; bx += 8)
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                double F = 0;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        F += plane[(size_t)y * w + bx + x] * std::cos((2 * x + 1) * u * pi / 16) *
                             std::cos((2 * y + 1) * v * pi / 16);
                // Orthonormal scaling of the 8 x 8 DCT-II: 1/4 overall, and 1/√2 for the zero
                // frequency on each axis.
                F *= 0.25 * (u ? 1 : M_SQRT1_2) * (v ? 1 : M_SQRT1_2);
                // A stored coefficient is quantised in steps of 64 and offset by 32767.5 so
                // negative values fit unsigned 16 bits, then truncated.
                const double s = std::trunc(F / 64 + 32767.5);
                EXPECT_NEAR(coded[(size_t)v * w + bx + u], s, 1.0) << u << "," << v;
            }
    // Other destination values stay untouched; a plane under 8 rows is left alone.
    std::vector<uint16_t> small(7 * 20, 3);
    // Seven rows hold no full block, so nothing is written even though 20 columns would fit two.
    Dct(plane.data(), small.data(), 20, 7);
    EXPECT_EQ(small, std::vector<uint16_t>(7 * 20, 3));
}

TEST(CompressLayout, ZigzagPlanesOfATenByTenPicture)
{
    const int w = 10, h = 10;
    const Picture src = RandomPicture(w, h, 7);
    Picture p = src;
    ASSERT_EQ(RZ_UI_ConvertToCompress(p.data(), w, h, RZ_COMPRESS_DCTZIGZAG), 0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        std::vector<uint16_t> plane(100), coded(100, 0);
        for (int i = 0; i < 100; ++i)
            plane[i] = src[(size_t)i * 3 + c];
        Dct(plane.data(), coded.data(), w, h);
        // Each channel becomes its own 100-value plane at offset c * 100.
        const uint16_t* out = p.data() + (size_t)c * 100;
        // The one full block's 64 coefficients come first, in zigzag order.
        for (int k = 0; k < 64; ++k) {
            const int v = kZigzag[k] / 8, u = kZigzag[k] % 8;
            EXPECT_EQ(out[k], coded[v * w + u]) << k;
        }
        // Then come, as plain values, the right strip (columns 8 .. 9 of rows 0 .. 7, row by row)
        // and the bottom strip (rows 8 .. 9 at full width): 64 + 16 + 20 = 100.
        int k = 64;
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 10; ++x)
                EXPECT_EQ(out[k++], plane[y * w + x]);
        for (int y = 8; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(out[k++], plane[y * w + x]);
    }
    // Step 4 keeps the block in place and the strips as plain values.
    Picture q = src;
    ASSERT_EQ(RZ_UI_ConvertToCompress(q.data(), w, h, RZ_COMPRESS_DCT), 0);
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x >= 8 || y >= 8) {
                    EXPECT_EQ(q[(size_t)c * 100 + y * w + x], src[((size_t)y * w + x) * 3 + c]);
                }
}

TEST(CompressLayout, PictureWithoutFullBlocksIsOnlySplitIntoPlanes)
{
    for (int flags : {RZ_COMPRESS_DCT, RZ_COMPRESS_DCTZIGZAG}) {
        // 12 x 5 and 5 x 12 each fall short of 8 on one axis, so neither flag word finds a block.
        for (auto [w, h] : {std::pair{12, 5}, std::pair{5, 12}}) {
            SCOPED_TRACE(testing::Message() << flags << " " << w << "x" << h);
            const Picture src = RandomPicture(w, h, 8);
            const size_t n = (size_t)w * h;
            Picture p = src;
            ASSERT_EQ(RZ_UI_ConvertToCompress(p.data(), w, h, flags), 0);
            // Planar split: value i of channel c moves to c * n + i.
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(p[c * n + i], src[i * 3 + c]);
            ASSERT_EQ(RZ_UI_ConvertFromCompress(p.data(), w, h, flags), 0);
            // With no coefficients, the round trip is exact.
            EXPECT_EQ(p, src);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Round trips
// ---------------------------------------------------------------------------------------

// Every value restored with its lowest bit taken from the first value of its row.
Picture LowBitFromRowStart(const Picture& src, int w, int h)
{
    // Expected result after row deltas: the first pixel of each row keeps its value. Every later
    // value keeps all bits but the lowest, which comes from the row's first value of the same
    // channel, as in the 1001 / 1000 case above.
    Picture e = src;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                const size_t first = (size_t)y * w * 3 + c;
                e[i] = (uint16_t)((src[i] & ~1u) | (src[first] & 1u));
            }
    return e;
}

TEST(CompressRoundTrip, EveryFlagWordRestoresWithinItsBound)
{
    // Sizes include ones under 8 on an axis, exact multiples of 8 and ragged ones, so both block
    // and strip handling run.
    const std::pair<int, int> sizes[] = {{19, 13}, {16, 16}, {1, 5}, {7, 9}, {33, 8}};
    for (auto [w, h] : sizes) {
        for (int smooth : {0, 1}) {
            const Picture src = smooth ? SmoothPicture(w, h) : RandomPicture(w, h, w * 31 + h);
            // By the branches below, 0 and 1 restore exactly, 2 and 3 must equal
            // LowBitFromRowStart, and 4 and 8 stay within the quantisation bound.
            for (int flags : {0, 1, 2, 3, 4, 8}) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " smooth " << smooth
                                                << " flags " << flags);
                Picture p = src;
                ASSERT_EQ(RZ_UI_ConvertToCompress(p.data(), w, h, flags), 0);
                ASSERT_EQ(RZ_UI_ConvertFromCompress(p.data(), w, h, flags), 0);
                if (flags <= 1) {
                    EXPECT_EQ(p, src);
                } else if (flags <= 3) {
                    EXPECT_EQ(p, LowBitFromRowStart(src, w, h));
                } else {
                    // Coefficients are quantised to steps of 64, so even gentle gradients
                    // come back a few dozen units off; noise carries the quantisation
                    // error of every coefficient.
                    EXPECT_LE(MaxDiff(p, src), smooth ? 64 : 256);
                    // Full-block area: 19 x 13 gives 16 x 8, so columns 16 .. 18 and rows 8 .. 12
                    // must come back exactly. 1 x 5 has no block and is exact throughout.
                    const int Wb = w / 8 * 8, Hb = h / 8 * 8;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            if (x >= Wb || y >= Hb)
                                for (int c = 0; c < 3; ++c) {
                                    const size_t i = ((size_t)y * w + x) * 3 + c;
                                    ASSERT_EQ(p[i], src[i]) << "strip " << x << "," << y;
                                }
                }
            }
        }
    }
}

TEST(CompressRoundTrip, InPlaceAndSeparateBuffersAgree)
{
    const int w = 27, h = 18;
    const Picture src = SmoothPicture(w, h);
    // Flag word 9 is checked only in this test.
    for (int flags : {1, 2, 3, 4, 8, 9}) {
        SCOPED_TRACE(flags);
        Picture inPlace = src;
        ASSERT_EQ(RZ_UI_ConvertToCompress(inPlace.data(), w, h, flags), 0);
        // The separate destination starts at 1, so any value the two-buffer form skips shows up.
        Picture coded(src.size(), 1);
        // The two-buffer form reads a const source, and its result must equal the in-place result.
        ASSERT_EQ(RZ_UI_ConvertToCompress(src.data(), coded.data(), w, h, flags), 0);
        EXPECT_EQ(coded, inPlace);

        const Picture codedCopy = coded;
        Picture restored(src.size(), 1);
        // Decoding into a separate buffer must leave the coded source unchanged, which codedCopy
        // checks.
        ASSERT_EQ(RZ_UI_ConvertFromCompress(coded.data(), restored.data(), w, h, flags), 0);
        EXPECT_EQ(coded, codedCopy) << "separate source untouched";
        ASSERT_EQ(RZ_UI_ConvertFromCompress(inPlace.data(), w, h, flags), 0);
        EXPECT_EQ(restored, inPlace);
    }
}

TEST(CompressRoundTrip, NullBuffersAndEmptySizes)
{
    Picture p = RandomPicture(4, 4, 9);
    const Picture before = p;
    // A null source or destination returns RZ_ERR_NOBUFFER.
    EXPECT_EQ(RZ_UI_ConvertToCompress(nullptr, p.data(), 4, 4, 8), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_UI_ConvertFromCompress(p.data(), nullptr, 4, 4, 3), RZ_ERR_NOBUFFER);
    // Zero width is not an error: the call returns RZ_OK and leaves the buffer as it was.
    EXPECT_EQ(RZ_UI_ConvertToCompress(p.data(), 0, 4, 8), RZ_OK);
    EXPECT_EQ(p, before);
}

}  // namespace
