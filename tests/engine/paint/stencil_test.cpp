// Stencil retouch: the soft copy against a scalar reference, the list copy's order and
// range checks, forbidden zones, and the best-match search on pictures where the right
// answer is known.
#include "paint/RZ_stencil.h"
#include "../testsupport.h"

#include <cmath>
#include <limits>

using namespace testsupport;

namespace {

uint16_t At(const Picture16& p, int w, int x, int y, int ch = 0) { return p[(size_t(y) * w + x) * 3 + ch]; }

// The copy's weight written out: 1 - (d/r)^4 in 12-bit fixed point.
int ReferenceBlend(int destination, int source, int ox, int oy, float r)
{
    const float t = float(ox * ox + oy * oy) / (r * r);
    const int g = int((1.0f - t * t) * 4096.0f);
    return ((4096 - g) * destination + g * source) >> 12;
}

TEST(StencilCopy, SoftDiscMatchesTheWeightRule)
{
    const int w = 64, h = 48;
    Picture16 dst = FlatPicture(w, h, 1000, 2000, 3000);
    const Picture16 src = NoisePicture(w, h, 7);
    // Radius 10 / 48 of the smaller side: r = 10 pixels; destination (20, 24), source (40, 12).
    ASSERT_EQ(RZ_UI_StencilCopy(w, h, dst.data(), src.data(), 20.f / w, 24.f / h, 10.f / 48.f, 40.f / w, 12.f / h), 0);
    EXPECT_EQ(At(dst, w, 20, 24, 1), At(src, w, 40, 12, 1));  // centre: G = 4096
    const float r = 48.f * (10.f / 48.f);
    for (auto [ox, oy] : {std::pair{3, -4}, {-6, 7}, {9, 0}, {0, -9}})
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(At(dst, w, 20 + ox, 24 + oy, ch),
                      ReferenceBlend(ch == 0 ? 1000 : ch == 1 ? 2000 : 3000, At(src, w, 40 + ox, 12 + oy, ch), ox, oy, r))
                << ox << "," << oy;
    // On and beyond the rim nothing changes.
    EXPECT_EQ(At(dst, w, 30, 24), 1000);
    EXPECT_EQ(At(dst, w, 27, 31), ReferenceBlend(1000, At(src, w, 47, 19), 7, 7, r));  // 98 < 100: inside
    EXPECT_EQ(At(dst, w, 28, 31), 1000);  // 8² + 7² = 113: outside

    // Radius 0: only the centre, and exactly the source.
    Picture16 one = FlatPicture(w, h, 5, 5, 5);
    RZ_UI_StencilCopy(w, h, one.data(), src.data(), 0.5f, 0.5f, 0.f, 0.25f, 0.25f);
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            changed += At(one, w, x, y) != 5;
    EXPECT_LE(changed, 1);
    EXPECT_EQ(At(one, w, 32, 24, 2), At(src, w, 16, 12, 2));
    EXPECT_EQ(RZ_UI_StencilCopy(w, h, nullptr, src.data(), 0.5f, 0.5f, 0.1f, 0.5f, 0.5f), -2);
}

TEST(StencilCopy, BorderDiscIsClippedAndNeverWraps)
{
    const int w = 40, h = 40;
    Picture16 dst = FlatPicture(w, h, 0, 0, 0);
    const Picture16 src = FlatPicture(w, h, 40000, 40000, 40000);
    // Destination in the top left corner, source in the middle: only the inner quadrant.
    const float x = 0.f, y = 0.f, sx = 0.5f, sy = 0.5f, radius = 0.2f;
    RZ_UI_StencilCopyAll(1, &x, &y, &radius, &sx, &sy, w, h, dst.data(), src.data());
    EXPECT_EQ(At(dst, w, 0, 0), 40000);
    EXPECT_GT(At(dst, w, 5, 3), 0);
    for (int i = 0; i < w; ++i) {
        EXPECT_EQ(At(dst, w, w - 1, i), 0) << i;  // the right column stays: no wrap
        EXPECT_EQ(At(dst, w, i, h - 1), 0) << i;
    }
    // A source at the border: offsets whose source pixel lies outside are skipped.
    Picture16 dst2 = FlatPicture(w, h, 0, 0, 0);
    const float dx2 = 0.5f, dy2 = 0.5f, sx2 = 1.f, sy2 = 0.5f;
    RZ_UI_StencilCopyAll(1, &dx2, &dy2, &radius, &sx2, &sy2, w, h, dst2.data(), src.data());
    EXPECT_GT(At(dst2, w, 19, 20), 39900);  // source (39, 20), weight 4095
    EXPECT_EQ(At(dst2, w, 20, 20), 0);      // source (40, 20) lies outside
}

TEST(StencilCopy, ListSkipsOutOfRangeEntriesAndReadsTheUntouchedPicture)
{
    const int w = 50, h = 50;
    Picture16 pic = FlatPicture(w, h, 100, 100, 100);
    pic[(size_t(10) * w + 10) * 3] = 60000;  // a marked pixel at (10, 10)
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0: (10,10) -> (25,25); 1: (25,25) -> (40,40) reads (25, 25) as it was before the
    // list (one picture as source and destination); 2 and 3 lie outside [0, 1] and are
    // skipped; 4: radius 0 at (5, 45) from (10, 10).
    const float dX[] = {0.5f, 0.8f, 1.2f, nan, 0.1f};
    const float dY[] = {0.5f, 0.8f, 0.2f, 0.2f, 0.9f};
    const float rad[] = {0.f, 0.f, 0.f, 0.f, 0.f};
    const float sX[] = {0.2f, 0.5f, 0.2f, 0.2f, 0.2f};
    const float sY[] = {0.2f, 0.5f, 0.2f, 0.2f, 0.2f};
    RZ_UI_StencilCopyAll(5, dX, dY, rad, sX, sY, w, h, pic.data(), pic.data());
    EXPECT_EQ(At(pic, w, 25, 25), 60000);
    EXPECT_EQ(At(pic, w, 40, 40), 100);
    EXPECT_EQ(At(pic, w, 5, 45), 60000);
    int marked = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
        marked += pic[i] == 60000;
    EXPECT_EQ(marked, 3);
    RZ_UI_StencilCopyAll(1, dX, nullptr, rad, sX, sY, w, h, pic.data(), pic.data());  // no crash
}

TEST(StencilForbidden, StrictDiscClippedToThePicture)
{
    const int w = 30, h = 20;
    std::vector<unsigned char> mask(size_t(w) * h, 0);
    ASSERT_EQ(RZ_StencilSetForbidden(w, h, mask.data(), 0.5f, 0.5f, 0.25f), 0);  // r = 5 at (15, 10)
    EXPECT_EQ(mask[10 * w + 15], 1);
    EXPECT_EQ(mask[10 * w + 19], 1);   // 4² < 25
    EXPECT_EQ(mask[10 * w + 20], 0);   // 5² not < 25 (strict)
    EXPECT_EQ(mask[13 * w + 19], 0);   // 4² + 3² = 25
    EXPECT_EQ(mask[13 * w + 18], 1);
    std::vector<unsigned char> corner(size_t(w) * h, 0);
    RZ_StencilSetForbidden(w, h, corner.data(), 1.f, 1.f, 0.25f);
    EXPECT_EQ(corner[19 * w + 29], 1);
    EXPECT_EQ(RZ_StencilSetForbidden(w, h, nullptr, 0.5f, 0.5f, 0.1f), -2);
}

// A noise picture in which the surroundings of destination D repeat those of P: the
// search finds P, whatever the thread count.
TEST(StencilSearch, FindsThePlantedMatchAtAnyThreadCount)
{
    const int w = 96, h = 80;
    Picture16 pic = NoisePicture(w, h, 3);
    const int px = 70, py = 55, dx = 24, dy = 30, r = 8;  // radius 0.1 x 80
    for (int oy = -r - 1; oy <= r + 1; ++oy)
        for (int ox = -r - 1; ox <= r + 1; ++ox)
            for (int ch = 0; ch < 3; ++ch)
                pic[(size_t(dy + oy) * w + dx + ox) * 3 + ch] = At(pic, w, px + ox, py + oy, ch);
    const float dX = float(dx) / w, dY = float(dy) / h, radius = 0.1f;
    for (int threads : {1, AllThreads()}) {
        ThreadCountScope scope(threads);
        float sx = 0.f, sy = 0.f;
        ASSERT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &dX, &dY, &radius, w, h, pic.data(), &sx, &sy, 1.f), 0);
        EXPECT_EQ(int(sx * w + 0.5f), px) << threads;
        EXPECT_EQ(int(sy * h + 0.5f), py) << threads;
        // A reduced copy still finds a position in the picture.
        ASSERT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &dX, &dY, &radius, w, h, pic.data(), &sx, &sy, 0.5f), 0);
        EXPECT_TRUE(sx >= 0.f && sx <= 1.f && sy >= 0.f && sy <= 1.f);
    }
}

