// Pixel conversions and orientation: display and texture conversions, bottom-up block
// readers and writers, FreeImage bitmaps, flips, mirrors, rotation, mask outline and the
// false-colour maps.
#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#ifdef NEVKO_WITH_FREEIMAGE
#include <FreeImage.h>
#endif

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::AllThreads;
using testsupport::NoisePicture;
using testsupport::WithThreads;

// Picture whose pixel (x, y) is (x, y, 100 x + 10 y + 7): every position tells its origin.
Picture MakeIndexPicture(int w, int h)
{
    // Sizes are multiplied in size_t so the sample count of w x h x 3 cannot overflow int.
    // Example: pixel (2, 3) holds (2, 3, 237).
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[((size_t)y * w + x) * 3];
            q[0] = (uint16_t)x;
            q[1] = (uint16_t)y;
            q[2] = (uint16_t)(100 * x + 10 * y + 7);
        }
    return p;
}

// Returns the first of the three samples of pixel (x, y) in a row-major picture of width w, with
// no bounds check. Callers compare six bytes from it to compare one whole pixel.
const uint16_t* Px(const Picture& p, int w, int x, int y)
{
    return &p[((size_t)y * w + x) * 3];
}

}  // namespace

// ---------------------------------------------------------------------------
// Display and texture conversions
// ---------------------------------------------------------------------------

TEST(ConvertDisplay, ProbePixelToARGBAndRGB888)
{
    // Each probe channel shows truncation to the high byte, never rounding up: 32768 gives 0x80,
    // 255 gives 0 and 511 gives 1. So pixel 0 packs to 0xffff8000 and pixel 2 to 0xff0101ff.
    const Picture src = {65535, 32768, 255, 0, 0, 0, 256, 511, 65280};
    uint32_t argb[3] = {};
    unsigned char rgb[9] = {};
    RZ_UI_ConvertRGB48toARGB8888(3, 1, src.data(), argb);
    RZ_UI_ConvertRGB48toRGB888(3, 1, src.data(), rgb);
    EXPECT_EQ(argb[0], 0xffff8000u);
    EXPECT_EQ(argb[1], 0xff000000u);
    EXPECT_EQ(argb[2], 0xff0101ffu);
    const unsigned char expected[9] = {255, 128, 0, 0, 0, 0, 1, 1, 255};
    EXPECT_EQ(std::memcmp(rgb, expected, 9), 0);
}

TEST(ConvertDisplay, WholePictureMatchesScalarReferenceForAnyThreadCount)
{
    const int w = 37, h = 53;
    const Picture src = NoisePicture(w, h);
    // The thread counts include 3, which does not divide 53 rows, so the result must not depend on
    // how rows are shared among workers.
    for (int threads : {1, 3, AllThreads()}) {
        // Each round gets fresh zeroed buffers, so a result left by an earlier thread count cannot
        // pass for this one.
        std::vector<uint32_t> argb((size_t)w * h, 0);
        std::vector<unsigned char> rgb((size_t)w * h * 3, 0);
        WithThreads(threads, [&] {
            RZ_UI_ConvertRGB48toARGB8888(w, h, src.data(), argb.data());
            RZ_UI_ConvertRGB48toRGB888(w, h, src.data(), rgb.data());
        });
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            const uint16_t* s = &src[i * 3];
            // The scalar reference puts opaque alpha in the top byte, then the high bytes of red,
            // green and blue. Example: (0x1234, 0xabcd, 0x00ff) gives 0xff12ab00.
            const uint32_t ref = 0xff000000u + ((uint32_t)(s[0] >> 8) << 16) +
                                 ((uint32_t)(s[1] >> 8) << 8) + (uint32_t)(s[2] >> 8);
            ASSERT_EQ(argb[i], ref) << "threads " << threads << " pixel " << i;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(rgb[i * 3 + c], s[c] >> 8);
        }
    }
}

TEST(ConvertDisplay, CancelRequestStillConvertsTheWholePicture)
{
    const Picture src = NoisePicture(64, 48);
    std::vector<uint32_t> argb(64 * 48, 0), expected(64 * 48);
    std::vector<unsigned char> rgb(64 * 48 * 3, 0);
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = 0xff000000u | (uint32_t)(src[i * 3] >> 8) << 16 |
                      (uint32_t)(src[i * 3 + 1] >> 8) << 8 | (uint32_t)(src[i * 3 + 2] >> 8);
    // Even with a cancel request pending in this scope, the display conversions are expected to
    // fill every pixel. The flips and mirrors further down are expected to do the opposite.
    testsupport::CancelRequestScope cancel;
    testsupport::WithThreads(testsupport::AllThreads(), [&] {
        RZ_UI_ConvertRGB48toARGB8888(64, 48, src.data(), argb.data());
        RZ_UI_ConvertRGB48toRGB888(64, 48, src.data(), rgb.data());
    });
    EXPECT_EQ(argb, expected);
    for (size_t i = 0; i < rgb.size(); ++i)
        ASSERT_EQ(rgb[i], src[i] >> 8) << i;
}

