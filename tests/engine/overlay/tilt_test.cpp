// Tilt shift and tilt fog: the tilt-shift tables and both kernels' pixels against a plain
// scalar reference at probe pixels (full and reduced paths, two picture sizes), the
// Parts' edge cases (grey at "Farbe" 0, a line of one point, the fog band's reach, the
// whole picture fogged at "Breite" 1), the empty fog slot and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_tilt.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayTilt : public GeomTest {};

namespace {

using Driver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned,
                       RZ_Params*);

// Runs a driver directly on the check picture with the window outline for `radius`.
Picture16 RunDirect(Driver d, const RZ_Params& rec, const Picture16& src, int w, int h, int* rc)
{
    RZ_LaunchGuard guard;
    RZ_Params p = rec;
    Picture16 dst(src.size(), 7);
    *rc = d((unsigned)w, (unsigned)h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p);
    return dst;
}

// Relative distance of (u, v) from the endless line, in double precision.
double LineDistance(const float* line, double u, double v)
{
    const double dx = (double)line[2] - line[0], dy = (double)line[3] - line[1];
    double L2 = dx * dx + dy * dy;
    if (L2 <= 0.0)
        L2 = 0.001;
    const double l = ((u - line[0]) * dx + (v - line[1]) * dy) / L2;
    return std::hypot(u - (line[0] + l * dx), v - (line[1] + l * dy));
}

// Scalar tilt shift of pixel (x, y), channels 0..1, for the record's rows and window
// outline: the naive window walk, three mixes, the colour curve from its formula.
void RefTiltShift(const Picture16& src, int W, int H, const RZ_Params& rec, int x, int y, double out[3])
{
    const int r = (int)(500.0f * rec.p[0][0]);
    const int c = 1 + r / 17;  // loop step 1 + r / (int)17.5
    int R = r - r % c;
    if (R <= 0)
        R = 1;
    const double w = rec.p[1][0] * 3.99 + 0.001;
    const double p2 = rec.p[2][0];
    const double q = p2 < 0.5 ? 2.5 * p2 : 10.0 * (p2 - 0.375);
    const double t = 2.0 * LineDistance(rec.p[3], (double)x / W, (double)y / H);
    // The transition and colour curves are tables read at the truncated 16-bit index.
    const double v = std::pow(t > 1.0 ? 1.0 : std::floor(t * 65535.0) / 65535.0, w);
    double col[3];
    for (int ch = 0; ch < 3; ++ch)
        col[ch] = At(src, W, x, y, ch) / 65535.0;
    if (v > 0.025) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        int first = -R;
        while (y + first < 0)
            first += c;
        for (int dy = first; dy <= std::min(R, H - 1 - y); dy += c) {
            const int K = rec.lx[500 + dy];
            int a = -K;
            while (x + a < 0)
                a += c;
            for (int dx = a; dx <= std::min(K, W - 1 - x); dx += c) {
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += At(src, W, x + dx, y + dy, ch) / 65535.0;
                ++n;
            }
        }
        for (int ch = 0; ch < 3; ++ch)
            col[ch] += (sum[ch] / n - col[ch]) * (1.0 - std::pow(1.0 - v, 3));
    }
    double qq[3], qs = 0, cs = 0;
    for (int ch = 0; ch < 3; ++ch) {
        qq[ch] = std::pow(std::log(1.0 + std::floor(65535.0 * col[ch]) / 65535.0) / std::log(2.0), q);
        qs += qq[ch];
        cs += col[ch];
    }
    const double s = qs > 0 ? cs / qs : 1.0;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = std::min(1.0, s * qq[ch]);
}

