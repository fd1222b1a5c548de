// The frame's reference windowed effect: a Gaussian-weighted window mean of the three
// channels, built from the frame's windowed parts only (radius rule, Pre3 weights, the
// window outline, the split row walk with its panorama wrap, the blending task, the
// scratch buffer and the finish step). The frame tests check the windowed machinery with
// it and the benchmarks time it; it is no operator of the catalogue.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Which main task the reference effect runs.
enum {
    RZ_FRAMEWINDOW_AUTO = 0,   // the frame's choice: blending task or split task
    RZ_FRAMEWINDOW_PLAIN = 1,  // reduced task, plain walk (border form at every column)
    RZ_FRAMEWINDOW_SPLIT = 2,  // reduced task, split walk
    RZ_FRAMEWINDOW_BLEND = 3   // blending task
};

// Runs the window mean over a width x height RGB16 picture (pixel bytes 6) into
// destination (may be the source). Rows of params: 0 the radius slider (radius by
// RZ_FrameKernelRadius with `factor`), 1 the layer combo, 2 the geometry. params->lx and
// lx_max must hold the window outline (the launcher's or RZ_setKernelSuperquadricTable's).
// Per pixel and channel the mean of the window's samples weighted by localexp; the reduced
// tasks write (int)(mean + 0.5), the blending task blends mean / 65535 over the source.
// visits, when not null, receives per pixel the number of samples its window read
// (width x height counters). Result: 0 (also after a cancel request: the destination then
// keeps its content), -1 when the scratch buffer, the geometry tables or the wrap table
// cannot be had (before any pass, destination untouched), -2 for a null picture or record.
// Not re-entrant (its record, localexp and the scratch buffer are process-wide).
int RZ_FrameWindowMean(unsigned width, unsigned height, const unsigned short* source,
                       unsigned short* destination, RZ_Params* params, float factor, int form,
                       uint32_t* visits);
