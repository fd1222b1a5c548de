// Stencil records: defaults, the size-slider mapping, the raw list, and the automatic
// source search that turns itself off when it fails.
#include "model/stencildata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StencilData, DefaultsAndSliderMapping)
{
    SStencilData d;
    d.fRadiusRel = 0.04f;
    d.bFindBestMatch = false;
    d.Reset();
    EXPECT_TRUE(d.bFindBestMatch);
    EXPECT_FLOAT_EQ(d.fRadiusRel, 0.025f);
    EXPECT_FLOAT_EQ(d.fOpacity, 1.0f);
    EXPECT_EQ(d.fDstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(d.fSrcPosRel, QPointF(0.5, 0.5));

    EXPECT_NEAR(SStencilData::RadiusRelToPercent(0.025f), 0.016f / 0.041f, 1e-6);
    EXPECT_NEAR(SStencilData::RadiusRelToPercent(0.025f), 0.39f, 0.005);
    EXPECT_NEAR(SStencilData::PercentToRadiusRel(SStencilData::RadiusRelToPercent(0.025f)), 0.025f, 1e-7);
    // Outside the radius range the sliders read 0 or 1; outside 0..1 the radius is clamped.
    const struct {
        float radius, percent;
    } ends[] = {{0.001f, 0.f}, {0.009f, 0.f}, {0.05f, 1.f}, {0.3f, 1.f}};
    for (const auto& e : ends)
        EXPECT_FLOAT_EQ(SStencilData::RadiusRelToPercent(e.radius), e.percent) << e.radius;
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(-2.f), 0.009f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(3.f), 0.05f);
}

TEST(StencilData, RawListStartsEmpty)
{
    SStencilRawData raw;
    raw.uiCount = 3;
    raw.fDstX[199] = 0.4f;
    raw.fRadius[0] = 0.1f;
    raw.Reset();
    EXPECT_EQ(raw.uiCount, 0u);
    EXPECT_EQ(raw.fDstX[199], 0.f);
    EXPECT_EQ(raw.fRadius[0], 0.f);
    CImagePosRel p(0.999, 0.0);
    EXPECT_TRUE(p.IsHittingImage());
    p = QPointF(1.0, 0.5);
    EXPECT_FALSE(p.IsHittingImage());
    p.Reset();
    EXPECT_TRUE(p.IsHittingImage());
}

// A noise picture with the destination's surroundings repeated elsewhere: the search
// moves the source there; an impossible stencil keeps its source and stops searching.
TEST(StencilData, SearchSetsTheSourceOrTurnsItselfOff)
{
    const int w = 96, h = 80;
    std::vector<unsigned short> pic(size_t(w) * h * 3);
    unsigned s = 7;
    for (auto& v : pic) {
        s = s * 1664525u + 1013904223u;
        v = (unsigned short)(s >> 16);
    }
    const int px = 70, py = 55, dx = 24, dy = 30, r = 8;
    for (int oy = -r - 1; oy <= r + 1; ++oy)
        for (int ox = -r - 1; ox <= r + 1; ++ox)
            for (int ch = 0; ch < 3; ++ch)
                pic[(size_t(dy + oy) * w + dx + ox) * 3 + ch] = pic[(size_t(py + oy) * w + px + ox) * 3 + ch];
    SStencilRawData raw;
    raw.uiCount = 2;
    raw.fDstX[0] = 0.9f;  // a far stencil that forbids little
    raw.fDstY[0] = 0.1f;
    raw.fRadius[0] = 0.01f;
    raw.fDstX[1] = float(dx) / w;
    raw.fDstY[1] = float(dy) / h;
    raw.fRadius[1] = 0.1f;
    SStencilData d;
    ASSERT_EQ(StencilSearchSource(&d, raw, 1, w, h, pic.data()), 0);
    EXPECT_TRUE(d.bFindBestMatch);
    EXPECT_EQ(int(d.fSrcPosRel.x() * w + 0.5), px);
    EXPECT_EQ(int(d.fSrcPosRel.y() * h + 0.5), py);

    // Radius 0.6 of the picture: no disc fits, -3, the source stays, the search is off.
    raw.fRadius[1] = 0.6f;
    const QPointF before = d.fSrcPosRel;
    EXPECT_EQ(StencilSearchSource(&d, raw, 1, w, h, pic.data()), -3);
    EXPECT_FALSE(d.bFindBestMatch);
    EXPECT_EQ(d.fSrcPosRel, before);
    // An index outside the list, or no picture: -2, also off.
    SStencilData e;
    EXPECT_EQ(StencilSearchSource(&e, raw, 2, w, h, pic.data()), -2);
    EXPECT_FALSE(e.bFindBestMatch);
    SStencilData f;
    EXPECT_EQ(StencilSearchSource(&f, raw, 0, w, h, nullptr), -2);
    EXPECT_FALSE(f.bFindBestMatch);
}

}  // namespace
