// User textures made from a picture: the picture is stretched to 1024 x 1024, optionally
// evened out in brightness (five soft contrast passes, coarse to fine, with wrapping
// columns) and made seamless by one of three edge matching methods, then written as the
// number's user texture file and the user slots are reloaded. Also the 16-bit picture of
// a user slot for the export.
//
// The pictures are 1024 x 1024 16-bit RGB (rows top first); the blends work per channel
// with 14-bit integer weights. GUI thread; the engine work runs under the launch guard.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "model/usertextures.h"

enum EUserTextureEdgeMatch {
    EDGEMATCH_NONE = 0,     // "Kein Kantenangleich"
    EDGEMATCH_MIRROR = 1,   // "Symmetrie"
    EDGEMATCH_RADIAL = 2,   // "Radial"
    EDGEMATCH_STENCIL = 3   // "StencilCopy"
};

// The user's three answers.
struct SUserTextureRecipe {
    int edgeMatch = EDGEMATCH_NONE;
    float structureSize = 0.1f;   // stencil radius (fraction of the side), mode 3 only
    bool matchBrightness = false;
};

// The smaller side a picture needs to become a texture (pixels).
constexpr int kUserTextureMinPictureSide = 16;

// Circular shift by 512 columns and/or rows: to[(y + 512) mod 1024][(x + 512) mod 1024]
// = from[y][x] for both; from and to are different pictures. side: the pictures' side, a
// power of two (a texture's 1024; the tests use smaller ones), shifted by half of it.
void UserTextureHalfShift(const uint16_t* from, uint16_t* to, bool columns, bool rows,
                          int side = kUserTextureSide);
// Mirror blend ("Symmetrie"): each half row mixes with its mirror image towards the
// borders (from t into work), then each half column (from work back into t).
void UserTextureMirrorBlend(uint16_t* t, uint16_t* work);
// Radial blend ("Radial"): the centre keeps the picture, borders and corners take the
// half-shifted copy (work is overwritten with it).
void UserTextureRadialBlend(uint16_t* t, uint16_t* work);

// Stencil counts of the three passes of the stencil copy.
struct SStencilPasses {
    int seams = 0;    // both seams through the middle
    int rows = 0;     // the middle of the top-bottom seam
    int columns = 0;  // the middle of the left-right seam
};
// Stencil layout of the first pass for structure size j: 2n stencils, n = min(100,
// trunc(1.5 / j x 0.5)) pairs along the vertical and the horizontal middle seam. Writes up
// to 200 entries; returns the count.
int UserTextureStencilLayout(float j, float* destinationX, float* destinationY, float* radius);
// Stencil copy ("StencilCopy"): moves the seams into the middle, finds a source for
// every stencil along them (best match, full quality) and copies the discs, then closes
// the two seam centres with one stencil each. Reports 0.5 .. 0.8 in category 1. The
// caller holds the launch guard. side: as for UserTextureHalfShift.
SStencilPasses UserTextureStencilMatch(uint16_t* t, uint16_t* work, float j, int side = kUserTextureSide);
// Five soft contrast passes (smoothing 1.0 down to 0.2, strength 0.46) through the kernel
// launcher with the engine's panorama mode on for them; the mode is restored. Result of
// the first failing launch, else 0. The caller must not hold the launch guard.
int UserTextureMatchBrightness(uint16_t* t);

// Makes the texture of user slot `slot` (800..863) from the picture at path: -10 for
// another slot; -2 without memory for the two pictures (nothing else happens); -1 when the
// picture cannot be read, is smaller than kUserTextureMinPictureSide on a side or cannot
// be stretched (the old texture stays; *error says why), or when the texture file cannot
// be written (the old file stays; *error says so); else 0 after the file was replaced and
// the user slots reloaded. Progress in category 1 of its own scope ("Textur erzeugen").
int UserTextureCreateFromImage(CUserTextures& textures, const QString& path, int slot,
                               const SUserTextureRecipe& recipe, QString* error = nullptr);

// The 16-bit picture of a user slot for the export: every 8-bit value v becomes v << 8.
// False (nothing written) for a slot outside 800..863, one without a buffer or size, or
// when memory runs out.
bool UserTextureSlotPicture(int slot, std::vector<uint16_t>* picture, int* width, int* height);
