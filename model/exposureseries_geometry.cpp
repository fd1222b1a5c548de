// Geometry of the whole series: quarter turns, flip, mirror and crop of every exposure,
// one job per exposure on the job threads.
#include "model/exposureseries.h"

#include "engine/RZ_calc.h"
#include "model/alignmentthreads.h"
#include "model/exposure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Runs one job of `type` per exposure, in list order, and waits for all of them.
void RunPerExposure(const QVector<CExposure*>& exposures, EAlignmentType type)
{
    CAlignmentScheduler scheduler;
    for (CExposure* e : exposures) {
        CAlignmentThread* job = scheduler.Enqueue(type);
        job->m_pExposure = e;
    }
    scheduler.Process();
    scheduler.DestroyThreads();
}

// Quarter turn of every exposure. An exposure that cannot get its working memory keeps
// its geometry (it reports that itself); so that the series never ends up with pictures of
// two orientations, the exposures that did turn are turned back and the series' sizes stay.
// Returns true when every exposure turned.
bool TurnAll(const QVector<CExposure*>& exposures, bool clockwise)
{
    // A turn is seen in the swapped sizes; square pictures give no sign, so they count as
    // turned unless a non-square one shows a failure.
    std::vector<std::pair<unsigned, unsigned>> before;
    before.reserve(static_cast<size_t>(exposures.size()));
    for (const CExposure* e : exposures)
        before.emplace_back(e->m_uiWidth, e->m_uiHeight);

    RunPerExposure(exposures, clockwise ? eJobRotateRight : eJobRotateLeft);

    QVector<CExposure*> turned;
    bool failed = false;
    for (int i = 0; i < exposures.size(); ++i) {
        const CExposure* e = exposures[i];
        const auto& old = before[static_cast<size_t>(i)];
        if (old.first == old.second) {
            turned.push_back(exposures[i]);
            continue;
        }
        if (e->m_uiWidth == old.second && e->m_uiHeight == old.first)
            turned.push_back(exposures[i]);
        else
            failed = true;
    }
    if (!failed)
        return true;
    // Undo: the turned ones freed their working block, so turning back normally succeeds.
    if (!turned.isEmpty())
        RunPerExposure(turned, clockwise ? eJobRotateLeft : eJobRotateRight);
    return false;
}

void PrintJobEstimate(unsigned width, unsigned height)
{
    const int n = RZ_UI_getPossibleThreadsFromMemorySize(width + 20, height + 20, 6);
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", n);
}

}  // namespace

int CExposureSeries::RotateRight()
{
    const double start = RZ_UI_GetActualTime();
    RZ_ClearBuffer();
    PrintJobEstimate(m_uiWidth, m_uiHeight);
    const bool turned = TurnAll(m_vecExposures, true);
    if (turned) {
        std::swap(m_uiWidth, m_uiHeight);
        std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
    }
    std::printf("%11.4f ms RotateRight\n", RZ_UI_CalcTimeDifference(start));
    return turned ? 0 : -1;
}

int CExposureSeries::RotateLeft()
{
    const double start = RZ_UI_GetActualTime();
    RZ_ClearBuffer();
    PrintJobEstimate(m_uiWidth, m_uiHeight);
    const bool turned = TurnAll(m_vecExposures, false);
    if (turned) {
        std::swap(m_uiWidth, m_uiHeight);
        std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
    }
    std::printf("%11.4f ms RotateLeft\n", RZ_UI_CalcTimeDifference(start));
    return turned ? 0 : -1;
}

int CExposureSeries::Flip()
{
    const double start = RZ_UI_GetActualTime();
    RZ_ClearBuffer();
    PrintJobEstimate(m_uiWidth, m_uiHeight);
    RunPerExposure(m_vecExposures, eJobFlip);
    std::printf("%11.4f ms Flip\n", RZ_UI_CalcTimeDifference(start));
    return 0;
}

int CExposureSeries::Mirror()
{
    const double start = RZ_UI_GetActualTime();
    RZ_ClearBuffer();
    PrintJobEstimate(m_uiWidth, m_uiHeight);
    RunPerExposure(m_vecExposures, eJobMirror);
    std::printf("%11.4f ms Mirror\n", RZ_UI_CalcTimeDifference(start));
    return 0;
}

bool CExposureSeries::Resize(int left, int top, int right, int bottom, bool flag)
{
    const double start = RZ_UI_GetActualTime();
    // The rectangle is cut to the series, so that series and exposures keep one size.
    left = std::clamp(left, 0, static_cast<int>(m_uiWidth));
    right = std::clamp(right, 0, static_cast<int>(m_uiWidth));
    top = std::clamp(top, 0, static_cast<int>(m_uiHeight));
    bottom = std::clamp(bottom, 0, static_cast<int>(m_uiHeight));
    if (right <= left || bottom <= top)
        return false;
    // Every exposure's preview memory first: a crop cannot be undone, so either all are cut
    // or none.
    for (CExposure* e : m_vecExposures) {
        if (!e->ReserveCrop(static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top))) {
            for (CExposure* other : m_vecExposures)
                other->ReleaseCropReserve();
            return false;
        }
    }
    RZ_ClearBuffer();
    RZ_UI_getPossibleThreadsFromMemorySize(m_uiWidth, m_uiHeight, 6);

    CAlignmentScheduler scheduler;
    for (CExposure* e : m_vecExposures) {
        CAlignmentThread* job = scheduler.Enqueue(flag ? eJobCropFlagged : eJobCrop);
        job->m_pExposure = e;
        job->m_iLeft = left;
        job->m_iTop = top;
        job->m_iRight = right;
        job->m_iBottom = bottom;
    }
    scheduler.Process();

    m_uiWidth = static_cast<unsigned>(right - left);
    m_uiHeight = static_cast<unsigned>(bottom - top);
    const size_t pixels = static_cast<size_t>(m_uiWidth) * m_uiHeight;

    // The result buffers are refilled by the next fusion. A crop only makes the picture
    // smaller, so the full-size result block and the display scratch keep their blocks and
    // the pages already touched (a fresh page's first touch is costly); the preview can
    // grow a little and grows in place. A failed growth leaves null, which that fusion or
    // the preview rebuild allocates again.
    IExposure::EnsureRGBA(pixels);

    float pw = 0.0f, ph = 0.0f, factor = 0.0f;
    RZ_UI_calcPreviewResolution(&pw, &ph, &factor, static_cast<float>(m_uiWidth),
                                static_cast<float>(m_uiHeight), RZ_UI_GetPreviewSize());
    m_uiPreviewWidth = static_cast<unsigned>(pw);
    m_uiPreviewHeight = static_cast<unsigned>(ph);
    if (m_pPreviewBuffer) {
        const size_t bytes = static_cast<size_t>(m_uiPreviewWidth) * m_uiPreviewHeight * 6;
        void* grown = std::realloc(m_pPreviewBuffer, bytes ? bytes : 6u);
        if (!grown)
            std::free(m_pPreviewBuffer);
        m_pPreviewBuffer = static_cast<unsigned short*>(grown);
    }

    scheduler.DestroyThreads();
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("CExposureSeries::Resize: %f ms\n", RZ_UI_CalcTimeDifference(start));
    return true;
}
