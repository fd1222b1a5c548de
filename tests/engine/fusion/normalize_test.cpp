// Weight-map normalisation, the weighted fusion with its sigmoid and statistics, the map
// smoothing kernel and the soft erosion, against scalar references written from their
// formulas; band and thread-count independence.
#include "core/RZ_launchguard.h"
#include "RZ_calc_hdr.h"
#include "RZ_kernels.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_lutpasses.h"
#include "fusion/RZ_fusionstats.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using testsupport::NewFusionRecord;
using testsupport::UniformValues16;

// Restores the engine settings this file changes.
class FusionNormalize : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    // Saves every global setting the tests change, so TearDown can put them back whatever order
    // the tests run in.
    void SetUp() override
    {
        hdrMode = RZ_UI_GetHDRNormalizeMode();
        focusMode = RZ_UI_GetFocusNormalizeMode();
        threads = RZ_UI_GetIdealThreadCount();
        panorama = RZ_UI_GetPanoramaMode();
        RZ_Pre_calcPixelMWtable(0.0f);  // neutral manual weights: every bonus 0
    }
    // Restores the saved settings and clears the fusion statistics, which accumulate globally
    // across calls.
    void TearDown() override
    {
        RZ_UI_SetHDRNormalizeMode(hdrMode);
        RZ_UI_SetFocusNormalizeMode(focusMode);
        RZ_UI_SetIdealThreadCount(threads);
        RZ_UI_SetPanoramaMode(panorama);
        RZ_UI_ResetHDRFusionStatistics();
    }
    int hdrMode, focusMode, threads, panorama;
};

// ---------------------------------------------------------------------------------------
// Normalisation
// ---------------------------------------------------------------------------------------

struct NormCase {
    const char* what;
    // The two settings select the rule. background picks which end of the present maps counts as
    // background: 0 the last, 1 the first, as the winner cases show.
    int hdrMode, focusMode, background;
    std::vector<int> in, out;
};

TEST_F(FusionNormalize, RulesAtOnePixel)
{
    // Proportional case worked out: the sum is 400, f = 16777216 / 400 = 41943, (100 * 41943) >> 8
    // = 16383 and (300 * 41943) >> 8 = 49151. A lone 256 gives 65536, clipped to 65535.
    const NormCase cases[] = {
        {"proportional shares", 0, 1, 0, {100, 300}, {16383, 49151}},
        {"proportional single holder", 0, 1, 0, {256, 0, 0}, {65535, 0, 0}},
        {"proportional all zero", 0, 1, 0, {0, 0, 0}, {0, 0, 0}},
        {"winner, last is background", 1, 1, 0, {100, 150, 200}, {0, 0, 65535}},
        {"winner, nobody keeps weight", 1, 1, 0, {200, 150, 100}, {0, 0, 0}},
        {"winner, ties", 1, 1, 0, {300, 300, 10}, {65535, 65535, 0}},
        {"winner, first is background", 1, 1, 1, {200, 150, 100}, {65535, 0, 0}},
        {"winner, 255 is enough", 1, 1, 1, {10, 255, 255}, {0, 65535, 65535}},
        {"winner, all zero: the background keeps the pixel", 1, 1, 0, {0, 0, 0}, {0, 0, 65535}},
        {"shared maximum", 1, 0, 0, {900, 900, 900}, {300, 300, 300}},
        {"shared maximum, all zero", 1, 0, 0, {0, 0}, {0, 0}},
        {"other focus mode leaves maps", 1, 2, 0, {5, 7}, {5, 7}},
    };
    // Each case runs on a fresh one-pixel record, with the modes set per case because the settings
    // are global.
    for (const NormCase& c : cases) {
        SCOPED_TRACE(c.what);
        RZ_UI_SetHDRNormalizeMode(c.hdrMode);
        RZ_UI_SetFocusNormalizeMode(c.focusMode);
        auto d = NewFusionRecord(1, 1);
        std::vector<uint16_t> maps(c.in.begin(), c.in.end());
        // Spread the maps over slots with gaps: normalisation takes every present map.
        for (size_t i = 0; i < maps.size(); ++i)
            d->weightmap[i * 7] = &maps[i];
        // Normalises the row range [0, 1), the whole one-pixel picture.
        ASSERT_EQ(RZ_UI_normalizeWeightmaps(d.get(), 0, 1, c.background), 0);
        for (size_t i = 0; i < maps.size(); ++i)
            EXPECT_EQ(maps[i], c.out[i]) << i;
    }
}

