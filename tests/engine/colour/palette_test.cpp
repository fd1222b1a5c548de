// Palettes, spectra and RGB transforms against scalar references (full and reduced task,
// 1 and 8 threads, in place), the C64 blocks and matching, the automatic transform's
// search (spied), failures and cancel.
#include "colour/RZ_colourhsv.h"
#include "colour/RZ_colourpalette.h"
#include "colour_reference.h"
#include "core/RZ_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace colourtest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using PaletteTest = TonalKernelTest;

// These are the family colours, in slider order, that the palette reference compares each pixel's
// direction against. Each is normalised before use. kExponents gives each family's power, so a
// higher exponent makes the score fall off faster as a pixel's direction moves away from that
// family.
const float kFamilies[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                               {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f}, {0.01f, 0.01f, 1.0f},
                               {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
const float kExponents[8] = {4, 12, 12, 3, 7, 2, 12, 12};

// This is the scalar model of ColorPalette and ColorSpectrum. Adding 0.001 to each channel gives
// black a direction. Each family scores 1 minus a third of the L1 distance between directions,
// raised to its exponent and weighted by 2 * slider - 1, so a slider at 0.5 adds nothing. The
// summed weight shifts HSV saturation by sqrt(S) times the sum. In spectrum mode it also lowers
// the value by half the sum. Both results are clamped to [0.001, 1].
void PaletteReference(const uint16_t* px, const float slider[8], bool spectrum, float e[3])
{
    const float c[3] = {px[0] * K, px[1] * K, px[2] * K};
    const RZ_float3 d = RZ_normalize(c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f);
    float sum = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const RZ_float3 r = RZ_normalize(kFamilies[k][0], kFamilies[k][1], kFamilies[k][2]);
        const float s = 1.0f - 0.3333f * (std::fabs(d.x - r.x) + std::fabs(d.y - r.y) + std::fabs(d.z - r.z));
        sum += (2.0f * slider[k] - 1.0f) * std::pow(s, kExponents[k]);
    }
    float hue = 0, S = 0, V = 0;
    // A failed HSV conversion is treated as hue, saturation and value all zero.
    if (!RZ_ColourToHSV(c[0], c[1], c[2], &hue, &S, &V))
        hue = S = V = 0.0f;
    // Example at neutral sliders: the sum is 0, so a grey with S = 0 gets S2 = 0.001. This is why
    // NeutralSettingsAndExtremes expects a slight red shift on greys.
    const float S2 = std::min(1.0f, std::max(0.001f, S + std::sqrt(S) * sum));
    if (spectrum)
        V = std::min(1.0f, std::max(0.001f, V - 0.5f * sum));
    e[0] = c[0];
    e[1] = c[1];
    e[2] = c[2];
    RZ_ColourFromHSV(hue, S2, V, e);
}

// Returns the palette index with the smallest squared distance on 8-bit channels. The strict <
// keeps the lowest index on a tie, which the tie check in C64PaintsBlocksInTheNearestColour
// compares against.
int NearestC64(int r, int g, int b)
{
    int best = -1, bestD = 0;
    for (int i = 0; i < 16; ++i) {
        const int d = (r - RZ_C64Palette[i][0]) * (r - RZ_C64Palette[i][0]) +
                      (g - RZ_C64Palette[i][1]) * (g - RZ_C64Palette[i][1]) +
                      (b - RZ_C64Palette[i][2]) * (b - RZ_C64Palette[i][2]);
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

}  // namespace

// Each case pairs a kernel name, its parameter rows and two integers with a float reference and a
// 16-bit reference. CheckKernelCase then checks the kernel against both on a 41 x 36 test picture.
TEST_F(PaletteTest, KernelsFollowTheirReferences)
{
    const int w = 41, h = 36;
    const Picture16 src = TestPicture(w, h, 21);
    std::vector<KernelCase> cases;
    const float sliders[8] = {0.9f, 0.2f, 0.7f, 0.35f, 1.0f, 0.0f, 0.6f, 0.45f};
    std::vector<std::vector<float>> familyRows;
    // There is one single-value row per family slider, in kFamilies order.
    for (float s : sliders)
        familyRows.push_back({s});
    for (bool spectrum : {false, true}) {
        // spectrum is captured by value, so each of the two cases keeps its own mode after the
        // loop moves on.
        auto eff = [=](const uint16_t* s, float e[3]) { PaletteReference(s, sliders, spectrum, e); };
        cases.push_back({spectrum ? "RZ_calcPixelColorSpectrum" : "RZ_calcPixelColorPalette", familyRows, 8, 9, eff,
                         [=](const uint16_t* s, uint16_t o[3]) {
                             float e[3];
                             eff(s, e);
                             for (int i = 0; i < 3; ++i)
                                 o[i] = LevelOf(e[i]);
                         }});
    }
    // Sigmoid: exponents 0.2 / 0.5 / 0.9, steepness 0.0 / 0.6 / 1.0.
    const float sg[6] = {0.2f, 0.0f, 0.5f, 0.6f, 0.9f, 1.0f};
    // Per channel, the gamma is 1.5 - exponent, so 0.2 gives 1.3, and the steepness k = 3s + 1
    // runs from 1 to 4. The logistic of k(2x - 1) is rescaled through L(-k) and L(k), so that x =
    // 0 maps to exactly 0 and x = 1 to exactly 1.
    auto sigmoid = [=](const uint16_t* s, float e[3]) {
        for (int c = 0; c < 3; ++c) {
            const float gm = 1.5f - sg[2 * c], k = 3.0f * sg[2 * c + 1] + 1.0f;
            auto L = [](float z) { return 1.0f / (1.0f + std::exp(-z)); };
            const float x = std::pow(s[c] * K, gm);
            e[c] = (L(k * (2.0f * x - 1.0f)) - L(-k)) / (L(k) - L(-k));
        }
    };
    cases.push_back({"RZ_calcPixelSigmoidColor", {{sg[0]}, {sg[1]}, {sg[2]}, {sg[3]}, {sg[4]}, {sg[5]}}, 6, 7, sigmoid,
                     [=](const uint16_t* s, uint16_t o[3]) {
                         float e[3];
                         sigmoid(s, e);
                         for (int i = 0; i < 3; ++i)
                             o[i] = LevelOf(e[i]);
                     }});
    // RGB transform: red (0.1, 0.3, 0.9), green (0.0, 0.8, 0.6), blue (0.7, 0.5, 0.2: white
    // below black).
    const float tr[9] = {0.1f, 0.3f, 0.9f, 0.0f, 0.8f, 0.6f, 0.7f, 0.5f, 0.2f};
    // Each channel reads its black, gamma and white sliders from three consecutive rows. For blue,
    // b = 0.999 * 0.7 = 0.6993 and wt = 0.001 + 0.999 * 0.2 = 0.1998; since wt is below b, b
    // becomes 0.1988, just under white. The exponent is 1 plus or minus |g|^1.5 * 0.99 with g = 1
    // - 2 * gamma. A gamma of 0.5 gives 1, and green's 0.8 gives g = -0.6 and e of about 0.54. The
    // input is rescaled from 0.975 b up to wt and clamped to [0, 1].
    auto transform = [=](const uint16_t* s, uint16_t o[3]) {
        for (int c = 0; c < 3; ++c) {
            float b = 0.999f * tr[3 * c];
            const float wt = 0.001f + 0.999f * tr[3 * c + 2];
            if (wt < b)
                b = wt - 0.001f;
            const float g = 1.0f - 2.0f * tr[3 * c + 1];
            const float e = 1.0f + (g > 0 ? 1.0f : g < 0 ? -1.0f : 0.0f) * std::pow(std::fabs(g), 1.5f) * 0.99f;
            const float t = std::min(1.0f, std::max(0.0f, (s[c] * K - 0.975f * b) / (wt - 0.975f * b)));
            o[c] = LevelOf(std::pow(t, e));
        }
    };
    std::vector<std::vector<float>> trRows;
    for (float v : tr)
        trRows.push_back({v});
    cases.push_back({"RZ_calcPixelRGBTransform", trRows, 9, 10,
                     [=](const uint16_t* s, float e[3]) {
                         uint16_t o[3];
                         transform(s, o);
                         for (int i = 0; i < 3; ++i)
                             e[i] = o[i] * K;
                     },
                     transform});
    // Red eyes at "Korrektur" 0.7 (T 1.5).
    auto red = [](float r, float g, float b) {
        float m = 0.5f * (g + b);
        if (!(m > 0.0f))
            m = 0.001f;
        const float u = r / m, T = 5.0f * (1.0f - 0.7f);
        if (!(u > T))
            return r;
        const float wv = std::min(1.0f, 0.75f * (u - T));
        return (1.0f - wv) * r + wv * (g + b) * 0.5f;
    };
    cases.push_back({"RZ_calcPixelRedEyes", {{0.7f}}, 1, 2,
                     [=](const uint16_t* s, float e[3]) {
                         e[0] = red(s[0] * K, s[1] * K, s[2] * K);
                         e[1] = s[1] * K;
                         e[2] = s[2] * K;
                     },
                     [=](const uint16_t* s, uint16_t o[3]) {
                         // The 16-bit reference passes raw levels to the same function and
                         // truncates the result. u is a ratio, so the scale matters only when
                         // green and blue are both zero.
                         o[0] = (uint16_t)(int)red(s[0], s[1], s[2]);
                         o[1] = s[1];
                         o[2] = s[2];
                     }});
    for (const KernelCase& c : cases)
        CheckKernelCase(c, w, h, src, 3);
}

TEST_F(PaletteTest, C64PaintsBlocksInTheNearestColour)
{
    // 13 x 7 with c = 3: blocks 6 x 3, the last column of blocks 1 wide, the last band 1
    // row high.
    const int w = 13, h = 7;
    const Picture16 src = NoisePicture(w, h, 14);
    for (float raster : {0.0f, 0.2222f}) {
        // c is the block height, and blocks are 2c wide. Raster 0 gives c = 1. Raster 0.2222 gives
        // (int)(1.9998 + 1.05) = 3. The 0.05 keeps that just-under-2 product from truncating to c
        // = 2.
        const int c = (int)(9.0f * raster + 1.0f + 0.05f);
        RZ_Params p = KernelRecord(w, h, {{raster}, {0.0f, 100.0f}});
        RZ_Params q;
        const Picture16 dst = RunEverywhere("RZ_calcPixelC64", w, h, src, p, &q);
        for (int y0 = 0; y0 < h; y0 += c)
            for (int x0 = 0; x0 < w; x0 += 2 * c) {
                const int y1 = std::min(h, y0 + c), x1 = std::min(w, x0 + 2 * c);
                uint64_t sum[3] = {0, 0, 0};
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int k = 0; k < 3; ++k)
                            sum[k] += src[((size_t)y * w + x) * 3 + k];
                // The block mean is taken on 16-bit sums and shifted to 8 bits before matching, so
                // the expected output is the palette entry times 256.
                const uint64_t n = (uint64_t)(y1 - y0) * (x1 - x0);
                const int e = NearestC64((int)(sum[0] / n) >> 8, (int)(sum[1] / n) >> 8, (int)(sum[2] / n) >> 8);
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        for (int k = 0; k < 3; ++k)
                            ASSERT_EQ(dst[((size_t)y * w + x) * 3 + k], RZ_C64Palette[e][k] * 256)
                                << "c " << c << " at " << x << "," << y;
            }
        // Blended: mode 1 at 70 % with geometry, per pixel over the block colour.
        SetCombo(&p, 1, 1, 70.0f);
        AddGeometrySet(&p, 2);
        const Picture16 blended = RunEverywhere("RZ_calcPixelC64", w, h, src, p, &q);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = ((size_t)y * w + x) * 3;
                // Each pixel is composed from its source value and the unblended block result dst,
                // weighted by the geometry opacity at that pixel.
                const float g = RZ_calcGeometryMethodOpacity(x, y, w, h, 2, &q);
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(blended[i + k], Compose(src[i + k], dst[i + k] * K, 1, 0.7f, g)) << x << "," << y;
            }
    }
    // Grey 108, white, and an average equally far from two entries.
    int tie[3] = {-1, -1, -1};
    // This scans a coarse grid (steps 3, 5, 7) for an 8-bit colour equally far from two or more
    // palette entries. Every loop condition stops at the first hit, and ASSERT_GE fails the test
    // if there is none.
    for (int r = 0; r < 256 && tie[0] < 0; r += 3)
        for (int g = 0; g < 256 && tie[0] < 0; g += 5)
            for (int b = 0; b < 256 && tie[0] < 0; b += 7) {
                int d[16];
                for (int i = 0; i < 16; ++i)
                    d[i] = (r - RZ_C64Palette[i][0]) * (r - RZ_C64Palette[i][0]) +
                           (g - RZ_C64Palette[i][1]) * (g - RZ_C64Palette[i][1]) +
                           (b - RZ_C64Palette[i][2]) * (b - RZ_C64Palette[i][2]);
                const int best = *std::min_element(d, d + 16);
                if (std::count(d, d + 16, best) > 1) {
                    tie[0] = r;
                    tie[1] = g;
                    tie[2] = b;
                }
            }
    ASSERT_GE(tie[0], 0);
    const int expectTie = NearestC64(tie[0], tie[1], tie[2]);
    // The picture has six pixels: two greys of 27648 (108 * 256), two whites and two tie colours.
    // With raster 0, blocks are 2 x 1, so each pair is one block whose mean is exactly that
    // colour. Blocks start at values 0, 6 and 12.
    const Picture16 src2 = {27648, 27648, 27648, 27648, 27648, 27648, 65535, 65535, 65535, 65535, 65535, 65535,
                            (uint16_t)(tie[0] << 8), (uint16_t)(tie[1] << 8), (uint16_t)(tie[2] << 8),
                            (uint16_t)(tie[0] << 8), (uint16_t)(tie[1] << 8), (uint16_t)(tie[2] << 8)};
    RZ_Params p = KernelRecord(6, 1, {{0.0f}, {0.0f, 100.0f}});
    Picture16 dst(src2.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelC64", 6, 1, src2.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_EQ(dst[0], 108 * 256) << "entry 12";
    // 65280 is 255 * 256. Output is an 8-bit palette value shifted up, so even a source of 65535
    // ends at 65280.
    EXPECT_EQ(dst[6], 65280) << "white";
    EXPECT_EQ(dst[12], RZ_C64Palette[expectTie][0] * 256) << "tie to the lower index";
}

TEST_F(PaletteTest, NeutralSettingsAndExtremes)
{
    const int w = 6, h = 1;
    const float greys[5] = {0.0f, 0.0005f, 0.01f, 0.3f, 0.9f};
    // Five greys at the listed fractions fill slots 0 to 4, followed by one colour pixel, (60000,
    // 9000, 1000), in slot 5.
    Picture16 src((size_t)w * 3, 0);
    for (int i = 0; i < 5; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = (uint16_t)(int)(65535.0f * greys[i]);
    src[15] = 60000;
    src[16] = 9000;
    src[17] = 1000;
    // Eight sliders at 0.5 make every family weight 2 * 0.5 - 1 = 0, so the reference's summed
    // shift is zero. The ninth row is the combo.
    std::vector<std::vector<float>> neutral(8, std::vector<float>{0.5f});
    neutral.push_back({0.0f, 100.0f});
    auto run = [&](const char* name, const std::vector<std::vector<float>>& rows) {
        RZ_Params p = KernelRecord(w, h, rows);
        Picture16 dst(src.size());
        EXPECT_EQ(RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &p), 0);
        return dst;
    };
    // Palette at neutral: grey x becomes (x, x - 0.001, x - 0.001), below 0.001 (x, 0, 0);
    // black stays black, a colour stays.
    const Picture16 pal = run("RZ_calcPixelColorPalette", neutral);
    EXPECT_EQ(pal[0], 0);
    EXPECT_EQ(pal[4], 0);
    EXPECT_NEAR(pal[3], src[3], 1);
    for (int i : {2, 3, 4}) {
        EXPECT_NEAR(pal[3 * i], src[3 * i], 1);
        EXPECT_NEAR(pal[3 * i + 1], 65535.0f * (greys[i] - 0.001f), 1.5f) << greys[i];
    }
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pal[15 + c], src[15 + c], 1);
    // Spectrum at neutral lifts black to 65.
    const Picture16 spec = run("RZ_calcPixelColorSpectrum", neutral);
    // A floored value of 0.001 times 65535 is about 65.5, and the kernel's level is 65.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(spec[c], 65) << "black: value 0.001 at the floored saturation";
    // Sigmoid keeps 0 and 1 at any setting.
    Picture16 ends = {0, 65535, 0, 65535, 0, 65535};
    for (float a : {0.0f, 0.4f, 1.0f}) {
        // Exponents and steepness run across 0 to 1 for the three values of a. The L(-k) to L(k)
        // rescaling must still pin 0 and 65535.
        RZ_Params p = KernelRecord(2, 1, {{a}, {1.0f - a}, {a}, {a}, {1.0f}, {0.0f}, {0.0f, 100.0f}});
        Picture16 dst(6);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelSigmoidColor", 2, 1, ends.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(dst, ends) << a;
    }
    // RGB transform defaults: within 1 level of the identity.
    int aw, ah;
    const Picture16 levels = AllLevelsPicture(&aw, &ah);
    // For each channel, black 0, gamma 0.5 and white 1 give b = 0, wt = 1 and exponent 1. That
    // makes t the input itself, so only rounding can move a level, and all 65536 levels are
    // checked.
    RZ_Params p = KernelRecord(aw, ah, {{0.0f}, {0.5f}, {1.0f}, {0.0f}, {0.5f}, {1.0f}, {0.0f}, {0.5f}, {1.0f}, {0.0f, 100.0f}});
    Picture16 dst(levels.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelRGBTransform", aw, ah, levels.data(), dst.data(), 6, 6, &p), 0);
    for (int i = 0; i < 65536; ++i)
        ASSERT_LE(std::abs((int)dst[i] - i), 1) << i;
    // Red eyes at "Korrektur" 0: only red above 5 x the green-blue mean changes.
    const Picture16 eyes = {50000, 10000, 10000, 50001, 10000, 10000, 60000, 0, 0, 0, 30000, 30000};
    RZ_Params r = KernelRecord(4, 1, {{0.0f}, {0.0f, 100.0f}});
    Picture16 out(eyes.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelRedEyes", 4, 1, eyes.data(), out.data(), 6, 6, &r), 0);
    EXPECT_EQ(out[0], 50000);
    EXPECT_LT(out[3], 50001);
    EXPECT_EQ(out[6], 0) << "no green and blue: w reaches 1";
    EXPECT_EQ(out[9], 0);
    for (int i : {1, 2, 4, 5, 10, 11})
        EXPECT_EQ(out[i], eyes[i]);
}

TEST_F(PaletteTest, AutoRGBTransformSearchesItsGammas)
{
    const int w = 30, h = 20;  // 600 pixels: a low percentile count of 1
    const Picture16 src = TestPicture(w, h, 33);
    for (float iterations : {0.0f, 0.5f, 1.0f}) {
        // The iterations slider sets the number of inner transform runs: 0, 0.5 and 1 give 5, 8
        // and 11.
        const int n = (int)(6.0f * iterations) + 5;
        RZ_Params p = KernelRecord(w, h, {{0.4f}, {iterations}, {0.0f, 100.0f}});
        Picture16 dst(src.size(), 7);
        std::vector<testsupport::SubKernelSpy::Call> calls;
        float deltaAfter;
        {
            testsupport::SubKernelSpy spy({"RZ_calcPixelRGBTransform"});
            RZ_LaunchGuard guard;
            // These globals are set around the direct call so that the kernel's split of the
            // progress span over its n runs can be read back afterwards.
            category = -1;
            progressstart = 0.0f;
            progressdelta = 0.6f;
            ASSERT_EQ(RZ_calcPixelAutoRGBTransform(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
            deltaAfter = progressdelta;
            calls = spy.calls;
        }
        // The spy records every inner RGBTransform launch with its parameters. The count must
        // match n, and the progress delta must be the 0.6 span divided by n.
        ASSERT_EQ((int)calls.size(), n);
        EXPECT_FLOAT_EQ(deltaAfter, 0.6f / n);
        // Gammas: all 0.5 first, then moved by 0.25, 0.125, ...; the same black and white
        // positions in every run; combo 0 / 100 and an empty geometry row.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(calls[0].params.p[3 * c + 1][0], 0.5f);
            float step = 0.25f;
            for (int k = 1; k < n; ++k, step *= 0.5f) {
                EXPECT_FLOAT_EQ(std::fabs(calls[k].params.p[3 * c + 1][0] - calls[k - 1].params.p[3 * c + 1][0]), step);
                EXPECT_EQ(calls[k].params.p[3 * c][0], calls[0].params.p[3 * c][0]);
                EXPECT_EQ(calls[k].params.p[3 * c + 2][0], calls[0].params.p[3 * c + 2][0]);
            }
        }
        // Row 9 is the combo row of the inner record, and its second value is 100.
        EXPECT_EQ(calls[0].params.p[9][1], 100.0f);
        // The result is the last run's transform.
        RZ_Params last = calls.back().params;
        Picture16 expect(src.size());
        // Replaying the last recorded parameters through the transform must reproduce the auto
        // kernel's output exactly.
        ASSERT_EQ(RunDirect(RZ_calcPixelRGBTransform, w, h, src.data(), expect.data(), &last), 0);
        EXPECT_EQ(dst, expect);
    }
    // Fewer than 400 pixels: low level 0; a uniform picture: low and high at its level.
    const Picture16 small = testsupport::FlatPicture(19, 21, 20000, 30000, 40000);
    std::vector<testsupport::SubKernelSpy::Call> calls;
    {
        testsupport::SubKernelSpy spy({"RZ_calcPixelRGBTransform"});
        RZ_Params p = KernelRecord(19, 21, {{0.4f}, {0.0f}, {0.0f, 100.0f}});
        Picture16 dst(small.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelAutoRGBTransform", 19, 21, small.data(), dst.data(), 6, 6, &p), 0);
        calls = spy.calls;
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].params.p[0][0], 0.0f) << "red black position";
    EXPECT_FLOAT_EQ(calls[0].params.p[2][0], 20000.0f / 65535.0f) << "red white position";
    EXPECT_FLOAT_EQ(calls[0].params.p[8][0], 40000.0f / 65535.0f);
    const Picture16 flat = testsupport::FlatPicture(30, 20, 20000, 30000, 40000);
    {
        testsupport::SubKernelSpy spy({"RZ_calcPixelRGBTransform"});
        RZ_Params p = KernelRecord(30, 20, {{0.4f}, {0.0f}, {0.0f, 100.0f}});
        Picture16 dst(flat.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelAutoRGBTransform", 30, 20, flat.data(), dst.data(), 6, 6, &p), 0);
        calls = spy.calls;
    }
    EXPECT_FLOAT_EQ(calls[0].params.p[3][0], 30000.0f / 65535.0f);
    EXPECT_FLOAT_EQ(calls[0].params.p[5][0], 30000.0f / 65535.0f);
}

TEST_F(PaletteTest, FailuresAndCancel)
{
    const int w = 40, h = 300;
    const Picture16 src = TestPicture(w, h, 44);
    // An inner transform that fails stops the search: -1, destination untouched.
    {
        // The spy makes the inner transform return RZ_ERR_NOMEMORY. The search must stop after its
        // first call and pass that code up, leaving dst at its fill value of 7.
        testsupport::SubKernelSpy spy({"RZ_calcPixelRGBTransform"}, false, RZ_ERR_NOMEMORY);
        RZ_Params p = KernelRecord(w, h, {{0.4f}, {0.5f}, {0.0f, 100.0f}});
        Picture16 dst(src.size(), 7);
        EXPECT_EQ(RunKernelByName("RZ_calcPixelAutoRGBTransform", w, h, src.data(), dst.data(), 6, 6, &p),
                  RZ_ERR_NOMEMORY);
        EXPECT_EQ(spy.calls.size(), 1u);
        EXPECT_EQ(dst, Picture16(src.size(), 7));
    }
    const std::vector<float> tr = {0.1f, 0.3f, 0.9f, 0.0f, 0.8f, 0.6f, 0.2f, 0.5f, 0.8f};
    std::vector<std::vector<float>> trRows;
    for (float v : tr)
        trRows.push_back({v});
    for (bool full : {false, true}) {
        RZ_Params t = KernelRecord(w, h, trRows);
        // full switches the combo between mode 0 at 100 % and mode 1 at 70 %. The combo row is
        // index 9 for the transform and index 2 for the automatic kernel.
        SetCombo(&t, 9, full ? 1 : 0, full ? 70.0f : 100.0f);
        ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelRGBTransform", w, h, src, t, 1);
        RZ_Params a = KernelRecord(w, h, {{0.4f}, {0.2f}});
        SetCombo(&a, 2, full ? 1 : 0, full ? 70.0f : 100.0f);
        ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelAutoRGBTransform", w, h, src, a, 3);
    }
    // Width or height 0: nothing done.
    {
        RZ_Params a = KernelRecord(w, h, {{0.4f}, {0.2f}, {0.0f, 100.0f}});
        // With width 0 the kernel returns 0 and writes nothing, so the three values filled with 7
        // stay.
        Picture16 dst(3, 7);
        EXPECT_EQ(RunKernelByName("RZ_calcPixelAutoRGBTransform", 0, h, src.data(), dst.data(), 6, 6, &a), 0);
        EXPECT_EQ(dst, Picture16(3, 7));
    }
    std::vector<std::vector<float>> families(8, std::vector<float>{0.7f});
    // Every listed kernel is run under cancel with these rows. None of them may leave a partially
    // written picture.
    const std::vector<std::pair<const char*, std::vector<std::vector<float>>>> cases = {
        {"RZ_calcPixelC64", {{0.3f}}},
        {"RZ_calcPixelColorPalette", families},
        {"RZ_calcPixelColorSpectrum", families},
        {"RZ_calcPixelSigmoidColor", {{0.2f}, {0.5f}, {0.4f}, {0.5f}, {0.6f}, {0.5f}}},
        {"RZ_calcPixelRGBTransform", trRows},
        {"RZ_calcPixelAutoRGBTransform", {{0.4f}, {0.2f}}},
        {"RZ_calcPixelRedEyes", {{0.6f}}},
    };
    ExpectCancelLeavesNoPartialPictures(cases, w, h, src);
}
