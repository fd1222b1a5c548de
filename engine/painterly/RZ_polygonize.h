// Polygonize: the picture as a mosaic of flat triangles or quadrilaterals.
//
//   RZ_calcPixelPolygonize  "Polygonize": rows 0 "Radius" (hidden; gradient radius
//                           e = max(1, int(50 x v x s x u)), held to 50), 1 "Feinheit" (cells
//                           along the long side c = int(v^2 x 195 + 5)), 2 "Relief" (wax
//                           sharpness; relief when above 0), 3 "Ecken" (3 or 4 corners),
//                           4 "Umranden" (outline strength s x v), 5 "Struktur" (luminance of
//                           the picture brought back into the patches), 6 "Auflösen" (merge
//                           threshold int(v x 16 x 256)), 7 colour "Randfarbe", 8 combo,
//                           9 geometry.
//
// A jittered grid of (nx + 1) x (ny + 1) points (seed 305419896, drawn on the calling
// thread) is pulled to the strongest edge of the gradient field in each point's window;
// every cell becomes two triangles, rasterised into a label picture; each region is painted
// in its mean colour. A grid without cells (one side more than c times the other) is one
// region painted in the picture's mean.
//
// Dispatcher signature (RZ_kernels.h); source and destination may be the same picture
// (the source is read, the destination written only by the final pass). Working memory:
// patch picture (w x h x 6), float luminance (w x h x 4), edge field (w x h x 2), labels
// (w x h x 4) and the fixed point, triangle and region tables; all freed before the
// return. Result -1 when one cannot be had (destination untouched), -2 for bad arguments,
// else 0 (also when cancelled: the destination is then as it was or complete). The relief
// runs as a composite step on a copy of the record; its failure leaves the unrelieved
// patches. One driver at a time.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Point, triangle and region table sizes of one run.
#define RZ_POLYGONIZE_POINTS 44000
#define RZ_POLYGONIZE_TRIANGLES 88000

// The grid of one run: cell counts and the points (fractions of width - 1 and height - 1,
// point (m, n) at m x (nx + 1) + n) in caller-owned arrays of RZ_POLYGONIZE_POINTS floats.
// RZ_PolygonizePoints fills it from the edge field `edge` (w x h) for `cells` cells along
// the long side; it draws the jitter from the global generator, which the caller seeds.
// nx or ny 0: no points. Calling thread.
struct RZ_PolygonizeGrid {
    int nx = 0, ny = 0;
    float* x = nullptr;
    float* y = nullptr;
};
void RZ_PolygonizePoints(const uint16_t* edge, int width, int height, int cells, RZ_PolygonizeGrid* grid);

// Rasterises the triangles of the grid (two per cell: (a, b, c) and (b, d, c)) into
// `labels` (w x h, set to 0 first); quadrilaterals (corners 4) give both triangles of a
// cell the label t >> 1. Returns the number of triangles. Calling thread.
int RZ_PolygonizeRasterise(const RZ_PolygonizeGrid& grid, int width, int height, int corners, int32_t* labels);
