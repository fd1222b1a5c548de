// Tone and light textures over the picture: the tone structure ("Struktur (Tonung)"), the
// light structure ("Struktur (Licht)"), the light leaks ("Belichtungsfehler") and the light
// frames ("Lichtrahmen"): their drivers, the tone row tasks and the light placement.
#include <cmath>
#include <cstring>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_statistics.h"
#include "frame/RZ_framestages.h"
#include "overlay/RZ_overlay.h"

// ---- table and row tasks --------------------------------------------------------------

void RZ_TaskPre1_calcPixelStructureTone(TaskFuncParams tp) { RZ_OverlayMaskCurve(tp, 7); }
void RZ_TaskPre1_calcPixelFaultExposure(TaskFuncParams tp) { RZ_TaskPre1_calcPixelStructureGlow(tp); }
void RZ_TaskPre1_calcPixelLightBorder(TaskFuncParams tp) { RZ_TaskPre1_calcPixelStructureGlow(tp); }

// The light leak and the light frame light the picture exactly as the masked glow does.
void RZ_Task_calcPixelFaultExposure(TaskFuncParams tp) { RZ_Task_calcPixelStructureGlow(tp); }
void RZ_Task_calcPixelFaultExposureReduced(TaskFuncParams tp) { RZ_Task_calcPixelStructureGlowReduced(tp); }
void RZ_Task_calcPixelLightBorder(TaskFuncParams tp) { RZ_Task_calcPixelStructureGlow(tp); }
void RZ_Task_calcPixelLightBorderReduced(TaskFuncParams tp) { RZ_Task_calcPixelStructureGlowReduced(tp); }

namespace {

inline float Luminance(const RZ_Params& p, RZ_float3 c) { return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z; }

// The toned pixel before it is written (not clamped).
RZ_float3 ToneEffect(const RZ_OverlayV& v, RZ_float3 P, int x, int y)
{
    const RZ_Params& p = *v.params;
    const float z = v.window;
    const float tx = ((float)x / (float)v.width * z + (1.0f - z) * (1.0f - v.texpos[0])) * (float)v.texwidth;
    const float ty = ((float)y / (float)v.height * z + (1.0f - v.texpos[1]) * (1.0f - z)) * (float)v.texheight;
    const RZ_float3 T = RZ_OverlayShiftColour(
        RZ_tex2D16intBilinear(v.texwidth, v.texheight, static_cast<const unsigned short*>(v.texture), tx, ty),
        v.hueshift, v.satshift, false);
    // The texture colour at the picture's luminance, scaled so that its own luminance is Q.
    const float Q = Luminance(p, P);
    const RZ_float3 C{T.x * Q, T.y * Q, T.z * Q};
    const float X = Luminance(p, C);
    const float s = v.strength;
    const float F = X <= 0.0f ? s : Q / X * s;
    const RZ_float3 Z{P.x * (1.0f - s) + C.x * F, P.y * (1.0f - s) + C.y * F, P.z * (1.0f - s) + C.z * F};
    // Shadows and highlights pulled toward the middle, every channel by the same factor.
    const float a = Luminance(p, Z) + 0.001f;
    const float pull = a < 0.5f ? v.shadows : v.highlights;
    const float g = ((1.0f - pull) * a + 0.5f * pull) * 0.999f / a;
    const float K = RZ_temp2_table[(int)(Q * 65535.0f) & 0xffff];
    auto one = [K, g](float pc, float zc) { return pc * (1.0f - K) + (zc + 0.001f) * g * K; };
    return RZ_float3{one(P.x, Z.x), one(P.y, Z.y), one(P.z, Z.z)};
}

inline RZ_float3 Clamp01(RZ_float3 c)
{
    return RZ_float3{RZ_clamp(c.x, 0.0f, 1.0f), RZ_clamp(c.y, 0.0f, 1.0f), RZ_clamp(c.z, 0.0f, 1.0f)};
}

}  // namespace

void RZ_Task_calcPixelStructureTone(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    // Capped at 1; a mask curve that overshoots below 0 could give a negative value, which
    // is held at 0 as well.
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v](RZ_float3 P, int x, int yy) { return Clamp01(ToneEffect(v, P, x, yy)); });
}

void RZ_Task_calcPixelStructureToneReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
            RZ_FrameWritePixel(d, Clamp01(ToneEffect(v, RZ_FrameReadPixel(s), x, y)));
    }
}

