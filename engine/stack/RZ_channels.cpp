// Channel conversions and HSL blending (see RZ_channels.h).
#include "stack/RZ_channels.h"

#include <cmath>
#include <cstdint>

#include "core/RZ_math.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "stack/RZ_calibration.h"

namespace {

// Multiplying by this maps a 16-bit channel to 0..1, so 65535 becomes 1 up to float rounding.
const float kInv65535 = 1.0f / 65535.0f;

// Task record for one call. It lives on the driver's stack and reaches every band through pdata1,
// so it must outlive the tasks; Run returns only after RZ_RunBands has waited. `other` is the
// second picture (the difference input or the HSL source), and `strength` is read only by the HSL
// rows.
struct ChannelJob {
    int width;
    uint16_t* picture;  // written
    const uint16_t* other;
    float strength;
};

inline const ChannelJob& Job(const TaskFuncParams& tp)
{
    return *static_cast<const ChannelJob*>(tp.pdata1);
}

// xto carries the row width. Splitting [0, height) into `bands` and the single wait are left to
// RZ_RunBands.
void Run(RZ_TaskFunc task, ChannelJob* job, int height, int bands)
{
    TaskFuncParams tp{};
    tp.xto = job->width;
    tp.pdata1 = job;
    RZ_RunBands(task, &tp, height, bands);
}

bool Valid(const unsigned short* picture, int width, int height)
{
    return picture && width > 0 && height > 0;
}

void RunConversion(RZ_TaskFunc task, unsigned short* picture, int width, int height)
{
    if (!Valid(picture, width, height))
        return;
    ChannelJob job{};
    job.width = width;
    job.picture = picture;
    Run(task, &job, height, RZ_idealThreadCount);
}

// Index i counts pixels, so the pointer steps by 3. The chosen channel is read before any of the
// three writes, so (10, 20, 30) with Channel 1 becomes (20, 20, 20) even though p[1] is one of the
// targets.
template <int Channel>
void CopyChannel(const TaskFuncParams& tp)
{
    const ChannelJob& j = Job(tp);
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        uint16_t* p = j.picture + 3 * i;
        p[0] = p[1] = p[2] = p[Channel];
    }
}

// The six sectors of the HSV circle: sector i (0..5) with fraction f, value v, saturation s.
inline void HsvSector(int i, float f, float v, float s, float* r, float* g, float* b)
{
    // p is the floor value, q falls with f and t rises with f. Example: i 0, f 0.5, v 1, s 1 gives
    // p 0 and t 0.5, so the result is (1, 0.5, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

// Coloured value C of one HSL blend type from the source S and the destination D (0..1).
template <int Type>
inline void Coloured(const float* S, const float* D, float* C)
{
    // Type 0 takes hue and saturation from the source and value from the destination's green. The
    // 0.001 floor on delta prevents a division by zero for grey sources. With equal channels mx
    // equals S[0], so H = 0 / 0.001 = 0 and sat is tiny, giving a nearly grey V.
    if (Type == 0) {
        const float mx = RZ_max(RZ_max(S[0], S[1]), S[2]);
        const float mn = RZ_min(RZ_min(S[0], S[1]), S[2]);
        float delta = mx - mn;
        if (!(delta > 0.0f))
            delta = 0.001f;
        float H = 0.0f, sat = 0.0f;
        // A black source keeps H 0 and sat 0, and the clamp below raises sat to 0.001.
        if (mx != 0.0f) {
            sat = delta / mx;
            if (mx == S[0])
                H = (S[1] - S[2]) / delta;
            else if (mx == S[1])
                H = (S[2] - S[0]) / delta + 2.0f;
            else
                H = (S[0] - S[1]) / delta + 4.0f;
            H *= 60.0f;
            if (H < 0.0f)
                H += 360.0f;
        }
        const float V = RZ_clamp(D[1], 0.0f, 1.0f);
        sat = RZ_clamp(sat, 0.001f, 1.0f);
        // H is already in [0, 360) here. These wraps and the index clamp keep the sector index
        // within 0..5 whatever the float rounding does.
        if (H < 0.0f)
            H += 360.0f;
        if (H >= 360.0f)
            H -= 360.0f;
        const float x = H / 60.0f;
        int i = (int)floorf(x);
        i = RZ_iclamp(i, 0, 5);
        HsvSector(i, x - (float)i, V, sat, &C[0], &C[1], &C[2]);
        return;
    }
    // Types 1..4 scale the source vector by one factor k, with the floored terms held at 0.001 or
    // more. Example for type 1: S (0.2, 0.4, 0.6) with destination green 0.8 gives mean 0.4, k 2
    // and C (0.4, 0.8, 1.2); the blend later clips 1.2. Type 3 uses squared lengths, so its k is
    // the square of type 4's ratio. Type 4's numerator is not floored, so a black destination
    // gives a black C.
    float k;
    if (Type == 1)
        k = RZ_max(0.001f, D[1]) / RZ_max(0.001f, (S[0] + S[1] + S[2]) / 3.0f);
    else if (Type == 2)
        k = RZ_max(0.001f, D[1]) /
            RZ_max(0.001f, 0.2126f * S[0] + 0.7152f * S[1] + 0.0722f * S[2]);
    else if (Type == 3)
        k = (D[0] * D[0] + D[1] * D[1] + D[2] * D[2]) /
            RZ_max(0.001f, S[0] * S[0] + S[1] * S[1] + S[2] * S[2]);
    else
        k = sqrtf(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]) /
            RZ_max(0.001f, sqrtf(S[0] * S[0] + S[1] * S[1] + S[2] * S[2]));
    C[0] = S[0] * k;
    C[1] = S[1] * k;
    C[2] = S[2] * k;
}

