// Row tasks of the texture overlays: the motif and flag overlays and the relief structures
// (puzzle, waves, metal, paper, cracks, linen, cloth, stone), which wrap their texture
// around the picture, and the whole-picture overlays (vignette, projection, film frame,
// double exposure), which clamp it at its edges.
//
// Every kernel is one row context: built once per row from the overlay record (what the
// row shares), it gives the effect colour e of a pixel. The full task hands e to the
// frame's blending row (geometry weight, layer type, opacity); the reduced task writes e
// directly, limited to the 16-bit range. The tasks read the source (the displacing
// kernels anywhere in it) and write only their rows of the record's destination, which
// the drivers point at the scratch buffer.
#include <cmath>

#include "RZ_interpol.h"
#include "colour/RZ_colourhsv.h"
#include "overlay/RZ_overlay.h"

namespace {

const uint8_t* Texels8(const RZ_OverlayV& v) { return static_cast<const uint8_t*>(v.texture); }

inline void WriteClamped(uint16_t* d, RZ_float3 e)
{
    d[0] = RZ_clampU16(65535.0f * e.x);
    d[1] = RZ_clampU16(65535.0f * e.y);
    d[2] = RZ_clampU16(65535.0f * e.z);
}

// Reduced writing of most kernels: e limited to 0..1 on the 16-bit scale.
template <class Row>
struct ClampedWrite {
    void Write(uint16_t* d, const uint16_t* s, int x) const
    {
        WriteClamped(d, static_cast<const Row*>(this)->Effect(RZ_FrameReadPixel(s), x));
    }
};

template <class Row>
void FullTask(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const Row row(v, y);
        RZ_FrameFullRow(v, y, [&row](RZ_float3 c, int x, int) { return row.Effect(c, x); });
    }
}

template <class Row>
void ReducedTask(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const Row row(v, y);
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3)
            row.Write(d, s, x);
    }
}

// Source sample at a displaced position (bilinear, clamped to the picture).
inline RZ_float3 Displaced(const RZ_OverlayV& v, float x, float y)
{
    return RZ_tex2D16intBilinear(v.width, v.height, v.source, x, y);
}

// Texel scale of the centred-tile mapping: one tile is min(W, H) / repeat pixels a side.
inline float TileScale(const RZ_OverlayV& v)
{
    return v.repeat / RZ_min((float)v.width, (float)v.height);
}

// ---- motifs and flags -------------------------------------------------------------------

// Motif (multiply): the texture covers the picture, centred, its longer side cut.
struct MotivRow : ClampedWrite<MotivRow> {
    const RZ_OverlayV& v;
    float ty, fx;
    MotivRow(const RZ_OverlayV& o, int y) : v(o)
    {
        const float A = (float)v.width / (float)v.height, B = (float)v.texwidth / (float)v.texheight;
        fx = A >= B ? 1.0f : A / B;
        const float fy = A >= B ? B / A : 1.0f;
        ty = (((float)y / (float)v.height - 0.5f) * fy + 0.5f) * (float)v.texheight;
    }
    RZ_float3 Effect(RZ_float3 c, int x) const
    {
        const float tx = (((float)x / (float)v.width - 0.5f) * fx + 0.5f) * (float)v.texwidth;
        const RZ_float3 t = RZ_tex2D8intBilinearSeemless(v.texwidth, v.texheight, Texels8(v), tx, ty);
        const float s = v.strength;
        return RZ_float3{c.x * t.x * s + c.x * (1.0f - s), c.y * t.y * s + c.y * (1.0f - s),
                         c.z * t.z * s + c.z * (1.0f - s)};
    }
};

// Texture coordinates of the stretched mapping with `repeat` textures across each side.
struct Stretched {
    float ty, kx;
    Stretched(const RZ_OverlayV& v, int y)
        : ty((1.0f / (float)v.height) * v.repeat * (float)v.texheight * (float)y),
          kx((1.0f / (float)v.width) * v.repeat * (float)v.texwidth)
    {
    }
};

// Flags (mix): one texture stretched over the picture.
struct FlagsRow : ClampedWrite<FlagsRow>, Stretched {
    const RZ_OverlayV& v;
    FlagsRow(const RZ_OverlayV& o, int y) : Stretched(o, y), v(o) {}
    RZ_float3 Effect(RZ_float3 c, int x) const
    {
        const RZ_float3 t = RZ_tex2D8intBilinearSeemless(v.texwidth, v.texheight, Texels8(v), kx * (float)x, ty);
        const float s = v.strength;
        return RZ_float3{s * t.x + c.x * (1.0f - s), s * t.y + c.y * (1.0f - s), s * t.z + c.z * (1.0f - s)};
    }
};

