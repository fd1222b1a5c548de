// Helpers of the RAW adjustment tests: the neutral record (every value at its relative
// default) and a record with every adjustment away from neutral.
#pragma once

#include "engine/core/RZ_rawadjust.h"

namespace rawtest {

// Relative defaults of the 80 values, in value order, as the window's default set-up
// stores them ((default - minimum) / (maximum - minimum) of each control).
inline float NeutralValue(int v)
{
    if (v == RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE)
        return 4700.0f / 13500.0f;
    if (v >= RZ_RAWVALUE_WHITEBALANCE_RED && v <= RZ_RAWVALUE_WHITEBALANCE_BLUE)
        return 1.0f;
    if (v == RZ_RAWVALUE_DENOISE_QUALITY)
        return 2.0f / 9.0f;
    if (v >= RZ_RAWVALUE_DENOISE_NOISE && v <= RZ_RAWVALUE_DENOISE_SHARPEN)
        return 0.0f;
    if (v == RZ_RAWVALUE_EXPOSE_BRILLIANCE || v == RZ_RAWVALUE_EXPOSE_BALANCE_SHADOWS ||
        v == RZ_RAWVALUE_EXPOSE_BALANCE_LIGHTS || v == RZ_RAWVALUE_EXPOSE_BLACKPOINT ||
        v == RZ_RAWVALUE_COLOR_ABERRATION)
        return 0.0f;
    if (v == RZ_RAWVALUE_EXPOSE_WHITEPOINT)
        return 1.0f;
    if (v == RZ_RAWVALUE_DETAIL_CLARITY || v == RZ_RAWVALUE_DETAIL_MICRODETAIL)
        return 0.25f;
    if (v >= RZ_RAWVALUE_FX_FOG && v <= RZ_RAWVALUE_FX_GRAIN)
        return 0.0f;
    return 0.5f;
}

inline RZ_RAWADJUST_DATA Neutral()
{
    RZ_RAWADJUST_DATA r;
    for (int v = 0; v < RZ_RAWADJUST_VALUES; ++v)
        r.SetValue(v, NeutralValue(v));
    r.SetSwitch(RZ_RAWSWITCH_DISTORTION_AUTOFIT, true);
    r.SetSwitch(RZ_RAWSWITCH_PANORAMA_MODE, false);
    return r;
}

// Every value away from its neutral one (white balance channels apart from each other).
inline RZ_RAWADJUST_DATA AllActive()
{
    RZ_RAWADJUST_DATA r;
    for (int v = 0; v < RZ_RAWADJUST_VALUES; ++v) {
        const float n = NeutralValue(v);
        r.SetValue(v, n >= 0.9f ? 0.6f : n + 0.15f + 0.001f * (float)v);
    }
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_RED, 0.4f);
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_GREEN, 0.6f);
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_BLUE, 0.8f);
    r.SetSwitch(RZ_RAWSWITCH_DISTORTION_AUTOFIT, true);
    return r;
}

}  // namespace rawtest