// ---- light texture placement ----------------------------------------------------------

namespace {

// Samples the turned texture into the canvas rows [y0, y1) and columns [x0, x1) of the
// placement rectangle; rows whose texture row is not strictly inside the texture are
// skipped, and with clipColumns so are such columns.
void PlaceRows(const RZ_OverlayV& v, int y0, int y1, int x0, int x1, bool clipColumns)
{
    const int left = v.place[0], right = v.place[1], top = v.place[2], bottom = v.place[3];
    if (right <= left || bottom <= top)
        return;
    const int tw = v.texwidth, th = v.texheight;
    const auto* tex = static_cast<const unsigned short*>(v.texture);
    const float sx = (float)tw / (float)(right - left);
    for (int y = y0; y < y1; ++y) {
        const float ty = (float)(y - top) / (float)(bottom - top) * (float)th;
        if (!(ty > 0.0f && ty < (float)(th - 1)))
            continue;
        uint16_t* d = v.canvas + ((size_t)y * (size_t)v.width + (size_t)x0) * 3;
        for (int x = x0; x < x1; ++x, d += 3) {
            const float tx = (float)(x - left) * sx;
            if (clipColumns && !(tx > 0.0f && tx < (float)(tw - 1)))
                continue;
            RZ_tex2D16intBilinearToUShort(tw, th, tex, &d[0], &d[1], &d[2], tx, ty);
        }
    }
}

inline int FirstRow(const RZ_OverlayV& v) { return v.place[2] > 0 ? v.place[2] : 0; }
inline int EndRow(const RZ_OverlayV& v) { return v.place[3] < v.height ? v.place[3] : v.height; }
inline int FirstColumn(const RZ_OverlayV& v) { return v.place[0] > 0 ? v.place[0] : 0; }
inline int EndColumn(const RZ_OverlayV& v) { return v.place[1] < v.width ? v.place[1] : v.width; }

// Band of the placement pass: the pass counts rows from the rectangle's first row.
void PlaceBand(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    tp.yfrom += FirstRow(v);
    tp.yto += FirstRow(v);
    RZ_TaskPre2_calcPixelFaultExposure(tp);
}

}  // namespace

void RZ_TaskPre2_calcPixelFaultExposure(TaskFuncParams tp)
{
    PlaceRows(*static_cast<const RZ_OverlayV*>(tp.pv), tp.yfrom, tp.yto, tp.xfrom, tp.xto, false);
}

void RZ_OverlayPlaceLightFrame(const RZ_OverlayV& v)
{
    std::memset(v.canvas, 0, (size_t)v.width * (size_t)v.height * 6);
    PlaceRows(v, FirstRow(v), EndRow(v), FirstColumn(v), EndColumn(v), true);
}

// ---- drivers --------------------------------------------------------------------------

namespace {

// The texels of slot `slot` when it holds a picture of `itemSize` bytes per pixel, else
// null (a slot of another format would be read beyond its end).
const void* SlotTexture(int slot, int itemSize, int* tw, int* th)
{
    const void* texels = RZ_UI_GetTexturePointer(slot);
    *tw = RZ_UI_GetTextureSizeX(slot);
    *th = RZ_UI_GetTextureSizeY(slot);
    if (texels == nullptr || *tw <= 0 || *th <= 0 || RZ_UI_GetTextureItemsize(slot) != itemSize)
        return nullptr;
    return texels;
}

// Start of the four drivers: RZ_OverlayBegin, then the texture of slot base + trunc(n x
// "Typ" + 0.05) with its size (null when the slot is empty or of another format). Returns
// 1 to go on, else the driver's result.
int BeginTextured(int base, int n, int itemSize, const void** texels, int* tw, int* th, unsigned width,
                  unsigned height, unsigned short* source, unsigned short* destination, unsigned srcPixelBytes,
                  unsigned dstPixelBytes, RZ_Params* params)
{
    const int begin = RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin == 1)
        *texels = SlotTexture(RZ_OverlayTextureSlot(base, n, params->p[0][0]), itemSize, tw, th);
    return begin;
}

