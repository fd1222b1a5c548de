// Effect mask buffer set.
#include "mask/RZ_fxmask.h"

#include <cstdlib>

uint16_t* RZ_fxmask_imagebuffer = nullptr;
uint16_t* RZ_fxmask_maskbuffer = nullptr;
uint16_t* RZ_fxmask_calcbuffer = nullptr;
int RZ_fxmask_width = 0;
int RZ_fxmask_height = 0;

void RZ_FXMaskBufferFree() {
    std::free(RZ_fxmask_imagebuffer);
    std::free(RZ_fxmask_maskbuffer);
    std::free(RZ_fxmask_calcbuffer);
    RZ_fxmask_imagebuffer = nullptr;
    RZ_fxmask_maskbuffer = nullptr;
    RZ_fxmask_calcbuffer = nullptr;
    RZ_fxmask_width = 0;
    RZ_fxmask_height = 0;
}
