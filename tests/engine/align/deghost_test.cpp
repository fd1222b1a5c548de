/*
 * Tests for de-ghosting, which compares each picture with a reference bitmap and paints negative
 * weight where they disagree. The reference is a one-byte-per-pixel class map (0 dark, 1 bright, 2
 * uncertain) built by RZ_convertToDeGhostMTB or its local forms. RZ_CalcDeGhost reads the picture
 * and that map and writes weight maps at both preview and full size. The fixture saves the global
 * UI settings, sets luminance to 1, 1, 1, method 0, no panorama and factor 0.5, and restores
 * everything afterwards. Later tests pin the threshold and radius formulas, the class maps, the
 * motion-map colouring and the two row tasks.
 */
#include "core/RZ_launchguard.h"
#include "align/RZ_deghost.h"
#include "RZ_calc.h"
#include "RZ_calccl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;
using Weights = std::vector<short>;

// The preview is exactly half the full size, matching the factor 0.5 set in SetUp, so a preview
// point (196, 148) corresponds to (392, 296) at full size.
constexpr int kPW = 256, kPH = 192;  // preview size
constexpr int kW = 512, kH = 384;    // full size, preview factor 0.5
constexpr int kSquare = 24;

// The launch guard member lives for the whole test, so every engine call made from a test body
// runs inside it.
class DeGhostTest : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    // Runs once for the suite, before any SetUp reads or changes the UI settings.
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void SetUp() override
    {
        // Each getter runs before its setter so that TearDown can put back exactly what was there;
        // otherwise later tests, including the brush tests, would see this suite's settings.
        RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
        mode = RZ_UI_GetDeGhostLocalMode();
        method = RZ_UI_GetDeGhostLocalMethod();
        panorama = RZ_UI_GetPainterPanoramaMode();
        brush = RZ_UI_GetBrushTypeMode();
        factor = RZ_UI_GetPreviewScalingFactor();
        RZ_UI_SetDeGhostLocalMethod(0);
        RZ_UI_SetPainterPanoramaMode(0);
        RZ_UI_SetPreviewScalingFactor(0.5f);
    }
    void TearDown() override
    {
        RZ_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
        RZ_UI_SetDeGhostLocalMode(mode);
        RZ_UI_SetDeGhostLocalMethod(method);
        RZ_UI_SetPainterPanoramaMode(panorama);
        RZ_UI_SetBrushTypeMode(brush);
        RZ_UI_SetPreviewScalingFactor(factor);
    }
    // Storage for the saved settings; factor starts at 1 only as a default before SetUp overwrites
    // it.
    float lum[3] = {};
    int mode = 0, method = 0, panorama = 0, brush = 0;
    float factor = 1.0f;
};

// Deterministic integer mixing of a position and a seed, so every call of Scene with the same
// arguments yields identical pixels.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A textured mid-grey scene with a bright textured square (the moving object) whose top
// left corner is at (sx, sy); the object's texture moves with it.
Picture Scene(int sx, int sy)
{
    // Three interleaved channels per pixel, all set to the same value, so the scene is grey.
    Picture p((size_t)kPW * kPH * 3);
    for (int y = 0; y < kPH; ++y)
        for (int x = 0; x < kPW; ++x) {
            const bool object = x >= sx && x < sx + kSquare && y >= sy && y < sy + kSquare;
            // Object values lie in 45000..56999 and background values in 10000..39999, so every
            // object pixel is brighter than every background pixel. The object's texture is
            // indexed relative to (sx, sy), so moving the square moves its pattern too.
            const unsigned v = object ? 45000 + Hash(x - sx, y - sy, 7) % 12000
                                      : 10000 + Hash(x, y, 1) % 30000;
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * kPW + x) * 3 + c] = (unsigned short)v;
        }
    return p;
}

