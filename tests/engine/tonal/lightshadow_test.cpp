// Light and shadow, the tone mapper's variant, shadow/light balance, highlight recovery and
// protection against scalar references: curves and clips, sampling grid and measured
// colours, the four darkening iterations, the repeated protection runs; failures, cancel.
#include "core/RZ_blur.h"
#include "core/RZ_system.h"
#include "tonal/RZ_lightshadow.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using LightShadowTest = TonalKernelTest;

// The tone mapper's variant in place on pic under the launch guard.
int RunDirectIter(int w, int h, uint16_t* pic, uint16_t* work, uint16_t* map, RZ_Params* p)
{
    // Runs the variant in place (source and destination both pic), inside the launch guard.
    RZ_LaunchGuard guard;
    return RZ_ITER_calcPixelLightShadow((unsigned)w, (unsigned)h, pic, pic, 6, 6, p, work, map);
}

int Idx(float v)
{
    // Clamps to 0..65535 and truncates. It serves both as a table index and as the expected output
    // level.
    return v <= 0.0f ? 0 : v >= 65535.0f ? 65535 : (int)v;
}

// LightShadow of one pixel, on 0..1 values (scale 1) or levels (scale 65535).
void LightShadowReference(const RZ_Params& p, float c[3], float L, float scale, bool clip)
{
    // Exponents from the lights and shadows settings: 0.5 gives 1.0, 1.0 gives 0.05, and 0 gives
    // 1.95.
    const float a = (1.0f - p.p[2][0]) * 1.9f + 0.05f, b = (1.0f - p.p[3][0]) * 1.9f + 0.05f;
    // hi runs from 0.5 (setting 0) to 1.0 (setting 1), and lo from 0 to 0.5.
    const float hi = 0.5f * p.p[0][0] + 0.5f, lo = 0.5f * p.p[1][0];
    // Highlight curve at index i: (i/65535)^(a*a), clamped to 0..1 and given in the caller's
    // scale.
    auto t1 = [&](int i) { return std::min(1.0f, std::max(0.0f, std::pow((float)i * (1.0f / 65535.0f), a * a))) * (scale == 1.0f ? 1.0f : 65535.0f); };
    // Shadow curve, shifted by 0.001 so index 0 maps to 0.001^b instead of 0.
    auto t2 = [&](int i) { return std::min(1.0f, std::max(0.0f, std::pow((float)i * (1.0f / 65535.0f) * 0.999f + 0.001f, b))) * (scale == 1.0f ? 1.0f : 65535.0f); };
    // Clipping scales the colour so its luminance equals hi, or blackens it below lo. D and w
    // below still use the unclipped L.
    if (clip) {
        if (L > hi)
            for (int k = 0; k < 3; ++k)
                c[k] *= hi / L;
        if (L < lo)
            c[0] = c[1] = c[2] = 0.0f;
    }
    // D = L^2 weights the highlight curve and w = (1 - L)/2 weights the shadow curve. At L = 0.5
    // both are 0.25.
    const float D = L * L, w = (1.0f - L) * 0.5f, toIndex = scale == 1.0f ? 65535.0f : 1.0f;
    for (int k = 0; k < 3; ++k) {
        // The shadow stage looks up c1, so the two curves compose instead of both reading the
        // original value.
        const float c1 = c[k] * (1.0f - D) + D * t1(Idx(toIndex * c[k]));
        c[k] = c1 * (1.0f - w) + w * t2(Idx(toIndex * c1));
    }
}

}  // namespace

