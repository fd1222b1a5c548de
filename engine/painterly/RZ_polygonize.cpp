// Polygonize (see RZ_polygonize.h).
#include "painterly/RZ_polygonize.h"

#include <cstdlib>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "painterly/RZ_relief.h"
#include "sharpen/RZ_gradient.h"

namespace {

// Point coordinate as a fraction of size - 1 (0 on a one-pixel side).
inline float Fraction(int p, int size) { return size > 1 ? (float)p / (float)(size - 1) : 0.0f; }

// Search window [from, to) of grid index n of `cells` along a side of `size` pixels.
void SearchWindow(int n, int cells, int size, int* from, int* to)
{
    // Both end indices get a one-pixel window on the first or last pixel, so the outer points stay
    // on the picture's sides. Inner indices search ±0.49 of a cell around their grid position: n =
    // 2 of 10 cells on 101 pixels gives from = int(1.51 / 10 × 100) = 15 and to = int(2.49 / 10 ×
    // 100) = 24.
    if (n == cells) {
        *from = size - 1;
        *to = size;
    } else if (n == 0) {
        *from = 0;
        *to = 1;
    } else {
        *from = (int)(((float)n - 0.49f) / (float)cells * (float)(size - 1));
        *to = (int)(((float)n + 0.49f) / (float)cells * (float)(size - 1));
    }
    *from = *from < 0 ? 0 : *from;
    *to = *to > size ? size : *to;
}

// Jittered coordinate: two draws, the first choosing the direction.
inline int Jitter(int p, int range)
{
    // The offset lies in 0..range-1, and the caller keeps range at least 1. An odd first draw
    // moves the point up, an even one down. The draws are taken in a fixed order from the global
    // generator, so a fixed seed repeats the same grid.
    if (RZ_rand() & 1)
        return p + RZ_rand() % range;
    return p - RZ_rand() % range;
}

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// Points are stored row by row, (ny + 1) × (nx + 1) of them. Points beyond RZ_POLYGONIZE_POINTS
// are dropped by the stored counter, so the arrays never overrun.
void RZ_PolygonizePoints(const uint16_t* edge, int width, int height, int cells, RZ_PolygonizeGrid* grid)
{
    // Cells are counted along the longer side M. For 400 × 200 with cells 20: nx = int(400 / 400 ×
    // 20) = 20 and ny = int(20 × 0.5) = 10.
    const int M = width > height ? width : height;
    const int nx = (int)((float)width / (float)M * (float)cells);
    const int ny = (int)((float)cells * ((float)height / (float)M));
    grid->nx = nx;
    grid->ny = ny;
    // A side shorter than M / cells gets 0 cells. The counts are still stored, and no point is
    // written.
    if (nx <= 0 || ny <= 0)
        return;
    // The jitter reaches 40% of a cell, at least one pixel: width 400 and nx 20 give int(399 / 20
    // × 0.4) = 7.
    const int jx = RZ_imax(1, (int)((float)(width - 1) / (float)nx * 0.4f));
    const int jy = RZ_imax(1, (int)((float)(height - 1) / (float)ny * 0.4f));
    int stored = 0;
    for (int m = 0; m <= ny; ++m)
        for (int n = 0; n <= nx; ++n) {
            int x0, x1, y0, y1;
            SearchWindow(n, nx, width, &x0, &x1);
            SearchWindow(m, ny, height, &y0, &y1);
            const int xb = Clamp((int)((float)n / (float)nx * (float)(width - 1)), 0, width - 1);
            const int yb = Clamp((int)((float)m / (float)ny * (float)(height - 1)), 0, height - 1);
            // The search starts from the edge value at the unjittered grid position. A window
            // pixel moves the point only when it is strictly stronger, otherwise the jittered
            // position stays. Ties keep the first pixel in row order.
            int best = edge[(size_t)yb * (size_t)width + (size_t)xb];
            int x = xb, y = yb;
            // Points on the outer ring are not jittered, so the triangles reach all four sides of
            // the frame.
            if (n > 0 && n < nx)
                x = Jitter(x, jx);
            if (m > 0 && m < ny)
                y = Jitter(y, jy);
            x = Clamp(x, 0, width - 1);
            y = Clamp(y, 0, height - 1);
            for (int sy = y0; sy < y1; ++sy) {
                const uint16_t* row = edge + (size_t)sy * (size_t)width;
                for (int sx = x0; sx < x1; ++sx)
                    if (row[sx] > best) {
                        best = row[sx];
                        x = sx;
                        y = sy;
                    }
            }
            if (stored < RZ_POLYGONIZE_POINTS) {
                grid->x[stored] = Fraction(x, width);
                grid->y[stored] = Fraction(y, height);
                ++stored;
            }
        }
}

// Corners of cell (q, r): a is the top left, b its right neighbour, c the point below a, d below
// b. Filling stops before t reaches RZ_POLYGONIZE_TRIANGLES - 2, and the cells left over keep
// label 0.
int RZ_PolygonizeRasterise(const RZ_PolygonizeGrid& g, int width, int height, int corners, int32_t* labels)
{
    std::memset(labels, 0, (size_t)width * (size_t)height * 4);
    if (g.nx <= 0 || g.ny <= 0)
        return 0;
    int t = 0;
    for (int r = 0; r < g.ny; ++r)
        for (int q = 0; q < g.nx; ++q) {
            // With nx = 4, cell (q 2, r 1) gives a = 1 × 5 + 2 = 7, b = 8, c = 12, d = 13.
            const int a = r * (g.nx + 1) + q, b = a + 1, c = a + g.nx + 1, d = c + 1;
            const int tri[2][3] = {{a, b, c}, {b, d, c}};
            for (const auto& v : tri) {
                if (t >= RZ_POLYGONIZE_TRIANGLES - 2)
                    return t;
                // With four corners, triangles 2k and 2k + 1 share label k, so each cell is one
                // quadrilateral region: t = 5 gets label 2.
                const int32_t label = corners == 3 ? t : t >> 1;
                ++t;
                int px[3], py[3];
                for (int k = 0; k < 3; ++k) {
                    // Fractions are scaled by width rather than width - 1. The last point lands on
                    // x = width, so the end-exclusive spans below still cover the last column.
                    px[k] = (int)((float)width * g.x[v[k]]);
                    py[k] = (int)((float)height * g.y[v[k]]);
                }
                const int ymin = Clamp(RZ_imin(py[0], RZ_imin(py[1], py[2])), 0, height);
                const int ymax = Clamp(RZ_imax(py[0], RZ_imax(py[1], py[2])), 0, height);
                for (int i = ymin; i < ymax; ++i) {
                    int xmin = 0, xmax = 0;
                    bool any = false;
                    for (int e = 0; e < 3; ++e) {
                        int xt = px[e], yt = py[e], xb = px[(e + 1) % 3], yb = py[(e + 1) % 3];
                        // Horizontal edges cross no row of their own and would divide by zero in
                        // the interpolation below.
                        if (yt == yb)
                            continue;
                        // The edge is turned to run downwards, so yb - yt is positive.
                        if (yt > yb) {
                            const int sx = xt, sy = yt;
                            xt = xb, yt = yb, xb = sx, yb = sy;
                        }
                        // The row range is inclusive at both ends. A row through a vertex gets
                        // that vertex's x from both edges that meet there.
                        if (i < yt || i > yb)
                            continue;
                        // The crossing x is truncated towards zero: edge (10, 0) to (30, 20) at
                        // row 5 gives 5 × 20 / 20 + 10 = 15.
                        const int xe = (int)((float)(i - yt) * (float)(xb - xt) / (float)(yb - yt) + (float)xt);
                        xmin = any ? RZ_imin(xmin, xe) : xe;
                        xmax = any ? RZ_imax(xmax, xe) : xe;
                        any = true;
                    }
                    if (!any)
                        continue;
                    int32_t* row = labels + (size_t)i * (size_t)width;
                    // The span [xmin, xmax) is clipped to the row. A later triangle overwrites
                    // earlier labels where spans overlap.
                    for (int x = RZ_imax(0, xmin), xe = RZ_imin(width, xmax); x < xe; ++x)
                        row[x] = label;
                }
            }
        }
    return t;
}

namespace {

// Record of the patch passes. It extends the gradient record, so the edge-field passes and the
// patch passes share one record.
struct PolyV : RZ_GradientV {
    uint16_t* work = nullptr;           // patch picture (RGB16)
    const int32_t* labels = nullptr;
    const uint16_t* means = nullptr;    // three per label
    float structure = 0.0f;             // sigma
    // Weight of the patch colour in the outline blend, in steps of 1/16384.
    int borderK = 0;                    // int((1 - J) x 16384)
    int borderColour[3] = {0, 0, 0};
};

// These records are shared by every run, so only one run may use them at a time.
TaskFuncParams TaskParams;
PolyV s_v;
RZ_FrameLayerV s_layer;  // the final pass: patches as the layer over the source
RZ_Params s_copy;  // the caller's record before its geometry row was prepared (relief step)

// Each pixel copies the mean colour of its label. Every label in the picture must have its mean
// filled beforehand.
void RZ_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams tp)
{
    const PolyV& v = *static_cast<const PolyV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        uint16_t* d = v.work + row * 3;
        for (int x = 0; x < v.width; ++x, d += 3) {
            const uint16_t* m = v.means + (size_t)v.labels[row + (size_t)x] * 3;
            d[0] = m[0];
            d[1] = m[1];
            d[2] = m[2];
        }
    }
}

