// Pencil and colour-pencil drawing against a scalar reference of their window rule, with
// the edge cases of the windowed scheme (clipping, panorama wrap, narrow pictures) and
// the family's standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/frame/RZ_curves.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlyPencil : public geomtest::GeomTest {};

namespace {

// A six-point curve row of the constant g, or through the diagonal when g < 0.
std::vector<float> Curve(float g)
{
    std::vector<float> c(12);
    for (int i = 0; i < 6; ++i) {
        c[2 * i] = i / 5.0f;
        c[2 * i + 1] = g < 0 ? i / 5.0f : g;
    }
    return c;
}

Rows PencilRows(float strength, float hardness, float g)
{
    return {{strength}, {hardness}, Curve(g), {0, 100}};
}

struct Reference {
    Picture16 out;
    std::vector<char> ambiguous;  // t within 1e-4 of 0: the threshold decides by float rounding
};

// The drawing of one picture by the Part's rule, in double precision; `full` gives the
// float blend path (truncated 65535 x value), else the reduced form on 16-bit levels.
Reference Draw(const Picture16& src, int w, int h, const RZ_Params& rec, bool colour, bool panorama, bool full)
{
    const double e1 = 1.0 - (0.16 * rec.p[0][0] + 0.74) + 0.001;
    const double e2 = (1.0 - rec.p[1][0]) * 0.5 + 0.4;
    const int k = std::max(2, (int)(25.0f * rec.previewscalingfactor * rec.unit_kernel_multiplier));
    std::vector<float> curve(65536);
    const float* cr = rec.p[2];
    RZ_cubicSplineTable(0, 65536, curve.data(), cr[0], cr[2], cr[4], cr[6], cr[8], cr[10], cr[1], cr[3], cr[5], cr[7],
                        cr[9], cr[11]);
    Reference r{Picture16(src.size()), std::vector<char>((size_t)w * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const int lc = Lum(src, i, rec);
            double sum = 0;
            int n = 0;
            Window(rec, w, h, x, y, k, 1, panorama, false, [&](int cx, int cy) {
                sum += std::pow(std::abs(Lum(src, (size_t)cy * w + cx, rec) - lc) / 65535.0, e1);
                ++n;
            });
            const double t = (sum / n - 0.4) * 1.66666;
            r.ambiguous[i] = std::abs(t) < 1e-4;
            const double lambda = t < 0 ? 0.0 : std::pow((int)(t * 65535) / 65535.0, e2);
            const double G = curve[lc];
            for (int c = 0; c < 3; ++c) {
                const double S = src[i * 3 + c], s = S / 65535.0;
                const double ink = colour ? s : 0.0;
                double v = s * (1 - G) + G * (ink * lambda + 1 - lambda);
                v = std::min(65535.0, std::max(0.0, v * 65535.0));
                r.out[i * 3 + c] = (uint16_t)(int)v;
            }
            (void)full;
        }
    return r;
}

const char* Name(bool colour) { return colour ? "RZ_calcPixelColorPencilPaint" : "RZ_calcPixelPencilPaint"; }

}  // namespace

// Both kernels and both paths against the reference: widths 1, 7, 61 and 300 (the split
// task on all-border rows, rows with a short inner run and long ones), panorama off and on,
// a 25 x 3 picture at the full radius 25, the smallest radius 2 from a tiny preview scale,
// flat pictures and the curve at 0, 0.5, 1 and the identity.
TEST_F(PainterlyPencil, DrawsTheWindowRuleAtEveryPixel)
{
    struct Case {
        const char* label;
        int w, h;
        Picture16 pic;
        Rows rows;
        float scale;
        bool panorama;
    };
    const std::vector<Case> cases = {
        {"step 61x23 defaults", 61, 23, StepPicture(61, 23, 9000, 52000), PencilRows(0.75f, 0.5f, 1), 1, false},
        {"step 61x23 panorama", 61, 23, StepPicture(61, 23, 9000, 52000), PencilRows(0.75f, 0.5f, 1), 1, true},
        {"noise 1x40", 1, 40, testsupport::NoisePicture(1, 40, 3), PencilRows(0.3f, 0.9f, 1), 1, false},
        {"noise 1x40 panorama", 1, 40, testsupport::NoisePicture(1, 40, 3), PencilRows(0.3f, 0.9f, 1), 1, true},
        {"noise 7x30", 7, 30, testsupport::NoisePicture(7, 30, 4), PencilRows(1.0f, 0.0f, -1), 1, false},
        {"noise 7x30 panorama", 7, 30, testsupport::NoisePicture(7, 30, 4), PencilRows(1.0f, 0.0f, -1), 1, true},
        {"step 300x4", 300, 4, StepPicture(300, 4, 1000, 60000), PencilRows(0.75f, 0.2f, -1), 1, false},
        {"step 300x4 panorama", 300, 4, StepPicture(300, 4, 1000, 60000), PencilRows(0.75f, 0.2f, -1), 1, true},
        {"25x3 radius 25 panorama", 25, 3, testsupport::NoisePicture(25, 3, 5), PencilRows(0.75f, 0.5f, 1), 1, true},
        {"radius 2 from scale 0.04", 31, 17, StepPicture(31, 17, 9000, 52000), PencilRows(0.75f, 0.5f, 0.5f), 0.04f,
         false},
        {"flat, curve 1 (white)", 19, 9, testsupport::FlatPicture(19, 9, 30000, 20000, 10000), PencilRows(0.75f, 0.5f, 1),
         1, false},
        {"flat, curve 0.5", 19, 9, testsupport::FlatPicture(19, 9, 30000, 20000, 10000),
         PencilRows(0.75f, 0.5f, 0.5f), 1, false},
        {"edge, curve 0 (source)", 61, 23, StepPicture(61, 23, 9000, 52000), PencilRows(0.75f, 0.5f, 0), 1, false},
    };
    for (const Case& c : cases)
        for (bool colour : {false, true})
            for (bool full : {false, true}) {
                SCOPED_TRACE(std::string(c.label) + (colour ? " colour" : " pencil") + (full ? " full" : " reduced"));
                RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
                rec.previewscalingfactor = c.scale;
                FillOutline(&rec, (int)(25.0f * c.scale));
                if (full)
                    geomtest::SetGeometry(&rec, 4, geomtest::FarSubtractiveSet());
                int rc = -9;
                const Picture16 out = RunPaint(Name(colour), c.pic, c.w, c.h, rec, c.panorama, &rc);
                EXPECT_EQ(rc, 0);
                const Reference ref = Draw(c.pic, c.w, c.h, rec, colour, c.panorama, full);
                EXPECT_LE(WorstDifference(out, ref.out, [&](size_t i) { return !ref.ambiguous[i]; }), 2);
            }
}

// The flat picture's closed form s (1 - G) + G and the stroke of a hard edge, pinned by
// numbers rather than by the reference: white paper where G = 1, the source where G = 0,
// dark pencil strokes at the edge, the colour pencil's strokes in the pixel's colour.
TEST_F(PainterlyPencil, FlatPaperAndEdgeStrokes)
{
    const int w = 41, h = 9;
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 20000, 10000);
    for (const char* name : {"RZ_calcPixelPencilPaint", "RZ_calcPixelColorPencilPaint"}) {
        SCOPED_TRACE(name);
        const Picture16 white = RunPaint(name, flat, w, h, testsupport::KernelRecord(w, h, PencilRows(0.75f, 0.5f, 1)));
        EXPECT_EQ(white, testsupport::FlatPicture(w, h, 65535, 65535, 65535));
        const Picture16 half = RunPaint(name, flat, w, h, testsupport::KernelRecord(w, h, PencilRows(0.75f, 0.5f, 0.5f)));
        EXPECT_NEAR(half[0], 30000 * 0.5 + 32767.5, 1.0);
        EXPECT_NEAR(half[2], 10000 * 0.5 + 32767.5, 1.0);
        EXPECT_EQ(RunPaint(name, flat, w, h, testsupport::KernelRecord(w, h, PencilRows(0.75f, 0.5f, 0))), flat);
    }
    const Picture16 edge = StepPicture(w, h, 2000, 63000);
    const RZ_Params rec = testsupport::KernelRecord(w, h, PencilRows(1.0f, 0.5f, 1));
    const Picture16 pencil = RunPaint("RZ_calcPixelPencilPaint", edge, w, h, rec);
    const Picture16 colour = RunPaint("RZ_calcPixelColorPencilPaint", edge, w, h, rec);
    const size_t at = ((size_t)4 * w + w / 2) * 3, far = ((size_t)4 * w + w - 1) * 3;
    EXPECT_LT(pencil[at], 55000) << "a stroke at the edge";
    EXPECT_EQ(pencil[at], pencil[at + 2]) << "grey";
    EXPECT_EQ(pencil[far], 65535) << "paper away from the edge";
    EXPECT_GT(colour[at], colour[at + 2]) << "the colour pencil inks in the pixel's colour";
}

