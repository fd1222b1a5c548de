// Neon light ("Neon Leuchten") and intense glow ("Intensives Leuchten") against plain scalar
// references built on the single-thread box blurs of the engine core; their neutral
// settings, saturation, the panorama wrap of the map blurs and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using Glow = sharpentest::DetailKernelTest;

const char* const kNeon = "RZ_calcPixelNeonLight";
const char* const kSoft = "RZ_calcPixelSoftRGBContrast";

// Two passes of radius size / 2 over a signed map: wrapping in panorama mode, else edges
// repeated (the single-thread blurs).
void BlurMap(std::vector<int16_t>* map, int w, int h, float size, bool pano)
{
    // The record is value-initialised, so every parameter the blurs read but this helper does not
    // set is zero.
    RZ_Params rec{};
    // Only panorama mode keeps a fractional size; otherwise the size is truncated, so 2.7 blurs as
    // 2.
    rec.p[0][0] = pano ? size : (float)(int)size;
    rec.p[1][0] = 2.0f;
    std::vector<int16_t> out(map->size());
    // Both blurs return 0 on success. On failure the assertion returns from this void helper
    // before the copy, so the map is left unblurred.
    ASSERT_EQ(pano ? RZ_BlurSignedShortBufferNoClip(w, h, map->data(), out.data(), 2, 2, &rec)
                   : RZ_BlurSignedShortBuffer(w, h, map->data(), out.data(), 2, 2, &rec),
              0);
    *map = out;
}

// The rows are strength, softness, darkening, the glow colour (two leading zeros, then red, green,
// blue) and the layer row. Without a colour argument the glow colour is a reddish 1, 0.2, 0.2.
std::vector<std::vector<float>> NeonRows(float strength, float softness, float dark, RZ_float3 c = {1.0f, 0.2f, 0.2f},
                                         float opacity = 100.0f)
{
    return {{strength}, {softness}, {dark}, {0, 0, c.x, c.y, c.z}, Layer(0, opacity)};
}

// The neon result by its law (0..1 per channel before the store).
std::vector<double> NeonReference(const Picture16& src, int w, int h, const std::vector<std::vector<float>>& rows,
                                  bool pano)
{
    // G is the glow gain and E the darkening exponent. For example, darkening 0.5 gives E = 1 + 10
    // x 0.25 = 3.5, and darkening 0 gives E = 1, which leaves the source unchanged.
    const double G = 5.0 * rows[0][0], E = 1.0 + 10.0 * rows[2][0] * rows[2][0];
    const double c[3] = {rows[3][2], rows[3][3], rows[3][4]};
    // The mask in single precision as the operator forms it: the blur's fixed-point sums
    // turn a one-level difference of the mask into a step of 85 levels.
    const RZ_float3 u = RZ_normalize((float)c[0] + 0.001f, (float)c[1] + 0.001f, (float)c[2] + 0.001f);
    std::vector<int16_t> mask((size_t)w * h);
    // This is the single-precision reciprocal of 65535; it scales 16-bit levels to 0..1.
    const float K = 1.5259022e-05f;
    for (size_t i = 0; i < mask.size(); ++i) {
        // The 0.001 offset keeps a black pixel from becoming a zero-length vector before
        // normalisation.
        const RZ_float3 d = RZ_normalize(src[i * 3] * K + 0.001f, src[i * 3 + 1] * K + 0.001f, src[i * 3 + 2] * K + 0.001f);
        // D is the largest per-component gap between the unit colour directions, so it ignores
        // brightness and compares only hue.
        const float D = std::max({std::fabs(u.x - d.x), std::fabs(u.y - d.y), std::fabs(u.z - d.z)});
        // D = 0 gives t = 1, and D >= 0.6 gives t <= 0, which leaves the mask at 0. For example, D
        // = 0.3 gives t = 0.5, v = 0.0625 and a mask of 2047.
        const float t = (1.0f - D - 0.4f) / 0.6f;
        const float v = t * t * t * t;
        mask[i] = t < 0.0f ? 0 : (v > 1.0f ? 32767 : (int16_t)(int)(v * 32767.0f));
    }
    // For every case here the floor of 2 wins. For example, 40 x 30 at softness 0.5 gives 40 x
    // 0.075 x 0.48 - 1 = 0.44.
    const float size = std::max((float)std::max(w, h) * (0.1f * rows[1][0] + 0.025f) * 0.48f - 1.0f, 2.0f);
    BlurMap(&mask, w, h, size, pano);
    std::vector<double> out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        // The division i / 3 picks the pixel's mask value for each of its three channels.
        const double k = mask[i / 3] / 32767.0 * G;
        // The glow colour, scaled by the blurred mask, is added to the darkened source and clamped
        // at white.
        out[i] = std::min(1.0, c[i % 3] * k + std::pow(src[i] / 65535.0, E));
    }
    return out;
}

