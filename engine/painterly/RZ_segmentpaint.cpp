// Segmented paintings (see RZ_segmentpaint.h).
#include "painterly/RZ_segmentpaint.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "painterly/RZ_relief.h"

// One level of the brush-drawing fill: the pixel, the tolerance handed to its neighbours
// and the next of its four neighbours to visit (up, left, right, down).
struct RZ_PaintingFrame {
    int x, y;
    float t;
    int next;
};

// One level of the baroque fill: the pixel, its neighbours sorted by luminance and the next
// one to visit.
struct RZ_OelbildFrame {
    int x, y;
    int count, next;
    int nx[8], ny[8];
};

size_t RZ_PaintingFrameBytes() { return sizeof(RZ_PaintingFrame); }
size_t RZ_OelbildFrameBytes() { return sizeof(RZ_OelbildFrame); }

namespace {

// Column x moved by dx (-1 or 1) in row terms; -1 when it leaves the picture without wrap.
inline int Side(const RZ_PaintingFill& f, int x, int dx)
{
    const int c = x + dx;
    if (c >= 0 && c < f.width)
        return c;
    if (!f.panorama)
        return -1;
    return c < 0 ? c + f.width : c - f.width;
}

// Brush-drawing visit test: the pixel's channels within int(t) of the seed's colour.
inline bool PaintingAccepts(const RZ_PaintingFill& f, size_t i, float t)
{
    const int ti = (int)t;
    const uint16_t* p = f.rgb + i * 3;
    return std::abs(f.ir0 - (int)p[0]) <= ti && std::abs(f.ig0 - (int)p[1]) <= ti && std::abs(f.ib0 - (int)p[2]) <= ti;
}

}  // namespace

void RZ_calcPaintingRecursion(RZ_PaintingFill& f, int x, int y, int label, float t0)
{
    RZ_PaintingFrame* stack = static_cast<RZ_PaintingFrame*>(f.stack);
    const size_t w = (size_t)f.width;
    if (f.maxiter <= 0 || !PaintingAccepts(f, (size_t)y * w + (size_t)x, t0))
        return;
    f.labels[(size_t)y * w + (size_t)x] = label;
    int depth = 0;
    stack[0] = RZ_PaintingFrame{x, y, t0 * 0.998f, 0};
    while (depth >= 0) {
        RZ_PaintingFrame& top = stack[depth];
        if (top.next >= 4) {
            --depth;
            continue;
        }
        const int code = top.next++;
        int nx = top.x, ny = top.y;
        if (code == 0)
            ny = top.y - 1;
        else if (code == 1)
            nx = Side(f, top.x, -1);
        else if (code == 2)
            nx = Side(f, top.x, 1);
        else
            ny = top.y + 1;
        if (nx < 0 || ny < 0 || ny >= f.height)
            continue;
        const size_t i = (size_t)ny * w + (size_t)nx;
        // The neighbour's level is depth + 1; the chain stops at the step limit.
        if (f.labels[i] != -1 || depth + 1 >= f.maxiter || !PaintingAccepts(f, i, top.t))
            continue;
        f.labels[i] = label;
        const float t = top.t * 0.998f;
        stack[++depth] = RZ_PaintingFrame{nx, ny, t, 0};
    }
}

