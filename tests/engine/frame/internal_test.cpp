// Lookup-table passes, the combined pre-pass and the internal kernels (colour-space
// conversion, re-exposure, synthetic exposure) against scalar references written from
// their formulas, with thread-count independence and the failure paths.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_internal.h"
#include "frame/RZ_lutpasses.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

std::unique_ptr<RZ_Params> ZeroParams()
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    std::memset(p.get(), 0, sizeof(RZ_Params));
    // Apart from the luminance weights, loopstep is the only field set non-zero. The weights sum
    // to 1.0, so a grey pixel's luminance equals its channel value.
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    return p;
}

void SetMatrix(RZ_Params* p, int row, const float m[9])
{
    // The first nine floats of the row, in row-major order. Rows 3 and 4 hold the two 3x3 matrices
    // read by the combined pre-pass and the colour-space conversion.
    std::memcpy(p->p[row], m, 9 * sizeof(float));
}

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

std::vector<uint16_t> RandomPicture(int w, int h, unsigned seed)
{
    // Three 16-bit channels per pixel. A fixed seed makes every run see the same picture.
    return testsupport::MtValues16((size_t)w * h * 3, seed);
}

// Saves and restores the thread count and the panorama mode around each test.
class ThreadsGuard : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    void SetUp() override
    {
        m_threads = RZ_idealThreadCount;
        m_mult = RZ_idealThreadMultiplier;
        m_panorama = RZ_UI_GetPanoramaMode();
        RZ_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        RZ_idealThreadCount = m_threads;
        RZ_idealThreadMultiplier = m_mult;
        RZ_UI_SetPanoramaMode(m_panorama);
        // Clears any allocation failure a test armed but did not use up, so it cannot strike the
        // next test.
        RZ_FrameFailNextAllocations(0);
    }
    int m_threads = 1, m_mult = 1, m_panorama = 0;
};

using LutPasses = ThreadsGuard;
using InternalKernels = ThreadsGuard;

// Probes both ends, the centre 32768 (zero of the signed ramp), its neighbours and a few interior
// points.
const int kProbes[] = {0, 1, 255, 16384, 32767, 32768, 32769, 40000, 65534, 65535};

}  // namespace

// ---- table passes -----------------------------------------------------------------------

TEST_F(LutPasses, MWTableMatchesFormula)
{
    RZ_idealThreadCount = 7;
    for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(x);
        RZ_Pre_calcPixelMWtable(x);
        // The table maps index i to e in -1..1 around 32768. Below c = 1 it is a signed power
        // curve with exponent 0.5 + 0.5c. From c = 1 upward it is the line c * e, clipped to
        // -1..1.
        const double c = 2.0 * x;
        for (int i : kProbes) {
            const double e = (i - 32768) / 32768.0;
            double ref;
            if (c < 1)
                ref = c * (e > 0 ? 1 : (e < 0 ? -1 : 0)) * std::pow(std::fabs(e), 0.5 + 0.5 * c) * 32767;
            else
                ref = std::max(-1.0, std::min(1.0, c * e)) * 32767;
            // Allows one step for float against double rounding before truncation.
            EXPECT_NEAR(RZ_mwtemp_table[i], (int)ref, 1) << i;
        }
    }
    // x = 0.5: the identity ramp (int)(e x 32767); x = 0: all 0.
    RZ_Pre_calcPixelMWtable(0.5f);
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(RZ_mwtemp_table[i], (int16_t)(int)((float)(i - 32768) / 32768.0f * 32767.0f)) << i;
    RZ_Pre_calcPixelMWtable(0.0f);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(RZ_mwtemp_table[i], 0) << i;
}

TEST_F(LutPasses, LITableMatchesFormulaAndIsCached)
{
    RZ_idealThreadCount = 5;
    const float x = 0.37f;
    RZ_Pre_calcPixelLItable(x);
    // q = 1.001 + 0.999x. For x 0.37 that is about 1.3706, so every entry is below its linear
    // value.
    const double q = (x * 0.999 + 1) + 0.001;
    for (int i : kProbes)
        EXPECT_NEAR(RZ_litemp_table[i], std::pow(i / 65535.0, q), 2e-6) << i;

    // Same x again: no rebuild (a marked entry survives); another x rebuilds.
    RZ_litemp_table[1000] = -5.0f;
    RZ_Pre_calcPixelLItable(x);
    EXPECT_EQ(RZ_litemp_table[1000], -5.0f);
    RZ_Pre_calcPixelLItable(0.9f);
    // A different x rebuilds every entry, including the marked one.
    EXPECT_NEAR(RZ_litemp_table[1000], std::pow(1000 / 65535.0, (0.9 * 0.999 + 1) + 0.001), 1e-6);
}

