// Radial blur ("Kreis-Weichzeichnung") against a plain scalar reference of its circle
// samples; its neutral settings, the centre pixel, arcs leaving the picture and the family
// contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

using RadialBlur = sharpentest::DetailKernelTest;

const char* const kRadial = "RZ_calcPixelRadialBlur";

std::vector<std::vector<float>> Rows(float length, float angle, float opacity = 100.0f)
{
    return {{length}, {angle}, Layer(0, opacity)};
}

// The mean of pixel (x, y) by the Part's law: n samples on the circle around the centre,
// fixed-point angles of 2670136 units per radian, the sine table of 65536 entries; only
// samples inside the picture count once the circle can leave it. Channels 0..1.
std::vector<double> Reference(const Picture16& src, int w, int h, float length, float angle, float scale, int x, int y)
{
    static std::vector<float> table = [] {
        std::vector<float> t(65536);
        for (int i = 0; i < 65536; ++i)
            t[i] = sinf((float)i * 1.5259022e-05f * 2.0f * 3.1415927f);
        return t;
    }();
    const int n = (int)(length * 200.0f * scale);
    const float phi = ((1.0f - angle) - 0.5f) * 2.0f * 3.1415927f;
    const int delta = (int)((1.0f / scale) * 0.002f * phi * 2670136.0f);
    const float cx = 0.5f * w, cy = 0.5f * h, rho = 0.5f * std::min(w - 10, h - 10);
    const float dx = x - cx, dy = y - cy, R = std::sqrt(dx * dx + dy * dy);
    long long A = (long long)((std::atan2(dy, dx) - 3.1415927f / 2.0f) * 2670136.0f);
    double sum[3] = {0, 0, 0};
    int used = 0;
    for (int i = 0; i < n; ++i, A += delta) {
        const int idx = (int)((A >> 8) & 0xFFFF);
        const int col = (int)(cx - table[idx] * R), row = (int)(table[(idx + 0x4000) & 0xFFFF] * R + cy);
        if (R >= rho && (col < 0 || col >= w || row < 0 || row >= h))
            continue;
        for (int k = 0; k < 3; ++k)
            sum[k] += src[((size_t)row * w + col) * 3 + k];
        ++used;
    }
    std::vector<double> out(3);
    for (int k = 0; k < 3; ++k)
        out[k] = used == 0 ? src[((size_t)y * w + x) * 3 + k] / 65535.0 : sum[k] / used / 65535.0;
    return out;
}

TEST_F(RadialBlur, MatchesItsReference)
{
    struct Case {
        int w, h;
        float length, angle, scale;
    };
    // Defaults; a long strong turn; the other direction at a preview scale; a picture
    // smaller than the safe margin (every sample tested).
    for (const Case c : {Case{64, 48, 0.3f, 0.55f, 1.0f}, Case{71, 53, 1.0f, 0.0f, 1.0f}, Case{60, 80, 0.6f, 0.9f, 0.5f},
                         Case{9, 7, 0.2f, 0.2f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " length " << c.length << " angle " << c.angle);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 13);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, Rows(c.length, c.angle));
        rec.previewscalingfactor = c.scale;
        const Picture16 out = RunSharpen(kRadial, src, c.w, c.h, rec);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            return (int)(65535.0 * Reference(src, c.w, c.h, c.length, c.angle, c.scale, x, y)[ch]);
        });
    }
}

TEST_F(RadialBlur, NeutralSettingsCentreAndArcsLeavingThePicture)
{
    const int w = 40, h = 30;
    const Picture16 src = testsupport::NoisePicture(w, h, 17);
    // "Länge" 0: the source within one level.
    Picture16 out = RunSharpen(kRadial, src, w, h, testsupport::KernelRecord(w, h, Rows(0.0f, 0.2f)));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)src[i]), 1) << "value " << i;
    // "Winkel" 0.5: every sample on sample 0, so the mean is that one pixel: each output
    // value is a source value of a neighbour (within one level).
    out = RunSharpen(kRadial, src, w, h, testsupport::KernelRecord(w, h, Rows(1.0f, 0.5f)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto r = Reference(src, w, h, 0.005f, 0.5f, 1.0f, x, y);  // one sample
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(out[((size_t)y * w + x) * 3 + k], (int)(65535.0 * r[k]), 1) << x << "," << y;
        }
    // The centre of an even-sized picture (R = 0) averages itself.
    out = RunSharpen(kRadial, src, w, h, testsupport::KernelRecord(w, h, Rows(1.0f, 0.0f)));
    for (int k = 0; k < 3; ++k) {
        const size_t i = ((size_t)(h / 2) * w + w / 2) * 3 + k;
        EXPECT_LE(std::abs((int)out[i] - (int)src[i]), 1);
    }
    // A corner pixel of a bright picture with a black outside: its arc leaves the picture,
    // the samples outside are not counted (not averaged as black).
    const Picture16 flat = testsupport::FlatPicture(w, h, 50000, 30000, 10000);
    out = RunSharpen(kRadial, flat, w, h, testsupport::KernelRecord(w, h, Rows(1.0f, 0.0f)));
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)flat[i]), 1) << "value " << i;
}

TEST_F(RadialBlur, FamilyContract)
{
    sharpentest::ExpectContract(sharpentest::Contract{kRadial, Rows(0.3f, 0.55f), 3, false, 60, 44});
}

}  // namespace
