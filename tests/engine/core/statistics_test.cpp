// Whole-picture statistics: averages, extremes, border colour, white value, percentiles
// and luminance coefficients, against plain references on small generated pictures.
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::FlatPicture;
using testsupport::NoisePicture;

// A synthetic "photo": a sky gradient over a darker, textured ground with a bright sun.
Picture SyntheticPhoto(int w, int h)
{
    Picture p((size_t)w * h * 3);
    uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            const int noise = (int)(s >> 24) - 128;
            double r, g, b;
            if (y < h / 2) {
                const double t = (double)y / (h / 2);
                r = 0.35 + 0.3 * t;
                g = 0.5 + 0.25 * t;
                b = 0.85 - 0.1 * t;
            } else {
                const double t = (double)(y - h / 2) / (h / 2);
                r = 0.25 - 0.15 * t;
                g = 0.3 - 0.15 * t;
                b = 0.12 - 0.08 * t;
            }
            const double dx = x - w * 0.7, dy = y - h * 0.2;
            if (dx * dx + dy * dy < (h * 0.05) * (h * 0.05))
                r = g = b = 1.0;
            const double c[3] = {r, g, b};
            for (int k = 0; k < 3; ++k) {
                const int v = (int)(c[k] * 65535.0) + noise * 64;
                p[((size_t)y * w + x) * 3 + k] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
        }
    return p;
}

// Saves the luminance coefficients, thread count and cancel request; restores them after.
class Statistics : public ::testing::Test {
protected:
    void SetUp() override
    {
        RZ_UI_GetLuminanzConvRGB(&savedLum[0], &savedLum[1], &savedLum[2]);
        savedThreads = RZ_UI_GetIdealThreadCount();
        savedCancel = RZ_UI_GetIsCalculatingCancelRequest();
        RZ_UI_SetLuminanzConvRGB(0.3333f, 0.3334f, 0.3333f);
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        RZ_LuminanzConv[0] = savedLum[0];
        RZ_LuminanzConv[1] = savedLum[1];
        RZ_LuminanzConv[2] = savedLum[2];
        RZ_UI_SetIdealThreadCount(savedThreads);
        RZ_UI_SetIsCalculatingCancelRequest(savedCancel);
    }
    static int AllThreads() { return QThread::idealThreadCount() > 1 ? QThread::idealThreadCount() : 4; }

    float savedLum[3];
    int savedThreads = 1;
    int savedCancel = 0;
};

double ReferenceMeanLuminance(const Picture& p, const float c[3])
{
    double s = 0.0;
    for (size_t i = 0; i < p.size(); i += 3)
        s += (c[0] * p[i] + c[1] * p[i + 1] + c[2] * p[i + 2]) / 65535.0;
    return s / (double)(p.size() / 3);
}

}  // namespace

// ---- averages ---------------------------------------------------------------------------

TEST_F(Statistics, SampledAverageTakesEveryFourthPixelOfEveryFourthRow)
{
    RZ_UI_SetLuminanzConvRGB(1.0f / 3, 1.0f / 3, 1.0f / 3);
    // 6 x 6 grey: samples at x, y in {0, 4}; 8-bit coefficients 85 each.
    const Picture grey = FlatPicture(6, 6, 32768, 32768, 32768);
    const float expected = (float)(((85 * 3 * 32768) >> 8) / 65536.0);
    EXPECT_FLOAT_EQ(RZ_UI_GetAverageLuminance(grey.data(), 6, 6), expected);

    // Only sampled pixels count: change every other pixel and the mean stays.
    Picture marked = grey;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            if (x % 4 != 0 || y % 4 != 0)
                marked[((size_t)y * 6 + x) * 3] = 0;
    EXPECT_FLOAT_EQ(RZ_UI_GetAverageLuminance(marked.data(), 6, 6), expected);

    // Scalar reference on an odd-sized noise picture.
    const int w = 37, h = 23;
    const Picture noise = NoisePicture(w, h, 7);
    const int k[3] = {(int)(256 * RZ_LuminanzConv[0]), (int)(256 * RZ_LuminanzConv[1]),
                      (int)(256 * RZ_LuminanzConv[2])};
    double total = 0.0;
    int count = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4, ++count) {
            const uint16_t* px = &noise[((size_t)y * w + x) * 3];
            total += ((k[0] * px[0] + k[1] * px[1] + k[2] * px[2]) >> 8) / 65536.0;
        }
    EXPECT_NEAR(RZ_UI_GetAverageLuminance(noise.data(), w, h), total / count, 1e-6);
    EXPECT_EQ(count, 10 * 6);
}

