// Photo mosaics against a scalar reference of the blocks (scaled cut-outs through the
// single-thread resize, gamma variants, orientations), the tile choice and the toning,
// with the Part's edge cases and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/RZ_zoom.h"
#include "engine/frame/RZ_frame.h"
#include "engine/painterly/RZ_mosaic.h"
#include "painterly_fixture.h"
#include "painterly_textures.h"

using namespace painttest;

class PainterlyMosaic : public geomtest::GeomTest {
protected:
    void TearDown() override
    {
        for (int s = 540; s <= 542; ++s)
            RZ_UI_FreeTextureData(s);
        geomtest::GeomTest::TearDown();
    }
};

namespace {

constexpr const char* kTheme = "RZ_calcPixelThemeMosaik";
constexpr const char* kFoto = "RZ_calcPixelFotoMosaik";

using Block = std::vector<uint16_t>;

// The five gamma variants (times four orientations when orient) of one scaled cut-out.
void AddBlocks(std::vector<Block>* blocks, const uint16_t* pic, int pw, int ph, int tw, int th, float x0, float y0,
               float x1, float y1, bool orient)
{
    Block work((size_t)tw * th * 3);
    RZ_UI_zoomPreviewPicture(pic, work.data(), (float)tw, (float)th, (float)tw, (float)pw, (float)ph, x0 * pw, y0 * ph,
                             x1 * pw, y1 * ph);
    for (float g : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f})
        for (int o = 0; o < (orient ? 4 : 1); ++o) {
            Block b(work.size());
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const int sy = (o == 1 || o == 3) ? th - 1 - y : y, sx = (o == 2 || o == 3) ? tw - 1 - x : x;
                        b[((size_t)y * tw + x) * 3 + c] =
                            (uint16_t)(int)(powf(work[((size_t)sy * tw + sx) * 3 + c] * RZ_FRAME_TOFLOAT, g) * 65535.0f);
                    }
            blocks->push_back(b);
        }
}

// The mosaic of the blocks over the source: smallest total distance (no early stop: a
// stopped block can never have won), the lowest index on ties; toning T.
Picture16 RefMosaic(const Picture16& src, int w, int h, int tw, int th, const std::vector<Block>& blocks, float T)
{
    Picture16 out(src.size());
    for (int y0 = 0; y0 < h; y0 += th)
        for (int x0 = 0; x0 < w; x0 += tw) {
            const int y1 = std::min(h, y0 + th), x1 = std::min(w, x0 + tw);
            size_t best = 0;
            int64_t bestTotal = INT64_MAX;
            for (size_t k = 0; k < blocks.size(); ++k) {
                int64_t total = 0;
                for (int y = y0; y < y1; ++y) {
                    int64_t row = 0;
                    for (int x = x0; x < x1; ++x)
                        for (int c = 0; c < 3; ++c)
                            row += std::abs(src[((size_t)y * w + x) * 3 + c] - blocks[k][((size_t)(y - y0) * tw + x - x0) * 3 + c]);
                    total += row >> 8;
                }
                if (total < bestTotal)
                    bestTotal = total, best = k;
            }
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += src[((size_t)y * w + x) * 3 + c];
            const int64_t n = (int64_t)(y1 - y0) * (x1 - x0);
            const int m[3] = {(int)(sum[0] / n), (int)(sum[1] / n), (int)(sum[2] / n)};
            const float L = std::max(0.001f, (float)(m[0] + m[1] + m[2]) / 3.0f * RZ_FRAME_TOFLOAT);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint16_t* b = &blocks[best][((size_t)(y - y0) * tw + x - x0) * 3];
                    const float l = (float)(b[0] + b[1] + b[2]) / 3.0f * RZ_FRAME_TOFLOAT;
                    for (int c = 0; c < 3; ++c)
                        out[((size_t)y * w + x) * 3 + c] =
                            (uint16_t)(int)(std::min(65535.0f, (float)m[c] * l / L) * T + b[c] * (1.0f - T));
                }
        }
    return out;
}

