// HD luminance sharpening (HD, UHD, U2HD) against a plain scalar reference of its formula.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

class HDLum : public testsupport::ThreadsAndLuminanceTest {};

// kNames[c.variant] indexes this array by the variant constant, so the order must follow those
// constants.
const char* const kNames[3] = {"RZ_calcPixelHDLumSharpen", "RZ_calcPixelUHDLumSharpen",
                               "RZ_calcPixelU2HDLumSharpen"};

// A smooth picture with some noise: patches resemble each other at a useful filter width.
Picture16 Soft(int w, int h, uint32_t seed)
{
    Picture16 p = testsupport::RampPicture(w, h);
    const Picture16 n = testsupport::NoisePicture(w, h, seed, 3, 1500);
    // Half the ramp plus 16000 plus noise, clamped to 65535.
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (uint16_t)std::min(65535, p[i] / 2 + 16000 + n[i]);
    return p;
}

// The kernel's formula, plainly: clipped patches and window everywhere, exp per weight,
// masking curve flat at mk, reduced form.
uint16_t Reference(const Picture16& s, int w, int h, const RZ_Params& p, int K, int L, float hw, float mk, int x,
                   int y, int ch)
{
    const float c = 1.5259022e-5f;
    auto F = [&](int xx, int yy, int k) { return s[((size_t)yy * w + xx) * 3 + k] * c; };
    // Patch distance uses luminance with the record's weights, red and green summed first; only
    // the averaged values come from channel ch.
    auto lum = [&](int xx, int yy) { return (F(xx, yy, 0) * p.lumr + F(xx, yy, 1) * p.lumg) + F(xx, yy, 2) * p.lumb; };
    // Patch offsets are clipped once at the centre and reused for every candidate.
    const int kx0 = std::max(0, x - K) - x, kx1 = std::min(w - 1, x + K) - x;
    const int ky0 = std::max(0, y - K) - y, ky1 = std::min(h - 1, y + K) - y;
    double sw = 0, su = 0;
    // Candidate rows and columns of the diamond window are limited so the clipped patch stays
    // inside; the centre always qualifies with weight 1, so sw is never 0.
    for (int ys = std::max(0, y + ky0 - L) - ky0; ys <= std::min(h - 1, y + ky1 + L) - ky1; ++ys) {
        const int Lr = L - std::abs(ys - y);
        for (int xs = std::max(0, x + kx0 - Lr) - kx0; xs <= std::min(w - 1, x + kx1 + Lr) - kx1; ++xs) {
            float D = 0, W = 0;
            for (int dy = ky0; dy <= ky1; ++dy)
                for (int dx = std::max(kx0, -(K - std::abs(dy))); dx <= std::min(kx1, K - std::abs(dy)); ++dx) {
                    const float wt = std::exp(-(float)(dx * dx + dy * dy));
                    const float d = lum(xs + dx, ys + dy) - lum(x + dx, y + dy);
                    D += wt * d * d;
                    W += wt;
                }
            // 65535/W is formed first, then multiplied by D and truncated.
            const int i = (int)(D * (65535.0f / W));
            const float t = i * c;
            // t stays float and its square goes to double, so the weight is computed in double.
            const double om = std::exp(-(double)(t * t) / ((double)hw * hw));
            sw += om;
            su += om * F(xs, ys, ch);
        }
    }
    const float P = F(x, y, ch), u = (float)(su / sw);
    // The difference from the mean is amplified by 1.2 mk, where the chroma formula uses mk alone:
    // mk 1 adds 1.2 times P - u.
    const float e = P + 1.2f * mk * (P - u);
    return e < 0 ? 0 : (e > 1 ? 65535 : (uint16_t)(int)(e * 65535.0f));
}

TEST_F(HDLum, QualityMapsToPatchKindSearchRadiusAndBatches)
{
    struct Case {
        int variant;
        float q;
        int K, L, factor;
    };
    for (const Case c : {Case{RZ_HDLUM_HD, 0.223f, 2, 3, 1}, Case{RZ_HDLUM_HD, 0.0f, 1, 1, 1},
                         Case{RZ_HDLUM_HD, 0.12f, 1, 2, 1}, Case{RZ_HDLUM_HD, 1.0f, 2, 10, 1},
                         Case{RZ_HDLUM_UHD, 0.5f, 2, 15, 1}, Case{RZ_HDLUM_UHD, 0.0f, 2, 11, 1},
                         Case{RZ_HDLUM_UHD, 1.0f, 2, 20, 2}, Case{RZ_HDLUM_U2HD, 0.195f, 2, 10, 1},
                         Case{RZ_HDLUM_U2HD, 0.0f, 2, 1, 1}, Case{RZ_HDLUM_U2HD, 1.0f, 2, 50, 6},
                         // Outside the slider: the quality step stays in the tables, L at most 100.
                         Case{RZ_HDLUM_HD, 3.0f, 2, 10, 1}, Case{RZ_HDLUM_U2HD, 5.0f, 2, 100, 12},
                         Case{RZ_HDLUM_U2HD, -1.0f, 2, 1, 1}}) {
        int K, L, f;
        // K is 2 for UHD and U2HD at every quality tested; L and the factor grow, U2HD from L 1 at
        // 0 to 50 with factor 6 at 1.
        RZ_HDLumSharpenWindows(c.variant, c.q, &K, &L, &f);
        EXPECT_EQ(K, c.K) << c.variant << " " << c.q;
        EXPECT_EQ(L, c.L) << c.variant << " " << c.q;
        EXPECT_EQ(f, c.factor) << c.variant << " " << c.q;
    }
    // 4000 x 3000 with 8 tasks: 6 batches for HD, 12 for UHD at L = 20.
    EXPECT_EQ(RZ_HDLumSharpenBatches(4000, 3000, 8, 1), 6);
    EXPECT_EQ(RZ_HDLumSharpenBatches(4000, 3000, 8, 2), 12);
    // 511 x 511 still takes one batch.
    EXPECT_EQ(RZ_HDLumSharpenBatches(511, 511, 8, 1), 1);
    // Filter width at strength 0.5 for the scaling factors 1, 0.5, 0.25; strength 0.
    EXPECT_NEAR(RZ_HDLumSharpenFilterWidth(0.5f, 1.0f), 0.022501f, 1e-7f);
    EXPECT_NEAR(RZ_HDLumSharpenFilterWidth(0.5f, 0.5f), 0.0032960f, 1e-7f);
    EXPECT_NEAR(RZ_HDLumSharpenFilterWidth(0.5f, 0.25f), 0.00075461f, 1e-8f);
    // Strength 0 leaves the width at its floor 0.000001.
    EXPECT_EQ(RZ_HDLumSharpenFilterWidth(0.0f, 1.0f), 0.000001f);
}

