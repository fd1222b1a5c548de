// Presets dock: the program's own host. Real dialogs, the options window and the current
// series; the main window adds the usage events, the dialog memory, its own preview run
// (with the side panels' snapshot) and the publisher's page.
#include "gui/docks/presetsdockhost.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QSize>

#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/hdrexposurelabel.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/postprocessing.h"
#include "platform/checkedsave.h"

namespace {

// Button sizing shared by every dialog these methods open.
const char* const kDialogStyle = "QPushButton{min-width:80px; min-height: 25px}";

}  // namespace

// Every call returns the same function-local static host, built on the first call.
IPresetsDockHost& IPresetsDockHost::Default()
{
    static IPresetsDockHost host;
    return host;
}

// False when the options window or its auto-safe check box does not exist; otherwise the box's
// checked state.
bool IPresetsDockHost::SecurityQuestions() const
{
    return g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
           g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

// Runs the question box modally and returns the box's own YesClicked answer once exec has
// returned.
bool IPresetsDockHost::AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPresetsDockWidget::tr("Ja"),
                      HDRPresetsDockWidget::tr("Nein"));
    // The names in the text are escaped: it is rich text.
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(QString::fromLatin1(kDialogStyle));
    box.exec();
    return box.YesClicked();
}

// *text is written only when the dialog was accepted; on any other result it returns false and
// *text keeps its old value.
bool IPresetsDockHost::AskText(QWidget* parent, const QString& title, const QString& label,
                               const QString& value, QString* text)
{
    HDRInputDialog dialog(parent, title, label, value, HDRPresetsDockWidget::tr("OK"),
                          HDRPresetsDockWidget::tr("Abbrechen"));
    dialog.setStyleSheet(QString::fromLatin1(kDialogStyle));
    dialog.exec();
    if (dialog.result() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

// The first button text is empty, so the box shows the Ok button alone; warning picks the warning
// icon, else the information icon.
void IPresetsDockHost::ShowMessage(QWidget* parent, const QString& title, const QString& text, bool warning)
{
    HDRMessageBox box(parent, warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QString(),
                      HDRPresetsDockWidget::tr("Ok"));
    // Rich text, so callers escape paths and names they put in text, as the gallery does with
    // toHtmlEscaped.
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(QString::fromLatin1(kDialogStyle));
    box.exec();
}

QStringList IPresetsDockHost::AskOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& filter)
{
    // The dialog may write the chosen filter back into selected; that value is not used.
    QString selected = filter;
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter, &selected);
}

QString IPresetsDockHost::AskSaveFile(QWidget* parent, const QString& caption, const QString& file,
                                      const QString& filter)
{
    QString selected = filter;
    return QFileDialog::getSaveFileName(parent, caption, file, filter, &selected);
}

// kind is cast straight to HDROptionsWindow::EPaths; without an options window the result is an
// empty string.
QString IPresetsDockHost::OptionsPath(int kind) const
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(static_cast<HDROptionsWindow::EPaths>(kind)) : QString();
}

// Binds the chain to the current series, scales the series' preview buffer to the size of the
// tile's picture label, processes with the series' full width and height, then refreshes the
// label. Returns false before touching the tile when an argument, the series or its preview buffer
// is null, or when InitBuffer fails.
bool IPresetsDockHost::RenderTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile)
{
    CExposureSeries* series = g_pExposureSeries;
    if (!chain || !tile || !series || !series->m_pPreviewBuffer)
        return false;
    chain->SetAccordingExposureSeries(series);
    const QSize source(int(series->m_uiPreviewWidth), int(series->m_uiPreviewHeight));
    if (!CPostProcessing::InitBuffer(series->m_pPreviewBuffer, source, tile->PictureLabel()->size(), true))
        return false;
    chain->Process(series->m_uiWidth, series->m_uiHeight, true);
    tile->UpdateLabelPixmap();
    return true;
}

const CExposure* IPresetsDockHost::MasterExposure() const
{
    // Null when no series is loaded.
    return g_pExposureSeries ? g_pExposureSeries->m_pMaster : nullptr;
}

QString IPresetsDockHost::AskFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    // Empty string when the dialog is cancelled, which the gallery treats as "stop".
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

bool IPresetsDockHost::SaveImage(const QString& path, const unsigned short* picture, int width, int height)
{
    // Quality 100 takes the options' JPEG quality.
    return ::SaveImageFile(path, picture, 100, false, width, height, QString(), nullptr, SImageWriteSettings());
}

bool IPresetsDockHost::WriteFile(const QString& path, const QByteArray& bytes)
{
    // The gallery treats false as a failed page and opens nothing.
    return nevko::platform::SaveFileChecked(path, bytes);
}
