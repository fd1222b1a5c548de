/*
 * Holds a picker's 256 float values and their defaults as flat arrays, addressed by point (two
 * values), colour (values 2..4) or geometry set (eight values). The setters write without notice;
 * of these methods only ResetToDefaultValues, with notify, redraws and emits valueUpdated().
 */
#include "gui/hdrpositionpicker.h"

#include <algorithm>

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* parent,
                                     ESplineMode splineMode)
    : QWidget(parent), m_eMode(mode), m_eSplineMode(splineMode), m_sTitle(title)
{
    setObjectName(title);
}

void HDRPositionPicker::GetValues(float* out) const
{
    std::copy(m_pfValues, m_pfValues + VALUE_COUNT, out);
}

void HDRPositionPicker::GetDefaultValues(float* out) const
{
    std::copy(m_pfDefaults, m_pfDefaults + VALUE_COUNT, out);
}

void HDRPositionPicker::SetValues(const float* values)
{
    std::copy(values, values + VALUE_COUNT, m_pfValues);
}

void HDRPositionPicker::SetPos(float x, float y, unsigned point)
{
    // Points past 127 are ignored; point p holds values 2p and 2p+1, e.g. point 3 → values 6 and
    // 7.
    if (point >= unsigned(POINT_COUNT))
        return;
    m_pfValues[2 * point] = x;
    m_pfValues[2 * point + 1] = y;
}

void HDRPositionPicker::SetColor(float r, float g, float b)
{
    // Values 2..4 overlap point 1 (values 2, 3) and the x of point 2 (value 4), so SetPos on those
    // points overwrites the colour.
    m_pfValues[2] = r;
    m_pfValues[3] = g;
    m_pfValues[4] = b;
}

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned point)
{
    if (point >= unsigned(POINT_COUNT))
        return;
    m_pfDefaults[2 * point] = x;
    m_pfDefaults[2 * point + 1] = y;
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    // Outside colour mode the default colour is not stored.
    if (m_eMode != eCOLOR)
        return;
    m_pfDefaults[2] = r;
    m_pfDefaults[3] = g;
    m_pfDefaults[4] = b;
}

void HDRPositionPicker::ResetToDefaultValues(bool notify)
{
    std::copy(m_pfDefaults, m_pfDefaults + VALUE_COUNT, m_pfValues);
    if (notify) {
        UpdateDisplay();
        emit valueUpdated();
    }
}

void HDRPositionPicker::GetGeometry(float* type, float* xExtent, float* yExtent,
                                    float* exponent, float* sharpness, float* intensity,
                                    float* centreX, float* centreY, unsigned set) const
{
    if (set >= unsigned(GEOMETRY_SETS))
        return;
    // Set s starts at value 8s, e.g. set 2 → values 16..23; 32 sets of 8 fill all 256 values.
    const float* v = m_pfValues + 8 * set;
    float* const outs[8] = {type, xExtent, yExtent, exponent, sharpness, intensity, centreX, centreY};
    for (int i = 0; i < 8; ++i)
        if (outs[i])
            *outs[i] = v[i];
}

void HDRPositionPicker::SetGeometry(float type, float xExtent, float yExtent, float exponent,
                                    float sharpness, float intensity, float centreX,
                                    float centreY, unsigned set)
{
    if (set >= unsigned(GEOMETRY_SETS))
        return;
    const float in[8] = {type, xExtent, yExtent, exponent, sharpness, intensity, centreX, centreY};
    std::copy(in, in + 8, m_pfValues + 8 * set);
}

void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned entry)
{
    m_eSplineMode = family;
    m_uiSplineEntry = entry;
    // The straight curve through six points of the 0..11 value range.
    for (int i = 0; i < 6; ++i) {
        // Point i gets x = y = 11·i/5, e.g. point 2 → 4.4; only values 0..11 are rewritten, the
        // rest keep their contents.
        m_pfValues[2 * i] = 11.0f * float(i) / 5.0f;
        m_pfValues[2 * i + 1] = 11.0f * float(i) / 5.0f;
    }
    // All 256 current values become the defaults, so a later reset returns to this curve.
    std::copy(m_pfValues, m_pfValues + VALUE_COUNT, m_pfDefaults);
}
