// Psychedelic, pop-art and Sin City (see RZ_colourart.h).
#include "painterly/RZ_colourart.h"

#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "colour/RZ_colourhsv.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

// Factor that turns a table index into the 0..1 value it stands for; the pop-art and Sin City
// tables are filled at i x K, and TableIndex reads them back from a value at that scale.
constexpr float K = RZ_FRAME_TOFLOAT;

// Task record shared by every pass of a run; Begin points its pv at s_v, so the tasks and kernels
// all read the same ArtV.
TaskFuncParams TaskParams;

// Settings of the current run, filled by a driver before any pass and then only read by the tasks;
// one global record serves all four drivers, so two drivers cannot run at once.
struct ArtV : TaskParamsV {
    float turn = 0.0f;     // hue turn (fraction of a full turn)
    float sigma = 0.0f;    // saturation shift
    float rho = 0.0f;      // psychedelic: hue spread
    float spacing = 1.0f;  // pop-art: tile hue spacing D
    int tiles = 1;         // pop-art: tiles per side n
    float q = 0.005f;      // pop-art: brightness step
    float key[3] = {};     // Sin City: unit key direction
    float curve[12] = {};  // curve row
};
ArtV s_v;

// Luminance from the run's weights lumr, lumg and lumb.
inline float LumOf(const RZ_Params& p, const float c[3]) { return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]; }

// Index of a 65536-entry table from a value 0..1: int(value x 65535), low 16 bits.
inline int TableIndex(float value) { return (int)(value * 65535.0f) & 0xFFFF; }

// Colour c with its hue turned by `turn` degrees and its saturation shifted by sigma
// (clamped to 0.001..1): the HSV form of the colour kernels (a black colour stays black).
inline void TurnedColour(const float c[3], float turn, float sigma, float out[3])
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    // When the conversion reports failure, h, s and v are all zero, so the colour is rebuilt from
    // value 0.
    if (!RZ_ColourToHSV(c[0], c[1], c[2], &h, &s, &v))
        h = s = v = 0.0f;
    // The loops bring the turned hue back into 0..360 even after several turns, e.g. -400 to -40
    // to 320.
    h += turn;
    while (h < 0.0f)
        h += 360.0f;
    while (h >= 360.0f)
        h -= 360.0f;
    out[0] = out[1] = out[2] = v;
    // Saturation is held at 0.001 or more and value within 0..1.
    RZ_ColourFromHSV(h, RZ_clamp(s + sigma, 0.001f, 1.0f), RZ_clamp(v, 0.0f, 1.0f), out);
}

// ---- Psychedelic ------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelPsycho(TaskFuncParams tp)
{
    const ArtV& v = *static_cast<const ArtV*>(tp.pv);
    // Here yfrom..yto index entries of the 65536-entry mask table, not picture rows, so the
    // pre-pass fills the table in bands.
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.curve);
}

inline RZ_float3 Psychedelic(const ArtV& v, RZ_float3 src)
{
    const float s[3] = {src.x, src.y, src.z};
    const float l = LumOf(*v.params, s);
    float c[3];
    // The turn grows with luminance around mid grey; with rho = 10 (slider at 1) a luminance of
    // 0.55 turns by 180 degrees and 0.6 by a full 360, before the constant turn is added.
    TurnedColour(s, (l - 0.5f) * v.rho * 360.0f + v.turn * 360.0f, v.sigma, c);
    // Mask from the curve at the pixel's luminance: 0 keeps the source, 1 gives the turned colour.
    const float m = RZ_temp2_table[TableIndex(l)];
    return RZ_float3{s[0] * (1.0f - m) + c[0] * m, s[1] * (1.0f - m) + c[1] * m, s[2] * (1.0f - m) + c[2] * m};
}

// Per-pixel kernel for the frame task templates: Effect serves the full pass, ReducedRow the
// reduced pass, which reads source rows and writes the destination that RunIntoScratch redirected
// to the scratch.
struct PsychoKernel {
    using V = ArtV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return Psychedelic(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            RZ_FrameWritePixel(d, Psychedelic(v, RZ_FrameReadPixel(s)));
    }
};

