// Spot, firework and glow drivers: one light texture, turned and scaled, placed into a
// black light picture at the chosen spot, then added to the picture by the light
// structure tasks (once for the spot, three times for the firework and twice for the
// glow, each later time blurred wider).
#include <cstdio>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_convert.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_prepass.h"
#include "overlay/RZ_overlay.h"

namespace {

// Side of the spot's canvas and the corner its texture is placed against.
constexpr int kSpotCanvas = 1174;
constexpr int kSpotCorner = 1099;

// What the placement tasks read: the texture (tw x th RGB16) drawn into the W x H light
// picture over [left, right) x [top, bottom), texel coordinates u = (x - left) x su,
// v = (y - top) x sv; with a jitter field (tw x th RGB16, channels 0 and 1) each texel
// position is first moved by up to 5 texels.
struct Placement : TaskParamsV {
    const uint16_t* texture = nullptr;
    const uint16_t* jitter = nullptr;
    int tw = 0, th = 0;
    uint16_t* layer = nullptr;
    int W = 0, H = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
    float su = 0, sv = 0;
};

// Rows [yfrom, yto) of the placement (the driver keeps yfrom..yto inside top..bottom
// clamped to the picture).
void PlaceRows(TaskFuncParams tp)
{
    const auto& p = *static_cast<const Placement*>(tp.pv);
    const int x0 = p.left > 0 ? (p.left < p.W ? p.left : p.W) : 0;
    const int x1 = p.right > 0 ? (p.right < p.W ? p.right : p.W) : 0;
    const float tw1 = (float)(p.tw - 1), th1 = (float)(p.th - 1);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* row = p.layer + (size_t)y * (size_t)p.W * 3;
        const float v = (float)(y - p.top) * p.sv;
        for (int x = x0; x < x1; ++x) {
            float u = (float)(x - p.left) * p.su, vv = v;
            if (!(u > 0.0f && u < tw1 && vv > 0.0f && vv < th1))
                continue;
            if (p.jitter != nullptr) {
                unsigned short j0, j1, j2;
                RZ_tex2D16intBilinearToUShort(p.tw, p.th, p.jitter, &j0, &j1, &j2, u, vv);
                u = (float)j0 / 32767.0f * 10.0f - 5.0f + u;
                vv = (float)j1 / 32767.0f * 10.0f - 5.0f + vv;
                if (!(u > 0.0f && u < tw1 && vv > 0.0f && vv < th1))
                    continue;
            }
            uint16_t* q = row + (size_t)x * 3;
            RZ_tex2D16intBilinearToUShort(p.tw, p.th, p.texture, q, q + 1, q + 2, u, vv);
        }
    }
}

// Clears the light picture and draws the texture (tw x th, scaled by m picture pixels per
// texel, centred on (W x px, H x py)) into it on the task pool. Returns false when the run
// was cancelled.
bool PlaceTexture(uint16_t* layer, int W, int H, const uint16_t* texture, int tw, int th, float m,
                  float px, float py, const uint16_t* jitter = nullptr)
{
    std::memset(layer, 0, (size_t)W * (size_t)H * 6);
    Placement p{};
    p.texture = texture;
    p.jitter = jitter;
    p.tw = tw;
    p.th = th;
    p.layer = layer;
    p.W = W;
    p.H = H;
    p.left = (int)((float)W * px - 0.5f * (float)tw * m);
    p.right = (int)((float)W * px + 0.5f * (float)tw * m);
    p.top = (int)((float)H * py - 0.5f * (float)th * m);
    p.bottom = (int)((float)H * py + 0.5f * (float)th * m);
    if (p.right <= p.left || p.bottom <= p.top)
        return !RZ_FrameCancelled();
    p.su = (float)tw / (float)(p.right - p.left);
    p.sv = (float)th / (float)(p.bottom - p.top);
    const int y0 = p.top > 0 ? (p.top < H ? p.top : H) : 0;
    const int y1 = p.bottom > 0 ? (p.bottom < H ? p.bottom : H) : 0;
    if (y1 <= y0)
        return !RZ_FrameCancelled();
    TaskFuncParams tp = RZ_overlayTaskParams;
    tp.pv = &p;
    // Row bands of y0..y1: the pass splits 0..(y1 - y0), each task shifts by y0.
    const int rows = y1 - y0;
    const int bands = RZ_FrameThreads() * RZ_FrameMultiplier();
    int from = 0;
    for (int k = 1; k <= bands; ++k) {
        const int to = k == bands ? rows : (int)((int64_t)k * rows / bands);
        if (to <= from)
            continue;
        TaskFuncParams band = tp;
        band.yfrom = y0 + from;
        band.yto = y0 + to;
        C_AddTask(PlaceRows, band);
        from = to;
    }
    C_WaitTasks();
    return !RZ_FrameCancelled();
}

