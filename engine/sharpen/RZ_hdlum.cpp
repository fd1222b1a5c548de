// HD luminance sharpening: an unsharp mask whose blurred copy is a non-local-means average.
// For every pixel the colours of a diamond-shaped search window are averaged with weights
// that fall with the difference between each search pixel's small luminance patch and the
// pixel's own patch; the pixel's difference from that average, times 1.2 and times the
// masking curve over its luminance, is added to the pixel.
//
// Drivers RZ_calcPixelHDLumSharpen, RZ_calcPixelUHDLumSharpen and RZ_calcPixelU2HDLumSharpen
// ("Schärfen Luminance (HD)", "(UHD)", "(U2HD)"): they differ only in how the quality row
// maps to patch kind and search radius and in the batch count. Passes: weight and masking
// tables, the float picture (red, green, blue, luminance per pixel) in the scratch buffer,
// then the main pass in interleaved-column batches straight into the destination.
// The luminance de-noise drivers (engine/denoise/RZ_denoisenlm.cpp) run the same passes
// with the de-noise effect: the window's weighted mean, mixed with the pixel by the curve.
#include "sharpen/RZ_hdlum.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "RZ_kernels.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_frameinterleave.h"
#include "sharpen/RZ_sharpen.h"

namespace {

constexpr int kMaxK = 5;
constexpr int kMaxL = 100;

struct HDLumV : TaskParamsV {
    float* fpic = nullptr;      // 4 floats per pixel: r, g, b, luminance
    float a = 1.0f;             // spatial scale of the patch weights
    float h = 1.0f;             // filter width
    int K = 1, L = 1;           // patch kind, search radius
    int curveRow = 2;
    int effect = RZ_HDLUM_SHARPEN;
    const RZ_TaskSlots* slots = nullptr;
};

TaskFuncParams TaskParams;
HDLumV s_v;

void RZ_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp)
{
    const HDLumV& v = *static_cast<const HDLumV*>(tp.pv);
    const float k = 1.0f / (v.h * v.h);
    const float c = RZ_FRAME_TOFLOAT;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float t = (float)i * c;
        // The de-noise table squares in the order (i (c i)) c.
        RZ_temp_table[i] = v.effect == RZ_HDLUM_DENOISE ? std::exp(-(((float)i * (c * (float)i)) * c) * k)
                                                         : std::exp(-(t * t) * k);
    }
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[v.curveRow]);
}

void RZ_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams tp)
{
    const HDLumV& v = *static_cast<const HDLumV*>(tp.pv);
    const RZ_Params* p = tp.params;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        float* f = v.fpic + (size_t)y * (size_t)v.width * 4;
        for (int x = 0; x < v.width; ++x, s += 3, f += 4) {
            f[0] = s[0] * RZ_FRAME_TOFLOAT;
            f[1] = s[1] * RZ_FRAME_TOFLOAT;
            f[2] = s[2] * RZ_FRAME_TOFLOAT;
            f[3] = (f[0] * p->lumr + f[1] * p->lumg) + f[2] * p->lumb;
        }
    }
}

// One patch offset with its weight (pre-scaled by 65535 / W on the fast path).
struct Tap {
    int dx, dy;
    float w;
};

// Spatial weights of the patch offsets |dx| + |dy| <= K: w = exp(-(dx^2 + dy^2) / a^2).
struct PatchTable {
    float w[2 * kMaxK + 1][2 * kMaxK + 1];
    Tap taps[(2 * kMaxK + 1) * (2 * kMaxK + 1)];
    int n = 0;
    float W = 0.0f;

    PatchTable(int K, float a)
    {
        const float ia = 1.0f / (a * a);
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                w[dy + kMaxK][dx + kMaxK] = std::exp(-(float)(dx * dx + dy * dy) * ia);
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= K)
                    W += w[dy + kMaxK][dx + kMaxK];
        const float scale = 65535.0f / W;
        for (int dy = -K; dy <= K; ++dy)
            for (int dx = -K; dx <= K; ++dx)
                if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= K)
                    taps[n++] = Tap{dx, dy, w[dy + kMaxK][dx + kMaxK] * scale};
    }
    float At(int dx, int dy) const { return w[dy + kMaxK][dx + kMaxK]; }
};

// Weighted colour sums of a search window.
struct Sums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    void Add(float om, const float* c)
    {
        w += om;
        r += om * c[0];
        g += om * c[1];
        b += om * c[2];
    }
    void Mean(float u[3]) const
    {
        u[0] = r / w;
        u[1] = g / w;
        u[2] = b / w;
    }
};

