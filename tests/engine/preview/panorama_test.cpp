// Panorama view: the viewing direction, the tile size, and which tiles take the exact
// per-pixel path (across the longitude seam, near the poles) against a per-pixel
// reference. The source pictures encode their own column and row in red and green, so a
// view word tells which source pixel it shows.
#include "preview/RZ_panorama.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// W x H source whose pixel (x, y) has red x << 8, green y << 8 (x, y below 256).
std::vector<uint16_t> CoordinatePicture(int W, int H)
{
    std::vector<uint16_t> p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t* q = &p[((size_t)y * W + x) * 3];
            q[0] = (uint16_t)(x << 8);
            q[1] = (uint16_t)(y << 8);
            q[2] = 0x8000;
        }
    return p;
}

struct View {
    int w, h;
    std::vector<uint32_t> words;
    uint32_t at(int c, int t) const { return words[(size_t)t * w + c]; }
};

View Render(int vw, int vh, const std::vector<uint16_t>& source, int W, int H, float pan,
            float tilt, float zoom)
{
    View v{vw, vh, viewtest::SameWithAllThreads((size_t)vw * vh, [&](uint32_t* d) {
               RZ_MT_CalcPanoramaView(vw, vh, vw, W, H, source.data(), pan, tilt, zoom, d);
           })};
    return v;
}

// The source position of view pixel (c, t), straight from the projection's definition,
// in double precision.
struct Camera {
    double pan, tilt, zoom;
    int vw, vh, W, H;
    void Position(double t, double c, double* s, double* r) const
    {
        const double ca = std::cos(pan), sa = std::sin(pan), cb = std::cos(tilt), sb = std::sin(tilt);
        const double ty = t / vh, cx = c / vw, iz = 1.0 / zoom;
        const double x = -iz + 2 * iz * cx, y = -0.5 * iz + iz * ty, w = 0.7;
        const double X = ca * x + sb * sa * y - cb * sa * w;
        const double Y = -cb * y - sb * w;
        const double Z = sa * x - sb * ca * y + cb * ca * w;
        const double lon = std::atan2(Z, X);
        const double lat = std::asin(Y / std::sqrt(X * X + Y * Y + Z * Z));
        *s = W * (0.5 - lon / (2 * M_PI));
        *r = H * (0.5 - lat / M_PI);
    }
};

// Distance of two columns on a wrapping axis of n.
double Wrapped(double a, double b, int n)
{
    const double d = std::fabs(a - b);
    return std::min(d, n - d);
}

// Checks that every pixel of the tiles for which pick(tile corners) holds takes the exact
// path (top byte 0xFF) and shows the reference's source pixel (within one pixel: the
// reference is double precision, the engine single); returns how many tiles were checked.
template <typename Pick>
int CheckExactTiles(const View& v, const Camera& cam, int tile, Pick pick)
{
    int tiles = 0;
    for (int t = 0; t < v.h; t += tile)
        for (int q = 0; q < v.w; q += tile) {
            double s[4], r[4];
            cam.Position(t, q, &s[0], &r[0]);
            cam.Position(t, q + tile, &s[1], &r[1]);
            cam.Position(t + tile, q, &s[2], &r[2]);
            cam.Position(t + tile, q + tile, &s[3], &r[3]);
            if (!pick(s, r))
                continue;
            ++tiles;
            for (int j = t; j < t + tile; ++j)
                for (int i = q; i < q + tile; ++i) {
                    const uint32_t word = v.at(i, j);
                    EXPECT_EQ(word >> 24, 0xffu) << "tile at " << q << "," << t;
                    double rs, rr;
                    cam.Position(j, i, &rs, &rr);
                    const int col = (int)(word >> 16 & 0xff), row = (int)(word >> 8 & 0xff);
                    EXPECT_LE(Wrapped(col, std::floor(rs), cam.W), 1.0) << i << "," << j;
                    EXPECT_LE(std::fabs(row - std::floor(std::min(rr, cam.H - 1.0))), 1.0)
                        << i << "," << j;
                    if (::testing::Test::HasFailure())
                        return tiles;
                }
        }
    return tiles;
}

}  // namespace

TEST(PanoramaView, TileSize)
{
    EXPECT_EQ(RZ_PanoramaTileSize(1600), 32);
    EXPECT_EQ(RZ_PanoramaTileSize(1599), 16);
    EXPECT_EQ(RZ_PanoramaTileSize(1568), 16);
}

// Pan = tilt = 0 looks along (0, 0, 1): longitude 90 degrees, latitude 0, the source point
// (W / 4, H / 2) lies at the view's centre; the smooth tiles there take the fast path.
TEST(PanoramaView, CentreLooksAtQuarterWidth)
{
    const int W = 256, H = 128;
    const std::vector<uint16_t> source = CoordinatePicture(W, H);
    const View v = Render(256, 128, source, W, H, 0.0f, 0.0f, 1.0f);
    const uint32_t centre = v.at(128, 64);
    EXPECT_EQ(centre >> 24, 0u) << "fast path";
    EXPECT_NEAR((int)(centre >> 16 & 0xff), W / 4, 1);
    EXPECT_NEAR((int)(centre >> 8 & 0xff), H / 2, 1);
    EXPECT_EQ(centre & 0xff, 0x80u);
}

