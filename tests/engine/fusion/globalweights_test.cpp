// Global exposure weights: the worked cases of every rule, the dispatcher's modes, the
// congruence rules against a direct measurement, and the failure paths.
#include "align/RZ_mtb.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "fusion/RZ_globalweights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;

class GlobalWeights : public ::testing::Test {
protected:
    // Brings the engine up once for the whole suite, before the first test, rather than once per
    // test.
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    // Disarms the allocation-failure injection after every test, so a test that stops on a failed
    // assertion while failures are armed cannot pass them on to the next test.
    void TearDown() override { RZ_FrameFailNextAllocations(0); }
};

// Runs the luminance-only entry point for one mode and expects it to return 0. The output is
// prefilled with -5, a value none of the rules produce, so any entry the call skips shows up in
// the comparisons.
std::vector<float> FromLuminance(int mode, std::vector<float> lum)
{
    std::vector<float> w(lum.size(), -5.0f);
    EXPECT_EQ(RZ_GlobalHDRWeightsFromLuminance(mode, (int)lum.size(), lum.data(), w.data()), 0);
    return w;
}

TEST_F(GlobalWeights, LuminanceRulesWorkedCases)
{
    // The luminance rule is expected to give 1 - sqrt(|L - 0.4|): L = 0.4 scores 1, 0.0 and 0.8
    // (both 0.4 away) share k, and 1.0 (0.6 away) scores 1 - sqrt(0.6).
    const float k = 1.0f - std::sqrt(0.4f);  // about 0.368
    auto w = FromLuminance(RZ_GLOBALWEIGHT_LUMINANCE, {0.4f, 0.0f, 0.8f, 1.0f});
    EXPECT_NEAR(w[0], 1.0f, 1e-6);
    EXPECT_NEAR(w[1], k, 1e-6);
    EXPECT_NEAR(w[2], k, 1e-6);
    EXPECT_NEAR(w[3], 1.0f - std::sqrt(0.6f), 1e-6);

    // The midtone rule is expected to give sqrt(1 - 2|L - 0.5|): 0.5 scores 1, both ends score 0,
    // and 0.25 gives sqrt(1 - 0.5).
    w = FromLuminance(RZ_GLOBALWEIGHT_MIDTONEDOMINANT, {0.5f, 0.0f, 1.0f, 0.25f});
    EXPECT_NEAR(w[0], 1.0f, 1e-6);
    EXPECT_NEAR(w[1], 0.0f, 1e-6);
    EXPECT_NEAR(w[2], 0.0f, 1e-6);
    EXPECT_NEAR(w[3], std::sqrt(0.5f), 1e-6);

    // One exposure: Lmax = Lmin + 0.001.
    EXPECT_NEAR(FromLuminance(RZ_GLOBALWEIGHT_DARKDOMINANT, {0.3f})[0], 1.0f, 1e-6);
    // The light rule maps the lowest luminance to the floor 0.001 before the fourth root, so a
    // lone exposure, whose range is only the added 0.001, gets 0.001^0.25 rather than 1.
    EXPECT_NEAR(FromLuminance(RZ_GLOBALWEIGHT_LIGHTDOMINANT, {0.3f})[0], std::pow(0.001f, 0.25f), 1e-6);

    // Three exposures 0.2, 0.4, 0.6: dark divides by range + 0.1, light by the range alone.
    w = FromLuminance(RZ_GLOBALWEIGHT_DARKDOMINANT, {0.2f, 0.4f, 0.6f});
    // Dark rule worked out: w = 1 - (L - 0.2) / (0.4 + 0.1), giving 1, 0.6 and 0.2.
    EXPECT_NEAR(w[0], 1.0f, 1e-6);
    EXPECT_NEAR(w[1], 1.0f - 0.2f / 0.5f, 1e-5);
    EXPECT_NEAR(w[2], 1.0f - 0.4f / 0.5f, 1e-5);
    w = FromLuminance(RZ_GLOBALWEIGHT_LIGHTDOMINANT, {0.2f, 0.4f, 0.6f});
    // Light rule worked out: w = ((L - 0.2) / 0.4 * 0.999 + 0.001)^0.25, giving 0.001^0.25, about
    // 0.84 for the middle, and exactly 1 at the top.
    EXPECT_NEAR(w[0], std::pow(0.001f, 0.25f), 1e-5);
    EXPECT_NEAR(w[1], std::pow(0.5f * 0.999f + 0.001f, 0.25f), 1e-5);
    EXPECT_NEAR(w[2], 1.0f, 1e-5);

    // The equal mode is not served by the luminance entry point: it returns 1 and leaves the
    // output alone. One float serves here as both input and output.
    float out = 3.0f;
    EXPECT_EQ(RZ_GlobalHDRWeightsFromLuminance(RZ_GLOBALWEIGHT_EQUAL, 1, &out, &out), 1);
    EXPECT_EQ(out, 3.0f);
}

