// Mirrors, kaleidoscope and water reflection (see RZ_mirror.h).
#include "geometry/RZ_mirror.h"

#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "geometry/RZ_geomdriver.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

// Task record shared by every driver in this file, so only one of them may run at a time.
TaskFuncParams TaskParams;

// One record serves all four effects; each driver fills only the fields its own kernel reads, on
// top of the picture and layer fields set by the start.
struct MirrorV : TaskParamsV {
    float e = 0.0f;            // mirror strength -1..1
    // Truncated to int where used, so the line falls on a whole row or column: width 1000 and
    // p[1][0] 0.25 give column 250.
    float gx = 0.0f, gy = 0.0f;  // width x p[1][0], height x p[1][1]
    // kaleidoscope
    float A = 0.0f, tau = 0.0f, z = 1.0f, cx = 0.0f, cy = 0.0f;
    // reflection
    float a = 0.0f, k = 0.0f, f = 0.0f, o = 0.0f;
};
MirrorV s_mirror;
// Layer record for the last step of the kaleidoscope only, kept apart from s_mirror.
RZ_FrameLayerV s_layer;

// ---- straight mirrors ---------------------------------------------------------------------

// Mirror of position p about line g when the strength acts there (length n), else -1.
inline int MirrorOf(float e, int g, int p, int n)
{
    // Reflected position: line g = 250, p = 200 gives m = 300.
    const int m = 2 * g - p;
    // Only the side chosen by the sign of e is replaced, and only where its partner exists: with n
    // = 400 and g = 250, p = 50 gives m = 450, which is outside, so that pixel keeps its value.
    // The line itself (p == g) never changes, and e == 0 changes nothing.
    if (e < 0.0f && p < g && m < n)
        return m;
    if (e > 0.0f && p > g && m >= 0)
        return m;
    return -1;
}

// Vertical folds rows about row gy; otherwise columns about column gx.
template <bool Vertical>
struct MirrorKernel {
    using V = MirrorV;
    // Source pixel of the mirror partner of (x, y), null when the pixel keeps its value.
    static const uint16_t* Partner(const V& v, int x, int y)
    {
        if (Vertical) {
            const int m = MirrorOf(v.e, (int)v.gy, y, v.height);
            // The partner is read from the source picture, so pixels already written are never
            // used as partners.
            return m < 0 ? nullptr : v.source + ((size_t)m * v.width + x) * v.sourcechannels;
        }
        const int m = MirrorOf(v.e, (int)v.gx, x, v.width);
        return m < 0 ? nullptr : v.source + ((size_t)y * v.width + m) * v.sourcechannels;
    }
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const uint16_t* q = Partner(v, x, y);
        if (q == nullptr)
            return s;
        // Partner weight |e|: e = -0.5 mixes half partner and half own pixel, e = 1 or -1 replaces
        // it outright.
        const float w = std::fabs(v.e), u = 1.0f - w;
        return RZ_float3{s.x * u + q[0] * K * w, s.y * u + q[1] * K * w, s.z * u + q[2] * K * w};
    }
    // Row path without combo or geometry: pixels without a partner are copied as stored, skipping
    // the round trip through float.
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        const uint16_t* s = v.source + (size_t)y * v.width * v.sourcechannels;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels, s += v.sourcechannels) {
            if (Partner(v, x, y) == nullptr) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            RZ_FrameWritePixel(d, Effect(RZ_FrameReadPixel(s), x, y, v));
        }
    }
};

void RZ_Task_calcPixelVerMirror(TaskFuncParams tp) { RZ_FrameTaskFull<MirrorKernel<true>>(tp); }
void RZ_Task_calcPixelVerMirrorReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<MirrorKernel<true>>(tp); }
void RZ_Task_calcPixelHorMirror(TaskFuncParams tp) { RZ_FrameTaskFull<MirrorKernel<false>>(tp); }
void RZ_Task_calcPixelHorMirrorReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<MirrorKernel<false>>(tp); }

void ReadMirror(const RZ_Params* p)
{
    s_mirror.e = 2.0f * p->p[0][0] - 1.0f;
    s_mirror.gx = (float)s_mirror.width * p->p[1][0];
    s_mirror.gy = (float)s_mirror.height * p->p[1][1];
}

// ---- kaleidoscope -------------------------------------------------------------------------

