// The soft shapes that confine a post-processing operator to parts of the picture: up to 32
// slots, each one record, and the 8-float form (one geometry set) in which the picker stores
// them and the effect kernels read them:
//   float 0 type code (1.0 positive, 2.0 negative, 0.0 unused), 1 radius x, 2 radius y,
//   3 sharpness, 4 roundness exponent, 5 intensity, 6 centre x, 7 centre y.
// Slot i occupies floats 8 i .. 8 i + 7 of the picker's 256 values. Plain values and pure
// functions: any thread.
#pragma once

#include "kit/helpertypes.h"

inline constexpr int kGeometrySlots = 32;
inline constexpr int kGeometryFloatsPerSlot = 8;
inline constexpr int kGeometryFloats = kGeometrySlots * kGeometryFloatsPerSlot;

struct SGeometryData
{
    enum EType : int
    {
        eUNUSED = 0,
        ePOSITIVE = 1,
        eNEGATIVE = 2
    };

    int eType;                            // EType
    Helper::SRangedValueRel fRadiusX;     // half-extent as a fraction of the picture width
    Helper::SRangedValueRel fRadiusY;     // half-extent as a fraction of the picture height
    Helper::SRangedValueRel fSharpness;   // 0 soft falloff .. 1 hard edge
    Helper::SRangedValueRel fExponent;    // 0 diamond, 0.5 ellipse, 1 rectangle
    Helper::SRangedValueRel fIntensity;   // 0 none .. 1 full
    Helper::SRangedValueRel fCenterX;     // 0 left .. 1 right edge
    Helper::SRangedValueRel fCenterY;     // 0 top .. 1 bottom edge

    // A reset record.
    SGeometryData() { Reset(); }
    // Unused, every value 0.
    void Reset();
    bool IsInUse() const { return eType != eUNUSED; }
    // A new shape: positive or negative, radii 0.25, sharpness and roundness 0.5, full
    // intensity, centred.
    void SetDefaults(bool positive);
    // Centre (0.5, 0.5); nothing else changes.
    void SetDefaultPosition();

    // The 8-float form at values[0..7]: the values exactly as stored; a type other than 1
    // or 2 gives the code 0.0.
    void ToFloats(float* values) const;
    // Reset, then read values[0..7]: the type is float 0 rounded half away from zero (1
    // positive, 2 negative, anything else unused); floats 1 to 7 clamped into [0, 1].
    void FromFloats(const float* values);
};
