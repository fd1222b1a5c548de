// Small setting pictures drawn by the engine into display words 0xAARRGGBB (rows `pitch`
// words apart): the fusion output sigmoid, the latitude-optimiser exponent curve, the
// superquadric kernel shape and the colour-temperature bar; the 16-bit twins of the
// latitude curve and the kernel shape (RGB16, rows `pitch` pixels apart); and the white
// reference of the loader's white balance.
//
// Every function runs on the calling thread and allocates nothing; the renderers read only
// the settings named below, so any number may run at once on different buffers. Sizes are
// trusted; a null buffer gives RZ_ERR_NOBUFFER (-2) and draws nothing.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>

// Fusion output sigmoid for the slider value s (0..1): the interface background colour
// (RZ_UI_GetBackgroundColor, alpha 0xFF), a dotted grid at quarters (0xFF808080) and,
// under the curve v(t) = (1 / (b e^(-a (10 t - 5)) + 1) - low) / (high - low) with
// t = column / (width - 1) and the coefficients of RZ_calcHDRSigmoidCoefficients, the
// grey ramp of the column (trunc(column / width x 255)). Returns 0 or -2.
int RZ_UI_argb_paintHDRsigmoidCurve(uint32_t* display, int width, int height, int pitch,
                                    float slider);

// Latitude exponent e: background 0xFF2E2E2E; column i filled with its grey ramp from row
// trunc((1 - (i / width)^e) x height) (at least 0) to the bottom. Returns 0 or -2.
int RZ_UI_argb_paintOptimizeLatitudeExponent(uint32_t* display, int width, int height,
                                             int pitch, float exponent);

// The same columns in 16-bit grey trunc(i / width x 65535), the rest of the buffer left as
// it was. Returns 0 or -2.
int RZ_UI_paintOptimizeLatitudeExponent(unsigned short* buffer, int width, int height,
                                        int pitch, float exponent);

// Superquadric kernel shape of exponent e (a circle for 1, a diamond for 2, a square as e
// approaches 0) in white on 0xFF2E2E2E, with white axes: the column width / 2 over every
// row and the row height / 2 over the columns 0..width - 2. Row i spans the columns
// width / 2 - trunc(half) up to, not including, width / 2 + trunc(half), with
// t = |i - height / 2| / (height / 2) and half = width / 2 x (1 - t^(2 / e))^(e / 2) in
// double precision. Returns 0 or -2.
int RZ_UI_argb_paintSuperquadricKernel(uint32_t* display, int width, int height, int pitch,
                                       float exponent);

// The kernel shape alone, 0xFFFF in all channels, without background or axes. Returns 0 or
// -2.
int RZ_UI_paintSuperquadricKernel(unsigned short* buffer, int width, int height, int pitch,
                                  float exponent);

// Colour-temperature bar: column i shows the colour of the temperature
// low + (i / width) (high - low) (RZ_UI_GetRGBFromTemperatur) in every row; the indicator
// column m = trunc(width x position) (at most width - 1) shows the inverted colour, the
// columns m - 2 and m - 1 a light edge ((c + 0.7) / 2) and m + 1, m + 2 a dark edge
// ((c + 0.3) / 2). Returns the temperature at the position, low + (high - low) x position;
// -2.0 for a null buffer.
float RZ_UI_paintColorTemperatur(uint32_t* display, int width, int height, int pitch, float low,
                                 float high, float position);

// White reference of the loader's white balance: for a temperature of 0 or more the
// temperature's colour (RZ_UI_GetRGBFromTemperatur); for a negative temperature the
// squares (in double precision) of the picture's mean red, green and blue
// (RZ_GetWhiteValueFromPicture, 0..1). Null outputs are skipped. Any thread.
void RZ_UI_GetWhiteValue(const unsigned short* picture, float* red, float* green, float* blue,
                         float temperature, float width, float height);
