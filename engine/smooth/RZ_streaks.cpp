// The streak effects: RZ_calcPixelKirlian ("Kirlian Leuchten"), RZ_calcPixelSoftKirlian
// ("Kirlian Weichzeichnung"), RZ_calcPixelFluidKirlian ("Verflüssigen"), RZ_calcPixelSmoke
// ("Rauch") and RZ_calcPixelFire ("Feuer").
//
// Each run: (glow, smoke, fire) a reduced-contrast copy of the source by the local-contrast
// kernel on a private record; the luminance and gradient data of the colour picture,
// smoothed; a random or alldata vector field; (fire, smoke, fluid) the gradient data
// transposed into a buffer of the run's own, so that the rising walks advance along memory
// rows (the caller's picture is never transposed); the walk pass with progress after each
// batch; the normalisation and softening of what the walk deposited; the merge into the
// destination. The destination is written only by the merges, and every buffer the run
// needs is had before the first merge starts: a shortage returns -1 with the source and
// the destination untouched. A cancel returns 0 with the destination as it was (or, once a
// merge began, complete). Every driver but the fluid one prints the time of each of its
// steps to standard output, on every run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_system.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_subkernels.h"
#include "sharpen/RZ_sharpencommon.h"
#include "smooth/RZ_streak.h"

namespace {

TaskFuncParams TaskParams;
RZ_StreakV s_v;
RZ_Params s_own;       // the run's copy of the caller's record (geometry is prepared on it)
RZ_Params s_contrast;  // the local-contrast run's record

// Step timing lines: each prints the milliseconds since the previous line (or the start).
struct StepClock {
    double t = RZ_UI_GetActualTime();
    void Line(const char* format)
    {
        std::printf(format, (double)(float)RZ_UI_CalcTimeDifference(t));
        std::fflush(stdout);
        t = RZ_UI_GetActualTime();
    }
    void Line(const char* format, float value)
    {
        std::printf(format, (double)(float)RZ_UI_CalcTimeDifference(t), (double)value);
        std::fflush(stdout);
        t = RZ_UI_GetActualTime();
    }
};

// The buffers of a run, freed on every way out.
struct Buffers {
    uint16_t* copy = nullptr;      // reduced-contrast copy
    uint16_t* grad = nullptr;      // gradient data
    uint16_t* turned = nullptr;    // transposed gradient data
    uint16_t* source = nullptr;    // transposed source (fluid)
    float* acc = nullptr;          // accumulator or path averages
    void* reserve = nullptr;       // work memory held for a later blur
    ~Buffers() { Release(); }
    void Release()
    {
        for (void* p : {(void*)copy, (void*)grad, (void*)turned, (void*)source, (void*)acc, reserve})
            RZ_FrameFree(p);
        copy = grad = turned = source = nullptr;
        acc = nullptr;
        reserve = nullptr;
    }
};

inline size_t Pixels() { return (size_t)s_v.width * (size_t)s_v.height; }

// True when a blur's work memory of `bytes` can be had now (the blurs allocate their own).
bool BlurMemory(size_t bytes)
{
    void* p = RZ_FrameAlloc(bytes);
    RZ_FrameFree(p);
    return p != nullptr;
}

// The tint: the colour row scaled to length 1 (at least length 0.0316).
void ReadTint(const RZ_Params& p, int row, float tint[3])
{
    const float r = p.p[row][2], g = p.p[row][3], b = p.p[row][4];
    const float k = 1.0f / sqrtf(std::fmax(r * r + g * g + b * b, 0.001f));
    tint[0] = r * k;
    tint[1] = g * k;
    tint[2] = b * k;
}

// Start of a driver: arguments, the run's record copy and the task block. Returns 1 to go
// on, else the driver's result.
int Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned sb,
          unsigned db, RZ_Params* params)
{
    if (params != nullptr)
        s_own = *params;
    s_v = RZ_StreakV();
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, sb, db, params, &s_own);
    if (go != 1)
        return go;
    s_v.picture = source;
    s_v.s = s_own.previewscalingfactor;
    return 1;
}

