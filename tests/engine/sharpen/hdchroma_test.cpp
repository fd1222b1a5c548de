// Chrominance HD sharpening against a plain scalar reference of its formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sharpen/RZ_sharpen.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

class HDChroma : public testsupport::ThreadsAndLuminanceTest {};

const char* const kName = "RZ_calcPixelHDSharpen";

// Half the ramp lifted by 15000 plus noise, clamped to 65535.
Picture16 Soft(int w, int h, uint32_t seed)
{
    Picture16 p = testsupport::RampPicture(w, h);
    const Picture16 n = testsupport::NoisePicture(w, h, seed, 3, 2500);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (uint16_t)std::min(65535, p[i] / 2 + 15000 + n[i]);
    return p;
}

// Works on one channel at a time: patch distance, weights and mean all use channel ch; p is not
// read.
uint16_t Reference(const Picture16& s, int w, int h, const RZ_Params& p, int K, int L, float hw, float mk, int x,
                   int y, int ch)
{
    const float c = 1.5259022e-5f;
    auto F = [&](int xx, int yy) { return s[((size_t)yy * w + xx) * 3 + ch] * c; };
    // Patch offsets are clipped once at the centre pixel, and the same clipped diamond is used for
    // every candidate.
    const int kx0 = std::max(0, x - K) - x, kx1 = std::min(w - 1, x + K) - x;
    const int ky0 = std::max(0, y - K) - y, ky1 = std::min(h - 1, y + K) - y;
    double S = 0, N = 0;
    // Candidate rows cover a diamond of radius L, limited so the clipped patch stays inside the
    // picture.
    for (int cy = std::max(0, y - L + ky0) - ky0; cy <= std::min(h - 1, y + L + ky1) - ky1; ++cy) {
        const int Lc = L - std::abs(cy - y);
        for (int cx = x - Lc; cx <= x + Lc; ++cx) {
            // Candidates whose patch would leave the picture are skipped; the centre always fits
            // with distance 0 and weight 1, so N is never 0.
            if (cx + kx0 < 0 || cx + kx1 > w - 1)
                continue;
            float D = 0, W = 0;
            for (int dy = ky0; dy <= ky1; ++dy)
                for (int dx = std::max(kx0, -(K - std::abs(dy))); dx <= std::min(kx1, K - std::abs(dy)); ++dx) {
                    // Gaussian weight over the diamond |dx| + |dy| <= K.
                    const float wt = std::exp(-(float)(dx * dx + dy * dy));
                    const float d = F(cx + dx, cy + dy) - F(x + dx, y + dy);
                    D += wt * d * d;
                    W += wt;
                }
            // The weighted mean squared distance is truncated to an integer on the 0..65535 scale
            // before it enters the weight.
            const int i = (int)(D * 65535.0f / W);
            const double t = i * (double)c;
            const double e = std::exp(-t * t / ((double)hw * hw));
            S += e * F(cx, cy);
            N += e;
        }
    }
    const float C = F(x, y), M = (float)(S / N);
    // Equals C + mk(C - M): mk 0 keeps the sample, mk 1 moves it away from the mean by the full
    // difference; the result is then clamped.
    const float v = C * (1 - mk) + (2 * C - M) * mk;
    return v < 0 ? 0 : (v > 1 ? 65535 : (uint16_t)(int)(v * 65535.0f));
}

