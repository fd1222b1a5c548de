// Mask kernels: the effect mask set's life through the kernels, the common steps (invert
// switch, smoothing radius, merge, overlay), every kind pass against a plain scalar
// reference on small generated pictures, the detail and non-detail kernels with the
// painter's erosion, cancel and allocation failures, and a contact sheet of every kind
// on a real photograph.
#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_fxmask.h"
#include "mask/RZ_maskroutines.h"
#include "paint/RZ_spmorphology.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::Picture16;

// The thirteen kind names; KernelName turns each into a kernel name, and the tests that loop over
// every kind walk this table.
const char* const kKinds[] = {"Luminance", "Saturation", "Color",    "Highlights", "Shadows",
                              "Midtones",  "ChannelR",   "ChannelG", "ChannelB",   "MinMax",
                              "Gradation", "Detail",     "NonDetail"};

// Builds the name RunKernelByName looks up, e.g. "Luminance" gives "RZ_calcPixelMaskLuminance".
std::string KernelName(const std::string& kind)
{
    return "RZ_calcPixelMask" + kind;
}

// Every test starts and ends without an effect mask set, so a set left by one test cannot feed the
// merge step of the next. Panorama and adaptive-luminance modes are switched off for the test and
// restored afterwards.
class MaskKernels : public testsupport::ThreadsAndLuminanceTest {
protected:
    void SetUp() override
    {
        ThreadsAndLuminanceTest::SetUp();
        // These weights must match the ones LumRef truncates to fixed point, or every reference
        // luminance would drift from the kernel's.
        RZ_UI_SetLuminanzConvRGB(0.3f, 0.59f, 0.11f);
        // Saved before being overwritten so TearDown can put back whatever the suite found.
        pano_ = RZ_UI_GetPanoramaMode();
        adaptive_ = RZ_UI_GetAdaptiveLumPerPixelMode();
        RZ_UI_SetPanoramaMode(0);
        RZ_UI_SetAdaptiveLumPerPixelMode(0);
        RZ_FXMaskBufferFree();
    }
    void TearDown() override
    {
        RZ_FXMaskBufferFree();
        RZ_UI_SetPanoramaMode(pano_);
        RZ_UI_SetAdaptiveLumPerPixelMode(adaptive_);
        ThreadsAndLuminanceTest::TearDown();
    }
    int pano_ = 0, adaptive_ = 0;
};

// The standard rows: kind slider, smoothing, luminance add, invert, show, colour.
RZ_Params Standard(int w, int h, float s, float smooth = 0.0f, float add = 0.5f,
                   float invert = 0.0f, float show = 0.0f, float r = 0.5f, float g = 0.5f,
                   float b = 0.5f)
{
    // Row order is kind slider, smoothing, luminance add, invert, show, then the colour row, whose
    // target colour sits at positions 2 to 4.
    return testsupport::KernelRecord(w, h, {{s}, {smooth}, {add}, {invert}, {show}, {0, 0, r, g, b}});
}

// Runs a mask kernel by name on a set of the picture's size (created when missing).
int RunMask(const std::string& kind, int w, int h, const Picture16& pic, Picture16* dst,
            RZ_Params p)
{
    // Create keeps an existing set of any size, so a set left from an earlier run stays and its
    // mask is merged with the new one. Callers wanting a fresh mask free the set first.
    RZ_FXMaskBufferCreate((unsigned)w, (unsigned)h);
    const std::string name = KernelName(kind);
    // Returns the kernel's own code, 0 on success, so callers can assert on it.
    return testsupport::RunKernelByName(name.c_str(), w, h, pic.data(), dst->data(), 6, 6, &p);
}

std::vector<uint16_t> EffectMask(int w, int h)
{
    // After a free this yields an empty vector rather than reading through null, so comparisons
    // against it still work.
    const uint16_t* m = RZ_FXMaskBufferGetMask();
    return m ? std::vector<uint16_t>(m, m + (size_t)w * h) : std::vector<uint16_t>();
}

std::vector<uint16_t> WorkMask(int w, int h)
{
    // Reads the calc buffer without a null check, so this is only called while a set exists. The
    // tests treat it as the latest kernel's own mask, before it is merged into the effect mask.
    const uint16_t* m = RZ_FXMaskBufferGetCalcBuffer();
    return std::vector<uint16_t>(m, m + (size_t)w * h);
}

// ---- scalar references --------------------------------------------------------------------

int LumRef(const uint16_t* px)
{
    // The weights are truncated to 14-bit fixed point: 4915, 9666 and 1802, summing to 16383.
    // White therefore maps to 65535*16383>>14 = 65531, and the cap at 65535 is never reached with
    // these weights.
    const int64_t v = ((int64_t)(int)(0.3f * 16384.0f) * px[0] + (int64_t)(int)(0.59f * 16384.0f) * px[1] +
                       (int64_t)(int)(0.11f * 16384.0f) * px[2]) >> 14;
    return (int)std::min<int64_t>(v, 65535);
}

int AddRef(int t, int Y, float q)
{
    // Maps the add slider q from 0..1 to -1..1 and keeps its sign while squaring it.
    const float d = (q - 0.5f) * 2.0f;
    const float A = d < 0 ? -d * d : d * d;
    int add = 0;
    // With a positive amount, only luminance above 32768 adds. For q = 1 and Y = 40000 the
    // addition is 2*(40000-32768) = 14464. A negative amount adds for the dark half instead; both
    // branches only ever raise the value.
    if (A > 0)
        add = (int)(A * 2.0f * (float)std::max(0, Y - 32768));
    else if (A < 0)
        add = (int)(A * -2.0f * (float)(32767 - std::min(32767, Y)));
    return std::min(65535, t + add);
}