// Light leaks and light frames: the texture of slot base + trunc(9 x "Typ") widened,
// turned by "Winkel", stretched to "Größe" x the picture and centred (the two kernels
// place it differently), added to the picture with the masked glow tasks at "Intensität",
// then blurred and added again at 3 x "Aura" as a halo. All working pictures are had
// before anything is written; the result is assembled in the scratch buffer and copied
// into the destination at the end. The geometry row is the same after the call as before.
int LightTextureDriver(int base, bool frame, unsigned width, unsigned height, unsigned short* source,
                       unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                       RZ_Params* params)
{
    const void* slotTexels = nullptr;
    int tw = 0, th = 0;
    const int begin = BeginTextured(base, 9, 3, &slotTexels, &tw, &th, width, height, source, destination,
                                    srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    const auto* texels = static_cast<const uint8_t*>(slotTexels);
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const float(&p)[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS] = params->p;
    float geometry[RZ_MAX_PARAMETERSETS];
    std::memcpy(geometry, p[9], sizeof(geometry));
    auto restoreGeometry = [params, &geometry]() { std::memcpy(params->p[9], geometry, sizeof(geometry)); };

    const size_t pictureBytes = (size_t)W * (size_t)H * 6;
    uint16_t* canvas = nullptr;
    uint16_t* copy = nullptr;
    uint16_t* blurTemp = nullptr;
    uint16_t* result = nullptr;
    if (texels != nullptr) {
        result = static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6));
        canvas = static_cast<uint16_t*>(RZ_FrameAlloc(pictureBytes));
        copy = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)tw * (size_t)th * 6));
        blurTemp = static_cast<uint16_t*>(RZ_FrameAlloc(pictureBytes));
    }
    auto release = [&]() {
        RZ_FrameFree(canvas);
        RZ_FrameFree(copy);
        RZ_FrameFree(blurTemp);
    };
    if (result == nullptr || canvas == nullptr || copy == nullptr || blurTemp == nullptr) {
        release();
        return RZ_ERR_NOMEMORY;
    }

    // The texture widened to 16 bits and turned by "Winkel" (a quarter turn per 90°) about
    // its centre; corners turned in from outside are black. A turn without its working
    // picture would leave the tasks an unturned texture: that is a failure.
    const size_t values = (size_t)tw * (size_t)th * 3;
    for (size_t k = 0; k < values; ++k)
        copy[k] = (uint16_t)(texels[k] << 8);
    if (RZ_UI_RotateBuffer(tw, th, copy, copy, 0, 1.0f - (0.5f + p[2][0]), 0.5f, 0.0f, 0.5f, 0.5f) != 0) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    if (RZ_FramePrepareLayer(&v, 8, 9) != RZ_OK) {
        restoreGeometry();
        release();
        return RZ_ERR_NOMEMORY;
    }
    v.exponent = 1.2f * p[3][0] + 1.0f;
    bool complete = RZ_FramePre1Pass(RZ_TaskPre1_calcPixelFaultExposure, &RZ_overlayTaskParams);

    // The texture stretched to o times the picture in each direction and centred.
    const float o = 1.0f + 0.5f * p[1][0];
    const float fw = (float)W, fh = (float)H, ftw = (float)tw, fth = (float)th;
    v.place[0] = (int)(0.5f * fw - 0.5f * ftw * (fw * o / ftw));
    v.place[1] = (int)(0.5f * fw + 0.5f * ftw * (fw * o / ftw));
    v.place[2] = (int)(0.5f * fh - 0.5f * fth * (fh * o / fth));
    v.place[3] = (int)(0.5f * fh + 0.5f * fth * (fh * o / fth));
    v.texture = copy;
    v.texwidth = tw;
    v.texheight = th;
    v.canvas = canvas;
    if (complete) {
        if (frame) {
            RZ_OverlayPlaceLightFrame(v);
        } else {
            // Rows the placement does not sample stay black, as in the light frame.
            std::memset(canvas, 0, pictureBytes);
            RZ_overlayTaskParams.xfrom = FirstColumn(v);
            RZ_overlayTaskParams.xto = EndColumn(v);
            if (EndRow(v) > FirstRow(v) && EndColumn(v) > FirstColumn(v))
                complete = RZ_FramePre2Pass(PlaceBand, &RZ_overlayTaskParams, EndRow(v) - FirstRow(v));
            RZ_overlayTaskParams.xfrom = 0;
            RZ_overlayTaskParams.xto = W;
        }
        RZ_FrameStageProgress(0.25f);
    }

    // First pass: the picture lit by the placed texture, into the result picture.
    v.hueshift = p[5][0] - 0.5f;
    v.satshift = 2.0f * p[6][0] - 1.0f;
    v.layer = canvas;
    v.layerchannels = 3;
    if (complete) {
        v.strength = p[3][0];
        v.destination = result;
        complete = RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelFaultExposure,
                                        RZ_Task_calcPixelFaultExposureReduced, RZ_FRAME_PROGRESS_NONE);
        RZ_FrameStageProgress(0.5f);
    }
    // The aura: the placed texture blurred, added once more to the result.
    if (complete) {
        const float m = (float)(W < H ? W : H);
        const int radius = (int)(m * 0.3f * 0.5f * 3.0f * p[4][0]);
        complete = RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(radius, 4, W, H, canvas, canvas, 6, 6,
                                                                   blurTemp) == RZ_OK &&
                   !RZ_FrameCancelled();
        RZ_FrameStageProgress(0.75f);
    }
    if (complete) {
        restoreGeometry();
        if (RZ_FramePrepareLayer(&v, 8, 9) != RZ_OK) {
            restoreGeometry();
            release();
            return RZ_ERR_NOMEMORY;
        }
        // Full or reduced as the operator's layer settings ask; the full task then blends
        // neutrally, so only its geometry weighting acts.
        const bool full = RZ_FrameUseFullTask(&v);
        v.blendmode = 0;
        v.opacity = 1.0f;
        v.strength = 3.0f * p[4][0];
        v.source = result;
        v.destination = result;
        complete = RZ_FrameMainPass(full ? RZ_Task_calcPixelFaultExposure : RZ_Task_calcPixelFaultExposureReduced,
                                    &RZ_overlayTaskParams, H, RZ_FRAME_PROGRESS_NONE);
        RZ_FrameStageProgress(1.0f);
    }
    RZ_FrameFinish(complete, destination, result, pictureBytes);
    restoreGeometry();
    release();
    return RZ_OK;
}

}  // namespace

