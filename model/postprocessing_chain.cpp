// Post-processing preset: the run (Process) and the chain with its multi-pass schedules.
#include "model/postprocessing_run.h"

#include "engine/core/RZ_math.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/core/RZ_system.h"
#include "engine/frame/RZ_colormap.h"
#include "engine/frame/RZ_queries.h"
#include "engine/mask/RZ_fxmask.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace postprocessing;

namespace {

// The process-wide run lock and the thread that holds it (null when none does).
QMutex s_runMutex;
// Atomic so a thread can test whether it already holds the lock without taking the mutex.
std::atomic<Qt::HANDLE> s_runOwner{nullptr};

}  // namespace

// On the thread that already owns the run lock this returns without locking and leaves m_bAcquired
// unset, so a nested run is refused instead of blocking on the mutex it holds; otherwise it locks,
// then records the owner.
postprocessing::CRunLock::CRunLock()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    if (s_runOwner.load() == self)
        return;
    s_runMutex.lock();
    s_runOwner.store(self);
    m_bAcquired = true;
}

// Only the instance that acquired the lock clears the owner and unlocks; the owner is cleared
// before the unlock.
postprocessing::CRunLock::~CRunLock()
{
    if (!m_bAcquired)
        return;
    s_runOwner.store(nullptr);
    s_runMutex.unlock();
}

namespace {

// Depth map of a run without an exposure series: one black pixel.
uint16_t s_blackDepthPixel[3] = {0, 0, 0};

// Kernel names the route queries and the chain test by name.
const char* const kLocalContrast = "RZ_calcPixelLocalContrast";
const char* const kBwPoint = "RZ_calcPixelbwpoint";
const char* const kDeNoiseHD = "RZ_calcPixelDeNoiseLumHD";
const char* const kDeNoiseUHD = "RZ_calcPixelDeNoiseLumUHD";
const char* const kDeNoiseU2HD = "RZ_calcPixelDeNoiseLumU2HD";
const char* const kDeNoiseIterHD = "RZ_calcPixelDeNoiseLumIterHD";

// True only when the engine reports that the kernel must run on the CPU.
bool ForcesCpu(const char* kernel)
{
    return RZ_UI_checkKernelForcesCPU(kernel) == 1;
}

// Copies the first (at most 11) parameters of the entry into rows; the other rows are 0.
void EntryRows(const SOperator& entry, float (&rows)[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS])
{
    // rows is a reference to an array, so sizeof covers all of it; parameters beyond
    // RZ_MAX_PARAMETER are ignored.
    std::memset(rows, 0, sizeof(rows));
    const int count = std::min<int>(entry.parameters.size(), RZ_MAX_PARAMETER);
    for (int i = 0; i < count; ++i)
        std::memcpy(rows[i], entry.parameters[i].pfValues, sizeof(rows[i]));
}

void Progress(int category, float progress)
{
    HDRProgressThread::AddMessage((uint32_t)category, progress);
}

}  // namespace

// ---- Records and launches -------------------------------------------------------------

void CPostProcessing::ClearParams(const SRun& run, RZ_Params& params)
{
    // Every launch record starts zeroed, so nothing left from a previous launch (depth map,
    // min/max luminance, rows) carries over; then the run's scaling and the engine's current
    // luminance weights, kernel exponent and loop step are filled in.
    std::memset(&params, 0, sizeof(params));
    params.previewscalingfactor = run.scaling;
    RZ_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = RZ_UI_GetKernelExponent();
    params.loopstep = RZ_UI_GetLoopstep();
}

// Returns false without launching once the run is cancelled; previews report no progress; without
// a source the kernel reads and writes the picture in place. The cancel request is checked after
// each kernel, and the result tells the caller whether to go on.
bool CPostProcessing::Launch(SRun& run, const char* name, RZ_Params& params, int category,
                             float start, float span, bool prevCpu, bool nextCpu,
                             unsigned short* source)
{
    if (run.cancelled)
        return false;
    if (run.preview) {
        category = -1;
        start = 0.0f;
        span = 0.0f;
    }
    Launcher()->Launch(name, (unsigned)run.width, (unsigned)run.height,
                       source ? source : run.picture, run.picture, &params, category, start,
                       span, prevCpu, nextCpu);
    if (RZ_UI_GetIsCalculatingCancelRequest() != 0)
        run.cancelled = true;
    return !run.cancelled;
}

