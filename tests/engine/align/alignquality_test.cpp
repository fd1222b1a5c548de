/*
 * Checks how the engine's align quality levels and zoom tables are set.
 * RZ_UI_SetAlignQualityValues writes a set of shared RZ_align_* globals, and RZ_UI_CalcZoomTable
 * fills the 65536-entry RZ_izoomtable with values from 0 to 16384. Both print their values only
 * while kernel output is on. The fixture silences that output in SetUp and puts level 1 and the
 * linear table back in TearDown, so later tests see known globals.
 */
#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected global values for one quality level; printedLevel is what RZ_UI_GetAlignQualityLevel
// must report after the level is set.
struct LevelRow {
    unsigned level;
    float minimumImprove;
    int maxPasses;
    float scrollRadius;
    int scrollStopX, scrollStopY, scrollRate, detailStop;
    float zoomPercent;
    int zoomSteps, zoomCenter, zoomRate, zoomRateC;
    float rotateMaxAngle;
    int rotateSteps, rotateCenter, rotateRate, rotateRateC;
    int printedLevel;
};

// Levels 0 to 3 each have their own values; levels 5 and 0xFFFFFFFF expect exactly the level 1
// row, so out-of-range levels must fall back to level 1.
const LevelRow kRows[] = {
    {0, 0.001f, 3, 0.04f, 20, 20, 50, 20, 0.12f, 30, 2, 80, 249, 4.0f, 8, 1, 80, 249, 0},
    {1, 0.0008f, 4, 0.06f, 30, 30, 70, 30, 0.15f, 50, 3, 100, 299, 5.0f, 10, 2, 100, 299, 1},
    {2, 0.0006f, 5, 0.09f, 40, 40, 85, 60, 0.16f, 70, 4, 100, 349, 6.0f, 12, 3, 100, 349, 2},
    {3, 0.0004f, 6, 0.12f, 50, 50, 100, 90, 0.17f, 100, 5, 100, 399, 7.0f, 14, 4, 100, 399, 3},
    {5, 0.0008f, 4, 0.06f, 30, 30, 70, 30, 0.15f, 50, 3, 100, 299, 5.0f, 10, 2, 100, 299, 1},
    {0xFFFFFFFFu, 0.0008f, 4, 0.06f, 30, 30, 70, 30, 0.15f, 50, 3, 100, 299, 5.0f, 10, 2, 100, 299, 1},
};

class AlignQualityTest : public ::testing::Test {
protected:
    // Kernel output is switched off here so the capture test starts silent and the other tests
    // print nothing.
    void SetUp() override {
        saved_ = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override {
        // The globals are shared across tests, so the defaults are restored and the saved output
        // flag is put back.
        RZ_UI_SetAlignQualityValues(1);
        RZ_UI_CalcZoomTable(1);
        RZ_UI_SetShowExecuteKernelOutput(saved_);
    }
    int saved_ = 1;
};

}  // namespace

TEST_F(AlignQualityTest, LevelTableAndOutOfRangeLevels) {
    for (const LevelRow& r : kRows) {
        SCOPED_TRACE(r.level);
        // Disturb every shared value first so a missing assignment shows.
        RZ_align_skip_on_no_change = 9;
        RZ_def_pic_min_equality = 9.0f;
        RZ_align_pass_reduce = 9;
        EXPECT_EQ(RZ_UI_SetAlignQualityValues(r.level), 0);
        EXPECT_EQ(RZ_UI_GetAlignQualityLevel(), r.printedLevel);
        EXPECT_FLOAT_EQ(RZ_align_multipass_minimumimprove, r.minimumImprove);
        EXPECT_FLOAT_EQ(RZ_UI_GetAlignMultiPassMinimumImprove(), r.minimumImprove);
        EXPECT_EQ(RZ_align_mulitpass_maxpasses, r.maxPasses);
        EXPECT_EQ(RZ_UI_GetAlignMultiPassMaxPasses(), r.maxPasses);
        EXPECT_FLOAT_EQ(RZ_align_scroll_radius, r.scrollRadius);
        EXPECT_EQ(RZ_align_scroll_equallinesx_stop, r.scrollStopX);
        EXPECT_EQ(RZ_align_scroll_equallinesy_stop, r.scrollStopY);
        EXPECT_EQ(RZ_align_scroll_abtastrate, r.scrollRate);
        EXPECT_EQ(RZ_align_detail_equallines_stop, r.detailStop);
        EXPECT_FLOAT_EQ(RZ_align_zoom_percent, r.zoomPercent);
        EXPECT_EQ(RZ_align_zoom_steps, r.zoomSteps);
        EXPECT_EQ(RZ_align_zoom_centersteps, r.zoomCenter);
        EXPECT_EQ(RZ_align_zoom_abtastrate, r.zoomRate);
        EXPECT_EQ(RZ_align_zoom_abtastrateC, r.zoomRateC);
        EXPECT_FLOAT_EQ(RZ_align_rotate_maxangle, r.rotateMaxAngle);
        EXPECT_EQ(RZ_align_rotate_anglesteps, r.rotateSteps);
        EXPECT_EQ(RZ_align_rotate_centersteps, r.rotateCenter);
        EXPECT_EQ(RZ_align_rotate_abtastrate, r.rotateRate);
        EXPECT_EQ(RZ_align_rotate_abtastrateC, r.rotateRateC);
        // Equal for every level.
        EXPECT_FLOAT_EQ(RZ_def_pic_min_equality, 0.2f);
        EXPECT_FLOAT_EQ(RZ_align_minimum_improvement, 0.001f);
        EXPECT_FLOAT_EQ(RZ_def_pic_percentil_for_equal, 0.99f);
        EXPECT_EQ(RZ_align_zoom_predict_direction, 1);
        EXPECT_EQ(RZ_align_skip_on_no_change, 0);
        EXPECT_EQ(RZ_UI_GetAlignSkipOnNoChange(), 0);
        EXPECT_EQ(RZ_align_use_self_congruence, 0);
        EXPECT_EQ(RZ_align_pass_reduce, 0);
    }
}