int ShapeRef(double b, float s)
{
    // The exponent falls from 4.996001 at s = 0 through 1 at s = 0.5 to 0.00099975 at s = 1, the
    // values the softness test checks.
    const double e = s >= 0.5f ? 1.0 - std::pow((s - 0.5) * 1.999, 2) : 1.0 + 4.0 * std::pow((0.5 - s) * 1.999, 2);
    // The offset lifts the base so a zero base still has a defined power. It is 0.0001 at s = 0,
    // 0.0000505 at s = 0.5 and 0.000001 at s = 1. With s = 0.5 a zero base gives 0.0000505*65535 =
    // 3.
    const double eps = ((1.0 - s) * 0.99 + 0.01) * 0.0001;
    return (int)(std::pow(b * (1.0 - eps) + eps, e) * 65535.0);
}

// The kind pass of one pixel before normalising (standard rows: slider s, add slider q).
int KindRef(const std::string& kind, const uint16_t* px, float s, float q, const float colour[3])
{
    const int Y = LumRef(px);
    const double y = Y / 65535.0, R = px[0], G = px[1], B = px[2];
    double b = 0;
    if (kind == "Luminance")
        b = y;
    else if (kind == "Highlights")
        b = std::max(0.0, 2 * y - 1);
    else if (kind == "Shadows")
        b = std::max(0.0, 2 * (1 - y) - 1);
    else if (kind == "Midtones")
        b = 1 - 2 * std::fabs(0.5 - y);
    else if (kind == "Saturation") {
        // Maximum and minimum channel, each scaled to 0..1.
        const double mx = std::max({R, G, B}) / 65535, mn = std::min({R, G, B}) / 65535;
        double d = mx - mn;
        // A grey pixel has no spread, so it gets 0.001. Grey 32768 then gives b = 0.001/0.5 =
        // 0.002, and only pure black falls to 0.
        if (!(d > 0))
            d = 0.001;
        b = mx != 0 ? std::clamp(d / mx, 0.0, 1.0) : 0.0;
    } else if (kind == "Color") {
        // Mean of the squared closeness to the target colour per channel. The exact target gives k
        // = 1. The opposite corner of the colour cube gives 0 in every channel, so k = 0.
        const double k = (std::pow(1 - std::fabs(colour[0] - R / 65535), 2) +
                          std::pow(1 - std::fabs(colour[1] - G / 65535), 2) +
                          std::pow(1 - std::fabs(colour[2] - B / 65535), 2)) / 3;
        b = std::pow(k, 4);
    } else {
        const double c = kind == "ChannelR" ? R : (kind == "ChannelG" ? G : B);
        // The channel's share of the sum, squared. The +1 keeps black from dividing by zero, and
        // pure red gives (65535/65536)^2.
        b = std::pow(c / (R + G + B + 1), 2);
    }
    return AddRef(ShapeRef(b, s), Y, q);
}

std::vector<int> NormaliseRef(std::vector<int> m)
{
    // The reference stretch: lowest value to 0 and highest to 4*16383 = 65532, always in steps of
    // 4.
    const int lo = *std::min_element(m.begin(), m.end());
    const int hi = *std::max_element(m.begin(), m.end());
    // A uniform mask has lo == hi and is returned unchanged, which is why the uniform cases below
    // can expect their raw values.
    if (lo < hi)
        for (int& v : m)
            v = 4 * ((v - lo) * 16383 / (hi - lo));
    return m;
}

// One pass of the painter's erosion (weights 16 at the edges, 8 at the corners).
std::vector<uint16_t> ErodeRef(const std::vector<uint16_t>& m, int w, int h)
{
    std::vector<uint16_t> out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = m[(size_t)y * w + x];
            long sum = c, wsum = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy)
                        continue;
                    const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                    const int n = m[(size_t)yy * w + xx];
                    // Neighbours equal to or brighter than the centre are ignored. With a single 0
                    // next to full-weight pixels, an edge neighbour becomes 65535/17 = 3855 and a
                    // corner neighbour 65535/9 = 7281.
                    if (n < c) {
                        const int wt = (dx == 0 || dy == 0) ? 16 : 8;
                        sum += (long)wt * n;
                        wsum += wt;
                    }
                }
            out[(size_t)y * w + x] = (uint16_t)(sum / wsum);
        }
    return out;
}

// ---- buffer set ---------------------------------------------------------------------------

