// Pixel-stack detail modes: drivers, the compression curve, the mode row tasks, the
// majority smoothing and the sort routines.
#include "fusion/RZ_detailmodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

namespace {

// The task parameters shared by all passes. BandPass overwrites the row range, band index and
// buffer before each C_AddTask, and SetHead zeroes them at the start of a run.
TaskFuncParams TaskParams;
// The single task record that every row task reaches through tp.pv. RunDetail fills it before any
// pass starts.
RZ_DetailTaskRecord s_dv;

// Largest window half size the modes accept (the reach of the engine's window tables).
const int kMaxDetailRadius = RZ_MAX_KERNEL_HEIGHT;

// What a column sum tracks.
enum Track { TRACK_BRIGHT, TRACK_RED, TRACK_GREEN, TRACK_BLUE, TRACK_SAT };

// TRACK_BRIGHT is R+G+B (0..196605), the colour tracks are the raw channel, and saturation is
// (max−min)·16383/max. For example, (40000, 20000, 10000) gives 30000·16383/40000 = 12287; black
// gives 0.
inline int TrackValue(const uint16_t* p, int track)
{
    switch (track) {
    case TRACK_BRIGHT: return (int)p[0] + (int)p[1] + (int)p[2];
    case TRACK_RED: return p[0];
    case TRACK_GREEN: return p[1];
    case TRACK_BLUE: return p[2];
    default: {
        const int mx = std::max(p[0], std::max(p[1], p[2]));
        const int mn = std::min(p[0], std::min(p[1], p[2]));
        return mx == 0 ? 0 : (mx - mn) * 16383 / mx;
    }
    }
}

inline int ClampI(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// The layout is channels+arrays planes of n×width ints, plus eight per-pixel stacks of n ints. For
// example, C=1, M=1, n=5, w=100 needs 2·5·100 + 40 = 1040 ints.
size_t BandInts(int channels, int arrays, int n, int width)
{
    return (size_t)(channels + arrays) * (size_t)n * (size_t)width + 8 * (size_t)n;
}

// Working memory of one band: column sums, mean arrays and the per-pixel stacks.
struct Band {
    // p1..p4 and cnt are per-pixel scratch of n ints each. Each Pixel call reuses and overwrites
    // them.
    int n, w;
    int* colsum;  // channel c, exposure k, column x at (c n + k) w + x
    int* means;   // array a, exposure k, column x at (a n + k) w + x
    int* keys;
    int* vals;
    int* idx;
    int* p1;
    int* p2;
    int* p3;
    int* p4;
    int* cnt;
};

// The buffer is carved in exactly the order and sizes that BandInts counts. Changing one without
// the other overruns the buffer.
Band MakeBand(int* buf, int channels, int arrays, int n, int w)
{
    Band b;
    b.n = n;
    b.w = w;
    b.colsum = buf;
    b.means = buf + (size_t)channels * n * w;
    int* s = b.means + (size_t)arrays * n * w;
    b.keys = s;
    b.vals = s + n;
    b.idx = s + 2 * (size_t)n;
    b.p1 = s + 3 * (size_t)n;
    b.p2 = s + 4 * (size_t)n;
    b.p3 = s + 5 * (size_t)n;
    b.p4 = s + 6 * (size_t)n;
    b.cnt = s + 7 * (size_t)n;
    return b;
}

inline int Mean(const Band& b, int array, int k, int x)
{
    return b.means[((size_t)array * b.n + k) * b.w + x];
}

inline void SetMean(const Band& b, int array, int k, int x, int value)
{
    b.means[((size_t)array * b.n + k) * b.w + x] = value;
}

// The index is clamped to 0..65535 before reading the compression table. That table must already
// be built by RZ_calcDetailCompressionTable, so the stored means are compressed values.
inline int TableAt(int64_t index)
{
    return RZ_itemp_table[index < 0 ? 0 : (index > 65535 ? 65535 : index)];
}

// The exposure order of the n values in `values`: ascending, among equal values the
// higher exposure index first. Leaves the ordered values in b.vals and the exposure
// indexes in b.idx.
void ExposureOrder(const Band& b, const int* values)
{
    const int n = b.n;
    for (int k = 0; k < n; ++k)
        b.keys[k] = (values[k] << 10) | (1023 - k);
    // The keys are all distinct because every k differs, so insertion sort and std::sort give the
    // same order.
    if (n <= 16) {
        for (int i = 1; i < n; ++i) {
            const int key = b.keys[i];
            int j = i - 1;
            while (j >= 0 && b.keys[j] > key) {
                b.keys[j + 1] = b.keys[j];
                --j;
            }
            b.keys[j + 1] = key;
        }
    } else {
        std::sort(b.keys, b.keys + n);
    }
    for (int i = 0; i < n; ++i) {
        // Unpacks each key: the high bits give back the value, and the low bits give back the
        // exposure index.
        b.vals[i] = b.keys[i] >> 10;
        b.idx[i] = 1023 - (b.keys[i] & 1023);
    }
}

struct RunResult {
    int start, length;
};

// Densest run of the ordered values v[0..n-1]: tolerance 208 A in the first pass, growing
// by 208 A per pass, while no run of two was found and fewer than A passes have run.
RunResult DensestRun(const int* v, int n, int A)
{
    // The best result starts as a single value at position 0. When no pass finds two values within
    // tolerance, the result is start 0, length 1.
    int bestStart = 0, bestLen = 1, bestRange = 0;
    const int step = 208 * A;
    int pass = 0;
    do {
        ++pass;
        const int t = step * pass;
        // A run grows while max−min of its values stays below t, and restarts at k otherwise.
        // Example with A=1 (t=208) and v={100,150,1000}: {100,150} has range 50 and gives start 0,
        // length 2; adding 1000 breaks the run.
        int cs = 0, cl = 1, mn = v[0], mx = v[0];
        for (int k = 1; k < n; ++k) {
            mn = std::min(mn, v[k]);
            mx = std::max(mx, v[k]);
            if (mx - mn < t) {
                ++cl;
                const int range = mx - mn;
                if (cl > bestLen || (cl == bestLen && range < bestRange)) {
                    bestStart = cs;
                    bestLen = cl;
                    bestRange = range;
                }
            } else {
                cs = k;
                cl = 1;
                mn = mx = v[k];
            }
        }
    } while (bestLen < 2 && pass < A);
    return RunResult{bestStart, bestLen};
}

// The same search over four value sets ordered by the first: a run grows only while the
// ranges of all four stay below the tolerance; an equal-length run replaces the best only
// with a strictly smaller range of the first set.
RunResult DensestRun4(const int* l, const int* r, const int* g, const int* b, int n, int A)
{
    int bestStart = 0, bestLen = 1, bestRange = 0;
    const int step = 208 * A;
    int pass = 0;
    do {
        ++pass;
        const int t = step * pass;
        int cs = 0, cl = 1;
        int mn[4] = {l[0], r[0], g[0], b[0]};
        int mx[4] = {l[0], r[0], g[0], b[0]};
        for (int k = 1; k < n; ++k) {
            const int vk[4] = {l[k], r[k], g[k], b[k]};
            bool inside = true;
            for (int c = 0; c < 4; ++c) {
                mn[c] = std::min(mn[c], vk[c]);
                mx[c] = std::max(mx[c], vk[c]);
                // A run breaks as soon as any one of the four sets reaches the tolerance.
                if (mx[c] - mn[c] >= t)
                    inside = false;
            }
            if (inside) {
                ++cl;
                const int range = mx[0] - mn[0];
                if (cl > bestLen || (cl == bestLen && range < bestRange)) {
                    bestStart = cs;
                    bestLen = cl;
                    bestRange = range;
                }
            } else {
                cs = k;
                cl = 1;
                for (int c = 0; c < 4; ++c)
                    mn[c] = mx[c] = vk[c];
            }
        }
    } while (bestLen < 2 && pass < A);
    return RunResult{bestStart, bestLen};
}

// Reveal weight of a value outside the run [lo, hi].
inline int RevealWeight(int v, int lo, int hi)
{
    // The distance beyond the run's range is scaled down by 16, squared, then shifted right 8. For
    // example, v = hi+1600 gives d=100 and weight 10000>>8 = 39. Values inside [lo, hi] get 0.
    int d;
    if (v < lo)
        d = (v - lo) >> 4;
    else if (v > hi)
        d = (v - hi) >> 4;
    else
        return 0;
    return (d * d) >> 8;
}

// Returns row y of the weight map of exposure k. k is an exposure index, never a sorted position.
inline uint16_t* MapAt(const RZ_HDR_DATA* d, int k, int y, int w)
{
    return d->weightmap[k] + (size_t)y * (size_t)w;
}

// ---- the modes -------------------------------------------------------------------------
//
// Each mode gives its tracked channels, its mean arrays, how it turns the window sums of
// one exposure into its means (Store) and its rule at a pixel (Pixel).

struct Ctx {
    const RZ_DetailTaskRecord* v;
    const RZ_HDR_DATA* d;
    // A is the run tolerance, D is the window area (2r+1)², and F is the float parameter of the
    // Sigma and Create modes.
    int n, w, A, D;
    float F;
};

struct MedianMode {
    static constexpr int C = 1, M = 1;
    static constexpr bool kClip = false;
    static constexpr int kTracks[1] = {TRACK_BRIGHT};
    static void Store(const Band& b, const Ctx& c, int k, int x, const int64_t* ws, int64_t)
    {
        // Window brightness sum / 3D is the window mean of (R+G+B)/3, passed through the
        // compression table. For example, r=1 gives D=9.
        SetMean(b, 0, k, x, TableAt(ws[0] / (3 * c.D)));
    }
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        for (int k = 0; k < c.n; ++k)
            b.p1[k] = Mean(b, 0, k, x);
        ExposureOrder(b, b.p1);
        const RunResult run = DensestRun(b.vals, c.n, c.A);
        // Every exposure in the densest run gets full weight. The rest keep the 0 written by
        // RunDetail's clear.
        for (int i = run.start; i < run.start + run.length; ++i)
            MapAt(c.d, b.idx[i], y, c.w)[x] = 65535;
    }
};

struct MultiMedianMode {
    static constexpr int C = 3, M = 3;
    static constexpr bool kClip = false;
    static constexpr int kTracks[3] = {TRACK_RED, TRACK_GREEN, TRACK_BLUE};
    static void Store(const Band& b, const Ctx& c, int k, int x, const int64_t* ws, int64_t)
    {
        for (int ch = 0; ch < 3; ++ch)
            SetMean(b, ch, k, x, TableAt(ws[ch] / c.D));
    }
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        for (int k = 0; k < c.n; ++k)
            b.cnt[k] = 0;
        for (int ch = 0; ch < 3; ++ch) {
            for (int k = 0; k < c.n; ++k)
                b.p1[k] = Mean(b, ch, k, x);
            ExposureOrder(b, b.p1);
            const RunResult run = DensestRun(b.vals, c.n, c.A);
            for (int i = run.start; i < run.start + run.length; ++i)
                ++b.cnt[b.idx[i]];
        }
        // An exposure is marked only if it lies in the densest run of all three channels.
        for (int k = 0; k < c.n; ++k)
            if (b.cnt[k] == 3)
                MapAt(c.d, k, y, c.w)[x] = 65535;
    }
};

