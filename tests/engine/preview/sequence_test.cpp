// Sequence player frame (cross-fade weighted by the fusion weights, three display modes)
// and the film strip of thumbnails.
#include "preview/RZ_sequence.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_lutpasses.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using testsupport::FlatPicture;
using testsupport::NoisePicture;
using viewtest::Opaque;

// Keeps the engine's manual-weight table and fills it with entry i = (i - 32768) / 2
// (negative below the middle) for the test.
class SequenceFrame : public viewtest::ViewColoursTest {
protected:
    void SetUp() override
    {
        viewtest::ViewColoursTest::SetUp();
        std::memcpy(saved_.data(), RZ_mwtemp_table, sizeof(RZ_mwtemp_table));
        for (int i = 0; i < 65536; ++i)
            RZ_mwtemp_table[i] = (int16_t)((i - 32768) / 2);
    }
    void TearDown() override
    {
        std::memcpy(RZ_mwtemp_table, saved_.data(), sizeof(RZ_mwtemp_table));
        viewtest::ViewColoursTest::TearDown();
    }

private:
    std::array<int16_t, 65536> saved_;
};

struct Series2 {
    int w, h;
    std::vector<uint16_t> a, b, wa, wb;
    std::vector<int16_t> ma, mb;
};

Series2 NoiseSeries(int w, int h)
{
    Series2 s{w, h, NoisePicture(w, h, 11), NoisePicture(w, h, 12), NoisePicture(w, h, 13, 1),
              NoisePicture(w, h, 14, 1), {}, {}};
    for (uint32_t seed : {15u, 16u}) {
        const std::vector<uint16_t> m = NoisePicture(w, h, seed, 1);
        (seed == 15 ? s.ma : s.mb).assign(m.begin(), m.end());
    }
    return s;
}

// The frame written straight from its rules, with the blended weight and the channels of
// the checker-board mode kept in 0..255.
uint32_t RefPixel(const Series2& s, int vw, int vh, int k, int j, int f, int g, int mode, int bg)
{
    const int sy = (int)((float)j / (float)vh * (float)s.h);
    const int sx = (int)((float)k * (float)s.w / (float)vw);
    const size_t p = (size_t)sy * s.w + sx;
    auto eff = [](uint16_t w, int16_t m) {
        const long v = (long)w + 2L * RZ_mwtemp_table[m + 32768];
        return v < 0 ? 0L : v;
    };
    const long wA = eff(s.wa[p], s.ma[p]), wB = eff(s.wb[p], s.mb[p]);
    const long u = 256 - g;
    const bool checker = mode == 0 || (mode == 2 && k < vw / 2);
    long ch[3];
    for (int n = 0; n < 3; ++n) {
        const long c = ((long)f * s.b[p * 3 + n] + (long)(256 - f) * s.a[p * 3 + n]) >> 8;
        if (checker) {
            const long w = std::min(255L, ((long)f * wB + (long)(256 - f) * wA) >> 16);
            long bgc = (bg >> (16 - 8 * n)) & 0xfe;
            if ((k & 8) != (j & 8))
                bgc >>= 1;
            const long v = (c * w + bgc * 256 * (256 - w)) >> 8;
            ch[n] = std::min(255L, (g * v + u * c) >> 16);
        } else {
            const long w = (((long)f * wB + (long)(256 - f) * wA) >> 16) * 3 >> 1;
            ch[n] = std::min(255L, (g * ((w * c) >> 8) + u * c) >> 16);
        }
    }
    return 0xff000000u | (uint32_t)(ch[0] << 16 | ch[1] << 8 | ch[2]);
}

std::vector<uint32_t> Frame(const Series2& s, int vw, int vh, float position, float emphasis,
                            int mode, int fade)
{
    std::vector<uint32_t> view((size_t)vw * vh, 0x12345678u);
    EXPECT_EQ(RZ_UI_previewSequenceBlend(s.w, s.h, s.a.data(), s.wa.data(), s.ma.data(),
                                         s.b.data(), position, emphasis, s.wb.data(),
                                         s.mb.data(), vw, vh, view.data(), mode, fade),
              0);
    return view;
}

}  // namespace

