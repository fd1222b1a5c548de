// Bokeh: RZ_calcPixelBokehBlur ("Bokeh") and RZ_calcPixelBokehLight ("Licht-Bokeh").
//
// The picture is blurred with the shape of a lens aperture taken from a texture of the
// registry, bright pixels weighted more than dark ones, so that highlights turn into shaped
// discs. The blur runs on a copy reduced to 30..50 % and is blended back at full size; the
// light variant weights highlights more strongly and blends in a brightening way.
//
// Passes: aperture (rotated texture -> byte mask with per-row extents), reduction, weight
// curve (and the light variant's blend curve), per-pixel colour and weight floats in the
// scratch buffer, the reduced aperture pass and the full-size blend pass (both in batches
// of interleaved columns). The destination is written by the blend pass only, so source
// and destination may be the same picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "RZ_interpol.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_progress.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_frameinterleave.h"
#include "frame/RZ_geometry.h"
#include "sharpen/RZ_sharpencommon.h"
#include "smooth/RZ_smooth.h"

namespace {

// Blurs the picture at reduced size under an aperture mask and blends the result back at full
// size. BokehRun fills the shared record s_v with parameters, the texture-derived aperture and
// buffers, then runs the passes in a fixed order. Each pass reads what the previous one left in
// the record or the global tables: the weight curve feeds the colour-and-weight floats, those feed
// the masked sums in reducedResult, and the blend pass samples reducedResult bilinearly. Geometry
// row 7 is prepared first for the reduced size and then for the full size, with its contents as
// passed in restored before the second preparation and again on exit.
constexpr float C = RZ_FRAME_TOFLOAT;
constexpr int kGeometryRow = 7;
constexpr int kMaxApertureWidth = 255;  // the row extents are single bytes

// Shared by every task through TaskParams.pv; BokehRun fills it before the first pass and changes
// only destination afterwards, right before the blend pass.
struct BokehV : TaskParamsV {
    bool light = false;
    int rw = 0, rh = 0;                 // reduced size
    float g = 0.0f;                     // blur scale
    float sigma = 0.0f;                 // saturation pull
    float gamma = 0.0f;                 // highlight strength
    // Exponents of the weight curve in RZ_temp_table and the light variant's curve in
    // RZ_temp2_table, both derived from gamma.
    float weightExp = 0.0f, blendExp = 0.0f;
    int tw = 0, th = 0;                 // aperture texture size
    const uint8_t* aperture = nullptr;  // mask (tw x th), then th left and th right extents
    const uint16_t* reduced = nullptr;  // reduced picture
    uint16_t* reducedResult = nullptr;  // reduced blur
    float* scratch = nullptr;           // r, g, b (0..65535) and weight per reduced pixel
};

TaskFuncParams TaskParams;
BokehV s_v;

const BokehV& Rec(const TaskFuncParams& tp) { return *static_cast<const BokehV*>(tp.pv); }

// Here the pass's yfrom..yto range runs over table entries, not picture rows: entry i holds
// (i/65535)^weightExp, so with exponent 2 entry 32768 is about 0.25.
void RZ_TaskPre1_calcPixelBokeh(TaskFuncParams tp)
{
    const BokehV& v = Rec(tp);
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const float u = (float)i * C;
        RZ_temp_table[i] = powf(u, v.weightExp);
        if (v.light)
            RZ_temp2_table[i] = powf(u, v.blendExp);
    }
}

void RZ_TaskPre2_calcPixelBokeh(TaskFuncParams tp)
{
    const BokehV& v = Rec(tp);
    const RZ_Params* p = v.params;
    // Luminance coefficients in fixed point with 16384 as 1.0; the shift back by 14 and the clamp
    // keep L within 0..65535 for the table lookup.
    const int kr = (int)(p->lumr * 16384.0f), kg = (int)(p->lumg * 16384.0f), kb = (int)(p->lumb * 16384.0f);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.reduced + (size_t)y * (size_t)v.rw * 3;
        float* d = v.scratch + (size_t)y * (size_t)v.rw * 4;
        for (int x = 0; x < v.rw; ++x, s += 3, d += 4) {
            const int L = std::min(65535, std::max(0, (kr * s[0] + kg * s[1] + kb * s[2]) >> 14));
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            // The weight is the curve at the pixel's luminance, so bright pixels dominate the
            // aperture sums.
            d[3] = RZ_temp_table[L];
        }
    }
}

