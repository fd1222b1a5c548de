// Masked luminance de-noise: the mix of source and de-noised picture by the detail mask,
// against a reference built from the HD de-noise kernel and the mask routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "../sharpen/sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

class MaskDeNoise : public testsupport::ThreadsAndLuminanceTest {};

const char* const kName = "RZ_calcPixelMaskDeNoiseLumHD";

// Rows: Schärfe, Qualität, Details, Maske glätten, Luminanz addieren, invertieren, anzeigen,
// curve, layer.
std::vector<std::vector<float>> Rows(float s, float q, float details, float smooth, float lumAdd, float invert,
                                     float show)
{
    return {{s}, {q}, {details}, {smooth}, {lumAdd}, {invert}, {show}, FlatCurve(1.0f), Layer()};
}

// Left half a noisy flat area, right half strong texture.
Picture16 HalfTextured(int w, int h)
{
    Picture16 p(w * h * 3);
    const Picture16 fine = testsupport::NoisePicture(w, h, 3, 3, 1500);
    const Picture16 n = testsupport::NoisePicture(w, h, 12, 3, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                p[i] = (uint16_t)(x < w / 2 ? 30000 + fine[i] : 15000 + n[i]);
            }
    return p;
}

// The de-noised picture E of the HD kernel, the detail mask and the mix (the masked sharpening's).
Picture16 Reference(const Picture16& src, int w, int h, float s, float q, float details, float smooth, float lumAdd,
                    bool invert, Picture16* denoised = nullptr, std::vector<uint16_t>* maskOut = nullptr)
{
    const Picture16 E = RunSharpen("RZ_calcPixelDeNoiseLumHD", src, w, h,
                                   KernelRecord(w, h, {{s}, {q}, FlatCurve(1.0f), Layer()}));
    const std::vector<uint16_t> mask = sharpentest::DetailMask(src, w, h, details, smooth, lumAdd, invert);
    if (denoised)
        *denoised = E;
    if (maskOut)
        *maskOut = mask;
    return sharpentest::MaskMix(src, E, mask, s);
}

TEST_F(MaskDeNoise, MixesByTheDetailMaskLikeTheReference)
{
    const int w = 36, h = 28;
    const Picture16 src = HalfTextured(w, h);
    struct Case {
        float s, q, details, smooth, lumAdd, invert;
    };
    // Defaults first (the flat half takes the de-noised values), then the ends of the sliders.
    for (const Case c : {Case{0.3f, 0.223f, 0.5f, 0.1f, 0.5f, 1.0f}, Case{1.0f, 0.0f, 0.8f, 0.0f, 0.9f, 1.0f},
                         Case{0.5f, 0.5f, 0.2f, 0.01f, 0.1f, 0.0f}, Case{0.5f, 0.223f, 0.5f, 0.0f, 0.5f, 0.59f}}) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " smooth " << c.smooth << " invert " << c.invert);
        const Picture16 out =
            RunSharpen(kName, src, w, h, KernelRecord(w, h, Rows(c.s, c.q, c.details, c.smooth, c.lumAdd, c.invert, 0.0f)));
        EXPECT_EQ(out, Reference(src, w, h, c.s, c.q, c.details, c.smooth, c.lumAdd, (int)(c.invert + 0.4f) != 0));
    }
}

TEST_F(MaskDeNoise, MaskZeroKeepsTheSourceFullMaskOvershootsAndTheSwitchesTurnAtTheirThresholds)
{
    const int w = 40, h = 24;
    const Picture16 src = HalfTextured(w, h);
    auto run = [&](float s, float invert, float show) {
        return RunSharpen(kName, src, w, h, KernelRecord(w, h, Rows(s, 0.223f, 0.5f, 0.0f, 0.5f, invert, show)));
    };
    // Without inversion a pixel of mask 0 keeps the source exactly.
    std::vector<uint16_t> plainMask;
    const Picture16 plain = run(1.0f, 0.0f, 0.0f);
    EXPECT_EQ(plain, Reference(src, w, h, 1.0f, 0.223f, 0.5f, 0.0f, 0.5f, false, nullptr, &plainMask));
    int zero = 0;
    for (size_t i = 0; i < src.size(); ++i)
        if (plainMask[i / 3] == 0) {
            ++zero;
            ASSERT_EQ(plain[i], src[i]) << "mask 0 at value " << i;
        }
    EXPECT_GT(zero, 0);
    // Inverted, the flat half carries the full mask: at strength 1 the change is 1.75 times
    // the de-noise change (gain (448 k) >> 10 of 16384, 28671 at k = 65535), clamped.
    Picture16 E;
    std::vector<uint16_t> mask;
    const Picture16 inv = run(1.0f, 1.0f, 0.0f);
    EXPECT_EQ(inv, Reference(src, w, h, 1.0f, 0.223f, 0.5f, 0.0f, 0.5f, true, &E, &mask));
    const int top = *std::max_element(mask.begin(), mask.end());
    EXPECT_GE(top, 65532);
    const int gain = (448 * top) >> 10;
    int full = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        if (mask[i / 3] != top)
            continue;
        ++full;
        const int change = E[i] - src[i];
        const int expect = std::min(65535, std::max(0, src[i] + ((change * gain) >> 14)));
        ASSERT_EQ(inv[i], expect) << i;
        if (std::abs(change) >= 8) {
            EXPECT_GT(std::abs(inv[i] - src[i]), std::abs(change)) << "no overshoot at " << i;
        }
    }
    EXPECT_GT(full, 0);
    EXPECT_EQ(run(1.0f, 0.59f, 0.0f), plain) << "0.59 does not invert";
    EXPECT_EQ(run(1.0f, 0.6f, 0.0f), inv) << "0.6 inverts";
    EXPECT_EQ(run(1.0f, 0.0f, 0.00015f), plain) << "show 0.00015 (2): no overlay";
    EXPECT_NE(run(1.0f, 0.0f, 0.0002f), plain) << "show 0.0002 (3): overlay";
}

TEST_F(MaskDeNoise, Contract)
{
    // Outside the geometry the de-noised picture holds the converted source, which the mask
    // mix then carries with a gain up to 1.75: at most two levels below.
    sharpentest::ExpectContract({kName, Rows(0.9f, 0.223f, 0.5f, 0.1f, 0.5f, 1.0f, 0.0f), 9, true, 23, 140, 2});
}

}  // namespace
