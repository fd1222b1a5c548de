// Multi-scale Retinex and the two Retinex kernels (see RZ_retinex.h).
#include "tonemap/RZ_retinex.h"

#include <cmath>
#include <cstdio>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"

float RetinexScales[RZ_RX_MAXSCALES];

namespace {

// Record of the Retinex passes.
struct RetinexV : TaskParamsV {
    int channels = 3;            // 16-bit values per pixel of source and output, floats per pixel of acc
    int linelength = 0;          // samples of one smoothed line
    int linestride = 1;          // distance of two samples of a line
    int linestep = 0;            // distance of the first samples of two neighbouring lines
    RZ_RXCoefs coefs = {};
    const float* in = nullptr;   // smoothing input
    float* out = nullptr;        // smoothing output
    float* acc = nullptr;        // log sums, then restored values (channels floats a pixel)
    float* prepared = nullptr;   // prepared picture (one float a pixel)
    uint16_t* output = nullptr;
    int channel = 0;             // channel in work (per-channel form)
    float invscales = 1.0f;      // 1 / number of scales
    float lower = 0.0f, range = 1.0f;  // finalize bounds
    const uint16_t* colmap = nullptr;  // colour map of the luminance form (adaptive mode), else null
    RZ_float3 lumkonv = {0.0f, 0.0f, 0.0f};
    float* worklines = nullptr;  // two lines of `worklength` floats per band
    int worklength = 0;
};

RetinexV s_rx;

// Record of the two kernels' blends.
struct RetinexKernelV : TaskParamsV {
    const uint16_t* retinex = nullptr;  // the Retinex result (sourcechannels values a pixel)
    float strength = 0.0f;              // g, multiplies the curve in the strength table
};

RetinexKernelV s_rk;
TaskFuncParams TaskParams;

int Bands()
{
    const int t = RZ_FrameThreads();
    return t > 32 ? 32 : t;
}

// One pass of task over `items` items in Bands() bands; false once the run is cancelled.
bool Pass(RZ_TaskFunc task, int items)
{
    TaskFuncParams tp = {};
    tp.pv = &s_rx;
    RZ_RunBands(task, &tp, items, Bands());
    return !RZ_FrameCancelled();
}

}  // namespace

bool RZ_RX_SmoothScale(float* picture, float* relay, int width, int height, float sigma, float* worklines,
                       int worklength)
{
    RetinexV& v = s_rx;
    v.width = width;
    v.height = height;
    v.worklines = worklines;
    v.worklength = worklength;
    RZ_RX_compute_coefs3(&v.coefs, sigma);
    v.in = picture;
    v.out = relay;
    v.linelength = width;
    v.linestride = 1;
    v.linestep = width;
    if (!Pass(RZ_RX_task_gausssmooth, height))
        return false;
    v.in = relay;
    v.out = picture;
    v.linelength = height;
    v.linestride = width;
    v.linestep = 1;
    return Pass(RZ_RX_task_gausssmooth, width);
}

