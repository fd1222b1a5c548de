// Palettes, spectra and RGB transforms (see RZ_colourpalette.h).
#include "colour/RZ_colourpalette.h"

#include <cstring>

#include "RZ_kernels.h"
#include "colour/RZ_colourhsv.h"
#include "colour/RZ_colourpass.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_subkernels.h"
#include "tonal/RZ_tonalpass.h"

// Each component is scaled by 256 when written as a 16-bit level, so 255 becomes 65280 and a
// palette white never reaches 65535.
const int RZ_C64Palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149}};

namespace {

// The factor that turns a raw 16-bit level into the float scale of the frame; it is used where
// levels are read directly rather than through RZ_FrameReadPixel.
constexpr float K = RZ_FRAME_TOFLOAT;

// One task descriptor shared by every driver in this file; each driver's RZ_ColourInit call
// refills it before use.
TaskFuncParams TaskParams;

// ---- C64 ---------------------------------------------------------------------------------

TaskParamsV s_c64;

// Index of the palette colour nearest to the 8-bit average (ties to the lower index).
int NearestC64(int r, int g, int b)
{
    int best = 0;
    // Starts above any distance the loop can reach; the largest is 3 x 255^2 = 195075.
    long bestD = 0x7fffffffL;
    for (int i = 0; i < 16; ++i) {
        const long dr = r - RZ_C64Palette[i][0], dg = g - RZ_C64Palette[i][1], db = b - RZ_C64Palette[i][2];
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// ---- colour families ---------------------------------------------------------------------

const float kFamily[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                             {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f}, {0.01f, 0.01f, 1.0f},
                             {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
// The power applied to each family's similarity. Similarities are at most 1, so a higher exponent
// makes a family respond only to colours whose direction is very close to its reference.
const float kFamilyExponent[8] = {4.0f, 12.0f, 12.0f, 3.0f, 7.0f, 2.0f, 12.0f, 12.0f};

struct PaletteV : TaskParamsV {
    // Per-family strength in -1..1, set from 2 x slider - 1; a slider at 0.5 gives 0, which adds
    // nothing for that family.
    float a[8] = {};
    bool spectrum = false;  // the value moves against the change
};
PaletteV s_palette;

// Unit-length reference directions of the eight family colours. Each task call builds its own
// instance, so tasks share no mutable state.
struct Families {
    RZ_float3 ref[8];
    Families()
    {
        for (int k = 0; k < 8; ++k)
            ref[k] = RZ_normalize(kFamily[k][0], kFamily[k][1], kFamily[k][2]);
    }
};

// Sums each family's strength weighted by its similarity to the pixel's colour direction, then
// uses that sum to raise or lower the HSV saturation. Spectrum mode also moves the value the
// opposite way.
inline RZ_float3 PaletteEffect(const PaletteV& v, const Families& f, RZ_float3 s)
{
    // The 0.001 offset keeps black from becoming a zero-length vector before normalising.
    const RZ_float3 d = RZ_normalize(s.x + 0.001f, s.y + 0.001f, s.z + 0.001f);
    float sum = 0.0f;
    for (int k = 0; k < 8; ++k) {
        // The similarity is 1 minus the mean absolute difference of the two unit directions, so
        // identical directions give 1.
        const float sim = 1.0f - 0.3333f * (RZ_fabs(d.x - f.ref[k].x) + RZ_fabs(d.y - f.ref[k].y) +
                                            RZ_fabs(d.z - f.ref[k].z));
        sum += v.a[k] * RZ_pow(sim, kFamilyExponent[k]);
    }
    float hue = 0.0f, S = 0.0f, V = 0.0f;
    // If the conversion fails, all three channels fall back to 0.
    if (!RZ_ColourToHSV(s.x, s.y, s.z, &hue, &S, &V)) {
        hue = 0.0f;
        S = 0.0f;
        V = 0.0f;
    }
    // The sqrt(S) factor scales the push, so near-grey pixels gain little. For example, S = 0.25
    // and sum = 0.4 give 0.25 + 0.5 x 0.4 = 0.45; the result is then kept within 0.001..1.
    float S2 = S + RZ_sqrt(S) * sum;
    if (S2 > 1.0f)
        S2 = 1.0f;
    if (S2 < 0.001f)
        S2 = 0.001f;
    if (v.spectrum)
        V = RZ_clamp(V - 0.5f * sum, 0.001f, 1.0f);
    float o[3] = {s.x, s.y, s.z};
    RZ_ColourFromHSV(hue, S2, V, o);
    return RZ_float3{o[0], o[1], o[2]};
}

// Full task: runs each row from yfrom to yto through the frame's blending row, with PaletteEffect
// as the effect colour.
void RZ_Task_calcPixelColorPalette(TaskFuncParams tp)
{
    const PaletteV& v = *static_cast<const PaletteV*>(tp.pv);
    const Families f;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int, int) { return PaletteEffect(v, f, s); });
}

// Reduced task: writes PaletteEffect of each raw source pixel straight to the destination,
// level-clamped.
void RZ_Task_calcPixelColorPaletteReduced(TaskFuncParams tp)
{
    const PaletteV& v = *static_cast<const PaletteV*>(tp.pv);
    const Families f;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_ColourReducedRow(v, y, [&](const uint16_t* s, uint16_t* d) {
            RZ_TonalWriteClamped(d, PaletteEffect(v, f, RZ_FrameReadPixel(s)));
        });
}

// Shared body of the Palette and Spectrum drivers, which differ only in the spectrum flag. Both
// drivers use the single record s_palette, combo row 8 and geometry row 9, and report progress
// every fourth batch.
int RunPalette(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, bool spectrum)
{
    const int init = RZ_ColourInit(&s_palette, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // Maps each slider from 0..1 to -1..1; for example, 0.75 gives 0.5.
    for (int k = 0; k < 8; ++k)
        s_palette.a[k] = 2.0f * params->p[k][0] - 1.0f;
    s_palette.spectrum = spectrum;
    return RZ_ColourPointPass(&s_palette, &TaskParams, 8, 9, nullptr, RZ_Task_calcPixelColorPalette,
                              RZ_Task_calcPixelColorPaletteReduced, nullptr, RZ_FRAME_PROGRESS_EVERY_4TH);
}

// ---- sigmoid -----------------------------------------------------------------------------

struct SigmoidV : TaskParamsV {
    // Per-channel exponent; the driver sets it to 1.5 - slider, giving a range of 0.5..1.5.
    float gamma[3] = {1.0f, 1.0f, 1.0f};
    // Per-channel steepness; the driver sets it to 3 x slider + 1, giving a range of 1..4.
    float k[3] = {1.0f, 1.0f, 1.0f};
};
SigmoidV s_sigmoid;

inline float Logistic(float z)
{
    return 1.0f / (1.0f + RZ_exp(-z));
}

// Applies a normalised logistic curve. The input is raised to gamma, mapped to -1..1 and passed
// through a logistic of steepness k. For example, with gamma 1 an input of 0.5 maps to 0, the
// logistic gives 0.5, and since lo + hi = 1 the output is 0.5.
inline RZ_float3 SigmoidEffect(const SigmoidV& v, RZ_float3 s)
{
    const float in[3] = {s.x, s.y, s.z};
    float o[3];
    for (int c = 0; c < 3; ++c) {
        // lo and hi are the curve's raw values at inputs 0 and 1. Subtracting lo and dividing by
        // hi - lo pins the ends at 0 and 1; k is at least 1, so the divisor is positive.
        const float lo = Logistic(-v.k[c]), hi = Logistic(v.k[c]);
        const float x = RZ_pow(in[c], v.gamma[c]);
        o[c] = (Logistic(v.k[c] * (2.0f * x - 1.0f)) - lo) / (hi - lo);
    }
    return RZ_float3{o[0], o[1], o[2]};
}

// Adapter for the frame's task templates: Effect serves the full task and ReducedRow serves the
// reduced one.
struct SigmoidKernel {
    using V = SigmoidV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return SigmoidEffect(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            RZ_TonalWriteClamped(d, SigmoidEffect(v, RZ_FrameReadPixel(s)));
        });
    }
};

void RZ_Task_calcPixelSigmoidColor(TaskFuncParams tp) { RZ_FrameTaskFull<SigmoidKernel>(tp); }
void RZ_Task_calcPixelSigmoidColorReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SigmoidKernel>(tp); }

// ---- RGB transform -----------------------------------------------------------------------

struct TransformV : TaskParamsV {
    // Per-channel black point, white point and exponent, all set by the driver. White is at least
    // 0.001, and black is never above white.
    float black[3] = {}, white[3] = {1, 1, 1}, e[3] = {1, 1, 1};
    uint16_t* target = nullptr;         // where the transform writes (scratch or destination)
    const uint16_t* effect = nullptr;   // the transformed picture of the blend
};
TransformV s_transform;

// Maps each channel so that 97.5% of the black point goes to 0 and the white point goes to 1,
// clamps the result and raises it to e. Because black is never above white and white is positive,
// the divisor stays positive. For example, black 0.2, white 0.8 and e 1 turn 0.5 into (0.5 -
// 0.195) / 0.605 ≈ 0.504.
void RZ_Task_calcPixelRGBTransform_reduced(TaskFuncParams tp)
{
    const TransformV& v = *static_cast<const TransformV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.target + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
            for (int c = 0; c < 3; ++c) {
                const float b = 0.975f * v.black[c];
                const float t = RZ_clamp(((float)s[c] * K - b) / (v.white[c] - b), 0.0f, 1.0f);
                d[c] = RZ_ColourLevelOf(RZ_pow(t, v.e[c]));
            }
    }
}

