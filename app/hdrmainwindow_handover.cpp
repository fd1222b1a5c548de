// File hand-over: text handed to the window at start-up (the command line's paths) or by a
// later open request, the plug-in hand-over file ".lif", drops on the window, and the
// filter plug-in state with the notices of the commands it refuses. GUI thread only.
//
// Hand-over files come from outside: their image names must be plain file names and the
// export target a plain image name in an existing folder, else they are left out.
#include "app/hdrmainwindow.h"
#include "platform/filenames.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <iostream>

#include "engine/core/RZ_settings.h"
#include "gui/commands/placeholdercalls.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/imagedecoder.h"
#include "runtime/hdrprogresswindow.h"

namespace {

// These are the button sizes of the two refusal notices in RefuseHandOver.
const char kRefusedStyle[] = "QPushButton {min-width:60px; min-height: 25px}";

// The image extensions handed-over text is matched against, in this order; the first two
// are the formats a plug-in host writes.
const char* const kKnownExtensions[] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png",
    ".psd", ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng",
    ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef",
    ".srw", ".sr2", ".srf", ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"};

// A plain file name: no folder part, not "." or "..".
bool IsPlainFileName(const QString& name)
{
    // Both kinds of separator are rejected: "IMG_1.tif" passes, while "sub/IMG_1.tif" and
    // "sub\IMG_1.tif" fail.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

bool HasKnownImageExtension(const QString& name)
{
    // The match ignores case, so "PIC.JPG" matches ".jpg".
    const QString lower = name.toLower();
    for (const char* extension : kKnownExtensions)
        if (lower.endsWith(QLatin1String(extension)))
            return true;
    return false;
}

}  // namespace

// ---- Parsing a hand-over file ------------------------------------------------------------------

SHandOverFile ReadHandOverFile(const QString& path)
{
    SHandOverFile result;
    QFile file(path);
    QString text;
    // A file that cannot be read leaves the text empty; the loop then finds no elements, and the
    // export target is cleared below.
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    // The bound holds 1000 until an ImageCount element is read, so image elements that come before
    // it are checked against 1000. A count that is not a number becomes 0, and that drops every
    // later image.
    int imageCount = 1000;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // An invalid token stops the parse; whatever was read up to that point is kept.
        if (token == QXmlStreamReader::Invalid) {
            std::cout << "Invalid token found" << std::endl;
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        auto value = [&reader] {
            // The element text is turned from HTML into plain text, so markup and entities in the
            // values are resolved.
            return QTextDocumentFragment::fromHtml(reader.readElementText()).toPlainText();
        };
        if (name == QLatin1String("SourceApplication")) {
            result.sourceApplication = value();
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            imageCount = value().trimmed().toInt(&ok);
            if (!ok)
                imageCount = 0;
        } else if (name == QLatin1String("ImportPath")) {
            result.importPath = value();
        } else if (name == QLatin1String("ExportPath")) {
            result.exportPath = value();
        } else if (name == QLatin1String("PluginType")) {
            result.pluginType = value();
        } else if (name == QLatin1String("ExportImage")) {
            result.exportImage = value();
        } else if (name == QLatin1String("SourcePath")) {
            const QString source = value();
            // "NA" stands for no source folder; any other value gets a trailing slash so that
            // names can be appended directly.
            result.sourcePath = source == QLatin1String("NA") ? QString() : source + QLatin1Char('/');
        } else if (name.startsWith(QLatin1String("Image")) && name.size() == 9) {
            bool ok = false;
            const int number = name.mid(5).toInt(&ok);
            if (!ok || number < 0 || number >= imageCount)
                continue;
            const QString image = value();
            if (!IsPlainFileName(image)) {
                std::cout << "Hand-over image skipped (not a plain file name): " << image.toStdString()
                          << std::endl;
                continue;
            }
            // The import folder is joined as read so far, so images that come before the
            // ImportPath element get an empty folder part.
            result.images << result.importPath + QLatin1Char('/') + image;
        }
    }
    // The result goes only under a plain image name into an existing folder.
    if (!IsPlainFileName(result.exportImage) || !HasKnownImageExtension(result.exportImage) ||
        result.exportPath.isEmpty() || !QFileInfo(result.exportPath).isDir()) {
        if (!result.exportImage.isEmpty() || !result.exportPath.isEmpty())
            std::cout << "Hand-over export target refused" << std::endl;
        result.exportImage.clear();
        result.exportPath.clear();
    }
    return result;
}

// ---- Interpreting handed-over text -------------------------------------------------------------

bool HDRMainWindow::RefuseHandOver()
{
    // The checks run in this order: batch window visible, calculation running, filter plug-in
    // mode. The first one that matches shows its notice and refuses.
    if (m_pBatchWindow && m_pBatchWindow->isVisible()) {
        Dialogs().ShowNotice(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                             tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."), tr("Ok"),
                             QString::fromLatin1(kRefusedStyle));
        return true;
    }
    if (HDRProgressThread::IsCalculating()) {
        Dialogs().ShowNotice(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                             tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), tr("Ok"),
                             QString::fromLatin1(kRefusedStyle));
        return true;
    }
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return true;
    }
    return false;
}

