// Geometry selections: set lists and counts, in-place row form, per-pixel opacity against
// a scalar reference, panorama wrap, the profile cache and the degenerate inputs.
#include "core/RZ_settings.h"
#include "frame/RZ_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// One geometry set as the caller writes it (relative values).
struct GeoSet {
    // Eight floats in the order one set slot holds them in a row. Type 1 is additive and type 2
    // subtractive. Other non-zero types are counted but change no opacity. rx and ry are radii and
    // cx and cy the centre, all as fractions of width and height. sharp, shape and intensity feed
    // the profile.
    float type, rx, ry, sharp, shape, intensity, cx, cy;
};

// Zeroed record on the heap (the record is 13.7 kB) with the sets written into `row`.
std::unique_ptr<RZ_Params> MakeParams(int row, const std::vector<std::pair<int, GeoSet>>& sets)
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    // Zeroing makes every slot type 0, so the only active sets are the ones written below, and the
    // geometry counts and lists start at 0.
    std::memset(p.get(), 0, sizeof(RZ_Params));
    for (const auto& [s, g] : sets) {
        // Each slot takes 8 consecutive floats of the row, so slot s starts at float 8*s; slot 31
        // covers floats 248..255.
        float* P = p->p[row] + 8 * s;
        const float v[8] = {g.type, g.rx, g.ry, g.sharp, g.shape, g.intensity, g.cx, g.cy};
        std::memcpy(P, v, sizeof v);
    }
    return p;
}

// Scalar reference of the selection, written from the formulas in double precision: the
// transformed set, the fixed-point distance entries, the 16384-step profile and the
// combination of additive and subtractive sets.
class Reference {
public:
    // Applies the same transform the preparation writes back into the row (checked in
    // PreparationRewritesTheRowInPlace), but in double and kept on the side instead of in place.
    Reference(int w, int h, bool panorama, const std::vector<std::pair<int, GeoSet>>& sets)
        : w_(w), h_(h), panorama_(panorama)
    {
        for (const auto& [s, g] : sets) {
            // Type 0 marks an unused slot and contributes nothing; every other type is kept,
            // though Opacity only acts on types 1 and 2.
            if (g.type == 0)
                continue;
            Set t;
            t.type = g.type;
            // fx is the reciprocal of the radius in pixels, and the 0.001 keeps it finite for rx
            // 0. Example: rx 0.25, w 200 gives a radius of (0.24975 + 0.001) * 200 = 50.15 pixels
            // and fx of about 0.01994.
            t.fx = 1.0 / ((0.999 * g.rx + 0.001) * w);
            t.fy = 1.0 / ((0.999 * g.ry + 0.001) * h);
            // Sharpness 0 gives power 2.0 and sharpness 1 gives 0.001, so a sharper set keeps its
            // profile near full intensity up to the edge.
            t.power = (1.0 - g.sharp) * 1.999 + 0.001;
            const double gg = 0.999 * g.shape + 0.001;
            // Shape exponent: shape 0 gives 1.002 (rhombus-like), shape 0.5 gives gg 0.5005 and
            // about 2.000016 (ellipse), shape 1 gives (0.5 * 8)^2 + 2 = 18 (close to a rectangle).
            t.e = gg < 0.5 ? 2 * gg + 1 : (gg - 0.5) * 8 * (gg - 0.5) * 8 + 2;
            t.intensity = g.intensity;
            t.cx = g.cx * w;
            t.cy = g.cy * h;
            // The additive count decides what a pixel outside every additive set gets: 0 if any
            // additive set exists, otherwise 1.
            if (g.type == 1)
                ++additive_;
            sets_.push_back(t);
        }
    }

