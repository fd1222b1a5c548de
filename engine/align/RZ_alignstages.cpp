// Alignment search stages (see RZ_alignstages.h).
//
// Every stage runs the same frame: level map of the image, congruence before, search,
// resampling into the work buffer, congruence after, acceptance. The searches score
// candidates on sampled positions of the byte maps and stop each count as soon as it can
// no longer beat the best so far.
#include "align/RZ_alignstages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "RZ_interpol.h"
#include "align/RZ_alignquality.h"
#include "align/RZ_mtb.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_maskdetail.h"

namespace {

constexpr float kPi = 3.14159265f;

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Offsets 0, -1, 1, -2, 2, ..., -r, r: element k of the sequence.
inline int Alternating(int k) { return (k & 1) ? -((k + 1) >> 1) : (k >> 1); }

// ---- resampling ------------------------------------------------------------------------------

// Whether a float source position lies on a pixel of the picture.
inline bool Inside(float x, float y, int width, int height)
{
    return x >= 0.0f && y >= 0.0f && x < (float)width && y < (float)height;
}

inline void Sample(const unsigned short* image, int width, int height, int interpolation,
                   float x, float y, unsigned short* out)
{
    if (interpolation == 0) {
        const unsigned short* p = image + ((size_t)(int)y * (size_t)width + (size_t)(int)x) * 3;
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
    } else {
        RZ_tex2D16intAlignToUShort(width, height, image, out, x, y);
    }
}

// The resamplers write rows [first, end) of `out`; each row depends on nothing but the
// transformation and the image, so bands of rows can run at once.
void ResampleShift(const RZ_AlignTransform& t, const unsigned short* image,
                   unsigned short* out, int width, int height, int first, int end)
{
    const size_t w = (size_t)width;
    for (int y = first; y < end; ++y) {
        const unsigned short* src = image + (size_t)Clamp(y + t.dy, 0, height - 1) * w * 3;
        unsigned short* dst = out + (size_t)y * w * 3;
        for (int x = 0; x < width; ++x) {
            const unsigned short* p = src + (size_t)Clamp(x + t.dx, 0, width - 1) * 3;
            dst[x * 3 + 0] = p[0];
            dst[x * 3 + 1] = p[1];
            dst[x * 3 + 2] = p[2];
        }
    }
}

// Source positions of the four picture corners under a rotation.
struct RotatedCorners {
    float x00, y00;  // image of (0, 0)
    float x0h, y0h;  // image of (0, height)
    float xw0, yw0;  // image of (width, 0)
    float xwh, ywh;  // image of (width, height)
};

RotatedCorners RotateCorners(int width, int height, float angle, float cx, float cy)
{
    const double c = std::cos((double)angle), s = std::sin((double)angle);
    auto rot = [&](double px, double py, float* ox, float* oy) {
        *ox = (float)(cx + (px - cx) * c - (py - cy) * s);
        *oy = (float)(cy + (px - cx) * s + (py - cy) * c);
    };
    RotatedCorners r;
    rot(0.0, 0.0, &r.x00, &r.y00);
    rot(0.0, height, &r.x0h, &r.y0h);
    rot(width, 0.0, &r.xw0, &r.yw0);
    rot(width, height, &r.xwh, &r.ywh);
    return r;
}

void ResampleRotate(const RZ_AlignTransform& t, const unsigned short* image,
                    unsigned short* out, int width, int height, int interpolation, int first,
                    int end)
{
    const size_t rowValues = (size_t)width * 3;
    std::memcpy(out + (size_t)first * rowValues, image + (size_t)first * rowValues,
                (size_t)(end - first) * rowValues * 2);
    const RotatedCorners r = RotateCorners(width, height, t.angle, t.cx, t.cy);
    for (int y = first; y < end; ++y) {
        const float f = (float)y / (float)height;
        const float lx = r.x00 + (r.x0h - r.x00) * f, ly = r.y00 + (r.y0h - r.y00) * f;
        const float rx = r.xw0 + (r.xwh - r.xw0) * f, ry = r.yw0 + (r.ywh - r.yw0) * f;
        const float stepX = (rx - lx) / (float)width, stepY = (ry - ly) / (float)width;
        unsigned short* dst = out + (size_t)y * (size_t)width * 3;
        for (int x = 0; x < width; ++x) {
            const float sx = lx + stepX * (float)x, sy = ly + stepY * (float)x;
            if (Inside(sx, sy, width, height))
                Sample(image, width, height, interpolation, sx, sy, dst + (size_t)x * 3);
        }
    }
}

// Source bounds of a scaling: the images of the picture's left, right, top and bottom edge.
struct ZoomBounds {
    float x0, xw, y0, yh;
};

ZoomBounds ZoomSourceBounds(int width, int height, float factor, float cx, float cy)
{
    return ZoomBounds{cx - cx * factor, cx + ((float)width - cx) * factor, cy - cy * factor,
                      cy + ((float)height - cy) * factor};
}

void ResampleZoom(const RZ_AlignTransform& t, const unsigned short* image, unsigned short* out,
                  int width, int height, int interpolation, int first, int end)
{
    // Rows and columns that no source reaches keep the image's own pixels.
    const size_t rowValues = (size_t)width * 3;
    std::memcpy(out + (size_t)first * rowValues, image + (size_t)first * rowValues,
                (size_t)(end - first) * rowValues * 2);
    const ZoomBounds b = ZoomSourceBounds(width, height, t.factor, t.cx, t.cy);
    const float stepX = (b.xw - b.x0) / (float)width;
    const float lastX = b.x0 + stepX * (float)(width - 1);
    const bool rowInside = b.x0 >= 0.0f && lastX < (float)width;
    // Every row takes the same source columns: worked out once for the band.
    std::unique_ptr<RZ_AlignRowSampler> sampler;
    if (interpolation != 0)
        sampler.reset(new RZ_AlignRowSampler(width, b.x0, stepX, !rowInside));
    for (int y = first; y < end; ++y) {
        const float sy = b.y0 + (b.yh - b.y0) * (float)y / (float)height;
        if (!(sy >= 0.0f && sy < (float)height))
            continue;
        unsigned short* dst = out + (size_t)y * (size_t)width * 3;
        if (interpolation == 0) {
            // The nearest pixel, as the zoom candidates compare it (pixel k at coordinate k).
            const int row = std::min(height - 1, (int)(sy + 0.5f));
            const unsigned short* src = image + (size_t)row * (size_t)width * 3;
            for (int x = 0; x < width; ++x) {
                const float sx = b.x0 + stepX * (float)x;
                if (!(sx >= 0.0f && sx < (float)width))
                    continue;
                const int column = std::min(width - 1, (int)(sx + 0.5f));
                const unsigned short* p = src + (size_t)column * 3;
                dst[x * 3 + 0] = p[0];
                dst[x * 3 + 1] = p[1];
                dst[x * 3 + 2] = p[2];
            }
        } else {
            sampler->Row(height, image, dst, sy);
        }
    }
}

// Regular grid position of mesh point (i, j) of an n x n mesh.
inline void MeshGrid(int n, int width, int height, int i, int j, float* x, float* y)
{
    *x = (float)j * (float)width / (float)(n - 1);
    float gy = (float)i * (float)height / (float)(n - 1);
    if (gy >= (float)height)
        gy = (float)(height - 1);
    *y = gy;
}

void ResampleMesh(const RZ_AlignTransform& t, const unsigned short* image, unsigned short* out,
                  int width, int height, int interpolation)
{
    std::memcpy(out, image, (size_t)width * (size_t)height * 6);
    const int n = t.meshSize;
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 0; j + 1 < n; ++j) {
            float xl, yt, xr, yb;
            MeshGrid(n, width, height, i, j, &xl, &yt);
            MeshGrid(n, width, height, i + 1, j + 1, &xr, &yb);
            const int tl = i * n + j, tr = i * n + j + 1, bl = (i + 1) * n + j,
                      br = (i + 1) * n + j + 1;
            auto still = [&](int k, float gx, float gy) {
                return t.meshX[k] == gx && t.meshY[k] == gy;
            };
            const bool tlStill = still(tl, xl, yt), brStill = still(br, xr, yb);
            const bool upperStill = tlStill && brStill && still(tr, xr, yt);
            const bool lowerStill = tlStill && brStill && still(bl, xl, yb);
            if (upperStill && lowerStill)
                continue;
            const float cw = xr - xl, ch = yb - yt;
            const float invW = cw > 1e-6f ? 1.0f / cw : 0.0f;
            const float invH = ch > 1e-6f ? 1.0f / ch : 0.0f;
            const int rowFrom = std::max(0, (int)yt), rowTo = std::min(height - 1, (int)yb);
            for (int tri = 0; tri < 2; ++tri) {
                if (tri == 0 ? upperStill : lowerStill)
                    continue;
                for (int y = rowFrom; y <= rowTo; ++y) {
                    const float v = ((float)y - yt) * invH;
                    const float diagonal = xl + v * cw;
                    // Upper triangle (top-left, top-right, bottom-right) right of the
                    // diagonal, lower (top-left, bottom-left, bottom-right) left of it.
                    const float left = tri == 0 ? diagonal : xl;
                    const float right = tri == 0 ? xr : diagonal;
                    const int xFrom = std::max(0, (int)left);
                    const int xTo = std::min(width - 1, (int)right);
                    unsigned short* dst = out + (size_t)y * (size_t)width * 3;
                    for (int x = xFrom; x <= xTo; ++x) {
                        const float u = ((float)x - xl) * invW;
                        float sx, sy;
                        if (tri == 0) {
                            sx = t.meshX[tl] + u * (t.meshX[tr] - t.meshX[tl]) +
                                 v * (t.meshX[br] - t.meshX[tr]);
                            sy = t.meshY[tl] + u * (t.meshY[tr] - t.meshY[tl]) +
                                 v * (t.meshY[br] - t.meshY[tr]);
                        } else {
                            sx = t.meshX[tl] + v * (t.meshX[bl] - t.meshX[tl]) +
                                 u * (t.meshX[br] - t.meshX[bl]);
                            sy = t.meshY[tl] + v * (t.meshY[bl] - t.meshY[tl]) +
                                 u * (t.meshY[br] - t.meshY[bl]);
                        }
                        if (Inside(sx, sy, width, height))
                            Sample(image, width, height, interpolation, sx, sy,
                                   dst + (size_t)x * 3);
                    }
                }
            }
        }
    }
}

