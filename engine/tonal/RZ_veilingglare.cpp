// Veiling glare and light tuner (see RZ_veilingglare.h).
#include "tonal/RZ_veilingglare.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;
constexpr int kMaxTunerRadius = RZ_TONAL_RELIEF_MAXRADIUS;

TaskFuncParams TaskParams;

// ---- VeilingGlare ------------------------------------------------------------------------------------

struct GlareV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;
    float s = 0.0f;
    float curve[12] = {};
};
GlareV s_glare;

void RZ_TaskPre1_calcPixelVeilingGlare(TaskFuncParams tp)
{
    const GlareV& v = *static_cast<const GlareV*>(tp.pv);
    const float* c = v.curve;
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
    const float e = 1.0f - 0.5f * v.s;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, e);
    RZ_FrameFillSignedTable(RZ_temp4_table, tp.yfrom, tp.yto, [](int, float x) { return 1.0f / (x + 0.0100000007f); });
}

// Range- and distance-weighted sums of the window's channels around (x, y).
template <bool Inner>
inline void GlareSums(const GlareV& v, int x, int y, int dyFirst, int dyLast, int lc, float sum[3], float* sw)
{
    RZ_TonalRangeSums<Inner>(v, v.lum, RZ_temp4_table, x, y, dyFirst, dyLast, lc, sum, sw);
}

struct GlareKernel {
    using V = GlareV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px * (size_t)v.destinationchannels;
        const int lc = v.lum[px];
        float sum[3], sw;
        GlareSums<Inner>(v, x, y, dyFirst, dyLast, lc, sum, &sw);
        const float M = RZ_temp2_table[lc];
        for (int k = 0; k < 3; ++k) {
            const float c = (float)s[k];
            const float A = sum[k] / sw;
            const float g = A > c ? c - 65535.0f * RZ_temp_table[RZ_TonalIndex(A - c)]
                                  : c + 65535.0f * RZ_temp_table[RZ_TonalIndex(c - A)];
            const float E = RZ_clamp(v.s * g + (1.0f - v.s) * c, 0.0f, 65535.0f);
            d[k] = (uint16_t)RZ_TonalIndex(c * (1.0f - M) + E * M);
        }
    }
};

void RZ_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<GlareKernel>(tp); }

void RZ_Task_calcPixelVeilingGlare(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<GlareV>(tp, [](const GlareV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        const int lc = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
        float sum[3], sw;
        GlareSums<false>(v, x, y, dyFirst, dyLast, lc, sum, &sw);
        const float M = RZ_temp2_table[lc];
        const float c[3] = {s.x, s.y, s.z};
        float e[3];
        for (int k = 0; k < 3; ++k) {
            const float A = sum[k] * (K / sw);
            const float g = A > c[k] ? c[k] - RZ_temp_table[RZ_TonalIndex((A - c[k]) * 65535.0f)]
                                     : c[k] + RZ_temp_table[RZ_TonalIndex((c[k] - A) * 65535.0f)];
            const float E = RZ_clamp(v.s * g + (1.0f - v.s) * c[k], 0.0f, 1.0f);
            e[k] = c[k] * (1.0f - M) + E * M;
        }
        return RZ_float3{e[0], e[1], e[2]};
    });
}

// ---- LightTuner --------------------------------------------------------------------------------------

struct TunerV : TaskParamsV {
    const float* lum = nullptr;
    const int16_t* lx = nullptr;
    int r = 1;
    int panorama = 0;
    float k[2 * kMaxTunerRadius + 1] = {};  // derivative kernel at 50 + j
    float q = 1.0f;
    float lightx = 0.0f, lighty = 0.0f, lightz = 0.1f;
    int wr = 0, wg = 0, wb = 0;
};
TunerV s_tuner;

void RZ_TaskPre2_calcPixelLightTuner(TaskFuncParams tp)
{
    const TunerV& v = *static_cast<const TunerV*>(tp.pv);
    float* lum = const_cast<float*>(v.lum);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_TonalFloatLumRow(v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels, v.sourcechannels,
                            v.width, v.wr, v.wg, v.wb, lum + (size_t)y * (size_t)v.width);
}

void RZ_TaskPre1_calcPixelLightTuner(TaskFuncParams tp)
{
    const TunerV& v = *static_cast<const TunerV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.q) * (0.5f * v.q + 1.0f);
}

