// Weight-map normalisation, smoothing of one map, the weighted fusion with its output
// sigmoid and statistics, and the soft erosion of 16-bit maps.
#include "fusion/RZ_normalize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include "RZ_kernels.h"
#include "core/RZ_erode.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_lutpasses.h"
#include "fusion/RZ_fusionstats.h"
#include "fusion/RZ_depthmap.h"
#include "fusion/RZ_fusioncommon.h"
#include "fusion/RZ_fusion_outputs.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

float EVmin = 1e10f;
float EVmin2 = 1e10f;
float EVmax = 1e-8f;

// ---------------------------------------------------------------------------------------
// Fusion statistics
// ---------------------------------------------------------------------------------------

namespace {

struct PendingBand {
    int firstRow;
    RZ_FusionBandStats stats;
};

std::mutex s_pendingLock;
std::vector<PendingBand> s_pending;

}  // namespace

void RZ_FusionBandStats::Prune()
{
    size_t drop = 0;
    while (drop < minima.size() && minima[drop] >= others)
        ++drop;
    if (drop > 0)
        minima.erase(minima.begin(), minima.begin() + (std::ptrdiff_t)drop);
    // Grow the threshold so that a band whose minima all stay useful is compacted a
    // logarithmic number of times only.
    pruneAt = std::max<size_t>(4096, minima.size() * 2);
}

