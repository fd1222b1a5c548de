// Frame stacks and calibration frames (see RZ_calibration.h).
#include "stack/RZ_calibration.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"

namespace {

// Maps a 16-bit channel value into the 0..1 range used by the float paths.
const float kInv65535 = 1.0f / 65535.0f;

// Multiplies in size_t so that large pictures do not overflow int before the buffer sizes are
// taken.
inline size_t PixelCount(int width, int height) { return (size_t)width * (size_t)height; }

// Runs `task` over `rows` rows of `width` columns in `bands` bands, with `job` as its record.
void RunRows(RZ_TaskFunc task, void* job, int width, int rows, int bands)
{
    // The record is zeroed, so only the column count and the job pointer carry values in from
    // here. Each task finds its rows in yfrom/yto and its data through pdata1.
    TaskFuncParams tp{};
    tp.xto = width;
    tp.pdata1 = job;
    RZ_RunBands(task, &tp, rows, bands);
}

// ---- accumulation ----------------------------------------------------------------------

struct StackJob {
    // Pixels per row. Every row holds width x 3 interleaved channel values, and the tasks index
    // them as one flat run.
    int width;
    int height;
    // One 32-bit sum per channel value. A full-scale 65535 fits 65537 times before the sum wraps.
    unsigned int* accumulator;
    const unsigned int* sums;
    const uint16_t* image;
    uint16_t* result;
    // Divisor for the average; RZ_UI_calcStackAverage only stores it when it is positive.
    unsigned int count;
};

// ---- dark frame ------------------------------------------------------------------------

// Flag bits of the hot-pixel map.
const uint16_t kOwnHot[3] = {1u << 0, 1u << 1, 1u << 2};
// Bits 4..6 are set when a 4-neighbour's channel 0, 1 or 2 in the dark frame exceeds the
// threshold. Bit 4 is also set for any own hot channel. A pixel with any of them set gets
// repaired.
const uint16_t kRepair = (1u << 4) | (1u << 5) | (1u << 6);

struct DarkJob {
    int width;
    int height;
    // Radius of the repair block. The value 1 selects the 3x3 task; every other value selects the
    // general task.
    int s;
    // Dark-frame values strictly above this count as hot.
    int threshold;
    int cr, cg, cb;  // luminance weights x 16384, truncated
    const uint16_t* dark;
    const uint16_t* source;
    uint16_t* destination;
    uint16_t* flags;
};

// q[count] = 16384 / count for the 3x3 means.
const int kInvCount[10] = {0, 16384, 8192, 5461, 4096, 3276, 2730, 2340, 2048, 1820};

// Luminance blend of the replacement means M with the pixel's own channels.
inline void RepairBlend(const DarkJob& j, const uint16_t* own, const int* mean, uint16_t* out)
{
    // Luminance on a 0..16383 scale. For example, weights summing to 1 and a white pixel give
    // (16384 x 65535) >> 16 = 16383.
    const int lambda = (int)(((int64_t)j.cr * own[0] + (int64_t)j.cg * own[1] +
                              (int64_t)j.cb * own[2]) >> 16);
    for (int c = 0; c < 3; ++c) {
        // Weighted mix in 14-bit fixed point: a dark pixel (lambda near 0) takes the block mean,
        // and a bright one keeps its own value.
        int v = (int)(((int64_t)mean[c] * (16384 - lambda) + (int64_t)own[c] * lambda) >> 14);
        // Clamps the mix to the 16-bit range.
        out[c] = (uint16_t)RZ_iclamp(v, 0, 65535);
    }
}

// Copies a pixel whose flags ask for no repair through unchanged; false when it needs repair.
inline bool CopyUnflagged(uint16_t flag, const uint16_t* own, uint16_t* out)
{
    // Any repair bit means the own pixel or a neighbour was hot in the dark frame, so the caller
    // has to compute a replacement.
    if (flag & kRepair)
        return false;
    out[0] = own[0];
    out[1] = own[1];
    out[2] = own[2];
    return true;
}

// Adds columns x0..x1 of source row `row` to a repair block: `all` takes every channel, `sum`
// and `cnt` only the channels the pixel's own flags do not mark hot; `block` counts pixels.
template <typename T>
inline void AddBlockRow(const DarkJob& j, int row, int x0, int x1, T* sum, T* cnt, T* all,
                        T& block)
{
    // Flags hold one entry per pixel, and the source holds three channel values per pixel.
    const uint16_t* fr = j.flags + (size_t)row * j.width;
    const uint16_t* sr = j.source + (size_t)row * j.width * 3;
    for (int xx = x0; xx <= x1; ++xx) {
        const uint16_t* px = sr + 3 * (size_t)xx;
        // block counts pixels, not channels, so all[c] / block is the plain mean of the whole
        // block.
        ++block;
        for (int c = 0; c < 3; ++c) {
            all[c] += px[c];
            // A channel is left out of the clean sum only where that pixel itself was hot in that
            // channel. Pixels marked only through a neighbour still count.
            if (!(fr[xx] & kOwnHot[c])) {
                sum[c] += px[c];
                ++cnt[c];
            }
        }
    }
}

// ---- flat frame ------------------------------------------------------------------------

struct FlatJob {
    int width;
    float average;     // A, the flat's mean luminance (luminance form)
    // Blend factor for the luminance form. k = 0 gives v = (A+1)/(lum+1), and k = 1 gives v =
    // A/lum. For example, A = 0.5 and lum = 0.25 give 1.2 and 2.0.
    float strength;    // k
    float means[3];    // a_c, the flat's channel means (colour form)
    uint16_t* image;
    const uint16_t* flat;
};

// Multiplies a 16-bit value by factor in the 0..1 domain, saturating at 65535 and truncating
// toward zero.
inline uint16_t ScaleChannel(uint16_t v, float factor)
{
    const float x = (float)v * kInv65535 * factor;
    if (x > 1.0f)
        return 65535;
    if (!(x > 0.0f))  // negative factors and NaN
        return 0;
    // A value of 32768 with factor 1.5 gives x ≈ 0.75, and so 49151.
    return (uint16_t)(int)(x * 65535.0f);
}

// ---- sigma clipping --------------------------------------------------------------------

struct SigmaJob {
    // RZ_SIGMACLIP_MEAN or RZ_SIGMACLIP_MEDIAN clip around one centre. Any other mode that passes
    // PrepareSigma clips each value against a local sorted mean.
    int mode;
    int frames;  // frames present
    // Output row of band row 0. Frame rows are indexed from 0, but rows in out are offset by
    // firstRow.
    int firstRow;
    int width;
    // Multiples of sigma allowed below and above the reference value.
    float lower, upper;
    const uint16_t* const* frame;  // the present frames only
    int* out;
    // Indexed by tp.taskidx, so each band writes its own three counters and needs no locking.
    int64_t* slots;  // 3 per task: rejected R, G, B
};

// Float bound to int; out-of-range bounds saturate instead of overflowing the conversion.
inline int64_t BoundToInt(float b)
{
    // The negated test also sends NaN to the low bound. Returning int64 keeps the ±4e9 range,
    // which is beyond int.
    if (!(b > -4.0e9f))
        return -4000000000LL;
    if (b > 4.0e9f)
        return 4000000000LL;
    return (int64_t)b;
}

// Clipped mean of the n values v (frame order; sorted in place for modes 2 and 3) of one
// channel; adds the rejected values to *rejected.
int ClipChannel(uint16_t* v, int n, int mode, float lower, float upper, int64_t* rejected)
{
    // The mean and sigma are computed over all n values in 0..1 units. Sigma is the population
    // form, dividing by n.
    int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += v[i];
    const float invN = 1.0f / (float)n;
    const float mu = (float)sum * invN * kInv65535;
    float dev = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = (float)v[i] * kInv65535 - mu;
        dev += d * d;
    }
    const float sigma = sqrtf(dev * invN);

