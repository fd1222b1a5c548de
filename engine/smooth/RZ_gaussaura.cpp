// Gaussian smoothing (RZ_calcPixelGaussSmooth, "Gauss-Weichzeichnung") and the aura
// (RZ_calcPixelGaussAura, "Aura", and its entries in RZ_smooth.h).
//
// Both blur the picture with repeated box blurs whose radius follows the picture's shorter
// side ((int)(p0^1.3 x min(width, height) x 0.48), the preview scale is not used), then
// blend per pixel: Gaussian smoothing lays the blur over the source with the layer combo;
// the aura screens the blur over the darkened source and stretches the result to its
// luminance range. Neither wraps at the picture's edges.
//
// A blur that cannot get its temporary picture fails the run (-1, destination untouched):
// the blend would otherwise read a blurred picture that was never written.
#include "smooth/RZ_smooth.h"

#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_statistics.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

struct BlurV : TaskParamsV {
    const uint16_t* blurred = nullptr;  // the blurred picture
    float intensity = 0.0f;             // aura: share of the screen
    float exponent = 1.0f;              // aura: darkening exponent 1 + 3 x "Abdunkeln"
};

TaskFuncParams TaskParams;
BlurV s_v;

// The whole blur radius of both kernels, in single precision.
int BlurRadius(float slider, int width, int height)
{
    const float side = RZ_min((float)width, (float)height);
    return (int)(RZ_pow(slider, 1.3f) * side * 0.48f);
}

// The blurred picture and the blur's temporary picture of one run: the driver's own two
// (Allocate) or the caller's (the aura's iteration entry).
struct BlurPictures {
    uint16_t* blurred = nullptr;
    uint16_t* temp = nullptr;
    bool owned = false;
    ~BlurPictures()
    {
        if (owned) {
            RZ_FrameFree(blurred);
            RZ_FrameFree(temp);
        }
    }
    bool Allocate(size_t pixels)
    {
        owned = true;
        blurred = static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6));
        temp = blurred ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6)) : nullptr;
        return temp != nullptr;
    }
    // The RGB16 blur of `passes` passes of radius / passes each (a copy of the source when
    // that is 0); false when it fails.
    bool Blur(int radius, int passes, const TaskParamsV& v)
    {
        return RZ_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(radius, passes, v.width, v.height, v.source, blurred, 6,
                                                               6, temp) == RZ_OK;
    }
};

// ---- Gaussian smoothing ----------------------------------------------------------------

struct GaussKernel {
    using V = BlurV;
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        return RZ_FrameReadPixel(v.blurred + ((size_t)y * (size_t)v.width + (size_t)x) * 3);
    }
    // The copy task: the blurred picture through the same conversion as the full task.
    static void ReducedRow(const V& v, int y)
    {
        const size_t at = (size_t)y * (size_t)v.width * 3;
        for (size_t i = at; i < at + (size_t)v.width * 3; ++i)
            v.destination[i] = (uint16_t)(int)(65535.0f * ((float)v.blurred[i] * RZ_FRAME_TOFLOAT));
    }
};

void RZ_Task_calcPixelGaussSmooth(TaskFuncParams tp) { RZ_FrameTaskFull<GaussKernel>(tp); }
void RZ_Task_calcPixelGaussSmoothReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<GaussKernel>(tp); }

// ---- aura --------------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelGaussAura(TaskFuncParams tp)
{
    const float e = static_cast<const BlurV*>(tp.pv)->exponent;
    for (int k = tp.yfrom; k < tp.yto; ++k)
        RZ_temp_table[k] = RZ_pow((float)k * RZ_FRAME_TOFLOAT, e);
}

// The glow law of one channel: the darkened value a screened with the blur b (0..1),
// mixed by the intensity.
inline float Glow(float a, float b, float I)
{
    const float s = 1.0f - (1.0f - a) * (1.0f - b);
    return a + I * (s - a);
}

