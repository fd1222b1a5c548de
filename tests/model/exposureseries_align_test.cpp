// Series alignment: stages through the driver on a moved photograph, the real focus
// series with its crop, the focus-breathing ring series, de-ghosting through the series,
// untouched source pixels and the border search.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/fusion/RZ_hdrdata.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "modeltestsupport.h"
#include "fixtures/imagemeasure.h"
#include "tests/shared/photoload.h"

namespace {

using imagemeasure::CentreResidual;
using imagemeasure::Moved;
using imagemeasure::Picture;
using imagemeasure::Residual;
using imagemeasure::Texture;

// A test photograph as RGB16, scaled (box filter) so that its width is `width`.
bool LoadPhoto(const std::string& relative, int width, Picture* p, int* w, int* h)
{
    return photoload::LoadJpegRGB16(std::string(NEVKO_TESTDATA_DIR) + "/" + relative, p, w, h,
                                    [width](int fw, int fh, int* sw, int* sh) {
                                        *sw = width;
                                        *sh = (int)((double)fh * width / fw);
                                        return true;
                                    });
}

// An exposure holding a copy of the picture, with the engine's preview size.
CExposure* MakeExposure(const Picture& p, int w, int h, const QString& name)
{
    auto* e = new CExposure();
    e->m_uiWidth = (unsigned)w;
    e->m_uiHeight = (unsigned)h;
    float pw = 0.f, ph = 0.f;
    RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)w, (float)h, RZ_UI_GetPreviewSize());
    e->m_uiPreviewWidth = (unsigned)pw;
    e->m_uiPreviewHeight = (unsigned)ph;
    e->m_bMetadataRead = true;
    e->m_strFileName = name;
    if (!e->CreateBuffer()) {
        delete e;
        return nullptr;
    }
    std::memcpy(e->m_pBuffer, p.data(), p.size() * sizeof(unsigned short));
    RZ_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, (float)w, (float)h,
                             0.f, 0.f, (float)w, (float)h);
    return e;
}

Picture FullOf(const CExposure* e)
{
    return Picture(e->m_pBuffer, e->m_pBuffer + (size_t)e->m_uiWidth * e->m_uiHeight * 3);
}

// Cut of an RGB16 picture of width w: [x, x + cw) x [y, y + ch).
Picture Cut(const Picture& p, int w, int x, int y, int cw, int ch)
{
    Picture out((size_t)cw * ch * 3);
    for (int r = 0; r < ch; ++r)
        std::memcpy(&out[(size_t)r * cw * 3], &p[((size_t)(y + r) * w + x) * 3],
                    (size_t)cw * 6);
    return out;
}

// Where the cropped picture `cut` (cw x ch) lies inside `full` (w x h): the offset at which
// it matches exactly, or (-1, -1).
void FindCut(const Picture& full, int w, int h, const Picture& cut, int cw, int ch, int* ox,
             int* oy)
{
    *ox = *oy = -1;
    for (int y = 0; y + ch <= h; ++y)
        for (int x = 0; x + cw <= w; ++x)
            if (Cut(full, w, x, y, cw, 1) == Picture(cut.begin(), cut.begin() + (size_t)cw * 3) &&
                Cut(full, w, x, y, cw, ch) == cut) {
                *ox = x;
                *oy = y;
                return;
            }
}

class SeriesAlign : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override
    {
        m_iOutput = RZ_UI_GetShowExecuteKernelOutput();
        m_fScaling = RZ_UI_GetPreviewScalingFactor();
    }
    void TearDown() override
    {
        RZ_UI_SetShowExecuteKernelOutput(m_iOutput);
        RZ_UI_SetPreviewScalingFactor(m_fScaling);
    }

    // Fills the series with copies of the pictures; `master` gets the master flag.
    bool Fill(CExposureSeries& series, const std::vector<Picture>& pictures, int w, int h,
              int master)
    {
        for (size_t i = 0; i < pictures.size(); ++i) {
            CExposure* e = MakeExposure(pictures[i], w, h, QStringLiteral("img%1").arg(i));
            if (!e)
                return false;
            series.m_vecExposures.push_back(e);
        }
        series.m_uiWidth = (unsigned)w;
        series.m_uiHeight = (unsigned)h;
        series.m_uiPreviewWidth = series.m_vecExposures[0]->m_uiPreviewWidth;
        series.m_uiPreviewHeight = series.m_vecExposures[0]->m_uiPreviewHeight;
        series.m_pMaster = series.m_vecExposures[master];
        series.m_pMaster->m_bMaster = true;
        return true;
    }

    int m_iOutput = 0;
    float m_fScaling = 0.f;
};