TEST_F(LightShadowTest, LightShadowFollowsItsCurvesAndClips)
{
    const int w = 37, h = 29;
    const Picture16 src = NoisePicture(w, h, 101);
    struct Case {
        float hiClip, loClip, lights, shadows;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{1.0f, 0.0f, 0.5f, 0.5f, 0, 100.0f, false}, {0.6f, 0.3f, 0.8f, 0.2f, 0, 100.0f, false},
                 {0.0f, 1.0f, 0.3f, 0.9f, 0, 100.0f, false}, {0.7f, 0.2f, 0.7f, 0.6f, 1, 65.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hiClip) + " " + std::to_string(c.loClip) + " " + std::to_string(c.lights) + " " +
                     std::to_string(c.shadows) + " mode " + std::to_string(c.mode));
        RZ_Params p = KernelRecord(w, h, {{c.hiClip}, {c.loClip}, {c.lights}, {c.shadows}});
        SetCombo(&p, 4, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 5);
        // Same path choice as CheckMix: any mode, opacity under 100 % or geometry takes the float
        // path.
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            Picture16 dst(src.size(), 7);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelLightShadow", w, h, src.data(), dst.data(), 6, 6, &q), 0);
            // Steps nine values, so only every third pixel is checked.
            for (size_t i = 0; i < src.size(); i += 3 * 3) {
                const int x = (int)((i / 3) % w), y = (int)((i / 3) / w);
                if (full) {
                    float v[3] = {src[i] * K, src[i + 1] * K, src[i + 2] * K};
                    LightShadowReference(p, v, p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2], 1.0f, true);
                    const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, 5, &q) : 1.0f;
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(dst[i + ch], Compose(src[i + ch], v[ch], c.mode, c.opacity * 0.01f, g)) << i;
                } else {
                    float v[3] = {(float)src[i], (float)src[i + 1], (float)src[i + 2]};
                    // Integer path: works on levels with luminance scaled to 0..1, and the result
                    // is truncated by Idx.
                    LightShadowReference(p, v, (p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]) / 65535.0f, 65535.0f, true);
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(dst[i + ch], Idx(v[ch])) << i << " threads " << threads;
                }
            }
        }
    }
}

TEST_F(LightShadowTest, DefaultsLiftShadowsSlightlyAndHalfClipCapsTheLuminance)
{
    const int w = 64, h = 8;
    const Picture16 src = NoisePicture(w, h, 7);
    RZ_Params p = KernelRecord(w, h, {{1.0f}, {0.0f}, {0.5f}, {0.5f}, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLightShadow", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    for (size_t i = 0; i < src.size(); i += 3) {
        const float L = (p.lumr * src[i] + p.lumg * src[i + 1] + p.lumb * src[i + 2]) / 65535.0f;
        for (int ch = 0; ch < 3; ++ch) {
            const float c = src[i + ch] / 65535.0f;
            const float lift = (1.0f - L) * 0.5f * 0.001f * (1.0f - c) * 65535.0f;
            ASSERT_NEAR((float)dst[i + ch], (float)src[i + ch] + lift, 2.0f) << i;  // two truncations
        }
    }
    // "Lichter abschneiden" at 50 %: every bright pixel's luminance is capped at 0.5 before
    // the curves (neutral curves: only the small shadow lift follows).
    RZ_Params half = KernelRecord(w, h, {{0.0f}, {0.0f}, {0.5f}, {0.5f}, {0.0f, 100.0f}});
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLightShadow", w, h, src.data(), dst.data(), 6, 6, &half), 0);
    int capped = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const float L0 = (p.lumr * src[i] + p.lumg * src[i + 1] + p.lumb * src[i + 2]) / 65535.0f;
        const float L = (p.lumr * dst[i] + p.lumg * dst[i + 1] + p.lumb * dst[i + 2]) / 65535.0f;
        if (L0 > 0.5f) {
            ++capped;
            EXPECT_NEAR(L, 0.5f, 0.0015f) << i;
        }
    }
    // Makes sure enough bright pixels were actually checked.
    EXPECT_GT(capped, 10);
}

