// Shared lookup tables filled by threaded table passes before a driver's main pass, and
// the combined pre-pass that the load-time preparation of an exposure runs by name.
//
// The tables and their cache keys are unguarded statics: one driver at a time (see
// RZ_frame.h). Each pass splits the 65536 entries over RZ_idealThreadCount tasks and
// waits for them.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Fusion weight table: 65536 signed 16-bit values, entry i from e = (i - 32768) / 32768.
extern int16_t RZ_mwtemp_table[65536];
// Tone-mapping power tables, 65536 floats each.
extern float RZ_litemp_table[65536];
extern float RZ_eptemp_table[65536];

// Fills RZ_mwtemp_table for x (always rebuilds). With c = 2 x: c below 1 gives
// (int)(c x sign(e) x |e|^(0.5 + 0.5 c) x 32767), else (int)(clamp(c x e, -1, 1) x 32767).
// Runs on the task pool; no allocation.
void RZ_Pre_calcPixelMWtable(float x);

// Fills RZ_litemp_table with (i / 65535)^q, q = (x x 0.999 + 1) + 0.001, unless x equals
// the x of the last build; then remembers x. Runs on the task pool; no allocation.
void RZ_Pre_calcPixelLItable(float x);

// Fills RZ_eptemp_table with 1 - (i / 65535)^exponent x amount, only when amount is
// 0.001 or more and (exponent, amount) differs from the remembered pair; remembers the
// pair in every case (so with a smaller amount the table keeps an earlier pair's values;
// drivers only read it for amounts of 0.001 or more). Runs on the task pool.
void RZ_Pre_calcPixelEPtable(float exponent, float amount);

// Combined load-time pre-pass over an RGB16 picture (width x height, source and destination
// pixel bytes, usually 6; source and destination may be the same buffer). Parameters in
// params->p: [0][0] flat-area smoothing strength s (below 0 off), [1][0] dark-area amount g,
// [2][0..2] white values of red, green, blue (1, 1, 1 neutral), [3][0..8] and [4][0..8] two
// 3 x 3 colour matrices, row by row; luminance weights lumr/lumg/lumb of the record. The
// smoothing window wraps columns while the engine's panorama mode is on.
// Computes into the scratch buffer (width x height x destination pixel bytes) in batches
// on the task pool, then copies it to the destination. Reports no progress.
// Returns 0; -1 when the scratch buffer is not available (destination untouched); -2 when
// a picture buffer or the record is null. A picture without pixels returns 0.
int RZ_calcPixelCombinedPrePass(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params);
