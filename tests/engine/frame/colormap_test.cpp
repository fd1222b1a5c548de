// Colour map of the luminance kernels: mode decoding, the map pass and its box blur
// against scalar references written from their formulas, the work buffers, the detail
// blend, and thread-count independence.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;

Pic RandomPicture(int w, int h, unsigned seed, int channels = 3)
{
    return testsupport::MtValues16((size_t)w * h * channels, seed);
}

// Scalar reference of one map pixel: (int)(c^k x 32767 / sum of powers), double precision.
double RefShare(int r, int g, int b, int k, int channel)
{
    const double v[3] = {std::pow(r / 65535.0 + 0.001, k), std::pow(g / 65535.0 + 0.001, k),
                         std::pow(b / 65535.0 + 0.001, k)};
    return v[channel] * 32767.0 / (v[0] + v[1] + v[2]);
}

// Scalar reference of the map blur: every pass, per row then per column, the clamped
// window of the 2r samples from -r + 1 to +r, normalised as ((S >> 8) x (65536 / 2r)) >> 8.
Pic RefBlur(const Pic& src, int w, int h, int radius, int passes)
{
    Pic cur = src;
    if (passes <= 0 || radius / passes <= 0)
        return cur;
    int r = radius / passes;
    if (r >= w)
        r = w - 1;
    const int64_t e = 65536 / (2 * r);
    for (int p = 0; p < passes; ++p) {
        Pic tmp(cur.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    int64_t s = 0;
                    for (int k = -r + 1; k <= r; ++k)
                        s += cur[((size_t)y * w + std::clamp(x + k, 0, w - 1)) * 3 + c];
                    tmp[((size_t)y * w + x) * 3 + c] = (uint16_t)(((s >> 8) * e) >> 8);
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    int64_t s = 0;
                    for (int k = -r + 1; k <= r; ++k)
                        s += tmp[((size_t)std::clamp(y + k, 0, h - 1) * w + x) * 3 + c];
                    cur[((size_t)y * w + x) * 3 + c] = (uint16_t)(((s >> 8) * e) >> 8);
                }
    }
    return cur;
}

class ColorMapTest : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    void SetUp() override
    {
        m_threads = RZ_idealThreadCount;
        m_mult = RZ_idealThreadMultiplier;
        m_mode = RZ_UI_GetAdaptiveLumPerPixelMode();
    }
    void TearDown() override
    {
        RZ_idealThreadCount = m_threads;
        RZ_idealThreadMultiplier = m_mult;
        RZ_UI_SetAdaptiveLumPerPixelMode(m_mode);
        RZ_FrameFailNextAllocations(0);
        RZ_free_TMcalcColmap();
    }
    // Colour map of pic under mode with T threads.
    Pic Map(const Pic& pic, int w, int h, int mode, float amount, int threads)
    {
        RZ_idealThreadCount = threads;
        RZ_UI_SetAdaptiveLumPerPixelMode(mode);
        Pic map(pic.size(), 7);
        EXPECT_EQ(RZ_calcTMcalcColmap(pic.data(), map.data(), w, h, 6, 6, amount), 0);
        return map;
    }
    int m_threads = 1, m_mult = 1, m_mode = 0;
};

using ColorMapMode = ColorMapTest;
using ColorMapPass = ColorMapTest;
using ColorMapBlur = ColorMapTest;
using ColorMapBuffers = ColorMapTest;

}  // namespace

// ---- mode ---------------------------------------------------------------------------------

