// Selective painting: whole-mask morphology on 16-bit masks (one value per pixel,
// row-major, caller-owned). The erosion also serves the non-detail mask kernel.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Erodes the width x height mask in place `passes` times: every value becomes the weighted
// mean of itself (weight 1) and of its darker 3 x 3 neighbours (16 for the four edge
// neighbours, 8 for the diagonal ones), edge rows and columns repeated (RZ_Grey16ErodeRow).
// Passes alternate between the mask and the engine scratch buffer (width x height x 2
// bytes, RZ_FrameScratch); after an odd number the scratch is copied back. Each pass runs
// in RZ_idealThreadCount row bands, every band run even under a cancel request, so the
// mask is never left half eroded; a cancel request set before the call changes nothing.
// Takes the engine launch guard (a thread that holds it, the mask kernels', runs on). Result: 0 (passes 0 or less change nothing), -2 null
// mask, -7 width or height not positive, -1 no scratch buffer (mask unchanged). Prints
// "%11.4f ms RZ_MT_CalcSPGrey16Erode" with the elapsed time when the engine console
// output is on. Borrows the scratch buffer: one driver at a time.
int RZ_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask);

// Row task of the erosion: rows [yfrom, yto) of the pass in this file's task record.
void RZ_task_CalcSPGrey16Erode(TaskFuncParams p);
// The same row rule under its other name (used by nothing).
void RZ_task_CalcGrey16Erode_weighted3x3(TaskFuncParams p);

// The operations below take the engine launch guard for their whole call (a nested call
// answers -2) and change nothing while the engine cancel request is set (result 0).

// Dilation: the erosion rule with the brighter neighbours (values only move up). Results
// as the erosion; prints "RZ_MT_CalcSPGrey16Dilate: %11.4f ms" when the output is on.
int RZ_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask);
void RZ_task_CalcSPGrey16Dilate(TaskFuncParams p);

// Smooths the mask in place with the engine's 16-bit box blur: strong (non-zero) radius
// max(18, max(width, height) / 70) in 3 passes, light max(6, max(width, height) / 210) in
// 2, in a work copy (RZ_FrameAlloc) that replaces the mask when complete. Result 0, -7 bad
// size, -2 null mask, -1 without memory (mask unchanged).
int RZ_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short* mask);
// The smoothing radius and pass count (pure).
void RZ_SPGrey16SmoothRadius(int strong, int width, int height, int* radius, int* passes);

// Pastes source into destination pixel by pixel: type 0 copy, 1 max, 2 min, 3 max - min;
// other types change nothing. Result 0, -2 a buffer null (before -7), -7 bad size.
int RZ_MT_CalcSPGrey16PasteBoolean(int type, int width, int height, const unsigned short* source,
                                   unsigned short* destination);
void RZ_task_CalcSPGrey16PasteBoolean_solid(TaskFuncParams p);
void RZ_task_CalcSPGrey16PasteBoolean_max(TaskFuncParams p);
void RZ_task_CalcSPGrey16PasteBoolean_min(TaskFuncParams p);
void RZ_task_CalcSPGrey16PasteBoolean_maxsubmin(TaskFuncParams p);

// Shows the source rectangle [x0, x1) x [y0, y1) (clamped to the source) of a 16-bit mask
// at the destination's origin as ARGB: table entry t = int((v / 255)^power x 255) of the
// high byte v, as (t, t, t, t) with alpha from value, else opaque (255, t, t, t), each
// colour byte then scaled by (colour x byte) >> 8. Nothing happens for a null buffer or a
// size that is not positive. Rows in RZ_idealThreadCount bands (RZ_task_ConvertGrey16toARGB8888).
void RZ_MT_ConvertGrey16toARGB8888(int sourceWidth, int sourceHeight, int x0, int y0, int x1, int y1,
                                   float power, int destinationWidth, int destinationHeight,
                                   const unsigned short* source, uint32_t* destination,
                                   int alphaFromValue, int red, int green, int blue);

// The erosion rule on the green channel of an RGB16 picture (red and blue copied), through
// the scratch buffer (width x height x 6 bytes). Offered; nothing calls it. Results as the
// erosion, no timing line.
int RZ_MT_CalcRGB16Erode_green(int passes, int width, int height, unsigned short* picture);
void RZ_task_CalcRGB16Erode_green(TaskFuncParams p);

// `passes` passes of the edge-preserving 3 x 3 smoothing (RZ_Task_CalcSPBlurLuminanceMap)
// over the rows y0 - margin .. y1 + margin (clamped) of a width x height 16-bit map, each
// through a copy of the whole map. Nothing happens when the copy cannot be allocated.
// Offered; nothing calls it.
void RZ_CalcSPBlurLuminanceMap(int width, int height, unsigned short* map, int y0, int y1, int margin,
                               int passes);
