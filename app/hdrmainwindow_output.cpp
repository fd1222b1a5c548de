// The main window's output part: the image writer with the window's settings snapshot,
// the crop arithmetic of the current series, and the series crop.
#include "app/hdrmainwindow.h"

#include <QScopeGuard>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>

#include "engine/RZ_calc.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/windows/cropwindow.h"
#include "model/croparithmetic.h"
#include "model/croprecord.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

// ---------------------------------------------------------------------------------------
// image writer
// ---------------------------------------------------------------------------------------

SImageWriteSettings HDRMainWindow::ImageWriteSettings(bool fusionResult) const
{
    // Without an options window the SImageWriteSettings defaults stand. Otherwise the options'
    // settings replace them whole, and the fields that belong to the series are set on top of
    // them.
    SImageWriteSettings settings;
    if (m_pOptionsWindow)
        settings = m_pOptionsWindow->GetImageWriteSettings();
    const CExposureSeries* series = g_pExposureSeries;
    // The master's destination DPI is used only when it is positive. Zero or a negative value
    // falls back to 300, so m_iDestDPI 0 gives iMasterDpi 300.
    if (series && series->m_pMaster)
        settings.iMasterDpi = series->m_pMaster->m_iDestDPI > 0 ? series->m_pMaster->m_iDestDPI : 300;
    // The series pointer, preview flag and sigmoid are filled only for a fused result. For any
    // other write these fields keep what the options gave.
    if (fusionResult && series) {
        settings.pSeries = series;
        settings.bPreviewMode = COptions::getInstance()->m_bPreviewMode;
        settings.fSigmoid = series->GetFusionSettings().fSigmoid;
    }
    return settings;
}

// Forwards to the free SaveImageFile with settings built for the same fusionResult flag, so
// callers never assemble the settings snapshot themselves.
bool HDRMainWindow::SaveImageFile(const QString& path, unsigned short* picture, int jpegQuality,
                                  bool fusionResult, int width, int height,
                                  const QString& metadataSource, SCropData* crop)
{
    return ::SaveImageFile(path, picture, jpegQuality, fusionResult, width, height, metadataSource,
                           crop, ImageWriteSettings(fusionResult));
}

// Writes exactly as SaveImageFile does, with the same arguments and settings.
bool HDRMainWindow::SaveSuperResolutionImageFile(const QString& path, unsigned short* picture,
                                                 int jpegQuality, bool fusionResult, int width,
                                                 int height, const QString& metadataSource,
                                                 SCropData* crop)
{
    return SaveImageFile(path, picture, jpegQuality, fusionResult, width, height, metadataSource, crop);
}

bool HDRMainWindow::SaveImageFile(const QString& path, const unsigned short* picture, int width,
                                  int height, const QString& metadataSource)
{
    // Frame stacking's master: quality and formats of the options, the first frame's
    // metadata, no crop.
    return ::SaveImageFile(path, picture, 100, false, width, height, metadataSource, nullptr,
                           ImageWriteSettings(false));
}

// ---------------------------------------------------------------------------------------
// crop arithmetic
// ---------------------------------------------------------------------------------------

void HDRMainWindow::CreateCropLRTBvaluesFromData(SCropData* data, int width, int height,
                                                 int* left, int* right, int* top, int* bottom,
                                                 int* cropWidth, int* cropHeight)
{
    ::CreateCropLRTBvaluesFromData(data, width, height, left, right, top, bottom, cropWidth,
                                   cropHeight);
}

// Returns the free function's code unchanged, and CropExposureSeriesFromCropData branches on it.
// Without a series, the free function gets a null crop and a zero size, and its outputs for that
// case come back as they are.
int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2,
                                                  qint32* y1, qint32* y2)
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return ::CalcCropRectCoordsFromCropData(nullptr, 0, 0, x1, x2, y1, y2);
    return ::CalcCropRectCoordsFromCropData(CropData, static_cast<int>(series->m_uiWidth),
                                            static_cast<int>(series->m_uiHeight), x1, x2, y1, y2);
}

