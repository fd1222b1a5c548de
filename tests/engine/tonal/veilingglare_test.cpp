// Veiling glare and light tuner against scalar references of their windows: the
// range-weighted Gaussian means and the power of the difference, the derivative-of-Gaussian
// slope and the cosine to the light; full and reduced task, 1 and 8 threads, panorama wrap,
// neutral settings, the radius-1 weights, failures and cancel.
#include "core/RZ_system.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using WindowKernelTest = TonalKernelTest;

RZ_Params Launched(const char* name, int w, int h, const std::vector<std::vector<float>>& rows)
{
    return LaunchedRecord(name, w, h, rows);
}

// VeilingGlare of the whole picture, by its definition.
Picture16 GlareReference(const Picture16& src, int w, int h, const RZ_Params& p, bool panorama, bool full,
                         int mode, float o, const RZ_Params& prepared)
{
    int step;
    float kk;
    // The radius comes back together with the row step and the Gaussian weight scale kk; the case
    // comments below show radius 0.01 giving r 5 with step 1 and 0.06 giving r 30 with step 3.
    const int r = RZ_FrameKernelRadius(p.p[0][0], 500.0f, &p, &step, &kk);
    const float s = p.p[1][0];
    const std::vector<uint16_t> lum = Luminance14(src, p);
    const std::vector<float> M = CurveTable(std::vector<float>(p.p[2], p.p[2] + 12));
    // Power curve for a difference level: the exponent is 1 - 0.5 s, so strength 0 leaves the
    // difference linear and strength 1 takes its square root.
    auto T = [&](int i) { return std::pow((float)i * K, 1.0f - 0.5f * s); };
    // Range weight falls with the luminance gap. Negative gaps are shifted by one, so d = 0 and d
    // = -1 both give i = 0 and the largest weight, and d = -3 gives i = 2.
    auto range = [](int d) {  // d = Ln - Lc
        const int i = d >= 0 ? d : -d - 1;
        return 1.0f / ((float)i * K + 0.0100000007f);
    };
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = (size_t)y * w + x;
            const int lc = lum[px];
            int dyFirst, dyLast;
            // Rows of the window come from the shared helper with the panorama flag. Only columns
            // are wrapped here, so rows outside the picture must already be excluded by the
            // helper.
            RZ_FrameWindowRows(y, r, step, h, panorama ? 1 : 0, &dyFirst, &dyLast);
            double sum[3] = {0, 0, 0};
            float fs[3] = {0, 0, 0}, sw = 0.0f;
            for (int dy = dyFirst; dy <= dyLast; dy += step) {
                // Half-width of the window for row offset dy; the table is centred at index 500,
                // so negative offsets index below it.
                const int Kx = p.lx[500 + dy];
                for (int dx = -Kx; dx <= Kx; dx += step) {
                    // With panorama on, a column off either edge wraps to the other side; the
                    // double modulo keeps negative columns in range. Otherwise such a column is
                    // dropped, and the sum of weights shrinks with it.
                    int col = x + dx;
                    if (panorama)
                        col = ((col % w) + w) % w;
                    else if (col < 0 || col >= w)
                        continue;
                    const size_t n = (size_t)(y + dy) * w + col;
                    // Spatial weight from the exponential table, indexed by squared distance times
                    // kk and clamped at the last entry. With kk 32767.5, a direct neighbour lands
                    // on entry 32767 and a diagonal on 65535.
                    const float wt = RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * kk))] *
                                     range((int)lum[n] - lc);
                    for (int c = 0; c < 3; ++c)
                        fs[c] += wt * (float)src[n * 3 + c];
                    sw += wt;
                }
            }
            (void)sum;
            for (int c = 0; c < 3; ++c) {
                const uint16_t v = src[px * 3 + c];
                // Full task in unit scale. The pixel is pushed away from its weighted mean A: down
                // by T of the gap when the mean is brighter, up otherwise. A gap of zero therefore
                // adds nothing.
                if (full) {
                    const float cc = v * K, A = fs[c] * (K / sw);
                    const float g = A > cc ? cc - T(LevelIndex((A - cc) * 65535.0f)) : cc + T(LevelIndex((cc - A) * 65535.0f));
                    // Strength blends the pushed value with the original, clamped to the unit
                    // range. The mask curve at the centre luminance then blends again before
                    // compositing.
                    const float E = std::min(1.0f, std::max(0.0f, s * g + (1.0f - s) * cc));
                    // Geometry opacity is read from the run's own copy of the parameters, because
                    // the kernel prepares the geometry there.
                    const float g2 = prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &prepared) : 1.0f;
                    out[px * 3 + c] = Compose(v, cc * (1.0f - M[lc]) + E * M[lc], mode, o, g2);
                } else {
                    // Reduced task: the same push in 16-bit levels. The difference is curved as a
                    // level and scaled back by 65535, then clamped to 65535.
                    const float cc = (float)v, A = fs[c] / sw;
                    const float g = A > cc ? cc - 65535.0f * T(LevelIndex(A - cc)) : cc + 65535.0f * T(LevelIndex(cc - A));
                    const float E = std::min(65535.0f, std::max(0.0f, s * g + (1.0f - s) * cc));
                    out[px * 3 + c] = (uint16_t)LevelIndex(cc * (1.0f - M[lc]) + E * M[lc]);
                }
            }
        }
    return out;
}

