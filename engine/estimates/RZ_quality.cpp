// Quality estimates, larger-mask and adaptive noise estimates, the noise grid search and
// the tasks that show the grid's squares over the picture.
#include "core/RZ_quality.h"

#include "core/RZ_estimates.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "core/RZ_zoom.h"
#include "estimates/RZ_estimatecommon.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Computes scalar quality and noise estimates from 16-bit three-channel pictures, and paints the
// noise grid over a picture for display. Most estimates split the rows into bands run as tasks;
// each band writes its own slot in a record on the caller's stack, or adds to an atomic total, and
// the caller combines the results once the bands finish. RZ_UI_FindBestDeNoiseRectangles fills the
// NoiseGrid arrays with flat, mid-level squares, each sorted into categories 1 to 7.
// RZ_MT_GetOptimizeDeNoiseValue uses those squares only when NoiseGridam is above zero, so the
// search must run first; otherwise it falls back to a whole-picture 3x3 estimate. The two display
// tasks read the picture and mask last stored by RZ_SetShowDeNoiseRectanglesBuffers.
int NoiseGridam = 0;
// Category 1 to 7 of each stored square; MeasureCells skips entries at or below 0.
int NoiseGridk[RZ_NOISEGRID_MAX];
// The square's edges are stored as fractions of width and height, so MeasureCells can map the same
// square onto the full picture or onto a reduced copy.
float NoiseGridx1[RZ_NOISEGRID_MAX];
float NoiseGridx2[RZ_NOISEGRID_MAX];
float NoiseGridy1[RZ_NOISEGRID_MAX];
float NoiseGridy2[RZ_NOISEGRID_MAX];
// Noise value of each square, written by the per-cell task at its taskidx and read by MeasureCells
// after its last wait.
float NoiseGridv[RZ_NOISEGRID_MAX];
// Lowest category stored by the last search; it is reset to 0 when a search starts.
int NoiseGridkmin = 0;
// Number of categories above NoiseGridkmin taken in by the search's final loop.
int NoiseGridkspread = 1;