namespace {

// Baroque visit at level k with reference luminance r: labels the pixel and pushes its
// frame (unlabelled neighbours in code order, stably sorted by luminance, darker first).
// False when the pixel is not taken.
bool OelbildVisit(RZ_PaintingFill& f, RZ_OelbildFrame* stack, int k, int x, int y, int r)
{
    static const int xa[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static const int ya[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    const size_t w = (size_t)f.width;
    if (y < 0 || y >= f.height || x < 0 || x >= f.width || k >= f.maxiter || f.labels[(size_t)y * w + (size_t)x] != -1)
        return false;
    const int lum = f.lum[(size_t)y * w + (size_t)x];
    if (std::abs(r - lum) > f.sharpness - k)
        return false;
    f.labels[(size_t)y * w + (size_t)x] = f.n;
    RZ_OelbildFrame& fr = stack[k];
    fr.x = x;
    fr.y = y;
    fr.count = 0;
    fr.next = 0;
    int key[8];
    for (int c = 0; c < 8; ++c) {
        const int ny = y + ya[c];
        const int nx = Side(f, x, xa[c]);
        // Positions outside the picture would end their visit at once: not gathered.
        if (ny < 0 || ny >= f.height || nx < 0)
            continue;
        const size_t i = (size_t)ny * w + (size_t)nx;
        if (f.labels[i] != -1)
            continue;
        // Stable insertion by luminance (equal values keep code order).
        int j = fr.count++;
        const int l = f.lum[i];
        while (j > 0 && key[j - 1] > l) {
            key[j] = key[j - 1];
            fr.nx[j] = fr.nx[j - 1];
            fr.ny[j] = fr.ny[j - 1];
            --j;
        }
        key[j] = l;
        fr.nx[j] = nx;
        fr.ny[j] = ny;
    }
    return true;
}

}  // namespace

void RZ_calcOelbildRecursion(RZ_PaintingFill& f, int x, int y)
{
    RZ_OelbildFrame* stack = static_cast<RZ_OelbildFrame*>(f.stack);
    if (!OelbildVisit(f, stack, 0, x, y, f.lum[(size_t)y * (size_t)f.width + (size_t)x]))
        return;
    int depth = 0;
    while (depth >= 0) {
        RZ_OelbildFrame& top = stack[depth];
        if (top.next >= top.count) {
            --depth;
            continue;
        }
        const int c = top.next++;
        const int r = f.lum[(size_t)top.y * (size_t)f.width + (size_t)top.x];
        if (OelbildVisit(f, stack, depth + 1, top.nx[c], top.ny[c], r))
            ++depth;
    }
}

namespace {

struct PaintV : TaskParamsV {
    const int32_t* labels = nullptr;
    const float* sums = nullptr;    // three per label
    const int32_t* counts = nullptr;
    uint16_t* lum = nullptr;        // baroque luminance picture (Pre2)
    bool baroque = false;
};

TaskFuncParams TaskParams;
PaintV s_v;
RZ_Params s_keep;  // the baroque caller's record before its geometry row was prepared

struct PaintKernel {
    using V = PaintV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const int32_t l = v.labels[(size_t)y * (size_t)v.width + (size_t)x];
        const float c = (float)v.counts[l];
        const float k = v.baroque ? (1.0f / c) * RZ_FRAME_TOFLOAT : RZ_FRAME_TOFLOAT / c;
        const float* s = v.sums + (size_t)l * 3;
        return RZ_float3{s[0] * k, s[1] * k, s[2] * k};
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t row = (size_t)y * (size_t)v.width;
        uint16_t* d = v.destination + row * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const int32_t l = v.labels[row + (size_t)x];
            const float inv = 1.0f / (float)v.counts[l];
            const float* s = v.sums + (size_t)l * 3;
            d[0] = (uint16_t)(int)(inv * s[0]);
            d[1] = (uint16_t)(int)(inv * s[1]);
            d[2] = (uint16_t)(int)(inv * s[2]);
        }
    }
};

void RZ_Task_calcPixelPainting(TaskFuncParams tp) { RZ_FrameTaskFull<PaintKernel>(tp); }
void RZ_Task_calcPixelPaintingReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<PaintKernel>(tp); }
void RZ_Task_calcPixelOelbild(TaskFuncParams tp) { RZ_FrameTaskFull<PaintKernel>(tp); }
void RZ_Task_calcPixelOelbildReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<PaintKernel>(tp); }

void RZ_TaskPre2_calcPixelOelbild(TaskFuncParams tp)
{
    const PaintV& v = *static_cast<const PaintV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* l = v.lum + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels)
            l[x] = (uint16_t)(((int)s[0] + 2 * (int)s[1] + (int)s[2]) >> 2);
    }
}

