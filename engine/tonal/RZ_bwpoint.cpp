// Black and white point kernels (see RZ_bwpoint.h).
#include "tonal/RZ_bwpoint.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

struct StretchV : TaskParamsV {
    uint16_t* table = nullptr;  // 65536 output levels
    float lo = 0.0f, hi = 0.0f;
};

struct PercentV : TaskParamsV {
    float black = 0.0f, mid = 0.0f, white = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct WeighedV : TaskParamsV {
    const uint16_t* stretched = nullptr;  // the stretched picture (scratch)
    int q = 16384;                        // opacity in 14-bit fixed point
    uint32_t* histogram = nullptr;        // eight slices of 65536 counters
};

TaskFuncParams TaskParams;
StretchV s_stretch;
PercentV s_percent;
WeighedV s_weighed;
// Cumulative luminance histogram of the percentile kernel (static: it allocates nothing).
uint32_t s_percentHistogram[65536];

constexpr int kHistogramSlices = 8;

// ---- stretch table and tasks ------------------------------------------------------------

void RZ_TaskPre1_calcPixelbwpoint(TaskFuncParams tp)
{
    // Builds the 65536-entry stretch table; the pass hands each task a range of table indices
    // through yfrom..yto, so tasks fill disjoint parts of the table.
    const StretchV& v = *static_cast<const StretchV*>(tp.pv);
    const float range = v.hi - v.lo;
    // When hi does not exceed lo there is no range to stretch over, and the table falls back to
    // the identity below.
    if (range > 0.0f) {
        const float inv = 1.0f / range;
        for (int i = tp.yfrom; i < tp.yto; ++i) {
            // Example: a level whose float value is 0.5, with lo 0.1 and hi 0.9, gives d = 0.4 /
            // 0.8 = 0.5 and entry 32767; values below lo clamp to 0 and values above hi clamp to
            // 65535.
            const float d = ((float)i * K - v.lo) * inv;
            v.table[i] = d < 0.0f ? 0 : d > 1.0f ? 65535 : (uint16_t)(int)(d * 65535.0f);
        }
    } else {
        for (int i = tp.yfrom; i < tp.yto; ++i)
            v.table[i] = (uint16_t)i;
    }
}

// Applies the table to the first three channels of each row; with Half the result is the mean of
// the stretched and the original level.
template <bool Half>
void StretchRows(TaskFuncParams tp)
{
    const StretchV& v = *static_cast<const StretchV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // Rows are addressed with separate source and destination channel strides, so the two
        // pictures may have different pixel layouts.
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            for (int c = 0; c < 3; ++c) {
                const uint16_t in = s[c];
                // Example for Half: input 1000 with table entry 3000 gives (3000 + 1000) >> 1 =
                // 2000.
                d[c] = Half ? (uint16_t)(((unsigned)v.table[in] + in) >> 1) : v.table[in];
            }
        }
    }
}

void RZ_Task_calcPixelbwpoint(TaskFuncParams tp) { StretchRows<false>(tp); }
void RZ_Task_calcPixelhalfbwpoint(TaskFuncParams tp) { StretchRows<true>(tp); }

// The stretch as an operator: effect colour = table entry x K.
struct StretchKernel {
    using V = StretchV;
    // Ignores the base colour handed in and reads the source pixel at x, y itself, so the effect
    // is always the stretch of the untouched source.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const uint16_t* s = v.source + ((size_t)y * (size_t)v.width + (size_t)x) * (size_t)v.sourcechannels;
        return RZ_float3{v.table[s[0]] * K, v.table[s[1]] * K, v.table[s[2]] * K};
    }
};

// The full task runs the operator with combo and geometry; the reduced task writes the plain
// stretch row by row.
void RZ_Task_calcPixelautomaticbwpoint(TaskFuncParams tp) { RZ_FrameTaskFull<StretchKernel>(tp); }
void RZ_Task_calcPixelautomaticbwpointReduced(TaskFuncParams tp) { StretchRows<false>(tp); }
void RZ_Task_calcPixelmanualbwpoint(TaskFuncParams tp) { RZ_FrameTaskFull<StretchKernel>(tp); }
void RZ_Task_calcPixelmanualbwpointReduced(TaskFuncParams tp) { StretchRows<false>(tp); }

