// Point warps, perspective and trapezoid (see RZ_warp.h).
#include "geometry/RZ_warp.h"

#include <cmath>

#include "frame/RZ_frame.h"
#include "geometry/RZ_geomdriver.h"

namespace {

// Task parameter block shared by every warp driver, so only one may run at a time.
TaskFuncParams TaskParams;

// Fields for all five mappings. Each driver's lambda sets only its own group, and the other fields
// keep whatever the last call left.
struct WarpV : TaskParamsV {
    float s = 0, g = 0, z = 1, cx = 0, cy = 0;  // magnet; twirl g, z, centre
    float tau = 0, e = 1, px = 0.5f, py = 0.5f;  // twirl; airbag
    float pv = 0, ph = 0, c = 1;                // perspective
    float a = 0, b = 0, ev = 0, fh = 0;         // trapezoid
};
WarpV s_warp;

struct MagnetMap {
    using V = WarpV;
    // Within R = min(W, H) g of the centre, the source point moves toward the centre by k = (1 -
    // n^8) c. Here n = |2 (d / R - 0.5)|, so the shift is c at d = R / 2 and falls to 0 at the
    // centre and at the rim. For W = H = 1000, g = 0.5 and s = 0.05, R = 500 and c = 25. A zoom by
    // 1 / z about the centre follows.
    static void Source(const V& v, int x, int y, float* sx, float* sy)
    {
        const float W = (float)v.width, H = (float)v.height;
        const float R = (W < H ? W : H) * v.g, c = R * v.s;
        const float dx = v.cx - (float)x, dy = v.cy - (float)y, q = dx * dx + dy * dy;
        float X = (float)x, Y = (float)y;
        if (q <= R * R) {
            const float d = std::sqrt(q);
            const float n = std::fabs(2.0f * (d / R - 0.5f));
            // Three squarings give n to the eighth power.
            float n8 = n * n;
            n8 *= n8;
            n8 *= n8;
            const float k = (1.0f - n8) * c;
            // At the centre k is 0, but dx / d would be 0 / 0, so the point is left unmoved.
            if (d > 0.0f) {
                X = (float)x + dx / d * k;
                Y = (float)y + dy / d * k;
            }
        }
        *sx = (X - v.cx) / v.z + v.cx;
        *sy = (Y - v.cy) / v.z + v.cy;
    }
};

struct TwirlMap {
    using V = WarpV;
    // Subtracting pi/2 from the angle makes the (cx - S r, cy + C r) step give back the pixel's
    // own point, so with tau = 0 the mapping is only a zoom. Inside R the twist tau r (1 - r /
    // R)^2 is 0 at the centre and at R, so the edge of the twirl joins the untouched part without
    // a seam.
    static void Source(const V& v, int x, int y, float* sx, float* sy)
    {
        const float W = (float)v.width, H = (float)v.height;
        const float R = (W < H ? W : H) * v.g * 0.5f;
        const float dx = (float)x - v.cx, dy = (float)y - v.cy;
        float phi = std::atan2(dy, dx) - 1.5707964f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r < R) {
            const float t = 1.0f - r / R;
            phi = phi + v.tau * r * (t * t);
        }
        float S, C;
        RZ_GeomSinCos(phi, &S, &C);
        const float k = 1.0f / v.z * 0.9995f;
        *sx = v.cx - S * r * k;
        *sy = C * r * k + v.cy;
    }
};

// Fills entries yfrom to yto of RZ_temp_table with (2i / 65535)^e / z. That is rho^e / z for the
// rho that AirbagMap looks up at index int(32767 rho).
void RZ_TaskPre1_calcPixelAirbag(TaskFuncParams tp)
{
    const WarpV& v = *static_cast<const WarpV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = std::pow((float)(i + i) * (1.0f / 65535.0f), v.e) * (1.0f / v.z);
}

struct AirbagMap {
    using V = WarpV;
    // f and u are shares of the width and height measured from (px, py), so the effect is
    // elliptical in pixels. The source lies at radius rho^e / z in the same direction. For e =
    // 1.5, z = 1 and rho = 0.25, m is about 0.5, so the pixel reads from rho 0.125 and the middle
    // is enlarged.
    static void Source(const V& v, int x, int y, float* sx, float* sy)
    {
        const float W = (float)v.width, H = (float)v.height;
        const float u = ((float)y - H * v.py) * (1.0f / H);
        const float f = (1.0f / W) * ((float)x - W * v.px);
        const float rho = std::sqrt(f * f + u * u);
        // The mask keeps the index under 65536. The 0.0001 avoids a division by zero at the
        // centre.
        const float m = RZ_temp_table[(int)(32767.0f * rho) & 0xffff] / (rho + 0.0001f);
        *sx = f * m * W + W * v.px;
        *sy = m * u * H + H * v.py;
    }
};