// The aperture blur of reduced pixel (x, y), written into the reduced result.
void BokehReducedPixel(const BokehV& v, int x, int y)
{
    const size_t px = ((size_t)y * (size_t)v.rw + (size_t)x) * 3;
    const RZ_float3 s = RZ_FrameReadPixel(v.reduced + px);
    float E = 1.0f;
    if (v.params->geometry_needed != 0)
        E = RZ_calcGeometryMethodOpacity(x, y, v.rw, v.rh, kGeometryRow, v.params);
    // Window side in reduced pixels, made even by clearing the low bit: tw 64, E 1 and g 0.75 give
    // 48. A side of 0 or less keeps the pixel.
    const int D = (int)((float)v.tw * E * E * v.g) & ~1;
    if (D <= 1) {
        std::memcpy(v.reducedResult + px, v.reduced + px, 6);
        return;
    }
    const int J = D / 2;
    const int x0 = x - J, y0 = y - J;
    // P/K and jFirst/jEnd clip the window to the reduced picture: for x 3 and J 10, x0 is -7 and P
    // is 7, the window column over picture column 0.
    const int P = x0 < 0 ? J - x : 0;
    const int K = x0 + D > v.rw ? v.rw - x0 : D;
    const int jFirst = y0 < 0 ? J - y : 0;
    const int jEnd = y0 + D > v.rh ? v.rh - y0 : D;
    const float O = (float)v.tw / (float)D, Q = (float)v.th / (float)D;
    // Rs is the texture step per window column in 16.16 fixed point; Wi = 2^31/Rs converts texture
    // columns to window columns after the >>15. With tw 64 and D 32: O 2, Rs 131072, Wi 16384.
    const int Rs = std::max(1, (int)(65536.0f * O));
    const int64_t Wi = (int64_t)(2147483648.0 / (double)Rs);
    const int S = (int)((float)P * O), U = (int)((float)K * O);
    const uint8_t* mask = v.aperture;
    const uint8_t* left = mask + (size_t)v.tw * v.th;
    const uint8_t* right = left + v.th;
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    for (int j = jFirst; j < jEnd; ++j) {
        const int r = std::min(v.th - 1, (int)((float)j * Q));
        const int Lr = left[r], Rr = right[r];
        // Extents left at tw mean the texture row has no value of 9 or more, so it contributes
        // nothing.
        if (Lr >= v.tw)
            continue;
        int k = P, c = S;
        // Skips window columns left of the row's first lit texture column: with the numbers above,
        // Lr 10 and S 0 advance k by 5 and start the texture column c at 10.
        if (S < Lr) {
            k = P + (int)(((int64_t)(Lr - S) * Wi) >> 15);
            c = (int)((float)k * O);
        }
        int kEnd = K;
        // The same conversion trims window columns beyond the row's last lit texture column.
        if (U > Rr)
            kEnd = K - (int)(((int64_t)(U - Rr) * Wi) >> 15);
        const uint8_t* mrow = mask + (size_t)r * v.tw;
        const float* srow = v.scratch + ((size_t)(y0 + j) * (size_t)v.rw + (size_t)x0) * 4;
        int64_t counter = (int64_t)c << 16;
        for (; k < kEnd; ++k, counter += Rs) {
            const int tc = std::min(v.tw - 1, (int)(counter >> 16));
            const float* q = srow + (size_t)k * 4;
            // Each sample weighs the mask byte times the pixel's luminance weight.
            const float w = (float)mrow[tc] * q[3];
            sr += w * q[0];
            sg += w * q[1];
            sb += w * q[2];
            sw += w;
        }
    }
    RZ_float3 e = s;
    // The scratch colours are on the 0..65535 scale, so C brings the weighted mean back to 0..1;
    // with no weight the source pixel stays.
    if (sw > 0.0f)
        e = RZ_float3{sr * C / sw, sg * C / sw, sb * C / sw};
    if (E < 1.0f)
        e = RZ_calcGeometryMethodBlend(s, e, E);
    RZ_FrameWritePixel(v.reducedResult + px, e);
}

void RZ_Task_calcPixelBokeh(TaskFuncParams tp)
{
    const BokehV& v = Rec(tp);
    // Each task takes the batch's rows but only every taskcount-th column, starting at xfrom.
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = tp.xfrom; x < v.rw; x += tp.taskcount)
            BokehReducedPixel(v, x, y);
}

