// Contact sheet of the windowed, chromatic and composite colour kernels and the looks: each
// at its operator's defaults on focus-ring/step2.jpg (320 pixels on the long side), one
// tile each (the source first) in one PNG, colour_looks.png, in the contact-sheet folder.
// A look whose step kernels of another family are not built yet returns -1 and leaves its
// tile dark (printed as waiting).
#include "colour_reference.h"
#include "frame/RZ_subkernels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace colourtest;

// Every tile's kernel runs once on the same loaded source. Each finished result is placed in the
// sheet. A tile whose step kernels are not registered is checked for its error code instead of an
// image.
TEST(ColourLooksContactSheet, EveryKernelAtItsDefaultsOnTheFocusRing)
{
    RZ_UI_Init("", 4);
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(
        testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step2.jpg"), &src, &w, &h, 320));
    const std::vector<float> c = {0.0f, 100.0f};  // combo: mode 0 at 100 %
    // The parameter rows go to LaunchedRecord in this order, with the combo row c last in every
    // tile. The kernel name is completed with the RZ_calcPixel prefix below. needs lists the other
    // families' step kernels that the look calls; it is empty for self-contained kernels.
    struct Tile {
        const char* kernel;
        std::vector<std::vector<float>> rows;
        std::vector<const char*> needs = {};  // step kernels of other families
    };
    const std::vector<Tile> tiles = {
        {"ColorContrast", {{0.5f}, {0.5f}, kFlatCurve, c}},
        {"LocalWhitebalance", {{0.5f}, {0.5f}, c}},
        {"AddReflector", {{0.25f, 0.25f}, {0, 0, 0.9f, 0.9f, 0.6f}, c}},
        {"ChromaticAberration", {{0.4f}, {0.5f}, c}},
        {"ChromaticZoom", {{0.5f}, {0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, c}},
        {"ColorLightShadow", {{0.5f}, {0.5f}, c}},
        {"BalanceRGBShadowLight", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, c}},
        {"ToneCalibrate", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.0f}, {0, 0, 0.5f, 0.5f, 0.5f}, c}},
        {"Polfilter", {{0.5f}, {0.75f}, {0.75f}, c}},
        {"Yeartime", {{0.5f}, c}},
        {"StyleLowKey", {{0.5f}, {0.25f}, {0.4f}, {0.5f}, c}},
        {"StyleHighKey", {{0.5f}, {0.25f}, {0.15f}, {0.5f}, {0.0f}, c}},
        {"StyleDodude", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, c}, {"Enhance", "Sharpen", "DeNoiseAverage"}},
        {"StyleLithPrint", {{0.75f}, {0.5f}, {0.4f}, {0, 0, 0.98f, 0.82f, 0.63f}, c}, {"ImageBloom"}},
        {"StyleInfrared", {{0.6f}, {0.5f}, {0.0f}, c}, {"ImageBloom"}},
        {"StyleIndianSummer", {{0.6f}, {0.55f}, {0.65f}, {0.0f}, {0.0f}, c}},
        {"StyleCross", {{0.5f}, {0.5f}, {0.5f}, {0.55f}, {0.2f}, {0.3f}, c}},
        {"StyleLomo", {{0.5f}, {0.5f}, {0.15f}, {0.5f, 0.5f}, c}, {"Focus"}},
        {"StyleHolga", {{0.75f}, {0.5f}, {0.25f}, {0.5f, 0.5f}, c}, {"ChromaticMove", "Focus"}},
        {"StyleOrton", {{0.5f}, {0.5f}, {0.1f}, c}, {"ImageSmooth", "SoftRGBContrast"}},
        {"StyleButtercream", {{0.5f}, {0.5f}, {0.1f}, {0, 0, 0.63f, 0.4f, 0.4f}, c}},
    };
    const int columns = 6;
    // There is one slot more than there are tiles, because slot 0 holds the unprocessed source.
    // With 21 tiles this gives 22 slots over 6 columns, and tile i lands in slot i + 1.
    ContactSheet sheet(w, h, (int)tiles.size() + 1, columns);
    sheet.Place(0, src);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string name = std::string("RZ_calcPixel") + tiles[i].kernel;
        RZ_Params p = LaunchedRecord(name.c_str(), w, h, tiles[i].rows);
        std::string waiting;
        // The missing step kernels are joined into a comma-separated list. For example, StyleHolga
        // with neither of its kernels registered gives "ChromaticMove, Focus". An empty list means
        // the look can run in full.
        for (const char* k : tiles[i].needs)
            if (RZ_SubKernel((std::string("RZ_calcPixel") + k).c_str()) == nullptr)
                waiting += std::string(waiting.empty() ? "" : ", ") + k;
        Picture16 out(src.size(), 0);
        // The kernel runs even when a step kernel is missing, so that its failure return is
        // checked rather than skipped.
        const int rc = testsupport::RunKernelByName(name.c_str(), w, h, src.data(), out.data(), 6, 6, &p);
        if (!waiting.empty()) {
            EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << name;
            std::printf("[ sheet    ] %-22s waiting for %s (tile left dark)\n", tiles[i].kernel, waiting.c_str());
            // A waiting tile is never placed, so its slot keeps whatever the sheet started with.
            continue;
        }
        ASSERT_EQ(rc, 0) << name;
        // This counts changed 16-bit channel values, not pixels. A count of 0 is only printed, so
        // a kernel that leaves the picture untouched still passes.
        size_t changed = 0;
        for (size_t k = 0; k < out.size(); ++k)
            changed += out[k] != src[k];
        std::printf("[ sheet    ] %-22s %zu of %zu values changed\n", tiles[i].kernel, changed, out.size());
        sheet.Place((int)i + 1, out);
    }
    // An empty path returned by Write fails the test. A written path is printed so the sheet can
    // be found.
    const std::string path = sheet.Write("colour_looks.png");
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %s\n", path.c_str());
}
