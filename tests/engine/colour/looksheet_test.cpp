// Contact sheet of the windowed, chromatic and composite colour kernels and the looks: each
// at its operator's defaults on focus-ring/step2.jpg (320 pixels on the long side), one
// tile each (the source first) in one PNG, colour_looks.png, in the contact-sheet folder.
#include "colour_reference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace colourtest;

TEST(ColourLooksContactSheet, EveryKernelAtItsDefaultsOnTheFocusRing)
{
    RZ_UI_Init("", 4);
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(
        testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step2.jpg"), &src, &w, &h, 320));
    const std::vector<float> c = {0.0f, 100.0f};  // combo: mode 0 at 100 %
    struct Tile {
        const char* kernel;
        std::vector<std::vector<float>> rows;
    };
    const std::vector<Tile> tiles = {
        {"ColorContrast", {{0.5f}, {0.5f}, kFlatCurve, c}},
        {"LocalWhitebalance", {{0.5f}, {0.5f}, c}},
        {"AddReflector", {{0.25f, 0.25f}, {0, 0, 0.9f, 0.9f, 0.6f}, c}},
        {"ChromaticAberration", {{0.4f}, {0.5f}, c}},
        {"ChromaticZoom", {{0.5f}, {0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, c}},
        {"ColorLightShadow", {{0.5f}, {0.5f}, c}},
        {"BalanceRGBShadowLight", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, c}},
    };
    const int columns = 6;
    ContactSheet sheet(w, h, (int)tiles.size() + 1, columns);
    sheet.Place(0, src);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string name = std::string("RZ_calcPixel") + tiles[i].kernel;
        RZ_Params p = LaunchedRecord(name.c_str(), w, h, tiles[i].rows);
        Picture16 out(src.size(), 0);
        ASSERT_EQ(testsupport::RunKernelByName(name.c_str(), w, h, src.data(), out.data(), 6, 6, &p), 0) << name;
        size_t changed = 0;
        for (size_t k = 0; k < out.size(); ++k)
            changed += out[k] != src[k];
        std::printf("[ sheet    ] %-22s %zu of %zu values changed\n", tiles[i].kernel, changed, out.size());
        sheet.Place((int)i + 1, out);
    }
    const std::string path = sheet.Write("colour_looks.png");
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %s\n", path.c_str());
}
