// Channel point transforms (see RZ_colourchannels.h).
#include "colour/RZ_colourchannels.h"

#include <cstring>

#include "RZ_kernels.h"
#include "colour/RZ_colourpass.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Multiplies a 16-bit level into the float scale that the full kernels and the lookup tables work
// in.
constexpr float K = RZ_FRAME_TOFLOAT;

// One task-parameter block shared by every effect in this file; each entry point hands its address
// to RZ_ColourInit and then to every pass it runs.
TaskFuncParams TaskParams;

// ---- negative ----------------------------------------------------------------------------

struct NegativeKernel {
    using V = TaskParamsV;
    // Inverts each channel on the unit scale, so 0.25 becomes 0.75.
    static RZ_float3 Effect(RZ_float3 s, int, int, const V&)
    {
        return RZ_float3{1.0f - s.x, 1.0f - s.y, 1.0f - s.z};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [](const uint16_t* s, uint16_t* d) {
            // The bitwise complement of a 16-bit level equals 65535 minus it, so 1000 becomes
            // 64535, matching the float path.
            d[0] = (uint16_t)~s[0];
            d[1] = (uint16_t)~s[1];
            d[2] = (uint16_t)~s[2];
        });
    }
};
// The negative needs no settings beyond the common block, so it uses the plain TaskParamsV.
TaskParamsV s_negative;

void RZ_Task_calcPixelNegative(TaskFuncParams tp) { RZ_FrameTaskFull<NegativeKernel>(tp); }
void RZ_Task_calcPixelNegativeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<NegativeKernel>(tp); }

// ---- sepia ------------------------------------------------------------------------------

struct SepiaV : TaskParamsV {
    // Set by RZ_calcPixelSepia to each tone value minus the mean of the three, plus 1, so the
    // three factors always average to 1.
    float f[3] = {1.0f, 1.0f, 1.0f};  // tint factors
    // The tint factors in fixed point with 16383 as one, for the reduced path.
    int fi[3] = {16383, 16383, 16383};
    // Luminance weights copied from the caller's params.
    float lumr = 0, lumg = 0, lumb = 0;
    // The same weights in fixed point with 16384 as one, so 0.5 becomes 8192.
    int wr = 0, wg = 0, wb = 0;
    // Six curve points stored as interleaved pairs; the even entries go to the spline first and
    // the odd entries after them.
    float curve[12] = {};
};
SepiaV s_sepia;

void RZ_TaskPre1_calcPixelSepia(TaskFuncParams tp)
{
    const float* c = static_cast<const SepiaV*>(tp.pv)->curve;
    // Fills RZ_temp_table from entry yfrom up to yto with the spline, one entry per 16-bit level
    // rather than per picture row.
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

struct SepiaKernel {
    using V = SepiaV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        // The curve is looked up at the pixel's luminance L, and its value M blends the source
        // toward L times the tint factors: M = 0 keeps the pixel, M = 1 gives a tinted grey.
        const float L = v.lumr * s.x + v.lumg * s.y + v.lumb * s.z;
        const float M = RZ_temp_table[RZ_TonalIndex(65535.0f * L)];
        const float t = L * M;
        return RZ_float3{s.x * (1.0f - M) + v.f[0] * t, s.y * (1.0f - M) + v.f[1] * t,
                         s.z * (1.0f - M) + v.f[2] * t};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            // The weighted channel sum, shifted down by 14 bits, becomes a level; the 64-bit casts
            // keep the sum of three products from overflowing 32 bits.
            const int64_t l = RZ_TonalLevelIndex(((uint64_t)v.wr * s[0] + (uint64_t)v.wg * s[1] +
                                                  (uint64_t)v.wb * s[2]) >> 14);
            // The blend amount M in fixed point with 16384 as one.
            const int64_t a = (int64_t)(16384.0f * RZ_temp_table[l]);
            for (int c = 0; c < 3; ++c)
                d[c] = RZ_ColourClampLevel((s[c] * (16384 - a) + ((l * v.fi[c]) >> 14) * a) >> 14);
        });
    }
};

void RZ_Task_calcPixelSepia(TaskFuncParams tp) { RZ_FrameTaskFull<SepiaKernel>(tp); }
void RZ_Task_calcPixelSepiaReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SepiaKernel>(tp); }