TEST(ConvertDisplay, NullBuffersAndEmptySizesWriteNothing)
{
    const Picture src = NoisePicture(4, 4);
    // The sentinel fill shows any word written by a call with a bad argument.
    std::vector<uint32_t> argb(16, 0x12345678u);
    // Each call has exactly one bad argument: no source, zero width, negative height or no
    // destination. None may touch argb. The RGB888 call with a null destination has no buffer to
    // inspect; it only has to return.
    RZ_UI_ConvertRGB48toARGB8888(4, 4, nullptr, argb.data());
    RZ_UI_ConvertRGB48toARGB8888(0, 4, src.data(), argb.data());
    RZ_UI_ConvertRGB48toARGB8888(4, -1, src.data(), argb.data());
    RZ_UI_ConvertRGB48toARGB8888(4, 4, src.data(), nullptr);
    RZ_UI_ConvertRGB48toRGB888(4, 4, src.data(), nullptr);
    for (uint32_t v : argb)
        EXPECT_EQ(v, 0x12345678u);
}

// ---------------------------------------------------------------------------
// Bottom-up blocks (FreeImage layout)
// ---------------------------------------------------------------------------

TEST(ConvertBottomUp, Colour8BitTurnsRowsOverAndShiftsBy8)
{
    // 2 x 3 pixels, blue-green-red order, padded rows; scan line 0 is the bottom row.
    for (int bpp : {3, 4}) {
        const int w = 2, h = 3;
        // Five padding bytes per scan line, filled with 0xee like the rest, make any read of
        // padding or use of a wrong pitch show in the result.
        const size_t pitch = (size_t)w * bpp + 5;
        std::vector<unsigned char> block(pitch * h, 0xee);
        for (int line = 0; line < h; ++line)
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &block[line * pitch + (size_t)x * bpp];
                p[0] = (unsigned char)(10 * line + x);  // blue
                p[1] = 128;                             // green
                p[2] = 255;                             // red
            }
        Picture dst((size_t)w * h * 3, 1);
        RZ_MT_ConvertBottomUpBGR8toRGB48(w, h, block.data(), pitch, bpp, dst.data(), 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* d = Px(dst, w, x, y);
                // Eight-bit values are shifted left by 8, not scaled, so full red 255 becomes
                // 65280.
                EXPECT_EQ(d[0], 65280);  // 255 << 8, not 65535
                EXPECT_EQ(d[1], 32768);
                EXPECT_EQ(d[2], (10 * (h - 1 - y) + x) << 8) << "engine row " << y;
            }
    }
}

TEST(ConvertBottomUp, RGB16RowsAreCopiedIntoTheMirroredRow)
{
    const int w = 3, h = 4;
    // Row i of this picture becomes scan line i of the block, followed by two padding bytes.
    const Picture bottomUp = NoisePicture(w, h, 7);
    const size_t pitch = (size_t)w * 6 + 2;
    std::vector<unsigned char> block(pitch * h, 0);
    for (int line = 0; line < h; ++line)
        std::memcpy(&block[line * pitch], Px(bottomUp, w, 0, line), (size_t)w * 6);
    Picture dst((size_t)w * h * 3, 0);
    RZ_MT_ConvertBottomUpRGB48toRGB48(w, h, block.data(), pitch, dst.data(), 3);
    // Sixteen-bit samples must arrive unchanged: engine row y matches scan line h - 1 - y byte for
    // byte.
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(std::memcmp(Px(dst, w, 0, y), Px(bottomUp, w, 0, h - 1 - y), (size_t)w * 6), 0);
}

TEST(ConvertBottomUp, PitchTooSmallOrTooFewBytesPerPixelWriteNothing)
{
    std::vector<unsigned char> block(64, 9);
    // The 5 fill shows any write. Each call breaks one precondition: a 2 x 3-byte row needs a
    // pitch of at least 6, colour needs 3 or more bytes per pixel, and a 2 x 6-byte row needs a
    // pitch of at least 12.
    Picture dst(12, 5);
    RZ_MT_ConvertBottomUpBGR8toRGB48(2, 2, block.data(), 5, 3, dst.data(), 1);   // pitch < 6
    RZ_MT_ConvertBottomUpBGR8toRGB48(2, 2, block.data(), 8, 2, dst.data(), 1);   // 2 bytes
    RZ_MT_ConvertBottomUpRGB48toRGB48(2, 2, block.data(), 11, dst.data(), 1);    // pitch < 12
    for (uint16_t v : dst)
        EXPECT_EQ(v, 5);
}

