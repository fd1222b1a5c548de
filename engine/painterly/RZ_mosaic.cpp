// Photo mosaics (see RZ_mosaic.h).
#include "painterly/RZ_mosaic.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_memory.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "painterly/RZ_painterlybegin.h"

namespace {

// Shared task parameters: each driver points pv at its record, and the tile pass sets yfrom and
// yto before queuing each task.
TaskFuncParams TaskParams;

// Record shared by the driver and the tile tasks. The tasks only read it, apart from writing their
// own tile rows into mosaic.
struct MosaicV : RZ_FrameLayerV {
    int count = 0;                  // blocks in the store
    int tw = 0, th = 0;             // tile size
    // Number of uint16_t values in one block: three channels per pixel of a full tw x th block.
    int blockValues = 0;            // 3 tw th
    // Blend weight of the tinted colour: 0 leaves the block's colours as they are, 1 uses only the
    // tinted colour.
    float toning = 0.0f;            // T
    // Output of the tile pass. It becomes the layer of the layer pass, or it is copied to the
    // destination.
    uint16_t* mosaic = nullptr;     // mosaic picture
    // The count blocks, each blockValues values long, stored one after another.
    const uint16_t* store = nullptr;
};
// The single static record is why only one driver may run at a time.
MosaicV s_v;

// Channel values lie in 0..1 before the power, so gammas below 1 brighten a block and gammas above
// 1 darken it.
constexpr float kGammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// Copies the tw x th work block into target with rows and columns in the given order,
// each value through the gamma.
void GammaCopy(int tw, int th, const uint16_t* work, uint16_t* target, float gamma, bool rowsReversed,
               bool columnsReversed)
{
    for (int y = 0; y < th; ++y) {
        // Source row for target row y. For example, with th = 5 and reversed rows, target row 0
        // reads work row 4.
        const uint16_t* s = work + (size_t)(rowsReversed ? th - 1 - y : y) * (size_t)tw * 3;
        uint16_t* d = target + (size_t)y * (size_t)tw * 3;
        for (int x = 0; x < tw; ++x) {
            const uint16_t* p = s + (size_t)(columnsReversed ? tw - 1 - x : x) * 3;
            // c / 65535 lies in 0..1 and stays there under powf, so the result fits 16 bits. For
            // example, 16384 (about 0.25) with gamma 0.5 becomes about 0.5, which gives 32767.
            for (int c = 0; c < 3; ++c)
                d[(size_t)x * 3 + (size_t)c] = (uint16_t)(int)(powf((float)p[c] * RZ_FRAME_TOFLOAT, gamma) * 65535.0f);
        }
    }
}

// Tiles of one tile row: choice, mean colour, drawing.
void RZ_Task_calcPixelFotoMosaik(TaskFuncParams tp)
{
    const MosaicV& v = *static_cast<const MosaicV*>(tp.pv);
    const int w = v.width, h = v.height, tw = v.tw, th = v.th;
    // The last tile row is cut at the picture's edge. For example, with h = 100, th = 7 and y0 =
    // 98, y1 is 100.
    const int y0 = tp.yfrom, y1 = y0 + th < h ? y0 + th : h;
    for (int x0 = 0; x0 < w; x0 += tw) {
        const int x1 = x0 + tw < w ? x0 + tw : w;
        int best = 0;
        // Only a strictly smaller total replaces the best block, so ties keep the lowest index. If
        // no total falls below this start value, block 0 is used.
        int64_t bestTotal = 2147483647;
        for (int k = 0; k < v.count; ++k) {
            const uint16_t* block = v.store + (size_t)k * (size_t)v.blockValues;
            int64_t total = 0;
            // Totals only grow, so a block stops being compared once it reaches the best total; it
            // can no longer win.
            for (int y = y0; y < y1 && total < bestTotal; ++y) {
                const uint16_t* s = v.source + ((size_t)y * (size_t)w + (size_t)x0) * 3;
                // Store blocks always have full tw-wide rows. A tile cut at the right edge
                // compares only the first x1 - x0 columns.
                const uint16_t* b = block + (size_t)(y - y0) * (size_t)tw * 3;
                int64_t row = 0;
                for (int i = 0; i < (x1 - x0) * 3; ++i)
                    row += std::abs((int)s[i] - (int)b[i]);
                // Each row's sum is shifted right by 8 before it is added. For example, a row sum
                // of 1000 adds 3.
                total += row >> 8;
            }
            if (total < bestTotal) {
                bestTotal = total;
                best = k;
            }
        }
        // Mean colour of the area the tile covers; it is used for tinting.
        int64_t sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y) {
            const uint16_t* s = v.source + ((size_t)y * (size_t)w + (size_t)x0) * 3;
            for (int i = 0; i < (x1 - x0) * 3; i += 3) {
                sum[0] += s[i];
                sum[1] += s[i + 1];
                sum[2] += s[i + 2];
            }
        }
        int64_t n = (int64_t)(y1 - y0) * (int64_t)(x1 - x0);
        // Guards the division, although a tile always covers at least one pixel here.
        n = n > 0 ? n : 1;
        const int m[3] = {(int)(sum[0] / n), (int)(sum[1] / n), (int)(sum[2] / n)};
        float L = (float)(m[0] + m[1] + m[2]) / 3.0f * RZ_FRAME_TOFLOAT;
        // The floor of 0.001 keeps a black area from causing a division by zero.
        L = L > 0.001f ? L : 0.001f;
        const float T = v.toning;
        const uint16_t* block = v.store + (size_t)best * (size_t)v.blockValues;
        for (int y = y0; y < y1; ++y) {
            const uint16_t* b = block + (size_t)(y - y0) * (size_t)tw * 3;
            uint16_t* d = v.mosaic + ((size_t)y * (size_t)w + (size_t)x0) * 3;
            for (int i = 0; i < (x1 - x0) * 3; i += 3) {
                const float l = (float)((int)b[i] + (int)b[i + 1] + (int)b[i + 2]) / 3.0f * RZ_FRAME_TOFLOAT;
                for (int c = 0; c < 3; ++c) {
                    // A block pixel whose level equals the area's mean level gets exactly the mean
                    // colour; brighter pixels scale it up, clamped to 65535.
                    float tinted = (float)m[c] * l / L;
                    tinted = tinted < 65535.0f ? tinted : 65535.0f;
                    // T = 0 writes the block unchanged, and T = 1 writes only the tinted colour.
                    d[i + c] = (uint16_t)(int)(tinted * T + (float)b[i + c] * (1.0f - T));
                }
            }
        }
    }
}

