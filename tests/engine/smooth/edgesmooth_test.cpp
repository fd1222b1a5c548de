// Edge-preserving smoothers ("kantenerhaltende Weichzeichnung", "Farbkanal Weichzeichnung",
// "Farbton Weichzeichnung") against a plain scalar reference of the bilateral window and
// each mixing law; their edge cases, the panorama wrap and the family contract.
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

// One 16-bit level as a fraction (1/65535); the range weight uses it to bring a luminance
// difference into 0..1.
constexpr float C = 1.5259022e-05f;

using EdgeSmooth = sharpentest::DetailKernelTest;

// The enumerators index kNames, so their order must stay the same as the array's.
enum Variant { IMAGE, CHANNEL, COLOR };
const char* const kNames[] = {"RZ_calcPixelImageSmooth", "RZ_calcPixelChannelSmooth", "RZ_calcPixelColorSmooth"};


// f(|d|) for d >= 0, f(|d| - 1) below: the signed-difference tables' reading.
int Folded(int d) { return d >= 0 ? d : -d - 1; }
// The range weight is 1 / (folded difference / 65535 + 0.05). A difference of 0 or -1 gives 20,
// and +1 gives 1 / (0.0000153 + 0.05) ≈ 19.994, the same values the table checks below expect.
float RangeWeight(int d) { return 1.0f / ((float)Folded(d) * C + 0.05f); }

// W is the total weight that every other sum is divided by. Q is the weighted power of the folded
// luminance difference. R, G and B are the weighted channel sums that give the window mean.
struct Sums {
    double W = 0, Q = 0, R = 0, G = 0, B = 0;
};

// Window sums of (x, y) by the operator's window rule (record q after the run for lx).
Sums WindowSums(const RZ_Params& q, const Picture16& src, int w, int h, int x, int y, bool pano, float sharp)
{
    // The window radius in pixels, truncated. With the preview and unit factors at 1, a slider of
    // 0.006 gives 500 * 0.006 = 3.
    const int r0 = (int)(500.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
    // The sampling step grows with the radius: loopstep plus r0 / cpu_loopstep_mulitplier, and
    // never below 1.
    const int s = std::max(1, q.loopstep + r0 / (int)q.cpu_loopstep_mulitplier);
    // The radius is rounded down to a multiple of the step so that sampling from -r lands on 0,
    // for example r0 = 7 and s = 2 give r = 6. It is never below 1.
    const int r = std::max(1, r0 - r0 % s);
    // Scales squared distance to an exp-table index so that the window corner (dx = dy = r,
    // squared distance 2r²) reads entry 65535. For r = 3, k ≈ 3640.8.
    const float k = 65535.0f / (float)(r * (r + r));
    const int Lc = LumOf(q, &src[((size_t)y * w + x) * 3]);
    // If the window starts above the picture, panorama starts at row 0. Otherwise it skips down by
    // whole steps so the rows stay on the grid from -r, for example y = 1, r = 6, s = 4 gives
    // first = -6 + 2 * 4 = 2.
    int first = -r;
    if (y + first < 0)
        first = pano ? -y : first + ((-(y + first) + s - 1) / s) * s;
    Sums out;
    // Rows below the picture are cut off at h - 1 - y; rows are never wrapped or repeated.
    for (int dy = first; dy <= std::min(r, h - 1 - y); dy += s) {
        // lx holds the half-width of each window row, offset by 500 so that negative dy is a valid
        // index.
        const int E = q.lx[500 + dy];
        for (int dx = -E; dx <= E; dx += s) {
            int xx = x + dx;
            // The double modulo keeps negative columns in range: xx = -2 with w = 13 gives 11.
            // Without panorama, columns outside the picture are dropped, not clamped.
            if (pano)
                xx = ((xx % w) + w) % w;
            else if (xx < 0 || xx >= w)
                continue;
            const uint16_t* n = &src[((size_t)(y + dy) * w + xx) * 3];
            const int d = LumOf(q, n) - Lc;
            // The spatial weight is the exp-table entry at the clamped distance index, multiplied
            // by the luminance range weight.
            const double wt = (double)RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * k))] *
                              RangeWeight(d);
            out.W += wt;
            // Q / W later becomes g, the share of the pixel itself in the smoothed part. It is
            // small where neighbours match the centre's luminance.
            out.Q += wt * std::pow((double)Folded(d) / 65535.0, (double)sharp);
            out.R += wt * n[0];
            out.G += wt * n[1];
            out.B += wt * n[2];
        }
    }
    return out;
}

