// Warp: RZ_calcPixelWarp ("Warp").
//
// A zoom blur toward a chosen centre with a glow: every pixel becomes the mean of samples on
// the straight line from the pixel toward the centre, each step covering the share q of the
// remaining way, the farther from the centre the more samples ((d / diagonal)^0.6 x N), and
// the mean is brightened toward a glow (s^2 + mean^2) x 0.707 as far as the masking curve
// over the pixel's luminance allows.
//
// Passes: masking curve, main pass (full task with layer blend, opacity or geometry, else
// the reduced one) into the scratch picture, copy to the destination, so source and
// destination may be the same picture.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

struct WarpV : TaskParamsV {
    int N = 1;                   // largest sample count
    float gamma = 0.0f;          // glow share
    float cx = 0.0f, cy = 0.0f;  // centre, inside the picture
    float diagonal = 1.0f;
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
};

TaskFuncParams TaskParams;
WarpV s_v;

void RZ_TaskPre1_calcPixelWarp(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp_table, tp.params->p[3]);
}

struct WarpKernel {
    using V = WarpV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const float ddx = v.cx - (float)x, ddy = v.cy - (float)y;
        const float d = sqrtf(ddx * ddx + ddy * ddy);
        const int n = std::max(1, (int)(powf(d / v.diagonal, 0.6f) * (float)v.N));
        const float q = (float)v.N * 0.003f / (float)n;
        float px = (float)x, py = (float)y;
        int64_t sum[3] = {0, 0, 0};
        // With n >= 2, q <= 0.75: every sample lies between the pixel and the centre.
        for (int i = 0; i < n; ++i) {
            const uint16_t* p = v.source + ((size_t)(int)py * (size_t)v.width + (size_t)(int)px) * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            px += (v.cx - px) * q;
            py += (v.cy - py) * q;
        }
        const float M = RZ_temp_table[(int)((v.lr * s.x + v.lg * s.y + v.lb * s.z) * 65535.0f) & 0xFFFF];
        auto ch = [&](float sk, int64_t sumk) {
            const float mu = (float)sumk * C / (float)n;
            const float G = std::min(1.0f, (sk * sk + mu * mu) * 0.707f);
            return sk * (1.0f - M) + (mu * (1.0f - v.gamma) + G * v.gamma) * M;
        };
        return RZ_float3{ch(s.x, sum[0]), ch(s.y, sum[1]), ch(s.z, sum[2])};
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t row = (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x) {
            const size_t px = row + (size_t)x * 3;
            RZ_FrameWritePixel(v.destination + px, Effect(RZ_FrameReadPixel(v.source + px), x, y, v));
        }
    }
};

void RZ_Task_calcPixelWarp(TaskFuncParams tp) { RZ_FrameTaskFull<WarpKernel>(tp); }
void RZ_Task_calcPixelWarpReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<WarpKernel>(tp); }

}  // namespace

int RZ_calcPixelWarp(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (scratch == nullptr || RZ_FramePrepareLayer(&s_v, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.N = std::max(1, (int)(1.0f + 500.0f * params->p[0][0]));
    s_v.gamma = params->p[1][0];
    // The centre is clamped at the far edges (x = 1.0 is the last column) and, so that no
    // sample can leave the picture, at the near edges too.
    s_v.cx = std::min((float)(w - 1), std::max(0.0f, (float)w * params->p[2][0]));
    s_v.cy = std::min((float)(h - 1), std::max(0.0f, (float)h * params->p[2][1]));
    s_v.diagonal = sqrtf((float)w * (float)w + (float)h * (float)h);
    s_v.lr = params->lumr;
    s_v.lg = params->lumg;
    s_v.lb = params->lumb;
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const bool complete = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelWarp, &TaskParams) &&
                          RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelWarp, RZ_Task_calcPixelWarpReduced,
                                               RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)w * (size_t)h * 6);
    return RZ_OK;
}