int Tile(int extent, float f) { return std::max(5, (int)((float)extent * f) <= 4 ? 5 : (int)((float)extent * f)); }

Picture16 RefFoto(const Picture16& src, int w, int h, float fine, float cuts, float T, size_t* count = nullptr)
{
    const float f = (1.0f - fine) * 0.022f + 0.008f;
    const int tw = Tile(w, f), th = Tile(h, f);
    const int n = std::clamp((int)((0.001f + cuts) * 9.0f + 1.0f), 1, 10);
    std::vector<Block> blocks;
    for (int o = 0; o < n; ++o)
        for (int i = 0; i < n; ++i)
            AddBlocks(&blocks, src.data(), w, h, tw, th, (float)i / n, (float)o / n, (float)(i + 1) / n,
                      (float)(o + 1) / n, true);
    if (count)
        *count = blocks.size();
    return RefMosaic(src, w, h, tw, th, blocks, T);
}

Picture16 RefTheme(const Picture16& src, int w, int h, int slot, float fine, float T)
{
    const float f = (1.0f - fine) * 0.026f + 0.004f;
    const int tw = Tile(w, f), th = Tile(h, f);
    const int sw = RZ_UI_GetTextureSizeX(slot), sh = RZ_UI_GetTextureSizeY(slot), tx = sw / 6, ty = sh / 6;
    const auto* sheet = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(slot));
    std::vector<Block> blocks;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            Block tile((size_t)tx * ty * 3);
            for (int y = 0; y < ty; ++y)
                for (int x = 0; x < tx * 3; ++x)
                    tile[(size_t)y * tx * 3 + x] = sheet[((size_t)(r * ty + y) * sw + c * tx) * 3 + x];
            AddBlocks(&blocks, tile.data(), tx, ty, tw, th, 0, 0, 1, 1, false);
        }
    return RefMosaic(src, w, h, tw, th, blocks, T);
}

}  // namespace

// The photo mosaic against the reference at coarse and fine tiles, one and ten cut-outs
// per side (20 and 2000 blocks), toning 0, a half and 1; the full path within a level.
TEST_F(PainterlyMosaic, FotoMosaicFollowsTheReference)
{
    struct Case {
        int w, h;
        float fine, cuts, T;
        size_t blocks;
    };
    for (const Case& c : {Case{61, 47, 0.75f, 0.56f, 0.5f, 720}, Case{61, 47, 0.0f, 0.0f, 0.0f, 20},
                          Case{52, 38, 1.0f, 1.0f, 1.0f, 2000}, Case{300, 11, 0.5f, 0.2f, 0.3f, 80}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::to_string(c.cuts) + (full ? " full" : ""));
            const Picture16 pic = geomtest::CheckPicture(c.w, c.h);
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {{c.fine}, {c.cuts}, {c.T}, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 4, geomtest::FarSubtractiveSet());
            size_t count = 0;
            const Picture16 ref = RefFoto(pic, c.w, c.h, c.fine, c.cuts, c.T, &count);
            EXPECT_EQ(count, c.blocks);
            EXPECT_LE(WorstDifference(RunPaint(kFoto, pic, c.w, c.h, rec), ref), full ? 1 : 0);
        }
}

