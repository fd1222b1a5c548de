// Colour pickers of the interface resting on engine geometry.
//
// Colour circle of the colour and position pickers: a point of the unit square mapped
// to a colour and back. Hue runs around the centre (0.5, 0.5), starting 90 degrees on;
// saturation grows and brightness falls with the distance from the centre (white at the
// centre, black on the rim and outside).
//
// Style colour field of the interface colour window: a hue band of seven key colours
// along the top that fades to grey downwards, with the picked point drawn as a small
// square, and the reverse search that places a given style colour on it.
//
// Display pixels are 32-bit words 0xAARRGGBB, rows `pitch` pixels apart (pitch at least
// width). Every function here is pure: it reads no engine state, allocates nothing and
// may run on any thread, also in parallel with the others.
#pragma once

#include <cstdint>

// Writes the circle's colour at the relative position (x, y), both 0..1, as red, green
// and blue in 0..1. Positions farther than 0.5 from the centre give black. Null outputs
// are skipped.
void RZ_UI_PostoRGB(float* red, float* green, float* blue, float x, float y);

// The position (x, y) on the circle whose colour is nearest (squared distance) to the
// colour red, green, blue (0..1): a search over a 256 x 256 grid, coarse in steps of 4,
// then every grid point within 4 of the coarse best. Among equal distances the first
// found wins; white gives exactly the centre (0.5, 0.5). Null outputs are skipped.
void RZ_UI_RGBtoPos(float* x, float* y, float red, float green, float blue);

// Draws the colour circle over width x height pixels (pixel (j, i) shows the colour at
// (j / width, i / height)), opaque. Returns 0, or -2 for a null buffer (nothing drawn).
int RZ_UI_argb_paintColorCircle(uint32_t* buffer, int width, int height, int pitch);

// The same circle converted to grey with the luminance weights: grey =
// (int)((weightRed * red + weightGreen * green + weightBlue * blue) * 255), limited to
// 0..255. Returns 0, or -2 for a null buffer (nothing drawn).
int RZ_UI_argb_paintColorCircleGreyscale(uint32_t* buffer, int width, int height, int pitch,
                                         float weightRed, float weightGreen, float weightBlue);

// Draws the style colour field over width x height pixels, in its bright form (every
// channel times 1.9) when `bright` is non-zero, with the picked point at the relative
// position (x, y) marked by a 7 x 7 square (dark rim, light inside; clipped at the field's
// edges). Returns the field's colour at the picked pixel as 0x00RRGGBB, taken before the
// mark is drawn; 0x5F5F5F for a null buffer or an empty field (nothing drawn) and for a
// point outside the field (the field is drawn without a mark).
uint32_t RZ_UI_paintStyleColorSelect(uint32_t* buffer, int width, int height, int pitch,
                                     int bright, float x, float y);

// The relative position (column / width, row / height) of the pixel of a width x height
// style field (bright form when `bright` is non-zero) whose colour is nearest to
// `colour` (0x00RRGGBB; sum of the channel differences, the first pixel wins among equal
// distances). (0.5, 0.5) when the field is empty. Null outputs are skipped.
void RZ_UI_getStyleColorSelectPos(int width, int height, uint32_t colour, int bright, float* x,
                                  float* y);
