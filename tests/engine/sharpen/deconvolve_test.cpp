// Camera-shake removal: the scale levels, the blind kernel estimate and the deconvolution
// step against a plain scalar reference, and a photograph blurred along x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

// Adds no members, so the tests run in the ThreadsAndLuminanceTest setup as it stands.
class Deconvolve : public testsupport::ThreadsAndLuminanceTest {};

// kLum and kRGB are the two variants of the deconvolution kernel. Every test except LevelSchedules
// and the photo test runs both.
const char* const kLum = "RZ_calcPixelKernelSharpen";
const char* const kRGB = "RZ_calcPixelKernelRGBSharpen";

// Rows: Verwacklung, Typ, Stärke, Feinheit, Qualität, Artefakte, Rauschreduktion, layer.
std::vector<std::vector<float>> Rows(float shake, float type, float strength, float fine, float quality,
                                     float artefacts, float noise)
{
    return {{shake}, {type}, {strength}, {fine}, {quality}, {artefacts}, {noise}, Layer()};
}

std::vector<std::vector<float>> Defaults()
{
    // These defaults are shared by the uniform, photo and contract tests.
    return Rows(0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f);
}

TEST_F(Deconvolve, LevelSchedules)
{
    struct Case {
        float shake, fine;
        int w, h;
        std::vector<int> whole, r;
        int D;
    };
    // whole is the level schedule and r is its radius prefix. Where r is empty, only whole is
    // checked.
    const Case cases[] = {
        {0.5f, 0.499f, 4000, 3000, {25, 12, 6, 3, 1}, {25, 12, 6, 3, 1}, 5},
        {1.0f, 1.0f, 4000, 3000, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1}, {}, 15},
        {1.0f, 0.0f, 4000, 3000, {50, 10, 2}, {50, 10, 2}, 3},
        {0.0f, 0.499f, 4000, 3000, {1}, {1}, 1},
        // 120 pixels wide: the levels 50, 40 and 32 all run, clamped to 30.
        {1.0f, 1.0f, 120, 3000, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 2, 1, 1}, {30, 30, 30, 25}, 15},
        // The fusion's record: 8.35 halved.
        {0.15f, 0.5f, 4000, 3000, {8, 4, 2}, {8, 4, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shake << " " << c.fine << " " << c.w);
        int whole[64], runs[64], r[64], D = 0;
        // The shake slider maps to a first level in 1..50: 0.5 gives 25.5, 0.15 gives 8.35, and 0
        // gives 1.
        const float x0 = 1.0f + c.shake * 49.0f;
        // The fine slider maps to 0.2..0.8. The cases show it acting as the ratio between levels:
        // fine 0 gives 0.2, so the schedule is 50, 10, 2.
        const int n = RZ_KernelSharpenLevels(x0, 0.6f * c.fine + 0.2f, c.w, c.h, 64, whole, runs, r, &D);
        ASSERT_EQ(n, (int)c.whole.size());
        EXPECT_EQ(D, c.D);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(whole[i], c.whole[i]) << i;
            // A level runs only if it differs from the previous one, so the repeated 2, 2 and 1, 1
            // in the long schedule run once each.
            EXPECT_EQ(runs[i], i == 0 || whole[i] != whole[i - 1]) << i;
            if (i < (int)c.r.size()) {
                EXPECT_EQ(r[i], c.r[i]) << i;
            }
        }
    }
    // Smaller than 4 pixels in a direction: radius 0.
    int whole[4], runs[4], r[4], D;
    // A width of 3 is below 4 pixels, so the first radius must be 0.
    RZ_KernelSharpenLevels(5.0f, 0.2f, 3, 100, 4, whole, runs, r, &D);
    EXPECT_EQ(r[0], 0);
}

TEST_F(Deconvolve, UniformPictureKeepsNoCellAndComesBackUnchanged)
{
    // The grid is G x G, covering offsets -S..S in both directions.
    const int w = 40, h = 32, S = RZ_DB_size, G = 2 * S + 1;
    std::vector<uint16_t> lum((size_t)w * h, 30000), mask((size_t)w * h, 0);
    std::vector<float> grid((size_t)G * G);
    std::vector<int> weights((size_t)G * G), first(G), last(G);
    {
        RZ_LaunchGuard guard;
        // The photo test reads this return value as the number of kept cells; constant luminance
        // with a zero mask keeps none.
        EXPECT_EQ(RZ_KernelSharpenEstimate(lum.data(), mask.data(), w, h, 3, 0.0f, 3.0f, 0.05f, grid.data(),
                                           weights.data(), first.data(), last.data()),
                  0);
    }
    for (int dy = -3; dy <= 3; ++dy)
        EXPECT_GT(first[dy + S], last[dy + S]) << dy;
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 20000, 10000);
    const RZ_Params rec = testsupport::KernelRecord(w, h, Defaults());
    for (const char* name : {kLum, kRGB}) {
        EXPECT_EQ(RunSharpen(name, flat, w, h, rec), flat) << name;
        // The trailing true runs the kernel in place, as the message says.
        EXPECT_EQ(RunSharpen(name, flat, w, h, rec, nullptr, true), flat) << name << " in place";
    }
}

