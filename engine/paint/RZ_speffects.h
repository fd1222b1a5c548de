// Selective painting: the engine record of the painted masks and the renderer of their
// local effects.
//
// SSePa_Data holds, for now, only its leading fields: the brush area, the picture size
// and the three picture pointers, which post-processing sets on its copy of the painter's
// record. The masks of the three paintable families and their parameters follow with
// the selective painting engine, as does the renderer itself.
#pragma once

#include <cstdint>

struct SSePa_Data {
    int32_t iBrushX = -1;         // brush centre in mask pixels; negative: whole picture
    int32_t iBrushY = -1;
    float fBrushSize = 0.0f;      // relative brush size
    int32_t iImageWidth = 0;      // size of the three pictures
    int32_t iImageHeight = 0;
    uint16_t* pHDRImage = nullptr;     // the unedited merged picture (RGB16)
    uint16_t* pSourceImage = nullptr;  // the picture to paint on (RGB16)
    uint16_t* pDestImage = nullptr;    // the result (RGB16); may equal pSourceImage
};

// Renders the selective-painting effects of the record from its source picture into its
// destination picture. Returns 0, -1 without working memory, -2 for a missing picture.
// Placeholder until the selective painting engine is built: it renders nothing yet and
// returns 0.
int RZ_UI_CalcSPEffects(SSePa_Data* record);
