// Band runners of the series fusion (normalisation, weighted fusion, depth map).
#include "fusion/RZ_fusiondriver.h"

#include <new>
#include <vector>

#include "core/RZ_tasks.h"
#include "fusion/RZ_depthmap.h"
#include "fusion/RZ_normalize.h"

namespace {

enum BandOperation { kNormalise, kFuse, kFuseWithDepth, kDepth };

// What one band task needs beyond its row range; lives on the runner's stack until the
// wait has returned.
struct BandJob {
    RZ_HDR_DATA* data;
    BandOperation operation;
    int flag;    // background flag (normalisation) or invert flag (depth map)
    int* codes;  // one result code per band
};

void RunBand(TaskFuncParams p)
{
    const BandJob* job = static_cast<const BandJob*>(p.pdata1);
    int code = 0;
    switch (job->operation) {
    case kNormalise:
        code = RZ_UI_normalizeWeightmaps(job->data, p.yfrom, p.yto, job->flag);
        break;
    case kFuse:
        code = RZ_UI_calcHDRfusion(job->data, p.yfrom, p.yto);
        break;
    case kFuseWithDepth:
        code = RZ_UI_calcHDRfusionWithDepth(job->data, p.yfrom, p.yto, job->flag);
        break;
    case kDepth:
        RZ_UI_calcDepthMapFusion(job->data, p.yfrom, p.yto, job->flag);
        break;
    }
    job->codes[p.taskidx] = code;
}

// Runs the operation over the bands and returns the first negative band code in band
// order, or 0.
int RunBands(RZ_HDR_DATA* data, BandOperation operation, int bands, int flag)
{
    if (data == nullptr)
        return -2;
    if (bands < 1)
        bands = 1;
    std::vector<int> codes;
    try {
        codes.assign((size_t)bands, 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    BandJob job{data, operation, flag, codes.data()};
    const int height = data->height;
    int first = 0;
    for (int k = 1; k <= bands; ++k) {
        const int end = RZ_FusionBandEnd(k, bands, height);
        if (end <= first)
            continue;
        TaskFuncParams p{};
        p.xfrom = 0;
        p.xto = data->width;
        p.yfrom = first;
        p.yto = end;
        p.taskidx = k - 1;
        p.taskcount = bands;
        p.pdata1 = &job;
        // A band refused under a cancel request runs here: the pass is always complete.
        if (!RZ_TryAddTask(RunBand, p))
            RunBand(p);
        first = end;
    }
    C_WaitTasks();
    for (int code : codes)
        if (code < 0)
            return code;
    return 0;
}

}  // namespace

int RZ_FusionBandEnd(int k, int count, int height)
{
    if (k <= 0 || count <= 0 || height <= 0)
        return 0;
    if (k >= count)
        return height;
    const int end = (int)((float)k * (float)height * (1.0f / (float)count));
    return end < height ? end : height;
}

int RZ_MT_normalizeWeightmapsBands(RZ_HDR_DATA* data, int bands, int background)
{
    return RunBands(data, kNormalise, bands, background);
}

int RZ_MT_calcHDRfusionBands(RZ_HDR_DATA* data, int bands)
{
    return RZ_MT_calcHDRfusionDepthBands(data, bands, -1);
}

int RZ_MT_calcHDRfusionDepthBands(RZ_HDR_DATA* data, int bands, int invert)
{
    const int code = invert < 0 ? RunBands(data, kFuse, bands, 0) : RunBands(data, kFuseWithDepth, bands, invert);
    // The band summaries are folded in row order whatever the outcome, so none is left
    // waiting for the next fusion.
    RZ_UI_MergeHDRFusionStatistics();
    return code;
}

int RZ_MT_calcDepthMapFusionBands(RZ_HDR_DATA* data, int bands, int invert)
{
    if (data == nullptr || data->depthmap == nullptr || data->result == nullptr)
        return -2;
    return RunBands(data, kDepth, bands, invert);
}
