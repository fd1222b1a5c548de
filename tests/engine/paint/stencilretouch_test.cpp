// Stencil retouch beyond the single copy: the list copy on one picture (reads the
// untouched pixels), the search against a plain scalar search, the variation view, and a
// real photo retouched by automatic stencils.
#include "paint/RZ_stencil.h"
#include "../testsupport.h"

#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_subkernels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace testsupport;

namespace {

uint16_t At(const Picture16& p, int w, int x, int y, int ch = 0) { return p[(size_t(y) * w + x) * 3 + ch]; }

// ---- list copy on one picture ---------------------------------------------------------

// Distinct values in every array: a swapped argument moves a disc elsewhere. Stencil 1
// takes its source from where stencil 0 wrote: on one picture it still reads the
// untouched pixels, as a copy from a snapshot does.
TEST(StencilCopyAll, OnePictureReadsTheUntouchedPixels)
{
    const int w = 80, h = 60;
    const Picture16 original = NoisePicture(w, h, 11);
    const float dX[] = {0.25f, 0.7f}, dY[] = {0.3f, 0.6f}, rad[] = {0.1f, 0.15f};
    const float sX[] = {0.6f, 0.27f}, sY[] = {0.75f, 0.32f};
    Picture16 inPlace = original;
    ASSERT_EQ(RZ_UI_StencilCopyAll(2, dX, dY, rad, sX, sY, w, h, inPlace.data(), inPlace.data()), 0);
    Picture16 fromSnapshot = original;
    ASSERT_EQ(RZ_UI_StencilCopyAll(2, dX, dY, rad, sX, sY, w, h, fromSnapshot.data(), original.data()), 0);
    EXPECT_EQ(inPlace, fromSnapshot);
    // Destination centres take the source centres exactly (weight 4096).
    for (int i = 0; i < 2; ++i)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(At(inPlace, w, int(dX[i] * w), int(dY[i] * h), ch),
                      At(original, w, int(sX[i] * w), int(sY[i] * h), ch))
                << i;
    // Pixels outside both destination discs stay as they were.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = false;
            for (int i = 0; i < 2; ++i) {
                const float ox = float(x - int(dX[i] * w)), oy = float(y - int(dY[i] * h)), r = rad[i] * h;
                inside |= ox * ox + oy * oy < r * r;
            }
            if (!inside)
                ASSERT_EQ(At(inPlace, w, x, y), At(original, w, x, y)) << x << "," << y;
        }
}

TEST(StencilCopyAll, FailedCopyLeavesThePictureUnchanged)
{
    const int w = 40, h = 30;
    const Picture16 original = NoisePicture(w, h, 5);
    const float dX = 0.3f, dY = 0.4f, rad = 0.2f, sX = 0.7f, sY = 0.6f;
    Picture16 pic = original;
    const int failed = FailEachAllocation(
        [&] { return RZ_UI_StencilCopyAll(1, &dX, &dY, &rad, &sX, &sY, w, h, pic.data(), pic.data()); },
        [&](int n, int rc) {
            EXPECT_EQ(rc, -1) << n;
            EXPECT_EQ(pic, original) << n;
        });
    EXPECT_EQ(failed, 1);
    EXPECT_NE(pic, original);  // the last run succeeded
    EXPECT_EQ(RZ_UI_StencilCopyAll(1, &dX, nullptr, &rad, &sX, &sY, w, h, pic.data(), pic.data()), -2);
}

// ---- search ----------------------------------------------------------------------------

// The search written out plainly from its rules: every centre in scan order, column c
// counted as task c % tasks; each task keeps its first smallest sum, and the smallest
// error wins over the tasks, the lower task on equal errors.
struct ScalarResult {
    bool found = false;
    int x = -1, y = -1;
};

int Direction(const uint16_t* p)
{
    return RZ_stencil_rgb[((p[0] >> 11) << 10) | ((p[1] >> 11) << 5) | (p[2] >> 11)];
}

