// Histogram diagram of an RGB16 picture, drawn into display words 0xAARRGGBB.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>

// Counts the tones of the picture (pictureWidth x pictureHeight RGB16; about 150 x 150
// sampled pixels: every max(4, side / 150)-th column and row) into one bin per diagram
// column and draws the diagram into width x height display words, rows `pitch` words
// apart: background 0xFF202020, a dotted grid at fifths (0xFF606060; gridMode 1 every
// line, any other value only the frame lines that fall on the steps), a grey ramp under
// the luminance curve, the colour channels' areas tinting the background above it, and
// the curves of the switched-on channels (red, green, blue, luminance in white; each
// flag non-zero to show). Diagrams 50 columns wide and more are smoothed with a radius
// of max(1, width / 150) bins (smoothed counts are scaled by 64). cumulative turns the
// counts into running sums. The scale is the largest count of the shown channels away
// from the smoothing radius at both ends, so the end bins may leave the diagram.
// Luminance uses the engine's luminance weights (RZ_UI_GetLuminanzConvRGB).
//
// Diagrams below 5 pixels a side take grid steps of 1. Luminance outside 0..65535 (weights
// that do not sum to 1) counts in the first or last bin.
// Returns 0; RZ_ERR_NOBUFFER (-2) for a null display buffer or a size not above 0 (nothing
// drawn) or a null picture (background and grid drawn); RZ_ERR_NOMEMORY (-1) when the
// count arrays (5 x (width + 1) ints, freed before return) cannot be allocated (background
// and grid drawn).
// Calling thread only; reads the luminance weights and nothing else of the engine, so
// any number may run at once on different buffers.
int RZ_UI_calcHistogram(const unsigned short* picture, uint32_t* display, int pitch,
                        int pictureWidth, int pictureHeight, int width, int height,
                        int luminance, int red, int green, int blue, int cumulative,
                        int gridMode);
