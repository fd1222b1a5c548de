// Posterise, solarise, underwater and halftone against scalar references of their rules,
// with the Part's edge cases and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "painterly_fixture.h"

using namespace painttest;

class PainterlyTone : public geomtest::GeomTest {};

namespace {

constexpr float kTo = 1.5259022e-05f;

// Reduced (16-bit) or full (float, truncated) output of a per-pixel rule effect(i) that
// returns the three channels 0..1 in double precision (reduced: levels already).
Picture16 PerPixel(const Picture16& src, const std::function<void(size_t, double[3])>& effect)
{
    Picture16 out(src.size());
    for (size_t i = 0; i < src.size() / 3; ++i) {
        double e[3];
        effect(i, e);
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)(int)std::min(65535.0, std::max(0.0, e[c]));
    }
    return out;
}

double PosterFactor(int l, double q)
{
    const double x = l / 65535.0;
    return l == 0 ? 0.0 : ((x - std::fmod(x, q)) / x) * 0.99 + 0.005;
}

bool NearBandEdge(int l, double q)
{
    const double r = std::fmod(l / 65535.0, q);
    return l > 0 && (r < 3e-5 || q - r < 3e-5);
}

}  // namespace

// Posterise on a noise picture at the minimum, default and maximum step, reduced and full;
// pixels whose level lies on a band edge (float and double fmod disagree) are left out.
TEST_F(PainterlyTone, PosteriseLowersTheLuminanceToTheStep)
{
    const int w = 37, h = 19;
    const Picture16 pic = testsupport::NoisePicture(w, h, 21);
    for (float slider : {0.0f, 0.48f, 1.0f})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(slider) + (full ? " full" : " reduced"));
            RZ_Params rec = testsupport::KernelRecord(w, h, {{slider}, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 2, geomtest::FarSubtractiveSet());
            const double q = (-0.3 * slider + 0.3) * 0.99 + 0.005;
            const Picture16 out = RunPaint("RZ_calcPixelPosterize", pic, w, h, rec);
            const Picture16 ref = PerPixel(pic, [&](size_t i, double e[3]) {
                const double f = PosterFactor(Lum(pic, i, rec), q);
                for (int c = 0; c < 3; ++c)
                    e[c] = full ? std::min(1.0, pic[i * 3 + c] * f / 65535.0) * 65535.0 : pic[i * 3 + c] * f;
            });
            EXPECT_LE(WorstDifference(out, ref, [&](size_t i) { return !NearBandEdge(Lum(pic, i, rec), q); }), 1);
        }
}

// Black stays black, white stays below 0.995, and the smallest "Abstufungen" puts greys
// 0.05, 0.352, 0.654 and 0.956 on the bands 0, 0.302, 0.604 and 0.906.
TEST_F(PainterlyTone, PosteriseBands)
{
    const int w = 5, h = 3;
    const RZ_Params rec = testsupport::KernelRecord(w, h, {{0.0f}, {0, 100}});
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    EXPECT_EQ(RunPaint("RZ_calcPixelPosterize", black, w, h, rec), black);
    const RZ_Params finest = testsupport::KernelRecord(w, h, {{1.0f}, {0, 100}});
    const Picture16 white =
        RunPaint("RZ_calcPixelPosterize", testsupport::FlatPicture(w, h, 65535, 65535, 65535), w, h, finest);
    EXPECT_LE(white[0], (int)(0.995 * 65535)) << "never full white";
    EXPECT_GT(white[0], 64000);
    for (double band : {0.0, 0.302, 0.604, 0.906}) {
        const double level = band + 0.05;
        const uint16_t g = (uint16_t)(level * 65535);
        const Picture16 out = RunPaint("RZ_calcPixelPosterize", testsupport::FlatPicture(w, h, g, g, g), w, h, rec);
        const double x = Lum(testsupport::FlatPicture(1, 1, g, g, g), 0, rec) / 65535.0;
        EXPECT_NEAR((out[0] / 65535.0 - 0.005 * x) / 0.99, band, 2e-3) << level << " gave " << out[0];
    }
}

