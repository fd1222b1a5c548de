// Drawing tasks of the lens glow, the lens flare and the rainbow: each reads the source rows
// of its band and writes the same rows of the record's destination (the glow and flare
// drivers point it at their scratch picture).
#include <cmath>

#include "RZ_kernels.h"
#include "overlay/RZ_overlay.h"

namespace {

// ---------------------------------------------------------------------------------------
// Lens glow and flare
// ---------------------------------------------------------------------------------------

// One element of a lens picture: axis position t (0 at the light, 1 at the picture
// centre), size factor z, colour factors, ray mix m and shape kind 1..5.
struct LensElement {
    float t, z, fr, fg, fb, m;
    int kind;
};

const LensElement kGlow[] = {
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2},
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 5},
};

const LensElement kFlare[] = {
    {-0.72f, 0.11f, 0.12f, 0.12f, 0.26f, 0.5f, 3}, {-0.55f, 0.04f, 0.12f, 0.28f, 0.16f, 0.2f, 2},
    {-0.3f, 0.15f, 0.16f, 0.15f, 0.1f, 0.2f, 1},   {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 1.0f, 2},
    {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 0.0f, 5},       {0.0f, 0.43f, 0.08f, 0.04f, 0.04f, 0.3f, 4},
    {0.55f, 0.1f, 0.1f, 0.1f, 0.26f, 0.5f, 3},     {0.6f, 0.2f, 0.12f, 0.12f, 0.26f, 0.5f, 3},
    {0.65f, 0.13f, 0.15f, 0.2f, 0.25f, 0.5f, 3},   {0.9f, 0.11f, 0.18f, 0.17f, 0.12f, 0.5f, 3},
    {1.05f, 0.01f, 0.1f, 0.3f, 0.1f, 0.2f, 2},     {1.2f, 0.02f, 0.1f, 0.2f, 0.1f, 0.2f, 2},
    {1.38f, 0.12f, 0.18f, 0.17f, 0.12f, 0.5f, 3},  {1.53f, 0.17f, 0.18f, 0.17f, 0.12f, 0.5f, 3},
    {1.58f, 0.08f, 0.18f, 0.17f, 0.12f, 0.5f, 3},  {1.82f, 0.09f, 0.08f, 0.14f, 0.06f, 0.5f, 3},
    {1.85f, 0.04f, 0.06f, 0.08f, 0.16f, 0.2f, 2},  {2.3f, 0.28f, 0.19f, 0.17f, 0.04f, 0.5f, 3},
    {2.7f, 0.5f, 0.1f, 0.1f, 0.1f, 0.3f, 4},       {3.3f, 0.9f, 0.09f, 0.05f, 0.03f, 0.3f, 4},
};

constexpr int kMaxElements = 20;

// An element placed in the picture for one run of a task.
struct PlacedElement {
    float ex, ey;       // centre in pixels
    float F[3];         // colour: factors x intensity x unit tint
    float rho;          // radius in pixels
    float outer, inv;   // rho^q and its inverse (1 when rho^q is 0)
    float inner;        // the flare's ring hole (0.85 rho)^q, else 0
    float m;
    int kind;
};

// Shape value of a kind at the modulated falloff g (0..1).
inline float ShapeValue(int kind, float g)
{
    switch (kind) {
    case 1: {
        const float a = 1.0f - g;
        return a < 0.9f ? a / 0.9f : 1.0f - 10.0f * (a - 0.9f);
    }
    case 2:
        return g * g;
    case 3: {
        const float a = 1.0f - sqrtf(sqrtf(g * g * g));
        return a < 0.9f ? a / 0.9f : 1.0f - 10.0f * (a - 0.9f);
    }
    case 4: {
        const float a = 1.0f - g;
        if (a < 0.9f)
            return 0.0f;
        return a < 0.95f ? 20.0f * (a - 0.9f) : 1.0f - 20.0f * (a - 0.95f);
    }
    default: {
        const float g2 = g * g;
        return g2 * g2;
    }
    }
}

inline uint16_t ClampWrite(float c)
{
    if (!(c > 0.0f))
        return 0;
    if (c > 1.0f)
        return 65535;
    return (uint16_t)(int)(65535.0f * c);
}