TEST_F(FusionNormalize, WinnerRulesHoldAlongWideRows)
{
    // Three maps over rows of 37 pixels (sixteen at a time and a tail), each pixel one
    // case of the winner rule: pixel x takes case x mod 7, row y shifts the cases.
    const int cases[7][3] = {{100, 150, 200}, {200, 150, 100}, {300, 300, 10}, {10, 255, 255},
                             {0, 0, 0},       {254, 254, 254}, {65535, 256, 65535}};
    const int w = 37, h = 3;
    RZ_UI_SetHDRNormalizeMode(1);
    RZ_UI_SetFocusNormalizeMode(1);
    for (int background : {0, 1}) {
        SCOPED_TRACE(background);
        std::vector<std::vector<uint16_t>> maps(3, std::vector<uint16_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int i = 0; i < 3; ++i)
                    maps[i][(size_t)y * w + x] = (uint16_t)cases[(x + y) % 7][i];
        auto d = NewFusionRecord(w, h);
        // Maps go in slots 1, 6 and 11, so neither the first nor the last present map sits in an
        // end slot.
        for (int i = 0; i < 3; ++i)
            d->weightmap[i * 5 + 1] = maps[i].data();
        ASSERT_EQ(RZ_UI_normalizeWeightmaps(d.get(), 0, h, background), 0);
        // Index, among the three present maps, of the background: 2 when the argument is 0, and 0
        // when it is 1.
        const int bg = background ? 0 : 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int* c = cases[(x + y) % 7];
                const int top = std::max({c[0], c[1], c[2]});
                for (int i = 0; i < 3; ++i) {
                    // Winner rule: a map keeps the pixel only if it ties the maximum and is either
                    // the background or holds at least 255. For example, {254, 254, 254} leaves
                    // only the background at 65535, and {65535, 256, 65535} keeps maps 0 and 2.
                    const bool keeps = c[i] == top && (i == bg || c[i] >= 255);
                    ASSERT_EQ(maps[i][(size_t)y * w + x], keeps ? 65535 : 0) << x << "," << y << " map " << i;
                }
            }
    }
}

TEST_F(FusionNormalize, SingleMapAndRowRangeAreRespected)
{
    const int w = 5, h = 4;
    auto original = UniformValues16(w * h, 1);
    for (int mode : {0, 1}) {
        RZ_UI_SetHDRNormalizeMode(mode);
        auto d = NewFusionRecord(w, h);
        auto one = original;
        d->weightmap[3] = one.data();
        // With one map present there is nothing to share, so both modes must leave it bit for bit.
        EXPECT_EQ(RZ_UI_normalizeWeightmaps(d.get(), 0, h, 0), 0);
        EXPECT_EQ(one, original) << "a single map stays as it is";
    }
    // Two maps: only rows [1, 3) change.
    RZ_UI_SetHDRNormalizeMode(0);
    auto d = NewFusionRecord(w, h);
    auto a = original;
    auto b = UniformValues16(w * h, 2);
    const auto bOriginal = b;
    d->weightmap[0] = a.data();
    d->weightmap[1] = b.data();
    // The row range [1, 3) is half-open: rows 0 and 3 must keep their values.
    EXPECT_EQ(RZ_UI_normalizeWeightmaps(d.get(), 1, 3, 0), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            if (y < 1 || y >= 3) {
                EXPECT_EQ(a[i], original[i]);
                EXPECT_EQ(b[i], bOriginal[i]);
            } else {
                const uint32_t s = original[i] + bOriginal[i];
                // f is 2^24 / s, so (v * f) >> 8 is v's share of 65536. A zero sum gives f = 0 and
                // both maps become 0.
                const uint32_t f = s ? 16777216u / s : 0;
                EXPECT_EQ(a[i], std::min<uint32_t>(65535, (original[i] * f) >> 8));
                EXPECT_EQ(b[i], std::min<uint32_t>(65535, (bOriginal[i] * f) >> 8));
            }
        }
    // A null record is refused with RZ_ERR_NOBUFFER.
    EXPECT_EQ(RZ_UI_normalizeWeightmaps(nullptr, 0, 1, 0), RZ_ERR_NOBUFFER);
}

// ---------------------------------------------------------------------------------------
// Sigmoid and fusion
// ---------------------------------------------------------------------------------------

TEST_F(FusionNormalize, SigmoidCoefficients)
{
    // At strength 0.5 the slope is 0.1 and the shift 0.871. lo and hi are the curve 1 / (b e^(-a
    // u) + 1) at u = -5 and u = 5, which later stretch the output to 0..65535.
    float a, b, lo, hi;
    RZ_calcHDRSigmoidCoefficients(&a, &b, &lo, &hi, 0.5f);
    EXPECT_NEAR(a, 0.1f, 1e-6f);
    EXPECT_NEAR(b, 0.871f, 1e-6f);
    EXPECT_NEAR(lo, 1.0f / (0.871f * std::exp(0.5f) + 1.0f), 1e-6f);
    EXPECT_NEAR(hi, 1.0f / (0.871f * std::exp(-0.5f) + 1.0f), 1e-6f);
    // lo and hi may be null when only the slope and shift are wanted.
    RZ_calcHDRSigmoidCoefficients(&a, &b, nullptr, nullptr, 1.0f);
    EXPECT_NEAR(a, 0.8f, 1e-6f);
    EXPECT_NEAR(b, 0.01f, 1e-6f);
    // Both ends share slope 0.8 but differ in shift: 0.01 at strength 1 and 1.732 at strength 0.
    RZ_calcHDRSigmoidCoefficients(&a, &b, nullptr, nullptr, 0.0f);
    EXPECT_NEAR(a, 0.8f, 1e-6f);
    EXPECT_NEAR(b, 1.732f, 1e-6f);
    // Intermediate strengths are compared against the shared test reference of the coefficients.
    for (float s : {0.1f, 0.3f, 0.65f, 0.9f}) {
        const testsupport::SigmoidReference r = testsupport::SigmoidCoefficients(s);
        RZ_calcHDRSigmoidCoefficients(&a, &b, &lo, &hi, s);
        EXPECT_NEAR(a, r.slope, 1e-6) << s;
        EXPECT_NEAR(b, r.shift, 1e-6) << s;
        EXPECT_NEAR(lo, r.low, 1e-6) << s;
        EXPECT_NEAR(hi, r.high, 1e-6) << s;
    }
}

