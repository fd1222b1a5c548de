// Plain scalar references of the wide bilateral de-noisers (colour clouds, banding, sky
// smoothing), written from their definitions: no tables, no bands, spatial weights computed
// per sample, the window walked column by column with its own border and panorama rules.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../tonal/tonal_reference.h"
#include "smallkernel_support.h"

namespace bilateraltest {

using testsupport::Picture16;
using tonaltest::K;

// Values index the names in KernelName, in the same order.
enum Family { kClouds = 0, kBanding = 1, kSky = 2, kVariance = 3, kColour = 4, kFlatten = 5 };

inline const char* KernelName(int f)
{
    // Each family's kernel name, in Family order.
    static const char* const names[] = {"RZ_calcPixelColorClouds", "RZ_calcPixelDeNoiseBanding",
                                        "RZ_calcPixelSkySmooth", "RZ_calcPixelDeNoiseVariance",
                                        "RZ_calcPixelDeNoiseColor", "RZ_calcPixelDeNoiseFlatten"};
    return names[f];
}

// The record as the launcher completes it for `name` (loop-step multiplier, window outline).
inline RZ_Params Launched(const char* name, int w, int h, const std::vector<std::vector<float>>& rows)
{
    RZ_Params p = testsupport::KernelRecord(w, h, rows);
    // The CPU and GPU loop-step multipliers both get the same product.
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier =
        RZ_UI_getSpecificKernelMultiplier(name) * RZ_UI_GetKernelSampleRate() * 17.5f;
    // The outline is built for at least one pixel: the kernel size times the record's unit
    // multiplier, truncated.
    RZ_setKernelSuperquadricTable(std::max(1, (int)((float)RZ_UI_getKernelSize(name, &p) * p.unit_kernel_multiplier)),
                                  &p);
    return p;
}

// r is the half size of the window and s the sample step. N maps a squared distance to an index
// into the exponent table, so the corner at dx = dy = r reaches 2 r^2 N = 65535.
struct Window {
    int r, s;
    float N;
};

// Radius factor 500, the quality step, r a multiple of s (1 when that leaves nothing); the
// variance window: factor 50, step 1.
inline Window Radius(const RZ_Params& p, int family = kClouds)
{
    if (family == kVariance) {
        // The variance window has radius 50 * row 0 * preview scale * unit multiplier and step 1.
        const int r0 = (int)(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
        // A radius below one falls back to r = 1. Its N of 32767.5 equals the general formula
        // 65535 / (2 r^2) at r = 1.
        return r0 < 1 ? Window{1, 1, 32767.5f} : Window{r0, 1, 65535.0f / (float)(r0 * (r0 + r0))};
    }
    if (family == kColour) {
        int r = (int)(50.0f * p.p[0][0] / 3.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
        // The colour window uses step 4, so its radius is rounded down to a multiple of 4. For
        // example, 16.67 truncates to 16 and stays 16.
        r -= r % 4;
        return r < 1 ? Window{1, 1, 32767.5f} : Window{r, 4, 65535.0f / (float)(r * (r + r))};
    }
    const float factor = family == kFlatten ? 50.0f : 500.0f;
    const int r0 = (int)(factor * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int m = (int)p.cpu_loopstep_mulitplier;
    // The step grows with the radius by the loop-step multiplier. For example, r0 = 250, loopstep
    // 0 and m = 40 give s = 6 and r = 246.
    const int s = std::max(1, p.loopstep + (m > 0 ? r0 / m : 0));
    const int r = r0 - r0 % s;
    // A radius rounded to zero becomes 1 but keeps its step.
    if (r < 1)
        return Window{1, s, 32767.5f};
    return Window{r, s, 65535.0f / (float)(r * (r + r))};
}

// Calls f(n, weight) for every sample of the window of (x, y): n the sample's pixel index.
template <class F>
void Walk(const RZ_Params& p, const Window& win, int w, int h, int x, int y, bool panorama, F&& f)
{
    const int r = win.r, s = win.s;
    // Without panorama, the first row moves up in whole steps until it is inside the picture, so
    // the samples stay on the grid that starts at -r. With panorama it is simply clipped at row 0,
    // which can leave the grid.
    int dyMin = -r;
    if (panorama)
        dyMin = std::max(-r, -y);
    else
        while (y + dyMin < 0)
            dyMin += s;
    // Rows below the picture are cut off in both modes. Only columns wrap.
    const int dyMax = std::min(r, h - 1 - y);
    for (int dy = dyMin; dy <= dyMax; dy += s) {
        // The half width of the window at this row offset comes from the outline table, which is
        // indexed with 500 as dy = 0.
        const int Kx = p.lx[500 + dy];
        for (int dx = -Kx; dx <= Kx; dx += s) {
            int col = x + dx;
            // Wrapping with ((col % w) + w) % w also handles negative columns. For example, col -3
            // with w 5 gives 2.
            if (panorama)
                col = ((col % w) + w) % w;
            else if (col < 0 || col >= w)
                continue;
            // Spatial weight from the exponent table at the squared distance times N, capped at
            // the last entry.
            const float sw = RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * win.N))];
            f((size_t)(y + dy) * w + col, sw);
        }
    }
}

// Values that are not above 0 (including NaN) give 0, values above 65535 give 65535, and anything
// else is truncated.
inline int Cap(float v) { return !(v > 0.0f) ? 0 : v > 65535.0f ? 65535 : (int)v; }

// Sums of the edge-measure windows (sky, variance): weights spatial / (k / 65535 + 0.05) and
// the weighted (k / 65535)^exponent, k = d for a difference d = m - c >= 0, -d - 1 below.
inline void EdgeSums(const Picture16& src, const std::vector<uint16_t>& lum, const RZ_Params& p, const Window& win,
                     int w, int h, int x, int y, bool panorama, float exponent, float* W, float* Q, float S[3])
{
    // c is the centre's luminance; each sample is compared with it.
    const int c = lum[(size_t)y * w + x];
    *W = *Q = S[0] = S[1] = S[2] = 0.0f;
    Walk(p, win, w, h, x, y, panorama, [&](size_t n, float sw) {
        const int d = (int)lum[n] - c;
        // A negative difference counts one level less. For example, d = -1 gives k = 0 and d = -5
        // gives k = 4.
        const int k = d >= 0 ? d : -d - 1;
        // An equal luminance weighs 20 times the spatial weight, and larger differences weigh
        // less.
        const float wt = sw * (1.0f / ((float)k * K + 0.05f));
        *W += wt;
        *Q += wt * std::pow((float)k * K, exponent);
        for (int ch = 0; ch < 3; ++ch)
            S[ch] += (float)src[n * 3 + ch] * wt;
    });
}

// Effect of the family at (x, y): in the plain form the 16-bit result (as floats, before
// truncation), in the blending form the 0..1 effect colour.
inline void Effect(int family, const Picture16& src, const std::vector<uint16_t>& lum, const std::vector<float>& curve,
                   const RZ_Params& p, const Window& win, int w, int h, int x, int y, bool panorama, bool blend,
                   float out[3])
{
    const size_t px = (size_t)y * w + x;
    const float I[3] = {src[px * 3] * K, src[px * 3 + 1] * K, src[px * 3 + 2] * K};
    const float amount = p.p[1][0];
    // The flatten path moves each pixel's luminance toward the window mean, unless the window is
    // busy.
    if (family == kFlatten) {
        int c = lum[px];
        float lc = (float)c * K;
        // The blending form takes the centre luminance from the floating pixel instead of the
        // luminance plane.
        if (blend) {
            lc = p.lumr * I[0] + p.lumg * I[1] + p.lumb * I[2];
            c = Cap(65535.0f * lc);
        }
        double U = 0, V = 0;
        int n = 0;
        Walk(p, win, w, h, x, y, panorama, [&](size_t s, float) {
            U += lum[s];
            V += std::abs((int)lum[s] - c);
            ++n;
        });
        float f = 1.0f;
        if (n > 0) {
            const float F = (float)(U / n) * K;
            // The mean absolute deviation is scaled up and capped at 65535, so G saturates at 1
            // for busy windows.
            const int E = Cap((float)(V / n) * K * 1048560.0f);
            const float G = std::pow((float)E * K, 1.49f * amount + 0.01f), J = curve[c];
            // G = 1 keeps the pixel. G = 0 scales it by the ratio of the window mean to its own
            // luminance. The curve J at c decides how much of either applies.
            f = 1.0f - J + J * ((F / (lc + 0.001f)) * (1.0f - G) + G);
        }
        // The blending form clamps the scaled colour at 1. The plain form returns 16-bit floats
        // that Reference caps later.
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = blend ? std::min(1.0f, I[ch] * f) : (float)src[px * 3 + ch] * f;
        return;
    }
    if (family == kColour) {
        const int c = lum[px];
        float W = 0, S[3] = {0, 0, 0};
        Walk(p, win, w, h, x, y, panorama, [&](size_t n, float sw) {
            const int d = (int)lum[n] - c;
            const int k = d >= 0 ? d : -d - 1;
            // The colour weights fall with the luminance difference, as in EdgeSums, but with a
            // 0.001 floor.
            const float wt = sw / ((float)k * K + 0.001f);
            W += wt;
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += (float)src[n * 3 + ch] * wt;
        });
        // A window that reached no column keeps the pixel.
        if (!(W > 0.0f)) {
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = blend ? I[ch] : (float)src[px * 3 + ch];
            return;
        }
        const float t = amount, J = curve[c];
        const float scale = blend ? K : 1.0f;
        const float m[3] = {S[0] / W * scale, S[1] / W * scale, S[2] / W * scale};
        const float Ym = p.lumr * m[0] + p.lumg * m[1] + p.lumb * m[2];
        // Scales the mean colour to the centre's luminance, by the amount t.
        const float Kf = (float)c * scale / (Ym + 0.001f) * t;
        for (int ch = 0; ch < 3; ++ch) {
            if (blend) {
                const float nc = std::min(1.0f, m[ch] * Kf + (1.0f - t) * I[ch]);
                out[ch] = J < 1.0f ? nc * J + I[ch] * (1.0f - J) : nc;
            } else {
                // The plain form keeps 1 - J t of the pixel and adds J times the luminance-matched
                // mean colour.
                out[ch] = (float)src[px * 3 + ch] * (1.0f - J + J * (1.0f - t)) + m[ch] * Kf * J;
            }
        }
        return;
    }
    if (family == kVariance) {
        const int c = lum[px];
        float W, Q, S[3];
        // The exponent ranges from 0.001 at amount 0 to 1 at amount 1.
        EdgeSums(src, lum, p, win, w, h, x, y, panorama, 0.999f * amount + 0.001f, &W, &Q, S);
        // H is the weighted mean edge measure. H near 1 keeps the pixel, and H near 0 takes the
        // window mean.
        const float H = Q / W, J = curve[c];
        for (int ch = 0; ch < 3; ++ch) {
            const float s = blend ? I[ch] : (float)src[px * 3 + ch];
            const float mean = (1.0f - H) * S[ch] / W * (blend ? K : 1.0f);
            out[ch] = s * (1.0f - J) + (s * H + mean) * J;
        }
        return;
    }
    if (family == kSky) {
        float W, Q, S[3];
        // The sky family uses twice the variance exponent. Its curve is all zeros in Reference and
        // is never read here.
        EdgeSums(src, lum, p, win, w, h, x, y, panorama, (amount * 0.999f + 0.001f) * 2.0f, &W, &Q, S);
        if (!(W > 0.0f)) {  // a window that misses every column keeps the pixel
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = blend ? I[ch] : I[ch] * 65535.0f;
            return;
        }
        const float e = Q / W;
        // Length of the window's colour sum, with 0.001 added to each channel so that a black
        // window still has a direction.
        const float len = std::sqrt((S[0] + 0.001f) * (S[0] + 0.001f) + (S[1] + 0.001f) * (S[1] + 0.001f) +
                                    (S[2] + 0.001f) * (S[2] + 0.001f));
        const float su[3] = {p.p[2][2] + 0.001f, p.p[2][3] + 0.001f, p.p[2][4] + 0.001f};
        const float ulen = std::sqrt(su[0] * su[0] + su[1] * su[1] + su[2] * su[2]);
        float t = 0;
        for (int ch = 0; ch < 3; ++ch)
            t += std::fabs(su[ch] / ulen - (S[ch] + 0.001f) / len);
        // The closeness ((3 - t) / 3)^24 at its 16-bit index; the blending form indexes by
        // (1 - 0.33333 t).
        const int ji = blend ? (int)((t * -0.33333f + 1.0f) * 65535.0f) : (int)((3.0f - t) * 21845.0f);
        // The power 24 makes closeness fall fast. For example, t = 0.3 gives 0.9^24, about 0.08.
        // The mask keeps the index within 16 bits.
        const float j = std::pow((float)(ji & 0xFFFF) * K, 24.0f);
        for (int ch = 0; ch < 3; ++ch) {
            const float mean = S[ch] / W * K * (1.0f - e);
            // A close hue takes the edge-weighted mix of pixel and mean, and a distant hue keeps
            // the pixel.
            const float o = I[ch] * (1.0f - j) + (I[ch] * e + mean) * j;
            out[ch] = blend ? o : o * 65535.0f;
        }
        return;
    }
    // From here on, only the colour-clouds and banding families remain.
    float L = 0.0f;
    int c = lum[px];
    if (blend) {
        L = p.lumr * I[0] + p.lumg * I[1] + p.lumb * I[2];
        c = Cap(65535.0f * L);
    }
    float W = 0, Sd = 0, S[3] = {0, 0, 0};
    Walk(p, win, w, h, x, y, panorama, [&](size_t n, float sw) {
        const int d = std::abs((int)lum[n] - c);
        // A difference of zero weighs 100 times the spatial weight.
        const float wt = sw / ((float)d * K + 0.0100000007f);
        W += wt;
        Sd += (float)d * wt;
        for (int ch = 0; ch < 3; ++ch)
            S[ch] += (float)src[n * 3 + ch] * wt;
    });
    if (!(W > 0.0f)) {
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = blend ? I[ch] : (float)src[px * 3 + ch];
        return;
    }
    // The weighted mean difference times 32, capped. a reaches 1 once the mean difference is 1/32
    // of the range, that is 2048 levels.
    const int A = Cap(Sd / W * 32.0f);
    const float a = (float)A * K;
    // keep is how much of the pixel survives. Colour clouds square a power of a with exponent 1.95
    // amount + 0.05. Banding uses a plain power with exponent 1.45 amount + 0.05, for example
    // 0.775 at amount 0.5.
    const float keep = family == kClouds ? std::pow(std::pow(a, amount * 1.95f + 0.05f), 2.0f)
                                         : std::pow(a, amount * 1.45f + 0.05f);
    const float v = curve[c];
    float mix[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float mean = S[ch] / W;
        mix[ch] = mean * (1.0f - keep) + (float)src[px * 3 + ch] * keep;  // 16-bit scale
    }
    if (family == kBanding) {
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = blend ? I[ch] * (1.0f - v) + mix[ch] * K * v : (float)src[px * 3 + ch] * (1.0f - v) + mix[ch] * v;
        return;
    }
    // Luminance of the mix, used to rescale it to the centre's luminance so that colour clouds
    // change chroma rather than brightness.
    const float ml = p.lumr * mix[0] + p.lumg * mix[1] + p.lumb * mix[2];
    for (int ch = 0; ch < 3; ++ch) {
        if (blend)
            out[ch] = I[ch] * (1.0f - v) + std::min(1.0f, mix[ch] * K * L / (ml * K + 0.001f)) * v;
        else
            out[ch] = (float)src[px * 3 + ch] * (1.0f - v) + mix[ch] * (float)c / (ml + 0.001f) * v;
    }
}

// The whole picture by the reference: rec is the launched record, prepared its copy after
// the run (geometry tables), mode and opacity (0..1) of the layer row, full the blending task.
inline Picture16 Reference(int family, const Picture16& src, int w, int h, const RZ_Params& rec,
                           const RZ_Params& prepared, bool panorama, bool full, int mode, float opacity)
{
    const Window win = Radius(rec, family);
    const std::vector<uint16_t> lum = tonaltest::Luminance14(src, rec);
    // Rows 2 up to 14 of the record supply the curve's 12 values. Sky gets a zero table.
    const std::vector<float> curve =
        family == kSky ? std::vector<float>(65536, 0.0f)
                       : tonaltest::CurveTable(std::vector<float>(rec.p[2], rec.p[2] + 12));
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = (size_t)y * w + x;
            float e[3];
            // The geometry opacity is read only in the full form, and only when the driver
            // prepared geometry. Otherwise it is 1.
            const float g = full && prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &prepared)
                                                             : 1.0f;
            // Zero-opacity pixels pass through RoundTrip without an effect.
            if (full && !(g > 0.0f)) {
                for (int ch = 0; ch < 3; ++ch)
                    out[px * 3 + ch] = tonaltest::RoundTrip(src[px * 3 + ch]);
                continue;
            }
            Effect(family, src, lum, curve, rec, win, w, h, x, y, panorama, full, e);
            for (int ch = 0; ch < 3; ++ch)
                out[px * 3 + ch] = full ? tonaltest::Compose(src[px * 3 + ch], e[ch], mode, opacity, g)
                                        : (uint16_t)Cap(e[ch]);
        }
    return out;
}

