// Display box of the position and colour picker and the six-point curve drawing.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>

// Renders the picker's box of boxWidth x boxHeight into display words 0xAARRGGBB (rows
// packed at the box width), layer by layer on a private RGB16 working box cleared to
// black:
// 1. background flag: the colour (backgroundRed, backgroundGreen, backgroundBlue; 16-bit);
// 2. picture flag with a picture: the whole picture (pictureWidth x pictureHeight RGB16)
//    resized into the box (RZ_UI_zoomPreviewPicture);
// 3. point flag: a grid of 4 divisions, then by pointType 0 a white crosshair (17 pixels
//    each way) and a point symbol (radius 4) at (boxWidth values[0], boxHeight values[1]);
//    1 a sun of 64 black and 16 yellow spokes of radius 9, no symbol; 2 the engine's test
//    picture resized into the box, crosshair and symbol; 3 a 3 x 3 grey line across the
//    box at the point's height, crosshair and symbol; other types the grid alone;
// 4. line flag: a grid of 4 divisions, a 3 x 3 grey line through P0 = values[0], [1] and
//    P1 = values[2], [3] across the whole box, symbols at both points;
// 5. triangle flag: grey lines P0 - P1 - P2 - P0 (P2 = values[4], [5]), symbols at the
//    corners;
// 6. curve flag: the box turned grey through the six-point curve (x, y) = values[2k],
//    values[2k + 1] at half brightness (luminance weights of RZ_UI_GetLuminanzConvRGB), a
//    ramp bar in the bottom 12 rows tinted by curveKind (1, 5 red; 2, 6 green; 3, 7 blue;
//    4..7 a quadratic ramp, the others linear with ten tick marks), with the diagonal flag
//    a white diagonal at opacity 0.4, then RZ_UI_paintGradationsSpline;
// 7. colour flag: the engine's colour circle resized into the box, the colour
//    (values[2], [3], [4]; 0..1) in the corner triangles |i| + |j| <= 30 around (0, 0),
//    (boxWidth, 0), (0, boxHeight), (boxWidth, boxHeight), a white crosshair and a symbol
//    at the point.
// Guide lines are grey 52000, crosshairs white; point positions are fractions of the box.
// Returns 0; RZ_ERR_NOBUFFER (-2), the display untouched, for a null display or values
// record, a box size not above 0, or when the working box cannot be allocated.
// Allocates the working box (6 bytes per box pixel) per call; uses no shared engine
// buffer or table, so it may run beside any engine driver.
int RZ_UI_positionBox(int pictureWidth, int pictureHeight, const unsigned short* picture,
                      int boxWidth, int boxHeight, uint32_t* display, const float* values,
                      int backgroundRed, int backgroundGreen, int backgroundBlue,
                      int backgroundFlag, int pictureFlag, int pointFlag, int lineFlag,
                      int triangleFlag, int curveFlag, int colourFlag, int pointType,
                      int curveKind, int diagonalFlag);

// Draws into an RGB16 buffer (rows `pitch` pixels apart) a grid of 5 divisions, the
// six-point curve through (points[2k], points[2k + 1]), k = 0..5 (RZ_cubicSpline,
// unclamped), three pixels thick in every column - grey 52000, blue (16000, 16000, 52000)
// below 0, orange-red (52000, 22000, 16000) above 1 and clipped to the buffer, two
// channels halved for kinds 1, 5 (red), 2, 6 (green), 3, 7 (blue) - and the six points as
// squares of radius 4 at opacity 0.5. Returns 0, or RZ_ERR_NOBUFFER (-2) for a null buffer
// or points record. Calling thread; allocates nothing.
int RZ_UI_paintGradationsSpline(unsigned short* buffer, int width, int height, int pitch,
                                const float* points, int kind);
