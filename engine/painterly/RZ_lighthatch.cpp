// Light drawing and hatching (see RZ_lighthatch.h).
#include "painterly/RZ_lighthatch.h"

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

// Task record shared by both drivers and their tasks.
TaskFuncParams TaskParams;

// ---- Light drawing ----------------------------------------------------------------------------

struct LightV : TaskParamsV {
    uint16_t* edge = nullptr;  // E
    uint16_t* glow = nullptr;  // A
    float c = 0.0f;            // edge threshold
    float weight = 0.0f;       // add weight of the running glow pass
    // Gain, grey share and source share of the blend.
    float e = 0.0f, f = 0.0f, b = 0.0f;
};
LightV s_light;

// Mean level of a pixel: (R + G + B) / 65535 / 3.
inline float Grey(const uint16_t* p) { return (float)((int)p[0] + (int)p[1] + (int)p[2]) / 65535.0f / 3.0f; }

// Edge pass: at the picture's border the edge row or column stands in for the missing neighbour,
// and each Grey term averages the three channels.
void RZ_TaskSobel_calcPixelLightPaint(TaskFuncParams tp)
{
    const LightV& v = *static_cast<const LightV*>(tp.pv);
    const int w = v.width, h = v.height;
    const float c = v.c;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* up = v.source + (size_t)(y > 0 ? y - 1 : 0) * (size_t)w * 3;
        const uint16_t* mid = v.source + (size_t)y * (size_t)w * 3;
        const uint16_t* down = v.source + (size_t)(y + 1 < h ? y + 1 : h - 1) * (size_t)w * 3;
        uint16_t* e = v.edge + (size_t)y * (size_t)w * 3;
        for (int x = 0; x < w; ++x, e += 3) {
            const size_t l = (size_t)(x > 0 ? x - 1 : 0) * 3, m = (size_t)x * 3;
            const size_t r = (size_t)(x + 1 < w ? x + 1 : w - 1) * 3;
            // Horizontal and vertical gradients of the mean levels, with weights 1, 3, 1.
            const float gx = Grey(up + l) + 3.0f * Grey(mid + l) + Grey(down + l) - Grey(up + r) -
                             3.0f * Grey(mid + r) - Grey(down + r);
            const float gy = Grey(up + l) + 3.0f * Grey(up + m) + Grey(up + r) - Grey(down + l) -
                             3.0f * Grey(down + m) - Grey(down + r);
            // The magnitude above the threshold c is rescaled to 0..1: with c = 0.5, a magnitude
            // of 0.75 gives 0.5. c is at most 0.95, so 1 - c never reaches zero.
            float k = (sqrtf(gx * gx + gy * gy) - c) / (1.0f - c);
            k = k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = (uint16_t)(int)((float)mid[m + (size_t)ch] * k);
        }
    }
}

void RZ_TaskAdd_calcPixelLightPaint(TaskFuncParams tp)
{
    const LightV& v = *static_cast<const LightV*>(tp.pv);
    // Rows yfrom .. yto are handled as one flat run of channel values.
    const size_t from = (size_t)tp.yfrom * (size_t)v.width * 3, to = (size_t)tp.yto * (size_t)v.width * 3;
    for (size_t i = from; i < to; ++i) {
        // Adds the current edge picture at this pass's weight and saturates at 65535.
        const int a = (int)((float)v.glow[i] + (float)v.edge[i] * v.weight);
        v.glow[i] = (uint16_t)(a < 65535 ? a : 65535);
    }
}

// The glow over the source: grey share f, gain e, source share b; the geometry weight u
// weighs the effect here and again in the frame's finishing.
void RZ_TaskBlend_calcPixelLightPaint(TaskFuncParams tp)
{
    const LightV& v = *static_cast<const LightV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* g = v.glow + (size_t)y * (size_t)v.width * 3;
        RZ_FrameBlendRow(v, v.source, 3, y, [&](RZ_float3 s, int x, int yy) {
            const float u = RZ_FrameGeometryOpacity(v, x, yy);
            const RZ_float3 a = RZ_FrameReadPixel(g + (size_t)x * 3);
            const float mean = (a.x + a.y + a.z) * 0.3333f;
            auto mix = [&](float sc, float ac) {
                // f = 1 gives the grey mean, f = 0 the glow's own colour, and a negative f pushes
                // the colour away from the mean (f = -1 gives 2 ac - mean).
                const float t = ac * (1.0f - v.f) + mean * v.f;
                // With u = 1, b = 1 and e = 0 the source stays as it is; the sum is clipped only
                // from above, at 1.
                const float r = sc * (1.0f - u) + (sc * v.b + t * v.e) * u;
                return r < 1.0f ? r : 1.0f;
            };
            return RZ_float3{mix(s.x, a.x), mix(s.y, a.y), mix(s.z, a.z)};
        });
    }
}