TEST_F(LightShadowTest, ToneMapperVariantNeverClipsAndNeedsItsBuffers)
{
    const int w = 33, h = 17;
    const Picture16 src = NoisePicture(w, h, 13);
    // Clips 0 and 1 would give hi = lo = 0.5; the reference runs without clipping, so these
    // settings would show any clip the variant applied.
    RZ_Params p = KernelRecord(w, h, {{0.0f}, {1.0f}, {0.7f}, {0.3f}, {0.0f, 100.0f}});
    std::vector<uint16_t> work((size_t)w * h), map(src.size());
    Picture16 pic = src;
    RZ_Params q = p;
    // With either buffer null the call still returns 0, and the next check requires pic to be
    // unchanged.
    EXPECT_EQ(RunDirectIter(w, h, pic.data(), nullptr, map.data(), &q), 0);
    EXPECT_EQ(RunDirectIter(w, h, pic.data(), work.data(), nullptr, &q), 0);
    EXPECT_TRUE(pic == src);
    ASSERT_EQ(RunDirectIter(w, h, pic.data(), work.data(), map.data(), &q), 0);
    for (size_t i = 0; i < src.size(); i += 3) {
        float v[3] = {(float)src[i], (float)src[i + 1], (float)src[i + 2]};
        LightShadowReference(p, v, (p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]) / 65535.0f, 65535.0f, false);
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_EQ(pic[i + ch], Idx(v[ch])) << i;
    }
}

namespace {

// Measured shadow and highlight ranges of the balance kernel (reference).
void BalanceReference(const Picture16& src, int w, int h, float s, float l, float lo[3], float hi[3])
{
    const int m = std::min(w, h);
    // Sampling step from the shorter side: up to 500 takes every pixel, 501..1000 every second
    // pixel, and so on.
    const int step = m <= 500 ? 1 : m <= 1000 ? 2 : m <= 1500 ? 3 : 4;
    std::vector<int64_t> hist(65536, 0);
    int64_t N = 0;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            const uint16_t* p = &src[((size_t)y * w + x) * 3];
            // Histogram of the channel mean of the sampled pixels.
            ++hist[std::min(65535, (int)((float)(p[0] + p[1] + p[2]) * 0.33333f))];
            ++N;
        }
    int S = 65535, H = 0;
    int64_t cum = 0;
    for (int i = 0; i < 65536; ++i)
        if ((cum += hist[i]) >= (int64_t)(s * 0.0025f * (float)N)) {
            S = i;
            break;
        }
    int64_t rest = N;
    for (int i = 65535; i >= 0; --i)
        if ((int64_t)((float)N * (1.0f - 0.0025f * l)) >= (rest -= hist[i])) {
            H = i;
            break;
        }
    // Mean colours of the samples at or below S and at or above H. An empty set gives 0 for the
    // shadows and 1 for the highlights.
    double ss[3] = {0, 0, 0}, ls[3] = {0, 0, 0};
    int64_t sn = 0, ln = 0;
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            const uint16_t* p = &src[((size_t)y * w + x) * 3];
            const float c[3] = {p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f};
            const float L = (c[0] + c[1] + c[2]) * 0.33333f;
            if (L <= (float)S / 65535.0f) {
                for (int k = 0; k < 3; ++k) ss[k] += c[k];
                ++sn;
            }
            if (L >= (float)H / 65535.0f) {
                for (int k = 0; k < 3; ++k) ls[k] += c[k];
                ++ln;
            }
        }
    float ms[3], mh[3];
    for (int k = 0; k < 3; ++k) {
        ms[k] = sn ? (float)(ss[k] / (double)sn) : 0.0f;
        mh[k] = ln ? (float)(ls[k] / (double)ln) : 1.0f;
    }
    const float C = std::min(0.999f, std::max(0.001f, std::max(ms[0], std::max(ms[1], ms[2]))));
    const float E = std::min(0.999f, std::max(0.001f, std::min(mh[0], std::min(mh[1], mh[2]))));
    for (int k = 0; k < 3; ++k) {
        // Strengths above 1 are capped at 1. If lo reaches hi, hi is placed 0.001 above lo so the
        // division later stays finite.
        lo[k] = (1.0f - std::pow(1.0f - ms[k], 1.0f - C)) * std::min(1.0f, s);
        hi[k] = std::pow(mh[k], E) * std::min(1.0f, l) + (1.0f - std::min(1.0f, l));
        if (lo[k] >= hi[k])
            hi[k] = lo[k] + 0.001f;
    }
}

}  // namespace