// Scales the patch colour so its luminance becomes s × Lo + (1 − s) × Lw. Lw = 20000, Lo = 30000
// and s = 0.5 give f = 25000 / 20000 = 1.25. A black patch divides by 0.001 instead of 0, and
// results above 65535 are held there.
void RZ_TaskStructure_calcPixelPolygonize(TaskFuncParams tp)
{
    const PolyV& v = *static_cast<const PolyV*>(tp.pv);
    const RZ_Params* p = v.params;
    const float s = v.structure;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        uint16_t* d = v.work + row * 3;
        const uint16_t* o = v.source + row * 3;
        for (int x = 0; x < v.width; ++x, d += 3, o += 3) {
            const float Lw = p->lumr * (float)d[0] + p->lumg * (float)d[1] + p->lumb * (float)d[2];
            const float Lo = p->lumr * (float)o[0] + p->lumg * (float)o[1] + p->lumb * (float)o[2];
            const float f = (Lo * s + Lw * (1.0f - s)) / (Lw > 0.0f ? Lw : 0.001f);
            for (int c = 0; c < 3; ++c) {
                const float q = (float)d[c] * f;
                d[c] = q > 65535.0f ? 65535 : (uint16_t)(int)q;
            }
        }
    }
}

// A pixel whose label differs from any of its four neighbours is blended towards borderColour; at
// the picture's edges the pixel itself stands in for the missing neighbour. With k = 12288 (J =
// 0.25), a level of 40000 blended with colour 0 gives 40000 × 12288 >> 14 = 30000.
void RZ_Task_calcPixelPolygonizeBorder(TaskFuncParams tp)
{
    const PolyV& v = *static_cast<const PolyV*>(tp.pv);
    const int w = v.width, h = v.height, k = v.borderK;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const int32_t* row = v.labels + (size_t)y * (size_t)w;
        const int32_t* up = v.labels + (size_t)(y > 0 ? y - 1 : 0) * (size_t)w;
        const int32_t* down = v.labels + (size_t)(y < h - 1 ? y + 1 : h - 1) * (size_t)w;
        uint16_t* d = v.work + (size_t)y * (size_t)w * 3;
        for (int x = 0; x < w; ++x, d += 3) {
            const int32_t l = row[x];
            if (l == up[x] && l == down[x] && l == row[x > 0 ? x - 1 : 0] && l == row[x < w - 1 ? x + 1 : w - 1])
                continue;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(((int)d[c] * k + v.borderColour[c] * (16384 - k)) >> 14);
        }
    }
}

