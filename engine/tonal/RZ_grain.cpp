// Film grain (see RZ_grain.h).
#include "tonal/RZ_grain.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"

namespace {

// Neutral level of the grain maps (every byte 127) and the seed the pattern kernels start
// from.
constexpr int kNeutral = 32639;
// Start seed that the fractal and analog drivers give the engine generator, so their patterns
// repeat for the same settings.
constexpr int kGrainSeed = 305419896;
// Values per pixel in the analog map, interleaved.
constexpr int kAnalogLayers = 7;

enum class GrainKind { Add, Fractal, Analog };

// Shared record of the grain kernels and their pattern passes. Each driver fills only the fields
// of its kind before its passes.
struct GrainV : TaskParamsV {
    GrainKind kind = GrainKind::Add;
    float curve[12] = {};
    // Example: a weight of 0.299 is stored as 4898.
    int wr = 0, wg = 0, wb = 0;        // luminance weights times 16383
    const short* noise = nullptr;      // AddGrain: one value per pixel
    const uint16_t* map = nullptr;     // FractalGrain: neutral kNeutral; AnalogGrain: 7 layers
    int colour[3] = {16384, 16384, 16384};  // AnalogGrain: channel factors times 16384
    // AddGrain's noise pass
    short* noiseOut = nullptr;
    uint32_t seed = 0;
    int amplitude = 1;
    // FractalGrain's level passes
    short* levelNoise = nullptr;
    uint16_t* levelMap = nullptr;
    int levelW = 0, levelH = 0, t = 0;
    // AnalogGrain's layer tasks
    uint16_t* layers = nullptr;
    const uint16_t* texture = nullptr;
    int tw = 0, th = 0;
    float l0 = 1.0f, m = 0.0f;
};

// Static task records, so only one grain driver may run at a time.
TaskFuncParams TaskParams;
GrainV s_v;

// Clamps an int to a 16-bit level.
inline uint16_t Clip16(int v) { return (uint16_t)(v < 0 ? 0 : v > 65535 ? 65535 : v); }

// ---- mixing rule ----------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelGrain(TaskFuncParams tp)
{
    // Builds the mixing-weight table: floats in RZ_temp_table for the full task, and the same
    // times 16384 in RZ_itemp_table for the reduced task. Example: a weight of 0.5 is stored as
    // 8192.
    const GrainV& v = *static_cast<const GrainV*>(tp.pv);
    const float* c = v.curve;
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_itemp_table[i] = (int32_t)(RZ_temp_table[i] * 16384.0f);
}

// Noise of the three channels of pixel px.
inline void PixelNoise(const GrainV& v, size_t px, int n[3])
{
    n[0] = n[1] = n[2] = 0;  // no grain for a kind outside the list
    switch (v.kind) {
    case GrainKind::Add:
        // One noise value for all three channels, so AddGrain is colourless.
        n[0] = n[1] = n[2] = v.noise[px];
        return;
    case GrainKind::Fractal:
        // The map's neutral level is subtracted, so an untouched map adds nothing.
        n[0] = n[1] = n[2] = (int)v.map[px] - kNeutral;
        return;
    case GrainKind::Analog: {
        const uint16_t* l = v.map + px * kAnalogLayers;
        // The seven layers are summed with seven neutral levels removed. Each channel then scales
        // the sum by its factor over 16384: 16384 gives the full sum and 8192 gives half.
        int S = -kAnalogLayers * kNeutral;
        for (int k = 0; k < kAnalogLayers; ++k)
            S += l[k];
        for (int c = 0; c < 3; ++c)
            n[c] = (int)(((int64_t)v.colour[c] * S) >> 14);
        return;
    }
    }
}

// Luminance index: 16383-weighted sum shifted by 14, low 16 bits.
inline int LumIndex(const GrainV& v, const uint16_t* p)
{
    // The sum is shifted by 14 and masked to 16 bits, so the table index always stays within
    // 0..65535.
    return (int)((((uint32_t)v.wg * p[1] + (uint32_t)v.wr * p[0] + (uint32_t)v.wb * p[2]) >> 14) & 0xFFFFu);
}

struct GrainK {
    using V = GrainV;
    // Ignores its colour argument and reads the source pixel itself. It mixes source and grained
    // pixel by the table weight. Example: p = 30000, n = 1000, weight 0.5 gives (15000 + 15500) /
    // 65535.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* p = v.source + px * (size_t)v.sourcechannels;
        int n[3];
        PixelNoise(v, px, n);
        const float Kf = RZ_temp_table[LumIndex(v, p)];
        float e[3];
        for (int c = 0; c < 3; ++c)
            e[c] = ((float)p[c] / 65535.0f) * (1.0f - Kf) + (float)Clip16(p[c] + n[c]) * Kf / 65535.0f;
        return RZ_float3{e[0], e[1], e[2]};
    }
    // Integer form of the same mix, with the weight in units of 1/16384. The result is limited to
    // -1..65536 and then clamped to 0..65535.
    static void ReducedRow(const V& v, int y)
    {
        const size_t px0 = (size_t)y * (size_t)v.width;
        const uint16_t* p = v.source + px0 * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + px0 * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, p += v.sourcechannels, d += v.destinationchannels) {
            int n[3];
            PixelNoise(v, px0 + (size_t)x, n);
            const int64_t w = RZ_itemp_table[LumIndex(v, p)];
            for (int c = 0; c < 3; ++c) {
                const int64_t o = ((int64_t)Clip16(p[c] + n[c]) * w + (16384 - w) * p[c]) >> 14;
                d[c] = Clip16((int)(o < -1 ? -1 : o > 65536 ? 65536 : o));
            }
        }
    }
};

