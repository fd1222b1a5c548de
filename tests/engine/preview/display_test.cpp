// Display conversion of RGB16 pictures: the three display modes against their word
// tables, the nearest sampling against a scalar reference, thread counts, and the real
// photographs of an exposure series in clipped-pixel mode.
#include "RZ_calc.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using testsupport::AllThreads;
using testsupport::NoisePicture;
using testsupport::Picture16;
using testsupport::WithThreads;

// Keeps the display settings of the engine for one test.
class Display : public ::testing::Test {
protected:
    void SetUp() override
    {
        limit_ = RZ_UI_GetLimitPixelMode();
        gamma_ = RZ_UI_GetHDRGammaValue();
        RZ_UI_SetLimitPixelMode(0);
    }
    void TearDown() override
    {
        RZ_UI_SetLimitPixelMode(limit_);
        RZ_UI_SetHDRGammaValue(gamma_);
    }
    int limit_ = 0;
    float gamma_ = 2.2f;
};

// One pixel through the renderer (1 x 1 rectangle into 1 x 1).
uint32_t OneWord(uint16_t r, uint16_t g, uint16_t b, int gammaFlag, bool simple = false)
{
    const uint16_t p[3] = {r, g, b};
    uint32_t out = 0;
    if (simple)
        RZ_UI_previewColorSimple(p, &out, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    else
        RZ_UI_previewColor(p, &out, gammaFlag, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    return out;
}

// Scalar reference of the sampling: word(R, G, B) of the pixel every destination pixel
// samples, in a destination of pitch dp (other words left at `fill`).
template <class Word>
std::vector<uint32_t> RefRender(const Picture16& s, int sw, int dw, int dh, int dp, float x0,
                                float y0, float x1, float y1, uint32_t fill, Word word)
{
    std::vector<uint32_t> d((size_t)dp * dh, fill);
    const float xstep = (x1 - x0) / (float)dw, ystep = (y1 - y0) / (float)dh;
    const int X = (int)(x0 * 16384.0f), S = (int)(xstep * 16384.0f);
    for (int j = 0; j < dh; ++j) {
        const int row = (int)((float)j * ystep + y0);
        for (int i = 0; i < dw; ++i) {
            const int col = (X + i * S) >> 14;
            const uint16_t* p = &s[((size_t)row * sw + col) * 3];
            d[(size_t)j * dp + i] = word(p[0], p[1], p[2]);
        }
    }
    return d;
}

}  // namespace

TEST_F(Display, ClippedPixelWordsAndTheirPrecedenceOverGamma)
{
    RZ_UI_SetLimitPixelMode(1);
    const struct {
        uint16_t v;
        uint32_t word;
    } cases[] = {
        {8191, 0xFFFF00FFu},   // top of the shadow band: magenta
        {8192, 0xFF202020u},   // first grey
        {57343, 0xFFDFDFDFu},  // last grey
        {57344, 0xFFFFFF00u},  // first highlight: yellow
        {65535, 0xFFFF0000u},  // white: red
        {0, 0xFF0000FFu},      // black: blue
    };
    for (const auto& c : cases)
        for (int gammaFlag : {0, 1}) {
            EXPECT_EQ(OneWord(c.v, c.v, c.v, gammaFlag), c.word) << c.v << " gamma " << gammaFlag;
            // The simple renderer never shows clipping.
            EXPECT_EQ(OneWord(c.v, c.v, c.v, gammaFlag, true),
                      0xFF000000u | (uint32_t)(c.v >> 8) * 0x010101u);
        }
    // Luminance weighs green twice: a pure green of 65535 is grey (v = 32767).
    EXPECT_EQ(OneWord(0, 65535, 0, 0), 0xFF7F7F7Fu);
}

TEST_F(Display, PlainAndGammaWords)
{
    EXPECT_EQ(OneWord(0x1234, 0xABCD, 0xFF00, 0), 0xFF12ABFFu);
    EXPECT_EQ(OneWord(0x1234, 0xABCD, 0xFF00, 0, true), 0xFF12ABFFu);
    EXPECT_EQ(RZ_DisplayWordPlain(0x1234, 0xABCD, 0xFF00), 0xFF12ABFFu);

    // Gamma: the high byte of trunc(powf(v / 65535, gamma) x 65535) per channel, the
    // exponent read at every call.
    for (float gamma : {2.2f, 0.45f, 1.0f}) {
        RZ_UI_SetHDRGammaValue(gamma);
        for (uint16_t v : {0, 1, 255, 256, 4096, 30000, 0x8000, 65534, 65535}) {
            const int t = (int)(powf((float)v / 65535.0f, gamma) * 65535.0f);
            const uint32_t hb = (uint32_t)(t >> 8);
            ASSERT_EQ(OneWord(v, 0, 65535, 1), 0xFF000000u | hb << 16 | 0xFFu) << gamma << " " << v;
            ASSERT_EQ(OneWord(0, v, 0, 1), 0xFF000000u | hb << 8) << gamma << " " << v;
        }
    }
    // Gamma 1 is the plain word except where the single-precision round trip gives v - 1.
    RZ_UI_SetHDRGammaValue(1.0f);
    int differ = 0;
    for (int v = 0; v < 65536; v += 7) {
        const uint32_t plain = OneWord((uint16_t)v, 0, 0, 0), gamma = OneWord((uint16_t)v, 0, 0, 1);
        if (plain != gamma) {
            ++differ;
            ASSERT_EQ(v & 0xFF, 0) << v;  // only at a high-byte step
            ASSERT_EQ(gamma, plain - 0x10000u) << v;
        }
    }
    EXPECT_LT(differ, 256);
}

TEST_F(Display, GammaCurveIsPrivateAndCachedPerExponent)
{
    // The shared integer table of the engine is left alone.
    for (int i = 0; i < 65536; ++i)
        RZ_itemp_table[i] = 0x5A5A5A5A;
    RZ_UI_SetHDRGammaValue(1.8f);
    const uint32_t first = OneWord(0x8000, 0x8000, 0x8000, 1);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(RZ_itemp_table[i], 0x5A5A5A5A) << i;

    auto a = RZ_GetDisplayGammaTable(1.8f);
    auto b = RZ_GetDisplayGammaTable(1.8f);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.get(), b.get());  // cached
    auto c = RZ_GetDisplayGammaTable(2.4f);
    ASSERT_TRUE(c);
    EXPECT_NE(c->value[0x8000], a->value[0x8000]);
    EXPECT_EQ(a->value[0x8000], (int)(powf(0x8000 / 65535.0f, 1.8f) * 65535.0f));  // still valid
    // A new exponent is honoured at once.
    RZ_UI_SetHDRGammaValue(2.4f);
    EXPECT_NE(OneWord(0x8000, 0x8000, 0x8000, 1), first);
}