struct RGBMedianMode {
    static constexpr int C = 3, M = 4;
    static constexpr bool kClip = false;
    static constexpr int kTracks[3] = {TRACK_RED, TRACK_GREEN, TRACK_BLUE};
    static void Store(const Band& b, const Ctx& c, int k, int x, const int64_t* ws, int64_t)
    {
        SetMean(b, 0, k, x, TableAt((ws[0] + ws[1] + ws[2]) / (3 * c.D)));
        for (int ch = 0; ch < 3; ++ch)
            SetMean(b, ch + 1, k, x, TableAt(ws[ch] / c.D));
    }
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        for (int k = 0; k < c.n; ++k) {
            b.keys[k] = Mean(b, 0, k, x);
            b.p1[k] = Mean(b, 1, k, x);
            b.p2[k] = Mean(b, 2, k, x);
            b.p3[k] = Mean(b, 3, k, x);
            b.p4[k] = k;
        }
        // Sorts by luminance mean, carrying the three channel means and the exposure index in p4.
        // p4 then maps run positions back to exposures.
        RZ_quickSortInsertionRGB(b.keys, b.p1, b.p2, b.p3, b.p4, 0, c.n - 1);
        const RunResult run = DensestRun4(b.keys, b.p1, b.p2, b.p3, c.n, c.A);
        for (int i = run.start; i < run.start + run.length; ++i)
            MapAt(c.d, b.p4[i], y, c.w)[x] = 65535;
    }
};

