// Relief kernels: wax, foil and soft relief. The picture's luminance is a height field;
// its slope at each pixel comes from a superquadric window of luminance differences, and
// the cosine between the surface normal and a light vector, sharpened by an exponent,
// becomes a light factor f. Drivers share the dispatcher's signature (RZ_kernels.h);
// result 0 after a run (also a cancelled one: the destination is then as it was or
// complete), -1 when working memory cannot be had (nothing written), -2 for a missing
// picture or record or a pixel size other than 6 bytes; a picture without pixels returns
// 0 at once. One driver at a time; passes run on the task pool; source and destination may
// be the same picture; all three write the destination directly.
//
//   RZ_calcPixelWaxPaint    rows 0 "Radius" (50 px x slider), 1 "Schärfe" (exponent
//                           2 x slider + 0.001), 2 position "Position" (light), 3 combo,
//                           4 geometry: every channel times f. Float luminance picture in
//                           the scratch buffer (w x h x 4).
//   RZ_calcPixelPlastics    "Folie", the same rows ("Details", "Transparenz"): every
//                           channel lifted to at least f (glossy highlights).
//   RZ_calcPixelSoftRelief  rows 0 "Radius", 1 "Schärfe" (1.5 x slider + 0.001),
//                           2 "Glättung" (box blur of the luminance), 3 "Farbtonung",
//                           4 position "Lichtquelle", 5 colour "Farbton", 6 combo,
//                           7 geometry: the lit colour tinted towards the colour. Also a
//                           half-luminance picture (w x h x 2), allocated and freed.
#pragma once

#include "core/RZ_types.h"

// The wax relief as a closing step of a composite kernel (painted picture in place).
//
// Contract: runs RZ_calcPixelWaxPaint on `picture` in place (width x height RGB16) with a
// private copy of the caller's record `caller`, in which it sets row 0 to radiusFraction,
// row 1 to sharpness, row 2 to the light position (lightX, lightY; 0.5 is the centre),
// row 3 to the layer type and opacity in percent, and row 4 to the geometry sets of the
// caller's row `geometryRow` (-1: none). The copy's luminance weights, preview scale and
// unit_kernel_multiplier are the caller's; its window outline (lx, lx_max) is refilled
// for the wax radius as the launcher would (RZ_setKernelSuperquadricTable), and the wax
// driver prepares row 4 of the copy. The caller's record is never written. The run
// reports progress within the running kernel's progress range (progressstart,
// progressdelta) and overwrites the engine scratch buffer and RZ_temp_table; call it only
// after the caller's own tasks have finished, under the launch guard. Returns the wax
// driver's result, or -1 when the copy cannot be allocated (RZ_FrameCompositeCall).
int RZ_PainterlyWaxStep(unsigned width, unsigned height, unsigned short* picture, const RZ_Params* caller,
                        float radiusFraction, float sharpness, float lightX, float lightY, int layerType,
                        float opacityPercent, int geometryRow);