// ---- Pop-art ----------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelPopart(TaskFuncParams tp)
{
    const ArtV& v = *static_cast<const ArtV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float x = (float)i * K;
        // Gain k = (x rounded down to a multiple of q) / x x 0.99 + 0.005, so k x luminance falls
        // on steps; for q = 0.1 and x = 0.37 the gain is 0.30 / 0.37 x 0.99 + 0.005 = 0.808. Entry
        // 0 is set to 0 to avoid dividing by zero.
        RZ_temp_table[i] = i == 0 ? 0.0f : (x - std::fmod(x, v.q)) / x * 0.99f + 0.005f;
    }
}

// Pop-art colour of pixel (x, y) before the clamp: the tile's sample turned by the tile's
// hue, times the brightness gain of the sample.
inline void PopartColour(const ArtV& v, int x, int y, float out[3])
{
    const int n = v.tiles;
    // Tile column and row of the pixel; with w = 100 and n = 3, x = 70 lies in tile column 2.
    const int tx = (int)((int64_t)x * n / v.width), ty = (int)((int64_t)y * n / v.height);
    // Tile number in row order, 0 .. n^2 - 1; it sets the tile's hue turn.
    const int G = tx + n * ty;
    float X = (float)x * (float)n, Y = (float)y * (float)n;
    // The picture is shrunk n times into each tile: for x = 70, n = 3 and w = 100, X = 210 becomes
    // 10. The loops stop at X <= width, so X may equal the width exactly; the seamless sampler
    // reads the coordinate.
    while (X > (float)v.width)
        X -= (float)v.width;
    while (Y > (float)v.height)
        Y -= (float)v.height;
    const RZ_float3 s = RZ_tex2D16intBilinearSeemless(v.width, v.height, v.source, X, Y);
    const float c0[3] = {s.x, s.y, s.z};
    // The tiles spread over a hue range of 0.8 x spacing full turns, starting at -0.4 of a turn;
    // for n = 2 and spacing 1, tile 0 turns by -144 degrees and tile 3 by 72 degrees.
    const float turn = ((float)G * v.spacing * 0.8f / (float)(n * n) - 0.4f) * 360.0f + v.turn * 360.0f;
    TurnedColour(c0, turn, v.sigma, out);
    // The gain is read at the luminance of the untouched sample, not of the turned colour.
    const float k = RZ_temp_table[TableIndex(LumOf(*v.params, c0))];
    out[0] *= k;
    out[1] *= k;
    out[2] *= k;
}

struct PopartKernel {
    using V = ArtV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        float c[3];
        PopartColour(v, x, y, c);
        // The values are clamped only from above, to 1.
        return RZ_float3{RZ_min(1.0f, c[0]), RZ_min(1.0f, c[1]), RZ_min(1.0f, c[2])};
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, d += 3) {
            float c[3];
            PopartColour(v, x, y, c);
            for (int k = 0; k < 3; ++k)
                d[k] = c[k] > 1.0f ? 65535 : (uint16_t)(int)(c[k] * 65535.0f);
        }
    }
};

// ---- Sin City ---------------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelSinCity(TaskFuncParams tp)
{
    const ArtV& v = *static_cast<const ArtV*>(tp.pv);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp_table, v.curve);
    // z = 1 / ln(2)^3, so the curve ln(x + 1)^3 x z runs from 0 at x = 0 to 1 at x = 1; at x = 0.5
    // it gives about 0.2.
    const float z = (float)(1.0 / std::pow(std::log(2.0), 3.0));
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = RZ_pow(std::log((float)i * K + 1.0f), 3.0f) * z;
}
// The inverse look builds the same two tables.
void RZ_TaskPre1_calcPixelInvSinCity(TaskFuncParams tp) { RZ_TaskPre1_calcPixelSinCity(tp); }

