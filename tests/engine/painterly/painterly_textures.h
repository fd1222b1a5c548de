// Small generated texture sheets for the painterly kernels that read texture slots, laid
// out as the texture generator lays out the real files: the cube sheet (512 x 512 16-bit
// RGB, eight bands of 64 rows, the sprite of cube size s in band s - 1 from column 0, first
// channel 0 outside the cube, 43690 = unchanged brightness) and a theme sheet (384 x 384
// 16-bit RGB, a 6 x 6 grid of 64 x 64 pictures). Header-only so the model tests share it.
#pragma once

#include <cstdint>

#include "core/RZ_memory.h"

namespace painttest {

// Texel (x, y) of size band s (1..8): a disc of radius 2s + 1.5 about (2s + 1, 2s + 1)
// (the half pitch without rim), three faces of different shading per channel.
inline void CubeTexel(int s, int x, int y, uint16_t* t)
{
    const float c = 2.0f * s + 1.0f, dx = x - c, dy = y - c, r = 2.0f * s + 1.5f;
    if (dx * dx + dy * dy > r * r) {
        t[0] = t[1] = t[2] = 0;
        return;
    }
    const int face = dy < 0 ? 0 : (dx < 0 ? 1 : 2);
    static const uint16_t shade[3][3] = {{56000, 54000, 52000}, {43690, 43000, 42000}, {30000, 31000, 33000}};
    t[0] = shade[face][0];
    t[1] = shade[face][1];
    t[2] = shade[face][2];
}

// Fills slot `slot` with the generated cube sheet of size w x h (512 x 512 by default).
inline void FillCubeSheet(int slot, int w = 512, int h = 512)
{
    RZ_UI_AllocTextureData(slot, w, h, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = t + ((size_t)y * w + x) * 3;
            const int band = y / 64;
            if (band < 8)
                CubeTexel(band + 1, x, y % 64, p);
            else
                p[0] = p[1] = p[2] = 0;
        }
}

// Picture k (0..35) of the theme grid at (x, y) within it (64 x 64): a diagonal ramp in a
// colour of its own with a darker square, so that the pictures differ in tone and shape.
inline void ThemeTexel(int k, int x, int y, uint16_t* t)
{
    const int base = 1000 + k * 1700;
    const bool inner = (x / 16 + y / 16 + k) % 3 == 0;
    const int ramp = (x + y) * 250;
    t[0] = (uint16_t)((base + ramp) % 60000 / (inner ? 3 : 1));
    t[1] = (uint16_t)((base * 7 + ramp / 2) % 60000 / (inner ? 3 : 1));
    t[2] = (uint16_t)((65535 - base - ramp / 3) % 60000 / (inner ? 3 : 1));
}

// Fills slot `slot` with a generated theme sheet of w x h (384 x 384 by default): picture
// k = row x 6 + column of the 6 x 6 grid in each cell of w / 6 x h / 6 pixels.
inline void FillThemeSheet(int slot, int w = 384, int h = 384)
{
    RZ_UI_AllocTextureData(slot, w, h, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
    const int tx = w / 6, ty = h / 6;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (y / ty < 6 ? y / ty : 5) * 6 + (x / tx < 6 ? x / tx : 5);
            ThemeTexel(k, (x % tx) * 64 / tx, (y % ty) * 64 / ty, t + ((size_t)y * w + x) * 3);
        }
}

}  // namespace painttest
