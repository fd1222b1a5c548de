// Brush drawing and baroque painting against a recursive scalar reference of the ring
// seeding and both fills (their visiting orders decide the region shapes), the Part's edge
// cases and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_settings.h"
#include "engine/painterly/RZ_relief.h"
#include "engine/painterly/RZ_segmentpaint.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlySegment : public geomtest::GeomTest {};

namespace {

constexpr const char* kPainting = "RZ_calcPixelPainting";
constexpr const char* kOelbild = "RZ_calcPixelOelbild";

// The fills written as plain recursion, exactly in the order of the description.
struct Ref {
    int w, h;
    bool pano;
    std::vector<int> label;
    const Picture16* rgb = nullptr;
    std::vector<int> lum;
    int r0[3] = {0, 0, 0};
    int limit = 1, sharp = 0, n = 0;

    int Wrap(int x) const { return pano ? (x + w) % w : x; }
    void Brush(int x, int y, int k, float t, int l)
    {
        if (k >= limit)
            return;
        const int ti = (int)t;
        for (int c = 0; c < 3; ++c)
            if (std::abs(r0[c] - (int)(*rgb)[((size_t)y * w + x) * 3 + c]) > ti)
                return;
        label[(size_t)y * w + x] = l;
        const float tn = t * 0.998f;
        const int nb[4][2] = {{x, y - 1}, {Wrap(x - 1), y}, {Wrap(x + 1), y}, {x, y + 1}};
        for (const auto& p : nb)
            if (p[0] >= 0 && p[0] < w && p[1] >= 0 && p[1] < h && label[(size_t)p[1] * w + p[0]] == -1)
                Brush(p[0], p[1], k + 1, tn, l);
    }
    void Baroque(int x, int y, int k, int r)
    {
        if (pano)
            x = (x + w) % w;
        if (x < 0 || y < 0 || x >= w || y >= h || k >= limit || label[(size_t)y * w + x] != -1)
            return;
        const int Y = lum[(size_t)y * w + x];
        if (std::abs(r - Y) > sharp - k)
            return;
        label[(size_t)y * w + x] = n;
        static const int xa[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, ya[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        int gx[8], gy[8], gl[8], m = 0;
        for (int c = 0; c < 8; ++c) {
            const int nx = pano ? (x + xa[c] + w) % w : x + xa[c], ny = y + ya[c];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || label[(size_t)ny * w + nx] != -1)
                continue;
            gx[m] = nx, gy[m] = ny, gl[m++] = lum[(size_t)ny * w + nx];
        }
        for (int a = 0; a < m; ++a)
            for (int b = 0; b + 1 < m - a; ++b)
                if (gl[b] > gl[b + 1]) {
                    std::swap(gl[b], gl[b + 1]);
                    std::swap(gx[b], gx[b + 1]);
                    std::swap(gy[b], gy[b + 1]);
                }
        for (int j = 0; j < m; ++j)
            Baroque(gx[j], gy[j], k + 1, Y);
    }
};

// Labels of the whole picture: rings about (w >> 1, h >> 1), each top down, left to right.
std::vector<int> RefLabels(const Picture16& pic, int w, int h, bool baroque, int limit, float t0, int sharp, bool pano,
                           std::vector<size_t>* seeds = nullptr)
{
    Ref r{w, h, pano, std::vector<int>((size_t)w * h, -1), nullptr, {}};
    r.rgb = &pic;
    r.limit = limit;
    r.sharp = sharp;
    for (size_t i = 0; i < (size_t)w * h; ++i)
        r.lum.push_back((pic[i * 3] + 2 * pic[i * 3 + 1] + pic[i * 3 + 2]) >> 2);
    const int cx = w >> 1, cy = h >> 1;
    int next = 0;
    for (int ring = 0; ring <= std::max(w, h) >> 1; ++ring)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (std::max(std::abs(x - cx), std::abs(y - cy)) != ring || r.label[(size_t)y * w + x] != -1)
                    continue;
                if (seeds)
                    seeds->push_back((size_t)y * w + x);
                if (baroque) {
                    r.n = next++;
                    r.Baroque(x, y, 0, r.lum[(size_t)y * w + x]);
                } else {
                    for (int c = 0; c < 3; ++c)
                        r.r0[c] = pic[((size_t)y * w + x) * 3 + c];
                    r.Brush(x, y, 0, t0, next++);
                }
            }
    return r.label;
}

// Every pixel in its region's mean: single-precision sums in row order, int((1 / c) x sum).
Picture16 RefPaint(const Picture16& pic, const std::vector<int>& label)
{
    const size_t n = label.size();
    std::vector<float> sum(n * 3, 0.0f);
    std::vector<int> count(n, 0);
    for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[(size_t)label[i] * 3 + c] += (float)pic[i * 3 + c];
        ++count[label[i]];
    }
    Picture16 out(pic.size());
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)(int)((1.0f / (float)count[label[i]]) * sum[(size_t)label[i] * 3 + c]);
    return out;
}

