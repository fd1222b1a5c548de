// Fusion sums, integral metric, weight-map preview, float and integral outputs, luminance
// map and dynamic range against scalar references written from their formulas; thread
// count independence of the threaded passes.
#include "core/RZ_launchguard.h"
#include "RZ_calc_hdr.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "frame/RZ_lutpasses.h"
#include "../testsupport.h"

#include <FreeImage.h>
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

// Owns one FreeImage bitmap for the length of a scope and unloads it on destruction. The default
// type FIT_RGBF holds three floats per pixel, which is what the float outputs below are expected
// to write.
struct Bitmap {
    FIBITMAP* b;
    Bitmap(int w, int h, FREE_IMAGE_TYPE type = FIT_RGBF) : b(FreeImage_AllocateT(type, w, h)) {}
    ~Bitmap() { FreeImage_Unload(b); }
    const float* Scanline(int line) const { return (const float*)FreeImage_GetScanLine(b, line); }
};

// The launch guard is a member, so it lives for the whole test, SetUp and TearDown included. Every
// engine pass these tests call runs under it.
class FusionOutputs : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    // Saves each global setting a test may change, so TearDown can put them back. It then zeroes
    // the integral multiplier and the fusion metric, so the float and integral outputs start on
    // their plain path; only the tests that want the metric or spline path set them again.
    void SetUp() override
    {
        threads = RZ_UI_GetIdealThreadCount();
        limit = RZ_UI_GetLimitPixelMode();
        gamma = RZ_UI_GetHDRGammaValue();
        multiplier = RZ_UI_GetIntegralHDRMultiplier();
        metric = RZ_UI_GetIntegralHDRFusionMetric();
        RZ_UI_SetIntegralHDRMultiplier(0.0f);
        RZ_UI_SetIntegralHDRFusionMetric(0);
        // Called with 0 here and again in TearDown. Tests that write entries of RZ_mwtemp_table by
        // hand therefore start from, and leave behind, the table built for 0.
        RZ_Pre_calcPixelMWtable(0.0f);
    }
    void TearDown() override
    {
        RZ_UI_SetIdealThreadCount(threads);
        RZ_UI_SetLimitPixelMode(limit);
        RZ_UI_SetHDRGammaValue(gamma);
        RZ_UI_SetIntegralHDRMultiplier(multiplier);
        RZ_UI_SetIntegralHDRFusionMetric(metric);
        RZ_Pre_calcPixelMWtable(0.0f);
        // EVmin, EVmin2 and EVmax are globals that the fusion passes and the dynamic-range tests
        // write. Resetting them keeps one test's statistics out of the next.
        RZ_UI_ResetHDRFusionStatistics();
    }
    // Values saved in SetUp and restored in TearDown; they are not used by the tests themselves.
    int threads, limit, metric;
    float gamma, multiplier;
};

// ---------------------------------------------------------------------------------------
// Fusion sums
// ---------------------------------------------------------------------------------------

TEST_F(FusionOutputs, SumsOfIdenticalPicturesReturnThePicture)
{
    // The same buffer is passed three times, so every pixel has equal weights. The weighted mean
    // must then give back the picture, within one unit for rounding.
    const int w = 17, h = 11;
    auto pic = UniformValues16((size_t)w * h * 3, 1);
    std::vector<unsigned short*> pics = {pic.data(), pic.data(), pic.data()};
    std::vector<uint16_t> out((size_t)w * h * 3);
    RZ_MT_calcFusionSums(pics.data(), out.data(), w, h, 3);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], pic[i], 1) << i;
}

