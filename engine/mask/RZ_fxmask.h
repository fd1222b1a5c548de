// Effect mask buffer set: carries the mask of a mask operator to the operators after it
// in an effect chain. Either all three buffers exist and width and height give their
// size, or none exists and width and height are 0. Creating the set and the mask kernels
// come with the mask kernel family; this file holds the set and its release.
#pragma once

#include <cstdint>

extern uint16_t* RZ_fxmask_imagebuffer;  // RGB16 previous picture, width x height x 3
extern uint16_t* RZ_fxmask_maskbuffer;   // effective mask, one value per pixel
extern uint16_t* RZ_fxmask_calcbuffer;   // work mask of the running mask kernel
extern int RZ_fxmask_width;
extern int RZ_fxmask_height;

// Frees each buffer of the set that exists, sets the pointers to null and width and
// height to 0. Not while a kernel reads the set.
void RZ_FXMaskBufferFree();
