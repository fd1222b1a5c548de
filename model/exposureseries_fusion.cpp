// Fusion of the series: the fused result pictures from the active exposures (weight maps
// by the operator's kernel, normalisation, smoothing, weighted fusion through the output
// sigmoid, post-processing of the result, depth map and dynamic range), the preview
// rebuild that precedes it, the luminance coefficients of each round and the depth map.
//
// The driver may run on the GUI thread or on a worker thread (batch work). It reads no
// widget: the fusion dock's and load-options window's values come from the settings
// snapshot the GUI thread set (SetFusionSettings), the options from IExposure::sm_Options.
// The window hears of a fusion's start and end through ISeriesHost (model/serieshost.h;
// at the end it refreshes its compare view); the undo timeline's steps are left out until
// the timeline exists (see HDR).
//
// Errors: a failed engine step stops the fusion with a translated message (progress
// category 3, level 2, and GetFusionError) and keeps the series' previous result: each
// pass fuses into a picture of its own that replaces the series' picture only when the
// pass has completed.
#include "model/exposureseries.h"

#include "engine/RZ_calc.h"
#include "engine/core/RZ_fingerprint.h"
#include "engine/core/RZ_memory.h"
#include "engine/RZ_calccl.h"
#include "engine/RZ_calc_hdr.h"
#include "engine/RZ_kernels.h"
#include "model/alignmentthreads.h"
#include "model/hdroperators.h"
#include "model/options.h"
#include "model/serieshost.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/openclmanager.h"
#include "runtime/translate.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kCategoryFusion = 3;  // progress category of the fusion
constexpr int kMaxSumRounds = 16;
// Kernel of the built-in default operator ("Focus Stacking MCE"), used while the series
// has no kernel name yet.
const char* const kDefaultKernel = "RZ_calcPixelHDRfocusstackmce";
const char* const kAverageKernel = "RZ_calcPixelHDRaverage";

// Start of the previous pass, for the diagnostic "Time since last HDR"; 0 before the
// first pass of the process.
double s_fLastPassTime = 0.0;

// Milliseconds from the previous pass's start `last` to `now`; 0 when there was none.
double SinceLastPass(double now, double last)
{
    return last > 0.0 ? now - last : 0.0;
}

bool KernelOutput()
{
    return RZ_UI_GetShowExecuteKernelOutput() != 0;
}

void PrintSeparator()
{
    std::printf("_____________________________________________________________\n");
}

// Variation schedules of the fusion-sum rounds.
enum ESumSchedule { eSumNone, eSumSquared, eSumCubed, eSumInfinity };

// A fusion step that failed: its translated message.
struct SFusionFailure {
    QString text;
};

// State of one HDR call shared by its passes and rounds.
struct SFusionRun {
    CExposureSeries* series = nullptr;
    CExposureSeries::SFusionSettings settings;
    QByteArray kernel;              // fusion kernel name (Latin-1)
    FusionParameterBlock block;     // the series' parameter block at the start
    int rounds = 1;                 // N
    ESumSchedule schedule = eSumNone;
    float quality0 = 0.5f;          // Q0
    float exponent0 = 4.0f;         // E0
    int blurMode0 = 1;
    double t0 = 0.0;
    bool reporting = false;         // the current pass sends progress
    std::set<std::string> skipped;  // kernels reported as missing in this call
};

// Progress text (level 0) and fraction of the reporting pass.
void Report(const SFusionRun& run, const char* text, float fraction)
{
    if (run.reporting)
        HDRProgressThread::AddMessage(kCategoryFusion, Tr("CExposureSeries", text), 0, fraction);
}

void ReportFraction(const SFusionRun& run, float fraction)
{
    if (run.reporting)
        HDRProgressThread::AddMessage(kCategoryFusion, fraction);
}

// The message of a failed engine step: out of memory for -1, else the step and the code.
SFusionFailure StepFailure(const char* step, int code)
{
    if (code == -1)
        return {Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")};
    return {Tr("CExposureSeries", "Die Fusion wurde abgebrochen: %1 (Fehler %2).")
                .arg(QString::fromLatin1(step))
                .arg(code)};
}

// Runs a kernel of the launcher by name on a 16-bit picture or map. A kernel whose driver
// is not part of this build is skipped with a log line (once per call and name) and
// counts as done. Returns the launcher's code.
int LaunchKernel(SFusionRun* run, const char* name, int width, int height, void* source,
                 void* destination, unsigned sourceBytes, unsigned destinationBytes,
                 RZ_Params* params, int category, float start, float span)
{
    if (!RZ_UI_isKernelKnown(name)) {
        static std::mutex mutex;
        static std::set<std::string> reported;
        std::lock_guard<std::mutex> lock(mutex);
        if (reported.insert(name).second || (run && run->skipped.insert(name).second))
            std::printf("Fusion: kernel %s is not available, step skipped\n", name);
        if (run)
            run->skipped.insert(name);
        return 0;
    }
    return OpenCLManager::getInstance()->executeKernel(
        name, (unsigned)width, (unsigned)height, static_cast<float*>(source),
        static_cast<float*>(destination), sourceBytes, destinationBytes, params, category, start,
        span, true, true);
}

void ClearRows(RZ_Params* params)
{
    std::memset(params->p, 0, sizeof(params->p));
}

// The flat six-point curve (0, 1), (0.2, 1), ... (1, 1) as x, y pairs into a row.
void SetFlatCurve(float* row)
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * (float)i;
        row[2 * i + 1] = 1.0f;
    }
}

// Sizes of a pass; false when the series has no picture of that size.
bool PassSize(const CExposureSeries& series, bool preview, int* width, int* height)
{
    const unsigned w = preview ? series.m_uiPreviewWidth : series.m_uiWidth;
    const unsigned h = preview ? series.m_uiPreviewHeight : series.m_uiHeight;
    if (w == 0 || h == 0 || w == ~0u || h == ~0u || w > 1000000u || h > 1000000u)
        return false;
    *width = (int)w;
    *height = (int)h;
    return true;
}

// Owns the pictures of one pass: the working result and the fusion-sum pictures.
struct SPassPictures {
    unsigned short* result = nullptr;
    std::vector<unsigned short*> sums;
    ~SPassPictures()
    {
        std::free(result);
        for (unsigned short* p : sums)
            std::free(p);
    }
};

