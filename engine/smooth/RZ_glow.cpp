// Neon light (RZ_calcPixelNeonLight, "Neon Leuchten") and intense glow
// (RZ_calcPixelSoftRGBContrast, "Intensives Leuchten").
//
// Neon: a colour mask (how close each pixel's colour direction is to the glow colour of
// row 3, 0..32767) is softened by two box-blur passes and adds the glow colour, scaled by
// the strength, to the source darkened by the curve (v / 65535)^(1 + 10 x p2^2).
// Intense glow: each channel, halved to 15 bits, is box-blurred twice and overlaid on the
// picture; the gain of the overlay, scaled by the glow amount, brightens the channel, as far
// as the masking curve over the pixel's mean brightness allows.
//
// Both main passes read only the pixel they write (and the blurred maps), so they write the
// destination directly; once begun a main pass is finished under a cancel request. In
// panorama mode the blurs wrap around all four edges, otherwise edge pixels repeat. A blur
// that fails fails the run (-1, destination untouched).
#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

struct GlowV : TaskParamsV {
    int16_t* maps = nullptr;        // neon: the colour mask; intense glow: three channel maps
    float strength = 0.0f;          // neon: G = 5 x p0; intense glow: A = 2 x p1
    float exponent = 1.0f;          // neon: darkening exponent
    RZ_float3 colour{1, 0.2f, 0.2f};  // neon: glow colour
    float curve[12] = {};           // intense glow: masking curve row
};

TaskFuncParams TaskParams;
GlowV s_v;

// Two box-blur passes of radius size / 2 over one signed 16-bit map in place: wrapping at
// all four edges in panorama mode, else the threaded blur with the caller's temporary map.
// False when the blur fails.
bool BlurMap(int16_t* map, int16_t* temp, float size, int width, int height)
{
    if (RZ_UI_GetPanoramaMode() != 0) {
        RZ_Params rec{};
        rec.p[0][0] = size;
        rec.p[1][0] = 2.0f;
        return RZ_BlurSignedShortBufferNoClip(width, height, map, map, 2, 2, &rec) == RZ_OK;
    }
    return RZ_MT_BlurSignedShortBufferKernelSizeNoAlloc((int)size, 2, width, height, map, map, 2, 2, temp) == RZ_OK;
}

// ---- neon ----------------------------------------------------------------------------------

void RZ_pre2Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const float e = static_cast<const GlowV*>(tp.pv)->exponent;
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = RZ_pow((float)i * C, e);
}

void RZ_pre1Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const GlowV& v = *static_cast<const GlowV*>(tp.pv);
    const RZ_float3 u = RZ_normalize(v.colour.x + 0.001f, v.colour.y + 0.001f, v.colour.z + 0.001f);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        int16_t* m = v.maps + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += 3) {
            const RZ_float3 d = RZ_normalize(s[0] * C + 0.001f, s[1] * C + 0.001f, s[2] * C + 0.001f);
            const float D = RZ_max(RZ_max(RZ_fabs(u.x - d.x), RZ_fabs(u.y - d.y)), RZ_fabs(u.z - d.z));
            float t = 1.0f - D - 0.4f;
            if (t < 0.0f) {
                m[x] = 0;
                continue;
            }
            t = t / 0.6f;
            const float p = t * t * t * t;
            m[x] = p > 1.0f ? 32767 : (int16_t)(int)(p * 32767.0f);
        }
    }
}

// Darkened value plus the glow colour scaled by the blurred mask, each channel at most 1.
inline RZ_float3 NeonEffect(const GlowV& v, int px, const int i[3])
{
    const float k = (float)v.maps[px] * (1.0f / 32767.0f) * v.strength;
    return RZ_float3{RZ_min(1.0f, v.colour.x * k + RZ_temp_table[i[0]]),
                     RZ_min(1.0f, v.colour.y * k + RZ_temp_table[i[1]]),
                     RZ_min(1.0f, v.colour.z * k + RZ_temp_table[i[2]])};
}

struct NeonKernel {
    using V = GlowV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        const int i[3] = {(int)(65535.0f * s.x), (int)(65535.0f * s.y), (int)(65535.0f * s.z)};
        return NeonEffect(v, y * v.width + x, i);
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t at = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x) {
            const uint16_t* s = v.source + (at + (size_t)x) * 3;
            const int i[3] = {s[0], s[1], s[2]};
            const RZ_float3 e = NeonEffect(v, (int)(at + (size_t)x), i);
            uint16_t* d = v.destination + (at + (size_t)x) * 3;
            RZ_FrameWritePixel(d, e);
        }
    }
};

void RZ_Task_calcPixelNeonLight(TaskFuncParams tp) { RZ_FrameTaskFull<NeonKernel>(tp); }
void RZ_Task_calcPixelNeonLightReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<NeonKernel>(tp); }

// ---- intense glow ----------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelSoftRGBContrast(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, static_cast<const GlowV*>(tp.pv)->curve);
}

// Channel maps of rows [from, to): each channel shifted right by one, red map first.
void RZ_TaskPre2_calcPixelSoftRGBContrast(TaskFuncParams tp)
{
    const GlowV& v = *static_cast<const GlowV*>(tp.pv);
    const size_t n = (size_t)v.width * (size_t)v.height;
    for (size_t i = (size_t)tp.yfrom * (size_t)v.width; i < (size_t)tp.yto * (size_t)v.width; ++i)
        for (int k = 0; k < 3; ++k)
            v.maps[(size_t)k * n + i] = (int16_t)(v.source[i * 3 + (size_t)k] >> 1);
}