// While ProcessLocked is running on the same picture its run is returned and local is left
// untouched; otherwise local is filled for a standalone call. Section headers are printed only
// with console output outside animation and preview.
CPostProcessing::SRun& CPostProcessing::SequenceRun(SRun& local, unsigned fullWidth,
                                                    unsigned fullHeight, bool preview,
                                                    unsigned short* picture, QSize size)
{
    if (m_pRun && m_pRun->picture == picture)
        return *m_pRun;
    local.picture = picture;
    local.width = size.width();
    local.height = size.height();
    local.fullWidth = fullWidth;
    local.fullHeight = fullHeight;
    local.scaling = RZ_UI_GetPreviewScalingFactorFromResolution(
        (int)fullWidth, (int)fullHeight, size.width(), size.height());
    local.preview = preview;
    local.console = RZ_UI_GetShowExecuteKernelOutput();
    local.sections = local.console != 0 && RZ_UI_GetAnimMode() != 1 && !preview;
    return local;
}

// ---- Route queries --------------------------------------------------------------------

bool CPostProcessing::IsMainKernelNeeded(const SOperator& entry) const
{
    // Builds a record holding only the entry's parameters (everything else zero) and asks the
    // engine whether the kernel would change anything with them.
    RZ_Params params;
    std::memset(&params, 0, sizeof(params));
    const int count = std::min<int>(entry.parameters.size(), RZ_MAX_PARAMETER);
    for (int i = 0; i < count; ++i)
        std::memcpy(params.p[i], entry.parameters[i].pfValues, sizeof(params.p[i]));
    const QByteArray kernel = entry.sKernelName.toLatin1();
    return RZ_UI_isKernelExecutionNeeded(kernel.constData(), &params) != 0;
}

// Walks forward to the first active entry that launches something, testing in launch order: its
// local-contrast pre-pass, its main kernel, its black/white point; with none left it returns true.
bool CPostProcessing::IsNextKernelCPU(int index) const
{
    for (int j = index + 1; j < m_vChain.size(); ++j) {
        const SOperator& e = m_vChain[j];
        if (!e.bActive)
            continue;
        if (e.iprecalcSmooth > 0)
            return ForcesCpu(kLocalContrast);
        if (IsMainKernelNeeded(e))
            return ForcesCpu(e.sKernelName.toLatin1().constData());
        if (e.bCalcBW)
            return ForcesCpu(kBwPoint);
    }
    return true;
}

// Walks backward from the entry before index, testing in reverse launch order: black/white point,
// main kernel, pre-pass; an index past the end starts from the last entry, and with none found it
// returns true.
bool CPostProcessing::IsLastKernelCPU(int index) const
{
    for (int j = std::min(index, (int)m_vChain.size()) - 1; j >= 0; --j) {
        const SOperator& e = m_vChain[j];
        if (!e.bActive)
            continue;
        if (e.bCalcBW)
            return ForcesCpu(kBwPoint);
        if (IsMainKernelNeeded(e))
            return ForcesCpu(e.sKernelName.toLatin1().constData());
        if (e.iprecalcSmooth > 0)
            return ForcesCpu(kLocalContrast);
    }
    return true;
}

// ---- Process --------------------------------------------------------------------------

void CPostProcessing::Process(unsigned fullWidth, unsigned fullHeight, bool preview)
{
    // Holds the process-wide run lock for the whole run.
    CRunLock lock;
    if (!lock.acquired()) {
        // A run started from inside a run on this thread (an event handled while the
        // first one reports) would wait for itself.
        std::printf("CPostProcessing::Process -> refused a run inside a running one\n");
        std::fflush(stdout);
        return;
    }
    ProcessLocked(fullWidth, fullHeight, preview);
}

