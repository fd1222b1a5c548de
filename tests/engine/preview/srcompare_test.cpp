// Accept-or-discard compare renderer: the four display modes against a scalar reference of
// the picture choice and the nearest sampling, the split edge cases, the side-by-side offset,
// the bilinear sample positions of both pictures, the refused records and the row bands.
#include "RZ_calc.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using testsupport::AllThreads;
using testsupport::FlatPicture;
using testsupport::NoisePicture;
using testsupport::Picture16;
using testsupport::WithThreads;

constexpr uint32_t kUntouched = 0x12345678u;

// Original and processed picture of a record, each with its own size.
struct Pair {
    Picture16 original, processed;
    int ow, oh, pw, ph;
};

RZ_SRCOMPARE_DATA Record(const Pair& p, std::vector<uint32_t>* bitmap, int bw, int bh, int split,
                         int mode, int interpolation = 0, float left = 0.0f, float top = 0.0f,
                         float right = 1.0f, float bottom = 1.0f)
{
    bitmap->assign((size_t)bw * bh, kUntouched);
    RZ_SRCOMPARE_DATA d = {};
    d.original = p.original.data();
    d.originalwidth = p.ow;
    d.originalheight = p.oh;
    d.processed = p.processed.data();
    d.processedwidth = p.pw;
    d.processedheight = p.ph;
    d.bitmap = bitmap->data();
    d.bitmapwidth = bw;
    d.bitmapheight = bh;
    d.split = split;
    d.left = left;
    d.top = top;
    d.right = right;
    d.bottom = bottom;
    d.displaymode = mode;
    d.interpolation = interpolation;
    return d;
}

uint32_t Word(const uint16_t* s)
{
    return 0xFF000000u | (uint32_t)(s[0] >> 8) << 16 | (uint32_t)(s[1] >> 8) << 8 | (s[2] >> 8);
}

// Nearest-sampling reference, written from the table of the display modes.
std::vector<uint32_t> Reference(const RZ_SRCOMPARE_DATA& d)
{
    std::vector<uint32_t> out((size_t)d.bitmapwidth * d.bitmapheight);
    const float xstep = (d.right - d.left) / (float)d.bitmapwidth;
    const float ystep = (d.bottom - d.top) / (float)d.bitmapheight;
    for (int y = 0; y < d.bitmapheight; ++y) {
        const float v = d.top + (float)y * ystep;
        for (int x = 0; x < d.bitmapwidth; ++x) {
            const bool firstHalf = x < d.split;
            const bool useOriginal = (d.displaymode == 1 || d.displaymode == 3) == firstHalf;
            const bool sideBySide = d.displaymode >= 2;
            const float u = d.left + (float)(sideBySide && !firstHalf ? x - d.split : x) * xstep;
            const uint16_t* pic = useOriginal ? d.original : d.processed;
            const int w = useOriginal ? d.originalwidth : d.processedwidth;
            const int h = useOriginal ? d.originalheight : d.processedheight;
            const int c = std::min(std::max((int)((float)w * u), 0), w - 1);
            const int r = std::min(std::max((int)((float)h * v), 0), h - 1);
            out[(size_t)y * d.bitmapwidth + x] = Word(pic + ((size_t)r * w + c) * 3);
        }
    }
    return out;
}

Pair NoisePair()
{
    return {NoisePicture(97, 61, 3), NoisePicture(150, 90, 4), 97, 61, 150, 90};
}

// Ramps: red = step x column, green = step x row, blue constant.
Picture16 Ramp(int w, int h, uint16_t blue, int step = 256)
{
    Picture16 p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* s = &p[((size_t)y * w + x) * 3];
            s[0] = (uint16_t)(x * step);
            s[1] = (uint16_t)(y * step);
            s[2] = blue;
        }
    return p;
}

}  // namespace

// Every mode and a spread of splits (none, inside, at and beyond the width) against the
// reference, on pictures of different sizes and an inner view rectangle.
TEST(SRCompare, ModesAndSplitsMatchTheReference)
{
    const Pair p = NoisePair();
    std::vector<uint32_t> bitmap;
    for (int mode = 0; mode <= 3; ++mode) {
        for (int split : {0, 1, 37, 80, 81, 500}) {
            RZ_SRCOMPARE_DATA d = Record(p, &bitmap, 80, 45, split, mode, 0, 0.1f, 0.2f,
                                         mode >= 2 ? 1.3f : 0.9f, 0.95f);
            ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
            EXPECT_EQ(bitmap, Reference(d)) << "mode " << mode << " split " << split;
        }
    }
}

