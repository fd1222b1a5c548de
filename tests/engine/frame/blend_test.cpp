// Layer blend modes against a plain double-precision reference written from the
// mode formulas, end to end at 16 bits (channel x 1/65535 in, trunc(65535 x v) out).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frame/RZ_blend.h"

namespace {

struct D3 {
    double c[3];
};

double Mix(double b, double e, double w) { return e * w + b * (1.0 - w); }

// Reference blend of one mode, straight from the formula table (inputs in 0..1).
D3 RefMethod(int type, const D3& b, const D3& e)
{
    const double qb = 0.333 * (b.c[0] + b.c[1] + b.c[2]);
    const double qe = 0.333 * (e.c[0] + e.c[1] + e.c[2]);
    const double rb = std::fabs(qb - b.c[0]) + std::fabs(qb - b.c[1]) + std::fabs(qb - b.c[2]);
    D3 r{};
    for (int i = 0; i < 3; ++i) {
        const double x = b.c[i], y = e.c[i];
        double v = y;
        auto vivid = [&]() {
            return x <= 0.5 ? 1.0 - (1.0 - y) / (2.0 * x + 0.001) : y / (2.0 * (1.0 - x) + 0.001);
        };
        switch (type) {
        case 1: v = std::max(x, y); break;
        case 2: v = std::min(x, y); break;
        case 3: v = x * y; break;
        case 4: v = (x + y) * 0.5; break;
        case 5: v = std::sqrt(x * y * (x + y) * 0.5); break;
        case 6: v = x + 2.0 * (y - x); break;
        case 7: v = std::fabs(y - x); break;
        case 8: v = 1.0 - std::fabs(1.0 - y - x); break;
        case 9: v = 1.0 - (1.0 - x) * (1.0 - y); break;
        case 10: v = x + y - 2.0 * x * y; break;
        case 11: v = y > x ? x * x / (y + 0.001) : y * y / (x + 0.001); break;
        case 12: {
            const double f = std::max(0.0, y);
            v = x <= 0.5 ? f + (2 * x - 1) * (f - f * f) : f + (2 * x - 1) * (std::sqrt(f) - f);
            break;
        }
        case 13: v = x <= 0.5 ? 2 * x * y : 1.0 - 2 * (1 - x) * (1 - y); break;
        case 14: v = y / (1.0 - x + 0.001); break;
        case 15: v = 1.0 - (1.0 - y) / (x + 0.001); break;
        case 16: v = x + y; break;
        case 17: v = x + y - 1.0; break;
        case 18: v = y + 2 * x - 1.0; break;
        case 19: v = vivid(); break;
        case 20: v = y < 2 * x - 1 ? 2 * x - 1 : (y > 2 * x ? 2 * x : y); break;
        case 21: v = vivid() >= 0.5 ? 1.0 : 0.0; break;
        case 22: v = y * y / (1.0 - x + 0.001); break;
        case 23: v = x * x / (std::max(0.0, 1.0 - y) + 0.001); break;
        case 24: v = std::min(x, y) - std::max(x, y) + 1.0; break;
        case 25: v = y / (x + 0.001); break;
        case 26: v = std::sqrt(x * x * x + y * y * y); break;
        case 27: v = std::sqrt((x * x + y * y) * 0.5); break;
        case 28: v = y - 0.5 * (qe - x); break;
        case 29: v = y + 0.5 * (qe - x); break;
        case 30: {
            const double q = 0.33333 * (e.c[0] + e.c[1] + e.c[2]);
            v = q < 0.5 ? 2 * x * y : 1.0 - 2 * (1 - x) * (1 - y);
            break;
        }
        case 31: v = x + y * (1.0 - y); break;
        case 32: v = Mix(x, y, 1.0 - qb); break;
        case 33: v = Mix(x, y, 1.0 - 2.0 * std::fabs(0.5 - qb)); break;
        case 34: v = Mix(x, y, qb); break;
        case 35: v = Mix(x, y, std::pow(1.0 - 0.333 * rb, 4.0)); break;
        case 36: v = Mix(x, y, std::pow(0.333 * rb, 0.25)); break;
        case 37: v = i == 0 ? y : x; break;
        case 38: v = i == 1 ? y : x; break;
        case 39: v = i == 2 ? y : x; break;
        case 40: v = i == 0 ? x : y; break;
        case 41: v = i == 1 ? x : y; break;
        case 42: v = i == 2 ? x : y; break;
        case 43: v = Mix(x, y, (1.0 - qb) * (1.0 - qb)); break;
        case 44: v = Mix(x, y, qb * qb); break;
        case 45: v = std::min(1.0, x + y); break;
        case 46: v = std::min(1.0, x + y * (1.0 - qb)); break;
        case 47: v = std::min(1.0, y + std::fabs(y - x)); break;
        default: v = y; break;
        }
        r.c[i] = v;
    }
    return r;
}

// Reference of the whole pixel path: blend for type > 0, opacity mix below 1,
// clamp, 16-bit truncation.
void RefPixel16(int type, const uint16_t* b16, const uint16_t* e16, double opacity, int* out)
{
    D3 b{}, e{};
    for (int i = 0; i < 3; ++i) {
        b.c[i] = b16[i] / 65535.0;
        e.c[i] = e16[i] / 65535.0;
    }
    D3 r = type > 0 ? RefMethod(type, b, e) : e;
    for (int i = 0; i < 3; ++i) {
        double v = r.c[i];
        if (opacity < 1.0)
            v = v * opacity + b.c[i] * (1.0 - opacity);
        v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
        out[i] = (int)(65535.0 * v);
    }
}

// The engine's pixel path as a full task runs it.
void Pixel16(int type, const uint16_t* b16, const uint16_t* e16, float opacity, int* out)
{
    const float k = 1.0f / 65535.0f;
    const RZ_float3 b{b16[0] * k, b16[1] * k, b16[2] * k};
    const RZ_float3 e{e16[0] * k, e16[1] * k, e16[2] * k};
    const RZ_float3 r = RZ_calcLayerMethodOpacity(type, b, e, opacity);
    out[0] = (int)(65535.0f * r.x);
    out[1] = (int)(65535.0f * r.y);
    out[2] = (int)(65535.0f * r.z);
}

struct Pair {
    uint16_t base[3];
    uint16_t effect[3];
};

// Black, white, mid values (32767 lies just below 0.5, 32768 just above), saturated
// and mixed colours, equal channels, effect darker and brighter than the base.
const Pair kPairs[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{65535, 65535, 65535}, {65535, 65535, 65535}},
    {{0, 0, 0}, {65535, 65535, 65535}},
    {{65535, 65535, 65535}, {0, 0, 0}},
    {{32767, 32768, 16384}, {32768, 32767, 49151}},
    {{12345, 40000, 65535}, {50000, 0, 20000}},
    {{65535, 0, 30000}, {1000, 60000, 30000}},
    {{52000, 21000, 7000}, {9000, 45000, 64000}},
    {{20000, 20000, 20000}, {60000, 60000, 60000}},
};

