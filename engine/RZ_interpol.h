// Texture sampling: bilinear fetches at fractional positions from interleaved RGB
// pictures (16 bits per channel, or 8 bits per channel for textures of the texture
// registry), in 14-bit fixed point, either clamped to the picture's edge or wrapped
// around it (tileable textures), plus two nearest-element fetches from grids.
//
// Common rules:
// - Pictures are row-major, three channels per pixel (red, green, blue), width x 3 values
//   per row. Pixel (i, j) sits at x = i, y = j.
// - Clamped members: ix = (int)x, iy = (int)y clamped to the picture, the right and lower
//   neighbours clamped to the last column and row. The fractions come from the unclamped
//   truncation, so a coordinate left of or above the picture gives a negative fraction
//   (the sample extrapolates from the first two columns or rows).
// - Wrapped members (Seemless): x and y are brought into the picture by adding or
//   subtracting its size; the neighbour after the last column or row is the first.
// - Weights have 14 fraction bits (16384 = 1.0): each column is blended down first, then
//   the two columns across, each product shifted right by 14 (by 6 in the vertical step
//   of 8-bit members, which lifts 8-bit values to the 16-bit scale: 255 gives 65280).
// - Float results are 16-bit-scale values x (1/65535); ToInt, AddToInt and ToUShort
//   members deliver the 16-bit-scale values themselves.
// - A null picture or a width or height below 1 gives zeros (added members add nothing);
//   coordinates are limited to +-1e9 and NaN counts as -1e9, so no coordinate reads
//   outside the picture.
//
// All members are pure: no state, no allocation; kernels call them from any number of
// tasks at once.
#pragma once

#include "core/RZ_math.h"

#include <cstdint>

// Two floats (red and green, or red and blue, per member).
struct RZ_float2 {
    float x, y;
};

// ---- 16-bit RGB, clamped ----------------------------------------------------------------

// Bilinear sample, R, G, B as floats 0..1.
RZ_float3 RZ_tex2D16intBilinear(int width, int height, const unsigned short* picture, float x, float y);
// One channel (red, green or blue) as a float 0..1.
float RZ_tex2D16intBilinearR(int width, int height, const unsigned short* picture, float x, float y);
float RZ_tex2D16intBilinearG(int width, int height, const unsigned short* picture, float x, float y);
float RZ_tex2D16intBilinearB(int width, int height, const unsigned short* picture, float x, float y);
// Red and green as floats (x = red, y = green).
RZ_float2 RZ_tex2D16intBilinearRG(int width, int height, const unsigned short* picture, float x, float y);
// R, G, B on the 16-bit scale written through the pointers.
void RZ_tex2D16intBilinearToInt(int width, int height, const unsigned short* picture,
                                int* r, int* g, int* b, float x, float y);
// R, G, B on the 16-bit scale added to *r, *g, *b.
void RZ_tex2D16intBilinearAddToInt(int width, int height, const unsigned short* picture,
                                   int* r, int* g, int* b, float x, float y);
// R, G, B as unsigned 16-bit values (limited to 0..65535, which only the extrapolation
// left of or above the picture can leave).
void RZ_tex2D16intBilinearToUShort(int width, int height, const unsigned short* picture,
                                   unsigned short* r, unsigned short* g, unsigned short* b,
                                   float x, float y);
// As ToUShort, but 0, 0, 0 when (int)x or (int)y is below 0, (int)x is width - 1 or more
// or (int)y is height - 1 or more.
void RZ_tex2D16intBilinearToUShortBlackBorder(int width, int height, const unsigned short* picture,
                                              unsigned short* r, unsigned short* g,
                                              unsigned short* b, float x, float y);
// Green on the 16-bit scale.
int RZ_tex2D16intBilinearGreenToInt(int width, int height, const unsigned short* picture, float x, float y);
// (0.3333 x (R + G + B) / 65535 - mean)^2 of the bilinear sample.
float RZ_tex2D16intBilinearAddVar(int width, int height, const unsigned short* picture, float mean,
                                  float x, float y);