void CPostProcessing::ProcessLocked(unsigned fullWidth, unsigned fullHeight, bool preview)
{
    // A preview run works on the preview buffer, a full run on the main buffer; an empty size or a
    // null buffer does nothing.
    unsigned short* picture = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = preview ? _s_PreviewSize : _s_Size;
    if (!picture || size.width() <= 0 || size.height() <= 0)
        return;
    const bool full = !preview;
    IPostProcessingHost* host = Host();

    SRun run;
    SequenceRun(run, fullWidth, fullHeight, preview, picture, size);
    // Sub-steps reach this run through SequenceRun only while this call lasts; the guard clears
    // the pointer on every return.
    m_pRun = &run;
    const auto runGuard = qScopeGuard([this] { m_pRun = nullptr; });

    // The point-of-interest frame shapes geometry kernels only in full runs; it is
    // switched off again on every way out.
    RZ_UI_SetPOIAllowMode(full ? 1 : 0);
    const auto poiGuard = qScopeGuard([] { RZ_UI_SetPOIAllowMode(0); });
    if (run.sections)
        std::printf("BEGIN\n");
    // A full run clears the engine buffer, enters calculating mode and resets the cancel request;
    // the guard leaves calculating mode on every return and, when cancelled, clears the buffer and
    // tells the host.
    if (full) {
        RZ_ClearBuffer();
        RZ_UI_SetIsCalculatingMode(1);
        RZ_UI_SetIsCalculatingCancelRequest(0);
        host->FullRunStarted();
    }
    const auto calculatingGuard = qScopeGuard([full, host] {
        if (!full)
            return;
        RZ_UI_SetIsCalculatingMode(0);
        if (RZ_UI_GetIsCalculatingCancelRequest() == 1) {
            RZ_ClearBuffer();
            host->FullRunCancelled();
        }
        RZ_UI_SetIsCalculatingCancelRequest(0);
    });

    SetProcessData();

    const int panorama = RZ_UI_GetPanoramaMode();
    // Panorama mode is off for pictures 249 pixels or less on either side and restored afterwards.
    if (run.width <= 249 || run.height <= 249)
        RZ_UI_SetPanoramaMode(0);
    const auto panoramaGuard = qScopeGuard([panorama] { RZ_UI_SetPanoramaMode(panorama); });

    const double startTime = RZ_UI_GetActualTime();

    // The run's input: the source of the kernels that blend it back in, and what a
    // cancelled run restores. After InitBuffer the work buffer's twin holds it already;
    // otherwise (a second run on the same picture) the picture is copied into the twin.
    // Without memory for the twin those kernels get no source and a cancelled run keeps
    // what it has done.
    const size_t bytes = (size_t)run.width * (size_t)run.height * 6u;
    // The twin is one of the static input buffers, allocated once and kept across runs.
    unsigned short*& twin = preview ? _s_pusPreviewInput : _s_pusInput;
    bool& fresh = preview ? _s_bPreviewInputFresh : _s_bInputFresh;
    if (!twin)
        twin = static_cast<unsigned short*>(std::malloc(bytes));
    if (twin && !fresh)
        std::memcpy(twin, run.picture, bytes);
    run.input = twin;

    RunSteps(run);

    // Marked fresh only after a cancelled run restored the picture from it, since the picture then
    // equals the twin; any other end makes the next run copy again.
    fresh = run.cancelled && twin;
    if (run.cancelled) {
        if (twin)
            std::memcpy(run.picture, twin, bytes);
        std::printf("CPostProcessing::Process -> cancelled, the picture is left as it was\n");
    } else if (full) {
        // Only a completed full run clears m_bChanged.
        m_bChanged = false;
    }
    if (run.sections)
        std::printf("END\n");
    const double elapsed = RZ_UI_CalcTimeDifference(startTime);
    if (run.console == 1)
        std::printf("%11.4f ms Process()\n", elapsed);
    std::fflush(stdout);
    // Milliseconds are truncated to whole numbers for the host.
    host->ProcessTime((int)elapsed);
}