TEST_F(Statistics, FullAveragesOfFlatPicturesAndNoResultCases)
{
    const Picture white = FlatPicture(9, 7, 65535, 65535, 65535);
    const Picture black = FlatPicture(9, 7, 0, 0, 0);
    for (int threads : {1, AllThreads()}) {
        RZ_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(RZ_UI_GetAverageLuminanceFull(white.data(), 9, 7), 1.0f);
        EXPECT_EQ(RZ_MT_GetAverageLuminanceFull(white.data(), 9, 7), 1.0f);
        EXPECT_EQ(RZ_UI_GetAverageLuminanceFull(black.data(), 9, 7), 0.0f);
        EXPECT_EQ(RZ_MT_GetAverageLuminanceFull(black.data(), 9, 7), 0.0f);
        // Null and empty pictures: 0, no division by zero.
        EXPECT_EQ(RZ_MT_GetAverageLuminanceFull(nullptr, 9, 7), 0.0f);
        EXPECT_EQ(RZ_MT_GetAverageLuminanceFull(white.data(), 0, 7), 0.0f);
        EXPECT_EQ(RZ_MT_GetAverageLuminanceFull(white.data(), 9, -3), 0.0f);
    }
    EXPECT_EQ(RZ_UI_GetAverageLuminance(white.data(), 0, 0), 0.0f);
    EXPECT_EQ(RZ_UI_GetAverageLuminance(nullptr, 9, 7), 0.0f);
    EXPECT_EQ(RZ_UI_GetAverageLuminanceFull(white.data(), 9, 0), 0.0f);
    EXPECT_EQ(RZ_UI_GetAverageLuminanceFull(white.data(), NAN, 7), 0.0f);
}

TEST_F(Statistics, FullAverageMatchesReferenceAndIsIndependentOfThreadCount)
{
    RZ_UI_SetLuminanzConvRGB(0.2125f, 0.7154f, 0.0721f);
    const float c[3] = {RZ_LuminanzConv[0], RZ_LuminanzConv[1], RZ_LuminanzConv[2]};
    // Heights around the band count, odd widths (tails of the four-pixel unrolling).
    const struct { int w, h; } sizes[] = {{1, 1}, {5, 3}, {31, 7}, {127, 33}, {257, 100}, {3, 65}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        const Picture p = NoisePicture(s.w, s.h, (uint32_t)(s.w * 31 + s.h));
        const double ref = ReferenceMeanLuminance(p, c);
        const float single = RZ_UI_GetAverageLuminanceFull(p.data(), s.w, s.h);
        EXPECT_NEAR(single, ref, 1e-6);
        RZ_UI_SetIdealThreadCount(1);
        const float one = RZ_MT_GetAverageLuminanceFull(p.data(), s.w, s.h);
        RZ_UI_SetIdealThreadCount(AllThreads());
        const float all = RZ_MT_GetAverageLuminanceFull(p.data(), s.w, s.h);
        RZ_UI_SetIdealThreadCount(32);
        const float many = RZ_MT_GetAverageLuminanceFull(p.data(), s.w, s.h);
        EXPECT_EQ(one, single);
        EXPECT_EQ(all, single);
        EXPECT_EQ(many, single);
    }
}

