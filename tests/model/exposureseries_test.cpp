// Exposure series: lifecycle and global pointer, accessors, memory reserve, change
// snapshot, membership under the size rules, master choice and synthetic exposures.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCoreApplication>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"
#include "modeltestsupport.h"

namespace {

using modeltest::EnsureApplication;

// Progress capture that drops messages without text.
class MessageLog : public modeltest::ProgressCapture
{
public:
    // The base class is told to skip progress messages whose text is empty, so every Has and Count
    // check below sees only messages that carry words.
    MessageLog() : ProgressCapture(kSkipEmptyText) {}
};

// A grey w x h 24-bit bitmap with a gentle gradient.
FIBITMAP* MakeBitmap(unsigned w, unsigned h)
{
    // Each 24-bit scanline holds three bytes per pixel, so x * 3 + c addresses channel c of pixel
    // x; the 30 * c offset gives the three channels different values, for example 40, 70 and 100
    // at pixel (0, 0), and the modulo keeps every byte between 40 and 199.
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    for (unsigned y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
        for (unsigned x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                line[x * 3 + c] = static_cast<BYTE>(40 + (x + y + 30 * c) % 160);
    }
    return bitmap;
}

// Builds the load record that Add takes: the path supplies the file name shown in messages, and
// the bitmap is the picture handed over; a null bitmap makes the exposure's own load fail.
SExposure Record(const QString& path, FIBITMAP* bitmap)
{
    SExposure record;
    record.m_strFilePath = path;
    record.m_pBitmap = bitmap;
    return record;
}

// An exposure with buffers and maps of w x h (preview pw x ph) filled with distinct
// values; metadata counts as read so that choosing it as master reads no file.
CExposure* MakeExposure(unsigned w, unsigned h, unsigned pw, unsigned ph, unsigned seed,
                        const char* name = "img.tif")
{
    // The sizes are set before CreateBuffer because the fill loops below write w * h * 3 and pw *
    // ph * 3 values into the buffers it creates.
    CExposure* e = new CExposure();
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = pw;
    e->m_uiPreviewHeight = ph;
    e->m_bMetadataRead = true;
    e->m_strFileName = QString::fromLatin1(name);
    EXPECT_TRUE(e->CreateBuffer());
    // Values run from 1000 to 60999 and never reach zero, and the seed shifts them so that
    // exposures with different seeds hold different pixels.
    for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i)
        e->m_pBuffer[i] = static_cast<unsigned short>((i * 37 + seed * 1000) % 60000 + 1000);
    for (size_t i = 0; i < static_cast<size_t>(pw) * ph * 3; ++i)
        e->m_pPreviewBuffer[i] = static_cast<unsigned short>((i * 53 + seed * 2000) % 60000 + 1000);
    // Seed 0 gives 0.1 and seed 1 gives 0.2, so each exposure gets its own nonzero average
    // luminance.
    e->m_fAverageLuminance = 0.1f * static_cast<float>(seed + 1);
    return e;
}

// An exposure with sizes only (no buffers): cheap filler for the count limit.
CExposure* MakeShell(unsigned w, unsigned h)
{
    // The exposure has no buffers, only sizes that pass the 250-pixel minimum, so hundreds of them
    // can fill a series without allocating pixel memory.
    CExposure* e = new CExposure();
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = w;
    e->m_uiPreviewHeight = h;
    e->m_bMetadataRead = true;
    return e;
}

class ExposureSeries : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override
    {
        // Tests switch the global preview mode and create main series that take over
        // g_pExposureSeries, so both are saved here and put back in TearDown, keeping each test
        // from leaking into the next.
        m_SavedOptions = IExposure::sm_Options;
        m_SavedGlobal = g_pExposureSeries;
    }
    void TearDown() override
    {
        IExposure::sm_Options = m_SavedOptions;
        g_pExposureSeries = m_SavedGlobal;
    }
    // Load options without the heavier preparation passes.
    static void PlainLoading(CExposureSeries& series)
    {
        // These switches are cleared so that Add only checks sizes and converts the picture, and
        // the size rules can be tested without the other preparation steps.
        series.m_LoadOptions.optimizeGroup = false;
        series.m_LoadOptions.denoiseGroup = false;
        series.m_LoadOptions.whiteBalanceGroup = false;
        series.m_LoadOptions.colorspaceGroup = false;
        series.m_LoadOptions.rawNormalize = false;
    }
    SExposureOptions m_SavedOptions;
    CExposureSeries* m_SavedGlobal = nullptr;
};