// New colour of (x, y) by the operator's law, 0..1.
std::vector<double> Reference(Variant v, const RZ_Params& q, const Picture16& src, int w, int h, int x, int y,
                              bool pano, const std::vector<float>& curve)
{
    // The sharpness exponent runs from 0.002 (slider 0) to 2 (slider 1).
    const float sharp = 2.0f * (q.p[1][0] * 0.999f + 0.001f);
    const Sums s = WindowSums(q, src, w, h, x, y, pano, sharp);
    const uint16_t* px = &src[((size_t)y * w + x) * 3];
    const double c[3] = {px[0] / 65535.0, px[1] / 65535.0, px[2] / 65535.0};
    const double mean[3] = {s.R / s.W / 65535.0, s.G / s.W / 65535.0, s.B / s.W / 65535.0};
    std::vector<double> out(3);
    // The channel smoother mixes each channel with the window mean by its own share from rows 1 to
    // 3. It uses no mask and no g.
    if (v == CHANNEL) {
        for (int k = 0; k < 3; ++k)
            out[k] = c[k] * (1 - q.p[1 + k][0]) + mean[k] * q.p[1 + k][0];
        return out;
    }
    const double g = s.Q / s.W;
    double m;
    if (v == IMAGE) {
        // The image smoother's mask is the curve table read at the pixel's luminance.
        m = curve[LumOf(q, px)];
    } else {
        // In single precision and through the 65536-entry table, as the operator reads it:
        // q^24 magnifies every rounding of q 24 times.
        auto unit = [](float a, float b, float cc, float* o) {
            const float n = std::sqrt(a * a + b * b + cc * cc);
            o[0] = a / n, o[1] = b / n, o[2] = cc / n;
        };
        float u[3], d[3];
        // u is the direction of the target colour from row 2, entries 2 to 4. The 0.001 keeps a
        // zero colour from having zero length.
        unit(q.p[2][2] + 0.001f, q.p[2][3] + 0.001f, q.p[2][4] + 0.001f, u);
        // d is the direction of the weighted colour sum. Dividing by W is not needed, since only
        // the direction counts.
        unit((float)s.R + 0.001f, (float)s.G + 0.001f, (float)s.B + 0.001f, d);
        // qq is 1 minus a third of the L1 distance between the two unit vectors, so an identical
        // direction gives 1.
        const float qq =
            1 - 0.33333f * (std::fabs(u[0] - d[0]) + std::fabs(u[1] - d[1]) + std::fabs(u[2] - d[2]));
        // qq is quantised to 16 bits as the table index would be, then raised to the 24th power.
        // Pure red against white gives 0.474 and then about 1.7e-8.
        m = std::pow((double)((unsigned)(int)(qq * 65535.0f) & 0xFFFFu) / 65535.0, 24.0);
    }
    for (int k = 0; k < 3; ++k)
        out[k] = c[k] * (1 - m) + (mean[k] * (1 - g) + c[k] * g) * m;
    return out;
}