namespace {

// Smooths the prepared picture of the run by one scale.
bool SmoothScale(float sigma, float* relay)
{
    return RZ_RX_SmoothScale(s_rx.prepared, relay, s_rx.width, s_rx.height, sigma, s_rx.worklines, s_rx.worklength);
}

void Report(int category, float progress) { C_AddMessage(category, progress); }

// The working memory of one routine call, freed on every path.
struct RetinexBuffers {
    float* acc = nullptr;  // scratch buffer, kept by the engine
    float* prepared = nullptr;
    float* relay = nullptr;
    float* lines = nullptr;
    ~RetinexBuffers()
    {
        RZ_FrameFree(prepared);
        RZ_FrameFree(relay);
        RZ_FrameFree(lines);
    }
    bool Get(int w, int h, int channels, int bands, int lineLength)
    {
        const size_t pixels = (size_t)w * (size_t)h;
        acc = static_cast<float*>(RZ_FrameScratch(w, h, channels * (int)sizeof(float)));
        if (acc == nullptr)
            return false;
        prepared = static_cast<float*>(RZ_FrameAlloc(pixels * sizeof(float)));
        if (prepared == nullptr)
            return false;
        relay = static_cast<float*>(RZ_FrameAlloc(pixels * sizeof(float)));
        if (relay == nullptr)
            return false;
        lines = static_cast<float*>(RZ_FrameAlloc((size_t)bands * 2 * (size_t)lineLength * sizeof(float)));
        return lines != nullptr;
    }
};

// Fills the record's head and buffers for a run; false (after the FreeMem line when
// `timing`) when a buffer is missing.
bool Begin(RetinexBuffers* b, const uint16_t* source, uint16_t* output, int w, int h, int channels)
{
    RetinexV& v = s_rx;
    v.width = w;
    v.height = h;
    v.source = source;
    v.output = output;
    v.channels = channels;
    v.worklength = (w > h ? w : h) + 3;
    if (!b->Get(w, h, channels, Bands(), v.worklength))
        return false;
    v.acc = b->acc;
    v.prepared = b->prepared;
    v.worklines = b->lines;
    return true;
}

// Bounds 20 -+ 3d of the restored values, range 1 when it would be 0.
void SetBounds(float dynamic)
{
    s_rx.lower = 20.0f - 3.0f * dynamic;
    s_rx.range = (20.0f + 3.0f * dynamic) - s_rx.lower;
    if (s_rx.range == 0.0f)
        s_rx.range = 1.0f;
}

int ClampScales(int n) { return n < 1 ? 1 : (n > RZ_RX_MAXSCALES ? RZ_RX_MAXSCALES : n); }
int ClampLargest(int m) { return m < 20 ? 20 : (m > 250 ? 250 : m); }

// Timing line of the per-channel form, printed on every call.
void Timing(const char* step, double* t0)
{
    std::printf("%s: %f ms \r\n", step, RZ_UI_CalcTimeDifference(*t0));
    std::fflush(stdout);
    *t0 = RZ_UI_GetActualTime();
}

}  // namespace

// ---- recursive Gaussian -------------------------------------------------------------------

void RZ_RX_compute_coefs3(RZ_RXCoefs* c, float sigma)
{
    if (sigma < 0.5f)
        sigma = 0.5f;
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else
        q = 3.97156f - 4.14554f * (float)std::sqrt(1.0 - 0.26891 * (double)sigma);
    const double d = q, d2 = d * d, d3 = d2 * d;
    const double b0 = 1.57825 + 2.44413 * d + 1.4281 * d2 + 0.422205 * d3;
    const double b1 = 2.44413 * d + 2.85619 * d2 + 1.26661 * d3;
    const double b2 = -(1.4281 * d2 + 1.26661 * d3);
    const double b3 = 0.422205 * d3;
    c->b0 = (float)b0;
    c->b1 = (float)b1;
    c->b2 = (float)b2;
    c->b3 = (float)b3;
    c->B = (float)(1.0 - (b1 + b2 + b3) / b0);
}

namespace {

// Normalised recursion coefficients of c: a_i = b_i / b0 and B' = 1 - (a1 + a2 + a3). The
// recursion state is carried in double precision: at wide scales B' is about 1e-6 and the
// poles lie next to 1, so single-precision state would let the level of a smooth line
// wander by a few parts in ten thousand; only the work lines and the output are floats.
struct Recursion {
    double B, a1, a2, a3;
    explicit Recursion(const RZ_RXCoefs* c)
    {
        const double b0 = c->b0;
        a1 = c->b1 / b0;
        a2 = c->b2 / b0;
        a3 = c->b3 / b0;
        B = 1.0 - (a1 + a2 + a3);
    }
};

template <int Stride>
inline void Smooth(const float* in, float* out, float* forward, float* backward, int n, int strideArg,
                   const RZ_RXCoefs* c)
{
    if (n <= 0)
        return;
    const size_t stride = (size_t)(Stride > 0 ? Stride : strideArg);
    const Recursion r(c);
    float* w = forward + 3;
    double w1 = in[0], w2 = w1, w3 = w1;
    w[-3] = w[-2] = w[-1] = in[0];
    for (int i = 0; i < n; ++i) {
        const double v = r.B * (double)in[(size_t)i * stride] + r.a3 * w3 + r.a2 * w2 + r.a1 * w1;
        w3 = w2;
        w2 = w1;
        w1 = v;
        w[i] = (float)v;
    }
    float* y = backward;
    y[n] = y[n + 1] = y[n + 2] = w[n - 1];
    double y1 = w1, y2 = w1, y3 = w1;
    for (int i = n - 1; i >= 0; --i) {
        const double v = r.B * (double)w[i] + r.a3 * y3 + r.a2 * y2 + r.a1 * y1;
        y3 = y2;
        y2 = y1;
        y1 = v;
        y[i] = (float)v;
        out[(size_t)i * stride] = y[i];
    }
}

}  // namespace