TEST_F(Statistics, WideRowsGiveTheSameMeanAsNarrowRows)
{
    // 30000 pixels per row takes the 64-bit per-pixel path; same content as a 30-pixel row.
    const int narrow = 30, wide = 30000, h = 2;
    const Picture a = NoisePicture(narrow, h, 99);
    Picture b((size_t)wide * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < wide; ++x)
            for (int k = 0; k < 3; ++k)
                b[((size_t)y * wide + x) * 3 + k] = a[((size_t)y * narrow + x % narrow) * 3 + k];
    const float ref = RZ_UI_GetAverageLuminanceFull(a.data(), narrow, h);
    EXPECT_FLOAT_EQ(RZ_UI_GetAverageLuminanceFull(b.data(), wide, h), ref);
    EXPECT_FLOAT_EQ(RZ_MT_GetAverageLuminanceFull(b.data(), wide, h), ref);
}

TEST_F(Statistics, ThreadedAverageIsCompleteWhileCancelRequestIsSet)
{
    // The pool queues nothing while the cancel request is set; the driver then measures
    // the bands itself instead of returning a partial sum.
    const Picture p = NoisePicture(64, 40, 5);
    RZ_UI_SetIdealThreadCount(AllThreads());
    const float expected = RZ_MT_GetAverageLuminanceFull(p.data(), 64, 40);
    RZ_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(RZ_MT_GetAverageLuminanceFull(p.data(), 64, 40), expected);
    RZ_UI_SetIsCalculatingCancelRequest(0);
}

TEST_F(Statistics, AverageRGBPerChannel)
{
    const int w = 13, h = 11;
    const Picture p = NoisePicture(w, h, 3);
    double sums[3] = {0, 0, 0};
    for (size_t i = 0; i < p.size(); ++i)
        sums[i % 3] += p[i];
    float r = -1, g = -1, b = -1;
    RZ_UI_GetAverageRGBFull(p.data(), &r, &g, &b, w, h);
    EXPECT_NEAR(r, sums[0] / 65535.0 / (w * h), 1e-6);
    EXPECT_NEAR(g, sums[1] / 65535.0 / (w * h), 1e-6);
    EXPECT_NEAR(b, sums[2] / 65535.0 / (w * h), 1e-6);
    RZ_UI_GetAverageRGBFull(p.data(), nullptr, &g, nullptr, w, h);  // null outputs skipped
    RZ_UI_GetAverageRGBFull(nullptr, &r, &g, &b, w, h);
    EXPECT_EQ(r + g + b, 0.0f);
    r = g = b = -1;
    RZ_UI_GetAverageRGBFull(p.data(), &r, &g, &b, 0, h);
    EXPECT_EQ(r + g + b, 0.0f);
}

// ---- extremes -----------------------------------------------------------------------------

