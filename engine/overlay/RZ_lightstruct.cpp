// Light structures: the table and row tasks of light, glow, firework and spot, and the hue
// and saturation shift of the light and tone structures.
#include <cmath>

#include "RZ_interpol.h"
#include "colour/RZ_colourhsv.h"
#include "core/RZ_prepass.h"
#include "frame/RZ_curves.h"
#include "overlay/RZ_overlay.h"

RZ_float3 RZ_OverlayShiftColour(RZ_float3 c, float hueShift, float satShift, bool mixBack)
{
    float H = 0.0f, S = 0.0f, V = 0.0f;
    // When the HSV conversion reports failure, the shift starts from H = S = V = 0 instead of from
    // partly filled values.
    if (!RZ_ColourToHSV(c.x, c.y, c.z, &H, &S, &V))
        H = S = V = 0.0f;
    V = RZ_clamp(V, 0.0f, 1.0f);
    // Example: S = 0.5 and satShift = -0.8 give -0.3, which is held at 0.001.
    const float S2 = RZ_clamp(S + satShift, 0.001f, 1.0f);
    // Example: hueShift 0.25 adds 90 degrees, so H = 300 becomes 390 and wraps to 30.
    const float H2 = RZ_ColourWrapHue(H + 360.0f * hueShift);
    float out[3] = {c.x, c.y, c.z};
    RZ_ColourFromHSV(H2, S2, V, out);
    // The mix back happens only for a positive satShift; zero, negative or NaN shifts return the
    // shifted colour unchanged.
    if (!mixBack || !(satShift > 0.0f))
        return RZ_float3{out[0], out[1], out[2]};
    // A stronger saturation pulls bright colours back toward the unshifted one.
    const float a = (c.x + c.y + c.z) * 0.33333f;
    // Example: c = (0.9, 0.9, 0.6) gives a ≈ 0.8, so each channel is 0.2 of the shifted value plus
    // 0.8 of the original.
    return RZ_float3{out[0] * (1.0f - a) + c.x * a, out[1] * (1.0f - a) + c.y * a,
                     out[2] * (1.0f - a) + c.z * a};
}

void RZ_OverlayMaskCurve(TaskFuncParams tp, int row)
{
    const float* c = tp.params->p[row];
    // Only the entries [yfrom, yto) are written, so several tasks can fill one table side by side;
    // the x coordinates come from the even indices and the y coordinates from the odd ones.
    RZ_cubicSplineTable(tp.yfrom, tp.yto, RZ_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10],
                        c[1], c[3], c[5], c[7], c[9], c[11]);
}

void RZ_TaskPre1_calcPixelStructureLight(TaskFuncParams tp) { RZ_OverlayMaskCurve(tp, 5); }

void RZ_TaskPre1_calcPixelStructureFirework(TaskFuncParams tp)
{
    // tp.pv must point at the overlay record, because the exponent is read from it.
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = powf((float)i * RZ_FRAME_TOFLOAT, v.exponent);
}

void RZ_TaskPre1_calcPixelStructureGlow(TaskFuncParams tp)
{
    RZ_OverlayMaskCurve(tp, 7);
    // Glow fills both tables over the same entry range: the row-7 mask into RZ_temp2_table and the
    // power curve into RZ_temp_table.
    RZ_TaskPre1_calcPixelStructureFirework(tp);
}

void RZ_TaskPre1_calcPixelStructureSpot(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_itemp_table[i] = (int)(powf((float)i * RZ_FRAME_TOFLOAT, v.exponent) * 65535.0f);
}

