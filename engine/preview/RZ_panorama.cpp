// Panorama view.
#include "preview/RZ_panorama.h"

#include "frame/RZ_maskdetail.h"
#include "preview/RZ_viewcommon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

struct Vec3 {
    float x, y, z;
};

// Record read by every band task; each band writes only its own view rows.
struct PanoramaJob {
    int viewWidth, viewHeight;
    size_t pitch;
    int sourceWidth, sourceHeight;
    const unsigned short* source;
    uint32_t* view;
    int tile;
    // Directions through the view's four corners after pan and tilt; every pixel's direction is
    // blended from them.
    Vec3 tl, tr, bl, br;  // rotated corner directions
};

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kPi = 3.14159265358979323846f;

// Direction at view row t and column c.
inline Vec3 RZ_panoDirection(const PanoramaJob& job, float t, float c)
{
    // Bilinear blend of the corners: (0, 0) gives tl, row viewHeight and column viewWidth give br.
    // The result is not normalised; RZ_panoProject divides by its length.
    const float ty = t / (float)job.viewHeight, cx = c / (float)job.viewWidth;
    const Vec3 l{job.tl.x + (job.bl.x - job.tl.x) * ty, job.tl.y + (job.bl.y - job.tl.y) * ty,
                 job.tl.z + (job.bl.z - job.tl.z) * ty};
    const Vec3 r{job.tr.x + (job.br.x - job.tr.x) * ty, job.tr.y + (job.br.y - job.tr.y) * ty,
                 job.tr.z + (job.br.z - job.tr.z) * ty};
    return Vec3{l.x + (r.x - l.x) * cx, l.y + (r.y - l.y) * cx, l.z + (r.z - l.z) * cx};
}

// Source position (column s, row r) seen along direction d.
inline void RZ_panoProject(const PanoramaJob& job, const Vec3& d, float* s, float* r)
{
    // atan2 gives lon in -pi..pi, so s runs from W at lon = -pi through W / 2 at lon = 0 to 0 at
    // lon = pi; the seam where s wraps lies at lon = ±pi.
    const float lon = std::atan2(d.z, d.x);
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The clamp keeps rounding of d.y / len just past ±1 from giving asin a NaN; lat = pi / 2 maps
    // to row 0, -pi / 2 to row H.
    const float lat = std::asin(std::clamp(d.y / len, -1.0f, 1.0f));
    *s = (float)job.sourceWidth * (0.5f - lon / kTwoPi);
    *r = (float)job.sourceHeight * (0.5f - lat / kPi);
}

// Pixel rows [y0, y1) and columns [x0, x1) of a tile, each pixel projected itself.
void RZ_panoExactTile(const PanoramaJob& job, int y0, int y1, int x0, int x1)
{
    for (int t = y0; t < y1; ++t) {
        uint32_t* row = job.view + (size_t)t * job.pitch;
        for (int c = x0; c < x1; ++c) {
            float s, r;
            RZ_panoProject(job, RZ_panoDirection(job, (float)t, (float)c), &s, &r);
            const RZ_float3 v =
                RZ_tex2D16intSeemless(job.sourceWidth, job.sourceHeight, job.source, s, r);
            // A channel of 1.0 gives 65535 >> 8 = 255.
            const uint32_t R = (uint32_t)(int)(65535.0f * v.x) >> 8;
            const uint32_t G = (uint32_t)(int)(65535.0f * v.y) >> 8;
            const uint32_t B = (uint32_t)(int)(65535.0f * v.z) >> 8;
            row[c] = 0xff000000u | (R << 16) | (G << 8) | B;
        }
    }
}

}  // namespace

int RZ_PanoramaTileSize(int viewWidth)
{
    // Views 1600 pixels wide and more use 32-pixel tiles, others 16; both divide 32, the band
    // grain used below.
    return viewWidth > 1599 ? 32 : 16;
}