struct LumBubbleMode : MedianMode {
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        const int n = c.n;
        // Half the first-pass tolerance, in integer division. For example, A=1 gives T=104.
        const int T = (208 * c.A) / 2;
        for (int k = 0; k < n; ++k)
            b.p1[k] = Mean(b, 0, k, x);
        ExposureOrder(b, b.p1);
        // Others within T of each ordered value: the values in (v - T, v + T) but itself.
        int lo = 0, hi = 0, best = 0;
        for (int p = 0; p < n; ++p) {
            const int v = b.vals[p];
            // lo stops at the first value above v−T, and hi at the first value not below v+T. The
            // count leaves out the value itself. Example with T=104 and vals {0,50,300}: the
            // counts are 1,1,0, so the first two exposures are marked.
            while (lo < n && b.vals[lo] <= v - T)
                ++lo;
            if (hi < p)
                hi = p;
            while (hi < n && b.vals[hi] < v + T)
                ++hi;
            const int count = hi - lo - 1 > 0 ? hi - lo - 1 : 0;
            b.cnt[p] = count;
            best = std::max(best, count);
        }
        // Every exposure that ties for the largest count is marked, not only one of them.
        for (int p = 0; p < n; ++p)
            if (b.cnt[p] == best)
                MapAt(c.d, b.idx[p], y, c.w)[x] = 65535;
    }
};

struct SigmaMode : MedianMode {
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        const int n = c.n;
        const float inv = 1.0f / (float)n;
        float sum = 0.0f;
        for (int k = 0; k < n; ++k)
            sum += (float)Mean(b, 0, k, x) * (1.0f / 65535.0f) / 3.0f;
        const float mu = sum * inv;
        float sq = 0.0f;
        for (int k = 0; k < n; ++k) {
            const float d = (float)Mean(b, 0, k, x) * (1.0f / 65535.0f) / 3.0f - mu;
            sq += d * d;
        }
        // The threshold is the standard deviation times (1.8F+0.1). When all means are equal,
        // theta is 0 and the strict test below writes nothing at that pixel.
        const float theta = std::sqrt(sq * inv) * (1.8f * c.F + 0.1f);
        for (int k = 0; k < n; ++k) {
            const float d = std::fabs((float)Mean(b, 0, k, x) * (1.0f / 65535.0f) / 3.0f - mu);
            if (d < theta)
                MapAt(c.d, k, y, c.w)[x] = (uint16_t)(int)((1.0f - d) * 65535.0f);
        }
    }
};

struct SimpleMedianMode : MedianMode {
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        for (int k = 0; k < c.n; ++k)
            b.p1[k] = Mean(b, 0, k, x);
        ExposureOrder(b, b.p1);
        // Marks the exposure at position n/2 of the order, the upper middle for an even n. For
        // example, n=4 takes position 2.
        MapAt(c.d, b.idx[c.n / 2], y, c.w)[x] = 65535;
    }
};

struct RevealLumMode : MedianMode {
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        for (int k = 0; k < c.n; ++k) {
            b.keys[k] = Mean(b, 0, k, x);
            b.p1[k] = k;
        }
        // Uses the plain sort with the exposure index as payload, not the packed keys, so the
        // order among equal means comes from that sort.
        RZ_quickSortInsertion(b.keys, b.p1, 0, c.n - 1);
        const RunResult run = DensestRun(b.keys, c.n, c.A);
        // lo and hi are the smallest and largest values of the densest run. Exposures inside that
        // range get weight 0 and are not written; those outside get a weight that grows with their
        // distance.
        const int lo = b.keys[run.start], hi = b.keys[run.start + run.length - 1];
        for (int k = 0; k < c.n; ++k) {
            const int wgt = RevealWeight(Mean(b, 0, k, x), lo, hi);
            if (wgt != 0)
                MapAt(c.d, k, y, c.w)[x] = (uint16_t)wgt;
        }
    }
};

struct DarkMode : MedianMode {
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        int best = 0;
        // The strict "<" keeps the lowest index among equal minima. BrightMode's ">" does the same
        // for maxima.
        for (int k = 1; k < c.n; ++k)
            if (Mean(b, 0, k, x) < Mean(b, 0, best, x))
                best = k;
        MapAt(c.d, best, y, c.w)[x] = 65535;
    }
};

struct BrightMode : MedianMode {
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        int best = 0;
        for (int k = 1; k < c.n; ++k)
            if (Mean(b, 0, k, x) > Mean(b, 0, best, x))
                best = k;
        MapAt(c.d, best, y, c.w)[x] = 65535;
    }
};

