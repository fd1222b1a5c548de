// The main window's exposure-series commands: "Bildsequenz exportieren..." writes every
// photo of the series as a numbered TIFF layer with its fusion weights as alpha, and
// "Belichtungsreihe erzeugen..." makes a synthetic bracket of 3, 5 or 9 pictures from the
// result by power curves. Both hand the files to the user's external editor. Numbered
// files that exist already are replaced only after the user agreed. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <iostream>
#include <new>

#include "engine/RZ_calc.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// Offers two choices in the save dialog, with the 16-bit TIFF entry preselected.
const char kSeriesFilter[] = "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)";
const char kSeriesPreselected[] = "TIFF 16-Bit (*.tiff)";

// The synthetic brackets: pictures, first exponent, factor from one picture to the next.
struct SBracket
{
    int pictures;
    float firstExponent;
    float factor;
};
// The index matches the choices in createExposureSeries. Each picture's exponent is the previous
// one times the factor: three pictures use 4, 1 and 0.25; five use 4, 2, 1, 0.5 and 0.25; nine run
// from 16 down to 0.0625, halving each time.
const SBracket kBrackets[3] = {{3, 4.0f, 0.25f}, {5, 4.0f, 0.5f}, {9, 16.0f, 0.5f}};

}  // namespace

// The image position is remembered every time. Preview mode is left only when it is on and the
// preview is scaled below 1. The return value tells RestoreAfterExport whether to switch back, so
// the two must be called as a pair.
bool HDRMainWindow::SwitchToFullSizeForExport()
{
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (!COptions::getInstance()->m_bPreviewMode || RZ_UI_GetPreviewScalingFactor() >= 1.0f)
        return false;
    TogglePreviewModeButton();
    return true;
}

void HDRMainWindow::RestoreAfterExport(bool toggled)
{
    if (toggled)
        TogglePreviewModeButton();
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
}

void HDRMainWindow::OpenInCurrentEditor(const QStringList& files)
{
    // The editor is chosen by the options' external index. Without an options window, an empty
    // program path is passed.
    const QString editor = m_pOptionsWindow ? m_pOptionsWindow->GetExternal(static_cast<HDROptionsWindow::EExternals>(
                                                  m_pOptionsWindow->m_iExternalIndex))
                                            : QString();
    // Both series commands are counted here as m_iExposureSeriesExported.
    CountUse(QStringLiteral("m_iExposureSeriesExported"));
    startExternalProgram(QDir::toNativeSeparators(editor), files);
}

bool HDRMainWindow::ConfirmSeriesOverwrite(const QString& path, int count)
{
    // Checks the numbers 1 to count that the export will use and lists only the bare file names.
    // When none of the files exists, no question is asked, and the question defaults to no.
    QStringList existing;
    for (int k = 1; k <= count; ++k)
        if (QFileInfo::exists(NumberedSeriesPath(path, k)))
            existing << QFileInfo(NumberedSeriesPath(path, k)).fileName();
    if (existing.isEmpty())
        return true;
    return Dialogs().AskYesNo(this, tr("Warnung"),
                              tr("Folgende Dateien existieren bereits und werden überschrieben:") + QLatin1Char('\n') +
                                  existing.join(QLatin1Char('\n')),
                              false);
}

void HDRMainWindow::LeaveWeightAndDepthDisplay()
{
    endPaintMode();
    // Clicking the depth-map button, instead of unchecking it, lets its handler leave the depth
    // display.
    if (m_pImagePreview && m_pImagePreview->DepthMapButton() && m_pImagePreview->DepthMapButton()->isChecked())
        m_pImagePreview->DepthMapButton()->click();
}

void HDRMainWindow::exportExposureSeries(QString path)
{
    // In filter plugin mode the export is refused with a notice, before anything else changes.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    CExposureSeries* series = g_pExposureSeries;
    if (!series || series->GetCount() < 1)
        return;
    LeaveWeightAndDepthDisplay();
    // A given path skips the dialog. An empty answer or a refused overwrite ends the command
    // before any mode switch.
    if (path.isEmpty())
        path = AskExportPath(tr("Bildsequenz exportieren"), ExportBaseName(), kSeriesFilter, kSeriesPreselected, false);
    if (path.isEmpty() || !ConfirmSeriesOverwrite(path, series->GetCount()))
        return;

    const bool toggled = SwitchToFullSizeForExport();
    QStringList files;
    {
        // The progress scope ends with this block, before preview mode is restored and the editor
        // is started.
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Bildsequenz wird exportiert."), 0);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Bildsequenz exportieren"));
        HDRProgressThread::AddMessage(4, 0.0f);
        const int count = series->GetCount();
        const QString master = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
        const int dpi = series->m_pMaster ? series->m_pMaster->m_iDestDPI : 0;
        for (int p = 0; p < count; ++p) {
            // Files are numbered from 1, while the exposure index p passed to the writer starts at
            // 0.
            const QString name = NumberedSeriesPath(path, p + 1);
            const CExposure* exposure = series->m_vecExposures[p];
            // Decided per exposure: when the full-size switch was not made and the preview is
            // scaled, the preview buffers and the preview size are written instead.
            const bool preview = RZ_UI_GetPreviewScalingFactor() < 1.0f && COptions::getInstance()->m_bPreviewMode;
            if (preview)
                ExportExposureFile(name, exposure->m_pPreviewBuffer, exposure->m_pPreviewWeightMap,
                                   exposure->m_pPreviewManualWeightMap, static_cast<int>(series->m_uiPreviewWidth),
                                   static_cast<int>(series->m_uiPreviewHeight), p, master, dpi);
            else
                ExportExposureFile(name, exposure->m_pBuffer, exposure->m_pWeightMap, exposure->m_pManualWeightMap,
                                   static_cast<int>(series->m_uiWidth), static_cast<int>(series->m_uiHeight), p,
                                   master, dpi);
            std::cout << "Exportiere " << name.toStdString() << std::endl;
            HDRProgressThread::AddMessage(4, static_cast<float>(p + 1) / count);
            files << QDir::toNativeSeparators(name);
        }
        HDRProgressThread::AddMessage(4, 1.0f);
    }
    RestoreAfterExport(toggled);
    OpenInCurrentEditor(files);
}

