// Rain and starry sky drivers, and the per-pixel tasks of rain, snow, dust and moon.
#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "overlay/RZ_overlay.h"

namespace {

// Column or row c wrapped into 0..n-1.
inline int Wrap(int c, int n)
{
    const int m = c % n;
    return m < 0 ? m + n : m;
}

// Blends the pixel with the streak colour 52428 (80 % white) by q / 16383.
inline void StreakBlend(uint16_t* p, int q)
{
    for (int c = 0; c < 3; ++c)
        p[c] = (uint16_t)((q * 52428 + (16383 - q) * (int)p[c]) >> 14);
}

// Streaks per batch of the rain driver (the size of the shared tables it fills).
constexpr int kRainBatch = 65536;

}  // namespace

void RZ_Task_calcPixelRain(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const int W = v.width, H = v.height;
    for (int k = v.first; k < v.end; ++k) {
        const int n = k - v.first;
        if (RZ_itemp_table[n] != v.active)
            continue;
        float x = RZ_temp_table[n];
        const float a = RZ_temp3_table[n];
        const float L = RZ_temp4_table[n];
        int y = (int)RZ_temp2_table[n];
        if (y <= -1)
            y += H;
        else if (y >= H)
            y -= H;
        const int steps = (int)L;
        for (int s = 0; s < steps; ++s) {
            const float u = (float)s * (1.0f / L);
            const float f = u < 0.8f ? u * 1.25f : (u - 0.8f) * -5.0f + 1.0f;
            const int ci = (int)x;
            const float t = x - (float)ci;
            // Long slanted streaks can run several widths sideways: the full modulo keeps
            // every column inside the row.
            const int c = Wrap(ci, W);
            const float w1 = (1.0f - t) * a * f;
            const float w2 = (1.0f - w1) * a * f;
            uint16_t* row = v.canvas + (size_t)y * (size_t)W * 3;
            StreakBlend(row + (size_t)c * 3, (int)(w1 * 16383.0f));
            StreakBlend(row + (size_t)(c + 1 == W ? 0 : c + 1) * 3, (int)(w2 * 16383.0f));
            y = y + 1 == H ? 0 : y + 1;
            x += v.slant;
        }
    }
}

void RZ_TaskLayer_calcPixelRain(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }
void RZ_TaskLayer_calcPixelSnow(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }
void RZ_TaskLayer_calcPixelDust(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }

