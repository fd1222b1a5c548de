// Threaded lookup-table passes (fusion weights, tone-mapping powers) and the combined
// load-time pre-pass.
#include "frame/RZ_lutpasses.h"

#include <cmath>
#include <cstring>

#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"

int16_t RZ_mwtemp_table[65536];
float RZ_litemp_table[65536];
float RZ_eptemp_table[65536];

namespace {

// Cache keys of the LI and EP tables; -1 never matches a value drivers pass first.
float licomp_act = -1.0f;
float exponent_act = -1.0f;
float multiplier_act = -1.0f;

// Driver record of this file.
struct LutV : TaskParamsV {
    float x;         // MW: x; LI: exponent q
    float exponent;  // EP
    float amount;    // EP
    // Combined pre-pass
    float smooth;    // flat-area strength s (below 0: off)
    float smoothU;   // s^0.25
    float smoothF;   // 1 + (1 - s^4) x 10
    float dark;      // dark-area amount g
    float wb[3];     // white-balance factors O - d, O - e, O - f
    float m1[9];
    float m2[9];
    int panorama;
};

TaskFuncParams TaskParams;
LutV s_v;

void RZ_TaskPre_calcPixelMWtable(TaskFuncParams tp)
{
    const LutV& v = *static_cast<const LutV*>(tp.pv);
    // With c = 2 x, c below 1 bends the curve by a power between 0.5 and 1 and scales it by c,
    // while c of 1 or more is a straight line of slope c cut at ±1. For example, x = 0.25 gives c
    // = 0.5, and i = 49152 (e = 0.5) stores (int)(0.5 x 0.5^0.75 x 32767) ≈ 9741. With x = 1 the
    // same i stores 32767.
    const float c = 2.0f * v.x;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float e = (float)(i - 32768) / 32768.0f;
        int entry;
        if (c < 1.0f) {
            // The sign is kept apart because powf of a negative base with a non-integer exponent
            // has no real value; e = 0 stores 0.
            const float sign = e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f);
            entry = (int)(c * sign * powf(fabsf(e), 0.5f + 0.5f * c) * 32767.0f);
        } else {
            float ce = c * e;
            ce = ce < -1.0f ? -1.0f : (ce > 1.0f ? 1.0f : ce);
            entry = (int)(ce * 32767.0f);
        }
        RZ_mwtemp_table[i] = (int16_t)entry;
    }
}

void RZ_TaskPre_calcPixelLItable(TaskFuncParams tp)
{
    const LutV& v = *static_cast<const LutV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_litemp_table[i] = powf((float)i / 65535.0f, v.x);
}

void RZ_TaskPre_calcPixelEPtable(TaskFuncParams tp)
{
    const LutV& v = *static_cast<const LutV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_eptemp_table[i] = 1.0f - powf((float)i / 65535.0f, v.exponent) * v.amount;
}

// Sets up this file's record for a table pass (no picture).
void InitTableRecord()
{
    // These are non-null zero-sized picture values, so the record setup gets buffers while the
    // table passes take their 0..65535 range from RZ_FramePre1Pass and not from a picture.
    static const uint16_t none[3] = {0, 0, 0};
    static RZ_Params dummy;  // the table tasks read no record field
    RZ_FrameInitRecord(&s_v, &TaskParams, 0, 0, none, const_cast<uint16_t*>(none), 6, 6, &dummy);
}

inline float Clamp16(float v)
{
    return v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v);
}

