// Resizing of RGB16 pictures and 16-bit weight maps: row copy, nearest sample, bilinear
// interpolation in 14-bit fixed point, box average; and the preview size search.
//
// The threaded and the single-thread forms run the same row functions, the first on the
// task pool in bands of destination rows, the second over all rows on the calling thread,
// so both give identical pictures.
#include "core/RZ_zoom.h"

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Everything a resize needs, prepared once by the driver and read by its tasks.
struct ZoomJob {
    // Source and destination are untyped so one job serves the unsigned short, short and float
    // resizes; each row function casts them to its own element type.
    const void* source;
    void* destination;
    int dw, dh;      // destination size in pixels (truncated)
    // Both pitches count pixels, not bytes or values; the RGB row functions multiply them by 3
    // channels, the grey ones use them as they are.
    size_t dp, sp;   // row pitches in pixels
    int sw, sh;      // source width (= pitch) and height used for clamping
    // Steps are source pixels per destination pixel, (x1 - x0) / dw; e.g. a span of 4000 into 1000
    // columns gives 4.
    float sx, sy;    // steps
    float x0, y0;    // rectangle origin
    // Left at zero by RZ_zoomPrepare; only the RGB box driver sets them, to half the step
    // truncated, so a step of 5 gives 2.
    int hx, hy;      // half box sizes (box average)
    // Owned by the driver that allocated it; it stays null for methods that take no table.
    const int32_t* columns;  // bilinear column table
};

// Fills the common part of the job; false when nothing may be written.
bool RZ_zoomPrepare(ZoomJob* job, const void* source, void* destination, float dw, float dh,
                    float dp, float sp, float sh, float x0, float y0, float x1, float y1)
{
    // The negated comparisons also reject NaN sizes, since every comparison with NaN is false.
    if (!source || !destination || !(dw > 0.0f) || !(dh > 0.0f))
        return false;
    // Zeroing leaves columns null and the box halves at 0 for callers that never set them.
    std::memset(job, 0, sizeof(*job));
    job->source = source;
    job->destination = destination;
    // Fractional sizes are truncated: a dw of 640.9 writes 640 columns, but the step below still
    // divides by the untruncated 640.9.
    job->dw = (int)dw;
    job->dh = (int)dh;
    job->dp = dp > 0.0f ? (size_t)dp : 0;
    // sp serves as both source width and source pitch; a fractional value is cut to a whole count
    // and a non-positive one becomes 0.
    job->sw = sp > 0.0f ? (int)sp : 0;
    job->sh = sh > 0.0f ? (int)sh : 0;
    job->sp = (size_t)job->sw;
    // Any size that truncates to zero, e.g. 0.5, stops the resize with nothing written.
    if (job->dw <= 0 || job->dh <= 0 || job->sw <= 0 || job->sh <= 0)
        return false;
    job->sx = (x1 - x0) / dw;
    job->sy = (y1 - y0) / dh;
    job->x0 = x0;
    job->y0 = y0;
    return true;
}

// Limits v to 0..n-1; it relies on n > 0, which RZ_zoomPrepare ensures for sw and sh.
inline int RZ_zoomClamp(int v, int n)
{
    return v < 0 ? 0 : (v >= n ? n - 1 : v);
}

