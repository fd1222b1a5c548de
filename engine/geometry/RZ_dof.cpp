// Depth of field with aperture-shaped discs (see RZ_dof.h).
#include "geometry/RZ_dof.h"

#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_progress.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_frameinterleave.h"
#include "geometry/RZ_depthmap.h"

namespace {

// Converts 16-bit channel values to floats; used for the depth read in BlurPixel.
constexpr float K = RZ_FRAME_TOFLOAT;

// One task block for all passes of this driver. Its pv is set to &s_dof before the first pass.
TaskFuncParams TaskParams;

// ww and wh are the reduced working size. B, z0 and gamma set the disc diameter. exponent drives
// the highlight weight, and g the saturation. T and U are the aperture's width and height. wr, wg
// and wb are luminance weights in 14-bit fixed point.
struct DofV : TaskParamsV {
    int ww = 0, wh = 0;  // working size
    float B = 0, z0 = 0, gamma = 1, exponent = 0, g = 0;
    int T = 0, U = 0;
    const uint16_t* work = nullptr;  // working picture
    uint16_t* result = nullptr;      // working result
    const unsigned char* mask = nullptr;
    float* fpic = nullptr;  // R, G, B (0..65535) and highlight weight per working pixel
    int wr = 0, wg = 0, wb = 0;
};
// Shared by every pass of the driver. All fields are set before TaskParams.pv points at it.
DofV s_dof;

void RZ_TaskPre1_calcPixel3ddof(TaskFuncParams tp)
{
    const DofV& v = *static_cast<const DofV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = std::pow((float)i / 65535.0f, v.exponent);
}

void RZ_TaskPre2_calcPixel3ddof(TaskFuncParams tp)
{
    // Copies the working picture into floats (0..65535) and adds a fourth value, the highlight
    // weight. The weighted sum is shifted right by 14 to index the table; with weights summing to
    // 16384, a grey pixel of value g reads entry g.
    const DofV& v = *static_cast<const DofV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.ww; ++x) {
            const size_t i = (size_t)y * (size_t)v.ww + (size_t)x;
            const uint16_t* s = v.work + i * 3;
            float* f = v.fpic + i * 4;
            f[0] = s[0];
            f[1] = s[1];
            f[2] = s[2];
            f[3] = RZ_temp_table[((int64_t)v.wr * s[0] + (int64_t)v.wg * s[1] + (int64_t)v.wb * s[2]) >> 14];
        }
}

