// Selective painting: standard local effects and their luminance passes (see the header).
#include "paint/RZ_spkernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"

namespace {

const float kToFloat = 1.5259022e-05f;  // 1 / 65535

inline int Clamp16(int v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

// clamp01(v) x 65535, truncated; NaN counts as 0.
inline uint16_t Clamp01To16(float v)
{
    // A NaN fails v > 0 and so lands on 0 together with negatives; 1.0 and above map to 65535, and
    // 0.5 maps to 32767 because the product is truncated.
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

inline float Clamp01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

// Index of pixel (x, y) in a one-value-per-pixel map of the full picture width; callers multiply
// it by 3 to address an RGB16 picture.
inline size_t PixelIndex(const SSePa_RowEffect& e, int x, int y)
{
    return (size_t)y * (size_t)e.width + (size_t)x;
}

// Calls f(pixel, m, x, y, e) for every pixel of row y whose mask value m is not 0.
template <class F>
inline void ForMasked(const SSePa_RowEffect& e, int y, F&& f)
{
    // The index tables turn picture row y and column x into the nearest mask row and column, while
    // the picture pointer starts at column x0 of row y in pDestImage and steps three values per
    // pixel.
    const uint16_t* mrow = e.mask + (size_t)e.rows[y] * (size_t)e.d->iMaskWidth;
    uint16_t* p = e.d->pDestImage + ((size_t)y * (size_t)e.width + (size_t)e.x0) * 3u;
    for (int x = e.x0; x < e.x1; ++x, p += 3) {
        const int m = mrow[e.cols[x]];
        // A zero mask value skips the call entirely, so unpainted pixels keep their value exactly
        // and cost only the table lookup.
        if (m != 0)
            f(p, m, x, y, e);
    }
}

// Weight in 0..1 from the mask value and the effect strength k, which is 16384 at intensity 1: m
// 65535 with k 16384 gives (65535 x 16384) >> 14 = 65535, so 1.0, and m 32768 gives 0.5.
inline float WeightA(int m, int k)
{
    return (float)((m * k) >> 14) / 65535.0f;
}

// ---- rows ---------------------------------------------------------------------------------

void OriginalBlendRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int x, int y, const SSePa_RowEffect& v) {
        // A product m x k of at most 65535 would give h 0 after the shift, so those pixels are
        // left as they are. Otherwise h acts as a 14-bit weight, reaching 16383 at full mask and
        // intensity. It pulls the pixel towards the unedited merged picture at the same position;
        // h 8192 gives the midpoint.
        if (m * v.k <= 65535)
            return;
        const int h = (m * v.k) >> 16;
        const uint16_t* o = v.d->pHDRImage + PixelIndex(v, x, y) * 3u;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)(((16384 - h) * p[c] + h * o[c]) >> 14);
    });
}

void ExposeNegRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        // Darkening mixes in the channel's fourth power, scaled by 0.999, by the weight. At full
        // weight a channel of 0.5 becomes about 0.062 and a full channel about 0.996.
        const float a = WeightA(m, v.k);
        for (int c = 0; c < 3; ++c) {
            const float cf = p[c] * kToFloat;
            const float s = 0.999f * cf;
            p[c] = (uint16_t)(int)(((s * s * s * s) * a + cf * (1.0f - a)) * 65535.0f);
        }
    });
}

void ExposeRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        const float a = WeightA(m, v.k);
        for (int c = 0; c < 3; ++c) {
            const float cf = p[c] * kToFloat;
            // The channel is mapped to 0.001..1 before indexing, so the table index runs from 65
            // for black to 65535 for a full channel. The table value is then mixed with the old
            // channel by the weight.
            const int qi = std::min(65535, (int)((cf * 0.999f + 0.001f) * 65535.0f));
            p[c] = (uint16_t)(int)((a * RZ_qurt_table[qi] + cf * (1.0f - a)) * 65535.0f);
        }
    });
}

void ColorIntensityRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        // h is the 14-bit weight and g the integer grey mean; each channel moves away from g by up
        // to twice its distance. For example, (40000, 30000, 20000) at h 16383 puts red at 40000 +
        // 2 x 9999 = 59998, and Clamp16 keeps the result in 0..65535.
        const int h = (m * v.k) >> 16;
        const int g = (p[0] + p[1] + p[2]) / 3;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)Clamp16(p[c] + 2 * ((h * (p[c] - g)) >> 14));
    });
}

void ColorIntensityNegRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        const int h = (m * v.k) >> 16;
        // Desaturation blends each channel towards the grey mean g by h / 16384, so at full weight
        // every channel ends almost at g.
        const int g = (p[0] + p[1] + p[2]) / 3;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)((g * h + p[c] * (16384 - h)) >> 14);
    });
}

void ContrastRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        // Scales each channel's distance from mid-grey 32767 by (16384 + h) / 16384, up to about
        // twice. For example, 49151 at h 16383 becomes 32767 + 32767 = 65534.
        const int h = (m * v.k) >> 16;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)Clamp16((((p[c] - 32767) * (16384 + h)) >> 14) + 32767);
    });
}

void ContrastNegRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        // The negative scales the distance by (16384 - h) / 16384 instead, so full weight pulls
        // every channel almost to 32767.
        const int h = (m * v.k) >> 16;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)Clamp16((((p[c] - 32767) * (16384 - h)) >> 14) + 32767);
    });
}

void RedeyesRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        const int h = (m * v.k) >> 16;
        const float rr = p[0] / 65535.0f;
        const float o = p[1] / 65535.0f + p[2] / 65535.0f;
        float half = o / 2.0f;
        // Only red changes. t is red over the mean of green and blue, with that mean taken as
        // 0.001 when it is not positive. Above 0.5 the target u moves from red towards that mean
        // by w = (t - 0.5) x 0.75, and once w exceeds 1, u is the mean itself. Red 0.8 with green
        // and blue 0.2 gives t 4 and w 2.625, so u is 0.2, and at h 16383 red ends near 0.2.
        const float t = rr / (half <= 0.0f ? 0.001f : half);
        float u = rr;
        if (t > 0.5000001f) {
            const float w = (t - 0.5000001f) * 0.75f;
            u = w > 1.0f ? o / 2.0f : (1.0f - w) * rr + w * o / 2.0f;
        }
        // U is the target already multiplied by h, so the next line is a 14-bit blend of that
        // target and the old red.
        const int U = u < 0.0f ? 0 : (u > 1.0f ? h * 65535 : h * (int)(u * 65535.0f));
        p[0] = (uint16_t)((U + (16384 - h) * (int)(rr * 65535.0f)) >> 14);
    });
}

void OriginalColorRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int x, int y, const SSePa_RowEffect& v) {
        const int h = (m * v.k) >> 16;
        if (h <= 0)
            return;
        // e is 4h / 65535, about 1.0 at the largest h of 16383. f rescales the unedited picture's
        // channels to the current pixel's brightness sum, so at e 1 the pixel takes the original's
        // colour ratios. For example, current (30000, 30000, 30000) over original (20000, 10000,
        // 0) gives f 3 and (60000, 30000, 0). The 0.001 terms keep black pixels from dividing by
        // zero.
        const float e = 4.0f * (float)h / 65535.0f;
        const uint16_t* o = v.d->pHDRImage + PixelIndex(v, x, y) * 3u;
        const float f = ((float)p[0] + p[1] + p[2] + 0.001f) / ((float)o[0] + o[1] + o[2] + 0.001f) * e;
        for (int c = 0; c < 3; ++c) {
            const float r = o[c] * f + p[c] * (1.0f - e);
            p[c] = (uint16_t)(r > 65535.0f ? 65535 : (r > 0.0f ? (int)r : 0));
        }
    });
}

void ColorShiftRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int, int, const SSePa_RowEffect& v) {
        const float a = WeightA(m, v.k);
        const float r = p[0] * kToFloat, g = p[1] * kToFloat, b = p[2] * kToFloat;
        const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
        // RGB to HSV: value is the largest channel and saturation is the spread over it, floored
        // at 0.001. The spread itself is floored so the hue divisions never divide by zero, and a
        // black pixel keeps value 0 and stays black.
        float value = Clamp01(mx);
        float hue = 0.0f, sat = 0.001f;
        if (mx > 0.0f) {
            const float spread = std::max(0.001f, mx - mn);
            sat = std::min(1.0f, std::max(0.001f, spread / value));
            if (mx == r)
                hue = 60.0f * (g - b) / spread;
            else if (mx == g)
                hue = 60.0f * ((b - r) / spread + 2.0f);
            else
                hue = 60.0f * ((r - g) / spread + 4.0f);
            if (hue < 0.0f)
                hue += 360.0f;
        } else {
            value = 0.0f;
        }
        // The hue turns by the weight times a full circle. Weight 0.5 turns pure red (hue 0) to
        // 180, which is sector 3 with f 0 and gives (0, 1, 1).
        hue = std::fmod(hue + a * 360.0f, 360.0f);
        if (hue < 0.0f)
            hue += 360.0f;
        const float hh = hue / 60.0f;
        // The min keeps the sector inside the switch if rounding gives hh of exactly 6.
        const int sector = std::min(5, (int)hh);
        const float f = hh - (float)sector;
        const float pp = value * (1.0f - sat), q = value * (1.0f - sat * f),
                    t = value * (1.0f - sat * (1.0f - f));
        float o[3];
        switch (sector) {
        case 0: o[0] = value; o[1] = t; o[2] = pp; break;
        case 1: o[0] = q; o[1] = value; o[2] = pp; break;
        case 2: o[0] = pp; o[1] = value; o[2] = t; break;
        case 3: o[0] = pp; o[1] = q; o[2] = value; break;
        case 4: o[0] = t; o[1] = pp; o[2] = value; break;
        default: o[0] = value; o[1] = pp; o[2] = q; break;
        }
        for (int c = 0; c < 3; ++c)
            p[c] = Clamp01To16(o[c]);
    });
}

void SharpenRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int x, int y, const SSePa_RowEffect& v) {
        // work here is a one-value-per-pixel luminance map of the full picture. Its 3 x 3
        // neighbourhood, clamped at the picture edges, gives the maximum M and minimum n.
        const int W = v.width, H = v.height;
        int M = 0, n = 65535;
        for (int dy = -1; dy <= 1; ++dy) {
            const int yy = std::min(H - 1, std::max(0, y + dy));
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = std::min(W - 1, std::max(0, x + dx));
                const int l = v.work[(size_t)yy * W + xx];
                M = std::max(M, l);
                n = std::min(n, l);
            }
        }
        if (M - n <= 0)
            return;  // flat: every channel keeps its value
        const float a = WeightA(m, v.k);
        const int l = v.work[PixelIndex(v, x, y)];
        float Hh = (float)(M - n) * 30.0f / 65535.0f;
        float I;
        if (Hh > 1.5f) {
            Hh = 1.5f;
            I = -0.5f;
        } else {
            I = 1.0f - Hh;
        }
        const float J = (1.0f - a) +
                        a * (I + Hh * (float)(l - (n >> 1)) /
                                     ((float)(((M >> 1) + 32768) - (n >> 1)) * ((float)l / 65535.0f)));
        for (int c = 0; c < 3; ++c) {
            const float cf = p[c] * kToFloat;
            // The output overshoots the change by half, cf x J + 0.5 x (cf x J - cf), so J 1.2
            // turns 0.5 into 0.65 before clamping.
            p[c] = Clamp01To16(cf * J + 0.5f * (cf * J - cf));
        }
    });
}

void BlurRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int x, int y, const SSePa_RowEffect& v) {
        const int h = (m * v.k) >> 16;
        // work here is the blurred RGB16 picture, and the pixel is blended towards it by h /
        // 16384.
        const uint16_t* b = v.work + PixelIndex(v, x, y) * 3u;
        for (int c = 0; c < 3; ++c)
            p[c] = (uint16_t)(((16384 - h) * p[c] + h * b[c]) >> 14);
    });
}