TEST_F(Statistics, MinMaxLuminanceFamily)
{
    const float scale = 1073725440.0f;
    const int q = (int)(16384 * 0.3333f) + (int)(16384 * 0.3334f) + (int)(16384 * 0.3333f);
    Picture p = FlatPicture(5, 4, 40000, 40000, 40000);
    p[7 * 3] = p[7 * 3 + 1] = p[7 * 3 + 2] = 0;           // one black pixel
    p[11 * 3] = p[11 * 3 + 1] = p[11 * 3 + 2] = 1000;     // one dark pixel
    p[2 * 3] = p[2 * 3 + 1] = p[2 * 3 + 2] = 65535;       // one white pixel
    float mn = -1, mx = -1;
    RZ_UI_GetMinMaxLuminance(p.data(), &mn, &mx, 5, 4);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_FLOAT_EQ(mx, (float)q * 65535 / scale);

    RZ_UI_GetMinMaxLuminanceNoBlack(p.data(), &mn, &mx, 5, 4);
    EXPECT_FLOAT_EQ(mn, (float)q * 1000 / scale);
    EXPECT_FLOAT_EQ(mx, (float)q * 65535 / scale);

    // Share 0.02: the dark (1000, 0.015) and white (65535) pixels fall outside the window.
    RZ_UI_GetMinMaxLuminancePercent(p.data(), &mn, &mx, 0.02f, 5, 4);
    EXPECT_FLOAT_EQ(mn, (float)q * 40000 / scale);
    EXPECT_FLOAT_EQ(mx, (float)q * 40000 / scale);

    RZ_UI_EstimateMinMaxLuminance(p.data(), &mn, &mx, 5, 4);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_FLOAT_EQ(mx, 1.0f);

    // Empty and null pictures give the empty extremes.
    RZ_UI_GetMinMaxLuminance(p.data(), &mn, &mx, 0, 0);
    EXPECT_FLOAT_EQ(mn, 2147483647.0f / scale);
    EXPECT_GT(mn, 2.0f);
    EXPECT_EQ(mx, 0.0f);
    RZ_UI_GetMinMaxLuminanceNoBlack(nullptr, &mn, &mx, 5, 4);
    EXPECT_GT(mn, 2.0f);
    EXPECT_EQ(mx, 0.0f);
    // An all-black picture has no minimum without black.
    const Picture black = FlatPicture(3, 3, 0, 0, 0);
    RZ_UI_GetMinMaxLuminanceNoBlack(black.data(), &mn, &mx, 3, 3);
    EXPECT_GT(mn, 2.0f);
    EXPECT_EQ(mx, 0.0f);
}

TEST_F(Statistics, FloatPictureMinMax)
{
    const float px[] = {0.5f, 0.5f, 0.5f, 0.1f, 0.2f, 0.3f, 1.0f, 2.0f, 0.0f};
    const float* c = RZ_LuminanzConv;
    EXPECT_FLOAT_EQ(RZ_GetMinLuminance(px, 3, 1), c[0] * 0.1f + c[1] * 0.2f + c[2] * 0.3f);
    EXPECT_FLOAT_EQ(RZ_GetMaxLuminance(px, 3, 1), c[0] * 1.0f + c[1] * 2.0f);
    EXPECT_EQ(RZ_GetMinLuminance(px, 0, 1), 1e8f);
    EXPECT_EQ(RZ_GetMaxLuminance(nullptr, 3, 1), 0.0f);
}

// ---- border colour and white value -------------------------------------------------------

TEST_F(Statistics, BorderColourSamplesTheFourBands)
{
    unsigned char r = 1, g = 1, b = 1;
    std::vector<uint32_t> small(24 * 24, 0xffffffffu);
    RZ_UI_GetBorderColorFromBuffer(24, 24, small.data(), &r, &g, &b);  // no band
    EXPECT_EQ(r + g + b, 0);
    r = g = b = 1;
    RZ_UI_GetBorderColorFromBuffer(24, 24, nullptr, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);

    // 1000 x 500: 10 rows top and bottom (250 samples each), 10 columns left and right
    // (125 samples each): 7500 samples. Red marks the left band, green the top band,
    // blue the right band; each colour is also met where the other bands cross it.
    const int w = 1000, h = 500;
    std::vector<uint32_t> p((size_t)w * h, 0xff000000u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& v = p[(size_t)y * w + x];
            if (x < 10)
                v |= 0xff0000u;
            if (y < 10)
                v |= 0x00ff00u;
            if (x >= w - 10)
                v |= 0x0000ffu;
        }
    RZ_UI_GetBorderColorFromBuffer(w, h, p.data(), &r, &g, &b);
    // Red: 1250 left-band samples + columns 0, 4, 8 in 20 band rows.
    EXPECT_EQ(r, (1250 + 60) * 255 / 7500);
    // Green: 2500 top-band samples + rows 0, 4, 8 in 20 band columns.
    EXPECT_EQ(g, (2500 + 60) * 255 / 7500);
    // Blue: 1250 right-band samples + columns 992, 996 in 20 band rows.
    EXPECT_EQ(b, (1250 + 40) * 255 / 7500);
}