// Scalar reference of one fused channel value from the weighted mean of the formulas
// (u runs from -5 for black to just under 5 for white).
double ReferenceOutput(double mean, float s)
{
    const testsupport::SigmoidReference c = testsupport::SigmoidCoefficients(s);
    // Maps 0..65535 to u in [-5, 5): 0 gives -5 and 32768 gives 0.
    const double u = mean * 10.0 / 65536.0 - 5.0;
    const double v = 1.0 / (c.shift * std::exp(-c.slope * u) + 1.0);
    // Stretches the curve so that u = -5 lands on 0 and u = 5 on 65535.
    return (v - c.low) * 65535.0 / (c.high - c.low);
}

TEST_F(FusionNormalize, TwoConstantPicturesGiveTheWeightedMean)
{
    const int w = 7, h = 3;
    struct Case {
        uint16_t p1[3], p2[3];
        uint16_t w1, w2;
        float sigmoid;
    } cases[] = {
        {{10000, 30000, 60000}, {50000, 2000, 30000}, 1000, 3000, 0.5f},
        {{65535, 0, 32768}, {0, 65535, 32768}, 40000, 20000, 0.2f},
        {{1234, 5678, 9012}, {60000, 50000, 40000}, 0, 0, 0.9f},  // both become 32
    };
    for (const Case& c : cases) {
        auto d = NewFusionRecord(w, h);
        // result is prefilled with 7 so any unwritten sample fails the comparison.
        std::vector<uint16_t> e1(w * h * 3), e2(w * h * 3), m1(w * h, c.w1), m2(w * h, c.w2),
            result(w * h * 3, 7);
        // One all-zero manual map serves both exposures; with the neutral table every bonus is 0.
        std::vector<int16_t> manual(w * h, 0);
        for (int i = 0; i < w * h; ++i)
            for (int ch = 0; ch < 3; ++ch) {
                e1[i * 3 + ch] = c.p1[ch];
                e2[i * 3 + ch] = c.p2[ch];
            }
        // The exposures sit in slots 0 and 2 with slot 1 empty; each participant has its exposure,
        // weight map and manual map in the same slot.
        d->exposure[0] = e1.data();
        d->weightmap[0] = m1.data();
        d->manualweightmap[0] = manual.data();
        d->exposure[2] = e2.data();
        d->weightmap[2] = m2.data();
        d->manualweightmap[2] = manual.data();
        d->result = result.data();
        d->sigmoid = c.sigmoid;
        ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, h), 0);
        // Weights under 32 count as 32, so the third case mixes equally.
        const double w1 = std::max<int>(32, c.w1), w2 = std::max<int>(32, c.w2);
        for (int ch = 0; ch < 3; ++ch) {
            // Example, first case, channel 0: (1000 * 10000 + 3000 * 50000) / 4000 = 40000 before
            // the curve.
            const double mean = (w1 * c.p1[ch] + w2 * c.p2[ch]) / (w1 + w2);
            const double expected = ReferenceOutput(mean, c.sigmoid);
            // A tolerance of 2 covers the fixed-point accumulation against this double-precision
            // reference.
            for (int i = 0; i < w * h; ++i)
                ASSERT_NEAR(result[i * 3 + ch], expected, 2.0) << ch;
        }
    }
}

TEST_F(FusionNormalize, ParticipantsNeedAllThreeBuffersAndBlackStaysBlack)
{
    const int w = 4, h = 2;
    auto d = NewFusionRecord(w, h);
    std::vector<uint16_t> black(w * h * 3, 0), white(w * h * 3, 65535), map(w * h, 65535),
        result(w * h * 3, 1);
    std::vector<int16_t> manual(w * h, 0);
    d->exposure[0] = black.data();
    d->weightmap[0] = map.data();
    d->manualweightmap[0] = manual.data();
    d->exposure[1] = white.data();  // no manual map: must not take part
    d->weightmap[1] = map.data();
    d->result = result.data();
    // Black maps to 0 through the stretched curve at every strength, including the ends 0 and 1,
    // so any trace of the white exposure would show.
    for (float s : {0.0f, 0.3f, 0.5f, 1.0f}) {
        d->sigmoid = s;
        ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, h), 0);
        for (uint16_t v : result)
            ASSERT_EQ(v, 0) << s;
    }
    // Without a result picture nothing is touched; without participants neither.
    d->result = nullptr;
    // Returns 0 even with no result picture.
    EXPECT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, h), 0);
    auto empty = NewFusionRecord(w, h);
    std::vector<uint16_t> untouched(w * h * 3, 99);
    empty->result = untouched.data();
    // A record with no participants leaves the prefilled 99s as they are.
    EXPECT_EQ(RZ_UI_calcHDRfusion(empty.get(), 0, h), 0);
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](uint16_t v) { return v == 99; }));
}

