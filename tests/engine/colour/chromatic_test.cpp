// Chromatic aberration, chromatic zoom, coloured light and shadow and the RGB normalisation
// against scalar references: the range-weighted colour distance of the aberration window,
// the radial per-channel resampling, the log-power curves of lights and shadows, the
// shadow and light means of the normalisation's sample grid; full and reduced task, 1 and
// 8 threads, panorama, the neutral and closed-form cases, failures and cancel.
#include "RZ_interpol.h"
#include "colour_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace colourtest;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using ChromaticTest = TonalKernelTest;

// The four kernel names are passed to the name-based launch helpers; the failure and cancel tables
// at the end refer to them too.
const char* const kAberration = "RZ_calcPixelChromaticAberration";
const char* const kZoom = "RZ_calcPixelChromaticZoom";
const char* const kLightShadow = "RZ_calcPixelColorLightShadow";
const char* const kNormalise = "RZ_calcPixelBalanceRGBShadowLight";

// ChromaticAberration of the whole picture by its definition.
Picture16 AberrationReference(const Picture16& src, int w, int h, const RZ_Params& p, bool panorama, bool full,
                              int mode, float o, const RZ_Params& prepared)
{
    // The window radius is the first row's slider scaled by the record's preview scaling and unit
    // multiplier, then truncated, so small sliders can give 0.
    int r = (int)(30.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    // hs is taken before r is clamped: a radius that truncates to 0 gets a falloff divisor of 1
    // while the window still spans one row on each side, the "r 0: 1 with scale 1" case below.
    const float hs = r <= 0 ? 1.0f : 1.0f / (float)(r * r);
    r = std::max(1, r);
    // P is the strength gain. A second-row slider of 0.5 gives 10, and a slider of 0 gives 0,
    // which forces e to 0 everywhere.
    const float P = 20.0f * p.p[1][0];
    const std::vector<uint16_t> lum = Luminance14(src, p);
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = (size_t)y * w + x;
            const uint16_t* s = &src[px * 3];
            // The centre's luminance level serves twice: as the origin of the range weights and as
            // the colour the pixel is pulled toward.
            const int lc = lum[px];
            int ref[3];
            for (int c = 0; c < 3; ++c)
                ref[c] = full ? (int)(65535.0f * (s[c] * K)) : s[c];
            float swd = 0, sw = 0;
            // Rows are limited to the picture and never wrap, even in panorama mode; only columns
            // wrap.
            for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy) {
                // The row's half-width comes from the record's p.lx at 500 + dy, so the window's
                // shape is taken from the record, not from r.
                const int L = p.lx[500 + dy];
                for (int dx = -L; dx <= L; ++dx) {
                    int col = x + dx;
                    // The double modulo maps negative columns into 0..w-1, for example -2 with w
                    // 41 gives 39. Without panorama, neighbours outside the picture are skipped,
                    // not clamped.
                    if (panorama)
                        col = ((col % w) + w) % w;
                    else if (col < 0 || col >= w)
                        continue;
                    const size_t n = (size_t)(y + dy) * w + col;
                    const int d = (int)lum[n] - lc;
                    // The signed luminance difference is folded so that d and -(d + 1) share a
                    // weight: 0 and -1 both give i = 0, and 3 and -4 both give 3.
                    const int i = d >= 0 ? d : -d - 1;
                    // Each weight is a spatial falloff read from RZ_exp_table at the squared
                    // distance times hs, capped at index 65535. It is multiplied by a range term
                    // that shrinks with the luminance distance; the 0.05 keeps it finite at i = 0.
                    const float wt = RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * hs))] *
                                     (1.0f / ((float)i * K + 0.05f));
                    // D is the summed absolute difference over the three channels between the
                    // reference colour and the neighbour's source levels.
                    const int D = std::abs(ref[0] - src[n * 3]) + std::abs(ref[1] - src[n * 3 + 1]) +
                                  std::abs(ref[2] - src[n * 3 + 2]);
                    swd += wt * (float)D;
                    sw += wt;
                }
            }
            // The weighted mean of D is averaged over the channels, scaled to 0..1, reduced by a
            // 0.02 threshold, multiplied by P and clamped. For example, a mean D of 19660 gives
            // 0.1 - 0.02 = 0.08, and with P 10 that is e = 0.8.
            const float e = std::min(1.0f, std::max(0.0f, ((0.3333f / 65535.0f) * swd / sw - 0.02f) * P));
            // Geometry opacity is used only in the full task, and only when the record returned by
            // the run says geometry is needed; otherwise it is 1.
            const float g = full && prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 3, &prepared)
                                                             : 1.0f;
            // Each channel is mixed toward the luminance by e. The full task composes the mix with
            // mode, opacity and geometry; the reduced task turns it straight into a level.
            for (int c = 0; c < 3; ++c)
                out[px * 3 + c] = full ? Compose(s[c], s[c] * K * (1.0f - e) + (float)lc * e / 65535.0f, mode, o, g)
                                       : (uint16_t)LevelIndex(s[c] * (1.0f - e) + (float)lc * e);
        }
    return out;
}