// Buffers of one run, all freed by the destructor.
struct Run {
    uint16_t* work = nullptr;
    float* lum = nullptr;
    uint16_t* edge = nullptr;
    int32_t* labels = nullptr;
    float* px = nullptr;
    float* py = nullptr;
    int32_t* merge = nullptr;
    float* sums = nullptr;       // red, green, blue, count per region
    uint16_t* means = nullptr;   // red, green, blue per region
    bool Allocate(size_t n)
    {
        // Each buffer is allocated only when the one before it succeeded, so means is null after
        // any failure. Sizes: RGB16 patches take 6 bytes per pixel, sums four floats per region,
        // means three levels per region.
        work = static_cast<uint16_t*>(RZ_FrameAlloc(n * 6));
        lum = work ? static_cast<float*>(RZ_FrameAlloc(n * 4)) : nullptr;
        edge = lum ? static_cast<uint16_t*>(RZ_FrameAlloc(n * 2)) : nullptr;
        labels = edge ? static_cast<int32_t*>(RZ_FrameAlloc(n * 4)) : nullptr;
        px = labels ? static_cast<float*>(RZ_FrameAlloc(RZ_POLYGONIZE_POINTS * 4)) : nullptr;
        py = px ? static_cast<float*>(RZ_FrameAlloc(RZ_POLYGONIZE_POINTS * 4)) : nullptr;
        merge = py ? static_cast<int32_t*>(RZ_FrameAlloc(RZ_POLYGONIZE_TRIANGLES * 4)) : nullptr;
        sums = merge ? static_cast<float*>(RZ_FrameAlloc(RZ_POLYGONIZE_TRIANGLES * 16)) : nullptr;
        means = sums ? static_cast<uint16_t*>(RZ_FrameAlloc(RZ_POLYGONIZE_TRIANGLES * 6)) : nullptr;
        return means != nullptr;
    }
    // Everything but the patch picture (before the relief).
    void ReleaseTables()
    {
        // The tables are freed while the patch picture is kept, so the relief runs with less
        // memory held. The pointers are nulled so the destructor's call frees each table only
        // once.
        RZ_FrameFree(lum);
        RZ_FrameFree(edge);
        RZ_FrameFree(labels);
        RZ_FrameFree(px);
        RZ_FrameFree(py);
        RZ_FrameFree(merge);
        RZ_FrameFree(sums);
        RZ_FrameFree(means);
        lum = nullptr;
        edge = nullptr;
        labels = nullptr;
        px = py = nullptr;
        merge = nullptr;
        sums = nullptr;
        means = nullptr;
    }
    ~Run()
    {
        ReleaseTables();
        RZ_FrameFree(work);
    }
};

