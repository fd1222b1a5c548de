// Operator curves: six points through which a smooth curve maps a value 0..1 (mostly
// luminance) to a factor. The spline functions fix the first knot at x = -0.01 and
// the last at x = 1.01 whatever x1 and x6 say, so only the four inner points move;
// knots are expected in ascending x order. Every function here is free of state and
// allocation and may run in any number of tasks at once.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Fills table[i] for i = first..end-1 with the natural cubic spline through
// (-0.01, y1), (x2, y2) .. (x5, y5), (1.01, y6) at x = i / 65535, clamped to 0..1.
// The table holds 65536 entries; band tasks each pass their own range. x1, x6 unused.
void RZ_cubicSplineTable(int first, int end, float* table,
                         float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6);

// As RZ_cubicSplineTable, stored as 16-bit values: 0 below 0, 65535 above 1, else
// (int)(value x 65535).
void RZ_cubicSplineTableUShort(int first, int end, uint16_t* table,
                               float x1, float x2, float x3, float x4, float x5, float x6,
                               float y1, float y2, float y3, float y4, float y5, float y6);

// Value of the curve at x, clamped to 0..1 when clamp is not 0. When all six y are
// equal it returns y1 at once, unclamped. x1, x6 unused.
float RZ_cubicSpline(int clamp, float x,
                     float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6);

// Writes the spline into params->a, b, c, d (segment coefficients) and xp (knots):
// index 0 holds 0 in a..d and -0.02 in xp; index k = 1..6 the segment starting at
// knot k, where the value at x is ((d t + c) t + b) t + a with t = x - xp[k]; segment
// 6 is the constant y6. Nothing else of the record changes. x1, x6 unused.
void RZ_cubicSplineCoefficients(RZ_Params* params,
                                float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6);

// Lagrange polynomial through all six points (x1 and x6 as given) at x, clamped to 0..1.
// The points need distinct x; coincident x values leave the polynomial undefined.
float RZ_lagrangePolynom(float x,
                         float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6);

// Piecewise blend of the parabolas P1 (points 1-3), P2 (2-4), P3 (3-5), P4 (4-6):
// P1 on [x1, x2), (1 - t) Pk + t Pk+1 on [xk+1, xk+2) with t = x - xk+1 (plain distance),
// P4 on [x5, x6], 0 elsewhere; clamped to 0..1. The points need distinct x.
float RZ_parabelPolynom(float x,
                        float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6);

// Lagrange polynomial through n points (xs[i], ys[i]) at x, not clamped; 0 when n <= 0.
// The xs must be distinct.
float RZ_NptLagrangePolynom(int n, const float* xs, const float* ys, float x);
