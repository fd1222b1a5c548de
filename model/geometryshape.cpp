/*
 * Converts a shape record to and from its 8-float slot form and fills it with reset or default
 * values. SetDefaults and FromFloats both start from Reset and then assign every field.
 */
#include "model/geometryshape.h"

#include "kit/helpermath.h"

void SGeometryData::Reset()
{
    eType = eUNUSED;
    // The seven ranged fields are listed by address so one loop zeroes them all through their own
    // assignment.
    for (Helper::SRangedValueRel* v : {&fRadiusX, &fRadiusY, &fSharpness, &fExponent, &fIntensity, &fCenterX, &fCenterY})
        *v = 0.0f;
}

void SGeometryData::SetDefaults(bool positive)
{
    Reset();
    eType = positive ? ePOSITIVE : eNEGATIVE;
    fRadiusX = 0.25f;
    fRadiusY = 0.25f;
    fSharpness = 0.5f;
    fExponent = 0.5f;
    fIntensity = 1.0f;
    SetDefaultPosition();
}

void SGeometryData::SetDefaultPosition()
{
    fCenterX = 0.5f;
    fCenterY = 0.5f;
}

void SGeometryData::ToFloats(float* values) const
{
    values[0] = eType == ePOSITIVE ? 1.0f : (eType == eNEGATIVE ? 2.0f : 0.0f);
    values[1] = fRadiusX;
    values[2] = fRadiusY;
    values[3] = fSharpness;
    values[4] = fExponent;
    values[5] = fIntensity;
    values[6] = fCenterX;
    values[7] = fCenterY;
}

void SGeometryData::FromFloats(const float* values)
{
    Reset();
    // Rounding still accepts a code that drifted slightly: 1.9999 rounds to 2 and gives negative,
    // while 3.0 or -1.0 fall back to unused.
    const int type = Helper::MathRound(values[0]);
    eType = type == ePOSITIVE || type == eNEGATIVE ? type : eUNUSED;
    // Every assignment clamps into [0, 1].
    fRadiusX = values[1];
    fRadiusY = values[2];
    fSharpness = values[3];
    fExponent = values[4];
    fIntensity = values[5];
    fCenterX = values[6];
    fCenterY = values[7];
}
