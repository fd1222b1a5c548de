// Selective painting: mask morphology (see RZ_spmorphology.h).
#include "paint/RZ_spmorphology.h"

#include <cstdio>
#include <cstring>

#include "core/RZ_erode.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "align/RZ_rowtasks.h"
#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_prepass.h"
#include "frame/RZ_frame.h"
#include "paint/RZ_spkernels.h"

#include <algorithm>
#include <cmath>

namespace {

// Record the morphology row tasks read through pv: in is the buffer a pass reads and out the one
// it writes. The width and height fields of TaskParamsV give the map size.
struct MorphV : TaskParamsV {
    const unsigned short* in;
    unsigned short* out;
};

// Row y of the weighted 3 x 3 rule on channel `offset` of pixels of `stride` values:
// neighbours darker than the centre (Down) or brighter (dilation) take part with weight 16
// at an edge and 8 at a corner. Other channels of the pixel are copied.
template <bool Down>
void WeightedRow(const unsigned short* in, unsigned short* out, int width, int height, int y, int stride,
                 int offset)
{
    // Rows beyond the map are clamped to the edge row. At y = 0, ys is {0, 0, 1}, so the
    // neighbours on row 0 are met twice: once as corners (weight 8) and once as edges (weight 16).
    const int ys[3] = {std::max(0, y - 1), y, std::min(height - 1, y + 1)};
    for (int x = 0; x < width; ++x) {
        const int xs[3] = {std::max(0, x - 1), x, std::min(width - 1, x + 1)};
        const size_t at = ((size_t)y * width + x) * stride;
        const int c = in[at + offset];
        // The centre starts the sum with weight 1. At i = j = 1 the strict comparison never admits
        // the centre again. Example, Down: c = 1000 with one darker edge neighbour of 200 gives
        // (1000 + 3200) / 17 = 247. The largest sum, 97 x 65535, fits in an int.
        int sum = c, weights = 1;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const int n = in[((size_t)ys[j] * width + xs[i]) * stride + offset];
                if (Down ? n < c : n > c) {
                    // A neighbour in the centre's row or column weighs 16; a diagonal one weighs
                    // 8.
                    const int w = (i == 1 || j == 1) ? 16 : 8;
                    sum += w * n;
                    weights += w;
                }
            }
        // The untouched channels are copied as well, so out holds a complete pixel buffer for the
        // next pass to read.
        for (int ch = 0; ch < stride; ++ch)
            out[at + ch] = ch == offset ? (unsigned short)(sum / weights) : in[at + ch];
    }
}

// These records are shared at file scope by the ping-pong passes and the paste. They are reset
// before each use, and the row tasks reach them only through pv.
TaskFuncParams TaskParams;
MorphV s_v;

}  // namespace

namespace {

// True while the UI reports a cancel request. The drivers test it only before they start.
bool Cancelled()
{
    return RZ_UI_GetIsCalculatingCancelRequest() != 0;
}

// Ping-pong passes between buffer and scratch with one row task; copies back after an odd
// number of passes. pixelValues = values per pixel.
void RunPingPong(RZ_TaskFunc task, int passes, int width, int height, unsigned short* buffer,
                 unsigned short* scratch, int pixelValues)
{
    // Reset before each run so no field from an earlier driver is left behind. The row tasks take
    // the map size from these fields.
    s_v = MorphV{};
    s_v.width = width;
    s_v.height = height;
    TaskParams = TaskFuncParams{};
    TaskParams.xto = width;
    TaskParams.pv = &s_v;
    // Even passes read buffer and write scratch; odd passes read scratch and write buffer. With 3
    // passes the last one writes scratch, hence the copy back below.
    for (int pass = 0; pass < passes; ++pass) {
        s_v.in = (pass & 1) ? scratch : buffer;
        s_v.out = (pass & 1) ? buffer : scratch;
        RZ_RunBands(task, &TaskParams, height, RZ_idealThreadCount, RZ_BANDS_RUN_REFUSED_HERE);
    }
    // The size is 2 bytes per value times pixelValues, so the copy covers every channel of the
    // pixel.
    if (passes & 1)
        std::memcpy(buffer, scratch, (size_t)width * (size_t)height * 2u * (size_t)pixelValues);
}

}  // namespace

// Reads in, out and the size from the MorphV at pv, so it runs only with a record laid out like
// s_v.
void RZ_task_CalcSPGrey16Erode(TaskFuncParams p)
{
    const MorphV& v = *static_cast<const MorphV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y)
        RZ_Grey16ErodeRow(v.in, v.out, v.width, v.height, y, 16, 8);
}

