// Iterative de-noise (see RZ_denoiseiterative.h).
#include "denoise/RZ_denoiseiterative.h"

#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "denoise/RZ_denoisecommon.h"
#include "frame/RZ_maskdetail.h"

namespace {

// K scales 16-bit samples into the float range used by RZ_FrameReadPixel.
constexpr float K = RZ_FRAME_TOFLOAT;

// lum is rebuilt from the current picture before every step. panorama decides whether columns
// wrap.
struct IterV : TaskParamsV {
    const uint16_t* lum = nullptr;
    const uint16_t* iterated = nullptr;  // the final blend's effect picture
    float strength = 0.0f;               // S of the running iteration
    int panorama = 0;
};

TaskFuncParams TaskParams;
IterV s_v;
// The copy is kept outside the driver so that the variance pass can be handed a changed record
// while the caller's stays unwritten.
RZ_Params s_copy;  // the variance pass's record (the caller's is never written)

void RZ_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[3]);
}

// Store truncates toward zero and clamps to 0..65535; negatives and NaN give 0.
inline uint16_t Store(float r) { return !(r > 0.0f) ? 0 : r > 65535.0f ? 65535 : (uint16_t)(int)r; }

// One evening step over the task's rows, from v.source into v.destination.
void RZ_Task_calcPixelDeNoiseIterative(TaskFuncParams tp)
{
    const IterV& v = *static_cast<const IterV*>(tp.pv);
    const int w = v.width, h = v.height;
    // For example, S = 0.5 gives b ≈ 0.84 and d ≈ 0.0625. A weak S thus keeps b high and makes d
    // small.
    const float b = RZ_pow(v.strength, 0.25f), d = RZ_pow(v.strength, 4.0f);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        for (int x = 0; x < w; ++x) {
            const int cols[3] = {x > 0 ? x - 1 : (v.panorama ? w - 1 : 0), x,
                                 x + 1 < w ? x + 1 : (v.panorama ? 0 : w - 1)};
            const size_t px = (size_t)y * (size_t)w + (size_t)x;
            const uint16_t* s = v.source + px * 3;
            uint16_t* out = v.destination + px * 3;
            // yc is the centre luminance. lo, hi and sum are taken over the clamped or wrapped 3 x
            // 3 window of the luminance map.
            const int yc = v.lum[px];
            int lo = 65535, hi = 0, sum = 0;
            for (int r : rows)
                for (int c : cols) {
                    const int l = v.lum[(size_t)r * (size_t)w + (size_t)c];
                    lo = l < lo ? l : lo;
                    hi = l > hi ? l : hi;
                    sum += l;
                }
            if (yc == 0 || hi == lo) {  // black or flat: the pixel as it is
                out[0] = s[0];
                out[1] = s[1];
                out[2] = s[2];
                continue;
            }
            // Y = min(1, range × (1 + 10 (1 - d))). With a range of 0.05 and S = 0.5, the factor
            // is about 10.4, so Y ≈ 0.52; larger ranges reach 1, and the window then counts as
            // detail.
            const float Y = RZ_min(1.0f, (float)(hi - lo) * K * ((1.0f - d) * 10.0f + 1.0f));
            // a is one gain for all three channels. It is 1 when b = 0 or Y = 1, and otherwise
            // leans toward mean / yc. For example, yc = 1000 with a mean of 900, Y = 0 and b = 1
            // gives a = 0.9.
            const float a = (1.0f - b) + b * (Y + (1.0f - Y) * ((float)sum * 0.111111f) / ((float)yc + 0.001f));
            const float J = RZ_temp2_table[yc];
            for (int ch = 0; ch < 3; ++ch) {
                const float c = (float)s[ch];
                // The output is c (1 + J (a - 1)), so the curve weight J at the centre luminance
                // decides how much of the gain is applied.
                out[ch] = Store(c * (1.0f - J) + c * a * J);
            }
        }
    }
}

// Final blend: the iterated picture over the caller's source by the layer row and geometry.
void RZ_Task_blendPixelDeNoiseIterative(TaskFuncParams tp)
{
    const IterV& v = *static_cast<const IterV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameBlendRow(v, v.source, v.sourcechannels, y, [&v](RZ_float3, int x, int yy) {
            return RZ_FrameReadPixel(v.iterated + ((size_t)yy * (size_t)v.width + (size_t)x) * 3);
        });
}

