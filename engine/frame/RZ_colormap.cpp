// Colour map of the luminance kernels (see RZ_colormap.h).
#include "frame/RZ_colormap.h"

#include <algorithm>
#include <cstring>

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"

// Shared work buffers, grown by RZ_alloc_TMcalcColmap and released by RZ_free_TMcalcColmap:
// st_lumpic and st_detpic hold one 16-bit channel per pixel (2 bytes), st_colmap2 and st_colmapb
// hold three (6 bytes).
uint16_t* st_lumpic = nullptr;
uint16_t* st_detpic = nullptr;
uint16_t* st_colmap2 = nullptr;
uint16_t* st_colmapb = nullptr;
// Width and height of the last successful allocation. Only their product, the pixel capacity, is
// compared; both are 0 while nothing is allocated.
int st_sizex = 0;
int st_sizey = 0;

namespace {

// Driver record of this file. The head's source/destination/radius slots carry the map
// pass (source picture, map) and the blur passes (pass input, pass output, pass radius).
struct ColmapV : TaskParamsV {
    // Valid values are 1..4; any other value makes the map pass return without writing.
    int power;                   // channel power of the map pass
    uint16_t* map;               // detail blend: the map, blended in place
    const uint16_t* blurred;     // detail blend: the blurred map
    const uint16_t* detail;      // detail blend: the detail mask
};

// Each driver in this file resets and fills this single record, and tasks reach it through
// TaskParams.pv, so one driver call must finish before another starts.
TaskFuncParams TaskParams;
ColmapV s_v;

int TaskCount()
{
    return RZ_FrameThreads() * RZ_FrameMultiplier();
}

// Fills the head of the record for a pass over a width x height picture.
void InitRecord(int width, int height)
{
    s_v.width = width;
    s_v.height = height;
    s_v.source = nullptr;
    s_v.destination = nullptr;
    s_v.sourcechannels = 3;
    s_v.destinationchannels = 3;
    s_v.blendmode = 0;
    s_v.opacity = 1.0f;
    s_v.geometryrow = -1;
    s_v.radius = 0;
    s_v.step = 1;
    s_v.localexpk = 0.0f;
    s_v.params = nullptr;
    s_v.power = 0;
    s_v.map = nullptr;
    s_v.blurred = nullptr;
    s_v.detail = nullptr;
    std::memset(&TaskParams, 0, sizeof(TaskParams));
    TaskParams.xto = width;
    TaskParams.pv = &s_v;
}

// Fixed-point normalisation of a window of 2r samples.
inline uint16_t BoxOut(int64_t sum, int64_t e)
{
    // e is 65536 / (2r), so the result is about sum / (2r) with truncation. Example: r = 2 gives e
    // = 16384; four samples of 1000 give sum 4000, then 4000 >> 8 = 15, 15 x 16384 = 245760, and
    // >> 8 gives 960.
    return (uint16_t)(((sum >> 8) * e) >> 8);
}

// Column slices: slice k (0..n-1) of n covers columns k x width / n up to
// (k + 1) x width / n; empty slices are not queued.
void ColumnPass(RZ_TaskFunc task, int width)
{
    const int n = TaskCount();
    for (int k = 0; k < n; ++k) {
        // Example: width 3 and n = 4 skips k = 0 (0 <= 0) but queues k = 1, whose slice is column
        // 0 only.
        if ((int64_t)(k + 1) * width / n <= (int64_t)k * width / n)
            continue;
        TaskParams.taskidx = k;
        TaskParams.taskcount = n;
        TaskParams.yfrom = 0;
        TaskParams.yto = s_v.height;
        C_AddTask(task, TaskParams);
    }
    C_WaitTasks();
}

// Any k outside 1..3 gives the fourth power; the map pass only calls this with 1..4.
inline float PowerOf(float c, int k)
{
    switch (k) {
    case 1:
        return c;
    case 2:
        return c * c;
    case 3:
        return c * c * c;
    default: {
        const float c2 = c * c;
        return c2 * c2;
    }
    }
}

}  // namespace

