// Engine side of the progress reporting: forwards kernel reports to the sink that the
// application registered (see RZ_progress.h).
#include "core/RZ_progress.h"

#include <atomic>

#include "core/RZ_settings.h"

namespace {
std::atomic<RZ_MessageSink> g_messageSink{nullptr};
}

extern "C" void C_AddMessage(int category, float progress)
{
    RZ_UI_SetGlobalCalculationProgress(progress);
    if (category < 0)
        return;
    RZ_MessageSink sink = g_messageSink.load(std::memory_order_acquire);
    if (sink)
        sink(category, progress);
}

RZ_MessageSink RZ_SetMessageSink(RZ_MessageSink sink)
{
    return g_messageSink.exchange(sink, std::memory_order_acq_rel);
}

RZ_MessageSink RZ_GetMessageSink()
{
    return g_messageSink.load(std::memory_order_acquire);
}