// ---- channel gamma and colour balance ----------------------------------------------------

struct GammaV : TaskParamsV {
    // Defaults of 1 leave every channel unchanged.
    float x[3] = {1.0f, 1.0f, 1.0f};  // exponents of red, green, blue
};
GammaV s_gamma;

void RZ_TaskPre1_calcPixelGammaColor(TaskFuncParams tp)
{
    const GammaV& v = *static_cast<const GammaV*>(tp.pv);
    // Here yfrom and yto index 16-bit levels, not rows; each level gets its value raised to the
    // red, green and blue exponents, one table per channel.
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float u = (float)i * K;
        RZ_temp_table[i] = RZ_pow(u, v.x[0]);
        RZ_temp2_table[i] = RZ_pow(u, v.x[1]);
        RZ_temp3_table[i] = RZ_pow(u, v.x[2]);
    }
}

struct GammaKernel {
    using V = GammaV;
    // The float sample is ignored; the raw 16-bit source pixel is read instead, so its levels
    // index the three tables directly.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const uint16_t* s = RZ_ColourSourcePixel(v, x, y);
        return RZ_float3{RZ_temp_table[s[0]], RZ_temp2_table[s[1]], RZ_temp3_table[s[2]]};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [](const uint16_t* s, uint16_t* d) {
            // Each table value is turned back into a 16-bit level.
            d[0] = RZ_ColourLevelOf(RZ_temp_table[s[0]]);
            d[1] = RZ_ColourLevelOf(RZ_temp2_table[s[1]]);
            d[2] = RZ_ColourLevelOf(RZ_temp3_table[s[2]]);
        });
    }
};

void RZ_Task_calcPixelGammaColor(TaskFuncParams tp) { RZ_FrameTaskFull<GammaKernel>(tp); }
void RZ_Task_calcPixelGammaColorReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GammaKernel>(tp); }

// Exponent of a channel gamma slider: 1.995 at 0, 1 at 0.5, 0.005 at 1.
inline float ChannelGamma(float s)
{
    return (1.0f - s) * 1.99f + 0.005f;
}

// Shared by channel gamma and colour balance, which differ only in how the three exponents are
// derived.
int RunGamma(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, const float x[3])
{
    const int init = RZ_ColourInit(&s_gamma, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // The exponents are stored only after RZ_ColourInit succeeds.
    std::memcpy(s_gamma.x, x, sizeof(s_gamma.x));
    // The pre-pass must fill all three tables before the full or reduced task reads them.
    return RZ_ColourPointPass(&s_gamma, &TaskParams, 3, 4, RZ_TaskPre1_calcPixelGammaColor,
                              RZ_Task_calcPixelGammaColor, RZ_Task_calcPixelGammaColorReduced);
}

// ---- channel exchange --------------------------------------------------------------------

struct ExchangeV : TaskParamsV {
    // The red-green, red-blue and green-blue mix amounts, taken from the first entry of params
    // p[0], p[1] and p[2].
    float a = 0, c = 0, d = 0;
};
ExchangeV s_exchange;

// The three exchanges in order (red-green, red-blue, green-blue) on any scale.
inline void Exchange(const ExchangeV& v, float r, float g, float b, float out[3])
{
    // Each step is a linear cross-fade between two channels: 1 swaps them, 0.5 sets both to their
    // mean. Later steps use earlier results, so a = c = 1 with d = 0 turns (r, g, b) into (b, r,
    // g).
    const float r1 = r * (1.0f - v.a) + g * v.a;
    const float g1 = g * (1.0f - v.a) + r * v.a;
    const float b1 = b * (1.0f - v.c) + r1 * v.c;
    const float r2 = r1 * (1.0f - v.c) + b * v.c;
    out[0] = r2;
    out[1] = g1 * (1.0f - v.d) + b1 * v.d;
    out[2] = b1 * (1.0f - v.d) + g1 * v.d;
}

struct ExchangeKernel {
    using V = ExchangeV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        float o[3];
        Exchange(v, s.x, s.y, s.z, o);
        return RZ_float3{o[0], o[1], o[2]};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            float o[3];
            // The mix is linear, so it runs directly on raw levels, and RZ_TonalIndex turns each
            // float result back into a level.
            Exchange(v, s[0], s[1], s[2], o);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)RZ_TonalIndex(o[c]);
        });
    }
};