// Noise pictures, weights and manual weights in every mode, scaled into an odd view:
// every pixel equals the reference, at one thread and at all threads.
TEST_F(SequenceFrame, MatchesReferenceInEveryMode)
{
    const Series2 s = NoiseSeries(40, 30);
    const int vw = 53, vh = 37;
    struct Case {
        int mode;
        float position, emphasis;
        int fade, f, g;
    };
    const Case cases[] = {
        {0, 0.3f, 0.8f, 1, 76, 204}, {1, 0.3f, 0.8f, 1, 76, 204}, {2, 0.3f, 0.8f, 1, 76, 204},
        {1, 0.7f, 1.0f, 0, 256, 255}, {0, 0.2f, 0.5f, 0, 0, 127},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> view =
            viewtest::SameWithAllThreads((size_t)vw * vh, [&](uint32_t* v) {
                EXPECT_EQ(RZ_UI_previewSequenceBlend(s.w, s.h, s.a.data(), s.wa.data(),
                                                     s.ma.data(), s.b.data(), c.position,
                                                     c.emphasis, s.wb.data(), s.mb.data(), vw,
                                                     vh, v, c.mode, c.fade),
                          0);
            });
        for (int j = 0; j < vh; ++j)
            for (int k = 0; k < vw; ++k)
                ASSERT_EQ(view[(size_t)j * vw + k],
                          RefPixel(s, vw, vh, k, j, c.f, c.g, c.mode, viewtest::kBackground))
                    << "mode " << c.mode << " at " << k << "," << j;
    }
}

TEST_F(SequenceFrame, FadeCutAndEmphasis)
{
    const int w = 16, h = 16;
    Series2 s{w, h, FlatPicture(w, h, 0x8000, 0x4000, 0x2000), FlatPicture(w, h, 0x0000, 0xc000, 0xff00),
              std::vector<uint16_t>((size_t)w * h, 30000), std::vector<uint16_t>((size_t)w * h, 50000),
              std::vector<int16_t>((size_t)w * h, 0), std::vector<int16_t>((size_t)w * h, 0)};
    // Position 0.25 cuts to A alone; faded it mixes A and B 3 : 1 (f = 64). Emphasis 0 is
    // the plain cross-fade in every mode.
    for (int mode : {0, 1, 2}) {
        EXPECT_EQ(Frame(s, w, h, 0.25f, 0.0f, mode, 0)[17], 0xff804020u) << mode;
        const int r = (64 * 0x0000 + 192 * 0x8000) >> 8, g = (64 * 0xc000 + 192 * 0x4000) >> 8,
                  b = (64 * 0xff00 + 192 * 0x2000) >> 8;
        EXPECT_EQ(Frame(s, w, h, 0.25f, 0.0f, mode, 1)[17],
                  0xff000000u | (uint32_t)((r >> 8) << 16 | (g >> 8) << 8 | (b >> 8)))
            << mode;
    }
    // In mode 1 with full emphasis a pixel whose effective weights are 0 is black; a
    // negative manual weight takes the effective weight to 0 as well.
    std::fill(s.wa.begin(), s.wa.end(), 0);
    std::fill(s.wb.begin(), s.wb.end(), 1000);
    std::fill(s.mb.begin(), s.mb.end(), -20000);  // table entry -10000: 1000 - 20000 < 0
    EXPECT_EQ(Frame(s, w, h, 0.6f, 1.0f, 1, 1)[17], 0xff000000u);
}

