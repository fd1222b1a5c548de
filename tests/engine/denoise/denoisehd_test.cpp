// Non-local-means colour de-noise against the plain scalar reference of its rule, its
// filter strength and quality table, progress cadence and the family contract.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "nlm_reference.h"
#include "sharpen/RZ_sharpen.h"

namespace {

using nlmtest::ColourReference;
using sharpentest::Converted;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

class DeNoiseHD : public testsupport::ThreadsAndLuminanceTest {};

const char* const kName = "RZ_calcPixelDeNoiseHD";

// Rows are built in the order strength, quality, a flat curve at level mk, then the layer row; the
// strength-zero test below uses mk 0 as the curve that leaves the source as it was.
std::vector<std::vector<float>> Rows(float s, float q, float mk)
{
    return {{s}, {q}, FlatCurve(mk), Layer()};
}

TEST_F(DeNoiseHD, StrengthAndQualityTables)
{
    // tau = 0.27 sigma^2 + 1e-6 at full size.
    for (float s : {0.0f, 0.3f, 1.0f})
        EXPECT_FLOAT_EQ(RZ_HDSharpenFilterWidth(s, 1.0f), 0.27f * s * s + 0.000001f) << s;
    struct Case {
        float q;
        int P, S;
    };
    // Each case pairs a quality with the patch size P and search size S that RZ_HDSharpenWindows
    // must return; quality 0.223 gives P 2 and S 3, and the probe and progress tests rely on that
    // pair.
    for (const Case c : {Case{0.0f, 1, 1}, Case{0.12f, 1, 2}, Case{0.223f, 2, 3}, Case{1.0f, 2, 10}}) {
        int P, S;
        RZ_HDSharpenWindows(c.q, &P, &S);
        EXPECT_EQ(P, c.P) << c.q;
        EXPECT_EQ(S, c.S) << c.q;
    }
    // Quality 1: 221 candidates at an interior pixel; the corner (0, 0) with P 2, S 3 takes
    // the search diamond's positions from which the quarter patch fits.
    const int w = 31, h = 31;
    const Picture16 src = nlmtest::Soft(w, h, 2);
    int n = 0;
    // The last argument receives the candidate count; 221 is the count of offsets with |dx| + |dy|
    // <= 10, that is 2 x 10 x 10 + 2 x 10 + 1.
    ColourReference(src, w, h, 2, 10, 0.1f, 1.0f, 15, 15, 0, &n);
    EXPECT_EQ(n, 221);
    ColourReference(src, w, h, 2, 3, 0.1f, 1.0f, 0, 0, 0, &n);
    // At the corner, 10 is the count of non-negative offsets with dx + dy <= 3, which is 4 x 5 /
    // 2.
    EXPECT_EQ(n, 10);
}

TEST_F(DeNoiseHD, MatchesTheScalarReferenceAtProbePixels)
{
    struct Case {
        int w, h, kind;  // 0 flat, 1 ramp, 2 seeded noise
        float s, q, mk;
    };
    for (const Case c : {Case{1, 1, 2, 0.5f, 0.223f, 1.0f}, Case{37, 23, 2, 0.6f, 0.223f, 1.0f},
                         Case{30, 25, 2, 0.4f, 1.0f, 0.6f}, Case{17, 12, 1, 0.8f, 0.0f, 1.0f},
                         Case{6, 5, 0, 0.5f, 0.5f, 1.0f}, Case{9, 2, 2, 0.7f, 0.223f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind << " q " << c.q);
        // The kind picks the source picture: 0 a flat colour, 1 a ramp, 2 seeded soft noise with
        // amplitude 6000.
        const Picture16 src = c.kind == 0   ? testsupport::FlatPicture(c.w, c.h, 20000, 30000, 257)
                              : c.kind == 1 ? testsupport::RampPicture(c.w, c.h)
                                            : nlmtest::Soft(c.w, c.h, 5, 6000);
        int P, S;
        RZ_HDSharpenWindows(c.q, &P, &S);
        const float tau = RZ_HDSharpenFilterWidth(c.s, 1.0f);
        int rc = -9;
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, KernelRecord(c.w, c.h, Rows(c.s, c.q, c.mk)), &rc);
        ASSERT_EQ(rc, 0);
        // The probes are the first two rows and columns, the last two and the middle ones; on tiny
        // pictures some of them repeat or fall outside. For 1 x 1 the x values are 0, 1, 0, -1, 0,
        // and the bounds check skips 1 and -1.
        for (int y : {0, 1, c.h / 2, c.h - 2, c.h - 1})
            for (int x : {0, 1, c.w / 2, c.w - 2, c.w - 1}) {
                if (x < 0 || y < 0 || x >= c.w || y >= c.h) {
                    continue;
                }
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[((size_t)y * c.w + x) * 3 + ch],
                                ColourReference(src, c.w, c.h, P, S, tau, c.mk, x, y, ch), 1)
                        << x << "," << y << " channel " << ch;
            }
        // Noise must actually change; a single pixel is excluded because it is checked on its own
        // below.
        if (c.kind == 2 && c.w * c.h > 1) {
            EXPECT_NE(out, src);
        }
        if (c.w * c.h == 1) {
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out[ch], Converted(src[ch])) << "a single pixel is its own only candidate";
        }
    }
}