// Column table of the bilinear methods: per destination column c0, c1 (in source elements
// of `channels` values per pixel) and fx; with `withInverse` also 16384 - fx. Null when the
// table cannot be allocated.
int32_t* RZ_zoomColumnTable(const ZoomJob& job, int channels, bool withInverse)
{
    // Grey entries keep 16384 - fx precomputed in a fourth slot; RGB rows compute it inline, so
    // their entries have three.
    const size_t stride = withInverse ? 4 : 3;
    int32_t* table = static_cast<int32_t*>(std::malloc((size_t)job.dw * stride * sizeof(int32_t)));
    if (!table)
        return nullptr;
    for (int i = 0; i < job.dw; ++i) {
        // Position of column i in source pixels; e.g. x0 = 10, sx = 1.5, i = 3 gives 14.5.
        const float x = (float)i * job.sx + job.x0;
        const int xt = (int)x;
        const int c0 = RZ_zoomClamp(xt, job.sw);
        // At the right edge c1 clamps to c0, so the last column repeats instead of reading past sw
        // - 1.
        const int c1 = RZ_zoomClamp(c0 + 1, job.sw);
        // Weight of c1 in 14-bit fixed point: 14.5 gives c0 = 14, c1 = 15, fx = 8192, an even
        // blend.
        const int32_t fx = (int32_t)((x - (float)xt) * 16384.0f);
        int32_t* e = table + (size_t)i * stride;
        // Offsets are stored already multiplied by channels so the row loops add them straight to
        // a row pointer.
        e[0] = c0 * channels;
        e[1] = c1 * channels;
        e[2] = fx;
        if (withInverse)
            e[3] = 16384 - fx;
    }
    return table;
}

// Source rows and weight of destination row j (bilinear).
inline void RZ_zoomRowPair(const ZoomJob& job, int j, int* r0, int* r1, int32_t* fy)
{
    // Same mapping as the column table, computed once per destination row instead of stored.
    const float y = (float)j * job.sy + job.y0;
    const int yt = (int)y;
    *r0 = RZ_zoomClamp(yt, job.sh);
    *r1 = RZ_zoomClamp(*r0 + 1, job.sh);
    *fy = (int32_t)((y - (float)yt) * 16384.0f);
}

void RZ_zoomBilinearRGBRows(const ZoomJob& job, int from, int to)
{
    const unsigned short* src = static_cast<const unsigned short*>(job.source);
    unsigned short* dst = static_cast<unsigned short*>(job.destination);
    for (int j = from; j < to; ++j) {
        int r0, r1;
        int32_t fy;
        RZ_zoomRowPair(job, j, &r0, &r1, &fy);
        // fy + gy is 16384, so a 65535 sample times one weight plus another times the other stays
        // below 2^30 and fits in int32.
        const int32_t gy = 16384 - fy;
        const unsigned short* top = src + (size_t)r0 * job.sp * 3;
        const unsigned short* bottom = src + (size_t)r1 * job.sp * 3;
        unsigned short* d = dst + (size_t)j * job.dp * 3;
        const int32_t* e = job.columns;
        for (int i = 0; i < job.dw; ++i, e += 3, d += 3) {
            const int32_t c0 = e[0], c1 = e[1], fx = e[2];
            for (int c = 0; c < 3; ++c) {
                // Vertical blend first, for columns c0 and c1, each shifted back to 16-bit range
                // before the horizontal blend.
                const int32_t v0 = (bottom[c0 + c] * fy + top[c0 + c] * gy) >> 14;
                const int32_t v1 = (bottom[c1 + c] * fy + top[c1 + c] * gy) >> 14;
                // Horizontal blend of the two vertical results; e.g. v0 = 1000, v1 = 2000, fx =
                // 8192 gives 1500.
                d[c] = (unsigned short)((v1 * fx + v0 * (16384 - fx)) >> 14);
            }
        }
    }
}

void RZ_zoomBilinearGreyRows(const ZoomJob& job, int from, int to)
{
    const unsigned short* src = static_cast<const unsigned short*>(job.source);
    unsigned short* dst = static_cast<unsigned short*>(job.destination);
    for (int j = from; j < to; ++j) {
        int r0, r1;
        int32_t fy;
        RZ_zoomRowPair(job, j, &r0, &r1, &fy);
        const int32_t gy = 16384 - fy;
        const unsigned short* top = src + (size_t)r0 * job.sp;
        const unsigned short* bottom = src + (size_t)r1 * job.sp;
        unsigned short* d = dst + (size_t)j * job.dp;
        const int32_t* e = job.columns;
        // Grey entries have four slots, so e advances by 4 and the stored e[3] takes the place of
        // 16384 - fx.
        for (int i = 0; i < job.dw; ++i, e += 4) {
            const int32_t v0 = (bottom[e[0]] * fy + top[e[0]] * gy) >> 14;
            const int32_t v1 = (bottom[e[1]] * fy + top[e[1]] * gy) >> 14;
            d[i] = (unsigned short)((v1 * e[2] + v0 * e[3]) >> 14);
        }
    }
}

