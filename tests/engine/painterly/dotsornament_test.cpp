// Abstract painting and ornament against scalar references (vividness map and spreading
// passes; seeded rays of dots stamped as a plain maximum in one thread), their edge cases
// (one pass, the kept frame, no length, one ray, the mirror symmetry) and the standing
// checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/RZ_blur.h"
#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_math.h"
#include "engine/frame/RZ_frame.h"
#include "engine/painterly/RZ_dotsornament.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlyDots : public geomtest::GeomTest {};

namespace {

constexpr const char* kPoint = "RZ_calcPixelPointilize";
constexpr const char* kOrnament = "RZ_calcPixelOrnament";

// Builds the vividness map V, blurs it once, then runs N neighbour-pull passes over the interior.
// The frame is never written, and V is not recomputed between passes.
Picture16 RefPointilize(const Picture16& src, int w, int h, float brush, float smooth, const RZ_Params& rec)
{
    std::vector<uint16_t> V((size_t)w * h);
    // The weights are scaled by 16384, so the sum shifted by 15 is half the weighted luminance.
    // For a grey 40000 with weights summing to 1 that is 20000, and the (max - min) / 2 term adds
    // 0.
    const int kr = (int)(rec.lumr * 16384), kg = (int)(rec.lumg * 16384), kb = (int)(rec.lumb * 16384);
    for (size_t i = 0; i < V.size(); ++i) {
        const int r = src[i * 3], g = src[i * 3 + 1], b = src[i * 3 + 2];
        const int64_t v = (((int64_t)kr * r + (int64_t)kg * g + (int64_t)kb * b) >> 15) +
                          ((std::max({r, g, b}) - std::min({r, g, b})) >> 1);
        // A saturated colour can push the sum past 16 bits, hence the clamp to 65535.
        V[i] = (uint16_t)std::min<int64_t>(65535, v);
    }
    {
        RZ_LaunchGuard guard;
        // The map is blurred in place inside a launch guard, and the blur must report 0.
        EXPECT_EQ(RZ_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, V.data(), V.data(), 2, 2), 0);
    }
    // N is truncated: brush 0 gives 1 pass, 0.505 gives 25. For q, smooth 0 gives 0 (the pixel
    // becomes its chosen neighbour) and smooth 1 gives 250.
    const int N = (int)(1.0f + brush * 49.0f), q = (int)(powf(smooth, 0.9f) * 0.98f * 256.0f);
    Picture16 cur = src;
    for (int pass = 0; pass < N; ++pass) {
        // Each pass reads only `cur` and writes `next`, so a pixel never sees values already moved
        // in the same pass.
        Picture16 next = cur;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                const int ox[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1}, oy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
                int pick = 0;
                // The centre is offset 0 and the comparison is strict. On ties the earlier offset
                // wins, so a flat map keeps the centre.
                for (int n = 1; n < 9; ++n)
                    if (V[(size_t)(y + oy[n]) * w + x + ox[n]] > V[(size_t)(y + oy[pick]) * w + x + ox[pick]])
                        pick = n;
                for (int c = 0; c < 3; ++c)
                    next[((size_t)y * w + x) * 3 + c] =
                        (uint16_t)((q * cur[((size_t)y * w + x) * 3 + c] +
                                    (256 - q) * cur[((size_t)(y + oy[pick]) * w + x + ox[pick]) * 3 + c]) >> 8);
            }
        cur = next;
    }
    return cur;
}

// These are the ornament's slider values. `Get` lays them out as rows in this order, with the
// colour in a row {0, 0, r, g, b} and the combination row last.
struct OrnamentRows {
    float length = 0.5f, radius = 0.4f, extent = 0.35f, rays = 0.75f, wobble = 0.5f, pull = 0.5f, chance = 0.5f;
    float r = 1.0f, g = 1.0f, b = 1.0f;
    Rows Get(std::vector<float> combo = {0, 100}) const
    {
        return {{length}, {radius}, {extent}, {rays}, {wobble}, {pull}, {chance}, {0, 0, r, g, b}, combo};
    }
};