// Fingerprint of everything the first fusion-sum round of a pass reads: the kernel and the
// round schedule, the switches of the settings snapshot (the view size only steers the
// preview size, which the record carries), the record's sizes, participants and parameter
// rows, the kernel parameters, the master luminance, the engine settings, and the pixels
// of the exposures' pictures and manual weight maps. The weight maps are left out: every
// round writes them whole before it reads them.
uint64_t FirstRoundKey(const SFusionRun& run, const RZ_HDR_DATA& record, const RZ_Params& params,
                       int n, float masterLuminance)
{
    uint64_t h = RZ_UI_GetCalculationSettingsFingerprint();
    auto add = [&h](const auto& value) { h = RZ_FingerprintBytes(&value, sizeof(value), h); };
    h = RZ_FingerprintBytes(run.kernel.constData(), (size_t)run.kernel.size(), h);
    add(run.rounds);
    add(run.schedule);
    const CExposureSeries::SFusionSettings& s = run.settings;
    for (bool b : {s.bSumSquared, s.bSumCubed, s.bSumInfinity, s.bRazorSharp, s.bWeighedBW,
                   s.bDepthmapInvert, s.bDeGhost})
        add(b);
    for (float f : {s.fSigmoid, s.fDepthmapSmooth, s.fDepthmapErode, s.fDeGhostIntensity})
        add(f);
    add(record.width);
    add(record.height);
    add(record.previewscale);
    add(record.sigmoid);
    add(record.parameters);
    add(n);
    int master = -1;
    for (int j = 0; j < n; ++j)
        if (record.exposure[j] == record.master)
            master = j;
    add(master);
    h = RZ_FingerprintBytes(record.synthetic, sizeof(record.synthetic[0]) * (size_t)n, h);
    h = RZ_FingerprintBytes(record.globalweight, sizeof(record.globalweight[0]) * (size_t)n, h);
    h = RZ_FingerprintBytes(record.averageluminance, sizeof(record.averageluminance[0]) * (size_t)n, h);
    add(params.previewscalingfactor);
    add(params.loopstep);
    add(params.kernel_exponent);
    add(params.lumr);
    add(params.lumg);
    add(params.lumb);
    add(params.p);
    add(masterLuminance);
    const size_t pixels = (size_t)record.width * (size_t)record.height;
    std::vector<const void*> buffers;
    std::vector<size_t> bytes;
    for (int j = 0; j < n; ++j) {
        buffers.push_back(record.exposure[j]);
        bytes.push_back(pixels * 3 * sizeof(unsigned short));
        buffers.push_back(record.manualweightmap[j]);
        bytes.push_back(pixels * sizeof(short));
    }
    return RZ_MT_FingerprintBuffers((int)buffers.size(), buffers.data(), bytes.data(), h);
}

// Step 7 of a round: one weight map per active exposure, or one detail driver for all.
bool CalcWeightMaps(SFusionRun& run, RZ_HDR_DATA& record, RZ_Params& params, int n,
                    int round, float progress, bool preview, float masterLuminance,
                    SFusionFailure* failure)
{
    const char* kernel = run.kernel.constData();
    const int width = record.width, height = record.height;
    float s = progress;
    if (RZ_UI_checkKernelIsDetailRemove(kernel)) {
        const float p0 = params.p[0][0], p1 = params.p[1][0], p3 = params.p[3][0];
        const int A = (int)(2.0f + 14.0f * p1);
        const int B = (int)(9.0f * p0);
        const float c = std::pow(std::max(0.0f, p3), 0.62f);
        const float span = preview ? 0.0f : 0.5f;
        RZ_UI_SetTime();
        int code = 0;
        const std::string name(kernel);
        if (name == "RZ_calcPixelDetailMultiMedian")
            code = RZ_calcPixelHDRDetailMultiMedian(&record, A, B, n, 3, c, s, span);
        else if (name == "RZ_calcPixelDetailMedian")
            code = RZ_calcPixelHDRDetailMedian(&record, A, B, n, 3, c, s, span);
        else if (name == "RZ_calcPixelDetailRGBMedian")
            code = RZ_calcPixelHDRDetailRGBMedian(&record, A, B, n, 3, c, s, span);
        else if (name == "RZ_calcPixelDetailLumBubble")
            code = RZ_calcPixelHDRDetailLumBubble(&record, A, B, n, 3, c, s, span);
        else if (name == "RZ_calcPixelDetailCreateLUM")
            code = RZ_calcPixelHDRDetailRevealLum(&record, A, B, n, 3, c, s, span);
        else if (name == "RZ_calcPixelDetailSigma")
            code = RZ_calcPixelHDRDetailSigma(&record, B, n, 3, p1, c, s, span);
        else if (name == "RZ_calcPixelDetailSimpleMedian")
            code = RZ_calcPixelHDRDetailSimpleMedian(&record, B, n, 3, p1, c, s, span);
        else if (name == "RZ_calcPixelDetailCreateDark")
            code = RZ_calcPixelHDRDetailCreateDark(&record, B, n, 3, p1, c, s, span);
        else if (name == "RZ_calcPixelDetailCreateBright")
            code = RZ_calcPixelHDRDetailCreateBright(&record, B, n, 3, p1, c, s, span);
        else if (name == "RZ_calcPixelDetailCreateSaturationMaximum")
            code = RZ_calcPixelHDRDetailCreateSaturationMaximum(&record, B, n, 3, p1, c, s, span);
        else
            code = -2;  // a beginning of several detail names, not one of them
        if (KernelOutput())
            std::printf("%11.4f ms %s\n", RZ_UI_GetTimeDifference(), kernel);
        if (code < 0) {
            *failure = StepFailure(kernel, code);
            return false;
        }
        return true;
    }

    const char* name = n <= 1 ? kAverageKernel : kernel;
    if (!RZ_UI_isKernelKnown(name)) {
        *failure = {Tr("CExposureSeries", "Unbekannter Fusions-Kernel: %1")
                        .arg(QString::fromLatin1(name))};
        return false;
    }
    const int N = run.rounds;
    for (int j = 0; j < n; ++j) {
        params.p[2][0] = 0.75f * record.globalweight[j] + 0.25f;
        params.p[5][0] =
            std::max(0.1f, masterLuminance / ((1.0f + record.averageluminance[j]) * 0.5f));
        const int code = LaunchKernel(&run, name, width, height, record.exposure[j],
                                      record.weightmap[j], 6, 2, &params, kCategoryFusion, s,
                                      0.5f / (float)n);
        if (code < 0) {
            *failure = StepFailure(name, code);
            return false;
        }
        s += 0.5f / (float)(N * n);
        ReportFraction(run, s);
    }
    (void)round;
    return true;
}