// Box average of RGB16 rows, bounds end-exclusive.
void RZ_zoomBoxRGBRows(const ZoomJob& job, int from, int to)
{
    const unsigned short* src = static_cast<const unsigned short*>(job.source);
    unsigned short* dst = static_cast<unsigned short*>(job.destination);
    // Box centres use the truncated origin and truncated products, so they land on whole source
    // pixels.
    const int x0 = (int)job.x0, y0 = (int)job.y0;
    for (int j = from; j < to; ++j) {
        // Centre row of destination row j; the box runs from yc - hy up to but not including yc +
        // hy, cut to 0..sh.
        const int yc = y0 + (int)((float)j * job.sy);
        const int ya = std::max(0, yc - job.hy);
        const int yb = std::min(job.sh, yc + job.hy);
        unsigned short* d = dst + (size_t)j * job.dp * 3;
        for (int i = 0; i < job.dw; ++i, d += 3) {
            const int xc = x0 + (int)((float)i * job.sx);
            const int xa = std::max(0, xc - job.hx);
            const int xb = std::min(job.sw, xc + job.hx);
            // An empty box writes black; with hx or hy of 0 every box is empty, and RZ_zoomChoose
            // picks this method only when both steps are at least 2, giving halves of at least 1.
            if (xb <= xa || yb <= ya) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            // 64-bit sums, because a 32-bit sum could overflow once a box holds about 32768
            // full-scale values.
            int64_t r = 0, g = 0, b = 0;
            for (int y = ya; y < yb; ++y) {
                const unsigned short* s = src + ((size_t)y * job.sp + (size_t)xa) * 3;
                for (int x = xa; x < xb; ++x, s += 3) {
                    r += s[0];
                    g += s[1];
                    b += s[2];
                }
            }
            // Divides by the clipped area, so edge boxes average only the pixels they cover; e.g.
            // hx = hy = 2 away from the edges averages 4 x 4 = 16 pixels.
            const float inv = 1.0f / (float)((int64_t)(xb - xa) * (yb - ya));
            d[0] = (unsigned short)(int)((float)r * inv);
            d[1] = (unsigned short)(int)((float)g * inv);
            d[2] = (unsigned short)(int)((float)b * inv);
        }
    }
}

// Queues `task` for the bands of the destination rows and waits.
void RZ_zoomRunBands(RZ_TaskFunc task, ZoomJob* job)
{
    // One band per ideal thread, with at least 1 when the setting is zero or negative.
    const int n = RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    // Tasks read the job through pdata1 and their rows through yfrom and yto; the job and its
    // column table live in the driver's frame and are freed once this returns.
    tp.pdata1 = job;
    tp.xto = job->dw;
    RZ_RunBands(task, &tp, job->dh, n);
}

// Copy is taken only for an exact 1:1 span, bilinear when either step is below 2, box otherwise.
enum class ZoomMethod { Copy, Bilinear, Box };

ZoomMethod RZ_zoomChoose(float dw, float dh, float x0, float y0, float x1, float y1)
{
    // Exact float equality: a span of 640.0 into a dw of 640 copies, 640.5 does not.
    if (x1 - x0 == dw && y1 - y0 == dh)
        return ZoomMethod::Copy;
    const float sx = (x1 - x0) / dw;
    const float sy = (y1 - y0) / dh;
    // e.g. a step of 1.5 across and 3 down still gives bilinear, since either axis under 2 selects
    // it.
    return (sx < 2.0f || sy < 2.0f) ? ZoomMethod::Bilinear : ZoomMethod::Box;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tasks
// ---------------------------------------------------------------------------

static void RZ_task_zoomPreviewPictureInterpolate(TaskFuncParams tp)
{
    // The tasks only unwrap the job and their rows; all clamping and arithmetic stay in the shared
    // row functions.
    RZ_zoomBilinearRGBRows(*static_cast<const ZoomJob*>(tp.pdata1), tp.yfrom, tp.yto);
}

static void RZ_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams tp)
{
    RZ_zoomBoxRGBRows(*static_cast<const ZoomJob*>(tp.pdata1), tp.yfrom, tp.yto);
}

