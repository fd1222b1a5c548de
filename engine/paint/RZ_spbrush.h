// Selective painting: the edge-aware brush and the mask painting that uses it.
//
// The brush is a 1024 x 1024 image of 16-bit weights (RZ_SP_Brush, process-wide) whose
// centre (512, 512) lies on the picture position of the dab: brush pixel (c, r) covers
// picture or mask pixel (x - 512 + c, y - 512 + r). RZ_UI_CalcSPBrush builds it from the
// picture under the dab; the painting operations lay it over a 16-bit mask (width x
// height values, caller-owned) and move the mask towards a level. All of them take the
// engine launch guard for their whole call (a nested call answers -2) and return 0 without
// touching anything while the engine cancel request is set.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

#define RZ_SP_BRUSH_PIXELS (1024 * 1024)

extern uint16_t RZ_SP_Brush[RZ_SP_BRUSH_PIXELS];          // brush weights, 0..65535
extern uint16_t RZ_SP_BrushPic[RZ_SP_BRUSH_PIXELS * 3];   // RGB16 patch under the brush
extern uint16_t RZ_SP_BrushLumBase[RZ_SP_BRUSH_PIXELS];   // edge strength; 65535 outside
extern uint8_t RZ_SP_BrushDone[RZ_SP_BRUSH_PIXELS];       // region growing: 1 closed, 0 open, 2 reached
extern float RZ_SP_BrushEdgeDetect;                        // powered edge value of the table; -1 at start
extern int32_t RZ_SP_Brush1am;                             // front size when the growing stopped
extern int32_t RZ_SP_Brush2am;

// Builds the brush for the dab at picture pixel (x, y) of `source` (RGB16, width x height):
// type 1 ray casting (rays from the centre lose strength with distance and at edges),
// type 2 region growing (a paraboloid over the pixels reachable from the centre without
// crossing an edge); any other type keeps the previous weights. size 0..1 gives the radius
// max(1, int(size x 510)); opacity 0..1 the peak weight; edge 0..1 the edge sensitivity
// (0 ignores edges; threshold T = 65536, else from e' = edge^0.166,
// T = int((1 - e') 16384 + (1 - 0.99 e') 2048)); softness 0..1 blurs the result with radius
// int(softness^1.5 x r x 0.1). size, opacity, edge and softness are clamped to 0..1. The
// weights are built in a work image and copied to RZ_SP_Brush when complete.
// Result: 0; -2 null source or nested call; -7 a size not positive or (x, y) outside the
// picture (nothing changes).
int RZ_UI_CalcSPBrush(int type, int x, int y, int width, int height, const uint16_t* source,
                      float size, float opacity, float edge, float softness);

// Edge threshold T of an edge setting (see above).
int RZ_SPBrushEdgeThreshold(float edge);

// The brush weight image (RZ_SP_Brush); the window shows it with
// RZ_MT_ConvertGrey16toARGB8888 at power 0.25.
uint16_t* RZ_UI_GetSPBrushPointer();
// The edge map of the last brush (offered; nothing calls it).
uint16_t* RZ_UI_GetSPLumBaseBrushPointer();
// Sets every brush weight to 0 (under the launch guard; a nested call is refused).
void RZ_UI_ClearSPBrush();
// size x clamp(sqrt(width x height / 24,000,000), 0, 1): the brush size that covers the
// same share of a smaller picture as `size` of a 24-megapixel one.
float RZ_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size);

// Moves the mask under the brush at (x, y) towards `level` in two passes: with
// w = brush >> 3, m = ((16384 - w) m + w level) >> 14 where mode +1 and m < level, or
// mode -1 and m > level; values never cross the level. Result 0, -2 null mask or nested
// call, -7 a size not positive.
int RZ_UI_ClrSPBrushToMask(int x, int y, int width, int height, uint16_t* mask, int level, int mode);
int RZ_UI_AddSPBrushToMask(int x, int y, int width, int height, uint16_t* mask);
int RZ_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, uint16_t* mask, int level);
int RZ_UI_SubSPBrushToMask(int x, int y, int width, int height, uint16_t* mask);
int RZ_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, uint16_t* mask, int level);
// Smooths the mask under the brush: every pixel with w > 0 moves by w / 16384 towards the
// mean of its (2k + 1)^2 window (clipped at the border) of a copy taken before the dab,
// k = RZ_CalcBlurBrushSizeFromImageSize. Borrows the scratch buffer. Result 0, -1 no
// scratch buffer (mask unchanged), -2 null mask or nested call, -7 a size not positive.
int RZ_UI_BlurSPBrushToMask(int x, int y, int width, int height, uint16_t* mask);
// Smoothing half-size: 4 below 8 megapixels, 5 below 33, else 6 (64-bit pixel count).
int RZ_CalcBlurBrushSizeFromImageSize(int width, int height);

// Row tasks of the brush and the painting (records in this file's statics).
void RZ_TaskCopy_CalcSPBrush(TaskFuncParams tp);
void RZ_TaskGradient_CalcSPBrush(TaskFuncParams tp);
void RZ_Task_ClrSPBrushToMask(TaskFuncParams tp);
void RZ_Task_BlurSPBrushToMask(TaskFuncParams tp);
