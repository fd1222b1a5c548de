// Post-import processing of a series: alignment of the images to the master with the
// border crop, exposure optimisation and automatic de-ghosting.
//
// Re-entrancy of the engine routines used here. The stage jobs run on the job threads
// and call only re-entrant routines: the alignment stages and RZ_UI_applyAlignment
// (RZ_alignstages.h; they split their work into row bands on the job thread's own task
// list), the level-map conversions and congruences (RZ_mtb.h), RZ_UI_OptimizeSingleExpose
// (RZ_expoptimize.h), RZ_CalcDeGhost with the de-ghost map conversions (RZ_deghost.h;
// its dabs use the disc footprint and never the process-wide brush type), the signed box
// blurs and the preview zoom of the preview-rebuild job. None of them borrows the engine
// scratch buffer. Everything else runs on the calling thread while no job runs: kernel
// launches through OpenCLManager (re-exposure of working copies and synthetic
// exposures), the border search (scratch buffer and the threaded zoom), the quality
// values, the zoom table and the luminance coefficients, which the jobs only read.
//
// Source detail: alignment never re-exposes a source picture in place. The master's
// level map is built from a re-exposed copy, and an image too dark or too bright for the
// level maps is searched on a re-exposed copy whose found transformation is then applied
// to the untouched original, so every source pixel stays bit-identical unless a stage
// moved it.
//
// Memory: each image under way uses one picture-sized work buffer; the number of buffers
// (and so of images aligned at once) is capped by the available memory and the engine's
// thread count.
#include "model/exposureseries.h"

#include <QCoreApplication>

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_tasks.h"
#include "model/alignmentthreads.h"
#include "model/exposure.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/openclmanager.h"
#include "runtime/translate.h"

