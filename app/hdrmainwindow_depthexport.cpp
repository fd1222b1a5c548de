// The depth-map exports of the post-processing dock's panels: the web animation (frames and
// player page), the QuickTime movie and the VRML relief. The frames, page, movie and scene
// come from the model's writers; this file asks for the target, runs the progress scope and
// reports what could not be written. Escape (the engine's key-pressed flag) cancels an
// animation between frames and removes what the run wrote.
#include "app/hdrmainwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/RZ_calc.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/croprecord.h"
#include "model/depthanimation.h"
#include "model/depthexport.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "model/versioncheck.h"
#include "platform/checkedsave.h"
#include "platform/desktop.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// Deleter for the picture buffers. They come from std::malloc, so the unique_ptr must release them
// with std::free and not with delete.
struct SFreeBuffer
{
    void operator()(unsigned short* p) const { std::free(p); }
};
using PictureBuffer = std::unique_ptr<unsigned short, SFreeBuffer>;

// Allocates an interleaved picture of three 16-bit samples per pixel, which is 6 bytes each, so
// 100 x 50 pixels take 30000 bytes. A zero or negative side gives an empty pointer without
// allocating, and so does a failed malloc, so every caller tests the result before use.
PictureBuffer AllocatePicture(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return PictureBuffer();
    return PictureBuffer(static_cast<unsigned short*>(std::malloc(size_t(width * height * 6))));
}

// Escape pressed while an export runs.
bool ExportCancelled()
{
    // Any non-zero engine flag counts as a cancel. The callers clear it before their frame loop
    // and again after reacting to it, so an earlier press cannot stop the next export.
    return RZ_UI_GetKeyPressedMode() != 0;
}

}  // namespace

// The results path from the options window wins whenever it is set. Otherwise the folder last used
// by a dialog is where the dialog starts.
QString HDRMainWindow::DepthExportStartFolder() const
{
    QString folder = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults) : QString();
    return results.isEmpty() ? folder : results;
}

// Frame size and series size both start at the result size. The series size is replaced by the
// master exposure's size only when a master exists. The depth map and its own dimensions are
// attached only when the series has one.
nevko::SDepthAnimationSource HDRMainWindow::DepthAnimationSource(const unsigned short* result, int w, int h) const
{
    nevko::SDepthAnimationSource source;
    source.result = result;
    source.width = w;
    source.height = h;
    source.seriesWidth = w;
    source.seriesHeight = h;
    if (m_pExposureSeries) {
        if (m_pExposureSeries->m_pMaster) {
            source.seriesWidth = (int)m_pExposureSeries->m_pMaster->m_uiWidth;
            source.seriesHeight = (int)m_pExposureSeries->m_pMaster->m_uiHeight;
        }
        if (m_pExposureSeries->m_pDepthMap) {
            source.depthMap = m_pExposureSeries->m_pDepthMap;
            source.depthMapWidth = m_pExposureSeries->m_iDepthMapWidth;
            source.depthMapHeight = m_pExposureSeries->m_iDepthMapHeight;
        }
    }
    return source;
}

// Called before any dialog, so the switch to preview mode and the buffer clearing happen even when
// the export is then abandoned. Returns null when there is no result, no series or fewer than one
// frame, and both animation commands stop on null.
const unsigned short* HDRMainWindow::AnimationResult(int frames, int* w, int* h)
{
    // The animations work on the preview-size result.
    if (!COptions::getInstance()->m_bPreviewMode)
        ResultSaveServices().TogglePreviewMode();
    RZ_ClearBuffer();
    const unsigned short* result = GetActualResultBuffer(w, h);
    return result && m_pExposureSeries && frames >= 1 ? result : nullptr;
}

// An empty string means the frames carry no metadata. The master's file path is used only when it
// is asked for and a master exists.
QString HDRMainWindow::AnimationMetadataSource(bool masterMetadata) const
{
    return masterMetadata && m_pExposureSeries && m_pExposureSeries->m_pMaster
               ? m_pExposureSeries->m_pMaster->m_strFilePath
               : QString();
}

void HDRMainWindow::ShowExportWarning(const QString& text)
{
    Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"), text, tr("Ok"),
                         QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
}

// ---- Web animation ----------------------------------------------------------------------