TEST_F(HDLum, EveryVariantMatchesTheScalarReferenceAtProbePixels)
{
    struct Case {
        int variant;
        float q;
        int w, h;
        float mk;
    };
    for (const Case c : {Case{RZ_HDLUM_HD, 0.223f, 29, 23, 1.0f}, Case{RZ_HDLUM_HD, 0.0f, 17, 12, 0.5f},
                         Case{RZ_HDLUM_HD, 0.223f, 1, 1, 1.0f}, Case{RZ_HDLUM_HD, 0.5f, 1, 9, 1.0f},
                         Case{RZ_HDLUM_UHD, 0.0f, 40, 31, 1.0f}, Case{RZ_HDLUM_U2HD, 0.195f, 33, 30, 1.0f},
                         Case{RZ_HDLUM_U2HD, 0.195f, 7, 2, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << kNames[c.variant] << " q " << c.q << " " << c.w << "x" << c.h);
        const Picture16 src = Soft(c.w, c.h, 3);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {{0.7f}, {c.q}, FlatCurve(c.mk), Layer()});
        int K, L, f;
        RZ_HDLumSharpenWindows(c.variant, c.q, &K, &L, &f);
        // Starts at -9 so a run that never sets rc fails the check.
        int rc = -9;
        const Picture16 out = RunSharpen(kNames[c.variant], src, c.w, c.h, rec, &rc);
        ASSERT_EQ(rc, 0);
        // The reference uses the width at factor 1 for every variant.
        const float hw = RZ_HDLumSharpenFilterWidth(0.7f, 1.0f);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            return Reference(src, c.w, c.h, rec, K, L, hw, c.mk, x, y, ch);
        });
    }
}

TEST_F(HDLum, FlatPictureStrengthZeroAndCurveZero)
{
    const int w = 21, h = 15;
    // A flat colour: within one unit of itself.
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 1234, 65535);
    const Picture16 out = RunSharpen(kNames[0], flat, w, h,
                                     testsupport::KernelRecord(w, h, {{1.0f}, {0.5f}, FlatCurve(1.0f), Layer()}));
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_LE(flat[i] - out[i], 1) << i;
    // Masking curve 0: the source after the conversion.
    const Picture16 src = Soft(w, h, 9);
    // UHD at quality 0 with curve 0: mk 0 leaves P.
    const Picture16 kept = RunSharpen(kNames[1], src, w, h,
                                      testsupport::KernelRecord(w, h, {{0.8f}, {0.0f}, FlatCurve(0.0f), Layer()}));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(kept[i], sharpentest::Converted(src[i])) << i;
    // Strength 0: only exactly matching patches count; on noise that is the pixel alone.
    const Picture16 noise = testsupport::NoisePicture(w, h, 4);
    // With width 0.000001 a distance of one quantum gives t*t/(hw*hw) of about 233, so any inexact
    // patch weighs about exp(-233) against the centre's 1.
    const Picture16 same = RunSharpen(kNames[0], noise, w, h,
                                      testsupport::KernelRecord(w, h, {{0.0f}, {0.223f}, FlatCurve(1.0f), Layer()}));
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_EQ(same[i], sharpentest::Converted(noise[i])) << i;
}

TEST_F(HDLum, ProgressAfterEveryBatchAsItsFraction)
{
    testsupport::ThreadCountScope threads(1);
    const int w = 64, h = 64;  // one base batch; UHD at L = 16 doubles it
    const Picture16 src = Soft(w, h, 1);
    testsupport::ProgressRecorder recorder;
    RunSharpen(kNames[1], src, w, h, testsupport::KernelRecord(w, h, {{0.5f}, {0.6f}, FlatCurve(1.0f), Layer()}),
               nullptr, false, 7, 3, 0.5f, 0.25f);
    const auto r = recorder.Reports();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FLOAT_EQ(r[0].second, 0.625f);
    EXPECT_FLOAT_EQ(r[1].second, 0.75f);
}

TEST_F(HDLum, Contracts)
{
    // All three variants share one contract with the same rows and numbers as the chroma kernel.
    for (int v = 0; v < 3; ++v)
        sharpentest::ExpectContract({kNames[v], {{0.9f}, {0.223f}, FlatCurve(1.0f), Layer()}, 4, false, 23, 140});
}

}  // namespace