// Light leaks "Belichtungsfehler" (slots 680..689) and light frames "Lichtrahmen" (slots
// 630..639): rows "Typ", "Größe", "Winkel", "Intensität", "Aura", "Farbton", "Sättigung",
// "Maskierung" (7), combo 8, geometry 9. The light leak places its texture in row bands on
// the task pool, the light frame on the calling thread and only where the texture column
// lies strictly inside the texture. Return 0 (also when cancelled: the destination as it
// was or complete), -1 when the slot is empty or holds no 8-bit RGB picture or a working
// picture cannot be had (destination untouched), -2 bad arguments.
int RZ_calcPixelFaultExposure(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    return LightTextureDriver(680, false, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

int RZ_calcPixelLightBorder(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                            RZ_Params* params)
{
    return LightTextureDriver(630, true, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

// Tone structure "Struktur (Tonung)": rows "Typ" (slots 140..171, 16-bit RGB), "Intensität",
// "Winkel", "Farbton", "Sättigung", "Schatten", "Lichter", "Maskierung" (7), combo 8,
// geometry 9. The texture is turned by "Winkel" into a copy; the window spread over the
// picture shrinks from 0.95 of the texture at multiples of 90° to 0.525 at 45° between
// them, so the black corners of the turn stay outside. The row tasks write straight into
// the destination (a begun pass is finished under a cancel). Returns 0, -1 when the slot
// is empty or holds no 16-bit RGB picture or the turned copy (or the turn's own working
// picture) cannot be had (nothing written), -2 bad arguments.
int RZ_calcPixelStructureTone(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                              RZ_Params* params)
{
    const void* slotTexels = nullptr;
    int tw = 0, th = 0;
    const int begin = BeginTextured(140, 31, 6, &slotTexels, &tw, &th, width, height, source, destination,
                                    srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    const auto* texels = static_cast<const unsigned short*>(slotTexels);
    RZ_OverlayV& v = RZ_overlayV;
    const float(&p)[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS] = params->p;
    uint16_t* turned =
        texels != nullptr ? static_cast<uint16_t*>(RZ_FrameAlloc((size_t)tw * (size_t)th * 6)) : nullptr;
    if (turned == nullptr ||
        RZ_UI_RotateBuffer(tw, th, texels, turned, 0, 1.0f - p[2][0], 0.5f, 0.0f, 0.5f, 0.5f) != 0 ||
        RZ_FramePrepareLayer(&v, 8, 9) != RZ_OK) {
        RZ_FrameFree(turned);
        return RZ_ERR_NOMEMORY;
    }
    if (RZ_FramePre1Pass(RZ_TaskPre1_calcPixelStructureTone, &RZ_overlayTaskParams)) {
        v.texture = turned;
        v.texwidth = tw;
        v.texheight = th;
        v.strength = p[1][0];
        v.hueshift = p[3][0] - 0.5f;
        v.satshift = 2.0f * p[4][0] - 1.0f;
        v.shadows = p[5][0];
        v.highlights = p[6][0];
        v.window = 0.95f - 0.85f * (0.5f - fabsf(0.5f - 4.0f * fmodf(fabsf(0.5f - p[2][0]), 0.25f)));
        v.texpos[0] = v.texpos[1] = 0.5f;
        RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelStructureTone,
                             RZ_Task_calcPixelStructureToneReduced,
                             RZ_FRAME_PROGRESS_EVERY_4TH | RZ_FRAME_FINISH_BEGUN);
    }
    RZ_FrameFree(turned);
    return RZ_OK;
}

// Light structure "Struktur (Licht)": rows "Typ" (slots 110..139, 16-bit RGB), "Intensität",
// "Farbton", "Sättigung", "Position", "Maskierung" (5), combo 6, geometry 7. The light of
// the texture is added into a working picture; then the automatic black and white point
// stretches that result's luminance range to 0..1 into the destination, with the
// operator's layer type, opacity and geometry. The stretch runs on a private copy of the
// record (the caller's rows stay as they were, apart from the prepared geometry row).
// Returns the stretch's result: 0, -1 when the slot is empty or holds no 16-bit RGB
// picture or a working buffer cannot be had (nothing written), -2 bad arguments; a
// cancelled run returns 0 with the destination as it was or complete.
int RZ_calcPixelStructureLight(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    const void* texels = nullptr;
    int tw = 0, th = 0;
    const int begin = BeginTextured(110, 29, 6, &texels, &tw, &th, width, height, source, destination,
                                    srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const float(&p)[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS] = params->p;
    // The light's result lives in a picture of its own: the stretch keeps its level table
    // in the scratch buffer.
    uint16_t* lit = texels != nullptr ? static_cast<uint16_t*>(RZ_FrameAlloc((size_t)W * (size_t)H * 6)) : nullptr;
    if (lit == nullptr)
        return RZ_ERR_NOMEMORY;
    float geometry[RZ_MAX_PARAMETERSETS];
    std::memcpy(geometry, p[7], sizeof(geometry));
    if (RZ_FramePrepareLayer(&v, 6, 7) != RZ_OK) {
        RZ_FrameFree(lit);
        return RZ_ERR_NOMEMORY;
    }
    const int layerType = (int)p[6][0];
    const float opacityPercent = p[6][1];
    int rc = RZ_OK;
    if (RZ_FramePre1Pass(RZ_TaskPre1_calcPixelStructureLight, &RZ_overlayTaskParams)) {
        v.texture = texels;
        v.texwidth = tw;
        v.texheight = th;
        v.strength = p[1][0];
        v.hueshift = p[2][0] - 0.5f;
        v.satshift = 2.0f * p[3][0] - 1.0f;
        v.texpos[0] = p[4][0];
        v.texpos[1] = p[4][1];
        v.destination = lit;
        if (RZ_FrameMainPassAuto(&RZ_overlayTaskParams, RZ_Task_calcPixelStructureLight,
                                 RZ_Task_calcPixelStructureLightReduced, RZ_FRAME_PROGRESS_EVERY_4TH)) {
            float lo = 0.0f, hi = 0.0f;
            RZ_UI_GetMinMaxLuminance(lit, &lo, &hi, (float)W, (float)H);
            rc = RZ_FrameCompositeCall("RZ_calcPixelautomaticbwpoint", width, height, lit, destination,
                                       srcPixelBytes, dstPixelBytes, params, [&](RZ_Params* q) {
                                           std::memset(q->p, 0, sizeof(q->p));
                                           q->p[0][0] = (float)layerType;
                                           q->p[0][1] = opacityPercent;
                                           std::memcpy(q->p[1], geometry, sizeof(geometry));
                                           q->lummin = lo;
                                           q->lummax = hi;
                                       });
        }
    }
    std::memcpy(params->p[7], geometry, sizeof(geometry));
    RZ_FrameFree(lit);
    return rc;
}