// The density map drawn in one thread: four step ranges, each ray afresh in each range,
// dots stamped as a plain maximum into all eight mirror positions.
std::vector<uint16_t> RefDensity(int w, int h, const OrnamentRows& o, float s = 1.0f)
{
    // The fixed seed is re-derived chance * 10000 + 1 times (0 gives one, 0.5 gives 5001), each
    // time from the low 15 bits of two draws.
    RZ_UI_SetRandomSeed((int)0x87654321u);
    for (int i = 0; i <= (int)(o.chance * 10000.0f); ++i) {
        const int a = RZ_rand(), b = RZ_rand();
        RZ_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    // These six 15-bit draws set the ray frequencies in F.
    int r[6];
    for (int& k : r)
        k = RZ_rand() & 0x7fff;
    // With the defaults, e = 0.525 and c = 1 + 0.5 * 50000 * 0.525 = 13126 steps. With "Länge" 0,
    // C = 1.
    const float e = 1.5f * o.extent, c = 1.0f + o.length * 50000.0f * e;
    const int C = (int)c;
    std::vector<float> rho(C), sigma(C);
    for (int i = 0; i < C; ++i) {
        const float t = i * (1.0f / c);
        // The dot radius follows sqrt(sin(pi t)): it is 0 at the first step and largest at
        // mid-length.
        rho[i] = (1.0f + 49.0f * o.radius) * s * sqrtf(sinf(3.14159265f * t));
        // The vertical scale starts at 1 and falls towards 1 - pull. With pull 0 it stays 1.
        sigma[i] = (1.0f - o.pull) + (1.0f - powf(t, 0.25f)) * o.pull;
    }
    const float wob = (o.wobble * 2.0f + 0.05f) * 2.0f;
    const float F[6] = {(r[0] / 32767.0f * 0.75f + 0.25f) * wob, (r[1] / 32767.0f * 0.75f + 0.25f) * wob,
                        (r[2] / 32767.0f * 1.5f + 0.5f) * wob,   (r[3] / 32767.0f * 1.5f + 0.5f) * wob,
                        (r[4] / 32767.0f * 2.0f + 1.0f) * wob,   (r[5] / 32767.0f * 2.0f + 1.0f) * wob};
    // rays 0 gives R = 1.1, so only ray 0 is drawn. The default 0.75 gives 30 rays.
    const float R = o.rays * 39.0f + 1.1f;
    std::vector<uint16_t> m((size_t)w * h, 0);
    // Stamping is a maximum, so the order of rays and ranges cannot change the result.
    auto put = [&](int x, int y, uint16_t v) { m[(size_t)y * w + x] = std::max(m[(size_t)y * w + x], v); };
    for (int g = 0; g < 4; ++g)
        for (int ray = 0; ray < (int)R; ++ray) {
            const float u = ray / R, D = (0.5f * ray + 1.9f) * u + 1.0f;
            float phi[6];
            for (int j = 0; j < 6; ++j)
                phi[j] = F[j] * D * 0.00002f * 3.14159265f;
            const float Sx = 0.5f * (0.5f + u) * e * w, Sy = 0.25f * (0.5f + u) * e * h;
            // The last stamped position is reset for each ray in each range, so the first step of
            // a range is never skipped.
            float lx = -1e8f, ly = -1e8f;
            for (int i = RZ_BandEnd(g, 4, C); i < RZ_BandEnd(g + 1, 4, C); ++i) {
                const float x = (i * 0.00002f + 0.4f * sinf(i * phi[0]) + 0.2f * sinf(i * phi[2]) + 0.1f * sinf(i * phi[4])) * Sx;
                const float y = (0.4f * sinf(i * phi[1]) + 0.2f * sinf(i * phi[3]) + 0.1f * sinf(i * phi[5])) * Sy * sigma[i];
                // A step within half a pixel of the last stamp on both axes is skipped.
                if (std::fabs(x - lx) <= 0.5f && std::fabs(y - ly) <= 0.5f)
                    continue;
                lx = x, ly = y;
                const float p = rho[i];
                // This skips zero radii and NaN alike.
                if (!(p * p > 0))
                    continue;
                const int n = (int)(p + 0.5f), x0 = (int)x, y0 = (int)y;
                // Lower bounds are clamped to 0 here. Upper bounds are checked before each stamp.
                for (int j = std::max(0, y0 - n); j <= y0 + n; ++j)
                    for (int cc = std::max(0, x0 - n); cc <= x0 + n; ++cc) {
                        const float d2 = (cc - x) * (cc - x) + (j - y) * (j - y);
                        if (!(d2 < p * p))
                            continue;
                        const int k = (int)(d2 * 65535.0f / (p * p));
                        // The value falls from 65535 at the centre to 0 at the rim. At d2 = p² /
                        // 4, k is 16383 and v is about 46341.
                        const uint16_t v = k == 0 ? 65535 : (uint16_t)(int)(sqrtf(1.0f - sqrtf(k * (1.0f / 65535.0f))) * 65535.0f);
                        // The dot is stamped at its four mirror positions about both centre lines.
                        if (cc < w && j < h)
                            put(cc, j, v), put(w - 1 - cc, j, v), put(cc, h - 1 - j, v), put(w - 1 - cc, h - 1 - j, v);
                        // The transposed dot is stamped the same way, but only where it fits the
                        // picture.
                        if (j < w && cc < h)
                            put(j, cc, v), put(w - 1 - j, cc, v), put(j, h - 1 - cc, v), put(w - 1 - j, h - 1 - cc, v);
                    }
            }
        }
    return m;
}

Picture16 RefOrnament(const Picture16& src, int w, int h, const OrnamentRows& o)
{
    const std::vector<uint16_t> m = RefDensity(w, h, o);
    const int col[3] = {(int)(o.r * 65535.0f), (int)(o.g * 65535.0f), (int)(o.b * 65535.0f)};
    Picture16 out(src.size());
    for (size_t p = 0; p < m.size(); ++p)
        for (int c = 0; c < 3; ++c)
            out[p * 3 + c] = (uint16_t)(((int64_t)src[p * 3 + c] * (16384 - (m[p] >> 2)) + (int64_t)col[c] * (m[p] >> 2)) >> 14);
    return out;
}

}  // namespace