// The light texture of a family's "Typ" row: 8-bit RGB. Null when the slot is empty or
// holds another format.
const uint8_t* LightTexture(int base, int n, float p0, int* tw, int* th)
{
    const int slot = RZ_OverlayTextureSlot(base, n, p0);
    const auto* texels = static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot));
    *tw = RZ_UI_GetTextureSizeX(slot);
    *th = RZ_UI_GetTextureSizeY(slot);
    if (texels == nullptr || *tw <= 0 || *th <= 0 || RZ_UI_GetTextureItemsize(slot) != 3)
        return nullptr;
    return texels;
}

// The buffers of one call, freed together.
struct LightBuffers {
    uint16_t* scratch = nullptr;  // the result, copied to the destination at the end
    uint16_t* layer = nullptr;    // the light picture
    uint16_t* work = nullptr;     // spot canvas or turned texture
    uint16_t* jitter = nullptr;   // firework jitter field
    ~LightBuffers()
    {
        RZ_FrameFree(layer);
        RZ_FrameFree(work);
        RZ_FrameFree(jitter);
    }
};

// Widens the 8-bit texels (value x 256) into the work buffer and turns it about its centre
// by (p2 - 0.5) x 360 degrees, black outside. A turn without its working picture leaves
// the texture unturned.
void TurnedTexture(const uint8_t* texels, int tw, int th, float p2, uint16_t* work)
{
    const size_t values = (size_t)tw * (size_t)th * 3;
    for (size_t k = 0; k < values; ++k)
        work[k] = (uint16_t)(texels[k] << 8);
    RZ_UI_RotateBuffer(tw, th, work, work, 0, 1.0f - p2, 0.5f, 0.0f, 0.5f, 0.5f);
}

// One pass of a light structure's full or reduced task from `from` into the scratch
// picture; later passes add onto the scratch picture with layer type 0.
bool LightPass(RZ_OverlayV& v, bool full, RZ_TaskFunc fullTask, RZ_TaskFunc reducedTask,
               const uint16_t* from, uint16_t* scratch, int blendmode)
{
    v.source = from;
    v.destination = scratch;
    v.blendmode = blendmode;
    RZ_overlayTaskParams.pv = &v;
    return RZ_FrameMainPass(full ? fullTask : reducedTask, &RZ_overlayTaskParams, v.height,
                            RZ_FRAME_PROGRESS_NONE);
}

inline int MinSide(int W, int H)
{
    return (int)RZ_min((float)W, (float)H);
}

// The shared start of the firework and glow: the record, the texture of slot base + int(n x
// p0 + 0.05), the buffers, the geometry (combo row 8, geometry row 9), the turned texture
// and the table pass with the exponent 1.2 x (strength x "Intensität") + 1. Returns 1 to
// go on, else the driver's result.
int BeginBurst(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int base, int n,
               bool jitter, float strength, RZ_TaskFunc pre1, LightBuffers* b, int* tw, int* th)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const uint8_t* texels = LightTexture(base, n, params->p[0][0], tw, th);
    if (texels == nullptr)
        return RZ_ERR_NOMEMORY;
    const size_t pixels = (size_t)v.width * (size_t)v.height, texPixels = (size_t)*tw * (size_t)*th;
    b->scratch = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    b->layer = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
    b->work = static_cast<uint16_t*>(RZ_FrameAlloc(texPixels * 6));
    if (jitter)
        b->jitter = static_cast<uint16_t*>(RZ_FrameAlloc(texPixels * 6));
    if (b->scratch == nullptr || b->layer == nullptr || b->work == nullptr || (jitter && b->jitter == nullptr))
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&v, 8, 9) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    TurnedTexture(texels, *tw, *th, params->p[2][0], b->work);
    v.exponent = 1.2f * (strength * params->p[3][0]) + 1.0f;
    return RZ_FramePre1Pass(pre1, &RZ_overlayTaskParams) ? 1 : RZ_OK;
}

// The light slots of the firework and glow passes: the light picture, strength s, hue shift
// p4 - 0.5, saturation shift 2 p5 - 1.
void BurstRecord(RZ_OverlayV& v, const uint16_t* layer, float strength)
{
    v.layer = layer;
    v.strength = strength;
    v.hueshift = v.params->p[4][0] - 0.5f;
    v.satshift = 2.0f * v.params->p[5][0] - 1.0f;
}

}  // namespace