namespace {

using namespace RZ_estimate;

// Caps the band count of the larger-mask estimate. MaskV has one atomic total instead of per-band
// slots, so its count is not bounded by kMaxBands.
const int kMaxMaskBands = 4096;

// Record of one quality estimate call, on the calling thread's stack until its last wait.
struct QualityV : TaskParamsV {
    // Read at the same index as the luminance pixel, so it must be a width x height single-channel
    // map.
    const uint16_t* detail;          // normalised detail mask (de-noise / sharpen)
    // Read only by the saturation task.
    float exponent;                  // saturation exponent
    int maskSize;                    // larger-mask estimate: 3, 5 or 7
    std::atomic<uint64_t>* total;    // larger-mask estimate: sum of all bands
    // Each band writes only its own slot at taskidx, so the bands need no locking; RunQuality adds
    // the slots after the bands have run.
    FixSum a[kMaxBands];             // first sum of each band
    FixSum b[kMaxBands];             // second sum of each band
};

// Returns null when there is no record or when taskidx falls outside the a and b arrays, so a task
// never writes outside them and leaves its slot at the zero InitRecord set.
inline QualityV* Record(const TaskFuncParams& p)
{
    QualityV* v = static_cast<QualityV*>(p.pv);
    return v && p.taskidx >= 0 && p.taskidx < kMaxBands ? v : nullptr;
}

// Zeroing a and b means a band that returns early still adds 0 to the totals.
void InitRecord(QualityV* v, int width, int height, const unsigned short* picture, int step)
{
    v->width = width;
    v->height = height;
    v->source = picture;
    v->destination = nullptr;
    v->sourcechannels = 3;
    v->destinationchannels = 3;
    v->step = step;
    v->params = nullptr;
    v->detail = nullptr;
    v->exponent = 1.0f;
    v->maskSize = 3;
    v->total = nullptr;
    for (int i = 0; i < kMaxBands; ++i) {
        v->a[i] = 0;
        v->b[i] = 0;
    }
}

// Runs task over the estimate's bands and adds the band sums in band order.
void RunQuality(RZ_TaskFunc task, QualityV* v, FixSum* sumA, FixSum* sumB)
{
    // The same n is used to run the bands and to add their slots, so both cover the same band
    // indices.
    const int n = RZ_EstimateBandCount();
    RZ_EstimateRunBands(task, v, v->width, v->height, n);
    *sumA = 0;
    *sumB = 0;
    for (int i = 0; i < n; ++i) {
        *sumA += v->a[i];
        *sumB += v->b[i];
    }
}

// Clamps a band's end to the last row the caller may use as a centre, for example height - 1 for a
// 3x3 window so the row below stays inside.
inline int BandEnd(int yto, int limit)
{
    return yto < limit ? yto : limit;
}

// L3 of a single-channel 16-bit map at column x.
inline int Laplace1(const uint16_t* up, const uint16_t* row, const uint16_t* down, int x)
{
    // Weights are 4 at the centre, -2 on the four edge neighbours and +1 on the corners; a flat
    // area of value v gives 4v - 8v + 4v = 0. It needs 1 <= x <= w - 2 and valid rows above and
    // below.
    return 4 * (int)row[x] - 2 * ((int)up[x] + (int)down[x] + (int)row[x - 1] + (int)row[x + 1]) +
           ((int)up[x - 1] + (int)up[x + 1] + (int)down[x - 1] + (int)down[x + 1]);
}

// The format receives the elapsed milliseconds first and then the value.
void LogValue(const char* format, double start, float value)
{
    if (RZ_EstimateLogEnabled())
        printf(format, RZ_UI_CalcTimeDifference(start), (double)value);
}

// Weighted |L3| over the Laplacian windows of a band of the luminance map: sharpen = false
// weighs by 65535 - D where D < 65535, sharpen = true by D where D > 0 (integer weights;
// the estimate divides both sums by 65535).
void DetailWeightedBand(const TaskFuncParams& p, bool sharpen)
{
    QualityV* v = Record(p);
    if (!v)
        return;
    const int w = v->width, s = v->step;
    const uint16_t* lum = v->source;
    // Stopping at height - 1, with rows starting at 1 through GridStart, keeps row - w and row + w
    // inside the map.
    const int yend = BandEnd(p.yto, v->height - 1);
    FixSum sumA = 0;
    uint64_t sumB = 0;
    for (int y = GridStart(p.yfrom, 1, s); y < yend; y += s) {
        const uint16_t* row = lum + (size_t)y * w;
        const uint16_t* mrow = v->detail + (size_t)y * w;
        uint64_t rowA = 0;
        for (int x = 1; x < w - 1; x += s) {
            const int d = mrow[x];
            // For example, with D = 60000 de-noise weighs 5535 and sharpen 60000; D = 65535 gives
            // de-noise a weight of 0, and D = 0 gives sharpen a weight of 0. Both cases are
            // skipped below.
            const int u = sharpen ? d : 65535 - d;
            if (u <= 0)
                continue;
            // The row is summed in 64 bits before it is added to the band sum. One pixel's |L3|
            // times its weight can pass 32 bits.
            rowA += (uint64_t)IntAbs(Laplace1(row - w, row, row + w, x)) * (uint64_t)u;
            sumB += (uint64_t)u;
        }
        sumA += rowA;
    }
    v->a[p.taskidx] = sumA;
    v->b[p.taskidx] = sumB;
}

// Measures one weighted value (see DetailWeightedBand) of a prepared luminance map.
float DetailWeightedValue(QualityV* v, bool sharpen)
{
    FixSum a = 0, b = 0;
    RunQuality(sharpen ? RZ_task_CalcQualitySharpenValue : RZ_task_CalcQualityDeNoiseValue, v,
               &a, &b);
    // Dividing both sums by 65535 makes the weights act as 0 to 1; the ratio is unchanged apart
    // from kToFloat.
    const float sumA = (float)((double)a / 65535.0);
    const float sumB = (float)((double)b / 65535.0);
    // The floor of 0.001 avoids a division by zero when every weight is 0; sumA is then 0 too, so
    // the value is 0.
    return sumA * kToFloat / RZ_max(sumB, 0.001f);
}

// ---------------------------------------------------------------------------------------
// Larger masks
// ---------------------------------------------------------------------------------------

const int kMask5[5][5] = {{0, -1, 2, -1, 0},
                          {-1, 2, -4, 2, -1},
                          {2, -4, 8, -4, 2},
                          {-1, 2, -4, 2, -1},
                          {0, -1, 2, -1, 0}};
// Like kMask5, every entry sums to 0 (row sums 0, 2, -2, 0, -2, 2, 0), so a constant picture gives
// no response.
const int kMask7[7][7] = {{0, 0, 1, -2, 1, 0, 0},
                          {0, 1, -2, 4, -2, 1, 0},
                          {1, -2, 4, -8, 4, -2, 1},
                          {-2, 4, -8, 12, -8, 4, -2},
                          {1, -2, 4, -8, 4, -2, 1},
                          {0, 1, -2, 4, -2, 1, 0},
                          {0, 0, 1, -2, 1, 0, 0}};

// Record of the larger-mask estimate's tasks (any band count).
struct MaskV : TaskParamsV {
    // Bands add to this with relaxed ordering; the value is read only after RZ_EstimateRunBands
    // returns.
    std::atomic<uint64_t> total;
};

// Sum of |mask response| of channel sums over a band: centre rows 3, 3 + s, ... below
// H - 3, centre columns r, r + s, ... below W - r (r = mask radius).
template <int R>
uint64_t MaskBandSum(const MaskV& v, int yfrom, int yto, const int (*mask)[2 * R + 1])
{
    const int w = v.width, s = v.step;
    const size_t pitch = (size_t)w * 3;
    // Centres start at row 3 through GridStart and stop before height - 3, so a 7x7 window (R = 3)
    // reads rows 0 to 6 at the first centre and stays inside at the last. R = 2 gets the same row
    // range.
    const int yend = BandEnd(yto, v.height - 3);
    uint64_t total = 0;
    for (int y = GridStart(yfrom, 3, s); y < yend; y += s) {
        const uint16_t* row = v.source + (size_t)y * pitch;
        for (int x = R; x < w - R; x += s) {
            // Each tap uses the sum of the pixel's three channels, and the response is accumulated
            // in 64 bits before its absolute value is taken.
            int64_t r = 0;
            for (int dy = -R; dy <= R; ++dy) {
                const uint16_t* mrow = row + (ptrdiff_t)dy * (ptrdiff_t)pitch;
                for (int dx = -R; dx <= R; ++dx) {
                    const int k = mask[dy + R][dx + R];
                    if (k)
                        r += (int64_t)k * ChannelSum(mrow + 3 * (ptrdiff_t)(x + dx));
                }
            }
            total += (uint64_t)(r < 0 ? -r : r);
        }
    }
    return total;
}

// Uses the same centre rows as MaskBandSum, 3 up to height - 4, although the 3x3 window needs only
// one row on each side; columns run from 1 to w - 2.
uint64_t Mask3BandSum(const MaskV& v, int yfrom, int yto)
{
    const int w = v.width, s = v.step;
    const size_t pitch = (size_t)w * 3;
    const int yend = BandEnd(yto, v.height - 3);
    uint64_t total = 0;
    for (int y = GridStart(yfrom, 3, s); y < yend; y += s) {
        const uint16_t* row = v.source + (size_t)y * pitch;
        for (int x = 1; x < w - 1; x += s)
            total += (uint64_t)IntAbs(Laplace3(row - pitch, row, row + pitch, x));
    }
    return total;
}

// ---------------------------------------------------------------------------------------
// Noise grid cells
// ---------------------------------------------------------------------------------------

// Record of the per-cell tasks: the picture being measured.
TaskParamsV s_cellRecord;

// Weighted mean of the cells' noise values measured on picture (one task per cell, a wait
// after every n tasks), weights e^((7 - k) factor).
float MeasureCells(int width, int height, const unsigned short* picture, int step, float factor)
{
    // The record is static and shared by every queued cell, so two MeasureCells calls must not
    // overlap.
    s_cellRecord.width = width;
    s_cellRecord.height = height;
    s_cellRecord.source = picture;
    s_cellRecord.step = step;
    int n = RZ_EstimateBandCount();
    if (n < 1)
        n = 1;
    // Cells found beyond RZ_NOISEGRID_MAX are never stored, so the count is clamped to the arrays.
    const int cells = NoiseGridam < RZ_NOISEGRID_MAX ? NoiseGridam : RZ_NOISEGRID_MAX;
    int queued = 0;
    TaskFuncParams p{};
    p.pv = &s_cellRecord;
    for (int i = 0; i < cells; ++i) {
        if (NoiseGridk[i] <= 0)
            continue;
        // Fractions are scaled by this picture's size. On the 33% copy a square from x 0.40 to
        // 0.45 of a 3000-pixel width covers columns 396 to 444 of the 990-pixel copy.
        p.xfrom = (int)((float)width * NoiseGridx1[i]);
        p.xto = (int)((float)width * NoiseGridx2[i]);
        p.yfrom = (int)((float)height * NoiseGridy1[i]);
        p.yto = (int)((float)height * NoiseGridy2[i]);
        p.taskidx = i;
        p.taskcount = cells;
        // A cell the pool refuses (cancel request) is measured here: the mean stays whole.
        if (!RZ_TryAddTask(RZ_MT_CalcOptimizeDeNoiseValuePattern3x3, p))
            RZ_MT_CalcOptimizeDeNoiseValuePattern3x3(p);
        // A wait after every n queued cells limits how many cells are outstanding at once; the
        // final wait below makes every NoiseGridv entry written before it is read.
        if (++queued % n == 0)
            C_WaitTasks();
    }
    C_WaitTasks();
    float num = 0.0f, den = 0.0f;
    for (int i = 0; i < cells; ++i) {
        if (NoiseGridk[i] <= 0)
            continue;
        // With factor 1, category 1 weighs e^6 (about 403) and category 7 weighs 1, so the
        // flattest squares dominate; factor 1.25 steepens this, giving category 1 a weight of
        // e^7.5 (about 1808).
        const float wgt = RZ_exp((float)(7 - NoiseGridk[i]) * factor);
        num += wgt * NoiseGridv[i];
        den += wgt;
    }
    // Returns 0 when no stored square has a category above 0.
    return den > 0.0f ? num / den : 0.0f;
}

// Record of the rectangle display tasks.
struct ShowV : TaskParamsV {
    // Single-channel map of width x height read by both display tasks; the threshold 12287 splits
    // it into inside and outside.
    const uint16_t* mask;
};
// Filled by RZ_SetShowDeNoiseRectanglesBuffers and shared by all display bands.
ShowV s_showRecord;

inline const ShowV* ShowRecord(const TaskFuncParams& p)
{
    // Tasks queued without a record use the static one.
    return p.pv ? static_cast<const ShowV*>(p.pv) : &s_showRecord;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Band tasks
// ---------------------------------------------------------------------------------------

void RZ_task_CalcQualityGammaValue(TaskFuncParams p)
{
    QualityV* v = Record(p);
    if (!v)
        return;
    const int w = v->width;
    const size_t pitch = (size_t)w * 3;
    const int yend = BandEnd(p.yto, v->height);
    FixSum sumA = 0, sumB = 0;
    // Only every second row and column is read, whatever step the record holds.
    for (int y = GridStart(p.yfrom, 0, 2); y < yend; y += 2) {
        const uint16_t* row = v->source + (size_t)y * pitch;
        double rowA = 0.0, rowB = 0.0;
        for (int x = 0; x < w; x += 2) {
            const uint16_t* px = row + 3 * (size_t)x;
            for (int c = 0; c < 3; ++c) {
                // d is the channel's distance from mid grey, 0 to 1, and the weight is 1 - d^8. A
                // channel at 32768 weighs 1, one at 49152 (d = 0.5) weighs about 0.996, and one at
                // 0 weighs 0, so only values near the ends are left out.
                const float d = std::fabs((float)px[c] - 32768.0f) / 32768.0f;
                const float d2 = d * d, d4 = d2 * d2;
                const float wgt = 1.0f - d4 * d4;
                rowA += (double)((float)px[c] * wgt);
                rowB += (double)wgt;
            }
        }
        // Each row is summed in double and then converted to fixed point, so the band sums add
        // integers.
        sumA += ToFix(rowA);
        sumB += ToFix(rowB);
    }
    v->a[p.taskidx] = sumA;
    v->b[p.taskidx] = sumB;
}

void RZ_task_CalcQualityColorValue(TaskFuncParams p)
{
    QualityV* v = Record(p);
    if (!v)
        return;
    const int w = v->width;
    const size_t pitch = (size_t)w * 3;
    const int yend = BandEnd(p.yto, v->height);
    FixSum sumA = 0, sumB = 0;
    for (int y = p.yfrom < 0 ? 0 : p.yfrom; y < yend; ++y) {
        const uint16_t* row = v->source + (size_t)y * pitch;
        double rowA = 0.0, rowB = 0.0;
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = row + 3 * (size_t)x;
            // o is the largest difference between two channels, weighted by the pixel's mean
            // level. For (30000, 20000, 10000), o = 20000 and t = 20000, adding 4e8 to rowA.
            const int rg = IntAbs(px[0] - px[1]), rb = IntAbs(px[0] - px[2]),
                      gb = IntAbs(px[1] - px[2]);
            const int o = RZ_imax(rg, RZ_imax(rb, gb));
            const float t = kThird * (float)ChannelSum(px);
            rowB += (double)t;
            rowA += (double)((float)o * t);
        }
        sumA += ToFix(rowA);
        sumB += ToFix(rowB);
    }
    v->a[p.taskidx] = sumA;
    v->b[p.taskidx] = sumB;
}

void RZ_task_CalcQualitySaturationValue(TaskFuncParams p)
{
    QualityV* v = Record(p);
    if (!v)
        return;
    const int w = v->width;
    const size_t pitch = (size_t)w * 3;
    const int yend = BandEnd(p.yto, v->height);
    const float e = v->exponent;
    FixSum sumA = 0, sumB = 0;
    for (int y = GridStart(p.yfrom, 0, 2); y < yend; y += 2) {
        const uint16_t* row = v->source + (size_t)y * pitch;
        double rowA = 0.0, rowB = 0.0;
        for (int x = 0; x < w; x += 2) {
            const uint16_t* px = row + 3 * (size_t)x;
            const int mx = RZ_imax(px[0], RZ_imax(px[1], px[2]));
            const int mn = RZ_imin(px[0], RZ_imin(px[1], px[2]));
            // The divisor is at least 1, so a black pixel gives s = 0 instead of dividing by zero.
            // For (60000, 30000, 30000), s = 0.5.
            const float s = (float)(mx - mn) / (float)RZ_imax(1, mx);
            const float u = RZ_pow(s, e);
            rowB += (double)u;
            // The estimate is sum(s^(e+1)) / sum(s^e): with e = 1, the pixel above adds 0.25 to A
            // and 0.5 to B.
            rowA += (double)(s * u);
        }
        sumA += ToFix(rowA);
        sumB += ToFix(rowB);
    }
    v->a[p.taskidx] = sumA;
    v->b[p.taskidx] = sumB;
}

void RZ_task_CalcQualityDeNoiseValue(TaskFuncParams p)
{
    DetailWeightedBand(p, false);
}

void RZ_task_CalcQualitySharpenValue(TaskFuncParams p)
{
    DetailWeightedBand(p, true);
}

void RZ_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    MaskV* v = static_cast<MaskV*>(p.pv);
    // A null record is ignored; the other bands still add their sums.
    if (v)
        v->total.fetch_add(Mask3BandSum(*v, p.yfrom, p.yto), std::memory_order_relaxed);
}

