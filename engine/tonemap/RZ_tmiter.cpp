// The iterative tone mapper and ITER Fattal (see RZ_tmiter.h).
#include "tonemap/RZ_tmiter.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "RZ_kernels.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "smooth/RZ_smooth.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_subkernels.h"
#include "tonal/RZ_lightshadow.h"
#include "tonal/RZ_softlayers.h"
#include "tonemap/RZ_tmlocalmean.h"

// Holds the iterative tone mapper: it copies the caller's picture into a private work picture,
// then runs N iterations of ITER Fattal, the optional tonal and colour steps and one soft step,
// all in place on that work picture. It ends with a curve blend back toward the source and a final
// layer blend into the destination. The twelve TM_ITER_* globals carry the tone-style settings
// read at the start of a run. Every step gets a working copy of the caller's record, restored at
// the start of each iteration. s_iv and TaskParams are shared by both blends, and s_steps lets the
// steps that take caller buffers be swapped out.
int TM_ITER_AM = 4;
float TM_ITER_SOFTNESS = 3.0f;
float TM_ITER_SOFTPOW = 1.0f;
int TM_ITER_DETAIL = 0;
float TM_ITER_BRIGHTNESS = 0.0f;
float TM_ITER_BRILLANCE = 0.0f;
float TM_ITER_SHADOWS = 0.0f;
float TM_ITER_LIGHTS = 0.0f;
float TM_ITER_NORMSHADOWS = 0.0f;
float TM_ITER_NORMLIGHTS = 0.0f;
float TM_ITER_AURA = 0.0f;
float TM_ITER_COLOR = 0.0f;

// Overwrites all twelve globals, so the defaults above only hold until the first run of the
// mapper.
void RZ_SetToneStyleParameters()
{
    RZ_UI_GetToneMappingStyleModeParameters(&TM_ITER_AM, &TM_ITER_SOFTNESS, &TM_ITER_SOFTPOW, &TM_ITER_DETAIL,
                                            &TM_ITER_BRIGHTNESS, &TM_ITER_BRILLANCE, &TM_ITER_SHADOWS,
                                            &TM_ITER_LIGHTS, &TM_ITER_NORMSHADOWS, &TM_ITER_NORMLIGHTS,
                                            &TM_ITER_AURA, &TM_ITER_COLOR);
}

// ---- ITER Fattal ------------------------------------------------------------------------------

namespace {

// Gain from RZ_temp5_table at the local mean: int(lumsum x 65535) in the windowed tasks,
// the mean level sum V w / sum w in the 3 x 3 task.
struct IterFattal {
    static constexpr bool kCentreFromColour = true;
    static constexpr bool kCurveFromLum0 = true;
    static constexpr bool kSigned = false;
    static constexpr bool kDetail = false;
    static constexpr bool kColour = false;
    // Chooses the gain table index from the pixel's local mean. The 3 x 3 variant already holds a
    // mean level, while the windowed variants convert their luminance sum with RZ_TMtableIndex.
    // The colour is then scaled by that gain.
    static RZ_float3 Rule(const RZ_TMV&, const RZ_TMPixel& p)
    {
        const int m = p.variant == RZ_TM_SIZE1 ? p.meanLevel : RZ_TMtableIndex(p.lumsum);
        return RZ_TMscale(p.color0b, RZ_temp5_table[m]);
    }
};

}  // namespace

// Table pass for one band of table entries: yfrom and yto index entries here, not rows.
// RZ_TMTablePass fills the shared range, root and curve tables first, because RZ_temp_table is
// read just below.
void RZ_TaskPre1ITER_calcPixelTMfattal(TaskFuncParams tp)
{
    RZ_TMTablePass(tp);
    const float s = static_cast<const RZ_TMV*>(tp.pv)->strength;
    const float a = s * s, invs = 1.0f / s;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float r = RZ_temp_table[i];
        // Mirrors the range weight around entry 65536, so RZ_temp4_table can be indexed by a
        // signed difference. At i = 0 both writes land on the same slot.
        RZ_temp4_table[65536 + i] = r;
        RZ_temp4_table[65536 - i] = r;
        const float m = (float)i * RZ_FRAME_TOFLOAT;
        // The gain is s^2/m times (m/s)^0.0625, plus (1 - s). For s = 0.5 and m = 0.5 it is 0.5 x
        // 1 + 0.5 = 1, and for m = 0.25 it is 1 x 0.9576 + 0.5, about 1.46, so darker means are
        // lifted. Entry 0 would divide by zero, so it gets only 1 - s.
        RZ_temp5_table[i] = i > 0 ? (a / m) * powf(m * invs, 0.0625f) + (1.0f - s) : 1.0f - s;
    }
}

