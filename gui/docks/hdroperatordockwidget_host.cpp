// Fusion dock: the program's own host. Real dialogs, the options window, the central image
// view, the statistics store and the current series; what lives in the application layer
// (depth-map writer, plug-in send-back, closing the main window, the post-processing
// dock's copies, the dialog memory) is added by the main window's own host.

#include "gui/docks/hdroperatordockwidget.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

#include "gui/kit/hdrdialogs.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/hdrstatistic.h"
#include "model/options.h"

// Zeroes both sizes first, so a caller sees 0 by 0 on every null return. Both pointers must be
// valid. In preview mode it returns the preview buffer and its size, otherwise the full buffer,
// with the unsigned sizes narrowed to int. The buffer stays owned by the series.
const unsigned short* IHDROperatorDockHost::ActualHDRBuffer(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return nullptr;
    const COptions* options = COptions::getInstancePtr();
    // A missing options instance counts as preview mode off.
    const bool preview = options && options->m_bPreviewMode;
    const unsigned short* buffer = preview ? series->m_pPreviewBuffer : series->m_pBuffer;
    if (!buffer)
        return nullptr;
    *width = static_cast<int>(preview ? series->m_uiPreviewWidth : series->m_uiWidth);
    *height = static_cast<int>(preview ? series->m_uiPreviewHeight : series->m_uiHeight);
    return buffer;
}

void CHDROperatorDockDefaultHost::HandleStatistic(const QString& counter, int value)
{
    CountStatistic(counter, value);
}

// kind is cast straight to the options window's path enum. Without the window the result is an
// empty string.
QString CHDROperatorDockDefaultHost::OptionsPath(int kind) const
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(static_cast<HDROptionsWindow::EPaths>(kind))
                            : QString();
}

// Only a checked auto-safe box in an existing options window turns the questions on. In every
// other case the callers skip their confirmations.
bool CHDROperatorDockDefaultHost::SecurityQuestions() const
{
    return g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
           g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

bool CHDROperatorDockDefaultHost::PreviewMode() const
{
    const COptions* options = COptions::getInstancePtr();
    return options && options->m_bPreviewMode;
}

bool CHDROperatorDockDefaultHost::PreviewButtonVisible() const
{
    return g_pHDRImagePreview && g_pHDRImagePreview->m_pPreviewModeButton &&
           g_pHDRImagePreview->m_pPreviewModeButton->isVisible();
}

// Toggling the view's button goes through that button's own handling. Without the view or button
// nothing happens.
void CHDROperatorDockDefaultHost::TogglePreviewMode()
{
    if (g_pHDRImagePreview && g_pHDRImagePreview->m_pPreviewModeButton)
        g_pHDRImagePreview->m_pPreviewModeButton->toggle();
}

void CHDROperatorDockDefaultHost::RememberImagePosition()
{
    if (g_pHDRImagePreview)
        g_pHDRImagePreview->RememberImagePosition();
}

void CHDROperatorDockDefaultHost::RecoverImagePosition()
{
    if (g_pHDRImagePreview)
        g_pHDRImagePreview->RecoverImagePosition();
}

void CHDROperatorDockDefaultHost::ViewSize(int* width, int* height) const
{
    const QSize size = HDRImagePreview::ViewSize();
    *width = size.width();
    *height = size.height();
}

// Runs a modal dialog and returns true only when the yes button was the one pressed.
bool CHDROperatorDockDefaultHost::AskYesNo(const QString& title, const QString& text)
{
    HDRMessageBox box(m_pParent, QMessageBox::Question, title, text,
                      HDROperatorDockWidget::tr("Ja"), HDROperatorDockWidget::tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

void CHDROperatorDockDefaultHost::ShowInformation(const QString& title, const QString& text)
{
    // The empty yes text leaves only the Ok button.
    HDRMessageBox box(m_pParent, QMessageBox::Information, title, text, QString(),
                      HDROperatorDockWidget::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    box.exec();
}

// Returns false on any result other than accepted and then leaves text untouched. On true, text
// holds the entered string.
bool CHDROperatorDockDefaultHost::AskText(const QString& title, const QString& label,
                                          const QString& value, QString* text)
{
    HDRInputDialog dialog(m_pParent, title, label, value, HDROperatorDockWidget::tr("OK"),
                          HDROperatorDockWidget::tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    dialog.exec();
    if (dialog.result() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

QStringList CHDROperatorDockDefaultHost::AskOpenFiles(const QString& caption,
                                                      const QString& folder,
                                                      const QString& filter)
{
    // Preselects the given filter in the dialog. QFileDialog returns an empty list when the user
    // cancels.
    QString selected = filter;
    return QFileDialog::getOpenFileNames(m_pParent, caption, folder, filter, &selected);
}

QString CHDROperatorDockDefaultHost::AskSaveFile(const QString& caption, const QString& file,
                                                 const QString& filter)
{
    QString selected = filter;
    // QFileDialog returns an empty string on cancel, which the export handler checks.
    return QFileDialog::getSaveFileName(m_pParent, caption, file, filter, &selected);
}
