// Selective painting: mask picking and filling, and the create-mask buffer that picking
// keeps between picks.
//
// Pictures are RGB16 (width x height x 3 values), masks width x height 16-bit values, both
// caller-owned. The public operations take the engine launch guard for their whole call
// (a nested call answers -2) and return without touching anything while the engine cancel
// request is set.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

extern uint16_t* RZ_SP_CreateMaskBuffer;       // RGB16 working copy, malloc'ed; null when none
extern int32_t RZ_SP_CreateMaskBufferSizeX;    // recorded width (0 at start)
extern int32_t RZ_SP_CreateMaskBufferSizeY;    // recorded height (0 at start)
extern int32_t RZ_SP_CreateMaskBufferMode;     // 0 luminance copy, 1 colour; -1 at start

// Frees the create-mask buffer if any: pointer null, recorded width 0 and height -1
// (the mode stays). Prints "RZ ---> RZ_UI_ReleaseCreateMaskBuffer \r" when the kernel
// output setting is exactly 1. GUI thread; not while a pick runs.
void RZ_UI_ReleaseCreateMaskBuffer();

// The create-mask buffer for the picture: kept as it is when width, height, mode and
// picture pointer equal the recorded ones, else rebuilt: mode 0 a copy of the picture,
// mode 1 the brightness-free colour direction of every pixel, then blurred (radius 2 below
// 3 megapixels, 4 below 18, else 6, two passes). Null when the allocation or the blur
// fails or a cancel request cut the blur short (the buffer is then released). Caller holds
// the launch guard.
uint16_t* RZ_UI_AllocCreateMaskBuffer(unsigned width, int height, const uint16_t* picture, int mode);

// Picks a mask at (x, y): source 0 by luminance, 1 by colour; mode 1 additive (a value
// only rises), any other solid (the whole mask rewritten). Every pixel gets
// 65535 (T - d) / T for its distance d to the 7 x 7 mean at (x, y) below
// T = max(1, int(tolerance^2 x 16383)), else 0 (solid) or stays (additive).
// Result: 0; -1 no scratch or create-mask buffer (mask unchanged); -2 mask or picture
// null or nested call; -7 a size not positive; -99 another source (nothing done).
int RZ_UI_CreateMaskAtPos(int source, int mode, int x, int y, int width, int height, float tolerance,
                          uint16_t* mask, const uint16_t* picture);
// The two picks (solid 1 solid, else additive); results as above without -99.
int RZ_CreateMaskAtPosFromLuminance(int solid, int x, int y, int width, int height, uint16_t* mask,
                                    float tolerance, const uint16_t* picture);
int RZ_CreateMaskAtPosFromColor(int solid, int x, int y, int width, int height, uint16_t* mask,
                                float tolerance, const uint16_t* picture);
// Additive picks (offered; nothing calls them).
int RZ_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* picture, float tolerance);
int RZ_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* picture, float tolerance);
// Means of the (2 radius + 1)^2 window around (x, y), coordinates clamped into the
// picture, each sum divided by the window size; returns the blue mean.
int RZ_CreateBlurredRGBFromPos(int x, int y, int width, int height, const uint16_t* picture, int radius,
                               int* red, int* green, int* blue);

// Flood fill: the seed (ipx, ipy) and every pixel 4-connected to it through pixels below
// v = max(0, opacity - 192) become v. Result 0; -1 scratch missing (mask unchanged); -2
// null mask or nested call; -7 a size not positive or the seed outside the mask.
int RZ_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, uint16_t* mask, uint16_t opacity);

void RZ_task_CreateMaskBuffer(TaskFuncParams tp);
void RZ_task_CreateSolidMaskAtPosFromColor(TaskFuncParams tp);
void RZ_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams tp);
void RZ_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams tp);
void RZ_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams tp);
void RZ_Task_PrepareFillBuffer(TaskFuncParams tp);
void RZ_Task_FinalizeFillBuffer(TaskFuncParams tp);
