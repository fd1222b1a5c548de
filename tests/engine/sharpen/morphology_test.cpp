// Soft erosion and dilation ("Erosion", "Dilatation") against a plain scalar reference of
// their steps; step count, local extremes, the panorama wrap, the layer pass and the
// family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_curves.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

// RunSharpen looks both operators up by these names, and the tests compare against kDilate by
// pointer to choose the reference's direction.
const char* const kErode = "RZ_calcPixelErode";
const char* const kDilate = "RZ_calcPixelDilate";

using Morphology = sharpentest::DetailKernelTest;

// Rows are read by position: Reference takes quality from p.p[0][0], sharpness from p.p[1][0] and
// the twelve curve values from p.p[2], so this order has to match theirs.
std::vector<std::vector<float>> Rows(float quality, float sharpness, const std::vector<float>& curve,
                                     float opacity = 100.0f)
{
    return {{quality}, {sharpness}, curve, Layer(0, opacity)};
}

// The operator's steps by its formula: N = (int)(9 q + 1.01) steps of the 3 x 3 window.
Picture16 Reference(Picture16 pic, int w, int h, const RZ_Params& p, bool dilate, bool pano)
{
    // Worked values: quality 0 gives (int)1.01 = 1 step, 0.112 gives (int)2.018 = 2, and 1.0 gives
    // (int)10.01 = 10.
    const int N = (int)(p.p[0][0] * 9.0f + 1.01f);
    // d is the falloff of the weight exp(-r² d). For example, sharpness 0.75 gives s = 0.735 and d
    // = 1.235.
    const float s = 0.98f * p.p[1][0], d = (2 * s + 1) * 0.5f;
    std::vector<float> curve(65536);
    const float* c = p.p[2];
    // The curve row stores x at even indices and y at odd ones, and this spline call takes all six
    // x before all six y.
    RZ_cubicSplineTable(0, 65536, curve.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
    // These are the 14-bit fixed-point weights of LumOf. For instance, lumr 0.299 truncates to
    // 4898.
    const int64_t wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    // Each step reads the previous step's output, so the luminance map L is rebuilt every pass.
    for (int step = 0; step < N; ++step) {
        std::vector<int> L((size_t)w * h);
        for (size_t i = 0; i < L.size(); ++i)
            L[i] = (int)((wr * pic[3 * i] + wg * pic[3 * i + 1] + wb * pic[3 * i + 2]) >> 14) & 0xFFFF;
        Picture16 next(pic.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* cp = &pic[((size_t)y * w + x) * 3];
                // The centre luminance Q is the truncated float sum, while neighbours use the
                // fixed-point map L. The comparison below mixes the two forms.
                const int Q = (int)(p.lumr * cp[0] + p.lumg * cp[1] + p.lumb * cp[2]);
                float sw = 0, sum[3] = {0, 0, 0};
                // Rows are clamped to the picture and never wrap, even in panorama mode.
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        // Out-of-range columns are skipped, unless panorama mode wraps them. For
                        // example, x = 0 with dx = -1 wraps to column w - 1.
                        if (xx < 0 || xx >= w) {
                            if (!pano)
                                continue;
                            xx = (xx + w) % w;
                        }
                        const int Ln = L[(size_t)yy * w + xx];
                        // Erosion uses only neighbours darker than the centre, and dilation uses
                        // only brighter ones. Neighbours of equal luminance never contribute.
                        if (dilate ? Ln <= Q : Ln >= Q)
                            continue;
                        // The 1/65535 factor cancels in sum[k] / sw, up to float rounding.
                        const float wt = std::exp(-(float)(dx * dx + (yy - y) * (yy - y)) * d) * 1.5259022e-05f;
                        sw += wt;
                        for (int k = 0; k < 3; ++k)
                            sum[k] += pic[((size_t)yy * w + xx) * 3 + k] * wt;
                    }
                for (int k = 0; k < 3; ++k) {
                    float v = cp[k];
                    // With no qualifying neighbour, the pixel keeps its value. The local-extreme
                    // test relies on this.
                    if (sw > 0) {
                        // The curve is indexed by the centre luminance. m = 0 keeps the pixel, and
                        // m = 1 replaces it with the weighted mean of the qualifying neighbours.
                        const float m = curve[std::min(65535, std::max(0, Q))];
                        v = cp[k] * (1 - m) + sum[k] * (m / sw);
                    }
                    next[((size_t)y * w + x) * 3 + k] = (uint16_t)(int)v;
                }
            }
        pic = next;
    }
    return pic;
}

// The cases cover 1 x 1, one-column and one-row pictures, panorama on and off, and 1, 2, 3, 5 and
// 10 steps.
TEST_F(Morphology, StepsMatchTheScalarReference)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        int w, h;
        float quality, sharpness;
        bool pano;
        int steps;
    };
    const Case cases[] = {
        {13, 9, 0.112f, 0.75f, false, 2}, {13, 9, 0.0f, 0.0f, false, 1}, {13, 9, 1.0f, 1.0f, true, 10},
        {9, 1, 0.5f, 0.5f, true, 5},      {1, 6, 0.3f, 0.6f, true, 3},   {1, 1, 0.2f, 0.6f, false, 2},
    };
    for (const char* name : {kErode, kDilate})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " " << c.w << "x" << c.h << " quality " << c.quality
                                            << " sharpness " << c.sharpness << " pano " << c.pano);
            // This guards the table's expected step count against the formula used by Reference.
            ASSERT_EQ((int)(c.quality * 9.0f + 1.01f), c.steps);
            // Panorama mode is global engine state; DetailKernelTest::TearDown switches it back
            // off.
            RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
            const Picture16 src = testsupport::NoisePicture(c.w, c.h, 14);
            const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, Rows(c.quality, c.sharpness, bell));
            // rc starts at -9, so a run that never reports a result fails the next check.
            int rc = -9;
            const Picture16 out = RunSharpen(name, src, c.w, c.h, rec, &rc);
            ASSERT_EQ(rc, 0);
            // At neutral blend the destination is the last step byte for byte.
            const Picture16 ref = Reference(src, c.w, c.h, rec, name == kDilate, c.pano);
            // Float rounding may move a value by one level, but at least 90 % of the values must
            // match exactly.
            int exact = 0;
            for (size_t i = 0; i < src.size(); ++i) {
                ASSERT_NEAR(out[i], ref[i], 1) << "value " << i;
                exact += out[i] == ref[i];
            }
            EXPECT_GE(exact, (int)src.size() * 9 / 10);
            // A single pixel has no neighbour, so only larger pictures must change.
            if (c.w * c.h > 1) {
                EXPECT_NE(out, src);
            }
        }
}