struct PerspectiveMap {
    using V = WarpV;
    static void Source(const V& v, int x, int y, float* sx, float* sy)
    {
        // First a scale about the centre by c. Then a vertical factor u = log(1 + pv (ty - cy) /
        // H) pulls both coordinates toward the centre. Then a horizontal factor w does the same,
        // using d so that it also moves y. With pv = ph = 0 both logarithms are 0 and only the
        // scale remains.
        const float W = (float)v.width, H = (float)v.height;
        const float ty = ((float)y - v.cy) * v.c + v.cy;
        const float u = std::log((1.0f / H) * v.pv * (ty - v.cy) + 1.0f);
        const float sy0 = ty - (ty - v.cy) * u;
        const float d = sy0 - v.cy;
        float tx = ((float)x - v.cx) * v.c + v.cx;
        tx = tx - (tx - v.cx) * u;
        const float w = std::log((1.0f / W) * v.ph * (tx - v.cx) + 1.0f);
        *sx = tx - (tx - v.cx) * w;
        *sy = sy0 - w * d;
    }
};

struct TrapezMap {
    using V = WarpV;
    // a tapers the picture vertically and b horizontally; ev and fh squeeze toward one edge. A
    // value of 0 skips its step. For a > 0, fy = 0 and fy = H map to themselves, and at Y = H the
    // row is compressed into [W a / 4, W - W a / 4].
    static void Source(const V& v, int x, int y, float* sx, float* sy)
    {
        const float W = (float)v.width, H = (float)v.height, fx = (float)x, fy = (float)y;
        float X = fx, Y = fy;
        if (v.a < 0.0f) {
            Y = (2.0f / (2.0f - fy / H) - 1.0f) * -v.a * H + (1.0f + v.a) * fy;
            const float m = -v.a * (W * 0.25f) * (1.0f - Y / H);
            X = fx / W * (W - 2.0f * m) + m;
        } else if (v.a > 0.0f) {
            Y = (1.0f - (2.0f / (fy / H + 1.0f) - 1.0f)) * v.a * H + (1.0f - v.a) * fy;
            const float m = Y / H * (W * 0.25f * v.a);
            X = m + fx / W * (W - 2.0f * m);
        }
        if (v.b < 0.0f) {
            X = (2.0f / (2.0f - X / W) - 1.0f) * -v.b * W + (v.b + 1.0f) * X;
            const float n = -v.b * (H * 0.25f) * (1.0f - X / W);
            Y = n + Y / H * (H - 2.0f * n);
        } else if (v.b > 0.0f) {
            X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * v.b * W + (1.0f - v.b) * X;
            const float n = X / W * (H * 0.25f * v.b);
            Y = n + Y / H * (H - 2.0f * n);
        }
        // For ev = 0.5, Y becomes 0.75 Y with the top edge fixed. Negative values keep the bottom
        // edge fixed instead.
        if (v.ev < 0.0f)
            Y = H - (H - Y) * (1.0f + v.ev * 0.5f);
        else if (v.ev > 0.0f)
            Y = Y * (1.0f - v.ev * 0.5f);
        if (v.fh < 0.0f)
            X = W - (W - X) * (1.0f + v.fh * 0.5f);
        else if (v.fh > 0.0f)
            X = X * (1.0f - v.fh * 0.5f);
        *sx = X;
        *sy = Y;
    }
};

// Defines the full and reduced task pair of one mapping on top of RZ_GeomWarpKernel.
#define RZ_WARP_TASKS(Name, Map)                                                                            \
    void RZ_Task_calcPixel##Name(TaskFuncParams tp) { RZ_FrameTaskFull<RZ_GeomWarpKernel<Map>>(tp); }        \
    void RZ_Task_calcPixel##Name##Reduced(TaskFuncParams tp) { RZ_FrameTaskReduced<RZ_GeomWarpKernel<Map>>(tp); }
RZ_WARP_TASKS(Magnet, MagnetMap)
RZ_WARP_TASKS(Twirl, TwirlMap)
RZ_WARP_TASKS(Airbag, AirbagMap)
RZ_WARP_TASKS(Perspective, PerspectiveMap)
RZ_WARP_TASKS(Trapez, TrapezMap)
#undef RZ_WARP_TASKS

