// Brush textures and the brush pyramid of the 3D brush kernels (3D snow cover, 3D
// structure). A brush texture (registry slots 180..194, 16-bit RGB, at least 512 x 512)
// holds 16 brushes of 128 x 128 texels in a 4 x 4 grid: brush b in tile column b & 3 and
// tile row b >> 2. A texel whose three high bytes are FF 00 FF (magenta) is transparent.
//
// Packed texture: the texture as 32-bit texels 0x00RRGGBB (the high bytes of the 16-bit
// channels). Pyramid: 16 blocks of RZ_BRUSH_BLOCK entries, one per brush; within a block,
// size s (1..128) starts at RZ_BrushSizeOffset(s) and holds s x s entries 0xTTRRGGBB
// (TT the transparent share 0..255, RR GG BB the mean of the visible texels), box
// averages of the tile over truncated single-precision bounds. A row without a visible
// texel starts with RZ_BRUSH_EMPTY_ROW.
#pragma once

#include <cstddef>
#include <cstdint>

#define RZ_BRUSH_TILE 128
#define RZ_BRUSH_COUNT 16
#define RZ_BRUSH_BLOCK 707264  // 1^2 + 2^2 + ... + 128^2
#define RZ_BRUSH_PYRAMID_BYTES ((size_t)RZ_BRUSH_COUNT * RZ_BRUSH_BLOCK * 4)
#define RZ_BRUSH_EMPTY_ROW 0xFFFFFFFFu
#define RZ_BRUSH_MAGENTA 0x00FF00FFu
#define RZ_BRUSH_MIN_TEXTURE 512

// First entry of size s within a block: (s - 1) s (2 s - 1) / 6.
inline size_t RZ_BrushSizeOffset(int s)
{
    return (size_t)(s - 1) * (size_t)s * (size_t)(2 * s - 1) / 6;
}

// True when a packed texel is transparent (its low 24 bits are magenta).
inline bool RZ_BrushTransparent(uint32_t texel)
{
    return (texel & 0x00FFFFFFu) == RZ_BRUSH_MAGENTA;
}

// The brush texture of registry slot `slot`: its pixels, width and height when the slot
// holds 16-bit RGB of at least 512 x 512; false otherwise (the kernels then return -1).
bool RZ_BrushTexture(int slot, const uint16_t** pixels, int* width, int* height);

// Packs width x height 16-bit RGB pixels into 0x00RRGGBB texels.
void RZ_BrushPack(const uint16_t* pixels, int width, int height, uint32_t* packed);

// Block of brush b (0..15) of the pyramid: every size 1..128 of the tile, box-averaged.
// `texWidth` is the row stride of the packed texture.
void RZ_BrushScale(const uint32_t* packed, int texWidth, int b, uint32_t* block);

// Run bytes for the pyramid-less painting: in every tile row of the 16 brushes, the top
// byte of the texel in tile column c (0..126) becomes the number of consecutive
// transparent texels from column c + 1 on within the tile; column 127 gets 0.
void RZ_BrushRunBytes(uint32_t* packed, int texWidth);
