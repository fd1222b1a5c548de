// Texture overlays: the drivers of the two motif overlays, the flags, the film frames and
// the eleven structure overlays, and the Pre1 tables of puzzle, vignette and double
// exposure. Every driver picks one texture of its family from the "Typ" row, fills the
// overlay record and runs its row task over the scratch buffer, which is copied into the
// destination once the whole picture is done.
#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_zoom.h"
#include "overlay/RZ_overlay.h"

int RZ_OverlayTextureSlot(int base, int n, float p0)
{
    return base + (int)((float)n * p0 + 0.05f);
}

void RZ_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const float e = 4.0f * v.tablevalue;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = 1.2f * powf((float)i * RZ_FRAME_TOFLOAT, e);
}

void RZ_TaskPre1_calcPixelStructureVignette(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = powf((float)i * RZ_FRAME_TOFLOAT, v.tablevalue);
}

void RZ_TaskPre1_calcPixelStructureDouble(TaskFuncParams tp) { RZ_OverlayMaskCurve(tp, 5); }

int RZ_OverlayStoneTexture(const uint8_t* texels, int tw, int th, float angle,
                           uint16_t* copy16, uint16_t* rotated)
{
    const size_t values = (size_t)tw * (size_t)th * 3;
    for (size_t k = 0; k < values; ++k)
        copy16[k] = (uint16_t)(texels[k] << 8);
    return RZ_UI_RotateBuffer(tw, th, copy16, rotated, 1, 0.5f + 0.5f * angle, 0.5f, 0.0f, 0.5f,
                              0.5f);
}

namespace {

// How a family turns its texture into the tasks' texture.
enum class Working { None, Stone, Double };

struct TextureFamily {
    int base, n;
    int comboRow, geometryRow;
    RZ_TaskFunc pre1;  // null: no table
    RZ_TaskFunc full, reduced;
    Working working;
    void (*fill)(RZ_OverlayV& v, const RZ_Params& p);
};

float Slider(const RZ_Params& p, int row) { return p.p[row][0]; }

void LightFrom(RZ_OverlayV& v, const RZ_Params& p, int row)
{
    v.light[0] = p.p[row][0] - 0.5f;
    v.light[1] = p.p[row][1] - 0.5f;
}

void FillStrength(RZ_OverlayV& v, const RZ_Params& p) { v.strength = Slider(p, 1); }

void FillFlags(RZ_OverlayV& v, const RZ_Params& p)
{
    v.strength = Slider(p, 1);
    v.repeat = 1.0f;
}

void FillPuzzle(RZ_OverlayV& v, const RZ_Params& p)
{
    v.repeat = 1.0f + 3.0f * Slider(p, 1);
    v.tablevalue = Slider(p, 2);
    LightFrom(v, p, 3);
}

void FillWave(RZ_OverlayV& v, const RZ_Params& p)
{
    v.relief = 0.4f * Slider(p, 1);
    v.displacement = 256.0f * Slider(p, 2) * p.previewscalingfactor;
    LightFrom(v, p, 3);
}

void FillMetal(RZ_OverlayV& v, const RZ_Params& p)
{
    v.repeat = 1.0f + 1.5f * Slider(p, 1);
    v.relief = 0.4f * Slider(p, 2);
    v.displacement = 16.0f * Slider(p, 3) * p.previewscalingfactor;
    LightFrom(v, p, 4);
}

void FillPaper(RZ_OverlayV& v, const RZ_Params& p)
{
    v.repeat = 1.0f + 5.0f * Slider(p, 1);
    v.relief = Slider(p, 2);
    v.displacement = 30.0f * Slider(p, 2) * p.previewscalingfactor;
    for (int c = 0; c < 3; ++c)
        v.colour[c] = p.p[3][2 + c];
}

// Crack, linen and cloth.
void FillSurface(RZ_OverlayV& v, const RZ_Params& p)
{
    v.repeat = 1.0f + 5.0f * Slider(p, 1);
    v.relief = Slider(p, 2);
    v.displacement = 20.0f * Slider(p, 3) * p.previewscalingfactor;
}

void FillVignette(RZ_OverlayV& v, const RZ_Params& p)
{
    v.strength = 4.0f * Slider(p, 1) - 2.0f;
    v.tablevalue = 1.0f + Slider(p, 2);
    v.texpos[0] = p.p[3][0];
    v.texpos[1] = p.p[3][1];
}

void FillProjection(RZ_OverlayV& v, const RZ_Params& p)
{
    v.strength = 0.8f * Slider(p, 1) + 0.1f;
    v.depthoffset = 1.0f - sqrtf(0.1f + 0.9f * Slider(p, 2));
    v.mirror = Slider(p, 3);
}

void FillStone(RZ_OverlayV& v, const RZ_Params& p)
{
    v.repeat = 1.0f + 3.0f * Slider(p, 1);
    v.relief = Slider(p, 2);
    v.displacement = 20.0f * Slider(p, 3) * p.previewscalingfactor;
    v.texpos[0] = p.p[5][0] - 0.5f;
    v.texpos[1] = p.p[5][1] - 0.5f;
}

void FillDouble(RZ_OverlayV& v, const RZ_Params& p)
{
    v.strength = 0.75f * Slider(p, 1);
    v.contrast = 2.0f * Slider(p, 2);
    v.saturation = 2.0f * Slider(p, 3) - 1.0f;
    v.texpos[0] = p.p[4][0];
    v.texpos[1] = p.p[4][1];
}

// The common driver. Steps: texture slot and working copies, scratch buffer (-1 before
// anything is written when one is missing), geometry, the Pre1 table, the row pass into
// the scratch buffer (progress after every fourth batch), the copy into the destination.
// The caller's source is never written; a cancelled run returns 0 with the destination
// as it was.
int TextureDriver(const TextureFamily& f, unsigned width, unsigned height, unsigned short* source,
                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                  RZ_Params* params)
{
    const int begin =
        RZ_OverlayBegin(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (begin != 1)
        return begin;
    RZ_OverlayV& v = RZ_overlayV;
    const int W = v.width, H = v.height;
    const int slot = RZ_OverlayTextureSlot(f.base, f.n, params->p[0][0]);
    const auto* texels = static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot));
    const int tw = RZ_UI_GetTextureSizeX(slot), th = RZ_UI_GetTextureSizeY(slot);
    // A slot of another pixel format would be read beyond its end: treat it as empty.
    const bool textureOk = texels != nullptr && tw > 0 && th > 0 && RZ_UI_GetTextureItemsize(slot) == 3;
    const size_t texBytes = textureOk ? (size_t)tw * (size_t)th * 6 : 0;
    uint16_t* work0 = nullptr;
    uint16_t* work1 = nullptr;
    bool workOk = true;
    if (textureOk && f.working != Working::None) {
        work0 = static_cast<uint16_t*>(RZ_FrameAlloc(texBytes));
        if (f.working == Working::Stone && work0 != nullptr)
            work1 = static_cast<uint16_t*>(RZ_FrameAlloc(texBytes));
        workOk = work0 != nullptr && (f.working != Working::Stone || work1 != nullptr);
    }
    auto release = [&]() {
        RZ_FrameFree(work0);
        RZ_FrameFree(work1);
    };
    uint16_t* scratch =
        textureOk && workOk ? static_cast<uint16_t*>(RZ_FrameScratch(W, H, 6)) : nullptr;
    if (scratch == nullptr) {
        release();
        return RZ_ERR_NOMEMORY;
    }

