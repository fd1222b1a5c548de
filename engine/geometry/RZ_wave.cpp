// Wave distortion, dissolve and glass pane (see RZ_wave.h).
#include "geometry/RZ_wave.h"

#include <cmath>

#include "RZ_interpol.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "geometry/RZ_geomdriver.h"

namespace {

// One task parameter record for the three drivers in this file. It is handed by address to the
// standard driver, to RZ_GeomStart and to the dissolve band passes.
TaskFuncParams TaskParams;

// Per-run values for all three effects on top of the frame layer record; each driver fills only
// its own group of fields before its passes read them. For the wave, o is the zoom factor 1 / (v +
// 1), wx and wy are radians across a side, and ax and ay are amplitudes as a fraction of the side.
// For dissolve, g is the own share in 256ths. For glass, c is texture repeats across, d is
// refraction, and lx and ly are the light position relative to the centre (-0.5..0.5).
struct WaveV : RZ_FrameLayerV {
    // wave
    float o = 1, wx = 0, wy = 0, ax = 0, ay = 0;
    // dissolve
    int g = 0;
    // glass
    float c = 1, d = 0, lx = 0, ly = 0;
    // Texture size in texels; the glass driver returns before the run unless both are at least 1.
    int tw = 0, th = 0;
    const uint16_t* texture = nullptr;
};
// The single instance read by every task through tp.pv or the kernels' V reference; the drivers'
// lambdas write into it before the passes start.
WaveV s_wave;

// ---- wave distortion ------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelWaveDistort(TaskFuncParams tp)
{
    const float* k = tp.params->p[5];
    // Builds the curve table from row 5, passing its six even entries and then its six odd
    // entries.
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                        k[9], k[11]);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        // Entry i holds sin(2 pi i / 65535), so index 65535 is one full turn. Sin and Cos below
        // may read any index 0..65535, so the pre-pass bands together have to cover that range.
        RZ_temp2_table[i] = std::sin((float)i * (1.0f / 65535.0f) * 3.1415927f * 2.0f);
        RZ_temp3_table[i] = std::cos((float)i * (1.0f / 65535.0f) * 3.1415927f * 2.0f);
    }
}

// Maps the angle to a table index and masks it to 16 bits, so angles wrap around the table.
// Example: t = pi gives index 32767, which holds about 0.
inline float Sin(float t) { return RZ_temp2_table[(int)(t / 6.2831855f * 65535.0f) & 0xffff]; }
inline float Cos(float t) { return RZ_temp3_table[(int)(t / 6.2831855f * 65535.0f) & 0xffff]; }

// Effect of pixel (x, y); false (black) when the wave's source point lies outside.
inline bool WaveEffect(const WaveV& v, int x, int y, RZ_float3* e)
{
    const float W = (float)v.width, H = (float)v.height, a = v.params->anim_count;
    // fx and fy are radians per pixel: wx = v x 6 pi, so across the width fx x W reaches three
    // full waves at v = 1. AX and AY are amplitudes in pixels: at ax = 0.1 and W = 1000, AX = 100.
    const float fx = v.wx / W, fy = v.wy / H, AX = W * v.ax, AY = H * v.ay;
    // Zooms about the centre: a point at L / 2 stays fixed. With o = 0.5, p = 0 maps to 0.25 L, so
    // only the middle half of the picture is sampled.
    auto Z = [&v](float p, float L) { return ((p / L - 0.5f) * v.o + 0.5f) * L; };
    const float X = (float)x, Y = (float)y;
    // The phase runs along the diagonal X + Y and advances with the animation count, so the waves
    // move between frames.
    const float sx = Z(X + AX * Sin(fx * (X + Y + 5.0f * a)), W);
    const float sy = Z(Y + AY * Cos(fy * (Y - X - 6.7f * a)), H);
    // Leaves *e untouched; both callers preset it to {0, 0, 0}, which gives black.
    if (!(sx >= 0.0f && sx < W && sy >= 0.0f && sy < H))
        return false;
    const RZ_float3 q = RZ_tex2D16intBilinear(v.width, v.height, v.source, sx, sy);
    const float s = v.params->lumr * q.x + v.params->lumg * q.y + v.params->lumb * q.z;
    // A second point, shifted by up to 10 % of the side times the luminance s, in opposite
    // directions on x and y. It only feeds the glitter phases below, so it is never
    // bounds-checked.
    const float U = W * s * 0.1f + X, V = H * s * -0.1f + Y;
    const float gx = Z(U + AX * Sin(3.0f * fx * (U + V + 2.1f * a)) * 1.5f, W);
    const float gy = Z(V + AY * Cos(3.0f * fy * (V - U - 2.5f * a)) * 1.5f, H);
    // The fabs term lies in 0..2, so b lies in 0..1; G = b^4 / 2 + 1.001 then lies in
    // 1.001..1.501.
    const float b = 1.0f - 0.5f * std::fabs(Sin(1.7f * fx * (gx + gy - 1.3f * a)) + Cos(2.1f * fy * (gy - gx + 1.9f * a)));
    const float G = b * b * b * b * 0.5f + 0.001f + 1.0f;
    int ti = (int)(s * 65535.0f);
    // Clamps the curve index, because the luminance weights can push s outside 0..1.
    ti = ti < 0 ? 0 : (ti > 65535 ? 65535 : ti);
    const float T = RZ_temp_table[ti], u = 1.0f - T;
    *e = RZ_float3{q.x * u + q.x * G * T, q.y * u + q.y * G * T, q.z * u + q.z * G * T};
    return true;
}