// Region sums over the picture in row order (single precision) and the means of regions
// 0..regions-1: int((1 / count) x sum), 0 for a region without pixels.
void RegionMeans(const PolyV& v, const Run& b, int regions)
{
    // Every label in the picture must be below regions, or the sums would be written past the
    // cleared part.
    std::memset(b.sums, 0, (size_t)regions * 16);
    const size_t n = (size_t)v.width * (size_t)v.height;
    const uint16_t* s = v.source;
    for (size_t i = 0; i < n; ++i, s += 3) {
        float* sum = b.sums + (size_t)b.labels[i] * 4;
        sum[0] += (float)s[0];
        sum[1] += (float)s[1];
        sum[2] += (float)s[2];
        sum[3] += 1.0f;
    }
    for (int l = 0; l < regions; ++l) {
        const float* sum = b.sums + (size_t)l * 4;
        uint16_t* m = b.means + (size_t)l * 3;
        // A count of 4 and a sum of 10001 give inv 0.25 and a mean of 2500.
        const float inv = sum[3] > 0.0f ? 1.0f / sum[3] : 0.0f;
        for (int c = 0; c < 3; ++c)
            m[c] = sum[3] > 0.0f ? (uint16_t)(int)(inv * sum[c]) : 0;
    }
}

// Merging: every later region whose means differ from those of an unmerged earlier one by
// less than T in each channel takes its label (means of the unmerged regions compared).
void MergeRegions(const Run& b, int highest, int T, size_t pixels)
{
    // The merge map starts as the identity. Each region that is still unabsorbed takes in later
    // ones within T in all three channels of its own mean, not of a running mean. T = 4096 merges
    // means 1000 and 5000, which differ by 4000.
    for (int i = 0; i <= highest; ++i)
        b.merge[i] = i;
    for (int i = 0; i <= highest; ++i) {
        if (b.merge[i] != i)
            continue;
        const uint16_t* mi = b.means + (size_t)i * 3;
        for (int k = i + 1; k <= highest; ++k) {
            if (b.merge[k] != k)
                continue;
            const uint16_t* mk = b.means + (size_t)k * 3;
            if (std::abs((int)mi[0] - (int)mk[0]) < T && std::abs((int)mi[1] - (int)mk[1]) < T &&
                std::abs((int)mi[2] - (int)mk[2]) < T)
                b.merge[k] = i;
        }
    }
    // All pixels are relabelled here; the caller then recomputes the means. Labels left without
    // pixels get mean 0.
    for (size_t p = 0; p < pixels; ++p)
        b.labels[p] = b.merge[b.labels[p]];
}

}  // namespace