bool RZ_FusionStatsSubmit(int firstRow, RZ_FusionBandStats&& stats)
{
    try {
        stats.Prune();
        stats.minima.shrink_to_fit();
        std::lock_guard<std::mutex> lock(s_pendingLock);
        s_pending.push_back(PendingBand{firstRow, std::move(stats)});
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void RZ_UI_ResetHDRFusionStatistics()
{
    std::lock_guard<std::mutex> lock(s_pendingLock);
    s_pending.clear();
    s_pending.shrink_to_fit();
    EVmin = 1e10f;
    EVmin2 = 1e10f;
    EVmax = 1e-8f;
}

void RZ_UI_MergeHDRFusionStatistics()
{
    std::vector<PendingBand> bands;
    {
        std::lock_guard<std::mutex> lock(s_pendingLock);
        bands.swap(s_pending);
    }
    std::stable_sort(bands.begin(), bands.end(),
                     [](const PendingBand& a, const PendingBand& b) { return a.firstRow < b.firstRow; });
    for (const PendingBand& band : bands) {
        const RZ_FusionBandStats& s = band.stats;
        if (s.others < EVmin2)
            EVmin2 = s.others;
        // The smallest running minimum of the band above EVmin as the earlier bands left it
        // (minima fall, so search from the back).
        auto it = std::upper_bound(s.minima.rbegin(), s.minima.rend(), EVmin);
        if (it != s.minima.rend() && *it < EVmin2)
            EVmin2 = *it;
        if (s.evmin < EVmin)
            EVmin = s.evmin;
        if (s.evmax > EVmax)
            EVmax = s.evmax;
    }
}

// ---------------------------------------------------------------------------------------
// Sigmoid
// ---------------------------------------------------------------------------------------

void RZ_calcHDRSigmoidCoefficients(float* slope, float* shift, float* low, float* high, float s)
{
    const float a = 2.0f * std::fabs(s - 0.5f) * 0.7f + 0.1f;
    const float b = s * (-1.722f) + 1.732f;
    if (slope)
        *slope = a;
    if (shift)
        *shift = b;
    if (low)
        *low = 1.0f / (b * std::exp(5.0f * a) + 1.0f);
    if (high)
        *high = 1.0f / (b * std::exp(-5.0f * a) + 1.0f);
}

// ---------------------------------------------------------------------------------------
// Normalisation
// ---------------------------------------------------------------------------------------

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_NORMALIZE_WIDE 1

namespace {

bool WideFusion()
{
    static const bool s_wide = __builtin_cpu_supports("avx2") != 0;
    return s_wide;
}

// Winner takes all over one row of the n maps, sixteen pixels at a time (AVX2): the
// maximum of the maps, then each map in turn 65535 where it holds the maximum and is at
// least 255 (the background map: at least 0), else 0. Per pixel the maximum is taken
// before any map is written and the maps are written in their order, as the one-pixel
// loops do. Columns from `done` on are left to the caller; returns that column.
__attribute__((target("avx2"))) size_t WinnerTakesAll16(unsigned short* const* maps, int n, size_t row, size_t w,
                                                        int background)
{
    size_t x = 0;
    const __m256i floor255 = _mm256_set1_epi16(255);
    for (; x + 16 <= w; x += 16) {
        __m256i top = _mm256_setzero_si256();
        for (int i = 0; i < n; ++i)
            top = _mm256_max_epu16(top, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(maps[i] + row + x)));
        for (int i = 0; i < n; ++i) {
            __m256i* p = reinterpret_cast<__m256i*>(maps[i] + row + x);
            const __m256i m = _mm256_loadu_si256(p);
            __m256i win = _mm256_cmpeq_epi16(m, top);
            if (i != background)
                win = _mm256_and_si256(win, _mm256_cmpeq_epi16(_mm256_max_epu16(m, floor255), m));
            _mm256_storeu_si256(p, win);
        }
    }
    return x;
}

}  // namespace
#endif

int RZ_UI_normalizeWeightmaps(RZ_HDR_DATA* data, int first, int end, int background)
{
    if (!data)
        return RZ_ERR_NOBUFFER;
    const int width = data->width;
    if (!RZ_HDRFusionClipRows(data, first, end))
        return RZ_OK;

    unsigned short* maps[RZ_HDR_MAX_EXPOSURES];
    int n = 0;
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i)
        if (data->weightmap[i])
            maps[n++] = data->weightmap[i];
    if (n <= 1)
        return RZ_OK;

    const size_t w = (size_t)width;
    const int hdrMode = RZ_UI_GetHDRNormalizeMode();
    const int focusMode = RZ_UI_GetFocusNormalizeMode();
    if (hdrMode != 0 && focusMode != 0 && focusMode != 1)
        return RZ_OK;

    if (hdrMode == 0) {
        // Proportional shares: F = floor(2^24 / S); w F never exceeds 2^24.
        uint32_t* factor = (uint32_t*)std::malloc(w * sizeof(uint32_t));
        if (!factor)
            return RZ_ERR_NOMEMORY;
        for (int y = first; y < end; ++y) {
            const size_t row = (size_t)y * w;
            std::memset(factor, 0, w * sizeof(uint32_t));
            for (int i = 0; i < n; ++i) {
                const unsigned short* m = maps[i] + row;
                for (size_t x = 0; x < w; ++x)
                    factor[x] += m[x];
            }
            for (size_t x = 0; x < w; ++x)
                factor[x] = factor[x] > 0 ? 16777216u / factor[x] : 0u;
            for (int i = 0; i < n; ++i) {
                unsigned short* m = maps[i] + row;
                for (size_t x = 0; x < w; ++x) {
                    const uint32_t v = ((uint32_t)m[x] * factor[x]) >> 8;
                    m[x] = (unsigned short)std::min<uint32_t>(v, 65535u);
                }
            }
        }
        std::free(factor);
        return RZ_OK;
    }

    // Focus-stacking rules: the maximum per pixel, and how many maps hold it.
    int* block = (int*)std::malloc(2 * w * sizeof(int));
    if (!block)
        return RZ_ERR_NOMEMORY;
    int* maxima = block;
    int* counts = block + w;
    const int bg = background != 0 ? 0 : n - 1;
    for (int y = first; y < end; ++y) {
        const size_t row = (size_t)y * w;
        size_t done = 0;  // columns already normalised
#ifdef RZ_NORMALIZE_WIDE
        if (focusMode == 1 && WideFusion())
            done = WinnerTakesAll16(maps, n, row, w, bg);
#endif
        for (size_t x = 0; x < w; ++x) {
            maxima[x] = 0;
            counts[x] = 0;
        }
        for (int i = 0; i < n; ++i) {
            const unsigned short* m = maps[i] + row;
            for (size_t x = done; x < w; ++x)
                if (m[x] > maxima[x])
                    maxima[x] = m[x];
        }
        if (focusMode == 0) {
            for (int i = 0; i < n; ++i) {
                const unsigned short* m = maps[i] + row;
                for (size_t x = 0; x < w; ++x)
                    counts[x] += m[x] == maxima[x];
            }
            for (int i = 0; i < n; ++i) {
                unsigned short* m = maps[i] + row;
                for (size_t x = 0; x < w; ++x)
                    m[x] = m[x] == maxima[x] ? (unsigned short)(m[x] / counts[x]) : 0;
            }
        } else {
            for (int i = 0; i < n; ++i) {
                unsigned short* m = maps[i] + row;
                const int least = i == bg ? 0 : 255;
                for (size_t x = done; x < w; ++x)
                    m[x] = (m[x] == maxima[x] && m[x] >= least) ? 65535 : 0;
            }
        }
    }
    std::free(block);
    return RZ_OK;
}