// Maps 0..1 to 0..65535, and anything above 1 gives 65535 (1.2 gives 65535). The glass row sends 0
// for negative values instead of calling this.
inline uint16_t Saturate(float c) { return c > 1.0f ? (uint16_t)65535 : (uint16_t)(int)(c * 65535.0f); }

struct WaveKernel {
    using V = WaveV;
    // The incoming pixel value is ignored: every output comes from the source sampled at the wave
    // point.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        RZ_float3 e{0, 0, 0};
        WaveEffect(v, x, y, &e);
        return e;
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        // Writes only the first three channels, stepping by the destination's channel count.
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            RZ_float3 e{0, 0, 0};
            WaveEffect(v, x, y, &e);
            d[0] = Saturate(e.x), d[1] = Saturate(e.y), d[2] = Saturate(e.z);
        }
    }
};

void RZ_Task_calcPixelWaveDistort(TaskFuncParams tp) { RZ_FrameTaskFull<WaveKernel>(tp); }
void RZ_Task_calcPixelWaveDistortReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<WaveKernel>(tp); }

// ---- dissolve -------------------------------------------------------------------------------

constexpr int kDissolveBands = 16;

// One pass over a band: every pixel from a random neighbour (offsets -3..3, 0 twice as
// likely), mixed with its own value by g / 256. The band's generator state is copied, so
// tasks share none.
void RZ_Task_calcPixelDissolve(TaskFuncParams tp)
{
    const WaveV& v = *static_cast<const WaveV*>(tp.pv);
    // Offset 0 appears twice among the eight entries, so it is drawn with probability 2/8 and each
    // other offset with 1/8.
    static const int D[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    // Filled by SeedDissolveBands on the driver's thread before each pass.
    uint32_t s = (uint32_t)RZ_arrayrandomseed[tp.taskidx];
    const int w = v.width, h = v.height, g = v.g;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* d = RZ_GeomRow(v, y);
        for (int x = 0; x < w; ++x, d += 3) {
            // Two steps of the linear congruential generator with multiplier 214013 and increment
            // 2531011 per pixel; unsigned arithmetic wraps modulo 2^32. Bits 16..18 of each step
            // pick the x and the y offset.
            const uint32_t s1 = s * 214013u + 2531011u, s2 = s1 * 214013u + 2531011u;
            s = s2;
            int sx = x + D[(s1 >> 16) & 7], sy = y + D[(s2 >> 16) & 7];
            // Clamps to the edge, so border pixels draw their own edge rows and columns again.
            sx = sx < 0 ? 0 : (sx > w - 1 ? w - 1 : sx);
            sy = sy < 0 ? 0 : (sy > h - 1 ? h - 1 : sy);
            // Indexes as w x 3 values per row: source and work pictures are tightly packed RGB16.
            const uint16_t* q = v.source + ((size_t)sy * w + sx) * 3;
            if (g == 0) {
                d[0] = q[0], d[1] = q[1], d[2] = q[2];
                continue;
            }
            const uint16_t* own = v.source + ((size_t)y * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(((uint32_t)q[c] * (uint32_t)(256 - g) + (uint32_t)g * own[c]) >> 8);
        }
    }
}

// Seeds the 16 band generators of a pass from the global generator, stirred k times.
void SeedDissolveBands(int k)
{
    for (int j = 0; j < kDissolveBands; ++j) {
        const int r1 = RZ_rand(), r2 = RZ_rand();
        // Puts 15 bits of r1 above 15 bits of r2 to form the seed.
        RZ_UI_SetArrayRandomSeed(j, ((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
        // k = int(100 x row 1), so each band's seed is stirred up to 100 times through the band's
        // own generator.
        for (int i = 0; i < k; ++i) {
            const int a1 = RZ_ArrayRand(j), a2 = RZ_ArrayRand(j);
            RZ_UI_SetArrayRandomSeed(j, ((a1 & 0x7fff) << 16) + (a2 & 0x7fff));
        }
    }
}

// ---- glass pane -----------------------------------------------------------------------------

inline RZ_float3 GlassEffect(const WaveV& v, int x, int y)
{
    const float W = (float)v.width, H = (float)v.height;
    // q and r are texels per picture pixel: c = 1, tw = 512 and W = 1024 give q = 0.5, so the
    // texture repeats once across.
    const float q = (float)v.tw * ((1.0f / W) * v.c), r = (float)v.th * (v.c * (1.0f / H));
    // Centres the texture on the picture, so coordinates are negative in the left and top halves.
    const float tx = (float)x * q - 0.5f * W * q, ty = (float)y * r - 0.5f * H * r;
    const RZ_float3 T = RZ_tex2D16intBilinearSeemless(v.tw, v.th, v.texture, tx, ty);
    // The red and blue slopes: 0.5 gives 0, and the range is -2..2 with the sign flipped.
    const float sx = -(4.0f * T.x - 2.0f), sy = -(4.0f * T.z - 2.0f);
    const float E = v.lx * sx + v.ly * sy + 1.0f;
    // The cosine between the surface normal (sx, sy, 1) and the light direction (lx, ly, 1), minus
    // 0.5, so F lies in -0.5..0.5; a surface facing away gives -0.5. Example: a flat texel with
    // the light centred gives E = 1 and F = 0.5.
    const float F = E > 0.0f ? E / std::sqrt((sx * sx + sy * sy + 1.0f) * (v.ly * v.ly + v.lx * v.lx + 1.0f)) - 0.5f
                             : -0.5f;
    // The refraction shift is W x 0.05 x d x (T.x - 0.5): with d = 1, T.x = 1 and W = 1000, that
    // is 25 pixels.
    const RZ_float3 S = RZ_tex2D16intBilinear(v.width, v.height, v.source, (float)x + W * 0.05f * v.d * (T.x - 0.5f),
                                              (float)y + v.d * (H * 0.05f) * (T.z - 0.5f));
    // B lies in 1 - d^2 / 2 .. 1 + d^2 / 2; d = 1 and F = 0.5 give 1.5.
    const float B = v.d * v.d * F + 1.0f;
    return RZ_float3{S.x * B, S.y * B, S.z * B};
}

struct GlassKernel {
    using V = WaveV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v) { return GlassEffect(v, x, y); }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const RZ_float3 e = GlassEffect(v, x, y);
            const float c[3] = {e.x, e.y, e.z};
            for (int i = 0; i < 3; ++i)
                d[i] = c[i] < 0.0f ? (uint16_t)0 : Saturate(c[i]);
        }
    }
};

void RZ_Task_calcPixelGlasStruct(TaskFuncParams tp) { RZ_FrameTaskFull<GlassKernel>(tp); }
void RZ_Task_calcPixelGlasStructReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GlassKernel>(tp); }

}  // namespace