struct AuraKernel {
    using V = BlurV;
    static RZ_float3 Effect(RZ_float3 c, int x, int y, const V& v)
    {
        const uint16_t* b = v.blurred + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        auto ch = [&](float cc, uint16_t bb) {
            return RZ_clamp(Glow(RZ_temp_table[(int)(65535.0f * cc)], (float)bb * RZ_FRAME_TOFLOAT, v.intensity), 0.0f,
                            1.0f);
        };
        return RZ_float3{ch(c.x, b[0]), ch(c.y, b[1]), ch(c.z, b[2])};
    }
    static void ReducedRow(const V& v, int y)
    {
        const size_t at = (size_t)y * (size_t)v.width * 3;
        for (size_t i = at; i < at + (size_t)v.width * 3; ++i) {
            const float e[1] = {Glow(RZ_temp_table[v.source[i]], (float)v.blurred[i] * RZ_FRAME_TOFLOAT, v.intensity)};
            v.destination[i] = e[0] < 0.0f ? 0 : (e[0] > 1.0f ? 65535 : (uint16_t)(int)(e[0] * 65535.0f));
        }
    }
};

void RZ_Task_calcPixelGaussAura(TaskFuncParams tp) { RZ_FrameTaskFull<AuraKernel>(tp); }
void RZ_Task_calcPixelGaussAuraReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<AuraKernel>(tp); }

// The record of the aura's run and stretch: a private copy, so the caller's record (its
// geometry row, combo and luminance range) is never written.
RZ_Params s_auraRecord;

int RunAura(int passes, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
            unsigned sb, unsigned db, RZ_Params* params, BlurPictures& pics, bool callerPictures)
{
    const int check = RZ_SharpenCheckArguments(width, height, source, destination, sb, db, params);
    if (check != 0)
        return check < 0 ? check : RZ_OK;
    if (callerPictures && (pics.blurred == nullptr || pics.temp == nullptr))
        return RZ_ERR_NOMEMORY;
    RZ_Params& rec = s_auraRecord;
    rec = *params;
    RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, sb, db, &rec);
    const size_t pixels = (size_t)s_v.width * (size_t)s_v.height;
    if (!callerPictures && !pics.Allocate(pixels))
        return RZ_ERR_NOMEMORY;
    float row4[256];
    std::memcpy(row4, rec.p[4], sizeof row4);
    s_v.intensity = rec.p[1][0];
    s_v.exponent = 1.0f + 3.0f * rec.p[2][0];
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGaussAura, &TaskParams))
        return RZ_OK;
    if (!pics.Blur(BlurRadius(rec.p[0][0], s_v.width, s_v.height), passes, s_v))
        return RZ_ERR_NOMEMORY;
    // The glow is written over the blurred picture (each pixel reads its own blurred value
    // first), stretched there and copied to the destination once complete: a cancelled run
    // leaves the destination as it was.
    uint16_t* glow = pics.blurred;
    s_v.blurred = glow;
    s_v.destination = glow;
    TaskParams.pv = &s_v;
    TaskParams.params = &rec;
    if (!RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelGaussAura, RZ_Task_calcPixelGaussAuraReduced,
                              RZ_FRAME_PROGRESS_EVERY_4TH))
        return RZ_OK;
    for (int i = 0; i < RZ_MAX_PARAMETER; ++i)
        std::memset(rec.p[i], 0, sizeof rec.p[i]);
    rec.p[0][1] = 100.0f;
    std::memcpy(rec.p[1], row4, sizeof row4);
    RZ_UI_GetMinMaxLuminance(glow, &rec.lummin, &rec.lummax, (float)s_v.width, (float)s_v.height);
    const int rc = RZ_calcPixelautomaticbwpoint(width, height, glow, glow, 6, 6, &rec);
    if (rc != RZ_OK)
        return rc;
    RZ_FrameFinish(true, destination, glow, pixels * 6);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelGaussSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    BlurPictures pics;
    if (!pics.Allocate((size_t)s_v.width * (size_t)s_v.height))
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 1, 2) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;
    if (!pics.Blur(BlurRadius(params->p[0][0], s_v.width, s_v.height), 4, s_v))
        return RZ_ERR_NOMEMORY;
    s_v.blurred = pics.blurred;
    TaskParams.pv = &s_v;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelGaussSmooth, RZ_Task_calcPixelGaussSmoothReduced,
                         RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

int RZ_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    BlurPictures pics;
    return RunAura(passes, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, pics, false);
}

int RZ_ITER_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                    RZ_Params* params, unsigned short* blurTarget, unsigned short* blurTemp)
{
    BlurPictures pics;
    pics.blurred = blurTarget;
    pics.temp = blurTemp;
    return RunAura(passes, width, height, source, destination, srcPixelBytes, dstPixelBytes, params, pics, true);
}

int RZ_calcPixelGaussAura(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RZ_calcPixelGaussAura_Calc(4, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}