// Store and Pixel come from BrightMode. DetailRows reads Mode::kTracks, so this struct's own array
// replaces brightness with saturation, and the largest stored saturation mean wins.
struct SaturationMaximumMode : BrightMode {
    static constexpr int kTracks[1] = {TRACK_SAT};
};

struct RevealRGBMode {
    static constexpr int C = 4, M = 4;
    // kClip makes DetailRows clip the window at the left and right edges and pass the true pixel
    // count to Store.
    static constexpr bool kClip = true;
    static constexpr int kTracks[4] = {TRACK_BRIGHT, TRACK_RED, TRACK_GREEN, TRACK_BLUE};
    static void Store(const Band& b, const Ctx&, int k, int x, const int64_t* ws, int64_t count)
    {
        // Store uses the count rather than D and skips the compression table, so these means are
        // plain averages, luminance in 0..65535.
        SetMean(b, 0, k, x, (int)(ws[0] / (3 * count)));
        for (int ch = 1; ch < 4; ++ch)
            SetMean(b, ch, k, x, (int)(ws[ch] / count));
    }
    static void Pixel(const Band& b, const Ctx& c, int x, int y)
    {
        for (int k = 0; k < c.n; ++k) {
            b.keys[k] = Mean(b, 0, k, x);
            b.p1[k] = Mean(b, 1, k, x);
            b.p2[k] = Mean(b, 2, k, x);
            b.p3[k] = Mean(b, 3, k, x);
            b.p4[k] = k;
        }
        // A plain quicksort with the channel means and the exposure index carried along in p1..p4.
        RZ_quickSortRGB(b.keys, b.p1, b.p2, b.p3, b.p4, 0, c.n - 1);
        const RunResult run = DensestRun4(b.keys, b.p1, b.p2, b.p3, c.n, c.A);
        const int lo = b.keys[run.start], hi = b.keys[run.start + run.length - 1];
        for (int k = 0; k < c.n; ++k) {
            const int wgt = RevealWeight(Mean(b, 0, k, x), lo, hi);
            if (wgt != 0)
                MapAt(c.d, k, y, c.w)[x] = (uint16_t)wgt;
        }
    }
};

// The row task of a mode: running column sums over the window rows, a sliding window
// along each row, the means, then the mode's rule at every pixel.
template <class Mode>
void DetailRows(const TaskFuncParams& tp)
{
    auto& v = *static_cast<RZ_DetailTaskRecord*>(tp.pv);
    const RZ_HDR_DATA* d = v.data;
    const int n = v.count;
    // A missing record, no exposures or an empty band leaves the maps untouched.
    if (d == nullptr || n <= 0 || tp.yfrom >= tp.yto)
        return;
    const int w = d->width, h = d->height;
    if (w <= 0 || h <= 0)
        return;
    const int r = ClampI(v.detailradius, 0, kMaxDetailRadius);
    const int C = Mode::C;

    int* own = nullptr;
    // BandPass supplies a buffer sized for this mode through pdata1. Without one, the task
    // allocates its own; if that fails, the shared failed flag makes RunDetail return
    // RZ_ERR_NOMEMORY.
    int* buf = static_cast<int*>(tp.pdata1);
    if (buf == nullptr) {
        own = static_cast<int*>(RZ_FrameAlloc(BandInts(Mode::C, Mode::M, n, w) * sizeof(int)));
        if (own == nullptr) {
            v.failed.store(1);
            return;
        }
        buf = own;
    }
    const Band b = MakeBand(buf, Mode::C, Mode::M, n, w);
    // D is the window area, for example r=2 gives 25. It is used by the modes that divide by a
    // fixed count.
    Ctx c{&v, d, n, w, v.tolerance, (2 * r + 1) * (2 * r + 1), v.fparam};

    auto pixel = [&](int k, int x, int y) {
        // Exposures hold three uint16 channels per pixel, stored row by row.
        return d->exposure[k] + ((size_t)y * (size_t)w + (size_t)x) * 3;
    };
    // col returns the plane of column sums for channel ch of exposure k, w ints long.
    auto col = [&](int ch, int k) { return b.colsum + ((size_t)ch * n + k) * w; };

    // Column sums over rows yfrom - r .. yfrom + r, rows clamped.
    for (int k = 0; k < n; ++k)
        for (int ch = 0; ch < C; ++ch) {
            int* cs = col(ch, k);
            for (int x = 0; x < w; ++x)
                cs[x] = 0;
            // Rows outside the picture are clamped, so edge rows count several times. For example,
            // r=2 at yfrom=0 sums rows 0,0,0,1,2.
            for (int yy = tp.yfrom - r; yy <= tp.yfrom + r; ++yy) {
                const int ry = ClampI(yy, 0, h - 1);
                for (int x = 0; x < w; ++x)
                    cs[x] += TrackValue(pixel(k, x, ry), Mode::kTracks[ch]);
            }
        }

    for (int y = tp.yfrom; y < tp.yto; ++y) {
        for (int k = 0; k < n; ++k) {
            // The window sums are 64-bit because a window adds (2r+1)² values of up to 196605
            // each.
            int64_t ws[4] = {0, 0, 0, 0};
            const int* cs[4];
            for (int ch = 0; ch < C; ++ch)
                cs[ch] = col(ch, k);
            if (Mode::kClip) {
                // Columns clipped at the picture edges: the count varies.
                for (int ch = 0; ch < C; ++ch)
                    for (int dx = 0; dx <= r && dx < w; ++dx)
                        ws[ch] += cs[ch][dx];
                for (int x = 0; x < w; ++x) {
                    const int a = std::max(x - r, 0), e = std::min(x + r, w - 1);
                    // The count is the columns inside the picture times 2r+1 rows; the rows are
                    // always 2r+1 because the column sums repeat edge rows. For example, w=10,
                    // r=2, x=0 gives a=0, e=2, so 3·5 = 15.
                    Mode::Store(b, c, k, x, ws, (int64_t)(e - a + 1) * (2 * r + 1));
                    for (int ch = 0; ch < C; ++ch) {
                        // Slides the window one column to the right: adds the entering column and
                        // removes the leaving one, each only if it lies inside the picture.
                        if (x + r + 1 <= w - 1)
                            ws[ch] += cs[ch][x + r + 1];
                        if (x - r >= 0)
                            ws[ch] -= cs[ch][x - r];
                    }
                }
            } else {
                // Columns clamped: edge columns repeat.
                for (int ch = 0; ch < C; ++ch)
                    for (int dx = -r; dx <= r; ++dx)
                        ws[ch] += cs[ch][ClampI(dx, 0, w - 1)];
                for (int x = 0; x < w; ++x) {
                    Mode::Store(b, c, k, x, ws, 0);
                    // Clamped indexes keep the sliding sum equal to a window whose edge columns
                    // repeat.
                    const int add = ClampI(x + r + 1, 0, w - 1), sub = ClampI(x - r, 0, w - 1);
                    for (int ch = 0; ch < C; ++ch)
                        ws[ch] += cs[ch][add] - cs[ch][sub];
                }
            }
        }
        // Pixel runs only after the means of every exposure for row y are stored, because each
        // rule compares all exposures at x.
        for (int x = 0; x < w; ++x)
            Mode::Pixel(b, c, x, y);
        if (y + 1 < tp.yto) {
            // Moves the column sums down one row: adds the clamped row y+r+1 and removes the
            // clamped row y−r. For example, at y=0, r=2, it adds row 3 and removes row 0, giving
            // rows 0,0,1,2,3.
            const int ya = std::min(y + r + 1, h - 1), ys = std::max(y - r, 0);
            for (int k = 0; k < n; ++k)
                for (int ch = 0; ch < C; ++ch) {
                    int* cs = col(ch, k);
                    for (int x = 0; x < w; ++x)
                        cs[x] += TrackValue(pixel(k, x, ya), Mode::kTracks[ch]) -
                                 TrackValue(pixel(k, x, ys), Mode::kTracks[ch]);
                }
        }
    }
    // Frees only this task's own buffer. own stays null when BandPass supplied one.
    RZ_FrameFree(own);
}