// Full automatic and manual weight reach 65535 + 2 x 32767 = 131069; mode 0 keeps the
// blended weight at 255 so that 256 - w stays positive, and every channel within 0..255
// (without that the channels overflow into their neighbours and the alpha byte).
TEST_F(SequenceFrame, FullManualWeightKeepsChannelsInRange)
{
    for (int i = 0; i < 65536; ++i)
        RZ_mwtemp_table[i] = i >= 32768 ? 32767 : 0;
    const int w = 16, h = 16;
    for (const uint16_t level : {(uint16_t)65535, (uint16_t)0, (uint16_t)0x9000}) {
        Series2 s{w, h, FlatPicture(w, h, level, level, level), FlatPicture(w, h, level, level, level),
                  std::vector<uint16_t>((size_t)w * h, 65535), std::vector<uint16_t>((size_t)w * h, 65535),
                  std::vector<int16_t>((size_t)w * h, 32767), std::vector<int16_t>((size_t)w * h, 32767)};
        for (int mode : {0, 2}) {
            const std::vector<uint32_t> view = Frame(s, w, h, 0.0f, 1.0f, mode, 1);
            for (int j = 0; j < h; ++j)
                for (int k = 0; k < (mode == 0 ? w : w / 2); ++k) {
                    const uint32_t v = view[(size_t)j * w + k];
                    ASSERT_EQ(v >> 24, 0xffu) << level << " mode " << mode;
                    ASSERT_EQ(v, RefPixel(s, w, h, k, j, 0, 255, mode, viewtest::kBackground))
                        << level << " mode " << mode << " at " << k << "," << j;
                }
        }
        if (level == 65535) {
            EXPECT_EQ(Frame(s, w, h, 0.0f, 1.0f, 0, 1)[0], 0xffffffffu);
        }
    }
}

TEST_F(SequenceFrame, NullBufferDrawsNothing)
{
    Series2 s = NoiseSeries(8, 8);
    std::vector<uint32_t> view(64, 0x12345678u);
    EXPECT_EQ(RZ_UI_previewSequenceBlend(8, 8, s.a.data(), s.wa.data(), nullptr, s.b.data(), 0.5f,
                                         0.5f, s.wb.data(), s.mb.data(), 8, 8, view.data(), 1, 1),
              -2);
    EXPECT_EQ(RZ_UI_previewSequenceBlend(8, 0, s.a.data(), s.wa.data(), s.ma.data(), s.b.data(),
                                         0.5f, 0.5f, s.wb.data(), s.mb.data(), 8, 8, view.data(), 1,
                                         1),
              -2);
    EXPECT_EQ(view, std::vector<uint32_t>(64, 0x12345678u));
}

// ---------------------------------------------------------------------------
// Timeline strip
// ---------------------------------------------------------------------------

namespace {

constexpr uint32_t kStripGrey = 0xff2e2e2eu;

// The thumbnail of a picture as the strip resizes it (tw x sh RGB16).
std::vector<uint16_t> Thumbnail(const std::vector<uint16_t>& p, int W, int H, int tw, int sh)
{
    std::vector<uint16_t> t((size_t)tw * sh * 3);
    RZ_MT_zoomPreviewPicture(p.data(), t.data(), (float)tw, (float)sh, (float)tw, (float)W,
                             (float)H, 0, 0, (float)W, (float)H);
    return t;
}

bool FilmEdge(int row, int col, int sh)
{
    const int e = std::min(row, sh - 1 - row);
    if (e > 6)
        return false;
    const bool hole = e >= 3 && e <= 5 && col % 8 >= 2 && col % 8 <= 5;
    return !hole;
}

std::vector<uint32_t> Strip(int W, int H, int sw, int sh, const std::vector<const uint16_t*>& pics,
                            int interpolate)
{
    return viewtest::SameWithAllThreads((size_t)sw * sh, [&](uint32_t* d) {
        EXPECT_EQ(RZ_UI_previewSequenceTimeline(W, H, sw, sh, (int)pics.size(), pics.data(), d,
                                                interpolate),
                  0);
    });
}

}  // namespace