// ---- Hatching ---------------------------------------------------------------------------------

struct HatchV : TaskParamsV {
    uint16_t* canvas = nullptr;  // picture the strokes are drawn into
    float dx = 0.0f;             // column shift per row
    int first = 0, end = 0;      // stroke numbers of the chunk
};
HatchV s_hatch;

// Strokes per chunk (the size of the shared tables the driver fills).
constexpr int kHatchChunk = 65536;

inline void StrokeBlend(uint16_t* p, const uint16_t* c, int q)
{
    // q is a 14-bit fixed-point weight, 0..16383; the two weights sum to 16383 and are divided by
    // 16384, so q = 16383 over a colour of 65535 gives 65531.
    for (int ch = 0; ch < 3; ++ch)
        p[ch] = (uint16_t)(((int)p[ch] * (16383 - q) + (int)c[ch] * q) >> 14);
}

void RZ_Task_calcPixelHatching(TaskFuncParams tp)
{
    const HatchV& v = *static_cast<const HatchV*>(tp.pv);
    const int w = v.width, h = v.height;
    // Flag 65535 means not yet drawn. A task claims a stroke only when its rows k0 .. k1 lie
    // inside the task's own band, and the bands do not overlap, so one task at most claims it.
    // Strokes that cross a band border are left for the final task over rows -h .. 2h.
    for (int k = v.first; k < v.end; ++k) {
        const int j = k - v.first;
        if (RZ_itemp_table[j] != 65535)
            continue;
        const float x0 = RZ_temp_table[j], y0 = RZ_temp2_table[j];
        const float a = RZ_temp3_table[j], len = RZ_temp4_table[j];
        const int k0 = (int)y0;
        int k1 = k0 + (int)(2.0f * len);
        if (k0 < tp.yfrom || k1 >= tp.yto)
            continue;
        // Claimed before the off-picture test, so strokes wholly above or below the picture are
        // also marked done.
        RZ_itemp_table[j] = 0;
        if (k0 >= h || k1 < 0)
            continue;
        // The colour is sampled at the stroke's middle (len rows down and len x dx columns
        // across), clamped into the picture, from the canvas as drawn so far.
        int cx = (int)(v.dx * len + x0), cy = (int)(len + y0);
        cx = cx < 0 ? 0 : (cx >= w ? w - 1 : cx);
        cy = cy < 0 ? 0 : (cy >= h ? h - 1 : cy);
        const uint16_t* cp = v.canvas + ((size_t)cy * (size_t)w + (size_t)cx) * 3;
        const uint16_t colour[3] = {cp[0], cp[1], cp[2]};
        // Drawing stops at the last row; rows above the picture are skipped below.
        if (k1 >= h)
            k1 = h - 1;
        for (int r = k0; r < k1; ++r) {
            const int t = r - k0;
            const float x = x0 + (float)t * v.dx;
            const int xi = (int)x;
            if (xi < 0 || xi >= w || r < 0)
                continue;
            const float pos = (float)t / (2.0f * len);
            // Profile F rises to 1 at 80 % of the length and falls back to 0 at its end; pos 0.4
            // and pos 0.9 both give 0.5.
            const float F = pos < 0.8f ? 1.25f * pos : 1.0f - 5.0f * (pos - 0.8f);
            // w1 weighs the left pixel of the two the stroke covers, by the fractional column, the
            // opacity a and the profile F.
            const float w1 = (1.0f - (x - (float)xi)) * a * F;
            const float w2 = (1.0f - w1) * a * F;
            uint16_t* p = v.canvas + ((size_t)r * (size_t)w + (size_t)xi) * 3;
            StrokeBlend(p, colour, (int)(w1 * 16383.0f));
            if (xi + 1 < w)
                StrokeBlend(p + 3, colour, (int)(w2 * 16383.0f));
        }
    }
}

// Queues the task, or runs it here when the pool refuses it (cancel request): a begun
// drawing is completed.
void QueueOrRun(RZ_TaskFunc task, const TaskFuncParams& tp)
{
    if (!RZ_TryAddTask(task, tp))
        task(tp);
}

