// Global exposure weights: one weight per exposure of a series (default 1.0), computed by
// one of eight rules from the exposures' preview pictures. The fusion driver turns the
// weight into a per-exposure kernel parameter (0.75 x weight + 0.25), so a lower global
// weight lowers that exposure's share in exposure fusion.
//
// The series hands over its exposures as parallel arrays of `count` entries in series
// order (active or not): the preview pictures (16-bit RGB, width x height each), the
// master flags and the synthetic flags; the rules write `weights[0..count-1]`.
//
// L(j): average luminance 0..1 of picture j over all its pixels with the engine's current
// luminance coefficients (RZ_MT_GetAverageLuminanceFull), measured afresh by each rule.
// Lmin, Lmax: the smallest and largest L (a first sweep from 1.0 and 0.0); when
// Lmin >= Lmax, Lmax = Lmin + 0.001.
//
// Rules (mode: rule, w(j)):
//   1 Equal                 1.0
//   2 Luminance             clamp(1 - sqrt(|0.4 - L|), 0, 1)
//   3 Congruence            c(j)^2, c = 1 for the master and synthetic exposures
//   4 LuminanceCongruence   c(j)^2 x (0.5 + 0.5 x (2 |0.5 - L|)^0.25); 1.0 for the master
//                           and synthetic exposures
//   5 MasterDominant        1 - (|m - j| / n)^0.75, m = last master position (n / 2 without one)
//   6 DarkDominant          clamp(1 - (L - Lmin) / (Lmax - Lmin + 0.1), 0, 1)
//   7 MidtoneDominant       clamp(sqrt(1 - 2 |0.5 - L|), 0, 1)
//   8 LightDominant         clamp(((L - Lmin) / (Lmax - Lmin) x 0.999 + 0.001)^0.25, 0, 1)
// c(j) is the sampled congruence (RZ_calcMTBcongruence) of exposure j's smoothed six-level
// map with that of the master (the last exposure with the master flag).
//
// Luminance, Congruence and LuminanceCongruence print diagnostic lines on standard output
// (always) and time themselves with the engine stopwatch (RZ_UI_SetTime).
//
// Results of the rule functions: 0 weights written (also for count 0, which writes
// nothing); -1 working memory missing (nothing changed); -2 a required array or picture is
// null, or the congruence rules find no master (nothing changed).
// Concurrency: the measurements use the task pool (luminance) and the stopwatch; run on a
// driver thread, one at a time.
#pragma once

#define RZ_GLOBALWEIGHT_EQUAL 1
#define RZ_GLOBALWEIGHT_LUMINANCE 2
#define RZ_GLOBALWEIGHT_CONGRUENCE 3
#define RZ_GLOBALWEIGHT_LUMINANCECONGRUENCE 4
#define RZ_GLOBALWEIGHT_MASTERDOMINANT 5
#define RZ_GLOBALWEIGHT_DARKDOMINANT 6
#define RZ_GLOBALWEIGHT_MIDTONEDOMINANT 7
#define RZ_GLOBALWEIGHT_LIGHTDOMINANT 8

// Dispatches to the rule of `mode` (1..8, table above). Any other mode changes nothing and
// returns 1. Otherwise the rule's result.
int RZ_UI_CalcGlobalHDRWeights(int mode, int count, const unsigned short* const* pictures,
                               const int* masterFlags, const int* syntheticFlags, int width,
                               int height, float* weights);

// The rules that depend on the luminances only (modes 2, 6, 7, 8), from given L values:
// writes weights[0..count-1]; 0, or 1 for another mode (nothing written), -2 for null
// arrays. Prints nothing. Pure apart from the output.
int RZ_GlobalHDRWeightsFromLuminance(int mode, int count, const float* luminance, float* weights);

int RZ_CalcGlobalHDRWeightsEqual(int count, float* weights);
int RZ_CalcGlobalHDRWeightsLuminance(int count, const unsigned short* const* pictures, int width,
                                     int height, float* weights);
int RZ_CalcGlobalHDRWeightsCongruence(int count, const unsigned short* const* pictures,
                                      const int* masterFlags, const int* syntheticFlags,
                                      int width, int height, float* weights);
int RZ_CalcGlobalHDRWeightsLuminanceCongruence(int count, const unsigned short* const* pictures,
                                               const int* masterFlags,
                                               const int* syntheticFlags, int width, int height,
                                               float* weights);
int RZ_CalcGlobalHDRWeightsMasterDominant(int count, const int* masterFlags, float* weights);
int RZ_CalcGlobalHDRWeightsDarkDominant(int count, const unsigned short* const* pictures,
                                        int width, int height, float* weights);
int RZ_CalcGlobalHDRWeightsMidtoneDominant(int count, const unsigned short* const* pictures,
                                           int width, int height, float* weights);
int RZ_CalcGlobalHDRWeightsLightDominant(int count, const unsigned short* const* pictures,
                                         int width, int height, float* weights);
