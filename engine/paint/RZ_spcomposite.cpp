// Selective painting: composite and texture effects (see the header).
#include "paint/RZ_spcomposite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RZ_interpol.h"
#include "sampling/RZ_taps.h"
#include "core/RZ_memory.h"
#include "core/RZ_prepass.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_blend.h"
#include "frame/RZ_frame.h"

namespace {

// Texture supersampling: per quality the row reach r and the half-widths of rows -2..2.
struct SSampling {
    // Rows -r..r of the pattern are sampled.
    int r;
    // half[j + 2] is the half-width of row j, which takes 2 half + 1 samples. Quality 3, {0, 1, 2,
    // 1, 0}, gives rows of 1, 3, 5, 3 and 1 samples, 13 in all.
    int half[5];
};
// Quality 0 takes one sample. Quality 1 takes a plus of 5 samples (1 + 3 + 1). Quality 4 takes 3 +
// 5 + 5 + 5 + 3 = 21 samples.
const SSampling kSampling[5] = {
    {0, {0, 0, 0, 0, 0}}, {1, {0, 0, 1, 0, 0}}, {1, {0, 1, 1, 1, 0}},
    {2, {0, 1, 2, 1, 0}}, {2, {1, 2, 2, 2, 1}}};

// The record the texture tasks read through tp.pv. The width and height come from TaskParamsV, and
// the remaining fields are filled by InitRecord and RZ_CalcSPEffects_Texture.
struct SPLayerV : TaskParamsV {
    SSePa_Data* d;
    // The texture mask index, used for the per-mask settings.
    int i;
    const uint16_t* mask;
    // cols[x] and rows[y] give the mask column and row of a picture pixel.
    const int* cols;
    const int* rows;
    int x0, x1;
    // The intensity in 1/16384 units.
    int k;
    // The blend mode; above 0, the layer task is chosen.
    int layer;
    // texture
    const uint8_t* texture;
    // tw x th x 3 bytes holding, per texel, the horizontal slope, the luminance and the vertical
    // slope.
    const uint8_t* prepared;
    int tw, th;
    // Plane 0 is the blurred luminance map; from plane 1 on come the gradient pairs, two values
    // per pixel.
    const uint16_t* work;
    // The lighting and mapping constants, derived in RZ_CalcSPEffects_Texture before the tasks
    // start.
    float Sv, gs, Bf, C, Gx, Gy, Ox, Oy, Dx, Dy;
    // An index into kSampling; a value outside 0..4 falls back to 0.
    int quality;
};

// There is only one record. Tasks point into it, so it must stay unchanged until RunInterleaved
// returns.
SPLayerV s_v;
// The template that RunInterleaved copies for each task.
TaskFuncParams TaskParams;

// This is 1/65535: it maps a 16-bit value to 0..1.
const float kToFloat = 1.5259022e-05f;

// Zeroes both records, so no field of an earlier pass remains. The texture fields are set by the
// caller afterwards.
void InitRecord(SSePa_Data* d, int i, const uint16_t* mask, float intensity, SSePa_Area area,
                const int* cols, const int* rows)
{
    s_v = SPLayerV{};
    s_v.width = d->iImageWidth;
    s_v.height = d->iImageHeight;
    s_v.d = d;
    s_v.i = i;
    s_v.mask = mask;
    s_v.cols = cols;
    s_v.rows = rows;
    s_v.x0 = area.x0;
    s_v.x1 = area.x1;
    // Intensity 1.0 gives 16384, and 0.5 gives 8192.
    s_v.k = (int)(16384.0f * intensity);
    TaskParams = TaskFuncParams{};
    TaskParams.xfrom = area.x0;
    TaskParams.xto = area.x1;
    TaskParams.pv = &s_v;
}

// Lays the composite into one picture row. Layer picks the blend-mode path at compile time.
template <bool Layer>
void CompositeRow(const SSePa_RowEffect& v, int y)
{
    const SSePa_Data* d = v.d;
    const int mw = d->iMaskWidth, mh = d->iMaskHeight;
    const float W = (float)v.width, H = (float)v.height;
    const uint16_t* mrow = v.mask + (size_t)v.rows[y] * (size_t)mw;
    uint16_t* p = d->pDestImage + ((size_t)y * (size_t)v.width + (size_t)v.x0) * 3u;
    // Maps row y to a source row. y is centred on 0.5, scaled by fy, shifted by oy, then taken in
    // mask rows, since the image is sampled as mw x mh. At y = H/2, with fy 1 and oy 0, sy is 0.5
    // mh.
    const float sy = (((float)y / H - 0.5f) * v.fy + 0.5f - v.oy) * (float)mh;
    // Unrepeated, a row above or below the composite leaves every pixel of the row as it is.
    if (!v.tiling && (!(sy >= 0.0f) || sy > (float)(mh - 1)))
        return;
    // The source rows and the vertical fraction are the same for the whole row.
    const RZ_Bilinear16Row source(mw, mh, v.image, sy, v.tiling);
    for (int x = v.x0; x < v.x1; ++x, p += 3) {
        // The mask value runs 0..65535, and 0 leaves the pixel.
        const int m = mrow[v.cols[x]];
        if (m == 0)
            continue;
        // The same mapping as sy, done horizontally.
        const float sx = (((float)x / W - 0.5f) * v.fx + 0.5f - v.ox) * (float)mw;
        if (!v.tiling && (!(sx >= 0.0f) || sx > (float)(mw - 1)))
            continue;
        int s[3];
        source.Sample(sx, s);
        for (int c = 0; c < 3; ++c)
            s[c] = RZ_itemp_table[std::min(65535, std::max(0, s[c]))];
        // With m 65535 and k 16384, G is 16383 (full weight); with m 32768 and k 16384, G is 8192.
        const int G = (m * v.k) >> 16;
        if (!Layer) {
            for (int c = 0; c < 3; ++c)
                p[c] = (uint16_t)(((16383 - G) * p[c] + G * s[c]) >> 14);
            continue;
        }
        const RZ_float3 base{p[0] * kToFloat, p[1] * kToFloat, p[2] * kToFloat};
        const RZ_float3 eff{s[0] * kToFloat, s[1] * kToFloat, s[2] * kToFloat};
        const RZ_float3 r = RZ_calcLayerMethod(v.layer, base, eff);
        const float rc[3] = {r.x, r.y, r.z}, bc[3] = {base.x, base.y, base.z};
        for (int c = 0; c < 3; ++c) {
            // The blend result is clamped to 0..1 (NaN gives 0) and weighted by G, as s is in the
            // plain path.
            const int U = !(rc[c] >= 0.0f) ? 0 : (rc[c] > 1.0f ? G * 65535 : G * (int)(rc[c] * 65535.0f));
            p[c] = (uint16_t)((U + (16383 - G) * (int)(bc[c] * 65535.0f)) >> 14);
        }
    }
}

// Runs `count` tasks on interleaved columns (task t of n takes x0 + t, x0 + t + n, ...),
// each over all rows; a task the pool refuses runs here.
void RunInterleaved(RZ_TaskFunc task, int y0, int y1, int count)
{
    // A count of 0 still runs one task.
    count = std::max(1, count);
    for (int t = 0; t < count; ++t) {
        // Each task gets its own copy carrying its index. The x range and the record come from
        // InitRecord.
        TaskFuncParams tp = TaskParams;
        tp.yfrom = y0;
        tp.yto = y1;
        tp.taskidx = t;
        tp.taskcount = count;
        if (!RZ_TryAddTask(task, tp))
            task(tp);
    }
    // No caller proceeds, or frees a buffer, until every task has finished.
    C_WaitTasks();
}

// Shades the masked pixels in columns x0 + taskidx, x0 + taskidx + taskcount, and so on, over rows
// yfrom..yto.
template <bool Layer>
void TextureTask(TaskFuncParams tp)
{
    const SPLayerV& v = *static_cast<const SPLayerV*>(tp.pv);
    const SSePa_Data* d = v.d;
    const int i = v.i, W = v.width, H = v.height, mw = d->iMaskWidth;
    const SSampling& smp = kSampling[(v.quality >= 0 && v.quality <= 4) ? v.quality : 0];
    const int w0 = smp.half[2];
    // The spread comes from the centre row's width. With w0 0, q is 0 and all samples meet. With
    // w0 2, q is 0.4, and with r 2 the step is 0.2, so offsets reach ±0.4 pixel.
    const float q = 0.5f * (1.0f - 1.0f / (float)(2 * w0 + 1));
    const float stepScale = q / (float)std::max(1, smp.r);
    const float cs = d->fTextureColorSource[i];
    const float spec = d->fTextureSpecularity[i];
    const size_t plane = (size_t)W * (size_t)H;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* mrow = v.mask + (size_t)v.rows[y] * (size_t)mw;
        for (int x = v.x0 + tp.taskidx; x < v.x1; x += tp.taskcount) {
            const int m = mrow[v.cols[x]];
            if (m == 0)
                continue;
            uint16_t* p = d->pDestImage + ((size_t)y * W + x) * 3u;
            // With m 65535 and k 16384, (m k) >> 14 is 65535, so a is 1.
            const float a = (float)((m * v.k) >> 14) / 65535.0f;
            const float R = p[0] / 65535.0f, G = p[1] / 65535.0f, B = p[2] / 65535.0f;
            const float Lm = v.work[(size_t)y * W + x];
            RZ_float3 t{0.0f, 0.0f, 0.0f};
            float uv[3] = {0.0f, 0.0f, 0.0f};
            int samples = 0;
            for (int j = -smp.r; j <= smp.r; ++j) {
                const int hw = smp.half[j + 2];
                for (int jj = -hw; jj <= hw; ++jj) {
                    const float xs = (float)x + (float)jj * stepScale;
                    const float ys = (float)y + (float)j * stepScale;
                    // The pixel's offset from the picture centre (W/2 is integer division) is
                    // scaled to texels and offset. Brighter luminance shifts it further by Dx.
                    const float u = (xs - (float)(W / 2)) * v.Gx + v.Ox - Lm * v.Dx;
                    const float vv = (ys - (float)(H / 2)) * v.Gy + v.Oy - Lm * v.Dy;
                    // Sums the colour into t and the slopes into uv; the sums are averaged below.
                    RZ_tex2D8intBilinearSeemlessRGBUVadd(v.tw, v.th, v.texture, v.prepared, &t, uv, u, vv);
                    ++samples;
                }
            }
            // A single sample is its own average.
            if (samples > 1) {
                const float inv = 1.0f / (float)samples;
                t.x *= inv;
                t.y *= inv;
                t.z *= inv;
                uv[0] *= inv;
                uv[2] *= inv;
            }
            float tc[3] = {t.x, t.y, t.z};
            for (int c = 0; c < 3; ++c) {
                // Contrast works around 0.5. With C 2, 0.7 becomes 1.1 and is clamped to 1.
                const float s = tc[c] + (tc[c] - 0.5f) * v.C;
                tc[c] = !(s > 0.0f) ? 0.0f : (s > 1.0f ? 1.0f : s);
            }
            // These are the per-channel gamma curves from RZ_PrePass_Texture. The clamp above
            // keeps each index within 0..65535.
            tc[0] = RZ_temp2_table[(int)(65535.0f * tc[0])];
            tc[1] = RZ_temp3_table[(int)(65535.0f * tc[1])];
            tc[2] = RZ_temp4_table[(int)(65535.0f * tc[2])];
            // The brightness comes from the blurred luminance, the specularity and the pixel's
            // brightest channel, scaled by Bf.
            const float L = (1.5f * Lm / 65535.0f + spec / 2048.0f + std::max(R, std::max(G, B))) * v.Bf;
            for (float& c : tc)
                c *= L;
            const float sum = R + G + B;
            // cs 1 keeps the texture colour. With cs 0, the pixel's colour is rescaled to the
            // texture's brightness: a texture sum of 1.2 against an RGB sum of 0.6 gives qq 2. For
            // a black pixel the divisor is 0.001.
            const float qq = (tc[0] + tc[1] + tc[2]) / (sum > 0.0f ? sum : 0.001f) * (1.0f - cs);
            tc[0] = tc[0] * cs + R * qq;
            tc[1] = tc[1] * cs + G * qq;
            tc[2] = tc[2] * cs + B * qq;
            const uint16_t* g = v.work + plane + 2 * ((size_t)y * W + x);
            // The picture gradient, centred at 32768 and scaled by gs, minus the texture slope
            // taken as 2uv - 1.
            const float nx = ((float)g[0] - 32768.0f) * v.gs - (2.0f * uv[0] - 1.0f);
            const float ny = ((float)g[1] - 32768.0f) * v.gs - (2.0f * uv[2] - 1.0f);
            // A flat normal (nx = ny = 0) reads index 65535, and steeper normals read lower
            // indices.
            const float specular = RZ_temp_table[(uint16_t)(int)(65535.0f / (nx * nx + ny * ny + 1.0f))];
            // Sv blends the specular term with 1, and a weights the result by mask and intensity.
            const float light = (v.Sv * specular + (1.0f - v.Sv)) * a;
            float res[3] = {tc[0], tc[1], tc[2]};
            if (Layer) {
                const RZ_float3 r = RZ_calcLayerMethod(v.layer, RZ_float3{R, G, B}, RZ_float3{tc[0], tc[1], tc[2]});
                res[0] = r.x;
                res[1] = r.y;
                res[2] = r.z;
            }
            const float cc[3] = {R, G, B};
            for (int c = 0; c < 3; ++c) {
                // With a 0 the pixel keeps its value; with a 1 it becomes light times the texture
                // colour.
                const float out = cc[c] * (1.0f - a) + light * res[c];
                // Clamped to 16 bits, with NaN giving 0.
                p[c] = (uint16_t)(!(out > 0.0f) ? 0 : (out > 1.0f ? 65535 : (int)(out * 65535.0f)));
            }
        }
    }
}

}  // namespace