RZ_ColmapMode RZ_ColmapDecodeMode(int mode)
{
    // Defaults: power 0 (no map pass), one blur pass, and no blur or detail fraction.
    RZ_ColmapMode m{0, 1, 0.0f, 0.0f};
    // The loop rises through each bit group, so when several bits of a group are set the highest
    // one wins. Example: 0x100 | 0x400 gives power 3.
    for (int i = 0; i < 4; ++i) {
        if (mode & (0x100 << i))
            m.power = i + 1;
        if (mode & (0x1000 << i))
            m.blurFraction = 0.025f * (float)(i + 1);
        if (mode & (0x10000 << i))
            m.detailFraction = 0.025f * (float)(i + 1);
    }
    // Bits 0x20, 0x40 and 0x80 select 2, 3 or 4 passes.
    for (int i = 0; i < 3; ++i)
        if (mode & (0x20 << i))
            m.passes = i + 2;
    return m;
}

int RZ_ColmapBlurRadius(const RZ_ColmapMode& mode, float amount, int width, int height)
{
    // The negated test also returns 0 when the fraction is NaN.
    if (!(mode.blurFraction > 0.0f))
        return 0;
    const int side = std::min(width, height);
    // The result is at least passes, so radius / passes in RZ_MT_BlurColmap is at least 1.
    // Example: fraction 0.05, amount 1 and side 400 give 20; with 3 passes each pass uses 20 / 3 =
    // 6.
    return std::max(mode.passes, (int)(mode.blurFraction * amount * (float)side));
}

// ---- map pass -----------------------------------------------------------------------------

void RZ_task_calcTMcalcColmap(TaskFuncParams tp)
{
    const ColmapV& v = *static_cast<const ColmapV*>(tp.pv);
    const int k = v.power;
    if (k < 1 || k > 4)
        return;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += 3) {
            // Adding 0.001 keeps the sum above 0 when a pixel is black.
            const float r = PowerOf(s[0] * RZ_FRAME_TOFLOAT + 0.001f, k);
            const float g = PowerOf(s[1] * RZ_FRAME_TOFLOAT + 0.001f, k);
            const float b = PowerOf(s[2] * RZ_FRAME_TOFLOAT + 0.001f, k);
            const float sum = r + g + b;
            // The three outputs sum to about 32767, so the map keeps the channel proportions and
            // drops brightness. Example: k = 2 with scaled channels 1, 0, 0 gives about 32766, 0,
            // 0.
            d[0] = (uint16_t)(int)(r * 32767.0f / sum);
            d[1] = (uint16_t)(int)(g * 32767.0f / sum);
            d[2] = (uint16_t)(int)(b * 32767.0f / sum);
        }
    }
}

// ---- blur ---------------------------------------------------------------------------------

void RZ_hor_BlurColmap(TaskFuncParams tp)
{
    const ColmapV& v = *static_cast<const ColmapV*>(tp.pv);
    const int w = v.width;
    const int r = v.radius;
    // r must be at least 1 here. RZ_MT_BlurColmap guarantees this and also keeps r <= width - 1.
    const int64_t e = 65536 / (2 * r);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)w * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)w * 3;
        for (int c = 0; c < 3; ++c) {
            // Window of column -1 (offsets -r .. r - 1): r copies of the first sample and
            // samples 0 .. r - 1 (r <= width - 1, so no index leaves the row).
            int64_t sum = (int64_t)r * s[c];
            for (int i = 0; i < r; ++i)
                sum += s[(size_t)i * 3 + c];
            // After step x the window covers columns x - r + 1 .. x + r, clamped to the row ends,
            // so it always holds exactly 2r samples.
            for (int x = 0; x < w; ++x) {
                sum += s[(size_t)std::min(x + r, w - 1) * 3 + c];
                sum -= s[(size_t)std::max(x - r, 0) * 3 + c];
                d[(size_t)x * 3 + c] = BoxOut(sum, e);
            }
        }
    }
}

