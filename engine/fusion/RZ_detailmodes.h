// Pixel-stack detail modes: weight maps of all exposures of a fusion made in one pass
// from the stack of values each pixel has across the exposures.
//
// The consensus modes (median, multi-median, RGB median, sigma, luminance bubble) give
// weight to the exposures that agree at a pixel and so drop what only a few exposures
// show, such as a passer-by; the reveal mode weights exactly the exposures that differ
// from the consensus; brightest, darkest, saturation maximum and simple median pick one
// exposure per pixel by an order statistic.
//
// What the modes compare: the compressed local brightness of exposure k at a pixel, the
// entry of RZ_itemp_table (filled with the compression curve, see
// RZ_calcDetailCompressionTable) at the integer mean of R + G + B over the
// (2r + 1) x (2r + 1) window around the pixel (coordinates clamped to the picture); the
// per-channel modes use one channel's mean, the saturation mode the mean of the pixel
// saturation (mx - mn) x 16383 / mx.
//
// Every driver: builds the compression curve, clears the weight maps of exposures
// 0..n-1, runs its row task over horizontal bands in batches (progress
// start + span x 0.7 x batch / batches after every batch), and, all but the reveal mode,
// smooths every map r times by majority vote through the engine scratch buffer (progress
// up to start + span). Maps of exposures n and above are not touched.
//
// Arguments of the drivers: data the fusion record (reads width, height, the first n
// exposures; writes the first n weight maps); r the detail radius 0..9 (window half size
// and number of majority iterations); n the exposure count 0..1000; category the progress
// category (-1 none); the run form's A the tolerance unit 2..16 (tolerance step 208 x A,
// at most A passes); the order-statistic form's F the sigma deviation factor; c the
// compression strength 0..1; start and span the progress span.
// Result: 0; -2 for a null record, n outside 0..1000, a missing exposure or weight map
// among the first n (nothing written); -1 when working memory is missing: the band
// buffers (nothing written) or the scratch buffer of the majority smoothing (the maps then
// hold the mode's unsmoothed result). Allocates one buffer per band of a batch,
// (tracked channels + mean arrays) x n x width + 8 n ints each, released before return.
//
// Concurrency: the record of this file, the compression table and the scratch buffer are
// process-wide: one driver at a time. Bands of a batch run concurrently; each writes only
// its rows. Results do not depend on the thread count.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"
#include "fusion/RZ_hdrdata.h"

// ---------------------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------------------

// Run form. Median: members of the densest run of compressed local brightness get 65535.
int RZ_calcPixelHDRDetailMedian(RZ_HDR_DATA* data, int A, int r, int n, int category,
                                float c, float start, float span);
// Densest run per colour channel; 65535 for the exposures in the run of all three.
int RZ_calcPixelHDRDetailMultiMedian(RZ_HDR_DATA* data, int A, int r, int n, int category,
                                     float c, float start, float span);
// Densest run ordered by brightness in which brightness and each channel stay within the
// tolerance; its members get 65535.
int RZ_calcPixelHDRDetailRGBMedian(RZ_HDR_DATA* data, int A, int r, int n, int category,
                                   float c, float start, float span);
// The exposures with the most others within 104 x A get 65535.
int RZ_calcPixelHDRDetailLumBubble(RZ_HDR_DATA* data, int A, int r, int n, int category,
                                   float c, float start, float span);
// Reveal: exposures outside the densest run get their squared distance to it,
// (((v - edge) >> 4)^2) >> 8; no majority smoothing, no scratch buffer.
int RZ_calcPixelHDRDetailRevealLum(RZ_HDR_DATA* data, int A, int r, int n, int category,
                                   float c, float start, float span);

// Order-statistic form. The exposure with the largest compressed local saturation gets
// 65535 (lowest index on ties).
int RZ_calcPixelHDRDetailCreateSaturationMaximum(RZ_HDR_DATA* data, int r, int n, int category,
                                                 float F, float c, float start, float span);
// The brightest (lowest index on ties) exposure gets 65535.
int RZ_calcPixelHDRDetailCreateBright(RZ_HDR_DATA* data, int r, int n, int category, float F,
                                      float c, float start, float span);