// Same rows as RZ_task_CalcSPGrey16Erode under a second name.
void RZ_task_CalcGrey16Erode_weighted3x3(TaskFuncParams p)
{
    RZ_task_CalcSPGrey16Erode(p);
}

namespace {

// The erosion and dilation drivers: checks, scratch buffer, ping-pong passes, timing line.
int RunMorphology(RZ_TaskFunc task, const char* timing, int passes, int width, int height, unsigned short* mask)
{
    // Timing starts before the checks, so the timing line is printed on failure too.
    const double start = RZ_UI_GetActualTime();
    int result = RZ_OK;
    unsigned short* scratch = nullptr;
    // Check order is null mask (RZ_ERR_NOBUFFER), then size (-7), then scratch memory. Scratch is
    // only requested when there is at least one pass.
    if (!mask)
        result = RZ_ERR_NOBUFFER;
    else if (width <= 0 || height <= 0)
        result = -7;
    else if (passes > 0 && !(scratch = static_cast<unsigned short*>(RZ_FrameScratch(width, height, 2))))
        result = RZ_ERR_NOMEMORY;
    // Zero passes, or a cancel request before the start, leaves the mask unchanged and still
    // returns RZ_OK.
    if (result == RZ_OK && passes > 0 && !Cancelled())
        RunPingPong(task, passes, width, height, mask, scratch, 1);
    if (RZ_UI_GetShowExecuteKernelOutput() != 0)
        std::printf(timing, RZ_UI_CalcTimeDifference(start));
    return result;
}

}  // namespace

int RZ_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    // Also called by the mask kernels under the launcher's guard: a thread that holds the
    // guard runs on under it.
    RZ_LaunchGuard guard;
    return RunMorphology(RZ_task_CalcSPGrey16Erode, "%11.4f ms RZ_MT_CalcSPGrey16Erode \r\n", passes, width,
                         height, mask);
}

// Dilation on a one-value map: brighter neighbours pull the centre up. Example: c = 1000 with one
// brighter edge neighbour of 2000 gives (1000 + 32000) / 17 = 1941.
void RZ_task_CalcSPGrey16Dilate(TaskFuncParams p)
{
    const MorphV& v = *static_cast<const MorphV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y)
        WeightedRow<false>(v.in, v.out, v.width, v.height, y, 1, 0);
}

int RZ_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask)
{
    RZ_LaunchGuard guard;
    // Without the guard nothing runs, and the refusal's return value is passed back.
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_MT_CalcSPGrey16Dilate", "a mask dilation");
    return RunMorphology(RZ_task_CalcSPGrey16Dilate, "RZ_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", passes, width,
                         height, mask);
}

// Example: 4200 x 2800 gives side 4200, so strong uses radius max(18, 60) = 60 with 3 passes, and
// weak uses max(6, 20) = 20 with 2 passes. At 700 x 500 the minimums of 18 and 6 apply.
void RZ_SPGrey16SmoothRadius(int strong, int width, int height, int* radius, int* passes)
{
    const int side = std::max(width, height);
    *radius = strong ? std::max(18, side / 70) : std::max(6, side / 210);
    *passes = strong ? 3 : 2;
}

int RZ_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short* mask)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_MT_CalcSPGrey16Smooth", "a mask smoothing");
    // Here the size is checked before the buffer, the reverse of RunMorphology's order.
    if (width <= 0 || height <= 0)
        return -7;
    if (!mask)
        return RZ_ERR_NOBUFFER;
    // A cancel request before the start returns RZ_OK with the mask unchanged.
    if (Cancelled())
        return RZ_OK;
    int radius, passes;
    RZ_SPGrey16SmoothRadius(strong, width, height, &radius, &passes);
    // Smoothed in a copy that replaces the mask only when complete (a cancel request
    // during the blur leaves bands undone).
    const size_t bytes = (size_t)width * (size_t)height * 2u;
    unsigned short* copy = static_cast<unsigned short*>(RZ_FrameAlloc(bytes));
    if (!copy)
        return RZ_ERR_NOMEMORY;
    int result = RZ_MT_BlurUnsignedShortBufferKernelSize(radius, passes, width, height, mask, copy, 2, 2);
    // The mask is overwritten only when the blur succeeded and no cancel arrived during it.
    if (result == RZ_OK && !Cancelled())
        std::memcpy(mask, copy, bytes);
    RZ_FrameFree(copy);
    // Any failure of the blur is reported as RZ_ERR_NOMEMORY.
    return result == RZ_OK ? RZ_OK : RZ_ERR_NOMEMORY;
}