// Spot: "Typ" row 0 (slots 760..767, 8-bit RGB, at most 1099 px a side), "Größe" row 1,
// "Winkel" row 2, "Intensität" row 3, "Sättigung" row 4, position row 5, colour row 6,
// combo row 7, geometry row 8. The texture, graded by the spot table, goes into a black
// 1174 x 1174 canvas (its lower right corner 75 px inside the canvas's), the canvas is
// turned by the angle + 45 degrees and placed at the position, 0.01 to 3 times the
// longer picture side wide; the spot tasks add it tinted to the picture. Returns 0; -1
// when the slot is empty or too large (logged), or a buffer or the geometry tables cannot
// be had (nothing written); -2 bad arguments.
int RZ_calcPixelStructureSpot(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    int tw = 0, th = 0;
    const uint8_t* texels = LightTexture(760, 7, params->p[0][0], &tw, &th);
    if (texels == nullptr)
        return RZ_ERR_NOMEMORY;
    if (tw > kSpotCorner || th > kSpotCorner) {
        std::printf("RZ_calcPixelStructureSpot: texture of %d x %d pixels refused (at most %d a side)\n", tw, th,
                    kSpotCorner);
        return RZ_ERR_NOMEMORY;
    }
    LightBuffers b;
    b.scratch = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    b.layer = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)W * (size_t)H * 6));
    b.work = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)kSpotCanvas * kSpotCanvas * 6));
    if (b.scratch == nullptr || b.layer == nullptr || b.work == nullptr)
        return RZ_ERR_NOMEMORY;
    v.exponent = 1.0f + 2.0f * params->p[4][0];
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelStructureSpot, &RZ_overlayTaskParams))
        return RZ_OK;
    std::memset(b.work, 0, (size_t)kSpotCanvas * kSpotCanvas * 6);
    for (int y = 0; y < th; ++y) {
        const uint8_t* t = texels + (size_t)y * (size_t)tw * 3;
        uint16_t* c = b.work + ((size_t)(kSpotCorner - th + y) * kSpotCanvas + (size_t)(kSpotCorner - tw)) * 3;
        for (int k = 0; k < tw * 3; ++k)
            c[k] = (uint16_t)RZ_itemp_table[t[k] * 256];
    }
    RZ_UI_RotateBuffer(kSpotCanvas, kSpotCanvas, b.work, b.work, 0, 1.0f - (params->p[2][0] + 0.125f), 0.5f,
                       0.0f, 0.5f, 0.5f);
    const float m = (float)RZ_imax(W, H) * (0.01f + 2.99f * params->p[1][0]) / (float)kSpotCanvas;
    if (!PlaceTexture(b.layer, W, H, b.work, kSpotCanvas, kSpotCanvas, m, params->p[5][0], params->p[5][1]))
        return RZ_OK;
    RZ_FrameStageProgress(0.4f);
    if (RZ_FramePrepareLayer(&v, 7, 8) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.layer = b.layer;
    v.strength = params->p[3][0];
    for (int c = 0; c < 3; ++c)
        v.colour[c] = params->p[6][2 + c];
    const bool done = LightPass(v, RZ_FrameUseFullTask(&v), RZ_Task_calcPixelStructureSpot,
                                RZ_Task_calcPixelStructureSpotReduced, source, b.scratch, v.blendmode);
    RZ_FrameStageProgress(0.9f);
    RZ_FrameFinish(done, destination, b.scratch, (size_t)W * (size_t)H * 6);
    RZ_FrameStageProgress(1.0f);
    return RZ_OK;
}

