// Pre-pass tables: probe entries against the curve formulas, documented values, brush
// skip rule and identical tables for one and many threads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/RZ_launchguard.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"

namespace {

const int kEntries = 65536;
const float kToFloat = 1.5259022e-05f;
const int kProbes[] = {0, 1, 2, 255, 256, 257, 1000, 12345, 32767, 32768, 50000, 65534, 65535};

inline float X(int i) { return (float)i * kToFloat; }

}  // namespace

TEST(PrePassComposite, ExponentRule)
{
    struct Case {
        float luminance, exponent;
    } cases[] = {{1.0f, 1.0f}, {0.5f, 2.25f}, {0.1f, 3.61f}, {1.9f, 0.325f}, {1.4f, 0.7f}};
    for (const Case& c : cases)
        EXPECT_NEAR(RZ_PrePassCompositeExponent(c.luminance), c.exponent, 1e-5f) << c.luminance;
}

TEST(PrePassComposite, IdentityAtLuminanceOneAndProbes)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    RZ_PrePass_Composite(1.0f);
    int lower = 0;
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_TRUE(RZ_itemp_table[i] == i || RZ_itemp_table[i] == i - 1) << i;
        lower += RZ_itemp_table[i] != i;
    }
    EXPECT_EQ(lower, 512);  // float truncation loses one on 512 entries
    EXPECT_EQ(RZ_itemp_table[257], 256);

    RZ_PrePass_Composite(0.5f);
    EXPECT_EQ(RZ_itemp_table[32768], 13777);
    for (float lum : {0.1f, 0.5f, 1.9f}) {
        RZ_PrePass_Composite(lum);
        const float e = RZ_PrePassCompositeExponent(lum);
        for (int i : kProbes)
            EXPECT_EQ(RZ_itemp_table[i], (int)(powf(X(i), e) * 65535.0f)) << lum << " " << i;
    }
}

TEST(PrePassTexture, ExponentsFromGammasAndArea)
{
    float eR, eG, eB, p;
    // Defaults: identity channel curves, brightness exponent 1 + 0.2 a.
    RZ_PrePassTextureExponents(0.5f, 0.5f, 0.5f, 1.0f, 1000, 500, 100, 50, &eR, &eG, &eB, &p);
    EXPECT_NEAR(eR, 1.0f, 1e-6f);
    EXPECT_NEAR(eG, 1.0f, 1e-6f);
    EXPECT_NEAR(eB, 1.0f, 1e-6f);
    EXPECT_NEAR(p, 1.0f + (500000.0f / 5001.0f) * 0.2f, 1e-4f);
    // Red raised: g_R = 1.995, d_R = 0.995 lowers the two others by 0.4975.
    RZ_PrePassTextureExponents(0.0f, 0.5f, 0.5f, 1.0f, 10, 10, 10, 10, &eR, &eG, &eB, nullptr);
    EXPECT_NEAR(eR, 1.995f, 1e-5f);
    EXPECT_NEAR(eG, 0.5025f, 1e-5f);
    EXPECT_NEAR(eB, 0.5025f, 1e-5f);
    // All three at 0: each 1.995 - 0.995 = 1; all at 1: 0.005 - 0.995 clamps to 0.
    RZ_PrePassTextureExponents(0.0f, 0.0f, 0.0f, 1.0f, 10, 10, 10, 10, &eR, &eG, &eB, nullptr);
    EXPECT_NEAR(eG, 1.0f, 1e-5f);
    RZ_PrePassTextureExponents(1.0f, 1.0f, 1.0f, 1.0f, 10, 10, 10, 10, &eR, &eG, &eB, nullptr);
    EXPECT_EQ(eB, 0.0f);
    // Full specularity: s = 1, p = 1 + 256 a 0.2; large pictures do not overflow the areas.
    RZ_PrePassTextureExponents(0.5f, 0.5f, 0.5f, 256.0f, 16383, 16383, 1023, 1023, nullptr, nullptr,
                               nullptr, &p);
    const double a = (16383.0 * 16383.0) / (1023.0 * 1023.0 + 1.0);
    EXPECT_NEAR(p, 1.0 + 256.0 * a * 0.2, 1e-5 * (256.0 * a * 0.2));
}