// Split 0 shows only the second picture of a mode, a split at or beyond the width only the
// first: modes 0 and 2 start with the processed picture, 1 and 3 with the original.
TEST(SRCompare, SplitAtTheEdgesShowsOnePicture)
{
    const Pair p = {FlatPicture(8, 8, 0x1100, 0x2200, 0x3300), FlatPicture(5, 4, 0xAA00, 0xBB00, 0xCC00),
                    8, 8, 5, 4};
    const uint32_t original = 0xFF112233u, processed = 0xFFAABBCCu;
    std::vector<uint32_t> bitmap;
    for (int mode = 0; mode <= 3; ++mode) {
        const bool originalFirst = mode == 1 || mode == 3;
        for (int split : {0, 20, 21}) {
            RZ_SRCOMPARE_DATA d = Record(p, &bitmap, 20, 6, split, mode);
            ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
            const uint32_t expected = (split == 0) == originalFirst ? processed : original;
            EXPECT_EQ(bitmap, std::vector<uint32_t>(bitmap.size(), expected))
                << "mode " << mode << " split " << split;
        }
    }
}

// Mode 2, pictures 256 wide, 200 columns split at 100 over 0 .. 0.78125: column x below 100
// is column x of the processed picture, column x from 100 on column x - 100 of the original.
TEST(SRCompare, SideBySideRestartsAtTheLeftEdge)
{
    const Pair p = {Ramp(256, 4, 0x8000), Ramp(256, 4, 0x4000), 256, 4, 256, 4};
    std::vector<uint32_t> bitmap;
    RZ_SRCOMPARE_DATA d = Record(p, &bitmap, 200, 4, 100, 2, 0, 0.0f, 0.0f, 0.78125f, 1.0f);
    ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t w = bitmap[(size_t)y * 200 + x];
            const bool processed = x < 100;
            ASSERT_EQ((w >> 16) & 0xFF, (uint32_t)(processed ? x : x - 100)) << x;
            ASSERT_EQ((w >> 8) & 0xFF, (uint32_t)y);
            ASSERT_EQ(w & 0xFF, processed ? 0x40u : 0x80u) << x;
        }
}

// The plain display word (high bytes, no rounding), and u = v = 1 at the last pixel of
// either picture.
TEST(SRCompare, WordAndFarEdge)
{
    Picture16 original = FlatPicture(3, 2, 0, 0, 0), processed = FlatPicture(7, 5, 0, 0, 0);
    const uint16_t colour[3] = {0x1234, 0xABCD, 0xFF00};
    std::copy(colour, colour + 3, &original[((size_t)1 * 3 + 2) * 3]);
    std::copy(colour, colour + 3, &processed[((size_t)4 * 7 + 6) * 3]);
    const Pair p = {original, processed, 3, 2, 7, 5};
    std::vector<uint32_t> bitmap;
    for (int split : {0, 4}) {
        RZ_SRCOMPARE_DATA d = Record(p, &bitmap, 4, 2, split, 1, 0, 1.0f, 1.0f, 1.0f, 1.0f);
        ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
        EXPECT_EQ(bitmap, std::vector<uint32_t>(8, 0xFF12ABFFu)) << split;
    }
}

// Bilinear sampling at (max(0, w u - 0.5), max(0, h v - 0.5)) with 14-bit weights for both
// pictures: a ramp of 4096 per column puts 16 x the sample position into the red byte.
TEST(SRCompare, BilinearSamplePositions)
{
    const int w = 16, h = 3;
    const Picture16 ramp = Ramp(w, h, 0, 4096);
    const Pair p = {ramp, ramp, w, h, w, h};
    std::vector<uint32_t> bitmap;
    const int bw = 37;
    for (int mode : {0, 1}) {
        RZ_SRCOMPARE_DATA d = Record(p, &bitmap, bw, 1, 19, mode, 1, 0.0f, 0.5f, 1.1f, 0.6f);
        ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
        const float xstep = (1.1f - 0.0f) / (float)bw;
        for (int x = 0; x < bw; ++x) {
            float px = (float)w * (0.0f + (float)x * xstep) - 0.5f;
            px = px > 0.0f ? px : 0.0f;
            const int c0 = (int)px;
            // Beyond the last column both taps are the last column.
            const int red = c0 >= w - 1 ? 16 * (w - 1) : 16 * c0 + (int)((px - (float)c0) * 16.0f);
            ASSERT_EQ((int)((bitmap[x] >> 16) & 0xFF), red) << "mode " << mode << " x " << x;
            // Row 1.5 - 0.5 = 1.0: exactly row 1.
            ASSERT_EQ((int)((bitmap[x] >> 8) & 0xFF), 16) << x;
        }
    }
}