    v.texture = texels;
    v.texwidth = tw;
    v.texheight = th;
    if (f.working == Working::Stone) {
        // A rotation that could not run would leave the tasks an undefined texture.
        if (RZ_OverlayStoneTexture(texels, tw, th, params->p[4][0], work0, work1) != 0) {
            release();
            return RZ_ERR_NOMEMORY;
        }
        v.texture = work1;
    } else if (f.working == Working::Double && slot == f.base) {
        // The first slot shows the picture itself: a copy scaled to the slot's size, in
        // the working buffer, reduced to 8 bits in place. The registry stays as loaded.
        RZ_MT_zoomPreviewPicture(source, work0, (float)tw, (float)th, (float)tw, (float)W,
                                 (float)H, 0.0f, 0.0f, (float)W, (float)H);
        auto* bytes = reinterpret_cast<uint8_t*>(work0);
        const size_t values = (size_t)tw * (size_t)th * 3;
        for (size_t k = 0; k < values; ++k)
            bytes[k] = (uint8_t)(work0[k] >> 8);
        v.texture = work0;
    }
    if (RZ_FramePrepareLayer(&v, f.comboRow, f.geometryRow) != RZ_OK) {
        release();
        return RZ_ERR_NOMEMORY;
    }
    f.fill(v, *params);
    if (f.pre1 != nullptr && !RZ_FramePre1Pass(f.pre1, &RZ_overlayTaskParams)) {
        release();
        return RZ_OK;
    }
    v.destination = scratch;
    const bool complete =
        RZ_FrameMainPassAuto(&RZ_overlayTaskParams, f.full, f.reduced, RZ_FRAME_PROGRESS_EVERY_4TH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)W * (size_t)H * 6);
    release();
    return RZ_OK;
}