TEST_F(Statistics, WhiteValueSamplesEveryFourthPixel)
{
    Picture p = FlatPicture(8, 8, 65535, 65535, 65535);
    const int xs[] = {0, 4, 0, 4}, ys[] = {0, 0, 4, 4};
    const uint16_t vals[] = {0, 10000, 20000, 30000};
    for (int i = 0; i < 4; ++i) {
        uint16_t* px = &p[((size_t)ys[i] * 8 + xs[i]) * 3];
        px[0] = vals[i];
        px[1] = (uint16_t)(vals[i] / 2);
        px[2] = 65535;
    }
    float r = -1, g = -1, b = -1;
    RZ_GetWhiteValueFromPicture(p.data(), &r, &g, &b, 8, 8);
    EXPECT_NEAR(r, 15000.0 / 65535.0, 1e-6);
    EXPECT_NEAR(g, 7500.0 / 65535.0, 1e-6);
    EXPECT_NEAR(b, 1.0, 1e-6);
    // Without a sampled pixel (empty) and for a null picture: 0, not 0 / 0.
    RZ_GetWhiteValueFromPicture(p.data(), &r, &g, &b, 0, 8);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_EQ(b, 0.0f);
    r = -1;
    RZ_GetWhiteValueFromPicture(nullptr, &r, nullptr, nullptr, 8, 8);
    EXPECT_EQ(r, 0.0f);
}

// ---- percentiles ---------------------------------------------------------------------------

TEST_F(Statistics, PercentilesOnFlatPictures)
{
    struct Case {
        uint16_t value;
        float expected;
    } cases[] = {
        {32768, 8191.0f / 16384},   // integer coefficients sum to 16382
        {0, 1.0f / 16384},          // threshold reached at bin 0 counts as not found
        {65535, 16381.0f / 16384},  // 16382 x 65535 >> 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // 40 x 40 with steps 1 and 3: at least one sample below the 1 % threshold.
        const Picture p = FlatPicture(40, 40, c.value, c.value, c.value);
        for (int step : {1, 3}) {
            float a = -1, b = -1, d = -1;
            RZ_UI_CalcHistogramPercentil(p.data(), 40, 40, &a, &b, &d, 0.01f, 0.5f, 0.99f, step);
            EXPECT_EQ(a, c.expected);
            EXPECT_EQ(b, c.expected);
            EXPECT_EQ(d, c.expected);
        }
    }
}

TEST_F(Statistics, PercentilesOfARampAndDegenerateInput)
{
    // 100 grey levels 0, 600, ..., 59400: the share-th percentile is the level at that rank.
    const int w = 100;
    Picture p((size_t)w * 3);
    for (int x = 0; x < w; ++x)
        p[x * 3] = p[x * 3 + 1] = p[x * 3 + 2] = (uint16_t)(x * 600);
    auto bin = [](int v) { return (float)(((5460 + 5462 + 5460) * (int64_t)v) >> 16) / 16384; };
    float a, b, c;
    RZ_UI_CalcHistogramPercentil(p.data(), w, 1, &a, &b, &c, 0.1f, 0.5f, 0.9f, 1);
    EXPECT_EQ(a, bin(9 * 600));   // 10 samples reached at the 10th level
    EXPECT_EQ(b, bin(49 * 600));
    EXPECT_EQ(c, bin(89 * 600));
    RZ_UI_CalcHistogramPercentil(p.data(), w, 1, &a, &b, &c, 0.1f, 0.5f, 0.9f, 2);
    EXPECT_EQ(b, bin(48 * 600));  // samples 0, 2, ..., 98: 25 samples at level 48

    // A threshold of 0 (share x samples below 1) is met at bin 0, which counts as not
    // found: the result is 1/16384 whatever the picture.
    RZ_UI_CalcHistogramPercentil(p.data(), w, 1, &a, nullptr, nullptr, 0.001f, 0, 0, 1);
    EXPECT_EQ(a, 1.0f / 16384);

    // Step 0 counts as 1 (no endless loop); empty and null pictures give 1/16384.
    float z = -1;
    RZ_UI_CalcHistogramPercentil(p.data(), w, 1, &z, nullptr, nullptr, 0.5f, 0, 0, 0);
    EXPECT_EQ(z, bin(49 * 600));
    RZ_UI_CalcHistogramPercentil(nullptr, w, 1, &z, nullptr, nullptr, 0.5f, 0, 0, 1);
    EXPECT_EQ(z, 1.0f / 16384);
    RZ_UI_CalcHistogramPercentil(p.data(), 0, 0, &z, nullptr, nullptr, 0.5f, 0, 0, 1);
    EXPECT_EQ(z, 1.0f / 16384);
}