void RZ_vert_BlurColmap(TaskFuncParams tp)
{
    const ColmapV& v = *static_cast<const ColmapV*>(tp.pv);
    const int64_t w = v.width;
    const int h = v.height;
    const int r = v.radius;
    const int64_t e = 65536 / (2 * r);
    // Columns are split the same way ColumnPass splits them. Each slice keeps one running sum per
    // column and channel, interleaved like the picture.
    const int64_t x0 = std::min(w, (int64_t)tp.taskidx * w / tp.taskcount);
    const int64_t x1 = std::min(w, (int64_t)(tp.taskidx + 1) * w / tp.taskcount);
    if (x1 <= x0 || h <= 0)
        return;
    const size_t n = (size_t)(x1 - x0) * 3;
    int64_t* sums = static_cast<int64_t*>(RZ_FrameAlloc(n * sizeof(int64_t)));
    if (!sums)
        return;  // the slice keeps its previous content
    const size_t rowlen = (size_t)w * 3;
    const uint16_t* src = v.source + (size_t)x0 * 3;
    uint16_t* dst = v.destination + (size_t)x0 * 3;
    for (size_t i = 0; i < n; ++i)
        sums[i] = (int64_t)r * src[i];
    // Rows are clamped with min because r is limited only by the width and can exceed the height.
    for (int j = 0; j < r; ++j) {
        const uint16_t* row = src + (size_t)std::min(j, h - 1) * rowlen;
        for (size_t i = 0; i < n; ++i)
            sums[i] += row[i];
    }
    for (int y = 0; y < h; ++y) {
        // The row window mirrors the horizontal one: rows y - r + 1 .. y + r, clamped at the top
        // and bottom edges.
        const uint16_t* in = src + (size_t)std::min(y + r, h - 1) * rowlen;
        const uint16_t* out = src + (size_t)std::max(y - r, 0) * rowlen;
        uint16_t* d = dst + (size_t)y * rowlen;
        for (size_t i = 0; i < n; ++i) {
            sums[i] += (int64_t)in[i] - (int64_t)out[i];
            d[i] = BoxOut(sums[i], e);
        }
    }
    RZ_FrameFree(sums);
}

int RZ_MT_BlurColmap(int radius, int passes, int width, int height, const unsigned short* source,
                     unsigned short* destination, unsigned short* scratch, int, int)
{
    if (!source || !destination)
        return RZ_ERR_NOBUFFER;
    if (!scratch || passes <= 0 || width <= 0 || height <= 0)
        return RZ_OK;
    // The total radius is divided evenly over the passes; a quotient of 0 leaves destination
    // unchanged.
    int r = radius / passes;
    if (r <= 0)
        return RZ_OK;
    // Clamping r to width - 1 keeps the horizontal window's start-up loop inside the row. It
    // reaches 0 only when width is 1.
    if (r >= width)
        r = width - 1;
    if (r <= 0) {
        // One column: a window of 2 x 0 samples has no meaning (and no divisor); the
        // column is left as it is.
        if (source != destination)
            std::memcpy(destination, source, (size_t)width * (size_t)height * 6);
        return RZ_OK;
    }
    InitRecord(width, height);
    s_v.radius = r;
    for (int i = 0; i < passes; ++i) {
        // source may equal destination: the first horizontal pass reads source into scratch before
        // any vertical pass writes destination. Later passes blur destination again.
        s_v.source = i == 0 ? source : destination;
        s_v.destination = scratch;
        RZ_FramePre2Pass(RZ_hor_BlurColmap, &TaskParams, height);
        s_v.source = scratch;
        s_v.destination = destination;
        ColumnPass(RZ_vert_BlurColmap, width);
    }
    return RZ_OK;
}

// ---- detail blend -------------------------------------------------------------------------

void RZ_task_calcTMblendDetailBlurColmap(TaskFuncParams tp)
{
    const ColmapV& v = *static_cast<const ColmapV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t o = (size_t)y * (size_t)v.width;
        uint16_t* m = v.map + o * 3;
        const uint16_t* b = v.blurred + o * 3;
        const uint16_t* dm = v.detail + o;
        for (int x = 0; x < v.width; ++x, m += 3, b += 3) {
            // d runs 0..32767, and the two weights always sum to 32767. Each product therefore
            // stays below 65535 x 32767, which fits in int. A detail value of 65535 keeps nearly
            // all of the map; 0 takes the blurred value.
            const int d = dm[x] >> 1;
            for (int c = 0; c < 3; ++c)
                m[c] = (uint16_t)(((int)b[c] * (32767 - d) + (int)m[c] * d) >> 15);
        }
    }
}

void RZ_blendDetailColmap(unsigned short* map, const unsigned short* blurred,
                          const unsigned short* detail, int width, int height)
{
    // Null or empty input leaves map untouched.
    if (!map || !blurred || !detail || width <= 0 || height <= 0)
        return;
    InitRecord(width, height);
    s_v.map = map;
    s_v.blurred = blurred;
    s_v.detail = detail;
    RZ_FramePre2Pass(RZ_task_calcTMblendDetailBlurColmap, &TaskParams, height);
}

// ---- work buffers -------------------------------------------------------------------------

void RZ_free_TMcalcColmap()
{
    RZ_FrameFree(st_lumpic);
    RZ_FrameFree(st_detpic);
    RZ_FrameFree(st_colmap2);
    RZ_FrameFree(st_colmapb);
    // Resetting the sizes makes the next allocation call allocate again.
    st_lumpic = st_detpic = st_colmap2 = st_colmapb = nullptr;
    st_sizex = st_sizey = 0;
}