void RZ_RX_gausssmooth(const float* in, float* out, float* forward, float* backward, int length, int stride,
                       const RZ_RXCoefs* c)
{
    Smooth<0>(in, out, forward, backward, length, stride, c);
}

void RZ_RX_gausssmooth_hor(const float* in, float* out, float* forward, float* backward, int length,
                           const RZ_RXCoefs* c)
{
    Smooth<1>(in, out, forward, backward, length, 1, c);
}

void RZ_RX_retinex_scales_distribution(float* scales, int n, int m)
{
    for (int i = 1; i <= n; ++i) {
        const float f = (float)i / (float)n;
        scales[i - 1] = 2.0f + f * f * (float)m / 2.0f;
    }
}

// ---- tasks of the routines ------------------------------------------------------------------

void RZ_RX_task_preparebuffer(TaskFuncParams tp)
{
    const RetinexV& v = s_rx;
    for (size_t i = (size_t)tp.yfrom; i < (size_t)tp.yto; ++i)
        v.prepared[i] = (float)v.source[i * (size_t)v.channels + (size_t)v.channel] / 256.0f + 1.0f;
}

void RZ_RXlum_task_preparebuffer(TaskFuncParams tp)
{
    const RetinexV& v = s_rx;
    const size_t ch = (size_t)v.channels;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        for (size_t i = row; i < row + (size_t)v.width; ++i) {
            const uint16_t* p = v.source + i * ch;
            float l;
            if (v.colmap != nullptr) {
                const uint16_t* m = v.colmap + i * 3;
                l = ((float)p[0] * (float)m[0] + (float)p[1] * (float)m[1] + (float)p[2] * (float)m[2]) / 32767.0f;
            } else {
                l = (float)p[0] * v.lumkonv.x + (float)p[1] * v.lumkonv.y + (float)p[2] * v.lumkonv.z;
            }
            v.prepared[i] = l / 256.0f + 1.0f;
        }
    }
}

namespace {

// Columns x0 .. x0 + n - 1 of a picture (lines `stride` apart, `length` lines), smoothed
// together: the same arithmetic per column as RZ_RX_gausssmooth, with the output picture
// holding the forward result until the backward recursion overwrites it, so every step
// touches one run of neighbouring values instead of one value per cache line and page.
template <int Block>
void SmoothColumns(const float* in, float* out, int n, int length, size_t stride, const RZ_RXCoefs* c)
{
    const Recursion r(c);
    double w1[Block], w2[Block], w3[Block];
    for (int k = 0; k < n; ++k)
        w1[k] = w2[k] = w3[k] = in[k];
    for (int i = 0; i < length; ++i) {
        const float* ip = in + (size_t)i * stride;
        float* op = out + (size_t)i * stride;
        for (int k = 0; k < n; ++k) {
            const double v = r.B * (double)ip[k] + r.a3 * w3[k] + r.a2 * w2[k] + r.a1 * w1[k];
            w3[k] = w2[k];
            w2[k] = w1[k];
            w1[k] = v;
            op[k] = (float)v;
        }
    }
    // Backward: the boundary is the last forward value (w1), as in the line form.
    for (int k = 0; k < n; ++k)
        w2[k] = w3[k] = w1[k];
    for (int i = length - 1; i >= 0; --i) {
        float* op = out + (size_t)i * stride;
        for (int k = 0; k < n; ++k) {
            const double v = r.B * (double)op[k] + r.a3 * w3[k] + r.a2 * w2[k] + r.a1 * w1[k];
            w3[k] = w2[k];
            w2[k] = w1[k];
            w1[k] = v;
            op[k] = (float)v;
        }
    }
}

}  // namespace

