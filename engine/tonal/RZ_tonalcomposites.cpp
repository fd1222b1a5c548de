// Composite tonal corrections (see RZ_tonalcomposites.h).
#include "tonal/RZ_tonalcomposites.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_subkernels.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

// The single task record shared by every driver in this file. RZ_FrameInitRecord fills it and its
// pv points at the driver's static record, so only one of these drivers may run at a time.
TaskFuncParams TaskParams;

// The flat "Maskierung" curve: six points at y 1.
constexpr float kFlatMask[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// ---- shared statistics ----------------------------------------------------------------------------

// Luminance histogram of 16384 bins over every third row and column:
// bin = (16383-weighted channel sum) >> 16. Returns the number of samples.
constexpr int kBins = 16384;
// Static and shared. LuminanceHistogram refills it, and the histogram-equalise and B/W drivers
// read it right after that call, before anything else can overwrite it.
uint32_t s_histogram[kBins];

// The channel weights are scaled to 16383 and applied to 16-bit levels, so shifting by 16 lands in
// 0..16383. For white with weights summing to 1, 16383 x 65535 >> 16 = 16382. Samples start at row
// and column 0 and step by 3, so a 10 x 10 picture gives 4 x 4 = 16 samples.
uint32_t LuminanceHistogram(const uint16_t* picture, int width, int height, int channels, const RZ_Params* p)
{
    // Must be cleared on each call because the bins only ever count up.
    std::memset(s_histogram, 0, sizeof(s_histogram));
    const uint32_t wr = (uint32_t)(int)(p->lumr * 16383.0f), wg = (uint32_t)(int)(p->lumg * 16383.0f),
                   wb = (uint32_t)(int)(p->lumb * 16383.0f);
    uint32_t n = 0;
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = picture + (size_t)y * (size_t)width * (size_t)channels;
        for (int x = 0; x < width; x += 3) {
            const uint16_t* q = row + (size_t)x * (size_t)channels;
            ++s_histogram[((wr * q[0] + wg * q[1] + wb * q[2]) >> 16) & (kBins - 1)];
            ++n;
        }
    }
    return n;
}

// A six-point curve row (x0, y0, .. x5, y5) through (0, 0), (x_i, x_i + o_i q) and (1, 1).
void PointCurve(float row[12], const float x[4], const float o[4], float q)
{
    // Both ends are pinned to (0, 0) and (1, 1). Only the four inner points move. For example x
    // 0.2, o 0.02 and q 0.5 give the point (0.2, 0.21), and q 0 gives the identity.
    row[0] = 0.0f;
    row[1] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        row[2 + 2 * i] = x[i];
        row[3 + 2 * i] = x[i] + o[i] * q;
    }
    row[10] = 1.0f;
    row[11] = 1.0f;
}

bool BadArguments(const unsigned short* source, const unsigned short* destination, const RZ_Params* params)
{
    return source == nullptr || destination == nullptr || params == nullptr;
}

// Start of a composite: argument checks, empty picture, scratch picture. False with the
// driver's result in *rc when it must stop (-2 bad arguments, 0 no pixels, -1 no scratch).
bool StartComposite(RZ_TonalComposite* c, unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                    int* rc)
{
    *rc = BadArguments(source, destination, params) ? RZ_ERR_NOBUFFER : RZ_OK;
    // A zero width or height leaves *rc at RZ_OK and returns false, so the driver returns 0
    // without beginning the composite.
    if (*rc != RZ_OK || width == 0 || height == 0)
        return false;
    *rc = RZ_TonalCompositeBegin(c, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    return *rc == RZ_OK;
}

// Marks a composite whose own pass was cancelled: it then writes nothing at its end.
void StopIfCancelled(RZ_TonalComposite* c, bool ran)
{
    // The error is set to RZ_OK so that a cancelled pass can be told apart from the memory failure
    // that FlattenLuminance records as RZ_ERR_NOMEMORY.
    if (!ran || RZ_FrameCancelled()) {
        c->failed = true;
        c->error = RZ_OK;
    }
}

// ---- BleachBypass ----------------------------------------------------------------------------------

struct BleachV : TaskParamsV {
    // u1 and u2 are the spline heights at x 0.2 and 0.4, mirrored as 1 - u2 and 1 - u1 at 0.6 and
    // 0.8. e is the pull toward grey. curve is the six-point "Maskierung" row copied from row 2.
    float u1 = 0.2f, u2 = 0.4f, e = 0.0f;
    float curve[12] = {};
    float lumr = 0, lumg = 0, lumb = 0;
};
BleachV s_bleach;

// Fills both tables over the index range the pass hands this task. RZ_temp_table becomes a gain,
// curve(L) / L, and RZ_temp2_table holds the mask curve. Index 0 divides by 1/65535 instead of 0
// through RZ_imax.
void RZ_TaskPre1_calcPixelBleachBypass(TaskFuncParams tp)
{
    const BleachV& v = *static_cast<const BleachV*>(tp.pv);
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, v.u1, v.u2,
                        1.0f - v.u2, 1.0f - v.u1, 1.0f);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] /= (float)RZ_imax(i, 1) / 65535.0f;
    const float* c = v.curve;
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

