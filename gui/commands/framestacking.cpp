// Frame stacking: the command flow, the default dialogs and the master-file writer.
#include "gui/commands/framestacking.h"

#include "model/imagefileoutput.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/RZ_calc.h"
#include "engine/align/RZ_alignquality.h"
#include "engine/align/RZ_alignstages.h"
#include "engine/align/RZ_mtb.h"
#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/core/RZ_system.h"
#include "engine/frame/RZ_internal.h"
#include "engine/stack/RZ_calibration.h"
#include "gui/kit/hdrdialogs.h"
#include "model/exposure.h"
#include "model/alignmentthreads.h"
#include "model/imagefileinput.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/translate.h"

namespace {

// Stopwatch categories of the closing log table.
enum ETimer {
    TIMER_LOAD,
    TIMER_CONVERT,
    TIMER_LUMINANCE,
    TIMER_ROTATION,
    TIMER_ALIGNMENT,
    TIMER_MEMORY,
    TIMER_COUNT
};

template <typename T>
std::unique_ptr<T[]> TryAllocate(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// A slider value as the stacking's alignment uses it: values below 0.5 are lifted.
float AdjustSliderValue(float v)
{
    return v < 0.5f ? v * 0.6f + 0.2f : v;
}

// Re-exposes an RGB16 picture from exposure value e to f (0..1) into `destination`
// (may be the source itself).
void ReExpose(RZ_Params* params, int width, int height, unsigned short* source,
              unsigned short* destination, float e, float f)
{
    params->p[0][0] = e;
    params->p[1][0] = f;
    RZ_calcPixelReExposePicture(static_cast<unsigned>(width), static_cast<unsigned>(height),
                                source, destination, 6, 6, params);
}

// Part of a path after the last backslash (the log's name of a frame).
QString LogName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// State of one run
// ---------------------------------------------------------------------------------------

struct CFrameStacking::SRun {
    int mode = STACK_CANCEL;
    float searchRadius = 0.f;
    float accuracy = 0.f;
    int interpolation = 0;
    int threads = 1;

    std::unique_ptr<unsigned int[]> accumulator;
    int W = 0;
    int H = 0;
    int n = 0;
    QString firstPath;
    float L0 = 0.f;
    // Luminance weights adapted to the first light frame (the bitmap conversion of every
    // later frame sets the engine's weights again; its maps must use the first frame's).
    bool lightWeights = false;
    float lightR = 0.f, lightG = 0.f, lightB = 0.f;

    std::unique_ptr<unsigned short[]> searchBuffer;
    bool searchBufferTried = false;
    // Light frames: six-level reference (alignment), two-level reference (180-degree
    // test), smoothing scratch, the current frame's two-level map.
    std::unique_ptr<unsigned char[]> reference6, reference2, scratch, current2;

    std::unique_ptr<RZ_Params> params{new RZ_Params()};
    double timers[TIMER_COUNT] = {};
};

// ---------------------------------------------------------------------------------------
// Names and filters
// ---------------------------------------------------------------------------------------

QString CFrameStacking::ModeWord(int mode)
{
    switch (mode) {
    case STACK_DARK: return Tr("HDRMainWindow", "Masterdark");
    case STACK_FLAT: return Tr("HDRMainWindow", "Masterflat");
    case STACK_LIGHT: return Tr("HDRMainWindow", "Masterlight");
    default: return QString();
    }
}

QString CFrameStacking::DefaultResultName(const QString& firstPath, int added, int mode)
{
    QString name = firstPath;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    name += QStringLiteral("_plus_") + QString::number(added - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = Tr("HDRMainWindow", "MyImage");
    return name + QLatin1Char('_') + ModeWord(mode);
}

QString CFrameStacking::SaveFilter()
{
    return QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
           QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)");
}

QString CFrameStacking::SaveSelectedFilter()
{
    return QStringLiteral("TIFF 16-Bit (*.tiff)");
}

// ---------------------------------------------------------------------------------------
// Master-file writer
// ---------------------------------------------------------------------------------------

bool IFrameStackingHost::SaveImageFile(const QString& path, const unsigned short* picture,
                                       int width, int height, const QString& metadataSource)
{
    return ::SaveImageFile(path, picture, 100, false, width, height, metadataSource, nullptr,
                           SImageWriteSettings());
}

// ---------------------------------------------------------------------------------------
// The command
// ---------------------------------------------------------------------------------------

void CFrameStacking::Report(const QString& text, uint32_t level)
{
    m_Result.messages << text;
    HDRProgressThread::AddMessage(1, text, level);
}

void CFrameStacking::loadAndStackImages()
{
    if (!m_pHost)
        return;
    if (m_pHost->IsFilterPluginMode()) {
        m_pHost->ShowFilterPluginModeInformation(1);
        return;
    }
    if (m_pHost->HasSeries() && !m_pHost->NewProject())
        return;
    CalcLoadAndStackImages();
}

void CFrameStacking::CalcLoadAndStackImages()
{
    m_Result = SFrameStackingResult();
    if (!m_pHost)
        return;

    const int mode = m_pHost->AskStackMode();
    if (mode != STACK_DARK && mode != STACK_FLAT && mode != STACK_LIGHT)
        return;
    m_Result.mode = mode;

    const SFrameStackingSettings settings = m_pHost->Settings();

    // Open dialog.
    QString folder = settings.lastDialogPath;
    if (!settings.singleImageFolder.isEmpty())
        folder = settings.singleImageFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    static const char* const captions[] = {"", "DARKframes auswählen", "FLATframes auswählen",
                                           "LIGHTframes auswählen"};
    QStringList files = m_pHost->AskOpenFiles(Tr("HDRMainWindow", captions[mode]), folder,
                                              settings.imageFileFilter);
    if (files.isEmpty())
        return;
    if (settings.seriesFolder.isEmpty())
        m_pHost->StoreLastDialogPath(QFileInfo(files.first()).absolutePath());
    std::sort(files.begin(), files.end());

    // Preparation.
    SRun run;
    run.mode = mode;
    float lumR = 0.f, lumG = 0.f, lumB = 0.f;
    RZ_UI_GetLuminanzConvRGB(&lumR, &lumG, &lumB);
    run.searchRadius = AdjustSliderValue(settings.searchRadius);
    run.accuracy = AdjustSliderValue(settings.accuracy);
    run.interpolation = settings.interpolation;
    RZ_UI_SetAlignQualityValues(static_cast<unsigned>(std::max(0, settings.alignQuality)));
    RZ_UI_CalcZoomTable(settings.interpolation);
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(1);
    const double start = RZ_UI_GetActualTime();

    std::unique_ptr<unsigned short[]> result = StackFiles(run, files);

    // Closing log table.
    static const char* const names[TIMER_COUNT] = {"Load Images", "Convert to 16-Bit",
                                                   "Luminance Correction", "180° Rotation",
                                                   "Alignment", "Memory handling"};
    std::printf("-------------------------------------\n");
    auto line = [](double ms, const char* name) { std::printf("%10.3f sec - %s\n", ms / 1000.0, name); };
    line(run.timers[TIMER_LOAD], names[TIMER_LOAD]);
    line(run.timers[TIMER_CONVERT], names[TIMER_CONVERT]);
    line(run.timers[TIMER_LUMINANCE], names[TIMER_LUMINANCE]);
    line(0.0, "Darkframe Calibration");
    line(0.0, "Flatframe Calibration");
    line(run.timers[TIMER_ROTATION], names[TIMER_ROTATION]);
    line(run.timers[TIMER_ALIGNMENT], names[TIMER_ALIGNMENT]);
    line(0.0, "Sigma-Clipping");
    line(0.0, "Temp-File handling");
    line(run.timers[TIMER_MEMORY], names[TIMER_MEMORY]);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Full Stacking Time\n", RZ_UI_CalcTimeDifference(start) / 1000.0);
    std::fflush(stdout);

    m_Result.width = run.W;
    m_Result.height = run.H;
    m_Result.added = run.n;
    m_Result.firstPath = run.firstPath;

    // Save dialog: only when there is a master to save.
    QString chosen;
    if (result) {
        // The folder remembered now: the open dialog may have stored the frames' folder.
        QString saveFolder = m_pHost->Settings().lastDialogPath;
        if (!settings.resultsFolder.isEmpty())
            saveFolder = settings.resultsFolder;
        std::printf("%s\n", saveFolder.toLocal8Bit().constData());
        m_Result.defaultName = DefaultResultName(run.firstPath, run.n, mode);
        chosen = m_pHost->AskSaveFile(Tr("HDRMainWindow", "gestapeltes Bild speichern"), saveFolder,
                                      m_Result.defaultName, SaveFilter(), SaveSelectedFilter());
        if (!chosen.isEmpty()) {
            if (settings.resultsFolder.isEmpty())
                m_pHost->StoreLastDialogPath(QFileInfo(chosen).absolutePath());
            if (m_pHost->SaveImageFile(chosen, result.get(), run.W, run.H, run.firstPath))
                m_Result.savedPath = chosen;
            else
                m_Result.saveFailed = true;
        }
        result.reset();
    }

    // Restore what the run changed.
    run.accumulator.reset();
    RZ_UI_SetLuminanzConvRGB(lumR, lumG, lumB);
    m_pHost->ShowLuminanceCoefficients(lumR, lumG, lumB);
    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);

    if (m_Result.saveFailed) {
        const QString text = Tr("HDRMainWindow", "Das gestapelte Bild konnte nicht gespeichert werden:") +
                             QLatin1Char('\n') + QDir::toNativeSeparators(chosen);
        m_Result.messages << text;
        m_pHost->ShowError(Tr("HDRMainWindow", "gestapeltes Bild speichern"), text);
        return;
    }
    if (!m_Result.savedPath.isEmpty() && m_pHost->AskLoadResult())
        m_pHost->LoadImage(m_Result.savedPath, true);
}

std::unique_ptr<unsigned short[]> CFrameStacking::StackFiles(SRun& run, const QStringList& files)
{
    {
        HDRProgressThread scope(1, m_pHost->Settings().progressDelay);
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, 0.f);
        const int count = std::min(kMaxFiles, static_cast<int>(files.size()));
        run.threads = std::max(1, RZ_UI_GetIdealThreadCount());

        const QString title = Tr("ProgressWindowTitle", "Bildsequenz Stapeln");
        for (int j = 0; j < count; ++j) {
            HDRProgressThread::SetTitle(title + QString::asprintf(" - %d/%d", j, count));
            HDRProgressThread::AddMessage(1, static_cast<float>(j) / count);
            if (j % run.threads == 0)
                ProcessChunk(run, files, j, std::min(j + run.threads, count), count);
            HDRProgressThread::AddMessage(1, static_cast<float>(j + 1) / count);
        }
    }  // the scope closes here