void RZ_Task_calcPixelGrain(TaskFuncParams tp) { RZ_FrameTaskFull<GrainK>(tp); }
void RZ_Task_calcPixelGrainReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GrainK>(tp); }

// Record, geometry and mask table of a grain kernel; false when the geometry tables cannot
// be had.
bool PrepareMix(GrainKind kind, RZ_Params* params, int curveRow, int comboRow)
{
    // Only the fields of the mixing rule are set here. The curve comes from curveRow and the
    // geometry row is comboRow + 1.
    s_v.kind = kind;
    s_v.wr = (int)(params->lumr * 16383.0f);
    s_v.wg = (int)(params->lumg * 16383.0f);
    s_v.wb = (int)(params->lumb * 16383.0f);
    std::memcpy(s_v.curve, params->p[curveRow], sizeof(s_v.curve));
    return RZ_FramePrepareLayer(&s_v, comboRow, comboRow + 1) == RZ_OK;
}

// The final pass: the mixing rule over every row, finished once begun.
void MixPass()
{
    // The record pointer is set again, since the pattern passes run through the same TaskParams.
    TaskParams.pv = &s_v;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelGrain, RZ_Task_calcPixelGrainReduced,
                         RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
}

// Two draws of `draw` as one 30-bit seed.
template <class Draw>
int TwoDrawSeed(Draw&& draw)
{
    const int hi = draw(), lo = draw();
    // Each draw keeps 15 bits, and the high draw lands at bit 16. Example: draws 1 and 2 give
    // 65538.
    return ((hi & 0x7fff) << 16) + (lo & 0x7fff);
}

// Indexed seeds 0..count-1 from the engine generator, each then redrawn `redraws` times
// from its own generator.
void SeedIndices(int count, int redraws)
{
    // Index i is first seeded from the engine generator and then redrawn from its own generator. A
    // different redraw count gives a different pattern for the same start seed.
    for (int i = 0; i < count; ++i) {
        RZ_UI_SetArrayRandomSeed(i, TwoDrawSeed([] { return RZ_rand(); }));
        for (int n = 0; n < redraws; ++n)
            RZ_UI_SetArrayRandomSeed(i, TwoDrawSeed([i] { return RZ_ArrayRand(i); }));
    }
}

// ---- AddGrain --------------------------------------------------------------------------------------

// Noise of (x, y) for seed s and amplitude a: -a .. a-1 (32-bit wrap-around arithmetic).
inline short AddGrainNoise(uint32_t x, uint32_t y, uint32_t s, int a)
{
    // Integer hash of position and seed. Its bits 16..30 give q in 0..32767, which maps linearly
    // onto -a..a-1. Example: a = 100 with q = 16384 gives 0.
    const uint32_t g = 7u * y + 236u + x * (y + 17u);
    const uint32_t h = 667927u * y + 12639234u + x * (51379u * y + 565169u);
    const int q = (int)(((g * h + s * 2134756169u) >> 16) & 0x7fffu);
    return (short)((int)(((int64_t)q * 2 * a) >> 15) - a);
}

