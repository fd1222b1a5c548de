// Abstract dots and ornament (see RZ_dotsornament.h).
#include "painterly/RZ_dotsornament.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "painterly/RZ_painterlybegin.h"

namespace {

// Task record shared by the passes of both drivers in this file.
TaskFuncParams TaskParams;

// ---- Abstract painting --------------------------------------------------------------------------

struct PointV : RZ_FrameLayerV {
    // One vividness value per pixel, blurred once and then held fixed for every spreading step.
    uint16_t* vivid = nullptr;        // vividness map
    const uint16_t* input = nullptr;  // picture the pass reads
    uint16_t* output = nullptr;       // picture the pass writes
    int kr = 0, kg = 0, kb = 0;       // fixed-point luminance weights
    // Weight of a pixel's own colour out of 256: 0 at slider 0, up to 250 at slider 1.
    int q = 0;                        // int(256 k)
};
PointV s_point;

void RZ_TaskPreSat_calcPixelPointilize(TaskFuncParams tp)
{
    const PointV& v = *static_cast<const PointV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* m = v.vivid + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += 3) {
            const int hi = s[0] > s[1] ? (s[0] > s[2] ? s[0] : s[2]) : (s[1] > s[2] ? s[1] : s[2]);
            const int lo = s[0] < s[1] ? (s[0] < s[2] ? s[0] : s[2]) : (s[1] < s[2] ? s[1] : s[2]);
            // The 16384-scale weights shifted by 15 give half the luminance; half the channel
            // spread is added, so a grey of 40000 scores 20000 while a pure red of 65535 with a
            // red weight of 0.3 scores about 42600.
            const int64_t l = ((int64_t)v.kr * s[0] + (int64_t)v.kg * s[1] + (int64_t)v.kb * s[2]) >> 15;
            const int64_t value = l + ((hi - lo) >> 1);
            m[x] = (uint16_t)(value < 65535 ? value : 65535);
        }
    }
}

// One spreading step: each interior pixel mixes its own colour (weight q/256) with the colour of
// the most vivid pixel in its 3 x 3 neighbourhood. Input and output are separate pictures, so
// bands of rows can run at the same time.
void RZ_Task_calcPixelPointilize(TaskFuncParams tp)
{
    const PointV& v = *static_cast<const PointV*>(tp.pv);
    const int w = v.width, h = v.height, q = v.q;
    // Itself, up-left, up, up-right, left, right, down-left, down, down-right.
    static const int ox[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
    static const int oy[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* in = v.input + (size_t)y * (size_t)w * 3;
        uint16_t* out = v.output + (size_t)y * (size_t)w * 3;
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)x * 3;
            // Border pixels are copied, which keeps every neighbour read inside the picture.
            if (y == 0 || y == h - 1 || x == 0 || x == w - 1) {
                out[i] = in[i];
                out[i + 1] = in[i + 1];
                out[i + 2] = in[i + 2];
                continue;
            }
            // With best at -1, the first offset is always taken, and the strict > keeps the
            // earliest offset on ties, so the pixel itself wins a tie.
            int pick = 0, best = -1;
            for (int n = 0; n < 9; ++n) {
                const int V = v.vivid[(size_t)(y + oy[n]) * (size_t)w + (size_t)(x + ox[n])];
                if (V > best) {
                    best = V;
                    pick = n;
                }
            }
            const uint16_t* p = v.input + ((size_t)(y + oy[pick]) * (size_t)w + (size_t)(x + ox[pick])) * 3;
            for (int c = 0; c < 3; ++c)
                out[i + (size_t)c] = (uint16_t)((q * (int)in[i + (size_t)c] + (256 - q) * (int)p[c]) >> 8);
        }
    }
}

// ---- Ornament ------------------------------------------------------------------------------------

struct OrnamentV : TaskParamsV {
    // Dot strength per pixel, 0..65535, raised by the dot stamps.
    uint16_t* density = nullptr;
    const float* radius = nullptr;    // dot radius profile
    const float* strength = nullptr;  // strength profile
    float e = 0.0f;                   // extent
    float F[6] = {};                  // wobble frequencies
    float R = 0.0f;                   // ray count (int(R) drawn)
    int steps = 0;                    // C
    float colour[3] = {};
};
OrnamentV s_orn;