namespace
{

constexpr uint32_t kCategoryAlign = 6;
constexpr uint32_t kCategoryOptimize = 7;
constexpr uint32_t kCategoryDeGhost = 8;

// Bytes per pixel of one alignment job's working memory: the 8-byte work buffer plus the
// stage's own tables (RZ_AlignStageWorkingMemory), rounded up for pictures of a
// quarter megapixel and more.
constexpr unsigned kAlignJobBytesPerPixel = 9;

bool Verbose()
{
    return RZ_UI_GetShowExecuteKernelOutput() != 0;
}

size_t PixelCount(int w, int h)
{
    return (w > 0 && h > 0) ? (size_t)w * (size_t)h : 0;
}

// Switches the engine's kernel-output switch for the lifetime of the scope.
class KernelOutputScope
{
public:
    explicit KernelOutputScope(int mode) : m_iSaved(RZ_UI_GetShowExecuteKernelOutput())
    {
        RZ_UI_SetShowExecuteKernelOutput(mode);
    }
    ~KernelOutputScope() { RZ_UI_SetShowExecuteKernelOutput(m_iSaved); }
    KernelOutputScope(const KernelOutputScope&) = delete;
    KernelOutputScope& operator=(const KernelOutputScope&) = delete;

private:
    int m_iSaved;
};

// Re-exposes an RGB16 picture in place from exposure value `from` to `to` (0..1) through
// the kernel launcher. Calling thread only, while no job runs.
int ReExposeInPlace(unsigned short* picture, int w, int h, float from, float to)
{
    if (!picture || w <= 0 || h <= 0)
        return RZ_ERR_NOBUFFER;
    std::unique_ptr<RZ_Params> params(new RZ_Params());
    params->p[0][0] = from;
    params->p[1][0] = to;
    float* data = reinterpret_cast<float*>(picture);
    return OpenCLManager::getInstance()->executeKernel("RZ_calcPixelReExposePicture",
                                                       (unsigned)w, (unsigned)h, data, data, 6,
                                                       6, params.get(), -1, 0.f, 0.f, true,
                                                       true);
}

// Copies an RGB16 picture into `copy` (room for w x h pixels) and re-exposes the copy.
void ReExposeInto(unsigned short* copy, const unsigned short* picture, int w, int h, float from,
                  float to)
{
    std::memcpy(copy, picture, PixelCount(w, h) * 6);
    ReExposeInPlace(copy, w, h, from, to);
}

// A re-exposed copy of an RGB16 picture (freed with std::free), or null when it cannot be
// allocated.
unsigned short* ReExposedCopy(const unsigned short* picture, int w, int h, float from, float to)
{
    const size_t n = PixelCount(w, h);
    if (!picture || n == 0)
        return nullptr;
    auto* copy = static_cast<unsigned short*>(RZ_AllocLarge(n * 6));
    if (copy)
        ReExposeInto(copy, picture, w, h, from, to);
    return copy;
}

// Cuts an RGB16 picture of width w in place to [l, r) x [t, b).
void CropPictureInPlace(unsigned short* picture, int w, int l, int t, int r, int b)
{
    if (!picture || r <= l || b <= t)
        return;
    const size_t nw = (size_t)(r - l);
    for (int y = t; y < b; ++y)
        std::memmove(picture + (size_t)(y - t) * nw * 3, picture + ((size_t)y * w + l) * 3,
                     nw * 6);
}

// Grows [l, r) x [t, b) symmetrically to at least 250 pixels per axis, inside w x h.
void GrowToMinimumSize(int& l, int& t, int& r, int& b, int w, int h)
{
    for (int round = 0; round < 1000; ++round) {
        if (r - l <= 249) {
            --l;
            ++r;
        }
        if (b - t <= 249) {
            --t;
            ++b;
        }
        l = std::max(l, 0);
        t = std::max(t, 0);
        r = std::min(r, w);
        b = std::min(b, h);
        if (r - l > 249 && b - t > 249)
            break;
    }
}

// The last exposure with the master flag that has a full buffer, or null.
CExposure* FindMaster(const QVector<CExposure*>& list)
{
    CExposure* master = nullptr;
    for (CExposure* e : list)
        if (e && e->m_bMaster && e->m_pBuffer)
            master = e;
    return master;
}

// ---- alignment stages ------------------------------------------------------------------

enum EStage { kStageZoom, kStageShift, kStageRotate, kStageDetail, kStageMicro };

struct SStageInfo {
    const char* message;
    const char* timing;
};

const SStageInfo kStages[] = {
    {"Berechne Zoom-Bildausrichtung", "%11.4f ms AlignZoom Gesamt\n"},
    {"Berechne Verschiebungs-Bildausrichtung", "%11.4f ms AlignScroll Gesamt\n"},
    {"Berechne Rotate-Bildausrichtung", "%11.4f ms AlignRotate Gesamt\n"},
    {"Berechne Detail-Bildausrichtung", "%11.4f ms AlignDetail Gesamt\n"},
    {"Berechne Mikrodetail-Bildausrichtung", "%11.4f ms AlignMikro Gesamt\n"},
};

// What one stage found for one image.
struct SStageResult {
    bool ran = false;  // the stage ran on the image in this pass
    int result = 0;
    double ms = 0.0;   // time the stage took on the image
    float before = 0.f, after = 1.f;
    int l = 0, t = 0, r = 0, b = 0;
};

// One image of an Align call.
struct SAlignImage {
    CExposure* exposure = nullptr;
    int position = 0;
    bool excluded = false;
    float tempValue = -1.f;          // re-exposure of the working copy, -1 none
    unsigned short* copy = nullptr;  // re-exposed working copy (std::free), or null
    SStageResult stage[5];           // results of the running pass, per stage
};

// Settings of one Align call that every stage receives.
struct SAlignRun {
    int width = 0, height = 0;
    float searchRadius = 0.f;
    float accuracy = 0.f;
    int interpolation = 0;
    int pass = 0;
    const unsigned short* master = nullptr;
    const unsigned char* masterMap = nullptr;
    std::vector<unsigned char*> buffers;  // work buffers, RZ_AlignWorkBufferSize each
    int memoryCap = 1;                    // jobs that fit into memory at once
};

bool IsMeshStage(EStage stage)
{
    return stage == kStageDetail || stage == kStageMicro;
}

// Runs one stage on one image with the work buffer `work` (null: the stage allocates its
// own). An image with a working copy is searched on the copy and the transformation found
// is applied to the untouched original; any other image is searched and moved in place.
void RunStageOnImage(EStage stage, SAlignImage& img, const SAlignRun& run, unsigned char* work,
                     RZ_AlignMapMemo& memo)
{
    const int w = run.width, h = run.height;
    SStageResult& out = img.stage[stage];
    unsigned short* target = img.copy ? img.copy : img.exposure->m_pBuffer;
    std::unique_ptr<RZ_AlignTransform> applied(img.copy ? new RZ_AlignTransform() : nullptr);
    const double start = RZ_UI_GetActualTime();
    out.ran = true;
    out.l = out.t = 0;
    out.r = w;
    out.b = h;
    out.before = 0.f;
    out.after = 1.f;
    switch (stage) {
    case kStageZoom:
        out.result = RZ_UI_buildAlignmentZoomEx(work, run.master, target, w, h,
                                                run.interpolation, &out.before, &out.after,
                                                &out.l, &out.t, &out.r, &out.b, run.masterMap,
                                                applied.get(), &memo);
        break;
    case kStageShift:
        out.result = RZ_UI_buildAlignmentScrollEx(work, run.master, target, w, h, &out.before,
                                                  run.accuracy, run.searchRadius, &out.after,
                                                  &out.l, &out.t, &out.r, &out.b,
                                                  run.masterMap, applied.get(), &memo);
        break;
    case kStageRotate:
        out.result = RZ_UI_buildAlignmentRotateEx(work, run.master, target, w, h,
                                                  run.interpolation, &out.before, &out.after,
                                                  &out.l, &out.t, &out.r, &out.b,
                                                  run.masterMap, applied.get(), &memo);
        break;
    case kStageDetail:
        out.result = RZ_UI_buildAlignmentDetailEx(work, run.master, target, w, h,
                                                  run.interpolation, run.accuracy,
                                                  run.searchRadius, 0.9f, 64, &out.before,
                                                  &out.after, run.masterMap, applied.get(),
                                                  &memo);
        break;
    case kStageMicro:
        out.result = RZ_UI_buildAlignmentDetailEx(work, run.master, target, w, h,
                                                  run.interpolation, 0.f, 0.f, 0.9f, 10,
                                                  &out.before, &out.after, run.masterMap,
                                                  applied.get(), &memo);
        break;
    }
    if (img.copy && out.result == 0) {
        unsigned short* workImage =
            work ? reinterpret_cast<unsigned short*>(work + PixelCount(w, h) * 2) : nullptr;
        RZ_UI_applyAlignment(applied.get(), img.exposure->m_pBuffer, w, h, run.interpolation,
                             workImage);
    }
    out.ms = RZ_UI_CalcTimeDifference(start);
    // An image without information, or one a mesh stage finds already aligned, takes no
    // further part.
    if (out.result == RZ_ALIGN_ERR_NOINFORMATION ||
        (IsMeshStage(stage) && out.result == RZ_ALIGN_ERR_ALREADYALIGNED))
        img.excluded = true;
}

// Runs the stages of one pass for every image that takes part. Each image is aligned to
// the master on its own (its stages depend only on its own picture, the master and the
// master's level map), so the images run at once on job threads, one work buffer each:
// a thread takes the next image not yet taken and runs all its stages in order, without
// waiting for the other images between stages. Each image's banded passes take the
// engine's threads divided by the images under way, so that the images together keep the
// pool busy without oversubscribing it, and the last ones spread over the whole pool.
// The results are those of one image after the other, stage after stage.
// Runs the pass's stages image by image on job threads. Each finished (image, stage) step
// reports the share of steps done through `progress` (0..1, called on the job thread, one
// call at a time and in rising order), so the progress window moves during a long pass.
void RunPass(const std::vector<EStage>& stages, std::vector<SAlignImage>& images,
             const SAlignRun& run, const std::function<void(float)>& progress)
{
    std::vector<SAlignImage*> todo;
    for (SAlignImage& img : images) {
        for (SStageResult& r : img.stage)
            r = SStageResult();
        if (!img.excluded)
            todo.push_back(&img);
    }
    if (stages.empty() || todo.empty())
        return;
    const int bufferCount = (int)run.buffers.size();
    const int workers = std::min((int)todo.size(),
                                 bufferCount > 0 ? bufferCount : std::max(1, run.memoryCap));
    // Images under way: each stage's passes take their share of the engine's threads.
    std::atomic<int> next{0}, busy{workers};
    QMutex progressMutex;
    int stepsDone = 0;
    const int steps = (int)(todo.size() * stages.size());
    const auto work = [&](int worker) {
        unsigned char* buffer = bufferCount > 0 ? run.buffers[worker] : nullptr;
        RZ_AlignSetThreadBandShare(&busy);
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= (int)todo.size())
                break;
            SAlignImage& img = *todo[i];
            // The level map a stage leaves in the buffer serves the image's next stage.
            RZ_AlignMapMemo memo;
            for (EStage stage : stages) {
                if (img.excluded)
                    break;
                RunStageOnImage(stage, img, run, buffer, memo);
                if (progress) {
                    QMutexLocker lock(&progressMutex);
                    progress((float)++stepsDone / (float)steps);
                }
            }
        }
        busy.fetch_sub(1);
        RZ_AlignSetThreadBandShare(nullptr);
    };
    if (workers == 1) {
        work(0);
        return;
    }
    std::vector<std::unique_ptr<QThread>> pool;
    for (int k = 0; k < workers; ++k) {
        pool.emplace_back(QThread::create(work, k));
        pool.back()->start(QThread::InheritPriority);
    }
    for (auto& thread : pool)
        thread->wait();
}

}  // namespace

