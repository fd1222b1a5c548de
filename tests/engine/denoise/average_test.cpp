// Averaging de-noise against a scalar reference of its rule (power table of luminance
// differences, edge share, nine-position mean, curve amount), its sigma ends, the corner and
// one-row windows, progress cadence and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "smallkernel_support.h"

namespace {

using namespace tonaltest;
using smallkerneltest::kBell;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

using AverageTest = TonalKernelTest;

// The kernel under test, called by this name in every run below.
const char* const kName = "RZ_calcPixelDeNoiseAverage";

// Effect of pixel (x, y) in 0..1 by the rule, and its edge share through *share.
void AverageReference(const Picture16& src, int w, int h, int x, int y, float sigma, bool pano,
                      const std::vector<float>& curve, const RZ_Params& p, float r[3], float* share = nullptr)
{
    const uint16_t* c = &src[((size_t)y * w + x) * 3];
    // The centre pixel scaled to 0..1 by K.
    const float I[3] = {c[0] * K, c[1] * K, c[2] * K};
    // Centre luminance in 16 bits, computed from the floating weights in the record.
    const int L = (int)(65535.0f * (p.lumr * I[0] + p.lumg * I[1] + p.lumb * I[2]));
    // Neighbour luminance uses integer weights with 14 fractional bits, shifted back by 14 below.
    // This matches the kernel's fixed-point path rather than the float one used for the centre.
    const int kr = (int)(p.lumr * 16383.0f), kg = (int)(p.lumg * 16383.0f), kb = (int)(p.lumb * 16383.0f);
    // With panorama on, columns wrap round. Otherwise they clamp to the edge. Rows always clamp.
    auto col = [&](int xx) { return pano ? (xx + w) % w : std::min(w - 1, std::max(0, xx)); };
    float t = 0.0f;
    long S[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const uint16_t* n = &src[((size_t)std::min(h - 1, std::max(0, y + dy)) * w + col(x + dx)) * 3];
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += n[ch];
            // The centre adds to the window sum S but not to the difference sum t.
            if (dx == 0 && dy == 0)
                continue;
            const int Ln = (kr * n[0] + kg * n[1] + kb * n[2]) >> 14;
            // Each of the 8 neighbours adds a power of its luminance difference. At sigma 0 the
            // exponent is 0.005, so even a difference of one level gives about 0.946 and e nears
            // 8/9. At sigma 1 small differences stay small.
            t += std::pow((float)std::abs(L - Ln) * K, sigma + 0.005f);
        }
    // e divides by nine positions, although t holds only eight terms, so e stays below 1.
    const float e = t * 0.11111111f;
    // The curve value at the centre luminance is the amount of the effect.
    const float a = curve[L];
    for (int ch = 0; ch < 3; ++ch)
        r[ch] = I[ch] * (1.0f - a) + (I[ch] * e + (float)S[ch] * ((1.0f - e) * 1.6954469e-06f)) * a;
    if (share)
        *share = e;
}

TEST_F(AverageTest, MatchesTheScalarReferenceAtEveryPixel)
{
    struct Case {
        int w, h, kind;  // 0 flat, 1 ramp, 2 seeded noise
        float sigma;
        bool pano, full;
    };
    const Case cases[] = {{1, 1, 2, 0.1f, false, false},  {1, 7, 2, 0.5f, true, false},
                          {7, 1, 2, 0.5f, false, false},  {7, 1, 2, 1.0f, true, true},
                          {37, 23, 2, 0.1f, false, false}, {37, 23, 2, 1.0f, true, false},
                          {37, 23, 1, 0.0f, false, true},  {37, 23, 2, 0.4f, true, true},
                          {37, 23, 0, 0.1f, false, false}};
    // Both the run and the reference use the bell curve.
    const std::vector<float> curve = CurveTable(kBell);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind << " sigma " << c.sigma
                                        << " pano " << c.pano << " full " << c.full);
        const Picture16 src = smallkerneltest::ProbePicture(c.kind, c.w, c.h, 29);
        // The panorama mode must be set before the run, because the reference's column rule
        // follows the same flag.
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        RZ_Params rec;
        std::vector<float> geometry;
        const Picture16 out =
            smallkerneltest::RunProbe(kName, src, c.w, c.h, {{c.sigma}, kBell, Layer()}, 2, c.full, &rec, &geometry);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                float r[3];
                AverageReference(src, c.w, c.h, x, y, c.sigma, c.pano, curve, rec, r);
                const float g = geometry[(size_t)y * c.w + x];
                for (int ch = 0; ch < 3; ++ch) {
                    const uint16_t s = src[((size_t)y * c.w + x) * 3 + ch];
                    // The full form composes with mode 1 at 80 % and this pixel's geometry
                    // opacity. The plain form clamps the effect to 0..1 and truncates it to 16
                    // bits.
                    const int want = c.full ? Compose(s, r[ch], 1, 0.8f, g)
                                            : (r[ch] < 0.0f ? 0 : r[ch] > 1.0f ? 65535 : (int)(65535.0f * r[ch]));
                    ASSERT_NEAR(out[((size_t)y * c.w + x) * 3 + ch], want, 1) << x << "," << y << " ch " << ch;
                }
            }
    }
}