TEST_F(FusionNormalize, ManualWeightsShiftTheMix)
{
    // Table entry 20000 for manual value 100: the bonus 40000 lifts exposure 0.
    RZ_mwtemp_table[100 + 32768] = 20000;
    const int w = 2, h = 1;
    auto d = NewFusionRecord(w, h);
    std::vector<uint16_t> e0(6, 60000), e1(6, 0), m0(2, 1000), m1(2, 1000), result(6);
    // Only pixel 0 of exposure 0 is painted; in pixel 1 both weights stay at 1000.
    std::vector<int16_t> man0 = {100, 0}, man1 = {0, 0};
    d->exposure[0] = e0.data();
    d->weightmap[0] = m0.data();
    d->manualweightmap[0] = man0.data();
    d->exposure[1] = e1.data();
    d->weightmap[1] = m1.data();
    d->manualweightmap[1] = man1.data();
    d->result = result.data();
    ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, h), 0);
    // Pixel 0 has weights 1000 + 2 * 20000 = 41000 and 1000, so the mean is 60000 * 41000 / 42000,
    // about 58571.
    EXPECT_NEAR(result[0], ReferenceOutput(60000.0 * 41000 / 42000, 0.5f), 2.0);
    // Pixel 1 mixes 60000 and 0 at equal weights, giving 30000.
    EXPECT_NEAR(result[3], ReferenceOutput(30000.0, 0.5f), 2.0);
    // The table is global, so it is rebuilt neutral here and later tests start with zero bonuses.
    RZ_Pre_calcPixelMWtable(0.0f);
}

// The sequential statistics rule of the fusion, value by value.
struct SequentialStats {
    // The minima start high and evmax low, so the first positive value replaces them. Values at or
    // below 0 never touch the minima, and evmax ignores them too since it starts at 1e-8.
    float evmin = 1e10f, evmin2 = 1e10f, evmax = 1e-8f;
    void Add(float v)
    {
        if (v > evmax)
            evmax = v;
        if (v > 0) {
            if (v < evmin)
                evmin = v;
            // evmin2 is tested after evmin has moved, so a new minimum never pushes the old one
            // into evmin2. For example, 0.5 then 0.3 leaves evmin2 unset, while a later 0.4 sets
            // it; the result therefore depends on value order.
            if (v < evmin2 && v > evmin)
                evmin2 = v;
        }
    }
};

TEST_F(FusionNormalize, BandSummariesChainExactly)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        // Mixed sequences: falling runs (many running minima), repeats and noise.
        std::vector<float> values(1 + rng() % 400);
        float level = 1.0f;
        for (float& v : values) {
            switch (rng() % 4) {
            case 0: level *= 0.97f; v = level; break;
            case 1: v = level; break;
            case 2: v = (float)(rng() % 1000) / 1000.0f; break;
            default: v = level * (1.0f + (float)(rng() % 10) / 100.0f); break;
            }
        }
        SequentialStats ref;
        for (float v : values)
            ref.Add(v);

        RZ_UI_ResetHDRFusionStatistics();
        // Random cuts, submitted in a shuffled order.
        std::vector<int> cuts = {0, (int)values.size()};
        for (int k = rng() % 6; k > 0; --k)
            cuts.push_back(rng() % values.size());
        std::sort(cuts.begin(), cuts.end());
        std::vector<int> order(cuts.size() - 1);
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = (int)i;
        std::shuffle(order.begin(), order.end(), rng);
        for (int b : order) {
            RZ_FusionBandStats s;
            for (int i = cuts[b]; i < cuts[b + 1]; ++i)
                s.Add(values[i]);
            // Each summary is submitted with the index of its first value. Since the bands arrive
            // shuffled, the merge has to chain them by that index to match the sequential
            // reference.
            ASSERT_TRUE(RZ_FusionStatsSubmit(cuts[b], std::move(s)));
        }
        RZ_UI_MergeHDRFusionStatistics();
        // Exact equality: chaining must reproduce the sequential statistics bit for bit.
        ASSERT_EQ(EVmin, ref.evmin) << round;
        ASSERT_EQ(EVmin2, ref.evmin2) << round;
        ASSERT_EQ(EVmax, ref.evmax) << round;
    }
}