// The bleach of channels c (0..1 with top 1, or levels with top 65535) at table index i.
inline void Bleach(const BleachV& v, float c[3], int i, float top)
{
    // Each channel is multiplied by the gain and capped at top. The grey term is the luminance of
    // that result times e, so e 0 keeps the boosted colour and e 1 gives every channel the same
    // grey. A mask of 0 leaves the channels unchanged.
    const float gain = RZ_temp_table[i], mask = RZ_temp2_table[i];
    float b[3];
    for (int k = 0; k < 3; ++k)
        b[k] = RZ_min(top, c[k] * gain);
    const float grey = (v.lumr * b[0] + v.lumg * b[1] + v.lumb * b[2]) * v.e;
    for (int k = 0; k < 3; ++k)
        c[k] = c[k] * (1.0f - mask) + (b[k] * (1.0f - v.e) + grey) * mask;
}

struct BleachK {
    using V = BleachV;
    // Ignores the value it is handed and reads the source pixel itself, in 0..1. The luminance
    // becomes a 16-bit table index, so L = 1 maps to 65535.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const uint16_t* s = v.source + ((size_t)y * (size_t)v.width + (size_t)x) * (size_t)v.sourcechannels;
        float c[3] = {(float)s[0] / 65535.0f, (float)s[1] / 65535.0f, (float)s[2] / 65535.0f};
        const float L = v.lumr * c[0] + v.lumg * c[1] + v.lumb * c[2];
        Bleach(v, c, (int)(uint32_t)(int64_t)(65535.0f * L) & 0xFFFF, 1.0f);
        return RZ_float3{c[0], c[1], c[2]};
    }
    // Works in levels with a top of 65535. It uses RZ_TonalIndex both for the table index and for
    // turning each result back into a stored level, and writes only channels 0..2 of the
    // destination.
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            float c[3] = {(float)s[0], (float)s[1], (float)s[2]};
            Bleach(v, c, RZ_TonalIndex(v.lumr * c[0] + v.lumg * c[1] + v.lumb * c[2]), 65535.0f);
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)RZ_TonalIndex(c[k]);
        }
    }
};

void RZ_Task_calcPixelBleachBypass(TaskFuncParams tp) { RZ_FrameTaskFull<BleachK>(tp); }
void RZ_Task_calcPixelBleachBypassReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<BleachK>(tp); }

// ---- FlattenLuminance ------------------------------------------------------------------------------

struct FlattenV : TaskParamsV {
    // scratch is the composite's scratch picture. flat and bright are driver-owned w x h planes
    // that the gradient pass fills.
    uint16_t* scratch = nullptr;
    uint16_t* flat = nullptr;    // F: 65535 in smooth areas
    uint16_t* bright = nullptr;  // Y: channel mean
    float e = 1.0f;
};
FlattenV s_flat;

