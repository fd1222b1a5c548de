// "Tonemapping Fattal" at the operator's defaults on a real exposure, and a contact sheet of
// the ten local-mean kernels on it.
#include "tm_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace tmtest;
using testsupport::KernelRecord;
using testsupport::RunKernelByName;

namespace {

using TMPhotoTest = tonaltest::TonalKernelTest;

// Photo used by the Fattal, iterative and first contact sheet tests; the last argument given to
// LoadPhotoRGB16 differs between tests (1200 for the statistics, 320 for the sheets).
const char* kPhoto = "exposure-room/stack_room_exp_1.jpg";  // 0.5 s

// The operator's default rows: radius 0.5, intensity 0.65, light compression 0.25,
// "Makrodetail" 0.5, "Mikrodetail" 0, the flat "Maskierung" curve, no layer at 100 %, at the
// launcher's initial calculation quality 0.5.
RZ_Params DefaultRecord(int w, int h)
{
    // The seven rows go into KernelRecord in order: rows 0 to 4 as single values, then the curve,
    // then the layer pair.
    RZ_Params p = KernelRecord(w, h, {{0.5f}, {0.65f}, {0.25f}, {0.5f}, {0.0f}, tonaltest::kFlatCurve, {0.0f, 100.0f}});
    // Assigned after KernelRecord has built the record, so the kernel sees 0.5 whatever value the
    // record started with.
    p.unit_kernel_multiplier = 0.5f;
    return p;
}

// Sorting ascending lets an index stand for a percentile. For 960000 values, index 240000 is the
// lower quartile and index 720000 the upper one.
std::vector<uint16_t> SortedLuminance(const Picture16& pic, const RZ_Params& p)
{
    std::vector<uint16_t> l = tonaltest::Luminance14(pic, p);
    std::sort(l.begin(), l.end());
    return l;
}

// Counts channel values, not pixels, at or above 65279 (the top 257 codes), so one pixel saturated
// in all three channels counts three times.
size_t ClippedChannels(const Picture16& pic)
{
    return (size_t)std::count_if(pic.begin(), pic.end(), [](uint16_t v) { return v >= 65535 - 256; });
}

// Draws an RGB16 picture of w x h as tile `tile` (row-major over `cols` columns) into a
// contact sheet of ARGB words.
void PlaceTile(std::vector<uint32_t>* sheet, int cols, int w, int h, const Picture16& pic, int tile)
{
    // Tile origin in sheet pixels. With cols 4 and tile 5, the tile sits in column 1 and row 1, so
    // ox = w and oy = h.
    const int ox = (tile % cols) * w, oy = (tile / cols) * h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Source pixels are interleaved RGB, so each pixel starts at three times its index.
            // The sheet's row stride is cols * w, and each channel keeps only its high byte under
            // an opaque alpha.
            const uint16_t* p = &pic[((size_t)y * w + x) * 3];
            (*sheet)[(size_t)(oy + y) * cols * w + ox + x] =
                0xFF000000u | (uint32_t)(p[0] >> 8) << 16 | (uint32_t)(p[1] >> 8) << 8 | (uint32_t)(p[2] >> 8);
        }
}

}  // namespace

// Shadows must rise and highlights fall, and the kernel may not add clipped channels.
TEST_F(TMPhotoTest, FattalAtItsDefaultsPullsTheQuartilesTogether)
{
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(kPhoto), &src, &w, &h, 1200)) << kPhoto;
    RZ_Params q = DefaultRecord(w, h);
    Picture16 out(src.size());
    // A nonzero return aborts the test before any statistics are read.
    ASSERT_EQ(RunKernelByName("RZ_calcPixelTMfattal", w, h, src.data(), out.data(), 6, 6, &q), 0);
    // Both pictures are measured with the same record q, as it stands after the run, so source and
    // output are weighted alike.
    const std::vector<uint16_t> a = SortedLuminance(src, q), b = SortedLuminance(out, q);
    // Integer division; size * 3 is formed before dividing, so for 10 values the indices are 2 and
    // 7.
    const size_t p25 = a.size() / 4, p75 = a.size() * 3 / 4;
    std::printf("[ photo    ] %dx%d luminance p25 %d -> %d, p75 %d -> %d, clipped channels %zu -> %zu\n", w, h,
                a[p25], b[p25], a[p75], b[p75], ClippedChannels(src), ClippedChannels(out));
    EXPECT_GT(b[p25], a[p25]);
    EXPECT_LT(b[p75], a[p75]);
    // LE rather than LT: an output with no more clipping than the source passes, even if both have
    // none.
    EXPECT_LE(ClippedChannels(out), ClippedChannels(src));
}