// Table of the stretch from lummin..lummax of the record (in the scratch buffer `table`,
// null when it could not be had) and its Pre1 pass. Returns RZ_OK, RZ_ERR_NOMEMORY, or 1 when the pass was cancelled.
int PrepareStretch(const RZ_Params* params, uint16_t* table)
{
    // The table pointer is stored even when null, so the record never keeps a table left over from
    // an earlier run.
    s_stretch.table = table;
    if (table == nullptr)
        return RZ_ERR_NOMEMORY;
    // lummin and lummax are read from the record here, so callers must set them before this call.
    s_stretch.lo = params->lummin;
    s_stretch.hi = params->lummax;
    return RZ_FramePre1Pass(RZ_TaskPre1_calcPixelbwpoint, &TaskParams) ? RZ_OK : 1;
}

// The 65536 output levels of the stretch in the scratch buffer; null when it cannot be had.
uint16_t* StretchTable()
{
    // The table lives in the frame's scratch buffer as 65536 entries of 2 bytes, so nothing is
    // allocated or freed here.
    return static_cast<uint16_t*>(RZ_FrameScratch(65536, 1, 2));
}

// bwpoint and halfbwpoint: table, then the stretch in the single sweep.
int RunStretch(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, bool half)
{
    if (!RZ_FrameInitRecord(&s_stretch, &TaskParams, width, height, source, destination,
                            srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    // A picture without pixels ends the run with success before any table is built.
    if (s_stretch.width == 0 || s_stretch.height == 0)
        return RZ_OK;
    const int rc = PrepareStretch(params, StretchTable());
    if (rc != RZ_OK)
        return rc < 0 ? rc : RZ_OK;
    RZ_FrameSweepPass(half ? RZ_Task_calcPixelhalfbwpoint : RZ_Task_calcPixelbwpoint, &TaskParams,
                      s_stretch.height);
    return RZ_OK;
}

// automatic and manual bwpoint: the stretch with combo and geometry rows.
int RunStretchOperator(unsigned width, unsigned height, unsigned short* source,
                       unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                       RZ_Params* params, int comboRow, int geometryRow, bool manual,
                       RZ_TaskFunc full, RZ_TaskFunc reduced)
{
    if (!RZ_FrameInitRecord(&s_stretch, &TaskParams, width, height, source, destination,
                            srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_stretch.width == 0 || s_stretch.height == 0)
        return RZ_OK;
    // The table is fetched before the layer is prepared, so a missing scratch buffer fails before
    // any layer work is done.
    uint16_t* table = StretchTable();
    if (table == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_stretch, comboRow, geometryRow) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (manual) {
        // Writes the manual levels back into the caller's record. For sliders 0..1, lummin stays
        // within 0..0.499 and lummax within 0.501..1.0, so hi is always above lo; sliders 0.2 and
        // 0.8 give 0.0998 and 0.9002.
        params->lummin = 0.499f * params->p[0][0];
        params->lummax = 0.499f * params->p[1][0] + 0.501f;
    }
    const int rc = PrepareStretch(params, table);
    if (rc != RZ_OK)
        return rc < 0 ? rc : RZ_OK;
    // The choice between the full task and the reduced one is made per run by the frame layer.
    RZ_FrameSweepPass(RZ_FrameUseFullTask(&s_stretch) ? full : reduced, &TaskParams, s_stretch.height);
    return RZ_OK;
}

// ---- percentile curve ---------------------------------------------------------------------

inline RZ_float3 PercentEffect(RZ_float3 s, const PercentV& v)
{
    // Luminance from the record's weights; the curve below maps it to a target and then scales all
    // three channels by the same gain, which keeps their ratios.
    const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
    float target;
    // Above white, t is negative and the target is 1 - t*t/2, so it is 1 at white and drops slowly
    // beyond it.
    if (L >= v.white) {
        const float t = v.white - L;
        target = (1.0f - t * t) * 0.5f + 0.5f;
    } else if (L >= v.mid) {
        // Between mid and white the target rises from 0.5 towards 1 and flattens out near white;
        // the 0.001 keeps the divisor above zero when mid equals white.
        const float h = (L - v.mid) * (1.0f / (v.white - v.mid + 0.001f));
        const float t = 1.0f - h;
        target = (1.0f - t * t) * 0.5f + 0.5f;
    } else if (L >= v.black) {
        // Between black and mid the target rises quadratically from 0 to about 0.5. Example: black
        // 0.1, mid 0.5, L 0.3 gives h about 0.499 and target about 0.124.
        const float h = (L - v.black) * (1.0f / (v.mid - v.black + 0.001f));
        target = h * h * 0.5f;
    } else {
        return RZ_float3{0.0f, 0.0f, 0.0f};
    }
    // Continuing the example, the gain is 0.124 / 0.301, about 0.41; the 0.001 keeps a zero
    // luminance from dividing by zero.
    const float gain = target / (L + 0.001f);
    return RZ_float3{s.x * gain, s.y * gain, s.z * gain};
}

struct PercentKernel {
    using V = PercentV;
    static RZ_float3 Effect(RZ_float3 base, int, int, const V& v) { return PercentEffect(base, v); }
    // The reduced row reads, maps and writes each pixel with clamping, with no combo or geometry.
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
            RZ_TonalWriteClamped(d, PercentEffect(RZ_FrameReadPixel(s), v));
    }
};

void RZ_Task_calcPixelpercentbwpoint(TaskFuncParams tp) { RZ_FrameTaskFull<PercentKernel>(tp); }
void RZ_Task_calcPixelpercentbwpointReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<PercentKernel>(tp); }

// ---- weighted black and white point ---------------------------------------------------------

void RZ_Taskpre_calcPixelWeighedBW(TaskFuncParams tp)
{
    const WeighedV& v = *static_cast<const WeighedV*>(tp.pv);
    // Each task counts into its own slice chosen by taskidx, so no counter is shared between
    // threads.
    uint32_t* slice = v.histogram + (size_t)tp.taskidx * 65536;
    // Every slice is zeroed by its task, even one with no rows, because WeighedLevels adds all
    // eight slices.
    std::memset(slice, 0, 65536 * sizeof(uint32_t));
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels) {
            // All three channels go into one histogram, so the total count is width x height x 3.
            ++slice[s[0]];
            ++slice[s[1]];
            ++slice[s[2]];
        }
    }
}

