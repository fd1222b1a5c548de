// Scene structure detection and grey conversion: the structure buffer against a scalar
// reference (wrap-around, black pixels), the mask rules of the scene and single-measure
// categories, smoothing and thread-count independence, the display and blend operations,
// the grey filter circle and the de-noise rectangle display.
#include "core/RZ_memory.h"
#include "core/RZ_quality.h"
#include "core/RZ_settings.h"
#include "stack/RZ_structure.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::AllThreads;
using testsupport::Lcg;
using testsupport::NoisePicture;

using StructureSettings = testsupport::ThreadsAndLuminanceTest;

// A picture of flat colour patches (sky, foliage, sand, grey, black, white ...) with noise,
// so that every class of every category has a chance.
Picture Scene(int w, int h, uint32_t seed)
{
    // Twelve 8-bit colours, scaled to 16 bits below by 257 (255 × 257 = 65535).
    static const int kColours[][3] = {{109, 144, 180}, {10, 121, 222}, {144, 190, 55},
                                      {147, 147, 147}, {188, 134, 107}, {245, 67, 34},
                                      {254, 23, 14},   {0, 0, 0},       {255, 255, 255},
                                      {151, 83, 188},  {160, 149, 132}, {40, 60, 30}};
    Picture p((size_t)w * h * 3);
    Lcg g{seed};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Patches are 6 pixels wide and 5 tall; the row term 5 × (y / 5) shifts the colour
            // order by five per patch row. E.g. x 13, y 7: (2 + 5) % 12 = 7, the black patch.
            const int* c = kColours[((x / 6) + 5 * (y / 5)) % 12];
            for (int k = 0; k < 3; ++k) {
                // Noise of −1500 to +1500 around the patch value, clamped so black and white
                // patches stay within 16 bits.
                const int v = c[k] * 257 + (int)(g.Next16() % 3001) - 1500;
                p[((size_t)y * w + x) * 3 + k] = (uint16_t)std::clamp(v, 0, 65535);
            }
        }
    return p;
}

// ---------------------------------------------------------------------------------------
// Structure buffer
// ---------------------------------------------------------------------------------------

class StructureBuffer : public StructureSettings {};