// ---- lifecycle ---------------------------------------------------------------------------

TEST_F(ExposureSeries, NewSeriesHasDefaultsAndRegistersAsParticipant)
{
    CExposureSeries series;
    // ~0u marks a size not yet taken from any picture; a rejected first picture leaves it there,
    // as the membership test checks.
    EXPECT_EQ(series.m_uiWidth, ~0u);
    EXPECT_EQ(series.m_uiPreviewHeight, ~0u);
    EXPECT_EQ(series.m_pBuffer, nullptr);
    EXPECT_EQ(series.GetCount(), 0);
    EXPECT_EQ(series.m_pMaster, nullptr);
    // Room for at least 1000 pointers is reserved up front, which matches the 1000-exposure limit
    // tested further down.
    EXPECT_GE(series.m_vecExposures.capacity(), 1000);
    EXPECT_FLOAT_EQ(series.m_fDynamicRange, 1.0f);
    EXPECT_EQ(series.m_pDepthMap, nullptr);
    EXPECT_TRUE(series.m_strFusionKernel.isEmpty());
    // p[10][255] is the last fusion parameter, and it starts at zero like the rest.
    EXPECT_EQ(series.m_FusionParameters.p[10][255], 0.0f);
    EXPECT_TRUE(series.IsRegistered());
    EXPECT_EQ(g_pExposureSeries, &series);
}

