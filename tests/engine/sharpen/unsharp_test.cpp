// Unsharp sharpening ("Schärfen") and the tone-mapping iterations' sharpening sub-kernel
// against a plain scalar reference of their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

class Unsharp : public testsupport::ThreadsAndLuminanceTest {
protected:
    void TearDown() override
    {
        // Panorama mode is process-wide and the probe test switches it per case, so it is reset to
        // 0 here, before the base teardown, so that no later test sees wrapped columns.
        RZ_UI_SetPanoramaMode(0);
        testsupport::ThreadsAndLuminanceTest::TearDown();
    }
};

// Fixed-point luminance: each weight is scaled to 14 bits and truncated, the products are summed
// in 64 bits and shifted down. With weights of 1/3 each (5461) and pixel (3, 3, 3), the sum is
// 49149, and 49149 >> 14 gives 2, so truncation can lose almost a level.
int Lum(const RZ_Params& p, const uint16_t* px)
{
    return (int)(((int64_t)(int)(p.lumr * 16384.0f) * px[0] + (int64_t)(int)(p.lumg * 16384.0f) * px[1] +
                  (int64_t)(int)(p.lumb * 16384.0f) * px[2]) >> 14);
}

// Darkest and brightest luminance of the 3 x 3 window (rows clipped, columns clipped or
// wrapped).
void MinMax(const Picture16& s, int w, int h, const RZ_Params& p, int x, int y, bool pano, int* lo, int* hi)
{
    *lo = 65535;
    *hi = 0;
    // Rows outside the picture are skipped in both modes, and only columns may wrap. A pixel on
    // the top or bottom row therefore sees a window of at most six pixels.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            const int yy = y + dy;
            if (yy < 0 || yy >= h)
                continue;
            if (xx < 0 || xx >= w) {
                if (!pano)
                    continue;
                // One addition of w is enough because dx is at most 1 outside. For example, with w
                // = 7 and xx = -1 the result is column 6. With w = 1, both neighbours map back to
                // column 0.
                xx = (xx + w) % w;
            }
            const int Y = Lum(p, &s[((size_t)yy * w + xx) * 3]);
            *lo = std::min(*lo, Y);
            *hi = std::max(*hi, Y);
        }
}

// Sharpen with a flat masking curve of height mk, reduced form.
uint16_t SharpenReference(const Picture16& s, int w, int h, const RZ_Params& p, float strength, float mk,
                          int x, int y, int c, bool pano)
{
    const uint16_t* px = &s[((size_t)y * w + x) * 3];
    // The factor is about 1/65535, so level 65535 maps to 1.0.
    const float v = px[c] * 1.5259022e-5f;
    const int Y = Lum(p, px);
    int lo, hi;
    MinMax(s, w, h, p, x, y, pano, &lo, &hi);
    float e = v;
    // In a flat window (hi == lo), e stays v and the only change is the float round trip.
    if (hi != lo) {
        // The spread is scaled by about 1/3277 and capped at 1, so a spread of 1000 gives a weight
        // near 0.305, and 3277 levels or more give the full stretch.
        const float wgt = std::min(1.0f, (float)(hi - lo) * 3.0518044e-4f);
        // Y == 0 is tested separately so the division never sees a zero denominator. The halves
        // use integer division. With Y = 20000, lo = 0 and hi = 40000, the denominator is 0.30518
        // * 52768 ≈ 16104, so q ≈ 1.242.
        const float q = Y == 0 ? 0.0f
                               : (float)(Y - lo / 2) / ((Y * 1.5259022e-5f) * (float)(hi / 2 + 32768 - lo / 2));
        // Strength 0 gives a factor of 1. Strength 1 gives the blend of 1 and q by the window
        // weight.
        e = v * ((1.0f - strength) + strength * ((1.0f - wgt) + wgt * q));
    }
    // The flat curve height mk mixes the source level and the sharpened level. When mk is 0, m is
    // v.
    const float m = v * (1.0f - mk) + e * mk;
    // Values above 1 clamp to 65535, and the rest are truncated, not rounded.
    return m < 0 ? 0 : (m > 1 ? 65535 : (uint16_t)(int)(m * 65535.0f));
}

// This reference always uses clipped columns, because it passes pano = false to MinMax.
uint16_t SubSharpenReference(const Picture16& s, int w, int h, const RZ_Params& p, float strength, float k,
                             int x, int y, int c)
{
    const uint16_t* px = &s[((size_t)y * w + x) * 3];
    const int64_t Y = Lum(p, px);
    int lo, hi;
    MinMax(s, w, h, p, x, y, false, &lo, &hi);
    // Here k becomes 14-bit fixed point, and lo and hi are pulled towards Y by 1 - k. The scale e
    // makes Y = 65535 come to about 0.5, so hh lies half a unit above l.
    const int64_t ks = (int)(k * 16384.0f);
    const float e = 4.656684e-10f, L = Y * 1.5259022e-5f;
    const float l = (float)((16384 - ks) * Y + ks * lo) * e;
    const float hh = (float)((16384 - ks) * Y + ks * hi) * e + 0.5f;
    // The 0.001 keeps the quotient finite at L = 0. At strength 0, f is exactly 1, which the
    // exact-equality check below relies on.
    const float f = (1.0f - strength) + strength * (L - l) / ((hh - l) * (L + 0.001f));
    const float r = px[c] * f;
    // Only the upper end is clamped, and the product is truncated.
    return r > 65535.0f ? 65535 : (uint16_t)(int)r;
}

