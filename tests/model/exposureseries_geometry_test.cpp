// Series geometry: quarter turns, flip, mirror and crop of every exposure on the job
// threads, and a turn that cannot get its memory.
#include <gtest/gtest.h>

#include <vector>

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "modeltestsupport.h"

namespace {

// Copy of the pixels and manual maps of one exposure.
struct Pictures {
    unsigned w = 0, h = 0, pw = 0, ph = 0;
    std::vector<unsigned short> full, preview;
    std::vector<short> manual, previewManual;

    static Pictures Of(const CExposure& e)
    {
        Pictures p;
        p.w = e.m_uiWidth;
        p.h = e.m_uiHeight;
        p.pw = e.m_uiPreviewWidth;
        p.ph = e.m_uiPreviewHeight;
        const size_t n = (size_t)p.w * p.h, pn = (size_t)p.pw * p.ph;
        p.full.assign(e.m_pBuffer, e.m_pBuffer + n * 3);
        p.preview.assign(e.m_pPreviewBuffer, e.m_pPreviewBuffer + pn * 3);
        p.manual.assign(e.m_pManualWeightMap, e.m_pManualWeightMap + n);
        p.previewManual.assign(e.m_pPreviewManualWeightMap, e.m_pPreviewManualWeightMap + pn);
        return p;
    }
    bool operator==(const Pictures& o) const
    {
        return w == o.w && h == o.h && pw == o.pw && ph == o.ph && full == o.full &&
               preview == o.preview && manual == o.manual && previewManual == o.previewManual;
    }
};

// A w x h exposure with a pw x ph preview; values distinct within and between exposures.
CExposure* MakeExposure(unsigned w, unsigned h, unsigned pw, unsigned ph, int seed)
{
    auto* e = new CExposure();
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = pw;
    e->m_uiPreviewHeight = ph;
    if (!e->CreateBuffer()) {
        delete e;
        return nullptr;
    }
    const size_t n = (size_t)w * h, pn = (size_t)pw * ph;
    for (size_t i = 0; i < n * 3; ++i)
        e->m_pBuffer[i] = (unsigned short)(i * 7 + seed * 1000 + 1);
    for (size_t i = 0; i < pn * 3; ++i)
        e->m_pPreviewBuffer[i] = (unsigned short)(40000 + i + seed * 300);
    for (size_t i = 0; i < n; ++i)
        e->m_pManualWeightMap[i] = (short)(i * 3 - 5000 + seed);
    for (size_t i = 0; i < pn; ++i)
        e->m_pPreviewManualWeightMap[i] = (short)(-(int)i - 1 - seed * 50);
    return e;
}

class SeriesGeometry : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }

    // Three exposures of w x h (preview pw x ph) in a series of that size.
    void Fill(unsigned w, unsigned h, unsigned pw, unsigned ph)
    {
        for (int i = 0; i < 3; ++i) {
            CExposure* e = MakeExposure(w, h, pw, ph, i);
            ASSERT_NE(e, nullptr);
            m_Series.m_vecExposures.push_back(e);
        }
        m_Series.m_uiWidth = w;
        m_Series.m_uiHeight = h;
        m_Series.m_uiPreviewWidth = pw;
        m_Series.m_uiPreviewHeight = ph;
    }
    std::vector<Pictures> Snapshot() const
    {
        std::vector<Pictures> all;
        for (const CExposure* e : m_Series.m_vecExposures)
            all.push_back(Pictures::Of(*e));
        return all;
    }
    void ExpectSeriesSize(unsigned w, unsigned h, unsigned pw, unsigned ph)
    {
        EXPECT_EQ(m_Series.m_uiWidth, w);
        EXPECT_EQ(m_Series.m_uiHeight, h);
        EXPECT_EQ(m_Series.m_uiPreviewWidth, pw);
        EXPECT_EQ(m_Series.m_uiPreviewHeight, ph);
    }

    CExposureSeries m_Series{false};
};