// The same quartile check as the Fattal test, run for each iterative kernel in turn.
TEST_F(TMPhotoTest, IterativeModesAtFattalsDefaultsPullTheQuartilesTogether)
{
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(kPhoto), &src, &w, &h, 1200)) << kPhoto;
    for (const char* name : {"RZ_calcPixelTMiterbrillance", "RZ_calcPixelTMitercontrast"}) {
        // A fresh record and output buffer for each kernel, because the kernel receives &q and
        // nothing from one run may reach the next.
        RZ_Params q = DefaultRecord(w, h);
        Picture16 out(src.size());
        ASSERT_EQ(RunKernelByName(name, w, h, src.data(), out.data(), 6, 6, &q), 0) << name;
        const std::vector<uint16_t> a = SortedLuminance(src, q), b = SortedLuminance(out, q);
        const size_t p25 = a.size() / 4, p75 = a.size() * 3 / 4;
        std::printf("[ photo    ] %dx%d %s luminance p25 %d -> %d, p75 %d -> %d\n", w, h, name, a[p25], b[p25], a[p75],
                    b[p75]);
        EXPECT_GT(b[p25], a[p25]) << name;
        EXPECT_LT(b[p75], a[p75]) << name;
    }
}

TEST_F(TMPhotoTest, LumRetinexLiftsTheShadowsOfAShortExposure)
{
    // LumRetinex at strength 1, rows 0 and 2 at 0.5 and a flat curve on the 1/30 s exposure.
    const char* photo = "exposure-room/stack_room_exp_3.jpg";
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(photo), &src, &w, &h, 1200)) << photo;
    // Differs from DefaultRecord in rows 1 to 3 (1.0, 0.5, 0). unit_kernel_multiplier is not set
    // here, so it keeps whatever KernelRecord gives it.
    RZ_Params q = KernelRecord(w, h, {{0.5f}, {1.0f}, {0.5f}, {0.0f}, {0.0f}, tonaltest::kFlatCurve, {0.0f, 100.0f}});
    Picture16 out(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLumRetinex", w, h, src.data(), out.data(), 6, 6, &q), 0);
    const std::vector<uint16_t> a = SortedLuminance(src, q), b = SortedLuminance(out, q);
    const size_t p25 = a.size() / 4, p75 = a.size() * 3 / 4;
    std::printf("[ photo    ] %dx%d LumRetinex luminance p25 %d -> %d, p75 %d -> %d\n", w, h, a[p25], b[p25], a[p75],
                b[p75]);
    // Only the lower quartile is checked; the upper one is printed but not asserted.
    EXPECT_GT(b[p25], a[p25]);
}