// The layer row comes fourth for IMAGE and COLOR and fifth for CHANNEL. That row count is the 4 or
// 5 passed to the contract and geometry checks below.
std::vector<std::vector<float>> Rows(Variant v, float radius, float a, const std::vector<float>& curve,
                                     RZ_float3 colour = {1, 1, 1}, float opacity = 100.0f, float b = 0.5f,
                                     float c = 0.5f)
{
    if (v == IMAGE)
        return {{radius}, {a}, curve, Layer(0, opacity)};
    if (v == CHANNEL)
        return {{radius}, {a}, {b}, {c}, Layer(0, opacity)};
    return {{radius}, {a}, {0, 0, colour.x, colour.y, colour.z}, Layer(0, opacity)};
}

Picture16 RunSmooth(Variant v, const Picture16& src, int w, int h, RZ_Params* q)
{
    // The output is filled with 7 so that any value the kernel never writes shows up in the
    // comparison.
    Picture16 dst(src.size(), 7);
    EXPECT_EQ(testsupport::RunKernelByName(kNames[v], w, h, src.data(), dst.data(), 6, 6, q), 0);
    return dst;
}

// Greyish noise: every channel pulled toward the pixel's mean, so that the colour smoother
// finds pixels near its white target.
Picture16 GreyishNoise(int w, int h, uint32_t seed)
{
    Picture16 src = testsupport::NoisePicture(w, h, seed);
    for (size_t i = 0; i < src.size(); i += 3) {
        // Each channel moves three quarters of the way toward the pixel mean: mean 30000 and
        // channel 10000 give (90000 + 10000) / 4 = 25000.
        const int m = (src[i] + src[i + 1] + src[i + 2]) / 3;
        for (int k = 0; k < 3; ++k)
            src[i + k] = (uint16_t)((m * 3 + src[i + k]) / 4);
    }
    return src;
}

TEST_F(EdgeSmooth, EachKernelMatchesTheScalarReferenceAtProbePixels)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        Variant v;
        int w, h;
        float radius, a;
        bool pano;
        float opacity;
    };
    // The 9x1 and 1x6 pictures make every window leave the picture. Opacities below 100 exercise
    // the layer blend.
    const Case cases[] = {
        {IMAGE, 13, 9, 0.006f, 0.25f, false, 100}, {IMAGE, 13, 9, 0.04f, 1.0f, true, 100},
        {IMAGE, 9, 1, 0.006f, 0.0f, true, 100},    {IMAGE, 1, 6, 0.006f, 0.8f, false, 40},
        {CHANNEL, 13, 9, 0.006f, 0.3f, false, 100}, {CHANNEL, 13, 9, 0.04f, 1.0f, true, 70},
        {COLOR, 13, 9, 0.006f, 0.5f, false, 100},  {COLOR, 13, 9, 0.04f, 1.0f, true, 100},
        {COLOR, 11, 7, 0.01f, 0.2f, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kNames[c.v] << " " << c.w << "x" << c.h << " r " << c.radius << " a " << c.a
                                        << " pano " << c.pano << " opacity " << c.opacity);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = GreyishNoise(c.w, c.h, 23);
        // The green and blue shares of 0.9 and 0.1 only reach the CHANNEL record; the other
        // variants ignore b and c.
        RZ_Params q = testsupport::KernelRecord(c.w, c.h, Rows(c.v, c.radius, c.a, bell, {1, 1, 1}, c.opacity, 0.9f, 0.1f));
        const Picture16 out = RunSmooth(c.v, src, c.w, c.h, &q);
        const std::vector<float> curve = CurveTable(bell);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            const double e = Reference(c.v, q, src, c.w, c.h, x, y, c.pano, curve)[ch];
            // The expected value blends the reference with the source by opacity, clamps to 0..1
            // and then truncates to a level.
            const double o = c.opacity * 0.01, s = src[((size_t)y * c.w + x) * 3 + ch] / 65535.0;
            return (int)(65535.0 * std::min(1.0, std::max(0.0, o * e + (1 - o) * s)));
        });
    }
}

