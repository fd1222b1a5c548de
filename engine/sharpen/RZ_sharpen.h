// The sharpening kernels (engine/sharpen/): unsharp sharpening ("Schärfen") and its
// sub-kernel, non-local-means HD sharpening of luminance (HD, UHD, U2HD, and under a
// detail mask) and of each colour channel, and camera-shake removal by blur-kernel
// estimation and deconvolution (luminance and per channel).
//
// The drivers themselves are declared in RZ_kernels.h and run by name through the
// dispatcher. Every one of them:
//   - takes 16-bit RGB pictures of 6 bytes per pixel only (any other pixel size: -2
//     before any work); source and destination may be the same picture;
//   - returns 0 at once for a picture without rows or columns, before asking for buffers;
//   - gets every buffer, the per-task work buffers included, before its first pass; when
//     one cannot be had it frees the others and returns -1 with the destination untouched;
//   - reads the engine cancel request after each wait; when it is set the driver frees its
//     buffers and returns 0, and the destination is as it was or complete (a pass that
//     writes the destination directly is finished once begun);
//   - gives the same bytes for any thread count.
// Only one driver runs at a time (their records, the shared tables and the scratch buffer
// are process-wide); callers hold the launch guard.
//
// This header gives the pure rules of the drivers that callers and tests need.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"

// ---- HD luminance sharpening --------------------------------------------------------------

enum { RZ_HDLUM_HD = 0, RZ_HDLUM_UHD = 1, RZ_HDLUM_U2HD = 2, RZ_HDLUM_ITER = 3 };

// Patch kind K (1 or 2) and search radius L of a variant for the quality slider p1, and its
// batch factor: q = (int)(9 p1 + 0.1) limited to 0..9; HD: K 1 for q <= 1 else 2, L = q + 1,
// factor 1; ITER (the iterated de-noise): K 1, L = q + 1, factor 1; UHD: K 2, L = 11 + q; U2HD: K 2, L = (int)(1 + 49 p1 + 0.001) limited to 1..100;
// UHD and U2HD factor max(1, L / 8). Pure.
void RZ_HDLumSharpenWindows(int variant, float quality, int* K, int* L, int* batchFactor);

// Filter width h = ((0.09 s^2) f)(1 - (1 - f)^0.5) + 1e-6 for strength s and preview
// scaling factor f, single precision. Pure.
float RZ_HDLumSharpenFilterWidth(float strength, float scaling);

// Batches of the main pass: max(1, (int)(sqrt(width x height) / (64 n))) x factor, single
// precision, n the task count. Pure.
int RZ_HDLumSharpenBatches(int width, int height, int threads, int factor);

// ---- chrominance HD sharpening -------------------------------------------------------------

// Patch radius K and search radius L for the quality slider: qi = (int)(9 p1 + 0.1)
// limited to 0..9, K = 1 for qi <= 1 else 2, L = qi + 1. Pure.
void RZ_HDSharpenWindows(float quality, int* K, int* L);

// Filter width (1 - (1 - f)^0.5)(s s f 0.27) + 1e-6, single precision. Pure.
float RZ_HDSharpenFilterWidth(float strength, float scaling);

// ---- camera shake --------------------------------------------------------------------------

// The scale levels of a run: from the start radius x0 and the level factor f, levels
// x0, x0 f, x0 f^2, ... until a product falls below 1.4 (at least one level), at most
// maxLevels of them. For level i: whole[i] = (int)radius, runs[i] = 1 when the level runs
// (its whole radius differs from the previous level's), r[i] = its radius
// min(max(1, whole), min(width / 4, height / 4), RZ_DB_size). Returns the number of levels
// L; *distinct receives D, the number of levels that run with a positive whole radius.
// Pure apart from reading RZ_DB_size.
int RZ_KernelSharpenLevels(float startRadius, float factor, int width, int height, int maxLevels,
                           int* whole, int* runs, int* r, int* distinct);

