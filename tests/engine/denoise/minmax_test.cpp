// Min-max de-noise against a scalar reference of its 3 x 3 factor: plain and blending
// task, edges and panorama wrap, strength, in place, threads, allocation failure.
#include "denoise/RZ_denoiseminmax.h"
#include "frame/RZ_curves.h"
#include "smallkernel_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tonaltest;
using smallkerneltest::kBell;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {


using MinMaxTest = TonalKernelTest;

// Factor m of pixel (x, y) for strength p (1 where the neighbourhood gives none).
float FactorReference(const std::vector<uint16_t>& lum, int w, int h, int x, int y, float p, bool pano)
{
    // For p = 0.5 this gives s ≈ 0.832487, k ≈ 6.19702 and b ≈ 0.955200, the same numbers the
    // constants test checks; lower strength raises k and lowers b.
    const float s = std::pow(p, 0.25f) * 0.99f;
    const float k = 1.0f + 10.0f * (1.0f - std::pow(s, 4.0f));
    const float b = std::pow(s, 0.25f);
    const int c = lum[(size_t)y * w + x];
    // A zero luminance keeps the pixel (factor 1) before any neighbour is read, which also keeps
    // the later division by c away from zero.
    if (c == 0)
        return 1.0f;
    // mx and mn start at opposite ends of the 16-bit range, so the first neighbour sets both.
    int mx = 0, mn = 65535, sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::min(h - 1, std::max(0, y + dy));
            int xx = x + dx;
            // dx is only ±1, so a column steps at most one place out: panorama takes the opposite
            // edge, otherwise the edge column repeats; at w = 1 both ways give column 0.
            if (xx < 0)
                xx = pano ? w - 1 : 0;
            if (xx > w - 1)
                xx = pano ? 0 : w - 1;
            const int n = lum[(size_t)yy * w + xx];
            mx = std::max(mx, n);
            mn = std::min(mn, n);
            sum += n;
        }
    // Nine equal luminances give factor 1, so flat areas stay exact.
    if (mx == mn)
        return 1.0f;
    float H = (float)(mx - mn) * K * k, I = 1.0f - H;
    // A spread beyond full scale clamps to H = 1, I = 0, so the factor becomes (1 - b) + b = 1 and
    // strong edges are kept.
    if (H > 1.0f) {
        H = 1.0f;
        I = 0.0f;
    }
    // sum × 0.111111 / c is the neighbourhood mean over the centre; a centre darker than its
    // neighbours gives m > 1 and brightens it, then b mixes the result with 1.
    return (1.0f - b) + b * ((float)sum * (0.111111f / ((float)c + 0.001f)) * I + H);
}

}  // namespace

TEST_F(MinMaxTest, FactorFollowsTheNeighbourhoodInPlainAndBlendingTask)
{
    const int w = 29, h = 23;
    Picture16 src = NoisePicture(w, h, 61, 3, 9000);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(src[i] + 20000);  // nearly flat areas where the factor acts
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 4; ++x)
            std::fill_n(&src[((size_t)y * w + x) * 3], 3, (uint16_t)0);  // luminance 0 keeps the pixel
    const std::vector<float> mask = CurveTable(kBell);
    struct Case {
        float strength;
        bool pano, full;
    } cases[] = {{0.5f, false, false}, {1.0f, true, false}, {0.3f, false, true}, {0.8f, true, true}, {0.0f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strength) + " pano " + std::to_string(c.pano) + " full " + std::to_string(c.full));
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        RZ_Params p = KernelRecord(w, h, {{c.strength}, kBell, {c.full ? 1.0f : 0.0f, c.full ? 80.0f : 100.0f}});
        if (c.full)
            AddGeometrySet(&p, 3);
        const std::vector<uint16_t> lum = Luminance14(src, p);
        Picture16 results[3];
        RZ_Params q;
        for (int k = 0; k < 3; ++k) {
            // Run 0 uses one thread, run 1 eight threads and run 2 the same buffer as source and
            // destination; the other runs' destinations start at 7, so any pixel left unwritten
            // shows.
            testsupport::ThreadCountScope scope(k == 1 ? 8 : 1);
            // Each run gets a fresh copy of the record, because the kernel receives it by pointer;
            // q, as the last run left it, then feeds the geometry opacity below.
            q = p;
            results[k] = k == 2 ? src : Picture16(src.size(), 7);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelDeNoiseMinMax", w, h, k == 2 ? results[2].data() : src.data(),
                                      results[k].data(), 6, 6, &q),
                      0);
        }
        EXPECT_TRUE(results[0] == results[1]) << "threads";
        EXPECT_TRUE(results[0] == results[2]) << "in place";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float m = FactorReference(lum, w, h, x, y, c.strength, c.pano);
                const float wm = mask[lum[(size_t)y * w + x]];
                const size_t i = ((size_t)y * w + x) * 3;
                const float g = c.full ? RZ_calcGeometryMethodOpacity(x, y, w, h, 3, &q) : 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    uint16_t want;
                    if (!c.full) {
                        // Plain task: the mask weight wm mixes factor 1 with m, and the product is
                        // clamped to 0..65535 and truncated.
                        const float o = (float)src[i + ch] * ((1.0f - wm) + wm * m);
                        want = o <= 0.0f ? 0 : o > 65535.0f ? 65535 : (uint16_t)(int)o;
                    } else {
                        const float v = src[i + ch] * K;
                        // Blending task: layer mode 1 at opacity 80 % with the pixel's geometry
                        // weight.
                        want = Compose(src[i + ch], v * (1.0f - wm) + v * m * wm, 1, 80.0f * 0.01f, g);
                    }
                    ASSERT_EQ(results[0][i + ch], want) << x << "," << y << " ch " << ch;
                }
            }
    }
}