void RZ_TaskITER_calcPixelTMfattal(TaskFuncParams tp) { RZ_TMTaskFull<IterFattal>(tp); }
void RZ_TaskITER_calcPixelTMfattal_reduced(TaskFuncParams tp) { RZ_TMTaskReduced<IterFattal>(tp); }
void RZ_TaskITER_calcPixelTMfattal_reduced_size1(TaskFuncParams tp) { RZ_TMTaskSize1<IterFattal>(tp); }

int RZ_ITER_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                              unsigned short* luminance, unsigned short* colourMap)
{
    // The spec sets the following: no Gaussian kernel factor, the caller's luminance and
    // colour-map pictures, strength 0.999 p[1][0] + 0.001, no second table pass, and a main pass
    // that reports no progress. Being static, the spec is built once.
    static const RZ_TMDriverSpec spec = {false,
                                         RZ_TM_CALLER_BUFFERS,
                                         0.999f,
                                         0.001f,
                                         nullptr,
                                         RZ_TaskPre1ITER_calcPixelTMfattal,
                                         RZ_TaskITER_calcPixelTMfattal,
                                         RZ_TaskITER_calcPixelTMfattal_reduced,
                                         RZ_TaskITER_calcPixelTMfattal_reduced_size1,
                                         true};
    return RZ_TMRunDriver(spec, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, luminance,
                          colourMap);
}

// ---- the aura pass ---------------------------------------------------------------------------

// The aura of the smoothing kernels on the tone mapper's pictures: its blur target and the
// blur's temporary picture are the caller's, nothing is allocated.
int RZ_ITER_calcPixelGaussAura_SoftenIterations(int passes, unsigned width, unsigned height, unsigned short* source,
                                                unsigned short* destination, unsigned srcPixelBytes,
                                                unsigned dstPixelBytes, RZ_Params* params, unsigned short* blurTarget,
                                                unsigned short* blurTemp)
{
    return RZ_ITER_calcPixelGaussAura_Calc(passes, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                                           params, blurTarget, blurTemp);
}

// ---- curve blend and final blend ------------------------------------------------------------

namespace {

// The one record shared by the curve blend and the final blend, so only one of them can run at a
// time.
struct IterV : TaskParamsV {
    const uint16_t* work = nullptr;  // the work picture (final blend)
    // wr, wg and wb are integer weights, so the luminance sum can be shifted right by 14 bits.
    int wr = 0, wg = 0, wb = 0;      // luminance weights x 16383 (curve blend)
};

IterV s_iv;
TaskFuncParams TaskParams;

// The real step table. s_steps starts as a copy of it, and RZ_TMIterSetSteps returns to it when
// passed null.
const RZ_TMIterSteps kRealSteps = {RZ_ITER_calcPixelTMfattal, RZ_ITER_calcPixelLightShadow,
                                   RZ_ITER_calcPixelSoftContrast, RZ_ITER_calcPixelSoftDetail,
                                   RZ_ITER_calcPixelGaussAura_SoftenIterations};
RZ_TMIterSteps s_steps = kRealSteps;

}  // namespace

RZ_TMIterSteps RZ_TMIterDefaultSteps() { return kRealSteps; }

void RZ_TMIterSetSteps(const RZ_TMIterSteps* steps) { s_steps = steps ? *steps : kRealSteps; }

