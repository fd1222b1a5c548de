// Tilt-shift blur and tilt fog: drivers, table task and row tasks (see RZ_tilt.h).
#include "overlay/RZ_tilt.h"

#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_memory.h"
#include "overlay/RZ_overlay.h"

RZ_TiltV RZ_tiltV;
TaskFuncParams RZ_tiltTaskParams;

float RZ_TiltLineDistance(const float line[4], float u, float v)
{
    const float dx = line[2] - line[0], dy = line[3] - line[1];
    float L2 = dx * dx + dy * dy;
    if (!(L2 > 0.0f))
        L2 = 0.001f;
    const float lambda = ((u - line[0]) * dx + (v - line[1]) * dy) / L2;
    const float fx = u - (line[0] + lambda * dx), fy = v - (line[1] + lambda * dy);
    return sqrtf(fx * fx + fy * fy);
}

// ---------------------------------------------------------------------------------------
// Tilt shift
// ---------------------------------------------------------------------------------------

namespace {

// Pixels whose transition weight is not above this keep their colour before the curve.
constexpr float kBlurFloor = 0.025f;

// Working rows of one band, carved from the driver's allocation: per column the channel
// sums and sample count of the window, the transition weight and the result colour, and
// one source row's strided prefix sums.
struct BandRows {
    uint64_t* sums;     // 3 per column
    uint64_t* prefix;   // 3 per column
    uint32_t* count;    // 1 per column
    float* weight;      // 1 per column
    RZ_float3* colour;  // 1 per column
};

size_t Round64(size_t n) { return (n + 63) & ~(size_t)63; }

BandRows Band(const RZ_TiltV& v, int index)
{
    uint8_t* p = v.work + (size_t)index * v.bandbytes;
    const size_t W = (size_t)v.width;
    BandRows b;
    b.sums = reinterpret_cast<uint64_t*>(p);
    p += Round64(W * 3 * sizeof(uint64_t));
    b.prefix = reinterpret_cast<uint64_t*>(p);
    p += Round64(W * 3 * sizeof(uint64_t));
    b.count = reinterpret_cast<uint32_t*>(p);
    p += Round64(W * sizeof(uint32_t));
    b.weight = reinterpret_cast<float*>(p);
    p += Round64(W * sizeof(float));
    b.colour = reinterpret_cast<RZ_float3*>(p);
    return b;
}

// Tilt-shift colours of row y into the band's colour row. The window mean is a plain
// average over the window's sampling grid: rows -R + c n inside the picture, in row dy the
// columns x - K + c k inside the picture and within K = lx(dy) of x. Per window row the
// source row's prefix sums with stride c give every pixel's run of the row in O(1):
// prefix[col] = row[col] + prefix[col - c], so the samples lo, lo + c, ..., hi sum to
// prefix[hi] - prefix[lo - c]. The sums are exact integers, whatever the order.
void TiltShiftRow(const RZ_TiltV& v, const BandRows& b, int y)
{
    const int W = v.width, H = v.height;
    const float invW = 1.0f / (float)W;
    const float rowPos = (float)y / (float)H;
    bool anyBlur = false;
    for (int x = 0; x < W; ++x) {
        const float t = 2.0f * RZ_TiltLineDistance(v.line, (float)x * invW, rowPos);
        const float w = RZ_temp2_table[t > 1.0f ? 65535 : (int)(t * 65535.0f)];
        b.weight[x] = w;
        anyBlur = anyBlur || w > kBlurFloor;
    }
    const uint16_t* srow = v.source + (size_t)y * (size_t)W * 3;
    if (anyBlur) {
        std::memset(b.sums, 0, (size_t)W * 3 * sizeof(uint64_t));
        std::memset(b.count, 0, (size_t)W * sizeof(uint32_t));
        const int c = v.step;
        int dyFirst, dyLast;
        RZ_FrameWindowRows(y, v.radius, c, H, 0, &dyFirst, &dyLast);
        for (int dy = dyFirst; dy <= dyLast; dy += c) {
            const uint16_t* r = v.source + (size_t)(y + dy) * (size_t)W * 3;
            for (int col = 0; col < W; ++col)
                for (int ch = 0; ch < 3; ++ch)
                    b.prefix[col * 3 + ch] =
                        r[col * 3 + ch] + (col >= c ? b.prefix[(col - c) * 3 + ch] : 0);
            const int K = v.lx[RZ_MAX_KERNEL_HEIGHT + dy];
            for (int x = 0; x < W; ++x) {
                if (!(b.weight[x] > kBlurFloor))
                    continue;
                int lo = x - K;
                if (lo < 0)
                    lo += ((-lo + c - 1) / c) * c;
                const int e = x + K < W - 1 ? x + K : W - 1;
                if (lo > e)
                    continue;
                const int hi = lo + ((e - lo) / c) * c;
                for (int ch = 0; ch < 3; ++ch)
                    b.sums[x * 3 + ch] += b.prefix[hi * 3 + ch] - (lo >= c ? b.prefix[(lo - c) * 3 + ch] : 0);
                b.count[x] += (uint32_t)((hi - lo) / c + 1);
            }
        }
    }
    for (int x = 0; x < W; ++x) {
        float col[3] = {srow[x * 3] * RZ_FRAME_TOFLOAT, srow[x * 3 + 1] * RZ_FRAME_TOFLOAT,
                        srow[x * 3 + 2] * RZ_FRAME_TOFLOAT};
        const float w = b.weight[x];
        if (w > kBlurFloor && b.count[x] > 0) {
            const double n = (double)b.count[x] * 65535.0;
            for (int ch = 0; ch < 3; ++ch) {
                const float m = (float)((double)b.sums[x * 3 + ch] / n);
                for (int k = 0; k < 3; ++k)
                    col[ch] = col[ch] * (1.0f - w) + m * w;
            }
        }
        // Colour curve: each channel through the curve, then rescaled to keep the sum.
        float q[3];
        for (int ch = 0; ch < 3; ++ch)
            q[ch] = RZ_temp_table[(int)(65535.0f * col[ch]) & 0xffff];
        const float qs = q[0] + q[1] + q[2];
        const float s = qs > 0.0f ? (col[0] + col[1] + col[2]) / qs : 1.0f;
        for (int ch = 0; ch < 3; ++ch) {
            const float r = s * q[ch];
            q[ch] = r < 1.0f ? r : 1.0f;
        }
        b.colour[x] = RZ_float3{q[0], q[1], q[2]};
    }
}

// Common start of both drivers: clears the record and fills its head from the arguments.
// False (the driver returns -2) for a pixel size other than 6 bytes or a missing picture.
bool TiltInit(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6)
        return false;
    RZ_tiltV = RZ_TiltV();
    return RZ_FrameInitRecord(&RZ_tiltV, &RZ_tiltTaskParams, width, height, source, destination,
                              srcPixelBytes, dstPixelBytes, params);
}

}  // namespace