// ---- stage buffers -------------------------------------------------------------------------

struct StageBuffers {
    unsigned char* map = nullptr;
    unsigned char* temp = nullptr;
    unsigned short* resampled = nullptr;
    unsigned char* owned = nullptr;
};

bool AcquireBuffers(unsigned char* workBuffer, int width, int height, StageBuffers* b)
{
    const size_t n = (size_t)width * (size_t)height;
    unsigned char* base = workBuffer;
    if (!base) {
        b->owned = static_cast<unsigned char*>(std::malloc(RZ_AlignWorkBufferSize(width, height)));
        base = b->owned;
        if (!base)
            return false;
    }
    b->map = base;
    b->temp = base + n;
    b->resampled = reinterpret_cast<unsigned short*>(base + 2 * n);
    return true;
}

// Level map of an image, smoothed as the reference map is; reports the three fractions.
void LevelMap(const unsigned short* image, int width, int height, unsigned char* map,
              unsigned char* temp, float* f17, float* f50, float* f83)
{
    RZ_MT_convertToMTB(image, map, width, height, f17, f50, f83);
    RZ_MT_smoothMTB(2, width, height, map, temp);
}

enum class StageKind { Scroll, Rotate, Zoom, Detail };

// Searches one stage's transformation on the image's smoothed level map; false when
// there is none. `transform` arrives cleared with width and height set.
typedef bool (*SearchFunc)(const unsigned char* referenceMap, const unsigned char* map,
                           int width, int height, const void* settings,
                           RZ_AlignTransform* transform);

struct StageCall {
    StageKind kind;
    unsigned char* workBuffer;
    const unsigned short* referenceImage;
    unsigned short* image;
    int width, height, interpolation;
    float* congruenceBefore;
    float* congruenceAfter;
    int *x0, *y0, *x1, *y1;
    const unsigned char* referenceMap;
    RZ_AlignTransform* applied;
    SearchFunc search;
    const void* settings;
    RZ_AlignMapMemo* memo;
};

void WriteRectangle(const StageCall& c, const RZ_AlignTransform& t)
{
    int r[4];
    bool write = true;
    const int w = c.width, h = c.height;
    switch (t.kind) {
        case RZ_ALIGN_TRANSFORM_SHIFT:
            r[0] = -t.dx;
            r[1] = -t.dy;
            r[2] = w - t.dx;
            r[3] = h - t.dy;
            break;
        case RZ_ALIGN_TRANSFORM_ROTATE: {
            const RotatedCorners q = RotateCorners(w, h, t.angle, t.cx, t.cy);
            r[0] = std::max(0, (int)std::max(q.x00, q.x0h));
            r[2] = std::min(w, (int)std::min(q.xw0, q.xwh));
            r[1] = std::max(0, (int)std::max(q.y00, q.yw0));
            r[3] = std::min(h, (int)std::min(q.y0h, q.ywh));
            break;
        }
        case RZ_ALIGN_TRANSFORM_ZOOM: {
            write = t.factor > 1.0f;
            const ZoomBounds b = ZoomSourceBounds(w, h, t.factor, t.cx, t.cy);
            r[0] = (int)(-b.x0);
            r[2] = w - (int)(b.xw - (float)w);
            r[1] = (int)(-b.y0);
            r[3] = h - (int)(b.yh - (float)h);
            break;
        }
        default:
            write = false;
            break;
    }
    if (!write)
        return;
    if (c.x0) *c.x0 = r[0];
    if (c.y0) *c.y0 = r[1];
    if (c.x1) *c.x1 = r[2];
    if (c.y1) *c.y1 = r[3];
}