// The shadow and light bounds of the normalisation for sliders s (0..2) with grid step q.
void NormaliseBounds(const Picture16& src, int w, int h, const float s[6], int q, float lo[3], float hi[3])
{
    // A histogram of the three-channel mean over the sample grid of step q; N counts the grid
    // samples.
    std::vector<int64_t> hist(65536, 0);
    int64_t N = 0;
    for (int y = 0; y < h; y += q)
        for (int x = 0; x < w; x += q, ++N) {
            const uint16_t* p = &src[((size_t)y * w + x) * 3];
            ++hist[std::min(65535, (int)((float)(p[0] + p[1] + p[2]) * 0.33333f))];
        }
    // The shadow count uses the largest of the three shadow sliders (even indices) times 0.0025 of
    // the samples. For example, s 2 with N 2640 gives 13 samples.
    const int64_t cS = (int64_t)(std::max(s[0], std::max(s[2], s[4])) * 0.0025f * (float)N);
    int iS = 65535;
    // iS is the first bin at which the running count reaches cS; a count of 0 stops at bin 0.
    for (int64_t b = 0, run = 0; b < 65536; ++b)
        if ((run += hist[b]) >= cS) {
            iS = (int)b;
            break;
        }
    // cL is the number of samples left after the largest light slider's fraction is removed from
    // the top.
    const int64_t cL = (int64_t)((1.0f - std::max(s[1], std::max(s[3], s[5])) * 0.0025f) * (float)N);
    int iL = 0;
    // run holds the number of samples below bin b, so iL is the highest bin whose count below it
    // has dropped to cL.
    for (int64_t b = 65535, run = N; b >= 0; --b)
        if ((run -= hist[b]) <= cL) {
            iL = (int)b;
            break;
        }
    // Shadow samples (mean up to iS) and light samples (mean from iL) are averaged per channel;
    // one sample can fall into both sets.
    double ss[3] = {0, 0, 0}, ls[3] = {0, 0, 0};
    int64_t ns = 0, nl = 0;
    for (int y = 0; y < h; y += q)
        for (int x = 0; x < w; x += q) {
            const uint16_t* p = &src[((size_t)y * w + x) * 3];
            const float c[3] = {p[0] * K, p[1] * K, p[2] * K};
            const float v = (c[0] + c[1] + c[2]) * 0.33333f;
            if (v <= iS / 65535.0f) {
                ++ns;
                for (int k = 0; k < 3; ++k)
                    ss[k] += c[k];
            }
            if (v >= iL / 65535.0f) {
                ++nl;
                for (int k = 0; k < 3; ++k)
                    ls[k] += c[k];
            }
        }
    for (int k = 0; k < 3; ++k) {
        // An empty set falls back to a shadow mean of 0 or a light mean of 1.
        const float mS = ns ? (float)(ss[k] / ns) : 0.0f, mL = nl ? (float)(ls[k] / nl) : 1.0f;
        // Each channel's own slider is capped at 1. Above 1, only the histogram count grows, not
        // the pull toward the mean.
        const float aS = std::min(1.0f, s[2 * k]), aL = std::min(1.0f, s[2 * k + 1]);
        // With aS = aL = 0 the bounds are 0 and 1, the identity that the all-zero check relies on.
        // With aS = 1 and a shadow mean of 0.05, lo becomes 0.05.
        lo[k] = mS * aS;
        hi[k] = 1.0f - aL + mL * aL;
        // Keeps hi above lo so the references' division by hi - lo stays finite and positive.
        if (lo[k] >= hi[k])
            hi[k] = lo[k] + 0.001f;
    }
}

// The step follows the shorter side: 500 gives 1, 501 gives 2, 1001 gives 3 and anything above
// 1500 gives 4. The sample-grid test checks the kernel against this.
int GridStep(int w, int h)
{
    const int m = std::min(w, h);
    return m <= 500 ? 1 : m <= 1000 ? 2 : m <= 1500 ? 3 : 4;
}