// Every neighbour of a flat picture equals its centre, so both pictures get the same contrast
// weight and each rule should give the plain mean. Per channel that is (1000 + 3000) / 2 = 2000,
// (20000 + 40000) / 2 = 30000 and (65535 + 0) / 2 = 32767 after truncation.
TEST_F(FusionOutputs, FlatPicturesGiveThePlainMeanUnderEveryMeanRule)
{
    const int w = 6, h = 5;
    std::vector<uint16_t> a((size_t)w * h * 3), b((size_t)w * h * 3);
    for (size_t i = 0; i < a.size(); i += 3) {
        a[i] = 1000, a[i + 1] = 20000, a[i + 2] = 65535;
        b[i] = 3000, b[i + 1] = 40000, b[i + 2] = 0;
    }
    std::vector<unsigned short*> pics = {a.data(), b.data()};
    const RZ_TaskFunc rules[] = {RZ_task_calcFusionSums_rgbsharpness, RZ_task_calcFusionSums_sharpness,
                                 RZ_task_calcFusionSums_normmaxsharpness,
                                 RZ_task_calcFusionSums_normminmaxsharpness};
    for (RZ_TaskFunc rule : rules) {
        // Prefilled with 1, so any pixel the rule leaves unwritten fails the check.
        std::vector<uint16_t> out((size_t)w * h * 3, 1);
        // The value-initialised params leave every field zero. Setting yfrom 0 and yto h then runs
        // the whole picture as one band on the calling thread, without the pool.
        TaskFuncParams p{};
        p.yfrom = 0;
        p.yto = h;
        // RZ_SetFusionSumsData packs the pictures, output, size and count into the opaque pv
        // pointer the task reads.
        p.pv = RZ_SetFusionSumsData(pics.data(), out.data(), w, h, 2);
        rule(p);
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_NEAR(out[i], 2000, 1);
            ASSERT_NEAR(out[i + 1], 30000, 1);
            ASSERT_NEAR(out[i + 2], 32767, 1);
        }
    }
    // maxsharpness on flat pictures takes the first one.
    std::vector<uint16_t> out((size_t)w * h * 3);
    // Only yto and pv are set; yfrom stays 0 from the value initialisation.
    TaskFuncParams p{};
    p.yto = h;
    p.pv = RZ_SetFusionSumsData(pics.data(), out.data(), w, h, 2);
    // With equal sharpness at every pixel the maximum rule is expected to keep the first picture,
    // so the output must equal a exactly.
    RZ_task_calcFusionSums_maxsharpness(p);
    EXPECT_EQ(out, a);
}

// One noisy picture and one flat picture at 30000. The two runs use 1 and 32 ideal threads, so the
// row bands differ, yet the results must be bit-identical.
TEST_F(FusionOutputs, SumsFavourLocalContrastAndIgnoreTheThreadCount)
{
    const int w = 31, h = 23;
    auto sharp = UniformValues16((size_t)w * h * 3, 2);
    std::vector<uint16_t> flat((size_t)w * h * 3, 30000);
    std::vector<unsigned short*> pics = {flat.data(), sharp.data()};
    std::vector<uint16_t> one((size_t)w * h * 3), all((size_t)w * h * 3);
    RZ_UI_SetIdealThreadCount(1);
    RZ_MT_calcFusionSums(pics.data(), one.data(), w, h, 2);
    RZ_UI_SetIdealThreadCount(32);
    RZ_MT_calcFusionSums(pics.data(), all.data(), w, h, 2);
    EXPECT_EQ(one, all);
    // The noisy picture has all the contrast: the result stays close to it.
    double diffSharp = 0, diffFlat = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        diffSharp += std::abs((int)one[i] - (int)sharp[i]);
        diffFlat += std::abs((int)one[i] - (int)flat[i]);
    }
    // The summed distance to the noisy picture must be under a twentieth of the distance to the
    // flat one.
    EXPECT_LT(diffSharp * 20, diffFlat);
}