// Builds the spline through the six points of row 5, with x values from the even slots and heights
// from the odd slots, into RZ_temp2_table for this band of entries.
void RZ_TaskPre_calcPixelTMiter(TaskFuncParams tp)
{
    const float* c = tp.params->p[5];
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

void RZ_Task_calcPixelTMiterSplineBlend(TaskFuncParams tp)
{
    const IterV& v = *static_cast<const IterV*>(tp.pv);
    const size_t sc = (size_t)v.sourcechannels, wc = (size_t)v.destinationchannels;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (size_t i = (size_t)y * (size_t)v.width; i < (size_t)(y + 1) * (size_t)v.width; ++i) {
            const uint16_t* s = v.source + i * sc;
            uint16_t* w = v.destination + i * wc;
            // Channel 0 is weighted by lumr, channel 1 by lumg and channel 2 by lumb. For a grey
            // 32768 with weights 0.299, 0.587 and 0.114, the integer weights sum to 16382, so L =
            // 32768 x 16382 >> 14 = 32764.
            int64_t l = ((int64_t)v.wg * s[1] + (int64_t)v.wr * s[0] + (int64_t)v.wb * s[2]) >> 14;
            const int L = l < 0 ? 0 : (l > 65535 ? 65535 : (int)l);
            // b is the work picture's share out of 16384: 0 keeps the source pixel, and 16384
            // keeps the work pixel.
            const int b = (int)(RZ_temp2_table[L] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                // Example: with curve(L) = 0.25, b = 4096. A source value of 40000 and a work
                // value of 20000 give (40000 x 12288 + 20000 x 4096) >> 14 = 35000.
                const int64_t r = ((int64_t)s[c] * (16384 - b) + (int64_t)w[c] * b) >> 14;
                w[c] = (uint16_t)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
            }
        }
}

void RZ_Task_calcPixelTMiterblend(TaskFuncParams tp)
{
    const IterV& v = *static_cast<const IterV*>(tp.pv);
    const size_t wc = (size_t)v.destinationchannels;
    // The row helper asks for each new pixel, and the callback ignores the value it is given. It
    // returns the work picture's pixel at the same position, so the helper's layer handling mixes
    // the work picture into the destination.
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v, wc](RZ_float3, int x, int yy) {
            return RZ_FrameReadPixel(v.work + ((size_t)yy * (size_t)v.width + (size_t)x) * wc);
        });
}

// Reads row 5 of the caller's record, not the mapper's working copy. Every early return leaves the
// work picture as it was.
void RZ_TMiterSplineBlend(int width, int height, const unsigned short* source, unsigned short* work,
                          RZ_Params* params, int sourcePixelBytes, int workPixelBytes)
{
    const float* c = params->p[5];
    // When all heights are near 1, b comes out at about 16384 everywhere, so the blend would only
    // return the work picture.
    if (c[1] > 0.999f && c[3] > 0.999f && c[5] > 0.999f && c[7] > 0.999f && c[9] > 0.999f && c[11] > 0.999f)
        return;
    IterV& v = s_iv;
    TaskFuncParams& tp = TaskParams;
    if (!RZ_FrameInitRecord(&v, &tp, (unsigned)width, (unsigned)height, source, work, (unsigned)sourcePixelBytes,
                            (unsigned)workPixelBytes, params))
        return;
    v.wr = (int)(params->lumr * 16383.0f);
    v.wg = (int)(params->lumg * 16383.0f);
    v.wb = (int)(params->lumb * 16383.0f);
    if (!RZ_FramePre1Pass(RZ_TaskPre_calcPixelTMiter, &tp))
        return;
    RZ_FrameMainPass(RZ_Task_calcPixelTMiterSplineBlend, &tp, v.height, RZ_FRAME_PROGRESS_NONE);
}

// ---- the mapper ------------------------------------------------------------------------------

namespace {

// The four pictures of a run, freed on every path.
struct IterPictures {
    uint16_t* scratch = nullptr;
    uint16_t* lum = nullptr;
    uint16_t* colmap = nullptr;
    uint16_t* work = nullptr;
    // Frees all four pictures when the mapper returns, whichever return it takes, including after
    // a partly failed Get.
    ~IterPictures()
    {
        RZ_FrameFree(scratch);
        RZ_FrameFree(lum);
        RZ_FrameFree(colmap);
        RZ_FrameFree(work);
    }
    // Makes all four requests before testing any of them, so one failure still leaves the others
    // for the destructor. Returns true only when all four exist.
    bool Get(size_t pixels, size_t workPixelBytes)
    {
        scratch = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
        lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
        colmap = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
        work = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * workPixelBytes));
        return scratch && lum && colmap && work;
    }
};

// Restores the dispatcher's progress span when the mapper returns.
struct ProgressSpan {
    // Captures the span at construction, so it has to be declared before the mapper narrows
    // progressdelta.
    float start = progressstart, delta = progressdelta;
    ~ProgressSpan()
    {
        progressstart = start;
        progressdelta = delta;
    }
};

