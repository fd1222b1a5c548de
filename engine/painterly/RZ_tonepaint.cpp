// Posterise, solarise, underwater and halftone (see RZ_tonepaint.h).
#include "painterly/RZ_tonepaint.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "sharpen/RZ_sharpencommon.h"
#include "tonal/RZ_tonalpass.h"

namespace {

// Factor from 16-bit sample values to the float scale the Effect methods return, on which
// posterise clamps each channel at 1.0.
constexpr float K = RZ_FRAME_TOFLOAT;

// Shared by every pass of the driver that is running; Begin points its pv at s_v.
TaskFuncParams TaskParams;

// Record of one tone driver: q belongs to posterise, k to solarise and depth to underwater; each
// driver sets only its own field and leaves the others at their defaults.
struct ToneV : RZ_FrameLayerV {
    float q = 0.0f;       // posterise step
    float k = 1.0f;       // solarise factor
    float depth = 0.0f;   // underwater depth
    // 14-bit fixed-point luminance weights, int(16384 x lumr/lumg/lumb), set in Begin.
    int wr = 0, wg = 0, wb = 0;
};
// One static record, so only one of these drivers may run at a time.
ToneV s_v;

// The 64-bit weighted sum shifted right by 14 undoes the 16384 scale of the weights. For example,
// a grey of 1000 with weights summing to 16384 gives 1000 again before RZ_TonalLevelIndex turns it
// into an index into RZ_temp_table.
inline int FixedLum(const ToneV& v, const uint16_t* s)
{
    return RZ_TonalLevelIndex(((uint64_t)v.wr * s[0] + (uint64_t)v.wg * s[1] + (uint64_t)v.wb * s[2]) >> 14);
}

// Assumes tightly packed three-channel (6-byte) source pixels.
inline const uint16_t* SourceAt(const ToneV& v, int x, int y)
{
    return v.source + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
}

// ---- Posterise --------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelPosterize(TaskFuncParams tp)
{
    const ToneV& v = *static_cast<const ToneV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i * K;
        // Entry i holds the share of luminance x that survives rounding down to a multiple of q,
        // squeezed into 0.005..0.995. For example, with q = 0.302 and x = 0.5, 0.302 / 0.5 = 0.604
        // becomes 0.603. Entry 0 is set directly because the formula would divide by zero.
        RZ_temp_table[i] = i == 0 ? 0.0f : ((x - std::fmod(x, v.q)) / x) * 0.99f + 0.005f;
    }
}

struct PosterizeKernel {
    using V = ToneV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const uint16_t* s = SourceAt(v, x, y);
        // Every channel is scaled by the same luminance ratio, so the hue stays while the
        // luminance is stepped. Effect converts to the float scale with K, whereas ReducedRow
        // feeds the 16-bit product to RZ_TonalIndex.
        const float f = RZ_temp_table[FixedLum(v, s)] * K;
        return RZ_float3{RZ_min(1.0f, (float)s[0] * f), RZ_min(1.0f, (float)s[1] * f), RZ_min(1.0f, (float)s[2] * f)};
    }
    // Writes straight into the destination rows, three channels per pixel.
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = SourceAt(v, 0, y);
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            const float f = RZ_temp_table[FixedLum(v, s)];
            const uint16_t o[3] = {(uint16_t)RZ_TonalIndex((float)s[0] * f), (uint16_t)RZ_TonalIndex((float)s[1] * f),
                                   (uint16_t)RZ_TonalIndex((float)s[2] * f)};
            d[0] = o[0];
            d[1] = o[1];
            d[2] = o[2];
        }
    }
};

// ---- Solarise ---------------------------------------------------------------------------------------

inline RZ_float3 Solarized(const ToneV& v, RZ_float3 s)
{
    const RZ_Params& p = *v.params;
    const float l = p.lumr * s.x + p.lumg * s.y + p.lumb * s.z;
    // The luminance times k is wrapped by up to two subtractions of 2, which brings any w below 6
    // into [0, 2). The maximum k of 5.999 keeps w below 6 when l is at most 1.
    float w = l * v.k;
    if (w >= 2.0f)
        w -= 2.0f;
    if (w >= 2.0f)
        w -= 2.0f;
    // Black pixels and a w of exactly 0 are returned unchanged, which also avoids the division by
    // m.
    if (!(w > 0.0f && l > 0.0f))
        return s;
    // A triangle fold: w = 1.2 gives 0.8, and w = 0.7 stays 0.7.
    const float fold = w <= 1.0f ? w : 2.0f - w;
    const float n = 1.0f / std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z + 0.001f);
    const float c[3] = {s.x * n, s.y * n, s.z * n};
    const float m = RZ_max(c[0], RZ_max(c[1], c[2]));
    // The factor n cancels in c / m, so the largest channel becomes exactly fold and the others
    // keep their ratios to it. For example, (0.6, 0.3, 0.3) with fold 0.8 gives (0.8, 0.4, 0.4).
    return RZ_float3{c[0] * fold / m, c[1] * fold / m, c[2] * fold / m};
}