void ReadCentre(const RZ_Params* p, int row)
{
    // Reads s_warp.width and height, so it must run after this call's size is in the record.
    s_warp.cx = (float)s_warp.width * p->p[row][0];
    s_warp.cy = (float)s_warp.height * p->p[row][1];
}

// The combo row is given; the geometry row is always the row after it.
template <class Read>
int Warp(RZ_TaskFunc pre1, RZ_TaskFunc full, RZ_TaskFunc reduced, unsigned width, unsigned height,
         unsigned short* source, unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
         RZ_Params* params, int comboRow, Read&& read)
{
    RZ_GeomRun run{&s_warp, &TaskParams, comboRow, comboRow + 1, pre1, full, reduced};
    return RZ_GeomDriver(run, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, read);
}

}  // namespace

int RZ_calcPixelMagnet(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return Warp(nullptr, RZ_Task_calcPixelMagnet, RZ_Task_calcPixelMagnetReduced, width, height, source,
                destination, srcPixelBytes, dstPixelBytes, params, 4, [](const RZ_Params* p) {
                    // v = 0.5 gives s = 0, no shift. v = 1 pulls by 0.05 R at mid-radius, and v =
                    // 0 pushes outward by the same amount.
                    s_warp.s = (2.0f * p->p[0][0] - 1.0f) * 0.05f;
                    s_warp.g = p->p[1][0];
                    s_warp.z = 1.0f + p->p[2][0];
                    ReadCentre(p, 3);
                });
}

int RZ_calcPixelTwirl(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return Warp(RZ_TaskPre1_calcPixelGeomSine65535, RZ_Task_calcPixelTwirl, RZ_Task_calcPixelTwirlReduced, width,
                height, source, destination, srcPixelBytes, dstPixelBytes, params, 4, [](const RZ_Params* p) {
                    // The 0.001 keeps R above zero for r / R.
                    s_warp.g = p->p[0][0] + 0.001f;
                    // Same twist scale as rotation: v = 0.5 gives none.
                    s_warp.tau = (1.0f - p->p[1][0] - 0.5f) * 0.01f / p->previewscalingfactor;
                    s_warp.z = 1.0f + p->p[2][0];
                    ReadCentre(p, 3);
                });
}

int RZ_calcPixelAirbag(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return Warp(RZ_TaskPre1_calcPixelAirbag, RZ_Task_calcPixelAirbag, RZ_Task_calcPixelAirbagReduced, width, height,
                source, destination, srcPixelBytes, dstPixelBytes, params, 3, [](const RZ_Params* p) {
                    s_warp.e = 1.0f + 0.5f * p->p[0][0];
                    s_warp.z = 1.0f + p->p[1][0];
                    // Airbag keeps its centre as shares of the size, not pixels, so ReadCentre is
                    // not used.
                    s_warp.px = p->p[2][0];
                    s_warp.py = p->p[2][1];
                });
}

int RZ_calcPixelPerspective(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return Warp(nullptr, RZ_Task_calcPixelPerspective, RZ_Task_calcPixelPerspectiveReduced, width, height, source,
                destination, srcPixelBytes, dstPixelBytes, params, 4, [](const RZ_Params* p) {
                    // v = 0.5 gives 0, which makes that logarithm vanish.
                    s_warp.pv = -(p->p[0][0] - 0.5f);
                    s_warp.ph = -(p->p[1][0] - 0.5f);
                    // v = 0 gives c = 1, no scale. v = 1 halves the distances from the centre.
                    s_warp.c = 1.0f / (p->p[2][0] + 1.0f);
                    ReadCentre(p, 3);
                });
}

int RZ_calcPixelTrapez(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return Warp(nullptr, RZ_Task_calcPixelTrapez, RZ_Task_calcPixelTrapezReduced, width, height, source,
                destination, srcPixelBytes, dstPixelBytes, params, 4, [](const RZ_Params* p) {
                    // Each of a, b, ev and fh is 2 (v - 0.5), so v = 0.5 gives 0 and leaves that
                    // step out.
                    s_warp.a = (p->p[0][0] - 0.5f) * 2.0f;
                    s_warp.b = (p->p[1][0] - 0.5f) * 2.0f;
                    s_warp.ev = (p->p[2][0] - 0.5f) * 2.0f;
                    s_warp.fh = (p->p[3][0] - 0.5f) * 2.0f;
                });
}
