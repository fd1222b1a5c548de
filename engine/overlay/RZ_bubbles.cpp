// Bubbles: the soap and air bubble drivers, their layer tasks, and the two bubble tea
// cell routines.
#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_prepass.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "overlay/RZ_overlay.h"

namespace {

// Texture slots of the six bubble pictures (16-bit RGB).
constexpr int kBubbleSlot = 40;
constexpr int kBubbleTextures = 6;

struct BubbleTexture {
    const uint16_t* texels;
    int width, height;
};

// The six bubble textures; false when any slot is empty or not 16-bit RGB (then no bubble
// is drawn). Each texture is read with its own size.
bool BubbleTextures(BubbleTexture out[kBubbleTextures])
{
    for (int t = 0; t < kBubbleTextures; ++t) {
        const int slot = kBubbleSlot + t;
        out[t].texels = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
        out[t].width = RZ_UI_GetTextureSizeX(slot);
        out[t].height = RZ_UI_GetTextureSizeY(slot);
        if (out[t].texels == nullptr || out[t].width <= 0 || out[t].height <= 0 ||
            RZ_UI_GetTextureItemsize(slot) != 6)
            return false;
    }
    return true;
}

// One bubble of radius r about (cx, cy) from texture tex into the W x H RGB16 canvas: the
// texel under each pixel of the square cx - r .. cx + r, cy - r .. cy + r (columns wrapped
// once in panorama mode, else cut) adds its light with weight W / 16384, each channel
// capped at 65535. Soap bubbles add the texel's colour and show the texture upside down;
// air bubbles add the texel's luminance (R + 2G + B) / 4 where it is above 128, upright.
// A bubble of radius below 1 draws nothing.
void DrawBubble(uint16_t* canvas, int W, int H, const BubbleTexture& tex, int cx, int cy, int r,
                int weight, bool soap, int panorama)
{
    if (r < 1)
        return;
    const int tw = tex.width, th = tex.height;
    const float qx = (float)(tw / 2 - 1) * (1.0f / (float)r);
    const float qy = (1.0f / (float)r) * (float)(th / 2 - 1);
    // Rows outside the picture are cut; columns beyond one width outside it are cut too
    // (a single wrap cannot bring them in).
    const int yFrom = cy - r > 0 ? cy - r : 0, yTo = cy + r < H - 1 ? cy + r : H - 1;
    const int left = panorama != 0 ? -W : 0, right = panorama != 0 ? 2 * W - 1 : W - 1;
    const int xFrom = cx - r > left ? cx - r : left, xTo = cx + r < right ? cx + r : right;
    for (int y = yFrom; y <= yTo; ++y) {
        const int ty = soap ? (th - 1 - th / 2) - (int)((float)(y - cy) * qy) : (int)((float)(y - cy) * qy) + th / 2;
        if (ty < 0 || ty >= th)
            continue;
        uint16_t* row = canvas + (size_t)y * (size_t)W * 3;
        const uint16_t* trow = tex.texels + (size_t)ty * (size_t)tw * 3;
        for (int x = xFrom; x <= xTo; ++x) {
            const int c = x < 0 ? x + W : x >= W ? x - W : x;
            const int tx = (int)((float)(x - cx) * qx) + tw / 2;
            if (tx < 0 || tx >= tw)
                continue;
            const uint16_t* t = trow + (size_t)tx * 3;
            uint16_t* p = row + (size_t)c * 3;
            if (soap) {
                for (int k = 0; k < 3; ++k) {
                    const int val = (int)p[k] + (((int)t[k] * weight) >> 14);
                    p[k] = (uint16_t)(val < 65535 ? val : 65535);
                }
            } else {
                const int L = ((int)t[0] + 2 * (int)t[1] + (int)t[2]) >> 2;
                if (L <= 128)
                    continue;
                const int add = (L * weight) >> 14;
                for (int k = 0; k < 3; ++k) {
                    const int val = (int)p[k] + add;
                    p[k] = (uint16_t)(val < 65535 ? val : 65535);
                }
            }
        }
    }
}

// Fraction 0..1 of an 11-bit random value.
inline float Unit11(int r)
{
    return (float)(r & 0x7ff) / 2047.0f;
}

// Draws the n bubbles of one run into the canvas from the global generator (seeded by the
// caller); reports progress after bubbles 0, 128, 256, ... Returns false when the run was
// cancelled at one of those reports and `stopOnCancel` is set.
bool DrawBubbles(uint16_t* canvas, int W, int H, const BubbleTexture tex[kBubbleTextures],
                 const RZ_Params* params, bool soap, bool stopOnCancel)
{
    const int n = (int)((0.01f + 0.99f * params->p[0][0]) * 1000.0f);
    const float size = 0.01f + 0.99f * params->p[1][0];
    const int weight = (int)(params->p[2][0] * 16383.0f);
    const float spread = soap ? params->p[3][0] : 0.5f * params->p[3][0];
    const float px = params->p[4][0], py = params->p[4][1];
    const float ps = params->previewscalingfactor;
    const int panorama = RZ_UI_GetPanoramaMode();
    for (int k = 0; k < n; ++k) {
        int cx, cy, t;
        float radius;
        if (soap) {
            const int r1 = RZ_rand(), r2 = RZ_rand(), r3 = RZ_rand();
            cx = (int)(((Unit11(r1) - 0.5f) * spread + px) * (float)W);
            cy = (int)(((Unit11(r2) - 0.5f) * spread + py) * (float)H);
            radius = (float)(r3 & 0xff) * 0.00390625f * size * ps;
            t = RZ_rand() % kBubbleTextures;
            radius = radius * (float)tex[t].width * 2.0f;
        } else {
            const int r1 = RZ_rand(), r2 = RZ_rand(), r3 = RZ_rand(), r4 = RZ_rand(), r5 = RZ_rand();
            float x0 = (Unit11(r1) - 0.5f) * spread + px;
            float y0 = (Unit11(r2) - 0.5f) * spread + py;
            float sx = (Unit11(r3) - 0.5f) * 0.002f;
            float sy = (Unit11(r4) + 0.1f) * 0.001f;
            for (int s = r5 & 0xff; s > 0; --s) {
                x0 += sx;
                y0 -= sy;
                sx *= 0.99f;
                sy += 0.0001f;
            }
            const int r6 = RZ_rand();
            t = RZ_rand() % kBubbleTextures;
            radius = (float)(r6 & 0xff) * 0.00390625f * size * ps * (float)tex[t].width;
            cx = (int)((float)W * x0);
            cy = (int)((float)H * y0);
        }
        // Radii beyond the int range (an absurd preview scale) are held inside it.
        const int r = radius < 1.0e8f ? (int)radius : 100000000;
        DrawBubble(canvas, W, H, tex[t], cx, cy, r, weight, soap, panorama);
        if ((k & 0x7f) == 0) {
            C_AddMessage(category, (float)k / (float)n * progressdelta + progressstart);
            if (stopOnCancel && RZ_FrameCancelled())
                return false;
        }
    }
    return true;
}

// Soap and air bubbles: "Dichte" row 0, "Größe" row 1, "Intensität" row 2, "Emitter"
// row 3, position row 4, combo row 5, geometry row 6. The source is never written: the
// bubbles are drawn into a copy of it in the scratch buffer, and the destination is
// written once at the end (the layer pass over the untouched source, or a copy), so a
// cancel while drawing leaves it as it was. Without the scratch buffer the bubbles are
// drawn straight into the destination (the source copied there first) when no layer,
// opacity or geometry is set, else -1 before anything is written. Without all six
// textures no bubble is drawn.
int BubblesDriver(bool soap, unsigned width, unsigned height, unsigned short* source,
                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                  RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
    if (RZ_FramePrepareLayer(&v, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (scratch == nullptr && RZ_FrameUseFullTask(&v))
        return RZ_ERR_NOMEMORY;
    uint16_t* canvas = scratch != nullptr ? scratch : destination;
    if (canvas != source)
        std::memcpy(canvas, source, (size_t)W * (size_t)H * 6);
    RZ_UI_SetRandomSeed(soap ? (int)0x86315279u : 305419896);
    BubbleTexture tex[kBubbleTextures];
    // Drawn straight into the destination the bubbles are always completed.
    if (BubbleTextures(tex) && !DrawBubbles(canvas, W, H, tex, params, soap, scratch != nullptr))
        return RZ_OK;
    if (scratch == nullptr)
        return RZ_OK;
    v.layer = scratch;
    v.base = source;
    RZ_FrameLayerFinish(&RZ_overlayTaskParams, &v, false,
                        RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// Writes channel value v (0..1, above 1 written as 65535) as a 16-bit value.
inline uint16_t ToU16(float v)
{
    return v > 1.0f ? (uint16_t)65535 : (uint16_t)(int)(v * 65535.0f);
}

// The bubble tea cells over the whole picture. Full: blends by layer type, opacity and
// geometry row 4; reduced: writes the shaded colour directly.
template <bool Full>
void BubbleCells(int layerType, int W, int H, const uint16_t* source, uint16_t* destination,
                 float* depth, float opacity, float structure, float lx, float ly, float lz,
                 float g, int cellW, int cellH, const RZ_Params* params)
{
    if (W <= 0 || H <= 0 || source == nullptr || destination == nullptr || depth == nullptr)
        return;
    const int cw = cellW > 1 ? cellW : 1, ch = cellH > 1 ? cellH : 1;
    const bool geometry = Full && params != nullptr && params->geometry_needed != 0;
    const float l2 = lx * lx + ly * ly + lz * lz;
    for (int y0 = 0; y0 < H; y0 += ch) {
        const int y1 = H < y0 + ch ? H : y0 + ch;
        for (int x0 = 0; x0 < W; x0 += cw) {
            const int x1 = W < x0 + cw ? W : x0 + cw;
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += source[((size_t)y * (size_t)W + (size_t)x) * 3 + (size_t)c];
            const float f = 1.5259022e-5f / (float)((x1 - x0) * (y1 - y0));
            const RZ_float3 m{(float)sum[0] * f, (float)sum[1] * f, (float)sum[2] * f};
            const float C = (m.x + m.y + m.z + 0.5f) * 0.3333f * g;
            const float D = C / g * 0.5f;
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            const int rowFrom = y0 - (int)(D * (float)ch) > 0 ? y0 - (int)(D * (float)ch) : 0;
            const int rowEnd = y0 + (int)((1.0f + D) * (float)ch);
            const int rowTo = H < rowEnd ? H : rowEnd;
            const int colFrom = x0 - (int)((float)cw * D) > 0 ? x0 - (int)((float)cw * D) : 0;
            const int colEnd = x0 + (int)((float)cw * (1.0f + D));
            const int colTo = W < colEnd ? W : colEnd;
            const float C2 = C * C, invC = 1.0f / (C + 0.001f);
            for (int y = rowFrom; y < rowTo; ++y) {
                const int dy = y - cy;
                const float room = C2 - (float)(dy * dy);
                if (!(room > 0.0f))
                    continue;
                for (int x = colFrom; x < colTo; ++x) {
                    const int dx = x - cx;
                    if (!((float)(dx * dx) < room))
                        continue;
                    const float hd = 1.0f - sqrtf((float)(dx * dx + dy * dy)) * invC;
                    const size_t i = (size_t)y * (size_t)W + (size_t)x;
                    if (!(depth[i] < hd))
                        continue;
                    const RZ_float3 P = RZ_FrameReadPixel(source + i * 3);
                    uint16_t* d = destination + i * 3;
                    float u = 1.0f;
                    if (geometry) {
                        u = RZ_calcGeometryMethodOpacity(x, y, W, H, 4, params);
                        if (!(u > 0.0f)) {
                            std::memcpy(d, source + i * 3, 6);
                            continue;
                        }
                    }
                    depth[i] = hd;
                    const float z = sqrtf(hd);
                    const float nx = (float)dx / (float)cw, ny = (float)dy / (float)ch;
                    float c = (lx * nx + ly * ny + lz * z) / (sqrtf(nx * nx + ny * ny + z * z) * l2);
                    c = c * c;
                    c = c * c;
                    c = c * c;
                    c = c * c;
                    const float factor = c + z;
                    RZ_float3 e{(P.x * structure + m.x * (1.0f - structure)) * factor,
                                (P.y * structure + m.y * (1.0f - structure)) * factor,
                                (P.z * structure + m.z * (1.0f - structure)) * factor};
                    if (Full) {
                        e = RZ_calcLayerMethodOpacity(layerType, P, e, opacity);
                        if (u < 1.0f)
                            e = RZ_calcGeometryMethodBlend(P, e, u);
                    }
                    // A shaded sphere can pass white: such channels are written as 65535
                    // in both tasks (also after the layer blend).
                    d[0] = ToU16(e.x);
                    d[1] = ToU16(e.y);
                    d[2] = ToU16(e.z);
                }
            }
        }
        if (y0 % (8 * ch) == 0)
            C_AddMessage(category, (float)y0 / (float)H * progressdelta + progressstart);
    }
}

}  // namespace

void RZ_TaskLayer_calcPixelSoapBubbles(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }
void RZ_TaskLayer_calcPixelAirBubbles(TaskFuncParams tp) { RZ_TaskLayer_calcPixelFrame(tp); }

int RZ_calcPixelSoapBubbles(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes,
                            unsigned dstPixelBytes, RZ_Params* params)
{
    return BubblesDriver(true, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelAirBubbles(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params)
{
    return BubblesDriver(false, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

void RZ_Task_calcPixelBubble(int layerType, int width, int height, const uint16_t* source,
                             uint16_t* destination, float* depth, float opacity, float structure,
                             float lightX, float lightY, float lightZ, float radiusFactor,
                             int cellWidth, int cellHeight, const RZ_Params* params)
{
    BubbleCells<true>(layerType, width, height, source, destination, depth, opacity, structure,
                      lightX, lightY, lightZ, radiusFactor, cellWidth, cellHeight, params);
}

void RZ_Task_calcPixelBubbleReduced(int width, int height, const uint16_t* source,
                                    uint16_t* destination, float* depth, int cellWidth,
                                    float structure, float lightX, float lightY, float lightZ,
                                    float radiusFactor, int cellHeight)
{
    BubbleCells<false>(0, width, height, source, destination, depth, 1.0f, structure, lightX,
                       lightY, lightZ, radiusFactor, cellWidth, cellHeight, nullptr);
}