bool HDRMainWindow::InterpretReceivedMessage(QString text, bool atStartup)
{
    const double start = RZ_UI_GetActualTime();
    // The message is stored and counted before the refusal check, so refused messages are recorded
    // too.
    m_sReceivedMessage = text;
    m_bReceivedAtStartup = atStartup;
    ++m_iReceivedMessages;
    if (RefuseHandOver())
        return false;

    // The engine switches this call changes go back when it ends, also by an exception.
    const int rawDevOnLoad = RZ_UI_GetRawDevOnLoadMode();
    const int askForSave = RZ_UI_GetAskForSaveProjectMode();
    const int suppressSynthetics = RZ_UI_GetSuppressAutoSyntheticsMode();
    const bool showPreparation = m_pOptionsWindow && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox &&
                                 m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
    // This is set only where the group boxes are disabled below, so the guard recovers their
    // states only in that case.
    bool restoreGroups = false;
    // The guard runs on every exit after this point, including the early return for empty text,
    // and puts the engine switches back to the values read above.
    const auto restore = qScopeGuard([&] {
        RZ_UI_SetSuppressAutoSyntheticsMode(suppressSynthetics);
        if (restoreGroups && m_pRAWDevelopmentWindow)
            m_pRAWDevelopmentWindow->recoverGroupboxStates();
        RZ_UI_SetAskForSaveProjectMode(askForSave);
        RZ_UI_SetRawDevOnLoadMode(rawDevOnLoad);
        std::cout << "InterpretReceivedMessage: " << static_cast<long long>(RZ_UI_CalcTimeDifference(start))
                  << " ms" << std::endl;
    });
    // The save question stays off for the whole load; only the project branch turns it on.
    RZ_UI_SetAskForSaveProjectMode(0);
    if (text.isEmpty())
        return false;

    RZ_UI_SetSuppressAutoSyntheticsMode(1);
    // The group box states are remembered when the preparation is not shown, so a later branch or
    // the guard can recover them.
    if (!showPreparation && m_pRAWDevelopmentWindow)
        m_pRAWDevelopmentWindow->rememberGroupboxStates();
    const QString rawPrefix = QStringLiteral("-rawdevelopment ");
    // The prefix forces raw development for this load and is removed before the text is read as
    // paths.
    if (text.contains(rawPrefix)) {
        RZ_UI_SetRawDevOnLoadMode(1);
        text.remove(rawPrefix);
    } else if (showPreparation) {
        RZ_UI_SetRawDevOnLoadMode(1);
    } else {
        RZ_UI_SetRawDevOnLoadMode(0);
        if (m_pRAWDevelopmentWindow)
            m_pRAWDevelopmentWindow->disableAllGroupboxStates();
        restoreGroups = true;
    }
    std::cout << text.toStdString() << std::endl;

    bool opened = false;
    // A project path is opened by itself, and the cleared text makes every later branch skip.
    if (text.endsWith(QLatin1String(".nevkoProject"))) {
        RZ_UI_SetAskForSaveProjectMode(1);
        text.replace(QLatin1Char('\\'), QLatin1Char('/'));
        std::cout << "OpenProject: " << text.toStdString() << std::endl;
        pushToFront();
        m_iWelcomeWindowState = 1;
        // Only a project that loaded counts as opened (the recovery project stays otherwise).
        if (IsFilterPluginMode())
            ShowFilterPluginModeInformation(1);
        else
            opened = openProject(text);
        text.clear();
    }

    std::cout << "Command Line Load:" << text.toStdString() << std::endl;
    QString lower = text.toLower();
    std::cout << "Command Line Lower:" << lower.toStdString() << std::endl;

    if (text.endsWith(QLatin1String(".lif"))) {
        std::cout << std::string(63, '-') << std::endl << "Open .lif File: " << text.toStdString() << std::endl;
        // The remembered group box states come back before the hand-over images load.
        if (!showPreparation && m_pRAWDevelopmentWindow)
            m_pRAWDevelopmentWindow->recoverGroupboxStates();
        const SHandOverFile handOver = ReadHandOverFile(text);
        std::cout << "SourceApplication: " << handOver.sourceApplication.toStdString() << std::endl
                  << "ImportPath: " << handOver.importPath.toStdString() << std::endl
                  << "ExportPath: " << handOver.exportPath.toStdString() << std::endl
                  << "SourcePath: " << handOver.sourcePath.toStdString() << std::endl
                  << "PluginType: " << handOver.pluginType.toStdString() << std::endl
                  << "ExportFile: " << handOver.exportImage.toStdString() << std::endl;
        for (int i = 0; i < handOver.images.size(); ++i)
            std::cout << "Path of Image " << i << ": " << handOver.images[i].toStdString() << std::endl;
        std::cout << std::string(63, '-') << std::endl;
        pushToFront();
        // A filter hand-over is accepted only at start-up; a later filter hand-over shows notice 4
        // instead.
        if (handOver.pluginType != QLatin1String("FILTER") || atStartup) {
            m_iWelcomeWindowState = 1;
            CountUse(QStringLiteral("m_iLIFImports"));
            if (m_pHDRStatistic)
                m_pHDRStatistic->HandleValue(QStringLiteral("m_iLIFImagesLoaded"), handOver.images.size());
            // From here on IsFilterPluginMode reads the new type, so a filter hand-over makes
            // later loads and drops refuse.
            m_sPluginType = handOver.pluginType;
            loadExposureLatitude(handOver.images, true);
            text.clear();
            m_sHandOverSourceFolder = handOver.sourcePath;
            m_sHandOverExportImage = handOver.exportImage;
            m_sHandOverImportFolder = handOver.importPath;
            m_sHandOverExportFolder = handOver.exportPath;
            m_sHandOverApplication = handOver.sourceApplication;
            if (m_pExposureSeries)
                m_pExposureSeries->m_strHostApplication = handOver.sourceApplication;
            SetImportApplication(handOver.sourceApplication, handOver.pluginType);
            updateWindowTitle();
            opened = true;
        } else {
            ShowFilterPluginModeInformation(4);
        }
    }

    // The loop tries each extension until the text is used up. Matching runs on the lowercase copy
    // while the paths keep the original case.
    for (int e = 0; e < int(std::size(kKnownExtensions)) && !text.isEmpty(); ++e) {
        const QLatin1String extension(kKnownExtensions[e]);
        const int occurrences = static_cast<int>(lower.count(extension));
        // One occurrence at the end is one picture: "C:/a/b.JPG" counts ".jpg" once and loads it
        // as a new project. A single occurrence that is not at the end loads nothing for this
        // extension.
        if (occurrences == 1 && lower.endsWith(extension)) {
            text.replace(QLatin1Char('\\'), QLatin1Char('/'));
            pushToFront();
            m_iWelcomeWindowState = 1;
            // Indices 0 and 1 are the first two entries of the extension table.
            if (e < 2)
                CountUse(QStringLiteral("m_iImagesFromPlugin"));
            loadImage(text, true);
            text.clear();
            opened = true;
        } else if (occurrences > 1) {
            text.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (!showPreparation && m_pRAWDevelopmentWindow)
                m_pRAWDevelopmentWindow->recoverGroupboxStates();
            QStringList paths;
            for (int i = 0; i < occurrences; ++i) {
                const int at = static_cast<int>(lower.indexOf(extension)) + extension.size();
                paths << text.left(at);
                text.remove(0, at + 1);
                lower.remove(0, at + 1);
            }
            pushToFront();
            m_iWelcomeWindowState = 1;
            loadExposureLatitude(paths, true);
            text.clear();
            opened = true;
        }
    }
    return opened;
}

