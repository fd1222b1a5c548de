// Shared mask routines against scalar references: luminance picture (plain weights and
// colour map), normalise, blur, invert and the detail mask (flat value, a bright pixel,
// panorama edges, luminance add and invert sign, reuse of the table after other kernels).
#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using testsupport::Picture16;

// Fixture for every test in this file. The one-time suite setup initialises the engine with a
// thread count of 4. Each test then saves and restores the global thread count, thread multiplier,
// panorama mode and adaptive-luminance mode, so a test that changes any of them leaves the next
// test unaffected.
class MaskRoutines : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void SetUp() override
    {
        threads_ = RZ_idealThreadCount;
        mult_ = RZ_idealThreadMultiplier;
        pano_ = RZ_UI_GetPanoramaMode();
        adaptive_ = RZ_UI_GetAdaptiveLumPerPixelMode();
    }
    void TearDown() override
    {
        RZ_idealThreadCount = threads_;
        RZ_idealThreadMultiplier = mult_;
        RZ_UI_SetPanoramaMode(pano_);
        RZ_UI_SetAdaptiveLumPerPixelMode(adaptive_);
    }
    // These defaults are overwritten in SetUp before TearDown can write them back.
    int threads_ = 1, mult_ = 1, pano_ = 0, adaptive_ = 0;
    RZ_LaunchGuard guard_;
};

// Returns a parameter record that is all zero bytes apart from the three luminance weights, so any
// other field the routines read is 0.
RZ_Params Record(float r, float g, float b)
{
    RZ_Params p;
    std::memset(&p, 0, sizeof(p));
    p.lumr = r;
    p.lumg = g;
    p.lumb = b;
    return p;
}

// Independent detail value of pixel (x, y) for the stored slider s and exponent k.
int DetailReference(const Picture16& lum, int w, int h, int x, int y, float s, float k, bool pano)
{
    // Variance floor that shrinks as the stored slider grows: s = 0 gives 1e-4, s = 1 gives 1e-6,
    // and s = 0.495 gives (0.505 * 0.99 + 0.01) * 1e-4 ≈ 5.0995e-5.
    const float eps = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
    double vals[9], wts[9];
    int n = 0;
    // Only columns 1..w-2 count as interior; the two edge columns take the weighted-mean path
    // below.
    const bool interior = x >= 1 && x <= w - 2;
    for (int dy = -1; dy <= 1; ++dy) {
        int yy = y + dy;
        // For an interior column, a row above or below the picture is replaced by the centre row,
        // so n stays 9. For an edge column that row is dropped.
        if (yy < 0 || yy >= h) {
            if (!interior)
                continue;
            yy = y;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            int c = x + dx;
            // A column outside the picture is dropped, or in panorama mode wrapped to the other
            // side: x = -1 with w = 21 reads column 20.
            if (c < 0 || c >= w) {
                if (!pano)
                    continue;
                c = (c + w) % w;
            }
            vals[n] = lum[(size_t)yy * w + c];
            // A 1-2-1 by 1-2-1 kernel: centre 4, side 2, corner 1, total 16 over a full 3x3.
            wts[n] = (dy == 0 ? 2 : 1) * (dx == 0 ? 2 : 1);
            ++n;
        }
    }
    float sum = 0, wsum = 0;
    for (int i = 0; i < n; ++i) {
        sum += (float)vals[i];
        wsum += (float)wts[i];
    }
    // Interior pixels always have 9 samples, so the plain mean is sum / 9. Edge pixels divide by
    // the samples actually taken.
    const float mean = interior ? sum * 0.11111111f : sum / (float)n;
    float D = 0;
    for (int i = 0; i < n; ++i)
        D += (float)wts[i] * (mean - (float)vals[i]) * (mean - (float)vals[i]);
    // The weighted variance is brought to 0..1 (divided by 16 or by the actual weight sum, then by
    // 65535²) and mixed toward eps, so a flat area yields eps, not 0.
    const float xv = interior ? D * (1.0f - eps) / (16.0f * 65535.0f * 65535.0f) + eps
                              : D / wsum / (65535.0f * 65535.0f) * (1.0f - eps) + eps;
    // The value becomes an index into a 2^19-entry table; the mask truncates it, so xv = 1.0 wraps
    // to index 0.
    const int index = (int)(xv * 524288.0f) & 524287;
    // Flat picture at slider 0.5: s = 0.495, eps ≈ 5.0995e-5 gives index 26 and k ≈ 0.2379, so (26
    // / 2^19)^k × 65535 ≈ 6203, the flat value the tests below expect.
    return (int)(powf((float)index * (1.0f / 524288.0f), k) * 65535.0f);
}

}  // namespace