void HDRMainWindow::CalcWebAnim(bool masterMetadata, int frames, int quality, int width, int camera, int light,
                                int rotation, int anaglyph, QString author, QString title)
{
    // The order is result, buffers, target folder, crop window, then the progress scope.
    // Cancelling either dialog therefore leaves no progress scope and no folder behind.
    int w = 0, h = 0;
    const unsigned short* result = AnimationResult(frames, &w, &h);
    if (!result)
        return;
    // The output frame size follows the requested width, while the work picture stays at the
    // result size for the renderer.
    const QSize out = nevko::WebAnimationFrameSize(w, h, width);
    PictureBuffer work = AllocatePicture(w, h);
    PictureBuffer frame = AllocatePicture(out.width(), out.height());
    if (!work || !frame)
        return;

    const QString parent =
        Dialogs().GetExistingDirectory(this, tr("Speicherpfad auswählen"), DepthExportStartFolder());
    if (parent.isEmpty())
        return;
    SCropResult crop = ResultSaveServices().ShowResultCropWindow();
    if (crop.bRejected)
        return;
    // The crop record is passed only when it crops or carries caption text; otherwise the frames
    // are saved without one.
    SCropData* cropRecord = (crop.sCropData.bIsCropUsed || !crop.sCropData.strText.isEmpty()) ? &crop.sCropData : nullptr;
    CountUse(QStringLiteral("m_iWebAnimCreated"));

    // The scope object lives until the method returns, so every return below, including cancel and
    // errors, passes through its destructor.
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(14, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Web-Animation"));

    const QDateTime now = QDateTime::currentDateTime();
    // One timestamp names the folder and later dates the page, so the two agree. FreeExportFolder
    // picks the folder name under the chosen parent.
    const QString folder = nevko::FreeExportFolder(
        parent, nevko::DepthExportFolderName(Tr("Program", "VERSION_NAME Nevko"), QStringLiteral("_html_"), now));
    const QString sequence = folder + QStringLiteral("/ImageSequence");
    // mkpath creates the export folder and its ImageSequence subfolder in one step. On failure the
    // progress is set to 1 before the warning appears.
    if (!QDir().mkpath(sequence)) {
        HDRProgressThread::AddMessage(14, 1.0f);
        ShowExportWarning(tr("Der Ordner kann nicht angelegt werden:") + QLatin1Char(' ') + folder);
        return;
    }
    const QString metadata = AnimationMetadataSource(masterMetadata);
    const nevko::SDepthAnimationSource source = DepthAnimationSource(result, w, h);
    nevko::SDepthAnimationOptions options{camera, light, rotation, anaglyph};
    RZ_UI_SetKeyPressedMode(0);
    // Frames are named by index with four digits, from 0000.jpg up to frames - 1, so they sort in
    // playback order.
    for (int i = 0; i < frames; ++i) {
        // The last argument tells the renderer whether a target width was given (width > 0).
        nevko::RenderDepthAnimationFrame(i, frames, options, source, work.get(), frame.get(), out.width(),
                                         out.height(), width > 0);
        SaveImageFile(sequence + QString::asprintf("/%04d.jpg", i), frame.get(), quality, false, out.width(),
                      out.height(), metadata, cropRecord);
        // The frames fill only 99.5 percent of the bar. With 10 frames the fifth reports 0.4975
        // and the tenth 0.995, which leaves the final step for the page.
        HDRProgressThread::AddMessage(14, (float)(i + 1) / (float)frames * 0.995f);
        // Cancel is tested after each saved frame, so at least one frame is rendered and saved
        // before a press takes effect.
        if (ExportCancelled()) {
            // Nothing half made stays: the folder is this run's own.
            RZ_UI_SetKeyPressedMode(0);
            QDir(folder).removeRecursively();
            HDRProgressThread::AddMessage(14, 1.0f);
            return;
        }
    }

    // The page is built from the frame count, the author and title passed in and the creation
    // moment, then written in one checked save.
    nevko::SWebAnimationPage page;
    page.frames = frames;
    page.title = nevko::ProductReleaseTitle();
    page.author = author;
    page.heading = title;
    page.createdWith = tr("Erstellt mit");
    page.homepage = m_sHomepageAddress;
    page.date = now.date().toString(Qt::TextDate);
    page.time = QTime::currentTime().toString(Qt::TextDate);
    const QString pagePath = folder + QStringLiteral("/Web.html");
    const bool written = nevko::platform::SaveFileChecked(pagePath, nevko::WebAnimationPageText(page));
    HDRProgressThread::AddMessage(14, 1.0f);
    if (!written) {
        ShowExportWarning(tr("Die Datei kann nicht geschrieben werden:") + QLatin1Char(' ') + pagePath);
        return;
    }
    // Only a page that was written is opened, through its local file URL.
    nevko::platform::openUrl(QUrl::fromLocalFile(pagePath).toString());
}

// ---- Movie ---------------------------------------------------------------------------------

void HDRMainWindow::CalcVideoAnim(bool masterMetadata, int frames, int quality, int width, int camera,
                                  int light, int rotation, int anaglyph, QString author, QString title)
{
    // As with the web animation, the buffers are made before the save dialog. The canvas has the
    // fixed movie size, and every rendered frame is placed onto it.
    int w = 0, h = 0;
    const unsigned short* result = AnimationResult(frames, &w, &h);
    if (!result)
        return;
    const QSize out = nevko::MovieFrameSize(w, h, width);
    PictureBuffer work = AllocatePicture(w, h);
    PictureBuffer frame = AllocatePicture(out.width(), out.height());
    PictureBuffer canvas = AllocatePicture(nevko::kMovieCanvasWidth, nevko::kMovieCanvasHeight);
    if (!work || !frame || !canvas)
        return;

    const QDateTime now = QDateTime::currentDateTime();
    const QString name =
        nevko::DepthExportFolderName(Tr("Program", "VERSION_NAME Nevko"), QStringLiteral("_"), now);
    const QString chosen = Dialogs().GetSaveFileName(this, tr("Video speichern"),
                                                     DepthExportStartFolder() + QLatin1Char('/') + name,
                                                     QStringLiteral(";;Quicktime (*.mov)"), QString());
    if (chosen.isEmpty())
        return;
    QString moviePath = chosen;
    // The extension check ignores case, so "clip.MOV" is kept as it is and "clip" becomes
    // "clip.mov".
    if (!moviePath.endsWith(QStringLiteral(".mov"), Qt::CaseInsensitive)) {
        moviePath += QStringLiteral(".mov");
        // The dialog confirmed the chosen name, not this one.
        if (QFileInfo::exists(moviePath)
            && !Dialogs().AskYesNo(this, tr("Video speichern"),
                                   tr("Die Datei existiert bereits. Soll sie ersetzt werden?") + QLatin1Char('\n')
                                       + moviePath,
                                   false))
            return;
    }
    CountUse(QStringLiteral("m_iVideoCreated"));

    // The caption is a bottom text strip with a background, in the small size. Its text is "title
    // - author" when both are set, otherwise whichever one is not empty, or nothing.
    SCropData caption;
    caption.Reset();
    caption.bIsCropUsed = true;
    caption.bIsBottom = true;
    caption.bHasBackground = true;
    caption.eTextSize = SCropData::eTXT_SMALL;
    if (!title.isEmpty() && !author.isEmpty())
        caption.strText = title + QStringLiteral(" - ") + author;
    else
        caption.strText = title.isEmpty() ? author : title;

    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(14, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Video"));

    // The frames live in a private folder that goes with this call.
    QTemporaryDir temporary;
    // QTemporaryDir removes its folder when it goes out of scope, so cancelled or failed runs
    // leave no frame files. An invalid temporary folder stops the loop and makes the write count
    // as failed.
    QStringList frameFiles;
    const QString metadata = AnimationMetadataSource(masterMetadata);
    const nevko::SDepthAnimationSource source = DepthAnimationSource(result, w, h);
    nevko::SDepthAnimationOptions options{camera, light, rotation, anaglyph};
    RZ_UI_SetKeyPressedMode(0);
    for (int i = 0; i < frames && temporary.isValid(); ++i) {
        nevko::RenderDepthAnimationFrame(i, frames, options, source, work.get(), frame.get(), out.width(),
                                         out.height(), true);
        nevko::PlaceOnMovieCanvas(frame.get(), out.width(), out.height(), canvas.get());
        // Paths are collected in render order and handed to the movie writer as its frame list.
        const QString path = temporary.filePath(QString::asprintf("%04d.jpg", i));
        SaveImageFile(path, canvas.get(), quality, false, nevko::kMovieCanvasWidth, nevko::kMovieCanvasHeight,
                      metadata, &caption);
        frameFiles << path;
        HDRProgressThread::AddMessage(14, (float)(i + 1) / (float)frames * 0.995f);
        // Unlike the web animation, nothing is deleted here, because the chosen movie file has not
        // been written yet.
        if (ExportCancelled()) {
            RZ_UI_SetKeyPressedMode(0);
            HDRProgressThread::AddMessage(14, 1.0f);
            return;
        }
    }
    const bool written = temporary.isValid() && nevko::WriteMovie(moviePath, frameFiles);
    HDRProgressThread::AddMessage(14, 1.0f);
    if (!written) {
        ShowExportWarning(tr("Die Datei kann nicht geschrieben werden:") + QLatin1Char(' ') + moviePath);
        return;
    }
    nevko::platform::openUrl(QUrl::fromLocalFile(moviePath).toString());
}

// ---- VRML relief ---------------------------------------------------------------------------

void HDRMainWindow::ExportVrml(float quality, float width, float height, int type, bool edges, float walls)
{
    // Unlike the animations, no switch to preview mode is made; the result buffer that is current
    // is used.
    const QString start = DepthExportStartFolder();
    int w = 0, h = 0;
    unsigned short* result = const_cast<unsigned short*>(GetActualResultBuffer(&w, &h));
    // The grid size comes from the result size and the quality. The depth map is resampled to that
    // grid before the folder dialog, so a cancelled dialog still costs the resampling.
    const nevko::SVrmlGrid grid = nevko::VrmlGridSize(w, h, quality);
    const bool hasDepth = m_pExposureSeries && m_pExposureSeries->m_pDepthMap;
    PictureBuffer gridPicture = AllocatePicture(grid.width, grid.height);
    // A missing depth map, result or grid buffer all end in the same warning.
    if (!hasDepth || !result || !gridPicture) {
        ShowExportWarning(tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return;
    }
    const int dw = m_pExposureSeries->m_iDepthMapWidth;
    const int dh = m_pExposureSeries->m_iDepthMapHeight;
    // Resamples the whole depth map, from 0,0 to dw,dh, into the grid picture of grid.width by
    // grid.height.
    RZ_MT_zoomPreviewPicture(m_pExposureSeries->m_pDepthMap, gridPicture.get(), 0, 0, 0, 0, (float)grid.width,
                             (float)grid.height, (float)grid.width, (float)dw, (float)dh, 0.0f, 0.0f, (float)dw,
                             (float)dh);

    const QString parent = Dialogs().GetExistingDirectory(this, tr("Speicherpfad auswählen"), start);
    if (parent.isEmpty())
        return;
    CountUse(QStringLiteral("m_iVrmlCreated"));

    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(15, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "VRML Export"));
    const QString folder = nevko::FreeExportFolder(
        parent, nevko::DepthExportFolderName(Tr("Program", "VERSION_NAME Nevko"), QStringLiteral("_vrml_"),
                                             QDateTime::currentDateTime()));
    if (!QDir().mkpath(folder)) {
        HDRProgressThread::AddMessage(15, 1.0f);
        ShowExportWarning(tr("Der Ordner kann nicht angelegt werden:") + QLatin1Char(' ') + folder);
        return;
    }
    // Progress runs 0 before the texture and 0.05 after it. It then follows whatever the scene
    // writer reports through the callback, and ends at 1.
    HDRProgressThread::AddMessage(15, 0.0f);
    const QString texturePath = folder + QStringLiteral("/texture.jpg");
    // The texture is the full current result at JPEG quality 95, with no metadata and no crop
    // record.
    if (!SaveImageFile(texturePath, result, 95, false, w, h, QString(), nullptr)) {
        // A scene without its texture is no export: the folder of this run goes again
        // (it holds nothing, the writer leaves no partial file).
        QDir().rmdir(folder);
        HDRProgressThread::AddMessage(15, 1.0f);
        ShowExportWarning(tr("Die Datei kann nicht geschrieben werden:") + QLatin1Char(' ') + texturePath);
        return;
    }
    HDRProgressThread::AddMessage(15, 0.05f);

    const QString scenePath = folder + QStringLiteral("/vrml.wrl");
    nevko::SVrmlShape shape;
    shape.width = width;
    shape.height = height;
    shape.type = type;
    shape.edgeProtection = edges;
    shape.walls = walls;
    // The writer gets the resampled depth grid, its size, the shape settings and the product
    // title, and reports progress through the lambda.
    const bool written = nevko::WriteVrmlFile(scenePath, gridPicture.get(), grid, shape,
                                              nevko::ProductReleaseTitle(),
                                              [](float f) { HDRProgressThread::AddMessage(15, f); });
    HDRProgressThread::AddMessage(15, 1.0f);
    if (!written) {
        ShowExportWarning(tr("Die Datei kann nicht geschrieben werden:") + QLatin1Char(' ') + scenePath);
        return;
    }
    // The counts are printed only after a successful write.
    std::cout << "VRML Export - " << nevko::VrmlTriangleCount(grid) << " triganles / vertices "
              << nevko::VrmlVertexCount(grid) << std::endl;
    nevko::platform::openUrl(QUrl::fromLocalFile(scenePath).toString());
}
