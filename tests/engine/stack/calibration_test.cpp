// Frame stacks and calibration frames: exact accumulation and the truncated average,
// dark-frame repair against a scalar reference (hot neighbours, edge columns, iterations),
// flat corrections, and sigma clipping (single- against multi-threaded for every mode,
// scalar cases for the bounds).
#include "core/RZ_settings.h"
#include "stack/RZ_calibration.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::AllThreads;
using testsupport::Lcg;
using testsupport::NoisePicture;

// Restores the thread count and the luminance weights every test may change.
using StackSettings = testsupport::ThreadsAndLuminanceTest;

// ---------------------------------------------------------------------------------------
// Accumulation
// ---------------------------------------------------------------------------------------

class CalibrationStack : public StackSettings {};

// Five frames go into 32-bit sums and are compared with separate 64-bit sums; five full-scale
// values reach only 327675, so no wrap is expected. The counts include 64 threads, more than the
// 23 rows.
TEST_F(CalibrationStack, SumsAreExactForEveryThreadCount)
{
    const int w = 37, h = 23;
    for (int threads : {1, 3, AllThreads(), 64}) {
        RZ_UI_SetIdealThreadCount(threads);
        std::vector<unsigned int> acc((size_t)w * h * 3, 0);
        std::vector<uint64_t> ref(acc.size(), 0);
        for (int f = 0; f < 5; ++f) {
            Picture img = NoisePicture(w, h, 100 + f);
            // The first frame is all 65535, the largest value one element can add.
            if (f == 0)
                std::fill(img.begin(), img.end(), 65535);  // full scale adds exactly too
            // Each add must return 0; the reference sums the same frames in the same order.
            ASSERT_EQ(0, RZ_UI_calcAddToStack(w, h, acc.data(), img.data()));
            for (size_t i = 0; i < img.size(); ++i)
                ref[i] += img[i];
        }
        for (size_t i = 0; i < acc.size(); ++i)
            ASSERT_EQ(ref[i], acc[i]) << "threads " << threads << " index " << i;
    }
}

TEST_F(CalibrationStack, AverageTruncates)
{
    // One channel holds 1, 2 and 2 in three frames: 5 / 3 truncated is 1.
    const int w = 2, h = 1;
    std::vector<unsigned int> acc((size_t)w * h * 3, 0);
    for (uint16_t v : {1, 2, 2}) {
        // Only the first value changes between frames; the others, including the extremes 65535
        // and 0, must come back as themselves after the division by 3.
        Picture img = {v, 65535, 0, 7, 8, 9};
        RZ_UI_calcAddToStack(w, h, acc.data(), img.data());
    }
    // Pre-filled with 4242 so that any element left unwritten shows.
    Picture out(acc.size(), 4242);
    ASSERT_EQ(0, RZ_UI_calcStackAverage(w, h, acc.data(), 3, out.data()));
    EXPECT_EQ((Picture{1, 65535, 0, 7, 8, 9}), out);
}

TEST_F(CalibrationStack, NoFrameOrNoBufferWritesNothing)
{
    std::vector<unsigned int> acc(6, 5);
    Picture out(6, 4242);
    // A frame count of 0 and a null accumulator both return RZ_ERR_NOBUFFER without touching out.
    EXPECT_EQ(RZ_ERR_NOBUFFER, RZ_UI_calcStackAverage(2, 1, acc.data(), 0, out.data()));
    EXPECT_EQ(RZ_ERR_NOBUFFER, RZ_UI_calcStackAverage(2, 1, nullptr, 3, out.data()));
    EXPECT_EQ(Picture(6, 4242), out);
    // A null image or a null accumulator is refused the same way, and the sums stay at 5.
    EXPECT_EQ(RZ_ERR_NOBUFFER, RZ_UI_calcAddToStack(2, 1, acc.data(), nullptr));
    EXPECT_EQ(RZ_ERR_NOBUFFER, RZ_UI_calcAddToStack(2, 1, nullptr, out.data()));
    EXPECT_EQ(std::vector<unsigned int>(6, 5), acc);
}

// ---------------------------------------------------------------------------------------
// Dark-frame repair
// ---------------------------------------------------------------------------------------

