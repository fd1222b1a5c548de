// Adaptive sharpness ("adaptive Bildschärfe") against a plain scalar reference of its line
// average, noise, artefact and colour weights; flat pictures, strength 0, colour correction,
// the slider ends and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "RZ_interpol.h"
#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

// C scales a 16-bit level into the 0..1 floats the reference computes with, and every product with
// it below is such a conversion.
constexpr float C = 1.5259022e-05f;
// The kernel under test, passed by name to RunSharpen in every test here.
const char* const kName = "RZ_calcPixelGradientSharpen";

using AdaptiveSharp = sharpentest::DetailKernelTest;

// The six slider values, in the order Rows hands them to the kernel record; Reference reads all of
// them but smooth, which only Luminances uses.
struct Sliders {
    float radius, strength, smooth, artefacts, noise, colour;
};

// One single-value row per slider in Sliders' order, then the layer row with the given opacity, so
// the layer row always sits at index 6.
std::vector<std::vector<float>> Rows(const Sliders& s, float opacity = 100.0f)
{
    return {{s.radius}, {s.strength}, {s.smooth}, {s.artefacts}, {s.noise}, {s.colour}, Layer(0, opacity)};
}

// The pass's pictures: 16-bit luminance and its blurred copy (the engine's box blur).
struct Pictures {
    // Both are w * h row-major 16-bit levels; Bl starts as a copy of L and is blurred in place.
    std::vector<uint16_t> L, Bl;
};

Pictures Luminances(const Picture16& src, int w, int h, const RZ_Params& p, float smooth)
{
    Pictures q;
    // The luminance weights become 14-bit fixed point: a weight of 0.25 gives 4096, and the
    // weighted sum shifted right by 14 lands back in 16-bit levels.
    const int64_t wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    for (int i = 0; i < w * h; ++i)
        q.L.push_back((uint16_t)((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14));
    q.Bl = q.L;
    // The blur radius follows the width and the smooth slider, with smooth cut to hundredths: at w
    // = 23 and smooth 0.5 it is 23 * 0.75 * 50 / 100 = 8.625, so 8. It never drops below 3, so the
    // 1-pixel-wide cases still get radius 3.
    const int radius = std::max(3, (int)((float)w * 0.75f * (float)(int)(100.0f * smooth) / 100.0f));
    RZ_LaunchGuard guard;
    // The same pointer is both source and destination, so the blur runs in place on Bl.
    EXPECT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(radius, 3, w, h, q.Bl.data(), q.Bl.data(), 2, 2), 0);
    return q;
}