// ---- composite ------------------------------------------------------------------------------

void RZ_Pre_CalcSPEffects_Composite(SSePa_Data* d, int i)
{
    if (d && i >= 0 && i < SEPA_COMPOSITE_MASKS)
        RZ_PrePass_Composite(d->fCompositeLuminance[i]);
}

void RZ_Task_CalcSPEffects_Composite(TaskFuncParams tp)
{
    RZ_SPBandTask<CompositeRow<false>>(tp);
}

void RZ_Task_CalcSPEffects_CompositeWithLayer(TaskFuncParams tp)
{
    RZ_SPBandTask<CompositeRow<true>>(tp);
}

SSePa_RowEffect RZ_SPCompositeEffect(SSePa_Data* d, int i, SSePa_Area area, const int* cols,
                                     const int* rows)
{
    // Invalid input returns an empty record, whose null row the renderer's queue skips.
    if (!d || i < 0 || i >= SEPA_COMPOSITE_MASKS || !d->pCompositeMask[i] ||
        !d->pCompositeImage[i] || !d->pDestImage || !cols || !rows || area.x1 <= area.x0 ||
        area.y1 <= area.y0)
        return SSePa_RowEffect{};
    // Zoom 1 gives f 1, and zoom 2 gives 1/32, so the source span shrinks and the picture is
    // magnified.
    const float f = 1.0f / powf(d->fCompositeZoom[i], 5.0f);
    float a;
    // A 2:1 mask and a 1:1 image give a = √2, so fx/fy = 2 while fx·fy stays f².
    if (d->iCompositeAutoAspect[i] == 1) {
        const float maskAspect = (float)std::max(1, d->iMaskWidth) / (float)std::max(1, d->iMaskHeight);
        const float imageAspect = (float)std::max(1, d->iCompositeOriginalWidth[i]) /
                                  (float)std::max(1, d->iCompositeOriginalHeight[i]);
        a = std::sqrt(maskAspect / imageAspect);
    } else {
        a = d->fCompositeAspect[i];
        // A value above 1 is squared and one below 1 is square-rooted: 2 gives 4, and 0.25 gives
        // 0.5. A negative value gives 0.
        a = a > 1.0f ? a * a : (a < 1.0f ? std::sqrt(std::max(0.0f, a)) : a);
    }
    const int layer = d->iCompositeLayerFX[i];
    SSePa_RowEffect e = RZ_SPAreaEffect(layer < 1 ? CompositeRow<false> : CompositeRow<true>, d, area);
    e.layer = layer;
    e.mask = d->pCompositeMask[i];
    e.cols = cols;
    e.rows = rows;
    e.k = (int)(16384.0f * d->fCompositeIntensity[i]);
    e.fx = f * a;
    e.fy = f / a;
    // Scroll 1 shifts the source by half of its scaled span.
    e.ox = 0.5f * e.fx * d->fCompositeScrollH[i];
    e.oy = 0.5f * e.fy * d->fCompositeScrollV[i];
    e.image = d->pCompositeImage[i];
    e.tiling = d->iCompositeTiling[i] != 0;
    return e;
}