TEST_F(HDChroma, QualityAndFilterWidth)
{
    int K, L;
    // Quality 0 and below stay at K 1, L 1; 1 and above stay at K 2, L 10.
    for (auto c : {std::make_tuple(0.0f, 1, 1), std::make_tuple(0.12f, 1, 2), std::make_tuple(0.223f, 2, 3),
                   std::make_tuple(1.0f, 2, 10), std::make_tuple(7.0f, 2, 10), std::make_tuple(-3.0f, 1, 1)}) {
        RZ_HDSharpenWindows(std::get<0>(c), &K, &L);
        EXPECT_EQ(K, std::get<1>(c)) << std::get<0>(c);
        EXPECT_EQ(L, std::get<2>(c)) << std::get<0>(c);
    }
    EXPECT_NEAR(RZ_HDSharpenFilterWidth(0.5f, 1.0f), 0.0675f + 1e-6f, 1e-7f);
    // Zero strength or a zero second argument leaves only the added 0.000001, so the width never
    // reaches 0 in exp(-t*t/(hw*hw)).
    EXPECT_EQ(RZ_HDSharpenFilterWidth(0.0f, 1.0f), 0.000001f);
    EXPECT_EQ(RZ_HDSharpenFilterWidth(0.7f, 0.0f), 0.000001f);
}

TEST_F(HDChroma, MatchesTheScalarReferenceAtProbePixels)
{
    struct Case {
        float q;
        int w, h;
        float mk;
    };
    for (const Case c : {Case{0.223f, 27, 21, 1.0f}, Case{0.0f, 13, 10, 0.5f}, Case{0.7f, 30, 26, 1.0f},
                         Case{0.223f, 1, 1, 1.0f}, Case{0.223f, 8, 1, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " " << c.w << "x" << c.h);
        const Picture16 src = Soft(c.w, c.h, 7);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {{0.6f}, {c.q}, FlatCurve(c.mk), Layer()});
        int K, L;
        RZ_HDSharpenWindows(c.q, &K, &L);
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, rec);
        // 0.6 is the strength in row 0 of rec.
        const float hw = RZ_HDSharpenFilterWidth(0.6f, 1.0f);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            return Reference(src, c.w, c.h, rec, K, L, hw, c.mk, x, y, ch);
        });
    }
}

TEST_F(HDChroma, UniformPictureAndCurveZeroKeepTheSource)
{
    const int w = 19, h = 14;
    const Picture16 flat = testsupport::FlatPicture(w, h, 777, 40000, 65535);
    const Picture16 out = RunSharpen(kName, flat, w, h, testsupport::KernelRecord(w, h, {{1.0f}, {0.5f}, FlatCurve(1.0f), Layer()}));
    for (size_t i = 0; i < flat.size(); ++i)  // the mean of equal values, up to float rounding
        ASSERT_LE(flat[i] - out[i], 1) << i;
    const Picture16 src = Soft(w, h, 3);
    // Masking curve 0 gives mk 0, so each sample is the source after the fixture's conversion.
    const Picture16 kept = RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, {{1.0f}, {0.5f}, FlatCurve(0.0f), Layer()}));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(kept[i], sharpentest::Converted(src[i])) << i;
}

TEST_F(HDChroma, ProgressCadenceFollowsTheQuality)
{
    testsupport::ThreadCountScope threads(1);
    const int w = 3, h = 16 * 9;  // 9 batches
    const Picture16 src = Soft(w, h, 5);
    // Each pair gives a quality and the number of progress reports expected for it.
    for (auto c : {std::make_pair(0.223f, 3u), std::make_pair(0.6f, 9u)}) {
        testsupport::ProgressRecorder recorder;
        RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, {{0.5f}, {c.first}, FlatCurve(1.0f), Layer()}),
                   nullptr, false, 7, 1, 0.0f, 1.0f);
        const auto r = recorder.Reports();
        ASSERT_EQ(r.size(), c.second) << c.first;  // batches 0, 4, 8 below quality index 5
        // The first report covers one batch of 16 rows out of 144; the last is complete.
        EXPECT_FLOAT_EQ(r.front().second, 16.0f / h);
        EXPECT_FLOAT_EQ(r.back().second, 1.0f);
    }
}

TEST_F(HDChroma, Contract)
{
    sharpentest::ExpectContract({kName, {{0.9f}, {0.223f}, FlatCurve(1.0f), Layer()}, 4, false, 23, 140});
}

}  // namespace
