// Selective painting: brush engine and mask painting (see the header).
#include "paint/RZ_spbrush.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "align/RZ_rowtasks.h"
#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"

// Only RZ_UI_CalcSPBrush writes whole weights here, after a pass that no cancel request cut short;
// the painting tasks read it row by row.
uint16_t RZ_SP_Brush[RZ_SP_BRUSH_PIXELS];
uint16_t RZ_SP_BrushPic[RZ_SP_BRUSH_PIXELS * 3];
// Inside the circle of radius rPrime around the centre, each cell holds the largest absolute
// channel difference to its 12 neighbours. Every other cell holds 65535, which no threshold below
// 65536 lets through.
uint16_t RZ_SP_BrushLumBase[RZ_SP_BRUSH_PIXELS];
// Only GrowRegion uses these marks; it resets them on every call.
uint8_t RZ_SP_BrushDone[RZ_SP_BRUSH_PIXELS];
float RZ_SP_BrushEdgeDetect = -1.0f;
int32_t RZ_SP_Brush1am = 0;
int32_t RZ_SP_Brush2am = 0;

namespace {

// The brush side; brush cell (c, r) lies over picture pixel (x - kCentre + c, y - kCentre + r) for
// a dab at (x, y).
const int kSide = 1024;
const int kCentre = 512;

// The brush is built here and copied to RZ_SP_Brush when complete.
uint16_t s_work[RZ_SP_BRUSH_PIXELS];
// The smoothed patch as three planes, so that the edge map compares contiguous values.
uint16_t s_plane[3][RZ_SP_BRUSH_PIXELS];

// Rows yfrom..yto-1 of RZ_SP_BrushPic into the three planes.
void SplitPatchRows(TaskFuncParams tp)
{
    for (int r = tp.yfrom; r < tp.yto; ++r) {
        // The literal 1024 is kSide: each patch row holds 1024 RGB triples.
        const uint16_t* p = RZ_SP_BrushPic + (size_t)r * 1024 * 3u;
        for (int ch = 0; ch < 3; ++ch) {
            uint16_t* o = s_plane[ch] + (size_t)r * 1024;
            for (int c = 0; c < 1024; ++c)
                o[c] = p[3 * c + ch];
        }
    }
}

// One record shared by all row tasks, reached through TaskParams.pv. Width and height come from
// TaskParamsV. Each public call resets it with BrushV{} before filling it, so stale fields from an
// earlier call never leak.
struct BrushV : TaskParamsV {
    int x, y;             // dab position
    const uint16_t* source;
    int rPrime;           // radius of the edge map
    // painting
    uint16_t* mask;
    const uint16_t* copy; // smoothing: the copy of the mask
    int bx0, bx1, by0;    // brush columns [bx0, bx1), first brush row
    int level, mode, k;
};

// These file statics are why calls must not overlap; the launch guard in each public call
// serialises them.
BrushV s_v;
TaskFuncParams TaskParams;

float Clamp01(float v)
{
    // Written with !(v > 0) so that NaN also maps to 0.
    return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
}

void RunRows(RZ_TaskFunc task, int first, int end)
{
    // Every row task reads s_v, so s_v must be complete before RunRows is called.
    TaskParams.pv = &s_v;
    RZ_RunBands(task, &TaskParams, end - first, RZ_idealThreadCount, RZ_BANDS_RUN_REFUSED_HERE, first);
}

bool Cancelled()
{
    return RZ_UI_GetIsCalculatingCancelRequest() != 0;
}

// Region growing from the centre over open cells below the threshold.
void GrowRegion(int r2, float opacity, int threshold)
{
    std::memset(s_work, 0, sizeof s_work);
    // Every cell starts closed (1); the loop below opens (0) only the cells of the disc of squared
    // radius r2.
    std::memset(RZ_SP_BrushDone, 1, sizeof RZ_SP_BrushDone);
    // Open cells: per row the columns with dc^2 + dr^2 <= r2, one run around the centre.
    for (int r = 0; r < kSide; ++r) {
        const int dr = r - kCentre;
        const int rest = r2 - dr * dr;
        if (rest < 0)
            continue;
        // The float square root is corrected both ways, so o is the exact integer root. Example:
        // r2 = 100, dr = 6 gives rest 64, o = 8, and columns 504..520 open.
        int o = (int)std::sqrt((double)rest);
        while (o * o > rest)
            --o;
        while ((o + 1) * (o + 1) <= rest)
            ++o;
        const int lo = std::max(0, kCentre - o), hi = std::min(kSide - 1, kCentre + o);
        std::memset(RZ_SP_BrushDone + (size_t)r * kSide + lo, 0, (size_t)(hi - lo + 1));
    }
    const float A = opacity * 65535.0f;
    // The centre gets the peak A and is marked reached (2) here, so its own edge value is never
    // tested.
    s_work[kCentre * kSide + kCentre] = (uint16_t)(int)A;
    RZ_SP_BrushDone[kCentre * kSide + kCentre] = 2;
    // The cells reached are those 4-connected to the centre through open cells below the
    // threshold; each one's weight depends on its place only. They are filled run by run
    // along the rows: a run is widened to both sides as far as the cells are open, and
    // every open run touching it in the rows above and below is queued. The centre counts
    // as reached whatever its edge value, so its four neighbours start the fill.
    const auto open = [threshold](size_t at) {
        // With T = 65536 (edge off), every open disc cell passes, because a 16-bit edge value is
        // at most 65535.
        return RZ_SP_BrushDone[at] == 0 && RZ_SP_BrushLumBase[at] < threshold;
    };
    // Weight = (r2 - d^2) A / r2 falls from A at the centre to 0 on the rim. Example: r = 10,
    // opacity 1, d^2 = 36 gives 64 x 655.35 = 41942.
    const float scale = A / (float)r2;
    // Seeds pack column << 16 | row; coordinates below 1024 fit in 16 bits each.
    std::vector<uint32_t> seeds{(uint32_t)(kCentre << 16 | (kCentre - 1)), (uint32_t)((kCentre - 1) << 16 | kCentre),
                                (uint32_t)((kCentre + 1) << 16 | kCentre), (uint32_t)(kCentre << 16 | (kCentre + 1))};
    seeds.reserve(8192);
    while (!seeds.empty()) {
        const uint32_t seed = seeds.back();
        seeds.pop_back();
        const int c = (int)(seed >> 16), r = (int)(seed & 0xffff);
        const size_t row = (size_t)r * kSide;
        // A seed can be stale because a run popped earlier may already have reached it, so it is
        // tested again.
        if (!open(row + c))
            continue;
        int lo = c, hi = c;
        while (lo > 0 && open(row + lo - 1))
            --lo;
        while (hi < kSide - 1 && open(row + hi + 1))
            ++hi;
        const int dr = r - kCentre;
        for (int x = lo; x <= hi; ++x) {
            const int dc = x - kCentre;
            s_work[row + x] = (uint16_t)(int)((float)(r2 - dr * dr - dc * dc) * scale);
            RZ_SP_BrushDone[row + x] = 2;
        }
        // A neighbour run may extend past lo..hi; the seed pushed for it is widened when it is
        // popped.
        for (const int nr : {r - 1, r + 1}) {
            if (nr < 0 || nr >= kSide)
                continue;
            const size_t next = (size_t)nr * kSide;
            for (int x = lo; x <= hi; ++x) {
                if (!open(next + x))
                    continue;
                // Only one seed per open run is queued: the inner while skips the rest of that run
                // within lo..hi.
                seeds.push_back((uint32_t)(x << 16 | nr));
                while (x < hi && open(next + x + 1))
                    ++x;
            }
        }
    }
    // Every reachable cell is reached: the growth never stops early.
    RZ_SP_Brush1am = RZ_SP_Brush2am = 0;
}

}  // namespace

