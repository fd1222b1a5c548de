// Multi-level median-threshold bitmaps and congruence measures (see RZ_mtb.h).
#include "align/RZ_mtb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

namespace {

// There is one bin per 14-bit luminance step that LuminanceIndex produces; kMaxBoundaries is the
// boundary count of the largest scheme, kScheme12.
constexpr int kBins = 16384;
constexpr int kMaxBoundaries = 11;

// Luminance coefficients scaled to 14 bits.
struct LuminanceIndex {
    // Each coefficient is scaled by 16384, so a pixel's weighted sum carries 16 + 14 bits.
    int64_t cr, cg, cb;
    LuminanceIndex()
    {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
        cr = (int64_t)(r * 16384.0f);
        cg = (int64_t)(g * 16384.0f);
        cb = (int64_t)(b * 16384.0f);
    }
    // 0..16383; coefficients summing above 1 cannot index past the last bin.
    int operator()(const unsigned short* p) const
    {
        // Shifting out 16 bits leaves the 14-bit bin. A white pixel (65535 per channel) with
        // coefficients summing to 1 gives about 65535 x 16384 >> 16 = 16383.
        const int64_t l = (p[0] * cr + p[1] * cg + p[2] * cb) >> 16;
        return (int)std::min<int64_t>(std::max<int64_t>(l, 0), kBins - 1);
    }
    // Whether the weighted sum of any pixel fits 32 unsigned bits (every coefficient 0 to
    // 1): it is then never negative and 65535 x 3 x 16384 < 2^32.
    bool FitsUnsigned32() const
    {
        return cr >= 0 && cr <= 16384 && cg >= 0 && cg <= 16384 && cb >= 0 && cb <= 16384;
    }
};

// Maps rows [first, end) of `image` into `map`: the level of a pixel is the number of the
// N separating boundaries (bins, increasing) at or below its luminance bin, which is what
// the conversion's table holds, here counted with comparisons in 32-bit arithmetic so
// that the compiler can widen the loop. Only for coefficients that fit (FitsUnsigned32).
template <int N>
void MapByThresholds(const LuminanceIndex& lum, const int* thresholds, const unsigned short* image,
                     unsigned char* map, int width, int first, int end)
{
    // The caller guarantees FitsUnsigned32, so these casts keep the values and the sum below
    // cannot wrap.
    const uint32_t cr = (uint32_t)lum.cr, cg = (uint32_t)lum.cg, cb = (uint32_t)lum.cb;
    uint32_t t[N];
    for (int k = 0; k < N; ++k)
        t[k] = (uint32_t)thresholds[k];
    const size_t w = (size_t)width;
    for (int y = first; y < end; ++y) {
        const unsigned short* row = image + (size_t)y * w * 3;
        unsigned char* out = map + (size_t)y * w;
        for (size_t x = 0; x < w; ++x) {
            const uint32_t sum = (row[x * 3] * cr + row[x * 3 + 1] * cg + row[x * 3 + 2] * cb) >> 16;
            const uint32_t l = sum < (uint32_t)(kBins - 1) ? sum : (uint32_t)(kBins - 1);
            uint32_t level = 0;
            for (int k = 0; k < N; ++k)
                level += l >= t[k] ? 1u : 0u;
            out[x] = (unsigned char)level;
        }
    }
}

// One conversion: its boundary percentages, which of them separate levels, and which
// three it reports.
struct LevelScheme {
    // Number of entries of percent and separates in use, at most kMaxBoundaries.
    int count;
    // Cumulative percentage of sampled pixels at each boundary; it must increase, since the search
    // below only moves forward.
    int percent[kMaxBoundaries];
    // Boundaries marked false are only measured and reported; they do not change the map.
    bool separates[kMaxBoundaries];
    // Indices of the boundaries whose 0..1 positions go to out1, out2 and out3.
    int reported[3];
    // When set, the histogram is built from every pixel instead of a grid of about 400 x 400.
    bool fullHistogram;
};

// `bands` row bands map the pixels on the task pool (1: on the calling thread).
void ConvertLevels(const LevelScheme& scheme, const unsigned short* image, unsigned char* map,
                   int width, int height, float* out1, float* out2, float* out3, int bands = 1)
{
    if (!image || !map || width < 1 || height < 1)
        return;
    // Coefficients are read once here and shared by the histogram and the mapping.
    const LuminanceIndex lum;
    const size_t w = (size_t)width;

    // Histogram, sampled to about 400 x 400 pixels for larger pictures.
    int32_t hist[kBins];
    // The histogram (64 KB) and the level table (16 KB) live on the calling thread's stack.
    std::memset(hist, 0, sizeof(hist));
    int sx = 1, sy = 1;
    // Sampling starts once a side reaches 800 pixels: a 4000 x 3000 picture uses sx = 10 and sy =
    // 7, about 400 x 429 samples, while a 799 x 799 one counts every pixel.
    if (!scheme.fullHistogram && !(width / 400 <= 1 && height / 400 <= 1)) {
        sx = std::max(1, width / 400);
        sy = std::max(1, height / 400);
    }
    // Targets are taken from the samples actually counted, so sampling does not skew the
    // percentages.
    int64_t samples = 0;
    for (int y = 0; y < height; y += sy) {
        const unsigned short* row = image + (size_t)y * w * 3;
        for (int x = 0; x < width; x += sx) {
            ++hist[lum(row + (size_t)x * 3)];
            ++samples;
        }
    }

    // Boundaries in increasing order, each search continuing at the previous boundary's
    // bin; the first that is not exceeded before the last bin ends the search.
    float fraction[kMaxBoundaries];
    int position[kMaxBoundaries];
    const float step = 1.0f / 16383.0f;
    int bin = 0;
    int64_t cumulative = hist[0];
    bool missing = false;
    for (int k = 0; k < scheme.count; ++k) {
        // For example, 160000 samples at 17% give 27200; the boundary is the first bin whose
        // running count exceeds that, so the bins before it hold at most 17%.
        const int64_t target = samples * scheme.percent[k] / 100;
        if (!missing) {
            // bin never moves back, so boundaries come out nondecreasing and the whole search is
            // one pass over the histogram.
            while (cumulative <= target && bin < kBins - 1)
                cumulative += hist[++bin];
            missing = cumulative <= target;
        }
        if (missing) {
            fraction[k] = 1.0f;
            position[k] = kBins - 1;
        } else {
            // This is the boundary as a 0..1 fraction of the luminance range; position is the bin
            // derived back from it, and the map uses position.
            fraction[k] = (float)bin * step;
            position[k] = (int)(fraction[k] * 16383.0f);
        }
    }

    // Level of a bin: the number of separating boundaries at or below it.
    unsigned char table[kBins];
    std::memset(table, 0, sizeof(table));
    // Each separating boundary adds one to every bin from its position up; in kScheme2 only the
    // 95% boundary separates, which gives a 0/1 map.
    for (int k = 0; k < scheme.count; ++k) {
        if (!scheme.separates[k])
            continue;
        for (int i = position[k]; i < kBins; ++i)
            ++table[i];
    }

    // Separating boundaries in increasing order (the table counts those at or below a bin).
    int thresholds[kMaxBoundaries];
    int separating = 0;
    for (int k = 0; k < scheme.count; ++k)
        if (scheme.separates[k])
            thresholds[separating++] = position[k];
    // The threshold path needs coefficients that fit unsigned 32-bit arithmetic; other sets use
    // the table with the 64-bit LuminanceIndex.
    const bool narrow = lum.FitsUnsigned32();
    // Each band writes only its own rows of map and reads the histogram results, which are
    // complete before the bands start.
    RZ_ForRowBands(height, bands, [&](int first, int end) {
        // The four schemes have 1, 3, 5 and 11 separating boundaries; any other count, or wide
        // coefficients, falls through to the table.
        switch (narrow ? separating : 0) {
        case 1:
            MapByThresholds<1>(lum, thresholds, image, map, width, first, end);
            return;
        case 3:
            MapByThresholds<3>(lum, thresholds, image, map, width, first, end);
            return;
        case 5:
            MapByThresholds<5>(lum, thresholds, image, map, width, first, end);
            return;
        case 11:
            MapByThresholds<11>(lum, thresholds, image, map, width, first, end);
            return;
        default:
            break;
        }
        for (int y = first; y < end; ++y) {
            const unsigned short* row = image + (size_t)y * w * 3;
            unsigned char* out = map + (size_t)y * w;
            for (int x = 0; x < width; ++x)
                out[x] = table[lum(row + (size_t)x * 3)];
        }
    });

    // kScheme6 reports its 1st, 3rd and 5th boundaries (17, 50, 83%), and kScheme12 its 2nd, 6th
    // and 10th, which are the same percentages.
    float* outs[3] = {out1, out2, out3};
    for (int i = 0; i < 3; ++i)
        if (outs[i])
            *outs[i] = fraction[scheme.reported[i]];
}

// kScheme2 separates only at 95%, builds its histogram from every pixel and reports 17, 50 and
// 95%.
const LevelScheme kScheme2 = {3, {17, 50, 95}, {false, false, true}, {0, 1, 2}, true};
const LevelScheme kScheme4 = {3, {17, 50, 83}, {true, true, true}, {0, 1, 2}, false};
const LevelScheme kScheme6 = {5, {17, 33, 50, 66, 83}, {true, true, true, true, true},
                              {0, 2, 4}, false};
const LevelScheme kScheme12 = {11,
                               {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92},
                               {true, true, true, true, true, true, true, true, true, true, true},
                               {1, 5, 9},
                               false};

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool MapUsable(const unsigned char* map, const unsigned char* temp, int width, int height)
{
    return map && temp && width >= 1 && height >= 1;
}

int64_t CountEqual(const unsigned char* a, const unsigned char* b, size_t n)
{
    int64_t count = 0;
    for (size_t i = 0; i < n; ++i)
        count += a[i] == b[i];
    return count;
}

// Per-thread pointer to a count of busy jobs; null means the thread shares nothing and gets the
// full band count.
thread_local const std::atomic<int>* t_bandShare = nullptr;

}  // namespace

