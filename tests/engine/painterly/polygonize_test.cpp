// Polygonize against a scalar reference (grid points with their own generator, triangle
// spans, region means, merge, structure and outlines over the gradient field of the
// sharpening module), the edge cases and the standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/RZ_launchguard.h"
#include "engine/painterly/RZ_polygonize.h"
#include "engine/painterly/RZ_relief.h"
#include "engine/sharpen/RZ_gradient.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlyPolygonize : public geomtest::GeomTest {};

namespace {

constexpr const char* kPolygonize = "RZ_calcPixelPolygonize";

// The colour is the outline colour mixed in at border pixels; the other fields fill the record
// rows in the order Record lists them.
struct Settings {
    float radius = 0.1f, fine = 0.2f, relief = 0.0f, corners = 1.0f, border = 0.0f, structure = 0.0f, merge = 0.0f;
    float colour[3] = {0.1f, 0.1f, 0.1f};
};

RZ_Params Record(int w, int h, const Settings& s)
{
    // The rows in order: radius, fine, relief, corners, border, structure, merge, the colour after
    // two leading zeros, then {0, 100}.
    RZ_Params rec = testsupport::KernelRecord(
        w, h,
        {{s.radius}, {s.fine}, {s.relief}, {s.corners}, {s.border}, {s.structure}, {s.merge},
         {0, 0, s.colour[0], s.colour[1], s.colour[2]}, {0, 100}});
    // The outline size is 50 x radius, at least 1: radius 0.1 gives 5.
    FillOutline(&rec, std::max(1, (int)(50.0f * s.radius)));
    return rec;
}

// The edge field: the sharpening module's gradient tasks (exponent 0.5), run here in one band.
std::vector<uint16_t> EdgeField(const Picture16& pic, int w, int h, RZ_Params& rec, int e)
{
    // lum serves as both the luminance input and the output buffer; the three passes must run in
    // this order over the whole picture as a single band.
    std::vector<float> lum((size_t)w * h);
    std::vector<uint16_t> edge((size_t)w * h);
    RZ_GradientV v{};
    v.width = w;
    v.height = h;
    v.source = pic.data();
    v.params = &rec;
    v.exponent = 0.5f;
    v.lum = lum.data();
    v.lumOut = lum.data();
    v.field = edge.data();
    RZ_GradientWeights(&v, e);
    TaskFuncParams tp{};
    tp.pv = &v;
    tp.params = &rec;
    tp.yfrom = 0;
    // The first pass gets a band end of 65536, past any height used here; the later two passes end
    // exactly at h.
    tp.yto = 65536;
    RZ_TaskPre1_calcPixelGradient(tp);
    tp.yto = h;
    RZ_TaskPre2_calcPixelGradient(tp);
    RZ_Task_calcPixelCalcGradient(tp);
    return edge;
}


// The whole patch picture before the relief, written plainly from the description.
Picture16 Reference(const Picture16& pic, int w, int h, const Settings& s, std::vector<int>* labelsOut = nullptr)
{
    RZ_Params rec = Record(w, h, s);
    const int e = std::max(1, (int)(50.0f * s.radius));
    const std::vector<uint16_t> edge = EdgeField(pic, w, h, rec, e);
    // Fine 0 gives 5 cells along the long side and fine 1 gives 200; fine 0.2 gives (int)(7.8 + 5)
    // = 12.
    const int cells = (int)(s.fine * s.fine * 195.0f + 5.0f);
    const int M = std::max(w, h);
    // The short side gets proportionally fewer cells: 48 x 36 at 12 cells gives nx = 12 and ny =
    // 9, while 1000 x 4 gives ny = 0 and no triangles.
    const int nx = (int)((float)w / (float)M * (float)cells), ny = (int)((float)cells * ((float)h / (float)M));
    std::vector<int> label((size_t)w * h, 0);
    int triangles = 0;
    // Corners 1 gives 4, which makes quadrilaterals; 0.98 gives (int)3.99 = 3, which makes
    // triangles.
    const int corners = (int)(s.corners + 3.01f);
    if (nx > 0 && ny > 0) {
        // The generator is consumed point by point in row-major grid order, so the kernel's draws
        // must come in the same sequence.
        RefRand rng;
        // The jitter reaches 40% of a cell and is at least 1: w = 48 with nx = 12 gives (int)(47 /
        // 12 x 0.4) = 1.
        const int jx = std::max(1, (int)((float)(w - 1) / nx * 0.4f)), jy = std::max(1, (int)((float)(h - 1) / ny * 0.4f));
        std::vector<int> PX, PY;
        auto window = [](int n, int cnt, int size, int& a, int& b) {
            // The search window spans about half a cell around grid line n; the first and last
            // lines are pinned to a single pixel at their picture edge.
            a = n == cnt ? size - 1 : n == 0 ? 0 : (int)(((float)n - 0.49f) / cnt * (float)(size - 1));
            b = n == cnt ? size : n == 0 ? 1 : (int)(((float)n + 0.49f) / cnt * (float)(size - 1));
        };
        for (int m = 0; m <= ny; ++m)
            for (int n = 0; n <= nx; ++n) {
                int x0, x1, y0, y1;
                window(n, nx, w, x0, x1);
                window(m, ny, h, y0, y1);
                const int xb = std::clamp((int)((float)n / nx * (float)(w - 1)), 0, w - 1);
                const int yb = std::clamp((int)((float)m / ny * (float)(h - 1)), 0, h - 1);
                // best starts at the edge value of the unjittered base point, while the position
                // itself is jittered next.
                int best = edge[(size_t)yb * w + xb], x = xb, y = yb;
                // Only inner points are jittered, each axis taking two draws (side, then amount),
                // x before y; border points never move, so the corners stay where they are.
                if (n > 0 && n < nx)
                    x = (rng.Next() % 2) ? x + rng.Next() % jx : x - rng.Next() % jx;
                if (m > 0 && m < ny)
                    y = (rng.Next() % 2) ? y + rng.Next() % jy : y - rng.Next() % jy;
                x = std::clamp(x, 0, w - 1);
                y = std::clamp(y, 0, h - 1);
                // Only a strictly larger edge value in the window replaces the position, so ties
                // keep the first one found in row-major order; if none is larger, the jittered
                // point stands.
                for (int yy = std::max(0, y0); yy < std::min(h, y1); ++yy)
                    for (int xx = std::max(0, x0); xx < std::min(w, x1); ++xx)
                        if (edge[(size_t)yy * w + xx] > best)
                            best = edge[(size_t)yy * w + xx], x = xx, y = yy;
                // This maps the pixel index onto 0..w: the last column w - 1 lands on w, so spans
                // reach the right and bottom edges.
                PX.push_back((int)((float)w * ((float)x / (float)(w - 1))));
                PY.push_back((int)((float)h * ((float)y / (float)(h - 1))));
            }
        for (int r = 0; r < ny; ++r)
            for (int q = 0; q < nx; ++q) {
                // a and b are the top corners of the quad and c and d the ones below; the quad
                // splits into triangles abc and bdc.
                const int a = r * (nx + 1) + q, b = a + 1, c = a + nx + 1, d = c + 1;
                for (auto tri : {std::vector<int>{a, b, c}, std::vector<int>{b, d, c}}) {
                    // With 3 corners every triangle is its own region; otherwise both triangles of
                    // a quad share triangles >> 1, which makes one quadrilateral.
                    const int l = corners == 3 ? triangles : triangles >> 1;
                    ++triangles;
                    int ya = std::clamp(std::min({PY[tri[0]], PY[tri[1]], PY[tri[2]]}), 0, h);
                    int yz = std::clamp(std::max({PY[tri[0]], PY[tri[1]], PY[tri[2]]}), 0, h);
                    // Scanline fill: each non-horizontal edge that crosses row i adds its
                    // truncated x, and the span runs from lo up to, but not including, hi.
                    for (int i = ya; i < yz; ++i) {
                        int lo = INT32_MAX, hi = INT32_MIN;
                        for (int k = 0; k < 3; ++k) {
                            int p0 = tri[k], p1 = tri[(k + 1) % 3];
                            if (PY[p0] == PY[p1])
                                continue;
                            if (PY[p0] > PY[p1])
                                std::swap(p0, p1);
                            if (i < PY[p0] || i > PY[p1])
                                continue;
                            const int xe = (int)((float)(i - PY[p0]) * (float)(PX[p1] - PX[p0]) / (float)(PY[p1] - PY[p0]) +
                                                 (float)PX[p0]);
                            lo = std::min(lo, xe);
                            hi = std::max(hi, xe);
                        }
                        // A row that no edge crosses leaves lo at INT32_MAX, so nothing is drawn;
                        // later triangles overwrite earlier ones, and uncovered pixels keep label
                        // 0.
                        for (int x = std::max(0, lo); x < std::min(w, hi); ++x)
                            label[(size_t)i * w + x] = l;
                    }
                }
            }
    }
    // There is at least one region, so a gridless picture becomes label 0 and is painted with the
    // whole picture's mean.
    const int regions = std::max(1, triangles);
    auto means = [&](int count) {
        // Each label gets three channel sums and a count, all in float; a label without pixels
        // gets mean 0, and all means are truncated.
        std::vector<float> sum((size_t)count * 4, 0.0f);
        for (size_t i = 0; i < label.size(); ++i) {
            for (int c = 0; c < 3; ++c)
                sum[(size_t)label[i] * 4 + c] += (float)pic[i * 3 + c];
            sum[(size_t)label[i] * 4 + 3] += 1.0f;
        }
        std::vector<int> m((size_t)count * 3, 0);
        for (int l = 0; l < count; ++l)
            for (int c = 0; c < 3; ++c)
                if (sum[(size_t)l * 4 + 3] > 0.0f)
                    m[(size_t)l * 3 + c] = (int)((1.0f / sum[(size_t)l * 4 + 3]) * sum[(size_t)l * 4 + c]);
        return m;
    };
    std::vector<int> mean = means(regions);
    // T = merge x 4096: merge 1 gives 4096 and merge 0.5 gives 2048.
    const int T = (int)((s.merge * 16.0f) * 256.0f);
    if (T >= 1) {
        const int highest = *std::max_element(label.begin(), label.end());
        std::vector<int> to(highest + 1);
        for (int i = 0; i <= highest; ++i)
            to[i] = i;
        // The merge is greedy and one level deep: each label that is still its own absorbs every
        // later unmerged label whose mean differs from its own by less than T on all three
        // channels, and a label once absorbed absorbs nothing. Halves 3000 apart join at T = 4096
        // but not at 2048.
        for (int i = 0; i <= highest; ++i)
            for (int k = i + 1; k <= highest && to[i] == i; ++k)
                if (to[k] == k && std::abs(mean[i * 3] - mean[k * 3]) < T &&
                    std::abs(mean[i * 3 + 1] - mean[k * 3 + 1]) < T && std::abs(mean[i * 3 + 2] - mean[k * 3 + 2]) < T)
                    to[k] = i;
        for (int& l : label)
            l = to[l];
        // The means are taken again over the joined regions before painting.
        mean = means(highest + 1);
    }
    Picture16 out(pic.size());
    for (size_t i = 0; i < label.size(); ++i)
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)mean[(size_t)label[i] * 3 + c];
    if (s.structure > 0.0f)
        for (size_t i = 0; i < label.size(); ++i) {
            const uint16_t* o = &pic[i * 3];
            uint16_t* d = &out[i * 3];
            const float Lw = rec.lumr * d[0] + rec.lumg * d[1] + rec.lumb * d[2];
            const float Lo = rec.lumr * o[0] + rec.lumg * o[1] + rec.lumb * o[2];
            // f rescales the patch colour so that its luminance moves toward the source pixel's;
            // structure 1 restores the source luminance up to truncation and the 65535 cap. A
            // black patch divides by 0.001 yet stays 0, because its channels are 0.
            const float f = (Lo * s.structure + Lw * (1.0f - s.structure)) / (Lw > 0.0f ? Lw : 0.001f);
            for (int c = 0; c < 3; ++c)
                d[c] = (float)d[c] * f > 65535.0f ? 65535 : (uint16_t)(int)((float)d[c] * f);
        }
    if (s.border > 0.0f) {
        // k is the patch weight in steps of 1/16384: border 1 gives k = 0, so outline pixels take
        // (int)(colour x 65535), for example 32767 for 0.5.
        const int k = (int)((1.0f - s.border) * 16384.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int l = label[(size_t)y * w + x];
                // A pixel is an outline pixel when any of its four neighbours carries another
                // label; neighbours are clamped at the picture edge, so the frame itself draws no
                // outline.
                const bool edgePixel = l != label[(size_t)std::max(0, y - 1) * w + x] ||
                                       l != label[(size_t)std::min(h - 1, y + 1) * w + x] ||
                                       l != label[(size_t)y * w + std::max(0, x - 1)] ||
                                       l != label[(size_t)y * w + std::min(w - 1, x + 1)];
                if (!edgePixel)
                    continue;
                for (int c = 0; c < 3; ++c) {
                    uint16_t& v = out[((size_t)y * w + x) * 3 + c];
                    v = (uint16_t)((v * k + (int)(s.colour[c] * 65535.0f) * (16384 - k)) >> 14);
                }
            }
    }
    if (labelsOut)
        *labelsOut = label;
    return out;
}

