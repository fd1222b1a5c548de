// Colour map of the luminance kernels.
//
// Tone-mapping, mask and some tonal kernels work on luminance alone and put the colour
// back afterwards. While the adaptive per-pixel luminance setting
// (RZ_AdaptiveLumPerPixelMode) is above 0, such a kernel first asks RZ_calcTMcalcColmap
// for a colour map of its source: per pixel the share of each channel in the pixel's
// powered channel sum, scaled to 32767. The map can be smoothed by a threaded box blur,
// optionally only where the picture has little detail, so that colour stays sharp in
// textured areas and is evened out in flat ones.
//
// Bits of RZ_AdaptiveLumPerPixelMode (for each group the highest set bit wins):
//   0x100 / 0x200 / 0x400 / 0x800        channel power 1 / 2 / 3 / 4; none: map not written
//   0x20 / 0x40 / 0x80                   blur passes 2 / 3 / 4 (default 1)
//   0x1000 / 0x2000 / 0x4000 / 0x8000    blur radius fraction 0.025 / 0.05 / 0.075 / 0.1 of
//                                        the smaller picture side; none: no blur
//   0x10000 / ... / 0x80000              detail radius fraction, same steps; none: the
//                                        blur applies everywhere
// The options set 0 (off), 0x2221 or 0x22221.
//
// Pictures are interleaved RGB16, row-major, owned by the caller. Only one colour map
// runs at a time (the work buffers and the task record are unguarded statics, like every
// driver's record); the passes run on the task pool and give the same result for any
// thread count.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Work buffers of the colour map, grow-only: st_lumpic and st_detpic hold one 16-bit value
// per pixel (luminance picture and detail mask), st_colmap2 and st_colmapb are RGB16
// (blurred map and blur scratch). st_sizex x st_sizey is the size they were allocated for
// (0 x 0 while none is held). Read-only outside this family.
extern uint16_t* st_lumpic;
extern uint16_t* st_detpic;
extern uint16_t* st_colmap2;
extern uint16_t* st_colmapb;
extern int st_sizex;
extern int st_sizey;

// What a mode value asks for: channel power 0..4 (0: map not written), blur passes 1..4,
// blur and detail radius fractions (0: none).
struct RZ_ColmapMode {
    int power;
    int passes;
    float blurFraction;
    float detailFraction;
};

// Decodes the bits of a RZ_AdaptiveLumPerPixelMode value (table above). Pure.
RZ_ColmapMode RZ_ColmapDecodeMode(int mode);

// Total blur radius of the map: max(passes, (int)(blur fraction x amount x smaller side)),
// in single precision; 0 when the mode has no blur fraction. Pure.
int RZ_ColmapBlurRadius(const RZ_ColmapMode& mode, float amount, int width, int height);

// Writes the colour map of the RGB16 source into colourmap (RGB16, same size,
// caller-owned; may not be the source). Per pixel and channel
// (int)(c^k x 32767 / (r^k + g^k + b^k)) with c, r, g, b = value x (1/65535) + 0.001 and k
// the channel power of the mode; then, by the mode, blurs it with
// R = max(passes, (int)(blur fraction x amount x smaller side)) in `passes` passes
// (RZ_MT_BlurColmap), everywhere or, with a detail fraction, only where the detail mask of
// the picture is low (sharp map where it is high). amount scales the blur radius (the
// tone-mapping drivers pass their first slider).
// Source pixel bytes: 6 for RGB16 (values below 2 count as 6, more channels are skipped);
// map pixel bytes must be 6 (values below 2 count as 6).
// Returns 0 (also when the mode asks for nothing, or when a work buffer is missing and the
// map stays unblurred), -2 for a null picture, a map that is not RGB16 or a source with
// fewer than three channels. Allocates the work buffers (RZ_alloc_TMcalcColmap) when the
// mode blurs. Runs its passes on the task pool; not re-entrant.
int RZ_calcTMcalcColmap(const unsigned short* source, unsigned short* colourmap, int width,
                        int height, int sourcePixelBytes, int mapPixelBytes, float amount);

// Makes the four work buffers hold a picture of width x height. Nothing happens when
// width x height is not more than the size they already hold; otherwise they are released
// and allocated anew. Returns 0, or -1 when a buffer cannot be obtained: then all four are
// released and the recorded size is 0, so the next call tries again.
int RZ_alloc_TMcalcColmap(int width, int height);

// Releases the four work buffers and records size 0. Called when a new project starts.
void RZ_free_TMcalcColmap();

// Threaded box blur of an RGB16 picture, `passes` passes of radius r = radius / passes
// (integer division). Each pass blurs the rows of (first pass: source, later: destination)
// into scratch, then the columns of scratch into destination; source and destination may
// be the same picture. A window covers the 2r samples from -r + 1 to +r around a sample,
// edges repeating the first or last sample; sums S give ((S >> 8) x (65536 / (2r))) >> 8.
// A pass radius of width or more is cut to width - 1 (for the columns as well); when that
// leaves 0 (a picture one column wide) the passes only copy source into destination.
// Nothing happens when scratch (width x height x 6 bytes) is missing, r is 0 or less,
// passes is 0 or less, or the picture has no pixels. The two pixel byte counts are
// accepted and not read. Returns 0, or -2 for a null source or destination.
// A column slice whose column sums cannot be allocated keeps its previous destination
// content. Runs on the task pool; not re-entrant.
int RZ_MT_BlurColmap(int radius, int passes, int width, int height, const unsigned short* source,
                     unsigned short* destination, unsigned short* scratch, int sourcePixelBytes,
                     int destinationPixelBytes);

// Detail blend of the colour map: per pixel, with d = detail >> 1 (0..32767), each channel
// of map becomes (blurred x (32767 - d) + map x d) >> 15. map and blurred are RGB16,
// detail one 16-bit value per pixel, all width x height. Null buffers or no pixels: nothing
// happens. Runs on the task pool; not re-entrant.
void RZ_blendDetailColmap(unsigned short* map, const unsigned short* blurred,
                          const unsigned short* detail, int width, int height);

// Tasks of the passes above (they read this file's record through TaskFuncParams::pv):
// map rows, horizontal blur rows, vertical blur column slice taskidx of taskcount,
// detail blend rows.
void RZ_task_calcTMcalcColmap(TaskFuncParams tp);
void RZ_hor_BlurColmap(TaskFuncParams tp);
void RZ_vert_BlurColmap(TaskFuncParams tp);
void RZ_task_calcTMblendDetailBlurColmap(TaskFuncParams tp);