// ---- drivers ---------------------------------------------------------------------------

int BatchCount(int rows)
{
    // The batch count is rows / (64 × threads), at least 2. For example, 4000 rows on 8 threads
    // gives 7 batches.
    const int b = (int)((float)rows / (float)(64 * RZ_FrameThreads()));
    return b < 2 ? 2 : b;
}

// One pass of a row task over the picture in batches; band j of a batch gets buffer
// bufs[j - 1] (null: the task allocates its own). Reports progress after every batch
// when progressCategory is given.
void BandPass(RZ_TaskFunc task, int height, int batches, int** bufs, bool report, int progressCategory,
              float start, float span)
{
    const int P = RZ_FrameThreads() * RZ_FrameMultiplier();
    int first = 0;
    for (int i = 0; i < batches; ++i) {
        for (int j = 1; j <= P; ++j) {
            // first carries over from band to band and batch to batch, so the bands tile the rows
            // without gaps. A band whose end is not past first is skipped.
            const int e = RZ_FrameMainBandEnd(j, i, batches, height);
            if (e <= first)
                continue;
            TaskParams.yfrom = first;
            TaskParams.yto = e;
            TaskParams.taskidx = j - 1;
            TaskParams.taskcount = P;
            // Band j uses bufs[j−1] in every batch. C_WaitTasks ends each batch before the next
            // one reuses the same buffers.
            TaskParams.pdata1 = bufs != nullptr ? bufs[j - 1] : nullptr;
            C_AddTask(task, TaskParams);
            first = e;
        }
        C_WaitTasks();
        if (report)
            C_AddMessage(progressCategory, start + span * 0.7f * (float)(i + 1) / (float)batches);
    }
    // Cleared so that later tasks started from TaskParams do not pick up buffers that RunDetail is
    // about to free.
    TaskParams.pdata1 = nullptr;
}

// channels and arrays size the band buffers exactly as the mode's DetailRows carves them.
struct ModeInfo {
    RZ_TaskFunc task;
    int channels, arrays;
    bool twiceBatches;  // the mode pass uses twice as many, smaller batches
    bool smooth;        // majority smoothing afterwards
};

template <class Mode>
ModeInfo Info(RZ_TaskFunc task, bool twiceBatches, bool smooth)
{
    return ModeInfo{task, Mode::C, Mode::M, twiceBatches, smooth};
}

// Fills the generic fields of the shared record from the first exposure and its weight map, zeroes
// TaskParams, and points tasks at s_dv over the full width.
void SetHead(RZ_HDR_DATA* data)
{
    s_dv.width = data->width;
    s_dv.height = data->height;
    s_dv.source = data->exposure[0];
    s_dv.destination = data->weightmap[0];
    s_dv.sourcechannels = 3;
    s_dv.destinationchannels = 1;
    s_dv.blendmode = 0;
    s_dv.opacity = 1.0f;
    s_dv.geometryrow = -1;
    s_dv.radius = 0;
    s_dv.step = 1;
    s_dv.localexpk = 0.0f;
    s_dv.params = nullptr;
    std::memset(&TaskParams, 0, sizeof(TaskParams));
    TaskParams.xto = data->width;
    TaskParams.pv = &s_dv;
}