TEST_F(ExposureSeries, GlobalPointerBelongsToTheMainSeries)
{
    auto* main = new CExposureSeries();
    EXPECT_EQ(g_pExposureSeries, main);
    {
        // A series built with false does not take the global pointer, and destroying it leaves the
        // pointer alone.
        CExposureSeries batch(false);
        EXPECT_EQ(g_pExposureSeries, main);
    }
    EXPECT_EQ(g_pExposureSeries, main);  // the batch series never clears it

    auto* next = new CExposureSeries();  // a new main series replaces the old one
    EXPECT_EQ(g_pExposureSeries, next);
    // Deleting the older main series must not clear the pointer, because a newer one now owns it;
    // only deleting that newer one resets the pointer to null.
    delete main;
    EXPECT_EQ(g_pExposureSeries, next);  // no dangling pointer, the newer series stays
    delete next;
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

// ---- accessors and buffers --------------------------------------------------------------

TEST_F(ExposureSeries, IndexAccessorsClampAndFollowThePreviewMode)
{
    CExposureSeries series(false);
    CExposure* a = MakeExposure(8, 6, 4, 3, 0, "a.tif");
    CExposure* b = MakeExposure(8, 6, 4, 3, 1, "b.tif");
    series.AddExposure(a);
    series.AddExposure(b);
    EXPECT_EQ(series.m_uiWidth, 8u);
    EXPECT_EQ(series.m_uiPreviewHeight, 3u);

    // Indices are clamped into range: -5 gives the first exposure, and 2 in a series of two gives
    // the last.
    EXPECT_EQ(series.GetFileName(-5), "a.tif");
    EXPECT_EQ(series.GetFileName(2), "b.tif");
    EXPECT_EQ(series.GetFileName(1), "b.tif");

    // The preview flag decides whether each accessor returns the preview buffers or the full-size
    // ones, and out-of-range indices are clamped here too (7 gives the last exposure, -1 the
    // first).
    IExposure::sm_Options.bPreviewMode = true;
    EXPECT_EQ(series.GetExposureBuffer(0), a->m_pPreviewBuffer);
    EXPECT_EQ(series.GetAWeightBuffer(7), b->m_pPreviewWeightMap);
    EXPECT_EQ(series.GetMWeightBuffer(-1), a->m_pPreviewManualWeightMap);
    IExposure::sm_Options.bPreviewMode = false;
    EXPECT_EQ(series.GetExposureBuffer(0), a->m_pBuffer);
    EXPECT_EQ(series.GetAWeightBuffer(7), b->m_pWeightMap);
    EXPECT_EQ(series.GetMWeightBuffer(-1), a->m_pManualWeightMap);

    CExposureSeries empty(false);
    EXPECT_TRUE(empty.GetFileName(0).isEmpty());
    // With no exposures there is nothing to clamp to, so the series returns an empty name and a
    // null buffer.
    EXPECT_EQ(empty.GetExposureBuffer(0), nullptr);
}

TEST_F(ExposureSeries, ActiveCountExistsAndLastDarkOrFlatFrame)
{
    CExposureSeries series(false);
    CExposure* e[4];
    for (int i = 0; i < 4; ++i) {
        e[i] = MakeShell(300, 300);
        series.AddExposure(e[i]);
    }
    e[1]->m_bActive = false;
    e[0]->m_bDarkFrame = e[2]->m_bDarkFrame = true;
    e[3]->m_bFlatFrame = true;
    // Four exposures with one inactive give 3; being a dark or flat frame does not make an
    // exposure inactive.
    EXPECT_EQ(series.GetNumActive(), 3);
    EXPECT_TRUE(series.Exists(e[3]));
    EXPECT_FALSE(series.Exists(nullptr));
    // Both e[0] and e[2] are dark frames, and the later one in the list is returned.
    EXPECT_EQ(series.GetDarkFrame(), e[2]);
    EXPECT_EQ(series.GetFlatFrame(), e[3]);
    e[3]->m_bFlatFrame = false;
    EXPECT_EQ(series.GetFlatFrame(), nullptr);
}

TEST_F(ExposureSeries, MemoryReserveIsCountedPerHolder)
{
    CExposureSeries series(false);
    // The reserve is counted per holder: a second create reuses the same block and raises the
    // count to 2.
    ASSERT_TRUE(series.CreateDummyBuffer());
    void* reserve = series.m_pDummyBuffer;
    EXPECT_TRUE(series.CreateDummyBuffer());
    EXPECT_EQ(series.m_pDummyBuffer, reserve);
    EXPECT_EQ(series.m_iDummyCount, 2);
    series.ClearDummyBuffer();
    // The first clear only lowers the count to 1, so the block stays; the second clear frees it; a
    // third clear at count 0 leaves the count at 0 rather than going negative.
    EXPECT_NE(series.m_pDummyBuffer, nullptr);
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_pDummyBuffer, nullptr);
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_iDummyCount, 0);
}

TEST_F(ExposureSeries, FullSizeResultIsDroppedOnlyInPreviewMode)
{
    CExposureSeries series(false);
    // The full-size result is freed only in preview mode; outside it, RemoveFullSizeBuffer keeps
    // the buffer.
    series.m_pBuffer = static_cast<unsigned short*>(std::malloc(64));
    IExposure::sm_Options.bPreviewMode = false;
    series.RemoveFullSizeBuffer();
    EXPECT_NE(series.m_pBuffer, nullptr);
    IExposure::sm_Options.bPreviewMode = true;
    series.RemoveFullSizeBuffer();
    EXPECT_EQ(series.m_pBuffer, nullptr);
}