void RZ_CalcSPEffects_Composite(SSePa_Data* d, int i, SSePa_Area area, const int* cols,
                                const int* rows)
{
    const SSePa_RowEffect e = RZ_SPCompositeEffect(d, i, area, cols, rows);
    // The task must match the row chosen in RZ_SPCompositeEffect.
    RZ_SPRunEffect(e.layer < 1 ? RZ_Task_CalcSPEffects_Composite : RZ_Task_CalcSPEffects_CompositeWithLayer, e);
}

// ---- texture --------------------------------------------------------------------------------

void RZ_Pre_CalcSPEffects_Texture(SSePa_Data* d, int i)
{
    if (!d || i < 0 || i >= SEPA_TEXTURE_MASKS)
        return;
    RZ_PrePass_Texture(d->fTextureGammaR[i], d->fTextureGammaG[i], d->fTextureGammaB[i],
                       d->fTextureSpecularity[i], d->iImageWidth, d->iImageHeight,
                       d->iMaskWidth, d->iMaskHeight);
}

// Gives 0 for a mask index or slot out of range, or a missing texture.
size_t RZ_SPTexturePreparedBytes(const SSePa_Data* d, int i)
{
    if (!d || i < 0 || i >= SEPA_TEXTURE_MASKS)
        return 0;
    const int slot = d->iTextureIndex[i];
    if (slot < 0 || slot >= RZ_TEXTURE_SLOTS || !RZ_UI_GetTexturePointer(slot))
        return 0;
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    if (tw <= 0 || th <= 0)
        return 0;
    return (size_t)tw * (size_t)th * 3u;
}