// The abstract painting against the reference: pass counts 1 ("Pinsel" 0), a few and many,
// keep factors 0 and 1 (q = 250); the full path within a level; the frame stays the source.
TEST_F(PainterlyDots, AbstractPaintingFollowsTheReference)
{
    const int w = 41, h = 29;
    const Picture16 pic = testsupport::ColourChartPicture(w, h);
    // These four pairs cover one pass with q 0, a few passes, 25 passes, and q 250.
    for (auto [brush, smooth] : {std::pair{0.0f, 0.0f}, {0.1f, 0.5f}, {0.505f, 0.0f}, {0.3f, 1.0f}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(brush) + " " + std::to_string(smooth) + (full ? " full" : ""));
            RZ_Params rec = testsupport::KernelRecord(w, h, {{brush}, {smooth}, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 3, geomtest::FarSubtractiveSet());
            const Picture16 ref = RefPointilize(pic, w, h, brush, smooth, rec);
            const Picture16 out = RunPaint(kPoint, pic, w, h, rec);
            EXPECT_LE(WorstDifference(out, ref), full ? 1 : 0);
            // The reference must differ from the source, or an unchanged output would also pass.
            EXPECT_NE(ref, pic);
            // Only the reduced path is checked for an untouched one-pixel frame.
            if (!full)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                            for (int c = 0; c < 3; ++c)
                                ASSERT_EQ(geomtest::At(out, w, x, y, c), geomtest::At(pic, w, x, y, c));
                        }
        }
    // At smooth 1, q is 250.
    EXPECT_EQ((int)(powf(1.0f, 0.9f) * 0.98f * 256.0f), 250);
}

