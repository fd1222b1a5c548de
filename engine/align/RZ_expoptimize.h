// Exposure optimisation of one imported exposure: finds on a sixteenth-size copy the
// re-exposure curve that brings the picture's average luminance to a target and applies it
// to the full-size and the preview-size picture.
//
// Pictures are RGB16 (three unsigned 16-bit values per pixel, row-major without gaps),
// caller-owned. The curve with parameter x re-exposes with RZ_calcOptimizeReExposePicture
// from 0.5 to x: every sample v (0..1) becomes v^((1.5 - x)^1.3); x = 0.5 leaves the
// picture unchanged, x above 0.5 brightens, x below 0.5 darkens. Luminances are measured
// with RZ_UI_GetAverageLuminanceFull and the engine's luminance coefficients.
//
// Re-entrancy: both functions use only calling-thread routines that keep their data per
// call (RZ_UI_zoomPreviewPicture, RZ_calcOptimizeReExposePicture,
// RZ_UI_GetAverageLuminanceFull), read no setting except the luminance coefficients and
// neither borrow the scratch buffer nor use the task pool. Several may run at once on job
// threads, each on its own exposure.
#pragma once

#include "core/RZ_types.h"

// Searches the curve parameter for a small copy `reference` (width x height) whose
// average luminance is `current`: starting from q = 64 it tries x = 0.5 + q / 128 (target
// above current) or 0.5 - q / 128 (target below), re-exposing a copy of the reference into
// `work` (same size, overwritten) and measuring it; q then moves by 32, 16, .., 1, growing
// while the copy falls short of the target and shrinking once it overshoots. At most seven
// tries; none when |current - target| <= 0.001. Returns the parameter whose luminance came
// closest to the target (0.5 when no try came closer than `current`); writes the number of
// tries and the best luminance through the non-null pointers. Returns 0.5 with 0 tries for
// a null buffer or a size below 1, and stops (keeping the best so far) when a re-exposure
// cannot allocate its table. Allocates one 128 KB table per try.
float RZ_OptimizeExposeSearch(const unsigned short* reference, unsigned short* work, int width,
                              int height, float current, float target, int* tries,
                              float* bestLuminance);

// Re-exposes one exposure toward the target luminance (job kind 11 of the series).
// w x h is the full size, pw x ph the preview size; current is the preview's average
// luminance, target the luminance to reach. The preview is reduced to
// max(2, pw / 4) x max(2, ph / 4) pixels, the curve searched on that copy
// (RZ_OptimizeExposeSearch), and, when the best parameter differs from 0.5, the full
// picture and then the preview picture are re-exposed in place. The destination arguments
// are not used (callers pass the sources again).
// Returns RZ_OK; RZ_ERR_NOMEMORY when the small copies cannot be allocated (nothing
// changed) or when a re-exposure of the full or preview picture cannot allocate its table
// (that picture unchanged); RZ_ERR_NOBUFFER for a null full or preview picture or a size
// below 1 (nothing changed). Allocates two small pictures (64-bit sizes) for the call.
int RZ_UI_OptimizeSingleExpose(int w, int h, int pw, int ph, float current, float target,
                               unsigned short* full, unsigned short* fullDestination,
                               unsigned short* preview, unsigned short* previewDestination);
