// Moon and starry sky: the moon disc against a plain reference of the dome shading over a
// generated moon texture, its phase, size, edge and panorama cases, the star blend against
// a reference of the sky weight and hue similarity (reduced and full), and the standing
// checks of both bound kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayNightSky : public GeomTest {};

namespace {

// The moon texture in slot 1 while it lives: 8-bit RGB, 64 x 48, red rising along the
// row, green down the column, blue 128.
class MoonSlot {
public:
    static constexpr int kW = 64, kH = 48;
    MoonSlot()
    {
        RZ_UI_AllocTextureData(1, kW, kH, 3, 1);
        auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(1));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint8_t* p = t + ((size_t)y * kW + x) * 3;
                p[0] = (uint8_t)(x * 255 / (kW - 1));
                p[1] = (uint8_t)(y * 255 / (kH - 1));
                p[2] = 128;
            }
    }
    ~MoonSlot() { RZ_UI_FreeTextureData(1); }
    // Channel c of the texture bilinearly at (x, y) (clamped), as 8-bit value x 256 / 65535.
    static double Sample(int c, double x, double y)
    {
        const auto* t = static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(1));
        const int x0 = std::min((int)x, kW - 1), y0 = std::min((int)y, kH - 1);
        const int x1 = std::min(x0 + 1, kW - 1), y1 = std::min(y0 + 1, kH - 1);
        const double fx = x - (int)x, fy = y - (int)y;
        auto at = [&](int xx, int yy) { return (double)t[((size_t)yy * kW + xx) * 3 + c]; };
        const double v = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
        return v * 256.0 / 65535.0;
    }
};

// "Mond" rows: size, phase, intensity, colour, glow, position, combo.
Rows MoonRows(float size, float phase, float colour, float glow, float px = 0.5f, float py = 0.45f)
{
    return {{size}, {phase}, {1.0f}, {colour}, {glow}, {px, py}, {0, 100}};
}

Picture16 RunMoon(const Picture16& src, int w, int h, const Rows& rows, int* rc = nullptr, int panorama = 0)
{
    RZ_LaunchGuard guard;
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    Picture16 in = src, dst(src.size(), 7);
    const int saved = RZ_UI_GetPanoramaMode();
    RZ_UI_SetPanoramaMode(panorama);
    const int r = RZ_calcPixelMoon((unsigned)w, (unsigned)h, in.data(), dst.data(), 6, 6, &rec);
    RZ_UI_SetPanoramaMode(saved);
    if (rc != nullptr)
        *rc = r;
    return dst;
}

// The moon disc alone (no halo) as the base rule paints it, 16-bit values before truncation.
std::vector<double> DiscReference(int W, int H, const Rows& rows)
{
    std::vector<double> out((size_t)W * H * 3, 0.0);
    const double R = 1 + 0.5 * std::min(W, H) * rows[0][0];
    const double phi = 2 * M_PI * rows[1][0];
    const double L[3] = {2 * std::sin(phi), -0.4 * std::sin(phi), 2 * std::cos(phi)};
    const double f = 2 * rows[3][0];
    const double keys[3][3] = {{255, 255, 255}, {255, 240, 96}, {255, 96, 32}};
    double m[3];
    for (int c = 0; c < 3; ++c)
        m[c] = (f < 1 ? keys[0][c] * (1 - f) + keys[1][c] * f : keys[1][c] * (2 - f) + keys[2][c] * (f - 1)) / 255;
    const int E = (int)(R + 1), cx = (int)(W * rows[5][0]), cy = (int)(H * rows[5][1]);
    for (int i = -E; i < E; ++i)
        for (int k = -E; k < E; ++k) {
            const int x = cx + k, y = cy + i;
            if (x < 0 || x >= W || y < 0 || y >= H)
                continue;
            const double d = std::sqrt((double)(i * i + k * k)) / R;
            if (!(d < 1))
                continue;
            const double z = std::sqrt(1 - d), nx = k / R, ny = i / R;
            const double N = L[0] * nx + L[1] * ny + L[2] * z;
            if (!(N < 0))
                continue;
            const double l2 = L[0] * L[0] + L[1] * L[1] + L[2] * L[2];
            const double shade = -(N / std::sqrt((nx * nx + ny * ny + z * z) * l2)) * z * 0.99 + 0.01;
            for (int c = 0; c < 3; ++c) {
                const double t = MoonSlot::Sample(c, MoonSlot::kW * (0.5 + 0.5 * k / E), MoonSlot::kH * (0.5 + 0.5 * i / E));
                out[((size_t)y * W + x) * 3 + c] = std::min(65535.0, 65535 * m[c] * t * shade);
            }
        }
    return out;
}

int LitPixels(const Picture16& pic)
{
    int n = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
        n += pic[i] + pic[i + 1] + pic[i + 2] > 0;
    return n;
}

}  // namespace