// LightTuner's factor at every pixel, by its definition.
std::vector<float> TunerFactors(const Picture16& src, int w, int h, const RZ_Params& p, bool panorama)
{
    // Radius is clamped to 1..50. With both scale factors at 1, radius 0.1 gives r = 5.
    const int r = std::min(50, std::max(1, (int)(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier)));
    const std::vector<uint16_t> l14 = Luminance14(src, p);
    std::vector<float> H(l14.size());
    for (size_t i = 0; i < H.size(); ++i)
        H[i] = l14[i] * K;
    // Exponent from sharpness; the 0.001 keeps it positive when sharpness is 0.
    const float q = 2.0f * p.p[1][0] + 0.001f;
    // Light direction from the position parameters, centred at 0.5 and halved, with a fixed height
    // of 0.1. Position (0.5, 0.5) points straight up, so N = 0.1.
    const float lx = (p.p[2][0] - 0.5f) * 0.5f, ly = 0.5f * (p.p[2][1] - 0.5f), lz = 0.1f;
    const float N = std::sqrt(lx * lx + ly * ly + lz * lz);
    std::vector<float> f(H.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float gx, gy;
            // Derivative-of-Gaussian slope of the unit-scale luminance over the same window table
            // and radius, wrapping columns in panorama mode.
            ReliefSlope(H, w, h, p.lx, r, panorama, x, y, &gx, &gy);
            // Cosine between (gx, gy, 1) and the light vector. On a flat area under a centred
            // light, a = 0.1 / (1 · 0.1) = 1.
            const float a = (lx * gx + ly * gy + lz) / (std::sqrt(gy * gy + gx * gx + 1.0f) * N);
            // The absolute cosine is quantised to a level, raised to q and scaled by 1 + q/2. With
            // a = 1 and q = 1.001, the factor is 1.5005.
            f[(size_t)y * w + x] = std::pow((float)LevelIndex(std::fabs(a) * 65535.0f) * K, q) * (0.5f * q + 1.0f);
        }
    return f;
}

}  // namespace

TEST_F(WindowKernelTest, VeilingGlareFollowsTheReference)
{
    const int w = 41, h = 29;
    const Picture16 src = NoisePicture(w, h, 61);
    struct Case {
        float radius, strength;
        int mode;
        float opacity;
        bool geometry, panorama;
    } cases[] = {{0.01f, 0.6f, 0, 100.0f, false, false},   // r 5, step 1
                 {0.06f, 0.9f, 0, 100.0f, false, false},   // r 30, step 3
                 {0.02f, 0.4f, 1, 70.0f, true, false},
                 {0.03f, 1.0f, 0, 100.0f, false, true},
                 {0.015f, 0.5f, 0, 80.0f, false, true}};
    for (const Case& c : cases) {
        // Case index from the pointer difference into the array.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        // The global panorama mode is set before launching, and the same flag is handed to the
        // reference.
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        RZ_Params p = Launched("RZ_calcPixelVeilingGlare", w, h, {{c.radius}, {c.strength}, kFlatCurve});
        std::copy(kFlatCurve.begin(), kFlatCurve.end(), p.p[2]);
        const std::vector<float> bent = {0.0f, 0.3f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.8f, 0.8f, 0.6f, 1.0f, 0.5f};
        // A bent mask curve replaces the flat one, so the mask weight varies with luminance and
        // the final blend is exercised.
        std::copy(bent.begin(), bent.end(), p.p[2]);
        SetCombo(&p, 3, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 4);
        // Any blend mode, opacity below 100 or geometry selects the full task; otherwise the
        // reduced integer task is expected.
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        Picture16 first;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            // The destination is prefilled with 9, so a pixel the kernel never writes stands out
            // against the reference.
            Picture16 dst(src.size(), 9);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelVeilingGlare", w, h, src.data(), dst.data(), 6, 6, &q), 0);
            if (threads == 1) {
                first = dst;
                // Opacity is passed as a fraction; q carries the geometry the kernel prepared.
                const Picture16 want = GlareReference(src, w, h, p, c.panorama, full, c.mode, c.opacity * 0.01f, q);
                for (size_t i = 0; i < src.size(); ++i)
                    ASSERT_EQ(dst[i], want[i]) << "pixel " << i / 3 << " ch " << i % 3;
            } else {
                // The 8-thread run must match the 1-thread result bit for bit.
                EXPECT_TRUE(dst == first);
            }
        }
    }
}