// Solarise against the fold rule: defaults, strong (k about 6) and the lowest strength,
// whose k = 0.999 is not the identity (the hue at 0.999 x l); grey stays grey.
TEST_F(PainterlyTone, SolariseFoldsTheLuminance)
{
    const int w = 37, h = 19;
    const Picture16 pic = testsupport::NoisePicture(w, h, 22);
    for (float slider : {0.0f, 0.2f, 1.0f})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(slider) + (full ? " full" : " reduced"));
            RZ_Params rec = testsupport::KernelRecord(w, h, {{slider}, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 2, geomtest::FarSubtractiveSet());
            const double k = 5.0 * slider + 0.999;
            const Picture16 out = RunPaint("RZ_calcPixelColorSolarize", pic, w, h, rec);
            const Picture16 ref = PerPixel(pic, [&](size_t i, double e[3]) {
                const double s[3] = {pic[i * 3] * kTo, pic[i * 3 + 1] * kTo, pic[i * 3 + 2] * kTo};
                const double l = rec.lumr * s[0] + rec.lumg * s[1] + rec.lumb * s[2];
                const double wv = std::fmod(l * k, 2.0);
                const double fold = wv <= 1 ? wv : 2 - wv;
                const double m = std::max(s[0], std::max(s[1], s[2]));
                for (int c = 0; c < 3; ++c)
                    e[c] = (wv > 0 && l > 0 ? s[c] / m * fold : s[c]) * 65535.0;
            });
            EXPECT_LE(WorstDifference(out, ref), 2);
        }
    const RZ_Params lowest = testsupport::KernelRecord(3, 1, {{0.0f}, {0, 100}});
    const Picture16 colour = {40000, 20000, 10000, 30000, 30000, 30000, 65535, 65535, 65535};
    const Picture16 out = RunPaint("RZ_calcPixelColorSolarize", colour, 3, 1, lowest);
    const double l = (lowest.lumr * 40000 + lowest.lumg * 20000 + lowest.lumb * 10000) / 65535.0;
    EXPECT_NEAR(out[0], 0.999 * l * 65535, 2.0) << "largest channel at 0.999 l";
    EXPECT_NEAR(out[1] * 2.0, out[0], 3.0) << "hue kept";
    EXPECT_NE(out, colour) << "not the identity";
    EXPECT_EQ(out[3], out[4]);
    EXPECT_EQ(out[4], out[5]) << "grey stays grey";
}

// Underwater: the 14-bit absorption of each row; depth 0 leaves the top row unchanged and
// takes red to about 0.7 at the bottom while green and blue stay.
TEST_F(PainterlyTone, UnderWaterAbsorbsRedThenGreenThenBlue)
{
    const int w = 9, h = 40;
    const Picture16 pic = testsupport::NoisePicture(w, h, 23);
    for (float depth : {0.0f, 0.3f, 0.8f})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(depth) + (full ? " full" : " reduced"));
            RZ_Params rec = testsupport::KernelRecord(w, h, {{depth}, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 2, geomtest::FarSubtractiveSet());
            const Picture16 out = RunPaint("RZ_calcPixelUnderWater", pic, w, h, rec);
            const Picture16 ref = PerPixel(pic, [&](size_t i, double e[3]) {
                const double g = (double)(i / w) / h * 0.2 + depth;
                const double a[3] = {std::min(1.0, std::max(0.0, 1.5 * g)), std::min(1.0, std::max(0.0, (g - 0.25) * 1.5)),
                                     std::min(1.0, std::max(0.0, 1.5 * (g - 0.5)))};
                for (int c = 0; c < 3; ++c)
                    e[c] = (double)((pic[i * 3 + c] * (16384 - (int)(a[c] * 16384))) >> 14);
            });
            EXPECT_LE(WorstDifference(out, ref), 1);
        }
    const Picture16 flat = testsupport::FlatPicture(w, h, 50000, 50000, 50000);
    const Picture16 out = RunPaint("RZ_calcPixelUnderWater", flat, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {0, 100}}));
    EXPECT_EQ(out[0], 50000) << "top row at depth 0";
    const size_t last = (size_t)(h - 1) * w * 3;
    EXPECT_NEAR(out[last] / 50000.0, 1 - 1.5 * (39.0 / 40 * 0.2), 1e-3);
    EXPECT_EQ(out[last + 1], 50000);
    EXPECT_EQ(out[last + 2], 50000);
}