// Grey rows need the four-slot column table built with withInverse.
static void RZ_task_zoomWeightBufferInterpolate(TaskFuncParams tp)
{
    RZ_zoomBilinearGreyRows(*static_cast<const ZoomJob*>(tp.pdata1), tp.yfrom, tp.yto);
}

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

namespace {

// Bilinear RGB16 resize: on the task pool in bands when threaded, else on the calling thread.
void RZ_zoomBilinearRGB(bool threaded, const unsigned short* source, unsigned short* destination,
                        float dw, float dh, float dp, float sp, float sh, float x0, float y0,
                        float x1, float y1)
{
    ZoomJob job;
    if (!RZ_zoomPrepare(&job, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1))
        return;
    // Three channels per pixel, so the stored column offsets are pixel index times 3.
    int32_t* table = RZ_zoomColumnTable(job, 3, false);
    // An allocation failure leaves the destination unchanged, as a rejected job does.
    if (!table)
        return;
    job.columns = table;
    if (threaded)
        RZ_zoomRunBands(RZ_task_zoomPreviewPictureInterpolate, &job);
    else
        RZ_zoomBilinearRGBRows(job, 0, job.dh);
    // Freed only after either path has finished with the table.
    std::free(table);
}

// Box-average RGB16 resize, threaded or on the calling thread.
void RZ_zoomBoxRGB(bool threaded, const unsigned short* source, unsigned short* destination,
                   float dw, float dh, float dp, float sp, float sh, float x0, float y0, float x1,
                   float y1)
{
    ZoomJob job;
    if (!RZ_zoomPrepare(&job, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1))
        return;
    // Half box sizes from the steps; e.g. steps of 4 give hx = hy = 2, a 4 x 4 box from centre - 2
    // to centre + 1.
    job.hx = (int)(job.sx * 0.5f);
    job.hy = (int)(job.sy * 0.5f);
    if (threaded)
        RZ_zoomRunBands(RZ_task_zoomPreviewPictureInterpolateLowQuantize, &job);
    else
        RZ_zoomBoxRGBRows(job, 0, job.dh);
}

}  // namespace

// The four int parameters are never read; the signature matches the other threaded preview zooms.
void RZ_UI_zoomPreviewPictureSimple(const unsigned short* source, unsigned short* destination,
                                    int, int, int, int, float dw, float dh, float dp, float sp,
                                    float sh, float x0, float y0, float x1, float y1)
{
    ZoomJob job;
    if (!RZ_zoomPrepare(&job, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1))
        return;
    // Same exact-span test as RZ_zoomChoose; the copy starts at the truncated origin.
    if (x1 - x0 == dw && y1 - y0 == dh) {
        const int cx = (int)x0, cy = (int)y0;
        // Clipped to the source: rows and columns beyond it are left as they are.
        const int rows = std::min(job.dh, job.sh - cy);
        // e.g. sw = 1000, cx = 900, dw = 200 copies 100 pixels per row and leaves the other 100 as
        // they were.
        const int cols = std::min(job.dw, job.sw - cx);
        // A negative origin stops the copy entirely rather than shifting it.
        if (rows <= 0 || cols <= 0 || cx < 0 || cy < 0)
            return;
        // One memcpy per row because either pitch may exceed the copied width.
        for (int j = 0; j < rows; ++j)
            std::memcpy(destination + (size_t)j * job.dp * 3,
                        source + ((size_t)(cy + j) * job.sp + (size_t)cx) * 3,
                        (size_t)cols * 3 * sizeof(unsigned short));
        return;
    }
    // Otherwise nearest sample: each destination pixel takes the source pixel at its truncated,
    // clamped position, with no averaging.
    for (int j = 0; j < job.dh; ++j) {
        const int r = RZ_zoomClamp((int)((float)j * job.sy + y0), job.sh);
        const unsigned short* s = source + (size_t)r * job.sp * 3;
        unsigned short* d = destination + (size_t)j * job.dp * 3;
        for (int i = 0; i < job.dw; ++i, d += 3) {
            const unsigned short* p = s + (size_t)RZ_zoomClamp((int)((float)i * job.sx + x0), job.sw) * 3;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
    }
}

void RZ_MT_zoomPreviewPictureInterpolate(const unsigned short* source, unsigned short* destination,
                                         int, int, int, int, float dw, float dh, float dp,
                                         float sp, float sh, float x0, float y0, float x1,
                                         float y1)
{
    // Threaded bilinear whatever the step; RZ_MT_zoomPreviewPicture makes the automatic choice.
    RZ_zoomBilinearRGB(true, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1);
}

void RZ_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* source,
                                                    unsigned short* destination, int, int, int,
                                                    int, float dw, float dh, float dp, float sp,
                                                    float sh, float x0, float y0, float x1,
                                                    float y1)
{
    // Threaded box average; with a step under 2 on either axis its half size is 0 and every pixel
    // is written black.
    RZ_zoomBoxRGB(true, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1);
}