TEST_F(ExposureSeries, RecalcPreviewTakesThePreviewBudget)
{
    // The preview budget is a global setting, so it is saved here and restored right after
    // RecalcPreview, before any assertion can stop the test.
    const float budget = RZ_UI_GetPreviewSize();
    RZ_UI_SetPreviewSize(0.1f);  // 100000 pixels
    CExposureSeries series(false);
    series.AddExposure(MakeExposure(500, 400, 500, 400, 0));
    series.m_pPreviewBuffer = static_cast<unsigned short*>(std::malloc(6));
    series.RecalcPreview();
    RZ_UI_SetPreviewSize(budget);
    // The shape scaled by 0.7071 (1 / sqrt 2): 353 x 282 pixels.
    EXPECT_EQ(series.m_uiPreviewWidth, 353u);
    // 500 x 400 is 200000 pixels against a budget of 100000, so each side is scaled by sqrt(0.5):
    // 500 * 0.7071 = 353.55 becomes 353 and 400 * 0.7071 = 282.84 becomes 282, which shows the
    // sizes are truncated.
    EXPECT_EQ(series.m_uiPreviewHeight, 282u);
    EXPECT_NE(series.m_pPreviewBuffer, nullptr);
}

// ---- change snapshot --------------------------------------------------------------------

class ExposureSeriesSnapshot : public ExposureSeries
{
protected:
    void SetUp() override
    {
        ExposureSeries::SetUp();
        // Five equal shells plus a kernel name and one nonzero parameter are captured by
        // RememberState, and each test then compares against that snapshot.
        m_pSeries = new CExposureSeries(false);
        for (int i = 0; i < 5; ++i)
            m_pSeries->AddExposure(MakeShell(300, 300));
        m_pSeries->m_strFusionKernel = "RZ_calcPixelHDRdetail";
        m_pSeries->m_FusionParameters.p[0][0] = 0.25f;
        m_pSeries->RememberState();
    }
    void TearDown() override
    {
        delete m_pSeries;
        ExposureSeries::TearDown();
    }
    CExposure* At(int i) { return m_pSeries->m_vecExposures[i]; }
    CExposureSeries* m_pSeries = nullptr;
};

TEST_F(ExposureSeriesSnapshot, UnchangedUntilClearedThenChanged)
{
    // Comparing does not change the snapshot, so asking twice gives the same answer. Passing true
    // compares first and then clears the snapshot, and against a cleared snapshot a series with
    // exposures counts as changed.
    EXPECT_FALSE(m_pSeries->HasStateChanged(false));
    EXPECT_FALSE(m_pSeries->HasStateChanged(false));
    EXPECT_FALSE(m_pSeries->HasStateChanged(true));  // compares before it clears
    EXPECT_TRUE(m_pSeries->HasStateChanged(false));  // cleared snapshot, exposures present
}

// Each case starts from its own fresh series. The values are compared exactly: one ulp on the
// global weight, a NaN luminance, a change of letter case in the kernel name and a parameter of
// 1e-30 must each count as a change.
TEST_F(ExposureSeriesSnapshot, EveryRememberedValueCountsExactly)
{
    struct Case {
        const char* what;
        void (*change)(CExposureSeries&);
    };
    const Case cases[] = {
        {"global weight by one ulp",
         [](CExposureSeries& s) { s.m_vecExposures[2]->m_fGlobalWeight = std::nextafter(1.0f, 2.0f); }},
        {"average luminance", [](CExposureSeries& s) { s.m_vecExposures[0]->m_fAverageLuminance += 0.01f; }},
        {"luminance NaN",
         [](CExposureSeries& s) { s.m_vecExposures[0]->m_fAverageLuminance = std::nanf(""); }},
        {"active", [](CExposureSeries& s) { s.m_vecExposures[4]->m_bActive = false; }},
        {"master", [](CExposureSeries& s) { s.m_vecExposures[1]->m_bMaster = true; }},
        {"synthetic", [](CExposureSeries& s) { s.m_vecExposures[3]->m_bSynthetic = true; }},
        {"exposure value", [](CExposureSeries& s) { s.m_vecExposures[3]->m_fExposureValue = 0.6f; }},
        {"order", [](CExposureSeries& s) { s.ExchangeExposures(2, 3); }},
        {"kernel name case", [](CExposureSeries& s) { s.m_strFusionKernel = "RZ_calcPixelHDRDetail"; }},
        {"last parameter", [](CExposureSeries& s) { s.m_FusionParameters.p[10][255] = 1e-30f; }},
    };
    for (const Case& c : cases) {
        CExposureSeries series(false);
        for (int i = 0; i < 5; ++i)
            series.AddExposure(MakeShell(300, 300));
        series.m_strFusionKernel = "RZ_calcPixelHDRdetail";
        series.RememberState();
        // If the fresh snapshot already reported a change, the case that follows would prove
        // nothing, so the test stops there.
        ASSERT_FALSE(series.HasStateChanged(false)) << c.what;
        c.change(series);
        EXPECT_TRUE(series.HasStateChanged(false)) << c.what;
    }
}

