// Selective painting: create-mask buffer.
#include "paint/RZ_createmask.h"

#include <cstdio>
#include <cstdlib>

#include "core/RZ_settings.h"

uint16_t* RZ_SP_CreateMaskBuffer = nullptr;
int32_t RZ_SP_CreateMaskBufferSizeX = 0;
int32_t RZ_SP_CreateMaskBufferSizeY = 0;
int32_t RZ_SP_CreateMaskBufferMode = -1;

void RZ_UI_ReleaseCreateMaskBuffer() {
    if (RZ_SP_CreateMaskBuffer) std::free(RZ_SP_CreateMaskBuffer);
    RZ_SP_CreateMaskBuffer = nullptr;
    RZ_SP_CreateMaskBufferSizeX = 0;
    RZ_SP_CreateMaskBufferSizeY = -1;
    if (RZ_UI_GetShowExecuteKernelOutput() == 1) printf("RZ ---> RZ_UI_ReleaseCreateMaskBuffer \r");
}
