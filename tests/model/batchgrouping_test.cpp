// Batch grouping rules: the luminance gate, the joining threshold, the automatic and the
// fixed choice of a series and the load wave size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/batchgrouping.h"

namespace {

TEST(BatchGrouping, ThresholdFollowsLuminance)
{
    const struct { float luminance, threshold; } cases[] = {
        {0.5f, 0.4f}, {0.9f, 0.3f}, {0.1f, 0.3f}, {0.01f, 0.21f}, {0.8f, 0.4f}, {0.2f, 0.4f},
        {0.94f, 0.26f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BatchJoinThreshold(c.luminance), c.threshold, 1e-6f) << c.luminance;
}

TEST(BatchGrouping, LuminanceGate)
{
    EXPECT_FALSE(BatchLuminanceGroupable(0.005f));
    EXPECT_TRUE(BatchLuminanceGroupable(0.01f));
    EXPECT_TRUE(BatchLuminanceGroupable(0.949f));
    EXPECT_FALSE(BatchLuminanceGroupable(0.95f));
    EXPECT_FALSE(BatchLuminanceGroupable(std::numeric_limits<float>::quiet_NaN()));
}

struct SeriesState
{
    float similarity;
    int images;
};

// The automatic choice over series (oldest first); asked lists the indices whose
// similarity was asked, in order.
int Choose(const std::vector<SeriesState>& series, float threshold, std::vector<int>* asked = nullptr)
{
    return BatchChooseSeries(
        int(series.size()), threshold, [&](int i) { return series[size_t(i)].images; },
        [&](int i) {
            if (asked)
                asked->push_back(i);
            return series[size_t(i)].similarity;
        });
}

TEST(BatchGrouping, AutomaticChoice)
{
    // Equal to the threshold never joins; nothing above it starts a new series.
    EXPECT_EQ(Choose({{0.4f, 2}}, 0.4f), -1);
    EXPECT_EQ(Choose({}, 0.4f), -1);
    // The best above the threshold wins; of two equal the newer one.
    EXPECT_EQ(Choose({{0.7f, 2}, {0.5f, 2}, {0.6f, 2}}, 0.4f), 0);
    EXPECT_EQ(Choose({{0.6f, 2}, {0.6f, 2}, {0.1f, 2}}, 0.4f), 1);
    // 0.99 joins at once, the newest such series, without asking older ones.
    std::vector<int> asked;
    EXPECT_EQ(Choose({{1.0f, 2}, {0.99f, 2}, {0.5f, 2}}, 0.4f, &asked), 1);
    EXPECT_EQ(asked, (std::vector<int>{2, 1}));
    // A full series is passed by, its similarity never asked.
    asked.clear();
    EXPECT_EQ(Choose({{0.6f, 3}, {1.0f, kBatchMaxSeriesImages}}, 0.4f, &asked), 0);
    EXPECT_EQ(asked, (std::vector<int>{0}));
    EXPECT_EQ(Choose({{0.6f, 3}, {1.0f, kBatchMaxSeriesImages - 1}}, 0.4f), 1);
}

TEST(BatchGrouping, FixedGroupsOfThreeOverSevenImages)
{
    QVector<SBatchSeriesSize> series;
    for (int image = 0; image < 7; ++image) {
        const int i = BatchChooseFixedSeries(series, 3, 640, 480);
        if (i < 0)
            series.push_back({1, 640, 480});
        else
            ++series[i].images;
    }
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0].images, 3);
    EXPECT_EQ(series[1].images, 3);
    EXPECT_EQ(series[2].images, 1);
    // Another size starts its own series; the size must match in both directions.
    EXPECT_EQ(BatchChooseFixedSeries(series, 3, 480, 640), -1);
    EXPECT_EQ(BatchChooseFixedSeries(series, 3, 640, 480), 2);
}

TEST(BatchGrouping, WaveSize)
{
    EXPECT_EQ(BatchLoadWaveSize(0, 8), 8);
    EXPECT_EQ(BatchLoadWaveSize(1, 8), 1);
    EXPECT_EQ(BatchLoadWaveSize(3, 8), 3);
    EXPECT_EQ(BatchLoadWaveSize(0, 0), 1);
}

}  // namespace
