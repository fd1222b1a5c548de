// Contact sheet of the bound overlay operators on two real photos (exposure-room and
// focus-ring, 240 pixels wide), one column per setting: "Regen" at its defaults, dense and
// long, slanted left at half opacity; "Lichtschein", "Linsenreflexion" and "Regenbogen" at
// their defaults; "Mond" (a generated moon texture) and "Sternenhimmel" at their defaults;
// one PNG in the contact-sheet folder (overlay_contactsheet.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/shared/overlaytextures.h"

using namespace geomtest;

class OverlayContactSheet : public GeomTest {};

TEST_F(OverlayContactSheet, BoundOperatorsOnTwoPhotos)
{
    const char* photos[] = {"exposure-room/stack_room_exp_6.jpg", "focus-ring/step3.jpg"};
    struct Setting {
        const char* kernel;
        Rows rows;
    };
    const std::vector<Setting> settings = {
        {"RZ_calcPixelRain", {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0, 100}}},
        {"RZ_calcPixelRain", {{1.0f}, {0.9f}, {0.6f}, {0.2f}, {0, 100}}},
        {"RZ_calcPixelRain", {{0.3f}, {0.6f}, {0.1f}, {0.3f}, {0, 50}}},
        // Lens lights and rainbow at their defaults
        {"RZ_calcPixelLensGlow", {{0.6f}, {0.5f}, {0.5f}, {0.2f}, {0.3f}, {0.5f, 0.5f}, {0, 0, 0.9f, 0.9f, 0.7f}, {0, 100}}},
        {"RZ_calcPixelLensFlare", {{0.6f}, {0.5f}, {0.5f}, {0.15f}, {0.2f}, {0.75f, 0.35f}, {0, 0, 1, 1, 1}, {0, 100}}},
        {"RZ_calcPixelRegenbogen", {{0.5f}, {0.5f}, {0.4f}, {0.1f}, {0.9f}, {0.5f, 0.5f}, {0, 100}}},
        // Moon and starry sky at their defaults
        {"RZ_calcPixelMoon", {{0.2f}, {0.5f}, {0.8f}, {0.25f}, {0.2f}, {0.5f, 0.2f}, {0, 100}}},
        {"RZ_calcPixelStars", {{0.15f}, {0.35f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 0.2f, 0.3f, 0.5f}, {0, 100}}},
        // Dust at its defaults, and large white dust
        {"RZ_calcPixelStructureDust", {{0.0f}, {0.4f}, {0.25f}, {0.9f}, {0.5f}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelStructureDust", {{0.5f}, {0.8f}, {0.6f}, {0.1f}, {0.2f}, {0.5f, 0.5f}, {0, 100}}},
    };
    overlaytextures::FillMoon(1, 128);
    overlaytextures::FillDustSheets(61, 67);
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
                const Setting& set = settings[(size_t)col - 1];
                RZ_Params p = testsupport::KernelRecord(w, h, set.rows);
                int rc = -9;
                out = RunGeom(set.kernel, pics[row], w, h, p, &rc);
                ASSERT_EQ(rc, 0) << set.kernel << " column " << col;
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
    overlaytextures::FreeSlots(1, 1);
    overlaytextures::FreeSlots(61, 67);
    const std::string path = testsupport::WriteContactSheetPng("overlay_contactsheet.png", sheet.data(), sheetW, sheetH);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %zu overlay settings on %zu photos -> %s\n", settings.size(), pics.size(), path.c_str());
}
