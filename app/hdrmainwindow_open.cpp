// Opening a series: choosing the files, capping, sorting and checking them, making the
// series with the fusion dock's operator, adding the pictures inside a progress scope, the
// first view, the single-image road, the switch back to the series view and the
// significance test that removes unused pictures. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "model/hdrstatistic.h"
#include "model/imagedecoder.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/commands/placeholdercalls.h"
#include "model/exposureseries.h"
#include "model/imageloader.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// Larger selections are cut to this count; the cut happens before sorting, so the kept files are
// the first 1000 in the dialog's order, not in sorted order.
constexpr int kMaxSeriesFiles = 1000;
// Button size for the notices and questions of this file; the significance test passes it through
// ReplaceStyleSheetCodes first.
const char kNoticeStyle[] = "QPushButton{min-width:50px; min-height: 20px}";

// The start folder of an image dialog: the remembered folder, replaced by the options'
// folder of the kind when set, else the pictures folder.
QString StartFolder(const QString& remembered, const QString& optionsFolder)
{
    // Example: remembered "/a" with no options folder gives "/a"; an options folder "/b" wins over
    // "/a"; with both empty the system pictures folder is used.
    QString folder = remembered;
    if (!optionsFolder.isEmpty())
        folder = optionsFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder;
}

}  // namespace

// ---- The file lists ----------------------------------------------------------------------------

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool forceNewProject)
{
    // In filter-plugin mode no series can be loaded; the user only gets the notice.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadExposureLatitude(files, forceNewProject);
}

void HDRMainWindow::loadExposureLatitude(QStringList files, bool forceNewProject)
{
    // With forceNewProject and an open series, newProject runs first; when it returns false, the
    // load stops and the current series stays.
    if (forceNewProject && m_pExposureSeries && !newProject())
        return;

    // An empty list means the user picks the files in a dialog; a given list skips the dialog and
    // its statistics.
    if (files.isEmpty()) {
        const QString seriesFolder = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathSeries)
                                                      : QString();
        const QString start = StartFolder(pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID)),
                                          seriesFolder);
        QString filter = fileFilterFromSettings();
        // The decoders start while the user picks the files, so the load finds them ready.
        PrestartLoaderDecoders();
        files = Dialogs().GetOpenImageFiles(this, tr("Bildsequenz laden"), start, m_sOpenImageFilter, &filter,
                                            true);
        // The filter is stored even when the dialog is cancelled.
        fileFilterToSettings(filter);
        if (files.isEmpty())
            return;
        // The shared dialog folder is remembered only when the options set no series folder,
        // because that folder would override it anyway.
        if (seriesFolder.isEmpty())
            pathToFolderSettings(files.first(), QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
        CountUse(QStringLiteral("m_iExposureSeriesLoaded"));
        if (m_pHDRStatistic) {
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), files.size());
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iSeriesHighestImageAmount"), files.size());
        }
    }

    // Example: 1200 chosen files give one warning, and files 1001 to 1200 are dropped.
    if (files.size() > kMaxSeriesFiles) {
        Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Hinweis"),
                             tr("Es können maximal %1 Bilder geladen werden.").arg(kMaxSeriesFiles), tr("Ok"),
                             QString::fromLatin1(kNoticeStyle));
        files = files.mid(0, kMaxSeriesFiles);
    }
    // QString comparison is lexical and case-sensitive, so "IMG_10.jpg" sorts before "IMG_2.jpg".
    std::sort(files.begin(), files.end());
    // Holds the capped, sorted request, including files the check below may drop.
    m_LastRequestedFiles = files;

    // The check pass: every file must be a readable picture; the loader reports the others.
    QVector<SExposure> records;
    {
        // The scope ends with the block, so the check's progress window closes before the load
        // opens its own.
        HDRProgressThread scope(1, 1000);
        // The RAW window's load options are used when that window exists, else default options.
        const QStringList readable = ReadableImageFiles(
            files, m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->GetLoadOptions() : SLoadOptions());
        for (const QString& file : readable) {
            SExposure record;
            record.m_strFilePath = file;
            records.append(record);
        }
    }
    // Nothing readable ends the load here; the loader has already reported the rejected files.
    if (records.isEmpty())
        return;
    loadExposureLatitudeVecSExp(records, forceNewProject);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(const QVector<SExposure>& records, bool forceNewProject)
{
    Q_UNUSED(forceNewProject);  // passed on by the callers, no effect here
    // When preparation is not confirmed, the window falls back to a new, empty project.
    if (!prepareExposureSeries()) {
        newProject();
        return;
    }

    {
        HDRProgressThread scope(LoadProgressCategories(3), getProgressThreadDelay());
        // The state is remembered before the pictures are added; AddSeries gets a local copy of
        // the records.
        m_pExposureSeries->RememberState();
        QVector<SExposure> list = records;
        m_pExposureSeries->AddSeries(list);
    }
    // A series that took no picture is deleted and the pointer cleared, so the next load builds a
    // fresh series in prepareExposureSeries.
    if (m_pExposureSeries->GetCount() == 0) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        return;
    }
    // A failed first fusion is reported; the pictures stay loaded.
    ReportFusionError();
    if (m_pRAWDevelopmentWindow)
        CountUse(QStringLiteral("m_iRawDevMotiv%1").arg(m_pRAWDevelopmentWindow->getImageTypeIndex()));
    // postLoad needs a series with at least one picture; the history entry is made only after the
    // view is set up.
    postLoad(false, false);
    HistoryCreateEntry(false);
}