// Mode 5 leaves the bitmap as it was; a null picture or bitmap and a picture of no pixels
// are refused with -2 before anything is written.
TEST(SRCompare, RefusedRecordsWriteNothing)
{
    const Pair p = NoisePair();
    std::vector<uint32_t> bitmap;
    const std::vector<uint32_t> untouched((size_t)10 * 4, kUntouched);
    RZ_SRCOMPARE_DATA d = Record(p, &bitmap, 10, 4, 3, 5);
    EXPECT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
    EXPECT_EQ(bitmap, untouched);
    d.displaymode = -1;
    EXPECT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d), 0);
    EXPECT_EQ(bitmap, untouched);

    struct Case {
        const char* name;
        void (*spoil)(RZ_SRCOMPARE_DATA*);
    } cases[] = {
        // Mode 1 with the split beyond the width would show only the original.
        {"null processed", [](RZ_SRCOMPARE_DATA* r) { r->processed = nullptr; }},
        {"null original", [](RZ_SRCOMPARE_DATA* r) { r->original = nullptr; }},
        {"0 x 0 processed", [](RZ_SRCOMPARE_DATA* r) { r->processedwidth = r->processedheight = 0; }},
        {"0 rows original", [](RZ_SRCOMPARE_DATA* r) { r->originalheight = 0; }},
        {"negative width", [](RZ_SRCOMPARE_DATA* r) { r->originalwidth = -3; }},
    };
    for (const Case& c : cases) {
        RZ_SRCOMPARE_DATA r = Record(p, &bitmap, 10, 4, 100, 1);
        c.spoil(&r);
        EXPECT_EQ(RZ_UI_CalcSRCompareViewBitmap(&r), -2) << c.name;
        EXPECT_EQ(bitmap, untouched) << c.name;
    }
    RZ_SRCOMPARE_DATA r = Record(p, &bitmap, 10, 4, 3, 1);
    r.bitmap = nullptr;
    EXPECT_EQ(RZ_UI_CalcSRCompareViewBitmap(&r), -2);
    EXPECT_EQ(RZ_UI_CalcSRCompareViewBitmap(nullptr), -2);
}

// Eight bands over three rows end at 0, 0, 1, 1, 1, 2, 2, 3: the empty bands write nothing
// and every row is rendered once, as with one band.
TEST(SRCompare, EightBandsOverThreeRows)
{
    const int ends[8] = {0, 0, 1, 1, 1, 2, 2, 3};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(RZ_BandEnd(k, 8, 3), ends[k - 1]) << k;
    const Pair p = NoisePair();
    std::vector<uint32_t> one, eight;
    RZ_SRCOMPARE_DATA d1 = Record(p, &one, 33, 3, 10, 3);
    RZ_SRCOMPARE_DATA d8 = Record(p, &eight, 33, 3, 10, 3);
    WithThreads(1, [&] { ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d1), 0); });
    WithThreads(8, [&] { ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d8), 0); });
    EXPECT_EQ(eight, Reference(d8));
    EXPECT_EQ(eight, one);
}

// The same words with one thread and with all threads, in every mode and both samplings.
TEST(SRCompare, WordsIdenticalForAnyThreadCount)
{
    const Pair p = NoisePair();
    for (int interpolation : {0, 1})
        for (int mode = 0; mode <= 3; ++mode) {
            std::vector<uint32_t> one, all;
            RZ_SRCOMPARE_DATA d1 = Record(p, &one, 301, 203, 150, mode, interpolation, 0.05f, 0.1f,
                                          mode >= 2 ? 1.6f : 0.8f, 0.9f);
            RZ_SRCOMPARE_DATA dn = d1;
            all.assign(one.size(), kUntouched);
            dn.bitmap = all.data();
            WithThreads(1, [&] { ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&d1), 0); });
            WithThreads(AllThreads(), [&] { ASSERT_EQ(RZ_UI_CalcSRCompareViewBitmap(&dn), 0); });
            EXPECT_EQ(one, all) << "mode " << mode << " interpolation " << interpolation;
            EXPECT_EQ(std::count(all.begin(), all.end(), kUntouched), 0);
        }
}