void RZ_TaskPre2_calcPixelAddGrain(TaskFuncParams tp)
{
    const GrainV& v = *static_cast<const GrainV*>(tp.pv);
    // Writes one short per pixel for rows yfrom..yto-1.
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        short* row = v.noiseOut + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x)
            row[x] = AddGrainNoise((uint32_t)x, (uint32_t)y, v.seed, v.amplitude);
    }
}

// ---- FractalGrain ----------------------------------------------------------------------------------

// Level noise of bands yfrom..yto-1 (of eight): each band restarts its own generator at
// its indexed seed.
void RZ_TaskPre2_calcPixelFractalGrain(TaskFuncParams tp)
{
    // Band b covers level rows b/8 .. (b+1)/8 of levelH. Each band draws from a linear
    // congruential generator started at seed b, so the result does not depend on how tasks split
    // the bands. Values run from -t to about t. Example: t = 1000 with r = 16384 gives 0.
    const GrainV& v = *static_cast<const GrainV*>(tp.pv);
    for (int b = tp.yfrom; b < tp.yto; ++b) {
        uint32_t state = (uint32_t)RZ_UI_GetArrayRandomSeed(b);
        const int y0 = RZ_imax(0, (int)((float)b * 0.125f * (float)v.levelH));
        const int y1 = RZ_imin(v.levelH, (int)((float)(b + 1) * 0.125f * (float)v.levelH));
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < v.levelW; ++x) {
                state = state * 214013u + 2531011u;
                const int r = (int)((state >> 16) & 0x7fffu);
                v.levelNoise[(size_t)y * (size_t)v.levelW + (size_t)x] = (short)(((v.t * r) >> 14) - v.t);
            }
    }
}

// Adds the level noise to the map at level size, with rows levelW apart, clamped to 16 bits.
void RZ_Task_calcPixelFractalGrainAddToMap(TaskFuncParams tp)
{
    const GrainV& v = *static_cast<const GrainV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.levelW; ++x) {
            const size_t i = (size_t)y * (size_t)v.levelW + (size_t)x;
            v.levelMap[i] = Clip16(v.levelMap[i] + v.levelNoise[i]);
        }
}

// ---- AnalogGrain -----------------------------------------------------------------------------------