void RZ_TaskOpacity_calcPixelWeighedBW(TaskFuncParams tp)
{
    const WeighedV& v = *static_cast<const WeighedV*>(tp.pv);
    // Example with opacity 0.25: q = 4096 and iq = 12288, so source 40000 and stretched 20000 give
    // (40000 x 12288 + 20000 x 4096) >> 14 = 35000.
    const int q = v.q, iq = 16384 - v.q;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + row * (size_t)v.sourcechannels;
        const uint16_t* e = v.stretched + row * (size_t)v.destinationchannels;
        uint16_t* d = v.destination + row * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, e += v.destinationchannels,
                 d += v.destinationchannels)
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)((s[c] * iq + e[c] * q) >> 14);
    }
}

void RZ_Task_calcPixelWeighedBW(TaskFuncParams tp)
{
    const WeighedV& v = *static_cast<const WeighedV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* e = v.stretched + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        // The stretched pixel from the scratch picture is handed in as the effect colour, and the
        // frame applies combo and geometry to it.
        RZ_FrameFullRow(v, y, [&](RZ_float3, int x, int) {
            return RZ_FrameReadPixel(e + (size_t)x * (size_t)v.destinationchannels);
        });
    }
}

// Counts the histogram in eight row slices. False when the run was cancelled (the
// histogram is then incomplete).
bool CountWeighedHistogram()
{
    RZ_LaunchGuardCheck();
    if (RZ_FrameCancelled())
        return false;
    bool refused = false;
    int start = 0;
    for (int i = 0; i < kHistogramSlices; ++i) {
        // Example for height 10: the slices end at rows 1, 2, 3, 5, 6, 7, 8 and 10; the last slice
        // is forced to the full height to absorb float rounding.
        int end = (int)((float)(i + 1) * 0.125f * (float)s_weighed.height);
        if (end > s_weighed.height || i == kHistogramSlices - 1)
            end = s_weighed.height;
        if (end < start)
            end = start;
        TaskParams.yfrom = start;
        TaskParams.yto = end;
        TaskParams.taskidx = i;
        TaskParams.taskcount = kHistogramSlices;
        if (!RZ_TryAddTask(RZ_Taskpre_calcPixelWeighedBW, TaskParams))
            refused = true;
        start = end;
    }
    // All slices must be finished before the histogram is read.
    C_WaitTasks();
    return !refused && !RZ_FrameCancelled();
}

