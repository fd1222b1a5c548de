// Artefact removal (see RZ_denoiseartifacts.h).
#include "denoise/RZ_denoiseartifacts.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_progress.h"
#include "denoise/RZ_denoisecommon.h"

namespace {

// 0.3333 / 65535 in single precision: the grey value of a channel sum.
constexpr float kGrey = 5.085832e-6f;

// State shared by both stages. The driver fills it before stage one, and the tasks read it through
// tp.pv, so it must stay unchanged while a pass runs. A higher keep raises the exponent of the
// level weights, so the larger scales fall off faster.
struct ArtifactsV : TaskParamsV {
    float keep = 0.0f;           // 1 - "Korrektur"
    int scales = 1;              // n
    uint16_t* work = nullptr;    // working picture (RGB16)
    uint16_t* flat = nullptr;    // flatness map
    const int* columns = nullptr;  // 5 x width channel offsets of clamped columns, read at 2 width + x + dx
};

// Parameters, pass descriptor and stage times are file-wide and reused by every call, so only one
// run can be in progress. s_stageMs keeps the times of the last completed run.
TaskFuncParams TaskParams;
ArtifactsV s_v;
double s_stageMs[2] = {0.0, 0.0};

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sampling step of a level of half-size D.
inline int LevelStep(int D)
{
    // F doubles each time D passes 3, 7, 15, 31 and so on, up to 256, so a level samples about
    // eight positions per side. D = 7 gives F = 2 and dy = -7, -5 ... 7 (m = 8), and D = 15 gives
    // F = 4 and m = 8. D = 0, 1 and 3 sample every pixel.
    int F = 1;
    for (int limit = 3; D > limit && F < 256; limit = 2 * limit + 1)
        F *= 2;
    return F;
}

void RZ_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams tp)
{
    const ArtifactsV& v = *static_cast<const ArtifactsV*>(tp.pv);
    const int w = v.width, h = v.height, n = v.scales;
    float E[10];
    // E[k] = (1 - k / (2n + 1))^(1 + 8 keep) for k = 0 .. n. E's ten slots suffice because n is at
    // most 9. For example, n = 1 and keep = 0 give 1 and 0.667.
    for (int k = 0; k <= n; ++k)
        E[k] = RZ_pow(1.0f - (float)k / (float)(2 * n + 1), 1.0f + 8.0f * v.keep);
    // Offset by 2 w so that cols[x + dx] is the clamped column's channel offset for x + dx from
    // -(w - 1) to 2 w - 2. That covers every D the level loop reaches, since D stays below w.
    const int* cols = v.columns + 2 * (size_t)w;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = v.source + ((size_t)y * (size_t)w + (size_t)x) * 3;
            const float c = ((float)s[0] + (float)s[1] + (float)s[2]) * kGrey;
            float V = 0.0f, acc[3] = {0.0f, 0.0f, 0.0f}, weights = 0.0f;
            int count = 0;
            // Levels have D = 0, 1, 3, 7 and so on (sides 1, 3, 7, 15). V gathers the squared grey
            // differences to the centre over every sample of every level. acc gathers each level's
            // mean weighted by E[k].
            for (int D = 0, k = 0;; ++k) {
                const int F = LevelStep(D);
                int64_t sum[3] = {0, 0, 0};
                for (int dy = -D; dy <= D; dy += F) {
                    const int yy = y + dy < 0 ? 0 : (y + dy >= h ? h - 1 : y + dy);
                    const uint16_t* row = v.source + (size_t)yy * (size_t)w * 3;
                    for (int dx = -D; dx <= D; dx += F) {
                        const uint16_t* p = row + cols[x + dx];
                        sum[0] += p[0];
                        sum[1] += p[1];
                        sum[2] += p[2];
                        const float d = ((float)p[0] + (float)p[1] + (float)p[2]) * kGrey - c;
                        V += d * d;
                    }
                }
                const int m = 2 * D / F + 1;
                const float share = E[k] / (float)(m * m);
                for (int ch = 0; ch < 3; ++ch)
                    acc[ch] += (float)sum[ch] * share;
                count += m * m;
                weights += E[k];
                const int next = 2 * D + 1;
                // Another level is added only while its side 2 D + 1 is at most 2^n and below the
                // width, so k never exceeds n. With n = 1 the loop stops after the pixel itself
                // and its 3 x 3 square.
                if (!((1 << n) >= next && next < w))
                    break;
                D = next;
            }
            // t is the mean squared grey difference. For example, t = 0.04 gives flatness 0.96 x
            // 65535, about 62913, and K = 0.3, so the result is 30 % pixel and 70 % weighted mean.
            const float t = V / (float)count;
            const size_t i = (size_t)y * (size_t)w + (size_t)x;
            v.flat[i] = (uint16_t)(int)((1.0f - t) * 65535.0f);
            float K = std::sqrt(t) * 1.5f;
            if (K > 1.0f)
                K = 1.0f;
            for (int ch = 0; ch < 3; ++ch)
                v.work[i * 3 + (size_t)ch] = (uint16_t)(int)((float)s[ch] * K + ((1.0f / weights) * acc[ch]) * (1.0f - K));
        }
    }
}

// Adds the share (e x weight x flatness) >> 11 of an error to a working channel, at most
// 65535.
inline void Diffuse(uint16_t* channel, int e, int weight, int flatness)
{
    // e counts 1/128 steps, so e / 128 x 65535 x weight / 16 x flatness / 65535 reduces to e x
    // weight x flatness / 2048. Errors are never negative, so channels only rise.
    const int v = (int)*channel + ((e * weight * flatness) >> 11);
    *channel = (uint16_t)(v > 65535 ? 65535 : v);
}