TEST_F(MaskRoutines, LuminanceMapPlainAndThroughTheColourMap)
{
    const int w = 13, h = 7;
    const Picture16 src = testsupport::NoisePicture(w, h, 5);
    Picture16 map = testsupport::NoisePicture(w, h, 6, 3, 10922);  // weights summing below 32767
    RZ_Params p = Record(0.299f, 0.587f, 0.114f);
    Picture16 lum((size_t)w * h);
    struct Case {
        int adaptive;
        bool withMap;
    };
    // Four cases: the plain path (adaptive 0, with or without a map, and adaptive 1 without one)
    // and the per-pixel map path.
    for (const Case c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}}) {
        RZ_UI_SetAdaptiveLumPerPixelMode(c.adaptive);
        // The routine takes a non-const source pointer.
        RZ_Mask_LuminanceMap(const_cast<uint16_t*>(src.data()), c.withMap ? map.data() : nullptr,
                             lum.data(), w, h, &p);
        for (size_t i = 0; i < lum.size(); ++i) {
            const uint16_t* s = &src[i * 3];
            int64_t y;
            // Map path: the map's three values at each pixel are Q15 weights for that pixel.
            if (c.adaptive > 0 && c.withMap)
                y = ((int64_t)map[i * 3] * s[0] + (int64_t)map[i * 3 + 1] * s[1] + (int64_t)map[i * 3 + 2] * s[2]) >> 15;
            else
                y = ((int64_t)4898 * s[0] + (int64_t)9617 * s[1] + (int64_t)1867 * s[2]) >> 14;
            ASSERT_EQ(lum[i], y) << i << " adaptive " << c.adaptive << " map " << c.withMap;
        }
    }
}

TEST_F(MaskRoutines, NormaliseStretchesTo65532AndKeepsUniformMasks)
{
    // The result must be identical whatever the thread count.
    for (int T : {1, 5, 40}) {
        RZ_idealThreadCount = T;
        const int w = 17, h = 45;
        Picture16 m = testsupport::UniformValues16((size_t)w * h, 3, 1000, 50000);
        // Pinning one pixel at each end fixes the range to exactly 1000..50000.
        m[10] = 1000;
        m[700] = 50000;
        const Picture16 before = m;
        RZ_Mask_Normalize(m.data(), w, h, nullptr);
        for (size_t i = 0; i < m.size(); ++i)
            ASSERT_EQ(m[i], 4 * ((before[i] - 1000) * 16383 / 49000)) << i << " T " << T;
        EXPECT_EQ(*std::max_element(m.begin(), m.end()), 65532);
        EXPECT_EQ(*std::min_element(m.begin(), m.end()), 0);
    }
    // A mask with zero range comes back unchanged.
    Picture16 uniform((size_t)9 * 4, 777);
    RZ_Mask_Normalize(uniform.data(), 9, 4, nullptr);
    EXPECT_EQ(uniform, Picture16((size_t)9 * 4, 777));
}