TEST_F(SeriesAlign, StagesRecoverShiftTurnAndZoom)
{
    int w = 0, h = 0;
    Picture master;
    ASSERT_TRUE(LoadPhoto("focus-pcb-depthmap/pcb_000.JPG", 640, &master, &w, &h));
    const Picture moved = Moved(master, w, h, 3.0, -2.0, 2.0, 1.05);
    const float before = RZ_UI_CalcImageCongruence(master.data(), moved.data(), w, h);
    ASSERT_GT(CentreResidual(master.data(), moved.data(), w, h), 3.0);

    CExposureSeries series(false);
    ASSERT_TRUE(Fill(series, {master, moved}, w, h, 0));
    modeltest::ProgressCapture progress;
    series.Align(1, true, true, true, false, false, 0.5f, 0.5f, false, 6, true, nullptr, false);

    const CExposure* m = series.m_vecExposures[0];
    const CExposure* e = series.m_vecExposures[1];
    const int cw = (int)series.m_uiWidth, ch = (int)series.m_uiHeight;
    ASSERT_EQ(e->m_uiWidth, (unsigned)cw);
    const float after = RZ_UI_CalcImageCongruence(m->m_pBuffer, e->m_pBuffer, cw, ch);
    EXPECT_GT(after, before + 0.05f);
    EXPECT_LT(CentreResidual(m->m_pBuffer, e->m_pBuffer, cw, ch), 1.0);
    // Turned and zoomed borders hold no picture: the series is cropped, the master only cut.
    EXPECT_LT(cw, w);
    EXPECT_LT(ch, h);
    // The master is the original cut at an offset inside the picture, its border trimmed
    // on every side (turning moves the corners inwards).
    int ox = -1, oy = -1;
    FindCut(master, w, h, FullOf(m), cw, ch, &ox, &oy);
    EXPECT_GT(ox, 0);
    EXPECT_GT(oy, 0);
    EXPECT_LT(ox + cw, w);
    EXPECT_LT(oy + ch, h);
    EXPECT_TRUE(progress.Has(6, QStringLiteral("img1 wurde erfolgreich ausgerichtet"), 0));
    EXPECT_TRUE(progress.Has(6, QStringLiteral("Unnötige Bereiche werden entfernt"), 0));
}

TEST_F(SeriesAlign, RealFocusSeriesAlignsAndIsCroppedToTheCommonArea)
{
    std::vector<Picture> pictures(10);
    int w = 0, h = 0;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(LoadPhoto("focus-pcb-depthmap/pcb_00" + std::to_string(i) + ".JPG", 512,
                              &pictures[i], &w, &h));
    const int masterIndex = 5;
    CExposureSeries series(false);
    ASSERT_TRUE(Fill(series, pictures, w, h, masterIndex));
    series.m_LoadOptions.optimizeGroup = false;  // pixel values stay comparable
    modeltest::ProgressCapture progress;
    series.AlignAndOptimizeFromDialog(nullptr, true);

    const int cw = (int)series.m_uiWidth, ch = (int)series.m_uiHeight;
    EXPECT_GE(cw, 250);
    EXPECT_GE(ch, 250);
    EXPECT_LT((size_t)cw * ch, (size_t)w * h);  // shifted shots leave borders to crop
    // The master is only cut: find where, and compare each image with the master on that
    // area before and after the alignment.
    const CExposure* m = series.m_vecExposures[masterIndex];
    int ox = -1, oy = -1;
    FindCut(pictures[masterIndex], w, h, FullOf(m), cw, ch, &ox, &oy);
    ASSERT_GE(ox, 0) << "the master's pixels changed";
    for (int i = 0; i < 10; ++i) {
        if (i == masterIndex)
            continue;
        const CExposure* e = series.m_vecExposures[i];
        ASSERT_EQ(e->m_uiWidth, (unsigned)cw);
        ASSERT_EQ(e->m_uiPreviewWidth, series.m_uiPreviewWidth);
        const Picture original = Cut(pictures[i], w, ox, oy, cw, ch);
        const float before = RZ_UI_CalcImageCongruence(m->m_pBuffer, original.data(), cw, ch);
        const float after = RZ_UI_CalcImageCongruence(m->m_pBuffer, e->m_pBuffer, cw, ch);
        EXPECT_GT(after, before) << "image " << i;
    }
    // The alignment's progress only moves forward, also when a pass reports while it runs.
    float last = 0.f;
    for (const SMessage& msg : progress.Messages()) {
        if (msg.category != 6 || msg.progress < 0.f)
            continue;
        EXPECT_GE(msg.progress, last) << msg.text.toStdString();
        last = msg.progress;
    }
    EXPECT_FLOAT_EQ(last, 1.f);
}

