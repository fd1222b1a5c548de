// Row tasks that serve drivers of other engine families (see RZ_rowtasks.h).
#include "align/RZ_rowtasks.h"

#include <algorithm>
#include <cmath>

namespace {

// Raises *sample to value when value is larger; concurrent raises keep the maximum.
inline void RaiseToMax(uint16_t* sample, uint16_t value)
{
    // Relaxed loads and a weak compare-exchange: a failed exchange, spurious or not, reloads
    // current, and the loop stops once the stored sample is at least value.
    uint16_t current = __atomic_load_n(sample, __ATOMIC_RELAXED);
    while (value > current &&
           !__atomic_compare_exchange_n(sample, &current, value, true, __ATOMIC_RELAXED,
                                        __ATOMIC_RELAXED)) {
    }
}

}  // namespace

void RZ_task_ConvertGrey16toARGB8888(TaskFuncParams tp)
{
    const RZ_Grey16ToARGBJob* job = static_cast<const RZ_Grey16ToARGBJob*>(tp.pdata1);
    if (!job || !job->source || !job->destination || !job->table || job->sourceWidth <= 0 ||
        job->destinationWidth <= 0 || job->destinationHeight <= 0)
        return;
    // An empty or inverted column range writes nothing.
    const int n = job->x1 - job->x0;
    if (n <= 0)
        return;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const unsigned short* s = job->source + (size_t)y * job->sourceWidth + job->x0;
        // Destination rows count from y0, so source row y0 lands in destination row 0; destination
        // columns start at x0.
        uint32_t* d = job->destination + (size_t)(y - job->y0) * job->destinationWidth;
        for (int x = 0; x < n; ++x)
            d[x] = job->table[s[x] >> 8];
    }
}

void RZ_TaskRayCast_CalcSPBrush(TaskFuncParams tp)
{
    const RZ_SPBrushRayJob* job = static_cast<const RZ_SPBrushRayJob*>(tp.pdata1);
    if (!job || !job->brush || !job->lumBase || !job->edgeTable || job->rays < 1)
        return;
    const int side = RZ_SP_BRUSH_SIDE;
    // The walk starts at 512 and may reach R + 1 samples away: sizes above 1 are limited.
    float size = job->size;
    // The negated test also turns NaN into 0.
    if (!(size >= 0.0f))
        size = 0.0f;
    if (size > 1.0f)
        size = 1.0f;
    float strength = job->strength;
    if (!(strength >= 0.0f))
        strength = 0.0f;
    if (strength > 1.0f)
        strength = 1.0f;
    // For example, size 0.5 gives radius 255, and size 0 still gives 1.
    const int radius = std::max(1, (int)(size * 510.0f));
    // With strength 1, f is 16384 and a sample gets the full intensity; with strength 0.5 it gets
    // half.
    const int f = (int)(16384.0f * strength);
    const float pi = 3.14159265f;
    const int first = std::max(0, tp.yfrom), end = std::min(job->rays, tp.yto);

    for (int i = first; i < end; ++i) {
        const float a = ((float)i / (float)job->rays * pi) * 2.0f;
        // The offset is truncated to whole pixels before it is normalised, so each ray heads for
        // an integer point about radius away.
        float cx = -(float)(int)(std::sin(a) * (float)radius);
        float cy = -(float)(int)(std::cos(a) * (float)radius);
        const float l = std::sqrt(cx * cx + cy * cy);
        // A ray of length 0 (tiny radius) marks the centre once.
        int loss = 65536;
        if (l > 0.0f) {
            cx /= l;
            cy /= l;
            // The intensity falls by about 65536 over l steps: radius 255 gives a loss of 257 per
            // step, about 255 steps on a flat base.
            loss = (int)(65536.0f / l);
        }
        const int stepX = (int)(65536.0f * cx), stepY = (int)(65536.0f * cy);
        // The position is 16.16 fixed point, starting at the brush centre.
        int posX = 512 << 16, posY = 512 << 16;
        int c = 65535;
        for (;;) {
            const int col = posX >> 16, row = posY >> 16;
            if (col < 0 || col >= side || row < 0 || row >= side)
                break;
            const uint16_t v = (uint16_t)(((int64_t)c * f) >> 14);
            static const int kPlus[5][2] = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
            for (const auto& o : kPlus) {
                const int xx = col + o[0], yy = row + o[1];
                if (xx >= 0 && xx < side && yy >= 0 && yy < side)
                    RaiseToMax(job->brush + (size_t)yy * side + xx, v);
            }
            // Only samples above the threshold cost extra, and the index is capped at the table's
            // last entry.
            int e = (int)job->lumBase[(size_t)row * side + col] - job->threshold;
            if (e > 0)
                c -= job->edgeTable[e < 65535 ? e : 65535];
            c -= loss;
            if (c <= 0)
                break;
            posX += stepX;
            posY += stepY;
        }
    }
}