int RZ_SPBrushEdgeThreshold(float edge)
{
    // An edge value below 0.001 returns 65536, above any edge cell, so nothing blocks. Example: e
    // = 1 gives 0 + 0.01 x 2048 = 20; e = 0.5 gives 8192 + 1034 = 9226.
    const float e = RZ_SPBrushEdgeValue(Clamp01(edge));
    if (e < 0.001f)
        return 65536;
    return (int)((1.0f - e) * 16384.0f + (1.0f - 0.99f * e) * 2048.0f);
}

void RZ_TaskCopy_CalcSPBrush(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    for (int r = tp.yfrom; r < tp.yto; ++r) {
        // Rows and columns are clamped, so a dab near the border repeats the edge pixels. Example:
        // x = 100 maps column 0 to source column max(0, -412) = 0.
        const int sy = std::min(v.height - 1, std::max(0, v.y - kCentre + r));
        const uint16_t* srow = v.source + (size_t)sy * (size_t)v.width * 3u;
        uint16_t* d = RZ_SP_BrushPic + (size_t)r * kSide * 3u;
        for (int c = 0; c < kSide; ++c) {
            const int sx = std::min(v.width - 1, std::max(0, v.x - kCentre + c));
            d[3 * c] = srow[3 * sx];
            d[3 * c + 1] = srow[3 * sx + 1];
            d[3 * c + 2] = srow[3 * sx + 2];
        }
    }
}

