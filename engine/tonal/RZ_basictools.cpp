// Brightness, contrast, gamma, grey and black and white conversion (see RZ_basictools.h).
#include "tonal/RZ_basictools.h"

#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Scale factor that turns raw 16-bit levels into the float levels the frame kernels clamp to 0..1,
// as GreyKernel::Effect does with GreyLevel.
constexpr float K = RZ_FRAME_TOFLOAT;

// One task descriptor shared by the three drivers below; each driver re-initialises it through
// RZ_FrameInitRecord with its own record before any pass uses it.
TaskFuncParams TaskParams;

// Index of a 0..1 luminance into a 65536-entry table, capped at 65535.
inline int LevelIndex(float L)
{
    return RZ_TonalIndex(65535.0f * L);
}

// Masking curve of a spline row (twelve values) into RZ_temp2_table, entries from..to-1.
void FillMaskCurve(const float* c, int from, int to)
{
    // The twelve-value row holds interleaved pairs: the spline call takes the six even entries
    // first, then the six odd ones.
    RZ_cubicSplineTable(from, to, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

// ---- brightness, contrast, gamma --------------------------------------------------------------

struct BasicV : TaskParamsV {
    // Neutral defaults: with b = 0, c = 1 and e = 1 the effect returns the input unchanged.
    float b = 0.0f, c = 1.0f, e = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float curve[12] = {};
};
BasicV s_basic;

// tp.yfrom..yto index table entries here, not picture rows; BasicEffect reads RZ_temp_table at
// 0..65535, so the pass must cover all of them.
void RZ_TaskPre1_calcPixelBasicTools(TaskFuncParams tp)
{
    const BasicV& v = *static_cast<const BasicV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.e);
}

void RZ_TaskPre2_calcPixelBasicTools(TaskFuncParams tp)
{
    // Fills the masking curve that BasicEffect looks up by weighted luminance; it must be complete
    // before the main pass.
    FillMaskCurve(static_cast<const BasicV*>(tp.pv)->curve, tp.yfrom, tp.yto);
}

inline RZ_float3 BasicEffect(RZ_float3 s, const BasicV& v)
{
    // w is the masking weight at the pixel's weighted luminance; w = 0 makes t = x and out = x, so
    // that pixel is left unchanged.
    const float w = RZ_temp2_table[LevelIndex(v.lumr * s.x + v.lumg * s.y + v.lumb * s.z)];
    const float in[3] = {s.x, s.y, s.z};
    float out[3];
    for (int k = 0; k < 3; ++k) {
        const float x = in[k];
        // Brightness is scaled by w, contrast pivots on 0.5, and the result is mixed back with x;
        // e.g. x = 0.25, b = 0, c = 2, w = 1 gives t = (0.25 - 0.5) x 2 + 0.5 = 0.
        const float t = ((x + v.b * w - 0.5f) * v.c + 0.5f) * w + x * (1.0f - w);
        // Rounded to the nearest level: at the neutral settings t falls a hair below x, and
        // a truncated index would then lose a second level on top of the table's own
        // round trip.
        const int n = t < 0.0f ? 0 : t > 1.0f ? 65535 : (int)(65535.0f * t + 0.5f);
        // The gamma comes from the power table, blended by w again, so at w = 1 the result is (n x
        // K)^e.
        out[k] = x * (1.0f - w) + w * RZ_temp_table[n];
    }
    return RZ_float3{out[0], out[1], out[2]};
}

struct BasicKernel {
    using V = BasicV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return BasicEffect(s, v); }
    // Walks one row with the source and destination channel strides, which may differ, and writes
    // each pixel clamped.
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            RZ_TonalWriteClamped(d, BasicEffect(RZ_FrameReadPixel(s), v));
        }
    }
};

void RZ_Task_calcPixelBasicTools(TaskFuncParams tp) { RZ_FrameTaskFull<BasicKernel>(tp); }
void RZ_Task_calcPixelBasicToolsReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<BasicKernel>(tp); }

// ---- grey conversion ------------------------------------------------------------------------

struct GreyV : TaskParamsV {
    // Weights at hues 0, 60, ..., 300 degrees; with all six at 1 every segment gives I = 60, the
    // factor becomes 1 and GreyLevel returns the plain mean (R + G + B) x 0.3333.
    float W[6] = {1, 1, 1, 1, 1, 1};
};
GreyV s_grey;