// ---- relief structures ------------------------------------------------------------------

// Puzzle: light (lx, ly, 1) on the normal map's normal (red - 0.5, blue - 0.5, 2); the
// shading table turns the cosine into the brightness factor.
struct PuzzleRow : Stretched {
    const RZ_OverlayV& v;
    float lightNorm;
    PuzzleRow(const RZ_OverlayV& o, int y) : Stretched(o, y), v(o)
    {
        lightNorm = v.light[0] * v.light[0] + v.light[1] * v.light[1] + 1.0f;
    }
    float Factor(int x) const
    {
        const RZ_float3 t = RZ_tex2D8intBilinearSeemless(v.texwidth, v.texheight, Texels8(v), kx * (float)x, ty);
        const float nx = t.x - 0.5f, ny = t.z - 0.5f;
        const float d = v.light[0] * nx + v.light[1] * ny + 2.0f;
        if (!(d > 0.0f))
            return 0.0f;
        const int index = (int)(65535.0f * d / sqrtf((nx * nx + ny * ny + 4.0f) * lightNorm));
        return RZ_temp_table[index & 0xffff];
    }
    RZ_float3 Effect(RZ_float3 c, int x) const
    {
        const float f = Factor(x);
        return RZ_float3{c.x * f, c.y * f, c.z * f};
    }
    // The reduced task scales the 16-bit values themselves.
    void Write(uint16_t* d, const uint16_t* s, int x) const
    {
        const float f = Factor(x);
        d[0] = RZ_clampU16((float)s[0] * f);
        d[1] = RZ_clampU16((float)s[1] * f);
        d[2] = RZ_clampU16((float)s[2] * f);
    }
};

// Refraction and shading of a normal map (wave and metal): the slopes A, B from red and
// blue, the source displaced by o = relief x displacement along them and the light's
// squared cosine h.
struct Refraction {
    RZ_float3 P;
    float h;
    Refraction(const RZ_OverlayV& v, RZ_float3 t, float x, float y)
    {
        const float A = -(16.0f * t.x - 8.0f), B = -(16.0f * t.z - 8.0f);
        const float o = v.relief * v.displacement;
        P = Displaced(v, x - o * A, y + o * B);
        const float lx = v.light[0], ly = v.light[1];
        h = lx * A + ly * B + 1.0f;
        if (h > 0.0f) {
            h = h / sqrtf((A * A + B * B + 1.0f) * (lx * lx + ly * ly + 1.0f));
            h *= h;
        } else {
            h = 0.0f;
        }
    }
    // ((1 - K) P + K) L with K = N sqrt(s), L = h sqrt(s / 0.4) + 1 - s + s N.
    RZ_float3 Lit(float s, float N) const
    {
        const float K = N * sqrtf(s);
        const float L = h * sqrtf(s / 0.4f) + (1.0f - s + s * N);
        return RZ_float3{(P.x * (1.0f - K) + K) * L, (P.y * (1.0f - K) + K) * L, (P.z * (1.0f - K) + K) * L};
    }
};

// Wave: one normal map stretched over the picture; the brightness term from the
// displaced picture's mean.
struct WaveRow : ClampedWrite<WaveRow> {
    const RZ_OverlayV& v;
    float y, ty, kx;
    WaveRow(const RZ_OverlayV& o, int row)
        : v(o), y((float)row), ty((float)o.texheight * (1.0f / (float)o.height) * (float)row),
          kx((float)o.texwidth * (1.0f / (float)o.width))
    {
    }
    RZ_float3 Effect(RZ_float3, int x) const
    {
        const RZ_float3 t = RZ_tex2D8intBilinearSeemless(v.texwidth, v.texheight, Texels8(v), kx * (float)x, ty);
        const Refraction r(v, t, (float)x, y);
        const float J = (r.P.x + r.P.y + r.P.z) * 0.33333f;
        return r.Lit(v.relief, 2.0f * J - 1.0f);
    }
};

// Texture coordinates of the centred tiles.
struct CentredTiles {
    float y, ty, qx;
    CentredTiles(const RZ_OverlayV& v, int row)
    {
        const float q = TileScale(v);
        y = (float)row;
        ty = (y - 0.5f * (float)v.height) * (float)v.texheight * q;
        qx = (float)v.texwidth * q;
    }
    float Tx(const RZ_OverlayV& v, int x) const { return ((float)x - 0.5f * (float)v.width) * qx; }
};