// Blur of working pixel (x, y) into the working result.
void BlurPixel(const DofV& v, int x, int y)
{
    // Gathers a disc of the aperture's shape around the pixel from the float picture, into the
    // working result.
    const size_t i = (size_t)y * (size_t)v.ww + (size_t)x;
    const uint16_t* src = v.work + i * 3;
    uint16_t* out = v.result + i * 3;
    const RZ_float3 s = RZ_FrameReadPixel(src);
    const float d = (float)RZ_DepthPixel(v.params, x, y, v.ww, v.wh)[1] * K;
    // Geometry opacity scales the disc, so where geometry is transparent the blur shrinks.
    const float u = v.params->geometry_needed != 0
                        ? RZ_calcGeometryMethodOpacity(x, y, v.ww, v.wh, 9, v.params)
                        : 1.0f;
    // The diameter in working pixels is rounded down to an even number. Example: |d - z0| = 0.5,
    // gamma 1, T = 64, u = 1, B = 0.25 gives 8. Any D <= 1 (then 0) copies the pixel.
    const int D = (int)(std::pow(std::fabs(d - v.z0), v.gamma) * (float)v.T * u * v.B) & ~1;
    if (D <= 1) {
        RZ_FrameWritePixel(out, s);
        return;
    }
    // (x0, y0) is the disc's top-left. M and N are aperture columns and rows per disc pixel, e.g.
    // T = 64, D = 8 gives M = 8.
    const int x0 = x - D / 2, y0 = y - D / 2;
    const float M = (float)v.T * (1.0f / (float)D), N = (float)v.U * (1.0f / (float)D);
    // S is M in 16.16 fixed point, used to step the aperture column along a disc row.
    const int S = (int)(65536.0f * M);
    // O and Q clip the disc's columns to the picture: O skips columns left of 0, and Q stops at
    // the right edge.
    const int O = x0 < 0 ? -x0 : 0;
    const int Q = x0 + D > v.ww ? v.ww - x0 : D;
    const int U0 = (int)((float)O * M), V0 = (int)((float)Q * M);
    // X is 1 / M in 15-bit fixed point, so X x columns >> 15 turns aperture columns into disc
    // pixels. M = 8 gives X = 4096.
    const int X = (int)(2147483648.0 / (double)S);
    // The two extra mask rows built by RZ_prepare_calcPixel3ddof hold each aperture row's first
    // and last lit column.
    const unsigned char* first = v.mask + (size_t)v.U * (size_t)v.T;
    const unsigned char* last = first + v.T;
    const int kFrom = y0 < 0 ? -y0 : 0;
    const int kTo = y0 + D > v.wh ? v.wh - y0 : D;
    float sr = 0, sg = 0, sb = 0, sw = 0;
    for (int k = kFrom; k < kTo; ++k) {
        // z is the aperture row for disc row k. A first column of T marks a row with no lit byte,
        // which is skipped.
        const int z = (int)((float)k * N);
        const int a = first[z];
        if (a >= v.T)
            continue;
        const int b = last[z];
        // c0 and c1 narrow the clipped span to roughly the disc columns between lit aperture
        // columns a and b, then are clamped back into [O, Q].
        int c0 = O;
        if (U0 < a)
            c0 = O - ((X * (U0 - a) - 1) >> 15) - 1;
        int c1 = Q;
        if (b < V0)
            c1 = Q - ((X * (V0 - b)) >> 15);
        if (c0 < O)
            c0 = O;
        if (c1 > Q)
            c1 = Q;
        const unsigned char* m = v.mask + (size_t)z * (size_t)v.T;
        const float* f = v.fpic + ((size_t)(y0 + k) * (size_t)v.ww + (size_t)(x0 + c0)) * 4;
        // t is the aperture column in 16.16 fixed point, starting at c0's column and advancing S
        // per disc pixel.
        int t = (int)((float)c0 * M) << 16;
        for (int c = c0; c < c1; ++c, f += 4, t += S) {
            int tc = t >> 16;
            // Rounding can reach column T, so the column is kept at most T - 1.
            tc = tc < v.T ? tc : v.T - 1;
            // Each sample weighs the aperture byte by the pixel's highlight weight, so bright
            // pixels dominate at higher exponents.
            const float w = (float)m[tc] * f[3];
            sr += w * f[0];
            sg += w * f[1];
            sb += w * f[2];
            sw += w;
        }
    }
    // The weighted sums are scaled back from 0..65535 to 0..1. All weights can be zero, e.g. a
    // black neighbourhood at exponent > 0 reads table entry 0 = 0; the source pixel is then kept.
    if (sw > 0.0f)
        RZ_FrameWritePixel(out, RZ_float3{sr * (1.0f / 65535.0f) / sw, sg * (1.0f / 65535.0f) / sw,
                                          sb * (1.0f / 65535.0f) / sw});
    else
        RZ_FrameWritePixel(out, s);
}

void RZ_Task_calcPixel3ddof(TaskFuncParams tp)
{
    const DofV& v = *static_cast<const DofV*>(tp.pv);
    // Each task takes rows yfrom..yto and every taskcount-th column starting at xfrom.
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = tp.xfrom; x < v.ww; x += tp.taskcount)
            BlurPixel(v, x, y);
}

void RZ_TaskBlend_calcPixel3ddof(TaskFuncParams tp)
{
    const DofV& v = *static_cast<const DofV*>(tp.pv);
    const bool geometry = v.params->geometry_needed != 0;
    // fx and sy map a full-size pixel to working coordinates for the bilinear read of the working
    // result.
    const float fx = (float)v.ww / (float)v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float sy = (float)y * (float)v.wh / (float)v.height;
        for (int x = tp.xfrom; x < v.width; x += tp.taskcount) {
            const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
            const RZ_float3 s = RZ_FrameReadPixel(v.source + i * 3);
            uint16_t* d = v.destination + i * 3;
            float u = 1.0f, Kw = 1.0f, L = 0.0f;
            if (geometry) {
                u = RZ_calcGeometryMethodOpacity(x, y, v.width, v.height, 9, v.params);
                // Where geometry opacity is 0 or less, the source is copied. Otherwise Kw and L
                // mix the blur and the source by u.
                if (!(u > 0.0f)) {
                    RZ_FrameWritePixel(d, s);
                    continue;
                }
                Kw = u;
                L = 1.0f - u;
            }
            const RZ_float3 c = RZ_tex2D16intBilinear(v.ww, v.wh, v.result, fx * (float)x, sy);
            // Saturation change: g = 0 leaves the colour, g = 1 gives grey, and g = -1 gives 2c -
            // grey, which raises saturation. The driver's v = 0.5 gives g = 0.
            const float Dg = (c.x + c.y + c.z) * 0.3333f * v.g;
            const float h = 1.0f - v.g;
            const RZ_float3 e{s.x * L + (c.x * h + Dg) * Kw, s.y * L + (c.y * h + Dg) * Kw,
                              s.z * L + (c.z * h + Dg) * Kw};
            // The layer mode and opacity apply first; where geometry is partly transparent, the
            // result is blended with the source once more.
            RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, s, e, v.opacity);
            if (u < 1.0f)
                r = RZ_calcGeometryMethodBlend(s, r, u);
            RZ_FrameWritePixel(d, r);
        }
    }
}