// Step 1 of the glow, smoke and fire effects: the reduced-contrast copy of the source
// (local contrast with radius 0.2, strength 0, a flat masking curve, normal blend, no
// geometry). Returns RZ_OK, or -1 when the copy cannot be had or the kernel fails.
int ReducedContrastCopy(Buffers* b, unsigned short* source, unsigned sb, unsigned db)
{
    // The local contrast reports in the first half of the span, the walk in the second.
    const float start = progressstart, span = progressdelta;
    progressdelta = 0.5f * span;
    b->copy = static_cast<uint16_t*>(RZ_FrameAlloc(Pixels() * 6));
    if (b->copy == nullptr)
        return RZ_ERR_NOMEMORY;
    s_contrast = s_own;
    s_contrast.p[0][0] = 0.2f;
    s_contrast.p[1][0] = 0.0f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memset(s_contrast.p[2], 0, sizeof(s_contrast.p[2]));
    std::memcpy(s_contrast.p[2], curve, sizeof(curve));
    std::memset(s_contrast.p[3], 0, sizeof(s_contrast.p[3]));
    s_contrast.p[3][1] = 100.0f;
    std::memset(s_contrast.p[4], 0, sizeof(s_contrast.p[4]));
    // The window outline for the local contrast's own radius (500 x 0.2 at full size).
    RZ_setKernelSuperquadricTable(
        std::max(1, (int)(100.0f * s_contrast.previewscalingfactor * s_contrast.unit_kernel_multiplier)), &s_contrast);
    const int rc = RZ_CallSubKernel("RZ_calcPixelLocalContrast", (unsigned)s_v.width, (unsigned)s_v.height, source,
                                    b->copy, sb, db, &s_contrast);
    progressstart = start + 0.5f * span;
    progressdelta = 0.5f * span;
    return rc == RZ_OK ? RZ_OK : RZ_ERR_NOMEMORY;
}

