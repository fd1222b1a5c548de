// The passes of HD luminance sharpening, shared by the HD, UHD and U2HD drivers and the
// masked variant (private to engine/sharpen/).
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
// Returns 1 when every pass completed, 0 after a cancel request, -1 when the geometry
// tables cannot be had (before any pass).
int RZ_HDLumSharpenPasses(int width, int height, const uint16_t* source, uint16_t* out,
                          RZ_Params* params, const RZ_HDLumRows& rows, int K, int L, int batches,
                          float* fpic, const RZ_TaskSlots& slots, bool finishBegun);