// The ornament against the one-thread reference, on a landscape and a portrait picture
// and with one ray ("Strahlen" 0) and another variant ("Zufall").
TEST_F(PainterlyDots, OrnamentFollowsTheReference)
{
    struct Case {
        int w, h;
        OrnamentRows o;
    };
    OrnamentRows oneRay;
    oneRay.rays = 0.0f;
    oneRay.r = 0.9f, oneRay.g = 0.2f, oneRay.b = 0.1f;
    OrnamentRows other;
    // chance 0 means one reseed. Length and extent 1 give C = 1 + 50000 * 1.5 = 75001 steps, and
    // radius 0.1 makes the dots small.
    other.chance = 0.0f, other.length = 1.0f, other.extent = 1.0f, other.radius = 0.1f, other.pull = 1.0f;
    // On the 30 x 52 portrait, the transposed stamps only partly fit, which exercises the bounds
    // check.
    for (const Case& c : {Case{48, 40, OrnamentRows{}}, Case{30, 52, oneRay}, Case{64, 64, other}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Picture16 pic = geomtest::CheckPicture(c.w, c.h);
        const Picture16 ref = RefOrnament(pic, c.w, c.h, c.o);
        EXPECT_EQ(RunPaint(kOrnament, pic, c.w, c.h, testsupport::KernelRecord(c.w, c.h, c.o.Get())), ref);
        EXPECT_NE(ref, pic);
    }
}

// "Länge" 0 changes nothing; the ornament is mirror-symmetric about both centre lines and,
// on a square picture, about the diagonal (8-fold), on a flat picture in the full path too.
TEST_F(PainterlyDots, OrnamentEdgeCasesAndSymmetry)
{
    OrnamentRows none;
    none.length = 0.0f;
    const Picture16 pic = geomtest::CheckPicture(33, 21);
    // At length 0 the single step has radius 0, so nothing is stamped and the picture must come
    // back unchanged.
    EXPECT_EQ(RunPaint(kOrnament, pic, 33, 21, testsupport::KernelRecord(33, 21, none.Get())), pic);
    for (auto [w, h] : {std::pair{50, 50}, {57, 38}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Picture16 flat = testsupport::FlatPicture(w, h, 9000, 20000, 30000);
        OrnamentRows o;
        o.r = 0.8f, o.g = 0.1f, o.b = 0.4f;
        // The combination row is {0, 80} instead of the default {0, 100}.
        RZ_Params rec = testsupport::KernelRecord(w, h, o.Get({0, 80}));
        const Picture16 out = RunPaint(kOrnament, flat, w, h, rec);
        EXPECT_NE(out, flat);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int v = geomtest::At(out, w, x, y, c);
                    ASSERT_EQ(v, geomtest::At(out, w, w - 1 - x, y, c));
                    ASSERT_EQ(v, geomtest::At(out, w, x, h - 1 - y, c));
                    // The diagonal holds only on a square picture, where every transposed stamp
                    // fits.
                    if (w == h) {
                        ASSERT_EQ(v, geomtest::At(out, w, y, x, c));
                    }
                }
    }
}

TEST_F(PainterlyDots, StandingChecks)
{
    geomtest::ExpectStandingChecks(geomtest::Standing{kPoint, {{0.2f}, {0.3f}, {0, 100}}, 3});
    // The ornament uses the default slider values.
    geomtest::Standing ornament{kOrnament, OrnamentRows{}.Get(), 9};
    // The reduced task weighs by the density's top 14 bits over 16384, the full one by
    // density / 65535: up to 4 levels apart at full density.
    ornament.fullTolerance = 4;
    geomtest::ExpectStandingChecks(ornament);
}
