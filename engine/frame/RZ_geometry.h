// Geometry selections: up to 32 soft shapes per operator that confine an effect to
// parts of the picture. Additive sets let the effect through, subtractive sets take it
// away again.
//
// A geometry row of the parameter record holds 32 sets of 8 floats at p[row][8 s ..]:
//   0 type (0 off, 1 additive, 2 subtractive; any other value counts as active but never
//     contributes), 1 horizontal radius / width, 2 vertical radius / height,
//   3 sharpness (0 soft .. 1 hard), 4 shape (0 rhombus, 0.5 ellipse, 1 rectangle),
//   5 intensity (opacity at the centre), 6 centre x / width, 7 centre y / height.
//
// RZ_calcPrepareGeometry turns those sets into per-column and per-row distance tables,
// a fall-off profile per set and per-row lists of the sets that touch each row, so that
// RZ_calcGeometryMethodOpacity costs a few table look-ups per pixel.
//
// The preparation rewrites the geometry row IN PLACE into the form the look-ups use
// (radius factors, fall-off power, shape exponent, centre in pixels). A parameter record
// whose geometry was prepared therefore serves exactly one driver run: it must not be
// launched again, and a composite kernel that runs several drivers hands each one a
// fresh copy of the caller's record (or restores the row from a copy before preparing).
//
// Threading: the tables are unguarded process-wide statics. Engine drivers run one at a
// time; only that driver may prepare the tables and its tasks may then read them in
// parallel. Preparing while another driver's tasks read the tables is not allowed.
#pragma once
#include "core/RZ_math.h"
#include "core/RZ_types.h"

// Prepares the geometry sets of parameter row `row` (0..10) of `params` for a picture of
// width x height pixels: allocates or grows the tables (RZ_geometryAllocBuffers), rewrites
// the row's active sets in place, fills geometry_addidx/addam (additive sets, ascending),
// geometry_subidx/subam (subtractive sets) and sets geometry_needed to the number of sets
// whose type is not 0. Column distances wrap at the left and right edges while the
// engine's panorama mode (RZ_UI_GetPanoramaMode) is on. Runs its passes on the task pool
// and waits for them; the fall-off profile of a set is rebuilt only when its (power,
// shape exponent, intensity) differ from the last build.
// Returns RZ_OK, or RZ_ERR_NOMEMORY when the tables cannot be allocated: the row is then
// left as written, no set is listed, geometry_needed still counts the active sets and
// every pixel's opacity is 0 (the effect changes nothing); the driver should return -1.
// A null record or a row outside 0..10 returns RZ_ERR_NOBUFFER; such a record gets no
// listed set and geometry_needed 0, and the row is not touched.
// Negative sizes count as 0. Must not run in parallel with another preparation or with
// tasks that read the tables.
int RZ_calcPrepareGeometry(int width, int height, int row, RZ_Params* params);

// Opacity 0..1 of pixel (x, y) from the tables of the last successful preparation: the
// largest profile value of the additive sets covering the pixel (when none covers it: 0
// if the record has additive sets, 1 if it has none), minus the largest profile value of
// the subtractive sets covering it. Results below 0.0025 give 0, larger ones are capped
// at 1. width, height and row are not consulted. A pixel outside the prepared picture
// gives 0. Allocates nothing; may be called from many tasks at once.
float RZ_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                   const RZ_Params* params);

// Per channel effect x opacity + base x (1 - opacity); colours are RZ_float3 (x red,
// y green, z blue). Pure; any thread. Inline because full tasks call it per pixel.
inline RZ_float3 RZ_calcGeometryMethodBlend(RZ_float3 base, RZ_float3 effect, float opacity)
{
    const float k = 1.0f - opacity;
    return RZ_float3{effect.x * opacity + base.x * k, effect.y * opacity + base.y * k,
                     effect.z * opacity + base.z * k};
}

// RZ_calcGeometryMethodBlend with the opacity of RZ_calcGeometryMethodOpacity for (x, y).
// Reads the tables like the opacity query; may be called from many tasks at once.
RZ_float3 RZ_calcGeometryMethod(RZ_float3 base, RZ_float3 effect, int x, int y,
                                int width, int height, int row, const RZ_Params* params);

// Makes the tables hold a picture of width x height pixels: every set's distance table
// smaller than max(width, height) pairs is replaced by one of that size, and the four
// row-list arrays are replaced when height exceeds the rows they hold. Sizes only grow;
// new tables are zero-filled. Returns RZ_OK or RZ_ERR_NOMEMORY (tables that could not be
// allocated are left empty with size 0). Negative sizes count as 0. Not thread-safe.
int RZ_geometryAllocBuffers(int width, int height);

// Releases the 32 distance tables and the four row-list arrays and sets their recorded
// sizes to 0; the fall-off profiles and their cache stay. Called by engine start-up and
// release. Not thread-safe.
void RZ_geometryFreeBuffers();

// Number of fall-off profiles built since the process started (a diagnostic for the
// profile cache). Any thread; the value is exact once the preparing driver returned.
long long RZ_geometryProfileBuildCount();