TEST_F(LutPasses, EPTableMatchesFormulaCachesAndSkipsSmallAmounts)
{
    RZ_idealThreadCount = 3;
    RZ_Pre_calcPixelEPtable(2.5f, 0.6f);
    for (int i : kProbes)
        EXPECT_NEAR(RZ_eptemp_table[i], 1 - std::pow(i / 65535.0, 2.5) * 0.6, 2e-6) << i;

    RZ_eptemp_table[500] = -3.0f;
    RZ_Pre_calcPixelEPtable(2.5f, 0.6f);  // same pair: kept
    EXPECT_EQ(RZ_eptemp_table[500], -3.0f);
    RZ_Pre_calcPixelEPtable(1.5f, 0.0005f);  // amount below 0.001: unchanged
    EXPECT_EQ(RZ_eptemp_table[500], -3.0f);
    RZ_Pre_calcPixelEPtable(2.5f, 0.6f);  // the key moved on: this pair builds again
    EXPECT_NEAR(RZ_eptemp_table[500], 1 - std::pow(500 / 65535.0, 2.5) * 0.6, 1e-6);
}

// ---- combined pre-pass ----------------------------------------------------------------

namespace {

// Scalar reference of one pixel of the combined pre-pass.
void CombinedReference(const std::vector<uint16_t>& src, int w, int h, int x, int y,
                       const RZ_Params& P, bool panorama, uint16_t out[3])
{
    const uint16_t* s = &src[((size_t)y * w + x) * 3];
    float R = s[0], G = s[1], B = s[2];
    // Luminance in 0..1 from float channels, before any change.
    float N = (P.lumr * R + P.lumg * G + P.lumb * B) / 65535.0f;
    // Row 0, float 0 is the smoothing strength. A negative value turns smoothing off.
    const float sm = P.p[0][0];
    if (sm >= 0) {
        // A 3x3 neighbourhood: rows are clipped at the picture edges, and columns wrap only in
        // panorama mode, otherwise they are dropped.
        int mx = INT32_MIN, mn = INT32_MAX, count = 0;
        long long sum = 0;
        for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
            for (int xx = x - 1; xx <= x + 1; ++xx) {
                int cx = xx;
                if (cx < 0 || cx >= w) {
                    if (!panorama)
                        continue;
                    cx = (cx + w) % w;
                }
                const uint16_t* n = &src[((size_t)yy * w + cx) * 3];
                // Weights scaled to 16383 and shifted by 14, the fixed-point luminance the kernel
                // uses. It is at most 65531 for white.
                const int Wn = ((int)(P.lumg * 16383) * n[1] + (int)(P.lumr * 16383) * n[0] +
                                (int)(P.lumb * 16383) * n[2]) >> 14;
                mx = std::max(mx, Wn);
                mn = std::min(mn, Wn);
                sum += Wn;
                ++count;
            }
        // A flat neighbourhood (all luminances equal) skips smoothing entirely; that is why the
        // flat-patch pixel checked below stays as it is.
        if (mx - mn > 0) {
            // The larger the local contrast, the smaller k. For sm 0.6 the contrast is scaled by 1
            // + (1 - 0.1296) * 10, about 9.7, before the clip at 1.
            const float k = 1 - std::min((mx - mn) / 65535.0f * (1 + (1 - std::pow(sm, 4.0f)) * 10), 1.0f);
            // S is the neighbourhood's mean luminance over the pixel's own, truncated to a 16-bit
            // step. The 0.001 keeps black pixels from dividing by zero.
            const float S = ((float)sum / count) / 65535.0f / ((int)(N * 65535) / 65535.0f + 0.001f);
            // u = sm^0.25 blends the smoothed channels with the originals.
            const float u = std::pow(sm, 0.25f);
            for (float* c : {&R, &G, &B})
                *c = u * (*c * (1 - k) + *c * S * k) + (1 - u) * *c;
            // The shadow step that follows must see the luminance after smoothing.
            N = (P.lumr * R + P.lumg * G + P.lumb * B) / 65535.0f;
        }
    }
    // Only pixels darker than half scale are pulled toward their luminance. Example: N 0.25 gives
    // Pd 0.5 and P2 0.25. Row 1, float 0 scales the effect, and 0 turns it off.
    if (N < 0.5f) {
        const float Pd = (0.5f - N) * 2, P2 = Pd * Pd, g = P.p[1][0];
        for (float* c : {&R, &G, &B})
            *c = g * (*c * (1 - P2) + P2 * N) + (1 - g) * *c;
    }
    // O is about the mean gain plus one, so each channel is multiplied by O minus its own gain.
    // For gains 0.9, 1.0 and 1.2 the factors are about 1.133, 1.033 and 0.833.
    const float O = (P.p[2][0] + P.p[2][1] + P.p[2][2]) * 0.33333f + 1;
    R *= O - P.p[2][0];
    G *= O - P.p[2][1];
    B *= O - P.p[2][2];
    // Row 3 is applied first and row 4 to its result.
    const float* a = P.p[3];
    const float* m = P.p[4];
    const float v[3] = {a[0] * R + a[1] * G + a[2] * B, a[3] * R + a[4] * G + a[5] * B,
                        a[6] * R + a[7] * G + a[8] * B};
    for (int k = 0; k < 3; ++k) {
        const float o = m[3 * k] * v[0] + m[3 * k + 1] * v[1] + m[3 * k + 2] * v[2];
        // Clipped to 0..65535 and then truncated, not rounded.
        out[k] = o < 0 ? 0 : (o > 65535 ? 65535 : (uint16_t)(int)o);
    }
}

}  // namespace

