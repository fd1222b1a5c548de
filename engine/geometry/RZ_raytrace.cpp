// Depth ray tracing with soft shadows (see RZ_raytrace.h).
#include "geometry/RZ_raytrace.h"

#include <cmath>

#include "frame/RZ_frame.h"
#include "geometry/RZ_depthmap.h"
#include "geometry/RZ_geomdriver.h"

namespace {

TaskFuncParams TaskParams;

// Light and shadow state: sc and sr are the 13 light points in depth-picture coordinates, and e is
// the step between tests along a ray.
struct RayV : TaskParamsV {
    float rho = 1, k = 0, h = 0, eta = 1, a = 0, bx = 0, by = 0, lz = 0;
    int e = 20;
    RZ_float3 light{1, 1, 1};
    int dw = 1, dh = 1;
    const uint16_t* depth = nullptr;
    float sc[13], sr[13];  // light samples: depth-picture column and row
};
RayV s_ray;

inline int Clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Share of light samples hidden by the relief on the way from the surface point
// (px, py, pz) to the light; F its distance to the light. Held to 0..1.
float Blocked(const RayV& v, float px, float py, float pz, float F)
{
    // m is the number of whole pixel steps from the point to the light, measured on the longer
    // side.
    const float A = F * (float)(v.width > v.height ? v.width : v.height);
    const int m = (int)A;
    if (m < 1)
        return 0.0f;
    // divisor equals 13 times the number of steps taken. m = 100 and e = 20 give steps 0..4, so 65
    // tests. It is 0 when e > 13 m.
    const int divisor = (13 * m) / v.e;
    if (divisor == 0)
        return 0.0f;
    // px and py run from -0.5 to 0.5, so this maps them onto depth-picture coordinates.
    const float sc = (px + 0.5f) * (float)v.dw, sr = (py + 0.5f) * (float)v.dh;
    const float dt = (float)v.e / A;
    // t starts at 1 at the light and moves towards the surface by e / A each step.
    float t = (1.0f / A) * A;
    int blocked = 0;
    for (int i = 0; i * v.e < m; ++i, t -= dt) {
        // The ray's level at t, put on the depth picture's 16-bit scale. It is inverted because pz
        // = 1 - depth, so a larger stored depth than T means the relief lies in the way.
        const int T = 65600 - (int)((v.lz * t + (1.0f - t) * pz - 0.01f) * 65535.0f);
        for (int j = 0; j < 13; ++j) {
            const int c = Clampi((int)(v.sc[j] * t + sc * (1.0f - t)), 0, v.dw - 1);
            const int r = Clampi((int)(v.sr[j] * t + sr * (1.0f - t)), 0, v.dh - 1);
            if ((int)v.depth[((size_t)r * v.dw + c) * 3 + 1] > T)
                ++blocked;
        }
    }
    const float sigma = (float)blocked / (float)divisor;
    return sigma > 1.0f ? 1.0f : sigma;
}

struct RayKernel {
    using V = RayV;
    // Light reaches only points no farther than rho from it. L falls linearly with distance, Kh
    // shades by the normal stored in channels 0 and 2, and J removes the hidden share.
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const uint16_t* d = RZ_DepthPixel(v.params, x, y, v.width, v.height);
        const float depth = d[1] * RZ_FRAME_TOFLOAT;
        const float px = ((float)x - 0.5f * (float)v.width) / (float)v.width;
        const float py = ((float)y - 0.5f * (float)v.height) / (float)v.height;
        const float pz = 1.0f - depth;
        const float qx = px - v.bx, qy = py - v.by, qz = pz - v.lz;
        const float F = std::sqrt(qx * qx + qy * qy + qz * qz);
        float L = 0.0f, Kh = 0.0f, J = 0.0f;
        if (!(F > v.rho)) {
            const float nx = 2.0f * (d[0] * RZ_FRAME_TOFLOAT - 0.5f), ny = 2.0f * (d[2] * RZ_FRAME_TOFLOAT - 0.5f);
            const float nz = v.h - 1.5f;
            float c = 1.0f - (qx * nx + qy * ny + qz * nz) / (std::sqrt(nx * nx + ny * ny + nz * nz) * F);
            c = c > 0.0f ? c : 0.0f;
            L = 1.0f - F / v.rho;
            Kh = 1.0f - v.h + v.h * std::pow(c, v.h + 1.0f);
            J = 1.0f - std::pow(Blocked(v, px, py, pz, F), v.eta);
        }
        // E = a pz² of the pixel is kept as is. Where no light arrives (lk = 0), the rest keeps a
        // quarter of its value.
        const float E = v.a * pz * pz, u = 1.0f - E;
        const float lk = L * Kh * J;
        return RZ_float3{s.x * E + (v.light.x * lk + 0.25f) * s.x * u, s.y * E + (v.light.y * lk + 0.25f) * s.y * u,
                         s.z * E + (v.light.z * lk + 0.25f) * s.z * u};
    }
};

