// The last fusion round's weighted fusion and depth map in one sweep over the weight and
// manual maps, beside the band runners of RZ_fusiondriver.h (same band rule, same task
// list, same rules for callers).
#pragma once

#include "fusion/RZ_hdrdata.h"

// RZ_MT_calcHDRfusionBands and RZ_MT_calcDepthMapFusionBands in one sweep: each band
// fuses its rows, then writes their depth rows while the weight-map rows are still in
// cache. Gives exactly what the two runners give one after the other (the depth map reads
// only the weight and manual maps). The caller resets the fusion statistics first; they
// are merged in row order on return. Result: 0, -2 for a null record or a record without
// depth map or result picture (nothing written), or the fusion's first negative band code
// in band order (the depth rows are written whatever the fusion's code). Allocates one code
// per band.
int RZ_MT_calcHDRfusionDepthBands(RZ_HDR_DATA* data, int bands, int invert);
