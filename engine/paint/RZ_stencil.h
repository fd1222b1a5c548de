// Stencil retouch in the engine: a stencil copies a soft-edged disc from one place of a
// 16-bit RGB picture onto another, and the best-match search finds the source position
// whose rim matches the surroundings of a stencil's destination best.
//
// Positions are relative: x a fraction 0..1 of the width, y of the height; a radius is a
// fraction of min(width, height). A relative position becomes a pixel by truncating
// value x size toward zero. Pictures are caller-owned RGB16 (three unsigned 16-bit
// channels per pixel, rows top first, no padding).
#pragma once

#include <cstdint>

// 32 x 32 x 32 cells indexed by (r5 << 10) | (g5 << 5) | b5, the top five bits of each
// 16-bit channel (channel >> 11). Each entry is the unit colour direction of its cell
// packed as 0xRRGGBB (each component 0..255); cell (0, 0, 0) holds 0.
extern int32_t RZ_stencil_rgb[32768];

// Fills RZ_stencil_rgb. Called once at engine start-up; allocates nothing; must not run
// while a stencil search reads the table.
void RZ_StencilSetupTables();

// Soft copy of one stencil: every pixel of the disc of radius x min(width, height) pixels
// around the source centre goes onto the same offset from the destination centre with the
// weight G = trunc((1 - (d²/r²)²) x 4096), destination = ((4096 - G) x destination +
// G x source) >> 12 per channel (d the distance from the centre, strictly inside the
// disc). Radius 0 copies the centre pixel exactly. Offsets whose destination or source
// pixel lies outside the picture are skipped; nothing wraps. Source and destination may
// be one picture: pixels are then read in scan order as they are at that moment.
// Result 0, or -2 when either picture is null. Allocates nothing; calling thread only.
int RZ_UI_StencilCopy(int width, int height, unsigned short* destination,
                      const unsigned short* source, float destinationX, float destinationY,
                      float radius, float sourceX, float sourceY);

// Copies the stencils 0 .. count - 1 in this order with RZ_UI_StencilCopy, each only when
// its destination and source coordinates all lie in [0, 1] (NaN fails); the radius is
// passed on unchecked. Nothing happens for count <= 0 or a null array or picture.
// When destination and source are one picture, the rows every valid source disc reaches
// are copied first and every stencil reads that copy: the result is the same as copying
// from an untouched copy of the picture, so a source overlapping an earlier stencil's
// destination takes the original pixels. Result 0; -1 when that copy cannot be allocated
// (the picture is then unchanged); -2 for a null array or picture. Allocates the copy
// (RZ_FrameAlloc) only for one picture; calling thread only.
int RZ_UI_StencilCopyAll(int count, const float* destinationX, const float* destinationY,
                         const float* radius, const float* sourceX, const float* sourceY,
                         int width, int height, unsigned short* destination,
                         const unsigned short* source);

// Marks the disc of radius x min(width, height) pixels around (x, y) as forbidden (byte 1)
// in a mask of width x height bytes: pixel offsets (ox, oy) with ox² < r² - oy² (strict),
// clipped to the picture; the other bytes keep their value. Result 0, or -2 for a null
// mask. Allocates nothing.
int RZ_StencilSetForbidden(int width, int height, unsigned char* mask, float x, float y,
                           float radius);

// Best-match search for stencil `index` of a list of `count` stencils: the source centre
// whose disc lies wholly inside the picture, keeps clear of every destination disc of the
// list (each grown by the searched radius and one pixel) and whose rim (the ring from 3/4
// of the radius outwards, sampled on about a quarter circumference of rays) differs least
// from the rim around the searched destination, in brightness and in colour direction
// (RZ_stencil_rgb). quality 1 (and above) searches the picture itself; below 1 a copy
// reduced to the area fraction 0.25 + 0.75 x quality. Runs n = min(RZ_idealThreadCount, 32)
// tasks on the pool, which take blocks of candidate rows from a shared counter, and waits.
// Column c counts as task c % n for the ties: they go to the upper row, then the left
// column within one such task, then the lower task; so the result depends on n only, not
// on which thread ran what. A candidate that can no longer beat the best match found so
// far by any task is abandoned. Writes the relative source position to *sourceX and
// *sourceY.
// Results: 0 found; -1 no memory for the forbidden mask (or the reduced copy), outputs -1;
// -2 a missing array or output, or index outside 0 .. count - 1, nothing written; -3 the
// searched destination lies outside [0, 1] (outputs -1) or no position qualifies (outputs
// -1 / working width and -1 / working height). Allocates width x height bytes through
// RZ_FrameAlloc (plus the reduced copy below quality 1) and the rim's sample table. One
// search at a time; callers hold the launch guard.
int RZ_MT_StencilFindBestMatch(int count, int index, const float* destinationX,
                               const float* destinationY, const float* radius, int width,
                               int height, const unsigned short* picture, float* sourceX,
                               float* sourceY, float quality);

// Variation view: turns the picture into a grey map of local detail in which dust specks
// and scratches stand out. Luminance (R + 2G + B) >> 3 of the source, blurred (two box
// passes of half-width 3); per pixel q = root-mean-square difference to its eight
// neighbours (border pixels repeat), normalised to 0..65535 and shaped by the tone curve
// x^(2 (0.8 - 0.5 intensity)) (RZ_temp_table); each destination channel becomes
// (T d + channel (256 - d)) >> 8 with d = trunc(256 (0.96 + 0.04 intensity)) (245 at 0,
// 256 at 1). The result is stretched to the full range by RZ_calcPixelautomaticbwpoint
// (run as a sub-kernel) between the map's minimum and maximum luminance. Source and
// destination may be one picture. The whole map is made even under a cancel request (the
// request is held aside while the view runs and set again afterwards).
// Result 0; -1 when working memory cannot be had; -2 for a null picture; in both cases
// the destination is unchanged. Allocates width x height x 8 bytes (RZ_FrameAlloc) plus
// the blur's and the stretch's working memory. One pass at a time (RZ_temp_table and the
// task records are shared); callers hold the launch guard.
int RZ_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* source,
                                       unsigned short* destination, float intensity);

// Row tasks of the variation view (rows yfrom .. yto - 1 of its pass record in pdata1):
// the luminance rows, and the map rows mixed into the destination.
struct TaskFuncParams;
void RZ_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams tp);
void RZ_MT_StencilCalcVariationToBuffer(TaskFuncParams tp);