TEST(BlendModes, EveryModeMatchesTheReferenceAtOpacity0HalfAnd1)
{
    const double opacities[] = {0.0, 0.37, 1.0};
    for (int type = -2; type <= RZ_LAYERMETHOD_COUNT + 2; ++type) {
        for (const Pair& p : kPairs) {
            for (double o : opacities) {
                int got[3], want[3];
                Pixel16(type, p.base, p.effect, (float)o, got);
                RefPixel16(type, p.base, p.effect, o, want);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_LE(std::abs(got[i] - want[i]), 1)
                        << "type " << type << " opacity " << o << " channel " << i << " base "
                        << p.base[i] << " effect " << p.effect[i];
                }
            }
        }
    }
}

// Unclamped blend values in 0..1 inputs, including values far outside 0..1 that
// the clamp would hide (dodge at b = 1, divisions by 0.001).
TEST(BlendModes, UnclampedValuesMatchTheReference)
{
    const float probes[] = {0.0f, 0.1f, 0.4999f, 0.5f, 0.5001f, 0.73f, 1.0f};
    for (int type = 0; type < RZ_LAYERMETHOD_COUNT; ++type) {
        for (float x : probes) {
            for (float y : probes) {
                const RZ_float3 b{x, 1.0f - x, 0.25f};
                const RZ_float3 e{y, 0.6f, 1.0f - y};
                const RZ_float3 r = RZ_calcLayerMethod(type, b, e);
                const D3 want = RefMethod(type, D3{{b.x, b.y, b.z}}, D3{{e.x, e.y, e.z}});
                const float got[3] = {r.x, r.y, r.z};
                for (int i = 0; i < 3; ++i) {
                    const double tol = 1e-5 * std::max(1.0, std::fabs(want.c[i]));
                    EXPECT_NEAR(got[i], want.c[i], tol)
                        << "type " << type << " b " << x << " e " << y << " channel " << i;
                }
            }
        }
    }
}