// Tile size from the picture's size and the fraction f: truncated, 4 or less becomes 5.
int TileSize(int extent, float f)
{
    const int t = (int)((float)extent * f);
    // For example, extent 2000 with f = 0.03 gives 60, while extent 100 with f = 0.004 gives 0,
    // which becomes 5.
    return t <= 4 ? 5 : t;
}

// Tile size, block size and toning of the record for the tile fraction f.
void SetTiles(MosaicV& v, float f, float toning)
{
    // Width and height use the same fraction, so tiles keep the picture's aspect ratio.
    v.tw = TileSize(v.width, f);
    v.th = TileSize(v.height, f);
    v.blockValues = 3 * v.tw * v.th;
    v.toning = toning;
}

// Buffers of one run.
struct Run {
    uint16_t* mosaic = nullptr;
    uint16_t* store = nullptr;
    uint16_t* work = nullptr;
    uint16_t* tile = nullptr;
    // Each buffer is requested only after the previous one succeeded. The tile buffer is requested
    // only when tileValues is above zero. On false, the caller must still call Release for the
    // buffers that were obtained.
    bool Allocate(int w, int h, int tw, int th, int blocks, size_t tileValues)
    {
        const size_t block = (size_t)tw * (size_t)th * 3;
        mosaic = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)w * (size_t)h * 6));
        // Block count times block values times 2 bytes per value.
        store = mosaic ? static_cast<uint16_t*>(RZ_FrameAlloc(block * (size_t)blocks * 2)) : nullptr;
        work = store ? static_cast<uint16_t*>(RZ_FrameAlloc(block * 2)) : nullptr;
        tile = work && tileValues > 0 ? static_cast<uint16_t*>(RZ_FrameAlloc(tileValues * 2)) : nullptr;
        return work != nullptr && (tileValues == 0 || tile != nullptr);
    }
    void Release()
    {
        RZ_FrameFree(mosaic);
        RZ_FrameFree(store);
        RZ_FrameFree(work);
        RZ_FrameFree(tile);
    }
};