void RZ_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    MaskV* v = static_cast<MaskV*>(p.pv);
    if (v)
        v->total.fetch_add(MaskBandSum<2>(*v, p.yfrom, p.yto, kMask5), std::memory_order_relaxed);
}

void RZ_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams p)
{
    MaskV* v = static_cast<MaskV*>(p.pv);
    if (v)
        v->total.fetch_add(MaskBandSum<3>(*v, p.yfrom, p.yto, kMask7), std::memory_order_relaxed);
}

void RZ_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams p)
{
    // Each cell writes only its own NoiseGridv entry, so cells running in parallel never share a
    // slot.
    const TaskParamsV* v = p.pv ? p.pv : &s_cellRecord;
    if (p.taskidx < 0 || p.taskidx >= RZ_NOISEGRID_MAX)
        return;
    NoiseGridv[p.taskidx] = RZ_CalcOptimizeDeNoiseValuePattern3x3(
        p.xfrom, p.xto, p.yfrom, p.yto, v->width, v->height, v->step, v->source);
}

// ---------------------------------------------------------------------------------------
// Quality values
// ---------------------------------------------------------------------------------------

float RZ_UI_CalcQualityGammaValue(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        QualityV v;
        InitRecord(&v, width, height, picture, 2);
        FixSum a, b;
        RunQuality(RZ_task_CalcQualityGammaValue, &v, &a, &b);
        // The result is the level mean weighted as in the gamma task, times kToFloat. An invalid
        // picture gives 0 and is still logged.
        value = ((float)FromFix(a) * kToFloat) / RZ_max((float)FromFix(b), 0.001f);
    }
    LogValue("%11.4f ms Quality Estimate Gamma - %f\r\n", start, value);
    return value;
}

