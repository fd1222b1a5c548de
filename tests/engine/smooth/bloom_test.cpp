// Image bloom ("Bildleuchten") against a plain scalar reference of its window mean and glow
// law; its weight scale 1 / r^2, the temperature of the default slider, its neutral
// settings, the panorama wrap and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::LumOf;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using Bloom = sharpentest::DetailKernelTest;

// Every test in this file runs this one kernel by name.
const char* const kName = "RZ_calcPixelImageBloom";


// The colour of a colour temperature by its formula (each channel squared after /255).
std::vector<double> Temperature(double T)
{
    // At T = 7000, a ≈ 1.7075e-6 and ln T ≈ 8.854. Red is then 243.8, green 244.1 and blue 270.6,
    // which clamps to 255. Squared after /255, they give about 0.914, 0.916 and 1.
    const double a = std::pow(T, -1.5), l = std::log(T);
    double c[3] = {T >= 800 ? a * 5.61e7 + 148 : l * 36.09 - 2204, T > 6500 ? a * 3.52e7 + 184 : l * 100.04 - 623.6,
                   l * 194.18 - 1448.6};
    std::vector<double> out(3);
    for (int k = 0; k < 3; ++k) {
        const double v = std::min(255.0, std::max(0.0, c[k])) / 255.0;
        out[k] = v * v;
    }
    return out;
}