// Firework: "Typ" row 0 (slots 720..737, 8-bit RGB), "Größe" row 1, "Winkel" row 2,
// "Intensität" row 3, "Farbton" row 4, "Sättigung" row 5, "Zufall" row 6, position row 7,
// combo row 8, geometry row 9. The turned texture is placed 0.01 to 0.3 times the longer
// picture side wide with every texel position jittered by a random field (Q = int(1000 x
// "Zufall") reseeds of the fixed seed, then four numbers per texel); the firework tasks
// add it three times: sharp, blurred by 2 % and by a further 6 % of the shorter side.
// Returns 0; -1 when the slot is empty, a buffer, the geometry tables or a blur's
// buffer cannot be had (nothing written); -2 bad arguments.
int RZ_calcPixelStructureFirework(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params)
{
    LightBuffers b;
    int tw = 0, th = 0;
    const int go = BeginBurst(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 720, 17,
                              true, 1.9f, RZ_TaskPre1_calcPixelStructureFirework,
                              &b, &tw, &th);
    if (go != 1)
        return go;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    RZ_UI_SetRandomSeed(305419896);
    const int Q = (int)(1000.0f * params->p[6][0]);
    for (int k = 0; k < Q; ++k) {
        const int r1 = RZ_rand(), r2 = RZ_rand();
        RZ_UI_SetRandomSeed((r2 << 15) + r1);
    }
    const size_t texPixels = (size_t)tw * (size_t)th;
    for (size_t i = 0; i < texPixels; ++i) {
        for (int c = 0; c < 2; ++c) {
            const int r = RZ_rand();
            const int offset = (r & 0x3fff) * Q / 1000;
            b.jitter[i * 3 + c] = (uint16_t)((RZ_rand() & 1) != 0 ? 16384 - offset : 16384 + offset);
        }
        b.jitter[i * 3 + 2] = 0;
    }
    const float m = (float)RZ_imax(W, H) * (0.01f + 0.29f * params->p[1][0]) / (float)tw;
    if (!PlaceTexture(b.layer, W, H, b.work, tw, th, m, params->p[7][0], params->p[7][1], b.jitter))
        return RZ_OK;
    RZ_FrameStageProgress(0.25f);
    BurstRecord(v, b.layer, 1.9f * params->p[3][0]);
    const bool full = RZ_FrameUseFullTask(&v);
    const int blendmode = v.blendmode;
    const int minSide = MinSide(W, H);
    const int blurs[2] = {(int)(0.02f * (float)minSide), (int)(0.06f * (float)minSide)};
    for (int pass = 0; pass < 3; ++pass) {
        if (!LightPass(v, full, RZ_Task_calcPixelStructureFirework, RZ_Task_calcPixelStructureFireworkReduced,
                       pass == 0 ? source : b.scratch, b.scratch, pass == 0 ? blendmode : 0))
            return RZ_OK;
        if (pass < 2 && RZ_MT_BlurUnsignedShort3BufferKernelSize(blurs[pass], 4, W, H, b.layer, b.layer, 6, 6) != 0)
            return RZ_ERR_NOMEMORY;
        RZ_FrameStageProgress(0.5f + 0.25f * (float)pass);
        if (RZ_FrameCancelled())
            return RZ_OK;
    }
    RZ_FrameFinish(true, destination, b.scratch, (size_t)W * (size_t)H * 6);
    return RZ_OK;
}

// Glow: "Typ" row 0 (slots 600..611, 8-bit RGB), "Größe" row 1, "Winkel" row 2,
// "Intensität" row 3, "Farbton" row 4, "Sättigung" row 5, position row 6, "Maskierung"
// curve row 7, combo row 8, geometry row 9. The turned texture is placed 0.01 to 2 times
// the longer picture side wide; the glow tasks add it twice: sharp, then blurred by 48 %
// of the shorter side. Returns 0; -1 when the slot is empty, a buffer, the geometry
// tables or the blur's buffer cannot be had (nothing written); -2 bad arguments.
int RZ_calcPixelStructureGlow(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    LightBuffers b;
    int tw = 0, th = 0;
    const int go = BeginBurst(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 600, 11,
                              false, 1.0f, RZ_TaskPre1_calcPixelStructureGlow, &b, &tw, &th);
    if (go != 1)
        return go;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const float m = (float)RZ_imax(W, H) * (0.01f + 1.99f * params->p[1][0]) / (float)tw;
    if (!PlaceTexture(b.layer, W, H, b.work, tw, th, m, params->p[6][0], params->p[6][1]))
        return RZ_OK;
    RZ_FrameStageProgress(0.25f);
    BurstRecord(v, b.layer, params->p[3][0]);
    const bool full = RZ_FrameUseFullTask(&v);
    if (!LightPass(v, full, RZ_Task_calcPixelStructureGlow, RZ_Task_calcPixelStructureGlowReduced, source,
                   b.scratch, v.blendmode))
        return RZ_OK;
    RZ_FrameStageProgress(0.5f);
    if (RZ_MT_BlurUnsignedShort3BufferKernelSize((int)(0.48f * (float)MinSide(W, H)), 4, W, H, b.layer, b.layer,
                                                 6, 6) != 0)
        return RZ_ERR_NOMEMORY;
    RZ_FrameStageProgress(0.75f);
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (!LightPass(v, full, RZ_Task_calcPixelStructureGlow, RZ_Task_calcPixelStructureGlowReduced, b.scratch,
                   b.scratch, 0))
        return RZ_OK;
    RZ_FrameStageProgress(1.0f);
    RZ_FrameFinish(true, destination, b.scratch, (size_t)W * (size_t)H * 6);
    return RZ_OK;
}