// The iterative de-noise of rec (rows 0 radius, 1 iterations, 2 sharpness, 3 curve, 4 layer,
// 5 geometry): the variance reference with the record's copy, the evening steps, the blend.
inline Picture16 IterativeReference(const Picture16& src, int w, int h, const RZ_Params& rec,
                                    const RZ_Params& prepared, bool panorama, int mode, float opacity)
{
    RZ_Params copy = rec;
    // The copy runs the variance reference with the sharpness row as its amount, the curve moved
    // into row 2, and a plain layer row.
    copy.p[1][0] = rec.p[2][0];
    std::copy(rec.p[3], rec.p[3] + 12, copy.p[2]);
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    Picture16 cur = Reference(kVariance, src, w, h, copy, copy, panorama, false, 0, 1.0f);
    // The pass count is (int)(9 * iterations + 1), at least 1. For example, 0 gives 1, 0.5 gives 5
    // and 1 gives 10.
    const int n = std::max(1, (int)(9.0f * rec.p[1][0] + 1.0f));
    const float S0 = 0.99f * rec.p[2][0];
    const std::vector<float> J = tonaltest::CurveTable(std::vector<float>(rec.p[3], rec.p[3] + 12));
    for (int i = 0; i < n; ++i) {
        // The strength falls linearly from S0 to S0 / n over the passes.
        const float S = S0 - (float)i * S0 / (float)n;
        const float b = std::pow(S, 0.25f), d = std::pow(S, 4.0f);
        // Each pass recomputes luminance from the previous pass's result.
        const std::vector<uint16_t> lum = tonaltest::Luminance14(cur, rec);
        // Writes go to next, so every pixel of a pass reads only the previous pass.
        Picture16 next = cur;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int lo = 65535, hi = 0, sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = std::min(h - 1, std::max(0, y + dy));
                        int xx = x + dx;
                        xx = panorama ? (xx + w) % w : std::min(w - 1, std::max(0, xx));
                        const int l = lum[(size_t)yy * w + xx];
                        lo = std::min(lo, l);
                        hi = std::max(hi, l);
                        sum += l;
                    }
                const int yc = lum[(size_t)y * w + x];
                // Black pixels and windows with a single luminance stay unchanged, which also
                // avoids dividing by a zero centre luminance.
                if (yc == 0 || hi == lo)
                    continue;
                // The 3 x 3 luminance range, boosted by up to 11 times while d is small, and
                // capped at 1.
                const float Y = std::min(1.0f, (float)(hi - lo) * K * ((1.0f - d) * 10.0f + 1.0f));
                // a mixes 1 with the ratio of the 3 x 3 mean to the centre luminance. b = 0
                // (strength 0) gives a = 1 and leaves the pixel unchanged.
                const float a = (1.0f - b) + b * (Y + (1.0f - Y) * ((float)sum * 0.111111f) / ((float)yc + 0.001f));
                for (int ch = 0; ch < 3; ++ch) {
                    const float c = (float)cur[((size_t)y * w + x) * 3 + ch];
                    next[((size_t)y * w + x) * 3 + ch] = (uint16_t)Cap(c * (1.0f - J[yc]) + c * a * J[yc]);
                }
            }
        cur = next;
    }
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float g = prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 5, &prepared) : 1.0f;
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                // The final blend composes against the original source, not against the variance
                // result.
                out[i] = tonaltest::Compose(src[i], cur[i] * K, mode, opacity, g);
            }
        }
    return out;
}