// The per-channel sharpness mean against its formula, one value at a time in the same
// single and double precision steps: equal at every pixel (edges clamped, widths off and
// below a multiple of eight, three and eight pictures).
TEST_F(FusionOutputs, SumsMatchTheScalarReferenceExactly)
{
    // The widths cover 37 and 61 (not multiples of eight), 8 (exactly one) and 5 (below eight),
    // with 3, 8, 3 and 4 pictures.
    struct Case {
        int w, h, count;
    } cases[] = {{37, 9, 3}, {8, 4, 8}, {5, 3, 3}, {61, 6, 4}};
    // Differences are scaled to [0, 1] in single precision, the same steps the reference expects
    // of the engine.
    const float inv = 1.0f / 65535.0f;
    for (const Case& c : cases) {
        std::vector<std::vector<uint16_t>> data;
        std::vector<unsigned short*> pics;
        for (int i = 0; i < c.count; ++i) {
            // Each picture gets its own seed (50 + i). Its first row is then overwritten with a
            // constant that differs per picture, which exercises the 0.001 floor of the weight.
            data.push_back(UniformValues16((size_t)c.w * c.h * 3, 50 + i));
            // A flat patch in the first rows: equal neighbours, the weights' floor.
            for (size_t k = 0; k < (size_t)c.w * 3; ++k)
                data.back()[k] = (uint16_t)(20000 + 1000 * i);
        }
        for (auto& d : data)
            pics.push_back(d.data());
        std::vector<uint16_t> out((size_t)c.w * c.h * 3);
        RZ_MT_calcFusionSums(pics.data(), out.data(), c.w, c.h, c.count);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    double num = 0.0, den = 0.0;
                    for (int i = 0; i < c.count; ++i) {
                        // Clamping both coordinates repeats the border pixels. Edge and corner
                        // windows therefore read the edge pixel again instead of leaving the
                        // image.
                        auto at = [&](int xx, int yy) {
                            xx = std::clamp(xx, 0, c.w - 1);
                            yy = std::clamp(yy, 0, c.h - 1);
                            return (int)data[i][((size_t)yy * c.w + xx) * 3 + ch];
                        };
                        const int centre = at(x, y);
                        float contrast = 0.0f;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                if (dx == 0 && dy == 0)
                                    continue;
                                // The neighbour difference is taken in int, converted to float and
                                // only then scaled. Doing this in another order could change the
                                // last bit and break the exact comparison.
                                const float d = (float)(at(x + dx, y + dy) - centre) * inv;
                                contrast += d * d;
                            }
                        // The floor keeps each weight positive, so den is never zero even when all
                        // eight neighbours equal the centre.
                        contrast += 0.001f;
                        num += (double)centre * contrast;
                        den += contrast;
                    }
                    const double q = num / den;
                    // !(q > 0.0) sends both non-positive values and NaN to 0, and anything from
                    // 65535 up is clipped to 65535. Every other value is truncated, so q = 1999.7
                    // is expected as 1999.
                    const int expected = !(q > 0.0) ? 0 : (q >= 65535.0 ? 65535 : (int)q);
                    ASSERT_EQ(out[((size_t)y * c.w + x) * 3 + ch], expected)
                        << c.w << "x" << c.h << " at " << x << "," << y << " channel " << ch;
                }
    }
}

// ---------------------------------------------------------------------------------------
// Integral metric
// ---------------------------------------------------------------------------------------

