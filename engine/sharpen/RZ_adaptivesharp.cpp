// Adaptive sharpness ("adaptive Bildschärfe", RZ_calcPixelGradientSharpen): an unsharp mask
// whose local average is taken along two short lines through each pixel, one along the
// large-scale luminance gradient and one across it, each as long as the scaled gradient.
// The sharpened colour is held back where the picture is flat (noise) and where sharpening
// would move the luminance too far (artefacts), and pulled toward the source pixel's colour
// direction (colour correction).
//
// Passes: the luminance picture, a box-blurred copy of it, then the main pass into the
// scratch buffer (it samples the source around each pixel), copied to the destination at
// the end, so source and destination may be the same picture. Progress after every batch.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

struct AdaptiveV : TaskParamsV {
    const uint16_t* lum = nullptr;      // luminance picture L
    const uint16_t* blurred = nullptr;  // box-blurred luminance Bl
    int r = 1;                          // line scale
    int h2 = 1;                         // half window of the gradient rectangle
    float sigma = 0.0f;                 // strength
    float artefacts = 0.0f;             // a
    float noise = 0.0f;                 // nr
    float colour = 0.0f;                // cc
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;  // luminance weights of the record
};

TaskFuncParams TaskParams;
AdaptiveV s_v;

// The sharpened colour of pixel (x, y) with colour S (0..1), each channel in 0..1.
RZ_float3 AdaptiveColour(const AdaptiveV& v, RZ_float3 S, int x, int y)
{
    const int w = v.width, h = v.height;
    const size_t W = (size_t)w;

    // Gradient of the blurred luminance over the clipped rectangle of half size h2.
    const int my0 = -v.h2 > -y ? -v.h2 : -y, my1 = v.h2 < h - 1 - y ? v.h2 : h - 1 - y;
    const int nx0 = -v.h2 > -x ? -v.h2 : -x, nx1 = v.h2 < w - 1 - x ? v.h2 : w - 1 - x;
    const int c0 = v.blurred[(size_t)y * W + (size_t)x];
    int Tx = 0, Ty = 0;
    for (int my = my0; my <= my1; ++my) {
        const uint16_t* row = v.blurred + (size_t)(y + my) * W + (size_t)x;
        for (int nx = nx0; nx <= nx1; ++nx) {
            const int d = c0 - row[nx];
            Tx += nx < 0 ? d : (nx > 0 ? -d : 0);
            Ty += my < 0 ? d : (my > 0 ? -d : 0);
        }
    }
    const float f = (200.0f / 65535.0f) / (float)((nx1 - nx0 + 1) * (my1 - my0 + 1)) * ((float)v.r * v.sigma);
    const float gx = (float)Tx * f, gy = (float)Ty * f;

    // Line average along and across the gradient.
    const float fx = (float)x, fy = (float)y;
    const float P = (fx + gx) - (fx - gx), O = (fy + gy) - (fy - gy);
    int count = (int)std::sqrt(std::sqrt(P * P + O * O));
    float q = 1.0f;
    if (count <= 0)
        count = 1;
    else
        q = 1.0f / (float)count;
    float ax = fx - gx, ay = fy - gy;
    float bx = fx - gy, by = fy + gx;
    const float asx = P * q, asy = O * q;
    const float bsx = ((fx + gy) - (fx - gy)) * q, bsy = ((fy - gx) - (fy + gx)) * q;
    int sr = 0, sg = 0, sb = 0;
    for (int i = 0; i <= count; ++i) {
        RZ_tex2D16intBilinearAddToInt(w, h, v.source, &sr, &sg, &sb, ax, ay);
        RZ_tex2D16intBilinearAddToInt(w, h, v.source, &sr, &sg, &sb, bx, by);
        ax += asx;
        ay += asy;
        bx += bsx;
        by += bsy;
    }
    const float k2 = C / (float)(2 * count + 2);
    const float avg[3] = {(float)sr * k2, (float)sg * k2, (float)sb * k2};

    // Noise weight from the mean absolute 5 x 5 luminance difference (clipped block).
    const int L0 = v.lum[(size_t)y * W + (size_t)x];
    int Dn = 0, n = 0;
    const int ya = y - 2 > 0 ? y - 2 : 0, yb = y + 2 < h - 1 ? y + 2 : h - 1;
    const int xa = x - 2 > 0 ? x - 2 : 0, xb = x + 2 < w - 1 ? x + 2 : w - 1;
    for (int yy = ya; yy <= yb; ++yy)
        for (int xx = xa; xx <= xb; ++xx) {
            const int d = L0 - v.lum[(size_t)yy * W + (size_t)xx];
            Dn += d < 0 ? -d : d;
            ++n;
        }
    const float E = (std::sqrt((float)Dn / (float)n * C) - 1.0f) * v.noise + 1.0f;

    const float s[3] = {S.x, S.y, S.z};
    float U[3], V[3];
    for (int k = 0; k < 3; ++k)
        U[k] = s[k] * (1.0f - E) + (s[k] - (avg[k] - s[k]) * v.sigma) * E;

    // Artefact weight: how far the sharpened luminance left the pixel's own.
    const float t = 1.0f - std::fabs(v.lr * U[0] + v.lg * U[1] + v.lb * U[2] - (float)L0 * C);
    const float Aw = (1.0f - v.artefacts) + t * t * t * v.artefacts;
    for (int k = 0; k < 3; ++k)
        V[k] = s[k] * (1.0f - Aw) + U[k] * Aw;

    // Colour correction toward the source pixel's colour direction.
    float u[3] = {0.57735f, 0.57735f, 0.57735f};
    const float len2 = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
    if (len2 > 0.0f) {
        const float len = std::sqrt(len2);
        for (int k = 0; k < 3; ++k)
            u[k] = s[k] / len;
    }
    float kk = v.lr * u[0] + v.lg * u[1] + v.lb * u[2];
    if (!(kk > 0.0f))
        kk = 0.001f;
    const float Yl = (v.lr * V[0] + v.lg * V[1] + v.lb * V[2]) / kk * v.colour;
    float out[3];
    for (int k = 0; k < 3; ++k) {
        const float o = u[k] * Yl + V[k] * (1.0f - v.colour);
        out[k] = o < 0.0f ? 0.0f : (o > 1.0f ? 1.0f : o);
    }
    return RZ_float3{out[0], out[1], out[2]};
}