// Step 9 of a round: smoothing of every weight map in place.
bool SmoothWeightMaps(RZ_HDR_DATA& record, RZ_Params& params, int n, bool focus, bool detail,
                      SFusionFailure* failure)
{
    const int width = record.width, height = record.height;
    ClearRows(&params);
    const float R4 = record.parameters.p[RZ_FUSION_SLOT_SMOOTHING][0];
    float r = std::max(0.0f, std::floor(std::sqrt(std::max(0.0f, R4)) *
                                            (float)std::min(width, height) * 0.48f -
                                        1.0f));
    r *= focus ? 0.2f : (detail ? 0.1f : 1.5f);
    float m = 0.0f;
    switch (RZ_UI_GetBlurMode()) {
    case 0: m = 1.0f; break;
    case 1: m = 2.0f; break;
    case 2: m = 3.0f; break;
    case 3: m = 4.0f; break;
    default: m = 0.0f; break;
    }
    m = std::max(1.0f, std::min(m, r));
    params.p[0][0] = r;
    params.p[1][0] = m;
    RZ_ClearBuffer();
    if (RZ_UI_GetPanoramaMode() == 1) {
        CAlignmentScheduler scheduler;
        for (int j = 0; j < n; ++j) {
            CAlignmentThread* job = scheduler.Enqueue(eJobWeightBlur);
            job->m_iWidth = width;
            job->m_iHeight = height;
            job->m_pBuffer1 = record.weightmap[j];
            job->m_pBuffer2 = record.weightmap[j];
            job->m_pBlurParams = &params;
        }
        scheduler.Process();
        for (const CAlignmentThread* job : scheduler.Jobs()) {
            if (job->m_iResult < 0) {
                *failure = StepFailure("RZ_calcPixelHDRlinBlurHorVer", job->m_iResult);
                return false;
            }
        }
        return true;
    }
    for (int j = 0; j < n; ++j) {
        const int code = RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(
            (int)r, (int)m, width, height, record.weightmap[j], record.weightmap[j], 2, 2);
        if (code < 0) {
            *failure = StepFailure("RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear", code);
            return false;
        }
    }
    return true;
}

// Steps 11 to 13 of a round: de-noise, weighted black and white point, sharpening. A
// kernel that returns under a cancel request leaves the result as it was (0 is no proof of
// work): after each launch the request is read and the remaining steps are skipped, the
// result kept as the last complete step left it.
bool PostProcess(SFusionRun& run, RZ_HDR_DATA& record, RZ_Params& params, float f, bool focus,
                 SFusionFailure* failure)
{
    const int N = run.rounds;
    const int width = record.width, height = record.height;
    unsigned short* result = record.result;
    bool cancelled = false;
    auto launch = [&](const char* name) {
        const int code = LaunchKernel(&run, name, width, height, result, result, 6, 6, &params,
                                      -1, 0.0f, 0.0f);
        if (code < 0) {
            *failure = StepFailure(name, code);
            return false;
        }
        cancelled = RZ_UI_GetIsCalculatingCancelRequest() != 0;
        return !cancelled;
    };

    Report(run, "Entrausche HDR-Bild", f + 0.85f / (float)N);
    ClearRows(&params);
    const float R2 = record.parameters.p[RZ_FUSION_SLOT_DENOISE][0];
    if (R2 >= 0.005f) {
        params.p[0][0] = R2;
        SetFlatCurve(params.p[1]);
        params.p[2][0] = 0.0f;
        params.p[2][1] = 100.0f;
        std::memset(params.p[3], 0, sizeof(params.p[3]));
        if (!launch("RZ_calcPixelDeNoiseMinMax"))
            return cancelled;
        std::memset(params.p[3], 0, sizeof(params.p[3]));
        if (!launch("RZ_calcPixelDeNoiseMinMax"))
            return cancelled;
    }

    Report(run, "Automatischer Schwarz/Weißpunkt", f + 0.87f / (float)N);
    RZ_UI_SetTime();
    if (run.settings.bWeighedBW) {
        ClearRows(&params);
        params.p[0][0] = 0.0f;
        params.p[1][0] = 0.0f;
        params.p[1][1] = 100.0f;
        if (!launch("RZ_calcPixelWeighedBW"))
            return cancelled;
        ClearRows(&params);
        params.p[0][0] = 0.05f;
        params.p[1][0] = 0.0f;
        params.p[1][1] = 100.0f;
        if (!launch("RZ_calcPixelHalfWeighedBW"))
            return cancelled;
    }

    if (focus) {
        ClearRows(&params);
        if (run.settings.bRazorSharp) {
            const float rows[7] = {0.15f, 0.0f, 0.2f, 0.5f, 0.5f, 0.75f, 0.6f};
            for (int i = 0; i < 7; ++i)
                params.p[i][0] = rows[i];
            params.p[7][0] = 0.0f;
            params.p[7][1] = 100.0f;
            if (!launch("RZ_calcPixelKernelSharpen"))
                return cancelled;
        } else {
            params.p[0][0] = 0.25f;
            SetFlatCurve(params.p[1]);
            params.p[2][0] = 0.0f;
            params.p[2][1] = 100.0f;
            if (!launch("RZ_calcPixelSharpen"))
                return cancelled;
        }
    }
    return true;
}

}  // namespace

// ---- Fusion -----------------------------------------------------------------------------