void RZ_TaskGradient_CalcSPBrush(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    // The 12 offsets are the diamond of radius 2 without its centre.
    static const int kN[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                  {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        uint16_t* out = RZ_SP_BrushLumBase + (size_t)i * kSide;
        const int di = i - kCentre;
        // Rows farther than rPrime from the centre lie outside the circle and become all 65535.
        if (std::abs(di) > v.rPrime) {
            std::fill(out, out + kSide, (uint16_t)65535);
            continue;
        }
        const int o = (int)std::sqrt((float)(v.rPrime * v.rPrime - di * di));
        // The circle (radius at most 509) keeps every column neighbour inside the patch;
        // the limits only guard the arithmetic.
        const int lo = std::max(2, kCentre - o), hi = std::min(kSide - 2, kCentre + o);
        std::fill(out, out + kSide, (uint16_t)65535);
        if (hi <= lo)
            continue;
        // One sweep per neighbour and channel over the whole row (fixed bounds, a local
        // maximum row) keeps the inner loop plain enough to vectorise; only the circle's
        // columns are kept.
        alignas(32) uint16_t best[kSide] = {};
        for (const auto& n : kN) {
            const int rr = std::min(kSide - 1, std::max(0, i + n[1]));
            for (int ch = 0; ch < 3; ++ch) {
                const uint16_t* __restrict p = s_plane[ch] + (size_t)i * kSide;
                const uint16_t* __restrict q = s_plane[ch] + (size_t)rr * kSide + n[0];
                for (int c = 2; c < kSide - 2; ++c) {
                    const uint16_t a = p[c], b = q[c];
                    const uint16_t d = (uint16_t)(a > b ? a - b : b - a);
                    best[c] = best[c] > d ? best[c] : d;
                }
            }
        }
        // hi is exclusive here, so the copied columns are lo..hi-1.
        std::copy(best + lo, best + hi, out + lo);
    }
}

int RZ_UI_CalcSPBrush(int type, int x, int y, int width, int height, const uint16_t* source,
                      float size, float opacity, float edge, float softness)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_UI_CalcSPBrush", "the brush");
    if (!source)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return -7;
    if (Cancelled())
        return RZ_OK;
    size = Clamp01(size);
    opacity = Clamp01(opacity);
    edge = Clamp01(edge);
    softness = Clamp01(softness);

    // Example: size 1 gives r = 510; size 0.001 gives 0, raised to 1.
    const int r = std::max(1, (int)(size * 510.0f));
    const int r2 = std::max(1, r * r);
    const int T = RZ_SPBrushEdgeThreshold(edge);
    RZ_PrePass_SPBrush(edge);
    RZ_SP_BrushEdgeDetect = RZ_SPBrushEdgeValue(edge);

    s_v = BrushV{};
    s_v.width = width;
    s_v.height = height;
    s_v.x = x;
    s_v.y = y;
    s_v.source = source;
    // The edge map uses a radius one less than the brush: with size 1 it is 509, and its columns
    // 3..1021 stay clear of the unswept ones.
    s_v.rPrime = std::max(1, (int)(size * 509.0f));
    TaskParams = TaskFuncParams{};
    TaskParams.xto = kSide;
    // xto = kSide makes every row task cover whole patch rows.
    RunRows(RZ_TaskCopy_CalcSPBrush, 0, kSide);

    // Only the band of rows the brush can reach, widened by 2, is blurred in place. Example: r =
    // 100 gives m = 414, rows 414..609. r = 1 gives m = 512, an empty band, so the blur is
    // skipped.
    const int m = std::min(512, 514 - r);
    if (kSide - 2 * m > 0)
        RZ_MT_BlurUnsignedShort3BufferKernelSize(4, 1, kSide, kSide - 2 * m, RZ_SP_BrushPic + (size_t)m * kSide * 3u,
                                                 RZ_SP_BrushPic + (size_t)m * kSide * 3u, 6, 6);

    // The split must follow the blur, and the gradient must follow the split, so the edge map sees
    // the smoothed patch.
    RunRows(SplitPatchRows, 0, kSide);
    RunRows(RZ_TaskGradient_CalcSPBrush, 0, kSide);

    if (type == 2) {
        GrowRegion(r2, opacity, T);
    } else if (type == 1) {
        std::memset(s_work, 0, sizeof s_work);
        RZ_SPBrushRayJob job{};
        // One ray per pixel of circumference. Example: r = 100 gives 628 rays.
        job.rays = (int)((float)r * 6.2831855f);
        job.size = size;
        job.strength = opacity;
        job.threshold = T;
        job.brush = s_work;
        job.lumBase = RZ_SP_BrushLumBase;
        job.edgeTable = RZ_SP_BrushEdgeTable;
        TaskFuncParams tp{};
        tp.pdata1 = &job;
        RZ_RunBands(RZ_TaskRayCast_CalcSPBrush, &tp, job.rays, RZ_idealThreadCount, RZ_BANDS_RUN_REFUSED_HERE);
    } else {
        // Another type copies the current brush, so a softness blur still applies to the previous
        // weights.
        std::memcpy(s_work, RZ_SP_Brush, sizeof s_work);
    }

    // Example: softness 1 and r = 100 give k = 10; softness 0.5 gives 0.354 x 10 = 3.
    const int k = (int)(powf(softness, 1.5f) * (float)r * 0.1f);
    if (k >= 2)
        RZ_MT_BlurUnsignedShortBufferKernelSize(k, 2, kSide, kSide, s_work, s_work, 2, 2);
    else if (k == 1)
        RZ_MT_BlurUnsignedShortBufferKernelSize(1, 1, kSide, kSide, s_work, s_work, 2, 2);

    // A pass cut short by a cancel request leaves the previous brush.
    if (!Cancelled())
        std::memcpy(RZ_SP_Brush, s_work, sizeof s_work);
    return RZ_OK;
}