ScalarResult ScalarSearch(const Picture16& pic, int w, int h, int count, int index, const float* dX,
                          const float* dY, const float* rad, int tasks = 1)
{
    std::vector<unsigned char> forbidden(size_t(w) * h, 0);
    for (int i = 0; i < count; ++i) {
        const float r = std::min(w, h) * (rad[i] + rad[index] + 1.0f / std::min(w, h));
        const int cx = int(dX[i] * w), cy = int(dY[i] * h), R = int(r);
        for (int oy = -R; oy <= R; ++oy)
            for (int ox = -R; ox <= R; ++ox)
                if (cx + ox >= 0 && cx + ox < w && cy + oy >= 0 && cy + oy < h && float(ox * ox) < r * r - float(oy * oy))
                    forbidden[size_t(cy + oy) * w + cx + ox] = 1;
    }
    const float Rf = std::min(w, h) * rad[index];
    const int R = int(Rf);
    const float g = std::max(1.0f, Rf * 1.5707964f);
    struct Offset {
        int x, y;
    };
    std::vector<std::array<Offset, 5>> rays;
    const int cx = int(dX[index] * w), cy = int(dY[index] * h);
    for (int l = 0; l < int(g); ++l) {
        std::array<Offset, 5> ray;
        bool inside = true;
        for (int j = 0; j < 5; ++j) {
            const float theta = float(l) / g * 6.2831855f, dist = Rf * (1.0f - float(j) / 16.0f);
            ray[j] = {int(std::sin(theta) * dist), int(std::cos(theta) * dist)};
            inside &= cx + ray[j].x >= 0 && cx + ray[j].x < w && cy + ray[j].y >= 0 && cy + ray[j].y < h;
        }
        if (inside)
            rays.push_back(ray);
    }
    std::vector<ScalarResult> best(static_cast<size_t>(tasks));
    std::vector<long long> bestSum(static_cast<size_t>(tasks), std::numeric_limits<long long>::max());
    for (int i = R; i + R < h; ++i)
        for (int c = R; c + R < w; ++c) {
            if (forbidden[size_t(i) * w + c])
                continue;
            long long sum = 0;
            for (const auto& ray : rays)
                for (const Offset& o : ray) {
                    const uint16_t* d = &pic[(size_t(cy + o.y) * w + cx + o.x) * 3];
                    const uint16_t* p = &pic[(size_t(i + o.y) * w + c + o.x) * 3];
                    const int dd = Direction(d), pd = Direction(p);
                    int e = 0;
                    for (int ch = 0; ch < 3; ++ch)
                        e += std::abs(int(d[ch]) - int(p[ch])) +
                             256 * std::abs(((dd >> (16 - 8 * ch)) & 255) - ((pd >> (16 - 8 * ch)) & 255));
                    sum += e;
                }
            if (sum < bestSum[size_t(c % tasks)]) {
                bestSum[size_t(c % tasks)] = sum;
                best[size_t(c % tasks)] = {true, c, i};
            }
        }
    ScalarResult winner;
    float winnerError = 0.f;
    for (int t = 0; t < tasks; ++t) {
        const float error = float(double(bestSum[size_t(t)]) / 65535.0 / 3.0 / double(rays.size() * 5));
        if (best[size_t(t)].found && (!winner.found || error < winnerError)) {
            winner = best[size_t(t)];
            winnerError = error;
        }
    }
    return winner;
}

