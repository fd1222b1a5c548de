// Display conversion of 16-bit RGB pictures: the cached display-gamma curve and the
// rectangle renderers in plain, display-gamma and clipped-pixel mode.
//
// Each call keeps its record on its own stack and hands the tasks a pointer to it
// (pdata1); it waits for its tasks before returning.
#include "preview/RZ_display.h"

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

// ---------------------------------------------------------------------------
// Display-gamma curve
// ---------------------------------------------------------------------------

namespace {

// Builds and caches the display-gamma lookup curve, and renders rectangles of RGB16 pictures into
// display words. A render call prepares an RZ_RectSampling and fetches the gamma table when
// needed. It packs both into a PreviewColorJob on its stack and passes that job's address to
// row-band tasks through RZ_RunDisplayBands. Each task calls a template instantiation for its
// mode, so the per-pixel mode choice is fixed at compile time. The shared_ptr held by the call
// keeps the table alive until the bands finish, even if another thread replaces the cached table.
std::shared_ptr<RZ_DisplayGammaTable> RZ_BuildDisplayGammaTable(float gamma)
{
    // With nothrow new, a failed allocation of the roughly 320 KiB table gives a null pointer
    // instead of an exception. Callers treat null as "draw nothing".
    std::shared_ptr<RZ_DisplayGammaTable> t(new (std::nothrow) RZ_DisplayGammaTable);
    if (!t)
        return t;
    t->gamma = gamma;
    for (int i = 0; i < 65536; ++i) {
        // Example: gamma 0.5 and i = 16384 give sqrt(0.25) x 65535 = 32767.5, stored as 32767 with
        // high byte 127.
        float v = powf((float)i / 65535.0f, gamma) * 65535.0f;
        // Only an exponent outside the engine's range (0.01..9.99) leaves 0..65535.
        if (!(v > 0.0f))
            v = 0.0f;
        else if (v > 65535.0f)
            v = 65535.0f;
        t->value[i] = (int32_t)v;
        // high stores each value's top byte, so RZ_DisplayWordGamma needs only one byte lookup per
        // channel.
        t->high[i] = (uint8_t)(t->value[i] >> 8);
    }
    return t;
}

}  // namespace

std::shared_ptr<const RZ_DisplayGammaTable> RZ_GetDisplayGammaTable(float gamma)
{
    static std::mutex mutex;
    static std::shared_ptr<const RZ_DisplayGammaTable> cached;
    // The table is built while the lock is held. A second caller with the same exponent therefore
    // waits and then receives the cached table instead of building another.
    std::lock_guard<std::mutex> lock(mutex);
    // Exact comparison of the bits, so that -0 and NaN cannot fool the cache.
    if (cached && std::memcmp(&cached->gamma, &gamma, sizeof(float)) == 0)
        return cached;
    std::shared_ptr<const RZ_DisplayGammaTable> built = RZ_BuildDisplayGammaTable(gamma);
    // A failed build leaves the previous table cached and returns null.
    if (built)
        cached = built;
    return built;
}

// ---------------------------------------------------------------------------
// Rectangle sampling
// ---------------------------------------------------------------------------

bool RZ_RectSampling::Prepare(float fdw, float fdh, float fdp, float fsw, float fsh, float x0,
                              float fy0, float x1, float y1)
{
    // The negated comparisons also reject NaN.
    if (!(fdw > 0.0f) || !(fdh > 0.0f) || !(fsw > 0.0f) || !(fsh > 0.0f))
        return false;
    dw = (int)fdw;
    dh = (int)fdh;
    sw = (int)fsw;
    sh = (int)fsh;
    if (dw < 1 || dh < 1 || sw < 1 || sh < 1)
        return false;
    dp = fdp > 0.0f ? (size_t)(int)fdp : 0;
    // The step divides by the untruncated float size, not by the loop count.
    const float xstep = (x1 - x0) / fdw;
    ystep = (y1 - fy0) / fdh;
    y0 = fy0;
    // Example: x0 = 10.5 gives 172032, and a step of 0.5 gives 8192. Columns i = 0, 1, 2 then read
    // source columns 10, 10 and 11.
    xStart = (int64_t)(x0 * 16384.0f);
    xStep = (int64_t)(xstep * 16384.0f);
    const int64_t first = xStart >> 14;
    // The positions change linearly, so if both end columns lie inside the source, every column
    // between them does too. RZ_SampleRows then skips per-pixel clamping.
    const int64_t last = (xStart + (int64_t)(dw - 1) * xStep) >> 14;
    columnsInside = first >= 0 && last >= 0 && first < sw && last < sw;
    return true;
}

