// The depth-map exports on the fused focus ring with its depth map and the bound kernels:
// the web animation's folder, frames and page (escaped, two runs in one second in two
// folders, a cancel leaving nothing), the movie (atoms, frame count, the ".mov" rule and the
// question before replacing) and the VRML folder with its scene, the warning without a
// depth map, and the warning for a page, movie, scene or texture that cannot be written.
// End to end on the fused circuit board: the 60-frame web animation and movie, read back.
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
#include "model/depthanimation.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "platform/checkedsave.h"
#include "platform/desktop.h"
#include "runtime/hdrprogresswindow.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/movieatoms.h"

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

// The window of a test class's cases with the exports' outside ends in place: the fused
// photographs, save services that answer the crop window, the launcher above, the desktop's
// opener recording what it is handed. Open in initTestCase, Reset in init, Close in
// cleanupTestCase.
class ExportWindow
{
public:
    shelltest::SharedShellWindow shared;
    std::unique_ptr<shelltest::CaseWindow> window;
    HDRMainWindow* w = nullptr;
    CancellingLauncher launcher;
    QStringList opened;

    bool Open(const QStringList& photos)
    {
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
        window = std::make_unique<shelltest::CaseWindow>(&shared);
        w = shelltest::OpenPhotos(*window, photos);
        if (!w)
            return false;
        w->SetResultSaveServices(std::make_unique<ExportSaveServices>());
        CPostProcessing::SetLauncher(&launcher);
        nevko::platform::setOpenUrlRecorder([this](const QString& url) {
            opened << url;
            return true;
        });
        return true;
    }
    void Reset()
    {
        opened.clear();
        launcher.launches = 0;
        launcher.cancelAt = 0;
        window->Dialogs()->notices.clear();
        RZ_UI_SetKeyPressedMode(0);
    }
    void Close()
    {
        CPostProcessing::SetLauncher(nullptr);
        nevko::platform::setOpenUrlRecorder({});
        window.reset();
        shared.Close();
    }
};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
}

using testshared::MovieU32;

// Refuses the checked saves of paths that end with `ending` while it lives (the tests run
// with rights that no folder refuses).
class RefusedSaves
{
public:
    explicit RefusedSaves(const QString& ending)
    {
        nevko::platform::setCheckedSaveRefusal([ending](const QString& path) { return path.endsWith(ending); });
    }
    ~RefusedSaves() { nevko::platform::setCheckedSaveRefusal({}); }
};

// Reads a written movie back: its atoms, the samples of its one track as pictures. Empty
// when every atom fits and the index agrees with the samples; else what differs.
QString ReadMovie(const QByteArray& movie, int frames, QList<QImage>* pictures)
{
    QString error;
    const std::vector<testshared::SMovieAtom> top = testshared::MovieAtoms(movie, 0, &error);
    if (top.size() != 4 || top[0].type != "ftyp" || top[1].type != "wide" || top[2].type != "mdat"
        || top[2].offset != 28 || top[3].type != "moov")
        return error + QStringLiteral("not ftyp, wide, mdat at 28, moov");
    const QByteArray& samples = top[2].body;
    if (top[3].size != 680 + 4 * frames)
        error += QStringLiteral("moov of %1 bytes; ").arg(top[3].size);
    const quint32 duration = quint32(frames / 15.0f * 1000.0f);
    if (MovieU32(testshared::MovieChild(top[3], "mvhd", &error).body, 16) != duration)
        error += QStringLiteral("mvhd duration; ");
    const testshared::SMovieAtom mdia =
        testshared::MovieChild(testshared::MovieChild(top[3], "trak", &error), "mdia", &error);
    if (MovieU32(testshared::MovieChild(mdia, "mdhd", &error).body, 16) != quint32(1024 * frames))
        error += QStringLiteral("mdhd duration; ");
    const testshared::SMovieAtom stbl = testshared::MovieSampleTable(top[3], &error);
    const testshared::SMovieAtom stsz = testshared::MovieChild(stbl, "stsz", &error);
    const testshared::SMovieAtom stco = testshared::MovieChild(stbl, "stco", &error);
    if (!error.isEmpty())
        return error;
    if (MovieU32(stsz.body, 8) != quint32(frames) || MovieU32(stco.body, 8) != 36u)
        return QStringLiteral("stsz count or stco offset");
    int at = 0;
    for (int i = 0; i < frames; ++i) {
        const int size = int(MovieU32(stsz.body, 12 + 4 * i));
        QImage picture;
        if (at + size > samples.size() || !picture.loadFromData(samples.mid(at, size), "JPG"))
            return QStringLiteral("sample %1 is no picture").arg(i);
        *pictures << picture;
        at += size;
    }
    if (at != samples.size())
        return QStringLiteral("the sizes cover %1 of %2 bytes").arg(at).arg(samples.size());
    if (!movie.endsWith("Lavf55.16.102"))
        return QStringLiteral("not ending with the writer's name");
    return QString();
}