int RunStage(const StageCall& c)
{
    const double start = RZ_UI_GetActualTime();
    if (c.applied)
        c.applied->kind = RZ_ALIGN_TRANSFORM_NONE;
    // Valid again only once the buffer holds this image's map.
    RZ_AlignMapMemo kept;
    if (c.memo) {
        kept = *c.memo;
        c.memo->valid = false;
    }
    if (!c.referenceImage || !c.image)
        return RZ_ALIGN_ERR_NULL;

    float before = 0.0f, after = 0.0f;
    int result = 0;
    StageBuffers b;
    RZ_AlignTransform* t = nullptr;
    if (c.width < 1 || c.height < 1) {
        result = RZ_ALIGN_ERR_NOINFORMATION;
    } else {
        t = static_cast<RZ_AlignTransform*>(std::calloc(1, sizeof(RZ_AlignTransform)));
        if (!t || !c.referenceMap || !AcquireBuffers(c.workBuffer, c.width, c.height, &b))
            result = RZ_ALIGN_ERR_NOMEMORY;
    }

    if (result == 0) {
        float f17 = 0.0f, f50 = 0.0f, f83 = 0.0f;
        RZ_AlignMapMemo* memo = c.memo && c.workBuffer ? c.memo : nullptr;
        if (memo && kept.valid && kept.image == c.image && kept.map == b.map &&
            kept.width == c.width && kept.height == c.height) {
            f17 = kept.fraction17;
            f50 = kept.fraction50;
            f83 = kept.fraction83;
        } else {
            LevelMap(c.image, c.width, c.height, b.map, b.temp, &f17, &f50, &f83);
        }
        // The buffer holds the image's map until a resampling replaces it.
        if (memo) {
            memo->valid = true;
            memo->image = c.image;
            memo->map = b.map;
            memo->width = c.width;
            memo->height = c.height;
            memo->fraction17 = f17;
            memo->fraction50 = f50;
            memo->fraction83 = f83;
        }
        // Almost black, almost white, or two thirds of the picture in one luminance bin.
        const bool flat = std::fabs(f17 - f50) <= 0.0001f && std::fabs(f83 - f50) <= 0.0001f;
        if (f83 < 0.001f || f17 > 0.999f || flat) {
            result = RZ_ALIGN_ERR_NOINFORMATION;
        } else {
            before = RZ_calcMTBcongruence(c.referenceMap, b.map, c.width, c.height);
            if (c.congruenceBefore)
                *c.congruenceBefore = before;
            if (before >= RZ_def_pic_percentil_for_equal)
                result = RZ_ALIGN_ERR_ALREADYALIGNED;
        }
    }

    if (result == 0) {
        t->width = c.width;
        t->height = c.height;
        if (!c.search(c.referenceMap, b.map, c.width, c.height, c.settings, t)) {
            result = RZ_ALIGN_ERR_NOIMPROVEMENT;
        } else {
            RZ_UI_resampleAlignment(t, c.image, b.resampled, c.width, c.height, c.interpolation);
            float g17 = 0.0f, g50 = 0.0f, g83 = 0.0f;
            LevelMap(b.resampled, c.width, c.height, b.map, b.temp, &g17, &g50, &g83);
            after = RZ_calcMTBcongruence(c.referenceMap, b.map, c.width, c.height);
            if (c.congruenceAfter)
                *c.congruenceAfter = after;
            if (c.memo)
                c.memo->valid = false;
            if (after > before + RZ_align_minimum_improvement && after >= RZ_def_pic_min_equality) {
                std::memcpy(c.image, b.resampled, (size_t)c.width * (size_t)c.height * 6);
                // The map is now the image's own.
                if (c.memo && c.workBuffer) {
                    c.memo->valid = true;
                    c.memo->fraction17 = g17;
                    c.memo->fraction50 = g50;
                    c.memo->fraction83 = g83;
                }
                WriteRectangle(c, *t);
                if (c.applied)
                    std::memcpy(c.applied, t, sizeof(RZ_AlignTransform));
            } else {
                result = RZ_ALIGN_ERR_NOIMPROVEMENT;
            }
        }
    }

    std::free(b.owned);
    std::free(t);
    if (RZ_UI_GetShowExecuteKernelOutput()) {
        const double ms = RZ_UI_CalcTimeDifference(start);
        if (c.kind == StageKind::Scroll)
            printf("AlignScroll %f -> %f | Time:%9.2f ms \r\n", before, after, ms);
        else if (c.kind == StageKind::Rotate)
            printf("AlignRotate %f -> %f | Time:%9.2f ms \r\n", before, after, ms);
        else if (c.kind == StageKind::Zoom)
            printf("AlignZoom   %f -> %f | Time:%9.2f ms \r\n", before, after, ms);
    }
    return result;
}

// ---- scroll search ---------------------------------------------------------------------------

struct ScrollSettings {
    float searchRadius;
};

// The sampled grid of one scroll search and the count of one shift candidate.
struct ScrollGrid {
    const unsigned char* ref;
    const unsigned char* map;
    int width, height, sx, sy;

    // Matches of the shift (dx, dy) over the sampled positions both maps cover, and their
    // number M. The count stops once it can no longer reach floor(M x best) (the value
    // returned is then below it); -1 when the maps do not overlap.
    int64_t Count(int dx, int dy, float best, int64_t* positions) const
    {
        const int yFrom = std::max(0, -dy), yEnd = std::min(height, height - dy);
        const int xFrom = std::max(0, -dx), xEnd = std::min(width, width - dx);
        if (yEnd <= yFrom || xEnd <= xFrom)
            return -1;
        const size_t w = (size_t)width;
        const int64_t ny = (yEnd - yFrom + sy - 1) / sy, nx = (xEnd - xFrom + sx - 1) / sx;
        const int64_t M = nx * ny;
        *positions = M;
        const int64_t floorNeed = (int64_t)((double)M * (double)best);
        int64_t matches = 0, rowsDone = 0;
        for (int y = yFrom; y < yEnd; y += sy) {
            const unsigned char* r = ref + (size_t)y * w;
            const unsigned char* m = map + (size_t)(y + dy) * w + dx;
            int64_t rowMatches = 0;
            for (int x = xFrom; x < xEnd; x += sx)
                rowMatches += r[x] == m[x];
            matches += rowMatches;
            ++rowsDone;
            if (matches + (ny - rowsDone) * nx < floorNeed)
                return matches;
        }
        return matches;
    }
};

// The fewest shift candidates counted at once on the task pool: fewer are counted one by
// one on the calling thread.
constexpr int kScrollMinBlock = 8;

// A block of shift candidates of one scroll row counted at once: candidates [yfrom, yto),
// each against the best score at the start of the block.
struct ScrollBlockJob {
    const ScrollGrid* grid;
    const int* dx;
    int dy;
    float best;
    int64_t* matches;
    int64_t* positions;
};

void ScrollBlockTask(TaskFuncParams tp)
{
    const auto* job = static_cast<const ScrollBlockJob*>(tp.pdata1);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        job->matches[i] = job->grid->Count(job->dx[i], job->dy, job->best, &job->positions[i]);
}