void RZ_Task_calcPixelCombinedPrePass(TaskFuncParams tp)
{
    const LutV& v = *static_cast<const LutV*>(tp.pv);
    const RZ_Params& P = *v.params;
    const int w = v.width;
    const int h = v.height;
    const int sc = v.sourcechannels;
    const int dc = v.destinationchannels;
    const float lr = P.lumr, lg = P.lumg, lb = P.lumb;
    // Luminance weights in 14-bit fixed point for the neighbour sums: Wn = (weights x channels) >>
    // 14 gives a level on the same 0..65535 scale as the channels.
    const int ir = (int)(lr * 16383.0f), ig = (int)(lg * 16383.0f), ib = (int)(lb * 16383.0f);

    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* srow = v.source + (size_t)y * (size_t)w * (size_t)sc;
        uint16_t* drow = v.destination + (size_t)y * (size_t)w * (size_t)dc;
        // Rows are clamped at the top and bottom edges, so the 3 x 3 window shrinks there. Columns
        // outside the picture are skipped, unless panorama mode wraps them to the other side.
        const int y0 = y > 0 ? y - 1 : 0;
        const int y1 = y < h - 1 ? y + 1 : h - 1;
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = srow + (size_t)x * sc;
            float R = s[0], G = s[1], B = s[2];
            float N = (lr * R + lg * G + lb * B) / 65535.0f;

            if (v.smooth >= 0.0f) {
                // The window always holds the centre pixel, so count is at least 1 and mx/mn
                // always take real values.
                int mx = -2147483647 - 1, mn = 2147483647, count = 0;
                long long sum = 0;
                for (int yy = y0; yy <= y1; ++yy) {
                    const uint16_t* nrow = v.source + (size_t)yy * (size_t)w * (size_t)sc;
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= w) {
                            if (!v.panorama)
                                continue;
                            xx = xx < 0 ? xx + w : xx - w;
                        }
                        const uint16_t* n = nrow + (size_t)xx * sc;
                        const int Wn = (ig * (int)n[1] + ir * (int)n[0] + ib * (int)n[2]) >> 14;
                        mx = Wn > mx ? Wn : mx;
                        mn = Wn < mn ? Wn : mn;
                        sum += Wn;
                        ++count;
                    }
                }
                // A flat window (max equals min) leaves the pixel as it is.
                if (count > 0 && mx - mn > 0) {
                    // The contrast range, scaled by smoothF, sets the blend k = 1 - min(t, 1).
                    // With s = 1 (smoothF 1), a range of 0.2 gives k = 0.8. With s = 0 (smoothF
                    // 11), the same range gives t = 2.2 and k = 0, so only very flat areas are
                    // smoothed at low strengths.
                    float t = (float)(mx - mn) / 65535.0f * v.smoothF;
                    const float k = 1.0f - (t < 1.0f ? t : 1.0f);
                    // S is the window's mean luminance divided by this pixel's luminance; the
                    // 0.001 keeps a black pixel from dividing by zero. Multiplying by S moves the
                    // pixel's luminance toward the mean, first by k and then by the strength
                    // factor u = s^0.25.
                    const float S = ((float)sum / (float)count) / 65535.0f /
                                    ((float)(int)(N * 65535.0f) / 65535.0f + 0.001f);
                    const float u = v.smoothU;
                    R = u * (R * (1.0f - k) + R * S * k) + (1.0f - u) * R;
                    G = u * (G * (1.0f - k) + G * S * k) + (1.0f - u) * G;
                    B = u * (B * (1.0f - k) + B * S * k) + (1.0f - u) * B;
                    // Luminance is recomputed so the dark-area step sees the smoothed pixel.
                    N = (lr * R + lg * G + lb * B) / 65535.0f;
                }
            }

            // Only pixels below half luminance are touched. P2 = ((0.5 - N) x 2)^2 grows from 0 at
            // N = 0.5 to 1 at N = 0; for example, N = 0.25 gives P2 = 0.25, and g sets how much of
            // the mix is applied.
            if (N < 0.5f) {
                const float Pd = (0.5f - N) * 2.0f;
                const float P2 = Pd * Pd;
                const float g = v.dark;
                R = g * (R * (1.0f - P2) + P2 * N) + (1.0f - g) * R;
                G = g * (G * (1.0f - P2) + P2 * N) + (1.0f - g) * G;
                B = g * (B * (1.0f - P2) + P2 * N) + (1.0f - g) * B;
            }

            R *= v.wb[0];
            G *= v.wb[1];
            B *= v.wb[2];

            // The two matrices are applied in order, m2 x (m1 x rgb). Each result is clamped to
            // 0..65535 before truncation, so negative or overflowing values cannot wrap in the
            // 16-bit store.
            const float* a = v.m1;
            const float v0 = a[0] * R + a[1] * G + a[2] * B;
            const float v1 = a[3] * R + a[4] * G + a[5] * B;
            const float v2 = a[6] * R + a[7] * G + a[8] * B;
            const float* m = v.m2;
            uint16_t* d = drow + (size_t)x * dc;
            d[0] = (uint16_t)(int)Clamp16(m[0] * v0 + m[1] * v1 + m[2] * v2);
            d[1] = (uint16_t)(int)Clamp16(m[3] * v0 + m[4] * v1 + m[5] * v2);
            d[2] = (uint16_t)(int)Clamp16(m[6] * v0 + m[7] * v1 + m[8] * v2);
        }
    }
}

}  // namespace

