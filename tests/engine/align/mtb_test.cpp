/*
 * Tests for level maps: pictures are converted to one level per pixel by luminance percentiles,
 * then smoothed and compared with congruence measures. Each conversion is checked against a scalar
 * reference. The reference sorts sampled luminances, takes percentile boundaries and counts, for
 * each pixel, the separating boundaries at or below its luminance. Further tests cover the
 * sampling stride chosen by picture size, box and median smoothing, serial against threaded
 * congruence, RGB and luminance distances, and whole-image congruence with its preconditions. The
 * fixture sets weights 0.2, 0.7, 0.1 and saves the thread count; TearDown restores both, since
 * several tests change them.
 */
#include "align/RZ_mtb.h"
#include "../testsupport.h"

#include "core/RZ_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

typedef std::vector<unsigned short> Picture;
typedef std::vector<unsigned char> Map;

class MtbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RZ_UI_GetLuminanzConvRGB(&r_, &g_, &b_);
        RZ_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
        threads_ = RZ_UI_GetIdealThreadCount();
    }
    void TearDown() override
    {
        RZ_UI_SetLuminanzConvRGB(r_, g_, b_);
        RZ_UI_SetIdealThreadCount(threads_);
    }
    // Values saved in SetUp for TearDown to restore.
    float r_, g_, b_;
    int threads_;
};

// Drops the low 8 bits of the shared generator's value; callers then mask or take a remainder of
// what is left.
uint32_t NextRandom(uint32_t* s)
{
    return testsupport::LcgNext(s) >> 8;
}

// Every channel of every pixel gets its own 16-bit value, reproducible from the seed, which
// advances through the local copy.
Picture RandomPicture(int w, int h, uint32_t seed)
{
    Picture p((size_t)w * h * 3);
    for (auto& v : p)
        v = (unsigned short)(NextRandom(&seed) & 0xFFFF);
    return p;
}

Picture Uniform(int w, int h, unsigned short v) { return Picture((size_t)w * h * 3, v); }

// Scalar reference of a conversion: the luminance index of every pixel, boundaries as the
// sorted sampled luminances at index S x p / 100, level = separating boundaries <= index.
struct Reference {
    // One level per pixel, in the same layout as the picture.
    Map map;
    // Boundary luminance as a fraction of 16383, one per requested percentile, separating or not.
    std::vector<float> fractions;
};

Reference ReferenceLevels(const Picture& p, int w, int h, const std::vector<int>& percents,
                          const std::vector<bool>& separates, int sx, int sy)
{
    float cr, cg, cb;
    RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
    // Weights become 14-bit fixed point, and the weighted sum shifted right by 16 gives a 0..16383
    // luminance. E.g. white with weights 0.2, 0.7, 0.1 gives factors 3276, 11468 and 1638, and
    // 65535 x 16382 >> 16 = 16381.
    const int64_t qr = (int64_t)(cr * 16384.0f), qg = (int64_t)(cg * 16384.0f),
                  qb = (int64_t)(cb * 16384.0f);
    auto lum = [&](size_t i) {
        const int64_t l = (p[i * 3] * qr + p[i * 3 + 1] * qg + p[i * 3 + 2] * qb) >> 16;
        // The clamp matters for weights outside 0..1: a negative blue weight can push the sum
        // below 0, and a red weight of 1.3 can push it above 16383.
        return (int)std::min<int64_t>(std::max<int64_t>(l, 0), 16383);
    };
    std::vector<int> sampled;
    // Samples every sx-th column of every sy-th row, starting at 0, so the reference can follow
    // the stride a conversion uses for large pictures.
    for (int y = 0; y < h; y += sy)
        for (int x = 0; x < w; x += sx)
            sampled.push_back(lum((size_t)y * w + x));
    std::sort(sampled.begin(), sampled.end());
    Reference r;
    std::vector<int> positions;
    for (size_t k = 0; k < percents.size(); ++k) {
        // The boundary index is size x percent / 100, truncated; e.g. 123 x 77 = 9471 samples at
        // 50 % gives index 4735.
        const int bin = sampled[(int64_t)sampled.size() * percents[k] / 100];
        const float f = (float)bin * (1.0f / 16383.0f);
        r.fractions.push_back(f);
        // Only separating boundaries split levels. The others appear only as fractions, so MTB2
        // reports three fractions but yields just levels 0 and 1.
        if (separates[k])
            positions.push_back((int)(f * 16383.0f));
    }
    r.map.resize((size_t)w * h);
    // A pixel equal to a boundary counts it, so it already belongs to the level above.
    for (size_t i = 0; i < r.map.size(); ++i) {
        const int l = lum(i);
        r.map[i] = (unsigned char)std::count_if(positions.begin(), positions.end(),
                                                [&](int b) { return b <= l; });
    }
    return r;
}

