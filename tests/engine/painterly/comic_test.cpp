// Comic drawing against a scalar reference of its step-2 window rule, with the Part's
// closed-form cases (flat areas without ink, posterise bands, black centre) and the
// standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "painterly_fixture.h"

using namespace painttest;

class PainterlyComic : public geomtest::GeomTest {};

namespace {

constexpr const char* kComic = "RZ_calcPixelComicPaint";

Rows ComicRows(float radius, float line, float solar, float steps, float r = 0.01f, float g = 0.01f, float b = 0.01f)
{
    return {{radius}, {line}, {solar}, {steps}, {0, 0, r, g, b}, {0, 100}};
}

struct Reference {
    Picture16 out;
    std::vector<char> ambiguous;  // S near 0 or the level near a posterise band edge
};

Reference Comic(const Picture16& src, int w, int h, const RZ_Params& rec, bool panorama, bool full)
{
    const int k = std::max(1, (int)(50.0f * rec.p[0][0] * rec.previewscalingfactor * rec.unit_kernel_multiplier));
    const double e1 = 1.0 - (0.08 * rec.p[1][0] + 0.82) + 0.001;
    const double f = 1.0 + 2.0 * rec.p[2][0];
    const double q = (0.3 - 0.3 * rec.p[3][0]) * 0.99 + 0.005;
    const double line[3] = {rec.p[4][2], rec.p[4][3], rec.p[4][4]};
    Reference r{Picture16(src.size()), std::vector<char>((size_t)w * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            // The full task's centre level from the float luminance in single precision, as
            // the engine forms it (a level off by one weighs 0.13..0.33 in the edge sum).
            const float k1 = 1.5259022e-05f;
            const float lf = rec.lumr * (src[i * 3] * k1) + rec.lumg * (src[i * 3 + 1] * k1) + rec.lumb * (src[i * 3 + 2] * k1);
            const int n = full ? (int)(65535.0f * lf) : Lum(src, i, rec);
            const double l0 = full ? lf : n / 65535.0;
            double T = 0, sum[3] = {0, 0, 0};
            int c = 0;
            Window(rec, w, h, x, y, k, 2, panorama, true, [&](int cx, int cy) {
                const size_t j = (size_t)cy * w + cx;
                T += std::pow(std::abs(Lum(src, j, rec) - n) / 65535.0, e1);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += src[j * 3 + ch];
                ++c;
            });
            double a[3] = {sum[0] / (65535.0 * c), sum[1] / (65535.0 * c), sum[2] / (65535.0 * c)};
            const double S = 2 * (T / c - 0.5);
            const double xn = n / 65535.0;
            double sigma = std::fmod(xn * f, 2.0);
            if (sigma > 1)
                sigma = 2 - sigma;
            if (sigma > 0 && l0 > 0) {
                const double m = std::max(a[0], std::max(a[1], a[2]));
                for (double& v : a)
                    v = m > 0 ? v / m * sigma : sigma;
            }
            const double mu = S < 0 ? 1.0 : std::pow(1 - std::pow(S, 0.25), 2);
            const double rest = std::fmod(xn, q);
            const double ratio = std::max(0.001, xn - rest) / std::max(0.001, xn);
            r.ambiguous[i] = std::abs(S) < 2e-3 || (xn > 0.001 && (rest < 2e-4 || q - rest < 2e-4));
            for (int ch = 0; ch < 3; ++ch) {
                const double t = std::log2(1 + (int)(std::min(1.0, a[ch]) * 65535) / 65535.0);
                const double v = (line[ch] * (1 - mu) + mu * t) * ratio;
                r.out[i * 3 + ch] = (uint16_t)(int)(std::min(1.0, std::max(0.0, v)) * 65535.0);
            }
        }
    return r;
}

}  // namespace

// Reduced and full path against the reference: widths 1, 7, 61 and 300, panorama off and
// on, the defaults, strong solarising with few steps and a red line, the smallest radius.
TEST_F(PainterlyComic, DrawsTheStepTwoWindowRule)
{
    struct Case {
        const char* label;
        int w, h;
        Picture16 pic;
        Rows rows;
        bool panorama;
    };
    const std::vector<Case> cases = {
        {"defaults step", 61, 23, StepPicture(61, 23, 9000, 52000), ComicRows(0.5f, 0.2f, 0.15f, 0.48f), false},
        {"defaults noise panorama", 61, 23, testsupport::NoisePicture(61, 23, 8), ComicRows(0.5f, 0.2f, 0.15f, 0.48f),
         true},
        {"1 wide", 1, 40, testsupport::NoisePicture(1, 40, 3), ComicRows(0.2f, 0.6f, 0.5f, 0.2f), false},
        {"7 wide panorama red line", 7, 30, StepPicture(7, 30, 3000, 60000),
         ComicRows(0.3f, 1.0f, 1.0f, 0.0f, 0.9f, 0.1f, 0.1f), true},
        {"300 wide", 300, 5, StepPicture(300, 5, 2000, 50000), ComicRows(0.5f, 0.5f, 0.0f, 1.0f), false},
        {"300 wide panorama", 300, 5, StepPicture(300, 5, 2000, 50000), ComicRows(0.5f, 0.5f, 0.0f, 1.0f), true},
        {"radius 1", 31, 17, testsupport::NoisePicture(31, 17, 2), ComicRows(0.0f, 0.2f, 0.15f, 0.48f), false},
    };
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (full ? " full" : " reduced"));
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
            FillOutline(&rec, (int)(50.0f * rec.p[0][0]));
            if (full)
                geomtest::SetGeometry(&rec, 6, geomtest::FarSubtractiveSet());
            int rc = -9;
            const Picture16 out = RunPaint(kComic, c.pic, c.w, c.h, rec, c.panorama, &rc);
            EXPECT_EQ(rc, 0);
            const Reference ref = Comic(c.pic, c.w, c.h, rec, c.panorama, full);
            EXPECT_LE(WorstDifference(out, ref.out, [&](size_t i) { return !ref.ambiguous[i]; }), 3);
        }
}