void RZ_Task_calcPixelColorExchange(TaskFuncParams tp) { RZ_FrameTaskFull<ExchangeKernel>(tp); }
void RZ_Task_calcPixelColorExchangeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<ExchangeKernel>(tp); }

// ---- per-channel gradation --------------------------------------------------------------

struct GradationV : TaskParamsV {
    // Red starts at offset 0, green at 65536 and blue at 131072.
    float* gain = nullptr;  // red, green, blue: 3 x 65536
    float lumr = 0, lumg = 0, lumb = 0;
    // Three curves of six interleaved point pairs each, filled by RunGradation.
    float curves[3][12] = {};
};
GradationV s_gradation;

void RZ_TaskPre1_calcPixelColorGradation(TaskFuncParams tp)
{
    const GradationV& v = *static_cast<const GradationV*>(tp.pv);
    for (int k = 0; k < 3; ++k) {
        const float* c = v.curves[k];
        // Points at this channel's block of the shared gain buffer.
        float* t = v.gain + (size_t)k * 65536;
        // First fills the table with the curve's output for each level.
        RZ_cubicSplineTable(tp.yfrom, tp.yto, t, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                            c[9], c[11]);
        // Then divides each entry by its input level so it becomes a gain: a curve value of 0.6 at
        // input 0.5 gives 1.2. Level 0 is set to 0 to avoid dividing by zero.
        for (int i = tp.yfrom; i < tp.yto; ++i) {
            if (i == 0) {
                t[0] = 0.0f;
                continue;
            }
            const float q = 1.0f / ((float)i * K);
            t[i] = t[i] * q;
        }
    }
}

struct GradationKernel {
    using V = GradationV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        // The index comes from the pixel's luminance, not from each channel, so all three gains
        // are looked up at the same level; each result is capped at 1.
        const int n = RZ_TonalIndex(65535.0f * (v.lumr * s.x + v.lumg * s.y + v.lumb * s.z));
        return RZ_float3{RZ_min(1.0f, s.x * v.gain[n]), RZ_min(1.0f, s.y * v.gain[65536 + n]),
                         RZ_min(1.0f, s.z * v.gain[131072 + n])};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            // On raw levels the weighted sum is already in level units, so no factor of 65535 is
            // needed.
            const int n = RZ_TonalIndex(v.lumr * s[0] + v.lumg * s[1] + v.lumb * s[2]);
            for (int c = 0; c < 3; ++c) {
                const float o = (float)s[c] * v.gain[(size_t)c * 65536 + n];
                // Products above the top level are clamped to 65535.
                d[c] = o > 65535.0f ? 65535 : (uint16_t)(int)o;
            }
        });
    }
};

void RZ_Task_calcPixelColorGradation(TaskFuncParams tp) { RZ_FrameTaskFull<GradationKernel>(tp); }
void RZ_Task_calcPixelColorGradationReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GradationKernel>(tp); }

int RunGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                 unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, bool squared)
{
    const int init = RZ_ColourInit(&s_gradation, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // The square-root axes work on a private copy of the curve points: the caller's record
    // keeps what it holds, and a second run gives the same picture.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 12; ++i) {
            const float c = params->p[k][i];
            // For example, a stored point of 0.5 becomes 0.25 on the squared axes.
            s_gradation.curves[k][i] = squared ? c * c : c;
        }
    // One float per level for each of the three channels.
    s_gradation.gain = static_cast<float*>(RZ_FrameScratch(65536, 3, 4));
    if (s_gradation.gain == nullptr)
        return RZ_ERR_NOMEMORY;
    // The kernels take luminance weights from this block, not from params.
    s_gradation.lumr = params->lumr;
    s_gradation.lumg = params->lumg;
    s_gradation.lumb = params->lumb;
    return RZ_ColourPointPass(&s_gradation, &TaskParams, 3, 4, RZ_TaskPre1_calcPixelColorGradation,
                              RZ_Task_calcPixelColorGradation, RZ_Task_calcPixelColorGradationReduced);
}

// ---- weighted channel black points -------------------------------------------------------

