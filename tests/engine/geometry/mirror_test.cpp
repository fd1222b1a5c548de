// Mirrors, kaleidoscope and reflection: edge cases against scalar references, the
// kaleidoscope's segment count, symmetry and checked contrast stage, and the family's
// standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frame/RZ_subkernels.h"
#include "geometry_fixture.h"

using namespace geomtest;

class GeometryMirror : public GeomTest {};

namespace {

constexpr int kW = 48, kH = 40;

// While it lives, the kaleidoscope's contrast stage is replaced by `stage`.
struct StageScope {
    explicit StageScope(RZ_KernelDriver stage) { RZ_SetSubKernel("RZ_calcPixelWeighedBW", stage); }
    ~StageScope() { RZ_ClearSubKernels(); }
};

int CopyStage(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned, unsigned, RZ_Params*)
{
    if (s != d)
        std::memmove(d, s, (size_t)w * h * 6);
    return 0;
}

int FailingStage(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, RZ_Params*)
{
    return -1;
}

// The kaleidoscope before its contrast stage at "Ecken" v, twist 0, zoom 1:1.
Picture16 TurnedMaxima(const Picture16& src, float ecken)
{
    StageScope identity(CopyStage);
    RZ_Params p = testsupport::KernelRecord(kW, kH, {{ecken}, {0.5f}, {0.0f}, {0.5f}, {0.5f, 0.5f}, {0, 100}});
    int rc = -9;
    const Picture16 out = RunGeom("RZ_calcPixelKaleidoskop", src, kW, kH, p, &rc);
    EXPECT_EQ(rc, 0);
    return out;
}

// Largest channel difference between pixels and their turns by 2 pi / n about the centre,
// over pixels within radius 14 whose turned point is a whole pixel away from the edges.
int WorstTurnDifference(const Picture16& pic, int n)
{
    const double cx = kW * 0.5, cy = kH * 0.5, a = 2 * M_PI / n;
    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > 14 * 14)
                continue;
            const double tx = cx + dx * std::cos(a) - dy * std::sin(a), ty = cy + dx * std::sin(a) + dy * std::cos(a);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, (int)std::lround(std::fabs(At(pic, kW, x, y, c) - Bilinear(pic, kW, kH, c, tx, ty))));
        }
    return worst;
}

}  // namespace

TEST_F(GeometryMirror, StraightMirrorsFoldOneSideOntoTheOther)
{
    const Picture16 src = CheckPicture(kW, kH);
    // "Spiegelung oben-unten" +1 at half height: below row 20 the mirror of the rows above.
    RZ_Params ver = testsupport::KernelRecord(kW, kH, {{1.0f}, {0.5f, 0.5f}, {0, 100}});
    const Picture16 down = RunGeom("RZ_calcPixelVerMirror", src, kW, kH, ver);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const int want = y <= 20 ? At(src, kW, x, y, c) : At(src, kW, x, 40 - y, c);
                ASSERT_LE(std::abs(At(down, kW, x, y, c) - want), y <= 20 ? 0 : 1) << x << "," << y;
            }
    // Strength 0 is the identity in both mirrors.
    for (const char* name : {"RZ_calcPixelVerMirror", "RZ_calcPixelHorMirror"}) {
        RZ_Params p = testsupport::KernelRecord(kW, kH, {{0.5f}, {0.3f, 0.7f}, {0, 100}});
        EXPECT_EQ(RunGeom(name, src, kW, kH, p), src) << name;
    }
    // "Spiegelung links-rechts" -0.6 with the line near the right edge: columns left of
    // it whose mirror lies inside blend 0.4 x s + 0.6 x mirror, the others keep theirs.
    RZ_Params hor = testsupport::KernelRecord(kW, kH, {{0.2f}, {0.9f, 0.5f}, {0, 100}});  // g = 43
    const Picture16 left = RunGeom("RZ_calcPixelHorMirror", src, kW, kH, hor);
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const int m = 86 - x;
                const double want = x < 43 && m < kW ? 0.4 * At(src, kW, x, y, c) + 0.6 * At(src, kW, m, y, c)
                                                     : At(src, kW, x, y, c);
                ASSERT_NEAR(At(left, kW, x, y, c), want, 1.5) << x << "," << y;
            }
}

TEST_F(GeometryMirror, KaleidoscopeKeepsTheBrightestOfNTurnedCopies)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    const Picture16 three = TurnedMaxima(src, 0.0f), sixteen = TurnedMaxima(src, 1.0f);
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(three[i], src[i]) << i;
        ASSERT_GE(sixteen[i], src[i]) << i;
    }
    // "Ecken" 0 gives 3 segments, 1 gives 16: each result is symmetric under its own turn.
    EXPECT_LE(WorstTurnDifference(three, 3), 1500);
    EXPECT_LE(WorstTurnDifference(sixteen, 16), 1500);
    EXPECT_GT(WorstTurnDifference(three, 16), 4000) << "three segments are not symmetric under 2 pi / 16";
}

