// Chrominance HD sharpening, RZ_calcPixelHDSharpen ("Schärfen Chrominance (HD)"): every
// channel value P becomes 2P - M, M the mean of that channel over a diamond search window
// weighted by how closely the channel's small patch matches the pixel's own patch; then the
// masking curve over luminance, the layer blend and the geometry.
//
// Passes: similarity and masking tables, the float copy of the picture (3 floats per pixel)
// in the scratch buffer, then the main pass in height / (16 T) batches straight into the
// destination; progress after every batch for quality index 5 and up, else after every
// fourth.
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_hdlum.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

// Array bound for the patch weight rows W; RZ_HDSharpenWindows only ever sets K to 1 or 2, so the
// diamond fits with room to spare.
constexpr int kMaxK = 20;

// Run record: fpic is the float picture that Estimate reads, a sets the spatial falloff of the
// patch weights, h is the similarity width behind RZ_temp_table, K is the half-size of the diamond
// patch and L the half-size of the diamond search window.
struct ChromaV : TaskParamsV {
    const float* fpic = nullptr;  // 3 floats per pixel
    float a = 1.0f, h = 1.0f;
    int K = 1, L = 1;
};

TaskFuncParams TaskParams;
ChromaV s_v;

void RZ_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp)
{
    const ChromaV& v = *static_cast<const ChromaV*>(tp.pv);
    const float c = RZ_FRAME_TOFLOAT, k = 1.0f / (v.h * v.h);
    // Entry i stands for a mean squared difference d = i / 65535 and holds exp(-(d / h)^2). For
    // example, h = 0.1 and d = 0.1 give about 0.37, and entry 0 is always 1.
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = std::exp(-(((float)i * (c * (float)i)) * c) * k);
    // The masking curve over luminance goes to RZ_temp2_table, which MainTask reads as mk.
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[2]);
}

void RZ_TaskPre1_calcPixelHDSharpen(TaskFuncParams tp)
{
    const ChromaV& v = *static_cast<const ChromaV*>(tp.pv);
    const size_t first = (size_t)tp.yfrom * (size_t)v.width * 3, end = (size_t)tp.yto * (size_t)v.width * 3;
    // Runs over whole rows of three 16-bit channels and writes through the record's const pointer
    // into the scratch buffer that the record points at.
    float* f = const_cast<float*>(v.fpic);
    for (size_t i = first; i < end; ++i)
        f[i] = v.source[i] * RZ_FRAME_TOFLOAT;
}

