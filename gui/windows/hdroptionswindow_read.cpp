// Options dialog: the accessors that the rest of the program calls. Other code reads most
// widgets directly through g_pOptionsWindow; what needs a rule (start folders, editors, the
// luminance weights, the writer flags) is decoded here.
#include "gui/windows/hdroptionswindow.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrslider.h"
#include "platform/externalapps.h"

// ---------------------------------------------------------------------------------------
// start folders and editors
// ---------------------------------------------------------------------------------------

QString HDROptionsWindow::GetPath(EPaths path) const
{
    const int row = static_cast<int>(path);
    if (row < 0 || row >= kPathCount)
        return QString();
    const QString text = m_pPathLineEdit[row]->text();
    // A folder that no longer exists falls back to the process's current folder. An empty
    // row names the current folder, which exists, so it stays empty and callers can tell.
    if (!QDir(text).exists())
        return QDir::currentPath();
    return text;
}

QString HDROptionsWindow::GetExternal(EExternals external) const
{
    const int editor = static_cast<int>(external);
    if (editor < 0 || editor >= kExternalCount)
        return QString();
    return m_pExternalLineEdit[editor]->text();
}

void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned int index)
{
    if (index >= static_cast<unsigned int>(kExternalCount))
        return;
    // Neither the file nor the apply button changes: the editor check boxes report clicks
    // only, so setting them here runs no change slot.
    for (int editor = 0; editor < kExternalCount; ++editor)
        m_pExternalCheckBox[editor]->setChecked(static_cast<unsigned int>(editor) == index);
    m_iExternalIndex = static_cast<int>(index);
}

bool HDROptionsWindow::OpenFilesWithExternal(EExternals external, const QStringList& files) const
{
    const QString id = GetExternal(external);
    if (id.isEmpty())
        return false;
    return nevko::platform::openFilesWithExternalApp(id, files);
}

// ---------------------------------------------------------------------------------------
// luminance weights
// ---------------------------------------------------------------------------------------

HDROptionsWindow::SLuminanceWeights HDROptionsWindow::GetLuminanceWeights() const
{
    return {m_pLuminanceRSlider->GetValueF(), m_pLuminanceGSlider->GetValueF(), m_pLuminanceBSlider->GetValueF()};
}

void HDROptionsWindow::PushLuminanceWeights(const SLuminanceWeights& weights)
{
    // The engine divides by the sum when it is above 0 and keeps all-zero weights as they are.
    RZ_UI_SetLuminanzConvRGB(weights.r, weights.g, weights.b);
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float red, float green, float blue)
{
    m_pLuminanceRSlider->SetValueF(red);
    m_pLuminanceGSlider->SetValueF(green);
    m_pLuminanceBSlider->SetValueF(blue);
    // The engine gets the quantised slider values, so it agrees with what the page shows.
    PushLuminanceWeights(GetLuminanceWeights());
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    // GUI thread: reads the three sliders and pushes them. The batch thread never calls
    // this; it takes GetLuminanceWeights() on the GUI thread before it starts and pushes
    // that value with PushLuminanceWeights() from its own thread.
    PushLuminanceWeights(GetLuminanceWeights());
}

void HDROptionsWindow::SetLuminanceAutoMode(bool automatic, bool perPixel)
{
    // The caller sets the engine's per-pixel mode itself.
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminancePerPixelCheckBox->setChecked(perPixel);
    SetLuminanceElementsEnabled();
}

// ---------------------------------------------------------------------------------------
// meanings of widgets read elsewhere
// ---------------------------------------------------------------------------------------

QString HDROptionsWindow::GetExportExtension() const
{
    switch (m_pExportFormatComboBox->currentIndex()) {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

int HDROptionsWindow::GetUndoMaxAmount() const
{
    static const int kAmounts[] = {1, 5, 10, 20, 50, 134217727};
    const int index = m_pUndoMaxAmount->currentIndex();
    if (index < 0 || index >= static_cast<int>(sizeof(kAmounts) / sizeof(kAmounts[0])))
        return kAmounts[5];
    return kAmounts[index];
}

int HDROptionsWindow::GetJpegQuality(int requested) const
{
    if (requested >= 1 && requested <= 99)
        return requested;
    // The slider runs 10..100 in whole steps, so its value is the quality itself (taking it
    // from the normalised value would lose the last step to float rounding: 95 -> 94.99..).
    const int quality = m_pFFjpgQualitySlider->GetValueInt();
    return quality < 1 ? 1 : (quality > 100 ? 100 : quality);
}

int HDROptionsWindow::GetJpegSaveFlags() const
{
    int flags = 0;
    if (m_pFFjpgOptimizeCheckBox->isChecked())
        flags |= JPEG_OPTIMIZE;
    if (m_pFFjpgProgressiveCheckBox->isChecked())
        flags |= JPEG_PROGRESSIVE;
    return flags;
}

int HDROptionsWindow::GetTiffSaveFlags() const
{
    switch (m_pFFtifCompressionComboBox->currentIndex()) {
    case 0:
        return TIFF_NONE;
    case 1:
        return TIFF_PACKBITS;
    case 2:
        return TIFF_DEFLATE;
    default:
        return TIFF_LZW;
    }
}

int HDROptionsWindow::GetPngSaveFlags(bool previewOverride) const
{
    // While previews are generated the files are written fast, whatever the page says.
    if (previewOverride && RZ_UI_GetShowPreviewGenerationMode())
        return PNG_Z_NO_COMPRESSION;
    int flags = PNG_Z_DEFAULT_COMPRESSION;
    switch (m_pFFpngCompressionComboBox->currentIndex()) {
    case 0:
        flags = PNG_Z_NO_COMPRESSION;
        break;
    case 1:
        flags = PNG_Z_BEST_SPEED;
        break;
    case 3:
        flags = PNG_Z_BEST_COMPRESSION;
        break;
    default:
        break;
    }
    if (m_pFFpngInterlaceCheckBox->isChecked())
        flags |= PNG_INTERLACED;
    return flags;
}

SImageWriteSettings HDROptionsWindow::GetImageWriteSettings() const
{
    SImageWriteSettings settings;
    settings.iJpegQuality = GetJpegQuality(0);
    settings.iJpegFlags = GetJpegSaveFlags();
    settings.iTiffFlags = GetTiffSaveFlags();
    settings.iPngFlags = GetPngSaveFlags(false);
    settings.bPreviewGeneration = RZ_UI_GetShowPreviewGenerationMode() != 0;
    return settings;
}
