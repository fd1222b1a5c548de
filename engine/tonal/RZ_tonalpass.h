// Passes shared by the tonal and colour kernels on top of the effect frame (RZ_frame.h,
// which also holds their single-sweep main pass RZ_FrameSweepPass): the composite pass
// that chains other kernels on a scratch picture.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

// Index of a 65536-entry table from an integer luminance that may pass 65535 (weights
// summing above 1): capped at 65535.
inline int RZ_TonalLevelIndex(uint64_t value)
{
    return value > 65535u ? 65535 : (int)value;
}

// Index of a 65536-entry table from a value in level units (0..65535 expected): the
// integer part, 0 below 0 (and for NaN), capped at 65535.
inline int RZ_TonalIndex(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : (int)v;
}

// Writes an effect colour of channels 0..1 as 16-bit levels: (int)(65535 x v), 0 below 0
// (and for NaN), 65535 above 1.
inline void RZ_TonalWriteClamped(uint16_t* d, RZ_float3 c)
{
    d[0] = (uint16_t)RZ_TonalIndex(65535.0f * c.x);
    d[1] = (uint16_t)RZ_TonalIndex(65535.0f * c.y);
    d[2] = (uint16_t)RZ_TonalIndex(65535.0f * c.z);
}

// Full task of a windowed kernel over the task's rows: the frame's blending row over the
// source with the effect effect(v, source colour, x, y, dyFirst, dyLast), the window rows of
// each picture row from RZ_FrameWindowRows. V is the kernel's record (an RZ_FrameWindowV).
template <class V, class EffectFn>
void RZ_TonalWindowFullTask(const TaskFuncParams& tp, EffectFn&& effect)
{
    const V& v = *static_cast<const V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int x, int yy) { return effect(v, s, x, yy, dyFirst, dyLast); });
    }
}

// ---------------------------------------------------------------------------------------
// Composite pass
// ---------------------------------------------------------------------------------------
//
// A composite kernel runs other kernels (its steps) one after the other on a scratch
// picture and blends the last result with its source. It keeps a private copy of the
// caller's record: each step gets the copy refreshed from the caller's record, with the
// step's own values, its combo row at mode 0 / opacity 100 and its geometry row emptied,
// so nothing a step writes into its record (black and white levels, a prepared geometry
// row, squared curve points) reaches the next step or the caller. Only the composite's own
// geometry row of the caller's record is prepared (rewritten), after the steps.
//
// Use: RZ_TonalCompositeBegin, then per step RZ_TonalCompositeStep (fill the step's values
// into the copy it returns, then RZ_TonalCompositeRun), then RZ_TonalCompositeEnd.
struct RZ_TonalComposite {
    unsigned width = 0, height = 0;
    unsigned short* source = nullptr;       // caller's source
    unsigned short* destination = nullptr;  // caller's destination
    unsigned srcPixelBytes = 6, dstPixelBytes = 6;
    RZ_Params* params = nullptr;            // caller's record
    RZ_Params copy;                         // the steps' record
    uint16_t* scratch = nullptr;            // RZ_FrameAlloc, width x height x dstPixelBytes
    int steps = 0;                          // steps run so far
    bool failed = false;                    // a step returned an error or was cancelled
    int error = 0;                          // result of the failed step (0: cancelled)
};

// Allocates the scratch picture (width x height x dstPixelBytes through RZ_FrameAlloc).
// Returns RZ_OK, or RZ_ERR_NOMEMORY (nothing allocated, nothing written).
int RZ_TonalCompositeBegin(RZ_TonalComposite* c, unsigned width, unsigned height,
                           unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params);

// Refreshes the copy from the caller's record for the next step and returns it: combo row
// comboRow set to mode 0 and opacity 100 and geometry row geometryRow zero-filled (each
// when 0 or more). The caller then writes the step's own values into it.
RZ_Params* RZ_TonalCompositeStep(RZ_TonalComposite* c, int comboRow, int geometryRow);

// Runs the step kernel `name` (RZ_CallSubKernel, so tests can spy on it) on the copy: the
// first step from the caller's source into the scratch picture, later steps on the scratch
// picture in place; with toDestination from that picture straight into the caller's
// destination. A step that fails (result not 0) or leaves the run cancelled marks the
// composite failed; later steps are then skipped. Returns the step's result (0 for a
// skipped step).
int RZ_TonalCompositeRun(RZ_TonalComposite* c, const char* name, bool toDestination = false);

// Finishes the composite and frees the scratch picture. After a failed step it writes
// nothing and returns that step's error (0 when the run was cancelled). Otherwise it
// prepares geometry row geometryRow of the caller's record (after the steps, which each
// prepared the engine's geometry tables for their own empty row) and, when the caller's
// combo row comboRow or its geometry asks for it (RZ_FrameUseFullTask), blends the scratch
// picture as effect over the source into the destination in the batched schedule without
// progress; else copies the scratch picture into the destination, unless skipWrite (the
// last step wrote the destination itself). Returns 0, or -1 when the geometry tables
// cannot be had (nothing written).
int RZ_TonalCompositeEnd(RZ_TonalComposite* c, int comboRow, int geometryRow,
                         bool skipWrite = false);

// True when the caller's combo row (mode above 0 or opacity below 1) or an active set of
// its geometry row (type not 0) asks for the blend; reads the record without preparing it.
bool RZ_TonalCompositeNeedsBlend(const RZ_Params* params, int comboRow, int geometryRow);