// Coloured light and shadow of one pixel by its definition.
void LightShadowRef(const uint16_t* s, float eL, float eS, float e[3])
{
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Maps a slider p to an exponent through q = 0.99p + 0.01: slope 2.5 below q 0.5 and slope 10
    // above it, both giving 1.25 at q = 0.5. For example, p 0.5 gives q 0.505 and an exponent of
    // 1.3.
    auto expo = [](float p) {
        const float q = 0.99f * p + 0.01f;
        return q < 0.5f ? 2.5f * q : 10.0f * (q - 0.375f);
    };
    // Y is a fixed-point luminance: the weights are truncated to 14-bit integer factors, the
    // products are taken in 64 bits, and the sum is shifted back by 14.
    const int Y = (int)(((int64_t)s[0] * (int)(16384.0f * lr) + (int64_t)s[1] * (int)(16384.0f * lg) +
                         (int64_t)s[2] * (int)(16384.0f * lb)) >> 14);
    // Pixels from level 32767 upward take the light slider and darker ones the shadow slider. f
    // grows from 0 near mid-level to about 1 at either end.
    const float ex = Y >= 32767 ? expo(eL) : expo(eS);
    const float f = Y >= 32767 ? (Y / 65535.0f - 0.5f) * 2.0f : (0.5f - Y / 65535.0f) * 2.0f;
    float t[3], c[3];
    for (int k = 0; k < 3; ++k) {
        // The log-power curve is divided by log(2)^ex so that a channel of 1.0 maps to 1; equal
        // channels give equal t.
        t[k] = std::pow(std::log(s[k] * K + 1.0f), ex) * (1.0f / std::pow(std::log(2.0f), ex));
        c[k] = s[k] * K;
    }
    const float ts = t[0] + t[1] + t[2];
    // j rescales the curve so that the sum of e equals the sum of c, which means a grey pixel
    // keeps its level. A black pixel has ts 0, so j = f and e = c(1 - f) = 0.
    const float j = ts > 0.0f ? f * (c[0] + c[1] + c[2]) / ts : f;
    for (int k = 0; k < 3; ++k)
        e[k] = c[k] * (1.0f - f) + t[k] * j;
}

}  // namespace

TEST_F(ChromaticTest, ChromaticAberrationFollowsTheReference)
{
    const int w = 41, h = 29;
    const Picture16 src = TestPicture(w, h, 91);
    struct Case {
        float radius, strength;
        int mode;
        float opacity;
        bool geometry, panorama;
    } cases[] = {{0.4f, 0.5f, 0, 100.0f, false, false},    // r 6
                 {0.1f, 1.0f, 0, 100.0f, false, false},    // r 1
                 {0.01f, 0.7f, 0, 100.0f, false, false},   // r 0: 1 with scale 1
                 {0.4f, 0.8f, 1, 70.0f, true, false},
                 {0.3f, 0.6f, 0, 100.0f, false, true},
                 {0.2f, 0.9f, 0, 80.0f, false, true}};
    for (const Case& c : cases) {
        // The case index comes from the pointer difference into cases.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        // Panorama mode is global engine state; it is set before each launch, and the reference
        // receives the same flag.
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        RZ_Params p = LaunchedRecord(kAberration, w, h, {{c.radius}, {c.strength}});
        SetCombo(&p, 2, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 3);
        // The full-task rule matches the reference: a non-zero mode, opacity below 100 or a
        // geometry set.
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        RZ_Params q;
        // q receives the record after the run, whose prepared geometry the reference reads.
        const Picture16 dst = RunEverywhere(kAberration, w, h, src, p, &q);
        // The opacity is passed to the reference as a fraction, so 70 becomes 0.7.
        const Picture16 want = AberrationReference(src, w, h, p, c.panorama, full, c.mode, c.opacity * 0.01f, q);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(dst[i], want[i]) << "pixel " << i / 3 << " ch " << i % 3;
    }
}