// The scroll search walks the offsets 0, then the negative, then the positive ones, per
// axis, and ends an axis's run once its best has not changed for a number of candidates.
// With more than one band, the next candidates of a run are counted at once on the task
// pool against the best at the start of the block and then taken in order, exactly as one
// after the other would take them: a count stopped early is below floor(M x best) for a
// best that can only have grown since, so the candidate loses either way, and a count that
// ran to the end is exact. A block holds no more candidates than the run has left before it
// ends unless its best grows, so none is counted behind the end of a run; only a search
// that reaches its done level inside a block discards the block's rest.
bool ScrollSearch(const unsigned char* ref, const unsigned char* map, int width, int height,
                  const void* settings, RZ_AlignTransform* t)
{
    const float radius = static_cast<const ScrollSettings*>(settings)->searchRadius;
    const int R = std::max(
        0, (int)((float)(width + height) * 0.5f * RZ_align_scroll_radius * radius));
    const int rate = std::max(1, RZ_align_scroll_abtastrate);
    const ScrollGrid grid{ref, map, width, height, std::max(1, width / rate),
                          std::max(1, height / rate)};
    const int px = RZ_align_scroll_equallinesx_stop / 2, py = RZ_align_scroll_equallinesy_stop / 2;

    float b = 0.0f;
    int bestDx = 0, bestDy = 0;
    // Takes a counted candidate in its turn.
    auto take = [&](int dx, int dy, int64_t matches, int64_t M) {
        if (matches < 0)
            return;
        const double need = (double)M * (double)b;
        if ((double)matches > need) {
            b = (float)((double)matches / (double)M);
            bestDx = dx;
            bestDy = dy;
        }
    };
    auto done = [&]() { return b >= 0.99f; };

    // Pass 0 tries offset 0, pass 1 the negative offsets, pass 2 the positive ones.
    auto passLength = [&](int pass) { return pass == 0 ? 1 : R; };
    auto passOffset = [](int pass, int k) { return pass == 0 ? 0 : (pass == 1 ? -(k + 1) : k + 1); };

    std::vector<int> blockDx;
    std::vector<int64_t> blockMatches, blockPositions;
    for (int vp = 0; vp < 3 && !done(); ++vp) {
        int counterY = 0;
        float lastY = b;
        for (int ky = 0; ky < passLength(vp) && !done(); ++ky) {
            const int dy = passOffset(vp, ky);
            for (int hp = 0; hp < 3 && !done(); ++hp) {
                int counterX = 0;
                float lastX = b;
                const int length = passLength(hp);
                for (int kx = 0; kx < length && !done();) {
                    // Candidates [kx, kx + count) at once, no more than the run has left
                    // before it ends unless its best grows; a run with fewer left than a
                    // block, or one band, counts one at a time (a pool dispatch costs more
                    // than it saves there).
                    const int bands = RZ_AlignBands();
                    const int left = std::min(length - kx, px - counterX);
                    const int count = bands <= 1 || left < kScrollMinBlock
                                          ? 1
                                          : std::min(2 * bands, left);
                    blockDx.resize((size_t)count);
                    blockMatches.assign((size_t)count, -1);
                    blockPositions.assign((size_t)count, 0);
                    for (int i = 0; i < count; ++i)
                        blockDx[(size_t)i] = passOffset(hp, kx + i);
                    if (count == 1) {
                        blockMatches[0] = grid.Count(blockDx[0], dy, b, &blockPositions[0]);
                    } else {
                        ScrollBlockJob job{&grid, blockDx.data(), dy, b, blockMatches.data(),
                                           blockPositions.data()};
                        TaskFuncParams tp{};
                        tp.pdata1 = &job;
                        RZ_RunBands(ScrollBlockTask, &tp, count, bands,
                                    RZ_BANDS_RUN_REFUSED_HERE);
                    }
                    bool stop = false;
                    for (int i = 0; i < count && !done(); ++i, ++kx) {
                        take(blockDx[(size_t)i], dy, blockMatches[(size_t)i],
                             blockPositions[(size_t)i]);
                        counterX = b == lastX ? counterX + 1 : 0;
                        lastX = b;
                        if (counterX >= px) {
                            stop = true;
                            break;
                        }
                    }
                    if (stop)
                        break;
                }
            }
            counterY = b == lastY ? counterY + 1 : 0;
            lastY = b;
            if (counterY >= py)
                break;
        }
    }
    if (bestDx == 0 && bestDy == 0)
        return false;
    t->kind = RZ_ALIGN_TRANSFORM_SHIFT;
    t->dx = bestDx;
    t->dy = bestDy;
    return true;
}

// ---- rotate search ---------------------------------------------------------------------------

bool RotateSearch(const unsigned char* ref, const unsigned char* map, int width, int height,
                  const void*, RZ_AlignTransform* t)
{
    const float ccx = (float)width * 0.5f, ccy = (float)height * 0.5f;
    const float s0 = RZ_buildAlignmentRotateSingle(nullptr, ref, map, width, height, 0.0f, ccx,
                                                   ccy, 0.0f);
    float best = s0, bestAngle = 0.0f, bestCx = ccx, bestCy = ccy;
    const int N = RZ_align_rotate_anglesteps, d = std::max(0, RZ_align_rotate_centersteps);
    const int c = N <= 3 ? 1 : (N <= 15 ? 2 : (N <= 48 ? 3 : (N <= 120 ? 4 : 5)));
    const float maxRad = RZ_align_rotate_maxangle / 180.0f * kPi;

    auto angleOf = [&](int i, float sign) {
        const float q = (float)i / (float)N;
        return sign * q * q * maxRad;
    };
    for (int ky = 0; ky < 2 * d + 1; ++ky) {
        const float cy = ccy + (float)Alternating(ky) / (float)(d + 1) * ccy;
        for (int kx = 0; kx < 2 * d + 1; ++kx) {
            const float cx = ccx + (float)Alternating(kx) / (float)(d + 1) * ccx;
            auto score = [&](int i, float sign) {
                const float a = angleOf(i, sign);
                const float s = RZ_buildAlignmentRotateSingle(nullptr, ref, map, width, height, a,
                                                              cx, cy, best);
                if (s > best) {
                    best = s;
                    bestAngle = a;
                    bestCx = cx;
                    bestCy = cy;
                }
                return s;
            };
            for (int pass = 0; pass < 2; ++pass) {
                const float sign = pass == 0 ? -1.0f : 1.0f;
                float leader = s0, previous = s0;
                int e = 0, decreases = 0;
                if (N >= c) {
                    for (int i = c; i <= N; i += c) {
                        const float s = score(i, sign);
                        if (s > leader) {
                            leader = best;
                            e = i;
                        }
                        decreases = s < previous ? decreases + 1 : 0;
                        previous = s;
                        if (decreases > 2 && s < 0.95f * s0)
                            break;
                    }
                }
                for (int i = std::max(1, e - (c - 1)); i <= std::min(N, e + (c - 1)); ++i)
                    if (i % c != 0)
                        score(i, sign);
            }
        }
    }
    if (std::fabs(bestAngle / kPi * 180.0f) <= 0.0001f)
        return false;
    t->kind = RZ_ALIGN_TRANSFORM_ROTATE;
    t->angle = bestAngle;
    t->cx = bestCx;
    t->cy = bestCy;
    return true;
}

// ---- zoom search -----------------------------------------------------------------------------

// ---- zoom candidate scores -------------------------------------------------------------------

// The reference map's values at the positions a zoom candidate compares: rows 0, sy, 2 sy,
// ... and columns 0, sx, 2 sx, ... (sampled row r, sampled column k).
struct ZoomRefDirect {
    const unsigned char* map;
    size_t width;
    int sx, sy;
    unsigned char operator()(int r, int k) const
    {
        return map[(size_t)r * (size_t)sy * width + (size_t)k * (size_t)sx];
    }
};

// The same values copied once into a compact grid, so that the many candidates of a search
// read them from a few contiguous bytes instead of one cache line each.
struct ZoomRefGrid {
    int sx = 0, sy = 0, columns = 0;
    std::vector<unsigned char> values;
    void Build(const unsigned char* map, int width, int height, int rate)
    {
        sx = std::max(1, width / rate);
        sy = std::max(1, height / rate);
        columns = (width + sx - 1) / sx;
        const int rows = (height + sy - 1) / sy;
        values.resize((size_t)columns * (size_t)rows);
        for (int r = 0; r < rows; ++r) {
            const unsigned char* row = map + (size_t)r * (size_t)sy * (size_t)width;
            unsigned char* out = values.data() + (size_t)r * (size_t)columns;
            for (int k = 0; k < columns; ++k)
                out[k] = row[(size_t)k * (size_t)sx];
        }
    }
    unsigned char operator()(int r, int k) const
    {
        return values[(size_t)r * (size_t)columns + (size_t)k];
    }
};

