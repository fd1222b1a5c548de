// Tilt-shift blur and tilt fog: the effects laid out along a line drawn over the picture.
//
// Both drivers (RZ_calcPixelTiltShift, RZ_calcPixelTiltFog; declared in RZ_kernels.h) fill
// the record RZ_tiltV and hand it to their tasks through RZ_tiltTaskParams. Like every
// driver record it is an unguarded static: only one driver runs at a time (the launcher
// serialises kernel calls). Pictures are RGB16 (6 bytes per pixel).
#pragma once

#include <cstdint>

#include "frame/RZ_frame.h"

struct RZ_TiltV : RZ_FrameWindowV {
    // the line, relative to the picture: (x1, y1) to (x2, y2)
    float line[4] = {0, 0, 0, 0};
    // tilt shift: transition exponent w (RZ_temp2_table) and colour exponent q (RZ_temp_table)
    float sharpness = 1;
    float colortemp = 0;
    // tilt shift: working rows of the bands (band taskidx at work + taskidx x bandbytes)
    uint8_t* work = nullptr;
    size_t bandbytes = 0;
    // fog: band factor k = 4 - 4 x "Breite", density d, structure s, colour 0..1,
    // the 8-bit RGB fog texture
    float band = 0;
    float density = 0;
    float structure = 0;
    float colour[3] = {0, 0, 0};
    const uint8_t* texture = nullptr;
    int texwidth = 0, texheight = 0;
};

extern RZ_TiltV RZ_tiltV;
extern TaskFuncParams RZ_tiltTaskParams;

// Relative distance of (u, v) from the endless line through (x1, y1) and (x2, y2): the
// squared length L2 of the direction is floored at 0.001 (a line whose ends coincide is
// the point (x1, y1)). Pure.
float RZ_TiltLineDistance(const float line[4], float u, float v);

// Bytes of tilt-shift working rows one band needs for a picture `width` pixels wide (a
// multiple of 64).
size_t RZ_TiltShiftBandBytes(int width);

// Tilt-shift tables over entries [yfrom, yto): RZ_temp_table[i] = (ln(1 + i / 65535))^q /
// (ln 2)^q (q = colortemp; every entry 1 for q = 0) and RZ_temp2_table[i] = (i / 65535)^w
// (w = sharpness).
void RZ_TaskPre1_calcPixelTiltShift(TaskFuncParams tp);

// Tilt-shift rows [yfrom, yto) of the destination (the driver's scratch picture): the
// window mean mixed in by the transition curve at the pixel's distance from the line,
// then the colour curve with the channel sum kept. Full: blended over the source by layer
// type, opacity and the geometry of row 5; reduced: written directly. Each task uses the
// working rows of its band (taskidx < the band count the driver allocated for).
void RZ_Task_calcPixelTiltShift(TaskFuncParams tp);
void RZ_Task_calcPixelTiltShiftReduced(TaskFuncParams tp);

// Fog rows [yfrom, yto): each pixel from the same pixel of the source (so it may run in
// place), fog amount from the band profile, the density, the picture's brightness and the
// green channel of the fog texture stretched once over the picture. Full: layer type,
// opacity, geometry row 7; reduced: written directly.
void RZ_Task_calcPixelTiltFog(TaskFuncParams tp);
void RZ_Task_calcPixelTiltFogReduced(TaskFuncParams tp);
