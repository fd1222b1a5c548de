// Oil paint filter. RZ_calcPixelOilpaint (rows 0 "Radius" (500 px x slider), 1 combo,
// 2 geometry) ranks each pixel's channel sum among the samples of its superquadric window
// (radius and sampling step from the slider and the record's loop step): a pixel in the
// middle half keeps its colour, one among the darkest or brightest quarter takes the
// window's mean colour. A window without any sample (radius raised to 1 with a step of 3
// or more, at the first row or column) keeps the source pixel. Dispatcher signature
// (RZ_kernels.h); result in the scratch buffer (w x h x 6), copied at the end; -1 without
// it (destination untouched), -2 for bad arguments, else 0 (also when cancelled: the
// destination is then as it was). One driver at a time; source and destination may be the
// same picture.
#pragma once

#include "core/RZ_types.h"