bool HDRMainWindow::prepareExposureSeries()
{
    // Stays true when a series already exists; only a new series asks the RAW window for
    // confirmation.
    bool confirmed = true;
    // The snapshots of the two settings dialogs are renewed before every load and fusion.
    TakeOptionSnapshots();
    if (!m_pExposureSeries) {
        if (m_pRAWDevelopmentWindow)
            confirmed = m_pRAWDevelopmentWindow->ConfirmBeforeNewSeries();
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries(true);
        // Taken again once the new series exists, so the snapshots see it.
        TakeOptionSnapshots();
    }
    if (m_pHDROperatorDock) {
        // The kernel name and parameters are copied from the fusion dock into the series on every
        // load, not only for a new series.
        m_pExposureSeries->m_strFusionKernel = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_FusionParameters.p[0][0]);
    }
    RenewFusionSnapshots();
    return confirmed;
}

void HDRMainWindow::postLoad(bool fromProject, bool projectPostProcessing, bool unused)
{
    Q_UNUSED(unused);
    // Index 1 of the options' first-image combo box selects post-processing as the first view.
    const bool firstViewPostProcessing =
        m_pOptionsWindow && m_pOptionsWindow->m_pAutoFirstImageComboBox &&
        m_pOptionsWindow->m_pAutoFirstImageComboBox->currentIndex() == 1;
    // A project brings its own view choice; a plain load follows the options.
    const bool postProcessingView = fromProject ? projectPostProcessing : firstViewPostProcessing;
    // 0 selects the post-processing gamma mode and 1 the series one, taken from the options'
    // choice.
    RZ_UI_SetDisplayGammaHDRMode(firstViewPostProcessing ? 0 : 1);

    updateExposureDisplay(false, true, false);
    if (m_pExifDock)
        m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);

    // The series pair of docks and the finishing pair are shown exclusively, according to the
    // chosen view.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->setVisible(!postProcessingView);
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->setVisible(!postProcessingView);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setVisible(postProcessingView);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->setVisible(postProcessingView);
    if (m_pExifDock && showExifAct)
        m_pExifDock->setVisible(showExifAct->isChecked());
    if (m_pHistogramDock && showHistogramAct)
        m_pHistogramDock->setVisible(showHistogramAct->isChecked());

    m_pCurrentPostProcessing = nullptr;
    if (m_pImagePreview) {
        m_pImagePreview->setVisible(true);
        // The preview button is offered only while the preview is scaled below full size.
        m_pImagePreview->SetPreviewButtonVisible(RZ_UI_GetPreviewScalingFactor() < 1.0f);
    }
    if (toolBarImage)
        toolBarImage->setVisible(true);

    // A freshly loaded series does not count as a change.
    if (m_pExposureSeries->HasStateChanged(true) && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);

    weightColorSelected(false);

    if (m_pInfoDockWidget) {
        // A loaded series switches the information dock to fixed size, like
        // restoreDefaultWindowState does when a series is present.
        m_pInfoDockWidget->EnableFixedSize(true);
        m_pInfoDockWidget->setVisible(showInfoAct && showInfoAct->isChecked());
    }
    // Enabling the information action also marks the start screen as left:
    // restoreDefaultWindowState shows the start dock only while this action is disabled.
    if (showInfoAct)
        showInfoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(false);

    for (QAction* action : {saveProjectAsAct, frameColorAct, setUndoAct, timelineWindowAct})
        if (action)
            action->setEnabled(true);
    // The sequence player needs more than one picture.
    if (sequencePlayerAct)
        sequencePlayerAct->setEnabled(m_pExposureSeries->GetCount() > 1);
    // Swaps the start-screen tool bar for the full set.
    setupToolBar(true);
    LoadAllTexturesIfNeeded();

    // The post-processing view opens the finishing step; otherwise the series docks are refreshed.
    if (postProcessingView)
        postProcessing();
    else
        updateDockWidgets(eExposureSeries);

    if (m_pCompareDock && compareWindowAct)
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pTimelineDock && timelineWindowAct)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    updateWindowTitle();
}

