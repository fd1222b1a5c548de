// The whole merge of the four shared photo sets (downscaled, so that it stays quick):
// loading, preparation, alignment, exposure optimisation and the first full-size fusion
// through CExposureSeries::AddSeries. The fused picture, the depth map and the exposures'
// pictures after the post-import step are pinned by their hashes, so that work on the
// speed and memory of these stages cannot change a single result; and one engine thread
// gives exactly what all threads give.
#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "engine/RZ_calc.h"
#include "fixtures/mergerun.h"
#include "modeltestsupport.h"
#include "platform/platform.h"

namespace {

using mergerun::Set;

// Sets the engine thread count and the global task pool's size while it lives.
class Threads
{
public:
    explicit Threads(int n)
        : m_iEngine(RZ_UI_GetIdealThreadCount()),
          m_iPool(QThreadPool::globalInstance()->maxThreadCount())
    {
        RZ_UI_SetIdealThreadCount(n);
        QThreadPool::globalInstance()->setMaxThreadCount(n);
    }
    ~Threads()
    {
        RZ_UI_SetIdealThreadCount(m_iEngine);
        QThreadPool::globalInstance()->setMaxThreadCount(m_iPool);
    }
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

private:
    int m_iEngine, m_iPool;
};

struct SPinned {
    Set set;
    double scalePercent;  // share of the pixels the pictures are loaded with
    int width, height;    // size of the series after the post-import step
    uint64_t fused, depth, exposures;
};

class PipelineIdentity : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override
    {
        // The memory estimate must not scale the sets down on a small test machine.
        nevko::platform::setMemoryOverride(nevko::platform::MemoryQuery::Physical, 65536ull * 1024 * 1024);
    }
    void TearDown() override { nevko::platform::clearMemoryOverride(nevko::platform::MemoryQuery::Physical); }

    static mergerun::Result Run(const SPinned& pin, int threads)
    {
        Threads scope(threads);
        auto series = mergerun::NewSeries(pin.set, pin.scalePercent);
        return mergerun::Merge(pin.set, NEVKO_TESTDATA_DIR, *series);
    }
};

// The circuit board and the ring loaded at 9 % of their pixels, the room bracket as it is
// (640 x 427). The aligned sets lose their empty borders. The focus stacks end with
// "Schärfen" at 0.25 (the fusion's closing sharpening). The depth maps carry the slope
// codes of the preparation's last step beside the depth.
const SPinned kPinned[] = {
    {Set::FocusPcb, 9.0, 593, 445, 0x8145e06fc6aef511ull, 0x2f293edad36bf4acull,
     0xa77ecb4c800e4adfull},
    {Set::FocusPcbAligned, 9.0, 543, 407, 0x9371c34c862c0e53ull, 0x2c493e0f6da63812ull,
     0x17e157cc8ca2d2acull},
    {Set::FocusRingAligned, 9.0, 423, 299, 0x51038f59fddc5323ull, 0xd5d0b3374e0174dbull,
     0x10e032953ef674beull},
    {Set::ExposureRoom, 100.0, 640, 427, 0x03a0c58aed968f7dull, 0xc9ef0d617599d42aull,
     0x4176a94d57858fceull},
};

TEST_F(PipelineIdentity, EverySetMergesToItsPinnedHashesWithOneAndWithAllThreads)
{
    const int all = std::max(2, QThread::idealThreadCount());
    for (const SPinned& pin : kPinned) {
        SCOPED_TRACE(mergerun::SetName(pin.set));
        const mergerun::Result one = Run(pin, 1);
        const mergerun::Result many = Run(pin, all);
        std::printf("%-28s %4d x %4d fused %016" PRIx64 " depth %016" PRIx64
                    " exposures %016" PRIx64 "\n",
                    mergerun::SetName(pin.set), many.width, many.height, many.fused,
                    many.depth, many.exposures);
        ASSERT_GT(one.count, 1);
        EXPECT_EQ(one.width, pin.width);
        EXPECT_EQ(one.height, pin.height);
        EXPECT_EQ(one.fused, pin.fused);
        EXPECT_EQ(one.depth, pin.depth);
        EXPECT_EQ(one.exposures, pin.exposures);
        // All threads: the same alignment (every exposure pixel) and the same fusion.
        EXPECT_EQ(many.width, one.width);
        EXPECT_EQ(many.height, one.height);
        EXPECT_EQ(many.exposures, one.exposures);
        EXPECT_EQ(many.fused, one.fused);
        EXPECT_EQ(many.depth, one.depth);
    }
}

}  // namespace