// Tile pass, then the layer pass (combo row 3, geometry row 4) or a copy. False when
// cancelled before the destination was begun.
bool TilesAndCopy(MosaicV& v, const Run& b)
{
    // Buffers are published in the record before any task reads it.
    v.mosaic = b.mosaic;
    v.store = b.store;
    TaskParams.pv = &v;
    const int threads = RZ_FrameThreads();
    int queued = 0;
    // One task per tile row. The task uses only yfrom and takes its height from th.
    for (int y = 0; y < v.height; y += v.th) {
        TaskParams.yfrom = y;
        TaskParams.yto = y + v.th < v.height ? y + v.th : v.height;
        C_AddTask(RZ_Task_calcPixelFotoMosaik, TaskParams);
        // The driver waits after every batch of `threads` tasks, so a cancel is noticed and
        // progress is reported. A cancel here returns before the destination is touched.
        if (++queued % threads == 0) {
            C_WaitTasks();
            if (RZ_FrameCancelled())
                return false;
            C_AddMessage(category, (float)y / (float)v.height * progressdelta + progressstart);
        }
    }
    C_WaitTasks();
    if (RZ_FrameCancelled())
        return false;
    // The layer pass blends the mosaic over the source.
    v.layer = b.mosaic;
    v.base = v.source;
    // Without a layer type, opacity or geometry, the mosaic is copied to the destination as it is.
    if (!RZ_FrameUseFullTask(&v)) {
        std::memcpy(v.destination, b.mosaic, (size_t)v.width * (size_t)v.height * 6);
        return true;
    }
    return RZ_FrameLayerFinish(&TaskParams, &v, true, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
}

// Tile pass, then the layer pass (combo row 3, geometry row 4) or a copy, the closing
// progress, and the run's buffers released. Nothing is written once cancelled.
void TilesAndFinish(MosaicV& v, Run& b)
{
    // A cancel while the blocks were being built skips the tile pass entirely. The closing
    // progress is reported only after a completed run.
    if (!RZ_FrameCancelled() && TilesAndCopy(v, b))
        RZ_FrameStageProgress(1.0f);
    // Buffers are released on every path, including after a cancel.
    b.Release();
}

}  // namespace

void mosaic_gamma(int tw, int th, const uint16_t* work, uint16_t* target, float gamma)
{
    GammaCopy(tw, th, work, target, gamma, false, false);
}

void mosaic_mirror(int tw, int th, const uint16_t* work, uint16_t* target, float gamma)
{
    GammaCopy(tw, th, work, target, gamma, true, false);
}

void mosaic_flip(int tw, int th, const uint16_t* work, uint16_t* target, float gamma)
{
    GammaCopy(tw, th, work, target, gamma, false, true);
}

void mosaic_mirrorflip(int tw, int th, const uint16_t* work, uint16_t* target, float gamma)
{
    GammaCopy(tw, th, work, target, gamma, true, true);
}

int mosaic_createblock(int index, int tw, int th, int pw, int ph, int blockValues, float x0, float y0, float x1,
                       float y1, const uint16_t* picture, uint16_t* work, uint16_t* store, int orient)
{
    // The cut-out rectangle is scaled from fractions of the picture into pixel coordinates, and
    // the result is scaled into the tw x th work block.
    RZ_MT_zoomPreviewPicture(picture, work, (float)tw, (float)th, (float)tw, (float)pw, (float)ph, x0 * (float)pw,
                             y0 * (float)ph, x1 * (float)pw, y1 * (float)ph);
    // Each gamma adds 1 block, or 4 with orient, so a cut-out gives 5 or 20 blocks. The store must
    // have room for that many blocks from index on.
    for (float gamma : kGammas) {
        mosaic_gamma(tw, th, work, store + (size_t)index++ * (size_t)blockValues, gamma);
        if (!orient)
            continue;
        mosaic_mirror(tw, th, work, store + (size_t)index++ * (size_t)blockValues, gamma);
        mosaic_flip(tw, th, work, store + (size_t)index++ * (size_t)blockValues, gamma);
        mosaic_mirrorflip(tw, th, work, store + (size_t)index++ * (size_t)blockValues, gamma);
    }
    return index;
}

