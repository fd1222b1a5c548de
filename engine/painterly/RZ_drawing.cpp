// Pencil, colour-pencil and comic drawing (see RZ_drawing.h).
#include "painterly/RZ_drawing.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "painterly/RZ_painterlycommon.h"
#include "sharpen/RZ_sharpencommon.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Turns a table index into the level the tables are built over: entry i stands for i x K.
constexpr float K = RZ_FRAME_TOFLOAT;

// Task record shared by all three drivers of this file; together with the static window records it
// is why only one driver may run at a time.
TaskFuncParams TaskParams;
RZ_PainterlyWindowV s_pencil;

// ---- Pencil and colour pencil ------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp)
{
    // The pre1 pass hands each task a range of table entries in yfrom .. yto, not rows; all tasks
    // together fill the three tables before the main pass reads them.
    const RZ_PainterlyWindowV& v = *static_cast<const RZ_PainterlyWindowV*>(tp.pv);
    const float e1 = v.e1 + 0.001f;
    RZ_PainterlyFillDifferenceTable(RZ_temp_table, tp.yfrom, tp.yto, [e1](int, float x) { return RZ_pow(x, e1); });
    // The masking spline as a lookup over the centre luminance; the kernels read it as G, the
    // share of the drawing that replaces the source.
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.curve);
    // Stroke table, entry i is (i x K) to the power e2: at t = 0.5, e2 = 0.9 (row 1 = 0) gives
    // about 0.536 and e2 = 0.4 (row 1 = 1) about 0.758, so a harder line darkens mid-strength
    // strokes more.
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp3_table[i] = RZ_pow((float)i * K, v.e2);
}

// The colour pencil's tables are the pencil's.
void RZ_TaskPre1_calcPixelColorPencilPaint(TaskFuncParams tp) { RZ_TaskPre1_calcPixelPencilPaint(tp); }

// Stroke strength of pixel (x, y) with centre luminance lc: the window's mean difference
// weight m, t = (m - 0.4) x 1.66666, 0 below 0, else the stroke table at t.
template <bool Inner>
inline float StrokeStrength(const RZ_PainterlyWindowV& v, int x, int y, int dyFirst, int dyLast, int lc)
{
    const float m = RZ_PainterlyMeanDifference<Inner>(v, RZ_temp_table, x, y, dyFirst, dyLast, lc);
    // 1.66666 is about 1 / 0.6, so m from 0.4 to 1 spreads over t from 0 to 1: m = 0.7 gives t =
    // 0.5, read near entry 32767; a window whose weight is below 0.4 draws no stroke.
    const float t = (m - 0.4f) * 1.66666f;
    if (t < 0.0f)
        return 0.0f;
    return RZ_temp3_table[RZ_TonalIndex(t * 65535.0f)];
}

// Reduced form (16-bit levels, no layer, opacity or geometry) of both pencils.
template <bool Colour>
struct PencilKernel {
    using V = RZ_PainterlyWindowV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * 3;
        uint16_t* d = v.destination + px * 3;
        const int lc = v.lum[px];
        const float lambda = StrokeStrength<Inner>(v, x, y, dyFirst, dyLast, lc);
        const float G = RZ_temp2_table[lc];
        // The three results are gathered first and written together, so a run in place has read
        // all of the pixel's channels before any is overwritten.
        uint16_t out[3];
        for (int c = 0; c < 3; ++c) {
            const float S = (float)s[c];
            if (!Colour) {
                // Grey: white darkened by the stroke, 65535 x (1 - lambda), mixed in by G; with G
                // = 1 and lambda = 0.25 the level is 49151, and with G = 0 the source stays.
                out[c] = (uint16_t)(int)(S * (1.0f - G) + G * (65535.0f * (1.0f - lambda)));
            } else {
                // Colour: the ink is the channel's own level sc in 0..1; at full stroke (lambda 1)
                // the drawing is the source colour, at lambda 0 it is white, and G again mixes it
                // over the source.
                const float sc = S * K;
                const float e = sc * (65535.0f - 65535.0f * G) + (sc * lambda + 1.0f - lambda) * 65535.0f * G;
                out[c] = (uint16_t)RZ_TonalIndex(e);
            }
        }
        d[0] = out[0];
        d[1] = out[1];
        d[2] = out[2];
    }
};