namespace {

// Only the top is capped; a value below 0 passes through.
inline float Cap(float c) { return c > 1.0f ? 1.0f : c; }

// Mask curve at the picture pixel's luminance.
inline float MaskAt(const RZ_OverlayV& v, RZ_float3 P)
{
    const RZ_Params& p = *v.params;
    const float lum = p.lumr * P.x + p.lumg * P.y + p.lumb * P.z;
    // Example: a luminance of 0.5 reads entry 32767, and a luminance of exactly 1 reads entry
    // 65535.
    return RZ_temp2_table[(int)(lum * 65535.0f) & 0xffff];
}

inline RZ_float3 LayerPixel(const RZ_OverlayV& v, int x, int y)
{
    // The layer may have a different channel count from the picture, so its stride is
    // layerchannels.
    return RZ_FrameReadPixel(v.layer + ((size_t)y * (size_t)v.width + (size_t)x) * (size_t)v.layerchannels);
}

// Each light's effect on picture pixel P at (x, y), capped at 1; *none is set when the
// pixel gets no light at all, so the reduced task keeps the picture's value exactly.
struct LightFx {
    static RZ_float3 Effect(const RZ_OverlayV& v, RZ_float3 P, int x, int y, bool* none)
    {
        const float K = MaskAt(v, P);
        if (K == 0.0f) {
            *none = true;
            return P;
        }
        // The picture spans half the texture, and texpos moves the window. With texpos 0, x runs
        // over 0.5..1 of texwidth; with texpos 1, it runs over 0..0.5.
        const float tx = ((float)x * (1.0f / (float)v.width) * 0.5f + 0.5f * (1.0f - v.texpos[0])) * (float)v.texwidth;
        const float ty = ((float)y / (float)v.height * 0.5f + 0.5f * (1.0f - v.texpos[1])) * (float)v.texheight;
        const RZ_float3 T = RZ_tex2D16intBilinear(v.texwidth, v.texheight,
                                                  static_cast<const unsigned short*>(v.texture), tx, ty);
        const RZ_float3 L = RZ_OverlayShiftColour(T, v.hueshift, v.satshift);
        const float s = v.strength;
        // This simplifies to p + K x s x l. Example: p 0.5, l 0.8, s 0.5, K 0.5 gives 0.7.
        auto one = [K, s](float p, float l) { return Cap(p * (1.0f - K) + (l * s + p) * K); };
        return RZ_float3{one(P.x, L.x), one(P.y, L.y), one(P.z, L.z)};
    }
};

// Glow and firework: the power curve of the picture channel, brightened by the shifted
// light pixel; the glow is weighed by the mask curve.
template <bool Masked>
struct PowerFx {
    static RZ_float3 Effect(const RZ_OverlayV& v, RZ_float3 P, int x, int y, bool* none)
    {
        const RZ_float3 G = LayerPixel(v, x, y);
        // A layer pixel with no channel above 0 leaves the picture untouched, without a lookup or
        // a colour shift.
        if (!(G.x > 0.0f || G.y > 0.0f || G.z > 0.0f)) {
            *none = true;
            return P;
        }
        // Firework skips the mask lookup by weighing with K = 1.
        const float K = Masked ? MaskAt(v, P) : 1.0f;
        if (K == 0.0f) {
            *none = true;
            return P;
        }
        const RZ_float3 F = RZ_OverlayShiftColour(G, v.hueshift, v.satshift);
        const float s = v.strength;
        auto one = [K, s](float p, float f) {
            const float sf = s * f;
            // Example: s x f = 0.5, p = 0.25 and exponent 2 give 0.125 + 0.03125 + 0.5 = 0.65625.
            const float lit = (1.0f - sf) * p + sf * RZ_temp_table[(int)(p * 65535.0f)] + sf;
            return Cap(Masked ? p * (1.0f - K) + lit * K : lit);
        };
        return RZ_float3{one(P.x, F.x), one(P.y, F.y), one(P.z, F.z)};
    }
};

struct SpotFx {
    static RZ_float3 Effect(const RZ_OverlayV& v, RZ_float3 P, int x, int y, bool* none)
    {
        const RZ_float3 S = LayerPixel(v, x, y);
        const float a = S.x * v.colour[0] * v.strength, b = S.y * v.colour[1] * v.strength,
                    c = S.z * v.colour[2] * v.strength;
        *none = a == 0.0f && b == 0.0f && c == 0.0f;
        return RZ_float3{Cap(P.x + a), Cap(P.y + b), Cap(P.z + c)};
    }
};

template <class Fx>
void ReducedTask(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The source and destination rows are stepped by their own channel counts, since the two
        // may differ.
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
            bool none = false;
            const RZ_float3 e = Fx::Effect(v, RZ_FrameReadPixel(s), x, y, &none);
            if (none) {
                // Copying the raw 16-bit values keeps unlit pixels bit-identical, with no round
                // trip through float.
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            RZ_FrameWritePixel(d, e);
        }
    }
}

template <class Fx>
void FullTask(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v](RZ_float3 P, int x, int yy) {
            bool none = false;
            return Fx::Effect(v, P, x, yy, &none);
        });
}

}  // namespace

// Each effect has two tasks: the full one blends through RZ_FrameFullRow, and the reduced one
// writes the destination directly.
void RZ_Task_calcPixelStructureLight(TaskFuncParams tp) { FullTask<LightFx>(tp); }
void RZ_Task_calcPixelStructureLightReduced(TaskFuncParams tp) { ReducedTask<LightFx>(tp); }
void RZ_Task_calcPixelStructureGlow(TaskFuncParams tp) { FullTask<PowerFx<true>>(tp); }
void RZ_Task_calcPixelStructureGlowReduced(TaskFuncParams tp) { ReducedTask<PowerFx<true>>(tp); }
void RZ_Task_calcPixelStructureFirework(TaskFuncParams tp) { FullTask<PowerFx<false>>(tp); }
void RZ_Task_calcPixelStructureFireworkReduced(TaskFuncParams tp) { ReducedTask<PowerFx<false>>(tp); }
void RZ_Task_calcPixelStructureSpot(TaskFuncParams tp) { FullTask<SpotFx>(tp); }
void RZ_Task_calcPixelStructureSpotReduced(TaskFuncParams tp) { ReducedTask<SpotFx>(tp); }