// Flat pictures: no ink (mu = 1, even with a red line colour), the tone curve of the
// solarised grey times the posterise ratio; "Abstufungen" 5 % (q = 0.302) puts the levels
// 0.35, 0.65 and 0.95 on the bands 0.302, 0.604 and 0.906; a black picture keeps black.
TEST_F(PainterlyComic, FlatAreasAndPosteriseBands)
{
    const int w = 15, h = 9;
    struct Band {
        double level, band;
    };
    for (const Band& b : {Band{0.35, 0.302}, Band{0.65, 0.604}, Band{0.95, 0.906}}) {
        SCOPED_TRACE(b.level);
        const uint16_t g = (uint16_t)(b.level * 65535);
        const Picture16 flat = testsupport::FlatPicture(w, h, g, g, g);
        RZ_Params rec = testsupport::KernelRecord(w, h, ComicRows(0.1f, 0.2f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f));
        FillOutline(&rec, 5);
        const Picture16 out = RunPaint(kComic, flat, w, h, rec);
        const double x = Lum(flat, 0, rec) / 65535.0;
        const double expected = std::log2(1 + x) * (0.302 * std::floor(x / 0.302)) / x;
        EXPECT_NEAR(out[0] / 65535.0, expected, 2e-3);
        EXPECT_EQ(out[0], out[1]) << "no ink: grey stays grey";
        EXPECT_EQ(out[1], out[2]);
        EXPECT_NEAR(out[0] / 65535.0 * x / std::log2(1 + x), b.band, 2e-3);
    }
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    RZ_Params rec = testsupport::KernelRecord(w, h, ComicRows(0.1f, 0.2f, 0.15f, 0.48f));
    FillOutline(&rec, 5);
    EXPECT_EQ(RunPaint(kComic, black, w, h, rec), black);
}

// A thin bright line on black: its pixels see only strong differences (S = 1, mu = 0) and
// take the line colour; the black beside it stays black.
TEST_F(PainterlyComic, ThinLineTakesTheLineColour)
{
    const int w = 41, h = 11;
    Picture16 edge = testsupport::FlatPicture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            edge[((size_t)y * w + w / 2) * 3 + c] = 65535;
    RZ_Params rec = testsupport::KernelRecord(w, h, ComicRows(0.1f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f));
    FillOutline(&rec, 5);
    const Picture16 out = RunPaint(kComic, edge, w, h, rec);
    const size_t at = ((size_t)5 * w + w / 2) * 3;
    EXPECT_EQ(out[at], 0);
    EXPECT_EQ(out[at + 1], 0);
    EXPECT_GT(out[at + 2], 60000) << "the blue line colour times the ratio near 1";
    const size_t far = ((size_t)5 * w + 3) * 3;
    EXPECT_EQ(out[far + 2], 0) << "black away from the line";
}

TEST_F(PainterlyComic, StandingChecks)
{
    geomtest::Standing s{kComic, ComicRows(0.1f, 0.2f, 0.15f, 1.0f), 6};
    // The full task's centre level comes from the float luminance, the reduced one's from
    // the fixed-point picture, and they differ by a level or two: in flat areas that only
    // weighs 0.13..0.33 per sample (S stays negative), but next to an edge it moves S and
    // with it the ink weight (1 - S^(1/4))^2 by up to a tenth, and a level straddling a
    // posterise step jumps by about 1.44 x q. The reference test checks both paths exactly.
    s.fullTolerance = 8000;
    geomtest::ExpectStandingChecks(s);
}
