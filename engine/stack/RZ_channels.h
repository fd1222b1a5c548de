// Channel conversions of RGB16 pictures (grey by luminance or by one channel, colour
// vector normalisation, signed channel difference of two pictures), carrying the colour of
// one picture over to another (HSL blending) and the HSV-to-RGB conversion of one value.
//
// Pictures are RGB16 (three unsigned 16-bit channels per pixel, rows top to bottom without
// gaps), owned by the caller; a channel value v is read as v x (1/65535) where a rule works
// on 0..1. Every picture operation splits its rows into bands on the task pool (one task
// per band, then one wait): RZ_idealThreadCount bands for the channel conversions,
// RZ_idealThreadMultiplier x RZ_idealThreadCount for the HSL blend. Each call keeps its
// task values in a record of its own (TaskFuncParams::pdata1); the difference conversion
// also fills the shared table RZ_itemp_table, so only one engine driver may run at a time.
// Null pictures or sizes of 0 or less change nothing. Nothing is allocated.
#pragma once

#include "core/RZ_types.h"

// Every pixel becomes (Y, Y, Y), Y = trunc(R lr + G lg + B lb) with the engine's luminance
// weights (RZ_UI_GetLuminanzConvRGB), limited to 65535. In place.
void RZ_UI_ChannelConvertLuminance(unsigned short* picture, int width, int height);
// Every pixel becomes (R, R, R), (G, G, G) or (B, B, B). In place.
void RZ_UI_ChannelConvertRedLuminance(unsigned short* picture, int width, int height);
void RZ_UI_ChannelConvertGreenLuminance(unsigned short* picture, int width, int height);
void RZ_UI_ChannelConvertBlueLuminance(unsigned short* picture, int width, int height);
// Every pixel's colour vector is scaled to length 65535 (each channel truncated, limited to
// 65535); a black pixel becomes (37836, 37836, 37836), the grey of that length. In place.
void RZ_UI_ChannelConvertColorMap(unsigned short* picture, int width, int height);

// Signed difference of `other` against `picture`, written into `picture`: per channel
// 32767 + (s >> 1) with d = other - picture and s = T[d] (d >= 0) or -T[-d], where
// T[i] = trunc((i / 65535)^e x 65535), e = 1 - 0.75 x strength (0 gives the identity curve,
// 1 lifts small differences). Fills RZ_itemp_table (RZ_PrePass_ChannelDifference) first.
// Does nothing when either picture is null.
void RZ_UI_ChannelConvertDifference(unsigned short* picture, const unsigned short* other,
                                    int width, int height, float strength);

#define RZ_HSLBLEND_HSV 0        // hue and saturation of the source, value = destination green
#define RZ_HSLBLEND_MEAN 1       // source x destination green / source channel mean
#define RZ_HSLBLEND_REC709 2     // source x destination green / source BT.709 luminance
#define RZ_HSLBLEND_SQUARED 3    // source x destination |D|^2 / source |S|^2
#define RZ_HSLBLEND_LENGTH 4     // source x destination |D| / source |S|

// Carries the colour of `source` over to `destination` (in place): each type computes a
// coloured value C per pixel (see the RZ_HSLBLEND_ values) and writes, per channel,
// trunc(65535 x (C x strength + D x (1 - strength))), 65535 above 1 and 0 below 0.
// A type outside 0..4 changes nothing.
void RZ_UI_HslBlend(int width, int height, const unsigned short* source,
                    unsigned short* destination, int type, float strength);

// HSV to RGB with h, s, v in 0..1: s = 0 gives (v, v, v); otherwise the six-sector
// conversion of h x 6. A hue outside [0, 1) (with s not 0) leaves the outputs unwritten;
// null outputs are skipped. Pure; any thread.
void RZ_UI_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v);

// ---- row tasks (values from the driver's record in pdata1; rows [yfrom, yto)) ----------

void RZ_task_ChannelConvertLuminance(TaskFuncParams tp);
void RZ_task_ChannelConvertRedLuminance(TaskFuncParams tp);
void RZ_task_ChannelConvertGreenLuminance(TaskFuncParams tp);
void RZ_task_ChannelConvertBlueLuminance(TaskFuncParams tp);
void RZ_task_ChannelConvertColorMap(TaskFuncParams tp);
void RZ_task_ChannelConvertDifference(TaskFuncParams tp);
void RZ_task_HslBlend(TaskFuncParams tp);
void RZ_task_HslBlend2(TaskFuncParams tp);
void RZ_task_HslBlend3(TaskFuncParams tp);
void RZ_task_HslBlend4(TaskFuncParams tp);
void RZ_task_HslBlend5(TaskFuncParams tp);
