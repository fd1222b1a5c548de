// Scalar references shared by the tonal kernel tests: the per-pixel composition of a full
// task, a geometry set, and the run helpers (by name with a progress category, direct
// calls under the launch guard).
#pragma once

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_geometry.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "../testsupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tonaltest {

using testsupport::Picture16;
constexpr float K = 1.5259022e-05f;

// Fixture of the kernel tests: the engine's tables filled once (RZ_UI_Init), thread count
// and luminance weights restored after each test, panorama and adaptive luminance mode
// switched off again.
class TonalKernelTest : public testsupport::ThreadsAndLuminanceTest {
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void TearDown() override
    {
        RZ_UI_SetPanoramaMode(0);
        RZ_UI_SetAdaptiveLumPerPixelMode(0);
        testsupport::ThreadsAndLuminanceTest::TearDown();
    }
};

// The flat "Maskierung" curve (every y 1).
const std::vector<float> kFlatCurve = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// A six-point curve row (x0, y0, .. x5, y5) as 65536 values through the frame's spline.
inline std::vector<float> CurveTable(const std::vector<float>& c)
{
    std::vector<float> t(65536);
    RZ_cubicSplineTable(0, 65536, t.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
    return t;
}

// The 14-bit fixed-point luminance picture of an RGB16 picture (weights of p), capped.
inline std::vector<uint16_t> Luminance14(const Picture16& pic, const RZ_Params& p)
{
    const int64_t wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    std::vector<uint16_t> lum(pic.size() / 3);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (uint16_t)std::min<int64_t>(65535, (wr * pic[3 * i] + wg * pic[3 * i + 1] + wb * pic[3 * i + 2]) >> 14);
    return lum;
}

// Truncating float round trip of a level (what a full task writes for an unchanged level).
inline uint16_t RoundTrip(uint16_t v)
{
    return (uint16_t)(int)(65535.0f * (v * K));
}

// One channel of the full task's composition: source level s, effect e (0..1), layer mode
// 0 (effect) or 1 (the larger of the two), opacity o, geometry opacity g.
inline uint16_t Compose(uint16_t s, float e, int mode, float o, float g)
{
    const float b = s * K;
    if (!(g > 0.0f))
        return (uint16_t)(int)(65535.0f * b);
    float r = mode == 1 ? std::max(b, e) : e;
    if (o < 1.0f)
        r = r * o + b * (1.0f - o);
    r = std::min(1.0f, std::max(0.0f, r));
    if (g < 1.0f)
        r = r * g + b * (1.0f - g);
    return (uint16_t)(int)(65535.0f * r);
}

// Writes one soft additive elliptic geometry set around the picture's centre into row
// `row` (covers part of the picture, full inside, fading at its edge).
inline void AddGeometrySet(RZ_Params* p, int row)
{
    const float set[8] = {1.0f, 0.3f, 0.25f, 0.3f, 0.5f, 1.0f, 0.45f, 0.55f};
    std::copy(set, set + 8, p->p[row]);
}

// Combo row: layer mode and opacity in percent.
inline void SetCombo(RZ_Params* p, int row, int mode, float opacityPercent)
{
    p->p[row][0] = (float)mode;
    p->p[row][1] = opacityPercent;
}

// Relief slope of the float luminance picture H at (x, y) by its definition: the
// derivative-of-Gaussian kernel k(j) = sign(j) / (pi r^2) exp(-j^2 / r^2), rows clipped,
// columns of half-width min(lx, r) clipped or (panorama) wrapped; gx, gy the weighted
// sums of the centre's differences over the sums of |k| (0 without weight).
inline void ReliefSlope(const std::vector<float>& H, int w, int h, const int16_t* lx, int r, bool panorama, int x,
                        int y, float* gx, float* gy)
{
    const float u = (float)(r * r);
    auto k = [&](int j) { return j == 0 ? 0.0f : (j > 0 ? 1.0f : -1.0f) / (u * 3.1415927f) * std::exp(-(float)(j * j) / u); };
    const float h0 = H[(size_t)y * w + x];
    float Gx = 0, Nx = 0, Gy = 0, Ny = 0;
    for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy) {
        const int L = std::min<int>(lx[500 + dy], r);
        float S = 0;
        int n = 0;
        for (int dx = -L; dx <= L; ++dx) {
            int col = x + dx;
            if (panorama)
                col = ((col % w) + w) % w;
            else if (col < 0 || col >= w)
                continue;
            const float d = h0 - H[(size_t)(y + dy) * w + col];
            Gx += d * k(dx);
            Nx += std::fabs(k(dx));
            S += d;
            ++n;
        }
        Gy += S * k(dy);
        Ny += (float)n * std::fabs(k(dy));
    }
    *gx = Nx > 0 ? Gx / Nx : 0.0f;
    *gy = Ny > 0 ? Gy / Ny : 0.0f;
}

