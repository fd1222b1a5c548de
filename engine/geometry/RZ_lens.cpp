// Lens correction and chromatic shift (see RZ_lens.h).
#include "geometry/RZ_lens.h"

#include <cmath>

#include "RZ_interpol.h"
#include "frame/RZ_frame.h"
#include "geometry/RZ_geomdriver.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

TaskFuncParams TaskParams;

// Shared by both effects. The lens reads v, D, zoom and the centre; the chromatic shift reads
// eightR, a and the centre. Each reader sets only its own fields.
struct LensV : TaskParamsV {
    float cx = 0.5f, cy = 0.5f;
    float v = 0.5f;      // lens strength
    float D = 10.0f;     // lens distance
    float zoom = 1.0f;
    float eightR = 0.0f; // chromatic 8r
    float a[3] = {0, 0, 0};
};
LensV s_lens;

// Offset of (x, y) from the optical centre in units of the shorter side, squared length.
inline float Offset2(const LensV& v, int x, int y)
{
    // Dividing by the shorter side keeps the distance circular on non-square pictures. Example:
    // 2000 x 1000, cx = 0.5, x = 2000 gives nx = 2 x 0.5 = 1.
    const float W = (float)v.width, H = (float)v.height, m = W < H ? W : H;
    const float nx = (W / m) * ((1.0f / W) * (float)x - v.cx);
    const float ny = (H / m) * ((1.0f / H) * (float)y - v.cy);
    return nx * nx + ny * ny;
}

// Integer sample (16-bit scale) of the lens correction at pixel (x, y); false outside.
inline bool LensSample(const LensV& v, int x, int y, int* r, int* g, int* b)
{
    // Above v = 0.5, k = D / sqrt(r^2 + D^2) < 1 pulls samples toward the centre, more so far from
    // the optical centre. Below 0.5, k > 1 pushes them out. At exactly 0.5, k = 1.
    float k = 1.0f;
    if (v.v > 0.5f)
        k = v.D / std::sqrt(Offset2(v, x, y) + v.D * v.D);
    else if (v.v < 0.5f)
        k = std::sqrt(Offset2(v, x, y) + v.D * v.D) / v.D;
    const float W = (float)v.width, H = (float)v.height;
    // The scaling is about the picture's centre; the optical centre only shapes how strong k is at
    // each pixel.
    const float xs = ((float)x - 0.5f * W) * (k * v.zoom) + 0.5f * W;
    const float ys = ((float)y - 0.5f * H) * (k * v.zoom) + 0.5f * H;
    // A sample point outside the picture returns false: black in the full task, and zeros in the
    // reduced one, whose r, g and b start at 0.
    if (!(xs >= 0.0f && xs <= W - 1.0f && ys >= 0.0f && ys <= H - 1.0f))
        return false;
    RZ_tex2D16intBilinearToInt(v.width, v.height, v.source, r, g, b, xs, ys);
    return true;
}

// Channel c (16-bit scale) of the chromatic shift at pixel (x, y).
inline int ChromaticChannel(const LensV& v, int x, int y, int c, float offset2)
{
    // Each channel gets its own lens distance: a smaller Dc pulls that channel harder toward the
    // centre. With r near 1 and a[c] = 0, Dc = 2.
    const float Dc = v.a[c] + 10.0f - v.eightR;
    const float k = Dc / std::sqrt(Dc * Dc + offset2);
    const float W = (float)v.width, H = (float)v.height;
    const float xs = ((float)x - 0.5f * W) * k + 0.5f * W;
    const float ys = ((float)y - 0.5f * H) * k + 0.5f * H;
    const int ix = (int)xs, iy = (int)ys;
    // A point outside the picture zeroes only this channel.
    if (ix < 0 || ix > v.width - 1 || iy < 0 || iy > v.height - 1)
        return 0;
    int rgb[3];
    // All three channels are sampled and only channel c is kept.
    RZ_tex2D16intBilinearToInt(v.width, v.height, v.source, &rgb[0], &rgb[1], &rgb[2], xs, ys);
    return rgb[c];
}

struct LensKernel {
    using V = LensV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        int r, g, b;
        if (!LensSample(v, x, y, &r, &g, &b))
            return RZ_float3{0.0f, 0.0f, 0.0f};
        return RZ_float3{(float)r * K, (float)g * K, (float)b * K};
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            int r = 0, g = 0, b = 0;
            LensSample(v, x, y, &r, &g, &b);
            d[0] = (uint16_t)r;
            d[1] = (uint16_t)g;
            d[2] = (uint16_t)b;
        }
    }
};

struct ChromaticKernel {
    using V = LensV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        // The squared offset is computed once per pixel and shared by the three channels.
        const float o = Offset2(v, x, y);
        return RZ_float3{(float)ChromaticChannel(v, x, y, 0, o) * K, (float)ChromaticChannel(v, x, y, 1, o) * K,
                         (float)ChromaticChannel(v, x, y, 2, o) * K};
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const float o = Offset2(v, x, y);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)ChromaticChannel(v, x, y, c, o);
        }
    }
};

void RZ_Task_calcPixelLensCorrection(TaskFuncParams tp) { RZ_FrameTaskFull<LensKernel>(tp); }
void RZ_Task_calcPixelLensCorrectionReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<LensKernel>(tp); }
void RZ_Task_calcPixelChromaticMove(TaskFuncParams tp) { RZ_FrameTaskFull<ChromaticKernel>(tp); }
void RZ_Task_calcPixelChromaticMoveReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<ChromaticKernel>(tp); }

}  // namespace

int RZ_calcPixelLensCorrection(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    // Combo row 2 and geometry row 3, with no table task. The reduced task writes 16-bit values
    // straight from LensSample.
    RZ_GeomRun run{&s_lens, &TaskParams, 2, 3, nullptr, RZ_Task_calcPixelLensCorrection,
                   RZ_Task_calcPixelLensCorrectionReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             const float v = p->p[0][0];
                             // e is the distance from the neutral 0.5, scaled to 0..1. D falls
                             // from 10 at e = 0 to 0.5 at e = 1. Zoom runs from 1.4 at v = 1 to 1
                             // / 1.4 at v = 0. Example: v = 0.75 gives e = 0.5, D of about 1.29
                             // and zoom 1.025.
                             const float e = 2.0f * std::fabs(v - 0.5f);
                             s_lens.v = v;
                             s_lens.D = 10.0f - 9.5f * std::pow(e, 0.125f);
                             const float q = std::pow(e, 4.0f);
                             s_lens.zoom = v > 0.5f ? 1.0f + 0.4f * q : 1.0f / (0.4f * q + 1.0f);
                             s_lens.cx = p->p[1][0];
                             s_lens.cy = p->p[1][1];
                         });
}

int RZ_calcPixelChromaticMove(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    // Combo row 5 and geometry row 6.
    RZ_GeomRun run{&s_lens, &TaskParams, 5, 6, nullptr, RZ_Task_calcPixelChromaticMove,
                   RZ_Task_calcPixelChromaticMoveReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             // r runs from about 0.42 at v = 0 to about 1.0 at v = 1. Dividing the
                             // channel offsets by r makes them larger at low strength.
                             const float r = std::pow(p->p[0][0] + 0.001f, 0.125f);
                             s_lens.eightR = 8.0f * r;
                             s_lens.a[0] = p->p[1][0] * 0.25f / r;
                             s_lens.a[1] = p->p[2][0] * 0.25f / r;
                             s_lens.a[2] = 0.25f * p->p[3][0] / r;
                             s_lens.cx = p->p[4][0];
                             s_lens.cy = p->p[4][1];
                         });
}