uint16_t* RZ_UI_GetSPBrushPointer()
{
    return RZ_SP_Brush;
}

uint16_t* RZ_UI_GetSPLumBaseBrushPointer()
{
    return RZ_SP_BrushLumBase;
}

void RZ_UI_ClearSPBrush()
{
    RZ_LaunchGuard guard;
    if (!guard.acquired()) {
        RZ_LaunchGuardRefuse("RZ_UI_ClearSPBrush", "the brush");
        return;
    }
    std::memset(RZ_SP_Brush, 0, sizeof RZ_SP_Brush);
}

float RZ_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    const double pixels = (double)width * (double)height;
    // Example: 6000 x 4000 gives share 1; 3000 x 2000 gives sqrt(0.25) = 0.5, halving the size.
    // Larger pictures are capped at 1.
    const float share = (float)std::sqrt(std::max(0.0, pixels) / 24000000.0);
    return size * std::min(1.0f, std::max(0.0f, share));
}

// ---- mask painting ----------------------------------------------------------------------------

namespace {

// The brush columns and rows that cover the mask for a dab at (x, y).
void BrushArea(int x, int y, int width, int height, int* c0, int* c1, int* r0, int* r1)
{
    *c0 = std::max(0, kCentre - x);
    *c1 = x + kCentre > width ? width - x + kCentre : kSide;
    *r0 = std::max(0, kCentre - y);
    *r1 = y + kCentre > height ? height - y + kCentre : kSide;
}

// Fills the task record for a dab on the mask and returns its brush rows in *r0, *r1;
// false when the brush covers nothing of the mask.
bool SetDab(int x, int y, int width, int height, uint16_t* mask, int* r0, int* r1)
{
    int c0, c1;
    BrushArea(x, y, width, height, &c0, &c1, r0, r1);
    // A dab far off the mask yields an empty range. Example: x = -600 gives c0 = 1112 past c1 =
    // 1024.
    if (c1 <= c0 || *r1 <= *r0)
        return false;
    s_v = BrushV{};
    s_v.width = width;
    s_v.height = height;
    s_v.x = x;
    s_v.y = y;
    s_v.mask = mask;
    s_v.bx0 = c0;
    s_v.bx1 = c1;
    TaskParams = TaskFuncParams{};
    TaskParams.xfrom = c0;
    TaskParams.xto = c1;
    return true;
}

}  // namespace

