// Contact sheet of the bound overlay operators on two real photos (exposure-room and
// focus-ring, 240 pixels wide): "Regen" at its defaults, dense and long, slanted left at
// half opacity; the fifteen texture overlays at their defaults over generated textures (the
// double exposure over the picture itself); one PNG in the contact-sheet folder
// (overlay_contactsheet.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/shared/overlaytexture.h"

using namespace geomtest;

class OverlayContactSheet : public GeomTest {};

TEST_F(OverlayContactSheet, BoundOperatorsOnTwoPhotos)
{
    const char* photos[] = {"exposure-room/stack_room_exp_6.jpg", "focus-ring/step3.jpg"};
    struct Tile {
        const char* kernel;
        Rows rows;
    };
    const std::vector<Tile> settings = {
        {"RZ_calcPixelRain", {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0, 100}}},
        {"RZ_calcPixelRain", {{1.0f}, {0.9f}, {0.6f}, {0.2f}, {0, 100}}},
        {"RZ_calcPixelRain", {{0.3f}, {0.6f}, {0.1f}, {0.3f}, {0, 50}}},
        // Texture structure and motif overlays at their defaults (first slot of the family).
        {"RZ_calcPixelHWMotiv", {{0}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelMotiv", {{0}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelFlags", {{0}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructurePuzzle", {{0}, {0}, {0.5f}, {0.9f, 0.1f}, {0, 100}}},
        {"RZ_calcPixelStructureWave", {{0}, {0.5f}, {0.5f}, {0.75f, 0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureMetal", {{0}, {0.1f}, {0.5f}, {0.25f}, {0.75f, 0.25f}, {0, 100}}},
        {"RZ_calcPixelStructurePaper", {{0}, {0.1f}, {0.5f}, {0, 0, 1, 1, 1}, {0, 100}}},
        {"RZ_calcPixelStructureCrack", {{0}, {0.1f}, {0.5f}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureLinen", {{0}, {0.1f}, {0.5f}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureCloth", {{0}, {0.1f}, {0.5f}, {0.25f}, {0, 100}}},
        {"RZ_calcPixelStructureStone", {{0}, {0.25f}, {0.5f}, {0.25f}, {0}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelStructureVignette", {{0}, {0.75f}, {0}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelStructureProjection", {{0}, {0.498f}, {0.7f}, {1}, {0, 100}}},
        {"RZ_calcPixelStructureFilmframe", {{0}, {0.7f}, {0, 100}}},
        // The first double-exposure slot: the picture over itself, masked by a rising curve.
        {"RZ_calcPixelStructureDouble",
         {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}, {0, 100}}},
    };
    std::vector<std::unique_ptr<overlaytest::SlotTexture>> textures;
    for (int slot : {480, 420, 360, 33, 400, 25, 18, 11, 46, 4, 200, 240, 340, 300, 280})
        textures.push_back(std::make_unique<overlaytest::SlotTexture>(slot, 128, 128));
    const int gap = 2, columns = 1 + (int)settings.size();
    std::vector<Picture16> pics;
    std::vector<int> ws, hs;
    for (const char* photo : photos) {
        Picture16 src;
        int w = 0, h = 0;
        ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(photo), &src, &w, &h, 240)) << photo;
        pics.push_back(src);
        ws.push_back(w);
        hs.push_back(h);
    }
    int cellW = 0, sheetH = 0;
    for (size_t i = 0; i < pics.size(); ++i) {
        cellW = std::max(cellW, ws[i]);
        sheetH += hs[i] + gap;
    }
    const int sheetW = columns * (cellW + gap);
    std::vector<uint32_t> sheet((size_t)sheetW * sheetH, 0xFF202020u);
    int top = 0;
    for (size_t row = 0; row < pics.size(); ++row) {
        const int w = ws[row], h = hs[row];
        for (int col = 0; col < columns; ++col) {
            Picture16 out = pics[row];
            if (col > 0) {
                const Tile& tile = settings[(size_t)col - 1];
                RZ_Params p = testsupport::KernelRecord(w, h, tile.rows);
                int rc = -9;
                out = RunGeom(tile.kernel, pics[row], w, h, p, &rc);
                ASSERT_EQ(rc, 0) << tile.kernel;
                EXPECT_NE(out, pics[row]);
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint16_t* q = &out[((size_t)y * w + x) * 3];
                    sheet[(size_t)(top + y) * sheetW + col * (cellW + gap) + x] =
                        0xFF000000u | ((uint32_t)(q[0] >> 8) << 16) | ((uint32_t)(q[1] >> 8) << 8) | (q[2] >> 8);
                }
        }
        top += h + gap;
    }
    const std::string path = testsupport::WriteContactSheetPng("overlay_contactsheet.png", sheet.data(), sheetW, sheetH);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %zu overlay tiles on %zu photos -> %s\n", settings.size(), pics.size(), path.c_str());
}