// The buffer holds five values per pixel: the luma (r + 2g + b) >> 2, a detail measure and the
// colour scaled to length 65535. The reference lambda wraps neighbours around the picture edges,
// and one black pixel tests the zero-length colour.
TEST_F(StructureBuffer, MatchesScalarReferenceWithWrapAround)
{
    const int w = 11, h = 7;
    Picture src = NoisePicture(w, h, 5);
    for (int k = 0; k < 3; ++k)
        src[(3 * w + 4) * 3 + k] = 0;  // one black pixel
    auto yq = [&](int x, int y) {
        x = (x + w) % w;
        y = (y + h) % h;
        const uint16_t* p = &src[((size_t)y * w + x) * 3];
        return ((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 2;
    };
    for (int threads : {1, AllThreads()}) {
        RZ_UI_SetIdealThreadCount(threads);
        // Prefilled with 1 rather than zero, so an unwritten slot is not taken for a black or flat
        // result.
        Picture sb((size_t)w * h * 5, 1);
        RZ_calcStructureBuffer(src.data(), w, h, sb.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* o = &sb[((size_t)y * w + x) * 5];
                const int c = yq(x, y);
                // Direct neighbours weigh 2 and diagonals 1, a total weight of 12, so 65535 ×
                // sqrt(S / (12 × 65535)) reaches 65535 when every neighbour differs by 65535.
                const int S = 2 * (std::abs(c - yq(x - 1, y)) + std::abs(c - yq(x + 1, y)) +
                                   std::abs(c - yq(x, y - 1)) + std::abs(c - yq(x, y + 1))) +
                              std::abs(c - yq(x - 1, y - 1)) + std::abs(c - yq(x + 1, y - 1)) +
                              std::abs(c - yq(x - 1, y + 1)) + std::abs(c - yq(x + 1, y + 1));
                ASSERT_EQ(c, o[0]);
                ASSERT_NEAR(65535.0 * std::sqrt(S / (12.0 * 65535.0)), o[1], 1.0);
                const uint16_t* p = &src[((size_t)y * w + x) * 3];
                const double len = std::sqrt((double)p[0] * p[0] + (double)p[1] * p[1] +
                                             (double)p[2] * p[2]);
                for (int k = 0; k < 3; ++k) {
                    // A black pixel has no direction; it gets the same 37836 the colour map gives
                    // (1, 1, 1).
                    const double expect = len > 0 ? 65535.0 * p[k] / len : 37836.0;
                    ASSERT_NEAR(expect, o[2 + k], 1.0) << x << "," << y;
                }
            }
        const uint16_t* black = &sb[((size_t)3 * w + 4) * 5];
        EXPECT_EQ(0, black[0]);
        EXPECT_EQ((Picture{37836, 37836, 37836}), Picture(black + 2, black + 5));
    }
}

// The first column's left neighbour is the last column, so the bright last column gives it detail,
// while column 2, whose neighbours are columns 1 and 3, stays at 0.
TEST_F(StructureBuffer, FirstColumnAndRowSeeTheLastOnes)
{
    const int w = 6, h = 5;
    Picture src((size_t)w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            src[((size_t)y * w + (w - 1)) * 3 + k] = 40000;  // last column bright
    Picture sb((size_t)w * h * 5);
    RZ_calcStructureBuffer(src.data(), w, h, sb.data());
    EXPECT_GT(sb[((size_t)2 * w + 0) * 5 + 1], 0);   // first column sees it
    EXPECT_EQ(0, sb[((size_t)2 * w + 2) * 5 + 1]);   // a middle column does not

    std::fill(src.begin(), src.end(), 0);
    for (int x = 0; x < w; ++x)
        src[((size_t)(h - 1) * w + x) * 3] = 40000;  // last row
    RZ_calcStructureBuffer(src.data(), w, h, sb.data());
    EXPECT_GT(sb[((size_t)0 * w + 3) * 5 + 1], 0);
    EXPECT_EQ(0, sb[((size_t)2 * w + 3) * 5 + 1]);
}

// ---------------------------------------------------------------------------------------
// Categories
// ---------------------------------------------------------------------------------------

struct Masks {
    // Four masks of one value per pixel, all prefilled with fill so tests can tell written values
    // from untouched ones.
    explicit Masks(size_t n, uint16_t fill = 0) : m(4, Picture(n, fill)) {}
    std::vector<Picture> m;
};

// Runs detection into a scratch destination and returns only the four masks; the first mask is
// passed before the smoothing argument, the other three after it.
Masks Detect(int category, const Picture& src, int w, int h, float smoothing, uint16_t fill = 0)
{
    Masks out((size_t)w * h, fill);
    Picture dst(src.size());
    RZ_calcStructureDetection(category, src.data(), dst.data(), w, h, out.m[0].data(), smoothing,
                              out.m[1].data(), out.m[2].data(), out.m[3].data());
    return out;
}

class StructureDetection : public StructureSettings {};

// With smoothing 0, each scene category must set exactly one of the four masks to 32767 per pixel
// and the rest to 0.
TEST_F(StructureDetection, SceneCategoriesPutEveryPixelIntoExactlyOneMask)
{
    const int w = 72, h = 60;
    const Picture src = Scene(w, h, 3);
    for (int category = RZ_STRUCTURE_LANDSCAPE; category <= RZ_STRUCTURE_SCHNEEBERG; ++category) {
        const Masks m = Detect(category, src, w, h, 0.0f);
        int used[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            int set = 0;
            for (int k = 0; k < 4; ++k) {
                ASSERT_TRUE(m.m[k][i] == 0 || m.m[k][i] == 32767);
                if (m.m[k][i]) {
                    ++set;
                    ++used[k];
                }
            }
            ASSERT_EQ(1, set) << "category " << category << " pixel " << i;
        }
        // The patches hold material for at least two classes of every scene.
        EXPECT_GE((used[0] > 0) + (used[1] > 0) + (used[2] > 0) + (used[3] > 0), 2)
            << "category " << category;
    }
    // After detection the shared RZ_buffer must be back to null, so the call does not keep its
    // scratch memory.
    EXPECT_EQ(nullptr, RZ_buffer);  // the scratch buffer is released
}

// A picture of one sky-blue colour must land entirely in the second landscape mask; the third mask
// is not checked.
TEST_F(StructureDetection, FlatSkyIsLandscapeSky)
{
    const int w = 8, h = 8;
    Picture src((size_t)w * h * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 10 * 257;
        src[i + 1] = 121 * 257;
        src[i + 2] = 222 * 257;
    }
    const Masks m = Detect(RZ_STRUCTURE_LANDSCAPE, src, w, h, 0.0f);
    EXPECT_EQ(Picture(w * h, 32767), m.m[1]);
    EXPECT_EQ(Picture(w * h, 0), m.m[0]);
    EXPECT_EQ(Picture(w * h, 0), m.m[3]);
}

// Sharpness, luminance and saturation use only the first three masks: the fourth is zeroed even
// when prefilled with 999, and the others hold only 0 or 32767.
TEST_F(StructureDetection, SingleMeasuresLeaveMaskFourEmpty)
{
    const int w = 40, h = 30;
    const Picture src = Scene(w, h, 9);
    for (int category : {RZ_STRUCTURE_SHARPNESS, RZ_STRUCTURE_LUMINANCE, RZ_STRUCTURE_SATURATION}) {
        const Masks m = Detect(category, src, w, h, 0.0f, 999);
        EXPECT_EQ(Picture((size_t)w * h, 0), m.m[3]) << category;
        for (int k = 0; k < 3; ++k)
            for (uint16_t v : m.m[k])
                ASSERT_TRUE(v == 0 || v == 32767) << category;
    }
    // Luminance: black lies on level 3 only, a pixel at 3/4 on level 1.
    Picture two = {0, 0, 0, 49151, 49151, 49151};
    // 49151 is three quarters of 65535, truncated; black goes to the third mask and that pixel to
    // the first.
    const Masks m = Detect(RZ_STRUCTURE_LUMINANCE, two, 2, 1, 0.0f);
    EXPECT_EQ((Picture{0, 32767}), m.m[0]);
    EXPECT_EQ((Picture{32767, 0}), m.m[2]);
}

// Categories outside the known range zero all four masks, overwriting the 1234 prefill, even with
// smoothing on.
TEST_F(StructureDetection, UnknownCategoryClearsTheMasks)
{
    const int w = 10, h = 10;
    const Picture src = Scene(w, h, 1);
    for (int category : {0, 11, -3}) {
        const Masks m = Detect(category, src, w, h, 0.5f, 1234);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Picture((size_t)w * h, 0), m.m[k]) << category;
    }
}

// With smoothing 0.5 the beach masks must be equal at one thread and at all threads, and at least
// one value must lie strictly between 0 and 32000.
TEST_F(StructureDetection, SmoothingIsIndependentOfThreadCount)
{
    const int w = 96, h = 64;
    const Picture src = Scene(w, h, 17);
    RZ_UI_SetIdealThreadCount(1);
    const Masks one = Detect(RZ_STRUCTURE_BEACH, src, w, h, 0.5f);
    RZ_UI_SetIdealThreadCount(AllThreads());
    const Masks all = Detect(RZ_STRUCTURE_BEACH, src, w, h, 0.5f);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(one.m[k], all.m[k]) << k;
    // Soft edges: some value strictly between 0 and 32767.
    bool soft = false;
    for (int k = 0; k < 4; ++k)
        for (uint16_t v : one.m[k])
            soft |= v > 0 && v < 32000;
    EXPECT_TRUE(soft);
}

// ---------------------------------------------------------------------------------------
// Display and blends
// ---------------------------------------------------------------------------------------

class StructureDisplay : public StructureSettings {};

// A full mask paints its colour at 257 per 8-bit step: 0x00010203 gives (1, 2, 3) × 257 = (257,
// 514, 771). In the second call two full masks both paint red at 255 × 257 = 65535, and the
// combination is capped there.
TEST_F(StructureDisplay, FalseColourGives257PerColourStep)
{
    const Picture full(2, 32767), none(2, 0);
    Picture dst(6, 7);
    RZ_showStructureDetection(nullptr, dst.data(), 2, 1, full.data(), none.data(), 1.0f, 1.0f,
                              1.0f, 1.0f, nullptr, none.data(), 0x00010203, 0x00ffffff,
                              0x00ffffff, 0x00ffffff);
    EXPECT_EQ((Picture{257, 514, 771, 257, 514, 771}), dst);
    RZ_showStructureDetection(nullptr, dst.data(), 2, 1, full.data(), full.data(), 1.0f, 1.0f,
                              0.0f, 0.0f, nullptr, nullptr, 0x00ff0000, 0x00ff0000, 0, 0);
    EXPECT_EQ((Picture{65535, 0, 0, 65535, 0, 0}), dst);  // capped
}

// Mask 0 gives the source exactly; the full mask 32767 leaves the destination, within 4.
TEST_F(StructureDisplay, MaskBlendMovesFromSourceToDestination)
{
    const Picture src = {1000, 2000, 3000, 1000, 2000, 3000};
    const Picture mask = {0, 32767};
    Picture dst = {50000, 50000, 50000, 50000, 50000, 50000};
    RZ_blendStructureDetection(src.data(), dst.data(), 2, 1, mask.data(), nullptr, 1.0f, 0.0f,
                               0.0f, 0.0f, nullptr, nullptr);
    EXPECT_EQ((Picture{1000, 2000, 3000}), Picture(dst.begin(), dst.begin() + 3));
    for (int c = 3; c < 6; ++c)
        EXPECT_NEAR(50000, dst[c], 4);
}

// Intensity 0 gives the source, 1 the destination and 0.5 the truncated midpoint: (0 + 65535) / 2
// = 32767, (1000 + 3000) / 2 = 2000.
TEST_F(StructureDisplay, UniformBlend)
{
    const Picture src = {0, 1000, 65535};
    const Picture dst0 = {65535, 3000, 0};
    struct Case {
        float intensity;
        Picture expected;
    } cases[] = {{0.0f, src}, {1.0f, dst0}, {0.5f, {32767, 2000, 32767}}};
    for (const Case& c : cases) {
        Picture dst = dst0;
        RZ_blendBufferIntensity(src.data(), dst.data(), 1, 1, c.intensity);
        EXPECT_EQ(c.expected, dst) << c.intensity;
    }
}

// Five distinct values show which slots each display reads: slot 0 as grey, slot 1 as grey, slots
// 2 to 4 as a colour.
TEST_F(StructureDisplay, RenderingsOfTheBufferValues)
{
    const Picture sb = {10, 20, 30, 40, 50};
    Picture dst(3);
    RZ_showStructureLuminance(nullptr, dst.data(), 1, 1, sb.data());
    EXPECT_EQ((Picture{10, 10, 10}), dst);
    RZ_showStructureDetail(nullptr, dst.data(), 1, 1, sb.data());
    EXPECT_EQ((Picture{20, 20, 20}), dst);
    RZ_showStructureChrominance(nullptr, dst.data(), 1, 1, sb.data());
    EXPECT_EQ((Picture{30, 40, 50}), dst);
}

// ---------------------------------------------------------------------------------------
// Grey conversion
// ---------------------------------------------------------------------------------------

class GreyConversion : public StructureSettings {};

// For mode 1, strength 0 ignores the hue and writes the integer mean of the channels into all
// three channels.
TEST_F(GreyConversion, StrengthZeroGivesTheMean)
{
    const int w = 31, h = 17;
    const Picture src = NoisePicture(w, h, 44);
    for (float hue : {0.0f, 2.5f, 5.9f}) {
        Picture dst(src.size());
        RZ_UI_calcGreyConversion(1, src.data(), dst.data(), w, h, hue, 0.0f);
        for (size_t i = 0; i < src.size(); i += 3) {
            const int mean = ((int)src[i] + src[i + 1] + src[i + 2]) / 3;
            ASSERT_EQ(mean, dst[i]) << i;
            ASSERT_EQ(mean, dst[i + 1]);
            ASSERT_EQ(mean, dst[i + 2]);
        }
    }
}

// The hue has period 6: 0, 6 and 12 give identical results in every mode.
TEST_F(GreyConversion, HueWrapsAroundTheCircle)
{
    const int w = 9, h = 5;
    const Picture src = NoisePicture(w, h, 45);
    for (int mode = 1; mode <= 4; ++mode) {
        Picture at0(src.size()), at6(src.size()), at12(src.size());
        RZ_UI_calcGreyConversion(mode, src.data(), at0.data(), w, h, 0.0f, 0.8f);
        RZ_UI_calcGreyConversion(mode, src.data(), at6.data(), w, h, 6.0f, 0.8f);
        RZ_UI_calcGreyConversion(mode, src.data(), at12.data(), w, h, 12.0f, 0.8f);
        EXPECT_EQ(at0, at6) << mode;
        EXPECT_EQ(at0, at12) << mode;
    }
    float r, g, b;
    RZ_GreyConversionFilter(0.5f, 1.0f, &r, &g, &b);  // red and yellow half and half
    EXPECT_FLOAT_EQ(1.0f, r);
    EXPECT_FLOAT_EQ(0.55f, g);
    EXPECT_FLOAT_EQ(0.1f, b);
    RZ_GreyConversionFilter(5.5f, 1.0f, &r, &g, &b);  // magenta to red
    EXPECT_FLOAT_EQ(1.0f, r);
    EXPECT_FLOAT_EQ(0.1f, g);
    EXPECT_FLOAT_EQ(0.55f, b);
}

TEST_F(GreyConversion, ModesMatchTheirFormulas)
{
    const int w = 7, h = 3;
    const Picture src = NoisePicture(w, h, 46);
    float wr, wg, wb;
    // The filter weights at hue 2.25 and strength 0.9 feed the reference; modes 1 and 4 divide by
    // their sum W, modes 2 and 3 do not.
    RZ_GreyConversionFilter(2.25f, 0.9f, &wr, &wg, &wb);
    const float W = wr + wg + wb;
    for (int mode = 1; mode <= 4; ++mode) {
        Picture dst = src;  // in place
        RZ_UI_calcGreyConversion(mode, dst.data(), dst.data(), w, h, 2.25f, 0.9f);
        for (size_t i = 0; i < src.size(); i += 3) {
            const double r = src[i] * wr, g = src[i + 1] * wg, b = src[i + 2] * wb;
            double v = 0;
            switch (mode) {
            case 1: v = (r + g + b) / W; break;
            case 2: v = std::max({r, g, b}); break;
            case 3: v = (std::max({r, g, b}) + std::min({r, g, b})) / 2; break;
            case 4: v = (0.299 * r + 0.587 * g + 0.114 * b) / W; break;
            }
            v = std::clamp(v, 0.0, 65535.0);
            ASSERT_NEAR(v, dst[i], 2.0) << "mode " << mode;
            ASSERT_EQ(dst[i], dst[i + 1]);
            ASSERT_EQ(dst[i], dst[i + 2]);
        }
    }
}

// Modes 0 and 5 write nothing: every value keeps its 77 fill.
TEST_F(GreyConversion, UnknownModeLeavesTheDestination)
{
    const Picture src = NoisePicture(4, 4, 47);
    for (int mode : {0, 5}) {
        Picture dst(src.size(), 77);
        RZ_UI_calcGreyConversion(mode, src.data(), dst.data(), 4, 4, 1.0f, 1.0f);
        EXPECT_EQ(Picture(src.size(), 77), dst);
    }
}

// ---------------------------------------------------------------------------------------
// De-noise rectangles
// ---------------------------------------------------------------------------------------

class StructureDeNoiseRectangles : public StructureSettings {
protected:
    // Saves the engine's global noise-grid settings before the tests change them; TearDown writes
    // them back before the base fixture restores its own settings.
    void SetUp() override
    {
        StructureSettings::SetUp();
        am = NoiseGridam;
        kmin = NoiseGridkmin;
        kspread = NoiseGridkspread;
        k0 = NoiseGridk[0];
        x1 = NoiseGridx1[0];
        x2 = NoiseGridx2[0];
        y1 = NoiseGridy1[0];
        y2 = NoiseGridy2[0];
    }
    void TearDown() override
    {
        NoiseGridam = am;
        NoiseGridkmin = kmin;
        NoiseGridkspread = kspread;
        NoiseGridk[0] = k0;
        NoiseGridx1[0] = x1;
        NoiseGridx2[0] = x2;
        NoiseGridy1[0] = y1;
        NoiseGridy2[0] = y2;
        StructureSettings::TearDown();
    }
    int am = 0, kmin = 0, kspread = 1, k0 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Reference for a greyed pixel: the luma's distance from 32767 quartered by an arithmetic shift.
// E.g. black: (0 − 32767) >> 2 = −8192, plus 32767 gives 24575.
uint16_t Greyed(const uint16_t* p)
{
    const int g = ((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 2;
    return (uint16_t)(((g - 32767) >> 2) + 32767);
}

// With no rectangles the call returns a positive value and greys every pixel, drawing no outline.
TEST_F(StructureDeNoiseRectangles, EmptyListGreysEverythingWithoutOutline)
{
    NoiseGridam = 0;
    const int w = 40, h = 30;
    const Picture src = NoisePicture(w, h, 50);
    Picture pic = src;
    EXPECT_GT(RZ_UI_ShowDeNoiseRectangles(w, h, pic.data()), 0);
    for (size_t i = 0; i < src.size(); i += 3) {
        const uint16_t g = Greyed(&src[i]);
        ASSERT_EQ((Picture{g, g, g}), Picture(pic.begin() + i, pic.begin() + i + 3)) << i;
    }
}

// One rectangle from 0.25 to 0.75 of each side, 12 to 36 across and 10 to 30 down on 48 × 40. Its
// centre (24, 20) keeps the source, the corner pixel is greyed and the left edge (12, 20) carries
// the outline value, at both thread counts.
TEST_F(StructureDeNoiseRectangles, SelectedRectangleStaysAndIsOutlined)
{
    NoiseGridam = 1;
    NoiseGridkmin = 2;
    NoiseGridkspread = 1;
    NoiseGridk[0] = 3;
    NoiseGridx1[0] = 0.25f;
    NoiseGridx2[0] = 0.75f;
    NoiseGridy1[0] = 0.25f;
    NoiseGridy2[0] = 0.75f;
    const int w = 48, h = 40;  // below 50: no smoothing, outline half-size 1
    const Picture src = NoisePicture(w, h, 51);
    for (int threads : {1, AllThreads()}) {
        RZ_UI_SetIdealThreadCount(threads);
        Picture pic = src;
        RZ_UI_ShowDeNoiseRectangles(w, h, pic.data());
        const size_t centre = ((size_t)20 * w + 24) * 3;
        EXPECT_EQ(Picture(src.begin() + centre, src.begin() + centre + 3),
                  Picture(pic.begin() + centre, pic.begin() + centre + 3));
        const size_t corner = 0;
        EXPECT_EQ(Greyed(&src[corner]), pic[corner]);
        const size_t edge = ((size_t)20 * w + 12) * 3;  // left edge of the rectangle
        EXPECT_EQ((Picture{53739, 53739, 53739}), Picture(pic.begin() + edge, pic.begin() + edge + 3));
    }
    // A level outside the selected range is not shown.
    NoiseGridk[0] = 4;
    Picture pic = src;
    RZ_UI_ShowDeNoiseRectangles(w, h, pic.data());
    const size_t centre = ((size_t)20 * w + 24) * 3;
    EXPECT_EQ(Greyed(&src[centre]), pic[centre]);
}

}  // namespace
