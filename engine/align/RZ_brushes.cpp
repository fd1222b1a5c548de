// Manual weight brushes: paint, flat and smooth dabs on a signed 16-bit manual weight map.
#include "align/RZ_brushes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"

namespace {

// Radius of the box whose mean the smoothing blends toward (a 71 x 71 box).
constexpr int kSmoothBoxRadius = 35;

// Positions and radii beyond these are far outside any map; limiting them keeps the
// integer arithmetic (r^2 in 64 bits, coordinates +- r) free of overflow.
constexpr double kMaxPosition = 1073741824.0;  // 2^30
constexpr double kMaxRadius = 16777216.0;      // 2^24

// One dab in integer map coordinates.
struct Dab {
    int64_t xi, yi;  // integer centre
    int64_t r;       // integer radius
    float R;         // radius as given
    int type;
};

int64_t TruncLimited(float v, double limit)
{
    double d = (double)v;
    if (d > limit)
        d = limit;
    if (d < -limit)
        d = -limit;
    return (int64_t)d;
}

// False (nothing to do) for a radius that is not above 0 or for non-finite values.
bool MakeDab(int type, float x, float y, float radius, Dab* d)
{
    if (!(radius > 0.0f) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return false;
    d->xi = TruncLimited(x, kMaxPosition);
    d->yi = TruncLimited(y, kMaxPosition);
    d->r = TruncLimited(radius, kMaxRadius);
    d->R = radius;
    d->type = (type >= 0 && type < RZ_BRUSH_TYPE_COUNT) ? type : 0;
    return true;
}

// Builds the dab and tells whether it can touch the map: false for an empty map, an unusable
// dab or a dab whose square lies wholly outside the map.
bool DabOnMap(int type, int width, int height, float x, float y, float radius, Dab* d)
{
    if (width <= 0 || height <= 0 || !MakeDab(type, x, y, radius, d))
        return false;
    return !(d->xi + d->r < 0 || d->yi + d->r < 0 || d->xi - d->r >= width ||
             d->yi - d->r >= height);
}

int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }

// Half-width of the dab's footprint in map row `row`: the row covers the columns
// xi - hw .. xi + hw. Returns -1 when the footprint does not reach the row.
int64_t RowHalfWidth(const Dab& d, int64_t row)
{
    const int64_t dy = row - d.yi;
    const int64_t ady = Abs64(dy);
    const int64_t r = d.r;
    if (ady > r)
        return -1;
    const int64_t h = r >> 1;
    switch (d.type) {
    case 0:
        return (int64_t)std::sqrt((double)(r * r - dy * dy));
    case 3:
        return r - ady - 1;  // |dx| + |dy| < r; -1 leaves the row out
    case 4:
        return ady <= r / 2 ? r : -1;
    case 5:
        return r / 2;
    case 6:
        if (row < d.yi - h || row >= d.yi + h)
            return -1;
        return std::min<int64_t>(r, row - (d.yi - h));
    case 7:
        if (row < d.yi - h || row >= d.yi + h)
            return -1;
        return std::min<int64_t>(r, (d.yi + h) - row);
    case 8:
        return ady <= r / 8 ? r : -1;
    case 9:
        return r / 8;
    default:  // 1, 2: the square
        return r;
    }
}

// Paint profile of the dab's type at offset (dx, dy) (not used for the disc, whose delta
// is formed with its own factor).
float PaintProfile(const Dab& d, int64_t dx, int64_t dy)
{
    const float adx = (float)Abs64(dx), ady = (float)Abs64(dy);
    switch (d.type) {
    case 0:
        return (float)(d.r * d.r - dx * dx - dy * dy) / (d.R * d.R);
    case 1:
        return 1.0f - RZ_max(adx, ady) / d.R;
    case 3:
        return (1.0f - (adx + ady) / d.R) * 0.5f;
    case 4:
        return 1.0f - RZ_max(adx, 2.0f * ady) / d.R;
    case 5:
        return 1.0f - RZ_max(2.0f * adx, ady) / d.R;
    case 8:
        return 1.0f - RZ_max(adx, 8.0f * ady) / d.R;
    case 9:
        return 1.0f - RZ_max(8.0f * adx, ady) / d.R;
    default:  // 2, 6, 7: flat
        return 0.25f;
    }
}

// Smooth weight of the dab's type at offset (dx, dy).
float SmoothWeight(const Dab& d, int64_t dx, int64_t dy)
{
    switch (d.type) {
    case 0:
    case 3:
        return PaintProfile(d, dx, dy);
    case 2:
    case 6:
    case 7:
        return 0.5f;
    default:
        return PaintProfile(d, dx, dy) * 0.5f;
    }
}

int64_t Limit(int64_t v, int64_t low, int64_t high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

int RZ_BrushPaintType(int type, int width, int height, short* map, float x, float y,
                      float radius, float strength)
{
    if (!map)
        return RZ_ERR_NOBUFFER;
    Dab d;
    if (!DabOnMap(type, width, height, x, y, radius, &d))
        return RZ_OK;
    if (std::isnan(strength))
        return RZ_OK;
    const float v = RZ_clamp(strength, -1.0f, 1.0f);
    const float discFactor = v * 32767.0f / (d.R * d.R);

    const int64_t y0 = Limit(d.yi - d.r, 0, height - 1);
    const int64_t y1 = Limit(d.yi + d.r, 0, height - 1);
    for (int64_t row = y0; row <= y1; ++row) {
        const int64_t hw = RowHalfWidth(d, row);
        if (hw < 0)
            continue;
        const int64_t x0 = Limit(d.xi - hw, 0, width - 1);
        const int64_t x1 = Limit(d.xi + hw, 0, width - 1);
        if (d.xi + hw < 0 || d.xi - hw >= width)
            continue;
        const int64_t dy = row - d.yi;
        short* line = map + (size_t)row * (size_t)width;
        for (int64_t col = x0; col <= x1; ++col) {
            const int64_t dx = col - d.xi;
            int delta;
            if (d.type == 0)
                delta = (int)(discFactor * (float)(d.r * d.r - dx * dx - dy * dy));
            else
                delta = (int)(PaintProfile(d, dx, dy) * v * 32767.0f);
            line[col] = RZ_brtemp_table[(int)line[col] + delta + 65536];
        }
    }
    return RZ_OK;
}

int RZ_BrushFlatType(int type, int width, int height, short* map, float x, float y,
                     float radius)
{
    if (!map)
        return RZ_ERR_NOBUFFER;
    Dab d;
    if (!DabOnMap(type, width, height, x, y, radius, &d))
        return RZ_OK;

    int64_t y0, yEnd, xLow, xEnd;  // rows [y0, yEnd), columns [xLow, xEnd)
    if (d.type == 3) {
        // The diamond's ranges end before the limited far edge, so it never clears the
        // last map row or column.
        y0 = std::min<int64_t>(std::max<int64_t>(0, d.yi - d.r), height - 1);
        yEnd = std::min<int64_t>(std::max<int64_t>(0, d.yi + d.r), height - 1);
        xLow = std::min<int64_t>(std::max<int64_t>(0, d.xi - d.r), width - 1);
        xEnd = std::min<int64_t>(d.xi + d.r, width - 1);
    } else {
        y0 = Limit(d.yi - d.r, 0, height - 1);
        yEnd = Limit(d.yi + d.r, 0, height - 1) + 1;
        xLow = Limit(d.xi - d.r, 0, width - 1);
        xEnd = Limit(d.xi + d.r, 0, width - 1) + 1;
    }
    for (int64_t row = y0; row < yEnd; ++row) {
        const int64_t hw = RowHalfWidth(d, row);
        if (hw < 0)
            continue;
        const int64_t x0 = std::max(xLow, d.xi - hw);
        const int64_t x1 = std::min(xEnd, d.xi + hw + 1);
        if (x1 <= x0)
            continue;
        short* line = map + (size_t)row * (size_t)width;
        memset(line + x0, 0, (size_t)(x1 - x0) * sizeof(short));
    }
    return RZ_OK;
}

int RZ_BrushSmoothType(int type, int panorama, int width, int height, short* map, float x,
                       float y, float radius)
{
    if (!map)
        return RZ_ERR_NOBUFFER;
    Dab d;
    if (!DabOnMap(type, width, height, x, y, radius, &d))
        return RZ_OK;
    const int64_t g = d.r;

    // Footprint ranges: rows [y0, yEnd), columns [xLow, xEnd) before the shape.
    const bool openEnd = d.type <= 3;
    const int64_t y0 = Limit(d.yi - g, 0, height - 1);
    const int64_t yEnd = Limit(d.yi + g, 0, height - 1) + (openEnd ? 0 : 1);
    const int64_t xLow = Limit(d.xi - g, 0, width - 1);
    const int64_t xEnd = Limit(d.xi + g, 0, width - 1) + (openEnd ? 0 : 1);
    if (yEnd <= y0 || xEnd <= xLow)
        return RZ_OK;

    // Working region around the dab, copied with the map's edges repeated (or the columns
    // wrapped in panorama mode).
    const int64_t side = 2 * g + 2 * kSmoothBoxRadius;
    if (side > 2147483647LL)
        return RZ_ERR_NOMEMORY;
    const int64_t ox = d.xi - g - kSmoothBoxRadius;
    const int64_t oy = d.yi - g - kSmoothBoxRadius;
    short* region = static_cast<short*>(malloc((size_t)side * (size_t)side * sizeof(short)));
    RZ_Params* params = static_cast<RZ_Params*>(calloc(1, sizeof(RZ_Params)));
    if (!region || !params) {
        free(region);
        free(params);
        return RZ_ERR_NOMEMORY;
    }
    const bool inside = ox >= 0 && oy >= 0 && ox + side <= width && oy + side <= height;
    for (int64_t j = 0; j < side; ++j) {
        const int64_t row = Limit(oy + j, 0, height - 1);
        const short* line = map + (size_t)row * (size_t)width;
        short* out = region + (size_t)j * (size_t)side;
        if (inside) {
            memcpy(out, line + ox, (size_t)side * sizeof(short));
            continue;
        }
        for (int64_t i = 0; i < side; ++i) {
            int64_t col = ox + i;
            if (panorama)
                col = ((col % width) + width) % width;
            else
                col = Limit(col, 0, width - 1);
            out[i] = line[col];
        }
    }
    params->p[0][0] = (float)kSmoothBoxRadius;
    params->p[1][0] = 1.0f;
    const int rc = RZ_BlurSignedShortBuffer((int)side, (int)side, region, region, 2, 2, params);
    free(params);
    if (rc != RZ_OK) {
        free(region);
        return rc;
    }

    for (int64_t row = y0; row < yEnd; ++row) {
        const int64_t dy = row - d.yi;
        int64_t hw = RowHalfWidth(d, row);
        if (hw < 0)
            continue;
        int64_t x0, x1;  // [x0, x1)
        if (d.type == 0) {
            // The disc's columns end before xi + F, like its rows before yi + g.
            x0 = Limit(d.xi - hw, 0, width - 1);
            x1 = Limit(d.xi + hw, 0, width - 1);
        } else {
            x0 = std::max(xLow, d.xi - hw);
            x1 = std::min(xEnd, d.xi + hw + 1);
        }
        short* line = map + (size_t)row * (size_t)width;
        const short* blurred = region + (size_t)(row - oy) * (size_t)side;
        for (int64_t col = x0; col < x1; ++col) {
            const float c = SmoothWeight(d, col - d.xi, dy);
            const float b = (float)blurred[col - ox];
            const float v = (float)line[col] * (1.0f - c) + b * c;
            line[col] = (short)Limit((int64_t)v, -32767, 32767);
        }
    }
    free(region);
    return RZ_OK;
}

int RZ_UI_BrushPaint(int width, int height, short* map, float x, float y, float radius,
                     float strength)
{
    return RZ_BrushPaintType(RZ_UI_GetBrushTypeMode(), width, height, map, x, y, radius,
                             strength);
}

int RZ_UI_BrushFlat(int width, int height, short* map, float x, float y, float radius)
{
    return RZ_BrushFlatType(RZ_UI_GetBrushTypeMode(), width, height, map, x, y, radius);
}

int RZ_UI_BrushSmooth(int width, int height, short* map, float x, float y, float radius)
{
    return RZ_BrushSmoothType(RZ_UI_GetBrushTypeMode(), RZ_UI_GetPainterPanoramaMode(), width,
                              height, map, x, y, radius);
}
