// The main window's output part: the image writer with the window's settings snapshot,
// the crop arithmetic of the current series, and the series crop.
#include "app/hdrmainwindow.h"

#include "engine/RZ_calc.h"
#include "gui/hdrimagepreview.h"
#include "gui/hdroptionswindow.h"
#include "gui/kit/hdrdialogs.h"
#include "model/croparithmetic.h"
#include "model/croprecord.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/options.h"
#include "runtime/translate.h"

// ---------------------------------------------------------------------------------------
// image writer
// ---------------------------------------------------------------------------------------

SImageWriteSettings HDRMainWindow::ImageWriteSettings(bool fusionResult) const
{
    SImageWriteSettings settings;
    if (m_pOptionsWindow)
        settings = m_pOptionsWindow->GetImageWriteSettings();
    const CExposureSeries* series = g_pExposureSeries;
    if (series && series->m_pMaster)
        settings.iMasterDpi = series->m_pMaster->m_iDestDPI > 0 ? series->m_pMaster->m_iDestDPI : 300;
    if (fusionResult && series) {
        settings.pSeries = series;
        settings.bPreviewMode = COptions::getInstance()->m_bPreviewMode;
        settings.fSigmoid = series->GetFusionSettings().fSigmoid;
    }
    return settings;
}

bool HDRMainWindow::SaveImageFile(const QString& path, unsigned short* picture, int jpegQuality,
                                  bool fusionResult, int width, int height,
                                  const QString& metadataSource, SCropData* crop)
{
    return ::SaveImageFile(path, picture, jpegQuality, fusionResult, width, height, metadataSource,
                           crop, ImageWriteSettings(fusionResult));
}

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

int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2,
                                                  qint32* y1, qint32* y2)
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return ::CalcCropRectCoordsFromCropData(nullptr, 0, 0, x1, x2, y1, y2);
    return ::CalcCropRectCoordsFromCropData(CropData, static_cast<int>(series->m_uiWidth),
                                            static_cast<int>(series->m_uiHeight), x1, x2, y1, y2);
}

void HDRMainWindow::CalcCropSizeInPixel(SCropData* data, int* width, int* height)
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!data || !series)
        return;
    ::CreateCropLRTBvaluesFromData(data, static_cast<int>(series->m_uiWidth),
                                   static_cast<int>(series->m_uiHeight), nullptr, nullptr, nullptr,
                                   nullptr, width, height);
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* CropData)
{
    CExposureSeries* series = g_pExposureSeries;
    if (!CropData || !series)
        return;
    qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const int result = CalcCropRectCoordsFromCropData(CropData, &x1, &x2, &y1, &y2);
    if (result == -2)
        return;
    if (result == -9) {
        // The source text has no placeholder; a translation may show the minimum.
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        if (text.contains(QLatin1String("%1")))
            text = text.arg(kMinSeriesCropSide);
        Dialogs().ShowError(this, tr("Warnung"), text);
    }
    series->Resize(x1, y1, x2, y2, true);
    series->UpdateSynthetics();
    if (m_pImagePreview)
        m_pImagePreview->SetPreviewButtonVisible(RZ_UI_GetPreviewScalingFactor() < 1.0f);
}
