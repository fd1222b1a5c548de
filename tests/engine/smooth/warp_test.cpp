// Warp ("Warp") against a plain scalar reference of its zoom samples, glow and mask; the
// centre pixel, "Länge" 0, a clamped centre, the neutral curve and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using Warp = sharpentest::DetailKernelTest;

// Kernel name handed to RunSharpen and the shared checks; every test in this file runs this one
// kernel.
const char* const kWarp = "RZ_calcPixelWarp";

// Builds the rows in the order SampleCount and Reference read them: rows[0][0] is the length,
// rows[1][0] the glow, rows[2] the centre as fractions of width and height, rows[3] the curve, and
// a last Layer row with the given opacity.
std::vector<std::vector<float>> Rows(float length, float glow, float cx, float cy, std::vector<float> curve,
                                     float opacity = 100.0f)
{
    return {{length}, {glow}, {cx, cy}, curve, Layer(0, opacity)};
}

// Curve row for the mask; CurveTable expands it into the table that Reference indexes by 16-bit
// luminance.
const std::vector<float> kBell = {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.3f};

// Samples of pixel (x, y) by the Part's law.
int SampleCount(int w, int h, const std::vector<std::vector<float>>& rows, int x, int y)
{
    // N is 1 + 500 × length, truncated and at least 1: length 0.5 gives 251 and length 0 gives 1.
    const int N = std::max(1, (int)(1.0f + 500.0f * rows[0][0]));
    // The centre is the fraction times the size, clamped to the last column or row: 1.0 on a width
    // of 71 gives 70, not 71.
    const float cx = std::min((float)w - 1, w * rows[2][0]), cy = std::min((float)h - 1, h * rows[2][1]);
    const float d = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
    // The distance over the diagonal, raised to 0.6, scales N; at the centre the distance is 0, so
    // the floor of one sample applies.
    return std::max(1, (int)(std::pow(d / std::sqrt((float)w * w + (float)h * h), 0.6f) * N));
}

std::vector<double> Reference(const Picture16& src, int w, int h, const std::vector<std::vector<float>>& rows,
                              const RZ_Params& rec, const std::vector<float>& curve, int x, int y)
{
    const int N = std::max(1, (int)(1.0f + 500.0f * rows[0][0]));
    const float cx = std::min((float)w - 1, w * rows[2][0]), cy = std::min((float)h - 1, h * rows[2][1]);
    const int n = SampleCount(w, h, rows, x, y);
    // Step fraction: each further sample moves q of the remaining way towards the centre, so fewer
    // samples take longer steps.
    const float q = N * 0.003f / n;
    double sum[3] = {0, 0, 0};
    float px = x, py = y;
    // The first sample is the pixel itself, and positions are truncated to whole pixels before
    // reading; with n = 1 only the pixel is read.
    for (int i = 0; i < n; ++i, px += (cx - px) * q, py += (cy - py) * q)
        for (int k = 0; k < 3; ++k)
            sum[k] += src[((size_t)(int)py * w + (int)px) * 3 + k];
    const uint16_t* p = &src[((size_t)y * w + x) * 3];
    // 1.5259022e-05 is 1/65535, so each channel becomes a fraction of full scale.
    const float s[3] = {p[0] * 1.5259022e-05f, p[1] * 1.5259022e-05f, p[2] * 1.5259022e-05f};
    // Mask from the curve at the source luminance in 16-bit levels; the & 0xFFFF keeps the index
    // inside the table.
    const double M = curve[(int)((rec.lumr * s[0] + rec.lumg * s[1] + rec.lumb * s[2]) * 65535.0f) & 0xFFFF];
    const double g = rows[1][0];
    std::vector<double> out(3);
    for (int k = 0; k < 3; ++k) {
        // mu is the sample mean as a fraction; the glow G grows with the squares of the source and
        // the mean and is capped at 1.
        const double mu = sum[k] / n / 65535.0, G = std::min(1.0, (s[k] * s[k] + mu * mu) * 0.707);
        // M blends the source with the glowed mean: M = 0 returns the source, and glow 0 leaves
        // the plain mean.
        out[k] = s[k] * (1 - M) + (mu * (1 - g) + G * g) * M;
    }
    return out;
}