TEST_F(EdgeSmooth, FlatPicturesComeBackWithinOneLevel)
{
    const int w = 12, h = 8;
    // In a flat picture every neighbour equals the pixel, so the mean is the pixel whatever g and
    // the mask are.
    const Picture16 flat = testsupport::FlatPicture(w, h, 40000, 21000, 9000);
    for (Variant v : {IMAGE, CHANNEL, COLOR})
        for (bool pano : {false, true}) {
            SCOPED_TRACE(testing::Message() << kNames[v] << " pano " << pano);
            RZ_UI_SetPanoramaMode(pano ? 1 : 0);
            RZ_Params q = testsupport::KernelRecord(w, h, Rows(v, 0.01f, 1.0f, FlatCurve(1.0f)));
            const Picture16 out = RunSmooth(v, flat, w, h, &q);
            for (size_t i = 0; i < flat.size(); ++i)
                ASSERT_LE(std::abs((int)out[i] - (int)flat[i]), 1) << "value " << i;
        }
}

TEST_F(EdgeSmooth, ChannelSharesRangeWeightsAndColourCloseness)
{
    const int w = 14, h = 10;
    const Picture16 noise = testsupport::NoisePicture(w, h, 5);
    // "Rotanteil" 1, the other shares 0: only red changes.
    RZ_Params q = testsupport::KernelRecord(w, h, Rows(CHANNEL, 0.01f, 1.0f, {}, {}, 100, 0.0f, 0.0f));
    const Picture16 red = RunSmooth(CHANNEL, noise, w, h, &q);
    int redChanged = 0;
    for (size_t i = 0; i < noise.size(); ++i) {
        // Index i % 3 == 0 is red; green and blue must stay exactly as they were.
        if (i % 3 == 0)
            redChanged += red[i] != noise[i];
        else
            ASSERT_EQ(red[i], noise[i]) << "value " << i;
    }
    // More than half of the red values must change, so a share of 1 is not a no-op.
    EXPECT_GT(redChanged, w * h / 2);

    // The range weight: a difference of -1 weighs like 0 (20), +1 slightly less (19.994).
    EXPECT_FLOAT_EQ(RZ_temp4_table[65536 - 1], 20.0f);
    EXPECT_FLOAT_EQ(RZ_temp4_table[65536], 20.0f);
    EXPECT_NEAR(RZ_temp4_table[65536 + 1], 19.994f, 0.0005f);

    // Colour smoothing toward white: grey surroundings as the image smoother with mask 1
    // (q = 1), a pure red neighbourhood nearly untouched (q = 0.474, mask 1.7e-8).
    Picture16 grey = testsupport::NoisePicture(w, h, 9);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    // On grey pixels the colour direction equals the white target, so qq is near 1 and COLOR
    // should act like IMAGE with a full mask.
    RZ_Params a = testsupport::KernelRecord(w, h, Rows(COLOR, 0.01f, 0.5f, {}));
    RZ_Params b = testsupport::KernelRecord(w, h, Rows(IMAGE, 0.01f, 0.5f, FlatCurve(1.0f)));
    const Picture16 viaColour = RunSmooth(COLOR, grey, w, h, &a), viaImage = RunSmooth(IMAGE, grey, w, h, &b);
    for (size_t i = 0; i < grey.size(); ++i)
        ASSERT_LE(std::abs((int)viaColour[i] - (int)viaImage[i]), 66) << "value " << i;  // m = q^24 a hair below 1
    EXPECT_NE(viaImage, grey);
    // Reds keeps only the red channel of the noise, so every window points at pure red.
    Picture16 reds(grey.size(), 0);
    for (size_t i = 0; i < reds.size(); i += 3)
        reds[i] = noise[i];
    a = testsupport::KernelRecord(w, h, Rows(COLOR, 0.01f, 1.0f, {}));
    const Picture16 keptRed = RunSmooth(COLOR, reds, w, h, &a);
    for (size_t i = 0; i < reds.size(); ++i)
        ASSERT_LE(std::abs((int)keptRed[i] - (int)Converted(reds[i])), 1) << "value " << i;
    // Pure red (1,0,0) against white (1,1,1)/√3 differs by 1 - 1/√3 in red and 1/√3 in each of the
    // other two channels.
    const double qRed = 1 - 0.33333 * ((1 - 1 / std::sqrt(3.0)) + 2 / std::sqrt(3.0));
    EXPECT_NEAR(qRed, 0.474, 0.001);
    EXPECT_NEAR(std::pow(qRed, 24.0), 1.7e-8, 0.1e-8);

    // A masking curve at 0 keeps every pixel.
    b = testsupport::KernelRecord(w, h, Rows(IMAGE, 0.01f, 0.5f, FlatCurve(0.0f)));
    // With a mask of 0 the kernel must return the picture exactly, not just within one level.
    const Picture16 masked = RunSmooth(IMAGE, noise, w, h, &b);
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_EQ(masked[i], noise[i]) << "value " << i;
}