// The found source's disc never touches any destination disc of the list; equal
// candidates go to the upper row, then the left column.
TEST(StencilSearch, KeepsClearOfEveryDestinationAndBreaksTiesInScanOrder)
{
    const int w = 60, h = 60;
    const Picture16 flat = FlatPicture(w, h, 30000, 20000, 10000);
    ThreadCountScope scope(1);
    const float dX[] = {0.5f, 0.2f, 0.8f}, dY[] = {0.5f, 0.2f, 0.2f}, rad[] = {0.1f, 0.1f, 0.15f};
    float sx, sy;
    ASSERT_EQ(RZ_MT_StencilFindBestMatch(3, 0, dX, dY, rad, w, h, flat.data(), &sx, &sy, 1.f), 0);
    // Uniform: every candidate has error 0, so the first free one in scan order wins:
    // row 6 (= R), first column >= 6 outside every grown destination disc.
    const int cx = int(sx * w + 0.5f), cy = int(sy * h + 0.5f);
    EXPECT_EQ(cy, 6);
    for (int i = 0; i < 3; ++i) {
        const float ddx = cx - int(dX[i] * w), ddy = cy - int(dY[i] * h);
        const float reach = (rad[i] + rad[0]) * 60.f + 1.f;
        EXPECT_GE(ddx * ddx + ddy * ddy, reach * reach) << i;
    }
    for (int x = 6; x < cx; ++x) {  // every earlier column of that row is forbidden
        bool inside = false;
        for (int i = 0; i < 3; ++i) {
            const float ddx = x - int(dX[i] * w), ddy = 6 - int(dY[i] * h);
            const float reach = (rad[i] + rad[0]) * 60.f + 1.f;
            inside |= ddx * ddx + ddy * ddy < reach * reach;
        }
        EXPECT_TRUE(inside) << x;
    }
}