void RZ_Task_ClrSPBrushToMask(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    const int level = v.level;
    for (int r = tp.yfrom; r < tp.yto; ++r) {
        uint16_t* mrow = v.mask + (size_t)(v.y - kCentre + r) * (size_t)v.width;
        const uint16_t* brow = RZ_SP_Brush + (size_t)r * kSide;
        for (int c = v.bx0; c < v.bx1; ++c) {
            // w is at most 8191, just under half of 16384, so one pass moves a pixel at most about
            // halfway. Weights below 8 give w = 0 and are skipped.
            const int w = brow[c] >> 3;
            if (w == 0)
                continue;
            uint16_t& m = mrow[v.x - kCentre + c];
            // The mix is convex, so a value moved from one side of the level stays on that side.
            if ((v.mode == 1 && m < level) || (v.mode == -1 && m > level))
                m = (uint16_t)(((16384 - w) * m + w * level) >> 14);
        }
    }
}

int RZ_UI_ClrSPBrushToMask(int x, int y, int width, int height, uint16_t* mask, int level, int mode)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_UI_ClrSPBrushToMask", "mask painting");
    if (!mask)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return -7;
    // Any mode other than +1 or -1 returns 0 and leaves the mask as it is.
    if (Cancelled() || (mode != 1 && mode != -1))
        return RZ_OK;
    int r0, r1;
    if (!SetDab(x, y, width, height, mask, &r0, &r1))
        return RZ_OK;
    // The cast keeps only the low 16 bits of the level.
    s_v.level = (uint16_t)level;
    s_v.mode = mode;
    // The second pass moves each pixel about halfway again. Example: a full weight brings 0 to
    // 32765 after one pass and about 49146 after two.
    for (int pass = 0; pass < 2; ++pass)
        RunRows(RZ_Task_ClrSPBrushToMask, r0, r1);
    return RZ_OK;
}

int RZ_UI_AddSPBrushToMask(int x, int y, int width, int height, uint16_t* mask)
{
    return RZ_UI_ClrSPBrushToMask(x, y, width, height, mask, 65535, 1);
}