size_t RZ_TiltShiftBandBytes(int width)
{
    const size_t W = width > 0 ? (size_t)width : 0;
    return Round64(W * 3 * sizeof(uint64_t)) * 2 + Round64(W * sizeof(uint32_t)) +
           Round64(W * sizeof(float)) + Round64(W * sizeof(RZ_float3));
}

void RZ_TaskPre1_calcPixelTiltShift(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_TiltV*>(tp.pv);
    const float norm = 1.0f / powf(logf(2.0f), v.colortemp);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i * RZ_FRAME_TOFLOAT;
        RZ_temp_table[i] = powf(logf(x + 1.0f), v.colortemp) * norm;
        RZ_temp2_table[i] = powf(x, v.sharpness);
    }
}

void RZ_Task_calcPixelTiltShift(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_TiltV*>(tp.pv);
    const BandRows b = Band(v, tp.taskidx);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        TiltShiftRow(v, b, y);
        RZ_FrameFullRow(v, y, [&b](RZ_float3, int x, int) { return b.colour[x]; });
    }
}

void RZ_Task_calcPixelTiltShiftReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_TiltV*>(tp.pv);
    const BandRows b = Band(v, tp.taskidx);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        TiltShiftRow(v, b, y);
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x)
            RZ_FrameWritePixel(d + (size_t)x * 3, b.colour[x]);
    }
}

// Tilt shift: "Radius" row 0 (window radius 500 x v, lowered to a multiple of the sampling
// step), "Breite" row 1 (transition exponent 3.99 v + 0.001), "Farbe" row 2 (colour
// exponent 2.5 v below 0.5, else 10 (v - 0.375)), line row 3, combo row 4, geometry row 5.
// The table pass, then the rows into the scratch buffer (each band with its own working
// rows), then one copy into the destination. Returns 0 (also when cancelled: the
// destination is then as it was), -1 when the scratch buffer, the working rows or the
// geometry tables cannot be had (nothing written), -2 bad arguments.
int RZ_calcPixelTiltShift(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    if (!TiltInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    RZ_TiltV& v = RZ_tiltV;
    if (v.width == 0 || v.height == 0 || RZ_FrameCancelled())
        return RZ_OK;
    v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &v.step, nullptr);
    v.lx = params->lx;
    const float p2 = params->p[2][0];
    v.colortemp = (p2 < 0.5f ? p2 / 4.0f : p2 - 0.375f) * 10.0f;
    v.sharpness = params->p[1][0] * 3.99f + 0.001f;
    std::memcpy(v.line, params->p[3], sizeof(v.line));

    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    const int bands = RZ_FrameThreads() * RZ_FrameMultiplier();
    v.bandbytes = RZ_TiltShiftBandBytes(v.width);
    v.work = static_cast<uint8_t*>(RZ_FrameAlloc(v.bandbytes * (size_t)bands));
    if (v.work == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&v, 4, 5) != RZ_OK) {
        RZ_FrameFree(v.work);
        v.work = nullptr;
        return RZ_ERR_NOMEMORY;
    }
    v.destination = scratch;
    const bool complete =
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelTiltShift, &RZ_tiltTaskParams) &&
        RZ_FrameMainPassAuto(&RZ_tiltTaskParams, RZ_Task_calcPixelTiltShift,
                             RZ_Task_calcPixelTiltShiftReduced, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFree(v.work);
    v.work = nullptr;
    RZ_FrameFinish(complete, destination, scratch, (size_t)v.width * (size_t)v.height * 6);
    return RZ_OK;
}