// Rain: "Dichte" row 0, "Länge" row 1, "Richtung" row 2, "Transparenz" row 3, combo row 4,
// geometry row 5. C = int((H + W) x 50 x (0.01 + 0.99 x density)) streaks, C - 1 of them
// drawn, in batches of up to 65536 with their random numbers drawn here (fixed seed) and
// one streak task per batch. The source is never written: the streaks are drawn into a
// copy of it in the scratch buffer, and the destination is written once at the end (the
// layer pass over the untouched source, or a copy), so a cancel between batches leaves it
// as it was. Without the scratch buffer the rain is drawn at full strength straight into
// the destination (the source copied there first) when no layer, opacity or geometry is
// set, else -1 before anything is written.
// Returns 0, -1 (see above, or no geometry tables), -2 bad arguments.
int RZ_calcPixelRain(unsigned width, unsigned height, unsigned short* source,
                     unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                     RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const size_t bytes = (size_t)W * (size_t)H * 6;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    if (RZ_FramePrepareLayer(&v, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    const bool full = RZ_FrameUseFullTask(&v);
    if (scratch == nullptr && full)
        return RZ_ERR_NOMEMORY;
    // The streaks go into the scratch copy, so the destination is written only by the
    // final pass; without the scratch buffer they go into the destination.
    uint16_t* canvas = scratch != nullptr ? scratch : destination;
    if (canvas != source)
        std::memcpy(canvas, source, bytes);

    const float lengthBase = powf((float)H, 0.6f) * (0.01f + 0.99f * params->p[1][0]);
    v.slant = (params->p[2][0] - 0.5f) * 2.0f;
    const float strength = 0.4f * (1.0f - params->p[3][0]);
    RZ_UI_SetRandomSeed(305419896);
    const int C = (int)((float)(H + W) * 50.0f * (0.01f + 0.99f * params->p[0][0]));
    v.canvas = canvas;
    v.active = 65535;
    for (int i = 0; i < C; i += kRainBatch) {
        const int e = i + kRainBatch < C ? i + kRainBatch : C - 1;
        for (int k = i; k < e; ++k) {
            const int n = k - i;
            RZ_temp_table[n] = (float)(RZ_rand() & 0x7fff) * (1.0f / 32768.0f) * (float)W;
            RZ_temp2_table[n] = (float)k / (float)C * (float)H;
            RZ_temp3_table[n] = (float)(RZ_rand() & 0x7fff) * (1.0f / 32768.0f) * strength;
            const float len = lengthBase * ((float)(RZ_rand() & 0x7fff) * (1.0f / 32768.0f) * 0.5f + 0.5f);
            RZ_temp4_table[n] = len >= 1.0f ? len : 1.0f;  // NaN gives 1
            RZ_itemp_table[n] = 65535;
        }
        v.first = i;
        v.end = e;
        RZ_overlayTaskParams.yfrom = 0;
        RZ_overlayTaskParams.yto = 0;
        C_AddTask(RZ_Task_calcPixelRain, RZ_overlayTaskParams);
        C_WaitTasks();
        C_AddMessage(category, (float)i / (float)C * progressdelta + progressstart);
        if (RZ_FrameCancelled())
            return RZ_OK;
    }
    if (scratch == nullptr)
        return RZ_OK;
    v.layer = scratch;
    v.base = source;
    RZ_FrameLayerFinish(&RZ_overlayTaskParams, &v, false,
                        RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

void RZ_TaskPre1_calcPixelStars(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = powf((float)i * RZ_FRAME_TOFLOAT, v.exponent);
}

int RZ_OverlayStampStars(uint16_t* stars, int W, int H, float density, float size)
{
    RZ_UI_SetRandomSeed(305419896);
    const float count = density * density * 10000.0f;
    int j = 0;
    for (; (float)j < count; ++j) {
        const int rx = RZ_rand() & 0x7fff, ry = RZ_rand() & 0x7fff;
        const int ox = RZ_rand() & 0x7fff, oy = RZ_rand() & 0x7fff;
        (void)RZ_rand();
        const int rs = RZ_rand() & 0x3fff, rc = RZ_rand() & 0x3fff;
        const float D = (float)rs * (1.0f / 16384.0f) * size * 40.0f + 0.001f;
        float t = (float)rc / 16383.0f * 2.0f;
        float weight[3] = {0.2f, 0.3f, 0.5f};
        if (!(t < 1.0f)) {
            t = 2.0f - t;
            weight[0] = 0.5f;
            weight[2] = 0.2f;
        }
        float A[3];
        for (int c = 0; c < 3; ++c) {
            const float a = (weight[c] * (1.0f - t) + t) * 131070.0f;
            A[c] = a < 65535.0f ? a : 65535.0f;
        }
        const int cx = (int)((float)rx / 32767.0f * (float)W);
        const int cy = (int)((float)ry / 32767.0f * (float)H);
        const float fx = (float)ox / 32767.0f, fy = (float)oy / 32767.0f;
        const int n = (int)(D + 1.0f);
        for (int k = -n; k < n; ++k) {
            for (int m = -n; m < n; ++m) {
                const float d2 = ((float)m + fx) * ((float)m + fx) + ((float)k + fy) * ((float)k + fy);
                if (!(D * D > d2))
                    continue;
                const float q = 1.0f - sqrtf(d2) / D;
                const float U = q * q * q;
                uint16_t* px = stars + ((size_t)Wrap(cy + k, H) * (size_t)W + (size_t)Wrap(cx + m, W)) * 3;
                for (int c = 0; c < 3; ++c) {
                    const int val = (int)(A[c] * U);
                    if (val > px[c])
                        px[c] = (uint16_t)val;
                }
            }
        }
    }
    return j;
}

// Starry sky: "Dichte" row 0, "Größe" row 1, "Himmelschärfe" row 2, horizon position
// row 3, sky colour row 4, combo row 5, geometry row 6. Stamps the stars into the cleared
// scratch buffer on the driver's thread (fixed seed), then the blend pass writes the
// destination. Returns 0, or -1 when the scratch buffer or the geometry tables cannot be
// had (nothing written).
int RZ_calcPixelStars(unsigned width, unsigned height, unsigned short* source,
                      unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                      RZ_Params* params)
{
    if (!RZ_OverlayInit(width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    RZ_OverlayV& v = RZ_overlayV;
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    uint16_t* stars = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    if (stars == nullptr || RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.exponent = 1.0f + 46.0f * params->p[2][0];
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelStars, &RZ_overlayTaskParams))
        return RZ_OK;
    std::memset(stars, 0, (size_t)v.width * (size_t)v.height * 6);
    RZ_OverlayStampStars(stars, v.width, v.height, params->p[0][0],
                         params->p[1][0] * params->previewscalingfactor);
    if (RZ_FrameCancelled())
        return RZ_OK;
    v.centre[0] = params->p[3][0];
    v.centre[1] = params->p[3][1];
    for (int c = 0; c < 3; ++c)
        v.sky[c] = params->p[4][2 + c];
    v.layer = stars;
    RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelStars, RZ_Task_calcPixelStarsReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

void RZ_Task_calcPixelMoonGlow(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const float R = v.moonradius;
    const int n = (int)(R + 1.0f);
    const int cx = (int)((float)v.width * v.centre[0]);
    const int cy = (int)((float)v.height * v.centre[1]);
    float Ac[3];
    for (int c = 0; c < 3; ++c)
        Ac[c] = v.colour[c] * 65535.0f * v.glow * 0.25f;
    const float P = (1.0f - 2.0f * fabsf(v.phase - 0.5f)) * 1.5f;
    const float l2 = v.light[0] * v.light[0] + v.light[1] * v.light[1] + v.light[2] * v.light[2];
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const int y = cy + i;
        if (y < 0 || y >= v.height)
            continue;
        const int panorama = RZ_UI_GetPanoramaMode();
        const float yn = (float)i * (1.0f / R);
        uint16_t* row = v.canvas + (size_t)y * (size_t)v.width * 3;
        for (int m = -n; m < n; ++m) {
            int x = cx + m;
            if (panorama != 0)
                x = Wrap(x, v.width);
            else if (x < 0 || x >= v.width)
                continue;
            const float dist = sqrtf((float)(i * i + m * m)) * (1.0f / R);
            if (!(dist < 1.0f))
                continue;
            const float s = 1.0f - dist;
            const float h = sqrtf(s);
            const float xn = (float)m * (1.0f / R);
            const float N = xn * v.light[0] + yn * v.light[1] + h * v.light[2];
            if (!(N < 0.0f))
                continue;
            const float K = s * P * (-N / sqrtf((xn * xn + yn * yn + h * h) * l2) * h * 0.99f + 0.01f);
            uint16_t* px = row + (size_t)x * 3;
            for (int c = 0; c < 3; ++c) {
                const int val = (int)px[c] + (int)(Ac[c] * K);
                px[c] = (uint16_t)(val < 65535 ? val : 65535);
            }
        }
    }
}

void RZ_Task_calcPixelMoonReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const int q = (int)(16384.0f * v.intensity);
    const size_t rowValues = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * rowValues;
        const uint16_t* m = v.layer + (size_t)y * rowValues;
        uint16_t* d = v.destination + (size_t)y * rowValues;
        for (size_t i = 0; i < rowValues; ++i) {
            const int64_t val = ((int64_t)(16384 - q) * s[i] + (int64_t)q * (s[i] + m[i])) >> 14;
            d[i] = (uint16_t)(val < 65535 ? val : 65535);
        }
    }
}

void RZ_Task_calcPixelMoon(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const float c = v.intensity;
    const uint16_t* layer = v.layer;
    const int w = v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [layer, w, c](RZ_float3 s, int x, int yy) {
            const RZ_float3 m = RZ_FrameReadPixel(layer + ((size_t)yy * (size_t)w + (size_t)x) * 3);
            auto one = [c](float mm, float ss) {
                const float e = (mm + ss) * c + ss * (1.0f - c);
                return e < 1.0f ? e : 1.0f;
            };
            return RZ_float3{one(m.x, s.x), one(m.y, s.y), one(m.z, s.z)};
        });
}
