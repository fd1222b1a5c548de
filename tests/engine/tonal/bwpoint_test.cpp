// Black and white point kernels against scalar references: the stretch table over every
// level, the half stretch, manual and automatic points with and without layer, opacity and
// geometry, the percentile curve, the weighted points with their histogram levels and
// blends, allocation failures, cancel and thread-count independence.
#include "tonal/RZ_bwpoint.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

// The stretch table entry of level i for black lo and white hi.
uint16_t StretchLevel(int i, float lo, float hi)
{
    // The negated test also catches a NaN difference, so equal points (0.5, 0.5) and reversed
    // points (0.6, 0.3) both give the identity table instead of dividing by zero or a negative
    // width.
    if (!(hi - lo > 0.0f))
        return (uint16_t)i;
    // d is the level's position between the black and white points. i * K puts the level in the
    // same units as lo and hi, and multiplying by the reciprocal keeps to the same float
    // operations as the kernel, so the results can be compared for exact equality.
    const float d = ((float)i * K - lo) * (1.0f / (hi - lo));
    if (d < 0.0f)
        return 0;
    if (d > 1.0f)
        return 65535;
    // The cast truncates instead of rounding. A level whose d lands a hair below an integer step
    // therefore drops by one, which the full-range test relies on.
    return (uint16_t)(int)(d * 65535.0f);
}

using BwPointTest = TonalKernelTest;

}  // namespace

// Every one of the 65536 levels is sent through the full and the half stretch kernels, and each
// output is compared exactly with the scalar table entry.
TEST_F(BwPointTest, StretchMapsEveryLevelThroughItsTable)
{
    int w, h;
    const Picture16 src = AllLevelsPicture(&w, &h);
    struct Case {
        float lo, hi;
    } cases[] = {{0.1f, 0.8f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {0.6f, 0.3f}, {0.0f, 0.00002f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        for (bool half : {false, true}) {
            RZ_Params p = KernelRecord(w, h, {});
            p.lummin = c.lo;
            p.lummax = c.hi;
            // Filling the destination with 7 makes any value the kernel never wrote show up as a
            // mismatch.
            Picture16 dst(src.size(), 7);
            ASSERT_EQ(RunDirect(half ? RZ_calcPixelhalfbwpoint : RZ_calcPixelbwpoint, w, h, src.data(),
                                dst.data(), &p),
                      0);
            for (int i = 0; i < 65536; ++i) {
                const unsigned t = StretchLevel(i, c.lo, c.hi);
                // The half stretch averages the table entry with the level using an integer shift.
                // For example, table 65535 at level 1 gives (65535 + 1) >> 1 = 32768.
                ASSERT_EQ(dst[i], half ? (t + (unsigned)i) >> 1 : t) << "level " << i << " half " << half;
            }
        }
    }
}

// With black 0 and white 1 the stretch should be the identity, but the truncation in the float
// path drops some levels by one. The test pins both how many levels drop and which ones.
TEST_F(BwPointTest, FullRangeLowersExactly512LevelsByOne)
{
    int w, h;
    const Picture16 src = AllLevelsPicture(&w, &h);
    RZ_Params p = KernelRecord(w, h, {});
    p.lummin = 0.0f;
    p.lummax = 1.0f;
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelbwpoint", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    std::vector<int> lowered;
    for (int i = 0; i < 65536; ++i) {
        // No level may move up, and none may drop by more than one.
        ASSERT_TRUE(dst[i] == i || dst[i] == i - 1) << i;
        if (dst[i] != i)
            lowered.push_back(i);
    }
    ASSERT_EQ(lowered.size(), 512u);
    // The first four lowered levels, 257, 261, 265 and 269, fix the pattern of the drops as well
    // as their count.
    EXPECT_EQ(std::vector<int>(lowered.begin(), lowered.begin() + 4), (std::vector<int>{257, 261, 265, 269}));
}

TEST_F(BwPointTest, ManualAndAutomaticPointsFollowTheirTableAndLayer)
{
    const int w = 61, h = 47;
    const Picture16 src = NoisePicture(w, h, 5);
    struct Case {
        const char* name;
        bool manual;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {
        {"RZ_calcPixelmanualbwpoint", true, 0, 100.0f, false},
        {"RZ_calcPixelmanualbwpoint", true, 1, 70.0f, true},
        {"RZ_calcPixelmanualbwpoint", true, 0, 40.0f, false},
        {"RZ_calcPixelautomaticbwpoint", false, 0, 100.0f, false},
        {"RZ_calcPixelautomaticbwpoint", false, 1, 70.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode) + " opacity " +
                     std::to_string(c.opacity) + " geometry " + std::to_string(c.geometry));
        // The manual kernel reads its sliders from rows 0 and 1, so its blend sits in row 2 and
        // its geometry in row 3. The automatic kernel takes its points from lummin and lummax, so
        // it uses rows 0 and 1 for blend and geometry.
        const int combo = c.manual ? 2 : 0, geom = c.manual ? 3 : 1;
        RZ_Params p = KernelRecord(w, h, {});
        if (c.manual) {
            p.p[0][0] = 0.3f;   // black 0.1497
            p.p[1][0] = 0.6f;   // white 0.8004
        } else {
            p.lummin = 0.2f;
            p.lummax = 0.7f;
        }
        SetCombo(&p, combo, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, geom);
        // Each thread count runs on a fresh copy q, because the kernel writes its derived points
        // back into the record.
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            Picture16 dst(src.size(), 7);
            ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), dst.data(), 6, 6, &q), 0);
            // The manual kernel maps a slider s to black 0.499 * s and white 0.499 * s + 0.501.
            // The exact checks that follow need the reference to use the same float expression.
            const float lo = c.manual ? 0.499f * 0.3f : 0.2f;
            const float hi = c.manual ? 0.499f * 0.6f + 0.501f : 0.7f;
            EXPECT_EQ(q.lummin, lo);
            EXPECT_EQ(q.lummax, hi);
            // Any blend mode other than 0, any opacity below 100 or any geometry sends the kernel
            // down the compositing path. Otherwise the table value is written directly.
            const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
            // The check samples every third row and every fifth column, which is enough to catch
            // row or column errors without walking the whole picture.
            for (int y = 0; y < h; y += 3)
                for (int x = 0; x < w; x += 5) {
                    const size_t i = ((size_t)y * w + x) * 3;
                    // Without geometry the per-pixel opacity is 1, so Compose blends by mode and
                    // opacity alone.
                    const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, geom, &q) : 1.0f;
                    for (int ch = 0; ch < 3; ++ch) {
                        const uint16_t t = StretchLevel(src[i + ch], lo, hi);
                        const uint16_t want =
                            full ? Compose(src[i + ch], t * K, c.mode, c.opacity * 0.01f, g) : t;
                        ASSERT_EQ(dst[i + ch], want) << x << "," << y << " ch " << ch << " threads " << threads;
                    }
                }
        }
    }
}

