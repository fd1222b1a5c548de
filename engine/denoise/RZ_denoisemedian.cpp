// Median de-noise (see RZ_denoisemedian.h).
#include "denoise/RZ_denoisemedian.h"

#include "RZ_kernels.h"
#include "denoise/RZ_denoisecommon.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"

namespace {

struct MedianV : TaskParamsV {
    float strength = 0.0f;       // p, the share of the median
    const int* wrap = nullptr;   // column table of the wrapped tasks (RZ_FrameAllocWrapTable)
};

TaskFuncParams TaskParams;
MedianV s_v;

inline void Sort2(uint16_t& a, uint16_t& b)
{
    const uint16_t lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

inline uint16_t Median3(uint16_t a, uint16_t b, uint16_t c)
{
    Sort2(a, b);
    Sort2(b, c);
    Sort2(a, b);
    return b;
}

void RZ_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, tp.params->p[1]);
}

// The three columns of x: clamped at the edges, or wrapped through the run's table.
template <bool Pano>
inline void Columns(const MedianV& v, int x, int c[3])
{
    if (Pano) {
        c[0] = v.wrap[v.width + x - 1];
        c[2] = v.wrap[v.width + x + 1];
    } else {
        c[0] = x > 0 ? x - 1 : 0;
        c[2] = x + 1 < v.width ? x + 1 : v.width - 1;
    }
    c[1] = x;
}

// Per-channel medians of the 3 x 3 window of (x, y); clamped tasks take the row shortcut,
// wrapped ones the network (both give the same value).
template <bool Pano>
inline void Medians(const MedianV& v, int x, int y, int med[3])
{
    const size_t w = (size_t)v.width;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < v.height ? y + 1 : v.height - 1};
    int cols[3];
    Columns<Pano>(v, x, cols);
    for (int ch = 0; ch < 3; ++ch) {
        uint16_t n[9];
        for (int r = 0; r < 3; ++r) {
            const uint16_t* row = v.source + (size_t)rows[r] * w * 3;
            for (int c = 0; c < 3; ++c)
                n[3 * r + c] = row[(size_t)cols[c] * 3 + (size_t)ch];
        }
        med[ch] = Pano ? RZ_DeNoiseMedianNetwork(n) : RZ_DeNoiseMedianOfRows(n);
    }
}

inline float MaskWeight(float luminance)
{
    return RZ_temp2_table[(unsigned)(int)luminance & 0xFFFFu];
}

template <bool Pano>
void ReducedRows(TaskFuncParams tp)
{
    const MedianV& v = *static_cast<const MedianV*>(tp.pv);
    const RZ_Params* p = v.params;
    const float s = v.strength;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* src = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = tp.xfrom; x < tp.xto; ++x) {
            const uint16_t* c = src + (size_t)x * 3;
            int med[3];
            Medians<Pano>(v, x, y, med);
            const float wm = MaskWeight(p->lumr * (float)c[0] + p->lumg * (float)c[1] + p->lumb * (float)c[2]);
            for (int ch = 0; ch < 3; ++ch) {
                const float mix = (float)med[ch] * s + (float)c[ch] * (1.0f - s);
                const float o = wm < 1.0f ? mix * wm + (float)c[ch] * (1.0f - wm) : mix;
                d[(size_t)x * 3 + (size_t)ch] = (uint16_t)(int)o;
            }
        }
    }
}

template <bool Pano>
void FullRows(TaskFuncParams tp)
{
    const MedianV& v = *static_cast<const MedianV*>(tp.pv);
    const RZ_Params* p = v.params;
    const float s = v.strength;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&](RZ_float3 b, int x, int yy) {
            int med[3];
            Medians<Pano>(v, x, yy, med);
            const float wm = MaskWeight(65535.0f * (p->lumr * b.x + p->lumg * b.y + p->lumb * b.z));
            const float c[3] = {b.x, b.y, b.z};
            float e[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float mix = (float)med[ch] * RZ_FRAME_TOFLOAT * s + c[ch] * (1.0f - s);
                e[ch] = wm < 1.0f ? mix * wm + c[ch] * (1.0f - wm) : mix;
            }
            return RZ_float3{e[0], e[1], e[2]};
        });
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
    const uint16_t maxLo = lo[0] > lo[1] ? (lo[0] > lo[2] ? lo[0] : lo[2]) : (lo[1] > lo[2] ? lo[1] : lo[2]);
    const uint16_t minHi = hi[0] < hi[1] ? (hi[0] < hi[2] ? hi[0] : hi[2]) : (hi[1] < hi[2] ? hi[1] : hi[2]);
    return Median3(maxLo, Median3(mid[0], mid[1], mid[2]), minHi);
}

uint16_t RZ_DeNoiseMedianNetwork(uint16_t v[9])
{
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
    const size_t bytes = (size_t)width * (size_t)height * 6;
    uint16_t* result = static_cast<uint16_t*>(RZ_FrameAlloc(bytes));
    if (result == nullptr)
        return RZ_ERR_NOMEMORY;
    // The panorama setting is read once, so every band runs the same form; the wrap table
    // is built here, once for all tasks.
    const bool panorama = RZ_UI_GetPanoramaMode() != 0;
    int* wrap = panorama ? RZ_FrameAllocWrapTable(s_v.width) : nullptr;
    if ((panorama && wrap == nullptr) || RZ_FramePrepareLayer(&s_v, 2, 3) != RZ_OK) {
        RZ_FrameFree(wrap);
        RZ_FrameFree(result);
        return RZ_ERR_NOMEMORY;
    }
    s_v.strength = params->p[0][0];
    s_v.wrap = wrap;
    s_v.destination = result;
    s_v.destinationchannels = 3;
    bool complete = RZ_FramePre1Pass(RZ_TaskPre2_calcPixelDeNoiseMedian, &TaskParams);
    if (complete)
        complete = panorama ? RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseMedianPanorama,
                                                   RZ_Task_calcPixelDeNoiseMedianReducedPanorama,
                                                   RZ_FRAME_PROGRESS_EVERY_8TH)
                            : RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelDeNoiseMedian,
                                                   RZ_Task_calcPixelDeNoiseMedianReduced,
                                                   RZ_FRAME_PROGRESS_EVERY_8TH);
    RZ_FrameFinish(complete, destination, result, bytes);
    RZ_FrameFree(wrap);
    RZ_FrameFree(result);
    return RZ_OK;
}
