// Manual weight brushes: paint, flat and smooth dabs on a signed 16-bit manual weight map.
//
// A manual weight map holds width x height signed 16-bit values, row-major without gaps,
// in -32767..32767 with 0 neutral. A dab sits at (x, y) in map pixels with radius R > 0;
// its integer centre is (trunc(x), trunc(y)), its integer radius r = trunc(R), and it never
// reaches beyond the square |dx| <= r, |dy| <= r nor beyond the map (a dab partly or wholly
// outside the map changes only what lies inside).
//
// Brush types 0..9 (the shape and the weight profile of a dab; h = r >> 1):
//   0 disc        |dx| <= trunc(sqrt(r^2 - dy^2)),  paint (r^2 - dx^2 - dy^2) / R^2
//   1 soft square                                   paint 1 - max(|dx|, |dy|) / R
//   2 hard square                                   paint 0.25 (flat)
//   3 diamond     |dx| + |dy| < r                   paint (1 - (|dx| + |dy|) / R) / 2
//   4 bar         |dy| <= r / 2                     paint 1 - max(|dx|, 2|dy|) / R
//   5 column      |dx| <= r / 2                     paint 1 - max(2|dx|, |dy|) / R
//   6 triangle up    yi - h <= row < yi + h, |dx| <= row - (yi - h)   paint 0.25 (flat)
//   7 triangle down  yi - h <= row < yi + h, |dx| <= (yi + h) - row   paint 0.25 (flat)
//   8 thin bar    |dy| <= r / 8                     paint 1 - max(|dx|, 8|dy|) / R
//   9 thin column |dx| <= r / 8                     paint 1 - max(8|dx|, |dy|) / R
// The smooth weight is the paint profile for types 0 and 3, half of it for 1, 4, 5, 8, 9,
// and 0.5 for 2, 6, 7. A type outside 0..9 is treated as the disc.
//
// Re-entrancy: the *Type functions read no engine setting and write only the given map
// (smoothing allocates its own working region), so they may run on several job threads
// at once on different maps. They read RZ_brtemp_table (built by RZ_UI_Init). The RZ_UI_
// forms read the process-wide brush type (and, for smoothing, the painter panorama mode)
// without a lock; they are safe on job threads as long as those settings only change on
// the GUI thread between strokes, as the weight painting does.
//
// Result codes: RZ_OK (also when the dab lies outside the map or the radius is not above
// 0, nothing changed), RZ_ERR_NOBUFFER for a null map (nothing changed), RZ_ERR_NOMEMORY
// when smoothing cannot allocate its working region (nothing changed).
#pragma once

#include "core/RZ_types.h"

#define RZ_BRUSH_TYPE_COUNT 10

// Adds the paint profile of `type`, scaled by strength (limited to -1..1) x 32767, to every
// map pixel of the dab: the pixel becomes RZ_brtemp_table[value + delta + 65536], that is
// value + delta limited to -32767..32767, with delta = trunc(profile x strength x 32767)
// (disc: trunc(strength x 32767 / R^2 x (r^2 - dx^2 - dy^2))). Allocates nothing.
int RZ_BrushPaintType(int type, int width, int height, short* map, float x, float y,
                      float radius, float strength);

// Sets every map pixel of the dab to 0. The diamond (type 3) stops one row and one column
// short of the last map row and column: its rows run up to, not including,
// min(max(0, yi + r), height - 1), its columns up to min(xi + r, width - 1).
// Allocates nothing.
int RZ_BrushFlatType(int type, int width, int height, short* map, float x, float y,
                     float radius);

// Blends the dab's pixels toward the mean of the 71 x 71 box around them: value becomes
// trunc(value x (1 - c) + b x c) with c the smooth weight of `type` and b the box mean.
// The box means come from a working region of (2g + 70)^2 values (g = trunc(R)) centred on
// the dab, copied from the map with the nearest row repeated above and below it and the
// nearest column repeated left and right, or, with panorama != 0, the columns wrapping
// around the map width; the region is blurred once with RZ_BlurSignedShortBuffer
// (radius 35). Disc, squares and diamond take the rows and columns from yi - g (xi - g) up
// to, not including, yi + g (xi + g); the other types include yi + g and xi + g. All bounds
// are limited to the map. Allocates and frees the working region (64-bit size).
int RZ_BrushSmoothType(int type, int panorama, int width, int height, short* map, float x,
                       float y, float radius);

// The dabs of the user's weight painting: the three operations above with the current
// brush type (RZ_UI_GetBrushTypeMode); smoothing wraps while the painter panorama mode
// (RZ_UI_GetPainterPanoramaMode) is on. Same arguments, results and allocations.
int RZ_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius,
                     float strength);
int RZ_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius);
int RZ_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius);
