// Median de-noise (see RZ_denoisemedian.h).
#include "denoise/RZ_denoisemedian.h"

#include "RZ_kernels.h"
#include "denoise/RZ_denoisecommon.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"

namespace {

// The band tasks share this record. strength comes from row 0.
struct MedianV : TaskParamsV {
    float strength = 0.0f;       // p, the share of the median
    const int* wrap = nullptr;   // column table of the wrapped tasks (RZ_FrameAllocWrapTable)
};

TaskFuncParams TaskParams;
MedianV s_v;

// Sort2 orders the pair so that a <= b afterwards.
inline void Sort2(uint16_t& a, uint16_t& b)
{
    const uint16_t lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

// After the first two exchanges, c holds the maximum, and the third leaves the middle value in b.
// For example, (5, 1, 3) becomes (1, 5, 3), then (1, 3, 5), and 3 is returned.
inline uint16_t Median3(uint16_t a, uint16_t b, uint16_t c)
{
    Sort2(a, b);
    Sort2(b, c);
    Sort2(a, b);
    return b;
}

// This pre-pass fills the curve table from row 1.
void RZ_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[1]);
}

// Columns of a chunk of a row: at most this many pixels are worked on together.
constexpr int kChunk = 256;

// Per-channel medians of the 3 x 3 windows of the pixels x0 .. x1 - 1 of row y into
// med[3 (x - x0) + ch]. Each column of the window (three rows, clamped) is sorted once and
// shared by the three windows it belongs to; a window's median is then the median of the
// largest of its three column minima, the median of its column medians and the smallest of
// its column maxima (the row-sort rule turned by a quarter: the same value). Columns beside
// the row's ends are clamped, or wrapped through the run's table.
template <bool Pano>
inline void ChunkMedians(const MedianV& v, int y, int x0, int x1, uint16_t* med)
{
    const size_t w = (size_t)v.width;
    const uint16_t* up = v.source + (size_t)(y > 0 ? y - 1 : 0) * w * 3;
    const uint16_t* mid = v.source + (size_t)y * w * 3;
    const uint16_t* down = v.source + (size_t)(y + 1 < v.height ? y + 1 : v.height - 1) * w * 3;
    // Index k of these arrays covers picture column x0 - 1 + k, which gives one extra column on
    // each side of the chunk.
    uint16_t lo[(kChunk + 2) * 3], md[(kChunk + 2) * 3], hi[(kChunk + 2) * 3];
    const int n = x1 - x0 + 2;
    for (int k = 0; k < n; ++k) {
        int c = x0 - 1 + k;
        // The wrap table is read at width + c for c from x0 - 1 to x1, so it must cover indices
        // width - 1 through width + x1.
        if (Pano)
            c = v.wrap[v.width + c];
        else
            c = c < 0 ? 0 : (c > v.width - 1 ? v.width - 1 : c);
        for (int ch = 0; ch < 3; ++ch) {
            uint16_t a = up[(size_t)c * 3 + (size_t)ch], b = mid[(size_t)c * 3 + (size_t)ch],
                     d = down[(size_t)c * 3 + (size_t)ch];
            // The three exchanges sort the column, leaving a <= b <= d.
            Sort2(a, b);
            Sort2(b, d);
            Sort2(a, b);
            lo[3 * k + ch] = a;
            md[3 * k + ch] = b;
            hi[3 * k + ch] = d;
        }
    }
    // k is channel-interleaved, so the window of pixel x0 + k / 3 uses array entries k, k + 3 and
    // k + 6. For example, k = 0 is the red channel of x0 and draws on columns x0 - 1, x0 and x0 +
    // 1.
    for (int k = 0; k < (x1 - x0) * 3; ++k) {
        const uint16_t a = lo[k] > lo[k + 3] ? lo[k] : lo[k + 3];
        const uint16_t maxLo = a > lo[k + 6] ? a : lo[k + 6];
        const uint16_t b = hi[k] < hi[k + 3] ? hi[k] : hi[k + 3];
        const uint16_t minHi = b < hi[k + 6] ? b : hi[k + 6];
        med[k] = Median3(maxLo, Median3(md[k], md[k + 3], md[k + 6]), minHi);
    }
}