// ---- A single image ----------------------------------------------------------------------------

void HDRMainWindow::loadImageFromAction(QString path, bool forceNewProject)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    loadImage(path, forceNewProject);
}

void HDRMainWindow::loadImage(QString path, bool forceNewProject)
{
    // The filter-plugin check is repeated here, so direct calls are blocked as well as the action.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (forceNewProject && m_pExposureSeries && !newProject())
        return;
    if (path.isEmpty()) {
        const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathSingle)
                                                      : QString();
        const QString start = StartFolder(pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID)),
                                          singleFolder);
        QString filter = fileFilterFromSettings();
        // The last argument differs from the series dialog; only the first chosen file is used in
        // any case.
        const QStringList chosen = Dialogs().GetOpenImageFiles(this, tr("nevko arvello Einzelbild laden"), start,
                                                               m_sOpenImageFilter, &filter, false);
        fileFilterToSettings(filter);
        if (chosen.isEmpty())
            return;
        path = chosen.first();
        if (singleFolder.isEmpty())
            pathToFolderSettings(path, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
    }
    CountUse(QStringLiteral("m_iSingleImagesLoaded"));
    // A single picture takes the series road as a one-element list, so it gets the same capping,
    // check and view setup, but not the series statistics, which only the dialog branch counts.
    loadExposureLatitude(QStringList{path}, forceNewProject);
}

// ---- Back to the series view -------------------------------------------------------------------

void HDRMainWindow::editExposureLatitude()
{
    // The same series gamma mode (1) that postLoad sets for the series view.
    RZ_UI_SetDisplayGammaHDRMode(1);
    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    updateExposureDisplay(false, true, false);
    // When the series dock is hidden, the result image is shown before the docks switch.
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isVisible())
        showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(eExposureSeries);
    UpdateCompareWindow();
}

// ---- Significance test -------------------------------------------------------------------------

float HDRMainWindow::SignificanceThreshold(int usable)
{
    // 655.35 is 1 % of 65535, divided by the root of the number of usable pictures: 1 picture
    // gives 655.35, 4 give 327.675, and 100 give 65.535; the max() keeps a count of 0 from
    // dividing by zero.
    return 655.35f / std::max(1.0f, std::sqrt(static_cast<float>(usable)));
}

double HDRMainWindow::GetAverageWeightFromExposure(const unsigned short* weights, int width, int height)
{
    // Missing data or a zero size yields 0, which lies below every threshold, so such a picture
    // counts as unused.
    if (!weights || width <= 0 || height <= 0)
        return 0.0;
    // Count and sum are 64-bit; at most 65535 per pixel keeps the sum from overflowing.
    const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    uint64_t sum = 0;
    for (uint64_t i = 0; i < count; ++i)
        sum += weights[i];
    return static_cast<double>(sum) / static_cast<double>(count);
}