// The colour of pixel (x, y) by the operator's formula (channels 0..1, clamped).
void Reference(const Picture16& src, int w, int h, const RZ_Params& p, const Sliders& sl, const Pictures& pic, int x,
               int y, float out[3])
{
    // Radius 0.5 gives r = 13 and a half-window of 6, and strength 0.5 gives sigma of about 2.83;
    // h2 is at least 1, so even radius 0 looks at direct neighbours.
    const int r = (int)(24.0f * sl.radius) + 1, h2 = std::max(1, r / 2);
    const float sigma = std::sqrt(sl.strength) * 4.0f;
    // The window is clipped to the picture, so at x = 0 it has no left columns.
    const int my0 = std::max(-h2, -y), my1 = std::min(h2, h - 1 - y);
    const int nx0 = std::max(-h2, -x), nx1 = std::min(h2, w - 1 - x);
    const int c0 = pic.Bl[(size_t)y * w + x];
    // Tx adds the left columns' (centre - left) and the right columns' (right - centre)
    // differences, so it is positive where the blurred picture brightens to the right; the centre
    // column adds nothing to Tx and the centre row nothing to Ty.
    int Tx = 0, Ty = 0;
    for (int my = my0; my <= my1; ++my)
        for (int nx = nx0; nx <= nx1; ++nx) {
            const int d = c0 - pic.Bl[(size_t)(y + my) * w + x + nx];
            if (nx < 0)
                Tx += d;
            if (nx > 0)
                Tx -= d;
            if (my < 0)
                Ty += d;
            if (my > 0)
                Ty -= d;
        }
    // Dividing by the clipped window's pixel count keeps edge windows comparable with inner ones;
    // r * sigma then scales the mean difference into a pixel offset.
    const float f = (200.0f / 65535.0f) / (float)((nx1 - nx0 + 1) * (my1 - my0 + 1)) * ((float)r * sigma);
    const float gx = Tx * f, gy = Ty * f;
    // P and O are the gradient line's extent from (x - gx, y - gy) to (x + gx, y + gy), taken as
    // the difference of the two end points.
    const float P = ((float)x + gx) - ((float)x - gx), O = ((float)y + gy) - ((float)y - gy);
    // The step count is the truncated square root of the line's length: a length of 16 gives 4
    // steps with q = 0.25.
    int count = (int)std::sqrt(std::sqrt(P * P + O * O));
    // Below length 1, q is 1 and count becomes 1, so each line still gets its two end samples.
    const float q = count > 0 ? 1.0f / count : 1.0f;
    count = std::max(count, 1);
    // Gradient line from (x - gx, y - gy), cross line from (x - gy, y + gx), positions
    // advanced by adding their steps.
    int acc[3] = {0, 0, 0};
    const float fx = (float)x, fy = (float)y;
    float ax = fx - gx, ay = fy - gy, bx = fx - gy, by = fy + gx;
    // Each line gets count + 1 samples, which makes 2 * count + 2 samples in acc; that is the
    // divisor used for the line average below.
    for (int i = 0; i <= count; ++i) {
        RZ_tex2D16intBilinearAddToInt(w, h, src.data(), &acc[0], &acc[1], &acc[2], ax, ay);
        RZ_tex2D16intBilinearAddToInt(w, h, src.data(), &acc[0], &acc[1], &acc[2], bx, by);
        ax += P * q;
        ay += O * q;
        // The cross line runs from (x - gy, y + gx) to (x + gy, y - gx), perpendicular to the
        // gradient line.
        bx += ((fx + gy) - (fx - gy)) * q;
        by += ((fy - gx) - (fy + gx)) * q;
    }
    const int L0 = pic.L[(size_t)y * w + x];
    int Dn = 0, n = 0;
    // Mean absolute luminance difference over the clipped 5 x 5 block, where n also counts the
    // centre, which adds 0.
    for (int yy = std::max(0, y - 2); yy <= std::min(h - 1, y + 2); ++yy)
        for (int xx = std::max(0, x - 2); xx <= std::min(w - 1, x + 2); ++xx, ++n)
            Dn += std::abs(L0 - pic.L[(size_t)yy * w + xx]);
    // Noise 0 gives E = 1, full sharpening everywhere. Noise 1 gives E equal to the square root of
    // the mean difference in 0..1: about 655 levels gives roughly 0.01, so E is about 0.1, and
    // flat areas are sharpened less.
    const float E = (std::sqrt((float)Dn / n * C) - 1) * sl.noise + 1;
    float S[3], U[3], V[3];
    for (int k = 0; k < 3; ++k) {
        S[k] = src[((size_t)y * w + x) * 3 + k] * C;
        const float avg = acc[k] * C / (2 * count + 2);
        // The sharpened value pushes S away from the line average by sigma, and E blends it back
        // toward S.
        U[k] = S[k] * (1 - E) + (S[k] - (avg - S[k]) * sigma) * E;
    }
    // t is 1 minus how far the sharpened luminance moved from the source luminance.
    const float t = 1 - std::fabs(p.lumr * U[0] + p.lumg * U[1] + p.lumb * U[2] - L0 * C);
    // Artefacts 0 gives Aw = 1, which keeps U as it is; artefacts 1 gives Aw = t cubed, which
    // holds back large luminance jumps.
    const float Aw = (1 - sl.artefacts) + t * t * t * sl.artefacts;
    for (int k = 0; k < 3; ++k)
        V[k] = S[k] * (1 - Aw) + U[k] * Aw;
    const float len = std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2]);
    // A black pixel has no colour direction, so it takes the equal-channel unit vector.
    float u[3] = {0.57735f, 0.57735f, 0.57735f};
    if (len > 0)
        for (int k = 0; k < 3; ++k)
            u[k] = S[k] / len;
    float kk = p.lumr * u[0] + p.lumg * u[1] + p.lumb * u[2];
    // The negated test also catches NaN, and keeps the division below finite.
    if (!(kk > 0))
        kk = 0.001f;
    // At colour 1 the output is u scaled so that its luminance equals V's, which keeps the
    // source's channel ratios; at colour 0 it is V.
    const float Yl = (p.lumr * V[0] + p.lumg * V[1] + p.lumb * V[2]) / kk * sl.colour;
    for (int k = 0; k < 3; ++k)
        out[k] = std::min(1.0f, std::max(0.0f, u[k] * Yl + V[k] * (1 - sl.colour)));
}

// Noise over a few soft shapes, so the blurred gradient and the noise weight both vary.
Picture16 TestPicture(int w, int h, uint32_t seed)
{
    Picture16 src = testsupport::NoisePicture(w, h, seed);
    Picture16 ramp = testsupport::RampPicture(w, h);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)((ramp[i] * 3u + src[i]) / 4u);
    return src;
}