namespace {

struct SPrepareJob {
    const uint8_t* texture;
    uint8_t* prepared;
    int tw, th;
};

// Writes the RGB average into each texel's middle byte, e.g. (30 + 60 + 90)/3 = 60. The outer
// bytes are left for the slopes.
void PrepareLumRows(TaskFuncParams tp)
{
    const SPrepareJob& j = *static_cast<const SPrepareJob*>(tp.pdata1);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < j.tw; ++x) {
            const size_t o = ((size_t)y * j.tw + x) * 3u;
            j.prepared[o + 1] = (uint8_t)((j.texture[o] + j.texture[o + 1] + j.texture[o + 2]) / 3);
        }
}

// Reads the luminance of neighbouring rows, so it may start only after PrepareLumRows has covered
// every row.
void PrepareSlopeRows(TaskFuncParams tp)
{
    const SPrepareJob& j = *static_cast<const SPrepareJob*>(tp.pdata1);
    // Wide textures take a 9 x 9 window with shift 5; narrower ones take 7 x 7 with shift 4.
    const int reach = j.tw >= 500 ? 4 : 3;
    const int shift = j.tw >= 500 ? 5 : 4;
    auto lum = [&](int x, int y) {
        // Wraps around: with tw 100, x = -1 reads column 99.
        x = ((x % j.tw) + j.tw) % j.tw;
        y = ((y % j.th) + j.th) % j.th;
        return (int)j.prepared[((size_t)y * j.tw + x) * 3u + 1];
    };
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < j.tw; ++x) {
            int U = 0, V = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int l = lum(x + dx, y + dy);
                    // Right columns count plus and left columns minus, so a flat area sums to 0.
                    U += dx > 0 ? l : (dx < 0 ? -l : 0);
                    V += dy > 0 ? l : (dy < 0 ? -l : 0);
                }
            const size_t o = ((size_t)y * j.tw + x) * 3u;
            // In a 7 x 7 window with the left three columns 0 and the right three 255, U is 5355.
            // Shifted by 4 it becomes 334, which clamps to 127 and stores 255.
            j.prepared[o] = (uint8_t)(128 + std::min(127, std::max(-127, U >> shift)));
            j.prepared[o + 2] = (uint8_t)(128 + std::min(127, std::max(-127, V >> shift)));
        }
}

}  // namespace

