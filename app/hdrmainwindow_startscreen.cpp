// The outward-looking end of the main window's construction: the welcome text and the
// start screen, the recovery offer after a crash, the start-up hand-over, the delayed
// hook, the start-up downloads and the window's application-wide event filter.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <iostream>

#include "app/filedownloader.h"
#include "app/startup.h"
#include "engine/RZ_calc.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "model/imagedecoder.h"
#include "model/options.h"
#include "model/programversion.h"
#include "model/versioncheck.h"
#include "runtime/themeicon.h"

namespace {

// Only encrypted downloads are made; anything else counts as no base address.
QString SecureBaseAddress(const QString& configured)
{
    const QString base = configured.trimmed();
    if (base.isEmpty())
        return QString();
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

void LogDownload(const QUrl& url)
{
    std::cout << "Starting Download: " << url.toString().toLatin1().constData() << std::endl;
}

}  // namespace

// ---- Start screen (object 10 of the construction) -----------------------------------------

void HDRMainWindow::createStartScreen()
{
    // The translation file holds the start screen's HTML under this key; without one the
    // key itself is the text.
    m_sWelcomeText = tr("Nevko Arvello Start");
    m_sWelcomeText.replace(QStringLiteral("startup.png"), QLatin1String(nevko::kStartupPictureName));
    // Picture references resolve against the working directory, the program's folder.
    m_sWelcomeText.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"));
    m_sWelcomeText.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageAddress);

    const QString base = DownloadBaseAddress();
    if (!base.isEmpty()) {
        const QUrl url(base + QStringLiteral("welcome_") + QStringLiteral("nevko") + QStringLiteral("_")
                       + COptions::getInstance()->m_sLocale + QStringLiteral(".html"));
        m_pWelcomeDownloader = new FileDownloader(url, this);
        connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this,
                &HDRMainWindow::getDownloadedWelcomeText);
    }

    m_sCurrentWelcomeText = m_sWelcomeText;
    m_pWelcomeWindow = new HDRWelcomeWindow(m_sCurrentWelcomeText, m_sUserFolder, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    setDefaultWelcomeTextWithBackground();
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    // The start-screen page: the background picture on the interface background colour.
    const QString colour = QString::asprintf("%06x", RZ_UI_GetBackgroundColor() & 0xffffff);
    m_sStartScreenText = QStringLiteral("<html><body bgcolor=\"") + QStringLiteral("#") + colour
                         + QStringLiteral("\">") + QStringLiteral("<center> <p><img src=\"")
                         + QStringLiteral("../images/") + QStringLiteral("nevko") + QStringLiteral("back")
                         + QStringLiteral("pro") + QStringLiteral(".png")
                         + QStringLiteral("\" ></p></center>");
}

// ---- Start-up checks (the constructor's last step) -----------------------------------------

QString HDRMainWindow::RecoveryProjectPath() const
{
    return nevko::RecoveryProjectPath(m_sUserFolder);
}

QString HDRMainWindow::DownloadBaseAddress() const
{
    return SecureBaseAddress(m_sDownloadBase);
}

bool HDRMainWindow::UsagePingAllowed() const
{
    QSettings network(m_sUserFolder + QStringLiteral("network.ini"), QSettings::IniFormat);
    return network.value(QStringLiteral("UsagePing"), false).toBool();
}

void HDRMainWindow::RemoveRecoveryProject()
{
    const QString path = RecoveryProjectPath();
    if (QFile::exists(path))
        QFile::remove(path);
    // The project's data folder beside it: same base name, extension ".nevkodata".
    QDir(QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).completeBaseName()
         + QStringLiteral(".nevkodata")).removeRecursively();
}

