// Optimiser estimates: noise, brightness, colourfulness, sharpness and contrast of an RGB16
// picture, and the re-exposure curve of the single-exposure optimiser.
#include "core/RZ_estimates.h"

#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "core/RZ_zoom.h"
#include "estimates/RZ_estimatecommon.h"
#include "frame/RZ_frame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace RZ_estimate;

// Record of one estimate call; lives on the calling thread's stack until its last wait.
struct EstimateV : TaskParamsV {
    // One slot per band, indexed by the task's taskidx; the integer tasks (noise, sharpen,
    // brightness) write here, and InitRecord zeroes all 32 so that slots past the run's band count
    // add nothing when SumBands reads the first n.
    uint64_t sum[kMaxBands];  // integer band sums
    // Written only by the colourfulness task: its float row sums enter as 32-fraction-bit
    // integers, so the total comes out the same however the rows are split into bands.
    FixSum fix[kMaxBands];    // fixed-point band sums
};

inline EstimateV* Record(const TaskFuncParams& p)
{
    // The record travels as the untyped pv that RZ_EstimateRunBands stores, so this cast holds
    // only for tasks started with an EstimateV.
    return static_cast<EstimateV*>(p.pv);
}

// High-pass response 8C minus the eight neighbours (channel sums).
inline int SharpenResponse(const uint16_t* up, const uint16_t* row, const uint16_t* down,
                           int x)
{
    // Offsets of the left, centre and right pixel at three samples per pixel; x must lie in 1..w-2
    // so that l and r stay inside the row.
    const int l = 3 * (x - 1), c = 3 * x, r = 3 * (x + 1);
    // The weights sum to zero, so a flat patch gives 0; a centre sum of 300 among neighbours of
    // 100 gives 8*300 - 800 = 1600.
    return 8 * ChannelSum(row + c) -
           (ChannelSum(up + l) + ChannelSum(up + c) + ChannelSum(up + r) + ChannelSum(row + l) +
            ChannelSum(row + r) + ChannelSum(down + l) + ChannelSum(down + c) +
            ChannelSum(down + r));
}

// Sum of |response| over the Laplacian windows of rows [yfrom, yto) of the record's picture.
template <int (*Response)(const uint16_t*, const uint16_t*, const uint16_t*, int)>
uint64_t WindowSum(const EstimateV& v, int yfrom, int yto)
{
    const int w = v.width, h = v.height, s = v.step;
    const size_t pitch = (size_t)w * 3;
    // Stops before the last row because the response reads row + pitch; starting on the grid at
    // row 1 keeps row - pitch inside the picture too.
    const int yend = yto < h - 1 ? yto : h - 1;
    uint64_t total = 0;
    // Rows sit on the global grid 1, 1 + s, 1 + 2s, whatever band this is: with yfrom 10 and s 4,
    // (10 - 1) % 4 = 1, so the band starts at 13, and no row is counted twice or skipped across
    // bands.
    for (int y = GridStart(yfrom, 1, s); y < yend; y += s) {
        const uint16_t* row = v.source + (size_t)y * pitch;
        uint64_t rowSum = 0;
        for (int x = 1; x < w - 1; x += s) {
            const int r = Response(row - pitch, row, row + pitch, x);
            // The sign is dropped so that bright and dark edges both add to the sum; each row is
            // totalled in 64 bits before being added.
            rowSum += (uint64_t)(r < 0 ? -r : r);
        }
        total += rowSum;
    }
    return total;
}

void LogLine(const char* format, double start, float value)
{
    // Prints only while kernel output is shown and the animation mode isn't 1; the format receives
    // the elapsed time and the value.
    if (RZ_EstimateLogEnabled())
        printf(format, RZ_UI_CalcTimeDifference(start), (double)value);
}

// Fills the record head for a measurement of picture with the given step.
void InitRecord(EstimateV* v, int width, int height, const unsigned short* picture, int step)
{
    v->width = width;
    v->height = height;
    v->source = picture;
    // Estimates only read the picture, so no destination is set.
    v->destination = nullptr;
    v->sourcechannels = 3;
    v->destinationchannels = 3;
    v->step = step;
    v->params = nullptr;
    for (int i = 0; i < kMaxBands; ++i) {
        v->sum[i] = 0;
        v->fix[i] = 0;
    }
}