// A value in level units as a table index: the integer part, 0 below 0 (and NaN), 65535
// above.
inline int LevelIndex(float v) { return !(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : (int)v; }

// Runs `name` by name on a fresh copy of p into a new picture (filled with 9 before).
inline Picture16 RunToFresh(const char* name, const Picture16& src, int w, int h, const RZ_Params& p)
{
    RZ_Params q = p;
    Picture16 dst(src.size(), 9);
    EXPECT_EQ(testsupport::RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q), 0);
    return dst;
}

// The record of kernel `name` as the launcher completes it: sampling-step multipliers and
// the window outline for the kernel's size rule.
inline RZ_Params LaunchedRecord(const char* name, int w, int h, const std::vector<std::vector<float>>& rows)
{
    RZ_Params p = testsupport::KernelRecord(w, h, rows);
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier =
        RZ_UI_getSpecificKernelMultiplier(name) * RZ_UI_GetKernelSampleRate() * 17.5f;
    RZ_setKernelSuperquadricTable(std::max(1, (int)((float)RZ_UI_getKernelSize(name, &p) * p.unit_kernel_multiplier)),
                                  &p);
    return p;
}

// Runs kernel `name` through the dispatcher under the launch guard with progress
// category 1, span 0..1, the record completed as testsupport::RunKernelByName does.
inline int RunReporting(const char* name, int w, int h, const uint16_t* src, uint16_t* dst, RZ_Params* p)
{
    RZ_LaunchGuard guard;
    p->width = w;
    p->height = h;
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier =
        RZ_UI_getSpecificKernelMultiplier(name) * RZ_UI_GetKernelSampleRate() * 17.5f;
    const int size = std::max(1, RZ_UI_getKernelSize(name, p));
    RZ_setKernelSuperquadricTable(std::max(1, (int)((float)size * p->unit_kernel_multiplier)), p);
    return RZ_UI_executeKernel(name, (unsigned)w, (unsigned)h, const_cast<uint16_t*>(src), dst, 6, 6, p,
                               1, 0.0f, 1.0f);
}

// Runs a driver directly under the launch guard.
inline int RunDirect(RZ_KernelDriver driver, int w, int h, const uint16_t* src, uint16_t* dst, RZ_Params* p)
{
    RZ_LaunchGuard guard;
    return driver((unsigned)w, (unsigned)h, const_cast<uint16_t*>(src), dst, 6, 6, p);
}

// A picture holding every 16-bit level once in channel order (the rest 0): 256 x 86.
inline Picture16 AllLevelsPicture(int* w, int* h)
{
    *w = 256;
    *h = 86;
    Picture16 pic((size_t)*w * (size_t)*h * 3, 0);
    for (size_t i = 0; i < 65536; ++i)
        pic[i] = (uint16_t)i;
    return pic;
}

// Checks for `name` (a fresh copy of `record` per run): every buffer request failed in
// turn gives -1 and leaves the destination byte for byte as it was; at least `minimum`
// requests were failed.
inline void ExpectEachAllocationFailureLeavesDestination(const char* name, int w, int h,
                                                         const Picture16& src, const RZ_Params& record,
                                                         int minimum)
{
    Picture16 dst;
    const int failed = testsupport::FailEachAllocation(
        [&] {
            dst.assign(src.size(), 7);
            RZ_Params q = record;
            return testsupport::RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q);
        },
        [&](int n, int rc) {
            EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << name << " request " << n;
            EXPECT_TRUE(dst == Picture16(src.size(), 7)) << name << " request " << n;
        });
    EXPECT_GE(failed, minimum) << name;
}

// Runs `name` with the cancel request set on the first progress report (or before the
// run when `before`): the result is 0 and the destination either as it was or equal to
// `complete` (never part of each).
inline void ExpectCancelLeavesNoPartialPicture(const char* name, int w, int h, const Picture16& src,
                                               const RZ_Params& record, const Picture16& complete,
                                               bool before)
{
    Picture16 dst(src.size(), 7);
    RZ_Params q = record;
    int rc;
    {
        testsupport::ProgressRecorder recorder;
        recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
        if (before)
            RZ_UI_SetIsCalculatingCancelRequest(1);
        rc = RunReporting(name, w, h, src.data(), dst.data(), &q);
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }
    EXPECT_EQ(rc, RZ_OK) << name;
    EXPECT_TRUE(dst == Picture16(src.size(), 7) || dst == complete) << name << " left a partial picture";
}

}  // namespace tonaltest