TEST_F(BwPointTest, InPlaceEqualsSeparateBuffersAndThreadCountsAgree)
{
    // The height is eight batches of 64 rows plus 5, so with 8 threads a short tail remains after
    // the full batches.
    const int w = 77, h = 64 * 8 + 5;
    const Picture16 src = NoisePicture(w, h, 9);
    for (const char* name : {"RZ_calcPixelmanualbwpoint", "RZ_calcPixelpercentbwpoint", "RZ_calcPixelWeighedBW",
                             "RZ_calcPixelHalfWeighedBW"}) {
        SCOPED_TRACE(name);
        // Sliders 0.2, 0.8, 0.9; every row's second value 100, so each kernel's combo row
        // says mode 0 at 100 % (slider rows read only their first value).
        RZ_Params p = KernelRecord(w, h, {{0.2f, 100.0f}, {0.8f, 100.0f}, {0.9f, 100.0f}, {0.0f, 100.0f}});
        // The three results are from 1 thread, from 8 threads, and from the run in place.
        Picture16 results[3];
        int i = 0;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            results[i].assign(src.size(), 0);
            ASSERT_EQ(RunKernelByName(name, w, h, src.data(), results[i].data(), 6, 6, &q), 0);
            ++i;
        }
        RZ_Params q = p;
        // In place, the kernel reads and writes the same buffer, which starts as a copy of the
        // source.
        results[2] = src;
        ASSERT_EQ(RunKernelByName(name, w, h, results[2].data(), results[2].data(), 6, 6, &q), 0);
        EXPECT_TRUE(results[0] == results[1]) << "1 and 8 threads differ";
        EXPECT_TRUE(results[0] == results[2]) << "in place differs";
        // Without this check, a kernel that did nothing would pass both equality checks above.
        EXPECT_FALSE(results[0] == src) << "the kernel changed nothing";
    }
}