TEST_F(LightShadowTest, BalanceStretchesBetweenTheMeasuredColours)
{
    for (int side : {500, 501}) {
        SCOPED_TRACE(side);
        const int w = side + 20, h = side;
        Picture16 src = NoisePicture(w, h, 17, 3, 40000);
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = (uint16_t)(src[i] + 10000);
        // Dark pixels only at odd rows and columns: seen on the full grid, not on every second.
        Picture16 even = src;
        for (int y = 1; y < h; y += 2)
            for (int x = 1; x < w; x += 2)
                if ((x + 3 * y) % 7 == 0) {
                    uint16_t* p = &src[((size_t)y * w + x) * 3];
                    p[0] = 500;
                    p[1] = 1500;
                    p[2] = 2500;
                }
        for (float opacity : {100.0f, 70.0f}) {
            RZ_Params p = KernelRecord(w, h, {{0.6f}, {0.7f}, {0.0f, opacity}});
            float lo[3], hi[3];
            BalanceReference(src, w, h, 1.2f, 1.4f, lo, hi);
            Picture16 dst(src.size()), evenDst(src.size());
            RZ_Params q = p;
            ASSERT_EQ(RunKernelByName("RZ_calcPixelBalanceShadowLight", w, h, src.data(), dst.data(), 6, 6, &q), 0);
            for (size_t i = 0; i < src.size(); i += 3 * 101)
                for (int ch = 0; ch < 3; ++ch) {
                    // x is only used in the failure message.
                    const float v = src[i + ch] / 65535.0f, x = (v - lo[ch]) / (hi[ch] - lo[ch]);
                    if (opacity >= 100.0f) {
                        const float t = ((float)src[i + ch] / 65535.0f - lo[ch]) * (1.0f / (hi[ch] - lo[ch]));
                        // At 100 % opacity the stretch is clamped and truncated directly, without
                        // Compose.
                        ASSERT_EQ(dst[i + ch], t < 0.0f ? 0 : t > 1.0f ? 65535 : (int)(t * 65535.0f)) << i;
                    } else {
                        ASSERT_EQ(dst[i + ch], Compose(src[i + ch], (src[i + ch] * K - lo[ch]) / (hi[ch] - lo[ch]), 0,
                                                       opacity * 0.01f, 1.0f)) << i << " " << x;
                    }
                }
            q = p;
            ASSERT_EQ(RunKernelByName("RZ_calcPixelBalanceShadowLight", w, h, even.data(), evenDst.data(), 6, 6, &q), 0);
            // The dark odd pixels change the measurement only when every pixel is sampled.
            const size_t probe = ((size_t)10 * w + 10) * 3;
            if (side == 501)
                EXPECT_EQ(std::memcmp(&dst[probe], &evenDst[probe], 6), 0);
            else
                EXPECT_NE(std::memcmp(&dst[probe], &evenDst[probe], 6), 0);
        }
    }
}