TEST_F(MaskRoutines, BlurRadiusPassesAndPanorama)
{
    const int w = 24, h = 10;
    const Picture16 src = testsupport::NoisePicture(w, h, 8, 1);
    Picture16 m = src;
    // A radius below 1 is a no-op.
    RZ_Mask_Blur(m.data(), w, h, 0.99f);
    EXPECT_EQ(m, src);  // below 1: nothing
    for (float r : {1.0f, 3.5f}) {
        // Radius 1 means one pass and anything larger two passes; the reference receives the
        // radius truncated, so 3.5 becomes 3.
        const int passes = r <= 1.0f ? 1 : 2;
        Picture16 expected(src.size());
        RZ_MT_BlurUnsignedShortBufferKernelSize((int)r, passes, w, h, src.data(), expected.data(), 2, 2);
        m = src;
        RZ_Mask_Blur(m.data(), w, h, r);
        EXPECT_EQ(m, expected) << r;
        // The caller's-temporary form is the threaded blur's NoAlloc form (its own pass rule).
        Picture16 temp(src.size());
        RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc((int)r, passes, w, h, src.data(), expected.data(),
                                                       2, 2, temp.data());
        m = src;
        RZ_Mask_BlurNoAlloc(m.data(), w, h, temp.data(), r);
        EXPECT_EQ(m, expected) << r;
    }
    // Panorama: the wrapping blur; a bright last column reaches column 0.
    RZ_UI_SetPanoramaMode(1);
    Picture16 edge((size_t)w * h, 0);
    for (int y = 0; y < h; ++y)
        edge[(size_t)y * w + w - 1] = 60000;
    m = edge;
    RZ_Mask_Blur(m.data(), w, h, 1.0f);
    // With wrap-around, row 5 column 0 picks up light from column w - 1. Without it, the column
    // stays 0.
    EXPECT_GT(m[(size_t)5 * w], 0);
    RZ_UI_SetPanoramaMode(0);
    m = edge;
    RZ_Mask_Blur(m.data(), w, h, 1.0f);
    EXPECT_EQ(m[(size_t)5 * w], 0);
}

TEST_F(MaskRoutines, InvertOnlyWithTheFlag)
{
    // Flag 0 leaves the mask alone; flag 1 maps v to 65535 - v, e.g. 40000 to 25535.
    Picture16 m = {0, 1, 40000, 65535};
    RZ_Mask_Invert(m.data(), 2, 2, 0, nullptr);
    EXPECT_EQ(m, (Picture16{0, 1, 40000, 65535}));
    RZ_Mask_Invert(m.data(), 2, 2, 1, nullptr);
    EXPECT_EQ(m, (Picture16{65535, 65534, 25535, 0}));
}

TEST_F(MaskRoutines, DetailMaskOfAFlatPictureAndABrightPixel)
{
    const int w = 9, h = 7;
    Picture16 lum((size_t)w * h, 20000);
    Picture16 mask((size_t)w * h);
    RZ_Mask_CalcDetailMask(1, 4, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, nullptr);
    // Zero variance everywhere gives the eps-only value 6203 traced in DetailReference.
    EXPECT_EQ(mask, Picture16(mask.size(), 6203));

    std::fill(lum.begin(), lum.end(), 0);
    // A single white pixel at (4, 3): only its 3x3 neighbourhood sees variance, so only that block
    // rises above the flat value.
    lum[(size_t)3 * w + 4] = 65535;
    RZ_Mask_CalcDetailMask(1, 4, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool block = std::abs(x - 4) <= 1 && std::abs(y - 3) <= 1;
            if (block)
                EXPECT_GT(mask[(size_t)y * w + x], 30000) << x << "," << y;
            else
                EXPECT_EQ(mask[(size_t)y * w + x], 6203) << x << "," << y;
        }
}

TEST_F(MaskRoutines, DetailMaskAgainstTheScalarReference)
{
    const int w = 21, h = 11;
    Picture16 lum = testsupport::UniformValues16((size_t)w * h, 12, 10000, 40000);
    Picture16 mask((size_t)w * h);
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        for (float slider : {0.2f, 0.5f, 0.9f}) {
            for (int T : {1, 3}) {
                RZ_idealThreadCount = T;
                // The first argument 1 makes each call rebuild its table for this slider, so the
                // reference can use s = 0.99 × slider directly.
                RZ_Mask_CalcDetailMask(1, T * 2, w, h, lum.data(), mask.data(), slider, 0.0f, 1.0f, nullptr);
                const float s = 0.99f * slider;
                // Exponent from the stored slider: slider 0.2 gives s = 0.198 and k ≈ 0.8 - 0.799
                // × 0.445 ≈ 0.444.
                const float k = 0.8f - 0.799f * sqrtf(s);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(mask[(size_t)y * w + x], DetailReference(lum, w, h, x, y, s, k, pano))
                            << x << "," << y << " pano " << pano << " slider " << slider;
            }
        }
    }
}