// Buffers of one run; Release frees all but the scratch buffer.
struct Run {
    int32_t* labels = nullptr;
    float* sums = nullptr;
    int32_t* counts = nullptr;
    uint16_t* lum = nullptr;
    void* stack = nullptr;
    bool Allocate(int w, int h, bool baroque, size_t stackBytes)
    {
        const size_t n = (size_t)w * (size_t)h;
        labels = static_cast<int32_t*>(RZ_FrameAlloc(n * 4));
        sums = labels ? static_cast<float*>(RZ_FrameScratch(w, h, 12)) : nullptr;
        counts = sums ? static_cast<int32_t*>(RZ_FrameAlloc(n * 4)) : nullptr;
        lum = counts && baroque ? static_cast<uint16_t*>(RZ_FrameAlloc(n * 2)) : nullptr;
        stack = counts && (lum || !baroque) ? RZ_FrameAlloc(stackBytes) : nullptr;
        return stack != nullptr;
    }
    void Release()
    {
        RZ_FrameFree(labels);
        RZ_FrameFree(counts);
        RZ_FrameFree(lum);
        RZ_FrameFree(stack);
        labels = counts = nullptr;
        lum = nullptr;
        stack = nullptr;
    }
};

// Step limit of a "Pinsel" slider: int(v^1.2 x 1000 x s^2 + 1), single precision.
int StepLimit(float v, float s) { return (int)(powf(v, 1.2f) * 1000.0f * s * s + 1.0f); }

// Ring seeding from the centre: every unlabelled pixel met becomes the seed of the next
// label and grows(x, y, label) before the walk goes on. Progress after rings 0, 511, ...
// (times `share` of the span); false when the run is cancelled there. Returns the label
// count through labels.
template <class Grow>
bool SegmentRings(const RZ_PaintingFill& f, float share, int* labelCount, Grow&& grow)
{
    const int w = f.width, h = f.height;
    const int cx = w >> 1, cy = h >> 1;
    const int rings = (w > h ? w : h) >> 1;
    int next = 0;
    auto seed = [&](int x, int y) {
        if (x < 0 || x >= w || f.labels[(size_t)y * (size_t)w + (size_t)x] != -1)
            return;
        grow(x, y, next++);
    };
    for (int i = 0; i <= rings; ++i) {
        for (int y = cy - i; y <= cy + i; ++y) {
            if (y < 0 || y >= h)
                continue;
            if (y == cy - i || y == cy + i) {
                for (int x = (cx - i > 0 ? cx - i : 0); x <= cx + i && x < w; ++x)
                    seed(x, y);
            } else {
                seed(cx - i, y);
                seed(cx + i, y);
            }
        }
        if (i % 511 == 0) {
            C_AddMessage(category, (float)i / (float)(rings + 1) * progressdelta * share + progressstart);
            if (RZ_FrameCancelled())
                return false;
        }
    }
    *labelCount = next;
    return true;
}

// Region sums (single-precision, rows top down) and pixel counts of the labels used.
void RegionSums(const PaintV& v, const Run& b, int labelCount)
{
    std::memset(b.sums, 0, (size_t)labelCount * 12);
    std::memset(b.counts, 0, (size_t)labelCount * 4);
    const size_t n = (size_t)v.width * (size_t)v.height;
    const uint16_t* s = v.source;
    for (size_t i = 0; i < n; ++i, s += v.sourcechannels) {
        float* sum = b.sums + (size_t)b.labels[i] * 3;
        sum[0] += (float)s[0];
        sum[1] += (float)s[1];
        sum[2] += (float)s[2];
        ++b.counts[b.labels[i]];
    }
}

// Sums, then the paint pass into the destination (no progress). False when cancelled
// before the pass began.
bool PaintRegions(PaintV& v, const Run& b, int labelCount)
{
    RegionSums(v, b, labelCount);
    if (RZ_FrameCancelled())
        return false;
    v.labels = b.labels;
    v.sums = b.sums;
    v.counts = b.counts;
    TaskParams.pv = &v;
    return v.baroque ? RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelOelbild, RZ_Task_calcPixelOelbildReduced,
                                            RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN)
                     : RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelPainting,
                                            RZ_Task_calcPixelPaintingReduced,
                                            RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
}

// Stack entries a fill of step limit `limit` can need: no deeper than the picture has pixels.
size_t StackEntries(int limit, int w, int h)
{
    const size_t n = (size_t)w * (size_t)h;
    const size_t l = limit < 1 ? 1 : (size_t)limit;
    return l < n ? l : n;
}

}  // namespace