// The mean of one channel over a rectangle of a picture.
double Mean(const QImage& picture, const QRect& rect, int (*channel)(QRgb))
{
    double sum = 0.0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            sum += channel(picture.pixel(x, y));
    return sum / (double(rect.width()) * rect.height());
}

}  // namespace

// What the test classes below share: the window and the short names of its parts.
class DepthExportCases : public QObject
{
protected:
    ExportWindow m_Export;
    QStringList& m_Opened = m_Export.opened;
    CancellingLauncher& m_Launcher = m_Export.launcher;
    HDRMainWindow* w() const { return m_Export.w; }
    shelltest::FakeDialogs* dialogs() const { return m_Export.window->Dialogs(); }
    // Without the photographs every function skips in init(): a skip in initTestCase would
    // make every later class of this process run nothing (Qt 6.4 keeps the skip).
    QString m_SkipReason;
    void OpenOrSkip(const QStringList& photos, const char* missing)
    {
        if (!m_Export.Open(photos))
            m_SkipReason = QString::fromUtf8(missing);
    }
    void SkipOrReset()
    {
        if (!m_SkipReason.isEmpty())
            QSKIP(qPrintable(m_SkipReason));
        m_Export.Reset();
    }
};

class HDRMainWindowDepthExportTest : public DepthExportCases
{
    Q_OBJECT

private slots:
    void initTestCase() { OpenOrSkip(shelltest::FocusRing(), "focus ring test photographs missing"); }
    void init() { SkipOrReset(); }
    void cleanupTestCase() { m_Export.Close(); }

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
        const QStringList userBefore = Entries(m_Export.shared.User());
        w()->CalcVideoAnim(false, 4, 80, 800, 0, 1, 0, 2, QString(), QStringLiteral("Titel"));
        QCOMPARE(Entries(target.path()), QStringList{QStringLiteral("clip.MOV")});  // nothing appended
        QCOMPARE(Entries(m_Export.shared.User()), userBefore);                           // no frame left behind
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray movie = file.readAll();
        QCOMPARE(movie.mid(4, 8), QByteArray("ftypqt  "));
        const quint32 mdat = MovieU32(movie, 28);
        QCOMPARE(movie.mid(32, 4), QByteArray("mdat"));
        QCOMPARE(qint64(movie.size()), qint64(28 + mdat + 680 + 4 * 4));
        // Four JPEG samples one after another, each an 800 x 600 picture.
        const QByteArray samples = movie.mid(36, int(mdat - 8));
        const int stsz = movie.indexOf("stsz", 28 + int(mdat));
        QVERIFY(stsz > 0);
        QCOMPARE(MovieU32(movie, stsz + 12), 4u);
        int at = 0;
        for (int i = 0; i < 4; ++i) {
            const int size = int(MovieU32(movie, stsz + 16 + 4 * i));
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

    // A page, movie, scene or texture that cannot be written: the warning names it, nothing
    // is opened, and what stays is what the run could write before it.
    void unwritableTargetsWarnAndOpenNothing_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("left");  // in the run's folder ("" for the target itself)
        QTest::newRow("page") << "/Web.html" << "web" << QStringList{"ImageSequence"};
        QTest::newRow("movie") << ".mov" << "movie" << QStringList{};
        QTest::newRow("scene") << "/vrml.wrl" << "vrml" << QStringList{"texture.jpg"};
        QTest::newRow("texture") << "/texture.jpg" << "vrml" << QStringList{};
    }
    void unwritableTargetsWarnAndOpenNothing()
    {
        QFETCH(QString, refused);
        QFETCH(QString, command);
        QFETCH(QStringList, left);
        QTemporaryDir target;
        dialogs()->folderAnswer = target.path();
        dialogs()->fileAnswer = target.filePath(QStringLiteral("clip.mov"));
        {
            RefusedSaves refuse(refused);
            if (command == QLatin1String("web"))
                w()->CalcWebAnim(false, 2, 80, 200, 1, 0, 0, 0, QString(), QString());
            else if (command == QLatin1String("movie"))
                w()->CalcVideoAnim(false, 2, 80, 200, 1, 0, 0, 0, QString(), QString());
            else
                w()->ExportVrml(0.05f, 10.0f, 5.0f, 0, true, 0.2f);
        }
        QVERIFY(m_Opened.isEmpty());
        QCOMPARE(dialogs()->notices.size(), 1);
        const QString prefix = QStringLiteral("Warnung|Die Datei kann nicht geschrieben werden: ");
        QVERIFY2(dialogs()->notices[0].startsWith(prefix) && dialogs()->notices[0].endsWith(refused),
                 qPrintable(dialogs()->notices[0]));
        const QStringList folders = Entries(target.path());
        if (command == QLatin1String("movie") || refused == QLatin1String("/texture.jpg")) {
            QVERIFY2(folders.isEmpty(), qPrintable(folders.join(',')));  // nothing half made stays
            return;
        }
        QCOMPARE(folders.size(), 1);
        const QString folder = target.filePath(folders[0]);
        QCOMPARE(dialogs()->notices[0], prefix + folder + refused);
        QCOMPARE(Entries(folder), left);
        if (command == QLatin1String("web"))
            QCOMPARE(Entries(folder + QStringLiteral("/ImageSequence")), (QStringList{"0000.jpg", "0001.jpg"}));
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowDepthExportTest)

// End to end on the circuit board (ten shots, an eighth of their sides): the fused result
// with its depth map, 60 frames of the web animation and of the movie through the bound
// kernels, read back.
class HDRMainWindowDepthExportPhotosTest : public DepthExportCases
{
    Q_OBJECT

private slots:
    void initTestCase() { OpenOrSkip(shelltest::CircuitBoard(), "circuit board test photographs missing"); }
    void init() { SkipOrReset(); }
    void cleanupTestCase() { m_Export.Close(); }