int Limit(float v) { return (int)(powf(v, 1.2f) * 1000.0f + 1.0f); }
int Sharp(float v) { return (int)(((0.04f * v) * 3.0f) * 65535.0f); }

// A picture with patches to find: blocks of 6 x 5 of one noisy colour each, plus fine noise.
Picture16 PatchPicture(int w, int h, uint32_t seed) { return painttest::PatchPicture(w, h, seed, 6, 5, 3000); }

}  // namespace

// Brush drawing: labels and means of the recursive reference, panorama off and on, at sizes
// with odd and even centres; the reduced pass exact, the full one within a level.
TEST_F(PainterlySegment, BrushDrawingFollowsTheRecursiveFill)
{
    struct Case {
        int w, h;
        float pinsel, schaerfe;
        bool pano;
    };
    for (const Case& c : {Case{31, 20, 0.1f, 0.3f, false}, Case{31, 20, 0.1f, 0.3f, true}, Case{40, 33, 0.5f, 0.15f, false},
                          Case{40, 33, 0.02f, 0.5f, true}, Case{1, 9, 0.5f, 0.5f, false}, Case{64, 2, 0.3f, 0.2f, true}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.pano ? " panorama" : "") +
                         (full ? " full" : " reduced"));
            const Picture16 pic = PatchPicture(c.w, c.h, 5);
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {{c.pinsel}, {c.schaerfe}, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 3, geomtest::FarSubtractiveSet());
            const Picture16 ref = RefPaint(
                pic, RefLabels(pic, c.w, c.h, false, Limit(c.pinsel), (0.6f * c.schaerfe) * 65535.0f, 0, c.pano));
            const Picture16 out = RunPaint(kPainting, pic, c.w, c.h, rec, c.pano);
            EXPECT_LE(WorstDifference(out, ref), full ? 1 : 0);
            EXPECT_NE(ref, pic) << "the case paints something";
        }
}

