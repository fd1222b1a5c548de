// Depth map: the winning exposure per pixel as a grey value, against a scalar reference on
// a three-region stack, the tie and manual-weight rules, the usable-exposure scan, the
// early returns, the in-place expansion into RGB, and the depth rows written by the fusion
// itself.
#include "core/RZ_launchguard.h"
#include "frame/RZ_frame.h"
#include "fusion/RZ_depthmap.h"
#include "fusion/RZ_hdrdata.h"
#include "fusion/RZ_normalize.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct Stack {
    int w, h, n;
    std::vector<std::vector<uint16_t>> pictures, weights;
    std::vector<std::vector<short>> manual;
    std::vector<uint16_t> result, depth;
    std::unique_ptr<RZ_HDR_DATA> record{new RZ_HDR_DATA()};

    Stack(int width, int height, int count) : w(width), h(height), n(count)
    {
        const size_t px = (size_t)w * h;
        pictures.assign(n, std::vector<uint16_t>(px * 3, 1000));
        weights.assign(n, std::vector<uint16_t>(px, 0));
        manual.assign(n, std::vector<short>(px, 0));
        result.assign(px * 3, 0);
        depth.assign(px * 3, 0xABCD);
        record->width = w;
        record->height = h;
        for (int i = 0; i < n; ++i) {
            record->exposure[i] = pictures[i].data();
            record->weightmap[i] = weights[i].data();
            record->manualweightmap[i] = manual[i].data();
        }
        record->result = result.data();
        record->depthmap = depth.data();
    }
    // Runs the depth map in `bands` bands as the series' jobs split the rows.
    void Run(int bands, int invert)
    {
        int start = 0;
        for (int j = 1; j <= bands; ++j) {
            const int end = std::min(h, (int)((float)j * (float)h * (1.0f / bands)));
            RZ_UI_calcDepthMapFusion(record.get(), start, j == bands ? h : end, invert);
            start = end;
        }
    }
    uint16_t At(int x, int y) const { return depth[(size_t)y * w + x]; }
};

// Bits 8..31 of the tests' generator's next state.
uint32_t Next(uint32_t* s)
{
    return testsupport::LcgNext(s) >> 8;
}

TEST(DepthMap, GreyValuesSpreadOverTheExposures)
{
    EXPECT_EQ(RZ_DepthMapGreyValue(0, 1, 0), 65535);
    EXPECT_EQ(RZ_DepthMapGreyValue(0, 1, 1), 0);
    EXPECT_EQ(RZ_DepthMapGreyValue(0, 3, 0), 65535);
    EXPECT_EQ(RZ_DepthMapGreyValue(1, 3, 0), 32767);
    EXPECT_EQ(RZ_DepthMapGreyValue(2, 3, 0), 0);
    EXPECT_EQ(RZ_DepthMapGreyValue(1, 3, 1), 65535 - 32767);
    for (int n = 2; n <= 1000; n += 37) {
        // trunc((n - 1) x c) with c rounded in single precision: 65535 or just below.
        EXPECT_GE(RZ_DepthMapGreyValue(0, n, 0), 65534) << n;
        EXPECT_GT(RZ_DepthMapGreyValue(n / 2 - 1, n, 0), RZ_DepthMapGreyValue(n / 2, n, 0)) << n;
        EXPECT_EQ(RZ_DepthMapGreyValue(n - 1, n, 0), 0) << n;
    }
}

TEST(DepthMap, ThreeRegionStackGivesThreePlateaus)
{
    Stack s(45, 37, 3);
    uint32_t seed = 99;
    // Region r (columns 15 r .. 15 r + 14) is sharpest in exposure r; noise everywhere.
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const int region = x / 15;
                const int base = region == i ? 40000 : 10000;
                s.weights[i][(size_t)y * s.w + x] = (uint16_t)(base + (int)(Next(&seed) % 20000));
                s.manual[i][(size_t)y * s.w + x] = (short)((int)(Next(&seed) % 2001) - 1000);
            }
    for (int invert : {0, 1}) {
        s.Run(32, invert);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                // Scalar reference: highest weight + 2 x manual, lowest index on ties.
                int best = 0;
                int score = s.weights[0][(size_t)y * s.w + x] + 2 * s.manual[0][(size_t)y * s.w + x];
                for (int i = 1; i < 3; ++i) {
                    const int sc = s.weights[i][(size_t)y * s.w + x] + 2 * s.manual[i][(size_t)y * s.w + x];
                    if (sc > score) {
                        score = sc;
                        best = i;
                    }
                }
                const int grey[3] = {65535, 32767, 0};
                const int expected = invert ? 65535 - grey[best] : grey[best];
                ASSERT_EQ(s.At(x, y), expected) << x << "," << y;
                ASSERT_EQ(best, x / 15) << x << "," << y;  // the three plateaus
            }
    }
}

TEST(DepthMap, TiesGoToTheLowerIndexAndManualWeightsCountTwice)
{
    Stack s(2, 1, 2);
    // Pixel 0: equal scores. Pixel 1: weights 300 and 0, manual -200 and 0 -> -100 vs 0.
    s.weights[0] = {500, 300};
    s.weights[1] = {500, 0};
    s.manual[0] = {0, -200};
    s.Run(1, 0);
    EXPECT_EQ(s.At(0, 0), 65535);
    EXPECT_EQ(s.At(1, 0), 0);
}