// Points on the ring's outline: on three rows the first pixel from the left and from the
// right, and on two columns the first pixel from the top, whose luminance falls below
// 85 % of the background at the picture's edge.
std::vector<std::pair<int, int>> OutlinePoints(const unsigned short* p, int w, int h)
{
    auto lum = [&](int x, int y) {
        const unsigned short* q = p + ((size_t)y * w + x) * 3;
        return (double)q[0] + q[1] + q[2];
    };
    std::vector<std::pair<int, int>> points;
    auto scan = [&](int x0, int y0, int dx, int dy, int steps) {
        double bg = 0;
        for (int k = 0; k < 8; ++k)
            bg += lum(x0 + k * dx, y0 + k * dy);
        for (int k = 1; k < steps; ++k)
            if (lum(x0 + k * dx, y0 + k * dy) < bg / 8 * 0.85) {
                points.emplace_back(x0 + k * dx, y0 + k * dy);
                return;
            }
    };
    for (double fy : {0.45, 0.55, 0.65}) {
        const int y = (int)(h * fy);
        scan(0, y, 1, 0, w);
        scan(w - 1, y, -1, 0, w);
    }
    for (double fx : {0.5, 0.6})
        scan((int)(w * fx), 0, 0, 1, h);
    return points;
}

const int RingWidth = 507;  // a third of the shots' width

TEST_F(SeriesAlign, FocusBreathingRingOutlineStandsStill)
{
    std::vector<Picture> pictures(6);
    int w = 0, h = 0;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(LoadPhoto("focus-ring/step" + std::to_string(i) + ".jpg", RingWidth, &pictures[i],
                              &w, &h));
    const int masterIndex = 3;
    CExposureSeries series(false);
    ASSERT_TRUE(Fill(series, pictures, w, h, masterIndex));
    modeltest::ProgressCapture progress;
    series.Align(1, true, false, true, false, false, 0.5f, 0.5f, false, 6, true, nullptr, false);
    // How far the patch about each outline point lies from the master's (sub-pixel), in
    // the original frame and after the alignment in the cropped one.
    const int cw = (int)series.m_uiWidth, ch = (int)series.m_uiHeight;
    const unsigned short* m = series.m_vecExposures[masterIndex]->m_pBuffer;
    const auto points = OutlinePoints(m, cw, ch);
    const auto pointsBefore = OutlinePoints(pictures[masterIndex].data(), w, h);
    ASSERT_EQ(points.size(), 8u);
    double worstBefore = 0, worstAfter = 0;
    for (int i = 0; i < 6; ++i) {
        if (i == masterIndex)
            continue;
        for (auto [x, y] : pointsBefore)
            worstBefore = std::max(worstBefore, Residual(pictures[masterIndex].data(),
                                                         pictures[i].data(), w, h, x, y));
        for (auto [x, y] : points) {
            const double r = Residual(m, series.m_vecExposures[i]->m_pBuffer, cw, ch, x, y);
            worstAfter = std::max(worstAfter, r);
            // Within one pixel. Even a perfect scale-and-shift alignment reads up to about
            // 0.7 pixels here: the patches at the top of the band hold texture that each
            // focus distance blurs differently.
            EXPECT_LT(r, 1.0) << "shot " << i << " at " << x << "," << y;
        }
    }
    std::printf("ring outline: worst displacement %.3f px before, %.3f px after\n", worstBefore,
                worstAfter);
    EXPECT_GT(worstBefore, 1.5);  // the breathing is visible without alignment
}