TEST_F(MtbTest, ConversionsMatchPercentileReference)
{
    // Signature of every conversion: picture, map, width, height, then three optional fraction
    // outputs.
    typedef void (*Convert)(const unsigned short*, unsigned char*, int, int, float*, float*, float*);
    struct Case {
        const char* name;
        Convert convert;
        std::vector<int> percents;
        std::vector<bool> separates;
        // Which percentile fraction lands in each output; e.g. {0, 2, 4} for MTB reports the 17,
        // 50 and 83 % boundaries.
        int reported[3];
    };
    const std::vector<Case> cases = {
        {"MTB", RZ_convertToMTB, {17, 33, 50, 66, 83}, {1, 1, 1, 1, 1}, {0, 2, 4}},
        {"MTB2", RZ_convertToMTB2, {17, 50, 95}, {0, 0, 1}, {0, 1, 2}},
        {"MTB4", RZ_convertToMTB4, {17, 50, 83}, {1, 1, 1}, {0, 1, 2}},
        {"MTB6", RZ_convertToMTB6, {17, 33, 50, 66, 83}, {1, 1, 1, 1, 1}, {0, 2, 4}},
        {"MTB12", RZ_convertToMTB12, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92},
         std::vector<bool>(11, true), {1, 5, 9}},
    };
    // The reference below uses stride 1, 1, so at this size the conversion must histogram every
    // pixel.
    const int w = 123, h = 77;
    const Picture p = RandomPicture(w, h, 42);
    // Coefficients of 0 to 1 (mapped in 32-bit arithmetic) and beyond (64-bit, clamped).
    const float coefficients[][3] = {{0.2f, 0.7f, 0.1f}, {1.3f, 0.6f, -0.1f}};
    for (const auto& q : coefficients) {
        for (const Case& c : cases) {
            // Weights are set before each conversion; the reference reads them back, so both sides
            // use the same coefficients.
            RZ_UI_SetLuminanzConvRGB(q[0], q[1], q[2]);
            SCOPED_TRACE(q[0]);
            // 0xEE is above any level count here, so a pixel the conversion leaves unwritten fails
            // the comparison.
            Map map((size_t)w * h, 0xEE);
            // -1 is below any reference fraction, so an output that is not written fails.
            float f[3] = {-1, -1, -1};
            c.convert(p.data(), map.data(), w, h, &f[0], &f[1], &f[2]);
            const Reference r = ReferenceLevels(p, w, h, c.percents, c.separates, 1, 1);
            EXPECT_EQ(map, r.map) << c.name;
            // Fractions are compared exactly, so the conversion must produce the same bin / 16383
            // value as the reference.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(f[k], r.fractions[c.reported[k]]) << c.name << " fraction " << k;
            // Null fraction outputs are skipped.
            Map again((size_t)w * h);
            c.convert(p.data(), again.data(), w, h, nullptr, nullptr, nullptr);
            EXPECT_EQ(again, map) << c.name;
        }
    }
}

TEST_F(MtbTest, TwoLevelMapMarksTheBrightestFivePercent)
{
    // 1000 pixels of distinct grey values.
    const int w = 1000, h = 1;
    // Step 65 gives 1000 distinct greys, the largest 999 x 65 = 64935.
    Picture p((size_t)w * 3);
    for (int i = 0; i < w; ++i)
        p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = (unsigned short)(i * 65);
    Map map(w);
    RZ_convertToMTB2(p.data(), map.data(), w, h, nullptr, nullptr, nullptr);
    // The only separating boundary is the 95th percentile at index 1000 x 95 / 100 = 950, so
    // pixels 950..999, 50 of them, reach level 1.
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 50);
    EXPECT_EQ(map[949], 0);
    EXPECT_EQ(map[950], 1);
}