// Black and white level from the merged, cumulative histogram: the highest level whose
// share of all channel values is at most e, and the lowest level above which at most e/4
// remains.
void WeighedLevels(uint32_t* h, uint64_t values, float e, float* black, float* white)
{
    // The slices are first added into slice 0, which then holds the running sum.
    for (int s = 1; s < kHistogramSlices; ++s) {
        const uint32_t* slice = h + (size_t)s * 65536;
        for (int j = 0; j < 65536; ++j)
            h[j] += slice[j];
    }
    for (int j = 1; j < 65536; ++j)
        h[j] += h[j - 1];
    // values is never zero, because the driver returns early for a picture without pixels.
    const float inv = 1.0f / (float)values;
    float b = 0.0f, w = 1.0f;
    const float top = 1.0f - e * 0.25f;
    for (int j = 0; j < 65536; ++j) {
        const float share = (float)h[j] * inv;
        // The cumulative share only grows, so b ends at the last level still at or below e; if
        // even level 0 is above e, black stays 0.
        if (share <= e)
            b = (float)j / 65535.0f;
        // White is the first level whose share passes top; because e is at least 0.00005, top is
        // below 1 and level 65535 (share 1) always passes.
        if (w == 1.0f && share > top)
            w = (float)j / 65535.0f;
    }
    *black = b;
    *white = w;
}

int RunWeighed(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, bool half)
{
    if (!RZ_FrameInitRecord(&s_weighed, &TaskParams, width, height, source, destination,
                            srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_weighed.width == 0 || s_weighed.height == 0)
        return RZ_OK;
    const float s = params->p[0][0];
    // Example: slider 0.5 gives e = 0.0625 + 0.00005 = 0.06255, so black cuts about 6.3% of the
    // channel values and white about 1.6%.
    const float e = RZ_clamp(0.25f * s * s + 0.00005f, 0.0f, 1.0f);

    uint32_t* histogram =
        static_cast<uint32_t*>(RZ_FrameAlloc((size_t)kHistogramSlices * 65536 * sizeof(uint32_t)));
    if (histogram == nullptr)
        return RZ_ERR_NOMEMORY;
    s_weighed.histogram = histogram;
    // A cancelled or refused count ends the run with success and nothing written.
    if (!CountWeighedHistogram()) {
        RZ_FrameFree(histogram);
        return RZ_OK;
    }
    float black, white;
    WeighedLevels(histogram, (uint64_t)s_weighed.width * (uint64_t)s_weighed.height * 3u, e, &black,
                  &white);
    C_AddMessage(category, progressstart + 0.5f * progressdelta);

    // Combo and geometry come from rows 1 and 2 of the record.
    if (RZ_FramePrepareLayer(&s_weighed, 1, 2) != RZ_OK) {
        RZ_FrameFree(histogram);
        return RZ_ERR_NOMEMORY;
    }
    // The stretch reads its levels from the record, so the measured levels are stored there before
    // RunStretch.
    params->lummin = black;
    params->lummax = white;

    // RunStretch refills the file's task record for the stretch, so the layer's fields are copied
    // out first.
    const WeighedV layer = s_weighed;  // mode, opacity and geometry row of this run
    // Without the full task, the stretch is written straight into the destination and no blend is
    // needed.
    if (!RZ_FrameUseFullTask(&layer)) {
        const int rc = RunStretch(width, height, source, destination, srcPixelBytes, dstPixelBytes,
                                  params, half);
        C_AddMessage(category, progressstart + progressdelta);
        RZ_FrameFree(histogram);
        return rc;
    }

    // The scratch picture has the destination's channel layout at 2 bytes per channel.
    const size_t bytes = (size_t)layer.width * (size_t)layer.height * (size_t)(layer.destinationchannels * 2);
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameAlloc(bytes));
    if (scratch == nullptr) {
        C_AddMessage(category, progressstart + progressdelta);
        RZ_FrameFree(histogram);
        return RZ_ERR_NOMEMORY;
    }
    const int rc = RunStretch(width, height, source, scratch, srcPixelBytes, dstPixelBytes, params, half);
    if (rc == RZ_OK && !RZ_FrameCancelled()) {
        // The stretch filled the file's task record for itself: refill it for the blend.
        s_weighed = layer;
        s_weighed.stretched = scratch;
        s_weighed.histogram = nullptr;
        // A negative opacity is treated as 0; the opacity becomes the 14-bit q of the blend.
        const float o = layer.opacity < 0.0f ? 0.0f : layer.opacity;
        s_weighed.q = (int)(16384.0f * o);
        // TaskParams still points at the stretch record, so it is pointed back at this record.
        TaskParams.pv = &s_weighed;
        TaskParams.params = params;
        // With blend mode 0 and no geometry, the integer opacity blend is enough; otherwise the
        // frame's full row carries combo and geometry.
        const bool opacityOnly = layer.blendmode == 0 &&
                                 (layer.geometryrow < 0 || params->geometry_needed == 0);
        RZ_FrameMainPass(opacityOnly ? RZ_TaskOpacity_calcPixelWeighedBW : RZ_Task_calcPixelWeighedBW,
                         &TaskParams, layer.height, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    }
    C_AddMessage(category, progressstart + progressdelta);
    RZ_FrameFree(scratch);
    RZ_FrameFree(histogram);
    return rc;
}

}  // namespace

