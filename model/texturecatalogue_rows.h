// The system texture catalogue as one list: the rows the catalogue run loads and the
// texture generator (tools/texgen) writes. Plain C++ without Qt, so both can read it.
//
// A row names `count` files: `prefix` followed by the numbers 1..count zero-padded to
// `digits` places and ".dat" (digits 0: one file, prefix + ".dat"), going into the slots
// firstSlot, firstSlot + 1, ... in that order. Every row has item size 6.
#pragma once

#include <cstdio>
#include <string>

// The package key that switches a row on; kTextureGateNone rows are always attempted.
enum ETextureGate {
    kTextureGate2d,
    kTextureGateCd0,
    kTextureGateCd2,
    kTextureGateAn,
    kTextureGateNat,
    kTextureGateLi,
    kTextureGateNone
};

// How the generator draws a row's pixels.
enum ETextureFamily {
    kFamilyGrain,      // fine noise around middle grey
    kFamilyPaper,      // fibres and soft blotches
    kFamilyWeave,      // threads crossing (fabric, linen)
    kFamilyCracks,     // dark branching lines on a light ground
    kFamilyStrokes,    // brush marks fading at their ends
    kFamilyMotifs,     // coloured shapes on a transparent ground, tile sheets
    kFamilyFrames,     // borders, vignettes and light frames
    kFamilyGlows,      // radial light, spots, fireworks, light leaks
    kFamilyHeight,     // height maps: relief, waves, stone, metal, cubes
    kFamilyApertures,  // bokeh shapes: polygons, rings, discs
    kFamilyBubbles,    // soap bubbles: thin bright rim, highlight, clear inside
    kFamilyRelief,     // gentle relief around middle grey: waves, brushed metal
};

struct STextureRow {
    ETextureGate gate;
    const char* prefix;
    int digits;
    int count;
    int firstSlot;
    int width;
    int height;
    const int* sizes;  // when set: width, height of each file in turn (overrides width/height)
    int type;          // 0 grey, 1 colour with magenta as transparent, 2 relief, 3 two greys
    int convert;       // 1: the slot is converted to 8-bit RGB after loading
    ETextureFamily family;
};

inline constexpr int kPuzzleSizes[] = {1024, 768, 768, 1024, 512, 512, 1024, 1024,
                                       1024, 768, 768, 1024, 512, 512};
inline constexpr int kGlowSizes[] = {1400, 1400, 1200, 1200, 1000, 1000, 1200, 1200,
                                     1200, 1200, 900,  900,  1100, 1100, 900,  900,
                                     1200, 1200, 1100, 1100, 1300, 1300, 600,  600};

