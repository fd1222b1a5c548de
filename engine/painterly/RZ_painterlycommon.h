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