// The detail formula of details (rising) and details negative / beauty (falling).
template <bool Rising>
void DetailRow(const SSePa_RowEffect& e, int y)
{
    ForMasked(e, y, [](uint16_t* p, int m, int x, int y, const SSePa_RowEffect& v) {
        const float a = WeightA(m, v.k);
        const float lo = 1.0f / 65535.0f;
        // Channels are floored at 1/65535 so that black pixels keep a defined colour ratio through
        // the final rescale.
        const float r = std::max(lo, p[0] * kToFloat);
        const float g = std::max(lo, p[1] * kToFloat);
        const float b = std::max(lo, p[2] * kToFloat);
        const float L = (r + g + b) * (Rising ? 0.33333f : 0.333333f);
        const float Lb = v.work[PixelIndex(v, x, y)];
        // L x vv is roughly the pixel luminance over the blurred map value Lb, both taken in 0..1,
        // so it tells how far the pixel stands above or below its surroundings. The 0.001 avoids
        // dividing by zero where the map is black.
        const float vv = 1.0f / (Lb / 65535.0f + 0.001f);
        float f4;
        if (Rising) {
            // Rising applies the ratio twice (f1, then f2, which is ratio x f1 x f1 at full
            // weight). It is eased by e where the brightened luminance would pass 1 and weighted
            // by s, which is 1 at L 0.5 and 0 at L 0 or 1. At L 0.5 over Lb 0.4 and full weight
            // this gives a ratio of about 1.247, f2 about 1.94, e about 0.53 and f4 about 1.5.
            const float f1 = (1.0f - a) + a * L * vv;
            const float f2 = ((1.0f - a) + a * L * f1 * vv) * f1;
            const float e = 1.0f - std::fabs(L - std::min(1.0f, L * f2));
            const float f3 = (1.0f - e) + e * f2;
            const float s = 1.0f - 4.0f * (0.5f - L) * (0.5f - L);
            f4 = (1.0f - s) + s * f3;
        } else {
            // Falling mirrors the ratio around 1 (1 + a - a x ratio), so a pixel brighter than its
            // surroundings is pulled down and a darker one pushed up. Here s is a triangle, 1 at L
            // 0.5 and 0 at either end.
            const float f1 = (1.0f + a) - a * L * vv;
            const float f2 = ((1.0f + a) - a * L * f1 * vv) * f1;
            const float s = 1.0f - 2.0f * std::fabs(0.5f - L);
            f4 = (1.0f - s) + s * f2;
        }
        // The scaled channels are clamped to 0..1, and their mean over the old luminance gives one
        // factor q for all three. The colour ratios therefore stay, and only clipped brightness is
        // given up.
        const float q = (Clamp01(r * f4) + Clamp01(g * f4) + Clamp01(b * f4)) * 0.33333f / (L + 0.001f);
        p[0] = Clamp01To16(r * q);
        p[1] = Clamp01To16(g * q);
        p[2] = Clamp01To16(b * q);
    });
}

void LuminanceRow(const SSePa_RowEffect& e, int y)
{
    const uint16_t* p = e.d->pDestImage + PixelIndex(e, e.x0, y) * 3u;
    uint16_t* t = e.target + PixelIndex(e, e.x0, y);
    for (int x = e.x0; x < e.x1; ++x, p += 3)
        *t++ = (uint16_t)(((p[0] + p[1] + p[2]) * 5461) >> 14);
}

void SignedLuminanceRow(const SSePa_RowEffect& e, int y)
{
    const uint16_t* p = e.d->pHDRImage + PixelIndex(e, e.x0, y) * 3u;
    uint16_t* t = e.target + PixelIndex(e, e.x0, y);
    // Writes half the mean of the unedited picture as sum / 6, which is at most 32767 for a white
    // pixel.
    for (int x = e.x0; x < e.x1; ++x, p += 3)
        *t++ = (uint16_t)((p[0] + p[1] + p[2]) / 6);
}

void GradientRow(const SSePa_RowEffect& v, int y)
{
    const int W = v.width, H = v.height;
    const uint16_t* L = v.work;
    uint16_t* G = v.target;
    // A neighbour beyond an edge wraps to the opposite edge when the map was computed
    // there, else repeats the edge.
    auto col = [&](int x) {
        if (x < 0)
            x = v.lum.x1 >= W ? W - 1 : 0;
        else if (x >= W)
            x = v.lum.x0 <= 0 ? 0 : W - 1;
        // The column is then clamped into the area lum, where the luminance map was computed, so
        // neighbour reads stay inside it; row below does the same for rows.
        return std::min(v.lum.x1 - 1, std::max(v.lum.x0, x));
    };
    auto row = [&](int y) {
        if (y < 0)
            y = v.lum.y1 >= H ? H - 1 : 0;
        else if (y >= H)
            y = v.lum.y0 <= 0 ? 0 : H - 1;
        return std::min(v.lum.y1 - 1, std::max(v.lum.y0, y));
    };
    const size_t ru = (size_t)row(y - 1) * W, rc = (size_t)row(y) * W, rd = (size_t)row(y + 1) * W;
    for (int x = v.x0; x < v.x1; ++x) {
        const int xl = col(x - 1), xc = col(x), xr = col(x + 1);
        // gx is the right column sum minus the left column sum, and gy the bottom row sum minus
        // the top row sum, each over the 3 x 3 neighbourhood. A full step from 0 to 65535 across a
        // column gives gx 196605.
        const int gx = (L[ru + xr] + L[rc + xr] + L[rd + xr]) - (L[ru + xl] + L[rc + xl] + L[rd + xl]);
        const int gy = (L[rd + xl] + L[rd + xc] + L[rd + xr]) - (L[ru + xl] + L[ru + xc] + L[ru + xr]);
        uint16_t* o = G + 2 * ((size_t)y * W + x);
        // Each gradient is stored as two values per pixel with 32768 as zero, after scaling by
        // factor and shifting by 4. The step above at factor 1 gives 12287 + 32768 = 45055.
        o[0] = (uint16_t)(((int)((float)gx * v.factor) >> 4) + 32768);
        o[1] = (uint16_t)(((int)((float)gy * v.factor) >> 4) + 32768);
    }
}