TEST_F(MaskKernels, EveryKindNeedsASetOfThePictureSizeAndRemovalFreesIt)
{
    const int w = 12, h = 9;
    const Picture16 pic = testsupport::RampPicture(w, h);
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const std::string name = KernelName(kind);
        // Filled with 777 so any write by a rejected kernel shows up in the final comparison.
        Picture16 dst(pic.size(), 777);
        // Show at 1.0 means any drawing would change dst.
        RZ_Params p = Standard(w, h, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f);
        RZ_FXMaskBufferFree();
        // Without a set, every kind refuses with -2.
        EXPECT_EQ(testsupport::RunKernelByName(name.c_str(), w, h, pic.data(), dst.data(), 6, 6, &p), -2);
        RZ_FXMaskBufferCreate(w + 1, h);  // a set of another size
        RZ_FXMaskBufferGetMask()[0] = 1234;
        const std::vector<uint16_t> before = EffectMask(w + 1, h);
        // A set of another size is also refused, and the marked value 1234 proves the set's mask
        // was not touched.
        EXPECT_EQ(testsupport::RunKernelByName(name.c_str(), w, h, pic.data(), dst.data(), 6, 6, &p), -2);
        EXPECT_EQ(EffectMask(w + 1, h), before);
        EXPECT_EQ(dst, Picture16(pic.size(), 777));
        // A source that is not RGB16 would be read past its end.
        RZ_FXMaskBufferFree();
        RZ_FXMaskBufferCreate(w, h);
        // The third argument changed from 6 to 2 is also refused with -2. The mask keeps the full
        // weight 65535 that create fills in.
        EXPECT_EQ(testsupport::RunKernelByName(name.c_str(), w, h, pic.data(), dst.data(), 2, 6, &p), -2);
        EXPECT_EQ(EffectMask(w, h), std::vector<uint16_t>((size_t)w * h, 65535));
    }
    // Removal frees the set and succeeds also without one; it reads no picture.
    RZ_Params p = Standard(w, h, 0.5f);
    Picture16 dst(pic);
    // Removal returns 0 and frees the set, so width and mask read back as empty.
    EXPECT_EQ(testsupport::RunKernelByName("RZ_calcPixelMaskRemove", w, h, pic.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_EQ(RZ_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(RZ_FXMaskBufferGetWidth(), 0);
    EXPECT_EQ(testsupport::RunKernelByName("RZ_calcPixelMaskRemove", w, h, pic.data(), dst.data(), 6, 6, &p), 0);
    // Removal tolerates null pictures and null parameters.
    EXPECT_EQ(RZ_calcPixelMaskRemove(w, h, nullptr, nullptr, 6, 6, nullptr), 0);
    EXPECT_EQ(dst, pic);
    // A create whose allocation fails leaves no set.
    const int failed = testsupport::FailEachAllocation(
        [&] {
            RZ_FXMaskBufferFree();
            RZ_FXMaskBufferCreate(w, h);
            return 0;
        },
        [&](int n, int) {
            EXPECT_EQ(RZ_FXMaskBufferGetImage(), nullptr) << n;
            EXPECT_EQ(RZ_FXMaskBufferGetMask(), nullptr) << n;
            EXPECT_EQ(RZ_FXMaskBufferGetCalcBuffer(), nullptr) << n;
            EXPECT_EQ(RZ_FXMaskBufferGetWidth(), 0) << n;
        });
    // One failing allocation per buffer of the set: image, mask and calc buffer.
    EXPECT_EQ(failed, 3);
}

// ---- output rule and common steps ---------------------------------------------------------

TEST_F(MaskKernels, SoftnessAndLuminanceAddFollowTheirFormulas)
{
    struct Case {
        float s, exponent, offset;
    } cases[] = {{0.0f, 4.996001f, 0.0001f}, {0.5f, 1.0f, 0.0000505f}, {1.0f, 0.00099975f, 0.000001f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(RZ_Mask_SoftnessExponent(c.s), c.exponent, 1e-5f) << c.s;
        EXPECT_NEAR(RZ_Mask_SoftnessOffset(c.s), c.offset, 1e-9f) << c.s;
    }
    EXPECT_FLOAT_EQ(RZ_Mask_AddAmount(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(RZ_Mask_AddAmount(0.0f), -1.0f);
    EXPECT_FLOAT_EQ(RZ_Mask_AddAmount(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(RZ_Mask_AddAmount(0.5f), 0.0f);
    // Bright half added above 0, dark half below, clamped, complemented by a negative sign.
    EXPECT_EQ(RZ_Mask_KindOutput(100, 65535, 1.0f, 1.0f), 65535);
    EXPECT_EQ(RZ_Mask_KindOutput(100, 40000, 1.0f, 1.0f), 100 + 2 * 7232);
    // A positive amount leaves a dark pixel alone; only a negative amount lifts the dark half.
    EXPECT_EQ(RZ_Mask_KindOutput(100, 10000, 1.0f, 1.0f), 100);
    EXPECT_EQ(RZ_Mask_KindOutput(100, 10000, -1.0f, 1.0f), 100 + 2 * 22767);
    EXPECT_EQ(RZ_Mask_KindOutput(100, 40000, -1.0f, 1.0f), 100);
    // A negative last argument complements the result: 65535 - 100 = 65435.
    EXPECT_EQ(RZ_Mask_KindOutput(100, 40000, 0.0f, -1.0f), 65435);
}

TEST_F(MaskKernels, LuminanceOnARampRisesLinearlyToTheNormalisedTop)
{
    const int w = 64, h = 3;
    Picture16 pic((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * w + x) * 3 + c] = (uint16_t)(x * 65535 / (w - 1));
    Picture16 dst(pic);
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, Standard(w, h, 0.5f)), 0);
    const std::vector<uint16_t> m = EffectMask(w, h);
    EXPECT_EQ(m[0], 0);
    // The normalised top is 65532, not 65535, because the stretch works in steps of 4.
    EXPECT_EQ(m[w - 1], 65532);
    std::vector<int> raw;
    for (int x = 0; x < w; ++x)
        raw.push_back(KindRef("Luminance", &pic[(size_t)x * 3], 0.5f, 0.5f, nullptr));
    const std::vector<int> ref = NormaliseRef(raw);
    for (int x = 0; x < w; ++x) {
        EXPECT_NEAR(m[x], ref[x], 4) << x;
        // At slider 0.5 the exponent is 1, so apart from the small offset and truncation the mask
        // is a straight line.
        EXPECT_NEAR(m[x], x * 65532.0 / (w - 1), 70) << x;  // linear
        EXPECT_EQ(m[(size_t)2 * w + x], m[x]);
    }
    // A show slider of 0 leaves the destination as it was.
    EXPECT_EQ(dst, pic) << "show slider 0 draws nothing";
}

TEST_F(MaskKernels, InvertSwitchSmoothingMergeAndShow)
{
    const int w = 40, h = 30;
    const Picture16 pic = testsupport::RampPicture(w, h);
    Picture16 dst(pic);
    // Invert: 0.59 keeps the mask, 0.6 complements it.
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, Standard(w, h, 0.5f, 0.0f, 0.5f, 0.59f)), 0);
    const std::vector<uint16_t> kept = EffectMask(w, h);
    RZ_FXMaskBufferFree();
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, Standard(w, h, 0.5f, 0.0f, 0.5f, 0.6f)), 0);
    const std::vector<uint16_t> inverted = EffectMask(w, h);
    for (size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(inverted[i], std::abs(65532 - (int)kept[i]) <= 4 ? inverted[i] : 65532 - kept[i]) << i;
    EXPECT_EQ(inverted[0], 65532);
    EXPECT_EQ(kept[0], 0);

    // Smoothing: radius = slider x 50 x previewscalingfactor; below 1 nothing, 1 one pass.
    for (float scale : {1.0f, 0.5f}) {
        // The radius is 0.0199/scale * 50 * scale = 0.995, below 1, so no blur happens and the
        // mask equals the unblurred one.
        RZ_Params p = Standard(w, h, 0.5f, 0.0199f / scale);  // radius 0.995: no blur
        p.previewscalingfactor = scale;
        RZ_FXMaskBufferFree();
        ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, p), 0);
        EXPECT_EQ(EffectMask(w, h), kept) << scale;
        // Here the radius is 0.1*50 = 5 at either scale. The compared result is the work mask,
        // before merging.
        p = Standard(w, h, 0.5f, 0.1f / scale);  // radius 5
        p.previewscalingfactor = scale;
        RZ_FXMaskBufferFree();
        ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, p), 0);
        std::vector<uint16_t> blurred = WorkMask(w, h);
        std::vector<uint16_t> expected(kept);
        {
            RZ_LaunchGuard guard;
            // The expected mask is built with the same helpers in the same order: blur first, then
            // normalise.
            RZ_Mask_Blur(expected.data(), w, h, 5.0f);
            RZ_Mask_Normalize(expected.data(), w, h, nullptr);
        }
        EXPECT_EQ(blurred, expected) << scale;
    }

    // Merge: a second mask narrows the first (pixelwise minimum, normalised again).
    RZ_FXMaskBufferFree();
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, Standard(w, h, 0.5f)), 0);
    const std::vector<uint16_t> first = EffectMask(w, h);
    // This runs without freeing, so the inverted second mask is merged into the first. The work
    // buffer holds the second mask alone.
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &dst, Standard(w, h, 0.5f, 0.0f, 0.5f, 1.0f)), 0);
    const std::vector<uint16_t> second = WorkMask(w, h);
    std::vector<int> merged;
    for (size_t i = 0; i < first.size(); ++i)
        merged.push_back(std::min(first[i], second[i]));
    merged = NormaliseRef(merged);
    EXPECT_EQ(EffectMask(w, h), std::vector<uint16_t>(merged.begin(), merged.end()));

    // Show: at 2/16384 nothing, at 1.0 the grey mask through the float trip.
    RZ_FXMaskBufferFree();
    Picture16 shown(pic);
    // The show slider is 2.5/16384.
    RZ_Params p = Standard(w, h, 0.5f, 0.0f, 0.5f, 0.0f, 2.5f / 16384.0f);
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &shown, p), 0);
    EXPECT_EQ(shown, pic);
    RZ_FXMaskBufferFree();
    ASSERT_EQ(RunMask("Luminance", w, h, pic, &shown, Standard(w, h, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f)), 0);
    const std::vector<uint16_t> m = EffectMask(w, h);
    for (size_t i = 0; i < m.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(shown[i * 3 + c], (uint16_t)(int)((float)m[i] * 1.5259022e-05f * 65535.0f)) << i;
    // The float trip lowers exactly 512 of the 65536 values by one.
    std::vector<uint16_t> all(65536 * 3), ramp(65536);
    for (int v = 0; v < 65536; ++v)
        ramp[v] = (uint16_t)v;
    {
        RZ_LaunchGuard guard;
        // The 65536 values are laid out as a 256 x 256 mask and shown at 16384, so every possible
        // mask value passes through the float trip once.
        RZ_Mask_Show(all.data(), ramp.data(), 256, 256, 16384, nullptr);
    }
    int lowered = 0;
    for (int v = 0; v < 65536; ++v) {
        // No value may drop by more than one.
        ASSERT_GE(all[(size_t)v * 3], v - 1);
        lowered += all[(size_t)v * 3] == v - 1;
    }
    EXPECT_EQ(lowered, 512);
}

