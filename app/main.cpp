// Program entry: the set-up run that prepares the per-user files, the start-up log, the
// first-start page, options and translation, splash screen, engine start on the CPU route,
// the main window and the event loop, then shut-down in a fixed order.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QSocketNotifier>
#include <QSplashScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <FreeImage.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "app/programversion.h"
#include "app/siblingregistry.h"
#include "app/startup.h"
#include "engine/RZ_calc.h"
#include "engine/core/RZ_launchguard.h"
#include "gui/globalstate.h"
#include "kit/userfolder.h"
#include "model/imagedecoder.h"
#include "model/options.h"
#include "platform/desktop.h"
#include "platform/externalapps.h"
#include "platform/platform.h"
#include "runtime/openclmanager.h"

namespace {

// SIGTERM and SIGINT close the main window as a click on its close button would: the
// handler only writes a byte into a socket pair, which the event loop reads.
int s_signalSockets[2] = {-1, -1};

void SignalHandler(int)
{
    const char byte = 1;
    ssize_t written = ::write(s_signalSockets[0], &byte, 1);
    (void)written;
}

void InstallCloseSignals(QObject* parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_signalSockets[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        ssize_t got = ::read(s_signalSockets[1], &byte, 1);
        (void)got;
        // A refused close (the engine is calculating or animating) keeps the program running.
        if (!g_pHDRMainWindow || g_pHDRMainWindow->close())
            QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = SignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void FreeImageErrorHandler(FREE_IMAGE_FORMAT format, const char* message)
{
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN)
        std::printf("%s Format\n", FreeImage_GetFormatFromFIF(format));
    std::printf("%s\n", message ? message : "");
    std::printf(" ***\n");
}

const std::string kRule(61, '_');

}  // namespace

int main(int argc, char** argv)
{
    // 1-2. Start time, application object.
    const double startTime = RZ_UI_GetActualTime();
    auto app = std::make_unique<HDRApplication>(argc, argv, nevko::ApplicationIdentifier());

    // 3. This program's entry in the registry of sibling programs.
    nevko::WriteVersionIni();

    // 4-5. Per-user files; the set-up run ends here.
    const QString firstArgument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool setupRun = firstArgument == QLatin1String("-InitializeAndExit");
    if (argc <= 1 || setupRun)
        nevko::WritePluginIni(QCoreApplication::applicationDirPath());
    if (setupRun) {
        const QString locale =
            nevko::LocaleOfLanguageSwitch(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
        if (!locale.isEmpty())
            nevko::WriteLanguageIni(locale);
        return 0;
    }

    // Paths to open are made absolute before the working directory changes below.
    const QStringList handOverPaths = nevko::HandOverPaths(argc, argv);

    // 6-7. Start-up log.
    nevko::StartupLog log;
    log.Start(Helper::UserFolder() + QStringLiteral("startup.log"));
    std::cout << "Programm-ID: " << nevko::ApplicationIdentifier().toStdString() << std::endl;
    std::cout << "Programm-Version: " << nevko::VersionText().toStdString() << std::endl;

    // 8. The program's folder is the working directory (relative picture references of the
    // start screen resolve against it).
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // 9. First-start page (the link file lives in the program's settings folder).
    nevko::OpenFirstStartPage(nevko::platform::programSettingsFolder(), Helper::UserFolder());

    // 10. Options and translation.
    COptions::getInstance()->init();
    QCoreApplication::installTranslator(&COptions::getInstance()->m_Translator);
    std::cout << std::endl;

    // Every picture from outside is decoded by the helper program: without it the program
    // cannot open anything, so it says so and ends instead of decoding in process.
    QString decoderProblem;
    if (!CheckDecoderAvailable(&decoderProblem)) {
        std::cout << "Image decoder: " << decoderProblem.toStdString() << std::endl;
        log.Stop();
        std::fprintf(stderr, "%s\n", decoderProblem.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Nevko"), decoderProblem);
        COptions::destroy();
        return 2;
    }

    // 11. Splash screen.
    QPixmap splashPicture(nevko::ProgramFolder() + QStringLiteral("/images/")
                          + QLatin1String(nevko::kStartupPictureName));
    auto splash = std::make_unique<QSplashScreen>(splashPicture);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System"),
                        Qt::AlignHCenter | Qt::AlignBottom, QColor(0, 13, 59));
    QCoreApplication::processEvents();

    // 12. Operating-system text.
    const QString osText = nevko::platform::operatingSystemText();
    std::cout << osText.toStdString() << std::endl;
    std::cout << "QSysInfo::productVersion: " << nevko::platform::operatingSystemVersion().toStdString()
              << std::endl;

    // 13. Engine.
    const QByteArray textureFolder = (nevko::ProgramFolder() + QStringLiteral("/textures/")).toLocal8Bit();
    // The engine's bands and the task pool follow the processors this process may use.
    const int processors = nevko::platform::usableProcessorCount();
    QThreadPool::globalInstance()->setMaxThreadCount(processors);
    RZ_UI_Init(textureFolder.constData(), processors);
    std::cout << "Setting IdealThreadCount: " << RZ_UI_GetIdealThreadCount() << std::endl;
    // Every engine pass must run under the launch guard: a pass that does not is logged
    // (and stops debug builds).
    RZ_LaunchGuardSetStrict(1);

    // 14. Calculation route: the CPU is the only one.
    std::cout << kRule << std::endl << "Checking availability of calculation methods" << std::endl;
    RZ_UI_SetCalcMode(1);
    RZ_UI_SetMaxMemAllocSize(1, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << RZ_UI_GetMegapixelMaxMemAllocSize(1)
              << " Megapixel" << std::endl;
    std::cout << "OpenCLCheck.exe = " << 0 << std::endl;
    std::cout << "siErrorFlag: " << -1 << std::endl;
    std::cout << "OpenCL init failed" << std::endl;
    RZ_UI_SetMaxMemAllocSize(2, 0);
    RZ_UI_SetMaxMemAllocSize(3, 0);
    std::cout << "call RZ_UI_SetCalcForceMode(RZ_CALCMODE_CPU)" << std::endl;
    RZ_UI_SetCalcForceMode(1);
    std::cout << kRule << std::endl << "OpenCL initialisation finished" << std::endl;

    // 15. FreeImage messages.
    FreeImage_SetOutputMessage(FreeImageErrorHandler);

    // 16. The hand-over: a file the desktop asked to open before the window existed, else
    // the paths of the command line (one per line).
    QString handOver = app->m_sPendingFile;
    if (handOver.isEmpty())
        handOver = handOverPaths.join(QLatin1Char('\n'));
    std::cout << "Argc: " << argc << " Argv: " << handOver.toStdString() << std::endl;

    // 17-18. Main window; splash and window change places after 2500 ms.
    auto window = std::make_unique<HDRMainWindow>(-1, handOver, osText);
    QSplashScreen* splashPointer = splash.get();
    HDRMainWindow* windowPointer = window.get();
    QTimer::singleShot(2500, splashPointer, [splashPointer] { splashPointer->close(); });
    QTimer::singleShot(2500, windowPointer, [windowPointer] { windowPointer->show(); });
    // The system textures are read on all cores while the splash is up; the first series
    // then finds them ready.
    QTimer::singleShot(0, windowPointer, [windowPointer] { windowPointer->StartReadingTextures(); });
    InstallCloseSignals(app.get());

    // 19-21.
    std::cout << kRule << std::endl << "Starting..." << std::endl;
    log.Stop();
    std::cout << "Startup-Time: " << static_cast<long long>(RZ_UI_CalcTimeDifference(startTime))
              << " ms" << std::endl;

    // 22. Event loop.
    const int result = QApplication::exec();

    // Shut-down: the main window with everything it owns goes first, then the idle
    // decoders, the engine, the options, the kernel launcher and the input grab; the
    // application object last.
    window.reset();
    ShutDownDecoders();
    RZ_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    splash.reset();
    app.reset();
    return result;
}