// Smooth tiles interpolate the source position from three corners: their pixels lie
// within a pixel or two of the exact projection.
TEST(PanoramaView, FastTilesFollowTheProjection)
{
    const int W = 256, H = 128, vw = 256, vh = 128;
    const std::vector<uint16_t> source = CoordinatePicture(W, H);
    const Camera cam{0.3, 0.2, 1.5, vw, vh, W, H};
    const View v = Render(vw, vh, source, W, H, 0.3f, 0.2f, 1.5f);
    int fast = 0;
    for (int t = 0; t < vh; ++t)
        for (int c = 0; c < vw; ++c) {
            const uint32_t word = v.at(c, t);
            if (word >> 24)
                continue;
            ++fast;
            double s, r;
            cam.Position(t, c, &s, &r);
            ASSERT_LE(Wrapped((int)(word >> 16 & 0xff), s, W), 2.0) << c << "," << t;
            ASSERT_LE(std::fabs((int)(word >> 8 & 0xff) - r), 2.0) << c << "," << t;
        }
    EXPECT_GT(fast, vw * vh / 2);
}

// Pan a little over 90 degrees puts the longitude seam near the view's centre column,
// inside a column of tiles: the tiles whose corners spread over more than half the source
// width take the exact path and match the per-pixel reference. (Tiles whose corner lies
// on the seam itself may go either way by rounding; both show the right pixels.)
TEST(PanoramaView, SeamTilesTakeTheExactPath)
{
    const int W = 256, H = 128, vw = 256, vh = 128;
    const std::vector<uint16_t> source = CoordinatePicture(W, H);
    const float pan = 1.62f;
    const Camera cam{pan, 0.0, 1.0, vw, vh, W, H};
    const View v = Render(vw, vh, source, W, H, pan, 0.0f, 1.0f);
    const int tiles = CheckExactTiles(v, cam, 16, [&](const double* s, const double*) {
        const double lo = std::min({s[0], s[1], s[2], s[3]}), hi = std::max({s[0], s[1], s[2], s[3]});
        for (int n = 0; n < 4; ++n)
            if (s[n] < 1.0 || s[n] > W - 1.0)
                return false;
        return hi - lo > W * 0.5 + 1.0;
    });
    EXPECT_GE(tiles, vh / 16) << "one column of seam tiles at least";
}

// Tilted towards the north pole: tiles with a corner within 5 % of the top take the exact
// path and match the reference.
TEST(PanoramaView, PoleTilesTakeTheExactPath)
{
    const int W = 256, H = 128, vw = 256, vh = 128;
    const std::vector<uint16_t> source = CoordinatePicture(W, H);
    const float tilt = -1.2f;
    const Camera cam{0.0, tilt, 1.0, vw, vh, W, H};
    const View v = Render(vw, vh, source, W, H, 0.0f, tilt, 1.0f);
    const int tiles = CheckExactTiles(v, cam, 16, [&](const double*, const double* r) {
        for (int n = 0; n < 4; ++n)
            if (r[n] < 0.05 * H - 0.5 || r[n] > 0.95 * H + 0.5)
                return true;
        return false;
    });
    EXPECT_GT(tiles, 0);
}

// The tile size shows in the grid of the exact tiles: a view 1600 wide changes path only at
// multiples of 32, one 1568 wide at multiples of 16 (and somewhere between two of 32).
TEST(PanoramaView, TileGridAt1600And1568)
{
    const int W = 1024, H = 512;
    const std::vector<uint16_t> source = testsupport::NoisePicture(W, H, 5);
    for (const int vw : {1600, 1568}) {
        const int vh = 992, tile = vw == 1600 ? 32 : 16;
        const View v = Render(vw, vh, source, W, H, 0.4f, -1.1f, 1.0f);
        std::set<int> changes;  // columns where the path changes within a row
        for (int t = 0; t < vh; t += 8)
            for (int c = 1; c < vw; ++c)
                if ((v.at(c, t) >> 24) != (v.at(c - 1, t) >> 24))
                    changes.insert(c);
        ASSERT_FALSE(changes.empty()) << vw;
        bool offGrid32 = false;
        for (int c : changes) {
            EXPECT_EQ(c % tile, 0) << vw << " at column " << c;
            offGrid32 = offGrid32 || c % 32 != 0;
        }
        EXPECT_EQ(offGrid32, vw == 1568) << vw;
    }
}

TEST(PanoramaView, DrawsNothingWithoutBuffers)
{
    const std::vector<uint16_t> source = CoordinatePicture(64, 32);
    std::vector<uint32_t> view(32 * 32, 0x12345678u);
    RZ_MT_CalcPanoramaView(32, 32, 32, 64, 32, nullptr, 0, 0, 1, view.data());
    RZ_MT_CalcPanoramaView(32, 32, 32, 0, 32, source.data(), 0, 0, 1, view.data());
    RZ_MT_CalcPanoramaView(32, 32, 32, 64, 32, source.data(), 0, 0, 0, view.data());
    RZ_MT_CalcPanoramaView(32, 32, 32, 64, 32, source.data(), 0, 0, 1, nullptr);
    EXPECT_EQ(view, std::vector<uint32_t>(32 * 32, 0x12345678u));
}