// An 8-bit RGB fog texture in slot `slot` for the test's lifetime: green a smooth wave
// (or the constant `green` when given), red and blue constant.
struct FogTexture {
    int slot;
    int tw, th;
    FogTexture(int s, int w, int h, int green = -1) : slot(s), tw(w), th(h)
    {
        RZ_UI_AllocTextureData(slot, tw, th, 3, 0);
        auto* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                uint8_t* p = t + ((size_t)y * tw + x) * 3;
                p[0] = 17;
                p[1] = (uint8_t)(green >= 0 ? green : 128 + 100 * std::sin(x * 0.7) * std::cos(y * 0.45));
                p[2] = 230;
            }
    }
    ~FogTexture() { RZ_UI_FreeTextureData(slot); }
    int Green(int x, int y) const
    {
        x = ((x % tw) + tw) % tw;
        y = ((y % th) + th) % th;
        return static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot))[((size_t)y * tw + x) * 3 + 1];
    }
    // Green 0..1 (8-bit value x 256 / 65535) bilinear with wrap-around at (x, y).
    double Sample(double x, double y) const
    {
        const double fx = x - std::floor(x), fy = y - std::floor(y);
        const int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
        const double top = Green(x0, y0) * (1 - fx) + Green(x0 + 1, y0) * fx;
        const double bottom = Green(x0, y0 + 1) * (1 - fx) + Green(x0 + 1, y0 + 1) * fx;
        return (top * (1 - fy) + bottom * fy) * 256.0 / 65535.0;
    }
};

// Scalar fog of pixel (x, y) on the 16-bit scale.
void RefFog(const Picture16& src, int W, int H, const RZ_Params& rec, const FogTexture& tex, int x, int y,
            double out[3])
{
    const double k = 4.0 - 4.0 * rec.p[1][0];
    const double D = 2.0 * k * LineDistance(rec.p[4], (double)x / W, (double)y / H);
    const double P = D > 1.0 ? 0.0 : 1.0 - D * D;
    const double g = tex.Sample((double)x * tex.tw / W, (double)y * tex.th / H);
    const double l = (rec.lumr * At(src, W, x, y, 0) + rec.lumg * At(src, W, x, y, 1) +
                      rec.lumb * At(src, W, x, y, 2)) / 65535.0;
    const double F = P * rec.p[2][0] * (1.0 - l * rec.p[3][0]) * g;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = At(src, W, x, y, ch) * (1.0 - F) + 65535.0 * rec.p[5][2 + ch] * F;
}

// Probe pixels of a w x h picture: corners, edges, the middle and a scatter.
std::vector<std::pair<int, int>> Probes(int w, int h)
{
    std::vector<std::pair<int, int>> p = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2},
                                          {w / 3, h - 2}, {1, h / 2}, {w - 2, h / 3}};
    for (int i = 0; i < 12; ++i)
        p.push_back({(i * 17 + 5) % w, (i * 11 + 3) % h});
    return p;
}

// Compares a kernel's output at the probes with ref(x, y, out) (16-bit scale) after the
// combo's opacity (mode 0) and, with leftHalfKept, the left half kept at the source.
template <class Ref>
void ExpectProbes(const Picture16& out, const Picture16& src, int w, int h, float opacity, bool leftHalfKept,
                  double tolerance, Ref&& ref)
{
    for (auto [x, y] : Probes(w, h)) {
        double e[3];
        ref(x, y, e);
        for (int ch = 0; ch < 3; ++ch) {
            double want = e[ch] * opacity + At(src, w, x, y, ch) * (1.0 - opacity);
            if (leftHalfKept && x < w / 2 - 1)
                want = At(src, w, x, y, ch);
            if (leftHalfKept && (x == w / 2 - 1 || x == w / 2))
                continue;  // the set's edge
            EXPECT_NEAR(At(out, w, x, y, ch), want, tolerance) << x << "," << y << " ch " << ch;
        }
    }
}

}  // namespace