inline int Index(float d)
{
    const int i = (int)d;
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

// Weighted sums of the search window of pixel (x, y), clipped form (border pixels).
inline Sums AverageClipped(const HDLumV& v, const PatchTable& pt, int x, int y)
{
    const int K = v.K, L = v.L, w = v.width, h = v.height;
    const float* F = v.fpic;
    const int kx0 = (x - K > 0 ? x - K : 0) - x, kx1 = (x + K < w - 1 ? x + K : w - 1) - x;
    const int ky0 = (y - K > 0 ? y - K : 0) - y, ky1 = (y + K < h - 1 ? y + K : h - 1) - y;
    int ys0 = y + ky0 - L, ys1 = y + ky1 + L;
    ys0 = (ys0 > 0 ? ys0 : 0) - ky0;
    ys1 = (ys1 < h - 1 ? ys1 : h - 1) - ky1;
    float W = 0.0f;
    for (int dy = ky0; dy <= ky1; ++dy) {
        const int k = K - (dy < 0 ? -dy : dy);
        const int a = kx0 > -k ? kx0 : -k, b = kx1 < k ? kx1 : k;
        for (int dx = a; dx <= b; ++dx)
            W += pt.At(dx, dy);
    }
    const float scale = 65535.0f / W;
    Sums sums;
    for (int ys = ys0; ys <= ys1; ++ys) {
        const int Lr = L - (ys - y < 0 ? y - ys : ys - y);
        int xs0 = x + kx0 - Lr, xs1 = x + kx1 + Lr;
        xs0 = (xs0 > 0 ? xs0 : 0) - kx0;
        xs1 = (xs1 < w - 1 ? xs1 : w - 1) - kx1;
        for (int xs = xs0; xs <= xs1; ++xs) {
            float D = 0.0f;
            for (int dy = ky0; dy <= ky1; ++dy) {
                const int k = K - (dy < 0 ? -dy : dy);
                const int a = kx0 > -k ? kx0 : -k, b = kx1 < k ? kx1 : k;
                const float* rs = F + ((size_t)(ys + dy) * (size_t)w) * 4 + 3;
                const float* rc = F + ((size_t)(y + dy) * (size_t)w) * 4 + 3;
                for (int dx = a; dx <= b; ++dx) {
                    const float d = rs[(size_t)(xs + dx) * 4] - rc[(size_t)(x + dx) * 4];
                    D += pt.At(dx, dy) * (d * d);
                }
            }
            sums.Add(RZ_temp_table[Index(D * scale)], F + ((size_t)ys * (size_t)w + (size_t)xs) * 4);
        }
    }
    return sums;
}

// The patch of an interior pixel as offsets into the float picture's luminance elements
// (fixed for a run's width) with their pre-scaled weights, in the table's order.
struct InteriorTaps {
    ptrdiff_t off[(2 * kMaxK + 1) * (2 * kMaxK + 1)];
    float w[(2 * kMaxK + 1) * (2 * kMaxK + 1)];
    int n = 0;

    InteriorTaps(const PatchTable& pt, int width) : n(pt.n)
    {
        for (int t = 0; t < n; ++t) {
            off[t] = ((ptrdiff_t)pt.taps[t].dy * width + pt.taps[t].dx) * 4;
            w[t] = pt.taps[t].w;
        }
    }
};

// The same average for an interior pixel: pre-scaled weights, patch distance indices of
// the whole window first into the task's distance list, then the weighted sums. NT is the
// tap count when fixed at compile time (5, 13, 25: the loop unrolls), else 0. The sums run
// tap by tap in the same order for every NT.
template <int NT>
inline Sums AverageInteriorN(const HDLumV& v, const InteriorTaps& it, float* list, int x, int y)
{
    const int L = v.L, w = v.width;
    const int n = NT > 0 ? NT : it.n;
    const float* F = v.fpic;
    const float* own = F + ((size_t)y * (size_t)w + (size_t)x) * 4 + 3;
    float centre[(2 * kMaxK + 1) * (2 * kMaxK + 1)];
    for (int t = 0; t < n; ++t)
        centre[t] = own[it.off[t]];
    float* d = list;
    for (int dy = -L; dy <= L; ++dy) {
        const int Lr = L - (dy < 0 ? -dy : dy);
        const float* s = F + ((size_t)(y + dy) * (size_t)w + (size_t)(x - Lr)) * 4 + 3;
        for (int dx = -Lr; dx <= Lr; ++dx, s += 4) {
            float D = 0.0f;
            for (int t = 0; t < n; ++t) {
                const float e = s[it.off[t]] - centre[t];
                D += it.w[t] * (e * e);
            }
            *d++ = D;
        }
    }
    Sums sums;
    d = list;
    for (int dy = -L; dy <= L; ++dy) {
        const int Lr = L - (dy < 0 ? -dy : dy);
        const float* c = F + ((size_t)(y + dy) * (size_t)w + (size_t)(x - Lr)) * 4;
        for (int dx = -Lr; dx <= Lr; ++dx, c += 4)
            sums.Add(RZ_temp_table[Index(*d++)], c);
    }
    return sums;
}

inline Sums AverageInterior(const HDLumV& v, const InteriorTaps& it, float* list, int x, int y)
{
    switch (it.n) {
    case 5:
        return AverageInteriorN<5>(v, it, list, x, y);
    case 13:
        return AverageInteriorN<13>(v, it, list, x, y);
    case 25:
        return AverageInteriorN<25>(v, it, list, x, y);
    default:
        return AverageInteriorN<0>(v, it, list, x, y);
    }
}

// Sharpening: P + 1.2 mu (P - u) with u the window's mean; de-noising:
// P (1 - mu) + sum (mu / W), each channel, mu the masking curve at the pixel's luminance.
template <bool Full, int Effect>
void MainTask(TaskFuncParams tp)
{
    const HDLumV& v = *static_cast<const HDLumV*>(tp.pv);
    const RZ_Params* p = tp.params;
    const PatchTable pt(v.K, v.a);
    const InteriorTaps taps(pt, v.width);
    float* list = static_cast<float*>(v.slots->Slot(tp.taskidx));
    const int reach = v.L + v.K;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const bool innerRow = y - reach >= 0 && y + reach <= v.height - 1;
        for (int x = tp.xfrom; x < tp.xto; x += tp.taskcount) {
            const float* P = v.fpic + ((size_t)y * (size_t)v.width + (size_t)x) * 4;
            const RZ_float3 c{P[0], P[1], P[2]};
            uint16_t* out = v.destination + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
            float g;
            if (RZ_SharpenOutsideGeometry<Full>(v, x, y, out, c, &g))
                continue;
            const Sums sums = innerRow && x - reach >= 0 && x + reach <= v.width - 1
                                  ? AverageInterior(v, taps, list, x, y)
                                  : AverageClipped(v, pt, x, y);
            const float l0 = c.x * p->lumr + c.y * p->lumg + c.z * p->lumb;
            const float mu = RZ_temp2_table[(int)(l0 * 65535.0f) & 0xFFFF];
            const float im = 1.0f - mu;
            float e[3];
            if (Effect == RZ_HDLUM_DENOISE) {
                const float f = mu / sums.w;
                e[0] = P[0] * im + sums.r * f;
                e[1] = P[1] * im + sums.g * f;
                e[2] = P[2] * im + sums.b * f;
            } else {
                float u[3];
                sums.Mean(u);
                for (int k = 0; k < 3; ++k) {
                    const float P2 = 2.0f * P[k] - u[k];
                    e[k] = P[k] * im + (P2 + 0.2f * (P2 - P[k])) * mu;
                }
            }
            RZ_SharpenStore<Full>(v, out, c, e, g);
        }
    }
}