// Grey level (raw 16-bit scale, not clamped) of the channel levels R, G, B.
inline float GreyLevel(float R, float G, float B, const float W[6])
{
    // A black pixel (M = 0) keeps S = 0 and H = 0, so its grey level is the mean, 0.
    const float M = RZ_max(R, RZ_max(G, B));
    float S = 0.0f, H = 0.0f;
    if (M > 0.0f) {
        float C = M - RZ_min(R, RZ_min(G, B));
        // For an achromatic pixel the chroma is forced to 0.001, so h is finite (R == M gives h =
        // 0) and S is only 0.001 / M.
        if (!(C > 0.0f))
            C = 0.001f;
        S = C / M;
        float h;
        if (R == M)
            h = (G - B) / C;
        else if (G == M)
            h = (B - R) / C + 2.0f;
        else
            h = (R - G) / C + 4.0f;
        // h spans -1..5 segments; times 60 gives degrees, and negatives wrap into 0..360.
        H = 60.0f * h;
        if (H < 0.0f)
            H += 360.0f;
    }
    float I;
    if (H < 60.0f)
        I = (60.0f - H) * W[0] + H * W[1];
    else if (H < 120.0f)
        I = (120.0f - H) * W[1] + (H - 60.0f) * W[2];
    else if (H < 180.0f)
        I = (180.0f - H) * W[2] + (H - 120.0f) * W[3];
    else if (H < 240.0f)
        I = (240.0f - H) * W[3] + (H - 180.0f) * W[4];
    else if (H < 300.0f)
        I = (300.0f - H) * W[4] + (H - 240.0f) * W[5];
    else
        I = (360.0f - H) * W[5] + (H - 300.0f) * W[0];
    // The interpolated weight is mixed with 1 by saturation; e.g. pure red 65535, 0, 0 gives S =
    // 1, H = 0 and W0 x 65535 x 0.3333, about 43686 at W0 = 2.
    return (S * I * 0.016666668f + (1.0f - S)) * ((R + G + B) * 0.3333f);
}

struct GreyKernel {
    using V = GreyV;
    // Reads the raw source pixel at (x, y) again instead of the passed value, so the grey level
    // uses the unscaled 16-bit channels.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const uint16_t* s = v.source + ((size_t)y * (size_t)v.width + (size_t)x) * (size_t)v.sourcechannels;
        const float g = RZ_clamp(GreyLevel(s[0], s[1], s[2], v.W) * K, 0.0f, 1.0f);
        return RZ_float3{g, g, g};
    }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const float g = GreyLevel(s[0], s[1], s[2], v.W);
            // Zero, negative and NaN values give 0, values above 65535 give 65535, and the rest
            // are truncated.
            const uint16_t o = !(g > 0.0f) ? 0 : g > 65535.0f ? 65535 : (uint16_t)(int)g;
            d[0] = d[1] = d[2] = o;
        }
    }
};

void RZ_Task_calcPixelGreyscale(TaskFuncParams tp) { RZ_FrameTaskFull<GreyKernel>(tp); }
void RZ_Task_calcPixelGreyscaleReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GreyKernel>(tp); }

// ---- local-percentile black and white ---------------------------------------------------------

struct BlackWhiteV : RZ_FrameWindowV {
    uint16_t* lum = nullptr;  // 8-bit luminance per pixel
    float a = 0.5f;           // percentile 0..1
    // 14-bit fixed-point copies of lumr, lumg, lumb (16384 x weight) for the luminance pass.
    int wr = 0, wg = 0, wb = 0;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float curve[12] = {};
};
BlackWhiteV s_bw;

// Runs over picture rows and must finish before the main pass, because Threshold reads lum of
// neighbouring rows too.
void RZ_TaskPre2_calcPixelBlackWhite(TaskFuncParams tp)
{
    const BlackWhiteV& v = *static_cast<const BlackWhiteV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* l = v.lum + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels) {
            // 64-bit sums rule out overflow; >> 14 removes the fixed-point scale, e.g. weights
            // 4096, 8192, 4096 on a white pixel give 16384 x 65535 >> 14 = 65535.
            const uint64_t sum = (uint64_t)v.wr * s[0] + (uint64_t)v.wg * s[1] + (uint64_t)v.wb * s[2];
            l[x] = (uint16_t)(RZ_TonalLevelIndex(sum >> 14) >> 8);
        }
    }
}

void RZ_TaskPre1_calcPixelBlackWhite(TaskFuncParams tp)
{
    FillMaskCurve(static_cast<const BlackWhiteV*>(tp.pv)->curve, tp.yfrom, tp.yto);
}

// Threshold A of pixel (x, y): the share of the 256 luminance bins, counted from the
// darkest, whose samples first exceed n x a; 1 when they never do.
template <bool Inner>
float Threshold(const BlackWhiteV& v, int x, int dyFirst, int dyLast, int y)
{
    uint32_t bins[256];
    std::memset(bins, 0, sizeof(bins));
    uint32_t n = 0;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int, int dy, int column) {
        ++bins[v.lum[(size_t)(y + dy) * (size_t)v.width + (size_t)column] & 0xff];
        ++n;
    });
    // t = trunc(n x a); a negative percentile gives 0 at once.
    const int t = (int)((float)n * v.a);
    if (t < 0)
        return 0.0f;
    uint32_t sum = 0;
    // Returns at the first bin whose running count exceeds t; e.g. n = 100, a = 0.5, ten samples
    // in each of bins 0..9: after bin 4 the sum is 50 (not above), after bin 5 it is 60, giving 6
    // / 256. With a of 1 or more the sum never exceeds t and the result is 1.
    for (int b = 0; b < 256; ++b) {
        sum += bins[b];
        if (sum > (uint32_t)t)
            return (float)(b + 1) / 256.0f;
    }
    return 1.0f;
}

