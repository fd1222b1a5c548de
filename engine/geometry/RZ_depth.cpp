// Depth slope codes, depth smoothing and the depth display (see RZ_depth.h).
#include "geometry/RZ_depth.h"

#include <cstring>

#include "frame/RZ_frame.h"
#include "geometry/RZ_depthmap.h"
#include "geometry/RZ_geomdriver.h"

namespace {

// Factor that turns a 16-bit channel into the float depth scale used throughout this file.
constexpr float K = RZ_FRAME_TOFLOAT;

// Shared task record handed to every pass of the three kernels below. It and the static parameter
// records allow only one of these kernels to run at a time.
TaskFuncParams TaskParams;

// ---- slope codes ----------------------------------------------------------------------------

// Offsets the launcher's outline can reach: -501..501.
constexpr int kUvReach = RZ_LOCALEXP_HALFWIDTH;

struct UvV : TaskParamsV {
    // Filled completely by the pre pass before the main pass reads neighbouring rows from it.
    float* depth = nullptr;  // green / 65535 of the source, width x height
    const int16_t* lx = nullptr;
    // Offset weights for the slope sums: 0 at offset 0, negative for negative offsets. This makes
    // Fx and Fy signed differences between the two sides of the window.
    float ws[2 * kUvReach + 1];  // signed weight of offset k at k + kUvReach
    float wa[2 * kUvReach + 1];  // its absolute value
};
UvV s_uv;

// Pre pass: converts the green channel of the band's rows into the float depth map.
void RZ_TaskPre2_calcPixel3duv(TaskFuncParams tp)
{
    const UvV& v = *static_cast<const UvV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        float* d = v.depth + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x)
            d[x] = (float)s[3 * x + 1] * K;
    }
}

// Maps a slope onto 0..65535 with flat at the middle. Slope 0 gives 32767, and slopes of 0.5 or
// more give 65535.
inline uint16_t Code(float slope)
{
    const float c = RZ_clamp(0.5f + slope, 0.0f, 1.0f);
    return (uint16_t)(int)(c * 65535.0f);
}

// Pixels of one interior block: their windows are never clipped, so they all walk the same
// offsets and their weight sums Gx and Gy are the row's constants. Each pixel's sums are
// formed in the same order as the edge pixels' (row after row, left to right), in the lanes
// of four-float vectors: lane-wise single-precision operations, so every pixel gets exactly
// the sums it gets alone.
typedef float UvVector __attribute__((vector_size(4 * sizeof(float))));
constexpr int kUvVectors = 4;
constexpr int kUvLanes = 4 * kUvVectors;