// ---- luminance coefficients ----------------------------------------------------------------

namespace {

// Steps 3 to 7 of the derivation in double precision over the sampled pixels.
void ReferenceCoefficients(const Picture& p, int w, int h, int step, float out[3])
{
    double sr = 0, sg = 0, sb = 0, sw = 0;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            const uint16_t* px = &p[((size_t)y * w + x) * 3];
            const double r = px[0] / 65535.0, g = px[1] / 65535.0, b = px[2] / 65535.0;
            const double wt = 1.5 - std::fabs(r + g + b - 1.5);
            sr += r * wt;
            sg += g * wt;
            sb += b * wt;
            sw += wt;
        }
    double R = sr, G = sg, B = sb;
    if (sw > 0) {
        R /= sw;
        G /= sw;
        B /= sw;
    }
    double s = std::max(0.001, R + G + B);
    R /= s;
    G /= s;
    B /= s;
    for (int i = 0; i < 100 && R > 0.2 && G > 0.2 && B > 0.2; ++i) {
        R = std::pow(R, 1.01);
        G = std::pow(G, 1.01);
        B = std::pow(B, 1.01);
        s = std::max(0.001, R + G + B);
        R /= s;
        G /= s;
        B /= s;
    }
    const double m = R + G + B;
    if (m > 0.95 && m <= 1.0 + 1e-6) {
        out[0] = (float)(R / m);
        out[1] = (float)(G / m);
        out[2] = (float)(B / m);
    } else {
        out[0] = out[1] = out[2] = 1.0f / 3;
    }
}

}  // namespace