bool CExposureSeries::HDR(bool force, bool fullSizeOnly)
{
    // Entry step 1: an unforced call without a change does nothing at all.
    const int savedPanorama = RZ_UI_GetPanoramaMode();
    if (!force && !HasStateChanged(true))
        return false;
    m_strFusionError.clear();

    // Nothing to fuse: the result pictures stay as they are.
    if (GetNumActive() == 0)
        return false;

    SFusionRun run;
    run.series = this;
    run.settings = m_FusionSettings;
    run.kernel = m_strFusionKernel.toLatin1();
    run.block = m_FusionParameters;
    if (run.kernel.isEmpty()) {
        // No operator chosen yet (no fusion dock): the built-in default operator with its
        // default sliders.
        run.kernel = kDefaultKernel;
        CHDROperatorDefinitions definitions;
        definitions.Load();
        const int row = definitions.FindKernel(QString::fromLatin1(kDefaultKernel));
        if (row >= 0)
            CHDROperatorDefinitions::DefaultParameterBlock(definitions.Operators()[row], run.block);
    }

    // Settings changed for the call and restored on every way out. The process-wide
    // preview flags follow each pass only on the GUI thread (its views and the
    // post-processing read them meanwhile); a worker thread (batch) leaves them alone and
    // hands the pass size on explicitly, so the user's preview mode never changes under
    // the GUI thread.
    const bool savedPreviewFlag = sm_Options.bPreviewMode;
    const QCoreApplication* app = QCoreApplication::instance();
    const bool switchFlags = !app || QThread::currentThread() == app->thread();
    COptions* options = switchFlags ? COptions::getInstancePtr() : nullptr;
    struct SRestore {
        int panorama;
        bool switchFlags;
        bool preview;
        COptions* options;
        bool optionsPreview;
        float quality = 0.5f, exponent = 4.0f;
        int blurMode = 1;
        bool sums = false;
        ~SRestore()
        {
            if (sums) {
                RZ_UI_SetKernelExponent(exponent);
                RZ_UI_SetCalculationQuality(quality);
                RZ_UI_SetBlurMode(blurMode);
            }
            if (switchFlags) {
                IExposure::sm_Options.bPreviewMode = preview;
                if (options)
                    options->m_bPreviewMode = optionsPreview;
            }
            RZ_UI_SetPanoramaMode(panorama);
            RZ_UI_SetIsCalculatingMode(0);
        }
    } restore{savedPanorama, switchFlags, savedPreviewFlag, options,
              options ? options->m_bPreviewMode.load() : savedPreviewFlag};

    // Entry step 2.
    if (RZ_UI_GetPainterPanoramaMode() == 1)
        RZ_UI_SetPanoramaMode(1);
    RZ_UI_SetIsCalculatingMode(1);
    RZ_UI_SetIntegralHDRMultiplier(0.0f);
    RZ_UI_SetIntegralHDRFusionMetric(0);

    // Entry step 3: the window that shows the series learns of the new result (project
    // state and title).
    if (ISeriesHost* host = GetSeriesHostOnGuiThread())
        host->OnFusionStarted();

    // Entry step 4.
    run.t0 = RZ_UI_GetActualTime();
    HDRProgressThread::OpenCategory(kCategoryFusion, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Focus-Stack Erzeugung"));

    // Step times of this fusion (read by the benchmarks): `lap` adds the time since the
    // last lap to one step.
    SFusionSteps& steps = m_StageTimes.fusionSteps;
    steps = SFusionSteps();
    double lapStart = RZ_UI_GetActualTime();
    auto lap = [&lapStart](double& step) {
        const double now = RZ_UI_GetActualTime();
        step += now - lapStart;
        lapStart = now;
    };

    // Entry step 5 (fitting the view to the window on the first calculation belongs to
    // the main window: left out).
    RecalcPreviewSeries();

    // Entry step 6: shaped manual weights.
    RZ_Pre_calcPixelMWtable(run.settings.bDeGhost ? run.settings.fDeGhostIntensity : 1.0f);

    // Entry step 7: the passes; the last one reports progress.
    std::vector<bool> passes;  // true: preview pass
    if (run.settings.ePasses == SFusionSettings::ePassesFullSize)
        passes.push_back(false);
    else if (run.settings.ePasses == SFusionSettings::ePassesPreviewSize)
        passes.push_back(true);
    else if (savedPreviewFlag)
        passes.push_back(true);
    else if (fullSizeOnly)
        passes.push_back(false);
    else {
        passes.push_back(true);
        passes.push_back(false);
    }

    // Entry steps 8 to 10.
    RZ_UI_SetFocusNormalizeMode(1);
    if (run.settings.bSumSquared) {
        run.rounds = 3;
        run.schedule = eSumSquared;
    }
    if (run.settings.bSumCubed) {
        run.rounds = 4;
        run.schedule = eSumCubed;
    }
    if (run.settings.bSumInfinity) {
        run.rounds = 8;
        run.schedule = eSumInfinity;
    }
    if (RZ_UI_GetHeatmapMode() != 0) {
        run.rounds = 1;
        run.schedule = eSumNone;
    }
    run.quality0 = RZ_UI_GetCalculationQuality();
    run.exponent0 = RZ_UI_GetKernelExponent();
    run.blurMode0 = RZ_UI_GetBlurMode();
    restore.quality = run.quality0;
    restore.exponent = run.exponent0;
    restore.blurMode = run.blurMode0;
    restore.sums = run.rounds > 1;

    const bool focus = RZ_UI_checkKernelIsFocusStacking(run.kernel.constData()) != 0;
    const bool detail = RZ_UI_checkKernelIsDetailRemove(run.kernel.constData()) != 0;

    // Records of the call (large: kept off the stack).
    std::unique_ptr<RZ_HDR_DATA> recordOwner(new (std::nothrow) RZ_HDR_DATA());
    std::unique_ptr<RZ_Params> paramsOwner(new (std::nothrow) RZ_Params());
    SFusionFailure failure;
    bool failed = !recordOwner || !paramsOwner;
    if (failed)
        failure = StepFailure("HDR", -1);

    for (size_t pass = 0; pass < passes.size() && !failed; ++pass) {
        const bool preview = passes[pass];
        run.reporting = pass + 1 == passes.size();
        RZ_HDR_DATA& record = *recordOwner;
        RZ_Params& params = *paramsOwner;

        // Pass steps 1 to 3.
        if (switchFlags) {
            sm_Options.bPreviewMode = preview;
            if (options)
                options->m_bPreviewMode = preview;
        }
        Report(run, "Berechne HDR-Bild", 0.0f);
        const double now = RZ_UI_GetActualTime();
        if (KernelOutput()) {
            PrintSeparator();
            // The first pass has no previous one: 0, not the time since the clock's epoch.
            std::printf("%11.4f ms Time since last HDR - RZ_buffer_size: %llu\n",
                        SinceLastPass(now, s_fLastPassTime), (unsigned long long)RZ_buffer_size);
        }
        s_fLastPassTime = now;

        int width = 0, height = 0;
        if (!PassSize(*this, preview, &width, &height)) {
            failure = StepFailure("HDR", -2);
            failed = true;
            break;
        }
        const size_t samples = (size_t)width * (size_t)height * 3u;

        // Pass step 4: sum pictures; without memory a single round, silently.
        SPassPictures pictures;
        int N = std::min(run.rounds, kMaxSumRounds);
        if (N > 1) {
            for (int k = 0; k < N; ++k) {
                unsigned short* p =
                    static_cast<unsigned short*>(std::malloc(samples * sizeof(unsigned short)));
                if (!p)
                    break;
                pictures.sums.push_back(p);
            }
            if ((int)pictures.sums.size() < N) {
                for (unsigned short* p : pictures.sums)
                    std::free(p);
                pictures.sums.clear();
                N = 1;
            }
        }
        run.rounds = N;

        // Pass step 5: synthetic exposures made for the other size.
        if (m_pMaster) {
            for (CExposure* e : m_vecExposures) {
                if (e->m_bSynthetic && e != m_pMaster && e->m_bSyntheticPreviewMode != preview)
                    e->Synthetic(m_pMaster, e->m_fExposureValue, preview);
            }
        }

        // Pass step 6: the record.
        std::memset(&record, 0, sizeof(record));
        std::memset(&params, 0, sizeof(params));
        record.width = width;
        record.height = height;
        record.previewscale = preview ? RZ_UI_GetPreviewScalingFactor() : 1.0f;
        record.sigmoid = run.settings.fSigmoid;
        const int n = FillFusionParticipants(record, preview);
        if (n < 0) {
            failure = StepFailure("HDR", -2);
            failed = true;
            break;
        }

        // Pass step 7: the working result picture. The series' own picture is replaced
        // only when the pass has completed.
        const bool neitherPicture = !m_pBuffer && !m_pPreviewBuffer;
        if (neitherPicture && !EnsureRGBA(static_cast<size_t>(m_uiWidth) * m_uiHeight)) {
            failure = StepFailure("HDR", -1);
            failed = true;
            break;
        }
        pictures.result =
            static_cast<unsigned short*>(std::malloc(samples * sizeof(unsigned short)));
        if (!pictures.result) {
            failure = StepFailure("HDR", -1);
            failed = true;
            break;
        }
        record.result = pictures.result;

        // Pass step 8: the rounds.
        for (int k = 0; k < N && !failed; ++k) {
            const float f = (float)k / (float)N;

            // Round steps 1 to 3.
            CreateLuminanceRGBFromMaster();
            lap(steps.setup);
            std::memset(&record.parameters, 0, sizeof(record.parameters));
            for (int i = 0; i <= RZ_FUSION_SLOT_SMOOTHING; ++i)
                record.parameters.p[i][0] = run.block.p[i][0];
            if (N > 1 && k < (int)pictures.sums.size()) {
                float R0 = record.parameters.p[0][0], R1 = record.parameters.p[1][0];
                float R4 = record.parameters.p[4][0];
                float quality = run.quality0, exponent = run.exponent0;
                auto vary = [&](float a) {
                    quality = run.quality0 * (1.0f - a) + a;
                    exponent = run.exponent0 * (1.0f - a) + a;
                    R0 = R0 * (1.0f - a) + a;
                    R1 = R1 * (1.0f - a) + 0.05f * a;
                };
                if (run.schedule == eSumSquared) {
                    vary(1.0f - (float)k / (float)(N - 1));
                } else if (run.schedule == eSumCubed) {
                    const int half = N / 2;
                    vary(1.0f - (float)(k % half) / (float)(half - 1));
                    if (k < half)
                        R4 = 0.05f;
                } else if (run.schedule == eSumInfinity) {
                    quality = (k & 1) ? run.quality0 : 1.0f;
                    exponent = (k & 1) ? run.exponent0 : 1.0f;
                    if (!(k & 2)) {
                        R0 = 1.0f;
                        R1 = 0.05f;
                    }
                    if (!(k & 4))
                        R4 = 0.05f;
                }
                RZ_UI_SetCalculationQuality(quality);
                RZ_UI_SetKernelExponent(exponent);
                record.parameters.p[0][0] = R0;
                record.parameters.p[1][0] = R1;
                record.parameters.p[4][0] = R4;
            }

            // Round step 4: kernel parameters.
            std::memset(&params, 0, sizeof(params));
            params.previewscalingfactor = record.previewscale;
            params.loopstep = RZ_UI_GetLoopstep();
            params.kernel_exponent = RZ_UI_GetKernelExponent();
            RZ_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
            static_assert(sizeof(params.p) == sizeof(record.parameters.p),
                          "parameter rows and the fusion block share their layout");
            std::memcpy(params.p, record.parameters.p, sizeof(params.p));
            if (KernelOutput())
                std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width,
                            height, (double)width * height / 1e6, (double)record.previewscale);

            float Lm = 1.0f;
            for (const CExposure* e : m_vecExposures)
                if (e->m_bMaster)
                    Lm = e->m_fAverageLuminance;

            // The first round of a preview pass reads neither the radius nor the halo: when
            // nothing it reads has changed since the last preview fusion, its kept picture
            // stands in for round steps 5 to 16.
            uint64_t firstRoundKey = 0;
            const bool keepFirstRound = preview && k == 0 && N > 1 && !pictures.sums.empty();
            if (keepFirstRound) {
                firstRoundKey = FirstRoundKey(run, record, params, n, Lm);
                if (m_FirstRound.key == firstRoundKey && m_FirstRound.picture.size() == samples) {
                    std::memcpy(pictures.sums[0], m_FirstRound.picture.data(),
                                samples * sizeof(unsigned short));
                    steps.firstRoundReused = true;
                    lap(steps.setup);
                    continue;
                }
                // The kept round no longer matches; it is replaced when this one completes.
                m_FirstRound.picture.clear();
            }
            lap(steps.setup);

            // Round steps 5 to 7: weight maps.
            const float s = f + 0.01f;
            Report(run, "Erzeuge Gewichtungsmaps", s);
            if (!CalcWeightMaps(run, record, params, n, k, s, preview, Lm, &failure)) {
                failed = true;
                break;
            }
            lap(steps.weights);

            // Round step 8: normalisation.
            Report(run, "Normalisiere Gewichtungsmaps", f + 0.51f / (float)N);
            RZ_UI_SetHDRNormalizeMode(focus ? 1 : 0);
            RZ_UI_SetTime();
            RZ_ClearBuffer();
            int code = RZ_MT_normalizeWeightmapsBands(&record, 32,
                                                      run.settings.bDepthmapInvert ? 1 : 0);
            if (code < 0) {
                failure = StepFailure("RZ_UI_normalizeWeightmaps", code);
                failed = true;
                break;
            }
            if (KernelOutput())
                std::printf("%11.4f ms normalize weightmaps\n", RZ_UI_GetTimeDifference());
            lap(steps.normalise);

            // Round step 9: smoothing.
            Report(run, "Glätte Gewichtungsmaps", f + 0.55f / (float)N);
            RZ_UI_SetTime();
            if (!SmoothWeightMaps(record, params, n, focus, detail, &failure)) {
                failed = true;
                break;
            }
            if (KernelOutput())
                std::printf("%11.4f ms HDR Glättung\n", RZ_UI_GetTimeDifference());
            lap(steps.smooth);

            // Round step 10: fusion and dynamic range.
            const float F = f + 0.7f / (float)N;
            Report(run, "Fusioniere Belichtungsreihe", F);
            RZ_UI_SetTime();
            RZ_ClearBuffer();
            RZ_UI_SetIsHDRLuminanceBalanceNeeded(0);
            RZ_UI_ResetHDRFusionStatistics();
            // In the last round the depth map (round step 14) is written beside the fused
            // rows: each depth row while its weight rows are still in the cache.
            const bool haveDepth = k == N - 1 && AttachDepthMap(&record);
            code = RZ_MT_calcHDRfusionDepthBands(&record, 64,
                                                 haveDepth ? (run.settings.bDepthmapInvert ? 1 : 0) : -1);
            // A round that fails from here on leaves no half-made depth map behind.
            const auto dropDepth = [&] {
                if (haveDepth)
                    m_iDepthMapWidth = m_iDepthMapHeight = 0;
            };
            if (code < 0) {
                dropDepth();
                failure = StepFailure("RZ_UI_calcHDRfusion", code);
                failed = true;
                break;
            }
            ReportFraction(run, F);
            ReportFraction(run, F + (1.0f / (float)N) * 0.5f * 0.15f);
            if (KernelOutput())
                std::printf("%11.4f ms HDR fusion\n", RZ_UI_GetTimeDifference());
            float low = 1.0f, high = 1.0f;
            m_fDynamicRange = (float)RZ_UI_calcHDRDynamik(&record, &low, &high);
            lap(steps.fuse);

            // Round steps 11 to 13.
            if (!PostProcess(run, record, params, f, focus, &failure)) {
                dropDepth();
                failed = true;
                break;
            }
            lap(steps.finish);

            // Round step 14: depth map in the last round (its grey map came with the fusion).
            if (k == N - 1) {
                Report(run, "Erstelle Tiefenkarte", f + 0.9f / (float)N);
                Report(run, "Erstelle Richtungsvektoren", f + 0.95f / (float)N);
                if (haveDepth) {
                    RZ_UI_SetTime();
                    const int e = (int)((float)std::max(m_iDepthMapWidth, m_iDepthMapHeight) /
                                        60.0f * run.settings.fDepthmapErode);
                    if (e > 0) {
                        code = RZ_MT_CalcGrey16Erode(e, m_iDepthMapWidth, m_iDepthMapHeight,
                                                     m_pDepthMap);
                        if (code < 0) {
                            m_iDepthMapWidth = m_iDepthMapHeight = 0;
                            failure = StepFailure("RZ_MT_CalcGrey16Erode", code);
                            failed = true;
                            break;
                        }
                    }
                    if (KernelOutput())
                        std::printf("%11.4f ms ErodeDepthMap: %d \r\n", RZ_UI_GetTimeDifference(),
                                    e);
                    RZ_UI_SetTime();
                    const float sp = run.settings.fDepthmapSmooth;
                    code = PrepareDepthMap(
                        ((1.0f - sp) * (1.0f - sp) * sp + std::pow(sp, 1.5f) * sp * sp) * 0.28f);
                    if (code < 0) {
                        m_iDepthMapWidth = m_iDepthMapHeight = 0;
                        failure = StepFailure("PrepareDepthMap", code);
                        failed = true;
                        break;
                    }
                    if (KernelOutput())
                        std::printf("%11.4f ms PrepareDepthMap \r\n", RZ_UI_GetTimeDifference());
                }
                lap(steps.depth);
            }

            // Round step 15: heat map (the depth map in grey).
            if (RZ_UI_GetHeatmapMode() != 0) {
                RZ_UI_SetTime();
                if (m_pDepthMap && m_iDepthMapWidth == width && m_iDepthMapHeight == height) {
                    const size_t pixels = (size_t)width * (size_t)height;
                    for (size_t i = 0; i < pixels; ++i) {
                        const unsigned short g = m_pDepthMap[3 * i + 1];
                        record.result[3 * i] = g;
                        record.result[3 * i + 1] = g;
                        record.result[3 * i + 2] = g;
                    }
                }
                if (KernelOutput())
                    std::printf("%11.4f ms Luminance Map\n", RZ_UI_GetTimeDifference());
            }

            // Round step 16.
            if (N > 1 && k < (int)pictures.sums.size()) {
                RZ_UI_SetTime();
                std::memcpy(pictures.sums[k], record.result, samples * sizeof(unsigned short));
                if (KernelOutput())
                    std::printf("%11.4f ms Copy Fusion Sum\n", RZ_UI_GetTimeDifference());
            }
            // A first round that ran whole is kept for the next preview fusion; one that saw
            // a cancel request may be incomplete and is not.
            if (keepFirstRound && RZ_UI_GetIsCalculatingCancelRequest() == 0) {
                try {
                    m_FirstRound.picture.assign(record.result, record.result + samples);
                    m_FirstRound.key = firstRoundKey;
                } catch (const std::bad_alloc&) {
                    m_FirstRound.picture.clear();  // without room nothing is kept
                }
            }

            if (KernelOutput()) {
                const double ms = RZ_UI_CalcTimeDifference(run.t0);
                std::printf(
                    "%11.4f ms HDR calculation time - RZ_buffer_size: %llu (%5.2f Megapixel/s)\n",
                    ms, (unsigned long long)RZ_buffer_size,
                    ms > 0.0 ? (double)width * height / ms / 1000.0 : 0.0);
            }
        }
        if (failed)
            break;

        // Pass step 9: combine the fusion sums.
        if (N > 1) {
            ReportFraction(run, 0.95f);
            RZ_UI_SetKernelExponent(run.exponent0);
            RZ_UI_SetCalculationQuality(run.quality0);
            RZ_UI_SetBlurMode(run.blurMode0);
            RZ_UI_SetTime();
            RZ_MT_calcFusionSums(pictures.sums.data(), record.result, width, height, N);
            if (KernelOutput())
                std::printf("%11.4f ms Fusion Sum\n", RZ_UI_GetTimeDifference());
        }

        // The pass completed: its picture becomes the series' result of that size.
        unsigned short*& target = preview ? m_pPreviewBuffer : m_pBuffer;
        std::free(target);
        target = pictures.result;
        pictures.result = nullptr;

        // Pass step 10.
        Report(run, "HDR-Berechnung abgeschlossen", 1.0f);
    }

    // After the passes: the window refreshes its compare view.
    if (ISeriesHost* host = GetSeriesHostOnGuiThread())
        host->OnFusionFinished();
    if (failed) {
        m_strFusionError = failure.text;
        HDRProgressThread::AddMessage(kCategoryFusion, failure.text, 2);
        std::printf("Fusion stopped: %s\n", failure.text.toLocal8Bit().constData());
        return false;
    }
    return true;
}