void RZ_MT_zoomWeightBufferInterpolate(const unsigned short* source, unsigned short* destination,
                                       int, int, int, int, float dw, float dh, float dp,
                                       float sp, float sh, float x0, float y0, float x1,
                                       float y1)
{
    // Same job as the RGB drivers, but pitches and column offsets count single 16-bit values.
    ZoomJob job;
    if (!RZ_zoomPrepare(&job, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1))
        return;
    int32_t* table = RZ_zoomColumnTable(job, 1, true);
    if (!table)
        return;
    job.columns = table;
    RZ_zoomRunBands(RZ_task_zoomWeightBufferInterpolate, &job);
    std::free(table);
}

// a, b, c and d are handed unchanged to whichever method is chosen.
void RZ_MT_zoomPreviewPicture(const unsigned short* source, unsigned short* destination, int a,
                              int b, int c, int d, float dw, float dh, float dp, float sp,
                              float sh, float x0, float y0, float x1, float y1)
{
    // The choice is made from the float sizes, before RZ_zoomPrepare truncates them.
    switch (RZ_zoomChoose(dw, dh, x0, y0, x1, y1)) {
    case ZoomMethod::Copy:
        RZ_UI_zoomPreviewPictureSimple(source, destination, a, b, c, d, dw, dh, dp, sp, sh, x0,
                                       y0, x1, y1);
        break;
    case ZoomMethod::Bilinear:
        RZ_MT_zoomPreviewPictureInterpolate(source, destination, a, b, c, d, dw, dh, dp, sp, sh,
                                            x0, y0, x1, y1);
        break;
    case ZoomMethod::Box:
        RZ_MT_zoomPreviewPictureInterpolateLowQuantize(source, destination, a, b, c, d, dw, dh,
                                                       dp, sp, sh, x0, y0, x1, y1);
        break;
    }
}

void RZ_UI_zoomPreviewPictureInterpolate(const unsigned short* source, unsigned short* destination,
                                         float dw, float dh, float dp, float sp, float sh,
                                         float x0, float y0, float x1, float y1)
{
    // Same row function as the threaded form, run over all rows here, so the result matches it
    // exactly.
    RZ_zoomBilinearRGB(false, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1);
}

void RZ_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* source,
                                                    unsigned short* destination, float dw,
                                                    float dh, float dp, float sp, float sh,
                                                    float x0, float y0, float x1, float y1)
{
    RZ_zoomBoxRGB(false, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1);
}

