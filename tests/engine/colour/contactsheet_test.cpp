// Contact sheet of the colour kernels: every kernel of the family at its operator's
// defaults on exposure-room/stack_room_exp_3.jpg (240 pixels on the long side), one tile
// each (the source first) in one PNG, colour_kernels.png, in the contact-sheet folder.
// Masking curves at their flat default (every y 1).
#include "colour_reference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace colourtest;

TEST(ColourContactSheet, EveryKernelAtItsDefaultsOnTheRoom)
{
    RZ_UI_Init("", 4);
    Picture16 src;
    int w = 0, h = 0;
    // The photo is loaded as 16-bit RGB scaled to 240 pixels on its long side; w and h receive the
    // scaled size.
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("exposure-room/stack_room_exp_3.jpg"), &src,
                                            &w, &h, 240));
    // kFlatCurve is the masking curve at its flat default.
    const std::vector<float> flat = kFlatCurve;
    // Six (x, y) points with y equal to x.
    const std::vector<float> identity = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    const std::vector<float> c = {0.0f, 100.0f};  // combo: mode 0 at 100 %
    const std::vector<float> half = {0.5f};
    struct Tile {
        const char* kernel;
        std::vector<std::vector<float>> rows;
    };
    // Each tile lists its kernel's rows in order, with the combo row last.
    const std::vector<Tile> tiles = {
        {"Negative", {c}},
        {"Sepia", {flat, {0, 0, 0.9f, 0.8f, 0.6f}, c}},
        {"GammaColor", {half, half, half, c}},
        {"ColorBalance", {half, half, half, c}},
        {"ColorExchange", {{0.0f}, {0.0f}, {0.0f}, c}},
        {"ColorGradation", {identity, identity, identity, c}},
        {"LogColorGradation", {identity, identity, identity, c}},
        {"WeighedRGB", {{0.05f}, {0.05f}, {0.05f}, c}},
        {"ManualRGBpoint", {{0.0f}, {1.0f}, {0.0f}, {1.0f}, {0.0f}, {1.0f}, c}},
        {"ColorTint", {{0.1f}, flat, c}},
        {"ColorTemperature", {{0.353851852f}, flat, c}},
        {"Whitebalance", {{0, 0, 1.0f, 1.0f, 1.0f}, c}},
        {"ColorMix", {half, {0, 0, 0.9f, 0.7f, 0.3f}, c}},
        {"ColorFilter", {{0.0f}, {0.3f}, {0.0f}, c}},
        {"OriginalBlend", {half, flat, c}},
        {"TiltColor", {half, half, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 0, 0.9f, 0.8f, 0.45f}, c}},
        {"Daytime", {{0.65f}, flat, c}},
        {"ColorVibrance", {half, flat, c}},
        {"ColorIntensity", {{0.5625f}, flat, c}},
        {"HueShift", {half, half, half, half, half, half, c}},
        {"HueExpose", {half, half, half, half, half, half, c}},
        {"HSL", {half, half, half, flat, c}},
        {"AdjustHSL", {half, half, half, half, {0, 0, 1.0f, 0.0f, 0.0f}, c}},
        {"BalanceChroma", {half, {0.49f}, flat, c}},
        {"C64", {{0.2222f}, c}},
        {"ColorPalette", {half, half, half, half, half, half, half, half, c}},
        {"ColorSpectrum", {half, half, half, half, half, half, half, half, c}},
        {"SigmoidColor", {half, half, half, half, half, half, c}},
        {"RGBTransform", {{0.0f}, half, {1.0f}, {0.0f}, half, {1.0f}, {0.0f}, half, {1.0f}, c}},
        {"AutoRGBTransform", {{0.15f}, half, c}},
        {"RedEyes", {half, c}},
    };
    // 31 kernels plus the source make 32 tiles, four rows of eight.
    ASSERT_EQ(tiles.size(), 31u);
    const int columns = 8;
    ContactSheet sheet(w, h, (int)tiles.size() + 1, columns);
    sheet.Place(0, src);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tiles name their kernels without the RZ_calcPixel prefix.
        const std::string name = std::string("RZ_calcPixel") + tiles[i].kernel;
        RZ_Params p = testsupport::KernelRecord(w, h, tiles[i].rows);
        Picture16 out = src;  // OriginalBlend changes its destination in place
        // Source and destination both use 6 bytes per pixel.
        ASSERT_EQ(testsupport::RunKernelByName(name.c_str(), w, h, src.data(), out.data(), 6, 6, &p), 0) << name;
        size_t changed = 0;
        // The count of changed 16-bit values shows which defaults leave the picture as it is.
        for (size_t k = 0; k < out.size(); ++k)
            changed += out[k] != src[k];
        std::printf("[ sheet    ] %-18s %zu of %zu values changed\n", tiles[i].kernel, changed, out.size());
        sheet.Place((int)i + 1, out);
    }
    // Write returns the file's path; an empty path fails the test.
    const std::string path = sheet.Write("colour_kernels.png");
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %s\n", path.c_str());
}
