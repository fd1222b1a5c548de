// Cubes against a scalar reference of the cube layout, means and shading and the mask
// blend, with the Part's edge cases (masks 0 and 1, uncovered pixels, tiny pictures,
// missing or small sheets) and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/frame/RZ_curves.h"
#include "engine/frame/RZ_frame.h"
#include "engine/painterly/RZ_cubify.h"
#include "painterly_fixture.h"
#include "painterly_textures.h"

using namespace painttest;

class PainterlyCubify : public geomtest::GeomTest {
protected:
    void SetUp() override
    {
        geomtest::GeomTest::SetUp();
        FillCubeSheet(RZ_CUBIFY_SLOT);
    }
    void TearDown() override
    {
        RZ_UI_FreeTextureData(RZ_CUBIFY_SLOT);
        geomtest::GeomTest::TearDown();
    }
};

namespace {

constexpr const char* kCubify = "RZ_calcPixelCubify";

std::vector<float> Curve(float y0, float y1)
{
    return {0.0f, y0, 0.2f, y0 + (y1 - y0) * 0.2f, 0.4f, y0 + (y1 - y0) * 0.4f, 0.6f, y0 + (y1 - y0) * 0.6f,
            0.8f, y0 + (y1 - y0) * 0.8f, 1.0f, y1};
}

Rows CubeRows(float size, float t, float rim, const std::vector<float>& curve, std::vector<float> combo = {0, 100})
{
    return {{size}, {t}, {rim}, curve, combo};
}

// The cube picture: every cube of every row, means over its covered pixels, later cubes
// over earlier ones. covered (when given) marks the pixels under some cube.
Picture16 RefCubes(const Picture16& src, int w, int h, int s, float t, int g, std::vector<bool>* covered = nullptr)
{
    Picture16 q(src.size(), 0);
    if (covered)
        covered->assign((size_t)w * h, false);
    const int P = g + 1 + 2 * s;
    for (int r = 0; -3 * P + r * (2 * P - s) < h + P; ++r) {
        const int A = -3 * P + r * (2 * P - s), D = r % 2;
        for (int J = D * P - 2 * P; J < D * P + 2 * P + w; J += 2 * P) {
            auto inside = [&](int x, int y, uint16_t* tex) {
                CubeTexel(s, x - (J - P), y - A, tex);
                return x >= 0 && y >= 0 && x < w && y < h && tex[0] != 0;
            };
            uint64_t sum[3] = {0, 0, 0}, n = 0;
            uint16_t tex[3];
            for (int y = A; y < A + 2 * P; ++y)
                for (int x = J - P; x < J + P; ++x)
                    if (inside(x, y, tex)) {
                        for (int c = 0; c < 3; ++c)
                            sum[c] += src[((size_t)y * w + x) * 3 + c];
                        ++n;
                    }
            if (n == 0)
                continue;
            for (int y = A; y < A + 2 * P; ++y)
                for (int x = J - P; x < J + P; ++x)
                    if (inside(x, y, tex)) {
                        if (covered)
                            (*covered)[(size_t)y * w + x] = true;
                        for (int c = 0; c < 3; ++c) {
                            const float v = (src[((size_t)y * w + x) * 3 + c] * t + (1 - t) * (float)(int)(sum[c] / n)) *
                                            tex[c] * 2.2888533e-5f;
                            q[((size_t)y * w + x) * 3 + c] = v > 65535 ? 65535 : (uint16_t)(int)v;
                        }
                    }
        }
    }
    return q;
}

// The reduced blend of source and cube picture through the mask curve.
Picture16 RefBlend(const Picture16& src, const Picture16& q, const std::vector<float>& k)
{
    std::vector<float> table(65536);
    RZ_cubicSplineTable(0, 65536, table.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
    Picture16 out(src.size());
    for (size_t p = 0; p < src.size() / 3; ++p) {
        const float m = table[(int)((float)(src[p * 3] + src[p * 3 + 1] + src[p * 3 + 2]) * 0.33333f) & 0xFFFF];
        for (int c = 0; c < 3; ++c) {
            const float v = (src[p * 3 + c] * (1 - m) + q[p * 3 + c] * m) * RZ_FRAME_TOFLOAT;
            out[p * 3 + c] = v > 1 ? 65535 : (uint16_t)(int)(v * 65535.0f);
        }
    }
    return out;
}

}  // namespace

// Sizes, rims and see-through shares against the reference, reduced exactly, full within a
// level; row layouts whose overlap and staggering matter (the picture is wider and taller
// than several cubes).
TEST_F(PainterlyCubify, FollowsTheReference)
{
    struct Case {
        int w, h;
        float size, t, rim;
    };
    for (const Case& c : {Case{61, 47, 0.43f, 0.0f, 0.125f}, Case{61, 47, 0.0f, 0.3f, 0.0f}, Case{90, 33, 1.0f, 1.0f, 1.0f},
                          Case{40, 71, 0.6f, 0.7f, 0.5f}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.size) + " " + std::to_string(c.rim) + (full ? " full" : ""));
            const Picture16 pic = geomtest::CheckPicture(c.w, c.h);
            const std::vector<float> curve = Curve(0.3f, 0.9f);
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, CubeRows(c.size, c.t, c.rim, curve));
            if (full)
                geomtest::SetGeometry(&rec, 5, geomtest::FarSubtractiveSet());
            const int s = (int)(7.0f * c.size + 1.0f), g = (int)(8.0f * c.rim + 0.05f);
            const Picture16 ref = RefBlend(pic, RefCubes(pic, c.w, c.h, s, c.t, g), curve);
            EXPECT_LE(WorstDifference(RunPaint(kCubify, pic, c.w, c.h, rec), ref), full ? 1 : 0);
        }
}