// Patches of colour with fine noise: edges for the points to find.
Picture16 PatchPicture(int w, int h, uint32_t seed) { return painttest::PatchPicture(w, h, seed, 7, 6, 2000); }

}  // namespace

// The patch picture of the reference for a table of settings, reduced and full path.
TEST_F(PainterlyPolygonize, FollowsTheScalarReference)
{
    struct Case {
        int w, h;
        Settings s;
    };
    auto S = [](float fine, float corners, float border, float structure, float merge, float radius = 0.1f) {
        Settings s;
        s.fine = fine, s.corners = corners, s.border = border, s.structure = structure, s.merge = merge;
        s.radius = radius;
        s.colour[0] = 0.9f, s.colour[1] = 0.2f, s.colour[2] = 0.05f;
        return s;
    };
    // 50 x 50 at fine 0 has 5 cells a side; 80 x 9 at fine 0.5 has 53 cells along the width and
    // (int)(53 x 9 / 80) = 5 along the height.
    const Case cases[] = {{48, 36, S(0.2f, 1.0f, 0.0f, 0.0f, 0.0f)},   {48, 36, S(0.2f, 0.0f, 0.0f, 0.0f, 0.0f)},
                          {36, 48, S(0.3f, 0.5f, 0.6f, 0.0f, 0.0f)},   {50, 50, S(0.0f, 1.0f, 1.0f, 0.5f, 0.0f)},
                          {61, 47, S(0.25f, 0.0f, 0.3f, 1.0f, 0.2f)},  {61, 47, S(0.25f, 1.0f, 0.0f, 0.0f, 0.6f, 0.02f)},
                          {80, 9, S(0.5f, 1.0f, 0.25f, 0.0f, 0.0f)}};
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " fine " + std::to_string(c.s.fine) +
                         " corners " + std::to_string(c.s.corners) + " border " + std::to_string(c.s.border) +
                         " structure " + std::to_string(c.s.structure) + " merge " + std::to_string(c.s.merge) +
                         (full ? " full" : " reduced"));
            const Picture16 pic = PatchPicture(c.w, c.h, 11);
            RZ_Params rec = Record(c.w, c.h, c.s);
            if (full)
                geomtest::SetGeometry(&rec, 9, geomtest::FarSubtractiveSet());
            const Picture16 ref = Reference(pic, c.w, c.h, c.s);
            // The reduced path must match exactly, the full path within 1.
            EXPECT_LE(WorstDifference(RunPaint(kPolygonize, pic, c.w, c.h, rec), ref), full ? 1 : 0);
            // Guards against a reference that leaves the picture unchanged.
            EXPECT_NE(ref, pic);
        }
}