// Row r of a working record: the six-point curve through x = 0, 0.2, .. 1.0 with the
// heights y; the layer combo (0, 100); cleared.
void SetCurve(RZ_Params* p, int r, const float (&y)[6])
{
    // Writes only the first twelve slots of row r. The rest of the row keeps what it held.
    for (int i = 0; i < 6; ++i) {
        p->p[r][2 * i] = 0.2f * (float)i;
        p->p[r][2 * i + 1] = y[i];
    }
}
void SetFlatCurve(RZ_Params* p, int r, float m)
{
    const float y[6] = {m, m, m, m, m, m};
    SetCurve(p, r, y);
}
void SetFullLayer(RZ_Params* p, int r)
{
    // Sets the first two slots of the row to the combo (0, 100).
    p->p[r][0] = 0.0f;
    p->p[r][1] = 100.0f;
}
// Zeroes the whole row, as sized by the array type.
void ClearRow(RZ_Params* p, int r) { std::memset(p->p[r], 0, sizeof(p->p[r])); }

void LogFailure(const char* name, int rc)
{
    // A zero result prints nothing. A failed step does not stop the iteration.
    if (rc != 0) {
        std::printf("RZ_calcPixelTMiter -> %s returned %d, the iteration goes on\n", name, rc);
        std::fflush(stdout);
    }
}

}  // namespace