void RZ_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams tp) { PrepareLumRows(tp); }
void RZ_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams tp) { PrepareSlopeRows(tp); }

uint8_t* RZ_PreUVInto_CalcSPEffects_Texture(SSePa_Data* d, int i, uint8_t* prepared)
{
    if (!prepared || RZ_SPTexturePreparedBytes(d, i) == 0)
        return nullptr;
    const int slot = d->iTextureIndex[i];
    SPrepareJob job{static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot)), prepared,
                    RZ_UI_GetTextureSizeX(slot), RZ_UI_GetTextureSizeY(slot)};
    TaskFuncParams tp{};
    tp.pdata1 = &job;
    // The first pass returns before the second starts, as the slopes read its output.
    RZ_RunBands(RZ_TaskPreUVLum_CalcSPEffects_Texture, &tp, job.th, RZ_idealThreadCount,
                RZ_BANDS_RUN_REFUSED_HERE);
    tp = TaskFuncParams{};
    tp.pdata1 = &job;
    RZ_RunBands(RZ_TaskPreUV_CalcSPEffects_Texture, &tp, job.th, RZ_idealThreadCount,
                RZ_BANDS_RUN_REFUSED_HERE);
    return prepared;
}

void* RZPreUV_CalcSPEffects_Texture(SSePa_Data* d, int i)
{
    const size_t bytes = RZ_SPTexturePreparedBytes(d, i);
    if (bytes == 0)
        return nullptr;
    // A null scratch buffer turns into a null result through the check in
    // RZ_PreUVInto_CalcSPEffects_Texture.
    void* scratch = RZ_FrameScratch((int)(bytes / 3u), 1, 3);
    return RZ_PreUVInto_CalcSPEffects_Texture(d, i, static_cast<uint8_t*>(scratch));
}

