// Internal kernels: colour-space conversion, re-exposure, synthetic exposure.
#include "frame/RZ_internal.h"

#include <cmath>

#include "frame/RZ_frame.h"

namespace {

// Driver record of this file.
struct InternalV : TaskParamsV {
    // m1 is applied first and its sums are shifted right by 8, so after m2 the result carries a
    // scale of 1024 x 1024 / 256 = 4096, which is why ClipConverted shifts by 12.
    int64_t m1[9];          // colour-space matrices x 1024, truncated
    int64_t m2[9];
    // Shared by two drivers: re-exposure stores t here, synthetic exposure stores its power.
    float power;            // re-exposure exponent t / synthetic exposure power
    uint16_t* curve;        // re-exposure curve, 65536 entries
    float a;                // synthetic exposure amount
};

// Both records are reused by all three drivers, and only the fields set by the running driver are
// meaningful; tasks read s_v through tp.pv.
TaskFuncParams TaskParams;
InternalV s_v;

// Common start of the three drivers: the record, the -2 checks. Returns RZ_OK to go on,
// 1 for a picture without pixels (nothing to do) or RZ_ERR_NOBUFFER.
int Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // A false result is reported as RZ_ERR_NOBUFFER before the channel and size checks run.
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    // Every kernel reads and writes channels 0..2 of each pixel, so fewer than three channels
    // would step past a pixel.
    if (s_v.sourcechannels < 3 || s_v.destinationchannels < 3)
        return RZ_ERR_NOBUFFER;
    // This is checked after the channel test, so an empty picture with too few channels still
    // gives RZ_ERR_NOBUFFER; drivers turn the 1 into RZ_OK.
    if (s_v.width == 0 || s_v.height == 0)
        return 1;
    return RZ_OK;
}

// ---- colour-space conversion ----------------------------------------------------------

inline uint16_t ClipConverted(int64_t o)
{
    // o is at scale 2^12, so 2^28 = 65536 << 12 is the first value that maps past 65535. With
    // identity matrices and R = 1000: s0 = 1024000 >> 8 = 4000, o = 1024 x 4000 = 4096000, and
    // 4096000 >> 12 = 1000.
    if (o < 0)
        return 0;
    if (o >= ((int64_t)1 << 28))
        return 65535;
    return (uint16_t)(o >> 12);
}

void RZ_Task_calcPixelColorSpaceConversion(TaskFuncParams tp)
{
    const InternalV& v = *static_cast<const InternalV*>(tp.pv);
    const int64_t* a = v.m1;
    const int64_t* b = v.m2;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const int64_t R = s[0], G = s[1], B = s[2];
            // The shift by 8 leaves s at four times the input scale (1024 / 256), so the second
            // product stays within 64 bits.
            const int64_t s0 = (a[0] * R + a[1] * G + a[2] * B) >> 8;
            const int64_t s1 = (a[3] * R + a[4] * G + a[5] * B) >> 8;
            const int64_t s2 = (a[6] * R + a[7] * G + a[8] * B) >> 8;
            d[0] = ClipConverted(b[0] * s0 + b[1] * s1 + b[2] * s2);
            d[1] = ClipConverted(b[3] * s0 + b[4] * s1 + b[5] * s2);
            d[2] = ClipConverted(b[6] * s0 + b[7] * s1 + b[8] * s2);
        }
    }
}

// ---- re-exposure ----------------------------------------------------------------------

void RZ_TaskPre_calcPixelReExposePicture(TaskFuncParams tp)
{
    const InternalV& v = *static_cast<const InternalV*>(tp.pv);
    // The cast truncates. With t = 2 and i = 32768, (0.500008)^2 x 65535 is about 16384.5, which
    // gives 16384. With t = 1 each entry equals i or one below it.
    for (int i = tp.yfrom; i < tp.yto; ++i)
        v.curve[i] = (uint16_t)(int)(powf((float)i / 65535.0f, v.power) * 65535.0f);
}

void RZ_Task_calcPixelReExposePicture(TaskFuncParams tp)
{
    const InternalV& v = *static_cast<const InternalV*>(tp.pv);
    const uint16_t* curve = v.curve;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            // Each channel is a 16-bit value, so it always indexes one of the curve's 65536
            // entries.
            d[0] = curve[s[0]];
            d[1] = curve[s[1]];
            d[2] = curve[s[2]];
        }
    }
}

// ---- synthetic exposure ---------------------------------------------------------------

void RZ_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams tp)
{
    const InternalV& v = *static_cast<const InternalV*>(tp.pv);
    // The exponent is power - 1, so multiplying a channel by f scales it by L^(power - 1). For c =
    // 1 that is 1/3 - 1 = -2/3.
    const float e = v.power - 1.0f;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = powf((float)i / 65535.0f, e);
}

// Luminance factor f of a pixel: RZ_temp_table at (int)(L x 65535) modulo 65536.
inline float SyntheticFactor(const RZ_Params& P, float r, float g, float b)
{
    const float L = P.lumr * r + P.lumg * g + P.lumb * b + 0.001f;
    // The mask keeps the index in 0..65535. L = 1.0 reads entry 65535, while L = 1.001 gives 65600
    // & 0xFFFF = 64. With non-negative weights and channels, the 0.001 term keeps the index at 65
    // or above.
    return RZ_temp_table[(int)(L * 65535.0f) & 0xFFFF];
}