// One turn pass: per channel the larger of the input pixel and the input sampled at the
// point turned by -2 pi / n (and twisted) about the centre, with wrap-around.
void RZ_Task_calcPixelKaleidoskop(TaskFuncParams tp)
{
    const MirrorV& v = *static_cast<const MirrorV*>(tp.pv);
    // z lies in 1..2, so k < 1 draws the sample nearer the centre, zooming in: z = 2 gives k of
    // about 0.49975.
    const float k = 1.0f / v.z * 0.9995f;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // Stride 3 holds because only 6-byte pixels get this far.
        const uint16_t* in = v.source + (size_t)y * v.width * 3;
        uint16_t* d = RZ_GeomRow(v, y);
        for (int x = 0; x < v.width; ++x, in += 3, d += 3) {
            const float dx = (float)x - v.cx, dy = (float)y - v.cy;
            const float r = std::sqrt(dx * dx + dy * dy) * k;
            float S, C;
            // The sample point (cx - r S, cy + r C) adds a quarter turn to this angle. A is -pi/2
            // - 2 pi/n, so the net turn is -2 pi/n. The tau r term twists the turn more the
            // farther the pixel is from the centre.
            RZ_GeomSinCos(std::atan2(dy, dx) + v.A + v.tau * r, &S, &C);
            int c[3];
            RZ_tex2D16intBilinearSeemlessToInt(v.width, v.height, v.source, &c[0], &c[1], &c[2], v.cx - r * S,
                                               v.cy + r * C);
            // The per-channel maximum lets n passes pile up the turned copies without any copy
            // dimming another.
            for (int i = 0; i < 3; ++i)
                d[i] = (uint16_t)(c[i] > in[i] ? c[i] : in[i]);
        }
    }
}

// ---- reflection ---------------------------------------------------------------------------

// Source row of row i (held to the picture) and the fade weight c; false above the horizon.
inline bool ReflectionRow(const MirrorV& v, int i, float* t, float* c)
{
    const float h = (float)v.height;
    // The negated test also returns false for a NaN horizon.
    if (!(v.o <= (float)i))
        return false;
    // rel is the distance below the horizon as a share of the height.
    const float rel = ((float)i - v.o) / h;
    const float w = (float)i / h * 3.1415927f;
    const float R = 3.0f * rel *
                    ((std::sin(67.73521f * w * v.f) + std::cos(v.f * (w * 91.56325f))) * 0.05f * h *
                     (std::fabs(v.o - (float)i) / h) * v.f) /
                    h;
    // With f = 0 the ripple R is 0, and the sample row mirrors i about the horizon. For example, h
    // = 1000, o = 600, i = 700 and a = 0 give rel = 0.1 and row 500.
    float row = v.o - (R + rel) * (v.a + 1.0f) * h;
    // Clamping keeps the bilinear sample inside the picture.
    row = row < 0.0f ? 0.0f : (row > h - 1.0f ? h - 1.0f : row);
    *t = row;
    *c = (1.0f - std::pow(rel, 0.5f)) * v.k;
    return true;
}

// The weights c and 1 - k add up to 1 only at the horizon. Below it the sum drops with c.
inline RZ_float3 ReflectionEffect(const MirrorV& v, RZ_float3 s, int j, float t, float c)
{
    // The column is exact and the row fractional, so only the vertical direction is interpolated.
    const RZ_float3 q = RZ_tex2D16intBilinear(v.width, v.height, v.source, (float)j, t);
    const float u = 1.0f - v.k;
    return RZ_float3{c * q.x + u * s.x, c * q.y + u * s.y, c * q.z + u * s.z};
}

// Each task covers a band of columns over every row. The source row depends only on the row, so it
// is worked out once per row.
template <bool Full>
void ReflectionColumns(TaskFuncParams tp)
{
    const MirrorV& v = *static_cast<const MirrorV*>(tp.pv);
    for (int i = 0; i < v.height; ++i) {
        float t = 0.0f, c = 0.0f;
        const bool below = ReflectionRow(v, i, &t, &c);
        const uint16_t* s = v.source + ((size_t)i * v.width + tp.xfrom) * v.sourcechannels;
        uint16_t* d = RZ_GeomRow(v, i) + (size_t)tp.xfrom * v.destinationchannels;
        for (int j = tp.xfrom; j < tp.xto; ++j, s += v.sourcechannels, d += v.destinationchannels) {
            if (Full) {
                const RZ_float3 base = RZ_FrameReadPixel(s);
                // A geometry opacity of 0 or NaN keeps the base pixel, skipping the effect and the
                // blend.
                const float g = RZ_FrameGeometryOpacity(v, j, i);
                if (!(g > 0.0f)) {
                    RZ_FrameWritePixel(d, base);
                    continue;
                }
                const RZ_float3 e = below ? ReflectionEffect(v, base, j, t, c) : base;
                RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, base, e, v.opacity);
                // Opacity below 1 mixes the layer result back towards the base. Opacity of 1 or
                // more keeps it whole.
                if (g < 1.0f)
                    r = RZ_calcGeometryMethodBlend(base, r, g);
                RZ_FrameWritePixel(d, r);
            } else if (below) {
                RZ_FrameWritePixel(d, ReflectionEffect(v, RZ_FrameReadPixel(s), j, t, c));
            } else {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
            }
        }
    }
}

void RZ_Task_calcPixelReflection(TaskFuncParams tp) { ReflectionColumns<true>(tp); }
void RZ_Task_calcPixelReflectionReduced(TaskFuncParams tp) { ReflectionColumns<false>(tp); }

}  // namespace

int RZ_calcPixelVerMirror(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // The two mirror drivers share the record and ReadMirror and differ only in their task pair.
    RZ_GeomRun run{&s_mirror, &TaskParams, 2, 3, nullptr, RZ_Task_calcPixelVerMirror,
                   RZ_Task_calcPixelVerMirrorReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, ReadMirror);
}