// Only the crop width and height are requested, so the four edge pointers are passed as null. On
// null data or no series the outputs are not written, so callers should initialise them.
void HDRMainWindow::CalcCropSizeInPixel(SCropData* data, int* width, int* height)
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!data || !series)
        return;
    ::CreateCropLRTBvaluesFromData(data, static_cast<int>(series->m_uiWidth),
                                   static_cast<int>(series->m_uiHeight), nullptr, nullptr, nullptr,
                                   nullptr, width, height);
}

// The order matters: the rectangle comes from the series' full size, then the series is resized,
// then the synthetics are rebuilt for the new size, and finally the preview button is refreshed.
bool HDRMainWindow::CropExposureSeriesFromCropData(SCropData* CropData)
{
    CExposureSeries* series = g_pExposureSeries;
    if (!CropData || !series)
        return false;
    // Zeroed so that the coordinates are defined even if the calculation leaves them unwritten.
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const int result = CalcCropRectCoordsFromCropData(CropData, &x1, &x2, &y1, &y2);
    // Only -2 stops here, leaving the series untouched. Every other code, -9 included, goes on to
    // the resize with the returned coordinates.
    if (result == -2)
        return false;
    // -9 only warns. The coordinates it produced are still applied below.
    if (result == -9) {
        // The source text has no placeholder; a translation may show the minimum.
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        if (text.contains(QLatin1String("%1")))
            text = text.arg(kMinSeriesCropSide);
        Dialogs().ShowError(this, tr("Warnung"), text);
    }
    // A failed resize returns before UpdateSynthetics, so the synthetic data stays as it was.
    if (!series->Resize(x1, y1, x2, y2, true))
        return false;
    series->UpdateSynthetics();
    // The preview button's visibility is refreshed after the resize. It is shown only while the
    // scaling factor is below 1.0.
    if (m_pImagePreview)
        m_pImagePreview->SetPreviewButtonVisible(RZ_UI_GetPreviewScalingFactor() < 1.0f);
    return true;
}

// ---------------------------------------------------------------------------------------
// saving the result
// ---------------------------------------------------------------------------------------

namespace {

// Pairs a file suffix with the file-dialog filter text of one save format. A row's index is the
// value stored under lastSavedFormat.
struct SSaveFormat {
    const char* suffix;
    const char* filter;
};

// Index order of "lastSavedFormat"; the dialog lists them in its own order.
const SSaveFormat kSaveFormats[10] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};

// The key in lastsaveformat.ini that holds the kSaveFormats index of the last written format.
const QString kLastSavedFormatKey = QStringLiteral("lastSavedFormat");

} // namespace

SCropResult CResultSaveServices::ShowResultCropWindow()
{
    // The result crop window; without one the picture is saved as it is.
    if (!m_pWindow->m_pCropWindow) {
        // A default result whose bRejected is false lets saveResultImage go on with the crop data
        // it has by default.
        SCropResult result;
        result.bRejected = false;
        return result;
    }
    return m_pWindow->m_pCropWindow->Show();
}

unsigned short* CResultSaveServices::PostProcessingBuffer()
{
    // Only in the post-processing stage, and only at the working size the save writes (a
    // chain output of the other size would be read past its end).
    const CExposureSeries* series = g_pExposureSeries;
    int width = 0, height = 0;
    // GetActualPPBuffer reports the chain output's own size through width and height, and that
    // size is compared below.
    const unsigned short* output = m_pWindow->GetActualPPBuffer(&width, &height);
    if (!output || !series)
        return nullptr;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const QSize working(static_cast<int>(preview ? series->m_uiPreviewWidth : series->m_uiWidth),
                        static_cast<int>(preview ? series->m_uiPreviewHeight : series->m_uiHeight));
    // Say preview mode runs at 1200x800 and the chain output is 6000x4000. Then null is returned
    // and GetActualResultBuffer writes the fused buffer instead. The const_cast is there because
    // the save functions take a mutable pointer.
    return QSize(width, height) == working ? const_cast<unsigned short*>(output) : nullptr;
}