int RZ_calcPixelTMiter(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int brillance,
                       int contrast)
{
    // These checks run before any allocation or any read of the settings.
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    // A pixel size of 0 or 1 stands for the default of 6 bytes. Sizes 2 to 5 are refused, so each
    // picture holds at least three 16-bit channels, for example 6 or 8 bytes.
    const unsigned sb = srcPixelBytes < 2 ? 6 : srcPixelBytes, db = dstPixelBytes < 2 ? 6 : dstPixelBytes;
    if (sb < 6 || db < 6)
        return RZ_ERR_NOBUFFER;  // RGB pictures only
    // s ranges from 0.01 to 1 and only scales the soft steps' sd and sc below.
    const float s = 0.99f * params->p[1][0] + 0.01f;
    RZ_SetToneStyleParameters();

    const size_t pixels = (size_t)width * (size_t)height;
    IterPictures pic;
    // The working record: steps change its rows, so the caller's params stay untouched.
    std::unique_ptr<RZ_Params> wr(new (std::nothrow) RZ_Params);
    if (!pic.Get(pixels, db) || !wr)
        return RZ_ERR_NOMEMORY;
    *wr = *params;
    RZ_Params* q = wr.get();

    const int N = TM_ITER_AM;
    const bool doBright = TM_ITER_BRIGHTNESS != 0.0f;
    const bool doLight = TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f;
    const bool doAura = TM_ITER_AURA != 0.0f;
    const bool doColor = TM_ITER_COLOR != 0.0f;
    const bool doNorm = TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f;
    // Steps per iteration. The 2 covers ITER Fattal and the soft step, which is reported at the
    // end of the iteration. When one mode flag is set, as with both wrappers, each optional step
    // reports once.
    const int A = 2 + doBright + doLight + doAura + doColor + doNorm;
    ProgressSpan span;
    // With N below 1 the span is not divided, and the loop never runs.
    if (N >= 1)
        progressdelta = progressdelta / (float)(A * N);
    const float piece = progressdelta;
    // After a finished step: the next piece of the span, reported; false once cancelled.
    auto progress = [piece]() {
        // Every call advances the span by one piece, so the number of calls made decides how far
        // the progress reaches.
        progressstart += piece;
        C_AddMessage(category, progressstart);
        return !RZ_FrameCancelled();
    };

    const float fN = (float)N;
    // h1 = 1/N and h2 = 1.6/N. For N = 4 these are 0.25 and 0.4.
    const float h1 = 0.25f / (0.25f * fN), h2 = 0.4f / (0.25f * fN);
    // sd = 2s/N and sc = 0.4s/N. For N = 4 and s = 0.5, sd = 0.25 and sc = 0.05.
    const float sd = 0.5f * s / (0.25f * fN), sc = 0.1f * s / (0.25f * fN);
    // The soft steps get the luminance picture's memory as their signed layer buffer.
    short* layer = reinterpret_cast<short*>(pic.lum);
    uint16_t* work = pic.work;

    // The work picture starts as a copy of the source: with no iteration (N below 1) the
    // blends act on the source, and a first ITER Fattal that fails leaves the source rather
    // than unwritten memory to the later steps.
    const size_t sc16 = sb / 2, dc16 = db / 2;
    // Equal channel counts allow one block copy. Otherwise only the three colour channels are
    // copied into each work pixel.
    if (sc16 == dc16) {
        std::memcpy(work, source, pixels * db);
    } else {
        for (size_t k = 0; k < pixels; ++k)
            for (size_t c = 0; c < 3; ++c)
                work[k * dc16 + c] = source[k * sc16 + c];
    }

    bool cancelled = RZ_FrameCancelled();
    for (int j = 1; j <= N && !cancelled; ++j) {
        const int i = j - 1;
        // The working record is reset from the caller's at the start of each iteration, because
        // each step leaves its own rows in it.
        const float fj = (float)j;
        *q = *params;
        // ITER Fattal: a flat curve of height m keeps (1 - m) of the iteration's input.
        SetFlatCurve(q, 5, RZ_min(1.0f, brillance ? h1 : h2));
        // For N = 1 in contrast mode, h2 = 1.6, and the curve height is capped at 1.
        SetFullLayer(q, 6);
        ClearRow(q, 7);
        // The window factor falls as (1 - j/N)^2. For N = 4 this gives 0.5625, 0.25, 0.0625 and 0,
        // and at 0 the driver's window size becomes 1.
        if (TM_ITER_DETAIL == 1) {
            const float r = 1.0f - fj / fN;
            q->p[0][0] = r * r;
        }
        // The first iteration reads the source at its own pixel size. Later iterations work on the
        // work picture in place.
        LogFailure("RZ_ITER_calcPixelTMfattal",
                   s_steps.fattal(width, height, j == 1 ? source : work, work, j == 1 ? sb : db, db, q, pic.lum,
                                  pic.colmap));
        if (!progress())
            break;
        if (doColor) {
            // A neutral colour setting gives 0.5. N iterations compound to 1 + TM_ITER_COLOR, for
            // example 2^(1/4) = 1.189, which gives 0.5946 for a setting of 1 and N = 4.
            q->p[0][0] = (powf(1.0f + TM_ITER_COLOR, 1.0f / fN) - 1.0f) * 0.5f + 0.5f;
            SetFlatCurve(q, 1, 1.0f);
            SetFullLayer(q, 2);
            ClearRow(q, 3);
            LogFailure("RZ_calcPixelColorVibrance",
                       RZ_CallSubKernel("RZ_calcPixelColorVibrance", width, height, work, work, db, db, q));
            if (!progress())
                break;
        }
        if (doBright) {
            // This reduces to o = TM_ITER_BRIGHTNESS / N, and its sign picks the lift factors.
            const float o = 2.0f * (0.5f * TM_ITER_BRIGHTNESS / fN + 0.5f - 0.5f);
            const float a[4] = {o >= 0.0f ? 0.16f : 0.15f, o >= 0.0f ? 0.21f : 0.24f, o >= 0.0f ? 0.19f : 0.26f,
                                o >= 0.0f ? 0.14f : 0.19f};
            // The end points stay at 0 and 1. For o = 0.25 the heights are 0, 0.24, 0.4525,
            // 0.6475, 0.835 and 1.
            const float y[6] = {0.0f, 0.2f + a[0] * o, 0.4f + a[1] * o, 0.6f + a[2] * o, 0.8f + a[3] * o, 1.0f};
            SetCurve(q, 0, y);
            SetFullLayer(q, 1);
            ClearRow(q, 2);
            LogFailure("RZ_calcPixelGradationLagrange",
                       RZ_CallSubKernel("RZ_calcPixelGradationLagrange", width, height, work, work, db, db, q));
            if (!progress())
                break;
        }
        if (doLight) {
            q->p[0][0] = 1.0f;
            q->p[1][0] = 0.0f;
            // Each value is clamped to the range 0 to 1, and 0.5 leaves the picture unchanged.
            // Brilliance raises the lights here and lowers the shadows on the next line.
            q->p[2][0] = RZ_clamp((0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_LIGHTS) / fN, -0.5f, 0.5f) + 0.5f;
            q->p[3][0] = RZ_clamp((-0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_SHADOWS) / fN, -0.5f, 0.5f) + 0.5f;
            SetFullLayer(q, 4);
            ClearRow(q, 5);
            LogFailure("RZ_ITER_calcPixelLightShadow",
                       s_steps.lightShadow(width, height, work, work, db, db, q, pic.lum, pic.colmap));
            if (!progress())
                break;
        }
        if (doNorm) {
            // For a setting of 1 and N = 4, this gives 0.25^0.66, about 0.40.
            q->p[0][0] = powf(RZ_clamp(TM_ITER_NORMSHADOWS / fN, 0.0f, 1.0f), 0.66f);
            q->p[1][0] = powf(RZ_clamp(TM_ITER_NORMLIGHTS / fN, 0.0f, 1.0f), 0.66f);
            SetFullLayer(q, 2);
            ClearRow(q, 3);
            LogFailure("RZ_calcPixelBalanceShadowLight",
                       RZ_CallSubKernel("RZ_calcPixelBalanceShadowLight", width, height, work, work, db, db, q));
            if (!progress())
                break;
        }
        // Mode 0 is the contrast step, which is soft detail, and mode 1 is the brilliance step,
        // which is soft contrast. Only the modes whose flag is set run.
        for (int mode = 0; mode < 2; ++mode) {
            const bool contrastStep = mode == 0;
            if (contrastStep ? !contrast : !brillance)
                continue;
            // Runs only for a positive aura. Both row 0 and the aura's strength grow with the
            // iteration index i.
            if (TM_ITER_AURA > 0.0f) {
                q->p[0][0] = ((float)i / fN) * (contrastStep ? 0.1f : 0.15f) + 0.1f;
                q->p[1][0] = TM_ITER_AURA / fN;
                q->p[2][0] = TM_ITER_AURA * (contrastStep ? 0.1f : 0.2f) / fN;
                SetFullLayer(q, 3);
                ClearRow(q, 4);
                // Makes two blur passes, with the colour map as the blur target and the scratch
                // picture as its temporary picture, so both are overwritten.
                LogFailure("RZ_ITER_calcPixelGaussAura_SoftenIterations",
                           s_steps.aura(2, width, height, work, work, db, db, q, pic.colmap, pic.scratch));
                if (!progress()) {
                    cancelled = true;
                    break;
                }
            }
            // Soft step smoothing. With softness 3, softpow 1 and N = 4, it grows over the
            // iterations as 0.75, 1.5, 2.25 and 3.
            q->p[0][0] = powf(fj / fN, TM_ITER_SOFTPOW) * TM_ITER_SOFTNESS;
            SetFullLayer(q, 3);
            ClearRow(q, 4);
            if (contrastStep) {
                // Lies between 0.5 and 1, with a curve that falls from the shadows to the lights.
                q->p[1][0] = RZ_min(0.5f, sd) + 0.5f;
                const float y[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
                SetCurve(q, 2, y);
                LogFailure("RZ_ITER_calcPixelSoftDetail",
                           s_steps.softDetail(width, height, work, work, db, db, q, layer, pic.colmap, pic.scratch));
            } else {
                // Lies between 0 and 0.5, with a curve that is zero at both ends and full in the
                // mid tones.
                q->p[1][0] = 0.5f - RZ_min(0.5f, sc);
                const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
                SetCurve(q, 2, y);
                LogFailure("RZ_ITER_calcPixelSoftContrast",
                           s_steps.softContrast(width, height, work, work, db, db, q, layer, pic.colmap,
                                                pic.scratch));
            }
            if (RZ_FrameCancelled()) {
                cancelled = true;
                break;
            }
        }
        // This progress call also reports the soft step.
        if (cancelled || !progress())
            break;
    }
    // A cancel here skips both blends, so the destination is never written.
    if (RZ_FrameCancelled())
        return RZ_OK;

    // Uses the caller's record with row 5 as the operator's curve, and the pixel sizes that were
    // resolved above.
    RZ_TMiterSplineBlend((int)width, (int)height, source, work, params, (int)sb, (int)db);
    if (RZ_FrameCancelled())
        return RZ_OK;
    IterV& v = s_iv;
    TaskFuncParams& tp = TaskParams;
    RZ_FrameInitRecord(&v, &tp, width, height, source, destination, sb, db, params);
    v.work = work;
    // Rows 6 and 7 of the caller's record drive the final layer and geometry.
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // When the full task does not apply, the work picture is copied into the destination as it is.
    if (RZ_FrameUseFullTask(&v))
        RZ_FrameMainPass(RZ_Task_calcPixelTMiterblend, &tp, v.height, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    else
        std::memcpy(destination, work, pixels * db);
    return RZ_OK;
}

int RZ_calcPixelTMiterbrillance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // Brilliance mode: its soft step is soft contrast, and ITER Fattal uses a curve height of 1/N.
    return RZ_calcPixelTMiter(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 1, 0);
}

int RZ_calcPixelTMitercontrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // Contrast mode: its soft step is soft detail, and ITER Fattal uses a curve height of min(1,
    // 1.6/N).
    return RZ_calcPixelTMiter(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, 0, 1);
}