int RZ_calcPixelPainting(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned, unsigned, RZ_Params* params)
{
    PaintV& v = s_v;
    v = PaintV{};
    if (!RZ_FrameInitRecord(&v, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    const float s = params->previewscalingfactor;
    const int limit = StepLimit(params->p[0][0], s);
    const float t0 = (0.6f * params->p[1][0]) * 65535.0f;
    Run b;
    if (!b.Allocate(v.width, v.height, false, StackEntries(limit, v.width, v.height) * RZ_PaintingFrameBytes())) {
        b.Release();
        return RZ_ERR_NOMEMORY;
    }
    if (RZ_FramePrepareLayer(&v, 2, 3) != RZ_OK) {
        b.Release();
        return RZ_ERR_NOMEMORY;
    }
    std::memset(b.labels, 0xff, (size_t)v.width * (size_t)v.height * 4);
    RZ_PaintingFill f;
    f.width = v.width;
    f.height = v.height;
    f.labels = b.labels;
    f.rgb = v.source;
    f.maxiter = limit;
    f.panorama = RZ_UI_GetPanoramaMode() != 0;
    f.stack = b.stack;
    int labels = 0;
    const bool segmented = SegmentRings(f, 1.0f, &labels, [&](int x, int y, int label) {
        const uint16_t* p = v.source + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        f.ir0 = p[0];
        f.ig0 = p[1];
        f.ib0 = p[2];
        RZ_calcPaintingRecursion(f, x, y, label, t0);
    });
    if (segmented && !RZ_FrameCancelled())
        PaintRegions(v, b, labels);
    b.Release();
    return RZ_OK;
}

int RZ_calcPixelOelbild(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    PaintV& v = s_v;
    v = PaintV{};
    if (!RZ_FrameInitRecord(&v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                            params))
        return RZ_ERR_NOBUFFER;
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    v.baroque = true;
    const float s = params->previewscalingfactor;
    const int limit = StepLimit(params->p[1][0], s);
    const int sharpness = (int)(((0.04f * params->p[2][0]) * 3.0f) * 65535.0f);
    // Levels above S never pass the luminance test, so the fill is at most S + 1 deep.
    const int depth = sharpness + 1 < limit ? (sharpness + 1 > 0 ? sharpness + 1 : 1) : limit;
    Run b;
    if (!b.Allocate(v.width, v.height, true, StackEntries(depth, v.width, v.height) * RZ_OelbildFrameBytes())) {
        b.Release();
        return RZ_ERR_NOMEMORY;
    }
    s_keep = *params;
    if (RZ_FramePrepareLayer(&v, 4, 5) != RZ_OK) {
        b.Release();
        return RZ_ERR_NOMEMORY;
    }
    v.lum = b.lum;
    TaskParams.pv = &v;
    if (!RZ_FramePre2Pass(RZ_TaskPre2_calcPixelOelbild, &TaskParams, v.height)) {
        b.Release();
        return RZ_OK;
    }
    std::memset(b.labels, 0xff, (size_t)v.width * (size_t)v.height * 4);
    RZ_PaintingFill f;
    f.width = v.width;
    f.height = v.height;
    f.labels = b.labels;
    f.lum = b.lum;
    f.sharpness = sharpness;
    f.maxiter = limit;
    f.panorama = RZ_UI_GetPanoramaMode() != 0;
    f.stack = b.stack;
    int labels = 0;
    const bool segmented = SegmentRings(f, 0.5f, &labels, [&](int x, int y, int label) {
        f.n = label;
        RZ_calcOelbildRecursion(f, x, y);
    });
    const bool painted = segmented && !RZ_FrameCancelled() && PaintRegions(v, b, labels);
    b.Release();
    if (!painted)
        return RZ_OK;
    C_AddMessage(category, 0.75f * progressdelta + progressstart);
    // The relief over the painted patches, lit from "Lichtquelle", with the painting's own
    // layer mode, opacity and geometry sets; its result is not the painting's.
    RZ_PainterlyWaxStep(width, height, destination, &s_keep, s_keep.p[0][0], 0.5f, 0.3f * s_keep.p[3][0] + 0.35f,
                        0.3f * s_keep.p[3][1] + 0.35f, (int)s_keep.p[4][0], (s_keep.p[4][1] * 0.01f) * 100.0f, 5);
    return RZ_OK;
}