void RZ_RX_task_gausssmooth(TaskFuncParams tp)
{
    const RetinexV& v = s_rx;
    if (v.linestride != 1 && v.linestep == 1 && v.in != v.out) {
        // Columns of a picture: in blocks of 16 neighbouring columns.
        constexpr int kBlock = 16;
        for (int x = tp.yfrom; x < tp.yto; x += kBlock) {
            const int n = tp.yto - x < kBlock ? tp.yto - x : kBlock;
            SmoothColumns<kBlock>(v.in + x, v.out + x, n, v.linelength, (size_t)v.linestride, &v.coefs);
        }
        return;
    }
    float* forward = v.worklines + (size_t)tp.taskidx * 2 * (size_t)v.worklength;
    float* backward = forward + v.worklength;
    for (int line = tp.yfrom; line < tp.yto; ++line) {
        const size_t o = (size_t)line * (size_t)v.linestep;
        if (v.linestride == 1)
            RZ_RX_gausssmooth_hor(v.in + o, v.out + o, forward, backward, v.linelength, &v.coefs);
        else
            RZ_RX_gausssmooth(v.in + o, v.out + o, forward, backward, v.linelength, v.linestride, &v.coefs);
    }
}

namespace {
template <bool First>
inline void SumInto(TaskFuncParams tp, int slot)
{
    const RetinexV& v = s_rx;
    const size_t ch = (size_t)v.channels;
    for (size_t i = (size_t)tp.yfrom; i < (size_t)tp.yto; ++i) {
        const float l = logf(v.prepared[i]);
        if (First)
            v.acc[i * ch + (size_t)slot] = l;
        else
            v.acc[i * ch + (size_t)slot] += l;
    }
}
}  // namespace

void RZ_RX_task_sumfirst(TaskFuncParams tp) { SumInto<true>(tp, s_rx.channel); }
void RZ_RX_task_sum(TaskFuncParams tp) { SumInto<false>(tp, s_rx.channel); }
void RZ_RXlum_task_sumfirst(TaskFuncParams tp) { SumInto<true>(tp, 2); }
void RZ_RXlum_task_sum(TaskFuncParams tp) { SumInto<false>(tp, 2); }

namespace {
// Colour restoration: S = log(R + G + B + 3); each channel with x = v + 1 becomes
// (log(128 x) - S) x (log(x) - A), A = its own mean log surround (per-channel form) or the
// luminance one of slot 2, read before the slots are overwritten, with x at least 8
// (luminance form).
template <bool Lum>
inline void Saturate(TaskFuncParams tp)
{
    const RetinexV& v = s_rx;
    const size_t ch = (size_t)v.channels;
    for (size_t i = (size_t)tp.yfrom; i < (size_t)tp.yto; ++i) {
        const uint16_t* p = v.source + i * ch;
        float* a = v.acc + i * ch;
        const float lumA = a[2] * v.invscales;
        const float S = logf((float)((int)p[0] + (int)p[1] + (int)p[2] + 3));
        for (int c = 0; c < 3; ++c) {
            float x = (float)((int)p[c] + 1);
            if (Lum && x <= 7.0f)
                x = 8.0f;
            const float A = Lum ? lumA : a[c] * v.invscales;
            a[c] = (logf(128.0f * x) - S) * (logf(x) - A);
        }
    }
}
}  // namespace

void RZ_RX_task_saturate(TaskFuncParams tp) { Saturate<false>(tp); }
void RZ_RXlum_task_saturate(TaskFuncParams tp) { Saturate<true>(tp); }

void RZ_RX_task_finalize(TaskFuncParams tp)
{
    const RetinexV& v = s_rx;
    const size_t ch = (size_t)v.channels;
    const float scale = 65535.0f / v.range;
    for (size_t i = (size_t)tp.yfrom; i < (size_t)tp.yto; ++i)
        for (size_t c = 0; c < 3; ++c) {
            const float e = (v.acc[i * ch + c] - v.lower) * scale;
            v.output[i * ch + c] = e < 0.0f ? 0 : (e > 65535.0f ? 65535 : (uint16_t)(int)e);
        }
}

// ---- the routines ---------------------------------------------------------------------------

