// Brush strokes and watercolour strokes (see RZ_brushstrokes.h).
#include "painterly/RZ_brushstrokes.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framestages.h"
#include "frame/RZ_maskdetail.h"
#include "mask/RZ_maskroutines.h"
#include "painterly/RZ_relief.h"

// Paints every dab of the grid that touches rows [rowFrom, rowTo) but writes only those rows;
// colour comes from `source`, never from `canvas`, so bands running together never read each
// other's writes.
void RZ_PaintDabRows(const RZ_DabPass& p, int rowFrom, int rowTo, int* lookX, int* lookY)
{
    const int w = p.width, h = p.height, d = p.d, k = p.k;
    // One dab covers 2d pixels and is stretched over the whole texture: with d = 32 and tw = 64
    // each pixel steps 1 texel.
    const float scaleY = (1.0f / (float)(2 * d)) * (float)p.th;
    const float scaleX = (float)p.tw * (1.0f / (float)(2 * d));
    for (int t = -d; t < h + d; t += p.q)
        for (int c = -d; c < w + d; c += p.q) {
            // The hash mixes column and row. Masking with 0xffff keeps even a negative index
            // inside the 65536-entry table, and ~index gives the row a different entry than the
            // column.
            const int index = (int)((float)c * 0.1415926f * 17.0f + (float)t * 0.71281826f * 31.0f);
            const int cy = t + p.jitter[(~index) & 0xffff];
            const int cx = c + p.jitter[index & 0xffff];
            const int y0 = RZ_imax(0, cy - d), y1 = RZ_imin(h, cy + d);
            // Bands that the dab misses are skipped; y0 >= y1 also covers a dab jittered wholly
            // above or below the picture.
            if (y1 <= rowFrom || y0 >= rowTo || y0 >= y1)
                continue;
            const int x0 = RZ_imax(0, cx - d), x1 = RZ_imin(w, cx + d);
            if (x0 >= x1)
                continue;
            if (p.detail != nullptr) {
                // Detail is sampled at the unjittered grid point, clamped into the picture, so
                // grid points in the -d margin use the border pixel.
                const int m = p.detail[(size_t)RZ_imin(h - 1, RZ_imax(0, t)) * (size_t)w + (size_t)RZ_imin(w - 1, RZ_imax(0, c))];
                if (m < p.lo || m >= p.hi)
                    continue;
            }
            // lookY holds the texel row already multiplied by tw, so a texel index is lookY[y] +
            // lookX[x]. Rows outside the band are filled too, because the colour sums over all of
            // the dab's rows.
            for (int y = y0; y < y1; ++y)
                lookY[y] = (int)((float)(y - (cy - d)) * scaleY) * p.tw;
            for (int x = x0; x < x1; ++x)
                lookX[x] = (int)((float)(x - (cx - d)) * scaleX);
            // The dab's colour over all its rows.
            int64_t n = 0, sr = 0, sg = 0, sb = 0;
            for (int y = y0; y < y1; ++y) {
                const uint16_t* trow = p.texture + (size_t)lookY[y] * 3;
                const uint16_t* s = p.source + ((size_t)y * (size_t)w + (size_t)x0) * 3;
                for (int x = x0; x < x1; ++x, s += 3) {
                    // Texels whose green high byte is 3 or less are outside the brush shape; the
                    // paint loop below uses the same test.
                    if ((trow[(size_t)lookX[x] * 3 + 1] >> 8) <= 3)
                        continue;
                    ++n;
                    sr += s[0] >> 3;
                    sg += s[1] >> 3;
                    sb += s[2] >> 3;
                }
            }
            // P is the mean scaled back by 8 and pre-multiplied by k. When n is 0 no texel passes
            // the coverage test, so the paint loop writes nothing and the zeros are never used.
            const int P[3] = {n > 0 ? (int)(sr / n) * 8 * k : 0, n > 0 ? (int)(sg / n) * 8 * k : 0,
                              n > 0 ? (int)(sb / n) * 8 * k : 0};
            const int keep = 16384 - k;
            for (int y = RZ_imax(y0, rowFrom), ye = RZ_imin(y1, rowTo); y < ye; ++y) {
                const uint16_t* trow = p.texture + (size_t)lookY[y] * 3;
                uint16_t* v = p.canvas + ((size_t)y * (size_t)w + (size_t)x0) * 3;
                for (int x = x0; x < x1; ++x, v += 3) {
                    const int a = trow[(size_t)lookX[x] * 3 + 1] >> 8;
                    if (a <= 3)
                        continue;
                    for (int ch = 0; ch < 3; ++ch)
                        v[ch] = (uint16_t)((a * ((P[ch] + keep * (int)v[ch]) >> 14) + (int)v[ch] * (256 - a)) >> 8);
                }
            }
        }
}

