// Whole-picture format conversions and re-orderings of the engine core.
//
// Engine pictures are stored top row first: RGB16 (3 unsigned 16-bit values per pixel,
// red, green, blue), ARGB8888 display words 0xAARRGGBB, RGB888 texture bytes and 8-bit
// grey masks. FreeImage bitmaps are stored bottom row first, so every conversion between
// the two turns the rows over: engine row y is scan line height - 1 - y.
//
// 8-bit values become 16-bit values by a shift left by 8 (255 gives 65280, not 65535);
// 16-bit values become 8-bit values by their high byte.
//
// Every driver splits the rows into bands (RZ_BandEnd), queues one task per band on the
// task pool and waits for them before it returns. A driver's parameters travel with its
// tasks (not in file statics), so drivers on different threads (GUI, load threads, job
// threads) do not disturb each other. Bands write disjoint rows; the result does not
// depend on the thread count.
#pragma once
#include "core/RZ_types.h"

#include <cstddef>
#include <cstdint>

struct FIBITMAP;  // FreeImage bitmap (FreeImage.h)

// ---------------------------------------------------------------------------
// Display and texture conversions
// ---------------------------------------------------------------------------

// Every RGB16 pixel of width x height becomes 0xff000000 | (R >> 8) << 16 | (G >> 8) << 8
// | (B >> 8). Does nothing for a null buffer or a size not above 0.
// RZ_idealThreadCount bands; allocates nothing. The picture is always whole: bands the pool
// refuses under a cancel request run on the calling thread.
void RZ_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short* source,
                                  uint32_t* destination);

// Every RGB16 pixel becomes the three bytes R >> 8, G >> 8, B >> 8. Same checks, bands and
// cancel rule.
void RZ_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short* source,
                                unsigned char* destination);

// False-colour display of the region x0..x1-1, y0..y1-1 of a 16-bit single-channel
// picture (bounds clamped to the source size): each value is looked up by its high byte
// in a 256-entry palette and written to the destination from its top-left corner, rows
// destinationWidth words apart (the region is also clipped to the destination size).
// Hi: dark yellow ramp to orange-red; HiLo: blue - purple - black - olive - red. With
// alphaRamp set the palette carries an alpha ramp (Hi: alpha = index; HiLo: transparent
// in the middle). Does nothing for null buffers or sizes not above 0.
// RZ_idealThreadCount bands over the region's rows; allocates nothing.
void RZ_MT_ConvertRGB16toARGB8888_Hi(int sourceWidth, int sourceHeight, int x0, int y0, int x1,
                                     int y1, int destinationWidth, int destinationHeight,
                                     const unsigned short* source, uint32_t* destination,
                                     int alphaRamp);
void RZ_MT_ConvertRGB16toARGB8888_HiLo(int sourceWidth, int sourceHeight, int x0, int y0,
                                       int x1, int y1, int destinationWidth,
                                       int destinationHeight, const unsigned short* source,
                                       uint32_t* destination, int alphaRamp);

// ---------------------------------------------------------------------------
// Bottom-up pixel blocks (the pixel work behind the FreeImage conversions; usable on any
// block whose first scan line is the bottom row and whose rows are `pitch` bytes apart)
// ---------------------------------------------------------------------------

// 8-bit colour scan lines (bytesPerPixel >= 3, bytes blue, green, red[, ...]) into RGB16:
// engine row y, pixel x = (red << 8, green << 8, blue << 8) of scan line height - 1 - y.
// Does nothing for null pointers, sizes not above 0, bytesPerPixel < 3 or a pitch below
// width x bytesPerPixel. `bands` row bands (values below 1 count as 1).
void RZ_MT_ConvertBottomUpBGR8toRGB48(int width, int height, const unsigned char* scanLines,
                                      size_t pitch, int bytesPerPixel, unsigned short* destination,
                                      int bands);

// RGB16 scan lines into RGB16: width x 6 bytes of scan line y are copied into engine row
// height - 1 - y. Same checks (pitch at least width x 6) and bands.
void RZ_MT_ConvertBottomUpRGB48toRGB48(int width, int height, const unsigned char* scanLines,
                                       size_t pitch, unsigned short* destination, int bands);

// Range-compressing float reader. On the calling thread: every negative component of the
// block is set to 0 in the block itself; minimum (from 1e8) and maximum (from 0) over all
// components; when the maximum is not above the minimum it becomes minimum + 0.001;
// range = maximum - minimum; add = ln(ln(range) + 1) when range > 1, else 0; prints
// "Min: %f | Max: %f -> add: %f\r\n"; exponent = 1 / (gamma + add). Then on the pool:
// engine row height - 1 - y receives ((v - minimum) / range) ^ exponent x 65535 of each
// component v of scan line y, truncated and clamped to 0..65535 (NaN gives 0).
// Does nothing for null pointers, sizes not above 0 or a pitch below width x 12.
void RZ_MT_ConvertBottomUpRGBFtoRGB48(int width, int height, unsigned char* scanLines,
                                      size_t pitch, float gamma, unsigned short* destination,
                                      int bands);