TEST_F(WindowKernelTest, VeilingGlareNeutralCasesAndRadiusOneWeights)
{
    const int w = 36, h = 24;
    const Picture16 src = NoisePicture(w, h, 8);
    // "Stärke" 0: the pixel itself (reduced task exactly; full task the one-level round trip).
    for (float opacity : {100.0f, 99.0f}) {
        // Opacity 99 forces the full task, whose conversion to unit scale and back may move a
        // value by one level, hence the tolerance of 1.
        RZ_Params p = Launched("RZ_calcPixelVeilingGlare", w, h, {{0.02f}, {0.0f}, kFlatCurve, {0.0f, opacity}});
        const Picture16 dst = RunToFresh("RZ_calcPixelVeilingGlare", src, w, h, p);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs((int)dst[i] - (int)src[i]), 1) << i;
    }
    // A uniform picture stays as it is.
    const Picture16 flat = testsupport::FlatPicture(w, h, 12000, 30000, 50000);
    RZ_Params p = Launched("RZ_calcPixelVeilingGlare", w, h, {{0.05f}, {1.0f}, kFlatCurve, {0.0f, 100.0f}});
    // On a uniform picture every weighted mean equals the pixel, so the push and the blend both
    // return the pixel.
    EXPECT_TRUE(RunToFresh("RZ_calcPixelVeilingGlare", flat, w, h, p) == flat);
    // A mask curve at 0: the pixel itself.
    const std::vector<float> zero = {0, 0, 0.2f, 0, 0.4f, 0, 0.6f, 0, 0.8f, 0, 1, 0};
    p = Launched("RZ_calcPixelVeilingGlare", w, h, {{0.05f}, {1.0f}, zero, {0.0f, 100.0f}});
    // A mask of 0 everywhere blends back entirely to the original value.
    EXPECT_TRUE(RunToFresh("RZ_calcPixelVeilingGlare", src, w, h, p) == src);
    // Radius near 0: r = 1, weight scale 32767.5: neighbours exp(-0.5), diagonals exp(-1).
    p = Launched("RZ_calcPixelVeilingGlare", w, h, {{0.0001f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}});
    RunToFresh("RZ_calcPixelVeilingGlare", src, w, h, p);
    EXPECT_EQ(localexp[RZ_LocalExpIndex(0, 0)], 1.0f);
    EXPECT_EQ(localexp[RZ_LocalExpIndex(1, 0)], RZ_exp_table[32767]);
    // Offsets (1, 0) and (0, -1) share one entry, since only the squared distance enters the
    // weight.
    EXPECT_EQ(localexp[RZ_LocalExpIndex(0, -1)], RZ_exp_table[32767]);
    EXPECT_EQ(localexp[RZ_LocalExpIndex(1, 1)], RZ_exp_table[65535]);
    EXPECT_NEAR(RZ_exp_table[32767], std::exp(-0.5f), 1e-4f);
    EXPECT_NEAR(RZ_exp_table[65535], std::exp(-1.0f), 1e-4f);
}

TEST_F(WindowKernelTest, LightTunerFollowsTheReference)
{
    struct Case {
        int w, h;
        float radius, sharp, px, py;
        int mode;
        float opacity;
        bool geometry, panorama;
    } cases[] = {{45, 31, 0.1f, 0.5f, 0.4f, 0.4f, 0, 100.0f, false, false},
                 {45, 31, 0.3f, 0.9f, 0.8f, 0.2f, 1, 60.0f, true, false},
                 {45, 31, 0.06f, 0.2f, 0.1f, 0.9f, 0, 100.0f, false, true},
                 {1, 40, 0.1f, 0.5f, 0.3f, 0.7f, 0, 100.0f, false, false}};  // one pixel wide: gx = 0
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Picture16 src = NoisePicture(c.w, c.h, 71, 3, 20000);
        RZ_Params p = Launched("RZ_calcPixelLightTuner", c.w, c.h, {{c.radius}, {c.sharp}, {c.px, c.py}});
        SetCombo(&p, 3, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 4);
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        // Factors are computed once from p and serve both thread counts.
        const std::vector<float> f = TunerFactors(src, c.w, c.h, p, c.panorama);
        Picture16 first;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            Picture16 dst(src.size(), 9);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelLightTuner", c.w, c.h, src.data(), dst.data(), 6, 6, &q), 0);
            // The 8-thread run comes second in the loop, so first already holds the 1-thread
            // picture.
            if (threads == 8) {
                EXPECT_TRUE(dst == first);
                continue;
            }
            first = dst;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const size_t px = (size_t)y * c.w + x;
                    const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, c.w, c.h, 4, &q) : 1.0f;
                    for (int ch = 0; ch < 3; ++ch) {
                        const uint16_t v = src[px * 3 + ch];
                        // Full task composes the original with its scaled unit value; the reduced
                        // task multiplies the level directly.
                        const uint16_t want = full ? Compose(v, v * K * f[px], c.mode, c.opacity * 0.01f, g)
                                                   : (uint16_t)LevelIndex((float)v * f[px]);
                        ASSERT_EQ(dst[px * 3 + ch], want) << x << "," << y << " ch " << ch;
                    }
                }
        }
    }
}

