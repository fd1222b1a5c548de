// Gap-filling de-noise (see RZ_denoisegapfill.h).
#include "denoise/RZ_denoisegapfill.h"

#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "denoise/RZ_denoisecommon.h"
#include "denoise/RZ_denoisemedian.h"

namespace {

struct GapfillV : TaskParamsV {
    const uint16_t* in = nullptr;      // the pass source (the picture, or the pass before)
    const uint16_t* last = nullptr;    // the last pass result, for the layer pass
    const int* wrap = nullptr;         // column table of the wrapped tasks
    float threshold = 0.0f, smoothing = 0.0f;
};

// TaskParams and s_v are file-wide statics that RZ_DeNoiseBegin fills in. Every band task of a
// pass reads them, which is why only one run may be active at a time.
TaskFuncParams TaskParams;
GapfillV s_v;

// This pre-pass fills the task's part of RZ_temp2_table from the masking curve in row 3. The table
// is indexed by 16-bit luminance, and the passes read it as the weight wm.
void RZ_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[3]);
}

inline void Keep(const uint16_t* s, uint16_t* d)
{
    RZ_FrameWritePixel(d, RZ_FrameReadPixel(s));
}

// Runs one pass over the task's rows. Geometry adds the per-pixel opacity test, and Pano takes the
// neighbour columns from the wrap table instead of clamping them. Rows above and below are clamped
// at the picture edges in all four forms.
template <bool Geometry, bool Pano>
void GapfillRows(TaskFuncParams tp)
{
    const GapfillV& v = *static_cast<const GapfillV*>(tp.pv);
    const RZ_Params* p = v.params;
    const int w = v.width, h = v.height;
    // The luminance weights are held in 14-bit fixed point so that a neighbour's luminance comes
    // from integer products. Shifting right by 14 puts it back on the 0..65535 scale of L.
    const int64_t cr = (int)(p->lumr * 16384.0f), cg = (int)(p->lumg * 16384.0f), cb = (int)(p->lumb * 16384.0f);
    const float th = v.threshold, sm = v.smoothing;
    // floor = min(th / 4, 0.02), and differences below it count as flat. For example, th = 0.04
    // gives a floor of 0.01, and th = 0.2 gives 0.02.
    const float floor = th * 0.25f < 0.02f ? th * 0.25f : 0.02f;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // At y = 0 the upper row repeats row 0, and at the last row the lower row repeats that
        // row.
        const uint16_t* rows[3] = {v.in + (size_t)(y > 0 ? y - 1 : 0) * (size_t)w * 3,
                                   v.in + (size_t)y * (size_t)w * 3,
                                   v.in + (size_t)(y + 1 < h ? y + 1 : h - 1) * (size_t)w * 3};
        uint16_t* d = v.destination + (size_t)y * (size_t)w * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            const uint16_t* c = rows[1] + (size_t)x * 3;
            // The negated test also copies a pixel whose opacity is NaN.
            if (Geometry && !(RZ_FrameGeometryOpacity(v, x, y) > 0.0f)) {
                Keep(c, d);
                continue;
            }
            const RZ_float3 I = RZ_FrameReadPixel(c);
            // L is the centre's luminance on the 0..65535 scale. It serves both as the reference
            // for D and as the index into the curve table.
            const int L = (int)(65535.0f * (p->lumr * I.x + p->lumg * I.y + p->lumb * I.z));
            // The wrap table is read at w + x - 1 and w + x + 1, so a row needs entries w - 1
            // through 2w.
            const int cols[3] = {Pano ? v.wrap[w + x - 1] : (x > 0 ? x - 1 : 0), x,
                                 Pano ? v.wrap[w + x + 1] : (x + 1 < w ? x + 1 : w - 1)};
            // D becomes the largest luminance difference between the centre and any of the nine
            // window pixels; the centre itself adds 0.
            int64_t D = 0;
            for (const uint16_t* row : rows)
                for (int col : cols) {
                    const uint16_t* n = row + (size_t)col * 3;
                    const int64_t Y = (cr * n[0] + cg * n[1] + cb * n[2]) >> 14;
                    const int64_t e = Y > L ? Y - L : L - Y;
                    D = e > D ? e : D;
                }
            const float Z = (float)D * RZ_FRAME_TOFLOAT;
            // Only pixels with floor <= Z < th are smoothed. With th = 0.2, Z = 0.01 is kept as
            // flat, Z = 0.1 is smoothed, and Z = 0.3 is kept as an edge.
            if (!(th > Z && Z >= floor)) {
                Keep(c, d);
                continue;
            }
            // wm = 0 keeps the pixel, and wm = 1 replaces it by f.
            const float wm = RZ_temp2_table[(unsigned)L & 0xFFFFu];
            const float in[3] = {I.x, I.y, I.z};
            float out[3];
            for (int ch = 0; ch < 3; ++ch) {
                // nine is a fresh copy for each channel, because the network median reorders the
                // array it is given.
                uint16_t nine[9];
                int sum = 0;
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k) {
                        nine[3 * r + k] = rows[r][(size_t)cols[k] * 3 + (size_t)ch];
                        sum += nine[3 * r + k];
                    }
                const int med = Pano ? RZ_DeNoiseMedianNetwork(nine) : RZ_DeNoiseMedianOfRows(nine);
                // f = sm × mean + (1 - sm) × median on the 0..1 scale; sum × 1/9 gives the mean.
                // For example, sm = 0.5 with a mean of 0.4 and a median of 0.3 gives 0.35.
                const float f = (float)sum * (sm * RZ_FRAME_TOFLOAT * 0.11111111f) +
                                (float)med * (1.0f - sm) * RZ_FRAME_TOFLOAT;
                out[ch] = in[ch] * (1.0f - wm) + f * wm;
            }
            RZ_FrameWritePixel(d, RZ_float3{out[0], out[1], out[2]});
        }
    }
}