// Full form: the drawing value of the source colour s, blended by the frame.
template <bool Colour>
void PencilFullTask(TaskFuncParams tp)
{
    // Full form: the same formulas with levels in 0..1, always with the checked window walk (Inner
    // false); grey ink is 0.
    RZ_TonalWindowFullTask<RZ_PainterlyWindowV>(
        tp, [](const RZ_PainterlyWindowV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
            const int lc = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
            const float lambda = StrokeStrength<false>(v, x, y, dyFirst, dyLast, lc);
            const float G = RZ_temp2_table[lc];
            const float c[3] = {s.x, s.y, s.z};
            float e[3];
            for (int k = 0; k < 3; ++k) {
                const float ink = Colour ? c[k] : 0.0f;
                e[k] = c[k] * (1.0f - G) + G * (ink * lambda + 1.0f - lambda);
            }
            return RZ_float3{e[0], e[1], e[2]};
        });
}

void RZ_Task_calcPixelPencilPaint(TaskFuncParams tp) { PencilFullTask<false>(tp); }
void RZ_Task_calcPixelColorPencilPaint(TaskFuncParams tp) { PencilFullTask<true>(tp); }
void RZ_Task_calcPixelPencilPaintReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<PencilKernel<false>>(tp); }
void RZ_Task_calcPixelColorPencilPaintReduced_split(TaskFuncParams tp)
{
    RZ_FrameTaskReducedSplit<PencilKernel<true>>(tp);
}

// ---- Comic --------------------------------------------------------------------------------------------

struct ComicV : RZ_PainterlyWindowV {
    float f = 1.0f;        // solarise factor
    float q = 0.005f;      // luminance step of the posterise ratio
    float line[3] = {};    // line colour
};
ComicV s_comic;

void RZ_TaskPre1_calcPixelComicPaint(TaskFuncParams tp)
{
    const ComicV& v = *static_cast<const ComicV*>(tp.pv);
    const float e1 = v.e1 + 0.001f;
    RZ_PainterlyFillDifferenceTable(RZ_temp_table, tp.yfrom, tp.yto, [e1](int, float x) { return RZ_pow(x, e1); });
    // log2(1 + x) tone table: 0 stays 0 and 1 stays 1, while mid-tones are lifted (x = 0.5 gives
    // about 0.585).
    const float ln2 = std::log(2.0f);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i * K;
        RZ_temp2_table[i] = std::log(1.0f + x) / ln2;
        // Fold table: x x f folded into 0..1 as a triangle wave; with f = 2 a level of 0.7 gives
        // 1.4, folded to 0.6, while f = 1 leaves the level as it is.
        float fold = std::fmod(x * v.f, 2.0f);
        if (fold > 1.0f)
            fold = 2.0f - fold;
        RZ_temp4_table[i] = fold;
        // Posterise ratio: x lowered to a multiple of q, divided by x; with q = 0.1 a level of
        // 0.37 gives 0.3 / 0.37, about 0.81. Both sides are held at 0.001 at least, so a zero
        // level gives 1 rather than a division by zero.
        RZ_temp5_table[i] = RZ_max(0.001f, x - std::fmod(x, v.q)) / RZ_max(0.001f, x);
    }
}