void Square(Picture& p, int w, int x0, int y0, int side)
{
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = 65000;
}

// Smallest value of the map in [x0, x1) x [y0, y1).
int MinIn(const short* map, int w, int x0, int y0, int x1, int y1)
{
    int m = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            m = std::min(m, (int)map[(size_t)y * w + x]);
    return m;
}

TEST_F(SeriesAlign, DeGhostingMarksTheMovingSquareAtBothSizes)
{
    const int w = 1600, h = 1200;
    Picture master = Texture(w, h, 3);
    Picture moving = master;
    Square(master, w, 300, 300, 200);
    Square(moving, w, 1100, 700, 200);
    const Picture same = master;

    for (bool local : {false, true}) {
        SCOPED_TRACE(local ? "local maps" : "global maps");
        CExposureSeries series(false);
        ASSERT_TRUE(Fill(series, {master, moving, same}, w, h, 0));
        const int pw = (int)series.m_uiPreviewWidth, ph = (int)series.m_uiPreviewHeight;
        ASSERT_LT(pw, w);  // two distinct sizes
        RZ_UI_SetPreviewScalingFactor((float)pw / (float)w);
        series.m_LoadOptions.deGhostLocal = local;
        modeltest::ProgressCapture progress;
        series.CalcDeGhostWeights(0.5f);

        const CExposure* e = series.m_vecExposures[1];
        const double f = (double)pw / w;
        // Both places of the square are marked in the moving image, at both sizes.
        for (auto [x, y] : {std::pair<int, int>{400, 400}, {1200, 800}}) {
            EXPECT_LT(MinIn(e->m_pManualWeightMap, w, x - 40, y - 40, x + 40, y + 40), -100);
            const int px = (int)(x * f), py = (int)(y * f);
            EXPECT_LT(MinIn(e->m_pPreviewManualWeightMap, pw, px - 10, py - 10, px + 10, py + 10),
                      -100);
        }
        // Far from the squares nothing is marked.
        EXPECT_EQ(MinIn(e->m_pManualWeightMap, w, 0, 1000, 200, 1200), 0);
        // The reference and the image equal to it stay neutral.
        for (int i : {0, 2}) {
            const CExposure* u = series.m_vecExposures[i];
            EXPECT_EQ(MinIn(u->m_pManualWeightMap, w, 0, 0, w, h), 0) << i;
            EXPECT_EQ(MinIn(u->m_pPreviewManualWeightMap, pw, 0, 0, pw, ph), 0) << i;
            EXPECT_EQ(*std::max_element(u->m_pManualWeightMap, u->m_pManualWeightMap + w * h), 0);
        }
    }
}