// The relief lays the wax of radius 0.25 x 50, light at (0.42, 0.42), over the patches.
TEST_F(PainterlyPolygonize, ReliefIsTheWaxOverThePatches)
{
    const int w = 45, h = 38;
    Settings s;
    s.relief = 0.7f;
    s.border = 0.5f;
    const Picture16 pic = PatchPicture(w, h, 4);
    RZ_Params rec = Record(w, h, s);
    Picture16 ref = Reference(pic, w, h, s);
    const Picture16 flat = ref;
    {
        // The wax step runs inside a launch guard's scope, which ends before the kernel runs.
        RZ_LaunchGuard guard;
        RZ_PainterlyWaxStep(w, h, ref.data(), &rec, 0.25f, 0.7f, 0.42f, 0.42f, 0, 100.0f, -1);
    }
    EXPECT_NE(ref, flat);
    // The driver's relief must equal this wax over the reference exactly.
    EXPECT_EQ(RunPaint(kPolygonize, pic, w, h, rec), ref);
}

// "Ecken" 1 on a square gives nx x ny quadrilaterals, below 0.99 twice as many triangles;
// "Feinheit" 0 gives 5 cells along the long side and 1 gives 200.
TEST_F(PainterlyPolygonize, CornersAndCellCounts)
{
    const int w = 64, h = 64;
    const Picture16 pic = PatchPicture(w, h, 2);
    RZ_Params rec = Record(w, h, Settings{});
    const std::vector<uint16_t> edge = EdgeField(pic, w, h, rec, 5);
    std::vector<float> x(RZ_POLYGONIZE_POINTS), y(RZ_POLYGONIZE_POINTS);
    std::vector<int32_t> labels((size_t)w * h);
    for (int cells : {5, 9}) {
        RZ_PolygonizeGrid g;
        g.x = x.data();
        g.y = y.data();
        // Reseeding before each call makes the points repeatable.
        RZ_UI_SetRandomSeed(305419896);
        RZ_PolygonizePoints(edge.data(), w, h, cells, &g);
        EXPECT_EQ(g.nx, cells);
        EXPECT_EQ(g.ny, cells);
        for (int corners : {3, 4}) {
            // Rasterise returns the triangle count 2 x cells x cells for either corner count; only
            // the number of distinct labels halves with 4 corners.
            EXPECT_EQ(RZ_PolygonizeRasterise(g, w, h, corners, labels.data()), 2 * cells * cells);
            const std::set<int32_t> distinct(labels.begin(), labels.end());
            EXPECT_EQ((int)distinct.size(), corners == 4 ? cells * cells : 2 * cells * cells) << cells << " " << corners;
        }
        // Corner points stay in their corners.
        EXPECT_EQ(x[0], 0.0f);
        EXPECT_EQ(y[0], 0.0f);
        EXPECT_EQ(x[(size_t)(cells + 1) * (cells + 1) - 1], 1.0f);
    }
    RZ_PolygonizeGrid g;
    g.x = x.data();
    g.y = y.data();
    std::vector<uint16_t> wide((size_t)1000 * 30, 0);
    // On a 1000 x 30 strip, 200 cells give ny = (int)(200 x 0.03) = 6, and 5 cells give (int)0.15
    // = 0.
    RZ_PolygonizePoints(wide.data(), 1000, 30, 200, &g);
    EXPECT_EQ(g.nx, 200);
    EXPECT_EQ(g.ny, 6);
    RZ_PolygonizePoints(wide.data(), 1000, 30, 5, &g);
    EXPECT_EQ(g.nx, 5);
    EXPECT_EQ(g.ny, 0);
}