    double Opacity(int x, int y) const
    {
        // -1 means no set of that kind reached the pixel, since any reached set yields v >= 0 for
        // intensities in 0..1.
        double a = -1, b = -1;
        for (const Set& s : sets_) {
            double dx = std::fabs(x - s.cx);
            // In panorama mode the column distance is the smallest of the direct one and those to
            // the copies of the centre shifted by one width left and right; rows are never
            // wrapped.
            if (panorama_)
                dx = std::fmin(dx, std::fmin(std::fabs(x - w_ - s.cx), std::fabs(x + w_ - s.cx)));
            // Each axis distance, scaled to radii, becomes a 2^28 fixed-point entry of d^e,
            // mirroring the engine's integer distance tables.
            const long long c = Entry(dx * s.fx, s.e);
            const long long r = Entry(std::fabs(y - s.cy) * s.fy, s.e);
            // The pixel is inside only while the sum of the two entries stays below 2^28, that is
            // |dx|^e + |dy|^e < 1. An axis beyond one radius yields 2^29 and is always rejected.
            if (c >= (1 << 28) || c + r >= (1 << 28))
                continue;
            // Shifting by 14 maps 0..2^28 onto the 16384 profile steps 0..16383, then m is
            // normalised to 0..1. At the centre both entries are 0, so m is 0 and v equals the
            // intensity.
            const double m = double((c + r) >> 14) / 16383.0;
            // Profile: the root 1/(0.08e + 0.92) softens the distance measure for larger shape
            // exponents, then power shapes the fall-off. With sharp 0 the power is 2.
            const double v =
                std::pow(1.0 - std::pow(m, 1.0 / (0.08 * s.e + 0.92)), s.power) * s.intensity;
            // Overlapping sets of one kind do not add up; the strongest additive and the strongest
            // subtractive value win separately.
            if (s.type == 1)
                a = std::fmax(a, v);
            else if (s.type == 2)
                b = std::fmax(b, v);
        }
        if (a < 0)
            a = additive_ > 0 ? 0 : 1;
        // A subtractive set cuts its value out of the additive result. Example: additive 0.4 under
        // a hole of 0.9 gives -0.5.
        const double o = b >= 0 ? a - b : a;
        // Anything below 0.0025, including negative results, becomes 0, and the top is clipped at
        // 1, so the result is always in 0..1 for finite sets.
        return o < 0.0025 ? 0 : std::fmin(1.0, o);
    }

private:
    struct Set {
        float type;
        double fx, fy, power, e, intensity, cx, cy;
    };
    static long long Entry(double d, double e)
    {
        // d must be non-negative. Inside one radius the entry is at most 2^28; outside it is 2^29,
        // which alone exceeds the acceptance limit in Opacity.
        return d <= 1 ? (long long)(std::pow(d, e) * (1 << 28)) : (1LL << 29);
    }
    int w_, h_;
    bool panorama_;
    int additive_ = 0;
    std::vector<Set> sets_;
};

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine reads the thread count and panorama mode as global settings, so they are
        // saved here and restored in TearDown to keep tests independent.
        savedThreads_ = RZ_UI_GetIdealThreadCount();
        savedPanorama_ = RZ_UI_GetPanoramaMode();
        RZ_UI_SetIdealThreadCount(5);
        RZ_UI_SetPanoramaMode(0);
        // A pending cancel request stops profile building, as ProfileSkippedByCancelIsRebuiltLater
        // shows, so each test starts with it cleared.
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }
    void TearDown() override
    {
        RZ_UI_SetIdealThreadCount(savedThreads_);
        RZ_UI_SetPanoramaMode(savedPanorama_);
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }

    // Prepares `sets` in row 4 of a fresh record and compares every 3rd pixel of the
    // picture (and its last row and column) with the reference.
    void ExpectMatchesReference(int w, int h, const std::vector<std::pair<int, GeoSet>>& sets)
    {
        auto p = MakeParams(4, sets);
        // The preparation must succeed before any opacity is read, because it rewrites row 4 in
        // place and builds the tables the opacity lookup uses.
        ASSERT_EQ(RZ_calcPrepareGeometry(w, h, 4, p.get()), RZ_OK);
        // The reference takes the panorama mode from the same global setting the engine uses, so a
        // test only has to switch the mode once.
        const Reference ref(w, h, RZ_UI_GetPanoramaMode() != 0, sets);
        int mismatches = 0;
        for (int y : Probes(h))
            for (int x : Probes(w)) {
                const float got = RZ_calcGeometryMethodOpacity(x, y, w, h, 4, p.get());
                const double want = ref.Opacity(x, y);
                // The 2e-3 tolerance absorbs float against double rounding and the fixed-point
                // steps. Every mismatch is counted, but only the first five are printed, to keep
                // the output short.
                if (std::fabs(got - want) > 2e-3 && ++mismatches <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << got << " vs " << want;
            }
        EXPECT_EQ(mismatches, 0);
    }

    // Every 3rd coordinate and the last one.
    static std::vector<int> Probes(int n)
    {
        std::vector<int> v;
        // Example: n 23 gives 0, 3, ..., 21, and the check below appends 22; n 97 ends on 96
        // already, so nothing is appended.
        for (int i = 0; i < n; i += 3)
            v.push_back(i);
        // The n > 0 guard keeps back() off an empty vector for zero or negative sizes.
        if (n > 0 && v.back() != n - 1)
            v.push_back(n - 1);
        return v;
    }

    // Defaults only; SetUp overwrites both with the live settings before any test body runs.
    int savedThreads_ = 1;
    int savedPanorama_ = 0;
};