TEST_F(GeometryMirror, KaleidoscopeContrastStageGetsACheckedCopyOfTheRecord)
{
    const Picture16 src = CheckPicture(kW, kH);
    const RZ_Params rec =
        testsupport::KernelRecord(kW, kH, {{0.3f}, {0.6f}, {0.2f}, {0.8f}, {0.4f, 0.6f}, {0, 100}});
    {
        testsupport::SubKernelSpy spy({"RZ_calcPixelWeighedBW"});
        int rc = -9;
        RunGeom("RZ_calcPixelKaleidoskop", src, kW, kH, rec, &rc);
        EXPECT_EQ(rc, 0);
        ASSERT_EQ(spy.calls.size(), 1u);
        const RZ_Params& q = spy.calls[0].params;
        EXPECT_FLOAT_EQ(q.p[0][0], 0.01f + 0.99f * 0.8f);
        EXPECT_EQ(q.p[1][0], 0.0f);
        EXPECT_EQ(q.p[1][1], 100.0f);
        for (float v : q.p[2])
            ASSERT_EQ(v, 0.0f);
    }
    // A failing stage: -1 and the destination untouched.
    StageScope failing(FailingStage);
    int rc = 0;
    EXPECT_EQ(RunGeom("RZ_calcPixelKaleidoskop", src, kW, kH, rec, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1);
}

TEST_F(GeometryMirror, ReflectionMirrorsTheRowsAboveTheHorizon)
{
    const Picture16 src = CheckPicture(kW, kH);
    // "Brechung" 0, "Winkel" 0.25, horizon at row 20: row 20 + d shows row 20 - d with
    // weight (1 - sqrt(d / h)) k beside (1 - k) of its own value.
    const double k = 0.7;
    RZ_Params p = testsupport::KernelRecord(kW, kH, {{(float)k}, {0.25f}, {0.0f}, {0.5f, 0.5f}, {0, 100}});
    const Picture16 out = RunGeom("RZ_calcPixelReflection", src, kW, kH, p);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const int d = y - 20;
                const double want = d < 0 ? At(src, kW, x, y, c)
                                          : (1 - std::sqrt(d / (double)kH)) * k * At(src, kW, x, 20 - d, c) +
                                                (1 - k) * At(src, kW, x, y, c);
                ASSERT_NEAR(At(out, kW, x, y, c), want, d < 0 ? 0 : 2) << x << "," << y;
            }
    // With ripples, against the formula in double precision.
    RZ_Params r = testsupport::KernelRecord(kW, kH, {{0.9f}, {0.6f}, {0.8f}, {0.5f, 0.3f}, {0, 100}});
    const Picture16 rippled = RunGeom("RZ_calcPixelReflection", src, kW, kH, r);
    const double h = kH, o = h * 0.3f, a = 2 * 0.6f - 0.5, f = 0.8f;
    for (int i = (int)o + 1; i < kH; i += 2) {
        const double rel = (i - o) / h, w = i / h * M_PI;
        const double R = 3 * rel * ((std::sin(67.73521 * w * f) + std::cos(f * w * 91.56325)) * 0.05 * h * (std::fabs(o - i) / h) * f) / h;
        const double t = std::clamp(o - (R + rel) * (a + 1) * h, 0.0, h - 1);
        const double cw = (1 - std::sqrt(rel)) * 0.9f;
        for (int x = 0; x < kW; x += 5)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(At(rippled, kW, x, i, c), cw * Bilinear(src, kW, kH, c, x, t) + (1 - 0.9f) * At(src, kW, x, i, c), 40)
                    << x << "," << i;
    }
    // A horizon at the bottom changes nothing.
    RZ_Params bottom = testsupport::KernelRecord(kW, kH, {{1.0f}, {0.5f}, {0.5f}, {0.5f, 1.0f}, {0, 100}});
    EXPECT_EQ(RunGeom("RZ_calcPixelReflection", src, kW, kH, bottom), src);
}

TEST_F(GeometryMirror, StandingChecks)
{
    const Standing cases[] = {
        {"RZ_calcPixelVerMirror", {{0.8f}, {0.4f, 0.45f}, {0, 100}}, 3},
        {"RZ_calcPixelHorMirror", {{0.1f}, {0.55f, 0.5f}, {0, 100}}, 3},
        {"RZ_calcPixelKaleidoskop", {{0.4f}, {0.3f}, {0.5f}, {0.6f}, {0.45f, 0.55f}, {0, 100}}, 6},
        {"RZ_calcPixelReflection", {{0.6f}, {0.4f}, {0.7f}, {0.5f, 0.4f}, {0, 100}}, 5},
    };
    for (const Standing& s : cases)
        ExpectStandingChecks(s);
}
