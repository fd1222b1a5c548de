// Masked luminance HD sharpening: the blend of source and HD-sharpened picture by the
// detail mask, against a reference built from the HD kernel and the mask routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

class MaskHDLum : public testsupport::ThreadsAndLuminanceTest {};

const char* const kName = "RZ_calcPixelMaskHDLumSharpen";

// Rows: Stärke, Qualität, Details, Maske glätten, Luminanz addieren, invertieren, anzeigen,
// curve, layer.
std::vector<std::vector<float>> Rows(float s, float q, float details, float smooth, float lumAdd, float invert,
                                     float show)
{
    return {{s}, {q}, {details}, {smooth}, {lumAdd}, {invert}, {show}, FlatCurve(1.0f), Layer()};
}

// Left half flat, right half textured.
Picture16 HalfTextured(int w, int h)
{
    Picture16 p = testsupport::FlatPicture(w, h, 30000, 32000, 28000);
    const Picture16 n = testsupport::NoisePicture(w, h, 12, 3, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (uint16_t)(20000 + n[((size_t)y * w + x) * 3 + c]);
    return p;
}

Picture16 Reference(const Picture16& src, int w, int h, float s, float q, float details, float smooth, float lumAdd,
                    bool invert)
{
    const Picture16 E = RunSharpen("RZ_calcPixelHDLumSharpen", src, w, h,
                                   testsupport::KernelRecord(w, h, {{s}, {q}, FlatCurve(1.0f), Layer()}));
    return sharpentest::MaskMix(src, E, sharpentest::DetailMask(src, w, h, details, smooth, lumAdd, invert), s);
}

TEST_F(MaskHDLum, BlendsByTheDetailMaskLikeTheReference)
{
    const int w = 36, h = 28;
    const Picture16 src = HalfTextured(w, h);
    struct Case {
        float s, q, details, smooth, lumAdd, invert;
    };
    for (const Case c : {Case{0.5f, 0.223f, 0.5f, 0.1f, 0.5f, 0.0f}, Case{1.0f, 0.0f, 0.8f, 0.0f, 0.9f, 0.0f},
                         Case{0.3f, 0.5f, 0.2f, 0.01f, 0.1f, 0.6f}, Case{0.5f, 0.223f, 0.5f, 0.0f, 0.5f, 0.59f}}) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " smooth " << c.smooth << " invert " << c.invert);
        const Picture16 out =
            RunSharpen(kName, src, w, h, testsupport::KernelRecord(w, h, Rows(c.s, c.q, c.details, c.smooth, c.lumAdd, c.invert, 0.0f)));
        EXPECT_EQ(out, Reference(src, w, h, c.s, c.q, c.details, c.smooth, c.lumAdd, (int)(c.invert + 0.4f) != 0));
    }
    // Defaults: g = 1.375, the gain x 256 of the blend is 352.
    EXPECT_EQ((int)(256.0f * (0.75f * 0.5f + 1.0f)), 352);
}

TEST_F(MaskHDLum, MaskZeroKeepsTheSourceAndTheSwitchesTurnAtTheirThresholds)
{
    const int w = 40, h = 24;
    const Picture16 src = HalfTextured(w, h);
    auto run = [&](float invert, float show) {
        return RunSharpen(kName, src, w, h,
                          testsupport::KernelRecord(w, h, Rows(0.8f, 0.223f, 0.5f, 0.0f, 0.5f, invert, show)));
    };
    const Picture16 plain = run(0.0f, 0.0f);
    // Flat half away from the edge: mask 0, the source exactly.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2 - 2; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(plain[((size_t)y * w + x) * 3 + c], src[((size_t)y * w + x) * 3 + c]) << x << "," << y;
    EXPECT_NE(plain, src);
    EXPECT_EQ(run(0.59f, 0.0f), plain) << "0.59 does not invert";
    EXPECT_NE(run(0.6f, 0.0f), plain) << "0.6 inverts";
    EXPECT_EQ(run(0.0f, 0.00018f), plain) << "show strength 2: no display";
    EXPECT_NE(run(0.0f, 0.00019f), plain) << "show strength 3: display";
}

TEST_F(MaskHDLum, Contract)
{
    // Outside the geometry the sharpened picture holds the converted source, which the mask
    // blend then mixes in with a gain up to 1.75: at most two levels below.
    sharpentest::ExpectContract({kName, Rows(0.9f, 0.223f, 0.5f, 0.1f, 0.5f, 0.0f, 0.0f), 9, true, 23, 140, 2});
}

}  // namespace