// ---------------------------------------------------------------------------------------
// Lists, counts and the rewritten row
// ---------------------------------------------------------------------------------------

TEST_F(GeometryTest, NoActiveSetLeavesEverythingOpen)
{
    auto p = MakeParams(2, {});
    // A stale non-zero count must not survive: with no active set the preparation writes 0.
    p->geometry_needed = 7;  // whatever the launcher left there is replaced
    ASSERT_EQ(RZ_calcPrepareGeometry(40, 30, 2, p.get()), RZ_OK);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(p->geometry_addam, 0);
    EXPECT_EQ(p->geometry_subam, 0);
    // No slot is active, so nothing is transformed and the row stays all zero.
    for (float v : p->p[2])
        ASSERT_EQ(v, 0.0f);
    // No additive and no subtractive set: the reference rule gives 1 everywhere, probed at
    // corners, edge centres and the middle.
    for (int y : {0, 15, 29})
        for (int x : {0, 20, 39})
            EXPECT_EQ(RZ_calcGeometryMethodOpacity(x, y, 40, 30, 2, p.get()), 1.0f);
}

// The launcher's value for "only set 31 active" is 1 + 31 = 32; the preparation replaces
// it by the number of active sets. Both are non-zero exactly when a set is active.
TEST_F(GeometryTest, OnlyLastSetActiveIsListedAndCounted)
{
    const GeoSet s{1, 0.2f, 0.3f, 0.0f, 0.5f, 0.8f, 0.5f, 0.5f};
    auto p = MakeParams(0, {{31, s}});
    p->geometry_needed = 32;
    ASSERT_EQ(RZ_calcPrepareGeometry(50, 40, 0, p.get()), RZ_OK);
    EXPECT_EQ(p->geometry_needed, 1);
    ASSERT_EQ(p->geometry_addam, 1);
    EXPECT_EQ(p->geometry_addidx[0], 31);
    EXPECT_EQ(p->geometry_subam, 0);
    // (25, 20) is the set's centre 0.5 * 50, 0.5 * 40, so m is 0 and the opacity equals the
    // intensity 0.8.
    EXPECT_NEAR(RZ_calcGeometryMethodOpacity(25, 20, 50, 40, 0, p.get()), 0.8f, 1e-6);
    // At (0, 0) the column distance is 25 pixels against a radius of (0.1998 + 0.001) * 50 =
    // 10.04, so the pixel is outside. Because an additive set exists, the result is 0.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(0, 0, 50, 40, 0, p.get()), 0.0f);
}

TEST_F(GeometryTest, ListsAreAscendingAndOtherTypesOnlyCount)
{
    const GeoSet add{1, 0.1f, 0.1f, 0, 0.5f, 1, 0.2f, 0.2f};
    const GeoSet sub{2, 0.1f, 0.1f, 0, 0.5f, 1, 0.7f, 0.7f};
    const GeoSet odd{3, 0.5f, 0.5f, 0, 0.5f, 1, 0.5f, 0.5f};
    // Slots are given out of order and mixed. The lists must come back sorted by slot, and the
    // type 3 set in slot 17 must be counted but appear in neither list.
    auto p = MakeParams(1, {{9, sub}, {2, add}, {30, add}, {4, sub}, {17, odd}});
    ASSERT_EQ(RZ_calcPrepareGeometry(64, 64, 1, p.get()), RZ_OK);
    EXPECT_EQ(p->geometry_needed, 5);
    ASSERT_EQ(p->geometry_addam, 2);
    EXPECT_EQ(p->geometry_addidx[0], 2);
    EXPECT_EQ(p->geometry_addidx[1], 30);
    ASSERT_EQ(p->geometry_subam, 2);
    EXPECT_EQ(p->geometry_subidx[0], 4);
    EXPECT_EQ(p->geometry_subidx[1], 9);
}