// ---- band count ------------------------------------------------------------------------------

void RZ_AlignSetThreadBandShare(const std::atomic<int>* busy)
{
    // Only the calling thread's share changes; other threads keep their own pointer.
    t_bandShare = busy;
}

int RZ_AlignBands()
{
    const int ideal = std::max(1, RZ_idealThreadCount);
    if (!t_bandShare)
        return ideal;
    const int busy = std::max(1, t_bandShare->load(std::memory_order_relaxed));
    // Threads are split among busy jobs, rounding up: ideal 8 with 3 busy gives (8 + 2) / 3 = 3
    // bands, and the result never exceeds ideal.
    return std::min(ideal, (ideal + busy - 1) / busy);
}

int RZ_AlignRowBands()
{
    const int ideal = std::max(1, RZ_idealThreadCount);
    // While fewer jobs than threads are busy, row-banded work still takes all threads; otherwise
    // the share applies.
    if (t_bandShare && t_bandShare->load(std::memory_order_relaxed) < ideal)
        return ideal;
    return RZ_AlignBands();
}

// ---- conversions ----------------------------------------------------------------------------

void RZ_convertToMTB(const unsigned short* image, unsigned char* map, int width, int height,
                     float* fraction17, float* fraction50, float* fraction83)
{
    // Same as the six-level conversion, run on the calling thread.
    RZ_convertToMTB6(image, map, width, height, fraction17, fraction50, fraction83);
}