TEST(PrePassTexture, TablesAtProbes)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    RZ_PrePass_Texture(0.5f, 0.5f, 0.5f, 1.0f, 100, 100, 100, 100);
    for (int i : kProbes) {
        EXPECT_NEAR(RZ_temp2_table[i], X(i), 1e-6f) << i;  // identity channel curves
        EXPECT_NEAR(RZ_temp4_table[i], X(i), 1e-6f) << i;
    }
    const float gR = 0.2f, gG = 0.7f, gB = 0.4f, spec = 64.0f;
    RZ_PrePass_Texture(gR, gG, gB, spec, 3000, 2000, 600, 400);
    float eR, eG, eB, p;
    RZ_PrePassTextureExponents(gR, gG, gB, spec, 3000, 2000, 600, 400, &eR, &eG, &eB, &p);
    for (int i : kProbes) {
        const float x = X(i);
        EXPECT_EQ(RZ_temp_table[i], powf(x, p) - 0.5f + 1.0f) << i;
        EXPECT_EQ(RZ_temp2_table[i], powf(x, eR)) << i;
        EXPECT_EQ(RZ_temp3_table[i], powf(x, eG)) << i;
        EXPECT_EQ(RZ_temp4_table[i], powf(x, eB)) << i;
    }
    EXPECT_EQ(RZ_temp_table[0], 0.5f);
    EXPECT_NEAR(RZ_temp_table[65535], 1.5f, 1e-4f);
}

TEST(PrePassBrush, EdgeValueTableAndSkip)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    EXPECT_EQ(RZ_SPBrushEdgeValue(0.0f), 0.0f);
    EXPECT_EQ(RZ_SPBrushEdgeValue(0.0009f), 0.0f);
    EXPECT_EQ(RZ_SPBrushEdgeValue(1.0f), 1.0f);
    EXPECT_NEAR(RZ_SPBrushEdgeValue(0.5f), powf(0.5f, 0.166f), 1e-7f);

    RZ_PrePass_SPBrush(0.7f);  // make sure the next call sees a change
    EXPECT_EQ(RZ_PrePass_SPBrush(0.0f), 1);
    for (int i = 0; i < kEntries; ++i)
        ASSERT_EQ(RZ_SP_BrushEdgeTable[i], 0) << i;
    // Same value again (0.0005 also gives v = 0): skipped, table unchanged.
    EXPECT_EQ(RZ_PrePass_SPBrush(0.0005f), 0);

    for (float e : {0.3f, 1.0f}) {
        EXPECT_EQ(RZ_PrePass_SPBrush(e), 1);
        const float v = RZ_SPBrushEdgeValue(e);
        for (int i : kProbes) {
            const int want = (int)(powf(X(i), 1.0f - 0.25f * v) * v * 65535.0f);
            EXPECT_EQ(RZ_SP_BrushEdgeTable[i], want > 65535 ? 65535 : want) << e << " " << i;
        }
        EXPECT_EQ(RZ_PrePass_SPBrush(e), 0);
    }
    EXPECT_EQ(RZ_SP_BrushEdgeTable[65535], 65535);
}

TEST(PrePassBrush, PassUnderCancelRequestIsNotRemembered)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    RZ_PrePass_SPBrush(0.2f);
    RZ_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(RZ_PrePass_SPBrush(0.9f), 1);  // nothing queued: table not filled
    RZ_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(RZ_PrePass_SPBrush(0.9f), 1);  // so the next call fills it
    EXPECT_EQ(RZ_SP_BrushEdgeTable[65535], (int)(RZ_SPBrushEdgeValue(0.9f) * 65535.0f));
}