TEST_F(GeometryTest, PreparationRewritesTheRowInPlace)
{
    const GeoSet s{2, 0.25f, 0.5f, 0.3f, 0.75f, 0.6f, 0.4f, 0.9f};
    auto p = MakeParams(3, {{5, s}});
    ASSERT_EQ(RZ_calcPrepareGeometry(200, 100, 3, p.get()), RZ_OK);
    // Slot 5 starts at float 8 * 5 = 40 of row 3.
    const float* P = p->p[3] + 40;
    EXPECT_EQ(P[0], 2.0f);
    // Radius in pixels: (0.999 * 0.25 + 0.001) * 200 = 50.15, stored as its reciprocal.
    EXPECT_NEAR(P[1], 1.0 / ((0.999 * 0.25 + 0.001) * 200), 1e-7);
    EXPECT_NEAR(P[2], 1.0 / ((0.999 * 0.5 + 0.001) * 100), 1e-7);
    // Sharpness 0.3 gives power 0.7 * 1.999 + 0.001 = 1.4003.
    EXPECT_NEAR(P[3], 0.7 * 1.999 + 0.001, 1e-6);
    const double g = 0.999 * 0.75 + 0.001;
    // Shape 0.75 gives g = 0.75025, so the exponent is (0.25025 * 8)^2 + 2 = 2.002^2 + 2, about
    // 6.008.
    EXPECT_NEAR(P[4], (g - 0.5) * 8 * (g - 0.5) * 8 + 2, 1e-5);
    EXPECT_EQ(P[5], 0.6f);
    // Centres are stored in pixels: 0.4 * 200 = 80 and 0.9 * 100 = 90.
    EXPECT_NEAR(P[6], 80.0, 1e-4);
    EXPECT_NEAR(P[7], 90.0, 1e-4);
    // Shape below one half takes the linear branch: 0 gives 1.002.
    auto q = MakeParams(3, {{0, GeoSet{1, 0.5f, 0.5f, 1, 0, 1, 0.5f, 0.5f}}});
    ASSERT_EQ(RZ_calcPrepareGeometry(10, 10, 3, q.get()), RZ_OK);
    // Sharpness 1 gives the smallest power, 0.001.
    EXPECT_NEAR(q->p[3][3], 0.001, 1e-6);
    EXPECT_NEAR(q->p[3][4], 1.002, 1e-6);
}

// ---------------------------------------------------------------------------------------
// Opacity against the reference
// ---------------------------------------------------------------------------------------

