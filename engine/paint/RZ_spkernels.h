// Selective painting: the fourteen standard local effects and the luminance and gradient
// passes they share.
//
// Every driver RZ_CalcSPEffects_<Effect> works in place on pDestImage of the record,
// over the update area x0..x1-1, y0..y1-1 (picture pixels), weighted per pixel by standard
// mask `index` (read at mask[rowTable[y] x iMaskWidth + columnTable[x]]) and its
// intensity; a mask value 0 leaves the pixel untouched. With m the mask value and
// k = int(16384 x intensity) the weights are h = (m x k) >> 16 (14-bit) and
// a = ((m x k) >> 14) / 65535. The drivers split the rows into RZ_idealThreadCount bands
// on the task pool and wait; every band runs even under a cancel request, so a pass is
// never left half done and the result does not depend on the thread count. They share
// this file's task record: callers hold the engine launch guard (the renderer does).
// `work` is the renderer's work buffer of iImageWidth x iImageHeight x 3 values: the
// luminance map in its first iImageWidth x iImageHeight values, the gradient pairs after
// it, or a blurred RGB16 copy of the picture.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"
#include "paint/RZ_speffects.h"

// Standard mask indexes.
enum {
    SEPA_ORIGINAL_BLEND = 0,
    SEPA_DARKEN = 1,
    SEPA_BRIGHTEN = 2,
    SEPA_COLOR_INTENSITY = 3,
    SEPA_COLOR_INTENSITY_NEG = 4,
    SEPA_HUE_MASK = 5,  // runs the original-colour effect
    SEPA_SHARPEN = 6,
    SEPA_BLUR = 7,
    SEPA_DETAILS = 8,
    SEPA_DETAILS_NEG = 9,
    SEPA_CONTRAST = 10,
    SEPA_CONTRAST_NEG = 11,
    SEPA_RED_EYES = 12,
    SEPA_BEAUTY = 13
};

struct SSePa_Area {
    int x0, y0, x1, y1;  // picture pixels, x1 and y1 excluded
};

// c = ((16384 - h) c + h o) >> 14 towards pHDRImage; skipped where m x k <= 65535.
void RZ_CalcSPEffects_OriginalBlend(SSePa_Data* d, int index, SSePa_Area area,
                                    const int* columnTable, const int* rowTable);
// Darken: c = (0.999 c')^4 a + c' (1 - a).
void RZ_CalcSPEffects_Expose_Neg(SSePa_Data* d, int index, SSePa_Area area,
                                 const int* columnTable, const int* rowTable);
// Brighten: c = a Q(c') + c' (1 - a), Q the fourth root of 0.999 c' + 0.001 (RZ_qurt_table).
void RZ_CalcSPEffects_Expose(SSePa_Data* d, int index, SSePa_Area area,
                             const int* columnTable, const int* rowTable);
// c = clamp(c + 2 ((h (c - g)) >> 14)), g = (R + G + B) / 3.
void RZ_CalcSPEffects_ColorIntensity(SSePa_Data* d, int index, SSePa_Area area,
                                     const int* columnTable, const int* rowTable);
// c = (g h + c (16384 - h)) >> 14.
void RZ_CalcSPEffects_ColorIntensity_Neg(SSePa_Data* d, int index, SSePa_Area area,
                                         const int* columnTable, const int* rowTable);
// c = clamp((((c - 32767) (16384 + h)) >> 14) + 32767); _Neg with 16384 - h.
void RZ_CalcSPEffects_Contrast(SSePa_Data* d, int index, SSePa_Area area,
                               const int* columnTable, const int* rowTable);
void RZ_CalcSPEffects_Contrast_Neg(SSePa_Data* d, int index, SSePa_Area area,
                                   const int* columnTable, const int* rowTable);
// Red only: pulls red towards half the sum of green and blue where it is more than half of it.
void RZ_CalcSPEffects_Redeyes(SSePa_Data* d, int index, SSePa_Area area,
                              const int* columnTable, const int* rowTable);