// Blend of a transformed picture (the record's effect) as effect over the source.
void RZ_Task_calcPixelRGBTransform(TaskFuncParams tp)
{
    const TransformV& v = *static_cast<const TransformV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* e = v.effect + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        // The source colour handed to the effect is ignored. The effect is the scratch pixel in
        // the same column, which the reduced pass wrote beforehand in destination layout.
        RZ_FrameFullRow(v, y, [&](RZ_float3, int x, int) {
            return RZ_FrameReadPixel(e + (size_t)x * (size_t)v.destinationchannels);
        });
    }
}

// ---- red eyes ----------------------------------------------------------------------------

struct RedEyesV : TaskParamsV {
    // The threshold for the ratio of red to the mean of green and blue. The driver sets it to 5 x
    // (1 - slider).
    float T = 2.5f;
};
RedEyesV s_redeyes;

// New red of a pixel from its channels on any scale.
inline float RedEyeRed(float T, float r, float g, float b)
{
    float m = 0.5f * (g + b);
    // A zero or NaN mean becomes 0.001, so a pixel with red but no green or blue gets a very large
    // ratio.
    if (!(m > 0.0f))
        m = 0.001f;
    const float u = r / m;
    // The negated test also returns red unchanged when u is NaN.
    if (!(u > T))
        return r;
    const float w = RZ_min(1.0f, 0.75f * (u - T));
    return (1.0f - w) * r + w * (g + b) * 0.5f;
}

