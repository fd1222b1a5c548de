// The main window's save dialogs for single-channel 16-bit pictures: the depth map of the
// series (the fusion dock's save button) and a grey mask handed over by the selective
// painter. Both expand the grey values to grey RGB and write through the image writer,
// whose extension rule picks format and depth. GUI thread only; the dialog is modal.
#include "app/hdrmainwindow.h"

#include <new>

#include "gui/windows/hdroptionswindow.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// The offer of both dialogs, in this order; the 16-bit TIFF is preselected.
const char kGreyFilter[] = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";
const char kGreyPreselected[] = "TIFF 16-Bit (*.tiff)";

}  // namespace

QString HDRMainWindow::AskExportPath(const QString& caption, const QString& proposed, const char* filter,
                                     const char* preselected, bool hostFolder)
{
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults) : QString();
    QString folder = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    if (!results.isEmpty())
        folder = results;
    if (hostFolder && !m_sHandOverExportFolder.isEmpty())
        folder = m_sHandOverExportFolder;
    const QString chosen = Dialogs().GetSaveFileName(this, caption, folder + QLatin1Char('/') + proposed,
                                                     QLatin1String(filter), QLatin1String(preselected));
    if (chosen.isEmpty())
        return QString();
    if (results.isEmpty())
        pathToFolderSettings(chosen, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
    // A bare name gets the suffix of the preselected filter; the file dialog reports no
    // other choice through this seam.
    return SavePathForFilter(chosen, QLatin1String(preselected));
}

QString HDRMainWindow::ExportBaseName() const
{
    const QString name = g_pExposureSeries ? g_pExposureSeries->GetMergedFilename(30, false) : QString();
    return name.isEmpty() ? tr("MyImage") : name;
}

bool HDRMainWindow::WriteGreyPicture(const QString& path, const QString& line, const char* title,
                                     const unsigned short* grey, int stride, int offset, int width, int height)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(4, false);
    HDRProgressThread::AddMessage(4, line, 0);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", title));
    HDRProgressThread::AddMessage(4, 0.0f);
    bool written = false;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::unique_ptr<unsigned short[]> rgb(grey && pixels ? new (std::nothrow) unsigned short[pixels * 3] : nullptr);
    if (!rgb) {
        HDRProgressThread::AddMessage(4, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    } else {
        for (size_t i = 0; i < pixels; ++i)
            rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = grey[i * stride + offset];
        written = SaveImageFile(path, rgb.get(), 100, false, width, height, ExportBaseName(), nullptr);
    }
    HDRProgressThread::AddMessage(4, 1.0f);
    return written;
}

void HDRMainWindow::SaveDepthMap()
{
    CExposureSeries* series = g_pExposureSeries;
    const QString path = AskExportPath(tr("Tiefenkarte speichern"), ExportBaseName() + QStringLiteral("_depthmap"), kGreyFilter,
                                       kGreyPreselected, false);
    if (path.isEmpty())
        return;
    // The depth value is the second of the three samples of each pixel.
    const bool present = series && series->m_pDepthMap;
    WriteGreyPicture(path, tr("Tiefenkarte wird gespeichert"), QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"),
                     present ? series->m_pDepthMap : nullptr, 3, 1, present ? series->m_iDepthMapWidth : 0,
                     present ? series->m_iDepthMapHeight : 0);
}

void HDRMainWindow::SaveGrey16BufferToImage(int width, int height, unsigned short* grey)
{
    const QString path = AskExportPath(tr("Maske speichern"), ExportBaseName() + QStringLiteral("_mask"), kGreyFilter,
                                       kGreyPreselected, true);
    if (path.isEmpty())
        return;
    WriteGreyPicture(path, tr("Maske wird gespeichert"), QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"), grey, 1, 0, width,
                     height);
}
