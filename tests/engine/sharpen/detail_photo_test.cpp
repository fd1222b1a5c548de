// The detail kernels on a real photograph (focus-ring/step0.jpg, 640 pixels on the long
// side): the edge enhancer, gradient sharpening and adaptive sharpness raise the gradient
// energy; gradient softening on a copy with seeded noise lowers the noise of the flat
// background more than the energy of the ring's outline; and a contact sheet of all eleven
// kernels at their operators' defaults, written as PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RZ_system.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::ToArgb;
using testsupport::Picture16;

using Kernel = sharpentest::RingPhotoTest::Kernel;

std::vector<Kernel> Defaults()
{
    const std::vector<float> layer = Layer();
    const std::vector<float> curve = FlatCurve(1.0f);
    return {
        {"Enhance", {{0.7f}, {0.6f}, {0.1f}, curve, layer}},
        {"ColorEnhance", {{0.7f}, {0.5f}, {0.2f}, {0, 0, 1, 1, 1}, layer}},
        {"ArtworkEnhance", {{0.5f}, {0.5f}, layer}},
        {"GradientSoften", {{0.125f}, {0.5f}, {0.75f}, {0.223f}, curve, layer}},
        {"GradientHDSharpen", {{0.125f}, {0.5f}, {0.75f}, {0.223f}, curve, layer}},
        {"GradientSharpen", {{0.5f}, {0.5f}, {0.5f}, {0.75f}, {0.75f}, {0.5f}, layer}},
        {"Erode", {{0.112f}, {0.75f}, curve, layer}},
        {"Dilate", {{0.112f}, {0.75f}, curve, layer}},
        {"Doppler", {{0.223f}, {0.3f}, curve, layer}},
        {"DitherFS", {{0.5f}, layer}},
        {"DirSharpen", {{0.5f}, {0.4f, 0.55f, 0.6f, 0.45f}, curve, layer}},
    };
}

const Kernel& Find(const std::vector<Kernel>& all, const std::string& name)
{
    for (const Kernel& k : all)
        if (name == k.name)
            return k;
    return all.front();
}

using sharpentest::GradientEnergy;

using DetailPhoto = sharpentest::RingPhotoTest;

TEST_F(DetailPhoto, SharpeningKernelsRaiseTheGradientEnergy)
{
    const std::vector<Kernel> all = Defaults();
    std::vector<size_t> every((size_t)w * h);
    for (size_t i = 0; i < every.size(); ++i)
        every[i] = i;
    const double before = sharpentest::SumAt(GradientEnergy(src, w, h), every);
    for (const char* name : {"Enhance", "GradientHDSharpen", "GradientSharpen"}) {
        const double after = sharpentest::SumAt(GradientEnergy(Run(Find(all, name), src), w, h), every);
        EXPECT_GT(after, before * 1.02) << name;
        std::printf("[ energy   ] %s: %.4g -> %.4g (x %.3f)\n", name, before, after, after / before);
    }
}

TEST_F(DetailPhoto, SofteningLowersBackgroundNoiseMoreThanTheOutline)
{
    // Flat background: the lower half of the clean picture's gradient energies; outline: the
    // top 3 %.
    std::vector<size_t> flat, outline;
    sharpentest::FlatAndOutline(GradientEnergy(src, w, h), &flat, &outline);
    const Picture16 noisy = sharpentest::WithSeededNoise(src, 77);
    const Picture16 soft = Run(Find(Defaults(), "GradientSoften"), noisy);
    const std::vector<double> before = GradientEnergy(noisy, w, h), after = GradientEnergy(soft, w, h);
    const double flatRatio = sharpentest::SumAt(after, flat) / sharpentest::SumAt(before, flat);
    const double outlineRatio = sharpentest::SumAt(after, outline) / sharpentest::SumAt(before, outline);
    std::printf("[ soften   ] background noise x %.3f, outline x %.3f\n", flatRatio, outlineRatio);
    EXPECT_LT(flatRatio, 1.0);
    EXPECT_LT(flatRatio, outlineRatio);
}

TEST_F(DetailPhoto, ContactSheetOfTheElevenAtTheirDefaults)
{
    ContactSheet("detail_", Defaults());
}

}  // namespace