TEST_F(LightShadowTest, HighlightRecoverWorksOnTheDestination)
{
    const int w = 40, h = 30;
    const Picture16 src = NoisePicture(w, h, 23);
    // Strength 0 changes nothing.
    {
        RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.5f}, {1.0f}, {0.0f, 100.0f}});
        Picture16 pic = src;
        Picture16 unused(src.size(), 9);
        // The picture to change is passed as the destination; the source argument is a buffer of
        // 9s.
        ASSERT_EQ(RunKernelByName("RZ_calcPixelHighlightRecover", w, h, unused.data(), pic.data(), 6, 6, &p), 0);
        EXPECT_TRUE(pic == src);
    }
    // Strength 0.8: four iterations of the reference.
    RZ_Params p = KernelRecord(w, h, {{0.8f}, {0.5f}, {1.0f}, {0.0f, 100.0f}});
    Picture16 work = src;
    std::vector<uint16_t> lum((size_t)w * h);
    const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    // With the second parameter at 0.5, f = 0.0385. On a 40-pixel side, 40*0.0385*0.5 = 0.77, so
    // the even blur size z is 0.
    const float f = 0.5f * 0.5f * 0.15f + 0.001f;
    const int z = (int)((float)std::max(w, h) * f * 0.5f) * 2;
    // Strength 0.8 in 14-bit fixed point, 13107.
    const int q = (int)(0.8f * 16384.0f);
    for (int n = 0; n < 4; ++n) {
        for (size_t px = 0; px < lum.size(); ++px) {
            const uint16_t* s = &work[px * 3];
            const int l = std::min(65535, (int)(((int64_t)wg * s[1] + (int64_t)wr * s[0] + (int64_t)wb * s[2]) >> 14));
            // Luminance is clamped to 65535 and squared on the 0..1 scale, so bright areas
            // dominate the mask.
            lum[px] = (uint16_t)(int)(std::pow((float)l / 65535.0f, 2.0f) * 65535.0f);
        }
        {
            RZ_LaunchGuard guard;
            ASSERT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(z, 2, w, h, lum.data(), lum.data(), 2, 2), 0);
        }
        for (size_t px = 0; px < lum.size(); ++px) {
            uint16_t* c = &work[px * 3];
            // t is at most about 16383, since the strength is at most 16384 and lum at most 65535,
            // shifted by 16; u is its complement.
            const int t = (q * (int)lum[px]) >> 16, u = 16384 - t;
            // The weight comes from RZ_sqrt_table at (r + 2g + b)/4, scaled to 14 bits.
            const int v = (int)(RZ_sqrt_table[((int)c[0] + 2 * (int)c[1] + (int)c[2]) >> 2] * 16384.0f);
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t C = c[ch];
                const int64_t sq = (int64_t)((float)C / 65535.0f * ((float)C / 65535.0f) * 65535.0f);
                // Each channel moves toward a mix of C and C^2/65535, weighted by t, and that step
                // is scaled by v. Repeated four times, the darkening compounds.
                c[ch] = (uint16_t)(((16384 - v) * C + v * ((u * C + t * sq) >> 14)) >> 14);
            }
        }
    }
    Picture16 pic = src;
    Picture16 unused(src.size(), 9);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelHighlightRecover", w, h, unused.data(), pic.data(), 6, 6, &p), 0);
    EXPECT_TRUE(unused == Picture16(src.size(), 9)) << "the source argument was written";
    EXPECT_TRUE(pic == work);
    EXPECT_FALSE(pic == src);
}

TEST_F(LightShadowTest, HighlightProtectCompressesTheBrightestTones)
{
    const int w = 30, h = 20;
    const Picture16 src = NoisePicture(w, h, 29);
    RZ_Params p = KernelRecord(w, h, {{0.3f}, {0.7f}, {0.6f}, {0.0f, 100.0f}});
    // (int)(2.7 + 1) = 3 runs.
    const int n = (int)(9.0f * 0.3f + 1.0f);
    // Here m ≈ 0.922*0.27 + 0.25 ≈ 0.499, which is below 0.5, so it becomes ≈ 0.125 and x ≈ 1.25.
    // The second test can then no longer fire.
    float m = std::sqrt((float)(20 - n) / 20.0f) * 0.45f * 0.6f + 0.25f;
    if (m < 0.5f)
        m *= 0.25f;
    if (m >= 0.5f)
        m -= 0.375f;
    // norm makes T(1) = 1, since log(2)^x divides out.
    const float x = 10.0f * m, norm = 1.0f / std::pow(std::log(2.0f), x);
    auto T = [&](float c) { return std::pow(std::log((float)Idx(65535.0f * c) / 65535.0f + 1.0f), x) * norm; };
    auto once = [&](const Picture16& in) {
        Picture16 out(in.size());
        for (size_t i = 0; i < in.size(); i += 3) {
            const float r = in[i] * K, g = in[i + 1] * K, b = in[i + 2] * K;
            const float L = p.lumr * r + p.lumg * g + p.lumb * b;
            float e[3] = {r, g, b};
            // Pure black and full white pass through unchanged.
            if (L > 0.0f && L < 1.0f) {
                const float L3 = L * L * L, I = 0.7f * L3, J = (1.0f - r) + (1.0f - g) + (1.0f - b);
                const float F = 1.0f - I + I * ((1.0f - r) / J * r + (1.0f - g) / J * g + (1.0f - b) / J * b) / L;
                const float t[3] = {T(r), T(g), T(b)};
                // Q scales the tone-curve values so their sum equals the sum of the input
                // channels.
                const float sum = t[0] + t[1] + t[2], Q = sum > 0.0f ? (r + g + b) / sum : 1.0f;
                for (int k = 0; k < 3; ++k)
                    e[k] = e[k] * F * (1.0f - L3) + std::min(1.0f, Q * t[k]) * L3;
            }
            for (int k = 0; k < 3; ++k)
                out[i + k] = Compose(in[i + k], e[k], 0, 1.0f, 1.0f);
        }
        return out;
    };
    Picture16 dst(src.size());
    RZ_Params q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelHighlightProtect", w, h, src.data(), dst.data(), 6, 6, &q), 0);
    EXPECT_TRUE(dst == once(src));
    Picture16 inplace = src, want = src;
    for (int r = 0; r < n; ++r)
        want = once(want);
    // The in-place run must equal n chained single runs, while the separate-buffer run above
    // equals one.
    q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelHighlightProtect", w, h, inplace.data(), inplace.data(), 6, 6, &q), 0);
    EXPECT_TRUE(inplace == want) << n << " runs in place compound";
}