void CPostProcessing::RunSteps(SRun& run)
{
    const bool full = !run.preview;
    const bool animation = RZ_UI_GetAnimMode() == 1;
    const bool batch = RZ_UI_GetIsBatchMode() != 0;
    const QSize size(run.width, run.height);

    // The luminance weights are set before any kernel, because ClearParams copies them into each
    // record.
    if (m_Panels.bSmartColorspace)
        RZ_UI_SetLuminanceRGBFromBuffer(run.picture, run.width, run.height, 1);
    else
        RZ_UI_SetLuminanzConvRGB(m_Panels.fLuminanceR, m_Panels.fLuminanceG,
                                 m_Panels.fLuminanceB);

    // The optimiser runs only in full runs without the structure display.
    if (full && !m_Panels.bStructureDisplay) {
        ProcessOptimizerPass1(run.fullWidth, run.fullHeight, run.preview, run.picture, size);
        Progress(12, 1.0f);
    }
    if (run.cancelled)
        return;
    // The film type runs here or after the chain, depending on the engine's mode, never both in
    // one run.
    if (!RZ_UI_GetFilmTypeAfterPPMode()) {
        if (run.sections)
            std::printf("Prcoess Filmtype (Pre) --------------------------------------------\n");
        ProcessFilmType(run.fullWidth, run.fullHeight, run.preview, run.picture, size);
    }
    if (run.cancelled)
        return;
    if (full && !m_Panels.bStructureDisplay) {
        ProcessOptimizerPass2(run.fullWidth, run.fullHeight, run.preview, run.picture, size);
        Progress(13, 1.0f);
    }
    if (run.cancelled)
        return;
    if (run.sections)
        std::printf("Post-Processing ---------------------------------------------------\n");

    RunChain(run);
    if (run.cancelled)
        return;

    if (full)
        Progress(5, 1.0f);
    if (m_Panels.bPointOfInterestPicker && !batch && !animation && full)
        Host()->RefreshPointOfInterest();
    // Selective painting needs a full, non-batch run with the engine's mode on; with
    // bSelectiveOptimize it runs before the late film type, otherwise after the grain.
    const bool selective = m_Panels.bSelectivePainter && full && !batch &&
                           RZ_UI_GetPPSelectiveCalcMode() != 0;
    if (selective && m_Panels.bSelectiveOptimize)
        ProcessSelectivePainter(run.picture, size);
    if (RZ_UI_GetFilmTypeAfterPPMode()) {
        if (run.sections)
            std::printf("Prcoess Filmtype (Post) -------------------------------------------\n");
        ProcessFilmType(run.fullWidth, run.fullHeight, run.preview, run.picture, size);
    }
    if (m_Panels.iColorTonesMode > 0)
        ProcessColorTones(run.fullWidth, run.fullHeight, run.preview, run.picture, size,
                          m_Panels.iColorTonesMode, m_Panels.fColorTonesIntensity,
                          m_Panels.fColorTonesSaturation);
    // Grain is added only in full runs.
    if (full)
        RunGrain(run);
    if (run.cancelled)
        return;
    if (selective && !m_Panels.bSelectiveOptimize)
        ProcessSelectivePainter(run.picture, size);
    if (RZ_UI_GetPPStencilCopyMode() != 0) {
        const double start = RZ_UI_GetActualTime();
        SStencilRawData& s = m_Panels.stencils;
        // The stencil count is capped at STENCIL_MAX.
        const int count = (int)std::min<unsigned>(s.uiCount, STENCIL_MAX);
        Launcher()->StencilCopyAll(count, s.fDstX, s.fDstY, s.fRadius, s.fSrcX, s.fSrcY,
                                   run.width, run.height, run.picture, run.picture);
        if (run.console == 1)
            std::printf("%11.4f ms Stencil-Paint()\n", RZ_UI_CalcTimeDifference(start));
    }
    // The colour-space view comes last because it overwrites the picture.
    RunColorSpaceView(run);
}

// ---- The chain ------------------------------------------------------------------------