void HDRMainWindow::runStartupChecks()
{
    // 1. Recovery offer: a crash left a project behind and nothing was handed over.
    bool asked = false;
    bool yes = false;
    if (m_sHandOver.isEmpty() && QFileInfo::exists(RecoveryProjectPath())) {
        asked = true;
        m_bRecoveryAsked = true;
        HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                          tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie "
                             "dieses einladen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        box.exec();
        yes = box.YesClicked();
        if (yes)
            m_sHandOver = RecoveryProjectPath();
    }

    // 2. The hand-over, also when empty; with the recovery project it loads that.
    // Several command-line paths arrive one per line and open as one series.
    bool opened = false;
    if (m_sHandOver.contains(QLatin1Char('\n'))) {
        OpenHandedOverPaths(m_sHandOver.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        opened = m_pExposureSeries != nullptr;
    } else {
        opened = InterpretReceivedMessage(m_sHandOver, true);
    }

    // 3. Delayed hook.
    m_pStartupTimer = new QTimer(this);
    m_pStartupTimer->setSingleShot(true);
    m_pStartupTimer->setInterval(3000);
    connect(m_pStartupTimer, &QTimer::timeout, this,
            &HDRMainWindow::showInitialTonemappingStyleModeWindow);
    m_pStartupTimer->start();

    // 4. The recovery project goes after "Nein", or once it has been loaded; a failed load
    // keeps it for a later start, so no work is lost.
    if (asked && (!yes || opened))
        RemoveRecoveryProject();
    if (asked && yes && opened) {
        // The loaded work counts as an unnamed project with unsaved changes.
        m_sCurrentProjectPath.clear();
        if (saveProjectAct)
            saveProjectAct->setEnabled(true);
        updateWindowTitle();
    }

    // 5 and 6. Version information and the usage ping.
    StartVersionDownloads();

    // 7. Every conversion between 8-bit strings and text is UTF-8 already (Qt's own rule),
    // so no codec needs to be set.

    // 8. The window's filter sees every event before the application object's own filter.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

// ---- Decoders ahead of the first series ---------------------------------------------------

bool HDRMainWindow::WantsBackgroundDecoderStart() const
{
    return !m_pExposureSeries && !IsFilterPluginMode();
}

void HDRMainWindow::ArmBackgroundDecoderStart()
{
    if (m_pDecoderStartTimer || !WantsBackgroundDecoderStart())
        return;
    // A second after the first show: the window has painted, and the decoders' start (some
    // 50 ms of processor time each) does not compete with it.
    m_pDecoderStartTimer = new QTimer(this);
    m_pDecoderStartTimer->setSingleShot(true);
    m_pDecoderStartTimer->setInterval(1000);
    connect(m_pDecoderStartTimer, &QTimer::timeout, this, [this] {
        // A series opened meanwhile has started the decoders it needed.
        if (WantsBackgroundDecoderStart())
            PrestartLoaderDecoders();
    });
    m_pDecoderStartTimer->start();
}

void HDRMainWindow::StartVersionDownloads()
{
    // Nothing is sent without a configured (https) base address, and the ping only with
    // the user's consent.
    const QString base = DownloadBaseAddress();
    if (!base.isEmpty()) {
        const QUrl versionUrl(base + QStringLiteral("versions") + QStringLiteral(".ini"));
        LogDownload(versionUrl);
        m_pVersionDownloader = new FileDownloader(versionUrl, this);
        connect(m_pVersionDownloader, &FileDownloader::downloaded, this,
                &HDRMainWindow::getDownloadedVersionText);

        if (UsagePingAllowed()) {
            const QString name =
                QStringLiteral("%1 %2").arg(
                    QCoreApplication::translate(COptions::kProgramContext, COptions::kProductNameKey),
                    QCoreApplication::translate(COptions::kProgramContext, COptions::kEditionNameKey));
            const QUrl statUrl(base + QStringLiteral("stat/") + name + QStringLiteral("_Linux")
                               + QStringLiteral(" 64-Bit") + QStringLiteral(".txt"));
            LogDownload(statUrl);
            m_pStatDownloader = new FileDownloader(statUrl, this);
            connect(m_pStatDownloader, &FileDownloader::downloaded, this,
                    &HDRMainWindow::getDownloadedStatText);
        }
    }
}

// ---- Download answers ------------------------------------------------------------------

double HDRMainWindow::DownloadAnswerAge() const
{
    return m_DownloadClock ? m_DownloadClock(m_dConstructionEndTime)
                           : RZ_UI_CalcTimeDifference(m_dConstructionEndTime);
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    if (!m_pWelcomeDownloader)
        return;
    const bool alwaysShow = m_pWelcomeWindow && m_pWelcomeWindow->ShowAlways();
    const bool late = nevko::IsDownloadAnswerLate(DownloadAnswerAge());
    if (!alwaysShow && late) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    // An error page is no welcome page: its digest would hide the next real one.
    if (!m_pWelcomeDownloader->IsUsable()) {
        std::cout << "Welcome Window skipped (no usable answer, HTTP status "
                  << m_pWelcomeDownloader->HttpStatus() << ")" << std::endl;
        return;
    }
    const QString text = nevko::DownloadAnswerText(m_pWelcomeDownloader->downloadedData());
    if (nevko::ProcessWelcomePage(text, m_sUserFolder, alwaysShow, late)
        == nevko::EWelcomePageOutcome::eSKIPPED_IDENTICAL)
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
}

void HDRMainWindow::getDownloadedStatText()
{
    if (!m_pStatDownloader)
        return;
    if (nevko::IsDownloadAnswerLate(DownloadAnswerAge())) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    const QString text = nevko::DownloadAnswerText(m_pStatDownloader->downloadedData());
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl
              << text.toLatin1().constData() << std::endl
              << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedVersionText()
{
    if (!m_pVersionDownloader)
        return;
    const QString path = m_sUserFolder + QStringLiteral("versiondownload.ini");
    if (nevko::IsDownloadAnswerLate(DownloadAnswerAge())) {
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (!m_pVersionDownloader->IsUsable()) {
        // An error page or a broken answer is never stored: the list of an earlier start
        // stays and is read below.
        std::cout << "VersionText skipped (no usable answer, HTTP status "
                  << m_pVersionDownloader->HttpStatus() << ")" << std::endl;
    } else {
        m_sDownloadedVersionText = nevko::DownloadAnswerText(m_pVersionDownloader->downloadedData());
        const bool trace = RZ_UI_GetShowExecuteKernelOutput() != 0;
        if (nevko::StoreVersionList(path, m_sDownloadedVersionText)) {
            if (trace)
                std::cout << "Writing File: " << path.toLocal8Bit().constData() << std::endl;
        } else {
            std::cout << "HDRMainWindow::getDownloadedVersionText -> cannot write "
                      << path.toLocal8Bit().constData() << std::endl;
        }
    }

    m_sUpdateDialogText.clear();
    m_sNewsText.clear();
    m_sDownloadAddress.clear();
    const QString product = nevko::ProductKey();
    const nevko::SVersionList list =
        nevko::ReadVersionList(path, product, COptions::getInstance()->m_sLocale);
    m_sDownloadAddress = list.address;
    m_sNewsText = list.news;
    const qint64 own = nevko::PackedVersion(nevko::kProgramVersionMajor, nevko::kProgramVersionMinor,
                                            nevko::kProgramVersionBuild);
    std::cout << "|" << product.toLatin1().constData() << "| act: " << own << " - dwn: " << list.Packed()
              << std::endl;
    if (list.Packed() > own)
        m_sUpdateDialogText = nevko::UpdateDialogText(product, list, UpdateTexts());
    ShowUpdateDialog(false);
    if (logoButton)
        logoButton->setIcon(NevkoThemeIcon(m_sNewsText.isEmpty() ? QStringLiteral("Tolvane")
                                                                 : QStringLiteral("TolvaneNews")));
}

nevko::SUpdateTexts HDRMainWindow::UpdateTexts() const
{
    nevko::SUpdateTexts texts;
    texts.newVersion = tr("Eine neue Version ist verfügbar");
    texts.clickLink = tr("Zum Download bitte den Link anklicken");
    texts.currentNote = tr("Sie benutze die aktuelle Version");
    return texts;
}

void HDRMainWindow::ShowUpdateDialog(bool showWhenCurrent)
{
    QString text = m_sUpdateDialogText;
    if (text.isEmpty() && showWhenCurrent)
        text = nevko::CurrentVersionDialogText(UpdateTexts());
    if (text.isEmpty())
        return;
    Dialogs().ShowNotice(this, QMessageBox::Information, tr("Update-Information"), text, tr("Ok"),
                         QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; "
                                        "min-height: 25px}"));
}

void HDRMainWindow::updateCheckOnMenu()
{
    OnlineStatisticCallCounter(QStringLiteral("0502_UpdateCheck"));
    ShowUpdateDialog(true);
}

// ---- Hand-over from the desktop or the command line ----------------------------------------
