// The edge-measured bilateral window shared by the sky smoothing and variance de-noisers
// and the edge-preserving smoothers: the range weight 1 / (|d| / 65535 + 0.05) and the
// edge measure (|d| / 65535)^exponent of a luminance difference d, both in mirrored
// signed-difference tables, and the window sums that read them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_math.h"
#include "frame/RZ_frame.h"

// Mirrored tables for k in [from, to): the edge measure (k / 65535)^exponent in
// RZ_temp_table, the range weight 1 / (k / 65535 + 0.05) in RZ_temp4_table. Pass a
// negative exponent to fill the range weight alone.
inline void RZ_EdgeTables(int from, int to, float exponent)
{
    if (!(exponent < 0.0f))
        RZ_FrameFillSignedTable(RZ_temp_table, from, to, [exponent](int, float x) { return RZ_pow(x, exponent); });
    RZ_FrameFillSignedTable(RZ_temp4_table, from, to, [](int, float x) { return 1.0f / (x + 0.05f); });
}

// Window sums around (x, y) for the centre luminance c: W (weights), Q (weighted edge
// measure) and the weighted channel sums of the source. Weight = localexp x
// RZ_temp4_table, edge measure RZ_temp_table, both read at 65536 + (m - c) with m the
// neighbour's value in the luminance picture lum. V: a window record (RZ_FrameWindowV).
struct RZ_EdgeSums {
    float W, Q, R, G, B;
};

template <bool Inner, class V>
inline RZ_EdgeSums RZ_EdgeWindow(const V& v, const uint16_t* lum, int x, int y, int dyFirst, int dyLast, int c)
{
    RZ_EdgeSums s{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float* range = RZ_temp4_table + 65536 - c;
    const float* edge = RZ_temp_table + 65536 - c;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const size_t n = (size_t)(y + dy) * (size_t)v.width + (size_t)column;
        const int m = lum[n];
        const uint16_t* p = v.source + n * 3;
        const float w = localexp[RZ_LocalExpIndex(dx, dy)] * range[m];
        s.W += w;
        s.Q += w * edge[m];
        s.R += (float)p[0] * w;
        s.G += (float)p[1] * w;
        s.B += (float)p[2] * w;
    });
    return s;
}