void RZ_Task1_calcPixelSyntheticExposePicture(TaskFuncParams tp)
{
    const InternalV& v = *static_cast<const InternalV*>(tp.pv);
    const RZ_Params& P = *v.params;
    // For c = 1, a = 1, so every channel gains 0.5 after scaling.
    const float add = 0.5f * v.a;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const RZ_float3 c = RZ_FrameReadPixel(s);
            const float f = SyntheticFactor(P, c.x, c.y, c.z);
            const float o[3] = {c.x * f + add, c.y * f + add, c.z * f + add};
            for (int k = 0; k < 3; ++k)
                d[k] = o[k] > 1.0f ? 65535 : (uint16_t)(int)(o[k] * 65535.0f);
        }
    }
}

void RZ_Task2_calcPixelSyntheticExposePicture(TaskFuncParams tp)
{
    const InternalV& v = *static_cast<const InternalV*>(tp.pv);
    const RZ_Params& P = *v.params;
    // For c = 0, a = 1 and power = 3, so 0.125 is taken from every scaled channel.
    const float sub = 0.125f * v.a;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            const RZ_float3 c = RZ_FrameReadPixel(s);
            const float f = SyntheticFactor(P, c.x, c.y, c.z);
            const float o[3] = {c.x * f - sub, c.y * f - sub, c.z * f - sub};
            // Luminance weights summing above 1 can push a value past 1: clip it at
            // 65535 instead of letting the 16-bit store wrap around.
            for (int k = 0; k < 3; ++k)
                d[k] = o[k] < 0.0f ? 0 : (o[k] > 1.0f ? 65535 : (uint16_t)(int)(o[k] * 65535.0f));
        }
    }
}

}  // namespace

int RZ_calcPixelColorSpaceConversion(unsigned width, unsigned height, unsigned short* source,
                                     unsigned short* destination, unsigned srcPixelBytes,
                                     unsigned dstPixelBytes, RZ_Params* params)
{
    const int rc = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    for (int i = 0; i < 9; ++i) {
        // The cast truncates toward zero; 0.2999 x 1024 = 307.1 becomes 307.
        s_v.m1[i] = (int64_t)(params->p[3][i] * 1024.0f);
        s_v.m2[i] = (int64_t)(params->p[4][i] * 1024.0f);
    }
    RZ_FrameMainPass(RZ_Task_calcPixelColorSpaceConversion, &TaskParams, s_v.height,
                     RZ_FRAME_PROGRESS_NONE);
    return RZ_OK;
}

int RZ_calcPixelReExposePicture(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params)
{
    const int rc = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    const float E = params->p[0][0];
    const float F = params->p[1][0];
    // Example: E = 0.5 and F = 0.75 give qE = 1 and qF = 0.75^1.3, about 0.688. The result t below
    // 1 raises every curve value, which brightens.
    const float qE = powf(1.0f - E + 0.5f, 1.3f);
    const float qF = powf(1.0f - F + 0.5f, 1.3f);
    s_v.power = (1.0f / qE) * qF;
    // This is allocated before any pass runs, so a failure returns -1 with the destination
    // untouched.
    s_v.curve = static_cast<uint16_t*>(RZ_FrameAlloc(65536 * sizeof(uint16_t)));
    if (s_v.curve == nullptr)
        return RZ_ERR_NOMEMORY;
    // The pre-pass must fill the curve completely before the second pass reads it.
    RZ_FramePre1Pass(RZ_TaskPre_calcPixelReExposePicture, &TaskParams);
    RZ_FramePre2Pass(RZ_Task_calcPixelReExposePicture, &TaskParams, s_v.height);
    // Nulled so that s_v holds no pointer to released memory between drivers.
    RZ_FrameFree(s_v.curve);
    s_v.curve = nullptr;
    return RZ_OK;
}

int RZ_calcPixelSyntheticExposePicture(unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* destination, unsigned srcPixelBytes,
                                       unsigned dstPixelBytes, RZ_Params* params)
{
    const int rc = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (rc != RZ_OK)
        return rc == 1 ? RZ_OK : rc;
    const float c = params->p[0][0];
    // c = 0.5 takes the darker branch with a = 0, power 1 and sub 0. Then f = L^0 = 1 and each
    // pixel changes only by truncation.
    const bool brighter = c > 0.5f;
    if (brighter) {
        s_v.a = (c - 0.5f) * 2.0f;
        // Example: c = 0.75 gives a = 0.5 and power = 1 / 2.
        s_v.power = 1.0f / (2.0f * s_v.a + 1.0f);
    } else {
        s_v.a = (0.5f - c) * 2.0f;
        s_v.power = 2.0f * s_v.a + 1.0f;
    }
    // RZ_temp_table is filled here and read by the branch pass that follows, so the two passes
    // must run in this order.
    RZ_FramePre1Pass(RZ_TaskPre1_calcPixelSyntheticExposePicture, &TaskParams);
    RZ_FramePre2Pass(brighter ? RZ_Task1_calcPixelSyntheticExposePicture
                              : RZ_Task2_calcPixelSyntheticExposePicture,
                     &TaskParams, s_v.height);
    return RZ_OK;
}