TEST_F(Warp, MatchesItsReference)
{
    struct Case {
        int w, h;
        std::vector<std::vector<float>> rows;
    };
    // Centres in the middle, on the last column, and on the left edge at the last row, where cy =
    // min(59, 60).
    const std::vector<Case> cases = {
        {64, 48, Rows(0.5f, 0.8f, 0.5f, 0.5f, kBell)},
        {71, 53, Rows(1.0f, 0.3f, 1.0f, 0.3f, FlatCurve(1.0f))},  // centre x = 1.0: the last column
        {40, 60, Rows(0.1f, 1.0f, 0.0f, 1.0f, kBell)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " length " << c.rows[0][0]);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 31);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        const Picture16 out = RunSharpen(kWarp, src, c.w, c.h, rec);
        const std::vector<float> curve = CurveTable(c.rows[3]);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            // The reference fraction is scaled to 16-bit levels and truncated before the
            // comparison.
            return (int)(65535.0 * Reference(src, c.w, c.h, c.rows, rec, curve, x, y)[ch]);
        });
    }
    // The far corner from a middle centre takes int(0.6598 N) samples.
    EXPECT_EQ(SampleCount(64, 48, Rows(1.0f, 0.8f, 0.5f, 0.5f, kBell), 0, 0), (int)(std::pow(0.5, 0.6) * 501));
}

TEST_F(Warp, CentrePixelLengthZeroAndNeutralCurve)
{
    const int w = 40, h = 30;
    const Picture16 src = testsupport::NoisePicture(w, h, 37);
    const float g = 0.6f;
    // Expected value with one sample: mu then equals s and G is min(1, 1.414 s²), with 1.414 being
    // 2 × 0.707, and FlatCurve(1) sets the mask to 1.
    auto glowOnly = [&](size_t i) {
        const float s = src[i] * 1.5259022e-05f;
        return (int)(65535.0f * (s * (1.0f - g) + std::min(1.0f, 1.414f * s * s) * g));
    };
    // "Länge" 0 (N = 1): one sample everywhere, the picture changes only by the glow.
    Picture16 out = RunSharpen(kWarp, src, w, h, testsupport::KernelRecord(w, h, Rows(0.0f, g, 0.5f, 0.5f, FlatCurve(1.0f))));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], glowOnly(i), 1) << "value " << i;
    // The centre pixel takes one sample, itself, at any length.
    out = RunSharpen(kWarp, src, w, h, testsupport::KernelRecord(w, h, Rows(1.0f, g, 0.5f, 0.5f, FlatCurve(1.0f))));
    for (int k = 0; k < 3; ++k) {
        // Pixel (20, 15) is 0.5 × 40 by 0.5 × 30, the centre, so its distance is 0 and its sample
        // count 1.
        const size_t i = ((size_t)15 * w + 20) * 3 + k;
        EXPECT_NEAR(out[i], glowOnly(i), 1);
    }
    // A masking curve of 0: the source within one level.
    out = RunSharpen(kWarp, src, w, h, testsupport::KernelRecord(w, h, Rows(0.7f, g, 0.3f, 0.6f, FlatCurve(0.0f))));
    // With M = 0 the blend returns the source whatever the length and glow.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << "value " << i;
}

TEST_F(Warp, FamilyContractAndFullEqualsReduced)
{
    // The shared contract and full-against-reduced checks run with middle-centre rows.
    sharpentest::ExpectContract(sharpentest::Contract{kWarp, Rows(0.5f, 0.8f, 0.5f, 0.5f, kBell), 5, false, 60, 44});
    sharpentest::ExpectFullEqualsReduced(kWarp, testsupport::KernelRecord(30, 20, Rows(0.5f, 0.8f, 0.4f, 0.6f, kBell)), 5,
                                         30, 20);
}

}  // namespace
