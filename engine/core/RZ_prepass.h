// Pre-pass tables of selective painting, the stencil retouch and the channel difference:
// 65536-entry curves that depend on one or a few slider values, filled before the
// routines that map 16-bit values through them.
//
// Each driver below stores its inputs in this file's task record, splits the entries
// 0..65535 into RZ_idealThreadCount ranges (one task each, frame Pre1 split), and waits.
// Entry i is computed from x = i x 1.5259022e-05 (i / 65535 in single precision); the
// result does not depend on the thread count. The tables are process-wide and are also
// written by other passes: a table is valid only until the next pass that writes it.
// Drivers must run one at a time (they share the task record) and not while a routine
// reads the table they fill. While the engine cancel request is set the task pool queues
// nothing, so a table may stay incomplete.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"  // RZ_temp_table .. RZ_temp4_table

// Shared integer table: 131072 entries, so that passes using it as a signed-difference
// table (entry 65536 + d) fit; the pre-passes here fill entries 0..65535.
#define RZ_ITEMP_TABLE_SIZE 131072
extern int32_t RZ_itemp_table[RZ_ITEMP_TABLE_SIZE];

// Second shared integer table, 65536 entries (a 16-bit level to a value), for kernels that
// need two integer tables at once (the exposure-fusion kernels keep the powered luminance
// here beside their signed-difference table in RZ_itemp_table).
#define RZ_ITEMP2_TABLE_SIZE 65536
extern int32_t RZ_itemp2_table[RZ_ITEMP2_TABLE_SIZE];

// Edge penalty per luminance step of the selective-painting brush (65536 entries).
#define RZ_SP_BRUSHEDGE_TABLE_SIZE 65536
extern uint16_t RZ_SP_BrushEdgeTable[RZ_SP_BRUSHEDGE_TABLE_SIZE];

// ---- curve parameters (pure, any thread) ------------------------------------------------

// Exponent of the composite luminance curve for luminance L (0.1..1.9, default 1):
// with g = 2 - L, g x g when g > 1, else (g - 1) x 0.75 + 1. L = 1 gives 1, L = 0.5 2.25.
float RZ_PrePassCompositeExponent(float luminance);

// Exponents of the texture curves. gammaR/G/B 0..1 (default 0.5), specularity 1..256
// (default 1), image and mask resolution in pixels. Per channel g = (1 - gamma) x 1.99
// + 0.005, d = |1 - g|; eR = gR - 0.5 (dG + dB) (and cyclic), each clamped to 0..4.
// Brightness exponent p = 1 + (255 s + 1) x a x 0.2 with s = ((specularity - 1) / 255)^1.5
// and the area ratio a = image area / (mask area + 1), a real quotient. Null outputs
// are skipped.
void RZ_PrePassTextureExponents(float gammaR, float gammaG, float gammaB, float specularity,
                                int imageWidth, int imageHeight, int maskWidth, int maskHeight,
                                float* eR, float* eG, float* eB, float* p);

// Edge value v of the brush from its edge-detection setting e (0..1): 0 when e < 0.001,
// else e^0.166.
float RZ_SPBrushEdgeValue(float edgeDetection);

// ---- drivers (calling thread queues the tasks and waits) --------------------------------

// RZ_itemp_table[i] = trunc(x^E x 65535), E = RZ_PrePassCompositeExponent(luminance).
void RZ_PrePass_Composite(float luminance);

// RZ_temp_table[i] = x^p - 0.5 + 1, RZ_temp2_table[i] = x^eR, RZ_temp3_table[i] = x^eG,
// RZ_temp4_table[i] = x^eB with the exponents of RZ_PrePassTextureExponents.
void RZ_PrePass_Texture(float gammaR, float gammaG, float gammaB, float specularity,
                        int imageWidth, int imageHeight, int maskWidth, int maskHeight);

// Brush edge table: with v = RZ_SPBrushEdgeValue(edgeDetection),
// RZ_SP_BrushEdgeTable[i] = min(65535, trunc(x^(1 - 0.25 v) x v x 65535)) (all zero for
// v = 0). Skips the pass when v equals the v of the last completed fill (the table still
// holds that curve); returns 1 when it ran the pass, 0 when it skipped. A pass that ran
// while the cancel request was set is not remembered, so the next call fills again.
int RZ_PrePass_SPBrush(float edgeDetection);

// Stencil variation: w = 0.8 - 0.5 x variation, RZ_temp_table[i] = x^(2 w) x 65535 as a
// float (not truncated).
void RZ_PrePass_StencilVariation(float variation);

// Channel difference: RZ_itemp_table[i] = trunc(x^exponent x 65535).
void RZ_PrePass_ChannelDifference(float exponent);

// ---- tasks (entries yfrom..yto-1 of TaskFuncParams, values from the task record) --------
// Queued by the drivers above; each writes only its own range, so they run in parallel.
void RZ_TaskPre_CalcSPEffects_Composite(TaskFuncParams tp);
void RZ_TaskPre_CalcSPEffects_Texture(TaskFuncParams tp);
void RZ_TaskPre_CalcSPBrush(TaskFuncParams tp);
void RZ_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams tp);
void RZ_TaskPre_ChannelConvertDifference(TaskFuncParams tp);