float RZ_UI_CalcQualityColorValue(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        QualityV v;
        InitRecord(&v, width, height, picture, 1);
        FixSum a, b;
        RunQuality(RZ_task_CalcQualityColorValue, &v, &a, &b);
        const float sumA = kThird * (float)FromFix(a) * kToFloat;
        // The square root is taken of the level-weighted mean of the largest channel difference.
        value = RZ_sqrt(sumA / RZ_max((float)FromFix(b), 0.001f));
    }
    LogValue("%11.4f ms Quality Estimate Color - %f\r\n", start, value);
    return value;
}

float RZ_UI_CalcQualitySaturationValue(int width, int height, const unsigned short* picture,
                                       float exponent)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        QualityV v;
        InitRecord(&v, width, height, picture, 2);
        v.exponent = exponent;
        FixSum a, b;
        RunQuality(RZ_task_CalcQualitySaturationValue, &v, &a, &b);
        // The ratio is sum(s^(e+1)) / sum(s^e), a saturation mean in which saturated pixels count
        // more.
        value = (float)FromFix(a) / RZ_max((float)FromFix(b), 0.001f);
    }
    LogValue("%11.4f ms Quality Estimate Saturation - %f\r\n", start, value);
    return value;
}

void RZ_UI_CalcQualityBrillanceBrightnessValue(int width, int height,
                                               const unsigned short* picture, float* spread,
                                               float* median)
{
    const double start = RZ_UI_GetActualTime();
    float p25 = 0.0f, p50 = 0.0f, p75 = 0.0f;
    // The 25th, 50th and 75th percentiles are taken from the picture's histogram. Nothing here
    // checks the picture first.
    RZ_UI_CalcHistogramPercentil(picture, width, height, &p25, &p50, &p75, 0.25f, 0.5f, 0.75f,
                                 3);
    // spread is the distance between the quartiles, and median is the 50th percentile. Either
    // output may be null.
    if (spread)
        *spread = std::fabs(p75 - p25);
    if (median)
        *median = p50;
    if (RZ_EstimateLogEnabled())
        printf("%11.4f ms Quality Estimate Brillance - %6.3f, %6.3f, %6.3f\r\n",
               RZ_UI_CalcTimeDifference(start), (double)p25, (double)p50, (double)p75);
}

