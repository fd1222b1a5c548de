// Rotation, horizon, shrink and offset mappings (see RZ_rotate.h).
#include "geometry/RZ_rotate.h"

#include <cmath>

#include "RZ_interpol.h"
#include "frame/RZ_frame.h"
#include "geometry/RZ_geomdriver.h"

namespace {

// Task parameter block handed to every pass together with s_map. There is one shared instance, so
// only one of these drivers may run at a time.
TaskFuncParams TaskParams;

// Mapping values shared by the three kernels and TurnMap. Width, height, source and
// destinationchannels come from the TaskParamsV base. Each driver's lambda fills only the fields
// its mapping reads.
struct MapV : TaskParamsV {
    float A = 0.0f;    // start angle (radians)
    float tau = 0.0f;  // twist, radians per pixel of scaled radius
    // Rotate and horizon use k = 0.9995 / (1 + v). For zoom v = 0.5, k = 0.6663, so each output
    // pixel reads at two thirds of its distance from the centre. AddFrame uses 0.9995 / (0.5 + 0.5
    // v).
    float k = 1.0f;    // radius factor: 0.9995 / zoom (or / shrink)
    float cx = 0.0f, cy = 0.0f;
    float ox = 0.0f, oy = 0.0f;  // offset shares of width and height
};
// Shared by all four drivers. A field a driver does not set keeps the value from the last call,
// which is why horizon sets tau to 0 explicitly.
MapV s_map;

// ---- rotation and horizon -----------------------------------------------------------------

// Source point of output pixel (x, y) through the sine table.
struct TurnMap {
    using V = MapV;
    // Inverse mapping: distance r from the centre, scaled by k, and the angle atan2 + A, plus tau
    // r of twist. The source point is the centre moved by r along (-sin, cos). With A = -pi/2 this
    // gives back the pixel's own direction, so the picture is unrotated.
    static void Source(const MapV& v, int x, int y, float* sx, float* sy)
    {
        const float dx = (float)x - v.cx;
        const float dy = (float)y - v.cy;
        const float r = std::sqrt(dx * dx + dy * dy) * v.k;
        float S, C;
        RZ_GeomSinCos(v.tau * r + (std::atan2(dy, dx) + v.A), &S, &C);
        *sx = v.cx - S * r;
        *sy = C * r + v.cy;
    }
};
using TurnKernel = RZ_GeomWarpKernel<TurnMap>;

// Rotation and horizon share TurnKernel. They differ only in the values their lambdas set and in
// the sine table their pre-pass fills.
void RZ_Task_calcPixelRotate(TaskFuncParams tp) { RZ_FrameTaskFull<TurnKernel>(tp); }
void RZ_Task_calcPixelRotateReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<TurnKernel>(tp); }
void RZ_Task_calcPixelHorizon(TaskFuncParams tp) { RZ_FrameTaskFull<TurnKernel>(tp); }
void RZ_Task_calcPixelHorizonReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<TurnKernel>(tp); }

// ---- shrink ---------------------------------------------------------------------------------

inline float ShrinkX(const MapV& v, int x) { return ((float)x - v.cx) * v.k + v.cx; }
inline float ShrinkY(const MapV& v, int y) { return ((float)y - v.cy) * v.k + v.cy; }

// Scales about the centre by k. At s = 0.5, k is about 1.999, so output pixel cx + 100 reads cx +
// 199.9 and the picture appears at half size. Anything that maps outside the source is black,
// which forms the frame.
struct ShrinkKernel {
    using V = MapV;
    // The incoming colour is ignored; the result depends only on where (x, y) maps. The half-open
    // bounds test turns points left of 0 or at or beyond the width or height into black.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        const float sx = ShrinkX(v, x), sy = ShrinkY(v, y);
        if (sx >= 0.0f && sx < (float)v.width && sy >= 0.0f && sy < (float)v.height)
            return RZ_tex2D16intBilinear(v.width, v.height, v.source, sx, sy);
        return RZ_float3{0.0f, 0.0f, 0.0f};
    }
    // Integer path that writes a whole destination row directly. sy is the same for the whole row,
    // so the row test is made once and a row outside the source goes entirely black.
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        const float sy = ShrinkY(v, y);
        const bool rowInside = sy >= 0.0f && sy < (float)v.height;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            const float sx = ShrinkX(v, x);
            if (!rowInside || !(sx >= 0.0f && sx < (float)v.width)) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            int r, g, b;
            RZ_tex2D16intBilinearToInt(v.width, v.height, v.source, &r, &g, &b, sx, sy);
            d[0] = (uint16_t)r;
            d[1] = (uint16_t)g;
            d[2] = (uint16_t)b;
        }
    }
};

void RZ_Task_calcPixelAddFrame(TaskFuncParams tp) { RZ_FrameTaskFull<ShrinkKernel>(tp); }
void RZ_Task_calcPixelAddFrameReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<ShrinkKernel>(tp); }