void CExposureSeries::FuseAfterChange()
{
    // HDR reports a failure through the progress scope itself; without a scope the message
    // would be lost, so it goes to the log as well.
    if (!HDR(false, true) && !m_strFusionError.isEmpty() && !HDRProgressThread::GetInstance())
        std::fprintf(stderr, "%s\n", m_strFusionError.toLocal8Bit().constData());
}

// ---- Preview rebuild -------------------------------------------------------------------

void CExposureSeries::RecalcPreviewSeries()
{
    for (const CExposure* e : m_vecExposures)
        if (!e->m_pBuffer)
            return;
    if (m_uiWidth == ~0u || m_uiHeight == ~0u || m_uiWidth == 0 || m_uiHeight == 0)
        return;
    const unsigned pw = m_uiPreviewWidth, ph = m_uiPreviewHeight;
    const float w = (float)m_uiWidth, h = (float)m_uiHeight;
    const int vw = m_FusionSettings.iViewWidth, vh = m_FusionSettings.iViewHeight;
    const float savedFactor = RZ_UI_GetPreviewScalingFactor();

    const int M = RZ_UI_GetPreviewScaleMode();
    if (M > 0 && vw > 150 && vh > 150) {
        float w2 = w, h2 = h;
        do {
            w2 *= 0.999f;
            h2 *= 0.999f;
        } while (!((int)w2 < vw - 10 && (int)h2 < vh - 10));
        float mp = (float)(int)(h2 / (float)M) * (float)(int)(w2 / (float)M) / 1e6f;
        RZ_UI_SetPreviewSize(std::min(2.5f, std::max(0.3f, mp)));
        std::printf("%d,%d -> %d,%d\n", vw, vh, (int)w2, (int)h2);
    }

    float nw = 0.0f, nh = 0.0f;
    RZ_UI_calcPreviewResolution(&nw, &nh, nullptr, w, h, RZ_UI_GetPreviewSize());
    RZ_UI_SetPreviewScalingFactor(savedFactor);
    if ((unsigned)nw == pw && (unsigned)nh == ph)
        return;

    PrintSeparator();
    std::printf("Previews neu erzeugen: %u,%u -> %d,%d\n", pw, ph, (int)nw, (int)nh);
    RZ_UI_SetTime();
    RecalcPreview();
    if (m_pMaster && m_pMaster->m_pBuffer) {
        RZ_Params* params = new (std::nothrow) RZ_Params();
        if (params) {
            for (CExposure* e : m_vecExposures) {
                if (!e->m_bSynthetic || e == m_pMaster || !e->m_pBuffer)
                    continue;
                std::memset(params, 0, sizeof(*params));
                params->p[0][0] = 0.5f;
                params->p[1][0] = e->m_fExposureValue;
                LaunchKernel(nullptr, "RZ_calcPixelReExposePicture", (int)m_uiWidth,
                             (int)m_uiHeight, m_pMaster->m_pBuffer, e->m_pBuffer, 6, 6, params,
                             -1, 0.0f, 0.0f);
            }
            delete params;
        }
    }
    const int threads = RZ_UI_getPossibleThreadsFromMemorySize(m_uiWidth, m_uiHeight, 0);
    if (KernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", threads);
    CAlignmentScheduler scheduler(threads);
    for (CExposure* e : m_vecExposures) {
        CAlignmentThread* job = scheduler.Enqueue(eJobPreview);
        job->m_pExposure = e;
    }
    scheduler.Process();
    if (KernelOutput())
        std::printf("%11.4f ms build Preview exposure\n", RZ_UI_GetTimeDifference());
}

// ---- Luminance coefficients and contrast equalisation ----------------------------------

void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    CExposure* master = nullptr;
    for (CExposure* e : m_vecExposures)
        if (e->m_bMaster)
            master = e;
    if (sm_Options.bAutoLuminance && master && master->m_pBuffer) {
        RZ_UI_SetTime();
        RZ_UI_SetLuminanceRGBFromBuffer(master->m_pBuffer, (int)master->m_uiWidth,
                                        (int)master->m_uiHeight, 1);
        if (KernelOutput())
            std::printf("%11.4f ms CreateLuminanceRGBFromMaster\n", RZ_UI_GetTimeDifference());
        return;
    }
    RZ_UI_SetLuminanzConvRGB(sm_Options.fLuminanceR, sm_Options.fLuminanceG,
                             sm_Options.fLuminanceB);
}