// Metal: tiled normal map; the brightness term from the texture's green.
struct MetalRow : ClampedWrite<MetalRow>, CentredTiles {
    const RZ_OverlayV& v;
    MetalRow(const RZ_OverlayV& o, int row) : CentredTiles(o, row), v(o) {}
    RZ_float3 Effect(RZ_float3, int x) const
    {
        const RZ_float3 t = RZ_tex2D8intBilinearSeemless(v.texwidth, v.texheight, Texels8(v), Tx(v, x), ty);
        const Refraction r(v, t, (float)x, y);
        return r.Lit(v.relief, 2.0f * t.y - 1.0f);
    }
};

// Paper: tiled; red and blue displace, green shades in the tint's ratios.
struct PaperRow : ClampedWrite<PaperRow>, CentredTiles {
    const RZ_OverlayV& v;
    float tint[3];
    PaperRow(const RZ_OverlayV& o, int row) : CentredTiles(o, row), v(o)
    {
        float u[3];
        for (int c = 0; c < 3; ++c)
            u[c] = RZ_max(v.colour[c], 0.001f);
        const float M = RZ_max(RZ_max(u[0], u[1]), u[2]);
        for (int c = 0; c < 3; ++c)
            tint[c] = u[c] / M + 0.5f;
    }
    RZ_float3 Effect(RZ_float3, int x) const
    {
        const RZ_float3 t = RZ_tex2D8intBilinearSeemless(v.texwidth, v.texheight, Texels8(v), Tx(v, x), ty);
        const float a = v.displacement, s = v.relief;
        const RZ_float3 P = Displaced(v, (float)x + (2.0f * t.x - 1.0f) * a, y - (2.0f * t.z - 1.0f) * a);
        auto one = [&](float u, float p) { return (u * s * t.y + (1.0f - s)) * p; };
        return RZ_float3{one(tint[0], P.x), one(tint[1], P.y), one(tint[2], P.z)};
    }
};

// A height map g: the source displaced by (2 g - 1) x displacement along the diagonal and
// brightened by (gain g s + 1 - s).
inline RZ_float3 HeightShade(const RZ_OverlayV& v, float g, float gain, float x, float y)
{
    const float d = (2.0f * g - 1.0f) * v.displacement;
    const RZ_float3 P = Displaced(v, x - d, y + d);
    const float f = gain * g * v.relief + (1.0f - v.relief);
    return RZ_float3{f * P.x, f * P.y, f * P.z};
}

// Crack, linen and cloth: the tiled texture's green as height.
struct SurfaceRow : ClampedWrite<SurfaceRow>, CentredTiles {
    const RZ_OverlayV& v;
    SurfaceRow(const RZ_OverlayV& o, int row) : CentredTiles(o, row), v(o) {}
    RZ_float3 Effect(RZ_float3, int x) const
    {
        const float g = RZ_tex2D8intBilinearSeemlessG(v.texwidth, v.texheight, Texels8(v), Tx(v, x), ty);
        return HeightShade(v, g, 1.8f, (float)x, y);
    }
};

// Stone: the rotated 16-bit copy's green as height, tiles twice as large, shifted by the
// position (texpos) in tiles.
struct StoneRow : ClampedWrite<StoneRow> {
    const RZ_OverlayV& v;
    float y, ty, qx, x0;
    StoneRow(const RZ_OverlayV& o, int row) : v(o), y((float)row)
    {
        const float q = v.repeat / (2.0f * RZ_min((float)v.width, (float)v.height));
        const float TW = (float)v.texwidth, TH = (float)v.texheight;
        qx = q * TW;
        x0 = 0.5f * (float)v.width * q * TW + TW * v.texpos[0];
        ty = y * q * TH - (0.5f * (float)v.height * q * TH + TH * v.texpos[1]);
    }
    RZ_float3 Effect(RZ_float3, int x) const
    {
        const float g = RZ_tex2D16intBilinearSeemlessG(v.texwidth, v.texheight,
                                                       static_cast<const unsigned short*>(v.texture),
                                                       (float)x * qx - x0, ty);
        return HeightShade(v, g, 2.5f, (float)x, y);
    }
};

// ---- whole-picture overlays (edge-clamped textures) --------------------------------------

