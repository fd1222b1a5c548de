// The non-local-means de-noise kernels on a real photo: focus-ring/step3.jpg (640 pixels on
// the long side) with seeded Gaussian noise of 2 % of full scale per channel. LumHD, UHD and
// colour HD at their defaults must gain at least 3 dB PSNR against the clean photo; all six
// kernels go to the contact sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../sharpen/sharpen_fixture.h"

namespace {

using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::ToArgb;
using testsupport::Picture16;

// Gaussian noise of standard deviation sigma (in levels) from the kit's seeded generator
// (Box-Muller), clamped to 0..65535.
Picture16 AddGaussianNoise(const Picture16& clean, double sigma, uint32_t seed)
{
    Picture16 out(clean.size());
    uint32_t s = seed;
    auto uniform = [&s] { return ((double)(testsupport::LcgNext(&s) >> 8) + 0.5) / 16777216.0; };
    for (size_t i = 0; i < clean.size(); ++i) {
        const double n = std::sqrt(-2.0 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
        const double v = clean[i] + sigma * n;
        out[i] = (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : std::lround(v)));
    }
    return out;
}

double Psnr(const Picture16& a, const Picture16& b)
{
    double se = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = (double)a[i] - (double)b[i];
        se += d * d;
    }
    return 10.0 * std::log10(65535.0 * 65535.0 / (se / (double)a.size()));
}

TEST(DeNoisePhoto, NoisyRingGainsAtLeastThreeDecibelsAndEveryKernelGoesToTheSheet)
{
    Picture16 clean;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step3.jpg"), &clean, &w, &h, 640));
    const Picture16 noisy = AddGaussianNoise(clean, 0.02 * 65535.0, 2026);
    const double before = Psnr(noisy, clean);
    EXPECT_FALSE(testsupport::WriteContactSheetPng("denoise_clean.png", ToArgb(clean).data(), w, h).empty());
    EXPECT_FALSE(testsupport::WriteContactSheetPng("denoise_noisy.png", ToArgb(noisy).data(), w, h).empty());
    const std::vector<float> layer = Layer(), curve = FlatCurve(1.0f);
    struct Sheet {
        const char* kernel;
        std::vector<std::vector<float>> rows;  // the operator's defaults
        bool gains3dB;
    };
    const Sheet sheets[] = {
        {"DeNoiseLumHD", {{0.3f}, {0.223f}, curve, layer}, true},
        {"DeNoiseLumIterHD", {{0.3f}, {0.223f}, {0.05f}, curve, layer}, false},
        {"DeNoiseLumUHD", {{0.3f}, {0.5f}, curve, layer}, true},
        {"DeNoiseLumU2HD", {{0.3f}, {0.195f}, curve, layer}, false},
        {"MaskDeNoiseLumHD", {{0.3f}, {0.223f}, {0.5f}, {0.1f}, {0.5f}, {1.0f}, {0.0f}, curve, layer}, false},
        {"DeNoiseHD", {{0.3f}, {0.223f}, curve, layer}, true},
    };
    std::printf("[ psnr     ] noisy: %.2f dB (%d x %d)\n", before, w, h);
    for (const Sheet& s : sheets) {
        const std::string name = std::string("RZ_calcPixel") + s.kernel;
        int rc = -9;
        const Picture16 out = sharpentest::RunSharpen(name.c_str(), noisy, w, h, testsupport::KernelRecord(w, h, s.rows), &rc);
        ASSERT_EQ(rc, 0) << name;
        const double after = Psnr(out, clean);
        std::printf("[ psnr     ] %s: %.2f dB (%+.2f dB)\n", s.kernel, after, after - before);
        if (s.gains3dB) {
            EXPECT_GE(after - before, 3.0) << name;
        } else {
            EXPECT_GT(after, before) << name;
        }
        const std::string path = testsupport::WriteContactSheetPng("denoise_" + std::string(s.kernel) + ".png",
                                                                   ToArgb(out).data(), w, h);
        EXPECT_FALSE(path.empty()) << name;
        std::printf("[ sheet    ] %s -> %s\n", s.kernel, path.c_str());
    }
}

}  // namespace
