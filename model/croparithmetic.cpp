/*
 * Converts a crop record's relative rectangle into pixel edges and enforces the record's aspect
 * ratio by shrinking the rectangle about its centre. For a series crop,
 * CalcCropRectCoordsFromCropData then widens a result that is too small and returns a status code.
 */
#include "model/croparithmetic.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/RZ_math.h"
#include "model/croprecord.h"

namespace {

// Moves the span [lo, hi) back into [0, size) without changing its length where it fits.
void MoveInside(int& lo, int& hi, int size)
{
    // The span is shifted, not clipped: lo = -3, hi = 7 with size 100 gives 0..10. A span longer
    // than size ends with lo below 0, which the later clamps handle.
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > size) {
        lo -= hi - size;
        hi = size;
    }
}

} // namespace

void CreateCropLRTBvaluesFromData(const SCropData* data, int width, int height, int* left,
                                  int* right, int* top, int* bottom, int* cropWidth,
                                  int* cropHeight)
{
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    int l = static_cast<int>(data->rRectCropRel.Left() * W);
    int r = static_cast<int>(data->rRectCropRel.Right() * W);
    int t = static_cast<int>(data->rRectCropRel.Top() * H);
    int b = static_cast<int>(data->rRectCropRel.Bottom() * H);
    // After these clamps left is at most width - 1 and right at least 1, whatever the relative
    // values were.
    l = RZ_iclamp(l, 0, width - 1);
    r = RZ_iclamp(r, 1, width);
    t = RZ_iclamp(t, 0, height - 1);
    b = RZ_iclamp(b, 1, height);

    const float q = data->fAspectRatio;
    if (q > 0.0f) {
        const float cx = static_cast<float>(r + l) / 2.0f;
        const float cy = static_cast<float>(b + t) / 2.0f;
        const float dw = static_cast<float>(r - l);
        const float dh = static_cast<float>(b - t);
        std::cout << "Initial Ratio: " << dw / dh << std::endl;
        // When q is near 1, the square takes the shorter side: 0..400 by 0..300 gives cx 200 and
        // columns 50..350.
        if (std::fabs(q - 1.0f) < 0.001f) {
            if (dw > dh) {
                l = static_cast<int>(cx - dh / 2.0f);
                r = static_cast<int>(cx + dh / 2.0f);
            } else if (dh > dw) {
                t = static_cast<int>(cy - dw / 2.0f);
                b = static_cast<int>(cy + dw / 2.0f);
            }
        } else {
            const float current = dw / dh;
            // A rectangle wider than q narrows its columns, and one taller narrows its rows. For
            // example, 400 by 300 with q 1.5 has current 1.33, so the rows become 150 minus and
            // plus 133.3, truncated to 16..283.
            if (current > q) {
                l = static_cast<int>(cx - dh * q / 2.0f);
                r = static_cast<int>(cx + dh * q / 2.0f);
            } else if (current < q) {
                t = static_cast<int>(cy - dw / q / 2.0f);
                b = static_cast<int>(cy + dw / q / 2.0f);
            }
        }
        MoveInside(l, r, width);
        MoveInside(t, b, height);
        // After MoveInside every edge is clamped into 0..size, which also catches a span longer
        // than the picture.
        l = RZ_iclamp(l, 0, width);
        r = RZ_iclamp(r, 0, width);
        t = RZ_iclamp(t, 0, height);
        b = RZ_iclamp(b, 0, height);
        std::cout << "Final Ratio: " << static_cast<float>(r - l) / static_cast<float>(b - t)
                  << std::endl;
    }

    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    if (cropWidth)
        *cropWidth = r - l;
    if (cropHeight)
        *cropHeight = b - t;
}

int CalcCropRectCoordsFromCropData(const SCropData* data, int width, int height, int* x1,
                                   int* x2, int* y1, int* y2)
{
    int l = 0, r = kMinSeriesCropSide, t = 0, b = kMinSeriesCropSide;
    int result = -2;
    if (data && width > 0 && height > 0) {
        CreateCropLRTBvaluesFromData(data, width, height, &l, &r, &t, &b, nullptr, nullptr);
        l = std::max(l, 0);
        r = std::min(r, width);
        t = std::max(t, 0);
        b = std::min(b, height);
        // The status is decided by the record's crop before any widening.
        result = (r - l >= kMinSeriesCropSide && b - t >= kMinSeriesCropSide) ? 0 : -9;
        // Each step adds one column on each side that has room. For example, 450..550 in a
        // 1000-wide picture takes 75 steps to reach 375..625, and a picture narrower than 250
        // stops at 0..width.
        while (r - l < kMinSeriesCropSide && (l > 0 || r < width)) {
            l = std::max(l - 1, 0);
            r = std::min(r + 1, width);
        }
        while (b - t < kMinSeriesCropSide && (t > 0 || b < height)) {
            t = std::max(t - 1, 0);
            b = std::min(b + 1, height);
        }
    }
    if (x1)
        *x1 = l;
    if (x2)
        *x2 = r;
    if (y1)
        *y1 = t;
    if (y2)
        *y2 = b;
    return result;
}
