// Selective painting: whole-mask morphology on 16-bit masks (one value per pixel,
// row-major, caller-owned). The erosion also serves the non-detail mask kernel.
#pragma once

#include "core/RZ_types.h"

// Erodes the width x height mask in place `passes` times: every value becomes the weighted
// mean of itself (weight 1) and of its darker 3 x 3 neighbours (16 for the four edge
// neighbours, 8 for the diagonal ones), edge rows and columns repeated (RZ_Grey16ErodeRow).
// Passes alternate between the mask and the engine scratch buffer (width x height x 2
// bytes, RZ_FrameScratch); after an odd number the scratch is copied back. Each pass runs
// in RZ_idealThreadCount row bands, every band run even under a cancel request, so the
// mask is never left half eroded. Result: 0 (passes 0 or less change nothing), -2 null
// mask, -7 width or height not positive, -1 no scratch buffer (mask unchanged). Prints
// "%11.4f ms RZ_MT_CalcSPGrey16Erode" with the elapsed time when the engine console
// output is on. Borrows the scratch buffer: one driver at a time.
int RZ_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask);

// Row task of the erosion: rows [yfrom, yto) of the pass in this file's task record.
void RZ_task_CalcSPGrey16Erode(TaskFuncParams p);
