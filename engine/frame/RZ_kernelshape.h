// Outline of the window of the windowed kernels: a superquadric whose roundness is
// the engine's kernel exponent. A windowed kernel scans, in window row dy, only the
// columns -lx[500 + dy]..lx[500 + dy] of its record.
#pragma once

#include "core/RZ_types.h"

// Fills params->lx (1001 half-widths, row offset dy at index RZ_MAX_KERNEL_HEIGHT + dy)
// and params->lx_max for a window of the given radius, with the outline
// |x|^(2/e) + |y|^(2/e) = 1, e = params->kernel_exponent (read; the rest of the record
// is untouched).
// - Every entry is cleared first; rows outside the window stay 0.
// - radius > RZ_MAX_KERNEL_HEIGHT: lx stays all 0 and lx_max becomes 501.
// - radius 0..500: rows -radius..radius get odd half-widths (an even width is raised
//   by 1), symmetric about row 0; lx_max is the largest of them.
// - radius < 0: nothing is stored, lx_max becomes 0.
// An exponent for which the outline has no real value (e <= 0 or NaN; the valid range
// is 0.01..999) cannot produce a width outside 0..radius: such a row counts as width 0
// (made odd: 1). No allocation, no result; safe in parallel on different records.
void RZ_setKernelSuperquadricTable(int radius, RZ_Params* params);
