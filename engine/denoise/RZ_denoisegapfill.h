// Gap-filling de-noise: pixels that stand out a little from their 3 x 3 neighbourhood (the
// largest luminance difference to a neighbour between a floor and the threshold) take a mix
// of the neighbourhood's median and mean per channel; flat areas and edges stay. Several
// passes, each on the previous result, with threshold and smoothing falling from pass to
// pass; then the layer blend against the source.
//
//   RZ_calcPixelDeNoiseGapfill  rows 0 "Grenzwert" (threshold 0..1), 1 "Iterationen"
//                               (passes: (int)(9 p + 0.1) + 1), 2 "Glätten" (share of the
//                               mean against the median), 3 spline "Maskierung", 4 combo,
//                               5 geometry. Two pass buffers (the scratch buffer and one of
//                               its own, width x height x 6 bytes each) and, in panorama
//                               mode, the column wrap table, all taken before the first
//                               pass: -1 when one is missing (destination untouched). A
//                               cancel request is read after each pass; a cancelled run
//                               returns 0 with the destination as it was. Source and
//                               destination may be the same picture; 6-byte pixels only
//                               (else -2). One driver at a time; passes run on the task pool.
#pragma once

#include "core/RZ_types.h"