// Places the elements of a lens picture for the record's light, size, shape and tint.
// Returns the exponent q of the element shapes.
float PlaceElements(const RZ_OverlayV& v, const LensElement* list, int count, bool flare,
                    PlacedElement* out)
{
    const float q = 4.0f * (0.5f + 0.8f * (v.shape - 0.5f));
    const RZ_float3 c = RZ_normalize(v.colour[0] + 0.001f, v.colour[1] + 0.001f, v.colour[2] + 0.001f);
    const float W = (float)v.width, H = (float)v.height;
    const float Lx = v.centre[0] * W, Ly = v.centre[1] * H;
    const float ax = 0.5f * W - Lx, ay = 0.5f * H - Ly;
    const float half = 0.5f * (W < H ? W : H);
    for (int i = 0; i < count; ++i) {
        const LensElement& e = list[i];
        PlacedElement& p = out[i];
        p.ex = Lx + ax * e.t;
        p.ey = Ly + ay * e.t;
        p.F[0] = e.fr * v.intensity * c.x;
        p.F[1] = e.fg * v.intensity * c.y;
        p.F[2] = e.fb * v.intensity * c.z;
        p.rho = half * e.z * 2.0f * v.size;
        p.outer = powf(p.rho, q);
        p.inv = p.outer > 0.0f ? 1.0f / p.outer : 1.0f;
        p.inner = flare && e.kind == 4 ? powf(0.85f * p.rho, q) : 0.0f;
        p.m = e.m;
        p.kind = e.kind;
    }
    return q;
}

// Adds one element's light at pixel (x, y) into col.
inline void AddElement(const PlacedElement& p, float q, float rays, float k, bool flare, int x, int y,
                       float* col)
{
    const float dx = p.ex - (float)x, dy = p.ey - (float)y;
    const float D = powf(fabsf(dx), q) + powf(fabsf(dy), q);
    if (!(D < p.outer) || (flare && !(D > p.inner)))
        return;
    const float h = 1.0f - sqrtf(D * p.inv);
    const float g = ((k * sinf(rays * atan2f(dy, dx)) * 0.5f + 0.5f) * p.m + (1.0f - p.m)) * h;
    const float s = ShapeValue(p.kind, g);
    col[0] += s * p.F[0];
    col[1] += s * p.F[1];
    col[2] += s * p.F[2];
}

// Glow: the elements that reach the band are chosen once per band.
void GlowRows(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    PlacedElement all[kMaxElements], reach[kMaxElements];
    const int count = (int)(sizeof(kGlow) / sizeof(kGlow[0]));
    const float q = PlaceElements(v, kGlow, count, false, all);
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (!(all[i].ey + all[i].rho < (float)tp.yfrom) && !(all[i].ey - all[i].rho >= (float)tp.yto))
            reach[n++] = all[i];
    const size_t rowValues = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * rowValues;
        uint16_t* d = v.destination + (size_t)y * rowValues;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            float col[3] = {s[0] * RZ_FRAME_TOFLOAT, s[1] * RZ_FRAME_TOFLOAT, s[2] * RZ_FRAME_TOFLOAT};
            for (int i = 0; i < n; ++i)
                AddElement(reach[i], q, v.rays, v.raystrength, false, x, y, col);
            d[0] = ClampWrite(col[0]);
            d[1] = ClampWrite(col[1]);
            d[2] = ClampWrite(col[2]);
        }
    }
}