int RunDetail(const ModeInfo& mi, RZ_HDR_DATA* data, int A, float F, int r, int n, int progressCategory,
              float c, float start, float span)
{
    // Slots 0..n−1 must all hold an exposure and a weight map. Unlike the depth map, a missing one
    // fails the whole call.
    if (data == nullptr || n < 0 || n > RZ_HDR_MAX_EXPOSURES)
        return RZ_ERR_NOBUFFER;
    for (int k = 0; k < n; ++k)
        if (data->exposure[k] == nullptr || data->weightmap[k] == nullptr)
            return RZ_ERR_NOBUFFER;
    const int w = data->width, h = data->height;
    // n = 0 or an empty picture succeeds without writing anything.
    if (n == 0 || w <= 0 || h <= 0)
        return RZ_OK;
    r = ClampI(r, 0, kMaxDetailRadius);
    const int P = RZ_FrameThreads() * RZ_FrameMultiplier();

    // One buffer per band of a batch, shared by the bands at that place of every batch.
    int** bufs = static_cast<int**>(RZ_FrameAlloc((size_t)P * sizeof(int*)));
    if (bufs == nullptr)
        return RZ_ERR_NOMEMORY;
    const size_t bytes = BandInts(mi.channels, mi.arrays, n, w) * sizeof(int);
    bool ok = true;
    for (int j = 0; j < P; ++j) {
        // After the first failed allocation the remaining entries stay null, and freeBufs releases
        // only what was allocated.
        bufs[j] = ok ? static_cast<int*>(RZ_FrameAlloc(bytes)) : nullptr;
        ok = ok && bufs[j] != nullptr;
    }
    auto freeBufs = [&]() {
        for (int j = 0; j < P; ++j)
            RZ_FrameFree(bufs[j]);
        RZ_FrameFree(bufs);
    };
    if (!ok) {
        freeBufs();
        return RZ_ERR_NOMEMORY;
    }
    uint16_t* scratch = nullptr;
    // The smoothing scratch map is requested before the mode pass, but its failure is only
    // reported after the pass has written the maps.
    if (mi.smooth && r > 0)
        scratch = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 2));

    SetHead(data);
    // The table must be built before the pass because Store reads it. The build also writes c into
    // s_dv.fparam, so F is stored only after this call.
    RZ_calcDetailCompressionTable(c);
    const size_t px = (size_t)w * (size_t)h;
    // The maps are cleared because the modes write only the exposures they mark.
    for (int k = 0; k < n; ++k)
        std::memset(data->weightmap[k], 0, px * sizeof(uint16_t));
    s_dv.fparam = F;
    s_dv.detailradius = r;
    s_dv.count = n;
    s_dv.tolerance = A;
    s_dv.data = data;
    s_dv.failed.store(0);

    // Modes flagged twiceBatches pass twice the row count, which roughly doubles the batches and
    // halves their size.
    BandPass(mi.task, h, BatchCount(mi.twiceBatches ? 2 * h : h), bufs, true, progressCategory, start,
             span);
    freeBufs();
    // Any task that could not allocate its band buffer turns the whole result into
    // RZ_ERR_NOMEMORY.
    int rc = s_dv.failed.load() ? RZ_ERR_NOMEMORY : RZ_OK;

    if (mi.smooth && r > 0) {
        if (scratch == nullptr)
            return RZ_ERR_NOMEMORY;  // the maps keep the unsmoothed result
        const int batches = BatchCount(h);
        for (int k = 0; k < n; ++k) {
            uint16_t* map = data->weightmap[k];
            for (int it = 0; it < r; ++it) {
                // Each iteration swaps source and destination between the map and scratch: even
                // iterations write scratch, odd ones write the map. For example, r=3 ends in
                // scratch, so the copy below brings the result back.
                s_dv.erodesource = (it & 1) ? scratch : map;
                s_dv.erodedestination = (it & 1) ? map : scratch;
                BandPass(RZ_TaskErode_calcPixelHDRDetailMedian, h, batches, nullptr, false,
                         progressCategory, start, span);
            }
            if (r & 1)
                std::memcpy(map, scratch, px * sizeof(uint16_t));
            // Progress is reported for every eighth map and for the last one.
            if ((k % 8) == 0 || k == n - 1)
                C_AddMessage(progressCategory, start + span * 0.7f + span * 0.3f * (float)(k + 1) / (float)n);
        }
    }
    return rc;
}

}  // namespace

size_t RZ_DetailBandInts(int n, int width)
{
    // Sized for the largest mode (four channels, four mean arrays), so a buffer of this size fits
    // any mode's band.
    return BandInts(4, 4, n, width);
}

// ---- compression table -----------------------------------------------------------------

void RZ_TaskPre_calcDetailCompressionTable(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_DetailTaskRecord*>(tp.pv);
    // The table maps i to y = h·(0.5·sin(π(u−½))+0.5) + u(1−h), with h = −1.7·fparam. u=0 gives 0,
    // u near ½ gives near ½, and u=1 gives 1 for any h. fparam = 0 gives a straight line.
    const float h = -1.7f * v.fparam;
    const float inv = 1.0f / 65535.0f;
    // The i < 65536 bound keeps the writes inside the table even for a larger range.
    for (int i = tp.yfrom; i < tp.yto && i < 65536; ++i) {
        const float u = (float)i * inv;
        const float s = std::sin((2.0f * u - 1.0f) * 3.1415927f * 0.5f);
        float y = h * (0.5f * s + 0.5f) + (float)i * (1.0f - h) * inv;
        y = y < 0.0f ? 0.0f : (y > 1.0f ? 1.0f : y);
        RZ_itemp_table[i] = (int)(65535.0f * y);
    }
}

// One task covers all 65536 entries and is waited on, so the table is complete on return.
void RZ_calcDetailCompressionTable(float c)
{
    s_dv.fparam = c;
    TaskFuncParams tp = TaskParams;
    tp.pv = &s_dv;
    tp.yfrom = 0;
    tp.yto = 65536;
    tp.taskidx = 0;
    tp.taskcount = 1;
    tp.pdata1 = nullptr;
    C_AddTask(RZ_TaskPre_calcDetailCompressionTable, tp);
    C_WaitTasks();
}