inline int Index(float d)
{
    // Truncates, then clamps so that a mean difference of 1 or more reads the last table entry.
    const int i = (int)d;
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// Per-channel estimates M of pixel (x, y).
inline void Estimate(const ChromaV& v, const float (*W)[2 * kMaxK + 1], int x, int y, float M[3])
{
    const int K = v.K, L = v.L, w = v.width, h = v.height;
    const float* F = v.fpic;
    // Patch offsets are clipped to the picture and kept relative to the pixel. Every candidate
    // patch later uses the same clipped offsets, so the compared patches line up entry by entry.
    const int kx0 = (x - K > 0 ? x - K : 0) - x, kx1 = (x + K < w - 1 ? x + K : w - 1) - x;
    const int ky0 = (y - K > 0 ? y - K : 0) - y, ky1 = (y + K < h - 1 ? y + K : h - 1) - y;
    // sw sums the weights of the clipped diamond and always includes the centre weight 1, so it is
    // at least 1 and the division at 643 is defined.
    float sw = 0.0f;
    for (int dy = ky0; dy <= ky1; ++dy) {
        const int k = K - (dy < 0 ? -dy : dy);
        for (int dx = (kx0 > -k ? kx0 : -k); dx <= (kx1 < k ? kx1 : k); ++dx)
            sw += W[dy + kMaxK][dx + kMaxK];
    }
    int cy0 = y - L + ky0, cy1 = y + L + ky1;
    // These limits keep cy + ky0 >= 0 and cy + ky1 <= h - 1, so every candidate patch stays inside
    // the picture. For example, y = 0, K = 2 and L = 3 give ky0 = 0, ky1 = 2 and rows 0..3.
    cy0 = (cy0 > 0 ? cy0 : 0) - ky0;
    cy1 = (cy1 < h - 1 ? cy1 : h - 1) - ky1;
    float S[3] = {0, 0, 0}, N[3] = {0, 0, 0};
    for (int cy = cy0; cy <= cy1; ++cy) {
        // The search window is a diamond too: row cy has half-width L - |cy - y|.
        const int Lc = L - (cy - y < 0 ? y - cy : cy - y);
        int cx0 = x - Lc, cx1 = x + Lc;
        if (cx0 + kx0 < 0)
            cx0 = -kx0;
        if (cx1 + kx1 > w - 1)
            cx1 = w - 1 - kx1;
        for (int cx = cx0; cx <= cx1; ++cx) {
            float D[3] = {0, 0, 0};
            // Each channel gets its own weighted squared patch distance, so each channel chooses
            // its own matching candidates.
            for (int dy = ky0; dy <= ky1; ++dy) {
                const int k = K - (dy < 0 ? -dy : dy);
                const float* rc = F + (size_t)(cy + dy) * (size_t)w * 3;
                const float* rp = F + (size_t)(y + dy) * (size_t)w * 3;
                for (int dx = (kx0 > -k ? kx0 : -k); dx <= (kx1 < k ? kx1 : k); ++dx) {
                    const float wt = W[dy + kMaxK][dx + kMaxK];
                    const float* a = rc + (size_t)(cx + dx) * 3;
                    const float* b = rp + (size_t)(x + dx) * 3;
                    for (int ch = 0; ch < 3; ++ch) {
                        const float d = a[ch] - b[ch];
                        D[ch] += wt * (d * d);
                    }
                }
            }
            const float* c = F + ((size_t)cy * (size_t)w + (size_t)cx) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // The pixel's own position is always a candidate with D = 0 and weight 1, so N is
                // at least 1.
                const float e = RZ_temp_table[Index(D[ch] * 65535.0f / sw)];
                S[ch] += e * c[ch];
                N[ch] += e;
            }
        }
    }
    for (int ch = 0; ch < 3; ++ch)
        M[ch] = S[ch] / N[ch];
}

// Sharpening: 2P - M; de-noising: M; mixed with P by the masking curve mk.
template <bool Full, int Effect>
void MainTask(TaskFuncParams tp)
{
    const ChromaV& v = *static_cast<const ChromaV*>(tp.pv);
    const RZ_Params* p = tp.params;
    float W[2 * kMaxK + 1][2 * kMaxK + 1];
    // Because a = 1, the centre weighs 1 and a direct neighbour weighs e^-1, about 0.37.
    const float ia = 1.0f / (v.a * v.a);
    for (int dy = -v.K; dy <= v.K; ++dy)
        for (int dx = -v.K; dx <= v.K; ++dx)
            W[dy + kMaxK][dx + kMaxK] = std::exp(-(float)(dx * dx + dy * dy) * ia);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float* C = v.fpic + (size_t)y * (size_t)v.width * 3;
        uint16_t* out = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, C += 3, out += 3) {
            const RZ_float3 c{C[0], C[1], C[2]};
            float g;
            // The full variant checks the geometry first and may write the pixel itself and skip
            // it; g carries the geometry weight into RZ_SharpenStore.
            if (RZ_SharpenOutsideGeometry<Full>(v, x, y, out, c, &g))
                continue;
            float M[3];
            Estimate(v, W, x, y, M);
            const float mk = RZ_temp2_table[(int)((p->lumr * C[0] + p->lumg * C[1] + p->lumb * C[2]) * 65535.0f) & 0xFFFF];
            float e[3];
            for (int ch = 0; ch < 3; ++ch)
                e[ch] = Effect == RZ_HDLUM_DENOISE ? M[ch] * mk + C[ch] * (1.0f - mk)
                                                   : C[ch] * (1.0f - mk) + (2.0f * C[ch] - M[ch]) * mk;
            RZ_SharpenStore<Full>(v, out, c, e, g);
        }
    }
}

