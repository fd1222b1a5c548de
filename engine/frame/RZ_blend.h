// Layer blend modes: how an effect colour computed by a kernel is combined with the
// source colour (48 modes) and then mixed back toward the source by an opacity.
//
// Every full task of the effect drivers calls RZ_calcLayerMethodOpacity once per
// pixel, so it lives here inline; the mode formulas themselves are one switch in
// RZ_blend.cpp. All functions are pure (no state, no allocation) and may run in any
// number of tasks at once.
#pragma once

#include "core/RZ_math.h"
#include "core/RZ_types.h"

// Colours are the engine's 3-vectors: x = red, y = green, z = blue, nominally 0..1.

// Number of blend modes; valid mode numbers are 0..RZ_LAYERMETHOD_COUNT - 1.
#define RZ_LAYERMETHOD_COUNT 48

// Combines base colour b (the source pixel) with effect colour e by blend mode type
// 0..47 and returns the blended colour, not clamped (modes 45..47 limit from above
// only). Any other type (negative, 48 and above) returns e unchanged, like type 0.
// Divisors that the formulas guard by + 0.001 stay at least 0.001 also for channels
// outside 0..1, and square roots never see a negative argument (they give 0), so no
// mode divides by zero or yields NaN from finite channels.
RZ_float3 RZ_calcLayerMethod(int type, RZ_float3 b, RZ_float3 e);

// Clamps one channel to 0..1; NaN gives 0.
inline float RZ_clampLayerChannel(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Final colour of a full task: for type > 0 the effect is first replaced by
// RZ_calcLayerMethod(type, b, e); for opacity (a fraction, 1 = 100 %) below 1 the
// result becomes result x opacity + b x (1 - opacity); each channel is then clamped
// to 0..1, NaN giving 0, so that the caller's trunc(65535 x v) is always defined.
inline RZ_float3 RZ_calcLayerMethodOpacity(int type, RZ_float3 b, RZ_float3 e, float opacity)
{
    RZ_float3 r = type > 0 ? RZ_calcLayerMethod(type, b, e) : e;
    if (opacity < 1.0f) {
        const float io = 1.0f - opacity;
        r.x = r.x * opacity + b.x * io;
        r.y = r.y * opacity + b.y * io;
        r.z = r.z * opacity + b.z * io;
    }
    r.x = RZ_clampLayerChannel(r.x);
    r.y = RZ_clampLayerChannel(r.y);
    r.z = RZ_clampLayerChannel(r.z);
    return r;
}
