// Radial focus ("Fokus") against a plain scalar reference of its bilateral window and focus
// weight; the sharp centre, the size of the sharp area, the clipped window in panorama mode
// and the family contract.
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

using sharpentest::Layer;
using sharpentest::LumOf;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using RadialFocus = sharpentest::DetailKernelTest;

const char* const kName = "RZ_calcPixelFocus";


// Focus weight at offset (Xn, Yn) short sides from the centre for the "Radius" slider.
double Alpha(double Xn, double Yn, double slider)
{
    // g sets the size of the sharp area: slider 1 gives 2, 0.5 gives about 2 - 0.7955 * 1.99 ≈
    // 0.417, and 0 gives 0.01.
    const double g = 2.0 - std::pow(1.0 - slider, 0.33) * 1.99;
    const double d = Xn * Xn + Yn * Yn + g * g;
    // Alpha is g⁴ / (dist² + g²)². It is 1 at the centre and 0.25 where the distance equals g,
    // since (2g²)² = 4g⁴.
    return g * g * g * g / (d * d);
}

// Result of (x, y), 0..1 per channel, by the operator's law (window clipped at the edges).
std::vector<double> Reference(const RZ_Params& q, const Picture16& src, int w, int h, int x, int y)
{
    const int r0 = (int)(500.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
    const int s = std::max(1, q.loopstep + r0 / (int)q.cpu_loopstep_mulitplier);
    const int r = std::max(1, r0 - r0 % s);
    const float k = 65535.0f / (float)(r * (r + r));
    const int Y0 = LumOf(q, &src[((size_t)y * w + x) * 3]);
    int first = -r;
    // Unlike the edge smoothers there is no panorama branch; the first row always steps down into
    // the picture.
    if (y + first < 0)
        first += ((-(y + first) + s - 1) / s) * s;
    double S = 0, R[3] = {0, 0, 0};
    for (int dy = first; dy <= std::min(r, h - 1 - y); dy += s) {
        const int E = q.lx[500 + dy];
        for (int dx = -E; dx <= E; dx += s) {
            const int xx = x + dx;
            // Columns outside the picture are always skipped, in panorama mode too.
            if (xx < 0 || xx >= w)
                continue;
            const uint16_t* n = &src[((size_t)(y + dy) * w + xx) * 3];
            const int d = LumOf(q, n) - Y0;
            // The range offset of 0.25 makes the luminance weight flatter than the edge smoothers'
            // 0.05: at most 4 instead of 20.
            const double wt = (double)RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * k))] /
                              ((d >= 0 ? d : -d - 1) / 65535.0 + 0.25);
            S += wt;
            for (int c = 0; c < 3; ++c)
                R[c] += wt * n[c];
        }
    }
    const double a = std::min(w, h);
    // Offsets are measured in short sides from the centre in row 2, so the sharp area stays round
    // on a non-square picture. For 30x20, x = 15 and cx = 0.5 give Xn = 0.
    const double Xn = ((double)x / w - q.p[2][0]) * (w / a), Yn = ((double)y / h - q.p[2][1]) * (h / a);
    const double al = Alpha(Xn, Yn, q.p[1][0]);
    std::vector<double> out(3);
    for (int c = 0; c < 3; ++c)
        out[c] = (src[((size_t)y * w + x) * 3 + c] * al + R[c] / S * (1 - al)) / 65535.0;
    return out;
}

std::vector<std::vector<float>> Rows(float blur, float radius, float cx, float cy, float type = 0, float opacity = 100)
{
    return {{blur}, {radius}, {cx, cy}, Layer(type, opacity)};
}