    int64_t acceptedSum = 0;
    int accepted = 0;
    if (mode == RZ_SIGMACLIP_MEAN || mode == RZ_SIGMACLIP_MEDIAN) {
        float centre = mu;
        if (mode == RZ_SIGMACLIP_MEDIAN) {
            RZ_UI_quickSortInsertion_ushort_single(v, 0, n - 1);
            // Picks the upper middle for even n. For example, sorted 10,20,30,40 gives v[2] = 30.
            centre = (float)v[n / 2] * kInv65535;
        }
        // Bounds go back to 16-bit units and are truncated. The inclusive comparisons below decide
        // acceptance.
        const int64_t lo = BoundToInt((centre - lower * sigma) * 65535.0f);
        const int64_t hi = BoundToInt((centre + upper * sigma) * 65535.0f);
        for (int i = 0; i < n; ++i) {
            if (v[i] >= lo && v[i] <= hi) {
                acceptedSum += v[i];
                ++accepted;
            }
        }
    } else {
        // Local mode compares each sorted value with the mean of up to nine sorted neighbours,
        // indices k-4..k+4 clipped to the ends. For n = 5 and k = 0, that window is all five
        // values.
        RZ_UI_quickSortInsertion_ushort_single(v, 0, n - 1);
        // The widths stay fixed for every k; only the window mean moves.
        const float below = 65535.0f * lower * sigma;
        const float above = 65535.0f * upper * sigma;
        for (int k = 0; k < n; ++k) {
            const int a = k - 4 < 0 ? 0 : k - 4;
            const int b = k + 4 > n - 1 ? n - 1 : k + 4;
            int64_t wsum = 0;
            for (int i = a; i <= b; ++i)
                wsum += v[i];
            const float m = (float)wsum * (1.0f / (float)(b - a + 1));
            const int64_t lo = BoundToInt(m - below);
            const int64_t hi = BoundToInt(m + above);
            if (v[k] >= lo && v[k] <= hi) {
                acceptedSum += v[k];
                ++accepted;
            }
        }
    }
    *rejected += n - accepted;
    // Truncating integer mean of the accepted values, or 0 when every value was rejected. n is
    // always positive here, because ClipRows handles zero frames itself.
    return accepted > 0 ? (int)(acceptedSum / accepted) : 0;
}