// Sin City value of source colour s: the sum-preserving contrast colour weighed against the
// grey tone by the distance of the colour direction from the key.
template <bool Inverse>
inline RZ_float3 SinCity(const ArtV& v, RZ_float3 src)
{
    const float s[3] = {src.x, src.y, src.z};
    // Grey tone: the gradation curve at the pixel's luminance.
    const float g = RZ_temp_table[TableIndex(LumOf(*v.params, s))];
    const float a[3] = {RZ_temp2_table[TableIndex(s[0])], RZ_temp2_table[TableIndex(s[1])],
                        RZ_temp2_table[TableIndex(s[2])]};
    const float den = a[0] + a[1] + a[2];
    // H rescales the channel curves so that they add up to the source's channel sum; a grey pixel
    // of 0.5 gives a = 0.2 per channel and H = 1.5 / 0.6 = 2.5, so it stays at 0.5. When all three
    // curve values are 0, H is 1.
    const float H = den > 0.0f ? (s[0] + s[1] + s[2]) / den : 1.0f;
    // Unit colour direction; the 0.001 offsets keep black from giving a zero vector.
    const RZ_float3 n = RZ_normalize(s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f);
    // d is the mean absolute difference between the pixel's direction and the key: 0 when they
    // match.
    const float d = (std::fabs(v.key[0] - n.x) + std::fabs(v.key[1] - n.y) + std::fabs(v.key[2] - n.z)) * 0.333333f;
    float colourWeight;
    if (!Inverse) {
        const float e = (1.0f - d) * (1.0f - d);
        // Weight (1 - d)^8 keeps the colour only near the key; d = 0.1 gives 0.43.
        colourWeight = (e * e) * (e * e);
    } else {
        // The inverse weight is 0 up to d = 1/6 and then 1 - (1 - e)^4; d = 0.5 gives e = 0.4 and
        // a weight of 0.87.
        const float e = d * 1.2f - 0.2f;
        if (e < 0.0f) {
            colourWeight = 0.0f;
        } else {
            const float f = (1.0f - e) * (1.0f - e);
            colourWeight = 1.0f - f * f;
        }
    }
    float out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = RZ_min(1.0f, a[c] * H) * colourWeight + (1.0f - colourWeight) * g;
    return RZ_float3{out[0], out[1], out[2]};
}

template <bool Inverse>
struct SinCityKernel {
    using V = ArtV;
    static RZ_float3 Effect(RZ_float3 s, int, int, const V& v) { return SinCity<Inverse>(v, s); }
    static void ReducedRow(const V& v, int y)
    {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            RZ_FrameWritePixel(d, SinCity<Inverse>(v, RZ_FrameReadPixel(s)));
    }
};

void RZ_Task_calcPixelPsycho(TaskFuncParams tp) { RZ_FrameTaskFull<PsychoKernel>(tp); }
void RZ_Task_calcPixelPsychoReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<PsychoKernel>(tp); }
void RZ_Task_calcPixelPopart(TaskFuncParams tp) { RZ_FrameTaskFull<PopartKernel>(tp); }
void RZ_Task_calcPixelPopartReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<PopartKernel>(tp); }
void RZ_Task_calcPixelSinCity(TaskFuncParams tp) { RZ_FrameTaskFull<SinCityKernel<false>>(tp); }
void RZ_Task_calcPixelSinCityReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SinCityKernel<false>>(tp); }
void RZ_Task_calcPixelInvSinCity(TaskFuncParams tp) { RZ_FrameTaskFull<SinCityKernel<true>>(tp); }
void RZ_Task_calcPixelInvSinCityReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SinCityKernel<true>>(tp); }

// RZ_SharpenBegin checks the arguments and fills s_v and TaskParams; only its result 1 lets a
// driver go on, and any other value is passed back as the driver's result, with pv left as it was.
int Begin(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go == 1)
        TaskParams.pv = &s_v;
    return go;
}