int RZ_MultiscaleRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                         int scales, float dynamic, float progressStart, float progressSpan, int category)
{
    if (source == nullptr || output == nullptr || channels < 3)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    RetinexV& v = s_rx;
    const int n = ClampScales(scales);
    const int m = ClampLargest((width > height ? width : height) / 20);
    const int pixels = width * height;
    int result = RZ_RX_CANCELLED;
    double t0 = RZ_UI_GetActualTime();
    {
        RetinexBuffers b;
        if (!Begin(&b, source, output, width, height, channels)) {
            Timing("FreeMem", &t0);
            return RZ_ERR_NOMEMORY;
        }
        v.colmap = nullptr;
        Timing("memset", &t0);
        RZ_RX_retinex_scales_distribution(RetinexScales, n, m);
        v.invscales = 1.0f / (float)n;
        bool ok = true;
        for (int c = 0; c < 3 && ok; ++c) {
            v.channel = c;
            ok = Pass(RZ_RX_task_preparebuffer, pixels);
            for (int k = 1; k <= n && ok; ++k) {
                ok = SmoothScale(RetinexScales[k - 1], b.relay) &&
                     Pass(k == 1 ? RZ_RX_task_sumfirst : RZ_RX_task_sum, pixels);
                if (ok)
                    Report(category, progressStart + (float)(c * n + k) * 0.7f * progressSpan / (float)(3 * n));
            }
        }
        if (ok) {
            Report(category, progressStart + 0.7f * progressSpan);
            Timing("Smooth&Sum", &t0);
            ok = Pass(RZ_RX_task_saturate, pixels);
        }
        if (ok) {
            Report(category, progressStart + 0.8f * progressSpan);
            Timing("Saturate", &t0);
            SetBounds(dynamic);
            Timing("Variance", &t0);
            ok = Pass(RZ_RX_task_finalize, pixels);
        }
        if (ok) {
            Report(category, progressStart + 0.9f * progressSpan);
            Timing("Finalize", &t0);
            result = RZ_OK;
        }
    }
    Timing("FreeMem", &t0);
    return result;
}

int RZ_MultiscaleLumRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                            int scales, float scaleFactor, float dynamic, float progressStart, float progressSpan,
                            int category, const RZ_Params* params, const uint16_t* colourMap)
{
    if (source == nullptr || output == nullptr || params == nullptr || channels < 3)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    RetinexV& v = s_rx;
    const int n = ClampScales(scales);
    const int m = ClampLargest((int)((float)(width > height ? width : height) * scaleFactor / 20.0f));
    const int pixels = width * height;
    RetinexBuffers b;
    if (!Begin(&b, source, output, width, height, channels))
        return RZ_ERR_NOMEMORY;
    v.colmap = (colourMap != nullptr && RZ_UI_GetAdaptiveLumPerPixelMode() > 0) ? colourMap : nullptr;
    v.lumkonv = RZ_float3{params->lumr, params->lumg, params->lumb};
    RZ_RX_retinex_scales_distribution(RetinexScales, n, m);
    v.invscales = 1.0f / (float)n;
    if (!Pass(RZ_RXlum_task_preparebuffer, height))
        return RZ_RX_CANCELLED;
    for (int k = 1; k <= n; ++k) {
        if (!SmoothScale(RetinexScales[k - 1], b.relay) ||
            !Pass(k == 1 ? RZ_RXlum_task_sumfirst : RZ_RXlum_task_sum, pixels))
            return RZ_RX_CANCELLED;
        Report(category, progressStart + (float)k * 0.7f * progressSpan / (float)n);
    }
    Report(category, progressStart + 0.7f * progressSpan);
    if (!Pass(RZ_RXlum_task_saturate, pixels))
        return RZ_RX_CANCELLED;
    Report(category, progressStart + 0.8f * progressSpan);
    SetBounds(dynamic);
    if (!Pass(RZ_RX_task_finalize, pixels))
        return RZ_RX_CANCELLED;
    Report(category, progressStart + 0.9f * progressSpan);
    return RZ_OK;
}

// ---- the kernels ----------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelRetinex(TaskFuncParams tp)
{
    const float* c = tp.params->p[5];
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
    const float g = static_cast<const RetinexKernelV*>(tp.pv)->strength;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] *= g;
}

void RZ_Task_calcPixelRetinex(TaskFuncParams tp)
{
    const RetinexKernelV& v = *static_cast<const RetinexKernelV*>(tp.pv);
    const size_t ch = (size_t)v.sourcechannels;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v, ch](RZ_float3 b, int x, int yy) {
            const float s = RZ_temp2_table[(int)((b.x + b.y + b.z) * 0.33333f * 65535.0f) & 0xFFFF];
            const RZ_float3 r = RZ_FrameReadPixel(v.retinex + ((size_t)yy * (size_t)v.width + (size_t)x) * ch);
            return RZ_float3{b.x * (1.0f - s) + r.x * s, b.y * (1.0f - s) + r.y * s, b.z * (1.0f - s) + r.z * s};
        });
}