    const double memoryStart = RZ_UI_GetActualTime();
    run.searchBuffer.reset();
    run.reference6.reset();
    run.reference2.reset();
    run.scratch.reset();
    run.current2.reset();
    RZ_ClearBuffer();
    run.timers[TIMER_MEMORY] += RZ_UI_CalcTimeDifference(memoryStart);

    // Averaging; no frame added means no master.
    if (!run.accumulator || run.n <= 0)
        return nullptr;
    std::unique_ptr<unsigned short[]> result =
        TryAllocate<unsigned short>(static_cast<size_t>(run.W) * run.H * 3);
    if (!result)
        return nullptr;
    if (RZ_UI_calcStackAverage(run.W, run.H, run.accumulator.get(), run.n, result.get()) != 0)
        return nullptr;
    return result;
}

void CFrameStacking::ProcessChunk(SRun& run, const QStringList& files, int first, int end,
                                  int count)
{
    RZ_ClearBuffer();
    std::printf("\n");

    // Load the chunk's files on the job threads, one load job per file.
    struct SLoad {
        QString path;
        FIBITMAP* bitmap = nullptr;
        float brightness = -1.f;
    };
    std::vector<SLoad> loads(static_cast<size_t>(end - first));
    double t = RZ_UI_GetActualTime();
    {
        CAlignmentScheduler scheduler;
        for (int i = first; i < end; ++i) {
            loads[static_cast<size_t>(i - first)].path = files[i];
            CAlignmentThread* job = scheduler.Enqueue(eJobLoadBitmap);
            job->m_sFile3 = files[i];
            job->m_fLuminance = -1.f;
        }
        scheduler.Process();
        for (int i = 0; i < scheduler.Jobs().size(); ++i) {
            CAlignmentThread* job = scheduler.Jobs()[i];
            loads[static_cast<size_t>(i)].bitmap = job->m_pBitmap;
            loads[static_cast<size_t>(i)].brightness = job->m_fLuminance;
            job->m_pBitmap = nullptr;  // the chunk unloads it
        }
    }
    run.timers[TIMER_LOAD] += RZ_UI_CalcTimeDifference(t);

    std::vector<std::unique_ptr<unsigned short[]>> images;
    std::vector<unsigned short*> toAlign;
    RZ_Params* params = run.params.get();

    for (SLoad& load : loads) {
        if (!load.bitmap)
            continue;  // unreadable: skipped, not counted
        load.bitmap = RotateFreeImageByExifOrientation(load.bitmap);
        const int w = static_cast<int>(FreeImage_GetWidth(load.bitmap));
        const int h = static_cast<int>(FreeImage_GetHeight(load.bitmap));

        if (run.W == 0 && run.H == 0 && w > 0 && h > 0) {
            t = RZ_UI_GetActualTime();
            run.accumulator = TryAllocate<unsigned int>(static_cast<size_t>(w) * h * 3);
            if (run.accumulator)
                std::memset(run.accumulator.get(), 0, static_cast<size_t>(w) * h * 3 * sizeof(unsigned int));
            else
                Report(Tr("HDRMainWindow", "Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
            run.timers[TIMER_MEMORY] += RZ_UI_CalcTimeDifference(t);
            run.firstPath = load.path;
            run.W = w;
            run.H = h;
        }
        if (!run.accumulator || w != run.W || h != run.H) {
            if (run.accumulator)
                Report(Tr("HDRMainWindow", "Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5")
                           .arg(w).arg(h).arg(run.W).arg(run.H)
                           .arg(QDir::toNativeSeparators(load.path)), 1);
            FreeImage_Unload(load.bitmap);
            load.bitmap = nullptr;
            continue;
        }

        const size_t pixels = static_cast<size_t>(run.W) * run.H;
        std::unique_ptr<unsigned short[]> image = TryAllocate<unsigned short>(pixels * 3);
        if (!image) {
            Report(Tr("HDRMainWindow", "Nicht genug Speicher für die Bildverrechnung"), 2);
            FreeImage_Unload(load.bitmap);
            load.bitmap = nullptr;
            continue;
        }
        unsigned short* picture = image.get();

        // Conversion and the RAW brightness correction towards the embedded preview.
        t = RZ_UI_GetActualTime();
        CExposure::own_FreeImage_ConvertToRGB16(load.bitmap, picture, false);
        if (run.lightWeights)
            RZ_UI_SetLuminanzConvRGB(run.lightR, run.lightG, run.lightB);
        if (load.brightness >= 0.f) {
            const float a = RZ_UI_GetAverageLuminance(picture, static_cast<float>(run.W),
                                                      static_cast<float>(run.H));
            const float d = load.brightness - a;
            const float sign = d > 0.f ? 1.f : (d < 0.f ? -1.f : 0.f);
            const float z = std::min(1.0f, std::max(0.01f, 0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f)));
            ReExpose(params, run.W, run.H, picture, picture, 0.5f, z);
        }
        run.timers[TIMER_CONVERT] += RZ_UI_CalcTimeDifference(t);

        // Brightness matching of flat and light frames to the first one.
        if (run.mode == STACK_FLAT || run.mode == STACK_LIGHT) {
            t = RZ_UI_GetActualTime();
            const QByteArray name = LogName(load.path).toLocal8Bit();
            if (run.n == 0) {
                run.L0 = RZ_UI_GetAverageLuminanceFull(picture, static_cast<float>(run.W),
                                                       static_cast<float>(run.H));
                std::printf("%s - %f", name.constData(), run.L0);
            } else {
                std::printf("%s - %f ", name.constData(),
                            RZ_MT_GetAverageLuminanceFull(picture, static_cast<float>(run.W),
                                                          static_cast<float>(run.H)));
                if (!run.searchBuffer && !run.searchBufferTried) {
                    run.searchBufferTried = true;
                    run.searchBuffer = TryAllocate<unsigned short>(pixels * 3);
                }
                if (run.searchBuffer) {
                    float v = 0.5f;
                    float step = 0.25f;
                    float L = 0.f;
                    for (int trial = 0; trial < 10; ++trial) {
                        ReExpose(params, run.W, run.H, picture, run.searchBuffer.get(), 0.5f, v);
                        L = RZ_MT_GetAverageLuminanceFull(run.searchBuffer.get(),
                                                          static_cast<float>(run.W),
                                                          static_cast<float>(run.H));
                        std::printf(" %f ", L);
                        if (std::fabs(L - run.L0) < 0.001f)
                            break;
                        v += L > run.L0 ? -step : step;
                        step *= 0.5f;
                    }
                    ReExpose(params, run.W, run.H, picture, picture, 0.5f, v);
                    std::printf("-> %f (changed)", L);
                }
            }
            std::printf(" -> %f ms \r\n", RZ_UI_CalcTimeDifference(t));
            run.timers[TIMER_LUMINANCE] += RZ_UI_CalcTimeDifference(t);
        }

        // Light frames: references from the first frame, the 180-degree test and the
        // alignment of every later one.
        if (run.mode == STACK_LIGHT) {
            if (run.n == 0) {
                run.reference6 = TryAllocate<unsigned char>(pixels);
                run.reference2 = TryAllocate<unsigned char>(pixels);
                run.scratch = TryAllocate<unsigned char>(pixels);
                run.current2 = TryAllocate<unsigned char>(pixels);
                RZ_UI_SetLuminanceRGBFromBuffer(picture, run.W, run.H, 1);
                float r = 0.f, g = 0.f, b = 0.f;
                RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
                m_pHost->ShowLuminanceCoefficients(r, g, b);
                run.lightWeights = true;
                run.lightR = r;
                run.lightG = g;
                run.lightB = b;
                if (run.scratch && run.reference2) {
                    RZ_convertToMTB2(picture, run.reference2.get(), run.W, run.H, nullptr, nullptr, nullptr);
                    RZ_smoothMTB(2, run.W, run.H, run.reference2.get(), run.scratch.get());
                }
                const float a = RZ_UI_GetAverageLuminance(picture, static_cast<float>(run.W),
                                                          static_cast<float>(run.H));
                ReExpose(params, run.W, run.H, picture, picture, 0.5f, 1.f - a);
                if (run.scratch && run.reference6) {
                    RZ_convertToMTB(picture, run.reference6.get(), run.W, run.H, nullptr, nullptr, nullptr);
                    RZ_smoothMTB(2, run.W, run.H, run.reference6.get(), run.scratch.get());
                }
                ReExpose(params, run.W, run.H, picture, picture, 1.f - a, 0.5f);
            } else if (run.reference6) {
                if (run.reference2 && run.scratch && run.current2) {
                    t = RZ_UI_GetActualTime();
                    unsigned char* map = run.current2.get();
                    RZ_convertToMTB2(picture, map, run.W, run.H, nullptr, nullptr, nullptr);
                    RZ_smoothMTB(2, run.W, run.H, map, run.scratch.get());
                    const float c0 = RZ_MT_calcMTBcongruenceFull(run.reference2.get(), map, run.W, run.H);
                    RZ_MT_MirrorImageBuffer_uchar(map, run.W, run.H);
                    RZ_MT_FlipImageBuffer_uchar(map, run.W, run.H);
                    const float c180 = RZ_MT_calcMTBcongruenceFull(run.reference2.get(), map, run.W, run.H);
                    if (c180 > c0) {
                        RZ_MT_MirrorImageBuffer_ushort3(picture, run.W, run.H);
                        RZ_MT_FlipImageBuffer_ushort3(picture, run.W, run.H);
                        m_Result.flipped.push_back(load.path);
                    }
                    std::printf("%s: 180 Congruence: %f - %f%s\n",
                                LogName(load.path).toLocal8Bit().constData(), c0, c180,
                                c0 > c180 ? " - not flipped" : " - flipped");
                    run.timers[TIMER_ROTATION] += RZ_UI_CalcTimeDifference(t);
                }
                toAlign.push_back(picture);
            }
        }

        ++run.n;
        images.push_back(std::move(image));
        FreeImage_Unload(load.bitmap);
        load.bitmap = nullptr;
    }

    // Alignment of the chunk's light frames on the job threads: one shift, rotation and
    // zoom job per frame against the first frame's level map, moving the frame in place.
    // Result codes are not examined: a frame whose alignment failed is stacked unaligned.
    if (!toAlign.empty()) {
        t = RZ_UI_GetActualTime();
        CAlignmentScheduler scheduler;
        for (unsigned short* picture : toAlign) {
            CAlignmentThread* job = scheduler.Enqueue(eJobShiftThenRotate);
            job->m_pBuffer1 = picture;  // the frame to move
            job->m_pBuffer2 = picture;  // and its own reference picture
            job->m_iWidth = run.W;
            job->m_iHeight = run.H;
            job->m_fValue1 = run.accuracy;
            job->m_fValue2 = run.searchRadius;
            job->m_fValue4 = 0.9f;  // match fraction
            job->m_iValue3 = 64;    // mesh spacing
            job->m_pExtra = run.reference6.get();
            job->m_iParam = run.interpolation;
            job->m_iLevel = 1;
            job->m_pData = nullptr;  // each stage allocates its work buffer
        }
        scheduler.Process();
        run.timers[TIMER_ALIGNMENT] += RZ_UI_CalcTimeDifference(t);
    }

    // Accumulation.
    if (run.accumulator) {
        const QString title = Tr("ProgressWindowTitle", "Bildsequenz Stapeln");
        for (size_t i = 0; i < images.size(); ++i) {
            t = RZ_UI_GetActualTime();
            RZ_UI_calcAddToStack(run.W, run.H, run.accumulator.get(), images[i].get());
            std::printf("Add to Stack: %f ms\n", RZ_UI_CalcTimeDifference(t));
            const int k = first + static_cast<int>(i) + 1;
            HDRProgressThread::SetTitle(title + QString::asprintf(" - %d/%d", k, count));
            HDRProgressThread::AddMessage(1, static_cast<float>(k) / count);
        }
    }
    std::fflush(stdout);

    t = RZ_UI_GetActualTime();
    images.clear();
    for (SLoad& load : loads)
        if (load.bitmap)
            FreeImage_Unload(load.bitmap);
    run.timers[TIMER_MEMORY] += RZ_UI_CalcTimeDifference(t);
}

// ---------------------------------------------------------------------------------------
// The program's dialogs
// ---------------------------------------------------------------------------------------

int CFrameStackingDialogs::AskStackMode()
{
    QMessageBox box(m_pParent);
    box.setIcon(QMessageBox::Question);
    box.setText(Tr("CExposureSeries", "Bildsequenz stapeln"));
    box.setInformativeText(Tr("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
    QPushButton* dark = box.addButton(Tr("CExposureSeries", "Darkframes"), QMessageBox::ActionRole);
    QPushButton* flat = box.addButton(Tr("CExposureSeries", "Flatframes"), QMessageBox::ActionRole);
    QPushButton* light = box.addButton(Tr("CExposureSeries", "Lightframes"), QMessageBox::ActionRole);
    box.addButton(Tr("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    box.setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("QPushButton{min-width:150px; min-height:30px}"), 0));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == dark)
        return STACK_DARK;
    if (clicked == flat)
        return STACK_FLAT;
    if (clicked == light)
        return STACK_LIGHT;
    return STACK_CANCEL;
}

QStringList CFrameStackingDialogs::AskOpenFiles(const QString& caption, const QString& folder,
                                                const QString& filter)
{
    return QFileDialog::getOpenFileNames(m_pParent, caption, folder, filter);
}

QString CFrameStackingDialogs::AskSaveFile(const QString& caption, const QString& folder,
                                           const QString& name, const QString& filter,
                                           const QString& selectedFilter)
{
    QString selected = selectedFilter;
    return QFileDialog::getSaveFileName(m_pParent, caption, QDir(folder).filePath(name), filter,
                                        &selected);
}

bool CFrameStackingDialogs::AskLoadResult()
{
    HDRMessageBox box(m_pParent, QMessageBox::Question,
                      Tr("HDRMainWindow", "Gestapeltes Bild einladen"),
                      Tr("HDRMainWindow", "Wollen Sie das gestapelte Ergebnisbild einladen?"),
                      Tr("HDRMainWindow", "Ja"), Tr("HDRMainWindow", "Nein"));
    box.SetYesIsStandardButton();
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

void CFrameStackingDialogs::ShowError(const QString& title, const QString& text)
{
    HDRMessageBox box(m_pParent, QMessageBox::Critical, title, text, QString(),
                      Tr("HDRMainWindow", "OK"));
    box.exec();
}