TEST_F(ExposureSeriesSnapshot, OnlyCurrentPositionsAreCompared)
{
    // Losing the last exposures changes nothing the snapshot can see.
    delete m_pSeries->m_vecExposures.takeLast();
    // The list holds raw pointers, so exposures taken out of it are deleted here. Since only the
    // positions still present are compared, shortening the list is not seen as a change.
    delete m_pSeries->m_vecExposures.takeLast();
    EXPECT_FALSE(m_pSeries->HasStateChanged(false));
}

TEST_F(ExposureSeriesSnapshot, EmptySeriesEqualsAClearedSnapshot)
{
    CExposureSeries empty(false);
    // A new empty series compares equal to its cleared snapshot, but any fusion parameter, even
    // one deep in the table, makes it differ.
    EXPECT_FALSE(empty.HasStateChanged(false));
    empty.m_FusionParameters.p[5][7] = 0.5f;
    EXPECT_TRUE(empty.HasStateChanged(false));
}

// ---- membership ---------------------------------------------------------------------------

TEST_F(ExposureSeries, FirstPictureMustBeAtLeast250Square)
{
    MessageLog log;
    const QString tooSmall = QCoreApplication::translate(
        "CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung.");
    {
        CExposureSeries series(false);
        PlainLoading(series);
        // 249 in either dimension is rejected with a size message. Add returns false both when it
        // rejects a picture and when it accepts one, so the count shows the outcome.
        EXPECT_FALSE(series.Add(Record("/tmp/narrow.tif", MakeBitmap(249, 1000))));
        EXPECT_EQ(series.GetCount(), 0);
        EXPECT_EQ(series.m_uiWidth, ~0u);
        EXPECT_TRUE(log.Has(1, "narrow.tif: " + tooSmall, 2));
        EXPECT_FALSE(series.Add(Record("/tmp/low.tif", MakeBitmap(1000, 249))));
        EXPECT_TRUE(log.Has(1, "low.tif: " + tooSmall, 2));
        EXPECT_EQ(series.GetCount(), 0);
    }
    CExposureSeries series(false);
    PlainLoading(series);
    // A picture of exactly 250 x 250 is accepted, and the first accepted picture sets the series
    // size and preview size from its exposure.
    EXPECT_FALSE(series.Add(Record("/tmp/square.tif", MakeBitmap(250, 250))));
    ASSERT_EQ(series.GetCount(), 1);
    EXPECT_EQ(series.m_uiWidth, 250u);
    EXPECT_EQ(series.m_uiHeight, 250u);
    EXPECT_EQ(series.m_uiPreviewWidth, series.m_vecExposures[0]->m_uiPreviewWidth);
    EXPECT_NE(series.m_vecExposures[0]->m_pBuffer, nullptr);
    EXPECT_EQ(series.GetFileName(0), "square.tif");
}