// Runs task over the estimate's bands; returns the number of bands (sums beyond are 0).
int RunEstimate(RZ_TaskFunc task, EstimateV* v)
{
    // The count from RZ_EstimateBandCount is capped at 32, so every taskidx fits the record's
    // slots.
    const int n = RZ_EstimateBandCount();
    RZ_EstimateRunBands(task, v, v->width, v->height, n);
    // A negative count becomes 0, so the summing loops add nothing and the estimate keeps its zero
    // sums.
    return n < 0 ? 0 : n;
}

uint64_t SumBands(const EstimateV& v, int n)
{
    uint64_t total = 0;
    for (int i = 0; i < n; ++i)
        total += v.sum[i];
    return total;
}

FixSum SumFixBands(const EstimateV& v, int n)
{
    FixSum total = 0;
    for (int i = 0; i < n; ++i)
        total += v.fix[i];
    return total;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------------------

int RZ_EstimateBandCount()
{
    // Multiplied in 64 bits so that a large thread count times its multiplier cannot overflow
    // before the cap.
    const long long n = (long long)RZ_idealThreadCount * (long long)RZ_idealThreadMultiplier;
    return n > kMaxBands ? kMaxBands : (int)n;
}

bool RZ_EstimateLogEnabled()
{
    return RZ_UI_GetShowExecuteKernelOutput() && RZ_UI_GetAnimMode() != 1;
}

void RZ_EstimateRunBands(RZ_TaskFunc task, TaskParamsV* record, int width, int height,
                         int bands)
{
    // With no bands no task runs, and the record's sums stay as InitRecord left them.
    if (bands <= 0)
        return;
    // Only the column span and the record are set here; each task reads its row range and taskidx
    // from what RZ_RunBands passes it.
    TaskFuncParams p{};
    p.xfrom = 0;
    p.xto = width;
    p.pv = record;
    RZ_RunBands(task, &p, height, bands, RZ_BANDS_RUN_REFUSED_HERE);
}

// ---------------------------------------------------------------------------------------
// Tasks
// ---------------------------------------------------------------------------------------

void RZ_task_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    EstimateV* v = Record(p);
    // A taskidx outside 0..31 would write past the slots, so such a task leaves the record alone.
    if (!v || p.taskidx < 0 || p.taskidx >= kMaxBands)
        return;
    v->sum[p.taskidx] = WindowSum<Laplace3>(*v, p.yfrom, p.yto);
}

void RZ_task_CalcOptimizeSharpenValue(TaskFuncParams p)
{
    EstimateV* v = Record(p);
    if (!v || p.taskidx < 0 || p.taskidx >= kMaxBands)
        return;
    v->sum[p.taskidx] = WindowSum<SharpenResponse>(*v, p.yfrom, p.yto);
}

void RZ_task_CalcOptimizeGammaValue(TaskFuncParams p)
{
    EstimateV* v = Record(p);
    if (!v || p.taskidx < 0 || p.taskidx >= kMaxBands)
        return;
    const int w = v->width;
    const size_t pitch = (size_t)w * 3;
    const int yend = p.yto < v->height ? p.yto : v->height;
    uint64_t total = 0;
    // Samples every second row and column from 0; GridStart with origin 0 keeps bands on the same
    // grid.
    for (int y = GridStart(p.yfrom, 0, 2); y < yend; y += 2) {
        const uint16_t* row = v->source + (size_t)y * pitch;
        for (int x = 0; x < w; x += 2)
            total += (uint64_t)ChannelSum(row + 3 * (size_t)x);
    }
    v->sum[p.taskidx] = total;
}