#define RZ_TEXTURE_TASKS(name) RZ_Task_calcPixel##name, RZ_Task_calcPixel##name##Reduced

const TextureFamily kHWMotiv = {480, 17, 2, 3, nullptr, RZ_TEXTURE_TASKS(HWMotiv), Working::None, FillStrength};
const TextureFamily kMotiv = {420, 9, 2, 3, nullptr, RZ_TEXTURE_TASKS(Motiv), Working::None, FillStrength};
const TextureFamily kFlags = {360, 31, 2, 3, nullptr, RZ_TEXTURE_TASKS(Flags), Working::None, FillFlags};
const TextureFamily kFilmframe = {300, 29, 2, 3, nullptr, RZ_TEXTURE_TASKS(StructureFilmframe),
                                  Working::None, FillStrength};
const TextureFamily kPuzzle = {33, 6, 4, 5, RZ_TaskPre1_calcPixelStructurePuzzle,
                               RZ_TEXTURE_TASKS(StructurePuzzle), Working::None, FillPuzzle};
const TextureFamily kWave = {400, 3, 4, 5, nullptr, RZ_TEXTURE_TASKS(StructureWave), Working::None, FillWave};
const TextureFamily kMetal = {25, 6, 5, 6, nullptr, RZ_TEXTURE_TASKS(StructureMetal), Working::None, FillMetal};
const TextureFamily kPaper = {18, 6, 4, 5, nullptr, RZ_TEXTURE_TASKS(StructurePaper), Working::None, FillPaper};
const TextureFamily kCrack = {11, 6, 4, 5, nullptr, RZ_TEXTURE_TASKS(StructureCrack), Working::None, FillSurface};
const TextureFamily kLinen = {46, 6, 4, 5, nullptr, RZ_TEXTURE_TASKS(StructureLinen), Working::None, FillSurface};
const TextureFamily kCloth = {4, 6, 4, 5, nullptr, RZ_TEXTURE_TASKS(StructureCloth), Working::None, FillSurface};
const TextureFamily kVignette = {240, 20, 4, 5, RZ_TaskPre1_calcPixelStructureVignette,
                                 RZ_TEXTURE_TASKS(StructureVignette), Working::None, FillVignette};
const TextureFamily kProjection = {340, 5, 4, 5, nullptr, RZ_TEXTURE_TASKS(StructureProjection),
                                   Working::None, FillProjection};
const TextureFamily kStone = {200, 27, 6, 7, nullptr, RZ_TEXTURE_TASKS(StructureStone), Working::Stone, FillStone};
const TextureFamily kDouble = {280, 11, 6, 7, RZ_TaskPre1_calcPixelStructureDouble,
                               RZ_TEXTURE_TASKS(StructureDouble), Working::Double, FillDouble};

#undef RZ_TEXTURE_TASKS

}  // namespace

// Drivers of the fifteen texture overlays (the common driver above with each family's
// slots, rows and values). Return 0, -1 when the texture slot is empty or a buffer cannot
// be had (destination untouched), -2 bad arguments.
#define RZ_TEXTURE_DRIVER(name, family)                                                         \
    int RZ_calcPixel##name(unsigned width, unsigned height, unsigned short* source,              \
                           unsigned short* destination, unsigned srcPixelBytes,                 \
                           unsigned dstPixelBytes, RZ_Params* params)                           \
    {                                                                                           \
        return TextureDriver(family, width, height, source, destination, srcPixelBytes,         \
                             dstPixelBytes, params);                                            \
    }

RZ_TEXTURE_DRIVER(HWMotiv, kHWMotiv)
RZ_TEXTURE_DRIVER(Motiv, kMotiv)
RZ_TEXTURE_DRIVER(Flags, kFlags)
RZ_TEXTURE_DRIVER(StructureFilmframe, kFilmframe)
RZ_TEXTURE_DRIVER(StructurePuzzle, kPuzzle)
RZ_TEXTURE_DRIVER(StructureWave, kWave)
RZ_TEXTURE_DRIVER(StructureMetal, kMetal)
RZ_TEXTURE_DRIVER(StructurePaper, kPaper)
RZ_TEXTURE_DRIVER(StructureCrack, kCrack)
RZ_TEXTURE_DRIVER(StructureLinen, kLinen)
RZ_TEXTURE_DRIVER(StructureCloth, kCloth)
RZ_TEXTURE_DRIVER(StructureVignette, kVignette)
RZ_TEXTURE_DRIVER(StructureProjection, kProjection)
RZ_TEXTURE_DRIVER(StructureStone, kStone)
RZ_TEXTURE_DRIVER(StructureDouble, kDouble)

#undef RZ_TEXTURE_DRIVER
