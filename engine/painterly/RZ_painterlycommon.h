// Building blocks shared by the painterly drivers (engine/painterly/): the difference-weight
// table of the windowed drawing kernels and the window sums they share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/RZ_frame.h"

// Difference-weight table of the drawing kernels, symmetric about 65536: for k in
// [from, to) (0..65535) entries 65536 + k and 65536 - k both get f(k, x) with
// x = k x RZ_FRAME_TOFLOAT, so a signed luminance difference d reads f(|d|) at 65536 + d.
// (RZ_FrameFillSignedTable mirrors about 65535.5 instead; these kernels weigh -d like d.)
template <class F>
inline void RZ_PainterlyFillDifferenceTable(float* table, int from, int to, F&& f)
{
    for (int k = from; k < to; ++k) {
        const float v = f(k, (float)k * RZ_FRAME_TOFLOAT);
        table[65536 + k] = v;
        table[65536 - k] = v;
    }
}

// Record of a windowed drawing kernel: the window slots, the 16-bit luminance picture and
// the kernel's exponents and curve.
struct RZ_PainterlyWindowV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;  // luminance picture, one value per pixel
    float e1 = 0.0f;                // difference exponent
    float e2 = 0.0f;                // second exponent of the kernel (stroke, ...)
    float curve[12] = {};           // six-point curve row (x, y pairs)
};

// Mean of table[65536 + lum(n) - lc] over the window samples n of pixel (x, y) (walk of
// RZ_FrameWindowWalk with the record's step); 0 without samples. Pure; any thread.
template <bool Inner>
inline float RZ_PainterlyMeanDifference(const RZ_PainterlyWindowV& v, const float* table, int x, int y,
                                        int dyFirst, int dyLast, int lc)
{
    const float* centred = table + 65536 - lc;
    float sum = 0.0f;
    int count = 0;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int, int dy, int column) {
        sum += centred[v.lum[(size_t)(y + dy) * (size_t)v.width + (size_t)column]];
        ++count;
    });
    return count > 0 ? sum / (float)count : 0.0f;
}

// Window walk of the step-2 drawing kernels (the comic): rows from max(-r, -y) and, in each
// row of half-width K = lx[500 + dy], columns from the clipped first offset max(-K, -x)
// (panorama: -K, the column wrapped) up to min(K, width - 1 - x), both in steps of the
// record's step counted from those first offsets (not from the grid anchored at -K that
// RZ_FrameWindowWalk uses). Inner form: -K..K without tests. Calls f(dy, column).
template <bool Inner, class F>
inline void RZ_PainterlyClippedWalk(const RZ_FrameWindowV& v, int x, int y, F&& f)
{
    const int s = v.step;
    const int dyLast = v.radius < v.height - 1 - y ? v.radius : v.height - 1 - y;
    for (int dy = -v.radius > -y ? -v.radius : -y; dy <= dyLast; dy += s) {
        const int K = v.lx[RZ_MAX_KERNEL_HEIGHT + dy];
        if (Inner) {
            for (int dx = -K; dx <= K; dx += s)
                f(dy, x + dx);
        } else if (v.panorama) {
            for (int dx = -K; dx <= K; dx += s)
                f(dy, RZ_FrameWrapColumn(v, x + dx));
        } else {
            const int b = K < v.width - 1 - x ? K : v.width - 1 - x;
            for (int dx = -K > -x ? -K : -x; dx <= b; dx += s)
                f(dy, x + dx);
        }
    }
}

// Row of the split task of a clipped-walk kernel K (K::Pixel<Inner>(v, x, y)) in the three
// runs of RZ_FrameSplitRow: border, inner, border.
template <class Kn>
void RZ_PainterlyTaskSplit(TaskFuncParams tp)
{
    const auto& v = *static_cast<const typename Kn::V*>(tp.pv);
    int leftEnd, innerEnd;
    RZ_FrameSplitRow(v.width, v.lxmax, &leftEnd, &innerEnd);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        for (int x = 0; x < leftEnd; ++x)
            Kn::template Pixel<false>(v, x, y);
        for (int x = leftEnd; x < innerEnd; ++x)
            Kn::template Pixel<true>(v, x, y);
        for (int x = innerEnd < leftEnd ? leftEnd : innerEnd; x < v.width; ++x)
            Kn::template Pixel<false>(v, x, y);
    }
}