struct AdaptiveKernel {
    using V = AdaptiveV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v) { return AdaptiveColour(v, c, x, y); }
    static void ReducedRow(const V& v, int y) { RZ_SharpenEffectRow<AdaptiveKernel>(v, y); }
};

void RZ_Task_calcPixelGradientSharpen(TaskFuncParams tp) { RZ_FrameTaskFull<AdaptiveKernel>(tp); }
void RZ_Task_calcPixelGradientSharpenReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<AdaptiveKernel>(tp); }

// The two luminance pictures, freed together.
struct LumPictures {
    uint16_t* lum = nullptr;
    uint16_t* blurred = nullptr;
    ~LumPictures()
    {
        RZ_FrameFree(lum);
        RZ_FrameFree(blurred);
    }
};

}  // namespace

int RZ_calcPixelGradientSharpen(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                RZ_Params* params)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    s_v.r = (int)(24.0f * params->p[0][0] * params->previewscalingfactor) + 1;
    s_v.h2 = s_v.r / 2 < 1 ? 1 : s_v.r / 2;
    s_v.sigma = std::sqrt(params->p[1][0]) * 4.0f;
    int blurRadius = (int)((float)w * 0.75f * (float)(int)(100.0f * params->p[2][0]) / 100.0f);
    blurRadius = blurRadius < 3 ? 3 : blurRadius;
    s_v.artefacts = params->p[3][0];
    s_v.noise = params->p[4][0];
    s_v.colour = params->p[5][0];
    s_v.lr = params->lumr;
    s_v.lg = params->lumg;
    s_v.lb = params->lumb;

    LumPictures b;
    b.lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    b.blurred = b.lum ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    if (b.blurred == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* out = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (out == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.destination = out;
    s_v.lum = b.lum;
    s_v.blurred = b.blurred;

    const AdaptiveV prepared = s_v;
    RZ_Mask_LuminanceMap(source, nullptr, b.lum, w, h, params);
    std::memcpy(b.blurred, b.lum, pixels * 2);
    // Without the blurred luminance the gradient lines would follow pixel noise: the run
    // fails rather than sharpen along the wrong directions.
    if (RZ_MT_BlurUnsignedShortBufferKernelSize(blurRadius, 3, w, h, b.blurred, b.blurred, 2, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v = prepared;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    if (RZ_FrameCancelled())
        return RZ_OK;
    const bool ran = RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelGradientSharpen,
                                          RZ_Task_calcPixelGradientSharpenReduced, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(ran, destination, out, pixels * 6);
    return RZ_OK;
}