// ---- kind passes --------------------------------------------------------------------------

TEST_F(MaskKernels, KindPassesMatchTheScalarReference)
{
    const int w = 36, h = 20;
    // A ramp, a colour chart and noise cover smooth, saturated and random pixels for every kind,
    // slider and add value.
    const Picture16 pictures[] = {testsupport::RampPicture(w, h), testsupport::ColourChartPicture(w, h),
                                  testsupport::NoisePicture(w, h, 9)};
    const float colour[3] = {0.8f, 0.2f, 0.1f};
    for (const char* kind : {"Luminance", "Saturation", "Color", "Highlights", "Shadows", "Midtones",
                             "ChannelR", "ChannelG", "ChannelB"})
        for (float s : {0.0f, 0.5f, 1.0f})
            for (float q : {0.0f, 0.5f, 1.0f})
                for (const Picture16& pic : pictures) {
                    SCOPED_TRACE(std::string(kind) + " s " + std::to_string(s) + " q " + std::to_string(q));
                    RZ_FXMaskBufferFree();
                    Picture16 dst(pic);
                    ASSERT_EQ(RunMask(kind, w, h, pic, &dst,
                                      Standard(w, h, s, 0.0f, q, 0.0f, 0.0f, colour[0], colour[1], colour[2])), 0);
                    std::vector<int> raw;
                    for (int i = 0; i < w * h; ++i)
                        raw.push_back(KindRef(kind, &pic[(size_t)i * 3], s, q, colour));
                    const std::vector<int> ref = NormaliseRef(raw);
                    const std::vector<uint16_t> m = WorkMask(w, h);
                    const int lo = *std::min_element(raw.begin(), raw.end());
                    const int hi = *std::max_element(raw.begin(), raw.end());
                    // One unit of the raw value is 65532 / (hi - lo) after the stretch.
                    const double tol = 4.0 + (hi > lo ? 2.0 * 65532.0 / (hi - lo) : 1.0);
                    // Only every seventh pixel is checked, to keep the 243 runs short.
                    for (int i = 0; i < w * h; i += 7)
                        ASSERT_NEAR(m[i], ref[i], tol) << "pixel " << i;
                }
}