// Float writer: component c of scan line y = (component c of engine row height - 1 - y
// / 65535) ^ gamma. Same checks and bands.
void RZ_MT_ConvertRGB48toBottomUpRGBF(int width, int height, const unsigned short* source,
                                      float gamma, unsigned char* scanLines, size_t pitch,
                                      int bands);

// 8-bit writer: scan line y receives the high bytes of engine row height - 1 - y, stored
// blue, green, red (3 bytes per pixel, FreeImage's order on little-endian machines). Same
// checks (pitch at least width x 3) and bands.
void RZ_MT_ConvertRGB48toBottomUpBGR8(int width, int height, const unsigned short* source,
                                      unsigned char* scanLines, size_t pitch, int bands);

// 16-bit writer: engine row height - 1 - y copied unchanged into scan line y. Same checks
// (pitch at least width x 6) and bands.
void RZ_MT_ConvertRGB48toBottomUpRGB48(int width, int height, const unsigned short* source,
                                       unsigned char* scanLines, size_t pitch, int bands);

// ---------------------------------------------------------------------------
// FreeImage bitmaps (engine/convert/RZ_freeimage.cpp; needs the FreeImage library)
//
// Each checks that the bitmap is of the expected type and at least width x height and
// that the pitch fits the bitmap; otherwise it writes nothing. Bands:
// RZ_idealThreadCount x RZ_idealThreadMultiplier. Allocate nothing.
// ---------------------------------------------------------------------------

// 8-bit colour bitmap (24 or 32 bits per pixel) into RGB16; bytes per pixel = the
// bitmap's line length / width. The pitch argument is not needed (rows are fetched by
// scan line).
void RZ_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int pitch,
                                 unsigned short* destination);
// FreeImage RGB16 bitmap into RGB16, rows `pitch` bytes apart.
void RZ_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch,
                                unsigned short* destination);
// FreeImage RGBF bitmap into RGB16 with the range compression of
// RZ_MT_ConvertBottomUpRGBFtoRGB48 and the HDR gamma setting; changes negative
// components of the bitmap to 0.
void RZ_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch,
                               unsigned short* destination);
// RGB16 into a FreeImage RGBF bitmap: (value / 65535) ^ HDR gamma setting.
void RZ_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap,
                             const unsigned short* source);

// ---------------------------------------------------------------------------
// Orientation (in place)
// ---------------------------------------------------------------------------

// Turns an RGB16 / 8-bit grey buffer upside down: row y swaps with row height - 1 - y
// for the upper height / 2 rows (a middle row stays). RZ_idealThreadCount bands of the
// upper half. Each task does nothing while the engine cancel request is set, so a
// cancelled flip may be left partly done. Null buffers or sizes not above 0: nothing.
void RZ_MT_FlipImageBuffer_ushort3(unsigned short* buffer, int width, int height);
void RZ_MT_FlipImageBuffer_uchar(unsigned char* buffer, int width, int height);

// Mirrors an RGB16 / 8-bit grey buffer left to right: pixel x swaps with pixel
// width - 1 - x (a middle column stays). RZ_idealThreadCount bands; same cancel rule.
void RZ_MT_MirrorImageBuffer_ushort3(unsigned short* buffer, int width, int height);
void RZ_MT_MirrorImageBuffer_uchar(unsigned char* buffer, int width, int height);

// ---------------------------------------------------------------------------
// Rotation, twirl and zoom
// ---------------------------------------------------------------------------

// Rotates, twirls and zooms an RGB16 picture about the centre (width x centreX,
// height x centreY). angle = (rotation - 0.75) x 2 pi, twist = (0.5 - twirl) x 0.01
// radians per pixel of radius, scale = 0.9995 / (1 + zoom); rotation 0.5, twirl 0.5 and
// zoom 0 leave the picture unchanged up to the factor 0.9995 and the bilinear sampling.
// seamless 0: positions outside the picture give black; seamless 1: the picture wraps.
// Allocates a working RGB16 picture of width x height (freed before returning); the
// destination may be the source. Returns 0, RZ_ERR_NOMEMORY (-1) when the working
// picture cannot be allocated, RZ_ERR_NOBUFFER (-2) for a null buffer (the destination is
// unchanged in both cases). Sizes not above 0: returns 0 and does nothing.
// Rows run in max(1, height / (threads x 64)) batches of
// RZ_idealThreadCount x RZ_idealThreadMultiplier bands.
int RZ_UI_RotateBuffer(int width, int height, const unsigned short* source,
                       unsigned short* destination, int seamless, float rotation, float twirl,
                       float zoom, float centreX, float centreY);

// ---------------------------------------------------------------------------
// Mask outline
// ---------------------------------------------------------------------------

// Lightens every pixel of the RGB16 picture that lies on an edge of the 16-bit mask (same
// size): when the 13 mask values of the radius-2 diamond around the pixel (coordinates
// clamped to the picture) hold both zero and non-zero values, each channel c becomes
// (c + 65535) >> 1. Returns 0; RZ_ERR_NOBUFFER (-2) for a null buffer. Batches and bands
// as the rotation.
int RZ_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short* picture,
                                   const unsigned short* mask);
