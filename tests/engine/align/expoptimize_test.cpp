/*
 * Tests for exposure matching on a diagonal ramp picture built at two sizes. Each test measures
 * the picture's average luminance and checks that the search and the single-exposure driver move
 * it toward a target luminance. RZ_OptimizeExposeSearch is checked for its first try (x = 1 when
 * the target lies above, x = 0 when below), for the seven-try limit when the target is out of
 * reach, and for skipping the search within tolerance. RZ_UI_OptimizeSingleExpose is checked on
 * full and preview buffers together, for leaving pictures unchanged near the target, and for
 * refusing missing buffers. The fixture sets every luminance weight to 1 and restores the previous
 * weights afterwards.
 */
#include "align/RZ_expoptimize.h"
#include "RZ_calc.h"
#include "core/RZ_estimates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ExpOptimizeTest : public ::testing::Test {
protected:
    // The current weights are read before being overwritten, so TearDown can restore them and
    // later tests see the settings they started with.
    void SetUp() override
    {
        RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    }
    void TearDown() override { RZ_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]); }
    // Red, green and blue weights saved in SetUp.
    float lum[3] = {};
};

using Picture = std::vector<unsigned short>;

// A smooth diagonal ramp whose samples lie between lo and hi (0..1), the same scene at
// any size.
Picture Bracket(int w, int h, float lo, float hi)
{
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // t runs from 0 at the top-left towards 1 at the bottom-right; e.g. x = 4, y = 2 on 8
            // x 8 gives (0.5 + 0.25) x 0.5 = 0.375. Because it uses x / w and y / h, pictures of
            // different sizes sample the same scene.
            const float t = ((float)x / w + (float)y / h) * 0.5f;
            const float v = lo + (hi - lo) * t;
            // Channels are scaled by 0.8, 0.9 and 1.0, so the picture is not grey, and with hi <=
            // 1 each value stays within 65535.
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (unsigned short)(v * (0.8f + 0.1f * c) * 65535.0f);
        }
    return p;
}

float Lum(const Picture& p, int w, int h)
{
    return RZ_UI_GetAverageLuminanceFull(p.data(), (float)w, (float)h);
}

// Luminance of `p` re-exposed with curve parameter x.
float LumAfter(Picture p, int w, int h, float x)
{
    // Slot 0 holds 0.5 and slot 1 the curve value under test. The picture is taken by value, so
    // re-exposing it in place (same buffer as source and destination) leaves the caller's picture
    // untouched.
    RZ_Params params{};
    params.p[0][0] = 0.5f;
    params.p[1][0] = x;
    RZ_calcOptimizeReExposePicture(w, h, p.data(), p.data(), 6, 6, &params);
    return Lum(p, w, h);
}

TEST_F(ExpOptimizeTest, SearchFirstTryIsTheStrongestHalfCorrection)
{
    const Picture dark = Bracket(8, 8, 0.05f, 0.3f);
    const float current = Lum(dark, 8, 8);
    Picture work(dark.size());
    // tries starts at -1, so the test also shows that the search writes it.
    int tries = -1;
    float best = 0;
    // Target exactly where x = 1.0 lands: one try, found.
    const float up = LumAfter(dark, 8, 8, 1.0f);
    // The target is exactly the luminance that x = 1.0 produces, so the first try already matches:
    // one try, and best equal to that luminance.
    EXPECT_FLOAT_EQ(RZ_OptimizeExposeSearch(dark.data(), work.data(), 8, 8, current, up, &tries,
                                            &best),
                    1.0f);
    EXPECT_EQ(tries, 1);
    EXPECT_FLOAT_EQ(best, up);
    // Brighter than the target: the first try is x = 0.0.
    const float down = LumAfter(dark, 8, 8, 0.0f);
    // The target is below the current luminance, so the first try is x = 0.0, which again matches
    // at once; a null best pointer is accepted.
    EXPECT_FLOAT_EQ(RZ_OptimizeExposeSearch(dark.data(), work.data(), 8, 8, current, down,
                                            &tries, nullptr),
                    0.0f);
    EXPECT_EQ(tries, 1);
}

TEST_F(ExpOptimizeTest, SearchGrowsTheCorrectionWhileTheTargetIsOutOfReach)
{
    const Picture mid = Bracket(8, 8, 0.1f, 0.5f);
    const float current = Lum(mid, 8, 8);
    Picture work(mid.size());
    // Luminance 1.0 and 0.0 cannot be reached, so every try falls short and the search uses all
    // seven. The result is 0.5 ± 127 / 128, i.e. 1.4921875 upward and -0.4921875 downward.
    int tries = 0;
    // q runs 64, 96, 112, 120, 124, 126, 127 in both directions.
    EXPECT_FLOAT_EQ(RZ_OptimizeExposeSearch(mid.data(), work.data(), 8, 8, current, 1.0f, &tries,
                                            nullptr),
                    0.5f + 127.0f / 128.0f);
    EXPECT_EQ(tries, 7);
    EXPECT_FLOAT_EQ(RZ_OptimizeExposeSearch(mid.data(), work.data(), 8, 8, current, 0.0f, &tries,
                                            nullptr),
                    0.5f - 127.0f / 128.0f);
    EXPECT_EQ(tries, 7);
}