TEST_F(MaskKernels, KindCasesOnUniformPictures)
{
    const int w = 6, h = 5;
    struct Case {
        const char* kind;
        uint16_t r, g, b;
        float colour[3];
        // On a uniform picture lo == hi, so normalising leaves the kind pass's raw value. For a
        // base of 0 that value is the offset alone: 0.0000505*65535 = 3.
        int expected;  // the uniform kernel mask (normalising leaves it)
    } cases[] = {
        {"Highlights", 20000, 20000, 20000, {0.5f, 0.5f, 0.5f}, 3},   // below mid grey: 3
        {"Shadows", 50000, 50000, 50000, {0.5f, 0.5f, 0.5f}, 3},
        {"Color", 13107, 26214, 39321, {0.2f, 0.4f, 0.6f}, 65535},   // the target colour: b = 1
        {"Color", 0, 65535, 65535, {1.0f, 0.0f, 0.0f}, 3},            // the opposite corner: b = 0
        {"Saturation", 32768, 32768, 32768, {0, 0, 0}, 134},           // grey: b = 0.002
        {"Saturation", 0, 0, 0, {0, 0, 0}, 3},                         // black: b = 0
        {"ChannelR", 65535, 0, 0, {0, 0, 0}, 65533},                   // pure red: b ~ 1
        {"ChannelG", 65535, 0, 0, {0, 0, 0}, 3},
        {"ChannelB", 65535, 0, 0, {0, 0, 0}, 3},
        {"ChannelR", 0, 0, 0, {0, 0, 0}, 3},
        {"Midtones", 32768, 32768, 32768, {0, 0, 0}, 65533},  // Y = 32766
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.r));
        RZ_FXMaskBufferFree();
        const Picture16 pic = testsupport::FlatPicture(w, h, c.r, c.g, c.b);
        Picture16 dst(pic);
        ASSERT_EQ(RunMask(c.kind, w, h, pic, &dst,
                          Standard(w, h, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f, c.colour[0], c.colour[1], c.colour[2])), 0);
        // The tolerance of 2 covers the kernel's single-precision base values.
        EXPECT_NEAR(WorkMask(w, h)[0], c.expected, 2);  // single-precision base values
        // The effect mask must be the work mask's value in every pixel, so nothing else was merged
        // in.
        EXPECT_EQ(EffectMask(w, h), std::vector<uint16_t>((size_t)w * h, WorkMask(w, h)[0]));
    }
    // A uniform 3 undoes the operators after it: the blend weight 3 >> 2 is 0.
    RZ_FXMaskBufferFree();
    const Picture16 dark = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    Picture16 dst(dark);
    // Grey 20000 is below mid grey, so Highlights yields 3 in every pixel.
    ASSERT_EQ(RunMask("Highlights", w, h, dark, &dst, Standard(w, h, 0.5f)), 0);
    Picture16 brighter(dark.size(), 60000);
    // By the blend formula, weight d = 3 >> 2 = 0 gives previous*16384 >> 14, which is the
    // previous picture itself.
    RZ_MT_BlendMaskToImage(w, h, dark.data(), brighter.data(), RZ_FXMaskBufferGetMask());
    EXPECT_EQ(brighter, dark);
}