// One RGB16 pixel written to out[0..2]; the weights come from the zoom table
// RZ_izoomtable[(int)(fraction x 65535) modulo 65536] instead of fraction x 16384.
void RZ_tex2D16intAlignToUShort(int width, int height, const unsigned short* picture,
                                unsigned short* out, float x, float y);
// Bilinear sample of a one-channel 16-bit picture (width values per row), float 0..1.
float RZ_tex2D16ushortBilinearGrey(int width, int height, const unsigned short* picture, float x, float y);

// ---- 16-bit RGB, unsigned clamping (negative coordinates give the last column/row) -----

// Nearest pixel at ((int)x, (int)y); R, G, B as ints.
void RZ_ui64_tex2D16intToInt(int width, int height, const unsigned short* picture,
                             int* r, int* g, int* b, float x, float y);
// Bilinear sample with the same unsigned clamping; R, G, B as ints.
void RZ_ui64_tex2D16intBilinearToInt(int width, int height, const unsigned short* picture,
                                     int* r, int* g, int* b, float x, float y);

// ---- 16-bit RGB, wrapped ----------------------------------------------------------------

RZ_float3 RZ_tex2D16intBilinearSeemless(int width, int height, const unsigned short* picture, float x, float y);
void RZ_tex2D16intBilinearSeemlessToInt(int width, int height, const unsigned short* picture,
                                        int* r, int* g, int* b, float x, float y);
float RZ_tex2D16intBilinearSeemlessG(int width, int height, const unsigned short* picture, float x, float y);
// Red and blue as floats (x = red, y = blue).
RZ_float2 RZ_tex2D16intBilinearSeemlessRB(int width, int height, const unsigned short* picture, float x, float y);

// ---- 8-bit RGB textures -------------------------------------------------------------------

RZ_float3 RZ_tex2D8intBilinear(int width, int height, const unsigned char* texture, float x, float y);
// Red and green as floats (x = red, y = green).
RZ_float2 RZ_tex2D8intBilinearRG(int width, int height, const unsigned char* texture, float x, float y);
// Green on the 16-bit scale (0..65280).
int RZ_tex2D8intBilinearGreenToInt(int width, int height, const unsigned char* texture, float x, float y);
RZ_float3 RZ_tex2D8intBilinearSeemless(int width, int height, const unsigned char* texture, float x, float y);
float RZ_tex2D8intBilinearSeemlessG(int width, int height, const unsigned char* texture, float x, float y);
// Green on the 16-bit scale (0..65280), wrapped.
int RZ_tex2D8intBilinearSeemlessGToInt(int width, int height, const unsigned char* texture, float x, float y);
// Red and blue as floats (x = red, y = blue).
RZ_float2 RZ_tex2D8intBilinearSeemlessRB(int width, int height, const unsigned char* texture, float x, float y);
// Wrapped sample of a texture and of a map of the same size: the texture's R, G, B into
// *colour, the map's red and blue into uv[0] and uv[2] (uv[1] untouched). The vertical
// step is P1 x 256 + ((P2 - P1) x fy >> 6). Null outputs are skipped.
void RZ_tex2D8intBilinearSeemlessRGBUV(int width, int height, const unsigned char* texture,
                                       const unsigned char* map, RZ_float3* colour, float* uv,
                                       float x, float y);
// As RGBUV, but the samples are added to *colour, uv[0] and uv[2].
void RZ_tex2D8intBilinearSeemlessRGBUVadd(int width, int height, const unsigned char* texture,
                                          const unsigned char* map, RZ_float3* colour, float* uv,
                                          float x, float y);

// ---- nearest-element fetches from grids -----------------------------------------------

// Element ((int)y clamped to 0..(int)height-1) x (int)width + ((int)x clamped to
// 0..(int)width-1) of a grid of float triples; (0, 0, 0) for a null or empty grid.
RZ_float3 RZ_tex2D(const RZ_float3* grid, float x, float y, float width, float height);
// The same for a grid of 32-bit unsigned values; 0 for a null or empty grid.
uint32_t RZ_val2D(const uint32_t* grid, float x, float y, float width, float height);