// ---------------------------------------------------------------------------------------
// Tilt fog
// ---------------------------------------------------------------------------------------

namespace {

// Fog amount of pixel (x, y) with source colour s (0..1).
inline float FogAmount(const RZ_TiltV& v, int x, int y, RZ_float3 s)
{
    const float u = (float)x / (float)v.width, w = (float)y / (float)v.height;
    const float D = 2.0f * v.band * RZ_TiltLineDistance(v.line, u, w);
    if (D > 1.0f)
        return 0.0f;
    const float P = 1.0f - D * D;
    const float g = RZ_tex2D8intBilinearSeemlessG(v.texwidth, v.texheight, v.texture,
                                                  (float)x * (float)v.texwidth / (float)v.width,
                                                  (float)y * (float)v.texheight / (float)v.height);
    const RZ_Params* p = v.params;
    const float l = p->lumr * s.x + p->lumg * s.y + p->lumb * s.z;
    return P * v.density * (1.0f - l * v.structure) * g;
}

struct FogKernel {
    using V = RZ_TiltV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const float F = FogAmount(v, x, y, s);
        return RZ_float3{s.x * (1.0f - F) + v.colour[0] * F, s.y * (1.0f - F) + v.colour[1] * F,
                         s.z * (1.0f - F) + v.colour[2] * F};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        const float fog[3] = {65535.0f * v.colour[0], 65535.0f * v.colour[1], 65535.0f * v.colour[2]};
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            const float F = FogAmount(v, x, y, RZ_FrameReadPixel(s));
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(int)((float)s[c] * (1.0f - F) + fog[c] * F);
        }
    }
};

}  // namespace

void RZ_Task_calcPixelTiltFog(TaskFuncParams tp) { RZ_FrameTaskFull<FogKernel>(tp); }
void RZ_Task_calcPixelTiltFogReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<FogKernel>(tp); }

// Nebel: "Typ" row 0 (fog texture slot 520 + int(7 v + 0.05), 8-bit RGB), "Breite" row 1
// (band factor 4 - 4 v), "Dichte" row 2, "Struktur" row 3, line row 4, colour row 5, combo
// row 6, geometry row 7. One pass straight into the destination (each pixel from the same
// pixel of the source, so it may run in place; a begun pass is finished under a cancel).
// Returns 0, -1 when the fog texture's slot is empty or not 8-bit RGB or the geometry
// tables cannot be had (nothing written), -2 bad arguments.
int RZ_calcPixelTiltFog(unsigned width, unsigned height, unsigned short* source,
                        unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                        RZ_Params* params)
{
    if (!TiltInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    RZ_TiltV& v = RZ_tiltV;
    const int slot = RZ_OverlayTextureSlot(520, 7, params->p[0][0]);
    v.texture = static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot));
    v.texwidth = RZ_UI_GetTextureSizeX(slot);
    v.texheight = RZ_UI_GetTextureSizeY(slot);
    if (v.texture == nullptr || v.texwidth <= 0 || v.texheight <= 0 || RZ_UI_GetTextureItemsize(slot) != 3)
        return RZ_ERR_NOMEMORY;
    if (v.width == 0 || v.height == 0 || RZ_FrameCancelled())
        return RZ_OK;
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.band = 4.0f - 4.0f * params->p[1][0];
    v.density = params->p[2][0];
    v.structure = params->p[3][0];
    std::memcpy(v.line, params->p[4], sizeof(v.line));
    for (int c = 0; c < 3; ++c)
        v.colour[c] = params->p[5][2 + c];
    RZ_FrameMainPassAuto(&RZ_tiltTaskParams, RZ_Task_calcPixelTiltFog, RZ_Task_calcPixelTiltFogReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
