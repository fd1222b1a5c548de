// Plain scalar references of the non-local-means de-noise kernels, written from their
// rules: clipped patch and search window everywhere, exp per weight, no tables, no bands.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/RZ_types.h"
#include "tests/engine/testsupport.h"

namespace nlmtest {

using testsupport::Picture16;

constexpr float kC = 1.5259022e-5f;  // 1/65535 in single precision

// Luminance de-noise of channel ch at (x, y): patch radius K, search radius S, filter width
// h, masking curve flat at mk, plain (reduced) form. *candidates receives the candidate count.
inline uint16_t LumReference(const Picture16& s, int w, int h, const RZ_Params& p, int K, int S, float hw, float mk,
                             int x, int y, int ch, int* candidates = nullptr)
{
    auto F = [&](int xx, int yy, int k) { return s[((size_t)yy * w + xx) * 3 + k] * kC; };
    auto L = [&](int xx, int yy) { return (F(xx, yy, 0) * p.lumr + F(xx, yy, 1) * p.lumg) + F(xx, yy, 2) * p.lumb; };
    const int above = std::min(K, y), below = std::min(K, h - 1 - y);
    const int left = std::min(K, x), right = std::min(K, w - 1 - x);
    double W = 0, sum = 0;
    int n = 0;
    for (int yc = std::max(y - S, above); yc <= std::min(y + S, h - 1 - below); ++yc) {
        const int half = S - std::abs(yc - y);
        for (int xc = std::max(x - half, left); xc <= std::min(x + half, w - 1 - right); ++xc) {
            float num = 0, den = 0;
            for (int py = -above; py <= below; ++py)
                for (int px = std::max(-(K - std::abs(py)), -left); px <= std::min(K - std::abs(py), right); ++px) {
                    const float wt = std::exp(-(float)(px * px + py * py));
                    const float d = L(xc + px, yc + py) - L(x + px, y + py);
                    num += wt * d * d;
                    den += wt;
                }
            const int i = (int)(num * (65535.0f / den));
            const double t = i * (double)kC;
            const double om = std::exp(-t * t / ((double)hw * hw));
            W += om;
            sum += om * F(xc, yc, ch);
            ++n;
        }
    }
    if (candidates)
        *candidates = n;
    const double v = F(x, y, ch) * (1.0 - mk) + sum * (mk / W);
    return (uint16_t)(int)(65535.0 * std::min(1.0, std::max(0.0, v)));
}

// Colour de-noise of channel ch at (x, y): each channel's own patches and weights.
inline uint16_t ColourReference(const Picture16& s, int w, int h, int P, int S, float tau, float mk, int x, int y,
                                int ch, int* candidates = nullptr)
{
    auto I = [&](int xx, int yy) { return s[((size_t)yy * w + xx) * 3 + ch] * kC; };
    const int top = std::max(-P, -y), bottom = std::min(P, h - 1 - y);
    const int left = std::max(-P, -x), right = std::min(P, w - 1 - x);
    double A = 0, B = 0;
    int n = 0;
    for (int cy = std::max(y - S, -top); cy <= std::min(y + S, h - 1 - bottom); ++cy) {
        const int half = S - std::abs(cy - y);
        for (int cx = std::max(x - half, -left); cx <= std::min(x + half, w - 1 - right); ++cx) {
            float num = 0, den = 0;
            for (int dy = top; dy <= bottom; ++dy)
                for (int dx = std::max(left, -(P - std::abs(dy))); dx <= std::min(right, P - std::abs(dy)); ++dx) {
                    const float wt = std::exp(-(float)(dx * dx + dy * dy));
                    const float d = I(x + dx, y + dy) - I(cx + dx, cy + dy);
                    num += wt * d * d;
                    den += wt;
                }
            const int D = (int)((65535.0f / den) * num);
            const double t = D * (double)kC;
            const double v = std::exp(-t * t / ((double)tau * tau));
            A += v * I(cx, cy);
            B += v;
            ++n;
        }
    }
    if (candidates)
        *candidates = n;
    const double m = (A / B) * mk + I(x, y) * (1.0 - mk);
    return (uint16_t)(int)(65535.0 * std::min(1.0, std::max(0.0, m)));
}

// A smooth picture with seeded noise: patches resemble each other at a useful width.
inline Picture16 Soft(int w, int h, uint32_t seed, int noise = 2500)
{
    Picture16 p = testsupport::RampPicture(w, h);
    const Picture16 n = testsupport::NoisePicture(w, h, seed, 3, noise);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = (uint16_t)std::min(65535, p[i] / 2 + 15000 + n[i]);
    return p;
}

}  // namespace nlmtest
