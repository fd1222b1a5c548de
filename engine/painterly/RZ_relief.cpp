// Wax, foil and soft relief (see RZ_relief.h).
#include "painterly/RZ_relief.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_queries.h"
#include "sharpen/RZ_sharpencommon.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Turns a 16-bit level into a fraction: level × K is compared against 1, and a fraction × 65535
// gives a level back.
constexpr float K = RZ_FRAME_TOFLOAT;

// Offsets of the gradient weight rows: -kReach..kReach covers every half-width of the
// window outline (up to 501) and every row offset of a radius up to 500.
constexpr int kReach = RZ_LOCALEXP_HALFWIDTH;

// These records are shared by every run, so only one run may use them at a time.
TaskFuncParams TaskParams;

struct ReliefV : RZ_FrameWindowV {
    float* Y = nullptr;       // float luminance picture (the height field)
    short* H = nullptr;       // soft relief: half-luminance picture
    float light[3] = {};      // light vector
    float lightlen = 1.0f;    // its length
    float gain = 10.0f;       // slope gain K of the model
    float e = 1.0f;           // light exponent
    float tint = 0.0f;        // soft relief: tint strength
    float colour[3] = {};     // soft relief: tint colour
    // Luminance weights in steps of 1/16384.
    int wr = 0, wg = 0, wb = 0;
    float W[2 * kReach + 1] = {};   // gradient weight of offset k at kReach + k
    float AW[2 * kReach + 1] = {};  // its absolute value
};
ReliefV s_v;

// Light factor of the centre value c at (x, y): the slope from the window of Y, the cosine
// between the normal (gx, gy, 1) and the light, then the light-response table.
template <bool Inner>
inline float LightFactor(const ReliefV& v, int x, int y, int dyFirst, int dyLast, float c)
{
    // The weight arrays are re-based so that an offset k in -kReach..kReach indexes them directly.
    const float* W = v.W + kReach;
    const float* AW = v.AW + kReach;
    // Gx weighs every centre difference by W of its column offset. Gy weighs each row's difference
    // sum by W of its row offset. Nx and Ny add the absolute weights, so the gain-scaled slope
    // does not grow with the window size. With r = 4, W gives 2 at k = 1 and −1 at k = −3.
    float Gx = 0.0f, Nx = 0.0f, Gy = 0.0f, Ny = 0.0f;
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const float* row = v.Y + (size_t)(y + dy) * (size_t)v.width;
        float S = 0.0f;
        int n = 0;
        RZ_FrameWindowWalk<Inner>(v, x, dy, dy, [&](int dx, int, int column) {
            const float d = c - row[column];
            Gx += d * W[dx];
            Nx += AW[dx];
            S += d;
            ++n;
        });
        Gy += S * W[dy];
        Ny += (float)n * AW[dy];
    }
    // Without any weight (only the centre, whose weight is 0) the raw sum is kept.
    const float gx = Nx > 0.0f ? Gx * v.gain / Nx : Gx;
    const float gy = Ny > 0.0f ? Gy * v.gain / Ny : Gy;
    // a is the absolute cosine between the normal and the light, so both sides of a slope are lit
    // alike. A flat area under light (0, 0, 0.1) gives a = 1 and reads the table at 65535.
    const float a = std::fabs(gx * v.light[0] + gy * v.light[1] + v.light[2]) /
                    (std::sqrt(gx * gx + gy * gy + 1.0f) * v.lightlen);
    return RZ_temp_table[RZ_TonalIndex(a * 65535.0f)];
}

// Luminance of a float pixel with the record's weights. The full-precision path uses it as the
// centre value in place of Y.
inline float CentreOf(const ReliefV& v, RZ_float3 s)
{
    const RZ_Params& p = *v.params;
    return p.lumr * s.x + p.lumg * s.y + p.lumb * s.z;
}