// ---------------------------------------------------------------------------------------
// Weighted fusion
// ---------------------------------------------------------------------------------------

namespace {

// Output mapping shared by both integer fusions: t (sum in 2^29 units) to the 16-bit value.
// The curve value of a t depends on nothing else, and a row meets the same t many times
// (flat areas, a picture of 8-bit origin where one exposure holds all the weight): the
// last curve values are kept in a small table by t, so the exponential runs once per
// value met, not once per sample. The same float either way.
struct OutputCurve {
    static constexpr int kMemoBits = 12;
    float a, b, low, scale;
    int32_t* keys;  // 2^kMemoBits t values, slot by a hash of t
    float* values;  // their curve values

    // memo: room for 2^kMemoBits ints and floats (MemoBytes), owned by the caller.
    OutputCurve(float sigmoid, void* memo)
        : keys(static_cast<int32_t*>(memo)), values(reinterpret_cast<float*>(keys + (1 << kMemoBits)))
    {
        float high;
        RZ_calcHDRSigmoidCoefficients(&a, &b, &low, &high, sigmoid);
        scale = high != low ? 65535.0f / (high - low) : 65535.0f;
        // Every slot starts as t = 0 with its curve value (0 hashes to slot 0, so the other
        // slots never answer for it).
        const float zero = Curve(0);
        for (int i = 0; i < (1 << kMemoBits); ++i) {
            keys[i] = 0;
            values[i] = zero;
        }
    }
    static constexpr size_t MemoBytes() { return (sizeof(int32_t) + sizeof(float)) << kMemoBits; }

    inline float Curve(int t) const
    {
        const float u = (float)t * RZ_FUSION_U_STEP - 5.0f;
        return 1.0f / (b * std::exp(-a * u) + 1.0f);
    }
    inline unsigned short Map(int t, RZ_FusionBandStats& stats) const
    {
        const uint32_t slot = ((uint32_t)t * 2654435761u) >> (32 - kMemoBits);
        float v;
        if (keys[slot] == t) {
            v = values[slot];
        } else {
            v = Curve(t);
            keys[slot] = t;
            values[slot] = v;
        }
        stats.Add(v);
        const int out = (int)((v - low) * scale);
        return (unsigned short)(out < 0 ? 0 : (out > 65535 ? 65535 : out));
    }
};

#if defined(__x86_64__) && defined(__GNUC__)
#define RZ_FUSION_WIDE 1

// Pixels x .. x + 7 of a row of the 64-bit fusion at once, one pixel a vector lane (AVX2):
// F = floor(2^31 / S) through doubles (exact: both operands are below 2^53), each
// participant's share F w' as the low 32 bits of the product, times its three channels
// added into 64-bit sums (integers: the order of the additions changes nothing), then
// t = (int)(A >> 18) of the 24 samples in sample order into t.
__attribute__((target("avx2"))) void FuseWide8(const int32_t* sums, const int32_t* weights, size_t w, int n,
                                               const unsigned short* const* pictures, size_t x, int32_t* t)
{
    const __m256d two31 = _mm256_set1_pd(2147483648.0);
    const __m256i S = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + x));
    const __m128i f0 = _mm256_cvttpd_epi32(_mm256_div_pd(two31, _mm256_cvtepi32_pd(_mm256_castsi256_si128(S))));
    const __m128i f1 = _mm256_cvttpd_epi32(_mm256_div_pd(two31, _mm256_cvtepi32_pd(_mm256_extracti128_si256(S, 1))));
    const __m256i F = _mm256_inserti128_si256(_mm256_castsi128_si256(f0), f1, 1);
    // Sample j of the 24 belongs to pixel j / 3.
    const __m256i spread[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                               _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    __m256i even[3], odd[3];  // 64-bit sums of the even and the odd samples of each eight
    for (int g = 0; g < 3; ++g)
        even[g] = odd[g] = _mm256_setzero_si256();
    for (int k = 0; k < n; ++k) {
        const __m256i wk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + (size_t)k * w + x));
        const __m256i f = _mm256_mullo_epi32(F, wk);
        const unsigned short* p = pictures[k] + x * 3;
        for (int g = 0; g < 3; ++g) {
            const __m256i fs = _mm256_permutevar8x32_epi32(f, spread[g]);
            const __m256i ps = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * g)));
            even[g] = _mm256_add_epi64(even[g], _mm256_mul_epu32(fs, ps));
            odd[g] = _mm256_add_epi64(odd[g], _mm256_mul_epu32(_mm256_srli_epi64(fs, 32), _mm256_srli_epi64(ps, 32)));
        }
    }
    for (int g = 0; g < 3; ++g) {
        const __m256i e = _mm256_srli_epi64(even[g], 18), o = _mm256_srli_epi64(odd[g], 18);
        // (int) of the shifted sums: their low 32 bits, even and odd samples back in order.
        const __m256i both = _mm256_blend_epi32(e, _mm256_slli_epi64(o, 32), 0xaa);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + 8 * g), both);
    }
}
#endif