// One chunk of strokes: the fixed bands, then the final task over rows -h .. 2h alone.
void DrawChunk(TaskFuncParams* tp, int h)
{
    const int T = RZ_HATCHING_BANDS;
    for (int k = 0; k < T; ++k) {
        // Band bounds are computed in 64 bits so k x h cannot overflow; with h = 1000 and T = 8,
        // band 2 covers rows 250 .. 375.
        const int from = (int)((int64_t)k * h / T), to = (int)((int64_t)(k + 1) * h / T);
        tp->yfrom = from > 0 ? from : 0;
        tp->yto = to < h ? to : h;
        tp->taskidx = k;
        tp->taskcount = T;
        QueueOrRun(RZ_Task_calcPixelHatching, *tp);
    }
    // All band tasks must finish before the final task, which relies on their claim flags; the
    // final task runs alone, so nothing else draws into the canvas meanwhile.
    C_WaitTasks();
    tp->yfrom = -h;
    tp->yto = 2 * h;
    QueueOrRun(RZ_Task_calcPixelHatching, *tp);
    C_WaitTasks();
}

}  // namespace

int RZ_calcPixelLightPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, RZ_Params* params)
{
    LightV& v = s_light;
    // 1 means go on; any other value is returned as the driver's result.
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    const int w = v.width, h = v.height;
    const size_t bytes = (size_t)w * (size_t)h * 6;
    uint16_t* A = static_cast<uint16_t*>(RZ_FrameAlloc(bytes));
    // Each picture is requested only when the one before it was had, so a failure leaves every
    // later pointer null.
    uint16_t* E = A ? static_cast<uint16_t*>(RZ_FrameAlloc(bytes)) : nullptr;
    // Glow passes: 1 at row 3 = 0, 5 at 0.5 (1 + 4.5 truncated) and 10 at 1. A single pass needs
    // no blur, and so no working picture.
    const int n = (int)(1.0f + 9.0f * params->p[3][0]);
    // The blur's working picture, taken with the others so that nothing fails half way.
    uint16_t* temp = E && n > 1 ? static_cast<uint16_t*>(RZ_FrameAlloc(bytes)) : nullptr;
    auto release = [&] {
        RZ_FrameFree(A);
        RZ_FrameFree(E);
        RZ_FrameFree(temp);
    };
    // Layer rows 5 (combo) and 6 (geometry); any failure returns -1 with the destination
    // untouched.
    if (E == nullptr || (n > 1 && temp == nullptr) || RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    const float s = params->previewscalingfactor;
    // Gain: row 0 = 0.5 at scaling 1 gives 2.1; a smaller preview scaling gives more gain.
    v.e = params->p[0][0] * 6.0f * (1.0f - 0.3f * s);
    v.c = 0.95f * params->p[1][0];
    // Grey share: 1 at row 2 = 0, 0 at 0.5 and -1 at 1.
    v.f = (1.0f - params->p[2][0]) * 2.0f - 1.0f;
    v.b = params->p[4][0];
    v.edge = E;
    v.glow = A;
    TaskParams.pv = &v;
    // A cancelled edge pass returns 0 before anything is written to the destination.
    if (!RZ_FrameMainPass(RZ_TaskSobel_calcPixelLightPaint, &TaskParams, h, RZ_FRAME_PROGRESS_NONE)) {
        release();
        return RZ_OK;
    }
    RZ_FrameStageProgress(0.25f);
    // The glow starts black and only accumulates the edge passes.
    std::memset(A, 0, bytes);
    const float scaleWeight = powf(s, 0.85f);
    for (int i = 0; i < n; ++i) {
        // Each pass adds a little less (0.3, 0.29, 0.28 and so on, times s^0.85), so the sharp
        // edge picture counts most and the increasingly blurred ones count less.
        v.weight = (0.3f - 0.01f * (float)i) * scaleWeight;
        if (!RZ_FrameMainPass(RZ_TaskAdd_calcPixelLightPaint, &TaskParams, h, RZ_FRAME_PROGRESS_NONE)) {
            release();
            return RZ_OK;
        }
        // A failed blur would leave the glow short of its passes: reported, not drawn.
        if (i + 1 < n &&
            RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc((int)(30.0f * s), 2, w, h, E, E, 6, 6, temp) != 0) {
            release();
            return RZ_ERR_NOMEMORY;
        }
        // Progress runs from 0.25 to 0.75 over the passes.
        RZ_FrameStageProgress(0.5f * (float)(i + 1) / (float)n + 0.25f);
        if (RZ_FrameCancelled()) {
            release();
            return RZ_OK;
        }
    }
    // The blend writes the destination straight from the source and the glow (the same
    // per-pixel result as blending into the glow picture and copying it).
    RZ_FrameMainPass(RZ_TaskBlend_calcPixelLightPaint, &TaskParams, h,
                     RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameStageProgress(1.0f);
    release();
    return RZ_OK;
}

int RZ_calcPixelHatching(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned, unsigned, RZ_Params* params)
{
    HatchV& v = s_hatch;
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    const int w = v.width, h = v.height;
    const size_t bytes = (size_t)w * (size_t)h * 6;
    uint16_t* copy = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (RZ_FramePrepareLayer(&v, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // Without the untouched copy only the plain stroked picture can be made.
    if (copy == nullptr && RZ_FrameUseFullTask(&v))
        return RZ_ERR_NOMEMORY;
    // The copy is taken before the destination is overwritten, because source and destination may
    // be the same picture.
    if (copy != nullptr)
        std::memcpy(copy, source, bytes);
    if (destination != source)
        std::memcpy(destination, source, bytes);

    const float s = params->previewscalingfactor;
    // Stroke count: w = h = 1000 with row 0 = 1 gives 500000 strokes in eight chunks; row 0 = 0
    // gives 5000.
    const int n = (int)((float)(h + w) * 250.0f * (0.01f + 0.99f * params->p[0][0]));
    // Half-length: h = 1000, s = 1 and row 1 = 1 give about 63 rows (1000^0.6 is about 63.1); a
    // stroke covers 2 x len rows.
    const float L0 = sqrtf(s) * powf((float)h, 0.6f) * (0.01f + 0.99f * params->p[1][0]);
    // Slant from -2 to 2 columns per row.
    v.dx = (params->p[2][0] - 0.5f) * 4.0f;
    const float strength = params->p[3][0];
    v.canvas = destination;
    // A fixed seed, so the same settings draw the same strokes on every run.
    RZ_UI_SetRandomSeed(305419896);
    TaskParams.pv = &v;
    for (int i0 = 0; i0 < n; i0 += kHatchChunk) {
        const int i1 = i0 + kHatchChunk < n - 1 ? i0 + kHatchChunk : n - 1;
        const float U = (float)(i1 - i0 + 1);
        for (int k = i0; k < i1; ++k) {
            const int j = k - i0;
            const float r1 = (float)(RZ_rand() & 0x7fff) / 32768.0f;
            // Start columns run from -0.1 w to 1.1 w, so strokes also enter from the sides.
            RZ_temp_table[j] = (r1 * 1.2f - 0.1f) * (float)w;
            // Start rows rise with the stroke's place in the chunk, from -0.2 h toward 1.2 h, so
            // each chunk sweeps the picture from top to bottom.
            RZ_temp2_table[j] = ((float)j / U * 1.4f - 0.2f) * (float)h;
            const float r2 = (float)(RZ_rand() & 0x7fff) / 32768.0f;
            // Opacity up to 0.4 x row 3.
            RZ_temp3_table[j] = r2 * 0.4f * strength;
            const float r3 = (float)(RZ_rand() & 0x7fff) / 32768.0f;
            const float len = L0 * (r3 * 0.5f + 0.5f);
            // Held at 1 at least, so the profile's division by 2 x len never divides by zero.
            RZ_temp4_table[j] = len >= 1.0f ? len : 1.0f;
            RZ_itemp_table[j] = 65535;
        }
        v.first = i0;
        v.end = i1;
        DrawChunk(&TaskParams, h);
        C_AddMessage(category, (float)i0 / (float)n * progressdelta + progressstart);
    }
    if (copy == nullptr)
        return RZ_OK;
    static RZ_FrameLayerV layer;
    // The layer pass blends the stroked destination (layer) over the untouched copy (base), with
    // the common fields taken from v.
    static_cast<TaskParamsV&>(layer) = v;
    layer.layer = destination;
    layer.layerchannels = 3;
    layer.base = copy;
    layer.basechannels = 3;
    TaskParams.pv = &layer;
    // Without a full task, the stroked destination is already the result.
    if (!RZ_FrameUseFullTask(&layer))
        return RZ_OK;
    // The strokes are in the destination already: the layer pass completes it even when a
    // cancel request arrived (then on this thread).
    if (RZ_FrameCancelled()) {
        TaskParams.yfrom = 0;
        TaskParams.yto = h;
        RZ_TaskLayer_calcPixelFrame(TaskParams);
        return RZ_OK;
    }
    RZ_FrameLayerFinish(&TaskParams, &layer, false, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