TEST_F(Deconvolve, StrengthZeroIsExact)
{
    const int w = 48, h = 40;
    const Picture16 src = testsupport::NoisePicture(w, h, 21, 3, 40000);
    for (const char* name : {kLum, kRGB}) {
        // The other sliders are set away from their defaults, so strength 0 alone has to produce
        // the exact source.
        const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.2f, 0.3f, 0.0f, 0.5f, 0.5f, 0.4f, 0.6f));
        EXPECT_EQ(RunSharpen(name, src, w, h, rec), src) << name;
        EXPECT_EQ(RunSharpen(name, src, w, h, rec, nullptr, true), src) << name;
    }
}

// One level of radius 3 (Verwacklung 0.05, Feinheit 0), two buffers: the kernel from the
// estimate of the source's luminance and detail mask, then the deconvolution step per pixel.
TEST_F(Deconvolve, OneLevelMatchesTheScalarReference)
{
    struct Case {
        float type, strength, artefacts, noise;
        int w, h;  // 140 x 118: pixels whose whole window lies more than RZ_DB_size inside
    };
    for (const Case c : {Case{0.0f, 0.5f, 0.75f, 0.5f, 44, 36}, Case{0.5f, 1.0f, 0.0f, 0.0f, 44, 36},
                         Case{1.0f, 0.3f, 1.0f, 1.0f, 44, 36}, Case{0.0f, 0.5f, 0.75f, 0.5f, 140, 118},
                         Case{0.5f, 1.0f, 0.3f, 0.2f, 140, 118}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " strength " << c.strength << " " << c.w);
        const int w = c.w, h = c.h, S = RZ_DB_size, G = 2 * S + 1;
        Picture16 src = testsupport::RampPicture(w, h);
        const Picture16 n = testsupport::NoisePicture(w, h, 8, 3, 9000);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = (uint16_t)std::min(65535, src[i] / 2 + n[i]);
        // Shake 0.05 gives a first level of 1 + 0.05 * 49 = 3.45, and Feinheit 0 gives a single
        // level, matching r = 3 below.
        RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.05f, c.type, c.strength, 0.0f, 0.5f, c.artefacts, c.noise));
        const Picture16 out = RunSharpen(kLum, src, w, h, rec);

        std::vector<uint16_t> lum((size_t)w * h), mask((size_t)w * h);
        std::vector<float> grid((size_t)G * G);
        std::vector<int> wt((size_t)G * G), first(G), last(G);
        const int r = 3;
        {
            RZ_LaunchGuard guard;
            RZ_Mask_LuminanceMap(src.data(), nullptr, lum.data(), w, h, &rec);
            RZ_Mask_CalcDetailMask(1, 2, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, &rec);
            // ex is 3 for type 0 and 1.5 for type 1; the last float argument in the next call
            // works out to 0.1.
            const float ex = 1.0f + (1.0f + (1.0f - c.type) * 3.0f) * 0.5f;
            RZ_KernelSharpenEstimate(lum.data(), mask.data(), w, h, r, c.type, ex, 0.2f * 0.25f + 0.05f, grid.data(),
                                     wt.data(), first.data(), last.data());
        }
        // s is strength times 15, so 0.5 gives 7.5; cc is the same 16-bit-to-0..1 scale.
        const float s = c.strength * 15.0f, cc = 1.5259022e-5f;
        int changed = 0;
        // Every third row and every second column is probed.
        for (int y = 0; y < h; y += 3)
            for (int x = 0; x < w; x += 2) {
                double P = 0;
                int64_t W = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = first[dy + S]; dx <= last[dy + S]; ++dx) {
                        // Cells outside the picture are skipped, and W sums only the weights
                        // actually used, so edge pixels are normalised by their in-picture weight.
                        if (y + dy < 0 || y + dy >= h || x + dx < 0 || x + dx >= w)
                            continue;
                        const int k = wt[(dy + S) * G + dx + S];
                        P += (double)k * lum[(size_t)(y + dy) * w + x + dx];
                        W += k;
                    }
                const int Y0 = lum[(size_t)y * w + x];
                // Noise 0 gives full weight; noise 1 weights by the square root of the detail mask
                // in 0..1.
                const float w0 = (1.0f - c.noise) + std::sqrt(mask[(size_t)y * w + x] * cc) * c.noise;
                // The ratio compares the weighted neighbourhood with the centre, and the + 1 keeps
                // black centres from dividing by zero. A ratio of 1.02 with s = 7.5 gives a gain
                // of 0.85.
                const float gain = 1.0f - ((float)P / ((float)(Y0 + 1) * (float)W) - 1.0f) * s;
                const float M = (1.0f - w0) + w0 * gain;
                const float N = 1.0f - std::fabs(Y0 * cc * (M - 1.0f));
                // N is 1 minus the relative luminance change, and artefacts 1 raises it to the
                // 16th power, so large changes are held back strongly.
                const float A = (1.0f - c.artefacts) + c.artefacts * std::pow(N, 16.0f);
                // One non-negative factor F scales all three channels alike.
                const float F = std::max(0.0f, (1.0f - A) + A * M);
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = ((size_t)y * w + x) * 3 + ch;
                    const float v = src[i] * F;
                    // With no usable cell the pixel stays as it is; otherwise the value is
                    // truncated and capped at 65535.
                    const int expect = W == 0 ? src[i] : (v > 65535.0f ? 65535 : (int)v);
                    ASSERT_NEAR(out[i], expect, 1) << x << "," << y << " channel " << ch;
                    changed += out[i] != src[i];
                }
            }
        EXPECT_GT(changed, 0);
    }
}