TEST(BlendModes, BaseOfExactlyHalfTakesTheFirstBranch)
{
    // Vivid light is the mode whose two branches differ at b = 0.5:
    // first 1 - (1 - e) / (2 b + 0.001), second e / (2 (1 - b) + 0.001).
    const RZ_float3 b{0.5f, 0.5f, 0.5f};
    const RZ_float3 e{0.25f, 0.25f, 0.25f};
    EXPECT_FLOAT_EQ(RZ_calcLayerMethod(19, b, e).x, 1.0f - 0.75f / 1.001f);
    // Mode 11 with equal channels uses e^2 / (b + 0.001).
    EXPECT_FLOAT_EQ(RZ_calcLayerMethod(11, b, b).x, 0.25f / 0.501f);
}

TEST(BlendModes, HardMixGivesOnlyZeroOrOne)
{
    for (int bi = 0; bi <= 20; ++bi) {
        for (int ei = 0; ei <= 20; ++ei) {
            const float x = bi / 20.0f, y = ei / 20.0f;
            const RZ_float3 r = RZ_calcLayerMethod(21, RZ_float3{x, y, 1.0f - x}, RZ_float3{y, x, 0.5f});
            for (float v : {r.x, r.y, r.z})
                EXPECT_TRUE(v == 0.0f || v == 1.0f) << v;
        }
    }
}

TEST(BlendModes, EdgeCasesOfTheFormulas)
{
    const RZ_float3 white{1.0f, 1.0f, 1.0f};
    // Colour dodge at b = 1 divides by 0.001; the clamp brings it back to 1.
    EXPECT_FLOAT_EQ(RZ_calcLayerMethod(14, white, RZ_float3{0.5f, 0.5f, 0.5f}).x, 500.0f);
    EXPECT_EQ(RZ_calcLayerMethodOpacity(14, white, RZ_float3{0.5f, 0.5f, 0.5f}, 1.0f).x, 1.0f);
    // Glow with an effect above 1 uses the divisor 0.001.
    EXPECT_FLOAT_EQ(RZ_calcLayerMethod(23, RZ_float3{0.1f, 0.1f, 0.1f}, RZ_float3{1.5f, 1.5f, 1.5f}).x,
                    0.01f / 0.001f);
    // Soft light treats a negative effect channel as 0.
    const RZ_float3 soft = RZ_calcLayerMethod(12, RZ_float3{0.3f, 0.8f, 0.5f}, RZ_float3{-0.4f, -0.4f, -0.4f});
    EXPECT_EQ(soft.x, 0.0f);
    EXPECT_EQ(soft.y, 0.0f);
    // Modes 45..47 limit from above only; the opacity clamp limits from below.
    const RZ_float3 neg{-0.5f, -0.5f, -0.5f};
    EXPECT_FLOAT_EQ(RZ_calcLayerMethod(45, RZ_float3{0.2f, 0.2f, 0.2f}, neg).x, -0.3f);
    EXPECT_EQ(RZ_calcLayerMethodOpacity(45, RZ_float3{0.2f, 0.2f, 0.2f}, neg, 1.0f).x, 0.0f);
    EXPECT_EQ(RZ_calcLayerMethod(45, white, white).x, 1.0f);
}

