// The small-neighbourhood de-noisers on real and JPEG-damaged pictures: hot pixels seeded
// into focus-ring/step3.jpg come back through the median with the loader's record, and
// artefact removal lowers the steps at the 8-pixel block edges of a gradient saved as JPEG
// at quality 10 (the figures are printed for the closing note).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "../tonal/tonal_reference.h"

namespace {

using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

using SmallKernelsPhoto = tonaltest::TonalKernelTest;

TEST_F(SmallKernelsPhoto, SeededHotPixelsComeBackThroughTheMedianWithTheLoadersRecord)
{
    Picture16 clean;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step3.jpg"), &clean, &w, &h, 640));
    Picture16 hot = clean;
    std::vector<size_t> seeded;
    testsupport::Lcg lcg{2026};
    while (seeded.size() < 200) {
        const int x = 1 + (int)(lcg.Next24() % (uint32_t)(w - 2)), y = 1 + (int)(lcg.Next24() % (uint32_t)(h - 2));
        const size_t i = ((size_t)y * w + x) * 3 + lcg.Next24() % 3;
        if (hot[i] == 65535)
            continue;
        hot[i] = 65535;
        seeded.push_back(i);
    }
    // The loader's record: strength 1, flat curve, normal at 100 %, no geometry, panorama on.
    RZ_UI_SetPanoramaMode(1);
    const RZ_Params rec = KernelRecord(w, h, {{1.0f}, tonaltest::kFlatCurve, {0.0f, 100.0f}});
    int rc = -9;
    const Picture16 out = RunSharpen("RZ_calcPixelDeNoiseMedian", hot, w, h, rec, &rc, true);
    ASSERT_EQ(rc, 0);
    // The median also moves clean pixels of a textured photo; the hot error itself must be
    // gone: each seeded value ends within a tenth of its error (at least one level of the
    // 8-bit photo, 256) of what the median makes of the clean photo there, and most within a
    // tenth of the clean value itself.
    const Picture16 smoothed = RunSharpen("RZ_calcPixelDeNoiseMedian", clean, w, h, rec, &rc, true);
    double worst = 0.0;
    int nearClean = 0;
    for (size_t i : seeded) {
        const double error = 65535.0 - clean[i];
        const double left = std::abs((double)out[i] - (double)smoothed[i]);
        worst = std::max(worst, left / error);
        EXPECT_LE(left, std::max(256.0, 0.1 * error)) << "value " << i;
        nearClean += std::abs((double)out[i] - (double)clean[i]) <= 0.1 * error;
    }
    EXPECT_GE(nearClean, 180);
    std::printf("[ hot      ] 200 hot pixels in %d x %d: largest error left %.4f of the seeded one against the "
                "median of the clean photo; %d of 200 within a tenth of the clean value\n",
                w, h, worst, nearClean);
}

// Mean absolute step between neighbouring columns and rows of the green channel: across the
// 8-pixel block edges (edge) and inside the blocks (inner).
void BlockSteps(const Picture16& p, int w, int h, double* edge, double* inner)
{
    double se = 0, si = 0;
    long ne = 0, ni = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            const double d = std::abs((double)p[((size_t)y * w + x) * 3 + 1] - p[((size_t)y * w + x - 1) * 3 + 1]);
            (x % 8 == 0 ? se : si) += d;
            ++(x % 8 == 0 ? ne : ni);
        }
    for (int y = 1; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::abs((double)p[((size_t)y * w + x) * 3 + 1] - p[((size_t)(y - 1) * w + x) * 3 + 1]);
            (y % 8 == 0 ? se : si) += d;
            ++(y % 8 == 0 ? ne : ni);
        }
    *edge = se / (double)ne;
    *inner = si / (double)ni;
}

TEST_F(SmallKernelsPhoto, ArtefactRemovalLowersTheBlockStepsOfAStronglyCompressedGradient)
{
    const int w = 256, h = 192;
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            line[3 * x + FI_RGBA_RED] = (BYTE)(40 + x * 150 / w);
            line[3 * x + FI_RGBA_GREEN] = (BYTE)(60 + (x + y) * 120 / (w + h));
            line[3 * x + FI_RGBA_BLUE] = (BYTE)(200 - y * 100 / h);
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, 10));
    FreeImage_Unload(bitmap);
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    FIBITMAP* jpeg = FreeImage_LoadFromMemory(FIF_JPEG, memory, 0);
    FreeImage_CloseMemory(memory);
    ASSERT_NE(jpeg, nullptr);
    Picture16 pic((size_t)w * h * 3);
    for (int y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(jpeg, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            pic[((size_t)y * w + x) * 3 + 0] = (uint16_t)(line[3 * x + FI_RGBA_RED] * 257);
            pic[((size_t)y * w + x) * 3 + 1] = (uint16_t)(line[3 * x + FI_RGBA_GREEN] * 257);
            pic[((size_t)y * w + x) * 3 + 2] = (uint16_t)(line[3 * x + FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(jpeg);
    // The operator's defaults: "Korrektur" 0.3, "Streuung" 0.3, "Dither" 0.
    int rc = -9;
    const Picture16 out = RunSharpen("RZ_calcPixelRemoveArtifacts", pic, w, h,
                                     KernelRecord(w, h, {{0.3f}, {0.3f}, {0.0f}, {0.0f, 100.0f}}), &rc, true);
    ASSERT_EQ(rc, 0);
    double edgeBefore, innerBefore, edgeAfter, innerAfter;
    BlockSteps(pic, w, h, &edgeBefore, &innerBefore);
    BlockSteps(out, w, h, &edgeAfter, &innerAfter);
    std::printf("[ blocks   ] JPEG quality 10 gradient: step across block edges %.1f -> %.1f levels, inside "
                "blocks %.1f -> %.1f\n",
                edgeBefore, edgeAfter, innerBefore, innerAfter);
    EXPECT_LT(edgeAfter, edgeBefore * 0.8);
}

}  // namespace