TEST_F(FusionOutputs, MetricTable)
{
    // The metric numbers 7 and -1 lie outside the table and are expected to give 0. The other
    // expected values are written out as the products of their formulas, checked to 1e-4.
    struct Case {
        int metric;
        float r, g, b, expected;
    } cases[] = {
        {2, 0.5f, 0.5f, 0.5f, 0.5f},
        {1, 1, 1, 1, 0},
        {7, 0.2f, 0.3f, 0.4f, 0},
        {-1, 0.2f, 0.3f, 0.4f, 0},
        {0, 0.3f, 0.6f, 0.9f, 1.0f - 1.8f * 0.33333f},
        {1, 0.5f, 0.5f, 0.5f, 0.875f * 0.875f},
        {2, 0.2f, 0.9f, 0.4f, 0.8f},
        {3, 0.0f, 0.0f, 0.0f, 0.9f},  // h = 0.1, grey 0
        {4, 0.0f, 0.0f, 0.0f, 0.1f + 0.1f * 0.9f},
        {5, 1, 1, 1, 0.0f * 0.1f + 0.99999f * 0.9f * 0.0f},
        {6, 0.0f, 0.0f, 0.0f, 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RZ_calcHDRfusionMetricValue(c.metric, c.r, c.g, c.b), c.expected, 1e-4f) << c.metric;
}

// ---------------------------------------------------------------------------------------
// Weight-map preview
// ---------------------------------------------------------------------------------------

TEST_F(FusionOutputs, PreviewOpacityMixesPictureAndWeights)
{
    // Argument order, as these calls use it: output width, height and stride; picture width and
    // height; the picture; the source rectangle x0, y0, x1, y1; opacity; three weight maps; three
    // manual maps; the output; a final flag.
    const int w = 8, h = 6;
    auto pic = UniformValues16((size_t)w * h * 3, 3);
    auto w1 = UniformValues16((size_t)w * h, 4), w2 = UniformValues16((size_t)w * h, 5);
    std::vector<unsigned int> out((size_t)w * h);
    // Opacity 0: the picture only.
    RZ_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, (float)w, (float)h, 0.0f, w1.data(),
                                 w2.data(), nullptr, nullptr, nullptr, nullptr, out.data(), 0);
    // Each output pixel is opaque ARGB, carrying the top 8 bits of each 16-bit channel. A red
    // value of 0x8123, for example, becomes 0x81 in bits 16 to 23.
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(out[i], 0xFF000000u | (unsigned)(pic[i * 3] >> 8) << 16 | (unsigned)(pic[i * 3 + 1] >> 8) << 8 |
                              (unsigned)(pic[i * 3 + 2] >> 8));
    // Opacity 1: the weights only (a missing map counts as 0).
    RZ_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, (float)w, (float)h, 1.0f, w1.data(),
                                 w2.data(), nullptr, nullptr, nullptr, nullptr, out.data(), 0);
    // The first map goes to red and the second to green. The third map is nullptr, so blue is 0.
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(out[i], 0xFF000000u | (unsigned)(w1[i] >> 8) << 16 | (unsigned)(w2[i] >> 8) << 8);
    // A manual bonus of 40000 on a weight of 30000 saturates; a large malus gives 0.
    RZ_mwtemp_table[100 + 32768] = 20000;
    RZ_mwtemp_table[-100 + 32768] = -30000;
    std::vector<uint16_t> weight((size_t)w * h, 30000);
    std::vector<int16_t> up((size_t)w * h, 100), down((size_t)w * h, -100);
    // Red is map 1 with the +100 manual map and saturates to 255. Green is map 2 with the -100 map
    // and drops to 0. Blue is map 3 with no manual map, so it keeps 30000 >> 8 = 117.
    RZ_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, (float)w, (float)h, 1.0f, weight.data(),
                                 weight.data(), weight.data(), up.data(), down.data(), nullptr, out.data(), 0);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(out[i], 0xFF000000u | 255u << 16 | (30000u >> 8));
}

TEST_F(FusionOutputs, PreviewScalesTheRectangleWithStrideAndGamma)
{
    // A 10 x 6 output with stride 13 is filled from the rectangle (4, 2) to (24, 14) of a 40 x 30
    // picture.
    const int pw = 40, ph = 30, ow = 10, oh = 6, stride = 13;
    auto pic = UniformValues16((size_t)pw * ph * 3, 6);
    RZ_UI_SetHDRGammaValue(2.2f);
    // The sentinel marks stride columns 10 to 12, which the preview must not touch.
    std::vector<unsigned int> one((size_t)stride * oh, 0x12345678u), all = one;
    RZ_UI_SetIdealThreadCount(1);
    RZ_UI_previewWeightmapFusion(ow, oh, stride, pw, ph, pic.data(), 4, 2, 24, 14, 0.0f, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, one.data(), 1);
    RZ_UI_SetIdealThreadCount(32);
    RZ_UI_previewWeightmapFusion(ow, oh, stride, pw, ph, pic.data(), 4, 2, 24, 14, 0.0f, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, all.data(), 1);
    EXPECT_EQ(one, all);
    for (int i = 0; i < oh; ++i)
        for (int j = 0; j < stride; ++j) {
            const unsigned int got = one[(size_t)i * stride + j];
            if (j >= ow) {
                ASSERT_EQ(got, 0x12345678u) << "padding untouched";
                continue;
            }
            // Nearest sampling is expected: col = 4 + 2 * j and row = 2 + 2 * i, with the row
            // capped at 29. For j = 9 and i = 5 this reads column 22, row 12.
            const int col = (int)(4 + 20.0f / ow * j), row = (int)std::min(29.0f, 2 + 12.0f / oh * i);
            const uint16_t* px = &pic[((size_t)row * pw + col) * 3];
            unsigned int expected = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                // With the final flag 1, each channel is normalised, raised to the gamma 2.2 and
                // scaled back to 16 bits before its top byte is taken. Channel c shifts by 16 -
                // 8c, so red lands at 16, green at 8 and blue at 0.
                const int g = (int)(std::pow(px[c] / 65535.0f, 2.2f) * 65535.0f);
                expected |= (unsigned)(g >> 8) << (16 - 8 * c);
            }
            ASSERT_EQ(got, expected) << i << "," << j;
        }
}