void CPostProcessing::RunChain(SRun& run)
{
    const bool full = !run.preview;
    // Active entries set the progress share of each; with none, n is 1 so the divisions stay
    // finite.
    int n = 0;
    for (const SOperator& e : m_vChain)
        if (e.bActive)
            ++n;
    if (n == 0)
        n = 1;
    // The guard frees any mask buffer and restores the engine's force mode when the chain ends.
    const int forceMode = RZ_UI_GetCalcForceMode();
    const auto guard = qScopeGuard([forceMode] {
        RZ_FXMaskBufferFree();
        RZ_UI_SetCalcForceMode(forceMode);
    });
    const bool bwCpu = ForcesCpu(kBwPoint);
    const bool lcCpu = ForcesCpu(kLocalContrast);

    RZ_Params params;
    float scratch[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS];
    int k = 0;
    // k counts active entries handled, so entry k reports from k/n to (k + 1)/n.
    for (int index = 0; index < m_vChain.size() && !run.cancelled; ++index) {
        const SOperator& entry = m_vChain[index];
        if (!entry.bActive)
            continue;
        const QByteArray kernel = entry.sKernelName.toLatin1();
        const char* name = kernel.constData();

        ClearParams(run, params);
        const int g = RZ_UI_getKernelGeometryIndex(name);
        EntryRows(entry, scratch);
        if (entry.bReadBWPoint)
            RZ_UI_GetMinMaxLuminance(run.picture, &params.lummin, &params.lummax,
                                     (float)run.width, (float)run.height);
        // A mask kernel gets a mask buffer of the picture's size and force mode 1.
        const bool isMask = RZ_UI_checkKernelIsMask(name) == 1;
        if (isMask) {
            RZ_FXMaskBufferCreate((unsigned)run.width, (unsigned)run.height);
            RZ_UI_SetCalcForceMode(1);
        }

        const bool lastCpu = IsLastKernelCPU(index);
        const bool nextCpu = IsNextKernelCPU(index);
        const bool mainCpu = ForcesCpu(name);
        const bool mainNeeded = IsMainKernelNeeded(entry);
        const float fn = (float)n;

        // Pre-pass: a gentle local contrast smooths the picture for the entry's kernel.
        float pre = 0.0f;
        // With g > 0 the pre-pass takes the row before the geometry row's second value into its
        // layer and the geometry row itself into row 4; with g 0 row 0 goes to row 4.
        if (entry.iprecalcSmooth > 0) {
            std::memset(params.p, 0, sizeof(params.p));
            params.p[0][0] = 0.05f;
            params.p[1][0] = 0.0f;
            SetCurve(params.p[2], 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f);
            SetLayer(params.p[3]);
            if (g > 0) {
                params.p[3][1] = scratch[g - 1][1];
                std::memcpy(params.p[4], scratch[g], sizeof(params.p[4]));
            } else if (g == 0) {
                std::memcpy(params.p[4], scratch[0], sizeof(params.p[4]));
            }
            // The kernel after the pre-pass is the main kernel when it is needed, else the
            // black/white point, else whatever follows.
            const bool next = mainNeeded ? mainCpu : (entry.bCalcBW ? bwCpu : nextCpu);
            Launch(run, kLocalContrast, params, 5, (float)k / fn, 0.5f / fn, lastCpu, next);
            pre = 0.5f;
        }

        // The main kernel gets the entry's rows, replacing the pre-pass rows.
        std::memcpy(params.p, scratch, sizeof(params.p));
        if (full)
            HDRProgressThread::AddMessage(5, entry.sDisplayName, 0, ((float)k + pre) / fn);
        // Without a depth map the kernels read a 1 x 1 black map.
        if (m_pExposureSeries && m_pExposureSeries->m_pDepthMap) {
            params.depthmapwidth = m_pExposureSeries->m_iDepthMapWidth;
            params.depthmapheight = m_pExposureSeries->m_iDepthMapHeight;
            params.depthmap = m_pExposureSeries->m_pDepthMap;
        } else {
            params.depthmapwidth = 1;
            params.depthmapheight = 1;
            params.depthmap = s_blackDepthPixel;
        }

        // When a pre-pass ran, the kernel before the main one was local contrast.
        const bool prevHint = pre > 0.0f ? lcCpu : lastCpu;
        const bool nextHint = entry.bCalcBW ? bwCpu : nextCpu;
        if (RZ_UI_checkKernelIsTonemapping(name) == 1) {
            RunToneMapping(run, entry, params, scratch, pre, k, n, prevHint, nextHint);
        } else if (RZ_UI_checkKernelIsOriginalBlend(name) == 1) {
            Launch(run, name, params, 5, ((float)k + pre) / fn, (1.0f - pre) / fn, prevHint,
                   nextHint, run.input);
        } else if (full && (std::strcmp(name, kDeNoiseHD) == 0 ||
                            std::strcmp(name, kDeNoiseUHD) == 0 ||
                            std::strcmp(name, kDeNoiseU2HD) == 0 ||
                            std::strcmp(name, kDeNoiseIterHD) == 0)) {
            RunDeNoise(run, entry, params, pre, k, n, prevHint, nextHint);
        } else {
            Launch(run, name, params, 5, ((float)k + pre) / fn, (1.0f - pre) / fn, prevHint,
                   nextHint);
        }

        if (entry.bCalcBW) {
            std::memset(params.p, 0, sizeof(params.p));
            RZ_UI_GetMinMaxLuminance(run.picture, &params.lummin, &params.lummax,
                                     (float)run.width, (float)run.height);
            const bool prev = mainNeeded ? mainCpu : prevHint;
            // The black/white point reports no progress.
            Launch(run, kBwPoint, params, -1, 0.0f, 0.0f, prev, nextCpu);
        }
        if (full)
            Progress(5, (float)(k + 1) / fn);

        // A mask entry confines every later entry: blend the entry's result with the
        // picture before it through the mask, then keep the result as the next "before".
        uint16_t* maskImage = RZ_FXMaskBufferGetImage();
        const bool sameSize = RZ_FXMaskBufferGetWidth() == run.width &&
                              RZ_FXMaskBufferGetHeight() == run.height;
        // A mask created earlier in the chain stays in force; the blend and copy are skipped once
        // the run is cancelled or the sizes differ.
        if (maskImage && sameSize && !run.cancelled) {
            if (!isMask)
                RZ_MT_BlendMaskToImage(run.width, run.height, maskImage, run.picture,
                                       RZ_FXMaskBufferGetMask());
            // The result becomes the "before" picture for the next entry's blend.
            std::memcpy(maskImage, run.picture, (size_t)run.width * run.height * 6u);
        }
        ++k;
    }
}