TEST_F(MinMaxTest, OnePixelWideFailureAndNoPixels)
{
    const int h = 9;
    const Picture16 src = NoisePicture(1, h, 3);
    RZ_Params p = KernelRecord(1, h, {{0.5f}, kFlatCurve, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDeNoiseMinMax", 1, h, src.data(), dst.data(), 6, 6, &p), 0);
    const std::vector<uint16_t> lum = Luminance14(src, p);
    for (int y = 0; y < h; ++y)
        for (int ch = 0; ch < 3; ++ch) {
            // The expected value leaves out the mask, so the flat curve acts as full weight here;
            // the clamped columns make the factor depend only on the vertical neighbours.
            const float o = (float)src[3 * y + ch] * FactorReference(lum, 1, h, 0, y, 0.5f, false);
            EXPECT_EQ(dst[3 * y + ch], o > 65535.0f ? 65535 : (int)o);
        }
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelDeNoiseMinMax", 1, h, src, p, 1);
    // Width 0 must still return 0.
    EXPECT_EQ(RunKernelByName("RZ_calcPixelDeNoiseMinMax", 0, h, src.data(), dst.data(), 6, 6, &p), 0);
}

TEST_F(MinMaxTest, StrengthConstantsFlatAndDarkNeighbourhoods)
{
    // s = p^0.25 x 0.99, k = 1 + 10 (1 - s^4), b = s^0.25.
    struct Constants {
        float p, s, k, b;
    };
    for (const Constants c : {Constants{1.0f, 0.99f, 1.39404f, 0.997491f}, Constants{0.5f, 0.832487f, 6.19702f, 0.955200f}}) {
        const float s = std::pow(c.p, 0.25f) * 0.99f;
        EXPECT_NEAR(s, c.s, 2e-6f);
        EXPECT_NEAR(1.0f + 10.0f * (1.0f - std::pow(s, 4.0f)), c.k, 2e-5f);
        EXPECT_NEAR(std::pow(s, 0.25f), c.b, 2e-6f);
    }
    // Nine equal luminances (a flat picture) keep every pixel exactly in the plain task.
    const int w = 7, h = 5;
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 12345, 777);
    RZ_Params p = KernelRecord(w, h, {{1.0f}, kFlatCurve, {0.0f, 100.0f}});
    Picture16 out(flat.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDeNoiseMinMax", w, h, flat.data(), out.data(), 6, 6, &p), 0);
    EXPECT_EQ(out, flat);
    // A dark blue pixel among slightly brighter greys: m > 1, the full blue channel clamps.
    p = KernelRecord(w, h, {{1.0f}, kFlatCurve, {0.0f, 100.0f}});
    const size_t c = ((size_t)2 * w + 3) * 3;
    const Picture16 blue = testsupport::FlatPicture(1, 1, 1000, 1000, 65535);
    // The grey is 1.3 times the blue pixel's luminance, capped, so the centre is the darkest of
    // its nine and its factor rises above 1.
    const uint16_t grey = (uint16_t)std::min(65535, Luminance14(blue, p)[0] * 13 / 10);
    Picture16 dark = testsupport::FlatPicture(w, h, grey, grey, grey);
    std::copy(blue.begin(), blue.end(), dark.begin() + (long)c);
    const std::vector<uint16_t> lum = Luminance14(dark, p);
    const float m = FactorReference(lum, w, h, 3, 2, 1.0f, false);
    EXPECT_GT(m, 1.0f);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDeNoiseMinMax", w, h, dark.data(), out.data(), 6, 6, &p), 0);
    // 65535 × m overflows and clamps, while red, at 1000 × m, is only truncated.
    EXPECT_EQ(out[c + 2], 65535);
    EXPECT_EQ(out[c], (uint16_t)(int)(1000.0f * m));
}

TEST_F(MinMaxTest, SeventeenGroupsReportAfterGroupsZeroEightAndSixteen)
{
    // Seventeen groups report after groups 0, 8 and 16, that is after every eighth.
    smallkerneltest::ExpectProgressAfterGroups("RZ_calcPixelDeNoiseMinMax", {{0.5f}, kFlatCurve, {0.0f, 100.0f}}, 17,
                                               {0, 8, 16});
}

TEST_F(MinMaxTest, KeepsTheDeNoiseContract)
{
    // The contract is checked at strength 0.5 with a flat curve and an unblended layer.
    sharpentest::ExpectContract(
        {"RZ_calcPixelDeNoiseMinMax", {{0.5f}, kFlatCurve, {0.0f, 100.0f}}, 3, false, 23, 140});
}