int RZ_calcPixelPolygonize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, RZ_Params* params)
{
    PolyV& v = s_v;
    v = PolyV{};
    if (!RZ_FrameInitRecord(&v, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    const int w = v.width, h = v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    // Worked values: p1 = 0.5 gives cells = int(0.25 × 195 + 5) = 53. The 3.01 maps p3 = 0 to 3
    // corners and p3 = 1 to 4, even when the float is a little below the whole number. p6 = 0.25
    // gives T = 1024.
    const float s = params->previewscalingfactor;
    const int e = RZ_imax(1, (int)(50.0f * params->p[0][0] * s * params->unit_kernel_multiplier));
    const float fine = params->p[1][0];
    const int cells = (int)(fine * fine * 195.0f + 5.0f);
    const float relief = params->p[2][0];
    const int corners = (int)(params->p[3][0] + 3.01f);
    const float J = s * params->p[4][0];
    const int T = (int)((params->p[6][0] * 16.0f) * 256.0f);
    v.structure = params->p[5][0];
    // J = 0.25 gives borderK 12288.
    v.borderK = (int)((1.0f - J) * 16384.0f);
    for (int c = 0; c < 3; ++c)
        v.borderColour[c] = (int)(params->p[7][2 + c] * 65535.0f);

    Run b;
    if (!b.Allocate(pixels))
        return RZ_ERR_NOMEMORY;
    // The record is copied before RZ_FramePrepareLayer (rows 8 and 9) changes it, so the relief
    // step gets the record as the caller gave it.
    s_copy = *params;
    if (RZ_FramePrepareLayer(&v, 8, 9) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The patch pass writes every pixel of the patch picture: it needs no zero fill.

    // Edge field: the gradient of the picture's luminance with exponent 0.5.
    v.exponent = 0.5f;
    v.lum = b.lum;
    v.lumOut = b.lum;
    v.field = b.edge;
    v.work = b.work;
    // Edge-field passes: the weights for radius e, then the pre1, pre2 and main gradient passes,
    // which write b.edge. No destination pixel is written before the final pass, so a stop here
    // returns RZ_OK with the destination as it was.
    RZ_GradientWeights(&v, e);
    TaskParams.pv = &v;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGradient, &TaskParams) ||
        !RZ_FramePre2Pass(RZ_TaskPre2_calcPixelGradient, &TaskParams, h) ||
        !RZ_FrameMainPass(RZ_Task_calcPixelCalcGradient, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    RZ_FrameStageProgress(0.25f);
    if (RZ_FrameCancelled())
        return RZ_OK;

    // Grid points, triangles and their labels on this thread.
    RZ_UI_SetRandomSeed(305419896);
    RZ_PolygonizeGrid grid;
    grid.x = b.px;
    grid.y = b.py;
    RZ_PolygonizePoints(b.edge, w, h, cells, &grid);
    RZ_FrameStageProgress(0.3f);
    const int triangles = RZ_PolygonizeRasterise(grid, w, h, corners, b.labels);
    // Without cells the picture is one region, label 0.
    const int highest = triangles > 0 ? (corners == 3 ? triangles - 1 : (triangles - 1) >> 1) : 0;
    // The triangle count is at least the number of labels in use, so every label has a sums entry.
    // Unused entries stay empty and get mean 0.
    const int regions = triangles > 0 ? triangles : 1;
    RZ_FrameStageProgress(0.35f);
    if (RZ_FrameCancelled())
        return RZ_OK;
    RegionMeans(v, b, regions);
    RZ_FrameStageProgress(0.4f);
    // A threshold below 1 merges nothing, so the merge and the second means pass are skipped.
    if (T >= 1) {
        if (RZ_FrameCancelled())
            return RZ_OK;
        MergeRegions(b, highest, T, pixels);
        RegionMeans(v, b, highest + 1);
    }
    if (RZ_FrameCancelled())
        return RZ_OK;

    // Patches, structure and outlines in the patch picture.
    v.labels = b.labels;
    v.means = b.means;
    // This pass writes every pixel of the patch picture, and the structure and outline passes then
    // refine it in place.
    if (!RZ_FramePre2Pass(RZ_Task_calcPixelPolygonizeAvgPaint, &TaskParams, h))
        return RZ_OK;
    RZ_FrameStageProgress(0.43f);
    if (v.structure > 0.0f &&
        !RZ_FrameMainPass(RZ_TaskStructure_calcPixelPolygonize, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    RZ_FrameStageProgress(0.47f);
    if (J > 0.0f && !RZ_FramePre2Pass(RZ_Task_calcPixelPolygonizeBorder, &TaskParams, h))
        return RZ_OK;
    RZ_FrameStageProgress(0.5f);
    // Labels and means are not read after this point.
    b.ReleaseTables();

    // The wax relief over the patches (its failure leaves them unrelieved).
    if (relief > 0.0f) {
        // Wax settings: radius fraction 0.25, sharpness relief, light at 0.42 and 0.42, layer type
        // 0, opacity 100. Geometry row -1 gives a zero geometry row. The result is ignored, so a
        // failure leaves the patches without relief.
        RZ_PainterlyWaxStep(width, height, b.work, &s_copy, 0.25f, relief, 0.42f, 0.42f, 0, 100.0f, -1);
        // TaskParams is pointed back at this record and the caller's parameters after the nested
        // driver run.
        TaskParams.pv = &v;
        TaskParams.params = params;
        if (RZ_FrameCancelled())
            return RZ_OK;
    }
    RZ_FrameStageProgress(0.85f);
    s_layer = RZ_FrameLayerV{};
    // Only the shared base part of v is copied. The final pass composites the patch picture over
    // the source into the destination, and it is the one pass that writes there.
    static_cast<TaskParamsV&>(s_layer) = v;
    s_layer.layer = b.work;
    s_layer.base = v.source;
    RZ_FrameLayerFinish(&TaskParams, &s_layer, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameStageProgress(1.0f);
    return RZ_OK;
}
