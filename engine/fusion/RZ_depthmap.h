// Depth map of a fusion: per pixel, which exposure won the fusion weights there, as a grey
// value spread evenly over the exposures (the first exposure brightest unless inverted).
//
// The series builds it after the weight maps are final: RZ_UI_calcDepthMapFusion fills
// the grey map band by band (one job per band), the series erodes it, then expands it in
// place into a 16-bit RGB picture (RZ_DepthMapExpandToRGB) before stretching its range and
// adding direction vectors with the depth kernels.
//
// Grey value of exposure i of n usable exposures: trunc((n - 1 - i) x c) with
// c = (1 / (n - 1)) x 65535 in single precision, so the last exposure maps to 0 and the
// first to 65535 (65534 for some n, by the single-precision rounding of c); a single
// exposure maps to 65535. Inverted: 65535 minus that value.
#pragma once

#include <cstddef>
#include <cstdint>

struct RZ_HDR_DATA;

// Grey value of exposure `index` (0..count-1) of `count` exposures, inverted when
// invert is non-zero. Pure; any thread.
uint16_t RZ_DepthMapGreyValue(int index, int count, int invert);

// Writes rows [firstRow, endRow) of the grey map (width values per row, one unsigned
// 16-bit value per pixel) into record->depthmap.
//   Usable exposures: the slots (all 1000 scanned in index order) whose exposure, weight
//   map and manual weight map are all non-null; n is their number.
//   Per pixel the winner is the usable exposure with the highest score weight + 2 x manual
//   weight; ties go to the lower index (the scan starts at the last exposure and a later
//   exposure is replaced by an earlier one whose score is at least as high).
// Returns without writing when the record, its result or its depth map is null, when no
// exposure is usable, or when the two per-call rows of width ints cannot be allocated
// (the band stays as it was). The row range is limited to 0..height. Allocates two arrays
// of width ints for the call. Bands of one record may run in parallel on different
// threads (each writes only its own rows and reads the shared maps).
void RZ_UI_calcDepthMapFusion(RZ_HDR_DATA* record, int firstRow, int endRow, int invert);

// One row of the grey map by the rule above: the winner among the n usable exposures'
// maps (weights[i] and manual[i], in usable order, each starting at the picture's first
// pixel; `row` is the row's first pixel index) written as grey[winner] into out (w
// values). best and winner are w ints of scratch. Writes only out; any thread.
void RZ_DepthMapRow(const unsigned short* const* weights, const short* const* manual, int n,
                    const uint16_t* grey, size_t row, int w, int32_t* best, int32_t* winner,
                    uint16_t* out);

// Expands the grey map in the first third of `buffer` (width x height values) in place
// into a 16-bit RGB picture (R = G = B = grey), walking from the last pixel to the first
// so that no grey value is overwritten before it is read. Writes the smallest and the
// largest grey value divided by 65535 through lummin and lummax (when not null); without
// pixels they become 1.0 and 0.0. The buffer must hold width x height x 3 values.
// Allocates nothing; calling thread only.
void RZ_DepthMapExpandToRGB(uint16_t* buffer, int width, int height, float* lummin, float* lummax);