namespace {

// The percentile curve of one pixel (reference of the kernel's per-pixel formula).
RZ_float3 PercentReference(const uint16_t* px, float b, float c, float wl, const RZ_Params& p)
{
    // Each channel is scaled to float, and L is the weighted luminance from the record's channel
    // weights.
    const RZ_float3 s{px[0] * K, px[1] * K, px[2] * K};
    const float L = p.lumr * s.x + p.lumg * s.y + p.lumb * s.z;
    float target;
    // Above the white level the target is 1 - (wl - L)^2 folded into the upper half, so it falls
    // just below 1 as L climbs past wl. At L = wl it is exactly 1.
    if (L >= wl) {
        target = (1.0f - (wl - L) * (wl - L)) * 0.5f + 0.5f;
    } else if (L >= c) {
        // Between the median and the white level, t runs from 1 at c down to about 0 at wl, and
        // the target rises from 0.5 to 1. At L = c, t = 1 and the target is 0.5. The 0.001 keeps
        // the divisor above zero when c equals wl.
        const float t = 1.0f - (L - c) * (1.0f / (wl - c + 0.001f));
        target = (1.0f - t * t) * 0.5f + 0.5f;
    } else if (L >= b) {
        // Between black and the median the target is a half parabola from 0 at L = b up to about
        // 0.5 at L = c.
        const float hh = (L - b) * (1.0f / (c - b + 0.001f));
        target = hh * hh * 0.5f;
    } else {
        // Below the black level the pixel becomes black.
        return RZ_float3{0, 0, 0};
    }
    // All three channels are scaled by one gain, so the luminance lands on the target while the
    // channel ratios stay the same. The 0.001 prevents division by zero for black pixels.
    const float gain = target / (L + 0.001f);
    return RZ_float3{s.x * gain, s.y * gain, s.z * gain};
}

}  // namespace

TEST_F(BwPointTest, PercentileDefaultsTakeZeroMedianAndMaximum)
{
    const int w = 40, h = 30;
    // Levels kept below the maximum so that the white level is a level of the picture.
    const Picture16 src = NoisePicture(w, h, 3, 3, 50000);
    // Sliders 0, 0.5 and 1 ask for the zero percentile as black, the median as the midpoint, and
    // the maximum as white.
    RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.5f}, {1.0f}, {0.0f, 100.0f}});
    // Luminance indexes of the picture, sorted: the median and maximum levels.
    const int wr = (int)(16383.0f * p.lumr), wg = (int)(16383.0f * p.lumg), wb = (int)(16383.0f * p.lumb);
    std::vector<int> lum;
    for (size_t i = 0; i < src.size(); i += 3)
        lum.push_back((int)(((int64_t)wr * src[i] + (int64_t)wg * src[i + 1] + (int64_t)wb * src[i + 2]) >> 14));
    std::sort(lum.begin(), lum.end());
    const size_t n = lum.size();
    const float b = 0.0f;
    // The median is entry floor(0.5 * n) - 1 of the sorted indexes. With 40 * 30 = 1200 pixels
    // that is entry 599, divided by 65536 to give a level.
    const float c = (float)lum[(size_t)std::floor(0.5f * (float)n) - 1] / 65536.0f;
    const float wl = (float)lum.back() / 65536.0f;

    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "reduced");
        RZ_Params q = p;
        if (full) {
            SetCombo(&q, 3, 1, 60.0f);
            AddGeometrySet(&q, 4);
        }
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelpercentbwpoint", w, h, src.data(), dst.data(), 6, 6, &q), 0);
        // The check samples every seventh pixel.
        for (size_t i = 0; i < src.size(); i += 3 * 7) {
            const RZ_float3 e = PercentReference(&src[i], b, c, wl, p);
            const float ev[3] = {e.x, e.y, e.z};
            const int x = (int)((i / 3) % w), y = (int)((i / 3) / w);
            const float g = full ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &q) : 1.0f;
            for (int ch = 0; ch < 3; ++ch) {
                const uint16_t want = full ? Compose(src[i + ch], ev[ch], 1, 60.0f * 0.01f, g)
                                           : (uint16_t)(int)(65535.0f * std::min(1.0f, std::max(0.0f, ev[ch])));
                ASSERT_EQ(dst[i + ch], want) << "pixel " << i / 3 << " ch " << ch << " src " << src[i] << "," << src[i+1] << "," << src[i+2] << " e " << ev[0] << "," << ev[1] << "," << ev[2];
            }
        }
    }
}