namespace {

struct PasteV : TaskParamsV {
    const unsigned short* s;
    unsigned short* d;
};
PasteV s_paste;

// Each destination value depends only on the source and destination values at the same position.
// The bands therefore never touch each other's data, and the destination is changed in place.
template <class Op>
void PasteRows(TaskFuncParams p, Op op)
{
    const PasteV& v = *static_cast<const PasteV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y) {
        const size_t row = (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x)
            v.d[row + x] = op(v.d[row + x], v.s[row + x]);
    }
}

}  // namespace

void RZ_task_CalcSPGrey16PasteBoolean_solid(TaskFuncParams p)
{
    // Solid: the destination takes the source value everywhere.
    PasteRows(p, [](unsigned short, unsigned short s) { return s; });
}
void RZ_task_CalcSPGrey16PasteBoolean_max(TaskFuncParams p)
{
    PasteRows(p, [](unsigned short d, unsigned short s) { return std::max(d, s); });
}
void RZ_task_CalcSPGrey16PasteBoolean_min(TaskFuncParams p)
{
    PasteRows(p, [](unsigned short d, unsigned short s) { return std::min(d, s); });
}
// Absolute difference, which cannot wrap: d = 50000 and s = 20000 give 30000 in either order.
void RZ_task_CalcSPGrey16PasteBoolean_maxsubmin(TaskFuncParams p)
{
    PasteRows(p, [](unsigned short d, unsigned short s) {
        return (unsigned short)(std::max(d, s) - std::min(d, s));
    });
}

int RZ_MT_CalcSPGrey16PasteBoolean(int type, int width, int height, const unsigned short* source,
                                   unsigned short* destination)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_MT_CalcSPGrey16PasteBoolean", "a mask paste");
    const double start = RZ_UI_GetActualTime();
    int result = RZ_OK;
    if (!source || !destination)
        result = RZ_ERR_NOBUFFER;
    else if (width <= 0 || height <= 0)
        result = -7;
    // Indexed by type. A type outside 0..3 does nothing, yet result stays RZ_OK.
    static const RZ_TaskFunc kTasks[4] = {RZ_task_CalcSPGrey16PasteBoolean_solid, RZ_task_CalcSPGrey16PasteBoolean_max,
                                          RZ_task_CalcSPGrey16PasteBoolean_min,
                                          RZ_task_CalcSPGrey16PasteBoolean_maxsubmin};
    if (result == RZ_OK && type >= 0 && type <= 3 && !Cancelled()) {
        s_paste = PasteV{};
        s_paste.width = width;
        s_paste.height = height;
        s_paste.s = source;
        s_paste.d = destination;
        TaskParams = TaskFuncParams{};
        TaskParams.xto = width;
        TaskParams.pv = &s_paste;
        RZ_RunBands(kTasks[type], &TaskParams, height, RZ_idealThreadCount, RZ_BANDS_RUN_REFUSED_HERE);
    }
    if (RZ_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%11.4f ms RZ_MT_CalcSPGrey16PasteBoolean \r\n", RZ_UI_CalcTimeDifference(start));
    return result;
}