// Effect colour of (x, y), 0..1, by the operator's law; kelvin as given.
std::vector<double> Reference(const RZ_Params& q, const Picture16& src, int w, int h, int x, int y, bool pano,
                              double kelvin, const std::vector<float>& curve)
{
    const int r0 = (int)(500.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
    // The step grows with the radius, so wide windows sample fewer points.
    const int s = std::max(1, q.loopstep + r0 / (int)q.cpu_loopstep_mulitplier);
    // The radius is rounded down to a multiple of the step and kept at least 1. For example, r0 =
    // 10 with s = 3 gives r = 9.
    const int r = std::max(1, r0 - r0 % s);
    // The weight scale is 1 / r^2, so a corner at (r, r) has an exponent of only 2, which keeps
    // every weight close to 1.
    const float k = 1.0f / (float)(r * r);
    int first = -r;
    // Clipped rows start at the first grid row inside the picture. For y = 1, r = 9 and s = 3,
    // that is dy = 0. In panorama mode the window starts at row 0, off the grid, because rows
    // never wrap.
    if (y + first < 0)
        first = pano ? -y : first + ((-(y + first) + s - 1) / s) * s;
    double W = 0, A = 0;
    for (int dy = first; dy <= std::min(r, h - 1 - y); dy += s) {
        const int E = q.lx[500 + dy];
        for (int dx = -E; dx <= E; dx += s) {
            // The double modulo maps columns that are negative or more than one width away back
            // into 0..w-1.
            int xx = x + dx;
            if (pano)
                xx = ((xx % w) + w) % w;
            else if (xx < 0 || xx >= w)
                continue;
            // The distance term is capped at 65535 before the exponential.
            const double wt = std::exp(-(double)std::min(65535, (int)((float)(dx * dx + dy * dy) * k)) / 65535.0);
            W += wt;
            A += wt * LumOf(q, &src[((size_t)(y + dy) * w + xx) * 3]);
        }
    }
    const double mean = A / W / 65535.0;
    const uint16_t* px = &src[((size_t)y * w + x) * 3];
    const int L = LumOf(q, px);
    // The curve table is indexed by the pixel's luminance, and sigma is half the strength row.
    const double qq = std::sqrt(L / 65535.0), l = L / 65535.0, m = curve[L], sigma = 0.5 * q.p[1][0];
    const std::vector<double> c = Temperature(kelvin);
    const double tint = 1 + 0.33333 * (c[0] + c[1] + c[2]);
    std::vector<double> out(3);
    for (int ch = 0; ch < 3; ++ch) {
        const double sk = px[ch] / 65535.0;
        // The glow mixes the mean scaled by the pixel's own share of luminance with the plain
        // mean, by sqrt(l). It is then tinted by how far each channel's colour falls below the
        // tint level.
        const double g = (sk * mean * qq / (l + 0.001) + (1 - qq) * mean) * (tint - c[ch]);
        // The curve value m blends the source with the glowed result, so m = 0 keeps sk.
        out[ch] = sk * (1 - m) + (sk * (1 - sigma) + 1.7 * g * g * sigma) * m;
    }
    return out;
}

// The rows are radius, strength, temperature, masking curve and layer, in that order.
std::vector<std::vector<float>> Rows(float radius, float strength, float temperature, const std::vector<float>& curve,
                                     float opacity = 100.0f)
{
    return {{radius}, {strength}, {temperature}, curve, Layer(0, opacity)};
}

TEST_F(Bloom, MatchesTheScalarReferenceAtProbePixels)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        int w, h;
        float radius, strength, temperature;
        bool pano;
        float opacity;
    };
    // The default temperature slider 0.387097 is 7000 K; 0.0 is 1000 K, 1.0 16500 K.
    const Case cases[] = {
        {13, 9, 0.006f, 0.5f, 0.387097f, false, 100}, {13, 9, 0.04f, 1.0f, 0.0f, true, 100},
        {9, 1, 0.006f, 0.8f, 1.0f, true, 100},        {1, 6, 0.006f, 0.8f, 0.387097f, false, 40},
        {11, 7, 0.0f, 1.0f, 0.2f, false, 100},        {17, 12, 0.02f, 0.7f, 0.6f, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r " << c.radius << " strength " << c.strength
                                        << " temperature " << c.temperature << " pano " << c.pano);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 17);
        RZ_Params q = testsupport::KernelRecord(c.w, c.h, Rows(c.radius, c.strength, c.temperature, bell, c.opacity));
        Picture16 out(src.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName(kName, c.w, c.h, src.data(), out.data(), 6, 6, &q), 0);
        // The linear map gives about 7000.0035 K at the default slider, so that value is pinned to
        // exactly 7000 K.
        const double kelvin = c.temperature == 0.387097f ? 7000.0 : 15500.0 * c.temperature + 1000.0;
        const std::vector<float> curve = CurveTable(bell);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            const double e = Reference(q, src, c.w, c.h, x, y, c.pano, kelvin, curve)[ch];
            const double o = c.opacity * 0.01, s = src[((size_t)y * c.w + x) * 3 + ch] / 65535.0;
            // Below full opacity, the effect is blended with the source and clamped to 0..1. At
            // full opacity, only values above 1 are capped, one line further down.
            const double v = o >= 1 ? e : std::min(1.0, std::max(0.0, o * e + (1 - o) * s));
            return v > 1 ? 65535 : (int)(65535.0 * v);
        });
    }
}

TEST_F(Bloom, StrengthOrCurveZeroKeepTheSourceAndTheWeightsAreNearlyFlat)
{
    const int w = 20, h = 12;
    const Picture16 src = testsupport::NoisePicture(w, h, 2);
    // Strength 0 and curve 0 each reduce the result to the source after conversion.
    for (const auto& rows : {Rows(0.02f, 0.0f, 0.387097f, FlatCurve(1.0f)), Rows(0.02f, 1.0f, 0.387097f, FlatCurve(0.0f))}) {
        const Picture16 out = RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, rows));
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs((int)out[i] - (int)Converted(src[i])), 1) << "value " << i;
    }
    // The weight scale 1 / r^2: after a run the spatial weights of the window are 1 at the
    // centre and exp(-2 / 65535) at the corner (r = 10 here), not a Gaussian of the radius.
    const Picture16 out = RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows(0.02f, 0.5f, 0.5f, FlatCurve(1.0f))));
    EXPECT_FLOAT_EQ(localexp[RZ_LocalExpIndex(0, 0)], 1.0f);
    EXPECT_FLOAT_EQ(localexp[RZ_LocalExpIndex(10, 10)], RZ_exp_table[2]);
    // At r = 10, offset (7, 0) gives 49 * 0.01 = 0.49, which truncates to 0, so its weight is
    // exactly 1.
    EXPECT_FLOAT_EQ(localexp[RZ_LocalExpIndex(7, 0)], 1.0f);
}