TEST_F(OverlayTilt, TiltShiftTablesFollowTheirFormulas)
{
    struct Case {
        float breite, farbe;
        double q, w;
    } cases[] = {{0.5f, 0.5f, 1.25, 1.996}, {0.0f, 0.0f, 0.0, 0.001}, {1.0f, 1.0f, 6.25, 3.991},
                 {0.3f, 0.2f, 0.5, 1.198}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farbe);
        RZ_Params rec = testsupport::KernelRecord(37, 23, {{0.02f}, {c.breite}, {c.farbe}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}, 10);
        int rc = -9;
        RunDirect(&RZ_calcPixelTiltShift, rec, CheckPicture(37, 23), 37, 23, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_NEAR(RZ_tiltV.colortemp, c.q, 1e-5);
        EXPECT_NEAR(RZ_tiltV.sharpness, c.w, 1e-5);
        // The table task itself through a filled task block.
        RZ_tiltV.colortemp = (float)c.q;
        RZ_tiltV.sharpness = (float)c.w;
        TaskFuncParams tp = RZ_tiltTaskParams;
        tp.pv = &RZ_tiltV;
        tp.yfrom = 0;
        tp.yto = 65536;
        RZ_TaskPre1_calcPixelTiltShift(tp);
        for (int i : {0, 1, 77, 20000, 32768, 65534, 65535}) {
            const double x = i / 65535.0;
            EXPECT_NEAR(RZ_temp_table[i], std::pow(std::log(1 + x) / std::log(2.0), c.q), 2e-5) << i;
            EXPECT_NEAR(RZ_temp2_table[i], std::pow(x, c.w), 2e-5) << i;
        }
        if (c.q == 0.0) {
            for (int i = 0; i < 65536; i += 997)
                EXPECT_EQ(RZ_temp_table[i], 1.0f) << "colour exponent 0: the curve is constant 1";
        }
        EXPECT_FLOAT_EQ(RZ_temp_table[65535], 1.0f);
    }
}

TEST_F(OverlayTilt, TiltShiftMatchesTheScalarReference)
{
    struct Case {
        int w, h;
        Rows rows;
        bool leftHalf;  // geometry: a subtractive left half
    } cases[] = {
        {37, 23, {{0.02f}, {0.5f}, {0.5f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}, false},
        {64, 48, {{0.06f}, {0.2f}, {0.8f}, {0.0f, 0.0f, 1.0f, 1.0f}, {0, 100}}, false},
        {64, 48, {{0.1f}, {0.9f}, {0.3f}, {0.5f, 0.1f, 0.5f, 0.9f}, {0, 50}}, false},
        {37, 23, {{0.04f}, {0.0f}, {1.0f}, {0.2f, 0.8f, 0.7f, 0.3f}, {0, 100}}, true},
        // both ends at one point: the distance is measured from it
        {64, 48, {{0.03f}, {0.6f}, {0.45f}, {0.4f, 0.5f, 0.4f, 0.5f}, {0, 100}}, false},
        // "Radius" at its lowest: a window of radius 1
        {37, 23, {{0.0f}, {0.5f}, {0.6f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.rows[0][0]);
        const Picture16 src = CheckPicture(c.w, c.h);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows, std::max(1, (int)(500.0f * c.rows[0][0])));
        if (c.leftHalf)
            SetGeometry(&rec, 5, LeftHalfSubtractiveSet());
        int rc = -9;
        const Picture16 out = RunDirect(&RZ_calcPixelTiltShift, rec, src, c.w, c.h, &rc);
        ASSERT_EQ(rc, 0);
        if (c.rows[0][0] == 0.0f) {
            EXPECT_EQ(RZ_tiltV.radius, 1);
        }
        ExpectProbes(out, src, c.w, c.h, c.rows[4][1] * 0.01f, c.leftHalf, 2.0, [&](int x, int y, double* e) {
            RefTiltShift(src, c.w, c.h, rec, x, y, e);
            for (int ch = 0; ch < 3; ++ch)
                e[ch] *= 65535.0;
        });
    }
}

TEST_F(OverlayTilt, TiltShiftEdgeCases)
{
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    // "Farbe" 0: every channel becomes the mean of the three (grey).
    {
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0.04f}, {0.5f}, {0.0f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}, 20);
        int rc = -9;
        const Picture16 out = RunDirect(&RZ_calcPixelTiltShift, rec, src, w, h, &rc);
        ASSERT_EQ(rc, 0);
        for (size_t i = 0; i < out.size(); i += 3) {
            EXPECT_LE(std::abs(out[i] - out[i + 1]), 1) << i / 3;
            EXPECT_LE(std::abs(out[i] - out[i + 2]), 1) << i / 3;
        }
    }
    // A flat picture stays flat (up to one level) however much each pixel is blurred, and
    // the colour curve still changes it.
    {
        const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 20000, 10000);
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0.08f}, {0.0f}, {0.25f}, {0.0f, 0.5f, 1.0f, 0.5f}, {0, 100}}, 40);
        int rc = -9;
        const Picture16 out = RunDirect(&RZ_calcPixelTiltShift, rec, flat, w, h, &rc);
        ASSERT_EQ(rc, 0);
        for (size_t i = 3; i < out.size(); ++i)
            EXPECT_LE(std::abs(out[i] - out[i % 3]), 1) << i / 3;
        EXPECT_NE(out, flat) << "the colour curve applies to every pixel";
    }
}