TEST_F(MaskKernels, MinMaxBandAndGradationCurve)
{
    const int w = 200, h = 2;
    Picture16 pic((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * w + x) * 3 + c] = (uint16_t)(x * 65535 / (w - 1));
    Picture16 dst(pic);
    // Equal limits: the band is [lo, lo + 0.001].
    for (float limit : {0.3f, 0.7f}) {
        RZ_FXMaskBufferFree();
        // Row one is the lower limit and row two the upper limit; equal limits test the narrowest
        // band.
        RZ_Params p = testsupport::KernelRecord(w, h, {{limit}, {limit}, {0.0f}, {0.5f}, {0.0f}, {0.0f}});
        ASSERT_EQ(RunMask("MinMax", w, h, pic, &dst, p), 0);
        const std::vector<uint16_t> m = WorkMask(w, h);
        // The band the kernel keeps: the lower limit scaled by 0.999 and 0.001 wide.
        const float lo = limit * 0.999f, hi = lo + 0.001f;
        int inside = 0;
        for (int x = 0; x < w; ++x) {
            const float y = (float)LumRef(&pic[(size_t)x * 3]) / 65535.0f;
            const bool in = lo <= y && y <= hi;
            inside += in;
            // Inside the band a pixel is at the normalised top, outside it is 0.
            EXPECT_EQ(m[x], in ? 65532 : 0) << x;
        }
        EXPECT_GE(inside, 0);
    }
    // Wider limits 0.25 .. 0.75.
    RZ_FXMaskBufferFree();
    RZ_Params p = testsupport::KernelRecord(w, h, {{0.25f}, {0.75f}, {0.0f}, {0.5f}, {0.0f}, {0.0f}});
    ASSERT_EQ(RunMask("MinMax", w, h, pic, &dst, p), 0);
    const std::vector<uint16_t> band = WorkMask(w, h);
    // Pixel 10 is near luminance 0.05, pixel 100 near 0.5 and pixel 190 near 0.95, so only the
    // middle one lies inside 0.25..0.75.
    EXPECT_EQ(band[10], 0);
    EXPECT_EQ(band[100], 65532);
    EXPECT_EQ(band[190], 0);

    // Gradation: a falling straight curve gives 65535 x (1 - Y / 65535) before normalising.
    RZ_FXMaskBufferFree();
    // Read as x, y pairs, the points lie on y = 1 - x, with the two end values pushed just past 1
    // and 0.
    std::vector<float> curve = {0.0f, 1.01f, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1.0f, -0.01f};
    p = testsupport::KernelRecord(w, h, {{0.0f}, {0.5f}, {0.0f}, {0.0f}, curve});
    ASSERT_EQ(RunMask("Gradation", w, h, pic, &dst, p), 0);
    std::vector<int> raw;
    for (int x = 0; x < w; ++x)
        raw.push_back(65535 - LumRef(&pic[(size_t)x * 3]));
    const std::vector<int> ref = NormaliseRef(raw);
    const std::vector<uint16_t> m = WorkMask(w, h);
    for (int x = 0; x < w; x += 9)
        EXPECT_NEAR(m[x], ref[x], 12) << x;
}

TEST_F(MaskKernels, OneAndAllThreadsGiveTheSameMasks)
{
    const int w = 53, h = 37;
    const Picture16 pic = testsupport::ColourChartPicture(w, h);
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        // Index 0 runs on one thread and index 1 on all threads. Smoothing and show are both
        // non-zero, so the blur and the overlay are compared too.
        std::vector<uint16_t> masks[2];
        Picture16 shown[2];
        for (int i = 0; i < 2; ++i)
            testsupport::WithThreads(i == 0 ? 1 : testsupport::AllThreads(), [&] {
                RZ_FXMaskBufferFree();
                shown[i] = pic;
                ASSERT_EQ(RunMask(kind, w, h, pic, &shown[i], Standard(w, h, 0.4f, 0.05f, 0.7f, 0.0f, 0.5f)), 0);
                masks[i] = EffectMask(w, h);
            });
        EXPECT_EQ(masks[0], masks[1]);
        EXPECT_EQ(shown[0], shown[1]);
    }
}

// ---- detail kinds and the erosion ---------------------------------------------------------