TEST_F(GeometryTest, OpacityMatchesReferenceForSetCombinations)
{
    // The additive sets span the shape range: 0.5 gives exponent about 2, 0 gives about 1 and 1
    // gives 18. Two of them also use non-zero sharpness.
    const GeoSet ellipse{1, 0.3f, 0.4f, 0.2f, 0.5f, 0.9f, 0.4f, 0.5f};
    const GeoSet rhombus{1, 0.25f, 0.25f, 0.0f, 0.0f, 0.7f, 0.65f, 0.45f};
    const GeoSet rect{1, 0.2f, 0.15f, 0.6f, 1.0f, 1.0f, 0.2f, 0.8f};
    const GeoSet hole{2, 0.15f, 0.2f, 0.1f, 0.5f, 0.8f, 0.45f, 0.5f};
    const GeoSet wideHole{2, 0.4f, 0.1f, 0.0f, 0.7f, 0.5f, 0.5f, 0.3f};
    const GeoSet odd{3, 0.5f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    const std::vector<std::vector<std::pair<int, GeoSet>>> cases = {
        {{0, ellipse}},                              // additive only
        {{3, hole}},                                 // subtractive only
        {{0, ellipse}, {1, hole}},                   // hole cut into an additive set
        {{0, ellipse}, {6, rhombus}, {2, rect}},     // overlapping additive sets: maximum
        {{0, ellipse}, {5, hole}, {9, wideHole}},    // overlapping subtractive sets: maximum
        {{4, odd}},                                  // other type changes nothing
        {{4, odd}, {7, rhombus}, {31, wideHole}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // 97 x 61 is an odd size, so bands and probe spacing do not line up evenly.
        ExpectMatchesReference(97, 61, cases[i]);
    }
}

TEST_F(GeometryTest, BandSplitDoesNotChangeTheResult)
{
    const std::vector<std::pair<int, GeoSet>> sets = {
        {0, GeoSet{1, 0.3f, 0.3f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f}},
        {1, GeoSet{2, 0.1f, 0.4f, 0.0f, 0.2f, 0.6f, 0.6f, 0.4f}}};
    // One, a few and many threads must all give the same opacities, because the tables are built
    // band by band.
    for (int threads : {1, 3, 64}) {
        SCOPED_TRACE(threads);
        RZ_UI_SetIdealThreadCount(threads);
        ExpectMatchesReference(23, 40, sets);  // 64 bands: more bands than columns or rows
    }
}

TEST_F(GeometryTest, SingleSetEdgeCases)
{
    // Only an additive set: 0 outside, intensity at the centre.
    auto add = MakeParams(0, {{0, GeoSet{1, 0.2f, 0.2f, 0, 0.5f, 0.6f, 0.5f, 0.5f}}});
    ASSERT_EQ(RZ_calcPrepareGeometry(100, 100, 0, add.get()), RZ_OK);
    // The centre gives m = 0, so the opacity is exactly the intensity 0.6.
    EXPECT_NEAR(RZ_calcGeometryMethodOpacity(50, 50, 100, 100, 0, add.get()), 0.6f, 1e-6);
    // 45 pixels from the centre against a radius of about 20.08 pixels: outside the only additive
    // set, so 0.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(5, 50, 100, 100, 0, add.get()), 0.0f);
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(50, 95, 100, 100, 0, add.get()), 0.0f);

    // Only a subtractive set: 1 outside, 0 where its profile exceeds 0.9975.
    auto sub = MakeParams(0, {{0, GeoSet{2, 0.2f, 0.2f, 0, 0.5f, 1.0f, 0.5f, 0.5f}}});
    ASSERT_EQ(RZ_calcPrepareGeometry(100, 100, 0, sub.get()), RZ_OK);
    // At the centre the subtractive value is its intensity 1. With no additive set a is 1, so the
    // result is 1 - 1 = 0.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(50, 50, 100, 100, 0, sub.get()), 0.0f);
    // Outside the hole no set applies, and with no additive set the opacity is 1.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(5, 5, 100, 100, 0, sub.get()), 1.0f);
    // 10 pixels from the centre, d is about 0.498. m is about 0.248, the hole value about 0.53 and
    // the opacity about 0.47, strictly between the two limits.
    const float inside = RZ_calcGeometryMethodOpacity(60, 50, 100, 100, 0, sub.get());
    EXPECT_GT(inside, 0.0f);
    EXPECT_LT(inside, 1.0f);

    // Results below 0.0025 are 0: a faint set, and a hole deeper than the set it cuts.
    auto faint = MakeParams(0, {{0, GeoSet{1, 0.2f, 0.2f, 0, 0.5f, 0.002f, 0.5f, 0.5f}}});
    ASSERT_EQ(RZ_calcPrepareGeometry(100, 100, 0, faint.get()), RZ_OK);
    // The centre value is the intensity 0.002, under the 0.0025 floor.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(50, 50, 100, 100, 0, faint.get()), 0.0f);
    auto deep = MakeParams(0, {{0, GeoSet{1, 0.3f, 0.3f, 0, 0.5f, 0.4f, 0.5f, 0.5f}},
                               {1, GeoSet{2, 0.3f, 0.3f, 0, 0.5f, 0.9f, 0.5f, 0.5f}}});
    ASSERT_EQ(RZ_calcPrepareGeometry(100, 100, 0, deep.get()), RZ_OK);
    // At the common centre 0.4 - 0.9 = -0.5, clamped to 0.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(50, 50, 100, 100, 0, deep.get()), 0.0f);
}

// ---------------------------------------------------------------------------------------
// Panorama wrap
// ---------------------------------------------------------------------------------------

TEST_F(GeometryTest, PanoramaWrapsSetsAroundLeftAndRightEdges)
{
    // Centre on column 0. The radius is (0.0999 + 0.001) * 120, about 12.1 pixels across, and
    // about 18 pixels down.
    const std::vector<std::pair<int, GeoSet>> atLeft = {
        {0, GeoSet{1, 0.1f, 0.3f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f}}};
    const std::vector<std::pair<int, GeoSet>> atRight = {
        {0, GeoSet{2, 0.1f, 0.3f, 0.0f, 0.5f, 1.0f, 0.98f, 0.5f}}};
    const int w = 120, h = 60;

    auto flat = MakeParams(0, atLeft);
    ASSERT_EQ(RZ_calcPrepareGeometry(w, h, 0, flat.get()), RZ_OK);
    // Without wrap the last column is 119 pixels from the centre, far outside, so 0.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(w - 1, 30, w, h, 0, flat.get()), 0.0f);

    RZ_UI_SetPanoramaMode(1);
    auto wrapped = MakeParams(0, atLeft);
    ASSERT_EQ(RZ_calcPrepareGeometry(w, h, 0, wrapped.get()), RZ_OK);
    const float right = RZ_calcGeometryMethodOpacity(w - 1, 30, w, h, 0, wrapped.get());
    // With wrap the shifted copy of the centre is 1 pixel away. d is about 0.083, so the value
    // stays close to the full intensity.
    EXPECT_GT(right, 0.9f);
    // Columns 119 and 1 are both 1 pixel from column 0, one through the wrap and one directly, so
    // they must agree.
    EXPECT_NEAR(right, RZ_calcGeometryMethodOpacity(1, 30, w, h, 0, wrapped.get()), 1e-3);
    // Rows never wrap.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(0, 0, w, h, 0, wrapped.get()), 0.0f);

    ExpectMatchesReference(w, h, atLeft);
    ExpectMatchesReference(w, h, atRight);  // a hole near the right edge reaches column 0
    auto hole = MakeParams(0, atRight);
    ASSERT_EQ(RZ_calcPrepareGeometry(w, h, 0, hole.get()), RZ_OK);
    // The hole's centre is at 117.6. From column 2 the wrapped distance is 2 + 120 - 117.6 = 4.4
    // pixels, so d is about 0.36 and the opacity about 0.28, below 0.5.
    EXPECT_LT(RZ_calcGeometryMethodOpacity(2, 30, w, h, 0, hole.get()), 0.5f);
}

// ---------------------------------------------------------------------------------------
// Profile cache
// ---------------------------------------------------------------------------------------

TEST_F(GeometryTest, ProfileIsReusedUntilPowerShapeOrIntensityChange)
{
    GeoSet s{1, 0.2f, 0.2f, 0.4f, 0.3f, 0.9f, 0.3f, 0.3f};
    auto first = MakeParams(6, {{12, s}});
    ASSERT_EQ(RZ_calcPrepareGeometry(80, 80, 6, first.get()), RZ_OK);
    // The counter is cumulative over the process, so only differences from this baseline are
    // checked.
    const long long built = RZ_geometryProfileBuildCount();

    // Moving and resizing the set reuses the profile.
    s.cx = 0.7f;
    s.cy = 0.6f;
    s.rx = 0.35f;
    // Centre and radius feed only the rewritten row and the distance tables, not the profile, so
    // the slot's stored profile is used again.
    ExpectMatchesReference(80, 80, {{12, s}});
    EXPECT_EQ(RZ_geometryProfileBuildCount(), built);

    // Changing any of the three profile inputs rebuilds exactly that set's profile.
    s.intensity = 0.5f;
    ExpectMatchesReference(80, 80, {{12, s}});
    EXPECT_EQ(RZ_geometryProfileBuildCount(), built + 1);
    // Sharpness changes the power.
    s.sharp = 0.1f;
    ExpectMatchesReference(80, 80, {{12, s}});
    EXPECT_EQ(RZ_geometryProfileBuildCount(), built + 2);
    // Shape changes the exponent.
    s.shape = 0.9f;
    ExpectMatchesReference(80, 80, {{12, s}});
    EXPECT_EQ(RZ_geometryProfileBuildCount(), built + 3);

    // The same triple in another set slot is that slot's own profile.
    ExpectMatchesReference(80, 80, {{12, s}, {13, GeoSet{1, 0.1f, 0.1f, 0.9f, 0.1f, 0.3f,
                                                         0.2f, 0.2f}}});
    // Slot 12 keeps its triple and is reused. Only slot 13 builds, so the count rises by exactly
    // one.
    EXPECT_EQ(RZ_geometryProfileBuildCount(), built + 4);
}

// Tasks are not queued while the engine cancel request is set; a profile that was not
// built then must not count as cached for the next run.
TEST_F(GeometryTest, ProfileSkippedByCancelIsRebuiltLater)
{
    const GeoSet s{1, 0.3f, 0.3f, 0.25f, 0.45f, 0.77f, 0.5f, 0.5f};
    // Another triple first, so that the slot does not already hold this profile.
    ExpectMatchesReference(60, 60, {{20, GeoSet{1, 0.3f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}}});

    // With the cancel request set the preparation still succeeds and counts the set, but the
    // profile work is not queued.
    RZ_UI_SetIsCalculatingCancelRequest(1);
    auto cancelled = MakeParams(0, {{20, s}});
    ASSERT_EQ(RZ_calcPrepareGeometry(60, 60, 0, cancelled.get()), RZ_OK);
    EXPECT_EQ(cancelled->geometry_needed, 1);
    const float o = RZ_calcGeometryMethodOpacity(30, 30, 60, 60, 0, cancelled.get());
    // The profile may be stale here, so only the 0..1 bounds are required, not a particular value.
    EXPECT_TRUE(o >= 0.0f && o <= 1.0f);
    RZ_UI_SetIsCalculatingCancelRequest(0);

    // The baseline is taken after clearing the request; the cancelled run must not have recorded
    // slot 20 as holding this triple.
    const long long built = RZ_geometryProfileBuildCount();
    ExpectMatchesReference(60, 60, {{20, s}});
    EXPECT_EQ(RZ_geometryProfileBuildCount(), built + 1);
}

// ---------------------------------------------------------------------------------------
// Sizes, buffers and degenerate input
// ---------------------------------------------------------------------------------------

TEST_F(GeometryTest, TablesServeSmallerAndLargerPicturesAfterEachOther)
{
    const std::vector<std::pair<int, GeoSet>> sets = {
        {0, GeoSet{1, 0.3f, 0.3f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f}},
        {3, GeoSet{2, 0.2f, 0.2f, 0.0f, 0.0f, 0.7f, 0.3f, 0.6f}}};
    // A wide picture followed by a narrow, taller one, so the tables change shape in both
    // directions between runs.
    ExpectMatchesReference(150, 40, sets);
    ExpectMatchesReference(30, 90, sets);
    // After the buffers are released, the next preparation has to allocate the tables again from
    // nothing.
    RZ_geometryFreeBuffers();
    ExpectMatchesReference(70, 20, sets);
    ExpectMatchesReference(200, 210, sets);
}

TEST_F(GeometryTest, PixelsOutsideThePreparedPictureOrAfterReleaseAreZero)
{
    auto p = MakeParams(0, {});
    ASSERT_EQ(RZ_calcPrepareGeometry(20, 10, 0, p.get()), RZ_OK);
    // No set is active, so the last valid pixel is 1.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(19, 9, 20, 10, 0, p.get()), 1.0f);
    // One column past the width, one row past the height and a negative column all read as 0, not
    // as a table entry.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(20, 5, 20, 10, 0, p.get()), 0.0f);
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(5, 10, 20, 10, 0, p.get()), 0.0f);
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(-1, 0, 20, 10, 0, p.get()), 0.0f);
    // With the tables released even a valid pixel gives 0, until a new preparation runs.
    RZ_geometryFreeBuffers();
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(0, 0, 20, 10, 0, p.get()), 0.0f);
}

