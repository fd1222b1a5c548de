// Selective painting: the engine record of all painted masks and the renderer of their
// local effects.
//
// SSePa_Data is the one plain record through which the painter window hands its masks
// and their parameters to the engine; post-processing and the RAW adjustment work on a
// copy. It holds pointers only: the masks belong to the painter window, the pictures to
// the caller. Index i of an array belongs to mask i of its family (14 standard local
// effects, 4 composites, 16 textures). The layout is fixed (2136 bytes on 64-bit
// systems): the window, post-processing and the RAW adjustment share it.
#pragma once

#include <cstddef>
#include <cstdint>

#define SEPA_STANDARD_MASKS 14
#define SEPA_COMPOSITE_MASKS 4
#define SEPA_TEXTURE_MASKS 16

struct SSePa_Data {
    int32_t iBrushX;       // brush centre in mask pixels; negative: the whole picture
    int32_t iBrushY;
    float fBrushSize;      // relative brush size: half-width int(512 x size) mask pixels
    int32_t iImageWidth;   // size of the three pictures
    int32_t iImageHeight;
    uint16_t* pHDRImage;     // the unedited merged picture (RGB16)
    uint16_t* pSourceImage;  // the picture to paint on (RGB16)
    uint16_t* pDestImage;    // the result (RGB16); may equal pSourceImage
    int32_t iMaskWidth;    // size of every mask and composite picture
    int32_t iMaskHeight;

    uint16_t* pStandardMask[SEPA_STANDARD_MASKS];
    int32_t iStandardActive[SEPA_STANDARD_MASKS];     // 1 = on
    float fStandardIntensity[SEPA_STANDARD_MASKS];    // 0..1

    uint16_t* pCompositeMask[SEPA_COMPOSITE_MASKS];
    uint16_t* pCompositeImage[SEPA_COMPOSITE_MASKS];  // RGB16 of the mask size
    int32_t iCompositeActive[SEPA_COMPOSITE_MASKS];
    float fCompositeIntensity[SEPA_COMPOSITE_MASKS];
    float fCompositeZoom[SEPA_COMPOSITE_MASKS];       // 0.5..1.5
    float fCompositeScrollH[SEPA_COMPOSITE_MASKS];    // -1..1
    float fCompositeScrollV[SEPA_COMPOSITE_MASKS];
    int32_t iCompositeTiling[SEPA_COMPOSITE_MASKS];   // 1 = repeat
    float fCompositeLuminance[SEPA_COMPOSITE_MASKS];  // 0.1..1.9, power curve
    int32_t iCompositeAutoAspect[SEPA_COMPOSITE_MASKS];
    float fCompositeAspect[SEPA_COMPOSITE_MASKS];     // 0.1..1.9
    int32_t iCompositeOriginalWidth[SEPA_COMPOSITE_MASKS];
    int32_t iCompositeOriginalHeight[SEPA_COMPOSITE_MASKS];
    int32_t iCompositeLayerFX[SEPA_COMPOSITE_MASKS];  // below 1: plain blend

    uint16_t* pTextureMask[SEPA_TEXTURE_MASKS];
    int32_t iTextureActive[SEPA_TEXTURE_MASKS];
    float fTextureIntensity[SEPA_TEXTURE_MASKS];
    int32_t iTextureIndex[SEPA_TEXTURE_MASKS];        // registry slot; used for 0..1023
    int32_t iTextureQuality[SEPA_TEXTURE_MASKS];      // supersampling 0..4
    int32_t iTextureUnused[SEPA_TEXTURE_MASKS];       // kept for the layout; never read
    float fTextureScale[SEPA_TEXTURE_MASKS];          // 1..20
    float fTextureScaleH[SEPA_TEXTURE_MASKS];         // -1..1
    float fTextureScaleV[SEPA_TEXTURE_MASKS];
    float fTexturePerspectiveH[SEPA_TEXTURE_MASKS];
    float fTexturePerspectiveV[SEPA_TEXTURE_MASKS];
    float fTextureOffsetH[SEPA_TEXTURE_MASKS];
    float fTextureOffsetV[SEPA_TEXTURE_MASKS];
    float fTextureLuminance[SEPA_TEXTURE_MASKS];      // 0..2
    float fTextureContrast[SEPA_TEXTURE_MASKS];       // -1..1
    float fTextureGammaR[SEPA_TEXTURE_MASKS];         // 0..1
    float fTextureGammaG[SEPA_TEXTURE_MASKS];
    float fTextureGammaB[SEPA_TEXTURE_MASKS];
    float fTextureColorSource[SEPA_TEXTURE_MASKS];    // 0 picture colour .. 1 texture colour
    float fTextureSpecularity[SEPA_TEXTURE_MASKS];    // 1..256
    float fTextureImageStructure[SEPA_TEXTURE_MASKS]; // 0..2
    float fTextureDistortH[SEPA_TEXTURE_MASKS];       // -1..1
    float fTextureDistortV[SEPA_TEXTURE_MASKS];
    int32_t iTextureLayerFX[SEPA_TEXTURE_MASKS];      // below 1: plain blend

    // Zeroes the whole record, then Reset.
    SSePa_Data();

    // Brush none (-1, -1, size 0), both sizes 0 x 0, every picture and mask pointer null,
    // flags, intensities and parameters 0 and every texture slot -1; the texture scales
    // and contrast keep their values (the painter fills every field before each use).
    void Reset();

    // Picture and mask size from any size type with width() and height().
    template <class Size>
    void SetImageResolution(const Size& size)
    {
        iImageWidth = (int32_t)size.width();
        iImageHeight = (int32_t)size.height();
    }
    template <class Size>
    void SetMaskResolution(const Size& size)
    {
        iMaskWidth = (int32_t)size.width();
        iMaskHeight = (int32_t)size.height();
    }

    // The brush's picture position and relative size; (-1, -1) and 0 recompute the whole
    // picture.
    void SetBrush(int x, int y, float size)
    {
        iBrushX = x;
        iBrushY = y;
        fBrushSize = size;
    }
};

// Renders every active mask of the record into pDestImage: the update area (the brush
// square of half-width int(512 x fBrushSize) mask pixels around (iBrushX, iBrushY), or
// the whole picture for a negative position) is first copied from pSourceImage when the
// two differ, then the composite masks, the texture masks and the standard masks in the
// order 7, 0, 12, 13, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6 work on it in place. Masks are read
// at the nearest mask pixel. Takes two index tables and one RGB16 work buffer (twice that
// size while the blur effect runs: the second half is the blur's temporary; and, with a
// running texture mask, its perspective tables and the scratch buffer) before anything is
// written; the tables and the work buffer are kept for the next call and grow with the
// picture (RZ_SPReleaseBuffers). Effects that read only their own pixel run together in one
// row pass, so the picture is read and written once for each run of them.
// Every pass runs all its bands even under a cancel request; a cancel request set during
// the call stops it at its next table or blur pass (the effects before that stay), one set
// at the start leaves everything untouched.
// Result: 0 (also under a cancel request), -2
// for a null record or picture pointer or a nested call on a thread that holds the launch
// guard (nothing touched), -7 for a picture or mask size that is not positive, -1 when an
// allocation fails (nothing touched) or a luminance blur inside fails (logged; the
// effects before it stay). Holds the engine launch guard for the whole call.
int RZ_UI_CalcSPEffects(SSePa_Data* record);

// Frees the renderer's kept index tables and work buffer (RZ_UI_Release calls it); the next
// render takes them anew. Waits for a render on another thread (launch guard).
void RZ_SPReleaseBuffers();