TEST(PrePassStencil, VariationCurveAsFloat)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    for (float variation : {0.0f, 0.5f, 1.0f}) {
        RZ_PrePass_StencilVariation(variation);
        const float e = 2.0f * (0.8f - 0.5f * variation);
        for (int i : kProbes)
            EXPECT_EQ(RZ_temp_table[i], powf(X(i), e) * 65535.0f) << variation << " " << i;
    }
    // Not truncated: a fractional entry stays fractional.
    RZ_PrePass_StencilVariation(0.0f);
    EXPECT_NE(RZ_temp_table[1000], std::floor(RZ_temp_table[1000]));
}

TEST(PrePassChannelDifference, PowerCurveAndNegativeExponent)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    for (float e : {1.0f, 0.25f, 0.6f}) {
        RZ_PrePass_ChannelDifference(e);
        for (int i : kProbes)
            EXPECT_EQ(RZ_itemp_table[i], (int)(powf(X(i), e) * 65535.0f)) << e << " " << i;
    }
    // An exponent below 0 makes entry 0 infinite: stored as the int limit, not undefined.
    RZ_PrePass_ChannelDifference(-0.5f);
    EXPECT_EQ(RZ_itemp_table[0], 2147483520);
    EXPECT_EQ(RZ_itemp_table[65535], (int)(powf(X(65535), -0.5f) * 65535.0f));
}

TEST(PrePassThreads, OneAndManyThreadsGiveIdenticalTables)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    testsupport::ThreadCountScope guard;  // restores the thread count
    struct Pass {
        const char* name;
        std::function<void()> run;
        std::function<std::vector<float>()> read;
    };
    auto ints = [] { return std::vector<float>(RZ_itemp_table, RZ_itemp_table + kEntries); };
    auto temps = [] {
        std::vector<float> t(RZ_temp_table, RZ_temp_table + kEntries);
        t.insert(t.end(), RZ_temp2_table, RZ_temp2_table + kEntries);
        t.insert(t.end(), RZ_temp3_table, RZ_temp3_table + kEntries);
        t.insert(t.end(), RZ_temp4_table, RZ_temp4_table + kEntries);
        return t;
    };
    float brushEdge = 0.1f;
    const Pass passes[] = {
        {"composite", [] { RZ_PrePass_Composite(0.37f); }, ints},
        {"texture", [] { RZ_PrePass_Texture(0.3f, 0.6f, 0.45f, 20.0f, 4000, 3000, 800, 600); }, temps},
        {"brush",
         [&] {
             brushEdge = brushEdge == 0.1f ? 0.2f : 0.1f;  // a changed value each run
             RZ_PrePass_SPBrush(0.6f);
             RZ_PrePass_SPBrush(brushEdge);
             RZ_PrePass_SPBrush(0.6f);
         },
         [] { return std::vector<float>(RZ_SP_BrushEdgeTable, RZ_SP_BrushEdgeTable + kEntries); }},
        {"stencil", [] { RZ_PrePass_StencilVariation(0.3f); },
         [] { return std::vector<float>(RZ_temp_table, RZ_temp_table + kEntries); }},
        {"difference", [] { RZ_PrePass_ChannelDifference(0.4f); }, ints},
    };
    for (const Pass& pass : passes) {
        RZ_UI_SetIdealThreadCount(1);
        pass.run();
        const std::vector<float> one = pass.read();
        for (int threads : {3, 7, 32}) {
            RZ_UI_SetIdealThreadCount(threads);
            // Spoil the table first so that an entry no task writes shows up.
            RZ_PrePass_Composite(1.9f);
            RZ_PrePass_StencilVariation(1.5f);
            RZ_PrePass_Texture(0.0f, 1.0f, 0.0f, 200.0f, 10, 10, 10, 10);
            RZ_PrePass_SPBrush(0.05f);
            pass.run();
            const std::vector<float> many = pass.read();
            ASSERT_EQ(one.size(), many.size());
            for (size_t i = 0; i < one.size(); ++i)
                ASSERT_EQ(one[i], many[i]) << pass.name << " threads " << threads << " entry " << i;
        }
    }
}