// Comic colour of the pixel (x, y) with centre level n and centre luminance l0, before the
// posterise ratio: the window's average colour (solarised to the fold of l0), through the
// tone curve, mixed with the line colour by the window's edge measure.
template <bool Inner>
inline void ComicColour(const ComicV& v, int x, int y, int n, float l0, float out[3])
{
    // The difference table is indexed by 65536 plus the luminance difference, so centred[l] is the
    // weight of level l against the centre level n.
    const float* centred = RZ_temp_table + 65536 - n;
    float T = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    int count = 0;
    RZ_PainterlyClippedWalk<Inner>(v, x, y, [&](int dy, int column) {
        const size_t i = (size_t)(y + dy) * (size_t)v.width + (size_t)column;
        T += centred[v.lum[i]];
        const uint16_t* p = v.source + i * 3;
        sr += (float)p[0];
        sg += (float)p[1];
        sb += (float)p[2];
        ++count;
    });
    // count is held at 1 at least, so a window with no visited pixel gives a black average and S =
    // -1 (no ink) rather than a division by zero.
    const float c = (float)(count > 0 ? count : 1);
    float a[3] = {sr / (65535.0f * c), sg / (65535.0f * c), sb / (65535.0f * c)};
    // S maps the mean weight from 0..1 onto -1..1; a mean weight of 0.5 or less gives mu = 1, so
    // no ink is drawn.
    const float S = 2.0f * (T / c - 0.5f);
    const float sigma = RZ_temp4_table[n];
    // Solarise: the average colour keeps its hue but is scaled until its largest channel equals
    // sigma, the fold of the centre level, and a black average becomes grey sigma. A zero fold or
    // a black centre keeps the plain average.
    if (sigma > 0.0f && l0 > 0.0f) {
        const float m = RZ_max(a[0], RZ_max(a[1], a[2]));
        if (m > 0.0f) {
            const RZ_float3 u = RZ_normalize(a[0], a[1], a[2]);
            const float um = RZ_max(u.x, RZ_max(u.y, u.z));
            a[0] = u.x / um * sigma;
            a[1] = u.y / um * sigma;
            a[2] = u.z / um * sigma;
        } else {
            a[0] = a[1] = a[2] = sigma;
        }
    }
    float mu = 1.0f;
    // mu = (1 - S^(1/4))^2: S = 1 inks fully in the line colour (mu 0), and S = 0.0625 gives
    // S^(1/4) = 0.5 and mu = 0.25.
    if (!(S < 0.0f)) {
        const float r = 1.0f - std::sqrt(std::sqrt(S));
        mu = r * r;
    }
    for (int k = 0; k < 3; ++k)
        out[k] = v.line[k] * (1.0f - mu) + mu * RZ_temp2_table[RZ_TonalIndex(a[k] * 65535.0f)];
}

struct ComicKernel {
    using V = ComicV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y)
    {
        // Reduced form: the colour is scaled by 65535 and by the ratio of the centre level, and it
        // goes into v.destination, which the driver points at the effect picture.
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const int lc = v.lum[px];
        float c[3];
        ComicColour<Inner>(v, x, y, lc, (float)lc / 65535.0f, c);
        const float ratio = 65535.0f * RZ_temp5_table[lc];
        uint16_t* d = v.destination + px * 3;
        for (int k = 0; k < 3; ++k)
            d[k] = (uint16_t)RZ_TonalIndex(c[k] * ratio);
    }
};

void RZ_Task_calcPixelComicPaintReduced_split(TaskFuncParams tp) { RZ_PainterlyTaskSplit<ComicKernel>(tp); }

void RZ_Task_calcPixelComicPaint(TaskFuncParams tp)
{
    const ComicV& v = *static_cast<const ComicV*>(tp.pv);
    const RZ_Params& p = *v.params;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int x, int yy) {
            // Full form: the centre level comes from the colour handed in, through the record's
            // luminance weights, not from the luminance picture; the result stays in 0..1.
            const float l0 = p.lumr * s.x + p.lumg * s.y + p.lumb * s.z;
            const int n = RZ_TonalIndex(65535.0f * l0);
            float c[3];
            ComicColour<false>(v, x, yy, n, l0, c);
            const float ratio = RZ_temp5_table[n];
            return RZ_float3{c[0] * ratio, c[1] * ratio, c[2] * ratio};
        });
}