// depthInvert: below 0 the fusion alone; otherwise each row's depth-map row
// (RZ_DepthMapRow with this invert flag) is written right after the row's weights are
// read, while the maps' rows are still in the cache, when the record has a depth map.
template <bool Wide>
int FuseBand(RZ_HDR_DATA* data, int first, int end, int depthInvert)
{
    if (!data)
        return RZ_ERR_NOBUFFER;
    if (!data->result)
        return RZ_OK;
    const int width = data->width;
    if (!RZ_HDRFusionClipRows(data, first, end))
        return RZ_OK;

    int slots[RZ_HDR_MAX_EXPOSURES];
    const int n = RZ_HDRFusionParticipants(data, slots);
    if (n == 0)
        return RZ_OK;

    const size_t w = (size_t)width;
    // One block per call: the sums, the participants' weights of the row, the accumulators.
    // Rounded up to 8 bytes so the 64-bit accumulators after the sums stay aligned.
    const size_t intBytes = ((size_t)(n + 1) * w * sizeof(int32_t) + 7) & ~(size_t)7;
    const size_t accBytes = 3 * w * (Wide ? sizeof(uint64_t) : sizeof(int32_t));
    const size_t pictureBytes = (size_t)n * sizeof(const unsigned short*);
    // The depth rows' scratch: the winners' scores and indexes, the maps in participant
    // order and their grey values.
    const bool depth = depthInvert >= 0 && data->depthmap != nullptr;
    const size_t depthBytes = depth ? 2 * w * sizeof(int32_t) + 2 * (size_t)n * sizeof(void*) +
                                          (size_t)n * sizeof(uint16_t)
                                    : 0;
    char* block = (char*)std::malloc(intBytes + accBytes + OutputCurve::MemoBytes() + pictureBytes + depthBytes);
    if (!block)
        return RZ_ERR_NOMEMORY;
    int32_t* sums = (int32_t*)block;
    int32_t* weights = sums + w;
    void* acc = block + intBytes;
    const unsigned short** pictures = (const unsigned short**)(block + intBytes + accBytes + OutputCurve::MemoBytes());
    int32_t* depthBest = nullptr;
    int32_t* depthWinner = nullptr;
    const unsigned short** depthWeights = nullptr;
    const short** depthManual = nullptr;
    uint16_t* depthGrey = nullptr;
    if (depth) {
        depthWeights = (const unsigned short**)(pictures + n);
        depthManual = (const short**)(depthWeights + n);
        depthBest = (int32_t*)(depthManual + n);
        depthWinner = depthBest + w;
        depthGrey = (uint16_t*)(depthWinner + w);
        // The participants are the depth map's usable exposures, in the same order.
        for (int k = 0; k < n; ++k) {
            depthWeights[k] = data->weightmap[slots[k]];
            depthManual[k] = data->manualweightmap[slots[k]];
            depthGrey[k] = RZ_DepthMapGreyValue(k, n, depthInvert);
        }
    }

    const OutputCurve curve(data->sigmoid, block + intBytes + accBytes);
    RZ_FusionBandStats stats;
    int rc = RZ_OK;
    try {
        for (int y = first; y < end; ++y) {
            const size_t row = (size_t)y * w;
            RZ_HDRFusionWeightRow(data, slots, n, row, w, weights, sums);
            if (depth)
                RZ_DepthMapRow(depthWeights, depthManual, n, depthGrey, row, width, depthBest, depthWinner,
                               data->depthmap + row);
            unsigned short* out = data->result + row * 3;
#ifdef RZ_FUSION_WIDE
            if (Wide && w >= 8 && WideFusion()) {
                int32_t* t = (int32_t*)acc;
                for (int k = 0; k < n; ++k)
                    pictures[k] = data->exposure[slots[k]] + row * 3;
                // Eight pixels at a time; the last eight end at the row's end (their first
                // pixels are computed twice, with the same result).
                for (size_t x = 0; x < w; x += 8) {
                    const size_t x8 = x + 8 <= w ? x : w - 8;
                    FuseWide8(sums, weights, w, n, pictures, x8, t + 3 * x8);
                }
                for (size_t i = 0; i < 3 * w; ++i)
                    out[i] = curve.Map(t[i], stats);
                continue;
            }
#endif
            if (Wide) {
                uint64_t* a = (uint64_t*)acc;
                std::memset(a, 0, 3 * w * sizeof(uint64_t));
                for (size_t x = 0; x < w; ++x)
                    sums[x] = (int32_t)(2147483648u / (uint32_t)sums[x]);
                for (int k = 0; k < n; ++k) {
                    const unsigned short* p = data->exposure[slots[k]] + row * 3;
                    const int32_t* wk = weights + (size_t)k * w;
                    for (size_t x = 0; x < w; ++x) {
                        const uint64_t f = (uint32_t)sums[x] * (uint32_t)wk[x];
                        a[3 * x] += f * p[3 * x];
                        a[3 * x + 1] += f * p[3 * x + 1];
                        a[3 * x + 2] += f * p[3 * x + 2];
                    }
                }
                for (size_t i = 0; i < 3 * w; ++i)
                    out[i] = curve.Map((int)(a[i] >> 18), stats);
            } else {
                int32_t* a = (int32_t*)acc;
                std::memset(a, 0, 3 * w * sizeof(int32_t));
                for (size_t x = 0; x < w; ++x)
                    sums[x] = (1 << 30) / sums[x];
                for (int k = 0; k < n; ++k) {
                    const unsigned short* p = data->exposure[slots[k]] + row * 3;
                    const int32_t* wk = weights + (size_t)k * w;
                    for (size_t x = 0; x < w; ++x) {
                        const int32_t f = ((sums[x] >> 1) * (wk[x] >> 1)) >> 15;
                        a[3 * x] += f * p[3 * x];
                        a[3 * x + 1] += f * p[3 * x + 1];
                        a[3 * x + 2] += f * p[3 * x + 2];
                    }
                }
                for (size_t i = 0; i < 3 * w; ++i)
                    out[i] = curve.Map(a[i], stats);
            }
        }
        if (!RZ_FusionStatsSubmit(first, std::move(stats)))
            rc = RZ_ERR_NOMEMORY;
    } catch (const std::bad_alloc&) {
        rc = RZ_ERR_NOMEMORY;  // the band summary could not grow; the rows are written
    }
    std::free(block);
    return rc;
}

}  // namespace