void RZ_TaskBlend_calcPixelBokeh(TaskFuncParams tp)
{
    const BokehV& v = Rec(tp);
    // Full-size coordinates map proportionally onto the reduced result; by is the reduced row for
    // picture row y.
    const float fx = (float)v.rw / (float)v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float by = (float)y * (float)v.rh / (float)v.height;
        for (int x = tp.xfrom; x < v.width; x += tp.taskcount) {
            const size_t px = ((size_t)y * (size_t)v.width + (size_t)x) * 3;
            const RZ_float3 s = RZ_FrameReadPixel(v.source + px);
            float c = 1.0f, cc = 0.0f;
            if (v.params->geometry_needed != 0) {
                c = RZ_calcGeometryMethodOpacity(x, y, v.width, v.height, kGeometryRow, v.params);
                // An opacity of zero or less writes the source pixel unchanged.
                if (!(c > 0.0f)) {
                    RZ_FrameWritePixel(v.destination + px, s);
                    continue;
                }
                cc = 1.0f - c;
            }
            const RZ_float3 b = RZ_tex2D16intBilinear(v.rw, v.rh, v.reducedResult, (float)x * fx, by);
            // sigma pulls each channel toward the mean of the three: 0 keeps the blur, 1 gives
            // every channel the mean. Without geometry c is 1 and cc 0, so the source drops out of
            // blurred.
            const float mu = (b.x + b.y + b.z) * 0.3333f * v.sigma;
            auto blurred = [&](float sk, float bk) { return sk * cc + (bk * (1.0f - v.sigma) + mu) * c; };
            auto lit = [&](float sk, float bk) {
                const float B = blurred(sk, bk);
                // The light curve is indexed by the source channel, so sk must lie in 0..1; the
                // result is capped at 1.
                const float t = RZ_temp2_table[(int)(65535.0f * sk)];
                return std::min(1.0f, sk * (1.0f - v.gamma) + (B + (1.0f - B) * sk + B * t) * v.gamma);
            };
            const RZ_float3 e = v.light ? RZ_float3{lit(s.x, b.x), lit(s.y, b.y), lit(s.z, b.z)}
                                        : RZ_float3{blurred(s.x, b.x), blurred(s.y, b.y), blurred(s.z, b.z)};
            // The layer blend mode and opacity apply first, then the geometry opacity.
            RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, s, e, v.opacity);
            if (c < 1.0f)
                r = RZ_calcGeometryMethodBlend(s, r, c);
            RZ_FrameWritePixel(v.destination + px, r);
        }
    }
}

// Progress of the two interleaved passes: the batch's end row over the pass's height.
void ReportRows(void* ctx, int, int, int endRow)
{
    // ctx points to the int rows that BokehRun sets to the current pass's height before each pass.
    const int rows = *static_cast<const int*>(ctx);
    C_AddMessage(category, progressstart + progressdelta * ((float)endRow / (float)rows));
}

// Batches of about 64 rows per thread, at least one: 2000 rows with 8 threads give 3.
int Batches(int rows) { return std::max(1, (int)((float)rows / (float)(RZ_FrameThreads() * 64))); }