// The scratch-picture run of psychedelic and pop-art: -1 without the scratch buffer
// (nothing written), the table, the picture pass into the scratch, the copy.
int RunIntoScratch(unsigned short* destination, int comboRow, int geometryRow, RZ_TaskFunc pre1,
                   RZ_TaskFunc full, RZ_TaskFunc reduced)
{
    ArtV& v = s_v;
    // Scratch picture of w x h x 6 bytes; the pass writes into it, so the pop-art tile samples
    // still read an unchanged source when source and destination are the same picture.
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&v, comboRow, geometryRow) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.destination = scratch;
    // The && keeps the main pass from running when the table pre-pass did not complete, since the
    // kernels read those tables.
    const bool ran = RZ_FramePre1Pass(pre1, &TaskParams) &&
                     RZ_FrameMainPassAuto(&TaskParams, full, reduced, RZ_FRAME_PROGRESS_EVERY_8TH);
    // RZ_FrameFinish receives whether both passes ran and the scratch size in bytes; the driver
    // returns 0 either way.
    RZ_FrameFinish(ran, destination, scratch, (size_t)v.width * (size_t)v.height * 6);
    return RZ_OK;
}

int RunSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, RZ_TaskFunc pre1, RZ_TaskFunc full,
               RZ_TaskFunc reduced)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    // Gradation curve: the first 12 floats of row 0.
    std::memcpy(s_v.curve, params->p[0], sizeof(s_v.curve));
    // Key colour from entries 2..4 of colour row 1, offset like the pixel directions in SinCity so
    // that both are normalised the same way.
    const RZ_float3 k = RZ_normalize(params->p[1][2] + 0.001f, params->p[1][3] + 0.001f, params->p[1][4] + 0.001f);
    s_v.key[0] = k.x;
    s_v.key[1] = k.y;
    s_v.key[2] = k.z;
    if (RZ_FramePrepareLayer(&s_v, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // No scratch here: each output pixel reads only its own source pixel, so the pass writes the
    // destination in place.
    if (RZ_FramePre1Pass(pre1, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, full, reduced, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelPsycho(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    // Turn -0.5..0.5 of a full turn, saturation shift -1..1 and hue spread 0..10 from sliders
    // 0..1.
    s_v.turn = params->p[0][0] - 0.5f;
    s_v.sigma = 2.0f * params->p[1][0] - 1.0f;
    s_v.rho = 10.0f * params->p[2][0];
    std::memcpy(s_v.curve, params->p[3], sizeof(s_v.curve));
    return RunIntoScratch(destination, 4, 5, RZ_TaskPre1_calcPixelPsycho, RZ_Task_calcPixelPsycho,
                          RZ_Task_calcPixelPsychoReduced);
}

int RZ_calcPixelPopart(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = Begin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    // Slider 0 gives 1 tile per side, 0.5 gives 5 and 1 gives 10.01, truncated to 10; the clamp
    // holds values outside 0..1.
    s_v.tiles = RZ_iclamp((int)(params->p[0][0] * 9.01f + 1.0f), 1, 10);
    s_v.turn = params->p[1][0] - 0.5f;
    s_v.sigma = 2.0f * params->p[2][0] - 1.0f;
    s_v.spacing = 1.0f + params->p[3][0] * 10.0f;
    // Step size from 0.5 (slider 0) down to 0.005 (slider 1); slider 0.5 gives 0.2525.
    s_v.q = (params->p[4][0] * -0.5f + 0.5f) * 0.99f + 0.005f;
    return RunIntoScratch(destination, 5, 6, RZ_TaskPre1_calcPixelPopart, RZ_Task_calcPixelPopart,
                          RZ_Task_calcPixelPopartReduced);
}

int RZ_calcPixelSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunSinCity(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                      RZ_TaskPre1_calcPixelSinCity, RZ_Task_calcPixelSinCity, RZ_Task_calcPixelSinCityReduced);
}

int RZ_calcPixelInvSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunSinCity(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                      RZ_TaskPre1_calcPixelInvSinCity, RZ_Task_calcPixelInvSinCity,
                      RZ_Task_calcPixelInvSinCityReduced);
}