// The task's row range indexes table entries: entry i = (i × K)^e × (1 + e / 2). With e = 2, entry
// 32768 is about 0.25 × 2 = 0.5.
void RZ_TaskPre1_calcPixelWaxPaint(TaskFuncParams tp)
{
    const ReliefV& v = *static_cast<const ReliefV*>(tp.pv);
    const float scale = 1.0f + v.e / 2.0f;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * K, v.e) * scale;
}
// Plastics and soft relief use the wax light-response table.
void RZ_TaskPre1_calcPixelPlastics(TaskFuncParams tp) { RZ_TaskPre1_calcPixelWaxPaint(tp); }
void RZ_TaskPre1_calcPixelSoftRelief(TaskFuncParams tp) { RZ_TaskPre1_calcPixelWaxPaint(tp); }

void RZ_TaskPre2_calcPixelWaxPaint(TaskFuncParams tp)
{
    // Fills Y, the height field read by LightFactor, as the float luminance of each source row.
    const ReliefV& v = *static_cast<const ReliefV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_TonalFloatLumRow(v.source + (size_t)y * (size_t)v.width * 3, 3, v.width, v.wr, v.wg, v.wb,
                            v.Y + (size_t)y * (size_t)v.width);
}
void RZ_TaskPre2_calcPixelPlastics(TaskFuncParams tp) { RZ_TaskPre2_calcPixelWaxPaint(tp); }

// ---- Wax and foil ----------------------------------------------------------------------------------

// Reduced forms on 16-bit levels with the centre Y(x, y): wax min(65535, int(V f)); foil
// max(V / 65535, f), 65535 above 1.
template <bool Foil>
struct ReliefKernel {
    using V = ReliefV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        // Reduced path: the centre value is the Y of the pixel itself. Wax scales each level by f
        // and passes the product through RZ_TonalIndex. Foil keeps the larger of the level's
        // fraction and f, and gives 65535 above 1.
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * 3;
        uint16_t* d = v.destination + px * 3;
        const float f = LightFactor<Inner>(v, x, y, dyFirst, dyLast, v.Y[px]);
        uint16_t out[3];
        for (int c = 0; c < 3; ++c) {
            if (Foil) {
                const float q = RZ_max((float)s[c] * K, f);
                out[c] = q > 1.0f ? 65535 : (uint16_t)(int)(q * 65535.0f);
            } else {
                const int q = RZ_TonalIndex((float)s[c] * f);
                out[c] = (uint16_t)q;
            }
        }
        d[0] = out[0];
        d[1] = out[1];
        d[2] = out[2];
    }
};

template <bool Foil>
void ReliefFullTask(TaskFuncParams tp)
{
    // The full path works on float pixels, takes the centre from CentreOf and walks with the
    // bounded window.
    RZ_TonalWindowFullTask<ReliefV>(tp, [](const ReliefV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        const float f = LightFactor<false>(v, x, y, dyFirst, dyLast, CentreOf(v, s));
        if (Foil)
            return RZ_float3{RZ_max(s.x, f), RZ_max(s.y, f), RZ_max(s.z, f)};
        return RZ_float3{s.x * f, s.y * f, s.z * f};
    });
}

void RZ_Task_calcPixelWaxPaint(TaskFuncParams tp) { ReliefFullTask<false>(tp); }
void RZ_Task_calcPixelPlastics(TaskFuncParams tp) { ReliefFullTask<true>(tp); }
// The wax reduced pass runs the kernel through the split-row task, and the foil reduced pass
// through the plain one.
void RZ_Task_calcPixelWaxPaintReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<ReliefKernel<false>>(tp); }
void RZ_Task_calcPixelPlasticsReduced(TaskFuncParams tp) { RZ_FrameTaskReducedPlain<ReliefKernel<true>>(tp); }

// ---- Soft relief ------------------------------------------------------------------------------------

void RZ_TaskPre3_calcPixelSoftRelief(TaskFuncParams tp)
{
    // The weights sum to about 16384, so >> 15 halves the luminance and it fits a short: grey
    // 40000 gives 40000 × 16384 >> 15 = 20000.
    const ReliefV& v = *static_cast<const ReliefV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        short* h = v.H + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += 3)
            h[x] = (short)(((uint32_t)v.wr * s[0] + (uint32_t)v.wg * s[1] + (uint32_t)v.wb * s[2]) >> 15);
    }
}