namespace {

// The halftone by its rule, drawn from the untouched source into a copy.
Picture16 Halftone(const Picture16& src, int w, int h, const RZ_Params& rec)
{
    Picture16 out = src;
    const float c = rec.p[0][0] * 48.0f * rec.previewscalingfactor + 2.0f;
    const int v = (int)(c + 0.05f), sp = 2 * v;
    const float e = (rec.p[2][0] + 1.0f) * (rec.p[2][0] + 1.0f), in = rec.p[1][0];
    int row = 0;
    for (int cy = -sp; cy < h + sp; cy += sp, ++row)
        for (int cx = row % 2 == 0 ? -v : -sp; cx < w + sp; cx += sp) {
            uint64_t sum = 0, n = 0;
            for (int y = std::max(0, cy - v); y <= std::min(cy + v, h - 1); ++y)
                for (int x = std::max(0, cx - v); x <= std::min(cx + v, w - 1); ++x, ++n) {
                    const uint16_t* s = &src[((size_t)y * w + x) * 3];
                    sum += ((uint32_t)s[0] + s[2] + 2u * s[1]) >> 2;
                }
            if (n == 0)
                continue;
            const float J = c * 1.414f * std::pow((float)(65535 - (int)(sum / n)) / 65535.0f, e);
            if (!(J > rec.previewscalingfactor))
                continue;
            const int R = (int)J, M = (int)(J * J);
            const float Kd = 1.0f / (J * J) * in * 16384.0f;
            for (int y = std::max(0, cy - R); y <= std::min(cy + R, h - 1); ++y)
                for (int x = std::max(0, cx - R); x <= std::min(cx + R, w - 1); ++x) {
                    const int D = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                    if (D >= M)
                        continue;
                    const int f = (int)((float)D * Kd + (float)(int)(16384.0f * (1.0f - in)));
                    for (int ch = 0; ch < 3; ++ch)
                        out[((size_t)y * w + x) * 3 + ch] = (uint16_t)((src[((size_t)y * w + x) * 3 + ch] * f) >> 14);
                }
        }
    return out;
}

}  // namespace

// Halftone against its rule at the defaults and a small cell with full intensity; white
// draws no dot; a near-black picture gets dots of radius about c x 1.414 with black centres.
TEST_F(PainterlyTone, HalftoneDrawsDotsByDarkness)
{
    const int w = 53, h = 41;
    const Picture16 pic = testsupport::NoisePicture(w, h, 24);
    for (const Rows& rows : {Rows{{0.49f}, {0.5f}, {0.5f}, {0, 100}}, Rows{{0.05f}, {1.0f}, {0.0f}, {0, 100}}}) {
        const RZ_Params rec = testsupport::KernelRecord(w, h, rows);
        EXPECT_EQ(RunPaint("RZ_calcPixelHalftone", pic, w, h, rec), Halftone(pic, w, h, rec));
    }
    const RZ_Params small = testsupport::KernelRecord(w, h, {{0.05f}, {1.0f}, {0.5f}, {0, 100}});
    const Picture16 white = testsupport::FlatPicture(w, h, 65535, 65535, 65535);
    EXPECT_EQ(RunPaint("RZ_calcPixelHalftone", white, w, h, small), white);
    const Picture16 dark = testsupport::FlatPicture(w, h, 60, 60, 60);
    const Picture16 out = RunPaint("RZ_calcPixelHalftone", dark, w, h, small);
    // Cell c = 4.4, spacing 8: the grid row at y = 0 (odd) has centres at x = 0, 8, 16, ...;
    // at intensity 1 a centre keeps nothing of its value.
    EXPECT_EQ(out[((size_t)0 * w + 8) * 3], 0) << "black centre";
    EXPECT_EQ(out[((size_t)0 * w + 16) * 3 + 2], 0);
}

TEST_F(PainterlyTone, StandingChecks)
{
    const std::vector<geomtest::Standing> all = {
        {"RZ_calcPixelPosterize", {{0.3f}, {0, 100}}, 2, 61, 47, {}, true, false},
        {"RZ_calcPixelColorSolarize", {{0.4f}, {0, 100}}, 2, 61, 47, {}, true, false},
        {"RZ_calcPixelUnderWater", {{0.5f}, {0, 100}}, 2, 61, 47, {}, true, false},
        {"RZ_calcPixelHalftone", {{0.1f}, {0.8f}, {0.5f}, {0, 100}}, 4, 61, 47, {}, false, true},
    };
    for (const geomtest::Standing& s : all)
        geomtest::ExpectStandingChecks(s);
}