// Stage two: quantisation with flatness-scaled error diffusion, layer blend and geometry
// into the destination, row by row on the calling thread.
void Requantise(const ArtifactsV& v, float dither)
{
    const int w = v.width, h = v.height;
    // Dither 1 gives 14 levels, 0.5 gives about 59, and 0 gives 65535. Since c - q stays below 1 /
    // levels, e reaches 1 only with fewer than 128 levels; finer grids diffuse nothing.
    const float levels = (1.0f - RZ_pow(dither, 0.001f)) * 65521.0f + 14.0f;
    const float step = 1.0f / levels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * (size_t)w + (size_t)x;
            const RZ_float3 base = RZ_FrameReadPixel(v.source + i * 3);
            const float g = RZ_FrameGeometryOpacity(v, x, y);
            uint16_t* d = v.destination + i * 3;
            if (!(g > 0.0f)) {
                RZ_FrameWritePixel(d, base);
                continue;
            }
            float q[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float c = (float)v.work[i * 3 + (size_t)ch] * RZ_FRAME_TOFLOAT;
                q[ch] = (float)(int)(levels * c) * step;
                int e = (int)((c - q[ch]) * 128.0f);
                e = e < 0 ? 0 : e;
                if (e == 0)
                    continue;
                // The Floyd-Steinberg receivers (right, below left, below, below right) all come
                // later in scan order, which is why this stage runs sequentially. At the edges the
                // shares of missing neighbours are dropped.
                if (x < w - 1)
                    Diffuse(&v.work[(i + 1) * 3 + (size_t)ch], e, 7, v.flat[i + 1]);
                if (y < h - 1) {
                    const size_t below = i + (size_t)w;
                    if (x >= 1)
                        Diffuse(&v.work[(below - 1) * 3 + (size_t)ch], e, 3, v.flat[below - 1]);
                    Diffuse(&v.work[below * 3 + (size_t)ch], e, 5, v.flat[below]);
                    if (x < w - 1)
                        Diffuse(&v.work[(below + 1) * 3 + (size_t)ch], e, 1, v.flat[below + 1]);
                }
            }
            const RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, base, RZ_float3{q[0], q[1], q[2]}, v.opacity);
            RZ_FrameWritePixel(d, RZ_calcGeometryMethodBlend(base, r, g));
        }
        // Progress is reported every 1024 rows, placed in the last 30 % of the span.
        if (y % 1024 == 0)
            C_AddMessage(category, progressstart + progressdelta * (0.7f + 0.3f * (float)y / (float)h));
    }
}

}  // namespace

void RZ_RemoveArtifactsStageTimes(double* stageOne, double* stageTwo)
{
    if (stageOne)
        *stageOne = s_stageMs[0];
    if (stageTwo)
        *stageTwo = s_stageMs[1];
}

int RZ_calcPixelRemoveArtifacts(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    const int w = s_v.width;
    // Each buffer is allocated only if the one before succeeded, so one failed allocation stops
    // the rest and returns RZ_ERR_NOMEMORY before any pixel is written.
    uint16_t* work = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
    uint16_t* flat = work != nullptr ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    int* columns = flat != nullptr ? static_cast<int*>(RZ_FrameAlloc((size_t)w * 5 * sizeof(int))) : nullptr;
    if (columns == nullptr || RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK) {
        RZ_FrameFree(columns);
        RZ_FrameFree(flat);
        RZ_FrameFree(work);
        return RZ_ERR_NOMEMORY;
    }
    // Entry i holds clamp(i - 2 w, 0, w - 1) x 3. For w = 4, entries 0..8 are 0, entry 9 is 3,
    // entry 10 is 6, and entries 11..19 are 9.
    for (int i = 0; i < 5 * w; ++i)
        columns[i] = (i - 2 * w < 0 ? 0 : (i - 2 * w > w - 1 ? w - 1 : i - 2 * w)) * 3;
    const float scales = 1.0f + 8.0f * params->p[1][0];
    s_v.keep = 1.0f - params->p[0][0];
    // The scale count is truncated and clamped to 1..9; a row value of 0.5 gives n = 5.
    s_v.scales = scales < 1.0f ? 1 : (scales >= 9.0f ? 9 : (int)scales);
    s_v.work = work;
    s_v.flat = flat;
    s_v.columns = columns;
    // Stage one covers the first 70 % of the progress span.
    const float span = progressdelta;
    // The span is narrowed for the main pass and restored afterwards, so Requantise's progress
    // continues from 70 %.
    progressdelta = span * 0.7f;
    const auto start = std::chrono::steady_clock::now();
    const bool complete = RZ_FrameMainPass(RZ_TaskLayer_calcPixelRemoveArtifacts, &TaskParams, s_v.height,
                                           RZ_FRAME_PROGRESS_EVERY_BATCH);
    progressdelta = span;
    // If the pass is incomplete or cancelled, stage two and the timing update are skipped. The
    // buffers are freed and RZ_OK is returned in both cases.
    if (complete && !RZ_FrameCancelled()) {
        const double one = MsSince(start);
        const auto second = std::chrono::steady_clock::now();
        Requantise(s_v, params->p[2][0]);
        s_stageMs[0] = one;
        s_stageMs[1] = MsSince(second);
    }
    RZ_FrameFree(columns);
    RZ_FrameFree(flat);
    RZ_FrameFree(work);
    return RZ_OK;
}