static void RZ_task_CalcPanoramaView(TaskFuncParams tp)
{
    const PanoramaJob& job = *static_cast<const PanoramaJob*>(tp.pdata1);
    const int tile = job.tile;
    const float T = (float)tile;
    const int W = job.sourceWidth, H = job.sourceHeight;
    const float halfWidth = (float)W * 0.5f;
    const float rowLow = (float)H * 0.05f, rowHigh = (float)H * 0.95f;
    // t advances by whole tiles from the band's start, which the band split keeps on a multiple of
    // 32.
    for (int t = tp.yfrom; t < tp.yto; t += tile) {
        const int y1 = std::min(t + tile, job.viewHeight);
        for (int q = 0; q < job.viewWidth; q += tile) {
            const int x1 = std::min(q + tile, job.viewWidth);
            float s[4], r[4];  // top-left, top-right, bottom-left, bottom-right
            // Corners are projected a full tile apart even when the tile is clipped at the view's
            // right or bottom edge, so dividing by T below gives the per-pixel step.
            RZ_panoProject(job, RZ_panoDirection(job, (float)t, (float)q), &s[0], &r[0]);
            RZ_panoProject(job, RZ_panoDirection(job, (float)t, (float)(q + tile)), &s[1], &r[1]);
            RZ_panoProject(job, RZ_panoDirection(job, (float)(t + tile), (float)q), &s[2], &r[2]);
            RZ_panoProject(job, RZ_panoDirection(job, (float)(t + tile), (float)(q + tile)), &s[3],
                           &r[3]);
            const float sMin = std::min({s[0], s[1], s[2], s[3]});
            const float sMax = std::max({s[0], s[1], s[2], s[3]});
            // A span of half the source width or more means the tile straddles the seam, where s
            // jumps between 0 and W; such tiles, and tiles with a corner in the top or bottom 5 %
            // of source rows, are projected pixel by pixel.
            bool smooth = sMax - sMin < halfWidth;
            for (int n = 0; n < 4 && smooth; ++n)
                smooth = r[n] > rowLow && r[n] < rowHigh;
            if (!smooth) {
                RZ_panoExactTile(job, t, y1, q, x1);
                continue;
            }
            // Steps per pixel from the top-left corner towards the top-right and bottom-left ones;
            // the bottom-right corner serves only the test above.
            const float dsx = (s[1] - s[0]) / T, dsy = (s[2] - s[0]) / T;
            const float drx = (r[1] - r[0]) / T, dry = (r[2] - r[0]) / T;
            // Does every interpolated position of the tile fall inside the source? Then the
            // pixels need no wrapping or clamping. The positions are affine in (i, j), so
            // their extremes lie at the tile's corners (checked with a pixel's margin).
            const float ei = (float)(x1 - q - 1), ej = (float)(y1 - t - 1);
            // Corners of the possibly clipped tile: ei and ej are the offsets of its last column
            // and row.
            const float sc[4] = {s[0], s[0] + dsx * ei, s[0] + dsy * ej, s[0] + dsx * ei + dsy * ej};
            const float rc[4] = {r[0], r[0] + drx * ei, r[0] + dry * ej, r[0] + drx * ei + dry * ej};
            const bool inside = std::min({sc[0], sc[1], sc[2], sc[3]}) >= 1.0f &&
                                std::max({sc[0], sc[1], sc[2], sc[3]}) < (float)W - 1.0f &&
                                std::min({rc[0], rc[1], rc[2], rc[3]}) >= 1.0f &&
                                std::max({rc[0], rc[1], rc[2], rc[3]}) < (float)H - 1.0f;
            for (int j = 0; j < y1 - t; ++j) {
                uint32_t* row = job.view + (size_t)(t + j) * job.pitch + (size_t)q;
                const float s0 = s[0] + dsy * (float)j, r0 = r[0] + dry * (float)j;
                const int n = x1 - q;
                if (inside) {
                    for (int i = 0; i < n; ++i) {
                        // Positions are truncated to the pixel at or before them, with no
                        // filtering.
                        const int sx = (int)(s0 + dsx * (float)i);
                        const int sy = (int)(r0 + drx * (float)i);
                        const unsigned short* p =
                            job.source + ((size_t)sy * (size_t)W + (size_t)sx) * 3;
                        row[i] = ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) |
                                 (uint32_t)(p[2] >> 8);
                    }
                    continue;
                }
                for (int i = 0; i < n; ++i) {
                    int sx = (int)(s0 + dsx * (float)i);
                    int sy = (int)(r0 + drx * (float)i);
                    // A position one width out is wrapped back across the seam; the clamps then
                    // catch anything further out and rows beyond the poles.
                    if (sx >= W)
                        sx -= W;
                    else if (sx < 0)
                        sx += W;
                    sx = std::clamp(sx, 0, W - 1);
                    sy = std::clamp(sy, 0, H - 1);
                    const unsigned short* p = job.source + ((size_t)sy * (size_t)W + (size_t)sx) * 3;
                    row[i] = ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) |
                             (uint32_t)(p[2] >> 8);
                }
            }
        }
    }
}