TEST_F(AverageTest, SigmaEndsFlatPictureAndCornerWindow)
{
    // The smallest non-zero difference at sigma 0 already weighs about 0.946, which is why the
    // edge share nears 8/9.
    EXPECT_NEAR(std::pow(1.0f * K, 0.005f), 0.946f, 0.0005f);  // T[1] at sigma 0
    const int w = 37, h = 23;
    const Picture16 src = testsupport::NoisePicture(w, h, 31, 3, 2000);
    const std::vector<float> flat = CurveTable(kFlatCurve);
    const RZ_Params rec = KernelRecord(w, h, {{0.0f}, kFlatCurve, Layer()});
    // Sigma 0: the edge share near 8/9, the result near the pixel; sigma 1 near the mean.
    const Picture16 sharp = RunSharpen(kName, src, w, h, rec);
    RZ_Params soft = KernelRecord(w, h, {{1.0f}, kFlatCurve, Layer()});
    const Picture16 smooth = RunSharpen(kName, src, w, h, soft);
    const int x = 10, y = 10;
    float r[3], e;
    // Pixel (10, 10) lies far from the borders, so its window needs no clamping and matches the
    // plain mean computed below.
    AverageReference(src, w, h, x, y, 0.0f, false, flat, rec, r, &e);
    EXPECT_GT(e, 0.8f);
    AverageReference(src, w, h, x, y, 1.0f, false, flat, soft, r, &e);
    EXPECT_LT(e, 0.05f);
    for (int ch = 0; ch < 3; ++ch) {
        long mean = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                mean += src[((size_t)(y + dy) * w + x + dx) * 3 + ch];
        mean /= 9;
        const size_t i = ((size_t)y * w + x) * 3 + ch;
        // The tolerance grows with the pixel's distance from its mean, plus a small constant.
        // Sigma 0 must stay close to the pixel, and sigma 1 close to the mean.
        EXPECT_NEAR(sharp[i], src[i], (std::abs((long)src[i] - mean) + 9) / 5) << ch;
        EXPECT_NEAR(smooth[i], mean, (std::abs((long)src[i] - mean) + 9) / 10) << ch;
    }
    // One colour stays within one level.
    const Picture16 one = testsupport::FlatPicture(w, h, 65535, 257, 30000);
    const Picture16 kept = RunSharpen(kName, one, w, h, soft);
    for (size_t i = 0; i < one.size(); ++i)
        ASSERT_LE(one[i] - kept[i], 1) << i;
    // The corner counts itself four times: a white corner on black keeps 4 / 9 of the mean.
    Picture16 corner(src.size(), 0);
    std::fill_n(corner.begin(), 3, (uint16_t)65535);
    // At (0, 0), rows -1 and 0 and columns -1 and 0 all clamp to the corner, so it fills 4 of the
    // 9 positions. A white corner on black gives S = 4 * 65535, and with the flat curve the
    // reference gives e + (1 - e) 4/9.
    AverageReference(corner, w, h, 0, 0, 1.0f, false, flat, soft, r, &e);
    EXPECT_NEAR(r[0], e + (1.0f - e) * 4.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(RunSharpen(kName, corner, w, h, soft)[0], 65535.0f * r[0], 1.0f);
}

TEST_F(AverageTest, ProgressAfterEveryFourthGroupAndTheContract)
{
    smallkerneltest::ExpectProgressAfterGroups(kName, {{0.1f}, kFlatCurve, Layer()}, 9, {0, 4, 8});
    sharpentest::ExpectContract({kName, {{0.1f}, kFlatCurve, Layer()}, 3, false, 23, 140});
    // The second contract run uses panorama and the bell curve, so the wrapping column rule is
    // covered too.
    RZ_UI_SetPanoramaMode(1);
    sharpentest::ExpectContract({kName, {{0.6f}, kBell, Layer()}, 3, false, 23, 140});
}

}  // namespace
