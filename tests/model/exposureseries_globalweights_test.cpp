// The series' global-weight rules: the dispatcher hands the preview pictures and the
// master and synthetic flags to the engine and writes the weights back, on flat pictures
// (known luminance) and on the real focus-ring series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/RZ_calc_hdr.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "modeltestsupport.h"
#include "tests/shared/exposurefixture.h"
#include "tests/shared/photoload.h"

namespace {

using exposurefixture::MakeExposure;

std::vector<unsigned short> Flat(int w, int h, double level)
{
    return std::vector<unsigned short>((size_t)w * h * 3, (unsigned short)std::lround(level * 65535.0));
}

class GlobalWeightsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override
    {
        m_Series = std::make_unique<CExposureSeries>(false);
        RZ_UI_SetLuminanzConvRGB(0.3333f, 0.3334f, 0.3333f);
    }

    // Appends flat exposures of the given levels, the master at `master` (-1: none), all
    // with the weight `start`.
    void AddFlat(const std::vector<double>& levels, int master, float start = 0.25f)
    {
        for (size_t i = 0; i < levels.size(); ++i) {
            CExposure* e = MakeExposure(Flat(64, 48, levels[i]), 64, 48);
            ASSERT_NE(e, nullptr);
            e->m_bMaster = (int)i == master;
            e->m_fGlobalWeight = start;
            m_Series->AddExposure(e);
            if (e->m_bMaster)
                m_Series->m_pMaster = e;
        }
    }
    float Weight(int i) const { return m_Series->m_vecExposures[i]->m_fGlobalWeight; }

    std::unique_ptr<CExposureSeries> m_Series;
};

TEST_F(GlobalWeightsTest, OneExposureDarkLightAndMasterDominant)
{
    AddFlat({0.3}, 0);
    struct { int mode; float expected; } cases[] = {
        {6, 1.0f},                               // DarkDominant: Lmax = Lmin + 0.001
        {8, (float)std::pow(0.001, 0.25)},       // LightDominant: about 0.178
        {5, 1.0f},                               // MasterDominant
        {1, 1.0f},                               // Equal
    };
    for (const auto& c : cases) {
        m_Series->m_vecExposures[0]->m_fGlobalWeight = 0.25f;
        EXPECT_EQ(m_Series->CalcGlobalHDRWeights(c.mode), 0) << c.mode;
        EXPECT_NEAR(Weight(0), c.expected, 1e-4f) << c.mode;
    }
}

TEST_F(GlobalWeightsTest, LuminanceRulesReadThePreviewPictures)
{
    AddFlat({0.4, 0.0, 0.8, 0.5, 1.0}, 2);
    ASSERT_EQ(m_Series->CalcGlobalHDRWeights(2), 0);  // Luminance: distance from 0.4
    EXPECT_NEAR(Weight(0), 1.0f, 2e-3f);
    EXPECT_NEAR(Weight(1), 1.0f - std::sqrt(0.4f), 2e-3f);
    EXPECT_NEAR(Weight(2), 1.0f - std::sqrt(0.4f), 2e-3f);
    ASSERT_EQ(m_Series->CalcGlobalHDRWeights(7), 0);  // MidtoneDominant
    EXPECT_NEAR(Weight(3), 1.0f, 2e-3f);
    EXPECT_NEAR(Weight(1), 0.0f, 2e-3f);
    EXPECT_NEAR(Weight(4), 0.0f, 2e-2f);
}

TEST_F(GlobalWeightsTest, MasterDominantFiveExposuresMasterAtTwo)
{
    AddFlat({0.2, 0.3, 0.4, 0.5, 0.6}, 2);
    ASSERT_EQ(m_Series->CalcGlobalHDRWeights(5), 0);
    const float far = 1.0f - std::pow(0.4f, 0.75f), near = 1.0f - std::pow(0.2f, 0.75f);
    const float expected[5] = {far, near, 1.0f, near, far};
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(Weight(j), expected[j], 1e-5f) << j;
    // The master's own flag decides, not the middle position: master moved to 0.
    m_Series->m_vecExposures[2]->m_bMaster = false;
    m_Series->m_vecExposures[0]->m_bMaster = true;
    ASSERT_EQ(m_Series->CalcGlobalHDRWeights(5), 0);
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(Weight(j), 1.0f - std::pow(j / 5.0f, 0.75f), 1e-5f) << j;
}

TEST_F(GlobalWeightsTest, ModesWithoutRuleAndFailuresChangeNothing)
{
    AddFlat({0.2, 0.6}, 1, 0.3f);
    for (int mode : {0, 9, -1}) {
        EXPECT_EQ(m_Series->CalcGlobalHDRWeights(mode), 1) << mode;
        EXPECT_EQ(Weight(0), 0.3f);
        EXPECT_EQ(Weight(1), 0.3f);
    }
    // A missing preview picture: the measuring rule refuses and no weight moves.
    std::free(m_Series->m_vecExposures[0]->m_pPreviewBuffer);
    m_Series->m_vecExposures[0]->m_pPreviewBuffer = nullptr;
    EXPECT_EQ(m_Series->CalcGlobalHDRWeights(6), -2);
    EXPECT_EQ(Weight(0), 0.3f);
    EXPECT_EQ(Weight(1), 0.3f);
}

TEST_F(GlobalWeightsTest, EmptySeriesWritesNothing)
{
    EXPECT_EQ(m_Series->CalcGlobalHDRWeights(1), 0);
    EXPECT_EQ(m_Series->CalcGlobalHDRWeights(3), 0);
}

// The real focus-ring series: congruence gives the master and a synthetic exposure exactly
// 1.0 and every other image the square of its congruence with the master (0..1).
TEST_F(GlobalWeightsTest, CongruenceOnTheFocusRingSeries)
{
    for (int i = 0; i < 6; ++i) {
        std::vector<unsigned short> picture;
        int w = 0, h = 0;
        ASSERT_TRUE(photoload::LoadJpegRGB16(std::string(NEVKO_TESTDATA_DIR) + "/focus-ring/step" +
                                                 std::to_string(i) + ".jpg",
                                             &picture, &w, &h, [](int fw, int fh, int* sw, int* sh) {
                                                 *sw = 320;
                                                 *sh = fh * 320 / fw;
                                                 return true;
                                             }));
        CExposure* e = MakeExposure(picture, w, h);
        ASSERT_NE(e, nullptr);
        e->m_bMaster = i == 2;
        e->m_bSynthetic = i == 5;
        e->m_fGlobalWeight = -5.0f;
        m_Series->AddExposure(e);
    }
    for (int mode : {3, 4}) {
        ASSERT_EQ(m_Series->CalcGlobalHDRWeights(mode), 0) << mode;
        EXPECT_EQ(Weight(2), 1.0f) << mode;
        EXPECT_EQ(Weight(5), 1.0f) << mode;
        for (int j : {0, 1, 3, 4}) {
            EXPECT_GE(Weight(j), 0.0f) << mode << " " << j;
            EXPECT_LE(Weight(j), 1.0f) << mode << " " << j;
        }
    }
    // The neighbour in focus agrees better with the master than the far end of the ring.
    ASSERT_EQ(m_Series->CalcGlobalHDRWeights(3), 0);
    EXPECT_GT(Weight(1), Weight(0) - 1e-6f);
    EXPECT_GT(Weight(3), Weight(4) - 1e-6f);
}

}  // namespace