void HDRMainWindow::createExposureSeries(QString path)
{
    if (!g_pExposureSeries)
        return;
    LeaveWeightAndDepthDisplay();
    const QStringList choices = {Tr("CExposureSeries", "Drei (-2, 0 EV, +2)"),
                                 Tr("CExposureSeries", "Fünf (-2 .. 0 EV .. +2)"),
                                 Tr("CExposureSeries", "Neun (-4 .. 0 EV .. +4)")};
    const int choice = Dialogs().AskChoice(
        nullptr, Tr("CExposureSeries", "Belichtungsreihe erzeugen"),
        tr("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"), choices,
        Tr("CExposureSeries", "Abbrechen"),
        ReplaceStyleSheetCodes(
            QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                           "QPushButton { min-width:160px; min-height: 20px;  background-color: "
                           "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
                           "#STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                           "stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
                           "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { "
                           "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                           "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
                           "border: 1px solid #STYLE_MAINCOLOR+3; }"),
            0));
    // Any answer outside the three choices, including cancel, ends the command here.
    if (choice < 0 || choice > 2)
        return;
    const SBracket& bracket = kBrackets[choice];
    if (path.isEmpty())
        path = AskExportPath(tr("Belichtungsreihe exportieren"), ExportBaseName(), kSeriesFilter, kSeriesPreselected,
                             false);
    if (path.isEmpty() || !ConfirmSeriesOverwrite(path, bracket.pictures))
        return;

    // The compression slider's value is saved and set back after the loop, because each picture
    // moves the slider.
    HDRSlider* compression = m_pHDROperatorDock ? m_pHDROperatorDock->m_pSigmoidSlider : nullptr;
    const int compressionValue = compression ? compression->value() : 0;
    const bool toggled = SwitchToFullSizeForExport();
    QStringList files;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(18, true);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        HDRProgressThread::AddMessage(18, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        int width = 0, height = 0;
        bool fusionResult = false;
        unsigned short* source = GetActualResultBuffer(&width, &height, &fusionResult);
        const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
        // The work buffer is optional. It is allocated without throwing, and when that fails each
        // file gets the unmapped result.
        std::unique_ptr<unsigned short[]> work(source && samples ? new (std::nothrow) unsigned short[samples]
                                                                 : nullptr);
        float exponent = bracket.firstExponent;
        for (int u = 0; source && u < bracket.pictures; ++u) {
            const QString name = NumberedSeriesPath(path, u + 1);
            // The slider runs from 0 to 1 over the pictures, so with three pictures it is set to
            // 0, 0.5 and 1.
            if (compression)
                compression->SetValueF(static_cast<float>(u) / static_cast<float>(bracket.pictures - 1));
            unsigned short* picture = source;
            if (work) {
                // Each sample is replaced by its entry in the power-curve table for this picture's
                // exponent.
                const std::vector<int> table = PowerCurveTable(exponent);
                for (size_t i = 0; i < samples; ++i)
                    work[i] = static_cast<unsigned short>(table[source[i]]);
                picture = work.get();
            }
            // Each picture is saved at quality 100, without metadata or a crop record.
            SaveImageFile(name, picture, 100, false, width, height, QString(), nullptr);
            std::cout << "Exportiere " << name.toStdString() << std::endl;
            HDRProgressThread::AddMessage(18, static_cast<float>(u + 1) / bracket.pictures);
            files << QDir::toNativeSeparators(name);
            exponent *= bracket.factor;
        }
        HDRProgressThread::AddMessage(18, 1.0f);
    }
    if (compression)
        compression->SetValueInt(compressionValue);
    RestoreAfterExport(toggled);
    // The files go to the editor only when the user agrees; the question defaults to yes.
    if (!Dialogs().AskYesNo(this, tr("Automatisch öffnen"),
                            tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), true))
        return;
    OpenInCurrentEditor(files);
}
