// Chalk drawing: chalk strokes on a toned ground.
//
//   RZ_calcPixelChalkPaint  "Kreidezeichnung": rows 0 "Typ" (chalk texture slot
//                           510 + int(3 v + 0.05), 512 x 512 8-bit RGB, green read),
//                           1 "Details" (detail curve exponent (1 - v^0.5) x 0.65 + 0.25),
//                           2 "Feinheit" (stamp reach and texture scale), 3 "Bleichen"
//                           (whitening of the stroke colour), 4 "Blenden" (share of the
//                           picture in the ground), 5 colour "Farbton" (ground tone),
//                           6 combo, 7 geometry.
//
// The source is de-noised (min-max de-noiser, full strength) into the chalk picture; its
// local detail (sum of the eight neighbour differences of R + G + B through the detail
// curve) makes every pixel stamp a cone of radius detail x reach into the chalk map, which
// the texture's grain breaks up and which is then stretched to 0..65535; the map mixes the
// whitened hue of the picture at full brightness over the ground.
//
// Dispatcher signature (RZ_kernels.h); source and destination may be the same picture
// (the destination is written only by the final pass). Working memory: chalk and colour
// pictures (w x h x 6 each), detail and chalk maps (w x h x 2 each), all freed before the
// return. Result -1 when the texture slot is empty, a buffer cannot be had or the de-noise
// step fails (destination untouched), -2 for bad arguments, else 0 (also when cancelled:
// the destination is then as it was or complete). The chalk-map pass gives every band the
// rows it owns and stamps into them from the source rows within reach, so the map does not
// depend on the thread count. One driver at a time.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Cone stamps of the detail map `detail` (w x h) into rows [rowFrom, rowTo) of `chalk`
// (which the caller zeroed): every pixel with s = int(detail x (1/65535) x reach) > 0 raises
// each pixel (x + dx, y + dy) inside the picture with dx^2 + dy^2 < s^2 to at least
// int((1 - (dx^2 + dy^2) x (1 / s^2)) x detail). Any thread; bands of distinct rows may run
// at the same time.
void RZ_ChalkStampRows(const uint16_t* detail, uint16_t* chalk, int width, int height, float reach, int rowFrom,
                       int rowTo);
