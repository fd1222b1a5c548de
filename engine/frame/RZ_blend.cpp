// The 48 layer blend modes. Each mode works per channel unless it names channels;
// the colour means (qb, qe) and the base spread (rb) are only computed by the modes
// that read them. Single precision throughout, as the kernels that call this.

#include "frame/RZ_blend.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Divisor guard in the form the modes use: x + 0.001 with x taken as 0 when it is
// below 0. For channels in 0..1 x is never negative and the value is x + 0.001; for
// channels outside 0..1 this keeps the divisor at 0.001 or more instead of letting
// it reach 0 (infinite or NaN results).
inline float Div(float x) { return RZ_max(0.0f, x) + 0.001f; }

// Square root of an argument that only channels outside 0..1 can make negative.
inline float Sqrt0(float x) { return x > 0.0f ? RZ_sqrt(x) : 0.0f; }

// c ? a : b without a jump: both values are already computed, and the modes whose
// branch follows the base colour would otherwise mispredict at every crossing.
inline float Select(bool c, float a, float b)
{
    uint32_t ua, ub;
    std::memcpy(&ua, &a, 4);
    std::memcpy(&ub, &b, 4);
    const uint32_t m = 0u - (uint32_t)c;
    const uint32_t r = (ua & m) | (ub & ~m);
    float f;
    std::memcpy(&f, &r, 4);
    return f;
}

inline float Mix(float b, float e, float w) { return e * w + b * (1.0f - w); }

// Mode 19 per channel; mode 21 thresholds it.
// b <= 0.5: 1 - (1 - e) / (2 b + 0.001); otherwise e / (2 (1 - b) + 0.001).
// Numerator and divisor are selected first so that one division serves both
// branches; the operations and their order are those of the two formulas.
inline float VividLight(float b, float e)
{
    const bool low = b <= 0.5f;
    const float n = Select(low, 1.0f - e, e);
    const float d = Select(low, Div(2.0f * b), Div(2.0f * (1.0f - b)));
    const float q = n / d;
    return Select(low, 1.0f - q, q);
}

// Applies a per-channel formula to the three channels.
template <typename F>
inline RZ_float3 PerChannel(RZ_float3 b, RZ_float3 e, F f)
{
    return RZ_float3{f(b.x, e.x), f(b.y, e.y), f(b.z, e.z)};
}

// Mixes base and effect with one weight for all three channels.
inline RZ_float3 MixAll(RZ_float3 b, RZ_float3 e, float w)
{
    return RZ_float3{Mix(b.x, e.x, w), Mix(b.y, e.y, w), Mix(b.z, e.z, w)};
}

inline float MeanBase(RZ_float3 b) { return 0.333f * (b.x + b.y + b.z); }

// Spread of the base colour around its mean qb.
inline float SpreadBase(RZ_float3 b)
{
    const float qb = MeanBase(b);
    return RZ_fabs(qb - b.x) + RZ_fabs(qb - b.y) + RZ_fabs(qb - b.z);
}

}  // namespace