void RZ_sub_CalcSPEffects_Texture_PersHVtab(SSePa_Data* d, int i, float* columns, float* rows)
{
    if (!d || !columns || !rows || i < 0 || i >= SEPA_TEXTURE_MASKS)
        return;
    // Builds a ramp of N weights from the perspective value a; a of 0 leaves zeros. With N 100 and
    // a 0.25, t[x] is x/99 · 0.5. With a 0.75, K is 50: the first half rises 0.5..1, and the rest
    // falls from 50/49.
    auto fill = [](float* t, int N, float a) {
        for (int x = 0; x < N; ++x)
            t[x] = 0.0f;
        if (a > 0.0f && a < 0.5f) {
            for (int x = 0; x < N; ++x)
                t[x] = (float)x / (float)std::max(1, N - 1) * 2.0f * a;
        } else if (a >= 0.5f) {
            const float dd = std::fabs(a) - 0.5f;
            const int K = std::max(0, std::min(N, (int)((float)N - 2.0f * (a - 0.5f) * (float)N)));
            for (int x = 0; x < N; ++x)
                t[x] = x < K ? (float)x / (float)std::max(1, K - 1) * (1.0f - 2.0f * dd) + 2.0f * dd
                             : (float)(N - x) / (float)std::max(1, N - K - 1);
        } else if (a < 0.0f && a > -0.5f) {
            for (int x = 0; x < N; ++x)
                t[x] = (float)(N - x) / (float)std::max(1, N - 1) * (-2.0f * a);
        } else if (a <= -0.5f) {
            const float dd = std::fabs(a) - 0.5f;
            const int K = std::max(0, std::min(N, (int)((float)N * (-0.5f - a) * 2.0f)));
            for (int x = 0; x < N; ++x)
                t[x] = x < K ? (float)x / (float)std::max(1, K - 1)
                             : (float)(N - x) / (float)std::max(1, N - K - 1) * (1.0f - 2.0f * dd) + 2.0f * dd;
        }
    };
    const int W = d->iImageWidth, H = d->iImageHeight;
    fill(columns, W, d->fTexturePerspectiveH[i]);
    fill(rows, H, d->fTexturePerspectiveV[i]);
    // When the two maxima sum above 1, both tables are divided by that sum. Two maxima of 1 halve
    // every weight.
    float mc = 0.0f, mr = 0.0f;
    for (int x = 0; x < W; ++x)
        mc = std::max(mc, columns[x]);
    for (int y = 0; y < H; ++y)
        mr = std::max(mr, rows[y]);
    const float sum = mc + mr;
    if (sum > 1.0f) {
        for (int x = 0; x < W; ++x)
            columns[x] /= sum;
        for (int y = 0; y < H; ++y)
            rows[y] /= sum;
    }
}

void RZ_Task_CalcSPEffects_Texture(TaskFuncParams tp)
{
    TextureTask<false>(tp);
}

void RZ_Task_CalcSPEffects_TextureWithLayer(TaskFuncParams tp)
{
    TextureTask<true>(tp);
}