TEST_F(ExposureSeries, LaterPicturesMustMatchTheSeriesSize)
{
    MessageLog log;
    CExposureSeries series(false);
    PlainLoading(series);
    series.Add(Record("/tmp/first.tif", MakeBitmap(260, 250)));
    // The size must match exactly in orientation as well, so 250 x 260 does not fit a series of
    // 260 x 250.
    EXPECT_FALSE(series.Add(Record("/tmp/turned.tif", MakeBitmap(250, 260))));
    EXPECT_TRUE(log.Has(1,
                        "turned.tif: " + QCoreApplication::translate(
                                             "CExposureSeries",
                                             "Die geladene Bilddatei hat nicht die passene Auflösung."),
                        2));
    series.Add(Record("/tmp/second.tif", MakeBitmap(260, 250)));
    EXPECT_EQ(series.GetCount(), 2);

    // No picture handed over: the exposure's own load fails, nothing from the series.
    const size_t before = log.Count();
    // A null bitmap fails inside the exposure's own load, so the count stays at 2 and no
    // out-of-memory message is raised at that level.
    series.Add(Record("/tmp/missing.tif", nullptr));
    EXPECT_EQ(series.GetCount(), 2);
    EXPECT_FALSE(log.Has(2, QCoreApplication::translate(
                                "IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                         2));
    EXPECT_GE(log.Count(), before);
}

TEST_F(ExposureSeries, ThousandthAddReportsFullAndTheNextLoadsNothing)
{
    MessageLog log;
    CExposureSeries series(false);
    PlainLoading(series);
    ASSERT_FALSE(series.Add(Record("/tmp/first.tif", MakeBitmap(250, 250))));
    // 998 shells bring the count to 999 without loading pictures; they pass the size check because
    // they share the series size.
    for (int i = 1; i < 999; ++i)
        series.AddExposure(MakeShell(250, 250));
    ASSERT_EQ(series.GetCount(), 999);

    // The picture that makes 1000 is still added, and Add returns true to report that the series
    // is now full, without sending the full message yet.
    EXPECT_TRUE(series.Add(Record("/tmp/last.tif", MakeBitmap(250, 250))));
    EXPECT_EQ(series.GetCount(), 1000);
    const QString full = QCoreApplication::translate(
        "CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
    EXPECT_FALSE(log.Has(0, full, 1));

    // Only the next Add, which loads nothing, sends the full message.
    EXPECT_TRUE(series.Add(Record("/tmp/extra.tif", MakeBitmap(250, 250))));
    EXPECT_EQ(series.GetCount(), 1000);
    EXPECT_TRUE(log.Has(0, full, 1));

    // AddExposure leaves an exposure that does not fit with the caller.
    CExposure* outside = MakeShell(250, 250);
    // Past the limit the exposure is not taken into the list, so ownership stays with the caller
    // and the test deletes it.
    series.AddExposure(outside);
    EXPECT_FALSE(series.Exists(outside));
    delete outside;
}

// ---- master ------------------------------------------------------------------------------

TEST_F(ExposureSeries, UpdateMasterPicksTheMiddleRealExposure)
{
    struct Case {
        std::vector<bool> synthetic;
        // The master is the middle real exposure, at index n / 2 among the real ones: 4 give the
        // third, 5 give the third, 1 gives the first. With real ones at 1, 3 and 4, index 3 / 2 =
        // 1 picks list position 3. With no real exposure there is no master.
        int expected;  // list position of the master, -1 none
    };
    const Case cases[] = {
        {{false, false, false, false}, 2},       // of 4 the third
        {{false, false, false, false, false}, 2},  // of 5 the third
        {{false}, 0},
        {{true, false, true, false, false, true}, 3},  // real ones at 1, 3, 4
        {{true, true}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        CExposureSeries series(false);
        for (bool synthetic : c.synthetic) {
            CExposure* e = MakeShell(300, 300);
            e->m_bSynthetic = synthetic;
            // Every exposure starts flagged as master, so the loop below shows that UpdateMaster
            // clears the flag on every real exposure except the one it picks.
            e->m_bMaster = true;  // every stale flag of a real exposure must go
            series.AddExposure(e);
        }
        series.UpdateMaster();
        if (c.expected < 0) {
            EXPECT_EQ(series.m_pMaster, nullptr);
            continue;
        }
        ASSERT_EQ(series.m_pMaster, series.m_vecExposures[c.expected]);
        for (int i = 0; i < series.GetCount(); ++i) {
            const CExposure* e = series.m_vecExposures[i];
            if (!e->m_bSynthetic) {
                EXPECT_EQ(e->m_bMaster, i == c.expected) << i;
            }
        }
    }
}

TEST_F(ExposureSeries, RemovalKeepsOrDeletesAndChoosesTheMasterAgain)
{
    CExposureSeries series(false);
    CExposure* e[5];
    for (int i = 0; i < 5; ++i) {
        e[i] = MakeShell(300, 300);
        series.AddExposure(e[i]);
    }
    series.UpdateMaster();
    ASSERT_EQ(series.m_pMaster, e[2]);

    // Removing the master without the force flag does nothing.
    series.Remove(e[2], true, false);  // the master without force: nothing
    EXPECT_EQ(series.GetCount(), 5);

    // Forcing it deletes e[2] and chooses again among e[0], e[1], e[3] and e[4]: four real ones
    // give index 2, which is e[3].
    series.RemoveNoCalcHDR(e[2], true, true);  // deleted master, new middle of 0, 1, 3, 4
    ASSERT_EQ(series.GetCount(), 4);
    EXPECT_EQ(series.m_pMaster, e[3]);
    EXPECT_TRUE(e[3]->m_bMaster);

    // With false as the second argument the exposure is taken out but not deleted, which is why
    // the test deletes e[0] itself. The remaining exposures keep their order, and the master stays
    // e[3].
    series.Remove(e[0], false, false);  // kept by the caller, order of the rest kept
    EXPECT_EQ(series.m_vecExposures, (QVector<CExposure*>{e[1], e[3], e[4]}));
    EXPECT_EQ(series.m_pMaster, e[3]);
    delete e[0];

    series.Remove(nullptr, true, true);  // not in the list: nothing
    EXPECT_EQ(series.GetCount(), 3);
}

TEST_F(ExposureSeries, DarkFramesNextToEachOtherLeaveTheSecond)
{
    CExposureSeries series(false);
    CExposure* e[5];
    for (int i = 0; i < 5; ++i) {
        e[i] = MakeShell(300, 300);
        series.AddExposure(e[i]);
    }
    series.UpdateMaster();  // e[2]
    e[0]->m_bDarkFrame = e[1]->m_bDarkFrame = true;
    // Removing e[0] shifts e[1] into its position while the pass moves on, so e[1] stays. Choosing
    // again among the four left gives index 2, which is e[3]; dark frames are not skipped when the
    // master is chosen.
    series.RemoveDarkFrames();
    // e[1] moved into the freed position and is not looked at again in this pass.
    EXPECT_EQ(series.m_vecExposures, (QVector<CExposure*>{e[1], e[2], e[3], e[4]}));
    EXPECT_EQ(series.m_pMaster, e[3]);
}

// ---- synthetic exposures -----------------------------------------------------------------

TEST_F(ExposureSeries, SyntheticExposuresFollowTheMaster)
{
    IExposure::sm_Options.bPreviewMode = true;
    CExposureSeries series(false);
    CExposure* real[3];
    for (unsigned i = 0; i < 3; ++i) {
        real[i] = MakeExposure(16, 12, 8, 6, i);
        series.AddExposure(real[i]);
    }
    series.UpdateMaster();
    ASSERT_EQ(series.m_pMaster, real[1]);

    // Passing false as the third argument inserts the new synthetic exposure right after the first
    // one, at position 1. The return value is false because the series is not full.
    EXPECT_FALSE(series.AddSynthetic(nullptr, 1.0f, false, false));
    ASSERT_EQ(series.GetCount(), 4);
    CExposure* synthetic = series.m_vecExposures[1];  // inserted after the first
    EXPECT_TRUE(synthetic->m_bSynthetic);
    EXPECT_FLOAT_EQ(synthetic->m_fExposureValue, 1.0f);
    // AddSynthetic takes the memory reserve while it works and releases it afterwards, so the
    // count is back at 0.
    EXPECT_EQ(series.m_iDummyCount, 0);  // the reserve is released again

    auto expectCopyOf = [](const CExposure* master, const CExposure* copy, float value) {
        CExposure reference;
        ASSERT_TRUE(reference.Synthetic(master, value));
        // 8 * 6 * 6 bytes is 8 x 6 preview pixels times 3 channels times 2 bytes per unsigned
        // short. The copy must match what Synthetic computes from the master at the same value.
        EXPECT_EQ(0, std::memcmp(reference.m_pPreviewBuffer, copy->m_pPreviewBuffer, 8 * 6 * 6));
    };
    expectCopyOf(real[1], synthetic, 1.0f);

    // SetMaster moves the master flag from real[1] to real[0] and computes the synthetic copy
    // again from the new master.
    series.SetMaster(real[0]);  // a new master recomputes the copy
    EXPECT_FALSE(real[1]->m_bMaster);
    EXPECT_TRUE(real[0]->m_bMaster);
    expectCopyOf(real[0], synthetic, 1.0f);

    // Changing the master's pixels: UpdateSynthetics follows them.
    for (size_t i = 0; i < 8 * 6 * 3; ++i)
        real[0]->m_pPreviewBuffer[i] = static_cast<unsigned short>(i * 500);
    // Changing the master's pixels does not update the copy by itself; UpdateSynthetics computes
    // it again.
    series.UpdateSynthetics();
    expectCopyOf(real[0], synthetic, 1.0f);

    // Appending puts the copy at the end; the master choice ignores synthetic ones.
    series.AddSynthetic(nullptr, 0.3f, true, false);
    ASSERT_EQ(series.GetCount(), 5);
    EXPECT_TRUE(series.m_vecExposures[4]->m_bSynthetic);
    // The choice counts only the three real exposures (index 3 / 2 = 1), so it gives real[1]
    // again, even though real[0] was set as master by hand.
    series.UpdateMaster();
    EXPECT_EQ(series.m_pMaster, real[1]);
}

TEST_F(ExposureSeries, TogglingSyntheticExposures)
{
    IExposure::sm_Options.bPreviewMode = true;
    CExposureSeries series(false);
    CExposure* real[3];
    for (unsigned i = 0; i < 3; ++i) {
        real[i] = MakeExposure(16, 12, 8, 6, i);
        series.AddExposure(real[i]);
    }
    series.UpdateMaster();

    // Toggling the master is refused, so it stays real.
    series.AddSynthetic(real[1], 0.9f, true, false);  // the master: nothing
    EXPECT_FALSE(real[1]->m_bSynthetic);

    // A real exposure is turned synthetic in place, so the count does not change. Its value is 0.5
    // whatever value is passed in.
    series.AddSynthetic(real[0], 0.9f, true, false);  // a real one becomes a copy at 0.5
    EXPECT_TRUE(real[0]->m_bSynthetic);
    EXPECT_FLOAT_EQ(real[0]->m_fExposureValue, 0.5f);
    EXPECT_EQ(series.GetCount(), 3);

    // A copy created synthetic has no file to return to: it is removed and deleted.
    series.AddSynthetic(nullptr, 0.7f, true, false);
    ASSERT_EQ(series.GetCount(), 4);
    CExposure* created = series.m_vecExposures[3];
    // Toggling an exposure that was created synthetic removes it from the list and deletes it,
    // which leaves the three original exposures.
    series.AddSynthetic(created, 0.7f, true, false);
    EXPECT_EQ(series.m_vecExposures, (QVector<CExposure*>{real[0], real[1], real[2]}));
}

TEST_F(ExposureSeries, SyntheticIntoAFullSeriesReportsFull)
{
    CExposureSeries series(false);
    for (int i = 0; i < 1000; ++i)
        series.AddExposure(MakeShell(250, 250));
    // With 1000 exposures already present no copy is added, and AddSynthetic returns true to
    // report that the series is full.
    EXPECT_TRUE(series.AddSynthetic(nullptr, 0.5f, true, false));
    EXPECT_EQ(series.GetCount(), 1000);
}

}  // namespace