namespace {

struct BrushV : RZ_FrameLayerV {
    RZ_DabPass pass;
    // Each task owns w + h ints: lookX first, then lookY.
    int* look = nullptr;  // threads x (w + h) ints
};

// These records sit at file scope and are shared by both drivers, so only one driver may run at a
// time.
TaskFuncParams TaskParams;
BrushV s_v;
RZ_Params s_keep;  // the caller's record before its geometry row was prepared (relief step)

void RZ_Task_calcPixelPaintbrush(TaskFuncParams tp)
{
    const BrushV& v = *static_cast<const BrushV*>(tp.pv);
    // The slice chosen by taskidx keeps concurrent bands from overwriting each other's look-up
    // rows.
    int* look = v.look + (size_t)tp.taskidx * (size_t)(v.width + v.height);
    RZ_PaintDabRows(v.pass, tp.yfrom, tp.yto, look, look + v.width);
}

// Buffers of one run, all freed by the destructor.
struct Run {
    uint16_t* canvas = nullptr;
    int* jitter = nullptr;
    int* look = nullptr;
    uint16_t* lum = nullptr;
    uint16_t* mask = nullptr;
    // Allocates in a chain that stops at the first failure, leaving the later pointers null. The
    // luminance and mask pictures are allocated only for the watercolour strokes.
    bool Allocate(size_t pixels, int w, int h, bool aqua)
    {
        // Three 16-bit channels per pixel, hence 6 bytes.
        canvas = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
        jitter = canvas ? static_cast<int*>(RZ_FrameAlloc(65536 * sizeof(int))) : nullptr;
        // Every band's look-up rows before the first pass, so no band can go without.
        look = jitter ? static_cast<int*>(RZ_FrameAlloc((size_t)RZ_FrameThreads() * (size_t)(w + h) * sizeof(int)))
                      : nullptr;
        if (!aqua)
            return look != nullptr;
        lum = look ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
        mask = lum ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
        return mask != nullptr;
    }
    ~Run()
    {
        RZ_FrameFree(canvas);
        RZ_FrameFree(jitter);
        RZ_FrameFree(look);
        RZ_FrameFree(lum);
        RZ_FrameFree(mask);
    }
};

// Fixed seed, then `reseeds` times a seed from two draws.
void Seed(int reseeds)
{
    // Starting from the fixed seed makes equal parameters give equal strokes; each reseed draws a
    // new seed from the sequence.
    RZ_UI_SetRandomSeed(305419896);
    for (int i = 0; i < reseeds; ++i) {
        const int r1 = RZ_rand();
        const int r2 = RZ_rand();
        RZ_UI_SetRandomSeed((r1 << 16) + r2);
    }
}

// Common start of both drivers: record, brush texture of `slot`, buffers, geometry.
// Returns 1 to go on, else the driver's result.
int Begin(BrushV& v, Run& b, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          RZ_Params* params, int slot, bool aqua)
{
    v = BrushV{};
    if (!RZ_FrameInitRecord(&v, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    v.pass.texture = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    v.pass.tw = RZ_UI_GetTextureSizeX(slot);
    v.pass.th = RZ_UI_GetTextureSizeY(slot);
    if (v.pass.texture == nullptr || v.pass.tw <= 0 || v.pass.th <= 0)
        return RZ_ERR_NOMEMORY;
    // An empty picture gives RZ_OK, which is not 1, so the driver returns at once without working
    // memory.
    if (v.width == 0 || v.height == 0)
        return RZ_OK;
    if (!b.Allocate((size_t)v.width * (size_t)v.height, v.width, v.height, aqua))
        return RZ_ERR_NOMEMORY;
    s_keep = *params;
    if (RZ_FramePrepareLayer(&v, 7, 8) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v.pass.width = v.width;
    v.pass.height = v.height;
    v.pass.source = v.source;
    v.pass.canvas = b.canvas;
    v.pass.jitter = b.jitter;
    v.look = b.look;
    // layer and base are what RZ_FrameLayerFinish blends: the painted canvas over the source.
    v.layer = b.canvas;
    v.base = v.source;
    TaskParams.pv = &v;
    return 1;
}

// One pass of the dabs over one band per thread; progress after passes 1, 5, 9, ...
bool RunPass(BrushV& v, int u, int L)
{
    TaskParams.pv = &v;
    if (!RZ_FrameTablePass(RZ_Task_calcPixelPaintbrush, &TaskParams, v.height))
        return false;
    // u 1, 5, 9, … reports u / L x 0.9.
    if ((u - 1) % 4 == 0)
        RZ_FrameStageProgress((float)u / (float)L * 0.9f);
    // false makes the driver return RZ_OK without finishing the layer.
    return !RZ_FrameCancelled();
}

}  // namespace

int RZ_calcPixelPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned, unsigned, RZ_Params* params)
{
    BrushV& v = s_v;
    Run b;
    // The brush slot is 440 + int(31 v + 0.05): v 1 gives 471.
    const int slot = params != nullptr ? 440 + (int)(31.0f * params->p[0][0] + 0.05f) : 440;
    const int go = Begin(v, b, width, height, source, destination, params, slot, false);
    if (go != 1)
        return go;
    // The strokes are painted over a copy of the source.
    std::memcpy(b.canvas, v.source, (size_t)v.width * (size_t)v.height * 6);
    Seed((int)(params->p[4][0] * 1000.0f));
    // The number of passes runs from 5 (v 0) to 100 (v 1).
    const int L = (int)(params->p[1][0] * 95.0f + 5.0f);
    const float D = (float)v.pass.tw * (params->p[2][0] * params->previewscalingfactor) * 3.0f;
    v.pass.k = (int)(16384.0f * params->p[3][0]);
    for (int u = 1; u <= L; ++u) {
        // Dab half-size shrinks linearly from D to about 0.2 D. Example: L 5 and D 96 give R 96 at
        // pass 1 and int(0.36 x 96) = 34 at pass 5; the clamp keeps R at least 1.
        int R = (int)(((float)(u - 1) / (float)L * -0.8f + 1.0f) * D);
        R = R < 1 ? 1 : R;
        for (int i = 0; i < 65536; ++i)
            b.jitter[i] = RZ_rand() % (2 * R) - R;
        v.pass.d = R;
        // A grid step of 2R equals the dab's width, so the dabs tile the picture before jitter.
        v.pass.q = 2 * R;
        if (!RunPass(v, u, L))
            return RZ_OK;
    }
    // If the layer cannot be finished, the relief is skipped as well.
    if (!RZ_FrameLayerFinish(&TaskParams, &v, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN))
        return RZ_OK;
    // The relief over the strokes, with the strokes' geometry sets.
    const float relief = s_keep.p[5][0];
    // The relief uses s_keep, the record saved before RZ_FramePrepareLayer.
    if (relief > 0.01f)
        RZ_PainterlyWaxStep(width, height, destination, &s_keep, 0.1f, 0.5f, s_keep.p[6][0], s_keep.p[6][1], 0,
                            relief * 100.0f, 8);
    return RZ_OK;
}

int RZ_calcPixelAquaPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, RZ_Params* params)
{
    BrushV& v = s_v;
    Run b;
    const int slot = params != nullptr ? 770 + (int)(15.0f * params->p[0][0] + 0.05f) : 770;
    const int go = Begin(v, b, width, height, source, destination, params, slot, true);
    if (go != 1)
        return go;
    const int w = v.width, h = v.height;
    // Detail mask of the luminance, stretched; high values stand for strong detail.
    RZ_calcMaskLumPic(v.source, b.lum, nullptr, w, h, params);
    RZ_Mask_CalcDetailMask(1, RZ_FrameThreads() * RZ_FrameMultiplier(), w, h, b.lum, b.mask, params->p[3][0], 0.0f,
                           1.0f, params);
    RZ_Mask_Normalize(b.mask, w, h, params);
    if (RZ_FrameCancelled())
        return RZ_OK;
    TaskParams.pv = &v;
    // All bytes 0xff: every channel starts at 65535, white paper.
    std::memset(b.canvas, 0xff, (size_t)w * (size_t)h * 6);
    Seed((int)(params->p[6][0] * 1000.0f));
    // The number of passes runs from 2 (v 0) to 21 (v 1).
    const int L = (int)(params->p[1][0] * 19.0f + 2.0f);
    const float g = 1.0f - 0.9f * params->p[5][0];
    const float e = 1.0f + params->p[4][0];
    // Opacity never falls below 0.01: k is at least int(163.84) = 163.
    v.pass.k = (int)(16384.0f * (0.01f + 0.99f * params->p[2][0]));
    v.pass.detail = b.mask;
    for (int u = 1; u <= L; ++u) {
        int S = (int)(powf((float)(u - 1) / (float)L * -0.99f + 1.0f, e) *
                      ((float)v.pass.tw * params->previewscalingfactor));
        // Dabs of 1 pixel or less become size 2 with zero jitter (any value % 1 is 0).
        if (S <= 1) {
            S = 2;
            for (int i = 0; i < 65536; ++i)
                b.jitter[i] = RZ_rand() % 1;
        } else {
            for (int i = 0; i < 65536; ++i)
                b.jitter[i] = RZ_rand() % (S >> 1) - (S >> 2);
        }
        // Pass u takes the u-th of L slices of 0..65535, widened by 0.25 g slices on each side.
        // Example: L 4, g 1, u 1 give lo -16383 and hi 32767, so the bands of neighbouring passes
        // overlap.
        v.pass.lo = (int)(((float)(u - 1) + (float)L * -0.25f * g) / (float)L * 65535.0f);
        v.pass.hi = (int)(65535.0f * (((float)u + (float)L * 0.25f * g) / (float)L));
        v.pass.d = S;
        // The grid step is a quarter of the dab's width 2S, so dabs overlap.
        v.pass.q = S / 2;
        if (!RunPass(v, u, L))
            return RZ_OK;
    }
    // Its result is not needed: RZ_OK is returned either way.
    RZ_FrameLayerFinish(&TaskParams, &v, false, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
