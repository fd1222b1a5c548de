// PLACEHOLDER for the brush cursor cache of the preview: only the picture pointer that
// the engine release frees. The brush drawing (RZ_UI_BrushGenerateToBuffer and the key
// it caches) replaces this file when the preview rendering is built.
#pragma once

// The brush cursor picture, width x height 0xAARRGGBB pixels allocated with malloc by
// the brush drawing; null when none is held. GUI thread only.
extern unsigned int* RZ_Brush_buffer;