// Score of the scaling by `factor` about (centreX, centreY), reading the reference map's
// sampled values through `ref` (see RZ_buildAlignmentZoomSingle, whose body this is).
template <class Ref>
float ZoomScore(const Ref& ref, int* columnTable, const unsigned char* referenceMap,
                const unsigned char* imageMap, int width, int height, float factor,
                float centreX, float centreY, float best)
{
    const bool centred = std::fabs((float)width * 0.5f - centreX) < 0.001f &&
                         std::fabs((float)height * 0.5f - centreY) < 0.001f;
    const int rate = std::max(1, centred ? RZ_align_zoom_abtastrateC : RZ_align_zoom_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    // Each position is compared with the pixel nearest to its source: the resampling's
    // bilinear samplers put pixel k at coordinate k, so the truncated source + 0.5 is the
    // pixel the resampled image shows there. Truncating the source itself would compare
    // the pixel up to one to the left and above, and the search would settle on
    // candidates that sit half a pixel off once the image is resampled.
    const ZoomBounds b = ZoomSourceBounds(width, height, factor, centreX, centreY);
    const float firstX = b.x0 + 0.5f, firstY = b.y0 + 0.5f;
    const float stepX = factor * (float)sx, stepY = factor * (float)sy;
    const size_t w = (size_t)width;

    if (width > 29999 || height > 29999 || !columnTable) {
        // Every sampled position mapped directly; outside sources are not compared.
        int64_t matches = 0, compared = 0;
        float srcY = firstY;
        for (int y = 0; y < height; y += sy, srcY += stepY) {
            const int iy = (int)srcY;
            if (srcY < 0.0f || iy >= height)
                continue;
            const unsigned char* refRow = referenceMap + (size_t)y * w;
            const unsigned char* imgRow = imageMap + (size_t)iy * w;
            float srcX = firstX;
            for (int x = 0; x < width; x += sx, srcX += stepX) {
                const int ix = (int)srcX;
                if (srcX < 0.0f || ix >= width)
                    continue;
                matches += imgRow[ix] == refRow[x];
                ++compared;
            }
        }
        return compared > 0 ? (float)((double)matches / (double)compared) : 0.0f;
    }

    // Column table: the truncated source column of every sampled column; the valid run
    // goes from the first non-negative source to the last one below the width.
    int first = -1, last = -1;
    {
        float srcX = firstX;
        for (int x = 0, k = 0; x < width; x += sx, ++k, srcX += stepX) {
            const int ix = (int)srcX;
            columnTable[k] = ix;
            if (first < 0 && srcX >= 0.0f)
                first = k;
            if (srcX >= 0.0f && ix < width)
                last = k;
        }
    }
    if (first < 0 || last < first)
        return 0.0f;
    const int64_t C = last - first + 1;
    int64_t validRows = 0;
    {
        float srcY = firstY;
        for (int y = 0; y < height; y += sy, srcY += stepY)
            if (srcY >= 0.0f && (int)srcY < height)
                ++validRows;
    }
    const int64_t T = C * validRows;
    if (T <= 0)
        return 0.0f;
    const int64_t allowed = best > 0.0f ? (int64_t)((1.0 - (double)best) * (double)T) : T;
    int64_t matches = 0, misses = 0;
    float srcY = firstY;
    for (int y = 0, r = 0; y < height; y += sy, ++r, srcY += stepY) {
        const int iy = (int)srcY;
        if (srcY < 0.0f || iy >= height)
            continue;
        const unsigned char* imgRow = imageMap + (size_t)iy * w;
        int64_t rowMatches = 0;
        for (int k = first; k <= last; ++k)
            rowMatches += imgRow[columnTable[k]] == ref(r, k);
        matches += rowMatches;
        misses += C - rowMatches;
        if (misses > allowed)
            break;
    }
    return (float)((double)matches / (double)T);
}

// The reference map of one zoom search, compacted for both sampling rates.
struct ZoomRefGrids {
    ZoomRefGrid centred, offCentre;
    void Build(const unsigned char* map, int width, int height)
    {
        centred.Build(map, width, height, std::max(1, RZ_align_zoom_abtastrateC));
        offCentre.Build(map, width, height, std::max(1, RZ_align_zoom_abtastrate));
    }
    // RZ_buildAlignmentZoomSingle from the grids.
    float Score(int* columnTable, const unsigned char* referenceMap, const unsigned char* imageMap,
                int width, int height, float factor, float centreX, float centreY,
                float best) const
    {
        const bool centred = std::fabs((float)width * 0.5f - centreX) < 0.001f &&
                             std::fabs((float)height * 0.5f - centreY) < 0.001f;
        return ZoomScore(centred ? this->centred : offCentre, columnTable, referenceMap,
                         imageMap, width, height, factor, centreX, centreY, best);
    }
};

struct ZoomSettings {
    int* columnTable;
};

// One candidate of the zoom search: scale factor and centre.
struct ZoomCandidate {
    float f, cx, cy;
};

// A block of zoom candidates scored at once: candidates [yfrom, yto) of a band, each task
// with its own column table.
struct ZoomBlockJob {
    const unsigned char* ref;
    const unsigned char* map;
    int width, height;
    const ZoomCandidate* candidates;
    float* scores;
    int* tables;  // one column table of `width` ints per band
    float best;   // best score when the block started
    const ZoomRefGrids* grids;
};

void ZoomBlockTask(TaskFuncParams tp)
{
    const auto* job = static_cast<const ZoomBlockJob*>(tp.pdata1);
    int* table = job->tables + (size_t)tp.taskidx * (size_t)job->width;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const ZoomCandidate& c = job->candidates[i];
        job->scores[i] = job->grids->Score(table, job->ref, job->map, job->width, job->height,
                                           c.f, c.cx, c.cy, job->best);
    }
}

// Scores the candidates in order and calls accept(candidate) for each one that beats the
// best so far (which it then becomes), exactly as one candidate after the other would.
// With more than one engine thread the candidates are scored in blocks on the task pool,
// every candidate of a block against the best at the start of the block. That gives the
// same choices: a count stopped early returns less than the best it was given, which is
// at most the best at the candidate's turn, and a count that runs to the end is exact, so
// a candidate beats the best in a block exactly when it does so one after the other.
template <class Accept>
void ScanZoomCandidates(const std::vector<ZoomCandidate>& list, const unsigned char* ref,
                        const unsigned char* map, int width, int height, int* serialTable,
                        std::vector<int>& tables, const ZoomRefGrids& grids, float& best,
                        Accept accept)
{
    const int n = (int)list.size();
    const int tableBands = (int)(tables.size() / (size_t)std::max(1, width));
    std::vector<float> scores((size_t)n);
    for (int first = 0; first < n;) {
        // Blocks of a few candidates per band keep the early stop nearly as sharp as one
        // after the other; the band count follows the images still under way.
        const int bands = std::min(RZ_AlignBands(), tableBands);
        if (bands <= 1) {
            const ZoomCandidate& c = list[(size_t)first];
            const float s =
                grids.Score(serialTable, ref, map, width, height, c.f, c.cx, c.cy, best);
            if (s > best) {
                best = s;
                accept(c);
            }
            ++first;
            continue;
        }
        const int count = std::min(4 * bands, n - first);
        ZoomBlockJob job{ref, map, width, height, list.data() + first, scores.data() + first,
                         tables.data(), best, &grids};
        TaskFuncParams tp{};
        tp.pdata1 = &job;
        RZ_RunBands(ZoomBlockTask, &tp, count, bands, RZ_BANDS_RUN_REFUSED_HERE);
        for (int i = first; i < first + count; ++i)
            if (scores[(size_t)i] > best) {
                best = scores[(size_t)i];
                accept(list[(size_t)i]);
            }
        first += count;
    }
}

