// The main window's bulk raw buffer calls: argument checks, round trips with and without
// compression and threads, a failing file among many, and that the window hands them to the
// widget kit's buffer lists while it lives.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>
#include <vector>

#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "kit/helperexceptions.h"
#include "kit/imagebuffer.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

using Helper::CImageBufferIOBase;
using Helper::CImageBufferIO;
using Helper::CMono16Buffer;
using Helper::CSize;
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace
{

// Parallel arrays of one bulk call over `count` buffers of w x h x bpp bytes.
struct SBulk
{
    // Paths buf0.dat, buf1.dat and so on in the given folder.
    std::vector<QString> paths;
    std::vector<std::vector<unsigned char>> buffers;
    // data[i] points into buffers[i], so a Load writes straight into the vectors that the tests
    // compare.
    std::vector<unsigned char*> data;
    std::vector<int> widths, heights, bpp;

    SBulk(const QString& folder, int count, int w, int h, int bytes, int seed)
    {
        for (int i = 0; i < count; ++i) {
            paths.push_back(folder + QStringLiteral("/buf%1.dat").arg(i));
            std::vector<unsigned char> b(static_cast<size_t>(w) * h * bytes);
            for (size_t k = 0; k < b.size(); ++k)
                b[k] = static_cast<unsigned char>((k * 31 + i * 7 + seed) & 0xff);
            buffers.push_back(std::move(b));
            widths.push_back(w);
            heights.push_back(h);
            bpp.push_back(bytes);
        }
        for (auto& b : buffers)
            data.push_back(b.data());
    }
    // Passes the parallel arrays to the window's static bulk writer and returns its code, 0 on
    // success.
    int Save() { return HDRMainWindow::MT_SaveDataBuffer(Count(), paths.data(), data.data(),
                                                          widths.data(), heights.data(), bpp.data()); }
    int Load() { return HDRMainWindow::MT_LoadDataBuffer(Count(), paths.data(), data.data(),
                                                          widths.data(), heights.data(), bpp.data()); }
    int Count() const { return static_cast<int>(paths.size()); }
};

// Sets the engine's buffer compression and multithreading modes for one scope.
class CEngineModes
{
public:
    // Saves the engine's current modes in the initialiser list before changing them; the
    // destructor restores them, so a test that leaves early through a failed check still puts them
    // back.
    CEngineModes(int compression, int threads)
        : m_iCompression(RZ_UI_GetBufferCompressionMode()),
          m_iThreads(RZ_UI_GetUseMultithreadingMode())
    {
        RZ_UI_SetBufferCompressionMode(compression);
        RZ_UI_SetUseMultithreadingMode(threads);
    }
    ~CEngineModes()
    {
        RZ_UI_SetBufferCompressionMode(m_iCompression);
        RZ_UI_SetUseMultithreadingMode(m_iThreads);
    }

private:
    int m_iCompression;
    int m_iThreads;
};

}  // namespace

