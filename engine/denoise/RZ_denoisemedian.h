// Median de-noise: every channel of every pixel moves toward the median of the same channel
// over its 3 x 3 neighbourhood (rows and columns clamped at the picture edges, columns
// wrapped in panorama mode), by the strength, where the masking curve over the pixel's
// luminance lets it. Removes hot pixels and impulse noise and keeps edges.
//
//   RZ_calcPixelDeNoiseMedian  rows 0 "Schärfe" (strength 0..1), 1 spline "Maskierung",
//                              2 combo, 3 geometry. The result is assembled in a private
//                              buffer of width x height x 6 bytes and copied at the end,
//                              so source and destination may be the same picture. Returns
//                              0, -1 when a buffer cannot be had (nothing written), -2 for
//                              a missing picture or record or a pixel size other than 6
//                              bytes. A cancelled run leaves the destination as it was.
//                              One driver at a time; passes run on the task pool.
//
// Image loading runs it in place at strength 1 with the flat curve and panorama mode on to
// remove hot pixels; the RAW chain with its hot-pixel value and a mid-tone curve.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Median of nine values by sorting each row of three and taking the median of the rows'
// largest minimum, median of medians and smallest maximum. v holds three rows of three.
uint16_t RZ_DeNoiseMedianOfRows(const uint16_t v[9]);

// Median of nine values by a fixed network of 19 compare-exchanges (reorders v).
uint16_t RZ_DeNoiseMedianNetwork(uint16_t v[9]);