TEST_F(Statistics, LuminanceCoefficientsFromPictures)
{
    struct Case {
        const char* name;
        uint16_t r, g, b;
    } cases[] = {
        {"neutral grey", 30000, 30000, 30000},
        {"strong red", 52000, 13000, 13000},
        {"mild warm tint", 34000, 30000, 26000},
        {"black: no weight", 0, 0, 0},
        {"white: no weight", 65535, 65535, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture p = FlatPicture(21, 17, c.r, c.g, c.b);
        float ref[3];
        ReferenceCoefficients(p, 21, 17, 4, ref);
        for (int threaded : {0, 1}) {
            RZ_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
            RZ_UI_SetLuminanceRGBFromBuffer(p.data(), 21, 17, threaded);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(RZ_LuminanzConv[k], ref[k], 1e-4) << "threaded " << threaded;
        }
    }
    RZ_UI_SetLuminanceRGBFromBuffer(FlatPicture(21, 17, 52000, 13000, 13000).data(), 21, 17, 0);
    EXPECT_GT(RZ_LuminanzConv[0], RZ_LuminanzConv[1]);
    EXPECT_GT(RZ_LuminanzConv[0], RZ_LuminanzConv[2]);

    // A colour whose normalised weights sum to 1 + 1 ulp in single precision keeps its
    // derived coefficients instead of falling back to thirds.
    const Picture tinted = FlatPicture(1, 1, 27276, 49017, 3303);
    RZ_UI_SetLuminanceRGBFromBuffer(tinted.data(), 1, 1, 0);
    EXPECT_NEAR(RZ_LuminanzConv[0], 0.342681, 1e-5);
    EXPECT_NEAR(RZ_LuminanzConv[1], 0.615822, 1e-5);
    EXPECT_NEAR(RZ_LuminanzConv[2], 0.041497, 1e-5);

    RZ_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    RZ_UI_SetLuminanceRGBFromBuffer(nullptr, 21, 17, 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(RZ_LuminanzConv[k], 1.0 / 3, 1e-6);
}

TEST_F(Statistics, ThreadedCoefficientsMatchReferenceAndAreIndependentOfThreadCount)
{
    const int w = 53, h = 71;  // odd height: band starts fall on odd rows
    Picture p = NoisePicture(w, h, 11);
    for (size_t i = 0; i < p.size(); i += 3)
        p[i] = (uint16_t)(p[i] / 2 + 20000);  // a red cast
    float ref[3];
    ReferenceCoefficients(p, w, h, 2, ref);

    float first[3] = {0, 0, 0};
    const int counts[] = {1, AllThreads(), 7, 32};
    for (int threads : counts) {
        SCOPED_TRACE(threads);
        RZ_UI_SetIdealThreadCount(threads);
        RZ_UI_SetLuminanceRGBFromBuffer(p.data(), w, h, 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(RZ_LuminanzConv[k], ref[k], 1e-4);
        if (threads == 1) {
            for (int k = 0; k < 3; ++k)
                first[k] = RZ_LuminanzConv[k];
        } else {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(RZ_LuminanzConv[k], first[k]);
        }
    }
    // Skipped bands (cancel request) are measured on the calling thread.
    RZ_UI_SetIsCalculatingCancelRequest(1);
    RZ_UI_SetLuminanceRGBFromBuffer(p.data(), w, h, 1);
    RZ_UI_SetIsCalculatingCancelRequest(0);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(RZ_LuminanzConv[k], first[k]);
}

// ---- whole path on a photo-like picture ------------------------------------------------------

TEST_F(Statistics, SyntheticPhotoMeasurementsAgree)
{
    const int w = 1200, h = 800;
    const Picture p = SyntheticPhoto(w, h);
    RZ_UI_SetIdealThreadCount(AllThreads());
    const float full = RZ_MT_GetAverageLuminanceFull(p.data(), w, h);
    const float sampled = RZ_UI_GetAverageLuminance(p.data(), w, h);
    EXPECT_NEAR(sampled, full, 0.01);
    EXPECT_GT(full, 0.2f);
    EXPECT_LT(full, 0.6f);

    float mn, mx, p1, p50, p99;
    RZ_UI_GetMinMaxLuminance(p.data(), &mn, &mx, w, h);
    RZ_UI_CalcHistogramPercentil(p.data(), w, h, &p1, &p50, &p99, 0.01f, 0.5f, 0.99f, 2);
    EXPECT_LE(mn, p1 + 1.0f / 16384);
    EXPECT_LT(p1, p50);
    EXPECT_LT(p50, p99);
    EXPECT_GE(mx + 1.0f / 16384, p99);
    EXPECT_NEAR(p50, full, 0.2);

    float r, g, b, wr, wg, wb;
    RZ_UI_GetAverageRGBFull(p.data(), &r, &g, &b, w, h);
    RZ_GetWhiteValueFromPicture(p.data(), &wr, &wg, &wb, w, h);
    EXPECT_NEAR(wr, r, 0.01);
    EXPECT_NEAR(wg, g, 0.01);
    EXPECT_NEAR(wb, b, 0.01);
    EXPECT_NEAR(RZ_LuminanzConv[0] * r + RZ_LuminanzConv[1] * g + RZ_LuminanzConv[2] * b, full, 1e-4);

    // Sky-blue dominated mid-tones: blue gets the largest coefficient.
    RZ_UI_SetLuminanceRGBFromBuffer(p.data(), w, h, 1);
    EXPECT_GT(RZ_LuminanzConv[2], RZ_LuminanzConv[0]);
    EXPECT_NEAR(RZ_LuminanzConv[0] + RZ_LuminanzConv[1] + RZ_LuminanzConv[2], 1.0f, 1e-5);
}
