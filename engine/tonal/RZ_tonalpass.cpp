// Passes shared by the tonal and colour kernels (see RZ_tonalpass.h).
#include "tonal/RZ_tonalpass.h"

#include "core/RZ_launchguard.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_subkernels.h"

#include <cmath>
#include <cstring>

namespace {

TaskFuncParams TaskParams;

struct CompositeV : TaskParamsV {
    const uint16_t* effect = nullptr;  // the composite's last step (scratch picture)
};
CompositeV s_composite;

// Blend of the composite: the scratch pixel as effect over the source pixel.
void RZ_Task_calcPixelCompositeBlend(TaskFuncParams tp)
{
    const CompositeV& v = *static_cast<const CompositeV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* e = v.effect + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        RZ_FrameFullRow(v, y, [&](RZ_float3, int x, int) {
            return RZ_FrameReadPixel(e + (size_t)x * (size_t)v.destinationchannels);
        });
    }
}

}  // namespace

int RZ_TonalCompositeBegin(RZ_TonalComposite* c, unsigned width, unsigned height,
                           unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    c->width = width;
    c->height = height;
    c->source = source;
    c->destination = destination;
    c->srcPixelBytes = srcPixelBytes;
    c->dstPixelBytes = dstPixelBytes < 2 ? 6 : dstPixelBytes;
    c->params = params;
    c->copy = *params;
    c->steps = 0;
    c->failed = false;
    c->error = RZ_OK;
    c->scratch = static_cast<uint16_t*>(
        RZ_FrameAlloc((size_t)width * (size_t)height * (size_t)c->dstPixelBytes));
    return c->scratch != nullptr ? RZ_OK : RZ_ERR_NOMEMORY;
}

RZ_Params* RZ_TonalCompositeStep(RZ_TonalComposite* c, int comboRow, int geometryRow)
{
    c->copy = *c->params;
    if (comboRow >= 0 && comboRow < RZ_MAX_PARAMETER) {
        c->copy.p[comboRow][0] = 0.0f;
        c->copy.p[comboRow][1] = 100.0f;
    }
    if (geometryRow >= 0 && geometryRow < RZ_MAX_PARAMETER)
        std::memset(c->copy.p[geometryRow], 0, sizeof(c->copy.p[geometryRow]));
    return &c->copy;
}

int RZ_TonalCompositeRun(RZ_TonalComposite* c, const char* name, bool toDestination)
{
    if (c->failed)
        return RZ_OK;
    unsigned short* from = c->steps == 0 ? c->source : c->scratch;
    unsigned short* to = toDestination ? c->destination : c->scratch;
    const int rc = RZ_CallSubKernel(name, c->width, c->height, from, to, c->srcPixelBytes,
                                    c->dstPixelBytes, &c->copy);
    ++c->steps;
    if (rc != RZ_OK) {
        c->failed = true;
        c->error = rc;
    } else if (RZ_FrameCancelled()) {
        c->failed = true;
        c->error = RZ_OK;
    }
    return rc;
}

bool RZ_TonalCompositeNeedsBlend(const RZ_Params* params, int comboRow, int geometryRow)
{
    if (comboRow >= 0 && comboRow < RZ_MAX_PARAMETER) {
        if ((int)params->p[comboRow][0] > 0 || params->p[comboRow][1] * 0.01f < 1.0f)
            return true;
    }
    if (geometryRow >= 0 && geometryRow < RZ_MAX_PARAMETER)
        for (int s = 0; s < RZ_MAX_GEOMETRYSETS; ++s)
            if (params->p[geometryRow][8 * s] != 0.0f)
                return true;
    return false;
}

int RZ_TonalCompositeEnd(RZ_TonalComposite* c, int comboRow, int geometryRow, bool skipWrite)
{
    int rc = c->error;
    if (!c->failed) {
        rc = RZ_OK;
        RZ_FrameInitRecord(&s_composite, &TaskParams, c->width, c->height, c->source, c->destination,
                           c->srcPixelBytes, c->dstPixelBytes, c->params);
        s_composite.effect = c->scratch;
        if (RZ_FramePrepareLayer(&s_composite, comboRow, geometryRow) != RZ_OK)
            rc = RZ_ERR_NOMEMORY;
        else if (RZ_FrameUseFullTask(&s_composite))
            RZ_FrameMainPass(RZ_Task_calcPixelCompositeBlend, &TaskParams, s_composite.height,
                             RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
        else if (!skipWrite)
            RZ_FrameFinish(true, c->destination, c->scratch,
                           (size_t)c->width * (size_t)c->height * (size_t)c->dstPixelBytes);
    }
    RZ_FrameFree(c->scratch);
    c->scratch = nullptr;
    return rc;
}

void RZ_TonalReliefKernel(int r, float* k)
{
    const float u = (float)(r * r);
    for (int j = -RZ_TONAL_RELIEF_MAXRADIUS; j <= RZ_TONAL_RELIEF_MAXRADIUS; ++j)
        k[RZ_TONAL_RELIEF_MAXRADIUS + j] =
            (j < -r || j > r || j == 0) ? 0.0f
                                        : (j > 0 ? 1.0f : -1.0f) / (u * 3.1415927f) * std::exp(-(float)(j * j) / u);
}