// Pictures of aspect 3 : 2 in a strip 100 wide and 40 high: tw = 60, one thumbnail at
// x = 0 showing the first image, grey after it, film edges with sprocket holes.
TEST(SequenceStrip, OneThumbnailOfSixtyPixels)
{
    const int W = 300, H = 200, sw = 100, sh = 40;
    const std::vector<uint16_t> first = NoisePicture(W, H, 21), second = NoisePicture(W, H, 22);
    const std::vector<uint32_t> strip = Strip(W, H, sw, sh, {first.data(), second.data()}, 0);
    const std::vector<uint16_t> thumb = Thumbnail(first, W, H, 60, sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            uint32_t expect = kStripGrey;
            if (!FilmEdge(y, x, sh) && x < 60)
                expect = viewtest::Word16(&thumb[((size_t)y * 60 + x) * 3]);
            ASSERT_EQ(strip[(size_t)y * sw + x], expect) << x << "," << y;
        }
    // A sprocket hole shows the thumbnail, the film between the holes is grey.
    EXPECT_NE(strip[(size_t)4 * sw + 2], kStripGrey);
    EXPECT_EQ(strip[(size_t)4 * sw + 1], kStripGrey);
}

// Six thumbnails at x = 0, 68, ..., 340 in a strip 400 wide: one image repeats in each;
// three images give 0, 0, 1, 1, 2, 2, and with interpolation thumbnail 2 (x = 136,
// p = 0.68) blends images 0 and 1 with d = 174.
TEST(SequenceStrip, ThumbnailsAcrossTheSeries)
{
    const int W = 300, H = 200, sw = 400, sh = 40;
    const std::vector<uint16_t> pics[3] = {FlatPicture(W, H, 0x1000, 0x2000, 0x3000),
                                           FlatPicture(W, H, 0x9000, 0xa000, 0xb000),
                                           FlatPicture(W, H, 0xf000, 0x0000, 0x7000)};
    const int xs[6] = {0, 68, 136, 204, 272, 340};
    const std::vector<uint32_t> single = Strip(W, H, sw, sh, {pics[0].data()}, 0);
    const std::vector<uint32_t> three =
        Strip(W, H, sw, sh, {pics[0].data(), pics[1].data(), pics[2].data()}, 0);
    const std::vector<uint32_t> blended =
        Strip(W, H, sw, sh, {pics[0].data(), pics[1].data(), pics[2].data()}, 1);
    const uint32_t words[3] = {0xff102030u, 0xff90a0b0u, 0xfff00070u};
    const int shown[6] = {0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const size_t at = (size_t)20 * sw + xs[i] + 30;
        EXPECT_EQ(single[at], words[0]) << i;
        EXPECT_EQ(three[at], words[shown[i]]) << i;
    }
    auto mix = [](int a, int b, int d) { return ((a * (256 - d) + b * d) >> 8) >> 8; };
    const uint32_t mixed = 0xff000000u | (uint32_t)(mix(0x1000, 0x9000, 174) << 16 |
                                                    mix(0x2000, 0xa000, 174) << 8 |
                                                    mix(0x3000, 0xb000, 174));
    EXPECT_EQ(blended[(size_t)20 * sw + 136 + 30], mixed);
    EXPECT_EQ(blended[(size_t)20 * sw + 30], words[0]) << "p = 0";
}

TEST(SequenceStrip, Failures)
{
    const std::vector<uint16_t> p = NoisePicture(10, 100, 3);
    const uint16_t* pics[1] = {p.data()};
    std::vector<uint32_t> display(200, 0x12345678u);
    // 10 x 100 pictures in a strip 5 high: tw = (int)(10 x 5 / 100) = 0.
    EXPECT_EQ(RZ_UI_previewSequenceTimeline(10, 100, 40, 5, 1, pics, display.data(), 0), -1);
    EXPECT_EQ(RZ_UI_previewSequenceTimeline(10, 100, 40, 5, 0, pics, display.data(), 0), -1);
    EXPECT_EQ(RZ_UI_previewSequenceTimeline(10, 100, 20, 10, 1, pics, nullptr, 0), -2);
    const uint16_t* none[1] = {nullptr};
    EXPECT_EQ(RZ_UI_previewSequenceTimeline(10, 100, 20, 10, 1, none, display.data(), 0), -2);
    EXPECT_EQ(display, std::vector<uint32_t>(200, 0x12345678u));
}
