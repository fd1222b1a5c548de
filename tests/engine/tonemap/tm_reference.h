// Plain scalar reference of the local-mean tone mappers for the tests: the tables, the
// window (step grid, clipped or wrapped columns, the 3 x 3 window of the size-1 task), the
// sums, each member's rule and the common tail, written out loop by loop.
#pragma once

#include "../tonal/tonal_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tmtest {

using tonaltest::K;
using testsupport::Picture16;

// IterFattal: the iterative tone mapper's Fattal variant (not in kMembers: no kernel name).
enum Member { Fattal, LumMeanGrad, Sigmoid, ConstGradLum, GradLum, Intense, MeanExp, MeanLin, MeanLog, MeanDiff, IterFattal };
// Full composes the result with the record's layer mode, opacity and geometry. Reduced and Size1
// write Index of the result. Size1 also swaps the step window for the 3 x 3 window, and it makes
// Fattal and IterFattal take lum0 from the luminance picture.
enum Variant { Full, Reduced, Size1 };

// Pairs a member with the kernel name it is run under.
struct MemberInfo {
    Member m;
    const char* name;
};

// Ten entries, one per Member except IterFattal, in enum order.
const MemberInfo kMembers[] = {
    {Fattal, "RZ_calcPixelTMfattal"},         {LumMeanGrad, "RZ_calcPixelTMlummeangrad"},
    {Sigmoid, "RZ_calcPixelTMsigmoid"},       {ConstGradLum, "RZ_calcPixelTMconstgradlum"},
    {GradLum, "RZ_calcPixelTMgradlum"},       {Intense, "RZ_calcPixelTMintense"},
    {MeanExp, "RZ_calcPixelTMmeanexp"},       {MeanLin, "RZ_calcPixelTMmeanlin"},
    {MeanLog, "RZ_calcPixelTMmeanlog"},       {MeanDiff, "RZ_calcPixelTMmeandiff"},
};

// A colour in the 0..1 float scale (16-bit sample times K).
struct F3 {
    float r, g, b;
};

// Everything the reference needs of one run: the record after the run (its lx), the
// source, the luminance picture and the tables.
struct Reference {
    Member m;
    int w, h;
    bool pano;
    // Held by reference: a Reference must not outlive the record or the source it was built from.
    const RZ_Params& q;
    const Picture16& src;
    // One 16-bit luminance level per pixel, as Luminance14 computes it from the source and the
    // record's weights.
    std::vector<uint16_t> lum;
    // curve is the table built from the 12 values of row 5. temp4 is zero except for LumMeanGrad
    // and MeanLog, which fill it in the constructor.
    std::vector<float> curve, temp4;
    // k is the window half-size and step the spacing of the sampled rows and columns.
    int k = 1, step = 1;
    // factor scales a squared distance into an RZ_exp_table index; s is the strength derived from
    // row 1.
    float factor = 1.0f, s = 0.0f;