// Master-dominant rule: w = 1 - (|j - master| / n)^0.75. With n = 5 and the master at 2, the
// neighbours at distance 1 use 0.2 and the ends use 0.4, symmetric around the master.
TEST_F(GlobalWeights, MasterDominantWorkedCases)
{
    std::vector<float> w(5);
    const int master[5] = {0, 0, 1, 0, 0};
    ASSERT_EQ(RZ_CalcGlobalHDRWeightsMasterDominant(5, master, w.data()), 0);
    const float a = 1.0f - std::pow(0.4f, 0.75f), b = 1.0f - std::pow(0.2f, 0.75f);
    const float expected[5] = {a, b, 1.0f, b, a};
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(w[j], expected[j], 1e-6) << j;

    // With no master flagged the rule centres on n / 2, here 2 of 4, so position 0 lies 2 / 4 =
    // 0.5 away.
    const int none[4] = {0, 0, 0, 0};  // no master: position n / 2
    ASSERT_EQ(RZ_CalcGlobalHDRWeightsMasterDominant(4, none, w.data()), 0);
    EXPECT_NEAR(w[2], 1.0f, 1e-6);
    EXPECT_NEAR(w[0], 1.0f - std::pow(0.5f, 0.75f), 1e-6);

    // A single exposure that is its own master is at distance 0, hence 1.
    const int one[1] = {1};
    ASSERT_EQ(RZ_CalcGlobalHDRWeightsMasterDominant(1, one, w.data()), 0);
    EXPECT_NEAR(w[0], 1.0f, 1e-6);
}

// Flat grey pictures of the given values (average luminance = value / 65535).
struct Series {
    // Every picture in a series shares this 24 x 16 size, which is passed to the engine along with
    // the pictures.
    int w = 24, h = 16;
    std::vector<Picture> pics;
    std::vector<const unsigned short*> ptrs;
    std::vector<int> master, synthetic;
    std::vector<float> weights;
    void Add(Picture p, int isMaster = 0, int isSynthetic = 0)
    {
        pics.push_back(std::move(p));
        master.push_back(isMaster);
        synthetic.push_back(isSynthetic);
        // Weights start at -1, outside every rule's range, so a slot the engine skips stays
        // visible.
        weights.push_back(-1.0f);
        // ptrs is rebuilt from pics after every Add, so it holds exactly one pointer per picture,
        // in the same order as the flag and weight arrays.
        ptrs.clear();
        for (auto& q : pics)
            ptrs.push_back(q.data());
    }
    // Runs the full dispatcher on the whole series in one mode and returns its status, so tests
    // can check both the codes and the weights.
    int Run(int mode)
    {
        return RZ_UI_CalcGlobalHDRWeights(mode, (int)pics.size(), ptrs.data(), master.data(), synthetic.data(),
                                          w, h, weights.data());
    }
};

Picture Flat(int w, int h, uint16_t v)
{
    // Three interleaved channels per pixel, all set to v.
    return Picture((size_t)w * h * 3, v);
}

// Diagonal bands of grey whose brightness is scaled by `gain`; `shift` moves the pattern.
Picture Pattern(int w, int h, float gain, int shift)
{
    Picture p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The band index 0..5 steps every three columns and every four rows, so the stripes
            // run diagonally; shift slides them sideways to make a moved scene.
            const int band = ((x + shift) / 3 + y / 4) % 6;
            // Band b gives 4000 + 9000 b before the gain, from 4000 up to 49000; at gain 0.5, band
            // 5 becomes 24500. Anything above 65535 would clip.
            const uint16_t v = (uint16_t)std::min(65535.0f, (4000 + band * 9000) * gain);
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = v;
        }
    return p;
}

TEST_F(GlobalWeights, DispatcherMeasuresThePictures)
{
    // Near-equal channel coefficients summing to 1 make a flat grey picture's average luminance
    // equal its value over 65535; for example, 26214 gives about 0.4. The 1e-3 tolerances cover
    // the rounding.
    RZ_UI_SetLuminanzConvRGB(0.3333f, 0.3334f, 0.3333f);
    Series s;
    s.Add(Flat(s.w, s.h, 26214));  // L = 0.4
    s.Add(Flat(s.w, s.h, 0));      // L = 0
    s.Add(Flat(s.w, s.h, 52428));  // L = 0.8
    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_LUMINANCE), 0);
    EXPECT_NEAR(s.weights[0], 1.0f, 1e-3);
    EXPECT_NEAR(s.weights[1], 1.0f - std::sqrt(0.4f), 1e-3);
    EXPECT_NEAR(s.weights[2], 1.0f - std::sqrt(0.4f), 1e-3);

    // Dark rule on 0.4, 0 and 0.8: Lmin is 0 and the range plus 0.1 is 0.9, so the darkest gets 1
    // and the brightest gets 1 - 0.8 / 0.9.
    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_DARKDOMINANT), 0);
    EXPECT_NEAR(s.weights[1], 1.0f, 1e-3);
    EXPECT_NEAR(s.weights[2], 1.0f - 0.8f / 0.9f, 1e-3);
    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_MIDTONEDOMINANT), 0);
    // Midtone rule at L = 0.4: sqrt(1 - 2 * 0.1) = sqrt(0.8).
    EXPECT_NEAR(s.weights[0], std::sqrt(0.8f), 1e-3);
    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_LIGHTDOMINANT), 0);
    EXPECT_NEAR(s.weights[2], 1.0f, 1e-3);

    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_EQUAL), 0);
    for (float v : s.weights)
        EXPECT_EQ(v, 1.0f);

    // Modes outside 1..8 return 1 and must not write the weights. The weights are reset to 0.25
    // before each try so that a stray write shows.
    for (int mode : {0, 9, -1}) {
        s.weights.assign(3, 0.25f);
        EXPECT_EQ(s.Run(mode), 1) << mode;
        for (float v : s.weights)
            EXPECT_EQ(v, 0.25f) << mode;
    }
}