struct WeighedV : TaskParamsV {
    // Holds the finished picture, filled one channel at a time by the pre-pass.
    uint16_t* scratch = nullptr;  // width x height x destinationchannels
    // The channel the pre-pass is currently writing.
    int channel = 0;
    // The black point on the unit scale and the stretch 1 / (1 - bl) that maps it back to full
    // range.
    float bl = 0.0f, sc = 1.0f;
};
WeighedV s_weighed;

void RZ_TaskPre_calcPixelWeighedRGB(TaskFuncParams tp)
{
    const WeighedV& v = *static_cast<const WeighedV*>(tp.pv);
    // Here yfrom and yto are picture rows. Only the selected channel is copied, shifted down by bl
    // and stretched: with bl = 0.1, an input of 0.55 becomes 0.5, or level 32767.
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t px0 = (size_t)y * (size_t)v.width;
        const uint16_t* s = v.source + px0 * (size_t)v.sourcechannels + v.channel;
        uint16_t* d = v.scratch + px0 * (size_t)v.destinationchannels + v.channel;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            // Results below 0 clamp to 0 and results above 1 clamp to 65535.
            const float u = ((float)*s * K - v.bl) * v.sc;
            *d = u < 0.0f ? 0 : u > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * u);
        }
    }
}

struct WeighedKernel {
    using V = WeighedV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        // The output is read straight from scratch, which already holds the result; the source
        // sample is ignored.
        return RZ_FrameReadPixel(v.scratch + ((size_t)y * (size_t)v.width + (size_t)x) *
                                                 (size_t)v.destinationchannels);
    }
};

// This kernel has no reduced row, so the reduced case copies scratch out through RZ_FrameFinish.
void RZ_Task_calcPixelWeighedRGB(TaskFuncParams tp) { RZ_FrameTaskFull<WeighedKernel>(tp); }

// Black point of one channel from its histogram (made cumulative in place): the highest
// level i / 65535 whose running share of the pixels is at most f; 0 when level 0 alone
// holds more.
float ChannelBlackPoint(uint32_t* counts, float f, int width, int height)
{
    // After this, counts[i] is the number of pixels at level i or below.
    for (int i = 1; i < 65536; ++i)
        counts[i] += counts[i - 1];
    const float inv = 1.0f / ((float)width * (float)height);
    float bl = 0.0f;
    // The running count never decreases, so the last level that passes is the highest. With 100
    // pixels and f = 0.05, if the running count is 5 at level 200 and 7 at level 201, bl is 200 /
    // 65535.
    for (int i = 0; i < 65536; ++i)
        if ((float)counts[i] * inv <= f)
            bl = (float)i / 65535.0f;
    return bl;
}

// ---- manual channel black and white points -----------------------------------------------

struct ManualV : TaskParamsV {
    uint16_t* tables = nullptr;  // red, green, blue: 3 x 65536 levels
    int channel = 0;
    // Black and white points on the unit scale.
    float lo = 0.0f, hi = 1.0f;
};
ManualV s_manual;

void RZ_TaskPre1_calcPixelManualRGBpoint(TaskFuncParams tp)
{
    const ManualV& v = *static_cast<const ManualV*>(tp.pv);
    // Falls back to a scale of 1 when hi does not exceed lo.
    const float q = v.hi - v.lo > 0.0f ? 1.0f / (v.hi - v.lo) : 1.0f;
    uint16_t* t = v.tables + (size_t)v.channel * 65536;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        // Maps [lo, hi] linearly onto the full range: lo = 0.2 and hi = 0.7 send 0.45 to 0.5.
        const float d = ((float)i * K - v.lo) * q;
        // Levels below lo give 0 and levels above hi give 65535.
        t[i] = d < 0.0f ? 0 : d > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * d);
    }
}

struct ManualKernel {
    using V = ManualV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const uint16_t* s = RZ_ColourSourcePixel(v, x, y);
        // Table levels are converted back to the unit scale with K.
        return RZ_float3{v.tables[s[0]] * K, v.tables[65536 + s[1]] * K, v.tables[131072 + s[2]] * K};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            d[0] = v.tables[s[0]];
            d[1] = v.tables[65536 + s[1]];
            d[2] = v.tables[131072 + s[2]];
        });
    }
};

void RZ_Task_calcPixelManualRGBpoint(TaskFuncParams tp) { RZ_FrameTaskFull<ManualKernel>(tp); }
void RZ_Task_calcPixelManualRGBpointReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<ManualKernel>(tp); }

}  // namespace

