// Alignment search stages: register one image to the master by comparing its level map
// (RZ_mtb.h) with the master's under candidate transformations and, when the best one
// improves the congruence enough, resample the image in place.
//
// Stages: scroll (a shift), rotate (a rotation about a searched centre), zoom (a scaling
// about a searched centre), detail (a mesh of local shifts, warped piecewise linearly)
// and micro-detail (the detail stage with fine fixed settings).
//
// Common arguments:
// - workBuffer: RZ_AlignWorkBufferSize(width, height) bytes (8 x width x height): the
//   image's level map, a temporary map and a resampled image, in this order. Null: the
//   stage allocates the three parts for the call and frees them.
// - referenceImage: the master (only checked for presence); image: the 16-bit RGB
//   picture to align, overwritten only when a result is accepted.
// - referenceMap: the master's six-level map, converted with RZ_convertToMTB and
//   smoothed with RZ_smoothMTB(2, ...); read only.
// - congruenceBefore / After: sampled congruence (RZ_calcMTBcongruence) of the image's
//   smoothed map with the reference map before the search and after the resampling
//   (After is written only by calls that reach the resampling). Null outputs are skipped.
// - x0, y0, x1, y1 (scroll, rotate, zoom): on acceptance the part of the image that
//   holds real pixels; the caller sets them to (0, 0, width, height) beforehand (scroll
//   does so itself). Null outputs are skipped.
// - interpolation: 0 nearest pixel, any other value the zoom-table bilinear samplers.
//
// Results: 0 accepted (image replaced); -1 work memory or reference map missing; -2
// reference image or image null; -3 the image holds too little information (almost
// black, almost white, its 17, 50 and 83 % levels coincide, or an empty size); -4
// already aligned (congruence before >= 0.99); -5 no transformation found, or its result
// did not gain more than 0.001 or stayed below 0.2 (image unchanged).
//
// Re-entrancy: every stage and candidate function here is re-entrant. They keep all
// state in the work buffer and in their own allocations, use neither file statics nor
// the engine scratch buffer (RZ_UpdateBuffer), and only read process-wide values: the
// alignment quality values and RZ_izoomtable (RZ_alignquality.h), the luminance
// coefficients, the mesh-smoothing switch and the engine thread count. Any number of
// stages may run at once on different images, one per job thread, sharing the reference
// map and image; none of those values may change meanwhile (RZ_UI_SetAlignQualityValues
// and RZ_UI_CalcZoomTable run before the jobs start). While the kernel output switch is
// on, scroll, rotate and zoom print one line each from the calling thread.
//
// Threads: the stages and RZ_UI_resampleAlignment split their level maps and the shift,
// rotation and zoom resampling into RZ_AlignRowBands() bands and the zoom and shift
// candidates into RZ_AlignBands() bands (RZ_mtb.h: RZ_idealThreadCount, or the calling
// thread's share) on the calling thread's task list (one band: all on the calling thread),
// so they may be called from driver and job threads but never from a task. The results do
// not depend on the number of bands.
//
// Working memory per job (for the series driver's cap on parallel jobs):
// RZ_AlignStageWorkingMemory(width, height) bytes = the work buffer (8 x width x height,
// counted also when the caller provides it) plus what a stage allocates besides: every
// stage one RZ_AlignTransform record (about 80 KB), the zoom stage a column table of
// 4 x width bytes per band and the reference map's sampled values (about 100 KB), the
// detail stages four mesh arrays (about 160 KB); the detail search
// keeps a patch of at most 129 x 129 bytes and the conversions their 80 KB histogram
// and table on the stack.
//
// Working on a copy: the stages also report the transformation they applied
// (the ...Ex forms, RZ_AlignTransform). A caller that measures on a temporarily
// re-exposed copy of an image applies the same transformation to the untouched original
// with RZ_UI_applyAlignment, so the original's pixels change only where a stage moved
// them.
#pragma once

#include <cstddef>
#include <cstdint>

// Stage results besides 0.
#define RZ_ALIGN_ERR_NOMEMORY (-1)
#define RZ_ALIGN_ERR_NULL (-2)
#define RZ_ALIGN_ERR_NOINFORMATION (-3)
#define RZ_ALIGN_ERR_ALREADYALIGNED (-4)
#define RZ_ALIGN_ERR_NOIMPROVEMENT (-5)

// Mesh points per side of the detail stage, at most.
#define RZ_ALIGN_MESH_MAX 101