// Tests the window's static bulk read and write of raw buffers, and their hand-over to the kit's
// buffer lists while a window exists.
class HDRMainWindowRawBufferTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("bytesPerPixel");
        // Bytes per pixel 6, 2 and 4 match 16-bit RGB, a 16-bit mask and 8-bit ARGB.
        QTest::newRow("compressed, threads, 16-bit RGB") << 1 << 1 << 6;
        QTest::newRow("plain, threads, mask") << 0 << 1 << 2;
        QTest::newRow("compressed, one thread, ARGB") << 1 << 0 << 4;
    }
    void roundTrip()
    {
        QFETCH(int, compression);
        QFETCH(int, threads);
        QFETCH(int, bytesPerPixel);
        CEngineModes modes(compression, threads);
        QTemporaryDir dir;
        // Five buffers of odd size 33 x 17.
        SBulk written(dir.path(), 5, 33, 17, bytesPerPixel, 1);
        QCOMPARE(written.Save(), 0);
        // Seed 2 fills other bytes, so equality after Load shows the data came from the files.
        SBulk read(dir.path(), 5, 33, 17, bytesPerPixel, 2);  // other contents, same files
        QCOMPARE(read.Load(), 0);
        QVERIFY(read.buffers == written.buffers);
    }

    void nullArraysAndEmptyCallsWriteNothing()
    {
        QTemporaryDir dir;
        SBulk bulk(dir.path(), 2, 4, 4, 2, 0);
        // A null buffer array is rejected with -2 before anything is written.
        QCOMPARE(HDRMainWindow::MT_SaveDataBuffer(2, bulk.paths.data(), nullptr,
                                                  bulk.widths.data(), bulk.heights.data(),
                                                  bulk.bpp.data()), -2);
        // A null height array is rejected the same way on reading.
        QCOMPARE(HDRMainWindow::MT_LoadDataBuffer(2, bulk.paths.data(), bulk.data.data(),
                                                  bulk.widths.data(), nullptr, bulk.bpp.data()),
                 -2);
        // A count of zero does nothing and reports success.
        QCOMPARE(HDRMainWindow::MT_SaveDataBuffer(0, bulk.paths.data(), bulk.data.data(),
                                                  bulk.widths.data(), bulk.heights.data(),
                                                  bulk.bpp.data()), 0);
        // Null entries in an otherwise valid array are skipped and the call still returns 0 with
        // no file created.
        bulk.data.assign(2, nullptr);  // every buffer null: skipped
        QCOMPARE(bulk.Save(), 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // One path in a missing folder among 100: the call fails, the other 99 files exist; reading
    // a missing file fails too and leaves that buffer untouched.
    void oneFailingFileAmongMany()
    {
        CEngineModes modes(1, 1);
        QTemporaryDir dir;
        SBulk bulk(dir.path(), 100, 8, 8, 2, 3);
        // The folder "missing" does not exist, so only buffer 42 cannot be written.
        bulk.paths[42] = dir.filePath(QStringLiteral("missing/buf42.dat"));
        QVERIFY(bulk.Save() != 0);
        // The other 99 are written although one failed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 99);

        SBulk back(dir.path(), 100, 8, 8, 2, 9);
        back.paths[42] = bulk.paths[42];
        const std::vector<unsigned char> untouched = back.buffers[42];
        // Reading reports 1 with one unreadable file, and buffer 42 keeps its own contents while
        // its neighbour 41 is read back.
        QCOMPARE(back.Load(), 1);
        QVERIFY(back.buffers[42] == untouched);
        QVERIFY(back.buffers[41] == bulk.buffers[41]);
    }

    // While a window lives, the kit's buffer lists run through the window's calls; the window's
    // end hands them back to the kit.
    void windowServesTheKitsBufferLists()
    {
        QTemporaryDir dir;
        CMono16Buffer mask;
        // A 5 x 3 mono 16-bit buffer registered with its file path below.
        mask.tCreate(CSize(5, 3));
        CImageBufferIO<CMono16Buffer> io;
        io.AddParam(dir.filePath("mask.dat"), &mask);
        io.tSetUpIOBuffer();
        {
            shelltest::ShellWindow window;
            // Building the window installs its static bulk functions as the kit's hooks.
            QVERIFY(CImageBufferIOBase::InstalledBulkSave() == &HDRMainWindow::MT_SaveDataBuffer);
            QVERIFY(CImageBufferIOBase::InstalledBulkLoad() == &HDRMainWindow::MT_LoadDataBuffer);
            QCOMPARE(io.tSaveIOBuffer(), 0);
            QVERIFY(QFile::exists(dir.filePath("mask.dat")));
            QFile::remove(dir.filePath("mask.dat"));
            // With the file removed, the kit's load throws CExceptionIOFailure instead of
            // returning a code.
            QVERIFY_THROWS_EXCEPTION(Helper::CExceptionIOFailure, io.tLoadIOBuffer());
        }
        // Destroying the window removes both hooks.
        QVERIFY(!CImageBufferIOBase::InstalledBulkSave());
        QVERIFY(!CImageBufferIOBase::InstalledBulkLoad());
        // Without hooks the kit's own path saves and loads again, each returning 0.
        QCOMPARE(io.tSaveIOBuffer(), 0);
        QCOMPARE(io.tLoadIOBuffer(), 0);
    }
};

namespace
{

void WriteFile(const QString& path, const QByteArray& content)
{
    // Parent folders are created first, so nested paths such as tree/.hidden/a.txt work.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so it compares equal to an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An outer progress scope (a scope opened inside it is inert, so it receives the save's
// messages) that records the error-level texts; at its end it presses "Fortfahren" itself.
// The test run keeps progress windows off, so the capture switches them on while it lives.
class CErrorCapture
{
public:
    CErrorCapture()
    {
        // A display choice of 1 switches progress windows on for as long as the capture lives.
        HDRProgressThread::SetDisplayChoiceSource([] { return 1; });
        m_pScope = new HDRProgressThread(1, 1000000);
        HDRProgressThread::OpenCategory(9, false);
        // A direct connection records messages on whatever thread sends them, which is why the
        // list is guarded by a mutex; only levels 2 and up count as errors.
        QObject::connect(m_pScope, &HDRProgressThread::sendMessage, m_pScope,
                         [this](SMessage message, f32) {
                             QMutexLocker lock(&m_Mutex);
                             if (message.level >= 2)
                                 m_Errors << message.text;
                         },
                         Qt::DirectConnection);
    }
    ~CErrorCapture()
    {
        QTimer press;
        HDRProgressThread* scope = m_pScope;
        // The timer is started before the delete, so its press of continueClicked is pending while
        // the scope ends.
        QObject::connect(&press, &QTimer::timeout, [scope] { scope->continueClicked(); });
        press.start(10);
        delete m_pScope;
        // Back to 0, so later tests run without progress windows.
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    }
    QStringList Errors()
    {
        // Lets pending events run before the list is copied under the mutex.
        QCoreApplication::processEvents();
        QMutexLocker lock(&m_Mutex);
        return m_Errors;
    }

private:
    HDRProgressThread* m_pScope = nullptr;
    QMutex m_Mutex;
    QStringList m_Errors;
};

}  // namespace

// Folder trees and the data folder's name.
class HDRMainWindowProjectFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void dataFolderName_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("data");
        // Only the last suffix is replaced by .nevkodata; dots earlier in the name stay.
        QTest::newRow("dots in the name") << "/a/my.holiday.nevkoProject" << "/a/my.holiday.nevkodata";
        // Without an extension .nevkodata is appended.
        QTest::newRow("no extension") << "/a/plain" << "/a/plain.nevkodata";
    }
    void dataFolderName()
    {
        QFETCH(QString, project);
        QFETCH(QString, data);
        QCOMPARE(HDRMainWindow::ProjectDataFolder(project), data);
    }

    void removeDirRemovesLinksNotTheirTargets()
    {
        QTemporaryDir dir;
        WriteFile(dir.filePath("outside/keep.txt"), "keep");
        WriteFile(dir.filePath("tree/.hidden/a.txt"), "a");
        // The link points out of the tree; removing the tree must delete the link and keep
        // outside/keep.txt.
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("tree/link")));
        QVERIFY(HDRMainWindow::removeDir(dir.filePath("tree")));
        QVERIFY(!QFileInfo::exists(dir.filePath("tree")));
        QCOMPARE(ReadFile(dir.filePath("outside/keep.txt")), QByteArray("keep"));
        // A folder that never existed counts as removed.
        QVERIFY(HDRMainWindow::removeDir(dir.filePath("never-there")));
    }

    void copyDirCopiesTheTreeAndRefusesItsOwnSubfolder()
    {
        QTemporaryDir dir;
        WriteFile(dir.filePath("src/.hidden/a.txt"), "a");
        WriteFile(dir.filePath("src/b.txt"), "b");
        WriteFile(dir.filePath("dst/b.txt"), "old");
        // The third argument lets b.txt in dst be overwritten; hidden folders are copied too.
        QVERIFY(HDRMainWindow::copyDir(dir.filePath("src"), dir.filePath("dst"), true));
        QCOMPARE(ReadFile(dir.filePath("dst/.hidden/a.txt")), QByteArray("a"));
        QCOMPARE(ReadFile(dir.filePath("dst/b.txt")), QByteArray("b"));
        // Copying a folder into its own subfolder is refused and leaves no src/sub behind.
        QVERIFY(!HDRMainWindow::copyDir(dir.filePath("src"), dir.filePath("src/sub/copy"), true));
        QVERIFY(!QFileInfo::exists(dir.filePath("src/sub")));
        // A missing source fails.
        QVERIFY(!HDRMainWindow::copyDir(dir.filePath("missing"), dir.filePath("x"), true));
    }
};