inline UvVector LoadUv(const float* p)
{
    UvVector v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

// Computes 16 adjacent pixels starting at x0. The caller guarantees that no window row reaches
// past either image edge here. This function reads the same depth values in the same per-pixel
// order as the scalar path.
void UvInteriorBlock(const UvV& v, int x0, int y, int dyFirst, int dyLast, const int* reach,
                     float Gx, float Gy, uint16_t* out)
{
    const float* D = v.depth + (size_t)y * (size_t)v.width + (size_t)x0;
    UvVector d[kUvVectors], Fx[kUvVectors], Fy[kUvVectors];
    for (int i = 0; i < kUvVectors; ++i) {
        d[i] = LoadUv(D + 4 * i);
        Fx[i] = UvVector{};
        Fy[i] = UvVector{};
    }
    for (int dy = dyFirst; dy <= dyLast; ++dy) {
        const int L = reach[dy - dyFirst];
        const float* row = v.depth + (size_t)(y + dy) * (size_t)v.width + (size_t)x0;
        UvVector e[kUvVectors] = {};
        for (int dx = -L; dx <= L; ++dx) {
            const float ws = v.ws[dx + kUvReach];
            for (int i = 0; i < kUvVectors; ++i) {
                // Centre minus neighbour, weighted by the signed column weight for Fx. The
                // unweighted row sum e is later weighted by the row's signed weight for Fy.
                const UvVector diff = d[i] - LoadUv(row + dx + 4 * i);
                Fx[i] += diff * ws;
                e[i] += diff;
            }
        }
        const float wy = v.ws[dy + kUvReach];
        for (int i = 0; i < kUvVectors; ++i)
            Fy[i] += e[i] * wy;
    }
    float fx[kUvLanes], fy[kUvLanes];
    std::memcpy(fx, Fx, sizeof(fx));
    std::memcpy(fy, Fy, sizeof(fy));
    for (int k = 0; k < kUvLanes; ++k, out += 3) {
        // Scales the weighted difference by 10 divided by the absolute weight sum. The sum is 0
        // only when every window offset has weight 0, and then Fx is 0 as well.
        const float Sx = Gx > 0.0f ? 10.0f * fx[k] / Gx : fx[k];
        const float Sy = Gy > 0.0f ? 10.0f * fy[k] / Gy : fy[k];
        out[0] = Code(Sx);
        // The green channel passes the depth through unchanged.
        out[1] = (uint16_t)(int)(D[k] * 65535.0f);
        out[2] = Code(Sy);
    }
}

void RZ_Task_calcPixel3duv(TaskFuncParams tp)
{
    const UvV& v = *static_cast<const UvV*>(tp.pv);
    const int R = v.radius;
    int reach[2 * kUvReach + 1];
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The window's row range is clipped to the image, so rows near the top and bottom use
        // fewer window rows.
        const int dyFirst = -R > -y ? -R : -y;
        const int dyLast = R < v.height - 1 - y ? R : v.height - 1 - y;
        uint16_t* out = v.destination + (size_t)y * (size_t)v.width * 3;
        // The row's reach per window row, the widest of them, and the weight sums of an
        // unclipped window (summed in the per-pixel order below).
        int widest = 0;
        float GxInner = 0.0f, GyInner = 0.0f;
        for (int dy = dyFirst; dy <= dyLast; ++dy) {
            // lx holds the outline half-width of each window row, indexed around
            // RZ_MAX_KERNEL_HEIGHT. It is capped at 501 so the weight tables are never overrun.
            int L = v.lx[RZ_MAX_KERNEL_HEIGHT + dy];
            L = L > kUvReach ? kUvReach : L;
            reach[dy - dyFirst] = L;
            widest = L > widest ? L : widest;
            for (int dx = -L; dx <= L; ++dx)
                GxInner += v.wa[dx + kUvReach];
            // Each window row adds its column count times its row weight, which matches what the
            // scalar path adds per row when nothing is clipped.
            GyInner += (float)(2 * L + 1) * v.wa[dy + kUvReach];
        }
        for (int x = 0; x < v.width; ++x, out += 3) {
            // A block is taken only when all 16 pixels keep their widest window row inside the
            // image. For width 100 and widest reach 10, this holds for block starts x = 10..74.
            if (x >= widest && x + kUvLanes - 1 <= v.width - 1 - widest) {
                UvInteriorBlock(v, x, y, dyFirst, dyLast, reach, GxInner, GyInner, out);
                // Together with the loop's own ++x and out += 3, this moves past all 16 pixels of
                // the block.
                x += kUvLanes - 1;
                out += 3 * (kUvLanes - 1);
                continue;
            }
            const float D = v.depth[(size_t)y * (size_t)v.width + (size_t)x];
            float Fx = 0.0f, Gx = 0.0f, Fy = 0.0f, Gy = 0.0f;
            for (int dy = dyFirst; dy <= dyLast; ++dy) {
                const int L = reach[dy - dyFirst];
                // Edge pixels clip each window row to the image columns. Gx and Gy then sum only
                // the weights actually used.
                const int a = -L > -x ? -L : -x;
                const int b = L < v.width - 1 - x ? L : v.width - 1 - x;
                const float* row = v.depth + (size_t)(y + dy) * (size_t)v.width + (size_t)x;
                float e = 0.0f;
                for (int dx = a; dx <= b; ++dx) {
                    const float diff = D - row[dx];
                    Fx += diff * v.ws[dx + kUvReach];
                    Gx += v.wa[dx + kUvReach];
                    e += diff;
                }
                const int n = b - a + 1;
                Fy += e * v.ws[dy + kUvReach];
                Gy += (float)n * v.wa[dy + kUvReach];
            }
            const float Sx = Gx > 0.0f ? 10.0f * Fx / Gx : Fx;
            const float Sy = Gy > 0.0f ? 10.0f * Fy / Gy : Fy;
            out[0] = Code(Sx);
            out[1] = (uint16_t)(int)(D * 65535.0f);
            out[2] = Code(Sy);
        }
    }
}

// ---- smoothing ------------------------------------------------------------------------------

struct SmoothV : RZ_FrameWindowV {};
SmoothV s_smooth;

struct SmoothKernel {
    using V = SmoothV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        // The source's green channel is the depth. It is used as a grey base for all three output
        // channels.
        const float D = (float)v.source[px * 3 + 1] * K;
        const RZ_float3 base{D, D, D};
        uint16_t* d = v.destination + px * 3;
        const float u = RZ_FrameGeometryOpacity(v, x, y);
        // This form also treats NaN as no opacity, so the pixel keeps the unsmoothed grey depth.
        if (!(u > 0.0f)) {
            RZ_FrameWritePixel(d, base);
            return;
        }
        float sum = 0.0f, weight = 0.0f;
        RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
            const float W = localexp[RZ_LocalExpIndex(dx, dy)];
            sum += W * (float)v.source[((size_t)(y + dy) * (size_t)v.width + (size_t)column) * 3 + 1];
            weight += W;
        });
        // The weighted mean of the window's green values. It falls back to the pixel's own depth
        // when every weight is 0.
        const float J = weight > 0.0f ? sum / weight / 65535.0f : D;
        RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, base, RZ_float3{J, J, J}, v.opacity);
        // Partial geometry opacity mixes the layer result back toward the unsmoothed depth.
        if (u < 1.0f)
            r = RZ_calcGeometryMethodBlend(base, r, u);
        RZ_FrameWritePixel(d, r);
    }
};