int RZ_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, uint16_t* mask, int level)
{
    return RZ_UI_ClrSPBrushToMask(x, y, width, height, mask, level, 1);
}

int RZ_UI_SubSPBrushToMask(int x, int y, int width, int height, uint16_t* mask)
{
    return RZ_UI_ClrSPBrushToMask(x, y, width, height, mask, 0, -1);
}

int RZ_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, uint16_t* mask, int level)
{
    return RZ_UI_ClrSPBrushToMask(x, y, width, height, mask, level, -1);
}

int RZ_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const float megapixels = (float)((double)width * (double)height / 1000000.0);
    // Example: 6000 x 4000 is 24 megapixels and gives 5.
    if (megapixels < 8.0f)
        return 4;
    return megapixels < 33.0f ? 5 : 6;
}

void RZ_Task_BlurSPBrushToMask(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    const int W = v.width, H = v.height, k = v.k;
    for (int r = tp.yfrom; r < tp.yto; ++r) {
        const int py = v.y - kCentre + r;
        // Windows are clipped at the picture border. Example: px = 0 and k = 4 give columns 0..4,
        // five wide.
        const int wy0 = std::min(H - 1, std::max(0, py - k)), wy1 = std::min(H - 1, std::max(0, py + k));
        const uint16_t* brow = RZ_SP_Brush + (size_t)r * kSide;
        for (int c = v.bx0; c < v.bx1; ++c) {
            const int w = brow[c] >> 3;
            if (w == 0)
                continue;
            const int px = v.x - kCentre + c;
            const int wx0 = std::min(W - 1, std::max(0, px - k)), wx1 = std::min(W - 1, std::max(0, px + k));
            int64_t sum = 0;
            for (int yy = wy0; yy <= wy1; ++yy) {
                // Means come from the copy taken before the dab, so pixels smoothed earlier in the
                // pass do not feed their neighbours.
                const uint16_t* row = v.copy + (size_t)yy * W;
                for (int xx = wx0; xx <= wx1; ++xx)
                    sum += row[xx];
            }
            // The sum is divided by the clipped window size, not by (2k + 1)^2.
            const int mean = (int)(sum / ((int64_t)(wx1 - wx0 + 1) * (wy1 - wy0 + 1)));
            uint16_t& m = v.mask[(size_t)py * W + px];
            m = (uint16_t)((mean * w + (16384 - w) * m) >> 14);
        }
    }
}

int RZ_UI_BlurSPBrushToMask(int x, int y, int width, int height, uint16_t* mask)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RZ_UI_BlurSPBrushToMask", "mask smoothing");
    if (!mask)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return -7;
    if (Cancelled())
        return RZ_OK;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(width, height, 2));
    if (!scratch)
        return RZ_ERR_NOMEMORY;
    const int k = RZ_CalcBlurBrushSizeFromImageSize(width, height);
    // Only the rectangle that the dab's windows can read is copied: the dab's reach of 512 plus k
    // on each side, clamped to the picture.
    const int cx0 = std::min(width, std::max(0, x - k - kCentre)), cx1 = std::min(width, std::max(0, x + k + kCentre));
    const int cy0 = std::min(height, std::max(0, y - k - kCentre)), cy1 = std::min(height, std::max(0, y + k + kCentre));
    for (int yy = cy0; yy < cy1 && cx1 > cx0; ++yy)
        std::memcpy(scratch + (size_t)yy * width + cx0, mask + (size_t)yy * width + cx0, (size_t)(cx1 - cx0) * 2u);
    int r0, r1;
    if (!SetDab(x, y, width, height, mask, &r0, &r1))
        return RZ_OK;
    s_v.copy = scratch;
    s_v.k = k;
    // A single pass, unlike the two passes of RZ_UI_ClrSPBrushToMask.
    RunRows(RZ_Task_BlurSPBrushToMask, r0, r1);
    return RZ_OK;
}
