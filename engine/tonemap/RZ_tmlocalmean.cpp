// Driver steps of the local-mean tone-mapping scheme (see RZ_tmlocalmean.h).
#include "tonemap/RZ_tmlocalmean.h"

#include <cmath>

#include "core/RZ_settings.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_lutpasses.h"
#include "frame/RZ_maskdetail.h"

// Runs one member of the local-mean tone-mapping family from a driver spec. It fills the shared
// record RZ_TMv and RZ_TMTaskParams, then derives the window size and kernel factor from row 0.
// Next it gets the luminance and colour-map pictures of the member's buffer kind and fills them
// from the source. It then runs the table passes and the chosen main task. Because the record, the
// task parameters and the tables are all globals, only one driver can run at a time.
TaskFuncParams RZ_TMTaskParams;
RZ_TMV RZ_TMv;

#define RZ_MAX_TM_KERNELSIZE 500.0f

void RZ_TMFillRangeWeights(int from, int to)
{
    // The 0.001 keeps entry 0 finite, at 1000.
    for (int i = from; i < to; ++i)
        RZ_temp_table[i] = 1.0f / ((float)i * RZ_FRAME_TOFLOAT + 0.001f);
}

void RZ_TMFillCurve(int from, int to, const RZ_Params* params)
{
    const float* c = params->p[5];
    RZ_cubicSplineTable(from, to, RZ_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                        c[9], c[11]);
}

void RZ_TMTablePass(TaskFuncParams tp)
{
    RZ_TMFillRangeWeights(tp.yfrom, tp.yto);
    // Each entry i gets the square root of i as a float level.
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = sqrtf((float)i * RZ_FRAME_TOFLOAT);
    RZ_TMFillCurve(tp.yfrom, tp.yto, tp.pv->params);
}

void RZ_calcPixelTMkernelexptable(int kernelsize, float factor)
{
    // Stores the radius and factor in the shared record before the table pass that reads them.
    RZ_TMv.radius = kernelsize;
    RZ_TMv.localexpk = factor;
    RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &RZ_TMTaskParams, kernelsize);
}

namespace {

// The per-call pictures of a run, released together on every path.
struct Buffers {
    uint16_t* lum = nullptr;
    uint16_t* colmap = nullptr;
    uint16_t* result = nullptr;  // MeanDiff's result picture (scratch)
    // Only these slots are freed. Caller pictures and RZ_FrameScratch pictures are never freed
    // here.
    void* allocated[2] = {nullptr, nullptr};
    ~Buffers()
    {
        RZ_FrameFree(allocated[0]);
        RZ_FrameFree(allocated[1]);
    }
    uint16_t* Alloc(size_t bytes, int slot)
    {
        allocated[slot] = RZ_FrameAlloc(bytes);
        return static_cast<uint16_t*>(allocated[slot]);
    }
};

// Gets the pictures of the member's buffer kind; false when one is missing.
bool GetBuffers(int kind, int w, int h, int resultPixelBytes, Buffers* b, uint16_t* callerLum,
                uint16_t* callerColmap)
{
    const size_t pixels = (size_t)w * (size_t)h;
    // Each buffer is requested only when the one before it exists. Checking the last one is
    // therefore enough to know that all of them exist.
    switch (kind) {
    case RZ_TM_CALLER_BUFFERS:
        b->lum = callerLum;
        b->colmap = callerColmap;
        return b->lum != nullptr && b->colmap != nullptr;
    case RZ_TM_LUM_ALLOC:
        b->lum = b->Alloc(pixels * 2, 0);
        b->colmap = b->lum ? static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6)) : nullptr;
        return b->colmap != nullptr;
    case RZ_TM_LUM_SCRATCH:
        b->lum = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 2));
        b->colmap = b->lum ? b->Alloc(pixels * 6, 0) : nullptr;
        return b->colmap != nullptr;
    default:
        // The default kind also gets a scratch result picture. The main pass writes into it in
        // place of the destination.
        b->result = static_cast<uint16_t*>(RZ_FrameScratch(w, h, resultPixelBytes));
        b->lum = b->result ? b->Alloc(pixels * 2, 0) : nullptr;
        b->colmap = b->lum ? b->Alloc(pixels * 6, 1) : nullptr;
        return b->colmap != nullptr;
    }
}