// Raises *cell to value when value is larger; concurrent raises keep the maximum.
inline void RaiseCell(uint16_t* cell, uint16_t value)
{
    uint16_t current = __atomic_load_n(cell, __ATOMIC_RELAXED);
    while (value > current &&
           !__atomic_compare_exchange_n(cell, &current, value, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
}

// The dots of the rays k, k + n, k + 2n, ... (taskidx k of n) over the step range
// [yfrom, yto); each ray starts the range without a last drawn position.
void RZ_TaskDots_calcPixelOrnament(TaskFuncParams tp)
{
    const OrnamentV& v = *static_cast<const OrnamentV*>(tp.pv);
    const int w = v.width, h = v.height, rays = (int)v.R;
    const float pi = 3.14159265f;
    // Rays are dealt round-robin to the tasks of one range.
    for (int r = tp.taskidx; r < rays; r += tp.taskcount) {
        const float u = (float)r / v.R;
        // D sets each ray's wobble frequencies, so the rays follow different paths.
        const float D = (0.5f * (float)r + 1.9f) * u + 1.0f;
        float phi[6];
        for (int j = 0; j < 6; ++j)
            phi[j] = v.F[j] * D * 0.00002f * pi;
        // Path extents: the x swing spans half the width and the y swing a quarter of the height,
        // scaled by 0.5 + u and the extent e.
        const float Sx = 0.5f * (0.5f + u) * v.e * (float)w, Sy = 0.25f * (0.5f + u) * v.e * (float)h;
        float lastX = -1e8f, lastY = -1e8f;
        for (int i = tp.yfrom; i < tp.yto; ++i) {
            const float fi = (float)i;
            const float x = (fi * 0.00002f + 0.4f * sinf(fi * phi[0]) + 0.2f * sinf(fi * phi[2]) +
                             0.1f * sinf(fi * phi[4])) * Sx;
            const float y = (0.4f * sinf(fi * phi[1]) + 0.2f * sinf(fi * phi[3]) + 0.1f * sinf(fi * phi[5])) * Sy *
                            v.strength[i];
            // A step whose centre moved by no more than half a pixel on both axes since the last
            // dot is skipped.
            if (fabsf(x - lastX) <= 0.5f && fabsf(y - lastY) <= 0.5f)
                continue;
            lastX = x;
            lastY = y;
            const float rho = v.radius[i];
            const float rr = rho * rho;
            // The negated test also skips a NaN radius.
            if (!(rr > 0.0f))
                continue;
            // Square of half-size n around the truncated centre; the loops start at column and row
            // 0, so parts of the dot at negative coordinates are not drawn.
            const int n = (int)(rho + 0.5f), x0 = (int)x, y0 = (int)y;
            for (int j = y0 - n > 0 ? y0 - n : 0; j <= y0 + n; ++j)
                for (int c = x0 - n > 0 ? x0 - n : 0; c <= x0 + n; ++c) {
                    const float d2 = ((float)c - x) * ((float)c - x) + ((float)j - y) * ((float)j - y);
                    if (!(d2 < rr))
                        continue;
                    // d2 < rr keeps the index below 65535; the table falls from 65535 at the
                    // centre to 0 at the rim, e.g. d2/rr = 0.25 gives sqrt(1 - 0.5) x 65535, about
                    // 46340.
                    const uint16_t value = (uint16_t)RZ_itemp_table[(int)(d2 * 65535.0f / rr)];
                    // Each dot is mirrored into all four corners, and below it is also mirrored
                    // with rows and columns swapped, giving eightfold symmetry where the picture
                    // allows it.
                    if (c < w && j < h) {
                        RaiseCell(v.density + (size_t)j * (size_t)w + (size_t)c, value);
                        RaiseCell(v.density + (size_t)j * (size_t)w + (size_t)(w - 1 - c), value);
                        RaiseCell(v.density + (size_t)(h - 1 - j) * (size_t)w + (size_t)c, value);
                        RaiseCell(v.density + (size_t)(h - 1 - j) * (size_t)w + (size_t)(w - 1 - c), value);
                    }
                    if (j < w && c < h) {
                        RaiseCell(v.density + (size_t)c * (size_t)w + (size_t)j, value);
                        RaiseCell(v.density + (size_t)c * (size_t)w + (size_t)(w - 1 - j), value);
                        RaiseCell(v.density + (size_t)(h - 1 - c) * (size_t)w + (size_t)j, value);
                        RaiseCell(v.density + (size_t)(h - 1 - c) * (size_t)w + (size_t)(w - 1 - j), value);
                    }
                }
        }
    }
}

struct OrnamentKernel {
    using V = OrnamentV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        // B is the dot strength as 0..1, mixing the source toward the ornament colour.
        const float B = (float)v.density[(size_t)y * (size_t)v.width + (size_t)x] * RZ_FRAME_TOFLOAT;
        return RZ_float3{s.x * (1.0f - B) + v.colour[0] * B, s.y * (1.0f - B) + v.colour[1] * B,
                         s.z * (1.0f - B) + v.colour[2] * B};
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t row = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + row * 3;
        uint16_t* d = v.destination + row * 3;
        const int col[3] = {(int)(v.colour[0] * 65535.0f), (int)(v.colour[1] * 65535.0f),
                            (int)(v.colour[2] * 65535.0f)};
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            // Fixed-point mix: the density shifted by 2 gives a weight out of 16384.
            const int q = v.density[row + (size_t)x] >> 2;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(((int64_t)s[c] * (16384 - q) + (int64_t)col[c] * q) >> 14);
        }
    }
};