// Flare: the elements that reach a row are chosen per row, and each is visited only over
// the columns of its square.
void FlareRows(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    PlacedElement all[kMaxElements];
    const int count = (int)(sizeof(kFlare) / sizeof(kFlare[0]));
    const float q = PlaceElements(v, kFlare, count, true, all);
    int first[kMaxElements], last[kMaxElements];
    for (int i = 0; i < count; ++i) {
        const float l = all[i].ex - all[i].rho, r = all[i].ex + all[i].rho;
        first[i] = l <= 0.0f ? 0 : (l >= (float)v.width ? v.width : (int)l);
        last[i] = r < 0.0f ? -1 : (r >= (float)(v.width - 1) ? v.width - 1 : (int)r);
    }
    const size_t rowValues = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int rowList[kMaxElements];
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (all[i].ey - all[i].rho <= (float)y && (float)y <= all[i].ey + all[i].rho)
                rowList[n++] = i;
        const uint16_t* s = v.source + (size_t)y * rowValues;
        uint16_t* d = v.destination + (size_t)y * rowValues;
        for (int x = 0; x < v.width; ++x) {
            const uint16_t* sp = s + (size_t)x * 3;
            float col[3] = {sp[0] * RZ_FRAME_TOFLOAT, sp[1] * RZ_FRAME_TOFLOAT, sp[2] * RZ_FRAME_TOFLOAT};
            for (int j = 0; j < n; ++j) {
                const int i = rowList[j];
                if (x < first[i] || x > last[i])
                    continue;
                AddElement(all[i], q, v.rays, v.raystrength, true, x, y, col);
            }
            uint16_t* dp = d + (size_t)x * 3;
            dp[0] = ClampWrite(col[0]);
            dp[1] = ClampWrite(col[1]);
            dp[2] = ClampWrite(col[2]);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Rainbow
// ---------------------------------------------------------------------------------------

// Colour of the band from the inner edge (entry 0) to the outer edge (entry 22), 8-bit.
const unsigned char kBowRed[23] = {0,   135, 125, 69,  18,  8,   4,   5,   9,   27,  70, 135,
                                   196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
const unsigned char kBowGreen[23] = {0,   2,   6,   21,  57,  118, 183, 229, 248, 253, 254, 254,
                                     252, 247, 234, 209, 172, 126, 83,  49,  26,  12,  0};
const unsigned char kBowBlue[23] = {0,  127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10,
                                    5,  4,   4,   4,   5,   11,  19,  25,  21,  12, 0};

// The band of one run: centre, radii and the colour tables as floats.
struct Bow {
    float cx, cy, in2, out2, invOut, invBand, w;
    float T[3][23];
};

Bow MakeBow(const RZ_OverlayV& v)
{
    Bow b;
    const float W = (float)v.width, H = (float)v.height;
    const float M = W > H ? W : H;
    b.cx = v.centre[0] * W;
    b.cy = (0.3f + v.centre[1]) * H;
    b.w = v.inner;
    const float rIn = M * v.radius * b.w, rOut = M * v.radius * (2.0f - b.w);
    b.in2 = rIn * rIn;
    b.out2 = rOut * rOut;
    b.invOut = b.out2 > 0.0f ? 1.0f / b.out2 : 1.0f;
    const float band = (2.0f - b.w) - b.w;
    b.invBand = band > 0.0f ? 1.0f / band : 1.0f;
    for (int i = 0; i < 23; ++i) {
        b.T[0][i] = (float)kBowRed[i] / 256.0f;
        b.T[1][i] = (float)kBowGreen[i] / 256.0f;
        b.T[2][i] = (float)kBowBlue[i] / 256.0f;
    }
    return b;
}

// Rainbow light added to source colour s at pixel (x, y); false when the pixel lies off the
// band or off the arc (it keeps the source). The sum may exceed 1.
inline bool BowPixel(const Bow& b, const RZ_OverlayV& v, int x, int y, const float* s, float* out)
{
    const float dx = b.cx - (float)x, dy = b.cy - (float)y;
    const float d2 = dx * dx + dy * dy;
    if (!(b.in2 < d2 && d2 < b.out2))
        return false;
    const float a = atan2f(dy, dx) * (1.0f / (float)M_PI);
    const float start = v.arcstart, end = v.arcend;
    if (!(start <= a && a <= 1.0f - end))
        return false;
    const float t = (sqrtf(d2 * b.invOut) * (2.0f - b.w) - b.w) * b.invBand;
    const float k = 1.0f + 0.03f * (sinf(6.35f * (float)M_PI * a) + cosf(5.39f * (float)M_PI * a));
    const float u = t - 0.5f > 0.0f ? 0.5f + 0.5f * powf(2.0f * (t - 0.5f), k)
                                    : 0.5f - 0.5f * powf(2.0f * (0.5f - t), k);
    const float vv = 22.0f * u;
    float g = RZ_temp2_table[(int)((1.0f - fabsf(vv - 11.0f) * 0.0909091f) * 65535.0f) & 0xffff];
    if (a < start + 0.1f)
        g *= powf(10.0f * (a - start), 0.75f);
    if (a > 0.9f - end)
        g *= powf(1.0f - 10.0f * (a - (0.9f - end)), 0.75f);
    // The last entry pair is 21/22: u = 1 (or a rounding above it) must not read past 22.
    int n = (int)vv;
    if (n > 21)
        n = 21;
    else if (n < 0)
        n = 0;
    const float phi = vv - (float)n;
    const float A = (0.5f * 0.29f * (sinf(7.31f * (float)M_PI * a) + cosf(5.73f * (float)M_PI * a)) + 0.3f) * g;
    for (int c = 0; c < 3; ++c) {
        const float C = b.T[c][n] * (1.0f - phi) + b.T[c][n + 1] * phi;
        out[c] = s[c] + v.intensity * g * (C * (1.0f - A) + 0.5f * A);
    }
    return true;
}

}  // namespace

void RZ_Task_calcPixelLensGlow(TaskFuncParams tp) { GlowRows(tp); }
void RZ_Task_calcPixelLensFlare(TaskFuncParams tp) { FlareRows(tp); }

void RZ_Task_calcPixelRegenbogen(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const Bow b = MakeBow(v);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&b, &v](RZ_float3 s, int x, int yy) {
            const float in[3] = {s.x, s.y, s.z};
            float out[3];
            if (!BowPixel(b, v, x, yy, in, out))
                return s;
            return RZ_float3{fminf(out[0], 1.0f), fminf(out[1], 1.0f), fminf(out[2], 1.0f)};
        });
}

void RZ_Task_calcPixelRegenbogenReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const Bow b = MakeBow(v);
    const size_t rowValues = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * rowValues;
        uint16_t* d = v.destination + (size_t)y * rowValues;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            const float in[3] = {s[0] * RZ_FRAME_TOFLOAT, s[1] * RZ_FRAME_TOFLOAT, s[2] * RZ_FRAME_TOFLOAT};
            float out[3];
            if (!BowPixel(b, v, x, y, in, out)) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            for (int c = 0; c < 3; ++c)
                d[c] = out[c] > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * out[c]);
        }
    }
}