void RZ_MT_CalcPanoramaView(int viewWidth, int viewHeight, int viewPitch, int sourceWidth,
                            int sourceHeight, const unsigned short* source, float pan,
                            float tilt, float zoom, uint32_t* view)
{
    // !(zoom > 0) also turns away a NaN zoom.
    if (!view || !source || viewWidth <= 0 || viewHeight <= 0 || viewPitch < viewWidth ||
        sourceWidth <= 0 || sourceHeight <= 0 || !(zoom > 0.0f))
        return;
    PanoramaJob job;
    job.viewWidth = viewWidth;
    job.viewHeight = viewHeight;
    job.pitch = (size_t)viewPitch;
    job.sourceWidth = sourceWidth;
    job.sourceHeight = sourceHeight;
    job.source = source;
    job.view = view;
    job.tile = RZ_PanoramaTileSize(viewWidth);
    // With pan = tilt = 0, rotate(x, y, w) is (x, -y, w): the view centre looks along (0, 0, 0.7),
    // lon = pi / 2, so it shows column W / 4 and row H / 2.
    const float ca = std::cos(pan), sa = std::sin(pan);
    const float cb = std::cos(tilt), sb = std::sin(tilt);
    // The image plane sits at depth 0.7 with half-width iz and half-height 0.5 iz whatever the
    // view's shape; zoom 2 gives half-width 0.5.
    const float iz = 1.0f / zoom;
    auto rotate = [&](float x, float y, float w) {
        return Vec3{ca * x + sb * sa * y - cb * sa * w, -cb * y - sb * w,
                    sa * x - sb * ca * y + cb * ca * w};
    };
    job.tl = rotate(-iz, -0.5f * iz, 0.7f);
    job.tr = rotate(iz, -0.5f * iz, 0.7f);
    job.bl = rotate(-iz, 0.5f * iz, 0.7f);
    job.br = rotate(iz, 0.5f * iz, 0.7f);

    // Bands of whole tile rows: band k of n ends at min(viewHeight, (int)(k viewHeight / n))
    // rounded down to a multiple of 32; the last band ends at the view's bottom.
    const int n = RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    tp.pdata1 = &job;
    tp.taskcount = n;
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        // Multiples of 32 are multiples of either tile size, so each band starts on a tile row.
        const int end = k == n ? viewHeight : (RZ_BandEnd(k, n, viewHeight) & ~31);
        // Small views can give bands that end at or before their start; these are skipped.
        if (end <= start)
            continue;
        tp.yfrom = start;
        tp.yto = end;
        tp.taskidx = k - 1;
        // A band that cannot be queued runs at once on this thread.
        if (!RZ_TryAddTask(RZ_task_CalcPanoramaView, tp))
            RZ_task_CalcPanoramaView(tp);
        start = end;
    }
    // job lives on this stack frame and the queued bands read it through pdata1; C_WaitTasks is
    // called before the frame ends.
    C_WaitTasks();
}