// Mask 1: the pure cube picture, black where no cube lies; mask 0: the source; a curve in
// between leaves uncovered pixels at S (1 - m); a picture smaller than one cube is one
// clipped cube in its mean colour ("Transparenz" 0).
TEST_F(PainterlyCubify, MaskEdgeCasesAndTinyPictures)
{
    const int w = 50, h = 40;
    const Picture16 pic = geomtest::CheckPicture(w, h);
    std::vector<bool> covered;
    const Picture16 cubes = RefCubes(pic, w, h, 4, 0.0f, 1, &covered);
    const Picture16 pure = RunPaint(kCubify, pic, w, h, testsupport::KernelRecord(w, h, CubeRows(0.43f, 0, 0.125f, Curve(1, 1))));
    EXPECT_EQ(pure, RefBlend(pic, cubes, Curve(1, 1)));
    EXPECT_LE(WorstDifference(pure, cubes), 1) << "the cube picture up to the conversion";
    for (size_t p = 0; p < covered.size(); ++p)
        if (!covered[p]) {
            ASSERT_EQ(pure[p * 3] + pure[p * 3 + 1] + pure[p * 3 + 2], 0) << "black under no cube";
        }
    EXPECT_NE(std::count(covered.begin(), covered.end(), false), 0) << "some pixels lie under no cube";
    const Picture16 none = RunPaint(kCubify, pic, w, h, testsupport::KernelRecord(w, h, CubeRows(0.43f, 0, 0.125f, Curve(0, 0))));
    EXPECT_EQ(none, RefBlend(pic, cubes, Curve(0, 0)));
    EXPECT_LE(WorstDifference(none, pic), 1) << "the source up to the conversion";
    const Picture16 half = RunPaint(kCubify, pic, w, h, testsupport::KernelRecord(w, h, CubeRows(0.43f, 0, 1.0f, Curve(0.5f, 0.5f))));
    std::vector<bool> coveredWide;
    RefCubes(pic, w, h, 4, 0.0f, 8, &coveredWide);
    int gaps = 0;
    for (size_t p = 0; p < coveredWide.size(); ++p)
        if (!coveredWide[p]) {
            ++gaps;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(half[p * 3 + c], (uint16_t)(int)(pic[p * 3 + c] * 0.5f * RZ_FRAME_TOFLOAT * 65535.0f)) << p;
        }
    EXPECT_GT(gaps, (int)covered.size() / 10) << "a wide rim leaves wide gaps";
    // 3 x 2: the pixels under the cube that covers them carry its flat mean times the shading.
    const Picture16 tiny = {1000, 2000, 3000, 5000, 6000, 7000, 9000, 10000, 11000,
                            13000, 14000, 15000, 17000, 18000, 19000, 21000, 22000, 23000};
    EXPECT_LE(WorstDifference(RunPaint(kCubify, tiny, 3, 2, testsupport::KernelRecord(3, 2, CubeRows(1.0f, 0, 0, Curve(1, 1)))),
                              RefCubes(tiny, 3, 2, 8, 0.0f, 0)),
              1);
}

// An empty slot 3, a sheet smaller than 512 x 512 or an 8-bit sheet: -1, nothing written.
TEST_F(PainterlyCubify, RefusesAMissingOrSmallSheet)
{
    const int w = 20, h = 16;
    const Picture16 pic = geomtest::CheckPicture(w, h);
    const RZ_Params rec = testsupport::KernelRecord(w, h, CubeRows(0.43f, 0, 0.125f, Curve(1, 1)));
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        RZ_UI_FreeTextureData(RZ_CUBIFY_SLOT);
        if (variant == 1)
            FillCubeSheet(RZ_CUBIFY_SLOT, 512, 448);
        if (variant == 2)
            RZ_UI_AllocTextureData(RZ_CUBIFY_SLOT, 512, 512, 3, 1);
        int rc = 0;
        EXPECT_EQ(RunPaint(kCubify, pic, w, h, rec, false, &rc), Picture16(pic.size(), 7));
        EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    }
}

TEST_F(PainterlyCubify, StandingChecks)
{
    geomtest::ExpectStandingChecks(geomtest::Standing{kCubify, CubeRows(0.3f, 0.2f, 0.125f, Curve(0.2f, 1.0f)), 5});
}