TEST_F(Unsharp, SharpenMatchesTheScalarReferenceAtProbePixels)
{
    struct Case {
        int w, h;
        float strength, mk;
        bool pano;
        int maxValue = 65535;  // low values keep the windows' spread under the stretch's cap
    };
    // The cases include a 1 x 1 picture, a single column, a single wrapped row, and a low-range
    // picture whose window spreads stay below 3277.
    for (const Case c : {Case{13, 9, 0.5f, 1.0f, false}, Case{13, 9, 1.0f, 0.5f, false}, Case{7, 5, 0.8f, 1.0f, true},
                         Case{1, 1, 0.5f, 1.0f, false}, Case{1, 6, 0.7f, 1.0f, false}, Case{9, 1, 0.7f, 1.0f, true},
                         Case{21, 7, 0.9f, 1.0f, false, 1500}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " s " << c.strength << " mk " << c.mk << " pano " << c.pano
                                        << " max " << c.maxValue);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 5, 3, c.maxValue);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {{c.strength}, FlatCurve(c.mk), Layer()});
        // rc starts at -9, so the check for 0 shows that the run wrote a result.
        int rc = -9;
        const Picture16 out = RunSharpen("RZ_calcPixelSharpen", src, c.w, c.h, rec, &rc);
        ASSERT_EQ(rc, 0);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[((size_t)y * c.w + x) * 3 + ch],
                                SharpenReference(src, c.w, c.h, rec, c.strength, c.mk, x, y, ch, c.pano), 1)
                        << x << "," << y << " channel " << ch;
    }
}

TEST_F(Unsharp, SubSharpenMatchesTheScalarReferenceAndStrengthZeroIsExact)
{
    // A k of 1.5 makes 16384 - ks negative, which pushes l and hh beyond the window's extremes.
    for (float k : {0.0f, 0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(k);
        const int w = 11, h = 8;
        const Picture16 src = testsupport::NoisePicture(w, h, 17);
        const RZ_Params rec = testsupport::KernelRecord(w, h, {{0.6f}, {k}});
        const Picture16 out = RunSharpen("RZ_calcPixelSubSharpen", src, w, h, rec);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[((size_t)y * w + x) * 3 + ch], SubSharpenReference(src, w, h, rec, 0.6f, k, x, y, ch), 1);
        const RZ_Params zero = testsupport::KernelRecord(w, h, {{0.0f}, {k}});
        // Unlike the unsharp kernel, strength 0 here must return every value unchanged.
        EXPECT_EQ(RunSharpen("RZ_calcPixelSubSharpen", src, w, h, zero), src) << "strength 0";
    }
}