TEST_F(FusionOutputs, PreviewClippingColours)
{
    // Limit-pixel mode 1 is expected to paint fully black pixels blue and fully white pixels red,
    // and to pass the others through.
    RZ_UI_SetLimitPixelMode(1);
    std::vector<uint16_t> pic = {0, 0, 0, 32768, 32768, 32768, 65535, 65535, 65535};
    std::vector<unsigned int> out(3);
    RZ_UI_previewWeightmapFusion(3, 1, 3, 3, 1, pic.data(), 0, 0, 3, 1, 0.0f, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, out.data(), 0);
    EXPECT_EQ(out[0], 0xFF0000FFu);                       // black: blue
    EXPECT_EQ(out[1], 0xFF808080u);  // mid grey: (4 x 32768) >> 10 = 128 in every channel
    EXPECT_EQ(out[2], 0xFFFF0000u);                       // white: red
}

// ---------------------------------------------------------------------------------------
// Float outputs
// ---------------------------------------------------------------------------------------

// Scalar reference of the float output of one participant on the plain path.
std::vector<float> ReferenceFloat(const std::vector<uint16_t>& pic, int w, int h, float sigmoid, float gamma)
{
    // Each channel goes through a logistic curve of 10v - 5, using the slope and shift that
    // testsupport derives from the sigmoid slider. The minimum and maximum of the per-pixel
    // channel mean are then found over the whole picture.
    const testsupport::SigmoidReference coefficients = testsupport::SigmoidCoefficients(sigmoid);
    const float a = (float)coefficients.slope, b = (float)coefficients.shift;
    std::vector<float> s(pic.size());
    // lo starts above any curve value, since every value is at most 1.
    float lo = 100000.0f, hi = 0.0f;
    for (int i = 0; i < w * h; ++i) {
        float mean = 0;
        for (int c = 0; c < 3; ++c) {
            const float v = pic[i * 3 + c] / 65535.0f;
            s[i * 3 + c] = 1.0f / (b * std::exp(-a * (10.0f * v - 5.0f)) + 1.0f);
            mean += s[i * 3 + c];
        }
        lo = std::min(lo, mean / 3.0f);
        hi = std::max(hi, mean / 3.0f);
    }
    // Every channel is normalised by the range of the means, not by its own range. The max clamps
    // only from below, so a channel above the largest mean can exceed 1 before the gamma is
    // applied.
    for (float& v : s)
        v = std::pow(std::max(0.0f, (v - lo) / (hi - lo)), gamma);
    return s;
}

// Holds one participant: a random picture, a flat weight map of 20000 and an all-zero manual map.
// Add stores raw pointers into the given slot, so the series must outlive every pass run on that
// record.
struct FloatSeries {
    int w, h;
    std::vector<uint16_t> pic, map;
    std::vector<int16_t> manual;
    FloatSeries(int w_, int h_, unsigned seed)
        : w(w_), h(h_), pic(UniformValues16((size_t)w_ * h_ * 3, seed)), map((size_t)w_ * h_, 20000),
          manual((size_t)w_ * h_, 0)
    {
    }
    void Add(RZ_HDR_DATA* d, int slot)
    {
        d->exposure[slot] = pic.data();
        d->weightmap[slot] = map.data();
        d->manualweightmap[slot] = manual.data();
    }
};

