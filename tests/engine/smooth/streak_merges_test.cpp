// Streak merges against their formulas on small generated buffers: additive (reduced and
// full, with geometry), alpha (reduced and full), darken, soft and fluid; in-place runs;
// the edge cases (black without glow, a black pixel under glow, density 0 and 1/3, the
// path average written as it is).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "frame/RZ_blend.h"
#include "tests/engine/smooth/streak_fixture.h"

namespace {

using testsupport::Picture16;

using StreakMerges = sharpentest::DetailKernelTest;

constexpr float kC = 1.5259022e-05f;

// A merge record over small noise pictures. dst starts at 7 so unwritten pixels stand out, and acc
// holds values 0..0.5994 from the fixed generator.
struct Merge {
    Merge(int w_, int h_, int type, float opacity)
        : w(w_), h(h_), rec(testsupport::KernelRecord(w_, h_, {})), src(testsupport::NoisePicture(w_, h_, 21)),
          copy(testsupport::NoisePicture(w_, h_, 22)), dst((size_t)w_ * h_ * 3, 7), acc((size_t)w_ * h_ * 3)
    {
        testsupport::Lcg lcg{23};
        for (float& a : acc)
            a = (float)(lcg.Next16() % 1000) * 1e-3f * 0.6f;
        v.width = w;
        v.height = h;
        v.params = &rec;
        // -1 turns geometry off until a test prepares a row.
        v.geometryrow = -1;
        v.blendmode = type;
        v.opacity = opacity;
        v.picture = src.data();
        v.copy = copy.data();
        v.destination = dst.data();
        v.destinationchannels = 3;
        v.acc = acc.data();
        v.a = 0.7f;
        // Smoke colour that the darken merge blends toward as density rises.
        v.smoke[0] = 0.1f, v.smoke[1] = 0.2f, v.smoke[2] = 0.9f;
    }
    // Runs the task once over every row, with no batching.
    void Run(RZ_TaskFunc task)
    {
        TaskFuncParams tp{};
        tp.yfrom = 0;
        tp.yto = h;
        tp.params = &rec;
        tp.pv = &v;
        task(tp);
    }
    RZ_float3 S(size_t i) const { return RZ_FrameReadPixel(&src[i * 3]); }
    int w, h;
    RZ_Params rec;
    Picture16 src, copy, dst;
    std::vector<float> acc;
    RZ_StreakV v;
};

// Clamps to 0..1 and truncates: 0.5 gives 32767.
int Level(float v) { return v < 0 ? 0 : (v > 1 ? 65535 : (int)(v * 65535.0f)); }

// Expects the destination to be, at every pixel, the layer blend of S and effect(i) (the
// geometry opacity g(i) mixing the result with S when given).
void ExpectLayered(const Merge& m, const std::function<RZ_float3(size_t)>& effect,
                   const std::function<float(size_t)>& g = nullptr)
{
    for (size_t i = 0; i < (size_t)m.w * m.h; ++i) {
        const RZ_float3 s = m.S(i);
        // g <= 0 keeps the source pixel; 0 < g < 1 mixes the blended result with the source.
        const float gi = g ? g(i) : 1.0f;
        RZ_float3 r = s;
        if (gi > 0.0f) {
            r = RZ_calcLayerMethodOpacity(m.v.blendmode, s, effect(i), m.v.opacity);
            if (gi < 1.0f)
                r = RZ_float3{r.x * gi + s.x * (1 - gi), r.y * gi + s.y * (1 - gi), r.z * gi + s.z * (1 - gi)};
        }
        const float e[3] = {r.x, r.y, r.z};
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(m.dst[i * 3 + k], (int)(65535.0f * e[k]), 1) << "pixel " << i << " ch " << k;
    }
}

TEST_F(StreakMerges, AdditiveMerges)
{
    Merge m(11, 7, 0, 1.0f);
    m.Run(RZ_Task_calcPixelKirlianMergeAdditiveReduced);
    int clipped = 0;
    for (size_t i = 0; i < m.dst.size(); ++i) {
        // The reduced form has no layer blend: copy times a plus acc, clipped at 65535.
        const float e = m.copy[i] * kC * m.v.a + m.acc[i];
        ASSERT_EQ(m.dst[i], e > 1 ? 65535 : (int)(e * 65535.0f)) << i;
        clipped += e > 1;
    }
    // Confirms the clipping branch was reached.
    EXPECT_GT(clipped, 0);
    // "Original" 0 and no glow: black.
    std::fill(m.acc.begin(), m.acc.end(), 0.0f);
    m.v.a = 0.0f;
    m.Run(RZ_Task_calcPixelKirlianMergeAdditiveReduced);
    // With a = 0 and acc cleared, every channel is 0.
    EXPECT_EQ(*std::max_element(m.dst.begin(), m.dst.end()), 0);

    // Full form: layer blend 3 at 60 %, the geometry of row 9 (left half taken away).
    for (int type : {0, 3, 6}) {
        Merge f(12, 8, type, 0.6f);
        auto effect = [&f](size_t i) {
            const RZ_float3 q = RZ_FrameReadPixel(&f.copy[i * 3]);
            // Each channel is clipped at 1 before the layer blend.
            return RZ_float3{std::min(1.0f, q.x * f.v.a + f.acc[i * 3]), std::min(1.0f, q.y * f.v.a + f.acc[i * 3 + 1]),
                             std::min(1.0f, q.z * f.v.a + f.acc[i * 3 + 2])};
        };
        f.Run(RZ_Task_calcPixelKirlianMergeAdditive);
        ExpectLayered(f, effect);
        RZ_LaunchGuard guard;
        const float set[8] = {2.0f, 0.5f, 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f};
        std::copy(set, set + 8, f.rec.p[9]);
        // Geometry from record row 9 is prepared under the launch guard; the engine's own opacity
        // function then supplies g for the reference.
        ASSERT_EQ(RZ_calcPrepareGeometry(f.w, f.h, 9, &f.rec), 0);
        f.v.geometryrow = 9;
        f.Run(RZ_Task_calcPixelKirlianMergeAdditive);
        int kept = 0;
        ExpectLayered(f, effect, [&](size_t i) {
            const float g = RZ_calcGeometryMethodOpacity((int)(i % f.w), (int)(i / f.w), f.w, f.h, 9, &f.rec);
            // Counts pixels that the geometry keeps at the source; there must be some.
            kept += g <= 0.0f;
            return g;
        });
        EXPECT_GT(kept, 0);
    }
}

TEST_F(StreakMerges, AlphaMerges)
{
    Merge m(10, 9, 0, 1.0f);
    // Pixel 0 black: tau = a (G0 + G1 + G2) + 1, each channel a G tau.
    m.src[0] = m.src[1] = m.src[2] = 0;
    m.Run(RZ_Task_calcPixelKirlianMergeAlphaReduced);
    auto effect = [&m](size_t i) {
        const int x = (int)(i % m.w), y = (int)(i / m.w);
        // acc is read transposed (x*h + y), unlike src and dst.
        const float* G = &m.acc[((size_t)x * m.h + y) * 3];
        const RZ_float3 s = m.S(i);
        // tau is the glow sum plus 1 over the source sum plus 1; for the black pixel 0 the
        // denominator is 1.
        const float a = m.v.a, tau = (a * G[0] + a * G[1] + a * G[2] + 1.0f) / (s.x + s.y + s.z + 1.0f);
        return RZ_float3{s.x + a * G[0] * tau, s.y + a * G[1] * tau, s.z + a * G[2] * tau};
    };
    for (size_t i = 0; i < (size_t)m.w * m.h; ++i) {
        const RZ_float3 e = effect(i);
        // Channels 0 and 2 are checked at every pixel; channel 1 at pixel 0 is checked below
        // against tau0.
        ASSERT_EQ(m.dst[i * 3], Level(e.x)) << i;
        ASSERT_EQ(m.dst[i * 3 + 2], Level(e.z)) << i;
    }
    const float tau0 = m.v.a * (m.acc[0] + m.acc[1] + m.acc[2]) + 1.0f;
    EXPECT_EQ(m.dst[1], Level(m.v.a * m.acc[1] * tau0));
    for (int type : {0, 2}) {
        Merge f(10, 9, type, 0.55f);
        f.Run(RZ_Task_calcPixelKirlianMergeAlpha);
        ExpectLayered(f, [&](size_t i) {
            const int x = (int)(i % f.w), y = (int)(i / f.w);
            const float* G = &f.acc[((size_t)x * f.h + y) * 3];
            const RZ_float3 s = f.S(i);
            const float a = f.v.a, tau = (a * G[0] + a * G[1] + a * G[2] + 1.0f) / (s.x + s.y + s.z + 1.0f);
            return RZ_float3{s.x + a * G[0] * tau, s.y + a * G[1] * tau, s.z + a * G[2] * tau};
        });
    }
}

TEST_F(StreakMerges, DarkenSoftAndFluidMerges)
{
    Merge m(8, 6, 0, 1.0f);
    std::vector<float> density((size_t)m.w * m.h);
    for (size_t i = 0; i < density.size(); ++i)
        density[i] = (float)(i % 5) * 0.1f;  // 0, 0.1, .., 0.4 (>= 1/3: the smoke colour)
    // The density grid replaces acc and is also read transposed.
    m.v.acc = density.data();
    m.Run(RZ_Task_calcPixelKirlianMergeDarkenReduced);
    ExpectLayered(m, [&](size_t i) {
        const int x = (int)(i % m.w), y = (int)(i / m.w);
        // u = max(0, 1 - sqrt(3d)): d = 0 keeps the source, d = 0.4 gives sqrt(1.2) > 1 and so
        // pure smoke colour.
        const float u = std::max(0.0f, 1.0f - std::sqrt(3.0f * density[(size_t)x * m.h + y]));
        const RZ_float3 s = m.S(i);
        return RZ_float3{s.x * u + 0.1f * (1 - u), s.y * u + 0.2f * (1 - u), s.z * u + 0.9f * (1 - u)};
    });
    for (size_t i = 0; i < density.size(); ++i) {
        const int x = (int)(i % m.w), y = (int)(i / m.w);
        const float d = density[(size_t)x * m.h + y];
        // Density is indexed transposed, so the zero cells are not those with i % 5 == 0.
        if (d == 0.0f) {
            ASSERT_EQ(m.dst[i * 3], (int)(65535.0f * m.S(i).x));
        }
        if (d >= 1.0f / 3.0f) {
            ASSERT_EQ(m.dst[i * 3 + 2], (int)(65535.0f * 0.9f));
        }
    }

    // Soft and fluid at type 0, 100 %: the path average itself (0..65535 units).
    Merge s(9, 5, 0, 1.0f);
    // Scaled so acc is in level units, which these merges write directly.
    for (float& a : s.acc)
        a *= 65535.0f;
    s.Run(RZ_Task_calcPixelSoftKirlianMergeReduced);
    for (size_t i = 0; i < s.acc.size(); ++i)
        ASSERT_NEAR(s.dst[i], (int)s.acc[i], 1) << i;
    s.Run(RZ_Task_calcPixelFluidKirlianMergeReduced);
    for (size_t i = 0; i < (size_t)s.w * s.h; ++i) {
        const int x = (int)(i % s.w), y = (int)(i / s.w);
        // The fluid merge reads acc transposed; only channel 1 is checked here.
        ASSERT_NEAR(s.dst[i * 3 + 1], (int)s.acc[((size_t)x * s.h + y) * 3 + 1], 1) << i;
    }
    // A blend at 40 % in place: the source is read only at the pixel written.
    Merge p(9, 5, 1, 0.4f);
    for (float& a : p.acc)
        a *= 65535.0f;
    const Picture16 before = p.src;
    // Destination aliases the source, so the blend reads each source pixel just before overwriting
    // it.
    p.v.destination = p.src.data();
    p.Run(RZ_Task_calcPixelSoftKirlianMergeReduced);
    Merge q(9, 5, 1, 0.4f);
    for (float& a : q.acc)
        a *= 65535.0f;
    q.Run(RZ_Task_calcPixelSoftKirlianMergeReduced);
    EXPECT_EQ(p.src, q.dst);
    // A blend at 40 % must actually change the picture.
    EXPECT_NE(p.src, before);
}

}  // namespace
