// The depth-map exports on the fused focus ring with its depth map and the bound kernels:
// the web animation's folder, frames and page (escaped, two runs in one second in two
// folders, a cancel leaving nothing), the movie (atoms, frame count, the ".mov" rule and the
// question before replacing) and the VRML folder with its scene, and the warning without a
// depth map.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/hdrmainwindow.h"
#include "app/resultsaveservices.h"
#include "engine/core/RZ_settings.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "platform/desktop.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

class ExportSaveServices : public IResultSaveServices
{
public:
    SCropResult crop;
    ExportSaveServices() { crop.bRejected = false; }
    SCropResult ShowResultCropWindow() override { return crop; }
    void TogglePreviewMode() override
    {
        COptions::getInstance()->m_bPreviewMode = !COptions::getInstance()->m_bPreviewMode;
    }
    unsigned short* PostProcessingBuffer() override { return nullptr; }
};

// Runs every kernel for real and presses Escape at launch number cancelAt (0: never).
class CancellingLauncher : public IPostProcessingLauncher
{
public:
    int launches = 0;
    int cancelAt = 0;
    int Launch(const char* name, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, RZ_Params* params, int category, float start, float span,
               bool previousOnCpu, bool nextOnCpu) override
    {
        if (++launches == cancelAt)
            RZ_UI_SetKeyPressedMode(1);
        return IPostProcessingLauncher::Launch(name, width, height, source, destination, params, category, start,
                                               span, previousOnCpu, nextOnCpu);
    }
};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
}

quint32 U32(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
           | quint32(quint8(b[at + 3]));
}

}  // namespace

class HDRMainWindowDepthExportTest : public QObject
{
    Q_OBJECT

private:
    shelltest::SharedShellWindow m_Shared;
    std::unique_ptr<shelltest::CaseWindow> m_pCase;
    HDRMainWindow* m_pWindow = nullptr;
    CancellingLauncher m_Launcher;
    QStringList m_Opened;
    HDRMainWindow* w() const { return m_pWindow; }
    shelltest::FakeDialogs* dialogs() const { return m_pCase->Dialogs(); }

private slots:
    void initTestCase()
    {
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
        m_pCase = std::make_unique<shelltest::CaseWindow>(&m_Shared);
        m_pWindow = shelltest::OpenFocusRing(*m_pCase);
        // Without the photographs every function skips in init(): a skip here would make
        // every later class of this process run nothing (Qt 6.4 keeps the skip).
        if (!m_pWindow)
            return;
        w()->SetResultSaveServices(std::make_unique<ExportSaveServices>());
        CPostProcessing::SetLauncher(&m_Launcher);
        nevko::platform::setOpenUrlRecorder([this](const QString& url) {
            m_Opened << url;
            return true;
        });
    }
    void init()
    {
        if (!m_pWindow)
            QSKIP("focus ring test photographs missing");
        m_Opened.clear();
        m_Launcher.launches = 0;
        m_Launcher.cancelAt = 0;
        dialogs()->notices.clear();
        RZ_UI_SetKeyPressedMode(0);
    }
    void cleanupTestCase()
    {
        CPostProcessing::SetLauncher(nullptr);
        nevko::platform::setOpenUrlRecorder({});
        m_pCase.reset();
        m_Shared.Close();
    }

    void webAnimationWritesFramesAndPage()
    {
        QTemporaryDir target;
        dialogs()->folderAnswer = target.path();
        int rw = 0, rh = 0;
        QVERIFY(w()->GetActualResultBuffer(&rw, &rh));
        w()->CalcWebAnim(false, 3, 80, 200, 1, 1, 0x11, 0, QStringLiteral("<b>Ä&</b>"), QStringLiteral("Platine"));
        w()->CalcWebAnim(false, 3, 80, 200, 1, 1, 0x11, 0, QStringLiteral("<b>Ä&</b>"), QStringLiteral("Platine"));
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        QCOMPARE(dialogs()->lastFolderCaption, QStringLiteral("Speicherpfad auswählen"));
        const QStringList folders = Entries(target.path());
        // Two runs, even within one second, write two folders.
        QCOMPARE(folders.size(), 2);
        QVERIFY(folders[0].contains(QStringLiteral("_html_")));
        for (const QString& folder : folders) {
            const QString path = target.path() + QLatin1Char('/') + folder;
            QCOMPARE(Entries(path + QStringLiteral("/ImageSequence")),
                     (QStringList{"0000.jpg", "0001.jpg", "0002.jpg"}));
            const QImage frame(path + QStringLiteral("/ImageSequence/0000.jpg"));
            QCOMPARE(frame.size(), QSize(200, int((float)rh * 200.0f / (float)rw)));
            QFile page(path + QStringLiteral("/Web.html"));
            QVERIFY(page.open(QIODevice::ReadOnly));
            const QByteArray text = page.readAll();
            QVERIFY(text.contains("Platine - &lt;b&gt;\xc3\x84&amp;&lt;/b&gt;</br>"));
            QVERIFY(text.contains("var DelayMs = 1500;"));
        }
        QCOMPARE(m_Opened.size(), 2);
        QVERIFY(m_Opened[0].startsWith(QStringLiteral("file://")) && m_Opened[0].endsWith(QStringLiteral("/Web.html")));
        // Camera and light, and the rotation, per frame.
        QCOMPARE(m_Launcher.launches, 2 * 3 * 3);
    }