TEST_F(Bloom, PanoramaWrapsColumnsNotRows)
{
    const int w = 16, h = 10;
    // Only the last column is bright, so the first column can see it only through the wrap.
    Picture16 pic = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            pic[((size_t)y * w + w - 1) * 3 + k] = 60000;
    for (bool pano : {false, true}) {
        RZ_UI_SetPanoramaMode(pano ? 1 : 0);
        const Picture16 plain = RunSharpen(kName, testsupport::FlatPicture(w, h, 30000, 30000, 30000), w, h,
                                           testsupport::KernelRecord(w, h, Rows(0.006f, 1.0f, 0.4f, FlatCurve(1.0f))));
        const Picture16 out = RunSharpen(kName, pic, w, h, testsupport::KernelRecord(w, h, Rows(0.006f, 1.0f, 0.4f, FlatCurve(1.0f))));
        // Pixel 0 of the middle row differs from the flat run exactly when its window wraps.
        EXPECT_EQ(out[(size_t)(h / 2) * w * 3] != plain[(size_t)(h / 2) * w * 3], pano) << "panorama " << pano;
    }
    // A bright last row does not reach row 0 in panorama mode.
    Picture16 rows = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    // Here the whole last row is bright.
    for (int x = 0; x < w * 3; ++x)
        rows[(size_t)(h - 1) * w * 3 + x] = 60000;
    RZ_UI_SetPanoramaMode(1);
    const Picture16 flat = RunSharpen(kName, testsupport::FlatPicture(w, h, 30000, 30000, 30000), w, h,
                                      testsupport::KernelRecord(w, h, Rows(0.006f, 1.0f, 0.4f, FlatCurve(1.0f))));
    const Picture16 out = RunSharpen(kName, rows, w, h, testsupport::KernelRecord(w, h, Rows(0.006f, 1.0f, 0.4f, FlatCurve(1.0f))));
    // Rows do not wrap, so row 0 must match the flat picture value for value.
    for (int x = 0; x < w * 3; ++x)
        ASSERT_EQ(out[x], flat[x]) << "row 0 value " << x;
}

TEST_F(Bloom, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    sharpentest::ExpectContract(
        sharpentest::Contract{kName, Rows(0.5f, 0.5f, 0.387097f, FlatCurve(1.0f)), 5, false, 40, 30});
    const int w = 20, h = 14;
    const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.01f, 0.3f, 0.4f, FlatCurve(1.0f)));
    sharpentest::ExpectFullEqualsReduced(kName, rec, 5, w, h);
    // The colour map is asked for only in the adaptive luminance mode: with it on, one
    // request more can fail.
    const Picture16 src = testsupport::NoisePicture(w, h, 31);
    // This switches on the adaptive luminance mode, which adds the colour-map request.
    RZ_UI_SetAdaptiveLumPerPixelMode(0x100);
    Picture16 dst;
    const int failed = testsupport::FailEachAllocation(
        [&] {
            // The destination is refilled with 7 on every attempt, so each failed run can be
            // checked for leaving it untouched.
            dst.assign(src.size(), 7);
            RZ_Params q = rec;
            return testsupport::RunKernelByName(kName, w, h, src.data(), dst.data(), 6, 6, &q);
        },
        [&](int n, int result) {
            EXPECT_EQ(result, RZ_ERR_NOMEMORY) << "request " << n;
            EXPECT_EQ(dst, Picture16(src.size(), 7)) << "request " << n;
        });
    // The mode is restored before the final check, so later tests do not inherit it.
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    // At least two requests must be able to fail with the colour map requested.
    EXPECT_GE(failed, 2);
}

}  // namespace