// ---- Global exposure weights ------------------------------------------------------------

int CExposureSeries::CalcGlobalHDRWeights(int mode)
{
    if (mode < RZ_GLOBALWEIGHT_EQUAL || mode > RZ_GLOBALWEIGHT_LIGHTDOMINANT)
        return 1;
    const int count = GetCount();
    if (count == 0)
        return 0;
    std::vector<const unsigned short*> pictures((size_t)count);
    std::vector<int> master((size_t)count), synthetic((size_t)count);
    std::vector<float> weights((size_t)count);
    for (int j = 0; j < count; ++j) {
        const CExposure* e = m_vecExposures[j];
        pictures[(size_t)j] = e->m_pPreviewBuffer;
        master[(size_t)j] = e->m_bMaster ? 1 : 0;
        synthetic[(size_t)j] = e->m_bSynthetic ? 1 : 0;
        weights[(size_t)j] = e->m_fGlobalWeight;
    }
    const int result = RZ_UI_CalcGlobalHDRWeights(mode, count, pictures.data(), master.data(),
                                                  synthetic.data(), (int)m_uiPreviewWidth,
                                                  (int)m_uiPreviewHeight, weights.data());
    if (result != 0)
        return result;
    for (int j = 0; j < count; ++j)
        m_vecExposures[j]->m_fGlobalWeight = weights[(size_t)j];
    return 0;
}

