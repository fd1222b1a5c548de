// Tone curves of the local-mean tone mappers: light compression of the source colour,
// brightness and dark damping of the effect colour, and edge protection, each applied per
// pixel after a member's own rule. The forms in use read 65536-entry tables
// (RZ_litemp_table, RZ_eptemp_table of frame/RZ_lutpasses.h) so that no power function
// runs per pixel; the direct forms and the two detail curves are complete counterparts
// that no kernel calls at present.
//
// Colours are three floats, nominally 0..1; lum0 is the pixel's luminance 0..1; lumkonv the
// luminance weights (lumr, lumg, lumb). Every function is pure (reads its arguments and
// the two tables only) and may run on any number of threads while the tables stay put.
#pragma once

#include <cstdint>

#include "core/RZ_math.h"
#include "tonal/RZ_tonalpass.h"

// Damping strength every kernel passes (share of the effect withdrawn at luminance 1).
#define RZ_TM_DAMPBRIGHTNESS 0.7f
// Factors of the macro and micro detail curves.
#define RZ_TM_MAKRO_MUL 1.3f
#define RZ_TM_MIKRO_MUL 5.0f

// a x (1 - t) + b x t, channel by channel.
inline RZ_float3 RZ_TMmix(RZ_float3 a, RZ_float3 b, float t)
{
    return RZ_float3{a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t, a.z * (1.0f - t) + b.z * t};
}

// c x f, channel by channel.
inline RZ_float3 RZ_TMscale(RZ_float3 c, float f) { return RZ_float3{c.x * f, c.y * f, c.z * f}; }

// Index of a 65536-entry table from a value in 0..1 scaled by 65535: (int)(value x 65535),
// limited to 0..65535 (values outside 0..1 read the first or last entry rather than a
// wrapped one).
inline int RZ_TMtableIndex(float value)
{
    return RZ_TonalIndex(value * 65535.0f);
}

// Light compression from RZ_litemp_table: v = 0.99 strength + 0.01, t = lum0 - (1 - v);
// t not above 0 returns the colour unchanged, else t /= v and each channel c becomes
// t x RZ_litemp_table[c] + (1 - t) x c.
RZ_float3 RZ_calcTMtonecompressionfromtable(RZ_float3 c, float lum0, float strength);
// The same arithmetic from and into colour pointers (the 3 x 3 tasks' form).
void RZ_calcTMtonecompressionfromtable_Pointer(const RZ_float3* src, RZ_float3* dst, float lum0,
                                               float strength);

// Brightness and dark damping: A = clamp(lumkonv . colore, 0, 1), damp = 1 - A x l,
// h = ((0.5 - lum0) x 2)^6, v = 1 - h; result = color0b x ((1 - damp) v + h) +
// colore x damp v. So an effect colour of luminance 1 keeps (1 - l) of the effect, and
// lum0 at 0 or 1 returns color0b.
RZ_float3 RZ_calcTMdampdark(RZ_float3 color0b, RZ_float3 colore, RZ_float3 lumkonv, float l, float lum0);
// The same, writing the result over *colore.
void RZ_calcTMdampdark_Pointer(const RZ_float3* color0b, RZ_float3* colore, const RZ_float3* lumkonv,
                               float l, float lum0);

// Edge protection from RZ_eptemp_table: e = table[lumdist x strength x 65535] (index
// limited to 0..65535), result = color0b x (1 - e) + colore x e.
RZ_float3 RZ_calcTMedgeprotect_table(RZ_float3 color0b, RZ_float3 colore, float lumdist, float strength);

// Direct forms (power functions, no table).
// Light compression: t = (lum0 - (1 - v)) / v with v as above; t > 0 gives
// (1 - t) c + t c^q, q = 0.999 strength + 1.001; else unchanged.
RZ_float3 RZ_calcTMtonecompression(RZ_float3 c, float lum0, float strength);
// Brightness damping alone: g = 1 - clamp(lumkonv . colore, 0, 1) x l;
// result = colore x g + color0 x (1 - g).
RZ_float3 RZ_calcTMdampbrightness(RZ_float3 color0, RZ_float3 colore, RZ_float3 lumkonv, float l);
// Dark compression alone: v = 1 - ((0.5 - lum0) x 2)^6; result = color0 (1 - v) + colore v.
RZ_float3 RZ_calcTMdarkcompression(RZ_float3 color0, RZ_float3 colore, float lum0);
// Edge protection: v = clamp(1 - (lumdist x strength)^exponent x multiplier, 0, 1);
// result = color0 (1 - v) + colore v.
RZ_float3 RZ_calcTMedgeprotect(RZ_float3 color0, RZ_float3 colore, float lumdist, float strength,
                               float exponent, float multiplier);
// Detail: n = 1 / |colore|; f = (1 - detail) + ((1 + 1.3 lumdet)(1 - microdetail) +
// (1 + 5 n lumdet) microdetail) detail; result = colore x f. A black colore gives f from
// n = 0 rather than an infinite n.
RZ_float3 RZ_calcTMdetail(RZ_float3 colore, float lumdet, float detail, float microdetail);
// Damping with detail: brightness damping, the detail factor, then dark compression
// (A, damp, h as RZ_calcTMdampdark; D = (1 + 5 n lumdet) microdetail +
// (1 + 1.3 lumdet)(1 - microdetail); F = ((1 - detail) + D detail)(1 - h);
// result = color0b ((1 - damp) F + h) + colore damp F).
RZ_float3 RZ_calcTMdampdetdark(RZ_float3 color0b, RZ_float3 colore, RZ_float3 lumkonv, float l,
                               float lumdet, float detail, float microdetail, float lum0);