    Reference(Member member, int width, int height, bool panorama, const RZ_Params& record, const Picture16& source)
        : m(member), w(width), h(height), pano(panorama), q(record), src(source)
    {
        lum = tonaltest::Luminance14(src, q);
        curve = tonaltest::CurveTable(std::vector<float>(q.p[5], q.p[5] + 12));
        // For example, a radius of 0.012 with both multipliers 1 gives k0 = 500 x 0.012 = 6.
        const int k0 = (int)(500.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
        // The divisor is held at 1 or more so a zero multiplier cannot divide by zero, and step is
        // never below 1.
        step = std::max(1, q.loopstep + k0 / std::max(1, (int)q.cpu_loopstep_mulitplier));
        // k is rounded down to a multiple of step, then kept in 1..500. With k0 = 6 and step 4
        // this gives 4; with step 7 it gives 0, which becomes 1.
        k = k0 - k0 % step;
        if (k <= 0)
            k = 1;
        // 500 is the largest offset the lx row (indexed 500 + dy) and the column clip in Pixel
        // allow.
        k = std::min(k, 500);
        const bool gauss = m == MeanExp || m == MeanLin || m == MeanLog;
        // The Gaussian members divide by 2k², the others by k². With k = 6 a neighbour at squared
        // distance 1 reads exp entry 910 (65535 / 72) for MeanExp, but factor 1/36 for the rest.
        factor = gauss ? 65535.0f / ((float)k * (float)(2 * k)) : 1.0f / (float)(k * k);
        // MeanDiff maps row 1 onto 0.01..1, IterFattal onto 0.001..1; the other members only add
        // 0.001.
        s = m == MeanDiff ? q.p[1][0] * 0.99f + 0.01f : m == IterFattal ? 0.999f * q.p[1][0] + 0.001f : q.p[1][0] + 0.001f;
        temp4.assign(65536, 0.0f);
        // LumMeanGrad: temp4[i] = (i·K)^(1 - s/2), read later with the signed mean difference G.
        if (m == LumMeanGrad)
            for (int i = 0; i < 65536; ++i)
                temp4[i] = std::pow((float)i * K, 1.0f - 0.5f * s);
        // MeanLog: temp4[i] is the ratio of Log2 at level a (the strength taken as a level) to
        // Log2 at level i, both raised to e.
        if (m == MeanLog) {
            const float e = 0.999f * s;
            const int a = std::min(65535, (int)(e * 65535.0f));
            for (int i = 0; i < 65536; ++i)
                temp4[i] = std::pow(Log2(a), e) / std::pow(Log2(i), e);
        }
    }

    // Maps a 16-bit level onto log2(1 + v), which lies in 0..1. Level 0 gives 0.001 instead of 0,
    // so the MeanLog ratio never divides by zero.
    static float Log2(int i)
    {
        const float v = std::log2(1.0f + (float)i / 65535.0f);
        return v > 0.0f ? v : 0.001f;
    }
    // Range weight 1 / (d·K + 0.001). An equal level (d = 0) weighs 1000, and the weight falls as
    // the level difference grows.
    static float Range(int d) { return 1.0f / ((float)d * K + 0.001f); }
    // Maps 0..1 onto 0..65535 by truncation: 0.5 gives 32767, values at or below 0 give 0, and
    // values at or above 1 give 65535.
    static int Index(float v) { return v <= 0.0f ? 0 : (v * 65535.0f >= 65535.0f ? 65535 : (int)(v * 65535.0f)); }
    // Spatial weight read from RZ_exp_table at the squared distance times factor, with the index
    // capped at the table's last entry.
    float Spatial(int dx, int dy) const
    {
        return RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * factor))];
    }

    // Result colour of (x, y) before the output step.
    F3 Pixel(int x, int y, Variant var) const
    {
        const size_t px = (size_t)y * w + x;
        const F3 c0{src[px * 3] * K, src[px * 3 + 1] * K, src[px * 3 + 2] * K};
        int C;
        float lum0;
        // Fattal and IterFattal outside Size1 compute lum0 from the float weights of the source
        // colour. The other cases take the stored luminance level.
        if ((m == Fattal || m == IterFattal) && var != Size1) {
            lum0 = q.lumr * c0.r + q.lumg * c0.g + q.lumb * c0.b;
            C = Index(lum0);
        } else {
            C = lum[px];
            lum0 = C * K;
        }
        // Weighted sums: weight, level, absolute difference, signed difference, and the signed
        // square root of the difference.
        double sw = 0, svw = 0, sdw = 0, ssw = 0, suw = 0;
        double sr = 0, sg = 0, sb = 0;
        // MeanDiff seeds the colour sums with 0.01, except in the size-1 window.
        if (m == MeanDiff && var != Size1)
            sr = sg = sb = 0.01;
        // Each neighbour is weighted by spatial times range weight and added to every sum.
        auto add = [&](int xx, int yy, float ws) {
            const int V = lum[(size_t)yy * w + xx];
            const int d = std::abs(C - V);
            const double wt = (double)ws * Range(d);
            sw += wt;
            svw += V * wt;
            sdw += d * wt;
            ssw += (C - V) * wt;
            suw += (C < V ? -1.0 : 1.0) * std::sqrt((double)d / 65535.0) * wt;
            const uint16_t* p = &src[((size_t)yy * w + xx) * 3];
            sr += p[0] * wt;
            sg += p[1] * wt;
            sb += p[2] * wt;
        };
        // Size1: rows are clipped to the picture. Columns wrap in a panorama and are clipped
        // otherwise.
        if (var == Size1) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::min(h - 1, std::max(0, y + dy));
                    int xx = x + dx;
                    xx = pano ? (xx + w) % w : std::min(w - 1, std::max(0, xx));
                    add(xx, yy, Spatial(dx, dy));
                }
        } else {
            // Off a panorama, the first row steps up from -k by step until it is inside the
            // picture, so the rows stay on the grid anchored at -k. In a panorama the first row
            // jumps straight to -y.
            int first = -k;
            if (pano)
                first = y < k ? -y : -k;
            else
                while (y + first < 0)
                    first += step;
            const int last = std::min(k, h - 1 - y);
            for (int dy = first; dy <= last; dy += step) {
                // The half-width of row dy comes from the record's lx table at 500 + dy, capped at
                // w - 1 and at 500.
                const int L = std::min<int>({q.lx[500 + dy], w - 1, 500});
                int a = -L;
                if (!pano)
                    while (x + a < 0)
                        a += step;
                // Off a panorama the right edge is clipped to the last column. The left edge is
                // clipped above on the step grid.
                const int b = pano ? L : std::min(L, w - 1 - x);
                for (int dx = a; dx <= b; dx += step)
                    add(pano ? ((x + dx) % w + w) % w : x + dx, y + dy, Spatial(dx, dy));
            }
        }
        // With no weight gathered, the means fall back to the centre pixel's own values.
        float lumsum = lum0, lumdist = 0, G = 0, lumdet = 0;
        int meanLevel = C;
        F3 ca = c0;
        if (sw > 0) {
            lumsum = (float)(svw / sw / 65535.0);
            lumdist = (float)(sdw / sw / 65535.0);
            G = (float)(ssw / sw / 65535.0);
            lumdet = (float)(suw / sw);
            meanLevel = std::min(65535, (int)(svw / sw));
            ca = F3{(float)(sr / sw / 65535.0), (float)(sg / sw / 65535.0), (float)(sb / sw / 65535.0)};
        }
        // Light compression.
        F3 cb = c0;
        {
            // Light compression acts only where lum0 > 1 - v. For example, p[2] = 0.25 gives v =
            // 0.2575; lum0 = 0.9 then gives t ≈ 0.612 and e = 1.25, so each channel takes 61 % of
            // c^1.25.
            const float v = 0.99f * q.p[2][0] + 0.01f;
            float t = lum0 - (1.0f - v);
            if (t > 0.0f) {
                t /= v;
                const float e = 0.999f * q.p[2][0] + 1.001f;
                auto lc = [&](float c) { return t * std::pow(Index(c) * K, e) + (1.0f - t) * c; };
                cb = F3{lc(c0.r), lc(c0.g), lc(c0.b)};
            }
        }
        // Length of the compressed colour; the 0.001 keeps it above 0 for black.
        const float n = std::sqrt(cb.r * cb.r + cb.g * cb.g + cb.b * cb.b + 0.001f);
        float gain = 1.0f;
        F3 ce{0, 0, 0};
        bool scaled = true;
        // Most members compute a gain that scales cb. Intense and MeanDiff build ce directly and
        // clear scaled.
        switch (m) {
        case Fattal:
            gain = (1.0f - s) + (lumsum > 0 ? s * std::pow(lumsum / s, lumdist - 0.95f) : 0.0f);
            break;
        case LumMeanGrad:
            gain = (1.0f - s) + s * (1.0f / (lumsum + 0.01f) + (G < 0 ? -temp4[Index(-G)] : temp4[Index(G)]));
            break;
        case Sigmoid: {
            const float L = std::exp(16.0f * G - (8.0f * Log2(C) - 4.0f));
            gain = (1.0f - s) + (1.0f / n + 1.0f) * s * 0.5f * ((L + 1.0f) * lum0);
            break;
        }
        case ConstGradLum: {
            const float qq = std::sqrt(std::sqrt(lumdist));
            gain = (1.0f - s) + s * (qq + (1.0f - qq) * 0.75f / (lumsum + 0.01f));
            break;
        }
        case GradLum: {
            const float t = 0.99f * s, v = lumsum / (lum0 + 0.01f) * lumdist;
            gain = ((1.0f - t) + 0.75f * t / (lum0 + 0.01f)) * (1.0f - v) + v / n;
            break;
        }
        case Intense: {
            const float qq = lum0 > 0 ? (0.4f * s + 0.1f) / lum0 * 1.5f : 0.0f;
            ce = F3{std::pow(qq * cb.r, 1.5f - lum0), std::pow(qq * cb.g, 1.5f - lum0), std::pow(qq * cb.b, 1.5f - lum0)};
            scaled = false;
            break;
        }
        case MeanExp: {
            const float v = 0.999f * s;
            gain = lumsum <= 0 ? 1.0f : std::pow((lum0 + v) * 0.75f / lumsum, 1.5f * v);
            break;
        }
        case MeanLin: {
            const float t = std::min(1.0f, std::max(0.0f, lumsum - lumdet));
            gain = s * (lum0 + 1.0f) / (n * (t + 1.0f)) + (1.0f - s);
            break;
        }
        case MeanLog:
            // Full reads the table at the float mean lumsum; the other variants read it at the
            // integer mean level.
            gain = temp4[var == Full ? Index(lumsum) : meanLevel];
            break;
        case IterFattal: {
            // Level 0 gives a gain of exactly 1 - s, avoiding the division by mm.
            const int level = var == Size1 ? meanLevel : Index(lumsum);
            const float mm = level * K;
            gain = level > 0 ? (s * s / mm) * std::pow(mm / s, 0.0625f) + (1.0f - s) : 1.0f - s;
            break;
        }
        case MeanDiff: {
            const float hh = 1.0f / std::sqrt(std::sqrt(ca.r * ca.g * ca.b + 0.001f));
            const float f = s * (lum0 + 0.001f) / (lumsum + 0.001f);
            ce = F3{(1 - s) * cb.r + f * hh * ca.r, (1 - s) * cb.g + f * hh * ca.g, (1 - s) * cb.b + f * hh * ca.b};
            scaled = false;
            break;
        }
        }
        if (scaled)
            ce = F3{cb.r * gain, cb.g * gain, cb.b * gain};
        // Damping.
        const float A = std::min(1.0f, std::max(0.0f, q.lumr * ce.r + q.lumg * ce.g + q.lumb * ce.b));
        const float damp = 1.0f - 0.7f * A;
        // hd is 1 at lum0 = 0 or 1 and 0 at 0.5, so the ends keep cb. At mid grey the result is
        // cb·(1 - damp) + ce·damp; an effect colour with A = 1 keeps 30 %.
        const float hd = std::pow((0.5f - lum0) * 2.0f, 6.0f), vd = 1.0f - hd;
        auto dd = [&](float b, float e) { return b * ((1.0f - damp) * vd + hd) + e * (damp * vd); };
        ce = F3{dd(cb.r, ce.r), dd(cb.g, ce.g), dd(cb.b, ce.b)};
        // Edge protection.
        if (q.tmedgeprotectmul >= 0.001f) {
            const float e = 1.0f - std::pow(Index(lumdist * s) * K, q.tmedgeprotectexp) * q.tmedgeprotectmul;
            ce = F3{cb.r * (1 - e) + ce.r * e, cb.g * (1 - e) + ce.g * e, cb.b * (1 - e) + ce.b * e};
        }
        // The curve is read at the float lum0 level only where lum0 came from float weights.
        // Otherwise it is read at the picture level C.
        const bool lum0Index = (m == Fattal || m == GradLum || m == IterFattal) && var != Size1;
        const float sc = curve[lum0Index ? Index(lum0) : C];
        // The curve value is the share of the effect: 0 keeps the source colour, 1 takes ce.
        return F3{c0.r * (1 - sc) + ce.r * sc, c0.g * (1 - sc) + ce.g * sc, c0.b * (1 - sc) + ce.b * sc};
    }

    // The written pixel: reduced and size-1 clamp; the full task composes with the layer
    // mode, opacity and geometry of the record (row 6, row 7).
    void Expected(int x, int y, Variant var, uint16_t out[3]) const
    {
        const size_t px = (size_t)y * w + x;
        if (var == Full) {
            // A geometry opacity that is not above 0 (NaN included) leaves the source, passed
            // through RoundTrip.
            const float g = q.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 7, &q) : 1.0f;
            if (!(g > 0.0f)) {
                for (int c = 0; c < 3; ++c)
                    out[c] = tonaltest::RoundTrip(src[px * 3 + c]);
                return;
            }
            const F3 r = Pixel(x, y, var);
            const float e[3] = {r.r, r.g, r.b};
            for (int c = 0; c < 3; ++c)
                out[c] = tonaltest::Compose(src[px * 3 + c], e[c], (int)q.p[6][0], q.p[6][1] * 0.01f, g);
            return;
        }
        const F3 r = Pixel(x, y, var);
        const float e[3] = {r.r, r.g, r.b};
        // Truncated to 16 bits, with values out of 0..1 clamped by Index.
        for (int c = 0; c < 3; ++c)
            out[c] = (uint16_t)Index(e[c]);
    }
};

}  // namespace tmtest
