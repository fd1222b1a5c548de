// Contact sheet of the painterly operators on focus-ring/step3.jpg (1521 x 1141, shown 240
// pixels wide with the preview scale 240 / 1521, as the program previews a scaled picture,
// so window radii shrink with it): each operator at its defaults and at one strong setting,
// beside the source; one PNG grid in the contact-sheet folder (painterly_contactsheet.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "painterly_fixture.h"
#include "painterly_textures.h"

using namespace painttest;

class PainterlyContactSheet : public geomtest::GeomTest {};

namespace {

// Builds a six-point curve row as interleaved x,y pairs at x = 0, 0.2, 0.4, 0.6, 0.8 and 1.0,
// every point at height g, so Flat(1) is a curve held at full height.
std::vector<float> Flat(float g) { return {0.0f, g, 0.2f, g, 0.4f, g, 0.6f, g, 0.8f, g, 1.0f, g}; }
// The identity curve with y = x at the same six points, in the same x,y pair layout as Flat.
std::vector<float> Diagonal() { return {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f}; }

}  // namespace

TEST_F(PainterlyContactSheet, EveryOperatorAtDefaultsAndAStrongSetting)
{
    Picture16 src;
    int w = 0, h = 0;
    // Loads the photo as 16-bit RGB at the 240-pixel preview width; w and h receive the loaded
    // size, which sizes every cell of the sheet below.
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step3.jpg"), &src, &w, &h, 240));
    // Ratio of the loaded width to the photo's full 1521-pixel width, e.g. 240 / 1521 ≈ 0.158;
    // each record gets it as previewscalingfactor so kernel window radii shrink with the picture.
    const float scale = (float)w / 1521.0f;
    const ChalkSlots chalk;  // generated textures of the chalk drawing
    const BrushStrokeSlots brushes;  // and of the brush and watercolour strokes
    // Shared last row of every kernel's rows below.
    const std::vector<float> layer = {0, 100};
    struct Line {
        const char* kernel;
        Rows defaults, strong;
    };
    // One sheet row per entry: the kernel name is appended to "RZ_calcPixel", and the defaults and
    // strong row sets fill columns 1 and 2 beside the source.
    const std::vector<Line> lines = {
        {"PencilPaint", {{0.75f}, {0.5f}, Flat(1), layer}, {{1.0f}, {0.0f}, Flat(1), layer}},
        {"ColorPencilPaint", {{0.75f}, {0.5f}, Flat(1), layer}, {{1.0f}, {0.0f}, Flat(1), layer}},
        {"WaxPaint", {{0.5f}, {0.5f}, {0.4f, 0.4f}, layer}, {{1.0f}, {1.0f}, {0.9f, 0.2f}, layer}},
        {"Plastics", {{0.5f}, {0.6f}, {0.75f, 0.25f}, layer}, {{0.2f}, {1.0f}, {0.5f, 0.45f}, layer}},
        {"SoftRelief", {{0.5f}, {0.75f}, {0.35f}, {0.5f}, {0.4f, 0.4f}, {0, 0, 0.47f, 0.33f, 0.16f}, layer},
         {{1.0f}, {1.0f}, {0.0f}, {1.0f}, {0.8f, 0.2f}, {0, 0, 0.2f, 0.4f, 0.9f}, layer}},
        {"ComicPaint", {{0.5f}, {0.2f}, {0.15f}, {0.48f}, {0, 0, 0.01f, 0.01f, 0.01f}, layer},
         {{0.2f}, {1.0f}, {1.0f}, {0.0f}, {0, 0, 0.6f, 0.0f, 0.0f}, layer}},
        {"Posterize", {{0.48f}, layer}, {{0.0f}, layer}},
        {"ColorSolarize", {{0.2f}, layer}, {{1.0f}, layer}},
        {"Halftone", {{0.49f}, {0.5f}, {0.5f}, layer}, {{0.2f}, {1.0f}, {0.0f}, layer}},
        {"UnderWater", {{0.3f}, layer}, {{1.0f}, layer}},
        {"Psycho", {{0.5f}, {0.5f}, {0.25f}, Flat(1), layer}, {{0.8f}, {1.0f}, {1.0f}, Flat(1), layer}},
        {"Popart", {{0.12f}, {0.5f}, {0.5f}, {0.0f}, {1.0f}, layer}, {{0.3f}, {0.3f}, {1.0f}, {0.5f}, {0.0f}, layer}},
        {"SinCity", {Diagonal(), {0, 0, 0.43f, 0.2f, 0.2f}, layer}, {Diagonal(), {0, 0, 0.2f, 0.3f, 0.6f}, layer}},
        {"InvSinCity", {Diagonal(), {0, 0, 0.43f, 0.2f, 0.2f}, layer}, {Diagonal(), {0, 0, 0.2f, 0.3f, 0.6f}, layer}},
        {"Oilpaint", {{0.25f}, layer}, {{0.6f}, layer}},
        {"Painting", {{0.5f}, {0.5f}, layer}, {{1.0f}, {0.8f}, layer}},
        {"Oelbild", {{0.2f}, {0.5f}, {0.3f}, {0.2f, 0.2f}, layer}, {{0.6f}, {1.0f}, {1.0f}, {0.8f, 0.1f}, layer}},
        {"Polygonize", {{0.0f}, {0.505f}, {0.5f}, {1.0f}, {0.25f}, {0.0f}, {0.0f}, {0, 0, 0.1f, 0.1f, 0.1f}, layer},
         {{0.1f}, {0.25f}, {1.0f}, {0.0f}, {1.0f}, {0.6f}, {0.3f}, {0, 0, 0.9f, 0.8f, 0.1f}, layer}},
        {"ChalkPaint", {{0.0f}, {0.75f}, {0.5f}, {1.0f}, {0.0f}, {0, 0, 0.05f, 0.25f, 0.2f}, layer},
         {{1.0f / 3.0f}, {1.0f}, {0.1f}, {0.0f}, {0.5f}, {0, 0, 0.3f, 0.1f, 0.05f}, layer}},
        {"Paintbrush", {{0.0f}, {0.5f}, {0.4f}, {0.6f}, {0.5f}, {0.5f}, {0.6f, 0.4f}, layer},
         {{0.5f}, {0.1f}, {1.0f}, {1.0f}, {0.2f}, {1.0f}, {0.1f, 0.1f}, layer}},
        {"AquaPaintbrush", {{0.0f}, {0.5f}, {0.748f}, {0.75f}, {0.5f}, {0.25f}, {0.5f}, layer},
         {{0.6f}, {1.0f}, {0.3f}, {0.3f}, {1.0f}, {1.0f}, {0.9f}, layer}},
        // Light drawing, hatching, cubes, mosaics, abstract dots and ornament
        {"LightPaint", {{0.75f}, {0.25f}, {0.5f}, {0.223f}, {0.0f}, layer}, {{1.0f}, {0.1f}, {0.0f}, {0.6f}, {0.3f}, layer}},
        {"Hatching", {{0.495f}, {0.7f}, {0.28f}, {0.5f}, layer}, {{1.0f}, {1.0f}, {0.9f}, {1.0f}, layer}},
        {"Cubify", {{0.43f}, {0.0f}, {0.125f}, Flat(1), layer}, {{1.0f}, {0.6f}, {0.5f}, Diagonal(), layer}},
        {"ThemeMosaik", {{0.0f}, {0.75f}, {0.5f}, layer}, {{0.0f}, {0.2f}, {1.0f}, layer}},
        {"FotoMosaik", {{0.75f}, {0.56f}, {0.5f}, layer}, {{0.3f}, {1.0f}, {0.0f}, layer}},
        {"Pointilize", {{0.505f}, {0.0f}, layer}, {{1.0f}, {0.6f}, layer}},
        {"Ornament", {{0.5f}, {0.4f}, {0.35f}, {0.75f}, {0.5f}, {0.5f}, {0.5f}, {0, 0, 1.0f, 1.0f, 1.0f}, layer},
         {{1.0f}, {0.2f}, {1.0f}, {0.3f}, {1.0f}, {0.2f}, {0.1f}, {0, 0, 1.0f, 0.8f, 0.2f}, layer}},
    };
    // Generated sheets for the kernels that read texture slots, freed however the test ends.
    FillCubeSheet(3);
    // Texture slots 3 and 540 are filled before any kernel runs, because the loop below runs every
    // kernel in sequence.
    FillThemeSheet(540);
    // The guard's destructor frees both slots on every exit, including an early return from a
    // failed ASSERT in the loop.
    struct FreeSheets {
        ~FreeSheets()
        {
            RZ_UI_FreeTextureData(3);
            RZ_UI_FreeTextureData(540);
        }
    } freeSheets;
    const int columns = 3, gap = 2;
    // Three columns (source, defaults, strong), each w + gap pixels wide, and one row per entry,
    // each h + gap high; at w = 240 the sheet is 3 × 242 = 726 pixels wide.
    const int sheetW = columns * (w + gap), sheetH = (int)lines.size() * (h + gap);
    // Opaque dark grey background, left visible in the gaps between cells.
    std::vector<uint32_t> sheet((size_t)sheetW * sheetH, 0xFF202020u);
    // Copies a picture into the cell at (row, col), keeping the top 8 bits of each 16-bit channel
    // and packing them with alpha 0xFF, red in bits 16..23 and blue in the lowest byte.
    auto place = [&](const Picture16& pic, size_t row, int col) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* q = &pic[((size_t)y * w + x) * 3];
                sheet[(size_t)(row * (h + gap) + y) * sheetW + col * (w + gap) + x] =
                    0xFF000000u | ((uint32_t)(q[0] >> 8) << 16) | ((uint32_t)(q[1] >> 8) << 8) | (q[2] >> 8);
            }
    };
    for (size_t row = 0; row < lines.size(); ++row) {
        place(src, row, 0);
        const std::string name = std::string("RZ_calcPixel") + lines[row].kernel;
        int col = 1;
        // Defaults go to column 1, then strong to column 2, through col++.
        for (const Rows* rows : {&lines[row].defaults, &lines[row].strong}) {
            // Preset to -9 so the assertion passes only when RunPaint stores 0.
            int rc = -9;
            RZ_Params rec = testsupport::KernelRecord(w, h, *rows);
            // Set after KernelRecord so it replaces whatever scale that record starts with.
            rec.previewscalingfactor = scale;
            const Picture16 out = RunPaint(name.c_str(), src, w, h, rec, false, &rc);
            // Stops the test at the first kernel that reports an error, naming it.
            ASSERT_EQ(rc, 0) << name;
            // Each setting must change the picture, or its cell would just repeat the source.
            EXPECT_NE(out, src) << name << " changed nothing";
            place(out, row, col++);
        }
    }
    // An empty returned path means the PNG was not written, which the next line checks.
    const std::string path = testsupport::WriteContactSheetPng("painterly_contactsheet.png", sheet.data(), sheetW, sheetH);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %zu operators -> %s\n", lines.size(), path.c_str());
}
