// Colour circle: position to colour.
#include "preview/RZ_colorcircle.h"

#include <cmath>

void RZ_UI_PostoRGB(float* red, float* green, float* blue, float x, float y) {
    const float dx = 2.0f * (x - 0.5f);
    const float dy = 2.0f * (y - 0.5f);
    const float r = std::sqrt(dx * dx + dy * dy);
    const float v = 1.0f - r;
    float cr, cg, cb;
    if (v < 0.0f) {
        cr = cg = cb = 0.0f;
    } else if (r == 0.0f) {
        cr = cg = cb = 1.0f;
    } else {
        float h = std::atan2(dy, dx) * 180.0f / 3.14159265f + 90.0f;
        if (h < 0.0f) h += 360.0f;
        else if (h >= 360.0f) h -= 360.0f;
        const float s = r;
        const float h6 = h / 60.0f;
        int sector = static_cast<int>(std::floor(h6));
        const float f = h6 - static_cast<float>(sector);
        if (sector < 0) sector = 0;
        if (sector > 5) sector = 5;  // rounding at 360 degrees
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: cr = v; cg = t; cb = p; break;
            case 1: cr = q; cg = v; cb = p; break;
            case 2: cr = p; cg = v; cb = t; break;
            case 3: cr = p; cg = q; cb = v; break;
            case 4: cr = t; cg = p; cb = v; break;
            default: cr = v; cg = p; cb = q; break;
        }
    }
    if (red) *red = cr;
    if (green) *green = cg;
    if (blue) *blue = cb;
}