void RZ_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short* picture,
                                          const unsigned short* second, int step, int rebuild,
                                          float* denoise, float* sharpen, int log)
{
    const double start = RZ_UI_GetActualTime();
    float valueD = 0.0f, valueS = 0.0f;
    uint16_t* luminance = nullptr;
    uint16_t* detail = nullptr;
    // Two width x height single-channel buffers are allocated only when at least one output is
    // wanted.
    if (ValidPicture(width, height, picture) && (denoise || sharpen)) {
        const size_t bytes = (size_t)width * (size_t)height * sizeof(uint16_t);
        luminance = static_cast<uint16_t*>(malloc(bytes));
        detail = static_cast<uint16_t*>(malloc(bytes));
    }
    // If either allocation fails, the block is skipped and both outputs stay 0; freeing a null
    // pointer below does nothing.
    if (luminance && detail) {
        RZ_Params record{};
        record.loopstep = 1;
        record.previewscalingfactor = 1.0f;
        record.kernel_exponent = 2.0f;
        RZ_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
        // The detail mask as every detail-limited kernel makes it: luminance picture,
        // detail mask at slider 0.5 (the table rebuilt when the caller asks), normalised.
        int tasks = RZ_FrameThreads() * RZ_FrameMultiplier();
        // The task count for the detail mask is capped at 32.
        tasks = tasks < 32 ? tasks : 32;
        RZ_Mask_LuminanceMap(const_cast<unsigned short*>(picture), nullptr, luminance, width,
                             height, &record);
        RZ_Mask_CalcDetailMask(rebuild, tasks, width, height, luminance, detail, 0.5f, 0.0f,
                               1.0f, &record);
        RZ_Mask_Normalize(detail, width, height, &record);

        QualityV v;
        // The measurement runs on the single-channel luminance map with the step clamped to at
        // least 1, and the detail weights are read from the map just built.
        InitRecord(&v, width, height, luminance, step < 1 ? 1 : step);
        v.sourcechannels = 1;
        v.params = &record;
        v.detail = detail;
        if (denoise)
            valueD = DetailWeightedValue(&v, false);
        if (sharpen)
            valueS = DetailWeightedValue(&v, true);
    }
    free(luminance);
    free(detail);
    // Outputs are written only for non-null pointers, so a caller can ask for one value alone.
    if (denoise)
        *denoise = valueD;
    if (sharpen)
        *sharpen = valueS;
    if (log && RZ_EstimateLogEnabled())
        printf("%11.4f ms Quality Estimate DeNoise: %f - Sharpen: %f | (%d/%d) \r\n",
               RZ_UI_CalcTimeDifference(start), (double)valueD, (double)valueS, width, height);
}

float RZ_UI_CalcQualityDetailsValue(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        // The buffer is sized for the largest copy, at width / 4 (three channels, two bytes each),
        // with at least 48 values per row and 16 rows. Each smaller copy fits in it.
        const uint64_t bytes = (uint64_t)RZ_imax(48, 3 * (width / 4)) *
                               (uint64_t)RZ_imax(16, height / 4) * 2u;
        uint16_t* copy = static_cast<uint16_t*>(RZ_UpdateBuffer(bytes));
        if (!copy) {
            // When the buffer is unavailable, the estimate returns 0.01 instead of 0.
            value = 0.01f;
        } else {
            static const int kDivisors[5] = {4, 8, 16, 32, 64};
            for (int i = 0; i < 5; ++i) {
                const int w = width / kDivisors[i], h = height / kDivisors[i];
                // Levels below 16 pixels on either side are skipped. For 800x600, /64 gives 12x9
                // and is skipped, while /32 gives 25x18 and is used. For 2000x1500, all five
                // levels are used.
                if (w <= 15 || h <= 15)
                    continue;
                RZ_MT_zoomPreviewPicture(picture, copy, (float)w, (float)h, (float)w,
                                         (float)width, (float)height, 0.0f, 0.0f, (float)width,
                                         (float)height);
                float s = 0.0f;
                // The detail table is rebuilt only for the first level (i == 0); later levels
                // reuse it. Only the sharpen value is asked for.
                RZ_UI_CalcQualityDenoiseSharpenValue(w, h, copy, nullptr, 1, i == 0 ? 1 : 0,
                                                     nullptr, &s, 0);
                // The result is the largest sharpen value over the levels used.
                value = RZ_max(value, s);
            }
        }
    }
    LogValue("%11.4f ms Quality Estimate Details - %f\r\n", start, value);
    return value;
}

float RZ_UI_CalcDetailValue(int width, int height, const unsigned short* picture, int step)
{
    const double start = RZ_UI_GetActualTime();
    const int s = step < 1 ? 1 : step;
    uint64_t sum = 0, level = 0, n = 0;
    // At least three rows are needed for an interior centre row, and columns 1 to width - 2 keep
    // the 3x3 window inside.
    if (ValidPicture(width, height, picture) && height > 2) {
        const size_t pitch = (size_t)width * 3;
        for (int y = 1; y < height - 1; y += s) {
            const uint16_t* row = picture + (size_t)y * pitch;
            for (int x = 1; x < width - 1; x += s) {
                sum += (uint64_t)IntAbs(Laplace3(row - pitch, row, row + pitch, x));
                level += (uint64_t)ChannelSum(row + 3 * (size_t)x);
                ++n;
            }
        }
    }
    // Dividing by 196605 (3 x 65535) scales the sum to a per-channel 0-to-1 range, and level
    // likewise becomes 0 to 1. With no pixels, both stay 0.
    float detail = (float)sum / 196605.0f;
    float lvl = (float)level / 3.0f / 65535.0f;
    if (n > 0) {
        detail /= (float)n;
        lvl /= (float)n;
    }
    if (RZ_EstimateLogEnabled())
        printf("%11.4f ms RZ_UI_CalcDetailValue - %f L:%f -> %f\r\n",
               RZ_UI_CalcTimeDifference(start), (double)detail, (double)lvl,
               (double)(detail / (1.0f - std::fabs(0.5f - lvl))));
    return detail;
}