bool ZoomSearch(const unsigned char* ref, const unsigned char* map, int width, int height,
                const void* settings, RZ_AlignTransform* t)
{
    int* table = static_cast<const ZoomSettings*>(settings)->columnTable;
    const float ccx = (float)width * 0.5f, ccy = (float)height * 0.5f;
    // The reference map's sampled values, compacted once for all candidates.
    ZoomRefGrids grids;
    grids.Build(ref, width, height);
    auto single = [&](float f, float cx, float cy, float e) {
        return grids.Score(table, ref, map, width, height, f, cx, cy, e);
    };
    const float z0 = single(1.0f, ccx, ccy, 0.0f);
    float best = z0, bestF = 1.0f, bestCx = ccx, bestCy = ccy;

    bool below = true, above = true;
    if (RZ_align_zoom_predict_direction) {
        const float A = single(0.99f, ccx, ccy, 0.0f) + single(0.98f, ccx, ccy, 0.0f);
        const float B = single(1.01f, ccx, ccy, 0.0f) + single(1.02f, ccx, ccy, 0.0f);
        if (A - B >= 0.005f)
            above = false;
        else if (B - A >= 0.005f)
            below = false;
    }

    // Column tables of the bands of a threaded scan (none without a serial table: the
    // scores then map every position directly, and so do the bands).
    std::vector<int> tables;
    // As many as the scan may take bands at most: the count can grow while it runs.
    const int bands = std::max(1, RZ_UI_GetIdealThreadCount());
    if (bands > 1 && table && width <= 29999 && height <= 29999) {
        try {
            tables.resize((size_t)bands * (size_t)width);
        } catch (const std::bad_alloc&) {
            tables.clear();  // no room: one candidate after the other
        }
    }

    const int m = std::max(0, RZ_align_zoom_centersteps);
    const int S = std::max(1, RZ_align_zoom_steps);
    const float percent = RZ_align_zoom_percent;
    std::vector<ZoomCandidate> list;
    for (int ky = 0; ky < 2 * m + 1; ++ky) {
        const float cy = ccy + (float)Alternating(ky) / (float)(m + 1) * ccy;
        for (int kx = 0; kx < 2 * m + 1; ++kx) {
            const float cx = ccx + (float)Alternating(kx) / (float)(m + 1) * ccx;
            for (int kk = 1; kk < 2 * S + 1; ++kk) {
                const int k = Alternating(kk);
                if ((k > 0 && !below) || (k < 0 && !above))
                    continue;
                list.push_back({1.0f - (float)k * percent / (float)S, cx, cy});
            }
        }
    }
    ScanZoomCandidates(list, ref, map, width, height, table, tables, grids, best,
                       [&](const ZoomCandidate& c) {
                           bestF = c.f;
                           bestCx = c.cx;
                           bestCy = c.cy;
                       });
    // Refinement in steps of a step's S-th part about the best factor and centre.
    const float fc = bestF;
    list.clear();
    for (int vv = 1; vv < 2 * (S - 1) + 1; ++vv) {
        const int v = Alternating(vv);
        list.push_back({fc - (float)v * percent / (float)(S * S), bestCx, bestCy});
    }
    ScanZoomCandidates(list, ref, map, width, height, table, tables, grids, best,
                       [&](const ZoomCandidate& c) { bestF = c.f; });
    if (std::fabs(bestF - 1.0f) <= 0.0001f)
        return false;
    t->kind = RZ_ALIGN_TRANSFORM_ZOOM;
    t->factor = bestF;
    t->cx = bestCx;
    t->cy = bestCy;
    return true;
}

// ---- detail search ---------------------------------------------------------------------------

struct DetailSettings {
    float accuracy, searchRadius, matchFraction;
    int meshSpacing;
    float* work;  // 4 x RZ_ALIGN_MESH_MAX^2 floats: grid x, grid y, searched x, searched y
};

constexpr int kMaxPatchHalf = 64;
constexpr int kPatchSide = 2 * kMaxPatchHalf + 1;

bool DetailSearch(const unsigned char* ref, const unsigned char* map, int width, int height,
                  const void* settings, RZ_AlignTransform* t)
{
    const DetailSettings& ds = *static_cast<const DetailSettings*>(settings);
    const int Rs = (int)((float)(width + height) * 0.5f * 0.01f * ds.searchRadius) + 4;
    float q = ds.matchFraction;
    if (!(q >= 0.8f))
        q = 0.8f;
    if (q > 0.9999999f)
        q = 0.9999999f;

    const int spacing = std::max(1, ds.meshSpacing);
    const int64_t quotient = (int64_t)width * height / ((int64_t)spacing * spacing);
    const int n = Clamp((int)std::sqrt((double)(quotient + 1)), 2, RZ_ALIGN_MESH_MAX);
    const float cw = (float)width / (float)n, ch = (float)height / (float)n;

    const int cells = RZ_ALIGN_MESH_MAX * RZ_ALIGN_MESH_MAX;
    float* gx = ds.work;
    float* gy = gx + cells;
    float* fx = gy + cells;
    float* fy = fx + cells;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            MeshGrid(n, width, height, i, j, &gx[i * n + j], &gy[i * n + j]);
            fx[i * n + j] = gx[i * n + j];
            fy[i * n + j] = gy[i * n + j];
        }

    // Diamond sample pattern on a four-pixel lattice.
    const int K = std::min(kMaxPatchHalf, (int)(ds.accuracy * 54.0f) + 10);
    const int side = 2 * K + 1;
    static_assert(kPatchSide * kPatchSide < 20000, "patch fits the stack");
    int patternX[1200], patternY[1200];
    int P = 0;
    for (int dy = -K; dy <= K; dy += 4) {
        const int Q = K - std::abs(dy);
        for (int dx = -Q; dx <= Q; dx += 4) {
            patternX[P] = dx;
            patternY[P] = dy;
            ++P;
        }
    }
    const int e0 = (int)((float)P * q);
    unsigned char patch[kPatchSide * kPatchSide];
    const size_t w = (size_t)width;
    auto imageAt = [&](int x, int y) {
        return map[(size_t)Clamp(y, 0, height - 1) * w + (size_t)Clamp(x, 0, width - 1)];
    };
    static const int kPre[5][2] = {{0, -2}, {-2, 0}, {0, 0}, {2, 0}, {0, 2}};

    bool moved = false;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int N = (int)gx[i * n + j], M = (int)gy[i * n + j];
            for (int py = -K; py <= K; ++py) {
                const unsigned char* r = ref + (size_t)Clamp(M + py, 0, height - 1) * w;
                for (int px = -K; px <= K; ++px)
                    patch[(py + K) * side + px + K] = r[Clamp(N + px, 0, width - 1)];
            }
            auto patchAt = [&](int px, int py) { return patch[(py + K) * side + px + K]; };
            const int rx = (j == 0 || j == n - 1) ? 0 : std::min((int)(cw / 4.0f), Rs);
            const int ry = (i == 0 || i == n - 1) ? 0 : std::min((int)(ch / 4.0f), Rs);

            int e = e0, unchanged = 0, lastE = e;
            int bestDx = 0, bestDy = 0;
            bool found = false;
            for (int ky = 0; ky < 2 * ry + 1 && e < P; ++ky) {
                const int dy = Alternating(ky);
                if (M + dy >= 0 && M + dy < height) {
                    for (int kx = 0; kx < 2 * rx + 1 && e < P; ++kx) {
                        const int dx = Alternating(kx);
                        const int cx = N + dx, cy = M + dy;
                        if (cx < 0 || cx >= width)
                            continue;
                        bool pass = true;
                        for (const auto& o : kPre)
                            if (patchAt(o[0], o[1]) != imageAt(cx + o[0], cy + o[1])) {
                                pass = false;
                                break;
                            }
                        if (!pass)
                            continue;
                        // A count abandoned after P - e misses cannot exceed e.
                        const int allowed = P - e;
                        int misses = 0, matches = 0;
                        for (int k = 0; k < P; ++k) {
                            if (patchAt(patternX[k], patternY[k]) ==
                                imageAt(cx + patternX[k], cy + patternY[k])) {
                                ++matches;
                            } else if (++misses >= allowed) {
                                break;
                            }
                        }
                        if (matches > e) {
                            e = matches;
                            bestDx = dx;
                            bestDy = dy;
                            found = true;
                        }
                    }
                }
                unchanged = e == lastE ? unchanged + 1 : 0;
                lastE = e;
                if (unchanged > RZ_align_detail_equallines_stop)
                    break;
            }
            if (found && (bestDx != 0 || bestDy != 0)) {
                fx[i * n + j] = gx[i * n + j] + (float)bestDx;
                fy[i * n + j] = gy[i * n + j] + (float)bestDy;
                moved = true;
            }
        }
    }
    if (!moved)
        return false;

    t->kind = RZ_ALIGN_TRANSFORM_MESH;
    t->meshSize = n;
    for (int k = 0; k < n * n; ++k) {
        t->meshX[k] = fx[k];
        t->meshY[k] = fy[k];
    }
    if (RZ_UI_GetAlignMeshSmooth()) {
        static const int kWeight[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
        for (int i = 1; i + 1 < n; ++i)
            for (int j = 1; j + 1 < n; ++j) {
                float sx = 0.0f, sy = 0.0f;
                for (int a = -1; a <= 1; ++a)
                    for (int c = -1; c <= 1; ++c) {
                        const int k = (i + a) * n + j + c;
                        sx += (float)kWeight[a + 1][c + 1] * (fx[k] - gx[k]);
                        sy += (float)kWeight[a + 1][c + 1] * (fy[k] - gy[k]);
                    }
                t->meshX[i * n + j] = gx[i * n + j] + sx * 0.05f;
                t->meshY[i * n + j] = gy[i * n + j] + sy * 0.05f;
            }
    }
    return true;
}

}  // namespace