template <int Type>
void HslRows(const TaskFuncParams& tp)
{
    const ChannelJob& j = Job(tp);
    const float a = j.strength, keep = 1.0f - j.strength;
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        const uint16_t* s = j.other + 3 * i;
        uint16_t* d = j.picture + 3 * i;
        const float S[3] = {s[0] * kInv65535, s[1] * kInv65535, s[2] * kInv65535};
        const float D[3] = {d[0] * kInv65535, d[1] * kInv65535, d[2] * kInv65535};
        float C[3];
        Coloured<Type>(S, D, C);
        for (int c = 0; c < 3; ++c) {
            // Example with strength 0.5: C 1.2 and D 0.8 give blend 1.0, which becomes 65535.
            // Strengths outside 0..1 extrapolate, and results above 1 are caught by the explicit
            // test.
            const float blend = C[c] * a + D[c] * keep;
            d[c] = blend > 1.0f ? 65535 : RZ_clampU16(65535.0f * blend);
        }
    }
}

}  // namespace

// ---- grey and colour-map conversions -----------------------------------------------------

void RZ_task_ChannelConvertLuminance(TaskFuncParams tp)
{
    const ChannelJob& j = Job(tp);
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    // The weights are fetched once per band, not once per pixel, since each task makes this call.
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        uint16_t* p = j.picture + 3 * i;
        const uint16_t y = RZ_clampU16((float)p[0] * lr + (float)p[1] * lg + (float)p[2] * lb);
        p[0] = p[1] = p[2] = y;
    }
}

void RZ_task_ChannelConvertRedLuminance(TaskFuncParams tp) { CopyChannel<0>(tp); }
void RZ_task_ChannelConvertGreenLuminance(TaskFuncParams tp) { CopyChannel<1>(tp); }
void RZ_task_ChannelConvertBlueLuminance(TaskFuncParams tp) { CopyChannel<2>(tp); }

void RZ_task_ChannelConvertColorMap(TaskFuncParams tp)
{
    const ChannelJob& j = Job(tp);
    const size_t from = (size_t)tp.yfrom * j.width, to = (size_t)tp.yto * j.width;
    for (size_t i = from; i < to; ++i) {
        uint16_t* p = j.picture + 3 * i;
        const float r = p[0], g = p[1], b = p[2];
        const float len = sqrtf(r * r + g * g + b * b);
        // len is never negative, so this branch is taken only for black (0, 0, 0). 37836 is 65535
        // / √3 ≈ 37836.6 truncated. Example: (30000, 40000, 0) has length 50000, so k ≈ 1.3107 and
        // the result is about (39321, 52428, 0).
        if (!(len > 0.0f)) {
            p[0] = p[1] = p[2] = 37836;
            continue;
        }
        const float k = 65535.0f / len;
        p[0] = RZ_clampU16(r * k);
        p[1] = RZ_clampU16(g * k);
        p[2] = RZ_clampU16(b * k);
    }
}

void RZ_UI_ChannelConvertLuminance(unsigned short* picture, int width, int height)
{
    RunConversion(RZ_task_ChannelConvertLuminance, picture, width, height);
}