// Kinds of RZ_AlignTransform.
enum RZ_AlignTransformKind {
    RZ_ALIGN_TRANSFORM_NONE = 0,
    RZ_ALIGN_TRANSFORM_SHIFT = 1,   // out(x, y) = in(clamp(x + dx), clamp(y + dy))
    RZ_ALIGN_TRANSFORM_ROTATE = 2,  // rotation by angle (radians) about (cx, cy)
    RZ_ALIGN_TRANSFORM_ZOOM = 3,    // source = c + (p - c) x factor
    RZ_ALIGN_TRANSFORM_MESH = 4     // piecewise-linear warp of a meshSize x meshSize mesh
};

// A transformation a stage applied, in terms of the source position each output pixel
// takes. Plain value record (about 80 KB: keep it on the heap).
struct RZ_AlignTransform {
    int kind;           // RZ_AlignTransformKind
    int width, height;  // picture size the transformation was found for
    int dx, dy;         // shift
    float angle;        // rotation, radians
    float factor;       // zoom factor
    float cx, cy;       // rotation or zoom centre
    int meshSize;       // n, mesh points per side (2..101)
    // Source positions of the mesh points, row by row (n x n used); the output positions
    // are the regular grid x = j x width / (n - 1), y = i x height / (n - 1) (below height).
    float meshX[RZ_ALIGN_MESH_MAX * RZ_ALIGN_MESH_MAX];
    float meshY[RZ_ALIGN_MESH_MAX * RZ_ALIGN_MESH_MAX];
};

// What a caller's work buffer holds after a stage, so that the next stage on the same
// image with the same buffer does not convert the image again. A stage called with a memo
// whose `image`, size and `map` (the work buffer's first part) match its own call takes
// the smoothed level map and fractions from the buffer instead of converting the image;
// on return the memo says whether the buffer holds the level map of the image as it now
// is (after an accepted resampling, an "already aligned" answer, or a search that found
// nothing) and is cleared otherwise (a resampling that was refused leaves the map of the
// resampled picture). A caller that changes the image by other means, or gives the
// buffer to another image, clears the memo (valid = false). Stages without a caller's
// work buffer never fill it. The maps and results are the same with and without a memo.
struct RZ_AlignMapMemo {
    bool valid = false;
    const unsigned short* image = nullptr;
    const unsigned char* map = nullptr;
    int width = 0, height = 0;
    float fraction17 = 0.0f, fraction50 = 0.0f, fraction83 = 0.0f;
};

// Bytes of the work buffer of one stage call: 8 x width x height (0 for an empty size).
size_t RZ_AlignWorkBufferSize(int width, int height);
// Working memory of one alignment job in bytes: the work buffer plus the largest extra
// allocation of any stage (see above).
uint64_t RZ_AlignStageWorkingMemory(int width, int height);

// ---- stages -------------------------------------------------------------------------------

// Shift. accuracy is not used; searchRadius (the driver's "Suchradius" value) scales the
// search range RZ_align_scroll_radius x mean side. Sets the rectangle to the full picture
// at its start and, on acceptance, to (-dx, -dy, width - dx, height - dy).
int RZ_UI_buildAlignmentScroll(unsigned char* workBuffer, const unsigned short* referenceImage,
                               unsigned short* image, int width, int height,
                               float* congruenceBefore, float accuracy, float searchRadius,
                               float* congruenceAfter, int* x0, int* y0, int* x1, int* y1,
                               const unsigned char* referenceMap);

// Rotation about a searched centre. pass and the three floats are not used.
int RZ_UI_buildAlignmentRotate(int pass, unsigned char* workBuffer,
                               const unsigned short* referenceImage, unsigned short* image,
                               int width, int height, float unused1, float unused2,
                               float unused3, int interpolation, float* congruenceBefore,
                               float* congruenceAfter, int* x0, int* y0, int* x1, int* y1,
                               const unsigned char* referenceMap);

// Scaling about a searched centre. Arguments as RZ_UI_buildAlignmentRotate. Allocates a
// column table of width ints for the call (-1 when it cannot be had).
int RZ_UI_buildAlignmentZoom(int pass, unsigned char* workBuffer,
                             const unsigned short* referenceImage, unsigned short* image,
                             int width, int height, float unused1, float unused2, float unused3,
                             int interpolation, float* congruenceBefore, float* congruenceAfter,
                             int* x0, int* y0, int* x1, int* y1,
                             const unsigned char* referenceMap);

// Mesh of local shifts. accuracy (0..1) sets the patch half-size min(64, 54 accuracy + 10);
// searchRadius widens the search (1 % of the mean side per unit, plus 4 pixels);
// matchFraction (limited to 0.8..0.9999999) is the share of the patch a shift must
// match; meshSpacing the distance of mesh points in pixels (values below 1 count as 1).
// Allocates the mesh arrays for the call (-1 when they cannot be had). Writes no rectangle.
int RZ_UI_buildAlignmentDetail(unsigned char* workBuffer, const unsigned short* referenceImage,
                               unsigned short* image, int width, int height, int interpolation,
                               float accuracy, float searchRadius, float matchFraction,
                               int meshSpacing, float* congruenceBefore, float* congruenceAfter,
                               const unsigned char* referenceMap);