// Random lists of 1 to 30 stencils on a 64 x 48 noise picture: the threaded search finds
// what the scalar one finds with 1, 2, 7 and 32 tasks, and no found source circle
// overlaps a destination circle of the list.
TEST(StencilSearchReference, MatchesTheScalarSearchAndKeepsClear)
{
    const int w = 64, h = 48;
    const Picture16 pic = NoisePicture(w, h, 21);
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> pos(0.0f, 1.0f), radius(0.02f, 0.08f);
    std::uniform_int_distribution<int> amount(1, 30);
    for (int round = 0; round < 8; ++round) {
        const int count = round == 0 ? 1 : round == 1 ? 30 : amount(rng);
        std::vector<float> dX(count), dY(count), rad(count);
        for (int i = 0; i < count; ++i) {
            dX[i] = pos(rng);
            dY[i] = pos(rng);
            rad[i] = radius(rng);
        }
        const int index = count / 2;
        const ScalarResult ref = ScalarSearch(pic, w, h, count, index, dX.data(), dY.data(), rad.data());
        for (int threads : {1, 2, 7, 32}) {
            ThreadCountScope scope(threads);
            float sx = 0.f, sy = 0.f;
            const int rc = RZ_MT_StencilFindBestMatch(count, index, dX.data(), dY.data(), rad.data(), w, h,
                                                      pic.data(), &sx, &sy, 1.f);
            ASSERT_EQ(rc, ref.found ? 0 : -3) << round << " " << threads;
            if (!ref.found) {
                EXPECT_FLOAT_EQ(sx, -1.f / w);
                EXPECT_FLOAT_EQ(sy, -1.f / h);
                continue;
            }
            EXPECT_EQ(sx, float(ref.x) / w) << round << " " << threads;
            EXPECT_EQ(sy, float(ref.y) / h) << round << " " << threads;
            const int px = int(std::lround(sx * w)), py = int(std::lround(sy * h));
            for (int i = 0; i < count; ++i) {
                const float ox = float(px - int(dX[i] * w)), oy = float(py - int(dY[i] * h));
                const float reach = (rad[i] + rad[index]) * h;
                EXPECT_GE(ox * ox + oy * oy, reach * reach) << round << " stencil " << i;
            }
        }
    }
}

// Equal candidates across tasks: the lower task number wins even when its candidate lies
// to the right of a higher task's.
TEST(StencilSearchReference, EqualCandidatesGoToTheLowerTask)
{
    const int w = 60, h = 60;
    const Picture16 flat = FlatPicture(w, h, 30000, 20000, 10000);
    // One destination forbids columns up to 12 of row 6 (r = 6, reach 13): the first free
    // centre of row 6 is column 13, which is task 1's of two; task 0 finds column 14.
    const float dX[] = {0.0f}, dY[] = {0.1f}, rad[] = {0.1f};
    float sx, sy;
    {
        ThreadCountScope scope(1);
        ASSERT_EQ(RZ_MT_StencilFindBestMatch(1, 0, dX, dY, rad, w, h, flat.data(), &sx, &sy, 1.f), 0);
    }
    const int first = int(std::lround(sx * w));
    ASSERT_EQ(int(std::lround(sy * h)), 6);
    ThreadCountScope scope(2);
    ASSERT_EQ(RZ_MT_StencilFindBestMatch(1, 0, dX, dY, rad, w, h, flat.data(), &sx, &sy, 1.f), 0);
    EXPECT_EQ(int(std::lround(sx * w)), first % 2 == 0 ? first : first + 1);
    EXPECT_EQ(int(std::lround(sy * h)), 6);
}

// A picture repeating every 5 columns and 4 rows: many candidates match equally well,
// within one task and across tasks. Whichever thread compares which rows, the winner is
// the one the task rule names for that task count.
TEST(StencilSearchReference, EqualMatchesFollowTheTaskRuleForEveryTaskCount)
{
    const int w = 72, h = 56;
    const Picture16 tile = NoisePicture(5, 4, 31);
    Picture16 pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                pic[(size_t(y) * w + x) * 3 + ch] = At(tile, 5, x % 5, y % 4, ch);
    const float dX[] = {0.3f, 0.62f, 0.5f}, dY[] = {0.35f, 0.6f, 0.2f}, rad[] = {0.09f, 0.07f, 0.05f};
    for (int index = 0; index < 3; ++index)
        for (int tasks : {1, 2, 3, 6, 7, 32}) {
            const ScalarResult ref = ScalarSearch(pic, w, h, 3, index, dX, dY, rad, tasks);
            ASSERT_TRUE(ref.found);
            ThreadCountScope scope(tasks);
            float sx = 0.f, sy = 0.f;
            ASSERT_EQ(RZ_MT_StencilFindBestMatch(3, index, dX, dY, rad, w, h, pic.data(), &sx, &sy, 1.f), 0);
            EXPECT_EQ(sx, float(ref.x) / w) << index << " " << tasks;
            EXPECT_EQ(sy, float(ref.y) / h) << index << " " << tasks;
        }
}