// Scalar reference of one repair pass (flags built from the dark frame as documented).
Picture ReferenceRepair(const Picture& src, const Picture& dark, int w, int h, int s, int t)
{
    // Reads channel c of pixel (x, y) from an interleaved RGB picture.
    auto at = [&](const Picture& p, int x, int y, int c) { return (int)p[((size_t)y * w + x) * 3 + c]; };
    // One flag word per pixel, shared by all three channels.
    std::vector<int> flags((size_t)w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int f = 0;
            // A channel of the pixel itself strictly above t sets bit c, which keeps that channel
            // out of means, and also bit 4.
            for (int c = 0; c < 3; ++c)
                if (at(dark, x, y, c) > t)
                    f |= (1 << c) | 16;
            // The four edge neighbours are clamped at the border, so an edge pixel tests itself
            // again; a hot channel c in any of them sets bit 4 + c.
            const int nx[4] = {x, x, std::max(0, x - 1), std::min(w - 1, x + 1)};
            const int ny[4] = {std::max(0, y - 1), std::min(h - 1, y + 1), y, y};
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c)
                    if (at(dark, nx[k], ny[k], c) > t)
                        f |= 16 << c;
            flags[(size_t)y * w + x] = f;
        }
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int cr = (int)(16384.0f * lr), cg = (int)(16384.0f * lg), cb = (int)(16384.0f * lb);
    Picture out = src;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels with none of bits 4 to 6 set, meaning no hot channel in themselves or a
            // neighbour, keep their value.
            if (!(flags[(size_t)y * w + x] & 0x70))
                continue;
            std::vector<std::pair<int, int>> block;
            // For s = 1 the rows are clamped, so at the top or bottom edge one row enters the
            // block twice, while columns are clipped. Larger s use a square of side 2s + 1 clipped
            // on both axes, and s = 0 gives the pixel alone.
            if (s == 1) {
                const int ys[3] = {std::max(0, y - 1), y, std::min(h - 1, y + 1)};
                for (int yy : ys)
                    for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                        block.push_back({xx, yy});
            } else {
                for (int yy = std::max(0, y - s); yy <= std::min(h - 1, y + s); ++yy)
                    for (int xx = std::max(0, x - s); xx <= std::min(w - 1, x + s); ++xx)
                        block.push_back({xx, yy});
            }
            // Only s = 1 away from the first and last column takes the fixed-point mean; edge
            // columns and other sizes use plain division.
            const bool inner = s == 1 && x > 0 && x < w - 1;
            // Own luminance weight: the weights become 16384ths and the sum is shifted by 16, so
            // weights 1, 1, 1 give (r + g + b) / 4 and weights 0, 0.5, 0.5 give (g + b) / 8.
            const int lambda = (cr * at(src, x, y, 0) + cg * at(src, x, y, 1) + cb * at(src, x, y, 2)) >> 16;
            for (int c = 0; c < 3; ++c) {
                // sum and n count only the block entries whose channel c is not hot, while all
                // adds up every entry as the fallback.
                int sum = 0, n = 0, all = 0;
                for (auto& b : block) {
                    all += at(src, b.first, b.second, c);
                    if (!(flags[(size_t)b.second * w + b.first] & (1 << c))) {
                        sum += at(src, b.first, b.second, c);
                        ++n;
                    }
                }
                int m;
                // When every block entry is hot in this channel, the mean falls back to all
                // entries, duplicates included.
                if (n == 0)
                    m = all / (int)block.size();
                else if (inner)
                    m = ((sum >> 4) * (16384 / n)) >> 10;
                else
                    m = sum / n;
                // Mixes the mean and the pixel's own value by lambda out of 16384, so a brighter
                // pixel keeps more of itself.
                out[((size_t)y * w + x) * 3 + c] =
                    (uint16_t)((m * (16384 - lambda) + at(src, x, y, c) * lambda) >> 14);
            }
        }
    return out;
}

class CalibrationDarkFrame : public StackSettings {};