void RZ_task_CalcOptimizeColorValue(TaskFuncParams p)
{
    EstimateV* v = Record(p);
    if (!v || p.taskidx < 0 || p.taskidx >= kMaxBands)
        return;
    const int w = v->width;
    const size_t pitch = (size_t)w * 3;
    const int yend = p.yto < v->height ? p.yto : v->height;
    FixSum total = 0;
    for (int y = GridStart(p.yfrom, 0, 3); y < yend; y += 3) {
        const uint16_t* row = v->source + (size_t)y * pitch;
        double rowSum = 0.0;
        for (int x = 0; x < w; x += 3) {
            const uint16_t* px = row + 3 * (size_t)x;
            // m is the channel mean, t its truncation, and d the summed deviation from it; (300,
            // 150, 150) gives m 200 and d 200, a ratio of about 1. The 0.001 keeps black, where d
            // is 0, from dividing by zero.
            const float m = kThird * (float)ChannelSum(px);
            const int t = (int)m;
            const int d = IntAbs(t - px[0]) + IntAbs(t - px[1]) + IntAbs(t - px[2]);
            rowSum += (double)((float)d / (m + 0.001f));
        }
        total += ToFix(rowSum);
    }
    v->fix[p.taskidx] = total;
}

// ---------------------------------------------------------------------------------------
// Estimates
// ---------------------------------------------------------------------------------------

float RZ_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture,
                                     int step)
{
    const double start = RZ_UI_GetActualTime();
    // A step below 1 is taken as 1, so the grid always advances.
    const int s = step < 1 ? 1 : step;
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        // Normaliser from the grid size: width 1002 at step 1 gives fx = 6 * 1000 - 12 = 5988,
        // height 1002 gives fy 998; a picture too small for either leaves the value at 0.
        const int64_t fx = 6 * (int64_t)((width - 2) / s) - 12;
        const int64_t fy = (int64_t)((height - 2) / s) - 2;
        if (fx > 0 && fy > 0) {
            EstimateV v;
            InitRecord(&v, width, height, picture, s);
            const int n = RunEstimate(RZ_task_CalcOptimizeDeNoiseValue, &v);
            const float total = (float)SumBands(v, n);
            value = total * kThird * kToFloat * kSqrtHalfPi / (float)(fx * fy);
        }
    }
    LogLine("%11.4f ms Estimate DeNoise - %f\r\n", start, value);
    // The log line shows the unscaled value, while callers receive ten times it.
    return 10.0f * value;
}

float RZ_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        // Roughly the number of sampled pixels: 100 x 100 gives 100 * 50 / 2 = 2500, which matches
        // the 50 x 50 grid, so the value is the mean channel level in 0..1.
        const int64_t divisor = (int64_t)height * (width / 2) / 2;
        if (divisor > 0) {
            EstimateV v;
            InitRecord(&v, width, height, picture, 2);
            const int n = RunEstimate(RZ_task_CalcOptimizeGammaValue, &v);
            const float total = (float)SumBands(v, n);
            value = total * kThird * kToFloat / (float)divisor;
        }
    }
    LogLine("%11.4f ms Estimate Gamma - %f\r\n", start, value);
    return value;
}

float RZ_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        // Matches the grid of every third row and column: 300 x 300 gives 10000, the count of
        // sampled pixels.
        const int64_t divisor = (int64_t)width * height / 9;
        if (divisor > 0) {
            EstimateV v;
            InitRecord(&v, width, height, picture, 3);
            const int n = RunEstimate(RZ_task_CalcOptimizeColorValue, &v);
            const float total = (float)FromFix(SumFixBands(v, n));
            value = total * kThird / (float)divisor;
        }
    }
    LogLine("%11.4f ms Estimate Color - %f\r\n", start, value);
    return value;
}

float RZ_UI_CalcOptimizeSharpenValue(int width, int height, int step,
                                     const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    // The step only sets the sampling grid of the task; the normaliser below is built from thirds
    // of the size whatever the step.
    const int s = step < 1 ? 1 : step;
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        const int64_t fy = (int64_t)((height - 2) / 3) - 2;
        const int64_t fx = 6 * (int64_t)((width - 2) / 3) - 12;
        if (fx > 0 && fy > 0) {
            EstimateV v;
            InitRecord(&v, width, height, picture, s);
            const int n = RunEstimate(RZ_task_CalcOptimizeSharpenValue, &v);
            const float total = (float)SumBands(v, n);
            value = total * kThird * kToFloat * kSqrtHalfPi / (float)(fy * fx);
        }
    }
    LogLine("%11.4f ms Estimate Sharpen - %f\r\n", start, value);
    return value;
}

