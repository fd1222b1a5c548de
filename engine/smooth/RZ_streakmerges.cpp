// Streak merges: write the destination rows of a streak effect from the picture and what
// its walk produced (glow, fire glow, smoke density, path averages), with the layer blend,
// opacity and, for the glow and fluid effects, the geometry. Each merge reads the base
// picture only at the pixel it writes, so base and destination may be the same picture.
// The record's geometryrow says which geometry row applies (-1 none).
#include <cmath>
#include <cstdint>

#include "smooth/RZ_streak.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

inline const RZ_StreakV& Record(const TaskFuncParams& tp) { return *static_cast<const RZ_StreakV*>(tp.pv); }

inline size_t Transposed(const RZ_StreakV& v, int x, int y) { return (size_t)x * (size_t)v.height + (size_t)y; }
inline size_t Plain(const RZ_StreakV& v, int x, int y) { return (size_t)y * (size_t)v.width + (size_t)x; }

// Fire: the glow amplified where it is bright and the picture dark.
inline RZ_float3 AlphaEffect(const RZ_StreakV& v, RZ_float3 S, int x, int y)
{
    const float* G = v.acc + Transposed(v, x, y) * 3;
    const float tau = (v.a * G[0] + v.a * G[1] + v.a * G[2] + 1.0f) / (S.x + S.y + S.z + 1.0f);
    return RZ_float3{S.x + v.a * G[0] * tau, S.y + v.a * G[1] * tau, S.z + v.a * G[2] * tau};
}

template <class EffectFn>
void BlendRows(const TaskFuncParams& tp, EffectFn&& effect)
{
    const RZ_StreakV& v = Record(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameBlendRow(v, v.picture, 3, y, [&](RZ_float3 S, int x, int yy) { return effect(v, S, x, yy); });
}

}  // namespace

void RZ_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp)
{
    const RZ_StreakV& v = Record(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = Plain(v, x, y) * 3;
            for (int k = 0; k < 3; ++k) {
                const float e = (float)v.copy[i + k] * C * v.a + v.acc[i + k];
                v.destination[i + k] = e > 1.0f ? 65535 : (uint16_t)(int)(e * 65535.0f);
            }
        }
}

void RZ_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp)
{
    BlendRows(tp, [](const RZ_StreakV& v, RZ_float3, int x, int y) {
        const size_t i = Plain(v, x, y) * 3;
        const RZ_float3 Q = RZ_FrameReadPixel(v.copy + i);
        return RZ_float3{std::fmin(1.0f, Q.x * v.a + v.acc[i]), std::fmin(1.0f, Q.y * v.a + v.acc[i + 1]),
                         std::fmin(1.0f, Q.z * v.a + v.acc[i + 2])};
    });
}

void RZ_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp)
{
    const RZ_StreakV& v = Record(tp);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = Plain(v, x, y) * 3;
            const RZ_float3 e = AlphaEffect(v, RZ_FrameReadPixel(v.picture + i), x, y);
            v.destination[i] = RZ_StreakStore(e.x);
            v.destination[i + 1] = RZ_StreakStore(e.y);
            v.destination[i + 2] = RZ_StreakStore(e.z);
        }
}

void RZ_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp)
{
    BlendRows(tp, [](const RZ_StreakV& v, RZ_float3 S, int x, int y) { return AlphaEffect(v, S, x, y); });
}

void RZ_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp)
{
    BlendRows(tp, [](const RZ_StreakV& v, RZ_float3 S, int x, int y) {
        float u = 1.0f - sqrtf(3.0f * v.acc[Transposed(v, x, y)]);
        if (u < 0.0f)
            u = 0.0f;
        const float o = 1.0f - u;
        return RZ_float3{S.x * u + v.smoke[0] * o, S.y * u + v.smoke[1] * o, S.z * u + v.smoke[2] * o};
    });
}

void RZ_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp)
{
    BlendRows(tp, [](const RZ_StreakV& v, RZ_float3, int x, int y) {
        const float* A = v.acc + Plain(v, x, y) * 3;
        return RZ_float3{A[0] * C, A[1] * C, A[2] * C};
    });
}

void RZ_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp)
{
    BlendRows(tp, [](const RZ_StreakV& v, RZ_float3, int x, int y) {
        const float* A = v.acc + Transposed(v, x, y) * 3;
        return RZ_float3{A[0] * C, A[1] * C, A[2] * C};
    });
}