// A single exposure placed in slot 4, with sigmoid 0.3 and gamma 1.8. The output must match
// ReferenceFloat to 2e-5.
TEST_F(FusionOutputs, FloatOutputOfOneExposureLandsBottomUp)
{
    const int w = 9, h = 7;
    RZ_UI_SetHDRGammaValue(1.8f);
    FloatSeries e(w, h, 8);
    auto d = NewFusionRecord(w, h);
    d->sigmoid = 0.3f;
    e.Add(d.get(), 4);
    Bitmap bmp(w, h);
    d->floatoutput = bmp.b;
    // The arguments after the record are the first row and the end row of the band, then -1.
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);
    const auto expected = ReferenceFloat(e.pic, w, h, 0.3f, 1.8f);
    for (int y = 0; y < h; ++y) {
        const float* line = bmp.Scanline(h - 1 - y);
        for (int i = 0; i < w * 3; ++i)
            ASSERT_NEAR(line[i], expected[(size_t)y * w * 3 + i], 2e-5f) << y << " " << i;
    }
    // The double-precision variant agrees on a grey picture (channel and mean ranges equal).
    for (size_t i = 0; i < e.pic.size(); i += 3)
        e.pic[i + 1] = e.pic[i + 2] = e.pic[i];
    Bitmap f32(w, h), f64(w, h);
    d->floatoutput = f32.b;
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);
    d->floatoutput = f64.b;
    ASSERT_EQ(RZ_UI_calcHDRfusionf64toFiBitmap(d.get(), 0, h, -1), 0);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
            ASSERT_NEAR(f32.Scanline(y)[i], f64.Scanline(y)[i], 1e-4f);
}

TEST_F(FusionOutputs, FloatOutputPixelWithoutWeightIsBlack)
{
    const int w = 6, h = 4;
    RZ_UI_SetHDRGammaValue(1.0f);
    FloatSeries a(w, h, 9), b(w, h, 10);
    // Pixel 5 of both maps has no weight; the manual malus also removes pixel 7's weight.
    a.map[5] = b.map[5] = 0;
    // The manual value -5 reads index 32763, whose entry of -20000 cancels the flat weight of
    // 20000 at pixel 7.
    RZ_mwtemp_table[-5 + 32768] = -20000;
    a.manual[7] = b.manual[7] = -5;
    auto d = NewFusionRecord(w, h);
    a.Add(d.get(), 0);
    b.Add(d.get(), 1);
    Bitmap bmp(w, h);
    d->floatoutput = bmp.b;
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);
    for (int px : {5, 7}) {
        // Pixel index px maps to row px / w and column px % w. With w = 6, pixel 7 is row 1,
        // column 1, which is read from scanline h - 2.
        const float* line = bmp.Scanline(h - 1 - px / w);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(line[(px % w) * 3 + c], 0.0f, 1e-6f) << px;
    }
}

TEST_F(FusionOutputs, FloatOutputChecksItsBitmap)
{
    const int w = 4, h = 3;
    FloatSeries e(w, h, 11);
    auto d = NewFusionRecord(w, h);
    e.Add(d.get(), 0);
    // NewFusionRecord gives no float bitmap, and that case is expected to return 0. A bitmap one
    // row short, a bitmap of the wrong type, or a null record is expected to give RZ_ERR_NOBUFFER.
    EXPECT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);  // no bitmap
    Bitmap small(w, h - 1), wrongType(w, h, FIT_RGB16);
    d->floatoutput = small.b;
    EXPECT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), RZ_ERR_NOBUFFER);
    d->floatoutput = wrongType.b;
    EXPECT_EQ(RZ_UI_calcHDRfusionf64toFiBitmap(d.get(), 0, h, -1), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(nullptr, 0, h, -1), RZ_ERR_NOBUFFER);
}