// Saving: the file's keys, the data folder, the undo copies, save-as names, the example
// refusal, and failures that must leave the previous project as it was.
class HDRMainWindowProjectSaveTest : public QObject
{
    Q_OBJECT

private:
    shelltest::SharedShellWindow m_Window;
    std::unique_ptr<CExposureSeries> m_pSeries;
    std::unique_ptr<QTemporaryDir> m_pDir;
    shelltest::FakeDialogs* m_pDialogs = nullptr;
    // The engine's timeline mode before init, restored in cleanup.
    int m_iTimelineMode = 1;

    HDRMainWindow* Window() const { return m_Window.get(); }
    QString Project() const { return m_pDir->filePath("work.nevkoProject"); }
    QString Data() const { return m_pDir->filePath("work.nevkodata"); }
    // Sets the current path and enables the save action first, since a successful save disables it
    // and tests check that afterwards.
    bool Save(const QString& path)
    {
        Window()->m_sCurrentProjectPath = path;
        Window()->saveProjectAct->setEnabled(true);
        return Window()->saveProjectFile();
    }
    // Writes temp0..tempN-1/undo.ini into the window's user folder, each holding its own index, so
    // the copies in the data folder can be told apart.
    void MakeUndoFolders(int count)
    {
        for (int i = 0; i < count; ++i)
            WriteFile(m_Window.User() + QStringLiteral("temp%1/undo.ini").arg(i),
                      QByteArray::number(i));
    }

private slots:
    void init()
    {
        shelltest::EnsureEngine();
        m_iTimelineMode = RZ_UI_GetSaveTimeLineMode();
        RZ_UI_SetSaveTimeLineMode(1);
        m_pDir = std::make_unique<QTemporaryDir>();
        m_Window.Fresh();
        m_pDialogs = m_Window.Dialogs();
        // The series is owned here; resetting it leaves the window without a series, as
        // noSeriesNoSave relies on.
        m_pSeries = shelltest::MainSeries(2, true);
        Window()->saveProjectAsAct->setEnabled(true);
    }
    void cleanup()
    {
        m_pSeries.reset();
        RZ_UI_SetSaveTimeLineMode(m_iTimelineMode);
    }
    void cleanupTestCase() { m_Window.Close(); }

