// Snow, bubble tea and lightning drivers: shapes placed one after another on the calling
// thread from one random sequence (or cell by cell), finished by row passes on the pool.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_progress.h"
#include "overlay/RZ_overlay.h"

namespace {

// Flake atlas of the snow: slot 32, 16-bit RGB, flake tiles in columns 0..511 (8 tile
// columns, 10 size rows of 64 x 64) and mask tiles in columns 512..575 (10 rows).
constexpr int kSnowSlot = 32;
constexpr int kSnowAtlasWidth = 576;
constexpr int kSnowAtlasHeight = 640;

inline int WrapOnce(int c, int n)
{
    return c < 0 ? c + n : c >= n ? c - n : c;
}

// Paints one flake of depth layer i into the canvas (see RZ_calcPixelSnow), drawing its
// twelve random numbers from the global generator.
void PaintFlake(uint16_t* canvas, int W, int H, const uint16_t* atlas, int atlasWidth, int layer,
                float ps, float size, float amplitude)
{
    const int r1 = RZ_rand();
    const int cls = 9 - (int)((float)layer * ps * (float)r1 * (1.0f / 32768.0f) * size);
    const int s = cls > 0 ? cls : 0;
    int c[3], b[3];
    int64_t a[3];
    for (int k = 0; k < 3; ++k)
        c[k] = (RZ_rand() & 7) * 64;
    for (int k = 0; k < 3; ++k)
        b[k] = (RZ_rand() % 10) * 64;
    for (int k = 0; k < 3; ++k)
        a[k] = (int64_t)((float)RZ_rand() * amplitude * 16384.0f);
    const int x0 = (int)((float)RZ_rand() * ((float)W * (1.0f / 32768.0f)));
    const int y0 = (int)((float)RZ_rand() * ((float)H * (1.0f / 32768.0f)));
    const int P = 3 * s, end = 64 - P;
    for (int v = P; v < end; ++v) {
        const int y = WrapOnce(y0 + v, H);
        if (y < 0 || y >= H)
            continue;
        const uint16_t* flakeRow = atlas + ((size_t)(s * 64 + v) * (size_t)atlasWidth) * 3;
        uint16_t* row = canvas + (size_t)y * (size_t)W * 3;
        for (int u = P; u < end; ++u) {
            const int x = WrapOnce(x0 + u, W);
            if (x < 0 || x >= W)
                continue;
            int64_t value = 0;
            for (int k = 0; k < 3; ++k) {
                const int64_t A = flakeRow[(size_t)(c[k] + u) * 3 + 1] / 2;
                const int64_t B = atlas[((size_t)(b[k] + v) * (size_t)atlasWidth + (size_t)(512 + u)) * 3 + 1] / 2;
                value += (a[k] * ((A * B) >> 14)) >> 14;
            }
            uint16_t* p = row + (size_t)x * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t val = (int64_t)p[ch] + value;
                p[ch] = (uint16_t)(val < 65535 ? val : 65535);
            }
        }
    }
}

// Milliseconds since `since`, which then becomes now.
double Lap(std::chrono::steady_clock::time_point* since)
{
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - *since).count();
    *since = now;
    return ms;
}

}  // namespace