// The common driver of both pencils: radius, luminance picture in the scratch buffer, the
// window and geometry, the tables, the main pass straight into the destination.
int RunPencil(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, RZ_TaskFunc pre1, RZ_TaskFunc full,
              RZ_TaskFunc reduced)
{
    RZ_PainterlyWindowV& v = s_pencil;
    const int go = RZ_SharpenBegin(&v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    // 1 means go on; any other value is returned as the driver's result.
    if (go != 1)
        return go;
    v.wrap = nullptr;
    // Radius: 25 px at scaling 1 and multiplier 1; a preview at scaling 0.05 gives 1, which is
    // raised to the least radius of 2; never above RZ_MAX_KERNEL_HEIGHT.
    const int k = (int)(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    v.radius = RZ_imin(RZ_MAX_KERNEL_HEIGHT, RZ_imax(2, k));
    v.step = 1;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 2));
    // Nothing has been prepared yet, so this exit has nothing to release.
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&v) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    // Layer rows 3 (combo) and 4 (geometry) of the pencils' records.
    if (RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    RZ_calcMaskLumPic(source, lum, nullptr, v.width, v.height, params);
    v.lum = lum;
    // Window exponent: 0.26 at row 0 = 0 and 0.10 at row 0 = 1; pre1 adds 0.001.
    v.e1 = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    // Stroke exponent: 0.9 at row 1 = 0 and 0.4 at row 1 = 1.
    v.e2 = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    std::memcpy(v.curve, params->p[2], sizeof(v.curve));
    TaskParams.pv = &v;
    TaskParams.params = params;
    // The main pass reads the tables, so it runs only after the pre1 pass has completed; a cancel
    // before either leaves the destination as it was.
    if (!RZ_FrameCancelled() && RZ_FramePre1Pass(pre1, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, full, reduced, RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&v);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunPencil(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                     RZ_TaskPre1_calcPixelPencilPaint, RZ_Task_calcPixelPencilPaint,
                     RZ_Task_calcPixelPencilPaintReduced_split);
}

int RZ_calcPixelColorPencilPaint(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    return RunPencil(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                     RZ_TaskPre1_calcPixelColorPencilPaint, RZ_Task_calcPixelColorPencilPaint,
                     RZ_Task_calcPixelColorPencilPaintReduced_split);
}

int RZ_calcPixelComicPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    ComicV& v = s_comic;
    const int go = RZ_SharpenBegin(&v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    v.wrap = nullptr;
    // Radius 50 px times row 0: row 0 = 0.1 at scaling 1 gives 5, and the result is at least 1.
    const int k = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    v.radius = RZ_imin(RZ_MAX_KERNEL_HEIGHT, RZ_imax(1, k));
    v.step = 2;
    const size_t pixels = (size_t)v.width * (size_t)v.height;
    // Its own allocation, because the scratch buffer holds the effect picture.
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    uint16_t* effect = lum ? static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6)) : nullptr;
    // Every exit from here goes through release, which frees the window and the luminance picture
    // and clears v.lum, so the static record keeps no stale pointer.
    auto release = [&](int rc) {
        RZ_FrameReleaseWindow(&v);
        RZ_FrameFree(lum);
        v.lum = nullptr;
        return rc;
    };
    if (effect == nullptr)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FramePrepareWindow(&v) != RZ_OK || RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    RZ_calcMaskLumPic(source, lum, nullptr, v.width, v.height, params);
    v.lum = lum;
    // The kernels write the effect picture; the destination receives the result only through
    // RZ_FrameFinish.
    v.destination = effect;
    // Window exponent: 0.18 at row 1 = 0 and 0.10 at row 1 = 1.
    v.e1 = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    // Solarise factor from 1 to 3; at 1 the fold equals the level.
    v.f = 1.0f + 2.0f * params->p[2][0];
    // Posterise step: 0.302 at row 3 = 0 and 0.005 at row 3 = 1, so more "Abstufungen" gives finer
    // steps.
    v.q = (0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f;
    v.line[0] = params->p[4][2];
    v.line[1] = params->p[4][3];
    v.line[2] = params->p[4][4];
    TaskParams.pv = &v;
    TaskParams.params = params;
    // Short-circuit: a cancel, or a pre1 pass that does not complete, skips the main pass and
    // leaves ran false.
    const bool ran = !RZ_FrameCancelled() && RZ_FramePre1Pass(RZ_TaskPre1_calcPixelComicPaint, &TaskParams) &&
                     RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelComicPaint,
                                          RZ_Task_calcPixelComicPaintReduced_split, RZ_FRAME_PROGRESS_EVERY_BATCH);
    // pixels x 6 is the byte size of the effect picture.
    RZ_FrameFinish(ran, destination, effect, pixels * 6);
    return release(RZ_OK);
}