    void savedFileHoldsTheWindowsKeysAndTheSeries()
    {
        // A file of the user's own in the data folder must survive the save.
        WriteFile(Data() + "/notes.txt", "mine");
        {
            QSettings old(Project(), QSettings::IniFormat);
            // The inner scope makes QSettings write the stale key before the save runs.
            old.setValue("Stale/Key", 1);
        }
        QVERIFY(Save(Project()));
        QSettings settings(Project(), QSettings::IniFormat);
        // Version 300 and save mode 8; the global project save mode reads 8 after the save as
        // well.
        QCOMPARE(settings.value("Version").toInt(), 300);
        QCOMPARE(settings.value("SaveMode").toInt(), 8);
        QCOMPARE(settings.value("IsActualProjectUndo").toBool(), false);
        QVERIFY(settings.contains("PostProcessing"));
        // The project file is written anew, not merged, so keys from before are gone.
        QVERIFY(!settings.contains("Stale/Key"));
        QCOMPARE(settings.value("ExposureSeries/Size").toInt(), 2);
        QVERIFY(QFileInfo::exists(Data() + "/CMap0000.dat"));
        QCOMPARE(ReadFile(Data() + "/notes.txt"), QByteArray("mine"));
        QCOMPARE(CExposureSeries::GetProjectSaveMode(), 8);
        QVERIFY(!Window()->saveProjectAct->isEnabled());
        // No temporary .saving or .replaced file or folder is left after success.
        QVERIFY(!QFileInfo::exists(Project() + ".saving"));
        QVERIFY(!QFileInfo::exists(Data() + ".saving"));
        QVERIFY(!QFileInfo::exists(Data() + ".replaced"));
    }