void RZ_MT_convertToMTB(const unsigned short* image, unsigned char* map, int width, int height,
                        float* fraction17, float* fraction50, float* fraction83)
{
    // Six levels, with the mapping split into row bands on the task pool.
    ConvertLevels(kScheme6, image, map, width, height, fraction17, fraction50, fraction83,
                  RZ_AlignRowBands());
}

void RZ_convertToMTB2(const unsigned short* image, unsigned char* map, int width, int height,
                      float* fraction17, float* fraction50, float* fraction95)
{
    ConvertLevels(kScheme2, image, map, width, height, fraction17, fraction50, fraction95);
}

void RZ_convertToMTB4(const unsigned short* image, unsigned char* map, int width, int height,
                      float* fraction17, float* fraction50, float* fraction83)
{
    ConvertLevels(kScheme4, image, map, width, height, fraction17, fraction50, fraction83);
}

void RZ_convertToMTB6(const unsigned short* image, unsigned char* map, int width, int height,
                      float* fraction17, float* fraction50, float* fraction83)
{
    ConvertLevels(kScheme6, image, map, width, height, fraction17, fraction50, fraction83);
}

void RZ_convertToMTB12(const unsigned short* image, unsigned char* map, int width, int height,
                       float* fraction17, float* fraction50, float* fraction83)
{
    ConvertLevels(kScheme12, image, map, width, height, fraction17, fraction50, fraction83);
}