// The darkest (lowest index on ties) exposure gets 65535.
int RZ_calcPixelHDRDetailCreateDark(RZ_HDR_DATA* data, int r, int n, int category, float F,
                                    float c, float start, float span);
// The exposure at position n / 2 of the exposure order gets 65535.
int RZ_calcPixelHDRDetailSimpleMedian(RZ_HDR_DATA* data, int r, int n, int category, float F,
                                      float c, float start, float span);
// Exposures within (1.8 F + 0.1) standard deviations of the mean get
// trunc((1 - |w - mean|) x 65535), w = value / 65535 / 3.
int RZ_calcPixelHDRDetailSigma(RZ_HDR_DATA* data, int r, int n, int category, float F, float c,
                               float start, float span);

// Fills RZ_itemp_table[0..65535] with the compression curve of strength c (one task on the
// pool, then a wait): h = -1.7 c, u = i / 65535, s = sin((2u - 1) pi / 2),
// y = h (0.5 s + 0.5) + i (1 - h) / 65535 clamped to 0..1, entry trunc(65535 y), in single
// precision. Stores c in this file's record. One caller at a time.
void RZ_calcDetailCompressionTable(float c);

// ---------------------------------------------------------------------------------------
// Task record and row tasks
// ---------------------------------------------------------------------------------------

// Shared task values of the detail modes (the drivers keep one static instance; a test
// may hand its own through TaskFuncParams::pv). Tasks take their band buffer from
// TaskFuncParams::pdata1; with a null pdata1 a task allocates its own and frees it.
struct RZ_DetailTaskRecord : TaskParamsV {
    float fparam;            // compression strength while the table is built, then F
    int detailradius;        // r
    int count;               // exposure count n
    int tolerance;           // tolerance unit A
    RZ_HDR_DATA* data;
    const uint16_t* erodesource;  // majority smoothing: map read
    uint16_t* erodedestination;   // majority smoothing: map written
    std::atomic<int> failed; // set to 1 by a task that could not get working memory
};

// Ints a band buffer of the row task needs for n exposures of the given width (the
// largest need of any mode).
size_t RZ_DetailBandInts(int n, int width);

// Compression table entries [yfrom, yto) from the record's fparam.
void RZ_TaskPre_calcDetailCompressionTable(TaskFuncParams tp);
// One majority iteration over rows [yfrom, yto): 3 x 3 sum of the source map (rows and
// columns clamped), 65535 where it is at least 5 x 65535, else 0.
void RZ_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams tp);

// Row tasks of the modes over rows [yfrom, yto) of every weight map 0..count-1 (which the
// driver has cleared).
void RZ_Task_calcPixelHDRDetailMedian(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailLumBubble(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailSigma(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailSimpleMedian(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailRevealLum(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailCreateDark(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailCreateBright(TaskFuncParams tp);
void RZ_Task_calcPixelHDRDetailCreateSaturationMaximum(TaskFuncParams tp);
// Reveal on uncompressed RGB means (window columns clipped at the picture edges, not
// clamped); no driver runs it.
void RZ_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams tp);

// ---------------------------------------------------------------------------------------
// Sort routines over int keys, payloads moved in step; ranges [lo, hi] inclusive
// ---------------------------------------------------------------------------------------

// Middle-element quicksort; ranges of 16 or fewer entries go to the insertion sort.
void RZ_quickSortInsertion(int* keys, int* payload, int lo, int hi);
// Stable insertion sort of [lo, end) (end exclusive).
void RZ_insertionSort(int* keys, int* payload, int lo, int end);
void RZ_quickSortInsertionRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int hi);
void RZ_insertionSortRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int end);
// First-element-pivot quicksort and its partition (returns the pivot's final place).
void RZ_quickSort(int* keys, int* payload, int lo, int hi);
int RZ_partition(int* keys, int* payload, int lo, int hi);
void RZ_quickSortRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int hi);
int RZ_partitionRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int hi);
// Middle-element quicksort of count entries from keys[0].
void RZ_quickSortSingle(int* keys, int* payload, int count);
// First-element-pivot quicksort with a second array moved in step.
void RZ_quickSortSingle2(int* keys, int* second, int lo, int hi);