TEST_F(ChromaticTest, ChromaticAberrationNeutralAndFullEffect)
{
    const int w = 36, h = 24;
    const Picture16 src = TestPicture(w, h, 4);
    // Strength 0 and a grey picture: unchanged.
    RZ_Params p = LaunchedRecord(kAberration, w, h, {{0.4f}, {0.0f}, {0.0f, 100.0f}});
    EXPECT_TRUE(RunToFresh(kAberration, src, w, h, p) == src);
    // In a flat grey picture every D is 0, so the threshold makes e negative and the clamp gives
    // 0.
    const Picture16 grey = testsupport::FlatPicture(w, h, 23000, 23000, 23000);
    p = LaunchedRecord(kAberration, w, h, {{0.4f}, {1.0f}, {0.0f, 100.0f}});
    EXPECT_TRUE(RunToFresh(kAberration, grey, w, h, p) == grey);
    // Alternating saturated red and blue: e = 1, every channel the pixel's luminance level.
    Picture16 fringe(src.size());
    for (size_t i = 0; i < fringe.size() / 3; ++i) {
        // A checkerboard: red where x + y is even and blue elsewhere, with green always 0.
        const bool red = ((i % w) + (i / w)) % 2 == 0;
        fringe[3 * i] = red ? 60000 : 0;
        fringe[3 * i + 2] = red ? 0 : 60000;
    }
    const Picture16 dst = RunToFresh(kAberration, fringe, w, h, p);
    const std::vector<uint16_t> lum = Luminance14(fringe, p);
    for (size_t i = 0; i < lum.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(dst[3 * i + c], lum[i]) << i;
}

TEST_F(ChromaticTest, ChromaticZoomResamplesEachChannelRadially)
{
    const int w = 256, h = 256;
    const Picture16 src = TestPicture(w, h, 12);
    // All three at 0.5: the picture again, within one level.
    RZ_Params p = LaunchedRecord(kZoom, w, h, {{0.5f}, {0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0.0f, 100.0f}});
    Picture16 dst = RunToFresh(kZoom, src, w, h, p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)dst[i] - (int)src[i]), 1) << i;
    // Centre (0, 0), "Beugung Rot" 1: the far corner's red falls outside (0), green and blue
    // are enlarged by 1.015 only and stay inside.
    const Picture16 white = testsupport::FlatPicture(w, h, 50000, 50000, 50000);
    p = LaunchedRecord(kZoom, w, h, {{0.5f}, {0.5f}, {1.0f}, {0.0f}, {0.0f, 0.0f}, {0.0f, 100.0f}});
    dst = RunToFresh(kZoom, white, w, h, p);
    const size_t corner = ((size_t)(h - 1) * w + (w - 1)) * 3;
    EXPECT_EQ(dst[corner], 0);
    EXPECT_GT(dst[corner + 1], 0);
    EXPECT_GT(dst[1], 0);
    // The sample positions at probe pixels, full and reduced, 1 and 8 threads, in place.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        p = LaunchedRecord(kZoom, w, h, {{0.8f}, {0.3f}, {0.65f}, {0.0f}, {0.4f, 0.6f}});
        SetCombo(&p, 5, mode, mode ? 70.0f : 100.0f);
        if (mode)
            AddGeometrySet(&p, 6);
        RZ_Params q;
        dst = RunEverywhere(kZoom, w, h, src, p, &q);
        // k is the signed square of the slider's distance from 0.5 times 0.1: 0.8 gives 0.009, 0.3
        // gives -0.004 and 0.65 gives 0.00225.
        auto k = [](float s) { return (s > 0.5f ? 1.0f : s < 0.5f ? -1.0f : 0.0f) * (s - 0.5f) * (s - 0.5f) * 0.1f; };
        // Red takes the third slider row, green the first and blue the second.
        const float kc[3] = {k(0.65f), k(0.8f), k(0.3f)};
        // z = 1.0054; the same zoom divides the offset of all three channels.
        const float z = 1.0f + 0.015f * std::max(0.36f, 0.09f);
        // The centre is the fifth row's (0.4, 0.6) scaled by width and height; dg, the diagonal,
        // normalises the radius to at most 1.
        const float cx = w * 0.4f, cy = 0.6f * h, dg = std::sqrt((float)(w * w + h * h));
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 5) {
                const float dx = x - cx, dy = y - cy, rho = std::sqrt(dx * dx + dy * dy) / dg;
                float e[3];
                for (int c = 0; c < 3; ++c) {
                    // The source position is the offset scaled by the channel's radial factor,
                    // shrunk by 1/z and moved back to the centre.
                    const float sx = dx * (rho * kc[c] + 1.0f) * (1.0f / z) + cx;
                    const float sy = (rho * kc[c] + 1.0f) * dy * (1.0f / z) + cy;
                    const RZ_float3 smp = RZ_tex2D16intBilinear(w, h, src.data(), sx, sy);
                    // Samples that land outside the picture give 0, as for the corner red above.
                    e[c] = (sx >= 0 && sx < w && sy >= 0 && sy < h) ? (c == 0 ? smp.x : c == 1 ? smp.y : smp.z) : 0.0f;
                }
                const size_t px = (size_t)y * w + x;
                const float g = mode ? RZ_calcGeometryMethodOpacity(x, y, w, h, 6, &q) : 1.0f;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst[px * 3 + c], mode ? Compose(src[px * 3 + c], e[c], 1, 0.7f, g) : LevelOf(e[c]))
                        << x << "," << y << " ch " << c;
            }
    }
}

