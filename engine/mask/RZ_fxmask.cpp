// Effect mask buffer set.
#include "mask/RZ_fxmask.h"

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

#include <cstdlib>

uint16_t* RZ_fxmask_imagebuffer = nullptr;
uint16_t* RZ_fxmask_maskbuffer = nullptr;
uint16_t* RZ_fxmask_calcbuffer = nullptr;
int RZ_fxmask_width = 0;
int RZ_fxmask_height = 0;

namespace {

// Blend pass data, handed to every band through pdata1.
struct BlendV {
    const uint16_t* image;
    uint16_t* effect;
    const uint16_t* mask;
    int width;
};

void RZ_Mask_TaskBlendMask(TaskFuncParams tp)
{
    // pdata1 points to the BlendV on RZ_MT_BlendMaskToImage's stack, which stays alive until all
    // bands return.
    const BlendV& v = *reinterpret_cast<const BlendV*>(tp.pdata1);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        const uint16_t* m = v.mask + row;
        const uint16_t* s = v.image + row * 3;
        uint16_t* d = v.effect + row * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            // Scales the mask to 14 bits. Because iw + w = 16384, each channel sum is at most
            // 65535 x 16384, which fits in 32 bits.
            const uint32_t w = (uint32_t)(m[x] >> 2);
            const uint32_t iw = 16384u - w;
            d[0] = (uint16_t)((s[0] * iw + d[0] * w) >> 14);
            d[1] = (uint16_t)((s[1] * iw + d[1] * w) >> 14);
            d[2] = (uint16_t)((s[2] * iw + d[2] * w) >> 14);
        }
    }
}

}  // namespace

void RZ_FXMaskBufferCreate(unsigned width, unsigned height)
{
    // A complete set is kept whatever its size, so the caller has to check the width and height
    // getters.
    if (RZ_fxmask_imagebuffer && RZ_fxmask_maskbuffer && RZ_fxmask_calcbuffer)
        return;
    // Drops any partial set before allocating.
    RZ_FXMaskBufferFree();
    const uint32_t pixels = width * height;
    const uint32_t values = pixels * 3u;
    // Zero pixels leave no set, with width and height at 0.
    if (pixels == 0)
        return;
    RZ_fxmask_imagebuffer = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)values * 2u));
    RZ_fxmask_maskbuffer = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)pixels * 2u));
    RZ_fxmask_calcbuffer = static_cast<uint16_t*>(RZ_FrameAlloc((size_t)pixels * 2u));
    // Keeps the all-or-none invariant: one failed allocation frees the other two.
    if (!RZ_fxmask_imagebuffer || !RZ_fxmask_maskbuffer || !RZ_fxmask_calcbuffer) {
        RZ_FXMaskBufferFree();
        return;
    }
    for (uint32_t i = 0; i < pixels; ++i)
        RZ_fxmask_maskbuffer[i] = 65535;
    // The size is set only after all three buffers exist.
    RZ_fxmask_width = (int)width;
    RZ_fxmask_height = (int)height;
}

void RZ_FXMaskBufferFree() {
    RZ_FrameFree(RZ_fxmask_imagebuffer);
    RZ_FrameFree(RZ_fxmask_maskbuffer);
    RZ_FrameFree(RZ_fxmask_calcbuffer);
    RZ_fxmask_imagebuffer = nullptr;
    RZ_fxmask_maskbuffer = nullptr;
    RZ_fxmask_calcbuffer = nullptr;
    // Returning the size to 0 keeps the size consistent with the null pointers.
    RZ_fxmask_width = 0;
    RZ_fxmask_height = 0;
}

uint16_t* RZ_FXMaskBufferGetImage() { return RZ_fxmask_imagebuffer; }
uint16_t* RZ_FXMaskBufferGetMask() { return RZ_fxmask_maskbuffer; }
uint16_t* RZ_FXMaskBufferGetCalcBuffer() { return RZ_fxmask_calcbuffer; }
int RZ_FXMaskBufferGetWidth() { return RZ_fxmask_width; }
int RZ_FXMaskBufferGetHeight() { return RZ_fxmask_height; }

void RZ_MT_BlendMaskToImage(int width, int height, const uint16_t* image, uint16_t* effect,
                            const uint16_t* mask)
{
    if (!image || !effect || !mask || width <= 0 || height <= 0)
        return;
    BlendV v{image, effect, mask, width};
    // Zero-initialised: only the column range and pdata1 are used by the blend task; RZ_RunBands
    // splits the rows.
    TaskFuncParams tp{};
    tp.xfrom = 0;
    tp.xto = width;
    tp.pdata1 = &v;
    // Every band must be blended, also under a cancel request: a half-blended picture
    // would be neither the operator's result nor the previous picture.
    RZ_RunBands(RZ_Mask_TaskBlendMask, &tp, height, RZ_idealThreadCount,
                RZ_BANDS_RUN_REFUSED_HERE);
}