// ---------------------------------------------------------------------------------------
// Noise estimates
// ---------------------------------------------------------------------------------------

float RZ_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture,
                                     int step, int maskSize)
{
    const double start = RZ_UI_GetActualTime();
    // Any mask size other than 5 or 7 gives the 3x3 estimate.
    const int size = (maskSize == 5 || maskSize == 7) ? maskSize : 3;
    const int s = step < 1 ? 1 : step;
    float value = 0.0f;
    if (ValidPicture(width, height, picture)) {
        // fx and fy normalise the total. For 1006x806 at step 1, fx = 6 x 1000 - 12 = 5988 and fy
        // = 800 - 2 = 798. Pictures too small for both to be positive give 0.
        const int64_t fx = 6 * (int64_t)((width - 6) / s) - 12;
        const int64_t fy = (int64_t)((height - 6) / s) - 2;
        if (fx > 0 && fy > 0) {
            const long long bands =
                (long long)RZ_idealThreadCount * (long long)RZ_idealThreadMultiplier;
            const int n = bands > kMaxMaskBands ? kMaxMaskBands : (int)bands;
            MaskV v;
            v.width = width;
            v.height = height;
            v.source = picture;
            v.destination = nullptr;
            v.step = s;
            v.params = nullptr;
            v.total.store(0);
            const RZ_TaskFunc task = size == 5   ? RZ_task5x5_CalcOptimizeDeNoiseValue
                                     : size == 7 ? RZ_task7x7_CalcOptimizeDeNoiseValue
                                                 : RZ_task3x3_CalcOptimizeDeNoiseValue;
            RZ_EstimateRunBands(task, &v, width, height, n);
            // Scales the larger masks' totals down (0.6 for 5x5, 0.32 for 7x7).
            const float scale = size == 5 ? 0.6f : (size == 7 ? 0.32f : 1.0f);
            const float total = (float)v.total.load() * scale;
            value = total * kThird * kToFloat * kSqrtHalfPi / (float)(fx * fy) * 10.0f;
        }
    }
    if (RZ_EstimateLogEnabled())
        printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", RZ_UI_CalcTimeDifference(start),
               size, size, (double)(value * 50.0f));
    return value;
}

float RZ_CalcOptimizeDeNoiseValuePattern3x3(int x1, int x2, int y1, int y2, int width,
                                            int height, int step,
                                            const unsigned short* picture)
{
    if (!ValidPicture(width, height, picture))
        return 0.0f;
    const int s = step < 1 ? 1 : step;
    // The rectangle is clamped to rows and columns 1 to size - 1 so every 3x3 window stays inside.
    // When the cell lies well inside, a 40-pixel-wide cell gives fx = 6 x 38 - 12 = 216 and fy =
    // 38 - 2 = 36.
    const int cx1 = RZ_imax(x1, 1), cx2 = RZ_imin(x2, width - 1);
    const int cy1 = RZ_imax(y1, 1), cy2 = RZ_imin(y2, height - 1);
    const int64_t fy = (int64_t)((cy2 - cy1 - 2) / s) - 2;
    const int64_t fx = 6 * (int64_t)((cx2 - cx1 - 2) / s) - 12;
    // Cells too small for both factors to be positive give 0. Clamped to four columns, for
    // example, fx = 6 x 2 - 12 = 0.
    if (fx <= 0 || fy <= 0)
        return 0.0f;
    const size_t pitch = (size_t)width * 3;
    uint64_t sum = 0;
    for (int y = cy1; y < cy2; y += s) {
        const uint16_t* row = picture + (size_t)y * pitch;
        for (int x = cx1; x < cx2; x += s)
            sum += (uint64_t)IntAbs(Laplace3(row - pitch, row, row + pitch, x));
    }
    return (float)sum * kThird * kToFloat * kSqrtHalfPi / (float)(fy * fx) * 10.0f;
}

