// Depth fog, 3D light, focal length and anaglyph (see RZ_depthshade.h).
#include "geometry/RZ_depthshade.h"

#include <cmath>

#include "RZ_interpol.h"
#include "frame/RZ_frame.h"
#include "geometry/RZ_depthmap.h"
#include "geometry/RZ_geomdriver.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

// One task block for all four drivers here; ShadeDriver and the light driver both hand it to the
// frame passes together with s_shade.
TaskFuncParams TaskParams;

// One record for all four effects. Each control reader fills only its own fields, so the fields of
// the other effects keep whatever an earlier run left in them.
struct ShadeV : TaskParamsV {
    // fog
    float c = 0, t = 0;
    RZ_float3 fog{0, 0, 0};
    // light
    float rho = 1, lz = 0, h = 0, px = 0, py = 0;
    RZ_float3 light{1, 1, 1};
    // focal length and anaglyph
    float S = 0, f = 0, qx = 0, qy = 0, k = 0, e = 0, m = 0;
};
// Every kernel here reads this shared record, so each driver's control reader must fill its own
// fields before the main pass starts.
ShadeV s_shade;

// The depth pixel of (x, y) as floats: red code, depth, blue code.
inline RZ_float3 Depth(const ShadeV& v, int x, int y)
{
    // Component y is the depth that every kernel uses. Components x and z are also used by the
    // light as the two in-picture parts of the surface normal.
    return RZ_FrameReadPixel(RZ_DepthPixel(v.params, x, y, v.width, v.height));
}

struct FogKernel {
    using V = ShadeV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        // H is the depth beyond the threshold c. At H <= 0, J = 1 and I = 0 (full fog). For 0 < H
        // < 1 fog fades linearly, e.g. H = 0.25 gives J = 0.75, I = 0.25. At H >= 1 only the
        // source remains.
        const float H = Depth(v, x, y).y - v.c;
        float J = 1.0f, I = 0.0f;
        if (H > 0.0f) {
            J = 1.0f - std::fabs(H);
            if (J < 0.0f) {
                J = 0.0f;
                I = 1.0f;
            } else {
                I = 1.0f - J;
            }
        }
        // t then mixes the fogged colour with the untouched source. With t = 0 the result equals
        // s; with t = 1 and J = 1 it is the fog colour alone.
        const float u = 1.0f - v.t;
        return RZ_float3{(v.fog.x * J + s.x * I) * v.t + s.x * u, (v.fog.y * J + s.y * I) * v.t + s.y * u,
                         (v.fog.z * J + s.z * I) * v.t + s.z * u};
    }
};

struct LightKernel {
    using V = ShadeV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const RZ_float3 z = Depth(v, x, y);
        // The pixel position as a fraction of the picture from its centre (about -0.5..0.5), minus
        // the light position. px and py were already centred by the driver.
        const float kx = ((float)x - 0.5f * (float)v.width) / (float)v.width - v.px;
        const float ky = ((float)y - 0.5f * (float)v.height) / (float)v.height - v.py;
        const float kz = 1.0f - z.y - v.lz;
        // N is the distance from the light to the pixel in picture fractions, with kz as the depth
        // gap. Pixels where N > rho get P = O = 0.
        const float N = std::sqrt(kx * kx + ky * ky + kz * kz);
        float P = 0.0f, O = 0.0f;
        if (!(N > v.rho)) {
            // The red and blue codes are mapped from 0..1 to -1..1 as the normal's x and y. The
            // highlight h tilts its z part.
            const float nx = 2.0f * (z.x - 0.5f), ny = 2.0f * (z.z - 0.5f), nz = v.h - 1.5f;
            // q is one minus the cosine between light vector and normal. It is clamped at 0 before
            // the power.
            const float q = 1.0f - (kx * nx + ky * ny + kz * nz) / (std::sqrt(nx * nx + ny * ny + nz * nz) * N);
            // With h = 0, O is 1 and the normal has no effect. With h = 1, O = q squared. P falls
            // linearly from 1 at the light to 0 at the radius, e.g. N = rho / 2 gives P = 0.5.
            O = 1.0f - v.h + v.h * std::pow(q > 0.0f ? q : 0.0f, v.h + 1.0f);
            P = 1.0f - N / v.rho;
        }
        // The 0.25 term keeps a quarter of the colour everywhere, which is all that is left
        // outside the radius.
        return RZ_float3{s.x * (v.light.x * P * O + 0.25f), s.y * (v.light.y * P * O + 0.25f),
                         s.z * (v.light.z * P * O + 0.25f)};
    }
};