struct SolarizeKernel {
    using V = ToneV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return Solarized(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = SourceAt(v, 0, y);
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            RZ_FrameWritePixel(d, Solarized(v, RZ_FrameReadPixel(s)));
    }
};

// ---- Underwater -------------------------------------------------------------------------------------

// 14-bit keep factors of row y: 16384 - int(a x 16384) for the absorptions of red, green
// and blue at the water depth g = y / h x 0.2 + d.
inline void KeepFactors(const ToneV& v, int y, int keep[3])
{
    // The depth grows by 0.2 from the top row to the bottom. For example, y/h = 0.5 and depth 0.3
    // give g = 0.4, so red absorbs 0.6, green 0.225 and blue 0, and the keep factors are 6554,
    // 12698 and 16384. Red fades first, then green, then blue.
    const float g = (float)y / (float)v.height * 0.2f + v.depth;
    const float a[3] = {RZ_clamp(1.5f * g, 0.0f, 1.0f), RZ_clamp((g - 0.25f) * 1.5f, 0.0f, 1.0f),
                        RZ_clamp(1.5f * (g - 0.5f), 0.0f, 1.0f)};
    for (int c = 0; c < 3; ++c)
        keep[c] = 16384 - (int)(a[c] * 16384.0f);
}

struct UnderWaterKernel {
    using V = ToneV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        int keep[3];
        KeepFactors(v, y, keep);
        const uint16_t* s = SourceAt(v, x, y);
        // Fixed-point scaling: a keep of 16384 leaves a channel as it was.
        return RZ_float3{(float)(((int64_t)s[0] * keep[0]) >> 14) * K, (float)(((int64_t)s[1] * keep[1]) >> 14) * K,
                         (float)(((int64_t)s[2] * keep[2]) >> 14) * K};
    }
    static void ReducedRow(const V& v, int y)
    {
        int keep[3];
        KeepFactors(v, y, keep);
        const uint16_t* s = SourceAt(v, 0, y);
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(((int64_t)s[c] * keep[c]) >> 14);
    }
};

void RZ_Task_calcPixelPosterize(TaskFuncParams tp) { RZ_FrameTaskFull<PosterizeKernel>(tp); }
void RZ_Task_calcPixelPosterizeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<PosterizeKernel>(tp); }
void RZ_Task_calcPixelColorSolarize(TaskFuncParams tp) { RZ_FrameTaskFull<SolarizeKernel>(tp); }
void RZ_Task_calcPixelColorSolarizeReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SolarizeKernel>(tp); }
void RZ_Task_calcPixelUnderWater(TaskFuncParams tp) { RZ_FrameTaskFull<UnderWaterKernel>(tp); }
void RZ_Task_calcPixelUnderWaterReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<UnderWaterKernel>(tp); }

// Start of a driver: the record, the luminance weights; 1 when the driver goes on.
int Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // RZ_SharpenBegin's 1 means go on; any other value is the driver's result and is passed on
    // unchanged.
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    s_v.wr = (int)(16384.0f * params->lumr);
    s_v.wg = (int)(16384.0f * params->lumg);
    s_v.wb = (int)(16384.0f * params->lumb);
    // No layer yet: the pixel passes write straight into the destination. Halftone sets its own
    // layer before finishing.
    s_v.layer = nullptr;
    s_v.base = source;
    TaskParams.pv = &s_v;
    return 1;
}