TEST_F(WindowKernelTest, LightTunerScalesAFlatPictureByOnePlusHalfTheExponent)
{
    const int w = 30, h = 20;
    const Picture16 flat = testsupport::FlatPicture(w, h, 10000, 20000, 30000);
    RZ_Params p = Launched("RZ_calcPixelLightTuner", w, h, {{0.2f}, {0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}});
    const Picture16 dst = RunToFresh("RZ_calcPixelLightTuner", flat, w, h, p);
    // Sharpness 0.5 gives q = 1.001, and a flat picture under a centred light has cosine 1, so the
    // factor is 1 + q/2.
    const float f = 1.0f + 1.001f / 2.0f;
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_NEAR((float)dst[i], (float)flat[i] * f, 0.002f * flat[i]) << i;
}

TEST_F(WindowKernelTest, FailedAllocationsAndCancelLeaveTheDestination)
{
    const int w = 40, h = 120;
    const Picture16 src = NoisePicture(w, h, 19);
    for (const char* name : {"RZ_calcPixelVeilingGlare", "RZ_calcPixelLightTuner"}) {
        SCOPED_TRACE(name);
        RZ_Params p = Launched(name, w, h, {{0.04f}, {0.7f}, kFlatCurve, {0.0f, 100.0f}});
        // For the tuner the third parameter is the light position, moved off centre so the slopes
        // affect the factor.
        if (std::string(name) == "RZ_calcPixelLightTuner")
            p.p[2][0] = p.p[2][1] = 0.3f;
        // Geometry is added so the checks cover the full task.
        AddGeometrySet(&p, 4);
        ExpectEachAllocationFailureLeavesDestination(name, w, h, src, p, 1);
        // A complete run gives the picture the cancel checks compare against.
        Picture16 complete(src.size(), 7);
        RZ_Params q = p;
        ASSERT_EQ(RunKernelByName(name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
        for (bool before : {true, false})
            ExpectCancelLeavesNoPartialPicture(name, w, h, src, p, complete, before);
    }
}

TEST_F(WindowKernelTest, RealPhotoGlareDeepensDarkAreasAndBrightensLights)
{
    Picture16 photo;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("exposure-room/stack_room_exp_4.jpg"), &photo,
                                            &w, &h, 360));
    RZ_Params p = Launched("RZ_calcPixelVeilingGlare", w, h, {{0.006f}, {0.8f}, kFlatCurve, {0.0f, 100.0f}});
    const Picture16 dst = RunToFresh("RZ_calcPixelVeilingGlare", photo, w, h, p);
    // Radius 3: against the local mean each channel moves away: pixels darker than their
    // 5 x 5 neighbourhood get darker on average, brighter ones brighter.
    double darker = 0, brighter = 0;
    int nd = 0, nb = 0;
    // Every third pixel is sampled, at least two pixels from the border, so the 5 x 5 mean stays
    // inside the picture.
    for (int y = 2; y < h - 2; y += 3)
        for (int x = 2; x < w - 2; x += 3) {
            double mean = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    mean += photo[((size_t)(y + dy) * w + x + dx) * 3 + 1];
            mean /= 25.0;
            const size_t i = ((size_t)y * w + x) * 3 + 1;
            const double change = (double)dst[i] - (double)photo[i];
            // Only the green channel is tested. A 500-level margin leaves out pixels close to
            // their mean, where the push is small.
            if (photo[i] < mean - 500) {
                darker += change;
                ++nd;
            } else if (photo[i] > mean + 500) {
                brighter += change;
                ++nb;
            }
        }
    // At least 50 samples on each side keep the averages from resting on a few pixels.
    ASSERT_GT(nd, 50);
    ASSERT_GT(nb, 50);
    EXPECT_LT(darker / nd, 0.0);
    EXPECT_GT(brighter / nb, 0.0);
}