void CExposureSeries::OptimizeBWPoint()
{
    RZ_UI_SetTime();
    std::unique_ptr<RZ_Params> params(new (std::nothrow) RZ_Params());
    if (!params)
        return;
    for (CExposure* e : m_vecExposures) {
        if (!e->m_pBuffer)
            continue;
        const int w = (int)e->m_uiWidth, h = (int)e->m_uiHeight;
        std::memset(params.get(), 0, sizeof(RZ_Params));
        RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = RZ_UI_GetKernelExponent();
        params->loopstep = RZ_UI_GetLoopstep();
        RZ_UI_GetMinMaxLuminance(e->m_pBuffer, &params->lummin, &params->lummax, (float)w,
                                 (float)h);
        params->p[0][0] = 0.5f;
        params->p[1][0] = 0.0f;
        params->p[1][1] = 100.0f;
        LaunchKernel(nullptr, "RZ_calcPixelHistogramEqualize", w, h, e->m_pBuffer, e->m_pBuffer,
                     6, 6, params.get(), -1, 0.0f, 0.0f);
        if (e->m_pPreviewBuffer) {
            const float pw = (float)e->m_uiPreviewWidth, ph = (float)e->m_uiPreviewHeight;
            RZ_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, (float)w,
                                     (float)h, 0.0f, 0.0f, (float)w, (float)h);
        }
    }
    if (KernelOutput())
        std::printf("%11.4f ms OptimizeBWPoint\n", RZ_UI_GetTimeDifference());
}