// Sums squared green-channel differences to the next pixel along x or y, skipping a 4-pixel
// border.
double GradientEnergy(const Picture16& p, int w, int h, bool alongX)
{
    double e = 0;
    for (int y = 4; y < h - 4; ++y)
        for (int x = 4; x < w - 4; ++x) {
            const size_t i = ((size_t)y * w + x) * 3 + 1;
            const double d = (double)p[alongX ? i + 3 : i + (size_t)w * 3] - p[i];
            e += d * d;
        }
    return e;
}

TEST_F(Deconvolve, PhotoBlurredAlongXGetsAKernelAlongXAndSharperAlongX)
{
    Picture16 photo;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-pcb-depthmap/pcb_000.JPG"), &photo, &w,
                                            &h, 480));
    // A 1 x 7 box along the rows.
    Picture16 blurred = photo;
    // Edge pixels repeat the border column, and the division truncates.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int d = -3; d <= 3; ++d)
                    sum += photo[((size_t)y * w + std::min(w - 1, std::max(0, x + d))) * 3 + c];
                blurred[((size_t)y * w + x) * 3 + c] = (uint16_t)(sum / 7);
            }
    // r = 6 covers the 7-wide box.
    const int S = RZ_DB_size, G = 2 * S + 1, r = 6;
    RZ_Params rec = testsupport::KernelRecord(w, h, Defaults());
    std::vector<uint16_t> lum((size_t)w * h), mask((size_t)w * h);
    std::vector<float> grid((size_t)G * G);
    std::vector<int> wt((size_t)G * G), first(G), last(G);
    int kept;
    {
        RZ_LaunchGuard guard;
        RZ_Mask_LuminanceMap(blurred.data(), nullptr, lum.data(), w, h, &rec);
        RZ_Mask_CalcDetailMask(1, 4, w, h, lum.data(), mask.data(), 0.5f, 0.0f, 1.0f, &rec);
        kept = RZ_KernelSharpenEstimate(lum.data(), mask.data(), w, h, r, 0.0f, 3.0f, 0.05f, grid.data(), wt.data(),
                                        first.data(), last.data());
    }
    ASSERT_GT(kept, 1);
    // Row 0 keeps more cells than any other row, and the rows two or more away none.
    std::vector<int> perRow(2 * r + 1, 0);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            perRow[dy + r] += wt[(dy + S) * G + dx + S] > 0;
    const int onRow0 = perRow[r];
    for (int dy = -r; dy <= r; ++dy) {
        std::printf("%d ", perRow[dy + r]);
        if (dy != 0) {
            EXPECT_LT(perRow[dy + r], onRow0) << "row " << dy;
        }
        if (std::abs(dy) >= 2) {
                EXPECT_EQ(perRow[dy + r], 0) << "row " << dy;
        }
    }

    // The kernel runs in place with the defaults on the blurred photo.
    const Picture16 out = RunSharpen(kLum, blurred, w, h, rec, nullptr, true);
    const double gx0 = GradientEnergy(blurred, w, h, true), gy0 = GradientEnergy(blurred, w, h, false);
    const double gx1 = GradientEnergy(out, w, h, true), gy1 = GradientEnergy(out, w, h, false);
    EXPECT_GT(gx1, gx0);
    // The energy gain is compared as a ratio per direction, so the gain along x must exceed the
    // gain along y.
    EXPECT_GT(gx1 / gx0, gy1 / gy0) << "gains more along x than along y";
    std::printf("[ shake    ] kept %d cells, %d on row 0; gradient energy x %.3g -> %.3g, y %.3g -> %.3g\n", kept,
                onRow0, gx0, gx1, gy0, gy1);
}

TEST_F(Deconvolve, Contracts)
{
    // Both variants are checked with the same defaults and the same contract values.
    sharpentest::ExpectContract({kLum, Defaults(), 8, false, 48, 140});
    sharpentest::ExpectContract({kRGB, Defaults(), 8, false, 48, 140});
}

}  // namespace
