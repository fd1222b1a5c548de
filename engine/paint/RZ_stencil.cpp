// Stencil retouch: colour-direction table, soft copy, forbidden zones and the best-match
// search.
#include "paint/RZ_stencil.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "core/RZ_zoom.h"
#include "core/RZ_prepass.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_subkernels.h"

int32_t RZ_stencil_rgb[32768];

void RZ_StencilSetupTables() {
    for (int r5 = 0; r5 < 32; ++r5) {
        for (int g5 = 0; g5 < 32; ++g5) {
            for (int b5 = 0; b5 < 32; ++b5) {
                const float a = r5 / 32.0f;
                const float c = g5 / 32.0f;
                const float e = b5 / 32.0f;
                const float f = 1.0f / (std::sqrt(a * a + c * c + e * e) + 0.001f);
                const int red = static_cast<int>(f * a * 255.0f);
                const int green = static_cast<int>(f * c * 255.0f);
                const int blue = static_cast<int>(f * e * 255.0f);
                RZ_stencil_rgb[(r5 << 10) | (g5 << 5) | b5] = (red << 16) + (green << 8) + blue;
            }
        }
    }
}

namespace {

constexpr int kMaxSearchTasks = 32;

bool InUnitRange(float v)
{
    return v >= 0.0f && v <= 1.0f;  // NaN fails
}

// Pixel radius of a relative radius: r, r² and the whole half-width R (-1: no pixel).
struct SDisc {
    float r2;
    float k;  // 1 / r²
    int R;
};

SDisc MakeDisc(int width, int height, float radius)
{
    const float r = float(std::min(width, height)) * radius;
    SDisc disc{1.0e-6f, 999999.875f, 0};
    if (r > 0.0f) {
        disc.r2 = r * r;
        disc.k = 1.0f / disc.r2;
        // A disc wider than the picture is clipped anyway; keeps the cast in range.
        disc.R = int(std::min(r, float(width) + float(height)));
    } else if (!(r > -1.0f)) {
        disc.R = -1;  // a negative radius of a pixel or more, or NaN: no pixel
    }
    return disc;
}

// Pixel of a relative coordinate; false when the centre lies so far outside that no
// offset up to R reaches the picture (also for NaN), so the cast stays in range.
bool CentrePixel(float rel, int size, int R, int* pixel)
{
    const float p = rel * float(size);
    if (!(p > -float(R) - 2.0f && p < float(size) + float(R) + 2.0f))
        return false;
    *pixel = int(p);
    return true;
}

// The search compares candidates in classes: a candidate in column c belongs to class
// c % n (n the task count), and the class number is the task number of the result rule.
// Within a class the first candidate (upper row, then left column) with the smallest sum
// wins; across classes the smallest match error, then the lower class. The tasks take
// blocks of candidate rows from a shared counter, each in ascending order, so the result
// does not depend on which task ran which block, and a task slowed down by the machine
// does not hold up the others.

// One counted sample point of the rim: its offset from a candidate centre (in values) and
// the destination pixel it is compared with, with that pixel's colour direction.
struct SRimPoint {
    ptrdiff_t offset;
    int r, g, b;
    int dr, dg, db;
};

// The best candidate of one class so far.
struct SClassBest {
    bool found;
    long long sum;
    int x, y;
};

constexpr int kSearchBlockRows = 4;

// The values of one search, shared read-only by its tasks, apart from the block counter,
// the bound and each task's own row of results.
struct SStencilSearch {
    const unsigned short* picture;
    const unsigned char* forbidden;
    int w, h, R;
    int classes;
    const SRimPoint* points;
    int pointCount;        // counted rays x 5
    long long firstLimit;  // a sum must stay below it to be taken at all
    int rowFrom, rowTo;    // candidate rows [rowFrom, rowTo)
    std::atomic<int> nextBlock;
    // The smallest sum whose match error exceeds the best error found so far in any class:
    // a candidate reaching it can neither win nor decide a tie, so it is abandoned.
    std::atomic<long long> bound;
    SClassBest best[kMaxSearchTasks][kMaxSearchTasks];  // [task][class]
};

inline int DirectionOf(const unsigned short* p)
{
    return RZ_stencil_rgb[((p[0] >> 11) << 10) | ((p[1] >> 11) << 5) | (p[2] >> 11)];
}

// The match error the search reports for a sum over `points` sample points.
float MatchError(long long sum, int points)
{
    return points > 0 ? float(double(sum) / 65535.0 / 3.0 / points) : 0.0f;
}

// The smallest sum whose match error exceeds that of `sum` (the error grows with the sum,
// but neighbouring sums can share one float).
long long SumBeyond(long long sum, int points)
{
    const float error = MatchError(sum, points);
    long long below = sum, above = sum + 1;
    while (MatchError(above, points) <= error) {
        below = above;
        above = sum + 2 * (above - sum);
    }
    while (above - below > 1) {
        const long long middle = below + (above - below) / 2;
        (MatchError(middle, points) <= error ? below : above) = middle;
    }
    return above;
}

// The rim of the searched destination: for every ray whose five points lie inside the
// picture, the points at 1, 15/16, 7/8, 13/16 and 3/4 of the radius. False when the
// radius allows no search (negative, NaN or wider than the picture) or without memory.
bool BuildRim(const unsigned short* picture, int w, int h, float destinationX, float destinationY, float radius,
              std::vector<SRimPoint>* rim, int* R, double* firstBest)
{
    const float Rf = float(std::min(w, h)) * radius;
    if (!(Rf >= 0.0f) || Rf > float(w + h))
        return false;
    *R = int(Rf);
    const float g = std::max(1.0f, Rf * 1.5707964f);
    *firstBest = double(g) * 5.0 * 3.0 * 65535.0;
    const int rays = int(g);
    const int cx = int(destinationX * float(w)), cy = int(destinationY * float(h));
    try {
        rim->reserve(size_t(rays) * 5);
        for (int l = 0; l < rays; ++l) {
            const float theta = float(l) / g * 6.2831855f;
            int ox[5], oy[5];
            bool inside = true;
            for (int j = 0; j < 5; ++j) {
                const float dist = Rf * (1.0f - float(j) / 16.0f);
                ox[j] = int(std::sin(theta) * dist);
                oy[j] = int(std::cos(theta) * dist);
                const int x = cx + ox[j], y = cy + oy[j];
                inside = inside && x >= 0 && x < w && y >= 0 && y < h;
            }
            if (!inside)
                continue;
            for (int j = 0; j < 5; ++j) {
                const unsigned short* d = picture + (size_t(cy + oy[j]) * w + (cx + ox[j])) * 3;
                const int direction = DirectionOf(d);
                rim->push_back({(ptrdiff_t(oy[j]) * w + ox[j]) * 3, d[0], d[1], d[2], (direction >> 16) & 255,
                                (direction >> 8) & 255, direction & 255});
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Brightness difference of the channels plus 256 x the difference of the colour
// directions' 8-bit components.
inline int PointError(const SRimPoint& d, const unsigned short* c)
{
    const int cd = DirectionOf(c);
    return std::abs(d.r - int(c[0])) + std::abs(d.g - int(c[1])) + std::abs(d.b - int(c[2])) +
           256 * (std::abs(d.dr - ((cd >> 16) & 255)) + std::abs(d.dg - ((cd >> 8) & 255)) +
                  std::abs(d.db - (cd & 255)));
}

void LowerBound(std::atomic<long long>& bound, long long value)
{
    long long current = bound.load(std::memory_order_relaxed);
    while (value < current && !bound.compare_exchange_weak(current, value, std::memory_order_relaxed)) {
    }
}

void RZ_task_StencilFindBestMatch(TaskFuncParams tp)
{
    SStencilSearch& s = *static_cast<SStencilSearch*>(tp.pdata1);
    const int n = s.classes, w = s.w, R = s.R;
    SClassBest best[kMaxSearchTasks];
    for (int t = 0; t < n; ++t)
        best[t] = SClassBest{false, 0, -1, -1};
    const int rows = s.rowTo - s.rowFrom;
    const int blocks = rows > 0 ? (rows + kSearchBlockRows - 1) / kSearchBlockRows : 0;
    for (int b = s.nextBlock.fetch_add(1); b < blocks; b = s.nextBlock.fetch_add(1)) {
        const int yFrom = s.rowFrom + b * kSearchBlockRows, yTo = std::min(s.rowTo, yFrom + kSearchBlockRows);
        for (int i = yFrom; i < yTo; ++i) {
            const unsigned char* mask = s.forbidden + size_t(i) * w;
            const unsigned short* row = s.picture + size_t(i) * w * 3;
            for (int c = R, t = R % n; c + R < w; ++c, t = t + 1 == n ? 0 : t + 1) {
                if (mask[c])
                    continue;
                SClassBest& own = best[t];
                const long long classLimit = own.found ? own.sum : s.firstLimit;
                const long long limit = std::min(classLimit, s.bound.load(std::memory_order_relaxed));
                const unsigned short* centre = row + size_t(c) * 3;
                const SRimPoint* p = s.points;
                const SRimPoint* end = s.points + s.pointCount;
                long long sum = 0;
                for (; p != end; p += 5) {
                    sum += PointError(p[0], centre + p[0].offset) + PointError(p[1], centre + p[1].offset) +
                           PointError(p[2], centre + p[2].offset) + PointError(p[3], centre + p[3].offset) +
                           PointError(p[4], centre + p[4].offset);
                    if (sum >= limit)
                        break;
                }
                if (p != end || sum >= classLimit)
                    continue;
                own = SClassBest{true, sum, c, i};
                if (s.pointCount > 0)
                    LowerBound(s.bound, SumBeyond(sum, s.pointCount));
            }
        }
    }
    for (int t = 0; t < n; ++t)
        s.best[tp.taskidx][t] = best[t];
}

}  // namespace

namespace {

// Pixel centres and half-width of one stencil; false when the disc reaches no pixel.
struct SDiscPlace {
    SDisc disc;
    int dx0, dy0, sx0, sy0;
};

bool PlaceDisc(int width, int height, float destinationX, float destinationY, float radius,
               float sourceX, float sourceY, SDiscPlace* place)
{
    place->disc = MakeDisc(width, height, radius);
    const int R = place->disc.R;
    return R >= 0 && CentrePixel(destinationX, width, R, &place->dx0) &&
           CentrePixel(destinationY, height, R, &place->dy0) && CentrePixel(sourceX, width, R, &place->sx0) &&
           CentrePixel(sourceY, height, R, &place->sy0);
}

// The soft copy of one placed disc; `source` holds the picture's rows from sourceRow0 on
// (every row the disc reads).
void CopyDisc(int width, int height, unsigned short* destination, const unsigned short* source,
              int sourceRow0, const SDiscPlace& p)
{
    const SDisc& disc = p.disc;
    // Offsets whose destination and source pixels both lie inside; the order of the
    // remaining offsets is the plain scan order.
    const int oxFrom = std::max({-disc.R, -p.dx0, -p.sx0});
    const int oxTo = std::min({disc.R, width - 1 - p.dx0, width - 1 - p.sx0});
    const int oyFrom = std::max({-disc.R, -p.dy0, -p.sy0});
    const int oyTo = std::min({disc.R, height - 1 - p.dy0, height - 1 - p.sy0});
    for (int oy = oyFrom; oy <= oyTo; ++oy) {
        unsigned short* drow = destination + size_t(p.dy0 + oy) * width * 3;
        const unsigned short* srow = source + size_t(p.sy0 + oy - sourceRow0) * width * 3;
        for (int ox = oxFrom; ox <= oxTo; ++ox) {
            const float d2 = float(ox * ox + oy * oy);
            if (!(d2 < disc.r2))
                continue;
            const float t = d2 * disc.k;
            const int G = int((1.0f - t * t) * 4096.0f);
            unsigned short* d = drow + size_t(p.dx0 + ox) * 3;
            const unsigned short* s = srow + size_t(p.sx0 + ox) * 3;
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = (unsigned short)(((4096 - G) * int(d[ch]) + G * int(s[ch])) >> 12);
        }
    }
}

bool ValidEntry(const float* dX, const float* dY, const float* sX, const float* sY, int i)
{
    return InUnitRange(dX[i]) && InUnitRange(dY[i]) && InUnitRange(sX[i]) && InUnitRange(sY[i]);
}

}  // namespace

int RZ_UI_StencilCopy(int width, int height, unsigned short* destination,
                      const unsigned short* source, float destinationX, float destinationY,
                      float radius, float sourceX, float sourceY)
{
    if (!destination || !source)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    SDiscPlace place;
    if (PlaceDisc(width, height, destinationX, destinationY, radius, sourceX, sourceY, &place))
        CopyDisc(width, height, destination, source, 0, place);
    return 0;
}

int RZ_UI_StencilCopyAll(int count, const float* destinationX, const float* destinationY,
                         const float* radius, const float* sourceX, const float* sourceY,
                         int width, int height, unsigned short* destination,
                         const unsigned short* source)
{
    if (count <= 0)
        return RZ_OK;
    if (!destinationX || !destinationY || !radius || !sourceX || !sourceY || !destination || !source)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    // Rows that a valid stencil reads.
    int rowFrom = height, rowTo = -1;
    for (int i = 0; i < count; ++i) {
        SDiscPlace place;
        if (!ValidEntry(destinationX, destinationY, sourceX, sourceY, i) ||
            !PlaceDisc(width, height, destinationX[i], destinationY[i], radius[i], sourceX[i], sourceY[i],
                       &place))
            continue;
        rowFrom = std::min(rowFrom, std::max(0, place.sy0 - place.disc.R));
        rowTo = std::max(rowTo, std::min(height - 1, place.sy0 + place.disc.R));
    }
    if (rowTo < rowFrom)
        return RZ_OK;
    // One picture: every stencil reads the rows as they were before the first write.
    unsigned short* copy = nullptr;
    const unsigned short* read = source;
    int row0 = 0;
    if (source == destination) {
        const size_t values = size_t(rowTo - rowFrom + 1) * size_t(width) * 3;
        copy = static_cast<unsigned short*>(RZ_FrameAlloc(values * sizeof(unsigned short)));
        if (!copy)
            return RZ_ERR_NOMEMORY;
        std::memcpy(copy, source + size_t(rowFrom) * width * 3, values * sizeof(unsigned short));
        read = copy;
        row0 = rowFrom;
    }
    for (int i = 0; i < count; ++i) {
        SDiscPlace place;
        if (ValidEntry(destinationX, destinationY, sourceX, sourceY, i) &&
            PlaceDisc(width, height, destinationX[i], destinationY[i], radius[i], sourceX[i], sourceY[i], &place))
            CopyDisc(width, height, destination, read, row0, place);
    }
    RZ_FrameFree(copy);
    return RZ_OK;
}

int RZ_StencilSetForbidden(int width, int height, unsigned char* mask, float x, float y, float radius)
{
    if (!mask)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const float r = float(std::min(width, height)) * radius;
    const SDisc disc = MakeDisc(width, height, radius);
    const float r2 = r > 0.0f ? r * r : 1.0e-6f;
    int cx, cy;
    if (disc.R < 0 || !CentrePixel(x, width, disc.R, &cx) || !CentrePixel(y, height, disc.R, &cy))
        return 0;
    for (int oy = std::max(-disc.R, -cy); oy <= std::min(disc.R, height - 1 - cy); ++oy) {
        const float limit = r2 - float(oy * oy);
        unsigned char* row = mask + size_t(cy + oy) * width;
        for (int ox = std::max(-disc.R, -cx); ox <= std::min(disc.R, width - 1 - cx); ++ox)
            if (float(ox * ox) < limit)
                row[cx + ox] = 1;
    }
    return 0;
}

int RZ_MT_StencilFindBestMatch(int count, int index, const float* destinationX,
                               const float* destinationY, const float* radius, int width,
                               int height, const unsigned short* picture, float* sourceX,
                               float* sourceY, float quality)
{
    const double start = RZ_UI_GetActualTime();
    if (!destinationX || !destinationY || !radius || !sourceX || !sourceY || !picture || count <= 0 ||
        index < 0 || index >= count)
        return -2;
    float winningError = 0.0f;
    auto log = [&](int result) {
        if (RZ_UI_GetShowExecuteKernelOutput())
            std::printf("%6.2f ms - RZ_StencilFindBestMatch - r=%4.2f - ME: %8.6f\n",
                        RZ_UI_CalcTimeDifference(start), double(radius[index]), double(winningError));
        return result;
    };
    if (!InUnitRange(destinationX[index]) || !InUnitRange(destinationY[index]) || width <= 0 || height <= 0) {
        *sourceX = -1.0f;
        *sourceY = -1.0f;
        return log(-3);
    }

    // Working size: reduced in steps of 0.99 until the area fraction is reached.
    float sw = float(width), sh = float(height);
    if (quality < 1.0f) {
        const float target = float(width) * float(height) * (0.25f + 0.75f * quality);
        while (float(width) * float(height) > target && sw * sh > target && sw >= 2.0f && sh >= 2.0f) {
            sw *= 0.99f;
            sh *= 0.99f;
        }
    }
    const int w = int(sw), h = int(sh);
    std::unique_ptr<unsigned short[], void (*)(void*)> reduced(nullptr, RZ_FrameFree);
    const unsigned short* work = picture;
    if (w != width || h != height) {
        reduced.reset(static_cast<unsigned short*>(RZ_FrameAlloc(size_t(w) * h * 3 * sizeof(unsigned short))));
        if (!reduced) {
            *sourceX = *sourceY = -1.0f;
            return log(-1);
        }
        RZ_MT_zoomPreviewPicture(picture, reduced.get(), 0, 0, 0, 0, float(w), float(h), float(w),
                                 float(width), float(height), 0.0f, 0.0f, float(width), float(height));
        work = reduced.get();
    }
    std::unique_ptr<unsigned char[], void (*)(void*)> forbidden(
        static_cast<unsigned char*>(RZ_FrameAlloc(size_t(w) * h)), RZ_FrameFree);
    if (!forbidden) {
        *sourceX = *sourceY = -1.0f;
        return log(-1);
    }
    std::memset(forbidden.get(), 0, size_t(w) * h);
    const float margin = 1.0f / float(std::min(width, height));
    for (int i = 0; i < count; ++i)
        RZ_StencilSetForbidden(w, h, forbidden.get(), destinationX[i], destinationY[i],
                               radius[i] + radius[index] + margin);

    const int n = std::min(RZ_idealThreadCount, kMaxSearchTasks);
    if (n < 1) {
        *sourceX = *sourceY = -1.0f;
        return log(-3);
    }
    std::vector<SRimPoint> rim;
    int R = 0;
    double firstBest = 0.0;
    // Without a rim (a radius that allows no search, or no memory for it) no task finds a
    // candidate.
    const bool searching = BuildRim(work, w, h, destinationX[index], destinationY[index], radius[index], &rim, &R,
                                    &firstBest);
    SStencilSearch search{};
    search.picture = work;
    search.forbidden = forbidden.get();
    search.w = w;
    search.h = h;
    search.R = R;
    search.classes = n;
    search.points = rim.data();
    search.pointCount = int(rim.size());
    search.firstLimit = (long long)std::ceil(firstBest);
    search.rowFrom = R;
    search.rowTo = searching ? h - R : R;
    search.nextBlock.store(0);
    search.bound.store(std::numeric_limits<long long>::max());
    TaskFuncParams tp{};
    tp.xfrom = 0;
    tp.xto = width;
    tp.yfrom = 0;
    tp.yto = height;
    tp.taskcount = n;
    tp.pdata1 = &search;
    for (int t = 0; t < n; ++t) {
        tp.taskidx = t;
        // The search must be whole: a task the pool refuses under a cancel request runs here.
        if (!RZ_TryAddTask(RZ_task_StencilFindBestMatch, tp))
            RZ_task_StencilFindBestMatch(tp);
    }
    C_WaitTasks();

    // Each class's first smallest sum over the tasks, then the smallest error over the
    // classes (the lower class on equal errors).
    int winner = -1;
    SClassBest won{false, 0, -1, -1};
    for (int t = 0; t < n; ++t) {
        SClassBest merged{false, 0, -1, -1};
        for (int k = 0; k < n; ++k) {
            const SClassBest& b = search.best[k][t];
            if (b.found && (!merged.found || b.sum < merged.sum ||
                            (b.sum == merged.sum && (b.y < merged.y || (b.y == merged.y && b.x < merged.x)))))
                merged = b;
        }
        if (!merged.found)
            continue;
        const float error = MatchError(merged.sum, search.pointCount);
        if (winner < 0 || error < winningError) {
            winner = t;
            won = merged;
            winningError = error;
        }
    }
    if (winner < 0) {
        *sourceX = -1.0f / float(w);
        *sourceY = -1.0f / float(h);
        return log(-3);
    }
    *sourceX = float(won.x) / float(w);
    *sourceY = float(won.y) / float(h);
    return log(0);
}

// ---- Variation view ---------------------------------------------------------------------

namespace {

struct SVariationPass {
    const unsigned short* source;
    const unsigned short* destination;  // the picture mixed into the map
    unsigned short* map;
    short* luminance;
    int width, height;
    int d;  // share of the map in 256ths
};

// Keeps the engine's cancel request aside for the lifetime of the scope, so that every
// pass runs whole; a request set before or meanwhile is set again at the end.
class CCancelHeldAside
{
public:
    CCancelHeldAside() : m_request(RZ_UI_GetIsCalculatingCancelRequest())
    {
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }
    ~CCancelHeldAside()
    {
        const int meanwhile = RZ_UI_GetIsCalculatingCancelRequest();
        RZ_UI_SetIsCalculatingCancelRequest(m_request != 0 ? m_request : meanwhile);
    }
    CCancelHeldAside(const CCancelHeldAside&) = delete;
    CCancelHeldAside& operator=(const CCancelHeldAside&) = delete;

private:
    int m_request;
};

// Rows 0 .. height over RZ_idealThreadCount bands; a band the pool refuses runs here.
void RunRowBands(RZ_TaskFunc task, SVariationPass* pass)
{
    TaskFuncParams tp{};
    tp.xfrom = 0;
    tp.xto = pass->width;
    tp.pdata1 = pass;
    RZ_RunBands(task, &tp, pass->height, RZ_FrameThreads(), RZ_BANDS_RUN_REFUSED_HERE);
}

}  // namespace

void RZ_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams tp)
{
    const SVariationPass& v = *static_cast<const SVariationPass*>(tp.pdata1);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = v.source + size_t(y) * v.width * 3;
        short* l = v.luminance + size_t(y) * v.width;
        for (int x = 0; x < v.width; ++x, s += 3)
            l[x] = short((int(s[0]) + 2 * int(s[1]) + int(s[2])) >> 3);
    }
}

void RZ_MT_StencilCalcVariationToBuffer(TaskFuncParams tp)
{
    const SVariationPass& v = *static_cast<const SVariationPass*>(tp.pdata1);
    const int w = v.width, h = v.height;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const short* rows[3] = {v.luminance + size_t(std::max(y - 1, 0)) * w, v.luminance + size_t(y) * w,
                                v.luminance + size_t(std::min(y + 1, h - 1)) * w};
        const unsigned short* in = v.destination + size_t(y) * w * 3;
        unsigned short* out = v.map + size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            const int columns[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            const int l = rows[1][x];
            int64_t sum = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1)
                        continue;
                    const int64_t diff = l - rows[j][columns[i]];
                    sum += diff * diff;
                }
            const float q = std::sqrt(float(sum) * 1.1642243e-10f) * 65535.0f;
            const int T = int(RZ_temp_table[std::min(int(q), 65535)]);
            for (int ch = 0; ch < 3; ++ch)
                out[x * 3 + ch] = (unsigned short)((T * v.d + int(in[x * 3 + ch]) * (256 - v.d)) >> 8);
        }
    }
}