// =========================================================================================
// Post-import step
// =========================================================================================

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* exposure, bool flag)
{
    const SLoadOptions& lo = m_LoadOptions;
    const SExposureOptions& o = IExposure::sm_Options;
    RZ_UI_SetLuminanzConvRGB(o.fLuminanceR, o.fLuminanceG, o.fLuminanceB);

    const bool anyStage = lo.alignmentDisplacement || lo.alignmentRotate || lo.alignmentZoom ||
                          lo.alignmentDetail || lo.alignmentMicroDetails;
    const bool aligned = lo.alignmentGroup && anyStage;
    double start = RZ_UI_GetActualTime();
    if (aligned)
        Align(2, lo.alignmentDisplacement, lo.alignmentRotate, lo.alignmentZoom,
              lo.alignmentDetail, lo.alignmentMicroDetails, AlignSliderValue(lo.alignmentSearchRadius),
              AlignSliderValue(lo.alignmentAccuracy), lo.alignmentAutoCrop, lo.alignmentInterpolation,
              lo.alignmentGenetic, exposure, flag);
    m_StageTimes.align = RZ_UI_CalcTimeDifference(start);
    start = RZ_UI_GetActualTime();
    if (lo.optimizeGroup && lo.optimizeExposure)
        OptimizeLatitudeExpose();
    m_StageTimes.optimise = RZ_UI_CalcTimeDifference(start);
    start = RZ_UI_GetActualTime();
    if (aligned || lo.optimizeGroup)
        UpdateSynthetics();
    // The normalised 0..1 position of the "Schärfe" slider is the strength.
    if (lo.deGhostGroup && !exposure)
        CalcDeGhostWeights(lo.deGhostStrength);
    m_StageTimes.postImport = RZ_UI_CalcTimeDifference(start);
}

// =========================================================================================
// Alignment
// =========================================================================================