namespace {

// One RGBF block of w x h (no padding) and its conversion.
struct FloatBlock {
    // values holds w x h interleaved red, green and blue floats in scan-line order. out starts at
    // 1, so an unwritten sample stands out.
    int w, h;
    std::vector<float> values;
    Picture out;
    FloatBlock(int w_, int h_, std::vector<float> v) : w(w_), h(h_), values(std::move(v)), out((size_t)w_ * h_ * 3, 1) {}
    void Convert(float gamma, int bands = 2)
    {
        // The pitch is w x 12 bytes: three 4-byte floats per pixel, no padding. The block is
        // passed writable, and the converter changes it, as the negative-component test checks.
        RZ_MT_ConvertBottomUpRGBFtoRGB48(w, h, reinterpret_cast<unsigned char*>(values.data()),
                                         (size_t)w * 12, gamma, out.data(), bands);
    }
};

}  // namespace

TEST(ConvertFloat, SmallRangeIsOnlyReGammad)
{
    // Components 0 .. 0.5: range 0.5 (not above 1), add 0, exponent 1 / gamma.
    FloatBlock b(2, 1, {0.0f, 0.25f, 0.5f, 0.125f, 0.375f, 0.5f});
    b.Convert(2.2f);
    const std::vector<float> orig = {0.0f, 0.25f, 0.5f, 0.125f, 0.375f, 0.5f};
    for (int i = 0; i < 6; ++i) {
        // With a maximum of 0.5, each component is divided by 0.5 and raised to 1 / 2.2, then
        // scaled by 65535 and truncated. Example: 0.25 gives 0.5 to the 0.4545, about 0.730, so
        // about 47820.
        const float ref = std::pow(orig[i] / 0.5f, 1.0f / 2.2f) * 65535.0f;
        EXPECT_EQ(b.out[i], (uint16_t)(int)ref) << i;
    }
    EXPECT_EQ(b.out[0], 0);
    EXPECT_EQ(b.out[2], 65535);
}

TEST(ConvertFloat, WideRangeIsCompressedByTheDoubleLogarithm)
{
    FloatBlock b(2, 1, {0.0f, 10.0f, 100.0f, 1000.0f, 50.0f, 2.0f});
    b.Convert(2.2f);
    // With a maximum of 1000, the exponent's denominator grows by ln(ln 1000 + 1) = ln 7.908,
    // about 2.068, so e is 1 / 4.268, about 0.234. Example: 10 / 1000 = 0.01 raised to 0.234 is
    // about 0.34, so about 22300.
    const float add = std::log(std::log(1000.0f) + 1.0f);
    const float e = 1.0f / (2.2f + add);
    const float orig[6] = {0.0f, 10.0f, 100.0f, 1000.0f, 50.0f, 2.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.out[i], (uint16_t)(int)(std::pow(orig[i] / 1000.0f, e) * 65535.0f)) << i;
}

TEST(ConvertFloat, ConstantPictureGivesBlackAndNegativeComponentsAreCleared)
{
    // Every component is 2.0, yet the whole output must be black, not the full white that a
    // component equal to the maximum gives elsewhere.
    FloatBlock constant(2, 2, std::vector<float>(12, 2.0f));
    constant.Convert(2.2f);
    for (uint16_t v : constant.out)
        EXPECT_EQ(v, 0);

    FloatBlock negative(1, 2, {-0.5f, 0.25f, 0.5f, 0.1f, -3.0f, 0.2f});
    negative.Convert(1.0f);
    EXPECT_EQ(negative.values[0], 0.0f);  // changed in the block itself
    EXPECT_EQ(negative.values[4], 0.0f);
    // Scan line 1 (top) is engine row 0: its negative green reads 0.
    EXPECT_EQ(negative.out[1], 0);
    EXPECT_EQ(negative.out[3 + 2], 65535);  // 0.5 is the maximum
}

TEST(ConvertFloat, NaNComponentGivesZeroNotGarbage)
{
    // A NaN red must come out 0. The green 0.5 is the maximum, so with gamma 1 it reaches 65535.
    FloatBlock b(1, 1, {std::nanf(""), 0.5f, 0.25f});
    b.Convert(1.0f);
    EXPECT_EQ(b.out[0], 0);
    EXPECT_EQ(b.out[1], 65535);
}