TEST_F(ChromaticTest, ColorLightShadowFollowsTheReference)
{
    const int w = 40, h = 30;
    const Picture16 src = TestPicture(w, h, 17);
    for (auto sl : {std::pair<float, float>{0.5f, 0.5f}, {0.9f, 0.2f}, {0.1f, 1.0f}}) {
        const float eL = sl.first, eS = sl.second;
        // Combo row 2 and geometry row 3 follow the two slider rows, and the probe step of 1
        // checks every pixel.
        CheckKernelCase({kLightShadow, {{eL}, {eS}}, 2, 3,
                         [=](const uint16_t* px, float e[3]) { LightShadowRef(px, eL, eS, e); },
                         [=](const uint16_t* px, uint16_t o[3]) {
                             float e[3];
                             LightShadowRef(px, eL, eS, e);
                             for (int c = 0; c < 3; ++c)
                                 o[c] = LevelOf(e[c]);
                         }},
                        w, h, src, 1);
    }
    // Pure greys and black keep their level at any setting (up to the 0..1 round trip).
    Picture16 greys(3 * 256);
    for (int i = 0; i < 256; ++i)
        greys[3 * i] = greys[3 * i + 1] = greys[3 * i + 2] = (uint16_t)(i * 257);
    RZ_Params p = testsupport::KernelRecord(256, 1, {{0.95f}, {0.05f}, {0.0f, 100.0f}});
    const Picture16 dst = RunToFresh(kLightShadow, greys, 256, 1, p);
    for (size_t i = 0; i < greys.size(); ++i)
        ASSERT_LE(std::abs((int)dst[i] - (int)greys[i]), 1) << i;
    // For black, t and c are 0, so the output is exactly 0.
    EXPECT_EQ(dst[0], 0);
    // The default is not the identity, but the launcher skips it.
    p = testsupport::KernelRecord(w, h, {{0.5f}, {0.5f}, {0.0f, 100.0f}});
    // At the default both exponents are 1.3, so the kernel changes colours, yet the launcher
    // reports that no execution is needed.
    EXPECT_EQ(RZ_UI_isKernelExecutionNeeded(kLightShadow, &p), 0);
    EXPECT_FALSE(RunToFresh(kLightShadow, src, w, h, p) == src);
}

TEST_F(ChromaticTest, BalanceRGBShadowLightFollowsTheReference)
{
    const int w = 60, h = 44;
    const Picture16 src = TestPicture(w, h, 23);
    const float sliders[][6] = {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                                {1.0f, 0.2f, 0.3f, 0.9f, 0.7f, 0.4f},
                                {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};
    for (const auto& sl : sliders) {
        float s[6], lo[3], hi[3];
        for (int i = 0; i < 6; ++i)
            s[i] = 2.0f * sl[i];
        // With a short side of 44 every pixel is a sample.
        NormaliseBounds(src, w, h, s, 1, lo, hi);
        std::vector<std::vector<float>> rows;
        for (float v : sl)
            rows.push_back({v});
        // Combo row 6 and geometry row 7 follow the six slider rows.
        CheckKernelCase({kNormalise, rows, 6, 7,
                         [=](const uint16_t* px, float e[3]) {
                             for (int c = 0; c < 3; ++c)
                                 e[c] = (px[c] * K - lo[c]) / (hi[c] - lo[c]);
                         },
                         [=](const uint16_t* px, uint16_t o[3]) {
                             for (int c = 0; c < 3; ++c)
                                 o[c] = LevelOf(((float)px[c] / 65535.0f - lo[c]) / (hi[c] - lo[c]));
                         }},
                        w, h, src, 1);
    }
    // All sliders 0: the source.
    RZ_Params p = testsupport::KernelRecord(w, h, {{0}, {0}, {0}, {0}, {0}, {0}, {0.0f, 100.0f}});
    // All sliders at 0 give bounds of 0 and 1, so the output must equal the source.
    EXPECT_TRUE(RunToFresh(kNormalise, src, w, h, p) == src);
}

// Every pixel is a sample up to a short side of 500, every second one at 501: a picture
// whose odd rows and columns are dark tells the two apart.
TEST_F(ChromaticTest, BalanceRGBShadowLightSampleGrid)
{
    for (int side : {500, 501}) {
        SCOPED_TRACE(side);
        // The width exceeds the height so that the short side is exactly `side`.
        const int w = side + 40, h = side;
        Picture16 src = NoisePicture(w, h, 3, 3, 40000);
        // Pixels with an odd coordinate get their green divided by 8. A step-2 grid samples only
        // even coordinates, so its means differ from the step-1 grid's.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x % 2 || y % 2)
                    src[((size_t)y * w + x) * 3 + 1] /= 8;
        // s of 1 is the kernel's slider of 0.5 doubled.
        const float s[6] = {1, 1, 1, 1, 1, 1};
        RZ_Params p = testsupport::KernelRecord(w, h, {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.0f, 100.0f}});
        const Picture16 dst = RunToFresh(kNormalise, src, w, h, p);
        for (int q : {1, 2}) {
            float lo[3], hi[3];
            NormaliseBounds(src, w, h, s, q, lo, hi);
            bool same = true;
            // Every 97th value is compared, and the loop stops at the first mismatch.
            for (size_t i = 0; i < src.size() && same; i += 97)
                same = dst[i] == LevelOf(((float)src[i] / 65535.0f - lo[i % 3]) / (hi[i % 3] - lo[i % 3]));
            // Only the bounds from the step that GridStep gives for this size should reproduce the
            // kernel.
            EXPECT_EQ(same, q == GridStep(w, h)) << "grid step " << q;
        }
    }
}