void CExposureSeries::Align(int detailFirstPass, bool shift, bool rotate, bool zoom,
                            bool detail, bool microDetail, float searchRadius, float accuracy,
                            bool autoCrop, int interpolation, bool multiPass,
                            CExposure* exposure, bool cropAllowed)
{
    HDRProgressThread::OpenCategory(kCategoryAlign, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Bildausrichtung"));

    RZ_UI_SetAlignQualityValues((unsigned)std::clamp(m_LoadOptions.alignmentQuality, 0, 3));
    KernelOutputScope output(1);
    interpolation = std::clamp(interpolation, 0, 6);
    RZ_UI_CalcZoomTable(interpolation);
    int w = (int)m_uiWidth, h = (int)m_uiHeight;
    if (m_vecExposures.isEmpty() || PixelCount(w, h) == 0 || m_uiWidth == ~0u)
        return;

    const double fullStart = RZ_UI_GetActualTime();
    // `shown` is the furthest fraction a running pass reported; messages never go below it.
    float progress = 0.f, shown = 0.f;
    const auto message = [&progress, &shown](const QString& text, uint32_t level) {
        HDRProgressThread::AddMessage(kCategoryAlign, text, level, std::max(progress, shown));
    };
    std::printf("%s\n", std::string(61, '_').c_str());
    std::printf("Alignment -> Radius: %f Quality: %f\n", searchRadius, accuracy);
    message(Tr("CExposureSeries", "Berechne Bildausrichtung"), 0);

    // Empty borders the photographs already show.
    if (autoCrop && cropAllowed) {
        double start = RZ_UI_GetActualTime();
        int L = 0, R = 0, T = 0, B = 0;
        CalcUnusedSidesValues(1.0f, 0.4f, 0.4f, 0.4f, 0.4f, &L, &R, &T, &B);
        std::printf("--------------------\nT: %d B: %d L: %d R: %d\n", T, B, L, R);
        std::printf("%11.4f ms Find Unused Areas\n", RZ_UI_CalcTimeDifference(start));
        start = RZ_UI_GetActualTime();
        int left = (int)((float)L * (float)w / 100.f);
        int right = w - (int)((float)w * (float)R / 100.f);
        int top = (int)((float)T * (float)h / 100.f);
        int bottom = h - (int)((float)h * (float)B / 100.f);
        if (left > 0 || top > 0 || right < w || bottom < h) {
            GrowToMinimumSize(left, top, right, bottom, w, h);
            Resize(left, top, right, bottom, false);
            w = (int)m_uiWidth;
            h = (int)m_uiHeight;
        }
        std::printf("%11.4f ms Resize Unused Areas\n", RZ_UI_CalcTimeDifference(start));
    }

    CExposure* master = FindMaster(m_vecExposures);
    const bool stageOn[5] = {zoom, shift, rotate, detail, microDetail};
    const int enabled = (int)zoom + (int)shift + (int)rotate + (int)detail + (int)microDetail;
    float stageShare = shift ? 0.85f : 0.95f;
    if (enabled > 0)
        stageShare /= (float)enabled;

    RZ_ClearBuffer();
    CreateLuminanceRGBFromMaster();

    // The master's level map is built from a re-exposed copy (the master stays as it is).
    float a = 0.5f;
    if (master) {
        message(Tr("CExposureSeries", "Masterbild wird temporär umbelichtet"), 0);
        a = RZ_UI_GetAverageLuminance(master->m_pBuffer, (float)w, (float)h);
    }

    const size_t mapBytes = PixelCount(w, h);
    auto* masterMap = static_cast<unsigned char*>(RZ_AllocLarge(mapBytes));
    auto* mapScratch = static_cast<unsigned char*>(RZ_AllocLarge(mapBytes));
    // The master's re-exposed copy of every pass, one block for all passes (the picture
    // only shrinks between them); null when there is no room (the master's own pixels serve).
    auto* masterCopy = static_cast<unsigned short*>(RZ_AllocLarge(mapBytes * 6));
    // Without the scratch the map could not be rebuilt: treated like a missing map.
    if (!masterMap || !mapScratch || !master) {
        std::free(masterMap);
        std::free(mapScratch);
        std::free(masterCopy);
        if (!masterMap || !mapScratch)
            IExposure::SendOutOfMemMessage();
        return;
    }

    std::vector<SAlignImage> images;
    for (int i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        if ((exposure && e != exposure) || e->m_bSynthetic || e == master || !e->m_pBuffer)
            continue;
        SAlignImage img;
        img.exposure = e;
        img.position = i;
        images.push_back(img);
    }
    const int n = (int)images.size();
    std::printf("%d Pictures found for alignment\n", n);

    // Images too dark or too bright for the level maps are searched on re-exposed copies.
    if (enabled > 0 && n > 0) {
        const double start = RZ_UI_GetActualTime();
        for (SAlignImage& img : images) {
            const float l = RZ_UI_GetAverageLuminance(img.exposure->m_pBuffer, (float)w, (float)h);
            if (l > 0.02f && l < 0.98f)
                continue;
            const float v = RZ_pow(1.0f - l, 2.0f);
            img.copy = ReExposedCopy(img.exposure->m_pBuffer, w, h, 0.5f, v);
            if (!img.copy)
                continue;  // no room: the image is searched as it is
            img.tempValue = v;
            std::printf("Umbelichtung von %f auf %f\n", l, v);
            message(img.exposure->m_strFileName + QStringLiteral(" ") +
                        Tr("CExposureSeries", "wird temporär umbelichtet"),
                    0);
        }
        std::printf("%11.4f ms Umbelichtung\n", RZ_UI_CalcTimeDifference(start));
    }

    RZ_UI_SetAlignMultiPassMode(multiPass ? 1 : 0);
    int maxPasses = 1, minPasses = 1;
    // Without a stage a second pass would only rebuild the master's map again.
    if (RZ_UI_GetAlignMultiPassMode() && enabled > 0) {
        maxPasses = std::max(2, RZ_UI_GetAlignMultiPassMaxPasses());
        minPasses = 2;
    }
    const float minimumImprove = RZ_UI_GetAlignMultiPassMinimumImprove();

    SAlignRun run;
    run.width = w;
    run.height = h;
    run.searchRadius = searchRadius;
    run.accuracy = accuracy;
    run.interpolation = interpolation;
    run.masterMap = masterMap;
    run.memoryCap = std::max(1, RZ_UI_getPossibleThreadsFromMemorySize(
                                    (unsigned)w, (unsigned)h, kAlignJobBytesPerPixel));
    // The engine's thread setting bounds the images searched at once (one means one).
    run.memoryCap = std::min(run.memoryCap, std::max(1, RZ_UI_GetIdealThreadCount()));
    if (!RZ_UI_GetUseMultithreadingMode())
        run.memoryCap = 1;
    std::printf("Using up to %d threads at 32BIT\n", run.memoryCap);
    const int bufferCount = std::min({32, n, run.memoryCap});
    for (int i = 0; i < bufferCount && enabled > 0; ++i) {
        auto* buffer = static_cast<unsigned char*>(RZ_AllocLarge(RZ_AlignWorkBufferSize(w, h)));
        if (!buffer)
            break;  // fewer buffers: smaller batches
        run.buffers.push_back(buffer);
    }

    const float stepShare = stageShare / (float)maxPasses;
    const float cropShare = 0.1f / (float)maxPasses;
    float improvement[5] = {1.f, 1.f, 1.f, 1.f, 1.f};  // Z, S, R, D, M
    float overall = 0.f;
    int pass = 0;
    int detailDone = 0, microDone = 0;

    for (;;) {
        const float sum = improvement[0] + improvement[1] + improvement[2] + improvement[3] +
                          improvement[4];
        if (pass >= minPasses && (pass >= maxPasses || !(sum > minimumImprove)))
            break;
        ++pass;
        run.pass = pass;
        run.width = w;
        run.height = h;
        run.master = master->m_pBuffer;

        // Level map of the master, from a copy brought to the working brightness.
        if (masterCopy) {
            ReExposeInto(masterCopy, master->m_pBuffer, w, h, 0.5f, 1.0f - a);
            RZ_MT_convertToMTB(masterCopy, masterMap, w, h, nullptr, nullptr, nullptr);
        } else {
            RZ_MT_convertToMTB(master->m_pBuffer, masterMap, w, h, nullptr, nullptr, nullptr);
        }
        RZ_MT_smoothMTB(2, w, h, masterMap, mapScratch);

        // The stages of this pass; a mesh stage runs again only while it still moved an
        // image in its last run.
        std::vector<EStage> stages;
        for (int s = kStageZoom; s <= kStageMicro; ++s) {
            const EStage stage = (EStage)s;
            int* done = stage == kStageDetail ? &detailDone
                                              : (stage == kStageMicro ? &microDone : nullptr);
            if (!stageOn[s] || (done && (*done == 1 || pass < detailFirstPass)))
                improvement[s] = 0.f;
            else
                stages.push_back(stage);
        }
        if (!stages.empty())
            message(Tr("CExposureSeries", kStages[stages[0]].message), 0);
        const double passStart = RZ_UI_GetActualTime();
        // The pass's stages take stepShare each; the reports below post the same total.
        const float passProgress = progress;
        RunPass(stages, images, run, [&](float share) {
            shown = passProgress + share * stepShare * (float)stages.size();
            HDRProgressThread::AddMessage(kCategoryAlign, shown);
        });
        std::printf("%11.4f ms Alignment Pass %d Stages\n", RZ_UI_CalcTimeDifference(passStart),
                    pass);

        // Reports, stage by stage in the order they ran.
        int vl = 0, vt = 0, vr = w, vb = h;
        for (size_t k = 0; k < stages.size(); ++k) {
            const EStage stage = stages[k];
            const int s = (int)stage;
            int* done = stage == kStageDetail ? &detailDone
                                              : (stage == kStageMicro ? &microDone : nullptr);
            if (k > 0)
                message(Tr("CExposureSeries", kStages[s].message), 0);
            if (done)
                *done = 1;

            float gain = 0.f;
            double stageMs = 0.0;
            for (SAlignImage& img : images) {
                const SStageResult& res = img.stage[s];
                if (!res.ran)
                    continue;
                stageMs += res.ms;
                const QString name = img.exposure->m_strFileName + QStringLiteral(" ");
                switch (res.result) {
                case 0:
                    message(name + Tr("CExposureSeries", "wurde erfolgreich ausgerichtet"), 0);
                    gain += res.after - res.before;
                    if (done)
                        *done = 0;
                    break;
                case RZ_ALIGN_ERR_NOIMPROVEMENT:
                    message(name + Tr("CExposureSeries", "erreichte keine Verbesserung"), 1);
                    break;
                case RZ_ALIGN_ERR_ALREADYALIGNED:
                    message(name + Tr("CExposureSeries", "benötigt keine Ausrichtung"), 1);
                    break;
                case RZ_ALIGN_ERR_NOINFORMATION:
                    message(name + Tr("CExposureSeries", "enthält zu wenig Information"), 1);
                    break;
                case RZ_ALIGN_ERR_NULL:
                    message(name + Tr("CExposureSeries", "enthält einen Leerzeiger"), 2);
                    break;
                case RZ_ALIGN_ERR_NOMEMORY:
                    message(name + Tr("CExposureSeries", "nicht genug freier Speicher verfügbar"),
                            2);
                    break;
                default:
                    break;
                }
                if (stage == kStageZoom || stage == kStageShift || stage == kStageRotate) {
                    vl = std::max(vl, res.l);
                    vt = std::max(vt, res.t);
                    vr = std::min(vr, res.r);
                    vb = std::min(vb, res.b);
                }
                std::printf("%d to Master - from %f to %f - Error:%d\n", img.position,
                            res.before, res.after, res.result);
            }
            // The images ran at once: the stage's total is the sum of their times in it.
            std::printf(kStages[s].timing, stageMs);
            improvement[s] = n > 0 ? gain / (float)n : 0.f;
            progress += stepShare;
            // Never below what the pass already showed.
            HDRProgressThread::AddMessage(kCategoryAlign, std::max(progress, shown));
        }

        // Crop to the area every image of this pass still covers.
        if (vl > 0 || vt > 0 || vr < w || vb < h) {
            const double start = RZ_UI_GetActualTime();
            message(Tr("CExposureSeries", "Unnötige Bereiche werden entfernt"), 0);
            std::printf("Cropping Images\nOld size: %d/%d - %u/%u\n", w, h, m_uiPreviewWidth,
                        m_uiPreviewHeight);
            std::printf("Planned Size: %d,%d - %d,%d\n", vl, vt, vr, vb);
            // An empty or inverted area (images moved by more than the picture) keeps the
            // size the minimum rule gives around the picture's centre.
            if (vr <= vl) {
                vl = vr = w / 2;
            }
            if (vb <= vt) {
                vt = vb = h / 2;
            }
            GrowToMinimumSize(vl, vt, vr, vb, w, h);
            std::printf("Count: 1 Cropped Size: %d,%d - %d,%d\n", vl, vt, vr, vb);
            if (vl > 0 || vt > 0 || vr < w || vb < h) {
                Resize(vl, vt, vr, vb, false);
                for (SAlignImage& img : images)
                    if (img.copy)
                        CropPictureInPlace(img.copy, w, vl, vt, vr, vb);
                w = (int)m_uiWidth;
                h = (int)m_uiHeight;
            }
            std::printf("New size: %d/%d - %u/%u\n", w, h, m_uiPreviewWidth, m_uiPreviewHeight);
            master = FindMaster(m_vecExposures);
            progress += cropShare;
            HDRProgressThread::AddMessage(kCategoryAlign, progress);
            std::printf("%11.4f ms Alignment Rescale\n", RZ_UI_CalcTimeDifference(start));
            if (!master)
                break;
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f "
                    "M:%6.4f\n",
                    pass, improvement[kStageShift], improvement[kStageRotate],
                    improvement[kStageZoom], improvement[kStageDetail], improvement[kStageMicro]);
        overall += improvement[0] + improvement[1] + improvement[2] + improvement[3] +
                   improvement[4];
    }
    std::printf("Overall Improvement: %7.5f\n", overall);
    for (unsigned char* buffer : run.buffers)
        std::free(buffer);
    run.buffers.clear();

    // The working copies replace the temporary re-exposure: nothing to expose back.
    for (SAlignImage& img : images)
        std::free(img.copy);
    std::printf("%11.4f ms Alignment Full\n", RZ_UI_CalcTimeDifference(fullStart));

    master = FindMaster(m_vecExposures);
    if (master)
        message(Tr("CExposureSeries", "Masterbild wird wieder hergestellt"), 0);

    // Previews (and synthetic exposures) from the aligned full-size pictures.
    message(Tr("CExposureSeries", "Erstelle Preview Belichtungsreihe"), 0);
    const double start = RZ_UI_GetActualTime();
    std::printf("Using up to %d threads at 32BIT\n",
                RZ_UI_getPossibleThreadsFromMemorySize((unsigned)w, (unsigned)h, 0));
    CAlignmentScheduler scheduler;
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic && master && e->m_pBuffer && e->m_uiWidth == master->m_uiWidth &&
            e->m_uiHeight == master->m_uiHeight) {
            std::memcpy(e->m_pBuffer, master->m_pBuffer, PixelCount(w, h) * 6);
            ReExposeInPlace(e->m_pBuffer, w, h, 0.5f, e->m_fExposureValue);
        }
        scheduler.Enqueue(eJobPreview)->m_pExposure = e;
    }
    scheduler.Process();
    std::printf("%11.4f ms build Preview exposure\n", RZ_UI_CalcTimeDifference(start));
    std::free(masterMap);
    std::free(mapScratch);
    std::free(masterCopy);
    progress = 1.f;
    HDRProgressThread::AddMessage(kCategoryAlign, progress);
}