// The luminance is truncated to an integer and masked to 16 bits before indexing the curve table.
inline float MaskWeight(float luminance)
{
    return RZ_temp2_table[(unsigned)(int)luminance & 0xFFFFu];
}

// The reduced form works on columns xfrom..xto in chunks of at most kChunk and writes the samples
// directly. It takes the luminance from the raw 0..65535 samples.
template <bool Pano>
void ReducedRows(TaskFuncParams tp)
{
    const MedianV& v = *static_cast<const MedianV*>(tp.pv);
    const RZ_Params* p = v.params;
    const float s = v.strength;
    uint16_t med[kChunk * 3];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* src = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x0 = tp.xfrom; x0 < tp.xto; x0 += kChunk) {
            const int x1 = x0 + kChunk < tp.xto ? x0 + kChunk : tp.xto;
            ChunkMedians<Pano>(v, y, x0, x1, med);
            for (int x = x0; x < x1; ++x) {
                const uint16_t* c = src + (size_t)x * 3;
                const uint16_t* m = med + (size_t)(x - x0) * 3;
                const float wm =
                    MaskWeight(p->lumr * (float)c[0] + p->lumg * (float)c[1] + p->lumb * (float)c[2]);
                for (int ch = 0; ch < 3; ++ch) {
                    const float mix = (float)m[ch] * s + (float)c[ch] * (1.0f - s);
                    // A weight of 1 or more takes the mix outright; a smaller weight blends back
                    // toward the original. For example, s = 1, wm = 0.5, c = 1000 and a median of
                    // 800 give a mix of 800 and o = 900.
                    const float o = wm < 1.0f ? mix * wm + (float)c[ch] * (1.0f - wm) : mix;
                    // The conversion truncates the fraction.
                    d[(size_t)x * 3 + (size_t)ch] = (uint16_t)(int)o;
                }
            }
        }
    }
}

// The full form works through RZ_FrameFullRow. It fills the medians of a 256-column chunk whenever
// x enters a chunk other than the last one. chunk is reset for each row, so no row reuses another
// row's medians.
template <bool Pano>
void FullRows(TaskFuncParams tp)
{
    const MedianV& v = *static_cast<const MedianV*>(tp.pv);
    const RZ_Params* p = v.params;
    const float s = v.strength;
    uint16_t med[kChunk * 3];
    int chunk = -1;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        chunk = -1;
        RZ_FrameFullRow(v, y, [&](RZ_float3 b, int x, int yy) {
            if (x / kChunk != chunk) {
                chunk = x / kChunk;
                const int x0 = chunk * kChunk;
                ChunkMedians<Pano>(v, yy, x0, x0 + kChunk < v.width ? x0 + kChunk : v.width, med);
            }
            const uint16_t* m = med + (size_t)(x % kChunk) * 3;
            // b is on the float scale, so the luminance is multiplied by 65535 before the table
            // lookup.
            const float wm = MaskWeight(65535.0f * (p->lumr * b.x + p->lumg * b.y + p->lumb * b.z));
            const float c[3] = {b.x, b.y, b.z};
            float e[3];
            for (int ch = 0; ch < 3; ++ch) {
                // The median is first converted to the float scale so that it mixes with the float
                // channel values.
                const float mix = (float)m[ch] * RZ_FRAME_TOFLOAT * s + c[ch] * (1.0f - s);
                e[ch] = wm < 1.0f ? mix * wm + c[ch] * (1.0f - wm) : mix;
            }
            return RZ_float3{e[0], e[1], e[2]};
        });
    }
}

void RZ_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams tp) { ReducedRows<false>(tp); }
void RZ_Task_calcPixelDeNoiseMedian(TaskFuncParams tp) { FullRows<false>(tp); }
void RZ_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams tp) { ReducedRows<true>(tp); }
void RZ_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams tp) { FullRows<true>(tp); }

}  // namespace