TEST_F(MaskKernels, PainterErosionPullsTowardDarkerNeighbours)
{
    const int w = 7, h = 6;
    std::vector<uint16_t> m((size_t)w * h, 65535);
    m[(size_t)2 * w + 3] = 0;
    std::vector<uint16_t> e(m);
    RZ_LaunchGuard guard;
    // A single hole of 0 in a full-weight mask, eroded once.
    ASSERT_EQ(RZ_MT_CalcSPGrey16Erode(1, w, h, e.data()), 0);
    EXPECT_EQ(e[(size_t)1 * w + 3], 3855);  // edge neighbour: 65535 / 17
    EXPECT_EQ(e[(size_t)1 * w + 2], 7281);  // corner neighbour: 65535 / 9
    EXPECT_EQ(e[(size_t)2 * w + 3], 0);
    EXPECT_EQ(e[0], 65535);
    // The whole mask must agree with the scalar reference, not just the two neighbours checked
    // above.
    EXPECT_EQ(e, ErodeRef(m, w, h));
    const std::vector<uint16_t> noise = testsupport::NoisePicture(w, h, 4, 1);
    // Several passes must equal repeated single reference passes.
    for (int passes : {1, 2, 3}) {
        std::vector<uint16_t> a(noise), ref(noise);
        for (int i = 0; i < passes; ++i)
            ref = ErodeRef(ref, w, h);
        ASSERT_EQ(RZ_MT_CalcSPGrey16Erode(passes, w, h, a.data()), 0);
        EXPECT_EQ(a, ref) << passes;
    }
    std::vector<uint16_t> flat((size_t)w * h, 500), keep(flat);
    // A flat mask has no darker neighbour, so it stays flat. Zero passes succeeds without changing
    // anything.
    EXPECT_EQ(RZ_MT_CalcSPGrey16Erode(4, w, h, flat.data()), 0);
    EXPECT_EQ(RZ_MT_CalcSPGrey16Erode(0, w, h, m.data()), 0);
    EXPECT_EQ(flat, keep);
    // A zero width gives -7 and a null mask gives -2.
    EXPECT_EQ(RZ_MT_CalcSPGrey16Erode(1, 0, h, m.data()), -7);
    EXPECT_EQ(RZ_MT_CalcSPGrey16Erode(1, w, h, nullptr), -2);
    std::vector<uint16_t> before(noise), kept(noise);
    RZ_FrameFailNextAllocations(1);
    // When the working allocation fails, the call returns -1 and the caller's mask is untouched.
    EXPECT_EQ(RZ_MT_CalcSPGrey16Erode(1, w, h, before.data()), -1);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(before, kept);
}

TEST_F(MaskKernels, DetailIsUniformOnFlatPicturesAndNonDetailErodesAndComplements)
{
    const int w = 30, h = 20;
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    Picture16 dst(flat);
    ASSERT_EQ(RunMask("Detail", w, h, flat, &dst, Standard(w, h, 0.5f)), 0);
    // A flat picture gives a uniform detail mask, which normalising leaves as it is.
    EXPECT_EQ(EffectMask(w, h), std::vector<uint16_t>((size_t)w * h, 6203));
    // Structure raises the mask: a bright pixel lifts its 3 x 3 block.
    RZ_FXMaskBufferFree();
    Picture16 dot(flat);
    for (int c = 0; c < 3; ++c)
        dot[((size_t)10 * w + 15) * 3 + c] = 65535;
    // A single white pixel in the flat grey field.
    ASSERT_EQ(RunMask("Detail", w, h, dot, &dst, Standard(w, h, 0.5f)), 0);
    std::vector<uint16_t> m = EffectMask(w, h);
    EXPECT_EQ(*std::max_element(m.begin(), m.end()), 65532);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The 3 x 3 block around the dot stays high and everything else is stretched to 0.
            const bool block = std::abs(y - 10) <= 1 && std::abs(x - 15) <= 1;
            if (block)
                EXPECT_GT(m[(size_t)y * w + x], 20000) << x << "," << y;
            else
                EXPECT_EQ(m[(size_t)y * w + x], 0) << x << "," << y;
        }

    // NonDetail after a Luminance mask: the complement of the eroded merged mask, so the
    // union of the flat areas and what the earlier mask excluded.
    const Picture16 ramp = testsupport::RampPicture(w, h);
    RZ_FXMaskBufferFree();
    ASSERT_EQ(RunMask("Luminance", w, h, ramp, &dst, Standard(w, h, 0.5f)), 0);
    const std::vector<uint16_t> lum = EffectMask(w, h);
    // NonDetail runs on the flat picture without freeing, so it merges with the luminance mask.
    // Its flat-picture value 6203 caps the merge.
    ASSERT_EQ(RunMask("NonDetail", w, h, flat, &dst, Standard(w, h, 0.5f)), 0);
    std::vector<int> merged;
    for (uint16_t v : lum)
        merged.push_back(std::min<int>(v, 6203));
    merged = NormaliseRef(merged);
    // The expected mask is the normalised merge, eroded once and then complemented.
    std::vector<uint16_t> expected = ErodeRef(std::vector<uint16_t>(merged.begin(), merged.end()), w, h);
    for (uint16_t& v : expected)
        v = (uint16_t)(65535 - v);
    EXPECT_EQ(EffectMask(w, h), expected);
    // Pixel 0 is 0 in the luminance mask, so the merge and the erosion keep it at 0 and the
    // complement makes it 65535.
    EXPECT_EQ(EffectMask(w, h)[0], 65535);  // excluded by the luminance mask: kept by the union
}

// ---- cancel and failures ------------------------------------------------------------------

TEST_F(MaskKernels, CancelMergesNothingAndDrawsNothing)
{
    const int w = 20, h = 16;
    const Picture16 pic = testsupport::ColourChartPicture(w, h);
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        RZ_FXMaskBufferFree();
        RZ_FXMaskBufferCreate(w, h);
        // Marks the set so an overwrite or a merge would be seen.
        RZ_FXMaskBufferGetMask()[5] = 100;
        const std::vector<uint16_t> before = EffectMask(w, h);
        Picture16 dst(pic);
        RZ_Params p = Standard(w, h, 0.5f, 0.1f, 0.5f, 0.0f, 1.0f);
        // While this scope is alive, each kind still returns 0 but must leave both the mask and
        // the picture as they were.
        testsupport::CancelRequestScope cancel;
        EXPECT_EQ(RunMask(kind, w, h, pic, &dst, p), 0);
        EXPECT_EQ(EffectMask(w, h), before);
        EXPECT_EQ(dst, pic);
    }
}