void RZ_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short* picture)
{
    const double start = RZ_UI_GetActualTime();
    // The grid is cleared first, so an invalid picture leaves it empty and later noise estimates
    // take the whole-picture path.
    NoiseGridam = 0;
    NoiseGridkmin = 0;
    if (!ValidPicture(width, height, picture))
        return;
    // The square side is one fiftieth of the longer side, but at least 20. For 3000x2000, g = 60
    // and half = 30.
    int g = RZ_imax(width, height) / 50;
    int half;
    if (g > 19) {
        half = g / 2;
    } else {
        g = 20;
        half = 10;
    }
    // The leftover pixels are split evenly as margins. For a width of 1030 with g = 20, mx = 5.
    const int mx = (width % g) / 2, my = (height % g) / 2;
    // Range limits trunc(T x 256 / 100) x 256 of the categories 1..7.
    static const int kT[7] = {10, 21, 33, 46, 60, 75, 91};
    const size_t pitch = (size_t)width * 3;
    int kmin = 8;
    // A square is placed while a x g < height - 2 half. For a height of 2000 with g = 60, that
    // gives a = 0 to 32, so 33 rows of squares, the last ending at 1980.
    for (int a = 0; my + half + a * g < height + my - half; ++a) {
        const int y0 = my + a * g;
        for (int b = 0; mx + half + b * g < width + mx - half; ++b) {
            const int x0 = mx + b * g;
            // Interior of the square: 2 half - 1 pixels each way, kept inside the picture.
            const int ix0 = x0 + 1, ix1 = RZ_imin(x0 + 2 * half, width);
            const int iy0 = y0 + 1, iy1 = RZ_imin(y0 + 2 * half, height);
            if (ix1 <= ix0 || iy1 <= iy0)
                continue;
            uint64_t sum = 0;
            int lo = 65535, hi = 0;
            for (int y = iy0; y < iy1; ++y) {
                const uint16_t* row = picture + (size_t)y * pitch;
                for (int x = ix0; x < ix1; ++x) {
                    const int cs = ChannelSum(row + 3 * (size_t)x);
                    // Each pixel's channel sum is shifted down by 8 bits before it is added, so
                    // the 64-bit sum grows slowly. The mean is shifted back up below. Three
                    // channels at 30000 give 351 per pixel and a mean of 117 << 8 = 29952.
                    sum += (uint64_t)(cs >> 8);
                    const int level = cs / 3;
                    lo = level < lo ? level : lo;
                    hi = level > hi ? level : hi;
                }
            }
            const uint64_t count = (uint64_t)(ix1 - ix0) * (uint64_t)(iy1 - iy0);
            const int mean = (int)((sum / 3 / count) << 8);
            const int range = hi - lo;
            int category = 0;
            // The first category c whose mean band [1024c, 65536 - 1024c) and range limit both
            // hold is taken. The limits run from 25 x 256 = 6400 for c = 1 to 232 x 256 = 59392
            // for c = 7. A range of 0 gets no category, so perfectly flat squares are left out.
            for (int c = 1; c <= 7 && range > 0; ++c) {
                const int limit = (kT[c - 1] * 256 / 100) * 256;
                if (mean >= 1024 * c && mean < 65536 - 1024 * c && range < limit) {
                    category = c;
                    break;
                }
            }
            // Squares with no category are dropped, and so are any found after the arrays are
            // full.
            if (category == 0 || NoiseGridam >= RZ_NOISEGRID_MAX)
                continue;
            const int i = NoiseGridam++;
            NoiseGridk[i] = category;
            NoiseGridx1[i] = (float)x0 / (float)width;
            NoiseGridx2[i] = (float)(x0 + 2 * half) / (float)width;
            NoiseGridy1[i] = (float)y0 / (float)height;
            NoiseGridy2[i] = (float)(y0 + 2 * half) / (float)height;
            NoiseGridv[i] = 0.0f;
            kmin = category < kmin ? category : kmin;
        }
    }
    // When no square qualifies, a single category-1 cell of 2g x 2g around the centre is stored,
    // so the grid path still has one cell.
    if (NoiseGridam == 0) {
        NoiseGridam = 1;
        NoiseGridk[0] = 1;
        NoiseGridx1[0] = (float)(width / 2 - g) / (float)width;
        NoiseGridx2[0] = (float)(width / 2 + g) / (float)width;
        NoiseGridy1[0] = (float)(height / 2 - g) / (float)height;
        NoiseGridy2[0] = (float)(height / 2 + g) / (float)height;
        NoiseGridv[0] = 0.0f;
        kmin = 1;
    }
    NoiseGridkmin = kmin;

    // The smallest spread of categories above the lowest that shows more than 15 cells.
    int spread = 0;
    for (;;) {
        int count = 0;
        for (int i = 0; i < NoiseGridam; ++i)
            if (NoiseGridk[i] >= kmin && NoiseGridk[i] <= kmin + spread)
                ++count;
        if (RZ_EstimateLogEnabled())
            printf("NoiseGridkspread: %d - Count: %d\r\n", spread, count);
        // The loop also stops once spread passes 7 or every stored cell is counted; spread is
        // raised before that test. With 5 cells, all of category kmin, count is 5 at spread 0,
        // then spread becomes 1 and the loop ends with spread 1.
        if (count > 15)
            break;
        ++spread;
        if (spread > 7 || count >= NoiseGridam)
            break;
    }
    NoiseGridkspread = spread;
    if (RZ_EstimateLogEnabled())
        printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n",
               RZ_UI_CalcTimeDifference(start), g, g, NoiseGridam, NoiseGridkmin);
}