// ---- majority smoothing ----------------------------------------------------------------

void RZ_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_DetailTaskRecord*>(tp.pv);
    const int w = v.width, h = v.height;
    if (w <= 0 || h <= 0)
        return;
    // A pixel becomes 65535 when the 3×3 sum reaches five full values: a majority of nine when the
    // maps hold only 0 and 65535. Rows are clamped, so edge rows repeat.
    const int full = 5 * 65535;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* ra = v.erodesource + (size_t)std::max(y - 1, 0) * w;
        const uint16_t* rb = v.erodesource + (size_t)y * w;
        const uint16_t* rc = v.erodesource + (size_t)std::min(y + 1, h - 1) * w;
        uint16_t* out = v.erodedestination + (size_t)y * w;
        auto ct = [&](int x) { return (int)ra[x] + (int)rb[x] + (int)rc[x]; };
        if (w == 1) {
            // With a single column, that column stands for all three columns of the 3×3 window.
            out[0] = 3 * ct(0) >= full ? 65535 : 0;
            continue;
        }
        // Rolling totals of three columns. The edge columns count twice, as a clamped neighbour
        // would.
        int c0 = ct(0), c1 = ct(1);
        out[0] = 2 * c0 + c1 >= full ? 65535 : 0;
        for (int x = 1; x < w - 1; ++x) {
            const int c2 = ct(x + 1);
            out[x] = c0 + c1 + c2 >= full ? 65535 : 0;
            c0 = c1;
            c1 = c2;
        }
        out[w - 1] = c0 + 2 * c1 >= full ? 65535 : 0;
    }
}

// ---- row tasks -------------------------------------------------------------------------

void RZ_Task_calcPixelHDRDetailMedian(TaskFuncParams tp) { DetailRows<MedianMode>(tp); }
// Each row task runs DetailRows with its own mode, which fixes the tracks, the means and the rule
// at a pixel.
void RZ_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams tp) { DetailRows<MultiMedianMode>(tp); }
void RZ_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams tp) { DetailRows<RGBMedianMode>(tp); }
void RZ_Task_calcPixelHDRDetailLumBubble(TaskFuncParams tp) { DetailRows<LumBubbleMode>(tp); }
void RZ_Task_calcPixelHDRDetailSigma(TaskFuncParams tp) { DetailRows<SigmaMode>(tp); }
void RZ_Task_calcPixelHDRDetailSimpleMedian(TaskFuncParams tp) { DetailRows<SimpleMedianMode>(tp); }
void RZ_Task_calcPixelHDRDetailRevealLum(TaskFuncParams tp) { DetailRows<RevealLumMode>(tp); }
void RZ_Task_calcPixelHDRDetailCreateDark(TaskFuncParams tp) { DetailRows<DarkMode>(tp); }
void RZ_Task_calcPixelHDRDetailCreateBright(TaskFuncParams tp) { DetailRows<BrightMode>(tp); }
void RZ_Task_calcPixelHDRDetailCreateSaturationMaximum(TaskFuncParams tp)
{
    DetailRows<SaturationMaximumMode>(tp);
}
void RZ_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams tp) { DetailRows<RevealRGBMode>(tp); }

// ---- drivers ---------------------------------------------------------------------------