int BokehRun(bool light, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    BokehV& v = s_v;
    v.light = light;
    const float* p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = params->p[i];
    // Texture slot from p0: for the blur, p0 0.5 gives 68 + (int)15.55 = 83; for the light variant
    // 660 + 8 = 668.
    const int slot = light ? 660 + (int)(17.0f * p[0][0] + 0.05f) : 68 + (int)(31.0f * p[0][0] + 0.05f);
    v.tw = RZ_UI_GetTextureSizeX(slot);
    v.th = RZ_UI_GetTextureSizeY(slot);
    const uint16_t* texture = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    // An empty slot, or an aperture wider than the byte-sized row extents can describe.
    if (texture == nullptr || v.tw <= 0 || v.th <= 0 || v.tw > kMaxApertureWidth)
        return RZ_ERR_NOMEMORY;
    // With p5 at 1, f is 0.5, so a 4000-pixel-wide picture is reduced to 2000 columns.
    const float f = std::min(1.0f, std::max(0.01f, 0.2f * p[5][0] + 0.3f));
    // At least one reduced pixel, so that the blend pass always has a picture to sample.
    v.rw = std::max(1, (int)(f * (float)v.width));
    v.rh = std::max(1, (int)(f * (float)v.height));
    v.g = p[1][0] * params->previewscalingfactor * 5.0f * f;
    v.gamma = p[3][0];
    // p4 at 1 gives sigma -1, at 0.5 gives 0, at 0 gives 1.
    v.sigma = 2.0f * (1.0f - p[4][0]) - 1.0f;
    // With gamma 0.5 the weight exponent is 1 for the blur and 2 for the light variant, so the
    // light variant favours highlights more.
    v.weightExp = (light ? 4.0f : 2.0f) * v.gamma;
    v.blendExp = 9.0f * v.gamma + 1.0f;
    const size_t tpx = (size_t)v.tw * (size_t)v.th, rpx = (size_t)v.rw * (size_t)v.rh;

    uint16_t* rotated = static_cast<uint16_t*>(RZ_FrameAlloc(tpx * 6));
    uint8_t* aperture = static_cast<uint8_t*>(RZ_FrameAlloc(tpx + 2 * (size_t)v.th));
    // Each buffer is requested only if the previous ones exist, so a single null check on
    // reducedResult covers all of them.
    float* scratch = rotated && aperture ? static_cast<float*>(RZ_FrameScratch(v.rw, v.rh, 16)) : nullptr;
    uint16_t* reduced = scratch ? static_cast<uint16_t*>(RZ_FrameAlloc(rpx * 6)) : nullptr;
    uint16_t* reducedResult = reduced ? static_cast<uint16_t*>(RZ_FrameAlloc(rpx * 6)) : nullptr;
    // Copy of geometry row 7, written back by release once rowSaved is set.
    float row7[256];
    bool rowSaved = false;
    auto release = [&](int rc) {
        if (rowSaved)
            std::memcpy(params->p[kGeometryRow], row7, sizeof(row7));
        RZ_FrameFree(rotated);
        RZ_FrameFree(aperture);
        RZ_FrameFree(reduced);
        RZ_FrameFree(reducedResult);
        return rc;
    };
    if (reducedResult == nullptr)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_UI_RotateBuffer(v.tw, v.th, texture, rotated, 0, 1.0f - p[2][0] - 0.0166f, 0.0f, 0.0f, 0.5f, 0.5f) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    // The aperture mask and extents come from the rotated texture and must exist before the
    // reduced pass reads v.aperture.
    RZ_prepare_calcPixelBokehBlur(rotated, aperture, v.tw, v.th);
    RZ_MT_zoomPreviewPicture(source, reduced, (float)v.rw, (float)v.rh, (float)v.rw, (float)v.width,
                             (float)v.height, 0.0f, 0.0f, (float)v.width, (float)v.height);
    v.aperture = aperture;
    v.reduced = reduced;
    v.reducedResult = reducedResult;
    v.scratch = scratch;
    v.blendmode = (int)params->p[6][0];
    v.opacity = params->p[6][1] * 0.01f;
    TaskParams.pv = &v;
    TaskParams.params = params;
    std::memcpy(row7, params->p[kGeometryRow], sizeof(row7));
    rowSaved = true;
    if (RZ_calcPrepareGeometry(v.rw, v.rh, kGeometryRow, params) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    const int T = RZ_FrameThreads() * RZ_FrameMultiplier();
    int rows = v.rh;
    // Order matters: the weight table before the floats that use it, both before the reduced
    // aperture pass.
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelBokeh, &TaskParams) ||
        !RZ_FramePre2Pass(RZ_TaskPre2_calcPixelBokeh, &TaskParams, v.rh) ||
        !RZ_FrameInterleavedPass(RZ_Task_calcPixelBokeh, &TaskParams, v.rw, v.rh, Batches(v.rh), T, false, ReportRows,
                                 &rows))
        return release(RZ_OK);  // cancelled: the destination is untouched
    // The row is restored so the full-size preparation starts from the values passed in, not those
    // left by the reduced-size preparation.
    std::memcpy(params->p[kGeometryRow], row7, sizeof(row7));
    if (RZ_calcPrepareGeometry(v.width, v.height, kGeometryRow, params) != RZ_OK)
        return release(RZ_ERR_NOMEMORY);
    if (RZ_FrameCancelled())
        return release(RZ_OK);
    v.destination = destination;
    rows = v.height;
    // Only this pass writes the destination; release then restores row 7 and frees the buffers.
    RZ_FrameInterleavedPass(RZ_TaskBlend_calcPixelBokeh, &TaskParams, v.width, v.height, Batches(v.height), T, true,
                            ReportRows, &rows);
    return release(RZ_OK);
}

}  // namespace

void RZ_prepare_calcPixelBokehBlur(const unsigned short* rotated, unsigned char* aperture, int tw, int th)
{
    const size_t n = (size_t)tw * (size_t)th;
    // The mask is the texture turned by 180 degrees: the intensity is the green high byte.
    for (size_t i = 0; i < n; ++i)
        aperture[n - 1 - i] = (unsigned char)(rotated[i * 3 + 1] >> 8);
    unsigned char* left = aperture + n;
    unsigned char* right = left + th;
    for (int r = 0; r < th; ++r) {
        const unsigned char* m = aperture + (size_t)r * tw;
        // l starts at tw and e at 0, so a row with no value of 9 or more stores left tw and right
        // 0; a row lit at columns 3..7 stores 3 and 7.
        int l = tw, e = 0;
        for (int c = 0; c < tw; ++c)
            if (m[c] >= 9) {
                l = std::min(l, c);
                e = c;
            }
        left[r] = (unsigned char)l;
        right[r] = (unsigned char)e;
    }
}

// The light variant uses the same mask and extents as the blur.
void RZ_prepare_calcPixelBokehLight(const unsigned short* rotated, unsigned char* aperture, int tw, int th)
{
    RZ_prepare_calcPixelBokehBlur(rotated, aperture, tw, th);
}

// Both entry points share BokehRun and differ only in the light flag.
int RZ_calcPixelBokehBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return BokehRun(false, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelBokehLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return BokehRun(true, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}