TEST(ConvertFloat, WriterAppliesGammaAndTurnsRowsOver)
{
    const Picture src = {32768, 65535, 0, 0, 0, 65535};  // 1 x 2: row 0, row 1
    std::vector<float> block(6, -1.0f);
    RZ_MT_ConvertRGB48toBottomUpRGBF(1, 2, src.data(), 2.2f,
                                     reinterpret_cast<unsigned char*>(block.data()), 12, 2);
    // Scan line 1 is engine row 0.
    EXPECT_NEAR(block[3], 0.2176f, 1e-4f);
    EXPECT_FLOAT_EQ(block[4], 1.0f);
    EXPECT_FLOAT_EQ(block[5], 0.0f);
    EXPECT_FLOAT_EQ(block[2], 1.0f);
}

// A large picture reads its powers from a table: every 16-bit value gives exactly the
// float the per-sample power gives.
TEST(ConvertFloat, WriterTableGivesThePowersOfEveryValue)
{
    // 512 x 192 gives 98304 pixels, enough to place each of the 65536 16-bit values once in red.
    const int w = 512, h = 192;  // 3 x 98304 samples: large enough for the table
    Picture src((size_t)w * h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)((i * 40503u) & 0xffff);
    for (int v = 0; v < 65536; ++v)
        src[(size_t)v * 3] = (uint16_t)v;  // every value once in the red channel
    std::vector<float> block(src.size(), -1.0f);
    const float gamma = 2.2f;
    RZ_MT_ConvertRGB48toBottomUpRGBF(w, h, src.data(), gamma,
                                     reinterpret_cast<unsigned char*>(block.data()),
                                     (size_t)w * 12, 4);
    size_t wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i) {
            const uint16_t v = src[(size_t)(h - 1 - y) * w * 3 + i];
            // The comparison is exact: every table entry must equal std::pow of the same value bit
            // for bit.
            wrong += block[(size_t)y * w * 3 + i] != std::pow((float)v / 65535.0f, gamma);
        }
    EXPECT_EQ(wrong, 0u);
}