    void timelineCopies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("folders");  // temp folders of the data folder after
        QTest::addColumn<int>("undolevel");         // timeline.ini's value, -2: no file
        // Level 2 copies temp0..temp2 from the user folder and removes the stale temp3 and temp4
        // from the data folder.
        QTest::newRow("level 2, stale temp3 and temp4")
            << 1 << 2 << QStringList({"temp0", "temp1", "temp2"}) << 2;
        // Level -1 leaves no temp folders and timeline.ini stores -1.
        QTest::newRow("level -1") << 1 << -1 << QStringList() << -1;
        // With timeline mode 0 the data folder's temp folders and contents stay and no
        // timeline.ini is written.
        QTest::newRow("mode off keeps what is there")
            << 0 << 2 << QStringList({"temp0", "temp1", "temp2", "temp3", "temp4"}) << -2;
    }
    void timelineCopies()
    {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(QStringList, folders);
        QFETCH(int, undolevel);
        MakeUndoFolders(3);
        for (int i = 0; i < 5; ++i)
            WriteFile(Data() + QStringLiteral("/temp%1/undo.ini").arg(i), "stale");
        RZ_UI_SetSaveTimeLineMode(mode);
        Window()->m_iCurrentUndoLevel = level;
        QVERIFY(Save(Project()));
        QStringList temps = QDir(Data()).entryList({"temp*"}, QDir::Dirs, QDir::Name);
        QCOMPARE(temps, folders);
        if (undolevel == -2) {
            QVERIFY(!QFileInfo::exists(Data() + "/timeline.ini"));
            QCOMPARE(ReadFile(Data() + "/temp1/undo.ini"), QByteArray("stale"));
        } else {
            QSettings timeline(Data() + "/timeline.ini", QSettings::IniFormat);
            QCOMPARE(timeline.value("undolevel").toInt(), undolevel);
            if (level >= 1)
                QCOMPARE(ReadFile(Data() + "/temp1/undo.ini"), QByteArray("1"));
        }
    }

    void saveAsAppendsTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no extension") << "trip" << "trip.nevkoProject";
        QTest::newRow("extension kept") << "trip.nevkoProject" << "trip.nevkoProject";
        // The extension check is case-sensitive, so capitals get .nevkoProject appended.
        QTest::newRow("capitals") << "trip.NEVKOPROJECT" << "trip.NEVKOPROJECT.nevkoProject";
    }
    void saveAsAppendsTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A save under a new name ends the example state.
        Window()->m_bExampleProject = true;
        m_pDialogs->fileAnswer = m_pDir->filePath(typed);
        Window()->saveProjectAs();
        QCOMPARE(Window()->m_sCurrentProjectPath, m_pDir->filePath(stored));
        QVERIFY(QFileInfo::exists(m_pDir->filePath(stored)));
        QVERIFY(!Window()->m_bExampleProject);
        QCOMPARE(m_pDialogs->lastFilter, Window()->m_sSaveProjectFilter);

        // An empty answer means the dialog was cancelled; path and flag stay.
        m_pDialogs->fileAnswer.clear();  // cancelled: nothing changes
        Window()->saveProjectAs();
        QCOMPARE(Window()->m_sCurrentProjectPath, m_pDir->filePath(stored));
    }

    void exampleRefusesOnlyItsOwnFile()
    {
        const QString example = m_pDir->filePath("example.nevkoProject");
        Window()->m_bExampleProject = true;
        Window()->m_sExampleProjectFile = example;
        Window()->m_sCurrentProjectPath = example;
        // Saving the example over its own file shows one information and writes nothing.
        Window()->saveProject();
        QCOMPARE(m_pDialogs->informations.size(), 1);
        QVERIFY(!QFileInfo::exists(example));
        // The crash guard's recovery save of a changed example works.
        QVERIFY(Window()->SaveProjectFromFilePath(Project()));
        QVERIFY(QFileInfo::exists(Project()));
    }

    void noSeriesNoSave()
    {
        m_pSeries.reset();
        // Without a series there is nothing to save and no file appears.
        QVERIFY(!Window()->SaveProjectFromFilePath(Project()));
        QVERIFY(!QFileInfo::exists(Project()));
    }

    // A failing buffer file (here: a folder in its place) and a read-only target folder each
    // fail the save and keep the previous project with its old contents.
    void failedSaveKeepsThePreviousProject_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("buffer write fails") << false;
        QTest::newRow("read-only folder") << true;
    }
    void failedSaveKeepsThePreviousProject()
    {
        QFETCH(bool, readOnly);
        // A first good save provides the previous project that the failing save must keep.
        QVERIFY(Save(Project()));
        const QByteArray oldFile = ReadFile(Project());
        const QByteArray oldBuffer = ReadFile(Data() + "/MWMap0000.dat");
        QVERIFY(!oldBuffer.isEmpty());
        if (readOnly) {
            // Owner read and execute only, so nothing can be created in the folder.
            QVERIFY(QFile::setPermissions(m_pDir->path(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QFile::remove(Data() + "/CMap0001.dat"));
            // A folder with content in place of a buffer file makes that one write fail.
            QVERIFY(QDir().mkpath(Data() + "/CMap0001.dat/blocker"));
        }
        bool saved = true;
        QStringList errors;
        {
            CErrorCapture capture;
            saved = Save(Project());
            errors = capture.Errors();
        }
        // Rights are restored before any check, so a failed check cannot leave the folder
        // undeletable.
        QFile::setPermissions(m_pDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Some accounts, such as root on Unix, can write despite the permissions; then the failure
        // cannot be produced.
        if (readOnly && QFileInfo(m_pDir->path()).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        QVERIFY(!saved);
        // Exactly one error message, beginning with the translated "Dateifehler:".
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(Tr("HDRMainWindow", "Dateifehler:")), qPrintable(errors.first()));
        // The save action stays enabled, since the project was not saved.
        QVERIFY(Window()->saveProjectAct->isEnabled());
        QCOMPARE(ReadFile(Project()), oldFile);
        QCOMPARE(ReadFile(Data() + "/MWMap0000.dat"), oldBuffer);
        // The temporary .saving files are removed after a failure too.
        QVERIFY(!QFileInfo::exists(Project() + ".saving"));
        QVERIFY(!QFileInfo::exists(Data() + ".saving"));
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowRawBufferTest)
NEVKO_REGISTER_QTEST(HDRMainWindowProjectFolderTest)
NEVKO_REGISTER_QTEST(HDRMainWindowProjectSaveTest)
#include "hdrmainwindow_project_test.moc"