TEST_F(RadialFocus, MatchesTheScalarReferenceAtProbePixels)
{
    struct Case {
        int w, h;
        float blur, radius, cx, cy, opacity;
    };
    const Case cases[] = {
        {16, 12, 0.01f, 0.5f, 0.5f, 0.5f, 100}, {30, 20, 0.03f, 1.0f, 0.5f, 0.5f, 100},
        {30, 20, 0.02f, 0.0f, 0.3f, 0.7f, 100}, {24, 24, 0.01f, 0.5f, 0.0f, 0.0f, 100},
        {9, 1, 0.006f, 0.3f, 0.5f, 0.5f, 100},  {17, 11, 0.01f, 0.6f, 0.4f, 0.4f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " blur " << c.blur << " radius " << c.radius << " centre "
                                        << c.cx << "," << c.cy << " opacity " << c.opacity);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 41);
        RZ_Params q = testsupport::KernelRecord(c.w, c.h, Rows(c.blur, c.radius, c.cx, c.cy, 0, c.opacity));
        // The output is filled with 7 so that any value left unwritten differs from the reference.
        Picture16 out(src.size(), 7);
        ASSERT_EQ(testsupport::RunKernelByName(kName, c.w, c.h, src.data(), out.data(), 6, 6, &q), 0);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            const double e = Reference(q, src, c.w, c.h, x, y)[ch];
            const double o = c.opacity * 0.01, s = src[((size_t)y * c.w + x) * 3 + ch] / 65535.0;
            // Opacity blends the reference with the source before truncating to a level.
            return (int)(65535.0 * (o * e + (1 - o) * s));
        });
    }
}

TEST_F(RadialFocus, CentreKeepsItsValueAndTheSharpAreaHasTheSpecifiedSize)
{
    const int w = 16, h = 12;
    const Picture16 src = testsupport::NoisePicture(w, h, 7);
    // The centre (0.5, 0.5) of 16x12 is pixel (8, 6), where Xn = Yn = 0 and alpha is exactly 1.
    const Picture16 out = RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows(0.02f, 0.5f, 0.5f, 0.5f)));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[((size_t)6 * w + 8) * 3 + c], src[((size_t)6 * w + 8) * 3 + c]) << "centre channel " << c;
    EXPECT_NE(out, src);
    // Default "Radius": alpha 0.25 at about 0.417 short sides; at 100 % the corners of a 3:2
    // picture focused at its middle keep about 0.69; at 0 the centre's neighbour already blurs.
    EXPECT_NEAR(Alpha(0.4169, 0.0, 0.5), 0.25, 0.001);
    // Slider 1 gives g = 2, so the value is 16 / (0.5625 + 0.25 + 4)² = 16 / 23.16 ≈ 0.691.
    EXPECT_NEAR(Alpha(0.75, 0.5, 1.0), 0.69, 0.005);
    // Slider 0 gives g = 0.01, so the value is 1e-8 / (0.0004 + 0.0001)² = 0.04.
    EXPECT_LT(Alpha(0.02, 0.0, 0.0), 0.05);
    // A corner centre: a quarter disc of sharp pixels at that corner.
    const Picture16 corner = RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows(0.02f, 0.5f, 0.0f, 0.0f)));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(corner[c], src[c]);
    int farChanged = 0;
    for (int c = 0; c < 3; ++c)
        farChanged += corner[((size_t)(h - 1) * w + w - 1) * 3 + c] != src[((size_t)(h - 1) * w + w - 1) * 3 + c];
    EXPECT_GT(farChanged, 0);
}

TEST_F(RadialFocus, PanoramaModeKeepsTheWindowClipped)
{
    const int w = 16, h = 8;
    Picture16 pic = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            pic[((size_t)y * w + w - 1) * 3 + k] = 60000;
    // A radius of 0 keeps only the centre sharp. The bright last column is 60000 against a flat
    // 20000.
    const auto rows = Rows(0.006f, 0.0f, 0.5f, 0.5f);
    const Picture16 off = RunSharpen(kName, pic, w, h, testsupport::KernelRecord(w, h, rows));
    RZ_UI_SetPanoramaMode(1);
    const Picture16 on = RunSharpen(kName, pic, w, h, testsupport::KernelRecord(w, h, rows));
    EXPECT_EQ(on, off);
    // Column 0 stays at 20000 because the window never wraps to the bright last column.
    EXPECT_EQ(on[(size_t)(h / 2) * w * 3], 20000);
}

TEST_F(RadialFocus, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    sharpentest::ExpectContract(sharpentest::Contract{kName, Rows(0.75f, 0.5f, 0.5f, 0.5f), 4, false, 40, 30});
    // Blend against the reduced 20x14 run at a centre off the middle.
    sharpentest::ExpectFullEqualsReduced(kName, testsupport::KernelRecord(20, 14, Rows(0.01f, 0.3f, 0.4f, 0.6f)), 4, 20, 14);
}

}  // namespace