// Two adjacent red channels are hot in a flat grey picture; each lies in the other's block and is
// flagged, so neither enters the other's mean.
TEST_F(CalibrationDarkFrame, HotPixelNextToHotNeighbourIsRepaired)
{
    // Luminance from green and blue only, so the hot red channel does not protect itself.
    RZ_UI_SetLuminanzConvRGB(0.0f, 0.5f, 0.5f);
    const int w = 8, h = 7;
    Picture image((size_t)w * h * 3, 100);
    Picture dark((size_t)w * h * 3, 10);
    for (int x : {3, 4}) {
        const size_t i = ((size_t)3 * w + x) * 3;
        image[i] = 65535;
        dark[i] = 5000;
    }
    // The reference is built first because the repair writes into image in place.
    const Picture expected = ReferenceRepair(image, dark, w, h, 1, 1000);
    RZ_UI_CalibrateDarkFrame(1, image.data(), dark.data(), w, h, 1, 1000);
    EXPECT_EQ(expected, image);
    // Each hot pixel leaves its hot neighbour out of the mean: both come down near 100.
    EXPECT_LT(image[((size_t)3 * w + 3) * 3], 300);
    EXPECT_LT(image[((size_t)3 * w + 4) * 3], 300);
}

// Every block size from 1 to 3, with one thread and with all threads, is compared with the
// reference on noisy dark and image frames.
TEST_F(CalibrationDarkFrame, MatchesScalarReference)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    const int w = 23, h = 17;
    Picture dark = NoisePicture(w, h, 7, 3, 1200);  // about one channel in six above 1000
    const Picture image = NoisePicture(w, h, 8);
    for (int s : {1, 2, 3}) {
        for (int threads : {1, AllThreads()}) {
            RZ_UI_SetIdealThreadCount(threads);
            Picture got = image;
            // Each run repairs a fresh copy because the call writes into its image.
            RZ_UI_CalibrateDarkFrame(1, got.data(), dark.data(), w, h, s, 1000);
            EXPECT_EQ(ReferenceRepair(image, dark, w, h, s, 1000), got)
                << "s " << s << " threads " << threads;
        }
    }
}

TEST_F(CalibrationDarkFrame, OwnValueCountsWhenOnlyTheNeighbourIsHot)
{
    RZ_UI_SetLuminanzConvRGB(0.0f, 0.5f, 0.5f);
    const int w = 5, h = 3;
    Picture image((size_t)w * h * 3, 0);
    Picture dark((size_t)w * h * 3, 0);
    // Pixel (1, 1) is cool; its right neighbour (2, 1) is hot in the first channel.
    dark[((size_t)1 * w + 2) * 3] = 9000;
    image[((size_t)1 * w + 1) * 3] = 900;  // own value, counted in its mean
    Picture got = image;
    RZ_UI_CalibrateDarkFrame(1, got.data(), dark.data(), w, h, 1, 1000);
    // Mean over the eight cool pixels of the 3x3 block: (900 >> 4) x 2048 >> 10 = 112;
    // black pixel (lambda 0) takes the mean.
    EXPECT_EQ(112, got[((size_t)1 * w + 1) * 3]);
    // The rest of the picture must match the reference too, including the other pixels whose block
    // holds the hot neighbour.
    EXPECT_EQ(ReferenceRepair(image, dark, w, h, 1, 1000), got);
}

// These cases run two iterations; the threshold is strict, so dark values equal to it are not hot.
TEST_F(CalibrationDarkFrame, CasesThatChangeNothing)
{
    const int w = 9, h = 6;
    const Picture image = NoisePicture(w, h, 3);
    const Picture hot = NoisePicture(w, h, 4);
    const Picture cold((size_t)w * h * 3, 500);
    struct Case {
        const char* name;
        const Picture* dark;
        int s, threshold;
    } cases[] = {
        {"dark nowhere above the threshold, s = 1", &cold, 1, 500},
        {"dark nowhere above the threshold, s = 2", &cold, 2, 500},
        {"s = 0 repairs with the pixel itself", &hot, 0, 0},
    };
    for (const Case& c : cases) {
        Picture got = image;
        // With s = 0 the mean is the pixel's own value, and own × (16384 − λ) + own × λ is own ×
        // 16384, so the shift by 14 returns it.
        RZ_UI_CalibrateDarkFrame(2, got.data(), c.dark->data(), w, h, c.s, c.threshold);
        EXPECT_EQ(image, got) << c.name;
    }
    Picture got = image;
    // A null dark frame leaves the image as it was.
    RZ_UI_CalibrateDarkFrame(1, got.data(), nullptr, w, h, 1, 0);
    EXPECT_EQ(image, got) << "null dark frame";
}