void CPostProcessing::RunToneMapping(
    SRun& run, const SOperator& entry, RZ_Params& params,
    const float (&scratch)[RZ_MAX_PARAMETER][RZ_MAX_PARAMETERSETS], float pre, int k, int n,
    bool prevCpu, bool nextCpu)
{
    const QByteArray kernel = entry.sKernelName.toLatin1();
    const char* name = kernel.constData();
    // The kernel range splits into S = 2I + 21 steps: 20 - M for the main pass, one for each of
    // the M extra passes, two per iteration and one final sharpen. With n 4, k 1, I 2, M 1: step
    // 0.01, main 0.25..0.44, extra 0.44, iterations 0.45..0.48, final 0.49.
    const int I = std::max(0, RZ_UI_GetTM3dIterations());
    const int M = std::max(0, RZ_UI_GetTonemappingMultipleMode());
    const int S = 2 * I + 21;
    const float step = (1.0f - pre) / (float)n / (float)S;
    const float base = ((float)k + pre) / (float)n;
    const bool single = M == 0 && I == 0;

    // Kept before rows 3 and 4 are cleared for the extra passes.
    const float sharpen = std::max(params.p[3][0], params.p[4][0]);
    if (M > 0) {
        const float v = params.p[1][0];
        // Before extra passes the strength is reshaped as v x v^2.71 + v(1 - v): v 0.5 gives about
        // 0.326.
        params.p[1][0] = v * std::pow(v, 2.71f) + v * (1.0f - v);
    }
    // The CPU hint for the next kernel is the real one only when this launch is the last.
    Launch(run, name, params, 5, base, (float)(20 - M) * step, prevCpu,
           single ? nextCpu : true);

    const int adaptive = RZ_UI_GetAdaptiveLumPerPixelMode();
    // The per-pixel adaptive luminance mode is off for the extra passes and restored after them.
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    for (int j = 0; j < M; ++j) {
        params.p[0][0] = 0.0f;
        // Each pass moves the value halfway to 0.5, so 0.326 becomes about 0.413.
        params.p[1][0] = 0.5f * params.p[1][0] + 0.25f;
        params.p[3][0] = 0.0f;
        params.p[4][0] = 0.0f;
        std::memcpy(params.p[7], scratch[7], sizeof(params.p[7]));
        const bool last = I == 0 && j == M - 1;
        Launch(run, name, params, 5, base + (float)(20 - M + j) * step, step, true,
               last ? nextCpu : true);
    }
    RZ_UI_SetAdaptiveLumPerPixelMode(adaptive);

    if (I > 0) {
        // I 2 gives d 3.4 and rows 0.294 then 0.588; I 1 gives d ≈ 1.756.
        const float d = (float)I * (1.7f + (float)(I - 2) / -18.0f);
        for (int i = 1; i <= I; ++i) {
            params.p[0][0] = sharpen;
            params.p[1][0] = (float)i / d;
            std::memcpy(params.p[2], scratch[7], sizeof(params.p[2]));
            Launch(run, "RZ_calcPixelSubSharpen", params, 5,
                   base + (float)(20 + 2 * (i - 1)) * step, step);
            std::memcpy(params.p[2], scratch[7], sizeof(params.p[2]));
            Launch(run, "RZ_calcPixelSubDeNoiseAverage", params, 5,
                   base + (float)(21 + 2 * (i - 1)) * step, step);
        }
        // The final sharpen keeps row 1 from the last iteration, I/d.
        std::memcpy(params.p[2], scratch[7], sizeof(params.p[2]));
        Launch(run, "RZ_calcPixelSubSharpen", params, 5, base + (float)(S - 1) * step, step,
               true, nextCpu);
    }
}

