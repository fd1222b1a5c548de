// Weight-map thumbnail and pixel magnifier of the central view.
#pragma once

#include <cstdint>

// Renders the rectangle (x0, y0)-(x1, y1) of a weight map (unsigned 16-bit, sw values a
// row) with its manual corrections (signed 16-bit, same layout) as grey display words
// into dw x dh words of the destination (dp words a row), with the nearest-pixel sampling
// of RZ_UI_previewColor (preview/RZ_display.h). For the sampled value,
// v = (weight + 2 x RZ_mwtemp_table[manual + 32768]) >> 8: black 0xFF000000 below 0,
// white above 255, else the grey 0xFF000000 + v x 0x010101.
// Writes nothing for a null buffer, dw or dh below 1, or sw or sh below 1.
// RZ_idealThreadCount row bands on the task pool (the same words for any thread count;
// refused bands run on the calling thread); the record travels with the tasks. Reads the
// manual-weight table RZ_mwtemp_table, which only the fusion's start rewrites; allocates
// nothing.
void RZ_UI_previewWeightmap(const unsigned short* weights, const short* manual,
                            uint32_t* destination, float dw, float dh, float dp, float sw,
                            float sh, float x0, float y0, float x1, float y1);

// Pixel magnifier: columns x rows cells of the colours (one word 0x..RRGGBB per cell, row
// by row) drawn into viewWidth x viewHeight display words (viewWidth words a row). Cells are
// viewWidth / columns by viewHeight / rows pixels (integer division); a cell's inside
// takes its colour with alpha 0xFF, its outermost pixels are the frame: 0xFF2E2E2E, white
// for the centre cell (columns / 2, rows / 2), and always white on the view's outer edge.
// Pixels right of or below the last whole cell are left as they are.
// Writes nothing for a null buffer, columns or rows below 1, or a view smaller than one
// pixel per cell. Calling thread; allocates nothing; touches no engine state.
void RZ_UI_previewPixelGrid(int viewWidth, int viewHeight, int columns, int rows,
                            const uint32_t* colours, uint32_t* destination);