TEST_F(LutPasses, CombinedPrePassNeutralReturnsSource)
{
    const int w = 31, h = 29;
    const auto src = RandomPicture(w, h, 11);
    auto p = ZeroParams();
    // Smoothing off and shadow gate 0. Gains of 1 give O = 3 * 0.33333 + 1, so each factor is
    // 0.99999 and the truncation can lose one step.
    p->p[0][0] = -1;
    p->p[1][0] = 0;
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1;
    SetMatrix(p.get(), 3, kIdentity);
    SetMatrix(p.get(), 4, kIdentity);
    std::vector<uint16_t> dst(src.size());
    RZ_idealThreadCount = 4;
    // The const source is cast because the pass takes a non-const pointer. 0 means success.
    ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)dst[i] - (int)src[i]), 1) << i;
}

TEST_F(LutPasses, CombinedPrePassMatchesReference)
{
    const int w = 23, h = 150;
    // 150 rows, so several threads really get separate bands.
    auto src = RandomPicture(w, h, 12);
    // A flat patch and a dark area.
    for (int y = 10; y < 20; ++y)
        for (int x = 5; x < 15; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * w + x) * 3 + c] = 30000;
    // Masking to the low 13 bits keeps every channel at or below 8191, a luminance of at most
    // 0.125, so these rows take the shadow branch.
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * w + x) * 3 + c] &= 0x1FFF;
    const float m1[9] = {0.9f, 0.1f, 0.0f, 0.05f, 0.9f, 0.05f, 0.0f, 0.2f, 0.8f};
    const float m2[9] = {1.2f, -0.1f, -0.1f, -0.05f, 1.1f, -0.05f, 0.0f, -0.2f, 1.3f};
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama);
        RZ_UI_SetPanoramaMode(panorama ? 1 : 0);
        auto p = ZeroParams();
        p->p[0][0] = 0.6f;
        p->p[1][0] = 1;
        p->p[2][0] = 0.9f;
        p->p[2][1] = 1.0f;
        p->p[2][2] = 1.2f;
        SetMatrix(p.get(), 3, m1);
        SetMatrix(p.get(), 4, m2);

        // `one` is written from a separate source; `many` starts as a copy and is processed in
        // place.
        std::vector<uint16_t> one(src.size()), many = src;
        RZ_idealThreadCount = 1;
        ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, src.data(), one.data(), 6, 6, p.get()), 0);
        RZ_idealThreadCount = 6;  // and in place
        ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, many.data(), many.data(), 6, 6, p.get()), 0);
        // The thread count and in-place processing must not change a single value.
        EXPECT_EQ(one, many);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint16_t ref[3];
                CombinedReference(src, w, h, x, y, *p, panorama, ref);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(one[((size_t)y * w + x) * 3 + c], ref[c], 1) << x << "," << y;
            }
    }

    // Smoothing alone leaves a pixel with a flat neighbourhood as it is.
    auto p = ZeroParams();
    p->p[0][0] = 0.8f;
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1;
    SetMatrix(p.get(), 3, kIdentity);
    SetMatrix(p.get(), 4, kIdentity);
    std::vector<uint16_t> smoothed(src.size());
    ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, src.data(), smoothed.data(), 6, 6, p.get()), 0);
    p->p[0][0] = -1;
    std::vector<uint16_t> plain(src.size());
    ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, src.data(), plain.data(), 6, 6, p.get()), 0);
    // Pixel (10, 15) lies inside the flat patch, and so do all eight of its neighbours, so mx
    // equals mn. The shadow gate is 0 here, which leaves only the gains and matrices.
    const size_t centre = ((size_t)15 * w + 10) * 3;
    EXPECT_EQ(smoothed[centre], plain[centre]);
    EXPECT_NE(smoothed, plain);  // elsewhere the smoothing acts
}