// ---- smoothing -------------------------------------------------------------------------------

void RZ_smoothMTB(int size, int width, int height, unsigned char* map, unsigned char* temp)
{
    // The 4x4 path needs more than 4 pixels per side; smaller maps and other sizes go to the
    // general box filter.
    if (size == 2 && width > 4 && height > 4)
        RZ_smoothMTB4x4(width, height, map, temp);
    else
        RZ_smoothMTBNxN(size, width, height, map, temp);
}

namespace {

// RZ_smoothMTB4x4 in `bands` row bands per pass (1: on the calling thread).
void Smooth4x4(int width, int height, unsigned char* map, unsigned char* temp, int bands)
{
    if (!MapUsable(map, temp, width, height))
        return;
    const size_t w = (size_t)width;
    const int last = width - 1;
    // Horizontal: x-1 .. x+2 of the row into temp.
    RZ_ForRowBands(height, bands, [&](int first, int end) {
        const auto edge = [&](const unsigned char* s, int x) {
            // Four bytes sum to at most 1020, so >> 2 stays within 0..255.
            return (unsigned char)((s[Clamp(x - 1, 0, last)] + s[x] + s[Clamp(x + 1, 0, last)] +
                                    s[Clamp(x + 2, 0, last)]) >>
                                   2);
        };
        for (int y = first; y < end; ++y) {
            const unsigned char* s = map + (size_t)y * w;
            unsigned char* d = temp + (size_t)y * w;
            // The inner columns without a branch, so that the compiler can widen the loop;
            // the first column and the last two repeat the edge.
            d[0] = edge(s, 0);
            // x + 2 <= last keeps every neighbour inside the row, so no clamping is needed here.
            for (int x = 1; x + 2 <= last; ++x)
                d[x] = (unsigned char)((s[x - 1] + s[x] + s[x + 1] + s[x + 2]) >> 2);
            // Starting at max(1, last - 1) fills the last two columns; with width 5, the inner
            // loop covers 1..2 and this one 3..4.
            for (int x = std::max(1, last - 1); x <= last; ++x)
                d[x] = edge(s, x);
        }
    });
    // Vertical: rows y-1 .. y+2 of temp back into the map.
    const int lastRow = height - 1;
    // This pass reads temp rows up to two beyond its band, so the horizontal pass must have
    // covered every row before this second call begins.
    RZ_ForRowBands(height, bands, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // A 4-wide window cannot be centred; like the horizontal pass, it reaches one row back
            // and two forward, clamped at the edges.
            const unsigned char* r0 = temp + (size_t)Clamp(y - 1, 0, lastRow) * w;
            const unsigned char* r1 = temp + (size_t)y * w;
            const unsigned char* r2 = temp + (size_t)Clamp(y + 1, 0, lastRow) * w;
            const unsigned char* r3 = temp + (size_t)Clamp(y + 2, 0, lastRow) * w;
            unsigned char* d = map + (size_t)y * w;
            for (int x = 0; x < width; ++x)
                d[x] = (unsigned char)((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
        }
    });
}

}  // namespace

