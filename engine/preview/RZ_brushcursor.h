// Weight-brush cursor: the picture of the current brush shape that the central view draws
// under the cursor while manual weights are painted, cached with the key it was drawn for.
//
// Pixel: 0xAARRGGBB with the brush colour and alpha min(255, trunc(profile x opacity)).
// With cx = width >> 1, cy = height >> 1, dx = |x - cx|, dy = |y - cy| and the soft
// profile s(d) = trunc((1 - d / cx) x 32) (32 at the centre, 0 at distance cx), the brush
// types (RZ_UI_GetBrushTypeMode) draw:
//   0 disc of radius R = max(width, height) / 2 (floats): max(1, (255 - trunc(r^2 / R^2 x
//     255)) >> 3) with r^2 = (width / 2 - x)^2 + (height / 2 - y)^2; the word 0 where
//     r^2 >= R^2
//   1 square s(max(dx, dy))                 2 whole picture 16
//   3 diamond s(dx + dy) where dx + dy < cx
//   4 wide bar, rows height/4 .. 3 height/4: s(max(dx, 2 dy))
//   5 tall bar, columns width/4 .. 3 width/4: s(max(2 dx, dy))
//   6 triangle apex up, rows height/4 <= y < 3 height/4 with dx <= y - height/4: 16
//   7 triangle apex down, same rows with dx <= 3 height/4 - y: 16
//   8 thin horizontal stroke, rows 7 height/16 .. 9 height/16: s(max(dx, 8 dy))
//   9 thin vertical stroke, columns 7 width/16 .. 9 width/16: s(max(8 dx, dy))
// (bounds inclusive; quarters and sixteenths in integer arithmetic). Outside its shape a
// pixel is the colour with alpha 0 (type 0: the word 0); other types leave every word 0.
// The shapes are meant for square pictures; a profile below 0 (a non-square picture)
// counts as 0.
#pragma once

// The brush picture, RZ_Brush_sx x RZ_Brush_sy words allocated with malloc; null when
// none is held (also after RZ_UI_Release, which frees it).
extern unsigned int* RZ_Brush_buffer;
// The key the picture was drawn for: brush type, width, height, colour (0..255 each) and
// opacity (compared exactly).
extern int RZ_Brush_type;
extern int RZ_Brush_sx;
extern int RZ_Brush_sy;
extern int RZ_Brush_red;
extern int RZ_Brush_grn;
extern int RZ_Brush_blu;
extern float RZ_Brush_opacity;

// Draws the current brush type into RZ_Brush_buffer at width x height, unless the held
// picture was drawn for the same type, size, colour and opacity (then nothing is drawn).
// Returns 0 when the picture is ready; RZ_ERR_NOBUFFER (-2) for a width or height below 1
// and RZ_ERR_NOMEMORY (-1) when the picture cannot be allocated: in both cases the cache
// is left empty (RZ_Brush_buffer null), so no brush is drawn and the next call tries again.
// Engine-wide cache: GUI thread only.
int RZ_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue,
                                float opacity);
