// The RAW adjustment record: the values the RAW adjustment window hands by value to the
// series when the user accepts it. 82 consecutive four-byte slots without gaps: 80
// relative values (floats, 0..1) and two switches (32-bit integers, 1 on, 0 off) at
// slots 70 (distortion auto-fit) and 81 (panorama mode).
//
// The values are numbered 0..79 (RZ_RAWVALUE_*); values 0..69 lie in the slot of the same
// number, the ten effect values after the auto-fit switch, where sepia and grain (values
// 74, 75) come before Gaussian blur and aura (72, 73). RZ_RawAdjustValueSlot is the one
// mapping both the accessors and every reader of the record use.
#pragma once

#include <cmath>
#include <cstdint>

#define RZ_RAWADJUST_SLOTS 82
#define RZ_RAWADJUST_VALUES 80
#define RZ_RAWADJUST_SWITCHES 2

// The relative values, numbered as their profile keys (eWHITEBALANCE_TEMPERATURE = 0 ..).
enum RZ_RAWVALUE {
    RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE = 0,
    RZ_RAWVALUE_WHITEBALANCE_RED,
    RZ_RAWVALUE_WHITEBALANCE_GREEN,
    RZ_RAWVALUE_WHITEBALANCE_BLUE,
    RZ_RAWVALUE_DENOISE_QUALITY,
    RZ_RAWVALUE_DENOISE_NOISE,
    RZ_RAWVALUE_DENOISE_COLOR,
    RZ_RAWVALUE_DENOISE_COLORCLOUDS,
    RZ_RAWVALUE_DENOISE_BANDING,
    RZ_RAWVALUE_DENOISE_SMOOTH,
    RZ_RAWVALUE_DENOISE_HOTPIXEL,
    RZ_RAWVALUE_DENOISE_SHARPEN,
    RZ_RAWVALUE_COLORBALANCE_CR,
    RZ_RAWVALUE_COLORBALANCE_MG,
    RZ_RAWVALUE_COLORBALANCE_YB,
    RZ_RAWVALUE_COLORBALANCE_WHITE,
    RZ_RAWVALUE_COLORBALANCE_WHITE_CR,
    RZ_RAWVALUE_COLORBALANCE_WHITE_MG,
    RZ_RAWVALUE_COLORBALANCE_WHITE_YB,
    RZ_RAWVALUE_COLORBALANCE_BLACK,
    RZ_RAWVALUE_COLORBALANCE_BLACK_CR,
    RZ_RAWVALUE_COLORBALANCE_BLACK_MG,
    RZ_RAWVALUE_COLORBALANCE_BLACK_YB,
    RZ_RAWVALUE_EXPOSE_BRILLIANCE,
    RZ_RAWVALUE_EXPOSE_GAMMA,
    RZ_RAWVALUE_EXPOSE_DYN_BRIGHTNESS,
    RZ_RAWVALUE_EXPOSE_CONTRAST,
    RZ_RAWVALUE_EXPOSE_SHADOWS,
    RZ_RAWVALUE_EXPOSE_LIGHTS,
    RZ_RAWVALUE_EXPOSE_BALANCE_SHADOWS,
    RZ_RAWVALUE_EXPOSE_BALANCE_LIGHTS,
    RZ_RAWVALUE_EXPOSE_BLACKPOINT,
    RZ_RAWVALUE_EXPOSE_WHITEPOINT,
    RZ_RAWVALUE_DETAIL_CLARITY,
    RZ_RAWVALUE_DETAIL_CLARITY_SHADOWS,
    RZ_RAWVALUE_DETAIL_CLARITY_MIDTONES,
    RZ_RAWVALUE_DETAIL_CLARITY_LIGHTS,
    RZ_RAWVALUE_DETAIL_MICRODETAIL,
    RZ_RAWVALUE_DETAIL_MICRODETAIL_SHADOWS,
    RZ_RAWVALUE_DETAIL_MICRODETAIL_MIDTONES,
    RZ_RAWVALUE_DETAIL_MICRODETAIL_LIGHTS,
    RZ_RAWVALUE_COLOR_CA_GREEN,
    RZ_RAWVALUE_COLOR_CA_BLUE,
    RZ_RAWVALUE_COLOR_CA_RED,
    RZ_RAWVALUE_COLOR_ABERRATION,
    RZ_RAWVALUE_COLOR_DYNAMIC,
    RZ_RAWVALUE_COLOR_INTENSITY,
    RZ_RAWVALUE_COLOR_SHADOWS,
    RZ_RAWVALUE_COLOR_LIGHTS,
    RZ_RAWVALUE_PALETTE_RED,
    RZ_RAWVALUE_PALETTE_ORANGE,
    RZ_RAWVALUE_PALETTE_YELLOW,
    RZ_RAWVALUE_PALETTE_GREEN,
    RZ_RAWVALUE_PALETTE_CYAN,
    RZ_RAWVALUE_PALETTE_BLUE,
    RZ_RAWVALUE_PALETTE_PURPLE,
    RZ_RAWVALUE_PALETTE_MAGENTA,
    RZ_RAWVALUE_DISTORTION_VIGNETTE,
    RZ_RAWVALUE_DISTORTION_LENS,
    RZ_RAWVALUE_DISTORTION_ROTATE,
    RZ_RAWVALUE_DISTORTION_VERTICAL,
    RZ_RAWVALUE_DISTORTION_HORIZONTAL,
    RZ_RAWVALUE_DISTORTION_ZOOM,
    RZ_RAWVALUE_DISTORTION_TRAPEZH,
    RZ_RAWVALUE_DISTORTION_TRAPEZV,
    RZ_RAWVALUE_DISTORTION_STRETCHV,
    RZ_RAWVALUE_DISTORTION_STRETCHH,
    RZ_RAWVALUE_DISTORTION_ASPECT,
    RZ_RAWVALUE_DISTORTION_SCROLLH,
    RZ_RAWVALUE_DISTORTION_SCROLLV,
    RZ_RAWVALUE_FX_FOG,
    RZ_RAWVALUE_FX_HIGHLIGHTS,
    RZ_RAWVALUE_FX_GAUSS_BLUR,
    RZ_RAWVALUE_FX_AURA,
    RZ_RAWVALUE_FX_SEPIA,
    RZ_RAWVALUE_FX_GRAIN,
    RZ_RAWVALUE_FX_ND_TOP,
    RZ_RAWVALUE_FX_ND_BOTTOM,
    RZ_RAWVALUE_FX_ND_LEFT,
    RZ_RAWVALUE_FX_ND_RIGHT
};