TEST_F(ExpOptimizeTest, SearchBestComesCloserAndWithinToleranceNeedsNoTry)
{
    const Picture dark = Bracket(16, 16, 0.02f, 0.25f);
    const float current = Lum(dark, 16, 16);
    Picture work(dark.size());
    int tries = 0;
    float best = 0;
    // A reachable target of 0.333 from a dark ramp: x must rise above 0.5, stay within seven
    // tries, and best must land within 0.01 of the target.
    const float x = RZ_OptimizeExposeSearch(dark.data(), work.data(), 16, 16, current, 0.333f,
                                            &tries, &best);
    EXPECT_GT(x, 0.5f);
    EXPECT_LE(tries, 7);
    EXPECT_LT(std::fabs(best - 0.333f), 0.01f);
    // best is the luminance actually measured after re-exposing with the returned x, not the
    // target itself.
    EXPECT_FLOAT_EQ(LumAfter(dark, 16, 16, x), best);

    // A target 0.0009 from the current luminance is within the tolerance. No try runs, x stays 0.5
    // and best is the current luminance.
    EXPECT_FLOAT_EQ(RZ_OptimizeExposeSearch(dark.data(), work.data(), 16, 16, current,
                                            current + 0.0009f, &tries, &best),
                    0.5f);
    EXPECT_EQ(tries, 0);
    EXPECT_FLOAT_EQ(best, current);
}

struct BracketCase {
    const char* name;
    // w, h size the full picture; pw, ph size the preview that is measured before and after.
    int w, h, pw, ph;
    float lo, hi;   // sample range of the exposure
    // Average luminance the preview should be moved to.
    float target;
    float shrink;   // the remaining distance to the target is below shrink x the distance before
};

TEST_F(ExpOptimizeTest, ExposureIsMovedToTheTargetAtBothSizes)
{
    // The first three cases use a preview at half the full size; the last uses a 6 x 6 preview of
    // a 12 x 12 picture.
    const BracketCase cases[] = {
        {"darker than the target", 64, 48, 32, 24, 0.03f, 0.3f, 0.333f, 0.25f},
        {"brighter than the target", 64, 48, 32, 24, 0.5f, 0.95f, 0.333f, 0.25f},
        {"matched to a master", 80, 80, 40, 40, 0.2f, 0.9f, 0.25f, 0.25f},
        // The 2 x 2 copy averages only part of the ramp, so the match is coarse.
        {"preview of 6 x 6 (2 x 2 search copy)", 12, 12, 6, 6, 0.05f, 0.4f, 0.333f, 0.75f},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture full = Bracket(c.w, c.h, c.lo, c.hi);
        Picture preview = Bracket(c.pw, c.ph, c.lo, c.hi);
        // before is measured on the preview and passed to the driver as the current luminance.
        const float before = Lum(preview, c.pw, c.ph);
        // Each picture is passed as both source and destination, so both are corrected in place.
        ASSERT_EQ(RZ_UI_OptimizeSingleExpose(c.w, c.h, c.pw, c.ph, before, c.target, full.data(),
                                             full.data(), preview.data(), preview.data()),
                  RZ_OK);
        const float after = Lum(preview, c.pw, c.ph);
        const float afterFull = Lum(full, c.w, c.h);
        // With shrink 0.25 the gap must fall below a quarter of its start; e.g. a preview at 0.15
        // aiming at 0.333 must end within 0.183 x 0.25 ≈ 0.046 of it.
        EXPECT_LT(std::fabs(after - c.target), std::fabs(before - c.target) * c.shrink);
        // The full picture gets the same correction, so its luminance must stay within 0.02 of the
        // preview's.
        EXPECT_NEAR(afterFull, after, 0.02f);
    }
}

TEST_F(ExpOptimizeTest, ExposureAtItsTargetStaysUnchanged)
{
    // The master (or any exposure within 0.001 of the target) keeps every sample.
    Picture full = Bracket(40, 30, 0.1f, 0.8f);
    Picture preview = Bracket(20, 15, 0.1f, 0.8f);
    // Copies taken before the call let the test require bit-identical buffers afterwards.
    const Picture fullBefore = full, previewBefore = preview;
    const float l = Lum(preview, 20, 15);
    EXPECT_EQ(RZ_UI_OptimizeSingleExpose(40, 30, 20, 15, l, l + 0.0005f, full.data(), full.data(),
                                         preview.data(), preview.data()),
              RZ_OK);
    EXPECT_EQ(full, fullBefore);
    EXPECT_EQ(preview, previewBefore);
}

TEST_F(ExpOptimizeTest, MissingPicturesAreRefused)
{
    Picture p = Bracket(8, 8, 0.1f, 0.2f);
    // A null full-size buffer is refused; the second call is refused for a preview width of 0 with
    // the same code.
    EXPECT_EQ(RZ_UI_OptimizeSingleExpose(8, 8, 8, 8, 0.1f, 0.3f, nullptr, nullptr, p.data(),
                                         p.data()),
              RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_UI_OptimizeSingleExpose(8, 8, 0, 8, 0.1f, 0.3f, p.data(), p.data(), p.data(),
                                         p.data()),
              RZ_ERR_NOBUFFER);
    // Neither refused call may write into p, which served as the preview in both calls and also as
    // the full picture in the second.
    EXPECT_EQ(p, Bracket(8, 8, 0.1f, 0.2f));
}

}  // namespace