void RZ_Task_calcPixel3draytrace(TaskFuncParams tp) { RZ_FrameTaskFull<RayKernel>(tp); }

void ReadRay(const RZ_Params* p)
{
    RayV& v = s_ray;
    // The small offset keeps rho above 0 for the division F / rho.
    v.rho = 2.0f * p->p[0][0] + 0.001f;
    v.k = p->p[1][0];
    v.h = p->p[2][0];
    // v = 0 gives a step of 20 pixels and v = 1 gives a step of 1, the finest.
    v.e = 20 - (int)(19.0f * p->p[3][0]);
    v.e = v.e < 1 ? 1 : v.e;
    v.eta = -0.8f * p->p[4][0] + 0.9f;
    v.a = 1.0f - p->p[5][0];
    v.bx = p->p[6][0] * 0.99f + 0.005f - 0.5f;
    v.by = p->p[6][1] * 0.99f + 0.005f - 0.5f;
    v.light = RZ_float3{p->p[7][2], p->p[7][3], p->p[7][4]};
    v.dw = p->depthmapwidth;
    v.dh = p->depthmapheight;
    v.depth = p->depthmap;
    const float lc = (0.5f + v.bx) * (float)v.dw, lr = (0.5f + v.by) * (float)v.dh;
    const int c0 = Clampi((int)lc, 0, v.dw - 1), r0 = Clampi((int)lr, 0, v.dh - 1);
    const float dL = v.depth[((size_t)r0 * v.dw + c0) * 3 + 1] * RZ_FRAME_TOFLOAT;
    // The light's height follows from the depth under its position, scaled by p[1][0].
    v.lz = (1.2f - dL) * v.k - 0.21f;
    const float tr = (float)v.dh * 0.045f, tc = (float)v.dw * 0.045f;
    int j = 0;
    // The diamond |dr| + |dc| <= 2 of the 5 x 5 grid holds exactly 13 points, spaced 4.5% of the
    // depth picture apart, which fills sc and sr.
    for (int dr = -2; dr <= 2; ++dr)
        for (int dc = -2; dc <= 2; ++dc)
            if (std::abs(dr) + std::abs(dc) <= 2) {
                v.sr[j] = lr + (float)dr * tr;
                v.sc[j] = lc + (float)dc * tc;
                ++j;
            }
}

}  // namespace

int RZ_calcPixel3draytrace(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    int rc;
    const bool go = RZ_GeomStart(&s_ray, &TaskParams, width, height, source, destination, srcPixelBytes,
                                 dstPixelBytes, params, &rc);
    // This check runs before go is tested, so a missing depth map returns -1 also where the start
    // reported 0 without a run, as for an empty picture.
    if (rc == RZ_OK && !RZ_DepthPresent(params))
        return RZ_ERR_NOMEMORY;
    if (!go)
        return rc;
    // Reads the depth map, so it comes after the check for one.
    ReadRay(params);
    if (RZ_FramePrepareLayer(&s_ray, 8, 9) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // No scratch picture: the pass writes the destination directly, and the driver returns 0
    // whether or not it was cancelled.
    RZ_FrameMainPass(RZ_Task_calcPixel3draytrace, &TaskParams, s_ray.height,
                     RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