// Builds the reference class map for a preview-sized picture; the null pointers skip the two
// fraction outputs.
std::vector<unsigned char> ReferenceMap(const Picture& ref, int localMode)
{
    std::vector<unsigned char> map((size_t)kPW * kPH);
    if (localMode)
        RZ_convertToDeGhostMTBlocal(ref.data(), map.data(), kPW, kPH, nullptr, nullptr);
    else
        RZ_convertToDeGhostMTB(ref.data(), map.data(), kPW, kPH, nullptr, nullptr);
    return map;
}

// Smallest weight within `radius` pixels of (cx, cy).
int MinAround(const Weights& m, int w, int h, int cx, int cy, int radius)
{
    // Starts at 0, so the result is never positive: a window holding only zero or positive weight
    // returns 0. The window is clipped to the map's edges.
    int lowest = 0;
    for (int y = std::max(0, cy - radius); y <= std::min(h - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(w - 1, cx + radius); ++x)
            lowest = std::min<int>(lowest, m[(size_t)y * w + x]);
    return lowest;
}

TEST_F(DeGhostTest, MovingSquareIsMarkedAtBothSizes)
{
    for (int localMode = 0; localMode <= 1; ++localMode) {
        SCOPED_TRACE(localMode ? "local maps" : "global maps");
        RZ_UI_SetDeGhostLocalMode(localMode);
        // Set here and checked after the call, showing de-ghosting leaves the user's brush type as
        // it was.
        RZ_UI_SetBrushTypeMode(2);  // the user's brush must not shape de-ghosting dabs
        const Picture ref = Scene(24, 24);
        const Picture img = Scene(184, 136);
        const auto refMap = ReferenceMap(ref, localMode);
        Weights preview((size_t)kPW * kPH), full((size_t)kW * kH);

        // A return of 1 means ghosts were found; 0 is returned when nothing is marked.
        EXPECT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, img.data(), refMap.data(), 1.0f,
                                 preview.data(), full.data()),
                  1);
        EXPECT_EQ(RZ_UI_GetBrushTypeMode(), 2);
        // Both the square's new and its old place are avoided in this image.
        EXPECT_LT(MinAround(preview, kPW, kPH, 196, 148, 6), -8000);
        EXPECT_LT(MinAround(preview, kPW, kPH, 36, 36, 6), -8000);
        EXPECT_LT(MinAround(full, kW, kH, 392, 296, 12), -8000);
        EXPECT_LT(MinAround(full, kW, kH, 72, 72, 12), -8000);
        // Far from both places nothing is painted.
        EXPECT_EQ(preview[(size_t)5 * kPW + 250], 0);
        EXPECT_EQ(preview[(size_t)186 * kPW + 5], 0);
        EXPECT_EQ(full[(size_t)10 * kW + 500], 0);
        EXPECT_EQ(full[(size_t)372 * kW + 10], 0);
        // Only negative weight is painted.
        EXPECT_EQ(*std::max_element(preview.begin(), preview.end()), 0);
        EXPECT_EQ(*std::max_element(full.begin(), full.end()), 0);
    }
}

// The picture equals the one the reference map came from, so the call returns 0 and both maps stay
// all zero.
TEST_F(DeGhostTest, ImageEqualToTheReferenceMarksNothing)
{
    for (int localMode = 0; localMode <= 1; ++localMode) {
        SCOPED_TRACE(localMode ? "local maps" : "global maps");
        RZ_UI_SetDeGhostLocalMode(localMode);
        const Picture ref = Scene(24, 24);
        const auto refMap = ReferenceMap(ref, localMode);
        Weights preview((size_t)kPW * kPH), full((size_t)kW * kH);
        EXPECT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, ref.data(), refMap.data(), 1.0f,
                                 preview.data(), full.data()),
                  0);
        EXPECT_EQ(preview, Weights((size_t)kPW * kPH));
        EXPECT_EQ(full, Weights((size_t)kW * kH));
    }
}