void RZ_Task_calcPixelHDLumSharpen(TaskFuncParams tp)
{
    MainTask<true, RZ_HDLUM_SHARPEN>(tp);
}

void RZ_Task_calcPixelHDLumSharpenReduced(TaskFuncParams tp)
{
    MainTask<false, RZ_HDLUM_SHARPEN>(tp);
}

// The de-noise pair; one pair serves every patch radius (K is the record's).
void RZ_Task_calcPixelDeNoiseLumHD(TaskFuncParams tp)
{
    MainTask<true, RZ_HDLUM_DENOISE>(tp);
}

void RZ_Task_calcPixelDeNoiseLumHDReduced(TaskFuncParams tp)
{
    MainTask<false, RZ_HDLUM_DENOISE>(tp);
}

}  // namespace

void RZ_HDLumSharpenWindows(int variant, float quality, int* K, int* L, int* batchFactor)
{
    int q = (int)(9.0f * quality + 0.1f);
    q = q < 0 ? 0 : (q > 9 ? 9 : q);
    int k = 2, l = q + 1;
    if (variant == RZ_HDLUM_HD) {
        k = q <= 1 ? 1 : 2;
    } else if (variant == RZ_HDLUM_ITER) {
        k = 1;
    } else if (variant == RZ_HDLUM_UHD) {
        l = 11 + q;
    } else {
        const float f = 1.0f + 49.0f * quality + 0.001f;
        l = f < 1.0f ? 1 : (f > (float)kMaxL ? kMaxL : (int)f);
    }
    *K = k;
    *L = l;
    *batchFactor = variant == RZ_HDLUM_HD || variant == RZ_HDLUM_ITER ? 1 : (l / 8 > 1 ? l / 8 : 1);
}

float RZ_HDLumSharpenFilterWidth(float strength, float scaling)
{
    const float a = 0.09f * (strength * strength) * scaling;
    return a * (1.0f - std::pow(1.0f - scaling, 0.5f)) + 0.000001f;
}

