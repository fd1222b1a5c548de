// The iterative tone mapper: RZ_calcPixelTMiterbrillance and RZ_calcPixelTMitercontrast
// (declared with every driver in RZ_kernels.h, reached by name through the dispatcher).
//
// A strong local tone mapping reached in N gentle iterations on a private work picture:
// each iteration runs ITER Fattal (the Fattal member of the local-mean scheme with a
// tabulated gain and a flat curve of height 1/N or 1.6/N, so it moves the picture only
// part of the way), the optional tonal and colour steps the tone-style parameters ask for
// (vibrance, gradation, light and shadow, normalise, aura), and the mode's soft step (soft
// contrast in brilliance mode, soft detail in contrast mode). Afterwards the operator's
// curve (row 5) blends the work picture back toward the source by the source luminance,
// and layer row 6 and geometry row 7 decide the destination.
//
// The called kernels run as plain functions on the calling thread, inside the mapper's
// launch, each on a working copy of the caller's record restored at the start of every
// iteration; their failures are logged by name and the run goes on. The dispatcher's
// progress span is cut into A x N pieces (A steps per iteration), one per step, and
// restored when the mapper returns. A cancel request is read after every step: the
// mapper then stops, skips the blends and returns 0 with the destination untouched.
#pragma once

#include "core/RZ_types.h"

// The twelve tone-style parameters, copied from the engine settings at the start of
// every run (RZ_SetToneStyleParameters).
extern int TM_ITER_AM;            // iterations N
extern float TM_ITER_SOFTNESS;    // soft step smoothing scale
extern float TM_ITER_SOFTPOW;     // growth of the smoothing over the iterations
extern int TM_ITER_DETAIL;        // 1: the ITER Fattal radius shrinks to 0 over the iterations
extern float TM_ITER_BRIGHTNESS;  // gradation step
extern float TM_ITER_BRILLANCE;   // light and shadow step
extern float TM_ITER_SHADOWS;     // light and shadow step
extern float TM_ITER_LIGHTS;      // light and shadow step
extern float TM_ITER_NORMSHADOWS; // normalise step
extern float TM_ITER_NORMLIGHTS;  // normalise step
extern float TM_ITER_AURA;        // aura step
extern float TM_ITER_COLOR;       // vibrance step

// Copies the engine's tone-style parameters (RZ_UI_GetToneMappingStyleModeParameters)
// into the twelve globals above. Calling thread; no allocation.
void RZ_SetToneStyleParameters();

// The mapper: the driver arguments plus the mode flags (brilliance 1 / contrast 0 for
// RZ_calcPixelTMiterbrillance, the reverse for RZ_calcPixelTMitercontrast). Allocates the
// scratch picture (w x h x 6 bytes), the luminance picture (w x h x 2), the colour map
// (w x h x 6) and the work picture (w x h x destination bytes) for the run and frees them
// on every path. Returns 0 (also when cancelled), -1 when a picture or the geometry tables
// cannot be had (destination untouched), -2 for a missing picture or record or a pixel
// size below 6 bytes (RGB16 only). Source and
// destination may be one picture. Runs inside a launch; one driver at a time.
int RZ_calcPixelTMiter(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int brillance,
                       int contrast);

// ITER Fattal: the Fattal member of the local-mean scheme on the caller's luminance
// picture (w x h x 2 bytes) and colour map (w x h x 6 bytes), which it fills; strength
// 0.999 p[1][0] + 0.001; gain RZ_temp5_table[local mean] = (s^2 / m)(m / s)^0.0625 +
// (1 - s) (1 - s at m = 0); no progress report. Returns -1 when either buffer is missing
// (after the geometry preparation), else as the scheme's drivers. Allocates nothing but
// the geometry tables and, in panorama mode, the column table.
int RZ_ITER_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                              unsigned short* luminance, unsigned short* colourMap);

// Blends the work picture toward the source by the curve of row 5 of params, in place:
// nothing when all six curve heights are above 0.999; else per pixel the source
// luminance L = (wg G + wr R + wb B) >> 14 with w = int(lum weight x 16383), b =
// int(curve(L) x 16384) and each channel (source (16384 - b) + work b) >> 14, clamped.
// Runs its table pass and bands on the task pool; fills RZ_temp2_table.
void RZ_TMiterSplineBlend(int width, int height, const unsigned short* source, unsigned short* work,
                          RZ_Params* params, int sourcePixelBytes = 6, int workPixelBytes = 6);

// The steps with caller buffers, called through this table so that tests can put spies
// in their place (the plain kernels go through RZ_CallSubKernel, frame/RZ_subkernels.h).
struct RZ_TMIterSteps {
    int (*fattal)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*,
                  unsigned short* luminance, unsigned short* colourMap);
    int (*lightShadow)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*,
                       unsigned short* luminance, unsigned short* colourMap);
    int (*softContrast)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*,
                        short* layer, unsigned short* colourMap, void* scratch);
    int (*softDetail)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*,
                      short* layer, unsigned short* colourMap, void* scratch);
    int (*aura)(int iterations, unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned,
                RZ_Params*, unsigned short* colourMap, unsigned short* scratch);
};

// The real steps.
RZ_TMIterSteps RZ_TMIterDefaultSteps();
// Test hook: the mapper calls these steps from now on (null restores the real ones). Not
// while a mapper runs.
void RZ_TMIterSetSteps(const RZ_TMIterSteps* steps);

// Tasks: ITER Fattal's table pass and picture tasks, the curve blend's table pass and
// rows, the final blend's rows.
void RZ_TaskPre1ITER_calcPixelTMfattal(TaskFuncParams tp);
void RZ_TaskITER_calcPixelTMfattal(TaskFuncParams tp);
void RZ_TaskITER_calcPixelTMfattal_reduced(TaskFuncParams tp);
void RZ_TaskITER_calcPixelTMfattal_reduced_size1(TaskFuncParams tp);
void RZ_TaskPre_calcPixelTMiter(TaskFuncParams tp);
void RZ_Task_calcPixelTMiterSplineBlend(TaskFuncParams tp);
void RZ_Task_calcPixelTMiterblend(TaskFuncParams tp);

// ---- the aura pass ---------------------------------------------------------------------------
// The aura of the smoothing kernels with `passes` blur passes on the caller's pictures: the
// blur target (the tone mapper's colour map, overwritten) and the blur's temporary picture
// (its scratch picture). Forwards to RZ_ITER_calcPixelGaussAura_Calc (smooth/RZ_smooth.h):
// 0 with the stretched glow in the destination, -1 with the destination untouched when a
// picture is missing or the blur fails.
int RZ_ITER_calcPixelGaussAura_SoftenIterations(int passes, unsigned width, unsigned height,
                                                unsigned short* source, unsigned short* destination,
                                                unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                                                unsigned short* blurTarget, unsigned short* blurTemp);