namespace {

// Black and white level of the weighted point from the sorted channel values (reference).
void WeighedReference(const Picture16& src, float spread, float* black, float* white)
{
    // The histogram counts every channel value, not one luminance per pixel, so the shares below
    // are divided by the number of values.
    std::vector<uint32_t> cum(65536, 0);
    for (uint16_t v : src)
        ++cum[v];
    for (int j = 1; j < 65536; ++j)
        cum[j] += cum[j - 1];
    // e grows with the square of spread and never reaches zero. Spread 0 gives e = 0.00005, and
    // spread 0.6 gives 0.09 + 0.00005 = 0.09005.
    const float e = std::min(1.0f, std::max(0.0f, 0.25f * spread * spread + 0.00005f));
    const float inv = 1.0f / (float)src.size();
    *black = 0.0f;
    *white = 1.0f;
    for (int j = 0; j < 65536; ++j) {
        const float share = (float)cum[j] * inv;
        // Black becomes the last level whose cumulative share is still within e.
        if (share <= e)
            *black = (float)j / 65535.0f;
        // White becomes the first level whose share exceeds 1 - e / 4. The check on 1.0 keeps that
        // first hit. For spread 0.6 the threshold is 1 - 0.0225125.
        if (*white == 1.0f && share > 1.0f - e / 4.0f)
            *white = (float)j / 65535.0f;
    }
}

}  // namespace

// On a flat picture of level L, every level below L has share 0, so black is L - 1 and white is L.
// Level 0 already holds all values, so black stays 0.
TEST_F(BwPointTest, WeighedPointOnOneLevelStretchesToWhite)
{
    const int w = 9, h = 7;
    for (uint16_t L : {(uint16_t)0, (uint16_t)1000, (uint16_t)40000}) {
        SCOPED_TRACE(L);
        const Picture16 src = testsupport::FlatPicture(w, h, L, L, L);
        RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.0f, 100.0f}});
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelWeighedBW", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(p.lummin, L == 0 ? 0.0f : (float)(L - 1) / 65535.0f);
        EXPECT_EQ(p.lummax, (float)L / 65535.0f);
        // For L = 0 black and white are both 0, so the identity table keeps black. Any other level
        // sits on the white point and stretches to 65535.
        EXPECT_EQ(dst[0], L == 0 ? 0 : 65535);
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [&](uint16_t v) { return v == dst[0]; }));
    }
}