// Example: a 6000 x 4000 picture has 24,000,000 pixels and is sampled every 5th pixel in both
// directions.
int HDRMainWindow::SharpnessSamplingStep(uint64_t pixels)
{
    // Large pictures are sampled on a coarser grid so the test stays quick.
    if (pixels <= 999999)
        return 1;
    if (pixels <= 4999999)
        return 2;
    if (pixels <= 9999999)
        return 3;
    if (pixels <= 19999999)
        return 4;
    return 5;
}

double HDRMainWindow::GetAverageWeightSharpenessFromExposure(const unsigned short* image,
                                                             const unsigned short* weights, int width, int height)
{
    // Each sampled pixel's sharpness is the summed absolute difference of R + G + B to its
    // eight neighbours (coordinates clamped at the borders); it is scaled by the largest
    // sharpness found, compressed by an eighth root and weighs the pixel's weight.
    if (!image || !weights || width <= 0 || height <= 0)
        return 0.0;
    const uint64_t n = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    const int step = SharpnessSamplingStep(n);
    // One float per pixel, but only the sampled positions are written and later read.
    auto* sharpness = static_cast<float*>(RZ_UpdateBuffer(n * sizeof(float)));
    if (!sharpness)
        return 0.0;
    auto level = [&](int x, int y) {
        // The image is row-major, with three unsigned shorts per pixel.
        const unsigned short* p = image + (static_cast<size_t>(y) * width + x) * 3;
        // A level reaches at most 3 * 65535 = 196605, so the sum over eight neighbours fits in an
        // int.
        return static_cast<int>(p[0]) + p[1] + p[2];
    };
    float largest = 0.0f;
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            const int c = level(x, y);
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int ny = std::clamp(y + dy, 0, height - 1);
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    sum += std::abs(level(std::clamp(x + dx, 0, width - 1), ny) - c);
                }
            }
            const float value = static_cast<float>(sum);
            sharpness[static_cast<size_t>(y) * width + x] = value;
            largest = std::max(largest, value);
        }
    }
    // A flat picture has every sharpness at 0, so the factor then has no effect and every root is
    // 0.
    const float k = largest > 0.0f ? 1.0f / largest : 999.99994f;
    double total = 0.0;
    uint64_t sampled = 0;
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            const size_t i = static_cast<size_t>(y) * width + x;
            // The eighth root lifts small values strongly: a scaled sharpness of 0.5 gives about
            // 0.917, and 0.01 about 0.562.
            const float root = std::sqrt(std::sqrt(std::sqrt(sharpness[i] * k)));
            total += static_cast<double>(weights[i]) * root;
            ++sampled;
        }
    }
    // The average runs over the sampled pixels only, so the result stays in weight units from 0 to
    // 65535.
    return total / static_cast<double>(std::max<uint64_t>(sampled, 1));
}

