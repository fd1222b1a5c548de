// The non-local-means passes of the HD luminance kernels: HD luminance sharpening (HD, UHD,
// U2HD and masked, engine/sharpen/) and HD luminance de-noising (HD, iterated, UHD, U2HD and
// masked, engine/denoise/) share them; they differ only in the effect each pixel takes from
// its window's weighted sums. The chrominance HD pair shares its driver the same way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"
#include "sharpen/RZ_sharpencommon.h"

// Rows of the operator that the passes read besides strength (0) and quality (1).
struct RZ_HDLumRows {
    int curve;     // masking curve
    int layer;     // layer combo
    int geometry;  // geometry sets
};

// Bytes of the float picture (4 floats per pixel) and of one task's distance list for
// search radius L.
size_t RZ_HDLumFloatPictureBytes(int width, int height);
size_t RZ_HDLumDistanceBytes(int L);

// Number of main-pass tasks (T x M), the slots the driver allocates.
int RZ_HDLumTasks();

// Runs the geometry preparation, the table pass, the picture pass (source into fpic) and
// the main pass (into out, which may be the source) with the patch kind K and search
// radius L, in `batches` interleaved-column batches with progress after every batch.
// slots: RZ_HDLumTasks() distance lists of RZ_HDLumDistanceBytes(L). finishBegun: out is
// the destination, so a begun main pass is finished under a cancel request.
// effect: RZ_HDLUM_SHARPEN or RZ_HDLUM_DENOISE (weight table and per-pixel effect).
// Returns 1 when every pass completed, 0 after a cancel request, -1 when the geometry
// tables cannot be had (before any pass).
enum { RZ_HDLUM_SHARPEN = 0, RZ_HDLUM_DENOISE = 1 };
int RZ_HDLumPasses(int width, int height, const uint16_t* source, uint16_t* out, RZ_Params* params,
                   const RZ_HDLumRows& rows, int K, int L, int batches, float* fpic,
                   const RZ_TaskSlots& slots, bool finishBegun, int effect);

// Whole driver of the HD luminance kernels: argument check, windows of `variant` for the
// quality row (patch radius forced to `patch` when above 0), the float picture in the
// scratch buffer, the per-task distance lists, then RZ_HDLumPasses into the destination
// (finished once begun) with the given rows and effect. Driver contract of RZ_sharpen.h.
int RZ_HDLumRun(int variant, unsigned width, unsigned height, unsigned short* source,
                unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                RZ_Params* params, const RZ_HDLumRows& rows, int effect, int patch = 0);

// Whole driver of the masked HD luminance kernels (rows 0 strength, 1 quality, 2 details,
// 3 mask smoothing, 4 luminance bias, 5 invert, 6 show, 7 curve, 8 layer, 9 geometry) with
// the given effect: the HD passes into a private picture, the detail mask of the source, the
// mix by the mask with gain 1 + 0.75 strength, the optional overlay. Driver contract of
// RZ_sharpen.h.
int RZ_MaskHDLumRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int effect);

// Whole driver of the chrominance HD kernels (rows 0 strength, 1 quality, 2 curve, 3 layer,
// 4 geometry) with the given effect: sharpening 2P - M, de-noising M, each mixed with P by
// the masking curve. Driver contract of RZ_sharpen.h.
int RZ_HDChromaRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                   unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int effect);