    void sixtyFrameWebAnimation()
    {
        QVERIFY(w()->m_pExposureSeries->m_pDepthMap);
        QTemporaryDir target;
        dialogs()->folderAnswer = target.path();
        w()->CalcWebAnim(false, 60, 80, 200, 1, 1, 0x11, 0, QStringLiteral("Nevko"), QStringLiteral("Platine"));
        int rw = 0, rh = 0;
        QVERIFY(w()->GetActualResultBuffer(&rw, &rh));
        QCOMPARE(m_Launcher.launches, 3 * 60);  // light, camera and rotation per frame
        const QStringList folders = Entries(target.path());
        QCOMPARE(folders.size(), 1);
        const QString folder = target.filePath(folders[0]);
        QStringList frames;
        QByteArray preload;
        for (int i = 0; i < 60; ++i) {
            frames << QString::asprintf("%04d.jpg", i);
            preload += QByteArray(" <img src=\"ImageSequence/") + QString::asprintf("%04d", i).toLatin1()
                       + ".jpg\" id=\"FP" + QByteArray::number(i) + "\"/>";
        }
        QCOMPARE(Entries(folder + QStringLiteral("/ImageSequence")), frames);
        const QSize size(200, int((float)rh * 200.0f / (float)rw));
        QList<QImage> pictures;
        for (int i : {0, 15, 30, 59}) {
            pictures << QImage(folder + QStringLiteral("/ImageSequence/") + frames[i]);
            QCOMPARE(pictures.last().size(), size);
        }
        // The views move: no two of the sampled frames are alike.
        for (int a = 0; a < pictures.size(); ++a)
            for (int b = a + 1; b < pictures.size(); ++b)
                QVERIFY2(pictures[a] != pictures[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        QFile page(folder + QStringLiteral("/Web.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        QVERIFY(text.contains("var DelayMs = 75;\n"));
        QVERIFY(text.contains("    AnimationArr[0][1] = 60;\n"));
        QVERIFY(text.contains("\n<div id=\"LoadAllImages\">" + preload + "</div>\n"));
        QCOMPARE(m_Opened, QStringList{QUrl::fromLocalFile(folder + QStringLiteral("/Web.html")).toString()});
    }

    void sixtyFrameMovie()
    {
        QTemporaryDir target;
        const QString path = target.filePath(QStringLiteral("platine.mov"));
        dialogs()->fileAnswer = path;
        const QStringList userBefore = Entries(m_Export.shared.User());
        w()->CalcVideoAnim(false, 60, 80, 200, 0, 1, 0x12, 2, QString(), QStringLiteral("Platine"));
        QCOMPARE(m_Launcher.launches, 2 * 60);  // light and rotation (with its anaglyph row)
        QCOMPARE(Entries(target.path()), QStringList{QStringLiteral("platine.mov")});
        QCOMPARE(Entries(m_Export.shared.User()), userBefore);  // no frame left behind
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QImage> pictures;
        const QString error = ReadMovie(file.readAll(), 60, &pictures);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pictures.size(), 60);
        int rw = 0, rh = 0;
        QVERIFY(w()->GetActualResultBuffer(&rw, &rh));
        const QSize out = nevko::MovieFrameSize(rw, rh, 200);
        // The frame in the middle of a black canvas; red-blue glasses: no green in it.
        const QRect frame(QPoint((800 - out.width()) / 2, (600 - out.height()) / 2), out);
        for (const QImage& picture : pictures) {
            QCOMPARE(picture.size(), QSize(800, 600));
            QVERIFY(qGray(picture.pixel(5, 5)) < 12);
            QVERIFY(qGray(picture.pixel(frame.left() - 8, frame.center().y())) < 12);
            QVERIFY(Mean(picture, frame, qGreen) < 8.0);
        }
        // The first view is the picture unturned (at the rotation's zoom): not black.
        QVERIFY(Mean(pictures[0], frame, qRed) + Mean(pictures[0], frame, qBlue) > 20.0);
        QVERIFY(pictures[0] != pictures[30]);
        QCOMPARE(m_Opened, QStringList{QUrl::fromLocalFile(path).toString()});
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowDepthExportPhotosTest)

#include "hdrmainwindow_depthexport_test.moc"