TEST_F(MtbTest, HistogramSamplingFollowsPictureSize)
{
    // Even columns dark, odd columns bright: a histogram of every second column sees only
    // the dark ones.
    auto striped = [](int w, int h) {
        Picture p((size_t)w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Odd columns are bright and even ones a dark gradient of distinct values, so a
                // histogram of even columns differs sharply from the full one.
                const unsigned short v = (x & 1) ? 60000 : (unsigned short)(1000 + 7 * x + 3 * y);
                for (int c = 0; c < 3; ++c)
                    p[((size_t)y * w + x) * 3 + c] = v;
            }
        return p;
    };
    const std::vector<int> pc = {17, 33, 50, 66, 83};
    const std::vector<bool> sep(5, true);
    {
        const int w = 800, h = 10;  // 800 / 400 = 2: every second column, every row
        const Picture p = striped(w, h);
        Map map((size_t)w * h);
        float f50 = 0;
        RZ_convertToMTB(p.data(), map.data(), w, h, nullptr, &f50, nullptr);
        EXPECT_EQ(map, ReferenceLevels(p, w, h, pc, sep, 2, 1).map);
        // Sampling only the dark columns puts the median fraction below 0.5, although half the
        // pixels are bright.
        EXPECT_LT(f50, 0.5f);
        EXPECT_EQ(map[1], 5);  // every bright pixel is in the top band
    }
    {
        const int w = 799, h = 799;  // histogrammed in full
        const Picture p = striped(w, h);
        Map map((size_t)w * h);
        float f50 = 0;
        RZ_convertToMTB(p.data(), map.data(), w, h, nullptr, &f50, nullptr);
        EXPECT_EQ(map, ReferenceLevels(p, w, h, pc, sep, 1, 1).map);
    }
    {
        // The strides fit the size divided by 400, truncated: 1300 / 400 = 3, 900 / 400 = 2, while
        // 799 / 400 = 1 means full sampling.
        const int w = 1300, h = 900;  // 3 and 2
        const Picture p = RandomPicture(w, h, 9);
        Map map((size_t)w * h);
        RZ_convertToMTB(p.data(), map.data(), w, h, nullptr, nullptr, nullptr);
        EXPECT_EQ(map, ReferenceLevels(p, w, h, pc, sep, 3, 2).map);
    }
}

TEST_F(MtbTest, UniformGreyGivesTopLevelAndEqualFractions)
{
    const Picture p = Uniform(37, 21, 30000);
    Map map(37 * 21);
    float f17 = 0, f50 = 0, f83 = 0;
    RZ_convertToMTB(p.data(), map.data(), 37, 21, &f17, &f50, &f83);
    // All five boundaries equal the single grey, and a pixel at a boundary counts it, so every
    // pixel reaches level 5.
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned char v) { return v == 5; }));
    EXPECT_EQ(f17, f50);
    EXPECT_EQ(f50, f83);
    // 30000 / 65535 ≈ 0.4578; the 14-bit luminance gives 7499 / 16383 ≈ 0.4577, hence the 0.001
    // tolerance.
    EXPECT_NEAR(f50, 30000.0f / 65535.0f, 0.001f);
}

// Brute-force separable box average of the window p - n + 1 .. p + n, edges repeated.
Map BoxReference(const Map& in, int w, int h, int n)
{
    // The window holds 2n samples, so the factor is 2^20 / (2n), truncated, and the product is
    // shifted back by 20. Results therefore round down; e.g. the factor is 262144 for n = 2.
    const int mul = (1 << 20) / (2 * n);
    Map tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t s = 0;
            for (int k = x - n + 1; k <= x + n; ++k)
                s += in[(size_t)y * w + std::clamp(k, 0, w - 1)];
            tmp[(size_t)y * w + x] = (unsigned char)((s * mul) >> 20);
        }
    // The column pass reads the row-pass result, giving a separable 2n x 2n box.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int64_t s = 0;
            for (int k = y - n + 1; k <= y + n; ++k)
                s += tmp[(size_t)std::clamp(k, 0, h - 1) * w + x];
            out[(size_t)y * w + x] = (unsigned char)((s * mul) >> 20);
        }
    return out;
}

Map RandomLevels(int w, int h, int levels, uint32_t seed)
{
    Map m((size_t)w * h);
    for (auto& v : m)
        v = (unsigned char)(NextRandom(&seed) % levels);
    return m;
}