void RZ_TaskPre2_calcPixelSoftRelief(TaskFuncParams tp)
{
    // Turns the blurred half-luminance into Y near 0..1: 20000 gives about 0.61.
    const ReliefV& v = *static_cast<const ReliefV*>(tp.pv);
    for (size_t i = (size_t)tp.yfrom * (size_t)v.width; i < (size_t)tp.yto * (size_t)v.width; ++i)
        v.Y[i] = (float)v.H[i] * (1.0f / 32768.0f);
}

inline float LumOf(const RZ_Params& p, const float c[3]) { return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]; }

// Unit vector of C + X (the fallback grey diagonal for a zero sum).
inline void TintDirection(const float C[3], const float X[3], float N[3])
{
    // q fails the test for zero and for NaN alike, so both fall back to the grey diagonal.
    const float P[3] = {C[0] + X[0], C[1] + X[1], C[2] + X[2]};
    const float q = P[0] * P[0] + P[1] * P[1] + P[2] * P[2];
    if (!(q > 0.0f)) {
        N[0] = N[1] = N[2] = 0.57734996f;
        return;
    }
    const float n = 1.0f / std::sqrt(q);
    N[0] = P[0] * n;
    N[1] = P[1] * n;
    N[2] = P[2] * n;
}

// Soft-relief colour of source colour s: lit colour L = s f, tinted twice towards the
// colour, clamped to 0..1.
inline RZ_float3 SoftReliefColour(const ReliefV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast)
{
    // Two tint stages. N points along colour + L, and g scales N to t times the luminance of L,
    // mixed with (1 − t) L. The second stage repeats this from E. t = 0 leaves L, clamped to 0..1.
    // The 0.001 keeps a black direction from dividing by zero.
    const RZ_Params& p = *v.params;
    const float f = LightFactor<false>(v, x, y, dyFirst, dyLast, CentreOf(v, s));
    const float L[3] = {s.x * f, s.y * f, s.z * f};
    const float t = v.tint;
    float N[3], E[3], M[3], U[3];
    TintDirection(v.colour, L, N);
    const float g = LumOf(p, L) / (LumOf(p, N) + 0.001f) * t;
    for (int c = 0; c < 3; ++c)
        E[c] = g * N[c] + (1.0f - t) * L[c];
    TintDirection(v.colour, E, M);
    const float q = LumOf(p, E) / (LumOf(p, M) + 0.001f) * t;
    for (int c = 0; c < 3; ++c)
        U[c] = RZ_clamp(q * M[c] + (1.0f - t) * L[c], 0.0f, 1.0f);
    return RZ_float3{U[0], U[1], U[2]};
}

void RZ_Task_calcPixelSoftRelief(TaskFuncParams tp) { RZ_TonalWindowFullTask<ReliefV>(tp, SoftReliefColour); }

void RZ_Task_calcPixelSoftReliefReduced(TaskFuncParams tp)
{
    const ReliefV& v = *static_cast<const ReliefV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        // Row by row walk that gives the same colour as the full pass, reading and writing through
        // the frame pixel helpers.
        RZ_FrameWindowRows(y, v.radius, 1, v.height, v.panorama, &dyFirst, &dyLast);
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            RZ_FrameWritePixel(d, SoftReliefColour(v, RZ_FrameReadPixel(s), x, y, dyFirst, dyLast));
    }
}

// ---- Drivers ----------------------------------------------------------------------------------------