// The record of a standard effect of driver `row` on mask `index`; row null when there
// is nothing to do.
SSePa_RowEffect MaskEffect(SSePa_RowFunc row, SSePa_Data* d, int index, float factor, SSePa_Area area,
                           const int* cols, const int* rows, const uint16_t* work = nullptr)
{
    // Any missing pointer, out-of-range index or empty area gives the empty record, whose null row
    // makes both runners skip it.
    if (!d || index < 0 || index >= SEPA_STANDARD_MASKS || !d->pStandardMask[index] || !d->pDestImage ||
        !cols || !rows || area.x1 <= area.x0 || area.y1 <= area.y0)
        return SSePa_RowEffect{};
    SSePa_RowEffect e = RZ_SPAreaEffect(row, d, area);
    e.mask = d->pStandardMask[index];
    e.cols = cols;
    e.rows = rows;
    e.work = work;
    // k is the 14-bit effect strength: intensity 0.5 with factor 0.75 gives 6144, and intensity 1
    // with factor 1 gives 16384.
    e.k = (int)(16384.0f * (d->fStandardIntensity[index] * factor));
    return e;
}

SSePa_Area Widened(const SSePa_Data* d, SSePa_Area a, int margin)
{
    // Grows the area by margin on each side and clips it to the picture, so that neighbourhood
    // passes find map values around the update area.
    return SSePa_Area{std::max(0, a.x0 - margin), std::max(0, a.y0 - margin),
                      std::min(d->iImageWidth, a.x1 + margin), std::min(d->iImageHeight, a.y1 + margin)};
}

// The record of a map pass over the area widened by margin, writing target.
SSePa_RowEffect MapEffect(SSePa_RowFunc row, SSePa_Data* d, uint16_t* target, const uint16_t* work,
                          SSePa_Area area, int margin)
{
    const SSePa_Area w = Widened(d, area, margin);
    if (w.x1 <= w.x0 || w.y1 <= w.y0)
        return SSePa_RowEffect{};
    SSePa_RowEffect e = RZ_SPAreaEffect(row, d, w);
    e.target = target;
    e.work = work;
    return e;
}

// Holds the effects to batch and their count, handed to every band through pdata1.
struct SRowList {
    const SSePa_RowEffect* effects;
    int count;
};

void RowListTask(TaskFuncParams tp)
{
    const SRowList& list = *static_cast<const SRowList*>(tp.pdata1);
    // Each band walks its rows and, for each row, runs every listed effect in list order, each
    // only inside its own rows. A pixel therefore sees the effects in the same order as separate
    // passes would give.
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int i = 0; i < list.count; ++i) {
            const SSePa_RowEffect& e = list.effects[i];
            if (e.row && y >= e.y0 && y < e.y1)
                e.row(e, y);
        }
}

}  // namespace

// ---- passes -------------------------------------------------------------------------------

int RZ_SPRowBands()
{
    // Rows cost unevenly (mask zeros skip their pixel) and a busy machine slows some workers:
    // with several bands per thread a worker that finishes early takes the next band.
    return std::max(1, RZ_idealThreadCount) * kSPBandsPerThread;
}

SSePa_RowEffect RZ_SPAreaEffect(SSePa_RowFunc row, SSePa_Data* d, SSePa_Area area)
{
    // d must not be null, and every caller here checks it first. Only the row, the picture size
    // and the area are set here; callers add the mask, tables, buffers and strength.
    SSePa_RowEffect e;
    e.row = row;
    e.d = d;
    e.width = d->iImageWidth;
    e.height = d->iImageHeight;
    e.x0 = area.x0;
    e.x1 = area.x1;
    e.y0 = area.y0;
    e.y1 = area.y1;
    return e;
}