void HDRMainWindow::RemoveUnusedImagesFromExposureSeries()
{
    if (!m_pExposureSeries)
        return;
    // Preview mode switches both the sizes and the buffers used below to the preview versions.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const int w = static_cast<int>(preview ? m_pExposureSeries->m_uiPreviewWidth : m_pExposureSeries->m_uiWidth);
    const int h = static_cast<int>(preview ? m_pExposureSeries->m_uiPreviewHeight : m_pExposureSeries->m_uiHeight);
    const QVector<CExposure*>& exposures = m_pExposureSeries->m_vecExposures;
    // Only active, non-synthetic pictures count toward the threshold and are tested.
    int usable = 0;
    for (CExposure* e : exposures)
        usable += e->m_bActive && !e->m_bSynthetic ? 1 : 0;
    const float threshold = SignificanceThreshold(usable);
    const QString style = ReplaceStyleSheetCodes(QString::fromLatin1(kNoticeStyle), 0);

    const int method = Dialogs().AskChoice(this, tr("Methode auswählen?"),
                                           tr("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"),
                                           {tr("Gewichtsbasiert"), tr("Inhaltsbasiert")}, tr("Abbrechen"), style);
    // A negative answer ends the test without changes.
    if (method < 0)
        return;
    const bool contentBased = method == 1;
    auto value = [&](CExposure* e) {
        const unsigned short* image = preview ? e->m_pPreviewBuffer : e->m_pBuffer;
        const unsigned short* map = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        return contentBased ? GetAverageWeightSharpenessFromExposure(image, map, w, h)
                            : GetAverageWeightFromExposure(map, w, h);
    };

    int unused = 0;
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        HDRProgressThread::OpenCategory(35, false);
        HDRProgressThread::SetTitle(tr("Signifikanz-Prüfung"));
        int nr = 0;
        for (CExposure* e : exposures) {
            ++nr;
            if (!e->m_bActive || e->m_bSynthetic)
                continue;
            const double v = value(e);
            // Columns: weight-based prints the value and then 65535, content-based 65535 and then
            // the value; next come the value and the threshold.
            std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", nr, contentBased ? 65535.0f : v,
                        contentBased ? v : 65535.0f, v, threshold);
            if (v < threshold) {
                std::printf(" (*) %s", qPrintable(e->m_strFileName));
                ++unused;
            }
            std::printf(" \r");
            // The fraction is taken over all pictures, skipped ones included.
            HDRProgressThread::AddMessage(35, static_cast<float>(nr) / exposures.size());
        }
        std::fflush(stdout);
    }

    if (unused == 0) {
        Dialogs().ShowNotice(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                             tr("Es konnten keine ungenutzten Bilder gefunden werden."), tr("Ok"),
                             QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        return;
    }
    const QString text = unused == 1 ? tr("Ungenutztes Bild entfernen?") : tr("Ungenutzte Bilder entfernen?");
    QString informative =
        unused == 1 ? tr("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                    : tr("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
    // The counts are filled in only when the translated text holds placeholders.
    if (informative.contains(QLatin1String("%1")))
        informative = informative.arg(unused).arg(exposures.size());
    if (Dialogs().AskChoice(this, text, informative, {tr("Entfernen")}, tr("Abbrechen"), style) != 0)
        return;

    QStringList keep;
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        HDRProgressThread::OpenCategory(36, false);
        HDRProgressThread::SetTitle(tr("Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Walks a copy of the pointer list from the last entry, so removals do not shift the
        // pictures still to come.
        const QVector<CExposure*> walk = exposures;
        for (int i = walk.size() - 1; i >= 0; --i) {
            CExposure* e = walk[i];
            if (!e->m_bActive || e->m_bSynthetic)
                continue;
            // The value is computed again rather than taken from the first pass; the kept paths
            // collect in reverse order, which the reload sorts anyway.
            if (value(e) < threshold) {
                m_pExposureSeries->RemoveNoCalcHDR(e, true, true);
                HDRProgressThread::AddMessage(36, static_cast<float>(++removed) / unused);
            } else {
                keep << e->m_strFilePath;
            }
        }
    }
    // The fusion is forced once, after all removals.
    UpdateHDRForced(true);

    if (Dialogs().AskChoice(this, tr("Reduzierte Bildasequenz laden?"),
                            tr("Wollen Sie die reduzierte Bildsequenz erneut einladen?"), {tr("Neu Laden")},
                            tr("Nicht neu laden"), style) != 0)
        return;
    // The reload replaces the series without asking to save it first.
    const int askForSave = RZ_UI_GetAskForSaveProjectMode();
    RZ_UI_SetAskForSaveProjectMode(0);
    // The guard restores the ask-for-save mode however the function returns, after the reload as
    // well.
    const auto restore = qScopeGuard([askForSave] { RZ_UI_SetAskForSaveProjectMode(askForSave); });
    // keep lists only the active, non-synthetic pictures that passed, so inactive and synthetic
    // pictures are not part of the reloaded series.
    loadExposureLatitude(keep, true);
}