// A random fusion input of n exposures, each with its own picture, weight map and all-zero manual
// map.
struct FusionSeries {
    int w, h, n;
    std::vector<std::vector<uint16_t>> pictures, maps;
    std::vector<std::vector<int16_t>> manuals;
    // Seeds seed + 3i and seed + 3i + 1 keep every picture and map distinct. The gradient below
    // falls 7 per pixel from 65535 and ends at 47153 for the 37 x 71 series, so it never wraps.
    FusionSeries(int w_, int h_, int n_, unsigned seed) : w(w_), h(h_), n(n_)
    {
        for (int i = 0; i < n; ++i) {
            pictures.push_back(UniformValues16((size_t)w * h * 3, seed + 3 * i));
            maps.push_back(UniformValues16((size_t)w * h, seed + 3 * i + 1));
            manuals.emplace_back((size_t)w * h, (int16_t)0);
        }
        // A falling gradient in the first exposure makes the order of the values matter.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    pictures[0][((size_t)y * w + x) * 3 + c] = (uint16_t)(65535 - (y * w + x) * 7);
    }
    // Builds a record that points into the series without copying, so the series must outlive the
    // record. The const_cast is there because the record's slots are non-const pointers.
    std::unique_ptr<RZ_HDR_DATA> Record(uint16_t* result) const
    {
        auto d = NewFusionRecord(w, h);
        for (int i = 0; i < n; ++i) {
            d->exposure[i] = const_cast<uint16_t*>(pictures[i].data());
            d->weightmap[i] = const_cast<uint16_t*>(maps[i].data());
            d->manualweightmap[i] = const_cast<int16_t*>(manuals[i].data());
        }
        d->result = result;
        return d;
    }
};

// Straight scalar reference of the 64-bit fusion from its formulas, one value at a time:
// w' = max(32, w + 2 T[m + 32768]), F = floor(2^31 / S), A += (F w' mod 2^32) P in 64
// bits, t = (int)(A >> 18), the curve in float, the statistics in sample order.
void ReferenceFusion(const FusionSeries& series, float sigmoid, std::vector<uint16_t>* out,
                     SequentialStats* stats)
{
    float a, b, low, high;
    RZ_calcHDRSigmoidCoefficients(&a, &b, &low, &high, sigmoid);
    // Guards against division by zero when the curve is flat, with high equal to low.
    const float scale = high != low ? 65535.0f / (high - low) : 65535.0f;
    const size_t pixels = (size_t)series.w * series.h;
    out->assign(pixels * 3, 0);
    for (size_t i = 0; i < pixels; ++i) {
        std::vector<uint32_t> wp(series.n);
        uint32_t S = 0;
        for (int k = 0; k < series.n; ++k) {
            const int32_t v = series.maps[k][i] + 2 * RZ_mwtemp_table[series.manuals[k][i] + 32768];
            // Sums at or below 31, including negative ones from negative bonuses, become the
            // minimum weight 32.
            wp[k] = (uint32_t)(v <= 31 ? 32 : v);
            S += wp[k];
        }
        // F * S is at most 2^31, so a pixel's normalised weights sum to at most 2^31.
        const uint32_t F = 2147483648u / S;
        for (int c = 0; c < 3; ++c) {
            uint64_t A = 0;
            for (int k = 0; k < series.n; ++k)
                A += (uint64_t)(uint32_t)(F * wp[k]) * series.pictures[k][i * 3 + c];
            // A is at most 2^31 * 65535, so t is below 2^29 and u = t * 5 / 2^28 - 5 stays in [-5,
            // 5).
            const int t = (int)(A >> 18);
            const float u = (float)t * (5.0f / 268435456.0f) - 5.0f;
            const float v = 1.0f / (b * std::exp(-a * u) + 1.0f);
            // The statistics see every channel value in pixel order, the order the fusion's merged
            // statistics must reproduce.
            stats->Add(v);
            // Truncates toward zero before the clamp.
            const int o = (int)((v - low) * scale);
            (*out)[i * 3 + c] = (uint16_t)(o < 0 ? 0 : (o > 65535 ? 65535 : o));
        }
    }
}

TEST_F(FusionNormalize, FusionMatchesTheScalarReference)
{
    // Widths below, at and off a multiple of eight; one to ten participants; manual
    // weights (positive and negative bonuses) painted nowhere, everywhere or on scattered
    // pixels; maps below the minimum weight.
    struct Case {
        int w, h, n;
        float sigmoid;
        int manual;  // 0 nowhere, 1 everywhere, 2 one pixel in twelve
    } cases[] = {{8, 3, 2, 0.5f, 0},  {37, 7, 4, 0.3f, 1}, {5, 4, 3, 0.8f, 1},  {61, 5, 10, 0.5f, 1},
                 {19, 6, 1, 0.1f, 0}, {24, 3, 7, 1.0f, 1}, {45, 6, 5, 0.4f, 2}};
    // Sets a non-neutral manual-weight table so painted manual values can change the weights; it
    // is reset to neutral at the end.
    RZ_Pre_calcPixelMWtable(1.0f);
    for (const Case& c : cases) {
        FusionSeries series(c.w, c.h, c.n, 40 + c.n);
        // Seeded by width, so every case is reproducible.
        std::mt19937 rng(c.w);
        for (int k = 0; k < c.n; ++k)
            for (size_t i = 0; i < series.maps[k].size(); ++i) {
                // About one value in five drops below 40, many of them under the minimum weight
                // 32.
                if (rng() % 5 == 0)
                    series.maps[k][i] = (uint16_t)(rng() % 40);  // below the minimum weight
                // Manual values span the whole int16 range, giving both positive and negative
                // bonuses.
                if (c.manual == 1 || (c.manual == 2 && rng() % 12 == 0))
                    series.manuals[k][i] = (int16_t)((int)(rng() % 65536) - 32768);
            }
        // Flat runs: the same values over several pixels of the last exposure.
        for (size_t i = 0; i + 1 < series.pictures[c.n - 1].size(); i += 2)
            series.pictures[c.n - 1][i + 1] = series.pictures[c.n - 1][i];
        std::vector<uint16_t> expected, result((size_t)c.w * c.h * 3, 1);
        SequentialStats ref;
        ReferenceFusion(series, c.sigmoid, &expected, &ref);
        auto d = series.Record(result.data());
        d->sigmoid = c.sigmoid;
        RZ_UI_ResetHDRFusionStatistics();
        ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, c.h), 0);
        RZ_UI_MergeHDRFusionStatistics();
        // Every sample and all three statistics must match exactly, with no tolerance.
        EXPECT_EQ(result, expected) << c.w << " x " << c.h << ", " << c.n;
        EXPECT_EQ(EVmin, ref.evmin) << c.w;
        EXPECT_EQ(EVmin2, ref.evmin2) << c.w;
        EXPECT_EQ(EVmax, ref.evmax) << c.w;
    }
    RZ_Pre_calcPixelMWtable(0.0f);
}