TEST_F(DeGhostTest, StrengthZeroFindsGhostsButPaintsNothing)
{
    RZ_UI_SetDeGhostLocalMode(0);
    const auto refMap = ReferenceMap(Scene(24, 24), 0);
    const Picture img = Scene(184, 136);
    // Filled with 100 rather than 0, so any write, even a zero, would be detected.
    Weights preview((size_t)kPW * kPH, 100), full((size_t)kW * kH, 100);
    EXPECT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, img.data(), refMap.data(), 0.0f, preview.data(),
                             full.data()),
              1);
    EXPECT_EQ(preview, Weights((size_t)kPW * kPH, 100));
    EXPECT_EQ(full, Weights((size_t)kW * kH, 100));
}

TEST_F(DeGhostTest, PanoramaRepeatsDabsAcrossTheSeam)
{
    RZ_UI_SetDeGhostLocalMode(0);
    const auto refMap = ReferenceMap(Scene(120, 80), 0);
    // The object now spans columns 0..23 and rows 80..103; preview row 92 lies inside it, and full
    // row 184 is that row doubled.
    const Picture img = Scene(0, 80);  // object moved to the left edge
    for (int pano = 0; pano <= 1; ++pano) {
        RZ_UI_SetPainterPanoramaMode(pano);
        Weights preview((size_t)kPW * kPH), full((size_t)kW * kH);
        ASSERT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, img.data(), refMap.data(), 1.0f,
                                 preview.data(), full.data()),
                  1);
        const short rightEdge = preview[(size_t)92 * kPW + kPW - 1];
        const short rightEdgeFull = full[(size_t)184 * kW + kW - 1];
        // Only with panorama mode do dabs near the left edge repeat past the seam and reach the
        // last column.
        if (pano) {
            EXPECT_LT(rightEdge, 0);
            EXPECT_LT(rightEdgeFull, 0);
        } else {
            EXPECT_EQ(rightEdge, 0);
            EXPECT_EQ(rightEdgeFull, 0);
        }
    }
}

TEST_F(DeGhostTest, TooLittleContrastAndMissingBuffers)
{
    RZ_UI_SetDeGhostLocalMode(0);
    const Picture black((size_t)kPW * kPH * 3, 0);
    const auto refMap = ReferenceMap(Scene(24, 24), 0);
    Weights preview((size_t)kPW * kPH);
    // An all-black picture returns 0 rather than an error; a missing picture or reference map
    // returns RZ_ERR_NOBUFFER, and none of the three calls touches the preview.
    EXPECT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, black.data(), refMap.data(), 1.0f, preview.data(),
                             nullptr),
              0);
    EXPECT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, nullptr, refMap.data(), 1.0f, preview.data(),
                             nullptr),
              RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_CalcDeGhost(kPW, kPH, kW, kH, black.data(), nullptr, 1.0f, preview.data(),
                             nullptr),
              RZ_ERR_NOBUFFER);
    EXPECT_EQ(preview, Weights((size_t)kPW * kPH));
}

TEST_F(DeGhostTest, ThresholdsRadiiAndSmoothing)
{
    // The first argument selects the global (0) or local (1) mode; in both modes a second argument
    // of 1.0 lowers the threshold by 0.06.
    EXPECT_FLOAT_EQ(RZ_DeGhostErrorThreshold(0, 0.0f), 0.14f);
    EXPECT_FLOAT_EQ(RZ_DeGhostErrorThreshold(1, 0.0f), 0.18f);
    EXPECT_NEAR(RZ_DeGhostErrorThreshold(0, 1.0f), 0.08f, 1e-6);
    EXPECT_NEAR(RZ_DeGhostErrorThreshold(1, 1.0f), 0.12f, 1e-6);
    EXPECT_FLOAT_EQ(RZ_DeGhostDabRadius(16), 66.0f);
    EXPECT_NEAR(RZ_DeGhostDabRadius(4), 21.8f, 0.05f);
    // 1000 x 0.0096 - 1 = 8.6 for a width of 1000 and a factor of 1.
    EXPECT_NEAR(RZ_DeGhostSmoothRadius(1000, 600, 1.0f), 1000 * 0.0096f - 1.0f, 1e-3);
}