void CResultSaveServices::TogglePreviewMode()
{
    // The mode is switched through the window's preview-mode button rather than the option
    // directly.
    m_pWindow->TogglePreviewModeButton();
}

void HDRMainWindow::TogglePreviewModeButton()
{
    // QAbstractButton::toggle flips the checked state and emits toggled, so the button's connected
    // handlers carry out the mode change.
    if (m_pImagePreview && m_pImagePreview->PreviewModeButton())
        m_pImagePreview->PreviewModeButton()->toggle();
}

// Case-insensitive: "Photo.TIFF" lowercases to "photo.tiff" and matches index 2 only. "x.tif32"
// ends in "f32", so it matches only index 5.
int HDRMainWindow::SaveFormatIndex(const QString& path)
{
    // ".tif" and ".tiff" differ in their last characters, so at most one row matches.
    const QString lower = path.toLower();
    for (int i = 0; i < 10; ++i)
        if (lower.endsWith(QLatin1String(kSaveFormats[i].suffix)))
            return i;
    // No known suffix gives -1, and saveResultImage then leaves the remembered format unchanged.
    return -1;
}

QString HDRMainWindow::SaveFormatFilter(int index)
{
    // An index outside 0 to 9, such as a stored value of 42, gives an empty filter.
    return index >= 0 && index < 10 ? QLatin1String(kSaveFormats[index].filter) : QString();
}

QString HDRMainWindow::SavePathForFilter(const QString& chosen, const QString& selectedFilter)
{
    int filter = -1;
    // Compares the filter text exactly. Any of the ten rows may match, and the last match wins.
    for (int i = 0; i < 10; ++i)
        if (selectedFilter == QLatin1String(kSaveFormats[i].filter))
            filter = i;
    // The 32-bit TIFF filter lists plain .tif names, so "scan.tif" becomes "scan.tif32" and keeps
    // that format's own suffix.
    if (filter == 5 && chosen.toLower().endsWith(QLatin1String(".tif")))
        return chosen + QStringLiteral("32");
    // A path whose format ImageWriteFormatFromPath recognises is kept as typed, as is any path
    // under an unmatched filter. For example, "a.png" with the JPEG filter stays "a.png".
    if (ImageWriteFormatFromPath(chosen) >= 0 || filter < 0)
        return chosen;
    // Appends the filter's suffix to a name that has none, so "sunset" with the EXR filter becomes
    // "sunset.exr".
    return chosen + QLatin1String(kSaveFormats[filter].suffix);
}

unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height, bool* fusionResult)
{
    *width = *height = 0;
    *fusionResult = false;
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return nullptr;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    *width = static_cast<int>(preview ? series->m_uiPreviewWidth : series->m_uiWidth);
    *height = static_cast<int>(preview ? series->m_uiPreviewHeight : series->m_uiHeight);
    // The size and the fused buffer are taken from the same mode, so they always agree.
    unsigned short* fused = preview ? series->m_pPreviewBuffer : series->m_pBuffer;
    // While the exposure dock is visible to the window, the post-processing chain is skipped and
    // the fused picture is returned.
    const bool exposureDock = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this);
    unsigned short* processed = exposureDock ? nullptr : ResultSaveServices().PostProcessingBuffer();
    // Without a post-processing chain its output is the fused picture itself.
    *fusionResult = !processed;
    return processed ? processed : fused;
}