TEST(StencilSearchReference, EachFailedAllocationReturnsMinusOne)
{
    const int w = 40, h = 40;
    const Picture16 pic = NoisePicture(w, h, 2);
    const float x = 0.3f, y = 0.3f, r = 0.1f;
    float sx = 0.f, sy = 0.f;
    const int failed = FailEachAllocation(
        [&] { return RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &r, w, h, pic.data(), &sx, &sy, 0.5f); },
        [&](int n, int rc) {
            EXPECT_EQ(rc, -1) << n;
            EXPECT_EQ(sx, -1.f) << n;
        });
    EXPECT_EQ(failed, 2);  // the reduced copy and the forbidden mask
}

TEST(StencilSearchReference, CancelRequestStillGivesTheWholeSearch)
{
    const int w = 64, h = 48;
    const Picture16 pic = NoisePicture(w, h, 8);
    const float x = 0.4f, y = 0.5f, r = 0.08f;
    ThreadCountScope threads(4);
    float ax, ay, bx, by;
    ASSERT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &r, w, h, pic.data(), &ax, &ay, 1.f), 0);
    CancelRequestScope cancel;
    ASSERT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &r, w, h, pic.data(), &bx, &by, 1.f), 0);
    EXPECT_EQ(ax, bx);
    EXPECT_EQ(ay, by);
}

// ---- variation view --------------------------------------------------------------------

// Stands in for the stretch: keeps the map it is given and the record.
struct StretchCapture {
    Picture16 map;
    RZ_Params record{};
    unsigned srcBytes = 0, dstBytes = 0;
    int calls = 0;
};
StretchCapture* g_capture = nullptr;

int CaptureStretch(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned sb, unsigned db,
                   RZ_Params* p)
{
    g_capture->map.assign(src, src + size_t(w) * h * 3);
    g_capture->record = *p;
    g_capture->srcBytes = sb;
    g_capture->dstBytes = db;
    ++g_capture->calls;
    std::copy(src, src + size_t(w) * h * 3, dst);
    return 0;
}

class StencilVariation : public ::testing::Test {
protected:
    void SetUp() override { g_capture = &capture; }
    void TearDown() override
    {
        RZ_SetSubKernel("RZ_calcPixelautomaticbwpoint", nullptr);
        g_capture = nullptr;
    }
    void Capture() { ASSERT_TRUE(RZ_SetSubKernel("RZ_calcPixelautomaticbwpoint", CaptureStretch)); }
    RZ_LaunchGuard guard;
    StretchCapture capture;
};

TEST_F(StencilVariation, UniformPictureHasNoVariationAndTheMixFollowsTheIntensity)
{
    Capture();
    const int w = 24, h = 16;
    const Picture16 flat = FlatPicture(w, h, 25600, 12800, 6400);
    Picture16 dst = flat;
    ASSERT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, flat.data(), dst.data(), 1.0f), 0);
    ASSERT_EQ(capture.calls, 1);
    EXPECT_TRUE(std::all_of(capture.map.begin(), capture.map.end(), [](uint16_t v) { return v == 0; }));
    // Intensity 0: d = 245, so 11 of 256 parts of the picture remain.
    dst = flat;
    ASSERT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, flat.data(), dst.data(), 0.0f), 0);
    EXPECT_EQ(At(capture.map, w, 5, 5, 0), (25600 * 11) >> 8);
    EXPECT_EQ(At(capture.map, w, 0, 15, 2), (6400 * 11) >> 8);
}