int RZ_calcPixelThemeMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, RZ_Params* params)
{
    MosaicV& v = s_v;
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    // p1 = 0 gives f = 0.03, and p1 = 1 gives f = 0.004. Tile height uses the same f.
    SetTiles(v, (1.0f - params->p[1][0]) * 0.026f + 0.004f, params->p[2][0]);
    // p0 in 0..1 picks offset 0, 1 or 2. The +0.05 lets values slightly below 0.5 already reach 1,
    // for example 0.475 x 2 + 0.05 = 1.0.
    const int slot = RZ_MOSAIC_THEME_SLOT + (int)(params->p[0][0] * 2.0f + 0.05f);
    const uint16_t* sheet = RZ_PainterlySheet(slot, RZ_MOSAIC_THEME_SHEET, RZ_MOSAIC_THEME_SHEET);
    if (sheet == nullptr)
        return RZ_ERR_NOMEMORY;
    const int sw = RZ_UI_GetTextureSizeX(slot), sh = RZ_UI_GetTextureSizeY(slot);
    // The sheet is split into a 6 x 6 grid. Columns and rows left over by the integer division are
    // ignored.
    const int tx = sw / 6, ty = sh / 6;
    Run b;
    // 36 cells x 5 gammas = 180 blocks. The tile buffer holds one cell as tx x ty RGB values.
    if (!b.Allocate(v.width, v.height, v.tw, v.th, 180, (size_t)tx * (size_t)ty * 3) ||
        RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK) {
        b.Release();
        return RZ_ERR_NOMEMORY;
    }
    int count = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Copies the cell row by row, from the sheet's stride sw into the contiguous tile
            // buffer.
            for (int y = 0; y < ty; ++y)
                std::memcpy(b.tile + (size_t)y * (size_t)tx * 3,
                            sheet + ((size_t)(r * ty + y) * (size_t)sw + (size_t)(c * tx)) * 3, (size_t)tx * 6);
            // Each whole cell is one cut-out without orientations, so it adds 5 blocks.
            count = mosaic_createblock(count, v.tw, v.th, tx, ty, v.blockValues, 0.0f, 0.0f, 1.0f, 1.0f, b.tile,
                                       b.work, b.store, 0);
        }
    v.count = count;
    TilesAndFinish(v, b);
    return RZ_OK;
}

int RZ_calcPixelFotoMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, RZ_Params* params)
{
    MosaicV& v = s_v;
    const int begin = RZ_PainterlyBegin(v, &TaskParams, width, height, source, destination, params);
    if (begin != 1)
        return begin;
    // p0 = 0 gives f = 0.03, and p0 = 1 gives f = 0.008.
    SetTiles(v, (1.0f - params->p[0][0]) * 0.022f + 0.008f, params->p[2][0]);
    // p1 = 0 gives int(1.009) = 1, and p1 = 1 gives int(10.009) = 10. The clamp covers sliders
    // outside 0..1.
    int n = (int)((0.001f + params->p[1][0]) * 9.0f + 1.0f);
    n = n < 1 ? 1 : (n > 10 ? 10 : n);
    Run b;
    // n^2 cut-outs x 5 gammas x 4 orientations = 20 n^2 blocks.
    if (!b.Allocate(v.width, v.height, v.tw, v.th, 20 * n * n, 0) || RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK) {
        b.Release();
        return RZ_ERR_NOMEMORY;
    }
    int count = 0;
    // Cancellation is checked once per row of cut-outs. A partial count is harmless, because
    // TilesAndFinish then skips the tile pass.
    for (int o = 0; o < n && !RZ_FrameCancelled(); ++o)
        for (int i = 0; i < n; ++i)
            count = mosaic_createblock(count, v.tw, v.th, v.width, v.height, v.blockValues, (float)i / (float)n,
                                       (float)o / (float)n, (float)(i + 1) / (float)n, (float)(o + 1) / (float)n,
                                       v.source, b.work, b.store, 1);
    v.count = count;
    TilesAndFinish(v, b);
    return RZ_OK;
}