// Light factor of pixel (x, y): the cosine between the relief's normal and the light, to
// the power q, times 1 + q/2.
inline float TunerFactor(const TunerV& v, int x, int y)
{
    float gx, gy;
    RZ_TonalReliefSlope(v.lum, v.width, v.height, v.lx, v.r, v.panorama, v.k, x, y, &gx, &gy);
    const float N = std::sqrt(v.lightx * v.lightx + v.lighty * v.lighty + v.lightz * v.lightz);
    const float a = (v.lightx * gx + v.lighty * gy + v.lightz) / (std::sqrt(gy * gy + gx * gx + 1.0f) * N);
    return RZ_temp_table[RZ_TonalIndex(std::fabs(a) * 65535.0f)];
}

struct TunerKernel {
    using V = TunerV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const float f = TunerFactor(v, x, y);
        return RZ_float3{c.x * f, c.y * f, c.z * f};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const float f = TunerFactor(v, x, y);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)RZ_TonalIndex((float)s[c] * f);
        }
    }
};

void RZ_Task_calcPixelLightTuner(TaskFuncParams tp) { RZ_FrameTaskFull<TunerKernel>(tp); }
void RZ_Task_calcPixelLightTunerReduced_split(TaskFuncParams tp) { RZ_FrameTaskReduced<TunerKernel>(tp); }

}  // namespace

int RZ_calcPixelVeilingGlare(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_glare, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    s_glare.wrap = nullptr;
    if (s_glare.width == 0 || s_glare.height == 0)
        return RZ_OK;
    const int w = s_glare.width, h = s_glare.height;
    const size_t pixels = (size_t)w * (size_t)h;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* scratch =
        lum ? static_cast<uint16_t*>(RZ_FrameScratch(w, h, s_glare.destinationchannels * 2)) : nullptr;
    auto release = [&](int rc) {
        RZ_FrameReleaseWindow(&s_glare);
        RZ_FrameFree(lum);
        return rc;
    };
    if (scratch == nullptr)
        return release(RZ_ERR_NOMEMORY);
    s_glare.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_glare.step,
                                          &s_glare.localexpk);
    s_glare.s = params->p[1][0];
    std::memcpy(s_glare.curve, params->p[2], sizeof(s_glare.curve));
    if (RZ_FramePrepareWindow(&s_glare) != RZ_OK || RZ_FramePrepareLayer(&s_glare, 3, 4) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    RZ_calcMaskLumPic(source, lum, nullptr, w, h, params);
    s_glare.lum = lum;
    s_glare.destination = scratch;
    TaskParams.pv = &s_glare;
    TaskParams.params = params;
    const bool ran = !RZ_FrameCancelled() &&
                     RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_glare.radius) &&
                     RZ_FramePre1Pass(RZ_TaskPre1_calcPixelVeilingGlare, &TaskParams) &&
                     RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelVeilingGlare,
                                          RZ_Task_calcPixelVeilingGlareReduced_split, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(ran, destination, scratch, pixels * (size_t)s_glare.destinationchannels * 2);
    return release(RZ_OK);
}

int RZ_calcPixelLightTuner(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_tuner, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_tuner.width == 0 || s_tuner.height == 0)
        return RZ_OK;
    float* lum = static_cast<float*>(RZ_FrameScratch(s_tuner.width, s_tuner.height, 4));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_tuner, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    const int r0 = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int r = RZ_imin(kMaxTunerRadius, RZ_imax(1, r0));
    s_tuner.r = r;
    s_tuner.lum = lum;
    s_tuner.lx = params->lx;
    s_tuner.panorama = RZ_UI_GetPanoramaMode() != 0 ? 1 : 0;
    RZ_TonalReliefKernel(r, s_tuner.k);
    s_tuner.q = 2.0f * params->p[1][0] + 0.001f;
    s_tuner.lightx = (params->p[2][0] - 0.5f) * 0.5f;
    s_tuner.lighty = 0.5f * (params->p[2][1] - 0.5f);
    s_tuner.lightz = 0.1f;
    s_tuner.wr = (int)(16384.0f * params->lumr);
    s_tuner.wg = (int)(16384.0f * params->lumg);
    s_tuner.wb = (int)(16384.0f * params->lumb);
    if (RZ_FramePre2Pass(RZ_TaskPre2_calcPixelLightTuner, &TaskParams, s_tuner.height) &&
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelLightTuner, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelLightTuner, RZ_Task_calcPixelLightTunerReduced_split,
                             RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
