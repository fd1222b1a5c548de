// Floyd-Steinberg dither against a plain scalar reference of the scan; level counts, the
// error shares, full white, progress every 1024 rows, two buffers and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

// Factor that turns a 16-bit level into the 0..1 float the reference works in; results go back as
// 65535.0f times the float, truncated.
constexpr float C = 1.5259022e-05f;
const char* const kName = "RZ_calcPixelDitherFS";

using Dither = sharpentest::DetailKernelTest;

// Builds two parameter rows: the intensity slider alone, then the layer row carrying the opacity
// in percent.
std::vector<std::vector<float>> Rows(float intensity, float opacity = 100.0f)
{
    return {{intensity}, Layer(0, opacity)};
}

// The scan by the operator's formula (blend type 0, opacity o, no geometry).
Picture16 Reference(Picture16 pic, int w, int h, float intensity, float o = 1.0f)
{
    // L is the number of quantisation levels: intensity 1 gives pow(1, 0.001) = 1, so L = 32;
    // intensity 0 gives L = 65535; intensity 0.5 gives about 77.39.
    const float L = (1.0f - std::pow(intensity, 0.001f)) * 65503.0f + 32.0f;
    // work holds the values with diffused error added, while pic keeps the inputs until each value
    // is overwritten with its result.
    Picture16 work = pic;
    // Neighbour offsets are right, lower left, below and lower right, with weights 7, 3, 5 and 1
    // that sum to 16.
    const int dx[4] = {1, -1, 0, 1}, dy[4] = {0, 1, 1, 1}, wt[4] = {7, 3, 5, 1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                const size_t i = ((size_t)y * w + x) * 3 + k;
                // The input is read before the pixel is overwritten below, because the opacity
                // blend needs it.
                const float in = pic[i] * C;
                const float wk = work[i] * C;
                // q truncates down to a multiple of 1 / L; for example 33423 at L = 32 gives 32 *
                // 0.51 = 16.32, so q = 16 / 32 = 0.5.
                const float q = (float)(int)(L * wk) * (1.0f / L);
                // The error is counted in 1/512 steps and truncated; it is never negative, because
                // q never exceeds wk.
                const int e = (int)((wk - q) * 512.0f);
                for (int n = 0; n < 4; ++n) {
                    const int xx = x + dx[n], yy = y + dy[n];
                    // Neighbours past either side or the bottom are dropped; dy is never negative,
                    // so no row above is touched.
                    if (xx < 0 || xx >= w || yy >= h)
                        continue;
                    const size_t j = ((size_t)yy * w + xx) * 3 + k;
                    // Each share scales by the neighbour's input, not its working value; pic[j]
                    // still holds that input because j lies later in the scan. The sum clamps at
                    // 65535.
                    work[j] = (uint16_t)std::min(65535, work[j] + ((pic[j] * wt[n] * e) >> 11));
                }
                float v = q;
                // At full opacity the quantised value is stored without the clamp.
                if (o < 1.0f)
                    v = std::min(1.0f, std::max(0.0f, q * o + in * (1 - o)));
                pic[i] = (uint16_t)(int)(65535.0f * v);
            }
    return pic;
}

TEST_F(Dither, MatchesTheScalarReferenceExactly)
{
    struct Case {
        int w, h;
        float intensity, opacity;
    };
    for (const Case c : {Case{17, 11, 0.5f, 100}, Case{17, 11, 1.0f, 100}, Case{17, 11, 0.9f, 60}, Case{1, 9, 0.7f, 100},
                         Case{9, 1, 0.7f, 100}, Case{3, 2, 1.0f, 100}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " intensity " << c.intensity << " opacity " << c.opacity);
        Picture16 src = testsupport::NoisePicture(c.w, c.h, 29);
        // The 3 x 2 case uses the flat value 33423, whose error shares LevelsAndErrorShares works
        // out.
        if (c.w == 3)
            std::fill(src.begin(), src.end(), 33423);
        int rc = -9;
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, testsupport::KernelRecord(c.w, c.h, Rows(c.intensity, c.opacity)), &rc);
        ASSERT_EQ(rc, 0);
        // Exact equality: the operator must reproduce every truncation of the scan.
        EXPECT_EQ(out, Reference(src, c.w, c.h, c.intensity, c.opacity * 0.01f));
    }
}