// Common start: arguments, record, radius max(1, int(50 p0 s m)) (at most 500), window,
// luminance weights and the gradient weights sign(k) r / (|k| + 1).
int Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    ReliefV& v = s_v;
    // RZ_SharpenBegin gives 1 to go on, else the driver's result.
    const int go = RZ_SharpenBegin(&v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    // The record is shared across runs, so pointers left by an earlier run are cleared here.
    v.wrap = nullptr;
    v.H = nullptr;
    v.Y = nullptr;
    // p0 = 0.1 at scale 1 and multiplier 1 gives radius 5. The radius is held to
    // 1..RZ_MAX_KERNEL_HEIGHT.
    const int r = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    v.radius = RZ_imin(RZ_MAX_KERNEL_HEIGHT, RZ_imax(1, r));
    v.step = 1;
    v.wr = (int)(16384.0f * params->lumr);
    v.wg = (int)(16384.0f * params->lumg);
    v.wb = (int)(16384.0f * params->lumb);
    const float rf = (float)v.radius;
    for (int k = -kReach; k <= kReach; ++k) {
        // With r = 5, k = 4 gives 1 and k = −1 gives −2.5. Offset 0 weighs nothing.
        const float w = k == 0 ? 0.0f : (k > 0 ? rf : -rf) / (float)(std::abs(k) + 1);
        v.W[kReach + k] = w;
        v.AW[kReach + k] = std::fabs(w);
    }
    return 1;
}

void SetLight(ReliefV* v, float x, float y, float z)
{
    v->light[0] = x;
    v->light[1] = y;
    v->light[2] = z;
    // The length normalises the cosine in LightFactor.
    v->lightlen = std::sqrt(x * x + y * y + z * z);
}

// Passes of a run whose luminance picture Y is in place: window, combo and geometry, the
// table, the picture pass straight into the destination. Returns 0 or -1.
int RunPasses(RZ_TaskFunc pre2, RZ_TaskFunc pre1, RZ_TaskFunc full,
              RZ_TaskFunc reduced)
{
    ReliefV& v = s_v;
    TaskParams.pv = &v;
    // pre2 is optional. pre1 builds the light-response table before the main pass picks the full
    // or reduced task. The result is RZ_OK even when a pass stops or the run is cancelled.
    bool go = pre2 == nullptr || RZ_FramePre2Pass(pre2, &TaskParams, v.height);
    go = go && RZ_FramePre1Pass(pre1, &TaskParams) && !RZ_FrameCancelled();
    if (go)
        RZ_FrameMainPassAuto(&TaskParams, full, reduced, RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// Wax and foil: scratch for Y, geometry, the passes.
int RunWaxOrFoil(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                 unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, RZ_TaskFunc pre2,
                 RZ_TaskFunc pre1, RZ_TaskFunc full, RZ_TaskFunc reduced)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    ReliefV& v = s_v;
    v.Y = static_cast<float*>(RZ_FrameScratch(v.width, v.height, 4));
    if (v.Y == nullptr)
        return RZ_ERR_NOMEMORY;
    // Layer rows 3 and 4 match what RZ_PainterlyWaxStep writes into its copy of the record.
    if (RZ_FramePrepareWindow(&v) != RZ_OK || RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    v.gain = 10.0f;
    v.e = 2.0f * params->p[1][0] + 0.001f;
    // The light is centred on 0.5 and kept low at z = 0.1: p2 = (0.5, 0.5) gives (0, 0, 0.1),
    // straight down.
    SetLight(&v, params->p[2][0] - 0.5f, params->p[2][1] - 0.5f, 0.1f);
    const int rc = RunPasses(pre2, pre1, full, reduced);
    RZ_FrameReleaseWindow(&v);
    return rc;
}

}  // namespace

int RZ_calcPixelWaxPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunWaxOrFoil(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                        RZ_TaskPre2_calcPixelWaxPaint, RZ_TaskPre1_calcPixelWaxPaint, RZ_Task_calcPixelWaxPaint,
                        RZ_Task_calcPixelWaxPaintReduced_split);
}

int RZ_calcPixelPlastics(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunWaxOrFoil(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                        RZ_TaskPre2_calcPixelPlastics, RZ_TaskPre1_calcPixelPlastics, RZ_Task_calcPixelPlastics,
                        RZ_Task_calcPixelPlasticsReduced);
}