    void cancelledAnimationLeavesNothing()
    {
        QTemporaryDir target;
        dialogs()->folderAnswer = target.path();
        m_Launcher.cancelAt = 11;  // one launch per frame: Escape during frame 11
        w()->CalcWebAnim(false, 20, 80, 200, 1, 0, 0, 0, QString(), QString());
        QCOMPARE(m_Launcher.launches, 11);
        QVERIFY(Entries(target.path()).isEmpty());
        QVERIFY(m_Opened.isEmpty());
        QCOMPARE(RZ_UI_GetKeyPressedMode(), 0);

        m_Launcher.launches = 0;
        dialogs()->fileAnswer = target.filePath(QStringLiteral("clip.mov"));
        w()->CalcVideoAnim(false, 20, 80, 800, 1, 0, 0, 0, QString(), QString());
        QCOMPARE(m_Launcher.launches, 11);
        QVERIFY(Entries(target.path()).isEmpty());
        QVERIFY(m_Opened.isEmpty());
    }

    void movieFromTheFrames()
    {
        QTemporaryDir target;
        const QString chosen = target.filePath(QStringLiteral("clip.MOV"));
        dialogs()->fileAnswer = chosen;
        const QStringList userBefore = Entries(m_Shared.User());
        w()->CalcVideoAnim(false, 4, 80, 800, 0, 1, 0, 2, QString(), QStringLiteral("Titel"));
        QCOMPARE(Entries(target.path()), QStringList{QStringLiteral("clip.MOV")});  // nothing appended
        QCOMPARE(Entries(m_Shared.User()), userBefore);                           // no frame left behind
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray movie = file.readAll();
        QCOMPARE(movie.mid(4, 8), QByteArray("ftypqt  "));
        const quint32 mdat = U32(movie, 28);
        QCOMPARE(movie.mid(32, 4), QByteArray("mdat"));
        QCOMPARE(qint64(movie.size()), qint64(28 + mdat + 680 + 4 * 4));
        // Four JPEG samples one after another, each an 800 x 600 picture.
        const QByteArray samples = movie.mid(36, int(mdat - 8));
        const int stsz = movie.indexOf("stsz", 28 + int(mdat));
        QVERIFY(stsz > 0);
        QCOMPARE(U32(movie, stsz + 12), 4u);
        int at = 0;
        for (int i = 0; i < 4; ++i) {
            const int size = int(U32(movie, stsz + 16 + 4 * i));
            QImage picture;
            QVERIFY(picture.loadFromData(samples.mid(at, size), "JPG"));
            QCOMPARE(picture.size(), QSize(800, 600));
            at += size;
        }
        QCOMPARE(at, samples.size());
        QCOMPARE(m_Opened, QStringList{QUrl::fromLocalFile(chosen).toString()});

        // A name without ".mov" gets it; an existing file of that name is asked about.
        dialogs()->fileAnswer = target.filePath(QStringLiteral("clip"));
        QFile::copy(chosen, target.filePath(QStringLiteral("clip.mov")));
        dialogs()->yesAnswer = false;
        const int questions = dialogs()->questions;
        w()->CalcVideoAnim(false, 2, 80, 800, 0, 0, 0, 0, QString(), QString());
        QCOMPARE(dialogs()->questions, questions + 1);
        QCOMPARE(QFileInfo(target.filePath(QStringLiteral("clip.mov"))).size(), movie.size());
    }

    void vrmlFolderWithScene()
    {
        QVERIFY(w()->m_pExposureSeries->m_pDepthMap);
        QTemporaryDir target;
        dialogs()->folderAnswer = target.path();
        w()->ExportVrml(0.05f, 10.0f, 5.0f, 2, true, 0.2f);
        const QStringList folders = Entries(target.path());
        QCOMPARE(folders.size(), 1);
        QVERIFY(folders[0].contains(QStringLiteral("_vrml_")));
        const QString folder = target.path() + QLatin1Char('/') + folders[0];
        QCOMPARE(Entries(folder), (QStringList{"texture.jpg", "vrml.wrl"}));
        QFile scene(folder + QStringLiteral("/vrml.wrl"));
        QVERIFY(scene.open(QIODevice::ReadOnly));
        const QByteArray text = scene.readAll();
        QVERIFY(text.startsWith("#VRML V2.0 utf8\n#created with "));
        QVERIFY(text.endsWith(" solid FALSE\n }\n}\n"));
        QCOMPARE(m_Opened, QStringList{QUrl::fromLocalFile(folder + QStringLiteral("/vrml.wrl")).toString()});

        // Without a depth map: the warning, nothing written.
        unsigned short* depth = w()->m_pExposureSeries->m_pDepthMap;
        w()->m_pExposureSeries->m_pDepthMap = nullptr;
        QTemporaryDir other;
        dialogs()->folderAnswer = other.path();
        w()->ExportVrml(0.05f, 10.0f, 5.0f, 0, true, 0.2f);
        w()->m_pExposureSeries->m_pDepthMap = depth;
        QCOMPARE(dialogs()->notices,
                 QStringList{QStringLiteral("Warnung|Zu wenig Speicher für den VRML-Export verfügbar.")});
        QVERIFY(Entries(other.path()).isEmpty());
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowDepthExportTest)

#include "hdrmainwindow_depthexport_test.moc"