TEST_F(SeriesAlign, SourcePixelsStayBitIdenticalWhereNothingMoved)
{
    int w = 0, h = 0;
    Picture master;
    ASSERT_TRUE(LoadPhoto("focus-pcb-depthmap/pcb_003.JPG", 400, &master, &w, &h));
    Picture other;
    ASSERT_TRUE(LoadPhoto("focus-pcb-depthmap/pcb_004.JPG", 400, &other, &w, &h));
    // A very dark copy of the master: searched on a re-exposed working copy.
    Picture dark = master;
    for (unsigned short& v : dark)
        v = (unsigned short)(v / 80);
    ASSERT_LE(RZ_UI_GetAverageLuminance(dark.data(), (float)w, (float)h), 0.02f);

    struct Case {
        const char* name;
        bool stages;
    };
    for (const Case& c : {Case{"all stages off", false}, Case{"already aligned", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<Picture> pictures = {master, master, dark};
        if (!c.stages)
            pictures.push_back(other);
        CExposureSeries series(false);
        ASSERT_TRUE(Fill(series, pictures, w, h, 0));
        modeltest::ProgressCapture progress;
        series.Align(1, c.stages, c.stages, c.stages, c.stages, c.stages, 0.5f, 0.5f, false, 6,
                     true, nullptr, false);
        ASSERT_EQ(series.m_uiWidth, (unsigned)w);
        ASSERT_EQ(series.m_uiHeight, (unsigned)h);
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_TRUE(FullOf(series.m_vecExposures[(int)i]) == pictures[i]) << "image " << i;
    }
}

TEST_F(SeriesAlign, DarkImageIsAlignedThroughItsWorkingCopy)
{
    int w = 0, h = 0;
    Picture master;
    ASSERT_TRUE(LoadPhoto("focus-pcb-depthmap/pcb_000.JPG", 480, &master, &w, &h));
    Picture dark = Moved(master, w, h, 4.0, 3.0, 0.0, 1.0);
    for (unsigned short& v : dark)
        v = (unsigned short)(v / 80);
    CExposureSeries series(false);
    ASSERT_TRUE(Fill(series, {master, dark}, w, h, 0));
    modeltest::ProgressCapture progress;
    series.Align(1, true, false, false, false, false, 0.5f, 0.5f, false, 6, false, nullptr,
                 false);
    EXPECT_TRUE(progress.Has(6, QStringLiteral("img1 wird temporär umbelichtet"), 0));
    const int cw = (int)series.m_uiWidth, ch = (int)series.m_uiHeight;
    Picture brightened = FullOf(series.m_vecExposures[1]);
    for (unsigned short& v : brightened)
        v = (unsigned short)std::min(65535, v * 80);
    EXPECT_LT(CentreResidual(series.m_vecExposures[0]->m_pBuffer, brightened.data(), cw, ch),
              1.0);
    // The image keeps its own (dark) values: it was moved, never re-exposed.
    unsigned short brightest = 0;
    const CExposure* e = series.m_vecExposures[1];
    for (size_t i = 0; i < (size_t)cw * ch * 3; ++i)
        brightest = std::max(brightest, e->m_pBuffer[i]);
    EXPECT_LE(brightest, 65535 / 80);
}

TEST_F(SeriesAlign, BorderSearchFindsEmptyBorders)
{
    const int w = 600, h = 400;
    Picture textured((size_t)w * h * 3);
    uint32_t seed = 11;
    for (unsigned short& v : textured) {
        seed = seed * 1664525u + 1013904223u;
        v = (unsigned short)(seed >> 16);
    }
    Picture flat(textured.size(), 30000);

    struct Case {
        const char* name;
        const Picture* picture;
        int expected[4];  // left, right, top, bottom
    };
    const Case cases[] = {
        // A perfectly uniform band ends its search at 3.
        {"uniform", &flat, {3, 3, 3, 3}},
        // Noise up to the edge: the first band already fails.
        {"noise", &textured, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int l = 0, r = 0, t = 0, b = 0;
        CExposureSeries::CalcSingleUnusedSideValues(1.0f, w, h,
                                                    const_cast<unsigned short*>(c.picture->data()),
                                                    50, 50, 50, 50, &l, &r, &t, &b);
        EXPECT_EQ(l, c.expected[0]);
        EXPECT_EQ(r, c.expected[1]);
        EXPECT_EQ(t, c.expected[2]);
        EXPECT_EQ(b, c.expected[3]);
    }
    // Null image: nothing to crop.
    int l = 7, r = 7, t = 7, b = 7;
    CExposureSeries::CalcSingleUnusedSideValues(1.0f, w, h, nullptr, 50, 50, 50, 50, &l, &r,
                                                &t, &b);
    EXPECT_EQ(l + r + t + b, 0);
}

}  // namespace

namespace {

// Average luminance of an exposure's preview.
float PreviewLuminance(const CExposure* e)
{
    return RZ_UI_GetAverageLuminanceFull(e->m_pPreviewBuffer, (float)e->m_uiPreviewWidth,
                                         (float)e->m_uiPreviewHeight);
}

TEST_F(SeriesAlign, DialogRunsTheStepsItsOptionsAsk)
{
    const int w = 800, h = 600;
    Picture master = Texture(w, h, 7);
    Square(master, w, 100, 100, 120);
    Picture dark = Texture(w, h, 7);
    Square(dark, w, 500, 350, 120);
    for (unsigned short& v : dark)
        v = (unsigned short)(v * 0.6);

    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "one exposure" : "whole series");
        CExposureSeries series(false);
        ASSERT_TRUE(Fill(series, {master, dark}, w, h, 0));
        RZ_UI_SetPreviewScalingFactor((float)series.m_uiPreviewWidth / (float)w);
        series.m_LoadOptions.alignmentGroup = false;
        series.m_LoadOptions.optimizeGroup = true;
        series.m_LoadOptions.optimizeExposure = true;
        series.m_LoadOptions.deGhostGroup = true;
        const float target = PreviewLuminance(series.m_vecExposures[0]);
        const float before = PreviewLuminance(series.m_vecExposures[1]);
        ASSERT_GT(target - before, 0.1f);
        modeltest::ProgressCapture progress;
        series.AlignAndOptimizeFromDialog(single ? series.m_vecExposures[1] : nullptr, true);

        // Exposure optimisation: the dark image now matches the master, which is unchanged.
        EXPECT_NEAR(PreviewLuminance(series.m_vecExposures[1]), target, 0.02f);
        EXPECT_TRUE(FullOf(series.m_vecExposures[0]) == master);
        // De-ghosting only for the whole series.
        const CExposure* e = series.m_vecExposures[1];
        const int marked = MinIn(e->m_pManualWeightMap, w, 0, 0, w, h);
        if (single)
            EXPECT_EQ(marked, 0);
        else
            EXPECT_LT(marked, -100);
    }
}

TEST_F(SeriesAlign, MotionMapShowsTheSpreadOfTheFirstExposures)
{
    const int w = 4, h = 2;
    std::unique_ptr<RZ_HDR_DATA> data(new RZ_HDR_DATA());
    data->width = w;
    data->height = h;
    Picture a((size_t)w * h * 3, 1000), b = a, result(a.size(), 7);
    for (int c = 0; c < 3; ++c)
        b[c] = 60000;  // pixel 0 differs
    data->exposure[0] = a.data();
    data->exposure[2] = b.data();  // two exposures: slots 0 and 1 are compared
    data->result = result.data();
    unsigned short ramp[256 * 3];
    RZ_MotionMapRamp(ramp);

    RZ_UI_calcMotionMap(data.get(), 0, 100);  // the end is limited to the height
    for (int i = 0; i < w * h; ++i)
        EXPECT_EQ(result[(size_t)i * 3], ramp[0]) << i;

    data->exposure[1] = b.data();
    RZ_UI_calcMotionMap(data.get(), 1, 2);  // row 0 stays as it was
    EXPECT_EQ(result[0], ramp[0]);
    std::fill(result.begin(), result.end(), 7);
    RZ_UI_calcMotionMap(data.get(), 0, 1);
    const float g = (float)(3 * 59000) / 65535.0f * 0.33333f;
    const int index = (int)(std::sqrt(g) * 255.0f);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(result[c], ramp[index * 3 + c]);
    EXPECT_EQ(result[3], ramp[0]);
    EXPECT_EQ(result[(size_t)w * 3], 7);  // row 1 untouched
    RZ_UI_calcMotionMap(nullptr, 0, 1);   // nothing happens
}

}  // namespace

namespace {

TEST_F(SeriesAlign, DetailStagesWaitForTheirFirstPass)
{
    const int w = 400, h = 300;
    const Picture master = Texture(w, h, 21);
    const Picture moved = Moved(master, w, h, 2.0, 1.0, 0.0, 1.0);
    for (bool multiPass : {false, true}) {
        SCOPED_TRACE(multiPass ? "multi-pass" : "one pass");
        CExposureSeries series(false);
        ASSERT_TRUE(Fill(series, {master, moved}, w, h, 0));
        modeltest::ProgressCapture progress;
        // The post-import step's first detail pass is 2.
        series.Align(2, true, false, false, true, false, 0.5f, 0.5f, false, 6, multiPass,
                     nullptr, false);
        EXPECT_TRUE(progress.Has(6, QStringLiteral("Berechne Verschiebungs-Bildausrichtung"), 0));
        EXPECT_EQ(progress.Has(6, QStringLiteral("Berechne Detail-Bildausrichtung"), 0),
                  multiPass);
        EXPECT_TRUE(progress.Has(6, QStringLiteral("Erstelle Preview Belichtungsreihe"), 0));
    }
}

}  // namespace