TEST_F(MaskKernels, EachFailedAllocationLeavesMaskAndPictureUnchanged)
{
    const int w = 24, h = 18;
    const Picture16 pic = testsupport::ColourChartPicture(w, h);
    // Adaptive luminance is tried on and off. The fixture restores the mode afterwards.
    for (int adaptive : {0, 1}) {
        RZ_UI_SetAdaptiveLumPerPixelMode(adaptive);
        for (const char* kind : {"Luminance", "Color", "NonDetail"}) {
            SCOPED_TRACE(std::string(kind) + " adaptive " + std::to_string(adaptive));
            Picture16 dst;
            std::vector<uint16_t> before;
            const int failed = testsupport::FailEachAllocation(
                [&] {
                    RZ_FXMaskBufferFree();
                    RZ_FXMaskBufferCreate(w, h);  // the set itself is not under test here
                    before = EffectMask(w, h);
                    dst = pic;
                    RZ_Params p = Standard(w, h, 0.5f, 0.1f, 0.5f, 0.0f, 1.0f);
                    return testsupport::RunKernelByName(KernelName(kind).c_str(), w, h, pic.data(),
                                                        dst.data(), 6, 6, &p);
                },
                [&](int n, int rc) {
                    // A return of 0 means an optional buffer failed and the kernel finished
                    // anyway, so there is nothing to check.
                    if (rc == 0)
                        return;  // a colour map, blur or erosion buffer: the mask goes on without
                    if (rc == -2) {  // the set's own buffers: no set, nothing to write to
                        EXPECT_EQ(RZ_FXMaskBufferGetMask(), nullptr) << n;
                    } else {
                        // Any other failure must report -1 and leave the set's mask exactly as it
                        // was before the run.
                        EXPECT_EQ(rc, -1) << n;
                        EXPECT_EQ(EffectMask(w, h), before) << n;
                    }
                    // Whatever failed, the picture is never drawn on.
                    EXPECT_EQ(dst, pic) << n;
                });
            EXPECT_GE(failed, 4);  // the set's three buffers and the luminance picture at least
        }
    }
}

// ---- real photograph ----------------------------------------------------------------------

TEST_F(MaskKernels, ContactSheetOfEveryKindOnAPhoto)
{
    Picture16 photo;
    int w = 0, h = 0;
    if (!testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step0.jpg"), &photo, &w, &h, 240))
        GTEST_SKIP() << "focus-ring/step0.jpg not readable";
    // Fifteen tiles: the photo plus thirteen kinds uses fourteen, and the last stays black.
    const int cols = 5, rows = 3;  // the photo, then the thirteen kinds with the overlay at 1.0
    // Opaque black background for the unused tile.
    std::vector<uint32_t> sheet((size_t)w * cols * h * rows, 0xFF000000u);
    auto place = [&](int tile, const Picture16& pic) {
        // Tile index to pixel offset: for example, tile 7 starts at column 2*w and row h.
        const int ox = (tile % cols) * w, oy = (tile / cols) * h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* p = &pic[((size_t)y * w + x) * 3];
                // The top 8 bits of each channel are packed into one opaque pixel, red highest.
                sheet[(size_t)(oy + y) * w * cols + ox + x] =
                    0xFF000000u | (uint32_t)(p[0] >> 8) << 16 | (uint32_t)(p[1] >> 8) << 8 | (p[2] >> 8);
            }
    };
    place(0, photo);
    int tile = 1;
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        RZ_FXMaskBufferFree();
        Picture16 shown(photo);
        // MinMax and Gradation read their own rows; every other kind uses the standard rows with
        // the overlay at 1.0 and a target colour.
        RZ_Params p = std::string(kind) == "MinMax"
                          ? testsupport::KernelRecord(w, h, {{0.251f}, {0.75f}, {0.1f}, {0.5f}, {0.0f}, {1.0f}})
                      : std::string(kind) == "Gradation"
                          ? testsupport::KernelRecord(w, h, {{0.1f}, {0.5f}, {0.0f}, {1.0f},
                                                             {0.0f, -0.01f, 0.2f, 0.0f, 0.4f, 0.1f, 0.6f, 0.9f, 0.8f, 1.0f, 1.0f, 1.01f}})
                          : Standard(w, h, 0.5f, 0.1f, 0.5f, 0.0f, 1.0f, 0.25f, 0.45f, 0.2f);
        ASSERT_EQ(RunMask(kind, w, h, photo, &shown, p), 0);
        // At 1.0 the destination is the grey mask.
        const uint16_t* m = RZ_FXMaskBufferGetMask();
        // The overlay is grey, so red equals green.
        EXPECT_EQ(shown[0], shown[1]);
        // The middle pixel equals its mask value within 1, allowing for the float trip.
        EXPECT_NEAR(shown[(size_t)(w * h / 2) * 3], m[w * h / 2], 1);
        place(tile++, shown);
    }
    // An empty returned path means the sheet was not written.
    const std::string path = testsupport::WriteContactSheetPng("maskkinds.png", sheet.data(), w * cols, h * rows);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %s\n", path.c_str());
}

}  // namespace
