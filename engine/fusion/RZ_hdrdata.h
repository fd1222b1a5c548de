// The fusion record and the fusion parameter block: the two plain types that carry one
// fusion from the series into the engine.
//
// RZ_HDR_DATA describes one series at one working size (preview or full size) as parallel
// per-exposure arrays plus the output buffers. Every engine fusion operation takes a
// pointer to it, most of them with a row range [first, end). The record owns nothing: the
// caller builds it as a local value for one fusion, clears it to zero first and drops it
// afterwards; pictures and maps belong to the exposures and the series, the float output
// bitmap to the caller that asks for float output.
//
// Invariants the operations rely on:
//   - entries 0..n-1 of the per-exposure arrays are filled without gaps (n = number of
//     active exposures, series order); index i of every array belongs to the same exposure;
//     unused pointers are null, unused numbers 0;
//   - every picture and map has exactly width x height pixels;
//   - operations that need a set of exposures scan all RZ_HDR_MAX_EXPOSURES slots and take
//     the indexes at which every pointer they need is non-null.
#pragma once

#include <cstdint>

#define RZ_HDR_MAX_EXPOSURES 1000
#define RZ_FUSION_PARAMETER_ROWS 11
#define RZ_FUSION_PARAMETER_COLUMNS 256

struct FIBITMAP;  // FreeImage bitmap (FreeImage.h)

// The fusion operator's slider values: 11 rows of 256 floats, row-major. Row i belongs to
// parameter slot i of the operator; element 0 holds the slider position
// (value - min) / (max - min), unclamped; every other element is 0, and so is every row
// whose slot has no slider in the current operator. Slots of the built-in operators:
// 0 radius, 1 halo control, 2 de-noise strength, 3 contrast limit, 4 weight-map
// smoothing, 5..10 free for per-exposure values the driver passes to the kernels.
// Same layout as the parameter rows `p` of RZ_Params, so it copies over them as a block.
struct FusionParameterBlock {
    float p[RZ_FUSION_PARAMETER_ROWS][RZ_FUSION_PARAMETER_COLUMNS];
};

// Parameter slots of the built-in fusion operators.
enum {
    RZ_FUSION_SLOT_RADIUS = 0,
    RZ_FUSION_SLOT_HALO = 1,
    RZ_FUSION_SLOT_DENOISE = 2,
    RZ_FUSION_SLOT_CONTRASTLIMIT = 3,
    RZ_FUSION_SLOT_SMOOTHING = 4,
};

// The fusion record, fields in this order.
struct RZ_HDR_DATA {
    int32_t width;   // pixel width of every picture and map the record points to
    int32_t height;  // pixel height of the same
    // 16-bit interleaved RGB pictures (three samples per pixel, top row first), one per
    // active exposure in series order; unused entries null.
    unsigned short* exposure[RZ_HDR_MAX_EXPOSURES];
    // Automatic weight maps, one unsigned 16-bit value per pixel (0 no weight, 65535 full
    // weight); written by the weight kernels, rewritten by normalisation.
    unsigned short* weightmap[RZ_HDR_MAX_EXPOSURES];
    // Manual weight maps, one signed 16-bit value per pixel (0 neutral), painted weights and
    // de-ghosting.
    short* manualweightmap[RZ_HDR_MAX_EXPOSURES];
    int32_t synthetic[RZ_HDR_MAX_EXPOSURES];     // 1: synthetic re-exposed copy of the master
    float globalweight[RZ_HDR_MAX_EXPOSURES];    // global weight, 1.0 unless changed
    float averageluminance[RZ_HDR_MAX_EXPOSURES];  // average luminance 0..1
    unsigned short* master;    // picture of the master exposure (or its fall-back)
    unsigned short* result;    // 16-bit interleaved RGB output, width x height pixels
    unsigned short* depthmap;  // room for width x height x 3 16-bit samples, or null
    FusionParameterBlock parameters;  // working copy of the operator's sliders
    float previewscale;  // 1.0 at full size, the preview scaling factor in a preview pass
    float sigmoid;       // position 0..1 of the "HDR-Dynamik" slider (output sigmoid)
    FIBITMAP* floatoutput;  // 32-bit float RGB bitmap for the float fusion, or null
};

static_assert(sizeof(FusionParameterBlock) ==
                  sizeof(float) * RZ_FUSION_PARAMETER_ROWS * RZ_FUSION_PARAMETER_COLUMNS,
              "FusionParameterBlock is a plain block of rows");
