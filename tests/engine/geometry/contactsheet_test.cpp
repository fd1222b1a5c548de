// Contact sheet of the geometry and depth operators on pcb_000.JPG (200 pixels wide) with a
// depth bump: each operator at its defaults and two other settings, "3D-Rotation" at four
// angles; one PNG grid in the contact-sheet folder (geometry_contactsheet.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry_fixture.h"

using namespace geomtest;

// Builds one contact sheet of geometry and depth kernels. The photo is loaded as 16-bit RGB at 200
// pixels wide, and a bump depth picture is turned into slope codes by 3duv. Each listed kernel
// then runs on the photo with that depth attached, once for each of its settings. Each result
// becomes one grid cell, with one row per operator and one column per setting, reduced to 8-bit
// ARGB. The grid is written as a PNG, and the test stops at the first kernel that returns nonzero.
class GeometryContactSheet : public GeomTest {};

TEST_F(GeometryContactSheet, EveryOperatorAtThreeSettings)
{
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-pcb-depthmap/pcb_000.JPG"), &src, &w,
                                            &h, 200));
    Picture16 depth = DepthPicture(w, h, Depth::Bump);
    RZ_Params uv = testsupport::KernelRecord(w, h, {{0.1f}});
    // Runs in place, with the same buffer as source and destination, so the depth keeps its green
    // depth and gains slope codes in red and blue. Radius 0.1 is the value the depth tests pair
    // with a window radius of 5.
    ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixel3duv", w, h, depth.data(), depth.data(), 6, 6, &uv), 0);
    ApertureSlot aperture(550, ApertureSlot::Disc);

    // The kernel suffix is appended to "RZ_calcPixel", and each Rows entry fills one column.
    struct Line {
        const char* kernel;
        std::vector<Rows> settings;  // defaults first
    };
    // The 3drotation settings; turned copies them and replaces only the first value of rows 0 and
    // 1, giving the three other angles.
    const Rows rot = {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.0f}, {0.0f}, {1.0f}, {0, 100}};
    auto turned = [&](float a, float b) {
        Rows r = rot;
        r[0][0] = a;
        r[1][0] = b;
        return r;
    };
    // There are 14 operators, and list order is row order. Each has three settings except
    // 3drotation with four, so four columns fit the widest row and the other rows leave their
    // fourth cell as background.
    const std::vector<Line> lines = {
        {"Rotate", {{{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}, {{0.6f}, {0.5f}, {0.2f}, {0.5f, 0.5f}, {0, 100}},
                    {{0.5f}, {0.3f}, {0.0f}, {0.4f, 0.5f}, {0, 100}}}},
        {"Horizon", {{{0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}, {{0.2f}, {0.1f}, {0.5f, 0.5f}, {0, 100}},
                     {{0.9f}, {0.3f}, {0.5f, 0.5f}, {0, 100}}}},
        {"AddFrame", {{{0.9f}, {0.5f, 0.5f}, {0, 100}}, {{0.0f}, {0.5f, 0.5f}, {0, 100}}, {{0.5f}, {0.3f, 0.3f}, {0, 100}}}},
        {"Offset", {{{0.5f}, {0.5f}, {0, 100}}, {{0.2f}, {0.5f}, {0, 100}}, {{0.5f}, {0.1f}, {0, 100}}}},
        {"LensCorrection", {{{0.5f}, {0.5f, 0.5f}, {0, 100}}, {{0.1f}, {0.5f, 0.5f}, {0, 100}}, {{0.9f}, {0.5f, 0.5f}, {0, 100}}}},
        {"ChromaticMove", {{{0.3f}, {1.0f}, {0.0f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
                           {{1.0f}, {1.0f}, {0.0f}, {1.0f}, {0.5f, 0.5f}, {0, 100}},
                           {{0.6f}, {0.0f}, {1.0f}, {0.0f}, {0.3f, 0.3f}, {0, 100}}}},
        {"3dshowz", {{{0.0f}, {0, 100}}, {{1.0f}, {0, 100}}, {{0.5f}, {0, 100}}}},
        {"3ddepthfog", {{{0.8f}, {0.8f}, {0, 0, 0.5f, 0.5f, 0.5f}, {0, 100}}, {{0.4f}, {1.0f}, {0, 0, 0.9f, 0.9f, 1.0f}, {0, 100}},
                        {{1.0f}, {0.6f}, {0, 0, 0.2f, 0.3f, 0.6f}, {0, 100}}}},
        {"3dlight", {{{0.5f}, {0.5f}, {0.2f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}, {0, 100}},
                     {{0.3f}, {0.8f}, {0.8f}, {0.3f, 0.4f}, {0, 0, 1, 0.8f, 0.5f}, {0, 100}},
                     {{0.9f}, {0.2f}, {0.0f}, {0.7f, 0.6f}, {0, 0, 0.6f, 0.8f, 1}, {0, 100}}}},
        {"3dfocallength", {{{0.3f}, {1.0f}, {0.4f, 0.4f}, {0, 100}}, {{0.9f}, {0.5f}, {0.5f, 0.5f}, {0, 100}},
                           {{0.0f}, {0.2f}, {0.7f, 0.3f}, {0, 100}}}},
        {"3dstereo", {{{0.5f}, {1.0f}, {1.0f}, {0.0f}, {0, 100}}, {{1.0f}, {0.5f}, {0.0f}, {0.0f}, {0, 100}},
                      {{0.8f}, {0.3f}, {0.5f}, {1.0f}, {0, 100}}}},
        {"3ddof", {{{0.0f}, {0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.25f}, {0.5f}, {0.5f}, {0, 100}},
                   {{0.0f}, {0.0f}, {0.5f}, {1.0f}, {0.5f}, {0.5f}, {0.5f}, {1.0f}, {0, 100}},
                   {{0.0f}, {1.0f}, {1.0f}, {0.8f}, {0.2f}, {0.0f}, {0.0f}, {0.5f}, {0, 100}}}},
        {"RAWGeometry", {{{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.0f}, {0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f}, {0.5f, 0.5f, 0.5f, 0.5f}},
                         {{0.2f}, {0.6f}, {0.5f}, {0.6f}, {0.0f}, {0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f}, {0.5f, 0.5f, 0.5f, 0.5f}},
                         {{0.5f}, {0.5f}, {0.3f}, {0.5f}, {0.0f}, {0.6f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f}, {0.3f, 0.5f, 0.5f, 0.5f}}}},
        {"3drotation", {rot, turned(0.55f, 0.45f), turned(0.5f, 0.62f), turned(0.4f, 0.75f)}},
    };
    const int columns = 4, gap = 2;
    // Every cell includes its gap, so the sheet also has a gap at the right and bottom edges; with
    // w = 200, sheetW = 4 × 202 = 808.
    const int sheetW = columns * (w + gap), sheetH = (int)lines.size() * (h + gap);
    // Opaque dark grey shows through the gaps and the empty fourth cells.
    std::vector<uint32_t> sheet((size_t)sheetW * sheetH, 0xFF202020u);
    for (size_t row = 0; row < lines.size(); ++row)
        for (size_t col = 0; col < lines[row].settings.size(); ++col) {
            const std::string name = std::string("RZ_calcPixel") + lines[row].kernel;
            RZ_Params p = testsupport::KernelRecord(w, h, lines[row].settings[col]);
            // Every run gets the slope-coded depth built above, not the plain bump.
            AttachDepth(&p, depth, w, h);
            // Starts nonzero, so the assert below passes only once RunGeom has stored 0.
            int rc = -9;
            const Picture16 out = RunGeom(name.c_str(), src, w, h, p, &rc);
            // ASSERT returns from the test, so a failing kernel leaves no sheet written.
            ASSERT_EQ(rc, 0) << name << " setting " << col;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // out is interleaved RGB with three uint16 values per pixel.
                    const uint16_t* q = &out[((size_t)y * w + x) * 3];
                    // The cell origin is (col × (w + gap), row × (h + gap)), and each channel
                    // keeps its high byte, e.g. 0xABCD becomes 0xAB, packed with alpha 0xFF.
                    sheet[(size_t)(row * (h + gap) + y) * sheetW + col * (w + gap) + x] =
                        0xFF000000u | ((uint32_t)(q[0] >> 8) << 16) | ((uint32_t)(q[1] >> 8) << 8) | (q[2] >> 8);
                }
        }
    const std::string path = testsupport::WriteContactSheetPng("geometry_contactsheet.png", sheet.data(), sheetW, sheetH);
    // An empty path counts as a failed write; EXPECT still lets the line below print.
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %zu operators -> %s\n", lines.size(), path.c_str());
}