// Edge cases through the driver: "Auflösen" 1 joins patches within 4096, a grid without
// cells paints the picture's mean, J = 1 outlines in the border colour exactly, the
// structure keeps black patches black, and every run is repeatable.
TEST_F(PainterlyPolygonize, MergeGridlessBorderAndRepeat)
{
    // Two halves 3000 apart: "Auflösen" 1 makes one patch of the picture's mean.
    const int w = 40, h = 40;
    // The right half is 3000 higher on every channel, so the single merged mean in red is (20000 +
    // 23000) / 2 = 21500.
    Picture16 halves = testsupport::FlatPicture(w, h, 20000, 21000, 22000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                halves[((size_t)y * w + x) * 3 + c] += 3000;
    Settings s;
    s.merge = 1.0f;
    const Picture16 merged = RunPaint(kPolygonize, halves, w, h, Record(w, h, s));
    EXPECT_EQ(merged, Reference(halves, w, h, s));
    // i % 3 picks pixel 0's channel, so every pixel must equal the first.
    for (size_t i = 3; i < merged.size(); ++i)
        ASSERT_EQ(merged[i], merged[i % 3]) << "one patch, at " << i;
    EXPECT_NEAR(merged[0], 21500, 2);
    s.merge = 0.5f;  // T = 2048: the halves stay apart
    const Picture16 apart = RunPaint(kPolygonize, halves, w, h, Record(w, h, s));
    EXPECT_EQ(apart, Reference(halves, w, h, s));
    EXPECT_NE(apart[0], apart[((size_t)(h - 1) * w + w - 1) * 3]);

    // 1000 x 4: ny = 0, one region of the mean; no outline inside it.
    Picture16 strip = testsupport::RampPicture(1000, 4);
    Settings g;
    g.border = 1.0f;
    // The default fine of 0.2 gives 12 cells, and 12 x 4 / 1000 truncates to 0 rows.
    const Picture16 one = RunPaint(kPolygonize, strip, 1000, 4, Record(1000, 4, g));
    const Picture16 ref = Reference(strip, 1000, 4, g);
    EXPECT_EQ(one, ref);
    for (size_t i = 3; i < one.size(); ++i)
        ASSERT_EQ(one[i], one[i % 3]) << i;

    // J = 1: outline pixels take the colour exactly, the rest keep their patch colour.
    const Picture16 pic = PatchPicture(w, h, 8);
    Settings b;
    b.border = 1.0f;
    b.colour[0] = 0.5f, b.colour[1] = 0.25f, b.colour[2] = 1.0f;
    std::vector<int> labels;
    const Picture16 plain = Reference(pic, w, h, Settings{});
    const Picture16 outlined = RunPaint(kPolygonize, pic, w, h, Record(w, h, b));
    // The border changes only outline pixels and never the labels, so the labels from the outlined
    // settings hold for plain as well.
    Reference(pic, w, h, b, &labels);
    int borderPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const bool edge = labels[i] != labels[(size_t)std::max(0, y - 1) * w + x] ||
                              labels[i] != labels[(size_t)std::min(h - 1, y + 1) * w + x] ||
                              labels[i] != labels[(size_t)y * w + std::max(0, x - 1)] ||
                              labels[i] != labels[(size_t)y * w + std::min(w - 1, x + 1)];
            borderPixels += edge;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(outlined[i * 3 + c], edge ? (int)(b.colour[c] * 65535.0f) : plain[i * 3 + c]) << x << "," << y;
        }
    // There must be more outline pixels than one row is wide, so the check cannot pass on an empty
    // outline.
    EXPECT_GT(borderPixels, w);
    // Previewscalingfactor 0 draws no outline (and the gradient radius is 1).
    RZ_Params none = Record(w, h, b);
    // This is compared with radius 0.02, which gives a gradient radius of (int)(50 x 0.02) = 1,
    // and with border 0.
    none.previewscalingfactor = 0.0f;
    FillOutline(&none, 1);
    Settings small;
    small.radius = 0.02f;
    EXPECT_EQ(RunPaint(kPolygonize, pic, w, h, none), Reference(pic, w, h, small));

    // "Struktur" 1: black stays black.
    Settings st;
    st.structure = 1.0f;
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    EXPECT_EQ(RunPaint(kPolygonize, black, w, h, Record(w, h, st)), black);

    // The same input twice gives the same picture; a 1 x 1 picture its own pixel.
    EXPECT_EQ(RunPaint(kPolygonize, pic, w, h, Record(w, h, b)), outlined);
    const Picture16 dot = {1000, 2000, 3000};
    EXPECT_EQ(RunPaint(kPolygonize, dot, 1, 1, Record(1, 1, Settings{})), dot);
}

TEST_F(PainterlyPolygonize, StandingChecks)
{
    Settings s;
    // The rows follow Record's order: radius 0.1, fine 0.3, relief 0.5, corners 0 (triangles),
    // border 0.4, structure 0.3, merge 0.1, an outline colour, then {0, 100}.
    geomtest::Standing st{kPolygonize,
                          {{0.1f}, {0.3f}, {0.5f}, {0.0f}, {0.4f}, {0.3f}, {0.1f}, {0, 0, 0.2f, 0.6f, 0.9f}, {0, 100}},
                          9};
    // The prepare callback fills an outline of size 5 into the record it receives.
    st.prepare = [](RZ_Params* p) { FillOutline(p, 5); };
    st.fullTolerance = 100;  // the relief's full task takes a float centre
    st.survivableFrom = 10;  // the relief's requests come last
    geomtest::ExpectStandingChecks(st);
}
