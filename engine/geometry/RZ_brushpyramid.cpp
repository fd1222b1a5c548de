// Brush textures and the brush pyramid (see RZ_brushpyramid.h).
#include "geometry/RZ_brushpyramid.h"

#include "core/RZ_memory.h"

bool RZ_BrushTexture(int slot, const uint16_t** pixels, int* width, int* height)
{
    const auto* data = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    const int w = RZ_UI_GetTextureSizeX(slot), h = RZ_UI_GetTextureSizeY(slot);
    if (data == nullptr || RZ_UI_GetTextureItemsize(slot) != 6 || w < RZ_BRUSH_MIN_TEXTURE ||
        h < RZ_BRUSH_MIN_TEXTURE)
        return false;
    *pixels = data;
    *width = w;
    *height = h;
    return true;
}

void RZ_BrushPack(const uint16_t* pixels, int width, int height, uint32_t* packed)
{
    // Keeps only the high byte of each 16-bit channel. For example, R 0xABCD, G 0x1234 and B
    // 0x00FF give 0x00AB1200. G needs no shift, because masking with 0xFF00 already puts its high
    // byte at bits 8..15. The top byte stays 0, which RZ_BrushRunBytes may later fill.
    const size_t n = (size_t)width * (size_t)height;
    for (size_t i = 0; i < n; ++i, pixels += 3)
        packed[i] = ((uint32_t)(pixels[0] >> 8) << 16) | (uint32_t)(pixels[1] & 0xFF00u) | (uint32_t)(pixels[2] >> 8);
}

void RZ_BrushScale(const uint32_t* packed, int texWidth, int b, uint32_t* block)
{
    // Top-left texel of brush b's tile. For b = 6 (tile row 1, tile column 2) it starts 128 rows
    // down and 256 texels across.
    const uint32_t* tile = packed + (size_t)RZ_BRUSH_TILE * (size_t)(b >> 2) * (size_t)texWidth +
                           (size_t)RZ_BRUSH_TILE * (size_t)(b & 3);
    int bound[RZ_BRUSH_TILE + 1];
    for (int s = 1; s <= RZ_BRUSH_TILE; ++s) {
        // Cell bounds are k x (128 / s), computed in float and truncated. For s = 3 this gives 0,
        // 42, 85, 128, so the cells are 42, 43 and 43 texels wide. Every cell is at least one
        // texel wide because 128 / s is at least 1.
        const float e = 128.0f / (float)s;
        for (int k = 0; k <= s; ++k)
            bound[k] = (int)((float)k * e);
        uint32_t* out = block + RZ_BrushSizeOffset(s);
        for (int r = 0; r < s; ++r, out += s) {
            bool visibleRow = false;
            for (int k = 0; k < s; ++k) {
                int n = 0, m = 0;
                uint32_t sr = 0, sg = 0, sb = 0;
                for (int y = bound[r]; y < bound[r + 1]; ++y) {
                    const uint32_t* row = tile + (size_t)y * (size_t)texWidth;
                    for (int x = bound[k]; x < bound[k + 1]; ++x) {
                        ++m;
                        const uint32_t t = row[x];
                        // Transparent texels count toward the cell size m but add nothing to the
                        // colour sums.
                        if (RZ_BrushTransparent(t))
                            continue;
                        ++n;
                        sr += (t >> 16) & 0xFF;
                        sg += (t >> 8) & 0xFF;
                        sb += t & 0xFF;
                    }
                }
                // Transparent share scaled to 0..255 and truncated. For example, 4 transparent
                // texels out of 16 give 12 / 16 x 255 = 191.25, so TT is 191 (the actual value is
                // (m - n) / m, with n visible). A fully visible cell gets 0, and a fully
                // transparent one gets 255 with colour 0 (sums 0, divisor 1).
                const uint32_t TT = m > 0 ? (uint32_t)(int)((float)(m - n) / (float)m * 255.0f) : 255u;
                const uint32_t d = n > 0 ? (uint32_t)n : 1u;
                // Addition acts like a bitwise OR here, because each mean is at most 255 and so
                // stays in its own byte.
                out[k] = (TT << 24) + (sb / d) + ((sr / d) << 16) + ((sg / d) << 8);
                visibleRow = visibleRow || n > 0;
            }
            // The marker replaces only entry 0 of a row in which every cell is fully transparent.
            if (!visibleRow)
                out[0] = RZ_BRUSH_EMPTY_ROW;
        }
    }
}

void RZ_BrushRunBytes(uint32_t* packed, int texWidth)
{
    for (int b = 0; b < RZ_BRUSH_COUNT; ++b)
        for (int y = 0; y < RZ_BRUSH_TILE; ++y) {
            uint32_t* row = packed + (size_t)(RZ_BRUSH_TILE * (b >> 2) + y) * (size_t)texWidth +
                            (size_t)RZ_BRUSH_TILE * (size_t)(b & 3);
            // Column 127 has no texel to its right in the tile, so its top byte is cleared. The
            // walk then goes leftward, so each run count can reuse the count of the column to its
            // right. The transparency test reads only the low 24 bits, so top bytes already
            // rewritten do not change it. For example, if columns 125..127 are transparent,
            // columns 126, 125 and 124 get 1, 2 and 3. A run is at most 127, so it fits in one
            // byte.
            uint32_t run = 0;  // transparent texels from column c + 1 on
            row[RZ_BRUSH_TILE - 1] &= 0x00FFFFFFu;
            for (int c = RZ_BRUSH_TILE - 2; c >= 0; --c) {
                run = RZ_BrushTransparent(row[c + 1]) ? run + 1 : 0;
                row[c] = (row[c] & 0x00FFFFFFu) | (run << 24);
            }
        }
}