// Task functions receive only band parameters, so the record reaches them through this global. It
// is set before any task is queued.
RZ_HDR_DATA* s_bandRecord;
void FuseBandTask(TaskFuncParams p)
{
    // Fuses only rows [yfrom, yto) of the shared record.
    ASSERT_EQ(RZ_UI_calcHDRfusion(s_bandRecord, p.yfrom, p.yto), 0);
}

TEST_F(FusionNormalize, SixtyFourConcurrentBandsEqualOneBand)
{
    const FusionSeries series(37, 71, 4, 11);
    std::vector<uint16_t> one(37 * 71 * 3), many(37 * 71 * 3);
    auto d1 = series.Record(one.data());
    RZ_UI_ResetHDRFusionStatistics();
    ASSERT_EQ(RZ_UI_calcHDRfusion(d1.get(), 0, series.h), 0);
    RZ_UI_MergeHDRFusionStatistics();
    const float ref[3] = {EVmin, EVmin2, EVmax};
    // A second minimum was found, so the EVmin2 comparison below tests a real value rather than
    // two untouched start values.
    EXPECT_LT(EVmin2, 1e10f);

    auto d2 = series.Record(many.data());
    s_bandRecord = d2.get();
    RZ_UI_ResetHDRFusionStatistics();
    // The driver's split: two halves of 32 bands each, queued in reverse to mix the order.
    std::vector<std::pair<int, int>> bands;
    int start = 0;
    for (int half = 0; half < 2; ++half)
        for (int l = 1; l <= 32; ++l) {
            // Band l of a half ends at half * h / 2 + h * l / 64, truncated. With h = 71 the first
            // band ends at row 1, and the second half ends exactly at 71.
            const int stop = std::min(series.h, (int)(0.5 * half * series.h + series.h * l / 64.0));
            // Truncation can repeat a stop, which would make an empty band; those are skipped.
            if (stop > start)
                bands.emplace_back(start, stop);
            start = std::max(start, stop);
        }
    // The last band must end at the last row, so together the bands cover the picture once.
    ASSERT_EQ(bands.back().second, series.h);
    for (auto it = bands.rbegin(); it != bands.rend(); ++it) {
        TaskFuncParams p{};
        p.yfrom = it->first;
        p.yto = it->second;
        C_AddTask(FuseBandTask, p);
    }
    // All bands must finish before the statistics are merged.
    C_WaitTasks();
    RZ_UI_MergeHDRFusionStatistics();
    // Pixels and statistics must match the single-band run exactly.
    EXPECT_EQ(one, many);
    EXPECT_EQ(EVmin, ref[0]);
    EXPECT_EQ(EVmin2, ref[1]);
    EXPECT_EQ(EVmax, ref[2]);
}

TEST_F(FusionNormalize, ThirtyTwoBitFusionStaysCloseToTheWideOne)
{
    const FusionSeries series(23, 9, 5, 31);
    std::vector<uint16_t> wide(23 * 9 * 3), narrow(23 * 9 * 3);
    auto d = series.Record(wide.data());
    ASSERT_EQ(RZ_UI_64_calcHDRfusion(d.get(), 0, series.h), 0);
    // The same record is reused with the output redirected, so both variants read identical
    // inputs.
    d->result = narrow.data();
    ASSERT_EQ(RZ_UI_32_calcHDRfusion(d.get(), 0, series.h), 0);
    for (size_t i = 0; i < wide.size(); ++i)
        ASSERT_NEAR(wide[i], narrow[i], 64) << i;
}