TEST(StencilSearch, ResultCodes)
{
    const int w = 40, h = 40;
    const Picture16 pic = NoisePicture(w, h, 9);
    float sx = 5.f, sy = 5.f;
    const float x = 0.5f, y = 0.5f, small = 0.1f, huge = 0.6f, outside = 1.5f;
    // Missing array or output, or an index outside the list: -2, nothing written.
    EXPECT_EQ(RZ_MT_StencilFindBestMatch(1, 0, nullptr, &y, &small, w, h, pic.data(), &sx, &sy, 1.f), -2);
    EXPECT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &small, w, h, pic.data(), &sx, nullptr, 1.f), -2);
    EXPECT_EQ(RZ_MT_StencilFindBestMatch(1, 1, &x, &y, &small, w, h, pic.data(), &sx, &sy, 1.f), -2);
    EXPECT_EQ(sx, 5.f);
    // Destination outside [0, 1]: -3 and -1.
    EXPECT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &outside, &y, &small, w, h, pic.data(), &sx, &sy, 1.f), -3);
    EXPECT_EQ(sx, -1.f);
    EXPECT_EQ(sy, -1.f);
    // A radius that leaves no disc inside the picture: -3, -1 / size.
    EXPECT_EQ(RZ_MT_StencilFindBestMatch(1, 0, &x, &y, &huge, w, h, pic.data(), &sx, &sy, 1.f), -3);
    EXPECT_FLOAT_EQ(sx, -1.f / w);
    // Every candidate forbidden: a destination disc that covers the picture.
    const float xs[] = {0.5f, 0.5f}, ys[] = {0.5f, 0.1f}, rs[] = {0.05f, 0.9f};
    EXPECT_EQ(RZ_MT_StencilFindBestMatch(2, 0, xs, ys, rs, w, h, pic.data(), &sx, &sy, 1.f), -3);
}

}  // namespace