TEST_F(ColorMapMode, DecodesBitsHighestWins)
{
    struct Case {
        int mode, power, passes;
        float blur, detail;
    } cases[] = {
        {0, 0, 1, 0.0f, 0.0f},
        {0x1, 0, 1, 0.0f, 0.0f},
        {0x2221, 2, 2, 0.05f, 0.0f},
        {0x22221, 2, 2, 0.05f, 0.05f},
        {0x300 | 0x60, 2, 3, 0.0f, 0.0f},
        {0xF00 | 0xE0 | 0xF000 | 0xF0000, 4, 4, 0.1f, 0.1f},
        {0x100 | 0x1000 | 0x40000, 1, 1, 0.025f, 0.075f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const RZ_ColmapMode m = RZ_ColmapDecodeMode(c.mode);
        EXPECT_EQ(m.power, c.power);
        EXPECT_EQ(m.passes, c.passes);
        EXPECT_FLOAT_EQ(m.blurFraction, c.blur);
        EXPECT_FLOAT_EQ(m.detailFraction, c.detail);
    }
}

TEST_F(ColorMapMode, BlurRadius)
{
    // 0x2221 on 4000 x 3000 with amount 1: max(2, 150) = 150 (two passes of 75).
    EXPECT_EQ(RZ_ColmapBlurRadius(RZ_ColmapDecodeMode(0x2221), 1.0f, 4000, 3000), 150);
    // A small picture: the pass count is the least radius.
    EXPECT_EQ(RZ_ColmapBlurRadius(RZ_ColmapDecodeMode(0x2221), 1.0f, 30, 20), 2);
    EXPECT_EQ(RZ_ColmapBlurRadius(RZ_ColmapDecodeMode(0x8000 | 0x80), 0.5f, 1000, 800), 40);
    EXPECT_EQ(RZ_ColmapBlurRadius(RZ_ColmapDecodeMode(0x221), 1.0f, 4000, 3000), 0);
}

// ---- map pass -----------------------------------------------------------------------------

TEST_F(ColorMapPass, MatchesScalarReferenceForEveryPower)
{
    const int w = 23, h = 17;
    Pic pic = RandomPicture(w, h, 11);
    // Probe pixels with special values: grey, black, white, one channel only.
    const uint16_t special[][3] = {{30000, 30000, 30000}, {0, 0, 0}, {65535, 65535, 65535},
                                   {65535, 0, 0}, {100, 200, 60000}};
    for (size_t i = 0; i < 5; ++i)
        std::copy(special[i], special[i] + 3, pic.begin() + i * 3);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const Pic map = Map(pic, w, h, 0x80 << k, 1.0f, 5);  // 0x100 .. 0x800
        for (size_t i = 0; i < (size_t)w * h; i += (i < 8 ? 1 : 13)) {
            const uint16_t* s = &pic[i * 3];
            for (int c = 0; c < 3; ++c) {
                const double ref = RefShare(s[0], s[1], s[2], k, c);
                EXPECT_NEAR(map[i * 3 + c], std::floor(ref), 1.0) << i << " " << c;
            }
        }
        // Grey and black pixels: a third of 32767 in every channel.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(map[c], 10922);
            EXPECT_EQ(map[3 + c], 10922);
            EXPECT_EQ(map[6 + c], 10922);
        }
    }
}