// Vignette: the texture's green in a window of 75 % of the texture, bent by the power r
// (per row directly, per column through the Pre1 table), moved by the position.
struct VignetteRow : ClampedWrite<VignetteRow> {
    const RZ_OverlayV& v;
    float Y;
    VignetteRow(const RZ_OverlayV& o, int y) : v(o)
    {
        const float t = ((float)y / (float)v.height - 0.5f) * 2.0f;
        const float ty = RZ_sign(t) * powf(fabsf(t), v.tablevalue);
        Y = ((0.5f * ty + 0.5f) * 0.75f + (1.0f - v.texpos[1]) * 0.25f) * (float)v.texheight;
    }
    RZ_float3 Effect(RZ_float3 c, int x) const
    {
        const float u = ((float)x / (float)v.width - 0.5f) * 2.0f;
        const float tx = RZ_sign(u) * RZ_temp_table[(int)(fabsf(u) * 65535.0f) & 0xffff];
        const float X = ((tx * 0.5f + 0.5f) * 0.75f + 0.25f * (1.0f - v.texpos[0])) * (float)v.texwidth;
        const float g =
            (float)RZ_tex2D8intBilinearGreenToInt(v.texwidth, v.texheight, Texels8(v), X, Y) / 65535.0f;
        const float a = v.strength;
        // Darkening (a >= 0) or brightening by |a| (1 - g); the result stays within 0..1.
        const float f = a >= 0.0f ? g * a + 1.0f - a : (2.0f - g) * (-a) + 1.0f + a;
        auto one = [f](float ch) { return RZ_clamp(ch * f, 0.0f, 1.0f); };
        return RZ_float3{one(c.x), one(c.y), one(c.z)};
    }
};

// Projection: the picture projected onto the texture's surface (green: depth and shadow,
// red: the surface's own brightness), magnified about the centre by 1 + green + q and
// turned by 180 degrees when mirrored; black outside the picture.
struct ProjectionRow : ClampedWrite<ProjectionRow> {
    const RZ_OverlayV& v;
    float y01, ty;
    ProjectionRow(const RZ_OverlayV& o, int y) : v(o)
    {
        y01 = (float)y / (float)v.height;
        ty = (float)v.texheight * y01;
    }
    RZ_float3 Effect(RZ_float3, int x) const
    {
        const float x01 = (float)x / (float)v.width;
        const RZ_float2 t = RZ_tex2D8intBilinearRG(v.texwidth, v.texheight, Texels8(v), (float)v.texwidth * x01, ty);
        const float z = 1.0f / (t.y + 1.0f + v.depthoffset);
        float sx = (x01 - 0.5f) * z + 0.5f, sy = (y01 - 0.5f) * z + 0.5f;
        if (v.mirror > 0.5f) {
            sx = 1.0f - sx;
            sy = 1.0f - sy;
        }
        RZ_float3 P{0.0f, 0.0f, 0.0f};
        if (sx >= 0.0f && sx < 1.0f && sy >= 0.0f && sy < 1.0f)
            P = Displaced(v, (float)v.width * sx, (float)v.height * sy);
        const float s = v.strength, b = (1.0f - s) * t.x, w = (1.0f - t.y) * 0.5f + 0.5f;
        return RZ_float3{(P.x * s + b) * w, (P.y * s + b) * w, (P.z * s + b) * w};
    }
};

// Film frame: the picture multiplied by the frame stretched over it, by strength s.
struct FilmframeRow {
    const RZ_OverlayV& v;
    float ty, kx;
    FilmframeRow(const RZ_OverlayV& o, int y)
        : v(o), ty((float)y / (float)o.height * (float)o.texheight),
          kx((float)o.texwidth / (float)o.width)
    {
    }
    RZ_float3 Mix(RZ_float3 c, int x, float s) const
    {
        const RZ_float3 t = RZ_tex2D8intBilinear(v.texwidth, v.texheight, Texels8(v), (float)x * kx, ty);
        return RZ_float3{(1.0f - s) * c.x + c.x * t.x * s, (1.0f - s) * c.y + c.y * t.y * s,
                         (1.0f - s) * c.z + c.z * t.z * s};
    }
    RZ_float3 Effect(RZ_float3 c, int x) const { return Mix(c, x, v.strength); }
    // The reduced task holds the strength to 0..1 first.
    void Write(uint16_t* d, const uint16_t* s, int x) const
    {
        WriteClamped(d, Mix(RZ_FrameReadPixel(s), x, RZ_clamp(v.strength, 0.0f, 1.0f)));
    }
};

