// Alignment quality levels and the zoom (interpolation weight) table.
//
// The alignment tuning values below are process-wide and written only by
// RZ_UI_SetAlignQualityValues; the search stages read them directly. The zoom table
// shapes the interpolation weights of every resampling of the alignment stages.
// Neither function may run while alignment jobs are running (the jobs read the values
// without locks); both run on the calling thread only.
#pragma once

#include <cstdint>

// ---- values of the quality level (level 1 after start-up) -----------------------------
extern float RZ_align_multipass_minimumimprove;  // least summed improvement for another pass
extern int RZ_align_mulitpass_maxpasses;         // most alignment passes
extern float RZ_align_scroll_radius;             // scroll search radius, share of the mean side
extern int RZ_align_scroll_equallinesx_stop;     // scroll patience in x (halved when used)
extern int RZ_align_scroll_equallinesy_stop;     // scroll patience in y (halved when used)
extern int RZ_align_scroll_abtastrate;           // scroll samples per side
extern int RZ_align_detail_equallines_stop;      // detail patience in y
extern float RZ_align_zoom_percent;              // largest scale change
extern int RZ_align_zoom_steps;                  // scale steps per direction
extern int RZ_align_zoom_centersteps;            // zoom centre candidates per half side
extern int RZ_align_zoom_abtastrate;             // zoom sampling rate
extern int RZ_align_zoom_abtastrateC;            // zoom sampling rate about the image centre
extern float RZ_align_rotate_maxangle;           // largest angle in degrees
extern int RZ_align_rotate_anglesteps;           // angle steps per direction
extern int RZ_align_rotate_centersteps;          // rotation centre candidates per half side
extern int RZ_align_rotate_abtastrate;           // rotation sampling rate
extern int RZ_align_rotate_abtastrateC;          // rotation sampling rate about the image centre

// ---- values equal for every level ------------------------------------------------------
extern float RZ_def_pic_min_equality;        // least congruence of an accepted result (0.2)
extern float RZ_align_minimum_improvement;   // least gain of an accepted result (0.001)
extern float RZ_def_pic_percentil_for_equal; // congruence of an already aligned image (0.99)
extern int RZ_align_zoom_predict_direction;  // 1
extern int RZ_align_skip_on_no_change;       // 0
extern int RZ_align_use_self_congruence;     // 0
extern int RZ_align_pass_reduce;             // 0

// Interpolation weights 0..16384 (14-bit fixed point), indexed by a 16-bit fraction
// (fraction x 65535, truncated); filled by RZ_UI_CalcZoomTable.
extern int32_t RZ_izoomtable[65536];

// Sets every alignment value above for quality level 0..3; a level above 3 takes the
// values of level 1. Prints the values while the kernel output setting is on.
// Returns 0. Allocates nothing.
int RZ_UI_SetAlignQualityValues(unsigned level);

// Level whose values the last RZ_UI_SetAlignQualityValues stored (1 before any call).
int RZ_UI_GetAlignQualityLevel();

// Pass limit and least improvement of the multi-pass alignment (for the series driver).
int RZ_UI_GetAlignMultiPassMaxPasses();
float RZ_UI_GetAlignMultiPassMinimumImprove();
// Whether the series alignment skips an image whose stages changed nothing.
int RZ_UI_GetAlignSkipOnNoChange();

// Fills RZ_izoomtable with the profile `type`: 1 linear, 2 square-root S-curve, 3 cube-root
// S-curve, 4 sine, 5 sine of the square-root curve, 6 sine of the cube-root curve; any other
// type gives an all-zero table. Prints "RZ_UI_CalcZoomTable: %d\r\n" while the kernel
// output setting is on. Returns 0. Allocates nothing.
int RZ_UI_CalcZoomTable(int type);