float RZ_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short* picture,
                                    int step)
{
    const double start = RZ_UI_GetActualTime();
    float h = 0.0f;
    if (ValidPicture(width, height, picture)) {
        const bool log = RZ_EstimateLogEnabled();
        // The reduced copy is a third of each side, and six bytes per pixel hold three 16-bit
        // channels.
        const int w3 = (int)(0.333f * (float)width), h3s = (int)(0.333f * (float)height);
        const size_t reducedBytes = (size_t)w3 * (size_t)h3s * 6;
        if (NoiseGridam > 0) {
            h = MeasureCells(width, height, picture, step, 1.0f);
            if (log)
                printf("Estimate DeNoise (100%%) - %f\r\n", (double)(h * 50.0f));
            // Only pictures larger than 1049x1050 are also measured on the 33% copy, with the
            // weights of the flattest categories made steeper.
            if (width > 1049 && height > 1050) {
                uint16_t* copy = static_cast<uint16_t*>(malloc(reducedBytes));
                if (copy) {
                    RZ_MT_zoomPreviewPicture(picture, copy, (float)w3, (float)h3s, (float)w3,
                                             (float)width, (float)height, 0.0f, 0.0f,
                                             (float)width, (float)height);
                    const float h3 = MeasureCells(w3, h3s, copy, step, 1.25f);
                    free(copy);
                    if (log)
                        printf("Estimate DeNoise ( 33%%) - %f\r\n", (double)(h3 * 50.0f));
                    if (h3 > 2.0f * h) {
                        if (log)
                            printf("Adapting Noise value from %f to ", (double)(h * 50.0f));
                        // When the reduced copy shows more than twice the noise, a third of the
                        // excess is added. For h = 0.1 and h3 = 0.35, h becomes 0.1 + 0.15 x
                        // 0.333, about 0.15.
                        h = h + (h3 - 2.0f * h) * 0.333f;
                        if (log)
                            printf("%f\n", (double)(h * 50.0f));
                    }
                }
            }
        } else {
            h = RZ_MT_CalcOptimizeDeNoiseValue(width, height, picture, step, 3);
            uint16_t* copy =
                reducedBytes > 0 ? static_cast<uint16_t*>(malloc(reducedBytes)) : nullptr;
            if (copy) {
                RZ_MT_zoomPreviewPicture(picture, copy, (float)w3, (float)h3s, (float)w3,
                                         (float)width, (float)height, 0.0f, 0.0f,
                                         (float)width, (float)height);
                const float h3 = RZ_MT_CalcOptimizeDeNoiseValue(w3, h3s, copy, step, 3);
                free(copy);
                // On the whole-picture path the two estimates are averaged only when the reduced
                // copy shows more noise.
                if (h < h3)
                    h = (h3 + h) * 0.5f;
            }
        }
    }
    // Pictures smaller than 1050 x 1050 pixels in area are scaled down by the square root of their
    // area ratio. At 525x525, area = 0.25 and the factor is 0.5, so h = 1 gives 0.25.
    const float area =
        RZ_clamp((float)((double)width * (double)height / (1050.0 * 1050.0)), 0.0f, 1.0f);
    const float result = RZ_clamp(RZ_sqrt(area) * h * 0.5f, 0.0f, 1.999f);
    if (RZ_EstimateLogEnabled())
        printf("%11.4f ms Estimate DeNoise (All) - %f\r\n", RZ_UI_CalcTimeDifference(start),
               (double)(result * 100.0f));
    return result;
}

// ---------------------------------------------------------------------------------------
// Rectangle display
// ---------------------------------------------------------------------------------------

TaskParamsV* RZ_SetShowDeNoiseRectanglesBuffers(int width, int height, unsigned short* picture,
                                                const unsigned short* mask)
{
    // Source and destination are the same buffer, so the display tasks draw into the picture in
    // place. The step is left unchanged here.
    s_showRecord.width = width;
    s_showRecord.height = height;
    s_showRecord.source = picture;
    s_showRecord.destination = picture;
    s_showRecord.mask = mask;
    return &s_showRecord;
}

void RZ_task1_ShowDeNoiseRectangles(TaskFuncParams p)
{
    const ShowV* v = ShowRecord(p);
    // Nothing is drawn until both a picture and a mask are set.
    if (!v->destination || !v->mask)
        return;
    const int w = v->width;
    const int yend = BandEnd(p.yto, v->height);
    for (int y = p.yfrom < 0 ? 0 : p.yfrom; y < yend; ++y) {
        uint16_t* row = v->destination + (size_t)y * w * 3;
        const uint16_t* mrow = v->mask + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            // Pixels whose mask is above 12287 are left as they are; the rest are greyed.
            if (mrow[x] > 12287)
                continue;
            uint16_t* px = row + 3 * (size_t)x;
            // The pixel is turned grey with 1:2:1 channel weights, and its distance from mid grey
            // is quartered. Black becomes 24575 and white becomes 40959.
            const int g = ((int)px[0] + 2 * (int)px[1] + (int)px[2]) >> 2;
            const uint16_t grey = (uint16_t)(((g - 32767) >> 2) + 32767);
            px[0] = px[1] = px[2] = grey;
        }
    }
}

void RZ_task2_ShowDeNoiseRectangles(TaskFuncParams p)
{
    const ShowV* v = ShowRecord(p);
    if (!v->destination || !v->mask)
        return;
    const int w = v->width, h = v->height;
    // Border thickness grows with picture size. For 6000x4000, d = 3, so each border pixel paints
    // a 9x9 square.
    const int d = RZ_imax(w, h) / 2000;
    const int rowFrom = p.yfrom < 0 ? 0 : p.yfrom;
    const int rowTo = BandEnd(p.yto, h);
    if (rowTo <= rowFrom)
        return;
    // Border pixels up to 1 + d rows outside the band paint into it; each band paints
    // only its own rows, so neighbouring bands never write the same pixel.
    const int yFirst = RZ_imax(1, rowFrom - 1 - d);
    // Centre rows stay within 1 to h - 2, so the reads of the rows above and below stay inside the
    // mask.
    const int yLast = RZ_imin(h - 2, rowTo + d);
    for (int y = yFirst; y <= yLast; ++y) {
        const uint16_t* m = v->mask + (size_t)y * w;
        for (int x = 1; x <= w - 2; ++x) {
            // A border pixel is one where the mask is above 12287 at some but not all of the pixel
            // and its four neighbours.
            const int above = (m[x] > 12287) + (m[x - 1] > 12287) + (m[x + 1] > 12287) +
                              (m[(ptrdiff_t)x - w] > 12287) + (m[(size_t)x + w] > 12287);
            if (above == 0 || above == 5)
                continue;
            const int py0 = RZ_imax(rowFrom, y - 1 - d), py1 = RZ_imin(rowTo - 1, y + 1 + d);
            const int px0 = RZ_imax(0, x - 1 - d), px1 = RZ_imin(w - 1, x + 1 + d);
            for (int py = py0; py <= py1; ++py) {
                uint16_t* row = v->destination + (size_t)py * w * 3;
                for (int px = px0; px <= px1; ++px) {
                    uint16_t* q = row + 3 * (size_t)px;
                    // The value 53739 is painted over any greying. If task1 ran afterwards, border
                    // pixels whose mask is at or below 12287 would be greyed again, from 53739 to
                    // 38010.
                    q[0] = q[1] = q[2] = 53739;
                }
            }
        }
    }
}