TEST(BlendModes, TypesOutsideTheRangeBehaveLikeNormal)
{
    const RZ_float3 b{0.2f, 0.4f, 0.6f};
    const RZ_float3 e{1.3f, -0.2f, 0.7f};
    for (int type : {0, -1, -1000, 48, 50, 1 << 30}) {
        const RZ_float3 m = RZ_calcLayerMethod(type, b, e);
        EXPECT_EQ(m.x, e.x);
        EXPECT_EQ(m.y, e.y);
        EXPECT_EQ(m.z, e.z);
        // Opacity 1: the effect clamped to 0..1.
        const RZ_float3 o = RZ_calcLayerMethodOpacity(type, b, e, 1.0f);
        EXPECT_EQ(o.x, 1.0f);
        EXPECT_EQ(o.y, 0.0f);
        EXPECT_EQ(o.z, 0.7f);
    }
}

TEST(BlendModes, OpacityZeroReturnsTheBaseClampedForEveryType)
{
    const RZ_float3 b{-0.25f, 0.3f, 1.75f};
    const RZ_float3 e{0.9f, 0.1f, 0.5f};
    for (int type = -1; type <= RZ_LAYERMETHOD_COUNT; ++type) {
        const RZ_float3 r = RZ_calcLayerMethodOpacity(type, b, e, 0.0f);
        EXPECT_EQ(r.x, 0.0f) << type;
        EXPECT_FLOAT_EQ(r.y, 0.3f) << type;
        EXPECT_EQ(r.z, 1.0f) << type;
    }
}

// Channels outside 0..1 (effects that kernels hand over unclamped, or painted
// values) never make a divisor 0 or a square root negative: every mode stays finite
// and the clamped result is a number in 0..1.
TEST(BlendModes, OutOfRangeChannelsGiveFiniteResults)
{
    const float probes[] = {-2.0f, -0.001f, -0.0005f, 0.0f, 0.5f, 1.0f, 1.0005f, 1.001f, 3.0f};
    for (int type = 0; type < RZ_LAYERMETHOD_COUNT; ++type) {
        for (float x : probes) {
            for (float y : probes) {
                const RZ_float3 b{x, x, x}, e{y, y, y};
                const RZ_float3 m = RZ_calcLayerMethod(type, b, e);
                EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.z))
                    << "type " << type << " b " << x << " e " << y;
                const RZ_float3 r = RZ_calcLayerMethodOpacity(type, b, e, 0.5f);
                EXPECT_TRUE(r.x >= 0.0f && r.x <= 1.0f) << "type " << type;
            }
        }
    }
    // Inside 0..1 the guard changes nothing: colour dodge at b = 1.001 divides by
    // 0.001 like at b = 1 (the unguarded divisor would be 0).
    EXPECT_FLOAT_EQ(RZ_calcLayerMethod(14, RZ_float3{1.001f, 1.001f, 1.001f}, RZ_float3{0.5f, 0.5f, 0.5f}).x,
                    500.0f);
    // Length with a negative effect gives 0, not NaN.
    EXPECT_EQ(RZ_calcLayerMethod(5, RZ_float3{0.5f, 0.5f, 0.5f}, RZ_float3{-0.1f, -0.1f, -0.1f}).x, 0.0f);
    // A NaN channel is clamped to 0, never converted to an integer as NaN.
    const float nan = std::nanf("");
    const RZ_float3 r = RZ_calcLayerMethodOpacity(0, RZ_float3{0.5f, 0.5f, 0.5f}, RZ_float3{nan, nan, nan}, 1.0f);
    EXPECT_EQ(r.x, 0.0f);
}

}  // namespace