int RZ_calcPixelSoftRelief(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    ReliefV& v = s_v;
    v.Y = static_cast<float*>(RZ_FrameScratch(v.width, v.height, 4));
    v.H = v.Y ? static_cast<short*>(RZ_FrameAlloc((size_t)v.width * (size_t)v.height * 2)) : nullptr;
    // Frees the window and H on every exit after the allocations, and passes the result through.
    auto release = [&v](int rc) {
        RZ_FrameReleaseWindow(&v);
        RZ_FrameFree(v.H);
        v.H = nullptr;
        return rc;
    };
    if (v.H == nullptr)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FramePrepareWindow(&v) != RZ_OK || RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    v.gain = 40.0f;
    v.e = 1.5f * params->p[1][0] + 0.001f;
    v.tint = params->p[3][0];
    v.colour[0] = params->p[5][2];
    v.colour[1] = params->p[5][3];
    v.colour[2] = params->p[5][4];
    SetLight(&v, 0.95f * (params->p[4][0] - 0.5f), 0.95f * (params->p[4][1] - 0.5f), 0.1f);
    TaskParams.pv = &v;
    if (!RZ_FramePre2Pass(RZ_TaskPre3_calcPixelSoftRelief, &TaskParams, v.height))
        return release(RZ_OK);
    const float longer = (float)RZ_imax(v.width, v.height);
    // The blur radius follows the longer side: 2000 pixels and p2 = 0.5 give int(2000 × 0.026 ×
    // 0.5) = 26, blurred with p0 = 52 and p1 = 2 in place on H.
    const int rb = (int)(longer * (0.001f + 0.05f * params->p[2][0]) * 0.5f);
    if (rb > 0) {
        RZ_Params blur;
        std::memset(&blur, 0, sizeof(blur));
        blur.p[0][0] = 2.0f * (float)rb;
        blur.p[1][0] = 2.0f;
        RZ_BlurSignedShortBufferNoClip(v.width, v.height, v.H, v.H, 2, 2, &blur);
    }
    return release(RunPasses(RZ_TaskPre2_calcPixelSoftRelief, RZ_TaskPre1_calcPixelSoftRelief,
                             RZ_Task_calcPixelSoftRelief, RZ_Task_calcPixelSoftReliefReduced));
}

int RZ_PainterlyWaxStep(unsigned width, unsigned height, unsigned short* picture, const RZ_Params* caller,
                        float radiusFraction, float sharpness, float lightX, float lightY, int layerType,
                        float opacityPercent, int geometryRow)
{
    if (caller == nullptr || picture == nullptr)
        return RZ_ERR_NOBUFFER;
    // Runs the wax driver in place on the 6-byte picture through a composite call, on a copy of
    // the caller's record. The copy's row 3 carries the layer type and opacity, and row 4 gets the
    // caller's geometry row or zeros. The window outline is then built from the launcher's kernel
    // size for wax times the unit multiplier.
    return RZ_FrameCompositeCall("RZ_calcPixelWaxPaint", width, height, picture, picture, 6, 6, caller,
                                 [&](RZ_Params* p) {
                                     p->p[0][0] = radiusFraction;
                                     p->p[1][0] = sharpness;
                                     p->p[2][0] = lightX;
                                     p->p[2][1] = lightY;
                                     p->p[3][0] = (float)layerType;
                                     p->p[3][1] = opacityPercent;
                                     if (geometryRow >= 0 && geometryRow < RZ_MAX_PARAMETER)
                                         std::memcpy(p->p[4], caller->p[geometryRow], sizeof(p->p[4]));
                                     else
                                         std::memset(p->p[4], 0, sizeof(p->p[4]));
                                     // The window outline of the wax radius, as the launcher fills it.
                                     const int size = RZ_imax(1, RZ_UI_getKernelSize("RZ_calcPixelWaxPaint", p));
                                     RZ_setKernelSuperquadricTable(
                                         RZ_imax(1, (int)((float)size * p->unit_kernel_multiplier)), p);
                                 });
}