// Rows [from, to) of the band; values holds 3 x frames entries.
void ClipRows(const SigmaJob& j, int from, int to, uint16_t* values, int64_t* rejected)
{
    const int n = j.frames;
    // values is split into three runs of n entries, one per channel, and is reused for every
    // pixel.
    uint16_t* vc[3] = {values, values + n, values + 2 * (size_t)n};
    for (int y = from; y < to; ++y) {
        // out covers the whole picture, so band row y lands at firstRow + y.
        int* out = j.out + ((size_t)(j.firstRow + y) * (size_t)j.width) * 3;
        const size_t rowOffset = (size_t)y * (size_t)j.width * 3;
        for (int x = 0; x < j.width; ++x) {
            // With no frames present, every channel is written as 0 and nothing is counted.
            if (n == 0) {
                out[3 * (size_t)x] = out[3 * (size_t)x + 1] = out[3 * (size_t)x + 2] = 0;
                continue;
            }
            const size_t at = rowOffset + 3 * (size_t)x;
            for (int i = 0; i < n; ++i) {
                const uint16_t* px = j.frame[i] + at;
                vc[0][i] = px[0];
                vc[1][i] = px[1];
                vc[2][i] = px[2];
            }
            for (int c = 0; c < 3; ++c)
                out[3 * (size_t)x + c] = ClipChannel(vc[c], n, j.mode, j.lower, j.upper,
                                                     &rejected[c]);
        }
    }
}

// ClipRows with its own scratch for the frame values. False (nothing counted, no row
// written) when the scratch cannot be allocated.
bool ClipRowsScratch(const SigmaJob& j, int from, int to, int64_t* rejected)
{
    // With zero frames no buffer is needed, since ClipRows never reads values in that case.
    uint16_t* values = nullptr;
    if (j.frames > 0) {
        values = static_cast<uint16_t*>(malloc((size_t)j.frames * 3 * sizeof(uint16_t)));
        if (!values)
            return false;
    }
    ClipRows(j, from, to, values, rejected);
    free(values);
    return true;
}

// The record of a sigma-clipping pass over the present frames.
SigmaJob MakeSigmaJob(int mode, const std::vector<const uint16_t*>& present, int firstRow,
                      int width, float lower, float upper, int* out)
{
    SigmaJob job{};
    job.mode = mode;
    job.frames = (int)present.size();
    job.firstRow = firstRow;
    job.width = width;
    job.lower = lower;
    job.upper = upper;
    // frame points into present's storage, so the vector must outlive the job and stay unchanged
    // while it runs.
    job.frame = present.data();
    job.out = out;
    return job;
}