TEST_F(DeGhostTest, GlobalMapOfAUniformPictureAndOfARamp)
{
    // Uniform grey: every sample in one bin b; both fractions are (b - 1) / 16383 and every
    // pixel lies above the band.
    const int w = 20, h = 10;
    Picture grey((size_t)w * h * 3, 32768);
    std::vector<unsigned char> map((size_t)w * h, 9);
    float f45 = -1, f55 = -1;
    RZ_convertToDeGhostMTB(grey.data(), map.data(), w, h, &f45, &f55);
    // The luminance coefficients in 1/16384 fixed point; the expected bin is the channel value
    // times their sum, shifted right by 16.
    uint32_t cr = (uint32_t)(RZ_LuminanzConv[0] * 16384.0f), cg = (uint32_t)(RZ_LuminanzConv[1] * 16384.0f),
             cb = (uint32_t)(RZ_LuminanzConv[2] * 16384.0f);
    const int b = (int)((32768u * (cr + cg + cb)) >> 16);
    EXPECT_FLOAT_EQ(f45, (float)(b - 1) / 16383.0f);
    EXPECT_FLOAT_EQ(f55, f45);
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned char c) { return c == 1; }));

    // A horizontal ramp of 100 distinct grey levels: the lower 45 % are dark, the upper
    // 45 % bright, the middle band uncertain.
    Picture ramp(100 * 3);
    // Values run 300, 900, ..., 59700, so all 100 pixels are distinct and evenly spaced.
    for (int x = 0; x < 100; ++x)
        for (int c = 0; c < 3; ++c)
            ramp[x * 3 + c] = (unsigned short)(x * 600 + 300);
    std::vector<unsigned char> rmap(100);
    RZ_convertToDeGhostMTB(ramp.data(), rmap.data(), 100, 1, &f45, &f55);
    // Pixels 0..40 fall in the lower 45 %, pixel 50 in the middle band, and pixels 60..99 in the
    // upper part.
    EXPECT_EQ(rmap[0], 0);
    EXPECT_EQ(rmap[40], 0);
    EXPECT_EQ(rmap[50], 2);
    EXPECT_EQ(rmap[60], 1);
    EXPECT_EQ(rmap[99], 1);
    EXPECT_LT(f45, f55);
}

TEST_F(DeGhostTest, LocalMapClassesAgainstTheNeighbourhood)
{
    // A bright spot on a dark flat field: its own class is bright, the flat field (all
    // neighbours equal) uncertain, very dark pixels uncertain with method 0.
    const int w = 15, h = 15;
    // The field is 20000, with a bright pixel at (7, 7) and a very dark one at (2, 2).
    Picture p((size_t)w * h * 3, 20000);
    for (int c = 0; c < 3; ++c) {
        p[((size_t)7 * w + 7) * 3 + c] = 50000;
        p[((size_t)2 * w + 2) * 3 + c] = 500;  // v < 9
    }
    std::vector<unsigned char> map((size_t)w * h);
    float f45 = 0, f55 = 0;
    RZ_convertToDeGhostMTBlocalMethod(0, p.data(), map.data(), w, h, &f45, &f55);
    // The local form reports the fixed fractions 0.45 and 0.55 instead of values taken from a
    // histogram.
    EXPECT_FLOAT_EQ(f45, 0.45f);
    EXPECT_FLOAT_EQ(f55, 0.55f);
    EXPECT_EQ(map[(size_t)7 * w + 7], 1);
    EXPECT_EQ(map[(size_t)7 * w + 9], 2);
    EXPECT_EQ(map[(size_t)2 * w + 2], 2);
    // Methods 1..3: a dark pixel among brighter ones is dark.
    RZ_convertToDeGhostMTBlocalMethod(1, p.data(), map.data(), w, h, nullptr, nullptr);
    EXPECT_EQ(map[(size_t)2 * w + 2], 0);
    EXPECT_EQ(map[(size_t)7 * w + 7], 1);
}