inline RZ_float3 BlackWhiteEffect(RZ_float3 s, float A, const BlackWhiteV& v)
{
    const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
    const float m = RZ_temp2_table[LevelIndex(L)];
    // Pixels at or above the local threshold move towards white by m, the others towards black; m
    // = 1 makes every channel exactly 0 or 1.
    const float u = L >= A ? m : 0.0f;
    return RZ_float3{s.x * (1.0f - m) + u, s.y * (1.0f - m) + u, s.z * (1.0f - m) + u};
}

struct BlackWhiteKernel {
    using V = BlackWhiteV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const RZ_float3 e = BlackWhiteEffect(RZ_FrameReadPixel(v.source + px * (size_t)v.sourcechannels),
                                             Threshold<Inner>(v, x, dyFirst, dyLast, y), v);
        RZ_TonalWriteClamped(v.destination + px * (size_t)v.destinationchannels, e);
    }
};

void RZ_Task_calcPixelBlackWhiteReduced(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<BlackWhiteKernel>(tp); }

void RZ_Task_calcPixelBlackWhite(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<BlackWhiteV>(
        tp, [](const BlackWhiteV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
            return BlackWhiteEffect(s, Threshold<false>(v, x, dyFirst, dyLast, y), v);
        });
}

}  // namespace

int RZ_calcPixelBasicTools(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_basic, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    // An empty picture succeeds without touching any table or pixel.
    if (s_basic.width == 0 || s_basic.height == 0)
        return RZ_OK;
    // p0 = 0.5 gives no brightness shift, p1 = 0.5 gives contrast 1.
    s_basic.b = 2.0f * (params->p[0][0] - 0.5f);
    s_basic.c = 2.0f * params->p[1][0];
    // f runs from 1.995 at p2 = 0 down to 0.005 at p2 = 1; values of 1 or more are squared, so e
    // spans 0.005..3.98 and p2 = 0.5 gives exactly 1.
    const float f = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    s_basic.e = f >= 1.0f ? f * f : f;
    s_basic.lumr = params->lumr;
    s_basic.lumg = params->lumg;
    s_basic.lumb = params->lumb;
    std::memcpy(s_basic.curve, params->p[3], sizeof(s_basic.curve));
    if (RZ_FramePrepareLayer(&s_basic, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The main pass needs both tables, so it runs only when the power table and the mask curve
    // passes both succeed.
    if (RZ_FramePre1Pass(RZ_TaskPre1_calcPixelBasicTools, &TaskParams) &&
        RZ_FramePre1Pass(RZ_TaskPre2_calcPixelBasicTools, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelBasicTools, RZ_Task_calcPixelBasicToolsReduced,
                             RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelGreyscale(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                          RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_grey, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_grey.width == 0 || s_grey.height == 0)
        return RZ_OK;
    // Doubling maps p = 0.5 to weight 1, the neutral value of GreyLevel.
    for (int i = 0; i < 6; ++i)
        s_grey.W[i] = 2.0f * params->p[i][0];
    if (RZ_FramePrepareLayer(&s_grey, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelGreyscale, RZ_Task_calcPixelGreyscaleReduced,
                         RZ_FRAME_PROGRESS_EVERY_4TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelBlackWhite(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_bw, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    s_bw.wrap = nullptr;
    if (s_bw.width == 0 || s_bw.height == 0)
        return RZ_OK;
    s_bw.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_bw.step, nullptr);
    s_bw.a = params->p[1][0];
    // Truncated to fixed point; the float copies below serve BlackWhiteEffect.
    s_bw.wr = (int)(16384.0f * params->lumr);
    s_bw.wg = (int)(16384.0f * params->lumg);
    s_bw.wb = (int)(16384.0f * params->lumb);
    s_bw.lumr = params->lumr;
    s_bw.lumg = params->lumg;
    s_bw.lumb = params->lumb;
    std::memcpy(s_bw.curve, params->p[2], sizeof(s_bw.curve));

    // Per-pixel luminance store that Pre2 fills and Threshold reads.
    s_bw.lum = static_cast<uint16_t*>(RZ_FrameScratch(s_bw.width, s_bw.height, 4));
    if (s_bw.lum == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&s_bw) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The window is released on this failure path as well as after the passes.
    if (RZ_FramePrepareLayer(&s_bw, 3, 4) != RZ_OK) {
        RZ_FrameReleaseWindow(&s_bw);
        return RZ_ERR_NOMEMORY;
    }
    // The luminance pass covers every row (s_bw.height) before the curve pass and the main pass,
    // which need both.
    if (RZ_FramePre2Pass(RZ_TaskPre2_calcPixelBlackWhite, &TaskParams, s_bw.height) &&
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelBlackWhite, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelBlackWhite, RZ_Task_calcPixelBlackWhiteReduced,
                             RZ_FRAME_PROGRESS_EVERY_4TH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&s_bw);
    return RZ_OK;
}