// In the order the catalogue loads them; the rows of one gate stand together.
inline constexpr STextureRow kSystemTextureRows[] = {
    {kTextureGate2d, "2d_structure", 0, 1, 2, 993, 993, nullptr, 0, 0, kFamilyHeight},
    {kTextureGate2d, "2d_cubes", 0, 1, 3, 512, 512, nullptr, 0, 0, kFamilyHeight},
    {kTextureGate2d, "2d_Fabric", 2, 7, 4, 512, 512, nullptr, 0, 1, kFamilyWeave},
    {kTextureGate2d, "2d_crack", 2, 7, 11, 512, 512, nullptr, 0, 1, kFamilyCracks},
    {kTextureGate2d, "2d_paper", 2, 7, 18, 512, 512, nullptr, 0, 1, kFamilyPaper},
    {kTextureGate2d, "2d_metal", 2, 7, 25, 512, 512, nullptr, 0, 1, kFamilyRelief},
    {kTextureGate2d, "2d_puzzle", 1, 7, 33, 0, 0, kPuzzleSizes, 0, 1, kFamilyCracks},
    {kTextureGate2d, "2d_bubble", 1, 6, 40, 128, 128, nullptr, 0, 0, kFamilyBubbles},
    {kTextureGate2d, "2d_linen", 2, 7, 46, 512, 512, nullptr, 0, 1, kFamilyWeave},
    {kTextureGate2d, "2d_wave", 2, 4, 400, 1024, 1024, nullptr, 0, 1, kFamilyRelief},
    {kTextureGate2d, "2d_pbrush", 2, 32, 440, 64, 64, nullptr, 0, 0, kFamilyStrokes},
    {kTextureGate2d, "2d_chalk", 2, 4, 510, 512, 512, nullptr, 1, 1, kFamilyStrokes},
    {kTextureGate2d, "2d_theme", 2, 4, 540, 384, 384, nullptr, 1, 0, kFamilyMotifs},
    {kTextureGate2d, "2d_Aquarell", 2, 16, 770, 128, 128, nullptr, 0, 0, kFamilyStrokes},
    {kTextureGateCd0, "cd0_flag", 2, 32, 360, 1024, 768, nullptr, 1, 1, kFamilyMotifs},
    {kTextureGateCd0, "cd0_motiv_", 2, 10, 420, 1024, 768, nullptr, 1, 1, kFamilyMotifs},
    {kTextureGateCd2, "cd2_hwmotiv", 2, 18, 480, 1024, 1024, nullptr, 1, 1, kFamilyMotifs},
    {kTextureGateAn, "an_paper", 2, 7, 18, 512, 512, nullptr, 0, 1, kFamilyPaper},
    {kTextureGateAn, "an_lierr", 2, 10, 680, 1024, 1024, nullptr, 1, 1, kFamilyGlows},
    {kTextureGateAn, "an_stone", 2, 28, 200, 512, 512, nullptr, 0, 1, kFamilyHeight},
    {kTextureGateAn, "an_Staub", 2, 7, 61, 512, 512, nullptr, 0, 0, kFamilyGrain},
    {kTextureGateAn, "an_Bokeh", 2, 32, 68, 64, 64, nullptr, 0, 0, kFamilyApertures},
    {kTextureGateAn, "an_light", 2, 30, 110, 512, 512, nullptr, 1, 0, kFamilyGlows},
    {kTextureGateAn, "an_tone", 2, 32, 140, 128, 128, nullptr, 1, 0, kFamilyPaper},
    {kTextureGateAn, "an_vignette", 2, 21, 240, 320, 320, nullptr, 1, 1, kFamilyFrames},
    {kTextureGateAn, "an_double", 2, 12, 280, 768, 768, nullptr, 2, 1, kFamilyHeight},
    {kTextureGateAn, "an_frame", 2, 30, 300, 1024, 1024, nullptr, 1, 1, kFamilyFrames},
    {kTextureGateAn, "an_obscura", 2, 6, 340, 1024, 1024, nullptr, 3, 1, kFamilyApertures},
    {kTextureGateNat, "nat_snow", 0, 1, 32, 576, 640, nullptr, 1, 0, kFamilyGrain},
    {kTextureGateNat, "nat_moon", 0, 1, 1, 1000, 1000, nullptr, 0, 1, kFamilyHeight},
    {kTextureGateNat, "nat_fog", 2, 8, 520, 512, 512, nullptr, 1, 1, kFamilyPaper},
    {kTextureGateLi, "li_glow", 2, 12, 600, 0, 0, kGlowSizes, 1, 1, kFamilyGlows},
    {kTextureGateLi, "li_border", 2, 10, 630, 1000, 1000, nullptr, 1, 1, kFamilyFrames},
    {kTextureGateLi, "li_bokeh", 2, 18, 660, 64, 64, nullptr, 0, 0, kFamilyApertures},
    {kTextureGateLi, "li_lierr", 2, 10, 680, 1024, 1024, nullptr, 1, 1, kFamilyGlows},
    {kTextureGateLi, "li_firework", 2, 18, 720, 512, 512, nullptr, 1, 1, kFamilyGlows},
    {kTextureGateLi, "li_spot", 2, 8, 760, 600, 600, nullptr, 1, 1, kFamilyGlows},
    {kTextureGateNone, "gr_grain", 2, 18, 900, 64, 64, nullptr, 0, 0, kFamilyGrain},
    {kTextureGateNone, "3d_brush_", 2, 15, 180, 512, 512, nullptr, 1, 0, kFamilyStrokes},
    {kTextureGateNone, "3d_Bokeh", 2, 32, 550, 64, 64, nullptr, 0, 0, kFamilyApertures},
};

inline constexpr int kSystemTextureRowCount = int(sizeof(kSystemTextureRows) / sizeof(kSystemTextureRows[0]));

// The file name of entry `index` (0-based) of a row, with ".dat".
inline std::string TextureRowFileName(const STextureRow& row, int index)
{
    if (row.digits == 0)
        return std::string(row.prefix) + ".dat";
    char number[16];
    std::snprintf(number, sizeof(number), "%0*d", row.digits, index + 1);
    return std::string(row.prefix) + number + ".dat";
}

// Width and height of entry `index` of a row.
inline int TextureRowWidth(const STextureRow& row, int index)
{
    return row.sizes ? row.sizes[2 * index] : row.width;
}
inline int TextureRowHeight(const STextureRow& row, int index)
{
    return row.sizes ? row.sizes[2 * index + 1] : row.height;
}
