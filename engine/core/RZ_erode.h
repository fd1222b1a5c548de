// The grey erosion row shared by the fusion's depth-map erosion and the selective
// painter's mask erosion: every value is pulled toward its darker 3 x 3 neighbours.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rz_erode_detail {

// m(d) = ceil(2^40 / d): (sum x m(d)) >> 40 is sum / d exactly while sum x d < 2^40, which
// holds for every weighted sum of the erosion (below 2^23) and weight total (below 256).
struct Reciprocals {
    uint64_t m[256];
    constexpr Reciprocals() : m()
    {
        for (uint64_t d = 1; d < 256; ++d)
            m[d] = ((uint64_t)1 << 40) / d + 1;
    }
};
inline constexpr Reciprocals kReciprocals{};

// Adds neighbour n with weight w when it is darker than c, without a branch.
inline void Take(int n, int c, int w, int* sum, int* weights)
{
    const int take = -(int)(n < c);
    *sum += (w * n) & take;
    *weights += w & take;
}

}  // namespace rz_erode_detail

// Writes row y of out from the width x height map `in` (one 16-bit value per pixel):
// with centre value c, every neighbour n < c takes part with weight edgeWeight when it
// shares an edge with the centre and cornerWeight when it touches a corner;
// out = (c + sum of w x n) / (1 + sum of w), integer division. Neighbour coordinates are
// clamped to the map (edge rows and columns repeated); neighbours at or above c are
// ignored, so a value only moves down and one without darker neighbours stays. Weights
// 0..16. Pure.
inline void RZ_Grey16ErodeRow(const uint16_t* in, uint16_t* out, int width, int height, int y,
                              int edgeWeight, int cornerWeight)
{
    using rz_erode_detail::Take;
    const uint16_t* a = in + (size_t)(y > 0 ? y - 1 : 0) * width;
    const uint16_t* r = in + (size_t)y * width;
    const uint16_t* b = in + (size_t)(y < height - 1 ? y + 1 : height - 1) * width;
    uint16_t* o = out + (size_t)y * width;
    const int e = edgeWeight, k = cornerWeight;
    auto pixel = [&](int x, int l, int rr) {
        const int c = r[x];
        int sum = c, weights = 1;
        Take(a[l], c, k, &sum, &weights);
        Take(a[x], c, e, &sum, &weights);
        Take(a[rr], c, k, &sum, &weights);
        Take(r[l], c, e, &sum, &weights);
        Take(r[rr], c, e, &sum, &weights);
        Take(b[l], c, k, &sum, &weights);
        Take(b[x], c, e, &sum, &weights);
        Take(b[rr], c, k, &sum, &weights);
        o[x] = (uint16_t)(((uint64_t)sum * rz_erode_detail::kReciprocals.m[weights]) >> 40);
    };
    pixel(0, 0, width > 1 ? 1 : 0);
    for (int x = 1; x < width - 1; ++x)
        pixel(x, x - 1, x + 1);
    if (width > 1)
        pixel(width - 1, width - 2, width - 1);
}
