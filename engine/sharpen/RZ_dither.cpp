// Floyd-Steinberg dither ("Dither (Floyd Steinberg)", RZ_calcPixelDitherFS): each channel
// is reduced to a few equal levels and the rounding error of every pixel is spread to its
// four not yet visited neighbours (weights 7, 3, 5 and 1 of 16), so the coarse levels
// reproduce the tones as a fine dot pattern. Layer blend and geometry follow.
//
// Error diffusion is sequential: the driver scans the picture itself on the calling thread,
// row by row from the top, each row from left to right, and queues no tasks. The errors
// accumulate in a working copy (the scratch buffer, 6 bytes per pixel); the result is
// written into the destination pixel by pixel. A two-buffer call first copies the source
// into the destination and dithers that. Once the scan has begun it is finished even under
// a cancel request, so the destination is never left half dithered.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_progress.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

TaskFuncParams TaskParams;
TaskParamsV s_v;

}  // namespace

float RZ_DitherLevels(float intensity)
{
    return (1.0f - std::pow(intensity, 0.001f)) * 65503.0f + 32.0f;
}

int RZ_DitherShare(int neighbour, int weight, int error)
{
    return (neighbour * weight * error) >> 11;
}

int RZ_calcPixelDitherFS(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    const size_t bytes = (size_t)w * (size_t)h * 6;
    uint16_t* work = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (work == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (source != destination)
        std::memcpy(destination, source, bytes);
    std::memcpy(work, destination, bytes);

    const float L = RZ_DitherLevels(params->p[0][0]);
    const float invL = 1.0f / L;
    const float C = RZ_FRAME_TOFLOAT;
    uint16_t* d = destination;
    // Adds the share of error e (channel k) to the working copy at pixel index n.
    auto spread = [&](size_t n, int k, int weight, int e) {
        const int v = work[n * 3 + (size_t)k] + RZ_DitherShare(d[n * 3 + (size_t)k], weight, e);
        work[n * 3 + (size_t)k] = (uint16_t)(v > 65535 ? 65535 : v);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * (size_t)w + (size_t)x;
            uint16_t* px = d + i * 3;
            const RZ_float3 in = RZ_FrameReadPixel(px);
            const float a = RZ_FrameGeometryOpacity(s_v, x, y);
            if (!(a > 0.0f)) {
                RZ_FrameWritePixel(px, in);
                continue;
            }
            float q[3];
            for (int k = 0; k < 3; ++k) {
                const float wk = (float)work[i * 3 + (size_t)k] * C;
                q[k] = (float)(int)(L * wk) * invL;
                const int e = (int)((wk - q[k]) * 512.0f);
                if (e == 0)
                    continue;
                if (x < w - 1)
                    spread(i + 1, k, 7, e);
                if (y < h - 1) {
                    if (x >= 1)
                        spread(i + (size_t)w - 1, k, 3, e);
                    spread(i + (size_t)w, k, 5, e);
                    if (x < w - 1)
                        spread(i + (size_t)w + 1, k, 1, e);
                }
            }
            const RZ_float3 colour =
                RZ_calcLayerMethodOpacity(s_v.blendmode, in, RZ_float3{q[0], q[1], q[2]}, s_v.opacity);
            RZ_FrameWritePixel(px, RZ_calcGeometryMethodBlend(in, colour, a));
        }
        if ((y & 1023) == 0)
            C_AddMessage(category, progressstart + progressdelta * (0.7f + 0.3f * (float)y / (float)h));
    }
    return RZ_OK;
}