struct RedEyesKernel {
    using V = RedEyesV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v)
    {
        return RZ_float3{RedEyeRed(v.T, s.x, s.y, s.z), s.y, s.z};
    }
    static void ReducedRow(const V& v, int y)
    {
        RZ_ColourReducedRow(v, y, [&v](const uint16_t* s, uint16_t* d) {
            // RedEyeRed works directly on raw levels, because only the ratio matters. Green and
            // blue are copied unchanged.
            d[0] = (uint16_t)RZ_TonalIndex(RedEyeRed(v.T, s[0], s[1], s[2]));
            d[1] = s[1];
            d[2] = s[2];
        });
    }
};

void RZ_Task_calcPixelRedEyes(TaskFuncParams tp) { RZ_FrameTaskFull<RedEyesKernel>(tp); }
void RZ_Task_calcPixelRedEyesReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<RedEyesKernel>(tp); }

// Cumulative histograms of channels 0..2 of every `step`-th pixel of every `step`-th row
// (counts 65536 per channel, cleared first). Returns the number of pixels counted.
uint64_t CumulativeHistograms(const uint16_t* picture, int width, int height, int channels, int step,
                              uint32_t* counts)
{
    std::memset(counts, 0, 3 * 65536 * sizeof(uint32_t));
    uint64_t n = 0;
    for (int y = 0; y < height; y += step) {
        const uint16_t* p = picture + (size_t)y * (size_t)width * (size_t)channels;
        // x and p both advance by step pixels, so the sampling grid stays aligned. n counts each
        // sampled pixel once.
        for (int x = 0; x < width; x += step, p += (size_t)step * (size_t)channels, ++n)
            for (int c = 0; c < 3; ++c)
                ++counts[(size_t)c * 65536 + p[c]];
    }
    // Prefix sums turn each channel's counts into cumulative counts, so the last bin of every
    // channel equals n.
    for (int c = 0; c < 3; ++c) {
        uint32_t* h = counts + (size_t)c * 65536;
        for (int i = 1; i < 65536; ++i)
            h[i] += h[i - 1];
    }
    return n;
}