int RZ_UI_calcHDRfusion(RZ_HDR_DATA* data, int first, int end)
{
    if (!data)
        return RZ_ERR_NOBUFFER;
    if (!data->result)
        return RZ_OK;
    return RZ_UI_64_calcHDRfusion(data, first, end);
}

int RZ_UI_calcHDRfusionWithDepth(RZ_HDR_DATA* data, int first, int end, int invert)
{
    return FuseBand<true>(data, first, end, invert != 0 ? 1 : 0);
}

int RZ_UI_64_calcHDRfusion(RZ_HDR_DATA* data, int first, int end)
{
    return FuseBand<true>(data, first, end, -1);
}

int RZ_UI_32_calcHDRfusion(RZ_HDR_DATA* data, int first, int end)
{
    return FuseBand<false>(data, first, end, -1);
}

// ---------------------------------------------------------------------------------------
// Smoothing of one map
// ---------------------------------------------------------------------------------------

int RZ_calcPixelHDRlinBlurHorVer(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params)
{
    (void)srcPixelBytes;
    (void)dstPixelBytes;
    if (!source || !destination || !params)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
        return RZ_OK;
    const float passesF = params->p[1][0];
    if (!(passesF >= 1.0f))
        return RZ_OK;
    const int passes = (int)passesF;
    const float radiusF = params->p[0][0] / passesF;
    if (!(radiusF >= 1.0f))
        return RZ_OK;
    const int w = (int)width;
    const int h = (int)height;
    int radius = radiusF < 2147483647.0f ? (int)radiusF : 2147483647;
    radius = std::min(radius, w - 1);
    if (radius <= 0)
        return RZ_OK;  // a map one pixel wide: nothing to average across

    const size_t pixels = (size_t)w * (size_t)h;
    unsigned short* scratch = (unsigned short*)std::malloc(pixels * sizeof(unsigned short));
    int64_t* columnSums = (int64_t*)std::malloc((size_t)w * sizeof(int64_t));
    if (!scratch || !columnSums) {
        std::free(scratch);
        std::free(columnSums);
        return RZ_ERR_NOMEMORY;
    }
    const bool wrap = RZ_UI_GetPanoramaMode() == 1;
    const int r = radius;
    const int64_t d = 65536 / (2 * (int64_t)r);
    auto column = [w, wrap](int c) {
        if (wrap)
            return ((c % w) + w) % w;
        return c < 0 ? 0 : (c >= w ? w - 1 : c);
    };
    auto clampRow = [h](int y) { return y < 0 ? 0 : (y >= h ? h - 1 : y); };

    for (int pass = 0; pass < passes; ++pass) {
        // Horizontal: source rows into the scratch map.
        for (int y = 0; y < h; ++y) {
            const unsigned short* in = source + (size_t)y * w;
            unsigned short* out = scratch + (size_t)y * w;
            int64_t sum = 0;
            for (int c = -r + 1; c <= r; ++c)
                sum += in[column(c)];
            for (int x = 0; x < w; ++x) {
                out[x] = (unsigned short)((d * (sum >> 8)) >> 8);
                sum += in[column(x + r + 1)] - in[column(x - r + 1)];
            }
        }
        // Vertical: scratch columns into the destination, rows clamped.
        for (int x = 0; x < w; ++x)
            columnSums[x] = 0;
        for (int yy = -r + 1; yy <= r; ++yy) {
            const unsigned short* in = scratch + (size_t)clampRow(yy) * w;
            for (int x = 0; x < w; ++x)
                columnSums[x] += in[x];
        }
        for (int y = 0; y < h; ++y) {
            unsigned short* out = destination + (size_t)y * w;
            const unsigned short* add = scratch + (size_t)clampRow(y + r + 1) * w;
            const unsigned short* sub = scratch + (size_t)clampRow(y - r + 1) * w;
            for (int x = 0; x < w; ++x) {
                out[x] = (unsigned short)((d * (columnSums[x] >> 8)) >> 8);
                columnSums[x] += add[x] - sub[x];
            }
        }
    }
    std::free(scratch);
    std::free(columnSums);
    return RZ_OK;
}