// Double exposure: the second picture (half the texture, its window moved by the
// position) with its saturation shifted, contrasted and mixed in by strength, where the
// mask curve at the picture's luminance allows.
struct DoubleRow {
    const RZ_OverlayV& v;
    float ty, kx, x0;
    DoubleRow(const RZ_OverlayV& o, int y) : v(o)
    {
        ty = ((float)y / (float)v.height * 0.5f + 0.5f * (1.0f - v.texpos[1])) * (float)v.texheight;
        kx = 0.5f / (float)v.width;
        x0 = 0.5f * (1.0f - v.texpos[0]);
    }
    // The mixed colour m and the curve weight Y of pixel c at column x.
    RZ_float3 Mixed(RZ_float3 c, int x, float* Y) const
    {
        const RZ_float3 t =
            RZ_tex2D8intBilinear(v.texwidth, v.texheight, Texels8(v), ((float)x * kx + x0) * (float)v.texwidth, ty);
        float hue = 0.0f, sat = 0.0f, V = 0.0f;
        if (!RZ_ColourToHSV(t.x, t.y, t.z, &hue, &sat, &V))
            hue = sat = 0.0f;
        float n[3] = {V, V, V};
        RZ_ColourFromHSV(RZ_ColourWrapHue(hue), RZ_clamp(sat + v.saturation, 0.001f, 1.0f), V, n);
        const float s = v.strength, k = v.contrast;
        const RZ_Params& p = *v.params;
        *Y = RZ_temp2_table[(int)((p.lumr * c.x + p.lumg * c.y + p.lumb * c.z) * 65535.0f) & 0xffff];
        return RZ_float3{c.x * (1.0f - s) + ((n[0] - 0.5f) * k + 0.5f) * s,
                         c.y * (1.0f - s) + ((n[1] - 0.5f) * k + 0.5f) * s,
                         c.z * (1.0f - s) + ((n[2] - 0.5f) * k + 0.5f) * s};
    }
    static float Blend(float c, float m, float Y) { return c * (1.0f - Y) + m * Y; }
    RZ_float3 Effect(RZ_float3 c, int x) const
    {
        float Y = 0.0f;
        const RZ_float3 m = Mixed(c, x, &Y);
        return RZ_float3{RZ_min(Blend(c.x, m.x, Y), 1.0f), RZ_min(Blend(c.y, m.y, Y), 1.0f),
                         RZ_min(Blend(c.z, m.z, Y), 1.0f)};
    }
    // The reduced task clamps the mixed colour first; a curve outside 0..1 is clamped too.
    void Write(uint16_t* d, const uint16_t* s, int x) const
    {
        const RZ_float3 c = RZ_FrameReadPixel(s);
        float Y = 0.0f;
        const RZ_float3 m = Mixed(c, x, &Y);
        WriteClamped(d, RZ_float3{Blend(c.x, RZ_clamp(m.x, 0.0f, 1.0f), Y), Blend(c.y, RZ_clamp(m.y, 0.0f, 1.0f), Y),
                                  Blend(c.z, RZ_clamp(m.z, 0.0f, 1.0f), Y)});
    }
};

}  // namespace

#define RZ_TEXTURE_ROW_TASKS(name, Row)                                       \
    void RZ_Task_calcPixel##name(TaskFuncParams tp) { FullTask<Row>(tp); } \
    void RZ_Task_calcPixel##name##Reduced(TaskFuncParams tp) { ReducedTask<Row>(tp); }

RZ_TEXTURE_ROW_TASKS(HWMotiv, MotivRow)
RZ_TEXTURE_ROW_TASKS(Motiv, MotivRow)
RZ_TEXTURE_ROW_TASKS(Flags, FlagsRow)
RZ_TEXTURE_ROW_TASKS(StructurePuzzle, PuzzleRow)
RZ_TEXTURE_ROW_TASKS(StructureWave, WaveRow)
RZ_TEXTURE_ROW_TASKS(StructureMetal, MetalRow)
RZ_TEXTURE_ROW_TASKS(StructurePaper, PaperRow)
RZ_TEXTURE_ROW_TASKS(StructureCrack, SurfaceRow)
RZ_TEXTURE_ROW_TASKS(StructureLinen, SurfaceRow)
RZ_TEXTURE_ROW_TASKS(StructureCloth, SurfaceRow)
RZ_TEXTURE_ROW_TASKS(StructureStone, StoneRow)
RZ_TEXTURE_ROW_TASKS(StructureVignette, VignetteRow)
RZ_TEXTURE_ROW_TASKS(StructureProjection, ProjectionRow)
RZ_TEXTURE_ROW_TASKS(StructureFilmframe, FilmframeRow)
RZ_TEXTURE_ROW_TASKS(StructureDouble, DoubleRow)
