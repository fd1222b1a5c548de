// Selective painting: mask morphology (see RZ_spmorphology.h).
#include "paint/RZ_spmorphology.h"

#include <cstdio>
#include <cstring>

#include "core/RZ_erode.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"

namespace {

struct MorphV : TaskParamsV {
    const unsigned short* in;
    unsigned short* out;
};

TaskFuncParams TaskParams;
MorphV s_v;

}  // namespace

void RZ_task_CalcSPGrey16Erode(TaskFuncParams p)
{
    const MorphV& v = *static_cast<const MorphV*>(p.pv);
    for (int y = p.yfrom; y < p.yto; ++y)
        RZ_Grey16ErodeRow(v.in, v.out, v.width, v.height, y, 16, 8);
}

int RZ_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    const double start = RZ_UI_GetActualTime();
    int result = RZ_OK;
    unsigned short* scratch = nullptr;
    if (!mask)
        result = RZ_ERR_NOBUFFER;
    else if (width <= 0 || height <= 0)
        result = -7;
    else if (passes > 0 && !(scratch = static_cast<unsigned short*>(RZ_FrameScratch(width, height, 2))))
        result = RZ_ERR_NOMEMORY;
    if (result == RZ_OK && passes > 0) {
        s_v = MorphV{};
        s_v.width = width;
        s_v.height = height;
        TaskParams = TaskFuncParams{};
        TaskParams.xto = width;
        TaskParams.pv = &s_v;
        for (int pass = 0; pass < passes; ++pass) {
            s_v.in = (pass & 1) ? scratch : mask;
            s_v.out = (pass & 1) ? mask : scratch;
            RZ_RunBands(RZ_task_CalcSPGrey16Erode, &TaskParams, height, RZ_idealThreadCount,
                        RZ_BANDS_RUN_REFUSED_HERE);
        }
        if (passes & 1)
            std::memcpy(mask, scratch, (size_t)width * (size_t)height * 2u);
    }
    if (RZ_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%11.4f ms RZ_MT_CalcSPGrey16Erode \r\n", RZ_UI_CalcTimeDifference(start));
    return result;
}