// A run of `name` on a copy of rec into a destination that starts as 7s; the record as the
// driver left it (geometry prepared) through prepared.
inline Picture16 RunNamed(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec,
                          RZ_Params* prepared = nullptr)
{
    RZ_Params q = rec;
    // The destination starts as 7s, so values the kernel never wrote stand out.
    Picture16 out(src.size(), 7);
    EXPECT_EQ(testsupport::RunKernelByName(name, w, h, src.data(), out.data(), 6, 6, &q), 0);
    if (prepared)
        *prepared = q;
    return out;
}

// Every value of out within `tolerance` levels of want.
inline void ExpectNear(const Picture16& out, const Picture16& want, int w, int tolerance = 1)
{
    // The ASSERT stops at the first value out of range, naming its pixel and channel.
    ASSERT_EQ(out.size(), want.size());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], want[i], tolerance) << "pixel " << (i / 3) % w << "," << (i / 3) / w << " channel " << i % 3;
}

// The table-driven check of a family against its reference: for each record of `records`
// (the operator's rows 0..2 and a layer row 3; geometry in row 4), pictures 1 x 1, 5 x 3 and
// 37 x 23 (flat, ramp, seeded noise), and the task forms plain, plain with panorama, blend
// type 1 at 80 % with a geometry set, and 70 % with panorama: every value within one level.
inline void ExpectProbesFollowReference(int family, const std::vector<std::vector<std::vector<float>>>& records,
                                        uint32_t seed)
{
    struct Size {
        int w, h;
    } sizes[] = {{1, 1}, {5, 3}, {37, 23}};
    struct Form {
        int mode;
        float opacity;
        bool geometry, panorama;
    } forms[] = {{0, 100.0f, false, false}, {0, 100.0f, false, true}, {1, 80.0f, true, false}, {0, 70.0f, false, true}};
    for (const auto& rows : records)
        for (const Size& sz : sizes)
            for (int kind : {0, 1, 2})
                for (const Form& f : forms) {
                    // The record and form numbers come from pointer differences into their arrays.
                    SCOPED_TRACE(std::string(KernelName(family)) + " record " + std::to_string(&rows - &records[0]) +
                                 " " + std::to_string(sz.w) + "x" + std::to_string(sz.h) + " kind " +
                                 std::to_string(kind) + " form " + std::to_string(&f - forms));
                    const Picture16 src = smallkerneltest::ProbePicture(kind, sz.w, sz.h, seed + kind);
                    // The panorama mode must be set before the run and is restored after the
                    // loops.
                    RZ_UI_SetPanoramaMode(f.panorama ? 1 : 0);
                    RZ_Params rec = Launched(KernelName(family), sz.w, sz.h, rows);
                    // The form overrides the layer row's mode and opacity percentage.
                    rec.p[3][0] = (float)f.mode;
                    rec.p[3][1] = f.opacity;
                    if (f.geometry)
                        tonaltest::AddGeometrySet(&rec, 4);
                    // Any blending (a mode above 0, opacity below 100 % or geometry) selects the
                    // full form of the reference.
                    const bool full = f.mode > 0 || f.opacity < 100.0f || f.geometry;
                    RZ_Params prepared;
                    const Picture16 out = RunNamed(KernelName(family), src, sz.w, sz.h, rec, &prepared);
                    // The opacity is a percentage in the record and 0..1 in the reference.
                    ExpectNear(out, Reference(family, src, sz.w, sz.h, rec, prepared, f.panorama, full, f.mode,
                                              f.opacity * 0.01f),
                               sz.w);
                }
    RZ_UI_SetPanoramaMode(0);
}