TEST_F(ColorMapPass, GreyPictureStaysGrey)
{
    const int w = 16, h = 9;
    Pic pic((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        pic[i * 3] = pic[i * 3 + 1] = pic[i * 3 + 2] = (uint16_t)(i * 400);
    // Unblurred and blurred: every channel share stays equal.
    for (int mode : {0x201, 0x2221, 0x8000 | 0x800 | 0x80 | 1}) {
        SCOPED_TRACE(mode);
        const Pic map = Map(pic, w, h, mode, 1.0f, 3);
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            ASSERT_EQ(map[i * 3], map[i * 3 + 1]) << i;
            ASSERT_EQ(map[i * 3], map[i * 3 + 2]) << i;
            ASSERT_NEAR(map[i * 3], 10922, 400) << i;  // the blur's truncation only
        }
    }
}

TEST_F(ColorMapPass, LuminanceOnlyChangeRestoresColourRatio)
{
    // A luminance kernel changes brightness only; the map of the source, applied to the
    // new brightness, must give back the source's colour ratios. Power 1: the shares are
    // the channels' parts of the channel sum.
    const int w = 12, h = 8;
    Pic pic = RandomPicture(w, h, 5);
    for (auto& v : pic)
        v = (uint16_t)(8000 + v % 50000);  // away from black, where the 0.001 offset rules
    const Pic map = Map(pic, w, h, 0x101, 1.0f, 4);
    for (size_t i = 0; i < (size_t)w * h; i += 7) {
        const uint16_t* s = &pic[i * 3];
        const uint16_t* m = &map[i * 3];
        // New brightness: 0.6 of the old channel sum.
        const double sum2 = 0.6 * (s[0] + s[1] + s[2]);
        double restored[3];
        for (int c = 0; c < 3; ++c)
            restored[c] = m[c] / 32767.0 * sum2;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(restored[c] / restored[(c + 1) % 3], (double)s[c] / s[(c + 1) % 3],
                        0.02 * (double)s[c] / s[(c + 1) % 3])
                << i << " " << c;
        // The shares of a picture scaled in brightness are nearly the same.
        Pic one = {(uint16_t)(s[0] / 2), (uint16_t)(s[1] / 2), (uint16_t)(s[2] / 2)};
        const Pic m2 = Map(one, 1, 1, 0x101, 1.0f, 1);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m2[c], m[c], 0.02 * m[c]) << i;
    }
}

TEST_F(ColorMapPass, NoPowerBitLeavesMapUnwritten)
{
    const int w = 5, h = 4;
    const Pic pic = RandomPicture(w, h, 2);
    const Pic map = Map(pic, w, h, 0x1, 1.0f, 2);
    for (uint16_t v : map)
        ASSERT_EQ(v, 7);
}

TEST_F(ColorMapPass, RejectsBadArguments)
{
    Pic pic(30), map(30);
    RZ_UI_SetAdaptiveLumPerPixelMode(0x201);
    EXPECT_EQ(RZ_calcTMcalcColmap(nullptr, map.data(), 5, 2, 6, 6, 1.0f), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcTMcalcColmap(pic.data(), nullptr, 5, 2, 6, 6, 1.0f), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcTMcalcColmap(pic.data(), map.data(), 5, 2, 4, 6, 1.0f), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcTMcalcColmap(pic.data(), map.data(), 5, 2, 6, 8, 1.0f), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcTMcalcColmap(pic.data(), map.data(), 0, 2, 6, 6, 1.0f), RZ_OK);
}