// Progress after a batch: its end row over the pass's height (ctx: the height).
void ReportRows(void* ctx, int, int, int endRow)
{
    // Example: end row 50 of 200 adds a quarter of progressdelta to progressstart. The driver
    // resets the height between passes, so the value runs up twice.
    C_AddMessage(category, (float)endRow / (float)*static_cast<int*>(ctx) * progressdelta + progressstart);
}

int Batches(int rows)
{
    // Example: 4 threads and 1000 rows give int(1000 / 256) = 3 batches. Fewer rows than threads x
    // 64 still give 1.
    const int b = (int)((float)rows / (float)(RZ_FrameThreads() * 64));
    return b < 1 ? 1 : b;
}

// Frees the four owned buffers when the driver returns, on every way out. The float picture comes
// from the scratch buffer and is not held here.
struct Buffers {
    uint16_t* turned = nullptr;
    unsigned char* mask = nullptr;
    uint16_t* work = nullptr;
    uint16_t* result = nullptr;
    ~Buffers()
    {
        RZ_FrameFree(turned);
        RZ_FrameFree(mask);
        RZ_FrameFree(work);
        RZ_FrameFree(result);
    }
};

}  // namespace

void RZ_prepare_calcPixel3ddof(const unsigned short* turned, unsigned char* mask, int T, int U)
{
    unsigned char* first = mask + (size_t)U * (size_t)T;
    unsigned char* last = first + T;
    for (int r = 0; r < U; ++r) {
        unsigned char* m = mask + (size_t)r * (size_t)T;
        int a = T, b = 0;
        for (int c = 0; c < T; ++c) {
            m[c] = (unsigned char)(turned[((size_t)(U - 1 - r) * (size_t)T + (size_t)(T - 1 - c)) * 3 + 1] >> 8);
            // a starts at T, so only the first lit column is stored there, while b keeps moving to
            // the latest one.
            if (m[c] >= 9) {
                if (a == T)
                    a = c;
                b = c;
            }
        }
        first[r] = (unsigned char)a;
        last[r] = (unsigned char)b;
    }
}