TEST_F(Display, SamplingMatchesScalarReferenceForEveryModeAndThreadCount)
{
    const int sw = 97, sh = 61;
    const Picture16 s = NoisePicture(sw, sh, 7);
    RZ_UI_SetHDRGammaValue(2.2f);
    auto table = RZ_GetDisplayGammaTable(2.2f);
    ASSERT_TRUE(table);
    struct Rect {
        int dw, dh, dp;
        float x0, y0, x1, y1;
    };
    const Rect rects[] = {
        {40, 25, 40, 0, 0, 97, 61},          // shrink of the whole picture
        {200, 150, 213, 0, 0, 97, 61},       // enlarge, with a wider pitch
        {33, 17, 35, 10.5f, 3.25f, 80.75f, 50.5f},  // inner rectangle, fractional edges
        {97, 61, 97, 0, 0, 97, 61},          // one to one
    };
    for (const Rect& r : rects) {
        for (int mode = 0; mode < 3; ++mode) {
            RZ_UI_SetLimitPixelMode(mode == 2 ? 1 : 0);
            const int gammaFlag = mode == 1 ? 1 : 0;
            const std::vector<uint32_t> ref = RefRender(
                s, sw, r.dw, r.dh, r.dp, r.x0, r.y0, r.x1, r.y1, 0xDEADBEEFu,
                [&](uint32_t R, uint32_t G, uint32_t B) {
                    if (mode == 2)
                        return RZ_DisplayWordClipped(R, G, B);
                    if (mode == 1)
                        return 0xFF000000u | (((uint32_t)table->value[R] << 8) & 0xFF0000u) |
                               ((uint32_t)table->value[G] & 0xFF00u) |
                               (((uint32_t)table->value[B] >> 8) & 0xFFu);
                    return RZ_DisplayWordPlain(R, G, B);
                });
            for (int threads : {1, AllThreads(), 64}) {
                std::vector<uint32_t> d((size_t)r.dp * r.dh, 0xDEADBEEFu);
                WithThreads(threads, [&] {
                    RZ_UI_previewColor(s.data(), d.data(), gammaFlag, (float)r.dw, (float)r.dh,
                                       (float)r.dp, (float)sw, (float)sh, r.x0, r.y0, r.x1, r.y1);
                });
                ASSERT_EQ(d, ref) << r.dw << "x" << r.dh << " mode " << mode << " threads "
                                  << threads;
            }
        }
    }
}