void RZ_UI_zoomPreviewPicture(const unsigned short* source, unsigned short* destination,
                              float dw, float dh, float dp, float sp, float sh, float x0,
                              float y0, float x1, float y1)
{
    // Calling-thread counterpart of RZ_MT_zoomPreviewPicture with the same choice of method.
    switch (RZ_zoomChoose(dw, dh, x0, y0, x1, y1)) {
    case ZoomMethod::Copy:
        RZ_UI_zoomPreviewPictureSimple(source, destination, 0, 0, 0, 0, dw, dh, dp, sp, sh, x0,
                                       y0, x1, y1);
        break;
    case ZoomMethod::Bilinear:
        RZ_UI_zoomPreviewPictureInterpolate(source, destination, dw, dh, dp, sp, sh, x0, y0, x1,
                                            y1);
        break;
    case ZoomMethod::Box:
        RZ_UI_zoomPreviewPictureInterpolateLowQuantize(source, destination, dw, dh, dp, sp, sh,
                                                       x0, y0, x1, y1);
        break;
    }
}

namespace {

// Bilinear sample of a float RGB picture at (x, y): pixels floor(x), floor(x) + 1 and
// floor(y), floor(y) + 1 clamped into the picture.
inline void RZ_zoomFloatSample(const float* src, size_t sp, int sw, int sh, float x, float y,
                               float* out)
{
    // floor rather than truncation, so x = -0.5 gives pixel -1 with weight 0.5 instead of pixel 0.
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const float fx = x - fx0, fy = y - fy0;
    // Far-away positions are limited before the conversion to int.
    const int cx = (int)std::max(-1.0f, std::min(fx0, (float)sw));
    const int cy = (int)std::max(-1.0f, std::min(fy0, (float)sh));
    const int c0 = RZ_zoomClamp(cx, sw), c1 = RZ_zoomClamp(cx + 1, sw);
    const int r0 = RZ_zoomClamp(cy, sh), r1 = RZ_zoomClamp(cy + 1, sh);
    // The four neighbours, top-left, top-right, bottom-left, bottom-right; at an edge two or all
    // four may be the same pixel.
    const float* a = src + ((size_t)r0 * sp + (size_t)c0) * 3;
    const float* b = src + ((size_t)r0 * sp + (size_t)c1) * 3;
    const float* c = src + ((size_t)r1 * sp + (size_t)c0) * 3;
    const float* d = src + ((size_t)r1 * sp + (size_t)c1) * 3;
    for (int k = 0; k < 3; ++k) {
        const float top = a[k] + (b[k] - a[k]) * fx;
        const float bottom = c[k] + (d[k] - c[k]) * fx;
        // The fractions come from the unclamped floor, so past an edge all four neighbours
        // coincide and the result is the edge pixel.
        out[k] = top + (bottom - top) * fy;
    }
}

}  // namespace

void RZ_UI_zoomPreviewPictureInterpolateQuantize(const float* source, float* destination,
                                                 float dw, float dh, float dp, float sp,
                                                 float sh, float x0, float y0, float x1,
                                                 float y1)
{
    ZoomJob job;
    if (!RZ_zoomPrepare(&job, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1))
        return;
    // Integer half steps: a step of 4 gives hx = 2, so 2hx + 1 = 5 samples per axis.
    const int hx = (int)job.sx / 2, hy = (int)job.sy / 2;
    // wx spreads the samples over one destination pixel: with hx = 2, offsets m x 0.25 for m =
    // -2..2 run from -0.5 to 0.5 destination pixels.
    const float wx = hx < 1 ? 1.0f : 1.0f / (float)hx;
    const float wy = hy < 1 ? 1.0f : 1.0f / (float)hy;
    // Every sample is counted, even past the edges, so the divisor is fixed; with hx = hy = 0 it
    // is 1 and a single bilinear sample is taken.
    const float inv = 1.0f / (float)((2 * hx + 1) * (2 * hy + 1));
    for (int j = 0; j < job.dh; ++j) {
        float* d = destination + (size_t)j * job.dp * 3;
        for (int i = 0; i < job.dw; ++i, d += 3) {
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int l = -hy; l <= hy; ++l) {
                // Traced: sy = 4, hy = 2 gives y = j x 4 + y0 + l, whole source-pixel offsets
                // -2..2 around the centre.
                const float y = ((float)l * wy * 0.5f + (float)j) * job.sy + y0;
                for (int m = -hx; m <= hx; ++m) {
                    const float x = ((float)m * wx * 0.5f + (float)i) * job.sx + x0;
                    float s[3];
                    RZ_zoomFloatSample(source, job.sp, job.sw, job.sh, x, y, s);
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            }
            d[0] = sum[0] * inv;
            d[1] = sum[1] * inv;
            d[2] = sum[2] * inv;
        }
    }
}

void RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source, short* destination,
                                                      float dw, float dh, float dp, float sp,
                                                      float sh, float x0, float y0, float x1,
                                                      float y1)
{
    ZoomJob job;
    if (!RZ_zoomPrepare(&job, source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1))
        return;
    // Unlike the RGB box, bounds here are inclusive, so the box spans 2hx + 1 columns; a step
    // below 2 gives hx = 0 and a single source pixel.
    const int hx = (int)(job.sx * 0.5f), hy = (int)(job.sy * 0.5f);
    const int ix0 = (int)x0, iy0 = (int)y0;
    for (int j = 0; j < job.dh; ++j) {
        const int yc = iy0 + (int)((float)j * job.sy);
        const int ya = std::max(0, yc - hy);
        const int yb = std::min(job.sh - 1, yc + hy);  // inclusive
        short* d = destination + (size_t)j * job.dp;
        for (int i = 0; i < job.dw; ++i) {
            const int xc = ix0 + (int)((float)i * job.sx);
            const int xa = std::max(0, xc - hx);
            const int xb = std::min(job.sw - 1, xc + hx);  // inclusive
            // Empty only when the centre lies outside the source by more than the half box, e.g. a
            // far negative origin.
            if (xb < xa || yb < ya) {
                d[i] = 0;
                continue;
            }
            // Signed 64-bit sum since the values are short and may be negative.
            int64_t sum = 0;
            for (int y = ya; y <= yb; ++y) {
                const short* s = source + (size_t)y * job.sp;
                for (int x = xa; x <= xb; ++x)
                    sum += s[x];
            }
            const float inv = 1.0f / (float)((int64_t)(xb - xa + 1) * (yb - ya + 1));
            // The cast truncates toward zero for both signs; e.g. a mean of -3.5 gives -3.
            d[i] = (short)(int)((float)sum * inv);
        }
    }
}

void RZ_UI_calcPreviewResolution(float* width, float* height, float* factor, float imageWidth,
                                 float imageHeight, float megapixels)
{
    const float budget = megapixels * 1000000.0f;
    float w = imageWidth, h = imageHeight, f = 1.0f;
    // Pictures within the budget keep full size and factor 1.
    if (imageWidth * imageHeight > budget) {
        f = 0.9999f;
        w = imageWidth * f;
        h = imageHeight * f;
        // Downward search in steps of 0.0001; e.g. 4000 x 3000 with a 2-megapixel budget stops
        // near f = 0.4082, about 1632 x 1224.
        while (w * h > budget) {
            const float next = f - 0.0001f;
            // f never drops below 0.0002; the last size tried is then reported even if it is over
            // budget.
            if (next < 0.0002f)
                break;  // keep the last size
            f = next;
            w = imageWidth * f;
            h = imageHeight * f;
        }
    }
    // The scale is w / imageWidth, which differs from f only by float rounding; a zero width
    // reports f itself.
    const float scale = (f == 1.0f || imageWidth == 0.0f) ? f : w / imageWidth;
    // Each output is optional and a null pointer is skipped; sizes are truncated to whole pixels
    // but returned as floats.
    if (width)
        *width = (float)(int)w;
    if (height)
        *height = (float)(int)h;
    if (factor)
        *factor = scale;
    // The scale is stored through RZ_UI_SetPreviewScalingFactor on every call, even when all
    // outputs are null.
    RZ_UI_SetPreviewScalingFactor(scale);
}
