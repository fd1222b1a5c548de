// Weight-map thumbnail, the weight tint's own gamma curve, and the pixel magnifier.
#include "core/RZ_launchguard.h"
#include "RZ_calc.h"
#include "fusion/RZ_fusion_outputs.h"
#include "frame/RZ_lutpasses.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using testsupport::AllThreads;
using testsupport::WithThreads;

// Fixture for the weight preview tests. Its guard member lives for the whole test, so every engine
// pass runs under it. SetUp saves the HDR gamma and limit pixel mode, turns the limit mode off and
// builds the weight table from 0.5. TearDown restores both saved settings and rebuilds the table
// from 0.0.
class WeightPreview : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    // The current gamma and limit mode are read before anything changes, so TearDown can put back
    // what the previous test left.
    void SetUp() override
    {
        gamma_ = RZ_UI_GetHDRGammaValue();
        limit_ = RZ_UI_GetLimitPixelMode();
        RZ_UI_SetLimitPixelMode(0);
        RZ_Pre_calcPixelMWtable(0.5f);  // a table with positive and negative entries
    }
    void TearDown() override
    {
        RZ_UI_SetHDRGammaValue(gamma_);
        RZ_UI_SetLimitPixelMode(limit_);
        // Recomputes the table from 0.0, so a later test does not inherit this fixture's 0.5
        // table.
        RZ_Pre_calcPixelMWtable(0.0f);
    }
    float gamma_ = 2.2f;
    int limit_ = 0;
};

// Reference word for one pixel. The manual value, in -32768..32767, indexes the table at manual +
// 32768. The weight plus twice that entry is shifted right by 8. Below 0 gives black, above 255
// gives white, otherwise a grey. Example: weight 0x4000 with an entry of 300 gives (16384 + 600)
// >> 8 = 66 = 0x42.
uint32_t WeightWord(int weight, int manual)
{
    const int v = (weight + 2 * (int)RZ_mwtemp_table[manual + 32768]) >> 8;
    return v < 0 ? 0xFF000000u : v > 255 ? 0xFFFFFFFFu : 0xFF000000u + (uint32_t)v * 0x010101u;
}

}  // namespace

TEST_F(WeightPreview, ThumbnailWordsFollowTheEffectiveWeight)
{
    // Fixes the two entries the cases read. Weight 0 plus 2 × -300 is negative, so black. 65535 +
    // 600 = 66135, and >> 8 gives 258, above 255, so white.
    RZ_mwtemp_table[-20000 + 32768] = -300;
    RZ_mwtemp_table[20000 + 32768] = 300;
    const struct {
        uint16_t weight;
        int16_t manual;
        uint32_t word;
    } cases[] = {
        {0, -20000, 0xFF000000u},     // negative correction: black
        {65535, 20000, 0xFFFFFFFFu},  // above 255: white
        {0x4000, 0, 0xFF404040u},     // table entry 0 at the middle: the weight's high byte
        {0x4000, 20000, WeightWord(0x4000, 20000)},
    };
    for (const auto& c : cases) {
        uint32_t out = 0;
        // A 1 × 1 source is mapped onto a 1 × 1 view covering the source from (0, 0) to (1, 1), so
        // the single output word comes from the single input pixel.
        RZ_UI_previewWeightmap(&c.weight, &c.manual, &out, 1, 1, 1, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(out, c.word) << c.weight << " " << c.manual;
    }
    EXPECT_EQ(WeightWord(0x4000, 20000), 0xFF000000u + 0x42u * 0x010101u);  // (16384 + 600) >> 8
}

TEST_F(WeightPreview, ThumbnailSamplesLikeThePictureRendererForAnyThreadCount)
{
    // The pitch dp = 33 is wider than dw = 30. Columns 30..32 of each row must keep the 0x77777777
    // fill, which the reference also holds.
    const int sw = 83, sh = 51, dw = 30, dh = 20, dp = 33;
    const auto weights = testsupport::UniformValues16((size_t)sw * sh, 11);
    const auto raw = testsupport::UniformValues16((size_t)sw * sh, 12);
    std::vector<int16_t> manual(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        manual[i] = (int16_t)(raw[i] - 32768);
    const float x0 = 5.5f, y0 = 2.0f, x1 = 80.0f, y1 = 49.5f;
    std::vector<uint32_t> ref((size_t)dp * dh, 0x77777777u);
    const float xstep = (x1 - x0) / dw, ystep = (y1 - y0) / dh;
    // The column index uses 14-bit fixed point: start X and step S, with column (X + i S) >> 14.
    // Example: x0 = 5.5 gives X = 90112, so column 0 reads source column 5.
    const int X = (int)(x0 * 16384.0f), S = (int)(xstep * 16384.0f);
    for (int j = 0; j < dh; ++j)
        for (int i = 0; i < dw; ++i) {
            // The row index comes from float truncation instead. With ystep = 47.5 / 20 = 2.375,
            // row j = 1 reads source row (int)4.375 = 4.
            const size_t k = (size_t)(int)((float)j * ystep + y0) * sw + ((X + i * S) >> 14);
            ref[(size_t)j * dp + i] = WeightWord(weights[k], manual[k]);
        }
    for (int threads : {1, AllThreads()}) {
        std::vector<uint32_t> d((size_t)dp * dh, 0x77777777u);
        WithThreads(threads, [&] {
            RZ_UI_previewWeightmap(weights.data(), manual.data(), d.data(), dw, dh, dp, sw, sh, x0,
                                   y0, x1, y1);
        });
        ASSERT_EQ(d, ref) << threads;
    }
    // Null buffers or empty sizes: nothing.
    std::vector<uint32_t> d(4, 5);
    // A null manual buffer, then a zero width, must each return without writing.
    RZ_UI_previewWeightmap(weights.data(), nullptr, d.data(), 2, 2, 2, sw, sh, 0, 0, sw, sh);
    RZ_UI_previewWeightmap(weights.data(), manual.data(), d.data(), 0, 2, 2, sw, sh, 0, 0, sw, sh);
    EXPECT_EQ(d, std::vector<uint32_t>(4, 5));
}

TEST_F(WeightPreview, TintUsesItsOwnGammaCurveNotTheSharedTable)
{
    const int w = 16, h = 12;
    const auto pic = testsupport::UniformValues16((size_t)w * h * 3, 21);
    // Fills the shared table with a marker. The loop after the call proves the tint pass leaves
    // the table as it was.
    for (int i = 0; i < 65536; ++i)
        RZ_itemp_table[i] = 0x1234;
    RZ_UI_SetHDRGammaValue(0.5f);
    std::vector<unsigned int> out((size_t)w * h);
    RZ_UI_previewWeightmapFusion(w, h, w, w, h, pic.data(), 0, 0, (float)w, (float)h, 0.0f,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, out.data(), 1);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(RZ_itemp_table[i], 0x1234) << i;
    // Opacity 0 with gamma: the picture through the curve, as the picture renderer shows it.
    std::vector<uint32_t> plain((size_t)w * h);
    // The plain picture renderer, given the same picture and the gamma just set, is the expected
    // output.
    RZ_UI_previewColor(pic.data(), plain.data(), 1, w, h, w, w, h, 0, 0, w, h);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], plain[i]) << i;
}