TEST_F(OverlayTilt, TiltShiftReadsOnlyTheWorkingRowsOfItsBand)
{
    // 1 thread and 8 threads give the same bytes (each band with its own working rows).
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0.06f}, {0.4f}, {0.7f}, {0.1f, 0.2f, 0.8f, 0.9f}, {0, 100}}, 30);
    Picture16 one, eight;
    int rc = -9;
    testsupport::WithThreads(1, [&] { one = RunDirect(&RZ_calcPixelTiltShift, rec, src, w, h, &rc); });
    testsupport::WithThreads(8, [&] { eight = RunDirect(&RZ_calcPixelTiltShift, rec, src, w, h, &rc); });
    EXPECT_EQ(one, eight);
}

TEST_F(OverlayTilt, FogMatchesTheScalarReference)
{
    FogTexture tex(523, 16, 12);
    struct Case {
        int w, h;
        Rows rows;
        bool leftHalf;
    } cases[] = {
        // "Typ" 3/7 picks slot 523
        {37, 23, {{3.0f / 7}, {0.5f}, {0.8f}, {0.5f}, {0.1f, 0.85f, 0.9f, 0.85f}, {0, 0, 0.9f, 0.9f, 0.9f}, {0, 100}}, false},
        {64, 48, {{0.43f}, {0.2f}, {1.0f}, {0.9f}, {0.0f, 0.2f, 1.0f, 0.7f}, {0, 0, 0.2f, 0.5f, 0.9f}, {0, 100}}, false},
        {64, 48, {{0.43f}, {0.7f}, {0.6f}, {0.1f}, {0.3f, 0.3f, 0.3f, 0.3f}, {0, 0, 1.0f, 0.3f, 0.0f}, {0, 40}}, false},
        {37, 23, {{0.43f}, {0.6f}, {0.9f}, {0.3f}, {0.2f, 0.1f, 0.6f, 0.9f}, {0, 0, 0.8f, 0.8f, 0.1f}, {0, 100}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " breite " << c.rows[1][0]);
        const Picture16 src = CheckPicture(c.w, c.h);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        if (c.leftHalf)
            SetGeometry(&rec, 7, LeftHalfSubtractiveSet());
        int rc = -9;
        const Picture16 out = RunDirect(&RZ_calcPixelTiltFog, rec, src, c.w, c.h, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(RZ_tiltV.texwidth, 16);
        ExpectProbes(out, src, c.w, c.h, c.rows[6][1] * 0.01f, c.leftHalf, 3.0,
                     [&](int x, int y, double* e) { RefFog(src, c.w, c.h, rec, tex, x, y, e); });
    }
}

TEST_F(OverlayTilt, FogBandReachWholePictureAndSpot)
{
    FogTexture tex(520, 8, 8, 200);
    const int w = 64, h = 48;
    const Picture16 src = testsupport::FlatPicture(w, h, 10000, 20000, 30000);
    auto run = [&](float breite, std::vector<float> line) {
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0.0f}, {breite}, {0.8f}, {0.0f}, line, {0, 0, 0.9f, 0.9f, 0.9f}, {0, 100}});
        int rc = -9;
        Picture16 out = RunDirect(&RZ_calcPixelTiltFog, rec, src, w, h, &rc);
        EXPECT_EQ(rc, 0);
        return out;
    };
    // A line across at 0.85: rows further than 1 / (2 k) = 0.25 of the height away keep
    // their values exactly; the row of the line gets the most fog.
    const Picture16 band = run(0.5f, {0.1f, 0.85f, 0.9f, 0.85f});
    const int lineRow = (int)std::lround(0.85 * h);
    for (int y = 0; y < h; ++y) {
        const bool far = std::fabs((double)y / h - 0.85) > 0.25;
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                if (far) {
                    EXPECT_EQ(At(band, w, x, y, ch), At(src, w, x, y, ch)) << x << "," << y;
                }
    }
    for (int d = 1; d <= 5; ++d) {
        EXPECT_GT(At(band, w, 10, lineRow, 0), At(band, w, 10, lineRow - d, 0)) << d;
        EXPECT_GT(At(band, w, 10, lineRow, 0), At(band, w, 10, lineRow + d, 0)) << d;
    }
    // "Breite" at its highest (k = 0): fog everywhere with P = 1; with "Struktur" 0 and a
    // constant texture every pixel takes the same share F = 0.8 x 200 x 256 / 65535.
    const Picture16 all = run(1.0f, {0.1f, 0.85f, 0.9f, 0.85f});
    const double F = 0.8 * 200 * 256 / 65535.0;
    for (auto [x, y] : Probes(w, h))
        EXPECT_NEAR(At(all, w, x, y, 0), At(src, w, x, y, 0) * (1 - F) + 0.9 * 65535 * F, 1.0) << x << "," << y;
    // Both ends at one point: a spot around it, round in relative units.
    const Picture16 spot = run(0.5f, {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_NE(At(spot, w, 32, 24, 0), At(src, w, 32, 24, 0));
    EXPECT_NE(At(spot, w, 32 + 14, 24, 0), At(src, w, 32 + 14, 24, 0)) << "0.22 of the width away";
    EXPECT_EQ(At(spot, w, 32 + 17, 24, 0), At(src, w, 32 + 17, 24, 0)) << "0.27 of the width away";
    EXPECT_NE(At(spot, w, 32, 24 + 10, 0), At(src, w, 32, 24 + 10, 0)) << "0.21 of the height away";
    EXPECT_EQ(At(spot, w, 32, 24 + 13, 0), At(src, w, 32, 24 + 13, 0)) << "0.27 of the height away";
    // "Dichte" 0 leaves the picture exactly.
    RZ_Params none = testsupport::KernelRecord(w, h, {{0.0f}, {0.5f}, {0.0f}, {0.5f}, {0.1f, 0.5f, 0.9f, 0.5f}, {0, 0, 1, 1, 1}, {0, 100}});
    int rc = -9;
    EXPECT_EQ(RunDirect(&RZ_calcPixelTiltFog, none, src, w, h, &rc), src);
}

TEST_F(OverlayTilt, FogWithoutItsTextureFailsAndWritesNothing)
{
    const int w = 37, h = 23;
    const Picture16 src = CheckPicture(w, h);
    const Rows rows = {{1.0f}, {0.5f}, {0.8f}, {0.5f}, {0.1f, 0.85f, 0.9f, 0.85f}, {0, 0, 0.9f, 0.9f, 0.9f}, {0, 100}};
    int rc = -9;
    // Slot 527 ("Typ" 1) empty.
    RZ_UI_FreeTextureData(527);
    EXPECT_EQ(RunGeom("RZ_calcPixelTiltFog", src, w, h, testsupport::KernelRecord(w, h, rows), &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    // A 16-bit texture in the slot is no fog texture either.
    RZ_UI_AllocTextureData(527, 8, 8, 6, 1);
    EXPECT_EQ(RunGeom("RZ_calcPixelTiltFog", src, w, h, testsupport::KernelRecord(w, h, rows), &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    RZ_UI_FreeTextureData(527);
    // In place, the picture stays as it was.
    Picture16 same = src;
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    EXPECT_EQ(testsupport::RunKernelByName("RZ_calcPixelTiltFog", w, h, same.data(), same.data(), 6, 6, &rec),
              RZ_ERR_NOMEMORY);
    EXPECT_EQ(same, src);
}

TEST_F(OverlayTilt, StandingChecks)
{
    Standing shift{"RZ_calcPixelTiltShift", {{0.02f}, {0.5f}, {0.7f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0, 100}}, 5};
    ExpectStandingChecks(shift);
    FogTexture tex(520, 16, 12);
    Standing fog{"RZ_calcPixelTiltFog",
                 {{0.0f}, {0.5f}, {0.8f}, {0.5f}, {0.1f, 0.5f, 0.9f, 0.6f}, {0, 0, 0.9f, 0.8f, 0.7f}, {0, 100}},
                 7};
    fog.allocates = false;
    ExpectStandingChecks(fog);
}