TEST(DepthMap, OnlySlotsWithAllThreeBuffersTakePart)
{
    Stack s(3, 2, 3);
    for (auto& m : s.weights[2])
        m = 60000;  // exposure 2 wins everywhere
    s.record->manualweightmap[1] = nullptr;  // slot 1 is not usable: n = 2
    s.Run(1, 0);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(s.At(x, 1), 0);  // the last of two usable exposures
    s.record->manualweightmap[1] = s.manual[1].data();
    s.record->exposure[0] = nullptr;
    s.record->exposure[2] = nullptr;  // one usable exposure left
    s.Run(1, 0);
    EXPECT_EQ(s.At(0, 0), 65535);
    s.Run(1, 1);
    EXPECT_EQ(s.At(0, 0), 0);
}

TEST(DepthMap, LeavesTheMapAloneWhenItCannotWork)
{
    Stack s(4, 4, 2);
    const std::vector<uint16_t> untouched = s.depth;
    s.record->result = nullptr;
    s.Run(1, 0);
    EXPECT_EQ(s.depth, untouched);
    s.record->result = s.result.data();

    RZ_FrameFailNextAllocations(1);
    RZ_UI_calcDepthMapFusion(s.record.get(), 0, 2, 0);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(s.depth, untouched);

    for (int i = 0; i < 2; ++i)
        s.record->weightmap[i] = nullptr;  // no usable exposure
    s.Run(1, 0);
    EXPECT_EQ(s.depth, untouched);

    RZ_UI_calcDepthMapFusion(nullptr, 0, 4, 0);  // no record: nothing happens
}

TEST(DepthMap, BandsWriteOnlyTheirRowsAndRangesAreClamped)
{
    Stack s(5, 6, 2);
    for (auto& m : s.weights[1])
        m = 9;
    RZ_UI_calcDepthMapFusion(s.record.get(), 2, 4, 0);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(s.At(0, y), y >= 2 && y < 4 ? 0 : 0xABCD) << y;
    RZ_UI_calcDepthMapFusion(s.record.get(), -3, 100, 0);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(s.At(4, y), 0) << y;
    EXPECT_EQ(s.depth[6 * 5], 0xABCD);  // nothing beyond the grey map
}

// The fusion that writes each depth row beside its fused row gives the separate pass's
// depth map and the plain fusion's picture, in any band split, both inverts, with an
// unusable slot between the usable ones; without a depth map it only fuses.
TEST(DepthMap, FusionWritesTheSeparatePassesDepthRows)
{
    RZ_LaunchGuard guard;
    RZ_UI_ResetHDRFusionStatistics();
    Stack s(37, 29, 4);
    uint32_t seed = 7;
    for (int i = 0; i < 4; ++i)
        for (size_t p = 0; p < s.weights[i].size(); ++p) {
            // Few levels, so that ties between exposures are common.
            s.weights[i][p] = (uint16_t)(Next(&seed) % 4 * 16000);
            s.manual[i][p] = (short)((int)(Next(&seed) % 3) * 4000 - 4000);
            for (int c = 0; c < 3; ++c)
                s.pictures[i][3 * p + c] = (uint16_t)(Next(&seed) % 65536);
        }
    s.record->manualweightmap[2] = nullptr;
    const std::vector<uint16_t> blank = s.depth;
    for (int invert : {0, 1}) {
        s.depth = blank;
        s.record->depthmap = s.depth.data();
        s.Run(1, invert);
        const std::vector<uint16_t> expectedDepth = s.depth;
        ASSERT_EQ(RZ_UI_calcHDRfusion(s.record.get(), 0, s.h), 0);
        const std::vector<uint16_t> expectedResult = s.result;
        for (int bands : {1, 3, 29}) {
            s.depth = blank;
            s.record->depthmap = s.depth.data();
            std::fill(s.result.begin(), s.result.end(), 0);
            int start = 0;
            for (int j = 1; j <= bands; ++j) {
                const int end = j == bands ? s.h : j * s.h / bands;
                ASSERT_EQ(RZ_UI_calcHDRfusionWithDepth(s.record.get(), start, end, invert), 0);
                start = end;
            }
            EXPECT_EQ(s.depth, expectedDepth) << invert << " " << bands;
            EXPECT_EQ(s.result, expectedResult) << invert << " " << bands;
        }
    }
    s.record->depthmap = nullptr;
    std::fill(s.result.begin(), s.result.end(), 0);
    ASSERT_EQ(RZ_UI_calcHDRfusionWithDepth(s.record.get(), 0, s.h, 0), 0);
    RZ_UI_ResetHDRFusionStatistics();  // the band summaries left by the calls above
    EXPECT_NE(std::count(s.result.begin(), s.result.end(), 0), (long)s.result.size());
}

TEST(DepthMap, ExpandsGreyIntoRgbInPlace)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> buf((size_t)w * h * 3, 7);
    for (int i = 0; i < w * h; ++i)
        buf[i] = (uint16_t)(1000 * (i + 1));
    float lo = 0, hi = 0;
    RZ_DepthMapExpandToRGB(buf.data(), w, h, &lo, &hi);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(buf[3 * i + c], 1000 * (i + 1)) << i;
    EXPECT_FLOAT_EQ(lo, 1000.0f / 65535.0f);
    EXPECT_FLOAT_EQ(hi, 12000.0f / 65535.0f);
    RZ_DepthMapExpandToRGB(buf.data(), w, 0, &lo, &hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 0.0f);
}

}  // namespace
