// Superquadric window outline of the windowed kernels.
#include "frame/RZ_kernelshape.h"

#include <cstring>

#include "core/RZ_math.h"

void RZ_setKernelSuperquadricTable(int radius, RZ_Params* params)
{
    if (!params)
        return;

    std::memset(params->lx, 0, sizeof(params->lx));

    if (radius > RZ_MAX_KERNEL_HEIGHT) {
        params->lx_max = RZ_MAX_KERNEL_HEIGHT + 1;
        return;
    }

    const float e = params->kernel_exponent;
    const float inner = 2.0f / e;    // exponent of the row position
    const float outer = e * 0.5f;    // exponent of the remaining width
    const float step = 1.0f / (float)(radius > 1 ? radius : 1);
    const float r = (float)radius;

    int maxWidth = 0;
    for (int i = 0; i <= radius; ++i) {
        float v = RZ_pow(1.0f - RZ_pow((float)i * step, inner), outer);
        // Valid exponents keep v within 0..1; the guard only keeps an exponent without
        // a real outline (NaN or infinite powers) from turning into a garbage width.
        if (!(v >= 0.0f))
            v = 0.0f;
        else if (v > 1.0f)
            v = 1.0f;
        int h = (int)(v * r);
        if ((h & 1) == 0)
            ++h;
        params->lx[RZ_MAX_KERNEL_HEIGHT + i] = (int16_t)h;
        params->lx[RZ_MAX_KERNEL_HEIGHT - i] = (int16_t)h;
        if (h > maxWidth)
            maxWidth = h;
    }
    params->lx_max = (int16_t)maxWidth;
}