void HDRMainWindow::OpenHandedOverPaths(const QStringList& paths)
{
    // A single path goes through the full interpretation as a start-up message; several paths skip
    // it and load as one series after the same refusal checks.
    if (paths.size() == 1) {
        InterpretReceivedMessage(paths.first(), true);
        return;
    }
    // Several paths open as one series, as a drop of them does.
    if (RefuseHandOver())
        return;
    m_iWelcomeWindowState = 1;
    CountUse(QStringLiteral("m_iDragDropLoadSeries"));
    loadExposureLatitude(paths, true);
}

// ---- Drops -------------------------------------------------------------------------------------

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag that carries URLs is accepted; filter mode is checked only when the drop arrives.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        // Pictures dragged in open as a series: their decoders start while the user drags.
        if (!IsFilterPluginMode())
            PrestartLoaderDecoders();
    }
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    pushToFront();
    const QList<QUrl> urls = event->mimeData()->urls();
    // The lambda builds the path list and runs at once, so DropPaths receives a finished list.
    DropPaths([&urls] {
        QStringList paths;
        for (const QUrl& url : urls) {
            // A local file's name as bytes: a name that is not UTF-8 arrives percent-encoded.
            if (url.isLocalFile())
                paths << nevko::platform::decodeFileName(
                    QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
            else
                paths << url.toLocalFile();
        }
        return paths;
    }());
}

