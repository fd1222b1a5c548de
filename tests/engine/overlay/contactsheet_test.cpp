// Contact sheet of the bound overlay operators on two real photos (exposure-room and
// focus-ring, 240 pixels wide): "Regen" at its defaults, dense and long, slanted left at
// half opacity; then one tile per further operator at its defaults (OverlayTile); one PNG
// in the contact-sheet folder (overlay_contactsheet.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RZ_memory.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

namespace {

// A further tile of the sheet: kernel and rows (the operator's defaults).
struct OverlayTile {
    const char* kernel;
    Rows rows;
};

// Tilt shift, fog (over a generated fog texture in slot 520), frame border, Mandelbrot.
const std::vector<OverlayTile> kFrameFogTiles = {
    {"RZ_calcPixelTiltShift", {{0.35f}, {0.5f}, {0.5f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}},
    {"RZ_calcPixelTiltFog", {{0.0f}, {0.5f}, {0.8f}, {0.5f}, {0.1f, 0.85f, 0.9f, 0.85f}, {0, 0, 0.9f, 0.9f, 0.9f}, {0, 100}}},
    {"RZ_calcPixelBorder", {{0.4f}, {0.05f}, {0, 0, 1.0f, 1.0f, 1.0f}, {0, 100}}},
    {"RZ_calcPixelMandelbrot", {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}, {0, 100}}},
};

// A 256 x 256 8-bit fog texture in slot 520 for its lifetime: soft green clouds.
struct FogSlot {
    FogSlot()
    {
        RZ_UI_AllocTextureData(520, 256, 256, 3, 0);
        auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(520));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                for (int c = 0; c < 3; ++c)
                    t[((size_t)y * 256 + x) * 3 + c] =
                        (uint8_t)(170 + 60 * std::sin(x * 0.049) * std::cos(y * 0.074 + 0.3 * std::sin(x * 0.02)));
    }
    ~FogSlot() { RZ_UI_FreeTextureData(520); }
};

}  // namespace

class OverlayContactSheet : public GeomTest {};

TEST_F(OverlayContactSheet, BoundOperatorsOnTwoPhotos)
{
    const char* photos[] = {"exposure-room/stack_room_exp_6.jpg", "focus-ring/step3.jpg"};
    const std::vector<Rows> settings = {
        {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0, 100}},
        {{1.0f}, {0.9f}, {0.6f}, {0.2f}, {0, 100}},
        {{0.3f}, {0.6f}, {0.1f}, {0.3f}, {0, 50}},
    };
    std::vector<OverlayTile> tiles = kFrameFogTiles;
    FogSlot fog;
    const int gap = 2, columns = 1 + (int)settings.size() + (int)tiles.size();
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
                const bool rain = col <= (int)settings.size();
                const OverlayTile& tile = rain ? OverlayTile{"RZ_calcPixelRain", settings[(size_t)col - 1]}
                                               : tiles[(size_t)col - 1 - settings.size()];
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
    std::printf("[ sheet    ] rain, tilt shift, fog, frame, Mandelbrot on %zu photos -> %s\n", pics.size(),
                path.c_str());
}