// ---- sizes -------------------------------------------------------------------------------------

size_t RZ_AlignWorkBufferSize(int width, int height)
{
    if (width < 1 || height < 1)
        return 0;
    return 8 * (size_t)width * (size_t)height;
}

uint64_t RZ_AlignStageWorkingMemory(int width, int height)
{
    const uint64_t work = RZ_AlignWorkBufferSize(width, height);
    const uint64_t zoom = 4 * (uint64_t)std::max(0, width);
    const uint64_t detail = 4 * sizeof(float) * RZ_ALIGN_MESH_MAX * RZ_ALIGN_MESH_MAX;
    return work + sizeof(RZ_AlignTransform) + std::max(zoom, detail) +
           (uint64_t)kPatchSide * kPatchSide;
}

// ---- candidates ----------------------------------------------------------------------------------

float RZ_buildAlignmentRotateSingle(void*, const unsigned char* referenceMap,
                                    const unsigned char* imageMap, int width, int height,
                                    float angle, float centreX, float centreY, float best)
{
    if (!referenceMap || !imageMap || width < 1 || height < 1)
        return 0.0f;
    const bool centred = std::fabs((float)width * 0.5f - centreX) < 0.001f &&
                         std::fabs((float)height * 0.5f - centreY) < 0.001f;
    const int rate = std::max(1, centred ? RZ_align_rotate_abtastrateC : RZ_align_rotate_abtastrate);
    const int sx = std::max(1, width / rate), sy = std::max(1, height / rate);
    const int64_t T = (int64_t)height * (width / sx) / sy;
    const int64_t L = std::max<int64_t>(1, T);

    const RotatedCorners r = RotateCorners(width, height, angle, centreX, centreY);
    const float colX = (r.xw0 - r.x00) * (float)sx / (float)width;
    const float colY = (r.yw0 - r.y00) * (float)sx / (float)width;
    const int64_t nx = (width + sx - 1) / sx, ny = (height + sy - 1) / sy;
    const int64_t positions = nx * ny;
    // Stop once the misses leave no room to exceed trunc(T x best).
    const int64_t allowedMisses =
        best > 0.0f ? positions - (int64_t)((double)T * (double)best) : positions + 1;
    const size_t w = (size_t)width;
    int64_t matches = 0, misses = 0;
    for (int y = 0; y < height; y += sy) {
        const float f = (float)y / (float)height;
        float px = r.x00 + (r.x0h - r.x00) * f, py = r.y00 + (r.y0h - r.y00) * f;
        const unsigned char* refRow = referenceMap + (size_t)y * w;
        for (int x = 0; x < width; x += sx, px += colX, py += colY) {
            const int ix = (int)px, iy = (int)py;
            if (px >= 0.0f && py >= 0.0f && ix < width && iy < height &&
                imageMap[(size_t)iy * w + ix] == refRow[x])
                ++matches;
            else
                ++misses;
        }
        if (misses >= allowedMisses)
            break;
    }
    return (float)((double)matches / (double)L);
}

float RZ_buildAlignmentZoomSingle(int* columnTable, const unsigned char* referenceMap,
                                  const unsigned char* imageMap, int width, int height,
                                  float factor, float centreX, float centreY, float best)
{
    if (!referenceMap || !imageMap || width < 1 || height < 1)
        return 0.0f;
    const bool centred = std::fabs((float)width * 0.5f - centreX) < 0.001f &&
                         std::fabs((float)height * 0.5f - centreY) < 0.001f;
    const int rate = std::max(1, centred ? RZ_align_zoom_abtastrateC : RZ_align_zoom_abtastrate);
    const ZoomRefDirect ref{referenceMap, (size_t)width, std::max(1, width / rate),
                            std::max(1, height / rate)};
    return ZoomScore(ref, columnTable, referenceMap, imageMap, width, height, factor, centreX,
                     centreY, best);
}

// ---- resampling by a transformation --------------------------------------------------------------

int RZ_UI_resampleAlignment(const RZ_AlignTransform* transform, const unsigned short* image,
                            unsigned short* resampled, int width, int height, int interpolation)
{
    if (!transform || !image || !resampled)
        return RZ_ALIGN_ERR_NULL;
    if (width < 1 || height < 1)
        return 0;
    if (transform->kind != RZ_ALIGN_TRANSFORM_NONE &&
        (transform->width != width || transform->height != height))
        return RZ_ALIGN_ERR_NOMEMORY;
    const int bands = RZ_AlignRowBands();
    const RZ_AlignTransform& t = *transform;
    switch (transform->kind) {
        case RZ_ALIGN_TRANSFORM_SHIFT:
            RZ_ForRowBands(height, bands, [&](int first, int end) {
                ResampleShift(t, image, resampled, width, height, first, end);
            });
            break;
        case RZ_ALIGN_TRANSFORM_ROTATE:
            RZ_ForRowBands(height, bands, [&](int first, int end) {
                ResampleRotate(t, image, resampled, width, height, interpolation, first, end);
            });
            break;
        case RZ_ALIGN_TRANSFORM_ZOOM:
            RZ_ForRowBands(height, bands, [&](int first, int end) {
                ResampleZoom(t, image, resampled, width, height, interpolation, first, end);
            });
            break;
        case RZ_ALIGN_TRANSFORM_MESH:
            if (transform->meshSize < 2 || transform->meshSize > RZ_ALIGN_MESH_MAX)
                return RZ_ALIGN_ERR_NOMEMORY;
            ResampleMesh(*transform, image, resampled, width, height, interpolation);
            break;
        default:
            if (resampled != image)
                std::memcpy(resampled, image, (size_t)width * (size_t)height * 6);
            break;
    }
    return 0;
}