// The Part's edge cases of the brush drawing.
TEST_F(PainterlySegment, BrushDrawingEdgeCases)
{
    const int w = 23, h = 17;
    const Picture16 pic = PatchPicture(w, h, 9);
    // "Pinsel" 0: one level, every pixel its own region.
    EXPECT_EQ(RunPaint(kPainting, pic, w, h, testsupport::KernelRecord(w, h, {{0.0f}, {1.0f}, {0, 100}})), pic);
    // A 1 x 1 picture gives the source.
    const Picture16 one = {1234, 40000, 65535};
    EXPECT_EQ(RunPaint(kPainting, one, 1, 1, testsupport::KernelRecord(1, 1, {{1.0f}, {1.0f}, {0, 100}})), one);
    // "Schärfe" 0 joins only exact equals: two flat halves stay apart, the seam stays sharp.
    Picture16 halves = testsupport::FlatPicture(w, h, 1000, 2000, 3000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            halves[((size_t)y * w + x) * 3] = 1001;
    EXPECT_EQ(RunPaint(kPainting, halves, w, h, testsupport::KernelRecord(w, h, {{1.0f}, {0.0f}, {0, 100}})), halves);
}

// A one-colour 64 x 64 picture: the regions are the shapes of the depth-first walk (the
// explicit stack against the recursion), chains at most N long, and the golden counts of
// that walk.
TEST_F(PainterlySegment, OneColourRegionsAreTheWalksShapes)
{
    const int w = 64, h = 64;
    const Picture16 pic = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    for (float pinsel : {0.01f, 0.05f, 0.2f})
        for (bool pano : {false, true}) {
            SCOPED_TRACE(std::to_string(pinsel) + (pano ? " panorama" : ""));
            const int limit = Limit(pinsel);
            std::vector<size_t> seeds;
            const std::vector<int> ref = RefLabels(pic, w, h, false, limit, 0.0f, 0, pano, &seeds);
            std::vector<int32_t> labels((size_t)w * h, -1);
            std::vector<char> stack((size_t)limit * RZ_PaintingFrameBytes());
            RZ_PaintingFill f;
            f.width = w;
            f.height = h;
            f.labels = labels.data();
            f.rgb = pic.data();
            f.ir0 = f.ig0 = f.ib0 = 30000;
            f.maxiter = limit;
            f.panorama = pano;
            f.stack = stack.data();
            // The same seeds in the same order as the reference.
            const int next = (int)seeds.size();
            for (int l = 0; l < next; ++l)
                RZ_calcPaintingRecursion(f, (int)(seeds[l] % w), (int)(seeds[l] / w), l, 0.0f);
            EXPECT_EQ(std::vector<int>(labels.begin(), labels.end()), ref);
            EXPECT_EQ(ref[(size_t)(h / 2) * w + w / 2], 0) << "the centre seeds label 0";
        }
    // Golden: N = 4 at "Pinsel" 0.01. The centre's region is the walk's tree, chains of at
    // most 4 pixels: up to (32, 29), then branches left and right, down to (32, 35): 21
    // pixels, no square.
    const std::vector<int> ref = RefLabels(pic, w, h, false, Limit(0.01f), 0.0f, 0, false);
    EXPECT_EQ(Limit(0.01f), 4);
    EXPECT_EQ(std::count(ref.begin(), ref.end(), 0), 21);
    for (auto p : {std::pair{32, 29}, {31, 30}, {33, 30}, {30, 31}, {34, 31}, {30, 33}, {34, 33}, {32, 35}})
        EXPECT_EQ(ref[(size_t)p.second * w + p.first], 0) << p.first << "," << p.second;
    for (auto p : {std::pair{32, 28}, {31, 29}, {29, 32}, {35, 32}, {31, 35}})
        EXPECT_NE(ref[(size_t)p.second * w + p.first], 0) << p.first << "," << p.second;
}

// Baroque painting: the painting of the reference fill with the wax relief over it, which
// the driver runs with the Part's rows (radius "Relief", sharpness 0.5, light from
// "Lichtquelle", the combo and the geometry).
TEST_F(PainterlySegment, BaroqueFollowsTheRecursiveFillUnderTheRelief)
{
    struct Case {
        int w, h;
        float pinsel, schaerfe, lx, ly;
        bool pano;
    };
    for (const Case& c : {Case{37, 29, 0.5f, 0.3f, 0.2f, 0.2f, false}, Case{37, 29, 0.5f, 0.6f, 0.8f, 0.1f, true}, Case{37, 29, 0.5f, 0.03f, 0.8f, 0.1f, false},
                          Case{20, 41, 0.05f, 1.0f, 0.5f, 0.5f, false}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.pano ? " panorama" : "") +
                         (full ? " full" : " reduced"));
            // Ramp, or coarse levels whose many equal luminances test the order among ties.
            Picture16 pic = testsupport::RampPicture(c.w, c.h);
            if (c.pinsel > 0.4f)
                for (uint16_t& v : pic = PatchPicture(c.w, c.h, 3))
                    v = (uint16_t)(v / 400 * 400);
            RZ_Params rec =
                testsupport::KernelRecord(c.w, c.h, {{0.1f}, {c.pinsel}, {c.schaerfe}, {c.lx, c.ly}, {0, 100}});
            FillOutline(&rec, (int)(50.0f * 0.1f));
            if (full)
                geomtest::SetGeometry(&rec, 5, geomtest::FarSubtractiveSet());
            const std::vector<int> labels = RefLabels(pic, c.w, c.h, true, Limit(c.pinsel), 0, Sharp(c.schaerfe), c.pano);
            Picture16 ref = RefPaint(pic, labels);
            RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
            {
                RZ_LaunchGuard guard;
                RZ_PainterlyWaxStep(c.w, c.h, ref.data(), &rec, 0.1f, 0.5f, 0.3f * c.lx + 0.35f, 0.3f * c.ly + 0.35f, 0,
                                    100.0f, 5);
            }
            RZ_UI_SetPanoramaMode(0);
            const Picture16 out = RunPaint(kOelbild, pic, c.w, c.h, rec, c.pano);
            EXPECT_LE(WorstDifference(out, ref), full ? 2 : 0);
            int regions = 0;
            for (int l : labels)
                regions = std::max(regions, l + 1);
            EXPECT_GT(regions, 1);
            EXPECT_LT(regions, c.w * c.h / 2) << "the fill joins pixels";
        }
}