TEST_F(MaskRoutines, FirstAndLastColumnsMeetOnlyInPanoramaMode)
{
    const int w = 8, h = 3;
    Picture16 lum((size_t)w * h, 30000);
    for (int y = 0; y < h; ++y)
        lum[(size_t)y * w + w - 1] = 60000;  // bright last column
    Picture16 mask((size_t)w * h);
    RZ_UI_SetPanoramaMode(0);
    RZ_Mask_CalcDetailMask(1, 2, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, nullptr);
    // Without panorama, column 0's neighbours are columns 0 and 1 only, both 30000.
    EXPECT_EQ(mask[w], 6203);  // column 0 sees only flat neighbours
    RZ_UI_SetPanoramaMode(1);
    RZ_Mask_CalcDetailMask(1, 2, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, nullptr);
    // In panorama mode, column 0 wraps to the 60000 column 7.
    EXPECT_GT(mask[w], 20000);  // column 0 sees the last column
}

TEST_F(MaskRoutines, LuminanceAddAndInvertSign)
{
    const int w = 4, h = 1;
    Picture16 lum = {10000, 20000, 50000, 65535};
    Picture16 mask(4);
    // Builds the table at slider 0.5 and keeps the plain detail mask as the base.
    RZ_Mask_CalcDetailMask(1, 1, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, nullptr);
    const Picture16 base = mask;
    for (float A : {0.25f, -0.25f, 1.0f}) {
        for (float sign : {1.0f, -1.0f}) {
            // Flag 0 with 0.495, the stored 0.99 × 0.5, reuses that table and adds luminance and
            // sign on top.
            RZ_Mask_CalcDetailMask(0, 1, w, h, lum.data(), mask.data(), 0.495f, A, sign, nullptr);
            for (int i = 0; i < 4; ++i) {
                int add = 0;
                if (A > 0)
                    add = (int)(A * 2.0f * (float)std::max(0, lum[i] - 32768));
                else
                    add = (int)(A * -2.0f * (float)(32767 - std::min(32767, (int)lum[i])));
                const int r = std::min(65535, base[i] + add);
                EXPECT_EQ(mask[i], sign >= 0 ? r : 65535 - r) << i << " A " << A << " sign " << sign;
            }
        }
    }
}

TEST_F(MaskRoutines, FlagZeroReusesItsOwnTableAfterOtherKernels)
{
    const int w = 15, h = 9;
    const Picture16 lum = testsupport::NoisePicture(w, h, 21, 1);
    Picture16 first((size_t)w * h), again((size_t)w * h);
    RZ_Mask_CalcDetailMask(1, 3, w, h, const_cast<uint16_t*>(lum.data()), first.data(), 0.5f, 0.0f, 1.0f, nullptr);
    // Another kernel refills the shared integer table.
    RZ_PrePass_ChannelDifference(3.0f);
    RZ_Mask_CalcDetailMask(1, 3, w, h, const_cast<uint16_t*>(lum.data()), again.data(), 0.5f, 0.0f, 1.0f, nullptr);
    EXPECT_EQ(again, first);
    // Leaves different contents in the shared table before the flag-0 call.
    RZ_PrePass_ChannelDifference(0.3f);
    // Flag 0 with the stored slider s' gives the same mask as the rebuilding call.
    RZ_Mask_CalcDetailMask(0, 3, w, h, const_cast<uint16_t*>(lum.data()), again.data(), 0.495f, 0.0f, 1.0f, nullptr);
    EXPECT_EQ(again, first);
}
