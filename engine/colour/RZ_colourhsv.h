// The HSV form of the colour kernels: hue in degrees, the chroma floored at 0.001, ties at
// the largest channel going to red, then green. The saturation and hue kernels use it on
// plain or squared channels; each kernel keeps its own fallback for a black pixel (V = 0),
// which the decomposition reports instead of dividing by 0.
//
// It matches the engine core's RZ_UI_RGBtoHSV (hue 0..1) and the stack's RZ_UI_HSVtoRGB
// where their rules meet, but not bit for bit: the kernels' hue is 60 x (difference /
// chroma) in degrees, the core's (difference / chroma) / 6 in turns, and the two round
// differently in single precision; the back conversion here has no grey shortcut (the
// kernels never pass a saturation of 0). Pure, header only; any thread.
#pragma once

#include <cmath>

// Decomposes the channels a (red), b (green), c (blue): V the largest, S = chroma / V and
// the hue in degrees 0..360 (grey: hue 0). Returns false for V = 0 (nothing written but
// *v = 0): the caller applies its own fallback.
inline bool RZ_ColourToHSV(float a, float b, float c, float* hue, float* s, float* v)
{
    const float V = a >= b ? (a >= c ? a : c) : (b >= c ? b : c);
    const float m = a <= b ? (a <= c ? a : c) : (b <= c ? b : c);
    float d = V - m;
    if (!(d > 0.0f))
        d = 0.001f;
    *v = V;
    if (V == 0.0f)
        return false;
    *s = d / V;
    float h;
    if (V == a)
        h = 60.0f * ((b - c) / d);
    else if (V == b)
        h = 60.0f * ((c - a) / d + 2.0f);
    else
        h = 60.0f * ((a - b) / d + 4.0f);
    if (h < 0.0f)
        h += 360.0f;
    *hue = h;
    return true;
}

// Brings a shifted hue back into 0..360: 360 added once when negative, then 360 taken
// away once when 360 or more.
inline float RZ_ColourWrapHue(float h)
{
    if (h < 0.0f)
        h += 360.0f;
    if (h >= 360.0f)
        h -= 360.0f;
    return h;
}

// Converts (hue in degrees 0..360, s, v) back into out[0..2]. A sector outside 0..5 (a hue
// out of range, not a number) leaves out as it was.
inline void RZ_ColourFromHSV(float hue, float s, float v, float out[3])
{
    const float x = hue / 60.0f;
    const float fk = std::floor(x);
    if (!(fk >= 0.0f && fk <= 5.0f))
        return;
    const int k = (int)fk;
    const float f = x - fk;
    const float low = v * (1.0f - s);
    const float falling = v * (1.0f - s * f);
    const float rising = v * (1.0f - s * (1.0f - f));
    switch (k) {
    case 0: out[0] = v; out[1] = rising; out[2] = low; break;
    case 1: out[0] = falling; out[1] = v; out[2] = low; break;
    case 2: out[0] = low; out[1] = v; out[2] = rising; break;
    case 3: out[0] = low; out[1] = falling; out[2] = v; break;
    case 4: out[0] = rising; out[1] = low; out[2] = v; break;
    default: out[0] = v; out[1] = low; out[2] = falling; break;
    }
}