// The first capture runs with output still off from SetUp and must stay empty. Level 5 then prints
// as level 1 with 10 angle steps, and every line ends in CR LF.
TEST_F(AlignQualityTest, PrintsValuesOnlyWhileKernelOutputIsOn) {
    testing::internal::CaptureStdout();
    RZ_UI_SetAlignQualityValues(5);
    RZ_UI_CalcZoomTable(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    RZ_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    RZ_UI_SetAlignQualityValues(5);
    RZ_UI_CalcZoomTable(2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(out.find("RZ_align_rotate_anglesteps: 10\r\n"), std::string::npos);
    EXPECT_NE(out.find("RZ_UI_CalcZoomTable: 2\r\n"), std::string::npos);
}

namespace {

// Reference profile of each zoom table type, in double precision.
double zoomProfile(int type, double t) {
    // Pi is cut to single-precision digits; the one-count tolerance below absorbs the difference.
    const double pi = 3.1415927;
    // u is the distance from the midpoint, scaled to 0..1, and s is its side. For t = 0.75, u =
    // 0.5, and type 2 gives (sqrt(0.5) + 1) / 2 ≈ 0.854.
    const double u = std::fabs(t - 0.5) * 2.0;
    const double s = t > 0.5 ? 1.0 : (t < 0.5 ? -1.0 : 0.0);
    switch (type) {
        case 1: return t;
        case 2: return (s * std::sqrt(u) + 1.0) * 0.5;
        case 3: return (s * std::pow(u, 0.333) + 1.0) * 0.5;
        case 4: return (1.0 + std::sin((t - 0.5) * pi)) * 0.5;
        case 5: return (1.0 + std::sin(s * std::sqrt(u) * 0.5 * pi)) * 0.5;
        case 6: return (1.0 + std::sin(s * std::pow(u, 0.333) * 0.5 * pi)) * 0.5;
        default: return 0.0;
    }
}

}  // namespace

TEST_F(AlignQualityTest, ZoomTableLinearIsExactTruncation) {
    RZ_UI_CalcZoomTable(1);
    // Integer truncation is expected. For i = 32767, 32767 * 16384 / 65535 = 8191.87, so the entry
    // is 8191.
    for (long long i = 0; i < 65536; ++i) ASSERT_EQ(RZ_izoomtable[i], i * 16384 / 65535) << i;
    EXPECT_EQ(RZ_izoomtable[0], 0);
    EXPECT_EQ(RZ_izoomtable[65535], 16384);
}

TEST_F(AlignQualityTest, ZoomTableProfilesPerType) {
    for (int type = 2; type <= 6; ++type) {
        SCOPED_TRACE(type);
        RZ_UI_CalcZoomTable(type);
        int previous = -1;
        // A step of 97 samples about 676 entries. Each profile is clamped to 0..1 and must match
        // within one count while never falling.
        for (int i = 0; i < 65536; i += 97) {
            const double f = std::min(1.0, std::max(0.0, zoomProfile(type, i / 65535.0)));
            ASSERT_NEAR(RZ_izoomtable[i], f * 16384.0, 1.0) << i;
            ASSERT_GE(RZ_izoomtable[i], previous) << "profiles rise monotonically";
            previous = RZ_izoomtable[i];
        }
        EXPECT_EQ(RZ_izoomtable[0], 0);
        // t is just below 0.5, so s = -1, and the entry is the truncated profile value.
        EXPECT_EQ(RZ_izoomtable[32767], static_cast<int>(zoomProfile(type, 32767 / 65535.0) * 16384.0));
        EXPECT_GE(RZ_izoomtable[65535], 16383);
        EXPECT_LE(RZ_izoomtable[65535], 16384);
    }
    // S-curves: the square-root curve rises faster near the middle than the linear one.
    RZ_UI_CalcZoomTable(2);
    // The linear entry at 36000 is 9000. With t ≈ 0.549, the square-root profile gives about
    // 0.657, which is roughly 10770.
    EXPECT_GT(RZ_izoomtable[36000], 36000LL * 16384 / 65535);
}

TEST_F(AlignQualityTest, ZoomTableUnknownTypeIsAllZero) {
    // The table is made linear first, so an unknown type must actively overwrite every entry with
    // zero.
    for (int type : {0, 7, -1}) {
        RZ_UI_CalcZoomTable(1);
        RZ_UI_CalcZoomTable(type);
        for (int i = 0; i < 65536; ++i) ASSERT_EQ(RZ_izoomtable[i], 0) << type << " " << i;
    }
}
