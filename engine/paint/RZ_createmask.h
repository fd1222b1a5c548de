// Selective painting: the create-mask buffer that mask picking keeps between picks.
// The picking and filling operations themselves come with the selective painting engine;
// this file holds the buffer and its release.
#pragma once

#include <cstdint>

extern uint16_t* RZ_SP_CreateMaskBuffer;       // RGB16 working copy, malloc'ed; null when none
extern int32_t RZ_SP_CreateMaskBufferSizeX;    // recorded width (0 at start)
extern int32_t RZ_SP_CreateMaskBufferSizeY;    // recorded height (0 at start)
extern int32_t RZ_SP_CreateMaskBufferMode;     // 0 luminance copy, 1 colour; -1 at start

// Frees the create-mask buffer if any: pointer null, recorded width 0 and height -1
// (the mode stays). Prints "RZ ---> RZ_UI_ReleaseCreateMaskBuffer \r" when the kernel
// output setting is exactly 1. GUI thread; not while a pick runs.
void RZ_UI_ReleaseCreateMaskBuffer();
