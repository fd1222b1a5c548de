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