void RZ_smoothMTB4x4(int width, int height, unsigned char* map, unsigned char* temp)
{
    Smooth4x4(width, height, map, temp, 1);
}

void RZ_MT_smoothMTB(int size, int width, int height, unsigned char* map, unsigned char* temp)
{
    if (size == 2 && width > 4 && height > 4)
        Smooth4x4(width, height, map, temp, RZ_AlignRowBands());
    else
        RZ_smoothMTBNxN(size, width, height, map, temp);
}

void RZ_smoothMTBNxN(int size, int width, int height, unsigned char* map, unsigned char* temp)
{
    if (!MapUsable(map, temp, width, height))
        return;
    // The radius is capped at width - 1; an n of 0 or below (width 1, or size 0 or less) leaves
    // the map unchanged.
    const int n = size >= width ? width - 1 : size;
    if (n <= 0)
        return;
    // Fixed-point reciprocal of the 2n-wide window: n = 3 gives 174762, and a full window of 6 x
    // 255 = 1530 maps to (1530 x 174762) >> 20 = 254.
    const int64_t mul = (int64_t)(1 << 20) / (2 * (int64_t)n);
    const size_t w = (size_t)width;

    // Horizontal: running sum of p-n+1 .. p+n (edges repeated) into temp.
    const int lastCol = width - 1;
    for (int y = 0; y < height; ++y) {
        const unsigned char* s = map + (size_t)y * w;
        unsigned char* d = temp + (size_t)y * w;
        int64_t sum = 0;
        // The initial window for x = 0 covers k = -n+1 .. n, 2n values with the first column
        // repeated.
        for (int k = -n + 1; k <= n; ++k)
            sum += s[Clamp(k, 0, lastCol)];
        for (int x = 0; x < width; ++x) {
            d[x] = (unsigned char)((sum * mul) >> 20);
            // Slides to x + 1 by adding column x + n + 1 and dropping x - n + 1, both clamped.
            sum += s[Clamp(x + n + 1, 0, lastCol)] - s[Clamp(x - n + 1, 0, lastCol)];
        }
    }

    // Vertical: running column sums over rows p-n+1 .. p+n of temp back into the map.
    int64_t* sums = static_cast<int64_t*>(std::calloc(w, sizeof(int64_t)));
    if (!sums)
        return;
    const int lastRow = height - 1;
    for (int k = -n + 1; k <= n; ++k) {
        const unsigned char* r = temp + (size_t)Clamp(k, 0, lastRow) * w;
        for (size_t x = 0; x < w; ++x)
            sums[x] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* d = map + (size_t)y * w;
        const unsigned char* add = temp + (size_t)Clamp(y + n + 1, 0, lastRow) * w;
        const unsigned char* sub = temp + (size_t)Clamp(y - n + 1, 0, lastRow) * w;
        for (size_t x = 0; x < w; ++x) {
            d[x] = (unsigned char)((sums[x] * mul) >> 20);
            sums[x] += add[x] - sub[x];
        }
    }
    std::free(sums);
}

void RZ_smoothmedianMTB3x3(int width, int height, unsigned char* map, unsigned char* temp)
{
    if (!MapUsable(map, temp, width, height))
        return;
    const size_t w = (size_t)width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char v[9];
            int k = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                // Edge pixels repeat their border neighbours, so each window always has nine
                // values.
                const unsigned char* r = map + (size_t)Clamp(y + dy, 0, height - 1) * w;
                for (int dx = -1; dx <= 1; ++dx)
                    v[k++] = r[Clamp(x + dx, 0, width - 1)];
            }
            // The partial sort puts the median of the nine at index 4.
            std::nth_element(v, v + 4, v + 9);
            temp[(size_t)y * w + x] = v[4];
        }
    }
    // Results go to temp first so that later windows read unfiltered neighbours; the copy then
    // replaces the whole map.
    std::memcpy(map, temp, w * (size_t)height);
}

