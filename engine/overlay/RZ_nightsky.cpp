// The moon driver with its disc task, and the star tasks that lay the star picture into the
// sky above the horizon.
#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "overlay/RZ_overlay.h"

namespace {

// Texture slot of the moon picture (8-bit RGB).
constexpr int kMoonSlot = 1;

// Moon colour at f = 2 x "Farbe" (0..2): white, pale yellow, orange-red, linear between.
void MoonColour(float f, float* out)
{
    const float keys[3][3] = {{255.0f, 255.0f, 255.0f}, {255.0f, 240.0f, 96.0f}, {255.0f, 96.0f, 32.0f}};
    const int k = f < 1.0f ? 0 : 1;
    const float t = f - (float)k;
    for (int c = 0; c < 3; ++c)
        out[c] = (keys[k][c] * (1.0f - t) + keys[k + 1][c] * t) / 255.0f;
}

}  // namespace

// The lit side of the moon disc into the moon picture (canvas). The task's rows are offsets
// from the centre row; the texture square covers the square of half-side E = int(R + 1).
void RZ_Task_calcPixelMoonBase(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const float R = v.moonradius;
    const int E = (int)(R + 1.0f);
    const int cx = (int)((float)v.width * v.centre[0]);
    const int cy = (int)((float)v.height * v.centre[1]);
    const float l2 = v.light[0] * v.light[0] + v.light[1] * v.light[1] + v.light[2] * v.light[2];
    const auto* tex = static_cast<const unsigned char*>(v.texture);
    const float TW = (float)v.texwidth, TH = (float)v.texheight;
    for (int i = tp.yfrom; i < tp.yto; ++i) {
        const int y = cy + i;
        if (y < 0 || y >= v.height)
            continue;
        const float ty = TH * (0.5f + 0.5f * (float)i / (float)E);
        uint16_t* row = v.canvas + (size_t)y * (size_t)v.width * 3;
        for (int k = -E; k < E; ++k) {
            int x = cx + k;
            if (v.panorama != 0) {
                if (x < 0)
                    x += v.width;
                else if (x >= v.width)
                    x -= v.width;
            }
            if (x < 0 || x >= v.width)
                continue;
            const float d = sqrtf((float)(i * i + k * k)) / R;
            if (!(d < 1.0f))
                continue;
            const float z = sqrtf(1.0f - d);
            const float nx = (float)k / R, ny = (float)i / R;
            const float N = v.light[0] * nx + v.light[1] * ny + v.light[2] * z;
            if (!(N < 0.0f))
                continue;
            const float shade = -(N / sqrtf((nx * nx + ny * ny + z * z) * l2)) * z * 0.99f + 0.01f;
            const RZ_float3 t = RZ_tex2D8intBilinear(v.texwidth, v.texheight, tex,
                                                     TW * (0.5f + 0.5f * (float)k / (float)E), ty);
            const float tc[3] = {t.x, t.y, t.z};
            uint16_t* px = row + (size_t)x * 3;
            for (int c = 0; c < 3; ++c) {
                const float val = 65535.0f * v.colour[c] * tc[c] * shade;
                px[c] = val >= 65535.0f ? 65535 : (uint16_t)(int)val;
            }
        }
    }
}