TEST_F(GeometryTest, ZeroNegativeSizesAndBadRowsAreHarmless)
{
    const GeoSet s{1, 0.5f, 0.5f, 0, 0.5f, 1, 0.5f, 0.5f};
    const int sizes[][2] = {{0, 0}, {0, 10}, {10, 0}, {-5, 10}, {10, -5}};
    for (const auto& wh : sizes) {
        SCOPED_TRACE(testing::Message() << wh[0] << "x" << wh[1]);
        auto p = MakeParams(0, {{0, s}});
        // An empty or negative picture is not an error. The active set is still counted, but no
        // pixel exists, so the lookup gives 0.
        EXPECT_EQ(RZ_calcPrepareGeometry(wh[0], wh[1], 0, p.get()), RZ_OK);
        EXPECT_EQ(p->geometry_needed, 1);
        EXPECT_EQ(RZ_calcGeometryMethodOpacity(0, 0, wh[0], wh[1], 0, p.get()), 0.0f);
    }
    // Row -1 and one row past the last both fail without touching any row. The counts are reset to
    // 0, so a stale count cannot point at an unprepared row.
    for (int row : {-1, RZ_MAX_PARAMETER}) {
        auto p = MakeParams(0, {{0, s}});
        p->geometry_needed = 1;
        EXPECT_EQ(RZ_calcPrepareGeometry(10, 10, row, p.get()), RZ_ERR_NOBUFFER);
        EXPECT_EQ(p->geometry_needed, 0);
        EXPECT_EQ(p->geometry_addam, 0);
        // Float 1 of row 0 is slot 0's rx, still the raw 0.5 and not its transformed reciprocal.
        EXPECT_EQ(p->p[0][1], 0.5f);  // row 0 untouched
    }
    // A null record reports the same error as a bad row.
    EXPECT_EQ(RZ_calcPrepareGeometry(10, 10, 0, nullptr), RZ_ERR_NOBUFFER);
}