void RZ_CalcSPEffects_Texture(SSePa_Data* d, int i, SSePa_Area area, int width, int height,
                              const int* cols, const int* rows, uint16_t* work, void* prepared,
                              float* columnsPers, float* rowsPers)
{
    // The width and height must match the record, as the work planes are laid out by them.
    if (!d || i < 0 || i >= SEPA_TEXTURE_MASKS || !d->pTextureMask[i] || !prepared || !work ||
        !cols || !rows || !d->pDestImage || area.x1 <= area.x0 || area.y1 <= area.y0 ||
        width != d->iImageWidth || height != d->iImageHeight)
        return;
    const int slot = d->iTextureIndex[i];
    if (RZ_SPTexturePreparedBytes(d, i) == 0)
        return;
    float* ownColumns = nullptr;
    float* ownRows = nullptr;
    // Tables the driver allocates itself are freed at the end.
    if (!columnsPers || !rowsPers) {
        ownColumns = static_cast<float*>(RZ_FrameAlloc((size_t)width * sizeof(float)));
        ownRows = static_cast<float*>(RZ_FrameAlloc((size_t)height * sizeof(float)));
        if (!ownColumns || !ownRows) {
            RZ_FrameFree(ownColumns);
            RZ_FrameFree(ownRows);
            return;
        }
        columnsPers = ownColumns;
        rowsPers = ownRows;
    }
    RZ_sub_CalcSPEffects_Texture_PersHVtab(d, i, columnsPers, rowsPers);

    // Must come before the texture fields, since it zeroes the record.
    InitRecord(d, i, d->pTextureMask[i], d->fTextureIntensity[i], area, cols, rows);
    s_v.texture = static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot));
    s_v.prepared = static_cast<const uint8_t*>(prepared);
    s_v.tw = RZ_UI_GetTextureSizeX(slot);
    s_v.th = RZ_UI_GetTextureSizeY(slot);
    s_v.work = work;
    s_v.layer = d->iTextureLayerFX[i];
    s_v.quality = d->iTextureQuality[i];
    const float spec = d->fTextureSpecularity[i], structure = d->fTextureImageStructure[i];
    // Sv is the larger of two terms: specularity 256 gives 1, and structure 0.5 gives 0.5.
    s_v.Sv = std::max(std::sqrt(std::max(0.0f, (spec - 1.0f) / 255.0f)), std::sqrt(std::max(0.0f, 0.5f * structure)));
    s_v.gs = structure * 1000.0f / 65535.0f;
    // Luminance 2 gives 2, and luminance 1 gives about 0.71.
    s_v.Bf = 2.0f * powf(0.5f * d->fTextureLuminance[i], 1.5f);
    const float contrast = d->fTextureContrast[i];
    s_v.C = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
    // s = -1 gives 0.1, 0 gives 1, and 0.5 gives 4.
    auto scaleFactor = [](float s) { return s < 0.0f ? (1.0f + s) * 0.9f + 0.1f : (2.0f * s + 1.0f) * (2.0f * s + 1.0f); };
    const float M = (float)std::max(width, height);
    const float sc = powf(d->fTextureScale[i], 1.1f);
    // These are texels per picture pixel. A 512-texel texture on a picture of longer side 1024,
    // with scale and factor 1, gives 0.5.
    s_v.Gx = (float)s_v.tw / M * sc * scaleFactor(d->fTextureScaleH[i]);
    s_v.Gy = (float)s_v.th / M * sc * scaleFactor(d->fTextureScaleV[i]);
    // Offset 0.5 shifts the texture by half its width.
    s_v.Ox = -(float)s_v.tw * d->fTextureOffsetH[i];
    s_v.Oy = -(float)s_v.th * d->fTextureOffsetV[i];
    const float D = 0.25f * d->fTextureScale[i] + 1.0f;
    s_v.Dx = (float)s_v.tw / 65535.0f * d->fTextureDistortH[i] * D;
    s_v.Dy = (float)s_v.th / 65535.0f * d->fTextureDistortV[i] * D;
    // RunInterleaved waits for every task, so the tables below are freed only after use.
    RunInterleaved(s_v.layer > 0 ? RZ_Task_CalcSPEffects_TextureWithLayer : RZ_Task_CalcSPEffects_Texture,
                   area.y0, area.y1, RZ_idealThreadCount);
    RZ_FrameFree(ownColumns);
    RZ_FrameFree(ownRows);
}