// Plain reference of the local form: histogram of each pixel's diamond neighbourhood.
TEST_F(DeGhostTest, LocalMapMatchesANaiveNeighbourhoodHistogram)
{
    const int w = 23, h = 17;
    Picture p((size_t)w * h * 3);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (unsigned short)(Hash((uint32_t)i, 3, 5) % 65536);
    const uint32_t cr = (uint32_t)(RZ_LuminanzConv[0] * 16384.0f);
    const uint32_t cg = (uint32_t)(RZ_LuminanzConv[1] * 16384.0f);
    const uint32_t cb = (uint32_t)(RZ_LuminanzConv[2] * 16384.0f);
    // Reproduces each method's 8-bit pixel value. Method 1: (r + 2g + b) >> 10, at most 4 x 65535
    // >> 10 = 255. Method 2: the largest channel >> 8. Method 3: the channel spread >> 8. Any
    // other method: the fixed-point luminance >> 22.
    auto value = [&](int method, int x, int y) {
        const unsigned short* q = &p[((size_t)y * w + x) * 3];
        const uint32_t r = q[0], g = q[1], b = q[2];
        const uint32_t mx = std::max({r, g, b}), mn = std::min({r, g, b});
        switch (method) {
        case 1: return (int)((r + 2 * g + b) >> 10);
        case 2: return (int)(mx >> 8);
        case 3: return (int)((mx - mn) >> 8);
        default: return (int)(((uint64_t)r * cr + (uint64_t)g * cg + (uint64_t)b * cb) >> 22);
        }
    };
    // Diamond radius used by each method, indexed by method number.
    const int radius[4] = {4, 6, 5, 4};
    for (int method = 0; method < 4; ++method) {
        std::vector<unsigned char> map((size_t)w * h);
        RZ_convertToDeGhostMTBlocalMethod(method, p.data(), map.data(), w, h, nullptr, nullptr);
        const int K = radius[method];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int hist[256] = {};
                int U = 0;
                for (int dy = -K; dy <= K; ++dy)
                    for (int dx = -K; dx <= K; ++dx) {
                        // Keeps only the diamond |dx| + |dy| <= K and skips pixels off the map, so
                        // border pixels count fewer neighbours in U.
                        if (std::abs(dx) + std::abs(dy) > K || y + dy < 0 || y + dy >= h ||
                            x + dx < 0 || x + dx >= w)
                            continue;
                        ++hist[value(method, x + dx, y + dy)];
                        ++U;
                    }
                // lo is the first bin where the running count exceeds 45 % of U, and hi the first
                // where it exceeds 55 %. For a full diamond with K = 4, U = 41, 41 x 45 / 100 = 18
                // and 41 x 55 / 100 = 22, so lo holds the 19th smallest value and hi the 23rd.
                int lo = -1, hi = -1, cum = 0;
                for (int i = 0; i < 256; ++i) {
                    cum += hist[i];
                    if (lo < 0 && cum > U * 45 / 100)
                        lo = i;
                    if (hi < 0 && cum > U * 55 / 100)
                        hi = i;
                }
                const int v = value(method, x, y);
                int cls;
                // With method 0, a value above hi counts as bright only below 248. A value at or
                // above lo, or below 9, is uncertain, so dark needs 9 <= v < lo. The other methods
                // have no such limits.
                if (method == 0)
                    cls = (v > hi && v < 248) ? 1 : ((v >= lo || v < 9) ? 2 : 0);
                else
                    cls = v > hi ? 1 : (v < lo ? 0 : 2);
                // ASSERT stops at the first mismatch instead of flooding the output with failures
                // for every pixel.
                ASSERT_EQ(map[(size_t)y * w + x], cls) << "method " << method << " at " << x << "," << y;
            }
    }
}