TEST_F(MtbTest, SmoothingFiltersMatchBoxReference)
{
    struct Case {
        int w, h, size;
    };
    for (const Case c : {Case{31, 17, 2}, Case{4, 100, 2}, Case{50, 40, 3}, Case{9, 30, 20},
                         Case{12, 3, 1}}) {
        const Map in = RandomLevels(c.w, c.h, 6, 5 + c.size);
        Map map = in, temp(in.size());
        RZ_smoothMTB(c.size, c.w, c.h, map.data(), temp.data());
        // A size at or beyond the width falls to width - 1; e.g. size 20 on the 9-wide map
        // averages with n = 8, while other sizes are used as they are.
        const int n = c.size >= c.w ? c.w - 1 : c.size;
        EXPECT_EQ(map, BoxReference(in, c.w, c.h, n)) << c.w << "x" << c.h << " size " << c.size;
    }
    // The 4 x 4 filter and the N x N filter of size 2 agree.
    const Map in = RandomLevels(64, 48, 6, 77);
    Map a = in, b = in, temp(in.size());
    // a and b start from separate copies because each filter overwrites its map; the temp buffer
    // is shared between the calls.
    RZ_smoothMTB4x4(64, 48, a.data(), temp.data());
    RZ_smoothMTBNxN(2, 64, 48, b.data(), temp.data());
    EXPECT_EQ(a, b);
    // Six ones average to 0: floor(2^20 / 6) x 6 < 2^20.
    Map ones(20 * 20, 1), t2(400);
    RZ_smoothMTBNxN(3, 20, 20, ones.data(), t2.data());
    // Pixel 210 is row 10, column 10, well away from any edge.
    EXPECT_EQ(ones[210], 0);
    // Size 0 changes nothing.
    Map same = in;
    RZ_smoothMTBNxN(0, 64, 48, same.data(), temp.data());
    EXPECT_EQ(same, in);
}

TEST_F(MtbTest, MedianRemovesIsolatedLevels)
{
    Map map(9 * 7, 2), temp(9 * 7);
    map[3 * 9 + 4] = 5;  // a single outlier
    map[0] = 0;          // an outlier in the corner (edges repeated: 4 of 9 samples)
    // Each outlier is a minority in its 3 x 3 window (one of nine at the centre, four of nine in
    // the corner), so the median is 2 everywhere.
    RZ_smoothmedianMTB3x3(9, 7, map.data(), temp.data());
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](unsigned char v) { return v == 2; }));
}