// Checks the arguments shared by both sigma-clipping drivers and compacts the present
// frames into `present`. Returns false when nothing is to be written.
bool PrepareSigma(int mode, int frameCount, int firstRow, int endRow, int width,
                  const unsigned short* const* frames, int* out,
                  std::vector<const uint16_t*>* present)
{
    // Rejects unknown modes, a null output, an empty width and an empty or negative row range.
    if (mode < RZ_SIGMACLIP_MEAN || mode > RZ_SIGMACLIP_LOCAL || !out || width <= 0 ||
        endRow <= firstRow || firstRow < 0)
        return false;
    present->clear();
    // Null entries are skipped. A null frames array leaves no frames present, so every output
    // becomes 0.
    if (frames) {
        for (int i = 0; i < frameCount; ++i)
            if (frames[i])
                present->push_back(frames[i]);
    }
    return true;
}

// Adds to the caller's totals rather than overwriting them, and skips null pointers. Callers must
// initialise the totals.
void AddCounts(const int64_t* counts, int64_t* r, int64_t* g, int64_t* b)
{
    if (r)
        *r += counts[0];
    if (g)
        *g += counts[1];
    if (b)
        *b += counts[2];
}

}  // namespace

// ---- accumulation ----------------------------------------------------------------------

void RZ_Task_calcPixelAddToStack(TaskFuncParams tp)
{
    const StackJob* j = static_cast<const StackJob*>(tp.pdata1);
    const size_t rowValues = (size_t)j->width * 3;
    // The band's rows become one contiguous range of flat channel indices.
    const size_t from = (size_t)tp.yfrom * rowValues, to = (size_t)tp.yto * rowValues;
    unsigned int* acc = j->accumulator;
    const uint16_t* img = j->image;
    for (size_t i = from; i < to; ++i)
        acc[i] += img[i];
}

void RZ_Task_calcPixelStackAverage(TaskFuncParams tp)
{
    const StackJob* j = static_cast<const StackJob*>(tp.pdata1);
    const size_t rowValues = (size_t)j->width * 3;
    const size_t from = (size_t)tp.yfrom * rowValues, to = (size_t)tp.yto * rowValues;
    // Truncating unsigned division. For example, sum 10 over count 3 gives 3.
    for (size_t i = from; i < to; ++i)
        j->result[i] = (uint16_t)(j->sums[i] / j->count);
}

int RZ_UI_calcAddToStack(int width, int height, unsigned int* accumulator, void* image)
{
    // Null buffers are an error, while an empty picture succeeds without doing anything.
    if (!accumulator || !image)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    StackJob job{};
    job.width = width;
    job.height = height;
    job.accumulator = accumulator;
    job.image = static_cast<const uint16_t*>(image);
    RunRows(RZ_Task_calcPixelAddToStack, &job, width, height, RZ_idealThreadCount);
    return RZ_OK;
}

int RZ_UI_calcStackAverage(int width, int height, const unsigned int* accumulator, int count,
                           unsigned short* result)
{
    // A count of zero or less is refused before it could be used as a divisor.
    if (!accumulator || !result || count <= 0)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    StackJob job{};
    job.width = width;
    job.height = height;
    job.sums = accumulator;
    job.result = result;
    job.count = (unsigned int)count;
    RunRows(RZ_Task_calcPixelStackAverage, &job, width, height, RZ_idealThreadCount);
    return RZ_OK;
}

// ---- dark frame ------------------------------------------------------------------------

void RZ_taskpre_CalibrateDarkFrame(TaskFuncParams tp)
{
    // Builds the hot-pixel flags from the dark frame alone, one pass before any repair.
    const DarkJob* j = static_cast<const DarkJob*>(tp.pdata1);
    const int w = j->width, h = j->height, t = j->threshold;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* row = j->dark + (size_t)y * w * 3;
        // Edge rows and columns are clamped, so at the border the pixel itself stands in for the
        // missing neighbour and sets its own neighbour bits.
        const uint16_t* up = j->dark + (size_t)(y > 0 ? y - 1 : 0) * w * 3;
        const uint16_t* down = j->dark + (size_t)(y < h - 1 ? y + 1 : h - 1) * w * 3;
        uint16_t* f = j->flags + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const uint16_t* own = row + 3 * (size_t)x;
            const uint16_t* n[4] = {up + 3 * (size_t)x, down + 3 * (size_t)x,
                                    row + 3 * (size_t)(x > 0 ? x - 1 : 0),
                                    row + 3 * (size_t)(x < w - 1 ? x + 1 : w - 1)};
            uint16_t flag = 0;
            // An own hot channel sets its channel bit and bit 4, which forces repair.
            for (int c = 0; c < 3; ++c)
                if (own[c] > t)
                    flag |= kOwnHot[c] | (1u << 4);
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c)
                    if (n[k][c] > t)
                        flag |= (uint16_t)(1u << (4 + c));
            // Each entry is later read by the repair tasks of this row and its neighbours, so all
            // flags must be complete before any repair starts.
            f[x] = flag;
        }
    }
}

