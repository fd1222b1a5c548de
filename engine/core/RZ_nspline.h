// Curves through an arbitrary number of points: the natural cubic spline and the
// Lagrange polynomial, as single values and as evenly sampled tables. Integral fusion
// turns its response samples into tables with these, the luminance adjustment builds
// its ten-point tone curve.
//
// Points are two float arrays xs and ys of n entries, xs ascending. Every result is
// limited from below only: values under 0 become 0, values above 1 pass unchanged.
// Every function here is free of shared state and may run in any number of tasks at
// once. The six-point operator curves live in frame/RZ_curves.h.
#pragma once

#include "core/RZ_types.h"

// Up to this many points the cubic functions work on stack arrays; more points are
// handled in one temporary heap block per call.
#define RZ_NSPLINE_STACK_POINTS 503

// Fills table[0..steps] (steps + 1 values) with the natural cubic spline through the
// points at x = from, from + h, from + 2h, ... with h = (1 / steps) x (to - from) added
// step by step in single precision, so the last x may differ slightly from `to`. Beyond
// the last knot the curve is the constant last y; below the first knot the first
// segment is continued. Coinciding knots are allowed (their interval counts as 0.001).
// steps 0 writes table[0] = value at `from`. Writes nothing when steps < 0 or table is
// null; n <= 0 (or null xs/ys) writes zeros.
// Returns RZ_OK, or RZ_ERR_NOMEMORY (nothing written) when more than
// RZ_NSPLINE_STACK_POINTS points need a heap block that cannot be allocated.
int RZ_CubicNPtSplineTable(int steps, float* table, int n, const float* xs, const float* ys,
                           float from, float to);

// The natural cubic spline through the points at x, limited below at 0. 0 when n <= 0,
// xs or ys is null, or (more than RZ_NSPLINE_STACK_POINTS points) memory runs out.
float RZ_CubicNPtSpline(int n, const float* xs, const float* ys, float x);

// Lagrange polynomial through all n points at x, limited below at 0; 0 when n <= 0 or a
// pointer is null. The xs must be distinct (coinciding xs give a non-finite value).
float RZ_LagrangeNPtSpline(int n, const float* xs, const float* ys, float x);

// Fills table[0..steps] with RZ_LagrangeNPtSpline at x = (i / steps) x (to - from) + from,
// computed anew for each i (steps 0: table[0] at x = from). Entries are 0 when n <= 0;
// nothing is written when steps < 0 or table is null.
void RZ_LagrangeNPtSplineTable(int steps, float* table, int n, const float* xs, const float* ys,
                               float from, float to);