void RZ_Task_calcPixelHDSharpen(TaskFuncParams tp)
{
    MainTask<true, RZ_HDLUM_SHARPEN>(tp);
}

void RZ_Task_calcPixelHDSharpenReduced(TaskFuncParams tp)
{
    MainTask<false, RZ_HDLUM_SHARPEN>(tp);
}

void RZ_Task_calcPixelDeNoiseHD(TaskFuncParams tp)
{
    MainTask<true, RZ_HDLUM_DENOISE>(tp);
}

void RZ_Task_calcPixelDeNoiseHDReduced(TaskFuncParams tp)
{
    MainTask<false, RZ_HDLUM_DENOISE>(tp);
}

}  // namespace

void RZ_HDSharpenWindows(float quality, int* K, int* L)
{
    // The +0.1 stops a product that lands just below an integer from dropping one step. For
    // example, quality 0.5 gives 4.6, so qi = 4, K = 2 and L = 5.
    int qi = (int)(quality * 9.0f + 0.1f);
    qi = qi < 0 ? 0 : (qi > 9 ? 9 : qi);
    *K = qi <= 1 ? 1 : 2;
    *L = qi + 1;
}

float RZ_HDSharpenFilterWidth(float strength, float scaling)
{
    // The +0.000001 keeps h above zero so that 1 / h^2 stays finite. Strength 1 and scaling 1 give
    // about 0.27, and scaling 0 leaves only that floor.
    return (1.0f - std::pow(1.0f - scaling, 0.5f)) * (strength * strength * scaling * 0.27f) + 0.000001f;
}

int RZ_calcPixelHDSharpen(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    return RZ_HDChromaRun(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                          RZ_HDLUM_SHARPEN);
}

int RZ_HDChromaRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                   unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int effect)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, srcPixelBytes,
                                               dstPixelBytes, params);
    // A negative check is an error code; a positive one returns RZ_OK without touching the
    // destination.
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, 6, 6, params);
    float* fpic = static_cast<float*>(RZ_FrameScratch(s_v.width, s_v.height, 12));
    if (fpic == nullptr)
        return RZ_ERR_NOMEMORY;
    s_v.fpic = fpic;
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.h = RZ_HDSharpenFilterWidth(params->p[0][0], params->previewscalingfactor);
    s_v.a = 1.0f;
    RZ_HDSharpenWindows(params->p[1][0], &s_v.K, &s_v.L);
    // Recovers the quality index, since L = qi + 1.
    const int qi = s_v.L - 1;
    // The similarity and curve tables come first, then the float copy of the picture; a failed
    // pass ends the run with RZ_OK.
    if (!RZ_FramePre1Pass(RZ_TaskPre2_calcPixelHDSharpen, &TaskParams) ||
        !RZ_FramePre2Pass(RZ_TaskPre1_calcPixelHDSharpen, &TaskParams, s_v.height))
        return RZ_OK;
    // For example, height 1000 on 4 threads gives 1000 / 64 = 15 batches, and small pictures are
    // raised to one batch.
    int batches = (int)((float)s_v.height / (float)(RZ_FrameThreads() * 16));
    const int progress = qi > 4 ? RZ_FRAME_PROGRESS_EVERY_BATCH : RZ_FRAME_PROGRESS_EVERY_4TH;
    const bool full = RZ_FrameUseFullTask(&s_v);
    const RZ_TaskFunc task =
        effect == RZ_HDLUM_DENOISE ? (full ? RZ_Task_calcPixelDeNoiseHD : RZ_Task_calcPixelDeNoiseHDReduced)
                                   : (full ? RZ_Task_calcPixelHDSharpen : RZ_Task_calcPixelHDSharpenReduced);
    RZ_FrameMainPassBatches(task, &TaskParams, s_v.height, batches < 1 ? 1 : batches,
                            progress | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