TEST_F(LutPasses, CombinedPrePassScratchFailureLeavesDestination)
{
    const int w = 8, h = 8;
    const auto src = RandomPicture(w, h, 13);
    std::vector<uint16_t> dst(src.size(), 4242);
    auto p = ZeroParams();
    p->p[0][0] = -1;
    SetMatrix(p.get(), 3, kIdentity);
    SetMatrix(p.get(), 4, kIdentity);
    // The first allocation, the scratch buffer, fails. The pass must return -1 before writing
    // anything.
    RZ_FrameFailNextAllocations(1);
    EXPECT_EQ(RZ_calcPixelCombinedPrePass(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), -1);
    // The 4242 fill shows that no pixel of the destination was written.
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4242));
}

// ---- colour-space conversion ------------------------------------------------------------

namespace {

uint16_t ConvertReference(const float M1[9], const float M2[9], const uint16_t* px, int k)
{
    int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        // Coefficients become Q10 fixed point, truncated toward zero. int64 keeps large matrices
        // from wrapping.
        a[i] = (int64_t)(M1[i] * 1024.0f);
        b[i] = (int64_t)(M2[i] * 1024.0f);
    }
    int64_t s[3];
    for (int r = 0; r < 3; ++r)
        s[r] = (a[3 * r] * px[0] + a[3 * r + 1] * px[1] + a[3 * r + 2] * px[2]) >> 8;
    const int64_t o = b[3 * k] * s[0] + b[3 * k + 1] * s[1] + b[3 * k + 2] * s[2];
    // The second product is at Q12, so >> 12 returns channel scale: identity gives 1024 * 4p >> 12
    // = p. Results at or above 2^28 would exceed 65535 and are clipped there.
    return o < 0 ? 0 : (o >= (1 << 28) ? 65535 : (uint16_t)(o >> 12));
}

}  // namespace