TEST_F(Glow, NeonMatchesItsReference)
{
    struct Case {
        int w, h;
        std::vector<std::vector<float>> rows;
        bool pano;
    };
    // The second case runs in panorama mode; the third is a tall picture with softness and
    // darkening at 0.
    const std::vector<Case> cases = {
        {40, 30, NeonRows(0.5f, 0.5f, 0.1f), false},
        {40, 30, NeonRows(0.2f, 1.0f, 0.6f, {0.2f, 0.9f, 0.3f}), true},
        {25, 60, NeonRows(1.0f, 0.0f, 0.0f, {0.5f, 0.5f, 1.0f}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " pano " << c.pano);
        // Panorama mode is a global setting that the kernel reads. It is set before each run, and
        // the reference is passed the same flag.
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        // Noise with patches near each glow colour.
        Picture16 src = testsupport::NoisePicture(c.w, c.h, 19);
        // Every second pixel becomes the glow colour times 50000 plus the noise's low 12 bits,
        // keeping its hue near the glow. For red 1.0 this gives 50000..54095, and for 0.2 it gives
        // 10000..14095.
        for (size_t i = 0; i < src.size() / 3; i += 2)
            for (int k = 0; k < 3; ++k)
                src[i * 3 + k] = (uint16_t)(c.rows[3][2 + k] * 50000.0f + (src[i * 3 + k] & 0x0fff));
        const Picture16 out = RunSharpen(kNeon, src, c.w, c.h, testsupport::KernelRecord(c.w, c.h, c.rows));
        const std::vector<double> ref = NeonReference(src, c.w, c.h, c.rows, c.pano);
        // The reference is truncated to a level, so one level of rounding difference is allowed.
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], (int)(65535.0 * ref[i]), 1) << "value " << i;
    }
}