int RZ_calcPixelNegative(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_negative, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // No pre-pass is given because the negative uses no table.
    return RZ_ColourPointPass(&s_negative, &TaskParams, 0, 1, nullptr, RZ_Task_calcPixelNegative,
                              RZ_Task_calcPixelNegativeReduced);
}

int RZ_calcPixelSepia(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_sepia, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // Curve points come from p[0]; the tint comes from entries 2 to 4 of p[1].
    std::memcpy(s_sepia.curve, params->p[0], sizeof(s_sepia.curve));
    const float* tone = params->p[1] + 2;
    // With a tone of (0.6, 0.5, 0.4), t is 0.5 and the factors become (1.1, 1.0, 0.9).
    const float t = (tone[0] + tone[1] + tone[2]) / 3.0f;
    for (int c = 0; c < 3; ++c) {
        s_sepia.f[c] = tone[c] - t + 1.0f;
        s_sepia.fi[c] = (int)(16383.0f * s_sepia.f[c]);
    }
    s_sepia.lumr = params->lumr;
    s_sepia.lumg = params->lumg;
    s_sepia.lumb = params->lumb;
    s_sepia.wr = (int)(16384.0f * params->lumr);
    s_sepia.wg = (int)(16384.0f * params->lumg);
    s_sepia.wb = (int)(16384.0f * params->lumb);
    return RZ_ColourPointPass(&s_sepia, &TaskParams, 2, 3, RZ_TaskPre1_calcPixelSepia, RZ_Task_calcPixelSepia,
                              RZ_Task_calcPixelSepiaReduced);
}

int RZ_calcPixelGammaColor(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    // The null check must come before params is read here, because RunGamma's RZ_ColourInit runs
    // only after the exponents are computed.
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    const float x[3] = {ChannelGamma(params->p[0][0]), ChannelGamma(params->p[1][0]),
                        ChannelGamma(params->p[2][0])};
    return RunGamma(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, x);
}

void RZ_ColorBalanceExponents(float s0, float s1, float s2, float x[3])
{
    // Each exponent is lowered by half the sum of how far the other two exponents lie from 1, then
    // clamped to [0, 4].
    const float er = ChannelGamma(s0), eg = ChannelGamma(s1), eb = ChannelGamma(s2);
    const float dr = RZ_fabs(1.0f - er), dg = RZ_fabs(1.0f - eg), db = RZ_fabs(1.0f - eb);
    // Example: s0 = 0 with s1 = s2 = 0.5 gives er = 1.995 and eg = eb = 1, so dr = 0.995 and dg =
    // db = 0; red stays 1.995 while green and blue drop to 0.5025.
    x[0] = RZ_clamp(er - 0.5f * (dg + db), 0.0f, 4.0f);
    x[1] = RZ_clamp(eg - 0.5f * (db + dr), 0.0f, 4.0f);
    x[2] = RZ_clamp(eb - 0.5f * (dg + dr), 0.0f, 4.0f);
}

int RZ_calcPixelColorBalance(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    if (params == nullptr)
        return RZ_ERR_NOBUFFER;
    float x[3];
    RZ_ColorBalanceExponents(params->p[0][0], params->p[1][0], params->p[2][0], x);
    return RunGamma(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, x);
}

int RZ_calcPixelColorExchange(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_exchange, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // The first entry of params p[0], p[1] and p[2] sets a, c and d.
    s_exchange.a = params->p[0][0];
    s_exchange.c = params->p[1][0];
    s_exchange.d = params->p[2][0];
    return RZ_ColourPointPass(&s_exchange, &TaskParams, 3, 4, nullptr, RZ_Task_calcPixelColorExchange,
                              RZ_Task_calcPixelColorExchangeReduced);
}