void RZ_Task_calcPixel3dsmooth(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<SmoothKernel>(tp); }

// ---- display --------------------------------------------------------------------------------

struct ShowV : TaskParamsV {
    float a = 0.0f;
};
ShowV s_show;

}  // namespace

int RZ_calcPixel3duv(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_uv, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    if (s_uv.width == 0 || s_uv.height == 0)
        return RZ_OK;
    // The radius scales with the slider and the preview and unit factors, and is held to 1..50.
    // For example, p = 0.5 with both factors 1 gives 25.
    int R = (int)(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    s_uv.radius = R < 1 ? 1 : (R > 50 ? 50 : R);
    s_uv.lx = params->lx;
    for (int k = -kUvReach; k <= kUvReach; ++k) {
        // The weight of offset k is radius / (|k| + 1). With radius 25, offsets 1 and 4 weigh 12.5
        // and 5, and the centre weighs 0.
        const float w = k == 0 ? 0.0f : (float)s_uv.radius / (float)((k < 0 ? -k : k) + 1);
        s_uv.ws[k + kUvReach] = k < 0 ? -w : w;
        s_uv.wa[k + kUvReach] = w;
    }
    s_uv.depth = static_cast<float*>(RZ_FrameScratch(s_uv.width, s_uv.height, 4));
    if (s_uv.depth == nullptr)
        return RZ_ERR_NOMEMORY;
    // The main pass runs only when the pre pass reports completion, because it reads depth rows
    // written by other bands.
    if (RZ_FramePre2Pass(RZ_TaskPre2_calcPixel3duv, &TaskParams, s_uv.height))
        RZ_FrameMainPass(RZ_Task_calcPixel3duv, &TaskParams, s_uv.height,
                         RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixel3dsmooth(unsigned width, unsigned height, unsigned short* source,
                         unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                         RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_smooth, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    s_smooth.wrap = nullptr;
    if (s_smooth.width == 0 || s_smooth.height == 0)
        return RZ_OK;
    s_smooth.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_smooth.step,
                                           &s_smooth.localexpk);
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_smooth.width, s_smooth.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_smooth, 2, 3) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&s_smooth) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    // Windows read neighbouring source rows, so results go to scratch. This keeps the source
    // unchanged even when it is the same buffer as the destination.
    s_smooth.destination = scratch;
    bool complete = RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_smooth.radius);
    complete = complete && RZ_FrameMainPass(RZ_Task_calcPixel3dsmooth, &TaskParams, s_smooth.height,
                                            RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameReleaseWindow(&s_smooth);
    RZ_FrameFinish(complete, destination, scratch, (size_t)s_smooth.width * (size_t)s_smooth.height * 6);
    return RZ_OK;
}

int RZ_calcPixel3dshowz(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(&s_show, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    // Without a depth map this display cannot be produced, and it reports a memory error.
    if (!RZ_DepthPresent(params))
        return RZ_ERR_NOMEMORY;
    if (s_show.width == 0 || s_show.height == 0)
        return RZ_OK;
    s_show.a = params->p[0][0];
    if (RZ_FramePrepareLayer(&s_show, 1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_show.width, s_show.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    // Cancellation is checked only once, before the rows are drawn.
    if (RZ_FrameCancelled())
        return RZ_OK;
    s_show.destination = scratch;
    const float a = s_show.a;
    // Rows are drawn on the calling thread, not on the task pool.
    for (int y = 0; y < s_show.height; ++y)
        RZ_FrameBlendRow(s_show, s_show.source, 3, y, [&](RZ_float3, int x, int yy) {
            const uint16_t* z = RZ_DepthPixel(params, x, yy, s_show.width, s_show.height);
            // The slider a mixes the slope codes with the grey depth. At a = 0 every channel shows
            // the depth. At a = 1, red and blue show the slope codes and green is 0.5. At a = 0.25
            // and depth 0.8, the grey part e is 0.6 and green is 0.725.
            const float e = (1.0f - a) * ((float)z[1] * K);
            return RZ_float3{a * ((float)z[0] * K) + e, 0.5f * a + e, a * ((float)z[2] * K) + e};
        });
    RZ_FrameFinish(true, destination, scratch, (size_t)s_show.width * (size_t)s_show.height * 6);
    return RZ_OK;
}