// Limits the window rows' half-widths to min(500, width - 1): a window never reaches
// further than one picture width to either side (the panorama column table's reach) nor
// beyond localexp.
void LimitHalfWidths(RZ_TMV* v)
{
    // A picture 1 pixel wide gives a limit of 0.
    int limit = v->width - 1 < RZ_MAX_KERNEL_HEIGHT ? v->width - 1 : RZ_MAX_KERNEL_HEIGHT;
    if (limit < 0)
        limit = 0;
    // Clamps every row of the window, from -RZ_MAX_KERNEL_HEIGHT to +RZ_MAX_KERNEL_HEIGHT, into a
    // private copy, so params->lx is left as the caller had it.
    for (int i = 0; i < 2 * RZ_MAX_KERNEL_HEIGHT + 1; ++i) {
        const int l = v->params->lx[i];
        v->lxc[i] = (int16_t)(l < 0 ? 0 : (l > limit ? limit : l));
    }
    v->lx = v->lxc;
    if (v->lxmax > limit)
        v->lxmax = limit;
}

}  // namespace

int RZ_TMRunDriver(const RZ_TMDriverSpec& spec, unsigned width, unsigned height, unsigned short* source,
                   unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                   unsigned short* lum, unsigned short* colmap)
{
    RZ_TMV& v = RZ_TMv;
    TaskFuncParams& tp = RZ_TMTaskParams;
    if (!RZ_FrameInitRecord(&v, &tp, width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    v.wrap = nullptr;
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    const int w = v.width, h = v.height;

    // Window size, sampling step and kernel-table factor.
    int k = (int)(((RZ_MAX_TM_KERNELSIZE * params->p[0][0]) * params->previewscalingfactor) *
                  params->unit_kernel_multiplier);
    // Example: p[0][0] = 0.1 with both multipliers at 1 gives k = 50. A step of 4 rounds k down to
    // 48, and the non-Gaussian factor is then 1/2304. A k of 0 or less becomes 1, and k is capped
    // at RZ_MAX_KERNEL_HEIGHT.
    const int step = RZ_calcLoopstep(params->loopstep, k, params);
    k = k - k % step;
    if (k <= 0)
        k = 1;
    if (k > RZ_MAX_KERNEL_HEIGHT)
        k = RZ_MAX_KERNEL_HEIGHT;
    const float factor = spec.gaussian ? 65535.0f / ((float)k * (float)(k + k)) : 1.0f / (float)(k * k);
    v.step = step;

    // The spec's multiplier and offset map row 1 to the strength read by the member's gain tables.
    v.strength = params->p[1][0] * spec.strengthMul + spec.strengthAdd;
    v.licomp = params->p[2][0];
    v.detail = params->p[3][0];
    v.microdetail = params->p[4][0];
    v.edgemul = params->tmedgeprotectmul;
    v.lumkonv = RZ_float3{params->lumr, params->lumg, params->lumb};
    v.adaptive = RZ_UI_GetAdaptiveLumPerPixelMode() > 0;

    // The layer, the buffers and the window are prepared in this order, and any failure returns
    // before a picture is read.
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    Buffers b;
    if (!GetBuffers(spec.buffers, w, h, v.destinationchannels * 2, &b, lum, colmap))
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&v) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    LimitHalfWidths(&v);
    v.lum = b.lum;
    v.colmap = b.colmap;

    // In adaptive mode the colour map has to be filled first, because the luminance picture is
    // then built from it.
    if (v.adaptive)
        RZ_calcTMcalcColmap(source, b.colmap, w, h, (int)srcPixelBytes, 6, params->p[0][0]);
    RZ_calcMaskLumPic(source, b.lum, v.adaptive ? b.colmap : nullptr, w, h, params);

    tp.pv = &v;
    tp.params = params;
    RZ_calcPixelTMkernelexptable(k, factor);
    bool complete = !RZ_FrameCancelled();
    // The spec's table passes run only while no cancel is pending, and the second pass runs before
    // the first. The tables filled after this are always built.
    if (complete && spec.pre2)
        complete = RZ_FramePre1Pass(spec.pre2, &tp);
    if (complete)
        complete = RZ_FramePre1Pass(spec.pre1, &tp);
    RZ_Pre_calcPixelLItable(v.licomp);
    RZ_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);
    tp.pv = &v;
    tp.params = params;

    // The full task wins. Otherwise a window size of 1 on a picture at least 2 pixels wide takes
    // the 3 x 3 task, and anything else takes the reduced task.
    RZ_TaskFunc task = spec.reduced;
    if (RZ_FrameUseFullTask(&v))
        task = spec.full;
    else if (k == 1 && w >= 2)
        task = spec.size1;
    if (b.result != nullptr)
        v.destination = b.result;
    if (complete)
        complete = RZ_FrameMainPass(task, &tp, h, spec.quiet ? RZ_FRAME_PROGRESS_NONE : RZ_FRAME_PROGRESS_EVERY_BATCH);
    // Passes the completion flag and the byte size of the result picture when the result went to
    // scratch.
    if (b.result != nullptr)
        RZ_FrameFinish(complete, destination, b.result, (size_t)w * (size_t)h * (size_t)v.destinationchannels * 2);
    RZ_FrameReleaseWindow(&v);
    // Returns 0 whether the pass completed or was cancelled.
    return RZ_OK;
}