void RZ_task1_CalibrateDarkFrame(TaskFuncParams tp)
{
    const DarkJob* j = static_cast<const DarkJob*>(tp.pdata1);
    const int w = j->width, h = j->height;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // Rows are clamped, so on the top or bottom edge one row is added twice and weighs double.
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y < h - 1 ? y + 1 : h - 1};
        const uint16_t* frow = j->flags + (size_t)y * w;
        const uint16_t* srow = j->source + (size_t)y * w * 3;
        uint16_t* drow = j->destination + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x) {
            const uint16_t* own = srow + 3 * (size_t)x;
            uint16_t* out = drow + 3 * (size_t)x;
            if (CopyUnflagged(frow[x], own, out))
                continue;
            // Only columns away from the left and right edge use the fixed-point path.
            const bool inner = x > 0 && x < w - 1;
            const int x0 = x > 0 ? x - 1 : 0;
            const int x1 = x < w - 1 ? x + 1 : w - 1;
            int sum[3] = {0, 0, 0}, cnt[3] = {0, 0, 0}, all[3] = {0, 0, 0};
            int block = 0;
            for (int r = 0; r < 3; ++r)
                AddBlockRow(*j, rows[r], x0, x1, sum, cnt, all, block);
            int mean[3];
            for (int c = 0; c < 3; ++c) {
                // If every pixel in the block was hot in channel c, the plain block mean is used.
                // Otherwise the clean mean is taken, via q = kInvCount[cnt] on inner columns. For
                // example, sum 30000 and cnt 3 give ((30000 >> 4) x 5461) >> 10 = 9999, close to
                // 10000.
                if (cnt[c] == 0)
                    mean[c] = all[c] / block;
                else if (inner)
                    mean[c] = ((sum[c] >> 4) * kInvCount[cnt[c]]) >> 10;
                else
                    mean[c] = sum[c] / cnt[c];
            }
            // Repaired pixels are written to the destination, while the block reads come from the
            // source, so results of this pass do not feed each other.
            RepairBlend(*j, own, mean, out);
        }
    }
}

void RZ_task2_CalibrateDarkFrame(TaskFuncParams tp)
{
    const DarkJob* j = static_cast<const DarkJob*>(tp.pdata1);
    const int w = j->width, h = j->height, s = j->s;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The window is clipped at the edges rather than replicated. With s = 0 the block is the
        // pixel itself, so a hot channel falls back to its own value.
        const int y0 = RZ_imax(0, y - s), y1 = RZ_imin(h - 1, y + s);
        const uint16_t* frow = j->flags + (size_t)y * w;
        const uint16_t* srow = j->source + (size_t)y * w * 3;
        uint16_t* drow = j->destination + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x) {
            const uint16_t* own = srow + 3 * (size_t)x;
            uint16_t* out = drow + 3 * (size_t)x;
            if (CopyUnflagged(frow[x], own, out))
                continue;
            const int x0 = RZ_imax(0, x - s), x1 = RZ_imin(w - 1, x + s);
            int64_t sum[3] = {0, 0, 0}, all[3] = {0, 0, 0};
            // 64-bit sums allow large radii.
            int64_t cnt[3] = {0, 0, 0}, block = 0;
            for (int yy = y0; yy <= y1; ++yy)
                AddBlockRow(*j, yy, x0, x1, sum, cnt, all, block);
            int mean[3];
            for (int c = 0; c < 3; ++c)
                mean[c] = (int)(cnt[c] > 0 ? sum[c] / cnt[c] : all[c] / block);
            RepairBlend(*j, own, mean, out);
        }
    }
}