// =========================================================================================
// Border crop before the passes
// =========================================================================================

void CExposureSeries::CalcUnusedSidesValues(float scale, float factorLeft, float factorRight,
                                            float factorTop, float factorBottom, int* left,
                                            int* right, int* top, int* bottom)
{
    int mL = 50, mR = 50, mT = 50, mB = 50;
    const int count = GetCount();
    bool examined = false;
    for (int i = 0; i < count; ++i) {
        CExposure* e = m_vecExposures[i];
        const bool pick = e->m_bMaster || i == (int)std::floor(0.25 * count) ||
                          i == (int)std::floor(0.75 * count);
        if (!pick || !e->m_pBuffer)
            continue;
        int l = 0, r = 0, t = 0, b = 0;
        CalcSingleUnusedSideValues(scale, (int)m_uiWidth, (int)m_uiHeight, e->m_pBuffer, mL, mR,
                                   mT, mB, &l, &r, &t, &b);
        mL = std::min(mL, l);
        mR = std::min(mR, r);
        mT = std::min(mT, t);
        mB = std::min(mB, b);
        examined = true;
    }
    // Without any examined picture nothing is known about the borders: crop nothing.
    if (!examined)
        mL = mR = mT = mB = 0;
    const auto out = [](int limit, float factor) {
        return std::max(0, (int)std::floor((float)limit * factor) - 5);
    };
    if (left)
        *left = out(mL, factorLeft);
    if (right)
        *right = out(mR, factorRight);
    if (top)
        *top = out(mT, factorTop);
    if (bottom)
        *bottom = out(mB, factorBottom);
}