void HDRMainWindow::DropPaths(const QStringList& paths)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (paths.isEmpty())
        return;
    // A single path is dispatched by its suffix; only when no suffix matches and it is not a
    // folder is it loaded as one image.
    if (paths.size() == 1) {
        const QString& path = paths.first();
        std::cout << path.toStdString() << std::endl;
        if (path.endsWith(QLatin1String(".nevkoProject"))) {
            CountUse(QStringLiteral("m_iDragDropLoadProject"));
            openProjectFromAction(path);
        } else if (path.endsWith(QLatin1String(".araddon"))) {
            AddonImport(path);
        } else if (path.endsWith(QLatin1String(".lif"))) {
            InterpretReceivedMessage(path, false);
        } else if (QFileInfo(path).isDir()) {
            CountUse(QStringLiteral("m_iDragDropLoadFolder"));
            m_pBatchWindow->setDragDropFolder(QFileInfo(path).absoluteFilePath());
            // The browse starts after a 10 ms timer, so the drop handler returns before the folder
            // is browsed.
            QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        } else {
            CountUse(QStringLiteral("m_iDragDropLoadImage"));
            loadImage(path, true);
        }
        return;
    }
    CountUse(QStringLiteral("m_iDragDropLoadSeries"));
    if (m_pHDRStatistic) {
        // The number of dropped paths is recorded both as images loaded and as the highest series
        // size.
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iExposureSeriesImagesLoaded"), paths.size());
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iSeriesHighestImageAmount"), paths.size());
    }
    loadExposureLatitude(paths, true);
}

// ---- Filter plug-in notices --------------------------------------------------------------------

void HDRMainWindow::ShowFilterPluginModeInformation(int notice)
{
    static const char* const kNotices[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin "
                   "versandt werden.")};
    // The argument is an index into the table above; a value outside it shows nothing.
    if (notice < 0 || notice >= int(std::size(kNotices)))
        return;
    Dialogs().ShowNotice(this, QMessageBox::Information, tr("Info"), tr(kNotices[notice]), tr("Ok"),
                         QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
}

void HDRMainWindow::SetImportApplication(const QString& application, const QString& pluginType)
{
    // The application is stored first, then both docks set their export area from it; a dock that
    // is missing is skipped.
    m_sHandOverApplication = application;
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetExportAreaByImportApplication(application, pluginType);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetExportAreaByImportApplication(application, pluginType);
    std::cout << "Set ImportApplication: " << application.toStdString() << std::endl;
}
