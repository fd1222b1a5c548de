// Selective painting: the composite effect (a second picture laid into the masked area)
// and the texture effect (a user texture shaded as a lit relief).
//
// Drivers take the record, the mask index of their family, the update area in picture
// pixels and the renderer's column and row tables (picture pixel to mask pixel). They
// share this file's task record and the engine's tables (RZ_itemp_table, RZ_temp_table ..
// RZ_temp4_table) and scratch buffer: callers hold the engine launch guard (the renderer
// does). Every pass runs all its tasks even under a cancel request.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"
#include "paint/RZ_spkernels.h"

// Brightness table of composite mask i: RZ_itemp_table[j] = int(65535 (j / 65535)^p),
// p from fCompositeLuminance (RZ_PrePass_Composite).
void RZ_Pre_CalcSPEffects_Composite(SSePa_Data* d, int i);
// Lays composite picture i, zoomed (f = 1 / zoom^5), aspect-corrected, scrolled and
// optionally tiled, through the brightness table into the masked pixels of the area:
// plain c = ((16383 - G) c + G s) >> 14 with G = (m k) >> 16, or through layer blend mode
// iCompositeLayerFX (1..47). Without tiling, positions outside the picture leave the pixel.
void RZ_CalcSPEffects_Composite(SSePa_Data* d, int i, SSePa_Area area, const int* columnTable,
                                const int* rowTable);
// The same as a row pass (RZ_SPRunRowEffects); it reads RZ_itemp_table when it runs, so
// the table must still hold mask i's curve then.
SSePa_RowEffect RZ_SPCompositeEffect(SSePa_Data* d, int i, SSePa_Area area, const int* columnTable,
                                     const int* rowTable);
void RZ_Task_CalcSPEffects_Composite(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_CompositeWithLayer(TaskFuncParams tp);

// Lighting tables of texture mask i (RZ_PrePass_Texture): specular curve in RZ_temp_table,
// red, green and blue gamma curves in RZ_temp2_table .. RZ_temp4_table.
void RZ_Pre_CalcSPEffects_Texture(SSePa_Data* d, int i);

// Prepared texture of texture mask i in `prepared` (tw x th x 3 bytes): per texel the
// horizontal relief slope, the luminance and the vertical slope (128 = flat), slopes from a
// 9 x 9 window for textures at least 500 texels wide, else 7 x 7, wrapping around.
// Returns `prepared`, or null for an empty slot or a null buffer.
uint8_t* RZ_PreUVInto_CalcSPEffects_Texture(SSePa_Data* d, int i, uint8_t* prepared);
// Its two row passes: texel luminance, then the slopes.
void RZ_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams tp);
void RZ_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams tp);
// The same into the engine scratch buffer; null when it cannot be had or the slot is empty.
void* RZPreUV_CalcSPEffects_Texture(SSePa_Data* d, int i);
// Byte count of the prepared texture of mask i (0 for an empty slot or one outside 0..1023).
size_t RZ_SPTexturePreparedBytes(const SSePa_Data* d, int i);

// Per-column and per-row perspective weights (0..1) of texture mask i into the caller's
// tables of iImageWidth and iImageHeight floats. Built and not read by the texture pass.
void RZ_sub_CalcSPEffects_Texture_PersHVtab(SSePa_Data* d, int i, float* columns, float* rows);

// Shades the masked pixels of the area with texture mask i: RZ_idealThreadCount tasks on
// interleaved columns. `work` holds the blurred luminance map and the gradient section,
// `prepared` the prepared texture; `columns` and `rows` the perspective tables (the
// caller's; when null the driver allocates them and skips the mask if it cannot).
void RZ_CalcSPEffects_Texture(SSePa_Data* d, int i, SSePa_Area area, int width, int height,
                              const int* columnTable, const int* rowTable, uint16_t* work,
                              void* prepared, float* columns = nullptr, float* rows = nullptr);
void RZ_Task_CalcSPEffects_Texture(TaskFuncParams tp);
void RZ_Task_CalcSPEffects_TextureWithLayer(TaskFuncParams tp);