// ---- congruence --------------------------------------------------------------------------------

float RZ_calcMTBcongruence(const unsigned char* mapA, const unsigned char* mapB, int width,
                           int height)
{
    if (!mapA || !mapB || width < 1 || height < 1)
        return 0.0f;
    const size_t w = (size_t)width;
    int64_t count = 0;
    // Samples every fourth row and column, and the divisor is a sixteenth of the pixel count, so a
    // 16 x 16 map gives 16 samples over 16.
    for (int y = 0; y < height; y += 4) {
        const unsigned char* a = mapA + (size_t)y * w;
        const unsigned char* b = mapB + (size_t)y * w;
        for (int x = 0; x < width; x += 4)
            count += a[x] == b[x];
    }
    return (float)count / ((float)width * (float)height * 0.0625f);
}

float RZ_calcMTBcongruenceFull(const unsigned char* mapA, const unsigned char* mapB, int width,
                               int height)
{
    if (!mapA || !mapB || width < 1 || height < 1)
        return 0.0f;
    const size_t n = (size_t)width * (size_t)height;
    return (float)((double)CountEqual(mapA, mapB, n) / (double)n);
}

void RZ_task_calcMTBcongruenceFull(TaskFuncParams tp)
{
    // Each task counts its rows yfrom..yto into its own slot taskidx, so tasks never write the
    // same memory.
    const RZ_MTBCongruenceJob* job = static_cast<const RZ_MTBCongruenceJob*>(tp.pdata1);
    const size_t w = (size_t)job->width;
    const size_t from = (size_t)tp.yfrom * w, to = (size_t)tp.yto * w;
    job->counts[tp.taskidx] = CountEqual(job->mapA + from, job->mapB + from, to - from);
}

float RZ_MT_calcMTBcongruenceFull(const unsigned char* mapA, const unsigned char* mapB,
                                  int width, int height)
{
    if (!mapA || !mapB || width < 1 || height < 1)
        return 0.0f;
    const int bands = RZ_AlignRowBands();
    int64_t* counts = static_cast<int64_t*>(std::malloc((size_t)bands * sizeof(int64_t)));
    if (!counts)
        return 0.0f;
    for (int i = 0; i < bands; ++i)
        counts[i] = 0;  // empty bands count nothing
    RZ_MTBCongruenceJob job{width, mapA, mapB, counts};
    TaskFuncParams tp;
    // Zeroed so that every field not set below is 0 for the task.
    std::memset(&tp, 0, sizeof(tp));
    tp.xfrom = 0;
    tp.xto = width;
    tp.pdata1 = &job;
    // Bands the pool refuses (cancel request) are counted on this thread.
    RZ_RunBands(RZ_task_calcMTBcongruenceFull, &tp, height, bands, RZ_BANDS_RUN_REFUSED_HERE);
    int64_t total = 0;
    for (int i = 0; i < bands; ++i)
        total += counts[i];
    std::free(counts);
    // Band counts are summed first, then divided by all pixels in double.
    return (float)((double)total / ((double)width * (double)height));
}

float RZ_calcRGBcongruenceFull(const unsigned short* imageA, const unsigned short* imageB,
                               int width, int height)
{
    if (!imageA || !imageB || width < 1 || height < 1)
        return 0.0f;
    const float inv = 1.0f / 65535.0f;
    const size_t n = (size_t)width * (size_t)height;
    // A double sum: a float one stops growing on pictures of a few megapixels.
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned short* a = imageA + i * 3;
        const unsigned short* b = imageB + i * 3;
        // Equal pixels add 0, so two identical pictures score 1.
        const RZ_float3 u = RZ_normalize(a[0] * inv, a[1] * inv, a[2] * inv);
        const RZ_float3 v = RZ_normalize(b[0] * inv, b[1] * inv, b[2] * inv);
        sum += RZ_length(u.x - v.x, u.y - v.y, u.z - v.z);
    }
    return (float)(1.0 - sum / (double)n);
}