TEST_F(SeriesGeometry, FourRightTurnsRestoreEveryPictureAndMap)
{
    Fill(37, 23, 13, 8);
    const auto before = Snapshot();

    EXPECT_EQ(m_Series.RotateRight(), 0);
    ExpectSeriesSize(23, 37, 8, 13);
    for (const CExposure* e : m_Series.m_vecExposures) {
        EXPECT_EQ(e->m_uiWidth, 23u);
        EXPECT_EQ(e->m_uiHeight, 37u);
        EXPECT_EQ(e->m_uiPreviewWidth, 8u);
    }
    // The first pixel of a clockwise turn is the former bottom-left one.
    const CExposure* first = m_Series.m_vecExposures[0];
    EXPECT_EQ(first->m_pBuffer[0], before[0].full[(size_t)(22 * 37) * 3]);
    EXPECT_NE(Snapshot()[0].full, before[0].full);

    m_Series.RotateRight();
    ExpectSeriesSize(37, 23, 13, 8);
    m_Series.RotateRight();
    m_Series.RotateRight();
    ExpectSeriesSize(37, 23, 13, 8);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SeriesGeometry, OppositeTurnsAndDoubleFlipOrMirrorRestore)
{
    Fill(31, 19, 11, 7);
    const auto before = Snapshot();

    m_Series.RotateLeft();
    ExpectSeriesSize(19, 31, 7, 11);
    m_Series.RotateRight();
    ExpectSeriesSize(31, 19, 11, 7);
    EXPECT_TRUE(Snapshot() == before);

    m_Series.Flip();
    ExpectSeriesSize(31, 19, 11, 7);
    // Row 0 of the flipped picture is the former last row.
    EXPECT_EQ(m_Series.m_vecExposures[1]->m_pBuffer[0], before[1].full[(size_t)(18 * 31) * 3]);
    m_Series.Flip();
    EXPECT_TRUE(Snapshot() == before);

    m_Series.Mirror();
    ExpectSeriesSize(31, 19, 11, 7);
    EXPECT_EQ(m_Series.m_vecExposures[2]->m_pBuffer[0], before[2].full[30 * 3]);
    m_Series.Mirror();
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(SeriesGeometry, CropGivesTheRectangleSizeAndCutsEveryExposure)
{
    Fill(1200, 900, 300, 225);
    const auto before = Snapshot();
    m_Series.m_pBuffer = static_cast<unsigned short*>(std::malloc(1200 * 900 * 6));
    m_Series.m_pPreviewBuffer = static_cast<unsigned short*>(std::malloc(300 * 225 * 6));
    ASSERT_TRUE(IExposure::EnsureRGBA((size_t)1200 * 900));
    const unsigned short* result = m_Series.m_pBuffer;
    const unsigned char* scratch = IExposure::sm_pbRGBA;

    m_Series.Resize(100, 50, 1100, 850, false);

    EXPECT_EQ(m_Series.m_uiWidth, 1000u);
    EXPECT_EQ(m_Series.m_uiHeight, 800u);
    // The smaller picture keeps the result block and the display scratch it had.
    EXPECT_EQ(m_Series.m_pBuffer, result);
    EXPECT_EQ(IExposure::sm_pbRGBA, scratch);
    EXPECT_NE(m_Series.m_pPreviewBuffer, nullptr);
    EXPECT_GE(IExposure::sm_uiRGBAPixels, (size_t)1000 * 800);
    for (int i = 0; i < 3; ++i) {
        const CExposure* e = m_Series.m_vecExposures[i];
        EXPECT_EQ(e->m_uiWidth, 1000u);
        EXPECT_EQ(e->m_uiHeight, 800u);
        EXPECT_EQ(e->m_uiPreviewWidth, m_Series.m_uiPreviewWidth);
        EXPECT_EQ(e->m_uiPreviewHeight, m_Series.m_uiPreviewHeight);
        // Pixel (0, 0) of the cut is the former (100, 50).
        EXPECT_EQ(e->m_pBuffer[0], before[i].full[(size_t)(50 * 1200 + 100) * 3]);
        EXPECT_EQ(e->m_pManualWeightMap[0], before[i].manual[(size_t)(50 * 1200 + 100)]);
    }
}

// A rectangle reaching past the picture is cut to it: series and exposures keep one size.
TEST_F(SeriesGeometry, CropPastThePictureIsClampedAndSizesAgree)
{
    Fill(120, 90, 120, 90);
    const float previewSize = RZ_UI_GetPreviewSize();
    RZ_UI_SetPreviewSize(1.0f);
    const auto before = Snapshot();

    EXPECT_TRUE(m_Series.Resize(-20, 30, 200, 500, false));

    EXPECT_EQ(m_Series.m_uiWidth, 120u);
    EXPECT_EQ(m_Series.m_uiHeight, 60u);
    for (int i = 0; i < 3; ++i) {
        const CExposure* e = m_Series.m_vecExposures[i];
        EXPECT_EQ(e->m_uiWidth, m_Series.m_uiWidth);
        EXPECT_EQ(e->m_uiHeight, m_Series.m_uiHeight);
        EXPECT_EQ(e->m_uiPreviewWidth, m_Series.m_uiPreviewWidth);
        EXPECT_EQ(e->m_uiPreviewHeight, m_Series.m_uiPreviewHeight);
        EXPECT_EQ(e->m_pBuffer[0], before[i].full[(size_t)(30 * 120) * 3]);
    }
    // Nothing left of the picture: refused, nothing changes.
    const auto cropped = Snapshot();
    EXPECT_FALSE(m_Series.Resize(130, 0, 300, 60, false));
    EXPECT_FALSE(m_Series.Resize(50, 40, 50, 60, false));
    EXPECT_EQ(m_Series.m_uiWidth, 120u);
    EXPECT_TRUE(Snapshot() == cropped);
    RZ_UI_SetPreviewSize(previewSize);
}

// One exposure cannot get the larger preview of the crop: no exposure is cut, the series
// keeps its size and the memory taken for the others is given back.
TEST_F(SeriesGeometry, CropWithoutMemoryCutsNothing)
{
    const float previewSize = RZ_UI_GetPreviewSize();
    RZ_UI_SetPreviewSize(1.0e7f);  // the preview is the whole crop
    const unsigned side = 1u << 21;
    auto fake = [side](unsigned pw, unsigned ph) {
        auto* e = new CExposure();  // sizes only, a token buffer: never cut here
        e->m_uiWidth = e->m_uiHeight = side;
        e->m_uiPreviewWidth = pw;
        e->m_uiPreviewHeight = ph;
        e->m_pBuffer = static_cast<unsigned short*>(std::malloc(6));
        return e;
    };
    CExposure* roomy = fake(side, side);  // its preview need not grow
    CExposure* tight = fake(4, 2);        // its preview would grow past any memory
    m_Series.m_vecExposures = {roomy, tight};
    m_Series.m_uiWidth = m_Series.m_uiHeight = side;

    EXPECT_FALSE(m_Series.Resize(0, 0, (int)side, (int)side - 1, false));

    EXPECT_EQ(m_Series.m_uiWidth, side);
    EXPECT_EQ(m_Series.m_uiHeight, side);
    for (const CExposure* e : {roomy, tight}) {
        EXPECT_EQ(e->m_uiWidth, side);
        EXPECT_EQ(e->m_uiHeight, side);
        EXPECT_EQ(e->m_pReservedPreview, nullptr);
    }
    EXPECT_EQ(tight->m_uiPreviewWidth, 4u);
    // A preview that would grow, with memory: reserved, then installed by the crop.
    CExposure small;
    small.m_uiWidth = 100;
    small.m_uiHeight = 80;
    small.m_uiPreviewWidth = 10;
    small.m_uiPreviewHeight = 8;
    ASSERT_TRUE(small.CreateBuffer());
    ASSERT_TRUE(small.ReserveCrop(50, 50));
    unsigned short* reserved = small.m_pReservedPreview;
    ASSERT_NE(reserved, nullptr);
    small.Resize(0, 0, 50, 50, false);
    EXPECT_EQ(small.m_pPreviewBuffer, reserved);
    EXPECT_EQ(small.m_pReservedPreview, nullptr);
    m_Series.m_vecExposures.clear();
    delete roomy;
    delete tight;
    RZ_UI_SetPreviewSize(previewSize);
}

// A turn that cannot get its working block: that exposure keeps its geometry, the others
// are turned back and the series keeps its sizes.
TEST_F(SeriesGeometry, TurnWithoutMemoryLeavesTheSeriesUnchanged)
{
    Fill(29, 17, 9, 6);
    const auto before = Snapshot();
    // No buffers, but a size whose working block cannot be allocated.
    auto* huge = new CExposure();
    huge->m_uiWidth = 1u << 30;
    huge->m_uiHeight = 1u << 29;
    huge->m_uiPreviewWidth = 4;
    huge->m_uiPreviewHeight = 2;
    m_Series.m_vecExposures.push_back(huge);

    EXPECT_EQ(m_Series.RotateRight(), -1);
    EXPECT_EQ(m_Series.RotateLeft(), -1);

    ExpectSeriesSize(29, 17, 9, 6);
    EXPECT_EQ(huge->m_uiWidth, 1u << 30);
    EXPECT_EQ(huge->m_uiHeight, 1u << 29);
    m_Series.m_vecExposures.pop_back();
    delete huge;
    EXPECT_TRUE(Snapshot() == before);
}

}  // namespace