int RZ_calcPixel3ddof(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_dof, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    // v in 0..1 selects slots 550..581; v = 0.5 gives int(15.55) = 15, slot 565.
    const int slot = 550 + (int)(31.0f * params->p[0][0] + 0.05f);
    const int T = RZ_UI_GetTextureSizeX(slot), U = RZ_UI_GetTextureSizeY(slot);
    const uint16_t* texture = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    if (!RZ_DepthPresent(params) || texture == nullptr || RZ_UI_GetTextureItemsize(slot) != 6 || T < 1 ||
        U < 1 || T > 255 || U > T)
        return RZ_ERR_NOMEMORY;
    if (s_dof.width == 0 || s_dof.height == 0)
        return RZ_OK;
    // The working scale runs from 0.3 at v = 0 to 0.5 at v = 1. Width 2000 at f = 0.3 gives a
    // working width of 600.
    float f = 0.2f * params->p[7][0] + 0.3f;
    f = f < 0.01f ? 0.01f : (f > 1.0f ? 1.0f : f);
    const int ww = (int)(f * (float)s_dof.width), wh = (int)(f * (float)s_dof.height);
    s_dof.ww = ww < 1 ? 1 : ww;
    s_dof.wh = wh < 1 ? 1 : wh;
    s_dof.T = T;
    s_dof.U = U;
    s_dof.z0 = 1.0f - params->p[1][0];
    s_dof.gamma = params->p[2][0] + 0.5f;
    // B includes f, so the disc, measured in working pixels, keeps its size relative to the
    // picture.
    s_dof.B = params->p[3][0] * params->previewscalingfactor * 8.0f * f;
    s_dof.exponent = 2.0f * params->p[5][0];
    s_dof.g = (1.0f - params->p[6][0]) * 2.0f - 1.0f;
    // 14-bit fixed point, matching the shift by 14 in the table lookup.
    s_dof.wr = (int)(params->lumr * 16384.0f);
    s_dof.wg = (int)(params->lumg * 16384.0f);
    s_dof.wb = (int)(params->lumb * 16384.0f);

    Buffers b;
    // Each buffer is asked for only if the one before it was had, so a null result covers every
    // failure. The scratch float picture holds 4 floats (16 bytes) per working pixel.
    const size_t working = (size_t)s_dof.ww * (size_t)s_dof.wh * 6;
    b.turned = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)T * (size_t)U * 6));
    b.mask = b.turned ? static_cast<unsigned char*>(RZ_FrameAlloc((size_t)T * (size_t)(U + 2))) : nullptr;
    s_dof.fpic = b.mask ? static_cast<float*>(RZ_FrameScratch(s_dof.ww, s_dof.wh, 16)) : nullptr;
    b.work = s_dof.fpic ? static_cast<uint16_t*>(RZ_FrameAlloc(working)) : nullptr;
    b.result = b.work ? static_cast<uint16_t*>(RZ_FrameAlloc(working)) : nullptr;
    if (b.result == nullptr)
        return RZ_ERR_NOMEMORY;
    // Turns the aperture into b.turned by an amount taken from row 4. The mask is then built from
    // the turned copy.
    if (RZ_UI_RotateBuffer(T, U, texture, b.turned, 0, 1.0f - params->p[4][0] - 0.0166f, 0.0f, 0.0f, 0.5f,
                           0.5f) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    RZ_prepare_calcPixel3ddof(b.turned, b.mask, T, U);
    // Scales the full source down into the working picture that the blur reads.
    RZ_MT_zoomPreviewPicture(s_dof.source, b.work, 0, 0, 0, 0, (float)s_dof.ww, (float)s_dof.wh, (float)s_dof.ww,
                             (float)s_dof.width, (float)s_dof.height, 0.0f, 0.0f, (float)s_dof.width,
                             (float)s_dof.height);
    s_dof.work = b.work;
    s_dof.result = b.result;
    s_dof.mask = b.mask;

    // The geometry row is prepared for the working size first and for the full size
    // before the blend: its preparation rewrites the row, so the caller's row is kept.
    float row[RZ_MAX_PARAMETERSETS];
    std::memcpy(row, params->p[9], sizeof row);
    // Geometry is prepared at the working size here, for the opacity that BlurPixel reads.
    if (RZ_calcPrepareGeometry(s_dof.ww, s_dof.wh, 9, params) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    TaskParams.pv = &s_dof;
    // The table, the float picture and then the blur run in order; each is skipped once an earlier
    // pass was cancelled.
    bool complete = RZ_FramePre1Pass(RZ_TaskPre1_calcPixel3ddof, &TaskParams) &&
                    RZ_FramePre2Pass(RZ_TaskPre2_calcPixel3ddof, &TaskParams, s_dof.wh);
    const int n = RZ_FrameThreads() * RZ_FrameMultiplier();
    int rows = s_dof.wh;
    // The blur writes only the working result, so a cancel here leaves the destination untouched.
    complete = complete && RZ_FrameInterleavedPass(RZ_Task_calcPixel3ddof, &TaskParams, s_dof.ww, s_dof.wh,
                                                   Batches(s_dof.wh), n, false, ReportRows, &rows);
    // The caller's geometry row is restored on both paths, before a cancel returns.
    std::memcpy(params->p[9], row, sizeof row);
    if (!complete)
        return RZ_OK;
    // Combo row 8 and geometry row 9 are prepared again, now at full size for the blend.
    if (RZ_FramePrepareLayer(&s_dof, 8, 9) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // Progress now runs over the blend's full height.
    rows = s_dof.height;
    RZ_FrameInterleavedPass(RZ_TaskBlend_calcPixel3ddof, &TaskParams, s_dof.width, s_dof.height,
                            Batches(s_dof.height), n, true, ReportRows, &rows);
    return RZ_OK;
}