TEST_F(DeGhostTest, MotionMapColoursTheSpread)
{
    // 256 RGB entries; the first one is (0.7, 0.5, ...) of full scale.
    unsigned short ramp[768];
    RZ_MotionMapRamp(ramp);
    EXPECT_EQ(ramp[0], (unsigned short)(0.7f * 65535.0f));
    EXPECT_EQ(ramp[1], (unsigned short)(0.5f * 65535.0f));
    const Picture a(2 * 3, 1000);
    Picture b(2 * 3, 1000);
    for (int c = 0; c < 3; ++c)
        b[3 + c] = 65535;  // second pixel: full spread
    // The middle slot is null while the count stays 3; the expected colours are computed from a
    // and b only.
    const unsigned short* images[3] = {a.data(), nullptr, b.data()};
    Picture out(2 * 3);
    RZ_calcMotionMapRows(images, 3, 2, out.data(), 0, 1);
    EXPECT_EQ(out[0], ramp[0]);
    // Per-channel differences sum to 3 x 65535 - 3000 = 193605, so g = 193605 / 65535 x 0.33333 ≈
    // 0.9847, and sqrt(g) x 255 ≈ 253.05 gives ramp index 253.
    const float g = (float)(3 * 65535 - 3000) / 65535.0f * 0.33333f;
    const int idx = std::min(255, (int)(std::sqrt(g) * 255.0f));
    EXPECT_EQ(out[3], ramp[idx * 3]);
    EXPECT_EQ(out[5], ramp[idx * 3 + 2]);
}

TEST_F(DeGhostTest, RowTasksSumWeightsAndBalanceLuminance)
{
    // Builds RZ_mwtemp_table, which s reads below; it must run before the task does.
    RZ_Pre_calcPixelMWtable(0.5f);  // shaped weight is (nearly) the weight itself
    const short m0[2] = {-10000, 3000};
    const short m1[2] = {-8001, -100};
    const short m2[2] = {2000, 0};
    const short* maps[4] = {m0, nullptr, m1, m2};
    short out[2] = {-1, -1};
    RZ_DeGhostSumManualWeightsV sum{};
    sum.width = 2;
    sum.height = 1;
    sum.maps = maps;
    sum.mapcount = 4;
    sum.output = out;
    TaskFuncParams tp{};
    tp.yfrom = 0;
    tp.yto = 1;
    tp.pv = &sum;
    RZ_task_CalcDeGhostSumManualWeights(tp);
    // The table is indexed by the raw weight plus 32768, so index 0 holds weight -32768.
    auto s = [](short v) { return (int)RZ_mwtemp_table[v + 32768]; };
    // Pixel 0: each negative map contributes half its magnitude, about 5000 + 4000, minus the
    // positive 2000, clamped at 0. In pixel 1, m0's 3000 outweighs m1's -100, giving 0.
    EXPECT_EQ(out[0], std::max(0, (-s(-10000)) / 2 + (-s(-8001)) / 2 - s(2000)));
    EXPECT_EQ(out[1], 0);  // positive weight outweighs

    // Balance: full weight takes the reference's channel sum, zero or negative weight
    // keeps the pixel.
    unsigned short image[9] = {1000, 2000, 3000, 1000, 2000, 3000, 40000, 40000, 40000};
    const unsigned short reference[9] = {2000, 4000, 6000, 9000, 9000, 9000, 65535, 65535, 65535};
    // 16383 is full weight; the middle pixel's -500 leaves it unchanged.
    const short weights[3] = {16383, -500, 16383};
    RZ_DeGhostLuminanceBalanceV bal{};
    bal.width = 3;
    bal.height = 1;
    bal.image = image;
    bal.reference = reference;
    bal.weights = weights;
    tp.pv = &bal;
    RZ_task_CalcDeGhostLuminanceBalance(tp);
    // Full weight makes pixel 0's channels equal the reference's (2000, 4000, 6000), while pixel 1
    // keeps 1000.
    EXPECT_EQ(image[0], 2000);
    EXPECT_EQ(image[2], 6000);
    EXPECT_EQ(image[3], 1000);
    EXPECT_EQ(image[6], 65535);  // limited
    // The call with no arguments returns 0.
    EXPECT_EQ(RZ_CalcDeGhostLuminanceBalance(), 0);
}

}  // namespace