struct FocalKernel {
    using V = ShadeV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        // E is 0.5 when the depth equals the focus point f, and shrinks as the depth moves beyond
        // f.
        const float E = 0.5f - (Depth(v, x, y).y - v.f);
        // Pixels at the pivot (x / width = qx) stay put; others move along their offset from it.
        // Example: width 1000, S = 60, E = 0.5, qx = 0.5, x = 1000 gives sx = 1000 - 0.5 x 0.5 x
        // 60 = 985.
        const float sx = (float)x - ((1.0f / (float)v.width) * (float)x - v.qx) * E * v.S;
        const float sy = (float)y - ((1.0f / (float)v.height) * (float)y - v.qy) * E * v.S;
        // The input colour is ignored: the pixel is gathered from the source at the moved point.
        return RZ_tex2D16intBilinear(v.width, v.height, v.source, sx, sy);
    }
};

struct StereoKernel {
    using V = ShadeV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        // G is the horizontal disparity in pixels. At depth f it is 0, so both views equal the
        // source there.
        const float G = (Depth(v, x, y).y - v.f) * v.k;
        const RZ_float3 L = RZ_tex2D16intBilinear(v.width, v.height, v.source, (float)x - G, (float)y);
        const RZ_float3 R = RZ_tex2D16intBilinear(v.width, v.height, v.source, (float)x + G, (float)y);
        // KL and KR are the grey of each view weighted by m. Mixing them in with 1 - m gives grey
        // at m = 1 and full colour at m = 0.
        const float KL = (L.x + L.y + L.z) * 0.3333f * v.m;
        const float KR = (R.x + R.y + R.z) * 0.3333f * v.m;
        const float u = 1.0f - v.m;
        const RZ_float3 Lp{L.x * u + KL, L.y * u + KL, L.z * u + KL};
        // M is the left view's luminance raised to 2/3. e mixes it into red: e = 1 gives red = M,
        // and e = 0 gives red = Lp.x. Green and blue come from the right view.
        const float M = std::pow(0.299f * Lp.x + 0.587f * Lp.y + 0.114f * Lp.z, 0.6666667f);
        return RZ_float3{M * v.e + (1.0f - v.e) * Lp.x, R.y * u + KR, R.z * u + KR};
    }
};

void RZ_Task_calcPixel3ddepthfog(TaskFuncParams tp) { RZ_FrameTaskFull<FogKernel>(tp); }
void RZ_Task_calcPixel3dlight(TaskFuncParams tp) { RZ_FrameTaskFull<LightKernel>(tp); }
void RZ_Task_calcPixel3dfocallength(TaskFuncParams tp) { RZ_FrameTaskFull<FocalKernel>(tp); }
void RZ_Task_calcPixel3dstereo(TaskFuncParams tp) { RZ_FrameTaskFull<StereoKernel>(tp); }

// Colour rows keep red, green and blue in slots 2, 3 and 4 of the parameter row.
inline RZ_float3 Colour(const float* row)
{
    return RZ_float3{row[2], row[3], row[4]};
}