// Leaves the interactive modes, finds the path, brings the picture to full size, switches the
// point of interest off, then writes. Afterwards it restores the preview mode, the point of
// interest and the preset previews. Every early return after StopPresetPreviews restarts those
// previews when post-processing is on.
bool HDRMainWindow::saveResultImage(QString path, bool sendTo)
{
    // Read once, so that stopping and restarting the preset previews pair up across the whole
    // save.
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    // 1-4: previews paused, painting left, the picture shown instead of the depth map, the
    // optimiser's data kept.
    if (postProcessing)
        StopPresetPreviews();
    endPaintMode();
    if (m_pImagePreview && m_pImagePreview->DepthMapButton() &&
        m_pImagePreview->DepthMapButton()->isChecked())
        m_pImagePreview->DepthMapButton()->click();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->OptimizerDataToSettings();

    // 5-6: the remembered format, the crop window and the file dialog.
    const QString formatFile = m_sUserFolder + QStringLiteral("lastsaveformat.ini");
    // Index 1, the JPEG row, is used while no format has been remembered.
    unsigned lastFormat = 1;
    if (QFile::exists(formatFile)) {
        QSettings settings(formatFile, QSettings::IniFormat);
        lastFormat = settings.value(kLastSavedFormatKey, 1u).toUInt();
    }
    // Stays default when a path is given or the crop window is not shown.
    SCropResult crop;
    const QString resultsFolder =
        m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults) : QString();
    // An empty path means an interactive save. A given path skips the crop window and the file
    // dialog.
    if (path.isEmpty()) {
        // Without an options window or its checkbox, the crop window is shown.
        const bool showCrop = !m_pOptionsWindow || !m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox ||
                              m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->isChecked();
        if (showCrop) {
            crop = ResultSaveServices().ShowResultCropWindow();
            // Rejecting the crop cancels the whole save.
            if (crop.bRejected) {
                if (postProcessing)
                    CreatePresetPreviews();
                return false;
            }
        }
        const QString selected = SaveFormatFilter(static_cast<int>(lastFormat));
        QString folder = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
        // A results folder set in the options overrides the last dialog folder.
        if (!resultsFolder.isEmpty())
            folder = resultsFolder;
        QString name = g_pExposureSeries ? g_pExposureSeries->GetMergedFilename(30, true) : QString();
        // The suggested name comes from GetMergedFilename(30, true). With no series, or an empty
        // result, a translated default is used.
        if (name.isEmpty())
            name = tr("MyImage");
        const QString chosen = Dialogs().GetSaveFileName(this, tr("Ergebnisbild speichern"),
                                                         folder + QLatin1Char('/') + name,
                                                         m_sSaveImageFilter, selected);
        if (chosen.isEmpty()) {
            if (postProcessing)
                CreatePresetPreviews();
            return false;
        }
        // The dialog folder is remembered only when no results folder is set and the save is not a
        // send-to.
        if (resultsFolder.isEmpty() && !sendTo)
            pathToFolderSettings(chosen, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
        // The suffix is settled against the filter preselected from the remembered format.
        path = SavePathForFilter(chosen, selected);
    }

    // 8: a point of interest that saving removes is switched off for the saved picture.
    HDRPostProcessingDockWidget* dock = m_pPostProcessingDockWidget;
    // Visibility is checked again at each use rather than fixed once at this point.
    const auto dockVisible = [this, dock] { return dock && dock->isVisibleTo(this); };
    // Pending means the point of interest is active and set to be removed on save. It is switched
    // off either before a full-size recompute or just before the write, never both.
    bool poiPending = dockVisible() && dock->IsPOIActive() && dock->IsPOIRemovedOnSave();
    // Once switched off it is switched on again on every way out, a failed write included.
    bool poiSwitchedOff = false;
    // Clears the flag after recovering, so the explicit call below and the scope guard's call
    // together restore the point of interest at most once.
    const auto recoverPOI = [&poiSwitchedOff, dock] {
        if (poiSwitchedOff)
            dock->RecoverPOIforSaveImage(true);
        poiSwitchedOff = false;
    };
    // Covers every return and exception between here and the explicit recoverPOI call.
    const auto poiGuard = qScopeGuard(recoverPOI);

    // 9: full size. The automatic setting recomputes without asking.
    bool toggled = false;
    const float scaling = RZ_UI_GetPreviewScalingFactor();
    // Only preview mode with a scaling factor below 1.0 asks for a recompute. At 1.0 the preview
    // already has full size.
    if (COptions::getInstance()->m_bPreviewMode && scaling < 1.0f) {
        const bool automatic = !m_pOptionsWindow || !m_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox ||
                               m_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->isChecked();
        // Answering no keeps preview mode, and the preview-size picture is written.
        const bool recompute =
            automatic || Dialogs().AskYesNo(this, tr("Warnung"),
                                            sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?")
                                                   : tr("Preview-Modus! Neu berechnen?"),
                                            true);
        if (recompute) {
            // The full-size run that follows leaves the point of interest out.
            if (poiPending && dockVisible()) {
                // The argument is false before the full-size run and true before a write at the
                // current size. Either way the flag marks the point of interest for recovery.
                dock->PreparePOIforSaveImage(false);
                poiSwitchedOff = true;
            }
            // Cleared so that the block below does not prepare the point of interest a second
            // time.
            poiPending = false;
            ResultSaveServices().TogglePreviewMode();
            toggled = true;
        }
    }
    // Called once more after the possible mode toggle and before the buffer is read.
    if (postProcessing)
        StopPresetPreviews();
    if (poiPending && dockVisible()) {
        dock->PreparePOIforSaveImage(true);
        poiSwitchedOff = true;
    }

    // 11-13: write what is shown.
    int width = 0, height = 0;
    bool fusionResult = false;
    // Read after the toggle, so a recompute yields the full-size dimensions and buffer.
    unsigned short* picture = GetActualResultBuffer(&width, &height, &fusionResult);
    bool written = false;
    {
        // The progress scope covers only the write. It ends before the preview mode and the point
        // of interest are restored.
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Speichern wird vorbereitet."), 0);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Bild speichern"));
        const QString master = g_pExposureSeries && g_pExposureSeries->m_pMaster
                                   ? g_pExposureSeries->m_pMaster->m_strFilePath
                                   : QString();
        // The crop record is passed only when NeedsBurnIn is true. Otherwise the picture is
        // written uncropped.
        SCropData* record = crop.sCropData.NeedsBurnIn() ? &crop.sCropData : nullptr;
        // JPEG quality is fixed at 100, and the master's file path supplies the metadata. Without
        // a buffer, a file-error message is added and written stays false.
        if (picture)
            written = SaveImageFile(path, picture, 100, fusionResult, width, height, master, record);
        else
            HDRProgressThread::AddMessage(4, Tr("HDRMainWindow", "Dateifehler:") + QLatin1Char(' ') + path +
                                                 QLatin1Char(' ') +
                                                 Tr("HDRMainWindow", "konnte nicht erstellt werden"),
                                          2);
    }
    // Restores preview mode only if this save switched it.
    if (toggled)
        ResultSaveServices().TogglePreviewMode();
    // Restores the point of interest before the format is stored. The guard later finds the flag
    // cleared and does nothing.
    recoverPOI();

    // The format is remembered and the save counted only when the file was written.
    if (written) {
        // Send-to saves do not change the remembered format.
        if (!sendTo) {
            const int index = SaveFormatIndex(path);
            if (index >= 0) {
                QSettings settings(formatFile, QSettings::IniFormat);
                settings.setValue(kLastSavedFormatKey, static_cast<unsigned>(index));
                WriteSettingsOrLog(settings);
            }
        }
        // Send-to saves are counted too, but only when the file was written.
        CountUse(QStringLiteral("m_iImagesSaved"));
    }
    // Reached after both successful and failed writes, so the previews come back either way.
    if (postProcessing)
        CreatePresetPreviews();
    return written;
}