int RZ_calcPixelColorGradation(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    return RunGradation(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}

int RZ_calcPixelLogColorGradation(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                  RZ_Params* params)
{
    // Passing true squares every curve point before the spline is built.
    return RunGradation(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}

int RZ_calcPixelWeighedRGB(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_weighed, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    float f[3];
    // Each slider maps to a pixel share from 0.0001 at 0 to 0.2501 at 1, which sets how many of
    // the darkest pixels fall at or below that channel's black point.
    for (int c = 0; c < 3; ++c)
        f[c] = 0.25f * RZ_pow(params->p[c][0], 1.5f) + 0.0001f;
    // Two bytes per sample for every destination channel of every pixel.
    const size_t pictureBytes =
        (size_t)s_weighed.width * (size_t)s_weighed.height * (size_t)s_weighed.destinationchannels * 2;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameAlloc(pictureBytes));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    uint32_t* counts = static_cast<uint32_t*>(RZ_FrameAlloc(65536 * sizeof(uint32_t)));
    if (counts == nullptr) {
        RZ_FrameFree(scratch);
        return RZ_ERR_NOMEMORY;
    }
    // Channels the picture passes skip keep defined content (a pixel size above 6 bytes).
    std::memset(scratch, 0, pictureBytes);
    s_weighed.scratch = scratch;
    bool complete = true;
    // The loop stops early once a table pass reports that it did not complete.
    for (int c = 0; c < 3 && complete; ++c) {
        std::memset(counts, 0, 65536 * sizeof(uint32_t));
        // Builds this channel's histogram by stepping through the source one pixel at a time.
        const uint16_t* s = s_weighed.source + c;
        const size_t n = (size_t)s_weighed.width * (size_t)s_weighed.height;
        for (size_t i = 0; i < n; ++i, s += s_weighed.sourcechannels)
            ++counts[*s];
        s_weighed.channel = c;
        s_weighed.bl = ChannelBlackPoint(counts, f[c], s_weighed.width, s_weighed.height);
        // Guards against a black point of 1, which would divide by zero.
        s_weighed.sc = 1.0f - s_weighed.bl > 0.0f ? 1.0f / (1.0f - s_weighed.bl) : 1.0f;
        // Writes channel c of scratch using the black point just found.
        complete = RZ_FrameTablePass(RZ_TaskPre_calcPixelWeighedRGB, &TaskParams, s_weighed.height);
    }
    RZ_FrameFree(counts);
    if (complete) {
        // Reports the halfway mark once all three channels are in scratch.
        C_AddMessage(category, progressstart + 0.5f * progressdelta);
        // If preparing the layer fails, scratch is released before returning.
        if (RZ_FramePrepareLayer(&s_weighed, 3, 4) != RZ_OK) {
            RZ_FrameFree(scratch);
            return RZ_ERR_NOMEMORY;
        }
        // The full task copies scratch pixel by pixel; otherwise the finished scratch buffer goes
        // straight to RZ_FrameFinish.
        if (RZ_FrameUseFullTask(&s_weighed))
            RZ_FrameMainPass(RZ_Task_calcPixelWeighedRGB, &TaskParams, s_weighed.height,
                             RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
        else
            RZ_FrameFinish(true, destination, scratch, pictureBytes);
        C_AddMessage(category, progressstart + progressdelta);
    }
    // Scratch is released on both the complete and the incomplete path.
    RZ_FrameFree(scratch);
    return RZ_OK;
}

int RZ_calcPixelManualRGBpoint(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_manual, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // One 16-bit level per input level for each of the three channels.
    s_manual.tables = static_cast<uint16_t*>(RZ_FrameScratch(65536, 3, 2));
    if (s_manual.tables == nullptr)
        return RZ_ERR_NOMEMORY;
    // The layer is prepared before any table is filled.
    if (RZ_FramePrepareLayer(&s_manual, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    bool ready = true;
    // Each pass fills only the table for the channel selected in s_manual.channel.
    for (int c = 0; c < 3 && ready; ++c) {
        // The black slider of channel c is p[2c] and its white slider is p[2c+1]. They map to lo
        // in [0, 0.499] and hi in [0.501, 1], so hi always exceeds lo. Both values are also
        // written back into the caller's params.
        params->lummin = 0.499f * params->p[2 * c][0];
        params->lummax = 0.501f + 0.499f * params->p[2 * c + 1][0];
        s_manual.channel = c;
        s_manual.lo = params->lummin;
        s_manual.hi = params->lummax;
        ready = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelManualRGBpoint, &TaskParams);
    }
    if (ready)
        RZ_FrameSweepPass(RZ_FrameUseFullTask(&s_manual) ? RZ_Task_calcPixelManualRGBpoint
                                                         : RZ_Task_calcPixelManualRGBpointReduced,
                          &TaskParams, s_manual.height);
    return RZ_OK;
}