void RZ_Task_calcPixelOrnament(TaskFuncParams tp) { RZ_FrameTaskFull<OrnamentKernel>(tp); }
void RZ_Task_calcPixelOrnament_reduced(TaskFuncParams tp) { RZ_FrameTaskReduced<OrnamentKernel>(tp); }

}  // namespace

int RZ_calcPixelPointilize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, RZ_Params* params)
{
    PointV& v = s_point;
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    const int w = v.width, h = v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    // Each buffer is requested only if the one before it was obtained, so a failure leaves the
    // later pointers null.
    uint16_t* vivid = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* temp = vivid ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    uint16_t* A = temp ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6)) : nullptr;
    uint16_t* B = A ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6)) : nullptr;
    auto release = [&] {
        RZ_FrameFree(vivid);
        RZ_FrameFree(temp);
        RZ_FrameFree(A);
        RZ_FrameFree(B);
    };
    if (B == nullptr || RZ_FramePrepareLayer(&v, 2, 3) != RZ_OK) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    const float s = params->previewscalingfactor;
    // Spreading steps: 1 + 49 x slider x previewscalingfactor^2, e.g. 50 at full scale and 13 at
    // half scale with the slider at 1.
    const int N = (int)(1.0f + params->p[0][0] * 49.0f * s * s);
    v.q = (int)(powf(params->p[1][0], 0.9f) * 0.98f * 256.0f);
    v.kr = (int)(params->lumr * 16384.0f);
    v.kg = (int)(params->lumg * 16384.0f);
    v.kb = (int)(params->lumb * 16384.0f);
    v.vivid = vivid;
    TaskParams.pv = &v;
    // The vividness map is built from the source before it is blurred.
    if (!RZ_FramePre2Pass(RZ_TaskPreSat_calcPixelPointilize, &TaskParams, h)) {
        release();
        return RZ_OK;
    }
    // Radius 2 in 2 passes: one box pass of radius 1 each way, twice.
    if (RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(2, 2, w, h, vivid, vivid, 2, 2, temp) != 0) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    for (int i = 0; i < N; ++i) {
        // The steps alternate: step 0 reads the source and writes B, odd steps read B and write A,
        // and even steps after that read A and write B.
        v.input = i == 0 ? v.source : (i % 2 == 1 ? B : A);
        v.output = i % 2 == 0 ? B : A;
        if (!RZ_FramePre2Pass(RZ_Task_calcPixelPointilize, &TaskParams, h)) {
            release();
            return RZ_OK;
        }
        // Progress is posted every eighth step, up to 90% of this driver's span.
        if (i % 8 == 0)
            C_AddMessage(category, (float)(i + 1) * 0.9f / (float)N * progressdelta + progressstart);
    }
    // The last step writes B when N is odd and A when N is even.
    v.layer = N % 2 == 1 ? B : A;
    v.base = v.source;
    // Full progress is reported only when the layer finish returns true.
    if (RZ_FrameLayerFinish(&TaskParams, &v, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN))
        RZ_FrameStageProgress(1.0f);
    release();
    return RZ_OK;
}