// Values outside 0..1 (degenerate or negative radii, NaN, shapes and sharpness beyond
// their range) never read outside the tables and always give an opacity in 0..1.
TEST_F(GeometryTest, OutOfRangeSetValuesGiveBoundedOpacity)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const GeoSet cases[] = {
        {1, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f},     // smallest radius
        {1, -1.0f, -2.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f},   // negative radius
        {1, 0.3f, 0.3f, 2.0f, 0.5f, 1.0f, 0.5f, 0.5f},     // sharpness beyond 1
        {1, 0.3f, 0.3f, 0.0f, -3.0f, 1.0f, 0.5f, 0.5f},    // shape exponent below 0
        {1, 0.3f, 0.3f, 0.0f, -11.0f, 1.0f, 0.5f, 0.5f},   // profile root near 1/0
        {1, 0.3f, 0.3f, 0.0f, 0.5f, 5.0f, 0.5f, 0.5f},     // intensity beyond 1
        {1, nan, 0.3f, nan, nan, nan, nan, 0.5f},
        {2, 0.3f, inf, 0.0f, inf, -inf, 0.5f, inf},
        {1, 0.3f, 0.3f, 0.0f, 0.5f, 1.0f, -40.0f, 3e9f},   // centre far outside
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        // Each bad set gets its own slot, and a regular hole in slot 31 is added, so the additive,
        // subtractive and combining paths all see it.
        auto p = MakeParams(0, {{int(i), cases[i]}, {31, GeoSet{2, 0.2f, 0.2f, 0, 0.5f, 1,
                                                                 0.4f, 0.4f}}});
        ASSERT_EQ(RZ_calcPrepareGeometry(41, 33, 0, p.get()), RZ_OK);
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 41; ++x) {
                const float o = RZ_calcGeometryMethodOpacity(x, y, 41, 33, 0, p.get());
                ASSERT_TRUE(o >= 0.0f && o <= 1.0f) << x << "," << y << ": " << o;
            }
    }
    // The smallest radius still covers its centre pixel.
    auto tiny = MakeParams(0, {{0, cases[0]}});
    ASSERT_EQ(RZ_calcPrepareGeometry(1000, 1000, 0, tiny.get()), RZ_OK);
    // At the centre d is 0, so the value is the intensity 1.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(500, 500, 1000, 1000, 0, tiny.get()), 1.0f);
    // Two pixels away d is 2, outside the radius, and with an additive set present the result is
    // 0.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(502, 500, 1000, 1000, 0, tiny.get()), 0.0f);
}