// A count of 0 gives the same result as 1; three iterations equal three reference passes, each on
// the previous output with flags from the same dark frame.
TEST_F(CalibrationDarkFrame, IterationsChainAndZeroCountsAsOne)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    const int w = 16, h = 12;
    const Picture dark = NoisePicture(w, h, 11, 3, 1300);
    const Picture image = NoisePicture(w, h, 12);
    Picture once = image, zero = image, three = image;
    RZ_UI_CalibrateDarkFrame(1, once.data(), dark.data(), w, h, 1, 1000);
    RZ_UI_CalibrateDarkFrame(0, zero.data(), dark.data(), w, h, 1, 1000);
    EXPECT_EQ(once, zero);
    RZ_UI_CalibrateDarkFrame(3, three.data(), dark.data(), w, h, 1, 1000);
    Picture ref = image;
    for (int i = 0; i < 3; ++i)
        ref = ReferenceRepair(ref, dark, w, h, 1, 1000);
    EXPECT_EQ(ref, three);
}

// The centre is hot and at full scale in every channel while its eight neighbours are black and
// cool, so the mean is 0 and only the lambda weight keeps the value high.
TEST_F(CalibrationDarkFrame, BrightPixelKeepsItsValue)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    const int w = 3, h = 3;
    Picture image((size_t)w * h * 3, 0);
    Picture dark((size_t)w * h * 3, 0);
    for (int c = 0; c < 3; ++c) {
        image[4 * 3 + c] = 65535;
        dark[4 * 3 + c] = 65535;
    }
    RZ_UI_CalibrateDarkFrame(1, image.data(), dark.data(), w, h, 1, 100);
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(image[4 * 3 + c], 65520);
}

TEST_F(CalibrationDarkFrame, ReturnsTheLengthOfItsLogLine)
{
    char line[256];
    Picture image(3, 0), dark(3, 0);
    // A 1 × 1 picture with s = 1, one iteration and threshold 7.
    const int n = RZ_UI_CalibrateDarkFrame(1, image.data(), dark.data(), 1, 1, 1, 7);
    // snprintf returns the length of the prefix text, and the return value must be longer, so more
    // text follows the dash.
    const int prefix = snprintf(line, sizeof line, "RZ_UI_CalibrateDarkFrame: s=1, It=1, sigma=7 - ");
    EXPECT_GT(n, prefix);
}

// ---------------------------------------------------------------------------------------
// Flat corrections
// ---------------------------------------------------------------------------------------

class CalibrationFlatFrame : public StackSettings {};

// A flat that is equal everywhere puts each pixel at its own mean, so the division leaves the
// image within one level.
TEST_F(CalibrationFlatFrame, UniformFlatLeavesImageUnchanged)
{
    const int w = 13, h = 9;
    const Picture image = NoisePicture(w, h, 21);
    const Picture flat((size_t)w * h * 3, 30000);
    Picture got = image;
    RZ_UI_CalibrateFlatFrame(got.data(), flat.data(), w, h, 1.0f);
    for (size_t i = 0; i < image.size(); ++i)
        ASSERT_NEAR(image[i], got[i], 1) << i;
}

TEST_F(CalibrationFlatFrame, HalfBrightFlatPixelDoublesAndClips)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    // Flat mean 0.5 (pixels at 3/4 and 1/4): the image under the dark flat pixel doubles.
    const int w = 2, h = 1;
    // Flat luminances 0.75 and 0.25 with weights 1, 1, 1 give a mean of 0.5, and each image value
    // scales by the mean over its flat pixel.
    const Picture flat = {49151, 49151, 49151, 16384, 16384, 16384};
    Picture image = {30000, 30000, 30000, 20000, 40000, 65535};
    RZ_UI_CalibrateFlatFrame(image.data(), flat.data(), w, h, 1.0f);
    // 30000 × 0.5 / 0.75 = 20000 under the bright flat pixel.
    EXPECT_NEAR(20000, image[0], 2);
    EXPECT_NEAR(40000, image[3], 2);
    // 40000 and 65535, doubled, pass full scale and clip to 65535.
    EXPECT_EQ(65535, image[4]);
    EXPECT_EQ(65535, image[5]);
}