// The two switches (eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE = 1).
enum RZ_RAWSWITCH {
    RZ_RAWSWITCH_DISTORTION_AUTOFIT = 0,
    RZ_RAWSWITCH_PANORAMA_MODE = 1
};

// Slot of a relative value 0..79; -1 for any other number.
inline int RZ_RawAdjustValueSlot(int value)
{
    // Effect values 70..79 in slot order 71..80: fog, highlights, blur, aura, sepia, grain,
    // then the four graduated filters.
    static const int effectSlots[10] = {71, 72, 75, 76, 73, 74, 77, 78, 79, 80};
    if (value >= 0 && value < 70)
        return value;
    if (value >= 70 && value < RZ_RAWADJUST_VALUES)
        return effectSlots[value - 70];
    return -1;
}

// Slot of a switch: 70 for auto-fit, 81 for panorama mode, -1 for any other number.
inline int RZ_RawAdjustSwitchSlot(int sw)
{
    return sw == RZ_RAWSWITCH_DISTORTION_AUTOFIT ? 70 : sw == RZ_RAWSWITCH_PANORAMA_MODE ? 81 : -1;
}

union RZ_RAWADJUST_SLOT {
    float f;      // a relative value
    int32_t i;    // a switch
};

struct RZ_RAWADJUST_DATA {
    RZ_RAWADJUST_SLOT slot[RZ_RAWADJUST_SLOTS];

    // A new record holds zeros in every slot: every value 0, both switches off (not the
    // neutral adjustment; the window fills in its defaults).
    RZ_RAWADJUST_DATA() { Clear(); }

    void Clear()
    {
        for (int i = 0; i < RZ_RAWADJUST_SLOTS; ++i)
            slot[i].i = 0;
    }

    // A relative value clamped to 0..1; 0 for a number outside 0..79 (a stored NaN
    // reads as it is and counts as no change wherever a reader compares it).
    float Value(int value) const
    {
        const int s = RZ_RawAdjustValueSlot(value);
        if (s < 0)
            return 0.0f;
        const float v = slot[s].f;
        return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
    }
    // Stores the value clamped to 0..1; nothing for a number outside 0..79.
    void SetValue(int value, float v)
    {
        const int s = RZ_RawAdjustValueSlot(value);
        if (s >= 0)
            slot[s].f = v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
    }
    // A switch: true when its slot holds a non-zero integer; false for an unknown switch.
    bool Switch(int sw) const
    {
        const int s = RZ_RawAdjustSwitchSlot(sw);
        return s >= 0 && slot[s].i != 0;
    }
    // Stores 1 or 0; nothing for an unknown switch.
    void SetSwitch(int sw, bool on)
    {
        const int s = RZ_RawAdjustSwitchSlot(sw);
        if (s >= 0)
            slot[s].i = on ? 1 : 0;
    }
};

static_assert(sizeof(RZ_RAWADJUST_DATA) == 328, "the RAW adjustment record is 82 four-byte slots");