TEST_F(Morphology, LocalExtremesSurviveTheirOwnKernel)
{
    // A pixel darker than every neighbour has no darker neighbour: erosion keeps it exactly;
    // a brighter one survives dilation.
    const int w = 5, h = 5;
    // The centre gets 30000 + 1000 k, and every other value is lifted by 40000, which makes the
    // centre the darkest pixel of its window.
    Picture16 pic = testsupport::NoisePicture(w, h, 3, 3, 20000);
    for (int k = 0; k < 3; ++k)
        pic[(2 * w + 2) * 3 + k] = (uint16_t)(30000 + 1000 * k);
    for (size_t i = 0; i < pic.size(); ++i)
        if (i / 3 != (size_t)(2 * w + 2))
            pic[i] = (uint16_t)(pic[i] + 40000);
    // Quality 0 means one step, and the flat curve at 1 gives full replacement wherever a
    // neighbour qualifies.
    const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.0f, 0.75f, FlatCurve(1.0f)));
    const Picture16 eroded = RunSharpen(kErode, pic, w, h, rec);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(eroded[(2 * w + 2) * 3 + k], pic[(2 * w + 2) * 3 + k]);
    // Inverting makes the centre the brightest pixel, so the same geometry tests dilation.
    Picture16 inverse = pic;
    for (auto& v : inverse)
        v = (uint16_t)(65535 - v);
    const Picture16 dilated = RunSharpen(kDilate, inverse, w, h, rec);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(dilated[(2 * w + 2) * 3 + k], inverse[(2 * w + 2) * 3 + k]);
    // A curve of 0 keeps every pixel.
    const RZ_Params none = testsupport::KernelRecord(w, h, Rows(0.5f, 0.75f, FlatCurve(0.0f)));
    // With m = 0, each of the five steps (quality 0.5) returns every value unchanged.
    EXPECT_EQ(RunSharpen(kErode, pic, w, h, none), pic);
}

TEST_F(Morphology, PanoramaWrapsColumnsButNeverRows)
{
    const int w = 10, h = 6;
    for (const char* name : {kErode, kDilate}) {
        const bool dilate = name == kDilate;
        // The edge value is darker for erosion and brighter for dilation, so it qualifies as a
        // neighbour of the base pixels.
        const uint16_t base = 30000, edge = dilate ? 60000 : 5000;
        Picture16 lastColumn = testsupport::FlatPicture(w, h, base, base, base);
        for (int y = 0; y < h; ++y)
            for (int k = 0; k < 3; ++k)
                lastColumn[((size_t)y * w + w - 1) * 3 + k] = edge;
        Picture16 lastRow = testsupport::FlatPicture(w, h, base, base, base);
        std::fill(lastRow.begin() + (size_t)(h - 1) * w * 3, lastRow.end(), edge);
        for (bool pano : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << " pano " << pano);
            RZ_UI_SetPanoramaMode(pano ? 1 : 0);
            const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.0f, 0.75f, FlatCurve(1.0f)));
            // Pixel (0, 0) sees column w - 1 only through the wrap, so it changes exactly when
            // pano is on.
            EXPECT_EQ(RunSharpen(name, lastColumn, w, h, rec)[0] != base, pano) << "column 0";
            // With one step, row 0 only sees row 1, so the last row reaches it only through a row
            // wrap, which never happens.
            const Picture16 rows = RunSharpen(name, lastRow, w, h, rec);
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(rows[(size_t)x * 3], base) << "row 0 column " << x;
        }
    }
}

TEST_F(Morphology, FamilyContractAndTheLayerPass)
{
    for (const char* name : {kErode, kDilate}) {
        // Geometry row 4 and geometryExact false: outside the geometry, a pixel holds its
        // float-converted value.
        sharpentest::ExpectContract(
            sharpentest::Contract{name, Rows(0.112f, 0.75f, FlatCurve(1.0f)), 4, false, 40, 30});
        // The layer pass at neutral blend (forced by a geometry set over the whole picture)
        // is the last step through the float conversion.
        const int w = 16, h = 10;
        const Picture16 src = testsupport::NoisePicture(w, h, 21);
        const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(0.3f, 0.5f, FlatCurve(1.0f)));
        RZ_Params full = rec;
        // As in ExpectFullEqualsReduced, this is an additive set of opacity 1 covering the whole
        // picture, which forces the full task.
        const float set[8] = {1, 4, 4, 1, 2, 1, 0.5f, 0.5f};
        std::copy(set, set + 8, full.p[4]);
        full.geometry_needed = 1;
        const Picture16 reduced = RunSharpen(name, src, w, h, rec);
        const Picture16 layered = RunSharpen(name, src, w, h, full);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(layered[i], Converted(reduced[i])) << name << " value " << i;
    }
}

}  // namespace
