// RAW geometry mapping with automatic crop (see RZ_rawgeometry.h).
#include "geometry/RZ_rawgeometry.h"

#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"

namespace {

TaskFuncParams TaskParams;

constexpr int kMaxCounters = 64;

struct RawV : TaskParamsV {
    float L0 = 0.5f, D = 10.0f, zl = 1.0f;
    float theta = 0.0f, Z = 1.0f, a = 0.0f, sx = 0.0f, sy = 0.0f;
    float cx = 0.5f, cy = 0.5f;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, ky = 0, kx = 0;
    int counters[kMaxCounters] = {};
};
RawV s_raw;
float s_baseZoom = 1.0f;

// Source point (column, row) of output pixel (x, y); true when it lies inside.
inline bool Map(const RawV& v, int xi, int yi, float* column, float* row)
{
    const float W = (float)v.width, H = (float)v.height, m = W < H ? W : H;
    const float Sx = W * v.cx, Sy = H * v.cy;
    const float x = (float)xi, y = (float)yi;
    float X1 = x, Y1 = y;
    if (v.L0 != 0.5f) {
        const float ox = (1.0f / m) * (x - Sx), oy = (1.0f / m) * (y - Sy);
        const float r = std::sqrt(ox * ox + oy * oy + v.D * v.D);
        const float k = (v.L0 > 0.5f ? v.D / r : r / v.D) * v.zl;
        X1 = (x - 0.5f * W) * k + 0.5f * W;
        Y1 = (y - 0.5f * H) * k + 0.5f * H;
    }
    const float ly = std::log((1.0f / H) * v.ky * (Y1 - Sy) + 1.0f);
    const float X2 = X1 - (X1 - Sx) * ly;
    const float lx = std::log((1.0f / W) * v.kx * (X2 - Sx) + 1.0f);
    const float Y2 = Y1 - (Y1 - Sy) * ly;
    const float dy = Y2 - (Y2 - Sy) * lx - Sy;
    const float dx = X2 - (X2 - Sx) * lx - Sx;
    const float phi = std::atan2(dy, dx);
    const float rho = (1.0f / v.Z) * 0.9995f * std::sqrt(dx * dx + dy * dy);
    float R = rho * std::cos(phi + v.theta) + Sy;
    float C = Sx - rho * std::sin(phi + v.theta);
    if (v.t1 < 0.0f) {
        R = (2.0f / (2.0f - R / H) - 1.0f) * (-v.t1) * H + (v.t1 + 1.0f) * R;
        const float e = -v.t1 * (W * 0.25f) * (1.0f - R / H);
        C = e + C / W * (W - 2.0f * e);
    } else if (v.t1 > 0.0f) {
        R = (1.0f - (2.0f / (R / H + 1.0f) - 1.0f)) * v.t1 * H + (1.0f - v.t1) * R;
        const float e = (R / H) * (W * 0.25f * v.t1);
        C = e + C / W * (W - 2.0f * e);
    }
    if (v.t2 < 0.0f) {
        C = (2.0f / (2.0f - C / W) - 1.0f) * (-v.t2) * W + (v.t2 + 1.0f) * C;
        const float e = -v.t2 * (H * 0.25f) * (1.0f - C / W);
        R = e + R / H * (H - 2.0f * e);
    } else if (v.t2 > 0.0f) {
        C = (1.0f - (2.0f / (C / W + 1.0f) - 1.0f)) * v.t2 * W + (1.0f - v.t2) * C;
        const float e = (C / W) * (H * 0.25f * v.t2);
        R = e + R / H * (H - 2.0f * e);
    }
    if (v.t4 < 0.0f)
        R = H - (H - R) * (1.0f + 0.5f * v.t4);
    if (v.t3 < 0.0f)
        C = W - (W - C) * (1.0f + 0.5f * v.t3);
    *column = ((v.t3 > 0.0f ? C * (1.0f - 0.5f * v.t3) : C) - Sx) / (1.0f + v.a) + Sx - v.sx * W;
    *row = ((v.t4 > 0.0f ? R * (1.0f - 0.5f * v.t4) : R) - Sy) * (1.0f + v.a) + Sy - v.sy * H;
    return *column >= 0.0f && *row >= 0.0f && *column < W - 1.0f && *row < H - 1.0f;
}

// Border pixel `i` of the picture: row 0 in full, then the last row in full, then the
// first and the last column of each row between, in turn.
inline void BorderPixel(const RawV& v, int i, int* x, int* y)
{
    const int W = v.width;
    if (i < W) {
        *x = i;
        *y = 0;
    } else if (i < 2 * W) {
        *x = i - W;
        *y = v.height - 1;
    } else {
        const int j = i - 2 * W;
        *x = (j & 1) ? W - 1 : 0;
        *y = 1 + j / 2;
    }
}

// Number of border pixels: a one-row picture has its row once.
inline int BorderPixelCount(const RawV& v)
{
    return v.height == 1 ? v.width : 2 * v.width + 2 * (v.height - 2);
}

// Counts the border pixels yfrom..yto-1 (BorderPixel order) that map outside, stopping at
// the first one.
void RZ_Coord_calcPixelRAWGeometry(TaskFuncParams tp)
{
    RawV& v = *static_cast<RawV*>(tp.pv);
    int& counter = v.counters[tp.taskidx];
    counter = 0;
    float c, r;
    for (int i = tp.yfrom; i < tp.yto && counter == 0; ++i) {
        int x, y;
        BorderPixel(v, i, &x, &y);
        counter += Map(v, x, y, &c, &r) ? 0 : 1;
    }
}

void RZ_Task_calcPixelRAWGeometry(TaskFuncParams tp)
{
    const RawV& v = *static_cast<const RawV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, d += 3) {
            float c, r;
            if (Map(v, x, y, &c, &r))
                RZ_FrameWritePixel(d, RZ_tex2D16intBilinear(v.width, v.height, v.source, c, r));
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
}

// Whether a border pixel maps outside at zoom Z: a positive number when one does, 0 when
// the whole border lies inside, -1 when the run was cancelled. The four corners are tried
// first on the calling thread (a zoom too small for the picture mostly leaves a corner
// outside); only when they all lie inside is the whole border mapped, in one round of
// equal shares on the task pool. The answer depends only on the zoom, never on the
// thread count.
int BorderPixelsOutside(float Z)
{
    s_raw.Z = Z;
    if (RZ_FrameCancelled())
        return -1;
    const int W = s_raw.width, H = s_raw.height;
    float c, r;
    const int corners[4][2] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}};
    for (const auto& corner : corners)
        if (!Map(s_raw, corner[0], corner[1], &c, &r))
            return 1;
    const int n = RZ_FrameThreads() * RZ_FrameMultiplier() < kMaxCounters ? RZ_FrameThreads() * RZ_FrameMultiplier()
                                                                          : kMaxCounters;
    std::memset(s_raw.counters, 0, sizeof(s_raw.counters));
    RZ_RunBands(RZ_Coord_calcPixelRAWGeometry, &TaskParams, BorderPixelCount(s_raw), n);
    if (RZ_FrameCancelled())
        return -1;
    int sum = 0;
    for (int j = 0; j < n; ++j)
        sum += s_raw.counters[j];
    return sum;
}

}  // namespace