TEST_F(FusionOutputs, MetricAndSplinePathsOfTheFloatOutput)
{
    const int w = 5, h = 4;
    // Both participants use seed 12, so their pictures are identical.
    FloatSeries a(w, h, 12), b(w, h, 12);  // identical exposures
    auto d = NewFusionRecord(w, h);
    a.Add(d.get(), 0);
    b.Add(d.get(), 1);
    Bitmap plain(w, h), metric(w, h), spline(w, h);
    d->floatoutput = plain.b;
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);
    // The metric-weighted mean of identical colours is that colour.
    RZ_UI_SetIntegralHDRMultiplier(1.0f);
    RZ_UI_SetIntegralHDRFusionMetric(3);
    d->floatoutput = metric.b;
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
            ASSERT_NEAR(metric.Scanline(y)[i], plain.Scanline(y)[i], 1e-4f);
    // The spline integral gives finite values in range.
    RZ_UI_SetIntegralHDRMultiplier(3.0f);
    d->floatoutput = spline.b;
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegralf32toFiBitmap(d.get(), 0, h, -1), 0);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i) {
            const float v = spline.Scanline(y)[i];
            ASSERT_TRUE(std::isfinite(v) && v >= 0.0f) << v;
        }
}

// Slot 3 gets a random weight map. With the multiplier at 0, the integral fusion must equal the
// 32-bit fusion bit for bit.
TEST_F(FusionOutputs, IntegralFusionOnThePlainPathIsTheThirtyTwoBitFusion)
{
    const int w = 13, h = 8;
    FloatSeries a(w, h, 14), b(w, h, 15);
    b.map = UniformValues16((size_t)w * h, 16);
    auto d = NewFusionRecord(w, h);
    a.Add(d.get(), 0);
    b.Add(d.get(), 3);
    std::vector<uint16_t> integral((size_t)w * h * 3), fused((size_t)w * h * 3);
    d->result = fused.data();
    ASSERT_EQ(RZ_UI_32_calcHDRfusion(d.get(), 0, h), 0);
    d->result = integral.data();
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegral(d.get(), 0, h), 0);
    EXPECT_EQ(integral, fused);
    // The metric path of identical exposures reproduces the plain fusion closely.
    b = a;
    RZ_UI_SetIntegralHDRMultiplier(1.0f);
    std::vector<uint16_t> viaMetric((size_t)w * h * 3);
    d->result = viaMetric.data();
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegral(d.get(), 0, h), 0);
    RZ_UI_SetIntegralHDRMultiplier(0.0f);
    d->result = integral.data();
    ASSERT_EQ(RZ_UI_calcHDRfusionIntegral(d.get(), 0, h), 0);
    for (size_t i = 0; i < integral.size(); ++i)
        ASSERT_NEAR(viaMetric[i], integral[i], 40) << i;
}

// ---------------------------------------------------------------------------------------
// Luminance map and dynamic range
// ---------------------------------------------------------------------------------------

TEST_F(FusionOutputs, LuminanceMapFollowsTheRamp)
{
    // Builds a record from the series and prefills the result with 1, so rows outside [first, end)
    // can be seen as untouched.
    const int w = 7, h = 5;
    auto run = [&](std::vector<std::vector<uint16_t>>& series, int first, int end) {
        auto d = NewFusionRecord(w, h);
        for (size_t i = 0; i < series.size(); ++i)
            d->exposure[i] = series[i].data();
        std::vector<uint16_t> result((size_t)w * h * 3, 1);
        d->result = result.data();
        RZ_UI_calcHDRLuminanceMap(d.get(), first, end);
        return result;
    };
    std::vector<std::vector<uint16_t>> black(2, std::vector<uint16_t>((size_t)w * h * 3, 0));
    // All black gives ramp index 0, the first key {1, 0, 1}, so the pixel is expected as 65535, 0,
    // 65535.
    auto out = run(black, 0, h);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], 65535);
        ASSERT_EQ(out[i + 1], 0);
        ASSERT_EQ(out[i + 2], 65535);
    }
    std::vector<std::vector<uint16_t>> white(3, std::vector<uint16_t>((size_t)w * h * 3, 65535));
    // Three white exposures: sum / 3 = 196605, >> 8 = 767, times 32768 >> 16 = 383, capped at 255.
    out = run(white, 1, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &out[((size_t)y * w + x) * 3];
            if (y < 1 || y >= 3) {
                ASSERT_EQ(p[0], 1) << "rows outside the band stay";
                continue;
            }
            // Ramp entry 255: red, a trace of green (0.01953125 x 65535), no blue.
            ASSERT_EQ(p[0], 65535);
            ASSERT_EQ(p[1], (int)(0.01953125f * 65535.0f));
            ASSERT_EQ(p[2], 0);
        }
    // Random series against the index formula and the ramp.
    std::vector<std::vector<uint16_t>> series = {UniformValues16((size_t)w * h * 3, 17), UniformValues16((size_t)w * h * 3, 18)};
    out = run(series, 0, h);
    const float keys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < w * h; ++i) {
        long sum = 0;
        for (auto& s : series)
            sum += s[i * 3] + s[i * 3 + 1] + s[i * 3 + 2];
        // The index is the per-pixel channel sum over every exposure, divided by 3, reduced to its
        // top byte, halved and capped at 255. Two mid-grey exposures at 32768 give sum / 3 =
        // 65536, >> 8 = 256, halved to 128.
        const long index = std::min<long>(255, (32768L * ((sum / 3) >> 8)) >> 16);
        // The index is spread over five segments between the six keys. Index 255 gives t =
        // 4.98046875, so k = 4 and f = 0.98046875; green is then 1 - f = 0.01953125. Because the
        // index is at most 255, t stays below 5 and k + 1 never passes the last key.
        const float t = index / 256.0f * 5.0f;
        const int k = (int)t;
        const float f = t - k;
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[i * 3 + c], (int)(((1 - f) * keys[k][c] + f * keys[k + 1][c]) * 65535.0f)) << i;
    }
}