TEST_F(GlobalWeights, CongruenceRulesSquareTheCongruenceWithTheMaster)
{
    Series s;
    s.Add(Pattern(s.w, s.h, 0.5f, 0));        // same scene, darker
    s.Add(Pattern(s.w, s.h, 1.0f, 0), 1);     // master
    s.Add(Pattern(s.w, s.h, 1.0f, 5));        // moved scene
    s.Add(Pattern(s.w, s.h, 0.3f, 9), 0, 1);  // synthetic: 1 whatever it shows
    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_CONGRUENCE), 0);

    // Direct measurement with the level maps.
    const size_t px = (size_t)s.w * s.h;
    // Level maps hold one byte per pixel; tmp is the scratch buffer the smoothing uses.
    std::vector<unsigned char> ref(px), map(px), tmp(px);
    // The master's map is built once and smoothed with the same parameter 2 as each compared
    // picture, so both go through identical steps.
    RZ_convertToMTB(s.ptrs[1], ref.data(), s.w, s.h, nullptr, nullptr, nullptr);
    RZ_smoothMTB(2, s.w, s.h, ref.data(), tmp.data());
    // The entries for the master and the synthetic picture stay 1; only exposures 0 and 2 are
    // measured.
    std::vector<float> c(4, 1.0f);
    for (int j : {0, 2}) {
        RZ_convertToMTB(s.ptrs[j], map.data(), s.w, s.h, nullptr, nullptr, nullptr);
        RZ_smoothMTB(2, s.w, s.h, map.data(), tmp.data());
        c[j] = RZ_calcMTBcongruence(ref.data(), map.data(), s.w, s.h);
    }
    // The master and the synthetic picture get exactly 1 without any measurement.
    EXPECT_EQ(s.weights[1], 1.0f);
    EXPECT_EQ(s.weights[3], 1.0f);
    EXPECT_FLOAT_EQ(s.weights[0], c[0] * c[0]);
    EXPECT_FLOAT_EQ(s.weights[2], c[2] * c[2]);
    EXPECT_GT(s.weights[0], s.weights[2]);  // the darker copy lies over the master, the moved one not

    ASSERT_EQ(s.Run(RZ_GLOBALWEIGHT_LUMINANCECONGRUENCE), 0);
    EXPECT_EQ(s.weights[1], 1.0f);
    EXPECT_EQ(s.weights[3], 1.0f);
    for (int j : {0, 2}) {
        const float l = RZ_MT_GetAverageLuminanceFull(s.ptrs[j], (float)s.w, (float)s.h);
        // The luminance-congruence factor 0.5 + 0.5 (2|0.5 - L|)^0.25 halves the congruence term
        // for a picture at mid grey (L = 0.5) and leaves it whole at L = 0 or 1.
        EXPECT_NEAR(s.weights[j], c[j] * c[j] * (0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f)), 1e-5)
            << j;
    }
}

TEST_F(GlobalWeights, CongruenceFailuresChangeNothing)
{
    Series s;
    s.Add(Pattern(s.w, s.h, 0.5f, 0));
    s.Add(Pattern(s.w, s.h, 1.0f, 0), 1);
    // Failing the first allocation and failing the first three must both end in -1, with weight 0
    // still at 0.5.
    for (int failing : {1, 3}) {
        s.weights.assign(2, 0.5f);
        RZ_FrameFailNextAllocations(failing);
        EXPECT_EQ(s.Run(RZ_GLOBALWEIGHT_CONGRUENCE), -1) << failing;
        // Disarmed right after the call, so the checks below and the next round run with normal
        // allocation.
        RZ_FrameFailNextAllocations(0);
        EXPECT_EQ(s.weights[0], 0.5f);
    }
    // Clearing the only master flag makes the congruence-based mode return -2, again leaving the
    // weights as they were.
    s.master[1] = 0;  // no master to compare with
    EXPECT_EQ(s.Run(RZ_GLOBALWEIGHT_LUMINANCECONGRUENCE), -2);
    EXPECT_EQ(s.weights[0], 0.5f);
}

TEST_F(GlobalWeights, EmptySeriesChangesNothing)
{
    // Every valid mode accepts an empty series with all-null buffers and returns 0.
    for (int mode = 1; mode <= 8; ++mode)
        EXPECT_EQ(RZ_UI_CalcGlobalHDRWeights(mode, 0, nullptr, nullptr, nullptr, 0, 0, nullptr), 0) << mode;
}

}  // namespace