int RZ_UI_CalibrateDarkFrame(int iterations, unsigned short* image, const unsigned short* dark,
                             int width, int height, int s, int threshold)
{
    const double start = RZ_UI_GetActualTime();
    // At least one pass is run, and a negative radius becomes 0.
    if (iterations < 1)
        iterations = 1;
    if (s < 0)
        s = 0;

    if (image && dark && width > 0 && height > 0) {
        const size_t pixels = PixelCount(width, height);
        uint16_t* work = static_cast<uint16_t*>(malloc(pixels * 3 * sizeof(uint16_t)));
        uint16_t* flags = static_cast<uint16_t*>(malloc(pixels * sizeof(uint16_t)));
        // If an allocation fails, the image stays unchanged and only the timing line is printed.
        if (work && flags) {
            float lr = 0.0f, lg = 0.0f, lb = 0.0f;
            RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
            DarkJob job{};
            job.width = width;
            job.height = height;
            job.s = s;
            job.threshold = threshold;
            // Weights are scaled to 14-bit fixed point and truncated, as RepairBlend expects.
            job.cr = (int)(16384.0f * lr);
            job.cg = (int)(16384.0f * lg);
            job.cb = (int)(16384.0f * lb);
            job.dark = dark;
            job.flags = flags;
            TaskFuncParams tp{};
            tp.xto = width;
            tp.pdata1 = &job;
            // Flags are computed once and reused by every iteration, since they depend only on the
            // dark frame.
            RZ_RunBands(RZ_taskpre_CalibrateDarkFrame, &tp, height, RZ_idealThreadCount);

            const RZ_TaskFunc repair = s == 1 ? RZ_task1_CalibrateDarkFrame
                                              : RZ_task2_CalibrateDarkFrame;
            bool lastInWork = false;
            // Passes ping-pong between the image and the work buffer. With 3 iterations the order
            // is image→work, work→image, image→work, so the result ends in work and is copied
            // back.
            for (int it = 0; it < iterations; ++it) {
                const bool even = (it % 2) == 0;
                job.source = even ? image : work;
                job.destination = even ? work : image;
                RZ_RunBands(repair, &tp, height, RZ_idealThreadCount);
                lastInWork = even;
            }
            if (lastInWork)
                memcpy(image, work, pixels * 3 * sizeof(uint16_t));
        }
        free(work);
        free(flags);
    }
    // Returns the number of characters printf wrote, not a status code.
    return printf("RZ_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", s, iterations,
                  threshold, RZ_UI_CalcTimeDifference(start));
}

// ---- flat frame ------------------------------------------------------------------------

void RZ_task_CalibrateFlatFrame(TaskFuncParams tp)
{
    const FlatJob* j = static_cast<const FlatJob*>(tp.pdata1);
    const float third = 1.0f / 3.0f;
    const size_t from = (size_t)tp.yfrom * j->width, to = (size_t)tp.yto * j->width;
    for (size_t i = from; i < to; ++i) {
        const uint16_t* f = j->flat + 3 * i;
        // Equal thirds of the channels, not the luminance weights.
        const float lum = (float)f[0] * kInv65535 * third + (float)f[1] * kInv65535 * third +
                          (float)f[2] * kInv65535 * third;
        // The +1 offset keeps the divisor near 1. Flat values under 0.001 are treated as 0.001.
        const float d = lum < 0.001f ? 1.001f : lum + 1.0f;
        // The same per-pixel factor scales all three channels of the image, in place.
        const float v = (j->average + 1.0f - j->strength) / (d - j->strength);
        uint16_t* px = j->image + 3 * i;
        px[0] = ScaleChannel(px[0], v);
        px[1] = ScaleChannel(px[1], v);
        px[2] = ScaleChannel(px[2], v);
    }
}

void RZ_task_CalibrateFlatFrameColored(TaskFuncParams tp)
{
    const FlatJob* j = static_cast<const FlatJob*>(tp.pdata1);
    const size_t from = (size_t)tp.yfrom * j->width, to = (size_t)tp.yto * j->width;
    for (size_t i = from; i < to; ++i) {
        const uint16_t* f = j->flat + 3 * i;
        uint16_t* px = j->image + 3 * i;
        for (int c = 0; c < 3; ++c)
            px[c] = ScaleChannel(px[c], j->means[c] / RZ_max(0.001f, (float)f[c] * kInv65535));
    }
}