TEST_F(ChromaticTest, FailedAllocationsAndCancelLeaveTheDestination)
{
    const int w = 40, h = 120;
    const Picture16 src = TestPicture(w, h, 29);
    struct Run {
        const char* name;
        std::vector<std::vector<float>> rows;
        int geometryRow;
    } runs[] = {{kAberration, {{0.4f}, {0.9f}, {0.0f, 100.0f}}, 3},
                {kZoom, {{0.8f}, {0.3f}, {0.6f}, {0.0f}, {0.4f, 0.6f}, {0.0f, 100.0f}}, 6}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        for (bool geometry : {false, true}) {
            RZ_Params p = LaunchedRecord(r.name, w, h, r.rows);
            if (geometry)
                AddGeometrySet(&p, r.geometryRow);
            ExpectEachAllocationFailureLeavesDestination(r.name, w, h, src, p, 1);
            // The uncancelled result, written into a buffer prefilled with 7, is the complete
            // picture that a cancelled run may also leave.
            Picture16 complete(src.size(), 7);
            RZ_Params q = p;
            ASSERT_EQ(RunKernelByName(r.name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
            // The cancel request is tried both before the run and at its first progress report.
            for (bool before : {true, false})
                ExpectCancelLeavesNoPartialPicture(r.name, w, h, src, p, complete, before);
        }
    }
    // Light-shadow and the normalisation are checked for cancel only, each with its combo row
    // right after its slider rows.
    ExpectCancelLeavesNoPartialPictures(
        {{kLightShadow, {{0.8f}, {0.3f}}}, {kNormalise, {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}}}}, w, h, src);
}

// A windowed kernel run before with another radius leaves nothing that changes the result.
TEST_F(ChromaticTest, AKernelRunBeforeChangesNothing)
{
    const int w = 40, h = 28;
    const Picture16 src = TestPicture(w, h, 37);
    const RZ_Params p = LaunchedRecord(kAberration, w, h, {{0.3f}, {0.8f}, {0.0f, 100.0f}});
    const Picture16 fresh = RunToFresh(kAberration, src, w, h, p);
    // A run with a larger radius comes between two runs with the same record; the second must
    // still match the first.
    RunToFresh(kAberration, src, w, h, LaunchedRecord(kAberration, w, h, {{1.0f}, {0.8f}, {0.0f, 100.0f}}));
    EXPECT_TRUE(RunToFresh(kAberration, src, w, h, p) == fresh);
    // A different windowed kernel runs in between as well, and the aberration result must stay the
    // same.
    RunToFresh("RZ_calcPixelColorContrast", src, w, h,
            LaunchedRecord("RZ_calcPixelColorContrast", w, h, {{0.1f}, {0.6f}, kFlatCurve, {0.0f, 100.0f}}));
    EXPECT_TRUE(RunToFresh(kAberration, src, w, h, p) == fresh);
}