void CPostProcessing::RunDeNoise(SRun& run, const SOperator& entry, RZ_Params& params,
                                 float pre, int k, int n, bool prevCpu, bool nextCpu)
{
    const QByteArray kernel = entry.sKernelName.toLatin1();
    const char* name = kernel.constData();
    const float share = (1.0f - pre) / (float)n;
    const float base = ((float)k + pre) / (float)n;
    RZ_Params saved;
    std::memcpy(&saved, &params, sizeof(saved));

    if (std::strcmp(name, kDeNoiseIterHD) == 0) {
        // Strength and quality of iteration i are p0 x 0.9659^(i - 1) and p1 x 0.5^(i - 1),
        // each by repeated single-precision multiplication (the pass count at its limit
        // depends on the last bit).
        const int N = (int)(199.0f * saved.p[2][0] + 1.0f);
        // p2 0 allows one pass and p2 1 allows 200; with p0 0.5 the strength falls to 0.001 or
        // below after about 180 passes, and at least one pass runs even when p0 is 0.001 or less.
        int c = 0;
        for (float strength = saved.p[0][0]; c < N && strength > 0.001f; strength *= 0.9659f)
            ++c;
        if (c < 1)
            c = 1;
        float strength = saved.p[0][0];
        float quality = saved.p[1][0];
        for (int i = 1; i <= c; ++i, strength *= 0.9659f, quality *= 0.5f) {
            std::memcpy(&params, &saved, sizeof(params));
            params.p[0][0] = strength;
            params.p[1][0] = quality;
            // Every pass but the last gets SetLayer's defaults in row 4; the last keeps the
            // entry's own.
            if (i < c)
                SetLayer(params.p[4]);
            // The share is cut into c + 1 slots and pass i starts at slot i: c 3, share 0.25, base
            // 0 gives 0.0625, 0.125, 0.1875.
            const float start = base + (float)i * share / (float)(c + 1);
            // A cancelled launch ends the schedule.
            if (!Launch(run, name, params, 5, start, share / (float)(c + 1),
                        i == 1 ? prevCpu : true, i == c ? nextCpu : true))
                return;
            Progress(5, start);
        }
        return;
    }

    // HD, UHD and U2HD: a strong pass at full opacity, then a light pass of the HD kernel
    // (HD: the same kernel) with the entry's own blend.
    const bool hd = std::strcmp(name, kDeNoiseHD) == 0;
    // U2HD gives its first pass 85 % of the share, the others 75 %.
    const float first = std::strcmp(name, kDeNoiseU2HD) == 0 ? 0.85f : 0.75f;
    SetLayer(params.p[3]);
    Launch(run, name, params, 5, base, first * share, prevCpu, true);
    std::memcpy(&params, &saved, sizeof(params));
    // The light pass uses a third of the strength; HD halves row 1, the others map it into 0.2..1.
    params.p[0][0] *= 0.33333f;
    if (hd)
        params.p[1][0] *= 0.5f;
    else
        params.p[1][0] = Clamp01(params.p[1][0]) * 0.8f + 0.2f;
    Launch(run, kDeNoiseHD, params, 5, base + first * share, (1.0f - first) * share, true,
           nextCpu);
}