int RZ_UI_CalibrateFlatFrame(unsigned short* image, const unsigned short* flat, int width,
                             int height, float strength)
{
    const double start = RZ_UI_GetActualTime();
    if (image && flat && width > 0 && height > 0) {
        FlatJob job{};
        job.width = width;
        // A, the target level that the luminance form scales toward.
        job.average = RZ_UI_GetAverageLuminanceFull(flat, (float)width, (float)height);
        job.strength = strength;
        job.image = image;
        job.flat = flat;
        RunRows(RZ_task_CalibrateFlatFrame, &job, width, height, RZ_idealThreadCount);
    }
    // Returns printf's character count.
    return printf("RZ_UI_CalibrateFlatFrame: %f - %f ms \r\n", strength,
                  RZ_UI_CalcTimeDifference(start));
}

void RZ_UI_CalibrateFlatFrameColored(unsigned short* image, const unsigned short* flat,
                                     int width, int height)
{
    // Invalid input returns without touching the image.
    if (!image || !flat || width <= 0 || height <= 0)
        return;
    FlatJob job{};
    job.width = width;
    RZ_UI_GetAverageRGBFull(flat, &job.means[0], &job.means[1], &job.means[2], (float)width,
                            (float)height);
    job.image = image;
    job.flat = flat;
    RunRows(RZ_task_CalibrateFlatFrameColored, &job, width, height, RZ_idealThreadCount);
}

// ---- sigma clipping --------------------------------------------------------------------

void RZ_task_CalcSigmaClipping(TaskFuncParams tp)
{
    const SigmaJob* j = static_cast<const SigmaJob*>(tp.pdata1);
    int64_t counts[3] = {0, 0, 0};
    // After an allocation failure the band's slot keeps its initial zero.
    if (!ClipRowsScratch(*j, tp.yfrom, tp.yto, counts))
        return;  // rows stay untouched, nothing counted
    // One slot per band, selected by task index.
    int64_t* slot = j->slots + 3 * (size_t)tp.taskidx;
    slot[0] = counts[0];
    slot[1] = counts[1];
    slot[2] = counts[2];
}

void RZ_UI_CalcSigmaClipping(int mode, int frameCount, int firstRow, int endRow, int width,
                             const unsigned short* const* frames, float lower, float upper,
                             int* out, int64_t* rejectedR, int64_t* rejectedG,
                             int64_t* rejectedB)
{
    std::vector<const uint16_t*> present;
    if (!PrepareSigma(mode, frameCount, firstRow, endRow, width, frames, out, &present))
        return;
    const SigmaJob job = MakeSigmaJob(mode, present, firstRow, width, lower, upper, out);
    int64_t counts[3] = {0, 0, 0};
    // Band rows run from 0 to endRow - firstRow. The single-threaded path uses one scratch for all
    // of them.
    if (!ClipRowsScratch(job, 0, endRow - firstRow, counts))
        return;
    // Totals grow only when the pass ran.
    AddCounts(counts, rejectedR, rejectedG, rejectedB);
}

void RZ_MT_CalcSigmaClipping(int mode, int frameCount, int firstRow, int endRow, int width,
                             const unsigned short* const* frames, float lower, float upper,
                             int* out, int64_t* rejectedR, int64_t* rejectedG,
                             int64_t* rejectedB)
{
    std::vector<const uint16_t*> present;
    if (!PrepareSigma(mode, frameCount, firstRow, endRow, width, frames, out, &present))
        return;
    // Twice as many bands as threads, and at least two.
    const int bands = 2 * RZ_imax(1, RZ_idealThreadCount);
    // Zeroed, so a band that fails or never reports adds nothing.
    std::vector<int64_t> slots((size_t)bands * 3, 0);
    SigmaJob job = MakeSigmaJob(mode, present, firstRow, width, lower, upper, out);
    job.slots = slots.data();
    RunRows(RZ_task_CalcSigmaClipping, &job, width, endRow - firstRow, bands);
    int64_t counts[3] = {0, 0, 0};
    // Sums the per-band counters once every band has finished.
    for (int b = 0; b < bands; ++b)
        for (int c = 0; c < 3; ++c)
            counts[c] += slots[3 * (size_t)b + c];
    AddCounts(counts, rejectedR, rejectedG, rejectedB);
}