TEST_F(Glow, NeonNeutralHueLimitsSaturationAndWrap)
{
    const int w = 24, h = 16;
    const Picture16 noise = testsupport::NoisePicture(w, h, 3);
    // Strength 0 and darkening 0: the source within one level.
    Picture16 out = RunSharpen(kNeon, noise, w, h, testsupport::KernelRecord(w, h, NeonRows(0.0f, 0.5f, 0.0f)));
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)noise[i]), 1) << "value " << i;
    // A picture of exactly the glow hue gets the whole mask (32767 before the blur): with a
    // large strength every channel saturates, except blue, which the glow colour lacks.
    const Picture16 red = testsupport::FlatPicture(w, h, 50000, 10000, 10000);
    // Here the picture's direction equals the glow colour's, so D is about 0 and the flat mask
    // stays about 32767. With G = 5 both red (5 x 1) and green (5 x 0.2 = 1) reach white. The loop
    // steps by pixel and checks only those two channels.
    out = RunSharpen(kNeon, red, w, h, testsupport::KernelRecord(w, h, NeonRows(1.0f, 0.5f, 0.0f, {1.0f, 0.2f, 0.2f})));
    for (size_t i = 0; i < red.size(); i += 3) {
        ASSERT_EQ(out[i], 65535) << "value " << i;
        ASSERT_EQ(out[i + 1], 65535) << "value " << i;
    }
    // Blue against the red glow differs by more than 0.6 in red: no glow, only the darkening.
    const Picture16 blue = testsupport::FlatPicture(w, h, 2000, 3000, 60000);
    // In red this picture's direction is near 0.03 against about 0.96 for the glow, so its mask is
    // 0. Darkening 0.5 gives E = 3.5, which is the power checked below.
    out = RunSharpen(kNeon, blue, w, h, testsupport::KernelRecord(w, h, NeonRows(1.0f, 0.5f, 0.5f)));
    for (size_t i = 0; i < blue.size(); ++i)
        ASSERT_EQ(out[i], (uint16_t)(int)(65535.0f * std::pow(blue[i] * 1.5259022e-05f, 3.5f))) << "value " << i;
    // Panorama: the mask blur wraps top to bottom (and left to right).
    Picture16 grey = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    for (int x = 0; x < w; ++x) {
        grey[((size_t)(h - 1) * w + x) * 3] = 50000;
        grey[((size_t)(h - 1) * w + x) * 3 + 1] = grey[((size_t)(h - 1) * w + x) * 3 + 2] = 10000;
    }
    for (bool pano : {false, true}) {
        RZ_UI_SetPanoramaMode(pano ? 1 : 0);
        const auto rows = NeonRows(0.5f, 0.0f, 0.0f);
        // A flat grey run in the same mode is the baseline with no glow.
        const Picture16 flat = RunSharpen(kNeon, testsupport::FlatPicture(w, h, 20000, 20000, 20000), w, h,
                                          testsupport::KernelRecord(w, h, rows));
        out = RunSharpen(kNeon, grey, w, h, testsupport::KernelRecord(w, h, rows));
        // Softness 0 gives a blur size of 2 on this 24 x 16 picture, so only a wrapping blur
        // carries the bottom row's mask into row 0.
        EXPECT_EQ(out[(size_t)(w / 2) * 3] != flat[(size_t)(w / 2) * 3], pano) << "row 0, panorama " << pano;
    }
}

// The rows are smoothing, glow, the tone curve and the layer row.
std::vector<std::vector<float>> SoftRows(float smooth, float glow, const std::vector<float>& curve, float opacity = 100.0f)
{
    return {{smooth}, {glow}, curve, Layer(0, opacity)};
}

std::vector<double> SoftReference(const Picture16& src, int w, int h, const std::vector<std::vector<float>>& rows,
                                  bool pano)
{
    const size_t n = (size_t)w * h;
    // For example, 40 x 30 at smoothing 0.5 gives 40 x 0.0175 = 0.7 and half 0, so the maps stay
    // unblurred. The same holds for every case in the test below.
    const float size = (float)std::max(w, h) * (0.025f * rows[0][0] + 0.005f);
    const int half = (int)(0.5f * size);
    std::vector<std::vector<int16_t>> maps(3, std::vector<int16_t>(n));
    for (int k = 0; k < 3; ++k) {
        for (size_t i = 0; i < n; ++i)
            maps[k][i] = (int16_t)(src[i * 3 + k] >> 1);
        if (half > 0)
            BlurMap(&maps[k], w, h, (float)(2 * half), pano);
    }
    const std::vector<float> curve = CurveTable(rows[2]);
    const double A = 2.0 * rows[1][0];
    std::vector<double> out(src.size());
    for (size_t i = 0; i < n; ++i) {
        const double s[3] = {src[i * 3] / 65535.0, src[i * 3 + 1] / 65535.0, src[i * 3 + 2] / 65535.0};
        // The curve is looked up at the mean brightness, with the index masked to 16 bits. Its
        // value M weights the glow against the source.
        const double M = curve[(unsigned)(int)((float)((s[0] + s[1] + s[2]) * 0.3333) * 65535.0f) & 0xFFFF];
        for (int k = 0; k < 3; ++k) {
            const double b = maps[k][i] / 32767.0;
            // An overlay of the source channel with its blurred map.
            const double o = s[k] < 0.5 ? 2 * s[k] * b : 1 - 2 * (1 - s[k]) * (1 - b);
            // This blends between 1 and the ratio o / s by A = 2 x glow, and the 0.001 avoids a
            // division by zero. Glow 0 gives g = 1 and the unchanged source; s = 0 always yields
            // 0.
            const double g = std::max(0.0, o / (0.001 + s[k]) * A + (1 - A));
            out[i * 3 + k] = s[k] * (1 - M) + std::min(1.0, g * s[k]) * M;
        }
    }
    return out;
}