// Moon: "Größe" row 0, "Phase" 1, "Intensität" 2, "Farbe" 3, "Leuchten" 4, position row 5,
// combo row 6, geometry row 7. The lit disc and its halo are drawn into the cleared scratch
// picture (the moon picture), which the composite pass lays over the source into the
// destination; a cancel before the composite leaves the destination as it was.
// Returns 0, or -1 when texture slot 1 is empty or the scratch buffer or the geometry
// tables cannot be had (nothing written), -2 bad arguments.
int RZ_calcPixelMoon(unsigned width, unsigned height, unsigned short* source,
                     unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                     RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const void* texture = RZ_UI_GetTexturePointer(kMoonSlot);
    const int tw = RZ_UI_GetTextureSizeX(kMoonSlot), th = RZ_UI_GetTextureSizeY(kMoonSlot);
    if (texture == nullptr || tw < 1 || th < 1)
        return RZ_ERR_NOMEMORY;
    uint16_t* moon = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    if (moon == nullptr || RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    std::memset(moon, 0, (size_t)v.width * (size_t)v.height * 6);

    const float p1 = params->p[1][0], p4 = params->p[4][0];
    const float R = 1.0f + 0.5f * (float)(v.width < v.height ? v.width : v.height) * params->p[0][0];
    const float phi = 2.0f * (float)M_PI * p1;
    v.light[0] = 2.0f * sinf(phi);
    v.light[1] = -0.4f * sinf(phi);
    v.light[2] = 2.0f * cosf(phi);
    MoonColour(2.0f * params->p[3][0], v.colour);
    v.centre[0] = params->p[5][0];
    v.centre[1] = params->p[5][1];
    v.phase = p1;
    v.panorama = RZ_UI_GetPanoramaMode();
    v.texture = texture;
    v.texwidth = tw;
    v.texheight = th;
    v.canvas = moon;

    // Disc, then halo: rows -L .. L - 1 about the centre row (the pass also visits row L,
    // which lies outside the radius and draws nothing).
    v.moonradius = R;
    if (!RZ_FramePre3Pass(RZ_Task_calcPixelMoonBase, &RZ_overlayTaskParams, (int)(1.0f + R)))
        return RZ_OK;
    const float Rg = (1.0f + 6.0f * p4) * R;
    v.moonradius = Rg;
    v.glow = 3.0f * p4;
    if (!RZ_FramePre3Pass(RZ_Task_calcPixelMoonGlow, &RZ_overlayTaskParams, (int)(1.0f + Rg)))
        return RZ_OK;

    v.intensity = params->p[2][0];
    v.layer = moon;
    RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelMoon, RZ_Task_calcPixelMoonReduced,
                         RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

namespace {

// Star share K of a pixel s (0..1) in row y: the sky weight (full at the top, 0 from the
// horizon h down) times the hue similarity to the sky colour n through the table, less on
// bright pixels.
inline float StarShare(const RZ_OverlayV& v, RZ_float3 n, float h, RZ_float3 s, int y)
{
    if (!(h > (float)y))
        return 0.0f;
    const RZ_float3 u = RZ_normalize(s.x + 0.001f, s.y + 0.001f, s.z + 0.001f);
    const float like = 1.0f - (fabsf(n.x - u.x) + fabsf(n.y - u.y) + fabsf(n.z - u.z)) * 0.33333f;
    const float sigma = RZ_temp2_table[(int)(like * 65535.0f) & 0xffff];
    const float m = (h - (float)y) / h * sigma;
    const float l = v.params->lumr * s.x + v.params->lumg * s.y + v.params->lumb * s.z;
    return (1.0f - l * l) * m;
}

inline RZ_float3 StarMix(RZ_float3 s, RZ_float3 star, float K)
{
    return RZ_float3{s.x * (1.0f - K) + star.x * K, s.y * (1.0f - K) + star.y * K, s.z * (1.0f - K) + star.z * K};
}

}  // namespace

void RZ_Task_calcPixelStars(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const RZ_float3 n = RZ_normalize(v.sky[0] + 0.001f, v.sky[1] + 0.001f, v.sky[2] + 0.001f);
    const float h = (float)v.height * v.centre[1];
    const uint16_t* stars = v.layer;
    const int w = v.width;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int x, int yy) {
            const float K = StarShare(v, n, h, s, yy);
            return StarMix(s, RZ_FrameReadPixel(stars + ((size_t)yy * (size_t)w + (size_t)x) * 3), K);
        });
}

void RZ_Task_calcPixelStarsReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const RZ_float3 n = RZ_normalize(v.sky[0] + 0.001f, v.sky[1] + 0.001f, v.sky[2] + 0.001f);
    const float h = (float)v.height * v.centre[1];
    const size_t rowValues = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * rowValues;
        const uint16_t* star = v.layer + (size_t)y * rowValues;
        uint16_t* d = v.destination + (size_t)y * rowValues;
        for (int x = 0; x < v.width; ++x, s += 3, star += 3, d += 3) {
            const RZ_float3 sc = RZ_FrameReadPixel(s);
            const float K = StarShare(v, n, h, sc, y);
            if (K == 0.0f) {
                // No star share (at or below the horizon, off the sky hue, white): the pixel
                // stays exactly as it was.
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            RZ_FrameWritePixel(d, StarMix(sc, RZ_FrameReadPixel(star), K));
        }
    }
}