// ---- Film grain -----------------------------------------------------------------------

void CPostProcessing::RunGrain(SRun& run)
{
    const SPostProcessingPanels& panel = m_Panels;
    RZ_Params params;
    if (panel.bAnalogGrain) {
        ClearParams(run, params);
        // The form is clamped to 0..5, so p0 runs from about 0 to 15/17 ≈ 0.882.
        const int form = std::min(5, std::max(0, panel.iAnalogGrainForm));
        params.p[0][0] = 3.0f * (float)form / 17.0f + 0.000001f;
        params.p[1][0] = panel.fAnalogGrainIso;
        params.p[2][0] = panel.fAnalogGrainSize;
        params.p[3][0] = panel.fAnalogGrainRandom;
        switch (panel.iAnalogGrainMask) {
        case 1:
            SetCurve(params.p[4], 0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f);
            break;
        case 2:
            SetCurve(params.p[4], 1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f);
            break;
        case 3:
            SetCurve(params.p[4], 1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f);
            break;
        default:
            SetFlatCurve(params.p[4], 1.0f);
            break;
        }
        SetColour(params.p[5], 1.0f, 1.0f, 1.0f);
        SetLayer(params.p[6]);
        // Both grains report the same range of category 5, 0.25 to 0.5.
        Launch(run, "RZ_calcPixelAnalogGrain", params, 5, 0.25f, 0.25f);
    }
    if (panel.bFractalGrain) {
        ClearParams(run, params);
        params.p[0][0] = panel.fFractalGrainIso;
        params.p[1][0] = panel.fFractalGrainRandom;
        params.p[2][0] = panel.fFractalGrainIterations;
        SetFlatCurve(params.p[3], 1.0f);
        SetLayer(params.p[4]);
        Launch(run, "RZ_calcPixelFractalGrain", params, 5, 0.25f, 0.25f);
    }
}

// ---- Colour-space view ----------------------------------------------------------------

void CPostProcessing::RunColorSpaceView(SRun& run)
{
    if (!m_Panels.bColorSpaceView)
        return;
    // One value per channel; the map buffer holds as many 16-bit values, and without memory the
    // view is skipped.
    const size_t values = (size_t)run.width * (size_t)run.height * 3u;
    unsigned short* map = static_cast<unsigned short*>(std::malloc(values * 2u));
    if (!map)
        return;
    if (RZ_UI_GetAdaptiveLumPerPixelMode() > 0) {
        // With adaptive per-pixel luminance the colour map is computed and each value doubled into
        // the picture, truncated to 16 bits.
        RZ_calcTMcalcColmap(run.picture, map, run.width, run.height, 6, 6, 1.0f);
        for (size_t i = 0; i < values; ++i)
            run.picture[i] = (unsigned short)(map[i] * 2u);
    } else {
        float r = 0, g = 0, b = 0;
        RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
        // 65555 (not 65535) is the scale the view has always used.
        const unsigned short c[3] = {(unsigned short)(int)(r * 65555.0f),
                                     (unsigned short)(int)(g * 65555.0f),
                                     (unsigned short)(int)(b * 65555.0f)};
        // Otherwise every pixel is filled with the luminance weights scaled by 65555: a weight of
        // 0.5 gives 32777.
        for (size_t i = 0; i < values; i += 3) {
            run.picture[i] = c[0];
            run.picture[i + 1] = c[1];
            run.picture[i + 2] = c[2];
        }
    }
    std::free(map);
}
