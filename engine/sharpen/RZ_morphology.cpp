// Soft erosion and dilation: RZ_calcPixelErode ("Erosion") and RZ_calcPixelDilate
// ("Dilatation"). Each step pulls every pixel toward the weighted mean colour of the
// neighbours of its 3 x 3 window that are darker (erosion) or brighter (dilation) than
// itself, by the masking curve at its own luminance; the operator runs 1 to 10 steps.
//
// Passes: the masking-curve table, then per step the luminance of the working copy and the
// window pass into the scratch buffer (copied back into the working copy between steps);
// at the end a layer pass (blend type, opacity, geometry) into the destination, or a plain
// copy. The destination is written only at the end, so source and destination may be the
// same picture. Progress after every step; with the panorama mode on the first and last
// columns are neighbours.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

struct MorphV : TaskParamsV {
    const uint16_t* work = nullptr;  // working copy (the previous step's result)
    uint16_t* out = nullptr;         // the step's result (scratch buffer)
    const uint16_t* lum = nullptr;   // luminance of the working copy
    float weight[3][3] = {};         // W(i, j) at [i + 1][j + 1]
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    bool dilate = false;
    int panorama = 0;
};

TaskFuncParams TaskParams;
MorphV s_v;

void RZ_TaskPre1_calcPixelMorph(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[2]);
}

// One step over the task's rows: working copy -> scratch.
void RZ_Task_calcPixelMorphReduced(TaskFuncParams tp)
{
    const MorphV& v = *static_cast<const MorphV*>(tp.pv);
    const int w = v.width, h = v.height;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const int y0 = y > 0 ? y - 1 : 0, y1 = y + 1 < h ? y + 1 : h - 1;
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = v.work + ((size_t)y * (size_t)w + (size_t)x) * 3;
            const float cr = c[0], cg = c[1], cb = c[2];
            const float Yc = v.lr * cr + v.lg * cg + v.lb * cb;
            const int Q = (int)Yc;
            // The three columns: clipped, or wrapped around the width in panorama mode.
            int cols[3], dxs[3], nc = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                int xx = x + dx;
                if (xx < 0 || xx >= w) {
                    if (!v.panorama)
                        continue;
                    xx = ((xx % w) + w) % w;
                }
                cols[nc] = xx;
                dxs[nc++] = dx;
            }
            float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                const size_t row = (size_t)yy * (size_t)w;
                for (int k = 0; k < nc; ++k) {
                    const int L = v.lum[row + (size_t)cols[k]];
                    if (v.dilate ? !(L > Q) : !(L < Q))
                        continue;
                    const float wt = v.weight[yy - y + 1][dxs[k] + 1];
                    const uint16_t* n = v.work + (row + (size_t)cols[k]) * 3;
                    sw += wt;
                    sr += (float)n[0] * wt;
                    sg += (float)n[1] * wt;
                    sb += (float)n[2] * wt;
                }
            }
            float r = cr, g = cg, b = cb;
            if (sw > 0.0f) {
                const float m = RZ_temp2_table[Q < 0 ? 0 : (Q > 65535 ? 65535 : Q)];
                const float f = m / sw;
                r = cr * (1.0f - m) + sr * f;
                g = cg * (1.0f - m) + sg * f;
                b = cb * (1.0f - m) + sb * f;
            }
            uint16_t* d = v.out + ((size_t)y * (size_t)w + (size_t)x) * 3;
            d[0] = (uint16_t)(int)r;
            d[1] = (uint16_t)(int)g;
            d[2] = (uint16_t)(int)b;
        }
    }
}

// Layer blend and geometry of the task's rows: source and last step -> destination.
void RZ_TaskLayer_calcPixelMorph(TaskFuncParams tp)
{
    const MorphV& v = *static_cast<const MorphV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v](RZ_float3, int x, int yy) {
            return RZ_FrameReadPixel(v.out + ((size_t)yy * (size_t)v.width + (size_t)x) * 3);
        });
}

// Working copy and luminance picture, freed together.
struct MorphBuffers {
    uint16_t* work = nullptr;
    uint16_t* lum = nullptr;
    ~MorphBuffers()
    {
        RZ_FrameFree(work);
        RZ_FrameFree(lum);
    }
};

int RunMorph(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned sb,
             unsigned db, RZ_Params* params, bool dilate)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, sb, db, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    s_v.dilate = dilate;
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    s_v.lr = params->lumr;
    s_v.lg = params->lumg;
    s_v.lb = params->lumb;
    const float s = 0.98f * params->p[1][0];
    const float d = (2.0f * s + 1.0f) * 0.5f;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            s_v.weight[i + 1][j + 1] = std::exp(-(float)(j * j + i * i) * d) * RZ_FRAME_TOFLOAT;

    MorphBuffers b;
    b.lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    if (b.lum == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* out = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (out == nullptr)
        return RZ_ERR_NOMEMORY;
    b.work = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
    if (b.work == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.work = b.work;
    s_v.out = out;
    s_v.lum = b.lum;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelMorph, &TaskParams))
        return RZ_OK;

    const int steps = (int)(params->p[0][0] * 9.0f + 1.01f);
    const int N = steps < 1 ? 1 : (steps > 10 ? 10 : steps);
    std::memcpy(b.work, source, pixels * 6);
    // 16 rows per task and batch.
    int batches = (int)((float)h / (float)(RZ_FrameThreads() * 16));
    batches = batches < 1 ? 1 : batches;
    const float start = progressstart, span = progressdelta;
    for (int k = 1; k <= N; ++k) {
        const MorphV kept = s_v;
        RZ_Mask_LuminanceMap(b.work, nullptr, b.lum, w, h, params);
        s_v = kept;
        TaskParams.pv = &s_v;
        TaskParams.params = params;
        if (RZ_FrameCancelled() ||
            !RZ_FrameMainPassBatches(RZ_Task_calcPixelMorphReduced, &TaskParams, h, batches, RZ_FRAME_PROGRESS_NONE))
            return RZ_OK;
        if (k < N)
            std::memcpy(b.work, out, pixels * 6);
        C_AddMessage(category, (float)k / (float)N * span + start);
    }
    if (RZ_FrameUseFullTask(&s_v)) {
        RZ_FrameMainPass(RZ_TaskLayer_calcPixelMorph, &TaskParams, h,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
        return RZ_OK;
    }
    RZ_FrameFinish(true, destination, out, pixels * 6);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelErode(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunMorph(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}

int RZ_calcPixelDilate(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunMorph(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}