TEST_F(ColorMapPass, FourChannelSourceIsReadWithItsStride)
{
    const int w = 6, h = 3;
    const Pic rgba = RandomPicture(w, h, 9, 4);
    Pic rgb((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        std::copy(&rgba[i * 4], &rgba[i * 4] + 3, &rgb[i * 3]);
    RZ_UI_SetAdaptiveLumPerPixelMode(0x201);
    Pic a(rgb.size()), b(rgb.size());
    ASSERT_EQ(RZ_calcTMcalcColmap(rgba.data(), a.data(), w, h, 8, 6, 1.0f), 0);
    ASSERT_EQ(RZ_calcTMcalcColmap(rgb.data(), b.data(), w, h, 6, 6, 1.0f), 0);
    EXPECT_EQ(a, b);
}

TEST_F(ColorMapPass, BlurredMapMatchesMapPassPlusReferenceBlur)
{
    const int w = 41, h = 29;
    const Pic pic = RandomPicture(w, h, 21);
    const Pic sharp = Map(pic, w, h, 0x201, 1.0f, 1);
    // 0x4000: fraction 0.075; three passes; amount 2: R = (int)(0.075 x 2 x 29) = 4 ... but
    // at least the pass count 3; per pass 4 / 3 = 1.
    struct Case {
        int mode;
        float amount;
        int radius, passes;
    } cases[] = {{0x4000 | 0x40 | 0x201, 2.0f, 4, 3}, {0x8000 | 0x201, 3.0f, 8, 1},
                 {0x2221 & ~0x20, 0.1f, 1, 1} /* radius max(1, 0): 1 pass of 1 */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(RZ_ColmapBlurRadius(RZ_ColmapDecodeMode(c.mode), c.amount, w, h), c.radius);
        const Pic ref = RefBlur(sharp, w, h, c.radius, c.passes);
        EXPECT_EQ(Map(pic, w, h, c.mode, c.amount, 1), ref);
        EXPECT_EQ(Map(pic, w, h, c.mode, c.amount, 13), ref);
    }
}

// Detail radius bits (0x10000 ...): the blurred map is mixed back toward the sharp map where
// the detail mask of the picture (luminance through the sharp map, detail at 0.5,
// normalised, blurred by the detail radius, normalised) is high.
TEST_F(ColorMapPass, DetailLimitedBlurKeepsTheMapSharpWhereThePictureHasDetail)
{
    const int w = 48, h = 40;
    // Left half flat grey-blue, right half noisy: detail only on the right.
    Pic pic = RandomPicture(w, h, 77);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            uint16_t* q = &pic[((size_t)y * w + x) * 3];
            q[0] = 20000;
            q[1] = 24000;
            q[2] = 40000;
        }
    const int mode = 0x22221;  // power 1, two passes, blur 0.05, detail 0.05
    const RZ_ColmapMode m = RZ_ColmapDecodeMode(mode);
    const Pic sharp = Map(pic, w, h, 0x201, 1.0f, 1);
    const int R = RZ_ColmapBlurRadius(m, 1.0f, w, h);
    const Pic blurred = RefBlur(sharp, w, h, R, m.passes);

    RZ_UI_SetAdaptiveLumPerPixelMode(mode);
    RZ_Params rec{};
    RZ_UI_GetLuminanzConvRGB(&rec.lumr, &rec.lumg, &rec.lumb);
    Pic lum((size_t)w * h), detail((size_t)w * h), temp((size_t)w * h * 3);
    RZ_Mask_LuminanceMap(const_cast<uint16_t*>(pic.data()), const_cast<uint16_t*>(sharp.data()), lum.data(), w, h, &rec);
    RZ_Mask_CalcDetailMask(1, 4, w, h, lum.data(), detail.data(), 0.5f, 0.0f, 1.0f, &rec);
    RZ_Mask_Normalize(detail.data(), w, h, &rec);
    RZ_Mask_BlurNoAlloc(detail.data(), w, h, temp.data(), (float)std::min(w, h) * m.detailFraction);
    RZ_Mask_Normalize(detail.data(), w, h, &rec);
    Pic expected(pic.size());
    for (size_t i = 0; i < detail.size(); ++i) {
        const int d = detail[i] >> 1;
        for (int c = 0; c < 3; ++c)
            expected[i * 3 + c] = (uint16_t)(((int)blurred[i * 3 + c] * (32767 - d) + (int)sharp[i * 3 + c] * d) >> 15);
    }
    for (int t : {1, 5}) {
        const Pic got = Map(pic, w, h, mode, 1.0f, t);
        EXPECT_EQ(got, expected) << t;
        EXPECT_NE(got, blurred);
    }
    // The mask is high in the noisy half and low in the flat one.
    EXPECT_GT(detail[(size_t)20 * w + 40], 30000);
    EXPECT_LT(detail[(size_t)20 * w + 4], 1000);
}

TEST_F(ColorMapPass, OneAndAllThreadsGiveTheSameMap)
{
    const int w = 67, h = 45;
    const Pic pic = RandomPicture(w, h, 31);
    const Pic one = Map(pic, w, h, 0x2221, 6.0f, 1);
    for (int t : {2, 7, 32, 64}) {
        SCOPED_TRACE(t);
        RZ_idealThreadMultiplier = 2;
        EXPECT_EQ(Map(pic, w, h, 0x2221, 6.0f, t), one);
        RZ_idealThreadMultiplier = 1;
    }
}

// ---- blur ---------------------------------------------------------------------------------

TEST_F(ColorMapBlur, MatchesScalarReference)
{
    struct Case {
        int w, h, radius, passes;
    } cases[] = {
        {19, 13, 3, 1},  {19, 13, 6, 2},  {19, 13, 9, 4},
        {5, 40, 12, 1},   // pass radius 12 cut to width - 1 = 4
        {30, 3, 20, 2},   // pass radius 10 beyond the height: rows repeat the edge
        {64, 1, 5, 1},    {2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " r" << c.radius << " p" << c.passes);
        const Pic src = RandomPicture(c.w, c.h, (unsigned)(c.w * 100 + c.radius));
        const Pic ref = RefBlur(src, c.w, c.h, c.radius, c.passes);
        for (int t : {1, 6}) {
            RZ_idealThreadCount = t;
            Pic scratch(src.size()), dst(src.size(), 3);
            ASSERT_EQ(RZ_MT_BlurColmap(c.radius, c.passes, c.w, c.h, src.data(), dst.data(),
                                       scratch.data(), 6, 6), 0);
            EXPECT_EQ(dst, ref) << "separate, threads " << t;
            Pic inplace = src;
            ASSERT_EQ(RZ_MT_BlurColmap(c.radius, c.passes, c.w, c.h, inplace.data(),
                                       inplace.data(), scratch.data(), 6, 6), 0);
            EXPECT_EQ(inplace, ref) << "in place, threads " << t;
        }
    }
}

TEST_F(ColorMapBlur, ConstantPictureLosesTheNormalisationTruncation)
{
    // r = 1: window of 2 samples, S = 2v, e = 32768.
    const int w = 8, h = 6;
    const uint16_t v = 65535;
    Pic src((size_t)w * h * 3, v), scratch(src.size());
    const int64_t row = (((2 * (int64_t)v) >> 8) * 32768) >> 8;
    const int64_t col = (((2 * row) >> 8) * 32768) >> 8;
    ASSERT_EQ(RZ_MT_BlurColmap(1, 1, w, h, src.data(), src.data(), scratch.data(), 6, 6), 0);
    for (uint16_t o : src)
        ASSERT_EQ(o, col);
}

TEST_F(ColorMapBlur, DoesNothingWithoutWork)
{
    const int w = 9, h = 7;
    const Pic src = RandomPicture(w, h, 4);
    Pic dst(src.size(), 5), scratch(src.size());
    const Pic untouched = dst;
    EXPECT_EQ(RZ_MT_BlurColmap(1, 2, w, h, src.data(), dst.data(), scratch.data(), 6, 6), 0);
    EXPECT_EQ(dst, untouched);  // radius below the pass count
    EXPECT_EQ(RZ_MT_BlurColmap(4, 0, w, h, src.data(), dst.data(), scratch.data(), 6, 6), 0);
    EXPECT_EQ(dst, untouched);
    EXPECT_EQ(RZ_MT_BlurColmap(4, 1, w, h, src.data(), dst.data(), nullptr, 6, 6), 0);
    EXPECT_EQ(dst, untouched);
    EXPECT_EQ(RZ_MT_BlurColmap(4, 1, w, h, nullptr, dst.data(), scratch.data(), 6, 6),
              RZ_ERR_NOBUFFER);
}

TEST_F(ColorMapBlur, OneColumnPictureIsCopied)
{
    // The pass radius is cut to width - 1 = 0: no window; the column is kept.
    const Pic src = RandomPicture(1, 10, 8);
    Pic dst(src.size()), scratch(src.size());
    EXPECT_EQ(RZ_MT_BlurColmap(3, 1, 1, 10, src.data(), dst.data(), scratch.data(), 6, 6), 0);
    EXPECT_EQ(dst, src);
}

TEST_F(ColorMapBlur, ColumnSliceWithoutMemoryKeepsItsContent)
{
    RZ_idealThreadCount = 1;
    const int w = 10, h = 6;
    const Pic src = RandomPicture(w, h, 12);
    Pic dst(src.size(), 9), scratch(src.size());
    RZ_FrameFailNextAllocations(1);  // the one column slice's sums
    EXPECT_EQ(RZ_MT_BlurColmap(2, 1, w, h, src.data(), dst.data(), scratch.data(), 6, 6), 0);
    for (uint16_t v : dst)
        ASSERT_EQ(v, 9);
}

// ---- work buffers and detail blend ----------------------------------------------------------

TEST_F(ColorMapBuffers, GrowOnlyAndRelease)
{
    RZ_free_TMcalcColmap();
    ASSERT_EQ(RZ_alloc_TMcalcColmap(10, 10), 0);
    EXPECT_EQ(st_sizex, 10);
    EXPECT_EQ(st_sizey, 10);
    uint16_t* const p = st_colmapb;
    ASSERT_NE(p, nullptr);
    ASSERT_NE(st_lumpic, nullptr);
    ASSERT_NE(st_detpic, nullptr);
    ASSERT_NE(st_colmap2, nullptr);
    EXPECT_EQ(RZ_alloc_TMcalcColmap(20, 5), 0);  // same pixel count: kept
    EXPECT_EQ(st_colmapb, p);
    EXPECT_EQ(st_sizex, 10);
    EXPECT_EQ(RZ_alloc_TMcalcColmap(11, 10), 0);
    EXPECT_EQ(st_sizex, 11);
    RZ_free_TMcalcColmap();
    EXPECT_EQ(st_sizex, 0);
    EXPECT_EQ(st_sizey, 0);
    EXPECT_EQ(st_lumpic, nullptr);
    EXPECT_EQ(st_colmapb, nullptr);
}

TEST_F(ColorMapBuffers, FailedAllocationLeavesMapUnblurredAndRetries)
{
    const int w = 20, h = 14;
    const Pic pic = RandomPicture(w, h, 17);
    const Pic sharp = Map(pic, w, h, 0x201, 1.0f, 2);
    RZ_free_TMcalcColmap();
    RZ_FrameFailNextAllocations(1);
    EXPECT_EQ(Map(pic, w, h, 0x8000 | 0x201, 1.0f, 2), sharp);
    EXPECT_EQ(st_sizex, 0);
    EXPECT_EQ(st_colmapb, nullptr);
    // Memory is back: the next call allocates and blurs.
    EXPECT_NE(Map(pic, w, h, 0x8000 | 0x201, 1.0f, 2), sharp);
    EXPECT_EQ(st_sizex, w);
}

TEST_F(ColorMapBuffers, DetailBlendMatchesFormula)
{
    const int w = 13, h = 11;
    const Pic map = RandomPicture(w, h, 40), blurred = RandomPicture(w, h, 41);
    Pic detail = RandomPicture(w, h, 42, 1);
    detail[0] = 0;
    detail[1] = 65535;
    detail[2] = 1;
    const auto ref = [&](size_t i, int c) {
        const int d = detail[i] >> 1;
        return (uint16_t)(((int)blurred[i * 3 + c] * (32767 - d) + (int)map[i * 3 + c] * d) >> 15);
    };
    Pic one = map, all = map;
    RZ_idealThreadCount = 1;
    RZ_blendDetailColmap(one.data(), blurred.data(), detail.data(), w, h);
    RZ_idealThreadCount = 9;
    RZ_blendDetailColmap(all.data(), blurred.data(), detail.data(), w, h);
    EXPECT_EQ(one, all);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(one[i * 3 + c], ref(i, c)) << i;
    // No detail: the blurred map (up to the 32767 / 32768 scale).
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(one[c], blurred[c], 2);
    // Full detail: the sharp map.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(one[3 + c], map[3 + c], 2);
}