float RZ_UI_GetAverageLuminanceDistance(const unsigned short* image, float width, float height,
                                        float target)
{
    // Sizes arrive as float and are truncated to whole pixels.
    const int w = (int)width, h = (int)height;
    if (!image || w < 1 || h < 1)
        return 0.0f;
    float cr = 0.0f, cg = 0.0f, cb = 0.0f;
    RZ_UI_GetLuminanzConvRGB(&cr, &cg, &cb);
    double sum = 0.0;
    int64_t samples = 0;
    for (int y = 0; y < h; y += 4) {
        const unsigned short* row = image + (size_t)y * (size_t)w * 3;
        for (int x = 0; x < w; x += 4) {
            const unsigned short* p = row + (size_t)x * 3;
            const float l = (p[0] * cr + p[1] * cg + p[2] * cb) / 65535.0f;
            const float d = target - l;
            // Each term is the squared distance of a sample's 0..1 luminance from target; the
            // result is their root mean.
            sum += d * d;
            ++samples;
        }
    }
    // The divisor counts whole 4 x 4 blocks; a picture narrower or lower than 4 pixels
    // has none and is divided by its sample count instead.
    int64_t divisor = (int64_t)(h >> 2) * (int64_t)(w >> 2);
    if (divisor <= 0)
        divisor = samples;
    return (float)std::sqrt(sum / (double)divisor);
}

float RZ_UI_CalcImageCongruenceConstantSrc(const unsigned char* referenceMap, unsigned char* temp,
                                           unsigned char* map, const unsigned short* image,
                                           int width, int height)
{
    if (!referenceMap || !temp || !map || !image || width < 1 || height < 1)
        return 0.0f;
    // referenceMap must come from the same conversion and 4x4 smoothing, as
    // RZ_UI_CalcImageCongruence makes it, for the comparison to match.
    RZ_convertToMTB(image, map, width, height, nullptr, nullptr, nullptr);
    RZ_smoothMTB(2, width, height, map, temp);
    return RZ_calcMTBcongruenceFull(referenceMap, map, width, height);
}

float RZ_UI_CalcImageCongruence(const unsigned short* imageA, const unsigned short* imageB,
                                int width, int height)
{
    if (!imageA || !imageB || width < 1 || height < 1)
        return 0.0f;
    const size_t n = (size_t)width * (size_t)height;
    // One block holds both maps and the smoothing buffer, n bytes each, and is freed in one call.
    unsigned char* block = static_cast<unsigned char*>(std::malloc(3 * n));
    if (!block)
        return 0.0f;
    unsigned char* a = block;
    unsigned char* b = block + n;
    unsigned char* temp = block + 2 * n;
    RZ_convertToMTB(imageA, a, width, height, nullptr, nullptr, nullptr);
    RZ_smoothMTB(2, width, height, a, temp);
    // temp is reused: a is already smoothed, and this call converts and smooths imageB into b.
    const float c = RZ_UI_CalcImageCongruenceConstantSrc(a, temp, b, imageB, width, height);
    std::free(block);
    return c;
}

bool RZ_UI_CalcImageCongruencePossible(const unsigned short* image, int width, int height)
{
    if (!image || width < 1 || height < 1)
        return false;
    unsigned char* map =
        static_cast<unsigned char*>(std::malloc((size_t)width * (size_t)height));
    if (!map)
        return false;
    float f17 = 0.0f, f83 = 0.0f;
    // Only the 17% and 83% boundaries are needed; the 50% one is not requested.
    RZ_convertToMTB(image, map, width, height, &f17, nullptr, &f83);
    std::free(map);
    // f17 > 0.97 means at least 83% of sampled pixels lie in the brightest 3% of bins, and f83 <
    // 0.03 that more than 83% lie in the darkest 3%; such pictures are rejected.
    return !(f17 > 0.97f || f83 < 0.03f);
}