void RZ_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams tp) { GapfillRows<false, false>(tp); }
void RZ_Task_calcPixelDeNoiseGapfill(TaskFuncParams tp) { GapfillRows<true, false>(tp); }
void RZ_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams tp) { GapfillRows<false, true>(tp); }
void RZ_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams tp) { GapfillRows<true, true>(tp); }

// Blend type, opacity and geometry of the last pass result against the source.
void RZ_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams tp)
{
    const GapfillV& v = *static_cast<const GapfillV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v](RZ_float3, int x, int yy) {
            return RZ_FrameReadPixel(v.last + ((size_t)yy * (size_t)v.width + (size_t)x) * 3);
        });
}

}  // namespace

int RZ_calcPixelDeNoiseGapfill(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const float p0 = params->p[0][0], p1 = params->p[1][0], p2 = params->p[2][0];
    const size_t bytes = (size_t)s_v.width * (size_t)s_v.height * 6;
    uint16_t* a = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6));
    // b is requested only when the scratch buffer was had, so a single null check on b covers both
    // buffers.
    uint16_t* b = a != nullptr ? static_cast<uint16_t*>(RZ_FrameAlloc(bytes)) : nullptr;
    // The panorama setting is read once, so every pass and band runs the same form; the
    // wrap table is built here, once for all tasks.
    const bool panorama = RZ_UI_GetPanoramaMode() != 0;
    int* wrap = panorama && b != nullptr ? RZ_FrameAllocWrapTable(s_v.width) : nullptr;
    // The layer step reads rows 4 and 5. On any failure, only the wrap table and b are freed, and
    // -1 returns before anything is written.
    if (b == nullptr || (panorama && wrap == nullptr) || RZ_FramePrepareLayer(&s_v, 4, 5) != RZ_OK) {
        RZ_FrameFree(wrap);
        RZ_FrameFree(b);
        return RZ_ERR_NOMEMORY;
    }
    s_v.wrap = wrap;
    s_v.destinationchannels = 3;
    const bool geometry = params->geometry_needed != 0;
    const RZ_TaskFunc pass = geometry ? (panorama ? RZ_Task_calcPixelDeNoiseGapfillPanorama
                                                  : RZ_Task_calcPixelDeNoiseGapfill)
                                      : (panorama ? RZ_Task_calcPixelDeNoiseGapfillReducedPanorama
                                                  : RZ_Task_calcPixelDeNoiseGapfillReduced);
    // A cancelled pre-pass leaves complete false, so no pass runs.
    bool complete = RZ_FramePre1Pass(RZ_TaskPre2_calcPixelDeNoiseGapfill, &TaskParams);
    // For example, p1 = 0 gives one pass and p1 = 1 gives ten. The extra 0.1 lets p1 = 1/9 reach
    // two passes despite float rounding.
    const int n = (int)(p1 * 9.0f + 0.1f) + 1;
    const uint16_t* in = source;
    uint16_t* out = a;
    // Passes alternate buffers. Pass 0 reads the source and writes a, pass 1 reads a and writes b,
    // and pass 2 reads b and writes a. After each pass, in points at the newest result, and the
    // source itself is never written here.
    for (int j = 0; j < n && complete; ++j) {
        // Both values scale by (n - j) / n. With n = 4 the factors are 1, 0.75, 0.5 and 0.25, so
        // later passes touch only smaller differences and mix in less of the mean.
        s_v.threshold = p0 * (float)(n - j) / (float)n;
        s_v.smoothing = (float)(n - j) * p2 / (float)n;
        s_v.in = in;
        s_v.destination = out;
        complete = RZ_FrameMainPass(pass, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_NONE);
        if (complete)
            C_AddMessage(category, progressstart + progressdelta * (float)(j + 1) / (float)n);
        in = out;
        out = out == a ? b : a;
    }
    if (complete && !RZ_FrameCancelled()) {
        // With layer settings to apply, the last result is blended against the source straight
        // into the destination. Otherwise it is simply copied there.
        if (RZ_FrameUseFullTask(&s_v)) {
            s_v.last = in;
            s_v.destination = destination;
            RZ_FrameMainPass(RZ_TaskLayer_calcPixelDeNoiseGapfill, &TaskParams, s_v.height,
                             RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
        } else {
            RZ_FrameFinish(true, destination, in, bytes);
        }
    }
    RZ_FrameFree(wrap);
    RZ_FrameFree(b);
    return RZ_OK;
}