// ---- offset ---------------------------------------------------------------------------------

struct OffsetKernel {
    using V = MapV;
    // Shift by ox of the width and oy of the height. The Seemless sampler wraps, so no pixel goes
    // black. For ox = 0.25, pixel x reads x + 0.25 W.
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        return RZ_tex2D16intBilinearSeemless(v.width, v.height, v.source, (float)x + v.ox * (float)v.width,
                                             (float)y + v.oy * (float)v.height);
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        // The vertical source coordinate is constant along the row, so it is computed once.
        const float sy = (float)y + v.oy * (float)v.height;
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            int r, g, b;
            RZ_tex2D16intBilinearSeemlessToInt(v.width, v.height, v.source, &r, &g, &b,
                                               (float)x + v.ox * (float)v.width, sy);
            d[0] = (uint16_t)r;
            d[1] = (uint16_t)g;
            d[2] = (uint16_t)b;
        }
    }
};

void RZ_Task_calcPixelOffset(TaskFuncParams tp) { RZ_FrameTaskFull<OffsetKernel>(tp); }
void RZ_Task_calcPixelOffsetReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<OffsetKernel>(tp); }

// Centre of a position row in pixels.
void ReadCentre(const RZ_Params* p, int row)
{
    // Position rows hold shares of the size, so 0.5, 0.5 is the middle of the picture. This reads
    // s_map.width and height, so it must run after the record holds this call's size.
    s_map.cx = (float)s_map.width * p->p[row][0];
    s_map.cy = (float)s_map.height * p->p[row][1];
}

}  // namespace

int RZ_calcPixelRotate(unsigned width, unsigned height, unsigned short* source,
                       unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                       RZ_Params* params)
{
    // Combo row 4 and geometry row 5. The sine-table pre-pass runs first, then the full or reduced
    // task. The lambda turns the parameter rows into s_map values.
    RZ_GeomRun run{&s_map, &TaskParams, 4, 5, RZ_TaskPre1_calcPixelGeomSine, RZ_Task_calcPixelRotate,
                   RZ_Task_calcPixelRotateReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             // v = 0.5 gives A = -pi/2, the unrotated picture. v = 0.25 gives A =
                             // 0, a quarter turn.
                             s_map.A = (1.0f - p->p[0][0] - 0.75f) * 2.0f * 3.1415927f;
                             // v = 0.5 gives no twist. v = 0 gives 0.005 / previewscalingfactor
                             // radians per pixel of radius.
                             s_map.tau = (1.0f - p->p[1][0] - 0.5f) * 0.01f / p->previewscalingfactor;
                             s_map.k = 1.0f / (1.0f + p->p[2][0]) * 0.9995f;
                             ReadCentre(p, 3);
                         });
}

int RZ_calcPixelHorizon(unsigned width, unsigned height, unsigned short* source,
                        unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                        RZ_Params* params)
{
    RZ_GeomRun run{&s_map, &TaskParams, 3, 4, RZ_TaskPre1_calcPixelGeomSine65535, RZ_Task_calcPixelHorizon,
                   RZ_Task_calcPixelHorizonReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             // v = 0.5 gives A = 1.5 pi, the same as -pi/2, so the picture is
                             // level. The ends of the range tilt by plus or minus pi/18, that is
                             // 10 degrees.
                             s_map.A = ((p->p[0][0] - 0.5f) / -18.0f + 1.0f + 0.5f - 0.75f) * 2.0f * 3.1415927f;
                             s_map.tau = 0.0f;
                             s_map.k = 1.0f / (1.0f + p->p[1][0]) * 0.9995f;
                             ReadCentre(p, 2);
                         });
}

int RZ_calcPixelAddFrame(unsigned width, unsigned height, unsigned short* source,
                         unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                         RZ_Params* params)
{
    // No pre-pass; combo row 2 and geometry row 3.
    RZ_GeomRun run{&s_map, &TaskParams, 2, 3, nullptr, RZ_Task_calcPixelAddFrame,
                   RZ_Task_calcPixelAddFrameReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             s_map.k = 1.0f / (0.5f + 0.5f * p->p[0][0]) * 0.9995f;
                             ReadCentre(p, 1);
                         });
}

int RZ_calcPixelOffset(unsigned width, unsigned height, unsigned short* source,
                       unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                       RZ_Params* params)
{
    // Offset needs neither a table nor a centre; combo row 2 and geometry row 3.
    RZ_GeomRun run{&s_map, &TaskParams, 2, 3, nullptr, RZ_Task_calcPixelOffset, RZ_Task_calcPixelOffsetReduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                         [](const RZ_Params* p) {
                             // Shares 0.5 - v: v = 0.5 leaves the picture in place, and v = 0
                             // shifts by half the width.
                             s_map.ox = 1.0f - p->p[0][0] - 0.5f;
                             s_map.oy = 1.0f - p->p[1][0] - 0.5f;
                         });
}