TEST_F(Display, CancelRequestStillRendersTheWholePicture)
{
    const Picture16 s = NoisePicture(64, 48, 3);
    std::vector<uint32_t> expected(32 * 24), d(32 * 24, 0);
    RZ_UI_previewColorSimple(s.data(), expected.data(), 32, 24, 32, 64, 48, 0, 0, 64, 48);
    testsupport::CancelRequestScope cancel;
    WithThreads(AllThreads(), [&] {
        RZ_UI_previewColorSimple(s.data(), d.data(), 32, 24, 32, 64, 48, 0, 0, 64, 48);
    });
    EXPECT_EQ(d, expected);
}

TEST_F(Display, EmptySizesAndNullBuffersWriteNothingAndOutsideReadsStayInside)
{
    const Picture16 s = NoisePicture(8, 8, 2);
    std::vector<uint32_t> d(64, 0x11111111u);
    RZ_UI_previewColor(s.data(), d.data(), 0, 0, 8, 8, 8, 8, 0, 0, 8, 8);
    RZ_UI_previewColor(s.data(), d.data(), 0, 8, -1, 8, 8, 8, 0, 0, 8, 8);
    RZ_UI_previewColor(nullptr, d.data(), 0, 8, 8, 8, 8, 8, 0, 0, 8, 8);
    RZ_UI_previewColor(s.data(), nullptr, 0, 8, 8, 8, 8, 8, 0, 0, 8, 8);
    RZ_UI_previewColorSimple(s.data(), d.data(), 8, 8, 8, 0, 8, 0, 0, 8, 8);
    for (uint32_t w : d)
        ASSERT_EQ(w, 0x11111111u);

    // A rectangle reaching past the source reads its edge pixels (never outside it).
    const Picture16 t = testsupport::FlatPicture(4, 4, 0x1000, 0x2000, 0x3000);
    std::vector<uint32_t> e(16, 0);
    RZ_UI_previewColorSimple(t.data(), e.data(), 4, 4, 4, 4, 4, -3.0f, 2.0f, 9.0f, 12.0f);
    for (uint32_t w : e)
        ASSERT_EQ(w, 0xFF102030u);
}

// The 2 s shot of the room is bright, the 1/4000 s shot dark: clipped-pixel mode shows
// more highlight words for the first and more shadow words for the second.
TEST_F(Display, ClippedBandsOfALongAndAShortExposure)
{
    struct Bands {
        size_t highlight = 0, grey = 0, shadow = 0;
    };
    auto bandsOf = [](const char* file, Bands* b) {
        Picture16 p;
        int w = 0, h = 0;
        if (!testsupport::LoadPhotoRGB16(testsupport::TestDataPath(file), &p, &w, &h, 800))
            return false;
        const int dw = w / 2, dh = h / 2;
        std::vector<uint32_t> d((size_t)dw * dh);
        RZ_UI_SetLimitPixelMode(1);
        RZ_UI_previewColor(p.data(), d.data(), 1, (float)dw, (float)dh, (float)dw, (float)w,
                           (float)h, 0, 0, (float)w, (float)h);
        for (uint32_t word : d) {
            const uint32_t r = (word >> 16) & 0xFF, g = (word >> 8) & 0xFF, bl = word & 0xFF;
            if (r == 0xFF && bl == 0)
                ++b->highlight;  // yellow to red
            else if (bl == 0xFF && g == 0)
                ++b->shadow;  // blue to magenta
            else if (r == g && g == bl)
                ++b->grey;
            else
                ADD_FAILURE() << std::hex << word << " is no clipped-pixel word";
        }
        return true;
    };
    Bands longShot, shortShot;
    if (!bandsOf("exposure-room/stack_room_exp_0.jpg", &longShot) ||
        !bandsOf("exposure-room/stack_room_exp_6.jpg", &shortShot))
        GTEST_SKIP() << "exposure-room photographs missing";
    EXPECT_GT(longShot.highlight, shortShot.highlight);
    EXPECT_GT(shortShot.shadow, longShot.shadow);
    EXPECT_GT(longShot.highlight, 0u);
    EXPECT_GT(shortShot.shadow, 0u);
}