TEST_F(LightShadowTest, FailuresAndCancel)
{
    const int w = 30, h = 260;
    const Picture16 src = NoisePicture(w, h, 31);
    struct Case {
        const char* name;
        RZ_Params record;
        bool inPlace;
    } cases[] = {
        {"RZ_calcPixelLightShadow", KernelRecord(w, h, {{0.7f}, {0.2f}, {0.7f}, {0.6f}, {0.0f, 100.0f}}), false},
        {"RZ_calcPixelBalanceShadowLight", KernelRecord(w, h, {{0.6f}, {0.7f}, {1.0f, 80.0f}}), false},
        {"RZ_calcPixelHighlightRecover", KernelRecord(w, h, {{0.8f}, {0.5f}, {1.0f}, {0.0f, 100.0f}}), true},
        {"RZ_calcPixelHighlightRecover", KernelRecord(w, h, {{0.8f}, {0.5f}, {1.0f}, {1.0f, 60.0f}}), true},
        {"RZ_calcPixelHighlightProtect", KernelRecord(w, h, {{1.0f}, {0.7f}, {0.6f}, {0.0f, 100.0f}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full result is computed in place, the same way as the cancel runs.
        Picture16 complete = src;
        RZ_Params q = c.record;
        ASSERT_EQ(RunKernelByName(c.name, w, h, complete.data(), complete.data(), 6, 6, &q), 0);
        // Cancel, run in place (the way HighlightRecover and repeated protection work).
        for (bool before : {false, true}) {
            Picture16 pic = src;
            RZ_Params r = c.record;
            int rc;
            {
                testsupport::ProgressRecorder recorder;
                // The cancel request is raised at the first progress report, and cleared after the
                // run.
                recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
                if (before)
                    RZ_UI_SetIsCalculatingCancelRequest(1);
                rc = RunReporting(c.name, w, h, pic.data(), pic.data(), &r);
                RZ_UI_SetIsCalculatingCancelRequest(0);
            }
            EXPECT_EQ(rc, 0);
            // A cancelled run must still return 0 and leave either the whole source or the whole
            // result, never a mix.
            EXPECT_TRUE(pic == src || pic == complete) << "partial picture, before " << before;
        }
    }
    // The allocation failure check for LightShadow runs with the adaptive luminance mode set to
    // 0x100, which is reset afterwards.
    RZ_UI_SetAdaptiveLumPerPixelMode(0x100);
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelLightShadow", w, h, src, cases[0].record, 1);
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    // HighlightRecover reads the destination: the failure check starts from a picture of 7s,
    // which must stay as it is.
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelHighlightRecover", w, h, src, cases[2].record, 3);
}
