// Mask kernels: each builds a 16-bit mask from one property of the picture (luminance, a
// tone range, saturation, a colour, a colour share, a luminance band or curve, fine
// structure) and merges it into the effect mask set (RZ_fxmask.h), so that the operators
// after it in a chain act only where the mask allows; RZ_calcPixelMaskRemove ends the
// confinement.
//
// Drivers (declared in RZ_kernels.h, reached by name through the dispatcher):
//   RZ_calcPixelMask<Kind> for Luminance, Saturation, Color, Highlights, Shadows, Midtones,
//   ChannelR, ChannelG, ChannelB, MinMax, Gradation, Detail and NonDetail; RGB16 source and
//   destination (6 bytes per pixel). Each runs the common steps: luminance picture (with a
//   colour map while the adaptive per-pixel luminance mode is above 0), its kind pass into
//   the set's work mask, normalise, blur (smoothing slider x 50 x previewscalingfactor),
//   normalise, invert (switch on from 0.6), merge (pixelwise minimum) into the effect mask,
//   normalise the effect mask, for NonDetail one erosion and the complement, and the grey
//   overlay into the destination (show slider x 16384; nothing at 2/16384 or below). The
//   destination is otherwise untouched.
//   Result: 0 done (also after a cancel request found after a wait: then nothing is merged
//   and nothing drawn), -1 when the luminance picture cannot be allocated, -2 without an
//   effect mask set, with a set of another size (logged), a null source or a source that
//   is not RGB16 (6 bytes per pixel); after -1 and
//   -2 the effect mask and the destination are unchanged.
//   RZ_calcPixelMaskRemove frees the set and returns 0; it reads neither picture.
// The work buffers come from RZ_FrameAlloc and are freed before a driver returns. The
// drivers share this file's task record, the set and the detail table: one at a time.
#pragma once

#include "core/RZ_types.h"

// Kind-pass row tasks (rows yfrom..yto-1 of this file's record: luminance picture, source,
// work mask).
void RZ_Mask_TaskPre_Luminance(TaskFuncParams tp);
void RZ_Mask_TaskPre_Saturation(TaskFuncParams tp);
void RZ_Mask_TaskPre_Color(TaskFuncParams tp);
void RZ_Mask_TaskPre_Highlights(TaskFuncParams tp);
void RZ_Mask_TaskPre_Shadows(TaskFuncParams tp);
void RZ_Mask_TaskPre_Midtones(TaskFuncParams tp);
void RZ_Mask_TaskPre_ChannelR(TaskFuncParams tp);
void RZ_Mask_TaskPre_ChannelG(TaskFuncParams tp);
void RZ_Mask_TaskPre_ChannelB(TaskFuncParams tp);
void RZ_Mask_TaskPre_MinMax(TaskFuncParams tp);
void RZ_Mask_TaskPre_Gradation(TaskFuncParams tp);
