// The batch window's preview pass: which indexes a pass computes, its pending state and its
// single end, and one preview computed on a worker thread from a copy of a series of scaled
// test photographs (preview-size fusion whatever the user's preview mode, the preset alone
// when not fusing, the process-wide flags left alone).
#include <gtest/gtest.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <vector>

#include "../gui/batchseriestestsupport.h"
#include "model/batchpreview.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "modeltestsupport.h"
#include "postprocessingtestsupport.h"

namespace {

struct PassCase {
    int a, b;
    std::vector<int> wanted;
};

// Every index handed out once in order; the wanted ones are those the pair names.
TEST(BatchPreviewPass, PairsChooseTheirSeriesAndEveryIndexIsHandedOut)
{
    const PassCase cases[] = {{-1, -1, {0, 1, 2, 3, 4, 5}}, {3, -1, {3}}, {2, 5, {2, 5}}, {-1, 4, {4}}};
    for (const PassCase& c : cases) {
        CBatchPreviewPass pass;
        pass.Start(c.a, c.b, 6);
        std::vector<int> handed, wanted;
        for (int i = pass.TakeNext(); i >= 0; i = pass.TakeNext()) {
            handed.push_back(i);
            if (pass.Wants(i))
                wanted.push_back(i);
        }
        EXPECT_EQ(handed, (std::vector<int>{0, 1, 2, 3, 4, 5})) << c.a << "," << c.b;
        EXPECT_EQ(wanted, c.wanted) << c.a << "," << c.b;
    }
}

TEST(BatchPreviewPass, PendingUntilTheLastRequestIsBackThenEndsOnce)
{
    CBatchPreviewPass pass;
    EXPECT_FALSE(pass.IsPending());
    const quint64 first = pass.Start(-1, -1, 2);
    EXPECT_TRUE(pass.IsPending());
    EXPECT_EQ(pass.TakeNext(), 0);
    pass.RequestSent();
    EXPECT_EQ(pass.TakeNext(), 1);
    EXPECT_EQ(pass.TakeNext(), -1);
    EXPECT_TRUE(pass.IsPending());      // a request is still out
    EXPECT_FALSE(pass.TakeFinished());
    pass.RequestDone();
    EXPECT_FALSE(pass.IsPending());
    EXPECT_TRUE(pass.TakeFinished());
    EXPECT_FALSE(pass.TakeFinished());  // once
    EXPECT_FALSE(pass.IsCurrent(first));

    // A new pass makes the ids of the old one stale; a stopped pass has no end.
    const quint64 second = pass.Start(-1, -1, 3);
    EXPECT_NE(second, first);
    EXPECT_FALSE(pass.IsCurrent(first));
    EXPECT_TRUE(pass.IsCurrent(second));
    pass.Stop();
    EXPECT_FALSE(pass.IsPending());
    EXPECT_FALSE(pass.IsCurrent(second));
    EXPECT_FALSE(pass.TakeFinished());

    // The last index's request sent after it was handed out: still pending.
    pass.Start(-1, -1, 1);
    EXPECT_EQ(pass.TakeNext(), 0);
    pass.RequestSent();
    EXPECT_TRUE(pass.IsPending());
    pass.RequestDone();
    EXPECT_TRUE(pass.TakeFinished());

    // Nothing to go through: not pending, and the end comes at once.
    pass.Start(-1, -1, 0);
    EXPECT_FALSE(pass.IsPending());
    EXPECT_TRUE(pass.TakeFinished());
}

class BatchPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        modeltest::EnsureApplication();
        m_SavedOptions = IExposure::sm_Options;
        CPostProcessing::SetLauncher(nullptr);
        CPostProcessing::SetHost(nullptr);
        series = std::make_unique<CExposureSeries>(false);
        for (int i = 0; i < 3; ++i) {
            CExposureBatch* record = batchtest::MakePhotoRecord(
                QStringLiteral(NEVKO_TESTDATA_DIR "/focus-ring/step%1.jpg").arg(i));
            ASSERT_NE(record, nullptr);
            series->AddExposure(record);
        }
        series->UpdateMaster();
    }
    void TearDown() override
    {
        CPostProcessing::DeleteBuffer();
        IExposure::sm_Options = m_SavedOptions;
    }

    // The job computed on a thread of its own, as the window's worker does.
    static void ComputeOnWorker(SBatchPreviewJob& job)
    {
        std::unique_ptr<QThread> thread(QThread::create([&job] { ComputeBatchPreview(job); }));
        thread->start();
        thread->wait();
    }

    std::unique_ptr<CExposureSeries> series;

private:
    SExposureOptions m_SavedOptions;
};

TEST_F(BatchPreview, CopyHoldsItsOwnPicturesAndTheMaster)
{
    std::unique_ptr<CExposureSeries> copy = CopyBatchPreviewSeries(*series);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(copy->m_uiPreviewWidth, series->m_uiPreviewWidth);
    EXPECT_EQ(copy->m_uiWidth, series->m_uiWidth);
    for (int i = 0; i < 3; ++i) {
        const CExposure* a = series->m_vecExposures[i];
        const CExposure* b = copy->m_vecExposures[i];
        EXPECT_NE(a->m_pPreviewBuffer, b->m_pPreviewBuffer);
        EXPECT_EQ(0, std::memcmp(a->m_pPreviewBuffer, b->m_pPreviewBuffer,
                                 size_t(a->m_uiPreviewWidth) * a->m_uiPreviewHeight * 6u));
        EXPECT_EQ(a->m_strFilePath, b->m_strFilePath);
        EXPECT_EQ(a == series->m_pMaster, b == copy->m_pMaster);
    }
}

// With the user's preview mode off, the worker still fuses the preview-size records (a
// full-size pass would find no pictures) and leaves both preview flags as they were; the
// preset alone, from the kept fused picture, gives the same picture as fusing again.
TEST_F(BatchPreview, WorkerFusesAtPreviewSizeWithModeOffAndPresetAloneMatches)
{
    IExposure::sm_Options.bPreviewMode = false;
    COptions* options = COptions::getInstancePtr();
    const bool optionsFlag = options ? options->m_bPreviewMode.load() : false;

    SBatchPreviewJob fused;
    fused.series = CopyBatchPreviewSeries(*series);
    fused.preset = pptest::Brighten();
    ComputeOnWorker(fused);
    ASSERT_TRUE(fused.failure.isEmpty()) << fused.failure.toStdString();
    ASSERT_NE(fused.fused, nullptr);
    EXPECT_EQ(fused.fused->width, int(series->m_uiPreviewWidth));
    EXPECT_EQ(fused.fused->height, int(series->m_uiPreviewHeight));
    ASSERT_EQ(fused.finished.samples.size(), fused.fused->samples.size());
    EXPECT_NE(fused.finished.samples, fused.fused->samples);  // the preset brightened it
    EXPECT_FALSE(IExposure::sm_Options.bPreviewMode);
    if (options) {
        EXPECT_EQ(options->m_bPreviewMode.load(), optionsFlag);
    }

    SBatchPreviewJob presetOnly;
    presetOnly.withFusion = false;
    presetOnly.series = CopyBatchPreviewSeries(*series);
    presetOnly.preset = pptest::Brighten();
    presetOnly.lastFused = fused.fused;
    ComputeOnWorker(presetOnly);
    ASSERT_TRUE(presetOnly.failure.isEmpty());
    EXPECT_EQ(presetOnly.fused, nullptr);  // no fusion ran
    EXPECT_EQ(presetOnly.finished.samples, fused.finished.samples);
}

}  // namespace