float RZ_RAWGeometryBaseZoom()
{
    return s_baseZoom;
}

int RZ_calcPixelRAWGeometry(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                            RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_raw, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (s_raw.width == 0 || s_raw.height == 0)
        return RZ_OK;
    if (s_raw.width < 2) {
        if (destination != source)
            std::memmove(destination, source, (size_t)s_raw.width * (size_t)s_raw.height * 6);
        return RZ_OK;
    }
    s_raw.L0 = params->p[0][0];
    const float e = 2.0f * std::fabs(s_raw.L0 - 0.5f);
    s_raw.D = 10.0f - 9.5f * std::pow(e, 0.125f);
    const float q = std::pow(e, 4.0f);
    s_raw.zl = s_raw.L0 > 0.5f ? 1.0f + 0.4f * q : 1.0f / (0.4f * q + 1.0f);
    s_raw.ky = params->p[1][0] - 0.5f;
    s_raw.kx = params->p[2][0] - 0.5f;
    s_raw.theta = (0.75f - (params->p[3][0] - 0.5f) / 9.0f) * 2.0f * 3.1415927f;
    s_raw.a = (params->p[5][0] - 0.5f) * 2.0f * 0.2f;
    s_raw.sx = (params->p[6][0] - 0.5f) * 2.0f * 0.2f;
    s_raw.sy = (params->p[6][1] - 0.5f) * 2.0f * 0.2f;
    s_raw.cx = params->p[7][0];
    s_raw.cy = params->p[7][1];
    s_raw.t1 = (0.5f - params->p[9][0]) * 2.0f;
    s_raw.t2 = (0.5f - params->p[9][1]) * 2.0f;
    s_raw.t4 = (0.5f - params->p[9][2]) * 2.0f;
    s_raw.t3 = (0.5f - params->p[9][3]) * 2.0f;

    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_raw.width, s_raw.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    s_raw.destination = scratch;
    TaskParams.pv = &s_raw;

    float base = 1.0f;
    if ((int)params->p[8][0] != 0) {
        float z = 5.01f, s = 5.0f, best = 5.01f;
        for (int i = 0; i < 20; ++i) {
            const int outside = BorderPixelsOutside(z);
            if (outside < 0)
                return RZ_OK;
            if (outside != 0) {
                s = std::fabs(s);
            } else {
                best = z;
                s = -std::fabs(s);
            }
            z += s;
            s *= 0.5f;
        }
        base = best;
    }
    s_baseZoom = base;
    s_raw.Z = ((1.0f + params->p[4][0]) - 1.0f) + base;
    const bool complete =
        RZ_FrameMainPass(RZ_Task_calcPixelRAWGeometry, &TaskParams, s_raw.height, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)s_raw.width * (size_t)s_raw.height * 6);
    return RZ_OK;
}
