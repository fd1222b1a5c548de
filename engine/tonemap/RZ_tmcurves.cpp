// Tone curves of the local-mean tone mappers (see RZ_tmcurves.h).
#include "tonemap/RZ_tmcurves.h"

#include "frame/RZ_lutpasses.h"

namespace {

// Weighted luminance of c, limited to 0..1.
inline float ClampedLum(RZ_float3 c, RZ_float3 k)
{
    return RZ_clamp(k.x * c.x + k.y * c.y + k.z * c.z, 0.0f, 1.0f);
}

// ((0.5 - lum0) x 2)^6: 0 at mid grey, 1 at black and white.
inline float DarkShare(float lum0)
{
    // e spans -1..1 for lum0 in 0..1, and the even power drops its sign. Three multiplications
    // replace a pow call. Example: lum0 0.25 gives e = 0.5 and a share of 0.015625.
    const float e = (0.5f - lum0) * 2.0f;
    const float e2 = e * e;
    return e2 * e2 * e2;
}

// 1 / |c|, 0 for black.
inline float InverseLength(RZ_float3 c)
{
    const float n = RZ_length(c);
    return n > 0.0f ? 1.0f / n : 0.0f;
}

}  // namespace

RZ_float3 RZ_calcTMtonecompressionfromtable(RZ_float3 c, float lum0, float strength)
{
    // For strength 0..1, v runs 0.01..1 and is never zero, so the later t / v is defined. Example:
    // strength 0.5 gives v = 0.505; lum0 0.8 gives t = 0.305, then 0.305 / 0.505 ≈ 0.604.
    const float v = 0.99f * strength + 0.01f;
    float t = lum0 - (1.0f - v);
    // The negated test also returns the colour unchanged when t is NaN, not only when it is 0 or
    // below.
    if (!(t > 0.0f))
        return c;
    t = t / v;
    return RZ_float3{t * RZ_litemp_table[RZ_TMtableIndex(c.x)] + (1.0f - t) * c.x,
                     t * RZ_litemp_table[RZ_TMtableIndex(c.y)] + (1.0f - t) * c.y,
                     t * RZ_litemp_table[RZ_TMtableIndex(c.z)] + (1.0f - t) * c.z};
}

void RZ_calcTMtonecompressionfromtable_Pointer(const RZ_float3* src, RZ_float3* dst, float lum0, float strength)
{
    *dst = RZ_calcTMtonecompressionfromtable(*src, lum0, strength);
}

RZ_float3 RZ_calcTMdampdark(RZ_float3 color0b, RZ_float3 colore, RZ_float3 lumkonv, float l, float lum0)
{
    const float damp = 1.0f - ClampedLum(colore, lumkonv) * l;
    const float h = DarkShare(lum0);
    const float v = 1.0f - h;
    // The two weights sum to v + h = 1, so the result stays a convex blend of color0b and colore
    // whatever damp is.
    const float a = (1.0f - damp) * v + h;
    const float b = damp * v;
    return RZ_float3{color0b.x * a + colore.x * b, color0b.y * a + colore.y * b, color0b.z * a + colore.z * b};
}

void RZ_calcTMdampdark_Pointer(const RZ_float3* color0b, RZ_float3* colore, const RZ_float3* lumkonv, float l,
                               float lum0)
{
    *colore = RZ_calcTMdampdark(*color0b, *colore, *lumkonv, l, lum0);
}

RZ_float3 RZ_calcTMedgeprotect_table(RZ_float3 color0b, RZ_float3 colore, float lumdist, float strength)
{
    // The index is clamped, so a product lumdist x strength above 1 reads the last table entry.
    const float e = RZ_eptemp_table[RZ_TMtableIndex(lumdist * strength)];
    return RZ_TMmix(color0b, colore, e);
}

RZ_float3 RZ_calcTMtonecompression(RZ_float3 c, float lum0, float strength)
{
    const float v = 0.99f * strength + 0.01f;
    // Dividing before the test keeps the sign of t, since v is positive; it matches the table form
    // for strength in 0..1.
    const float t = (lum0 - (1.0f - v)) / v;
    if (!(t > 0.0f))
        return c;
    // q runs 1.001..2.0 for strength 0..1; with q above 1, c^q falls below c for c in (0, 1), so
    // the blend darkens.
    const float q = 0.999f * strength + 1.0f + 0.001f;
    return RZ_float3{(1.0f - t) * c.x + t * RZ_pow(c.x, q), (1.0f - t) * c.y + t * RZ_pow(c.y, q),
                     (1.0f - t) * c.z + t * RZ_pow(c.z, q)};
}

RZ_float3 RZ_calcTMdampbrightness(RZ_float3 color0, RZ_float3 colore, RZ_float3 lumkonv, float l)
{
    const float g = 1.0f - ClampedLum(colore, lumkonv) * l;
    return RZ_TMmix(color0, colore, g);
}

RZ_float3 RZ_calcTMdarkcompression(RZ_float3 color0, RZ_float3 colore, float lum0)
{
    return RZ_TMmix(color0, colore, 1.0f - DarkShare(lum0));
}

RZ_float3 RZ_calcTMedgeprotect(RZ_float3 color0, RZ_float3 colore, float lumdist, float strength, float exponent,
                               float multiplier)
{
    // lumdist x strength of 0 gives pow 0 for a positive exponent, so v = 1 and the effect colour
    // is kept whole.
    const float v = RZ_clamp(1.0f - RZ_pow(lumdist * strength, exponent) * multiplier, 0.0f, 1.0f);
    return RZ_TMmix(color0, colore, v);
}

RZ_float3 RZ_calcTMdetail(RZ_float3 colore, float lumdet, float detail, float microdetail)
{
    const float n = InverseLength(colore);
    // With detail 0, f is 1 and colore is returned unscaled.
    const float f = (1.0f - detail) + ((1.0f + RZ_TM_MAKRO_MUL * lumdet) * (1.0f - microdetail) +
                                       (1.0f + RZ_TM_MIKRO_MUL * n * lumdet) * microdetail) *
                                          detail;
    return RZ_TMscale(colore, f);
}

RZ_float3 RZ_calcTMdampdetdark(RZ_float3 color0b, RZ_float3 colore, RZ_float3 lumkonv, float l, float lumdet,
                               float detail, float microdetail, float lum0)
{
    const float damp = 1.0f - ClampedLum(colore, lumkonv) * l;
    const float h = DarkShare(lum0);
    const float n = InverseLength(colore);
    const float D = (1.0f + RZ_TM_MIKRO_MUL * n * lumdet) * microdetail +
                    (1.0f + RZ_TM_MAKRO_MUL * lumdet) * (1.0f - microdetail);
    // Here the weights a + b sum to F + h rather than 1, so a detail factor D above 1 scales the
    // blend up.
    const float F = ((1.0f - detail) + D * detail) * (1.0f - h);
    const float a = (1.0f - damp) * F + h;
    const float b = damp * F;
    return RZ_float3{color0b.x * a + colore.x * b, color0b.y * a + colore.y * b, color0b.z * a + colore.z * b};
}
