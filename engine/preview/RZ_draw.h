// Drawing primitives of the engine's diagrams and point symbols: pixels, points, a dotted
// grid and straight lines, written straight into RGB16 pictures (3 unsigned 16-bit values
// per pixel) or into display words 0xAARRGGBB.
//
// Every function runs on the calling thread, allocates nothing, reads no engine state and
// clips to the buffer; any number of them may run at once on different buffers.
// Pixel offsets are computed in size_t.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>

// Point outline, point interior and grid frame values (all three channels).
#define RZ_POINT_RIM 0x3FFF
#define RZ_POINT_FILL 0xFFFF
#define RZ_GRID_FRAME 0xBFFF

// Sets pixel (x, y) of the RGB16 buffer (rows `pitch` pixels apart) to (red, green, blue)
// when 0 <= x < width and 0 <= y < height; else does nothing. Null buffer: nothing.
void RZ_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer,
                   int red, int green, int blue);

// Point symbol: a square of side 2 radius + 1 around (x, y), its outline RZ_POINT_RIM and
// its interior RZ_POINT_FILL in all channels. The centre is first clamped to
// 1..width - 2 and 1..height - 2 (so a point on the edge shows whole on a buffer of at
// least 3 x 3); pixels outside the buffer are skipped. Null buffer: nothing.
void RZ_paintPoint(int x, int y, int width, int height, int pitch, int radius,
                   unsigned short* buffer);

// The same square blended over the buffer: with k = trunc(opacity x 256) each channel
// becomes (k c + old (256 - k)) >> 8.
void RZ_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius,
                          float opacity, unsigned short* buffer);

// Dotted grid of divisions + 1 horizontal lines (row trunc((height - 1) - i (height - 1) /
// divisions), i = 0..divisions, from the bottom up) and as many vertical lines (column
// trunc(i (width - 1) / divisions)); every second pixel from column 0 or row 0 is a dot.
// Dots on the buffer's edge rows and columns become RZ_GRID_FRAME, inner dots are
// lightened halfway towards 49151.25 (v -> trunc(v 0.5 + 24575.625)); horizontal lines
// are drawn first. Returns 0 (also for divisions < 0, which draw nothing);
// RZ_ERR_NOBUFFER (-2), drawing nothing, for a null buffer, a size not above 0 or
// 0 divisions.
int RZ_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int divisions);

// One-pixel lines. With length = |(x1, y1) - (x0, y0)| (float): n = trunc(length) samples
// along the unit direction, sample i at (x0, y0) + (i + 0.5) direction, truncated to
// ints; a length of 0 draws the one pixel (x0, y0), a length between 0 and 1 nothing, so
// the end point itself is never drawn. Samples outside the buffer are skipped.
// The RGB16 lines use the width as row pitch. Return 0, or RZ_ERR_NOBUFFER (-2) for a
// null buffer.

// Sets each sample to (red, green, blue).
int RZ_lineToBuffer(unsigned short* buffer, int width, int height, int red, int green, int blue,
                    float x0, float y0, float x1, float y1);

// Blends each sample: channel = trunc(old (1 - opacity) + colour opacity).
int RZ_lineToBufferOpacity(unsigned short* buffer, int width, int height, int red, int green,
                           int blue, float x0, float y0, float x1, float y1, float opacity);

// Sets the 3 x 3 block around each sample (each pixel only inside the buffer).
int RZ_lineToBuffer3x3(unsigned short* buffer, int width, int height, int red, int green,
                       int blue, float x0, float y0, float x1, float y1);

// Writes 0xFF000000 + (red << 16) + (green << 8) + blue (8-bit components) at
// row x pitch + column of a display buffer; takes at most `height` samples. The blue
// component is the last argument.
int RZ_lineToArgbPitchBuffer(uint32_t* buffer, int pitch, int width, int height, int red,
                             int green, float x0, float y0, float x1, float y1, int blue);