void RZ_UI_ChannelConvertRedLuminance(unsigned short* picture, int width, int height)
{
    RunConversion(RZ_task_ChannelConvertRedLuminance, picture, width, height);
}

void RZ_UI_ChannelConvertGreenLuminance(unsigned short* picture, int width, int height)
{
    RunConversion(RZ_task_ChannelConvertGreenLuminance, picture, width, height);
}

void RZ_UI_ChannelConvertBlueLuminance(unsigned short* picture, int width, int height)
{
    RunConversion(RZ_task_ChannelConvertBlueLuminance, picture, width, height);
}

void RZ_UI_ChannelConvertColorMap(unsigned short* picture, int width, int height)
{
    RunConversion(RZ_task_ChannelConvertColorMap, picture, width, height);
}

// ---- difference --------------------------------------------------------------------------

void RZ_task_ChannelConvertDifference(TaskFuncParams tp)
{
    const ChannelJob& j = Job(tp);
    // Works on single channel values, so from and to count width x 3 values per row. d spans
    // -65535..65535; the table is indexed by |d| and the sign is put back afterwards. With the
    // identity curve, d 0 gives 32767, d 65535 gives 65534, and d -65535 gives 32767 - 32768 = -1,
    // clamped to 0.
    const size_t from = (size_t)tp.yfrom * j.width * 3, to = (size_t)tp.yto * j.width * 3;
    for (size_t i = from; i < to; ++i) {
        const int d = (int)j.other[i] - (int)j.picture[i];
        const int s = d >= 0 ? RZ_itemp_table[d] : -RZ_itemp_table[-d];
        j.picture[i] = (uint16_t)RZ_iclamp(32767 + (s >> 1), 0, 65535);
    }
}

void RZ_UI_ChannelConvertDifference(unsigned short* picture, const unsigned short* other,
                                    int width, int height, float strength)
{
    if (!picture || !other || width <= 0 || height <= 0)
        return;
    // The table must be filled before any band starts, because every task reads it. For example,
    // strength 1 gives exponent 0.25.
    RZ_PrePass_ChannelDifference(1.0f - 0.75f * strength);
    ChannelJob job{};
    job.width = width;
    job.picture = picture;
    job.other = other;
    Run(RZ_task_ChannelConvertDifference, &job, height, RZ_idealThreadCount);
}

// ---- HSL blend ---------------------------------------------------------------------------

void RZ_task_HslBlend(TaskFuncParams tp) { HslRows<0>(tp); }
void RZ_task_HslBlend2(TaskFuncParams tp) { HslRows<1>(tp); }
void RZ_task_HslBlend3(TaskFuncParams tp) { HslRows<2>(tp); }
void RZ_task_HslBlend4(TaskFuncParams tp) { HslRows<3>(tp); }
void RZ_task_HslBlend5(TaskFuncParams tp) { HslRows<4>(tp); }

void RZ_UI_HslBlend(int width, int height, const unsigned short* source,
                    unsigned short* destination, int type, float strength)
{
    static const RZ_TaskFunc kTasks[5] = {RZ_task_HslBlend, RZ_task_HslBlend2, RZ_task_HslBlend3,
                                          RZ_task_HslBlend4, RZ_task_HslBlend5};
    // type indexes kTasks directly, so this range check must stay ahead of the lookup.
    if (type < 0 || type > 4 || !source || !Valid(destination, width, height))
        return;
    ChannelJob job{};
    job.width = width;
    job.picture = destination;
    job.other = source;
    job.strength = strength;
    // Both factors are raised to at least 1, so at least one band runs.
    Run(kTasks[type], &job, height,
        RZ_imax(1, RZ_idealThreadMultiplier) * RZ_imax(1, RZ_idealThreadCount));
}

void RZ_UI_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v)
{
    float rr, gg, bb;
    if (s == 0.0f) {
        rr = gg = bb = v;
    } else {
        // h 1 gives floor 6, and a NaN hue fails both comparisons. Either way the function returns
        // before any output is written, because outputs are set only after a full result exists.
        const float x = h * 6.0f;
        const float fl = floorf(x);
        if (!(fl >= 0.0f && fl <= 5.0f))
            return;
        const int i = (int)fl;
        HsvSector(i, x - fl, v, s, &rr, &gg, &bb);
    }
    if (r)
        *r = rr;
    if (g)
        *g = gg;
    if (b)
        *b = bb;
}