// The split walk against the plain reference at every width 1 .. 2 lx_max + 3 (seeded noise,
// 7 rows), with and without panorama.
inline void ExpectEveryWidthFollowsReference(int family, const std::vector<std::vector<float>>& rows)
{
    const int h = 7;
    for (int panorama : {0, 1}) {
        RZ_UI_SetPanoramaMode(panorama);
        // A record at width 8 supplies lx_max, the widest half width of the outline.
        const RZ_Params probe = Launched(KernelName(family), 8, h, rows);
        // Widths run from one pixel up past twice the window, so every overlap of window and
        // picture edge is met.
        for (int w = 1; w <= 2 * probe.lx_max + 3; ++w) {
            SCOPED_TRACE(std::string(KernelName(family)) + " width " + std::to_string(w) + " panorama " +
                         std::to_string(panorama));
            const Picture16 src = testsupport::NoisePicture(w, h, 70 + w);
            const RZ_Params rec = Launched(KernelName(family), w, h, rows);
            // The plain form only, with the launched record also standing in for the prepared one.
            ExpectNear(RunNamed(KernelName(family), src, w, h, rec),
                       Reference(family, src, w, h, rec, rec, panorama != 0, false, 0, 1.0f), w);
        }
    }
    RZ_UI_SetPanoramaMode(0);
}

}  // namespace bilateraltest