// ---------------------------------------------------------------------------------------
// Relief slope (light tuner, photo reflector)
// ---------------------------------------------------------------------------------------

// Largest radius of the relief kernels.
#define RZ_TONAL_RELIEF_MAXRADIUS 50

// Fills k[RZ_TONAL_RELIEF_MAXRADIUS + j] (2 x 50 + 1 entries) with the odd derivative-like
// kernel sign(j) / (pi r^2) x exp(-j^2 / r^2) for j = -r..r (r in 1..50) and 0 elsewhere
// (j = 0 and beyond r). Pure.
void RZ_TonalReliefKernel(int r, float* k);

// Slope of the float luminance picture lum (width x height) at (x, y) under the relief
// kernel k (its centre entry at k[RZ_TONAL_RELIEF_MAXRADIUS]): rows y - r..y + r clipped to
// the picture; in row dy the columns of half-width min(lx[500 + dy], r), clipped (or, with
// panorama, wrapped); each sample's difference d = lum(x, y) - lum(sample) adds d x k(dx)
// to Gx and |k(dx)| to Nx; each row's plain sum of d adds sum x k(dy) to Gy and the row's
// column count x |k(dy)| to Ny. *gx = Gx / Nx and *gy = Gy / Ny (0 where the weight is 0).
// Pure; any thread.
inline void RZ_TonalReliefSlope(const float* lum, int width, int height, const int16_t* lx, int r, int panorama,
                                const float* k, int x, int y, float* gx, float* gy)
{
    const float* kc = k + RZ_TONAL_RELIEF_MAXRADIUS;
    const float h0 = lum[(size_t)y * (size_t)width + (size_t)x];
    float Gx = 0.0f, Nx = 0.0f, Gy = 0.0f, Ny = 0.0f;
    const int dy0 = -r > -y ? -r : -y, dy1 = r < height - 1 - y ? r : height - 1 - y;
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int half = lx[RZ_MAX_KERNEL_HEIGHT + dy] < r ? lx[RZ_MAX_KERNEL_HEIGHT + dy] : r;
        const float* row = lum + (size_t)(y + dy) * (size_t)width;
        float S = 0.0f;
        int n = 0;
        const int dx0 = panorama ? -half : (-half > -x ? -half : -x);
        const int dx1 = panorama ? half : (half < width - 1 - x ? half : width - 1 - x);
        for (int dx = dx0; dx <= dx1; ++dx, ++n) {
            int c = x + dx;
            if (panorama) {
                c %= width;
                if (c < 0)
                    c += width;
            }
            const float d = h0 - row[c];
            Gx += d * kc[dx];
            Nx += kc[dx] < 0.0f ? -kc[dx] : kc[dx];
            S += d;
        }
        Gy += S * kc[dy];
        Ny += (float)n * (kc[dy] < 0.0f ? -kc[dy] : kc[dy]);
    }
    *gx = Nx > 0.0f ? Gx / Nx : 0.0f;
    *gy = Ny > 0.0f ? Gy / Ny : 0.0f;
}

// One row of the float luminance picture of the relief kernels: per pixel
// ((R x wr + G x wg + B x wb) >> 14) x RZ_FRAME_TOFLOAT, the weights being the record's
// luminance weights times 16384, truncated. Pure; any thread.
inline void RZ_TonalFloatLumRow(const uint16_t* source, int channels, int width, int wr, int wg, int wb,
                                float* out)
{
    for (int x = 0; x < width; ++x, source += channels)
        out[x] = (float)(((uint32_t)wr * source[0] + (uint32_t)wg * source[1] + (uint32_t)wb * source[2]) >> 14) *
                 RZ_FRAME_TOFLOAT;
}

// ---------------------------------------------------------------------------------------
// Range-weighted window sums (veiling glare, colour contrast, local white balance)
// ---------------------------------------------------------------------------------------

// Sums of the window of (x, y) (RZ_FrameWindowWalk, Inner form for inner columns): each
// sample n weighs localexp(dx, dy) x range[65536 + lum(n) - lc] (a signed-difference
// table, RZ_FrameFillSignedTable), with lc the centre's luminance level; sum[0..2] receive
// the weighted 16-bit source channels, *sw the sum of the weights (1 when no sample
// weighs, so a division by it stays defined). Pure; any thread.
template <bool Inner>
inline void RZ_TonalRangeSums(const RZ_FrameWindowV& v, const uint16_t* lum, const float* range, int x, int y,
                              int dyFirst, int dyLast, int lc, float sum[3], float* sw)
{
    float a = 0.0f, b = 0.0f, c = 0.0f, w = 0.0f;
    const float* centred = range + 65536 - lc;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const size_t n = (size_t)(y + dy) * (size_t)v.width + (size_t)column;
        const uint16_t* p = v.source + n * (size_t)v.sourcechannels;
        const float wt = localexp[RZ_LocalExpIndex(dx, dy)] * centred[lum[n]];
        a += wt * (float)p[0];
        b += wt * (float)p[1];
        c += wt * (float)p[2];
        w += wt;
    });
    sum[0] = a;
    sum[1] = b;
    sum[2] = c;
    *sw = w > 0.0f ? w : 1.0f;
}