// First level whose cumulative count reaches `target` (65536 when none does).
int LevelReaching(const uint32_t* cumulative, uint64_t target)
{
    for (int i = 0; i < 65536; ++i)
        if (cumulative[i] >= target)
            return i;
    return 65536;
}

}  // namespace

// Runs block by block on the calling thread. It averages each block of the source, picks the
// nearest palette colour from the 8-bit means, then writes that colour directly or blends it per
// pixel.
int RZ_calcPixelC64(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_c64, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // Maps row 0 (0..1) to 1..10 rows per block; the extra 0.05 lifts values that fall just short
    // of a whole step. For example, 0.5 gives (int)5.55 = 5, so blocks are 5 rows by 10 columns.
    const int c = (int)(9.0f * params->p[0][0] + 1.0f + 0.05f);
    const int bh = c < 1 ? 1 : c, bw = 2 * bh;
    if (RZ_FramePrepareLayer(&s_c64, 1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // When blending is off, the palette colour is written as is, with no layer mode, opacity or
    // geometry.
    const bool blend = RZ_FrameUseFullTask(&s_c64);
    const TaskParamsV& v = s_c64;
    const size_t sc = (size_t)v.sourcechannels, dc = (size_t)v.destinationchannels;
    for (int y0 = 0; y0 < v.height; y0 += bh) {
        // Blocks at the right and bottom edges are clipped to the picture, so they can be smaller.
        const int y1 = RZ_imin(v.height, y0 + bh);
        for (int x0 = 0; x0 < v.width; x0 += bw) {
            const int x1 = RZ_imin(v.width, x0 + bw);
            uint64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const uint16_t* s = v.source + ((size_t)y * (size_t)v.width + (size_t)x0) * sc;
                for (int x = x0; x < x1; ++x, s += sc)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += s[k];
            }
            // The clipped block always has at least one pixel, so the division below never divides
            // by zero.
            const uint64_t n = (uint64_t)(y1 - y0) * (uint64_t)(x1 - x0);
            // The mean 16-bit level shifted right by 8 gives the 8-bit value that the palette is
            // compared in.
            const int* col = RZ_C64Palette[NearestC64((int)((sum[0] / n) >> 8), (int)((sum[1] / n) >> 8),
                                                      (int)((sum[2] / n) >> 8))];
            // The chosen colour as a float effect: the 8-bit component is scaled by 256 to a level
            // and then by K.
            const RZ_float3 e{col[0] * 256 * K, col[1] * 256 * K, col[2] * 256 * K};
            for (int y = y0; y < y1; ++y) {
                // The block's part of the row: the blending row over the block's columns.
                uint16_t* d = v.destination + ((size_t)y * (size_t)v.width + (size_t)x0) * dc;
                const uint16_t* s = v.source + ((size_t)y * (size_t)v.width + (size_t)x0) * sc;
                for (int x = x0; x < x1; ++x, s += sc, d += dc) {
                    if (!blend) {
                        d[0] = (uint16_t)(col[0] * 256);
                        d[1] = (uint16_t)(col[1] * 256);
                        d[2] = (uint16_t)(col[2] * 256);
                        continue;
                    }
                    // The effect ignores its input, so every pixel of the block blends the same
                    // colour e over its own source colour.
                    RZ_ColourBlendPixel(v, x, y, RZ_FrameReadPixel(s), d, [&e](RZ_float3) { return e; });
                }
            }
        }
        // Progress is reported only when a block row ends on a multiple of 1024, so how often
        // depends on block height. Heights 1, 2, 4 and 8 hit every 1024 rows, while height 3 first
        // hits at row 3072.
        if (y1 % 1024 == 0)
            C_AddMessage(category, (float)y1 / (float)v.height * progressdelta + progressstart);
    }
    return RZ_OK;
}

int RZ_calcPixelColorPalette(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    return RunPalette(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}

int RZ_calcPixelColorSpectrum(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    return RunPalette(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}

int RZ_calcPixelSigmoidColor(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_sigmoid, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    for (int c = 0; c < 3; ++c) {
        // Even rows set a channel's exponent (slider 0 gives 1.5, slider 1 gives 0.5), and odd
        // rows set its steepness (1..4).
        s_sigmoid.gamma[c] = 1.5f - params->p[2 * c][0];
        s_sigmoid.k[c] = 3.0f * params->p[2 * c + 1][0] + 1.0f;
    }
    return RZ_ColourPointPass(&s_sigmoid, &TaskParams, 6, 7, nullptr, RZ_Task_calcPixelSigmoidColor,
                              RZ_Task_calcPixelSigmoidColorReduced);
}

int RZ_calcPixelRGBTransform(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_transform, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    for (int c = 0; c < 3; ++c) {
        // Black stays at most 0.999 and white at least 0.001. A black above white is moved to
        // 0.001 below white.
        float b = 0.999f * params->p[3 * c][0];
        const float w = 0.001f + 0.999f * params->p[3 * c + 2][0];
        if (w < b)
            b = w - 0.001f;
        const float g = 1.0f - 2.0f * params->p[3 * c + 1][0];
        s_transform.black[c] = b;
        s_transform.white[c] = w;
        // The exponent lies in 0.01..1.99, and a slider at 0.5 gives exactly 1. For example,
        // slider 0.25 gives g = 0.5 and e = 1 + 0.354 x 0.99 ≈ 1.35; higher sliders give smaller
        // exponents, which brighten.
        s_transform.e[c] = 1.0f + RZ_sign(g) * RZ_pow(RZ_fabs(g), 1.5f) * 0.99f;
    }
    // The scratch picture uses destination layout, at two bytes per channel.
    const size_t bytes = (size_t)s_transform.width * (size_t)s_transform.height *
                         (size_t)s_transform.destinationchannels * 2;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameAlloc(bytes));
    if (scratch == nullptr) {
        // On failure, progress is moved to the end of this kernel's span before returning.
        C_AddMessage(category, progressstart + progressdelta);
        return RZ_ERR_NOMEMORY;
    }
    // The scratch is allocated before the layer is prepared, so a failure here frees it again.
    if (RZ_FramePrepareLayer(&s_transform, 9, 10) != RZ_OK) {
        RZ_FrameFree(scratch);
        return RZ_ERR_NOMEMORY;
    }
    const bool blend = RZ_FrameUseFullTask(&s_transform);
    // Blending needs the whole transformed picture first. The transform therefore goes to the
    // scratch, and a second pass blends it over the source. Without blending, the transform writes
    // the destination directly.
    s_transform.target = blend ? scratch : s_transform.destination;
    s_transform.effect = scratch;
    if (blend) {
        // The blend pass runs only when the first pass returns true, and it reports no progress of
        // its own.
        if (RZ_FrameMainPass(RZ_Task_calcPixelRGBTransform_reduced, &TaskParams, s_transform.height,
                             RZ_FRAME_PROGRESS_EVERY_8TH))
            RZ_FrameMainPass(RZ_Task_calcPixelRGBTransform, &TaskParams, s_transform.height,
                             RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    } else {
        RZ_FrameMainPass(RZ_Task_calcPixelRGBTransform_reduced, &TaskParams, s_transform.height,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    }
    // Progress moves to the end of the span whether or not the passes ran to completion.
    C_AddMessage(category, progressstart + progressdelta);
    RZ_FrameFree(scratch);
    return RZ_OK;
}

int RZ_calcPixelAutoRGBTransform(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
        return RZ_ERR_NOBUFFER;
    if (width == 0 || height == 0)
        return RZ_OK;
    RZ_TonalComposite comp;
    if (RZ_TonalCompositeBegin(&comp, width, height, source, destination, srcPixelBytes, dstPixelBytes,
                               params) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    uint32_t* counts = static_cast<uint32_t*>(RZ_FrameAlloc(3 * 65536 * sizeof(uint32_t)));
    if (counts == nullptr) {
        RZ_FrameFree(comp.scratch);
        return RZ_ERR_NOMEMORY;
    }
    const int w = (int)width, h = (int)height;
    // A source pixel size below 2 bytes is read as 3 channels.
    const int srcChannels = srcPixelBytes < 2 ? 3 : (int)(srcPixelBytes / 2);
    const int dstChannels = comp.dstPixelBytes / 2;
    CumulativeHistograms(source, w, h, srcChannels, 1, counts);
    float black[3], white[3];
    // The black point is the first level reached by 0.25% of the pixels, and the white point the
    // level reached by 99.999%. For example, 1000 x 1000 pixels give counts of 2500 and 999990.
    // Since the last cumulative bin equals all pixels, the white level is always found.
    const uint64_t lowCount = (uint64_t)(int)((float)w * 0.0025f * (float)h);
    const uint64_t highCount = (uint64_t)(int)((float)w * 0.99999f * (float)h);
    for (int c = 0; c < 3; ++c) {
        black[c] = (float)LevelReaching(counts + (size_t)c * 65536, lowCount) * (1.0f / 65535.0f);
        white[c] = (float)LevelReaching(counts + (size_t)c * 65536, highCount) * (1.0f / 65535.0f);
    }
    // The target median as a level; slider 1 gives 65536, which no median can exceed.
    const int target = (int)(params->p[0][0] * 65536.0f);
    // Slider 0 gives 5 runs and slider 1 gives 11.
    const int runs = (int)(6.0f * params->p[1][0]) + 5;
    progressdelta /= (float)runs;
    // Each gamma slider starts at 0.5 (exponent 1) and is searched by bisection, with steps of
    // 0.25, 0.125 and so on. A median above the target lowers the slider, which raises the
    // exponent and darkens the result.
    float gamma[3] = {0.5f, 0.5f, 0.5f}, step[3] = {0.25f, 0.25f, 0.25f};
    for (int run = 0; run < runs && !comp.failed; ++run) {
        // Indices 9 and 10 are RGBTransform's combo and geometry rows, so each run's copy names
        // them.
        RZ_Params* q = RZ_TonalCompositeStep(&comp, 9, 10);
        for (int c = 0; c < 3; ++c) {
            q->p[3 * c][0] = black[c];
            q->p[3 * c + 1][0] = gamma[c];
            q->p[3 * c + 2][0] = white[c];
        }
        // Every run reads the original source and writes the scratch, so only the gammas carry
        // over from one run to the next.
        const int rc = RZ_CallSubKernel("RZ_calcPixelRGBTransform", width, height, source, comp.scratch,
                                        srcPixelBytes, comp.dstPixelBytes, q);
        // A cancel with rc 0 also counts as failure, and error keeps rc.
        if (rc != RZ_OK || RZ_FrameCancelled()) {
            comp.failed = true;
            comp.error = rc;
            break;
        }
        progressstart += progressdelta;
        // The last run's result is the one kept, so no histogram is taken after it.
        if (run == runs - 1)
            break;
        // The medians come from every second pixel of every second row of the run's result, read
        // in destination layout.
        const uint64_t n = CumulativeHistograms(comp.scratch, w, h, dstChannels, 2, counts);
        for (int c = 0; c < 3; ++c) {
            const int median = LevelReaching(counts + (size_t)c * 65536, (uint64_t)(int)((float)n * 0.5f));
            gamma[c] += target < median ? -step[c] : step[c];
            step[c] *= 0.5f;
        }
    }
    RZ_FrameFree(counts);
    // The histograms are freed first; the end step then composites the scratch using combo row 2
    // and geometry row 3.
    return RZ_TonalCompositeEnd(&comp, 2, 3);
}

int RZ_calcPixelRedEyes(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int init = RZ_ColourInit(&s_redeyes, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (init != RZ_COLOUR_RUN)
        return init;
    // Slider 0 gives threshold 5. Slider 1 gives 0, where any pixel with some red is pulled toward
    // its green-blue mean.
    s_redeyes.T = 5.0f * (1.0f - params->p[0][0]);
    return RZ_ColourPointPass(&s_redeyes, &TaskParams, 1, 2, nullptr, RZ_Task_calcPixelRedEyes,
                              RZ_Task_calcPixelRedEyesReduced);
}