int RZ_calcPixelHorMirror(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    RZ_GeomRun run{&s_mirror, &TaskParams, 2, 3, nullptr, RZ_Task_calcPixelHorMirror,
                   RZ_Task_calcPixelHorMirrorReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, ReadMirror);
}

int RZ_calcPixelKaleidoskop(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                            RZ_Params* params)
{
    int rc;
    // A false result carries the code in rc, which is 0 for an empty picture.
    if (!RZ_GeomStart(&s_mirror, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                      params, &rc))
        return rc;
    // The two private pictures the passes alternate between.
    RZ_GeomWorkPair work;
    if (!work.Get(s_mirror.width, s_mirror.height))
        return RZ_ERR_NOMEMORY;
    uint16_t* W1 = work.a;
    uint16_t* W2 = work.b;

    // v = 0 gives 3 corners and v = 1 gives 16. The clamp holds values of p outside 0..1 to that
    // range.
    int n = (int)(13.0f * params->p[0][0] + 3.05f + 0.001f);
    n = n < 3 ? 3 : (n > 16 ? 16 : n);
    // For n = 4 this is -pi. With the quarter turn in the sampling step, each pass turns by -pi/2.
    s_mirror.A = (1.0f - (0.5f / (float)n * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f;
    // p[1][0] = 0.5 gives no twist.
    s_mirror.tau = (1.0f - params->p[1][0] - 0.5f) * 0.0007f / params->previewscalingfactor;
    // Zoom runs from 1 at v = 0 to 2 at v = 1.
    s_mirror.z = std::pow(params->p[2][0], 1.8f) + 1.0f;
    s_mirror.cx = (float)s_mirror.width * params->p[4][0];
    s_mirror.cy = (float)s_mirror.height * params->p[4][1];
    // RZ_GeomSinCos in the pass depends on this pre-pass. When it reports false, the driver
    // returns 0.
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGeomSine, &TaskParams))
        return RZ_OK;
    // n passes start from the source and alternate between W2 and W1, reporting progress from 0 to
    // 0.8. The result is the picture written last, or null after a cancel.
    const uint16_t* last =
        RZ_FramePingPong(RZ_Task_calcPixelKaleidoskop, &TaskParams, &s_mirror, n, source, W2, W1, 0.0f, 0.8f);
    if (last == nullptr)
        return RZ_OK;

    // Contrast stage on a copy of the record; it writes lummin/lummax into the copy.
    const float spread = 0.01f + 0.99f * params->p[3][0];
    // The contrast step reads the last pass and writes W1. Any failure it reports becomes -1 here.
    rc = RZ_FrameCompositeCall("RZ_calcPixelWeighedBW", width, height, const_cast<uint16_t*>(last), W1,
                                         6, 6, params, [spread](RZ_Params* copy) {
                                             copy->p[0][0] = spread;
                                             copy->p[1][0] = 0.0f;
                                             copy->p[1][1] = 100.0f;
                                             std::memset(copy->p[2], 0, sizeof(copy->p[2]));
                                         });
    if (rc != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    RZ_FrameStageProgress(0.9f);

    // The step used the statics of its own file; this file's record is filled again.
    RZ_FrameInitRecord(&s_layer, &TaskParams, width, height, source, destination, 6, 6, params);
    // Rows 5 and 6 hold the kaleidoscope's combo and geometry.
    if (RZ_FramePrepareLayer(&s_layer, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The contrast result is laid over the unchanged source into the destination.
    s_layer.layer = W1;
    s_layer.base = source;
    if (RZ_FrameLayerFinish(&TaskParams, &s_layer, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN))
        RZ_FrameStageProgress(1.0f);
    return RZ_OK;
}

int RZ_calcPixelReflection(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    int rc;
    if (!RZ_GeomStart(&s_mirror, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                      params, &rc))
        return rc;
    // The pass writes this scratch picture, and RZ_FrameFinish moves the result into the
    // destination only when complete is true.
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_mirror.width, s_mirror.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    // Rows 4 and 5 hold the reflection's combo and geometry.
    if (RZ_FramePrepareLayer(&s_mirror, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_mirror.k = params->p[0][0];
    // p[1][0] = 0.25 gives a = 0, a stretch of 1, which is a plain mirror.
    s_mirror.a = 2.0f * params->p[1][0] - 0.5f;
    s_mirror.f = params->p[2][0];
    s_mirror.o = (float)s_mirror.height * params->p[3][1];
    s_mirror.destination = scratch;
    const bool complete =
        RZ_FrameColumnPass(RZ_FrameUseFullTask(&s_mirror) ? RZ_Task_calcPixelReflection
                                                          : RZ_Task_calcPixelReflectionReduced,
                           &TaskParams, s_mirror.width, s_mirror.height, RZ_FRAME_PROGRESS_EVERY_8TH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)s_mirror.width * (size_t)s_mirror.height * 6);
    return RZ_OK;
}
