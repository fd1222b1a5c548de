// The main window's print and clipboard commands: the current result printed at full size
// as one page, fitted to the printable area with a margin and centred; the picture the
// central view shows copied to the clipboard. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <new>

#include "engine/core/RZ_convert.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

// Fits the picture into the viewport and keeps 90 % of that size, centred. Example: a 4000x2000
// picture in a 1000x1000 viewport at 0,0 fits as 1000x500, which gives left 0+0+50, top 0+250+25
// and size 900x450.
QRect HDRMainWindow::PrintTargetRect(const QSize& picture, const QRect& viewport)
{
    // The largest size of the picture's proportions inside the viewport, then 90 % of it
    // centred (integers, truncating).
    const QSize fitted = picture.scaled(viewport.size(), Qt::KeepAspectRatio);
    const int sw = fitted.width(), sh = fitted.height();
    return QRect(viewport.left() + (viewport.width() - sw) / 2 + sw * 5 / 100,
                 viewport.top() + (viewport.height() - sh) / 2 + sh * 5 / 100, sw * 90 / 100, sh * 90 / 100);
}

bool HDRMainWindow::RunPrintDialog(QPrinter* printer)
{
    // A set callback answers in place of the modal dialog and gets the same printer. True means
    // the print goes ahead.
    if (m_PrintDialog)
        return m_PrintDialog(printer);
    QPrintDialog dialog(printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

// Switches the depth map off, keeps the image position, and turns preview mode and the preset
// previews off for the print. The position, preview mode and previews are brought back afterwards;
// the depth map is not.
void HDRMainWindow::printResultImage()
{
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    QPushButton* depthMap = m_pImagePreview ? m_pImagePreview->DepthMapButton() : nullptr;
    if (depthMap && depthMap->isChecked())
        depthMap->click();
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->PreviewModeButton() : nullptr;
    const bool previewWasOn = previewButton && previewButton->isChecked();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (previewWasOn)
        TogglePreviewModeButton();
    if (postProcessing)
        StopPresetPreviews();

    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0, height = 0;
    bool fusionResult = false;
    const unsigned short* result = GetActualResultBuffer(&width, &height, &fusionResult);
    if (width > height)
        printer.setPageOrientation(QPageLayout::Landscape);
    printer.setResolution(2);
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // With std::nothrow a failed allocation gives null instead of throwing. Zero pixels also give
    // null. Either way the print ends in the memory notice.
    std::unique_ptr<uint32_t[]> raster(pixels ? new (std::nothrow) uint32_t[pixels] : nullptr);

    if (RunPrintDialog(&printer)) {
        // The dialog comes first, so a cancelled print shows no notice even when the raster or
        // result buffer is missing.
        if (raster && result) {
            HDRProgressThread scope(1, 0);
            HDRProgressThread::OpenCategory(31, false);
            HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Druck wird vorbereitet"));
            HDRProgressThread::AddMessage(31, 0.0f);
            RZ_UI_ConvertRGB48toARGB8888(width, height, result, raster.get());
            HDRProgressThread::AddMessage(31, 0.05f);
            // This QImage constructor wraps the raster without copying it, with rows of width*4
            // bytes. The raster must outlive every use of the image, which is why it is freed only
            // after this block.
            QImage image(reinterpret_cast<const uchar*>(raster.get()), width, height, width * 4,
                         QImage::Format_ARGB32);
            HDRPixmapCreator creator(&image);
            const QPixmap pixmap = creator.m_Pixmap;
            HDRProgressThread::AddMessage(31, 0.10f);
            QPainter painter;
            if (painter.begin(&printer)) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                // With the viewport set to the target rectangle and the window set to the pixmap's
                // own rectangle, drawing at 0,0 scales the whole pixmap into that rectangle.
                m_LastPrintRect = PrintTargetRect(pixmap.size(), painter.viewport());
                painter.setViewport(m_LastPrintRect);
                painter.setWindow(pixmap.rect());
                HDRProgressThread::AddMessage(31, 0.15f);
                painter.drawPixmap(0, 0, pixmap);
                HDRProgressThread::AddMessage(31, 0.95f);
                painter.end();
            }
            HDRProgressThread::AddMessage(31, 1.0f);
        } else {
            Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                                 tr("Ok"), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        }
    }
    raster.reset();
    // Preview mode is turned back on only if it was on before and the button is still unchecked,
    // so nothing toggles it twice.
    if (previewWasOn && previewButton && !previewButton->isChecked())
        TogglePreviewModeButton();
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    if (postProcessing)
        CreatePresetPreviews();
}

void HDRMainWindow::clipboardResultImage()
{
    // Without a preview label, or with an empty pixmap, the clipboard is left as it is.
    if (!g_pPreviewImage)
        return;
    const QPixmap shown = g_pPreviewImage->pixmap();
    if (!shown.isNull())
        SetPixmapToClipboard(shown);
}