void CExposureSeries::CalcSingleUnusedSideValues(float scale, int width, int height,
                                                 unsigned short* image, int limitLeft,
                                                 int limitRight, int limitTop, int limitBottom,
                                                 int* left, int* right, int* top, int* bottom)
{
    int res[4] = {0, 0, 0, 0};  // top, bottom, left, right
    const auto finish = [&]() {
        if (left)
            *left = res[2];
        if (right)
            *right = res[3];
        if (top)
            *top = res[0];
        if (bottom)
            *bottom = res[1];
    };
    if (!image || width <= 0 || height <= 0) {
        finish();
        return;
    }
    float fw = (float)width, fh = (float)height;
    for (int i = 0; i < 1000 && (double)fw * (double)fh > 1000000.0; ++i) {
        fw *= 0.99f;
        fh *= 0.99f;
    }
    const int ws = std::max(1, (int)fw), hs = std::max(1, (int)fh);
    const size_t n = PixelCount(ws, hs);
    auto* small = static_cast<unsigned short*>(RZ_UpdateBuffer((uint64_t)n * 6));
    auto* edge = static_cast<float*>(std::malloc(n * sizeof(float)));
    if (!small || !edge) {
        std::free(edge);
        finish();
        return;
    }
    RZ_MT_zoomPreviewPicture(image, small, (float)ws, (float)hs, (float)ws, (float)width,
                             (float)height, 0.f, 0.f, (float)width, (float)height);
    const float lum = RZ_UI_GetAverageLuminanceFull(small, (float)ws, (float)hs);
    float mul = 1.f;
    if (lum < 0.25f)
        mul = (0.25f - lum) * 4.f + 1.f;
    else if (lum > 0.75f)
        mul = (lum - 0.75f) * 4.f + 1.f;
    std::printf("AvgLum: %f - Mul: %f\n", lum, mul);
    const float v = mul * 0.33333f / 65535.f;

    // Edge measure per inner pixel; column 0 of each row holds the row's sum. Each row
    // depends only on the picture, so the rows run in bands on all engine threads.
    const auto S = [&](int x, int y) {
        const unsigned short* p = small + ((size_t)y * ws + x) * 3;
        return (float)((int)p[0] + (int)p[1] + (int)p[2]);
    };
    RZ_ForRowBands(hs, RZ_UI_GetIdealThreadCount(), [&](int first, int end) {
        std::fill(edge + (size_t)first * ws, edge + (size_t)end * ws, 0.f);
        for (int y = std::max(first, 1); y < end && y <= hs - 2; ++y) {
            float rowSum = 0.f;
            for (int x = 1; x <= ws - 2; ++x) {
                const float s = S(x, y);
                const float e = v * (std::fabs(s - S(x - 1, y)) + std::fabs(s - S(x, y - 1)) +
                                     std::fabs(s - S(x, y + 1)) + std::fabs(s - S(x + 1, y)));
                edge[(size_t)y * ws + x] = e;
                rowSum += e;
            }
            edge[(size_t)y * ws] = rowSum;
        }
    });

    const float A = scale * 0.0045f;
    const float G = scale * 1.015f;
    const int limits[4] = {limitTop, limitBottom, limitLeft, limitRight};
    for (int side = 0; side < 4 && A > -1.f; ++side) {
        int P = 1;
        if (limits[side] > 1 && G > 1.f) {
            float previous = -1.f;
            for (;;) {
                const bool rows = side < 2;
                const int C = std::max(1, (int)std::floor((float)P * (float)(rows ? hs : ws) /
                                                          100.f));
                double sum = 0.0;
                if (side == 0) {
                    for (int y = 1; y <= C && y < hs; ++y)
                        sum += edge[(size_t)y * ws];
                } else if (side == 1) {
                    for (int y = std::max(0, hs - C - 1); y <= hs - 2; ++y)
                        sum += edge[(size_t)y * ws];
                } else {
                    const int x0 = side == 2 ? 1 : std::max(1, ws - C - 1);
                    const int x1 = side == 2 ? std::min(C, ws - 2) : ws - 2;
                    for (int y = 1; y <= hs - 2; ++y)
                        for (int x = x0; x <= x1; ++x)
                            sum += edge[(size_t)y * ws + x];
                }
                const double denominator =
                    std::max(1.0, (double)C * (rows ? (4.0 * ws - 8.0) : (4.0 * hs - 8.0)));
                const float mean = (float)(sum / denominator);
                ++P;
                // A previous mean of 0 ends the search (the ratio is undefined).
                const bool grows = previous != 0.f && mean / previous < G;
                if (!(mean < A && P < limits[side] && grows))
                    break;
                previous = mean;
            }
        }
        res[side] = P;
    }
    std::printf("T: %d B: %d L: %d R: %d\n", res[0], res[1], res[2], res[3]);
    std::free(edge);
    finish();
}