int RZ_UI_applyAlignment(const RZ_AlignTransform* transform, unsigned short* image, int width,
                         int height, int interpolation, unsigned short* workImage)
{
    if (!transform || !image)
        return RZ_ALIGN_ERR_NULL;
    if (transform->kind == RZ_ALIGN_TRANSFORM_NONE || width < 1 || height < 1)
        return 0;
    if (transform->width != width || transform->height != height)
        return RZ_ALIGN_ERR_NOMEMORY;
    const size_t bytes = (size_t)width * (size_t)height * 6;
    unsigned short* work = workImage != image ? workImage : nullptr;
    unsigned short* owned = nullptr;
    if (!work) {
        owned = static_cast<unsigned short*>(std::malloc(bytes));
        if (!owned)
            return RZ_ALIGN_ERR_NOMEMORY;
        work = owned;
    }
    const int r = RZ_UI_resampleAlignment(transform, image, work, width, height, interpolation);
    if (r == 0)
        std::memcpy(image, work, bytes);
    std::free(owned);
    return r;
}

// ---- stages --------------------------------------------------------------------------------------

int RZ_UI_buildAlignmentScrollEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                                 unsigned short* image, int width, int height,
                                 float* congruenceBefore, float /*accuracy*/, float searchRadius,
                                 float* congruenceAfter, int* x0, int* y0, int* x1, int* y1,
                                 const unsigned char* referenceMap, RZ_AlignTransform* applied,
                                 RZ_AlignMapMemo* memo)
{
    if (x0) *x0 = 0;
    if (y0) *y0 = 0;
    if (x1) *x1 = width;
    if (y1) *y1 = height;
    const ScrollSettings settings{searchRadius};
    const StageCall c{StageKind::Scroll, workBuffer, referenceImage, image, width, height, 0,
                      congruenceBefore, congruenceAfter, x0, y0, x1, y1, referenceMap, applied,
                      ScrollSearch, &settings, memo};
    return RunStage(c);
}

int RZ_UI_buildAlignmentScroll(unsigned char* workBuffer, const unsigned short* referenceImage,
                               unsigned short* image, int width, int height,
                               float* congruenceBefore, float accuracy, float searchRadius,
                               float* congruenceAfter, int* x0, int* y0, int* x1, int* y1,
                               const unsigned char* referenceMap)
{
    return RZ_UI_buildAlignmentScrollEx(workBuffer, referenceImage, image, width, height,
                                        congruenceBefore, accuracy, searchRadius, congruenceAfter,
                                        x0, y0, x1, y1, referenceMap, nullptr);
}

int RZ_UI_buildAlignmentRotateEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                                 unsigned short* image, int width, int height, int interpolation,
                                 float* congruenceBefore, float* congruenceAfter, int* x0,
                                 int* y0, int* x1, int* y1, const unsigned char* referenceMap,
                                 RZ_AlignTransform* applied, RZ_AlignMapMemo* memo)
{
    const StageCall c{StageKind::Rotate, workBuffer, referenceImage, image, width, height,
                      interpolation, congruenceBefore, congruenceAfter, x0, y0, x1, y1,
                      referenceMap, applied, RotateSearch, nullptr, memo};
    return RunStage(c);
}

int RZ_UI_buildAlignmentRotate(int /*pass*/, unsigned char* workBuffer,
                               const unsigned short* referenceImage, unsigned short* image,
                               int width, int height, float, float, float, int interpolation,
                               float* congruenceBefore, float* congruenceAfter, int* x0, int* y0,
                               int* x1, int* y1, const unsigned char* referenceMap)
{
    return RZ_UI_buildAlignmentRotateEx(workBuffer, referenceImage, image, width, height,
                                        interpolation, congruenceBefore, congruenceAfter, x0, y0,
                                        x1, y1, referenceMap, nullptr);
}

int RZ_UI_buildAlignmentZoomEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                               unsigned short* image, int width, int height, int interpolation,
                               float* congruenceBefore, float* congruenceAfter, int* x0, int* y0,
                               int* x1, int* y1, const unsigned char* referenceMap,
                               RZ_AlignTransform* applied, RZ_AlignMapMemo* memo)
{
    int* table = nullptr;
    if (width > 0 && height > 0 && referenceImage && image) {
        table = static_cast<int*>(std::malloc((size_t)width * sizeof(int)));
        if (!table) {
            if (applied)
                applied->kind = RZ_ALIGN_TRANSFORM_NONE;
            return RZ_ALIGN_ERR_NOMEMORY;
        }
    }
    const ZoomSettings settings{table};
    const StageCall c{StageKind::Zoom, workBuffer, referenceImage, image, width, height,
                      interpolation, congruenceBefore, congruenceAfter, x0, y0, x1, y1,
                      referenceMap, applied, ZoomSearch, &settings, memo};
    const int r = RunStage(c);
    std::free(table);
    return r;
}

int RZ_UI_buildAlignmentZoom(int /*pass*/, unsigned char* workBuffer,
                             const unsigned short* referenceImage, unsigned short* image,
                             int width, int height, float, float, float, int interpolation,
                             float* congruenceBefore, float* congruenceAfter, int* x0, int* y0,
                             int* x1, int* y1, const unsigned char* referenceMap)
{
    return RZ_UI_buildAlignmentZoomEx(workBuffer, referenceImage, image, width, height,
                                      interpolation, congruenceBefore, congruenceAfter, x0, y0,
                                      x1, y1, referenceMap, nullptr);
}

int RZ_UI_buildAlignmentDetailEx(unsigned char* workBuffer, const unsigned short* referenceImage,
                                 unsigned short* image, int width, int height, int interpolation,
                                 float accuracy, float searchRadius, float matchFraction,
                                 int meshSpacing, float* congruenceBefore,
                                 float* congruenceAfter, const unsigned char* referenceMap,
                                 RZ_AlignTransform* applied, RZ_AlignMapMemo* memo)
{
    float* mesh = nullptr;
    if (referenceImage && image) {
        mesh = static_cast<float*>(
            std::malloc(4 * sizeof(float) * RZ_ALIGN_MESH_MAX * RZ_ALIGN_MESH_MAX));
        if (!mesh) {
            if (applied)
                applied->kind = RZ_ALIGN_TRANSFORM_NONE;
            return RZ_ALIGN_ERR_NOMEMORY;
        }
    }
    const DetailSettings settings{accuracy, searchRadius, matchFraction, meshSpacing, mesh};
    const StageCall c{StageKind::Detail, workBuffer, referenceImage, image, width, height,
                      interpolation, congruenceBefore, congruenceAfter, nullptr, nullptr,
                      nullptr, nullptr, referenceMap, applied, DetailSearch, &settings, memo};
    const int r = RunStage(c);
    std::free(mesh);
    return r;
}

int RZ_UI_buildAlignmentDetail(unsigned char* workBuffer, const unsigned short* referenceImage,
                               unsigned short* image, int width, int height, int interpolation,
                               float accuracy, float searchRadius, float matchFraction,
                               int meshSpacing, float* congruenceBefore, float* congruenceAfter,
                               const unsigned char* referenceMap)
{
    return RZ_UI_buildAlignmentDetailEx(workBuffer, referenceImage, image, width, height,
                                        interpolation, accuracy, searchRadius, matchFraction,
                                        meshSpacing, congruenceBefore, congruenceAfter,
                                        referenceMap, nullptr);
}

int RZ_UI_buildAlignmentMicroDetail(unsigned char* workBuffer,
                                    const unsigned short* referenceImage, unsigned short* image,
                                    int width, int height, int interpolation,
                                    float* congruenceBefore, float* congruenceAfter,
                                    const unsigned char* referenceMap)
{
    return RZ_UI_buildAlignmentDetail(workBuffer, referenceImage, image, width, height,
                                      interpolation, 0.0f, 0.0f, 0.9f, 10, congruenceBefore,
                                      congruenceAfter, referenceMap);
}