TEST_F(FusionNormalize, ThousandSmallExposuresFuse)
{
    const int w = 250, h = 250, n = 1000;
    std::vector<uint16_t> picture((size_t)w * h * 3), map((size_t)w * h, 1000), result((size_t)w * h * 3);
    std::vector<int16_t> manual((size_t)w * h, 0);
    // i * 37 mod 65536 spreads the samples over the full 16-bit range.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = (uint16_t)(i * 37 % 65536);
    auto d = NewFusionRecord(w, h);
    for (int i = 0; i < n; ++i) {
        d->exposure[i] = picture.data();
        d->weightmap[i] = map.data();
        d->manualweightmap[i] = manual.data();
    }
    d->result = result.data();
    ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, h), 0);
    // Equal pictures: the fusion reproduces the picture through the curve, short of the
    // weight that the truncated reciprocal F = floor(2^31 / S) of the 1000 weights loses.
    const double s = 1000.0 * 1000.0;
    const double kept = std::floor(2147483648.0 / s) * s / 2147483648.0;
    EXPECT_LT(kept, 1.0);
    // Every 997th sample is checked.
    for (size_t i = 0; i < picture.size(); i += 997)
        ASSERT_NEAR(result[i], ReferenceOutput(picture[i] * kept, 0.5f), 2.0) << i;
}

// ---------------------------------------------------------------------------------------
// Map smoothing
// ---------------------------------------------------------------------------------------

// Straight reference of the blur: each pass reads the source.
std::vector<uint16_t> ReferenceBlur(const std::vector<uint16_t>& src, int w, int h, int radius,
                                    int passes, bool wrap, bool inPlace)
{
    std::vector<uint16_t> in = src, dst = src, tmp(src.size());
    // A radius wider than the picture is cut to w - 1; for example, 80 on width 19 becomes 18.
    int r = std::min(radius, w - 1);
    // The window spans 2r samples, from x - r + 1 to x + r, and d is 65536 / 2r, so (d * (sum >>
    // 8)) >> 8 is close to the mean. For r = 3 over six 600s: 3600 >> 8 = 14, and (14 * 10922) >>
    // 8 = 597.
    const int64_t d = 65536 / (2 * r);
    for (int pass = 0; pass < passes; ++pass) {
        // In place, each pass reads the previous pass's result. Out of place, every pass reads the
        // untouched source again, so extra passes repeat the first.
        const std::vector<uint16_t>& s = inPlace ? dst : in;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                for (int c = x - r + 1; c <= x + r; ++c) {
                    // In panorama mode the columns wrap around; otherwise the edge column repeats.
                    const int cc = wrap ? ((c % w) + w) % w : std::clamp(c, 0, w - 1);
                    sum += s[(size_t)y * w + cc];
                }
                tmp[(size_t)y * w + x] = (uint16_t)((d * (sum >> 8)) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                // Rows always repeat the edge; only the horizontal pass wraps.
                for (int yy = y - r + 1; yy <= y + r; ++yy)
                    sum += tmp[(size_t)std::clamp(yy, 0, h - 1) * w + x];
                dst[(size_t)y * w + x] = (uint16_t)((d * (sum >> 8)) >> 8);
            }
    }
    return dst;
}

RZ_Params BlurParams(float radius, float passes)
{
    // Zeroed first, so every other parameter is 0.
    RZ_Params p;
    std::memset(&p, 0, sizeof(p));
    // The total radius goes in p[0][0] and the pass count in p[1][0].
    p.p[0][0] = radius;
    p.p[1][0] = passes;
    return p;
}

TEST_F(FusionNormalize, BlurMatchesTheReference)
{
    const int w = 19, h = 13;
    const auto src = UniformValues16((size_t)w * h, 5);
    struct Case {
        float radius, passes;
        int panorama;
        bool inPlace;
    } cases[] = {{6, 2, 0, true}, {6, 2, 1, true}, {9, 3, 0, false}, {80, 1, 0, true}, {3, 1, 1, false}};
    for (const Case& c : cases) {
        RZ_UI_SetPanoramaMode(c.panorama);
        RZ_Params p = BlurParams(c.radius, c.passes);
        std::vector<uint16_t> map = src, dst(src.size(), 0);
        uint16_t* out = c.inPlace ? map.data() : dst.data();
        // map is the source in every case; for in-place cases, out is the same buffer.
        ASSERT_EQ(RZ_calcPixelHDRlinBlurHorVer(w, h, map.data(), out, 2, 2, &p), 0);
        // The radius is divided among the passes and truncated: 6 over 2 gives 3, and 9 over 3
        // gives 3.
        const auto expected =
            ReferenceBlur(src, w, h, (int)(c.radius / c.passes), (int)c.passes, c.panorama == 1, c.inPlace);
        EXPECT_EQ(c.inPlace ? map : dst, expected) << c.radius << " " << c.passes << " " << c.panorama;
    }
}