uint16_t RZ_DeNoiseMedianOfRows(const uint16_t v[9])
{
    uint16_t lo[3], mid[3], hi[3];
    for (int r = 0; r < 3; ++r) {
        uint16_t a = v[3 * r], b = v[3 * r + 1], c = v[3 * r + 2];
        Sort2(a, b);
        Sort2(b, c);
        Sort2(a, b);
        lo[r] = a;
        mid[r] = b;
        hi[r] = c;
    }
    // maxLo is the largest row minimum and minHi the smallest row maximum. For rows {1,2,3},
    // {4,5,6} and {7,8,9}, maxLo is 7, the median of medians is 5 and minHi is 3, so Median3(7, 5,
    // 3) gives 5.
    const uint16_t maxLo = lo[0] > lo[1] ? (lo[0] > lo[2] ? lo[0] : lo[2]) : (lo[1] > lo[2] ? lo[1] : lo[2]);
    const uint16_t minHi = hi[0] < hi[1] ? (hi[0] < hi[2] ? hi[0] : hi[2]) : (hi[1] < hi[2] ? hi[1] : hi[2]);
    return Median3(maxLo, Median3(mid[0], mid[1], mid[2]), minHi);
}

uint16_t RZ_DeNoiseMedianNetwork(uint16_t v[9])
{
    // The 19 pairs are applied in the order listed. Afterwards v[4] is returned as the median, and
    // the other entries are left partly ordered.
    static const int kPairs[19][2] = {{1, 2}, {4, 5}, {7, 8}, {0, 1}, {3, 4}, {6, 7}, {1, 2},
                                      {4, 5}, {7, 8}, {0, 3}, {5, 8}, {4, 7}, {3, 6}, {1, 4},
                                      {2, 5}, {4, 7}, {4, 2}, {6, 4}, {4, 2}};
    for (const auto& e : kPairs)
        Sort2(v[e[0]], v[e[1]]);
    return v[4];
}

int RZ_calcPixelDeNoiseMedian(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_DeNoiseBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    // This is the size of one full picture at 6 bytes per pixel.
    const size_t bytes = (size_t)width * (size_t)height * 6;
    uint16_t* result = static_cast<uint16_t*>(RZ_FrameAlloc(bytes));
    if (result == nullptr)
        return RZ_ERR_NOMEMORY;
    // The panorama setting is read once, so every band runs the same form; the wrap table
    // is built here, once for all tasks.
    const bool panorama = RZ_UI_GetPanoramaMode() != 0;
    int* wrap = panorama ? RZ_FrameAllocWrapTable(s_v.width) : nullptr;
    // The layer step reads rows 2 and 3. On failure, the wrap table and the result buffer are
    // freed, and -1 returns before the destination is touched.
    if ((panorama && wrap == nullptr) || RZ_FramePrepareLayer(&s_v, 2, 3) != RZ_OK) {
        RZ_FrameFree(wrap);
        RZ_FrameFree(result);
        return RZ_ERR_NOMEMORY;
    }
    s_v.strength = params->p[0][0];
    s_v.wrap = wrap;
    s_v.destination = result;
    s_v.destinationchannels = 3;
    // A cancelled pre-pass leaves complete false and skips the main pass.
    bool complete = RZ_FramePre1Pass(RZ_TaskPre2_calcPixelDeNoiseMedian, &TaskParams);
    // RZ_FrameMainPassAuto is handed both the full task and the reduced one for the chosen
    // panorama form, and it reports progress every eighth step.
    if (complete)
        complete = panorama ? RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseMedianPanorama,
                                                   RZ_Task_calcPixelDeNoiseMedianReducedPanorama,
                                                   RZ_FRAME_PROGRESS_EVERY_8TH)
                            : RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseMedian,
                                                   RZ_Task_calcPixelDeNoiseMedianReduced,
                                                   RZ_FRAME_PROGRESS_EVERY_8TH);
    // The destination is written only here, after all bands have finished into result. That is
    // what allows source and destination to be the same picture.
    RZ_FrameFinish(complete, destination, result, bytes);
    RZ_FrameFree(wrap);
    RZ_FrameFree(result);
    return RZ_OK;
}
