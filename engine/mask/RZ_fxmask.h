// Effect mask buffer set: carries the mask of a mask operator to the operators after it
// in an effect chain. Either all three buffers exist and width and height give their
// size, or none exists and width and height are 0. The set, its getters and the blend
// through the mask live here; the mask kernels that fill the mask come with the mask
// kernel family.
#pragma once

#include <cstdint>

extern uint16_t* RZ_fxmask_imagebuffer;  // RGB16 previous picture, width x height x 3
extern uint16_t* RZ_fxmask_maskbuffer;   // effective mask, one value per pixel
extern uint16_t* RZ_fxmask_calcbuffer;   // work mask of the running mask kernel
extern int RZ_fxmask_width;
extern int RZ_fxmask_height;

// Creates the set for a width x height picture unless all three buffers already exist
// (a complete set stays unchanged, whatever its size). The mask is filled with 65535
// (full weight); the picture and the work mask are left uninitialised. The buffers come
// from RZ_FrameAlloc. When one of the allocations fails, all are freed and the size
// returns to 0; nothing is reported.
// Element counts are computed in 32-bit unsigned arithmetic, bytes in 64-bit. Not while
// a kernel reads the set.
void RZ_FXMaskBufferCreate(unsigned width, unsigned height);
// Frees each buffer of the set that exists, sets the pointers to null and width and
// height to 0. Not while a kernel reads the set.
void RZ_FXMaskBufferFree();
// The set's buffers (null without a set) and its size (0 without a set).
uint16_t* RZ_FXMaskBufferGetImage();
uint16_t* RZ_FXMaskBufferGetMask();
uint16_t* RZ_FXMaskBufferGetCalcBuffer();
int RZ_FXMaskBufferGetWidth();
int RZ_FXMaskBufferGetHeight();

// Blends the work picture `effect` back toward the previous picture `image` where the
// mask is low: for every pixel d = mask >> 2 (0..16383) and every channel
// effect = (image x (16384 - d) + effect x d) >> 14. Where the mask is 65535 the
// operator's result stays (one part in 16384 of the previous picture remains); where it
// is 0 the previous picture returns. Both pictures RGB16 of width x height, the mask one
// value per pixel. Row bands on the task pool; returns when all are done. Nothing when
// one of the pointers is null or the size is not positive. Allocates nothing.
void RZ_MT_BlendMaskToImage(int width, int height, const uint16_t* image, uint16_t* effect,
                            const uint16_t* mask);