// Plain stretch between the record's lummin and lummax.
int RZ_calcPixelbwpoint(unsigned width, unsigned height, unsigned short* source,
                        unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                        RZ_Params* params)
{
    return RunStretch(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}

// The stretch averaged with the original levels.
int RZ_calcPixelhalfbwpoint(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes,
                            unsigned dstPixelBytes, RZ_Params* params)
{
    return RunStretch(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}

// Automatic levels taken from the record, with combo in row 0 and geometry in row 1.
int RZ_calcPixelautomaticbwpoint(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    return RunStretchOperator(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                              0, 1, false, RZ_Task_calcPixelautomaticbwpoint,
                              RZ_Task_calcPixelautomaticbwpointReduced);
}

// Levels from sliders 0 and 1, with combo in row 2 and geometry in row 3.
int RZ_calcPixelmanualbwpoint(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    return RunStretchOperator(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                              2, 3, true, RZ_Task_calcPixelmanualbwpoint,
                              RZ_Task_calcPixelmanualbwpointReduced);
}

// Maps luminance through three percentile levels taken from a cumulative histogram of the picture.
int RZ_calcPixelpercentbwpoint(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes,
                               unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_percent, &TaskParams, width, height, source, destination,
                            srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_percent.width == 0 || s_percent.height == 0)
        return RZ_OK;
    if (RZ_FramePrepareLayer(&s_percent, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;

    // Cumulative luminance histogram (driver alone, one thread).
    const uint64_t wr = (uint64_t)(int)(16383.0f * params->lumr);
    const uint64_t wg = (uint64_t)(int)(16383.0f * params->lumg);
    const uint64_t wb = (uint64_t)(int)(16383.0f * params->lumb);
    uint32_t* h = s_percentHistogram;
    std::memset(h, 0, sizeof(s_percentHistogram));
    const int sc = s_percent.sourcechannels;
    const size_t pixels = (size_t)s_percent.width * (size_t)s_percent.height;
    const uint16_t* s = source;
    for (size_t i = 0; i < pixels; ++i, s += sc)
        ++h[RZ_TonalLevelIndex((wr * s[0] + wg * s[1] + wb * s[2]) >> 14)];
    // Running sum; afterwards h[65535] holds the pixel count.
    for (int i = 0; i < 65535; ++i)
        h[i + 1] += h[i];

    const float N = (float)pixels;
    const float s0 = params->p[0][0], s1 = params->p[1][0], s2 = params->p[2][0];
    // Targets as pixel counts. Black: slider 0.5 gives 0.0625 x 0.33 of the pixels. Mid runs from
    // 0.665 (slider 0) to 0.335 (slider 1). White runs from 0.67 to 1.0.
    const double targets[3] = {std::floor(RZ_pow(s0, 4.0f) * 0.33f * N),
                               std::floor(((1.0f - s1) * 0.33f + 0.335f) * N),
                               std::floor((0.33f * RZ_pow(s2, 0.25f) + 0.67f) * N)};
    int level[3] = {-1, -1, -1};
    // Each level is the first histogram index whose cumulative count reaches its target; a target
    // of 0 gives level 0.
    for (int i = 0; i < 65536; ++i)
        for (int k = 0; k < 3; ++k)
            if (level[k] < 0 && (double)h[i] >= targets[k])
                level[k] = i;
    for (int k = 0; k < 3; ++k)
        if (level[k] < 0)
            level[k] = 65535;  // a target above the pixel count (slider beyond 1)

    // Levels are divided by 65536, so level 65535 maps just below 1.
    s_percent.black = (float)level[0] / 65536.0f;
    s_percent.mid = (float)level[1] / 65536.0f;
    s_percent.white = (float)level[2] / 65536.0f;
    s_percent.lumr = params->lumr;
    s_percent.lumg = params->lumg;
    s_percent.lumb = params->lumb;
    RZ_FrameSweepPass(RZ_FrameUseFullTask(&s_percent) ? RZ_Task_calcPixelpercentbwpoint
                                                      : RZ_Task_calcPixelpercentbwpointReduced,
                      &TaskParams, s_percent.height);
    return RZ_OK;
}

int RZ_calcPixelWeighedBW(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    // Weighted levels applied as the plain stretch.
    return RunWeighed(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}

int RZ_calcPixelHalfWeighedBW(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    // Weighted levels applied as the stretch averaged with the original.
    return RunWeighed(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}