void RZ_SPRunEffect(RZ_TaskFunc task, const SSePa_RowEffect& e)
{
    // An empty record, from a failed check or an empty area, returns without starting any band.
    if (!e.row || e.x1 <= e.x0 || e.y1 <= e.y0)
        return;
    TaskFuncParams tp{};
    tp.xfrom = e.x0;
    tp.xto = e.x1;
    tp.pdata1 = const_cast<SSePa_RowEffect*>(&e);
    // Rows y0..y1 of the record are split into RZ_SPRowBands pieces. The record reaches the task
    // through pdata1 and its columns through xfrom and xto.
    RZ_RunBands(task, &tp, e.y1 - e.y0, RZ_SPRowBands(), RZ_BANDS_RUN_REFUSED_HERE, e.y0);
}

void RZ_SPRunRowEffects(const SSePa_RowEffect* effects, int count)
{
    // The banded run spans the union of the non-empty effects' rows. For example, effects on rows
    // 10..20 and 50..60 give one run over 10..60, and RowListTask skips rows outside each effect's
    // own range.
    int y0 = 0, y1 = 0;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const SSePa_RowEffect& e = effects[i];
        if (!e.row || e.x1 <= e.x0 || e.y1 <= e.y0)
            continue;
        y0 = any ? std::min(y0, e.y0) : e.y0;
        y1 = any ? std::max(y1, e.y1) : e.y1;
        any = true;
    }
    if (!any)
        return;
    SRowList list{effects, count};
    TaskFuncParams tp{};
    tp.pdata1 = &list;
    RZ_RunBands(RowListTask, &tp, y1 - y0, RZ_SPRowBands(), RZ_BANDS_RUN_REFUSED_HERE, y0);
}

SSePa_RowEffect RZ_SPStandardEffect(SSePa_Data* d, int index, SSePa_Area a, const int* c, const int* r,
                                    const uint16_t* work)
{
    const bool hdr = d && d->pHDRImage;
    // Maps a standard mask index to its row record for batching. Effects that read the unedited
    // picture give the empty record without pHDRImage, and those that read work (sharpen, blur,
    // details, details negative and beauty) give it without work. An index with no case here also
    // gives the empty record.
    switch (index) {
    case SEPA_ORIGINAL_BLEND: return hdr ? MaskEffect(OriginalBlendRow, d, index, 1.0f, a, c, r) : SSePa_RowEffect{};
    case SEPA_DARKEN: return MaskEffect(ExposeNegRow, d, index, 1.0f, a, c, r);
    case SEPA_BRIGHTEN: return MaskEffect(ExposeRow, d, index, 1.0f, a, c, r);
    case SEPA_COLOR_INTENSITY: return MaskEffect(ColorIntensityRow, d, index, 1.0f, a, c, r);
    case SEPA_COLOR_INTENSITY_NEG: return MaskEffect(ColorIntensityNegRow, d, index, 1.0f, a, c, r);
    case SEPA_HUE_MASK: return hdr ? MaskEffect(OriginalColorRow, d, index, 1.0f, a, c, r) : SSePa_RowEffect{};
    case SEPA_SHARPEN: return work ? MaskEffect(SharpenRow, d, index, 1.0f, a, c, r, work) : SSePa_RowEffect{};
    case SEPA_BLUR: return work ? MaskEffect(BlurRow, d, index, 1.0f, a, c, r, work) : SSePa_RowEffect{};
    case SEPA_DETAILS: return work ? MaskEffect(DetailRow<true>, d, index, 1.0f, a, c, r, work) : SSePa_RowEffect{};
    case SEPA_DETAILS_NEG:
        return work ? MaskEffect(DetailRow<false>, d, index, 0.75f, a, c, r, work) : SSePa_RowEffect{};
    case SEPA_CONTRAST: return MaskEffect(ContrastRow, d, index, 1.0f, a, c, r);
    case SEPA_CONTRAST_NEG: return MaskEffect(ContrastNegRow, d, index, 1.0f, a, c, r);
    case SEPA_RED_EYES: return MaskEffect(RedeyesRow, d, index, 1.0f, a, c, r);
    case SEPA_BEAUTY: return work ? MaskEffect(DetailRow<false>, d, index, 0.5f, a, c, r, work) : SSePa_RowEffect{};
    default: return SSePa_RowEffect{};
    }
}