TEST(PixelGrid, NineByNineCellsInNinetyPixels)
{
    // Each cell's colour is (i + 1) × 0x010203 kept to 24 bits. For example, cell 80 is 0x51A2F3.
    std::vector<uint32_t> colours(81);
    for (int i = 0; i < 81; ++i)
        colours[i] = 0x00010203u * (uint32_t)(i + 1) & 0xFFFFFFu;
    std::vector<uint32_t> view(90 * 90, 0);
    // 90 pixels over 9 cells gives 10 pixels per cell. Cell c spans c × 10 .. c × 10 + 9, with its
    // frame on the first and last of these and the interior on 1..8.
    RZ_UI_previewPixelGrid(90, 90, 9, 9, colours.data(), view.data());
    auto at = [&](int x, int y) { return view[(size_t)y * 90 + x]; };
    // Interiors: 8 x 8 pixels of the cell colour, opaque.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            for (int y = 1; y <= 8; ++y)
                for (int x = 1; x <= 8; ++x)
                    ASSERT_EQ(at(c * 10 + x, r * 10 + y), 0xFF000000u | colours[r * 9 + c]);
    // The centre cell (4, 4) has a white frame, an inner cell a grey one.
    for (int k = 40; k < 50; ++k) {
        // The centre cell spans 40..49, and its frame edges are white.
        EXPECT_EQ(at(k, 40), 0xFFFFFFFFu);
        EXPECT_EQ(at(40, k), 0xFFFFFFFFu);
        EXPECT_EQ(at(49, k), 0xFFFFFFFFu);
    }
    // Cell (2, 2) spans 20..29. Its left, right and bottom frame edges are the grey 0x2E2E2E.
    EXPECT_EQ(at(20, 25), 0xFF2E2E2Eu);
    EXPECT_EQ(at(29, 25), 0xFF2E2E2Eu);
    EXPECT_EQ(at(25, 30), 0xFF2E2E2Eu);
    // The view's outermost pixels are white.
    for (int k = 0; k < 90; ++k) {
        EXPECT_EQ(at(k, 0), 0xFFFFFFFFu);
        EXPECT_EQ(at(k, 89), 0xFFFFFFFFu);
        EXPECT_EQ(at(0, k), 0xFFFFFFFFu);
        EXPECT_EQ(at(89, k), 0xFFFFFFFFu);
    }
    // But the first cell's inner frame edges are grey.
    EXPECT_EQ(at(9, 5), 0xFF2E2E2Eu);
    EXPECT_EQ(at(5, 9), 0xFF2E2E2Eu);

    // No cells or null buffers: nothing drawn.
    std::vector<uint32_t> untouched(90 * 90, 7);
    // Zero columns, negative rows, null colours and a view too narrow for 9 cells must each leave
    // the buffer as filled.
    RZ_UI_previewPixelGrid(90, 90, 0, 9, colours.data(), untouched.data());
    RZ_UI_previewPixelGrid(90, 90, 9, -1, colours.data(), untouched.data());
    RZ_UI_previewPixelGrid(90, 90, 9, 9, nullptr, untouched.data());
    RZ_UI_previewPixelGrid(5, 90, 9, 9, colours.data(), untouched.data());
    EXPECT_EQ(untouched, std::vector<uint32_t>(90 * 90, 7));
}
