// Stencil retouch: colour-direction table shared by the stencil search.
#pragma once

#include <cstdint>

// 32 x 32 x 32 cells indexed by (r5 << 10) | (g5 << 5) | b5, the top five bits of each
// 16-bit channel (channel >> 11). Each entry is the unit colour direction of its cell
// packed as 0xRRGGBB (each component 0..255); cell (0, 0, 0) holds 0.
extern int32_t RZ_stencil_rgb[32768];

// Fills RZ_stencil_rgb. Called once at engine start-up; allocates nothing; must not run
// while a stencil search reads the table.
void RZ_StencilSetupTables();

// Copies every stencil patch within the picture: for stencil i = 0 .. count - 1, the disc
// of radius[i] x min(width, height) pixels around (sourceX[i], sourceY[i]) onto
// (destinationX[i], destinationY[i]) (coordinates relative, 0..1); destination and source
// may be the same RGB16 picture. Placeholder until the stencil retouch engine is built:
// it copies nothing yet.
void RZ_UI_StencilCopyAll(int count, float* destinationX, float* destinationY, float* radius,
                          float* sourceX, float* sourceY, int width, int height,
                          unsigned short* destination, unsigned short* source);