TEST_F(TMPhotoTest, ContactSheetOfTheTenKernels)
{
    Picture16 src;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(kPhoto), &src, &w, &h, 320)) << kPhoto;
    const int cols = 4, rows = 3;
    // The sheet is cols * w by rows * h words, so 320 x 240 tiles give a 1280 x 720 sheet. It is
    // filled with opaque black, so tiles no kernel fills stay black.
    std::vector<uint32_t> sheet((size_t)cols * w * rows * h, 0xFF000000u);
    auto place = [&](const Picture16& pic, int tile) { PlaceTile(&sheet, cols, w, h, pic, tile); };
    place(src, 0);  // the source first, then the kernels in table order of kMembers
    int tile = 1;
    for (const MemberInfo& mi : kMembers) {
        RZ_Params q = DefaultRecord(w, h);
        // A zero-filled output means a kernel that writes nothing fails the check below, unless
        // the source itself is all zero.
        Picture16 out(src.size(), 0);
        ASSERT_EQ(RunKernelByName(mi.name, w, h, src.data(), out.data(), 6, 6, &q), 0) << mi.name;
        // Compares every channel value, so a kernel that only copies its input fails here.
        EXPECT_FALSE(out == src) << mi.name << " changed nothing";
        place(out, tile++);
    }
    // An empty path means the sheet was not written.
    const std::string path = testsupport::WriteContactSheetPng("tonemap_localmean.png", sheet.data(), cols * w, rows * h);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %s: source, then Fattal, LumMeanGrad, Sigmoid, ConstGradLum, GradLum, Intense, "
                "MeanExp, MeanLin, MeanLog, MeanDiff\n",
                path.c_str());
}

// A 3 x 2 grid: slots 0 and 3 hold the two source photos, the other four hold results.
TEST_F(TMPhotoTest, ContactSheetOfTheIterativeAndRetinexKernels)
{
    // Top row: the 0.5 s exposure, iterative brilliance and contrast at Fattal's default rows.
    // Bottom row: the 1/30 s exposure, Retinex and LumRetinex at strength 1, rows 0 and 2 at
    // 0.5, flat curve.
    const char* dark = "exposure-room/stack_room_exp_3.jpg";
    Picture16 bright, low;
    int w = 0, h = 0, w2 = 0, h2 = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(kPhoto), &bright, &w, &h, 320)) << kPhoto;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(dark), &low, &w2, &h2, 320)) << dark;
    // One tile size is used for all six tiles, so both photos must load at the same size.
    ASSERT_EQ(w, w2);
    ASSERT_EQ(h, h2);
    const int cols = 3, rows = 2;
    std::vector<uint32_t> sheet((size_t)cols * w * rows * h, 0xFF000000u);
    auto place = [&](const Picture16& pic, int tile) { PlaceTile(&sheet, cols, w, h, pic, tile); };
    struct Tile {
        const char* name;
        const Picture16* src;
        bool retinex;
    } tiles[] = {{"RZ_calcPixelTMiterbrillance", &bright, false},
                 {"RZ_calcPixelTMitercontrast", &bright, false},
                 {"RZ_calcPixelRetinex", &low, true},
                 {"RZ_calcPixelLumRetinex", &low, true}};
    place(bright, 0);
    place(low, 3);
    // Maps result t to its grid slot, skipping 0 and 3 where the sources already sit.
    const int slot[] = {1, 2, 4, 5};
    for (int t = 0; t < 4; ++t) {
        // Retinex kernels get the strength-1 record; the iterative ones get Fattal's default
        // record.
        RZ_Params q = tiles[t].retinex
                          ? KernelRecord(w, h, {{0.5f}, {1.0f}, {0.5f}, {0.0f}, {0.0f}, tonaltest::kFlatCurve, {0.0f, 100.0f}})
                          : DefaultRecord(w, h);
        // Sized from the tile's own source, which is the dark or the bright photo.
        Picture16 out(tiles[t].src->size(), 0);
        ASSERT_EQ(RunKernelByName(tiles[t].name, w, h, tiles[t].src->data(), out.data(), 6, 6, &q), 0) << tiles[t].name;
        EXPECT_FALSE(out == *tiles[t].src) << tiles[t].name << " changed nothing";
        place(out, slot[t]);
    }
    const std::string path = testsupport::WriteContactSheetPng("tonemap_iter_retinex.png", sheet.data(), cols * w, rows * h);
    EXPECT_FALSE(path.empty());
    std::printf("[ sheet    ] %s: top 0.5 s exposure, brilliance, contrast; bottom 1/30 s exposure, Retinex, "
                "LumRetinex\n",
                path.c_str());
}