// For each pixel it takes the mean absolute difference of channel sums over a 7 x 7 window clipped
// at the edges (16 pixels in a corner, 49 inside). Below a mean of 0.025 the flat value is 65535.
// From about 0.269 (g 0.25, so q = 2 x 0.5 = 1) it is 0.
void RZ_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams tp)
{
    const FlattenV& v = *static_cast<const FlattenV*>(tp.pv);
    auto sum3 = [&](int x, int y) {
        const uint16_t* p = v.source + ((size_t)y * (size_t)v.width + (size_t)x) * (size_t)v.sourcechannels;
        return (int)p[0] + p[1] + p[2];
    };
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const int S0 = sum3(x, y);
            int64_t sum = 0;
            int n = 0;
            for (int yy = RZ_imax(0, y - 3); yy <= RZ_imin(v.height - 1, y + 3); ++yy)
                for (int xx = RZ_imax(0, x - 3); xx <= RZ_imin(v.width - 1, x + 3); ++xx, ++n)
                    sum += std::abs(sum3(xx, yy) - S0);
            // sum / 3 turns the three-channel differences into per-channel levels before the
            // average over n pixels.
            const float a = (float)((sum / 3) / n) * (1.0f / 65535.0f);
            const float g = RZ_clamp((a - 0.025f) / 0.975f, 0.0f, 1.0f);
            const float q = RZ_clamp(2.0f * std::sqrt(g), 0.0f, 1.0f);
            const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
            v.flat[px] = (uint16_t)(int)((1.0f - q) * 65535.0f);
            v.bright[px] = (uint16_t)(S0 / 3);
        }
}

// Table of the base colour's neighbourhood: 16383 s at the base luminance L0, falling to 0
// at a distance wd.
void RZ_table_calcPixelFlattenLuminance(float L0, float s, float t)
{
    // The width wd runs from 0.1 at t 0 to 0.25 at t 1. Example: L0 0.5, t 0, and an index at 0.55
    // gives dist 0.05, sqrt(0.5) and about 11584 x s. Anything beyond wd gets 0.
    const float wd = t * 0.15f + 0.1f;
    for (int i = 0; i < 65536; ++i) {
        const float dist = RZ_clamp(std::fabs(L0 - (float)i / 65535.0f), 0.0f, wd);
        RZ_itemp_table[i] = (int32_t)(RZ_clamp(std::sqrt(1.0f - dist / wd), 0.0f, 1.0f) * 16383.0f * s);
    }
}

// Each scratch channel, already the result of the earlier steps, is raised to e and blended with
// the source by the table weight at the pixel's channel mean. That blend is then mixed with the
// source by the blurred flatness, and the result is written back into scratch.
void RZ_Task2_calcPixelFlattenLuminance(TaskFuncParams tp)
{
    const FlattenV& v = *static_cast<const FlattenV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
            const uint16_t* s = v.source + px * (size_t)v.sourcechannels;
            uint16_t* d = v.scratch + px * (size_t)v.destinationchannels;
            const int64_t w = RZ_itemp_table[v.bright[px]];
            // A runs from 0 to 16383 on the 16384 scale. Flat areas (65535) take almost all of the
            // blend, and busy areas (0) keep the source.
            const int64_t A = v.flat[px] >> 2;
            for (int c = 0; c < 3; ++c) {
                // e comes from h as (1 - h) x 1.9 + 0.05: h 0.5 gives 1.0 (no change), h 1 gives
                // 0.05 and h 0 gives 1.95.
                const int64_t P = (int64_t)(RZ_pow((float)d[c] / 65535.0f, v.e) * 65535.0f);
                const int64_t mix = ((16384 - w) * s[c] + w * P) >> 14;
                d[c] = (uint16_t)RZ_imax(0, RZ_imin(65535, (int)((mix * A + (int64_t)s[c] * (16384 - A)) >> 14)));
            }
        }
}

// Copies the three channels of the source into the scratch picture (a composite none of
// whose steps ran has the source as its effect).
void CopySourceToScratch(const RZ_TonalComposite& c)
{
    const size_t pixels = (size_t)c.width * (size_t)c.height;
    // A source pixel size under 2 bytes is read as three channels. The scratch uses the
    // destination's pixel stride.
    const size_t sc = c.srcPixelBytes < 2 ? 3 : c.srcPixelBytes / 2, dc = c.dstPixelBytes / 2;
    for (size_t i = 0; i < pixels; ++i)
        std::memcpy(c.scratch + i * dc, c.source + i * sc, 3 * sizeof(uint16_t));
}

}  // namespace