TEST_F(BwPointTest, WeighedPointLevelsAndBlendsMatchTheReference)
{
    const int w = 53, h = 41;
    Picture16 src = NoisePicture(w, h, 11, 3, 30000);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(src[i] + 12000);  // levels 12000..42000
    struct Case {
        const char* name;
        bool half;
        float spread;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {
        {"RZ_calcPixelWeighedBW", false, 0.0f, 0, 100.0f, false},
        {"RZ_calcPixelWeighedBW", false, 0.6f, 0, 45.0f, false},
        {"RZ_calcPixelWeighedBW", false, 0.3f, 1, 70.0f, true},
        {"RZ_calcPixelHalfWeighedBW", true, 0.05f, 0, 100.0f, false},
        {"RZ_calcPixelHalfWeighedBW", true, 0.6f, 0, 45.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " spread " + std::to_string(c.spread) + " mode " +
                     std::to_string(c.mode) + " opacity " + std::to_string(c.opacity));
        float lo, hi;
        // The reference points come from the same source before the run, and the kernel's
        // written-back lummin and lummax must equal them exactly.
        WeighedReference(src, c.spread, &lo, &hi);
        // Row 0 holds the spread and row 1 the blend written by SetCombo.
        RZ_Params p = KernelRecord(w, h, {{c.spread}});
        SetCombo(&p, 1, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 2);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(p.lummin, lo);
        EXPECT_EQ(p.lummax, hi);
        // Black is at most one level below the lowest value and white no higher than the highest,
        // so the points stay within the shifted range.
        EXPECT_GE(lo, 11999.0f / 65535.0f);
        EXPECT_LE(hi, 42000.0f / 65535.0f);
        // The opacity in 14-bit fixed point. For 45 % this is (int)(16384 * 0.45) = 7372.
        const int q = (int)(16384.0f * c.opacity * 0.01f);
        // Stepping by 11 over values instead of pixels lets the checked channel rotate from sample
        // to sample.
        for (size_t i = 0; i < src.size(); i += 11) {
            const size_t px = i / 3;
            const int x = (int)(px % w), y = (int)(px / w);
            const uint16_t t = StretchLevel(src[i], lo, hi);
            const uint16_t e = c.half ? (uint16_t)((t + src[i]) >> 1) : t;
            uint16_t want;
            // The three paths are the table value alone, an integer fixed-point mix for mode 0
            // without geometry, and the float Compose for every other combination.
            if (c.mode == 0 && c.opacity >= 100.0f && !c.geometry)
                want = e;
            else if (c.mode == 0 && !c.geometry)
                want = (uint16_t)((src[i] * (16384 - q) + e * q) >> 14);
            else
                want = Compose(src[i], e * K, c.mode, c.opacity * 0.01f,
                               RZ_calcGeometryMethodOpacity(x, y, w, h, 2, &p));
            ASSERT_EQ(dst[i], want) << "value " << i;
        }
    }
}

TEST_F(BwPointTest, WeighedPointWithoutBlendAllocatesNoScratchPicture)
{
    const int w = 20, h = 20;
    const Picture16 src = NoisePicture(w, h, 2);
    // FailEachAllocation reports how many allocations the run made. The second callback ignores
    // each failure.
    auto requests = [&](float opacity) {
        RZ_Params p = KernelRecord(w, h, {{0.2f}, {0.0f, opacity}});
        return testsupport::FailEachAllocation(
            [&] {
                Picture16 dst(src.size());
                RZ_Params q = p;
                return RunKernelByName("RZ_calcPixelWeighedBW", w, h, src.data(), dst.data(), 6, 6, &q);
            },
            [](int, int) {});
    };
    // At full opacity the weighted point writes straight into the destination, so no scratch
    // picture is requested.
    EXPECT_EQ(requests(100.0f), 2);  // histogram, stretch table
    EXPECT_EQ(requests(50.0f), 3);   // histogram, scratch picture, stretch table
}

TEST_F(BwPointTest, EachAllocationFailureLeavesTheDestination)
{
    const int w = 33, h = 21;
    const Picture16 src = NoisePicture(w, h, 4);
    RZ_Params p = KernelRecord(w, h, {{0.2f}, {0.8f}, {0.0f, 100.0f}});
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    // The last argument is the number of allocations the kernel makes. Each one is made to fail in
    // turn, and the destination must stay untouched.
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelbwpoint", w, h, src, p, 1);
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelautomaticbwpoint", w, h, src, p, 1);
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelmanualbwpoint", w, h, src, p, 1);
    RZ_Params blend = KernelRecord(w, h, {{0.2f}, {1.0f, 60.0f}});
    AddGeometrySet(&blend, 2);
    for (const char* name : {"RZ_calcPixelWeighedBW", "RZ_calcPixelHalfWeighedBW"}) {
        // The blended, geometry-weighted record adds a scratch picture to the weighted kernels,
        // giving 3 allocations instead of 2.
        ExpectEachAllocationFailureLeavesDestination(name, w, h, src, blend, 3);
        ExpectEachAllocationFailureLeavesDestination(name, w, h, src, p, 2);
    }
}

TEST_F(BwPointTest, CancelLeavesNoPartialPicture)
{
    const int w = 64, h = 300;
    const Picture16 src = NoisePicture(w, h, 6);
    // Opacity 100 takes the direct path and 50 the blended path, so cancel is tested on both.
    for (float opacity : {100.0f, 50.0f}) {
        for (const char* name : {"RZ_calcPixelWeighedBW", "RZ_calcPixelHalfWeighedBW", "RZ_calcPixelmanualbwpoint",
                                 "RZ_calcPixelpercentbwpoint"}) {
            RZ_Params p = KernelRecord(w, h, {{0.1f}, {0.9f, opacity}, {0.5f}, {0.0f, opacity}});
            Picture16 complete(src.size());
            RZ_Params q = p;
            // The uncancelled result gives the picture a cancelled run must never leave half
            // written.
            ASSERT_EQ(RunKernelByName(name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
            ExpectCancelLeavesNoPartialPicture(name, w, h, src, p, complete, false);
            ExpectCancelLeavesNoPartialPicture(name, w, h, src, p, complete, true);
        }
    }
}

TEST_F(BwPointTest, PictureWithoutPixelsDoesNothing)
{
    Picture16 pic(30, 5);
    for (const char* name : {"RZ_calcPixelbwpoint", "RZ_calcPixelWeighedBW", "RZ_calcPixelpercentbwpoint",
                             "RZ_calcPixelmanualbwpoint"}) {
        // Each kernel runs once with width 0 and once with height 0.
        for (int wh : {0, 1}) {
            RZ_Params p = KernelRecord(1, 1, {{0.3f}, {0.6f}});
            const float lo = p.lummin;
            EXPECT_EQ(RunKernelByName(name, wh ? 10 : 0, wh ? 0 : 10, pic.data(), pic.data(), 6, 6, &p), 0) << name;
            // An unchanged lummin shows that no points were derived from an empty picture.
            EXPECT_EQ(p.lummin, lo) << name;
        }
    }
    // The buffer still holds its 30 values of 5, so nothing was written.
    EXPECT_EQ(pic, Picture16(30, 5));
}