TEST(ConvertFloat, OneThreadAndAllThreadsAgree)
{
    const int w = 23, h = 41;
    std::vector<float> v((size_t)w * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = (float)((i * 7919) % 1000) * 0.37f - 20.0f;
    FloatBlock one(w, h, v), all(w, h, v);
    WithThreads(1, [&] { one.Convert(2.2f, 1); });
    // Twice as many bands as threads are set against one band on one thread, and the outputs must
    // be identical, not merely close.
    all.Convert(2.2f, AllThreads() * 2);
    EXPECT_EQ(one.out, all.out);
}

#ifdef NEVKO_WITH_FREEIMAGE

// ---------------------------------------------------------------------------
// FreeImage bitmaps
// ---------------------------------------------------------------------------

namespace {

// Owns one FreeImage bitmap and unloads it on destruction, so a failed ASSERT that ends a test
// early still releases it.
struct Bitmap {
    FIBITMAP* b;
    explicit Bitmap(FIBITMAP* bm) : b(bm) {}
    ~Bitmap() { FreeImage_Unload(b); }
};

}  // namespace

TEST(ConvertFreeImage, Colour8BitBitmapTopScanLineBecomesRowZero)
{
    const int w = 3, h = 2;
    // The FI_RGBA_ offsets place each channel at FreeImage's byte position for it. Blue records
    // line x 10 + column.
    Bitmap bm(FreeImage_Allocate(w, h, 24));
    ASSERT_TRUE(bm.b);
    for (int line = 0; line < h; ++line) {
        BYTE* s = FreeImage_GetScanLine(bm.b, line);
        for (int x = 0; x < w; ++x) {
            s[x * 3 + FI_RGBA_RED] = 255;
            s[x * 3 + FI_RGBA_GREEN] = 128;
            s[x * 3 + FI_RGBA_BLUE] = (BYTE)(line * 10 + x);
        }
    }
    Picture dst((size_t)w * h * 3, 1);
    RZ_own_FreeImage_frombitmap(w, h, bm.b, (int)FreeImage_GetPitch(bm.b), dst.data());
    // Top scan line (h - 1 = 1) is engine row 0.
    EXPECT_EQ(Px(dst, w, 0, 0)[0], 65280);
    EXPECT_EQ(Px(dst, w, 0, 0)[1], 32768);
    EXPECT_EQ(Px(dst, w, 2, 0)[2], 12 << 8);
    EXPECT_EQ(Px(dst, w, 1, 1)[2], 1 << 8);
}

TEST(ConvertFreeImage, RGB16AndFloatRoundTripAndTypeChecks)
{
    const int w = 4, h = 3;
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, w, h));
    ASSERT_TRUE(rgb16.b);
    for (int line = 0; line < h; ++line) {
        FIRGB16* s = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(rgb16.b, line));
        for (int x = 0; x < w; ++x)
            s[x] = FIRGB16{(WORD)(line * 1000 + x), 65535, 0};
    }
    Picture dst((size_t)w * h * 3, 7);
    const int pitch = (int)FreeImage_GetPitch(rgb16.b);
    RZ_own_FreeImage_fromrgb16(w, h, rgb16.b, pitch, dst.data());
    EXPECT_EQ(Px(dst, w, 3, 0)[0], 2003);  // top scan line 2
    EXPECT_EQ(Px(dst, w, 1, 2)[0], 1);

    // A bitmap of another type or a too small one is not read.
    Picture untouched((size_t)w * h * 3, 7);
    // Both calls must be refused: an RGB16 bitmap given to the float reader, and a width one pixel
    // wider than the bitmap.
    RZ_own_FreeImage_fromrgbf(w, h, rgb16.b, pitch, untouched.data());
    RZ_own_FreeImage_fromrgb16(w + 1, h, rgb16.b, pitch, untouched.data());
    for (uint16_t v : untouched)
        EXPECT_EQ(v, 7);

    Bitmap rgbf(FreeImage_AllocateT(FIT_RGBF, w, h));
    ASSERT_TRUE(rgbf.b);
    // The HDR gamma is a shared setting. It is set to 1 so the floats are plain ratios, and it is
    // put back before the checks below.
    const float savedGamma = RZ_UI_GetHDRGammaValue();
    RZ_UI_SetHDRGammaValue(1.0f);
    RZ_own_FreeImage_torgbf(w, h, rgbf.b, dst.data());
    const FIRGBF* top = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(rgbf.b, h - 1));
    // Scan line h - 1 holds engine row 0, so its pixel 3 is the 2003 read above, stored as 2003 /
    // 65535. Green 65535 becomes 1.0.
    EXPECT_FLOAT_EQ(top[3].red, 2003.0f / 65535.0f);
    EXPECT_FLOAT_EQ(top[3].green, 1.0f);
    Picture back((size_t)w * h * 3, 0);
    // The largest component read back is 1.0, so with gamma 1 each v / 65535 returns to v, give or
    // take one from truncation.
    RZ_own_FreeImage_fromrgbf(w, h, rgbf.b, (int)FreeImage_GetPitch(rgbf.b), back.data());
    RZ_UI_SetHDRGammaValue(savedGamma);
    // Range 0 .. 1 with gamma 1 maps back onto the 16-bit values (up to truncation).
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_NEAR(back[i], dst[i], 1) << i;
}

#endif  // NEVKO_WITH_FREEIMAGE

// ---------------------------------------------------------------------------
// Flips and mirrors
// ---------------------------------------------------------------------------