int RZ_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* source,
                                       unsigned short* destination, float intensity)
{
    if (!source || !destination)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    const size_t pixels = size_t(width) * size_t(height);
    short* luminance = static_cast<short*>(RZ_FrameAlloc(pixels * sizeof(short)));
    if (!luminance)
        return RZ_ERR_NOMEMORY;
    // The map is made beside the destination, so that a failure leaves it unchanged.
    unsigned short* map = static_cast<unsigned short*>(RZ_FrameAlloc(pixels * 3 * sizeof(unsigned short)));
    if (!map) {
        RZ_FrameFree(luminance);
        return RZ_ERR_NOMEMORY;
    }
    CCancelHeldAside cancel;
    SVariationPass pass{source, destination, map, luminance, width, height, 0};
    RunRowBands(RZ_TaskPre2_StencilCalcVariationToBuffer, &pass);

    RZ_Params blur{};
    blur.p[0][0] = 6.0f;
    blur.p[1][0] = 2.0f;
    int rc = RZ_BlurSignedShortBuffer(width, height, luminance, luminance, 2, 2, &blur);
    if (rc == RZ_OK) {
        RZ_PrePass_StencilVariation(intensity);
        pass.d = int(256.0f * (0.96f + 0.04f * intensity));
        RunRowBands(RZ_MT_StencilCalcVariationToBuffer, &pass);
    }
    RZ_FrameFree(luminance);
    if (rc == RZ_OK) {
        // Stretch to the full range between the map's darkest and brightest luminance.
        RZ_Params stretch{};
        RZ_UI_GetLuminanzConvRGB(&stretch.lumr, &stretch.lumg, &stretch.lumb);
        stretch.previewscalingfactor = 1.0f;
        stretch.kernel_exponent = RZ_UI_GetKernelExponent();
        stretch.loopstep = RZ_UI_GetLoopstep();
        RZ_UI_GetMinMaxLuminance(map, &stretch.lummin, &stretch.lummax, float(width), float(height));
        stretch.p[0][0] = 0.0f;
        stretch.p[0][1] = 100.0f;
        rc = RZ_CallSubKernel("RZ_calcPixelautomaticbwpoint", unsigned(width), unsigned(height), map,
                              destination, 6, 6, &stretch);
    }
    RZ_FrameFree(map);
    return rc;
}