TEST_F(OverlayNightSky, MoonDiscMatchesTheDomeReference)
{
    MoonSlot slot;
    const int w = 64, h = 48;
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    // Without halo ("Leuchten" 0) at intensity 1 over black the destination is the moon picture.
    for (const Rows& rows : {MoonRows(0.2f, 0.5f, 0.0f, 0.0f), MoonRows(0.3f, 0.3f, 0.4f, 0.0f),
                             MoonRows(0.25f, 0.7f, 0.9f, 0.0f, 0.3f, 0.6f)}) {
        SCOPED_TRACE(testing::Message() << "phase " << rows[1][0] << " colour " << rows[3][0]);
        int rc = -9;
        const Picture16 out = RunMoon(black, w, h, rows, &rc);
        ASSERT_EQ(rc, 0);
        const std::vector<double> ref = DiscReference(w, h, rows);
        int lit = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_NEAR(out[i], ref[i], 6.0) << "value " << i;
            lit += ref[i] > 0;
        }
        EXPECT_GT(lit, 30);
    }
    // Phase 0.25 lights the left half, 0.75 the right half.
    const Picture16 left = RunMoon(black, w, h, MoonRows(0.3f, 0.25f, 0.0f, 0.0f));
    const Picture16 right = RunMoon(black, w, h, MoonRows(0.3f, 0.75f, 0.0f, 0.0f));
    EXPECT_GT(At(left, w, 32 - 5, 21, 0), 0);
    EXPECT_EQ(At(left, w, 32 + 5, 21, 0), 0);
    EXPECT_GT(At(right, w, 32 + 5, 21, 0), 0);
    EXPECT_EQ(At(right, w, 32 - 5, 21, 0), 0);
}

TEST_F(OverlayNightSky, MoonEdgeCases)
{
    MoonSlot slot;
    const int w = 64, h = 48;
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    const Picture16 pic = CheckPicture(w, h);
    // New moon at phase 0 and 1 (with the default halo): nothing painted.
    EXPECT_EQ(RunMoon(pic, w, h, MoonRows(0.2f, 0.0f, 0.25f, 0.2f)), pic);
    EXPECT_EQ(RunMoon(pic, w, h, MoonRows(0.2f, 1.0f, 0.25f, 0.2f)), pic);
    // "Größe" 0: radius 1, at most one lit pixel.
    EXPECT_LE(LitPixels(RunMoon(black, w, h, MoonRows(0.0f, 0.5f, 0.0f, 0.0f))), 1);
    // A halo reaches past the disc at full phase.
    const Picture16 disc = RunMoon(black, w, h, MoonRows(0.2f, 0.5f, 0.0f, 0.0f));
    const Picture16 halo = RunMoon(black, w, h, MoonRows(0.2f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(At(disc, w, 32 + 9, 21, 0), 0);
    EXPECT_GT(At(halo, w, 32 + 9, 21, 0), 0);
    // At the left edge: clipped, or continued at the right edge in panorama mode; at the top
    // always clipped.
    const Rows edge = MoonRows(0.3f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f);
    const Picture16 clipped = RunMoon(black, w, h, edge, nullptr, 0);
    const Picture16 wrapped = RunMoon(black, w, h, edge, nullptr, 1);
    int lastColumns = 0, bottomRows = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(At(clipped, w, x, y, 0) > 0 && x >= w - 8, false) << x << "," << y;
            lastColumns += At(wrapped, w, x, y, 0) > 0 && x >= w - 8;
            bottomRows += At(wrapped, w, x, y, 0) > 0 && y >= h - 8;
        }
    EXPECT_GT(lastColumns, 5);
    EXPECT_EQ(bottomRows, 0);
    EXPECT_EQ(At(wrapped, w, 2, 2, 0), At(clipped, w, 2, 2, 0));
}

TEST_F(OverlayNightSky, MoonWithoutTextureFailsUntouched)
{
    RZ_UI_FreeTextureData(1);
    const int w = 20, h = 16;
    int rc = 0;
    const Picture16 out = RunMoon(CheckPicture(w, h), w, h, MoonRows(0.2f, 0.5f, 0.25f, 0.2f), &rc);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, Picture16(out.size(), 7));
}