// ---------------------------------------------------------------------------------------
// Blend
// ---------------------------------------------------------------------------------------

TEST_F(GeometryTest, BlendMixesEffectIntoBaseByOpacity)
{
    const RZ_float3 base{0.2f, 0.4f, 1.0f}, effect{1.0f, 0.0f, 0.5f};
    // The result is base * (1 - o) + effect * o per channel. x: 0.2 * 0.75 + 1 * 0.25 = 0.4; y:
    // 0.4 * 0.75 = 0.3; z: 0.75 + 0.125 = 0.875.
    const RZ_float3 r = RZ_calcGeometryMethodBlend(base, effect, 0.25f);
    EXPECT_FLOAT_EQ(r.x, 0.4f);
    EXPECT_FLOAT_EQ(r.y, 0.3f);
    EXPECT_FLOAT_EQ(r.z, 0.875f);

    auto p = MakeParams(0, {{0, GeoSet{1, 0.2f, 0.2f, 0, 0.5f, 0.6f, 0.5f, 0.5f}}});
    ASSERT_EQ(RZ_calcPrepareGeometry(100, 100, 0, p.get()), RZ_OK);
    // At the set's centre the opacity is the intensity 0.6, so the effect gets weight 0.6 and the
    // base 0.4.
    const RZ_float3 inside = RZ_calcGeometryMethod(base, effect, 50, 50, 100, 100, 0, p.get());
    EXPECT_NEAR(inside.x, 1.0f * 0.6f + 0.2f * 0.4f, 1e-6);
    const RZ_float3 outside = RZ_calcGeometryMethod(base, effect, 2, 2, 100, 100, 0, p.get());
    // (2, 2) is outside the only additive set, so the opacity is 0 and the base comes back
    // unchanged.
    EXPECT_FLOAT_EQ(outside.z, base.z);
}

}  // namespace