TEST_F(AdaptiveSharp, MatchesTheScalarReferenceAtProbePixels)
{
    struct Case {
        int w, h;
        Sliders s;
        float opacity;
    };
    // The 9 x 1 and 1 x 8 cases clip every window to a single row or column.
    const Case cases[] = {
        {23, 17, {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f}, 100},  // defaults
        {23, 17, {1.0f, 2.0f, 0.1f, 0.0f, 0.0f, 0.0f}, 100},    // no hold-back, no colour correction
        {23, 17, {0.3f, 1.0f, 0.9f, 1.0f, 1.0f, 1.0f}, 100},    // both hold-backs full, full colour correction
        {9, 1, {0.5f, 1.0f, 0.5f, 0.5f, 0.2f, 0.3f}, 100},
        {1, 8, {0.5f, 1.0f, 0.5f, 0.5f, 0.2f, 0.3f}, 100},
        {23, 17, {0.6f, 1.5f, 0.3f, 0.3f, 0.4f, 0.6f}, 40},  // full task with opacity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " strength " << c.s.strength << " artefacts "
                                        << c.s.artefacts << " noise " << c.s.noise << " colour " << c.s.colour
                                        << " opacity " << c.opacity);
        const Picture16 src = TestPicture(c.w, c.h, 9);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, Rows(c.s, c.opacity));
        int rc = -9;
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, rec, &rc);
        ASSERT_EQ(rc, 0);
        // The reference pictures are built from the same record the kernel received, so they use
        // the same luminance weights.
        const Pictures pic = Luminances(src, c.w, c.h, rec, c.s.smooth);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            float e[3];
            Reference(src, c.w, c.h, rec, c.s, pic, x, y, e);
            // The expected value is truncated to 16 bits. Below full opacity the reference is
            // blended with the source by the opacity fraction: 40 gives 0.4 * e + 0.6 * s.
            if (c.opacity >= 100.0f)
                return (int)(uint16_t)(int)(65535.0f * e[ch]);
            const float o = c.opacity * 0.01f, s = src[((size_t)y * c.w + x) * 3 + ch] * C;
            return (int)(uint16_t)(int)(65535.0f * (o * e[ch] + (1 - o) * s));
        });
    }
}

TEST_F(AdaptiveSharp, FlatPictureAndStrengthZeroReturnTheSource)
{
    const int w = 20, h = 12;
    const Picture16 flat = testsupport::FlatPicture(w, h, 41000, 23000, 7000);
    const Picture16 noise = TestPicture(w, h, 4);
    for (const Picture16* src : {&flat, &noise}) {
        // The flat picture keeps the default strength, since its blurred picture has no gradient
        // and so no line to average along. The noise picture gets strength 0, which makes sigma 0
        // and U equal to S.
        const float strength = src == &flat ? 0.5f : 0.0f;
        const Picture16 out =
            RunSharpen(kName, *src, w, h, testsupport::KernelRecord(w, h, Rows({0.5f, strength, 0.5f, 0.75f, 0.75f, 0.5f})));
        for (size_t i = 0; i < src->size(); ++i)
            ASSERT_NEAR(out[i], Converted((*src)[i]), 1) << (src == &flat ? "flat " : "strength 0 ") << i;
    }
}

TEST_F(AdaptiveSharp, FullColourCorrectionKeepsEveryPixelsChannelRatios)
{
    const int w = 24, h = 16;
    Picture16 src = TestPicture(w, h, 12);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (uint16_t)(src[i] / 2 + 8000);  // no clipping at either end
    const Picture16 out =
        RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows({0.5f, 0.25f, 0.3f, 0.0f, 0.0f, 1.0f})));
    int changed = 0, checked = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        if (*std::max_element(&out[i], &out[i] + 3) == 65535 || *std::min_element(&out[i], &out[i] + 3) == 0)
            continue;  // a clamped channel breaks the ratio
        ++checked;
        // k is the red channel's scale; green and blue must scale by the same k.
        const double k = (double)out[i] / src[i];
        for (int ch = 1; ch < 3; ++ch)
            // Both written channels are truncated: one level each, the red one scaled by k.
            ASSERT_NEAR(out[i + ch], src[i + ch] * k, 1.0 + (double)src[i + ch] / src[i])
                << "pixel " << i / 3 << " channel " << ch;
        changed += out[i] != src[i];
    }
    // Both counts are of pixels, while src.size() counts values: at 24 x 16 that is 1152 values,
    // so checked must exceed 288 of the 384 pixels and changed must exceed 192.
    EXPECT_GT(checked, (int)(src.size() / 4));
    EXPECT_GT(changed, (int)(src.size() / 6)) << "the luminance should be sharpened";
}

TEST_F(AdaptiveSharp, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    sharpentest::ExpectContract(sharpentest::Contract{
        kName, Rows({0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f}), 7, false, 40, 30});

    const int w = 20, h = 14;
    const Picture16 src = TestPicture(w, h, 31);
    const RZ_Params rec = testsupport::KernelRecord(w, h, Rows({0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f}));
    RZ_Params full = rec;
    // This fills an eighth row, past the seven that Rows writes, and sets geometry_needed. The
    // output must still equal the output of the plain record.
    const float set[8] = {1, 4, 4, 1, 2, 1, 0.5f, 0.5f};
    std::copy(set, set + 8, full.p[7]);
    full.geometry_needed = 1;
    EXPECT_EQ(RunSharpen(kName, src, w, h, full), RunSharpen(kName, src, w, h, rec));
}

}  // namespace