// =========================================================================================
// Exposure optimisation
// =========================================================================================

void CExposureSeries::OptimizeLatitudeExpose()
{
    RZ_UI_SetShowExecuteKernelOutput(0);
    const double start = RZ_UI_GetActualTime();
    HDRProgressThread::OpenCategory(kCategoryOptimize, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Belichtungsoptimierung"));
    std::printf("%s\n", std::string(61, '_').c_str());
    std::printf("OptimizeLatitude -> Exponent: %f\n", RZ_UI_GetLatitudeOptimizeExponent());
    HDRProgressThread::AddMessage(
        kCategoryOptimize, Tr("CExposureSeries", "Berechne Belichtungsreihen Optimierung"), 0, 0.f);
    HDRProgressThread::AddMessage(kCategoryOptimize,
                                  Tr("CExposureSeries", "Belichtungen werden ermittelt"), 0);

    const int n = GetCount();
    const float pw = (float)m_uiPreviewWidth, ph = (float)m_uiPreviewHeight;
    float smallest = 1.f, largest = 0.f, target = 0.333f;
    int measured = 0;
    for (int i = 0; i < n; ++i) {
        CExposure* e = m_vecExposures[i];
        if (!e->m_bSynthetic && e->m_pPreviewBuffer) {
            const float l = RZ_UI_GetAverageLuminanceFull(e->m_pPreviewBuffer,
                                                          (float)e->m_uiPreviewWidth,
                                                          (float)e->m_uiPreviewHeight);
            smallest = std::min(smallest, l);
            largest = std::max(largest, l);
            ++measured;
            if (e->m_bMaster)
                target = l;
        }
        HDRProgressThread::AddMessage(kCategoryOptimize, 0.1f * (float)(i + 1) / (float)n);
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", measured, smallest, largest);
    if (largest - smallest < 0.1f)
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n",
                    std::pow(smallest, 5.f / 3.f), std::pow(largest, 0.6f));

    const bool reserved =
        RZ_UpdateBuffer((uint64_t)PixelCount((int)m_uiWidth, (int)m_uiHeight) * 6) != nullptr;
    if (measured >= 2 && reserved) {
        CAlignmentScheduler scheduler(RZ_UI_getPossibleThreadsFromMemorySize(
            (unsigned)pw, (unsigned)ph, 7));
        for (int i = 0; i < n; ++i) {
            CExposure* e = m_vecExposures[i];
            if (!e->m_bSynthetic && e->m_pPreviewBuffer) {
                const float l = RZ_UI_GetAverageLuminanceFull(e->m_pPreviewBuffer,
                                                              (float)e->m_uiPreviewWidth,
                                                              (float)e->m_uiPreviewHeight);
                std::printf("%s: %6.4f dlum: %6.4f\n", e->m_strFileName.toLocal8Bit().constData(),
                            l, target);
                CAlignmentThread* job = scheduler.Enqueue(eJobOptimiseExposure);
                job->m_pExposure = e;
                job->m_iWidth = (int)e->m_uiWidth;
                job->m_iHeight = (int)e->m_uiHeight;
                job->m_iWidth2 = (int)e->m_uiPreviewWidth;
                job->m_iHeight2 = (int)e->m_uiPreviewHeight;
                job->m_pBuffer1 = job->m_pBuffer2 = e->m_pBuffer;
                job->m_pBuffer3 = job->m_pBuffer4 = e->m_pPreviewBuffer;
                job->m_fTarget1 = l;
                job->m_fTarget2 = target;
            }
            HDRProgressThread::AddMessage(kCategoryOptimize,
                                          0.1f + 0.7f * (float)(i + 1) / (float)n);
        }
        scheduler.Process();
    }
    HDRProgressThread::AddMessage(
        kCategoryOptimize, Tr("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen"), 0,
        1.f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", RZ_UI_CalcTimeDifference(start));
    RZ_UI_SetShowExecuteKernelOutput(1);
}

// =========================================================================================
// De-ghosting
// =========================================================================================

void CExposureSeries::CalcDeGhostWeights(float strength)
{
    HDRProgressThread::OpenCategory(kCategoryDeGhost, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Geisterbildkorrektur"));
    HDRProgressThread::AddMessage(kCategoryDeGhost, Tr("CExposureSeries", "Ermittle Geisterbilder"),
                                  0, 0.f);
    strength = std::clamp(strength, 0.f, 1.f);

    RZ_ClearBuffer();
    const int W = (int)m_uiWidth, H = (int)m_uiHeight;
    const int pw = (int)m_uiPreviewWidth, ph = (int)m_uiPreviewHeight;
    std::printf("%s\nAutomatic De-Ghosting\nFind best exposure:\n",
                std::string(61, '_').c_str());
    CreateLuminanceRGBFromMaster();
    const int localMode = m_LoadOptions.deGhostLocal ? 1 : 0;
    RZ_UI_SetDeGhostLocalMode(localMode);
    RZ_UI_SetDeGhostLocalMethod(0);

    const int count = GetCount();
    int reference = 0;
    for (int i = 0; i < count; ++i)
        if (m_vecExposures[i]->m_bMaster)
            reference = i;
    CExposure* ref = count > 0 ? m_vecExposures[reference] : nullptr;
    unsigned char* refMap = nullptr;
    if (ref && ref->m_pPreviewBuffer && PixelCount(pw, ph) > 0 &&
        ref->m_uiPreviewWidth == (unsigned)pw && ref->m_uiPreviewHeight == (unsigned)ph)
        refMap = static_cast<unsigned char*>(std::malloc(PixelCount(pw, ph)));
    if (!refMap) {
        HDRProgressThread::AddMessage(kCategoryDeGhost, 1.f);
        return;
    }

    RZ_UI_SetTime();
    std::printf("Best Exposure is %d: 0\n", reference);
    if (localMode)
        RZ_convertToDeGhostMTBlocal(ref->m_pPreviewBuffer, refMap, pw, ph, nullptr, nullptr);
    else
        RZ_convertToDeGhostMTB(ref->m_pPreviewBuffer, refMap, pw, ph, nullptr, nullptr);
    std::printf("%11.4f ms Reference MTB\n", RZ_UI_GetTimeDifference());
    HDRProgressThread::AddMessage(kCategoryDeGhost, 0.2f);

    std::vector<int> results(count, 0);
    {
        const int threads = RZ_UI_getPossibleThreadsFromMemorySize((unsigned)W, (unsigned)H, 1);
        if (Verbose())
            std::printf("Using up to %d threads at 32BIT\n", threads);
        CAlignmentScheduler scheduler(threads);
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[i];
            if (e->m_bSynthetic || i == reference || !e->m_pPreviewBuffer ||
                e->m_uiPreviewWidth != (unsigned)pw || e->m_uiPreviewHeight != (unsigned)ph)
                continue;
            CAlignmentThread* job = scheduler.Enqueue(eJobDeGhost);
            job->m_pExposure = e;
            job->m_iWidth = W;
            job->m_iHeight = H;
            job->m_iWidth2 = pw;
            job->m_iHeight2 = ph;
            job->m_pBuffer2 = e->m_pPreviewBuffer;
            job->m_pExtra = refMap;
            job->m_fStrength = strength;
            job->m_pMap2 = e->m_pPreviewManualWeightMap;
            job->m_pMap = e->m_pManualWeightMap;
            job->m_iIndex = i;
        }
        scheduler.Process();
        for (CAlignmentThread* job : scheduler.Jobs())
            results[job->m_iIndex] = job->m_iResult;
    }
    std::printf("%11.4f ms CalcDeGhostWeights()\n", RZ_UI_GetTimeDifference());
    HDRProgressThread::AddMessage(kCategoryDeGhost,
                                  Tr("CExposureSeries", "Glätte Geisterbildbereiche"), 0, 0.7f);
    RZ_UI_SetTime();

    // Smoothing of the changed maps, full size then preview size.
    for (int size = 0; size < 2; ++size) {
        const int mw = size == 0 ? W : pw, mh = size == 0 ? H : ph;
        std::unique_ptr<RZ_Params> params(new RZ_Params());
        params->p[0][0] = RZ_DeGhostSmoothRadius(mw, mh, strength);
        params->p[1][0] = 2.f;
        CAlignmentScheduler scheduler(
            RZ_UI_getPossibleThreadsFromMemorySize((unsigned)mw, (unsigned)mh, 2));
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[i];
            short* map = size == 0 ? e->m_pManualWeightMap : e->m_pPreviewManualWeightMap;
            if (results[i] != 1 || !map)
                continue;
            CAlignmentThread* job = scheduler.Enqueue(eJobSignedBlur);
            job->m_pExposure = e;
            job->m_iWidth = mw;
            job->m_iHeight = mh;
            job->m_pMap = map;
            job->m_pBlurParams = params.get();
        }
        scheduler.Process();
        std::printf(size == 0 ? "%11.4f ms CalcDeGhostBlur()-Fullsize\n"
                              : "%11.4f ms CalcDeGhostBlur()-Preview\n",
                    RZ_UI_GetTimeDifference());
        RZ_UI_SetTime();
    }
    HDRProgressThread::AddMessage(kCategoryDeGhost, 1.f);
    std::free(refMap);
}