TEST_F(CalibrationFlatFrame, StrengthZeroWeakensTheCorrection)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    // Flat pixels at 2/3 and 1/3 of full scale with a mean of 0.5; strength 0 below gives the
    // softened ratios.
    const Picture flat = {43690, 43690, 43690, 21845, 21845, 21845};
    Picture image(6, 20000);
    RZ_UI_CalibrateFlatFrame(image.data(), flat.data(), 2, 1, 0.0f);
    // (A + 1) / (f + 1): 1.5 / 1.6667 and 1.5 / 1.3333.
    EXPECT_NEAR(18000, image[0], 2);
    EXPECT_NEAR(22500, image[3], 2);
}

TEST_F(CalibrationFlatFrame, ColouredDividesEachChannelByItsOwnFlat)
{
    // Flat channel means: red 0.5, green 0.25, blue 0 (a black blue channel counts as 0.001).
    const Picture flat = {65535, 32768, 0, 0, 0, 0};
    // The second pixel's flat is black in every channel, so each of its channels divides by 0.001.
    Picture image = {10000, 10000, 60, 10000, 10000, 70};
    RZ_UI_CalibrateFlatFrameColored(image.data(), flat.data(), 2, 1);
    EXPECT_NEAR(5000, image[0], 1);       // 0.5 / 1
    EXPECT_NEAR(5000, image[1], 1);       // 0.25 / 0.5
    EXPECT_EQ(0, image[2]);               // a_blue = 0
    EXPECT_EQ(65535, image[3]);           // 0.5 / 0.001 saturates
    EXPECT_EQ(65535, image[4]);
}

// ---------------------------------------------------------------------------------------
// Sigma clipping
// ---------------------------------------------------------------------------------------

struct ClipResult {
    // Output as ints pre-filled with -7, so untouched elements show.
    std::vector<int> out;
    // Rejected-value counts per channel, written through the last three pointers.
    int64_t rejected[3] = {0, 0, 0};
};

// Runs the single- or multi-threaded entry point, which share one signature; height only sizes the
// output and is not passed on.
ClipResult RunClip(bool threaded, int mode, const std::vector<const unsigned short*>& frames,
                   int firstRow, int endRow, int width, int height, float kl, float ku)
{
    ClipResult r;
    r.out.assign((size_t)width * height * 3, -7);
    auto fn = threaded ? RZ_MT_CalcSigmaClipping : RZ_UI_CalcSigmaClipping;
    fn(mode, (int)frames.size(), firstRow, endRow, width, frames.data(), kl, ku, r.out.data(),
       &r.rejected[0], &r.rejected[1], &r.rejected[2]);
    return r;
}

class SigmaClip : public StackSettings {};

// The frames carry only the rows from first to end, while the output covers the whole picture.
// Stacks of 1, 2, 7 and 16 frames are clipped in modes 1 to 3 by both entry points at several
// thread counts, and outputs and counts must agree.
TEST_F(SigmaClip, MultiThreadedEqualsSingleThreadedForEveryMode)
{
    const int w = 29, h = 21, first = 4, end = 19;
    for (int n : {1, 2, 7, 16}) {
        std::vector<Picture> stack;
        for (int i = 0; i < n; ++i) {
            Picture f = NoisePicture(w, end - first, 300 + i, 3, 4000);
            // A few far outliers per frame.
            Lcg g{(uint32_t)(900 + i)};
            // Each frame gets its own Lcg seed, so its 40 values forced to 60000 land in different
            // places.
            for (int k = 0; k < 40; ++k)
                f[g.Next16() % f.size()] = 60000;
            stack.push_back(f);
        }
        std::vector<const unsigned short*> frames;
        for (auto& f : stack)
            frames.push_back(f.data());
        for (int mode = 1; mode <= 3; ++mode) {
            const ClipResult single = RunClip(false, mode, frames, first, end, w, h, 1.5f, 2.0f);
            for (int threads : {1, 3, AllThreads()}) {
                RZ_UI_SetIdealThreadCount(threads);
                const ClipResult multi = RunClip(true, mode, frames, first, end, w, h, 1.5f, 2.0f);
                EXPECT_EQ(single.out, multi.out) << "n " << n << " mode " << mode;
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(single.rejected[c], multi.rejected[c])
                        << "n " << n << " mode " << mode << " channel " << c;
            }
            // From seven frames up, the 60000 outliers must cause rejections in the first channel.
            if (n >= 7) {
                EXPECT_GT(single.rejected[0], 0) << "mode " << mode;
            }
            // Rows outside the band stay untouched.
            EXPECT_EQ(-7, single.out[0]);
            EXPECT_EQ(-7, single.out.back());
        }
    }
}

