// The smoothing and glow kernels on a real photograph (focus-ring/step0.jpg, 640 pixels on
// the long side): with seeded noise added, the edge-preserving smoothing keeps clearly more
// gradient energy on the ring's outline than a Gaussian smoothing set to the same noise
// reduction in the flat background; and a contact sheet of all nine kernels at their
// operators' defaults, written as PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RZ_system.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::GradientEnergy;
using sharpentest::Layer;
using sharpentest::SumAt;
using testsupport::Picture16;

using Kernel = sharpentest::RingPhotoTest::Kernel;

std::vector<Kernel> Defaults()
{
    const std::vector<float> layer = Layer();
    const std::vector<float> curve = FlatCurve(1.0f);
    return {
        {"ImageSmooth", {{0.5f}, {0.25f}, curve, layer}},
        {"ChannelSmooth", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, layer}},
        {"ColorSmooth", {{0.5f}, {0.5f}, {0, 0, 1, 1, 1}, layer}},
        {"GaussSmooth", {{0.1f}, layer}},
        {"GaussAura", {{0.2f}, {0.5f}, {0.0f}, layer}},
        {"ImageBloom", {{0.5f}, {0.5f}, {0.387097f}, curve, layer}},
        {"NeonLight", {{0.5f}, {0.5f}, {0.1f}, {0, 0, 1.0f, 0.2f, 0.2f}, layer}},
        {"SoftRGBContrast", {{0.5f}, {0.5f}, curve, layer}},
        {"Focus", {{0.75f}, {0.5f}, {0.5f, 0.5f}, layer}},
    };
}

using SmoothPhoto = sharpentest::RingPhotoTest;

TEST_F(SmoothPhoto, EdgePreservingSmoothingKeepsTheOutlineAtTheSameNoiseReduction)
{
    std::vector<size_t> flat, outline;
    sharpentest::FlatAndOutline(GradientEnergy(src, w, h), &flat, &outline);
    const Picture16 noisy = sharpentest::WithSeededNoise(src, 91);
    const std::vector<double> before = GradientEnergy(noisy, w, h);
    auto ratios = [&](const Picture16& out, double* flatRatio, double* outlineRatio) {
        const std::vector<double> after = GradientEnergy(out, w, h);
        *flatRatio = SumAt(after, flat) / SumAt(before, flat);
        *outlineRatio = SumAt(after, outline) / SumAt(before, outline);
    };
    double edgeFlat, edgeOutline;
    ratios(Run(Defaults()[0], noisy), &edgeFlat, &edgeOutline);
    ASSERT_LT(edgeFlat, 0.5) << "the edge-preserving smoothing hardly reduced the noise";

    // The smallest Gaussian radius that lowers the background noise at least as much.
    double gaussFlat = 1.0, gaussOutline = 1.0;
    float radius = 0.0f;
    for (float p = 0.002f; p < 0.3f && gaussFlat > edgeFlat; p *= 1.15f) {
        radius = p;
        ratios(Run(Kernel{"GaussSmooth", {{p}, Layer()}}, noisy), &gaussFlat, &gaussOutline);
    }
    std::printf("[ smooth   ] background noise x %.3f / %.3f, outline x %.3f / %.3f (edge-preserving / Gaussian "
                "at %.4f)\n",
                edgeFlat, gaussFlat, edgeOutline, gaussOutline, radius);
    ASSERT_LE(gaussFlat, edgeFlat);
    EXPECT_GT(edgeOutline, 1.5 * gaussOutline);
}

TEST_F(SmoothPhoto, ContactSheetOfTheNineAtTheirDefaults)
{
    ContactSheet("smooth_", Defaults());
}

}  // namespace