// RZ_UI_buildAlignmentDetail with accuracy 0, search radius 0, match fraction 0.9 and
// mesh spacing 10.
int RZ_UI_buildAlignmentMicroDetail(unsigned char* workBuffer,
                                    const unsigned short* referenceImage, unsigned short* image,
                                    int width, int height, int interpolation,
                                    float* congruenceBefore, float* congruenceAfter,
                                    const unsigned char* referenceMap);

// ---- the same stages, also reporting the applied transformation ---------------------------
// `applied` (may be null) receives the transformation when the result is 0 and kind NONE
// otherwise; `memo` (may be null) carries the level map from one stage to the next (see
// RZ_AlignMapMemo).

int RZ_UI_buildAlignmentScrollEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                                 unsigned short* image, int width, int height,
                                 float* congruenceBefore, float accuracy, float searchRadius,
                                 float* congruenceAfter, int* x0, int* y0, int* x1, int* y1,
                                 const unsigned char* referenceMap, RZ_AlignTransform* applied,
                                 RZ_AlignMapMemo* memo = nullptr);
int RZ_UI_buildAlignmentRotateEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                                 unsigned short* image, int width, int height, int interpolation,
                                 float* congruenceBefore, float* congruenceAfter, int* x0,
                                 int* y0, int* x1, int* y1, const unsigned char* referenceMap,
                                 RZ_AlignTransform* applied, RZ_AlignMapMemo* memo = nullptr);
int RZ_UI_buildAlignmentZoomEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                               unsigned short* image, int width, int height, int interpolation,
                               float* congruenceBefore, float* congruenceAfter, int* x0, int* y0,
                               int* x1, int* y1, const unsigned char* referenceMap,
                               RZ_AlignTransform* applied, RZ_AlignMapMemo* memo = nullptr);
int RZ_UI_buildAlignmentDetailEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                                 unsigned short* image, int width, int height, int interpolation,
                                 float accuracy, float searchRadius, float matchFraction,
                                 int meshSpacing, float* congruenceBefore,
                                 float* congruenceAfter, const unsigned char* referenceMap,
                                 RZ_AlignTransform* applied, RZ_AlignMapMemo* memo = nullptr);

// Resamples `image` (width x height, the size the transformation was found for) by
// `transform` exactly as the stage did, into `resampled` (another picture of the same
// size; pixels no source reaches keep or take the image's own values, as in the stage).
// Returns 0; -2 for a null argument; -1 when the size differs from the transformation's.
// Kind NONE copies the image. Re-entrant; allocates nothing beyond the task pool's queue.
int RZ_UI_resampleAlignment(const RZ_AlignTransform* transform, const unsigned short* image,
                            unsigned short* resampled, int width, int height, int interpolation);

// Applies `transform` to `image` in place through `workImage` (6 x width x height bytes,
// not the image itself, e.g. the resampled part of a work buffer at byte offset
// 2 x width x height; null or the image: one is allocated for the call). Returns 0, -1
// when the work picture cannot be allocated or the size differs, -2 for a null image or
// transform. Kind NONE leaves the image as it is.
int RZ_UI_applyAlignment(const RZ_AlignTransform* transform, unsigned short* image, int width,
                         int height, int interpolation, unsigned short* workImage);

// ---- candidate scores -----------------------------------------------------------------------

// Score (share of matching sampled positions) of the rotation by `angle` radians about
// (centreX, centreY): the image map at the rotated position of each sampled reference
// position is compared with the reference map there; outside positions count as misses.
// With best > 0 the count stops once it can no longer exceed best (the value returned is
// then below best). scratch is not used. Re-entrant; allocates nothing.
float RZ_buildAlignmentRotateSingle(void* scratch, const unsigned char* referenceMap,
                                    const unsigned char* imageMap, int width, int height,
                                    float angle, float centreX, float centreY, float best);

// Score of the scaling by `factor` about (centreX, centreY): the reference position p
// takes the image map at c + (p - c) x factor; outside positions are not compared.
// columnTable: at least width ints, used for the sampled source columns (ignored, and
// may be null, when width or height exceeds 29999). Early stop as for rotation.
// Re-entrant; allocates nothing.
float RZ_buildAlignmentZoomSingle(int* columnTable, const unsigned char* referenceMap,
                                  const unsigned char* imageMap, int width, int height,
                                  float factor, float centreX, float centreY, float best);