TEST_F(Unsharp, FlatWindowsAndStrengthZeroOnlyPassTheFloatConversion)
{
    // Strength 0: every factor is 1, so every level of the picture (all 65536 once) comes back
    // through the float conversion alone: 512 levels one lower, the lowest of them 257.
    const int w = 256, h = 256;
    // 256 * 256 pixels give 65536 distinct grey levels, with pixel i at level i.
    Picture16 src((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        src[i * 3] = src[i * 3 + 1] = src[i * 3 + 2] = (uint16_t)i;
    const Picture16 out =
        RunSharpen("RZ_calcPixelSharpen", src, w, h, testsupport::KernelRecord(w, h, {{0.0f}, FlatCurve(1.0f), Layer()}));
    int lower = 0, lowest = 65535;
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        // The output is never above the source and at most one level below it.
        ASSERT_LE(src[i * 3] - out[i * 3], 1) << i;
        if (out[i * 3] != src[i * 3]) {
            ++lower;
            lowest = std::min(lowest, (int)src[i * 3]);
        }
    }
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(lowest, 257);
    // A flat picture at a high strength: the same conversion, with the curve at 0 or 1.
    for (float mk : {0.0f, 1.0f})
        for (int v : {0, 257, 1000, 32768, 65534, 65535}) {
            // A flat picture makes hi equal lo, so the factor is 1 whatever the strength.
            const Picture16 flat = testsupport::FlatPicture(4, 3, (uint16_t)v, (uint16_t)v, (uint16_t)v);
            const RZ_Params rec = testsupport::KernelRecord(4, 3, {{0.9f}, FlatCurve(mk), Layer()});
            EXPECT_EQ(RunSharpen("RZ_calcPixelSharpen", flat, 4, 3, rec),
                      Picture16(flat.size(), sharpentest::Converted((uint16_t)v)))
                << v << " mk " << mk;
        }
}

TEST_F(Unsharp, EdgeCasesOfTheStretch)
{
    const int w = 3, h = 1;
    // Range of 3277 levels or more: full stretch; a pixel of luminance 0 in a non-flat window:
    // factor 1 - s w.
    RZ_UI_SetLuminanzConvRGB(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    // The pixels have levels 0, 20000 and 40000 with equal weights. The middle window holds all
    // three, so the spread of about 40000 gives a weight of 1.
    const Picture16 src = {0, 0, 0, 20000, 20000, 20000, 40000, 40000, 40000};
    const RZ_Params rec = testsupport::KernelRecord(w, h, {{1.0f}, FlatCurve(1.0f), Layer()});
    const Picture16 out = RunSharpen("RZ_calcPixelSharpen", src, w, h, rec);
    EXPECT_EQ(out[0], 0);  // q = 0, f = 1 - s w = 0
    const int Y = Lum(rec, &src[3]);
    const float f = (float)(Y - Lum(rec, &src[0]) / 2) /
                    ((Y * 1.5259022e-5f) * (float)(Lum(rec, &src[6]) / 2 + 32768 - Lum(rec, &src[0]) / 2));
    // At strength 1 and weight 1 the factor is exactly q, traced through the same formula as
    // SharpenReference.
    EXPECT_EQ(out[3], (uint16_t)(int)(20000 * 1.5259022e-5f * f * 65535.0f));
    // Masking curve 0: the source after the conversion.
    const RZ_Params none = testsupport::KernelRecord(w, h, {{1.0f}, FlatCurve(0.0f), Layer()});
    const Picture16 kept = RunSharpen("RZ_calcPixelSharpen", src, w, h, none);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_EQ(kept[i], sharpentest::Converted(src[i]));
}

TEST_F(Unsharp, BlendSettingsChooseTheFullTask)
{
    const int w = 17, h = 9;
    const Picture16 src = testsupport::NoisePicture(w, h, 3);
    const Picture16 reduced =
        RunSharpen("RZ_calcPixelSharpen", src, w, h, testsupport::KernelRecord(w, h, {{0.7f}, FlatCurve(1.0f), Layer()}));
    // Opacity 50 %: the blend of the reduced result and the source, clamped per channel.
    const Picture16 half =
        RunSharpen("RZ_calcPixelSharpen", src, w, h, testsupport::KernelRecord(w, h, {{0.7f}, FlatCurve(1.0f), Layer(0, 50)}));
    int blended = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        // Only values strictly inside the range are compared.
        if (reduced[i] == 0 || reduced[i] == 65535)
            continue;  // clamped in the reduced form, blended unclamped in the full one
        ++blended;
        const float s = src[i] * 1.5259022e-5f;
        // At 50 % opacity, the expected value is the mean of the reduced result and the source,
        // both on the 0..1 scale.
        const float mid = (reduced[i] / 65535.0f) * 0.5f + s * 0.5f;
        EXPECT_NEAR(half[i], mid * 65535.0f, 2.0f) << i;
    }
    // Most values must take part, or the check proves little.
    EXPECT_GT(blended, (int)src.size() / 2);
}

TEST_F(Unsharp, ProgressOnlyAfterEveryEighthBatch)
{
    testsupport::ThreadCountScope threads(1);
    // The first report comes after batch 0 (64 rows), the second after batch 8, when 9 batches or
    // 576 rows are done, and the last one at the end.
    const int w = 4, h = 64 * 17;  // 17 batches: reports after batches 0, 8 and 16
    const Picture16 src = testsupport::NoisePicture(w, h, 2);
    const RZ_Params rec = testsupport::KernelRecord(w, h, {{0.5f}, FlatCurve(1.0f), Layer()});
    testsupport::ProgressRecorder recorder;
    RunSharpen("RZ_calcPixelSharpen", src, w, h, rec, nullptr, false, 7, 2, 0.0f, 1.0f);
    const auto r = recorder.Reports();
    ASSERT_EQ(r.size(), 3u);
    // The progress fractions are rows done over h, so the last one is exactly 1.
    EXPECT_FLOAT_EQ(r[0].second, 64.0f / h);
    EXPECT_FLOAT_EQ(r[1].second, 9 * 64.0f / h);
    EXPECT_FLOAT_EQ(r[2].second, 1.0f);
}

TEST_F(Unsharp, SharpenContract)
{
    sharpentest::ExpectContract({"RZ_calcPixelSharpen", {{0.8f}, FlatCurve(1.0f), Layer()}, 3, false, 23, 300});
}

TEST_F(Unsharp, SubSharpenContract)
{
    sharpentest::ExpectContract({"RZ_calcPixelSubSharpen", {{0.8f}, {1.0f}}, 2, true, 23, 300});
}

}  // namespace