TEST_F(Dither, LevelsAndErrorShares)
{
    EXPECT_EQ(RZ_DitherLevels(0.0f), 65535.0f);
    EXPECT_EQ(RZ_DitherLevels(1.0f), 32.0f);
    EXPECT_NEAR(RZ_DitherLevels(0.5f), 77.387f, 0.001f);
    // 33423 (0.51) at 32 levels: 0.5 with error index 5; neighbours holding 33423 receive
    // 571 (right), 244 (lower left), 407 (below) and 81 (lower right).
    const float w = 33423 * C;
    const float q = (float)(int)(32.0f * w) / 32.0f;
    EXPECT_EQ(q, 0.5f);
    const int e = (int)((w - q) * 512.0f);
    EXPECT_EQ(e, 5);
    EXPECT_EQ(RZ_DitherShare(33423, 7, e), 571);
    EXPECT_EQ(RZ_DitherShare(33423, 3, e), 244);
    EXPECT_EQ(RZ_DitherShare(33423, 5, e), 407);
    EXPECT_EQ(RZ_DitherShare(33423, 1, e), 81);
    // A black neighbour receives nothing whatever the error.
    EXPECT_EQ(RZ_DitherShare(0, 7, 15), 0);
}

TEST_F(Dither, IntensityEnds)
{
    const int w = 256, h = 64;
    Picture16 ramp((size_t)w * h * 3);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (uint16_t)((i / 3 * 4 + i % 3 * 1111) % 65535);  // every level below white
    // Intensity 0: within one level of the input.
    const Picture16 zero = RunSharpen(kName, ramp, w, h, testsupport::KernelRecord(w, h, Rows(0.0f)));
    for (size_t i = 0; i < ramp.size(); ++i)
        ASSERT_NEAR(zero[i], ramp[i], 1) << i;
    // Intensity 1: 32 levels, every value a multiple i / 32 (i = 0..32: the diffused errors
    // can lift a bright pixel's working value to full white).
    const Picture16 one = RunSharpen(kName, ramp, w, h, testsupport::KernelRecord(w, h, Rows(1.0f)));
    std::set<uint16_t> levels(one.begin(), one.end());
    EXPECT_GE(levels.size(), 32u);
    EXPECT_LE(levels.size(), 33u);
    for (uint16_t v : levels)
        EXPECT_EQ(v, (uint16_t)(int)(65535.0f * ((float)(int)(v * C * 32.0f + 0.5f) / 32.0f))) << v;
    // Full white: 65207 at the default, 65535 at intensity 1.
    const Picture16 white = testsupport::FlatPicture(8, 5, 65535, 65535, 65535);
    // At 0.5, L is about 77.387: white gives (int)77.387 = 77, 77 / 77.387 is about 0.995, and
    // 0.995 * 65535 truncates to 65207.
    for (uint16_t v : RunSharpen(kName, white, 8, 5, testsupport::KernelRecord(8, 5, Rows(0.5f))))
        ASSERT_EQ(v, 65207);
    for (uint16_t v : RunSharpen(kName, white, 8, 5, testsupport::KernelRecord(8, 5, Rows(1.0f))))
        ASSERT_EQ(v, 65535);
}

TEST_F(Dither, ReportsAfterEvery1024thRowFromSeventyPercent)
{
    const int w = 1, h = 1025;
    const Picture16 src = testsupport::NoisePicture(w, h, 3);
    testsupport::ProgressRecorder recorder;
    // The expected reports lie on the range that starts at 0.2 and is 0.5 wide: the first sits at
    // 70 %, the second adds 30 % scaled by 1024 of 1025 rows.
    RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows(0.5f)), nullptr, false, 7, 2, 0.2f, 0.5f);
    const auto reports = recorder.Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[0].second, 0.2f + 0.5f * 0.7f);
    EXPECT_FLOAT_EQ(reports[1].second, 0.2f + 0.5f * (0.7f + 0.3f * 1024.0f / 1025.0f));
}

TEST_F(Dither, FamilyContract)
{
    // The row count passed, 2, equals the number of rows that Rows builds.
    sharpentest::ExpectContract(sharpentest::Contract{kName, Rows(0.5f), 2, false, 40, 30});
}

}  // namespace