// The baroque fill follows a smooth gradient until the level eats the tolerance: on a ramp
// of 1 per column a chain reaches S levels; a step larger than S never joins.
TEST_F(PainterlySegment, BaroqueChainsStopWhenTheLevelEatsTheTolerance)
{
    const int w = 200, h = 1;
    Picture16 ramp((size_t)w * 3);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            ramp[(size_t)x * 3 + c] = (uint16_t)(x * 40);  // luminance step 40 per column
    const int S = Sharp(0.01f);  // 78: levels up to S - 40 = 38 accept a step of 40
    const std::vector<int> labels = RefLabels(ramp, w, h, true, Limit(1.0f), 0, S, false);
    // The centre seed walks left first (darker), one column per level, while 40 <= S - k.
    int left = 0;
    while (100 - left - 1 >= 0 && labels[(size_t)(100 - left - 1)] == 0)
        ++left;
    EXPECT_EQ(S, 78);
    EXPECT_EQ(left, S - 40);
    EXPECT_EQ(labels[(size_t)(100 + S - 40)], 0) << "and as far to the right";
    EXPECT_NE(labels[(size_t)(100 + S - 39)], 0);
    // With a tolerance below the step no pixel joins another.
    const std::vector<int> apart = RefLabels(ramp, w, h, true, Limit(1.0f), 0, 39, false);
    EXPECT_EQ(*std::max_element(apart.begin(), apart.end()), w - 1);
}

TEST_F(PainterlySegment, StandingChecks)
{
    geomtest::Standing brush{kPainting, {{0.05f}, {0.4f}, {0, 100}}, 3};
    geomtest::ExpectStandingChecks(brush);
    geomtest::Standing baroque{kOelbild, {{0.1f}, {0.3f}, {0.5f}, {0.2f, 0.7f}, {0, 100}}, 5};
    baroque.prepare = [](RZ_Params* p) { FillOutline(p, 5); };
    // The relief's full task takes a float centre (see the relief tests).
    baroque.fullTolerance = 100;
    // The relief's buffer requests come last; without them the painting stays unrelieved.
    baroque.survivableFrom = 6;
    geomtest::ExpectStandingChecks(baroque);
}
