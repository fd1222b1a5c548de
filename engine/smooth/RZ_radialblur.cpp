// Radial blur: RZ_calcPixelRadialBlur ("Kreis-Weichzeichnung").
//
// A rotational blur about the picture's centre: every pixel becomes the mean of samples on
// the circle through it around the centre, starting at the pixel and stepping by a fixed
// angle, so that the picture looks spun. Angles are fixed-point numbers of 2670136 units
// per radian; sine and cosine come from one 65536-entry table (index = angle >> 8, taken
// modulo 65536; the cosine at index + 0x4000).
//
// Passes: sine table, main pass (always the full task) into the scratch picture, copy to
// the destination, so source and destination may be the same picture.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;
constexpr float kPi = 3.1415927f;
constexpr float kAngleUnits = 2670136.0f;  // fixed-point units per radian

struct RadialV : TaskParamsV {
    int n = 0;                    // samples per pixel
    float phi = 0.0f;             // angle parameter
    float cx = 0.0f, cy = 0.0f;   // centre
    float rho = 0.0f;             // circles of a smaller radius stay inside: no bounds tests
    int delta = 0;                // angle step in fixed-point units
};

TaskFuncParams TaskParams;
RadialV s_v;

void RZ_TaskPre1_calcPixelRadialBlur(TaskFuncParams tp)
{
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = sinf((float)i * C * 2.0f * kPi);
}

struct RadialKernel {
    using V = RadialV;
    static RZ_float3 Effect(RZ_float3 base, int x, int y, const V& v)
    {
        if (v.n < 1)
            return base;
        const float cx = v.cx, cy = v.cy;
        const float dx = (float)x - cx, dy = (float)y - cy;
        const float R = sqrtf(dx * dx + dy * dy);
        int64_t A = (int64_t)((atan2f(dy, dx) - kPi / 2.0f) * kAngleUnits);
        const bool inside = R < v.rho;
        int64_t sr = 0, sg = 0, sb = 0;
        int used = 0;
        for (int i = 0; i < v.n; ++i, A += v.delta) {
            const int idx = (int)((A >> 8) & 0xFFFF);
            const float sn = RZ_temp_table[idx], cs = RZ_temp_table[(idx + 0x4000) & 0xFFFF];
            const int col = (int)(cx - sn * R), row = (int)(cs * R + cy);
            if (!inside && (col < 0 || col >= v.width || row < 0 || row >= v.height))
                continue;
            const uint16_t* p = v.source + ((size_t)row * (size_t)v.width + (size_t)col) * (size_t)v.sourcechannels;
            sr += p[0];
            sg += p[1];
            sb += p[2];
            ++used;
        }
        if (used == 0)
            return base;
        const float k = C / (float)used;
        return RZ_float3{(float)sr * k, (float)sg * k, (float)sb * k};
    }
};

void RZ_Task_calcPixelRadialBlur(TaskFuncParams tp) { RZ_FrameTaskFull<RadialKernel>(tp); }

}  // namespace

int RZ_calcPixelRadialBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    const size_t bytes = (size_t)s_v.width * (size_t)s_v.height * 6;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6));
    if (scratch == nullptr || RZ_FramePrepareLayer(&s_v, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.n = (int)(params->p[0][0] * 200.0f * params->previewscalingfactor);
    s_v.phi = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * kPi;
    s_v.cx = 0.5f * (float)s_v.width;
    s_v.cy = 0.5f * (float)s_v.height;
    s_v.rho = 0.5f * (float)std::min(s_v.width - 10, s_v.height - 10);
    s_v.delta = (int)((1.0f / params->previewscalingfactor) * 0.002f * s_v.phi * kAngleUnits);
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const bool complete = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelRadialBlur, &TaskParams) &&
                          RZ_FrameMainPass(RZ_Task_calcPixelRadialBlur, &TaskParams, s_v.height,
                                           RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, bytes);
    return RZ_OK;
}
