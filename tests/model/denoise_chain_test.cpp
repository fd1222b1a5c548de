// The chain's multi-pass schedules of the non-local-means de-noise operators with the real
// kernels: each launch is recorded and then run through the default (real) launcher.
#include "postprocessingtestsupport.h"

#include "engine/sharpen/RZ_sharpen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pptest::Entry;
using pptest::SLaunch;

namespace {

class DeNoiseChain : public pptest::PostProcessingTest {
protected:
    pptest::RealLauncher real;
    void SetUp() override
    {
        pptest::PostProcessingTest::SetUp();
        // The launcher is set on CPostProcessing itself, so every chain in these tests records its
        // launches in real and runs them with the real kernels.
        CPostProcessing::SetLauncher(&real);
    }

    // Runs a one-entry chain over a 260 x 260 picture; true when the picture changed and
    // every launch returned 0.
    bool Run(const SOperator& e)
    {
        // Cleared first so that after Run the records hold only this chain's launches.
        real.launches.clear();
        real.results.clear();
        Buffers(260, 260);
        const std::vector<unsigned short> before(CPostProcessing::GetBuffer(),
                                                 CPostProcessing::GetBuffer() + 260 * 260 * 3);
        CPostProcessing preset;
        preset.Chain() = {e};
        preset.Process(260, 260, false);
        const std::vector<unsigned short> after(CPostProcessing::GetBuffer(),
                                                CPostProcessing::GetBuffer() + 260 * 260 * 3);
        // A nonzero return from any launch makes Run false even when pixels changed.
        for (int rc : real.results)
            if (rc != 0)
                return false;
        return after != before;
    }
};

// The first pass covers progress 0 to 0.75 (0.85 for U2HD) with 100 in row 3. The second covers
// the rest with a third of the strength and the user's 40. For quality 0.6, that light pass gets
// 0.3 after HD and 0.68 after UHD or U2HD.
TEST_F(DeNoiseChain, HDUHDAndU2HDRunAStrongPassThenALightHDPass)
{
    const std::vector<int> kinds = {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    struct Case {
        const char* kernel;
        float first;
        float secondQuality;  // of quality 0.6
    };
    for (const Case c : {Case{"RZ_calcPixelDeNoiseLumHD", 0.75f, 0.3f}, Case{"RZ_calcPixelDeNoiseLumUHD", 0.75f, 0.68f},
                         Case{"RZ_calcPixelDeNoiseLumU2HD", 0.85f, 0.68f}}) {
        SCOPED_TRACE(c.kernel);
        SOperator e = Entry(c.kernel, kinds);
        e.parameters[0].pfValues[0] = 0.9f;
        e.parameters[1].pfValues[0] = 0.6f;
        e.parameters[2].pfValues[1] = e.parameters[2].pfValues[3] = e.parameters[2].pfValues[5] = 1.0f;
        e.parameters[2].pfValues[7] = e.parameters[2].pfValues[9] = e.parameters[2].pfValues[11] = 1.0f;
        e.parameters[3].pfValues[1] = 40.0f;
        ASSERT_TRUE(Run(e));
        ASSERT_EQ(real.Names(), (std::vector<std::string>{c.kernel, "RZ_calcPixelDeNoiseLumHD"}));
        const SLaunch& a = real.launches[0];
        const SLaunch& b = real.launches[1];
        EXPECT_FLOAT_EQ(a.span, c.first);
        EXPECT_FLOAT_EQ(a.params.p[3][1], 100.0f);
        EXPECT_FLOAT_EQ(b.start, c.first);
        EXPECT_FLOAT_EQ(b.span, 1.0f - c.first);
        // Exact compare against 0.9 times 0.33333 computed in float.
        EXPECT_EQ(b.params.p[0][0], 0.9f * 0.33333f);
        EXPECT_FLOAT_EQ(b.params.p[1][0], c.secondQuality);
        EXPECT_FLOAT_EQ(b.params.p[3][1], 40.0f);
    }
}

TEST_F(DeNoiseChain, IteratedPassesFollowStrengthAndIterationSlider)
{
    const std::vector<int> kinds = {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    struct Case {
        float strength, iterations;
        size_t passes;
    };
    // Slider 0.05: M = 10, all run at strength 0.3; slider 1: M = 200, 165 run (0.3 x
    // 0.9659^164 is just above 0.001); strength 0.001: one pass.
    for (const Case c : {Case{0.3f, 0.05f, 10}, Case{0.3f, 1.0f, 165}, Case{0.001f, 1.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.strength << " " << c.iterations);
        SOperator e = Entry("RZ_calcPixelDeNoiseLumIterHD", kinds);
        e.parameters[0].pfValues[0] = c.strength;
        e.parameters[1].pfValues[0] = 0.223f;
        e.parameters[2].pfValues[0] = c.iterations;
        for (int i = 0; i < 6; ++i)
            e.parameters[3].pfValues[2 * i + 1] = 1.0f;
        e.parameters[4].pfValues[1] = 30.0f;
        Run(e);
        ASSERT_EQ(real.launches.size(), c.passes);
        for (int rc : real.results)
            EXPECT_EQ(rc, 0);
        float strength = c.strength, quality = 0.223f;
        // The expected strengths and qualities are rebuilt with the same float multiplications per
        // pass (0.9659 and 0.5), so exact equality holds. Every pass but the last carries 100 in
        // row 4, and the last carries the user's 30.
        for (size_t i = 0; i < c.passes; ++i, strength *= 0.9659f, quality *= 0.5f) {
            const SLaunch& l = real.launches[i];
            EXPECT_EQ(l.params.p[0][0], strength) << i;
            EXPECT_EQ(l.params.p[1][0], quality) << i;
            EXPECT_FLOAT_EQ(l.params.p[4][1], i + 1 < c.passes ? 100.0f : 30.0f) << i;
        }
        if (c.passes == 10) {
            // Search radii of the first passes: 3, 2, 1, 1.
            const int expected[4] = {3, 2, 1, 1};
            for (int i = 0; i < 4; ++i) {
                int K, S, f;
                // Qualities 0.223, 0.1115, 0.05575 and 0.027875 of the first four passes give
                // search radii 3, 2, 1, 1, while K stays 1.
                RZ_HDLumSharpenWindows(RZ_HDLUM_ITER, real.launches[i].params.p[1][0], &K, &S, &f);
                EXPECT_EQ(S, expected[i]) << i;
                EXPECT_EQ(K, 1);
            }
        }
    }
}

}  // namespace