int RZ_calcPixelOrnament(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned, unsigned, RZ_Params* params)
{
    OrnamentV& v = s_orn;
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    const int w = v.width, h = v.height;
    // Density map of w x h x 2 bytes in the scratch buffer; only the two profiles are freed by
    // release.
    uint16_t* density = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 2));
    float* radius = density ? static_cast<float*>(RZ_FrameAlloc(RZ_ORNAMENT_STEPS * sizeof(float))) : nullptr;
    float* strength = radius ? static_cast<float*>(RZ_FrameAlloc(RZ_ORNAMENT_STEPS * sizeof(float))) : nullptr;
    auto release = [&] {
        RZ_FrameFree(radius);
        RZ_FrameFree(strength);
    };
    if (strength == nullptr || RZ_FramePrepareLayer(&v, 8, 9) != RZ_OK) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    const float (*p)[256] = params->p;
    // From the fixed seed, every variant slider value reseeds variants + 1 times from two draws,
    // so each variant gives its own repeatable sequence.
    RZ_UI_SetRandomSeed(RZ_ORNAMENT_SEED);
    const int variants = (int)(p[6][0] * 10000.0f);
    for (int i = 0; i <= variants; ++i) {
        const int a = RZ_rand(), b = RZ_rand();
        RZ_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    std::memset(density, 0, (size_t)w * (size_t)h * 2);
    int r[6];
    for (int& k : r)
        k = RZ_rand() & 0x7fff;
    v.e = 1.5f * p[2][0];
    // c is the step count before clamping, e.g. slider 0.01 with e = 1.5 gives 751; C is held
    // within the length of the profile arrays.
    const float c = 1.0f + p[0][0] * 50000.0f * v.e;
    int C = (int)c;
    C = C < 0 ? 0 : (C > RZ_ORNAMENT_STEPS ? RZ_ORNAMENT_STEPS : C);
    const float s = params->previewscalingfactor;
    const float a = p[5][0];
    for (int i = 0; i < C; ++i) {
        const float t = (float)i * (1.0f / c);
        // Dot radius along the path: 0 at the first step, largest halfway, sqrt(sin(pi t)) in
        // shape.
        radius[i] = (1.0f + 49.0f * p[1][0]) * s * sqrtf(sinf(3.14159265f * t));
        // Strength scale: 1 at the start, falling by up to a (row 5) as t^0.25 grows.
        strength[i] = (1.0f - a) + (1.0f - powf(t, 0.25f)) * a;
    }
    // Dot profile sqrt(1 - sqrt(d2/rr)) x 65535, indexed by the squared distance relative to the
    // radius.
    RZ_itemp_table[0] = 65535;
    for (int i = 1; i < 65536; ++i)
        RZ_itemp_table[i] = (int)(sqrtf(1.0f - sqrtf((float)i * (1.0f / 65535.0f))) * 65535.0f);
    const float wob = (p[4][0] * 2.0f + 0.05f) * 2.0f;
    const float spread[6] = {0.75f, 0.75f, 1.5f, 1.5f, 2.0f, 2.0f}, base[6] = {0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 1.0f};
    for (int j = 0; j < 6; ++j)
        v.F[j] = ((float)r[j] / 32767.0f * spread[j] + base[j]) * wob;
    // Rays from 1 (slider 0) to 40 (slider 1), as RZ_TaskDots_calcPixelOrnament truncates R.
    v.R = p[3][0] * 39.0f + 1.1f;
    v.steps = C;
    v.density = density;
    v.radius = radius;
    v.strength = strength;
    TaskParams.pv = &v;
    // The ranges of a one-thread run, each drawn for all rays at once (the rays are
    // independent and the stamps an atomic maximum).
    const int tasks = RZ_FrameThreads();
    // Each range of steps is drawn by all tasks and awaited before the next, so cancelling is
    // checked between ranges; because every ray covers a whole range in one call and dots combine
    // by maximum, the density map does not depend on the thread count.
    for (int g = 0; g < RZ_ORNAMENT_RANGES; ++g) {
        TaskParams.yfrom = RZ_BandEnd(g, RZ_ORNAMENT_RANGES, C);
        TaskParams.yto = RZ_BandEnd(g + 1, RZ_ORNAMENT_RANGES, C);
        for (int k = 0; k < tasks; ++k) {
            TaskParams.taskidx = k;
            TaskParams.taskcount = tasks;
            C_AddTask(RZ_TaskDots_calcPixelOrnament, TaskParams);
        }
        C_WaitTasks();
        if (RZ_FrameCancelled()) {
            release();
            return RZ_OK;
        }
        // Each finished range adds 0.25 of the progress span.
        C_AddMessage(category, (float)(g + 1) * 0.25f * progressdelta + progressstart);
    }
    // Ornament colour from entries 2..4 of colour row 7.
    v.colour[0] = p[7][2];
    v.colour[1] = p[7][3];
    v.colour[2] = p[7][4];
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelOrnament, RZ_Task_calcPixelOrnament_reduced,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    release();
    return RZ_OK;
}