SSePa_RowEffect RZ_SPLuminanceEffect(SSePa_Data* d, uint16_t* target, SSePa_Area area, int margin)
{
    if (!d || !target || !d->pDestImage)
        return SSePa_RowEffect{};
    return MapEffect(LuminanceRow, d, target, nullptr, area, margin);
}

// ---- tasks --------------------------------------------------------------------------------

void RZ_Task_CalcSPEffects_OriginalBlend(TaskFuncParams tp) { RZ_SPBandTask<OriginalBlendRow>(tp); }
// Each task runs one row function over its band through RZ_SPBandTask. Details_Neg and Beauty
// share the falling detail row and differ only in the factor their drivers pass into k.
void RZ_Task_CalcSPEffects_Expose_Neg(TaskFuncParams tp) { RZ_SPBandTask<ExposeNegRow>(tp); }
void RZ_Task_CalcSPEffects_Expose(TaskFuncParams tp) { RZ_SPBandTask<ExposeRow>(tp); }
void RZ_Task_CalcSPEffects_ColorIntensity(TaskFuncParams tp) { RZ_SPBandTask<ColorIntensityRow>(tp); }
void RZ_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams tp) { RZ_SPBandTask<ColorIntensityNegRow>(tp); }
void RZ_Task_CalcSPEffects_Contrast(TaskFuncParams tp) { RZ_SPBandTask<ContrastRow>(tp); }
void RZ_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams tp) { RZ_SPBandTask<ContrastNegRow>(tp); }
void RZ_Task_CalcSPEffects_Redeyes(TaskFuncParams tp) { RZ_SPBandTask<RedeyesRow>(tp); }
void RZ_Task_CalcSPEffects_OriginalColor(TaskFuncParams tp) { RZ_SPBandTask<OriginalColorRow>(tp); }
void RZ_Task_CalcSPEffects_ColorShift(TaskFuncParams tp) { RZ_SPBandTask<ColorShiftRow>(tp); }
void RZ_Task_CalcSPEffects_Sharpen(TaskFuncParams tp) { RZ_SPBandTask<SharpenRow>(tp); }
void RZ_Task_CalcSPEffects_Blur(TaskFuncParams tp) { RZ_SPBandTask<BlurRow>(tp); }
void RZ_Task_CalcSPEffects_Details(TaskFuncParams tp) { RZ_SPBandTask<DetailRow<true>>(tp); }
void RZ_Task_CalcSPEffects_Details_Neg(TaskFuncParams tp) { RZ_SPBandTask<DetailRow<false>>(tp); }
void RZ_Task_CalcSPEffects_Beauty(TaskFuncParams tp) { RZ_SPBandTask<DetailRow<false>>(tp); }
void RZ_Task_CalcSPLuminanceMap(TaskFuncParams tp) { RZ_SPBandTask<LuminanceRow>(tp); }
void RZ_Task_CalcSPSignedLuminanceMap(TaskFuncParams tp) { RZ_SPBandTask<SignedLuminanceRow>(tp); }
void RZ_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams tp) { RZ_SPBandTask<GradientRow>(tp); }

// ---- drivers ------------------------------------------------------------------------------