TEST_F(MtbTest, CongruenceMeasures)
{
    const int w = 64, h = 40;
    const Map a = RandomLevels(w, h, 6, 1);
    EXPECT_FLOAT_EQ(RZ_calcMTBcongruence(a.data(), a.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(RZ_calcMTBcongruenceFull(a.data(), a.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(RZ_MT_calcMTBcongruenceFull(a.data(), a.data(), w, h), 1.0f);

    // Every odd column differs: the full measure sees half, the sampled one (columns 0, 4,
    // 8, ...) sees none of the differences.
    Map b = a;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; x += 2)
            b[(size_t)y * w + x] = (unsigned char)(b[(size_t)y * w + x] + 1);
    EXPECT_FLOAT_EQ(RZ_calcMTBcongruenceFull(a.data(), b.data(), w, h), 0.5f);
    EXPECT_FLOAT_EQ(RZ_calcMTBcongruence(a.data(), b.data(), w, h), 1.0f);

    // Sides that are not multiples of 4: 2 x 2 positions against 25 / 16.
    const Map c = RandomLevels(5, 5, 6, 3);
    // On 5 x 5 the sampled measure visits positions 0 and 4 in each direction, 4 matches, and
    // divides by 25 / 16. A perfect match therefore reads 2.56, not 1.
    EXPECT_FLOAT_EQ(RZ_calcMTBcongruence(c.data(), c.data(), 5, 5), 4.0f / (25.0f / 16.0f));

    // A null map on either side gives 0, not a ratio.
    EXPECT_EQ(RZ_calcMTBcongruence(nullptr, a.data(), w, h), 0.0f);
    EXPECT_EQ(RZ_calcMTBcongruenceFull(a.data(), nullptr, w, h), 0.0f);
    EXPECT_EQ(RZ_MT_calcMTBcongruenceFull(nullptr, a.data(), w, h), 0.0f);
}

TEST_F(MtbTest, ThreadedCongruenceEqualsSerialForAnyBandCount)
{
    const int w = 97, h = 53;
    const Map a = RandomLevels(w, h, 3, 11), b = RandomLevels(w, h, 3, 12);
    const float serial = RZ_calcMTBcongruenceFull(a.data(), b.data(), w, h);
    // Band counts from 1 up to 200, more than the 53 rows, must all give the serial value, so
    // splitting into bands must not change the result.
    for (int bands : {1, 3, 32, 200}) {
        RZ_UI_SetIdealThreadCount(bands);
        EXPECT_FLOAT_EQ(RZ_MT_calcMTBcongruenceFull(a.data(), b.data(), w, h), serial) << bands;
    }
}

TEST_F(MtbTest, RgbCongruence)
{
    const int w = 3, h = 1;
    const Picture a = RandomPicture(w, h, 5);
    EXPECT_NEAR(RZ_calcRGBcongruenceFull(a.data(), a.data(), w, h), 1.0f, 1e-6f);
    // Black counts as grey; red against green is sqrt(2) apart.
    const Picture black = {0, 0, 0, 65535, 0, 0};
    const Picture grey = {20000, 20000, 20000, 0, 65535, 0};
    // Over the two pixels, the expected value is 1 - sqrt(2) / 2 ≈ 0.293.
    EXPECT_NEAR(RZ_calcRGBcongruenceFull(black.data(), grey.data(), 2, 1),
                1.0f - std::sqrt(2.0f) / 2.0f, 1e-5f);
    EXPECT_EQ(RZ_calcRGBcongruenceFull(nullptr, a.data(), w, h), 0.0f);
}

TEST_F(MtbTest, AverageLuminanceDistance)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    const Picture g = Uniform(16, 8, 32768);
    // 32768 / 65535 ≈ 0.50001, the grey's luminance as a fraction of full scale under unit
    // weights.
    const float l = 32768.0f / 65535.0f;
    EXPECT_NEAR(RZ_UI_GetAverageLuminanceDistance(g.data(), 16, 8, l), 0.0f, 1e-6f);
    // Against target 0 the distance equals the luminance itself.
    EXPECT_NEAR(RZ_UI_GetAverageLuminanceDistance(g.data(), 16, 8, 0.0f), l, 1e-5f);
    // A picture narrower than 4 pixels has no whole 4 x 4 block: still a finite value.
    const Picture narrow = Uniform(3, 9, 32768);
    EXPECT_NEAR(RZ_UI_GetAverageLuminanceDistance(narrow.data(), 3, 9, 0.0f), l, 1e-5f);
    // A null picture gives 0.
    EXPECT_EQ(RZ_UI_GetAverageLuminanceDistance(nullptr, 16, 8, 0.5f), 0.0f);
}

TEST_F(MtbTest, ImageCongruenceAndItsPreconditions)
{
    const int w = 120, h = 90;
    // Smooth random pattern, so the smoothed maps carry structure.
    Picture p((size_t)w * h * 3);
    // The two wave terms keep v within 0.05..0.95, i.e. samples of about 3000..57000, clear of
    // both ends.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = 0.5f + 0.25f * std::sin(x * 0.21f + std::sin(y * 0.13f) * 3.0f) +
                            0.2f * std::cos(y * 0.17f - x * 0.05f);
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (unsigned short)(v * 60000.0f);
        }
    EXPECT_FLOAT_EQ(RZ_UI_CalcImageCongruence(p.data(), p.data(), w, h), 1.0f);
    Picture shifted = p;
    // Content moves 4 pixels left, and the last column repeats at the right edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                shifted[((size_t)y * w + x) * 3 + c] = p[((size_t)y * w + std::min(w - 1, x + 4)) * 3 + c];
    const float moved = RZ_UI_CalcImageCongruence(p.data(), shifted.data(), w, h);
    // A 4-pixel shift must lower congruence below 0.9 but keep it above 0.
    EXPECT_LT(moved, 0.9f);
    EXPECT_GT(moved, 0.0f);
    EXPECT_EQ(RZ_UI_CalcImageCongruence(nullptr, p.data(), w, h), 0.0f);

    // The constant-source form against a prepared reference gives the same number.
    Map ref((size_t)w * h), map((size_t)w * h), temp((size_t)w * h);
    RZ_convertToMTB(p.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
    RZ_smoothMTB(2, w, h, ref.data(), temp.data());
    EXPECT_FLOAT_EQ(RZ_UI_CalcImageCongruenceConstantSrc(ref.data(), temp.data(), map.data(),
                                                         shifted.data(), w, h),
                    moved);

    EXPECT_TRUE(RZ_UI_CalcImageCongruencePossible(p.data(), w, h));
    // Uniform pictures near black (500) or near white (65400) are rejected, as is a null picture.
    EXPECT_FALSE(RZ_UI_CalcImageCongruencePossible(Uniform(w, h, 500).data(), w, h));
    EXPECT_FALSE(RZ_UI_CalcImageCongruencePossible(Uniform(w, h, 65400).data(), w, h));
    EXPECT_FALSE(RZ_UI_CalcImageCongruencePossible(nullptr, w, h));
}

}  // namespace