TEST_F(InternalKernels, ColorSpaceConversionIdentityReproducesPicture)
{
    const int w = 40, h = 300;
    const auto src = RandomPicture(w, h, 21);
    auto p = ZeroParams();
    SetMatrix(p.get(), 3, kIdentity);
    SetMatrix(p.get(), 4, kIdentity);
    std::vector<uint16_t> dst(src.size());
    RZ_idealThreadCount = 4;
    ASSERT_EQ(RZ_calcPixelColorSpaceConversion(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);
    // The identity is exact in this fixed point, so the picture must come back bit for bit.
    EXPECT_EQ(dst, src);
}

TEST_F(InternalKernels, ColorSpaceConversionMatchesIntegerReference)
{
    struct Case {
        const char* name;
        float m1[9], m2[9];
    };
    const Case cases[] = {
        {"sRGB-like", {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f},
         {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f}},
        // Entries far above 3: the sums exceed 32 bits and must clip at 65535, not wrap.
        {"large", {7.5f, 6.0f, 5.0f, 1, 0, 0, 0, 1, 0}, {8.0f, 0, 0, 0, 1, 0, -9.0f, 0, 0}},
        {"negative", {-1, 0, 0, 0, -1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    const int w = 17, h = 130;
    auto src = RandomPicture(w, h, 22);
    // A white first pixel gives the largest sums the "large" case can produce.
    src[0] = src[1] = src[2] = 65535;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = ZeroParams();
        SetMatrix(p.get(), 3, c.m1);
        SetMatrix(p.get(), 4, c.m2);
        std::vector<uint16_t> one(src.size()), many = src;
        RZ_idealThreadCount = 1;
        ASSERT_EQ(RZ_calcPixelColorSpaceConversion(w, h, src.data(), one.data(), 6, 6, p.get()), 0);
        RZ_idealThreadCount = 8;
        ASSERT_EQ(RZ_calcPixelColorSpaceConversion(w, h, many.data(), many.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(one, many);
        for (size_t i = 0; i < (size_t)w * h; ++i)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(one[i * 3 + k], ConvertReference(c.m1, c.m2, &src[i * 3], k)) << i;
    }
    // The large matrix drives the white pixel's red to the top and its blue below zero.
    auto p = ZeroParams();
    SetMatrix(p.get(), 3, cases[1].m1);
    SetMatrix(p.get(), 4, cases[1].m2);
    std::vector<uint16_t> out(src.size());
    ASSERT_EQ(RZ_calcPixelColorSpaceConversion(w, h, src.data(), out.data(), 6, 6, p.get()), 0);
    // White through the large rows gives a red sum far above 2^28, clipped to 65535. Blue's row
    // starts with -9, so its sum is negative and becomes 0.
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[2], 0);
}

TEST_F(InternalKernels, NullBuffersReturnMinusTwo)
{
    std::vector<uint16_t> pic(12, 9);
    auto p = ZeroParams();
    EXPECT_EQ(RZ_calcPixelColorSpaceConversion(2, 2, nullptr, pic.data(), 6, 6, p.get()), -2);
    EXPECT_EQ(RZ_calcPixelReExposePicture(2, 2, pic.data(), nullptr, 6, 6, p.get()), -2);
    EXPECT_EQ(RZ_calcPixelSyntheticExposePicture(2, 2, pic.data(), pic.data(), 6, 6, nullptr), -2);
    // Each null argument is rejected before any pixel is written.
    EXPECT_EQ(pic, std::vector<uint16_t>(12, 9));
    // A zero width is not an error: there is nothing to process, and the call returns 0.
    EXPECT_EQ(RZ_calcPixelReExposePicture(0, 5, pic.data(), pic.data(), 6, 6, p.get()), 0);
}

// ---- re-exposure ------------------------------------------------------------------------

TEST_F(InternalKernels, ReExposeNeutralChangesAtMostOne)
{
    const int w = 50, h = 70;
    const auto src = RandomPicture(w, h, 31);
    auto p = ZeroParams();
    // E and F equal give t = 1, so the curve is the identity apart from float truncation.
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    std::vector<uint16_t> dst(src.size());
    RZ_idealThreadCount = 4;
    ASSERT_EQ(RZ_calcPixelReExposePicture(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);
    for (size_t i = 0; i < src.size(); ++i) {
        // The difference is computed in int. It may only be 0 or 1, and only downward.
        ASSERT_LE(src[i] - dst[i], 1) << i;
        ASSERT_GE(src[i] - dst[i], 0) << i;
    }
}

TEST_F(InternalKernels, ReExposeFollowsPowerCurve)
{
    const int w = 19, h = 211;
    auto src = RandomPicture(w, h, 32);
    for (auto [E, F] : {std::pair<float, float>{0.5f, 0.8f}, {0.7f, 0.2f}}) {
        SCOPED_TRACE(F);
        auto p = ZeroParams();
        p->p[0][0] = E;
        p->p[1][0] = F;
        // t = ((1.5 - F) / (1.5 - E))^1.3. For E 0.5 and F 0.8 it is 0.7^1.3, about 0.63, which
        // brightens. For E 0.7 and F 0.2 it is 1.625^1.3, about 1.88, which darkens.
        const float t = (1.0f / std::pow(1.0f - E + 0.5f, 1.3f)) * std::pow(1.0f - F + 0.5f, 1.3f);
        std::vector<uint16_t> one(src.size()), many = src;
        RZ_idealThreadCount = 1;
        ASSERT_EQ(RZ_calcPixelReExposePicture(w, h, src.data(), one.data(), 6, 6, p.get()), 0);
        RZ_idealThreadCount = 8;
        ASSERT_EQ(RZ_calcPixelReExposePicture(w, h, many.data(), many.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(one, many);
        long long brighter = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            const int ref = (int)(std::pow(src[i] / 65535.0f, t) * 65535.0f);
            ASSERT_NEAR(one[i], ref, 1) << i;
            brighter += (int)one[i] - (int)src[i];
        }
        // The net change must be positive exactly when F exceeds E.
        EXPECT_EQ(brighter > 0, F > E);
    }
}

TEST_F(InternalKernels, ReExposeCurveFailureLeavesDestination)
{
    const int w = 6, h = 6;
    const auto src = RandomPicture(w, h, 33);
    std::vector<uint16_t> dst(src.size(), 1234);
    auto p = ZeroParams();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.9f;
    // The first allocation, the curve table, fails, so the pass returns -1 with nothing written.
    RZ_FrameFailNextAllocations(1);
    EXPECT_EQ(RZ_calcPixelReExposePicture(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), -1);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 1234));
    // In place: the source is untouched too.
    std::vector<uint16_t> pic = src;
    RZ_FrameFailNextAllocations(1);
    EXPECT_EQ(RZ_calcPixelReExposePicture(w, h, pic.data(), pic.data(), 6, 6, p.get()), -1);
    // The failure is reported before the in-place buffer is touched, so a caller keeps its
    // picture.
    EXPECT_EQ(pic, src);
}

// ---- synthetic exposure -----------------------------------------------------------------

TEST_F(InternalKernels, SyntheticExposureMatchesReference)
{
    const int w = 21, h = 97;
    const auto src = RandomPicture(w, h, 41);
    for (float c : {1.0f, 0.8f, 0.5f, 0.2f, 0.0f}) {
        SCOPED_TRACE(c);
        auto p = ZeroParams();
        p->p[0][0] = c;
        const bool brighter = c > 0.5f;
        // a runs from 0 at c 0.5 to 1 at either end. Brightening uses power 1/(2a + 1), darkening
        // 2a + 1; c 0 gives power 3.
        const float a = brighter ? (c - 0.5f) * 2 : (0.5f - c) * 2;
        const float power = brighter ? 1 / (2 * a + 1) : 2 * a + 1;
        if (c == 1.0f) {
            EXPECT_FLOAT_EQ(power, 1.0f / 3.0f);
        }
        std::vector<uint16_t> one(src.size()), many(src.size());
        RZ_idealThreadCount = 1;
        ASSERT_EQ(RZ_calcPixelSyntheticExposePicture(w, h, (uint16_t*)src.data(), one.data(), 6, 6, p.get()), 0);
        RZ_idealThreadCount = 8;
        ASSERT_EQ(RZ_calcPixelSyntheticExposePicture(w, h, (uint16_t*)src.data(), many.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(one, many);
        for (size_t i = 0; i < (size_t)w * h; ++i) {
            const uint16_t* s = &src[i * 3];
            // Channels are converted with the same constant the kernel uses, so the reference
            // shares its scale.
            const float r = s[0] * RZ_FRAME_TOFLOAT, g = s[1] * RZ_FRAME_TOFLOAT, b = s[2] * RZ_FRAME_TOFLOAT;
            // The luminance gets 0.001 added, so it is never exactly 0 before the power.
            const float L = p->lumr * r + p->lumg * g + p->lumb * b + 0.001f;
            // The factor is L^(power - 1), read from L truncated to a 16-bit step. With power 3 it
            // is L^2, and with power 1/3 it is L^(-2/3).
            const float f = std::pow((float)((int)(L * 65535) % 65536) / 65535.0f, power - 1);
            for (int k = 0; k < 3; ++k) {
                const float x = s[k] * RZ_FRAME_TOFLOAT;
                // Brightening adds 0.5a to every channel, and darkening subtracts 0.125a. The
                // channel ratios are kept because every channel shares the same factor f.
                const float o = brighter ? x * f + 0.5f * a : x * f - 0.125f * a;
                // Clipped to 0..1, then truncated to 16 bits.
                const int ref = o > 1 ? 65535 : (o < 0 ? 0 : (int)(o * 65535));
                ASSERT_NEAR(one[i * 3 + k], ref, 1) << i;
                if (c == 1.0f) {  // adds 0.5 to every channel: nothing below half scale
                    ASSERT_GE(one[i * 3 + k], 32767);
                }
            }
        }
    }
}