TEST_F(Glow, IntenseGlowMatchesItsReferenceAndReadsTheSourceThroughTheDestination)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        int w, h;
        float smooth, glow;
        bool pano;
    };
    for (const Case c : {Case{40, 30, 0.5f, 0.5f, false}, Case{60, 20, 1.0f, 1.0f, true}, Case{30, 30, 0.0f, 0.8f, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " smooth " << c.smooth << " glow " << c.glow);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 27);
        const auto rows = SoftRows(c.smooth, c.glow, bell);
        const Picture16 out = RunSharpen(kSoft, src, c.w, c.h, testsupport::KernelRecord(c.w, c.h, rows));
        const std::vector<double> ref = SoftReference(src, c.w, c.h, rows, c.pano);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], (int)(65535.0 * ref[i]), 1) << "value " << i;
        // The trailing true runs the kernel in place, and the result must be identical to the
        // two-buffer run. So the kernel must finish reading the source before it overwrites it.
        const Picture16 inPlace = RunSharpen(kSoft, src, c.w, c.h, testsupport::KernelRecord(c.w, c.h, rows), nullptr, true);
        EXPECT_EQ(inPlace, out) << "two buffers glow the source as in place";
    }
    // Panorama is reset so the neutral checks below do not wrap.
    RZ_UI_SetPanoramaMode(0);
    // "Leuchten" 0: the picture within one level; a black channel stays 0.
    const int w = 20, h = 12;
    Picture16 pic = testsupport::NoisePicture(w, h, 5);
    for (size_t i = 0; i < pic.size(); i += 3)
        pic[i + 1] = 0;
    // Glow 0 makes A = 0, so g = 1 and the output is the source.
    Picture16 out = RunSharpen(kSoft, pic, w, h, testsupport::KernelRecord(w, h, SoftRows(0.5f, 0.0f, FlatCurve(1.0f))));
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)pic[i]), 1) << "value " << i;
    // With glow 1 a green of 0 still gives g x 0 = 0.
    out = RunSharpen(kSoft, pic, w, h, testsupport::KernelRecord(w, h, SoftRows(0.5f, 1.0f, FlatCurve(1.0f))));
    for (size_t i = 0; i < pic.size(); i += 3)
        ASSERT_EQ(out[i + 1], 0) << "green of pixel " << i / 3;
    EXPECT_NE(out, pic);
}

TEST_F(Glow, FamilyContractAndFullEqualsReducedAtNeutralBlend)
{
    // The counts 5 and 4 equal the number of rows built by NeonRows and SoftRows.
    sharpentest::ExpectContract(sharpentest::Contract{kNeon, NeonRows(0.5f, 0.5f, 0.1f), 5, false, 40, 30});
    sharpentest::ExpectContract(sharpentest::Contract{kSoft, SoftRows(0.5f, 0.5f, FlatCurve(1.0f)), 4, false, 40, 30});
    sharpentest::ExpectFullEqualsReduced(kNeon, testsupport::KernelRecord(20, 14, NeonRows(0.6f, 0.3f, 0.4f)), 5, 20, 14);
    sharpentest::ExpectFullEqualsReduced(kSoft, testsupport::KernelRecord(20, 14, SoftRows(0.7f, 0.6f, FlatCurve(1.0f))), 4, 20,
                                         14);
}

}  // namespace