// Each frame is one pixel with the same value in every channel. The expected outputs fit the mean
// of the accepted values, and 0 when none is accepted; the first and last channels are checked,
// with the count taken from the middle one.
TEST_F(SigmaClip, ScalarCases)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<uint16_t> values;  // one channel of one pixel across the frames
        float kl, ku;
        // Expected result in each checked channel.
        int out;
        // Expected count of rejected values in channel 1.
        int rejected;
    } cases[] = {
        {"mean rejects a far outlier", 1, {100, 100, 100, 100, 60000}, 1.0f, 1.0f, 100, 1},
        {"sigma 0 accepts values equal to the centre", 1, {0, 0, 0}, 0.0f, 0.0f, 0, 0},
        {"sigma 0 with no value at the centre accepts none", 1, {0, 0, 65535}, 0.0f, 0.0f, 0, 3},
        {"median of an even stack is the upper middle value", 2, {0, 0, 1000, 1000}, 0.5f, 0.5f, 1000, 2},
        {"median with a wide band accepts all", 2, {10, 20, 30, 40}, 5.0f, 5.0f, 25, 0},
        {"local centres on the sorted neighbours", 3,
         {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 60000}, 1.0f, 1.0f, 1000, 1},
    };
    for (const Case& c : cases) {
        std::vector<Picture> stack;
        for (uint16_t v : c.values)
            stack.push_back(Picture{v, v, v});
        std::vector<const unsigned short*> frames;
        for (auto& f : stack)
            frames.push_back(f.data());
        for (bool threaded : {false, true}) {
            // Rows 0 to 1 of a 1 × 1 picture: one row holding one pixel.
            const ClipResult r = RunClip(threaded, c.mode, frames, 0, 1, 1, 1, c.kl, c.ku);
            EXPECT_EQ(c.out, r.out[0]) << c.name;
            EXPECT_EQ(c.out, r.out[2]) << c.name;
            EXPECT_EQ(c.rejected, r.rejected[1]) << c.name;
        }
    }
}

TEST_F(SigmaClip, NullFramesAreLeftOutAndBadModesWriteNothing)
{
    Picture a = {100, 200, 300}, b = {300, 400, 500};
    std::vector<const unsigned short*> frames = {a.data(), nullptr, b.data()};
    for (bool threaded : {false, true}) {
        // The null frame is left out, giving the means of a and b, 200, 300 and 400, with nothing
        // rejected.
        ClipResult r = RunClip(threaded, 1, frames, 0, 1, 1, 1, 3.0f, 3.0f);
        EXPECT_EQ((std::vector<int>{200, 300, 400}), r.out);
        EXPECT_EQ(0, r.rejected[0]);
        // Mode 4 lies outside 1 to 3 and leaves every element at -7.
        r = RunClip(threaded, 4, frames, 0, 1, 1, 1, 3.0f, 3.0f);
        EXPECT_EQ(std::vector<int>(3, -7), r.out);
        // With every frame null, mode 2 writes 0.
        r = RunClip(threaded, 2, {nullptr, nullptr}, 0, 1, 1, 1, 3.0f, 3.0f);
        EXPECT_EQ(std::vector<int>(3, 0), r.out);
    }
}

}  // namespace