// The common preparation: scratch (luminance), gradient data, the accumulator of
// accBytes per pixel (0: none yet), the layer and geometry rows, the luminance pass and the
// weight tables. Returns RZ_OK, -1 for a missing buffer, 1 when cancelled.
int Prepare(Buffers* b, const uint16_t* colour, int accBytes, int layerRow, int geometryRow)
{
    float* lum = static_cast<float*>(RZ_FrameScratch(s_v.width, s_v.height, 4));
    b->grad = lum ? static_cast<uint16_t*>(RZ_FrameAlloc(Pixels() * 6)) : nullptr;
    if (b->grad == nullptr)
        return RZ_ERR_NOMEMORY;
    if (accBytes > 0) {
        b->acc = static_cast<float*>(RZ_FrameAlloc(Pixels() * (size_t)accBytes));
        if (b->acc == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    if (RZ_FramePrepareLayer(&s_v, layerRow, geometryRow) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.source = colour;
    s_v.lum = lum;
    s_v.lumOut = lum;
    s_v.grad = b->grad;
    s_v.acc = b->acc;
    TaskParams.pv = &s_v;
    TaskParams.params = &s_own;
    if (!RZ_StreakLuminancePass(&TaskParams, s_v.height))
        return 1;
    RZ_GradientWeights(&s_v, RZ_StreakRadius(&s_own));
    return RZ_OK;
}

// Gradient data pass (1 when cancelled) and smoothing (-1 when the blur fails).
int GradientData(StepClock* clock, bool printData)
{
    if (!RZ_StreakGradientPass(&TaskParams, s_v.height))
        return 1;
    if (printData)
        clock->Line("%8.2f ms create gradient data\r\n");
    return RZ_OK;
}

int Smooth(StepClock* clock, bool print)
{
    const int bs = RZ_StreakSmoothSize(s_own.p[0][0], s_v.s);
    if (bs > 0 && (!BlurMemory(Pixels() * 6) || RZ_StreakSmooth(s_v.grad, s_v.width, s_v.height, bs) != RZ_OK))
        return RZ_ERR_NOMEMORY;
    if (print)
        clock->Line("%8.2f ms smooth gradient data\r\n");
    return RZ_FrameCancelled() ? 1 : RZ_OK;
}

// Transposes the gradient data into a buffer of the run's own and frees the original.
// -1 when that buffer cannot be had.
int TurnGradient(Buffers* b)
{
    b->turned = static_cast<uint16_t*>(RZ_FrameAlloc(Pixels() * 6));
    if (b->turned == nullptr)
        return RZ_ERR_NOMEMORY;
    RZ_StreakTranspose(&TaskParams, &s_v, b->grad, b->turned, s_v.width, s_v.height, false);
    RZ_FrameFree(b->grad);
    b->grad = nullptr;
    s_v.grad = b->turned;
    return RZ_OK;
}

// Merge over n x m bands of the rows; finished once begun (and, with evenIfCancelled, run
// also after a cancel: the second merge of the fire effect).
void MergePass(RZ_TaskFunc task, bool evenIfCancelled = false)
{
    TaskParams.pv = &s_v;
    RZ_FrameSweepPass(task, &TaskParams, s_v.height, evenIfCancelled);
}

// Result of a step: RZ_OK goes on; 1 (cancelled) ends the run with 0; -1 with -1.
inline int Ended(int step) { return step == 1 ? RZ_OK : step; }

// The opening of the glow, smoke and fire effects: the reduced-contrast copy, then the
// common preparation on it (accumulator of accBytes per pixel, combo row 8, geometry row
// 9). RZ_OK, -1, or 1 when cancelled.
int Opening(Buffers* b, StepClock* clock, unsigned short* source, unsigned sb, unsigned db, int accBytes)
{
    if (ReducedContrastCopy(b, source, sb, db) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return 1;
    clock->Line("%8.2f ms reduce LocalContrast\r\n");
    const int step = Prepare(b, b->copy, accBytes, 8, 9);
    if (step == RZ_OK)
        clock->Line("%8.2f ms create tables\r\n");
    return step;
}

// The gradient steps of the rising effects: gradient data, the copy freed, the scratch
// buffer for the vector field (fieldBytes per pixel, into *field), smoothing.
int RisingGradient(Buffers* b, StepClock* clock, int fieldBytes, void** field)
{
    int step = GradientData(clock, false);
    if (step != RZ_OK)
        return step;
    RZ_FrameFree(b->copy);
    b->copy = nullptr;
    clock->Line("%8.2f ms create gradient data\r\n");
    *field = RZ_FrameScratch(s_v.width, s_v.height, fieldBytes);
    if (*field == nullptr)
        return RZ_ERR_NOMEMORY;
    return Smooth(clock, true);
}

}  // namespace

int RZ_calcPixelKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    StepClock clock;
    Buffers b;
    int step = Opening(&b, &clock, source, srcPixelBytes, dstPixelBytes, 12);
    if (step != RZ_OK || (step = GradientData(&clock, true)) != RZ_OK || (step = Smooth(&clock, true)) != RZ_OK)
        return Ended(step);

    int16_t* rnd = static_cast<int16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 4));
    if (rnd == nullptr)
        return RZ_ERR_NOMEMORY;
    RZ_StreakRandomField(rnd, s_v.width, s_v.height);
    clock.Line("%8.2f ms create random vector field\r\n");

    const RZ_Params& p = s_own;
    const float s = s_v.s;
    std::memset(b.acc, 0, Pixels() * 12);
    s_v.A0 = (p.p[2][0] / sqrtf(s)) * 2.0f * 0.006f + 0.001f;
    s_v.f = 0.01f * (sqrtf(p.p[1][0]) * sqrtf(s)) + 0.989f;
    s_v.b = (1.0f - p.p[4][0]) * 2.0f - 1.0f;
    s_v.coh = -(float)RZ_sign(s_v.b) * (2.0f * p.p[5][0] - 1.0f) * 0.02f;
    s_v.U = 0.02f * p.p[6][0];
    ReadTint(p, 7, s_v.tint);
    s_v.rnd = rnd;
    s_v.walkColour = b.copy;
    if (!RZ_StreakPass(RZ_Task_calcPixelKirlianStreaks, &TaskParams, s_v.height, 8, false))
        return RZ_OK;
    RZ_FrameFree(b.grad);
    b.grad = nullptr;
    clock.Line("%8.2f ms calc streaks\r\n");

    const float q = RZ_StreakNormalise(b.acc, Pixels() * 3, p.p[2][0], 12.0f, s);
    clock.Line("%8.2f ms normalize glow - %f\r\n", q);

    s_v.a = p.p[3][0];
    s_v.copy = b.copy;
    s_v.destination = destination;
    MergePass(RZ_FrameUseFullTask(&s_v) ? RZ_Task_calcPixelKirlianMergeAdditive
                                        : RZ_Task_calcPixelKirlianMergeAdditiveReduced);
    clock.Line("%8.2f ms merge\r\n");
    return RZ_OK;
}