// The standard driver with one full task, progress after every batch, depth required; every
// pixel is its own (the depth and the source around it), so the batches are cut finer.
template <class ReadControls>
int ShadeDriver(int comboRow, int geometryRow, RZ_TaskFunc task, unsigned width, unsigned height,
                unsigned short* source, unsigned short* destination, unsigned srcPixelBytes,
                unsigned dstPixelBytes, RZ_Params* params, ReadControls&& read)
{
    // No table task (nullptr). The full task is also given as the reduced one, so these kernels
    // need no ReducedRow.
    RZ_GeomRun run{&s_shade, &TaskParams, comboRow, geometryRow, nullptr, task, task};
    run.progressMode = RZ_FRAME_PROGRESS_EVERY_BATCH;
    run.needsDepth = true;
    run.fineBands = true;
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, read);
}

}  // namespace

int RZ_calcPixel3ddepthfog(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                           RZ_Params* params)
{
    // Combo row 3, geometry row 4. The threshold runs from c = 1.0 at v = 0 to c = -0.5 at v = 1.
    return ShadeDriver(3, 4, RZ_Task_calcPixel3ddepthfog, width, height, source, destination, srcPixelBytes,
                       dstPixelBytes, params, [](const RZ_Params* p) {
                           s_shade.c = (1.0f - p->p[0][0]) * 1.5f - 0.5f;
                           s_shade.t = p->p[1][0];
                           s_shade.fog = Colour(p->p[2]);
                       });
}

int RZ_calcPixel3dfocallength(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    return ShadeDriver(3, 4, RZ_Task_calcPixel3dfocallength, width, height, source, destination, srcPixelBytes,
                       dstPixelBytes, params, [](const RZ_Params* p) {
                           // The reader runs after the record is filled, so s_shade.width is valid
                           // here. Width 1000 gives S = 60 at v = 1, 0 at v = 0.5 and -60 at v =
                           // 0, which reverses the movement.
                           s_shade.S = (float)s_shade.width * ((p->p[0][0] - 0.5f) * 0.12f);
                           s_shade.f = 1.0f - p->p[1][0];
                           s_shade.qx = p->p[2][0];
                           s_shade.qy = p->p[2][1];
                       });
}

int RZ_calcPixel3dstereo(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return ShadeDriver(4, 5, RZ_Task_calcPixel3dstereo, width, height, source, destination, srcPixelBytes,
                       dstPixelBytes, params, [](const RZ_Params* p) {
                           // For width 1000 and v = 1, k = 15 pixels of disparity per unit of
                           // depth.
                           s_shade.k = (float)s_shade.width * (p->p[0][0] * 0.015f);
                           // Unlike the focal length, the focus point here is the control value
                           // itself, not 1 - v.
                           s_shade.f = p->p[1][0];
                           s_shade.e = p->p[2][0];
                           s_shade.m = p->p[3][0];
                       });
}

int RZ_calcPixel3dlight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    // The light does not use ShadeDriver and has no scratch buffer; it writes the destination
    // directly. The checks give the same results as the standard driver: -2, then -1 without
    // depth, then 0 for an empty picture.
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_shade, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (!RZ_DepthPresent(params))
        return RZ_ERR_NOMEMORY;
    if (s_shade.width == 0 || s_shade.height == 0)
        return RZ_OK;
    // The added 0.001 keeps the radius above zero, so N / rho stays finite. v = 0.5 gives rho =
    // 1.001.
    s_shade.rho = 2.0f * params->p[0][0] + 0.001f;
    // The light depth runs from -0.1 at v = 0 to 1.0 at v = 1.
    s_shade.lz = 1.1f * params->p[1][0] - 0.1f;
    s_shade.h = params->p[2][0];
    s_shade.px = params->p[3][0] - 0.5f;
    s_shade.py = params->p[3][1] - 0.5f;
    s_shade.light = Colour(params->p[4]);
    // Combo row 5 and geometry row 6 are prepared only after the controls are read.
    if (RZ_FramePrepareLayer(&s_shade, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // In place, each pixel from itself and its depth: finer batches give the same picture.
    RZ_FrameMainPassFine(RZ_Task_calcPixel3dlight, &TaskParams, s_shade.height,
                         RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    // The pass's outcome is not checked, so the result is 0 whether or not the run was cancelled.
    return RZ_OK;
}
