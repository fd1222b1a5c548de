// Artefact removal: blotchy and stepped artefacts in flat parts of a picture are smoothed
// and dithered away in two stages.
//
//   RZ_calcPixelRemoveArtifacts  rows 0 "Korrektur" (how fast the weights of the larger
//                                scales fall), 1 "Streuung" (scales n = (int)(1 + 8 value)),
//                                2 "Dither" (quantisation levels), 3 combo, 4 geometry.
//
// Stage one (row bands on the task pool) replaces every pixel by the weighted mean of square
// neighbourhoods 1, 3, 7, 15 ... pixels across, as far as they are flat (keep factor
// 1.5 sqrt(variance)), into a working picture, and writes each pixel's flatness. Stage two
// (the driver's thread, each pixel needs the errors of its left and upper neighbours)
// quantises the working picture to the levels of "Dither" and diffuses each error in the
// 7, 3, 5, 1 sixteenths of Floyd-Steinberg, scaled by the receiver's flatness, then blends
// with the picture by the combo and the geometry into the destination.
//
// The input is the source picture (callers pass one picture as both). Working picture,
// flatness map and column table are taken before any work: -1 when one is missing, the
// destination untouched. A cancel request is read once, after stage one: then 0 with the
// destination untouched; stage two, once begun, runs to its end. 6-byte pixels only (else
// -2). One driver at a time.
#pragma once

#include "core/RZ_types.h"

// Wall-clock milliseconds of the two stages of the last completed run (0 before one), for
// the benchmark, which reports the parallel first stage and the sequential second apart.
void RZ_RemoveArtifactsStageTimes(double* stageOne, double* stageTwo);