int RZ_calcPixelFire(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    StepClock clock;
    Buffers b;
    void* field = nullptr;
    int step = Opening(&b, &clock, source, srcPixelBytes, dstPixelBytes, 12);
    if (step != RZ_OK || (step = RisingGradient(&b, &clock, 4, &field)) != RZ_OK)
        return Ended(step);
    const int w = s_v.width, h = s_v.height;
    int16_t* rnd = static_cast<int16_t*>(field);
    // The fire walk does not read the field; drawing it keeps the generator's sequence.
    RZ_StreakRandomField(rnd, w, h);
    const RZ_Params& p = s_own;
    const float s = s_v.s;
    s_v.k2 = 0.1f * (p.p[5][0] + 0.1f);
    clock.Line("%8.2f ms create random vector field\r\n");

    if (RZ_StreakFixedPoint(w, h))
        RZ_StreakReencode(&TaskParams, &s_v, b.grad, w, h, s_v.k2, false);
    if (TurnGradient(&b) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    clock.Line("%8.2f ms Rotate Buffer\r\n");

    std::memset(b.acc, 0, Pixels() * 12);
    s_v.A0 = (p.p[2][0] / sqrtf(s)) * 2.0f * 0.006f + 0.001f;
    s_v.f = 0.01f * (sqrtf(p.p[1][0]) * sqrtf(s)) + 0.989f;
    s_v.omega = (2.0f * p.p[4][0] - 1.0f) * 1.5f;
    ReadTint(p, 7, s_v.tint);
    s_v.walkColour = source;
    if (!RZ_StreakPass(RZ_Task_calcPixelFireStreaks, &TaskParams, w, 8, false))
        return RZ_OK;
    clock.Line("%8.2f ms calc streaks\r\n");
    RZ_FrameFree(b.turned);
    b.turned = nullptr;
    clock.Line("%8.2f ms rotate Back\r\n");

    const float q = RZ_StreakNormalise(b.acc, Pixels() * 3, p.p[2][0], 10.0f, s);
    clock.Line("%8.2f ms normalize glow - %f\r\n", q);

    const int K = (int)((float)(h + w) * 0.2f * sqrtf(s));
    // The soften's work memory is made sure of before the destination is first written.
    if (K > 0 && (b.reserve = RZ_FrameAlloc(Pixels() * 12)) == nullptr)
        return RZ_ERR_NOMEMORY;
    s_v.geometryrow = -1;
    s_v.destination = destination;
    s_v.a = 1.0f - 0.5f * p.p[3][0];
    MergePass(K > 0 ? RZ_Task_calcPixelKirlianMergeAlphaReduced : RZ_Task_calcPixelKirlianMergeAlpha);
    clock.Line("%8.2f ms merge base\r\n");
    if (K <= 0)
        return RZ_OK;

    RZ_FrameFree(b.reserve);
    b.reserve = nullptr;
    // A soften that fails all the same (or a cancel from here on) leaves the base merge as
    // the destination: a whole picture, never a half-written one.
    if (RZ_MT_BlurFloat3BufferKernelSize(K, 5, h, w, b.acc, b.acc, 12, 12) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    clock.Line("%8.2f ms soften\r\n");
    if (RZ_FrameCancelled())
        return RZ_OK;
    // The final merge takes the base-merged picture as its base, in place or not.
    s_v.picture = destination;
    s_v.a = 2.0f * p.p[3][0];
    MergePass(RZ_Task_calcPixelKirlianMergeAlpha, true);
    clock.Line("%8.2f ms merge\r\n");
    return RZ_OK;
}

int RZ_calcPixelSmoke(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    StepClock clock;
    Buffers b;
    void* scratch = nullptr;
    int step = Opening(&b, &clock, source, srcPixelBytes, dstPixelBytes, 4);
    if (step != RZ_OK || (step = RisingGradient(&b, &clock, 16, &scratch)) != RZ_OK)
        return Ended(step);
    const int w = s_v.width, h = s_v.height;
    float* field = static_cast<float*>(scratch);
    const RZ_Params& p = s_own;
    const float s = s_v.s;
    RZ_StreakAlldataField(field, b.grad, w, h, 0.2f * (p.p[4][0] + 0.1f), p.p[5][0] + 0.1f, p.p[6][0]);
    clock.Line("%8.2f ms create alldata vector field\r\n");
    if (TurnGradient(&b) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    clock.Line("%8.2f ms Rotate Buffer\r\n");

    std::memset(b.acc, 0, Pixels() * 4);
    const float d = 1.2f * p.p[2][0];
    s_v.A0 = (d * d / sqrtf(s)) * 2.0f * 0.006f + 0.001f;
    s_v.f = (sqrtf(s) * 0.70710677f) * 0.01f + 0.989f;
    s_v.omega = 1.5f * (2.0f * p.p[3][0] - 1.0f);
    s_v.alldata = field;
    if (!RZ_StreakPass(RZ_Task_calcPixelSmokeStreaks, &TaskParams, w, 8, true))
        return RZ_OK;
    clock.Line("%8.2f ms calc streaks\r\n");
    RZ_FrameFree(b.turned);
    b.turned = nullptr;
    clock.Line("%8.2f ms rotate Back\r\n");

    const int size = 2 * RZ_StreakSmoothSize(p.p[0][0], s) + 6;
    if (!BlurMemory(Pixels() * 4) || RZ_BlurFloatBufferKernelSize(size, 3, h, w, b.acc, b.acc, 4, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    clock.Line("%8.2f ms soften\r\n");
    if (RZ_FrameCancelled())
        return RZ_OK;

    s_v.geometryrow = -1;
    s_v.destination = destination;
    s_v.smoke[0] = p.p[7][2];
    s_v.smoke[1] = p.p[7][3];
    s_v.smoke[2] = p.p[7][4];
    MergePass(RZ_Task_calcPixelKirlianMergeDarkenReduced);
    clock.Line("%8.2f ms merge\r\n");
    return RZ_OK;
}

int RZ_calcPixelSoftKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    StepClock clock;
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    Buffers b;
    int step = Prepare(&b, source, 0, 3, 4);
    if (step != RZ_OK)
        return Ended(step);
    clock.Line("%8.2f ms create tables\r\n");
    if ((step = GradientData(&clock, true)) != RZ_OK || (step = Smooth(&clock, true)) != RZ_OK)
        return Ended(step);

    const int w = s_v.width, h = s_v.height;
    b.acc = static_cast<float*>(RZ_FrameAlloc(Pixels() * 12));
    if (b.acc == nullptr)
        return RZ_ERR_NOMEMORY;
    const RZ_Params& p = s_own;
    s_v.u = (p.p[2][0] - 0.5f) * 2.0f;
    s_v.Smax = std::max(1, (int)(sqrtf(s_v.s) * p.p[1][0] * 100.0f));
    if (RZ_StreakFixedPoint(w, h))
        RZ_StreakReencode(&TaskParams, &s_v, b.grad, w, h, s_v.u, false);
    std::memset(b.acc, 0, Pixels() * 12);
    s_v.acc = b.acc;
    s_v.walkColour = source;
    if (!RZ_StreakPass(RZ_Task_calcPixelSoftKirlian, &TaskParams, h, 8, false))
        return RZ_OK;
    clock.Line("%8.2f ms calc streaks\r\n");

    s_v.geometryrow = -1;
    s_v.destination = destination;
    MergePass(RZ_Task_calcPixelSoftKirlianMergeReduced);
    clock.Line("%8.2f ms merge\r\n");
    return RZ_OK;
}

int RZ_calcPixelFluidKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    StepClock clock;  // the fluid effect prints no step times
    Buffers b;
    int step = Prepare(&b, source, 0, 3, 4);
    if (step != RZ_OK)
        return Ended(step);
    if ((step = GradientData(&clock, false)) != RZ_OK || (step = Smooth(&clock, false)) != RZ_OK)
        return Ended(step);

    const int w = s_v.width, h = s_v.height;
    const RZ_Params& p = s_own;
    s_v.u = (p.p[2][0] - 0.5f) * 2.0f;
    s_v.Smax = std::max(1, (int)(sqrtf(s_v.s) * p.p[1][0] * 100.0f));
    b.source = static_cast<uint16_t*>(RZ_FrameAlloc(Pixels() * 6));
    b.acc = b.source ? static_cast<float*>(RZ_FrameAlloc(Pixels() * 12)) : nullptr;
    if (b.acc == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_StreakFixedPoint(h, w))
        RZ_StreakReencode(&TaskParams, &s_v, b.grad, w, h, s_v.u, true);
    RZ_StreakTranspose(&TaskParams, &s_v, source, b.source, w, h, false);
    if (TurnGradient(&b) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    std::memset(b.acc, 0, Pixels() * 12);
    s_v.acc = b.acc;
    s_v.walkColour = b.source;
    if (!RZ_StreakPass(RZ_Task_calcPixelFluidKirlian, &TaskParams, w, 32, false))
        return RZ_OK;
    RZ_FrameFree(b.turned);
    b.turned = nullptr;
    RZ_FrameFree(b.source);
    b.source = nullptr;

    s_v.geometryrow = 4;
    s_v.destination = destination;
    MergePass(RZ_Task_calcPixelFluidKirlianMergeReduced);
    return RZ_OK;
}
