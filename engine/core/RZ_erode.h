// The grey erosion row shared by the fusion's depth-map erosion and the selective
// painter's mask erosion: every value is pulled toward its darker 3 x 3 neighbours.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes row y of out from the width x height map `in` (one 16-bit value per pixel):
// with centre value c, every neighbour n < c takes part with weight edgeWeight when it
// shares an edge with the centre and cornerWeight when it touches a corner;
// out = (c + sum of w x n) / (1 + sum of w), integer division. Neighbour coordinates are
// clamped to the map (edge rows and columns repeated); neighbours at or above c are
// ignored, so a value only moves down and one without darker neighbours stays. Pure.
inline void RZ_Grey16ErodeRow(const uint16_t* in, uint16_t* out, int width, int height, int y,
                              int edgeWeight, int cornerWeight)
{
    const uint16_t* rows[3] = {in + (size_t)(y > 0 ? y - 1 : 0) * width,
                               in + (size_t)y * width,
                               in + (size_t)(y < height - 1 ? y + 1 : height - 1) * width};
    uint16_t* o = out + (size_t)y * width;
    for (int x = 0; x < width; ++x) {
        const int cols[3] = {x > 0 ? x - 1 : 0, x, x < width - 1 ? x + 1 : width - 1};
        const int c = rows[1][x];
        int64_t sum = c;
        int64_t weights = 1;
        for (int ry = 0; ry < 3; ++ry)
            for (int rx = 0; rx < 3; ++rx) {
                if (ry == 1 && rx == 1)
                    continue;
                const int n = rows[ry][cols[rx]];
                if (n < c) {
                    const int w = (ry == 1 || rx == 1) ? edgeWeight : cornerWeight;
                    sum += (int64_t)w * n;
                    weights += w;
                }
            }
        o[x] = (uint16_t)(sum / weights);
    }
}