// Snow: "Dichte" row 0, "Größe" row 1, "Intensität" row 2, combo row 3, geometry row 4.
// Ten depth layers of N = int((0.01 + 0.99 x density) x 40000 x previewscalingfactor)
// flakes, twelve random numbers each from the fixed seed, cut from the flake atlas
// (slot 32, green channel) and added to all three channels; flakes wrap at all four
// edges. The flakes are drawn into a copy of the source in the scratch buffer; the
// destination is written once at the end (the layer pass over the untouched source, or a
// copy), so the source is never written and a cancel between layers leaves the
// destination as it was. Returns 0; -1 when the atlas (576 x 640 16-bit RGB) is missing,
// the scratch buffer or the geometry tables cannot be had (nothing written); -2 bad
// arguments or a preview scale not above 0.
int RZ_calcPixelSnow(unsigned width, unsigned height, unsigned short* source,
                     unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                     RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    const float ps = params->previewscalingfactor;
    if (!(ps > 0.0f))
        return RZ_ERR_NOBUFFER;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const auto* atlas = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(kSnowSlot));
    const int atlasWidth = RZ_UI_GetTextureSizeX(kSnowSlot);
    if (atlas == nullptr || atlasWidth < kSnowAtlasWidth || RZ_UI_GetTextureSizeY(kSnowSlot) < kSnowAtlasHeight ||
        RZ_UI_GetTextureItemsize(kSnowSlot) != 6)
        return RZ_ERR_NOMEMORY;
    uint16_t* canvas = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    if (canvas == nullptr || RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    std::memcpy(canvas, source, (size_t)W * (size_t)H * 6);
    RZ_UI_SetRandomSeed(305419896);
    const int N = (int)((0.01f + 0.99f * params->p[0][0]) * 40000.0f * ps);
    const float size = 0.01f + 0.99f * params->p[1][0];
    const float amplitude = params->p[2][0] * 0.0000050659178f;
    for (int i = 0; i < 10; ++i) {
        for (int n = 0; n < N; ++n)
            PaintFlake(canvas, W, H, atlas, atlasWidth, i, ps, size, amplitude);
        C_AddMessage(category, (float)i / 9.0f * progressdelta + progressstart);
        if (RZ_FrameCancelled())
            return RZ_OK;
    }
    v.layer = canvas;
    v.base = source;
    RZ_FrameLayerFinish(&RZ_overlayTaskParams, &v, false,
                        RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// Bubble tea: "Raster" row 0, "Struktur" row 1, light position row 2, combo row 3,
// geometry row 4. Radius factor c = p0 x min(W, H) x 0.05 + 3, cells of int(c + 0.05)
// pixels, light vector (x - 0.5, y - 0.5, 1). The cell routines paint the layer picture
// (scratch buffer) with the coverage map on the calling thread; pixels no bubble reaches
// stay black, or under the full-task condition get the layer blend of the source with
// black; the layer picture is then copied into the destination (skipped under a cancel).
// Returns 0; -1 when the layer picture, the coverage map or the geometry tables cannot be
// had (nothing written); -2 bad arguments.
int RZ_calcPixelBubble(unsigned width, unsigned height, unsigned short* source,
                       unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                       RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const size_t pixels = (size_t)W * (size_t)H;
    uint16_t* layer = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    float* coverage = static_cast<float*>(RZ_FrameAlloc(pixels * sizeof(float)));
    if (layer == nullptr || coverage == nullptr || RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK) {
        RZ_FrameFree(coverage);
        return RZ_ERR_NOMEMORY;
    }
    std::memset(layer, 0, pixels * 6);
    std::memset(coverage, 0, pixels * sizeof(float));
    const float c = params->p[0][0] * (float)(W < H ? W : H) * 0.05f + 3.0f;
    const int n = (int)(c + 0.05f);
    const float lx = params->p[2][0] - 0.5f, ly = params->p[2][1] - 0.5f, lz = 1.0f;
    if (RZ_FrameUseFullTask(&v)) {
        RZ_Task_calcPixelBubble(v.blendmode, W, H, source, layer, coverage, v.opacity, params->p[1][0], lx, ly,
                                lz, c, n, n, params);
        const RZ_float3 black{0.0f, 0.0f, 0.0f};
        for (size_t i = 0; i < pixels; ++i) {
            if (coverage[i] != 0.0f)
                continue;
            const int x = (int)(i % (size_t)W), y = (int)(i / (size_t)W);
            const RZ_float3 s = RZ_FrameReadPixel(source + i * 3);
            const float u = RZ_FrameGeometryOpacity(v, x, y);
            if (!(u > 0.0f)) {
                std::memcpy(layer + i * 3, source + i * 3, 6);
                continue;
            }
            RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, s, black, v.opacity);
            if (u < 1.0f)
                r = RZ_calcGeometryMethodBlend(s, r, u);
            RZ_FrameWritePixel(layer + i * 3, r);
        }
    } else {
        RZ_Task_calcPixelBubbleReduced(W, H, source, layer, coverage, n, params->p[1][0], lx, ly, lz, c, n);
    }
    RZ_FrameFree(coverage);
    RZ_FrameFinish(true, destination, layer, pixels * 6);
    return RZ_OK;
}

// Lightning: "Breite" row 0, "Energie" row 1, "Teilung" row 2, "Aura" row 3, "Dynamik"
// row 4, "Variation" row 5, line row 6, colour row 7, combo row 8, geometry row 9. The
// bolt (RZ_calcFlash from the fixed seed, advanced by the variation) goes into the float
// streak picture (scratch buffer); the working picture gets source + streaks, then + 13 x
// "Aura" x the streaks blurred by the aura radius; the destination is written once at the
// end (the layer pass, or a copy). Prints the time of its five stages. Coinciding line
// ends count as a line of one pixel. Returns 0; -1 when the streak or working picture,
// the geometry tables or the blur's buffer cannot be had (nothing written); -2 bad
// arguments or a preview scale not above 0.
int RZ_calcPixelFlash(unsigned width, unsigned height, unsigned short* source,
                      unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                      RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    const float ps = params->previewscalingfactor;
    if (!(ps > 0.0f))
        return RZ_ERR_NOBUFFER;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const size_t pixels = (size_t)W * (size_t)H;
    auto clock = std::chrono::steady_clock::now();
    const int ra = (int)((float)(W < H ? W : H) * 0.45f * params->p[3][0] * ps);
    float* streaks = static_cast<float*>(RZ_FrameScratch(W, H, 12));
    uint16_t* work = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
    int rc = RZ_ERR_NOMEMORY;
    if (streaks != nullptr && work != nullptr && RZ_FramePrepareLayer(&v, 8, 9) == RZ_OK) {
        rc = RZ_OK;
        std::memset(streaks, 0, pixels * 12);
        std::printf("%8.2f ms Clear Buffer\r\n", Lap(&clock));
        RZ_UI_SetRandomSeed(305419896);
        for (int k = (int)(1000.0f * params->p[5][0]); k > 0; --k) {
            const int a = RZ_rand(), b = RZ_rand();
            RZ_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
        }
        flashes = 0;
        flashcalls = 0;
        const float s = sqrtf(ps);
        const float* line = params->p[6];
        const float x1 = (1.04f * line[0] - 0.02f) * s, y1 = (1.04f * line[1] - 0.02f) * s;
        const float x2 = (1.04f * line[2] - 0.02f) * s, y2 = (1.04f * line[3] - 0.02f) * s;
        const float dx = (x2 - x1) * (float)W, dy = (y2 - y1) * (float)H;
        float len = sqrtf(dx * dx + dy * dy);
        if (!(len > 0.0f))
            len = 1.0f;
        const float k = 0.70710677f * s / len;
        RZ_calcFlash(streaks, 1, W, H, params, 2.0f * params->p[4][0], (1.0f + 15.0f * params->p[0][0]) * ps,
                     params->p[1][0], 0.5f * s / len, 0.0f, 0.00007f * powf(params->p[2][0], 1.5f), x1 * (float)W,
                     y1 * (float)H, dx * k, dy * k, params->p[7][2], params->p[7][3], params->p[7][4]);
        std::printf("%8.2f ms Calc Streaks\r\n", Lap(&clock));
        RZ_FrameStageProgress(0.1f);
        bool done = !RZ_FrameCancelled();
        if (done) {
            v.lightpicture = streaks;
            v.glowfactor = 1.0f;
            v.destination = work;
            done = RZ_FrameMainPass(RZ_TaskAddGlow_calcPixelFlash, &RZ_overlayTaskParams, H, RZ_FRAME_PROGRESS_NONE);
            std::printf("%8.2f ms Add Streaks to Image\r\n", Lap(&clock));
            RZ_FrameStageProgress(0.2f);
        }
        if (done) {
            if (RZ_MT_BlurFloat3BufferKernelSize(ra, 8, W, H, streaks, streaks, 12, 12) != 0)
                rc = RZ_ERR_NOMEMORY;
            std::printf("%8.2f ms gauss-soften Aura\r\n", Lap(&clock));
            done = rc == RZ_OK && !RZ_FrameCancelled();
        }
        if (done) {
            v.source = work;
            v.glowfactor = 13.0f * params->p[3][0];
            done = RZ_FrameMainPass(RZ_TaskAddGlow_calcPixelFlash, &RZ_overlayTaskParams, H, RZ_FRAME_PROGRESS_NONE);
            std::printf("%8.2f ms Add Aura to Image\r\n", Lap(&clock));
            RZ_FrameStageProgress(0.9f);
        }
        if (done) {
            v.source = source;
            v.destination = destination;
            if (RZ_FrameUseFullTask(&v)) {
                v.layer = work;
                RZ_FrameMainPass(RZ_TaskLayer_calcPixelFlash, &RZ_overlayTaskParams, H,
                                 RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
            } else {
                RZ_FrameFinish(true, destination, work, pixels * 6);
            }
        }
    }
    RZ_FrameFree(work);
    RZ_FrameStageProgress(1.0f);
    return rc;
}