TEST_F(EdgeSmooth, PanoramaWrapsColumnsAndGeometryHalfIsTheEvenMix)
{
    const int w = 16, h = 8;
    Picture16 pic = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    // The last column is 1000 levels brighter than the rest, which is flat at 20000.
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            pic[((size_t)y * w + w - 1) * 3 + k] = 21000;
    for (Variant v : {IMAGE, CHANNEL, COLOR}) {
        SCOPED_TRACE(kNames[v]);
        for (bool pano : {false, true}) {
            RZ_UI_SetPanoramaMode(pano ? 1 : 0);
            RZ_Params q = testsupport::KernelRecord(w, h, Rows(v, 0.006f, 1.0f, FlatCurve(1.0f)));
            const Picture16 out = RunSmooth(v, pic, w, h, &q);
            // Column 0 can only reach the bright last column when columns wrap.
            EXPECT_EQ(out[(size_t)(h / 2) * w * 3] > 20000, pano) << "column 0, panorama " << pano;
        }
        // Panorama is switched off again, so the geometry check below and later tests run on
        // clipped windows.
        RZ_UI_SetPanoramaMode(0);
        // An additive hard rectangle of intensity 0.5 over the whole picture.
        const Picture16 noise = GreyishNoise(w, h, 3);
        const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(v, 0.01f, 0.7f, FlatCurve(1.0f)));
        RZ_Params half = rec;
        const float set[8] = {1, 4, 4, 1, 1, 0.5f, 0.5f, 0.5f};
        // The geometry row is the one just after the layer row, so it is row 5 for CHANNEL and row
        // 4 otherwise.
        std::copy(set, set + 8, half.p[v == CHANNEL ? 5 : 4]);
        half.geometry_needed = 1;
        const Picture16 full = RunSharpen(kNames[v], noise, w, h, rec);
        const Picture16 mixed = RunSharpen(kNames[v], noise, w, h, half);
        for (size_t i = 0; i < noise.size(); ++i)
            ASSERT_NEAR(mixed[i], (noise[i] + full[i]) / 2.0, 1.5) << "value " << i;
    }
}

TEST_F(EdgeSmooth, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    for (Variant v : {IMAGE, CHANNEL, COLOR}) {
        const auto rows = Rows(v, 0.5f, v == COLOR ? 0.5f : 0.25f, FlatCurve(1.0f));
        sharpentest::ExpectContract(sharpentest::Contract{kNames[v], rows, v == CHANNEL ? 5 : 4, false, 40, 30});
        // A 20x14 record with the same row count as the contract call above.
        sharpentest::ExpectFullEqualsReduced(kNames[v], testsupport::KernelRecord(20, 14, Rows(v, 0.01f, 0.7f, FlatCurve(1.0f))),
                                             v == CHANNEL ? 5 : 4, 20, 14);
    }
}

}  // namespace