// Progress span of the running kernel, restored when the driver ends.
struct ProgressSpan {
    float start = progressstart, delta = progressdelta;
    ~ProgressSpan()
    {
        progressstart = start;
        progressdelta = delta;
    }
};

}  // namespace

int RZ_calcPixelDeNoiseIterative(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    // The variance pass's record: "Schärfe" and curve from rows 2 and 3, normal at 100 %,
    // no geometry.
    s_copy = *params;
    // The variance pass reads its sharpness from row 1 and its curve from row 2 of the copy. Row 3
    // becomes normal at 100, and row 4 is cleared.
    s_copy.p[1][0] = params->p[2][0];
    std::memcpy(s_copy.p[2], params->p[3], sizeof(s_copy.p[2]));
    s_copy.p[3][0] = 0.0f;
    s_copy.p[3][1] = 100.0f;
    std::memset(s_copy.p[4], 0, sizeof(s_copy.p[4]));
    s_copy.geometry_needed = 0;

    // One block of 14 bytes per pixel holds two 6-byte pictures followed by a 16-bit luminance
    // map. The offsets are counted in uint16_t, so next starts 6 bytes per pixel in and lum starts
    // 12 bytes per pixel in.
    uint16_t* block = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * (2 * 6 + 2)));
    if (block == nullptr)
        return RZ_ERR_NOMEMORY;
    uint16_t* current = block;
    uint16_t* next = block + pixels * 3;
    uint16_t* lum = block + pixels * 6;
    // Every return after the allocation goes through release, so the block is freed exactly once.
    auto release = [&](int rc) {
        RZ_FrameFree(block);
        return rc;
    };

    const ProgressSpan span;
    // The variance pass gets the first half of the span, and its start stays where it was.
    // Afterwards, the start moves on by that half.
    progressdelta = span.delta * 0.5f;
    // The variance result lands in current and never in the caller's destination. Any failure
    // there is reported as -1.
    if (RZ_calcPixelDeNoiseVariance(width, height, source, current, 6, 6, &s_copy) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FrameCancelled())
        return release(RZ_OK);
    progressstart = span.start + progressdelta;

    // The variance driver has finished with the shared record; this driver's passes follow.
    RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (RZ_FramePrepareLayer(&s_v, 4, 5) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    s_v.lum = lum;
    TaskParams.pv = &s_v;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDeNoiseIterative, &TaskParams))
        return release(RZ_OK);

    // For example, v = 0 gives 1 step, v = 0.5 gives 5 steps, and v = 1 gives 10.
    const int n = RZ_imax(1, (int)(9.0f * params->p[1][0] + 1.0f));
    const float S0 = 0.99f * params->p[2][0];
    for (int i = 0; i < n; ++i) {
        // The map is rebuilt from current before each step because the previous step changed it.
        if (RZ_calcMaskLumPic(current, lum, nullptr, w, h, params) != RZ_OK || RZ_FrameCancelled())
            return release(RZ_OK);
        // With n = 4 and S0 = 0.99, the steps use 0.99, 0.7425, 0.495 and 0.2475; the strength
        // falls linearly and never reaches 0.
        s_v.strength = S0 - (float)i * S0 / (float)n;
        s_v.source = current;
        s_v.destination = next;
        if (!RZ_FrameMainPass(RZ_Task_calcPixelDeNoiseIterative, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
            return release(RZ_OK);
        uint16_t* t = current;  // the next picture becomes the current one
        current = next;
        next = t;
        C_AddMessage(category, progressstart + progressdelta * (float)(i + 1) / (float)n);
    }

    // The final blend writes the destination directly: once begun it is finished.
    s_v.source = source;
    // Since n is at least 1, current holds the last step's result after the final swap.
    s_v.iterated = current;
    s_v.destination = destination;
    if (!RZ_FrameCancelled())
        RZ_FrameMainPass(RZ_Task_blendPixelDeNoiseIterative, &TaskParams, h,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return release(RZ_OK);
}