TEST_F(DeNoiseHD, StrengthZeroAndCurveZeroKeepTheSource)
{
    const int w = 21, h = 15;
    const Picture16 noise = testsupport::NoisePicture(w, h, 4);
    const Picture16 same = RunSharpen(kName, noise, w, h, KernelRecord(w, h, Rows(0.0f, 0.223f, 1.0f)));
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_EQ(same[i], Converted(noise[i])) << i;
    const Picture16 flat = testsupport::FlatPicture(w, h, 257, 258, 65535);
    // A curve at level 0 keeps the converted source even at strength 0.8, so kept[0] is 256 for an
    // input of 257 and kept[2] stays 65535.
    const Picture16 kept = RunSharpen(kName, flat, w, h, KernelRecord(w, h, Rows(0.8f, 0.3f, 0.0f)));
    EXPECT_EQ(kept[0], 256);
    EXPECT_EQ(kept[2], 65535);
}

// Five groups of 16 rows with one task: quality index up to 4 reports after groups 0 and 4,
// from 5 after every group.
TEST_F(DeNoiseHD, ProgressAfterGroupsZeroAndFourUpToQualityFour)
{
    // A single task makes the reports come in group order. With h 80 there are five groups of 16
    // rows, so the first report is 1/5 = 0.2 and the last is 1.0.
    testsupport::ThreadCountScope threads(1);
    const int w = 20, h = 80;
    const Picture16 src = nlmtest::Soft(w, h, 3);
    // Times 9, these qualities give indices 2, 4 and 5, which lie on either side of the boundary
    // in the cadence.
    for (const float q : {0.223f, 4.0f / 9.0f, 5.0f / 9.0f}) {
        testsupport::ProgressRecorder recorder;
        RunSharpen(kName, src, w, h, KernelRecord(w, h, Rows(0.5f, q, 1.0f)), nullptr, false, 7, 2, 0.0f, 1.0f);
        const auto r = recorder.Reports();
        if (q < 0.5f) {  // k 2 and 4
            ASSERT_EQ(r.size(), 2u) << q;
            EXPECT_FLOAT_EQ(r[0].second, 0.2f);
            EXPECT_FLOAT_EQ(r[1].second, 1.0f);
        } else {
            ASSERT_EQ(r.size(), 5u) << q;
        }
    }
}

TEST_F(DeNoiseHD, Contract)
{
    sharpentest::ExpectContract({kName, Rows(0.6f, 0.223f, 1.0f), 4, false, 23, 140});
}

}  // namespace