int RZ_alloc_TMcalcColmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return RZ_OK;
    const size_t pixels = (size_t)width * (size_t)height;
    // Buffers only grow. A smaller picture reuses them even when its shape differs, because only
    // pixel counts are compared.
    if (pixels <= (size_t)st_sizex * (size_t)st_sizey)
        return RZ_OK;
    RZ_free_TMcalcColmap();
    st_lumpic = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    st_detpic = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2));
    st_colmap2 = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
    st_colmapb = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
    // If any allocation fails, all four are released and the sizes are reset, so either every
    // buffer exists or none does.
    if (!st_lumpic || !st_detpic || !st_colmap2 || !st_colmapb) {
        RZ_free_TMcalcColmap();
        return RZ_ERR_NOMEMORY;
    }
    st_sizex = width;
    st_sizey = height;
    return RZ_OK;
}

// ---- driver -------------------------------------------------------------------------------

int RZ_calcTMcalcColmap(const unsigned short* source, unsigned short* colourmap, int width,
                        int height, int sourcePixelBytes, int mapPixelBytes, float amount)
{
    if (!source || !colourmap)
        return RZ_ERR_NOBUFFER;
    // A byte count below 2 means three channels. Otherwise bytes / 2 gives 16-bit channels: the
    // source needs at least 3 and the map exactly 3.
    const int srcch = sourcePixelBytes < 2 ? 3 : sourcePixelBytes / 2;
    const int mapch = mapPixelBytes < 2 ? 3 : mapPixelBytes / 2;
    if (srcch < 3 || mapch != 3)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;

    const RZ_ColmapMode m = RZ_ColmapDecodeMode(RZ_UI_GetAdaptiveLumPerPixelMode());

    // Map pass.
    InitRecord(width, height);
    s_v.source = source;
    s_v.sourcechannels = srcch;
    s_v.destination = colourmap;
    s_v.power = m.power;
    // When power is 0, colourmap keeps its incoming content, and the blur steps below still work
    // on it.
    if (m.power > 0)
        RZ_FramePre2Pass(RZ_task_calcTMcalcColmap, &TaskParams, height);

    if (!(m.blurFraction > 0.0f))
        return RZ_OK;

    // The return value is not checked here; the buffer tests below decide whether blurring
    // happens.
    RZ_alloc_TMcalcColmap(width, height);
    const int side = std::min(width, height);
    const int R = RZ_ColmapBlurRadius(m, amount, width, height);

    if (!(m.detailFraction > 0.0f)) {
        if (st_colmapb)
            RZ_MT_BlurColmap(R, m.passes, width, height, colourmap, colourmap, st_colmapb, 6, 6);
        return RZ_OK;
    }

    if (!st_lumpic || !st_detpic || !st_colmap2 || !st_colmapb)
        return RZ_OK;

    // Example: side 400 and fraction 0.05 give a mask blur of 20.
    const float D = (float)side * m.detailFraction;
    RZ_Params rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.loopstep = 1;
    RZ_UI_GetLuminanzConvRGB(&rec.lumr, &rec.lumg, &rec.lumb);
    rec.previewscalingfactor = 1.0f;
    rec.kernel_exponent = 2.0f;

    // The detail path builds a luminance picture, derives a detail mask from it, and optionally
    // blurs and normalises that mask. It then blurs the map into st_colmap2 and blends the two
    // back into colourmap, weighted by the mask. st_colmapb serves as scratch first for the mask
    // blur and then for the map blur, which is possible because the two steps run one after the
    // other.
    RZ_Mask_LuminanceMap(const_cast<unsigned short*>(source), colourmap, st_lumpic, width, height,
                         &rec);
    RZ_Mask_CalcDetailMask(1, TaskCount(), width, height, st_lumpic, st_detpic, 0.5f, 0.0f, 1.0f,
                           &rec);
    if (D >= 0.001f) {
        RZ_Mask_Normalize(st_detpic, width, height, &rec);
        RZ_Mask_BlurNoAlloc(st_detpic, width, height, st_colmapb, D);
    }
    RZ_Mask_Normalize(st_detpic, width, height, &rec);
    RZ_MT_BlurColmap(R, m.passes, width, height, colourmap, st_colmap2, st_colmapb, 6, 6);
    RZ_blendDetailColmap(colourmap, st_colmap2, st_detpic, width, height);
    return RZ_OK;
}
