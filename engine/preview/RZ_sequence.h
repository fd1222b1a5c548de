// Sequence player of a series: the frame that cross-fades two images with their fusion
// weights, and the film strip of thumbnails of the whole series.
//
// Both drivers keep their values in records on their own stack (pdata1 of their tasks)
// and wait for their tasks. The frame reads the engine's manual-weight table
// RZ_mwtemp_table as the last fusion left it (read only); the strip resizes with the
// threaded RZ_MT_zoomPreviewPicture. Same words for any thread count.
#pragma once

#include <cstdint>

// Draws the packed viewWidth x viewHeight display view (words 0xFFRRGGBB) from the
// width x height RGB16 images A and B with their automatic (unsigned) and manual (signed)
// 16-bit weight maps. The effective weight of a pixel is weight + 2 M[manual + 32768]
// (M = RZ_mwtemp_table), 0 when that is negative.
// f = (int)(position x 256) with fadeFlag 1, else 0 below position 0.5 and 256 from it;
// g = (int)(emphasis x 255), u = 256 - g; both clamped to their ranges. View pixel (k, j)
// takes the nearest pixel (column (int)(k W / viewWidth), row (int)(j / viewHeight H)),
// c = (f B + (256 - f) A) >> 8 per channel and w from the effective weights wA, wB:
//   mode 0: w = min(255, (f wB + (256 - f) wA) >> 16); over a checker board of 8-pixel
//     squares of the interface background (full squares: each 8-bit channel with its
//     lowest bit cleared; the others: that halved) v = (c w + bg 256 (256 - w)) >> 8 and
//     the channel is min(255, (g v + u c) >> 16);
//   mode 1: w = ((f wB + (256 - f) wA) >> 16) x 3 >> 1 and the channel is
//     min(255, (g ((w c) >> 8) + u c) >> 16);
//   mode 2: mode 0 in the columns below viewWidth / 2, mode 1 in the others.
// Rows in RZ_idealThreadCount bands. Returns 0; -2 (nothing drawn) when a buffer is null
// or a size is not above 0.
int RZ_UI_previewSequenceBlend(int width, int height, const unsigned short* pictureA,
                               const unsigned short* weightsA, const short* manualA,
                               const unsigned short* pictureB, float position, float emphasis,
                               const unsigned short* weightsB, const short* manualB,
                               int viewWidth, int viewHeight, uint32_t* view, int displayMode,
                               int fadeFlag);

// Draws the film strip of `count` width x height RGB16 images into the packed
// stripWidth x stripHeight display buffer. Thumbnails are tw = (int)(W stripHeight / H)
// wide and stripHeight high; m = max(1, stripWidth / tw) of them lie at
// x = (int)(i / max(1, m - 1) x (stripWidth - tw)), clipped to the strip, on 0x2E00 grey.
// Without interpolation thumbnail i shows image min(count - 1, x count / stripWidth);
// with it images a = min(count - 1, (int)p) and b = min(count - 1, (int)p + 1) for
// p = x max(1, count - 1) / stripWidth, blended with d = (int)((p - a) 256). The rows 0..6
// from the top and from the bottom are grey except sprocket holes (rows 3..5 of each
// edge, columns with column mod 8 in 2..5). Allocates the working strip and two
// thumbnails. Returns 0; -1 when an allocation fails or the thumbnail width is 0
// (W stripHeight < H) or a size or count is not above 0; -2 for a null display buffer,
// picture array or picture. On failure the display buffer is untouched.
int RZ_UI_previewSequenceTimeline(int width, int height, int stripWidth, int stripHeight,
                                  int count, const unsigned short* const* pictures,
                                  uint32_t* display, int interpolate);