void RZ_CalcSPEffects_OriginalBlend(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    // Without the unedited picture there is nothing to blend towards, so the effect is skipped;
    // the original-colour driver below does the same.
    if (d && d->pHDRImage)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_OriginalBlend, MaskEffect(OriginalBlendRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_Expose_Neg(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_Expose_Neg, MaskEffect(ExposeNegRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_Expose(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_Expose, MaskEffect(ExposeRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_ColorIntensity(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_ColorIntensity, MaskEffect(ColorIntensityRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_ColorIntensity_Neg(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_ColorIntensity_Neg,
                   MaskEffect(ColorIntensityNegRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_Contrast(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_Contrast, MaskEffect(ContrastRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_Contrast_Neg(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_Contrast_Neg, MaskEffect(ContrastNegRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_Redeyes(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_Redeyes, MaskEffect(RedeyesRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_OriginalColor(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    if (d && d->pHDRImage)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_OriginalColor, MaskEffect(OriginalColorRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_ColorShift(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r)
{
    RZ_SPRunEffect(RZ_Task_CalcSPEffects_ColorShift, MaskEffect(ColorShiftRow, d, i, 1.0f, a, c, r));
}
void RZ_CalcSPEffects_Sharpen(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r,
                              const uint16_t* work)
{
    // Sharpen, blur and the detail effects need their prepared map in work and do nothing without
    // it.
    if (work)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_Sharpen, MaskEffect(SharpenRow, d, i, 1.0f, a, c, r, work));
}
void RZ_CalcSPEffects_Blur(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r,
                           const uint16_t* work)
{
    if (work)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_Blur, MaskEffect(BlurRow, d, i, 1.0f, a, c, r, work));
}
void RZ_CalcSPEffects_Details(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r,
                              const uint16_t* work)
{
    if (work)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_Details, MaskEffect(DetailRow<true>, d, i, 1.0f, a, c, r, work));
}
void RZ_CalcSPEffects_Details_Neg(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r,
                                  const uint16_t* work)
{
    // The factor 0.75 here, and 0.5 for beauty, scale the mask intensity before it becomes k.
    if (work)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_Details_Neg,
                       MaskEffect(DetailRow<false>, d, i, 0.75f, a, c, r, work));
}
void RZ_CalcSPEffects_Beauty(SSePa_Data* d, int i, SSePa_Area a, const int* c, const int* r,
                             const uint16_t* work)
{
    if (work)
        RZ_SPRunEffect(RZ_Task_CalcSPEffects_Beauty, MaskEffect(DetailRow<false>, d, i, 0.5f, a, c, r, work));
}

void RZ_CalcSPLuminanceMap(SSePa_Data* d, uint16_t* target, SSePa_Area area, int margin)
{
    // Computes the luminance of the current result over the update area widened by margin, so
    // later neighbourhood passes find values around that area.
    RZ_SPRunEffect(RZ_Task_CalcSPLuminanceMap, RZ_SPLuminanceEffect(d, target, area, margin));
}

void RZ_CalcSPSignedLuminanceMap(SSePa_Data* d, uint16_t* target, SSePa_Area area, int margin)
{
    if (d && target && d->pHDRImage)
        RZ_SPRunEffect(RZ_Task_CalcSPSignedLuminanceMap,
                       MapEffect(SignedLuminanceRow, d, target, nullptr, area, margin));
}

void RZ_CalcGradientFromLuminanceMap(SSePa_Data* d, uint16_t* work, SSePa_Area area,
                                     float factor, int margin, SSePa_Area lum)
{
    if (!d || !work || lum.x1 <= lum.x0 || lum.y1 <= lum.y0)
        return;
    // work holds the luminance map in its first width x height values, and the gradient goes right
    // after it at two values per pixel. For a full-picture area, work must therefore hold three
    // values per picture pixel.
    uint16_t* gradient = work + (size_t)d->iImageWidth * (size_t)d->iImageHeight;
    SSePa_RowEffect e = MapEffect(GradientRow, d, gradient, work, area, margin);
    // factor scales both gradient components, and lum, the area where the map was computed, bounds
    // every neighbour read.
    e.factor = factor;
    e.lum = lum;
    RZ_SPRunEffect(RZ_Task_CalcGradientFromLuminanceMap_3x3, e);
}

// ---- edge-preserving smoothing of a 16-bit map ---------------------------------------------

void RZ_Task_CalcSPBlurLuminanceMap(TaskFuncParams tp)
{
    const uint16_t* in = static_cast<const uint16_t*>(tp.pdata1);
    uint16_t* out = static_cast<uint16_t*>(tp.pdata2);
    const int W = tp.pv->width, H = tp.pv->height;
    // Rows come from the band, but columns always span the whole width.
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        for (int x = 0; x < W; ++x) {
            // Edge-preserving 3 x 3 smoothing of in into out. Each neighbour, clamped at the
            // edges, counts with weight 1 minus its absolute difference from the centre over
            // 65535, and the centre counts with weight 1. in and out must differ, because later
            // pixels read their neighbours from in.
            const float c = in[(size_t)y * W + x];
            float sum = c, weight = 1.0f;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = std::min(H - 1, std::max(0, y + dy));
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    const int xx = std::min(W - 1, std::max(0, x + dx));
                    const float n = in[(size_t)yy * W + xx];
                    // For example, a centre of 0 with seven neighbours at 0 and one at 32768 gives
                    // that one weight 0.5, so a sum of 16384 over a weight of 8.5 gives 1927. A
                    // neighbour at 65535 would weigh 0 and be ignored.
                    const float w = 1.0f - std::fabs(n - c) / 65535.0f;
                    sum += w * n;
                    weight += w;
                }
            }
            out[(size_t)y * W + x] = (uint16_t)(int)(sum / weight);
        }
    }
}