// Combo row 1, geometry row 2, the optional table pass, the picture pass straight into the
// destination (finished once begun).
int RunPixelPass(RZ_TaskFunc pre1, RZ_TaskFunc full, RZ_TaskFunc reduced, int progressMode)
{
    if (RZ_FramePrepareLayer(&s_v, 1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // When the table pass returns false, the driver ends with 0 and the picture pass never starts.
    if (pre1 != nullptr && !RZ_FramePre1Pass(pre1, &TaskParams))
        return RZ_OK;
    // The pass's own result is ignored; the driver reports 0 either way.
    RZ_FrameMainPassAuto(&TaskParams, full, reduced, progressMode | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelPosterize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    // Slider 0 gives steps of 0.302 (few levels), slider 1 gives 0.005 (many levels).
    s_v.q = (-0.3f * params->p[0][0] + 0.3f) * 0.99f + 0.005f;
    return RunPixelPass(RZ_TaskPre1_calcPixelPosterize, RZ_Task_calcPixelPosterize, RZ_Task_calcPixelPosterizeReduced,
                        RZ_FRAME_PROGRESS_EVERY_4TH);
}

int RZ_calcPixelColorSolarize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    // The fold frequency runs from 0.999 at slider 0 to 5.999 at slider 1.
    s_v.k = 5.0f * params->p[0][0] + 0.999f;
    return RunPixelPass(nullptr, RZ_Task_calcPixelColorSolarize, RZ_Task_calcPixelColorSolarizeReduced,
                        RZ_FRAME_PROGRESS_EVERY_8TH);
}

int RZ_calcPixelUnderWater(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    s_v.depth = params->p[0][0];
    return RunPixelPass(nullptr, RZ_Task_calcPixelUnderWater, RZ_Task_calcPixelUnderWaterReduced,
                        RZ_FRAME_PROGRESS_EVERY_8TH);
}

int RZ_calcPixelHalftone(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    ToneV& v = s_v;
    const int w = v.width, h = v.height;
    const size_t bytes = (size_t)w * (size_t)h * 6;
    // The dot picture is a full RGB16 copy (w x h x 6) held in the engine scratch buffer, which
    // this driver never frees.
    uint16_t* dots = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (dots == nullptr)
        return RZ_ERR_NOMEMORY;
    // Halftone reads its combo from row 3 and its geometry from row 4, not rows 1 and 2.
    if (RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // The dots are drawn into the scratch picture from the untouched source, so a run in
    // place equals a run into another picture, and of overlapping dots the last one wins.
    std::memcpy(dots, source, bytes);
    // Half the cell size in pixels: 2 at slider 0, and 50 at slider 1 with scale 1, giving a
    // centre spacing of 100.
    const float c = params->p[0][0] * 48.0f * params->previewscalingfactor + 2.0f;
    const int cell = (int)(c + 0.05f);
    const int spacing = 2 * cell;
    const float intensity = params->p[1][0];
    const float exponent = (params->p[2][0] + 1.0f) * (params->p[2][0] + 1.0f);
    const int rim = (int)(16384.0f * (1.0f - intensity));
    int row = 0;
    for (int cy = -spacing; cy < h + spacing; cy += spacing, ++row) {
        // Odd rows start one cell further left, which staggers the grid. With cell 10, even rows
        // have centres at -10, 10, 30 and odd rows at -20, 0, 20.
        for (int cx = (row % 2 == 0) ? -cell : -spacing; cx < w + spacing; cx += spacing) {
            const int y0 = RZ_imax(0, cy - cell), y1 = RZ_imin(cy + cell, h - 1);
            const int x0 = RZ_imax(0, cx - cell), x1 = RZ_imin(cx + cell, w - 1);
            if (y0 > y1 || x0 > x1)
                continue;
            // The mean luminance (R + 2G + B) / 4 is taken over the cell's square clipped to the
            // picture; the check above keeps n above zero.
            uint64_t sum = 0, n = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x, ++n) {
                    const uint16_t* s = source + ((size_t)y * (size_t)w + (size_t)x) * 3;
                    sum += ((uint32_t)s[0] + s[2] + 2u * s[1]) >> 2;
                }
            const uint64_t mean = sum / n;
            // Darker cells get bigger dots. A mean of 0 gives c x 1.414, about the square's half
            // diagonal. With c = 10, a mean of 32768 and exponent 1, J is about 7.07.
            const float J = c * 1.414f * RZ_pow((float)(65535 - (int)mean) / 65535.0f, exponent);
            // Dots no larger than the preview scale factor are skipped, and so is a NaN J.
            if (!(J > params->previewscalingfactor))
                continue;
            // A pixel is inside the dot when its squared distance from the centre is below int(J
            // squared).
            const int R = (int)J, M = (int)(J * J);
            const float Kd = 1.0f / (J * J) * intensity * 16384.0f;
            for (int y = RZ_imax(0, cy - R); y <= RZ_imin(cy + R, h - 1); ++y)
                for (int x = RZ_imax(0, cx - R); x <= RZ_imin(cx + R, w - 1); ++x) {
                    const int D = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                    if (D >= M)
                        continue;
                    // The factor rises from rim at the centre towards 16384 (unchanged) at the
                    // edge. With intensity 0.75, rim is 4096, so the centre keeps a quarter of its
                    // brightness.
                    const int f = (int)((float)D * Kd + (float)rim);
                    const size_t i = ((size_t)y * (size_t)w + (size_t)x) * 3;
                    for (int ch = 0; ch < 3; ++ch)
                        dots[i + ch] = (uint16_t)(((int64_t)source[i + ch] * f) >> 14);
                }
        }
        // Progress and cancel checks happen only on centre rows whose cy is a multiple of 1024,
        // starting at cy = 0. A cancel leaves the dots in the scratch copy alone.
        if (cy >= 0 && cy % 1024 == 0) {
            RZ_FrameStageProgress((float)cy / (float)h);
            if (RZ_FrameCancelled())
                return RZ_OK;
        }
    }
    // The dot picture becomes the layer over the untouched source, and RZ_FrameLayerFinish blends
    // it with the combo and geometry prepared earlier.
    v.layer = dots;
    v.base = source;
    RZ_FrameLayerFinish(&TaskParams, &v, false, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