namespace {

const Rows kStarRows = {{0.3f}, {0.3f}, {0.1f}, {0.5f, 0.6f}, {0, 0, 0.2f, 0.3f, 0.5f}, {0, 100}};

// The star blend as the Part states it, over the star picture `stars`, 16-bit values before
// truncation; tolerance: the table's one-entry step at exponent e.
void StarReference(const Picture16& src, const Picture16& stars, int W, int H, const Rows& rows,
                   std::vector<double>* out, std::vector<double>* tol)
{
    const double e = 1 + 46 * rows[2][0];
    double n[3] = {rows[4][2] + 0.001, rows[4][3] + 0.001, rows[4][4] + 0.001};
    const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& c : n)
        c /= nl;
    float lum[3];
    RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
    const double hz = H * rows[3][1];
    out->assign(src.size(), 0.0);
    tol->assign(src.size(), 0.0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            double s[3], u[3];
            for (int c = 0; c < 3; ++c)
                s[c] = src[i + c] / 65535.0, u[c] = s[c] + 0.001;
            const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            const double like = 1 - (std::abs(n[0] - u[0] / ul) + std::abs(n[1] - u[1] / ul) + std::abs(n[2] - u[2] / ul)) / 3;
            const double sigma = std::pow(std::floor(like * 65535) / 65535, e);
            const double m = hz > y ? (hz - y) / hz * sigma : 0.0;
            const double l = lum[0] * s[0] + lum[1] * s[1] + lum[2] * s[2];
            const double K = (1 - l * l) * m;
            for (int c = 0; c < 3; ++c) {
                const double st = stars[i + c] / 65535.0;
                (*out)[i + c] = (s[c] * (1 - K) + st * K) * 65535;
                (*tol)[i + c] = 2 + e * std::abs(st - s[c]);
            }
        }
}

Picture16 RunStars(const Picture16& src, int w, int h, const Rows& rows, bool full = false)
{
    RZ_LaunchGuard guard;
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    if (full)
        SetGeometry(&rec, 6, FarSubtractiveSet());
    Picture16 in = src, dst(src.size(), 7);
    EXPECT_EQ(RZ_calcPixelStars((unsigned)w, (unsigned)h, in.data(), dst.data(), 6, 6, &rec), 0);
    return dst;
}

}  // namespace

TEST_F(OverlayNightSky, StarBlendMatchesTheSkyReference)
{
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    for (const Rows& rows : {kStarRows, Rows{{0.6f}, {0.2f}, {0.5f}, {0.5f, 0.9f}, {0, 0, 0.6f, 0.3f, 0.2f}, {0, 100}}}) {
        SCOPED_TRACE(rows[2][0]);
        Picture16 stars(src.size(), 0);
        RZ_OverlayStampStars(stars.data(), w, h, rows[0][0], rows[1][0]);
        std::vector<double> ref, tol;
        StarReference(src, stars, w, h, rows, &ref, &tol);
        const Picture16 reduced = RunStars(src, w, h, rows), full = RunStars(src, w, h, rows, true);
        int changed = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            ASSERT_NEAR(reduced[i], ref[i], tol[i]) << "reduced, value " << i;
            ASSERT_NEAR(full[i], ref[i], tol[i] + 1) << "full, value " << i;
            changed += reduced[i] != src[i];
        }
        EXPECT_GT(changed, 50);
        // At and below the horizon row the reduced task keeps the source exactly.
        const int horizon = (int)std::ceil(h * rows[3][1]);
        for (size_t i = (size_t)horizon * w * 3; i < src.size(); ++i)
            ASSERT_EQ(reduced[i], src[i]) << i;
    }
}

TEST_F(OverlayNightSky, StarEdgeCases)
{
    const int w = 40, h = 30;
    // Under a neutral grey sky colour a black top-row pixel becomes the star picture's pixel.
    Rows grey = kStarRows;
    grey[4] = {0, 0, 0.5f, 0.5f, 0.5f};
    grey[0] = {1.0f};
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    Picture16 stars(black.size(), 0);
    RZ_OverlayStampStars(stars.data(), w, h, 1.0f, grey[1][0]);
    const Picture16 out = RunStars(black, w, h, grey);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(At(out, w, x, 0, c), At(stars, w, x, 0, c), 1) << x;
    // A white pixel (luminance 1) never takes stars.
    const Picture16 white = testsupport::FlatPicture(w, h, 65535, 65535, 65535);
    EXPECT_EQ(RunStars(white, w, h, grey), white);
    // "Himmelschärfe" 1 takes stars only on the sky hue: a red sky under the blue sky colour
    // stays, at 0 it takes some.
    const Picture16 red = testsupport::FlatPicture(w, h, 30000, 2000, 2000);
    Rows strict = kStarRows;
    strict[0] = {1.0f};
    strict[2] = {1.0f};
    EXPECT_EQ(RunStars(red, w, h, strict), red);
    strict[2] = {0.0f};
    EXPECT_NE(RunStars(red, w, h, strict), red);
}

TEST_F(OverlayNightSky, StandingChecks)
{
    MoonSlot slot;
    ExpectStandingChecks(Standing{"RZ_calcPixelMoon", {{0.3f}, {0.4f}, {0.8f}, {0.25f}, {0.3f}, {0.5f, 0.4f}, {0, 100}}, 7});
    ExpectStandingChecks(Standing{"RZ_calcPixelStars", kStarRows, 6});
}
