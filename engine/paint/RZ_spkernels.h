// Selective painting: the fourteen standard local effects and the luminance and gradient
// passes they share.
//
// Every driver RZ_CalcSPEffects_<Effect> works in place on pDestImage of the record,
// over the update area x0..x1-1, y0..y1-1 (picture pixels), weighted per pixel by standard
// mask `index` (read at mask[rowTable[y] x iMaskWidth + columnTable[x]]) and its
// intensity; a mask value 0 leaves the pixel untouched. With m the mask value and
// k = int(16384 x intensity) the weights are h = (m x k) >> 16 (14-bit) and
// a = ((m x k) >> 14) / 65535. The drivers split the rows into RZ_SPRowBands() bands
// on the task pool and wait; every band runs even under a cancel request, so a pass is
// never left half done and the result does not depend on the thread count. They read the
// engine's tables: callers hold the engine launch guard (the renderer does).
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

// One effect as a row pass: the record its row function reads. A driver fills one and runs
// it alone over its rows; the renderer fills several and runs them together
// (RZ_SPRunRowEffects), so that a row is read and written once for all of them.
struct SSePa_RowEffect;
typedef void (*SSePa_RowFunc)(const SSePa_RowEffect& e, int y);
struct SSePa_RowEffect {
    SSePa_RowFunc row = nullptr;  // changes picture row y; null: nothing to do
    SSePa_Data* d = nullptr;
    int width = 0, height = 0;    // picture size
    int x0 = 0, x1 = 0;           // columns it works on (x1 excluded)
    int y0 = 0, y1 = 0;           // rows it works on (y1 excluded)
    const uint16_t* mask = nullptr;
    const int* cols = nullptr;    // picture column to mask column
    const int* rows = nullptr;    // picture row to mask row
    int k = 0;                    // 14-bit intensity
    const uint16_t* work = nullptr;  // what it reads of the work buffer
    uint16_t* target = nullptr;      // map passes: the map they write
    float factor = 0.0f;             // gradient factor
    SSePa_Area lum{0, 0, 0, 0};      // gradient: the luminance rectangle computed
    // composite
    const uint16_t* image = nullptr;
    float fx = 0.0f, fy = 0.0f, ox = 0.0f, oy = 0.0f;
    bool tiling = false;
    int layer = 0;
};

// Body of the row tasks: Row over the band's rows of the effect at tp.pdata1.
template <SSePa_RowFunc Row>
void RZ_SPBandTask(TaskFuncParams tp)
{
    const SSePa_RowEffect& e = *static_cast<const SSePa_RowEffect*>(tp.pdata1);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        Row(e, y);
}

// Row bands of the effect passes: kSPBandsPerThread for each of RZ_idealThreadCount
// threads. Every pixel is computed on its own, so the split never changes a result.
constexpr int kSPBandsPerThread = 4;
int RZ_SPRowBands();

// A record of `row` over the area of the record's picture (the other fields empty).
SSePa_RowEffect RZ_SPAreaEffect(SSePa_RowFunc row, SSePa_Data* d, SSePa_Area area);

// Runs `task` (an RZ_SPBandTask) over the effect's rows in RZ_SPRowBands() bands and
// waits; nothing when e.row is null or the area is empty. Every band runs even under a
// cancel request.
void RZ_SPRunEffect(RZ_TaskFunc task, const SSePa_RowEffect& e);

// Runs `count` effects as one pass: the rows from the lowest y0 to the highest y1 are split
// into RZ_SPRowBands() bands, and each band takes every row through the effects in
// their order (an effect only on its own rows) before it goes to the next row. The same
// pixels as running them one after another, as long as no effect reads a neighbour of its
// pixel that an effect before it in the list writes, and no effect writes what an effect
// before it reads. Every band runs even under a cancel request.
void RZ_SPRunRowEffects(const SSePa_RowEffect* effects, int count);

// Standard effect `index` over the area as a row pass, with the driver the renderer runs
// for that index (index 5: original colour) and the driver's intensity factor; `work` is
// what sharpen, blur, details, details negative and beauty read. row is null when that
// driver would do nothing (no mask, no unedited picture or no work buffer where needed).
SSePa_RowEffect RZ_SPStandardEffect(SSePa_Data* d, int index, SSePa_Area area,
                                    const int* columnTable, const int* rowTable,
                                    const uint16_t* work);
// RZ_CalcSPLuminanceMap as a row pass.
SSePa_RowEffect RZ_SPLuminanceEffect(SSePa_Data* d, uint16_t* target, SSePa_Area area,
                                     int margin);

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

// Row tasks (rows yfrom..yto-1 of the band; the effect's record at pdata1, see
// RZ_SPRunEffect).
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
