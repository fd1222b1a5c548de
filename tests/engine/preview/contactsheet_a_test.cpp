// Contact sheet of the display conversion, the weight previews, the pixel magnifier and
// the ten brushes, drawn from the focus-ring photographs: PNG files in the contact-sheet
// folder for a person to look at. The checks here only make sure each picture was drawn.
#include "core/RZ_launchguard.h"
#include "RZ_calc.h"
#include "fusion/RZ_fusion_outputs.h"
#include "frame/RZ_lutpasses.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::Picture16;

struct Photo {
    Picture16 pixels;
    int w = 0, h = 0;
};

bool LoadStep(const char* name, Photo* p)
{
    return testsupport::LoadPhotoRGB16(testsupport::TestDataPath(std::string("focus-ring/") + name),
                                       &p->pixels, &p->w, &p->h, 900);
}

// A weight map of the picture: local contrast (absolute difference to the right and lower
// neighbours of the green channel), stretched and capped at 65535.
std::vector<uint16_t> ContrastWeights(const Photo& p)
{
    std::vector<uint16_t> w((size_t)p.w * p.h, 0);
    for (int y = 0; y + 1 < p.h; ++y)
        for (int x = 0; x + 1 < p.w; ++x) {
            const size_t i = (size_t)y * p.w + x;
            const int g = p.pixels[i * 3 + 1];
            const int d = std::abs(g - p.pixels[(i + 1) * 3 + 1]) +
                          std::abs(g - p.pixels[(i + p.w) * 3 + 1]);
            w[i] = (uint16_t)std::min(65535, d * 12);
        }
    return w;
}

void Write(const std::string& name, const std::vector<uint32_t>& words, int w, int h)
{
    const std::string path = testsupport::WriteContactSheetPng(name, words.data(), w, h);
    EXPECT_FALSE(path.empty()) << name;
}

class ContactSheetA : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    void SetUp() override
    {
        limit_ = RZ_UI_GetLimitPixelMode();
        gamma_ = RZ_UI_GetHDRGammaValue();
        brush_ = RZ_UI_GetBrushTypeMode();
    }
    void TearDown() override
    {
        RZ_UI_SetLimitPixelMode(limit_);
        RZ_UI_SetHDRGammaValue(gamma_);
        RZ_UI_SetBrushTypeMode(brush_);
        RZ_Pre_calcPixelMWtable(0.0f);
    }
    int limit_ = 0, brush_ = 0;
    float gamma_ = 2.2f;
};

}  // namespace

TEST_F(ContactSheetA, DisplayConversionWeightPreviewsMagnifierAndBrushes)
{
    Photo a, b;
    if (!LoadStep("step0.jpg", &a) || !LoadStep("step1.jpg", &b) || a.w != b.w || a.h != b.h)
        GTEST_SKIP() << "focus-ring photographs missing";
    const int dw = a.w * 2 / 3, dh = a.h * 2 / 3;
    std::vector<uint32_t> view((size_t)dw * dh);

    // Display conversion in its three modes (whole picture, shrunk to two thirds).
    RZ_UI_SetHDRGammaValue(2.2f);
    for (int mode = 0; mode < 3; ++mode) {
        RZ_UI_SetLimitPixelMode(mode == 2 ? 1 : 0);
        std::fill(view.begin(), view.end(), 0u);
        RZ_UI_previewColor(a.pixels.data(), view.data(), mode == 1, dw, dh, dw, a.w, a.h, 0, 0,
                           a.w, a.h);
        ASSERT_NE(view[(size_t)dh / 2 * dw + dw / 2], 0u);
        static const char* names[] = {"a_display_plain.png", "a_display_gamma.png",
                                      "a_display_clipped.png"};
        Write(names[mode], view, dw, dh);
    }
    RZ_UI_SetLimitPixelMode(0);
    // An enlarged inner rectangle (nearest sampling shows the pixels as blocks).
    RZ_UI_previewColorSimple(a.pixels.data(), view.data(), dw, dh, dw, a.w, a.h, a.w * 0.45f,
                             a.h * 0.45f, a.w * 0.55f, a.h * 0.55f);
    Write("a_display_simple_zoomed.png", view, dw, dh);

    // Weight thumbnail: the contrast weights of step 0 with a manual correction that
    // lifts the left half and lowers the right half.
    RZ_Pre_calcPixelMWtable(1.0f);
    const std::vector<uint16_t> wa = ContrastWeights(a), wb = ContrastWeights(b);
    std::vector<int16_t> manual((size_t)a.w * a.h);
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            manual[(size_t)y * a.w + x] = x < a.w / 2 ? 6000 : -6000;
    RZ_UI_previewWeightmap(wa.data(), manual.data(), view.data(), dw, dh, dw, a.w, a.h, 0, 0,
                           a.w, a.h);
    Write("a_weightmap_thumbnail.png", view, dw, dh);

    // Weight tint: step 0's weights red, step 1's green, half opacity, display gamma.
    std::vector<unsigned int> tint((size_t)dw * dh);
    RZ_UI_previewWeightmapFusion(dw, dh, dw, a.w, a.h, a.pixels.data(), 0, 0, a.w, a.h, 0.5f,
                                 wa.data(), wb.data(), nullptr, nullptr, nullptr, nullptr,
                                 tint.data(), 1);
    Write("a_weightmap_tint.png", std::vector<uint32_t>(tint.begin(), tint.end()), dw, dh);

    // Pixel magnifier: 9 x 9 pixels around the picture's centre in a 180 x 180 view.
    std::vector<uint32_t> cells(81);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const uint16_t* p =
                &a.pixels[((size_t)(a.h / 2 - 4 + r) * a.w + (a.w / 2 - 4 + c)) * 3];
            cells[(size_t)r * 9 + c] = RZ_DisplayWordPlain(p[0], p[1], p[2]) & 0xFFFFFFu;
        }
    std::vector<uint32_t> grid(180 * 180, 0xFF000000u);
    RZ_UI_previewPixelGrid(180, 180, 9, 9, cells.data(), grid.data());
    Write("a_pixelgrid.png", grid, 180, 180);

    // The ten brushes at 129 x 129, opacity 8, in an orange, on a mid-grey checker so
    // that the alpha shows: one sheet of 5 x 2 tiles.
    const int tile = 129, sheetW = 5 * tile, sheetH = 2 * tile;
    std::vector<uint32_t> sheet((size_t)sheetW * sheetH);
    for (int type = 0; type < 10; ++type) {
        RZ_UI_SetBrushTypeMode(type);
        ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(tile, tile, 255, 140, 0, 8.0f), 0);
        std::vector<uint32_t> own(RZ_Brush_buffer, RZ_Brush_buffer + tile * tile);
        Write("a_brush_" + std::to_string(type) + ".png", own, tile, tile);
        const int ox = (type % 5) * tile, oy = (type / 5) * tile;
        for (int y = 0; y < tile; ++y)
            for (int x = 0; x < tile; ++x) {
                const uint32_t word = own[(size_t)y * tile + x];
                const uint32_t alpha = word >> 24;
                const uint32_t back = ((x / 8 + y / 8) & 1) ? 0x60 : 0x90;
                uint32_t out = 0xFF000000u;
                for (int shift = 0; shift <= 16; shift += 8) {
                    const uint32_t c = (word >> shift) & 0xFF;
                    out |= ((c * alpha + back * (255 - alpha)) / 255) << shift;
                }
                sheet[(size_t)(oy + y) * sheetW + ox + x] = out;
            }
    }
    Write("a_brushes.png", sheet, sheetW, sheetH);
}