// ---- Depth map --------------------------------------------------------------------------

int CExposureSeries::FillFusionParticipants(RZ_HDR_DATA& record, bool preview) const
{
    int n = 0;
    int masterIndex = -1;
    for (CExposure* e : m_vecExposures) {
        if (!e->m_bActive || n >= RZ_HDR_MAX_EXPOSURES)
            continue;
        record.exposure[n] = preview ? e->m_pPreviewBuffer : e->m_pBuffer;
        record.weightmap[n] = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        record.manualweightmap[n] = preview ? e->m_pPreviewManualWeightMap : e->m_pManualWeightMap;
        record.synthetic[n] = e->m_bSynthetic ? 1 : 0;
        record.globalweight[n] = e->m_fGlobalWeight;
        record.averageluminance[n] = e->m_fAverageLuminance;
        if (!record.exposure[n] || !record.weightmap[n] || !record.manualweightmap[n])
            return -1;
        if (e->m_bMaster)
            masterIndex = n;
        ++n;
    }
    // Without a master among the active exposures: the last darker than middle grey, else
    // the middle one.
    if (masterIndex < 0) {
        for (int j = 0; j < n; ++j)
            if (record.averageluminance[j] < 0.5f)
                masterIndex = j;
    }
    if (masterIndex < 0 && n > 0)
        masterIndex = n / 2;
    record.master = masterIndex >= 0 ? record.exposure[masterIndex] : nullptr;
    return n;
}

bool CExposureSeries::AttachDepthMap(RZ_HDR_DATA* record)
{
    if (!record || record->width <= 0 || record->height <= 0)
        return false;
    const size_t pixels = (size_t)record->width * (size_t)record->height;
    if (!m_pDepthMap || pixels > (size_t)std::max(0, m_iDepthMapCapacity)) {
        std::free(m_pDepthMap);
        m_pDepthMap = pixels <= (size_t)INT32_MAX
                          ? static_cast<unsigned short*>(std::malloc(pixels * 6u))
                          : nullptr;
        m_iDepthMapCapacity = m_pDepthMap ? (int)pixels : 0;
    }
    m_iDepthMapWidth = record->width;
    m_iDepthMapHeight = record->height;
    record->depthmap = m_pDepthMap;
    if (!m_pDepthMap) {
        m_iDepthMapWidth = m_iDepthMapHeight = 0;
        return false;
    }
    return true;
}

int CExposureSeries::PrepareDepthMap(float blur)
{
    if (!m_pDepthMap || m_iDepthMapWidth <= 0 || m_iDepthMapHeight <= 0)
        return 0;
    const int w = m_iDepthMapWidth, h = m_iDepthMapHeight;
    const float savedRate = RZ_UI_GetKernelSampleRate();
    const float savedExponent = RZ_UI_GetKernelExponent();
    RZ_UI_SetKernelSampleRate(1.0f);
    RZ_UI_SetKernelExponent(2.0f);
    int code = 0;
    std::unique_ptr<RZ_Params> params(new (std::nothrow) RZ_Params());
    if (!params)
        code = -1;
    if (code == 0) {
        params->previewscalingfactor =
            RZ_UI_GetPreviewScalingFactorFromResolution(w, h, w, h);
        RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->kernel_exponent = 2.0f;
        params->loopstep = RZ_UI_GetLoopstep();
        if (blur > 0.0f)
            code = RZ_MT_BlurUnsignedShortBufferKernelSize((int)((float)std::min(w, h) * blur), 2,
                                                           w, h, m_pDepthMap, m_pDepthMap, 2, 2);
    }
    if (code == 0) {
        RZ_DepthMapExpandToRGB(m_pDepthMap, w, h, &params->lummin, &params->lummax);
        code = LaunchKernel(nullptr, "RZ_calcPixelbwpoint", w, h, m_pDepthMap, m_pDepthMap, 6, 6,
                            params.get(), -1, 0.0f, 0.0f);
    }
    if (code == 0) {
        ClearRows(params.get());
        params->p[0][0] = 0.1f;
        code = LaunchKernel(nullptr, "RZ_calcPixel3duv", w, h, m_pDepthMap, m_pDepthMap, 6, 6,
                            params.get(), -1, 0.0f, 0.0f);
    }
    RZ_UI_SetKernelSampleRate(savedRate);
    RZ_UI_SetKernelExponent(savedExponent);
    return code;
}

void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure* exposure : m_vecExposures) {
        if (exposure->m_pManualWeightMap && exposure->m_uiWidth != ~0u)
            std::memset(exposure->m_pManualWeightMap, 0,
                        static_cast<size_t>(exposure->m_uiWidth) * exposure->m_uiHeight * sizeof(short));
        if (exposure->m_pPreviewManualWeightMap && exposure->m_uiPreviewWidth != ~0u)
            std::memset(exposure->m_pPreviewManualWeightMap, 0,
                        static_cast<size_t>(exposure->m_uiPreviewWidth) * exposure->m_uiPreviewHeight *
                            sizeof(short));
    }
}
