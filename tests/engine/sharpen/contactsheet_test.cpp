// Contact sheet of the sharpening kernels: each kernel at its operator's defaults on
// focus-ring/step0.jpg (640 pixels on the long side), written as PNG beside the source.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::ToArgb;
using testsupport::Picture16;

// Runs each listed kernel on the photograph and requires that each one changes more than a
// twentieth of all values; it then writes one PNG per kernel beside the source PNG.
TEST(SharpenContactSheet, EveryKernelAtItsDefaultsOnTheRing)
{
    Picture16 src;
    int w = 0, h = 0;
    // 640 is the limit for the long side of the loaded photograph.
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step0.jpg"), &src, &w, &h, 640));
    // The unchanged source is written first, so each sheet can be compared with it.
    EXPECT_FALSE(testsupport::WriteContactSheetPng("sharpen_source.png", ToArgb(src).data(), w, h).empty());
    const std::vector<float> layer = Layer();
    struct Sheet {
        const char* kernel;
        std::vector<std::vector<float>> rows;
    };
    // Each entry lists its kernel's rows in slider order. SubSharpen alone gets no curve or layer
    // row.
    const Sheet sheets[] = {
        {"Sharpen", {{0.5f}, FlatCurve(1.0f), layer}},
        {"SubSharpen", {{0.5f}, {1.0f}}},
        {"HDLumSharpen", {{0.5f}, {0.223f}, FlatCurve(1.0f), layer}},
        {"UHDLumSharpen", {{0.5f}, {0.5f}, FlatCurve(1.0f), layer}},
        {"U2HDLumSharpen", {{0.5f}, {0.195f}, FlatCurve(1.0f), layer}},
        {"MaskHDLumSharpen", {{0.5f}, {0.223f}, {0.5f}, {0.1f}, {0.5f}, {0.0f}, {0.0f}, FlatCurve(1.0f), layer}},
        {"HDSharpen", {{0.5f}, {0.223f}, FlatCurve(1.0f), layer}},
        {"KernelSharpen", {{0.5f}, {0.0f}, {0.5f}, {0.499f}, {0.4975f}, {0.75f}, {0.5f}, layer}},
        {"KernelRGBSharpen", {{0.5f}, {0.0f}, {0.5f}, {0.499f}, {0.4975f}, {0.75f}, {0.5f}, layer}},
    };
    for (const Sheet& s : sheets) {
        // The kernels are looked up under the RZ_calcPixel prefix.
        const std::string name = std::string("RZ_calcPixel") + s.kernel;
        int rc = -9;
        const Picture16 out = sharpentest::RunSharpen(name.c_str(), src, w, h, testsupport::KernelRecord(w, h, s.rows), &rc);
        ASSERT_EQ(rc, 0) << name;
        size_t changed = 0;
        for (size_t i = 0; i < out.size(); ++i)
            changed += out[i] != src[i];
        // The bar is out.size() / 20 values, so a kernel that changes almost nothing fails here.
        // The PNG is still written afterwards.
        EXPECT_GT(changed, out.size() / 20) << name << " changed almost nothing";
        const std::string path = testsupport::WriteContactSheetPng("sharpen_" + std::string(s.kernel) + ".png",
                                                                   ToArgb(out).data(), w, h);
        EXPECT_FALSE(path.empty()) << name;
        // The summary line goes to stdout, so the sheet paths show up in the test log.
        std::printf("[ sheet    ] %s: %zu of %zu values changed -> %s\n", s.kernel, changed, out.size(), path.c_str());
    }
}

}  // namespace