TEST_F(FusionNormalize, BlurEdgesAndNothingToDo)
{
    const int w = 12, h = 3;
    // A bright first column spreads into the last columns only in panorama mode.
    for (int panorama : {0, 1}) {
        RZ_UI_SetPanoramaMode(panorama);
        std::vector<uint16_t> map((size_t)w * h, 0);
        for (int y = 0; y < h; ++y)
            map[(size_t)y * w] = 60000;
        RZ_Params p = BlurParams(3, 1);
        ASSERT_EQ(RZ_calcPixelHDRlinBlurHorVer(w, h, map.data(), map.data(), 2, 2, &p), 0);
        // With radius 3 in one pass, column 11's window is 9..14 and column 10's is 8..13.
        // Wrapped, both reach column 0; clamped, neither does.
        EXPECT_EQ(map[w - 1] > 0, panorama == 1);
        EXPECT_EQ(map[w - 2] > 0, panorama == 1);
        // Column 1's window takes in column 0 either way.
        EXPECT_GT(map[1], 0);
    }
    // Radius below the pass count: nothing written.
    std::vector<uint16_t> src((size_t)w * h, 500), dst((size_t)w * h, 7);
    // 1 / 2 truncates to a per-pass radius of 0.
    RZ_Params p = BlurParams(1, 2);
    EXPECT_EQ(RZ_calcPixelHDRlinBlurHorVer(w, h, src.data(), dst.data(), 2, 2, &p), 0);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
    // Zero passes do nothing either.
    RZ_Params none = BlurParams(5, 0);
    EXPECT_EQ(RZ_calcPixelHDRlinBlurHorVer(w, h, src.data(), dst.data(), 2, 2, &none), 0);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
    // Missing parameters are refused with RZ_ERR_NOBUFFER.
    EXPECT_EQ(RZ_calcPixelHDRlinBlurHorVer(w, h, src.data(), dst.data(), 2, 2, nullptr), RZ_ERR_NOBUFFER);
}

TEST_F(FusionNormalize, BlurRunsThroughTheDispatcher)
{
    const int w = 16, h = 10;
    const auto src = UniformValues16((size_t)w * h, 9);
    RZ_Params p = BlurParams(4, 2);
    std::vector<uint16_t> direct = src, dispatched = src;
    ASSERT_EQ(RZ_calcPixelHDRlinBlurHorVer(w, h, direct.data(), direct.data(), 2, 2, &p), 0);
    // Looked up by name with the same arguments, the kernel must give the same map as the direct
    // call.
    ASSERT_EQ(RZ_UI_executeKernel("RZ_calcPixelHDRlinBlurHorVer", w, h, dispatched.data(),
                                  dispatched.data(), 2, 2, &p, -1, 0.0f, 0.0f),
              0);
    EXPECT_EQ(direct, dispatched);
    // Makes sure the blur really changed the map, so the equality above is not between two
    // untouched copies.
    EXPECT_NE(direct, src);
}

// ---------------------------------------------------------------------------------------
// Erosion
// ---------------------------------------------------------------------------------------

std::vector<uint16_t> ReferenceErode(std::vector<uint16_t> m, int w, int h, int iterations)
{
    for (int it = 0; it < iterations; ++it) {
        std::vector<uint16_t> out(m.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Each pixel averages itself with those of its eight neighbours that are darker,
                // with edges repeated. For example, 100 with darker neighbours 40 and 70 becomes
                // (100 + 40 + 70) / 3 = 70; a pixel with no darker neighbour keeps its value.
                const int c = m[(size_t)y * w + x];
                int sum = c, count = 1;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!dx && !dy)
                            continue;
                        const int v = m[(size_t)std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)];
                        if (v < c) {
                            sum += v;
                            ++count;
                        }
                    }
                out[(size_t)y * w + x] = (uint16_t)(sum / count);
            }
        // Every iteration reads only the previous iteration's full result, never partly updated
        // values.
        m = out;
    }
    return m;
}

TEST_F(FusionNormalize, ErosionMatchesTheReferenceOnAnyThreadCount)
{
    const int w = 29, h = 17;
    const auto src = UniformValues16((size_t)w * h, 13);
    // Zero iterations must leave the map as it is.
    for (int iterations : {0, 1, 2, 3}) {
        std::vector<uint16_t> first;
        // One thread and 32 threads must agree with the reference and with each other, so the
        // split into bands cannot change the result.
        for (int threads : {1, 32}) {
            RZ_UI_SetIdealThreadCount(threads);
            auto map = src;
            ASSERT_EQ(RZ_MT_CalcGrey16Erode(iterations, w, h, map.data()), 0);
            EXPECT_EQ(map, ReferenceErode(src, w, h, iterations)) << iterations << " " << threads;
            if (threads == 1)
                first = map;
            else
                EXPECT_EQ(map, first);
        }
    }
    uint16_t one = 5;
    // A width of 0 and a height of -1 both give -7, the latter even with a null map, so the size
    // is checked before the buffer.
    EXPECT_EQ(RZ_MT_CalcGrey16Erode(1, 0, 4, &one), -7);
    EXPECT_EQ(RZ_MT_CalcGrey16Erode(1, 4, -1, nullptr), -7);
    // A valid size with a null map gives RZ_ERR_NOBUFFER.
    EXPECT_EQ(RZ_MT_CalcGrey16Erode(1, 4, 4, nullptr), RZ_ERR_NOBUFFER);
}

}  // namespace