TEST_F(FusionOutputs, DynamicRangeFromTheStatistics)
{
    float lo = -1, hi = -1;
    RZ_UI_ResetHDRFusionStatistics();
    EVmin = 0.1f;
    EVmax = 0.9f;
    EVmin2 = 0.3f;
    // The expected range is ((EVmax - EVmin) / (EVmin2 - EVmin))^1.39, here (0.8 / 0.2)^1.39. The
    // low end is the inverse ratio to the same power, and the high end is 1.
    const double expected = std::pow(0.8 / (0.3 - 0.1), 1.39);
    EXPECT_NEAR(RZ_UI_calcHDRDynamik(nullptr, &lo, &hi), expected, expected * 1e-5);
    EXPECT_NEAR(lo, std::pow(0.2 / 0.8, 1.39), 1e-5);
    EXPECT_FLOAT_EQ(hi, 1.0f);
    // With EVmin2 left at 1e10 the ratio is tiny and lo is huge. When EVmin2 equals EVmin the
    // result is expected to be exactly 1 with lo 0, and a null hi pointer is accepted.
    EVmin2 = 1e10f;  // still at its reset value
    EXPECT_LT(RZ_UI_calcHDRDynamik(nullptr, &lo, &hi), 1e-10);
    EXPECT_GT(lo, 1e10f);
    EVmin2 = EVmin;
    EXPECT_EQ(RZ_UI_calcHDRDynamik(nullptr, &lo, nullptr), 1.0);
    EXPECT_EQ(lo, 0.0f);
}

TEST_F(FusionOutputs, DynamicRangeMergesTheFusionBands)
{
    const int w = 8, h = 8;
    FloatSeries a(w, h, 19), b(w, h, 20);
    auto d = NewFusionRecord(w, h);
    a.Add(d.get(), 0);
    b.Add(d.get(), 1);
    std::vector<uint16_t> result((size_t)w * h * 3);
    d->result = result.data();
    RZ_UI_ResetHDRFusionStatistics();
    // The two bands are fused out of order, rows 4 to 8 first. Passing the record to
    // RZ_UI_calcHDRDynamik merges their statistics: EVmin2 must drop below its reset value and the
    // range must exceed 1.
    ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 4, 8), 0);
    ASSERT_EQ(RZ_UI_calcHDRfusion(d.get(), 0, 4), 0);
    const double merged = RZ_UI_calcHDRDynamik(d.get(), nullptr, nullptr);
    EXPECT_GT(EVmax, EVmin);
    EXPECT_LT(EVmin2, 1e10f);
    EXPECT_GT(merged, 1.0);
    // Merging again with nothing waiting changes nothing.
    EXPECT_EQ(RZ_UI_calcHDRDynamik(d.get(), nullptr, nullptr), merged);
}

}  // namespace