void RZ_MT_ConvertGrey16toARGB8888(int sourceWidth, int sourceHeight, int x0, int y0, int x1, int y1,
                                   float power, int destinationWidth, int destinationHeight,
                                   const unsigned short* source, uint32_t* destination, int alphaFromValue,
                                   int red, int green, int blue)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired()) {
        RZ_LaunchGuardRefuse("RZ_MT_ConvertGrey16toARGB8888", "a mask display");
        return;
    }
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 ||
        destinationHeight <= 0 || Cancelled())
        return;
    // The power is clamped into 0.001..1e9, so zero or negative powers become 0.001 and powf stays
    // finite.
    const float p = std::min(1.0e9f, std::max(0.001f, power));
    // The table lives in this call: the shared integer table may be in use by a caller's
    // pick preview between calls, and 256 entries cost nothing to build.
    uint32_t table[256];
    for (int v = 0; v < 256; ++v) {
        // The grey level is mapped through the power curve. Example with p = 2: v = 128 gives
        // (128/255)^2 x 255 = 64. v = 0 gives 0 and v = 255 gives 255 for any p.
        const uint32_t t = (uint32_t)(int)(powf((float)v / 255.0f, p) * 255.0f);
        // With alphaFromValue set, t fills all four bytes, so alpha equals the grey level.
        // Otherwise alpha is opaque 0xFF.
        uint32_t e = alphaFromValue ? t * 0x01010101u : t * 0x010101u + 0xFF000000u;
        const uint32_t R = (e >> 16) & 255, G = (e >> 8) & 255, B = e & 255;
        // Each colour byte is scaled by its factor over 256. A factor of 256 keeps the byte; red =
        // 128 turns R = 200 into 100.
        e = (e & 0xFF000000u) | ((((R * (uint32_t)red) >> 8) & 255) << 16) |
            ((((G * (uint32_t)green) >> 8) & 255) << 8) | (((B * (uint32_t)blue) >> 8) & 255);
        table[v] = e;
    }
    // The rectangle is clamped into the source first. Reversed or out-of-range bounds end up empty
    // and return below.
    x0 = std::min(sourceWidth, std::max(0, x0));
    x1 = std::min(sourceWidth, std::max(0, x1));
    y0 = std::min(sourceHeight, std::max(0, y0));
    y1 = std::min(sourceHeight, std::max(0, y1));
    // The rectangle lands at the destination's origin: keep it inside the destination.
    x1 = std::min(x1, x0 + destinationWidth);
    // Example: x0 = 100, x1 = 900 and a destination width of 500 give x1 = 600.
    y1 = std::min(y1, y0 + destinationHeight);
    if (x1 <= x0 || y1 <= y0)
        return;
    RZ_Grey16ToARGBJob job{sourceWidth, destinationWidth, destinationHeight, x0, x1, y0, source, destination, table};
    TaskFuncParams tp{};
    tp.pdata1 = &job;
    // Bands cover the y1 - y0 rows counted from y0. The job gives each row task the local table.
    RZ_RunBands(RZ_task_ConvertGrey16toARGB8888, &tp, y1 - y0, RZ_idealThreadCount, RZ_BANDS_RUN_REFUSED_HERE, y0);
}

void RZ_task_CalcRGB16Erode_green(TaskFuncParams p)
{
    const MorphV& v = *static_cast<const MorphV*>(p.pv);
    // Green only (stride 3, offset 1): darker neighbours pull green down while red and blue are
    // copied through.
    for (int y = p.yfrom; y < p.yto; ++y)
        WeightedRow<true>(v.in, v.out, v.width, v.height, y, 3, 1);
}

int RZ_MT_CalcRGB16Erode_green(int passes, int width, int height, unsigned short* picture)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_MT_CalcRGB16Erode_green", "a green erosion");
    if (!picture)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return -7;
    // Zero passes or an early cancel returns RZ_OK with the picture unchanged.
    if (passes <= 0 || Cancelled())
        return RZ_OK;
    // Six bytes per pixel hold one full RGB16 copy for the ping-pong.
    unsigned short* scratch = static_cast<unsigned short*>(RZ_FrameScratch(width, height, 6));
    if (!scratch)
        return RZ_ERR_NOMEMORY;
    RunPingPong(RZ_task_CalcRGB16Erode_green, passes, width, height, picture, scratch, 3);
    return RZ_OK;
}

void RZ_CalcSPBlurLuminanceMap(int width, int height, unsigned short* map, int y0, int y1, int margin, int passes)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired()) {
        RZ_LaunchGuardRefuse("RZ_CalcSPBlurLuminanceMap", "a map smoothing");
        return;
    }
    if (!map || width <= 0 || height <= 0 || passes <= 0 || Cancelled())
        return;
    // Only rows widened by margin are smoothed. Example: y0 = 100, y1 = 200, margin 8 and height
    // 150 give rows 92..149.
    const int first = std::max(0, y0 - margin), end = std::min(height, y1 + margin);
    if (end <= first)
        return;
    const size_t bytes = (size_t)width * (size_t)height * 2u;
    unsigned short* copy = static_cast<unsigned short*>(RZ_FrameAlloc(bytes));
    // Every early return here, including a failed allocation, is silent and leaves the map
    // unchanged.
    if (!copy)
        return;
    MorphV v{};
    v.width = width;
    v.height = height;
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass snapshots the whole map, so the task reads unchanged neighbours from copy
        // while it writes map. Rows outside the band keep their values.
        std::memcpy(copy, map, bytes);
        TaskFuncParams tp{};
        tp.xto = width;
        tp.pdata1 = copy;
        tp.pdata2 = map;
        tp.pv = &v;
        RZ_RunBands(RZ_Task_CalcSPBlurLuminanceMap, &tp, end - first, RZ_idealThreadCount,
                    RZ_BANDS_RUN_REFUSED_HERE, first);
    }
    RZ_FrameFree(copy);
}