// The theme mosaic against the reference for each of the three slots the "Typ" slider
// reaches (0.47 -> 540, 0.475 -> 541, 0.975 -> 542), a black picture (mean level 0.001).
TEST_F(PainterlyMosaic, ThemeMosaicFollowsTheReference)
{
    FillThemeSheet(540);
    FillThemeSheet(541, 390, 400);
    FillThemeSheet(542, 384, 384);
    // Slot 542 differs: its pictures turned upside down.
    auto* t542 = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(542));
    std::reverse(t542, t542 + 384 * 384 * 3);
    const int w = 57, h = 41;
    const Picture16 pic = geomtest::CheckPicture(w, h);
    for (auto [typ, slot] : {std::pair{0.47f, 540}, {0.475f, 541}, {0.975f, 542}})
        for (float T : {0.0f, 0.5f}) {
            SCOPED_TRACE(std::to_string(slot) + " T " + std::to_string(T));
            const Picture16 out = RunPaint(kTheme, pic, w, h, testsupport::KernelRecord(w, h, {{typ}, {0.75f}, {T}, {0, 100}}));
            EXPECT_EQ(out, RefTheme(pic, w, h, slot, 0.75f, T));
        }
    const Picture16 black(pic.size(), 0);
    EXPECT_EQ(RunPaint(kTheme, black, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {0.2f}, {1.0f}, {0, 100}})),
              RefTheme(black, w, h, 540, 0.2f, 1.0f));
}

// Ties take the lowest block: two flat theme pictures at equal distance from a grey source
// (the same values in other channels), the first one's colour is drawn; "Tonung" 0 copies
// the block pixels.
TEST_F(PainterlyMosaic, TiesTakeTheLowestBlock)
{
    RZ_UI_AllocTextureData(540, 384, 384, 6, 1);
    auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(540));
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 384; ++x) {
            const int k = (y / 64) * 6 + x / 64;
            const uint16_t c[3] = {(uint16_t)(k == 0 ? 20000 : k == 1 ? 30000 : 0), (uint16_t)(k == 0 ? 30000 : k == 1 ? 20000 : 0),
                                   (uint16_t)(k <= 1 ? 30000 : 0)};
            std::copy(c, c + 3, t + ((size_t)y * 384 + x) * 3);
        }
    const int w = 20, h = 15;
    const Picture16 grey = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    const Picture16 out = RunPaint(kTheme, grey, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {0.5f}, {0.0f}, {0, 100}}));
    EXPECT_EQ(out, RefTheme(grey, w, h, 540, 0.5f, 0.0f));
    for (size_t p = 0; p < out.size() / 3; ++p)
        ASSERT_LT(out[p * 3], out[p * 3 + 1]) << "the first picture (red lower) wins the tie";
}

// Tiles of at least 5 x 5 on a picture narrower than 5 / f; the last tile column and row
// cut at the edge (a 7 x 3 picture).
TEST_F(PainterlyMosaic, SmallPicturesGetFivePixelTiles)
{
    for (auto [w, h] : {std::pair{7, 3}, {1, 1}, {12, 6}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Picture16 pic = geomtest::CheckPicture(w, h);
        EXPECT_EQ(RunPaint(kFoto, pic, w, h, testsupport::KernelRecord(w, h, {{0.75f}, {0.3f}, {0.5f}, {0, 100}})),
                  RefFoto(pic, w, h, 0.75f, 0.3f, 0.5f));
    }
}

// An empty theme slot, a sheet smaller than 384 x 384 or an 8-bit sheet: -1, nothing written.
TEST_F(PainterlyMosaic, RefusesAMissingOrSmallThemeSheet)
{
    const int w = 20, h = 16;
    const Picture16 pic = geomtest::CheckPicture(w, h);
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        RZ_UI_FreeTextureData(540);
        if (variant == 1)
            FillThemeSheet(540, 378, 384);
        if (variant == 2)
            RZ_UI_AllocTextureData(540, 384, 384, 3, 1);
        int rc = 0;
        EXPECT_EQ(RunPaint(kTheme, pic, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {0.75f}, {0.5f}, {0, 100}}), false, &rc),
                  Picture16(pic.size(), 7));
        EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    }
}

TEST_F(PainterlyMosaic, StandingChecks)
{
    geomtest::ExpectStandingChecks(geomtest::Standing{kFoto, {{0.75f}, {0.3f}, {0.5f}, {0, 100}}, 4});
    FillThemeSheet(540);
    geomtest::ExpectStandingChecks(geomtest::Standing{kTheme, {{0.0f}, {0.75f}, {0.5f}, {0, 100}}, 4});
}