int RZ_calcPixelWaveDistort(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // Rows 6 and 7 are combo and geometry; the pre-task fills the curve, sine and cosine tables
    // before the pixel passes read them.
    RZ_GeomRun run{&s_wave, &TaskParams, 6, 7, RZ_TaskPre1_calcPixelWaveDistort, RZ_Task_calcPixelWaveDistort,
                   RZ_Task_calcPixelWaveDistortReduced};
    run.progressMode = RZ_FRAME_PROGRESS_EVERY_4TH;
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             s_wave.wx = p->p[0][0] * 3.0f * 2.0f * 3.1415927f;
                             s_wave.wy = 3.0f * p->p[1][0] * 2.0f * 3.1415927f;
                             s_wave.ax = p->p[2][0] * 0.1f;
                             s_wave.ay = 0.1f * p->p[3][0];
                             // Row 4 = 0 gives o = 1 (no zoom); row 4 = 1 gives o = 0.5.
                             s_wave.o = 1.0f / (p->p[4][0] + 1.0f);
                         });
}

int RZ_calcPixelDissolve(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    WaveV& v = s_wave;
    int rc;
    if (!RZ_GeomStart(&v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, &rc))
        return rc;
    RZ_GeomWorkPair work;
    // Two private work pictures for ping-pong passes; rows 3 and 4 are combo and geometry. On
    // failure the driver returns -1 before writing anything.
    if (!work.Get(v.width, v.height) || RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    uint16_t* P1 = work.a;
    uint16_t* P2 = work.b;
    // Example: row 0 = 1 with previewscalingfactor 1 gives 50 passes; row 0 = 0 gives 1.
    const int n = (int)(1.0f + params->p[0][0] * 49.0f * params->previewscalingfactor);
    const int k = (int)(100.0f * params->p[1][0]);
    // int(64 v): row 2 = 1 gives g = 64, an own share of at most 25 %.
    v.g = (int)(0.25f * params->p[2][0] * 256.0f);
    // A fixed seed gives the same picture for the same parameters on every run.
    RZ_UI_SetRandomSeed(305419896);
    const uint16_t* in = source;
    for (int i = 0; i < n; ++i) {
        SeedDissolveBands(k);
        // Pass 0 writes P2, pass 1 writes P1, and so on; in is always the last output. The source
        // is never written, so source and destination may be one picture.
        uint16_t* out = (i % 2 == 0) ? P2 : P1;
        v.source = in;
        v.destination = out;
        // On a cancelled pass the destination has not been written yet, so it stays as it was.
        if (!RZ_FrameFixedBandPass(RZ_Task_calcPixelDissolve, &TaskParams, v.height, kDissolveBands))
            return RZ_OK;
        // The passes cover progress up to 0.9; the finish supplies the rest.
        RZ_FrameStageProgress((float)(i + 1) * 0.9f / (float)n);
        in = out;
    }
    v.source = source;
    v.destination = destination;
    // The last pass output is blended with the source through the combo and geometry rows into the
    // destination.
    v.layer = in;
    v.base = source;
    if (RZ_FrameLayerFinish(&TaskParams, &v, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN))
        RZ_FrameStageProgress(1.0f);
    return RZ_OK;
}

int RZ_calcPixelGlasStruct(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const auto* texture = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(2));
    const int tw = RZ_UI_GetTextureSizeX(2), th = RZ_UI_GetTextureSizeY(2);
    // Texture slot 2 must hold 6-byte texels with a positive size. Otherwise the driver returns -1
    // before touching the destination.
    if (texture == nullptr || RZ_UI_GetTextureItemsize(2) != 6 || tw < 1 || th < 1)
        return RZ_ERR_NOMEMORY;
    // Rows 3 and 4 are combo and geometry; this run needs no pre-task.
    RZ_GeomRun run{&s_wave, &TaskParams, 3, 4, nullptr, RZ_Task_calcPixelGlasStruct, RZ_Task_calcPixelGlasStructReduced};
    run.progressMode = RZ_FRAME_PROGRESS_EVERY_4TH;
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [=](const RZ_Params* p) {
                             // Row 0 gives 0.1..2.6 texture repeats across the picture.
                             s_wave.c = p->p[0][0] * 2.5f + 0.1f;
                             s_wave.d = p->p[1][0];
                             // Centres the light position, so 0.5 means a light straight above the
                             // middle.
                             s_wave.lx = p->p[2][0] - 0.5f;
                             s_wave.ly = p->p[2][1] - 0.5f;
                             s_wave.tw = tw;
                             s_wave.th = th;
                             s_wave.texture = texture;
                         });
}
