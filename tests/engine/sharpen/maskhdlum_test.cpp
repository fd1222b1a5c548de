// Masked luminance HD sharpening: the blend of source and HD-sharpened picture by the
// detail mask, against a reference built from the HD kernel and the mask routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_launchguard.h"
#include "mask/RZ_maskroutines.h"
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
    RZ_Params rec = testsupport::KernelRecord(w, h, {});
    std::vector<uint16_t> lum((size_t)w * h), mask((size_t)w * h);
    {
        RZ_LaunchGuard guard;
        RZ_Mask_LuminanceMap(const_cast<uint16_t*>(src.data()), nullptr, lum.data(), w, h, &rec);
        const float l = lumAdd - 0.5f;
        const float lambda = (l > 0 ? 1.0f : (l < 0 ? -1.0f : 0.0f)) * (2 * l) * (2 * l);
        RZ_Mask_CalcDetailMask(1, 3, w, h, lum.data(), mask.data(), details, lambda, 1.0f, &rec);
        const float r = 50.0f * smooth;
        if (r >= 0.001f) {
            RZ_Mask_Normalize(mask.data(), w, h, &rec);
            RZ_Mask_Blur(mask.data(), w, h, r);
        }
        RZ_Mask_Normalize(mask.data(), w, h, &rec);
        RZ_Mask_Invert(mask.data(), w, h, invert ? 1 : 0, &rec);
    }
    const int G = (int)(256.0f * (0.75f * s + 1.0f));
    Picture16 out(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const int k = (G * mask[i / 3]) >> 10;
        const int v = src[i] + (((E[i] - src[i]) * k) >> 14);
        out[i] = (uint16_t)std::min(65535, std::max(0, v));
    }
    return out;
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