// The colour of pHDRImage at the pixel's present brightness, weight e = 4 h / 65535.
void RZ_CalcSPEffects_OriginalColor(SSePa_Data* d, int index, SSePa_Area area,
                                    const int* columnTable, const int* rowTable);
// Hue rotated by a x 360 degrees (offered; the renderer runs the original colour for
// index 5).
void RZ_CalcSPEffects_ColorShift(SSePa_Data* d, int index, SSePa_Area area,
                                 const int* columnTable, const int* rowTable);
// Local contrast from the unblurred luminance map in `work`.
void RZ_CalcSPEffects_Sharpen(SSePa_Data* d, int index, SSePa_Area area,
                              const int* columnTable, const int* rowTable, const uint16_t* work);
// c = ((16384 - h) c + h b) >> 14 towards the blurred RGB16 copy in `work`.
void RZ_CalcSPEffects_Blur(SSePa_Data* d, int index, SSePa_Area area,
                           const int* columnTable, const int* rowTable, const uint16_t* work);
// Detail formula against the blurred luminance map in `work`: rising (details, k from the
// intensity), falling (details negative, k from 0.75 x intensity; beauty, 0.5 x intensity).
void RZ_CalcSPEffects_Details(SSePa_Data* d, int index, SSePa_Area area,
                              const int* columnTable, const int* rowTable, const uint16_t* work);
void RZ_CalcSPEffects_Details_Neg(SSePa_Data* d, int index, SSePa_Area area,
                                  const int* columnTable, const int* rowTable,
                                  const uint16_t* work);
void RZ_CalcSPEffects_Beauty(SSePa_Data* d, int index, SSePa_Area area,
                             const int* columnTable, const int* rowTable, const uint16_t* work);

// Luminance map of pDestImage: target[y x iImageWidth + x] = ((R + G + B) x 5461) >> 14
// over the area widened by `margin`, clipped to the picture.
void RZ_CalcSPLuminanceMap(SSePa_Data* d, uint16_t* target, SSePa_Area area, int margin);
// (R + G + B) / 6 of pHDRImage into target over the widened area (offered; no caller).
void RZ_CalcSPSignedLuminanceMap(SSePa_Data* d, uint16_t* target, SSePa_Area area, int margin);
// 3 x 3 gradient of the luminance section of `work` into its gradient section (index
// W x H + 2 (y W + x) for x, the next one for y) over the area widened by `margin`:
// (int(gradient x factor) >> 4) + 32768. Neighbours beyond a picture edge wrap around to
// the opposite edge when that lies inside the luminance rectangle `lum` that was computed,
// else repeat the edge (the map holds nothing there).
void RZ_CalcGradientFromLuminanceMap(SSePa_Data* d, uint16_t* work, SSePa_Area area,
                                     float factor, int margin, SSePa_Area lum);

// Row tasks (rows yfrom..yto-1 of the band; the rest from this file's task record).
void RZ_Task_CalcSPEffects_OriginalBlend(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Expose_Neg(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Expose(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_ColorIntensity(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Contrast(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Redeyes(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_OriginalColor(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_ColorShift(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Sharpen(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Blur(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Details(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Details_Neg(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_Beauty(TaskFuncParams tp);
void RZ_Task_CalcSPLuminanceMap(TaskFuncParams tp);
void RZ_Task_CalcSPSignedLuminanceMap(TaskFuncParams tp);
void RZ_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams tp);

// Edge-preserving 3 x 3 smoothing of a 16-bit map (neighbour weight
// 1 - |neighbour - centre| / 65535, centre weight 1, the weighted sum divided by the sum
// of the weights, neighbours clamped to the map), rows yfrom..yto-1, reading pdata1
// (const uint16_t*) and writing pdata2 (uint16_t*); the map size is the width and height
// of the record in pv. Driver: RZ_CalcSPBlurLuminanceMap (RZ_spmorphology.h).
void RZ_Task_CalcSPBlurLuminanceMap(TaskFuncParams tp);