inline RZ_float3 SoftEffect(const GlowV& v, RZ_float3 s, size_t px)
{
    const size_t n = (size_t)v.width * (size_t)v.height;
    const float A = v.strength;
    auto glow = [&](float sk, int k) {
        const float b = (float)v.maps[(size_t)k * n + px] * (1.0f / 32767.0f);
        const float o = sk < 0.5f ? 2.0f * sk * b : 1.0f - 2.0f * (1.0f - sk) * (1.0f - b);
        const float g = RZ_max(0.0f, o / (0.001f + sk) * A + (1.0f - A));
        return RZ_min(1.0f, g * sk);
    };
    const float M = RZ_temp2_table[(unsigned)(int)((s.x + s.y + s.z) * 0.3333f * 65535.0f) & 0xFFFFu];
    return RZ_float3{s.x * (1.0f - M) + glow(s.x, 0) * M, s.y * (1.0f - M) + glow(s.y, 1) * M,
                     s.z * (1.0f - M) + glow(s.z, 2) * M};
}

struct SoftKernel {
    using V = GlowV;
    static RZ_float3 Effect(RZ_float3 s, int x, int y, const V& v)
    {
        return SoftEffect(v, s, (size_t)y * (size_t)v.width + (size_t)x);
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t at = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x) {
            uint16_t* d = v.destination + (at + (size_t)x) * 3;
            RZ_FrameWritePixel(d, SoftEffect(v, RZ_FrameReadPixel(d), at + (size_t)x));
        }
    }
};

void RZ_TaskLayer_calcPixelSoftRGBContrast(TaskFuncParams tp)
{
    const GlowV& v = *static_cast<const GlowV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameBlendRow(v, v.destination, 3, y, [&v](RZ_float3 s, int x, int yy) { return SoftKernel::Effect(s, x, yy, v); });
}
void RZ_TaskLayer_calcPixelSoftRGBContrastReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<SoftKernel>(tp); }

// Work buffers of one glow run, freed on every path.
struct Maps {
    int16_t* maps = nullptr;
    int16_t* temp = nullptr;
    ~Maps()
    {
        RZ_FrameFree(maps);
        RZ_FrameFree(temp);
    }
};

}  // namespace

int RZ_calcPixelNeonLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    int16_t* mask = static_cast<int16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6));
    if (mask == nullptr)
        return RZ_ERR_NOMEMORY;
    Maps work;
    if (RZ_UI_GetPanoramaMode() == 0) {
        work.temp = static_cast<int16_t*>(RZ_FrameAlloc(pixels * 2));
        if (work.temp == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    s_v.maps = mask;
    s_v.strength = 5.0f * params->p[0][0];
    s_v.exponent = 1.0f + 10.0f * params->p[2][0] * params->p[2][0];
    s_v.colour = RZ_float3{params->p[3][2], params->p[3][3], params->p[3][4]};
    if (RZ_FramePrepareLayer(&s_v, 4, 5) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    TaskParams.pv = &s_v;
    if (RZ_FrameCancelled() || !RZ_FramePre1Pass(RZ_pre2Task_calcPixelNeonLight, &TaskParams) ||
        !RZ_FrameMainPass(RZ_pre1Task_calcPixelNeonLight, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    const float size =
        RZ_max(RZ_max((float)s_v.width, (float)s_v.height) * (0.1f * params->p[1][0] + 0.025f) * 0.48f - 1.0f, 2.0f);
    if (!BlurMap(mask, work.temp, size, s_v.width, s_v.height))
        return RZ_ERR_NOMEMORY;
    if (!RZ_FrameCancelled())
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelNeonLight, RZ_Task_calcPixelNeonLightReduced,
                             RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelSoftRGBContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    Maps work;
    work.maps = static_cast<int16_t*>(RZ_FrameAlloc(pixels * 6));
    if (work.maps == nullptr)
        return RZ_ERR_NOMEMORY;
    const float size = RZ_max((float)s_v.width, (float)s_v.height) * (0.025f * params->p[0][0] + 0.005f);
    const int half = (int)(0.5f * size);
    if (half > 0 && RZ_UI_GetPanoramaMode() == 0) {
        work.temp = static_cast<int16_t*>(RZ_FrameAlloc(pixels * 2));
        if (work.temp == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    s_v.maps = work.maps;
    s_v.strength = 2.0f * params->p[1][0];
    for (int i = 0; i < 12; ++i)
        s_v.curve[i] = params->p[2][i];
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    TaskParams.pv = &s_v;
    // The channel maps come from the source: the picture the glow works on is the
    // destination after the source has been copied into it, which happens only once the
    // blurs succeeded (a failed run leaves the destination as it was).
    if (RZ_FrameCancelled() || !RZ_FramePre1Pass(RZ_TaskPre1_calcPixelSoftRGBContrast, &TaskParams) ||
        !RZ_FrameMainPass(RZ_TaskPre2_calcPixelSoftRGBContrast, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_NONE))
        return RZ_OK;
    if (half > 0)
        for (int k = 0; k < 3; ++k)
            if (!BlurMap(work.maps + (size_t)k * pixels, work.temp, (float)(2 * half), s_v.width, s_v.height))
                return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (source != destination)
        std::memcpy(destination, source, pixels * 6);
    RZ_FrameMainPassAuto(&TaskParams, RZ_TaskLayer_calcPixelSoftRGBContrast,
                         RZ_TaskLayer_calcPixelSoftRGBContrastReduced, RZ_FRAME_PROGRESS_EVERY_8TH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}