void RZ_RunDisplayBands(RZ_TaskFunc task, void* job, int rows, int first)
{
    TaskFuncParams tp;
    std::memset(&tp, 0, sizeof(tp));
    tp.pdata1 = job;
    // At least one band is used, even when RZ_idealThreadCount is 0 or negative.
    const int bands = RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
    // The job record sits on the caller's stack. It stays valid because this call waits for every
    // band to finish.
    RZ_RunBands(task, &tp, rows, bands, RZ_BANDS_RUN_REFUSED_HERE, first);
}

// ---------------------------------------------------------------------------
// Rectangle renderers
// ---------------------------------------------------------------------------

namespace {

// The enumerators are passed as int (0, 1, 2) to RZ_previewColorRun and compared there, so their
// order matters.
enum class DisplayMode { Plain, Gamma, Clipped };

struct PreviewColorJob {
    RZ_RectSampling s;
    const unsigned short* source;
    uint32_t* destination;
    // A non-null table is what makes RZ_task_previewColor pick gamma mode.
    const RZ_DisplayGammaTable* gamma;  // display-gamma mode only
};

template <DisplayMode mode>
inline uint32_t RZ_displayWord(const PreviewColorJob& job, const unsigned short* p)
{
    if (mode == DisplayMode::Clipped)
        return RZ_DisplayWordClipped(p[0], p[1], p[2]);
    if (mode == DisplayMode::Gamma)
        return RZ_DisplayWordGamma(*job.gamma, p[0], p[1], p[2]);
    return RZ_DisplayWordPlain(p[0], p[1], p[2]);
}

template <DisplayMode mode>
void RZ_previewColorRows(const PreviewColorJob& job, int from, int to)
{
    const unsigned short* src = job.source;
    RZ_SampleRows(job.s, job.destination, from, to, [&job, src](size_t row, size_t column) {
        // rowStart already equals the source row times sw; adding the column and multiplying by 3
        // gives the offset in shorts.
        return RZ_displayWord<mode>(job, src + (row + column) * 3);
    });
}

}  // namespace

// Row task of the rectangle renderers: the rows of its band in the job's display mode.
static void RZ_task_previewColor(TaskFuncParams tp)
{
    const PreviewColorJob& job = *static_cast<const PreviewColorJob*>(tp.pdata1);
    // Plain and gamma share this task and are told apart by the table pointer; clipped mode has
    // its own task.
    if (job.gamma)
        RZ_previewColorRows<DisplayMode::Gamma>(job, tp.yfrom, tp.yto);
    else
        RZ_previewColorRows<DisplayMode::Plain>(job, tp.yfrom, tp.yto);
}

static void RZ_task_previewColorClipped(TaskFuncParams tp)
{
    RZ_previewColorRows<DisplayMode::Clipped>(*static_cast<const PreviewColorJob*>(tp.pdata1),
                                              tp.yfrom, tp.yto);
}

static void RZ_previewColorRun(const unsigned short* source, uint32_t* destination, int mode,
                               float dw, float dh, float dp, float sw, float sh, float x0,
                               float y0, float x1, float y1)
{
    if (!source || !destination)
        return;
    PreviewColorJob job;
    if (!job.s.Prepare(dw, dh, dp, sw, sh, x0, y0, x1, y1))
        return;
    job.source = source;
    job.destination = destination;
    job.gamma = nullptr;
    std::shared_ptr<const RZ_DisplayGammaTable> table;
    // The table is fetched only in gamma mode. If it cannot be allocated, nothing is drawn.
    if (mode == (int)DisplayMode::Gamma) {
        table = RZ_GetDisplayGammaTable(RZ_UI_GetHDRGammaValue());
        if (!table)
            return;
        job.gamma = table.get();
    }
    RZ_RunDisplayBands(mode == (int)DisplayMode::Clipped ? RZ_task_previewColorClipped
                                                         : RZ_task_previewColor,
                       &job, job.s.dh);
}

void RZ_UI_previewColor(const unsigned short* source, uint32_t* destination, int gammaFlag,
                        float dw, float dh, float dp, float sw, float sh, float x0, float y0,
                        float x1, float y1)
{
    // Limit-pixel mode overrides gammaFlag.
    const DisplayMode mode = RZ_UI_GetLimitPixelMode() ? DisplayMode::Clipped
                             : gammaFlag               ? DisplayMode::Gamma
                                                       : DisplayMode::Plain;
    RZ_previewColorRun(source, destination, (int)mode, dw, dh, dp, sw, sh, x0, y0, x1, y1);
}

void RZ_UI_previewColorSimple(const unsigned short* source, uint32_t* destination, float dw,
                              float dh, float dp, float sw, float sh, float x0, float y0,
                              float x1, float y1)
{
    RZ_previewColorRun(source, destination, (int)DisplayMode::Plain, dw, dh, dp, sw, sh, x0, y0,
                       x1, y1);
}
