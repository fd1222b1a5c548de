// Generated textures for the night-sky and dust overlays, for the engine and model tests and
// the benchmarks: small stand-ins with the formats the texture loader gives those slots.
// Header only.
#pragma once

#include "engine/core/RZ_memory.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace overlaytextures {

// Slot `slot` gets a side x side 8-bit RGB moon picture: light grey with darker crater rings.
inline void FillMoon(int slot, int side)
{
    RZ_UI_AllocTextureData(slot, side, side, 3, 1);
    auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
    const int ring = side * side / 180 + 1;
    for (int i = 0; t != nullptr && i < side * side; ++i) {
        const int dx = i % side - side * 3 / 10, dy = i / side - side * 11 / 20;
        const int ex = i % side - side * 7 / 10, ey = i / side - side * 7 / 20;
        const bool crater = (dx * dx + dy * dy) / ring % 4 == 1 || ex * ex + ey * ey < side * side / 100;
        t[i * 3] = t[i * 3 + 1] = t[i * 3 + 2] = (uint8_t)(crater ? 150 : 215);
    }
}

// Slots first..last get 512 x 512 16-bit RGB dust sheets: clean (green 65535) but for a dark
// blob in each of the 4 x 4 tiles of 128 x 128 (radius 10 + 2 x tile, green rising from 0 at
// its centre to 65535 at its rim, moved a little per slot; red and blue 30000).
inline void FillDustSheets(int first, int last)
{
    for (int slot = first; slot <= last; ++slot) {
        RZ_UI_AllocTextureData(slot, 512, 512, 6, 1);
        auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; t != nullptr && y < 512; ++y)
            for (int x = 0; x < 512; ++x) {
                const int tile = (y / 128) * 4 + x / 128;
                const int dx = x % 128 - 50 - slot % 5 * 4, dy = y % 128 - 60;
                const double r = 10 + 2 * tile, d = std::sqrt((double)(dx * dx + dy * dy));
                uint16_t* p = t + ((size_t)y * 512 + x) * 3;
                p[0] = p[2] = 30000;
                p[1] = d < r ? (uint16_t)(65535 * d / r) : 65535;
            }
    }
}

// Empties slots first..last.
inline void FreeSlots(int first, int last)
{
    for (int slot = first; slot <= last; ++slot)
        RZ_UI_FreeTextureData(slot);
}

}  // namespace overlaytextures