RZ_float3 RZ_calcLayerMethod(int type, RZ_float3 b, RZ_float3 e)
{
    switch (type) {
    case 1:  // lighten
        return PerChannel(b, e, [](float x, float y) { return RZ_max(x, y); });
    case 2:  // darken
        return PerChannel(b, e, [](float x, float y) { return RZ_min(x, y); });
    case 3:  // multiply
        return PerChannel(b, e, [](float x, float y) { return x * y; });
    case 4:  // average
        return PerChannel(b, e, [](float x, float y) { return (x + y) * 0.5f; });
    case 5:  // length
        return PerChannel(b, e, [](float x, float y) { return Sqrt0(x * y * (x + y) * 0.5f); });
    case 6:  // double strength
        return PerChannel(b, e, [](float x, float y) { return x + 2.0f * (y - x); });
    case 7:  // difference
        return PerChannel(b, e, [](float x, float y) { return RZ_fabs(y - x); });
    case 8:  // negation
        return PerChannel(b, e, [](float x, float y) { return 1.0f - RZ_fabs(1.0f - y - x); });
    case 9:  // screen
        return PerChannel(b, e, [](float x, float y) { return 1.0f - (1.0f - x) * (1.0f - y); });
    case 10:  // exclusion
        return PerChannel(b, e, [](float x, float y) { return x + y - 2.0f * x * y; });
    case 11:  // quadratic division; equal channels take the second branch
        return PerChannel(b, e, [](float x, float y) {
            const bool up = y > x;
            const float n = Select(up, x, y);
            return n * n / Div(Select(up, y, x));
        });
    case 12:  // soft light
        return PerChannel(b, e, [](float x, float y) {
            const float f = RZ_max(0.0f, y);
            const float lo = f - f * f;
            const float hi = RZ_sqrt(f) - f;
            return f + (2.0f * x - 1.0f) * Select(x <= 0.5f, lo, hi);
        });
    case 13:  // hard light
        return PerChannel(b, e, [](float x, float y) {
            const float lo = 2.0f * x * y;
            const float hi = 1.0f - 2.0f * (1.0f - x) * (1.0f - y);
            return Select(x <= 0.5f, lo, hi);
        });
    case 14:  // colour dodge
        return PerChannel(b, e, [](float x, float y) { return y / Div(1.0f - x); });
    case 15:  // colour burn
        return PerChannel(b, e, [](float x, float y) { return 1.0f - (1.0f - y) / Div(x); });
    case 16:  // linear dodge
        return PerChannel(b, e, [](float x, float y) { return x + y; });
    case 17:  // linear burn
        return PerChannel(b, e, [](float x, float y) { return x + y - 1.0f; });
    case 18:  // linear light
        return PerChannel(b, e, [](float x, float y) { return y + 2.0f * x - 1.0f; });
    case 19:  // vivid light
        return PerChannel(b, e, [](float x, float y) { return VividLight(x, y); });
    case 20:  // pin light
        return PerChannel(b, e, [](float x, float y) {
            const float lo = 2.0f * x - 1.0f;
            const float hi = 2.0f * x;
            if (y < lo)
                return lo;
            if (y > hi)
                return hi;
            return y;
        });
    case 21:  // hard mix
        return PerChannel(b, e, [](float x, float y) { return VividLight(x, y) >= 0.5f ? 1.0f : 0.0f; });
    case 22:  // reflect
        return PerChannel(b, e, [](float x, float y) { return y * y / Div(1.0f - x); });
    case 23:  // glow
        return PerChannel(b, e, [](float x, float y) { return x * x / Div(1.0f - y); });
    case 24:  // phoenix
        return PerChannel(b, e, [](float x, float y) { return RZ_min(x, y) - RZ_max(x, y) + 1.0f; });
    case 25:  // divide
        return PerChannel(b, e, [](float x, float y) { return y / Div(x); });
    case 26:  // cubic
        return PerChannel(b, e, [](float x, float y) { return Sqrt0(x * x * x + y * y * y); });
    case 27:  // euclidean
        return PerChannel(b, e, [](float x, float y) { return RZ_sqrt((x * x + y * y) * 0.5f); });
    case 28: {  // expand colour
        const float qe = 0.333f * (e.x + e.y + e.z);
        return PerChannel(b, e, [qe](float x, float y) { return y - 0.5f * (qe - x); });
    }
    case 29: {  // compress colour
        const float qe = 0.333f * (e.x + e.y + e.z);
        return PerChannel(b, e, [qe](float x, float y) { return y + 0.5f * (qe - x); });
    }
    case 30: {  // overlay by the effect's mean
        const float q = 0.33333f * (e.x + e.y + e.z);
        if (q < 0.5f)
            return PerChannel(b, e, [](float x, float y) { return 2.0f * x * y; });
        return PerChannel(b, e, [](float x, float y) { return 1.0f - 2.0f * (1.0f - x) * (1.0f - y); });
    }
    case 31:  // inverse add
        return PerChannel(b, e, [](float x, float y) { return x + y * (1.0f - y); });
    case 32:  // shadows dominate
        return MixAll(b, e, 1.0f - MeanBase(b));
    case 33:  // midtones dominate
        return MixAll(b, e, 1.0f - 2.0f * RZ_fabs(0.5f - MeanBase(b)));
    case 34:  // highlights dominate
        return MixAll(b, e, MeanBase(b));
    case 35: {  // greys dominate
        const float w = 1.0f - 0.333f * SpreadBase(b);
        const float w2 = w * w;
        return MixAll(b, e, w2 * w2);
    }
    case 36:  // colours dominate
        return MixAll(b, e, RZ_sqrt(RZ_sqrt(0.333f * SpreadBase(b))));
    case 37:  // red channel
        return RZ_float3{e.x, b.y, b.z};
    case 38:  // green channel
        return RZ_float3{b.x, e.y, b.z};
    case 39:  // blue channel
        return RZ_float3{b.x, b.y, e.z};
    case 40:  // no red channel
        return RZ_float3{b.x, e.y, e.z};
    case 41:  // no green channel
        return RZ_float3{e.x, b.y, e.z};
    case 42:  // no blue channel
        return RZ_float3{e.x, e.y, b.z};
    case 43: {  // deep shadows
        const float w = 1.0f - MeanBase(b);
        return MixAll(b, e, w * w);
    }
    case 44: {  // bright highlights
        const float w = MeanBase(b);
        return MixAll(b, e, w * w);
    }
    case 45:  // add
        return PerChannel(b, e, [](float x, float y) { return RZ_min(1.0f, x + y); });
    case 46: {  // limited add
        const float w = 1.0f - MeanBase(b);
        return PerChannel(b, e, [w](float x, float y) { return RZ_min(1.0f, x + y * w); });
    }
    case 47:  // difference add
        return PerChannel(b, e, [](float x, float y) { return RZ_min(1.0f, y + RZ_fabs(y - x)); });
    default:  // 0 and every number outside 0..47
        return e;
    }
}