int RZ_calcPixelBleachBypass(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // A failed record setup is reported as RZ_ERR_NOBUFFER, and a picture without pixels as 0
    // before any memory is asked for.
    if (!RZ_FrameInitRecord(&s_bleach, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_bleach.width == 0 || s_bleach.height == 0)
        return RZ_OK;
    // Fails with -1 when the layer cannot be prepared from rows 3 and 4 of the record.
    if (RZ_FramePrepareLayer(&s_bleach, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    const float k = params->p[0][0];
    s_bleach.e = params->p[1][0];
    // Row 0 bends the tone curve: k 0 gives u1 0.2 and u2 0.4 (identity, gain 1), while k 1 gives
    // 0.04 and 0.16, darkening the lower tones.
    s_bleach.u1 = RZ_pow(0.2f, 1.0f + k);
    s_bleach.u2 = RZ_pow(0.4f, 1.0f + k);
    s_bleach.lumr = params->lumr;
    s_bleach.lumg = params->lumg;
    s_bleach.lumb = params->lumb;
    std::memcpy(s_bleach.curve, params->p[2], sizeof(s_bleach.curve));
    // The main pass runs only when the table pass ran. The driver returns 0 either way.
    if (RZ_FramePre1Pass(RZ_TaskPre1_calcPixelBleachBypass, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelBleachBypass, RZ_Task_calcPixelBleachBypassReduced,
                             RZ_FRAME_PROGRESS_EVERY_4TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// Replaces the four inner points of the identity with values pulled toward the luminance
// distribution. For example, F(6553) 0.6 with s 1 moves the 0.4 point to 0.4 + 0.7 x 0.2 = 0.54.
// The outer inner points move half as far (0.35). The finished curve goes to the Lagrange
// gradation kernel, whose result is returned.
int RZ_calcPixelHistogramEqualize(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                  RZ_Params* params)
{
    if (BadArguments(source, destination, params))
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const int channels = srcPixelBytes < 2 ? 3 : (int)srcPixelBytes / 2;
    LuminanceHistogram(source, (int)width, (int)height, channels, params);
    // Cumulative distribution over bins 10..16374; without a sample there the identity.
    uint32_t total = 0;
    // Bins below 10 and above 16374 are left out, so clipped blacks and whites do not weigh in the
    // distribution.
    for (int b = 10; b <= 16374; ++b)
        total += s_histogram[b];
    auto F = [&](int bin, float identity) {
        if (total == 0)
            return identity;
        uint32_t cum = 0;
        for (int b = 10; b <= bin; ++b)
            cum += s_histogram[b];
        return (float)cum / (float)total;
    };
    const float s = params->p[0][0];
    RZ_Params copy = *params;
    const float y[6] = {0.0f,
                        0.2f + 0.35f * s * (F(3276, 0.2f) - 0.2f),
                        0.4f + 0.7f * s * (F(6553, 0.4f) - 0.4f),
                        0.6f + 0.7f * s * (F(9830, 0.6f) - 0.6f),
                        0.8f + 0.35f * s * (F(13107, 0.8f) - 0.8f),
                        1.0f};
    for (int i = 0; i < 6; ++i) {
        copy.p[0][2 * i] = 0.2f * (float)i;
        copy.p[0][2 * i + 1] = y[i];
    }
    copy.p[1][0] = (float)(int)copy.p[1][0];
    copy.p[1][1] = copy.p[1][1] * 0.01f * 100.0f;
    return RZ_CallSubKernel("RZ_calcPixelGradationLagrange", width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, &copy);
}

int RZ_calcPixelBWcorrection(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    RZ_TonalComposite c;
    int rc;
    // On a memory failure it still reports the end of its progress span before returning -1.
    if (!StartComposite(&c, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc)) {
        if (rc == RZ_ERR_NOMEMORY)
            C_AddMessage(category, progressstart + progressdelta);
        return rc;
    }
    // Median of the luminance: moves the curve points toward the picture's tones.
    const uint32_t n = LuminanceHistogram(source, (int)width, (int)height,
                                          srcPixelBytes < 2 ? 3 : (int)srcPixelBytes / 2, params);
    float d = 0.0f;
    uint32_t cum = 0;
    // The first bin whose running count reaches n / 2 is the median. d = (b / 16384 - 0.5) x 2, so
    // a median at bin 12288 gives d 0.5, moving the white-cast points right and the black-cast
    // points left.
    for (int b = 0; b < kBins; ++b)
        if ((cum += s_histogram[b]) >= n / 2) {
            d = ((float)b / 16384.0f - 0.5f) * 2.0f;
            break;
        }
    // The cast rows are inverted and widened: 0.5 gives 0, 0 gives 1.1 and 1 gives -1.1. Rows 0
    // and 4, used for w and k, are not inverted: 0 gives -1.1.
    auto cast = [&](int row) { return 1.1f * ((1.0f - params->p[row][0]) * 2.0f - 1.0f); };
    const float cW = cast(1), mW = cast(2), yW = cast(3), cB = cast(5), mB = cast(6), yB = cast(7);
    const float w = (params->p[0][0] * 2.0f - 1.0f) * 1.1f, k = (params->p[4][0] * 2.0f - 1.0f) * 1.1f;
    const float xw[4] = {0.2f + 0.05f * d, 0.5f + 0.12f * d, 0.65f + 0.09f * d, 0.8f + 0.04f * d};
    const float ow[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    const float xb[4] = {0.2f - 0.04f * d, 0.35f - 0.09f * d, 0.5f - 0.12f * d, 0.8f - 0.05f * d};
    const float ob[4] = {0.15f, 0.1f, 0.05f, 0.02f};
    // A step whose strengths are all within 0.001 of zero is skipped.
    auto big = [](float v) { return std::fabs(v) > 0.001f; };
    // Each step's record: all eleven rows zero, the curves, a neutral combo.
    auto step = [&](int comboRow) {
        RZ_Params* p = RZ_TonalCompositeStep(&c, -1, -1);
        std::memset(p->p, 0, 11 * sizeof(p->p[0]));
        p->p[comboRow][1] = 100.0f;
        return p;
    };
    // Each channel is lifted by the mean of the two casts that do not name it: red takes magenta
    // and yellow, green takes cyan and yellow, and blue takes cyan and magenta.
    auto castStep = [&](float qr, float qg, float qb, const float* x, const float* o) {
        RZ_Params* p = step(3);
        PointCurve(p->p[0], x, o, qr);
        PointCurve(p->p[1], x, o, qg);
        PointCurve(p->p[2], x, o, qb);
        RZ_TonalCompositeRun(&c, "RZ_calcPixelColorGradation");
    };
    auto brightnessStep = [&](float q, const float* x, const float* o) {
        RZ_Params* p = step(1);
        PointCurve(p->p[0], x, o, q);
        RZ_TonalCompositeRun(&c, "RZ_calcPixelGradationLagrange");
    };
    // Captured once, so the progress reports are fixed fractions 0.3, 0.5, 0.8 and 0.9 of the
    // driver's span, whichever steps ran.
    const float start = progressstart, span = progressdelta;
    if (big(cW) || big(mW) || big(yW))
        castStep((mW + yW) / 2.0f, (cW + yW) / 2.0f, (cW + mW) / 2.0f, xw, ow);
    C_AddMessage(category, start + 0.3f * span);
    if (big(w))
        brightnessStep(w, xw, ow);
    C_AddMessage(category, start + 0.5f * span);
    if (big(cB) || big(mB) || big(yB))
        castStep((mB + yB) / 2.0f, (yB + cB) / 2.0f, (cB + mB) / 2.0f, xb, ob);
    C_AddMessage(category, start + 0.8f * span);
    if (big(k))
        brightnessStep(k, xb, ob);
    C_AddMessage(category, start + 0.9f * span);
    // With no step run, the scratch picture would hold nothing. Copying the source makes the
    // result the unchanged source.
    if (c.steps == 0)
        CopySourceToScratch(c);
    rc = RZ_TonalCompositeEnd(&c, 8, 9);
    C_AddMessage(category, start + span);
    return rc;
}

int RZ_calcPixelFlattenLuminance(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    if (BadArguments(source, destination, params))
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    const size_t pixels = (size_t)width * (size_t)height;
    const float s = params->p[0][0], t = params->p[1][0], h = params->p[2][0];
    // Each buffer is asked for only when the one before it succeeded. release frees all three on
    // every exit.
    uint16_t* F = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* Y = F ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    uint16_t* blurTemp = Y ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    auto release = [&](int rc) {
        RZ_FrameFree(F);
        RZ_FrameFree(Y);
        RZ_FrameFree(blurTemp);
        return rc;
    };
    if (blurTemp == nullptr)
        return release(RZ_ERR_NOMEMORY);
    RZ_TonalComposite c;
    int rc;
    if (!StartComposite(&c, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc))
        return release(rc);

    // The two sub-kernel steps each take half of the span. The driver's own passes report no
    // progress.
    progressdelta *= 0.5f;
    RZ_Params* p = RZ_TonalCompositeStep(&c, 2, 3);
    // Row 0 strength falls from 0.25 at s 0 to 0 at s 1, with a flat mask.
    p->p[0][0] = 0.25f - 0.25f * s;
    std::memcpy(p->p[1], kFlatMask, sizeof(kFlatMask));
    RZ_TonalCompositeRun(&c, "RZ_calcPixelColorIntensity");
    progressstart += progressdelta;
    p = RZ_TonalCompositeStep(&c, 3, 4);
    p->p[0][0] = t;
    // Row 0 (smoothing per the header) is t, and the details row is set to 0 instead of the
    // neutral 0.5.
    p->p[1][0] = 0.0f;
    std::memcpy(p->p[2], kFlatMask, sizeof(kFlatMask));
    RZ_TonalCompositeRun(&c, "RZ_calcPixelSoftDetail");
    progressstart += progressdelta;

    // The driver's own passes run only when neither step failed.
    if (!c.failed) {
        RZ_FrameInitRecord(&s_flat, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                           params);
        s_flat.scratch = c.scratch;
        s_flat.flat = F;
        s_flat.bright = Y;
        s_flat.e = (1.0f - h) * 1.9f + 0.05f;
        bool ran = RZ_FrameMainPass(RZ_TaskGrad_calcPixelFlattenLuminance, &TaskParams, s_flat.height,
                                    RZ_FRAME_PROGRESS_NONE);
        // The flatness plane is box-blurred in place with blurTemp, which was allocated above,
        // before it is used as a weight. A blur failure is kept as a memory error.
        if (ran && RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(2, 2, s_flat.width, s_flat.height, F, F, 2, 2,
                                                                   blurTemp) != RZ_OK) {
            c.failed = true;
            c.error = RZ_ERR_NOMEMORY;
        } else if (ran && !RZ_FrameCancelled()) {
            RZ_table_calcPixelFlattenLuminance(
                params->lumr * params->p[3][2] + params->lumg * params->p[3][3] + params->lumb * params->p[3][4], s,
                t);
            TaskParams.pv = &s_flat;
            ran = RZ_FrameMainPass(RZ_Task2_calcPixelFlattenLuminance, &TaskParams, s_flat.height,
                                   RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
        }
        // Skipped after a memory error so that RZ_ERR_NOMEMORY is not overwritten by RZ_OK.
        if (!c.failed)
            StopIfCancelled(&c, ran);
    }
    return release(RZ_TonalCompositeEnd(&c, 4, 5));
}

int RZ_calcPixelReduceFog(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    RZ_TonalComposite c;
    int rc;
    if (!StartComposite(&c, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc))
        return rc;
    const float s = params->p[0][0];
    // Each of the three steps takes a third of the span. progressstart moves on even when the
    // third step is skipped, so the reports still reach the end.
    progressdelta /= 3.0f;

    RZ_Params* p = RZ_TonalCompositeStep(&c, 1, 2);
    p->p[0][0] = 0.25f * s;
    // The combo row's second value is sqrt(s) x 100, so s 0.25 gives 50.
    p->p[1][1] = std::sqrt(s) * 100.0f;
    RZ_TonalCompositeRun(&c, "RZ_calcPixelWeighedBW");
    progressstart += progressdelta;

    p = RZ_TonalCompositeStep(&c, 4, 5);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.0f;
    // Row 2 falls from 0.5 at s 0 to 0 at s 1.
    p->p[2][0] = 0.5f - 0.5f * s;
    p->p[3][0] = 0.5f;
    RZ_TonalCompositeRun(&c, "RZ_calcPixelLightShadow");
    progressstart += progressdelta;

    if (s >= 0.001f) {
        p = RZ_TonalCompositeStep(&c, 3, 4);
        // The kernel size scales with the preview and unit factors: 250 x 0.5 x 1 gives 125.
        RZ_setKernelSuperquadricTable((int)(250.0f * params->previewscalingfactor * params->unit_kernel_multiplier),
                                      p);
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.25f + 0.5f * s;
        // A bell-shaped mask: 0 at black and white, 0.8 in the midtones.
        const float mask[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
        std::memcpy(p->p[2], mask, sizeof(mask));
        RZ_TonalCompositeRun(&c, "RZ_calcPixelLocalContrast");
    }
    progressstart += progressdelta;
    return RZ_TonalCompositeEnd(&c, 1, 2);
}