void RZ_Pre_calcPixelMWtable(float x)
{
    // Always rebuilds, unlike the LI and EP tables, which have cache keys.
    InitTableRecord();
    s_v.x = x;
    RZ_FramePre1Pass(RZ_TaskPre_calcPixelMWtable, &TaskParams);
}

void RZ_Pre_calcPixelLItable(float x)
{
    if (x == licomp_act)
        return;
    InitTableRecord();
    // This maps x to an exponent above 1: x = 0 gives q = 1.001, and x = 1 gives q = 2.0.
    s_v.x = (x * 0.999f + 1.0f) + 0.001f;
    RZ_FramePre1Pass(RZ_TaskPre_calcPixelLItable, &TaskParams);
    // The key is stored only after the pass, so it always matches the table's contents.
    licomp_act = x;
}

void RZ_Pre_calcPixelEPtable(float exponent, float amount)
{
    if (!(exponent == exponent_act && amount == multiplier_act) && amount >= 0.001f) {
        InitTableRecord();
        s_v.exponent = exponent;
        s_v.amount = amount;
        RZ_FramePre1Pass(RZ_TaskPre_calcPixelEPtable, &TaskParams);
    }
    exponent_act = exponent;
    multiplier_act = amount;
}

int RZ_calcPixelCombinedPrePass(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (s_v.width == 0 || s_v.height == 0)
        return RZ_OK;
    // The task reads and writes three channels per pixel, so narrower pictures are refused.
    if (s_v.sourcechannels < 3 || s_v.destinationchannels < 3)
        return RZ_ERR_NOBUFFER;

    const size_t bytes = (size_t)s_v.width * (size_t)s_v.height * (size_t)s_v.destinationchannels * 2;
    uint16_t* scratch = static_cast<uint16_t*>(
        RZ_FrameScratch(s_v.width, s_v.height, s_v.destinationchannels * 2));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    // Channels beyond the first three are carried over from the destination unchanged.
    if (s_v.destinationchannels > 3)
        std::memcpy(scratch, destination, bytes);
    s_v.destination = scratch;

    const float (*p)[RZ_MAX_PARAMETERSETS] = params->p;
    s_v.smooth = p[0][0];
    // smoothU and smoothF are only needed while smoothing is on. For example, s = 0.5 gives u ≈
    // 0.84 and F = 1 + (1 - 0.0625) x 10 = 10.375.
    if (s_v.smooth >= 0.0f) {
        const float s = s_v.smooth;
        s_v.smoothU = powf(s, 0.25f);
        s_v.smoothF = 1.0f + (1.0f - s * s * s * s) * 10.0f;
    }
    s_v.dark = p[1][0];
    // O is the mean white value plus 1, so each factor is O minus its own channel's white value.
    // For example, (1.2, 1, 0.8) gives O ≈ 2 and factors ≈ (0.8, 1, 1.2), and (1, 1, 1) gives
    // factors of about 1.
    const float O = (p[2][0] + p[2][1] + p[2][2]) * 0.33333f + 1.0f;
    for (int c = 0; c < 3; ++c)
        s_v.wb[c] = O - p[2][c];
    std::memcpy(s_v.m1, p[3], sizeof s_v.m1);
    std::memcpy(s_v.m2, p[4], sizeof s_v.m2);
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;

    // Under a cancel request the scratch picture is incomplete: the destination keeps its
    // content and the result is still 0, as for every cancelled driver.
    const bool complete = RZ_FrameMainPass(RZ_Task_calcPixelCombinedPrePass, &TaskParams,
                                           s_v.height, RZ_FRAME_PROGRESS_NONE);
    RZ_FrameFinish(complete, destination, scratch, bytes);
    return RZ_OK;
}