// ---------------------------------------------------------------------------------------
// Soft erosion
// ---------------------------------------------------------------------------------------

namespace {

struct ErodeV : TaskParamsV {
    const unsigned short* in;
    unsigned short* out;
};

TaskFuncParams TaskParams;
ErodeV s_erode;

}  // namespace

void RZ_task_CalcGrey16Erode_linear3x3(TaskFuncParams p)
{
    const ErodeV& v = *static_cast<const ErodeV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y)
        RZ_Grey16ErodeRow(v.in, v.out, v.width, v.height, y, 1, 1);
}

int RZ_MT_CalcGrey16Erode(int iterations, int width, int height, unsigned short* map)
{
    if (width <= 0 || height <= 0)
        return -7;
    if (!map)
        return RZ_ERR_NOBUFFER;
    if (iterations <= 0)
        return RZ_OK;
    const size_t bytes = (size_t)width * (size_t)height * sizeof(unsigned short);
    unsigned short* scratch = (unsigned short*)RZ_UpdateBuffer(bytes);
    if (!scratch)
        return RZ_ERR_NOMEMORY;

    s_erode = ErodeV{};
    s_erode.width = width;
    s_erode.height = height;
    TaskParams = TaskFuncParams{};
    TaskParams.xfrom = 0;
    TaskParams.xto = width;
    TaskParams.pv = &s_erode;
    const int bands = std::max(1, RZ_idealThreadCount);
    for (int pass = 0; pass < iterations; ++pass) {
        s_erode.in = (pass & 1) ? scratch : map;
        s_erode.out = (pass & 1) ? map : scratch;
        RZ_RunBands(RZ_task_CalcGrey16Erode_linear3x3, &TaskParams, height, bands);
    }
    if (iterations & 1)
        std::memcpy(map, scratch, bytes);
    return RZ_OK;
}