// Layers yfrom..yto-1: the texture stamped on a jittered grid of cell size 2l, each stamp
// with a random signed weight; stamps wrap once around the picture's borders.
void RZ_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams tp)
{
    // Half texture size over l scales the texture so that a stamp of width 2l covers it once.
    const GrainV& v = *static_cast<const GrainV*>(tp.pv);
    const float htw = (float)v.tw * 0.5f, hth = (float)v.th * 0.5f;
    for (int k = tp.yfrom; k < tp.yto; ++k) {
        // Layer k gets k + 1 steps of l = 0.9 l + 0.1, so the stamps shrink towards 1 pixel from
        // layer to layer. Example: l0 = 11 gives 10 for layer 0 and 9.1 for layer 1.
        float l = v.l0;
        for (int i = 0; i <= k; ++i)
            l = 0.9f * l + 0.1f;
        // Each layer draws from its own indexed seed, so tasks can run the layers in any order.
        uint32_t state = (uint32_t)RZ_UI_GetArrayRandomSeed(k);
        auto draw = [&state] {
            state = state * 214013u + 2531011u;
            return (int)((state >> 16) & 0x7fffu);
        };
        const float sx = htw / l, sy = hth / l;
        for (float y0 = -l; y0 < (float)v.height + l; y0 += 2.0f * l)
            for (float x0 = -l; x0 < (float)v.width + l; x0 += 2.0f * l) {
                const int r1 = draw(), r2 = draw(), r3 = draw();
                // The jitter moves the centre by up to about l in x and y. The third draw gives a
                // signed weight of at most about m x kNeutral / 4.
                const float cx = x0 + (float)(r1 - 16383) * (l / 16384.0f);
                const float cy = y0 + (float)(r2 - 16383) * (l / 16384.0f);
                const int M = (int)((float)(r3 - 16383) * (v.m / 65535.0f) * (float)kNeutral);
                const int xa = (int)(cx - l), xb = (int)(cx + l), ya = (int)(cy - l), yb = (int)(cy + l);
                float fty = hth + (cy - (float)ya) * sy;
                for (int y = ya; y <= yb; ++y, fty -= sy) {
                    const int yy = y < 0 ? y + v.height : y >= v.height ? y - v.height : y;
                    if (yy < 0 || yy >= v.height)
                        continue;  // a stamp taller than the picture: rows beyond one wrap
                    const int ty = RZ_imax(0, RZ_imin(v.th - 1, (int)fty));
                    const uint16_t* trow = v.texture + (size_t)ty * (size_t)v.tw;
                    uint16_t* mrow = v.layers + (size_t)yy * (size_t)v.width * kAnalogLayers + (size_t)k;
                    // The texture coordinate starts at the stamp's left edge and falls by sx per
                    // pixel, clamped to the texture.
                    float ftx = htw + (cx - (float)xa) * sx;
                    for (int x = xa; x <= xb; ++x, ftx -= sx) {
                        const int xx = x < 0 ? x + v.width : x >= v.width ? x - v.width : x;
                        if (xx < 0 || xx >= v.width)
                            continue;
                        const int tx = RZ_imax(0, RZ_imin(v.tw - 1, (int)ftx));
                        uint16_t& value = mrow[(size_t)xx * kAnalogLayers];
                        // Adds in 16-bit wrap-around arithmetic. Each layer k is written only by
                        // its own task, at offset k of the pixel's seven values.
                        value = (uint16_t)(value + ((trow[tx] * M) >> 14));
                    }
                }
            }
    }
}

// Start of a grain driver: record and empty-picture test. -2 / 0 returned through rc when
// the driver must stop.
bool BeginGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, int* rc)
{
    // A record failure gives false with -2; an empty picture gives false with 0.
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params)) {
        *rc = RZ_ERR_NOBUFFER;
        return false;
    }
    *rc = RZ_OK;
    return s_v.width > 0 && s_v.height > 0;
}

// Buffers of a grain driver, freed together.
struct GrainBuffers {
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    ~GrainBuffers()
    {
        RZ_FrameFree(a);
        RZ_FrameFree(b);
        RZ_FrameFree(c);
    }
};

}  // namespace