TEST_F(StencilVariation, StretchRecordCarriesTheMapsLuminanceRange)
{
    Capture();
    const int w = 32, h = 24;
    Picture16 pic = FlatPicture(w, h, 30000, 30000, 30000);
    pic[(size_t(12) * w + 16) * 3 + 1] = 0;
    Picture16 dst = pic;
    ASSERT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, pic.data(), dst.data(), 0.5f), 0);
    float lo, hi;
    RZ_UI_GetMinMaxLuminance(capture.map.data(), &lo, &hi, float(w), float(h));
    EXPECT_EQ(capture.record.lummin, lo);
    EXPECT_EQ(capture.record.lummax, hi);
    EXPECT_LT(lo, hi);
    EXPECT_EQ(capture.record.p[0][0], 0.f);
    EXPECT_EQ(capture.record.p[0][1], 100.f);
    EXPECT_EQ(capture.record.p[1][0], 0.f);
    EXPECT_EQ(capture.record.previewscalingfactor, 1.f);
    EXPECT_EQ(capture.record.kernel_exponent, RZ_UI_GetKernelExponent());
    float r, g, b;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(capture.record.lumg, g);
    EXPECT_EQ(capture.srcBytes, 6u);
    EXPECT_EQ(capture.dstBytes, 6u);
}

// A dark speck on flat grey is the brightest spot of the stretched map.
TEST_F(StencilVariation, DarkSpeckIsTheBrightestSpot)
{
    const int w = 64, h = 48;
    Picture16 pic = FlatPicture(w, h, 32000, 32000, 32000);
    for (int y = 20; y < 23; ++y)
        for (int x = 40; x < 43; ++x)
            for (int ch = 0; ch < 3; ++ch)
                pic[(size_t(y) * w + x) * 3 + ch] = 3000;
    Picture16 dst = pic;
    ASSERT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, pic.data(), dst.data(), 1.0f), 0);
    int bx = 0, by = 0, best = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (At(dst, w, x, y, 1) > best) {
                best = At(dst, w, x, y, 1);
                bx = x;
                by = y;
            }
    EXPECT_NEAR(bx, 41, 6);
    EXPECT_NEAR(by, 21, 6);
    EXPECT_GT(best, 60000);                // stretched to the top
    EXPECT_LT(At(dst, w, 5, 5, 1), 2000);  // flat areas dark
}

TEST_F(StencilVariation, CancelRequestStillGivesTheWholeMap)
{
    const int w = 48, h = 40;
    const Picture16 pic = NoisePicture(w, h, 13);
    ThreadCountScope threads(4);
    Picture16 plain = pic, cancelled = pic;
    ASSERT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, pic.data(), plain.data(), 0.3f), 0);
    {
        CancelRequestScope cancel;
        ASSERT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, pic.data(), cancelled.data(), 0.3f), 0);
        EXPECT_EQ(RZ_UI_GetIsCalculatingCancelRequest(), 1);  // the request is kept
    }
    EXPECT_EQ(cancelled, plain);
    EXPECT_NE(plain, pic);
}

TEST_F(StencilVariation, EachFailedAllocationLeavesTheDestinationUnchanged)
{
    const int w = 30, h = 20;
    const Picture16 pic = NoisePicture(w, h, 17);
    Picture16 dst = pic;
    const int failed = FailEachAllocation(
        [&] { return RZ_UI_StencilCalcVariationToBuffer(w, h, pic.data(), dst.data(), 0.5f); },
        [&](int n, int rc) {
            EXPECT_EQ(rc, -1) << n;
            EXPECT_EQ(dst, pic) << n;
        });
    EXPECT_GE(failed, 3);  // luminance, map, the stretch's table
    EXPECT_NE(dst, pic);
    EXPECT_EQ(RZ_UI_StencilCalcVariationToBuffer(w, h, nullptr, dst.data(), 0.5f), -2);
}

// ---- a real photo ----------------------------------------------------------------------