void RZ_Task_calcPixelRetinex_Reduced(TaskFuncParams tp)
{
    const RetinexKernelV& v = *static_cast<const RetinexKernelV*>(tp.pv);
    const size_t sc = (size_t)v.sourcechannels, dc = (size_t)v.destinationchannels;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (size_t i = (size_t)y * (size_t)v.width; i < (size_t)(y + 1) * (size_t)v.width; ++i) {
            const uint16_t* p = v.source + i * sc;
            const uint16_t* r = v.retinex + i * sc;
            uint16_t* d = v.destination + i * dc;
            const float s = RZ_temp2_table[(int)((float)((int)p[0] + (int)p[1] + (int)p[2]) * 0.33333f) & 0xFFFF];
            const uint16_t c0 = p[0], c1 = p[1], c2 = p[2];
            d[0] = (uint16_t)(int)((float)c0 * (1.0f - s) + (float)r[0] * s);
            d[1] = (uint16_t)(int)((float)c1 * (1.0f - s) + (float)r[1] * s);
            d[2] = (uint16_t)(int)((float)c2 * (1.0f - s) + (float)r[2] * s);
        }
}

namespace {

// The kernel sequence shared by both Retinex kernels; `lum` selects the luminance form.
int RunRetinexKernel(bool lum, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    RetinexKernelV& v = s_rk;
    TaskFuncParams& tp = TaskParams;
    if (!RZ_FrameInitRecord(&v, &tp, width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (v.sourcechannels < 3 || v.destinationchannels < 3)
        return RZ_ERR_NOBUFFER;  // RGB pictures only
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    const int w = v.width, h = v.height, ch = v.sourcechannels;
    const float progressEnd = progressstart + progressdelta;
    const size_t pixels = (size_t)w * (size_t)h;

    // Work buffers: the colour map (luminance form) and the Retinex result.
    struct Owned {
        void* colmap = nullptr;
        void* result = nullptr;
        ~Owned()
        {
            RZ_FrameFree(colmap);
            RZ_FrameFree(result);
        }
    } owned;
    if (lum)
        owned.colmap = RZ_FrameAlloc(pixels * 6);
    if (!lum || owned.colmap != nullptr)
        owned.result = RZ_FrameAlloc(pixels * (size_t)ch * 2);
    if (owned.result == nullptr) {
        C_AddMessage(category, progressEnd);
        return RZ_ERR_NOMEMORY;
    }
    uint16_t* colmap = static_cast<uint16_t*>(owned.colmap);
    uint16_t* result = static_cast<uint16_t*>(owned.result);
    if (lum && RZ_UI_GetAdaptiveLumPerPixelMode() > 0)
        RZ_calcTMcalcColmap(source, colmap, w, h, (int)srcPixelBytes, (int)dstPixelBytes, 0.25f);

    // Strength table: the row-5 curve times g.
    const float g0 = params->p[1][0];
    v.strength = lum ? powf(g0, 0.8f) : g0;
    tp.pv = &v;
    tp.params = params;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelRetinex, &tp))
        return RZ_OK;

    int rc;
    if (lum) {
        const float f = powf(params->p[0][0], 1.5f) * 1.75f + 0.25f;
        const float d = 1.25f + 2.25f * params->p[2][0];
        rc = RZ_MultiscaleLumRetinex(source, result, w, h, ch, 2, f, d, progressstart, progressdelta, category,
                                     params, colmap);
    } else {
        const int n = (int)(1.0f + 4.0f * params->p[0][0]);
        const float d = 1.0f + 1.5f * params->p[2][0];
        rc = RZ_MultiscaleRetinex(source, result, w, h, ch, n, d, progressstart, progressdelta, category);
    }
    if (rc == RZ_RX_CANCELLED)
        return RZ_OK;
    if (rc != RZ_OK || RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK) {
        C_AddMessage(category, progressEnd);
        return RZ_ERR_NOMEMORY;
    }
    v.retinex = result;
    tp.pv = &v;
    tp.params = params;
    const bool full = RZ_FrameUseFullTask(&v);
    if (RZ_FrameMainPass(full ? RZ_Task_calcPixelRetinex : RZ_Task_calcPixelRetinex_Reduced, &tp, h,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN))
        C_AddMessage(category, progressEnd);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunRetinexKernel(false, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunRetinexKernel(true, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}