int RZ_calcPixelAddGrain(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    if (!BeginGrain(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc))
        return rc;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    const float side = RZ_max((float)w, (float)h);
    // Blur radius from "p[1][0]", at least 1. Example: side 4000 with p[1][0] = 0.5 gives 4000 x
    // 0.025 x 0.48 - 1 = 47.
    const float z = RZ_max(side * (params->p[1][0] * 0.05f) * 0.48f - 1.0f, 1.0f);
    const int passes = z >= 3.0f ? 3 : z >= 2.0f ? 2 : 1;
    // In panorama mode the blur takes its settings through a record, and no second work buffer is
    // allocated here.
    const bool panorama = RZ_UI_GetPanoramaMode() != 0;

    GrainBuffers b;
    b.a = RZ_FrameAlloc(pixels * 2);
    if (b.a == nullptr)
        return RZ_ERR_NOMEMORY;
    if (!panorama) {
        b.b = RZ_FrameAlloc(pixels * 2);
        if (b.b == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    // Curve row 2, combo row 3, geometry row 4.
    if (!PrepareMix(GrainKind::Add, params, 2, 3))
        return RZ_ERR_NOMEMORY;
    short* noise = static_cast<short*>(b.a);
    s_v.noiseOut = noise;
    s_v.noise = noise;
    s_v.seed = (uint32_t)RZ_randomseed;
    // Amplitude grows with the larger side and is capped at 32767. Example: p[0][0] = 0.1 with
    // side 4000 gives 3277.
    s_v.amplitude = RZ_imin(32767, (int)(1.0f + (params->p[0][0] * 32766.0f * side) / 4000.0f));
    // A cancel during the table or noise pass returns 0 with nothing written.
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGrain, &TaskParams) ||
        !RZ_FrameMainPass(RZ_TaskPre2_calcPixelAddGrain, &TaskParams, h, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    if (panorama) {
        RZ_Params rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.p[0][0] = z;
        rec.p[1][0] = (float)passes;
        // Blurs the noise in place, with radius z and `passes` passes.
        rc = RZ_BlurSignedShortBufferNoClip(w, h, noise, noise, 2, 2, &rec);
    } else {
        rc = RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc((int)z, passes, w, h, noise, noise, 2, 2,
                                                          static_cast<short*>(b.b));
    }
    // A failing blur is reported as -1.
    if (rc != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    MixPass();
    return RZ_OK;
}

int RZ_calcPixelFractalGrain(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                             RZ_Params* params)
{
    int rc;
    if (!BeginGrain(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc))
        return rc;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;

    GrainBuffers b;
    b.a = RZ_FrameAlloc(pixels * 2);
    // Allocated in a chain, so one null test covers all three. Buffers already allocated are freed
    // by the destructor.
    b.b = b.a ? RZ_FrameAlloc(pixels * 2) : nullptr;
    b.c = b.b ? RZ_FrameAlloc(pixels * 2) : nullptr;
    if (b.c == nullptr)
        return RZ_ERR_NOMEMORY;
    // Curve row 3, combo row 4, geometry row 5.
    if (!PrepareMix(GrainKind::Fractal, params, 3, 4))
        return RZ_ERR_NOMEMORY;

    // The pattern: the engine generator from its fixed start, "Zufall" redraws per index.
    RZ_UI_SetRandomSeed(kGrainSeed);
    for (int i = 0; i < 17351; ++i)
        RZ_rand();
    SeedIndices(8, (int)(1000.0f * params->p[1][0]));

    uint16_t* map = static_cast<uint16_t*>(b.a);
    uint16_t* work = static_cast<uint16_t*>(b.c);
    // The map starts neutral and gathers each level's noise.
    for (size_t i = 0; i < pixels; ++i)
        map[i] = (uint16_t)kNeutral;
    s_v.levelNoise = static_cast<short*>(b.b);
    s_v.levelMap = map;
    // A0 is the amplitude from p[0][0] raised to 0.75. It is shared out over L levels: p[0][0] = 1
    // with L = 16 gives t = 32767 / 5 = 6553.
    const int A0 = RZ_imin(32767, (int)(RZ_pow(params->p[0][0], 0.75f) * 32766.0f + 1.0f));
    const int L = (int)(params->p[2][0] * 50.0f);
    s_v.t = (int)((float)A0 / (std::sqrt((float)L) + 1.0f));
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGrain, &TaskParams))
        return RZ_OK;
    // d runs from L down to 0, and level k is w / (d + 1) wide. Example: w = 1600 with L = 16
    // gives 94 at k = 0 and 1600 at k = L. A level is skipped when it, or the size it is zoomed
    // to, has a side of 15 or less.
    for (int k = 0; k <= L; ++k) {
        const int d = L - k;
        const int W = w / RZ_imax(1, d + 1), H = h / RZ_imax(1, d + 1);
        const int W2 = w / RZ_imax(1, d), H2 = h / RZ_imax(1, d);
        if (W <= 15 || H <= 15 || W2 <= 15 || H2 <= 15)
            continue;
        s_v.levelW = W;
        s_v.levelH = H;
        TaskParams.pv = &s_v;
        if (!RZ_FrameTablePass(RZ_TaskPre2_calcPixelFractalGrain, &TaskParams, 8) ||
            !RZ_FrameMainPass(RZ_Task_calcPixelFractalGrainAddToMap, &TaskParams, H, RZ_FRAME_PROGRESS_NONE))
            return RZ_OK;
        if (k < L) {
            // Enlarges the map from this level's W x H to W2 x H2, the size of the next level.
            RZ_MT_zoomWeightBufferInterpolate(map, work, 0, 0, 0, 0, (float)W2, (float)H2, (float)W2, (float)W,
                                              (float)H, 0.0f, 0.0f, (float)W, (float)H);
            if (RZ_FrameCancelled())
                return RZ_OK;
            // The enlarged map is copied back so that the next level adds to it in place.
            std::memcpy(map, work, (size_t)W2 * (size_t)H2 * 2);
        }
    }
    // Posts the progress value progressstart + progressdelta under category before the mix pass.
    C_AddMessage(category, progressstart + progressdelta);
    s_v.map = map;
    MixPass();
    return RZ_OK;
}

int RZ_calcPixelAnalogGrain(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                            RZ_Params* params)
{
    int rc;
    if (!BeginGrain(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc))
        return rc;
    const int w = s_v.width, h = s_v.height;

    // The texture: three (or more) 16-bit values per texel, the second carries the grain.
    const int slot = (int)(17.0f * params->p[0][0] + 0.05f) + 900;
    const uint16_t* texels = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    const int values = RZ_UI_GetTextureItemsize(slot) / 2;
    // A missing or empty texture is reported as -1.
    if (texels == nullptr || tw <= 0 || th <= 0 || values < 1)
        return RZ_ERR_NOMEMORY;

    // Strength "p[1][0]" enters as its square root.
    const float s = RZ_min(std::sqrt(params->p[1][0]), 32767.0f);
    float r = params->p[5][2], g = params->p[5][3], bl = params->p[5][4];
    // A colour row of all zeros means equal factors of 1.
    if (r == 0.0f && g == 0.0f && bl == 0.0f)
        r = g = bl = 1.0f;
    else {
        r = r / RZ_max(r, RZ_max(g, bl));
        g = g / RZ_max(r, RZ_max(g, bl));
        bl = bl / RZ_max(r, RZ_max(g, bl));
    }

    GrainBuffers b;
    // Holds one 16-bit value per texel: the grain channel copied out of the texture.
    b.a = RZ_FrameAlloc((size_t)tw * (size_t)th * 2);
    if (b.a == nullptr)
        return RZ_ERR_NOMEMORY;
    // Seven 16-bit values per pixel in the scratch buffer.
    uint16_t* layers = static_cast<uint16_t*>(RZ_FrameScratch(w * kAnalogLayers, h, 2));
    if (layers == nullptr)
        return RZ_ERR_NOMEMORY;
    // Curve row 4, combo row 6, geometry row 7.
    if (!PrepareMix(GrainKind::Analog, params, 4, 6))
        return RZ_ERR_NOMEMORY;
    uint16_t* texture = static_cast<uint16_t*>(b.a);
    // The second value of each texel, or the first when a texel has only one.
    const int channel = values >= 2 ? 1 : 0;
    for (size_t i = 0; i < (size_t)tw * (size_t)th; ++i)
        texture[i] = texels[i * (size_t)values + (size_t)channel];
    s_v.colour[0] = (int)(r * 16384.0f);
    s_v.colour[1] = (int)(g * 16384.0f);
    s_v.colour[2] = (int)(bl * 16384.0f);

    RZ_UI_SetRandomSeed(kGrainSeed);
    // The redraw count depends on strength and on "p[3][0]", so either slider changes the pattern.
    SeedIndices(kAnalogLayers, (int)(s * 253.0f) + (int)(params->p[3][0] * 1000.0f));

    const size_t values7 = (size_t)w * (size_t)h * kAnalogLayers;
    // Every layer starts neutral, so pixels no stamp reaches add no grain.
    for (size_t i = 0; i < values7; ++i)
        layers[i] = (uint16_t)kNeutral;
    s_v.layers = layers;
    s_v.texture = texture;
    s_v.tw = tw;
    s_v.th = th;
    // Each layer gets a seventh of the strength, since the mix sums all seven.
    s_v.m = s / 7.0f;
    // Stamp size grows with "p[2][0]" raised to 1.5 and with the preview scaling factor, and is at
    // least 1.
    s_v.l0 = RZ_pow(params->p[2][0], 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
    // The table pass runs the seven layers as separate tasks. A cancel returns 0 before the mix.
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGrain, &TaskParams) ||
        !RZ_FrameTablePass(RZ_Task_calcPixelAnalogGrainNoiseMap, &TaskParams, kAnalogLayers))
        return RZ_OK;
    // The mix reads the filled layers as the analog map.
    s_v.map = layers;
    MixPass();
    return RZ_OK;
}