float RZ_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        float w = (float)width, h = (float)height;
        // Each pass keeps about 90% of the area: 1000 x 1000 needs nine passes, ending near 630 x
        // 630, about 397000 pixels.
        while (w * h > 400000.0f) {
            w *= 0.95f;
            h *= 0.95f;
        }
        const int g = (int)w, k = (int)h;
        const int64_t fy = (int64_t)k - 4;
        const int64_t fx = 6 * (int64_t)g - 24;
        if (fx > 0 && fy > 0) {
            // Six bytes per RGB16 pixel of the reduced copy; when no buffer is returned the
            // estimate reports 0.01 instead of measuring.
            uint16_t* copy = static_cast<uint16_t*>(RZ_UpdateBuffer((uint64_t)g * k * 6));
            if (!copy) {
                value = 0.01f;
            } else {
                RZ_MT_zoomPreviewPicture(picture, copy, (float)g, (float)k, (float)g,
                                         (float)width, (float)height, 0.0f, 0.0f,
                                         (float)width, (float)height);
                const size_t pitch = (size_t)g * 3;
                uint64_t total = 0;
                // Interior pixels only, every one of them, because Laplace3 reads one pixel on
                // each side.
                for (int y = 1; y < k - 1; ++y) {
                    const uint16_t* row = copy + (size_t)y * pitch;
                    for (int x = 1; x < g - 1; ++x) {
                        const int r = Laplace3(row - pitch, row, row + pitch, x);
                        total += (uint64_t)(r < 0 ? -r : r);
                    }
                }
                value = (float)total * kThird * kToFloat * kSqrtHalfPi / (float)(fy * fx);
            }
        }
    }
    LogLine("%11.4f ms Estimate Contrast - %f\r\n", start, value);
    return value;
}

int RZ_calcOptimizeReExposePicture(unsigned width, unsigned height, unsigned short* source,
                                   unsigned short* destination, unsigned sourcePixelBytes,
                                   unsigned destinationPixelBytes, RZ_Params* params)
{
    if (!source || !destination || !params)
        return RZ_ERR_NOBUFFER;
    const float p = params->p[0][0];
    const float q = params->p[1][0];
    // With equal controls e is 1 and the table is the identity; p 0.5 and q 0 give e = 1.5^1.3,
    // about 1.69, which maps 32768 to about 20200.
    const float e = RZ_pow((1.0f - q) + 0.5f, 1.3f) * (1.0f / RZ_pow((1.0f - p) + 0.5f, 1.3f));
    // One entry per 16-bit value, so each sample costs a single lookup.
    uint16_t* table = static_cast<uint16_t*>(malloc(65536 * sizeof(uint16_t)));
    if (!table)
        return RZ_ERR_NOMEMORY;
    for (int v = 0; v < 65536; ++v) {
        // Limited to 0..65535 (a NaN from an exponent of odd controls gives 0).
        const float f = RZ_pow((float)v * kToFloat, e) * 65535.0f;
        table[v] = (uint16_t)(f >= 65535.0f ? 65535 : (f > 0.0f ? (int)f : 0));
    }

    // Pixel bytes halve into channels; a size below 2 counts as three channels.
    const size_t sc = sourcePixelBytes < 2 ? 3 : sourcePixelBytes / 2;
    const size_t dc = destinationPixelBytes < 2 ? 3 : destinationPixelBytes / 2;
    // Only the channels both layouts hold are mapped, so neither buffer is read or written past
    // its pixel.
    const size_t channels = sc < dc ? sc : dc;
    const size_t pixels = (size_t)width * (size_t)height;
    // Each destination sample is read from the same index of the source before it is written, so
    // one buffer may serve as both here.
    if (sc == 3 && dc == 3) {
        // RGB16 to RGB16, the usual call: one run over the samples.
        for (size_t i = 0; i < pixels * 3; ++i)
            destination[i] = table[source[i]];
        free(table);
        return RZ_OK;
    }
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* s = source + i * sc;
        uint16_t* d = destination + i * dc;
        for (size_t c = 0; c < channels; ++c)
            d[c] = table[s[c]];
    }
    free(table);
    return RZ_OK;
}