// Blind estimate of the blur kernel of one scale level (radius r, at most RZ_DB_size) from
// a 16-bit luminance picture and its detail mask (width x height each): correlation of the
// picture with its shifted copies on a sparse grid, shaping by the exponent, threshold
// search down to the fill fraction, weights 0..255. weights holds (2S + 1)^2 ints
// (S = RZ_DB_size, cell (dx, dy) at (dy + S)(2S + 1) + dx + S), first and last 2S + 1 ints
// (the row extents, first > last for a row without weights), grid (2S + 1)^2 floats of
// work space. T is the "Typ" value. Returns the kept count. Runs its correlation rows on
// the task pool (calling thread only, launch guard held).
int RZ_KernelSharpenEstimate(const unsigned short* luminance, const unsigned short* mask, int width,
                             int height, int r, float T, float exponent, float fill, float* grid,
                             int* weights, int* first, int* last);

// ---- Floyd-Steinberg dither ------------------------------------------------------------------

// Number of levels per channel for the intensity slider p: (1 - p^0.001) x 65503 + 32 in
// single precision (65535 at 0, about 77.39 at 0.5, 32 at 1; not necessarily whole). Pure.
float RZ_DitherLevels(float intensity);

// Share of the error index `error` (0..int(512 / levels)) that a neighbour holding the
// 16-bit channel value `neighbour` receives at Floyd-Steinberg weight `weight` (7, 3, 5, 1):
// (neighbour x weight x error) >> 11. Pure.
int RZ_DitherShare(int neighbour, int weight, int error);

// ---- directional sharpening ----------------------------------------------------------------

// The sampling segment of a drawn line (end points in pixels) at preview scaling factor
// `scaling`: the line vector (dx, dy); the segment is the quarter line v = (dx / 4, dy / 4)
// centred on the pixel, starting at (-dx / 8, -dy / 8). length u = (int)|v|; step g =
// (int)(max(u - 1000, 0)^0.125), at least 1; span w = min(u, (int)(500 x scaling)), at least
// 1; per-sample advance v x g / w; samples K = ceil(w / g); the mean's factor (1/65535) / K
// (the mean of the samples actually summed). Pure.
struct RZ_DirSharpenSegment {
    float dx, dy;
    int length, step, span, samples;
    float stepx, stepy;
    float meanFactor;
};
RZ_DirSharpenSegment RZ_DirSharpenSegmentOf(float x1, float y1, float x2, float y2, float scaling);

// Column of a sample position truncated to col in a picture of width w: clamped to the
// picture, or with panorama on wrapped modulo the width.
inline int RZ_DirSampleColumn(int col, int w, bool panorama)
{
    if (col >= 0 && col < w)
        return col;
    if (!panorama)
        return col < 0 ? 0 : w - 1;
    col %= w;
    return col < 0 ? col + w : col;
}

// Per-channel integer sums of the segment's samples through pixel (x, y) of an RGB16
// picture of w x h: the first at (x, y) - (dx, dy) / 8, then g.samples positions g.step
// apart, each truncated toward zero; rows clamped to the picture, columns clamped or, with
// panorama on, wrapped modulo the width. Pure; any thread.
inline void RZ_DirSegmentSums(const RZ_DirSharpenSegment& g, const uint16_t* source, int w, int h, bool panorama,
                              int x, int y, int64_t sum[3])
{
    float px = (float)x - g.dx / 8.0f, py = (float)y - g.dy / 8.0f;
    sum[0] = sum[1] = sum[2] = 0;
    for (int k = 0; k < g.samples; ++k) {
        const int col = RZ_DirSampleColumn((int)px, w, panorama);
        int row = (int)py;
        row = row < 0 ? 0 : (row > h - 1 ? h - 1 : row);
        const uint16_t* s = source + ((size_t)row * (size_t)w + (size_t)col) * 3;
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
        px += g.stepx;
        py += g.stepy;
    }
}