int RZ_HDLumSharpenBatches(int width, int height, int threads, int factor)
{
    int b = (int)(std::sqrt((float)width * (float)height) / (float)(64 * (threads < 1 ? 1 : threads)));
    if (b < 1)
        b = 1;
    return b * (factor < 1 ? 1 : factor);
}

size_t RZ_HDLumFloatPictureBytes(int width, int height)
{
    return (size_t)width * (size_t)height * 16;
}

size_t RZ_HDLumDistanceBytes(int L)
{
    return (size_t)(2 * L + 1) * (size_t)(2 * L + 1) * sizeof(float);
}

int RZ_HDLumTasks()
{
    return RZ_FrameThreads() * RZ_FrameMultiplier();
}

int RZ_HDLumPasses(int width, int height, const uint16_t* source, uint16_t* out, RZ_Params* params,
                   const RZ_HDLumRows& rows, int K, int L, int batches, float* fpic,
                   const RZ_TaskSlots& slots, bool finishBegun, int effect)
{
    RZ_FrameInitRecord(&s_v, &TaskParams, (unsigned)width, (unsigned)height, source, out, 6, 6, params);
    s_v.fpic = fpic;
    s_v.a = 1.0f;
    s_v.h = RZ_HDLumSharpenFilterWidth(params->p[0][0], params->previewscalingfactor);
    s_v.K = K < 1 ? 1 : (K > kMaxK ? kMaxK : K);
    s_v.L = L < 1 ? 1 : (L > kMaxL ? kMaxL : L);
    s_v.curveRow = rows.curve;
    s_v.effect = effect;
    s_v.slots = &slots;
    if (RZ_FramePrepareLayer(&s_v, rows.layer, rows.geometry) != RZ_OK)
        return -1;
    if (!RZ_FramePre1Pass(RZ_TaskPre2_calcPixelHDLumSharpen, &TaskParams) ||
        !RZ_FramePre2Pass(RZ_TaskPre1_calcPixelHDLumSharpen, &TaskParams, height))
        return 0;
    const bool full = RZ_FrameUseFullTask(&s_v);
    const RZ_TaskFunc task =
        effect == RZ_HDLUM_DENOISE ? (full ? RZ_Task_calcPixelDeNoiseLumHD : RZ_Task_calcPixelDeNoiseLumHDReduced)
                                   : (full ? RZ_Task_calcPixelHDLumSharpen : RZ_Task_calcPixelHDLumSharpenReduced);
    return RZ_FrameInterleavedPass(task, &TaskParams, width, height, batches, RZ_HDLumTasks(),
                                   finishBegun, RZ_FrameReportBatchFraction, nullptr)
               ? 1
               : 0;
}

int RZ_HDLumRun(int variant, unsigned width, unsigned height, unsigned short* source,
                unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                RZ_Params* params, const RZ_HDLumRows& rows, int effect, int patch)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, srcPixelBytes,
                                               dstPixelBytes, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    const int w = (int)width, h = (int)height;
    int K, L, factor;
    RZ_HDLumSharpenWindows(variant, params->p[1][0], &K, &L, &factor);
    if (patch > 0)
        K = patch;
    float* fpic = static_cast<float*>(RZ_FrameScratch(w, h, 16));
    if (fpic == nullptr)
        return RZ_ERR_NOMEMORY;
    const RZ_TaskSlots slots(RZ_HDLumTasks(), RZ_HDLumDistanceBytes(L));
    if (!slots.ok())
        return RZ_ERR_NOMEMORY;
    const int batches = RZ_HDLumSharpenBatches(w, h, RZ_FrameThreads(), factor);
    const int rc = RZ_HDLumPasses(w, h, source, destination, params, rows, K, L, batches, fpic, slots, true, effect);
    return rc < 0 ? RZ_ERR_NOMEMORY : RZ_OK;
}

int RZ_calcPixelHDLumSharpen(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes,
                             unsigned dstPixelBytes, RZ_Params* params)
{
    return RZ_HDLumRun(RZ_HDLUM_HD, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                       RZ_HDLumRows{2, 3, 4}, RZ_HDLUM_SHARPEN);
}

int RZ_calcPixelUHDLumSharpen(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    return RZ_HDLumRun(RZ_HDLUM_UHD, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                       RZ_HDLumRows{2, 3, 4}, RZ_HDLUM_SHARPEN);
}

int RZ_calcPixelU2HDLumSharpen(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes,
                               unsigned dstPixelBytes, RZ_Params* params)
{
    return RZ_HDLumRun(RZ_HDLUM_U2HD, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                       RZ_HDLumRows{2, 3, 4}, RZ_HDLUM_SHARPEN);
}