int RZ_calcPixelHDRDetailMedian(RZ_HDR_DATA* data, int A, int r, int n, int progressCategory, float c,
                                float start, float span)
{
    // The run-based modes take the tolerance A and pass F = 0.
    const ModeInfo mi = Info<MedianMode>(RZ_Task_calcPixelHDRDetailMedian, false, true);
    return RunDetail(mi, data, A, 0.0f, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailMultiMedian(RZ_HDR_DATA* data, int A, int r, int n, int progressCategory,
                                     float c, float start, float span)
{
    const ModeInfo mi = Info<MultiMedianMode>(RZ_Task_calcPixelHDRDetailMultiMedian, true, true);
    return RunDetail(mi, data, A, 0.0f, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailRGBMedian(RZ_HDR_DATA* data, int A, int r, int n, int progressCategory,
                                   float c, float start, float span)
{
    const ModeInfo mi = Info<RGBMedianMode>(RZ_Task_calcPixelHDRDetailRGBMedian, false, true);
    return RunDetail(mi, data, A, 0.0f, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailLumBubble(RZ_HDR_DATA* data, int A, int r, int n, int progressCategory,
                                   float c, float start, float span)
{
    const ModeInfo mi = Info<LumBubbleMode>(RZ_Task_calcPixelHDRDetailLumBubble, true, true);
    return RunDetail(mi, data, A, 0.0f, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailRevealLum(RZ_HDR_DATA* data, int A, int r, int n, int progressCategory,
                                   float c, float start, float span)
{
    // No majority smoothing here, so the graded reveal weights are left as computed.
    const ModeInfo mi = Info<RevealLumMode>(RZ_Task_calcPixelHDRDetailRevealLum, false, false);
    return RunDetail(mi, data, A, 0.0f, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailCreateSaturationMaximum(RZ_HDR_DATA* data, int r, int n, int progressCategory,
                                                 float F, float c, float start, float span)
{
    const ModeInfo mi = Info<SaturationMaximumMode>(RZ_Task_calcPixelHDRDetailCreateSaturationMaximum, false, true);
    // The Create, Simple and Sigma modes use no densest run, so A is 0, and F goes to the record.
    return RunDetail(mi, data, 0, F, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailCreateBright(RZ_HDR_DATA* data, int r, int n, int progressCategory, float F,
                                      float c, float start, float span)
{
    const ModeInfo mi = Info<BrightMode>(RZ_Task_calcPixelHDRDetailCreateBright, false, true);
    return RunDetail(mi, data, 0, F, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailCreateDark(RZ_HDR_DATA* data, int r, int n, int progressCategory, float F,
                                    float c, float start, float span)
{
    const ModeInfo mi = Info<DarkMode>(RZ_Task_calcPixelHDRDetailCreateDark, false, true);
    return RunDetail(mi, data, 0, F, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailSimpleMedian(RZ_HDR_DATA* data, int r, int n, int progressCategory, float F,
                                      float c, float start, float span)
{
    const ModeInfo mi = Info<SimpleMedianMode>(RZ_Task_calcPixelHDRDetailSimpleMedian, false, true);
    return RunDetail(mi, data, 0, F, r, n, progressCategory, c, start, span);
}

int RZ_calcPixelHDRDetailSigma(RZ_HDR_DATA* data, int r, int n, int progressCategory, float F, float c,
                               float start, float span)
{
    const ModeInfo mi = Info<SigmaMode>(RZ_Task_calcPixelHDRDetailSigma, false, true);
    return RunDetail(mi, data, 0, F, r, n, progressCategory, c, start, span);
}

// ---- sort routines ---------------------------------------------------------------------

namespace {

template <class... P>
inline void SwapAll(int i, int j, int* keys, P*... payloads)
{
    // Swaps the key and the same positions of every payload array, so rows stay together.
    std::swap(keys[i], keys[j]);
    (std::swap(payloads[i], payloads[j]), ...);
}

template <class... P>
void InsertionSortT(int lo, int end, int* keys, P*... payloads)
{
    // end is exclusive.
    for (int i = lo + 1; i < end; ++i) {
        int j = i;
        // Insert after the last entry not larger than it (stable).
        while (j > lo && keys[j - 1] > keys[j]) {
            SwapAll(j - 1, j, keys, payloads...);
            --j;
        }
    }
}

template <class... P>
void QuickSortInsertionT(int lo, int hi, int* keys, P*... payloads)
{
    if (lo >= hi)
        return;
    // hi is inclusive. Parts of more than 16 entries are partitioned around the middle key,
    // recursing into the left part and looping on the right; smaller parts are finished by
    // insertion sort.
    while (hi - lo > 15) {
        const int pivot = keys[(lo + hi) / 2];
        int i = lo, j = hi;
        for (;;) {
            while (keys[i] < pivot)
                ++i;
            while (keys[j] > pivot)
                --j;
            if (j < i)
                break;
            SwapAll(i, j, keys, payloads...);
            ++i;
            --j;
            if (j < i)
                break;
        }
        if (lo < j)
            QuickSortInsertionT(lo, j, keys, payloads...);
        // When i has passed hi, the right part is empty and sorting is done.
        if (hi <= i)
            return;
        lo = i;
    }
    // hi+1 because the insertion sort takes an exclusive end.
    InsertionSortT(lo, hi + 1, keys, payloads...);
}

template <class... P>
int PartitionT(int lo, int hi, int* keys, P*... payloads)
{
    // The first key is the pivot. After the final swap, the pivot sits at j, everything left of j
    // is ≤ pivot and everything right of j is > pivot.
    const int pivot = keys[lo];
    int i = lo, j = hi + 1;
    for (;;) {
        do
            ++i;
        while (i <= hi && keys[i] <= pivot);
        do
            --j;
        while (keys[j] > pivot);
        if (i >= j)
            break;
        SwapAll(i, j, keys, payloads...);
    }
    SwapAll(lo, j, keys, payloads...);
    return j;
}

template <class... P>
void QuickSortT(int lo, int hi, int* keys, P*... payloads)
{
    // Recurses on the left part and loops on the right.
    while (lo < hi) {
        const int p = PartitionT(lo, hi, keys, payloads...);
        QuickSortT(lo, p - 1, keys, payloads...);
        lo = p + 1;
    }
}

}  // namespace

void RZ_insertionSort(int* keys, int* payload, int lo, int end)
{
    InsertionSortT(lo, end, keys, payload);
}

void RZ_quickSortInsertion(int* keys, int* payload, int lo, int hi)
{
    QuickSortInsertionT(lo, hi, keys, payload);
}

void RZ_insertionSortRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int end)
{
    InsertionSortT(lo, end, keys, p1, p2, p3, p4);
}

void RZ_quickSortInsertionRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int hi)
{
    QuickSortInsertionT(lo, hi, keys, p1, p2, p3, p4);
}

int RZ_partition(int* keys, int* payload, int lo, int hi)
{
    return PartitionT(lo, hi, keys, payload);
}

void RZ_quickSort(int* keys, int* payload, int lo, int hi)
{
    QuickSortT(lo, hi, keys, payload);
}

int RZ_partitionRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int hi)
{
    return PartitionT(lo, hi, keys, p1, p2, p3, p4);
}

void RZ_quickSortRGB(int* keys, int* p1, int* p2, int* p3, int* p4, int lo, int hi)
{
    QuickSortT(lo, hi, keys, p1, p2, p3, p4);
}

void RZ_quickSortSingle(int* keys, int* payload, int count)
{
    // Works on a pointer and a count: it recurses on the first i entries, then moves the pointers
    // past them and loops on the rest.
    while (count > 1) {
        const int pivot = keys[count / 2];
        int i = 0, j = count - 1;
        for (;;) {
            while (keys[i] < pivot)
                ++i;
            while (keys[j] > pivot)
                --j;
            if (j <= i)
                break;
            std::swap(keys[i], keys[j]);
            std::swap(payload[i], payload[j]);
            ++i;
            --j;
        }
        RZ_quickSortSingle(keys, payload, i);
        keys += i;
        payload += i;
        count -= i;
    }
}

void RZ_quickSortSingle2(int* keys, int* second, int lo, int hi)
{
    // The same quicksort as RZ_quickSort, with second as the payload.
    QuickSortT(lo, hi, keys, second);
}