// 20 dark discs painted into the photo, one automatic stencil on each: the discs return
// to the photo's brightness, nothing outside them changes, and the in-place copy equals
// the copy from the untouched picture. Two causes keep a disc from the photo's exact
// brightness: the soft rim keeps (d/r)^4 of what lay under the stencil, so of a dark disc
// of 3 pixels under a stencil of 4.8 about 3.3 % of the brightness stays missing; and the
// search compares only the rim, so the disc it copies may itself be darker or lighter
// than the spot it hides (on the ring's structure up to 5 %). Each disc is held to 4 %
// plus its source's own difference, and at least 18 of the 20 to 4 % outright.
TEST(StencilRealRetouch, DarkDiscsDisappearOnTheFocusRing)
{
    Picture16 photo;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadPhotoRGB16(TestDataPath("focus-ring/step3.jpg"), &photo, &w, &h, 640));
    const int n = 20;
    const float radius = 0.01f;
    std::vector<float> dX(n), dY(n), rad(n, radius), sX(n), sY(n);
    Picture16 spotted = photo;
    const int R = int(std::min(w, h) * radius);
    for (int i = 0; i < n; ++i) {
        dX[i] = 0.1f + 0.8f * float(i % 5) / 4.0f;
        dY[i] = 0.15f + 0.7f * float(i / 5) / 3.0f;
        const int cx = int(dX[i] * w), cy = int(dY[i] * h);
        for (int oy = -R + 1; oy < R; ++oy)
            for (int ox = -R + 1; ox < R; ++ox)
                if (ox * ox + oy * oy < (R - 1) * (R - 1))
                    for (int ch = 0; ch < 3; ++ch)
                        spotted[(size_t(cy + oy) * w + cx + ox) * 3 + ch] /= 5;
    }
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(RZ_MT_StencilFindBestMatch(n, i, dX.data(), dY.data(), rad.data(), w, h, spotted.data(), &sX[i],
                                             &sY[i], 1.f),
                  0)
            << i;
    Picture16 retouched = spotted;
    ASSERT_EQ(RZ_UI_StencilCopyAll(n, dX.data(), dY.data(), rad.data(), sX.data(), sY.data(), w, h,
                                   retouched.data(), retouched.data()),
              0);
    Picture16 fromSnapshot = spotted;
    RZ_UI_StencilCopyAll(n, dX.data(), dY.data(), rad.data(), sX.data(), sY.data(), w, h, fromSnapshot.data(),
                         spotted.data());
    EXPECT_EQ(retouched, fromSnapshot);

    auto meanLuminanceAt = [&](const Picture16& p, int cx, int cy) {
        double sum = 0;
        int count = 0;
        for (int oy = -R + 1; oy < R; ++oy)
            for (int ox = -R + 1; ox < R; ++ox)
                if (ox * ox + oy * oy < (R - 1) * (R - 1)) {
                    const uint16_t* q = &p[(size_t(cy + oy) * w + cx + ox) * 3];
                    sum += 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2];
                    ++count;
                }
        return sum / count;
    };
    auto meanLuminance = [&](const Picture16& p, int i) { return meanLuminanceAt(p, int(dX[i] * w), int(dY[i] * h)); };
    // The rim alone: the photo's own pixels copied onto the spots.
    Picture16 ownPixels = spotted;
    RZ_UI_StencilCopyAll(n, dX.data(), dY.data(), rad.data(), dX.data(), dY.data(), w, h, ownPixels.data(),
                         photo.data());
    int withinFourPercent = 0;
    for (int i = 0; i < n; ++i) {
        const double before = meanLuminance(photo, i);
        EXPECT_NEAR(meanLuminance(ownPixels, i), before, before * 0.035) << i;
        const double source = meanLuminanceAt(photo, int(sX[i] * w), int(sY[i] * h));
        const double after = meanLuminance(retouched, i);
        EXPECT_LT(meanLuminance(spotted, i), before * 0.5) << i;
        EXPECT_NEAR(after, before, before * 0.04 + std::fabs(source - before)) << i;
        withinFourPercent += std::fabs(after - before) <= before * 0.04;
    }
    EXPECT_GE(withinFourPercent, 18);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = false;
            for (int i = 0; i < n && !inside; ++i) {
                const float ox = float(x - int(dX[i] * w)), oy = float(y - int(dY[i] * h)), r = radius * std::min(w, h);
                inside = ox * ox + oy * oy < r * r;
            }
            if (!inside)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(At(retouched, w, x, y, ch), At(spotted, w, x, y, ch)) << x << "," << y;
        }
}

}  // namespace