TEST(ConvertOrientation, FlipAndMirrorOfOddSizes)
{
    const int w = 5, h = 7;
    // Odd width and height leave a middle column (2) and a middle row (3) that map onto
    // themselves.
    const Picture orig = MakeIndexPicture(w, h);
    Picture p = orig;
    RZ_MT_FlipImageBuffer_ushort3(p.data(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(std::memcmp(Px(p, w, x, y), Px(orig, w, x, h - 1 - y), 6), 0);
    EXPECT_EQ(Px(p, w, 2, 3)[1], 3);  // middle row stays
    // A second flip restores the original exactly, which also resets p before the mirror is
    // checked against orig.
    RZ_MT_FlipImageBuffer_ushort3(p.data(), w, h);
    EXPECT_EQ(p, orig);

    RZ_MT_MirrorImageBuffer_ushort3(p.data(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(std::memcmp(Px(p, w, x, y), Px(orig, w, w - 1 - x, y), 6), 0);
    EXPECT_EQ(Px(p, w, 2, 0)[0], 2);  // middle column stays
}

TEST(ConvertOrientation, EightBitFlipAndMirror)
{
    const int w = 4, h = 3;
    // One byte per pixel, values 0..11 row by row. The flip reverses the order of the three rows;
    // the mirror reverses the four bytes within each row.
    std::vector<unsigned char> orig(w * h);
    for (int i = 0; i < w * h; ++i)
        orig[i] = (unsigned char)i;
    auto p = orig;
    RZ_MT_FlipImageBuffer_uchar(p.data(), w, h);
    EXPECT_EQ(p, (std::vector<unsigned char>{8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3}));
    p = orig;
    RZ_MT_MirrorImageBuffer_uchar(p.data(), w, h);
    EXPECT_EQ(p, (std::vector<unsigned char>{3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8}));
}

TEST(ConvertOrientation, OneThreadAndAllThreadsAgreeOnTallPictures)
{
    // At 301 rows the picture is tall and odd, so rows split unevenly across threads and a middle
    // row exists.
    const int w = 31, h = 301;
    const Picture orig = NoisePicture(w, h, 3);
    Picture one = orig, all = orig;
    WithThreads(1, [&] {
        RZ_MT_FlipImageBuffer_ushort3(one.data(), w, h);
        // A flip followed by a mirror is a half turn.
        RZ_MT_MirrorImageBuffer_ushort3(one.data(), w, h);
    });
    WithThreads(AllThreads(), [&] {
        RZ_MT_FlipImageBuffer_ushort3(all.data(), w, h);
        RZ_MT_MirrorImageBuffer_ushort3(all.data(), w, h);
    });
    EXPECT_EQ(one, all);
    // After the half turn, pixel (0, 0) is the original's last pixel (w - 1, h - 1).
    EXPECT_EQ(std::memcmp(Px(all, w, 0, 0), Px(orig, w, w - 1, h - 1), 6), 0);
}

TEST(ConvertOrientation, CancelRequestLeavesBuffersUnchanged)
{
    const Picture orig = NoisePicture(6, 5);
    Picture p = orig;
    std::vector<unsigned char> g = {1, 2, 3, 4, 5, 6};
    {
        // With a cancel request pending, every flip and mirror here is expected to leave its
        // buffer as it was.
        testsupport::CancelRequestScope cancel;
        RZ_MT_FlipImageBuffer_ushort3(p.data(), 6, 5);
        RZ_MT_MirrorImageBuffer_ushort3(p.data(), 6, 5);
        RZ_MT_FlipImageBuffer_uchar(g.data(), 3, 2);
        RZ_MT_MirrorImageBuffer_uchar(g.data(), 3, 2);
    }
    EXPECT_EQ(p, orig);
    EXPECT_EQ(g, (std::vector<unsigned char>{1, 2, 3, 4, 5, 6}));
}

// ---------------------------------------------------------------------------
// Rotation
// ---------------------------------------------------------------------------

namespace {

// Smooth gradient: red = 1000 x, green = 1000 y (+ 1000), blue constant.
Picture MakeGradient(int w, int h)
{
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[((size_t)y * w + x) * 3];
            // The +1000 keeps red and green above black. The constant blue of 30000 lets an
            // uncovered black pixel be told apart from a covered one.
            q[0] = (uint16_t)(1000 * x + 1000);
            q[1] = (uint16_t)(1000 * y + 1000);
            q[2] = 30000;
        }
    return p;
}

}  // namespace

TEST(ConvertRotate, NeutralSettingsKeepThePicture)
{
    const int w = 16, h = 12;
    const Picture src = MakeGradient(w, h);
    Picture dst(src.size(), 0);
    // Across these tests, the fifth argument turns wrapping off (0) or on (1). The sixth is a
    // fraction of a full turn where 0.5 means none, so 0.75 is a quarter turn and 0.625 an eighth.
    // A result of 0 means success. Border pixels are left out and a tolerance of 20 is allowed.
    ASSERT_EQ(RZ_UI_RotateBuffer(w, h, src.data(), dst.data(), 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(Px(dst, w, x, y)[c], Px(src, w, x, y)[c], 20) << x << "," << y;
}

TEST(ConvertRotate, QuarterTurnAndUncoveredCorners)
{
    // Square, centre (8, 8): rotation 0.75 samples source (8 - (y - 8), 8 + (x - 8)).
    const int n = 16;
    const Picture src = MakeGradient(n, n);
    Picture dst(src.size(), 0);
    ASSERT_EQ(RZ_UI_RotateBuffer(n, n, src.data(), dst.data(), 0, 0.75f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    for (int y = 2; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x) {
            // Example: pixel (10, 5) samples source (11, 10), so red is about 12000 and green
            // about 11000.
            const float sx = 8.0f - (y - 8), sy = 8.0f + (x - 8);
            ASSERT_NEAR(Px(dst, n, x, y)[0], 1000.0f * sx + 1000.0f, 30) << x << "," << y;
            ASSERT_NEAR(Px(dst, n, x, y)[1], 1000.0f * sy + 1000.0f, 30) << x << "," << y;
        }

    // A 45-degree turn (0.625) uncovers the corners: black without wrapping, the picture
    // repeated with it.
    Picture plain(src.size(), 1), wrapped(src.size(), 1);
    ASSERT_EQ(RZ_UI_RotateBuffer(n, n, src.data(), plain.data(), 0, 0.625f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    ASSERT_EQ(RZ_UI_RotateBuffer(n, n, src.data(), wrapped.data(), 1, 0.625f, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
        // After the eighth turn the corners fall outside the source. Without wrapping they are
        // black; with wrapping they take a repeated source pixel, whose blue is 30000 everywhere.
        EXPECT_EQ(Px(plain, n, x, y)[2], 0) << x << "," << y;
        EXPECT_NEAR(Px(wrapped, n, x, y)[2], 30000, 1) << x << "," << y;
    }
}

TEST(ConvertRotate, InPlaceAndThreadCountsAgree)
{
    const int w = 40, h = 300;
    const Picture src = NoisePicture(w, h, 11);
    Picture one(src.size()), inPlace = src;
    WithThreads(1, [&] {
        // The reference uses one thread and a separate destination.
        EXPECT_EQ(RZ_UI_RotateBuffer(w, h, src.data(), one.data(), 1, 0.3f, 0.7f, 0.2f, 0.4f, 0.6f), 0);
    });
    WithThreads(AllThreads(), [&] {
        // Same settings, but source and destination are one buffer and every thread runs. The
        // result must equal the reference exactly, so in-place rotation must not read source
        // pixels it has already overwritten.
        EXPECT_EQ(RZ_UI_RotateBuffer(w, h, inPlace.data(), inPlace.data(), 1, 0.3f, 0.7f, 0.2f, 0.4f, 0.6f), 0);
    });
    EXPECT_EQ(one, inPlace);
    // A null source is refused with RZ_ERR_NOBUFFER.
    EXPECT_EQ(RZ_UI_RotateBuffer(w, h, nullptr, one.data(), 0, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f),
              RZ_ERR_NOBUFFER);
}

// ---------------------------------------------------------------------------
// Mask outline and false-colour maps
// ---------------------------------------------------------------------------

TEST(ConvertBorder, PixelsNearAMaskEdgeAreLightened)
{
    const int w = 12, h = 10;
    Picture pic((size_t)w * h * 3, 1000);
    // The mask has one value per pixel and is nonzero on the 7 x 7 square of columns 3..9 and rows
    // 2..8.
    std::vector<uint16_t> mask((size_t)w * h, 0);
    for (int y = 2; y < 9; ++y)
        for (int x = 3; x < 10; ++x)
            mask[(size_t)y * w + x] = 500;
    ASSERT_EQ(RZ_UI_calcPixelGeomtriesBorder(w, h, pic.data(), mask.data()), 0);
    // Lightening moves each channel halfway to white: (1000 + 65535) >> 1 = 33267.
    const uint16_t lit = (uint16_t)((1000 + 65535) >> 1);
    // The cases fit a Manhattan diamond of radius 2: a pixel is lightened when its diamond holds
    // both masked and unmasked pixels. (1, 0) is 4 steps from the corner (3, 2), and (6, 5) is 4
    // steps from the nearest unmasked pixel, so neither changes.
    EXPECT_EQ(Px(pic, w, 3, 2)[0], lit);   // inside, on the edge
    EXPECT_EQ(Px(pic, w, 1, 4)[1], lit);   // outside, two steps left of the mask
    EXPECT_EQ(Px(pic, w, 2, 1)[2], lit);   // diagonal neighbour of the corner
    EXPECT_EQ(Px(pic, w, 0, 4)[0], 1000);  // three steps away
    EXPECT_EQ(Px(pic, w, 1, 0)[0], 1000);  // the corner (3, 2) is outside its diamond
    EXPECT_EQ(Px(pic, w, 6, 5)[0], 1000);  // whole diamond inside the mask
    EXPECT_EQ(RZ_UI_calcPixelGeomtriesBorder(w, h, nullptr, mask.data()), RZ_ERR_NOBUFFER);
}

TEST(ConvertFalseColour, PalettesAndRegion)
{
    const int sw = 4, sh = 3;
    std::vector<uint16_t> src((size_t)sw * sh);
    for (int i = 0; i < sw * sh; ++i)
        src[i] = (uint16_t)(i * 0x1700);
    // Region columns 1..2, rows 1..2, painted at the destination's top-left corner.
    std::vector<uint32_t> dst(3 * 3, 0xdeadbeefu);
    // The expectations read 1, 1, 3, 5 as first column, first row and ends one past the last. That
    // gives columns 1..2 and rows 1..4, cut to the source's rows 1..2, painted at the
    // destination's top-left.
    RZ_MT_ConvertRGB16toARGB8888_Hi(sw, sh, 1, 1, 3, 5, 3, 3, src.data(), dst.data(), 0);
    // This is the Hi palette on high byte i. Below 128, red and green are both i and blue is 0.
    // From 128, red climbs toward 255 while green falls. Example: src[6] has high byte 138, k =
    // 10, so red is 137, green 118, giving 0xff897600.
    auto hi = [](int i) {
        if (i < 128)
            return 0xff000000u | (uint32_t)i << 16 | (uint32_t)i << 8;
        const int k = i - 128;
        return 0xff000000u | (uint32_t)(128 + 127 * k / 128) << 16 | (uint32_t)(128 - k) << 8;
    };
    EXPECT_EQ(dst[0], hi(src[5] >> 8));
    EXPECT_EQ(dst[1], hi(src[6] >> 8));
    EXPECT_EQ(dst[3 + 1], hi(src[10] >> 8));
    EXPECT_EQ(dst[2], 0xdeadbeefu);      // beyond the region's width
    EXPECT_EQ(dst[6], 0xdeadbeefu);      // beyond the source's height

    // A destination narrower and lower than the region: only its own words are written,
    // each row from its own start, nothing after its end.
    for (const bool hiLo : {false, true}) {
        SCOPED_TRACE(hiLo ? "HiLo" : "Hi");
        const int dw = 2, dh = 2;
        // Six guard words after the 2 x 2 destination catch any write past its end.
        std::vector<uint32_t> narrow(dw * dh + 6, 0xdeadbeefu);
        std::vector<uint32_t> full(sw * sh, 0xdeadbeefu);
        if (hiLo) {
            RZ_MT_ConvertRGB16toARGB8888_HiLo(sw, sh, 0, 0, sw, sh, dw, dh, src.data(), narrow.data(), 0);
            RZ_MT_ConvertRGB16toARGB8888_HiLo(sw, sh, 0, 0, sw, sh, sw, sh, src.data(), full.data(), 0);
        } else {
            RZ_MT_ConvertRGB16toARGB8888_Hi(sw, sh, 0, 0, sw, sh, dw, dh, src.data(), narrow.data(), 0);
            RZ_MT_ConvertRGB16toARGB8888_Hi(sw, sh, 0, 0, sw, sh, sw, sh, src.data(), full.data(), 0);
        }
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x)
                EXPECT_EQ(narrow[(size_t)y * dw + x], full[(size_t)y * sw + x]) << x << "," << y;
        for (size_t i = dw * dh; i < narrow.size(); ++i)
            EXPECT_EQ(narrow[i], 0xdeadbeefu) << "word " << i << " after the destination";
    }

    const std::vector<uint16_t> probe = {0x0000, 0x7f00, 0xff00};
    std::vector<uint32_t> out(3);
    // With the last argument 1, alpha follows the level instead of staying 0xff. 0x7f00 gives
    // 0x7f7f7f00. 0xff00 keeps alpha 0xff, with red 128 + 127 x 127 / 128 = 254 and green 1.
    RZ_MT_ConvertRGB16toARGB8888_Hi(3, 1, 0, 0, 3, 1, 3, 1, probe.data(), out.data(), 1);
    EXPECT_EQ(out[0], 0x00000000u);
    EXPECT_EQ(out[1], 0x7f7f7f00u);
    EXPECT_EQ(out[2], 0xfffe0100u);
    const std::vector<uint16_t> lo = {0x0000, 0x4000, 0x8000, 0xc000, 0xff00};
    std::vector<uint32_t> out2(5);
    // Under the same last argument, the HiLo palette is transparent at the middle level 0x80 and
    // grows opaque toward both ends: blue at the bottom, red at the top.
    RZ_MT_ConvertRGB16toARGB8888_HiLo(5, 1, 0, 0, 5, 1, 5, 1, lo.data(), out2.data(), 1);
    EXPECT_EQ(out2[0], 0xff0000ffu);  // blue, opaque at the ends
    EXPECT_EQ(out2[1], 0x7f800080u);  // purple, alpha 64 x 255 / 128 = 127
    EXPECT_EQ(out2[2], 0x00000000u);  // black, transparent in the middle
    EXPECT_EQ(out2[3], 0x7f808000u);  // olive, alpha 64 x 255 / 128
    EXPECT_EQ(out2[4], 0xfdfd0200u);  // red end: (128 + 127 x 63 / 64, 2, 0), alpha 253
}