// Panorama: column 0 reads column w - 1 (a bright right half draws a stroke at the left
// edge only when the edges meet); rows never wrap (a bright lower half leaves row 0 alone).
TEST_F(PainterlyPencil, PanoramaWrapsColumnsButNotRows)
{
    const int w = 64, h = 60;
    const Picture16 pic = StepPicture(w, h, 5000, 65535);
    const RZ_Params rec = testsupport::KernelRecord(w, h, PencilRows(1.0f, 0.5f, 1));
    const Picture16 off = RunPaint("RZ_calcPixelPencilPaint", pic, w, h, rec, false);
    const Picture16 on = RunPaint("RZ_calcPixelPencilPaint", pic, w, h, rec, true);
    const size_t first = ((size_t)30 * w) * 3;
    EXPECT_EQ(off[first], 65535);
    EXPECT_LT(on[first], 65535) << "column 0 sees column w - 1";

    Picture16 rows = testsupport::FlatPicture(w, h, 5000, 5000, 5000);
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                rows[((size_t)y * w + x) * 3 + c] = 65535;
    const Picture16 pano = RunPaint("RZ_calcPixelPencilPaint", rows, w, h, rec, true);
    EXPECT_EQ(pano[(size_t)10 * 3], 65535) << "row 0 does not see row h - 1";
    EXPECT_LT(pano[((size_t)(h / 2) * w + 10) * 3], 65535) << "the stroke of the edge itself";
}

TEST_F(PainterlyPencil, StandingChecks)
{
    for (const char* name : {"RZ_calcPixelPencilPaint", "RZ_calcPixelColorPencilPaint"}) {
        geomtest::Standing s{name, PencilRows(0.75f, 0.5f, -1), 4};
        geomtest::ExpectStandingChecks(s);
    }
}
